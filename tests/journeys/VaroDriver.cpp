/*
 * Works Varo from outside its process, by sending window messages and by simulating mouse and
 * keys. Construction starts the program, finds its manager window by process and answers the
 * connection chooser; the manager's handle is then kept for the later steps, while the stage is
 * looked up afresh on each use. Steps such as NewScene, Save and Stop follow their action with a
 * wait for something visible, such as a caption, a tree selection or an enabled control, so that
 * the next step starts from a settled state. Boxes that a step will raise have to be expected
 * before the menu item is picked.
 */
#include "tests/journeys/VaroDriver.h"

#include <algorithm>
#include <cmath>

#include "editor/appmanager/AppManagerIds.h"
#include "platform/connections/ConnectionIds.h"
#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/palettes/PaletteIds.h"

namespace test {
namespace {

constexpr char kManagerCaption[] = "VARO Application Manager";
constexpr char kStageClass[] = "PLW-Glazewright";
constexpr char kRunning[] = "(Running)";
// The stage's caption is the scene's name, this, and a star after a change.
constexpr std::string_view kStageCaption = " - VARO Scene";

// A row of one of the palettes' trees, a fraction of the way across.
POINT PointOnRow(HWND tree, size_t row, double across) {
    // LB_GETITEMRECT is a system message, so Windows carries the rectangle across the process
    // boundary and a local buffer will do.
    RECT rect{};
    ::SendMessageW(tree, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
    // With a row from 0 to 200, an `across` of 0.85 gives x = 170, halfway down the row.
    return ToScreen(tree, {rect.left + std::lround((rect.right - rect.left) * across), Centre(rect).y});
}

// In the first row of the behaviour editor.
void PickInGrid(HWND grid, double across, const std::string& choice) {
    Click(PointOnRow(grid, 0, across));
    // Counted after the click and before F4, so that the one thing that can raise the count is the
    // list that the key opens.
    const std::vector<HWND> known = TopWindows();
    PressKey(VK_F4);
    Require([&] { return TopWindows().size() > known.size(); }, "the list with " + choice);
    const HWND dropDown = ::FindWindow("KitbenchPhylumDropDown", nullptr);
    const HWND list = ::GetWindow(dropDown, GW_CHILD);
    const Texts choices = Choices(list);
    // The position among the list's texts is also the row to click: the third choice is row 2.
    Click(PointOnRow(list, std::ranges::find(choices, choice) - choices.begin(), 0.5));
    // The choice has been taken once the grid's own first row shows it.
    Require([&] { return Choices(grid).at(0).find(choice) != std::string::npos; }, choice);
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process;
}

}  // namespace

// Another Varo may show windows with the same captions and classes, so the program's own are looked for.
VaroDriver::VaroDriver(const std::string& connection, const std::string& program, const std::string& arguments)
    : m_program(program, arguments) {
    // The manager must be known first, because ChooseConnection reads its caption and its tree.
    FindManager();
    ChooseConnection(connection);
}

VaroDriver::VaroDriver(const std::wstring& program) : m_program(program, {}) {
    FindManager();
    ChooseConnection("LOCAL");
}

void VaroDriver::FindManager() {
    const DWORD process = ::GetProcessId(m_program.Handle());
    // The program has only just been started, so the search is repeated until a window has both
    // the right process and the caption.
    Require(
        [&] {
            for (HWND window : TopWindows()) {
                if (ProcessOf(window) == process && win::WindowText(window).find(kManagerCaption) != std::string::npos)
                    m_manager = window;
            }
            return m_manager != nullptr;
        },
        kManagerCaption);
}

HWND VaroDriver::Tree() const {
    // `at` throws when there is no tree, instead of passing on a handle that means nothing.
    return Descendants(m_manager, WC_TREEVIEW).at(0);
}

HWND VaroDriver::Stage() const {
    const DWORD process = ::GetProcessId(m_program.Handle());
    HWND stage = nullptr;
    // Each search resumes behind the window found last, passing over stages of other processes. It
    // ends at the program's own stage, or with null when there is none.
    while ((stage = ::FindWindowEx(nullptr, stage, kStageClass, nullptr)) && ProcessOf(stage) != process) {
    }
    return stage;
}

void VaroDriver::ChooseConnection(const std::string& connection) {
    const HWND chooser = WaitForWindow("Select Connection");
    Choose(Control(chooser, IDC_CONNECTION_LIST), connection);
    Press(chooser, IDOK);
    // For "LOCAL" the awaited caption is "LOCAL - VARO Application Manager", which tells the
    // connected manager from the one that FindManager accepted.
    const std::string caption = connection + " - " + kManagerCaption;
    Require([&] { return win::WindowText(m_manager).find(caption) != std::string::npos; }, caption);
    // The caption alone does not show that the tree is filled, and the steps that follow look for
    // items in it.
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
    SelectInTree(Tree(), path);
}

Texts VaroDriver::Selection() const {
    return TreeSelection(Tree());
}

void VaroDriver::EnterName(const char* dialogCaption, const std::string& name) {
    const HWND dialog = WaitForWindow(dialogCaption);
    // The dialog's first edit field is asked for its own identifier, so this serves the
    // application, scene and object dialogs alike.
    SetText(dialog, ::GetDlgCtrlID(Descendants(dialog, WC_EDIT).at(0)), name);
    Press(dialog, IDOK);
    WaitUntilGone(dialog);
}

void VaroDriver::NewApplication(const std::string& name) {
    // Goes up to the application when a scene is selected: {"Museum", "Lobby"} becomes {"Museum"}.
    // With nothing selected there is nothing to move.
    if (const Texts selection = Selection(); !selection.empty()) Select({selection.front()});
    Pick({"File", "New", "Application"});
    EnterName("New Application", name);
    Require([&] { return Selection() == Texts{name}; }, "the application " + name);
}

void VaroDriver::NewScene(const std::string& application, const std::string& name) {
    Select({application});
    Pick({"File", "New", "Scene"});
    EnterName("New Scene", name);
    // The new item becomes the selected one, which shows that the tree has it; the scene itself is
    // awaited separately.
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
    // An empty name stands for no open scene, and then the description field has to be disabled.
    // Name and field must agree, so a stage that is shown before the pane is ready does not end
    // the wait.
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
    // The prompt is expected only for a nonzero answer, as 0 is no button's identifier. Being
    // declared out here, it lives until the program has ended.
    std::optional<ExpectedBox> savePrompt;
    if (saveAnswer != 0) savePrompt.emplace(saveAnswer);
    Pick({"File", "Exit"});
    return m_program.WaitForExit();
}

std::string VaroDriver::OpenSceneName() const {
    // "Lobby - VARO Scene*" gives "Lobby". A hidden stage gives an empty string, whatever its
    // caption still says.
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
    TypeInto(Control(m_manager, id), text);
}

bool VaroDriver::HasUnsavedChanges() const {
    // The star counts only directly behind the fixed part of the caption, so one in a scene's name
    // is not taken for a change.
    return win::WindowText(Stage()).find(std::string(kStageCaption) + '*') != std::string::npos;
}

SIZE VaroDriver::StageSize() const {
    RECT client{};
    ::GetClientRect(Stage(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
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

void VaroDriver::DragToStage(POINT from, POINT point) {
    // Listing the items opens and closes a palette, so the count is taken before the drag begins
    // and compared only after the drop.
    const size_t before = SceneItems().size();
    DragToStageHolding(from, point, {});
    Require([&] { return SceneItems().size() > before; }, "the dropped object");
}

void VaroDriver::DragToStageHolding(POINT from, POINT point, std::initializer_list<BYTE> keys) {
    // The dragged thing may lie in a palette or another window, so whichever top-level window
    // holds the point is brought forward. No effect is awaited, because the drop may be refused.
    Activate(::GetAncestor(::WindowFromPoint(from), GA_ROOT));
    DragItem(from, ToScreen(Stage(), point), keys);
}

void VaroDriver::AddBehavior(POINT point, const std::string& message, const std::string& action,
                             const std::string& parameter) {
    Activate(Stage());
    // The object is selected with a left click before the right click opens its menu.
    Click(ToScreen(Stage(), point));
    PickOnStage(point, {"Behavior"});
    const HWND editor = WaitForWindow("Behavior - ");
    TypeBehavior(editor, message, action, parameter);
    Press(editor, IDOK);
    WaitUntilGone(editor);
}

HWND VaroDriver::OpenBehaviors(POINT point) {
    // A click on the one selected object takes it out of the selection, and one on the background empties it.
    constexpr POINT kOnBackground{2, 2};
    Activate(Stage());
    // Emptying the selection first makes the next click select the object, whether or not it was
    // selected before.
    Click(ToScreen(Stage(), kOnBackground));
    Click(ToScreen(Stage(), point));
    PressKey('B', {VK_CONTROL});
    return WaitForWindow("Behavior - ");
}

void VaroDriver::TypeBehavior(HWND palette, const std::string& message, const std::string& action,
                              const std::string& parameter) {
    // Fractions of the row's width: in a row 400 wide the clicks land at 200 and 340.
    constexpr double kMessageColumn = 0.5, kActionColumn = 0.85;
    const HWND grid = Control(palette, IDC_PALETTE_TREE);
    PickInGrid(grid, kMessageColumn, message);
    PickInGrid(grid, kActionColumn, action);
    TypeInto(Descendants(palette, WC_EDIT).at(0), parameter);
}

void VaroDriver::Run() {
    Pick({"Tools", "Run"});
    WaitForWindow(kRunning);
}

void VaroDriver::Stop() {
    Pick({"Tools", "Stop"});
    // The run's window can go before the editor is ready again, so File > Close must be enabled as
    // well.
    Require([this] { return !FindTopWindow(kRunning) && IsEnabled({"File", "Close"}); }, "the end of the run");
}

Texts VaroDriver::SceneItems() {
    constexpr char kCaption[] = "Scene Items";
    // The command is posted only when the palette is not open yet.
    if (!FindTopWindow(kCaption)) PostCommand(Stage(), ID_PALETTE_SCENE_ITEMS);
    const HWND palette = WaitForWindow(kCaption);
    // The lines are read while the palette's list still exists, before it is closed.
    const Texts lines = Choices(Control(palette, IDC_PALETTE_TREE));
    CloseTopWindow(palette);
    return lines;
}

}  // namespace test
