/*
 * Reads and changes the value of a property object, which may be a definition, a property of an
 * instance or one member of a collection. Reads go through CurrentValue, which takes the cells
 * from the schema entry or the owning instance and narrows them to one cell for a member. The
 * setters pass a callback to Assign or Append; these turn its result into a ValueEdit, which
 * Change runs and Write checks and hands to the instance or the storage. Cells are kept in
 * ascending order of position, and a member is known by its position, so positions must not be
 * reused while handles may still hold them.
 */
#include "platform/database/model/members/PropertyImpl.h"

#include "platform/database/ByteSequence.h"
#include "platform/database/Multimedia.h"
#include "platform/database/model/members/ValueImpl.h"

namespace odb {
namespace {

// A missing or empty sequence gives no scalar, so setting zero bytes on a property stores NIL, and
// appending them to a collection is refused.
std::optional<Scalar> ScalarOf(const SmartRef<ByteSequence>& bytes) {
    if (!bytes || bytes->GetLength() == 0) return std::nullopt;
    return Bytes(bytes->Bytes().begin(), bytes->Bytes().end());
}

// Needs the cells sorted by position. The result may be a later cell than the one asked for, or
// the end, so compare the position before treating it as a match.
template <class Range>
auto FindPosition(Range& cells, std::int64_t position) {
    return std::ranges::lower_bound(cells, position, {}, &Cell::position);
}

}  // namespace

void ApplyEdit(ValueEdit edit, Cells& cells) {
    if (edit.clear) {
        cells = std::move(edit.put);
        return;
    }
    // A position that is not there removes nothing.
    if (edit.remove) std::erase_if(cells, [&](const Cell& cell) { return cell.position == *edit.remove; });
    for (Cell& cell : edit.put) {
        if (const auto place = FindPosition(cells, cell.position); place != cells.end()) {
            *place = std::move(cell);
        } else {
            // The search reached the end, so the cells present have lower positions and appending
            // keeps the order.
            cells.push_back(std::move(cell));
        }
    }
}

// Members are left out because they carry the id of their collection's property and would
// otherwise be notified as if they were the property itself.
void RaiseOnProperty(DatabaseImpl& database, Id property, DbEvent event, const EventData& data) {
    database.Events().RaiseWhere<PropertyImpl>(
        [&](PropertyImpl& object) { return object.GetId() == property && !object.isSetMember(); }, event, data);
}

// The list is taken by value because it has to be sorted for the binary search, which then runs
// once per property object.
void RaiseOnSlots(DatabaseImpl& database, std::vector<Slot> slots, DbEvent event) {
    if (slots.empty()) return;
    std::ranges::sort(slots);
    database.Events().RaiseWhere<PropertyImpl>(
        [&](PropertyImpl& object) {
            return !object.isSetMember() && std::ranges::binary_search(slots, object.ValueSlot());
        },
        event);
}

// The tables that list these objects do not own them, so the object has to take itself out of the
// one it is in. A member is tested for first, since it also has the owner of its collection. The
// set and the owner are still alive here, as their references are released after this body.
PropertyImpl::~PropertyImpl() {
    if (m_set != nullptr) {
        m_set->m_members.erase(m_position);
    } else if (m_owner != nullptr) {
        m_owner->Forget(*this);
    } else {
        m_db.Loaded<PropertyImpl>().erase(GetId());
    }
}

SmartRef<Value> PropertyImpl::GetValue() {
    return m_db.Read([&] {
        Cells value = CurrentValue();
        // Remembers the positions that this value hands out. After reading 1, 2 and 3 the mark is
        // 4, so if 3 is then removed, the next member gets 4 and an old handle to 3 does not name
        // it.
        if (!value.empty()) m_unusedPosition = std::max(m_unusedPosition, value.back().position + 1);
        TypeName typeName = Entry().typeName;
        // The entry describes the collection even when this object is a member, so the mark is set
        // from the object's own role.
        typeName.isCollection = IsCollection();
        return Make<ValueImpl>(m_db, std::move(typeName), std::move(value), this);
    });
}

// A whole value is tested through the reference, without the copy that CurrentValue makes; a
// member has to be looked up.
bool PropertyImpl::IsNil() {
    return !m_db.Read([&] { return !(isSetMember() ? CurrentValue().empty() : WholeValue().empty()); });
}

std::string PropertyImpl::GetValueAsString() {
    return m_db.Read([&] { return m_db.Texts().Format(CurrentValue(), ValueType()); });
}

// Gives null for NIL, for a collection and for a value of another type. A member of a collection
// of byte sequences does give its bytes.
SmartRef<ByteSequence> PropertyImpl::GetByteSequence() {
    return m_db.Read([&] {
        const Cells value = CurrentValue();
        const Bytes* bytes = value.empty() || IsCollection() ? nullptr : std::get_if<Bytes>(&value.front().value);
        return bytes ? ByteSequence::Create(bytes->data(), bytes->size()) : nullptr;
    });
}

SmartRef<DataInstance> PropertyImpl::GetDataInstance_of_Value() {
    return m_db.Read([&] { return Referenced(); });
}

// The instance referred to decides. Without one, the class of the property's type answers, and a
// type without a class gives None.
MMType PropertyImpl::GetMultimediaType() {
    return m_db.Read([&] {
        if (const SmartRef<InstanceImpl> instance = Referenced()) return instance->GetMultimediaType();
        return Entry().type.cls ? Entry().type.cls->mediaType : MMType::None;
    });
}

const char* PropertyImpl::GetMMMajorType() {
    return MMExtGetMajorType(GetMultimediaType());
}

const char* PropertyImpl::GetMMMinorType() {
    const char* minorType = m_db.Read([&] {
        const SmartRef<InstanceImpl> instance = Referenced();
        // The reference to the instance ends with this lambda, so the text is passed through Keep
        // before its pointer leaves.
        return instance ? m_db.Keep(instance->GetMMMinorType()) : nullptr;
    });
    return minorType ? minorType : "";
}

// Null text stands for NIL. Parsing happens inside the callback, so a text that does not parse
// throws before an edit exists.
bool PropertyImpl::SetValueAsString(const char* text) {
    return m_db.Read([&] { Assign([&] { return m_db.Texts().Parse(text ? text : kNilText, ValueType()); }); });
}

std::optional<std::string> PropertyImpl::GetValueAsStoredUtf8() {
    return m_db.Read([&] {
        const Cells value = CurrentValue();
        std::string text = m_db.Texts().Format(value, ValueType());
        const Slot slot = ValueSlot();
        // A String is formatted as it is, and its place tells which of the texts that show alike it is.
        const auto* held = value.size() == 1 ? std::get_if<std::string>(&value.front().value) : nullptr;
        // The stored form is looked up by place for a single text in a real slot. Drafts, whose
        // slot is empty, and other values get the form derived from the text alone.
        if (held && *held == text && slot.property != 0)
            return std::optional(m_db.Storage().StoredFormAt(slot, value.front().position, text));
        return std::optional(m_db.Storage().StoredForm(text));
    });
}

bool PropertyImpl::SetValueAsStoredUtf8(const char* utf8) {
    return m_db.Read([&] {
        // A draft has no slot, so it is refused before parsing.
        if (ValueSlot().property == 0) throw ErrorInfo("The object has not been stored.");
        // Must stay in scope until Assign returns, because the write takes place inside that call.
        // The parser is given the shown form of the text, not the stored one.
        const Store::StoringAs storing(m_db.Storage(), utf8 ? utf8 : kNilText);
        Assign([&] { return m_db.Texts().Parse(storing.Shown(), ValueType()); });
    });
}

bool PropertyImpl::SetByteSequence(SmartRef<ByteSequence> bytes) {
    return AssignOne([&] { return ScalarOf(bytes); });
}

bool PropertyImpl::SetValueAsReference(SmartRef<DataInstance> instance) {
    return AssignOne([&] { return ReferenceTo(instance); });
}

// A null collection is not refused, even for a single property. The cells of the given values are
// joined in order, so a NIL member adds nothing; their old positions do not matter, as Assign
// numbers them anew.
bool PropertyImpl::SetValueAsSet(SmartRef<Collection<Value>> members) {
    return m_db.Read([&] {
        Assign([&] {
            if (members != nullptr && !IsCollection()) throw ErrorInfo(Quoted(Entry().name) + " is not a collection.");
            Cells cells;
            for (const SmartRef<Value>& member : members) {
                ValueImpl& value = m_db.Own<ValueImpl>(member);
                if (Type{value.GetType()}.Code(/*exact=*/false) != ValueType().Code(/*exact=*/false)) {
                    throw ErrorInfo("The members are not of the right type.");
                }
                std::ranges::copy(value.Content(), std::back_inserter(cells));
            }
            return cells;
        });
    });
}

bool PropertyImpl::AddValueAsString(const char* text) {
    return Append([&] { return m_db.Texts().ParseOne(text ? text : kNilText, ValueType()); });
}

bool PropertyImpl::AddValueAsByteSequence(SmartRef<ByteSequence> bytes) {
    return Append([&] { return ScalarOf(bytes); });
}

bool PropertyImpl::AddValueAsReference(SmartRef<DataInstance> instance) {
    return Append([&] { return ReferenceTo(instance); });
}

// Works by assigning nothing: Assign turns an empty result for a member into the removal of its
// position, and throws if the member is already gone.
bool PropertyImpl::DeleteFromSet() {
    return AssignOne([&]() -> std::optional<Scalar> {
        if (!isSetMember()) throw ErrorInfo(Quoted(Entry().name) + " is not a member of a collection.");
        return std::nullopt;
    });
}

// Definitions and class properties share one owner id, so a class property reached through an
// instance gives the same slot as its definition. A member gives the slot of its collection,
// having the same id and owner.
Slot PropertyImpl::ValueSlot() {
    if (m_owner == nullptr || LastKnown().isClassProperty) return {kDefinitionOwner, GetId()};
    // A draft's values are kept in no slot.
    return m_owner->IsDraft() ? Slot{} : Slot{m_owner->StoredId(), GetId()};
}

// With the collection mark cleared, Parse and Format treat a member's text as one item.
Type PropertyImpl::ValueType() {
    Type type = Entry().type;
    if (isSetMember()) type.isCollection = false;
    return type;
}

Cells PropertyImpl::CurrentValue() {
    const Cells& whole = WholeValue();
    if (!isSetMember()) return whole;
    const auto cell = FindPosition(whole, m_position);
    // With cells at 1 and 3, a handle to the removed 2 lands on 3; comparing the positions makes
    // it empty instead.
    return cell != whole.end() && cell->position == m_position ? Cells{*cell} : Cells{};
}

void PropertyImpl::Assign(const std::function<Cells()>& make) {
    Change([&]() -> ValueEdit {
        Cells cells = make();
        if (isSetMember()) {
            // An old handle must not bring a removed member back.
            if (CurrentValue().empty()) throw ErrorInfo("The member is no longer in the collection.");
            if (cells.empty()) return {.remove = m_position};
            cells.front().position = m_position;
            return {.put = std::move(cells)};
        }
        // New members are numbered past the old ones: replacing members 1, 2 and 3 by two values
        // gives 4 and 5, so handles to the old members find nothing. A single value sits at 0.
        std::int64_t position = Entry().type.isCollection ? NextPosition() : 0;
        for (Cell& cell : cells) cell.position = position++;
        return {.clear = true, .put = std::move(cells)};
    });
}

// Gives the same object for a position as long as somebody holds it. The map keeps plain pointers
// because a member holds a reference to its set, and one in return would keep both alive for good;
// the destructor removes the entry.
SmartRef<PropertyImpl> PropertyImpl::MemberAt(std::int64_t position) {
    if (const auto found = m_members.find(position); found != m_members.end()) return found->second;
    auto member = Make<PropertyImpl>(*this, position);
    m_members[position] = member.Get();
    return member;
}

const Cells& PropertyImpl::WholeValue() {
    return IsInDefinition() ? Entry().value : m_owner->ValueOf(Entry());
}

// The mark covers members that were read and then removed: with the last cell at 4 and the mark at
// 7, the next position is 7. An empty collection that was not read before starts at 0.
std::int64_t PropertyImpl::NextPosition() {
    const Cells& cells = WholeValue();
    return std::max(m_unusedPosition, cells.empty() ? 0 : cells.back().position + 1);
}

bool PropertyImpl::AssignOne(const std::function<std::optional<Scalar>()>& make) {
    return m_db.Read([&] {
        Assign([&] {
            Cells cells;
            if (std::optional<Scalar> value = make()) cells.push_back({0, std::move(*value)});
            // Checked after the value is made, so that NIL is let through and empties a
            // collection. The 0 above is a placeholder for a member, whose position Assign fills
            // in.
            if (!cells.empty() && IsCollection()) throw ErrorInfo(Quoted(Entry().name) + " is a collection.");
            return cells;
        });
    });
}

// The edit does not clear, so the present members stay. A member handle is refused as well, since
// it does not count as a collection.
bool PropertyImpl::Append(const std::function<std::optional<Scalar>()>& make) {
    return m_db.Read([&] {
        Change([&] {
            if (!IsCollection()) throw ErrorInfo(Quoted(Entry().name) + " is not a collection.");
            std::optional<Scalar> value = make();
            if (!value) throw ErrorInfo("NIL cannot be a member of a collection.");
            ValueEdit edit;
            edit.put.push_back({NextPosition(), std::move(*value)});
            return edit;
        });
    });
}

template <class MakeEdit>
void PropertyImpl::Change(MakeEdit makeEdit) {
    const auto change = [&] { Write(makeEdit()); };
    // A draft changes in memory alone, which also works on a file that is read-only or locked.
    !IsInDefinition() && m_owner->IsDraft() ? change() : m_db.Atomically(change);
}

// The cells are checked before the first write, so one bad member stops the whole edit. For a
// definition, the caches are dropped between the write and the event, so that a listener that
// reads the value does not get the old one from them.
void PropertyImpl::Write(ValueEdit edit) {
    const PropertyEntry& property = Entry();
    for (const Cell& cell : edit.put) m_db.CheckValue(cell.value, property.type);
    if (!IsInDefinition()) return m_owner->Write(property, std::move(edit));
    m_db.Storage().WriteValue(ValueSlot(), edit, /*unique=*/false);
    m_db.DropCaches();
    RaiseOnSlots(m_db, {ValueSlot()}, DbEvent::ValueChanged);
}

std::optional<Scalar> PropertyImpl::ReferenceTo(const SmartRef<DataInstance>& instance) {
    if (instance == nullptr) return std::nullopt;
    return Reference{m_db.Own<InstanceImpl>(instance).Identity()};
}

// Null for a collection, even one of references, and for a type that is not a reference; a member
// of such a collection does resolve.
SmartRef<InstanceImpl> PropertyImpl::Referenced() {
    return IsCollection() || !Entry().type.IsReference() ? nullptr : ReferencedInstance(m_db, CurrentValue());
}

}  // namespace odb
