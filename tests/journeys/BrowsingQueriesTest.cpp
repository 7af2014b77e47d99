// A Class Browser follows the scene that is open in the Application Manager.
#include <gtest/gtest.h>

#include "editor/classbrowser/ClassBrowserIds.h"
#include "platform/queries/QueryIds.h"
#include "tests/journeys/VaroDriver.h"

using test::Texts;

// The browser is opened while the scene is open, and stays open as the scene closes, so the test
// sees its families and query list change under it.
TEST(BrowsingQueries, NewQueryIsForTheSelectedClassWhileASceneIsOpen) {
    test::VaroDriver varo;
    varo.NewApplication("Shop");
    varo.NewScene("Shop", "Intro");
    varo.Pick({"File", "Database Administration..."});
    const HWND browser = test::WaitForWindow("VARO Class Browser");
    const HWND families = test::Control(browser, IDC_FAMILY_COMBO);
    const HWND queries = test::Control(browser, IDC_QUERIES_PANE);
    EXPECT_BECOMES(test::Choices(families), {" << Local Widgets >>", "mediaCF", "userCF"});
    EXPECT_TRUE(::IsWindowEnabled(queries));

    test::Activate(browser);
    test::Choose(families, "mediaCF");
    test::PickMenu(browser, {"View", "Class List"});
    const HWND classes = test::Descendants(browser, WC_TREEVIEW).front();
    test::Click(test::TreeItemPoint(classes, {"Image"}));
    // The Objects tab is showing, so the query list has not been filled yet.
    const test::ExpectedDialog making("Query", [](HWND dialog) {
        // This runs when the dialog appears, so it is set up before the menu command that opens
        // it.
        test::SetText(dialog, IDC_QUERY_NAME, "Pictures");
        test::Press(dialog, IDOK);
    });
    test::PickMenu(browser, {"File", "New", "Query"});
    making.Wait();
    // The list is read through its handle, without showing its tab.
    EXPECT_BECOMES(test::ListTexts(queries), {"Pictures"});

    test::Activate(varo.Manager());
    varo.Save();
    varo.Close();
    // Closing takes effect in the browser a little later, so the families and the disabled list
    // are waited for. The rows are then read once.
    EXPECT_BECOMES(test::Choices(families), {"mediaCF", "userCF"});
    EXPECT_BECOMES(::IsWindowEnabled(queries), FALSE);
    EXPECT_EQ(test::ListTexts(queries), Texts{});
}
