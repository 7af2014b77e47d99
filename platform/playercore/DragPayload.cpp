/*
 * Keeps a list of copies of the payloads now on offer and compares incoming clipboard blocks with
 * it. The writer adds a payload and later takes it off by its items pointer; ReadLivePayload
 * copies a block out only after a match. The list has no lock, so its callers must share one
 * thread.
 */
#include "platform/playercore/DragPayload.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/win/Handles.h"

namespace {

std::vector<DragPayload> g_livePayloads;

// The bytes between the fields need not survive a copy.
auto FieldsOf(const DragPayload& payload) {
    // The two names are compared as addresses, not as text, so equal strings at different places
    // do not match.
    return std::tie(payload.sourceWindow, payload.companionView, payload.sceneObjectId, payload.itemCount,
                    payload.items, payload.fetchMode, payload.treeMode, payload.familyName, payload.className,
                    payload.rightButton, payload.objectKind);
}

}  // namespace

void RegisterLivePayload(const DragPayload& payload) {
    // Removing first leaves one entry for each items pointer: registering again replaces the old
    // copy.
    UnregisterLivePayload(payload.items);
    if (payload.items) g_livePayloads.push_back(payload);
}

void UnregisterLivePayload(const DragPayloadItem* items) {
    std::erase_if(g_livePayloads, [items](const DragPayload& live) { return live.items == items; });
}

bool IsLivePayload(const DragPayload& payload) {
    return std::ranges::any_of(g_livePayloads,
                               [&](const DragPayload& live) { return FieldsOf(live) == FieldsOf(payload); });
}

bool ReadLivePayload(HGLOBAL block, DragPayload* payload) {
    const win::LockedGlobal locked(block);
    // The size comes first, because the comparison reads a whole DragPayload from the block.
    if (locked.Size() < sizeof(DragPayload) || !IsLivePayload(*locked.As<DragPayload>())) return false;
    *payload = *locked.As<DragPayload>();
    return true;
}
