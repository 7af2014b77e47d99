#include "editor/foundation/dialogs/DbWaitDialog.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/classlib/dialogs/DataExchange.h"

// Without a parent it belongs to the window whose command waits, which takes the activation back when it goes.
DbWaitDialog::DbWaitDialog(CWnd* parent) : CDialog(IDD_DB_WAIT, parent) {
    if (Create(IDD_DB_WAIT, parent ? parent : CWnd::GetActiveWindow())) Play();
}

DbWaitDialog::~DbWaitDialog() {
    if (m_hWnd) CDialog::DestroyWindow();
}

void DbWaitDialog::Play() {
    constexpr int kLastFrame = -1;
    constexpr int kForEver = -1;
    ShowWindow(SW_SHOW);
    // The command that follows dispatches no messages, so this is the only chance to paint.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_animation.Play(0, kLastFrame, kForEver);
}

void DbWaitDialog::Hide() {
    m_animation.Stop();
    ShowWindow(SW_HIDE);
}

BOOL DbWaitDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadText(IDS_WORKING));
    m_animation.Open(IDR_WAIT_ANIMATION);
    return TRUE;
}

void DbWaitDialog::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_WAIT_ANIMATION, m_animation);
}
