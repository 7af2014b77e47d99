// What the tests of the class trees, and of editing and executing methods, share.
#pragma once

#include "editor/foundation/jobs/DbThreadScopes.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Wait.h"

// Makes methods in the database and works tree controls with real mouse and keyboard input. Input
// for a menu runs inside RunBeside because the menu holds the UI thread; Settle afterwards lets
// the tree catch up before the caller looks at it.
class ClassTreeFixture : public test::BrowserTest {
protected:
    struct Argument {
        const char* name;
        const char* type;
        const char* defaultText = "";
        bool isCollection = false;
        const char* family = schema::kSystemFamily;
    };

    // Stops the whole test run if any step fails, so callers may use the result unchecked.
    static SmartRef<MethodInfo> AddMethod(const SmartRef<ClassData>& cls, const char* name,
                                          MethodKind kind = kInstanceMethod, const char* resultType = "",
                                          const std::vector<Argument>& arguments = {}, const char* source = "") {
        // An open tree fetches the new method at once; until it is named and filled, that fetch must wait.
        const DBThreadHold hold;
        const auto method = cls->AddNewMethod(kind);
        // Parameter 0 is the result, hence the extra one: two arguments give a count of 3 and take
        // the places 1 and 2.
        bool made = method->SetName(name) && method->SetParameterCount(static_cast<int>(arguments.size()) + 1) &&
                    method->Set_Nth_ParameterInfo(0, schema::kSystemFamily, resultType, "", false);
        int index = 0;
        for (const Argument& a : arguments) {
            made =
                made && method->Set_Nth_ParameterInfo(++index, a.family, a.type, a.name, a.isCollection, a.defaultText);
        }
        if (!made || !method->SetMethodSource(source)) test::Abort(HLI_GetErrorInfo()->what());
        return method;
    }

    // "A(B C+) D": A is open, and C has children that are not shown.
    std::string Outline(HWND tree, HTREEITEM parent = nullptr) {
        // Only the outermost call settles; the nested ones have a parent, and handling messages
        // there could remove the items being walked.
        if (!parent) Settle();
        std::string text;
        for (HTREEITEM item = TreeView_GetChild(tree, parent); item; item = TreeView_GetNextSibling(tree, item)) {
            text += (text.empty() ? "" : " ") + test::TreeItemText(tree, item);
            if (!TreeView_GetChild(tree, item)) continue;
            const bool open = TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED;
            text += open ? "(" + Outline(tree, item) + ")" : "+";
        }
        return text;
    }
    std::string Outline() { return Outline(ClassTree().m_hWnd); }
    std::string Caret() { return test::TreeItemText(ClassTree().m_hWnd, ClassTree().GetSelectedItem()); }

    static int StateImageAt(HWND tree, const test::Texts& path) {
        constexpr int kStateImageShift = 12;
        const HTREEITEM item = test::TreeItem(tree, path);
        // The index is in bits 12 to 15 of the item state, so 0x2000 means image 2.
        return (TreeView_GetItemState(tree, item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> kStateImageShift;
    }

    // Holds only while the items do not reach down to the middle of the tree.
    static POINT EmptySpaceOf(HWND tree) { return test::Centre(test::ScreenRect(tree)); }

    void PickContextMenu(POINT point, const std::string& label) {
        test::RunBeside([&] {
            test::Click(point, test::MouseButton::Right);
            test::PickPopup({label});
        });
        Settle();
    }

    // The labels of the items that are enabled.
    test::Texts ContextMenuAt(POINT point) {
        test::Texts labels;
        test::RunBeside([&] {
            test::Click(point, test::MouseButton::Right);
            for (const test::MenuItem& item : test::PopupItems()) {
                if (item.enabled) labels.push_back(item.label);
            }
            // Escape closes the menu without running a command, and the wait keeps later input
            // from landing in it.
            test::PressKey(VK_ESCAPE);
            EXPECT_TRUE(test::WaitUntil([] { return test::OpenPopups().empty(); }));
        });
        Settle();
        return labels;
    }

    // Types over the label that is being edited.
    template <class Text>
    void EnterLabel(HWND tree, const Text& text) {
        // Settles at each try, since the label editor may be opened by work that is still queued.
        if (!test::WaitUntil([&] { return Settle(), TreeView_GetEditControl(tree); })) test::Abort("No label editor.");
        test::Type(text);
        // A refused name brings up a box at this key, so a caller that expects one sets up its
        // ExpectedBox first.
        test::PressKey(VK_RETURN);
        EXPECT_TRUE(test::WaitUntil([&] { return !TreeView_GetEditControl(tree); }));
        Settle();
    }

    static bool BeginLabelEdit(HWND tree, const test::Texts& path) {
        const HTREEITEM item = test::TreeItem(tree, path);
        ::SetFocus(tree);
        // The control edits labels only while it has the focus, and returns null when the edit is
        // refused.
        return TreeView_EditLabel(tree, item) != nullptr;
    }
};
