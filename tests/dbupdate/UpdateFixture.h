// What the tests of the update routines share.
#pragma once

#include <string>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "tests/editorsupport/Question.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"

using Instance = SmartRef<DataInstance>;

// The next message box, which has to show a database error.
class ErrorBox {
public:
    ~ErrorBox();

private:
    test::ExpectedBox m_box;
};

// The names of a collection's members, in its order.
template <class Members>
test::Texts NamesOf(const Members& members) {
    test::Texts names;
    for (const auto& member : members) names.push_back(member->GetName());
    return names;
}

// Lets go of the handle, and tells whether anything else still keeps its object alive.
template <class T>
bool IsHeldElsewhere(SmartRef<T>& handle) {
    const void* address = handle.Get();
    handle = nullptr;
    return IsLiveDbObject(address);
}

std::string ContentOf(const Instance& file);
// A packed DIB of one pixel.
win::UniqueGlobal OnePixelDib();

// Fails the test that leaves the database thread blocked.
class UpdateTest : public TreeTest {
protected:
    void TearDown() override;

    SmartRef<ClassData> MediaClass(const char* name) { return m_database->GetClassData(schema::kMediaFamily, name); }
    // Default display properties and queries belong to a project.
    static void OpenProject();
};
