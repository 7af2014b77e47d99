/*
 * Runs Quebrin.exe on small bitmaps made in memory and compares the .act files it leaves with
 * palettes built the same way. Boxes and dialogs are expected before the program starts, because
 * it stops at them until they are answered. The files lie in the test's temporary folder, where a
 * listing of *.act shows which bitmaps were accepted. Tests of refusals therefore check both the
 * text of the box and what is, or is not, on the disk afterwards.
 */
#include <gtest/gtest.h>
#include <psapi.h>

#include <deque>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace {

// A bitmap of one pixel whose colours are all red 1, green 2, blue 3. Its pixels lie where `pixelOffset` says, when it
// says anything.
std::string Bitmap(WORD bits, size_t colours, DWORD headerSize = sizeof(BITMAPINFOHEADER), DWORD pixelOffset = 0) {
    // The fields after the bit count stay zero, the number of colours used among them. A table
    // shorter than the bit depth allows thus shows only in where the pixels begin.
    const BITMAPINFOHEADER info{headerSize, 1, 1, 1, bits};
    std::string head(reinterpret_cast<const char*>(&info), sizeof info);
    // A larger header is filled up with zeros. A smaller size is only claimed in the first field:
    // the 40 bytes written above stay.
    head.resize(std::max<size_t>(headerSize, sizeof info));
    // A bitmap stores blue, green, red and a fourth byte. That one is not zero here, so it would
    // show if it slipped into a palette.
    for (size_t i = 0; i < colours; ++i) head += "\3\2\1\x7F";
    // With 256 colours and the plain header the pixels begin at 14 + 40 + 1024 = 1078.
    const BITMAPFILEHEADER file{.bfType = 0x4D42,
                                .bfOffBits = pixelOffset ? pixelOffset : static_cast<DWORD>(sizeof file + head.size())};
    // Four bytes are the whole image: a row of one pixel, filled up to the multiple of four that
    // bitmaps require.
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) + head + "pixl";
}

// The palette file expected for Bitmap's colours: three bytes for each, in the order red, green,
// blue. Entries beyond the colours are zero, so Palette(3, 16) is 9 bytes of colour and 39 zeros.
std::string Palette(size_t colours, size_t entries) {
    std::string palette;
    for (size_t i = 0; i < colours; ++i) palette += "\1\2\3";
    palette.resize(entries * 3);
    return palette;
}

TEST(Quebrin, WritesEachPaletteBesideItsBitmap) {
    // In the short bitmap the pixels begin at 14 + 108 + 12 = 134, which leaves room for 3 of the
    // 16 colours that 4 bits allow. The dot in the folder "a.b" must not pass for the start of an
    // extension; a name without one gets "act" with no dot.
    const struct {
        const char* name;
        std::string bitmap;
        const char* output;
        std::string palette;
    } cases[] = {
        {"sky.bmp", Bitmap(8, 256), "sky.act", Palette(256, 256)},
        {"short.bmp", Bitmap(4, 3, sizeof(BITMAPV4HEADER)), "short.act", Palette(3, 16)},
        {"a.b\\mono", Bitmap(1, 2), "a.b\\monoact", Palette(2, 2)},
    };
    std::string names;
    for (const auto& c : cases) names += test::WriteTempFile(c.name, c.bitmap) + " ";
    test::Program quebrin("Quebrin.exe", names);
    // The status window goes with the program, so its picture is taken before the wait for the
    // exit.
    test::Screenshot("quebrin-status", test::WaitForWindow("Quebrin Status"));
    quebrin.WaitForExit();
    for (const auto& c : cases) EXPECT_EQ(test::FileContent(test::TempPath(c.output)), c.palette) << c.name;
}

TEST(Quebrin, ReportsEachBadFileAndWritesNothingForIt) {
    // A folder in the palette's place makes it impossible to open that file for writing, which the
    // last case needs.
    win::MakeFolders(test::TempPath("busy.act"));
    const auto file = [](const char* name, const std::string& content) { return test::WriteTempFile(name, content); };
    // 24 bits have no palette. An offset of 20 puts the pixels inside the headers, which end at
    // 54. The cut file stops at byte 500, amid colours that run from 54 to 1078, and the huge
    // offset points far past the end of its file.
    const std::pair<std::string, std::string> cases[] = {
        {file("true.bmp", Bitmap(24, 0)), "Invalid palette: "},
        {file("text.bmp", std::string(100, 'x')), "Invalid bitmap file format: "},
        {file("core.bmp", Bitmap(8, 256, sizeof(BITMAPCOREHEADER))), "Invalid bitmap file format: "},
        {file("inside.bmp", Bitmap(8, 256, sizeof(BITMAPINFOHEADER), 20)), "Invalid bitmap file format: "},
        {"", "Cannot open file: "},
        {file("cut.bmp", Bitmap(8, 256).substr(0, 500)), "Error reading file: "},
        {file("huge.bmp", Bitmap(8, 256, sizeof(BITMAPINFOHEADER), 0xFFFFFFF0)), "Error reading file: "},
        {file("busy.bmp", Bitmap(8, 256)), "Cannot open file: " + test::TempPath("busy.act")},
    };
    // One expectation for each bad file. The program takes the files in the order of the command
    // line, so box i belongs to case i.
    const std::deque<test::ExpectedBox> boxes(std::size(cases));
    std::string names;
    for (const auto& [name, message] : cases) names += name + " ";
    test::Program quebrin("Quebrin.exe", names);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, message] = cases[i];
        // A message that ends in ": " is completed with the bitmap's path. The last one is whole
        // already, as it names the palette instead.
        EXPECT_EQ(boxes[i].Text(), message.ends_with(": ") ? message + name : message);
        EXPECT_EQ(boxes[i].Caption(), "Error!");
    }
    quebrin.WaitForExit();
    // The folder busy.act does not count as a file here. A palette begun and given up must not
    // stay behind under a temporary name either.
    EXPECT_EQ(win::ListFiles(test::TempPath(), "*.act"), test::Texts{});
    EXPECT_EQ(win::ListFiles(test::TempPath(), "*.tmp"), test::Texts{});
}

TEST(Quebrin, TakesItsCommandLineWideAndRefusesANameThatTheCodePageWouldTakeForAnother) {
    // The look-alikes exist: "Lukasz.bmp", and "s.bmp" one folder up from "x".
    test::WriteTempFile("Lukasz.bmp", Bitmap(1, 2));
    test::WriteTempFile("s.bmp", Bitmap(1, 2));
    ASSERT_TRUE(win::MakeFolders(test::TempPath("x")));
    const std::wstring foreign = test::WideTempPath(test::kForeignName + std::wstring(L".bmp"));
    ASSERT_TRUE(test::WriteWideFile(foreign, Bitmap(8, 256)));
    // The palette exists beforehand so that it has a short name to be reached by. Its content must
    // be replaced.
    ASSERT_TRUE(test::WriteWideFile(win::WithExtension(foreign, L".act"), "own"));
    // To the file system this is one odd name inside "x". The code page would turn the fullwidth
    // dots and backslash into plain ones, and the path into "x\..\s.bmp".
    const std::wstring fullwidth = test::WideTempPath(L"x\\\uFF0E\uFF0E\uFF3Cs.bmp");

    const test::ExpectedBox refused;
    test::Program quebrin(win::ToWide(test::ProductFolder() + "Quebrin.exe"), foreign + L" " + fullwidth);
    EXPECT_EQ(refused.Text(), "Varo cannot use the file " + test::TempPath("x\\???s.bmp") +
                                  ": its path has letters that the system's code page for non-Unicode programs lacks, "
                                  "and Windows keeps no short name for it without them.");
    EXPECT_EQ(refused.Caption(), "Error!");
    quebrin.WaitForExit();
    // The palette that the bitmap's own name gives, reached by its short name.
    const std::string palette = win::NarrowName(win::WithExtension(foreign, L".act")).value_or("");
    // One palette only: a second would mean that Lukasz.bmp or s.bmp had been read in place of the
    // file that was named.
    EXPECT_EQ(win::ListFiles(test::TempPath(), "*.act"), test::Texts{win::FileNameOf(palette)});
    EXPECT_EQ(test::FileContent(palette), Palette(256, 256));
}

// Opening a device would read it, or wait on a port for good, and say nothing about the name.
TEST(Quebrin, RefusesADeviceByItsNameBeforeOpeningIt) {
    const std::string plain = test::WriteTempFile("plain.bmp", Bitmap(1, 2));
    // The names vary in case and folder, since a device's name counts with any extension and in
    // any folder. The plain bitmap comes last and must still be converted, so a refusal does not
    // end the run.
    const std::string devices[] = {"NUL.bmp", "COM1.bmp", "con.BMP", test::TempPath("aux.bmp"),
                                   "C:\\windows\\LPT1.bmp"};
    const std::deque<test::ExpectedBox> boxes(std::size(devices));
    std::string names;
    for (const std::string& device : devices) names += device + " ";
    test::Program quebrin("Quebrin.exe", names + plain);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].Text(), "Varo cannot use the file " + devices[i] + ": it names a device, not a file.");
        EXPECT_EQ(boxes[i].Caption(), "Error!");
    }
    quebrin.WaitForExit();
    EXPECT_EQ(win::ListFiles(test::TempPath(), "*.act"), test::Texts{"plain.act"});
}

// The bitmap's short name with another extension can be the short name of an unrelated palette, and a palette that
// does not exist yet has no short name: one whose name the code page lacks cannot be made.
TEST(Quebrin, WritesNoPaletteButOneNamedAfterTheBitmapsOwnName) {
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    const std::wstring bitmap = folder + L"\\" + test::kForeignName + L".bmp";
    ASSERT_TRUE(test::WriteWideFile(bitmap, Bitmap(8, 256)));
    // This file has a long name of its own, but the short name that comes of putting ".act" on the
    // bitmap's short name. A program that derived the palette's path that way would overwrite it.
    const std::optional<std::wstring> unrelated = test::MakeFileWithShortName(
        folder, win::WithExtension(test::ShortFileNameOf(bitmap).value_or(std::wstring()), L".act"), test::kForeignName,
        L".act", "unrelated");
    ASSERT_TRUE(unrelated);

    const test::ExpectedBox refused(IDOK, [](HWND box) { test::Screenshot("quebrin-palette-refused", box); });
    test::Program quebrin(win::ToWide(test::ProductFolder() + "Quebrin.exe"), bitmap);
    EXPECT_EQ(refused.Text(), win::UnreachableNameText("the file", win::WithExtension(bitmap, L".act")));
    EXPECT_EQ(refused.Caption(), "Error!");
    quebrin.WaitForExit();
    EXPECT_EQ(test::FileContent(win::NarrowName(*unrelated).value_or("")), "unrelated");
    // The one palette in the folder is the unrelated one, so nothing was made under another name.
    EXPECT_EQ(win::ListFiles(win::NarrowName(folder).value_or(""), "*.act").size(), 1u);
}

// Through another case, a short name or a second link, the palette's name can still be the bitmap's own file.
TEST(Quebrin, NeverWritesThePaletteOverItsOwnBitmap) {
    const std::string bitmap = Bitmap(1, 2);
    const std::string linked = test::WriteTempFile("linked.bmp", bitmap);
    // Both names now lead to the same data, so a comparison of the paths alone would not tell that
    // the palette is the bitmap.
    ASSERT_TRUE(CreateHardLinkA(test::TempPath("linked.act").c_str(), linked.c_str(), nullptr));
    // Its own name, which the code page lacks, ends in ".act": the narrow calls reach it by its short name.
    const std::wstring foreign = test::WideTempPath(test::kForeignName + std::wstring(L".act"));
    ASSERT_TRUE(test::WriteWideFile(foreign, bitmap));
    const std::string shortName = win::NarrowName(foreign).value();
    const std::pair<std::string, std::string> cases[] = {
        {test::WriteTempFile("logo.act", bitmap), test::TempPath("logo.act")},
        {test::WriteTempFile("Upper.ACT", bitmap), test::TempPath("Upper.act")},
        {shortName, shortName},
        {linked, test::TempPath("linked.act")},
    };
    const std::deque<test::ExpectedBox> boxes(std::size(cases));
    std::string names;
    for (const auto& [name, output] : cases) names += name + " ";
    test::Program quebrin("Quebrin.exe", names);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].Text(), "Cannot open file: " + cases[i].second);
    quebrin.WaitForExit();
    for (const auto& [name, output] : cases) EXPECT_EQ(test::FileContent(name), bitmap) << name;
}

// Its pixels begin near the end of 2 GB, in a file that takes no room on the disk.
TEST(Quebrin, ReadsNoMoreOfABitmapThanItsHeadersAndColours) {
    constexpr DWORD kFar = 0x7FFF0000;
    const std::string huge = test::WriteTempFile("huge.bmp", Bitmap(8, 256, sizeof(BITMAPINFOHEADER), kFar));
    {
        // Opened without sharing, so the block has to close it before Quebrin can open the file.
        const auto file = win::OwnFile(CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        // The end lies four bytes past the start of the pixels, so the file is as long as its
        // headers claim.
        ASSERT_TRUE(SetFilePointerEx(file.Get(), {.QuadPart = kFar + 4}, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file.Get()));
    }
    // The small ones after it keep the program running while it is measured.
    std::string names = huge;
    for (int i = 0; i < 30; ++i) names += " " + test::WriteTempFile("small.bmp", Bitmap(1, 2));
    test::Program quebrin("Quebrin.exe", names);
    // The files are taken in order, so once small.act is there the huge one is done and the peak
    // measured below includes it.
    ASSERT_TRUE(test::WaitUntil([] { return win::IsFile(test::TempPath("small.act")); }));
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    ASSERT_TRUE(K32GetProcessMemoryInfo(quebrin.Handle(), &counters, sizeof counters));
    quebrin.Kill();
    // 256 MB is far above what the headers and colours need, and far below the nearly 2 GB before
    // the pixels.
    EXPECT_LT(counters.PeakWorkingSetSize, size_t{256} << 20) << "The pixels were read.";
    EXPECT_EQ(test::FileContent(test::TempPath("huge.act")), Palette(256, 256));
}

TEST(Quebrin, AsksForTheBitmapsWhenNoneIsNamed) {
    // The blank in the name shows that a chosen path is taken whole and not split like a command
    // line.
    const test::ExpectedDialog open("Act Extractor", test::ChooseFile(test::WriteTempFile("my sky.bmp", Bitmap(1, 2))));
    test::Program("Quebrin.exe").WaitForExit();
    EXPECT_EQ(test::FileContent(test::TempPath("my sky.act")), Palette(2, 2));
}

TEST(Quebrin, RefusesAChosenDeviceInABoxCaptionedAsItsOthers) {
    // No such file is made: the refusal rests on the name alone.
    const test::ExpectedDialog open("Act Extractor", test::ChooseFile(test::TempPath("com1.bmp")));
    const test::ExpectedBox refused(IDOK, [](HWND box) { test::Screenshot("quebrin-chosen-device", box); });
    test::Program("Quebrin.exe").WaitForExit();
    EXPECT_EQ(refused.Text(),
              "Varo cannot use the file " + test::TempPath("com1.bmp") + ": it names a device, not a file.");
    EXPECT_EQ(refused.Caption(), "Error!");
}

TEST(Quebrin, CancelStopsBeforeTheNextFile) {
    const std::string bitmap = test::WriteTempFile("sky.bmp", Bitmap(1, 2));
    std::string names;
    // A hundred files before the last one give Cancel time to arrive while there is still work
    // left.
    for (int i = 0; i < 100; ++i) names += bitmap + " ";
    const test::ExpectedDialog status("Quebrin Status", IDCANCEL);
    test::Program("Quebrin.exe", names + test::WriteTempFile("last.bmp", Bitmap(1, 2))).WaitForExit();
    EXPECT_FALSE(win::IsFile(test::TempPath("last.act")));
}

}  // namespace
