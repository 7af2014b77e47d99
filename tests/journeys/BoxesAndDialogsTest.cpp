// Which window a dialog or a box belongs to, and which window the keys go to once it has closed.
#include <gtest/gtest.h>

#include "editor/classbrowser/ClassBrowserIds.h"
#include "platform/win/Text.h"
#include "tests/journeys/BrowserDriver.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

// A built class with one property and one object.
void AddClassWithAnObject(BrowserDriver& browser, const std::string& name) {
    // NewClass leaves the class selected, and the steps after it work on the selection, so their
    // order matters: the property is added before the build, and an object can be made after it.
    browser.NewClass(name);
    InspectorDriver definition = browser.InspectClass();
    definition.AddProperty("Wheels", "systemCF", "Integer");
    definition.Close();
    browser.Build();
    browser.NewObject().Close();
    const HWND objects = browser.Objects();
    Require([&] { return ListTexts(objects).size() == 1; }, "the object of " + name);
}

}  // namespace

// Both dialogs are kept open while their browsers close, then used one after the other, and are
// still open when Varo exits.
TEST(BoxesAndDialogs, ExecuteMethodDialogsStayUsableAfterTheirBrowsersCloseAndGoWithVaro) {
    VaroDriver varo;
    std::vector<HWND> dialogs;
    for (const auto& [cls, method] : {std::pair{"Lamp", "Shine"}, std::pair{"Torch", "Glow"}}) {
        BrowserDriver browser(varo);
        // The place is set off the screen's corner so that the check below can tell a dialog laid
        // over its browser from one opened elsewhere. With edges at 700 and 1260 the centre's x
        // must be 700 to 1259, as PtInRect leaves out the right and bottom edges.
        Place(browser.Window(), {700, 300, 1260, 1000});
        AddClassWithAnObject(browser, cls);
        CloseTopWindow(browser.NewMethod(method));
        dialogs.push_back(browser.ExecuteMethod(method));
        const RECT browserPlace = ScreenRect(browser.Window());
        const POINT dialogCentre = Centre(ScreenRect(dialogs.back()));
        EXPECT_TRUE(::PtInRect(&browserPlace, dialogCentre)) << "opened away from its browser";
        CloseTopWindow(browser.Window());
    }
    // By now both browsers are gone, so a result here shows that a dialog does not need the window
    // it came from.
    for (const HWND dialog : dialogs) {
        ASSERT_TRUE(::IsWindowVisible(dialog)) << "closed with its browser";
        Activate(dialog);
        Press(dialog, IDC_EXECUTE_TEST);
        // A new method returns nothing, and runs on the class's first object.
        EXPECT_BECOMES(win::ItemText(dialog, IDC_EXECUTE_RESULT), std::string("Value is 0"));
    }
    Screenshot("execute-method-without-browser", dialogs.back());
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(BoxesAndDialogs, ClosingExecuteMethodGivesTheKeysBackToItsBrowserOrElseToTheManager) {
    VaroDriver varo;
    BrowserDriver browser(varo);
    AddClassWithAnObject(browser, "Lamp");
    CloseTopWindow(browser.NewMethod("Shine"));
    const struct {
        const char* way;
        void (*close)(HWND dialog);
    } closings[] = {
        {"Close", [](HWND dialog) { Press(dialog, IDOK); }},
        {"Esc", [](HWND) { PressKey(VK_ESCAPE); }},
        {"close box", [](HWND dialog) { ::PostMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    // Esc goes to whatever window has the keys, not to a given handle, so the dialog is activated
    // before it is closed. The browser stays open through the three rounds and must come to the
    // front after each.
    for (const auto& c : closings) {
        SCOPED_TRACE(c.way);
        const HWND dialog = browser.ExecuteMethod("Shine");
        Activate(dialog);
        c.close(dialog);
        WaitUntilGone(dialog);
        EXPECT_BECOMES(::GetForegroundWindow(), browser.Window());
    }

    // With its browser closed first, the dialog has no such window to return to, and the manager
    // must come to the front.
    const HWND dialog = browser.ExecuteMethod("Shine");
    CloseTopWindow(browser.Window());
    Activate(dialog);
    CloseTopWindow(dialog);
    EXPECT_BECOMES(::GetForegroundWindow(), varo.Manager());
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(BoxesAndDialogs, TheClassBrowserTakesTheNextShortcutAfterTheCompileReport) {
    VaroDriver varo;
    BrowserDriver browser(varo);
    AddClassWithAnObject(browser, "Lamp");
    SelectInTree(browser.ClassTree(), {"Lamp"});
    Activate(browser.Window());
    // The browser is activated once, before the loop. The second Shift+F9 therefore arrives only
    // if the first report gave the keys back.
    for (const char* round : {"first", "second"}) {
        const ExpectedBox report;
        PressKey(VK_F9, {VK_SHIFT});
        EXPECT_EQ(report.Caption(), "VARO") << round;
        EXPECT_BECOMES(::GetForegroundWindow(), browser.Window());
    }
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(BoxesAndDialogs, TheApplicationManagerTakesTheNextShortcutAfterItsExitOfferIsDeclined) {
    VaroDriver varo;
    varo.NewApplication("Shop");
    {
        const ExpectedBox offer(IDCANCEL);
        varo.Pick({"Tools", "Prepare To Unload Applications"});
        EXPECT_EQ(offer.Caption(), "Confirm Exit VARO");
    }
    // Alt+F4 below goes to the window in front, so the manager must be there first.
    EXPECT_BECOMES(::GetForegroundWindow(), varo.Manager());
    {
        const ExpectedBox question(IDNO);
        PressKey(VK_F4, {VK_MENU});
        EXPECT_EQ(question.Caption(), "VARO Message");
    }
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(BoxesAndDialogs, ThePlayerSaysInFrontThatItsFirstPageIsMissingAndEnds) {
    // The box is expected before the program starts, since the program shows it without further
    // input.
    const ExpectedBox box(IDOK, ExpectFindableAlone);
    Program player("VaroPlay.exe", "C:\\Missing.sdt|");
    EXPECT_EQ(box.Text(), "The page file C:\\Missing.sdt was not found.");
    EXPECT_EQ(player.WaitForExit(), 0u);
}
