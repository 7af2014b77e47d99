/*
 * Hands ChooseFont a structure that points at m_lf, so the font the user picks lands where
 * GetCurrentFont copies it from.
 */
#include "platform/classlib/dialogs/FontDialog.h"

CFontDialog::CFontDialog(const LOGFONT* font, DWORD flags, CWnd* parent) : CDialog(0, parent) {
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
    if (font) {
        m_lf = *font;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

INT_PTR CFontDialog::DoModal() {
    m_cf.hwndOwner = GetModalOwner();
    return ::ChooseFont(&m_cf) ? IDOK : IDCANCEL;
}
