// The Group plug-in: an object that stands for a group of others, and may clip them or carry them along.
#include <algorithm>

#include "platform/engine/objects/Categories.h"
#include "platform/engine/objects/ObjectPlugin.h"
#include "platform/engine/objects/PLWGizmo.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/win/Handles.h"

namespace {

constexpr COLORREF kOutlineColor = RGB(128, 128, 128);

constexpr KFPropertyDefinition kProperties[] = {
    {prop::kGroupClips, PropertyType::Boolean, category::kMembers, "Clip Members"},
    {prop::kGroupSticky, PropertyType::Boolean, category::kMembers, "Move Members"},
    {prop::kGroupDeletesMembers, PropertyType::Boolean, category::kMembers, "Delete Members"},
};

// Each option exists twice: as a property that is listed for editing, and as a state bit that
// OnPropertyStored derives from it. SetValue tests the bit, so the two must be kept in step.
class Group : public PLWGizmo {
public:
    explicit Group(KFScrnmgr& screen) : PLWGizmo(screen, plugin::kGroup) {
        DefineProperties(kProperties);
        SetState(object_state::kGroupObject, true);
    }

    // The group is a member of this object, so the pointer is good only as long as the object
    // lives.
    KFGroup* AssociatedGroup() override { return &m_members; }

    KFPropertyList EnumerateProperties() const override {
        KFPropertyList list = PLWGizmo::EnumerateProperties();
        AppendProperties(list, kProperties);
        return list;
    }

    bool SetValue(PropertyId id, const PropertyValue& value) override {
        // Read before the base class stores the new value, since the distance to move needs both.
        // With x going from 10 to 25, the distance is 15 and a member at 100 goes to 115.
        const int64_t before = GetInteger(id);
        if (!PLWGizmo::SetValue(id, value)) return false;
        if ((id == prop::kX || id == prop::kY) && HasState(object_state::kSticky))
            MoveMembers(id, GetInteger(id) - before);
        return true;
    }

private:
    void MoveMembers(PropertyId coordinate, int64_t distance) {
        // The loop runs over a copy of the list, so it stays valid even if moving a member should
        // change the group's own list.
        for (KFGraphical* member : std::vector(m_members.GraphicalObjects())) {
            const int64_t moved = member->GetInteger(coordinate) + distance;
            // Coordinates are kept within 16 bits: a member at 32760 that is moved by 20 stops at
            // 32767. The sum is made in 64 bits, so it does not wrap before it is clamped.
            member->SetInteger(coordinate, std::clamp<int64_t>(moved, INT16_MIN, INT16_MAX));
        }
    }

    void OnPropertyStored(PropertyId id) override {
        PLWGizmo::OnPropertyStored(id);
        if (id == prop::kGroupClips) SetState(object_state::kClipping, GetInteger(id));
        if (id == prop::kGroupSticky) SetState(object_state::kSticky, GetInteger(id));
        if (id == prop::kGroupDeletesMembers) SetState(object_state::kDeletesMembers, GetInteger(id));
    }

    // Only the author sees a group.
    void PaintFace(HDC dc, const RECT& bounds) override {
        if (Screen().IsRunMode()) return;
        const win::UniquePen dashes(CreatePen(PS_DASH, 1, kOutlineColor));
        const win::Selected pen(dc, dashes.Get());
        // The null brush leaves the inside unpainted, so what lies under the group stays visible.
        const win::Selected brush(dc, GetStockObject(NULL_BRUSH));
        // Otherwise the gaps between the dashes would be filled with the background colour.
        SetBkMode(dc, TRANSPARENT);
        Rectangle(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    }

    KFGroup m_members{*this};
};

constexpr ObjectPlugin kPlugin{.name = "Group", .make = MakeObject<Group>, .width = 160, .height = 120};

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    static constexpr plugin::Description description{plugin::Kind::Object, plugin::kGroup, ObjectEntry<kPlugin>};
    return &description;
}
