/*
 * Acts as a user's hand on windows that another thread runs: it brings a window to the front,
 * moves the pointer, clicks and types. That thread handles input at its own pace, so steps that
 * depend on an outcome poll for it through Require, which ends the test when time runs out. Focus
 * is checked before typing, since keys land wherever the focus is.
 */
#include "tests/journeys/Steps.h"

#include <shlobj.h>

#include <algorithm>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

// GetFocus would answer for the calling thread alone, so the focus is read from the thread that
// owns the window. Null when the call fails, as the structure starts zeroed.
HWND FocusOf(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread);
    return thread.hwndFocus;
}

// Lets go as soon as the window under the pointer would take the data. It lives on the stack.
class EagerDropSource final : public IDropSource {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IDropSource ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // Keys and buttons are ignored, because DropFile holds none down. The answer rests on the last
    // GiveFeedback, and the deadline turns a target that never accepts into a cancelled drag.
    STDMETHODIMP QueryContinueDrag(BOOL, DWORD) override {
        if (m_accepted) return DRAGDROP_S_DROP;
        return std::chrono::steady_clock::now() < m_deadline ? S_OK : DRAGDROP_S_CANCEL;
    }
    STDMETHODIMP GiveFeedback(DWORD effect) override {
        m_accepted = effect != DROPEFFECT_NONE;
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }

private:
    bool m_accepted = false;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::now() + kPatience;
};

}  // namespace

void Require(const std::function<bool()>& condition, const std::string& what) {
    if (!WaitUntil(condition)) Abort("Waited in vain for " + what);
}

void Place(HWND window, const RECT& place) {
    ::MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

void SetTreeWidth(HWND frame, int width) {
    // Both ends of the drag carry this offset, so it cancels out: a tree from 10 to 210 asked for
    // a width of 300 is dragged from 214 to 314, which puts its edge at 310.
    constexpr int kToBar = 4;
    const RECT tree = ScreenRect(Descendants(frame, WC_TREEVIEW).at(0));
    Activate(frame);
    Drag({tree.right + kToBar, Centre(tree).y}, {tree.left + width + kToBar, Centre(tree).y});
}

void CloseTopWindow(HWND window) {
    ::PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    WaitUntilGone(window);
}

HWND WaitForNewWindow(std::string_view caption, const std::vector<HWND>& known) {
    HWND window = nullptr;
    Require([&] { return (window = FindTopWindow(caption)) && std::ranges::count(known, window) == 0; },
            "a new " + std::string(caption));
    return window;
}

Texts TreeSelection(HWND tree) {
    Texts path;
    for (HTREEITEM item = TreeView_GetSelection(tree); item; item = TreeView_GetParent(tree, item)) {
        path.insert(path.begin(), TreeItemText(tree, item));
    }
    return path;
}

void SelectInTree(HWND tree, const Texts& path) {
    // A click on the selected item would start to rename it.
    if (TreeSelection(tree) == path) return;
    Activate(::GetAncestor(tree, GA_ROOT));
    Click(TreeItemPoint(tree, path));
    Require([&] { return TreeSelection(tree) == path; }, "the selection of " + path.back());
}

void EnterLabel(HWND tree, const std::string& text) {
    // The label editor is a child window of the tree, so the parent of the focus tells that
    // editing has begun.
    Require([&] { return ::GetParent(FocusOf(tree)) == tree; }, "the editor of a label");
    Type(text);
    PressKey(VK_RETURN);
    Require([&] { return std::ranges::count(TreeSelection(tree), text) > 0; }, "the label " + text);
}

namespace {

// Clicks the field and selects all it holds, so that what is typed next replaces it.
void ReadyToTypeOver(HWND field) {
    Activate(::GetAncestor(field, GA_ROOT));
    Click(Centre(ScreenRect(field)));
    // The click must be handled first, or it would undo the selection made below.
    Require([&] { return FocusOf(field) == field; }, "the focus");
    ::SendMessage(field, EM_SETSEL, 0, -1);
}

}  // namespace

void TypeInto(HWND field, const std::string& text) {
    ReadyToTypeOver(field);
    Type(text);
    Require([&] { return win::WindowText(field) == text; }, "the typed text " + text);
}

std::wstring TypeInto(HWND field, const std::wstring& text) {
    ReadyToTypeOver(field);
    Type(text);
    return Await([&] { return WideWindowText(field); }, text);
}

void DragItem(POINT from, POINT to, std::initializer_list<BYTE> keys) {
    constexpr LONG kNudge = 8;
    MoveTo(from);
    ButtonDown();
    // Two moves of 8 pixels pass the usual drag threshold before the keys go down, so the keys
    // bear on the drop and not on the press.
    for (const LONG step : {kNudge, 2 * kNudge}) MoveTo({from.x + step, from.y});
    const HeldKeys held(keys);
    GlideTo(to);
    MoveTo(to);
    ButtonUp();
}

void DropFile(const std::string& path, POINT point) {
    ::OleInitialize(nullptr);
    // Declared before the COM pointers, so it runs after they have released their objects.
    const win::ScopeExit uninitialise([] { ::OleUninitialize(); });
    win::ComPtr<IShellItem> file;
    win::ComPtr<IDataObject> data;
    if (FAILED(::SHCreateItemFromParsingName(win::ToWide(path).c_str(), nullptr, IID_IShellItem, file.PutVoid())) ||
        FAILED(file->BindToHandler(nullptr, BHID_DataObject, IID_IDataObject, data.PutVoid()))) {
        Abort("Cannot drag " + path);
    }
    // DoDragDrop offers the data to the window under the pointer, so the pointer must be there
    // before the call.
    MoveTo(point);
    EagerDropSource source;
    DWORD effect = DROPEFFECT_NONE;
    if (::DoDragDrop(data.Get(), &source, DROPEFFECT_COPY, &effect) != DRAGDROP_S_DROP) Abort("Nothing takes " + path);
}

}  // namespace test
