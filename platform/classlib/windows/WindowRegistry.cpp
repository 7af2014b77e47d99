#include "platform/classlib/windows/WindowRegistry.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/classlib/controls/AnimateCtrl.h"
#include "platform/classlib/controls/Button.h"
#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/controls/ListBox.h"
#include "platform/classlib/controls/ListCtrl.h"
#include "platform/classlib/controls/Static.h"
#include "platform/classlib/controls/TabCtrl.h"
#include "platform/classlib/controls/TreeCtrl.h"
#include "platform/win/Text.h"

namespace {

struct Registry {
    std::recursive_mutex lock;
    std::unordered_map<HWND, CWnd*> permanentObjects;
    std::unordered_map<const CWnd*, HWND> windowsOfObjects;
    std::map<HWND, std::unique_ptr<CWnd>> wrappers;
    std::set<std::string> classNames;
};

// Never freed: other modules' static objects still destroy windows while the process ends.
Registry& TheRegistry() {
    static auto* const registry = new Registry;
    return *registry;
}

template <class Control>
std::unique_ptr<CWnd> Make() {
    return std::make_unique<Control>();
}

std::unique_ptr<CWnd> MakeWrapper(HWND window) {
    const struct {
        const char* className;
        std::unique_ptr<CWnd> (*make)();
    } controls[] = {
        {WC_BUTTON, Make<CButton>},     {WC_STATIC, Make<CStatic>},      {WC_EDIT, Make<CEdit>},
        {WC_COMBOBOX, Make<CComboBox>}, {WC_LISTBOX, Make<CListBox>},    {WC_TREEVIEW, Make<CTreeCtrl>},
        {WC_LISTVIEW, Make<CListCtrl>}, {WC_TABCONTROL, Make<CTabCtrl>}, {ANIMATE_CLASS, Make<CAnimateCtrl>},
    };
    const std::string className = win::WindowClassName(window);
    for (const auto& control : controls) {
        if (win::EqualsNoCase(className, control.className)) return control.make();
    }
    return Make<CWnd>();
}

thread_local classlib::CreationHook* waitingHook = nullptr;

}  // namespace

namespace classlib {

void RegisterWindowObject(CWnd& object, HWND window, bool permanent) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    registry.windowsOfObjects[&object] = window;
    if (permanent) registry.permanentObjects[window] = &object;
}

void UnregisterWindowObject(const CWnd& object) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    const auto entry = registry.windowsOfObjects.extract(&object);
    if (entry && CWnd::FromHandlePermanent(entry.mapped()) == &object) registry.permanentObjects.erase(entry.mapped());
}

void FreeStaleWindowWrappers() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    std::erase_if(registry.wrappers, [](const auto& wrapper) { return !::IsWindow(wrapper.first); });
}

bool LoadCommonControls() {
    static const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    static const bool loaded = ::InitCommonControlsEx(&controls);
    return loaded;
}

std::vector<HWND> ChildWindows(HWND parent, bool deep) {
    std::vector<HWND> windows;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        windows.push_back(child);
        if (deep) std::ranges::copy(ChildWindows(child, deep), std::back_inserter(windows));
    }
    return windows;
}

CreationHook::CreationHook(CWnd& object)
    : m_object(object),
      m_outer(std::exchange(waitingHook, this)),
      m_hook(::SetWindowsHookEx(WH_CBT, HookProc, nullptr, ::GetCurrentThreadId())) {
    LoadCommonControls();
}

CreationHook::~CreationHook() {
    waitingHook = m_outer;
}

LRESULT CALLBACK CreationHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    CreationHook* hook = waitingHook;
    if (code != HCBT_CREATEWND || !hook || hook->m_attached) return result;

    // The system may slip in the thread's input method window first.
    const auto window = reinterpret_cast<HWND>(wParam);
    if (::GetClassLongPtr(window, GCL_STYLE) & CS_IME) return result;
    hook->m_attached = hook->m_object.SubclassWindow(window);
    hook->m_hook.Reset();
    return result;
}

}  // namespace classlib

bool CWnd::IsLive(const CWnd* window) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    const auto found = registry.windowsOfObjects.find(window);
    return found != registry.windowsOfObjects.end() && ::IsWindow(found->second);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    const auto found = registry.permanentObjects.find(window);
    return found == registry.permanentObjects.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!window) return nullptr;
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    if (CWnd* object = FromHandlePermanent(window)) return object;
    std::unique_ptr<CWnd>& wrapper = registry.wrappers[window];
    if (!wrapper) {
        wrapper = MakeWrapper(window);
        wrapper->Borrow(window);
    }
    return wrapper.get();
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    WNDCLASS windowClass{};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;

    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    const std::string name = win::Format("Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                                         static_cast<void*>(background), static_cast<void*>(icon));
    windowClass.lpszClassName = registry.classNames.insert(name).first->c_str();
    // Fails harmlessly when this module has the class already.
    ::RegisterClass(&windowClass);
    return windowClass.lpszClassName;
}
