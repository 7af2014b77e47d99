// What DoDataExchange calls to move values between members and controls (DDX_) and to check them (DDV_).
#pragma once

#include <windows.h>

#include "platform/classlib/core/String.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control of that id, which a following Fail gives the focus to. Throws when there is none.
    HWND PrepareCtrl(int id);
    // Abandons the exchange; tell the user why first.
    [[noreturn]] void Fail();

    const BOOL m_bSaveAndValidate;
    CWnd* const m_pDlgWnd;

private:
    HWND m_lastControl = nullptr;
};

void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Text(CDataExchange* exchange, int id, int& value);
// For a field that holds a path: the narrow path that reaches what the typed one names, which the system hands over
// wide. One that has none, or that names a device, is refused with a box that shows it.
void DDX_Path(CDataExchange* exchange, int id, CString& value);
// For a field that holds a name, which the system hands over wide: the name where the code page holds every letter of
// it. Another is refused with a box that shows it, naming it as `what`, for its look-alike would be another name.
void DDX_Name(CDataExchange* exchange, int id, CString& value, const char* what = "the name");
// For what a dialog does before it is confirmed, such as Browse: the path in the field as DDX_Path takes it, and false,
// with the value as it was and no box, where the field names nothing that a narrow path reaches. OK refuses that one.
bool ReadReachablePath(CWnd& dialog, int id, CString& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);
// The index of the checked button in the group that starts with that id; -1 for none.
void DDX_Radio(CDataExchange* exchange, int id, int& value);
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
// Makes the object that of the control, at the first exchange.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
