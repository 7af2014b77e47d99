#include "tests/support/Controls.h"

#include <algorithm>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

constexpr int kLongestText = 2048;

// Memory in the process that owns a window: the controls' messages carry addresses, and the system copies nothing.
class RemoteMemory : win::Pinned {
public:
    RemoteMemory(HWND window, size_t size) : m_size(size) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        m_process.Reset(::OpenProcess(PROCESS_ALL_ACCESS, FALSE, process));
        m_address = ::VirtualAllocEx(m_process.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteMemory() { ::VirtualFreeEx(m_process.Get(), m_address, 0, MEM_RELEASE); }

    char* Address() const { return static_cast<char*>(m_address); }
    void Write(const void* data) { ::WriteProcessMemory(m_process.Get(), m_address, data, m_size, nullptr); }
    void Read(void* data) const { ::ReadProcessMemory(m_process.Get(), m_address, data, m_size, nullptr); }

private:
    win::UniqueHandle m_process;
    void* m_address;
    size_t m_size;
};

template <typename Record>
Record Ask(HWND control, UINT message, WPARAM index, Record record) {
    RemoteMemory memory(control, sizeof record);
    memory.Write(&record);
    ::SendMessageA(control, message, index, reinterpret_cast<LPARAM>(memory.Address()));
    memory.Read(&record);
    return record;
}

template <typename Item>
std::string AskText(HWND control, UINT message, WPARAM index, Item item) {
    const RemoteMemory memory(control, kLongestText);
    item.pszText = memory.Address();
    item.cchTextMax = kLongestText - 1;
    Ask(control, message, index, item);
    char text[kLongestText] = {};
    memory.Read(text);
    return text;
}

HTREEITEM FindChild(HWND tree, HTREEITEM parent, const std::string& label) {
    HTREEITEM item = TreeView_GetChild(tree, parent);
    while (item && TreeItemText(tree, item) != label) item = TreeView_GetNextSibling(tree, item);
    return item;
}

RECT LabelRect(HWND tree, HTREEITEM item) {
    ::SendMessageA(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    union {
        HTREEITEM item;
        RECT rect;
    } query{item};
    return Ask(tree, TVM_GETITEMRECT, TRUE, query).rect;
}

// Near the label's start, since its end may lie outside the window.
POINT LabelPoint(HWND control, const RECT& label) {
    constexpr LONG kInset = 12;
    const POINT centre = Centre(label);
    return ToScreen(control, {std::min(centre.x, label.left + kInset), centre.y});
}

POINT ExpandButtonPoint(HWND tree, HTREEITEM item) {
    const RECT label = LabelRect(tree, item);
    for (POINT point{label.left, Centre(label).y}; point.x >= 0; --point.x) {
        const TVHITTESTINFO hit = Ask(tree, TVM_HITTEST, 0, TVHITTESTINFO{.pt = point});
        if (hit.flags & TVHT_ONITEMBUTTON) return ToScreen(tree, {point.x - 2, point.y});
    }
    Abort("No expand button beside " + TreeItemText(tree, item));
}

std::string Listed(const Texts& texts) {
    std::string all;
    for (const std::string& text : texts) all += " [" + text + "]";
    return all;
}

}  // namespace

std::string TreeItemText(HWND tree, HTREEITEM item) {
    return AskText(tree, TVM_GETITEMA, 0, TVITEMA{.mask = TVIF_TEXT, .hItem = item});
}

Texts TreeTexts(HWND tree, HTREEITEM parent) {
    Texts texts;
    for (HTREEITEM item = TreeView_GetChild(tree, parent); item; item = TreeView_GetNextSibling(tree, item)) {
        texts.push_back(TreeItemText(tree, item));
    }
    return texts;
}

HTREEITEM TreeItem(HWND tree, const Texts& path) {
    HTREEITEM item = nullptr;
    for (const std::string& label : path) {
        const HTREEITEM parent = item;
        if (parent) ExpandTreeItem(tree, parent);
        if (!WaitUntil([&] { return (item = FindChild(tree, parent, label)) != nullptr; })) {
            Abort("No tree item " + label + " among" + Listed(TreeTexts(tree, parent)));
        }
    }
    return item;
}

bool HasChildren(HWND tree, HTREEITEM item) {
    return Ask(tree, TVM_GETITEMA, 0, TVITEMA{.mask = TVIF_CHILDREN, .hItem = item}).cChildren != 0;
}

void ExpandTreeItem(HWND tree, HTREEITEM item) {
    if (TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED) return;
    if (!WaitUntil([&] { return HasChildren(tree, item); })) Abort("Nothing below " + TreeItemText(tree, item));
    Activate(::GetAncestor(tree, GA_ROOT));
    const POINT button = ExpandButtonPoint(tree, item);
    RunBeside([&] { Click(button); });
}

POINT TreeItemPoint(HWND tree, const Texts& path) {
    return LabelPoint(tree, LabelRect(tree, TreeItem(tree, path)));
}

Texts ListTexts(HWND list) {
    Texts texts;
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        texts.emplace_back(win::Trim(AskText(list, LVM_GETITEMTEXTA, row, LVITEMA{})));
    }
    return texts;
}

POINT ListItemPoint(HWND list, const std::string& text) {
    Texts texts;
    if (!WaitUntil([&] { return std::ranges::count(texts = ListTexts(list), text) > 0; })) {
        Abort("No list item " + text + " among" + Listed(texts));
    }
    const WPARAM row = std::ranges::find(texts, text) - texts.begin();
    ::SendMessageA(list, LVM_ENSUREVISIBLE, row, FALSE);
    return LabelPoint(list, Ask(list, LVM_GETITEMRECT, row, RECT{.left = LVIR_LABEL}));
}

POINT TabPoint(HWND tabs, int index) {
    return ToScreen(tabs, Centre(Ask(tabs, TCM_GETITEMRECT, index, RECT{})));
}

}  // namespace test
