/*
 * Turns a paper selection into a page, a card size in pixels and a stored configuration. The
 * constructors settle the fields, page() builds a ReportPage from them, cardSize() measures that
 * page in pixels, and config() stores the results of both. Custom rows use the width and length
 * held here, while standard rows go by their paper size and leave these two fields unused.
 */
#include "card/paper_choice.h"

#include "card/paper_catalogue.h"
#include "card/rounding.h"

#include <cmath>
#include <limits>

namespace {

qint32 floorToInt32(double value)
{
    const double floored = std::floor(value);
    // Written as a negation so that NaN, which fails the comparison, also ends here; converting
    // NaN or an out-of-range value to an integer is undefined.
    if (!(floored > double(std::numeric_limits<qint32>::min())))
        return std::numeric_limits<qint32>::min();
    if (floored >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(floored);
}

// A length as the dialog's fields show it: to the hundredth.
double shownLength(double value)
{
    return std::isfinite(value) ? roundToHundredths(value) : value;
}

} // namespace

PaperChoice::PaperChoice(const PaperConfig& config)
{
    // Fields fall back one by one: a bad units number becomes the default's while a valid row and
    // width beside it stay. Zero and negative lengths are finite, so they are kept.
    const PaperConfig defaults = DefaultPaperConfig();
    m_row = PaperRows::isRow(config.PaperIndex()) ? config.PaperIndex() : defaults.PaperIndex();
    const int units = config.UnitsIndex() >= 0 && config.UnitsIndex() < ReportUnitCount ? config.UnitsIndex()
                                                                                        : defaults.UnitsIndex();
    m_units = ReportUnit(units);
    const int orientation = config.Orientation() == 0 || config.Orientation() == 1 ? config.Orientation()
                                                                                   : defaults.Orientation();
    m_orientation = orientation == 0 ? PageOrientation::Portrait : PageOrientation::Landscape;
    m_width = std::isfinite(config.PaperWidth()) ? config.PaperWidth() : defaults.PaperWidth();
    m_length = std::isfinite(config.PaperLength()) ? config.PaperLength() : defaults.PaperLength();
}

PaperChoice::PaperChoice(int row, PageOrientation orientation, ReportUnit units, double width, double length)
    : m_row(PaperRows::isRow(row) ? row : 0)
    , m_orientation(orientation)
    , m_units(units)
    , m_width(width)
    , m_length(length)
{
}

std::optional<PaperChoice> PaperChoice::ofRow(int row, PageOrientation orientation)
{
    const QSizeF paper = PaperRows::row(row).millimetres;
    // An unknown row comes back as 0 x 0 too, so this one test covers it and the own-size row.
    if (paper.isEmpty())
        return std::nullopt;
    return PaperChoice(row, orientation, ReportUnit::MM, paper.width(), paper.height());
}

ReportPage PaperChoice::page(const QPointF& pixelsPerInch) const
{
    ReportPage page(pixelsPerInch.x(), pixelsPerInch.y());
    page.setUnits(m_units);
    page.setPaperSize(PaperRows::row(m_row).paperSize);
    if (page.paperSize() == PaperSizes::Custom) {
        page.setWidth(shownLength(m_width));
        page.setLength(shownLength(m_length));
    }
    page.setOrientation(m_orientation);
    page.setTopMargin(0);
    page.setBottomMargin(0);
    page.setLeftMargin(0);
    page.setRightMargin(0);
    return page;
}

QSize PaperChoice::cardSize(const QPointF& pixelsPerInch) const
{
    ReportPage inPixels = page(pixelsPerInch);
    inPixels.setUnits(ReportUnit::Pixels);
    // Row 0 in landscape at 96 pixels per inch: 210 mm is 793.70 pixels and 148 mm is 559.37, so
    // the card is 793 x 559.
    const QSize across(floorToInt32(shownLength(inPixels.width())), floorToInt32(shownLength(inPixels.length())));
    // At 96 pixels per inch row 6, 148.5 x 210 mm, measures 561 x 793 and becomes 793 x 561 in
    // landscape. Transposing a standard size as well would undo the exchange the page has made.
    if (m_orientation == PageOrientation::Landscape && PaperRows::row(m_row).custom)
        return across.transposed();
    return across;
}

PaperConfig PaperChoice::config(const QPointF& pixelsPerInch) const
{
    const ReportPage shown = page(pixelsPerInch);
    PaperConfig result; // every byte 0: margins, PaperReserved and padding
    result.setPaperIndex(m_row);
    // Read from the page and not from m_width, which a standard row does not use: row 0 in
    // landscape stores 210 x 148 in millimetres.
    result.setPaperWidth(shownLength(shown.width()));
    result.setPaperLength(shownLength(shown.length()));
    result.setOrientation(m_orientation == PageOrientation::Landscape ? 1 : 0);
    result.setUnitsIndex(int(m_units));
    const QSize card = cardSize(pixelsPerInch);
    result.setCardWidth(card.width());
    result.setCardHeight(card.height());
    return result;
}
