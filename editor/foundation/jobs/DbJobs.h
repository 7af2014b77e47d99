// Handing work to the current database thread, and taking it back.
//
// A job reads the database and posts refresh nodes. It never sends a window message, since the UI thread may be
// waiting for it.
#pragma once

#include <cstdint>

#include "platform/database/DBThrd.h"

class CWnd;

// The base of all arguments but those of kind FetchRequest and Other, so that a job that never runs leaks none.
// Pass the address of this base as the argument.
struct DbJobArgument {
    virtual ~DbJobArgument() = default;
};

// Runs the job through RunDbJob; the frame, which may be null, shows that it is busy meanwhile. The kind has to tell
// the truth about the argument: see DisposeJobArgument. False when there is no thread to take the job.
bool SubmitDbJob(CFrameWnd* frame, DbJob job, void* argument, STRUCTTYPE kind, ThreadLevel level);

// The wrapper of every job. It skips a job whose frame has closed, lets no exception out, and always signals the end.
void RunDbJob(tag_DBThreadParams* params);

// Frees the argument of a job that is dropped or skipped: a FetchRequest or a DbJobArgument. Kind Other owns nothing.
void DisposeJobArgument(void* argument, STRUCTTYPE kind);

// For a job: whether it is asked to end early.
bool IsDbStopRequested();

// Until the current database thread, if any, has finished its job.
void WaitForDbThread();

// Starts the next waiting job if the thread is idle. RETURNS FALSE WHEN IT STARTED ONE.
bool DispatchQueuedDbJob();

// Predicates for CThreadQueue::RemoveNode. The first matches every job when `window` is null. For a frame it matches
// the fetches of its views and all jobs that are no fetch, but spares the re-import of edited files.
int IsJobOfFrame(tag_DBThreadParams* job, STRUCTTYPE kind, void* window, std::intptr_t value);
// The fetches whose control is `window`.
int MatchesWindowRequest(tag_DBThreadParams* job, STRUCTTYPE kind, void* window, std::intptr_t value);

// These drop the waiting jobs that the two predicates match.
void RemoveJobsOfFrame(CFrameWnd* frame);
void RemoveFetchesOf(CWnd* control);
