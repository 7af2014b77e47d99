/*
 * Lays out one printout as numbered pages. The constructor reads the control's items and wraps the
 * definition, and counting and printing then work from those stored results. Item pages are found
 * from the page number alone, but the definition keeps its own position, so its pages depend on
 * StartAtPage and on being printed in order.
 */
#include "editor/foundation/printing/PrintJob.h"

#include "editor/foundation/ItemImages.h"
#include "editor/foundation/Texts.h"

namespace {

constexpr int kLinesPerHeading = 2;

PrintedItems ReadItems(const PrintSource& source) {
    if (!source.control) return {};
    if (!PrintsList(source.mode)) return ReadTreeItems(source.control);
    return ReadListItems(source.control, source.mode == PrintMode::ObjectsTab ? ItemImage::Instance : ItemImage::Query);
}

}  // namespace

PrintJob::PrintJob(const PrintSource& source, const PrintMetrics& metrics)
    : m_source(source), m_metrics(metrics), m_items(ReadItems(source)), m_definition(source.definition, metrics) {}

int PrintJob::CountHeaderLines() const {
    if (m_source.mode == PrintMode::DetailsTab) return 2 * kLinesPerHeading;
    return PrintsList(m_source.mode) || m_source.mode == PrintMode::MethodsTab ? kLinesPerHeading : 0;
}

int PrintJob::CountPrintLines() const {
    if (m_source.mode == PrintMode::ClassDefinition) return m_definition.CountDefinitionLines();
    return CountHeaderLines() + static_cast<int>(m_items.size());
}

int PrintJob::CountPages() const {
    const int linesPerPage =
        m_source.mode == PrintMode::ClassDefinition ? m_metrics.DefinitionLinesPerPage() : m_metrics.LinesPerPage();
    // Rounds up: at 30 lines a page, 60 lines take 2 pages and 61 take 3. The divisor is at least
    // 1, and no lines give no pages.
    return (CountPrintLines() + linesPerPage - 1) / linesPerPage;
}

void PrintJob::PrintPage(HDC dc, int page) {
    const int titleTop = m_metrics.dpiY / 4;
    PrintText(dc, m_metrics.dpiX, titleTop, m_source.title);
    PrintText(dc, m_metrics.pageWidth - m_metrics.dpiX * 3 / 2, titleTop,
              LoadText(IDS_PAGE).Str() + " " + std::to_string(page));
    if (page == 1 && CountHeaderLines() > 0) PrintTabHeading(dc);

    // The item on the page's first line. Headings make it negative on page 1, which pushes the
    // items down: with 30 lines a page and 4 heading lines, page 1 starts at -4 and page 2 at 26.
    const int first = m_metrics.LinesPerPage() * (page - 1) - CountHeaderLines();
    if (m_source.mode == PrintMode::ClassDefinition)
        m_definition.PrintDefinitionText(dc);
    else if (PrintsList(m_source.mode))
        PrintListItems(dc, m_metrics, m_items, first);
    else
        PrintTreeItems(dc, m_metrics, m_items, first);
}

void PrintJob::PrintTabHeading(HDC dc) const {
    PrintText(dc, m_metrics.dpiX, m_metrics.dpiY,
              PropertyLabel(m_source.className, LoadText(static_cast<UINT>(m_source.mode))).Str());
    if (m_source.mode != PrintMode::DetailsTab) return;

    std::string heading = LoadText(IDS_SUPERCLASSES_HEADING).Str();
    // For a text of spaces only, the search yields npos and the whole heading is erased.
    heading.erase(0, heading.find_first_not_of(' '));
    PrintText(dc, m_metrics.dpiX, m_metrics.dpiY + kLinesPerHeading * m_metrics.LineHeight(), heading);
}
