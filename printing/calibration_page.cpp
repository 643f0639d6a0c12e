/*
 * Draws a test sheet with edge rulers, crosses at known distances and instructions, from which a
 * user reads how far the printer is off. print() sets up the page and the painter, then hands the
 * sheet size and the report's offset to paint(), which works in millimetres and converts to device
 * units. The page is drawn with that same offset, so a second print shows what remains to be
 * corrected.
 */
#include "printing/calibration_page.h"

#include "printing/print_offset.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <cmath>

namespace CalibrationPage {

namespace {

QString millimetres(double value)
{
    // One decimal and a point in every locale: -1.5 gives "-1.5 mm" before translation of the
    // unit.
    return QString::number(value, 'f', 1) + QCoreApplication::translate("CalibrationPage", " mm");
}

QString explanation(const QPointF& offset, bool shifted)
{
    const QString now = shifted ? QCoreApplication::translate("CalibrationPage", "This page was printed with a shift of %1 to the right and %2 down.")
                                      .arg(millimetres(offset.x()), millimetres(offset.y()))
                                : QCoreApplication::translate("CalibrationPage", "This page was printed without a shift.");
    return QCoreApplication::translate("CalibrationPage",
               "Print position calibration\n\n"
               "On a correct print, the centre of each cross lies exactly 10 mm and 20 mm from the top and the "
               "left edge of the sheet, and both rulers start at 0 on the edge.\n\n"
               "With a ruler, measure from the left edge of the sheet to the centre of the 10 mm cross. If it is "
               "more than 10 mm, the printer prints too far to the right: enter the difference as a negative "
               "horizontal shift (11.5 mm measured: enter -1.5). If it is less, enter the difference as a positive "
               "shift (8.7 mm measured: enter +1.3). Measure from the top edge in the same way for the vertical "
               "shift: too far down, negative; too far up, positive. Add the value to the shift already entered.\n\n"
               "%1 Print this page again to check the correction.")
        .arg(now);
}

}

void paint(QPainter& painter, const QSizeF& sheet, const QPointF& offset)
{
    // A named object, so that it lasts until paint() returns; a temporary would be gone before the
    // first line is drawn.
    const PrintOffset::Shifted shifted(painter, offset);
    const QPaintDevice* device = painter.device();
    // Device units per millimetre, taken for each axis because the resolutions can differ: 600 dpi
    // gives about 23.6.
    const double perMmX = device->logicalDpiX() / 25.4;
    const double perMmY = device->logicalDpiY() / 25.4;
    auto at = [&](double x, double y) { return QPointF(x * perMmX, y * perMmY); };

    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(LineMillimetres * perMmX);
    // Flat caps end a line at its exact length; square ones would add half the pen width at each
    // end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);

    QFont font(QStringLiteral("Sans Serif"));
    // Text height in millimetres: 2.5 mm at 600 dpi is 59 pixels. The minimum of 1 is there
    // because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, int(std::lround(2.5 * perMmY))));
    painter.setFont(font);

    // Rulers: a tick every millimetre, longer at 5 and longest at 10 with its
    // centimetre beside it, on the side away from the crosshairs.
    for (int mm = 0; mm <= int(sheet.width()); ++mm) {
        // Tens are tested first, since they are multiples of 5 too: 20 gives 5.0, 15 gives 3.5, 13
        // gives 2.0.
        const double length = mm % 10 == 0 ? 5.0 : mm % 5 == 0 ? 3.5 : 2.0;
        painter.drawLine(at(mm, 0), at(mm, length));
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(at(mm + 0.8, 4.5), QString::number(mm / 10));
    }
    for (int mm = 0; mm <= int(sheet.height()); ++mm) {
        const double length = mm % 10 == 0 ? 5.0 : mm % 5 == 0 ? 3.5 : 2.0;
        painter.drawLine(at(0, mm), at(length, mm));
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(at(2.5, mm + 3.5), QString::number(mm / 10));
    }

    for (double d : CrossAt) {
        // The centre is at d on both axes, so one cross serves for measuring from the left and
        // from the top.
        painter.drawLine(at(d - ArmMillimetres, d), at(d + ArmMillimetres, d));
        painter.drawLine(at(d, d - ArmMillimetres), at(d, d + ArmMillimetres));
        // Whole distances lose their decimal: "10.0 mm" becomes "10 mm".
        painter.drawText(at(d + 1.0, d - 1.0), millimetres(d).remove(QStringLiteral(".0")));
    }

    // The explanation, below the crosshairs, as wide as the sheet allows.
    font.setPixelSize(std::max(1, int(std::lround(3.2 * perMmY))));
    // The painter holds its own copy of the font, so the new size takes effect only when set
    // again.
    painter.setFont(font);
    const double left = 30.0;
    // Between 40 and 150 mm, with 10 mm left free at the right where possible: a sheet 210 mm wide
    // gives 150, one of 105 mm gives 65.
    const double width = std::max(40.0, std::min(150.0, sheet.width() - left - 10.0));
    const QRectF box(at(left, 30.0), at(left + width, std::max(60.0, sheet.height() - 10.0)));
    painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     explanation(offset, device && PrintOffset::appliesTo(*device)));
}

PrintReport::PrintResult print(const PrintReport& report, QPrinter& printer,
                               const std::function<bool(int done, int total)>& progress)
{
    // Asked before the printer is touched, so cancelling here leaves its settings unchanged.
    if (progress && !progress(0, 1))
        return PrintReport::PrintResult::Cancelled;
    // Comes before the layout is read and the painter begins, so that the sheet size is that of
    // the report's page.
    report.applyPageTo(printer);
    const QSizeF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintReport::PrintResult::Failed;
    paint(painter, sheet, report.printOffset());
    // The answer is ignored: the only page is already drawn.
    if (progress)
        progress(1, 1);
    // Ended explicitly, not by the destructor, so that a failure to finish reaches the caller.
    return painter.end() ? PrintReport::PrintResult::Printed : PrintReport::PrintResult::Failed;
}

}
