/*
 * Saves a small page of five objects, then loads it back intact, moved, cut, damaged and forged,
 * to see that a page comes in whole or leaves the stage as it was. The fixture writes Page.SDT
 * before the body of a test runs, and the tests derive their bad files from it. Damage to the raw
 * bytes is written as it is, while forged bodies go through WriteSealedFile or PageRecord::Write
 * so that they get past the outer seal. ExpectRefused then compares the stage before and after the
 * attempt.
 */
#include <gtest/gtest.h>

#include "platform/engine/files/PageFile.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/engine/objects/ObjectPlugin.h"
#include "platform/win/Files.h"
#include "tests/engine/TestStage.h"

using namespace plugin;
using test::TempPath;
using test::Texts;

namespace {

constexpr uint16_t kInvisibleType = 0x1006;
// The left edge lies at -10, so the saved page also has to carry a negative coordinate: x is -10,
// y 20, width 120 and height 50.
constexpr RECT kSomewhere{-10, 20, 110, 70};
// Makes a plain KFObject with no graphical side. It is a namespace-level constant because
// ObjectEntry takes it as a template argument.
constexpr ObjectPlugin kInvisible{"Invisible",
                                  [](KFScrnmgr& screen) { return std::make_unique<KFObject>(screen, kInvisibleType); }};

// The page name equals the one Stage gives its screen, which is why ExpectRefused can compare
// PageName() with it. The names stand in the order in which the constructor lists the objects.
struct PageFiles : testing::Test {
    PageFiles() {
        // Registration has to come before stage.Create for this type, since Create aborts when no
        // plug-in makes an object.
        RegisterPlugin(Kind::Object, kInvisibleType, ObjectEntry<kInvisible>, "");
        stage.AddBackground().SetInteger(prop::kBackgroundColor, test::kBlue);
        KFObject& group = stage.Add(kGroup, "Group", kSomewhere);
        group.SetInteger(prop::kGroupSticky, true);
        // Add has already put the picture into the group. This makes it a direct member of the
        // page as well, so the file must restore two parent groups for one object.
        stage.Page().AddObjectToGroup(&stage.AddPicture("Picture", test::kRed, kSomewhere, &group));
        KFObject& text = stage.Add(kText, "Text", kSomewhere);
        text.SetFont(prop::kTextFont, {.lfHeight = -30, .lfItalic = TRUE, .lfFaceName = "Courier New"});
        text.SetInteger(prop::kKeepAspectRatio, true);
        // The length is given because the text has a zero byte in the middle; built from the
        // literal alone it would end after "a".
        text.SetText(prop::kBinding, std::string("a\0b", 3));
        text.AddBehavior(test::Behavior(kMessageClick, kActionHideObject, "Picture"));
        text.AddBehavior(test::Behavior(kMessageSceneStart, kActionQuit));
        // Add would go through AsGraphical and set bounds, so this object is created bare, then
        // listed and put on the page by hand.
        KFObject& invisible = stage.Create(kInvisibleType, "Invisible");
        stage.Screen().AddObjectToList(&invisible);
        stage.Page().AddObjectToGroup(&invisible);
        // An EXPECT, as the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(stage.Save(page));
    }

    // Expects both the quick check and the real load to turn the file down. The descendants are
    // compared as pointers, so a page rebuilt with equal objects would fail too. The ASSERT leaves
    // this helper but not the test that called it.
    void ExpectRefused(const std::string& path) {
        const std::vector<KFObject*> before = stage.Page().Descendants();
        EXPECT_FALSE(SDOManager(path).isLoadablePage());
        ASSERT_FALSE(stage.Load(path));
        EXPECT_EQ(stage.Page().Descendants(), before);
        EXPECT_EQ(stage.Names(), names);
        EXPECT_EQ(stage.Screen().PageName(), page);
    }

    test::Stage stage;
    const std::string page = TempPath("Page.SDT");
    const Texts names{"Background", "Group", "Picture", "Text", "Invisible"};
};

// Whether a page's body reads in full, record by record.
bool ReadsInFull(const win::Bytes& body) {
    win::ByteReader reader(body);
    // The records themselves are thrown away; what counts is the state in which they leave the
    // reader.
    for (uint32_t count = reader.Count(kSmallestObjectRecord); count > 0; --count) ReadObjectRecord(reader);
    ReadPositions(reader);
    // Bytes left over after the positions count as a failure, just like a record that runs out
    // early.
    return reader.Ok() && reader.Remaining() == 0;
}

// A page of one text object whose font has a face name of that length.
win::Bytes PageWithFaceName(size_t length) {
    // Written field by field because a LOGFONT cannot hold a face name longer than its array. The
    // five numbers and eight bytes stand for the LOGFONT fields that precede the face name.
    win::ByteWriter writer;
    writer.U32(1);
    writer.U16(kText);
    writer.U16(0);
    writer.U32(1);
    writer.U32(prop::kTextFont);
    writer.U16(static_cast<uint16_t>(PropertyType::Font));
    for (int number = 0; number < 5; ++number) writer.U32(0);
    for (int byte = 0; byte < 8; ++byte) writer.U8(0);
    writer.Text(std::string(length, 'A'));
    writer.U32(0);
    writer.U32(0);
    // Position 0 is the only object, and it is named as top level.
    WritePositions(writer, {0});
    return writer.Data();
}

// The page with the picture's content table named so, as no save would name it.
std::string PageWithTable(const std::string& page, const std::string& table) {
    const PageRecord good = PageRecord::Read(page).value();
    win::ByteWriter body;
    body.U32(good.Count());
    for (size_t position = 0; position < good.Count(); ++position) {
        // A copy, so the table can be replaced while the other fields are written back as they
        // were read.
        ObjectRecord object = good.Object(position);
        if (object.type == kPicture) *object.ContentTable() = table;
        WriteObjectRecord(body, object);
    }
    WritePositions(body, good.topLevel);
    const std::string path = TempPath("Crafted.SDT");
    // The file name is the same at each call, so a page made earlier is overwritten; load one
    // before making the next.
    EXPECT_TRUE(WriteSealedFile(path, {"VAROPAGE", 1}, body.Data()));
    return path;
}

}  // namespace

TEST_F(PageFiles, LoadAgainExactly) {
    const test::Stage other;
    EXPECT_TRUE(SDOManager(page).isLoadablePage());
    ASSERT_TRUE(other.Load(page));
    // The second load must replace the first page. If it added to it, the names below would come
    // twice.
    ASSERT_TRUE(other.Load(page));

    ASSERT_EQ(other.Names(), names);
    for (const KFObject* saved : stage.Screen().ObjectList()) {
        for (const KFProperty& property : saved->EnumerateProperties()) {
            EXPECT_TRUE(other.Find(saved->Name())->GetProperty(property.id)->HasSameValue(property)) << property.name;
        }
    }
    EXPECT_EQ(other.Screen().IsObjectInStickyGroup(other.Find("Picture")), other.Screen().GetGroup("Group"));
    // The two parents are the group and the page itself.
    EXPECT_EQ(other.Find("Picture")->ParentGroups().size(), 2u);
    EXPECT_EQ(other.Page().OtherObjects(), std::vector{other.Find("Invisible")});
    EXPECT_EQ(win::AsText(other.Find("Text")->Behaviors().at(0)->parameters), "Picture");
    ASSERT_TRUE(other.Save(TempPath("Page.bup")));
    // Saving what was loaded must give the same bytes, which also covers whatever the property
    // comparison above does not look at.
    EXPECT_EQ(test::FileContent(TempPath("Page.bup")), test::FileContent(page));
}

// The object list belongs to the screen, so it holds both pages afterwards, 2 * 5 = 10 names,
// while the members go to the group that was passed in.
TEST_F(PageFiles, LoadIntoAnotherGroupBesideThePresentPage) {
    KFGroup imported("loadTmp", test::Stage::kArea, "");
    SDOManager file(page);
    ASSERT_TRUE(LoadGroup(stage.Window(), &imported, &file, /*published=*/false, page.c_str()));
    EXPECT_EQ(stage.Names().size(), 2 * names.size());
    EXPECT_EQ(imported.Members().size(), stage.Page().Members().size());
}

TEST_F(PageFiles, ThatAreCutDamagedOrForeignChangeNothing) {
    const std::string good = test::FileContent(page);
    // Tries each of the first 20 bytes and then every 23rd: 0, 1, ... 19, 20, 43, 66 and so on.
    for (size_t at = 0; at < good.size(); at += at < 20 ? 1 : 23) {
        SCOPED_TRACE(at);
        std::string damaged = good;
        // Flipping a bit changes the byte whatever its value, which writing a fixed value would
        // not.
        damaged[at] ^= 0x10;
        ExpectRefused(test::WriteTempFile("Bad.SDT", damaged));
        // The file cut before this byte; at 0 it is empty.
        ExpectRefused(test::WriteTempFile("Bad.SDT", good.substr(0, at)));
    }
    // One byte too many is refused as well.
    ExpectRefused(test::WriteTempFile("Bad.SDT", good + '\0'));
    ExpectRefused(TempPath("Page.GOT"));
    ExpectRefused(TempPath("Missing.SDT"));
}

// With a right checksum, only the reader's own checks stand between such a file and the stage.
TEST_F(PageFiles, ThatAreForgedLoadWholeOrNotAtAll) {
    const FileFormat format{"VAROPAGE", 1};
    const win::Bytes good = ReadSealedFile(page, format).value();
    for (size_t at = 0; at < good.size(); at += 3) {
        win::Bytes forged = good;
        forged[at] = ~forged[at];
        ASSERT_TRUE(WriteSealedFile(TempPath("Bad.SDT"), format, forged));
        // The first pass over the records takes only what they all give in full.
        ASSERT_TRUE(!PageRecord::Read(TempPath("Bad.SDT")) || ReadsInFull(forged)) << at;
        // A forged value may still make a valid page. Drawing it puts the odd values through the
        // paint code too.
        if (stage.Load(TempPath("Bad.SDT"))) stage.Page().Draw();
        // Once a forged page has loaded, names may differ from the fixture's, so just their number
        // is compared. It stays five whether the load was refused or went through.
        ASSERT_EQ(stage.Names().size(), names.size()) << at;
    }
    for (const size_t length : {LF_FACESIZE - 1, LF_FACESIZE}) {
        ASSERT_TRUE(WriteSealedFile(TempPath("Bad.SDT"), format, PageWithFaceName(length)));
        // LF_FACESIZE is 32 and includes the closing zero, so 31 characters are accepted and 32
        // are not.
        EXPECT_EQ(PageRecord::Read(TempPath("Bad.SDT")).has_value(), length < LF_FACESIZE) << length;
    }

    // A group that is its own member.
    win::ByteWriter cycle;
    cycle.U32(1);
    // The member list holds positions in the file, and 0 is this group's own.
    WriteObjectRecord(cycle, {.type = kGroup, .members = {0}});
    WritePositions(cycle, {0});
    ASSERT_TRUE(WriteSealedFile(TempPath("Bad.SDT"), format, cycle.Data()));
    EXPECT_FALSE(stage.Load(TempPath("Bad.SDT")));
}

// Each fault gets a page that is well formed on disk and goes wrong when its objects are to be
// made.
TEST_F(PageFiles, WithAnObjectThatCannotBeMadeChangeNothing) {
    const std::function<void(ObjectRecord&)> faults[] = {
        [](ObjectRecord& object) { object.type = 0x1FFF; },
        [](ObjectRecord& object) { object.members = {0}; },
        [](ObjectRecord& object) {
            object.properties.push_back({prop::kObjectId, PropertyType::Integer, -1});
        },
        [](ObjectRecord& object) {
            // The value is 0x100020001. Cut to 32 bits it would become 0x20001, so a load that
            // narrowed it without checking could miss the fault.
            object.properties.push_back({prop::kContentId, PropertyType::Content, int64_t{1} << 32 | 0x20001});
        },
    };
    for (const auto& spoil : faults) {
        const PageRecord good = PageRecord::Read(page).value();
        PageRecord bad(TempPath("Bad.SDT"));
        bad.topLevel = good.topLevel;
        for (size_t position = 0; position < good.Count(); ++position) {
            ObjectRecord object = good.Object(position);
            // Just the last object is spoiled, so a load that puts objects on the stage one by one
            // would leave the earlier ones behind.
            if (position + 1 == good.Count()) spoil(object);
            bad.Add(object);
        }
        ASSERT_TRUE(bad.Write());
        ExpectRefused(TempPath("Bad.SDT"));
    }
}

TEST_F(PageFiles, FindTheirOwnTableBesideThemAndAnyOtherWhereItWas) {
    ASSERT_TRUE(stage.Save(TempPath("SavedAs.SDT")));
    win::MakeFolders(TempPath("moved"));
    for (const auto& [from, to] : {std::pair{"Page.SDT", "moved\\New.SDT"}, {"Page.GOT", "moved\\New.GOT"}}) {
        ASSERT_TRUE(win::CopyWholeFile(TempPath(from), TempPath(to)));
    }
    // Moved, not copied, so the picture can be found in the new folder alone.
    ASSERT_TRUE(MoveFileA(TempPath("Picture.bmp").c_str(), TempPath("moved\\Picture.bmp").c_str()));

    ASSERT_TRUE(stage.Load(TempPath("moved\\New.SDT")));
    EXPECT_EQ(stage.Find("Picture")->LocateContentFile(prop::kContentId), TempPath("moved\\Picture.bmp"));
    ASSERT_TRUE(stage.Load(TempPath("SavedAs.SDT")));
    // The page was saved under a second name while its table was still Page.GOT, so the loaded
    // page keeps the full path of that table.
    EXPECT_EQ(stage.Find("Picture")->GetText(prop::kContentTable), TempPath("Page.GOT"));
}

// Any other name would be looked for, and a table made, relative to whatever folder is current.
TEST_F(PageFiles, NameNoContentTableButTheirOwnOrAnotherByItsFullPath) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // The current folder belongs to the whole process; it is put back even when an ASSERT leaves
    // the test early.
    const win::ScopeExit restore([&] { SetCurrentDirectoryA(before); });
    win::MakeFolders(TempPath("current"));
    SetCurrentDirectoryA(TempPath("current").c_str());
    // In turn: relative to a drive's current folder, a bare name, up a folder, rooted without a
    // drive, a full path with another extension, and a device path.
    const std::string refused[] = {"C:relative.GOT", "relative.GOT",        "..\\up.GOT",
                                   "\\rooted.GOT",   TempPath("Other.txt"), "\\\\.\\" + TempPath("device.GOT")};
    for (const std::string& table : refused) {
        SCOPED_TRACE(table);
        ExpectRefused(PageWithTable(page, table));
        EXPECT_FALSE(stage.Find("Picture")->SetText(prop::kContentTable, table));
        // With kCreateIfMissing an accepted name would leave a new file behind, which the listings
        // below would show.
        EXPECT_EQ(GetInstanceManager().contentManager.open(table, ContentManager::kCreateIfMissing), nullptr);
    }
    EXPECT_EQ(win::ListFiles(TempPath("current")), Texts{});
    EXPECT_EQ(win::ListFiles(TempPath(), "*.GOT"), Texts{"Page.GOT"});
    for (const char* stray : {"C:\\relative.GOT", "C:\\rooted.GOT"}) EXPECT_FALSE(win::IsFile(stray));

    ASSERT_TRUE(win::CopyWholeFile(TempPath("Page.GOT"), TempPath("Other.GOT")));
    ASSERT_TRUE(stage.Load(PageWithTable(page, TempPath("Other.GOT"))));
    EXPECT_EQ(stage.Find("Picture")->GetText(prop::kContentTable), TempPath("Other.GOT"));
}

TEST_F(PageFiles, SurviveAFailedSaveAndTheTestForWriting) {
    const std::string good = test::FileContent(page);
    EXPECT_TRUE(FileOpen(page.c_str(), kFileOpenCreate));
    EXPECT_TRUE(FileOpen(TempPath("New.SDT").c_str(), kFileOpenCreate));
    EXPECT_FALSE(win::IsFile(TempPath("New.SDT")));
    EXPECT_FALSE(FileOpen(TempPath("nowhere\\New.SDT").c_str(), kFileOpenCreate));
    {
        // Share mode 0 keeps others from opening the file until the handle closes at the end of
        // the block, before the content is read below.
        const auto lock = win::OwnFile(CreateFileA(page.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        // The page now differs from the saved one, so even a partial write would change the file.
        stage.Add(kText, "More", kSomewhere);
        EXPECT_FALSE(stage.Save(page));
    }
    EXPECT_EQ(test::FileContent(page), good);
}
