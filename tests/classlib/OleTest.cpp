#include <atomic>

#include "platform/classlib/ole/OleDataSource.h"
#include "platform/classlib/ole/OleDropTarget.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/classlib/Workbench.h"

namespace workbench {
namespace {

using test::Texts;

HGLOBAL GlobalText(const std::string& text) {
    return win::CopyToGlobal(text.c_str(), text.size() + 1).Release();
}

std::string TextOf(const COleDataObject& data) {
    const win::UniqueGlobal block(data.GetGlobalData(CF_TEXT));
    return std::string(win::BoundedText(win::LockedGlobal(block.Get()).Bytes()));
}

class Target : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override {
        // OLE may enter and leave more than once while it catches up with the pointer.
        events.clear();
        return m_wish;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override {
        m_hovered = true;
        return m_wish;
    }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint point) override {
        events.push_back(win::Format("%s at %ld,%ld", TextOf(*data).c_str(), point.x, point.y));
        return TRUE;
    }
    void OnDragLeave(CWnd*) override { events.push_back("left"); }

    DROPEFFECT m_wish = DROPEFFECT_MOVE;
    std::atomic<bool> m_hovered = false;
};

// Starts a drag when a button goes down on it.
class Source : public CView {
public:
    void OnDraw(CDC*) override {}
    BOOL OnScroll(UINT code, UINT, BOOL doScroll) override {
        if (doScroll) m_scrollCode = code;
        return TRUE;
    }

    DWORD m_allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    std::atomic<UINT> m_scrollCode = 0;
    std::atomic<bool> m_finished = false;

private:
    LRESULT OnButtonDown(WPARAM, LPARAM) {
        m_data.CacheGlobalData(CF_TEXT, GlobalText("cargo"));
        events.push_back("effect " + std::to_string(m_data.DoDragDrop(m_allowed)));
        m_data.Empty();
        m_finished = true;
        return 0;
    }
    DECLARE_MESSAGE_MAP()

    COleDataSource m_data;
};

BEGIN_MESSAGE_MAP(Source, CView)
    ON_MESSAGE(WM_LBUTTONDOWN, OnButtonDown)
    ON_MESSAGE(WM_RBUTTONDOWN, OnButtonDown)
END_MESSAGE_MAP()

class Ole : public Workbench {
protected:
    void SetUp() override {
        ::OleInitialize(nullptr);
        Workbench::SetUp();
        m_source = new Source;
        ASSERT_TRUE(
            m_source->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(10, 90, 150, 190), FormOf(m_frame), 1));
    }
    void TearDown() override {
        Workbench::TearDown();
        ::OleUninitialize();
        EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
    }

    // Holds the button over the point until the target has seen the drag, and then does `last`.
    void Drag(
        POINT to, test::MouseButton button, const std::function<void()>& last = [] {}) {
        const POINT from = CentreOf(m_source);
        m_target.m_hovered = m_source->m_finished = false;
        test::RunBeside([&] {
            test::MoveTo(from);
            test::ButtonDown(button);
            test::GlideTo(to);
            EXPECT_TRUE(test::WaitUntil([&] { return m_target.m_hovered.load(); }));
            last();
            test::ButtonUp(button);
            EXPECT_TRUE(test::WaitUntil([&] { return m_source->m_finished.load(); }));
        });
    }

    Source* m_source = nullptr;
    Target m_target;
};

TEST_F(Ole, ThePointerCarriesDataFromOneFrameToAnother) {
    Frame* other = Open();
    other->MoveWindow(560, 100, 400, 300);
    ASSERT_TRUE(m_target.Register(TreeOf(other)));
    const POINT to = test::ToScreen(TreeOf(other)->m_hWnd, {40, 50});
    events.clear();

    constexpr DWORD kBoth = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const struct {
        test::MouseButton button;
        DWORD allowed;
        DROPEFFECT wish;
        Texts outcome;
    } cases[] = {
        {test::MouseButton::Left, kBoth, DROPEFFECT_MOVE, {"cargo at 40,50", "effect 2"}},
        {test::MouseButton::Right, kBoth, DROPEFFECT_COPY, {"cargo at 40,50", "effect 1"}},
        {test::MouseButton::Left, DROPEFFECT_COPY, DROPEFFECT_MOVE, {"cargo at 40,50", "effect 1"}},
        {test::MouseButton::Left, DROPEFFECT_MOVE, DROPEFFECT_COPY, {"left", "effect 0"}},
    };
    for (const auto& c : cases) {
        m_source->m_allowed = c.allowed;
        m_target.m_wish = c.wish;
        Drag(to, c.button);
        EXPECT_EQ(TakeEvents(), c.outcome);
    }
}

TEST_F(Ole, ADragScrollsNearAnEdgeAndEscCancelsIt) {
    ASSERT_TRUE(m_target.Register(m_source));
    const POINT nearBottom = test::ToScreen(m_source->m_hWnd, {60, m_source->GetClientRect().bottom - 3});
    Drag(nearBottom, test::MouseButton::Left, [&] {
        EXPECT_BECOMES(m_source->m_scrollCode.load(), MAKEWORD(kNoScroll, SB_LINEDOWN));
        test::PressKey(VK_ESCAPE);
        EXPECT_TRUE(test::WaitUntil([&] { return m_source->m_finished.load(); }));
    });
    EXPECT_EQ(TakeEvents(), (Texts{"left", "effect 0"}));
}

class CountingSource : public COleDataSource {
public:
    ~CountingSource() override { events.push_back("source freed"); }
    BOOL OnRenderData(FORMATETC*, STGMEDIUM* medium) override {
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = GlobalText(std::to_string(++m_requests));
        return TRUE;
    }

private:
    int m_requests = 0;
};

TEST_F(Ole, EveryRequestGetsDataOfItsOwnUntilTheSourceHasGone) {
    auto source = std::make_unique<CountingSource>();
    const COleDataObject data(source->GetDataObject());
    const HBITMAP bitmap = ::CreateBitmap(3, 2, 1, 1, nullptr);
    const STGMEDIUM cached{TYMED_GDI, {bitmap}, nullptr};
    source->CacheData(CF_BITMAP, &cached);
    source->DelayRenderData(CF_TEXT);

    EXPECT_EQ(TextOf(data), "1");
    EXPECT_EQ(TextOf(data), "2");
    STGMEDIUM copy;
    ASSERT_TRUE(data.GetData(CF_BITMAP, &copy));
    EXPECT_NE(copy.hBitmap, bitmap);
    ::ReleaseStgMedium(&copy);
    EXPECT_EQ(::GetObjectType(bitmap), DWORD{OBJ_BITMAP});

    source.reset();
    EXPECT_EQ(::GetObjectType(bitmap), 0u);
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
}

TEST_F(Ole, TheClipboardOwnsItsSource) {
    auto* source = new CountingSource;
    source->CacheGlobalData(CF_TEXT, GlobalText("cargo"));
    ASSERT_TRUE(source->SetClipboard());
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(TextOf(data), "cargo");
    data.Release();
    EXPECT_EQ(TakeEvents(), Texts{});

    EXPECT_TRUE((new COleDataSource)->SetClipboard());
    EXPECT_EQ(TakeEvents(), Texts{"source freed"});
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace
}  // namespace workbench
