/*
 * Checks the text form in which the inspector reads and writes an object's properties, where each
 * line is a path, " - " and a value. What is set through one call is read back through another, so
 * both must agree on paths and spelling. A change that is accepted marks the page dirty, and a
 * refused one must leave no trace. The later tests cover a button's content files, which can be
 * set in two ways but are stored once, and the callbacks through which changes reach the shell.
 */
#include <algorithm>

#include "platform/engine/files/GOTManager.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/playercore/properties/ObjectContent.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/UserFolders.h"

namespace {

class PropertyTextTest : public CoreTest {
protected:
    static CApplicationProperty& Properties() { return *Doc().GetAppProp(); }

    // "value (image)", or nothing when the path is not listed.
    static std::string Listed(std::initializer_list<DWORD> ids, const std::string& path) {
        // The separator is part of the match, so a path does not match a longer one that begins
        // the same way. For "Position.X - -20" the value starts at 10 + 3 and is "-20".
        for (const auto& [text, image] : GetK7Properties(ids)) {
            if (text.starts_with(path + " - ")) return win::Format("%s (%d)", text.c_str() + path.size() + 3, image);
        }
        return {};
    }
};

TEST_F(PropertyTextTest, AValueThatIsSetIsListedAndMarksThePage) {
    const DWORD id = DropWidget("Text")->Id();
    // The listed text is the normal form of the input: "no" becomes "No" and the space in "1,
    // 2,255" goes. "a - b" shows that only the first separator divides path from value.
    const struct {
        const char* path;
        const char* value;
        const char* listed;
    } cases[] = {
        {"Static Text.Text", "a - b", "a - b (1)"},
        {"Position.X", "-20", "-20 (4)"},
        {"General.Visible", "no", "No (22)"},
        {"Static Text.Color", "1, 2,255", "1,2,255 (28)"},
        {"Static Text.Alignment", "Right", "Right (29)"},
        {"Static Text.Font", "Courier New", "Courier New (30)"},
        {"ID.Name", "Title", "Title (1)"},
    };
    for (const auto& c : cases) {
        // Cleared in each round, so that every property has to mark the page by itself.
        DTSetDirtyFlag(FALSE);
        EXPECT_TRUE(Properties().SetK7Property(id, win::Format("%s - %s", c.path, c.value).c_str())) << c.path;
        EXPECT_EQ(Listed({id}, c.path), c.listed);
        EXPECT_TRUE(DTGetDirtyFlag()) << c.path;
    }
    EXPECT_EQ(Properties().GetObjectName(id), "Title");
}

TEST_F(PropertyTextTest, AnUnfitValueChangesNothing) {
    DropWidget("Button");
    const DWORD id = DropWidget("Text")->Id();
    DTSetDirtyFlag(FALSE);
    // The texts fail for different reasons: a number out of range or followed by letters, a colour
    // with two parts or with a part above 255, an unknown choice, a read-only property, an empty
    // name, and a path without a value.
    for (const char* text :
         {"Position.X - 40000", "Position.X - 12px", "Size.Width - -1", "General.Visible - Maybe",
          "Static Text.Color - 1,2", "Static Text.Color - 1,2,256", "Static Text.Alignment - Up", "ID.Object ID - 9",
          "General.Binding - x", "ID.Name - quillon", "ID.Name - ", "Position.X"}) {
        EXPECT_FALSE(Properties().SetK7Property(id, text)) << text;
    }
    EXPECT_FALSE(Properties().SetK7Property(999, "Position.X - 1"));
    // This is the text listed when several objects differ. Sent back unchanged it is accepted but
    // sets nothing, so the flag checked next stays clear.
    EXPECT_TRUE(Properties().SetK7Property(id, "Position.X - <<mixed values>>"));
    EXPECT_FALSE(DTGetDirtyFlag());
    EXPECT_TRUE(Properties().IsReadOnlyProp(id, "ID.Object ID"));
    EXPECT_FALSE(Properties().IsReadOnlyProp(id, "Position.X"));
}

TEST_F(PropertyTextTest, SeveralObjectsListWhatTheyHaveInCommon) {
    // The two widgets share Y = 50 and differ in X, 10 against 200, which gives one common value
    // and one mixed.
    const DWORD text = DropWidget("Text", {10, 50})->Id();
    const DWORD button = DropWidget("Button", {200, 50})->Id();
    EXPECT_EQ(Listed({text, button}, "Position.Y"), "50 (4)");
    EXPECT_EQ(Listed({text, button}, "Position.X"), "<<mixed values>> (4)");
    EXPECT_EQ(Listed({text, button}, "Static Text.Text"), "");
    // Both objects have a name, yet it is not listed for several at once, not even as mixed.
    EXPECT_EQ(Listed({text, button}, "ID.Name"), "");
}

TEST_F(PropertyTextTest, ListsAndFontsHaveCallsOfTheirOwn) {
    const DWORD id = DropWidget("Text")->Id();
    std::vector<std::string> entries;
    EXPECT_TRUE(Properties().GetEnumList(id, "Static Text.Alignment", entries));
    EXPECT_EQ(entries, (test::Texts{"Left=0", "Center=1", "Right=2"}));

    LOGFONTA chosen = {}, read = {};
    // A negative height asks for the height of the characters, a positive one for that of the
    // whole cell. The sign must therefore survive the round trip.
    chosen.lfHeight = -30;
    win::CopyText(chosen.lfFaceName, "Arial");
    // The path exists but holds a number, so a font is refused there.
    EXPECT_FALSE(Properties().SetK7Font(id, "Position.X", &chosen));
    EXPECT_TRUE(Properties().SetK7Font(id, "Static Text.Font", &chosen));
    EXPECT_TRUE(GetK7Font(id, "Static Text.Font", &read));
    EXPECT_EQ(std::pair(read.lfHeight, GetFontName(read)), std::pair(-30L, std::string("Arial")));
}

TEST_F(PropertyTextTest, ButtonContentIsSetWholeOrNotAtAll) {
    const KFGraphical& button = *DropWidget("Button");
    const std::string up = WriteBitmap("up.bmp", kGreen), sound = test::WriteTempFile("click.wav", "RIFF");
    const auto content = [&] {
        // Five slots, in the order of SetButtonContent's arguments: the first is the normal
        // picture and the last the sound.
        test::Texts files(5);
        Properties().GetButtonContent(button.Id(), &files[0], &files[1], &files[2], &files[3], &files[4]);
        return files;
    };
    // The first file exists and the second does not. The check for five empty slots below shows
    // that the good one was not set either.
    EXPECT_FALSE(Properties().SetButtonContent(button.Id(), up.c_str(), "missing.bmp", "", "", ""));
    EXPECT_FALSE(Properties().SetButtonContent(kBackgroundObjectId, up.c_str(), "", "", "", ""));
    EXPECT_EQ(content(), test::Texts(5));

    EXPECT_TRUE(Properties().SetButtonContent(button.Id(), up.c_str(), "", "", "", ""));
    // Set through the scene and read back through the properties, in the fifth slot, so both ways
    // reach the same content.
    EXPECT_TRUE(Scene().SetScnCntItem(button.Id(), sound.c_str(), ContentKind::DownSound));
    EXPECT_EQ(content(), (test::Texts{up, "", "", "", sound}));
    EXPECT_BECOMES(ColourOf(button), kGreen);
    EXPECT_TRUE(std::ranges::any_of(GetK7Properties(std::array{DWORD{button.Id()}}), [](const auto& entry) {
        return entry.image == 15 && entry.text.ends_with(" - Using Content");
    }));

    // Removes one kind only; the sound has to remain.
    EXPECT_TRUE(Scene().RemScnCntItem(button.Id(), up.c_str(), ContentKind::UpBitmap));
    EXPECT_EQ(content(), (test::Texts{"", "", "", "", sound}));
}

// A scene's content travels by its bare name, so another file of that name is copied beside the page under a free one.
// A short name would hide that name, and give the copy a name of its own.
TEST_F(PropertyTextTest, ButtonContentOfATakenNameIsCopiedBesideThePageAndNeverOverAnotherFile) {
    const KFGraphical& button = *DropWidget("Button");
    // Two files with the same name in different folders, in different colours so that their
    // contents can be told apart.
    const std::string first = WriteBitmap("a\\same picture.bmp", kGreen);
    const std::string second = WriteBitmap("b\\same picture.bmp", kRed);
    char secondShort[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameA(second.c_str(), secondShort, MAX_PATH), 0u);
    // The test means something only if the volume makes short names; otherwise the second file
    // would arrive under its full name.
    ASSERT_STRNE(win::FileNameOf(secondShort).c_str(), "same picture.bmp");
    const std::string folder = win::FolderOf(ContentTablePathOf(Scene().PagePath()));
    // Occupies the first free name that a copy would take. The copy must then move on from _2 to
    // _3 and leave this file alone.
    ASSERT_TRUE(win::WriteWholeFile(folder + "same picture_2.bmp", "the author's"));
    EXPECT_TRUE(Scene().SetScnCntItem(button.Id(), first.c_str(), ContentKind::UpBitmap));
    EXPECT_TRUE(Scene().SetScnCntItem(button.Id(), secondShort, ContentKind::DownBitmap));
    EXPECT_EQ(test::FileContent(folder + "same picture_2.bmp"), "the author's");
    EXPECT_EQ(core::GetObjectContent(button.Id(), ContentKind::DownBitmap), folder + "same picture_3.bmp");
    EXPECT_EQ(test::FileContent(folder + "same picture_3.bmp"), test::FileContent(second));

    // Its own name with a number has letters that the code page lacks, and is not there.
    const std::wstring foreign = test::kForeignName + std::wstring(L".bmp");
    ASSERT_TRUE(CopyFileW(win::ToWide(first).c_str(), test::WideTempPath(L"a\\" + foreign).c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(win::ToWide(second).c_str(), test::WideTempPath(L"b\\" + foreign).c_str(), FALSE));
    // The first file under the foreign name needs no number, so its short name is enough to reach
    // it. The second would need a copy ending in _2, a name the code page cannot spell, and is
    // refused.
    EXPECT_TRUE(Scene().SetScnCntItem(
        button.Id(), win::NarrowName(test::WideTempPath(L"a\\" + foreign)).value().c_str(), ContentKind::UpBitmap));
    const test::ExpectedBox refused;
    EXPECT_FALSE(Scene().SetScnCntItem(
        button.Id(), win::NarrowName(test::WideTempPath(L"b\\" + foreign)).value().c_str(), ContentKind::DownBitmap));
    EXPECT_EQ(refused.Text(),
              win::UnreachableNameText("the file", win::ToWide(folder) + test::kForeignName + L"_2.bmp"));
}

TEST_F(PropertyTextTest, TheShellsChangesReachTheDocumentsCallbacks) {
    // Static because the callbacks capture nothing and can reach only variables that outlive the
    // call.
    static test::Texts heard;
    KFGraphical& text = *DropWidget("Text");
    Doc().RegisterSelectionChangedCallback(
        [] { heard.push_back(std::to_string(Scene().GetSelectedObjList(nullptr))); });
    Doc().RegisterValueChangedCallback([](KFObject* object, DWORD id, void* value, int type) {
        std::string path, valueText;
        int image = 0;
        // UpdateValue turns a raw change into a path and a text. When it returns false there is
        // nothing to list, and the change is not recorded.
        if (UpdateValue(object, id, value, type, &path, &valueText, &image)) heard.push_back(path + "=" + valueText);
    });
    text.SetInteger(prop::kY, 7);
    text.SetText(prop::kBinding, "hidden");
    DTSelectAll();
    EXPECT_EQ(heard.front(), "Position.Y=7");
    EXPECT_EQ(heard.back(), "1");
    // The list of ids ends with a 0, so one selected object gives two entries.
    EXPECT_EQ(Scene().GetSelectedIds(), (std::vector<DWORD>{text.Id(), 0}));
    // Takes the callbacks out again, so that later changes no longer add to heard.
    Doc().RegisterSelectionChangedCallback(nullptr);
    Doc().RegisterValueChangedCallback(nullptr);
}

TEST_F(PropertyTextTest, ANewSceneGetsTheDefaultBackgroundColour) {
    // Written before the scene is made, because the default is applied to a new scene.
    win::WriteText(GetQuillonGeneralKey().Get(), kBackgroundColorValue, "10,20,30");
    NewScene("Tinted");
    EXPECT_BECOMES(ColourOf(*DTGetObject(kBackgroundObjectId)->AsGraphical()), RGB(10, 20, 30));
}

}  // namespace
