/*
 * Opens inspectors on objects and hands the tests a frame that is active and has no work left.
 * Both ways of opening end in NewestInspector, which finds the window at the head of
 * FramesNewestFirst.
 */
#include "tests/editorsupport/InspectorTest.h"

#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/OpenInspector.h"
#include "platform/classlib/app/CmdUI.h"
#include "tests/support/Controls.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace test {

VAROObjW& InspectorTest::Inspect(const ODBBaseClassPtr& object, PendingCommit pending,
                                 const ODBBaseClassPtr& replaced) {
    OpenPropertyInspector(object, /*newWindow=*/true, m_connectionId, nullptr, /*sceneItems=*/false, pending, replaced);
    return NewestInspector();
}

VAROObjW& InspectorTest::InspectSceneItems(std::vector<DWORD> ids, const ODBBaseClassPtr& object) {
    // The ids are passed as a bare pointer without a count, so a zero marks the end.
    ids.push_back(0);
    OpenPropertyInspector(object, /*newWindow=*/true, m_connectionId, ids.data(), /*sceneItems=*/true,
                          PendingCommit::None, nullptr);
    return NewestInspector();
}

VAROObjW& InspectorTest::NewestInspector() {
    auto* frame = FramesNewestFirst.IsEmpty() ? nullptr : dynamic_cast<VAROObjW*>(FramesNewestFirst.GetHead());
    if (!frame) Abort("No inspector has opened.");
    // Activated before settling, so that work started by the activation is finished too.
    Activate(frame->GetSafeHwnd());
    Settle();
    return *frame;
}

void InspectorTest::SelectItem(VAROObjW& frame, const Texts& path) {
    const HWND tree = LeftPane(frame);
    // After a press the tree waits in a loop of its own, so the click must not depend on this
    // thread going on.
    RunBeside([&] { Click(TreeItemPoint(tree, path)); });
    Settle();
}

// A command that nothing in the frame handles counts as disabled.
bool IsCommandEnabled(CFrameWnd& frame, UINT command) {
    CCmdUI state(command);
    state.DoUpdate(frame, /*disableIfNoHandler=*/true);
    return state.IsEnabled();
}

}  // namespace test
