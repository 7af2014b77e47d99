#include <algorithm>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/ShellResource.h"
#include "shell/objects/ObjectCreation.h"
#include "tests/shell/ProbePlugin.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

using test::Texts;

constexpr int16_t kDefault = plugin::kDefaultWish;
constexpr int16_t kClient = plugin::kClientSizeWish;

class ObjectCreation : public ShellTest {
protected:
    static int Drop(POINT point, int type = ProbePlugin::kType) {
        char text[] = "dragged";
        void* items[] = {text, nullptr};
        const POINT screen = test::ToScreen(Stage(), point);
        return QuillonDropFunction(Stage(), 2, items, plugin::kDatabaseDropKind, type, screen.x, screen.y);
    }

    ProbePlugin probe;
};

TEST_F(ObjectCreation, APluginsWishesDecidePlaceSizeAndLock) {
    const struct {
        int16_t x, y, z, width, height;
        Box placed;
        int placedZ;
        bool locked;
    } cases[] = {
        {kDefault, kDefault, kDefault, kDefault, kDefault, {270, 190, 100, 100}, 1, false},
        {0, 0, 7, 40, 20, {300, 230, 40, 20}, 7, false},
        {0, 5, kDefault, 40, 20, {0, 5, 40, 20}, 8, false},
        {9, kDefault, 0, kClient, kClient, {9, 0, 640, 480}, 0, true},
    };
    for (const auto& c : cases) {
        probe.wishes = {{}, nullptr, c.x, c.y, c.z, c.width, c.height};
        CreateObjectFromMenu(ProbePlugin::kType, /*quiet=*/false);
        const KFGraphical* object = AsGraphical(GetSingleSelection());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(BoxOf(object), c.placed);
        EXPECT_EQ(object->ZOrder(), c.placedZ);
        EXPECT_EQ(IsLocked(*object), c.locked);
    }
    EXPECT_EQ(NamesOf(AllObjects()), (Texts{"Default_Background", "Probe", "Probe2", "Probe3", "Probe4"}));
    EXPECT_EQ(std::ranges::count(probe.codes, plugin::object_code::kCreated), 4);
}

TEST_F(ObjectCreation, NothingIsMadeForABrowserPluginOrACancelledName) {
    probe.creationMode = plugin::kCreateThroughBrowser;
    CreateObjectFromMenu(ProbePlugin::kType, /*quiet=*/false);
    App().m_settings.askForName = 1;
    const test::ExpectedDialog dialog("Object Name", IDCANCEL);
    CreateObjectFromMenu(plugin::kBackground, /*quiet=*/false);
    EXPECT_EQ(NamesOf(AllObjects()), Texts{"Default_Background"});
    EXPECT_FALSE(DTGetDirtyFlag());
}

TEST_F(ObjectCreation, ASecondBackgroundReplacesTheFirst) {
    CreateObjectFromMenu(plugin::kBackground, /*quiet=*/false);
    EXPECT_EQ(NamesOf(AllObjects()), Texts{"Background"});
    EXPECT_EQ(BoxOf(Screen()->Background()), (Box{0, 0, 640, 480}));
    EXPECT_EQ(Selected(), Texts{});
}

TEST_F(ObjectCreation, TheNameDialogOffersAFreeNameForATakenOne) {
    Add("My_Text");
    App().m_settings.askForName = 1;
    const test::ExpectedDialog dialog("Object Name", [](HWND window) {
        test::Screenshot("shell-object-name", window);
        EXPECT_EQ(win::ItemText(window, IDC_OBJECT_NAME), "Text");
        test::SetText(window, IDC_OBJECT_NAME, "my text");
        const test::ExpectedBox box;
        test::Press(window, IDOK);
        EXPECT_EQ(box.Caption(), "Object name in use, or invalid");
        EXPECT_BECOMES(IsWindowEnabled(window), TRUE);
        test::Press(window, IDOK);
    });
    CreateObjectFromMenu(plugin::kText, /*quiet=*/false);
    EXPECT_EQ(Selected(), Texts{"my_text2"});
}

TEST_F(ObjectCreation, TheNameDialogTakesANameAsTypedOrRefusesItShowingIt) {
    App().m_settings.askForName = 1;
    const test::ExpectedDialog dialog("Object Name", [](HWND window) {
        // The code page would make them "Lukasz" and "Title".
        for (const std::wstring typed : {L"\u0141ukasz", L"\uFF34itle"}) {
            test::TypeInto(window, IDC_OBJECT_NAME, typed);
            const std::string refusal = test::BoxOnPressing(window);
            EXPECT_TRUE(refusal.starts_with("Varo cannot use the name ?")) << refusal;
        }
        test::SetText(window, IDC_OBJECT_NAME, "plain");
        test::Press(window, IDOK);
    });
    CreateObjectFromMenu(plugin::kText, /*quiet=*/false);
    EXPECT_EQ(Selected(), Texts{"plain"});
}

TEST_F(ObjectCreation, NamesAndIdsStepPastThoseInUse) {
    Add("N2");
    KFObject* n = Add("N");
    DWORD id = 1;
    EXPECT_STREQ(::MakeUniqueName("n", &id, nullptr), "n3");
    EXPECT_EQ(id, 4u);
    id = 1;
    EXPECT_STREQ(::MakeUniqueName("N", &id, n), "N");
    EXPECT_EQ(id, 3u);

    char path[] = "C:\\My Files\\sun set.old.bmp";
    char folder[] = "a\\b c";
    EXPECT_STREQ(::MakeObjectName(path, &id), "sun_set.old");
    EXPECT_STREQ(::MakeObjectName(folder, &id), "a\\b_c");
    EXPECT_STREQ(folder, "a\\b_c");
}

TEST_F(ObjectCreation, AFileEntersTheContentTableOnce) {
    const std::string table = test::TempPath("Own.GOT");
    const std::string file = test::WriteTempFile("sound.wav", "x");
    const uint32_t id = AddFileToContentTable(file, table);
    EXPECT_EQ(id, plugin::MakeContentId(plugin::kFileContent, 1));
    EXPECT_EQ(AddFileToContentTable(win::ToUpper(file), table), id);
    EXPECT_EQ(AddFileToContentTable(test::TempPath("missing.wav"), table), 0u);
}

TEST_F(ObjectCreation, PastedObjectsAreCentredCopiesUnderNewNames) {
    KFGraphical* source = Add("Title", {5, 5, 100, 40});
    source->SetText(prop::kText, "Hello");
    KFBehavior behavior;
    behavior.messageId = plugin::kMessageClick;
    source->AddBehavior(behavior);
    Select({source, Screen()->Background(), Add("Other")});
    const test::ExpectedBox backgroundStays;
    DTCut();
    EXPECT_EQ(NamesOf(AllObjects()), Texts{"Default_Background"});

    DTPaste();
    DTPaste();
    EXPECT_EQ(Selected(), (Texts{"Title2", "Other2"}));
    const KFGraphical* copy = Find("Title2");
    EXPECT_EQ(BoxOf(copy), (Box{270, 220, 100, 40}));
    EXPECT_EQ(copy->GetText(prop::kText), "Hello");
    EXPECT_EQ(copy->Behaviors().size(), 1u);
    EXPECT_EQ(DTGetObject(copy->Id()), copy);
    EXPECT_EQ(CurrentGroup()->Members().size(), 5u);
}

TEST_F(ObjectCreation, APasteCanComeToNothing) {
    Select({Add("Title")});
    DTCopy();
    App().m_settings.askForName = 1;
    const test::ExpectedDialog dialog("Object Name", IDCANCEL);
    DTPaste();
    EXPECT_EQ(AllObjects().size(), 2u);

    Select({Screen()->Background()});
    DTCopy();
    const test::ExpectedBox box;
    DTPaste();
    EXPECT_EQ(box.Text(), "Nothing to paste.");
}

TEST_F(ObjectCreation, ADropMakesAnUnselectedObjectAtThePointAndStarsTheTitle) {
    EXPECT_EQ(Drop({100, 120}, /*type=*/0), 1);
    EXPECT_FALSE(DTGetDirtyFlag()) << "no plug-in takes plain text";

    EXPECT_EQ(Drop({100, 120}), 1);
    EXPECT_EQ(BoxOf(Find("Quillon")), (Box{100, 120, 100, 100}));
    EXPECT_EQ(+probe.lastCreation.dropKind, plugin::kDatabaseDropKind);
    EXPECT_EQ(+probe.lastCreation.dropItemCount, 2u);
    EXPECT_EQ(Selected(), Texts{});
    EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");

    DTRun();
    EXPECT_EQ(Drop({100, 120}), 0);
    EXPECT_EQ(Find("Quillon2"), nullptr);
}

TEST_F(ObjectCreation, ChildrenStepAwayFromTheDropPointAndStayOnTheStage) {
    Drop({615, 100});
    const std::pair<BOOL, Box> cases[] = {
        {FALSE, {615, 100, 100, 100}}, {TRUE, {630, 115, 100, 100}}, {TRUE, {590, 130, 100, 100}}};
    DWORD id = 10;
    for (const auto& [offset, box] : cases) {
        const plugin::CreationAnswer child = AskPluginToCreate(ProbePlugin::kType, NewObjectRecord("Child", ++id));
        QuillonCreateChild(offset, &child);
        EXPECT_EQ(BoxOf(AsGraphical(DTGetObject(id))), box);
        EXPECT_TRUE(child.object->ParentGroups().empty());
    }
}

}  // namespace
}  // namespace shell
