// The base of the tool palettes: modeless dialogs that roll up and remember their place.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "platform/windowtools/RollUp.h"
#include "platform/windowtools/Wind.h"

namespace shell {

class CDTObject;

struct PalettePlacement {
    static constexpr int kUnknown = -1;

    int x = kUnknown;
    int y = kUnknown;
    int width = kUnknown;
    int height = kUnknown;
    bool rolledUp = false;

    bool operator==(const PalettePlacement&) const = default;
};

// Where a palette opens: centred on its owner until it has a place of its own, and always wholly on the screen, which
// is the one monitor that it belongs on.
PalettePlacement PlaceOnScreen(PalettePlacement saved, SIZE dialogSize, const RECT& owner, const RECT& screen);

// The object lives as long as the application; m_hWnd is null while the palette is closed.
// Every notification may be sent to a closed palette.
class CPaletteWnd : public CWind {
public:
    enum class RollMode { Up, Down };

    ~CPaletteWnd() override;

    // Shows or hides an open palette.
    virtual void Show(bool visible);
    virtual void Clear() {}
    virtual void Fill() {}
    virtual void OnObjectAdded(CDTObject* /*record*/) {}
    // Must come before the record is freed, however the object leaves the page. Twice is harmless.
    virtual void OnObjectRemoved(CDTObject* /*record*/) {}
    virtual void OnSelectionChanged() {}
    virtual void OnObjectLocked(CDTObject* /*record*/, bool /*unlocked*/) {}
    virtual void OnObjectHidden(CDTObject* /*record*/, bool /*hidden*/) {}
    virtual void OnPropertyChanged(CDTObject* /*record*/, std::uint32_t /*propertyId*/, const void* /*value*/,
                                   int /*changeType*/) {}

    // Remembers the placement and destroys the window. Harmless when closed.
    void Close();
    void Roll(RollMode mode);
    void SetPlacement(const PalettePlacement& placement);
    PalettePlacement GetPlacement() const;

protected:
    struct Traits {
        int dialogId;
        DWORD helpId;
        bool keepSize;  // The template's size holds over the remembered one.
    };

    explicit CPaletteWnd(const Traits& traits);

    // Creates the dialog unless it exists, and unrolls it.
    HWND Open(HINSTANCE instance, HWND owner);
    // As Open, but also brings all palettes back from hiding and this one to the front.
    HWND OpenInFront(HINSTANCE instance, HWND owner);

    // The window is bound but not yet placed.
    virtual void OnOpen() {}
    // The window is about to be destroyed, by Close or with its owner.
    virtual void OnClose() {}
    virtual void OnCommand(int /*id*/, int /*code*/) {}
    // A key in one of the palette's trees; true when it is dealt with. By default Escape is the command IDCANCEL.
    virtual bool OnTreeKey(UINT key);
    // Not called while the palette is rolled up or rolling.
    virtual void OnSize(SIZE /*client*/) {}
    // Answers as a dialog procedure does. An override passes on what it does not handle.
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND Control(int id) const { return GetDlgItem(m_hWnd, id); }
    bool IsUnrolled() const;

    HINSTANCE m_hInstance = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    void PlaceWindow();
    void SaveWindowPlacement();
    void LayOut();
    void CreateRollUp() { m_pRollUp->Create(nullptr, m_hWnd); }
    void DestroyRollUp() { m_pRollUp->Destroy(); }
    void GetRollUpMinMaxInfo(MINMAXINFO* info) const { m_pRollUp->GetMinMaxInfo(info); }

    const Traits m_traits;
    const std::unique_ptr<CRollUp> m_pRollUp;
    PalettePlacement m_placement;
};

}  // namespace shell
