/*
 * Tests the picture, text, background, button and group plug-ins by what they paint on a test
 * stage. The fixture starts each test with a fresh stage and a background; a test adds objects,
 * sets their properties, has the page drawn and reads pixels back from the window. Ink, Pixels and
 * Drawn draw the page before they read, whereas stage.Pixel reads what is already there, which
 * matters in the tests that start a run and expect the window to change by itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/win/Files.h"
#include "tests/engine/TestStage.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/support/PeakMemory.h"

using namespace plugin;
using namespace std::string_literals;
using namespace test;

namespace {

// The box most objects here are given. kInside lies ten pixels in from its top left corner, and
// kEdge halfway down its left side, where an empty picture draws its frame.
constexpr RECT kBox{100, 100, 200, 200};
constexpr POINT kInside{110, 110};
constexpr POINT kEdge{100, 150};
constexpr COLORREF kFrameGrey = RGB(128, 128, 128);

struct ObjectPlugins : testing::Test {
    // The smallest rectangle around what is not white within the box and a margin.
    RECT Ink() const {
        stage.Page().Draw();
        const win::ClientDC dc(stage.Window());
        // Starts empty, and UnionRect ignores an empty rectangle, so the first coloured pixel
        // becomes the whole result. A page that is white in this area answers the empty rectangle.
        // The scan covers 80 to 219 in both directions, so ink that leaves kBox by up to 20 pixels
        // is noticed.
        RECT ink = {};
        for (int y = kBox.top - 20; y < kBox.bottom + 20; ++y) {
            for (int x = kBox.left - 20; x < kBox.right + 20; ++x) {
                const RECT pixel{x, y, x + 1, y + 1};
                if (GetPixel(dc, x, y) != kWhite) UnionRect(&ink, &ink, &pixel);
            }
        }
        return ink;
    }

    // Every pixel of the stage, as the screen shows it.
    std::vector<DWORD> Pixels() const {
        stage.Page().Draw();
        const SIZE size{Stage::kArea.right, Stage::kArea.bottom};
        // The negative height puts the top row first, and 32 bits a pixel leave no padding between
        // rows, so the bits can be copied as one run of width times height values.
        const BITMAPINFOHEADER header{sizeof header, size.cx, -size.cy, 1, 32, BI_RGB};
        const win::ClientDC screen(stage.Window());
        const win::UniqueDC memory(CreateCompatibleDC(screen));
        void* bits = nullptr;
        const win::UniqueBitmap bitmap(
            CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
        const win::Selected selected(memory.Get(), bitmap.Get());
        BitBlt(memory.Get(), 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
        // GDI may still hold the copy in its batch; without the flush the bits could be read
        // before it is carried out.
        GdiFlush();
        const DWORD* first = static_cast<const DWORD*>(bits);
        return {first, first + size.cx * size.cy};
    }

    COLORREF Drawn(POINT point) const {
        stage.Page().Draw();
        return stage.Pixel(point);
    }

    Stage stage;
    // Initialised from stage, so it has to stay declared after it.
    KFGraphical& background = stage.AddBackground();
};

}  // namespace

TEST_F(ObjectPlugins, PaintAPageOfPicturesTextsAndButtonsTheSameAfterItIsSavedAndLoaded) {
    background.SetInteger(prop::kBackgroundColor, RGB(230, 230, 200));
    stage.Add(kPicture, "Glacier", {20, 20, 320, 245})
        .SetContentFile(prop::kContentId, SourcePath("docs/samples/glacier.jpg"));
    stage.Add(kPicture, "Sunset", {340, 20, 490, 132})
        .SetContentFile(prop::kContentId, SourcePath("docs/samples/sunset.jpg"));
    // Its file is never written, so the page also holds a picture without content. The pixel at
    // 560, 76 lies inside it and must show the background's colour.
    stage.Add(kPicture, "Missing", {510, 20, 620, 132}).SetContentFile(prop::kContentId, TempPath("missing.jpg"));
    KFObject& title = stage.Add(kText, "Title", {20, 260, 620, 300});
    title.SetText(prop::kText, "Welcome to the museum");
    title.SetFont(prop::kTextFont, {.lfHeight = -28, .lfWeight = FW_BOLD, .lfFaceName = "Arial"});
    title.SetInteger(prop::kTextAlignment, 1);
    stage.Add(kText, "Story", {340, 150, 620, 245})
        .SetText(prop::kText,
                 "The glacier room is open every day. Ask at the desk for a guided tour of the ice caves.");
    stage.Add(kButton, "Enter", {20, 320, 160, 356}).SetText(prop::kButtonCaption, "Enter");
    KFObject& pictureButton = stage.Add(kButton, "Night", {180, 320, 320, 400});
    pictureButton.SetText(prop::kButtonCaption, "Night tour");
    pictureButton.SetContentFile(prop::kButtonUpBitmap, SourcePath("docs/samples/midnight.jpg"));
    const std::vector<DWORD> before = Pixels();
    Screenshot("page-of-pictures-texts-and-buttons", stage.Window());
    EXPECT_EQ(stage.Pixel({560, 76}), background.GetInteger(prop::kBackgroundColor));

    ASSERT_TRUE(stage.Save(TempPath("Page.SDT")));
    ASSERT_TRUE(stage.Load(TempPath("Page.SDT")));
    // The background and the seven objects added above.
    EXPECT_EQ(stage.Names().size(), 8u);
    EXPECT_TRUE(Pixels() == before);
}

TEST_F(ObjectPlugins, GiveEveryPropertyAPathThatAnInspectorCanSplit) {
    for (const uint16_t type : {kPicture, kText, kBackground, kButton, kGroup}) {
        std::set<std::string> paths;
        std::set<PropertyId> ids;
        // Both sets refuse a repeat, so within one type neither a path nor an id may occur twice.
        // The characters "-" and "." are kept out of paths.
        for (const KFProperty& property : stage.Create(type, "Object").EnumerateProperties()) {
            const std::string path = property.category + "/" + property.name;
            EXPECT_EQ(path.find_first_of("-."), std::string::npos) << path;
            EXPECT_TRUE(paths.insert(path).second && ids.insert(property.id).second) << path;
        }
    }
}

TEST_F(ObjectPlugins, AskForTheDropPoint) {
    CreationRecord record{.stage = stage.Window(), .fromDrop = 1, .dropX = 30, .dropY = 40};
    CreationAnswer answer;
    ASSERT_EQ(ObjectPluginEntry(kPicture, object_code::kCreate, &record, &answer), MPI_SUCCESS);
    // Packs both coordinates into one value, so a single comparison checks x and y together.
    EXPECT_EQ(MAKELONG(answer.x, answer.y), MAKELONG(30, 40));
    EXPECT_TRUE(answer.object->AsGraphical()->IsResizable());
}

TEST_F(ObjectPlugins, PictureFollowsItsFileAndIsAnEmptyFrameWithoutOne) {
    KFGraphical& picture = stage.AddPicture("Picture", kRed, kBox);
    EXPECT_EQ(Drawn(kInside), kRed);
    // From here on the file changes on the disk while the object is left alone, so each new look
    // must come from the picture noticing its file: green, then unreadable, then deleted, then
    // blue under the same name.
    picture.SetContentFile(prop::kContentId, WriteBitmap("Picture.bmp", kGreen));
    EXPECT_EQ(Drawn(kInside), kGreen);
    WriteTempFile("Picture.bmp", "not a picture");
    EXPECT_EQ(Drawn(kInside), kWhite);
    EXPECT_EQ(Drawn(kEdge), kFrameGrey);
    DeleteFileA(TempPath("Picture.bmp").c_str());
    EXPECT_EQ(Drawn(kEdge), kFrameGrey);
    WriteBitmap("Picture.bmp", kBlue);
    EXPECT_EQ(Drawn(kInside), kBlue);
}

// Its first image, of four colours, lies at 7, 5 on a screen of 40 by 30; its second, black, at 1, 1.
TEST_F(ObjectPlugins, PictureOfAGifShowsItsScreenWithItsFirstImageInPlace) {
    // The box is 40 by 30 like the GIF's screen, so a pixel of the file falls on a pixel of the
    // stage, and 7, 5 in the file is 107, 105 here.
    stage.Add(kPicture, "Picture", {100, 100, 140, 130})
        .SetContentFile(prop::kContentId, SourcePath("tests/pictures/data/first-image-placed.gif"));
    const struct {
        POINT point;
        COLORREF colour;
    } cases[] = {
        {{107, 105}, kRed}, {{126, 105}, kGreen}, {{107, 114}, kBlue}, {{101, 101}, kWhite}, {{127, 115}, kWhite}};
    for (const auto& c : cases) EXPECT_EQ(Drawn(c.point), c.colour) << c.point.x << ", " << c.point.y;
}

TEST_F(ObjectPlugins, PictureIsDecodedOnceForAllObjectsAndPaints) {
    stage.AddPicture("Picture", kRed, kBox);
    stage.Add(kPicture, "Twin", {300, 100, 400, 200});
    stage.Page().Draw();
    const std::string file = TempPath("Picture.bmp");
    // Opened with no sharing, so nobody can open the file again while this handle lives. The twin
    // gets its content id after that, and can show red just from the picture decoded by the first
    // paint.
    const auto unreadable =
        win::OwnFile(CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    stage.Find("Twin")->SetInteger(prop::kContentId, stage.Find("Picture")->GetInteger(prop::kContentId));
    EXPECT_EQ(Drawn(kInside), kRed);
    EXPECT_EQ(Drawn({350, 150}), kRed);
}

// A bitmap of a few bytes a row, whose runs give it stripes of 64 rows, each of its own colour.
TEST_F(ObjectPlugins, LargePictureShowsEachRowInItsPlaceAndHoldsLittleMoreThanItsPixels) {
    constexpr int kSide = 4096, kStripeRows = 64, kStripes = kSide / kStripeRows, kMostRun = 255;
    // Neighbouring stripes differ in blue by the full 255, and the steps of 4 keep the 64 colours
    // distinct: stripe 0 is RGB(0, 255, 0), stripe 1 is RGB(4, 251, 255), stripe 63 is RGB(252, 3,
    // 255).
    const auto colourOf = [](int stripe) { return RGB(4 * stripe, 255 - 4 * stripe, stripe % 2 ? 255 : 0); };
    std::string table;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const COLORREF colour = colourOf(stripe);
        // A bitmap's colour table has blue in the lowest byte, the reverse of a COLORREF, so the
        // channels are put together anew.
        table += test::Dwords({DWORD{GetRValue(colour)} << 16 | GetGValue(colour) << 8 | GetBValue(colour)});
    }
    std::string runs;
    for (int fromBottom = 0; fromBottom < kSide; ++fromBottom) {
        // Rows are stored from the bottom up: the first one written is picture row 4095 and gets
        // index 63, the last is row 0 with index 0.
        const char index = static_cast<char>((kSide - 1 - fromBottom) / kStripeRows);
        // The length of a run is one byte, so a row of 4096 takes sixteen runs of 255 and one of
        // 16.
        for (int left = kSide; left > 0; left -= kMostRun) runs += {static_cast<char>(std::min(left, kMostRun)), index};
        // A zero pair ends the row, and the pair 0, 1 below ends the bitmap. The s suffix keeps
        // the zero bytes, at which a plain literal would be cut off.
        runs += "\0\0"s;
    }
    runs += "\0\1"s;
    const std::string file = test::BitmapFile(
        test::InfoHeader(kSide, kSide, 8, BI_RLE8, static_cast<DWORD>(runs.size()), kStripes) + table, runs);
    // Drawn smaller, with a few rows of the screen to a stripe.
    constexpr int kShownStripeRows = 4, kShownSide = kStripes * kShownStripeRows;
    const RECT shown{100, 100, 100 + kShownSide, 100 + kShownSide};
    stage.Add(kPicture, "Picture", shown).SetContentFile(prop::kContentId, WriteTempFile("Runs.bmp", file));
    const size_t growth = test::PeakGrowth([&] { stage.Page().Draw(); });
    std::vector<COLORREF> stripes, wanted;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Samples the third of the four screen rows of a stripe, away from the blending that
        // shrinking may cause where two stripes meet.
        stripes.push_back(stage.Pixel({shown.left + 10, shown.top + kShownStripeRows * stripe + kShownStripeRows / 2}));
        wanted.push_back(colourOf(stripe));
    }
    EXPECT_EQ(stripes, wanted);
    // The decoded picture, and the bitmap of the screen's kind that the page keeps of it.
    const size_t pixels = size_t{kSide} * kSide;
    // Three bytes a pixel for the decoded picture and four for the page's bitmap make 48 and 64
    // MB; with 16 MB to spare the limit is 128 MB.
    EXPECT_LT(growth, 3 * pixels + 4 * pixels + (16 << 20)) << growth / (1 << 20) << " MB";
}

TEST_F(ObjectPlugins, BackgroundStretchesOrCentresItsPictureAndLendsItsTable) {
    background.SetInteger(prop::kBackgroundColor, kBlue);
    background.SetText(prop::kContentTable, TempPath("Shared.GOT"));
    background.SetContentFile(prop::kContentId, WriteBitmap("sky.bmp", kRed));
    // Having a picture is not enough: the background stays blue until kShowPicture is set.
    EXPECT_EQ(Drawn(kInside), kBlue);
    background.SetInteger(prop::kShowPicture, true);
    EXPECT_EQ(Drawn(kInside), kRed);
    background.SetInteger(prop::kCenterPicture, true);
    // The left edge of the centred picture falls between these two points, so a shift of one pixel
    // either way fails.
    EXPECT_EQ(Drawn({316, 236}), kRed);
    EXPECT_EQ(Drawn({315, 236}), kBlue);
    // The new picture is given no table of its own here, so the path it answers is the
    // background's.
    EXPECT_EQ(stage.AddPicture("Picture", kRed, kBox).GetText(prop::kContentTable), TempPath("Shared.GOT"));
}

TEST_F(ObjectPlugins, TextIsAlignedWrappedAndKeptWithinItsBounds) {
    KFGraphical& text = stage.Add(kText, "Text", kBox);
    const RECT left = Ink();
    EXPECT_LT(left.right, 150);
    text.SetInteger(prop::kTextAlignment, 2);
    EXPECT_GT(Ink().left, 150);
    // One text breaks at its line end, the other has to be wrapped at its blank. Either way the
    // ink must reach about one line, 15 to 21 pixels, further down than the single line did.
    for (const char* twoLines : {"Text\r\nText", "Text TextTextTe"}) {
        text.SetText(prop::kText, twoLines);
        EXPECT_NEAR(Ink().bottom - left.bottom, 18, 3) << twoLines;
    }
    text.SetText(prop::kText, std::string(500, 'W'));
    RECT all = Ink();
    EXPECT_GT(all.bottom, 180);
    // The union equals kBox exactly when no ink lies outside it.
    UnionRect(&all, &all, &kBox);
    EXPECT_TRUE(EqualRect(&all, &kBox));
}

TEST_F(ObjectPlugins, ButtonShowsThePictureOfItsState) {
    KFGraphical& button = stage.Add(kButton, "Button", kBox);
    button.SetContentFile(prop::kButtonUpBitmap, WriteBitmap("up.bmp", kRed));
    button.SetContentFile(prop::kButtonDownBitmap, WriteBitmap("down.bmp", kGreen));
    button.SetContentFile(prop::kButtonReadOnlyBitmap, WriteBitmap("off.bmp", kBlue));
    EXPECT_EQ(button.GetInteger(prop::kButtonContent), 1);
    stage.Run();
    stage.Mouse(WM_LBUTTONDOWN, kInside, MK_LBUTTON);
    // Reads the pixel without drawing the page first, so the button must have repainted itself on
    // the mouse message.
    EXPECT_EQ(stage.Pixel(kInside), kGreen);
    stage.Mouse(WM_LBUTTONUP, kInside);
    EXPECT_EQ(stage.Pixel(kInside), kRed);
    button.SetInteger(prop::kButtonReadOnly, true);
    EXPECT_EQ(Drawn(kInside), kBlue);
}

TEST_F(ObjectPlugins, ButtonHasItsSoundsPlayedAndShowsItsCursor) {
    // A content plug-in that stands in for the loudspeaker.
    constexpr uint16_t kListener = 99;
    // Static, because the entry below captures nothing and could not reach a local variable.
    static Texts played;
    const Entry listen = [](uint32_t code, void* in, void*) {
        if (code == content_code::kPlaySound) played.push_back(static_cast<FileRequest*>(in)->path);
        return MPI_SUCCESS;
    };
    RegisterPlugin(Kind::Content, kListener, listen, "");
    KFGraphical& button = stage.Add(kButton, "Button", kBox);
    for (const auto& [id, name] : {std::pair{prop::kButtonDownSound, "down.wav"}, {prop::kButtonUpSound, "up.wav"}}) {
        button.SetContentFile(id, WriteTempFile(name, ""));
        // Keeps the entry within the table but names the listener as its plug-in, so the request
        // to play arrives there with the file's path. The files can be empty, since the listener
        // just notes their names.
        button.SetInteger(id, MakeContentId(kListener, ContentEntryOf(button.GetInteger(id))));
    }
    button.SetContentFile(prop::kButtonCursor, SourcePath("tests/plugins/data/cross.cur"));
    stage.Run();
    stage.Click(kInside);
    EXPECT_EQ(played, (Texts{TempPath("down.wav"), TempPath("up.wav")}));

    stage.Mouse(WM_MOUSEMOVE, kInside);
    ASSERT_NE(button.Cursor(), nullptr);
    EXPECT_EQ(GetCursor(), button.Cursor());
}

TEST_F(ObjectPlugins, GroupCarriesItsMembersOnlyWhenStickyAndHidesThemInARun) {
    KFGraphical& group = stage.Add(kGroup, "Group", kBox);
    const KFGraphical& member = stage.AddPicture("Member", kRed, kBox, &group);
    // Not sticky yet, so the member must stay at 100 while the group goes to 0. The later sticky
    // move by 5 then puts it at 105; had the first move carried it too, it would be at 5.
    group.SetInteger(prop::kX, 0);
    group.SetInteger(prop::kGroupSticky, true);
    group.SetInteger(prop::kX, 5);
    EXPECT_EQ(member.X(), kBox.left + 5);

    group.AddBehavior(Behavior(kMessageSceneStart, kActionHideObject));
    stage.Run();
    // Still red straight after the run starts: hiding the group takes effect a little later, so
    // the next line waits for it.
    EXPECT_EQ(stage.Pixel(kInside), kRed);
    EXPECT_BECOMES(stage.Pixel(kInside), kWhite);
}
