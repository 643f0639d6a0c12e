#pragma once
#include "printing/print_report.h"

#include <QPointF>
#include <functional>

class QPainter;
class QPrinter;

// A page for measuring where a printer really puts the sheet's corner:
// crosshairs at known distances from the top-left corner, a millimetre ruler
// along the top and the left edge with the centimetres numbered, and how to
// turn what was measured into the shift. It is drawn with the shift, so a
// second print checks the correction.
namespace CalibrationPage {

// The crosshairs' centres, each this many millimetres from both the top and
// the left edge of the sheet.
constexpr double CrossAt[] = {10.0, 20.0};
// Half the length of a crosshair's arms, and the width of its lines.
constexpr double ArmMillimetres = 3.0;
constexpr double LineMillimetres = 0.2;

// Paints the page onto a painter open on a device whose (0, 0) is the sheet's
// corner, the shift applied as a report page applies it.
void paint(QPainter& painter, const QSizeF& sheetMillimetres, const QPointF& offsetMillimetres);

// Prints one calibration page of the report's paper with the report's shift
// onto printer. progress as for PrintReport::print.
PrintReport::PrintResult print(const PrintReport& report, QPrinter& printer,
                               const std::function<bool(int done, int total)>& progress = {});

}
