// Opening a Class Browser, and choosing what it shows.
#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "platform/classlib/controls/ComboBox.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"

using test::Texts;

namespace {

// The leading space is part of the entry's text, so it turns up again at the start of the window
// title expected further down.
constexpr char kLocalWidgets[] = " << Local Widgets >>";

class Families : public test::BrowserTest {
protected:
    std::string ChosenFamily() const { return win::WindowText(FamilyCombo()); }
};

}  // namespace

TEST_F(Families, TheSelectorHidesTheSystemFamilyAndShowsTheLibraryOnRequest) {
    OpenBrowser("");
    EXPECT_EQ(test::Choices(FamilyCombo()), (Texts{"mediaCF", "userCF"}));
    EXPECT_EQ(ChosenFamily(), "");
    EXPECT_EQ(Title(), "Untitled - VARO Class Browser");

    ::SetEnvironmentVariable("SHOW_VAROLIBCF", "");
    // The variable exists just while this browser opens and is deleted before the list is read, so
    // the library family has to be picked up during opening. Deleting it also keeps it from
    // leaking into later tests in the same process.
    OpenBrowser("");
    ::SetEnvironmentVariable("SHOW_VAROLIBCF", nullptr);
    EXPECT_EQ(test::Choices(FamilyCombo()), (Texts{"mediaCF", "userCF", "varolibCF"}));
}

TEST_F(Families, ChoosingOneFillsTheTreeAndAMissingOneEmptiesIt) {
    AddClass("Book");
    OpenBrowser();
    EXPECT_EQ(TopClasses(), Texts{"Book"});
    EXPECT_EQ(Title(), "userCF - VARO Class Browser");

    // The name differs from userCF in case alone. The empty tree shows that the lookup is
    // case-sensitive and that a failed lookup clears the previous family rather than keeping it.
    m_browser->GetDocument()->SetClassFamily("USERcf");
    EXPECT_EQ(TopClasses(), Texts{});
    EXPECT_EQ(Title(), "Untitled - VARO Class Browser");
}

TEST_F(Families, OnlyTheChosenFamilyIsWatched) {
    OpenBrowser(schema::kMediaFamily);
    // Kept as a bare address on purpose: a SmartRef here would hold the family alive and spoil the
    // last check.
    const void* media = m_browser->GetRootObject().Get();
    ChooseFamily(schema::kUserFamily);
    m_browser->SendMessage(WM_CLOSE);
    EXPECT_TRUE(FramesNewestFirst.IsEmpty());
    // A registration would keep the family alive, and call the closed document here.
    m_database->GetFamilyData(schema::kMediaFamily)
        ->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);
    EXPECT_FALSE(IsLiveDbObject(media));
}

TEST_F(Families, TheLocalWidgetsComeAndGoWithTheScene) {
    OpenBrowser(schema::kMediaFamily);
    // No scene has been opened yet, so there is no local widgets entry to take out. Removing the
    // first entry blindly would drop mediaCF.
    m_database->DoNotifications(DbEvent::SceneClosed);
    EXPECT_EQ(Title(), "mediaCF - VARO Class Browser") << "the first entry is a real family";

    m_database->DoNotifications(DbEvent::SceneOpened);
    // A repeated notification must not add a second entry.
    m_database->DoNotifications(DbEvent::SceneOpened);
    EXPECT_EQ(test::Choices(FamilyCombo()), (Texts{kLocalWidgets, "mediaCF", "userCF"}));
    m_database->DoNotifications(DbEvent::SceneClosed);
    // Removing the first entry moves mediaCF from index 1 to 0, yet it has to stay chosen.
    EXPECT_EQ(ChosenFamily(), "mediaCF");

    m_database->DoNotifications(DbEvent::SceneOpened);
    // Starting from another tab proves that choosing the local widgets switches to the objects tab
    // before the tabs are disabled.
    SelectTab(IDS_TAB_METHODS);
    ChooseFamily(kLocalWidgets);
    EXPECT_EQ(Title(), " << Local Widgets >> - VARO Class Browser");
    EXPECT_EQ(Tabs().GetCurrentTabId(), IDS_TAB_OBJECTS);
    EXPECT_FALSE(Tabs().IsWindowEnabled());

    // This time the entry that goes away is the chosen one, so nothing stays chosen and the tabs
    // must be usable again.
    m_database->DoNotifications(DbEvent::SceneClosed);
    EXPECT_EQ(Title(), "Untitled - VARO Class Browser");
    EXPECT_EQ(ChosenFamily(), "");
    EXPECT_EQ(test::Choices(FamilyCombo()), (Texts{"mediaCF", "userCF"}));
    EXPECT_TRUE(Tabs().IsWindowEnabled());
}

TEST_F(Families, ACancelledConnectionOpensNothingAndAClosedOneSaysSo) {
    DBThrd* const thread = CurrentDbThread;
    {
        // The expectation has to exist before the call, because the dialog is raised and answered
        // inside it.
        const test::ExpectedDialog chooser("Select Connection", IDCANCEL);
        ShowClassesWindow(0);
    }
    EXPECT_TRUE(FramesNewestFirst.IsEmpty());
    EXPECT_EQ(CurrentDbThread, thread);

    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    const unsigned closed = connections.AddConnection("Closed", test::TempPath("closed.db").c_str());
    ShowClassesWindow(closed);
    // The window was not opened through OpenBrowser, so the fixture's pointer is set by hand for
    // the helpers that read it.
    m_browser = static_cast<VAROClsW*>(FramesNewestFirst.GetHead());
    EXPECT_EQ(CurrentDbThread, nullptr);
    EXPECT_EQ(ChosenFamily(), "<<Disconnected>>");
    EXPECT_FALSE(::IsWindowEnabled(FamilyCombo()));
    EXPECT_FALSE(IsEnabled(ID_NEW_CLASS));
    connections.RemoveConnection(closed);
}

TEST_F(Families, AWindowOnAClassNamesItAndKeepsItsFamilyAcrossARefresh) {
    OpenClassWindowOn(AddClass("Book"), m_connectionId);
    m_browser = static_cast<VAROClsW*>(FramesNewestFirst.GetHead());
    EXPECT_EQ(Title(), "userCF  Root Class : Book - VARO Class Browser");
    m_browser->RefreshAll();
    EXPECT_EQ(TopClasses(), Texts{"Book"});
    EXPECT_EQ(ChosenFamily(), "userCF");
}

TEST_F(Families, TheDropDownFitsItsItemsUpToTheMaximum) {
    OpenBrowser("");
    auto& combo = static_cast<CComboBox&>(*CWnd::FromHandle(FamilyCombo()));
    // Gives the dropped height in whole rows. The rectangle also covers parts that are not rows,
    // so one result means little alone; subtracting two results cancels those parts.
    const auto rowsShown = [&](int maximum) {
        FitComboDropHeight(combo, /*extraMargin=*/false, maximum);
        CRect dropped;
        combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        return dropped.Height() / combo.SendMessage(CB_GETITEMHEIGHT);
    };
    for (const char* name : {"a", "b", "c", "d"}) combo.AddString(name);
    // Two families and four added names make six items, so going from a maximum of one row to the
    // default must add five.
    EXPECT_EQ(rowsShown(kDefaultDropHeight) - rowsShown(1), combo.GetCount() - 1);
}
