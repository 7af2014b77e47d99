/*
 * Runs database jobs for the editor and settles who owns their arguments. SubmitDbJob hands a job
 * to the current thread with RunDbJob as its wrapper; RunDbJob either skips the job or runs it
 * through CallWorker. An argument passes to the job that runs, and goes to DisposeJobArgument when
 * its job is skipped or finds no thread. Code inside a job finds its thread through
 * threadOfRunningJob, other code through CurrentDbThread.
 */
#include "editor/foundation/jobs/DbJobs.h"

#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/EditorFrame.h"
#include "editor/foundation/frames/UpdateUIScope.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/classlib/core/ModuleState.h"

namespace {

// The database thread whose job this thread is running. Another may have been made current since it began.
thread_local DBThrd* threadOfRunningJob = nullptr;

DBThrd* ThreadInUse() {
    return threadOfRunningJob ? threadOfRunningJob : CurrentDbThread;
}

// Null for a null or closed frame and for one of another class. The live check comes first because
// dynamic_cast reads the object.
BusyStatusBar* BusyIndicatorOf(CFrameWnd* frame) {
    auto* editorFrame = CWnd::IsLive(frame) ? dynamic_cast<CEditorFrame*>(frame) : nullptr;
    return editorFrame ? &editorFrame->GetStatusBar() : nullptr;
}

// When the job throws, params.result keeps its earlier value and control still returns to
// RunDbJob, which has to signal the end.
void CallWorker(tag_DBThreadParams& params) {
    ModuleStateGuard moduleState;
    const UpdateUIScope scope;
    const win::ScopedValue running(threadOfRunningJob, params.thread);
    try {
        params.result = params.job(params.argument);
    } catch (...) {
        // A job can show no box. Its view keeps what was posted before the failure.
    }
}

// Valid only for kind FetchRequest, so both predicates test the kind before they call this.
CWnd* ControlOfFetch(const tag_DBThreadParams& job) {
    return static_cast<const FetchRequest*>(job.argument)->Control;
}

void RemoveJobs(CThreadQueue::Predicate predicate, void* window) {
    if (DBThrd* thread = ThreadInUse()) thread->GetQueue()->RemoveNode(predicate, STRUCTTYPE::FetchRequest, window, 0);
}

}  // namespace

bool SubmitDbJob(CFrameWnd* frame, DbJob job, void* argument, STRUCTTYPE kind, ThreadLevel level) {
    if (CurrentDbThread) return CurrentDbThread->SerializeDBAccess(frame, job, argument, kind, level, RunDbJob);
    // The argument is freed here, so the caller must not free it again on false.
    DisposeJobArgument(argument, kind);
    return false;
}

void RunDbJob(tag_DBThreadParams* params) {
    if (params->frame && !CWnd::IsLive(params->frame)) {
        DisposeJobArgument(params->argument, params->kind);
    } else {
        if (BusyStatusBar* indicator = BusyIndicatorOf(params->frame)) indicator->Start();
        CallWorker(*params);
        // Looked up again, since the frame may have closed while the job ran.
        if (BusyStatusBar* indicator = BusyIndicatorOf(params->frame)) indicator->Stop();
    }
    params->thread->SignalJobDone();
}

void DisposeJobArgument(void* argument, STRUCTTYPE kind) {
    if (kind == STRUCTTYPE::FetchRequest) {
        FreeFetchRequest(static_cast<FetchRequest*>(argument));
    } else if (kind != STRUCTTYPE::Other) {
        // A cast from void* cannot adjust the address, so the pointer must have been stored as a
        // DbJobArgument*.
        delete static_cast<DbJobArgument*>(argument);
    }
}

bool IsDbStopRequested() {
    const DBThrd* thread = ThreadInUse();
    return thread && thread->IsStopRequested();
}

void WaitForDbThread() {
    if (CurrentDbThread) CurrentDbThread->WaitForThread();
}

bool DispatchQueuedDbJob() {
    if (!CurrentDbThread || !CurrentDbThread->IsIdle()) return true;
    CThreadQueue& queue = *CurrentDbThread->GetQueue();
    tag_thread_queue_node* waiting = queue.Dequeue();
    if (!waiting) return true;

    CurrentDbThread->SerializeDBAccess(waiting->frame, waiting->job, waiting->argument, waiting->kind,
                                       ThreadLevel::WhenIdle, waiting->wrapper);
    queue.FreeNode(waiting);
    return false;
}

int IsJobOfFrame(tag_DBThreadParams* job, STRUCTTYPE, void* window, std::intptr_t) {
    if (!window) return true;
    // The author is asked only once whether to take an outside edit back, so that job has to outlive any window.
    if (job->kind != STRUCTTYPE::FetchRequest) return job->kind != STRUCTTYPE::FileList;
    const CWnd* control = ControlOfFetch(*job);
    // The live check guards GetParentFrame against a dangling pointer. A fetch whose control is
    // gone therefore matches no frame.
    return CWnd::IsLive(control) && control->GetParentFrame() == window;
}

int MatchesWindowRequest(tag_DBThreadParams* job, STRUCTTYPE, void* window, std::intptr_t) {
    // Compares addresses without touching the control, so it also works for one that is already
    // destroyed.
    return job->kind == STRUCTTYPE::FetchRequest && ControlOfFetch(*job) == window;
}

void RemoveJobsOfFrame(CFrameWnd* frame) {
    RemoveJobs(IsJobOfFrame, frame);
}

void RemoveFetchesOf(CWnd* control) {
    RemoveJobs(MatchesWindowRequest, control);
}
