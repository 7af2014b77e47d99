// Classes, their members and their objects, made and copied in the Class Browser and kept in the database.
#include <gtest/gtest.h>
#include <shellapi.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "editor/dbupdate/DbUpdateIds.h"
#include "platform/win/ComObject.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/journeys/BrowserDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

constexpr char kObjectInspector[] = "VARO Object Property Inspector";

// Answers the database's confirmation once it asks what the step expects.
ExpectedDialog AnswerConfirmation(std::string prompt, const char* answer = "Yes") {
    // The handler runs after this function has returned, so it owns the prompt. The answer is kept
    // as a pointer and must outlive the dialog's handling, as a string literal does.
    return ExpectedDialog("Confirm Database Update", [prompt = std::move(prompt), answer](HWND dialog) {
        EXPECT_EQ(win::ItemText(dialog, IDC_CONFIRM_PROMPT), prompt);
        Press(Button(dialog, answer));
    });
}

// A caption counts when it contains the text, so a title with more around it is found too.
size_t CountWindows(std::string_view caption) {
    return std::ranges::count_if(
        TopWindows(), [&](HWND window) { return win::WindowText(window).find(caption) != std::string::npos; });
}

// The size includes the ending zero that CF_TEXT needs: "Faster" is copied as 7 bytes.
// SetClipboardData takes over the memory, hence Release.
void PutTextOnClipboard(const std::string& text) {
    if (!::OpenClipboard(nullptr)) Abort("The clipboard is busy");
    ::EmptyClipboard();
    ::SetClipboardData(CF_TEXT, win::CopyToGlobal(text.c_str(), text.size() + 1).Release());
    ::CloseClipboard();
}

// The rows of an object list that are objects. A filled list without any says why in a row of its own, and an empty
// list has not been filled yet.
size_t ObjectCountOnceFilled(HWND list) {
    // The condition stores the rows it has tested, so the count is made on that same reading and
    // not on a later one. A list holding just "<Class is not built>" gives 0.
    Texts rows;
    if (!WaitUntil([&] { return !(rows = ListTexts(list)).empty(); })) Abort("The object list is not filled.");
    return std::ranges::count_if(
        rows, [](const std::string& row) { return row != "<No object instances>" && row != "<Class is not built>"; });
}

// A built class with one property.
void AddBuiltClass(BrowserDriver& browser, const std::string& name) {
    browser.NewClass(name);
    InspectorDriver definition = browser.InspectClass();
    definition.AddProperty("Wheels", "systemCF", "Integer");
    definition.Close();
    browser.Build();
}

// A new class with a subclass, which is left selected.
void NewSubclass(BrowserDriver& browser, const char* superclass, const char* subclass) {
    // NewClass leaves the superclass selected, which is why the next command puts the subclass
    // under it.
    browser.NewClass(superclass);
    browser.Pick({"File", "New", "Subclass"});
    EnterLabel(browser.ClassTree(), subclass);
    // Callers go on with commands for the selected class, so the selection is waited for here.
    EXPECT_BECOMES(TreeSelection(browser.ClassTree()), (Texts{superclass, subclass}));
}

// A window that takes files dropped on it, as a folder window does, with what they held at the drop. It has a thread
// of its own, which answers the drag while the test moves the pointer.
class FileTarget {
public:
    // The content is read during the drop and kept, so a test can look at it even if the file goes
    // afterwards.
    struct File {
        std::string path;
        std::string content;
    };

    // Returns once the window exists and is registered for drops, so a test can drag to it at
    // once.
    explicit FileTarget(const RECT& place) {
        // Lives on the constructor's stack. The thread can refer to it because the constructor
        // waits for the store, and the thread does not touch it after that.
        std::atomic<HWND> made = nullptr;
        // OLE drag and drop calls the target on the thread that registered it, through that
        // thread's messages. So the same thread initialises OLE, makes the window, registers it
        // and runs the loop.
        m_thread = std::jthread([this, place, &made] {
            ::OleInitialize(nullptr);
            // Declared before the target, so it is destroyed after it, and on the thread that made
            // it, as DestroyWindow requires.
            const win::UniqueWindow window(::CreateWindowExA(
                WS_EX_TOPMOST, "STATIC", "Folder", WS_POPUP | WS_VISIBLE, place.left, place.top,
                place.right - place.left, place.bottom - place.top, nullptr, nullptr, nullptr, nullptr));
            const win::ComPtr<IDropTarget> target(new Target(*this));
            ::RegisterDragDrop(window.Get(), target.Get());
            // Written before the handle is published, so that whoever has seen the handle also
            // sees the id. The destructor needs it to end the loop.
            m_threadId = ::GetCurrentThreadId();
            // This store releases the constructor, so it comes after the registration.
            made = window.Get();
            // GetMessage gives 0 for WM_QUIT and -1 for an error; the loop ends on both, and the
            // registration is then taken back while the window still exists.
            MSG message;
            while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
            ::RevokeDragDrop(window.Get());
        });
        Require([&] { return made.load() != nullptr; }, "the folder window");
        m_window = made;
    }
    // WM_QUIT ends the message loop, and the jthread member then joins. Without the message the
    // join would wait forever.
    ~FileTarget() { ::PostThreadMessageA(m_threadId, WM_QUIT, 0, 0); }

    POINT Middle() const { return Centre(ScreenRect(m_window)); }
    // Gives a copy made under the lock, since the drop arrives on the other thread. It is empty
    // until a drop has been read.
    std::vector<File> Dropped() const {
        const std::scoped_lock lock(m_mutex);
        return m_dropped;
    }

private:
    // The drop target that OLE calls. It accepts copying and nothing else, and hands the files to
    // its owner.
    class Target : public win::ComObject<IDropTarget> {
    public:
        explicit Target(FileTarget& owner) : m_owner(owner) {}
        // The effect comes in as what the source allows and goes out as what is accepted. Copy or
        // move, 1 | 2, becomes 1, and move alone becomes 0, which refuses the drop.
        HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
            *effect &= DROPEFFECT_COPY;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
            *effect &= DROPEFFECT_COPY;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
        // Reads the files before returning, while the source is still waiting for the drop to end,
        // and then reports a copy.
        HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
            FORMATETC format = win::ContentFormat(CF_HDROP, TYMED_HGLOBAL);
            STGMEDIUM medium{};
            // Nothing has been received if this fails, so there is no medium to release.
            if (data->GetData(&format, &medium) != S_OK) return E_UNEXPECTED;
            std::vector<File> files;
            const auto drop = static_cast<HDROP>(medium.hGlobal);
            // The index ~0u asks DragQueryFile for the number of files instead of a name.
            for (UINT i = 0, count = ::DragQueryFileA(drop, ~0u, nullptr, 0); i < count; ++i) {
                char path[MAX_PATH] = {};
                ::DragQueryFileA(drop, i, path, sizeof path);
                files.push_back({path, FileContent(path)});
            }
            ::ReleaseStgMedium(&medium);
            // Taken after the files have been read, so a test that polls Dropped is not held up by
            // the reading, and sees either none of the files or all of them.
            const std::scoped_lock lock(m_owner.m_mutex);
            m_owner.m_dropped = std::move(files);
            *effect = DROPEFFECT_COPY;
            return S_OK;
        }

    private:
        // The owner outlives this object, because its destructor joins the thread that holds the
        // target.
        FileTarget& m_owner;
    };

    mutable std::mutex m_mutex;
    std::vector<File> m_dropped;
    HWND m_window = nullptr;
    DWORD m_threadId = 0;
    // Declared last, so it is destroyed first: the join is over before the mutex and the files
    // that the thread uses are gone.
    std::jthread m_thread;
};

}  // namespace

// The inner block is a whole run of Varo, which ends before the second one starts. What the second
// run shows must therefore have been stored.
TEST(ClassesAndObjects, ABuiltSubclassGetsAnObjectThatIsThereAfterARestart) {
    {
        VaroDriver varo;
        BrowserDriver browser(varo);
        NewSubclass(browser, "Vehicle", "Bicycle");

        // The new class is open to the keys at once, without a click on it.
        InspectorDriver definition([] { PressKey('O', {VK_CONTROL}); });
        definition.AddProperty("Wheels", "systemCF", "Integer");
        definition.Close();
        browser.Build();

        InspectorDriver object = browser.NewObject();
        Screenshot("new-object", object.Window());
        // The value is what the second run looks for, which tells this object from a fresh one.
        object.SetValue("Wheels", "2");
        object.Close();
        const HWND objects = browser.Objects();
        EXPECT_BECOMES(ObjectCountOnceFilled(objects), 1u);
        Screenshot("object-list", browser.Window());
        EXPECT_EQ(varo.Exit(), 0u);
    }

    VaroDriver varo;
    BrowserDriver browser(varo);
    browser.SelectClass({"Vehicle", "Bicycle"});
    const HWND objects = browser.Objects();
    EXPECT_BECOMES(ObjectCountOnceFilled(objects), 1u);
    // The object's name is read from the list, where it is the one row, rather than assumed.
    InspectorDriver object = browser.InspectObject(ListTexts(objects).at(0));
    EXPECT_EQ(object.Shown("Wheels"), "2");
    EXPECT_EQ(varo.Exit(), 0u);
}

// The copying browser or inspector is closed before each paste, so what was copied must outlast
// its window.
TEST(ClassesAndObjects, AMethodAndAPropertyArePastedOntoAnotherClassAfterTheirWindowsHaveClosed) {
    VaroDriver varo;
    BrowserDriver target(varo);
    // The receiving class is made in a browser that stays open, and the class to copy from in a
    // second one.
    target.NewClass("Torch");
    {
        BrowserDriver source(varo);
        source.NewClass("Lamp");
        CloseTopWindow(source.NewMethod("Shine"));
        SelectInTree(source.Methods(), {"Instance Methods", "Shine"});
        source.Pick({"Edit", "Copy"});
        CloseTopWindow(source.Window());
    }
    target.SelectClass({"Torch"});
    {
        // The prompt is compared whole, including its two spaces before "to".
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to copy the selected method(s)  to class 'Torch'?");
        target.Pick({"Edit", "Paste"});
    }
    const HWND methods = target.Methods();
    // Reads the items under "Instance Methods", so a method pasted elsewhere in the tree would not
    // pass.
    EXPECT_BECOMES(TreeTexts(methods, TreeItem(methods, {"Instance Methods"})), Texts{"Shine"});

    target.SelectClass({"Lamp"});
    {
        InspectorDriver lamp = target.InspectClass();
        lamp.AddProperty("Power", "systemCF", "Integer");
        // The form beside the tree takes the focus when the property is selected.
        Click(lamp.PointOn("Power"));
        // Copy is enabled once the tree has the focus again, so the command is not picked while
        // the form still has it.
        Require([&] { return FindMenuItem(lamp.Window(), {"Edit", "Copy"}).enabled; }, "the tree's Copy");
        PickMenu(lamp.Window(), {"Edit", "Copy"});
        lamp.Close();
    }
    target.SelectClass({"Torch"});
    {
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to copy the selected property(ies) to class 'Torch'?");
        target.Pick({"Edit", "Paste"});
    }
    // In a class definition a property shows its type, as family::class, where an object's
    // inspector shows a value.
    EXPECT_EQ(target.InspectClass().Shown("Power"), "systemCF::Integer");
    EXPECT_EQ(varo.Exit(), 0u);
}

// The right-click makes "<No methods defined>" the caret item, so only the space below it offers New Method; there the
// item makes a method and opens its name, as File > New > Method does.
TEST(ClassesAndObjects, TheMethodsMenuOffersNewMethodBelowTheItemsAndMakesOneThere) {
    VaroDriver varo;
    BrowserDriver browser(varo);
    browser.NewClass("Lamp");
    const HWND methods = browser.Methods();
    Require([&] { return TreeTexts(methods) == Texts{"<No methods defined>"}; }, "the empty methods");
    // Opens the menu at the point and gives back its New Method item, leaving the menu open for
    // the caller to click or dismiss.
    const auto newMethodAt = [](POINT point) {
        Click(point, MouseButton::Right);
        std::vector<MenuItem> items;
        // The menu appears some time after the click, so its items are read again until there are
        // some.
        Require([&] { return !(items = PopupItems()).empty(); }, "the context menu");
        const auto found = std::ranges::find(items, std::string("New Method"), &MenuItem::label);
        // Stops here because the end iterator must not be dereferenced.
        if (found == items.end()) Abort("The context menu has no New Method");
        return *found;
    };

    const POINT placeholder = TreeItemPoint(methods, {"<No methods defined>"});
    EXPECT_FALSE(newMethodAt(placeholder).enabled);
    // The first menu has to be gone before the next right-click, or its items could be read as
    // those of the second.
    PressKey(VK_ESCAPE);
    Require([] { return OpenPopups().empty(); }, "the menu to close");

    const RECT tree = ScreenRect(methods);
    // Halfway from the placeholder to the bottom of the tree lies clear of the item: with the item
    // at y 200 and the bottom at 600, the click is at 400.
    const MenuItem item = newMethodAt({placeholder.x, (placeholder.y + tree.bottom) / 2});
    ASSERT_TRUE(item.enabled);
    Screenshot("methods-menu-below-the-items", browser.Window());
    Click(Centre(item.rect));
    EnterLabel(methods, "Shine");
    EXPECT_BECOMES(TreeSelection(methods), (Texts{"Instance Methods", "Shine"}));
    EXPECT_EQ(varo.Exit(), 0u);
}

// Bicycle is the class dragged, and Vehicle must come along as its superclass.
TEST(ClassesAndObjects, ASubclassCopiedWithInheritanceBringsItsSuperclassesToAnotherFamily) {
    VaroDriver varo;
    BrowserDriver users(varo);
    NewSubclass(users, "Vehicle", "Bicycle");
    BrowserDriver media(varo, "mediaCF");
    // Side by side, 0 to 620 and 640 to 1260, neither window covers the start or the end of the
    // drag.
    Place(users.Window(), {0, 0, 620, 700});
    Place(media.Window(), {640, 0, 1260, 700});
    const HWND target = media.ClassTree();
    const Texts before = TreeTexts(target);
    const RECT area = ScreenRect(target);

    Activate(users.Window());
    // Near the bottom of the tree, below its items, so the drop is on the family and not on one of
    // its classes. A tree from 640 to 840 with its bottom at 680 gives (740, 660).
    const POINT emptySpace{(area.left + area.right) / 2, area.bottom - 20};
    // Dragging with the right button ends in a menu that asks what to do, whose items are checked
    // before one is picked.
    Drag(TreeItemPoint(users.ClassTree(), {"Vehicle", "Bicycle"}), emptySpace, MouseButton::Right);
    Texts labels;
    for (const MenuItem& item : PopupItems()) labels.push_back(item.label);
    EXPECT_EQ(labels,
              (Texts{"Copy Here", "Copy With Inheritance Here", "Move Here", "Create Reference Here", "Cancel"}));
    Screenshot("drop-menu");
    {
        const ExpectedDialog question = AnswerConfirmation(
            "Are you sure you want to copy the selected class with inheritance to class family 'mediaCF'?");
        PickPopup({"Copy With Inheritance Here"});
    }
    // Two classes arrive but the count rises by one, since Bicycle comes under Vehicle and is
    // looked for there below.
    EXPECT_BECOMES(TreeTexts(target).size(), before.size() + 1);
    // A click on the item that the copy has selected would rename it.
    Click(emptySpace);
    // A tree view selects the item whose label begins with the typed letters, which finds Vehicle
    // without clicking it.
    Type("Vehicle");
    Require([&] { return TreeSelection(target) == Texts{"Vehicle"}; }, "the copied superclass");
    // The right arrow opens the selected item, so that its children can be read.
    PressKey(VK_RIGHT);
    EXPECT_BECOMES(TreeTexts(target, TreeItem(target, {"Vehicle"})), Texts{"Bicycle"});
    Screenshot("copied-with-inheritance");
    EXPECT_EQ(varo.Exit(), 0u);
}

// Three objects are dragged together with one refused, then one is moved. The counts at the end, 2
// left and 3 arrived, depend on all the answers.
TEST(ClassesAndObjects, DraggedObjectsAreCopiedAsConfirmedAndOneIsMovedThroughTheMenu) {
    VaroDriver varo;
    BrowserDriver browser(varo);
    AddBuiltClass(browser, "Truck");
    AddBuiltClass(browser, "Car");
    // The objects are of Car, which was made last and is still selected.
    for (int count = 0; count < 3; ++count) browser.NewObject().Close();
    const HWND objects = browser.Objects();
    EXPECT_BECOMES(ListTexts(objects).size(), 3u);
    // The names are noted now, because the rows are later found by name after the list has
    // changed.
    const Texts cars = ListTexts(objects);
    const POINT truck = TreeItemPoint(browser.ClassTree(), {"Truck"});

    // A plain click selects this row alone; the clicks with Ctrl held then add the other two.
    Click(ListItemPoint(objects, cars[0]));
    {
        // Ctrl is let go at the end of the block, before the drag, where it would count as a
        // modifier of the drop.
        const HeldKeys control({VK_CONTROL});
        Click(ListItemPoint(objects, cars[1]));
        Click(ListItemPoint(objects, cars[2]));
    }
    {
        // No refuses one object and the copying goes on to the next. "Yes to All" then covers the
        // second and the third without another question, so 2 of 3 are copied.
        const ExpectedDialog first("Confirm Database Update", [](HWND dialog) {
            EXPECT_TRUE(::IsWindowEnabled(Button(dialog, "Yes to All")));
            Press(Button(dialog, "No"));
        });
        const ExpectedDialog second = AnswerConfirmation(
            "Are you sure you want to copy the selected data instance(s) to class 'Truck'?", "Yes to All");
        DragItem(ListItemPoint(objects, cars[1]), truck);
    }
    // An inspector opens for each copy, so two of them show that two objects were made.
    EXPECT_BECOMES(CountWindows(kObjectInspector), 2u);
    Screenshot("copied-objects");

    {
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to move the selected data instance(s) to class 'Truck'?");
        // The new inspectors may lie over the browser, so it is brought to the front before its
        // rows are clicked.
        Activate(browser.Window());
        Click(ListItemPoint(objects, cars[0]));
        Drag(ListItemPoint(objects, cars[0]), truck, MouseButton::Right);
        PickPopup({"Move Here"});
    }
    // Unlike the copies, the moved object leaves its class, and the other two keep their order.
    EXPECT_BECOMES(ListTexts(objects), (Texts{cars[1], cars[2]}));
    browser.SelectClass({"Truck"});
    // Two copies and the moved object make 3.
    EXPECT_BECOMES(ListTexts(objects).size(), 3u);
    EXPECT_EQ(varo.Exit(), 0u);
}

// One object is dropped on a single reference and on a collection. Both are then cleared, and the
// reference is read again from a newly opened inspector.
TEST(ClassesAndObjects, AnObjectDroppedInAnInspectorIsReferredToAndAMemberUntilDeleted) {
    VaroDriver varo;
    BrowserDriver browser(varo);
    AddBuiltClass(browser, "Person");
    browser.NewObject().Close();
    const HWND objects = browser.Objects();
    EXPECT_BECOMES(ObjectCountOnceFilled(objects), 1u);
    // The name the program gave the object, by which the inspector shows it once it is referred
    // to.
    const std::string person = ListTexts(objects).at(0);
    browser.NewClass("Book");
    {
        InspectorDriver definition = browser.InspectClass();
        definition.AddProperty("Author", "userCF", "Person");
        definition.AddProperty("Readers", "userCF", "Person", /*collection=*/true);
        definition.Close();
    }
    browser.Build();
    InspectorDriver book = browser.NewObject();
    // Makes the list show Person's object again, while the inspector of the new Book stays open.
    browser.SelectClass({"Person"});
    EXPECT_BECOMES(ListTexts(objects), Texts{person});
    // The windows are set apart so that both the object's row and the inspector's properties can
    // be reached by the pointer.
    Place(browser.Window(), {0, 0, 620, 700});
    Place(book.Window(), {640, 0, 1260, 700});

    Activate(browser.Window());
    DragItem(ListItemPoint(objects, person), book.PointOn("Author"));
    EXPECT_BECOMES(book.Shown("Author"), person);
    Activate(browser.Window());
    DragItem(ListItemPoint(objects, person), book.PointOn("Readers"));
    const HWND tree = book.Tree();
    // The path to the collection's item: the root's label, then the property's name with the value
    // it shows. It is built after the drop, as the label holds that value.
    const Texts readers = {TreeItemText(tree, TreeView_GetRoot(tree)), "Readers - " + book.Shown("Readers")};
    book.Select("Readers");
    // Opens the collection's item, so that its members can be read.
    PressKey(VK_RIGHT);
    const std::string member = "Readers - " + person;
    EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, readers)), Texts{member});
    Screenshot("dropped-in-inspector", book.Window());

    {
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to delete the selected item from the collection?");
        // The member is one level below the collection, so its path is the collection's with one
        // more label.
        Texts path = readers;
        path.push_back(member);
        SelectInTree(tree, path);
        PickMenu(book.Window(), {"Edit", "Delete"});
    }
    // The members go at once, and the item that says there are none comes after them.
    EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, readers)), Texts{"<No collection members>"});
    {
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to reset the reference property value to NIL?");
        book.Select("Author");
        PickMenu(book.Window(), {"Edit", "Delete"});
    }
    EXPECT_BECOMES(book.Shown("Author"), "NIL");
    // Read before the inspector closes, because the object is looked up by this name afterwards.
    const std::string name = TreeItemText(tree, TreeView_GetRoot(tree));
    book.Close();
    browser.SelectClass({"Book"});
    // A newly opened inspector is asked, so the value does not come from the window in which it
    // was deleted.
    EXPECT_EQ(browser.InspectObject(name).Shown("Author"), "NIL") << "stored";
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(ClassesAndObjects, AQueryDraggedToAnotherClassIsRenamedByPastedText) {
    VaroDriver varo;
    // A query can be made only while a scene is open, so the application and the scene come first.
    varo.NewApplication("Shop");
    varo.NewScene("Shop", "Intro");
    BrowserDriver browser(varo);
    AddBuiltClass(browser, "Truck");
    AddBuiltClass(browser, "Car");
    // Goes to Car, the class made last and so still selected.
    browser.NewQuery("Fast", "Wheels > 2");
    const HWND queries = browser.Queries();
    EXPECT_BECOMES(ListTexts(queries), Texts{"Fast"});
    {
        const ExpectedDialog question =
            AnswerConfirmation("Are you sure you want to copy the selected query(ies) to class 'Truck'?");
        DragItem(ListItemPoint(queries, "Fast"), TreeItemPoint(browser.ClassTree(), {"Truck"}));
    }
    browser.SelectClass({"Truck"});
    // The copy's name is the program's choice, so any other than "Fast" is accepted. Waiting for a
    // changed name also keeps Car's row, still in the list after the switch, from being taken for
    // the copy.
    Texts copies;
    Require([&] { return (copies = ListTexts(queries)).size() == 1 && copies[0] != "Fast"; }, "the copied query");

    PutTextOnClipboard("Faster");
    // With a query's row selected, pasted text becomes its name.
    Click(ListItemPoint(queries, copies[0]));
    browser.Pick({"Edit", "Paste"});
    EXPECT_BECOMES(ListTexts(queries), Texts{"Faster"});
    // The query in the first class must keep its name, as the copy is a query of its own.
    browser.SelectClass({"Car"});
    EXPECT_BECOMES(ListTexts(queries), Texts{"Fast"});
    Screenshot("renamed-query", browser.Window());
    Activate(varo.Manager());
    varo.Save();
    EXPECT_EQ(varo.Exit(), 0u);
}

// A bitmap of one pixel goes in through the clipboard and comes out as a file through a drag, so
// the colour can be followed all the way.
TEST(ClassesAndObjects, APastedBitmapBecomesAnObjectOfAnImageClass) {
    VaroDriver varo;
    BrowserDriver browser(varo, "mediaCF");
    browser.Pick({"View", "Class List"});
    browser.SelectClass({"Image"});
    const HWND objects = browser.Objects();
    // The class may already have objects, so the paste is judged by one more than there were.
    const size_t before = ObjectCountOnceFilled(objects);

    // Stored low byte first this is 00 80 FF 00: blue 0, green 128, red 255 and an unused byte.
    const DWORD orange = 0xFF8000;
    // One pixel by one at 32 bits, without compression, needs no colour table, so the pixel
    // directly follows the header.
    const BITMAPINFOHEADER header{sizeof header, 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // The 40 bytes of the header and the 4 of the pixel make 44 in all.
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    dib.append(reinterpret_cast<const char*>(&orange), sizeof orange);
    if (!::OpenClipboard(nullptr)) Abort("The clipboard is busy");
    ::EmptyClipboard();
    ::SetClipboardData(CF_DIB, win::CopyToGlobal(dib.data(), dib.size()).Release());
    ::CloseClipboard();
    {
        const ExpectedDialog question = AnswerConfirmation(
            "Are you sure you want to copy a bitmap source to be a new data instance in the class 'Image'?");
        browser.Pick({"Edit", "Paste"});
    }
    EXPECT_BECOMES(ObjectCountOnceFilled(objects), before + 1);

    // Dragged to a folder, the new object arrives as a bitmap file of that pixel, from the program's "tmp" folder.
    const FileTarget folder({900, 600, 1100, 800});
    // The pasted object is taken to be the last row of the list.
    DragItem(ListItemPoint(objects, ListTexts(objects).back()), folder.Middle());
    std::vector<FileTarget::File> dropped;
    // The drop is handled on the folder's thread, so the files are asked for until they are there.
    Require([&] { return !(dropped = folder.Dropped()).empty(); }, "the dropped file");
    // The checks below read the first file, so the test stops here if there is not exactly one.
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_TRUE(win::FolderOf(dropped[0].path).ends_with("\\tmp\\")) << dropped[0].path;
    // Bitmap files begin with these two letters. A 24-bit row of one pixel is padded from 3 bytes
    // to 4 with a zero, so the check after this one allows for an ending with or without it.
    EXPECT_TRUE(dropped[0].content.starts_with("BM")) << dropped[0].path;
    // The pixel, blue, green and red, is at the end.
    EXPECT_TRUE(dropped[0].content.ends_with(std::string("\x00\x80\xFF", 3)) ||
                dropped[0].content.ends_with(std::string("\x00\x80\xFF\x00", 4)))
        << dropped[0].content.size() << " bytes";
    EXPECT_EQ(varo.Exit(), 0u);
}
