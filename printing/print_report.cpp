/*
 * Keeps the layout of one report page in tenths of a millimetre and card pixels, and turns it into
 * device dots only while painting, from the resolution of the device at hand. The setters store
 * the band and the card; paintPage reads them and leaves the report unchanged. print first puts
 * the paper on the printer through applyPageTo, then calls paintPage once for each page of each
 * copy, asking the progress callback between pages whether to go on. The page is the caller's
 * object, held by reference, so margins changed here or there show in the next painting.
 */
#include "printing/print_report.h"

#include "printing/print_offset.h"

#include <QPainter>

#include <algorithm>

// The page must outlive the report, which holds only a reference to it.
PrintReport::PrintReport(ReportPage& page)
    : m_page(page)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The report's own printer settings: one copy, one-sided, all pages,
    // the printer's automatic paper source.
    m_printer->setCopyCount(1);
    m_printer->setDuplex(QPrinter::DuplexNone);
    m_printer->setPrintRange(QPrinter::AllPages);
    m_printer->setPaperSource(QPrinter::Auto);
    applyPageTo(*m_printer);
}

PrintReport::~PrintReport() = default;

double PrintReport::bandHeight() const
{
    return m_page.toUnits(m_bandHeight, ReportPage::Axis::Vertical);
}

void PrintReport::setBandHeight(double value)
{
    // A negative height is stored as 0, so the band never reaches above its top edge.
    m_bandHeight = std::max(0.0, m_page.fromUnits(value, ReportPage::Axis::Vertical));
}

void PrintReport::setCard(const QSize& size, CardDrawing drawing)
{
    m_cardSize = size;
    m_cardDrawing = std::move(drawing);
}

void PrintReport::placeCard(const QSize& size, CardDrawing drawing)
{
    // The margins are cleared before the band height is worked out, because that height is the
    // page length less the top and bottom margins. They stay cleared on the caller's page
    // afterwards.
    m_page.setTopMargin(0);
    m_page.setBottomMargin(0);
    m_page.setLeftMargin(0);
    m_page.setRightMargin(0);
    setBandHeight(m_page.length() - m_page.topMargin() - m_page.bottomMargin());
    setCardPos(QPoint(0, 0));
    setCard(size, std::move(drawing));
}

// The layout's page size is the portrait one; applyPageTo sets the orientation separately. Exact
// matching keeps a paper slightly off a standard size from being snapped to it.
QPageSize PrintReport::pageSizeOf(const ReportPage& page)
{
    const QPageLayout layout = page.pageLayout();
    const QSizeF portrait = layout.pageSize().size(QPageSize::Millimeter);
    if (PaperSizes::isStandard(page.paperSize())) {
        // Qt names the standard sizes it knows when their dimensions match.
        const QPageSize::PageSizeId id = QPageSize::id(portrait, QPageSize::Millimeter, QPageSize::ExactMatch);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    return QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void PrintReport::applyPageTo(QPrinter& printer) const
{
    const QPageLayout layout = m_page.pageLayout();
    // Full page mode puts the origin at the sheet's corner, which is why paintPage adds the
    // margins itself. It comes first because in this mode Qt does not hold the margins to the
    // printer's minimum.
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(m_page));
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(layout.margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
}

void PrintReport::paintPage(QPainter& painter) const
{
    // The whole page moves by the printer's calibrated shift.
    const PrintOffset::Shifted shifted(painter, m_printOffset);

    const QPaintDevice* device = painter.device();
    const double deviceX = device->logicalDpiX();
    const double deviceY = device->logicalDpiY();
    // An inch is 254 tenths of a millimetre, so at 600 dpi one tenth is about 2.36 dots.
    const double perTenthX = deviceX / 254.0;
    const double perTenthY = deviceY / 254.0;
    const QSizeF paper = m_page.printedSizeMillimetres() * 10.0;

    // The band lies inside the margins; the picture inside the band.
    QRectF band(m_page.fromUnits(m_page.leftMargin(), ReportPage::Axis::Horizontal) * perTenthX,
                m_page.fromUnits(m_page.topMargin(), ReportPage::Axis::Vertical) * perTenthY, 0, 0);
    const double rightTenths = m_page.fromUnits(m_page.rightMargin(), ReportPage::Axis::Horizontal);
    // This is the right edge less the left one: paper 2100 tenths wide with side margins of 100
    // gives 2000 - 100 = 1900 tenths.
    band.setWidth(std::max(0.0, paper.width() - rightTenths) * perTenthX - band.left());
    band.setHeight(m_bandHeight * perTenthY);

    painter.save();
    painter.fillRect(band, Qt::white);
    if (m_cardDrawing && !m_cardSize.isEmpty()) {
        // One card pixel per 1/P inch.
        const double scaleX = deviceX / m_page.pixelsPerInchX();
        const double scaleY = deviceY / m_page.pixelsPerInchY();
        // At 600 dpi and 96 card pixels per inch the scale is 6.25, so a card 400 pixels wide
        // covers 2500 dots.
        const QRectF target(band.left() + m_cardPos.x() * scaleX, band.top() + m_cardPos.y() * scaleY,
                            m_cardSize.width() * scaleX, m_cardSize.height() * scaleY);
        // Both clips are in the coordinates of band and target, so they must be set before the
        // painter is moved and scaled to card pixels.
        painter.setClipRect(band);
        painter.setClipRect(target, Qt::IntersectClip);
        painter.translate(target.topLeft());
        painter.scale(scaleX, scaleY);
        m_cardDrawing(painter);
    }
    painter.restore();
}

PrintReport::PrintResult PrintReport::print(QPrinter& printer,
                                            const std::function<bool(int done, int total)>& progress) const
{
    int first = 1;
    int last = pageCount();
    // The range is cut to the pages that exist: 1 to 3 becomes 1 to 1, while 2 to 3 leaves first
    // at 2 and last at 1, so nothing is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    if (first > last)
        return PrintResult::NothingToPrint;
    // Drivers that make the copies themselves take the page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const int total = copies * (last - first + 1);

    // Asked before the painter opens the printer, so cancelling here starts no print job.
    if (progress && !progress(0, total))
        return PrintResult::Cancelled;
    applyPageTo(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::Failed;
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            // begin has already opened the first sheet; a new page is needed only from the second
            // on, or a blank one would come out.
            if (done > 0) {
                if (progress && !progress(done, total)) {
                    printer.abort();
                    painter.end();
                    return PrintResult::Cancelled;
                }
                if (!printer.newPage()) {
                    painter.end();
                    return PrintResult::Failed;
                }
            }
            paintPage(painter);
            ++done;
        }
    }
    // The answer is ignored, since every page is painted by now.
    if (progress)
        progress(done, total);
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}
