// An inspector on a class, and the ways to work its tree and its definition form.
#pragma once

#include "editor/classbrowser/definition/DefinitionFormIds.h"
#include "editor/classbrowser/definition/PropMeta.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/views/TreeItems.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/InspectorTest.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Controls.h"
#include "tests/support/Input.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

inline constexpr char kNameItem[] = "Name - systemCF::String";
inline constexpr char kPriceItem[] = "Price - systemCF::Integer";
inline constexpr char kNoSceneItem[] = "<No Default Display Properties - no open scene>";

class ClassInspectorTest : public test::InspectorTest {
protected:
    void Open(const SmartRef<ClassData>& cls) {
        m_class = cls;
        m_frame = &Inspect(cls);
    }
    // An unbuilt class with the properties Name and Price.
    void OpenBook() { Open(AddUnbuiltClass("Book", {test::Property("Price", "Integer")})); }

    BaseTree& Tree() const { return *m_frame->GetMainTree(); }
    // The labels below the top item, or below that child of it.
    test::Texts Items(const char* parent = nullptr) {
        Settle();
        return test::TreeTexts(Tree().m_hWnd,
                               parent ? Tree().FindItemWithText(parent) : Tree().GetTreeCtrl().GetRootItem());
    }
    std::string Selection() {
        Settle();
        return Tree().GetTreeCtrl().GetItemText(Tree().GetSelectedItem()).Str();
    }
    void Select(const std::string& label) { SelectItem(*m_frame, {m_class->GetName(), label}); }
    void SelectTop() { SelectItem(*m_frame, {m_class->GetName()}); }

    bool IsEnabled(UINT command) const { return test::IsCommandEnabled(*m_frame, command); }
    void Command(UINT command) {
        // A click in the form has made that the view which gets the commands.
        m_frame->SetActiveView(&Tree());
        m_frame->SendMessage(WM_COMMAND, command);
        Settle();
    }

    HWND Field(int id) const { return test::Control(test::RightPane(*m_frame), id); }
    std::string FieldText(int id) const { return win::WindowText(Field(id)); }
    void SetField(int id, const char* text) const { ::SetWindowText(Field(id), text); }
    void ClickField(int id) const {
        test::RunBeside([&] { test::Click(test::Centre(test::ScreenRect(Field(id)))); });
    }
    // The lists of the type are filled when they drop down.
    void ChooseFrom(int id, const char* text) const {
        ::SendMessage(Field(id), CB_SHOWDROPDOWN, TRUE, 0);
        ::SendMessage(Field(id), CB_SHOWDROPDOWN, FALSE, 0);
        test::Choose(Field(id), text);
        test::PumpMessages();
    }

    // Of the inspected class, inherited ones included.
    SmartRef<PropertyInfo> Stored(const char* name) const {
        return m_class->GetProperties(/*inherited=*/true, kAllProperties)->Find(name);
    }

    SmartRef<ClassData> m_class;
    VAROObjW* m_frame = nullptr;
};
