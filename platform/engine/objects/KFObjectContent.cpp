// An object's ties to content tables.
#include "platform/engine/drawing/ContentPicture.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/KFInstanceManager.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/Plugin.h"

namespace {

GOTManager* OpenTable(const std::string& path, ContentManager::OpenMode mode = ContentManager::kExistingOnly) {
    return GetInstanceManager().contentManager.open(path, mode);
}

}  // namespace

void KFObject::EnsureContentTable() {
    if (!GetText(prop::kContentTable).empty()) return;
    const KFGraphical* background = m_screen.Background();
    if (background && !background->GetText(prop::kContentTable).empty()) {
        SetText(prop::kContentTable, background->GetText(prop::kContentTable));
    } else if (!m_screen.PageName().empty()) {
        SetText(prop::kContentTable, ContentTablePathOf(m_screen.PageName()));
    }
}

bool KFObject::SetContentFile(PropertyId id, const std::string& file) {
    const Slot* slot = FindSlot(id);
    if (!slot || slot->definition->type != PropertyType::Content) return false;
    if (file.empty()) return SetInteger(id, 0);

    EnsureContentTable();
    GOTManager* table = OpenTable(GetText(prop::kContentTable), ContentManager::kCreateIfMissing);
    const uint32_t contentId = table ? table->enterFile(file) : 0;
    if (contentId == 0) return false;
    ForgetDecodedPicture(table->locateFile(contentId, m_screen.PageName()));
    return SetInteger(id, contentId);
}

std::string KFObject::GetContentFile(PropertyId id) const {
    const uint32_t contentId = GetInteger(id);
    const GOTManager* table = contentId ? OpenTable(GetText(prop::kContentTable)) : nullptr;
    const CONTENTINFOBLK* header = table ? table->getHeaderAt(contentId) : nullptr;
    return header ? header->name : std::string();
}

std::string KFObject::LocateContentFile(PropertyId id) const {
    const uint32_t contentId = GetInteger(id);
    const GOTManager* table = contentId ? OpenTable(GetText(prop::kContentTable)) : nullptr;
    return table ? table->locateFile(contentId, m_screen.PageName()) : std::string();
}

std::vector<uint32_t> KFObject::ContentIds() const {
    std::vector<uint32_t> ids;
    for (const Slot& slot : m_slots) {
        if (slot.definition->type != PropertyType::Content) continue;
        if (const uint32_t id = std::get<int64_t>(slot.value)) ids.push_back(id);
    }
    return ids;
}

void KFObject::ReplaceContentIds(const std::map<uint32_t, uint32_t>& replacements) {
    for (const Slot& slot : m_slots) {
        if (slot.definition->type != PropertyType::Content) continue;
        const auto found = replacements.find(std::get<int64_t>(slot.value));
        if (found != replacements.end()) SetInteger(slot.id, found->second);
    }
}

bool KFObject::MoveContentToTable(const std::string& tablePath) {
    std::map<uint32_t, uint32_t> replacements;
    bool moved = true;
    for (const uint32_t id : ContentIds()) {
        // What cannot be moved is unset: its number means some other file in the new table.
        replacements[id] = 0;
        const GOTManager* source = OpenTable(GetText(prop::kContentTable));
        const CONTENTINFOBLK* header = source ? source->getHeaderAt(id) : nullptr;
        if (!header) continue;
        const std::string located = source->locateFile(id);
        GOTManager* target = OpenTable(tablePath, ContentManager::kCreateIfMissing);
        if (target == source) {
            replacements[id] = id;
        } else if (target) {
            replacements[id] = target->enterFile(located.empty() ? header->name : located);
        }
        moved = moved && replacements[id] != 0;
    }
    SetText(prop::kContentTable, tablePath);
    ReplaceContentIds(replacements);
    return moved;
}
