// The Plugins palette: the loaded plug-ins by kind, with their ids and versions on request.
#pragma once

#include "platform/windowtools/ContextHelp.h"
#include "shell/palettes/TreePalette.h"

namespace shell {

class CPluginListPalette : public CTreePalette {
public:
    CPluginListPalette();

    using CPaletteWnd::Show;
    HWND Show(HINSTANCE instance, HWND owner);

    void Fill() override;

private:
    void OnOpen() override;
    void OnCommand(int id, int code) override;
    void OfferWhatsThis();
    void DescribePlugin(int index);

    const std::unique_ptr<CCHelpWind> m_pSimpleHelp;
};

}  // namespace shell
