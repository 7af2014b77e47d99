#include "platform/classlib/core/Exception.h"

#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/win/Handles.h"

void ReportCurrentException() noexcept {
    // Messages keep arriving while the box is open, and a timer that fails at every tick must not pile boxes up.
    static thread_local bool reporting = false;
    if (reporting) return;
    const win::ScopedValue reportingNow(reporting, true);
    try {
        throw;
    } catch (const CUserException&) {
        return;
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_ICONERROR);
    } catch (...) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILED, MB_ICONERROR);
    }
}
