// A fixture that runs the real shell, engine and database in the test program, and takes the Application Manager's
// part itself.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/DragPayload.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/pluginmanager/BehaviorProtocol.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "shell/api/ShellApi.h"
#include "tests/playercore/editor/RecordingEditor.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

using Instance = SmartRef<DataInstance>;

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// A bitmap file of 40 by 30 pixels in one colour, in the test's folder.
std::string WriteBitmap(const std::string& name, COLORREF colour);
bool Contains(const std::string& text, const std::string& part);

// A payload of one item that is live while this object is.
struct Dragged : win::Pinned {
    explicit Dragged(ODBBaseClassPtr object);
    ~Dragged();

    // Lists the payload as it is now, and copies it into a block as OLE does.
    win::UniqueGlobal Publish();

    ODBBaseClassPtr held;
    DragPayloadItem item = {};
    DragPayload payload = {};
};

// The database has the class "Product" (Name, Price, Tags, Photo) with a red "Lamp" for 12 and a "Desk" for 90, and
// the application "Shop", whose new scene "Front" is open.
class CoreTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CQuillonDoc& Doc() { return *GetQuildoc(); }
    static CDbUtil& Util() { return *Doc().GetDbUtil(); }
    static CProject& Project() { return *Doc().GetActiveProject(); }
    static CScene& Scene() { return *Doc().GetActiveScene(); }
    static EditorRecord& Editor();
    static HWND Stage() { return DTGetMainWindow(); }
    static KFScrnmgr& Screen() { return *GetScreenManager(Stage()); }
    static std::string CachePath(const std::string& name) { return Doc().GetVaroCache() + name; }
    static void EmptyCache();

    static unsigned ConnectTo(const std::string& name);
    static void Set(const Instance& instance, const char* property, const char* value);
    static Instance Referenced(const Instance& instance, const char* property);
    Instance NewImage(const std::string& name, COLORREF colour);
    void ShowByDefault(std::initializer_list<const char*> properties);
    SmartRef<PropertyInfo> Definition(const char* property);
    static unsigned AddQuery(const char* name, const char* condition);

    // These make the calls that the Application Manager's commands make.
    Instance NewScene(const char* name);
    void Save();
    void Close();
    void Open(const Instance& scene);
    void SaveAndReopenWithEmptyCache();

    // Each gives the object that the drop has put at the point, or null.
    static KFGraphical* Drop(ODBBaseClassPtr object, POINT at = {20, 20});
    static KFGraphical* Drop(HGLOBAL block, POINT at = {20, 20}, const char* text = "");
    static KFGraphical* DropWidget(const char* name, POINT at = {300, 300});
    KFGraphical* DropQuery(unsigned id);

    static KFGraphical& Object(const std::string& name);
    static std::string TextOf(const std::string& name) { return Object(name).GetText(prop::kText); }
    static COLORREF ColourOf(const KFGraphical& object);
    static void AddBehavior(KFObject& object, uint16_t message, uint16_t action, const std::string& parameter = {});

    unsigned m_connection = 0;
    SmartRef<ObjectDatabase> m_database;
    SmartRef<ClassData> m_products;
    Instance m_lamp;
    Instance m_desk;
    Instance m_application;
    Instance m_scene;

private:
    void AddProducts();
    Instance NewNamed(const SmartRef<ClassData>& cls, const char* name);
};
