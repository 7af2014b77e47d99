// An object with a place on the stage.
#pragma once

#include "platform/engine/objects/KFObject.h"

class KFGraphical : public KFObject {
public:
    static constexpr uint16_t kResizable = 0x20;  // display flag

    KFGraphical(KFScrnmgr& screen, uint16_t type);

    using KFObject::AsGraphical;
    KFGraphical* AsGraphical() override { return this; }

    int16_t X() const { return static_cast<int16_t>(GetInteger(prop::kX)); }
    int16_t Y() const { return static_cast<int16_t>(GetInteger(prop::kY)); }
    uint16_t Width() const { return static_cast<uint16_t>(GetInteger(prop::kWidth)); }
    uint16_t Height() const { return static_cast<uint16_t>(GetInteger(prop::kHeight)); }
    uint16_t ZOrder() const { return static_cast<uint16_t>(GetInteger(prop::kZOrder)); }
    // {x, y, x + width, y + height}
    RECT Bounds() const;

    uint16_t DisplayFlags() const { return m_displayFlags; }
    void SetDisplayFlags(uint16_t flags) { m_displayFlags = flags; }
    bool IsResizable() const { return (m_displayFlags & kResizable) != 0; }
    void SetResizable(bool resizable);

    // Editing and running each have a visibility of their own, and neither is stored. These two use the
    // present mode's; a run starts from the property kVisible.
    bool IsVisible() const;
    void SetVisible(bool visible);

    // Repaints everything within the object's bounds, and within the area if there is one, also for a hidden
    // object. The paint hook follows.
    void Draw(const RECT* area = nullptr);

    bool SetValue(PropertyId id, const PropertyValue& value) override;
    KFPropertyList EnumerateProperties() const override;
    void ResetForRun() override;

    // For the engine to call. Paint stays within the bounds; the context's font, colours and background mode
    // are in no particular state.
    virtual void Paint(HDC dc) = 0;
    // In run mode: the button went down on the object, or the press ended.
    virtual void OnPress(bool) {}
    virtual bool AcceptsClicks() const { return true; }
    // The pointer's shape over the object in run mode; null for the window's own.
    virtual HCURSOR Cursor() { return nullptr; }

protected:
    void OnPropertyStored(PropertyId id) override;

private:
    uint16_t m_displayFlags = 0;
    bool m_visibleWhileEditing = true;
    bool m_visibleWhileRunning = true;
};
