#include "shell/app/Messages.h"

#include "platform/win/MessageBoxes.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"

namespace shell {

int ShowMessage(const std::string& text, UINT style, HWND owner) {
    return win::MessageBoxOver(owner ? owner : App().m_hMainWnd, text.c_str(), kMainCaption, style);
}

void ReportCannotCreateFile(const std::string& path) {
    ShowMessage(win::Format("%s\rError creating file.", path.c_str()));
}

}  // namespace shell
