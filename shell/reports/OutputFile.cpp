/*
 * Asks the user where to save a report and writes its texts there, one per line. AskForOutputFile
 * gives a path only after the dialog and, for a file that exists, a confirmation; WriteOutputFile
 * joins the texts, writes them in one call and reports a failure.
 */
#include "shell/reports/OutputFile.h"

#include <algorithm>
#include <iterator>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/Messages.h"

namespace shell {
namespace {

constexpr int kPathBufferSize = 256;

bool IsLineEnd(char character) {
    return character == '\r' || character == '\n';
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    const win::WaitCursor wait;
    std::string text;
    for (const std::string& line : lines) {
        // Each line-end character becomes one space, so a text with "\r\n" in its middle gets two
        // spaces there and still fills a single line.
        std::ranges::replace_copy_if(line, std::back_inserter(text), IsLineEnd, ' ');
        text += "\r\n";
    }
    return win::WriteWholeFile(path, text);
}

}  // namespace

std::optional<std::string> AskForOutputFile(const char* title) {
    char path[kPathBufferSize] = "";
    if (!CommonFileDialog(App().m_hInstance, App().m_hMainWnd, path, kPathBufferSize, "Debug output files (*.DBG)",
                          "DBG", title, /*save=*/true, /*initialFolder=*/nullptr)) {
        return std::nullopt;
    }
    if (win::IsFile(path) && ShowMessage(win::Format("%s\rThis file already exists.\rReplace existing file.", path),
                                         MB_YESNO | MB_ICONERROR) != IDYES) {
        return std::nullopt;
    }
    return path;
}

bool WriteOutputFile(const std::string& path, const std::vector<std::string>& lines) {
    if (WriteLines(path, lines)) return true;
    ReportCannotCreateFile(path);
    return false;
}

}  // namespace shell
