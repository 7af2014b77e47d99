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

// Numbers the objects of a page as it meets them.
class PageBuilder {
public:
    void AddTopLevel(KFObject& object) { m_page.topLevel.push_back(PositionOf(object)); }
    PageRecord Take() { return std::move(m_page); }

private:
    uint32_t PositionOf(KFObject& object) {
        const uint32_t position = m_page.objects.size();
        const auto [entry, isNew] = m_positions.try_emplace(&object, position);
        if (!isNew) return entry->second;
        m_page.objects.push_back(object.ToRecord());
        if (const KFGroup* group = object.AssociatedGroup()) {
            for (KFObject* member : group->Members()) {
                const uint32_t memberPosition = PositionOf(*member);
                m_page.objects[position].members.push_back(memberPosition);
            }
        }
        return position;
    }

    PageRecord m_page;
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
    for (const ObjectRecord& record : page.objects) {
        KFObject* object = CreateBlankObject(screen, record.type);
        if (object) objects.push_back(object);
        if (!object || !object->ApplyRecord(record) || (!record.members.empty() && !object->AssociatedGroup())) {
            screen.Discard(objects);
            return std::nullopt;
        }
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        for (const uint32_t member : page.objects[i].members) {
            objects[i]->AssociatedGroup()->AddObjectToGroup(objects[member]);
        }
    }
    return objects;
}

void DropPresentPage(KFScrnmgr& screen, const std::vector<KFObject*>& newObjects) {
    for (KFObject* object : screen.ObjectList()) {
        if (!object->HasState(object_state::kInternal)) object->Release();
    }
    screen.CurrentGroup()->Empty(/*destroy=*/false);
    screen.FreeReleasedObjects(/*keep=*/newObjects);
}

void ConfineToTable(const std::vector<KFObject*>& objects, const std::string& table) {
    for (KFObject* object : objects) {
        if (!object->GetText(prop::kContentTable).empty()) object->SetText(prop::kContentTable, table);
    }
}

}  // namespace

SDOManager::SDOManager(std::string path) : m_path(std::move(path)), m_page(std::make_unique<PageRecord>()) {}

SDOManager::~SDOManager() = default;

void SDOManager::addObject(KFObject* object) {
    if (object) m_added.push_back(object);
}

bool SDOManager::update() {
    PageBuilder builder;
    for (KFObject* object : m_added) builder.AddTopLevel(*object);
    return WritePageFile(m_path, builder.Take());
}

bool SDOManager::load() {
    std::optional<PageRecord> page = ReadPageFile(m_path);
    if (page) *m_page = std::move(*page);
    return page.has_value();
}

// Only the plug-ins can tell whether they accept their records, so the objects are made on a stage that nobody sees.
bool SDOManager::isLoadablePage() {
    if (!load()) return false;
    const win::UniqueWindow window(
        CreateWindowExA(0, "STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    KFScrnmgr* screen = CreateScreenManager(nullptr, window.Get(), HostKind::Player);
    const win::ScopeExit deleteScreen([&] { DeleteScreenManager(window.Get()); });
    return screen && CreateObjects(*screen, *m_page);
}

bool LoadGroup(HWND stage, KFGroup* group, SDOManager* manager, bool published, const char* path) {
    KFScrnmgr* screen = GetScreenManager(stage);
    if (!screen || !group || !manager || !path || !manager->load()) return false;
    const std::optional<std::vector<KFObject*>> objects = CreateObjects(*screen, manager->page());
    if (!objects) return false;

    if (published) ConfineToTable(*objects, ContentTablePathOf(path));
    if (group == screen->CurrentGroup()) {
        screen->SetPageName(path);
        DropPresentPage(*screen, *objects);
    }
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
    return opens(GENERIC_WRITE, OPEN_EXISTING, 0) || opens(GENERIC_WRITE, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
}
