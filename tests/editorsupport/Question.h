// Answering the question that the editor asks before an update.
#pragma once

#include <string>

#include "editor/dbupdate/DbUpdateIds.h"
#include "tests/support/Dialogs.h"

// The next "Confirm Database Update", answered with a button.
class Question {
public:
    explicit Question(int button = IDC_CONFIRM_YES);
    // These wait for the dialog.
    std::string Text() const;
    bool OfferedYesToAll() const;

private:
    std::string m_text;
    bool m_offeredYesToAll = false;
    test::ExpectedDialog m_dialog;
};
