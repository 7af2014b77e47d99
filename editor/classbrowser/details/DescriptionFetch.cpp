#include "editor/classbrowser/details/DescriptionFetch.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/RefreshQueue.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/database/Database.h"

namespace {

struct DescriptionRequest : DbJobArgument {
    ~DescriptionRequest() override {
        if (staleUnlessRead) *staleUnlessRead = true;
    }

    CWnd* editor = nullptr;
    ODBBaseClassPtr object;
    StaleFlag staleUnlessRead;
};

CString DescriptionOf(const ODBBaseClassPtr& object) {
    if (object.Kind() == ObjectKind::Other) return LoadText(IDS_INVALID_TYPE);
    const auto cls = object.As<ClassData>();
    const CString text = cls ? cls->GetDescription() : "";
    return text.IsEmpty() ? LoadText(IDS_NO_DESCRIPTION) : text;
}

int FetchClassDescriptionJob(void* argument) {
    std::unique_ptr<DescriptionRequest> request(
        static_cast<DescriptionRequest*>(static_cast<DbJobArgument*>(argument)));
    const bool stopped = IsDbStopRequested();
    const CString text = stopped ? MoreItemText : DescriptionOf(request->object);

    RefreshNode* node = ClassBrowserQueue.MakeNode(request->editor, nullptr, NodeAction::SetDescription);
    node->kind = DispatchKind::Description;
    node->text = text;
    if (!stopped) {
        node->object = RetainAsItemData(request->object);
        request->staleUnlessRead = nullptr;
    }
    // The flag has to be up before the node makes the editor paint.
    request.reset();
    ClassBrowserQueue.Append(node);
    return 1;
}

}  // namespace

void FetchDescription(CWnd& editor, ODBBaseClassPtr cls, StaleFlag stale) {
    auto* request = new DescriptionRequest;
    request->editor = &editor;
    request->object = std::move(cls);
    request->staleUnlessRead = std::move(stale);
    SubmitDbJob(editor.GetParentFrame(), FetchClassDescriptionJob, static_cast<DbJobArgument*>(request),
                STRUCTTYPE::Description, ThreadLevel::InOrder);
}
