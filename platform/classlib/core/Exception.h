// The class library's exceptions. They are thrown by value and caught by reference.
#pragma once

#include <windows.h>

#include <stdexcept>

#include "platform/classlib/core/String.h"

class CException : public std::runtime_error {
public:
    explicit CException(const CString& message) : std::runtime_error(message.Str()) {}
};

// Abandons an operation of which the user has been told already, so nothing more is shown.
class CUserException : public CException {
public:
    CUserException() : CException("") {}
};

// Shows the exception that is being handled, whatever its type. Call it from a catch block.
void ReportCurrentException() noexcept;
