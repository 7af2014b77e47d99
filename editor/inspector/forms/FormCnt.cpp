#include "editor/inspector/forms/FormCnt.h"

#include <algorithm>

#include "editor/dbupdate/Confirmations.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/dialogs/TError.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/forms/FormLayout.h"
#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr int kRightMargin = 10;
constexpr int kButtonGap = 4;

struct Row {
    int label;
    int edit;
    int button;
    ContentKind kind;
};

constexpr Row kRows[] = {
    {IDC_UP_BITMAP_LABEL, IDC_UP_BITMAP_FILE, IDC_UP_BITMAP_BROWSE, ContentKind::UpBitmap},
    {IDC_DOWN_BITMAP_LABEL, IDC_DOWN_BITMAP_FILE, IDC_DOWN_BITMAP_BROWSE, ContentKind::DownBitmap},
    {IDC_READ_ONLY_BITMAP_LABEL, IDC_READ_ONLY_BITMAP_FILE, IDC_READ_ONLY_BITMAP_BROWSE, ContentKind::ReadOnlyBitmap},
    {IDC_UP_SOUND_LABEL, IDC_UP_SOUND_FILE, IDC_UP_SOUND_BROWSE, ContentKind::UpSound},
    {IDC_DOWN_SOUND_LABEL, IDC_DOWN_SOUND_FILE, IDC_DOWN_SOUND_BROWSE, ContentKind::DownSound},
};
constexpr size_t kRowCount = std::size(kRows);

struct FileType {
    UINT filterId;
    std::vector<const char*> extensions;  // the usual one first
};

ContentKind KindOfRow(size_t row, bool cursorMode) {
    return cursorMode ? ContentKind::Cursor : kRows[row].kind;
}

FileType FileTypeOf(ContentKind kind) {
    if (kind == ContentKind::Cursor) return {IDS_CURSOR_FILE_FILTER, {".cur"}};
    if (kind == ContentKind::UpSound || kind == ContentKind::DownSound) return {IDS_SOUND_FILE_FILTER, {".wav"}};
    return {IDS_IMAGE_FILE_FILTER, {".bmp", ".jpg", ".gif", ".tif", ".pic", ".tga"}};
}

bool IsContentFile(const std::string& path, ContentKind kind) {
    const auto isItsExtension = [&](const char* extension) { return win::EndsWithNoCase(path, extension); };
    return win::IsFile(path) && std::ranges::any_of(FileTypeOf(kind).extensions, isItsExtension);
}

UINT QuestionFor(bool cursorMode, bool removing) {
    if (cursorMode) return removing ? IDS_CONFIRM_REMOVE_CURSOR : IDS_CONFIRM_SET_CURSOR;
    return removing ? IDS_CONFIRM_REMOVE_BUTTON_CONTENT : IDS_CONFIRM_SET_BUTTON_CONTENT;
}

CFormCnt::Files ReadContent(DWORD id, bool cursorMode) {
    const CApplicationProperty& store = *GetQuildoc()->GetAppProp();
    CFormCnt::Files files;
    auto& [up, down, readOnly, upSound, downSound] = files;
    if (cursorMode) {
        store.GetCursorContent(id, &files.front());
    } else {
        store.GetButtonContent(id, &up, &down, &readOnly, &upSound, &downSound);
    }
    return files;
}

}  // namespace

IMPLEMENT_DYNCREATE(CFormCnt, ValueForm)

BEGIN_MESSAGE_MAP(CFormCnt, ValueForm)
    ON_WM_SIZE()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_UP_BITMAP_BROWSE, IDC_DOWN_SOUND_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CFormCnt::CFormCnt() : ValueForm(IDD_CONTENT_FORM) {}

void CFormCnt::LoadFromItem() {
    if (!HasItem()) return;
    m_cursorMode = GetItemImage() == ItemImage::Content;
    if (m_buttonCaption.IsEmpty()) m_buttonCaption = GetDlgItemText(IDC_UP_BITMAP_LABEL);
    SetDlgItemText(IDC_UP_BITMAP_LABEL, m_cursorMode ? LoadText(IDS_FLYOVER_CURSOR) : m_buttonCaption);
    for (const Row& row : std::span(kRows).subspan(1)) {
        for (const int id : {row.label, row.edit, row.button}) {
            GetDlgItem(id)->ShowWindow(m_cursorMode ? SW_HIDE : SW_SHOW);
        }
    }
    m_kept = GetSelection().IsMultiple() ? Files() : ReadContent(GetSelection().GetFirst(), m_cursorMode);
    ShowFiles(m_kept);
}

int CFormCnt::ApplyContent() {
    if (m_asking) return IDCANCEL;
    const std::optional<Files> read = ReadFiles();
    // As for a file that is missing, nothing is changed once the box has named it.
    if (!read) return IDYES;
    const Files& files = *read;
    if (!HasItem() || std::ranges::equal(files, m_kept, win::EqualsNoCase)) return IDNO;

    const CallScope keepAlive(*this);
    const win::ScopedValue asking(m_asking, true);
    const DWORD id = GetSelection().IsMultiple() ? 0 : GetSelection().GetFirst();
    const bool removing = files == Files();
    const int answer = ConfirmDbUpdate(QuestionFor(m_cursorMode, removing), /*allowYesToAll=*/false);
    if (answer != IDYES) {
        ShowFiles(m_kept);
        return answer;
    }
    if (!CheckFiles(files)) return IDYES;

    const Files oldFiles = std::exchange(m_kept, files);
    if (id == 0) return IDYES;
    if (removing) {
        RemoveContent(id, oldFiles);
    } else {
        SetContent(id, files);
    }
    return IDYES;
}

// Names each file that is missing or of the wrong type.
bool CFormCnt::CheckFiles(const Files& files) const {
    bool allGood = true;
    for (size_t row = 0; row < kRowCount; ++row) {
        if (files[row].empty() || IsContentFile(files[row], KindOfRow(row, m_cursorMode))) continue;
        TError::ShowError(IDS_CONTENT_FILE_NOT_FOUND, files[row].c_str());
        allGood = false;
    }
    return allGood;
}

void CFormCnt::SetContent(DWORD id, const Files& files) {
    CApplicationProperty& store = *GetQuildoc()->GetAppProp();
    const auto& [up, down, readOnly, upSound, downSound] = files;
    const bool set = m_cursorMode ? store.SetCursorContent(id, files.front().c_str())
                                  : store.SetButtonContent(id, up.c_str(), down.c_str(), readOnly.c_str(),
                                                           upSound.c_str(), downSound.c_str());
    if (!set) return;
    CScene* scene = GetQuildoc()->GetActiveScene();
    for (size_t row = 0; scene && row < kRowCount; ++row) {
        if (!files[row].empty()) scene->SetScnCntItem(id, files[row].c_str(), KindOfRow(row, m_cursorMode));
    }
    SetLabelValue(LoadText(IDS_USING_CONTENT));
}

void CFormCnt::RemoveContent(DWORD id, const Files& oldFiles) {
    CApplicationProperty& store = *GetQuildoc()->GetAppProp();
    if (!(m_cursorMode ? store.RemoveCursorContent(id) : store.RemoveButtonContent(id))) return;
    CScene* scene = GetQuildoc()->GetActiveScene();
    for (size_t row = 0; scene && row < kRowCount; ++row) {
        if (!oldFiles[row].empty()) scene->RemScnCntItem(id, oldFiles[row].c_str(), KindOfRow(row, m_cursorMode));
    }
    SetLabelValue(LoadText(IDS_NOT_USING_CONTENT));
}

std::optional<CFormCnt::Files> CFormCnt::ReadFiles() const {
    Files files;
    for (size_t row = 0; row < kRowCount; ++row) {
        std::string refusal;
        const std::optional<std::string> path =
            win::TypedPath(::GetDlgItem(m_hWnd, kRows[row].edit), "the file", refusal);
        if (!path) {
            win::TaskModalMessageBox(refusal.c_str(), LoadText(IDS_MESSAGE_CAPTION), MB_OK | MB_ICONWARNING);
            return std::nullopt;
        }
        files[row] = *path;
    }
    return files;
}

void CFormCnt::ShowFiles(const Files& files) {
    for (size_t row = 0; row < kRowCount; ++row) SetDlgItemText(kRows[row].edit, files[row].c_str());
}

void CFormCnt::OnBrowse(UINT button) {
    const auto row = std::ranges::find(kRows, static_cast<int>(button), &Row::button);
    if (row == std::end(kRows)) return;
    const FileType type = FileTypeOf(KindOfRow(row - kRows, m_cursorMode));
    // A typed name that no narrow path reaches starts the dialog empty, and not at a look-alike.
    CString current;
    ReadReachablePath(*this, row->edit, current);
    // The dialog puts the period in front of the default extension itself.
    const char* defaultExtension = type.extensions.front() + 1;
    CFileDialog dialog(/*open=*/TRUE, defaultExtension, current.Str().ends_with('\\') ? "" : current.GetString(),
                       OFN_FILEMUSTEXIST | OFN_EXTENSIONDIFFERENT, LoadText(type.filterId), this);
    if (dialog.DoModal() == IDOK && !dialog.GetPathName().IsEmpty()) SetDlgItemText(row->edit, dialog.GetPathName());
}

// Paths are long, so the edits take all the room there is.
void CFormCnt::OnSize(UINT type, int width, int height) {
    ValueForm::OnSize(type, width, height);
    const int right = std::max(GetClientRect().right, GetTotalSize().cx) - GetScrollPosition().x - kRightMargin;
    for (const Row& row : kRows) {
        CWnd* edit = GetDlgItem(row.edit);
        CWnd* button = GetDlgItem(row.button);
        if (!edit || !button) return;
        CRect buttonRect = PlaceOfControl(*button);
        buttonRect.OffsetRect(right - buttonRect.right, 0);
        button->MoveWindow(buttonRect);
        CRect editRect = PlaceOfControl(*edit);
        editRect.right = buttonRect.left - kButtonGap;
        edit->MoveWindow(editRect);
    }
}
