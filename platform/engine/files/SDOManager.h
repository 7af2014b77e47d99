// Page files (.SDT, .SDQ and .bup): saving objects into one and loading them from one.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/files/ContentInterface.h"

class KFGroup;
class KFObject;
struct PageRecord;

class SDOManager : public ContentInterface {
public:
    explicit SDOManager(std::string path);
    ~SDOManager() override;

    // Adds a top-level object to what update writes. Each is stored once; a group object brings its members.
    void addObject(KFObject* object);
    bool update() override;
    bool load() override;
    // Whether LoadGroup would succeed: the file is a sound page and the plug-in of each object is there.
    bool isLoadablePage();

    // What load has read.
    const PageRecord& page() const { return *m_page; }

private:
    std::string m_path;
    std::vector<KFObject*> m_added;
    std::unique_ptr<PageRecord> m_page;
};

// Loads the page into the stage's object list, and its top-level objects into the group. A load into the current
// group replaces the page. A failed load changes nothing. Objects of a published page use no content table but
// the one beside it.
bool LoadGroup(HWND stage, KFGroup* group, SDOManager* manager, bool published, const char* path);

enum FileOpenMode { kFileOpenRead = 0, kFileOpenCreate = 1 };
// Whether the file could be opened in that mode. An existing file is untouched, none is left behind and nothing
// stays open: the handle, if asked for, is always invalid.
bool FileOpen(const char* path, FileOpenMode mode, int reserved1 = 0, int reserved2 = 0, HANDLE* handle = nullptr);
