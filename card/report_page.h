#pragma once
#include "card/paper_catalogue.h"

#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The units a page reads and writes its lengths in; the numbers are those of
// the dialog's Units list.
enum class ReportUnit { MM = 0, Inches = 1, Pixels = 2, Characters = 3, Native = 4 };
constexpr int ReportUnitCount = 5;

enum class PageOrientation { Portrait = 0, Landscape = 1 };

// The page of a print report: paper size, width, length, the four margins and
// the orientation. Lengths are held in tenths of a millimetre and read and
// written in the page's current units. The screen resolution that converts to
// and from pixels is captured when the page is made.
//
// Rules of the page:
// - choosing a standard paper size sets width and length to that size's
//   dimensions (exchanged in landscape); Default and Custom leave them alone;
// - width and length can be written only while the size is Custom;
// - setting the orientation applies the present paper size again.
// A card's paper gives its page through PaperChoice (card/paper_choice.h).
class ReportPage {
public:
    // A5 portrait in millimetres, at the screen's logical resolution.
    ReportPage();
    // A page at the given resolution (pixels per inch across and down).
    ReportPage(double pixelsPerInchX, double pixelsPerInchY);

    // The resolution a new page captures: the primary screen's logical dots
    // per inch (96 when there is no screen), unless tests set another.
    static QPointF screenPixelsPerInch();
    static void setScreenPixelsPerInchForTesting(double pixelsPerInch); // 0 restores the screen's

    int paperSize() const { return m_paperSize; }
    void setPaperSize(int size); // numbers outside 0 to 69 are ignored

    PageOrientation orientation() const { return m_orientation; }
    void setOrientation(PageOrientation orientation);

    ReportUnit units() const { return m_units; }
    void setUnits(ReportUnit units);

    // In the current units.
    double width() const;
    void setWidth(double value);
    double length() const;
    void setLength(double value);
    double topMargin() const;
    void setTopMargin(double value);
    double bottomMargin() const;
    void setBottomMargin(double value);
    double leftMargin() const;
    void setLeftMargin(double value);
    double rightMargin() const;
    void setRightMargin(double value);

    // Held values, tenths of a millimetre.
    double widthTenths() const { return m_width; }
    double lengthTenths() const { return m_length; }

    double pixelsPerInchX() const { return m_ppiX; }
    double pixelsPerInchY() const { return m_ppiY; }
    int zoom() const { return m_zoom; }
    // Size of the report font in points; characters are measured in it.
    double fontPointSize() const { return m_fontPoints; }

    enum class Axis { Horizontal, Vertical };
    // Converts tenths of a millimetre to the current units and back.
    double toUnits(double tenths, Axis axis) const;
    double fromUnits(double value, Axis axis) const;

    // The page as held: width x length in millimetres.
    QSizeF sizeMillimetres() const;
    // The sheet as it is printed: a Custom page in landscape is laid out with
    // width and length exchanged, so this always has the card's shape.
    QSizeF printedSizeMillimetres() const;
    // The printed sheet for QPrinter: its portrait size and orientation, with
    // the page's margins.
    QPageLayout pageLayout() const;

private:
    void applyPaperSize();

    int m_paperSize = PaperSizes::A5;
    PageOrientation m_orientation = PageOrientation::Portrait;
    ReportUnit m_units = ReportUnit::MM;
    double m_width = 1480;
    double m_length = 2100;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_ppiX = 96;
    double m_ppiY = 96;
    int m_zoom = 100;
    double m_fontPoints = 10;
};
