#pragma once
#include <QPointF>
#include <QString>

class QPaintDevice;
class QPainter;
class QPrinter;

// The shift that makes a printer put the page's corner on the sheet's corner:
// millimetres, x to the right and y down, kept per printer name between runs.
// A file printer (PDF) needs none and takes none.
namespace PrintOffset {

constexpr double Minimum = -20.0;
constexpr double Maximum = 20.0;
constexpr double Step = 0.1;
constexpr int Decimals = 1;

// Whether the printer writes a PDF file: PDF output, or an output file named .pdf.
bool isFilePrinter(const QPrinter& printer);
// Whether a page painted on the device is shifted: not on a file printer, not
// into a PDF writer; on a real printer, its preview and images, yes.
bool appliesTo(const QPaintDevice& device);
// The shift in the device's pixels (its logical resolution); zero where it
// does not apply.
QPointF inDevicePixels(const QPointF& millimetres, const QPaintDevice& device);

// Shifts everything painted while it lives, and puts the painter back after.
class Shifted {
public:
    Shifted(QPainter& painter, const QPointF& millimetres);
    ~Shifted();
    Shifted(const Shifted&) = delete;
    Shifted& operator=(const Shifted&) = delete;

private:
    QPainter& m_painter;
};

// The shift stored for a printer name, clamped to the range and rounded to
// the step; zero when none is stored or the name is empty. A printer the
// user's settings do not know takes what earlier versions kept beside
// Install_Path.
QPointF load(const QString& printerName);
// Stores the shift for a printer name in the user's settings (user_settings.h),
// group PrintOffsets. False when it cannot be written, with the reason in error.
bool save(const QString& printerName, const QPointF& millimetres, QString* error = nullptr);
// The value clamped to the range and rounded to the step.
double bounded(double millimetres);

}
