// A fixture that runs the shell inside the test program, with the real engine and plug-ins but no player core.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/Handles.h"
#include "shell/CommandIds.h"
#include "shell/api/ShellApi.h"
#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Selection.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

namespace shell {

// A shell that starts meanwhile finds no player core, which would bring up the editor. The program's folder is the
// test program's own copy.
struct PlayerCoreHidden : win::Pinned {
    PlayerCoreHidden();
    ~PlayerCoreHidden();
};

// x, y, width and height, in a form that compares and prints.
using Box = std::array<int, 4>;
Box BoxOf(const RECT& bounds);
Box BoxOf(const KFGraphical* object);

test::Texts NamesOf(const std::vector<KFObject*>& objects);

// Each test starts with the stage shown and a new, clean page "Page.SDT" in its temporary folder. Objects are
// created without the name dialog.
class ShellTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // As a start of the program does it: the stage stays hidden, and there is no page unless one is opened.
    // `whileStopped` runs between the exit and the start, when the settings file is the program's no longer.
    void Restart(const std::string& commandLine = {}, const std::function<void()>& whileStopped = {});
    // For a command line that the code page cannot hold.
    void Restart(const std::wstring& commandLine);

    static HWND Stage() { return App().m_hMainWnd; }
    static std::string Title();
    static std::string PagePath() { return test::TempPath("Page.SDT"); }

    // Neither selects the new object.
    static KFGraphical* Add(const std::string& name, Box box = {10, 10, 60, 40}, uint16_t type = plugin::kText);
    static KFObject* AddNonGraphical(const std::string& name);

    // Moves the members from the page into a new group object.
    static KFGraphical* AddGroup(const std::string& name, const std::vector<KFObject*>& members,
                                 Box box = {400, 400, 40, 40});

    // Null when the page has no graphical object of that name.
    static KFGraphical* Find(const std::string& name);

    // One object becomes the current object as well.
    static void Select(const std::vector<KFObject*>& objects);
    static test::Texts Selected() { return NamesOf(SelectedObjects()); }

    // These send the stage what a menu, the mouse and the keyboard would; points are in its client area.
    static void Command(int id);
    static void Click(POINT point, WPARAM keys = 0);
    static void Drag(POINT from, POINT to, WPARAM keys = 0);
    static void Key(WPARAM key, bool repeated = false);

    // Serves the waiting messages as the shell's own loop does.
    static void PumpShell();
};

}  // namespace shell
