// A property inspector of Varo.exe as a person works it.
#pragma once

#include "tests/journeys/Steps.h"

namespace test {

class InspectorDriver {
public:
    // Waits for the inspector that `open` brings up.
    explicit InspectorDriver(const std::function<void()>& open);

    HWND Window() const { return m_window; }
    HWND Tree() const;
    void Close();

    // What the item of a property says after its name: a class's has the type there, and an instance's the value.
    std::string Shown(const std::string& property) const;
    POINT PointOn(const std::string& property) const;
    void Select(const std::string& property);

    // For a class.
    void AddProperty(const std::string& name, const std::string& family, const std::string& type,
                     bool collection = false);

    // For an instance.
    void SetValue(const std::string& property, const std::string& text);
    void DropFileOn(const std::string& property, const std::string& path);

private:
    Texts PathOf(const std::string& property) const;

    HWND m_window;
};

}  // namespace test
