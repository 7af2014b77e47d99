// The Plugins palette and the two reports.
#include <regex>

#include "platform/win/Text.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/reports/PluginReports.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TimerPlugin.h"
#include "tests/shell/TreeGestures.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

class PluginLists : public ShellTest {
protected:
    // The plugin is registered after the shell has started and before a palette or report lists
    // the plugins.
    void SetUp() override {
        ShellTest::SetUp();
        timer_plugin::Register();
    }

    static KFTree& OpenPalette() {
        Command(ID_PALETTE_PLUGINS);
        return TreeOf(*App().m_pPlugList);
    }

    // The dialog and the closing box are declared before the report runs, since it returns only
    // after both. The file must not exist yet, or a question about replacing it would come between
    // them.
    static std::string RunReport(void (*report)(), const char* title, const char* doneMessage) {
        const std::string path = test::TempPath("Report.DBG");
        const test::ExpectedDialog dialog(title, test::ChooseFile(path));
        const test::ExpectedBox done;
        report();
        EXPECT_EQ(done.Text(), doneMessage);
        return test::FileContent(path);
    }

    // Counts whole lines, as the pattern must fill the space between a line feed and the next
    // carriage return. The line feed after that is left unmatched, so neighbouring lines both
    // count. The very first line has none before it and is never counted. The pattern is a regular
    // expression, so brackets and dots meant literally need escaping.
    static int CountLines(const std::string& report, const std::string& pattern) {
        const std::regex line("\n" + pattern + "\r");
        return std::distance(std::sregex_iterator(report.begin(), report.end(), line), std::sregex_iterator());
    }
};

TEST_F(PluginLists, ThePaletteGroupsPluginsByKindAndDescribesOneOnRequest) {
    KFTree& tree = OpenPalette();
    // The kind is read from the parent row, so a plugin listed under the wrong heading fails.
    const auto kindOf = [&](const char* name) { return tree.GetText(tree.GetParentItem(IndexOf(tree, name))); };
    EXPECT_EQ(kindOf("Button"), "Object");
    EXPECT_EQ(kindOf("Standard Behaviors"), "Behavior");
    // The last row of the tree lies under Content, which makes that the last kind.
    EXPECT_EQ(tree.GetText(tree.GetParentItem(tree.GetCount() - 1)), "Content");

    const POINT point = PointOn(tree, IndexOf(tree, "Unnamed Behavior Plugin"));
    // The right click opens a popup that waits for a choice, so clicking and picking run beside
    // the shell.
    test::RunBeside([&] {
        test::Click(point, test::MouseButton::Right);
        test::PickPopup({"What's This?"});
    });
    EXPECT_EQ(win::WindowText(test::WaitForWindow("The plugin ID")),
              "The Behavior plugin Unnamed Behavior Plugin\nThe plugin ID is 002A.\nVersion UNKNOWN");
    test::Screenshot("plugins");
}

TEST_F(PluginLists, EscapeClosesThePaletteOnlyOnceAnItemIsCurrent) {
    KFTree& tree = OpenPalette();
    // No item is current yet, so the first Escape must leave the window open; the same key closes
    // it after SetCurrent.
    SendKey(tree.Window(), VK_ESCAPE);
    ASSERT_NE(App().m_pPlugList->m_hWnd, nullptr);
    tree.SetCurrent(0);
    SendKey(tree.Window(), VK_ESCAPE);
    EXPECT_EQ(App().m_pPlugList->m_hWnd, nullptr);
}

TEST_F(PluginLists, ThePluginIdReportHasARowForEachPlugin) {
    const std::string report = RunReport(ReportPluginIds, "Save Plug-in ID's", "Done outputting plugin id's.");
    EXPECT_TRUE(report.starts_with("[Plugin IDs]\r\nCategory,Plugin,ID,Version\r\nObject,")) << report;
    // The version must be four numbers joined by dots; a plugin that gives none shows UNKNOWN, as
    // in the next row. Ids are unpadded here, 0x2a, where the palette writes 002A.
    EXPECT_EQ(CountLines(report, R"(Object,Button,0x1005,\d+\.\d+\.\d+\.\d+)"), 1) << report;
    EXPECT_EQ(CountLines(report, "Behavior,Unnamed Behavior Plugin,0x2a,UNKNOWN"), 1) << report;
    EXPECT_EQ(CountLines(report, "Content,[^,]+,0x2,.*"), 1) << report;
}

TEST_F(PluginLists, TheHelpIdReportListsEachBehaviorOnceAndEveryPropertyThenClearsThePage) {
    const std::string report = RunReport(ReportHelpIds, "Save Plug-in Help ID's", "Done outputting help id's.");
    EXPECT_TRUE(
        report.starts_with("[Message/Action IDs]\r\nObject,Category,Item,HelpFile,ID,Notes\r\n(All),Commands,"));
    for (const char* row : {
             R"(\(All\),Events,,ZTKV7EDT.HLP,0x96,\(Message Category\))",
             R"(\(All\),Events,Click,ZTKV7EDT.HLP,0x20018002,\(Message\))",
             R"(\(All\),Commands,Quit,ZTKV7EDT.HLP,0x20010004,\(Action\))",
             R"(\[Property IDs\])",
             R"(Button,[^,]+,Plugin Type,[^,]*,0x4101b,\(Read Only\)\(Hidden\))",
             R"(Text,[^,]+,Name,[^,]*,0x1101b,\(Read Only at Run Time\))",
         }) {
        // Exactly one match is required, so a row listed twice fails just as a missing one does.
        EXPECT_EQ(CountLines(report, row), 1) << row;
    }
    // The report leaves the page empty, without even its background.
    EXPECT_EQ(NamesOf(AllObjects()), test::Texts{});
}

TEST_F(PluginLists, AReportThatCannotBeWrittenSaysSoInPlaceOfDone) {
    const std::string path = test::WriteTempFile("Report.DBG", "old");
    // Reading stays shared, so the old content can be compared below while the lock still holds;
    // only writing is refused.
    const win::UniqueHandle lock =
        win::OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    const test::ExpectedDialog dialog("Save Plug-in ID's", test::ChooseFile(path));
    // The question about replacing comes first, then the failure, in the place where a finished
    // report would say it is done.
    const test::ExpectedBox replace(IDYES);
    const test::ExpectedBox failure;
    ReportPluginIds();
    EXPECT_EQ(failure.Text(), path + "\rError creating file.");
    EXPECT_EQ(test::FileContent(path), "old");
}

}  // namespace
}  // namespace shell
