/*
 * Runs the shell inside the test process and drives it by sending messages to its main window or
 * calling its functions. A fixture's SetUp starts the shell and opens a page, and TearDown exits
 * it; both Restart overloads exit and start again in between. These starts share one helper, which
 * keeps the player core's DLL renamed while the shell comes up. The shell's state is reached
 * through App() and Screen(), which is why the helpers can be static.
 */
#include "tests/shell/ShellFixture.h"

#include <memory>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/MessageLoop.h"
#include "shell/app/Startup.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/ObjectNames.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

constexpr uint16_t kNonGraphicalType = 0x1006;

std::string PlayerCorePath(const char* suffix = "") {
    return win::ProgramFolder() + "ZTKV7PLY.dll" + suffix;
}

// The guard is destroyed only after StartShell has returned, so the DLL has its own name again
// once the start is over.
bool StartWithoutPlayerCore(const std::wstring& commandLine) {
    const PlayerCoreHidden hidden;
    return StartShell(win::ThisModule(), commandLine);
}

// SendMessage returns after the window has handled the message, so a test can check the effect at
// once.
void SendMouse(UINT message, POINT point, WPARAM keys) {
    SendMessageA(App().m_hMainWnd, message, keys, MAKELPARAM(point.x, point.y));
}

}  // namespace

PlayerCoreHidden::PlayerCoreHidden() {
    MoveFileA(PlayerCorePath().c_str(), PlayerCorePath(".hidden").c_str());
}

PlayerCoreHidden::~PlayerCoreHidden() {
    MoveFileA(PlayerCorePath(".hidden").c_str(), PlayerCorePath().c_str());
}

Box BoxOf(const RECT& bounds) {
    return {static_cast<int>(bounds.left), static_cast<int>(bounds.top), static_cast<int>(bounds.right - bounds.left),
            static_cast<int>(bounds.bottom - bounds.top)};
}

// A null object gives {0, 0, 0, 0}.
Box BoxOf(const KFGraphical* object) {
    return object ? BoxOf(object->Bounds()) : Box{};
}

test::Texts NamesOf(const std::vector<KFObject*>& objects) {
    test::Texts names;
    for (const KFObject* object : objects) names.push_back(object->Name());
    return names;
}

// When an assertion fails here, the test body is skipped but TearDown still runs.
void ShellTest::SetUp() {
    SetCurrentDirectoryA(test::TempPath().c_str());
    ASSERT_TRUE(StartWithoutPlayerCore({}));
    App().m_settings.askForName = 0;
    ShowWindow(Stage(), SW_SHOW);
    ASSERT_TRUE(DTNewScene(PagePath().c_str()));
}

void ShellTest::TearDown() {
    ExitShell();
    // Windows cannot remove a folder that is a process's current directory, so the temporary one
    // is left here.
    SetCurrentDirectoryA(win::ProgramFolder().c_str());
}

void ShellTest::Restart(const std::string& commandLine, const std::function<void()>& whileStopped) {
    ExitShell();
    // Calling an empty std::function would throw, hence the test.
    if (whileStopped) whileStopped();
    ASSERT_TRUE(StartWithoutPlayerCore(win::ToWide(commandLine)));
}

void ShellTest::Restart(const std::wstring& commandLine) {
    ExitShell();
    ASSERT_TRUE(StartWithoutPlayerCore(commandLine));
}

std::string ShellTest::Title() {
    return win::WindowText(Stage());
}

// Aborts when the plug-in makes nothing, so callers need no null check. The box becomes a
// rectangle with right and bottom edges: {10, 10, 60, 40} is placed as {10, 10, 70, 50}.
KFGraphical* ShellTest::Add(const std::string& name, Box box, uint16_t type) {
    KFGraphical* object = AsGraphical(CreateObjectFromPlugin(type, /*quiet=*/true));
    if (!object) test::Abort("the plug-in made no " + name);
    object->SetText(prop::kName, name);
    const auto [x, y, width, height] = box;
    RedrawStageArea(PlaceObjects({{object, {x, y, x + width, y + height}}}));
    return object;
}

KFObject* ShellTest::AddNonGraphical(const std::string& name) {
    // Adopt takes over the unique_ptr, so the pointer returned is not the caller's to delete.
    KFObject* object = Screen()->Adopt(std::make_unique<KFObject>(*Screen(), kNonGraphicalType));
    object->SetText(prop::kName, MakeUniqueName(name, App().m_nextObjectId, nullptr));
    object->SetInteger(prop::kObjectId, App().m_nextObjectId);
    Screen()->AddObjectToList(object);
    CurrentGroup()->AddObjectToGroup(object);
    return object;
}

KFGraphical* ShellTest::AddGroup(const std::string& name, const std::vector<KFObject*>& members, Box box) {
    KFGraphical* group = Add(name, box, plugin::kGroup);
    for (KFObject* member : members) {
        // The member joins the new group before it leaves the current one.
        group->AssociatedGroup()->AddObjectToGroup(member);
        CurrentGroup()->RemoveObjectFromGroup(member);
    }
    return group;
}

KFGraphical* ShellTest::Find(const std::string& name) {
    return AsGraphical(Screen()->ObjectList().FindByName(name));
}

void ShellTest::Select(const std::vector<KFObject*>& objects) {
    // An empty list takes the second branch, so front() is called only when there is an element.
    objects.size() == 1 ? shell::SelectObject(objects.front(), /*select=*/true) : SelectObjects(objects);
}

void ShellTest::Command(int id) {
    SendMessageA(Stage(), WM_COMMAND, id, 0);
}

void ShellTest::Click(POINT point, WPARAM keys) {
    SendMouse(WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
    SendMouse(WM_LBUTTONUP, point, keys);
}

void ShellTest::Drag(POINT from, POINT to, WPARAM keys) {
    SendMouse(WM_LBUTTONDOWN, from, keys | MK_LBUTTON);
    // A stop halfway, so that the stage sees the pointer travel: from {40, 40} to {70, 140} it is
    // {55, 90}.
    SendMouse(WM_MOUSEMOVE, {(from.x + to.x) / 2, (from.y + to.y) / 2}, keys | MK_LBUTTON);
    SendMouse(WM_MOUSEMOVE, to, keys | MK_LBUTTON);
    SendMouse(WM_LBUTTONUP, to, keys);
}

void ShellTest::Key(WPARAM key, bool repeated) {
    // KF_REPEAT belongs to the high word of lParam, where it says that the key was already down;
    // the low word is the repeat count.
    SendMessageA(Stage(), WM_KEYDOWN, key, MAKELPARAM(1, repeated ? KF_REPEAT : 0));
}

void ShellTest::PumpShell() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchShellMessage(message);
}

}  // namespace shell
