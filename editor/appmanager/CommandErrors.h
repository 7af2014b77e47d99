// How the Application Manager's commands report what is thrown inside them.
#pragma once

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/dialogs/TError.h"
#include "platform/database/ErrorInfo.h"

// Runs `work`. False when it threw; that has then been shown with the routine's name and its failure text.
template <class Work>
bool ReportingErrors(const char* originator, UINT failureId, Work work) {
    try {
        work();
        return true;
    } catch (TError& error) {
        error.Report(IDS_REPORT_WITH_ERROR_FORMAT, failureId);
    } catch (const ErrorInfo& error) {
        TError::ShowErrorWithString(IDS_REPORT_WITH_ERROR_FORMAT, originator, failureId, error.FormatErrMsg());
    }
    return false;
}

// The answer of a command that finds the database thread blocked by another.
inline void BeepDatabaseBusy() {
    constexpr DWORD kFrequency = 3000;
    constexpr DWORD kMilliseconds = 500;
    ::Beep(kFrequency, kMilliseconds);
}
