#include "platform/classlib/app/CmdUI.h"

#include "platform/classlib/app/CmdTarget.h"

using classlib::MessageKind;
using classlib::RoutedMessage;

void CCmdUI::Enable(BOOL enable) {
    m_enableCalled = true;
    m_enabled = enable != FALSE;
    ShowEnabled(m_enabled);
}

void CCmdUI::DoUpdate(CCmdTarget& target, bool disableIfNoHandler) {
    m_enableCalled = false;
    RoutedMessage update{.kind = MessageKind::Update, .id = m_nID, .ui = this};
    target.RouteCommand(update);
    if (m_enableCalled || !disableIfNoHandler) return;

    RoutedMessage probe{.kind = MessageKind::Command, .id = m_nID, .probe = true};
    Enable(target.RouteCommand(probe));
}
