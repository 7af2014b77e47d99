// Message maps: for each class, a table of the commands, notifications and window messages that it handles.
//
//     BEGIN_MESSAGE_MAP(CMyView, CView)
//         ON_WM_SIZE()
//         ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
//     END_MESSAGE_MAP()
//
// A handler is given by its bare name. Each entry compiles to an ordinary call of it, so the compiler checks its type.
#pragma once

#include <windows.h>

#include <vector>

class CCmdTarget;
class CCmdUI;

namespace classlib {

enum class MessageKind { Window, Command, Update, Notify, ReflectedCommand, ReflectedNotify };

// A message on its way to a handler.
struct RoutedMessage {
    MessageKind kind;
    UINT code = 0;  // The window message, or the notification code; zero for a plain command.
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    CCmdUI* ui = nullptr;
    bool probe = false;  // Only asks whether there is a handler.

    template <class T>
    T* Pointer() const {
        return reinterpret_cast<T*>(lParam);
    }
};

struct MessageMapEntry {
    MessageKind kind;
    UINT code;
    UINT firstId;
    UINT lastId;
    void (*call)(CCmdTarget& target, RoutedMessage& message);
};

struct MessageMap {
    const MessageMap* base;
    std::vector<MessageMapEntry> entries;
};

inline constexpr UINT kHighestId = ~0u;

}  // namespace classlib

// Leaves the access protected.
#define DECLARE_MESSAGE_MAP()                               \
protected:                                                  \
    static const classlib::MessageMap* GetThisMessageMap(); \
    const classlib::MessageMap* GetMessageMap() const override;

// clang-format off
#define BEGIN_MESSAGE_MAP(Class, Base)                                                         \
    const classlib::MessageMap* Class::GetMessageMap() const { return GetThisMessageMap(); }   \
    const classlib::MessageMap* Class::GetThisMessageMap() {                                   \
        using ThisClass [[maybe_unused]] = Class;                                              \
        static const auto* const map = new classlib::MessageMap{Base::GetThisMessageMap(), {

// The map is never freed, because windows can still get messages while static objects are being destroyed.
#define END_MESSAGE_MAP() }}; return map; }

#define CLASSLIB_ENTRY(kind, code, firstId, lastId, ...)                                       \
    {classlib::MessageKind::kind, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
     [](CCmdTarget& target, [[maybe_unused]] classlib::RoutedMessage& m) {                     \
         auto& self = static_cast<ThisClass&>(target);                                         \
         __VA_ARGS__;                                                                          \
     }},
// clang-format on

#define CLASSLIB_ANY_ID(kind, code, ...) CLASSLIB_ENTRY(kind, code, 0, classlib::kHighestId, __VA_ARGS__)

// void Handler(), or void Handler(UINT id) for a range
#define ON_CONTROL(code, commandId, Handler) CLASSLIB_ENTRY(Command, code, commandId, commandId, self.Handler())
#define ON_CONTROL_RANGE(code, first, last, Handler) CLASSLIB_ENTRY(Command, code, first, last, self.Handler(m.id))
#define ON_COMMAND(commandId, Handler) ON_CONTROL(0, commandId, Handler)
#define ON_COMMAND_RANGE(first, last, Handler) ON_CONTROL_RANGE(0, first, last, Handler)

// void Handler(CCmdUI*)
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, Handler) CLASSLIB_ENTRY(Update, 0, first, last, self.Handler(m.ui))
#define ON_UPDATE_COMMAND_UI(commandId, Handler) ON_UPDATE_COMMAND_UI_RANGE(commandId, commandId, Handler)

// void Handler(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, controlId, Handler) \
    CLASSLIB_ENTRY(Notify, code, controlId, controlId, self.Handler(m.Pointer<NMHDR>(), &m.result))

// A control's own handlers for what it tells its parent, which then does not see it.
#define ON_NOTIFY_REFLECT(code, Handler) \
    CLASSLIB_ANY_ID(ReflectedNotify, code, self.Handler(m.Pointer<NMHDR>(), &m.result))
#define ON_CONTROL_REFLECT(code, Handler) CLASSLIB_ANY_ID(ReflectedCommand, code, self.Handler())

// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, Handler) CLASSLIB_ANY_ID(Window, message, m.result = self.Handler(m.wParam, m.lParam))

#define ON_BN_CLICKED(controlId, Handler) ON_CONTROL(BN_CLICKED, controlId, Handler)
#define ON_EN_CHANGE(controlId, Handler) ON_CONTROL(EN_CHANGE, controlId, Handler)
#define ON_EN_SETFOCUS(controlId, Handler) ON_CONTROL(EN_SETFOCUS, controlId, Handler)
#define ON_EN_KILLFOCUS(controlId, Handler) ON_CONTROL(EN_KILLFOCUS, controlId, Handler)
#define ON_CBN_DROPDOWN(controlId, Handler) ON_CONTROL(CBN_DROPDOWN, controlId, Handler)
#define ON_CBN_EDITCHANGE(controlId, Handler) ON_CONTROL(CBN_EDITCHANGE, controlId, Handler)
#define ON_CBN_SELCHANGE(controlId, Handler) ON_CONTROL(CBN_SELCHANGE, controlId, Handler)
#define ON_CBN_SELENDOK(controlId, Handler) ON_CONTROL(CBN_SELENDOK, controlId, Handler)
#define ON_LBN_SELCHANGE(controlId, Handler) ON_CONTROL(LBN_SELCHANGE, controlId, Handler)
#define ON_LBN_DBLCLK(controlId, Handler) ON_CONTROL(LBN_DBLCLK, controlId, Handler)
