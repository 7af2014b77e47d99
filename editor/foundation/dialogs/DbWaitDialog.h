// The modeless "Working... Please wait." window of long database commands.
#pragma once

#include "platform/classlib/controls/AnimateCtrl.h"
#include "platform/classlib/dialogs/Dialog.h"

// Visible and moving from construction to destruction. Hide it before a message box, and Play it afterwards.
class DbWaitDialog : public CDialog {
public:
    explicit DbWaitDialog(CWnd* parent = nullptr);
    ~DbWaitDialog() override;

    void Play();
    void Hide();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CAnimateCtrl m_animation;
};
