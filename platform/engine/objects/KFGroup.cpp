/*
 * Keeps the members of a group and a colour table. Membership is recorded on both sides, in the
 * group's two lists and in each member's m_parents, and adding, removing and detaching update
 * both. An object may be in several groups, but a group object cannot end up inside itself, which
 * lets the walk over descendants end. A group may belong to a screen, to a group object or to
 * neither, and that decides whether it can repaint and whether emptying it destroys objects.
 */
#include "platform/engine/objects/KFGroup.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/drawing/ColorTable.h"
#include "platform/engine/drawing/ContentPicture.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/BehaviorQueue.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/engine/stage/StageWindow.h"

// Such a group has no screen, so its Draw methods do nothing and Empty only detaches.
KFGroup::KFGroup(std::string name, const RECT& /*bounds*/, const std::string& paletteFile) : m_name(std::move(name)) {
    SetColorTableFromFile(paletteFile);
}

KFGroup::KFGroup(KFScrnmgr& screen) : m_screen(&screen) {}

KFGroup::KFGroup(KFObject& groupObject) : m_screen(&groupObject.Screen()), m_groupObject(&groupObject) {}

// Members outlive the group, so they must not keep a pointer to it in m_parents.
KFGroup::~KFGroup() {
    DetachMembers();
}

const std::string& KFGroup::Name() const {
    return m_groupObject ? m_groupObject->Name() : m_name;
}

// A copy, so callers may change the group while going through it. Graphical members come first, in
// the order they were added.
std::vector<KFObject*> KFGroup::Members() const {
    std::vector<KFObject*> members(m_graphical.begin(), m_graphical.end());
    members.insert(members.end(), m_others.begin(), m_others.end());
    return members;
}

std::vector<KFObject*> KFGroup::Descendants() const {
    std::vector<KFObject*> found;
    std::unordered_set<KFObject*> shared;  // only an object in several groups can turn up twice
    const auto take = [&](const KFGroup& group) {
        for (KFObject* member : group.Members()) {
            // An object with one parent is met only through that parent and needs no look at the
            // set. If a group holds A and H, and H holds A and B, the result is A, H, B.
            if (member->m_parents.size() == 1 || shared.insert(member).second) found.push_back(member);
        }
    };
    take(*this);
    // Goes by index because take appends to the same vector, which may move its contents. Nearer
    // members thus come before deeper ones.
    for (size_t i = 0; i < found.size(); ++i) {
        if (const KFGroup* group = found[i]->AssociatedGroup()) take(*group);
    }
    return found;
}

// Whether adding the object would close a circle: it is this group's own group object, or it
// contains that one at some depth. A group without a group object cannot be a member, so no circle
// is possible there.
bool KFGroup::LiesInside(KFObject& object) const {
    const KFGroup* group = object.AssociatedGroup();
    if (!group || !m_groupObject) return false;
    const std::vector<KFObject*> inside = group->Descendants();
    return group == this || std::ranges::find(inside, m_groupObject) != inside.end();
}

void KFGroup::AddObjectToGroup(KFObject* object) {
    // Adding an object again is ignored, so each list and m_parents name a pair at most once.
    if (!object || IsObjectInGroup(object, object->IsGraphical()) || LiesInside(*object)) return;
    if (KFGraphical* graphical = object->AsGraphical()) {
        m_graphical.push_back(graphical);
    } else {
        m_others.push_back(object);
    }
    object->m_parents.push_back(this);
}

void KFGroup::RemoveObjectFromGroup(KFObject* object) {
    if (!object || std::erase(object->m_parents, this) == 0) return;
    if (KFGraphical* graphical = object->AsGraphical()) {
        // The find must succeed, since erasing the end iterator is undefined. It does as long as
        // m_parents and the lists agree, because the line above has found this group among the
        // parents.
        m_graphical.erase(std::ranges::find(m_graphical, graphical));
    } else {
        std::erase(m_others, object);
    }
}

// Looks in the object's parents, usually fewer than a group's members. An object of the other kind
// than asked for counts as absent.
bool KFGroup::IsObjectInGroup(const KFObject* object, bool graphical) const {
    return object && object->IsGraphical() == graphical &&
           std::ranges::find(object->m_parents, this) != object->m_parents.end();
}

void KFGroup::DetachMembers() {
    for (KFObject* member : Members()) std::erase(member->m_parents, this);
    m_graphical.clear();
    m_others.clear();
}

void KFGroup::Empty(bool destroy) {
    // Objects are destroyed only for a screen's own group. For a group object's group, or one
    // without a screen, destroy has no effect.
    if (!destroy || !m_screen || m_groupObject) return DetachMembers();
    // The descendants have to be collected and released before detaching, after which the group no
    // longer leads to them.
    for (KFObject* object : Descendants()) {
        if (!object->HasState(object_state::kInternal)) object->Release();
    }
    DetachMembers();
    m_screen->FreeReleasedObjects();
}

void KFGroup::Draw() {
    if (!m_screen) return;
    // Only a full redraw checks the content files again; drawing an area does not.
    RecheckContentFiles();
    m_screen->Stage().Repaint(nullptr);
}

void KFGroup::Draw(const RECT& area) {
    if (m_screen) m_screen->Stage().Repaint(&area);
}

// Reaches nested members too. With start, each object gets the scene's start message; without it,
// each goes back to its state for the beginning of a run.
void KFGroup::Kickstart(bool start) {
    for (KFObject* object : Descendants()) {
        if (start) {
            object->Screen().Behaviors().Raise(*object, plugin::kMessageSceneStart);
        } else {
            object->ResetForRun();
        }
    }
}

void KFGroup::SetColorTableFromFile(const std::string& paletteFile) {
    m_palette = LoadColorTable(paletteFile);
    // When the file gives no table, the default one takes its place.
    if (!m_palette) SetDefColorTable();
}

void KFGroup::SetDefColorTable() {
    m_palette = DefaultColorTable();
}
