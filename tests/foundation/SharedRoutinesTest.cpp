/*
 * Exercises small helpers that the editor's windows share: name checks, message boxes, edit
 * permissions, item images, superclass chains, media file types and copies of graphics objects.
 * Each test builds the classes, properties or media objects it needs in the fixture's database and
 * calls the helper directly. Boxes are caught by an ExpectedBox, which has to exist before the
 * call that shows one, and its text is compared afterwards. Tables of cases cover the helpers
 * whose answer depends on a type or an extension.
 */
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/dialogs/TError.h"
#include "editor/foundation/shared/Graphics.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/win/Paths.h"
#include "tests/editorsupport/EditorTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"

using test::Property;

namespace {

using SharedRoutines = test::EditorTest;

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    const win::Selected selected(dc.Get(), bitmap);
    return ::GetPixel(dc.Get(), x, y);
}

}  // namespace

TEST_F(SharedRoutines, ANameIsALetterAndThenLettersDigitsOrUnderscores) {
    // Valid names are tried with messages switched on, so accepting one must not depend on that
    // flag.
    for (const char* name : {"a", "a_1", "Book2"}) EXPECT_TRUE(IsValidIdentifier(name, /*showMessage=*/true)) << name;
    // The last name ends in an accented letter, which does not count as a letter here.
    for (const char* name : {"_a", "1a", "a b", "a-b", "caf\xE9"}) EXPECT_FALSE(IsValidIdentifier(name, false)) << name;
    EXPECT_FALSE(IsValidIdentifier("", /*showMessage=*/true));
    EXPECT_FALSE(IsValidIdentifier(nullptr, /*showMessage=*/true));
}

TEST_F(SharedRoutines, BoxesFillTheirFormatsOnlyWhenGivenArguments) {
    // Answers the question with No, which AppMessageBox must hand back to its caller.
    const test::ExpectedBox filled(IDNO);
    // The argument itself contains %s. It has to appear as written, so the filled text must not be
    // used as a format again.
    EXPECT_EQ(AppMessageBox(IDS_CONFIRM_CLASS_PROPERTY_VALUE, MB_YESNO, "100%s"), IDNO);
    EXPECT_EQ(filled.Caption(), "VARO Message");
    EXPECT_NE(filled.Text().find("property '100%s'?"), std::string::npos);

    const test::ExpectedBox plain;
    // Without arguments the text is shown unformatted, and its %s stays visible.
    AppMessageBox(IDS_CONFIRM_CLASS_PROPERTY_VALUE);
    EXPECT_NE(plain.Text().find("property '%s'?"), std::string::npos);
}

TEST_F(SharedRoutines, ErrorsAreShownOnceAndOnlyForALiveObject) {
    HLI_SetErrorInfo(ErrorInfo("Compiled."));
    // A null object shows nothing and does not use up the stored error, which the next call still
    // reports.
    ShowDatabaseError(nullptr);
    const test::ExpectedBox database;
    ShowDatabaseError(m_family, "Info:");
    EXPECT_EQ(database.Text(), "Info: - Compiled.");

    TError error("SaveScene", "Disk full");
    const test::ExpectedBox report;
    error.Report(IDS_REPORT_WITH_ERROR_FORMAT, IDS_CLASS_NOT_BUILT);
    // The error has been reported already, so this call must not replace the box's text with one
    // in the other format.
    error.Report(IDS_REPORT_FORMAT);
    EXPECT_EQ(report.Text(), "Originator:SaveScene  \nError:  Disk full\nDescription:  <Class is not built>\n");
}

TEST_F(SharedRoutines, AClassDefinitionNeedsBothLocksOpenAndNoBuild) {
    const auto draft = AddUnbuiltClass("Draft");
    EXPECT_TRUE(CanEditClassDefinition(draft));
    EXPECT_FALSE(CanEditClassDefinition(AddClass("Built")));
    EXPECT_FALSE(CanEditClassDefinition(nullptr));
    // Closes the lock for instance data. The same draft that could be edited above is now refused.
    InstanceDataEditable = false;
    EXPECT_FALSE(CanEditClassDefinition(draft));

    // Both properties are of type Real in the same unbuilt class. Only the one made a class
    // property matches the database.
    EXPECT_TRUE(PropertyTypeMatchesDatabase(test::AddProperty(draft, test::AsClassProperty(Property("All", "Real")))));
    EXPECT_FALSE(PropertyTypeMatchesDatabase(test::AddProperty(draft, Property("Each", "Real"))));
}

TEST_F(SharedRoutines, AReferenceShowsItsClassOrWhatItHolds) {
    const auto book = AddUnbuiltClass("Book");
    const struct {
        PropertyDefinition property;
        int asDefinition, asValue;
    } cases[] = {
        {Property("Printed", "Date"), ItemImage::Date, ItemImage::Date},
        {Property("Sequel", book), ItemImage::Class, ItemImage::Instance},
        {Property("Reading", m_database->GetClassData(schema::kMediaFamily, schema::kAudioClass)),
         ItemImage::MultimediaClass, ItemImage::Audio},
    };
    for (const auto& c : cases) {
        const auto property = test::AddProperty(book, c.property);
        EXPECT_EQ(GetObjectImageIndex(property, /*asValue=*/false), c.asDefinition) << c.property.name;
        EXPECT_EQ(GetObjectImageIndex(property, /*asValue=*/true), c.asValue) << c.property.name;
    }
}

TEST_F(SharedRoutines, TheSuperclassChainGoesDepthFirst) {
    AddUnbuiltClass("A");
    AddUnbuiltClass("B", {}, "A");
    const auto leaf = AddUnbuiltClass("C", {}, "B");
    // The caller supplies the name of the class itself, and the chain is added behind it.
    CString path = "C";
    EXPECT_TRUE(BuildSuperClassChain(leaf, path));
    EXPECT_EQ(path, "C<-B<-A");
    // "A" is a superclass of "C" only by way of "B", and this search does not find it.
    EXPECT_FALSE(FindSuperClass(leaf, "A"));
}

TEST_F(SharedRoutines, AFileSuitsATypeByItsExtensionOrAFormatClass) {
    const auto media = m_database->GetFamilyData(schema::kMediaFamily);
    const struct {
        MMType type;
        const char* extension;
        bool suits;
    } cases[] = {
        {MMType::Image, ".JPG", true}, {MMType::Image, ".png", false}, {MMType::Image, "", false},
        {MMType::Text, ".exe", true},  {MMType::Video, ".AVI", true},  {MMType::Video, ".mid", false},
        {MMType::Audio, ".mid", true}, {MMType::Audio, "", false},     {MMType::File, ".any", true},
    };
    // The pointer difference prints the index of the failing case.
    for (const auto& c : cases) EXPECT_EQ(IsFileOfMultimediaType(c.type, c.extension, media), c.suits) << &c - cases;

    SmartRef<ClassData> format;
    // The same extension fails with the test's own family and succeeds with the media family,
    // where a format class stands for it. That class is handed back through the last argument.
    EXPECT_FALSE(IsFileOfMultimediaType(MMType::Video, ".mov", m_family, &format));
    ASSERT_TRUE(IsFileOfMultimediaType(MMType::Video, ".mov", media, &format));
    EXPECT_STREQ(format->GetName(), schema::kMovVideoClass);
}

TEST_F(SharedRoutines, TheMinorTypeFollowsTheContentsFileName) {
    const auto image = AddMedia(schema::kImageClass, "first.gif", "GIF89a");
    for (const auto& [file, minorType] : {std::pair{"a.JPG", "jpeg"}, {"b.pct", "pict"}, {"c.tif", "tiff"}}) {
        ASSERT_TRUE(image->ReplaceMMContent(test::WriteTempFile(file, "data").c_str()));
        // Overwrites whatever the new contents may have set, so the expected value can come only
        // from UpdateMinorType.
        image->GetPropertyInfo(schema::kMinorType)->SetValueAsString("stale");
        EXPECT_TRUE(UpdateMinorType(image));
        EXPECT_EQ(test::ValueOf(image, schema::kMinorType), minorType);
    }
    // An instance of an ordinary class has no media contents to follow, and the answer is false.
    EXPECT_FALSE(UpdateMinorType(test::AddInstance(AddClass("Book"), "Emma")));
}

TEST_F(SharedRoutines, CopiesHoldThePixelsAndColoursOfTheirSource) {
    const win::UniqueBitmap strip(::LoadBitmap(win::ThisModule(), MAKEINTRESOURCE(IDB_BUSY_STRIP)));
    const win::UniqueBitmap cell = LoadBitmapCell(win::ThisModule(), IDB_BUSY_STRIP, 3);
    for (int x = 0; x < kItemImageSize; ++x) {
        // Cell 3 starts three cell widths into the strip. Row 6 of the cell is compared across its
        // whole width.
        EXPECT_EQ(PixelOf(cell.Get(), x, 6), PixelOf(strip.Get(), 3 * kItemImageSize + x, 6)) << x;
    }

    const auto stock = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    const win::UniquePalette palette = CopyPalette(stock);
    PALETTEENTRY entries[2]{};
    ::GetPaletteEntries(stock, 13, 1, &entries[0]);
    // Getting one entry back shows that the copy reaches at least index 13. The assertion also
    // keeps the comparison from reading an entry that was never filled.
    ASSERT_EQ(::GetPaletteEntries(palette.Get(), 13, 1, &entries[1]), 1u);
    EXPECT_EQ(std::memcmp(&entries[0], &entries[1], sizeof entries[0]), 0);
    // Each copy of a null source must be empty; one that is not would make the whole condition
    // true.
    EXPECT_FALSE(CopyPalette(nullptr) || CopyBitmapRect(nullptr, {}) || CopyGlobalMemory(nullptr));
}
