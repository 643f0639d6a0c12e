#pragma once
#include "card/report_page.h"

#include <QImage>
#include <QPageSize>
#include <QPointF>
#include <QPrinter>
#include <functional>
#include <memory>

class QPainter;

// The print report of the paper-set dialog: one page of the dialog's page,
// holding a title band across the top and, in it, one picture. One picture
// pixel stands for 1/P inch of paper, P being the screen resolution the page
// captured, and the page is printed from the corner of the sheet, margins and
// all. The report owns the printer object that previews and prints it; the
// choices made in the printer set-up stay there for the life of the report.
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

    // The picture in the band, its place in screen pixels from the band's
    // corner. With auto size, it takes the picture's own size; otherwise it
    // shows at most imageSize of it.
    const QImage& picture() const { return m_picture; }
    // Throws FileError when the file is not a picture that can be read.
    void loadPicture(const QString& fileName);
    void clearPicture() { m_picture = QImage(); }
    QPoint imagePos() const { return m_imagePos; }
    void setImagePos(const QPoint& pos) { m_imagePos = pos; }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize& size) { m_imageSize = size; }
    // Draws the picture at the device's own resolution instead of from its
    // pixels: the drawing paints onto a painter whose coordinates are picture
    // pixels. The picture still gives the size and place. Empty: the pixels.
    void setPictureDrawing(std::function<void(QPainter&)> drawing) { m_pictureDrawing = std::move(drawing); }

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
    QImage m_picture;
    QPoint m_imagePos;
    bool m_autoSize = false;
    QSize m_imageSize;
    QPointF m_printOffset;
    std::function<void(QPainter&)> m_pictureDrawing;
};
