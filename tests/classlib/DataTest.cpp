/*
 * Checks strings, command lines, archives and files at their edges: bad indexes, foreign letters,
 * length limits, cut-off data and sharing conflicts. Stored and Loaded form a pair that writes and
 * reads the same two values in the same order, so a round trip or a shortened copy of the bytes
 * can be tested without a file on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/win/Text.h"
#include "tests/classlib/TestIds.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

namespace {

TEST(String, FormatsFromTheStringTableEvenWithItselfAndSurplusArguments) {
    CString text = "Ada";
    // The text is both target and argument, so it must be read before it is overwritten. The 300
    // letters call for a long result, and the 3 has no place in the format and is ignored.
    text.Format(IDS_GREETING, text, std::string(300, 'x'), 3);
    EXPECT_EQ(text, "Hello, Ada and " + CString('x', 300));
    EXPECT_EQ(CString::FromResource(IDD_FORM), "");
}

TEST(String, CutsWhatLiesOutsideIt) {
    const CString text = "abc";
    // Counts and starts are clipped to the text: Mid(1, 9) on "abc" gives "bc", and a start of -1
    // counts as 0.
    const std::pair<CString, const char*> cases[] = {
        {text.Left(-1), ""}, {text.Left(9), "abc"}, {text.Mid(9), ""}, {text.Mid(1, 9), "bc"}, {text.Mid(-1), "abc"},
    };
    for (const auto& [cut, expected] : cases) EXPECT_EQ(cut, expected);
}

TEST(CommandLine, NamesTheFirstWordThatIsNoSwitchByANameThatReachesItsFile) {
    // The code page would take the last two for "Lukasz.bmp" and for "x\..\s.bmp", one folder up from "x".
    const struct {
        std::wstring line;
        const char* file;
        bool opens;
    } cases[] = {
        {{}, "", false},
        {L"/x -y", "", false},
        {LR"(-x "a b.bmp" c)", "a b.bmp", true},
        {test::kForeignName + std::wstring(L".bmp"), "", true},
        {L"x\\\uFF0E\uFF0E\uFF3Cs.bmp", "", true},
    };
    // A file name of "" does not always mean that there is no file: an opening command with an
    // empty name stands for a name that the test cannot spell out in advance, so the mismatch is
    // reported with the line.
    for (const auto& c : cases) {
        CWinApp app;
        app.m_lpCmdLine = c.line;
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_strFileName, c.file) << win::DisplayedText(c.line);
        EXPECT_EQ(info.m_nShellCommand == CCommandLineInfo::FileOpen, c.opens);
    }
}

std::vector<BYTE> Stored(const CString& text) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    // The number comes out low byte first, so "hi" is stored as 2, 1, then its length 2, then the
    // two letters.
    archive << WORD{0x0102} << text;
    // Closing comes before Detach, so that whatever the archive still buffers reaches the memory
    // file.
    archive.Close();
    return file.Detach();
}

CString Loaded(std::span<const BYTE> bytes) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive archive(&file, CArchive::load);
    WORD number = 0;
    CString text;
    archive >> number >> text;
    return text;
}

TEST(Archive, KeepsStringsOfEveryLength) {
    EXPECT_EQ(Stored("hi"), (std::vector<BYTE>{2, 1, 2, 'h', 'i'}));
    // The lengths lie on both sides of 255 and 65535, the largest values that one and two bytes
    // can hold.
    for (const int length : {0, 254, 255, 65533, 65534, 65535, 70000}) {
        EXPECT_TRUE(Loaded(Stored(CString('x', length))) == CString('x', length)) << length;
    }
}

TEST(Archive, ThrowsOnATruncatedFileAndOnAnImpossibleLength) {
    const std::vector<BYTE> whole = Stored(CString('x', 300));
    // Each proper beginning of the data is tried, from no bytes at all to one byte short, so a cut
    // within the number, the length or the letters has to throw.
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_THROW(Loaded({whole.data(), size}), CFileException);
    const BYTE fourGigabytes[] = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x'};
    EXPECT_THROW(Loaded(fourGigabytes), CFileException);
}

TEST(File, TranslatesLineEndsInTextModeWhateverTheSizeOfARead) {
    const std::string path = test::TempPath("lines.txt");
    // The lone \n gains a \r, while the existing pair and the lone \r stay as they are. The
    // temporary file object closes at the end of the statement, before the content is read.
    CFile(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText).Write("a\nb\r\nc\rd", 8);
    EXPECT_EQ(test::FileContent(path), "a\r\nb\r\nc\rd");
    // A one-byte read can part the \r from its \n. It must still yield one \n, and must not return
    // 0 there, because 0 ends the loop.
    for (const UINT size : {1, 2, 3, 16}) {
        CFile file(path.c_str(), CFile::modeRead | CFile::typeText);
        std::string text;
        char buffer[16];
        while (const UINT count = file.Read(buffer, size)) text.append(buffer, count);
        EXPECT_EQ(text, "a\nb\nc\rd") << size;
    }
}

TEST(File, ReportsItsStatusAndWhatStandsInTheWay) {
    const std::string path = test::WriteTempFile("held.bin", "12345");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_NEAR(status.m_mtime.GetTime(), CTime::Now().GetTime(), 600);

    // While this handle denies writing, a second reader gets in but a writer meets a sharing
    // violation. The handle itself was opened for reading, so writing through it throws.
    CFile holder(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFileException error;
    EXPECT_TRUE(CFile().Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_FALSE(CFile().Open(path.c_str(), CFile::modeWrite | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_lOsError, DWORD{ERROR_SHARING_VIOLATION});
    EXPECT_THROW(holder.Write("x", 1), CFileException);

    // The handle is let go before the file is deleted; after that, GetStatus has to report the
    // missing file by returning false.
    holder.Close();
    EXPECT_TRUE(::DeleteFileA(path.c_str()));
    EXPECT_FALSE(CFile::GetStatus(path.c_str(), status));
}

}  // namespace
