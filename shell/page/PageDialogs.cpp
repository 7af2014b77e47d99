#include "shell/page/PageDialogs.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/FileNames.h"
#include "shell/app/Messages.h"

namespace shell {
namespace {

constexpr char kPageExtension[] = "SDT";
constexpr int kPathSize = 256;

std::optional<std::string> PageFileDialog(const char* title, bool save, const std::string& proposal) {
    const CDTApp& app = App();
    char path[kPathSize] = {};
    win::CopyText(path, proposal);
    const std::string folder = DirectoryOfPath(app.m_pageFile.str());
    const bool chosen = CommonFileDialog(app.m_hInstance, app.m_hMainWnd, path, kPathSize, "Page files (*.SDT)",
                                         kPageExtension, title, save, folder.c_str());
    if (!chosen || *path == '\0') return std::nullopt;
    return path;
}

// IDYES, IDNO or IDCANCEL; IDYES at once when there is nothing to overwrite.
int QueryOverwritePage(const std::string& path) {
    if (!win::IsFile(path)) return IDYES;
    return ShowMessage(
        win::Format("The page file %s already exists.\rDo you want to replace the existing file?", path.c_str()),
        MB_YESNOCANCEL | MB_ICONEXCLAMATION);
}

// Asks again for as long as the author chooses an existing file and declines to replace it.
template <typename AskAgain>
std::optional<std::string> UntilOverwriteAccepted(std::optional<std::string> path, AskAgain askAgain) {
    for (; path; path = askAgain()) {
        const int answer = QueryOverwritePage(*path);
        if (answer == IDYES) return path;
        if (answer != IDNO) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AskForPageToOpen() {
    return PageFileDialog("Open Page", /*save=*/false, "");
}

std::optional<std::string> AskForPageToSave() {
    const auto ask = [](const std::string& proposal = {}) {
        return PageFileDialog("Save Page As", /*save=*/true, proposal);
    };
    return UntilOverwriteAccepted(ask(App().m_pageFile.str()), ask);
}

std::optional<std::string> AskForNewPage(const char* path) {
    // The Open dialog does not always give a new name its default extension, without which Open Page would not list it.
    const auto ask = [] {
        std::optional<std::string> chosen =
            PageFileDialog("New Page", /*save=*/false, UniquePageFileName("Page", kPageExtension));
        if (chosen && win::ExtensionOf(*chosen).empty() && !win::IsFile(*chosen))
            *chosen += std::string(".") + kPageExtension;
        return chosen;
    };
    return UntilOverwriteAccepted(path ? win::FullPath(path) : ask(), ask);
}

}  // namespace shell
