#include "shell/ShellResource.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

using test::Texts;

class GroupDialog : public ShellTest {
protected:
    // Answers what the dialog offered. Without a choice it is cancelled.
    static Texts MoveToGroup(int command, const std::string& choice = {}) {
        Texts offered;
        const test::ExpectedDialog dialog(command == ID_GROUP_ADD ? "Add To Group" : "Remove From Group",
                                          [&](HWND window) {
                                              HWND list = test::Control(window, IDC_GROUP_LIST);
                                              offered = test::Choices(list);
                                              if (!choice.empty()) test::Choose(list, choice);
                                              test::Press(window, choice.empty() ? IDCANCEL : IDOK);
                                          });
        Command(command);
        dialog.Wait();
        return offered;
    }

    static Texts MembersOf(const std::string& group) { return NamesOf(Find(group)->AssociatedGroup()->Members()); }
};

TEST_F(GroupDialog, MovesObjectsIntoANewGroupAndOutAgain) {
    KFGraphical* a = Add("A");
    Select({Add("B"), a});
    const test::ExpectedDialog dialog("Add To Group", [](HWND window) {
        test::Press(window, IDC_GROUP_NEW);
        EXPECT_BECOMES(test::Choices(test::Control(window, IDC_GROUP_LIST)), Texts{"Group"});
        test::Screenshot("shell-group", window);
        test::Press(window, IDOK);
    });
    Command(ID_GROUP_ADD);
    EXPECT_EQ(MembersOf("Group"), (Texts{"A", "B"}));
    EXPECT_EQ(NamesOf(CurrentGroup()->Members()), (Texts{"Default_Background", "Group"}));
    EXPECT_EQ(Selected(), Texts{});

    DTSetDirtyFlag(FALSE);
    Select({a});
    MoveToGroup(ID_GROUP_REMOVE, "Group");
    EXPECT_EQ(MembersOf("Group"), Texts{"B"});
    EXPECT_TRUE(CurrentGroup()->IsObjectInGroup(a, /*graphical=*/true));
    EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");
}

TEST_F(GroupDialog, OffersOnlyTheGroupsThatMakeSense) {
    KFGraphical* clipped = Add("Clipped");
    KFGraphical* loose = Add("Loose");
    AddGroup("Clip", {clipped})->SetInteger(prop::kGroupClips, 1);
    AddGroup("OtherClip", {})->SetInteger(prop::kGroupClips, 1);
    KFGraphical* plain = AddGroup("Plain", {});
    const struct {
        std::vector<KFObject*> selection;
        int command;
        Texts offered;
    } cases[] = {
        {{loose}, ID_GROUP_ADD, {"Clip", "OtherClip", "Plain"}},
        {{plain}, ID_GROUP_ADD, {"Clip", "OtherClip"}},
        {{loose, clipped}, ID_GROUP_ADD, {"Plain"}},
        {{clipped}, ID_GROUP_REMOVE, {"Clip"}},
        {{loose, clipped}, ID_GROUP_REMOVE, {}},
        {{}, ID_GROUP_ADD, {}},
    };
    for (const auto& c : cases) {
        Select(c.selection);
        EXPECT_EQ(MoveToGroup(c.command), c.offered) << "case " << &c - cases;
    }
}

TEST_F(GroupDialog, NestingIsLimitedForTheSelectedGroupsOnly) {
    KFGraphical* outer = AddGroup("Outer", {AddGroup("Inner", {})});
    KFGraphical* flat = AddGroup("Flat", {});
    AddGroup("Target", {});
    Select({Add("A"), Add("B")});
    MoveToGroup(ID_GROUP_ADD, "Inner");
    EXPECT_EQ(MembersOf("Inner"), (Texts{"A", "B"}));

    const test::ToleratedBoxes refusals;
    Select({flat});
    MoveToGroup(ID_GROUP_ADD, "Inner");
    Select({outer, flat});
    MoveToGroup(ID_GROUP_ADD, "Target");
    EXPECT_EQ(refusals.Count(), 2);
    EXPECT_EQ(MembersOf("Target"), Texts{"Flat"});
    EXPECT_EQ(MembersOf("Inner"), (Texts{"A", "B"}));
}

TEST_F(GroupDialog, RefusesTheBackground) {
    Select({Add("A"), Screen()->Background()});
    const test::ExpectedBox box;
    DTAddToGroup();
    EXPECT_EQ(box.Text(), "Background objects can not be added to groups.");
}

}  // namespace
}  // namespace shell
