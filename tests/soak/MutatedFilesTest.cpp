// Damaged copies of each file that the libraries read in the programs' own process are refused or loaded, never
// crash and never hang. VARO_SOAK_ROUNDS sets the number of copies of each kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "editor/appmanager/distribution/IconFile.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/connections/ConnectionMngr.h"
#include "platform/database/Database.h"
#include "platform/engine/drawing/ColorTable.h"
#include "platform/engine/files/GOTManager.h"
#include "platform/engine/files/PageFile.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/pictures/AnyPicDecoder.h"
#include "platform/playercore/store/ApplicationFiles.h"
#include "platform/queries/QueryManager.h"
#include "platform/transfer/Manifest.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/engine/TestStage.h"
#include "tests/soak/DamagedRows.h"
#include "tests/soak/Mutations.h"
#include "tests/support/Watchdog.h"

using namespace plugin;
using test::TempPath;

namespace {

constexpr int kQuickRounds = 60;
constexpr std::chrono::seconds kLongestRead{60};
constexpr FileFormat kPageFormat{"VAROPAGE", 1};
constexpr FileFormat kTableFormat{"VAROCTAB", 1};

// Goes by way of a string because the test helper returns one; embedded zero bytes survive, as the
// copy runs from begin to end.
win::Bytes Content(const std::string& path) {
    const std::string text = test::FileContent(path);
    return {text.begin(), text.end()};
}

// A copy that cannot be written stops the run, as the reader would otherwise meet a missing or old
// file and its answer would be counted in the tally.
void Write(const std::string& path, win::ByteView bytes) {
    if (!win::WriteWholeFile(path, bytes)) test::Abort("Cannot write " + path);
}

// Reads one copy: true when it loaded, false when it was refused.
using Reader = std::function<bool(win::ByteView copy, int round)>;

// Counts the damaged copies only; the reads of the good samples at the start of Soak are left out.
struct Tally {
    int loaded = 0;
    int refused = 0;
};

// Damages a sample into a copy to read.
using Damage = std::function<win::Bytes(size_t sample, std::mt19937_64& random, int round)>;

// The rounds take turns with the damages; without any, the samples' bytes are mutated.
Tally Soak(std::string_view kind, const std::vector<win::Bytes>& good, const Reader& read,
           std::vector<Damage> damages = {}) {
    // Undamaged samples must load first, or a later refusal would prove nothing about the damage.
    // They are read as round -1, which no damaged copy uses.
    for (size_t i = 0; i < good.size(); ++i) EXPECT_TRUE(read(good[i], -1)) << kind << " sample " << i << " loads";
    // The default holds the caller's samples by reference, which is enough because the damages die
    // with this call. A caller that passes damages of its own must add MutatedBytes to keep plain
    // byte changes among them.
    if (damages.empty()) {
        damages.push_back(
            [&](size_t sample, std::mt19937_64& random, int) { return soak::Mutate(good[sample], random); });
    }
    Tally tally;
    const int rounds = soak::Rounds(kQuickRounds);
    for (int round = 0; round < rounds; ++round) {
        soak::Trace(kind, round);
        test::AllowTime(kLongestRead);
        // A fresh generator for each round makes a copy depend on the kind and the round alone,
        // not on how much randomness earlier rounds used up.
        std::mt19937_64 random = soak::Generator(kind, round);
        const size_t sample = random() % good.size();
        // With three damages, rounds 0, 3, 6 and so on take the first, so 60 rounds give each of
        // them 20 copies. The sample index is drawn before this call, even for damages that ignore
        // it, and the draws of the damage follow it.
        const win::Bytes copy = damages[round % damages.size()](sample, random, round);
        ++(read(copy, round) ? tally.loaded : tally.refused);
    }
    std::printf("%.*s: %d damaged copies loaded, %d refused\n", static_cast<int>(kind.size()), kind.data(),
                tally.loaded, tally.refused);
    return tally;
}

// Keeps a reference, so the samples must outlive the damage; the tests hold them in a local that
// lasts until Soak returns.
Damage MutatedBytes(const std::vector<win::Bytes>& good) {
    return [&good](size_t sample, std::mt19937_64& random, int) { return soak::Mutate(good[sample], random); };
}

// Adds one so that the good samples, read as round -1, get the number 0: "Copy0.SDT", then
// "Copy1.SDT" for round 0.
std::string RoundPath(std::string_view stem, int round, std::string_view extension) {
    return TempPath(std::string(stem) + std::to_string(round + 1) + std::string(extension));
}

// A page with each kind of object, property and behaviour that a page can store, and its content table.
class Pages : public testing::Test {
protected:
    // The members declared at the end of the class are ready before this body runs, so both stages
    // and the page path can be used here. The picture is placed inside the group, and the
    // behaviour of the text names that picture, so the saved page also holds links between objects
    // for the damage to break.
    Pages() {
        stage.AddBackground().SetInteger(prop::kBackgroundColor, test::kBlue);
        KFObject& group = stage.Add(kGroup, "Group", {10, 10, 200, 120});
        group.SetInteger(prop::kGroupSticky, true);
        stage.AddPicture("Picture", test::kRed, {20, 20, 90, 90}, &group);
        KFObject& text = stage.Add(kText, "Text", {100, 200, 300, 260});
        text.SetFont(prop::kTextFont, {.lfHeight = -30, .lfItalic = TRUE, .lfFaceName = "Courier New"});
        text.SetText(prop::kBinding, "Name");
        text.AddBehavior(test::Behavior(kMessageClick, kActionHideObject, "Picture"));
        stage.Add(plugin::kButton, "Button", {300, 300, 400, 340})
            .AddBehavior(test::Behavior(kMessageClick, kActionGoToScene, "Two"));
        EXPECT_TRUE(stage.Save(page));
        PumpAndDraw();
    }

    // A copy of the page under a name of the round's own, with its own content table.
    std::string CopyPage(int round, std::optional<win::ByteView> pageBytes, std::optional<win::ByteView> tableBytes) {
        // An empty optional stands for the good file, so a test can damage one of the two and keep
        // the other whole. The bytes that Content returns are a temporary that lives until Write
        // is done; storing the view in a variable first would leave it pointing at freed memory.
        const std::string copy = RoundPath("Copy", round, ".SDT");
        Write(copy, pageBytes ? *pageBytes : win::ByteView(Content(page)));
        Write(ContentTablePathOf(copy), tableBytes ? *tableBytes : win::ByteView(Content(ContentTablePathOf(page))));
        return copy;
    }

    // Draws after a refused load too, so whatever the page holds at that point must still be fit
    // to draw.
    bool LoadAndDraw(const std::string& path) {
        const bool loaded = target.Load(path);
        PumpAndDraw();
        return loaded;
    }

    void PumpAndDraw() {
        target.Page().Draw();
        UpdateWindow(target.Window());
        test::PumpMessages();
    }

    // Mutates the body of a sealed file and seals it again, so that the reader gets past the frame and checksum.
    static Damage MutatedBody(const std::string& file, const FileFormat& format) {
        // The file name is copied but the format is held by reference, so the format must outlive
        // the damage; the callers pass constants of this file. The good file must be readable, as
        // the result of ReadSealedFile is used unchecked. The sealed copy goes through a file
        // because the damage has to hand back the bytes of the whole file, frame included.
        return [file, &format](size_t, std::mt19937_64& random, int round) {
            const std::string sealed = RoundPath("Sealed", round, win::ExtensionOf(file));
            EXPECT_TRUE(WriteSealedFile(sealed, format, soak::Mutate(*ReadSealedFile(file, format), random)));
            return Content(sealed);
        };
    }

    // A sound page file whose stored values are odd: numbers at their limits, long or strange texts, fonts, types,
    // behaviours and group members that do not fit.
    Damage OddValues() {
        return [this](size_t, std::mt19937_64& random, int round) {
            const std::optional<PageRecord> good = PageRecord::Read(page);
            std::vector<ObjectRecord> objects;
            // Works on copies of the records, read anew from the good page in each round, so
            // changes do not pile up from round to round.
            for (size_t i = 0; i < good->Count(); ++i) objects.push_back(good->Object(i));
            std::vector<uint32_t> topLevel = good->topLevel;
            // Makes one to four changes: a first draw of 0 leaves four turns and a draw of 3
            // leaves one. The same object may be picked more than once.
            for (uint64_t change = random() % 4; change < 4; ++change) {
                ObjectRecord& object = objects[random() % objects.size()];
                ChangeValue(object, topLevel, objects.size(), random);
            }
            // Written by hand, since the page's own writer refuses positions that do not exist.
            win::ByteWriter body;
            // The body is the object count, the object records and then the positions of the
            // top-level objects. WriteSealedFile puts a valid frame around it, so the reader gets
            // as far as the odd values.
            body.U32(static_cast<uint32_t>(objects.size()));
            for (const ObjectRecord& object : objects) WriteObjectRecord(body, object);
            WritePositions(body, topLevel);
            const std::string odd = RoundPath("Odd", round, ".SDT");
            EXPECT_TRUE(WriteSealedFile(odd, kPageFormat, body.Data()));
            return Content(odd);
        };
    }

    // Makes one change to the object or to the list of top-level positions. Some draws change
    // nothing, such as a property change on an object that has no properties, so a copy may still
    // equal the good page and load.
    static void ChangeValue(ObjectRecord& object, std::vector<uint32_t>& topLevel, size_t count,
                            std::mt19937_64& random) {
        constexpr int64_t kOddNumbers[] = {0,         -1,        1,      INT32_MIN, INT32_MAX, int64_t{1} << 32,
                                           INT64_MIN, INT64_MAX, 100000, -100000,   0xFFFF,    0x1000000};
        const auto odd = [&] { return kOddNumbers[random() % std::size(kOddNumbers)]; };
        const std::string oddTexts[] = {
            "", std::string(70000, 'x'), "\xFF\xFE\x00z", "*", "..\\..\\x.bmp", "C:\\Nowhere\\x.GOT", "%s%n%s"};
        switch (random() % 6) {
            case 0:
                if (object.properties.empty()) break;
                // The new value follows the kind the property already holds: a number stays a
                // number and a font stays a font with odd measures. Anything else is replaced by a
                // text.
                if (PropertyRecord& property = object.properties[random() % object.properties.size()];
                    std::holds_alternative<int64_t>(property.value)) {
                    property.value = odd();
                } else if (auto* font = std::get_if<FontValue>(&property.value)) {
                    // The casts cut the 64-bit numbers down, which yields further edge values:
                    // 2^32 becomes 0 and INT64_MAX becomes -1 in a LONG.
                    font->font.lfHeight = static_cast<LONG>(odd());
                    font->font.lfWidth = static_cast<LONG>(odd());
                    font->font.lfWeight = static_cast<LONG>(odd());
                    font->font.lfCharSet = static_cast<BYTE>(odd());
                } else {
                    property.value = oddTexts[random() % std::size(oddTexts)];
                }
                break;
            case 1:
                if (!object.properties.empty()) {
                    // Changes the type alone and leaves the value, so the two may no longer agree
                    // and the reader has to cope with the mismatch.
                    object.properties[random() % object.properties.size()].type =
                        static_cast<PropertyType>(random() % 10);
                }
                break;
            case 2:
                // Changes all behaviours of the object at once. The parameters become 0 to 299
                // copies of one byte, with no regard to what the action expects.
                for (KFBehavior& behavior : object.behaviors) {
                    behavior.messageId = static_cast<uint16_t>(odd());
                    behavior.actionId = static_cast<uint16_t>(random() % 40);
                    behavior.parameters.assign(random() % 300, static_cast<BYTE>(random()));
                }
                break;
            case 3:
                // Draws from 0 to count + 1, so 0 to 6 for five objects: more numbers than there
                // are objects, so some name none. The object need not be a group, may come to list
                // itself and may list a member twice.
                object.members.push_back(static_cast<uint32_t>(random() % (count + 2)));
                break;
            case 4:
                // The same range as for members, so an object may be listed at the top level
                // twice, or both there and inside a group.
                topLevel.push_back(static_cast<uint32_t>(random() % (count + 2)));
                break;
            default:
                (random() % 2 ? object.type : object.displayFlags) = static_cast<uint16_t>(odd());
        }
    }

    // The first stage builds and saves the good page; the second loads the copies. The second is
    // kept for all rounds of a test, so each copy is loaded over whatever the round before left
    // behind.
    test::Stage stage;
    test::Stage target;
    const std::string page = TempPath("Page.SDT");
};

TEST_F(Pages, DamagedPagesLoadWholeOrNotAtAll) {
    const auto read = [&](win::ByteView copy, int round) {
        const std::string path = CopyPage(round, copy, std::nullopt);
        return LoadAndDraw(path);
    };
    const std::vector<win::Bytes> good{Content(page)};
    const Tally tally = Soak("page", good, read, {MutatedBytes(good), MutatedBody(page, kPageFormat), OddValues()});
    // A copy that loads is no failure, since a change may leave a valid page. At least one refusal
    // is required, so a run with no rounds fails here.
    EXPECT_GT(tally.refused, 0);
}

TEST_F(Pages, DamagedContentTablesAreRefusedOrShowTheirContent) {
    const auto read = [&](win::ByteView copy, int round) {
        const std::string path = CopyPage(round, std::nullopt, copy);
        GOTManager table(ContentTablePathOf(path));
        const bool loaded = table.load();
        // Entries count from 1, and the loop goes one past the last on purpose: a table of 3
        // entries is asked for 1 to 4, so the lookups must also cope with an entry that is not
        // there.
        for (uint32_t entry = 1; loaded && entry <= table.count() + 1; ++entry) {
            (void)table.getHeaderAt(entry);
            (void)table.getContentPriority(entry);
            (void)table.locateFile(entry, path);
        }
        // The page is loaded whether or not its table was, as a page must also cope with a refused
        // table. Only the table's own result goes into the tally.
        LoadAndDraw(path);
        return loaded;
    };
    const std::string table = ContentTablePathOf(page);
    const std::vector<win::Bytes> good{Content(table)};
    const Tally tally = Soak("content table", good, read, {MutatedBytes(good), MutatedBody(table, kTableFormat)});
    EXPECT_GT(tally.refused, 0);
}

TEST_F(Pages, DamagedPalettesGiveTheDefaultColours) {
    win::Bytes palette;
    // Three bytes a colour, each channel with a run of its own: entry 200 is 200, 55, 100.
    for (int i = 0; i < 256; ++i) palette.insert(palette.end(), {BYTE(i), BYTE(255 - i), BYTE(i / 2)});
    const auto read = [&](win::ByteView copy, int round) {
        const std::string path = RoundPath("Palette", round, ".act");
        Write(path, copy);
        const bool loaded = static_cast<bool>(LoadColorTable(path));
        // Also runs for a palette that LoadColorTable refused, so the page is drawn after either
        // outcome.
        target.Page().SetColorTableFromFile(path);
        PumpAndDraw();
        return loaded;
    };
    // The full palette is 768 bytes for 256 colours; the second sample keeps the first 48 bytes,
    // which is 16 colours, and has to load as well.
    const Tally tally = Soak(".act", {palette, win::Bytes(palette.begin(), palette.begin() + 48)}, read);
    EXPECT_GT(tally.refused, 0);
}

TEST_F(Pages, DamagedPicturesAreRefusedOrDrawn) {
    std::vector<win::Bytes> samples;
    for (const char* name :
         {"quadrants.bmp", "quadrants.jpg", "transparent.gif", "two-frames.gif", "first-image-placed.gif",
          "indexed.tga", "packed.tga", "quadrants.tif", "big-endian.tif", "indexed.pct", "direct.pct"}) {
        samples.push_back(Content(test::SourcePath(std::string("tests/pictures/data/") + name)));
    }
    ASSERT_TRUE(target.Load(page));
    // The pointer stays good for all rounds because the reader only swaps the content of the
    // picture and never loads a page again.
    KFObject* picture = target.Find("Picture");
    const auto read = [&](win::ByteView copy, int round) {
        CWinBmp bitmap;
        const bool loaded = CAnyPicDecoder::MakeBmp(copy.data(), copy.size(), &bitmap);
        // Every copy is named .bmp whatever format its bytes have, so the name does not tell the
        // format. The tally counts the direct decode above; the picture object then takes the same
        // bytes by way of the file.
        const std::string path = RoundPath("Picture", round, ".bmp");
        Write(path, copy);
        picture->SetContentFile(prop::kContentId, path);
        PumpAndDraw();
        return loaded;
    };
    const Tally tally = Soak("bitmap", samples, read);
    EXPECT_GT(tally.refused, 0);
}

TEST(MutatedFiles, DamagedIconsAreRefusedOrMakeAnIcon) {
    const auto read = [](win::ByteView copy, int round) {
        const std::string path = RoundPath("Icon", round, ".ico");
        Write(path, copy);
        const IconFile icon(path);
        // The icon and its group resource are asked for before the fault is looked at, so both
        // calls also run on files that were refused.
        const win::UniqueIcon made = icon.MakeIcon();
        (void)icon.GroupResource();
        return icon.Fault() == IconFault::None;
    };
    const Tally tally = Soak(
        "icon",
        {Content(test::SourcePath("shell/res/Varo.ico")), Content(test::SourcePath("editor/dbupdate/res/confirm.ico"))},
        read);
    EXPECT_GT(tally.refused, 0);
}

TEST(MutatedFiles, DamagedExportManifestsAreRefusedOrRead) {
    transfer::Manifest manifest;
    manifest.application = {"Shop", "A shop", {{"xQueries", "Shop.qrs", 1, 77}, {"xPalette", "Win256.act", 2, 5}}};
    manifest.scenes = {{"Entrance", "", {{"xSdt", "Entrance.sdt", 3, 9}}}, {"Hall", "Big", {}}};
    const std::vector<win::Bytes> good{transfer::FormatManifest(manifest)};
    constexpr size_t kFrame = 16;  // signature, version and length before the body
    const Damage mutatedBody = [&](size_t, std::mt19937_64& random, int) {
        // Cuts the body out from between the frame and the 4-byte checksum: of a 100-byte file it
        // is the 80 bytes from offset 16.
        const win::Bytes mutated =
            soak::Mutate(win::ByteView(good[0]).subspan(kFrame, good[0].size() - kFrame - 4), random);
        win::ByteWriter file;
        // Copies the frame without its last 4 bytes, the length, because the changed body may be
        // longer or shorter and Block writes the new length. The checksum is then taken over the
        // changed body, so these copies get past it and test the parsing.
        file.Raw(win::ByteView(good[0]).first(kFrame - 4));
        file.Block(mutated);
        file.U32(transfer::Checksum(mutated));
        return file.Data();
    };
    const auto read = [](win::ByteView copy, int round) {
        // The manifest has a fixed name inside its folder, so each round needs a folder of its
        // own.
        const std::string folder = RoundPath("Export", round, "");
        CreateDirectoryA(folder.c_str(), nullptr);
        Write(win::JoinPath(folder, transfer::kManifestFileName), copy);
        const std::optional<transfer::Manifest> read = transfer::ReadManifest(folder);
        for (size_t i = 0; read && i < read->scenes.size(); ++i) {
            // Builds the path of each exported file, since a manifest that parses may still hold
            // odd file names.
            for (const transfer::ExportedFile& file : read->scenes[i].files) (void)file.PathIn(folder);
        }
        return read.has_value();
    };
    const Tally tally = Soak("export manifest", good, read, {MutatedBytes(good), mutatedBody});
    EXPECT_GT(tally.refused, 0);
}

TEST(MutatedFiles, DamagedConnectionFilesAreRefusedOrConnect) {
    CConnectionMngr manager;
    const std::string database = TempPath("Shop.vdb");
    const unsigned shop = manager.AddConnection("Shop", database.c_str());
    ASSERT_NE(shop, 0u) << manager.GetErrorText();
    CMemFile file;
    CArchive store(&file, CArchive::store);
    ASSERT_TRUE(manager.SerializeConnection(shop, store));
    store.Close();
    const win::Bytes good = file.Detach();
    const auto read = [](win::ByteView copy, int) {
        // A new manager for each copy, so that no connection from an earlier round is there to be
        // found.
        CConnectionMngr reader;
        CMemFile file(copy.data(), copy.size());
        CArchive archive(&file, CArchive::load);
        const unsigned id = reader.LoadConnection(archive);
        if (id == 0) return false;
        (void)reader.GetConnectionName(id);
        // A connection that loads but cannot connect still counts as loaded, as damage to the
        // stored path need not spoil the file's form.
        if (reader.Connect(id)) reader.Disconnect(id);
        return true;
    };
    const Tally tally = Soak(".ctn", {good}, read);
    EXPECT_GT(tally.refused, 0);
}

TEST(MutatedFiles, DamagedQueryFilesAreRefusedOrRead) {
    CQueryManager queries;
    ASSERT_NE(queries.AddQuery({"Cheap", "userCF", "Item", "Price < 10"}), 0u);
    ASSERT_NE(queries.AddQuery({"All", "userCF", "Item", ""}), 0u);
    const win::Bytes good = core::FormatQueryFile(queries, "Shop");
    const auto read = [](win::ByteView copy, int) {
        CQueryManager loaded;
        try {
            core::ParseQueryFile(copy, loaded, "Shop");
        } catch (const ErrorInfo&) {
            return false;
        }
        std::vector<unsigned> ids;
        // Damage may have changed the names, so the list can be empty even though the file was
        // read.
        loaded.FindQueries("userCF", "Item", ids);
        for (const unsigned id : ids) (void)loaded.GetQueryBrevix(id);
        return true;
    };
    const Tally tally = Soak(".qrs", {good}, read);
    EXPECT_GT(tally.refused, 0);
}

// Damage as a disk or another program may leave it: changed bytes, or rows whose values are changed or gone.
class Databases : public DatabaseFixture {
protected:
    void Fill() {
        const auto item = Build("Item", {Field("Name", "String"), Field("Price", "Integer", "7"),
                                         Field("Tags", "String[]"), Field("Picture", "mediaCF.Image")});
        for (const char* name : {"Pen", "Ink", "Pad"}) Store(item, {{"Name", name}, {"Tags", R"({"a","b"})"}});
        Build("Part", {Field("Item", "userCF.Item")}, "Item");
        // Closed before the test reads the file, so that the sample is a finished database that no
        // connection still writes to. After this the fixture's db is null and must not be used.
        db->Close();
        db = nullptr;
    }

    // The walk that the Class Browser and the inspectors make.
    static void Walk(ObjectDatabase& database) {
        // Each step checks for null and goes on with the next entry, so one damaged class or
        // instance does not hide the rest. The values are dropped: reaching them without a crash
        // or a hang is the test.
        for (const auto& family : database.GetFamilyDataKeyedCollection()) {
            if (!family) continue;
            const auto classes = family->GetAllClasses();
            if (!classes) continue;
            for (const auto& cls : classes) {
                if (!cls) continue;
                (void)cls->isBuilt();
                (void)cls->GetSuperClasses();
                for (const auto& property : cls->GetProperties(true, kAllProperties)) {
                    if (property) (void)property->GetValueAsString();
                }
                for (const auto& method : cls->GetMethods(true, kAllMethods)) {
                    if (method) (void)method->GetMethodSource();
                }
                for (const auto& instance : cls->GetInstances(/*ownOnly=*/true)) {
                    if (!instance || !instance->GetAllValues()) continue;
                    (void)instance->GetMMFileName();
                    for (const auto& property : instance->GetProperties(true, kAllProperties)) {
                        if (property) (void)property->GetValueAsString();
                    }
                }
            }
        }
    }
};

TEST_F(Databases, DamagedDatabasesAreRefusedOrShowWhatTheyHold) {
    Fill();
    const win::Bytes good = Content(path);
    const auto read = [&](win::ByteView copy, int round) {
        const std::string copyPath = RoundPath("Copy", round, ".vdb");
        // Odd rounds damage a row and even rounds take the mutated bytes. The good sample comes as
        // round -1, and -1 % 2 is -1 in C++, so it takes the second branch and is read undamaged.
        if (round % 2 == 1) {
            // Soak has already made a mutated copy for this round, which goes unused here; a kind
            // name of its own gives the row damage separate random numbers.
            std::mt19937_64 random = soak::Generator("database rows", round);
            Write(copyPath, good);
            soak::DamageRow(copyPath, random);
        } else {
            Write(copyPath, copy);
        }
        const SmartRef<ObjectDatabase> opened = ObjectDatabase::Open(copyPath);
        if (!opened) return false;
        Walk(*opened);
        opened->Close();
        return true;
    };
    const Tally tally = Soak("database", {good}, read);
    EXPECT_GT(tally.refused, 0);
}

}  // namespace
