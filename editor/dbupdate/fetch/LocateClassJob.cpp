/*
 * Brings a class into view that a tree has not loaded yet, by opening its superclasses from the
 * outside in. LocateInFamily submits LocateClassJob, which posts an expansion for each superclass
 * and then a new selection by text. That selection carries kAlreadyLocated, so if it fails as
 * well, LocateInFamily stops there instead of submitting the job again and again.
 */
#include "editor/dbupdate/fetch/LocateClassJob.h"

#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/database/Database.h"

namespace {

// The `state` of the job's own select node.
constexpr ItemData kAlreadyLocated = 1;

}  // namespace

void LocateInFamily(BaseTree& tree, const RefreshNode& node, RefreshQueue& queue) {
    const auto cls = tree.GetRootObject().As<ClassData>();
    const auto family = cls ? cls->GetFam() : tree.GetRootObject().As<FamilyData>();
    if (!family || node.state == kAlreadyLocated) return;

    auto request = NewFetchRequest(&tree, queue, family);
    request->ReselectText = node.text;
    SubmitFetchJob(LocateClassJob, std::move(request), ThreadLevel::InOrder);
}

int LocateClassJob(void* argument) {
    const FetchJobScope request(argument);
    const auto family = request->Object.As<FamilyData>();
    const auto cls = family ? family->GetClassData(request->ReselectText) : nullptr;
    if (PostSuperClassChain(request->Control, *request->TargetQueue, cls)) {
        RefreshNode* node = request->MakeNode(request->ParentItem, NodeAction::SelectByText);
        node->text = request->ReselectText;
        node->state = kAlreadyLocated;
        request->Post(node);
    }
    return 1;
}

bool PostSuperClassChain(CWnd* control, RefreshQueue& queue, SmartRef<ClassData> cls) {
    bool posted = false;
    for (const auto& superClass : cls ? cls->GetSuperClasses() : nullptr) {
        // Recursing first puts the outer class ahead. For C below B below A, the call for C
        // recurses into B, which posts A, and only then posts B. An item thus exists before it is
        // looked up by its text.
        PostSuperClassChain(control, queue, superClass);
        RefreshNode* node = queue.MakeNode(control, TVI_ROOT, NodeAction::ExpandByText);
        node->text = superClass->GetName();
        queue.Append(node);
        posted = true;
    }
    return posted;
}
