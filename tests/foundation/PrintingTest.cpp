/*
 * Prints trees, lists and class definitions into metafiles and compares the recorded texts and
 * lines with exact coordinates. Page plays a metafile back into strings, either for one page of a
 * PrintJob or for whatever a view's PrintPages draws. The Printing tests drive PrintJob directly
 * with round metrics, while the PrintCommands tests go through the commands of a tree view that
 * has a frame and a companion view. The glyph tests draw into a bitmap instead and compare whole
 * pixel arrays, and the last ones inspect the image strips used on screen.
 */
#include <gtest/gtest.h>

#include "editor/foundation/ItemImages.h"
#include "editor/foundation/printing/Glyphs.h"
#include "editor/foundation/printing/PrintJob.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/EditorTest.h"
#include "tests/support/Desktop.h"

namespace {

// Lines are 30 high, the indent step is 35, and the body starts at 100. Definition lines wrap at 30, then at 40.
PrintMetrics PageOf(int lines) {
    // The height is the 100 above the body, 30 for each line and 50 below it. PageOf(2) is 210
    // high and has rows at 100 and 130.
    return {.pageWidth = 400,
            .pageHeight = 150 + 30 * lines,
            .dpiX = 100,
            .dpiY = 100,
            .textHeight = 20,
            .characterWidth = 10};
}

// What a page holds, read back from a metafile: "x,y text" and "x,y-x,y".
struct Page {
    // Hands the drawing to the other constructor, so both ways of printing are recorded and read
    // back alike.
    Page(PrintJob& job, int number) : Page([&](HDC dc) { job.PrintPage(dc, number); }) {}
    explicit Page(const std::function<void(HDC)>& print) {
        const HDC dc = CreateEnhMetaFile(nullptr, nullptr, nullptr, nullptr);
        print(dc);
        // Closing the device context ends the recording and yields the metafile, which can be
        // enumerated only then. Note runs once for each record and gets this page through the
        // context argument.
        const win::Unique<HENHMETAFILE, DeleteEnhMetaFile> recording(CloseEnhMetaFile(dc));
        EnumEnhMetaFile(nullptr, recording.Get(), Note, this, nullptr);
    }

    static int CALLBACK Note(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM context) {
        Page& page = *reinterpret_cast<Page*>(context);
        if (record->iType == EMR_EXTTEXTOUTW) {
            const EMRTEXT& text = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext;
            // The text lies offString bytes from the start of the record, so the pointer is
            // advanced as char before it is read as wchar_t. It has no dependable terminator;
            // nChars gives its length.
            const auto* characters =
                reinterpret_cast<const wchar_t*>(reinterpret_cast<const char*>(record) + text.offString);
            page.texts.push_back(win::Format("%ld,%ld ", text.ptlReference.x, text.ptlReference.y) +
                                 win::FromWide({characters, text.nChars}));
        } else if (const auto* line = reinterpret_cast<const EMRPOLYLINE16*>(record);
                   record->iType == EMR_POLYLINE16 && line->cpts == 2) {
            // Only lines with two points are kept; GDI stores them with 16-bit coordinates when
            // they fit. The cast above is harmless for other records, since the type is checked
            // before a field is read.
            const std::span<const POINTS> ends(line->apts, line->cpts);
            page.lines.insert(win::Format("%d,%d-%d,%d", ends.front().x, ends.front().y, ends.back().x, ends.back().y));
        }
        // A zero here would end the enumeration and lose the rest of the page.
        return TRUE;
    }

    // Without the title and the page number.
    test::Texts Body() const { return {texts.begin() + 2, texts.end()}; }

    // Kept in drawing order. Body skips the first two entries, so it may be called only for a page
    // that has its title and number.
    test::Texts texts;
    // A set, because the tests ask whether a line was drawn and not when.
    std::set<std::string> lines;
};

win::UniqueWindow NewControl(const char* className) {
    InitCommonControls();
    return win::UniqueWindow(CreateWindow(className, "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
}

// The item index stays zero, so each row goes in at the top. The callers insert equal labels or a
// single one, and the order does not show.
void AddRow(HWND list, const char* label) {
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>(label);
    ListView_InsertItem(list, &item);
}

class Printing : public testing::Test {
protected:
    HTREEITEM Add(HTREEITEM parent, const char* label, int stateImage = 0) {
        TVINSERTSTRUCT insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE;
        insert.item.pszText = const_cast<char*>(label);
        insert.item.iImage = ItemImage::Class;
        // The state image index is kept in bits 12 to 15 of the item's state, where the macro
        // moves it. Zero means no state image.
        insert.item.state = INDEXTOSTATEIMAGEMASK(stateImage);
        insert.item.stateMask = TVIS_STATEIMAGEMASK;
        const HTREEITEM item = TreeView_InsertItem(m_tree.Get(), &insert);
        // Expands after the insertion, because a parent without children has nothing to expand.
        // Each parent that gets a child is therefore open unless a test collapses it.
        if (parent) TreeView_Expand(m_tree.Get(), parent, TVE_EXPAND);
        return item;
    }

    win::UniqueWindow m_tree = NewControl(WC_TREEVIEW);
};

TEST_F(Printing, ATreeKeepsItsConnectorsFromPageToPage) {
    Add(Add(Add(nullptr, "Media"), "Video"), "Movie", StateImage::Unbuilt);
    const HTREEITEM closed = Add(nullptr, "People");
    Add(closed, "Hidden");
    TreeView_Expand(m_tree.Get(), closed, TVE_COLLAPSE);
    // The job takes its rows when it is constructed. Four are visible, two for each page; the item
    // added next would make a fifth row and a third page if it were counted.
    PrintJob job({.title = "Classes", .control = m_tree.Get()}, PageOf(2));
    Add(nullptr, "Arrived later");
    ASSERT_EQ(job.CountPages(), 2);

    const Page first(job, 1);
    // Labels move 35 to the right with each level, from 170 to 205, and rows move 30 down, from
    // 100 to 130.
    EXPECT_EQ(first.texts, (test::Texts{"100,25 Classes", "250,25 Page  1", "170,100 Media", "205,130 Video"}));
    // Runs from the middle of the first row to 170, the middle of the row that would come next, so
    // the connector leaves the page instead of stopping at its last label.
    EXPECT_TRUE(first.lines.contains("106,110-106,170")) << "towards the next sibling";
    EXPECT_TRUE(first.lines.contains("176,150-176,170")) << "towards the children";
    EXPECT_FALSE(first.lines.contains("106,107-106,113")) << "an open box has no upright bar";

    const Page second(job, 2);
    // "Movie" is two levels down, at 170 + 70 = 240, and its state image pushes the label 30
    // further. "Hidden" is missing because its parent is collapsed.
    EXPECT_EQ(second.Body(), (test::Texts{"270,100 Movie", "170,130 People"}));
    // The connector resumes at the top of the body, 100, and ends at 140, the middle of the
    // "People" row.
    EXPECT_TRUE(second.lines.contains("106,100-106,140")) << "from the earlier sibling";
    EXPECT_TRUE(second.lines.contains("176,100-176,110")) << "from the parent";
    // The upright bar reaches 3 above and below the middle of the row and turns the minus of an
    // open box into a plus.
    EXPECT_TRUE(second.lines.contains("106,137-106,143")) << "a closed box";
}

TEST_F(Printing, ATabHasItsHeadingOnTheFirstPageOnly) {
    Add(nullptr, "One");
    Add(nullptr, "Two");
    const win::UniqueWindow emptyList = NewControl(WC_LISTVIEW);
    const win::UniqueWindow list = NewControl(WC_LISTVIEW);
    for (int i = 0; i < 4; ++i) AddRow(list.Get(), "Cheap");

    // Five rows fit on a page, and the heading takes two. The list of queries thus has three rows
    // left at 160, 190 and 220, and its fourth goes to 100 on the next page. The details give two
    // more rows to "Superclasses:", which leaves room for one item. An empty list still prints one
    // blank row.
    const struct {
        PrintMode mode;
        HWND control;
        std::vector<test::Texts> pages;
    } cases[] = {
        {PrintMode::MethodsTab, m_tree.Get(), {{"100,100 Book - Methods", "170,160 One", "170,190 Two"}}},
        {PrintMode::DetailsTab,
         m_tree.Get(),
         {{"100,100 Book - Details", "100,160 Superclasses:", "170,220 One"}, {"170,100 Two"}}},
        {PrintMode::ObjectsTab, emptyList.Get(), {{"100,100 Book - Objects", "142,160 "}}},
        {PrintMode::QueriesTab,
         list.Get(),
         {{"100,100 Book - Queries", "142,160 Cheap", "142,190 Cheap", "142,220 Cheap"}, {"142,100 Cheap"}}},
    };
    for (const auto& c : cases) {
        PrintJob job({.mode = c.mode, .title = "Classes", .control = c.control, .className = "Book"}, PageOf(5));
        std::vector<test::Texts> pages;
        for (int page = 1; page <= job.CountPages(); ++page) pages.push_back(Page(job, page).Body());
        EXPECT_EQ(pages, c.pages);
    }
}

TEST_F(Printing, ADefinitionWrapsAndAPageAfterItsEndStaysEmpty) {
    // The long line is cut at 255 characters: one piece of 30, five of 40 and one of 25. The last
    // line has no newline and is not printed.
    const std::string text = "a\nb\n" + std::string(300, 'x') + "\nz\nunended";
    const PrintSource source{.mode = PrintMode::ClassDefinition, .title = "Book", .definition = text};
    PrintJob job(source, PageOf(2));
    ASSERT_EQ(job.CountPages(), 4);

    const test::Texts first = Page(job, 1).Body();
    // Two short lines and seven pieces. They are 20 apart, so the ninth stands at 100 + 8 * 20 =
    // 260.
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[2], "100,140 " + std::string(30, 'x'));
    EXPECT_EQ(first[8], "0,260 " + std::string(25, 'x'));
    EXPECT_EQ(Page(job, 2).Body(), test::Texts{"100,100 z"});
    // The text ended on page 2, but the count is 4, so later pages carry just the title and their
    // number.
    EXPECT_EQ(Page(job, 3).texts, (test::Texts{"100,25 Book", "250,25 Page  3"}));

    PrintJob fromLastPage(source, PageOf(2));
    // A job that starts at page 4 has not used up the text on the way. It prints there what the
    // job above had on page 2.
    fromLastPage.StartAtPage(4);
    EXPECT_EQ(Page(fromLastPage, 4).Body(), test::Texts{"100,100 z"});
}

// Its print dialog is always cancelled; the pages of the last command are then printed into a metafile.
class PrintedTree : public BaseTree {
public:
    CView* GetCompanionView() override { return companion; }

    std::string PrintedTexts() {
        const Page page([this](HDC recording) {
            CDC dc(recording);
            CPrintInfo info;
            PrintPages(dc, info);
        });
        std::string texts;
        // Drops the coordinates, which end at the first space, and closes each text with a bar. An
        // empty result means that not even a title was drawn.
        for (const std::string& text : page.texts) texts += text.substr(text.find(' ') + 1) + "|";
        return texts;
    }

    CView* companion = nullptr;
    CString jobName;

protected:
    BOOL OnPreparePrinting(CPrintInfo*) override {
        // Notes the application name in force while the command prepares to print, then cancels.
        // The test compares it with the name found after the command has returned.
        jobName = AfxGetAppName();
        return FALSE;
    }
};

class PrintCommands : public test::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(
            m_frame->CreateEx(0, nullptr, "Older window", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
        m_tree->companion = new CTreeView;
        // The cast gives both elements the same type, without which the braced list would not
        // compile.
        for (CView* view : {static_cast<CView*>(m_tree), m_tree->companion})
            ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, m_frame, 1));
    }
    void TearDown() override {
        // The views are child windows of the frame and go with it, before the base class takes
        // down the rest.
        m_frame->DestroyWindow();
        EditorTest::TearDown();
    }

    HWND AddToCompanion(const char* className, DWORD style) const {
        return CreateWindow(className, "", WS_CHILD | style, 0, 0, 50, 50, m_tree->companion->m_hWnd, nullptr, nullptr,
                            nullptr);
    }

    CFrameWnd* m_frame = new CFrameWnd;
    PrintedTree* m_tree = new PrintedTree;
};

TEST_F(PrintCommands, PrintTheTreeOrItsClassUnderTheFramesTitleAndPutTheNameBack) {
    AfxGetApp()->SetAppName("Before");
    m_tree->PrintWindow();
    EXPECT_EQ(m_tree->jobName, "VARO");
    EXPECT_STREQ(AfxGetAppName(), "Before");
    // With no items in the tree, not even the title and page number are printed.
    EXPECT_EQ(m_tree->PrintedTexts(), "");

    const SmartRef<ClassData> book = AddClass("Book", {test::Property("Price", "Integer")});
    CTreeCtrl& items = m_tree->GetTreeCtrl();
    // Detach gives up the smart pointer's reference, so the tree item holds it from here on.
    items.SetItemData(items.InsertItem("Book"), reinterpret_cast<DWORD_PTR>(ODBBaseClassPtr(book).Detach()));
    // The item came after PrintWindow had returned and is printed all the same, so the pages are
    // built from the tree as it is when PrintPages runs.
    EXPECT_EQ(m_tree->PrintedTexts(), "Older window|Page  1|Book|");

    std::string definition = m_family->GetClassDef(book);
    // PrintedTexts ends each printed line with a bar, so the newlines of the definition are turned
    // into bars to match.
    std::ranges::replace(definition, '\n', '|');
    m_tree->PrintClassDefinition();
    EXPECT_EQ(m_tree->PrintedTexts(), "Older window|Page  1|" + definition);
}

TEST_F(PrintCommands, PrintTheListOfTheSelectedTab) {
    const HWND tabs = AddToCompanion(WC_TABCONTROL, WS_VISIBLE);
    for (const auto& [tabId, label] : {std::pair{IDS_TAB_OBJECTS, "Novel"}, {IDS_TAB_QUERIES, "Cheap"}}) {
        TCITEM tab{};
        tab.mask = TCIF_PARAM;
        tab.lParam = tabId;
        // Appends the tab and selects it, so the queries tab, added last, stays selected. Only its
        // list is visible, and "Novel" in the hidden one must not be printed.
        TabCtrl_SetCurSel(tabs, TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &tab));
        AddRow(AddToCompanion(WC_LISTVIEW, tabId == IDS_TAB_QUERIES ? WS_VISIBLE : 0), label);
    }
    m_tree->SetCaretText("Book");
    m_tree->PrintTabPane();
    EXPECT_EQ(m_tree->PrintedTexts(), "Older window|Page  1|Book - Queries|Cheap|");
}

// Draws one glyph as a printer of 600 dots per inch would, with a margin of a whole box.
template <typename Painter>
std::vector<DWORD> GlyphPixels(Painter paint, int index) {
    // A box is 144 pixels wide at this resolution. Three of them put the glyph in the middle,
    // centred at 216, where strokes that leave the box are caught too.
    constexpr int kSide = 3 * 144;
    const PrintMetrics metrics{.dpiX = 600, .dpiY = 600, .textHeight = 96};
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32 bits make each pixel one DWORD.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const win::UniqueBitmap surface(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win::UniqueDC owner(CreateCompatibleDC(nullptr));
    const HDC dc = owner.Get();
    // Declared after the bitmap and the device context, so it is undone before either of them is
    // destroyed.
    const win::Selected selected(dc, surface.Get());
    PatBlt(dc, 0, 0, kSide, kSide, WHITENESS);

    // A glyph must leave the pen, brush, font, text colour and background mode as it found them,
    // or it would affect what is printed after it.
    const auto state = [dc] {
        return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                          GetCurrentObject(dc, OBJ_FONT), GetTextColor(dc), GetBkMode(dc));
    };
    const auto before = state();
    paint(dc, metrics, {kSide / 2, kSide / 2}, index);
    EXPECT_EQ(state(), before) << index;
    // GDI may batch its drawing, so it has to be flushed before the bits are read directly.
    GdiFlush();
    return {static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + kSide * kSide};
}

TEST(PrintedGlyphs, EachIndexHasAGlyphOfItsOwnOrTheDefaultBox) {
    const auto box = GlyphPixels(DrawImageGlyph, 99);
    std::set<std::vector<DWORD>> seen{box};
    for (int image = 0; image <= ItemImage::Date; ++image) {
        const bool hasOwn = (image >= 1 && image <= 27) || image == 32;
        // The insertion succeeds only for pixels not seen before. Image 0 must therefore equal the
        // default box, and an image with a glyph of its own must differ from all earlier ones.
        EXPECT_EQ(seen.insert(GlyphPixels(DrawImageGlyph, image)).second, hasOwn) << image;
    }
    for (int state = 0; state <= StateImage::Unique; ++state)
        EXPECT_TRUE(seen.insert(GlyphPixels(DrawStateGlyph, state)).second) << state;
    EXPECT_TRUE(GlyphPixels(DrawStateGlyph, 14) == box);
    const auto blank = GlyphPixels(DrawStateGlyph, StateImage::Blank);
    // A set of one colour means that nothing shows on the page.
    EXPECT_EQ(std::set(blank.begin(), blank.end()).size(), 1u);
}

TEST(PrintedGlyphs, TheImageStripsHaveACellForEachIndex) {
    // Indexes start at zero, so a strip needs one cell more than its highest index.
    for (const auto& [id, cells] :
         {std::pair{IDB_ITEM_IMAGES, ItemImage::Date + 1}, {IDB_STATE_IMAGES, StateImage::Unique + 1}}) {
        const win::Unique<HIMAGELIST, ImageList_Destroy> images(
            ImageList_LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(id), kItemImageSize, 0, kItemImageMask));
        EXPECT_EQ(ImageList_GetImageCount(images.Get()), cells);
    }
}

// A tree or list draws an item's label right after its image, so every item image keeps its last column clear.
TEST(PrintedGlyphs, EachItemImageLeavesAGapBeforeTheLabel) {
    // LR_CREATEDIBSECTION keeps the colours as stored and does not map them to the display, so
    // they can be compared exactly with the mask colour.
    const win::UniqueBitmap strip(static_cast<HBITMAP>(::LoadImage(
        GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_ITEM_IMAGES), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_TRUE(strip);
    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    const win::Selected selected(dc.Get(), strip.Get());
    for (int image = 0; image <= ItemImage::Date; ++image) {
        const int x = (image + 1) * kItemImageSize - 1;
        for (int y = 0; y < kItemImageSize; ++y) EXPECT_EQ(::GetPixel(dc.Get(), x, y), kItemImageMask) << image;
    }
}

}  // namespace
