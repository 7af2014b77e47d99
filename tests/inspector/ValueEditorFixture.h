// Reaching an inspector's items by the names of their properties, and working the editor of the selected one.
#pragma once

#include "editor/foundation/Texts.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/InspectorTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

class ValueEditorTest : public test::InspectorTest {
protected:
    static HTREEITEM ItemOf(const VAROObjW& frame, const char* name) {
        const CTreeCtrl& tree = frame.GetMainTree()->GetTreeCtrl();
        return FindItem(tree, tree.GetRootItem(), /*flat=*/false, [&](HTREEITEM item) {
            return tree.GetItemText(item).Str().starts_with(PropertyLabel(name, "").Str());
        });
    }

    // "absent" when the tree has no such item.
    std::string Shown(const VAROObjW& frame, const char* name) {
        Settle();
        const HTREEITEM item = ItemOf(frame, name);
        return item ? SplitPropertyLabel(frame.GetMainTree()->GetTreeCtrl().GetItemText(item))->value.Str() : "absent";
    }

    void Pick(VAROObjW& frame, const char* name) {
        const CTreeCtrl& tree = frame.GetMainTree()->GetTreeCtrl();
        test::Texts path;
        for (HTREEITEM item = ItemOf(frame, name); item; item = tree.GetParentItem(item)) {
            path.insert(path.begin(), tree.GetItemText(item).Str());
        }
        if (path.empty()) test::Abort(std::string("The tree does not show ") + name);
        SelectItem(frame, path);
    }

    static HWND Field(const VAROObjW& frame, int id = IDC_FORM_VALUE) {
        return test::Control(test::RightPane(frame), id);
    }

    // With the real pointer and keys, which leave the test's thread free for message boxes.
    void Act(const std::function<void()>& actions) {
        test::RunBeside(actions);
        Settle();
    }

    void ClickOn(HWND control) {
        Act([&] { test::Click(test::Centre(test::ScreenRect(control))); });
    }

    // Replaces the text of the text form, and commits nothing.
    void TypeValue(const VAROObjW& frame, const std::string& text) {
        const HWND edit = Field(frame);
        ClickOn(edit);
        ::SendMessage(edit, EM_SETSEL, 0, -1);
        Act([&] { test::Type(text); });
    }

    void EnterValue(const VAROObjW& frame, const std::string& text) {
        TypeValue(frame, text);
        Act([] { test::PressKey(VK_RETURN); });
    }

    static std::string TitleOf(const VAROObjW& frame) {
        const std::string caption = frame.GetWindowText().Str();
        return caption.substr(0, caption.rfind(" - VARO"));
    }

    static bool Closes(VAROObjW& frame) {
        const HWND window = frame.GetSafeHwnd();
        frame.SendMessage(WM_CLOSE);
        return !::IsWindow(window);
    }
};
