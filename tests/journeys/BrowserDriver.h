// A Class Browser of Varo.exe as a person works it. Commands are for the selected class.
#pragma once

#include "tests/journeys/InspectorDriver.h"
#include "tests/journeys/VaroDriver.h"

namespace test {

class BrowserDriver {
public:
    // Opens one from the Application Manager, and chooses the family.
    explicit BrowserDriver(VaroDriver& varo, const std::string& family = "userCF");

    HWND Window() const { return m_window; }
    HWND ClassTree() const;
    void Pick(const Texts& menuPath);

    void SelectClass(const Texts& path);
    // It is left selected.
    void NewClass(const std::string& name);
    InspectorDriver InspectClass();
    void Build();

    // These show the tab, and give its list.
    HWND Objects();
    HWND Methods();
    HWND Queries();

    InspectorDriver NewObject();
    InspectorDriver InspectObject(const std::string& name);
    // Needs an open scene.
    void NewQuery(const std::string& name, const std::string& condition);

    // Instance methods. The first gives the method editor, and the second the Execute Method dialog.
    HWND NewMethod(const std::string& name);
    HWND ExecuteMethod(const std::string& name);

private:
    HWND ShowTab(const char* name, int paneId);

    HWND m_window;
};

}  // namespace test
