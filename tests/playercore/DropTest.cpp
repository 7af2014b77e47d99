/*
 * Drops database objects, properties, queries, widgets and pictures on a real stage and checks
 * what appears, how it is bound and whether the scene counts as changed. The expected values come
 * from the fixture: Lamp at 12 with a red photo and two tags, Desk at 90 with neither. Further
 * tests give damaged or huge pictures and stale or altered payloads, and measure file writes and
 * memory. The helper at the top lists file names that turn up in a folder during a piece of work.
 */
#include <psapi.h>

#include <array>
#include <functional>
#include <thread>

#include "platform/playercore/QueryIterator.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/pictures/LargePictures.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/Menus.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Screenshot.h"

namespace {

using DropTest = CoreTest;

// The names that files of the folder were given while `work` ran, by being made or renamed into place, in order. A
// file of the test's own comes last, so that the changes are awaited without a clock.
std::vector<std::string> NamesGivenIn(const std::string& folder, const std::function<void()>& work) {
    constexpr char kLast[] = "last.marker";
    // Opening a folder takes the backup flag. Sharing for reading, writing and deleting lets the
    // watched code work there undisturbed, and overlapped mode lets the watch be started before
    // the work runs.
    const win::UniqueHandle directory = win::OwnFile(
        CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    const win::UniqueHandle arrived(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    // ReadDirectoryChangesW requires a buffer aligned to a DWORD.
    alignas(DWORD) std::array<BYTE, 64 * 1024> changes;
    OVERLAPPED overlapped{.hEvent = arrived.Get()};
    // Starts one asynchronous read. The event is reset by hand because it is a manual-reset event
    // and would otherwise still be set from the read before.
    const auto watch = [&] {
        ResetEvent(arrived.Get());
        return ReadDirectoryChangesW(directory.Get(), changes.data(), changes.size(), FALSE,
                                     FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped, nullptr) ||
               GetLastError() == ERROR_IO_PENDING;
    };
    std::vector<std::string> names;
    // The first read has to be started before the work. From then on Windows gathers changes for
    // this handle, including those that fall between two reads.
    if (!directory || !watch()) {
        ADD_FAILURE() << "Cannot watch " << folder;
        return names;
    }
    work();
    if (!win::WriteWholeFile(win::JoinPath(folder, kLast), "")) ADD_FAILURE() << "Cannot write in " << folder;
    while (names.empty() || names.back() != kLast) {
        DWORD size = 0;
        // A completed read of size 0 means that more changes came than the buffer could hold and
        // the list was lost, so the names could not be trusted to be complete.
        if (WaitForSingleObject(arrived.Get(), 30'000) != WAIT_OBJECT_0 ||
            !GetOverlappedResult(directory.Get(), &overlapped, &size, FALSE) || size == 0) {
            ADD_FAILURE() << "The folder's changes were not all seen";
            break;
        }
        // Entries are chained by offsets relative to the current one, and 0 marks the last.
        for (DWORD at = 0;;) {
            const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(changes.data() + at);
            // Counting the new name of a rename catches files that are written under another name
            // and then moved into place. The length is in bytes, so "last.marker" has 22 for its
            // 11 characters.
            if (change->Action == FILE_ACTION_ADDED || change->Action == FILE_ACTION_RENAMED_NEW_NAME)
                names.push_back(win::FromWide(std::wstring_view(change->FileName, change->FileNameLength / 2)));
            if (change->NextEntryOffset == 0) break;
            at += change->NextEntryOffset;
        }
        // No read is started once the marker has been seen, so none is left to write into the
        // buffer after the function returns.
        if (names.empty() || names.back() != kLast) watch();
    }
    return names;
}

TEST_F(DropTest, EachKindOfItemShowsItsValue) {
    // An instance, or a property of an instance, is bound to that instance's id. The class and a
    // property's definition name no instance: they show the first product, Lamp, with an empty id.
    // A collection shows its first value, "bright", and Desk's empty one shows nothing.
    const struct {
        ODBBaseClassPtr dragged;
        std::string text;
        SerializeType type;
        std::string oid;
    } cases[] = {
        {m_desk, "Desk", kSerializeAnchor, m_desk->GetOID()},
        {m_products, "Lamp", kSerializeAnchor, ""},
        {m_desk->GetPropertyInfo("Price"), "90", kSerializePlaceholder, m_desk->GetOID()},
        {m_lamp->GetPropertyInfo("Tags"), "bright", kSerializePlaceholder, m_lamp->GetOID()},
        {m_desk->GetPropertyInfo("Tags"), "", kSerializePlaceholder, m_desk->GetOID()},
        {Definition("Price"), "12", kSerializePlaceholder, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged->GetName());
        const KFGraphical* object = Drop(c.dragged, {50, 60});
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetText(prop::kText), c.text);
        EXPECT_EQ(std::pair(object->X(), object->Y()), (std::pair<int16_t, int16_t>(50, 60)));
        const CVAROObj* record = Scene().GetVaroObject(object->Id());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetSerializeType(), c.type);
        EXPECT_EQ(record->GetOID(), c.oid);
        EXPECT_TRUE(record->GetClassData() == m_products);
    }
    EXPECT_TRUE(Scene().IsSceneDirty());
}

TEST_F(DropTest, AQueryShowsItsFirstResultAndIsListedOnce) {
    // The condition matches Desk at 90 and not Lamp at 12, so the query's first result differs
    // from the first product of the class.
    const unsigned dear = AddQuery("Dear", "Price > 50");
    ShowByDefault({"Price"});
    const KFGraphical* anchor = DropQuery(dear);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->GetText(prop::kText), "Desk");
    EXPECT_EQ(TextOf("Quillon_Price"), "90");
    EXPECT_EQ(Scene().GetVaroObject(anchor->Id())->GetSerializeType(), kSerializeQueryAnchor);

    // The drop put two objects on the page, the anchor and its price, yet the query must be listed
    // a single time.
    QueryIterator queries(&Scene());
    std::string name;
    EXPECT_TRUE(queries.First(&name));
    EXPECT_EQ(name, "Dear");
    EXPECT_FALSE(queries.Next(&name));
}

TEST_F(DropTest, AnAnchorBringsItsDisplayPropertiesInARowBelowIt) {
    ShowByDefault({"Photo", "Price", "Tags"});
    // Tags is given a button instead of the default text, so its value is checked in the button's
    // caption below.
    SetDefaultPropertyForWidget(Definition("Tags"), "Product", {"Button", plugin::kButton}, "");
    // One number carries two settings, which the checks below read back separately with their
    // selectors.
    SetDefaultPropertyForCache(Definition("Photo"), "Product", kStorageWhenMissing + kPreCacheSelector);
    const KFGraphical* anchor = Drop(m_lamp);
    ASSERT_TRUE(anchor);
    test::Screenshot("playercore-anchor", Stage());

    const KFGraphical &photo = Object("Quillon_Photo"), &price = Object("Quillon_Price"),
                      &tags = Object("Quillon_Tags");
    EXPECT_BECOMES(ColourOf(photo), kRed);
    EXPECT_EQ(price.GetText(prop::kText), "12");
    EXPECT_EQ(tags.GetText(prop::kButtonCaption), "bright");
    // The photo starts no higher than the anchor's lower edge, and the others start no further
    // left than the right edge of their neighbour, in the order given to ShowByDefault.
    EXPECT_GE(photo.Y(), anchor->Bounds().bottom);
    EXPECT_GE(price.X(), photo.Bounds().right);
    EXPECT_GE(tags.X(), price.Bounds().right);

    const CVAROObj* record = Scene().GetVaroObject(photo.Id());
    // A display property has no instance id of its own. It is tied to the product through its
    // parent, the anchor.
    EXPECT_EQ(record->GetOID(), "");
    EXPECT_EQ(record->GetStorage(kStorageSelector), kStorageWhenMissing);
    EXPECT_EQ(record->GetStorage(kPreCacheSelector), 1);
    EXPECT_EQ(Scene().GetParentId(photo.Id()), anchor->Id());
    EXPECT_EQ(Scene().GetAnchor(anchor->Id())->GetGroupedObjList().at(0).size(), 3u);
}

TEST_F(DropTest, ALinkedPropertyFindsItsAnchorAlsoAfterThatWasRenumbered) {
    KFGraphical* anchor = Drop(m_desk);
    Dragged price(Definition("Price"));
    // Naming an anchor on the page links the property to it. The definition alone would show
    // Lamp's 12; linked to Desk's anchor it shows 90.
    price.payload.sceneObjectId = anchor->Id();
    const KFGraphical* linked = Drop(price.Publish().Get());
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->GetText(prop::kText), "90");

    // The record is fetched before the renumbering to check that the pointer remains valid and
    // keeps its id afterwards.
    const CVAROObj* oldRecord = Scene().GetVaroObject(anchor->Id());
    anchor->SetInteger(prop::kObjectId, 77);
    EXPECT_EQ(oldRecord->GetOID(), m_desk->GetOID());
    // Database jobs ask from their own thread.
    std::jthread([&, id = linked->Id()] {
        // The unnamed thread is joined at the end of its statement, so the locals it uses by
        // reference are still there. The linked object's id was read before the thread began.
        EXPECT_EQ(Scene().GetParentId(id), 77u);
        std::vector<std::string> names;
        Scene().GetAnchor(77)->GetLinkedObjects(names);
        EXPECT_EQ(names, test::Texts{"Quillon2"});
    });
}

TEST_F(DropTest, ALocalWidgetIsUnbound) {
    const KFGraphical* button = DropWidget("Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Type(), plugin::kButton);
    EXPECT_FALSE(Scene().IsVaroObj(button->Id()));
    EXPECT_EQ(Doc().GetAppProp()->GetObjectName(button->Id()), "Quillon");
    // The name Background is refused as a dropped widget, so no object is added.
    EXPECT_FALSE(DropWidget("Background"));
}

TEST_F(DropTest, OnlyALivePayloadOfAKindThatCanBeShownMakesSomething) {
    EXPECT_FALSE(Drop(m_database->GetFamilyData(schema::kUserFamily)));

    // The temporary Dragged ends with this statement, which unregisters its payload. The block
    // survives with a pointer that must no longer be followed.
    const win::UniqueGlobal stale = Dragged(m_lamp).Publish();
    EXPECT_FALSE(Drop(stale.Get()));

    Dragged live(m_lamp);
    const win::UniqueGlobal forged = live.Publish();
    // The block now claims 1000 items while the registered payload has one, so the two no longer
    // agree.
    win::LockedGlobal(forged.Get()).As<DragPayload>()->itemCount = 1000;
    EXPECT_FALSE(Drop(forged.Get()));
    // A block of one byte is smaller than a payload, so it must be turned down before its fields
    // are read.
    EXPECT_FALSE(Drop(win::CopyToGlobal("x", 1).Get()));
    EXPECT_FALSE(Scene().IsSceneDirty());
}

TEST_F(DropTest, TheRightButtonOffersTheWidgetsAndCanChangeTheBackground) {
    Dragged image(NewImage("sky.bmp", kBlue));
    image.payload.rightButton = TRUE;
    // The menu keeps Drop from returning until something is picked, so a second thread has to play
    // the user.
    std::jthread person([] {
        test::Texts labels;
        for (const test::MenuItem& item : test::PopupItems()) labels.push_back(item.label);
        EXPECT_EQ(labels, (test::Texts{"Picture", "Background"}));
        test::PickPopup({"Background"});
    });
    // Choosing Background changes an existing object and adds none, which is why the result is
    // null although the scene becomes dirty.
    EXPECT_FALSE(Drop(image.Publish().Get()));
    person.join();
    EXPECT_TRUE(Scene().IsSceneDirty());

    // Showing blue after the cache was emptied proves that the new background was stored in the
    // database and not merely drawn.
    SaveAndReopenWithEmptyCache();
    EXPECT_BECOMES(ColourOf(*Screen().Background()), kBlue);
}

TEST_F(DropTest, ExistingObjectsCanBeBound) {
    KFGraphical* text = DropWidget("Text");
    // This binds the text object that is already there, so its own id must become known to the
    // scene, where a dropped local widget's is not.
    EXPECT_TRUE(Scene().DropObject(Dragged(m_desk->GetPropertyInfo("Price")).Publish().Get(), text));
    EXPECT_EQ(text->GetText(prop::kText), "90");
    EXPECT_TRUE(Scene().IsVaroObj(text->Id()));

    // Desk is a product and not a picture, so it cannot serve as a background. The photo on the
    // next line can.
    EXPECT_FALSE(Scene().ChangeBackground(m_application, m_scene, m_desk));
    EXPECT_TRUE(Scene().ChangeBackground(m_application, m_scene, Referenced(m_lamp, "Photo")));
    EXPECT_BECOMES(test::PixelAt(Stage(), {5, 5}), kRed);
}

TEST_F(DropTest, APictureThatCannotBeReadIsReportedAndChangesNothing) {
    const Instance photo = Referenced(m_lamp, "Photo");
    // The name is copied because the object itself goes away when the scene is reopened.
    const std::string shown = Drop(photo)->Name();
    // Saves the page while the photo is still good, before its content is replaced by bytes that
    // merely begin like a bitmap.
    Save();
    ASSERT_TRUE(photo->ReplaceMMContent(test::WriteTempFile("torn.bmp", "BM torn").c_str()));
    ShowByDefault({"Photo", "Price"});
    {
        const test::ExpectedBox box;
        EXPECT_FALSE(Drop(photo, {300, 20}));
        EXPECT_EQ(box.Text(),
                  "The picture \"lamp.bmp\" cannot be shown: it is damaged, or in a format that cannot be "
                  "read.");
    }
    {
        const test::ExpectedBox box;
        const KFGraphical* anchor = Drop(m_lamp, {20, 200});
        ASSERT_TRUE(anchor);
        // One unreadable value does not spoil the whole drop: the anchor and its price appear, and
        // the photo is left out.
        EXPECT_FALSE(Screen().ObjectList().FindByName(anchor->Name() + "_Photo"));
        EXPECT_TRUE(Screen().ObjectList().FindByName(anchor->Name() + "_Price"));
    }
    Save();
    {
        const test::ExpectedBox box;
        Open(m_scene);
    }
    // The photo in the database is still torn, yet the object placed earlier must keep its red
    // picture, and opening the page must not mark it as changed.
    EXPECT_BECOMES(ColourOf(Object(shown)), kRed);
    EXPECT_FALSE(Scene().IsSceneDirty());
}

// Checking the value and showing it once would each decode it.
TEST_F(DropTest, APictureIsDecodedAndWrittenOnceForEachDrop) {
    const Instance photo = Referenced(m_lamp, "Photo");
    ShowByDefault({"Photo", "Price"});
    // The written file is named after the photo's id, so dropping the photo and dropping the lamp
    // that refers to it give the same name to count.
    const std::string written = Doc().GetCacheFilePath(photo->GetOID(), ".bound.bmp");
    for (const ODBBaseClassPtr& dropped : {ODBBaseClassPtr(photo), ODBBaseClassPtr(m_lamp)}) {
        const std::vector<std::string> names =
            NamesGivenIn(win::FolderOf(written), [&] { ASSERT_TRUE(Drop(dropped)); });
        // Both a file made under this name and one renamed to it count, so writing the picture
        // twice by either way would give 2.
        EXPECT_EQ(std::ranges::count(names, win::FileNameOf(written)), 1) << dropped->GetName();
    }
}

// Its first image is 20 by 10, on a screen of 40 by 30.
TEST_F(DropTest, ADroppedGifIsTheSizeOfItsScreen) {
    const Instance photo = Referenced(m_lamp, "Photo");
    ASSERT_TRUE(photo->ReplaceMMContent(test::SourcePath("tests/pictures/data/first-image-placed.gif").c_str()));
    const KFGraphical* picture = Drop(photo, {300, 20});
    ASSERT_TRUE(picture);
    const RECT bounds = picture->Bounds();
    // The bounds must follow the GIF's logical screen. Taking the size of the first image would
    // give 20 by 10.
    EXPECT_EQ(std::pair(bounds.right - bounds.left, bounds.bottom - bounds.top), std::pair(40L, 30L));
}

// The drop writes the decoded picture to the cache, from which the page decodes it again for a bitmap of its own.
TEST_F(DropTest, ALargePictureCostsLittleMoreThanItsPixelsTwiceOver) {
    constexpr int kSide = 4096;
    const Instance photo = Referenced(m_lamp, "Photo");
    ASSERT_TRUE(photo->ReplaceMMContent(test::WriteTempFile("large.jpg", test::jpeg::Baseline(kSide, kSide)).c_str()));
    const size_t growth = test::PeakGrowth([&] {
        ASSERT_TRUE(Drop(photo, {300, 20}));
        // Painting now brings the page's own bitmap into the measured span instead of leaving it
        // for later.
        UpdateWindow(Stage());
    });
    // Three bytes a pixel decoded, and four in the page's bitmap of the screen's kind.
    const size_t pixels = size_t{kSide} * kSide;
    // The side of 4096 gives 16,777,216 pixels: 48 MB at three bytes and 64 MB at four. With 16 MB
    // to spare the limit is 128 MB, which a further full copy of either kind would exceed.
    EXPECT_LT(growth, 3 * pixels + 4 * pixels + (16 << 20)) << growth / (1 << 20) << " MB";
}

TEST_F(DropTest, APictureThatClaimsAHugeSizeIsReportedWithoutDecodingIt) {
    const Instance photo = Referenced(m_lamp, "Photo");
    // At three bytes a pixel this claim would need 10.8 GB, far above the growth of 32 MB allowed
    // below.
    ASSERT_TRUE(photo->ReplaceMMContent(test::WriteTempFile("huge.jpg", test::JpegClaiming(60000, 60000)).c_str()));
    PROCESS_MEMORY_COUNTERS before{sizeof before}, after{sizeof after};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before));
    {
        const test::ExpectedBox box;
        EXPECT_FALSE(Drop(photo, {300, 20}));
        EXPECT_EQ(box.Text(),
                  "The picture \"lamp.bmp\" cannot be shown: it is damaged, or in a format that cannot be read.");
    }
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after));
    // The peak is the highest working set since the process began, so the difference shows how far
    // the drop raised it, even if the memory was given back at once.
    EXPECT_LT(after.PeakWorkingSetSize - before.PeakWorkingSetSize, size_t{32} << 20);
    EXPECT_FALSE(Scene().IsSceneDirty());
}

}  // namespace
