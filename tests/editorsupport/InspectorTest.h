// The fixture of the tests that work in real inspector windows.
#pragma once

#include "editor/inspector/InspectorFrame.h"
#include "tests/editorsupport/EditorTest.h"
#include "tests/support/Desktop.h"

namespace test {

class InspectorTest : public EditorTest {
protected:
    // Each opens a new, active window and waits until it is filled.
    VAROObjW& Inspect(const ODBBaseClassPtr& object, PendingCommit pending = PendingCommit::None,
                      const ODBBaseClassPtr& replaced = nullptr);
    VAROObjW& InspectSceneItems(std::vector<DWORD> ids, const ODBBaseClassPtr& object = nullptr);

    // Clicks the left tree's item at that path of labels, and waits for its editor.
    void SelectItem(VAROObjW& frame, const Texts& path);

private:
    VAROObjW& NewestInspector();
};

inline HWND LeftPane(const VAROObjW& frame) {
    return frame.GetPane(Pane::Left)->GetSafeHwnd();
}

inline HWND RightPane(const VAROObjW& frame) {
    return frame.GetPane(Pane::Right)->GetSafeHwnd();
}

bool IsCommandEnabled(CFrameWnd& frame, UINT command);

}  // namespace test
