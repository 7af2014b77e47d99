// What moving a property and moving a method have in common.
#pragma once

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "platform/database/Database.h"

// Asks, adds a copy to the target class and deletes the member. When that is refused, the copy is taken back.
template <class Member>
bool MoveMember(const SmartRef<Member>& member, const SmartRef<ClassData>& target, UINT promptId, bool callerHoldsBlock,
                SmartRef<Member> (*addTo)(ODBBaseClassPtr, SmartRef<ClassData>),
                bool (*deleteFrom)(SmartRef<ClassData>, SmartRef<Member>, bool)) {
    if (!member || !target || !IsUpdateConfirmed(promptId, target->GetName())) return false;
    const DbUpdateScope update(callerHoldsBlock);
    const SmartRef<Member> copy = update ? addTo(member, target) : nullptr;
    if (!copy) return false;
    if (deleteFrom(member->GetCls(), member, /*callerHoldsBlock=*/true)) return true;
    deleteFrom(target, copy, /*callerHoldsBlock=*/true);
    return false;
}
