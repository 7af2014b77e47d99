/*
 * Builds and carries out the commands that tie widgets to properties and put dropped values on the
 * stage. Offer fills a submenu and records one choice for each entry; Choose turns an index back
 * into that choice and stores it as the default. SceneDrop describes a picked choice as a
 * default-property record and hands its data to the scene. The functions that change the scene
 * hold a DBThreadBlock until they return.
 */
#include "editor/foundation/views/WidgetCommands.h"

#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/windows/Menu.h"
#include "platform/database/Database.h"
#include "platform/playercore/Project.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/win/Text.h"

namespace {

constexpr size_t kLongestMenuText = 255;

// Empty when no default is stored and also when the stored one has no type. Offer treats both
// alike and looks further.
std::string StoredMultimediaType(PropertyInfo& property, ClassData& cls) {
    const CDefaultProperty* stored =
        core::FindDefaultProperty(GetDefaultProperties(cls.GetFamilyName(), cls.GetName()), property.GetName());
    return stored ? stored->multimediaType : std::string();
}

// Goes by the first instance on which the property is set.
std::string LookUpMultimediaType(const SmartRef<PropertyInfo>& property, const SmartRef<ClassData>& cls) {
    const CDbUtil& utilities = *GetQuildoc()->GetDbUtil();
    const SmartRef<PropertyInfo> example =
        property->IsCollection() ? utilities.GetPropertyOfSet(property, cls) : utilities.GetRealProperty(property, cls);
    // A major type "image" and a minor type "png" give "image/png".
    return example ? win::Format("%s/%s", example->GetMMMajorType(), example->GetMMMinorType()) : std::string();
}

}  // namespace

bool HasNamedProject() {
    const CProject* project = GetQuildoc()->GetActiveProject();
    return project && !project->GetProjectName().empty();
}

SmartRef<ClassData> ClassOfTreeRoot(const ODBBaseClassPtr& root) {
    if (const auto instance = root.As<DataInstance>()) return instance->GetCls();
    // An inspector's right tree lists properties without an item for their owner.
    if (const auto property = root.As<PropertyInfo>()) {
        // The class of the owning instance comes first; the property's own GetCls counts only when
        // there is no owner.
        const SmartRef<DataInstance> owner = property->GetDataInstance_of_owner();
        return owner ? owner->GetCls() : property->GetCls();
    }
    return root.As<ClassData>();
}

// The assignment at the top drops the choices and the type left from the menu before, so indices
// start at 0 again. Property and class must both be set, since they are used without a test.
void WidgetAssociation::Offer(CMenu& popup, SmartRef<PropertyInfo> offeredProperty, SmartRef<ClassData> cls) {
    *this = {std::move(offeredProperty), std::move(cls), {}, {}};
    std::string type;
    if (property->IsMultimedia()) {
        type = StoredMultimediaType(*property, *rootClass);
        // multimediaType is filled only here, so Choose passes on a type that was looked up, while
        // one found among the stored defaults leaves it empty.
        if (type.empty()) type = multimediaType = LookUpMultimediaType(property, rootClass);
    }
    const std::vector<WidgetRecord> widgets =
        CKfObUtl().GetWidgetList(property->GetType(), property->IsCollection(), type.empty() ? nullptr : type.c_str());
    if (widgets.empty()) return;

    CMenu submenu;
    submenu.CreatePopupMenu();
    bool anyChecked = false;
    for (const WidgetRecord& widget : widgets) {
        if (win::EqualsNoCase(widget.name, LoadText(IDS_BACKGROUND_WIDGET).Str())) continue;
        if (widget.collectionOnly && !property->IsCollection()) continue;
        // At most one entry is checked, the first that is in the list; after that the lookup is
        // not made again.
        const bool checked = !anyChecked && IsWidgetInList(property, rootClass->GetName(), widget.widgetType);
        anyChecked |= checked;
        // The id counts the choices kept so far, not the widgets visited. If the first of three
        // widgets is skipped, the other two get ID_WIDGET_FIRST and ID_WIDGET_FIRST + 1. The id
        // must therefore be taken before the push_back below. Only the menu text is shortened, and
        // the stored record keeps the full name.
        submenu.AppendMenu(MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), ID_WIDGET_FIRST + choices.size(),
                           widget.name.substr(0, kLongestMenuText).c_str());
        choices.push_back(widget);
    }
    popup.AppendMenu(MF_SEPARATOR);
    // Detach gives up the handle, because the popup owns an attached submenu and destroys it along
    // with itself.
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.Detach()), LoadText(IDS_ASSOCIATE_WIDGET));
}

void WidgetAssociation::Choose(size_t index) {
    if (index < choices.size()) {
        SetDefaultPropertyForWidget(property, rootClass->GetName(), choices[index], multimediaType.c_str());
    }
    // Cleared for an index out of range too, so one menu serves for one choice at most.
    choices.clear();
}

// The index is not tested, so it must be below choices.size(). The command for the background, one
// past the last choice, must not come here.
CDefaultProperty SceneDrop::DescribeChoice(size_t index, const WidgetAssociation& context) const {
    CDefaultProperty record;
    record.widget = choices[index];
    record.property = context.property;
    if (context.property) {
        record.connectionName =
            GetQuildoc()->GetConnectionManager()->GetConnectionName(context.property->GetObjectDatabase());
        record.name = context.property->GetName();
        record.familyName = context.property->GetFamilyName();
        record.type = context.property->GetType();
        record.memberCode = context.property->propType();
    }
    // This has to follow the property block, because it replaces the type set there: a multimedia
    // object is recorded as such whatever the type of the property.
    if (isMultimedia) {
        record.className = className;
        record.type = DbType::MultimediaObject;
        record.shown = true;
    } else if (context.rootClass) {
        record.className = context.rootClass->GetName();
    }
    return record;
}

void SceneDrop::BindObject() const {
    const DBThreadBlock block;
    // Get lends the handle, and treeData goes on owning the block. Without an active scene nothing
    // is dropped.
    if (CScene* scene = GetQuildoc()->GetActiveScene()) scene->DropObject(treeData.Get(), object);
}

void ChangeSceneBackground(const SmartRef<PropertyInfo>& property) {
    const DBThreadBlock block;
    CScene* scene = GetQuildoc()->GetActiveScene();
    if (!scene || !property) return;
    scene->ChangeBackground(EditorApp().GetOpenApplication(), EditorApp().GetOpenScene(),
                            property->GetDataInstance_of_Value());
}
