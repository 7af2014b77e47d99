/*
 * Splits a definition into lines and wraps each into rows once, at construction, so that counting,
 * seeking and printing agree on the rows. The next line to print is remembered between calls:
 * printing moves it forward and seeking sets it anew.
 */
#include "editor/foundation/printing/PrintedDefinition.h"

#include <algorithm>
#include <utility>

#include "editor/foundation/printing/PrintedItems.h"

namespace {

constexpr size_t kLongestLine = 255;

}  // namespace

PrintedDefinition::PrintedDefinition(std::string_view text, const PrintMetrics& metrics) : m_metrics(metrics) {
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        m_lines.push_back(Wrap(text.substr(0, std::min(end, kLongestLine))));
}

PrintedDefinition::Rows PrintedDefinition::Wrap(std::string_view line) const {
    Rows rows;
    size_t room = m_metrics.CharactersPerFirstLine();
    // The body runs at least once, so an empty line still gets a row and keeps its height on
    // paper.
    do {
        rows.emplace_back(line.substr(0, room));
        line.remove_prefix(rows.back().size());
        room = m_metrics.CharactersPerFurtherLine();
    } while (!line.empty());
    return rows;
}

int PrintedDefinition::CountDefinitionLines() const {
    size_t count = 0;
    for (const Rows& rows : m_lines) count += rows.size();
    return static_cast<int>(count);
}

void PrintedDefinition::SeekDefinitionPage(int page) {
    int rowsToPass = m_metrics.DefinitionLinesPerPage() * (page - 1);
    for (m_nextLine = 0; m_nextLine < m_lines.size() && rowsToPass > 0; ++m_nextLine)
        rowsToPass -= static_cast<int>(m_lines[m_nextLine].size());
}

void PrintedDefinition::PrintDefinitionText(HDC dc) {
    // The limit is tested only between lines: with 60 rows a page, a line of 3 rows that starts at
    // row 59 is still printed whole.
    for (int row = 0; m_nextLine < m_lines.size() && row < m_metrics.DefinitionLinesPerPage(); ++m_nextLine) {
        int x = m_metrics.dpiX;
        for (const std::string& text : m_lines[m_nextLine])
            PrintText(dc, std::exchange(x, 0), m_metrics.dpiY + m_metrics.textHeight * row++, text);
    }
}
