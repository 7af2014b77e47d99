/*
 * Checks, by tables of input and expected result, the functions that split and join narrow paths,
 * recognize device names and turn any text into one harmless file name.
 */
#include <gtest/gtest.h>

#include "platform/win/Paths.h"

namespace {

// The three parts joined give the path again: "C:\a.b\", "page.old" and ".sdt". The dot in the
// folder a.b starts no extension, and a colon ends the folder where no separator follows it.
TEST(Paths, SplitAtTheLastSeparatorAndAtADotInTheFileNameOnly) {
    const struct {
        const char *path, *folder, *base, *extension;
    } cases[] = {
        {"C:\\a.b\\page.old.sdt", "C:\\a.b\\", "page.old", ".sdt"},
        {"C:\\a.b\\page", "C:\\a.b\\", "page", ""},
        {"C:page.sdt", "C:", "page", ".sdt"},
        {"a/b.c/", "a/b.c/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(win::BaseNameOf(c.path), c.base) << c.path;
        EXPECT_EQ(win::ExtensionOf(c.path), c.extension) << c.path;
    }
}

// An empty folder adds no backslash, since "\a" would name a file in the root of the drive.
TEST(Paths, JoinWithExactlyOneBackslash) {
    EXPECT_EQ(win::JoinPath("C:", "a"), "C:\\a");
    EXPECT_EQ(win::JoinPath("C:\\b\\", "a"), "C:\\b\\a");
    EXPECT_EQ(win::JoinPath("b", "a"), "b\\a");
    EXPECT_EQ(win::JoinPath("", "a"), "a");
}

// Varo and the database take a name's full path before they open it, and the system drops a final "." as it makes it.
TEST(Paths, ANameNamesADeviceWhereItsFullPathDoes) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Varo\\NUL\\.", true},         {"aux\\.", true},           {"C:\\Varo\\x\\..\\COM1\\.", true},
        {"C:\\Varo\\NUL\\page.sdt", false}, {"C:\\Varo\\CON\\", false}, {"C:\\Varo\\CON\\.\\page.sdt", false},
    };
    for (const auto& [path, isDevice] : cases) EXPECT_EQ(win::NamesDevice(path), isDevice) << path;
}

// Separators, colons, wildcards and control characters become "_", and so does a final dot, which
// the system would drop. A device name gets "_" in front, even with an extension or with a blank
// before it.
TEST(SafeFileName, KeepsEveryNameInsideItsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Scene 1.sdt", "Scene 1.sdt"},
        {"..\\..\\x.dll", ".._.._x.dll"},
        {"C:/x", "C__x"},
        {"..", "._"},
        {"a.exe.", "a.exe_"},
        {"a.txt:stream", "a.txt_stream"},
        {"nul.sdt", "_nul.sdt"},
        {"COM1", "_COM1"},
        {"lpt\xB2.sdt", "_lpt\xB2.sdt"},
        {"aux .sdt", "_aux .sdt"},
        {"a\nb*", "a_b_"},
        {"", "_"},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(win::SafeFileName(name), safe);
}

}  // namespace
