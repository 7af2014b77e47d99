// A failure of the object database: kept as the thread's last error, and thrown by the kThrowOnError forms.
#pragma once

#include <stdexcept>
#include <string>

// The options of FormatErrMsg. All give the same text.
enum class ErrorFormat { Message = 32, Flagged = 48, Detailed = 52, Unflagged = 56, Everything = 65535 };

class ErrorInfo : public std::runtime_error {
public:
    explicit ErrorInfo(const std::string& message, bool fromStorage = false)
        : std::runtime_error(message), isStorageError(fromStorage) {}

    const char* FormatErrMsg(ErrorFormat = ErrorFormat::Message) const { return what(); }

    bool isStorageError;  // the file failed, as opposed to a request that was refused
};

// This thread's last error, null before the first. A later success does not clear it; the next failure replaces it.
const ErrorInfo* HLI_GetErrorInfo();

// For the libraries built on the database, whose failures are reported the same way.
void HLI_SetErrorInfo(const ErrorInfo& error);

[[noreturn]] void HLI_ThrowLastError();

// Passes a call's result on, or throws the last error when it is false or null.
template <class Result>
Result ThrowIfFailed(Result result) {
    if (!result) HLI_ThrowLastError();
    return result;
}
