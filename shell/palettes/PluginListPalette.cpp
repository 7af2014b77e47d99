#include "shell/palettes/PluginListPalette.h"

#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "platform/windowtools/KFTree.h"
#include "shell/app/HelpTopics.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/palettes/PopupMenu.h"
#include "shell/reports/PluginCatalog.h"

namespace shell {

CPluginListPalette::CPluginListPalette()
    : CTreePalette({.dialogId = IDD_PLUGIN_PALETTE, .helpId = kHelpPlugins, .keepSize = false}),
      m_pSimpleHelp(std::make_unique<CCHelpWind>()) {}

HWND CPluginListPalette::Show(HINSTANCE instance, HWND owner) {
    return Open(instance, owner);
}

void CPluginListPalette::OnOpen() {
    CTreePalette::OnOpen();
    Fill();
}

void CPluginListPalette::Fill() {
    if (!m_hWndTree) return;
    KFTree& tree = Tree();
    tree.Reset();
    for (const PluginFamily& family : InstalledPlugins()) {
        if (!family.plugins.empty()) tree.AddItem(family.kind);
        for (const InstalledPlugin& plugin : family.plugins) tree.AddItem(plugin.name, 1, plugin.type);
    }
}

void CPluginListPalette::OnCommand(int id, int code) {
    const int current = m_hWndTree ? Tree().GetCurrent() : KFTree::kNone;
    if (current == KFTree::kNone) return;
    const bool onPlugin = Tree().GetParentItem(current) != KFTree::kNone;
    const auto notice = static_cast<TreeNotice>(code);
    if (id == IDCANCEL) {
        Close();
    } else if (id == ID_PLUGIN_WHATS_THIS && onPlugin) {
        DescribePlugin(current);
    } else if (id == IDC_PALETTE_TREE && AsksToToggle(notice)) {
        ToggleCurrentItem();
    } else if (id == IDC_PALETTE_TREE && IsRightClick(notice) && onPlugin) {
        OfferWhatsThis();
    }
}

void CPluginListPalette::OfferWhatsThis() {
    const win::UniqueMenu menu(CreatePopupMenu());
    AppendMenuA(menu.Get(), MF_STRING, ID_PLUGIN_WHATS_THIS, "What's This?");
    const POINT pointer = PointerPosition();
    TrackPopupMenu(menu.Get(), TPM_LEFTBUTTON, pointer.x, pointer.y, 0, m_hWnd, nullptr);
    ReleaseRightButton(pointer);
}

void CPluginListPalette::DescribePlugin(int index) {
    const KFTree& tree = Tree();
    const auto type = static_cast<uint16_t>(tree.GetItemData(index));
    const std::string text = "The " + tree.GetText(tree.GetParentItem(index)) + " plugin " + tree.GetText(index) +
                             "\nThe plugin ID is " + win::Format("%04X", type) + "." + "\nVersion " +
                             PluginVersion(type);
    m_pSimpleHelp->Create(m_hWnd, text.c_str(), 0, "");
}

}  // namespace shell
