#include "platform/classlib/dialogs/FileDialog.h"

#include <algorithm>
#include <cstring>

#include "platform/classlib/core/Exception.h"
#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// Room for a multiple selection.
constexpr size_t kFileBufferSize = 32 * 1024;

// The dialog whose window is about to appear. The structure's custom data belongs to the caller.
thread_local CFileDialog* openingDialog = nullptr;

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : CDialog(0, parent),
      m_open(open),
      m_extension(defaultExtension ? defaultExtension : ""),
      m_filter(filter ? filter : ""),
      m_fileBuffer(kFileBufferSize) {
    m_extension.erase(0, m_extension.find_first_not_of("*."));
    if (fileName) win::CopyText(m_fileBuffer, fileName);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    if (!m_extension.empty()) m_ofn.lpstrDefExt = m_extension.c_str();
    if (!m_filter.empty()) {
        m_filter += '|';
        std::ranges::replace(m_filter, '|', '\0');
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

INT_PTR CFileDialog::DoModal() {
    if (!m_ofn.hwndOwner) m_ofn.hwndOwner = GetModalOwner();
    if (m_ofn.Flags & (OFN_ENABLETEMPLATE | OFN_ENABLEHOOK) && !m_ofn.lpfnHook) {
        m_ofn.Flags |= OFN_ENABLEHOOK;
        m_ofn.lpfnHook = HookProc;
    }
    const win::ScopedValue opening(openingDialog, this);
    return (m_open ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn)) ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG || !openingDialog) return FALSE;
    CFileDialog* dialog = std::exchange(openingDialog, nullptr);
    try {
        if (!dialog->SubclassWindow(window)) return FALSE;
        classlib::PassComboBoxAltKeys(window);
        return dialog->OnInitDialog();
    } catch (...) {
        ReportCurrentException();
        return TRUE;
    }
}

CString CFileDialog::GetFileTitle() const {
    return win::BaseNameOf(m_ofn.lpstrFile);
}

std::vector<CString> CFileDialog::GetPathNames() const {
    // Several files come as the folder and then the names, each with its terminator.
    const char* const folder = m_ofn.lpstrFile;
    if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || std::strlen(folder) >= m_ofn.nFileOffset) return {GetPathName()};
    std::vector<CString> paths;
    for (const char* name = folder + m_ofn.nFileOffset; *name; name += std::strlen(name) + 1) {
        paths.emplace_back(win::JoinPath(folder, name));
    }
    return paths;
}
