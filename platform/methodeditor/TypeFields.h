// The three controls in which a type is chosen: family, name and collection flag.
#pragma once

#include <string>

#include "platform/classlib/controls/ComboBox.h"
#include "platform/database/hliptrs.h"
#include "platform/methodeditor/MethodRecord.h"

namespace methodeditor {

class TypeFields {
public:
    // The lists offer what the database has; without one, names can still be typed.
    void Attach(CWnd& dialog, int familyId, int nameId, int collectionId, SmartRef<ObjectDatabase> database);

    void Show(const TypeName& type);
    TypeName Read() const;
    // Why a typed family or class name cannot be kept, as the code page lacks a letter of it; empty while both can.
    std::string Refusal() const;
    void Enable(bool enable);
    void SelectName();

    // Call it for every command of the dialog. True when the user has changed the type.
    bool OnCommand(HWND control, UINT notification);

private:
    void FillNames();

    CComboBox m_family;
    CComboBox m_name;
    CWnd m_collection;
    SmartRef<ObjectDatabase> m_database;
};

}  // namespace methodeditor
