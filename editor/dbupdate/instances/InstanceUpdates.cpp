/*
 * Creates, copies, moves and replaces instances. Most operations first make an unstored draft in
 * MakeDraft and then act on its readiness: a storable draft is written at once, an incomplete one
 * goes to an inspector together with the PendingCommit that is still to be done, and an unusable
 * one ends in failure. With `quiet` no inspector opens. The bitmap functions work without a draft.
 */
#include "editor/dbupdate/instances/InstanceUpdates.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "editor/inspector/OpenInspector.h"

namespace {

// Makes an unstored instance under a block that has ended when this returns. A failure is reported on `origin`.
template <class Make>
SmartRef<DataInstance> MakeDraft(const ODBBaseClassPtr& origin, bool callerHoldsBlock, bool quiet, Make make) {
    DbUpdateScope update(callerHoldsBlock, quiet);
    // The functions passed as `make` dereference their source without a check, so a null origin
    // has to be caught here.
    if (!update || !origin) return nullptr;
    const SmartRef<DataInstance> draft = WithWaitCursor(make);
    // The block ends before a failure is reported, and before callers open an inspector on the
    // draft.
    update.End();
    return Reported(draft, origin);
}

SmartRef<DataInstance> CloneInto(const ODBBaseClassPtr& object, const SmartRef<ClassData>& cls, bool callerHoldsBlock,
                                 bool quiet) {
    const auto instance = object.As<DataInstance>();
    return MakeDraft(instance, callerHoldsBlock, quiet, [&] { return instance->Clone(cls); });
}

Readiness ReadinessOf(const SmartRef<DataInstance>& draft) {
    // A missing draft counts as unusable, which spares the callers a test for null.
    return draft ? draft->ReadyToGo() : Readiness::Unusable;
}

bool AddAndInspect(CWnd* window, const SmartRef<DataInstance>& draft, bool callerHoldsBlock, bool quiet) {
    const Readiness readiness = ReadinessOf(draft);
    // With `quiet` an incomplete draft counts as success although nothing has been stored; it is
    // then left to the caller who gets the draft.
    if (readiness == Readiness::Incomplete) return quiet || OpenInspectorOnInstance(window, draft, PendingCommit::Add);
    // Once stored, the instance is opened with PendingCommit::None, as there is nothing left to
    // commit.
    return readiness == Readiness::Storable && AddDataInstance(draft, callerHoldsBlock, quiet) &&
           (quiet || OpenInspectorOnInstance(window, draft, PendingCommit::None));
}

}  // namespace

bool OpenInspectorForWindow(CWnd* window, ODBBaseClassPtr instance, PendingCommit pending, ODBBaseClassPtr replaced) {
    // The window may be gone by now. The inspector then opens with connection 0.
    const CVAROFrame* frame = CWnd::IsLive(window) ? VaroFrameOf(*window) : nullptr;
    OpenPropertyInspector(instance, /*newWindow=*/true, frame ? frame->m_connectionId : 0, /*sceneObjectIds=*/nullptr,
                          /*sceneItems=*/false, pending, replaced);
    // Always true, so that callers can use the opening as the successful end of their own
    // condition.
    return true;
}

bool OpenInspectorOnInstance(CWnd* window, ODBBaseClassPtr instance, PendingCommit pending) {
    return OpenInspectorForWindow(window, instance, pending, nullptr);
}

bool AddDataInstance(ODBBaseClassPtr object, bool callerHoldsBlock, bool noBusyCallback) {
    const auto instance = object.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock, noBusyCallback);
    // Add reports success with 0, whereas Update gives a truth value.
    return update && instance && Reported(WithWaitCursor([&] { return instance->Add() == 0; }), instance);
}

bool UpdateDataInstance(ODBBaseClassPtr object, bool callerHoldsBlock, bool noBusyCallback) {
    const auto instance = object.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock, noBusyCallback);
    return update && instance && Reported(WithWaitCursor([&] { return instance->Update(); }), instance);
}

bool ReplaceDataInstanceRecord(ODBBaseClassPtr stored, ODBBaseClassPtr replacing, bool callerHoldsBlock) {
    const auto outgoing = stored.As<DataInstance>();
    const auto incoming = replacing.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock);
    if (!update || !outgoing || !incoming) return false;
    // The stored one goes first, since the other may need its unique values.
    const auto exchange = [&] {
        const CWaitCursor wait;
        return outgoing->Erase() && incoming->Add() == 0;
    };
    // If the new one cannot be added, AllOrNothing also takes back the erasure, so the stored
    // instance is not lost.
    return Reported(AllOrNothing(outgoing, exchange), incoming);
}

SmartRef<DataInstance> NewDataInstance(CWnd* window, ODBBaseClassPtr object, bool callerHoldsBlock) {
    const auto cls = object.As<ClassData>();
    const auto instance = MakeDraft(cls, callerHoldsBlock, /*quiet=*/false, [&] { return cls->NewDataInstance(); });
    // The result is not passed on. The caller gets the draft even if it was not stored, so a
    // non-null return does not mean that the instance is in the database.
    AddAndInspect(window, instance, callerHoldsBlock, /*quiet=*/false);
    return instance;
}

SmartRef<DataInstance> DuplicateDataInstance(CWnd* window, ODBBaseClassPtr instance, bool callerHoldsBlock,
                                             bool quiet) {
    // The null class marks a plain duplicate; copying and moving name a target class instead.
    const auto copy = CloneInto(instance, nullptr, callerHoldsBlock, quiet);
    AddAndInspect(window, copy, callerHoldsBlock, quiet);
    return copy;
}

bool CopyInstanceToClass(CWnd* window, ODBBaseClassPtr instance, ODBBaseClassPtr targetClass, bool callerHoldsBlock) {
    const auto cls = targetClass.As<ClassData>();
    return cls && AddAndInspect(window, CloneInto(instance, cls, callerHoldsBlock, /*quiet=*/false), callerHoldsBlock,
                                /*quiet=*/false);
}

bool MoveDataInstance(CWnd* window, ODBBaseClassPtr instance, ODBBaseClassPtr targetClass, bool callerHoldsBlock) {
    const auto cls = targetClass.As<ClassData>();
    // Without a target class the clone is null, hence unusable, and the function ends with false
    // without touching the original.
    const auto clone = cls ? CloneInto(instance, cls, callerHoldsBlock, /*quiet=*/false) : nullptr;
    const Readiness readiness = ReadinessOf(clone);
    if (readiness == Readiness::Storable) return ReplaceDataInstanceRecord(instance, clone, callerHoldsBlock);
    // Nothing has been erased at this point. The original goes along to the inspector as the
    // instance that the clone is to replace.
    return readiness == Readiness::Incomplete &&
           OpenInspectorForWindow(window, clone, PendingCommit::Replace, instance);
}

bool ReplaceDataInstance(CWnd* window, ODBBaseClassPtr replacing, ODBBaseClassPtr replaced, bool callerHoldsBlock,
                         bool quiet) {
    const auto source = replacing.As<DataInstance>();
    const auto target = replaced.As<DataInstance>();
    // Asked before any block is requested, and even with `quiet`, which suppresses only the
    // inspector and the busy display.
    if (!source || !target || !IsUpdateConfirmed(IDS_CONFIRM_REPLACE_INSTANCE, target->GetName(), source->GetName())) {
        return false;
    }
    const auto draft = MakeDraft(source, callerHoldsBlock, quiet, [&] { return source->Replace(target); });
    const Readiness readiness = ReadinessOf(draft);
    // The draft stands for the target, which is stored already, so it is committed with Update and
    // not with Add.
    if (readiness == Readiness::Storable) return UpdateDataInstance(draft, callerHoldsBlock, quiet);
    return readiness == Readiness::Incomplete &&
           (quiet || OpenInspectorOnInstance(window, draft, PendingCommit::Update));
}

bool ReplaceMMContentWithBitmap(HGLOBAL dib, ODBBaseClassPtr object, bool callerHoldsBlock) {
    const auto instance = object.As<DataInstance>();
    if (!dib || !instance || !IsUpdateConfirmed(IDS_CONFIRM_REPLACE_WITH_BITMAP, instance->GetName())) return false;
    const DbUpdateScope update(callerHoldsBlock);
    // GlobalSize gives the size of the allocated block, which can be larger than the bitmap in it.
    const auto replace = [&] { return instance->ReplaceMMContentFromhDIB(dib, ::GlobalSize(dib)); };
    if (!update || !Reported(WithWaitCursor(replace), instance)) return false;
    // Reached only after the content has been replaced, and still under the same block.
    UpdateMinorType(instance);
    return true;
}

void NewInstanceFromBitmap(HGLOBAL dib, ODBBaseClassPtr object, bool callerHoldsBlock) {
    const auto cls = object.As<ClassData>();
    // The question comes before the block, so the block is not held while the user makes up their
    // mind.
    if (!dib || !cls || !IsUpdateConfirmed(IDS_CONFIRM_NEW_BITMAP_INSTANCE, cls->GetName())) return;
    const DbUpdateScope update(callerHoldsBlock);
    const auto create = [&] { return cls->NewMMDataInstanceFromhDIB(dib, ::GlobalSize(dib)); };
    if (update) UpdateMinorType(Reported(WithWaitCursor(create), cls));
}
