// The window of a Class Browser: the class pane on the left and the tabs on the right.
#pragma once

#include "editor/foundation/frames/VaroFrame.h"
#include "platform/database/hliptrs.h"

class CClsPaneV;
class CClsTree;
class TabView;
class VAROClsD;

class VAROClsW : public CVAROFrame {
    DECLARE_DYNCREATE(VAROClsW)

    BOOL DestroyWindow() override;
    void RefreshAll() override;

    // Each is null while the window is being put together or taken apart.
    CClsPaneV* GetClassPane() const;
    CClsTree* GetClassTree() const;
    TabView* GetTabView() const;
    VAROClsD* GetDocument() const;

    // What the class tree starts at, and the object of its caret item.
    ODBBaseClassPtr GetRootObject() const;
    ODBBaseClassPtr GetSelectedClass() const;

protected:
    BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) override;
    void OnRefreshTick() override;

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnClose();
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);
    BOOL OnHelpInfo(HELPINFO* info);

    void OnNewClass();
    void OnNewSubclass();
    void OnNewObject();
    void OnNewMethod();
    void OnNewQuery();
    void OnPrint(UINT command);
    void OnViewClassTree();
    void OnViewClassList();
    void OnViewClassSubtree();
    void OnViewTab(UINT command);
    void OnShowInherited(UINT command);
    void OnLockInstanceData();
    void OnLockClassDefinitions();
    void OnDuplicateWindow();
    void OnAutoSynchronize() { m_autoSynchronize = !m_autoSynchronize; }
    void OnAbout();
    void OnUpdateCommand(CCmdUI* ui);

    bool IsCommandEnabled(UINT command) const;
    bool IsCommandChecked(UINT command) const;
    void ShowClasses(ODBBaseClassPtr root, FetchMode mode);
    void RefreshAfterLockChange();

    bool m_autoSynchronize = false;
    bool m_showInherited = true;
};

// Null when the view lies in another kind of frame.
inline VAROClsW* ClassBrowserOf(const CWnd& view) {
    return dynamic_cast<VAROClsW*>(view.GetParentFrame());
}

// Applies the nodes of ClassBrowserQueue, for all Class Browsers. True when there was nothing to do.
bool DrainClassTreeRefreshQueue();
