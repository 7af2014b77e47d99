// Wine keeps a menu inside its process. The probe is a hook that reads one there, into memory shared with the test.
#pragma once

#include <windows.h>

#include <algorithm>

#include "platform/win/Handles.h"

namespace test {

// Sent to any window of the hooked thread, with the menu as wParam.
inline constexpr char kProbeMessage[] = "Varo menu probe";

struct ProbedMenu {
    struct Item {
        char label[300];
        MENUITEMINFOA info;
        RECT rect;
    };

    int count;
    Item items[200];
};

class SharedProbedMenu {
public:
    ProbedMenu& Get() const { return *static_cast<ProbedMenu*>(m_view.Get()); }

private:
    win::UniqueHandle m_mapping{
        ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(ProbedMenu), kProbeMessage)};
    win::Unique<void*, ::UnmapViewOfFile> m_view{::MapViewOfFile(m_mapping.Get(), FILE_MAP_WRITE, 0, 0, 0)};
};

inline void ReadMenu(HMENU menu, ProbedMenu& result) {
    result.count = std::clamp<int>(::GetMenuItemCount(menu), 0, std::size(result.items));
    for (int position = 0; position < result.count; ++position) {
        ProbedMenu::Item& item = result.items[position] = {};
        item.info = {.cbSize = sizeof item.info,
                     .fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING,
                     .dwTypeData = item.label,
                     .cch = sizeof item.label};
        ::GetMenuItemInfoA(menu, position, TRUE, &item.info);
        ::GetMenuItemRect(nullptr, menu, position, &item.rect);
    }
}

}  // namespace test
