/*
 * Shows the system's Open and Save dialogs and keeps the chosen files as narrow paths. The
 * constructor fills the narrow m_ofn; DoModal copies it into a WideRequest, runs the wide dialog
 * and passes the choice to TakeChosen, which stores the paths in m_paths and the first one back in
 * m_ofn's buffer. When a template or hook is asked for and no hook procedure is set, HookProc
 * attaches the object to the window, finding it through the thread's openingDialog.
 */
#include "platform/classlib/dialogs/FileDialog.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>

#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/core/Exception.h"
#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// Room for a multiple selection.
constexpr size_t kFileBufferSize = 32 * 1024;

// The dialog whose window is about to appear. The structure's custom data belongs to the caller.
thread_local CFileDialog* openingDialog = nullptr;

std::wstring WideOrEmpty(const char* text) {
    return text ? win::ToWide(text) : std::wstring();
}

// Null and empty mean different things to the system, such as the default title against a blank
// one, so a null member stays null.
const wchar_t* OrNull(const std::wstring& text, const char* narrow) {
    return narrow ? text.c_str() : nullptr;
}

// The wide form of an OPENFILENAME: the system names what the user chose wide, and the narrow form would best-fit it.
struct WideRequest : win::Pinned {
    // The filter comes as a std::string because its parts are separated by null characters, and a
    // conversion from the bare pointer would stop at the first.
    WideRequest(const OPENFILENAME& narrow, const std::string& narrowFilter)
        : filter(win::ToWide(narrowFilter)),
          file(win::ToWide(narrow.lpstrFile)),
          folder(WideOrEmpty(narrow.lpstrInitialDir)),
          title(WideOrEmpty(narrow.lpstrTitle)),
          extension(WideOrEmpty(narrow.lpstrDefExt)),
          templateName(IS_INTRESOURCE(narrow.lpTemplateName) ? std::wstring() : WideOrEmpty(narrow.lpTemplateName)) {
        // Must come before data() is taken below, since growing the string may move it. The added
        // characters are nulls, and at least one follows the initial name.
        file.resize(std::max<size_t>(narrow.nMaxFile, file.size() + 1));
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = narrow.hwndOwner;
        dialog.hInstance = narrow.hInstance;
        dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
        dialog.nFilterIndex = narrow.nFilterIndex;
        dialog.lpstrFile = file.data();
        dialog.nMaxFile = static_cast<DWORD>(file.size());
        dialog.lpstrInitialDir = OrNull(folder, narrow.lpstrInitialDir);
        dialog.lpstrTitle = OrNull(title, narrow.lpstrTitle);
        dialog.Flags = narrow.Flags;
        dialog.lpstrDefExt = OrNull(extension, narrow.lpstrDefExt);
        dialog.lCustData = narrow.lCustData;
        dialog.lpfnHook = narrow.lpfnHook;
        dialog.lpTemplateName = IS_INTRESOURCE(narrow.lpTemplateName)
                                    ? reinterpret_cast<const wchar_t*>(narrow.lpTemplateName)
                                    : OrNull(templateName, narrow.lpTemplateName);
    }

    // Several files come as the folder and then the names, each with its terminator.
    std::vector<std::wstring> Chosen() const {
        const std::wstring_view first = file.c_str();
        // For one file the text runs past the name's offset: C:\a\b.txt has 10 characters and
        // offset 5. For several, the folder C:\a has 4 and its terminator comes before offset 5.
        if (!(dialog.Flags & OFN_ALLOWMULTISELECT) || first.size() >= dialog.nFileOffset) return {std::wstring(first)};
        std::vector<std::wstring> paths;
        for (const wchar_t* name = file.c_str() + dialog.nFileOffset; *name; name += std::wcslen(name) + 1) {
            paths.push_back(std::wstring(first) + (first.ends_with(L'\\') ? L"" : L"\\") + name);
        }
        return paths;
    }

    // Its pointers lead into the strings below, so these must not change or move while the dialog
    // runs.
    OPENFILENAMEW dialog{};
    std::wstring filter, file, folder, title, extension, templateName;
};

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : CDialog(0, parent),
      m_open(open),
      m_extension(defaultExtension ? defaultExtension : ""),
      m_filter(filter ? filter : ""),
      m_fileBuffer(kFileBufferSize) {
    // Both "*.txt" and ".txt" become "txt". Where nothing but stars and dots is given, the text
    // becomes empty and no default extension is set.
    m_extension.erase(0, m_extension.find_first_not_of("*."));
    if (fileName) win::CopyText(m_fileBuffer, fileName);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    if (!m_extension.empty()) m_ofn.lpstrDefExt = m_extension.c_str();
    if (!m_filter.empty()) {
        // The list must end with two nulls: this bar becomes the last part's terminator, and c_str
        // supplies the second. "Text|*.txt" thus becomes two terminated strings.
        m_filter += '|';
        std::ranges::replace(m_filter, '|', '\0');
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

INT_PTR CFileDialog::DoModal() {
    if (!m_ofn.hwndOwner) m_ofn.hwndOwner = GetModalOwner();
    // Only a dialog with a template or hook flag gets HookProc, and a hook procedure that is
    // already set is kept.
    if (m_ofn.Flags & (OFN_ENABLETEMPLATE | OFN_ENABLEHOOK) && !m_ofn.lpfnHook) {
        m_ofn.Flags |= OFN_ENABLEHOOK;
        m_ofn.lpfnHook = HookProc;
    }
    // Copies m_ofn, so the owner and the hook have to be settled before this.
    WideRequest request(m_ofn, m_filter);
    {
        const win::ScopedValue opening(openingDialog, this);
        if (!(m_open ? ::GetOpenFileNameW(&request.dialog) : ::GetSaveFileNameW(&request.dialog))) return IDCANCEL;
    }
    // The system reports the user's choices, such as the read-only box and the filter, in the wide
    // structure; callers read them from m_ofn.
    m_ofn.Flags = request.dialog.Flags;
    m_ofn.nFilterIndex = request.dialog.nFilterIndex;
    return TakeChosen(request.Chosen()) ? IDOK : IDCANCEL;
}

// Each file by the narrow path that reaches it; one that has none, or that would open a device, is refused by name.
bool CFileDialog::TakeChosen(const std::vector<std::wstring>& chosen) {
    m_paths.clear();
    for (const std::wstring& wide : chosen) {
        // An Open dialog that needs no existing file gives a new one too.
        std::string refusal;
        if (const std::optional<std::string> path = win::ReachablePath(wide, "the file", refusal)) {
            m_paths.emplace_back(*path);
        } else {
            AfxMessageBox(refusal.c_str(), MB_OK | MB_ICONWARNING);
        }
    }
    // Refused files are left out without failing the rest: of three files with one refused, two
    // remain and the result is IDOK.
    if (m_paths.empty()) return false;
    const std::string& first = m_paths.front().Str();
    win::CopyText(m_fileBuffer, first.c_str());
    // For C:\a\b.txt this gives 10 - 5 = 5, the start of the name. The extension offset below is
    // 10 - 4 + 1 = 7, just past the dot, or the text's length when there is no extension.
    m_ofn.nFileOffset = static_cast<WORD>(first.size() - win::FileNameOf(first).size());
    const size_t extension = win::ExtensionOf(first).size();
    m_ofn.nFileExtension = static_cast<WORD>(extension ? first.size() - extension + 1 : first.size());
    return true;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG || !openingDialog) return FALSE;
    // Taken once, so that a later WM_INITDIALOG cannot attach the same object to a second window.
    CFileDialog* dialog = std::exchange(openingDialog, nullptr);
    try {
        if (!dialog->SubclassWindow(window)) return FALSE;
        classlib::PassComboBoxAltKeys(window);
        return dialog->OnInitDialog();
    } catch (...) {
        // An exception must not unwind through the system's dialog code; the dialog stays open
        // after the report.
        ReportCurrentException();
        return TRUE;
    }
}

CString CFileDialog::GetFileTitle() const {
    return win::BaseNameOf(m_ofn.lpstrFile);
}

std::vector<CString> CFileDialog::GetPathNames() const {
    return m_paths;
}

bool BrowseForFieldPath(CWnd& dialog, int field, BOOL open, const char* defaultExtension, const char* filter,
                        CString& path) {
    // The result is not needed: if the field holds no usable path, the chooser starts from the
    // value the caller passed in. After a cancel the field is unchanged, but path may already hold
    // what was read here.
    ReadReachablePath(dialog, field, path);
    CFileDialog chooser(open, defaultExtension, path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, &dialog);
    if (chooser.DoModal() != IDOK) return false;
    path = chooser.GetPathName();
    dialog.SetDlgItemText(field, path);
    return true;
}
