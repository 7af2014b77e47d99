// Reading a class's description on the database thread.
#pragma once

#include <atomic>
#include <memory>

#include "platform/database/hliptrs.h"

class CWnd;

// Shared with the job, which may outlive the editor.
using StaleFlag = std::shared_ptr<std::atomic<bool>>;

// Posts a SetDescription node for the editor. A job that is stopped or dropped before it has read raises `stale`; a
// stopped one posts "More..." without a class.
void FetchDescription(CWnd& editor, ODBBaseClassPtr cls, StaleFlag stale);
