// The roll-up frame: a caption button that shrinks its owner to the caption and restores it.
#pragma once

#include <windows.h>

#include "platform/windowtools/CaptionButton.h"

class CRollUp : public CCaptionButton {
public:
    // Rolls the owner up at once when the rolled-up flag is already set.
    bool Create(HINSTANCE instance, HWND owner);

    void RollUp();
    void RollDown();
    bool IsRolledUp() const { return m_rolledUp; }
    // Sets the flag that the next Create acts on.
    void SetRolledUp(bool rolledUp) { m_rolledUp = rolledUp; }
    // True during the owner's change of size, which is no reason to lay its controls out again.
    bool IsRolling() const { return m_rolling; }

    // Keeps a rolled-up owner from being resized.
    void GetMinMaxInfo(MINMAXINFO* info) const;
    // The size that the owner has when it is not rolled up.
    SIZE GetOwnerSize() const;

protected:
    void Paint(HDC dc, const RECT& face) override;
    void OnClick() override;

private:
    void Shrink();
    void ResizeOwner(int height);
    int RolledHeight() const;

    SIZE m_unrolledSize{};
    bool m_rolledUp = false;
    bool m_rolling = false;
};
