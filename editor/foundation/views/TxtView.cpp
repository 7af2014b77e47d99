/*
 * Fills a read-only edit control from a global memory block and remembers which tree the text came
 * from.
 */
#include "editor/foundation/views/TxtView.h"

#include <string>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"

IMPLEMENT_DYNCREATE(CTxtView, CEditView)

void CTxtView::SetText(HGLOBAL block, BaseTree* owner) {
    if (const win::LockedGlobal content{block}) {
        m_owner = owner;
        CEdit& edit = GetEditCtrl();
        edit.LimitText();
        edit.SetSel(0, -1);
        // The string copy supplies the terminating null that ReplaceSel needs and the block may
        // lack.
        edit.ReplaceSel(std::string(win::BoundedText(content.Bytes())).c_str());
        edit.SendMessage(EM_SCROLLCARET);
        edit.SetReadOnly();
    }
    RedrawWindow();
}
