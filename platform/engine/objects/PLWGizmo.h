// A graphical object that draws itself, as opposed to one that shows a picture.
#pragma once

#include "platform/engine/objects/KFGraphical.h"

class PLWGizmo : public KFGraphical {
public:
    PLWGizmo(KFScrnmgr& screen, uint16_t type);

    KFPropertyList EnumerateProperties() const override;
    void Paint(HDC dc) final;

protected:
    // The border, if there is one, is drawn over this.
    virtual void PaintFace(HDC dc, const RECT& bounds) = 0;
};
