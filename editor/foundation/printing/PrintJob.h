// One printout of a tree, a tab of the Class Browser or a class definition. It needs no printer: any device context
// will do.
#pragma once

#include <string>

#include "editor/foundation/printing/PrintMode.h"
#include "editor/foundation/printing/PrintedDefinition.h"
#include "editor/foundation/printing/PrintedItems.h"

struct PrintSource {
    PrintMode mode = PrintMode::WindowTree;
    std::string title{};
    // The tree or list control, unless a definition is printed.
    HWND control = nullptr;
    // For a tab: the class whose items it shows.
    std::string className{};
    std::string definition{};
};

class PrintJob {
public:
    PrintJob(const PrintSource& source, const PrintMetrics& metrics);

    int CountPages() const;
    // Pages are printed in order, from the one given here.
    void StartAtPage(int page) { m_definition.SeekDefinitionPage(page); }
    void PrintPage(HDC dc, int page);

private:
    int CountHeaderLines() const;
    int CountPrintLines() const;
    void PrintTabHeading(HDC dc) const;

    PrintSource m_source;
    PrintMetrics m_metrics;
    PrintedItems m_items;
    PrintedDefinition m_definition;
};
