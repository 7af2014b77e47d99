// Random commands, clicks, drags and keys across all windows of Varo end with no crash and no hang. VARO_SOAK_ROUNDS
// sets the number of actions.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

#include "platform/win/Text.h"
#include "tests/journeys/BrowserDriver.h"
#include "tests/soak/Mutations.h"
#include "tests/soak/ProcessCounts.h"
#include "tests/soak/ShopScene.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kQuickActions = 300;
constexpr std::chrono::seconds kLongestAction{60};
constexpr UINT kPatienceMilliseconds = 30000;
// Commands that end the program or leave the sandbox's display.
constexpr std::string_view kAvoided[] = {"Exit", "Quit"};

using test::MenuItem;
using test::Texts;

int Below(std::mt19937_64& random, size_t bound) {
    return bound == 0 ? 0 : static_cast<int>(random() % bound);
}

std::vector<HWND> WindowsOf(DWORD process) {
    std::vector<HWND> windows;
    for (HWND window : test::TopWindows()) {
        if (soak::ProcessOf(window) == process && IsWindowEnabled(window)) windows.push_back(window);
    }
    return windows;
}

POINT Somewhere(HWND window, std::mt19937_64& random) {
    const RECT rect = test::ScreenRect(window);
    return {rect.left + Below(random, std::max<LONG>(1, rect.right - rect.left)),
            rect.top + Below(random, std::max<LONG>(1, rect.bottom - rect.top))};
}

bool Avoided(const std::string& label) {
    return std::ranges::any_of(kAvoided, [&](std::string_view word) { return label.find(word) != std::string::npos; });
}

// A random item of the menu bar, down to a command; empty when the walk meets a grey or avoided item.
Texts RandomMenuPath(HWND frame, std::mt19937_64& random) {
    Texts path;
    std::vector<MenuItem> items = test::MenuItems(GetMenu(frame), frame);
    while (!items.empty()) {
        const MenuItem& item = items[Below(random, items.size())];
        if (Avoided(item.label)) return {};
        path.push_back(item.label);
        const MenuItem current = test::FindMenuItem(frame, path);
        if (!current.enabled) return {};
        if (!current.submenu) return path;
        items = test::MenuItems(current.submenu, frame);
    }
    return {};
}

std::string Act(HWND window, std::mt19937_64& random) {
    // Programs that Varo starts, such as the editor of an HTML page, would otherwise take the keys and cover it.
    SetForegroundWindow(window);
    const std::string caption = win::WindowText(window);
    constexpr BYTE kKeys[] = {VK_ESCAPE, VK_RETURN, VK_TAB, VK_DELETE, VK_LEFT, VK_RIGHT, VK_UP,
                              VK_DOWN,   VK_SPACE,  'A',    'X',       '7',     VK_F2,    VK_BACK};
    switch (Below(random, 10)) {
        case 0:
        case 1:
            if (GetMenu(window)) {
                const Texts path = RandomMenuPath(window, random);
                if (path.empty()) return "a grey menu item of " + caption;
                test::PickMenu(window, path);
                std::string named;
                for (const std::string& label : path) named += (named.empty() ? "" : " > ") + label;
                return "the command " + named + " of " + caption;
            }
            [[fallthrough]];
        case 2:
        case 3:
        case 4: {
            const POINT point = Somewhere(window, random);
            const bool right = Below(random, 5) == 0;
            test::Click(point, right ? test::MouseButton::Right : test::MouseButton::Left);
            return std::string(right ? "a right click" : "a click") + " in " + caption;
        }
        case 5:
            test::DoubleClick(Somewhere(window, random));
            return "a double click in " + caption;
        case 6:
        case 7:
            test::Drag(Somewhere(window, random), Somewhere(window, random));
            return "a drag in " + caption;
        default: {
            const BYTE key = kKeys[Below(random, std::size(kKeys))];
            if (Below(random, 4) == 0) {
                test::PressKey(key, {VK_CONTROL});
            } else {
                test::PressKey(key);
            }
            return "the key " + std::to_string(key) + " in " + caption;
        }
    }
}

// A popup menu that a right click opened is picked from or closed.
std::string AnswerPopup(std::mt19937_64& random) {
    const std::vector<MenuItem> items = test::PopupItems();
    if (items.empty() || Below(random, 3) == 0) {
        test::PressKey(VK_ESCAPE);
        return "Escape on a popup menu";
    }
    const MenuItem& item = items[Below(random, items.size())];
    if (!item.enabled || item.submenu || Avoided(item.label)) {
        test::PressKey(VK_ESCAPE);
        return "Escape on a popup menu";
    }
    test::Click(test::Centre(item.rect));
    return "the popup item " + item.label;
}

TEST(RandomUse, RandomCommandsClicksAndDragsNeitherCrashNorHang) {
    std::optional<test::VaroDriver> varo;
    varo.emplace();
    soak::MakeShop(*varo, {60, 60});
    {
        test::BrowserDriver browser(*varo);
        browser.NewClass("Item");
    }
    const test::ToleratedBoxes boxes;
    std::deque<std::string> lately;
    const auto history = [&] {
        std::string text;
        for (const std::string& step : lately) text += "\n  " + step;
        return "seed " + std::to_string(soak::Seed()) + ", the last actions:" + text;
    };
    int restarts = 0;
    const int actions = soak::Rounds(kQuickActions);
    for (int action = 0; action < actions; ++action) {
        test::AllowTime(kLongestAction);
        std::mt19937_64 random = soak::Generator("action", action);
        const DWORD process = soak::ProcessOf(varo->Manager());
        const win::UniqueHandle handle(OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, process));
        DWORD code = STILL_ACTIVE;
        if (!handle || (GetExitCodeProcess(handle.Get(), &code), code != STILL_ACTIVE)) {
            // The program's owner fails the test if this was a crash.
            std::printf("Varo ended with code %lx, %s\n", code, history().c_str());
            ++restarts;
            varo.reset();
            varo.emplace();
            continue;
        }
        const std::vector<HWND> windows = WindowsOf(process);
        std::string done = "nothing";
        if (!test::OpenPopups().empty()) {
            done = AnswerPopup(random);
        } else if (!windows.empty()) {
            done = Act(windows[Below(random, windows.size())], random);
        }
        lately.push_back(std::to_string(action) + ": " + done);
        if (lately.size() > 20) lately.pop_front();
        DWORD_PTR ignored = 0;
        if (IsWindow(varo->Manager()) &&
            !SendMessageTimeoutA(varo->Manager(), WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMilliseconds, &ignored) &&
            IsWindow(varo->Manager())) {
            FAIL() << "Varo does not answer, " << history() << "\nScreenshot: " << test::FailureScreenshot();
        }
        if (action % 500 == 499) std::printf("%d actions\n", action + 1);
    }
    std::printf("%d actions, %d restarts after Varo was closed, %d boxes dismissed\nThe screen after them: %s\n",
                actions, restarts, boxes.Count(), test::Screenshot("random-use").c_str());
}

}  // namespace
