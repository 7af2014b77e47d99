// The whole road, from an empty profile to a distribution executable that plays what the database holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "platform/methodeditor/MethodEditorIds.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/journeys/BrowserDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

constexpr char kApplication[] = "Museum";
constexpr char kFirstScene[] = "Lobby";
constexpr char kSecondScene[] = "Hall";
constexpr char kClass[] = "Exhibit";
constexpr char kPicture[] = "tests/pictures/data/quadrants.bmp";
// The picture has four quadrants of 35 by 16 pixels: red and green above, blue and white below.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
// One quadrant holds 560 pixels, the least that a page showing the whole picture must have of its
// colour.
constexpr size_t kQuadrantPixels = 35 * 16;

// What is typed into an instance's inspector in step 2 and expected back after the restart in step
// 4. The price is text, so that it is compared exactly as shown, trailing zeros included.
struct Exhibit {
    const char* name;
    const char* price;
    bool withPicture;
};
constexpr Exhibit kExhibits[] = {{"Vase", "12.50", true}, {"Bowl", "8.00", false}, {"Cup", "3.00", false}};

// Where the windows stay out of each other's way on the 1280 by 1024 screen.
constexpr RECT kManagerPlace{0, 0, 620, 560};
// Five pixels to the right of the manager's edge at 620; 640 pixels of stage from there end at
// about 1265, still on the screen.
constexpr POINT kStageCorner{625, 0};
constexpr RECT kBrowserPlace{0, 560, 620, 1000};
constexpr RECT kInspectorPlace{640, 560, 1240, 1000};
constexpr POINT kInstanceDrop{60, 60};
// A point inside the dropped instance, at 65 by 65, since its corner lies at the drop point
// itself.
constexpr POINT kOnDroppedInstance{kInstanceDrop.x + 5, kInstanceDrop.y + 5};
// A new object from the stage's menu lies at the centre of the stage, which is 640 by 480.
constexpr POINT kOnButton{320, 240};
// Half the height of the button with the handles that mark it selected.
constexpr LONG kButtonReach = 20;
constexpr char kCaption[] = "Onward!";
constexpr char kRenamed[] = "Golden Vase";
constexpr char kWidgetGroup[] = "Widget Properties : ";

// Announces a step of the tour on the test's output.
void Announce(int number, const char* what) {
    std::printf("[tour] Step %d: %s\n", number, what);
    // Output to a pipe or a file is buffered, so without this a test that aborts could lose the
    // line that names its step.
    std::fflush(stdout);
}

std::string PlayerCaption(std::string_view scene) {
    return "VARO Player - " + std::string(scene);
}

std::string CacheFolder() {
    return win::ReadText(win::OpenProductKey(win::kGeneralKey).Get(), "VaroCache").value_or("");
}

// What the screen shows of a window's client area, as 0xRRGGBB, row by row from the top left.
struct Pixels {
    LONG width = 0;
    std::vector<uint32_t> colours;

    size_t Count(uint32_t colour) const { return std::ranges::count(colours, colour); }
    // The number of the first row with the colour, or of the row below the last.
    LONG FirstRowWith(uint32_t colour) const {
        // A missing colour makes find return the end, and the division then gives the number of
        // rows. With a width of 4 and 12 colours, index 9 is row 2 and the end is row 3. The width
        // must not be zero.
        const auto found = std::ranges::find(colours, colour);
        return static_cast<LONG>((found - colours.begin()) / width);
    }
};

// Reads the screen and not the window, so whatever covers the client area would be read too. That
// is why the window is activated first, and why the places above keep the windows apart.
Pixels ClientPixels(HWND window) {
    Activate(window);
    RECT client{};
    ::GetClientRect(window, &client);
    const POINT origin = ToScreen(window, {0, 0});
    BITMAPINFO format{};
    // The negative height makes row 0 the top one, which FirstRowWith and RowsThatDiffer count on.
    // At 32 bits a pixel the rows have no padding, so the whole picture is one run of width times
    // height values.
    format.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = client.right,
                        .biHeight = -client.bottom,
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB};
    void* bits = nullptr;
    const win::UniqueDC screen(::CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    const win::UniqueDC memory(::CreateCompatibleDC(screen.Get()));
    const win::UniqueBitmap bitmap(::CreateDIBSection(memory.Get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win::Selected selected(memory.Get(), bitmap.Get());
    ::BitBlt(memory.Get(), 0, 0, client.right, client.bottom, screen.Get(), origin.x, origin.y, SRCCOPY);
    const auto* first = static_cast<const uint32_t*>(bits);
    // The bits belong to the bitmap and go with it at the end of the function, so they are copied
    // out here.
    Pixels pixels{client.right, std::vector<uint32_t>(first, first + client.right * client.bottom)};
    // The top byte of a pixel means nothing in this format. Without the mask 0xFFFF0000 would not
    // count as kRed.
    for (uint32_t& colour : pixels.colours) colour &= 0xFFFFFF;
    return pixels;
}

// The rows in which two pictures of one size differ, from the first to the last; empty when they are alike.
std::optional<std::pair<LONG, LONG>> RowsThatDiffer(const Pixels& one, const Pixels& other) {
    std::optional<std::pair<LONG, LONG>> rows;
    // Stops at the end of the shorter picture, so a caller that needs a full comparison checks the
    // sizes first.
    for (size_t i = 0; i < one.colours.size() && i < other.colours.size(); ++i) {
        if (one.colours[i] == other.colours[i]) continue;
        const LONG row = static_cast<LONG>(i / one.width);
        // The index only grows, so the first row stays and the last one moves on. With a width of
        // 10, differences at 25 and 47 give rows 2 and 4.
        rows = rows ? std::pair(rows->first, row) : std::pair(row, row);
    }
    return rows;
}

InspectorDriver InspectSceneItem(VaroDriver& varo, POINT point) {
    InspectorDriver inspector([&] { varo.PickOnStage(point, {"Scene Item", "Properties..."}); });
    // Moved below the stage, so that it does not cover the pixels that are compared.
    Place(inspector.Window(), kInspectorPlace);
    return inspector;
}

// What the window shows once two looks in a row agree.
Pixels SettledPixels(HWND window) {
    Pixels last = ClientPixels(window);
    Pixels now;
    Require(
        [&] {
            now = ClientPixels(window);
            // The exchange stores the new look in `last` and hands back the one before it, so each
            // round compares two neighbouring looks and a picture still being drawn only costs
            // another round.
            return std::exchange(last, now).colours == now.colours;
        },
        "a still picture");
    return now;
}

// The stage shows the new caption, and changes nowhere else but where the button lies.
void RenameTheButton(VaroDriver& varo) {
    // Taken before the inspector opens, so that the caption is the only edit between the two
    // pictures.
    const Pixels before = SettledPixels(varo.Stage());
    {
        InspectorDriver button = InspectSceneItem(varo, kOnButton);
        EXPECT_EQ(button.Shown("Name", {kWidgetGroup, "ID"}), "Onward");
        button.SetValue("Caption", kCaption, {kWidgetGroup, "Button"});
        Screenshot("tour-button-properties", button.Window());
        button.Close();
    }
    std::optional<std::pair<LONG, LONG>> changed;
    Require(
        [&] {
            changed = RowsThatDiffer(before, SettledPixels(varo.Stage()));
            // The button's centre is at row 240, so each changed row must lie from 220 to 259. No
            // change yet keeps the wait going, and a lasting change elsewhere on the stage makes
            // it run out.
            return changed && changed->first >= kOnButton.y - kButtonReach &&
                   changed->second < kOnButton.y + kButtonReach;
        },
        "the new caption on the stage alone");
}

// The properties come first, then the build, then the objects, whose inspectors are asked for
// values under those property names.
void MakeTheClassAndItsObjects(BrowserDriver& browser) {
    browser.NewClass(kClass);
    {
        InspectorDriver definition = browser.InspectClass();
        Place(definition.Window(), kInspectorPlace);
        definition.AddProperty("Name", "systemCF", "String");
        definition.AddProperty("Price", "systemCF", "Decimal");
        definition.AddProperty("Picture", "mediaCF", "Image");
        Screenshot("tour-class-properties", definition.Window());
        definition.Close();
    }
    browser.Build();

    // A copy, so the picture among the sources is not the file handed to Varo.
    const std::string picture = WriteTempFile("vase.bmp", FileContent(SourcePath(kPicture)));
    for (const Exhibit& exhibit : kExhibits) {
        InspectorDriver object = browser.NewObject();
        Place(object.Window(), kInspectorPlace);
        object.SetValue("Name", exhibit.name);
        object.SetValue("Price", exhibit.price);
        if (exhibit.withPicture) {
            object.DropFileOn("Picture", picture);
            Screenshot("tour-filled-instance", object.Window());
        }
        object.Close();
    }
    EXPECT_BECOMES(ListTexts(browser.Objects()), (Texts{"Vase", "Bowl", "Cup"}));
}

void WriteAndExecuteAMethod(BrowserDriver& browser) {
    const HWND editor = browser.NewMethod("Label");
    Choose(Control(editor, IDC_RETURN_FAMILY), "systemCF");
    Choose(Control(editor, IDC_RETURN_TYPE), "String");
    TypeInto(Control(editor, IDC_METHOD_SOURCE), "return self.Name .. ' at ' .. self.Price");
    const HWND methods = browser.Methods();
    // Read before OK is pressed, since it is the mark by which the refilled tree is told from the
    // old one.
    const HTREEITEM before = TreeItem(methods, {"Instance Methods"});
    Press(editor, IDOK);
    // Saving fills the list of methods again, with its folders closed.
    Require(
        [&] {
            // A new item may get the handle of the old one, so a folder that is no longer expanded
            // counts as refilled too.
            const HTREEITEM folder = TreeItem(methods, {"Instance Methods"});
            return folder != before || !(TreeView_GetItemState(methods, folder, TVIS_EXPANDED) & TVIS_EXPANDED);
        },
        "the saved method");
    CloseTopWindow(editor);

    const HWND execute = browser.ExecuteMethod("Label");
    Press(execute, IDC_EXECUTE_TEST);
    // The result is empty of " at " until the method has run, and the check polls until then.
    // "Vase at 12.50" has it at index 4, after a name of four letters; "Cup at 3.00" would have it
    // at 3.
    EXPECT_BECOMES(win::ItemText(execute, IDC_EXECUTE_RESULT).find(" at "), size_t{4});
    Screenshot("tour-method-executed", execute);
    CloseTopWindow(execute);
}

void MakeTheScenes(VaroDriver& varo, BrowserDriver& browser) {
    varo.NewApplication(kApplication);
    // The scene made last is the one left open, so the second scene is made first and the objects
    // below land in the Lobby.
    varo.NewScene(kApplication, kSecondScene);
    varo.NewScene(kApplication, kFirstScene);
    ::SetWindowPos(varo.Stage(), nullptr, kStageCorner.x, kStageCorner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    browser.SelectClass({kClass});
    browser.Queries();
    browser.NewQuery("Cheap", "Price < 10");
    EXPECT_BECOMES(ListTexts(browser.Queries()), Texts{"Cheap"});

    // The instance shows its picture beside its name on the stage.
    {
        InspectorDriver vase = browser.InspectObject("Vase");
        Place(vase.Window(), kInspectorPlace);
        const HWND tree = vase.Tree();
        const HTREEITEM root = TreeView_GetRoot(tree);
        std::string display;
        Require(
            [&] {
                // Only the start of this label is known here, so the whole label is kept to serve
                // as a step in the tree path below.
                for (const std::string& label : TreeTexts(tree, root)) {
                    if (label.starts_with("Display Properties : ")) display = label;
                }
                return !display.empty();
            },
            "the display properties");
        Activate(vase.Window());
        // Dropping the property on this branch adds it to what an instance shows on the stage, and
        // the branch then has one child.
        DragItem(vase.PointOn("Picture"), TreeItemPoint(tree, {TreeItemText(tree, root), display}));
        EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, {TreeItemText(tree, root), display})).size(), 1u);
        Screenshot("tour-display-properties", vase.Window());
        vase.Close();
    }
    // With Ctrl and Shift held the stage refuses the drop.
    const POINT vase = ListItemPoint(browser.Objects(), "Vase");
    varo.DragToStageHolding(vase, kInstanceDrop, {VK_CONTROL, VK_SHIFT});
    // Checked before the plain drop below, which adds items of its own and would hide one that had
    // slipped in.
    EXPECT_EQ(varo.SceneItems(), Texts{"Default_Background"});
    EXPECT_FALSE(varo.HasUnsavedChanges());
    varo.DragToStage(vase, kInstanceDrop);
    // One drop makes two items, the picture and the name, because the picture was added to the
    // display properties above.
    EXPECT_EQ(varo.SceneItems(), (Texts{"Default_Background", "Quillon_Picture", "Quillon"}));
    Screenshot("tour-instance-on-stage");
    {
        InspectorDriver dropped = InspectSceneItem(varo, kOnDroppedInstance);
        EXPECT_EQ(dropped.Shown("Name", {kWidgetGroup, "ID"}), "Quillon");
        EXPECT_EQ(dropped.Shown("X", {kWidgetGroup, "Position"}), std::to_string(kInstanceDrop.x));
        EXPECT_EQ(dropped.Shown("Y", {kWidgetGroup, "Position"}), std::to_string(kInstanceDrop.y));
        dropped.Close();
    }

    varo.PlaceObject(kOnButton, "Button", "Onward");
    RenameTheButton(varo);
    varo.AddBehavior(kOnButton, "Click", "Go To Scene", kSecondScene);
    Screenshot("tour-3-stage");

    varo.Run();
    Activate(varo.Stage());
    Click(ToScreen(varo.Stage(), kOnButton));
    // The stage's caption names the scene that runs, so the click is known to have worked once it
    // holds the second scene's name.
    Require([&] { return win::WindowText(varo.Stage()).find(kSecondScene) != std::string::npos; },
            "the run's next scene");
    Screenshot("tour-3-running");
    varo.Stop();
    // The run ended in the Hall, but stopping it must bring back the scene that was being edited,
    // since that is the one saved next.
    EXPECT_EQ(varo.OpenSceneName(), kFirstScene);
    varo.Save();
}

std::string CreateDistributionExecutable(VaroDriver& varo) {
    // In place before the menu is picked, because the command itself brings up these boxes and the
    // dialog. The first is answered with Yes, and the last holds the message checked below.
    const ExpectedBox compile(IDYES), temporaryClose, done;
    const ExpectedDialog asking("Create Distribution Executable", [](HWND dialog) {
        Screenshot("tour-4-distribution", dialog);
        Press(dialog, IDOK);
    });
    varo.Pick({"Tools", "Create Distribution Executable..."});
    EXPECT_EQ(done.Text(), "The create executable operation was successfully completed.");
    return ProductFolder() + kApplication + ".exe";
}

// The files of the folder whose names start so.
Texts FilesStarting(const std::string& folder, const std::string& start) {
    Texts names;
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA((folder + start + "*").c_str(), &found);
    // Without a match there is no search to close, and the list is empty.
    if (search == INVALID_HANDLE_VALUE) return names;
    // The first name has already come with the search handle, so it is taken before the next is
    // asked for.
    do {
        names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// Makes the sandbox's Notepad the program that opens pictures, so that their opening shows.
void OpenPicturesInNotepad() {
    const std::string notepad = win::JoinPath(Environment("SystemRoot"), "notepad.exe");
    // The extension's default value names a class of files, and that class's open command names
    // the program. The quotes keep a path with spaces in one piece.
    ASSERT_TRUE(win::WriteText(win::CreateKey(HKEY_CLASSES_ROOT, ".BMP").Get(), nullptr, "VaroTour.Picture"));
    ASSERT_TRUE(win::WriteText(win::CreateKey(HKEY_CLASSES_ROOT, "VaroTour.Picture\\shell\\open\\command").Get(),
                               nullptr, "\"" + notepad + "\" \"%1\""));
}

// Opens the picture for editing from the inspector, turns it upside down in its file as a paint program would, and
// lets Varo take it back. Gives the file.
std::string EditThePictureOutside(BrowserDriver& browser) {
    OpenPicturesInNotepad();
    InspectorDriver vase = browser.InspectObject(kRenamed);
    std::string file = vase.Shown("Picture");
    // A file name cannot hold a colon, so a shown "a:b" is looked for as "a_b".
    std::ranges::replace(file, ':', '_');
    Activate(vase.Window());
    Click(vase.PointOn("Picture"), MouseButton::Right);
    PickPopup({"Edit..."});
    // Varo has written the file and begun to watch it before it opens it in the other program.
    const HWND notepad = WaitForWindow(file);
    Texts written;
    // The condition keeps the list it tested, so `written` has at least one name once the wait is
    // over.
    Require([&] { return !(written = FilesStarting(CacheFolder(), file)).empty(); }, "the file to edit");
    const std::string path = win::JoinPath(CacheFolder(), written.front());

    std::string bytes = FileContent(path);
    // The file header takes 14 bytes and the height stands 8 bytes into the next one, so it is at
    // 22. Bitmaps are stored bottom row first while the height is positive. Negating it, 32 to -32
    // here, makes the same rows read from the top, which turns the picture over without moving a
    // pixel. The bytes are copied in and out because 22 is no aligned place for a LONG.
    constexpr size_t kHeightAt = sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biHeight);
    LONG height = 0;
    std::memcpy(&height, bytes.data() + kHeightAt, sizeof height);
    height = -height;
    std::memcpy(bytes.data() + kHeightAt, &height, sizeof height);
    EXPECT_TRUE(win::WriteWholeFile(path, bytes));

    // Varo looks at the files when it becomes the active program again.
    const ExpectedBox takeItBack(IDYES);
    ::PostMessage(notepad, WM_CLOSE, 0, 0);
    WaitUntilGone(notepad);
    {
        // A window of the test's own takes the activation away, so that activating the inspector
        // afterwards is a real return to Varo.
        const win::UniqueWindow elsewhere(::CreateWindowA("STATIC", "Paint", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                                          nullptr, nullptr, nullptr, nullptr));
        Activate(elsewhere.Get());
    }
    Activate(vase.Window());
    EXPECT_EQ(takeItBack.Text(),
              path + " has been modified externally, do you want to propogate the changes to Quillon?");
    vase.Close();
    // The caller needs the path to see that the file is gone after the exit.
    return path;
}

// Plays the executable's first page, and gives what it showed.
Pixels PlayFirstPage(const std::string& executable, const char* screenshot) {
    // The executable ends by itself while the player's window stays open, so its exit code can be
    // checked with the page still showing.
    Program stub(executable);
    const HWND player = WaitForWindow(PlayerCaption(kFirstScene));
    EXPECT_EQ(stub.WaitForExit(), 0u);
    Pixels pixels = ClientPixels(player);
    Screenshot(screenshot);
    // Red fills part of the picture's upper half and blue part of its lower half, so enough of
    // both means that neither half is cut off. Other things on the page may add to the counts.
    EXPECT_GE(pixels.Count(kRed), kQuadrantPixels);
    EXPECT_GE(pixels.Count(kBlue), kQuadrantPixels);
    ::PostMessage(player, WM_CLOSE, 0, 0);
    // The next player has the same caption, so a window still closing could be taken for it.
    WaitUntilGone(player);
    return pixels;
}

}  // namespace

TEST(Tour, FromAnEmptyProfileToAPlayingDistributionExecutable) {
    // Outlives the first Varo, so that the second one's scene can be compared with what was saved.
    Texts items;
    {
        Announce(1, "Varo starts and takes the LOCAL connection");
        VaroDriver varo;
        Place(varo.Manager(), kManagerPlace);
        Screenshot("tour-1-manager");

        Announce(2, "a class with a name, a price and a picture, three instances and a method");
        BrowserDriver browser(varo);
        Place(browser.Window(), kBrowserPlace);
        MakeTheClassAndItsObjects(browser);
        WriteAndExecuteAMethod(browser);
        Screenshot("tour-2-class-browser");

        Announce(3, "an application with two scenes, a query, an instance and a button that goes on");
        MakeTheScenes(varo, browser);
        items = varo.SceneItems();
        EXPECT_EQ(varo.Exit(), 0u);
    }
    // With the cache gone, what the second start shows must come from the database. The first Varo
    // has exited by now.
    ASSERT_TRUE(win::RemoveFolder(CacheFolder()));

    Announce(4, "a second start with an empty cache finds everything, and writes a distribution executable");
    VaroDriver varo;
    varo.OpenScene(kApplication, kFirstScene);
    EXPECT_EQ(varo.SceneItems(), items);
    BrowserDriver browser(varo);
    Place(browser.Window(), kBrowserPlace);
    browser.SelectClass({kClass});
    EXPECT_BECOMES(ListTexts(browser.Objects()), (Texts{"Vase", "Bowl", "Cup"}));
    for (const Exhibit& exhibit : kExhibits) {
        InspectorDriver object = browser.InspectObject(exhibit.name);
        EXPECT_EQ(object.Shown("Name"), exhibit.name);
        EXPECT_EQ(object.Shown("Price"), exhibit.price);
        // A property without a picture shows NIL, so this must hold for the Bowl and the Cup and
        // not for the Vase.
        EXPECT_EQ(object.Shown("Picture") == "NIL", !exhibit.withPicture) << object.Shown("Picture");
        object.Close();
    }
    {
        InspectorDriver button = InspectSceneItem(varo, kOnButton);
        EXPECT_EQ(button.Shown("Caption", {kWidgetGroup, "Button"}), kCaption);
        button.Close();
    }
    EXPECT_BECOMES(ListTexts(browser.Queries()), Texts{"Cheap"});
    const HWND methods = browser.Methods();
    EXPECT_EQ(TreeTexts(methods, TreeItem(methods, {"Instance Methods"})), Texts{"Label"});
    const std::string executable = CreateDistributionExecutable(varo);
    const std::string connectionFile = win::JoinPath(CacheFolder(), std::string(kApplication) + ".ctn");
    // Absent before the first play and present after it, so it is the playing that writes this
    // file and not the making of the executable.
    EXPECT_FALSE(win::IsFile(connectionFile));
    const Pixels before = PlayFirstPage(executable, "tour-4-playing");
    EXPECT_TRUE(win::IsFile(connectionFile));

    Announce(5, "the executable plays the instance's new name and its picture, and a click goes on");
    {
        InspectorDriver vase = browser.InspectObject("Vase");
        // The executable is not made again after this, so the new name can reach the player only
        // through the database.
        vase.SetValue("Name", kRenamed);
        vase.Close();
    }
    // Only the name above the picture has changed.
    const Pixels after = PlayFirstPage(executable, "tour-5-playing");
    // RowsThatDiffer would pass over the surplus rows of a larger picture, so the sizes must agree
    // first.
    ASSERT_EQ(after.colours.size(), before.colours.size());
    const std::optional<std::pair<LONG, LONG>> changed = RowsThatDiffer(before, after);
    ASSERT_TRUE(changed);
    // Red is in the picture's top row, so its first row is where the picture starts, and the last
    // changed row must lie above it.
    EXPECT_LT(changed->second, before.FirstRowWith(kRed));

    // Started here and not through PlayFirstPage, which closes the player before anything could be
    // clicked.
    Program stub(executable);
    const HWND player = WaitForWindow(PlayerCaption(kFirstScene));
    Activate(player);
    Click(ToScreen(player, kOnButton));
    EXPECT_BECOMES(win::WindowText(player), PlayerCaption(kSecondScene));
    Screenshot("tour-5-second-scene");
    PressKey(VK_F4, {VK_MENU});
    WaitUntilGone(player);

    Announce(6, "a picture edited outside Varo and taken back plays, and the edited file goes at the exit");
    const std::string edited = EditThePictureOutside(browser);
    EXPECT_EQ(varo.Exit(), 0u);
    // Looked for only after the exit, as it is Varo's leaving that removes the file.
    EXPECT_FALSE(win::IsFile(edited));
    const Pixels flipped = PlayFirstPage(executable, "tour-6-playing");
    // Red lies above blue in the picture as it was dropped, so blue coming first shows that the
    // edited version plays.
    EXPECT_LT(flipped.FirstRowWith(kBlue), flipped.FirstRowWith(kRed));
}
