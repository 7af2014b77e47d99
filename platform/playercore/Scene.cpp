/*
 * Represents a scene in one of two forms: the page on the stage, built from its file, or a stored
 * scene, built from a name and a finished list of bindings. Drops and background changes turn
 * database objects into bindings on the stage; SaveScnCnt goes the other way and stores the
 * bindings with the content files. The names found in the page's table at construction decide
 * later, in ContentFiles, which path a file is taken from.
 */
#include "platform/playercore/Scene.h"

#include <set>
#include <utility>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/DragPayload.h"
#include "platform/playercore/binding/BoundPictures.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/Drop.h"
#include "platform/playercore/binding/PayloadBinding.h"
#include "platform/playercore/binding/StageObjects.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/properties/ObjectContent.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

GOTManager* OpenTable(const std::string& path) {
    return GetInstanceManager().contentManager.open(path, ContentManager::kExistingOnly);
}

// Bound pictures come from the database anyway.
std::set<std::string> ContentNamesInUse() {
    std::set<std::string> names;
    KFScrnmgr* screen = core::Screen();
    if (!screen) return names;
    for (const KFObject* object : screen->CurrentGroup()->Descendants()) {
        const std::vector<uint32_t> ids = object->ContentIds();
        if (ids.empty()) continue;
        // Ids count only within the object's own table, so each object's table is opened
        // separately, and only if the object has ids. The set keeps a picture used by two objects
        // once.
        const GOTManager table(object->GetText(prop::kContentTable));
        for (const uint32_t id : ids) {
            const CONTENTINFOBLK* entry = table.getHeaderAt(id);
            if (entry && core::IsContentFileName(entry->name) && !core::IsBoundPictureFile(entry->name)) {
                names.insert(entry->name);
            }
        }
    }
    return names;
}

}  // namespace

// Members are initialised in the order of their declaration, so m_name has to be declared before
// m_pagePath, which moves away the path that m_name is made from.
CScene::CScene(std::string pagePath, std::string oid)
    : m_name(win::BaseNameOf(pagePath)), m_oid(std::move(oid)), m_pagePath(std::move(pagePath)) {
    m_storedPage.Take(m_pagePath);
    // A new page has not been written yet, and its table holds nothing from the database.
    const GOTManager* table = win::IsFile(m_pagePath) ? OpenTable(ContentTablePathOf(m_pagePath)) : nullptr;
    // Entries are numbered from 1 up to and including count(): a table of three has 1, 2 and 3.
    for (uint32_t entry = 1; table && entry <= table->count(); ++entry) {
        m_fetchedNames.insert(table->getHeaderAt(entry)->name);
    }
}

CScene::CScene(std::string name, std::string oid, std::vector<core::NamedBinding> bindings)
    : m_name(std::move(name)), m_oid(std::move(oid)), m_storedBindings(std::move(bindings)) {}

bool CScene::IsRunMode() const {
    return core::IsRunning();
}

HWND CScene::DebugScene() {
    return HOST(DTDebug)();
}

bool CScene::IsSceneDirty() const {
    // The host's flag reports edits on the stage; the snapshot reports a page file that has
    // changed since it was taken.
    return HOST(DTGetDirtyFlag)() || m_storedPage.DiffersFrom(m_pagePath);
}

void CScene::SetSceneDirtyFlag(bool dirty) {
    HOST(DTSetDirtyFlag)(dirty);
    // Takes the file as it is now, so the flag is to be cleared after the page is written;
    // otherwise that write would itself look like a change.
    if (!dirty) m_storedPage.Take(m_pagePath);
}

void CScene::SaveScnCnt(SmartRef<DataInstance> scene) {
    if (!scene) throw ErrorInfo("The scene is no longer in the database.");
    core::StoreSceneContent(scene, ContentFiles(), Bindings());
}

void CScene::FlushContent() {
    core::LoadPalette(m_pagePath);
    core::RedrawStage();
}

bool CScene::ShowColorDlg(HWND owner, COLORREF* colour) {
    if (HOST(DTColorDlg)(owner, colour)) return true;
    *colour = kNoColor;
    return false;
}

int CScene::GetSelectedObjList(DWORD* ids) const {
    const int count = HOST(DTGetSelectedObjectList)(nullptr, 0);
    // A null ids only asks for the count; otherwise the buffer must have room for that many.
    return ids ? HOST(DTGetSelectedObjectList)(ids, count) : count;
}

std::vector<DWORD> CScene::GetSelectedIds() const {
    // The extra element stays 0 and ends the list: two selected objects give three elements. It
    // also keeps data() from being null when nothing is selected, which would turn the second call
    // into another count.
    std::vector<DWORD> ids(GetSelectedObjList(nullptr) + 1);
    GetSelectedObjList(ids.data());
    return ids;
}

KFProperty* CScene::RetrieveCommonPropertyValueOfSelected(DWORD propertyId) const {
    return HOST(RetrieveCommonPropertyValueOfSelected)(propertyId);
}

const CVAROObj* CScene::GetVaroObject(DWORD id) const {
    return core::GetStageObjects().RecordOf(id);
}

const CAnchor* CScene::GetAnchor(DWORD id) const {
    // The cast gives null both for an unknown id and for an object that is no anchor.
    return dynamic_cast<const CAnchor*>(GetVaroObject(id));
}

DWORD CScene::GetParentId(DWORD id) const {
    const CVAROObj* object = GetVaroObject(id);
    const CAnchor* anchor = object ? object->GetParentAnchor() : nullptr;
    // 0 stands for an unknown object as well as for one without a parent anchor.
    return anchor ? anchor->GetObjectId() : 0;
}

bool CScene::SetScnCntItem(DWORD id, const char* file, ContentKind kind) {
    return file && *file && core::SetObjectContent(id, {{kind, file}});
}

bool CScene::RemScnCntItem(DWORD id, const char* file, ContentKind kind) {
    const std::optional<std::string> present = core::GetObjectContent(id, kind);
    if (!present || !file) return false;
    // An object that holds another file already lacks this one, so that is a success: removing
    // a.gif from an object with b.gif returns true and keeps b.gif. Removal itself stores an empty
    // name, which SetScnCntItem refuses.
    return !win::EqualsNoCase(*present, file) || core::SetObjectContent(id, {{kind, ""}});
}

bool CScene::ChangeBackground(SmartRef<DataInstance> application, SmartRef<DataInstance> scene,
                              SmartRef<DataInstance> image) {
    // Null OIDs are turned away before the next line, because a std::string must not be compared
    // with a null pointer.
    if (!application || !scene || !image || !scene->GetOID() || !image->GetOID()) return false;
    // The scene must be the one open here, and must belong to the given application.
    if (m_oid != scene->GetOID() || core::ApplicationOf(scene) != application) return false;
    bool changed = false;
    // ShowingErrors tells only whether the call went through; `changed` carries the answer of
    // BindBackground, and both must be true.
    return core::ShowingErrors([&] {
               changed =
                   core::BindBackground({.source = {image->GetFamilyName(), image->GetClassName(), image->GetOID()}});
           }) &&
           changed;
}

bool CScene::DropObject(_TreeData block, KFObject* object) {
    DragPayload payload;
    // From here on only the local copy is used, so later changes to the block have no effect.
    if (!object || !ReadLivePayload(block, &payload)) return false;
    const std::optional<core::Binding> binding = core::BindingOfPayload(payload);
    if (!binding || !core::ShowingErrors([&] { core::Bind(*object, *binding); })) return false;
    core::ShowChange();
    return true;
}

std::vector<core::NamedBinding> CScene::Bindings() const {
    // An empty stored list still counts as stored, so a stored scene without bindings never
    // reports those of the stage.
    return m_storedBindings ? *m_storedBindings : core::BindingsOnStage();
}

std::vector<std::string> CScene::ContentFiles() const {
    std::vector<std::string> files;
    for (const std::string& name : ContentNamesInUse()) {
        // A table from somebody else's database could name any file of this machine, and have it uploaded.
        const bool trusted = !m_fetchedNames.contains(name) || core::WasChosenByAuthor(name);
        // A name keeps its own path only if it is a full path to an existing file and was either
        // not in the fetched table or chosen by the author. Any other is looked for in the page's
        // folder: for a page in C:\Cache\, a fetched D:\Pics\a.gif becomes C:\Cache\a.gif,
        // provided SafeFileName leaves the name unchanged.
        const bool isFile = win::IsFileAtFullPath(name);
        const std::string beside = win::FolderOf(m_pagePath) + win::SafeFileName(win::FileNameOf(name));
        files.push_back(trusted && isFile ? name : beside);
    }
    return files;
}
