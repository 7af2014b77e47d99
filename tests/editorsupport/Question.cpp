/*
 * Answers the dialog when it appears, but first copies what the tests ask about, since the
 * controls are gone once the posted button closes it.
 */
#include "tests/editorsupport/Question.h"

#include "platform/win/Text.h"
#include "tests/support/Desktop.h"

// m_dialog is declared last, so the members that its handler writes exist before it and outlive
// it.
Question::Question(int button)
    : m_dialog("Confirm Database Update", [this, button](HWND dialog) {
          m_text = win::ItemText(dialog, IDC_CONFIRM_PROMPT);
          m_offeredYesToAll = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_CONFIRM_YES_TO_ALL));
          test::PostCommand(dialog, button);
      }) {}

std::string Question::Text() const {
    m_dialog.Wait();
    return m_text;
}

bool Question::OfferedYesToAll() const {
    m_dialog.Wait();
    return m_offeredYesToAll;
}
