/*
 * Builds the world that the core tests run in: a started shell, a fresh database with products, an
 * application and an open scene. SetUp goes in that order because later steps use earlier ones,
 * and TearDown undoes it from the document back to the shell. NewScene, Save, Close and Open move
 * a scene between the database, the cache folder and the stage. The Drop functions pack a Dragged
 * payload into a global block, call the engine's drop function and find the new object by
 * comparing the screen's object list before and after.
 */
#include "tests/playercore/CoreFixture.h"

#include "platform/playercore/store/CacheFiles.h"
#include "platform/pluginmanager/ObjectProtocol.h"
#include "shell/app/DTApp.h"
#include "shell/app/Startup.h"
#include "tests/support/Screenshot.h"

namespace {

// The name under which the recording editor is installed, and by which Editor() later finds the
// loaded module.
constexpr char kEditorFile[] = "ZTKV7EDT.dll";

// The program's folder is this test program's own copy.
void InstallRecordingEditor() {
    // Tests share one process. Once the library is loaded, Windows does not let its file be
    // overwritten, so a second copy would fail.
    if (GetModuleHandleA(kEditorFile)) return;
    const std::string folder = win::ProgramFolder();
    if (!win::CopyWholeFile(folder + "recording_editor.dll", folder + kEditorFile)) test::Abort("no recording editor");
}

}  // namespace

std::string WriteBitmap(const std::string& name, COLORREF colour) {
    // A bitmap's rows are padded to multiples of four bytes. At 40 pixels a row takes 120 bytes
    // and needs no padding; another width might, and the loop below writes none. The file comes to
    // 54 + 3600 = 3654 bytes.
    constexpr int kWidth = 40, kHeight = 30, kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER file = {0x4D42, kHeaders + kWidth * kHeight * 3, 0, 0, kHeaders};
    const BITMAPINFOHEADER info = {sizeof info, kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // Bitmaps store blue first, then green, then red, the reverse of the order in RGB().
        bytes += {char(GetBValue(colour)), char(GetGValue(colour)), char(GetRValue(colour))};
    }
    // The name may include a subfolder, which has to exist before the file is written.
    win::MakeFolders(win::FolderOf(test::TempPath(name)));
    return test::WriteTempFile(name, bytes);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The payload points at this object's own item, so a copy or move would leave it pointing at the
// old place. That is why the type is pinned.
Dragged::Dragged(ODBBaseClassPtr object) : held(object) {
    item.draggedObject = item.targetObject = held.Get();
    payload.itemCount = 1;
    payload.items = &item;
    payload.objectKind = static_cast<int>(held.Kind());
}

// The payload is known by its item's address. After this, a block that was published earlier may
// still exist, but a drop of it makes nothing.
Dragged::~Dragged() {
    UnregisterLivePayload(&item);
}

// Changes to the payload or the item must be made before this call. The block gets a flat copy of
// the payload whose pointer still leads to this object's item, so this object has to outlive the
// drop.
win::UniqueGlobal Dragged::Publish() {
    RegisterLivePayload(payload);
    return win::CopyToGlobal(&payload, sizeof payload);
}

// The recording editor must be in place before the shell starts. The products need the connected
// database, and the first scene refers to the application made just before it.
void CoreTest::SetUp() {
    InstallRecordingEditor();
    ASSERT_TRUE(shell::StartShell(win::ThisModule(), L""));
    shell::App().m_settings.askForName = 0;
    m_connection = ConnectTo("Store");
    m_database = Doc().GetODB();
    AddProducts();
    m_application = NewNamed(m_database->GetClassData(schema::kLibraryFamily, schema::kApplicationClass), "Shop");
    NewScene("Front");
}

// The document lets go of its project and scene before their connections close, and the shell goes
// last. The current directory is then put back for the next test.
void CoreTest::TearDown() {
    Doc().CleanUp();
    for (const unsigned id : Doc().GetConnectionManager()->GetConnectionIDs())
        Doc().GetConnectionManager()->Disconnect(id);
    shell::ExitShell();
    SetCurrentDirectoryA(win::ProgramFolder().c_str());
}

EditorRecord& CoreTest::Editor() {
    // The record is fetched through the export of the module already loaded, so the tests read the
    // very instance that the core writes to.
    return *win::FindExport<decltype(GetEditorRecord)>(GetModuleHandleA(kEditorFile), "GetEditorRecord")();
}

void CoreTest::EmptyCache() {
    // Windows does not remove a folder that is a process's current directory, so the process steps
    // out of the cache first.
    SetCurrentDirectoryA(win::ProgramFolder().c_str());
    ASSERT_TRUE(win::RemoveFolder(Doc().GetVaroCache()));
}

unsigned CoreTest::ConnectTo(const std::string& name) {
    const unsigned id = Doc().GetConnectionManager()->AddConnection(name.c_str(), test::TempPath(name + ".db").c_str());
    // An id of 0 means that the connection was not added. Without a database no test can go on, so
    // this aborts instead of recording a failure.
    if (id == 0) test::Abort(Doc().GetConnectionManager()->GetErrorText());
    if (!Doc().ConnectUsing(id)) test::Abort("no connection");
    return id;
}

void CoreTest::Set(const Instance& instance, const char* property, const char* value) {
    instance->GetPropertyInfo(property)->SetValueAsString(kThrowOnError, value);
}

Instance CoreTest::Referenced(const Instance& instance, const char* property) {
    return instance->GetPropertyInfo(property)->GetDataInstance_of_Value();
}

Instance CoreTest::NewImage(const std::string& name, COLORREF colour) {
    const auto images = m_database->GetClassData(schema::kMediaFamily, schema::kImageClass);
    return ThrowIfFailed(images->NewMMDataInstance(WriteBitmap(name, colour).c_str()));
}

SmartRef<PropertyInfo> CoreTest::Definition(const char* property) {
    return m_products->GetProperties(/*inherited=*/true, kAllProperties)->Find(property);
}

void CoreTest::ShowByDefault(std::initializer_list<const char*> properties) {
    std::vector<SmartRef<PropertyInfo>> definitions;
    for (const char* property : properties) definitions.push_back(Definition(property));
    SetDefaultProperties(definitions, "Product");
}

unsigned CoreTest::AddQuery(const char* name, const char* condition) {
    return Project().GetQueryManager()->AddQuery({name, schema::kUserFamily, "Product", condition});
}

// Links the scene and the application in both directions in the database, then loads the
// application, opens a project for it and makes the page in the cache. The chain stops at the
// first step that fails, since each needs the one before. An open scene is closed first without
// being saved.
Instance CoreTest::NewScene(const char* name) {
    if (Doc().GetActiveScene()) Close();
    m_scene = NewNamed(m_database->GetClassData(schema::kLibraryFamily, schema::kSceneClass), name);
    m_scene->GetPropertyInfo(schema::kOwningApplication)->SetValueAsReference(kThrowOnError, m_application);
    m_application->GetPropertyInfo(schema::kScenes)->AddValueAsReference(kThrowOnError, m_scene);
    if (!Util().GetApplicationFromDB(m_database, m_application->GetOID()) ||
        !Doc().NewProject(m_application->GetName(), m_application->GetOID()) ||
        !Project().NewScene(Doc().GetCacheFilePath(name, core::kPageExtension).c_str(), m_scene->GetOID())) {
        test::Abort("no new scene");
    }
    Save();
    return m_scene;
}

void CoreTest::Save() {
    // Application and scene are stored in one transaction, so the database does not end up with
    // one and not the other. The local files are written first in each pair, as they are what the
    // database calls take in.
    LogicalTransaction transaction(*m_database);
    ASSERT_TRUE(Project().SaveAppFiles());
    ASSERT_TRUE(Util().SaveApplicationToDB(m_database, m_application->GetOID()));
    Project().SetProjectDirtyFlag(false);
    ASSERT_TRUE(Project().SaveScene(Scene().PagePath().c_str()));
    ASSERT_TRUE(Util().SaveSceneToDB(m_database, m_scene->GetOID()));
    Scene().SaveScnCnt(m_scene);
    Scene().SetSceneDirtyFlag(false);
    Util().DeleteMaps(m_database, m_scene->GetOID());
    ASSERT_TRUE(transaction.End());
}

void CoreTest::Close() {
    // The names are read first because closing takes the scene and project away, and CleanFiles
    // needs both to find their files.
    const std::string scene = Scene().GetSceneName();
    const std::string application = Project().GetProjectName();
    Project().CloseScene();
    Doc().CleanUp();
    EXPECT_TRUE(Util().CleanFiles(scene.c_str(), application.c_str()));
}

// Fetches application and scene from the database into the cache before opening them, in the same
// order as NewScene. The scene's content is requested last, when the page is open.
void CoreTest::Open(const Instance& scene) {
    if (Doc().GetActiveScene()) Close();
    m_scene = scene;
    const std::string page = Doc().GetCacheFilePath(scene->GetName(), core::kPageExtension);
    if (!Util().GetApplicationFromDB(m_database, m_application->GetOID()) ||
        !Doc().NewProject(m_application->GetName(), m_application->GetOID()) ||
        !Util().GetSceneFromDB(m_database, scene->GetOID()) || !Project().OpenScene(page.c_str(), scene->GetOID())) {
        test::Abort("the scene did not open");
    }
    Util().GetSceneContent(scene);
}

// With the cache gone, whatever the reopened page shows must have come from the database. Close
// leaves m_scene set, so the same scene can be opened again.
void CoreTest::SaveAndReopenWithEmptyCache() {
    Save();
    Close();
    EmptyCache();
    Open(m_scene);
}

KFGraphical* CoreTest::Drop(ODBBaseClassPtr object, POINT at) {
    // The temporary Dragged lives until the end of this full expression, so its payload is still
    // live while the inner Drop runs.
    return Drop(Dragged(object).Publish().Get(), at);
}

// The engine passes dropped data as an array of pointers in a fixed order: the text, the bitmap,
// then the payload.
KFGraphical* CoreTest::Drop(HGLOBAL block, POINT at, const char* text) {
    const win::LockedGlobal locked(block);
    HBITMAP noBitmap = nullptr;
    void* items[] = {const_cast<char*>(text), &noBitmap, locked.As<void>()};
    const size_t before = Screen().ObjectList().entries();
    // The callers give a point in the stage window, while the drop function takes screen
    // coordinates.
    const POINT point = test::ToScreen(Stage(), at);
    QuillonDropFunction(Stage(), std::size(items), items, plugin::kDatabaseDropKind, plugin::kQuillon, point.x,
                        point.y);
    const size_t after = Screen().ObjectList().entries();
    // New objects go to the end of the list. When an anchor brings display properties with it, the
    // list grows by several and the last entry is what the tests treat as the anchor. No growth
    // gives null.
    return after > before ? Screen().ObjectList().at(after - 1)->AsGraphical() : nullptr;
}

// A local widget has no database object behind it. The folder code marks the item as one, and the
// widget's name travels as the drop's text.
KFGraphical* CoreTest::DropWidget(const char* name, POINT at) {
    Dragged widget(nullptr);
    widget.item.isFolder = TRUE;
    widget.item.folderCode = kLocalWidgetFolderCode;
    return Drop(widget.Publish().Get(), at, name);
}

KFGraphical* CoreTest::DropQuery(unsigned id) {
    // The payload is built for the class, then its kind is changed to a query before publishing,
    // because Publish copies it as it stands.
    Dragged query(m_products);
    query.payload.objectKind = static_cast<int>(ObjectKind::Query);
    query.item.listItemData = id;
    return Drop(query.Publish().Get());
}

KFGraphical& CoreTest::Object(const std::string& name) {
    KFObject* object = Screen().ObjectList().FindByName(name);
    if (!object) test::Abort("the page has no " + name);
    return *object->AsGraphical();
}

COLORREF CoreTest::ColourOf(const KFGraphical& object) {
    // This reads the screen, so another object lying over the centre would give its own colour.
    return test::PixelAt(Stage(), test::Centre(object.Bounds()));
}

void CoreTest::AddBehavior(KFObject& object, uint16_t message, uint16_t action, const std::string& parameter) {
    KFBehavior behavior;
    behavior.messageType = behavior.actionType = plugin::kStandardBehaviors;
    behavior.messageId = message;
    behavior.actionId = action;
    // The text is copied without a terminating null.
    behavior.parameters.assign(parameter.begin(), parameter.end());
    object.AddBehavior(behavior);
}

void CoreTest::AddProducts() {
    const auto family = m_database->GetFamilyData(schema::kUserFamily);
    m_products = family->GetClassData(family->NewClass());
    ThrowIfFailed(m_products->SetName("Product"));
    const PropertyDefinition properties[] = {
        {.name = "Name", .typeFamily = schema::kSystemFamily, .typeClass = "String"},
        {.name = "Price", .typeFamily = schema::kSystemFamily, .typeClass = "Integer"},
        {.name = "Tags", .typeFamily = schema::kSystemFamily, .typeClass = "String", .isCollection = true},
        {.name = "Photo", .typeFamily = schema::kMediaFamily, .typeClass = schema::kImageClass},
    };
    for (const PropertyDefinition& property : properties) {
        ThrowIfFailed(m_products->AddNewProperty()->ModifyProperty(PropertyChange::All, property));
    }
    // The properties must be defined before the class is built, and the class built before
    // products can be made of it.
    ThrowIfFailed(m_products->BuildClass());

    // The order matters to tests that drop the class or a property's definition: they expect the
    // first product, Lamp, and its price 12. Desk has no tags or photo, so its tags show as empty
    // text.
    m_lamp = NewNamed(m_products, "Lamp");
    Set(m_lamp, "Price", "12");
    Set(m_lamp, "Tags", R"({"bright","small"})");
    m_lamp->GetPropertyInfo("Photo")->SetValueAsReference(kThrowOnError, NewImage("lamp.bmp", kRed));
    m_desk = NewNamed(m_products, "Desk");
    Set(m_desk, "Price", "90");
}

Instance CoreTest::NewNamed(const SmartRef<ClassData>& cls, const char* name) {
    Instance instance = cls->NewDataInstance(kThrowOnError);
    // The name is set before the instance is added, so it is stored along with it.
    Set(instance, schema::kName, name);
    instance->Add(kThrowOnError);
    return instance;
}
