// The controls that need only a line or two outside their headers.
#include "platform/classlib/controls/AnimateCtrl.h"
#include "platform/classlib/controls/Button.h"
#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/controls/ListBox.h"
#include "platform/classlib/controls/Static.h"
#include "platform/classlib/controls/TabCtrl.h"

namespace {

// Asks for the length first and then for the text, so the caller must pass two messages of the
// same kind of control.
CString ListItemText(const CWnd& list, UINT lengthMessage, UINT textMessage, int index) {
    const auto length = static_cast<int>(list.SendMessage(lengthMessage, index));
    CString text;
    // An error (-1) and an item without text (0) both end here with an empty string.
    if (length <= 0) return text;
    // The control writes a terminating null as well: "Red" reports 3 but fills 4 bytes.
    list.SendMessage(textMessage, index, reinterpret_cast<LPARAM>(text.GetBuffer(length)));
    text.ReleaseBuffer();
    return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CString CComboBox::GetLBText(int index) const {
    return ListItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}
