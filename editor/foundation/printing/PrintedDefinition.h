// The text of a class definition, wrapped to the page and printed page after page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/foundation/printing/PrintMetrics.h"

class PrintedDefinition {
public:
    PrintedDefinition() = default;
    // Only lines that end with a line feed are printed.
    PrintedDefinition(std::string_view text, const PrintMetrics& metrics);

    // A wrapped line counts once for each of its rows.
    int CountDefinitionLines() const;
    // Pages count from 1.
    void SeekDefinitionPage(int page);
    // Prints the next page. A wrapped line is never split, so the text may run out a page early.
    void PrintDefinitionText(HDC dc);

private:
    using Rows = std::vector<std::string>;

    Rows Wrap(std::string_view line) const;

    PrintMetrics m_metrics;
    std::vector<Rows> m_lines;
    size_t m_nextLine = 0;
};
