/*
 * Keeps a page's lengths in one fixed unit and converts only at the accessors, so changing the
 * units never alters the page. Paper size and orientation come together in applyPaperSize(), which
 * fills in width and length for standard sizes and leaves other sizes alone. A Custom page in
 * landscape therefore still holds its sides unexchanged until printedSizeMillimetres() swaps them,
 * and pageLayout() builds on that result. The resolution and the font size derived from it are set
 * once, in the constructor.
 */
#include "card/report_page.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>

#include <cmath>

namespace {
// Shared by the whole process; 0 means that the screen decides.
double s_testPixelsPerInch = 0;

// The report font is 13 pixels high; its size in points at the given
// resolution, to the nearest point (10 at 96 pixels per inch).
double reportFontPoints(double pixelsPerInch)
{
    // At 120 pixels per inch, 936 / 120 = 7.8 gives 8 points.
    return pixelsPerInch > 0 ? std::round(13.0 * 72.0 / pixelsPerInch) : 10.0;
}
}

QPointF ReportPage::screenPixelsPerInch()
{
    if (s_testPixelsPerInch > 0)
        return QPointF(s_testPixelsPerInch, s_testPixelsPerInch);
    // Screens exist only under a QGuiApplication; with a plain QCoreApplication, or no application
    // at all, the cast gives null and the fallback of 96 applies.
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

void ReportPage::setScreenPixelsPerInchForTesting(double pixelsPerInch)
{
    s_testPixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 0;
}

ReportPage::ReportPage()
    : ReportPage(screenPixelsPerInch().x(), screenPixelsPerInch().y())
{
}

// The font size is computed from m_ppiY, not from the argument, so it uses the corrected
// resolution; this needs m_ppiY declared before m_fontPoints in the class.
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

// Reads the size afresh from the catalogue's portrait dimensions rather than swapping the held
// ones, so applying it repeatedly gives the same result. A sheet of 148 x 210 mm is held as 1480 x
// 2100, in landscape as 2100 x 1480.
void ReportPage::applyPaperSize()
{
    if (!PaperSizes::isStandard(m_paperSize))
        return;
    const QSizeF mm = PaperSizes::portraitMillimetres(m_paperSize);
    // Held in tenths of a millimetre; the catalogue's inch sizes come out
    // exact to well below a hundredth of a millimetre.
    const double width = std::round(mm.width() * 1000.0) / 100.0;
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
    setPaperSize(m_paperSize);
}

void ReportPage::setUnits(ReportUnit units)
{
    m_units = units;
}

// Pixels and characters depend on the axis, the other units do not. At 96 pixels per inch and zoom
// 100, 254 tenths give 96 pixels. With a 10 point font, a width of 1480 gives 1480 / (80 / 10 /
// 2.54) / 10, about 46.99 characters.
double ReportPage::toUnits(double tenths, Axis axis) const
{
    const bool horizontal = axis == Axis::Horizontal;
    switch (m_units) {
    case ReportUnit::MM:
        return tenths / 10.0;
    case ReportUnit::Inches:
        return tenths / 254.0;
    case ReportUnit::Pixels:
        return tenths / (254.0 / (horizontal ? m_ppiX : m_ppiY)) * m_zoom / 100.0;
    case ReportUnit::Characters:
        return tenths / ((horizontal ? 80.0 : 145.3) / m_fontPoints / 2.54) / 10.0;
    case ReportUnit::Native:
        break;
    }
    return tenths;
}

// The inverse of toUnits(), with the same factors, so a change to one formula needs the matching
// change in the other; 96 pixels at 96 per inch and zoom 100 give 254 tenths again.
double ReportPage::fromUnits(double value, Axis axis) const
{
    const bool horizontal = axis == Axis::Horizontal;
    switch (m_units) {
    case ReportUnit::MM:
        return value * 10.0;
    case ReportUnit::Inches:
        return value * 254.0;
    case ReportUnit::Pixels:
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
    // For other paper sizes the value is dropped silently, without an error to the caller.
    if (m_paperSize == PaperSizes::Custom)
        m_width = fromUnits(value, Axis::Horizontal);
}

void ReportPage::setLength(double value)
{
    if (m_paperSize == PaperSizes::Custom)
        m_length = fromUnits(value, Axis::Vertical);
}

// Margins can be set for any paper size, are not range-checked, and stay on their own sides when
// the orientation changes.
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
    // Standard sizes were already exchanged by applyPaperSize(); swapping them here too would undo
    // it. A Custom page held as 100 x 150 mm prints as 150 x 100 in landscape.
    if (m_paperSize == PaperSizes::Custom && m_orientation == PageOrientation::Landscape)
        return held.transposed();
    return held;
}

QPageLayout ReportPage::pageLayout() const
{
    const QSizeF printed = printedSizeMillimetres();
    const bool landscape = m_orientation == PageOrientation::Landscape;
    // QPageLayout turns the sheet itself, so it must be given the portrait size; passing the
    // landscape size would turn it twice.
    const QSizeF portrait = landscape ? printed.transposed() : printed;
    // ExactMatch keeps Qt from replacing a size by a standard one that is merely close to it.
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QMarginsF margins(m_leftMargin / 10.0, m_topMargin / 10.0, m_rightMargin / 10.0, m_bottomMargin / 10.0);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}
