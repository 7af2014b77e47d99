#include "editor/dbupdate/fetch/LocateClassJob.h"

#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/database/Database.h"

int LocateClassJob(void* argument) {
    const FetchJobScope request(argument);
    const auto family = request->Object.As<FamilyData>();
    const auto cls = family ? family->GetClassData(request->ReselectText) : nullptr;
    if (PostSuperClassChain(request->Control, *request->TargetQueue, cls)) {
        request->Post(NodeAction::SelectByText, request->ReselectText);
    }
    return 1;
}

bool PostSuperClassChain(CWnd* control, RefreshQueue& queue, SmartRef<ClassData> cls) {
    bool posted = false;
    for (const auto& superClass : cls ? cls->GetSuperClasses() : nullptr) {
        PostSuperClassChain(control, queue, superClass);
        RefreshNode* node = queue.MakeNode(control, TVI_ROOT, NodeAction::ExpandByText);
        node->text = superClass->GetName();
        queue.Append(node);
        posted = true;
    }
    return posted;
}
