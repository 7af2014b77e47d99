// An extra button on a window's caption, to the left of the system's own.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/windowtools/Stacking.h"
#include "platform/windowtools/Wind.h"

// The button is a small window of its own. It appears, disappears and moves with its owner.
class CCaptionButton : public CWind {
public:
    ~CCaptionButton() override;

    // The instance may be null. A window has room for one such button.
    bool Create(HINSTANCE instance, HWND owner);
    // Harmless when the button has no window.
    void Destroy();
    // Puts the button back on its owner's caption.
    void Move();

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Draws the glyph on the button's face: by default, two overlapping windows.
    virtual void Paint(HDC dc, const RECT& face);
    // May destroy the button.
    virtual void OnClick() = 0;

    HWND Owner() const { return m_owner; }

private:
    static LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR button);
    void Detach();
    void PaintButton();
    void SetPressed(bool pressed);
    bool Contains(LPARAM clientPoint) const;

    HWND m_owner = nullptr;
    std::optional<windowtools::StackedButton> m_stacking;
    bool m_pressed = false;
};
