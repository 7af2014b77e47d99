/*
 * Checks which rule a drag or paste leads to, which drop commands that rule offers, and how
 * payloads, bitmaps, text and file lists are read from an OLE data object. In the rule tests a
 * Side gives the kind and object at one end; Dragging turns the source into a DropState, and
 * Evaluate adds the target and stores the rule there. The command check works on that stored
 * state, so it comes after Evaluate. The other tests put memory blocks or a bitmap on a
 * COleDataSource and read them back.
 */
#include <shlobj.h>

#include "editor/foundation/drop/DropState.h"
#include "editor/foundation/drop/DroppedData.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"

using test::Property;

namespace {

constexpr UINT kQuietly = 0;

// Sources from outside the database, such as text or files, have no object. A target needs one,
// because Evaluate dereferences it.
struct Side {
    DropKind kind;
    ODBBaseClassPtr object = nullptr;
};

class DropRules : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        m_tree->SetTreeMode(TreeMode::Classes);
        // Novel derives from Book and Emma is a Novel, so Book is a superclass of her class and
        // Film is unrelated; Draft is the one class here that is not built.
        m_book = AddClass("Book", {Property("Pages", "Integer")});
        m_novel = AddClass("Novel", {}, "Book");
        m_film = AddClass("Film");
        m_draft = AddUnbuiltClass("Draft");
        m_emma = test::AddInstance(m_novel, "Emma");
    }

    static Side Class(const ODBBaseClassPtr& cls) { return {DropKind::Class, cls}; }
    static Side Instance(const ODBBaseClassPtr& instance) { return {DropKind::Instance, instance}; }
    static Side ValueOf(const SmartRef<DataInstance>& instance, const char* name) {
        return {DropKind::Value, instance->GetPropertyInfo(name)};
    }

    static DropState Dragging(const Side& source) {
        DropState drop;
        drop.m_sourceKind = source.kind;
        if (!source.object) return drop;
        const auto instance = source.object.As<DataInstance>();
        // For an instance the payload names its class, so Emma gives "Novel"; other objects give
        // their own name.
        drop.m_payload = {.familyName = schema::kUserFamily,
                          .className = instance ? instance->GetClassName() : source.object->GetName(),
                          .items = {{.valueType = GetPropertyType(source.object),
                                     .isCollection = source.object->IsCollection(),
                                     .draggedObject = source.object,
                                     .targetObject = source.object}}};
        return drop;
    }

    DropRule Evaluate(DropState& drop, Side target, bool silent = false) {
        drop.m_targetIsReference = target.object->IsCollection();
        drop.m_targetKind = target.kind;
        drop.m_targetObject = target.object;
        // The target goes into the state as well as into the call, because IsDropCommandEnabled is
        // later given no target of its own.
        return drop.m_rule = drop.EvaluateDropRule(drop.m_sourceKind, target.kind, m_tree, target.object, silent);
    }
    DropRule Evaluate(const Side& source, const Side& target, bool silent = false) {
        DropState drop = Dragging(source);
        return Evaluate(drop, target, silent);
    }

    SmartRef<ClassData> m_book, m_novel, m_film, m_draft;
    SmartRef<DataInstance> m_emma;
};

}  // namespace

TEST_F(DropRules, AcceptOrRefuseAndExplainOnlyInAPaste) {
    // Pages is a String here but an Integer in Book, so the shelf's Pages takes Emma's Name and
    // refuses her Pages. Books takes Emma, because a Novel is a Book, and refuses the film Jaws.
    const auto odd = AddClass("Odd", {Property("Pages", "String"), test::CollectionOf(Property("Books", m_book))});
    const auto shelf = test::AddInstance(odd, "Shelf");
    const auto jaws = test::AddInstance(m_film, "Jaws");
    const auto picture = AddMedia(schema::kImageClass, "cover.bmp", "BM");
    const Side bitmap{DropKind::Bitmap}, text{DropKind::Text}, files{DropKind::Files};
    // A row without a refusal id expects no box, even where the rule is None: dropping Emma on
    // herself, or on Book, a superclass of her own class, is passed over quietly. A refusal id
    // names the text that must appear when the call is not silent.
    const struct {
        Side source, target;
        DropRule rule;
        UINT refusal = kQuietly;
    } cases[] = {
        {Class(m_book), Class(m_draft), DropRule::ClassOnClass},
        {Class(m_draft), Class(m_draft), DropRule::None},
        {Class(m_draft), Class(m_book), DropRule::None, IDS_NO_UPDATE_ON_BUILT_CLASS},
        {Class(m_book), {DropKind::SuperclassPane, m_draft}, DropRule::ClassOnSuperclassPane},
        {Class(m_book), Instance(jaws), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {Instance(m_emma), Class(m_novel), DropRule::InstanceOnClass},
        {Instance(m_emma), Class(m_film), DropRule::InstanceOnClass},
        {Instance(m_emma), Class(m_book), DropRule::None},
        {Instance(m_emma), Class(odd), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {Instance(m_emma), Class(m_draft), DropRule::None, IDS_NO_INSTANCES_IN_UNBUILT_CLASS},
        {Instance(m_emma), Instance(jaws), DropRule::InstanceOnInstance},
        {Instance(m_emma), Instance(m_emma), DropRule::None},
        {Instance(m_emma), ValueOf(shelf, "Books"), DropRule::InstanceOnValue},
        {Instance(jaws), ValueOf(shelf, "Books"), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {Instance(m_emma), ValueOf(m_emma, "Pages"), DropRule::None},
        {ValueOf(m_emma, "Name"), ValueOf(shelf, "Pages"), DropRule::ValueOnValue},
        {ValueOf(m_emma, "Pages"), ValueOf(shelf, "Pages"), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {ValueOf(m_emma, "Pages"), Instance(m_emma), DropRule::None},
        {ValueOf(shelf, "Books"), Instance(jaws), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {{DropKind::Query, m_book}, Class(m_draft), DropRule::None, IDS_NO_QUERIES_IN_UNBUILT_CLASS},
        {bitmap, Instance(picture), DropRule::BitmapOnInstance},
        {bitmap, Class(m_book), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {bitmap, {DropKind::Query, m_book}, DropRule::None},
        {text, Class(m_book), DropRule::None, IDS_NO_UPDATE_ON_BUILT_CLASS},
        {text, ValueOf(m_emma, "Pages"), DropRule::None, IDS_INCOMPATIBLE_PASTE},
        {files, Class(picture->GetCls()), DropRule::FilesOnClass},
        {files, Instance(jaws), DropRule::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The silent pass has to give the same rule with no box, so it runs before a box is
        // expected.
        EXPECT_EQ(Evaluate(c.source, c.target, /*silent=*/true), c.rule);
        std::optional<test::ExpectedBox> box;
        if (c.refusal != kQuietly) box.emplace();
        EXPECT_EQ(Evaluate(c.source, c.target), c.rule);
        if (box) {
            EXPECT_EQ(box->Text(), LoadText(c.refusal).Str());
        }
    }
}

TEST_F(DropRules, TheClassLockSparesDataAndTheDataLockSparesNothing) {
    const win::ScopedValue classLock(ClassDefinitionsEditable, false);
    EXPECT_EQ(Evaluate(Class(m_book), Class(m_draft)), DropRule::None);
    EXPECT_EQ(Evaluate(Instance(m_emma), Class(m_film)), DropRule::InstanceOnClass);

    const win::ScopedValue dataLock(InstanceDataEditable, false);
    EXPECT_EQ(Evaluate(Instance(m_emma), Class(m_film)), DropRule::None);
    EXPECT_EQ(Evaluate({DropKind::Text}, Instance(m_emma)), DropRule::None);
}

TEST_F(DropRules, TheMenuOffersOnlyWhatCanBeDone) {
    const auto offered = [&](const Side& source, const Side& target,
                             DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE) {
        DropState drop = Dragging(source);
        // The right button widens the rules: Emma on Book is None in the table above but passes
        // here, with Move as the one command.
        drop.m_rightButton = true;
        EXPECT_NE(Evaluate(drop, target), DropRule::None);
        std::vector<UINT> commands{ID_DROP_COPY, ID_DROP_MOVE, ID_DROP_REFERENCE, ID_DROP_COPY_INHERIT};
        std::erase_if(commands, [&](UINT command) { return !drop.IsDropCommandEnabled(command, *m_tree, allowed); });
        return commands;
    };
    using Commands = std::vector<UINT>;
    EXPECT_EQ(offered(Instance(m_emma), Class(m_film)), (Commands{ID_DROP_COPY, ID_DROP_MOVE}));
    EXPECT_EQ(offered(Instance(m_emma), Class(m_film), DROPEFFECT_COPY), Commands{ID_DROP_COPY});
    EXPECT_EQ(offered(Instance(m_emma), Class(m_book)), Commands{ID_DROP_MOVE});
    // The built Book can be copied or referenced but not moved; the unbuilt Sketch below can be
    // moved too.
    EXPECT_EQ(offered(Class(m_book), Class(m_draft)), (Commands{ID_DROP_COPY, ID_DROP_REFERENCE}));
    EXPECT_EQ(offered(Class(AddUnbuiltClass("Sketch")), Class(m_draft)),
              (Commands{ID_DROP_COPY, ID_DROP_MOVE, ID_DROP_REFERENCE}));
    EXPECT_EQ(offered({DropKind::Text}, Instance(m_emma)), Commands{ID_DROP_COPY});
}

TEST_F(DropRules, APayloadIsReadOnlyWhileItIsLive) {
    COleDataSource source;
    const COleDataObject data(source.GetDataObject());
    const auto payload = PublishPayload(*Dragging(Instance(m_emma)).m_payload, source, QuillonObjectFormat);
    const auto content = GetPrivateData(data, QuillonObjectFormat);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->className, "Novel");

    // A copy whose item count no longer matches the one item dragged must be turned down.
    DragPayload forged = *payload;
    forged.itemCount = 1000;
    source.CacheGlobalData(QuillonObjectFormat, win::CopyToGlobal(&forged, sizeof forged).Release());
    EXPECT_FALSE(GetPrivateData(data, QuillonObjectFormat));

    // Puts back an exact copy of the payload, so the refusal below is due to ReleasePayload. The
    // content read earlier keeps its own items and stays usable.
    source.CacheGlobalData(QuillonObjectFormat, win::CopyToGlobal(&*payload, sizeof *payload).Release());
    ReleasePayload(*payload);
    EXPECT_FALSE(GetPrivateData(data, QuillonObjectFormat));
    EXPECT_EQ(content->items.front().targetObject, m_emma);
}

TEST_F(DropRules, ABitmapArrivesAsADibAndATextNeedsNoTerminator) {
    COleDataSource source;
    const COleDataObject data(source.GetDataObject());
    // In memory the pixel is 00 80 FF 00, that is blue, green, red and an unused byte. Three bytes
    // are compared, so the fourth does not matter.
    const DWORD orange = 0xFF8000;
    STGMEDIUM bitmap{TYMED_GDI, {::CreateBitmap(1, 1, 1, 32, &orange)}, nullptr};
    source.CacheData(CF_BITMAP, &bitmap);
    const win::UniqueGlobal block = GetBitmapData(data);
    const win::LockedGlobal dib(block.Get());
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib.As<BITMAPINFO>()->bmiHeader.biWidth, 1);
    EXPECT_EQ(std::memcmp(dib.As<BITMAPINFO>()->bmiColors, &orange, 3), 0);

    // There is no zero byte at the end, so the length has to come from the size of the block.
    const std::string text(32, 'x');
    source.CacheGlobalData(CF_TEXT, win::CopyToGlobal(text.data(), text.size()).Release());
    EXPECT_EQ(GetTextData(data), text);
}

TEST_F(DropRules, AFileListIsPassedOnOnlyWhenItEndsInsideItsBlock) {
    // A window procedure is a plain function pointer, so the lambda below cannot capture; a static
    // is reachable without that. It is cleared at the start because it outlives a single run of
    // the test.
    static std::vector<test::Texts> received;
    received.clear();
    WNDCLASS windowClass{};
    windowClass.lpszClassName = "FileListReceiver";
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DROPFILES) return ::DefWindowProc(window, message, wParam, lParam);
        received.push_back(test::DroppedPaths(reinterpret_cast<HDROP>(wParam)));
        ::DragFinish(reinterpret_cast<HDROP>(wParam));
        return 0;
    };
    ::RegisterClass(&windowClass);
    const win::UniqueWindow receiver(
        ::CreateWindow(windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));

    const auto list = [](std::string names, bool wide = false) {
        // The names start right after the header, which is what the first field says. The wide
        // form adds a zero byte to each character, which gives UTF-16 for these ASCII names.
        const DROPFILES header{sizeof header, {}, FALSE, wide};
        std::string block(reinterpret_cast<const char*>(&header), sizeof header);
        if (wide) {
            for (const char c : names) block += {c, '\0'};
        } else {
            block += names;
        }
        return block;
    };
    // Lengths are given because the strings contain zeros. A list needs a zero after each name and
    // one more at the end: 13 bytes hold "a.bmp", 0, "b.wav", 0, 0 and pass, while the first 11
    // stop right after "b.wav" and do not. An empty list and a header cut to 8 bytes are refused
    // too.
    const struct {
        std::string block;
        bool passedOn;
        test::Texts paths = {};
    } cases[] = {
        {list(std::string("a.bmp\0b.wav\0\0", 13)), true, {"a.bmp", "b.wav"}},
        {list(std::string("a.bmp\0\0", 7), /*wide=*/true), true, {"a.bmp"}},
        {list(std::string("\0", 1)), false},
        {list("a.bmp"), false},
        {list(std::string("a.bmp\0b.wav", 11)), false},
        {list(std::string("a.bmp\0", 6), /*wide=*/true), false},
        {list("").substr(0, 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        received.clear();
        COleDataSource source;
        source.CacheGlobalData(CF_HDROP, win::CopyToGlobal(c.block.data(), c.block.size()).Release());
        const COleDataObject data(source.GetDataObject());
        EXPECT_EQ(ForwardDroppedFiles(data, receiver.Get(), {3, 4}), c.passedOn);
        EXPECT_EQ(received, c.passedOn ? std::vector<test::Texts>{c.paths} : std::vector<test::Texts>{});
    }
}
