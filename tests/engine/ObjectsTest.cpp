/*
 * Checks how the objects of a stage take values, report changes, are saved and rebuilt, and move
 * between groups, page and object list. The fixture gives each test a stage of its own and empties
 * the shared list of heard events. The hooks write to that list, and comparing it afterwards fixes
 * both the number and the order of the reports.
 */
#include <gtest/gtest.h>

#include "tests/engine/TestStage.h"

using namespace plugin;
using test::Texts;

namespace {

// 100 wide and 50 high. The tests of the aspect ratio and of the saved blocks count on these
// sizes.
constexpr RECT kSomewhere{10, 20, 110, 70};
Texts heard;

struct Objects : testing::Test {
    Objects() { heard.clear(); }
    test::Stage stage;
};

// Whatever is not an addition is noted with a minus. The name is read during the call, so the
// object must still have it when its removal is reported.
void HearObject(KFObject* object, int type) {
    heard.push_back((type == object_event::kAdded ? "+" : "-") + object->Name());
}

}  // namespace

TEST_F(Objects, TakeValuesThatFitAndRefuseTheOthers) {
    KFGraphical& text = stage.Add(kText, "Text", kSomewhere);
    const uint32_t id = 0x12345678;
    EXPECT_TRUE(text.SetInteger(prop::kX, -5));
    // 0xFFFB has the same 16 bits as -5. X gives back -5 and the width 65531, so the one is read
    // as signed and the other as unsigned.
    EXPECT_TRUE(text.SetInteger(prop::kWidth, 0xFFFB));
    EXPECT_TRUE(text.SetInteger(prop::kObjectId, id));
    EXPECT_TRUE(text.SetText(prop::kName, "Title"));
    EXPECT_EQ(text.X(), -5);
    EXPECT_EQ(text.Width(), 0xFFFB);
    // The new id and the new name must lead to the same object, and the name is found in another
    // case.
    EXPECT_EQ(stage.Screen().ObjectList().GetObjectA(id), stage.Find("TITLE"));

    // Among these are values just out of range, such as 32768, one above the largest signed 16-bit
    // number, and 3 for an alignment with the choices 0 to 2. Others have the wrong type: a number
    // for a name, a text for a position.
    const std::pair<PropertyId, PropertyValue> refused[] = {
        {prop::kX, 32768},         {prop::kHeight, -1},    {prop::kVisible, 2},
        {prop::kTextAlignment, 3}, {prop::kTextColor, -1}, {prop::kName, 1},
        {prop::kY, std::string()}, {prop::kPluginType, 1}, {prop::kButtonReadOnly, 1},
    };
    // Taken before the attempts, to show that a refused value leaves every listed property as it
    // was.
    const KFPropertyList before = text.EnumerateProperties();
    for (const auto& [property, value] : refused) EXPECT_FALSE(text.SetValue(property, value)) << std::hex << property;
    for (const KFProperty& property : before) EXPECT_TRUE(text.GetProperty(property.id)->HasSameValue(property));
}

TEST_F(Objects, KeepTheirAspectRatioWhenAsked) {
    KFGraphical& picture = stage.Add(kPicture, "Picture", kSomewhere);
    picture.SetInteger(prop::kKeepAspectRatio, true);
    picture.SetInteger(prop::kWidth, 300);
    // The object was 100 by 50, so a width of 300 gives a height of 300 * 50 / 100 = 150.
    EXPECT_EQ(picture.Height(), 150);
}

TEST_F(Objects, ListTheirPropertiesLevelByLevel) {
    auto& text = static_cast<PLWGizmo&>(stage.Add(kText, "Text", kSomewhere));
    // The qualified calls bypass the virtual override, so each list ends with the last property of
    // the class that is named.
    EXPECT_EQ(text.KFObject::EnumerateProperties().back().id, prop::kBinding);
    EXPECT_EQ(text.KFGraphical::EnumerateProperties().back().id, prop::kVisible);
    EXPECT_EQ(text.PLWGizmo::EnumerateProperties().back().id, prop::kGizmoBorder);
    EXPECT_EQ(text.EnumerateProperties().back().choices, (Texts{"Left", "Center", "Right"}));
    EXPECT_FALSE(stage.Create(kPicture, "Picture").HasProperty(prop::kGizmoBorder));
}

TEST_F(Objects, ReportRealChangesOfPropertiesEvenBeforeTheyAreListed) {
    KFObject& text = stage.Create(kText, "Old");
    stage.Screen().AddPropertyNotificationHook(
        &text, 0, property_event::kAll, [](KFObject* object, DWORD id, void* value, int type) {
            // The hook runs after the change: the object already has its new name while the change
            // of that name is reported.
            EXPECT_EQ(type, property_event::kChanged);
            EXPECT_EQ(object->Name(), "New");
            // The type behind the pointer depends on the property: characters for the name, a
            // signed 16-bit number for the position.
            heard.push_back(id == prop::kName ? static_cast<char*>(value)
                                              : std::to_string(*static_cast<int16_t*>(value)));
            return 0;
        });
    text.SetText(prop::kName, "New");
    // Sets the value that is already there, which must not be reported. Three calls therefore give
    // two entries.
    text.SetText(prop::kName, "New");
    text.SetInteger(prop::kX, -7);
    EXPECT_EQ(heard, (Texts{"New", "-7"}));
}

TEST_F(Objects, ReportChangesOfTheirBehaviours) {
    KFObject& button = stage.Add(kButton, "Button", kSomewhere);
    stage.Screen().AddBehaviorNotificationHook(nullptr, behavior_event::kAll, [](KFObject*, int type) {
        heard.push_back(type == behavior_event::kAdded ? "added" : "removed");
        return 1;
    });
    // There is nothing to remove yet, so this first call must stay silent.
    button.RemoveAllBehavior();
    button.AddBehavior(test::Behavior(kMessageClick, kActionQuit));
    button.RemoveAllBehavior();
    EXPECT_EQ(heard, (Texts{"added", "removed"}));
}

TEST_F(Objects, AreRebuiltFromTheirSavedBlocks) {
    KFGraphical& text = stage.Add(kText, "Text", kSomewhere);
    text.SetText(prop::kBinding, "tie");
    text.SetResizable(false);
    text.AddBehavior(test::Behavior(kMessageClick, kActionGoToScene, "Next"));
    // The object is saved in three parts, and the copy is made in the same order: first created,
    // then given its state, then its behaviours.
    const SavedBlock creation = text.SaveCreationData();
    const SavedBlock state = text.SaveState();
    const SavedBehaviors behaviors = text.SaveBehaviors();

    CreationRecord record{.savedBlock = creation.Handle(), .savedSize = creation.Size(), .stage = stage.Window()};
    CreationAnswer answer;
    // The block was saved by a text object, so the button's plug-in must refuse to create anything
    // from it.
    EXPECT_NE(ObjectPluginEntry(kButton, object_code::kCreate, &record, &answer), MPI_SUCCESS);
    ASSERT_EQ(ObjectPluginEntry(kText, object_code::kCreate, &record, &answer), MPI_SUCCESS);
    KFGraphical& copy = *answer.object->AsGraphical();
    // A state may be given with a size larger than was saved. Behaviours that are one byte short
    // are refused, and the full block can still be restored afterwards.
    EXPECT_TRUE(copy.RestoreState(state.Handle(), state.Size() + 100, stage.Window()));
    EXPECT_FALSE(copy.RestoreBehaviors(behaviors.block.Handle(), behaviors.block.Size() - 1, behaviors.count));
    EXPECT_TRUE(copy.RestoreBehaviors(behaviors.block.Handle(), behaviors.block.Size(), behaviors.count));

    EXPECT_EQ(copy.Name(), "Text");
    EXPECT_EQ(copy.GetText(prop::kBinding), "tie");
    EXPECT_EQ(copy.Width(), 100);
    EXPECT_FALSE(copy.IsResizable());
    ASSERT_EQ(copy.Behaviors().size(), 1u);
    EXPECT_EQ(win::AsText(copy.Behaviors()[0]->parameters), "Next");
}

TEST_F(Objects, InNoOtherGroupGoToThePageWhenTheirGroupIsRemoved) {
    KFObject& group = stage.Add(kGroup, "Group", kSomewhere);
    KFObject& other = stage.Add(kGroup, "Other", kSomewhere);
    KFObject& only = stage.Add(kText, "Only", kSomewhere, &group);
    KFObject& both = stage.Add(kText, "Both", kSomewhere, &group);
    other.AssociatedGroup()->AddObjectToGroup(&both);
    // Added twice on purpose. ParentGroups below must name the other group just once.
    other.AssociatedGroup()->AddObjectToGroup(&both);
    // The two groups and the two texts: an object in two groups is counted once.
    EXPECT_EQ(stage.Page().Descendants().size(), 4u);

    group.Remove();
    // "Only" has lost its one group and becomes a member of the page, behind the group that was
    // there before. "Both" stays in the other group and does not move up.
    EXPECT_EQ(stage.Page().Members(), (std::vector{&other, &only}));
    EXPECT_EQ(both.ParentGroups(), std::vector{stage.Screen().GetGroup("Other")});
}

TEST_F(Objects, CannotMakeAGroupContainItself) {
    KFObject& outer = stage.Add(kGroup, "Outer", kSomewhere);
    KFObject& inner = stage.Add(kGroup, "Inner", kSomewhere, &outer);
    // The outer group already contains the inner one, so this would close a circle. Both calls
    // must leave the inner group empty.
    inner.AssociatedGroup()->AddObjectToGroup(&outer);
    inner.AssociatedGroup()->AddObjectToGroup(&inner);
    EXPECT_TRUE(inner.AssociatedGroup()->Members().empty());
}

TEST_F(Objects, LeaveTheListOnceEachWhenThePageIsEmptied) {
    const int hook = stage.Screen().AddObjectNotificationHook(HearObject);
    KFObject& deleted = stage.Add(kText, "Deleted", kSomewhere);
    stage.Add(kText, "Member", kSomewhere, &stage.Add(kGroup, "Group", kSomewhere));
    // Put on the object list without being added to the page.
    stage.Screen().AddObjectToList(&stage.Create(kText, "Loose"));
    stage.Add(kText, "Internal", kSomewhere).SetState(object_state::kInternal, true);
    // Five objects were added, and the list is emptied so that what follows holds removals alone.
    EXPECT_EQ(std::exchange(heard, {}).size(), 5u);

    // The same removal is announced in three ways but must be heard once. The object can still be
    // read afterwards.
    stage.Screen().NotifyObjectChange(&deleted, ObjectChange::AboutToBeDeleted);
    deleted.Remove();
    stage.Screen().RemoveObjectFromList(&deleted);
    EXPECT_EQ(deleted.Name(), "Deleted");
    // The reference is given up before the page is emptied, yet the removal is heard last, after
    // those of the page's own objects.
    stage.Find("Loose")->Release();
    stage.Page().Empty(/*destroy=*/true);
    EXPECT_EQ(heard, (Texts{"-Deleted", "-Group", "-Member", "-Loose"}));
    // An internal object survives the emptying and is not reported.
    EXPECT_EQ(stage.Names(), Texts{"Internal"});

    stage.Screen().RemoveObjectNotificationHook(hook);
    stage.AddBackground();
    // The hook is gone, so adding the background leaves the four earlier entries.
    EXPECT_EQ(heard.size(), 4u);
}
