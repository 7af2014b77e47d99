/*
 * Turns a drop from the database into widgets on the stage. CreateFromDrop reads the payload,
 * makes a binding from it, checks that its picture can be shown, chooses a widget, and creates and
 * binds it; an anchor then gets a row of placeholders for its class's default display properties.
 * The checks come before the creation, so a picture that cannot be shown throws while the page is
 * still unchanged. An answer without an object means that nothing was placed, which is also the
 * result after a drop on the background.
 */
#include "platform/playercore/binding/Drop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/binding/BoundPictures.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/PayloadBinding.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Stage.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Text.h"

namespace core {
namespace {

// Positions among the items that the drag-and-drop library hands over.
constexpr size_t kTextItem = 0;
constexpr size_t kPayloadItem = 2;

constexpr SIZE kLabelSize = {140, 28};
constexpr SIZE kLargestDisplayPicture = {140, 105};
constexpr int kGap = 8;

std::optional<DragPayload> LivePayloadOf(const plugin::CreationRecord& record) {
    if (!record.fromDrop || record.dropKind != plugin::kDatabaseDropKind) return std::nullopt;
    // The payload is the third item, so at least three must have come, and its pointer must be
    // set.
    if (record.dropItemCount <= kPayloadItem || !record.dropItems[kPayloadItem]) return std::nullopt;
    DragPayload payload;
    // GlobalHandle leads from the item's pointer back to the memory block that ReadLivePayload
    // takes.
    if (!ReadLivePayload(GlobalHandle(record.dropItems[kPayloadItem]), &payload)) return std::nullopt;
    return payload;
}

SIZE StageSize(HWND stage) {
    RECT client = {};
    GetClientRect(stage, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return {client.right, client.bottom};
}

// Going by the declared type too gives a picture to a property that holds none at the moment.
bool ShowsImage(const Binding& binding) {
    const std::optional<BoundValue> value = ValueReader().Read(binding);
    // The value decides first; the declared type is asked when there is no image to go by.
    if (value && value->image) return true;
    const SmartRef<ClassData> cls = ClassOf(BoundDatabase(), binding.source);
    if (!cls) return false;
    if (binding.IsAnchor()) return cls->GetMultimediaType() == MMType::Image;
    const auto properties = cls->GetProperties(/*inherited=*/true, kAllProperties);
    const SmartRef<PropertyInfo> definition = properties ? properties->Find(binding.property.c_str()) : nullptr;
    return definition && definition->GetMultimediaType() == MMType::Image;
}

uint16_t UsualWidget(const Binding& binding) {
    const CDefaultProperty* defaults = DefaultsOf(binding);
    const uint16_t associated = defaults ? defaults->widget.widgetType : 0;
    // The type 0 of a missing default and the background both fail this test. The first suitable
    // widget then serves: Picture for an image, Text for anything else.
    if (IsPlaceableWidget(associated)) return associated;
    return WidgetsFor(ShowsImage(binding)).front().widgetType;
}

// Gives 0 when the menu is dismissed.
uint16_t AskForWidget(const Binding& binding, const plugin::CreationRecord& record) {
    const win::UniqueMenu menu(CreatePopupMenu());
    for (const WidgetRecord& widget : WidgetsFor(ShowsImage(binding))) {
        // The widget's type doubles as the command id, so TPM_RETURNCMD gives back the type
        // chosen, and 0 remains free for a dismissed menu.
        AppendMenuA(menu.Get(), MF_STRING, widget.widgetType, widget.name.c_str());
    }
    SetMenuDefaultItem(menu.Get(), UsualWidget(binding), /*fByPos=*/FALSE);
    POINT point = {record.dropX, record.dropY};
    // The drop point is relative to the stage, but TrackPopupMenu wants screen coordinates.
    ClientToScreen(record.stage, &point);
    // A menu stays open after a click elsewhere unless its owner is in front.
    SetForegroundWindow(record.stage);
    return static_cast<uint16_t>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x,
                                                point.y, 0, record.stage, nullptr));
}

// Takes the record by value, because the plug-in entry gets a pointer that is not const and the
// caller's record must stay as it was.
plugin::CreationAnswer CreateWidget(uint16_t type, plugin::CreationRecord record) {
    plugin::CreationAnswer answer;
    if (ObjectPluginEntry(type, plugin::object_code::kCreate, &record, &answer) != MPI_SUCCESS) return {};
    return answer;
}

// Keeps the proportions and never enlarges. For 1000 x 20 in 140 x 105 the ratios are 0.14 and
// 5.25, so the scale is 0.14 and the result 140 x 3. A height of 2 would round to 0, hence the
// minimum of 1. Both sides of the size must be above zero.
SIZE ShrunkToFit(SIZE size, SIZE limit) {
    const double scale = std::min({1.0, 1.0 * limit.cx / size.cx, 1.0 * limit.cy / size.cy});
    return {std::max(1L, std::lround(size.cx * scale)), std::max(1L, std::lround(size.cy * scale))};
}

SIZE SizeFor(const KFObject& widget, SIZE largestPicture) {
    if (widget.Type() != plugin::kPicture) return kLabelSize;
    const std::optional<SIZE> picture = BoundPictureSize(widget.GetContentFile(prop::kContentId));
    // A picture widget whose file is missing or unreadable gets the full 140 x 105, so it can
    // still be seen and selected.
    return picture ? ShrunkToFit(*picture, largestPicture) : kLargestDisplayPicture;
}

plugin::CreationAnswer CreateBoundWidget(uint16_t type, const Binding& binding, const plugin::CreationRecord& record,
                                         SIZE largestPicture) {
    plugin::CreationAnswer answer = CreateWidget(type, record);
    if (!answer.object) return answer;
    // Binding comes before sizing, because it stores the content file from which SizeFor reads the
    // picture's size.
    Bind(*answer.object, binding);
    const SIZE size = SizeFor(*answer.object, largestPicture);
    answer.width = static_cast<int16_t>(size.cx);
    answer.height = static_cast<int16_t>(size.cy);
    return answer;
}

plugin::CreationAnswer CreateLocalWidget(const plugin::CreationRecord& record) {
    const auto* text = static_cast<const char*>(record.dropItems[kTextItem]);
    for (const WidgetRecord& widget : CKfObUtl().GetStaticWidgetList()) {
        // The dropped text must be the widget's name, apart from case and surrounding blanks.
        if (text && win::EqualsNoCase(win::Trim(text), widget.name)) return CreateWidget(widget.widgetType, record);
    }
    return {};
}

// Puts objects side by side, and starts another line at the stage's right edge.
class Row {
public:
    Row(POINT start, int right) : m_left(start.x), m_right(right), m_next(start) {}

    POINT Place(SIZE size) {
        // With a left edge of 10, a right edge of 300 and labels of 140, the first goes to 10 and
        // the second to 158, ending at 298. The third would start at 306, so it moves to 10 on a
        // new line, 8 below the lowest object so far. The first test keeps an object wider than
        // the stage from leaving an empty line.
        if (m_next.x > m_left && m_next.x + size.cx > m_right) m_next = {m_left, m_bottom + kGap};
        const POINT place = m_next;
        m_next.x += size.cx + kGap;
        m_bottom = std::max(m_bottom, place.y + size.cy);
        return place;
    }

private:
    LONG m_left;
    LONG m_right;
    POINT m_next;
    LONG m_bottom = 0;
};

// The anchor is not in the object list yet, so its id and name have to be avoided separately.
uint32_t FreeChildId(const KFObject& anchor) {
    uint32_t id = anchor.Id() + 1;
    while (anchor.Screen().ObjectList().GetObjectA(id)) ++id;
    return id;
}

std::string FreeChildName(const KFObject& anchor, const std::string& property) {
    const std::string base = anchor.Name() + "_" + property;
    std::string name = base;
    // Numbering starts at 2: "A_Name" is followed by "A_Name2". The added property keeps the
    // result different from the anchor's own name.
    for (int number = 2; anchor.Screen().ObjectList().FindByName(name); ++number) name = base + std::to_string(number);
    return name;
}

void CreateDisplayChild(const KFObject& anchor, const Binding& binding, plugin::CreationRecord record, Row& row) {
    const std::string name = FreeChildName(anchor, binding.property);
    // The record only borrows this text, so the string must live until the widget has been
    // created. The record is a copy, so the anchor's name and id stay intact for the next child.
    record.name = name.c_str();
    record.id = FreeChildId(anchor);
    const plugin::CreationAnswer answer =
        CreateBoundWidget(UsualWidget(binding), binding, record, kLargestDisplayPicture);
    KFObject* child = answer.object;
    if (!child || !HOST(QuillonCreateChild)(/*offset=*/FALSE, &answer)) return;
    // Places are given out after a successful creation, when the size is known, so a failed child
    // leaves no hole in the row.
    const POINT place = row.Place({answer.width, answer.height});
    child->SetInteger(prop::kX, place.x);
    child->SetInteger(prop::kY, place.y);
    anchor.Screen().CurrentGroup()->AddObjectToGroup(child);
}

void CreateDisplayChildren(const plugin::CreationAnswer& anchor, const Source& source,
                           const plugin::CreationRecord& record) {
    const DefaultPropertyList* defaults = GetDefaultProperties(source.family.c_str(), source.className.c_str());
    if (!defaults) return;
    // The row starts at the drop's x, one gap below the anchor.
    Row row({record.dropX, record.dropY + anchor.height + kGap}, StageSize(record.stage).cx);
    std::optional<PictureError> failure;
    for (const CDefaultProperty& entry : *defaults) {
        if (!entry.shown) continue;
        Binding binding = PlaceholderBinding(source, entry.name, anchor.object->Id());
        // Set here because these placeholders are made with their anchor. The flag decides whether
        // CAnchor lists them as grouped or as linked.
        binding.isDisplayChild = true;
        // The entry outlives a property that was deleted or renamed.
        if (!ValueReader().Read(binding)) continue;
        try {
            // Checked before the child exists. A bad picture costs that one property its widget,
            // and the others are still made.
            RequireShowable(binding);
        } catch (const PictureError& error) {
            if (!failure) failure = error;
            continue;
        }
        CreateDisplayChild(*anchor.object, binding, record, row);
    }
    // Redrawn first, so that the finished row is on the stage when the message about the first
    // failure appears.
    RedrawStage();
    if (failure) ShowError(failure->what());
}

}  // namespace

plugin::CreationAnswer CreateFromDrop(const plugin::CreationRecord& record) {
    const std::optional<DragPayload> payload = LivePayloadOf(record);
    if (!payload || payload->itemCount < 1) return {};
    // Further items of the payload are ignored.
    const DragPayloadItem& item = payload->items[0];
    if (item.isFolder) {
        return item.folderCode == kLocalWidgetFolderCode ? CreateLocalWidget(record) : plugin::CreationAnswer();
    }
    const std::optional<Binding> binding = BindingOfPayload(*payload);
    if (!binding) return {};
    // Must live before the first check. With kStorageEachTime the picture would otherwise be
    // decoded and written in RequireShowable and again in Bind.
    const OneWritePerPicture writes;
    RequireShowable(*binding);

    const uint16_t widget = payload->rightButton ? AskForWidget(*binding, record) : UsualWidget(*binding);
    if (widget == plugin::kBackground) BindBackground(*binding);
    // Ends the drop for a dismissed menu, which gave 0, and for the background, which has been
    // bound just above and needs no new object.
    if (!IsPlaceableWidget(widget)) return {};
    // The dropped object may fill the whole stage, while the pictures of its display properties
    // are held to 140 x 105.
    const plugin::CreationAnswer answer = CreateBoundWidget(widget, *binding, record, StageSize(record.stage));
    if (answer.object && binding->IsAnchor()) CreateDisplayChildren(answer, binding->source, record);
    return answer;
}

void Bind(KFObject& object, const Binding& binding) {
    // Showing comes first because it may throw, and the object then keeps its old binding along
    // with its old picture. When the value is gone, the binding is stored all the same.
    if (const std::optional<BoundValue> value = ValueReader().Read(binding)) ShowValue(object, *value, binding.storage);
    object.SetText(prop::kBinding, FormatBinding(binding));
}

bool BindBackground(const Binding& binding) {
    const KFScrnmgr* screen = Screen();
    KFGraphical* background = screen ? screen->Background() : nullptr;
    const std::optional<BoundValue> value = ValueReader().Read(binding);
    // All conditions are tested before the first change, so a value without an image leaves the
    // background as it was.
    if (!background || !value || !value->image) return false;
    Bind(*background, binding);
    background->SetInteger(prop::kShowPicture, true);
    background->SetInteger(prop::kCenterPicture, false);
    ShowChange();
    return true;
}

}  // namespace core
