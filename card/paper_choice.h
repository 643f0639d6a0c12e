#pragma once
#include "card/paper_config.h"
#include "card/report_page.h"

#include <QPointF>
#include <QSize>

#include <optional>

// The paper a card is printed on, as the paper dialog's fields hold it: the
// row of the paper list, the orientation, the units, and the width and length
// in those units. It gives the page the card prints on and the card's size in
// pixels, which is that page measured in screen pixels. The paper dialog, the
// print command and the exports all take the page and the card size from here.
class PaperChoice {
public:
    // The paper of a card file. Values a damaged file may hold (a row, units
    // or orientation outside their lists, a width or length that is not a
    // number) fall back to the default paper's.
    explicit PaperChoice(const PaperConfig& config);
    // The paper as the dialog's fields give it; row is a row of the list.
    PaperChoice(int row, PageOrientation orientation, ReportUnit units, double width, double length);

    // The paper of a row with a size of its own (a standard size or a
    // half-fold row) in millimetres; none for the own-size row and numbers
    // outside the list. The templates are made of these at 96 pixels per inch.
    static std::optional<PaperChoice> ofRow(int row, PageOrientation orientation);

    int row() const { return m_row; }
    PageOrientation orientation() const { return m_orientation; }
    ReportUnit units() const { return m_units; }
    // In the units, as given; the page of a custom row takes them to the
    // hundredth. A custom row keeps them as typed in either orientation.
    double width() const { return m_width; }
    double length() const { return m_length; }

    // The page: the row's paper size (a custom row with this width and
    // length), the orientation and units, no margins; at the resolution given
    // in pixels per inch across and down.
    ReportPage page(const QPointF& pixelsPerInch = ReportPage::screenPixelsPerInch()) const;

    // The card's size in pixels: the page in pixels at that resolution, each
    // side to the hundredth and then rounded down. A custom paper in landscape
    // keeps its width and length as typed, and the card takes them exchanged;
    // a standard size is exchanged by the page.
    QSize cardSize(const QPointF& pixelsPerInch = ReportPage::screenPixelsPerInch()) const;

    // The paper configuration a card stores for this paper: the row, the
    // page's width and length in the units to the hundredth, the orientation,
    // the units and the card size; every other byte 0.
    PaperConfig config(const QPointF& pixelsPerInch = ReportPage::screenPixelsPerInch()) const;

private:
    int m_row = 0;
    PageOrientation m_orientation = PageOrientation::Portrait;
    ReportUnit m_units = ReportUnit::MM;
    double m_width = 0;
    double m_length = 0;
};
