// The editor of a scene object's content files: the bitmaps and sounds of a button, or the flyover cursor.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editor/inspector/forms/ValueForm.h"

class CFormCnt : public ValueForm {
    DECLARE_DYNCREATE(CFormCnt)

    // One name for each row of the form; empty for content that is not set. The cursor has the first.
    using Files = std::array<std::string, 5>;

    CFormCnt();

    void LoadFromItem() override;

    // Asks whether to apply changed names, and gives the answer; IDNO also when nothing has changed.
    int ApplyContent();
    bool CommitPending() override { return ApplyContent() != IDCANCEL; }

    DECLARE_MESSAGE_MAP()

private:
    void OnBrowse(UINT button);
    void OnSize(UINT type, int width, int height);

    // Nothing, after a box that names it, where a row names a file that no narrow path reaches.
    std::optional<Files> ReadFiles() const;
    void ShowFiles(const Files& files);
    bool CheckFiles(const Files& files) const;
    void SetContent(DWORD id, const Files& files);
    void RemoveContent(DWORD id, const Files& oldFiles);

    Files m_kept;  // as loaded, or as last applied
    bool m_cursorMode = false;
    bool m_asking = false;
    CString m_buttonCaption;  // of the first row
};
