// A visible stage window with a screen manager, and short ways to fill, save and load its page.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/win/Bytes.h"
#include "platform/win/Handles.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace test {

// Plain COLORREF values, so they can be compared with what Pixel returns.
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// A bitmap file of 8 by 8 pixels of one colour, in the test's folder.
inline std::string WriteBitmap(std::string_view name, COLORREF color) {
    // A bitmap row must fill a multiple of four bytes. Eight pixels of three bytes make 24, so no
    // padding is written; a side of 5 would give 15 and need one byte more.
    constexpr LONG kSide = 8;
    constexpr DWORD kPixelsAt = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The headers take 14 + 40 = 54 bytes and the pixels 192, so the file has 246.
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), kPixelsAt + kSide * kSide * 3, 0, 0, kPixelsAt};
    const BITMAPINFOHEADER info{sizeof info, kSide, kSide, 1, 24};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int i = 0; i < kSide * kSide; ++i) {
        // Bitmap files store blue first, the reverse of the order in RGB().
        for (const BYTE part : {GetBValue(color), GetGValue(color), GetRValue(color)}) bytes += part;
    }
    return WriteTempFile(name, bytes);
}

// Both halves are of the standard kind. The name goes into the parameters as bare bytes without a
// closing zero, and with no name they stay empty.
inline KFBehavior Behavior(uint16_t message, uint16_t action, std::string_view name = {}) {
    KFBehavior behavior;
    behavior.messageType = behavior.actionType = plugin::kStandardBehaviors;
    behavior.messageId = message;
    behavior.actionId = action;
    behavior.parameters.assign(name.begin(), name.end());
    return behavior;
}

// Starts in edit mode with an empty page named Page.SDT in the test's folder.
class Stage : win::Pinned {
public:
    static constexpr RECT kArea{0, 0, 640, 480};

    // The window has to exist before the screen manager, which is looked up by its handle. The
    // messages of its creation are pumped away here, before a test starts.
    explicit Stage(HostKind host = HostKind::Shell) : m_window(MakeWindow()) {
        CreateScreenManager(nullptr, Window(), host);
        Screen().SetRunMode(false);
        Screen().SetPageName(TempPath("Page.SDT"));
        PumpMessages();
    }
    // The manager goes while its window still exists, as m_window is destroyed after this body.
    // The hooks are global and would otherwise be called in the next test.
    ~Stage() {
        DeleteScreenManager(Window());
        GetInstanceManager().mouseHook = nullptr;
        GetInstanceManager().traceHook = nullptr;
    }

    HWND Window() const { return m_window.Get(); }
    // Valid while the window has a manager. After DeleteScreenManager the lookup gives null, so
    // neither this nor the methods built on it may be called.
    KFScrnmgr& Screen() const { return *GetScreenManager(Window()); }
    KFGroup& Page() const { return *Screen().CurrentGroup(); }
    KFObject* Find(std::string_view name) const { return Screen().ObjectList().FindByName(name); }
    // Reads what has been painted so far and causes no painting itself; draw first.
    COLORREF Pixel(POINT point) const { return GetPixel(win::ClientDC(Window()), point.x, point.y); }

    Texts Names() const {
        Texts names;
        // In the order of the object list, so a comparison also checks the order.
        for (const KFObject* object : Screen().ObjectList()) names.push_back(object->Name());
        return names;
    }

    // Neither listed nor in a group.
    KFObject& Create(uint16_t type, const std::string& name) {
        // Ids count up from 1 within a stage.
        plugin::CreationRecord record{.name = name.c_str(), .id = ++m_lastId, .stage = Window()};
        plugin::CreationAnswer answer;
        ObjectPluginEntry(type, plugin::object_code::kCreate, &record, &answer);
        if (!answer.object) Abort("No plug-in made " + name);
        return *answer.object;
    }

    // On top of what is there, in the group of `parent` or else on the page.
    KFGraphical& Add(uint16_t type, const std::string& name, const RECT& bounds, KFObject* parent = nullptr) {
        // For graphical types only; other objects are made with Create and then listed and grouped
        // by the caller.
        KFGraphical& object = *Create(type, name).AsGraphical();
        object.SetInteger(prop::kX, bounds.left);
        object.SetInteger(prop::kY, bounds.top);
        object.SetInteger(prop::kWidth, bounds.right - bounds.left);
        object.SetInteger(prop::kHeight, bounds.bottom - bounds.top);
        // The newest id is also the highest z-order so far, unless a test has raised another
        // object by hand.
        object.SetInteger(prop::kZOrder, m_lastId);
        Screen().AddObjectToList(&object);
        (parent ? *parent->AssociatedGroup() : Page()).AddObjectToGroup(&object);
        return object;
    }

    KFGraphical& AddBackground() { return Add(plugin::kBackground, "Background", kArea); }

    KFGraphical& AddPicture(const std::string& name, COLORREF color, const RECT& bounds, KFObject* parent = nullptr) {
        KFGraphical& picture = Add(plugin::kPicture, name, bounds, parent);
        // The bitmap is named after the object, so two pictures of one name in a test would share
        // a file and the later colour would win.
        picture.SetContentFile(prop::kContentId, WriteBitmap(name + ".bmp", color));
        return picture;
    }

    // Writes the page to any path and leaves the stage's own page name alone.
    bool Save(const std::string& path) const {
        SDOManager file(path);
        for (KFObject* object : Page().Members()) file.addObject(object);
        return file.update();
    }

    bool Load(const std::string& path, bool published = false) const {
        SDOManager file(path);
        return LoadGroup(Window(), &Page(), &file, published, path.c_str());
    }

    void Run() const {
        // Run mode comes before the drawing, so objects that are shown just for editing, such as
        // hidden ones, are gone from the first picture.
        Screen().SetRunMode(true);
        Page().Kickstart(/*start=*/false);
        Page().Draw();
        Page().Kickstart(/*start=*/true);
    }

    void Mouse(UINT message, POINT point, WPARAM keys = 0) const {
        // Goes straight to the window procedure and returns when it is done; the real pointer
        // stays put. Each coordinate is packed into 16 bits, so -5 travels as 0xFFFB and must be
        // read back as signed.
        SendMessageA(Window(), message, keys, MAKELPARAM(point.x, point.y));
    }

    void Click(POINT point) const {
        Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
        // Without MK_LBUTTON, as Windows reports the keys as they are after the release.
        Mouse(WM_LBUTTONUP, point);
    }

private:
    static HWND MakeWindow() {
        const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA, .lpszClassName = "TestStage"};
        // From the second stage on this fails because the class exists already; the window is then
        // made from the first registration.
        RegisterClassA(&windowClass);
        // A popup without a border, so the client area is exactly 640 by 480 and stage points are
        // client points.
        return CreateWindowExA(0, windowClass.lpszClassName, "Stage", WS_POPUP | WS_VISIBLE, 20, 20, kArea.right,
                               kArea.bottom, nullptr, nullptr, nullptr, nullptr);
    }

    win::UniqueWindow m_window;
    uint32_t m_lastId = 0;
};

}  // namespace test
