// Varo.exe as a person works it, from another process. Every step waits for its effect, and aborts the test when that
// never comes.
#pragma once

#include "tests/journeys/Steps.h"
#include "tests/support/Controls.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Program.h"
#include "tests/support/Wait.h"

namespace test {

class VaroDriver {
public:
    // Starts the program and accepts the connection in the chooser.
    explicit VaroDriver(const std::string& connection = "LOCAL", const std::string& program = "Varo.exe",
                        const std::string& arguments = {});
    // A copy of Varo.exe in a folder that the code page may not hold.
    explicit VaroDriver(const std::wstring& program);

    // The Application Manager, which also holds the controls of the scene pane, and its tree.
    HWND Manager() const { return m_manager; }
    HWND Tree() const;
    // It exists from the start, and is visible while a scene is open.
    HWND Stage() const;

    // Answers the chooser, which must be open or on its way.
    void ChooseConnection(const std::string& connection);
    // From the Application Manager's menu bar.
    void Pick(const Texts& menuPath);
    bool IsEnabled(const Texts& menuPath) const;
    // Paths are an application, or an application and its scene.
    void Select(const Texts& path);
    // The selected item's path; empty without one.
    Texts Selection() const;

    void NewApplication(const std::string& name);
    // These two leave the scene open. Expect the save prompt first when the open scene has changed.
    void NewScene(const std::string& application, const std::string& name);
    void OpenScene(const std::string& application, const std::string& scene);
    void Save();
    void Close();
    // Confirms the question and gives the exit code. `saveAnswer` is for the save prompt, when one is to come.
    DWORD Exit(int saveAnswer = 0);

    // The controls of the scene pane. Typing replaces what the field held.
    std::string FieldText(int id) const;
    void ClickField(int id);
    void TypeIntoField(int id, const std::string& text);

    // Empty while the stage is hidden.
    std::string OpenSceneName() const;
    bool HasUnsavedChanges() const;
    SIZE StageSize() const;
    // From the context menu at a point of the stage's client area.
    void PickOnStage(POINT point, const Texts& menuPath);
    // `kind` is an item of the New Object menu, such as "Button".
    void PlaceObject(POINT point, const std::string& kind, const std::string& name);
    // Drags what lies at a point of the screen to a point of the stage, which must not be covered.
    void DragToStage(POINT from, POINT point);
    // The same gesture with keys held from when the drag has begun, for a drop that may be refused.
    void DragToStageHolding(POINT from, POINT point, std::initializer_list<BYTE> keys);
    // Gives the object at the point its first behaviour.
    void AddBehavior(POINT point, const std::string& message, const std::string& action, const std::string& parameter);
    // Selects the object at the point and opens its Behavior palette with Ctrl+B.
    HWND OpenBehaviors(POINT point);
    // Fills the palette's first row, and leaves the pair there without applying it.
    static void TypeBehavior(HWND palette, const std::string& message, const std::string& action,
                             const std::string& parameter);
    void Run();
    void Stop();
    // The lines of the Scene Items palette, which is opened for the purpose and closed again.
    Texts SceneItems();

private:
    void FindManager();
    void EnterName(const char* dialogCaption, const std::string& name);
    void WaitForScene(const std::string& name) const;

    Program m_program;
    HWND m_manager = nullptr;
};

}  // namespace test
