// A failure of one of the Application Manager's commands. It is thrown by value and reported at most once.
#pragma once

#include "editor/foundation/Texts.h"
#include "platform/classlib/core/Object.h"

class TError : public CObject {
public:
    // The originator is the failing routine's name, and has to outlive the error.
    TError(const char* originator, const CString& description) : m_originator(originator), m_description(description) {}
    TError(const char* originator, UINT descriptionId) : TError(originator, LoadText(descriptionId)) {}

    // With IDS_REPORT_FORMAT: the originator and the description. An id of 0 only counts the error as reported.
    void Report(UINT formatId);
    // With IDS_REPORT_WITH_ERROR_FORMAT: the originator, the description and that string.
    void Report(UINT formatId, UINT textId);

    // Shows the format, filled with the texts, in an error box, and returns the button.
    static int ShowError(UINT formatId, const char* a = nullptr, const char* b = nullptr, const char* c = nullptr);
    static int ShowErrorWithString(UINT formatId, const char* a, UINT textId, const char* b);

private:
    const char* m_originator;
    CString m_description;
    bool m_reported = false;
};
