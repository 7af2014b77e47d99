/*
 * Gives objects a rectangle, a visibility for each mode and a way to ask for repainting. Place,
 * size and the stored visibility are properties kept by KFObject, while the two visibilities in
 * use are plain members. Storing kVisible or resetting for a run copies the property into the
 * running one. Painting is indirect: Draw only tells the stage which area to repaint.
 */
#include "platform/engine/objects/KFGraphical.h"

#include <algorithm>

#include "platform/engine/objects/Categories.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/engine/stage/StageWindow.h"

namespace {

// The ranges are those of the types that X(), Y(), Width(), Height() and ZOrder() return, so their
// casts lose nothing within them.
constexpr KFPropertyDefinition kGraphicalProperties[] = {
    {prop::kX, PropertyType::Integer, category::kPosition, "X", 0, 0, INT16_MIN, INT16_MAX},
    {prop::kY, PropertyType::Integer, category::kPosition, "Y", 0, 0, INT16_MIN, INT16_MAX},
    {prop::kZOrder, PropertyType::Integer, category::kPosition, "Z Order", 0, 0, 0, UINT16_MAX},
    {prop::kWidth, PropertyType::Integer, category::kSize, "Width", 0, 0, 0, UINT16_MAX},
    {prop::kHeight, PropertyType::Integer, category::kSize, "Height", 0, 0, 0, UINT16_MAX},
    {prop::kKeepAspectRatio, PropertyType::Boolean, category::kSize, "Keep Aspect Ratio"},
    {prop::kVisible, PropertyType::Boolean, category::kGeneral, "Visible", 0, true},
};

}  // namespace

KFGraphical::KFGraphical(KFScrnmgr& screen, uint16_t type) : KFObject(screen, type) {
    DefineProperties(kGraphicalProperties);
}

// Computed in int, so an object at 32767 with a width of 65535 ends at 98302 without wrapping.
RECT KFGraphical::Bounds() const {
    const int x = X();
    const int y = Y();
    return {x, y, x + Width(), y + Height()};
}

void KFGraphical::SetResizable(bool resizable) {
    m_displayFlags = resizable ? m_displayFlags | kResizable : m_displayFlags & ~kResizable;
}

bool KFGraphical::IsVisible() const {
    return Screen().IsRunMode() ? m_visibleWhileRunning : m_visibleWhileEditing;
}

// Changes the present mode's flag only. The property kVisible keeps its value, and repainting is
// left to the caller.
void KFGraphical::SetVisible(bool visible) {
    (Screen().IsRunMode() ? m_visibleWhileRunning : m_visibleWhileEditing) = visible;
}

void KFGraphical::Draw(const RECT* area) {
    // A group's members may lie anywhere, and what happened to it may have moved, clipped or hidden them.
    if (HasState(object_state::kGroupObject)) return Screen().Stage().Repaint(nullptr);
    RECT changed = Bounds();
    // The result is the smallest rectangle around both: bounds of 0 to 10 and an area of 20 to 30
    // each way repaint 0 to 30. An empty area adds nothing.
    if (area) UnionRect(&changed, &changed, area);
    Screen().Stage().Repaint(&changed);
}

bool KFGraphical::SetValue(PropertyId id, const PropertyValue& value) {
    const bool scales = (id == prop::kWidth || id == prop::kHeight) && GetInteger(prop::kKeepAspectRatio);
    // Taken before the new value is stored, as the ratio is worked out from the old one.
    const int64_t before = GetInteger(id);
    if (!KFObject::SetValue(id, value)) return false;
    if (scales && before != 0) {
        const PropertyId other = id == prop::kWidth ? prop::kHeight : prop::kWidth;
        // Adding half the divisor rounds to the nearest whole. An object of 3 by 2 widened to 4
        // gets a height of (2 * 4 + 1) / 3 = 3. An old size of 0 has no ratio and is left out
        // above.
        const int64_t scaled = (GetInteger(other) * GetInteger(id) + before / 2) / before;
        // Calls the base class directly; going through this method would scale the first side
        // again. The other side stays at least 1, so it does not shrink to nothing and lose the
        // ratio.
        KFObject::SetValue(other, std::clamp<int64_t>(scaled, 1, UINT16_MAX));
    }
    return true;
}

KFPropertyList KFGraphical::EnumerateProperties() const {
    KFPropertyList list = KFObject::EnumerateProperties();
    AppendProperties(list, kGraphicalProperties);
    return list;
}

// Undoes what SetVisible did during an earlier run.
void KFGraphical::ResetForRun() {
    m_visibleWhileRunning = GetInteger(prop::kVisible);
}

// A new value of the property shows at once in run mode, while the visibility for editing stays as
// it is.
void KFGraphical::OnPropertyStored(PropertyId id) {
    if (id == prop::kVisible) m_visibleWhileRunning = GetInteger(id);
}
