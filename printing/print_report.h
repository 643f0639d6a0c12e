#pragma once
#include "card/report_page.h"

#include <QPageSize>
#include <QPointF>
#include <QPrinter>
#include <functional>
#include <memory>

class QPainter;

// The print report: one page of a card's paper, holding a title band across
// the top and, in it, the card. One card pixel stands for 1/P inch of paper,
// P being the screen resolution the page captured, and the page is printed
// from the corner of the sheet, margins and all. The report owns the printer
// object that previews and prints it; the choices made in the printer set-up
// stay there for the life of the report.
class PrintReport {
public:
    explicit PrintReport(ReportPage& page);
    ~PrintReport();

    ReportPage& page() { return m_page; }
    const ReportPage& page() const { return m_page; }
    QPrinter& printer() { return *m_printer; }

    // The title band: white, as wide as the page, starting at the page's top
    // margin. Its height is read and written in the page's units.
    double bandHeight() const;
    void setBandHeight(double value);

    // The card in the band, its place in screen pixels from the band's
    // corner: drawing paints it onto a painter whose coordinates are card
    // pixels, at the device's own resolution, cut to size.
    using CardDrawing = std::function<void(QPainter&)>;
    void setCard(const QSize& size, CardDrawing drawing);
    void setCardPos(const QPoint& pos) { m_cardPos = pos; }
    // The card as Print puts it on its page: all four margins 0, the band the
    // whole page long, the card at its corner.
    void placeCard(const QSize& size, CardDrawing drawing);

    // The printer's calibrated shift of the whole page, in millimetres, x to
    // the right and y down. paintPage applies it except on a file printer.
    QPointF printOffset() const { return m_printOffset; }
    void setPrintOffset(const QPointF& millimetres) { m_printOffset = millimetres; }

    // There is no data: the title band prints once, on one page.
    int pageCount() const { return 1; }

    // The paper of a page as a QPageSize: a standard size by its own
    // identifier where Qt knows it, any other as a custom size.
    static QPageSize pageSizeOf(const ReportPage& page);
    // Puts the page's paper, orientation and margins on a printer, which
    // then paints from the corner of the sheet.
    void applyPageTo(QPrinter& printer) const;

    // Paints the page onto a painter open on a printer whose page this is.
    void paintPage(QPainter& painter) const;

    enum class PrintResult { Printed, Cancelled, Failed, NothingToPrint };
    // Prints the pages in the printer's page range, as many copies as it
    // asks for that it does not make itself. Before each page, progress is
    // called with the number of pages done and the total; returning false
    // cancels the print.
    PrintResult print(QPrinter& printer, const std::function<bool(int done, int total)>& progress = {}) const;

private:
    ReportPage& m_page;
    std::unique_ptr<QPrinter> m_printer;
    double m_bandHeight = 0; // tenths of a millimetre
    QSize m_cardSize;
    CardDrawing m_cardDrawing;
    QPoint m_cardPos;
    QPointF m_printOffset;
};
