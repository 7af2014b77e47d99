#include "editor/dbupdate/fetch/ListFetchJobs.h"
#include "editor/dbupdate/fetch/LocateClassJob.h"
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/win/Text.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::Property;
using test::Texts;

namespace {

class FetchJobs : public UpdateTest {
protected:
    FetchRequestPtr Request(const ODBBaseClassPtr& object) { return NewFetchRequest(m_tree, m_queue, object); }

    // The action and the text of each node that the job posts.
    Texts Run(DbJob job, FetchRequestPtr request) {
        SubmitFetchJob(job, std::move(request), ThreadLevel::Immediate);
        WaitForDbThread();
        Texts nodes;
        while (RefreshNode* node = m_queue.Pop()) {
            nodes.push_back(Node(node->action, node->text));
            ReleaseRefreshNodeObject(*node);
            m_queue.FreeNode(node);
        }
        return nodes;
    }
    static std::string Node(NodeAction action, const char* text = "") {
        return win::Format("%d %s", static_cast<int>(action), text);
    }

    RefreshQueue m_queue;
};

TEST_F(FetchJobs, APropertysNodeShowsItsValueOrItsType) {
    PropertyDefinition code = Property("Code", "Integer");
    PropertyDefinition key = Property("Key", "Date");
    code.mandatory = key.unique = true;
    const auto base = AddClass("Base", {code, key});
    const Instance draft = AddClass("Book",
                                    {test::CollectionOf(Property("Tags", "String")), Property("Author", base),
                                     Property("Cover", MediaClass(schema::kImageClass))},
                                    "Base")
                               ->NewDataInstance();
    enum View { Definition, Values, Pending };
    constexpr int kMandatory = kEditableState | StateImage::Mandatory;
    const struct {
        const char* property;
        View view;
        const char* text;
        int image;
        int state;
        bool hasChildren;
    } cases[] = {
        {"Code", Definition, "Code - systemCF::Integer", ItemImage::Integer, kMandatory | StateImage::Inherited, false},
        {"Code", Values, "Code - NIL", ItemImage::Integer, kMandatory, false},
        {"Code", Pending, "Code - NIL", ItemImage::Integer, StateImage::MandatoryMissing, false},
        {"Key", Pending, "Key - NIL", ItemImage::Date, StateImage::Unique, false},
        {"Tags", Definition, "Tags - Collection of systemCF::String", ItemImage::String, kEditableState, false},
        {"Tags", Values, "Tags - Collection of systemCF::String", ItemImage::String, kEditableState, true},
        {"Author", Definition, "Author - userCF::Base", ItemImage::Class, kEditableState, true},
        {"Cover", Definition, "Cover - mediaCF::Image", ItemImage::MultimediaClass, kEditableState, true},
        {"Cover", Values, "Cover - NIL", ItemImage::Picture, kEditableState, true},
        {"Gone", Values, "missing PropertyInfo*", ItemImage::Unknown, kEditableState, false},
    };
    for (const auto& c : cases) {
        RefreshNode node;
        FillPropertyItem(draft->GetPropertyInfo(c.property), node, c.view != Definition, c.view == Pending, "Book");
        EXPECT_EQ(AdoptItemData(node.object), draft->GetPropertyInfo(c.property));
        EXPECT_EQ(std::tuple(node.text.Str(), node.image, static_cast<int>(node.state), node.hasChildren),
                  std::tuple(std::string(c.text), c.image, c.state, c.hasChildren));
    }

    InstanceDataEditable = false;
    RefreshNode locked;
    FillPropertyItem(draft->GetPropertyInfo("Tags"), locked, /*valueView=*/true, /*instanceValues=*/false, nullptr);
    ReleaseRefreshNodeObject(locked);
    EXPECT_EQ(locked.state, ItemData{StateImage::Locked});
}

TEST_F(FetchJobs, ARefetchedPropertyReplacesItsItemAndIsExpandedAgain) {
    const Instance emma = test::AddInstance(AddClass("Book"), "Emma");
    FetchRequestPtr request = Request(emma->GetPropertyInfo("Name"));
    const void* property = request->Object.Get();
    request->InspectorMode = WindowMode::Instance;
    request->Continuation = m_tree->Add("Name - Old", FolderCode::None);
    request->Expand = true;
    EXPECT_EQ(Run(FetchPropertySubItemsJob, std::move(request)),
              (Texts{Node(NodeAction::Replace, "Name - Emma"), Node(NodeAction::ExpandByText, "Name - Emma")}));
    EXPECT_FALSE(IsLiveDbObject(property));
    EXPECT_EQ(Run(PostClearChildrenJob, Request(nullptr)), Texts{Node(NodeAction::ResetChildren)});
}

TEST_F(FetchJobs, LocatingAClassExpandsFromTheOutermostSuperclass) {
    AddClass("Shape");
    AddClass("Oval", {}, "Shape");
    AddClass("Circle", {}, "Oval");
    const auto locate = [&](const char* name) {
        FetchRequestPtr request = Request(m_family);
        request->ReselectText = name;
        return Run(LocateClassJob, std::move(request));
    };
    EXPECT_EQ(locate("Circle"), (Texts{Node(NodeAction::ExpandByText, "Shape"), Node(NodeAction::ExpandByText, "Oval"),
                                       Node(NodeAction::SelectByText, "Circle")}));
    EXPECT_EQ(locate("Shape"), Texts{});
    EXPECT_EQ(locate("Unknown"), Texts{});
}

TEST_F(FetchJobs, APageOfInstancesDeletesNoRowThatItHasPosted) {
    const auto cls = AddClass("Book");
    test::AddInstances(cls, "B", 3);
    const auto page = [&](int start) {
        FetchRequestPtr request = Request(cls);
        request->StartIndex = start;
        request->VisibleCount = 1;
        return Run(FetchInstancesJob, std::move(request));
    };
    EXPECT_EQ(page(kNoListIndex), (Texts{Node(NodeAction::DeleteAll), Node(NodeAction::Insert, "B1"),
                                         Node(NodeAction::Insert, "B2"), Node(NodeAction::Insert, "More...")}));
    EXPECT_EQ(page(2), Texts{Node(NodeAction::Replace, "B3")});
    EXPECT_EQ(page(3), Texts{Node(NodeAction::Delete)});
}

}  // namespace
