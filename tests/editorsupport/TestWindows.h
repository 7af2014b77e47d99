// A frame and a property tree with just enough of their own to show what the bases do.
// A test program that uses them lists TestWindows.rc among its sources.
#pragma once

#include <vector>

#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/views/BaseList.h"
#include "editor/foundation/views/BasePropTree.h"
#include "tests/editorsupport/EditorTest.h"

class RecordingTree : public BasePropTree {
    DECLARE_DYNCREATE(RecordingTree)

    INT_PTR GetOwnerObject() override { return static_cast<INT_PTR>(VaroFrameOf(*this)->m_mode); }
    CView* GetCompanionView() override { return VaroFrameOf(*this)->GetPane<CView>(Pane::Right); }
    void OnDbNotify(ODBBaseClassPtr, DbEvent event, HTREEITEM item, void*) override {
        events.emplace_back(event, item);
    }
    void OnItemSelected(HTREEITEM item, ItemData) override { selections.push_back(item); }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { lastHint = hint; }
    bool RefreshCompanionTab(UINT tabId) override {
        tabRefreshes.emplace_back(tabId, CurrentDbThread->IsThreadBlocked());
        return true;
    }

    HTREEITEM Add(const CString& text, ItemData data, HTREEITEM parent = TVI_ROOT, int image = 0);
    HTREEITEM Add(const CString& text, const ODBBaseClassPtr& object, HTREEITEM parent = TVI_ROOT);
    CString Text(HTREEITEM item) const { return GetTreeCtrl().GetItemText(item); }
    CRect LabelRect(HTREEITEM item) const;

    std::vector<std::pair<DbEvent, HTREEITEM>> events;
    std::vector<HTREEITEM> selections;
    std::vector<std::pair<UINT, bool>> tabRefreshes;  // the tab, and whether the thread was blocked
    LPARAM lastHint = 0;
};

// Its timer drains the lists' queue.
class TestFrame : public CVAROFrame {
public:
    static TestFrame& Open(const CRuntimeClass* viewClass, WindowMode mode = WindowMode::ClassBrowser);

    bool IsEnabled(UINT command);

protected:
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext*) override;
    void OnRefreshTick() override;

private:
    const CRuntimeClass* m_viewClass = nullptr;
};

// A frame with two recording trees.
class TreeTest : public test::EditorTest {
protected:
    void SetUp() override;

    TestFrame* m_frame = nullptr;
    RecordingTree* m_tree = nullptr;
};
