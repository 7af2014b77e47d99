// An object as a record for a page file, and as blocks of memory for the clipboard.
#include "platform/engine/files/Records.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/win/Handles.h"

namespace {

// Gives `read` a reader of the block's bytes. False when it read more than there was.
bool ReadBlock(HGLOBAL block, size_t size, const auto& read) {
    const win::LockedGlobal locked(block);
    win::ByteReader reader(locked.Bytes().first(std::min(size, locked.Size())));
    read(reader);
    return reader.Ok();
}

}  // namespace

SavedBlock::SavedBlock(std::span<const uint8_t> bytes)
    : m_memory(win::CopyToGlobal(bytes.data(), bytes.size())), m_size(m_memory ? bytes.size() : 0) {}

ObjectRecord KFObject::ToRecord() const {
    ObjectRecord record{.type = m_type};
    if (const KFGraphical* graphical = AsGraphical()) record.displayFlags = graphical->DisplayFlags();
    record.properties.reserve(m_slots.size());
    for (const Slot& slot : m_slots) {
        if (slot.id != prop::kPluginType) record.properties.push_back({slot.id, slot.definition->type, slot.value});
    }
    for (const KFBehavior* behavior : Behaviors()) record.behaviors.push_back(*behavior);
    return record;
}

bool KFObject::ApplyRecord(const ObjectRecord& record) {
    const auto fits = [&](const PropertyRecord& property) {
        const Slot* slot = FindSlot(property.id);
        return slot && property.id != prop::kPluginType && slot->definition->type == property.type &&
               Accepts(*slot, property.value);
    };
    if (record.type != m_type || !std::ranges::all_of(record.properties, fits)) return false;

    // Not through SetValue, which would move members and keep the aspect ratio of a half-restored object.
    for (const PropertyRecord& property : record.properties) FindSlot(property.id)->value = property.value;
    for (const PropertyRecord& property : record.properties) OnPropertyStored(property.id);
    if (KFGraphical* graphical = AsGraphical()) graphical->SetDisplayFlags(record.displayFlags);
    for (const KFBehavior& behavior : record.behaviors) AddBehavior(behavior);
    return true;
}

SavedBlock KFObject::SaveCreationData() const {
    ObjectRecord record = ToRecord();
    record.behaviors.clear();
    win::ByteWriter writer;
    WriteObjectRecord(writer, record);
    return SavedBlock(writer.Data());
}

bool KFObject::RestoreCreationData(HGLOBAL block, size_t size) {
    ObjectRecord record;
    return ReadBlock(block, size, [&](win::ByteReader& reader) { record = ReadObjectRecord(reader); }) &&
           ApplyRecord(record);
}

SavedBlock KFObject::SaveState() const {
    const KFGraphical* graphical = AsGraphical();
    win::ByteWriter writer;
    writer.U16(graphical ? graphical->DisplayFlags() : 0);
    return SavedBlock(writer.Data());
}

bool KFObject::RestoreState(HGLOBAL block, size_t size, HWND /*stage*/) {
    uint16_t displayFlags = 0;
    if (!ReadBlock(block, size, [&](win::ByteReader& reader) { displayFlags = reader.U16(); })) return false;
    if (KFGraphical* graphical = AsGraphical()) graphical->SetDisplayFlags(displayFlags);
    return true;
}

SavedBehaviors KFObject::SaveBehaviors() const {
    const std::vector<KFBehavior> behaviors = ToRecord().behaviors;
    win::ByteWriter writer;
    WriteBehaviors(writer, behaviors);
    return {SavedBlock(writer.Data()), static_cast<uint32_t>(behaviors.size())};
}

bool KFObject::RestoreBehaviors(HGLOBAL block, size_t size, uint32_t count) {
    std::vector<KFBehavior> behaviors;
    if (!ReadBlock(block, size, [&](win::ByteReader& reader) { behaviors = ReadBehaviors(reader); })) return false;
    if (behaviors.size() != count) return false;
    RemoveAllBehavior();
    for (const KFBehavior& behavior : behaviors) AddBehavior(behavior);
    return true;
}
