#include <gtest/gtest.h>

#include "platform/classlib/views/View.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"

namespace {

using test::Texts;

// Writes what it is asked for onto the device.
class Report : public CView {
public:
    void OnDraw(CDC*) override {}

    UINT m_pageCount = CPrintInfo::kUnknownPage;

private:
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override {
        info->SetMaxPage(m_pageCount);
        dc->TextOut(0, 0, "begin");
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        EXPECT_TRUE(dc->IsPrinting());
        dc->TextOut(0, info->m_rectDraw.bottom / 2, "page " + std::to_string(info->m_nCurPage));
    }
    void OnEndPrinting(CDC* dc, CPrintInfo*) override { dc->TextOut(0, 0, "end"); }
};

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM texts) {
    if (record->iType != EMR_EXTTEXTOUTW) return TRUE;
    const EMRTEXT& text = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext;
    const auto* characters = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text.offString);
    reinterpret_cast<Texts*>(texts)->push_back(win::FromWide({characters, text.nChars}));
    return TRUE;
}

TEST(Printing, PutsTheChosenPagesIntoAMetafileInOrder) {
    constexpr UINT kUnknown = CPrintInfo::kUnknownPage;
    const struct {
        UINT pageCount, from, to;
        Texts printed;
    } cases[] = {
        {3, 1, kUnknown, {"begin", "page 1", "page 2", "page 3", "end"}},
        {3, 2, 2, {"begin", "page 2", "end"}},
        {3, 4, 9, {"begin", "end"}},
        {kUnknown, 1, kUnknown, {"begin", "page 1", "end"}},
    };
    for (const auto& c : cases) {
        Report report;
        report.m_pageCount = c.pageCount;
        CPrintInfo info;
        info.SetFromPage(c.from);
        info.SetToPage(c.to);
        CDC dc(::CreateEnhMetaFile(nullptr, nullptr, nullptr, nullptr));
        EXPECT_TRUE(report.PrintPages(dc, info));

        const win::Unique<HENHMETAFILE, ::DeleteEnhMetaFile> metafile(::CloseEnhMetaFile(dc));
        Texts printed;
        ::EnumEnhMetaFile(nullptr, metafile.Get(), CollectText, &printed, nullptr);
        EXPECT_EQ(printed, c.printed);
    }
}

}  // namespace
