/*
 * Shows the page's content in two tree lists, one for priority zero and one for the rest, and
 * stores new priorities when items are dragged. Fill loads the page's table from m_gotFile and
 * walks the content of each authored object into items that point back at the object's record. A
 * drag reaches OnCommand as notices: its start keeps the selected indexes in m_pSelItems, and the
 * drop moves those items and renumbers both lists. The table is loaded afresh for each fill and
 * each write, so the palette keeps only the items between them.
 */
#include "shell/palettes/PriorityPalette.h"

#include <algorithm>

#include "platform/engine/objects/KFObject.h"
#include "platform/engine/stage/KFInstanceManager.h"
#include "platform/windowtools/KFTree.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/PaletteFont.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/stage/Selection.h"

namespace shell {
namespace {

constexpr std::uint32_t kRequiredPriority = 0;
constexpr size_t kMaxDraggedItems = 100;
constexpr COLORREF kRequiredColor = RGB(255, 0, 0);
constexpr COLORREF kNotRequiredColor = RGB(0, 0, 255);

// Gathers the items for one object's content, which may be made up of further contents.
class ContentWalk {
public:
    // Holds references only, so the record and both tables must outlive the walk.
    ContentWalk(const CDTObject& record, const GOTManager& objectTable, const GOTManager& pageTable)
        : m_record(record), m_objectTable(objectTable), m_pageTable(pageTable) {}

    // The && allows the call only on an expiring walk, because the gathered items are moved out of
    // it.
    std::vector<PriorityItem> ItemsFor(std::uint32_t id) && {
        Visit(id);
        return std::move(m_items);
    }

private:
    // Walks depth first, so the items come out in the order of the id lists. An id without a
    // priority or header in the page table adds nothing, and its members are not reached.
    void Visit(std::uint32_t id) {
        const ContentPriority* priority = m_pageTable.getContentPriority(id);
        const CONTENTINFOBLK* header = m_pageTable.getHeaderAt(id);
        // An id that is already being walked further up ends the branch, or lists that contain
        // each other would recurse forever. If 5 lists 7 and 7 lists 5, the second visit to 5
        // returns here.
        if (!priority || !header || std::ranges::count(m_enclosing, id) > 0) return;
        const ContentDescription content = m_objectTable.describe(id, m_record.Object());
        switch (content.kind) {
            case ContentDescription::Kind::TextBlock:
                m_items.push_back({&m_record, id, priority->priority, content.text});
                break;
            case ContentDescription::Kind::NamedByHeader:
                m_items.push_back({&m_record, id, priority->priority, header->name});
                break;
            // A list gets no item of its own, and its priority is not used; only its members can
            // become items.
            case ContentDescription::Kind::IdList:
                m_enclosing.push_back(id);
                for (const std::uint32_t member : content.ids) Visit(member);
                m_enclosing.pop_back();
                break;
            case ContentDescription::Kind::None:
                break;
        }
    }

    const CDTObject& m_record;
    const GOTManager& m_objectTable;
    const GOTManager& m_pageTable;
    // The id lists on the path down to the present content, not every id seen. An id that occurs
    // twice side by side therefore still gives two items.
    std::vector<std::uint32_t> m_enclosing;
    std::vector<PriorityItem> m_items;
};

int ItemUnderPointer(const KFTree& list, POINT screenPoint) {
    ScreenToClient(list.Window(), &screenPoint);
    return list.IndexFromPoint(screenPoint);
}

// Changes the list before the table, so after a failure the two disagree until WritePriorities
// fills the lists again.
bool StorePriority(GOTManager& table, PriorityList& list, int index, std::uint32_t priority) {
    list.SetPriority(index, priority);
    return table.setContentPriority(list.Items()[index].contentId, priority);
}

}  // namespace

CPriorityPalette::CPriorityPalette()
    : CPaletteWnd({.dialogId = IDD_PRIORITY_PALETTE, .helpId = 0, .keepSize = false}) {}

HWND CPriorityPalette::Show(HINSTANCE instance, HWND owner) {
    Open(instance, owner);
    RefreshMarks();
    return m_hWnd;
}

// The bitmap and font are created before AttachList hands them to the trees, and Fill comes last
// because it puts items into the attached lists.
void CPriorityPalette::OnOpen() {
    // Cursors from LoadCursor are shared and need no release, so OnClose resets only the bitmap
    // and the font.
    m_hCursorMoveOne = LoadCursorA(m_hInstance, MAKEINTRESOURCEA(IDC_CURSOR_MOVE_ONE));
    m_hCursorMoveMore = LoadCursorA(m_hInstance, MAKEINTRESOURCEA(IDC_CURSOR_MOVE_MORE));
    m_hSelectedBmp.Reset(LoadBitmapA(m_hInstance, MAKEINTRESOURCEA(IDB_CURRENT_OBJECT_MARK)));
    m_hFontSelectedItem = CreatePaletteFont(/*emphasised=*/true);
    AttachList(m_required, IDC_PRIORITY_REQUIRED, kRequiredColor);
    AttachList(m_notRequired, IDC_PRIORITY_NOT_REQUIRED, kNotRequiredColor);
    Fill();
}

void CPriorityPalette::AttachList(PriorityList& list, int controlId, COLORREF color) {
    list.Attach(KFTree::FromWindow(Control(controlId)));
    list.Tree()->SetItemBitmap(KFTree::kNone, m_hSelectedBmp.Get());
    // The callback captures the bare font handle, not its owner, so the font must exist for as
    // long as the tree can draw with it.
    list.Tree()->SetStyleCallback([color, font = m_hFontSelectedItem.Get()](int, bool selected, TreeItemStyle& style) {
        if (selected) {
            style.font = font;
        } else {
            style.color = color;
        }
    });
}

// The lists let go of their trees before the bitmap and font that those trees use are released.
void CPriorityPalette::OnClose() {
    m_required.Attach(nullptr);
    m_notRequired.Attach(nullptr);
    m_hSelectedBmp.Reset();
    m_hFontSelectedItem.Reset();
}

void CPriorityPalette::Clear() {
    m_required.Clear();
    m_notRequired.Clear();
    // The indexes refer to the items just removed and would mean nothing in a refilled list.
    m_pSelItems.clear();
}

// Clearing first means that a table that fails to load leaves the palette empty, not showing old
// items.
void CPriorityPalette::Fill() {
    Clear();
    if (!m_hWnd) return;
    GOTManager pageTable(App().m_gotFile.str());
    if (!pageTable.load()) return;
    for (const KFObject* object : AuthoredObjects()) {
        if (const CDTObject* record = RecordOf(object)) AddContentOf(*record, pageTable);
    }
    RefreshMarks();
}

void CPriorityPalette::OnObjectAdded(CDTObject* record) {
    // These tests come before the load, so an object without content costs no reading of the
    // table.
    if (!m_hWnd || IsInternal(*record->Object()) || record->Object()->GetInteger(prop::kContentId) == 0) return;
    GOTManager pageTable(App().m_gotFile.str());
    if (pageTable.load()) AddContentOf(*record, pageTable);
}

// The object's own table describes the content, while the page's table supplies the priority that
// picks the list.
void CPriorityPalette::AddContentOf(const CDTObject& record, const GOTManager& pageTable) {
    const KFObject& object = *record.Object();
    const auto id = static_cast<std::uint32_t>(object.GetInteger(prop::kContentId));
    if (id == 0) return;
    const GOTManager* objectTable =
        GetInstanceManager().contentManager.open(object.GetText(prop::kContentTable), ContentManager::kExistingOnly);
    if (!objectTable) return;
    for (PriorityItem& item : ContentWalk(record, *objectTable, pageTable).ItemsFor(id)) {
        if (item.priority == kRequiredPriority) {
            // Each item goes in at the top, so contents a, b, c end up as c, b, a; their order
            // carries no meaning, as they all share priority zero.
            m_required.Insert(0, std::move(item));
        } else {
            m_notRequired.InsertSorted(std::move(item));
        }
    }
}

// Items point at the record, so they have to go along with it.
void CPriorityPalette::OnObjectRemoved(CDTObject* record) {
    m_required.RemoveItemsOf(record);
    m_notRequired.RemoveItemsOf(record);
}

void CPriorityPalette::RefreshMarks() {
    if (!m_hWnd) return;
    const CDTObject* current = RecordOf(GetCurrentObject());
    m_required.MarkItemsOf(current, m_hSelectedBmp.Get());
    m_notRequired.MarkItemsOf(current, m_hSelectedBmp.Get());
}

// Null for a window that is neither list, which is how a drag over anything else is recognised.
// Detached lists have no tree and are passed over.
PriorityList* CPriorityPalette::ListOf(HWND window) {
    for (PriorityList* list : {&m_required, &m_notRequired}) {
        if (list->Tree() && list->Tree()->Window() == window) return list;
    }
    return nullptr;
}

void CPriorityPalette::OnCommand(int id, int code) {
    if (id == IDCANCEL) return Close();
    PriorityList* source = ListOf(Control(id));
    TreeDragInfo* drag = source ? source->Tree()->GetDragInfo() : nullptr;
    if (!drag) return;
    switch (static_cast<TreeNotice>(code)) {
        case TreeNotice::DragStarts:
            m_pSelItems = source->Tree()->GetSelectedItems();
            // A larger selection is cut to its first entries: of 130 selected items, the last 30
            // stay where they are.
            m_pSelItems.resize(std::min(m_pSelItems.size(), kMaxDraggedItems));
            [[fallthrough]];
        case TreeNotice::Dragging:
            OnDragging(*source, *drag);
            break;
        case TreeNotice::Drop:
            OnDrop(*source, *drag);
            break;
        case TreeNotice::DragEnds:
            EraseDropFeedback();
            break;
        default:
            break;
    }
}

void CPriorityPalette::OnDragging(const PriorityList& source, TreeDragInfo& drag) {
    drag.cursor = drag.multiple ? m_hCursorMoveMore : m_hCursorMoveOne;
    EraseDropFeedback();
    const PriorityList* target = ListOf(drag.window);
    if (!target || target == &source) return;
    const int index = ItemUnderPointer(*target->Tree(), drag.point);
    target->Tree()->SetDropMark(index);
    target->Tree()->ScrollIntoView(index);
}

void CPriorityPalette::OnDrop(PriorityList& source, const TreeDragInfo& drag) {
    PriorityList* target = ListOf(drag.window);
    // Required content has no order to change.
    if (!target || (target == &source && target == &m_required)) return;
    const int index = ItemUnderPointer(*target->Tree(), drag.point);
    // With no item under the pointer the dragged ones go to the end: in a target of 4 items, the
    // position is 4.
    source.MoveItems(m_pSelItems, *target, index == KFTree::kNone ? target->Count() : index);
    RefreshMarks();
    // Must follow the move, since the priorities come from the positions in the lists.
    WritePriorities();
}

// Needs both trees attached. OnCommand ensures this by going on only when it has found a source
// list.
void CPriorityPalette::EraseDropFeedback() {
    m_required.Tree()->SetDropMark(KFTree::kNone);
    m_notRequired.Tree()->SetDropMark(KFTree::kNone);
}

// Required items get 0 and the others count up from 1 by position: two required and three others
// store 0, 0, 1, 2, 3. The first failure ends both loops.
void CPriorityPalette::WritePriorities() {
    const std::string path = App().m_gotFile.str();
    GOTManager table(path);
    bool written = table.load();
    for (int i = 0; written && i < m_required.Count(); ++i) {
        written = StorePriority(table, m_required, i, kRequiredPriority);
    }
    for (int i = 0; written && i < m_notRequired.Count(); ++i) written = StorePriority(table, m_notRequired, i, i + 1);
    if (written) return;
    // Discards the order the drop produced and shows what the table holds.
    Fill();
    ReportCannotCreateFile(path);
}

}  // namespace shell
