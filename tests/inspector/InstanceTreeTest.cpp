// What an instance's tree shows, and how it follows the selection and the database.
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/inspector/InstanceTreeFixture.h"
#include "tests/support/Menus.h"

using test::Property;
using test::Texts;

namespace {

// Checks what the tree shows for an instance and how it keeps up when values, class definitions,
// the scene or the selection change. Children are fetched in the background, so most checks follow
// a Settle, and some tests leave it out between two steps to make the second overtake the first.
// Outline flattens a whole subtree into labels with their paths, and comparing it before and after
// shows lost and doubled items alike. CutShort puts the tree into the state of an interrupted
// fetch, from which a click on the More item has to recover.
class InstanceTree : public InstanceTreeTest {
protected:
    // Everything below the item, each label after those of its ancestors.
    Texts Outline(HTREEITEM parent, const std::string& prefix = "") const {
        Texts lines;
        for (const HTREEITEM item : ChildItems(Control(), parent)) {
            const std::string label = prefix + Control().GetItemText(item).Str();
            // The placeholder stands for children that have not been fetched, so an unexpanded
            // item counts as having none. A More item is not skipped, and one that is left over
            // makes a comparison fail.
            if (Control().GetItemText(item) == LazyPlaceholderText) continue;
            lines.push_back(label);
            for (const std::string& line : Outline(item, label + "/")) lines.push_back(line);
        }
        return lines;
    }

    // Leaves the item as a fetch does that is stopped after so many children.
    HTREEITEM CutShort(HTREEITEM parent, size_t kept) {
        const std::vector<HTREEITEM> children = ChildItems(Control(), parent);
        // The handles were collected beforehand, so deleting items does not disturb the walk. With
        // kept at 0 all the children go.
        for (size_t index = kept; index < children.size(); ++index) Control().DeleteItem(children[index]);
        return Control().InsertItem(MoreItemText, parent);
    }

    void OpenProject() { ASSERT_TRUE(GetQuildoc()->NewProject("", "")); }
};

TEST_F(InstanceTree, ShowsValuesAndFetchesChildrenOnTheFirstExpansion) {
    EXPECT_EQ(Children(Top()), (Texts{"Name - Tides", "Year - 1998", std::string("Artist - ") + m_artist->GetOID(),
                                      "Producer - NIL", "Tracks - Collection of systemCF::String", "Cover - NIL",
                                      "Photos - Collection of mediaCF::Image", kNoScene, kNoClassProperties}));
    EXPECT_TRUE(IsExpanded(Top()));
    EXPECT_EQ(GetStateImageOfItem(Control(), Item("Year")), StateImage::Blank);

    const std::pair<const char*, Texts> cases[] = {
        {"Artist", {"Name - Mira", kNoScene, "Class Properties : Mira"}},
        {"Producer", {"<Not a collection, not a DataInstance>"}},
        {"Tracks", {"Tracks - One", "Tracks - Two"}},
        {"Photos", {"<No collection members>"}},
    };
    for (const auto& [property, children] : cases) {
        // Before its first expansion an item has a single child, the placeholder, even where
        // nothing is to come.
        EXPECT_EQ(Children(Item(property)), Texts{"!"}) << property;
        EXPECT_EQ(Expand(Item(property)), children);
        // A second expansion must neither lose the children nor add them again.
        Control().Expand(Item(property), TVE_COLLAPSE);
        EXPECT_EQ(Expand(Item(property)), children);
    }
    EXPECT_EQ(GetStateImageOfItem(Control(), Item("Agency")), StateImage::None);
    Pick(*m_frame, "Artist");
    test::Screenshot("instance-tree");
}

TEST_F(InstanceTree, GivesAnInstanceThatIsShownTwiceItsGroupsTwice) {
    // Both references now name one instance, so a search for its groups by object alone could find
    // those of the other item.
    Set(m_album, "Producer", m_artist->GetOID());
    const Texts expected{"Name - Mira", kNoScene, "Class Properties : Mira", "Class Properties : Mira/Agency - NIL",
                         "Class Properties : Mira/Fee - NIL"};
    Expand(Item("Artist"));
    Expand(Item("Producer"));
    EXPECT_EQ(Outline(Item("Artist")), expected);
    EXPECT_EQ(Outline(Item("Producer")), expected);
}

TEST_F(InstanceTree, MoreGoesOnWithTheObjectThatItStandsUnder) {
    Expand(Item("Artist"));
    Expand(Item("Tracks"));
    Expand(Tree().FindItemWithData(FolderCode::ClassProperties));
    const Texts whole = Outline(Top());

    // Each parent is looked up in its own round, since earlier rounds delete and refetch items.
    // Keeping 5 under the top item leaves Name to Tracks, so Cover, Photos and both groups have to
    // come back.
    const std::pair<std::function<HTREEITEM()>, size_t> cases[] = {
        {[&] { return Tree().FindItemWithData(FolderCode::ClassProperties); }, 1},
        {[&] { return Item("Tracks"); }, 1},
        {[&] { return Item("Artist"); }, 0},
        {[&] { return Item("Artist"); }, 1},  // only its groups are left
        {[&] { return Top(); }, 5},
    };
    for (const auto& [parent, kept] : cases) {
        // The outline must equal the one taken before the cut, so More fetches just what is absent
        // and then disappears.
        ClickItem(CutShort(parent(), kept));
        EXPECT_EQ(Outline(Top()), whole) << kept;
    }
}

TEST_F(InstanceTree, ASceneItemWindowHasThePropertiesInAGroupAndMoreRepeatsNoGroup) {
    constexpr DWORD kAnchorId = 7;
    constexpr char kAvailable[] = "Available Additional Display Properties";
    m_frame->m_mode = WindowMode::SceneInstance;
    m_frame->m_selection.AddTail(kAnchorId);
    m_frame->RefreshAll();
    Settle();
    ASSERT_EQ(Children(Top()), (Texts{"Widget Properties : ", kNoScene, kAvailable}));
    const HTREEITEM group = Tree().FindItemWithText(kAvailable);
    EXPECT_EQ(Children(group).front(), "Name - Tides");
    EXPECT_EQ(Children(group).back(), kNoClassProperties);

    const Texts whole = Outline(Top());
    // CutShort leaves two children and a More item in the group, and that item is removed at once.
    // The only More then stands beside the groups, and a click on it has to complete the group
    // without adding any group again.
    Control().DeleteItem(CutShort(group, 2));
    ClickItem(Control().InsertItem(MoreItemText, Top()));
    EXPECT_EQ(Outline(Top()), whole);
}

TEST_F(InstanceTree, AStoppedFetchLeavesMore) {
    const Texts whole = Children(Top());
    // With the children gone, whatever stands under the top item afterwards was left by the
    // stopped fetch.
    DeleteChildItems(Control(), Top());
    FetchRequestPtr request = NewFetchRequest(&Tree(), DiPropTreeQueue, m_album);
    request->ParentItem = Top();
    // The job waits for the stop request before it calls the fetch, so the fetch finds itself
    // stopped from the start, whatever the timing.
    const DbJob stoppedFetch = [](void* argument) {
        while (!IsDbStopRequested()) ::SwitchToThread();
        return DBFetchInstanceProperties(argument);
    };
    // The request is moved into the job and must not be used here afterwards.
    SubmitFetchJob(stoppedFetch, std::move(request), ThreadLevel::Immediate);
    // This raises the stop that the job waits for. Settling first would wait for a job that cannot
    // end.
    CurrentDbThread->StopThreadSynchronous();
    Settle();
    ASSERT_EQ(Children(Top()), Texts{"More..."});

    ClickItem(Control().GetChildItem(Top()));
    EXPECT_EQ(Children(Top()), whole);
}

TEST_F(InstanceTree, AnExpansionLosesNoWorkThatWaitsForOtherItems) {
    {
        const DBThreadHold hold;
        // Nothing settles after this change, so its update can still be waiting when the expansion
        // below begins.
        m_album->GetPropertyInfo("Year")->SetValueAsString("2001");
    }
    Expand(Item("Artist"));
    EXPECT_EQ(Shown(*m_frame, "Year"), "2001");
}

TEST_F(InstanceTree, CollapsingOverTheSelectionSelectsTheCollapsedItem) {
    Expand(Item("Artist"));
    ClickItem(Control().GetChildItem(Item("Artist")));
    ASSERT_EQ(CaretLabel(), "Name - Mira");
    CRect label;
    Control().GetItemRect(Item("Artist"), &label, /*textOnly=*/TRUE);
    // The expand button lies left of the label, beyond two images and half an indent. With images
    // of 16 pixels and an indent of 19 that would be 32 + 9 = 41.
    const int buttonOffset = 2 * kItemImageSize + static_cast<int>(Control().GetIndent()) / 2;
    Act([&] { test::Click(test::ToScreen(Tree().m_hWnd, {label.left - buttonOffset, label.CenterPoint().y})); });
    EXPECT_FALSE(IsExpanded(Item("Artist")));
    EXPECT_EQ(Tree().GetSelectedItem(), Item("Artist"));
}

TEST_F(InstanceTree, ShowsThePaneThatSuitsTheSelectedValue) {
    const auto media = [&](const char* name) { return m_database->GetClassData(schema::kMediaFamily, name); };
    const auto picture = AddMedia(schema::kImageClass, "q.bmp",
                                  test::FileContent(test::SourcePath("tests/pictures/data/quadrants.bmp")));
    const auto film = AddMedia(schema::kVideoClass, "film.avi", "frames");
    // The film gets a picture of its own, which is why its case below expects the picture view.
    Set(film, schema::kBitmap, picture->GetOID());
    const auto cls = AddClass(
        "Mixed", {Property("Flag", "Boolean"), Property("Day", "Date"), Property("Bytes", "ByteSequence"),
                  test::CollectionOf(Property("Blocks", "ByteSequence")),
                  test::CollectionOf(Property("Flags", "Boolean")), Property("Artist", m_artistClass),
                  Property("Picture", media(schema::kImageClass)), Property("Notes", media(schema::kTextClass)),
                  Property("Film", media(schema::kVideoClass)), Property("Sound", media(schema::kAudioClass))});
    m_frame = &Inspect(test::AddInstance(cls, "All",
                                         {{"Artist", m_artist->GetOID()},
                                          {"Picture", picture->GetOID()},
                                          {"Film", film->GetOID()},
                                          {"Notes", AddMedia(schema::kTextClass, "n.txt", "Liner notes")->GetOID()},
                                          {"Sound", AddMedia(schema::kAudioClass, "s.wav", "noise")->GetOID()}}));

    // The order matters at the end: Notes comes last, so the text view is still there when its
    // content is read after the loop.
    const std::pair<const char*, const char*> cases[] = {
        {"Flag", "CFormBool"},     {"Day", "CFormTxt"},     {"Bytes", "CByteSeqView"},
        {"Blocks", "CDiPropTree"}, {"Flags", "CFormCombo"}, {"Picture", "DibView"},
        {"Sound", "CDiPropTree"},  {"Film", "DibView"},     {"Notes", "CTxtView"},
    };
    for (const auto& [property, pane] : cases) {
        Pick(*m_frame, property);
        EXPECT_EQ(RightPaneClass(), pane) << property;
    }
    test::Screenshot("instance-media", m_frame->m_hWnd);
    EXPECT_EQ(win::WindowText(test::RightPane(*m_frame)), "Liner notes");
    ClickItem(Top());
    EXPECT_EQ(RightPaneClass(), "CTxtView");
    Pick(*m_frame, "Artist");
    EXPECT_EQ(test::TreeTexts(test::RightPane(*m_frame)), Texts{m_artist->GetOID()});

    // A picture that comes after the selection has moved on is not shown.
    Tree().SelectItemByCode(Item("Picture"));
    Tree().SelectItemByCode(Tree().FindItemWithText(kNoScene));
    Settle();
    ASSERT_EQ(RightPaneClass(), "CDiPropTree");
    EXPECT_EQ(test::TreeTexts(test::RightPane(*m_frame)), Texts{});

    // The class's own inspector shows each media property with the class image.
    test::Screenshot("class-media", Inspect(cls).m_hWnd);
}

TEST_F(InstanceTree, TheEditorFollowsTheSelectionOnceAContextMenuClosesWithoutACommand) {
    const auto cls =
        AddClass("Mixed", {Property("Flag", "Boolean"), Property("Day", "Date"), Property("Bytes", "ByteSequence")});
    m_frame = &Inspect(test::AddInstance(cls, "All"));
    Pick(*m_frame, "Flag");
    ASSERT_EQ(RightPaneClass(), "CFormBool");
    test::Activate(m_frame->m_hWnd);
    // A context menu runs its own message loop until it closes, so the clicks and keys have to
    // come from beside it.
    test::RunBeside([point = PointOn(Item("Day"))] {
        test::Click(point, test::MouseButton::Right);
        EXPECT_FALSE(test::PopupItems().empty());
        test::PressKey(VK_ESCAPE);
        EXPECT_TRUE(test::WaitUntil([] { return test::OpenPopups().empty(); }));
    });
    Settle();
    // The right click has moved the selection to Day, and the editor catches up once Escape has
    // closed the menu.
    EXPECT_EQ(RightPaneClass(), "CFormTxt");
    Tree().SelectItemByCode(Item("Bytes"));
    Settle();
    EXPECT_EQ(RightPaneClass(), "CByteSeqView");
}

TEST_F(InstanceTree, DefaultDisplayReferencesThatFormACircleShowNoContent) {
    OpenProject();
    // The property refers to its own class, so the class has to exist before the property is added
    // and can be built only after that.
    const auto cls = AddUnbuiltClass("Link");
    test::AddProperty(cls, Property("Next", cls));
    ASSERT_TRUE(cls->BuildClass());
    const auto link = test::AddInstance(cls, "Loop");
    // The instance refers to itself and Next is also its default display property, so following
    // the references would never end. The pane shows just the identifier.
    Set(link, "Next", link->GetOID());
    SetDefaultProperties({link->GetPropertyInfo("Next")}, "Link");

    m_frame = &Inspect(link);
    Pick(*m_frame, "Next");
    EXPECT_EQ(test::TreeTexts(test::RightPane(*m_frame)), Texts{link->GetOID()});
}

TEST_F(InstanceTree, AChangeOfAnotherValueLeavesTheEditorWithTheCaretItem) {
    Pick(*m_frame, "Name");
    Set(m_album, "Year", "2001");
    EXPECT_EQ(Shown(*m_frame, "Year"), "2001");
    EXPECT_EQ(win::WindowText(Field(*m_frame)), "Tides");

    Pick(*m_frame, "Year");
    EXPECT_EQ(win::WindowText(Field(*m_frame)), "2001");
    Set(m_album, "Year", "2002");
    EXPECT_EQ(win::WindowText(Field(*m_frame)), "2002");
}

TEST_F(InstanceTree, AnOpenReferenceOrCollectionFollowsItsValue) {
    Expand(Item("Artist"));
    Set(m_album, "Artist", test::AddInstance(m_artistClass, "Jon")->GetOID());
    EXPECT_EQ(Children(Item("Artist")), (Texts{"Name - Jon", kNoScene, "Class Properties : Jon"}));
    EXPECT_TRUE(IsExpanded(Item("Artist")));

    // The second change comes before the members of the first are shown.
    Expand(Item("Tracks"));
    Pick(*m_frame, "Tracks");
    // No Settle comes between the two additions, so the refill for the first is overtaken by the
    // second. A member fetched by both would appear twice.
    m_album->GetPropertyInfo("Tracks")->AddValueAsString("Three");
    m_album->GetPropertyInfo("Tracks")->AddValueAsString("Four");
    Settle();
    EXPECT_EQ(Children(Item("Tracks")), (Texts{"Tracks - One", "Tracks - Two", "Tracks - Three", "Tracks - Four"}));
    EXPECT_TRUE(IsExpanded(Item("Tracks")));
    EXPECT_EQ(Tree().GetSelectedItem(), Item("Tracks"));
}

TEST_F(InstanceTree, FollowsTheNameAndTheDefinitionAndKeepsItsSelection) {
    Pick(*m_frame, "Year");
    Set(m_album, "Name", "Waves");
    EXPECT_EQ(Children(nullptr), Texts{"Waves"});
    EXPECT_EQ(TitleOf(*m_frame), "Waves");
    EXPECT_EQ(Control().GetItemText(Tree().FindItemWithData(FolderCode::Display)), kNoScene);

    Set(m_album, "Year", "2001");
    // An author defines a new property after its item has come; a change before that would reach no item.
    const auto added = m_albumClass->AddNewProperty();
    // Reading the label here makes sure that the new item has come before the definition changes.
    EXPECT_EQ(Shown(*m_frame, "NewProperty"), "NIL");
    ASSERT_TRUE(added->ModifyProperty(PropertyChange::All, Property("Label", "String")));
    EXPECT_EQ(Shown(*m_frame, "Label"), "NIL");
    EXPECT_EQ(CaretLabel(), "Year - 2001");
    // The album began with nine items under the top one, and the new property makes ten.
    EXPECT_EQ(Children(Top()).size(), 10u);

    ASSERT_TRUE(added->ModifyProperty(PropertyChange::All, Property("Label", m_artistClass)));
    Settle();
    // As a reference the property can be expanded, so the item gets the placeholder of unfetched
    // children.
    EXPECT_EQ(Children(Item("Label")), Texts{"!"});

    // The refill has given the form a new item.
    EnterValue(*m_frame, "1977");
    EXPECT_EQ(test::ValueOf(m_album, "Year"), "1977");

    ASSERT_TRUE(m_albumClass->DeleteProperty(added));
    EXPECT_EQ(Shown(*m_frame, "Label"), "absent");
}

TEST_F(InstanceTree, DisplayGroupsFillAndEmptyWithTheScene) {
    OpenProject();
    SetDefaultProperties({m_album->GetPropertyInfo("Year"), m_album->GetPropertyInfo("Name")}, "Album");
    // The handle is kept for the whole test, so the group item itself has to stay while its text
    // and children change.
    const HTREEITEM group = Tree().FindItemWithData(FolderCode::Display);

    // The notification is sent by hand, so the tree reacts as to an opened scene without one being
    // loaded.
    m_database->DoNotifications(DbEvent::SceneOpened);
    Settle();
    EXPECT_EQ(Control().GetItemText(group), "Display Properties : Tides");
    // The order is that of the default properties, Year before Name, and not that of the class.
    EXPECT_EQ(Children(group), (Texts{"Year - 1998", "Name - Tides"}));
    Set(m_album, "Year", "2001");
    EXPECT_EQ(Children(group), (Texts{"Year - 2001", "Name - Tides"}));
    Set(m_album, "Name", "Waves");
    EXPECT_EQ(Control().GetItemText(group), "Display Properties : Waves");

    // Also when the scene closes before its properties have come.
    m_database->DoNotifications(DbEvent::SceneOpened);
    // The closing follows at once, and properties that arrive late must not fill the group again.
    m_database->DoNotifications(DbEvent::SceneClosed);
    Settle();
    EXPECT_EQ(Control().GetItemText(group), kNoScene);
    EXPECT_EQ(Children(group), Texts{});
}

TEST_F(InstanceTree, EmptiesItselfWhenTheDatabaseCloses) {
    Pick(*m_frame, "Year");
    // No Settle follows, so the tree has to be empty and free of its root object by the time Close
    // returns.
    m_database->Close();
    EXPECT_EQ(Children(nullptr), Texts{});
    EXPECT_FALSE(Tree().GetRootObject());
}

}  // namespace
