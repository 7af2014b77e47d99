// The print commands of a tree, and its part in the class library's print job.
#include <algorithm>

#include "editor/foundation/Texts.h"
#include "editor/foundation/printing/PrintJob.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/database/Database.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace {

// The window itself or the first one at any depth below it that is of this class and is not hidden. The tab view
// belongs to the Class Browser, so its parts are known here only as controls.
HWND FindShownControl(HWND window, const char* className) {
    if (!(GetWindowLong(window, GWL_STYLE) & WS_VISIBLE)) return nullptr;
    if (win::EqualsNoCase(win::WindowClassName(window), className)) return window;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (const HWND found = FindShownControl(child, className)) return found;
    }
    return nullptr;
}

HWND FindInCompanion(BaseTree& tree, const char* className) {
    const CView* companion = tree.GetCompanionView();
    return companion ? FindShownControl(companion->m_hWnd, className) : nullptr;
}

std::string DefinitionOfRootItem(const BaseTree& tree) {
    const auto rootClass = tree.GetItemObject(tree.GetTreeCtrl().GetRootItem()).As<ClassData>();
    const SmartRef<FamilyData> family = rootClass ? rootClass->GetFam() : nullptr;
    return family ? family->GetClassDef(rootClass) : "";
}

PrintSource SourceOf(BaseTree& tree, PrintMode mode) {
    PrintSource source{.mode = mode, .className = tree.GetCaretText().Str()};
    if (const CFrameWnd* frame = tree.GetParentFrame()) source.title = frame->GetWindowText().Str();
    if (mode == PrintMode::ClassDefinition)
        source.definition = DefinitionOfRootItem(tree);
    else if (mode == PrintMode::WindowTree || mode == PrintMode::ApplicationTree)
        source.control = tree.m_hWnd;
    else
        source.control = FindInCompanion(tree, PrintsList(mode) ? WC_LISTVIEW : WC_TREEVIEW);
    return source;
}

}  // namespace

void BaseTree::PrintTabPane() {
    const HWND tabs = FindInCompanion(*this, WC_TABCONTROL);
    TCITEM tab{};
    tab.mask = TCIF_PARAM;
    if (tabs && TabCtrl_GetItem(tabs, TabCtrl_GetCurSel(tabs), &tab))
        RunPrintCommand(static_cast<PrintMode>(tab.lParam));
}

// A print job is named after the application, so that has the job's name until the command ends, however it ends.
void BaseTree::RunPrintCommand(PrintMode mode) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    const win::ScopeExit restoreName([app, name = app->GetAppName()] { app->SetAppName(name); });
    app->SetAppName(LoadText(IDS_PRINT_JOB_NAME));
    m_printMode = mode;
    OnFilePrint();
}

void BaseTree::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    m_printJob = std::make_shared<PrintJob>(SourceOf(*this, m_printMode), ComputePrintMetrics(*dc));
    const UINT pages = std::min<UINT>(m_printJob->CountPages(), CPrintInfo::kUnknownPage - 1);
    info->SetMaxPage(pages);
    info->SetFromPage(std::min(info->GetFromPage(), pages));
    info->SetToPage(std::min(info->GetToPage(), pages));
    m_printJob->StartAtPage(static_cast<int>(info->GetFromPage()));
}

void BaseTree::OnPrint(CDC* dc, CPrintInfo* info) {
    if (m_printJob) m_printJob->PrintPage(*dc, static_cast<int>(info->m_nCurPage));
}

void BaseTree::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printJob.reset();
}
