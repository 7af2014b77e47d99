// Two copies of Varo on one database, both with the same scene open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/win/Files.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/journeys/InspectorDriver.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"

using namespace test;

namespace {

constexpr char kOverwriteQuestion[] =
    "WARNING:  The scene \"Lobby\" has been saved from another VARO since you opened it!\n\nDo you want to replace "
    "what was saved there with your changes?\n\nNo keeps what was saved there, and your changes stay unsaved here.";

// Answers the question that a save over another's save asks.
void SaveOver(VaroDriver& varo, int answer) {
    const ExpectedBox question(answer);
    varo.Pick({"File", "Save"});
    EXPECT_EQ(question.Text(), kOverwriteQuestion);
}

// A new object lies at the centre of the stage, which is 640 by 480.
constexpr POINT kOnButton{320, 240};
const Texts kContentGroups{"Widget Properties : ", "Content"};

// Gives the button its up bitmap through the inspector, as an author does.
void GiveTheButtonAPicture(VaroDriver& varo, const std::string& picture) {
    InspectorDriver button([&] { varo.PickOnStage(kOnButton, {"Scene Item", "Properties..."}); });
    button.Select("Button Content", kContentGroups);
    TypeInto(Control(button.Window(), IDC_UP_BITMAP_FILE), picture);
    {
        const ExpectedDialog question("Confirm Database Update", [](HWND dialog) {
            EXPECT_EQ(win::ItemText(dialog, IDC_CONFIRM_PROMPT), "Are you sure you want to set the button content?");
            Press(Button(dialog, "Yes"));
        });
        PickMenu(button.Window(), {"File", "Update Now"});
    }
    Require([&] { return button.Shown("Button Content", kContentGroups) == "Using Content"; }, "the button's picture");
    button.Close();
}

// The file of the scene's content that Varo fetched into its cache.
std::string CachedContent(const char* fileName) {
    const auto cache = win::ReadText(win::OpenProductKey(win::kGeneralKey).Get(), "VaroCache");
    return FileContent(cache.value_or("") + fileName);
}

}  // namespace

TEST(SharedScene, ASaveOverWhatTheOtherVaroSavedAsksFirst) {
    VaroDriver first;
    first.NewApplication("Museum");
    first.NewScene("Museum", "Lobby");
    VaroDriver second;
    second.OpenScene("Museum", "Lobby");

    first.PlaceObject({100, 100}, "Text", "FromFirst");
    first.Save();
    second.PlaceObject({200, 200}, "Text", "FromSecond");
    SaveOver(second, IDNO);
    EXPECT_TRUE(second.HasUnsavedChanges());
    SaveOver(second, IDYES);
    Require([&] { return !second.HasUnsavedChanges(); }, "the save");
    second.PlaceObject({300, 300}, "Text", "Again");
    second.Save();

    first.PlaceObject({100, 300}, "Text", "Late");
    SaveOver(first, IDNO);
    {
        const ExpectedBox savePrompt(IDNO);
        first.Close();
    }
    first.OpenScene("Museum", "Lobby");
    EXPECT_EQ(first.SceneItems(), (Texts{"Default_Background", "FromSecond", "Again"}));

    second.TypeIntoField(IDC_SCENE_DESCRIPTION, "Hall");
    second.Save();
    first.TypeIntoField(IDC_SCENE_DESCRIPTION, "Foyer");
    SaveOver(first, IDNO);
}

TEST(SharedScene, ASaveOverAPictureThatTheOtherVaroChangedAsksFirst) {
    VaroDriver first;
    first.NewApplication("Museum");
    first.NewScene("Museum", "Lobby");
    first.PlaceObject(kOnButton, "Button", "Enter");
    const std::string picture =
        WriteTempFile("quadrants.bmp", FileContent(SourcePath("tests/pictures/data/quadrants.bmp")));
    GiveTheButtonAPicture(first, picture);
    first.Save();
    VaroDriver second;
    second.OpenScene("Museum", "Lobby");

    // Its pixels change as in a paint program, and the page stays as it was.
    std::string edited = FileContent(picture);
    DWORD pixelsAt = 0;
    std::memcpy(&pixelsAt, edited.data() + offsetof(BITMAPFILEHEADER, bfOffBits), sizeof pixelsAt);
    std::ranges::for_each(edited.begin() + pixelsAt, edited.end(), [](char& byte) { byte = static_cast<char>(~byte); });
    ASSERT_TRUE(win::WriteWholeFile(picture, edited));
    first.Pick({"File", "Save"});
    // The palette's command comes after the save's, so the save is over when it shows.
    EXPECT_EQ(first.SceneItems(), (Texts{"Default_Background", "Enter"}));
    EXPECT_FALSE(first.HasUnsavedChanges());

    SaveOver(second, IDNO);
    EXPECT_TRUE(second.HasUnsavedChanges());
    {
        const ExpectedBox savePrompt(IDNO);
        second.Close();
    }
    second.OpenScene("Museum", "Lobby");
    EXPECT_TRUE(CachedContent("quadrants.bmp") == edited) << "The picture as the first Varo saved it";
}
