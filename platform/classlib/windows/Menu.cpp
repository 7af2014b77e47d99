#include "platform/classlib/windows/Menu.h"

#include <map>
#include <utility>

#include "platform/classlib/windows/Wnd.h"

namespace {

// Menus are used on the user-interface thread only.
std::map<HMENU, CMenu>& Wrappers() {
    static auto* const wrappers = new std::map<HMENU, CMenu>;
    return *wrappers;
}

}  // namespace

CMenu::~CMenu() {
    if (m_owned) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    CMenu& wrapper = Wrappers()[menu];
    wrapper.m_hMenu = menu;
    return &wrapper;
}

void CMenu::FreeStaleWrappers() {
    std::erase_if(Wrappers(), [](const auto& wrapper) { return !::IsMenu(wrapper.first); });
}

BOOL CMenu::LoadMenu(UINT id) {
    return Own(::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

BOOL CMenu::CreatePopupMenu() {
    return Own(::CreatePopupMenu());
}

BOOL CMenu::Own(HMENU menu) {
    if (m_owned) DestroyMenu();
    m_hMenu = menu;
    m_owned = menu != nullptr;
    return m_owned;
}

BOOL CMenu::DestroyMenu() {
    return m_hMenu && ::DestroyMenu(Detach());
}

HMENU CMenu::Detach() {
    m_owned = false;
    return std::exchange(m_hMenu, nullptr);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    // With TPM_RETURNCMD the result is the command.
    return owner ? ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner->m_hWnd, nullptr) : FALSE;
}
