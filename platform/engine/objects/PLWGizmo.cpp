#include "platform/engine/objects/PLWGizmo.h"

#include "platform/engine/objects/Categories.h"

namespace {

constexpr KFPropertyDefinition kGizmoProperties[] = {
    {prop::kGizmoBorder, PropertyType::Boolean, category::kBorder, "Show Border"},
};

}  // namespace

PLWGizmo::PLWGizmo(KFScrnmgr& screen, uint16_t type) : KFGraphical(screen, type) {
    DefineProperties(kGizmoProperties);
}

KFPropertyList PLWGizmo::EnumerateProperties() const {
    KFPropertyList list = KFGraphical::EnumerateProperties();
    AppendProperties(list, kGizmoProperties);
    return list;
}

void PLWGizmo::Paint(HDC dc) {
    const RECT bounds = Bounds();
    PaintFace(dc, bounds);
    if (GetInteger(prop::kGizmoBorder)) FrameRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}
