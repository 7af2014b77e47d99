// An album with values of several kinds, and reading and working the tree of its inspector.
#pragma once

#include "editor/inspector/tree/DiPropTree.h"
#include "tests/inspector/ValueEditorFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/Sandbox.h"

// Builds an album whose properties cover plain values, set and NIL references, collections and
// media, and opens its inspector. The helpers read and work the tree in the left pane of m_frame,
// so a test that points m_frame at another inspector redirects them all. SetUp has to run before
// any of them, since it fills that pointer.
class InstanceTreeTest : public ValueEditorTest {
protected:
    static constexpr char kNoScene[] = "<No Display Properties - no open scene>";
    static constexpr char kNoClassProperties[] = "<No class properties>";

    void SetUp() override {
        using test::Property;
        ValueEditorTest::SetUp();
        // The artist has class properties and the album has none, so both forms of that group can
        // be seen.
        m_artistClass = AddClass("Artist", {test::AsClassProperty(Property("Agency", "String")),
                                            test::AsClassProperty(Property("Fee", "Integer"))});
        const auto image = m_database->GetClassData(schema::kMediaFamily, schema::kImageClass);
        m_albumClass =
            AddClass("Album", {Property("Year", "Integer"), Property("Artist", m_artistClass),
                               Property("Producer", m_artistClass), test::CollectionOf(Property("Tracks", "String")),
                               Property("Cover", image), test::CollectionOf(Property("Photos", image))});
        m_artist = test::AddInstance(m_artistClass, "Mira");
        // Producer, Cover and Photos are left out, so they start as NIL or empty.
        m_album = test::AddInstance(m_albumClass, "Tides",
                                    {{"Year", "1998"}, {"Artist", m_artist->GetOID()}, {"Tracks", R"({"One","Two"})"}});
        m_frame = &Inspect(m_album);
    }

    CDiPropTree& Tree() const { return *m_frame->GetPane<CDiPropTree>(Pane::Left); }
    CTreeCtrl& Control() const { return Tree().GetTreeCtrl(); }
    HTREEITEM Top() const { return Control().GetRootItem(); }
    HTREEITEM Item(const char* property) const { return ItemOf(*m_frame, property); }
    test::Texts Children(HTREEITEM item) const { return test::TreeTexts(Tree().m_hWnd, item); }
    bool IsExpanded(HTREEITEM item) const { return Control().GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED; }
    std::string CaretLabel() const { return Control().GetItemText(Tree().GetSelectedItem()).Str(); }
    std::string RightPaneClass() const { return m_frame->GetPane(Pane::Right)->GetRuntimeClass()->m_lpszClassName; }

    // The item is scrolled into view first, because a tree control gives no rectangle for an item
    // that is not visible. Ten pixels from the left edge lie on the text, beside the image.
    POINT PointOn(HTREEITEM item) const {
        Control().EnsureVisible(item);
        CRect label;
        Control().GetItemRect(item, &label, /*textOnly=*/TRUE);
        return test::ToScreen(Tree().m_hWnd, {label.left + 10, label.CenterPoint().y});
    }

    void ClickItem(HTREEITEM item) {
        Act([point = PointOn(item)] { test::Click(point); });
    }

    // Gives the labels of the children.
    test::Texts Expand(HTREEITEM item) {
        Tree().ExpandItem(item);
        return Children(item);
    }

    // Writes to the instance and not through the editor, as a change from elsewhere would. A
    // failed ASSERT leaves only this helper, and the test goes on.
    void Set(const SmartRef<DataInstance>& instance, const char* property, const char* value) {
        ASSERT_TRUE(instance->GetPropertyInfo(property)->SetValueAsString(value));
        Settle();
    }

    SmartRef<ClassData> m_artistClass, m_albumClass;
    SmartRef<DataInstance> m_artist, m_album;
    VAROObjW* m_frame = nullptr;
};
