// What a distribution executable holds, and the dialog that asks for it. That one really plays is shown in journeys.
#include <dlgs.h>

#include <deque>

#include "editor/appmanager/distribution/DistExeDlg.h"
#include "editor/appmanager/distribution/DistributionWriter.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;
using namespace std::string_literals;

namespace {

constexpr size_t kIconHeaderSize = 6;
constexpr size_t kIconEntrySize = 16;

std::string Stub() {
    return FileContent(win::ProgramFolder() + "tavrin.exe");
}

// 16 by 16 pixels in two colours; `pattern` fills the picture.
std::string IconImage(char pattern) {
    const BITMAPINFOHEADER header{sizeof header, 16, 32, 1, 1, BI_RGB, 0, 0, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + "\0\0\0\0\0\0\xFF\0"s +
           std::string(64, pattern) + std::string(64, '\0');
}

std::string IconFileOf(const Texts& images, uint16_t type = 1) {
    win::ByteWriter file;
    for (const uint16_t word : {uint16_t{0}, type, static_cast<uint16_t>(images.size())}) file.U16(word);
    size_t offset = kIconHeaderSize + images.size() * kIconEntrySize;
    for (const std::string& image : images) {
        file.Raw(win::AsBytes("\x10\x10\2\0\1\0\1\0"s));
        file.U32(static_cast<uint32_t>(image.size()));
        file.U32(static_cast<uint32_t>(std::exchange(offset, offset + image.size())));
    }
    for (const std::string& image : images) file.Raw(win::AsBytes(image));
    return std::string(win::AsText(file.Data()));
}

// Empty when there is no such resource.
std::string ResourceOf(const std::string& program, const char* type, WORD id) {
    const win::UniqueLibrary module(::LoadLibraryEx(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const HRSRC resource = ::FindResource(module.Get(), MAKEINTRESOURCE(id), type);
    if (!resource) return {};
    return {static_cast<const char*>(::LockResource(::LoadResource(module.Get(), resource))),
            ::SizeofResource(module.Get(), resource)};
}

int CountLanguages(const std::string& program, const char* type, WORD id) {
    const win::UniqueLibrary module(::LoadLibraryEx(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    struct Counter {
        static BOOL CALLBACK Add(HMODULE, const char*, const char*, WORD, LONG_PTR count) {
            return ++*reinterpret_cast<int*>(count);
        }
    };
    int count = 0;
    ::EnumResourceLanguages(module.Get(), type, MAKEINTRESOURCE(id), Counter::Add, reinterpret_cast<LONG_PTR>(&count));
    return count;
}

bool Write(const std::string& target, const std::string& content, const std::string& iconFile = {}) {
    const std::string icon = WriteTempFile("own.ico", iconFile);
    return WriteDistributionExe(win::ThisModule(), target, iconFile.empty() ? nullptr : icon.c_str(), "7:42",
                                win::AsBytes(content));
}

// The first box is shown in a screenshot of that name, when one is given.
void ExpectRefusal(HWND dialog, const Texts& messages, const std::string& screenshot = {}) {
    std::deque<ExpectedBox> boxes;
    for (size_t i = 0; i < messages.size(); ++i) {
        boxes.emplace_back(IDOK, [&, i](HWND box) {
            if (i == 0 && !screenshot.empty()) Screenshot(screenshot, box);
        });
    }
    Press(dialog, IDOK);
    for (size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(boxes[i].Text(), messages[i]);
}

// What the system's file dialog offers under "Files of type".
Texts FileTypes(HWND chooser) {
    return Choices(Control(chooser, cmb1));
}

using Distribution = ManagerTest;

}  // namespace

TEST(DistributionWriter, StoresTheConnectionTheSceneAndEveryImageOfTheIcon) {
    const std::string target = TempPath("Demo.exe");
    const std::string longest(65535, 'c');
    ASSERT_TRUE(Write(target, longest, IconFileOf({IconImage('a'), IconImage('b')})));
    EXPECT_TRUE(ResourceOf(target, RT_RCDATA, 2) == "\xFF\xFF" + longest);
    EXPECT_EQ(ResourceOf(target, RT_RCDATA, 3), "7:42");
    EXPECT_EQ(ResourceOf(target, RT_GROUP_ICON, 1),
              "\0\0\1\0\2\0"
              "\x10\x10\2\0\1\0\1\0\xB0\0\0\0\1\0"
              "\x10\x10\2\0\1\0\1\0\xB0\0\0\0\2\0"s);
    EXPECT_EQ(ResourceOf(target, RT_ICON, 1), IconImage('a'));
    EXPECT_EQ(ResourceOf(target, RT_ICON, 2), IconImage('b'));
    // A second language would win on some systems, and bring the placeholder back. The icons cannot be checked for
    // that here, since Wine accepts the removal of a resource and then keeps it.
    for (const WORD id : {2, 3}) EXPECT_EQ(CountLanguages(target, RT_RCDATA, id), 1);
}

TEST(DistributionWriter, AFailureLeavesTheUnconfiguredStub) {
    const std::string target = TempPath("Demo.exe");
    const std::string good = IconFileOf({IconImage('a')});
    EXPECT_FALSE(Write(target, ""));
    EXPECT_FALSE(win::IsFile(target));
    const std::pair<std::string, std::string> cases[] = {
        {std::string(65536, 'c'), ""},
        {"abc", IconFileOf(Texts(11, IconImage('a')))},
        {"abc", IconFileOf({})},
        {"abc", good.substr(0, good.size() - 1)},
    };
    for (const auto& [content, icon] : cases) {
        EXPECT_FALSE(Write(target, content, icon));
        EXPECT_TRUE(FileContent(target) == Stub());
    }
}

TEST(DistributionWriter, PatchesThePlaceholdersWithWhatFitsThem) {
    const struct {
        size_t content, objectId;
        bool fits;
    } cases[] = {{238, 120, true}, {3, 4, true}, {239, 4, false}, {3, 121, false}};
    for (const auto& c : cases) {
        const std::string target = WriteTempFile("Demo.exe", Stub());
        std::string content(c.content, 'c'), objectId(c.objectId, 'o');
        ASSERT_EQ(PatchPlaceholderBlocks(target, objectId, win::AsBytes(content)), c.fits) << c.content;
        EXPECT_EQ(FileContent(target) != Stub(), c.fits);
        if (!c.fits) continue;
        content.resize(238);
        objectId.resize(240);
        EXPECT_EQ(ResourceOf(target, RT_RCDATA, 2), static_cast<char>(c.content) + "\0"s + content);
        EXPECT_EQ(ResourceOf(target, RT_RCDATA, 3), objectId);
        EXPECT_FALSE(PatchPlaceholderBlocks(target, "1", win::AsBytes("again")));
    }
}

TEST(DefaultExecutablePath, LiesBesideTheAuthoringProgram) {
    EXPECT_EQ(DefaultExecutablePath("C:\\Tools\\VARO.EXE", "Demo"), "c:\\tools\\Demo.exe");
    EXPECT_EQ(DefaultExecutablePath("C:\\Tools\\Varo.exe", "..\\Demo"), "c:\\tools\\.._Demo.exe");
    EXPECT_EQ(DefaultExecutablePath("C:\\Tools\\Other.exe", "Demo"), "Demo.exe");
    EXPECT_EQ(DefaultExecutablePath("", "Demo"), "");
}

// A name with another extension would be written, and then neither Windows nor the stub inside would start it.
TEST(WithExecutableExtension, GivesEveryNameThatDoesNotEndInItTheExtensionThatWindowsStarts) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Out\\Gal\xE9", "C:\\Out\\Gal\xE9.exe"},
        {"C:\\Out\\Gal\xE9.", "C:\\Out\\Gal\xE9.exe"},
        {"C:\\Out.d\\Gal\xE9", "C:\\Out.d\\Gal\xE9.exe"},
        {"D:/apps/Demo", "D:/apps/Demo.exe"},
        {"C:\\Out\\Demo.EXE", "C:\\Out\\Demo.EXE"},
        {"C:\\Out\\Demo.exe. ", "C:\\Out\\Demo.exe"},
        {"C:\\Out\\Demo.v2", "C:\\Out\\Demo.v2.exe"},
        {"C:\\Out\\Version 1.5", "C:\\Out\\Version 1.5.exe"},
        {"C:\\Out\\Demo.com", "C:\\Out\\Demo.com.exe"},
        {"C:\\Out\\", "C:\\Out\\"},
        {"", ""},
    };
    for (const auto& [typed, started] : cases)
        EXPECT_EQ(WithExecutableExtension(win::ToWide(typed)), win::ToWide(started));
}

TEST_F(Distribution, TheDialogStaysUntilPathConnectionAndIconAreUsable) {
    const auto scene = AddScene(AddApplication("Demo"), "Intro");
    Settle();
    Select({"Demo", "Intro"});
    std::string target = TempPath("Demo.exe");
    std::ranges::replace(target, '\\', '/');

    const ExpectedBox compile(IDNO);
    std::optional<ExpectedBox> done;
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        EXPECT_EQ(win::ItemText(dialog, IDC_EXE_CONNECTION), kConnectionName);
        EXPECT_FALSE(::IsWindowEnabled(Control(dialog, IDC_EXE_BROWSE_ICON)));
        Screenshot("distribution-executable", dialog);
        for (const std::string& path : {""s, "Demo.exe"s, TempPath("missing\\Demo.exe"), win::FolderOf(target)}) {
            SetText(dialog, IDC_EXE_PATH, path);
            ExpectRefusal(dialog, {"You must enter a valid path and executable file name"});
        }
        SetText(dialog, IDC_EXE_PATH, target);
        SetText(dialog, IDC_EXE_CONNECTION, "");
        ExpectRefusal(dialog, {"Enter a connection name"});
        SetText(dialog, IDC_EXE_CONNECTION, "Unknown");
        ExpectRefusal(dialog, {"The connection name does not exist"});
        SetText(dialog, IDC_EXE_CONNECTION, kConnectionName);

        ::SendMessage(Control(dialog, IDC_EXE_PROVIDE_ICON), BM_CLICK, 0, 0);
        const std::string invalid = "You must enter a valid icon file name";
        const std::string good = IconFileOf({IconImage('a')});
        const struct {
            std::optional<std::string> file;
            Texts messages;
        } icons[] = {
            {IconFileOf({IconImage('a')}, /*type=*/2), {"Error reading file header", invalid}},
            {good.substr(0, good.size() - 1), {"Error Opening File for Reading", invalid}},
            {std::nullopt, {"Error Opening File for Reading", invalid}},
            {IconFileOf({}), {invalid}},
            {IconFileOf({"short"}), {invalid}},
        };
        for (auto [file, messages] : icons) {
            const std::string path = file ? WriteTempFile("own.ico", *file) : TempPath("missing.ico");
            // The file is named, since a typed path may not be the one that was meant.
            if (messages.size() > 1) messages.front() += "\n\n" + path;
            SetText(dialog, IDC_EXE_ICON_PATH, path);
            ExpectRefusal(dialog, messages, file ? "" : "distribution-missing-icon");
        }
        const std::string icon = WriteTempFile("own.ico", good);
        {
            const ExpectedDialog opening("Open", [&](HWND chooser) {
                EXPECT_EQ(FileTypes(chooser), (Texts{"Icon Files (*.ico)", "All Files (*.*)"}));
                Screenshot("distribution-open-icon", chooser);
                ChooseFile(icon)(chooser);
            });
            Press(dialog, IDC_EXE_BROWSE_ICON);
        }
        EXPECT_BECOMES(win::ItemText(dialog, IDC_EXE_ICON_PATH), icon);
        done.emplace();
        Press(dialog, IDOK);
    });
    Command(ID_CREATE_DISTRIBUTION_EXE);
    asking.Wait();
    EXPECT_EQ(done->Text(), "The create executable operation was successfully completed.");
    EXPECT_EQ(ResourceOf(target, RT_RCDATA, 3), scene->GetOID());
    EXPECT_EQ(ResourceOf(target, RT_ICON, 1), IconImage('a'));
}

TEST_F(Distribution, TheExecutableGetsItsExtensionWhetherItsNameIsTypedOrSavedInBrowse) {
    const auto scene = AddScene(AddApplication("Demo"), "Intro");
    Settle();
    Select({"Demo", "Intro"});
    const std::string named = TempPath("Gal\xE9");
    const std::string existing = WriteTempFile("Old.exe", "old");
    const ExpectedBox compile(IDNO);
    std::optional<ExpectedBox> done;
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        {
            const ExpectedDialog saving("Save As", [&](HWND chooser) {
                EXPECT_EQ(PlainLabel(win::ItemText(chooser, IDOK)), "Save");
                EXPECT_EQ(FileTypes(chooser), Texts{"Executable File (*.exe)"});
                ChooseFile(named)(chooser);
            });
            Press(dialog, IDC_EXE_BROWSE_PATH);
        }
        EXPECT_BECOMES(win::ItemText(dialog, IDC_EXE_PATH), named + ".exe");
        {
            const ExpectedDialog saving("Save As", [&](HWND chooser) {
                const ExpectedBox overwrite(IDYES);
                Screenshot("distribution-save-executable", chooser);
                ChooseFile(existing)(chooser);
                EXPECT_TRUE(overwrite.Text().find("already exists") != std::string::npos) << overwrite.Text();
            });
            Press(dialog, IDC_EXE_BROWSE_PATH);
        }
        EXPECT_BECOMES(win::ItemText(dialog, IDC_EXE_PATH), existing);

        SetText(dialog, IDC_EXE_PATH, named);
        done.emplace();
        Press(dialog, IDOK);
    });
    Command(ID_CREATE_DISTRIBUTION_EXE);
    asking.Wait();
    EXPECT_EQ(done->Text(), "The create executable operation was successfully completed.");
    EXPECT_EQ(ResourceOf(named + ".exe", RT_RCDATA, 3), scene->GetOID());
    EXPECT_FALSE(win::IsFile(named));
    EXPECT_EQ(FileContent(existing), "old");
}

// Windows numbers short names for each extension apart, so that the short name of a file without an extension, with
// ".exe" put on it, can be the short name of another program.
TEST_F(Distribution, TheExtensionGoesOnTheTypedNameAndNeverOnTheShortNameOfAnotherFile) {
    AddScene(AddApplication("Demo"), "Intro");
    Settle();
    Select({"Demo", "Intro"});
    const std::wstring typed = WideTempPath(kForeignName);
    ASSERT_TRUE(WriteWideFile(typed, "mine"));
    const std::optional<std::wstring> other =
        MakeFileWithShortName(win::ToWide(TempPath()), ShortFileNameOf(typed).value_or(std::wstring()) + L".exe",
                              kForeignName, L".exe", "other");
    ASSERT_TRUE(other);
    const ExpectedBox compile(IDNO);
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        ::SendMessageW(Control(dialog, IDC_EXE_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
        const ExpectedBox refused(IDOK, [](HWND box) { Screenshot("distribution-typed-extension-refused", box); });
        Press(dialog, IDOK);
        EXPECT_EQ(refused.Text(), win::UnreachableNameText("the file", typed + L".exe"));
        Press(dialog, IDCANCEL);
    });
    Command(ID_CREATE_DISTRIBUTION_EXE);
    asking.Wait();
    // Compared whole, for the executable written over them would fill the report.
    EXPECT_TRUE(FileContent(win::NarrowName(*other).value_or("")) == "other");
    EXPECT_TRUE(FileContent(win::NarrowName(typed).value_or("")) == "mine");
}

TEST_F(Distribution, RefusesATypedPathThatNoNarrowPathReachesOnlyWhenConfirmed) {
    AddScene(AddApplication("Demo"), "Intro");
    Settle();
    Select({"Demo", "Intro"});
    const ExpectedBox compile(IDNO);
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        const HWND field = Control(dialog, IDC_EXE_PATH);
        const std::vector<TypedPathCase> cases =
            UnreachableTypedPaths("Demo.exe", "You must enter a valid path and executable file name");
        for (const auto& c : cases) {
            ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.path.c_str()));
            ::SendMessage(Control(dialog, IDC_EXE_PROVIDE_ICON), BM_CLICK, 0, 0);
            EXPECT_TRUE(::IsWindowEnabled(Control(dialog, IDC_EXE_ICON_PATH)));
            ::SendMessage(Control(dialog, IDC_EXE_DEFAULT_ICON), BM_CLICK, 0, 0);
            EXPECT_FALSE(::IsWindowEnabled(Control(dialog, IDC_EXE_ICON_PATH)));
            {
                const ExpectedDialog browsing("Save As", IDCANCEL);
                Press(dialog, IDC_EXE_BROWSE_PATH);
            }
            EXPECT_TRUE(WideWindowText(field) == c.path) << win::DisplayedText(WideWindowText(field));
            const ExpectedBox box(IDOK, [&](HWND shown) {
                EXPECT_EQ(::GetWindow(shown, GW_OWNER), dialog);
                if (&c == &cases.front()) Screenshot("distribution-refused-path");
            });
            Press(dialog, IDOK);
            EXPECT_TRUE(box.Text().starts_with(c.refusal)) << box.Text();
        }
        Press(dialog, IDCANCEL);
    });
    Command(ID_CREATE_DISTRIBUTION_EXE);
}

TEST_F(Distribution, RefusesATypedConnectionNameThatTheCodePageWouldMakeAnother) {
    AddScene(AddApplication("Demo"), "Intro");
    Settle();
    Select({"Demo", "Intro"});
    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    const unsigned other = connections.AddConnection("Lukasz", TempPath("other.db").c_str());
    ASSERT_NE(other, 0u) << connections.GetErrorText();
    const std::string target = TempPath("Demo.exe");
    const ExpectedBox compile(IDNO);
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        SetText(dialog, IDC_EXE_PATH, target);
        const HWND field = Control(dialog, IDC_EXE_CONNECTION);
        // The code page would make them "Lukasz", the other connection, and "Test", the current one.
        for (const std::wstring typed : {L"\u0141ukasz", L"\uFF34est"}) {
            TypeInto(dialog, IDC_EXE_CONNECTION, typed);
            EXPECT_TRUE(WideWindowText(field) == typed) << win::DisplayedText(WideWindowText(field));
            const ExpectedBox refusal(IDOK, [&](HWND box) {
                if (typed == L"\u0141ukasz") Screenshot("distribution-refused-connection", box);
            });
            Press(dialog, IDOK);
            EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the name ?")) << refusal.Text();
            ASSERT_TRUE(::IsWindow(dialog));
        }
        Press(dialog, IDCANCEL);
    });
    Command(ID_CREATE_DISTRIBUTION_EXE);
    asking.Wait();
    EXPECT_FALSE(win::IsFile(target));
    connections.RemoveConnection(other);
}

TEST_F(Distribution, NeedsAnOpeningSceneAndACompilationThatSucceeds) {
    AddApplication("Demo", {"NeverSaved"});
    Select({"Demo"});
    {
        const ExpectedDialog choosing("Select Starting Scene", IDCANCEL);
        const ExpectedBox refusal;
        Command(ID_CREATE_DISTRIBUTION_EXE);
        EXPECT_EQ(refusal.Text(), "Error: You must select an opening scene for your application.");
    }
    Select({"Demo", "NeverSaved"});
    const ExpectedBox compile(IDYES), reason, failure;
    Command(ID_CREATE_DISTRIBUTION_EXE);
    EXPECT_EQ(failure.Text(), "The attempt to compile this application's scenes has failed.");
}
