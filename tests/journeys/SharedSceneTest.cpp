// Two copies of Varo on one database, both with the same scene open.
#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "tests/journeys/VaroDriver.h"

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
