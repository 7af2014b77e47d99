#include "platform/methodeditor/MethodWindow.h"

#include <algorithm>

#include "platform/database/Database.h"
#include "platform/methodeditor/MethodEditorIds.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace methodeditor {
namespace {

constexpr char kCaption[] = "Method Editor";
constexpr int kCascadeStep = 24;
constexpr int kSourceFontPoints = 9;
constexpr int kPointsPerInch = 72;
// Four characters, in dialog units.
constexpr UINT kTabWidth = 16;
constexpr int kReturnTypeNumber = 1;

constexpr struct {
    MethodKindCode code;
    const char* label;
} kKinds[] = {
    {MethodKindCode::Instance, "Instance method"},
    {MethodKindCode::InstanceCollection, "Instance collection method"},
    {MethodKindCode::Class, "Class method"},
    {MethodKindCode::ClassCollection, "Class collection method"},
};

// Never destroyed: a window may still be open while the library unloads.
std::vector<MethodWindow*>& Windows() {
    static auto* const windows = new std::vector<MethodWindow*>;
    return *windows;
}

CString WithLineFeeds(CString text) {
    text.Replace("\r\n", "\n");
    return text;
}

// An edit control breaks lines only at a carriage return and line feed together.
CString ForEditControl(const CString& text) {
    CString converted = WithLineFeeds(text);
    converted.Replace("\n", "\r\n");
    return converted;
}

win::UniqueFont MakeSourceFont() {
    LOGFONT font{};
    font.lfHeight = -MulDiv(kSourceFontPoints, GetDeviceCaps(win::ClientDC(), LOGPIXELSY), kPointsPerInch);
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    win::CopyText(font.lfFaceName, "Courier New");
    return win::UniqueFont(CreateFontIndirect(&font));
}

void RegisterWindowClass() {
    WNDCLASS windowClass{};
    GetClassInfo(nullptr, WC_DIALOG, &windowClass);
    windowClass.hInstance = win::ThisModule();
    windowClass.lpszClassName = METHOD_EDITOR_WINDOW_CLASS;
    windowClass.style &= ~CS_GLOBALCLASS;
    RegisterClass(&windowClass);
}

}  // namespace

BEGIN_MESSAGE_MAP(MethodWindow, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PARAMETER_LIST, OnParameterChanged)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

MethodWindow::MethodWindow(MethodRecord record) : m_record(std::move(record)), m_method(m_record->method) {
    m_record->lineContext = m_record->parameterContext = this;
    m_record->lineCallback = [](void* window, int line) { static_cast<MethodWindow*>(window)->ShowLine(line); };
    m_record->parameterCallback = [](void* window, int number) {
        static_cast<MethodWindow*>(window)->ShowParameter(number);
    };
    Windows().push_back(this);
}

MethodWindow::~MethodWindow() {
    std::erase(Windows(), this);
}

std::vector<MethodWindow*> MethodWindow::All() {
    return Windows();
}

void MethodWindow::Open(HWND nearWindow) {
    InitCommonControls();
    RegisterWindowClass();
    // The desktop as parent makes a window without an owner.
    if (!Create(IDD_METHOD_EDITOR, FromHandle(GetDesktopWindow()))) return;

    if (RECT frame; nearWindow && !::IsIconic(nearWindow) && ::GetWindowRect(nearWindow, &frame)) {
        const int offset = kCascadeStep * static_cast<int>(Windows().size());
        SetWindowPos(nullptr, frame.left + offset, frame.top + offset, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessage(DM_REPOSITION);
        SendMessage(WM_SETICON, ICON_BIG, ::SendMessage(nearWindow, WM_GETICON, ICON_BIG, 0));
    } else {
        CenterWindow();
    }
    Raise();
    m_source.SetFocus();
}

void MethodWindow::Raise() {
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow();
}

BOOL MethodWindow::OnInitDialog() {
    m_smallestSize = GetWindowRect().Size();
    m_clientSize = GetClientRect().Size();
    m_kind.SubclassDlgItem(IDC_METHOD_KIND, this);
    m_source.SubclassDlgItem(IDC_METHOD_SOURCE, this);
    m_sourceFont = MakeSourceFont();
    m_source.SetFont(m_sourceFont.Get());
    m_source.SendMessage(EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&kTabWidth));
    m_source.LimitText();
    SendDlgItemMessage(IDC_METHOD_DESCRIPTION, EM_LIMITTEXT, 0);
    SendDlgItemMessage(IDC_METHOD_NAME, EM_LIMITTEXT, kMaxDbNameLength);

    ShowDraft(ReadDraft(*m_record));
    m_saved = ReadFields();
    ShowTitle();
    if (m_record->readOnly) {
        for (const int id : {IDC_METHOD_NAME, IDC_METHOD_DESCRIPTION, IDC_METHOD_SOURCE})
            SendDlgItemMessage(id, EM_SETREADONLY, TRUE);
        for (const int id : {IDC_METHOD_KIND, IDOK}) GetDlgItem(id)->EnableWindow(FALSE);
        m_returnType.Enable(false);
    }
    CDialog::OnInitDialog();
    return FALSE;
}

void MethodWindow::ShowDraft(const MethodDraft& draft) {
    SetDlgItemText(IDC_METHOD_NAME, draft.name.c_str());
    SetDlgItemText(IDC_METHOD_DESCRIPTION, ForEditControl(draft.description));
    m_source.SetWindowText(ForEditControl(draft.source));
    for (const auto& kind : kKinds) {
        const int index = m_kind.AddString(kind.label);
        if (kind.code == draft.kind) m_kind.SetCurSel(index);
    }
    const SmartRef<ObjectDatabase> database = m_method ? m_method->GetObjectDatabase() : nullptr;
    m_returnType.Attach(*this, IDC_RETURN_FAMILY, IDC_RETURN_TYPE, IDC_RETURN_COLLECTION, database);
    m_returnType.Show(draft.returnType);
    m_parameters.Attach(*this, draft.parameters, m_record->readOnly, database);
}

void MethodWindow::ShowTitle() {
    SetWindowText(win::Format("%s::%s%s - %s", m_record->className, m_saved.name.c_str(),
                              m_record->readOnly ? " (read-only)" : "", kCaption)
                      .c_str());
}

MethodDraft MethodWindow::ReadFields() const {
    const int kind = m_kind.GetCurSel();
    return {.name = std::string(win::Trim(GetDlgItemText(IDC_METHOD_NAME).Str())),
            .kind = kind == CB_ERR ? m_record->kindCode : kKinds[kind].code,
            .returnType = m_returnType.Read(),
            .parameters = m_parameters.Parameters(),
            .description = WithLineFeeds(GetDlgItemText(IDC_METHOD_DESCRIPTION)).Str(),
            .source = WithLineFeeds(m_source.GetWindowText()).Str()};
}

BOOL MethodWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto control = reinterpret_cast<HWND>(lParam);
    m_returnType.OnCommand(control, HIWORD(wParam));
    m_parameters.OnCommand(wParam, control);
    return CDialog::OnCommand(wParam, lParam);
}

void MethodWindow::OnParameterChanged(NMHDR* header, LRESULT*) {
    const auto& change = *reinterpret_cast<NMLISTVIEW*>(header);
    if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) m_parameters.OnSelectionChanged();
}

// The callback may show a box that this window does not own. Meanwhile the window can be clicked, or be destroyed.
bool MethodWindow::Save() {
    if (m_record->readOnly || !m_record->saveCallback || m_saving) return false;
    const win::ScopedValue saving(m_saving, true);
    // The system hands the typed name over wide; the narrow text would have look-alikes in it.
    std::string refusal;
    if (!win::TypedName(GetDlgItem(IDC_METHOD_NAME)->m_hWnd, "the name", refusal)) {
        MessageBox(refusal.c_str(), kCaption, MB_ICONWARNING);
        return false;
    }
    if (const std::string typeRefusal = m_returnType.Refusal(); !typeRefusal.empty()) {
        MessageBox(typeRefusal.c_str(), kCaption, MB_ICONWARNING);
        m_returnType.SelectName();
        return false;
    }
    if (const auto refusedParameter = m_parameters.RefusedName()) {
        MessageBox(refusedParameter->second.c_str(), kCaption, MB_ICONWARNING);
        m_parameters.PointAtName(refusedParameter->first);
        return false;
    }
    m_offered = ReadFields();
    WriteDraft(m_offered, *m_record);
    if (m_record->saveCallback(m_record.get()) == 0) return false;

    m_saved = m_offered;
    ShowTitle();
    if (::IsWindow(m_record->treeWindow)) ::SendMessage(m_record->treeWindow, kMethodSavedMessage, 0, 0);
    return true;
}

void MethodWindow::OnCancel() {
    if (m_saving) return;
    if (ReadFields() != m_saved) {
        const std::string question = "Save the changes to the method \"" + m_saved.name + "\"?";
        const int answer = MessageBox(question.c_str(), kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (!m_hWnd || answer == IDCANCEL || (answer == IDYES && !Save())) return;
    }
    DestroyWindow();
}

void MethodWindow::ShowLine(int line) {
    if (!m_hWnd) return;
    const int start =
        static_cast<int>(m_source.SendMessage(EM_LINEINDEX, std::clamp(line, 1, m_source.GetLineCount()) - 1));
    m_source.SetFocus();
    m_source.SetSel(start, start);
    m_source.SendMessage(EM_SCROLLCARET);
}

void MethodWindow::ShowParameter(int number) {
    if (!m_hWnd) return;
    if (number <= kReturnTypeNumber)
        m_returnType.SelectName();
    else
        m_parameters.PointAt(number - kReturnTypeNumber - 1);
}

// The source takes all the room that the window gains, and the buttons keep to the corner.
void MethodWindow::OnSize(UINT type, int width, int height) {
    if (type == SIZE_MINIMIZED || !m_source.m_hWnd) return;
    const CSize growth(width - m_clientSize.cx, height - m_clientSize.cy);
    m_clientSize = CSize(width, height);
    for (const int id : {IDC_METHOD_SOURCE, IDOK, IDCANCEL}) {
        CRect place = GetDlgItem(id)->GetWindowRect();
        ScreenToClient(&place);
        OffsetRect(&place, growth.cx, growth.cy);
        if (id == IDC_METHOD_SOURCE) {
            place.left -= growth.cx;
            place.top -= growth.cy;
        }
        GetDlgItem(id)->MoveWindow(&place);
    }
    Invalidate();
}

void MethodWindow::OnGetMinMaxInfo(MINMAXINFO* limits) {
    if (m_smallestSize.cx > 0) limits->ptMinTrackSize = {m_smallestSize.cx, m_smallestSize.cy};
}

}  // namespace methodeditor
