// The Application Manager's window: the connection, the open application and scene, and every command on them.
//
// The members are defined by topic in frame/. The message map and the rules that enable the commands are in
// frame/ProjectFrameCommands.cpp.
#pragma once

#include <optional>

#include "editor/appmanager/dialogs/RefreshSettings.h"
#include "editor/foundation/frames/EditorFrame.h"
#include "platform/classlib/controls/ImageList.h"
#include "platform/database/hliptrs.h"
#include "platform/playercore/store/StoredScene.h"

class CProject;
class CSceneDataView;
class ProjTree;

enum class ProjectItemKind { Other = 0, Application = 1, Scene = 2 };

// Other for anything but a live instance of one of the two classes.
ProjectItemKind ProjectItemKindOf(const ODBBaseClassPtr& object);

// The names that lead to an item of the tree. Unlike its handle, they outlast a refill.
struct ProjectItemPath {
    CString application;
    CString scene;  // empty for an application's own item
};

// What SuspendOpenScene has closed, and what was selected then.
struct SuspendedScene {
    ProjectItemPath open;
    ProjectItemPath selection;
};

class CProjectFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CProjectFrame)

    CProjectFrame();

    // Asks, disconnects and ends the whole program. False when the window stays.
    BOOL DestroyWindow() override;
    // From the registry. The rectangle is empty when none is stored.
    void ReadWindowPlacement(CRect& rect, int& splitWidth, int& splitHeight);
    // Null while the frame has no window.
    ProjTree* GetProjTree() const;
    CSceneDataView* GetSceneDataView() const;
    void RefreshSceneDataView();
    // Brings this window back in front when the stage has taken the foreground.
    void ActivatePlayerWindow();
    void OnAbout();

    // The connection
    bool IsConnected() const { return m_connectionId != 0; }
    const SmartRef<ObjectDatabase>& GetDatabase() const { return m_database; }
    // Shows the applications of a connection that is active already.
    void UseConnection(unsigned connectionId);
    // False when the open project was not closed; the frame then stays connected.
    bool DoDisconnect(bool offerCancel);

    // What is open; null when none is.
    SmartRef<DataInstance> GetOpenApplication() const { return m_openApplication; }
    SmartRef<DataInstance> GetOpenScene() const { return m_openScene; }
    bool IsSceneOpen() const { return m_openScene.IsLive(); }
    bool IsSceneRunning() const;

    // The selection
    ProjectItemKind GetSelectedItemKind() const;
    // An application that has scenes.
    bool IsApplicationSelected() const;
    // A selected scene comes with its application. A selected application comes without a scene, unless the author is
    // to choose its opening scene. `application` may be null.
    ProjectItemKind GetSelectedAppAndScene(SmartRef<DataInstance>& scene, SmartRef<DataInstance>* application,
                                           bool chooseOpeningScene);
    // Among the children of `parent`, or for none among the applications.
    HTREEITEM FindTreeItemByName(HTREEITEM parent, const char* name) const;
    // The item after the selected one if it has that name, else the first application that has.
    bool SelectItemByName(const char* name);

    // Opening, saving and closing. Those that return bool give false when the author cancelled or a failure stopped
    // them.
    void OnFileOpen();
    bool OnFileSave();
    bool DoClose();
    bool CloseProject(bool offerCancel);
    // Asks, and closes what is open for a command that needs it closed. SceneSuspension pairs the two.
    bool SuspendOpenScene(SuspendedScene& suspended);
    // False when the scene is no longer in the tree.
    bool ResumeOpenScene(const SuspendedScene& suspended);
    bool CompileAppScenes(const SmartRef<DataInstance>& application);

    // Names. Each proposes the first free one from its counter on, and leaves the counter at it.
    void MakeNewApplicationName(CString& name);
    void MakeNewSceneName(const SmartRef<DataInstance>& application, CString& name);
    void ResetSceneNameCounter() { m_newSceneCounter = 0; }
    // False on Cancel. The scene is null then, and also when the application has none.
    bool ChooseOpeningScene(const SmartRef<DataInstance>& application, SmartRef<DataInstance>& scene);

    // The scene that is selected when an application's scenes have changed. Set it before adding a scene.
    CString m_sceneToReselect;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) override;
    void OnRefreshTick() override;

    DECLARE_MESSAGE_MAP()

private:
    // The window
    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnShowWindow(BOOL show, UINT status);
    void OnUpdateClockPane(CCmdUI* ui);
    void StartFrameTimer();
    void StopFrameTimer();
    bool ShutDown();
    void SaveWindowPlacement();
    void OnHelpIndex() {}

    // The connection
    void OnConnect();
    void OnDisconnect() { DoDisconnect(/*offerCancel=*/true); }
    void EndConnection();
    void OnDatabaseAdministration();

    // The states of the commands. "Ready" is connected with no scene running.
    bool IsReady() const { return IsConnected() && !IsSceneRunning(); }
    void OnUpdateIfReady(CCmdUI* ui);
    void OnUpdateIfSceneEditable(CCmdUI* ui);
    void OnUpdateIfScenesSelected(CCmdUI* ui);
    void OnUpdateConnect(CCmdUI* ui);
    void OnUpdateDatabaseAdministration(CCmdUI* ui);
    void OnUpdateNewObject(CCmdUI* ui);
    void OnUpdateNewScene(CCmdUI* ui);
    void OnUpdateNewApplication(CCmdUI* ui);
    void OnUpdateFileOpen(CCmdUI* ui);
    void OnUpdatePrintTree(CCmdUI* ui);
    void OnUpdateSetApplicationPalette(CCmdUI* ui);

    // Opening, saving and closing
    bool OpenScene(const SmartRef<DataInstance>& application, const SmartRef<DataInstance>& scene);
    CProject* OpenApplication(const SmartRef<DataInstance>& application);
    bool CloseCurrent(const SmartRef<DataInstance>& wantedApplication, const SmartRef<DataInstance>& wantedScene);
    bool PromptSaveChanges(bool offerCancel);
    bool SaveProject(CProject& project);
    bool SaveScene(CProject& project);
    // Another Varo on the same database may have saved the open scene since this one opened or saved it. Asks the
    // author then whether to overwrite what it saved.
    bool MayOverwriteStoredScene();
    void CleanSceneFiles(const char* sceneName);
    void CleanApplicationFiles();
    void CloseSceneItemInspectors();
    void AfterProjectClosed();
    void OnNewObject();
    void OnPrintTree();

    // The selection
    ProjectItemPath PathOfItem(HTREEITEM item) const;
    HTREEITEM RevealItem(const ProjectItemPath& path);

    // New scenes and applications
    void OnFileNewScene();
    void OnNewApplication();
    // Nothing on Cancel.
    std::optional<CString> AskApplicationName();
    void AddSceneTo(const SmartRef<DataInstance>& application);
    SmartRef<DataInstance> CreateNewScene();
    bool OpenNewScene(CProject& project, const char* name);

    // Copying, deleting and pasting. Each works on the tree's selection.
    bool IsOpen(const ODBBaseClassPtr& object) const;
    void OnCopy();
    void OnUpdateCopy(CCmdUI* ui);
    void OnCut();
    void OnUpdateCut(CCmdUI* ui);
    void OnDelete();
    void OnUpdateDelete(CCmdUI* ui);
    bool DoDelete(const ODBBaseClassPtr& object);
    void OnPaste();
    void OnUpdatePaste(CCmdUI* ui);
    // The scene or application on the clipboard; null unless it may be pasted at the selection.
    SmartRef<DataInstance> GetPastePayload() const;
    bool DoPaste(const SmartRef<DataInstance>& pasted);
    bool PasteSceneOnto(const SmartRef<DataInstance>& target, const SmartRef<DataInstance>& scene);
    bool PasteApplicationOnto(const SmartRef<DataInstance>& target, const SmartRef<DataInstance>& source);
    // Asks only when the name is taken. Nothing on Cancel.
    std::optional<CString> ChooseFreeSceneName(const SmartRef<DataInstance>& application, const char* name);
    // Brings the queries of a scene that has been copied. False when the author keeps the open scene open.
    bool PasteScene(const SmartRef<DataInstance>& application, const SmartRef<DataInstance>& scene);
    // Merges the source's scenes and queries into the target.
    bool PasteApplication(const SmartRef<DataInstance>& source, const SmartRef<DataInstance>& target);

    // Running and compiling
    void OnRunScene();
    void OnUpdateRunScene(CCmdUI* ui);
    void OnDebugScene();
    void OnUpdateDebugScene(CCmdUI* ui);
    void OnCompile();
    void OnUpdateCompile(CCmdUI* ui);
    void OnUpdateCompileWeb(CCmdUI* ui);

    // Delivering
    bool OfferToCompile(const SmartRef<DataInstance>& application);
    void OnCreateDistributionExe();
    void OnPublishWeb();
    bool PublishSelection();
    void OnEditApplicationHtml();

    // Moving applications to another database
    void OnImportApplication();
    std::string ImportApplication();
    void OnExportApplication();
    void OnUpdateExportApplication(CCmdUI* ui);
    void OnPrepareToUnload();
    bool PrepareApplicationsToUnload();

    // Refreshing
    void PeriodicTreeRefresh();
    bool MayRefreshTree();
    void RefreshTree(std::vector<CString> expandedNames);
    void OnRefreshApplicationTree();
    void OnRefreshClassData();
    void OnRefreshFamilyList();
    void OnRefreshAll();
    void EditRefreshSettings(RefreshSubject subject);
    void SubmitRefreshJob(int (*job)(void*));

    // Settings, palettes and the static cache
    void OnDefaultAttributes();
    void OnSetApplicationPalette();
    void OnSetScenePalette();
    void ImportPalette(const char* cachedName);
    void OnGenerateStaticCache();

    unsigned m_connectionId = 0;
    SmartRef<ObjectDatabase> m_database;
    bool m_choosingConnection = false;
    // A scene is open only with its application. A failed Open or New Scene leaves the application open alone.
    SmartRef<DataInstance> m_openApplication;
    SmartRef<DataInstance> m_openScene;
    // What the database held of the open scene when it was opened or last saved here.
    core::SceneAsStored m_storedScene;
    unsigned m_newApplicationCounter = 0;
    unsigned m_newSceneCounter = 0;
    HWND m_debugWindow = nullptr;
    UINT_PTR m_frameTimer = 0;
    RefreshSettings m_refreshSettings;
    std::time_t m_lastTreeRefreshTime = 0;
    CImageList m_images;
};
