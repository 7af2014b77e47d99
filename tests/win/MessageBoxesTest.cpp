/*
 * Opens real message boxes over owners in different states and checks which window owns each box
 * and which one is active after it has closed. The cases share three windows and run in the order
 * of the table, since each starts from the activation that the one before left.
 */
#include <gtest/gtest.h>

#include "platform/win/Handles.h"
#include "platform/win/MessageBoxes.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"

namespace {

win::UniqueWindow MakeWindow(const char* name, DWORD style) {
    return win::UniqueWindow(::CreateWindowExA(0, "STATIC", name, WS_POPUP | WS_CAPTION | style, 100, 100, 300, 200,
                                               nullptr, nullptr, nullptr, nullptr));
}

TEST(MessageBoxes, AnOwnerThatCannotBeSeenOrUsedGivesWayToTheActiveWindowOrElseToNone) {
    const win::UniqueWindow active = MakeWindow("Active", WS_VISIBLE);
    const win::UniqueWindow hidden = MakeWindow("Hidden", 0);
    const win::UniqueWindow disabled = MakeWindow("Disabled", WS_VISIBLE | WS_DISABLED);
    test::Activate(active.Get());
    const struct {
        const char* row;
        HWND owner, activeWindow, boxOwner;
    } cases[] = {
        {"visible", active.Get(), active.Get(), active.Get()},
        {"hidden", hidden.Get(), active.Get(), active.Get()},
        {"disabled", disabled.Get(), active.Get(), active.Get()},
        {"hidden, nothing active", hidden.Get(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Nothing shows this window again, so a case that expects it to be active cannot come
        // after this one.
        if (!c.activeWindow) ::ShowWindow(active.Get(), SW_HIDE);
        HWND boxOwner = nullptr;
        {
            // The owner can be asked for only while the box exists, so the callback keeps it for
            // the check that follows.
            const test::ExpectedBox box(IDOK, [&](HWND window) {
                boxOwner = ::GetWindow(window, GW_OWNER);
                if (!c.activeWindow) test::ExpectFindableAlone(window);
            });
            win::MessageBoxOver(c.owner, "Text", "Caption", MB_OK);
        }
        EXPECT_EQ(boxOwner, c.boxOwner) << c.row;
        EXPECT_EQ(::GetActiveWindow(), c.activeWindow) << c.row;
    }
}

}  // namespace
