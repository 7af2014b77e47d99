#include "tests/journeys/VaroDriver.h"

#include "editor/appmanager/AppManagerIds.h"
#include "platform/connections/ConnectionIds.h"
#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/palettes/PaletteIds.h"

namespace test {
namespace {

constexpr char kManagerCaption[] = "VARO Application Manager";
constexpr char kStageClass[] = "PLW-Glazewright";
// The stage's caption is the scene's name, this, and a star after a change.
constexpr std::string_view kStageCaption = " - VARO Scene";

void Require(const std::function<bool()>& condition, const std::string& what) {
    if (!WaitUntil(condition)) Abort("Waited in vain for " + what);
}

HTREEITEM RelatedItem(HWND tree, WPARAM relation, HTREEITEM item = nullptr) {
    return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

HWND FocusOf(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread);
    return thread.hwndFocus;
}

}  // namespace

VaroDriver::VaroDriver(const std::string& connection) : m_program("Varo.exe") {
    m_manager = WaitForWindow(kManagerCaption);
    ChooseConnection(connection);
}

HWND VaroDriver::Tree() const {
    return Descendants(m_manager, WC_TREEVIEW).at(0);
}

HWND VaroDriver::Stage() const {
    return ::FindWindow(kStageClass, nullptr);
}

void VaroDriver::ChooseConnection(const std::string& connection) {
    const HWND chooser = WaitForWindow("Select Connection");
    Choose(Control(chooser, IDC_CONNECTION_LIST), connection);
    Press(chooser, IDOK);
    WaitForWindow(connection + " - " + kManagerCaption);
    Require([this] { return !TreeTexts(Tree()).empty(); }, "the applications");
}

void VaroDriver::Pick(const Texts& menuPath) {
    Activate(m_manager);
    PickMenu(m_manager, menuPath);
}

bool VaroDriver::IsEnabled(const Texts& menuPath) const {
    return FindMenuItem(m_manager, menuPath).enabled;
}

void VaroDriver::Select(const Texts& path) {
    // A click on the selected item would start to rename it.
    if (Selection() == path) return;
    Activate(m_manager);
    Click(TreeItemPoint(Tree(), path));
    Require([&] { return Selection() == path; }, "the selection of " + path.back());
}

Texts VaroDriver::Selection() const {
    const HWND tree = Tree();
    Texts path;
    for (HTREEITEM item = RelatedItem(tree, TVGN_CARET); item; item = RelatedItem(tree, TVGN_PARENT, item)) {
        path.insert(path.begin(), TreeItemText(tree, item));
    }
    return path;
}

void VaroDriver::EnterName(const char* dialogCaption, const std::string& name) {
    const HWND dialog = WaitForWindow(dialogCaption);
    SetText(dialog, ::GetDlgCtrlID(Descendants(dialog, WC_EDIT).at(0)), name);
    Press(dialog, IDOK);
    WaitUntilGone(dialog);
}

void VaroDriver::NewApplication(const std::string& name) {
    if (const Texts selection = Selection(); !selection.empty()) Select({selection.front()});
    Pick({"File", "New", "Application"});
    EnterName("New Application", name);
    Require([&] { return Selection() == Texts{name}; }, "the application " + name);
}

void VaroDriver::NewScene(const std::string& application, const std::string& name) {
    Select({application});
    Pick({"File", "New", "Scene"});
    EnterName("New Scene", name);
    Require([&] { return Selection() == Texts{application, name}; }, "the item of " + name);
    WaitForScene(name);
}

void VaroDriver::OpenScene(const std::string& application, const std::string& scene) {
    Activate(m_manager);
    DoubleClick(TreeItemPoint(Tree(), {application, scene}));
    WaitForScene(scene);
}

void VaroDriver::WaitForScene(const std::string& name) const {
    const HWND description = Control(m_manager, IDC_SCENE_DESCRIPTION);
    const bool editable = !name.empty();
    Require([&] { return OpenSceneName() == name && !!::IsWindowEnabled(description) == editable; },
            editable ? "the scene " + name : "the scene to close");
}

void VaroDriver::Save() {
    Pick({"File", "Save"});
    Require([this] { return !HasUnsavedChanges(); }, "the save");
}

void VaroDriver::Close() {
    Pick({"File", "Close"});
    WaitForScene("");
}

DWORD VaroDriver::Exit(int saveAnswer) {
    const ExpectedBox question(IDYES);
    std::optional<ExpectedBox> savePrompt;
    if (saveAnswer != 0) savePrompt.emplace(saveAnswer);
    Pick({"File", "Exit"});
    return m_program.WaitForExit();
}

std::string VaroDriver::OpenSceneName() const {
    const std::string caption = ::IsWindowVisible(Stage()) ? win::WindowText(Stage()) : "";
    return caption.substr(0, caption.find(kStageCaption));
}

std::string VaroDriver::FieldText(int id) const {
    return win::WindowText(Control(m_manager, id));
}

void VaroDriver::ClickField(int id) {
    Activate(m_manager);
    Click(Centre(ScreenRect(Control(m_manager, id))));
}

void VaroDriver::TypeIntoField(int id, const std::string& text) {
    ClickField(id);
    Require([&] { return FocusOf(m_manager) == Control(m_manager, id); }, "the focus");
    ::SendMessage(Control(m_manager, id), EM_SETSEL, 0, -1);
    Type(text);
    Require([&] { return FieldText(id) == text; }, "the typed text " + text);
}

bool VaroDriver::HasUnsavedChanges() const {
    return win::WindowText(Stage()).find(std::string(kStageCaption) + '*') != std::string::npos;
}

SIZE VaroDriver::StageSize() const {
    RECT client{};
    ::GetClientRect(Stage(), &client);
    return {client.right, client.bottom};
}

void VaroDriver::PickOnStage(POINT point, const Texts& menuPath) {
    Activate(Stage());
    Click(ToScreen(Stage(), point), MouseButton::Right);
    PickPopup(menuPath);
}

void VaroDriver::PlaceObject(POINT point, const std::string& kind, const std::string& name) {
    PickOnStage(point, {"New Object", kind});
    EnterName("Object Name", name);
    Require([this] { return HasUnsavedChanges(); }, "the object " + name);
}

Texts VaroDriver::SceneItems() {
    constexpr char kCaption[] = "Scene Items";
    if (!FindTopWindow(kCaption)) PostCommand(Stage(), ID_PALETTE_SCENE_ITEMS);
    const HWND palette = WaitForWindow(kCaption);
    const Texts lines = Choices(Control(palette, IDC_PALETTE_TREE));
    ::PostMessage(palette, WM_SYSCOMMAND, SC_CLOSE, 0);
    WaitUntilGone(palette);
    return lines;
}

}  // namespace test
