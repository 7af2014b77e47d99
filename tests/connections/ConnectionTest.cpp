#include <windows.h>

#include <gtest/gtest.h>
#include <sddl.h>

#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/connections/ConnectionIds.h"
#include "platform/connections/ConnectionMngr.h"
#include "platform/database/Database.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace {

class Connections : public testing::Test {
protected:
    unsigned AddShop() { return m_manager.AddConnection("Shop", m_shopFile.c_str()); }

    win::Bytes Serialize(unsigned id) {
        CMemFile file;
        CArchive archive(&file, CArchive::store);
        EXPECT_TRUE(m_manager.SerializeConnection(id, archive));
        archive.Close();
        return file.Detach();
    }

    static unsigned Load(CConnectionMngr& manager, win::ByteView bytes) {
        CMemFile file(bytes.data(), bytes.size());
        CArchive archive(&file, CArchive::load);
        return manager.LoadConnection(archive);
    }

    CConnectionMngr m_manager;
    const std::string m_shopFile = test::TempPath("shop.vdb");
};

TEST_F(Connections, ANewUserPressesOkAndCanWork) {
    test::ExpectedDialog chooser("Select Connection", IDOK);
    const unsigned id = m_manager.SelectConnection();
    EXPECT_EQ(id, m_manager.GetConnectionIDOf("local"));
    EXPECT_FALSE(m_manager.ConnectionIsActive(id));

    ASSERT_TRUE(m_manager.Connect(id)) << m_manager.GetErrorText();
    EXPECT_EQ(m_manager.GetConnectionName(), "LOCAL");
    EXPECT_TRUE(m_manager.GetOdbOf(id)->GetClassData(schema::kLibraryFamily, schema::kSceneClass));
    EXPECT_TRUE(win::OpenProductKey("Connections\\LOCAL", win::IfMissing::Fail));
}

TEST_F(Connections, DisconnectTellsTheWatchersAndLeavesOtherConnectionsOpen) {
    const unsigned shop = AddShop();
    const unsigned local = m_manager.GetConnectionIDOf("LOCAL");
    ASSERT_TRUE(m_manager.Connect(shop));
    const SmartRef<ObjectDatabase> database = m_manager.GetOdbOf(shop);
    ASSERT_TRUE(m_manager.Connect(local) && m_manager.Connect(shop));
    EXPECT_TRUE(m_manager.GetOdbOf(shop) == database);
    EXPECT_EQ(m_manager.GetConnectionName(database), "Shop");

    struct Watcher {
        static int __stdcall Notify(ODBBaseClass*, DbEvent event, void* owner, void*, void*) {
            static_cast<std::vector<DbEvent>*>(owner)->push_back(event);
            return 0;
        }
    };
    std::vector<DbEvent> events;
    database->SetNotify(true, Watcher::Notify, &events, nullptr);
    m_manager.Disconnect(shop);
    EXPECT_EQ(events, std::vector{DbEvent::Disconnected});
    EXPECT_FALSE(m_manager.GetOdbOf(shop));
    EXPECT_EQ(m_manager.GetConnectionName(), "");
    EXPECT_TRUE(m_manager.GetOdbOf(local)->IsOpen());
}

TEST_F(Connections, RefusesBadNamesAndForeignFilesAndStoresNothing) {
    AddShop();
    const std::string fresh = test::TempPath("fresh.vdb");
    const std::string letter = test::WriteTempFile("letter.txt", std::string(2000, 'x'));
    const std::pair<std::string, std::string> cases[] = {
        {"", fresh}, {"a\\b", fresh}, {std::string(80, 'n'), fresh}, {"SHOP", fresh}, {"Local", fresh},
        {"New", ""}, {"New", letter},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(m_manager.AddConnection(name.c_str(), path.c_str()), 0u) << name;
    EXPECT_FALSE(win::IsFile(fresh));
    EXPECT_EQ(test::FileContent(letter), std::string(2000, 'x'));
    EXPECT_EQ(CConnectionMngr().GetConnectionIDs().size(), 2u);
}

TEST_F(Connections, AConnectionWhoseFileIsGoneDoesNotMakeANewOne) {
    const unsigned shop = AddShop();
    DeleteFile(m_shopFile.c_str());
    EXPECT_FALSE(m_manager.Connect(shop));
    EXPECT_NE(m_manager.GetErrorText().find("\"Shop\""), std::string::npos);
    EXPECT_FALSE(win::IsFile(m_shopFile));
}

TEST_F(Connections, AConnectionFileOpensTheDatabaseWhereTheConnectionIsUnknown) {
    const unsigned shop = AddShop();
    const win::Bytes bytes = Serialize(shop);
    ASSERT_TRUE(m_manager.RemoveConnection(shop));

    CConnectionMngr player;
    const unsigned loaded = Load(player, bytes);
    ASSERT_TRUE(player.Connect(loaded));
    EXPECT_EQ(player.GetConnectionName(), "Shop");
    EXPECT_EQ(player.GetOdbOf(loaded)->GetPath(), m_shopFile);
    EXPECT_EQ(player.GetConnectionIDOf("Shop"), 0u);
}

TEST_F(Connections, AConnectionFileNeverMakesADatabaseAndADamagedOneIsRefused) {
    const unsigned local = m_manager.GetConnectionIDOf("LOCAL");
    win::Bytes bytes = Serialize(local);
    const unsigned loaded = Load(m_manager, bytes);
    ASSERT_NE(loaded, 0u);
    EXPECT_FALSE(m_manager.Connect(loaded));
    EXPECT_FALSE(win::IsFile(m_manager.GetConnectionPath(local)));

    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_EQ(Load(m_manager, {bytes.data(), size}), 0u) << size;
    bytes[0] ^= 1;
    EXPECT_EQ(Load(m_manager, bytes), 0u);
}

TEST_F(Connections, WhereTheUsersFolderHasNoUsablePathNoDatabaseIsMadeElsewhere) {
    // Too long for the narrow calls, and names that fit 8.3 have no shorter form.
    std::wstring folder = test::WideTempPath(L"deep");
    while (folder.size() < 250) folder += L"\\ABCDEFGH";
    ASSERT_TRUE(test::MakeWideFolders(folder));
    const test::ScopedApplicationData redirected(folder);
    constexpr char kRefusal[] = "Varo cannot use the application data folder C:\\Tests\\";

    CConnectionMngr manager;
    EXPECT_FALSE(manager.Connect(manager.GetConnectionIDOf("LOCAL")));
    EXPECT_TRUE(manager.GetErrorText().starts_with(kRefusal)) << manager.GetErrorText();

    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        test::ExpectedDialog adding("New Connection", [&](HWND form) {
            test::SetText(form, IDC_CONNECTION_NAME, "Shop");
            test::SetText(form, IDC_CONNECTION_FILE, "Shop");
            test::ExpectedBox refusal;
            test::Press(form, IDOK);
            EXPECT_TRUE(refusal.Text().starts_with(kRefusal)) << refusal.Text();
            EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(form); }));
            test::Press(form, IDCANCEL);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        test::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(manager.SelectConnection(), 0u);
    for (const char* name : {"Local.vdb", "Shop.vdb"}) EXPECT_FALSE(win::IsFile(win::FullPath(name))) << name;
    EXPECT_EQ(manager.GetConnectionIDs().size(), 1u);
}

TEST_F(Connections, AnApplicationDataFolderThatLeavesNoRoomForVarosOwnIsRefusedByName) {
    for (const size_t length : {223, 243}) {
        const std::wstring folder = test::FolderOfLength(length);
        ASSERT_TRUE(test::MakeWideFolders(folder));
        const test::ScopedApplicationData redirected(folder);
        CConnectionMngr manager;
        EXPECT_FALSE(manager.Connect(manager.GetConnectionIDOf("LOCAL")));
        EXPECT_EQ(manager.GetErrorText(), "Varo cannot use the application data folder " + win::FromWide(folder) +
                                              ": its path is longer than 222 characters, and Windows keeps no "
                                              "shorter name for it.");
        EXPECT_EQ(::GetFileAttributesW((folder + L"\\Varo").c_str()), INVALID_FILE_ATTRIBUTES) << length;
    }
}

TEST_F(Connections, LocalIsMadeAndWrittenInTheLongestApplicationDataFolderThatVaroTakes) {
    const std::wstring folder = test::FolderOfLength(222);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    const test::ScopedApplicationData redirected(folder);
    CConnectionMngr manager;
    const unsigned local = manager.GetConnectionIDOf("LOCAL");
    ASSERT_TRUE(manager.Connect(local)) << manager.GetErrorText();
    // A write needs the database's journal beside it.
    const auto applications = manager.GetOdbOf(local)->GetClassData(schema::kLibraryFamily, schema::kApplicationClass);
    ASSERT_TRUE(applications);
    EXPECT_EQ(applications->NewDataInstance(kThrowOnError)->Add(), 0) << HLI_GetErrorInfo()->what();
}

TEST_F(Connections, AStoredLocalPathThatCannotServeIsNamedOnceAndLocalMovesToItsPlace) {
    const win::UniqueKey key = win::OpenProductKey(win::JoinPath(win::kConnectionsKey, "LOCAL"));
    const std::string place = win::UserDataFolder() + "Local.vdb";
    const std::wstring foreign = test::WideTempPath(test::kForeignName) + L"\\Local.vdb";
    // Earlier runs stored the first three, where each run made a new, empty database wherever the current folder was.
    const struct {
        std::wstring stored;
        std::string shown;
        const char* reason;
    } cases[] = {
        {L"C:rel\\Varo\\Local.vdb", "C:rel\\Varo\\Local.vdb", "it is no full path on a drive or a share."},
        {L"NUL\\Varo\\Local.vdb", "NUL\\Varo\\Local.vdb", "it is no full path on a drive or a share."},
        {L"\\\\.\\NUL", "\\\\.\\NUL", "it names a device, not a file."},
        {foreign, test::TempPath("?ukasz\\Local.vdb"), "its path has letters that the system's code page"},
        // Fullwidth backslashes, whose look-alikes would name C:\rel\Local.vdb.
        {L"C:\\rel\uFF3CLocal.vdb", "C:\\rel?Local.vdb", "its path has letters that the system's code page"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::WriteWideValue(key.Get(), L"DatabaseFile", c.stored));
        CConnectionMngr manager;
        const unsigned local = manager.GetConnectionIDOf("LOCAL");
        EXPECT_FALSE(manager.Connect(local)) << c.shown;
        const std::string text = manager.GetErrorText();
        EXPECT_TRUE(text.starts_with("Varo cannot use LOCAL's stored database " + c.shown + ": " + c.reason)) << text;
        EXPECT_TRUE(text.ends_with("\n\nFrom now on LOCAL's database is " + place + ". Connect again to use it."))
            << text;
        EXPECT_EQ(win::ReadText(key.Get(), "DatabaseFile"), place);
        ASSERT_TRUE(manager.Connect(local)) << manager.GetErrorText();
        EXPECT_EQ(manager.GetConnectionPath(local), place);
    }
    EXPECT_FALSE(win::IsFolder(win::FullPath("C:rel\\Varo")));

    // A full path that names a file stays LOCAL's, without a word.
    const std::string kept = test::TempPath("kept\\Local.vdb");
    ASSERT_TRUE(win::WriteText(key.Get(), "DatabaseFile", kept));
    CConnectionMngr manager;
    const unsigned local = manager.GetConnectionIDOf("LOCAL");
    ASSERT_TRUE(manager.Connect(local)) << manager.GetErrorText();
    EXPECT_EQ(manager.GetConnectionPath(local), kept);
    EXPECT_TRUE(win::IsFile(kept));
}

// Opening the database would open the device, and wait on a port for good.
TEST_F(Connections, ADatabasePathThatNamesADeviceIsRefusedByNameBeforeItIsOpened) {
    for (const char* device : {"C:\\data\\aux.vdb", "NUL", "C:\\COM1.vdb", "C:\\data\\nul\\."}) {
        EXPECT_EQ(m_manager.AddConnection("Port", device), 0u) << device;
        EXPECT_EQ(m_manager.GetErrorText(),
                  std::string("Varo cannot use the database ") + device + ": it names a device, not a file.");

        const win::UniqueKey key = win::OpenProductKey(win::JoinPath(win::kConnectionsKey, "Stored"));
        ASSERT_TRUE(win::WriteText(key.Get(), "DatabaseFile", device));
        const unsigned stored = m_manager.GetConnectionIDOf("Stored");
        ASSERT_NE(stored, 0u) << device;
        EXPECT_FALSE(m_manager.Connect(stored)) << device;
        EXPECT_EQ(m_manager.GetErrorText(),
                  std::string("Varo cannot use the database ") + device + ": it names a device, not a file.");
    }
    EXPECT_EQ(m_manager.GetConnectionIDOf("Port"), 0u);
    EXPECT_NE(AddShop(), 0u);
}

TEST_F(Connections, LocalIsMadeOnlyAtAFullPathThatNamesNoDevice) {
    const win::UniqueKey key = win::OpenProductKey(win::JoinPath(win::kConnectionsKey, "LOCAL"));
    ::RegDeleteValueA(key.Get(), "DatabaseFile");
    for (const auto& c : test::kUnusableApplicationData) {
        const test::ScopedApplicationData redirected(c.folder);
        CConnectionMngr manager;
        EXPECT_FALSE(manager.Connect(manager.GetConnectionIDOf("LOCAL")));
        EXPECT_EQ(manager.GetErrorText(), std::string("Varo cannot use the application data folder ") + c.refusal);
    }
    // The system itself may make the folder that it was asked for.
    EXPECT_FALSE(win::IsFolder(win::FullPath("C:rel\\Varo")));
    EXPECT_FALSE(win::IsFolder(win::FullPath("NUL\\Varo")));
}

// Imitates a user without administrator rights, who may read the machine's settings but not change them.
class MachineKeyReadOnly : win::Pinned {
public:
    // Denies setting values and making keys, and allows all else.
    MachineKeyReadOnly() { SetAccess("D:(D;OICI;0x6;;;WD)(A;OICI;KA;;;WD)"); }
    ~MachineKeyReadOnly() { SetAccess("D:(A;OICI;KA;;;WD)"); }

private:
    // Changing a key's list does not change those of the keys below it.
    static void SetAccess(const char* descriptor) {
        PSECURITY_DESCRIPTOR security = nullptr;
        ASSERT_TRUE(
            ::ConvertStringSecurityDescriptorToSecurityDescriptorA(descriptor, SDDL_REVISION_1, &security, nullptr));
        const std::wstring connections = win::ToWide(std::string(win::kProductKeyPath) + "\\" + win::kConnectionsKey);
        std::vector<std::wstring> paths{win::ToWide(win::kProductKeyPath), connections};
        for (const std::wstring& name :
             win::SubkeyNames(win::OpenKeyToRead(HKEY_LOCAL_MACHINE, win::FromWide(connections).c_str()).Get()))
            paths.push_back(connections + L"\\" + name);
        for (const std::wstring& path : paths) {
            win::UniqueKey key;
            ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, WRITE_DAC | KEY_WOW64_64KEY, key.Put());
            EXPECT_EQ(::RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, security), ERROR_SUCCESS)
                << win::FromWide(path);
        }
        ::LocalFree(security);
    }
};

TEST_F(Connections, AUserWhoMayOnlyReadTheMachinesKeySeesItsConnectionsAndStoresHisOwn) {
    AddShop();
    {
        const MachineKeyReadOnly reading;
        win::UniqueKey probe;
        ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, win::kProductKeyPath, 0, KEY_READ | KEY_WRITE, probe.Put()),
                  ERROR_ACCESS_DENIED);

        CConnectionMngr user;
        const unsigned added = user.AddConnection("Own", test::TempPath("own.vdb").c_str());
        EXPECT_NE(added, 0u) << user.GetErrorText();
        std::vector<std::string> names;
        for (const unsigned id : user.GetConnectionIDs()) names.push_back(user.GetConnectionName(id));
        EXPECT_EQ(names, (std::vector<std::string>{"LOCAL", "Own", "Shop"}));
        const unsigned shop = user.GetConnectionIDOf("Shop");
        EXPECT_EQ(user.GetConnectionPath(shop), m_shopFile);
        EXPECT_TRUE(user.Connect(shop)) << user.GetErrorText();
        EXPECT_TRUE(user.Connect(added)) << user.GetErrorText();
    }
    const std::string own = std::string(win::kProductKeyPath) + "\\Connections\\Own";
    EXPECT_TRUE(win::OpenKeyToRead(HKEY_CURRENT_USER, own.c_str()));
    EXPECT_FALSE(win::OpenKeyToRead(HKEY_LOCAL_MACHINE, own.c_str()));
}

TEST_F(Connections, AStoredConnectionIsTakenByItsOwnNameOrLeftOutAndNamedOnce) {
    // As another program, or Windows set to another code page, could store them: each of the first names beside the
    // one that the code page would make of it, and a name that the code page holds.
    const std::wstring stored[] = {
        L"Lukasz", test::kForeignName, L"NUL", L"\uFF2E\uFF35\uFF2C", L"\u5199\u771F kiosk", L"Gal\u00E9"};
    const win::UniqueKey connections = win::OpenProductKey(win::kConnectionsKey);
    for (size_t i = 0; i < std::size(stored); ++i) {
        win::UniqueKey key;
        ASSERT_EQ(::RegCreateKeyExW(connections.Get(), stored[i].c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_64KEY,
                                    nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_TRUE(win::WriteText(key.Get(), "DatabaseFile", test::TempPath(std::to_string(i) + ".vdb")));
    }

    test::ExpectedBox told(IDOK, [](HWND box) {
        EXPECT_TRUE(::IsWindowVisible(::GetWindow(box, GW_OWNER))) << "in front of no chooser";
        test::Screenshot("stored-connections-left-out");
    });
    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        EXPECT_BECOMES(test::Choices(test::Control(dialog, IDC_CONNECTION_LIST)),
                       {"LOCAL", "Gal\xE9", "Lukasz", "NUL"});
        (void)told.Text();
        test::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(m_manager.SelectConnection(), 0u);
    std::vector<std::string> refusals;
    for (const char* name : {"?ukasz", "???", "?? kiosk"})
        refusals.push_back(
            win::Format("Varo cannot use the connection \"%s\": its name has letters that the system's "
                        "code page for non-Unicode programs lacks.",
                        name));
    for (const std::string& refusal : refusals) EXPECT_NE(told.Text().find(refusal), std::string::npos) << refusal;
    // Each once, with a blank line between them.
    EXPECT_EQ(told.Text().size(), refusals[0].size() + refusals[1].size() + refusals[2].size() + 4) << told.Text();

    const struct {
        const char* name;
        const char* file;
    } kept[] = {{"Lukasz", "0.vdb"}, {"NUL", "2.vdb"}, {"Gal\xE9", "5.vdb"}};
    for (const auto& c : kept)
        EXPECT_EQ(m_manager.GetConnectionPath(m_manager.GetConnectionIDOf(c.name)), test::TempPath(c.file)) << c.name;

    // Once told, the chooser opens without a word.
    test::ExpectedDialog again("Select Connection", IDCANCEL);
    EXPECT_EQ(m_manager.SelectConnection(), 0u);
}

// A connection file as another program could write it: the signature, the version, the name and the path in UTF-8.
win::Bytes ConnectionFileNaming(const std::string& utf8Path, const char* utf8Name = "Shop") {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive << uint32_t{0x4E544356} << uint16_t{1} << CString(utf8Name) << CString(utf8Path.c_str());
    archive.Close();
    return file.Detach();
}

TEST_F(Connections, AConnectionFileNamingADeviceOrARelativePathIsRefusedAsDamaged) {
    const char* refused[] = {
        "COM1",
        "aux",
        "C:\\data\\LPT9.vdb",
        "C:\\data\\con",
        "NUL.vdb",
        "C:\\data\\prn.tar.gz",
        "COM0",
        "lpt0.vdb",
        "C:\\data\\COM1 .vdb",
        "C:\\data\\COM1:",
        "C:\\data\\AUX:stream",
        "C:/data/Com2.vdb",
        "C:\\data\\CONIN$",
        "CONOUT$",
        "C:\\data\\COM\xC2\xB9.vdb",
        "LPT\xC2\xB3",
        "\\\\.\\COM1",
        "\\\\.\\pipe\\varo",
        "//./PhysicalDrive0",
        "\\\\?\\C:\\data\\shop.vdb",
        "\\??\\C:\\data\\shop.vdb",
        "\\\\server\\PIPE\\varo",
        "\\\\server\\mailslot\\varo",
        "shop.vdb",
        "data\\shop.vdb",
        "..\\shop.vdb",
        "\\data\\shop.vdb",
        "C:shop.vdb",
        "",
    };
    for (const char* path : refused) {
        EXPECT_EQ(Load(m_manager, ConnectionFileNaming(path)), 0u) << path;
        EXPECT_EQ(m_manager.GetErrorText(), "The connection file is damaged, or was written by a newer version.");
    }
    const std::string accepted[] = {
        m_shopFile,           "\\\\server\\share\\shop.vdb", "C:\\data\\console.vdb", "C:\\data\\COM10.vdb",
        "C:\\COM1\\shop.vdb", "C:\\data\\nul_.vdb",          "D:/data/shop.vdb",
    };
    for (const std::string& path : accepted) {
        const unsigned id = Load(m_manager, ConnectionFileNaming(path));
        EXPECT_NE(id, 0u) << path;
        EXPECT_EQ(m_manager.GetConnectionPath(id), path);
    }
}

TEST_F(Connections, AConnectionFileReachesTheDatabaseItNamesAndNeverALookAlike) {
    const std::string lookAlike = test::TempPath("Lukasz\\shop.vdb");
    ASSERT_NE(m_manager.AddConnection("Lukasz", lookAlike.c_str()), 0u) << m_manager.GetErrorText();
    ASSERT_NE(AddShop(), 0u);
    const std::wstring foreignFolder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(foreignFolder));
    const std::string foreignFile = *win::NarrowName(foreignFolder) + "\\shop.vdb";
    ASSERT_NE(m_manager.AddConnection("Own", foreignFile.c_str()), 0u) << m_manager.GetErrorText();

    CConnectionMngr player;
    const unsigned loaded = Load(player, ConnectionFileNaming(test::TempPath("\xC5\x81ukasz\\shop.vdb")));
    ASSERT_NE(loaded, 0u) << player.GetErrorText();
    ASSERT_TRUE(player.Connect(loaded)) << player.GetErrorText();
    const std::string reached = player.GetOdbOf(loaded)->GetPath();
    std::wstring longForm(MAX_PATH, L'\0');
    longForm.resize(::GetLongPathNameW(win::ToWide(reached).c_str(), longForm.data(), MAX_PATH));
    EXPECT_EQ(longForm, foreignFolder + L"\\shop.vdb") << reached;

    const struct {
        std::string path;
        const char* name;
        std::string refusal;
    } refused[] = {
        // No file, so no short name either.
        {test::TempPath("\xC5\x81ukasz\\none.vdb"), "Shop",
         "Varo cannot use the database " + test::TempPath("?ukasz\\none.vdb") + ": its path has letters"},
        // "d\uFF3C\uFF0E\uFF0E\uFF3Cshop.vdb", whose look-alikes lead up to shop.vdb.
        {test::TempPath("d\xEF\xBC\xBC\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\xBCshop.vdb"), "Shop",
         "Varo cannot use the database " + test::TempPath("d????shop.vdb") + ": its path has letters"},
        {m_shopFile, "\xC5\x81ukasz", "Varo cannot use the connection \"?ukasz\": its name has letters"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Load(player, ConnectionFileNaming(c.path, c.name)), 0u) << c.path;
        EXPECT_TRUE(player.GetErrorText().starts_with(c.refusal)) << player.GetErrorText();
    }
}

TEST_F(Connections, ANewConnectionsTypedDatabaseIsTheOneThatWasTypedOrIsRefusedNamingIt) {
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    // The code page would name this folder in place of the other.
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz")));
    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        test::ExpectedDialog adding("New Connection", [&](HWND form) {
            const auto type = [&](const std::wstring& path) {
                ::SetWindowTextW(test::Control(form, IDC_CONNECTION_FILE), path.c_str());
            };
            test::SetText(form, IDC_CONNECTION_NAME, "Shop");
            // Neither is there, so neither has a short name.
            const struct {
                std::wstring path;
                std::string shown;
            } refused[] = {{folder + L"2\\shop.vdb", test::TempPath("?ukasz2\\shop.vdb: ")},
                           {folder + L"\\\uFF33hop.vdb", test::TempPath("?ukasz\\?hop.vdb: ")}};
            for (const auto& c : refused) {
                type(c.path);
                test::ExpectedBox refusal(IDOK, [&](HWND box) {
                    EXPECT_EQ(::GetWindow(box, GW_OWNER), form);
                    test::Screenshot("new-connection-refused");
                });
                test::Press(form, IDOK);
                EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the database " + c.shown)) << refusal.Text();
                EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(form); }));
            }
            type(folder + L"\\shop.vdb");
            test::Press(form, IDOK);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        EXPECT_BECOMES(test::Choices(test::Control(dialog, IDC_CONNECTION_LIST)), {"LOCAL", "Shop"});
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(m_manager.GetConnectionName(m_manager.SelectConnection()), "Shop");
    EXPECT_TRUE(test::WideFileExists(folder + L"\\shop.vdb"));
    EXPECT_FALSE(test::WideFileExists(test::WideTempPath(L"Lukasz\\shop.vdb")));
}

TEST_F(Connections, TheChooserAddsAConnectionAndKeepsTheCurrentOne) {
    ASSERT_TRUE(m_manager.Connect(m_manager.GetConnectionIDOf("LOCAL")));
    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        test::ExpectedDialog adding("New Connection", [&](HWND form) {
            test::SetText(form, IDC_CONNECTION_FILE, m_shopFile);
            test::ExpectedBox noName;
            test::Press(form, IDOK);
            EXPECT_TRUE(noName.Text().starts_with("Enter a connection name"));
            EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(form); }));
            // The code page would make them "Lukasz" and "Shop".
            for (const std::wstring typed : {L"\u0141ukasz", L"\uFF33hop"}) {
                test::TypeInto(form, IDC_CONNECTION_NAME, typed);
                const std::string refusal = test::BoxOnPressing(form);
                EXPECT_TRUE(refusal.starts_with("Varo cannot use the name ?")) << refusal;
            }
            test::SetText(form, IDC_CONNECTION_NAME, " Shop ");
            test::Screenshot("new-connection", form);
            test::Press(form, IDOK);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        EXPECT_BECOMES(test::Choices(test::Control(dialog, IDC_CONNECTION_LIST)), {"LOCAL", "Shop"});
        test::Screenshot("connection-chooser", dialog);
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(m_manager.GetConnectionName(m_manager.SelectConnection()), "Shop");
    EXPECT_EQ(m_manager.GetConnectionName(), "LOCAL");
    EXPECT_TRUE(win::IsFile(m_shopFile));
}

TEST_F(Connections, TheChooserAddsAConnectionToAnExistingDatabaseAndLeavesItAsItWas) {
    const std::string archive = test::TempPath("archive.vdb");
    {
        const SmartRef<ObjectDatabase> database = ThrowIfFailed(ObjectDatabase::Create(archive));
        const auto scene = database->GetClassData(schema::kLibraryFamily, schema::kSceneClass)->NewDataInstance();
        scene->GetPropertyInfo(schema::kName)->SetValueAsString("Kept");
        ASSERT_EQ(scene->Add(), 0);
        database->Close();
    }
    const std::string before = test::FileContent(archive);
    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        test::ExpectedDialog adding("New Connection", [&](HWND form) {
            test::SetText(form, IDC_CONNECTION_NAME, "Archive");
            test::SetText(form, IDC_CONNECTION_FILE, archive);
            test::Press(form, IDOK);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        EXPECT_BECOMES(win::ItemText(dialog, IDC_CONNECTION_LOCATION), archive);
        test::Press(dialog, IDOK);
    });
    const unsigned id = m_manager.SelectConnection();
    EXPECT_EQ(m_manager.GetConnectionName(id), "Archive");
    EXPECT_TRUE(test::FileContent(archive) == before);
    ASSERT_TRUE(m_manager.Connect(id)) << m_manager.GetErrorText();
    const auto scenes = m_manager.GetOdbOf(id)->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
    EXPECT_STREQ(scenes->GetInstances(/*ownOnly=*/false)->At(0)->GetName(), "Kept");
}

TEST_F(Connections, BrowsingForANewFileNamesTheConnectionAfterIt) {
    test::ExpectedDialog chooser("Select Connection", [&](HWND dialog) {
        test::ExpectedDialog adding("New Connection", [&](HWND form) {
            test::ExpectedDialog browsing("New or Existing Database", test::ChooseFile(test::TempPath("Museum")));
            test::Press(form, IDC_CONNECTION_BROWSE);
            EXPECT_BECOMES(win::ItemText(form, IDC_CONNECTION_NAME), "Museum");
            test::Press(form, IDOK);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        EXPECT_BECOMES(test::Choices(test::Control(dialog, IDC_CONNECTION_LIST)), {"LOCAL", "Museum"});
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(m_manager.GetConnectionPath(m_manager.SelectConnection()), test::TempPath("Museum.vdb"));
}

TEST_F(Connections, TheChooserRemovesAConnectionButNotItsFileNorOneInUse) {
    const unsigned shop = AddShop();
    ASSERT_TRUE(m_manager.Connect(shop));
    EXPECT_FALSE(m_manager.RemoveConnection(shop));
    m_manager.Disconnect(shop);

    test::ExpectedDialog chooser("Select Connection", [](HWND dialog) {
        test::ExpectedBox question(IDYES);
        test::Press(dialog, IDC_CONNECTION_REMOVE);
        EXPECT_EQ(question.Text(), "Remove the connection \"Shop\"?\n\nIts database file will not be deleted.");
        EXPECT_BECOMES(test::Choices(test::Control(dialog, IDC_CONNECTION_LIST)), {"LOCAL"});
        EXPECT_BECOMES(IsWindowEnabled(test::Control(dialog, IDC_CONNECTION_REMOVE)), FALSE);
        test::Screenshot("connection-removed", dialog);
        test::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(m_manager.CreateConnection(shop), 0u);
    EXPECT_EQ(m_manager.GetConnectionIDOf("Shop"), 0u);
    EXPECT_TRUE(win::IsFile(m_shopFile));
}

}  // namespace
