// The document of a property inspector. It holds no data, and only joins the two panes.
#pragma once

#include "platform/classlib/app/Document.h"

class VAROObjD : public CDocument {
    DECLARE_DYNCREATE(VAROObjD)

    // Puts "  Root Class : " in front. The inspectors' own titles go to the base's SetTitle instead.
    void SetTitle(const char* title) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnCloseWindow();
};
