/*
 * Keeps the paper, orientation, margins and unit of a report page and turns them into a
 * QPageLayout. Lengths are stored in tenths of a millimetre; setters go through fromUnits and
 * getters through toUnits, so a change of unit alters the numbers read but not the page. Standard
 * sizes come from the catalogue, and applyPaperSize copies them in already turned for landscape.
 * Custom sizes are held as entered and turned later, in printedSizeMillimetres.
 */
#include "printing/report_page.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>

#include <cmath>

namespace {
// One row of the catalogue. The row's index is the size number, so a row put in the middle would
// renumber those after it. Zero measures mark Default and Custom, which have none of their own;
// the width may exceed the length, as for Ledger.
struct PaperSizeInfo {
    const char* name;
    double width;  // mm, portrait
    double length; // mm, portrait
};

// Millimetres per inch, so 8.5 * in is 215.9.
constexpr double in = 25.4;

// The usual printer paper sizes, in the numbering that printer drivers use.
const PaperSizeInfo kPaperSizes[PaperSizes::Count] = {
    {"Default", 0, 0},
    {"Letter 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Letter Small 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Tabloid 11 x 17 in", 11 * in, 17 * in},
    {"Ledger 17 x 11 in", 17 * in, 11 * in},
    {"Legal 8 1/2 x 14 in", 8.5 * in, 14 * in},
    {"Statement 5 1/2 x 8 1/2 in", 5.5 * in, 8.5 * in},
    {"Executive 7 1/2 x 10 in", 7.5 * in, 10 * in},
    {"A3 297 x 420 mm", 297, 420},
    {"A4 210 x 297 mm", 210, 297},
    {"A4 Small 210 x 297 mm", 210, 297},
    {"A5 148 x 210 mm", 148, 210},
    {"B4 (JIS) 250 x 354 mm", 250, 354},
    {"B5 182 x 257 mm", 182, 257},
    {"Folio 8 1/2 x 13 in", 8.5 * in, 13 * in},
    {"Quarto 215 x 275 mm", 215, 275},
    {"10 x 14 in", 10 * in, 14 * in},
    {"11 x 17 in", 11 * in, 17 * in},
    {"Note 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Envelope #9 3 7/8 x 8 7/8 in", 3.875 * in, 8.875 * in},
    {"Envelope #10 4 1/8 x 9 1/2 in", 4.125 * in, 9.5 * in},
    {"Envelope #11 4 1/2 x 10 3/8 in", 4.5 * in, 10.375 * in},
    {"Envelope #12 4 3/4 x 11 in", 4.75 * in, 11 * in},
    {"Envelope #14 5 x 11 1/2 in", 5 * in, 11.5 * in},
    {"C size sheet 17 x 22 in", 17 * in, 22 * in},
    {"D size sheet 22 x 34 in", 22 * in, 34 * in},
    {"E size sheet 34 x 44 in", 34 * in, 44 * in},
    {"Envelope DL 110 x 220 mm", 110, 220},
    {"Envelope C5 162 x 229 mm", 162, 229},
    {"Envelope C3 324 x 458 mm", 324, 458},
    {"Envelope C4 229 x 324 mm", 229, 324},
    {"Envelope C6 114 x 162 mm", 114, 162},
    {"Envelope C65 114 x 229 mm", 114, 229},
    {"Envelope B4 250 x 353 mm", 250, 353},
    {"Envelope B5 176 x 250 mm", 176, 250},
    {"Envelope B6 125 x 176 mm", 125, 176},
    {"Envelope Italy 110 x 230 mm", 110, 230},
    {"Envelope Monarch 3 7/8 x 7 1/2 in", 3.875 * in, 7.5 * in},
    {"Envelope 6 3/4 3 5/8 x 6 1/2 in", 3.625 * in, 6.5 * in},
    {"US Std Fanfold 14 7/8 x 11 in", 14.875 * in, 11 * in},
    {"German Std Fanfold 8 1/2 x 12 in", 8.5 * in, 12 * in},
    {"German Legal Fanfold 8 1/2 x 13 in", 8.5 * in, 13 * in},
    {"B4 (ISO) 250 x 353 mm", 250, 353},
    {"Japanese Postcard 100 x 148 mm", 100, 148},
    {"9 x 11 in", 9 * in, 11 * in},
    {"10 x 11 in", 10 * in, 11 * in},
    {"15 x 11 in", 15 * in, 11 * in},
    {"Envelope Invite 220 x 220 mm", 220, 220},
    {"A6 105 x 148 mm", 105, 148},
    {"Japanese Double Postcard 200 x 148 mm", 200, 148},
    {"Letter Extra 9 1/2 x 12 in", 9.5 * in, 12 * in},
    {"Legal Extra 9 1/2 x 15 in", 9.5 * in, 15 * in},
    {"Tabloid Extra 11.69 x 18 in", 11.69 * in, 18 * in},
    {"A4 Extra 9.27 x 12.69 in", 9.27 * in, 12.69 * in},
    {"Letter Transverse 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"A4 Transverse 210 x 297 mm", 210, 297},
    {"Letter Extra Transverse 9 1/2 x 12 in", 9.5 * in, 12 * in},
    {"SuperA/A4 227 x 356 mm", 227, 356},
    {"SuperB/A3 305 x 487 mm", 305, 487},
    {"Letter Plus 8 1/2 x 12.69 in", 8.5 * in, 12.69 * in},
    {"A4 Plus 210 x 330 mm", 210, 330},
    {"A5 Transverse 148 x 210 mm", 148, 210},
    {"B5 (JIS) Transverse 182 x 257 mm", 182, 257},
    {"A3 Extra 322 x 445 mm", 322, 445},
    {"A5 Extra 174 x 235 mm", 174, 235},
    {"B5 (ISO) Extra 201 x 276 mm", 201, 276},
    {"A2 420 x 594 mm", 420, 594},
    {"A3 Transverse 297 x 420 mm", 297, 420},
    {"A3 Extra Transverse 322 x 445 mm", 322, 445},
    {"Custom Size", 0, 0},
};

// Zero means no test value is set, and the real screen is asked.
double s_testPixelsPerInch = 0;

// The report font is 13 pixels high; its size in points at the given
// resolution, to the nearest point (10 at 96 pixels per inch).
double reportFontPoints(double pixelsPerInch)
{
    // At 120 pixels per inch, 13 * 72 / 120 = 7.8 rounds to 8.
    return pixelsPerInch > 0 ? std::round(13.0 * 72.0 / pixelsPerInch) : 10.0;
}
}

namespace PaperSizes {
bool isValid(int size)
{
    return size >= 0 && size < Count;
}

bool isStandard(int size)
{
    return isValid(size) && size != Default && size != Custom;
}

QString displayName(int size)
{
    return isValid(size) ? QString::fromLatin1(kPaperSizes[size].name) : QString();
}

QSizeF portraitMillimetres(int size)
{
    if (!isStandard(size))
        return QSizeF(0, 0);
    return QSizeF(kPaperSizes[size].width, kPaperSizes[size].length);
}

// The match is exact, including case and spaces. The -1 for an unknown name fails isValid, so
// setPaperSize ignores it.
int findByName(const QString& name)
{
    for (int size = 0; size < Count; ++size) {
        if (name == QLatin1String(kPaperSizes[size].name))
            return size;
    }
    return -1;
}
}

// Takes the test value first, then the primary screen, and 96 when neither gives a usable number.
QPointF ReportPage::screenPixelsPerInch()
{
    if (s_testPixelsPerInch > 0)
        return QPointF(s_testPixelsPerInch, s_testPixelsPerInch);
    // A program without a GUI application object has no screen to ask, so the type is checked
    // before primaryScreen is called.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double x = screen->logicalDotsPerInchX();
            const double y = screen->logicalDotsPerInchY();
            if (x > 0 && y > 0)
                return QPointF(x, y);
        }
    }
    return QPointF(96, 96);
}

// Zero or a negative number removes the test value. Pages already built keep the resolution they
// captured.
void ReportPage::setScreenPixelsPerInchForTesting(double pixelsPerInch)
{
    s_testPixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 0;
}

ReportPage::ReportPage()
    : ReportPage(screenPixelsPerInch().x(), screenPixelsPerInch().y())
{
}

// Members are initialised in the order the class declares them, so m_ppiY has to be declared
// before m_fontPoints, which is computed from it. The fallback to 96 keeps a zero out of the
// divisions in toUnits and fromUnits.
ReportPage::ReportPage(double pixelsPerInchX, double pixelsPerInchY)
    : m_ppiX(pixelsPerInchX > 0 ? pixelsPerInchX : 96)
    , m_ppiY(pixelsPerInchY > 0 ? pixelsPerInchY : 96)
    , m_fontPoints(reportFontPoints(m_ppiY))
{
    applyPaperSize();
}

void ReportPage::setPaperSize(int size)
{
    if (!PaperSizes::isValid(size))
        return;
    m_paperSize = size;
    applyPaperSize();
}

void ReportPage::applyPaperSize()
{
    // Default and Custom leave the measures alone, so a page switched from A4 to Custom starts
    // with the measures it had.
    if (!PaperSizes::isStandard(m_paperSize))
        return;
    const QSizeF mm = PaperSizes::portraitMillimetres(m_paperSize);
    // Held in tenths of a millimetre; the catalogue's inch sizes come out
    // exact to well below a hundredth of a millimetre.
    const double width = std::round(mm.width() * 1000.0) / 100.0;
    // Times 1000 and over 100 rounds to a thousandth of a millimetre and gives tenths: 10.375
    // inches are 263.525 mm, held as 2635.25.
    const double length = std::round(mm.height() * 1000.0) / 100.0;
    if (m_orientation == PageOrientation::Landscape) {
        m_width = length;
        m_length = width;
    } else {
        m_width = width;
        m_length = length;
    }
}

void ReportPage::setOrientation(PageOrientation orientation)
{
    m_orientation = orientation;
    // Setting the same size again lays a standard paper out for the new orientation. A custom size
    // keeps its numbers.
    setPaperSize(m_paperSize);
}

void ReportPage::setUnits(ReportUnit units)
{
    m_units = units;
}

// Has to stay the exact inverse of fromUnits, case by case, or a value written and read back would
// drift.
double ReportPage::toUnits(double tenths, Axis axis) const
{
    const bool horizontal = axis == Axis::Horizontal;
    switch (m_units) {
    case ReportUnit::MM:
        return tenths / 10.0;
    case ReportUnit::Inches:
        return tenths / 254.0;
    case ReportUnit::Pixels:
        // At 96 pixels per inch, 254 tenths give 96 pixels at zoom 100 and 48 at zoom 50.
        return tenths / (254.0 / (horizontal ? m_ppiX : m_ppiY)) * m_zoom / 100.0;
    case ReportUnit::Characters:
        // With a 10-point font a character counts as 80 / 10 / 2.54 = 3.15 mm across, so 254
        // tenths are about 8.06 characters.
        return tenths / ((horizontal ? 80.0 : 145.3) / m_fontPoints / 2.54) / 10.0;
    case ReportUnit::Native:
        break;
    }
    return tenths;
}

double ReportPage::fromUnits(double value, Axis axis) const
{
    const bool horizontal = axis == Axis::Horizontal;
    switch (m_units) {
    case ReportUnit::MM:
        return value * 10.0;
    case ReportUnit::Inches:
        return value * 254.0;
    case ReportUnit::Pixels:
        // The reverse of the example in toUnits: 48 pixels at zoom 50 are 96 at full size, which
        // is 254 tenths.
        return value * 100.0 / m_zoom * (254.0 / (horizontal ? m_ppiX : m_ppiY));
    case ReportUnit::Characters:
        return value * 10.0 * ((horizontal ? 80.0 : 145.3) / m_fontPoints / 2.54);
    case ReportUnit::Native:
        break;
    }
    return value;
}

double ReportPage::width() const { return toUnits(m_width, Axis::Horizontal); }
double ReportPage::length() const { return toUnits(m_length, Axis::Vertical); }

void ReportPage::setWidth(double value)
{
    // Other sizes ignore the value, since their measures belong to the catalogue and would be
    // overwritten at the next change of size or orientation.
    if (m_paperSize == PaperSizes::Custom)
        m_width = fromUnits(value, Axis::Horizontal);
}

void ReportPage::setLength(double value)
{
    if (m_paperSize == PaperSizes::Custom)
        m_length = fromUnits(value, Axis::Vertical);
}

// Each margin converts along the axis it is measured on, which counts in pixels and characters,
// where the two axes can differ.
double ReportPage::topMargin() const { return toUnits(m_topMargin, Axis::Vertical); }
void ReportPage::setTopMargin(double value) { m_topMargin = fromUnits(value, Axis::Vertical); }
double ReportPage::bottomMargin() const { return toUnits(m_bottomMargin, Axis::Vertical); }
void ReportPage::setBottomMargin(double value) { m_bottomMargin = fromUnits(value, Axis::Vertical); }
double ReportPage::leftMargin() const { return toUnits(m_leftMargin, Axis::Horizontal); }
void ReportPage::setLeftMargin(double value) { m_leftMargin = fromUnits(value, Axis::Horizontal); }
double ReportPage::rightMargin() const { return toUnits(m_rightMargin, Axis::Horizontal); }
void ReportPage::setRightMargin(double value) { m_rightMargin = fromUnits(value, Axis::Horizontal); }

QSizeF ReportPage::sizeMillimetres() const
{
    return QSizeF(m_width / 10.0, m_length / 10.0);
}

QSizeF ReportPage::printedSizeMillimetres() const
{
    const QSizeF held = sizeMillimetres();
    // A custom page held as 100 x 200 prints as 200 x 100 in landscape. A4 is already held as 297
    // x 210 then, and turning it here would undo that.
    if (m_paperSize == PaperSizes::Custom && m_orientation == PageOrientation::Landscape)
        return held.transposed();
    return held;
}

QPageLayout ReportPage::pageLayout() const
{
    const QSizeF printed = printedSizeMillimetres();
    const bool landscape = m_orientation == PageOrientation::Landscape;
    // QPageLayout takes the upright size and turns it itself, so A4 landscape goes back from 297 x
    // 210 to 210 x 297. Passing the turned size would turn the page twice.
    const QSizeF portrait = landscape ? printed.transposed() : printed;
    // An exact match keeps a custom size that is slightly off a standard one from being taken for
    // it.
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // QMarginsF takes left, top, right, bottom in that order; dividing by 10 gives millimetres.
    const QMarginsF margins(m_leftMargin / 10.0, m_topMargin / 10.0, m_rightMargin / 10.0, m_bottomMargin / 10.0);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}
