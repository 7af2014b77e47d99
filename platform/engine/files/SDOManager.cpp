/*
 * Moves objects between a live stage and a page file. On saving, the objects given to addObject
 * and everything inside them are numbered, and those numbers replace pointers in the records. On
 * loading, all objects are made first, in the page's order, and then linked by the same numbers.
 * LoadGroup does everything that may fail before it touches the stage, then drops the old page if
 * need be, fills the group and lists the objects. isLoadablePage tries out the same creation step
 * on a temporary stage.
 */
#include "platform/engine/files/SDOManager.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/files/GOTManager.h"
#include "platform/engine/files/PageFile.h"
#include "platform/engine/objects/KFObject.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Handles.h"

namespace {

std::vector<KFObject*> MembersOf(KFObject& object) {
    const KFGroup* group = object.AssociatedGroup();
    return group ? group->Members() : std::vector<KFObject*>();
}

// Numbers the objects of a page as it meets them, each group object before its members.
class Numbering {
public:
    explicit Numbering(const std::vector<KFObject*>& topLevel) { Meet(topLevel); }

    const std::vector<KFObject*>& Objects() const { return m_objects; }

    // Keeps the order of the objects given. Each must have been met already, or at() throws;
    // update asks only about added objects and their members, which Meet has visited.
    std::vector<uint32_t> PositionsOf(const std::vector<KFObject*>& objects) const {
        std::vector<uint32_t> positions;
        for (const KFObject* object : objects) positions.push_back(m_positions.at(object));
        return positions;
    }

private:
    void Meet(const std::vector<KFObject*>& objects) {
        for (KFObject* object : objects) {
            // The number is the object's index in m_objects, so it must be taken before the push.
            // An object met before keeps its first number and is not entered again. A group G with
            // members A and B, followed by A on its own, gives G 0, A 1 and B 2.
            if (!m_positions.try_emplace(object, m_objects.size()).second) continue;
            m_objects.push_back(object);
            Meet(MembersOf(*object));
        }
    }

    std::vector<KFObject*> m_objects;
    std::unordered_map<const KFObject*, uint32_t> m_positions;
};

KFObject* CreateBlankObject(const KFScrnmgr& screen, uint16_t type) {
    plugin::CreationRecord record;
    record.stage = screen.Window();
    plugin::CreationAnswer answer;
    ObjectPluginEntry(type, plugin::object_code::kCreate, &record, &answer);
    answer.Release();
    return answer.object;
}

// The page's objects, complete but unlisted. Nothing, and none left over, when one of them cannot be made.
std::optional<std::vector<KFObject*>> CreateObjects(KFScrnmgr& screen, const PageRecord& page) {
    std::vector<KFObject*> objects;
    for (size_t position = 0; position < page.Count(); ++position) {
        const ObjectRecord record = page.Object(position);
        KFObject* object = CreateBlankObject(screen, record.type);
        // Listed before it is checked, so that an object that refuses its record is discarded with
        // the others.
        if (object) objects.push_back(object);
        // A record with members needs an object that has a group, since the linking below uses the
        // group without asking.
        if (!object || !object->ApplyRecord(record) || (!record.members.empty() && !object->AssociatedGroup())) {
            screen.Discard(objects);
            return std::nullopt;
        }
    }
    // Linking waits until all objects exist, because a group is stored before its members and so
    // refers to later positions.
    for (size_t i = 0; i < objects.size(); ++i) {
        for (const uint32_t member : page.MembersOf(i)) {
            objects[i]->AssociatedGroup()->AddObjectToGroup(objects[member]);
        }
    }
    return objects;
}

// Must run before the new objects enter the object list, as it releases all objects there but the
// internal ones. They are also named as objects to keep when the released ones are freed.
void DropPresentPage(KFScrnmgr& screen, const std::vector<KFObject*>& newObjects) {
    for (KFObject* object : screen.ObjectList()) {
        if (!object->HasState(object_state::kInternal)) object->Release();
    }
    screen.CurrentGroup()->Empty(/*destroy=*/false);
    screen.FreeReleasedObjects(/*keep=*/newObjects);
}

// Redirects only objects that name a table; the others stay without one.
void ConfineToTable(const std::vector<KFObject*>& objects, const std::string& table) {
    for (KFObject* object : objects) {
        if (!object->GetText(prop::kContentTable).empty()) object->SetText(prop::kContentTable, table);
    }
}

}  // namespace

SDOManager::SDOManager(std::string path) : m_path(std::move(path)), m_page(std::make_unique<PageRecord>(m_path)) {}

// Defined here because the header only declares PageRecord, and destroying the unique_ptr needs
// the whole type.
SDOManager::~SDOManager() = default;

void SDOManager::addObject(KFObject* object) {
    if (object) m_added.push_back(object);
}

// Builds a separate page, so page() still gives what load last read. Records are added in the
// order of the numbering, which makes each object's number its position in the file.
bool SDOManager::update() {
    const Numbering numbering(m_added);
    PageRecord page(m_path);
    for (KFObject* object : numbering.Objects()) {
        ObjectRecord record = object->ToRecord();
        // Sets the members as positions in this file, whatever ToRecord put there.
        record.members = numbering.PositionsOf(MembersOf(*object));
        page.Add(std::move(record));
    }
    // An object added twice has one record but two entries here; on loading, AddObjectToGroup
    // ignores the second.
    page.topLevel = numbering.PositionsOf(m_added);
    return page.Write();
}

// After a failed read, the page read before stays in place.
bool SDOManager::load() {
    std::optional<PageRecord> page = PageRecord::Read(m_path);
    if (page) *m_page = std::move(*page);
    return page.has_value();
}

// Only the plug-ins can tell whether they accept their records, so the objects are made on a stage that nobody sees.
bool SDOManager::isLoadablePage() {
    if (!load()) return false;
    const win::UniqueWindow window(
        CreateWindowExA(0, "STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    KFScrnmgr* screen = CreateScreenManager(nullptr, window.Get(), HostKind::Player);
    // Declared after the window, so it runs first and the manager goes while its window still
    // exists.
    const win::ScopeExit deleteScreen([&] { DeleteScreenManager(window.Get()); });
    return screen && CreateObjects(*screen, *m_page);
}

// The content comes from the manager's own file. The path given here serves to name the page and
// to find the table beside it.
bool LoadGroup(HWND stage, KFGroup* group, SDOManager* manager, bool published, const char* path) {
    KFScrnmgr* screen = GetScreenManager(stage);
    if (!screen || !group || !manager || !path || !manager->load()) return false;
    const std::optional<std::vector<KFObject*>> objects = CreateObjects(*screen, manager->page());
    if (!objects) return false;

    // Done before the objects join the stage, so none is listed there with a foreign table.
    if (published) ConfineToTable(*objects, ContentTablePathOf(path));
    if (group == screen->CurrentGroup()) {
        screen->SetPageName(path);
        DropPresentPage(*screen, *objects);
    }
    // Only top-level objects go into the group directly; the others are reached through their own
    // groups. The object list takes them all.
    for (const uint32_t position : manager->page().topLevel) group->AddObjectToGroup((*objects)[position]);
    for (KFObject* object : *objects) screen->AddObjectToList(object);
    return true;
}

bool FileOpen(const char* path, FileOpenMode mode, int, int, HANDLE* handle) {
    if (handle) *handle = INVALID_HANDLE_VALUE;
    const auto opens = [&](DWORD access, DWORD disposition, DWORD flags) {
        const HANDLE file =
            CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition, flags, nullptr);
        return static_cast<bool>(win::OwnFile(file));
    };
    if (mode == kFileOpenRead) return opens(GENERIC_READ, OPEN_EXISTING, 0);
    // An existing file is opened without being truncated. Only if that fails is a new one made,
    // which Windows deletes when its handle closes, so the attempt leaves nothing behind.
    return opens(GENERIC_WRITE, OPEN_EXISTING, 0) || opens(GENERIC_WRITE, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
}
