#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/dbupdate/instances/SceneCopies.h"
#include "editor/inspector/InspectorFrame.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::Property;

namespace {

using InspectorOpening = UpdateTest;

TEST_F(InspectorOpening, AnInstanceIsStoredOrLeftForItsInspectorToFinish) {
    PropertyDefinition code = Property("Code", "Integer");
    const auto plain = AddClass("Plain", {code});
    code.mandatory = true;
    const auto coded = AddClass("Coded", {code});
    const Instance source = test::AddInstance(plain, "Source");
    const Instance target = test::AddInstance(coded, "Target", {{"Code", "1"}});
    const Question replace, copy;
    const struct {
        std::function<bool()> update;
        PendingCommit pending;
        int plainCount;
    } cases[] = {
        {[&] { return NewDataInstance(m_tree, plain).IsLive(); }, PendingCommit::None, 2},
        {[&] { return DuplicateDataInstance(m_tree, source).IsLive(); }, PendingCommit::None, 3},
        {[&] { return CopyInstanceToClass(m_tree, target, plain); }, PendingCommit::None, 4},
        {[&] { return NewDataInstance(m_tree, coded).IsLive(); }, PendingCommit::Add, 4},
        {[&] { return CopyInstanceToClass(m_tree, source, coded); }, PendingCommit::Add, 4},
        {[&] { return MoveDataInstance(m_tree, source, coded); }, PendingCommit::Replace, 4},
        {[&] { return ReplaceDataInstance(m_tree, source, target); }, PendingCommit::Update, 4},
        {[&] { return CopyInstanceData(m_tree, source, target); }, PendingCommit::Update, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_TRUE(c.update());
        auto* inspector = dynamic_cast<VAROObjW*>(FramesNewestFirst.front());
        ASSERT_NE(inspector, nullptr);
        EXPECT_EQ(inspector->GetPendingCommit(), c.pending);
        inspector->DestroyWindow();

        EXPECT_EQ(plain->GetInstances(/*ownOnly=*/false)->Count(), c.plainCount);
        EXPECT_EQ(NamesOf(coded->GetInstances(/*ownOnly=*/false)), test::Texts{"Target"});
    }
}

}  // namespace
