// The base of the drop targets of the trees, the lists and the picture view. A derived target finds what is under the
// pointer and carries the rules out; the rest of a drag or paste is here. The view only has to register its target.
#pragma once

#include <functional>

#include "editor/foundation/drop/DropState.h"
#include "editor/foundation/drop/DroppedData.h"
#include "platform/classlib/ole/OleDropTarget.h"

class CCmdUI;

class CBaseDropTarget : public COleDropTarget, protected DropState {
public:
    // The keys never change the effect: a drop is a copy, unless the drop menu makes it something else.
    DROPEFFECT OnDragEnter(CWnd* view, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* view, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragScroll(CWnd* view, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* view, COleDataObject* data, DROPEFFECT effect, DROPEFFECT allowed, CPoint point) override;
    BOOL OnDrop(CWnd* view, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    void OnDragLeave(CWnd* view) override;

    // Sets the state of an item of the drop menu.
    void OnUpdateDropCommand(CCmdUI* ui);
    // Any other command than those of the drop menu is ignored.
    void SetDropCommand(UINT command);

protected:
    // Silently, for a client point of the view.
    virtual bool EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) = 0;
    // What to outline while the pointer is there; empty for nothing.
    virtual CRect GetFeedbackRect(CWnd& view, CPoint point) = 0;
    // OnDropCopy is for every command but Move Here. The update routines report their own failures.
    virtual void OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) = 0;
    virtual void OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) = 0;
    // The target's own check of what is coming, made once. `payload` is null for a bitmap, text or files.
    virtual bool AcceptsSource(const COleDataObject&, const PayloadContent* /*payload*/, bool /*silent*/) {
        return true;
    }

    // Before a drag or paste, and after it.
    void ResetDropState(bool sceneOpen);
    void FreePayload() { ResetDropState(/*sceneOpen=*/false); }

    // The two ends of every evaluation. The first forgets the last position and finds the source's kind; the second
    // looks for a rule, under the database block, and records it.
    bool BeginEvaluation(const COleDataObject& data, bool silent);
    bool EndEvaluation(DropKind targetKind, BaseTree* tree, ODBBaseClassPtr target, bool silent);
    // Shows the text unless `silent`. Always false.
    static bool Refuse(UINT textId, bool silent);

    // By the rule of the last evaluation. False when no handler was called.
    bool PerformDrop(CWnd& view, const COleDataObject& data, DROPEFFECT effect, bool blockHeld);
    // `evaluate` is the evaluation for the view's selection, and not a silent one.
    void PasteClipboard(CWnd& view, const std::function<bool(const COleDataObject&)>& evaluate);

private:
    bool IdentifySource(const COleDataObject& data, bool silent);
    void ShowDropMenu(CWnd& view, CPoint point, DROPEFFECT effect, DROPEFFECT allowed);
    void DrawTargetFeedback(CWnd& view, const CRect& rect);
    void EraseTargetFeedback(CWnd& view) { DrawTargetFeedback(view, CRect()); }

    CRect m_feedbackRect;
    bool m_scrolling = false;
    // While the drop menu is open.
    CWnd* m_targetView = nullptr;
    DROPEFFECT m_allowedEffects = DROPEFFECT_NONE;
};
