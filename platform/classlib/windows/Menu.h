// A menu. The object destroys the menu that it has loaded or created, unless it is detached first.
#pragma once

#include <windows.h>

class CWnd;

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A wrapper that lasts as long as the menu; null for no menu.
    static CMenu* FromHandle(HMENU menu);
    static void FreeStaleWrappers();

    BOOL LoadMenu(UINT id);
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    HMENU Detach();

    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
        return ::AppendMenu(m_hMenu, flags, id, text);
    }
    BOOL InsertMenu(UINT item, UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
        return ::InsertMenu(m_hMenu, item, flags, id, text);
    }
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
        return ::ModifyMenu(m_hMenu, item, flags, id, text);
    }
    UINT EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE) { return ::SetMenuDefaultItem(m_hMenu, item, byPosition); }

    // When the owner is a frame, it updates the items' states first.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

    HMENU m_hMenu = nullptr;

private:
    BOOL Own(HMENU menu);

    bool m_owned = false;
};
