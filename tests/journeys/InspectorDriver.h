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
    // `groups` lead from the top item to a property further down, each the start of a label, and are opened in turn:
    // {"Widget Properties", "Button"} for a scene item's caption.
    std::string Shown(const std::string& property, const Texts& groups = {}) const;
    POINT PointOn(const std::string& property) const;
    void Select(const std::string& property, const Texts& groups = {});

    // For a class.
    void AddProperty(const std::string& name, const std::string& family, const std::string& type,
                     bool collection = false);

    // For an instance or a scene item.
    void SetValue(const std::string& property, const std::string& text, const Texts& groups = {});
    void DropFileOn(const std::string& property, const std::string& path);

private:
    Texts PathOf(const std::string& property, const Texts& groups = {}) const;

    HWND m_window;
};

}  // namespace test
