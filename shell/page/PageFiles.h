// Opening, importing, saving, creating and clearing pages.
#pragma once

class KFGroup;
class KFScrnmgr;

namespace shell {

// With neither prompt nor path the current page is reloaded. A quiet load shows no box and leaves the page's
// name, its dirty flag and the recent pages alone. A file that does not load changes nothing.
bool OpenPage(bool prompt, const char* path, bool import, bool keepStageSize, bool quiet);

// A backup is written without a trace in the page's name, dirty flag, undo stack or the recent pages.
bool SavePage(bool saveAs, const char* path, bool backup);

// Asks for a name when no path is given. The page has no file until it is saved.
bool NewPage(const char* path);

// The state of a shell that has no page yet; a plain Save then writes the file "Varo".
void SetUntitledPage();

void ClearPage(KFScrnmgr& screen, KFGroup& group);

// Offers to save a dirty page. False when the author cancels or the save fails: the caller must stop.
bool QuerySaveChanges();

// Null publishes the current page.
bool PublishPage(const char* page);

}  // namespace shell
