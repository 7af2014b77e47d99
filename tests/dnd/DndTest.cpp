/*
 * Performs real drags between two windows with simulated mouse and keyboard input, and checks what
 * the drag and drop library delivers. DragAcross clears the shared record, presses the button and
 * runs the drag on the test's own thread, while a second thread moves the mouse and lets go. The
 * target's callback, RecordDrop, fills the record, which stays empty if the drop is refused.
 * Hand-written COM objects stand in for another program's source or for the target, to reach what
 * the library's own two ends do not show.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "dnd/DndApi.h"
#include "platform/win/ComObject.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace {

// Sent with its terminator, so that RecordDrop can read it back as a C string.
constexpr char kBlock[] = "payload";

struct Drop {
    int count;
    std::string text;
    LONG bitmapWidth;
    std::string block;
    int kind;
    int type;
    POINT point;
    bool hasDib;
    bool hasPalette;
};

// A global, because the callback is a plain function with no place for a context of the test.
std::optional<Drop> dropped;

int RecordDrop(HWND, int count, void** items, int kind, int type, int x, int y) {
    // Stays zeroed if there is no bitmap to query, so a drop of text alone records a width of 0.
    BITMAP bitmap{};
    ::GetObjectA(*static_cast<HBITMAP*>(items[kDndBitmap]), sizeof bitmap, &bitmap);
    // Only the first count entries may be read, and one of those can still be null; either way the
    // text is recorded as empty.
    const auto text = [&](DndItem item) { return item < count && items[item] ? static_cast<char*>(items[item]) : ""; };
    const auto given = [&](DndItem item) { return item < count && items[item] != nullptr; };
    dropped = Drop{count, text(kDndText), bitmap.bmWidth, text(kDndQuillonObject), kind,
                   type,  {x, y},         given(kDndDib), given(kDndPalette)};
    return 0;
}

win::UniqueWindow MakeWindow(int x, int extraBytes = sizeof(void*)) {
    // The extra bytes belong to the window class, not to the window, so each size needs a class of
    // its own. Registering a name again fails, and the window then uses the class that is already
    // there.
    const std::string name = "Host" + std::to_string(extraBytes);
    const WNDCLASSA windowClass{
        .lpfnWndProc = ::DefWindowProcA, .cbWndExtra = extraBytes, .lpszClassName = name.c_str()};
    ::RegisterClassA(&windowClass);
    return win::UniqueWindow(
        ::CreateWindowA(name.c_str(), "", WS_POPUP | WS_VISIBLE, x, 100, 200, 200, nullptr, nullptr, nullptr, nullptr));
}

// Looks at the data of a drag from the inside.
class InspectingTarget : public win::ComObject<IDropTarget> {
public:
    explicit InspectingTarget(std::function<void(IDataObject&)> inspect) : m_inspect(std::move(inspect)) {}

    // The effect is left as it comes in, which is the set that the source allows. The target thus
    // accepts the drag, and it can end in Drop.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD*) override {
        m_inspect(*data);
        return S_OK;
    }

private:
    std::function<void(IDataObject&)> m_inspect;
};

// What another program may drop: a text without its terminator, and a palette without a device-independent bitmap.
class ForeignData : public win::ComObject<IDataObject> {
public:
    // Spelled out as characters because a string literal would add the terminator that has to be
    // lacking; sizeof gives 4.
    static constexpr char kText[] = {'D', 'e', 's', 'k'};

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        *medium = {};
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        if (format->cfFormat == CF_TEXT) {
            // Release hands the block over to the medium, and with it to the caller, who frees it
            // by ReleaseStgMedium.
            medium->hGlobal = win::CopyToGlobal(kText, sizeof kText).Release();
            medium->tymed = TYMED_HGLOBAL;
        } else {
            const LOGPALETTE palette{0x300, 1, {{1, 2, 3, 0}}};
            // The handles of a medium share one union, so the palette can be stored through
            // hGlobal; the TYMED_GDI below tells the receiver what it is.
            medium->hGlobal = reinterpret_cast<HGLOBAL>(::CreatePalette(&palette));
            medium->tymed = TYMED_GDI;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        // tymed is a set of bits, and a request may name several media, so the test is for the bit
        // and not for equality.
        const bool text = format->cfFormat == CF_TEXT && (format->tymed & TYMED_HGLOBAL);
        const bool palette = format->cfFormat == CF_PALETTE && (format->tymed & TYMED_GDI);
        return text || palette ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

class ForeignSource : public win::ComObject<IDropSource> {
    // The drag ends in a drop as soon as the left button is up. Escape is not looked at.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD keys) override {
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

class Dnd : public testing::Test {
protected:
    // Screen coordinates. The first point lies in the source window, which spans 100 to 300 in
    // both directions, and the second in the target window, which starts at x = 400.
    static constexpr POINT kFrom = {150, 150};
    static constexpr POINT kTo = {480, 170};

    void SetUp() override {
        const _DndInitInfo source{.flags = _DndInitInfo::kSource};
        const _DndInitInfo target{.flags = _DndInitInfo::kTarget, .callback = RecordDrop};
        // The source is set up through the class and the target through the plain functions, so
        // each drag covers both ways into the library.
        ASSERT_EQ(m_source.InitClass(m_sourceWindow.Get(), &source), S_OK);
        ASSERT_EQ(DnDInit(m_targetWindow.Get(), &target, kDndWindowMode, nullptr), S_OK);
    }
    void TearDown() override { DnDTerminate(m_targetWindow.Get(), kDndWindowMode, nullptr); }

    std::optional<Drop> DragAcross(const _DndSrcDataInfo& data, std::initializer_list<BYTE> keys = {}) {
        // The whole drag takes place inside LButtonDown, which returns 1 for a drag that it took
        // on.
        return DragAcross([&] { EXPECT_EQ(m_source.LButtonDown(m_sourceWindow.Get(), &data), 1); }, keys);
    }

    // Another program's drag, which allows these effects. Gives what the target chose.
    DWORD DragForeignData(DWORD allowed, std::initializer_list<BYTE> keys = {}) {
        const win::ComPtr<IDataObject> data(new ForeignData);
        const win::ComPtr<IDropSource> source(new ForeignSource);
        DWORD effect = DROPEFFECT_NONE;
        // The result is not needed here, as the tests look at the shared record themselves.
        DragAcross([&] { ::DoDragDrop(data.Get(), source.Get(), allowed, &effect); }, keys);
        return effect;
    }

    // Both kinds of drag come through here. The drag function has to block until the drag is over.
    std::optional<Drop> DragAcross(const std::function<void()>& drag, std::initializer_list<BYTE> keys) {
        dropped.reset();
        const test::HeldKeys held(keys);
        test::MoveTo(kFrom);
        test::ButtonDown();
        // Declared before the thread, which joins when it is destroyed, so the flag outlives the
        // thread that writes it.
        std::atomic<bool> released = false;
        // The drag keeps this thread busy until the button is released, so the release has to come
        // from another one.
        const std::jthread hand([&] {
            test::GlideTo(kTo);
            test::ButtonUp();
            released = true;
        });
        drag();
        // A drag that ends early returns while the mouse is still moving. Waiting for the release
        // makes sure that no later step starts with the button down.
        EXPECT_BECOMES(released.load(), true);
        return dropped;
    }

    _DndSrcDataInfo Data(DWORD flags) const {
        return {flags, "Chair", m_bitmap.Get(), kQuillonObjectFormat, kBlock, sizeof kBlock};
    }

    win::UniqueWindow m_sourceWindow = MakeWindow(100);
    win::UniqueWindow m_targetWindow = MakeWindow(400);
    win::UniqueBitmap m_bitmap{::CreateBitmap(24, 8, 1, 32, nullptr)};
    // Declared last and so destroyed first, while its window still exists.
    DNDClass m_source;
};

constexpr DWORD kEverything = _DndSrcDataInfo::kText | _DndSrcDataInfo::kBitmap | _DndSrcDataInfo::kPrivateBlock;

TEST_F(Dnd, ADatabaseItemArrivesWithItsTextBitmapAndBlock) {
    const std::optional<Drop> drop = DragAcross(Data(kEverything));
    ASSERT_TRUE(drop);
    EXPECT_EQ(std::tie(drop->count, drop->text, drop->bitmapWidth, drop->block), std::tuple(3, "Chair", 24, kBlock));
    // Both numbers are 0 for a drop of text alone, as the next test shows.
    EXPECT_EQ(std::tie(drop->kind, drop->type), std::tuple(1300, 1000));
    // The callback gets the point in screen coordinates, exactly where the button was released.
    EXPECT_EQ(std::tie(drop->point.x, drop->point.y), std::tuple(kTo.x, kTo.y));
}

TEST_F(Dnd, ATextAloneCountsTwoItemsAndIsCutAt255Characters) {
    const std::string text(300, 'x');
    // With Shift held the drop still arrives. It counts two items although no bitmap was given,
    // and 255 of the 300 characters are kept.
    const std::optional<Drop> drop = DragAcross({_DndSrcDataInfo::kText, text.c_str()}, {VK_SHIFT});
    ASSERT_TRUE(drop);
    EXPECT_EQ(std::tie(drop->count, drop->bitmapWidth, drop->kind, drop->type), std::tuple(2, 0, 0, 0));
    EXPECT_EQ(drop->text, text.substr(0, 255));
}

TEST_F(Dnd, ALinkAndTheBlockAloneAreRefused) {
    // Control and Shift together ask for a link by the usual OLE convention, and the target
    // accepts none.
    EXPECT_FALSE(DragAcross(Data(kEverything), {VK_CONTROL, VK_SHIFT}));
    EXPECT_FALSE(DragAcross(Data(_DndSrcDataInfo::kPrivateBlock)));
}

TEST_F(Dnd, AnotherProgramsTextArrivesTerminatedAndItsPaletteCountsFiveItems) {
    EXPECT_EQ(DragForeignData(DROPEFFECT_COPY), DWORD{DROPEFFECT_COPY});
    ASSERT_TRUE(dropped);
    // Only a text and a palette were offered, yet the count is 5: it takes in slots that stay
    // empty, such as the one for the DIB. A callback therefore has to check each slot for null.
    EXPECT_EQ(std::tie(dropped->count, dropped->text, dropped->hasDib, dropped->hasPalette),
              std::tuple(5, "Desk", false, true));
}

TEST_F(Dnd, TheKeysChooseTheEffectAndMovingIsPreferred) {
    constexpr DWORD kEither = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // A key insists on its effect and does not fall back: Shift asks for a move, so where only
    // copying is allowed nothing is dropped. Without keys the target takes a move if it may, and
    // otherwise a copy.
    const struct {
        std::initializer_list<BYTE> keys;
        DWORD allowed;
        DWORD chosen;
    } cases[] = {
        {{}, kEither, DROPEFFECT_MOVE},
        {{}, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {{VK_CONTROL}, kEither, DROPEFFECT_COPY},
        {{VK_SHIFT}, kEither, DROPEFFECT_MOVE},
        {{VK_SHIFT}, DROPEFFECT_COPY, DROPEFFECT_NONE},
        {{VK_CONTROL, VK_SHIFT}, kEither | DROPEFFECT_LINK, DROPEFFECT_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DragForeignData(c.allowed, c.keys), c.chosen) << c.keys.size() << " keys, allowed " << c.allowed;
        // A refused drag must not reach the callback at all.
        EXPECT_EQ(dropped.has_value(), c.chosen != DROPEFFECT_NONE);
    }
}

TEST_F(Dnd, ADragWithNothingToOfferSaysSo) {
    const test::ExpectedBox box;
    // The flags promise a bitmap and a block, but the handle and the block are left null. The call
    // still returns 1, and no mouse input is needed because no drag gets under way.
    const _DndSrcDataInfo data{_DndSrcDataInfo::kBitmap | _DndSrcDataInfo::kPrivateBlock};
    EXPECT_EQ(m_source.LButtonDown(m_sourceWindow.Get(), &data), 1);
    EXPECT_EQ(box.Text(), "Incorrect Data Source for new version of the DLL");
    EXPECT_EQ(box.Caption(), "ERROR");
}

TEST_F(Dnd, TheDataObjectListsItsFormatsAndWantsExactlyOneMedium) {
    bool inspected = false;
    const win::ComPtr<IDropTarget> target(new InspectingTarget([&](IDataObject& data) {
        // Two media in one request: QueryGetData is content if one of them fits, while GetData
        // refuses because it wants a single one.
        FORMATETC either = win::ContentFormat(CF_TEXT, TYMED_HGLOBAL | TYMED_ISTREAM);
        FORMATETC lacking = win::ContentFormat(CF_DIB, TYMED_HGLOBAL);
        STGMEDIUM medium;
        EXPECT_EQ(data.QueryGetData(&either), S_OK);
        EXPECT_EQ(data.GetData(&either, &medium), DV_E_FORMATETC);
        EXPECT_EQ(data.QueryGetData(&lacking), S_FALSE);

        win::ComPtr<IEnumFORMATETC> formats;
        win::ComPtr<IEnumFORMATETC> rest;
        ASSERT_EQ(data.EnumFormatEtc(DATADIR_GET, formats.Put()), S_OK);
        // Of the three formats the first is skipped, and the clone must start from that position.
        // Asking it for 3 therefore gives 2 and S_FALSE, beginning with the bitmap.
        EXPECT_EQ(formats->Skip(1), S_OK);
        ASSERT_EQ(formats->Clone(rest.Put()), S_OK);
        FORMATETC listed[3];
        ULONG count = 0;
        EXPECT_EQ(rest->Next(3, listed, &count), S_FALSE);
        EXPECT_EQ(std::tie(count, listed[0].cfFormat, listed[0].tymed), std::tuple(2u, CF_BITMAP, TYMED_GDI));
        // A failed ASSERT leaves just this function, not the test, so the flag also shows that the
        // inspection ran to its end.
        inspected = true;
    }));
    ::RevokeDragDrop(m_targetWindow.Get());
    ::RegisterDragDrop(m_targetWindow.Get(), target.Get());
    // A window can have one drop target at a time, which is why the fixture's own was revoked
    // before this one was registered.
    DragAcross(Data(kEverything));
    EXPECT_TRUE(inspected);
}

TEST_F(Dnd, NoDragStartsFromAWindowThatIsNoSource) {
    const _DndSrcDataInfo data = Data(kEverything);
    EXPECT_EQ(DnDLButtonDown(m_targetWindow.Get(), kDndWindowMode, &data, nullptr), 0);
    // The object refuses a window that it was not set up for, even though the library knows that
    // window as a target.
    EXPECT_EQ(m_source.LButtonDown(m_targetWindow.Get(), &data), 0);
    EXPECT_EQ(m_source.TerminateClass(m_targetWindow.Get()), E_INVALIDARG);
}

TEST(DndRegistration, LeavesAWindowWithoutRoomUntouchedAndStopsOleWithTheLastUse) {
    const auto oleIsRunning = [] {
        // OleInitialize gives S_FALSE if OLE was already running on this thread and S_OK if this
        // call started it. The matching OleUninitialize keeps the probe from changing the count.
        const HRESULT result = ::OleInitialize(nullptr);
        ::OleUninitialize();
        return result == S_FALSE;
    };
    // Four bytes are too few for a 64-bit pointer, for which MakeWindow otherwise makes room.
    const win::UniqueWindow window = MakeWindow(100, /*extraBytes=*/4);
    const LONG_PTR procedure = ::GetWindowLongPtrA(window.Get(), GWLP_WNDPROC);
    const _DndInitInfo info{.flags = _DndInitInfo::kTarget, .callback = RecordDrop};
    DnDInit(window.Get(), &info, kDndWindowMode, nullptr);
    // This call has no settings, yet it counts as a use like the one before, so two terminations
    // are needed.
    DnDInit(window.Get(), nullptr, kDndWindowMode, nullptr);
    // An unchanged window procedure shows that the window was not subclassed.
    EXPECT_EQ(::GetWindowLongPtrA(window.Get(), GWLP_WNDPROC), procedure);

    DnDTerminate(window.Get(), kDndWindowMode, nullptr);
    // One use is left, so OLE has to keep running until the second termination.
    EXPECT_TRUE(oleIsRunning());
    DnDTerminate(window.Get(), kDndWindowMode, nullptr);
    EXPECT_FALSE(oleIsRunning());
}

}  // namespace
