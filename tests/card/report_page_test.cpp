/*
 * Tests the numbered paper sizes and the report page that takes its dimensions from them. A page
 * keeps its width and length in tenths of a millimetre; the chosen unit only converts what is read
 * and written. The paper size decides whether a new width or length is accepted, and for a
 * standard size the orientation decides which side is the width. The pixels per inch are fixed
 * when a page is created, and the printed sheet is worked out from size and orientation together.
 */
#include "card/report_page.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(PaperSizes, CatalogueHasSeventyUniquelyNamedSizes)
{
    QSet<QString> names;
    for (int size = 0; size < PaperSizes::Count; ++size) {
        const QString name = PaperSizes::displayName(size);
        EXPECT_FALSE(name.isEmpty()) << size;
        names.insert(name);
        // The name must lead back to the same number, so two sizes sharing a name would fail here
        // for at least one of them.
        EXPECT_EQ(PaperSizes::findByName(name), size);
        if (PaperSizes::isStandard(size)) {
            EXPECT_GT(PaperSizes::portraitMillimetres(size).width(), 0) << size;
            EXPECT_GT(PaperSizes::portraitMillimetres(size).height(), 0) << size;
        }
    }
    EXPECT_EQ(names.size(), PaperSizes::Count);
    // Literal numbers instead of the constants: renumbering the sizes fails here even if the
    // constants move along with them.
    EXPECT_EQ(PaperSizes::displayName(0), QStringLiteral("Default"));
    EXPECT_EQ(PaperSizes::displayName(69), QStringLiteral("Custom Size"));
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("A5 148 x 210 mm")), 11);
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("Letter Small 8 1/2 x 11 in")), 2);
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("Legal 8 1/2 x 14 in")), 5);
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("Executive 7 1/2 x 10 in")), 7);
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("B5 182 x 257 mm")), 13);
    EXPECT_EQ(PaperSizes::findByName(QStringLiteral("no such paper")), -1);
    // Numbers run from 0 to 69, so 70 is the first one without a name.
    EXPECT_TRUE(PaperSizes::displayName(70).isEmpty());
}

TEST(ReportPage, StandardSizesSetTheirDimensionsAndLandscapeExchangesThem)
{
    ReportPage page(96, 96);
    page.setPaperSize(PaperSizes::Executive);
    // 7.5 x 10 in is 190.5 x 254 mm, held as 1905 x 2540 tenths.
    EXPECT_DOUBLE_EQ(page.widthTenths(), 1905);
    EXPECT_DOUBLE_EQ(page.lengthTenths(), 2540);
    page.setOrientation(PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(page.widthTenths(), 2540);
    EXPECT_DOUBLE_EQ(page.lengthTenths(), 1905);
    page.setPaperSize(PaperSizes::LetterSmall); // chosen while in landscape
    // 215.9 x 279.4 mm arrives already exchanged: the orientation acts when a size is chosen as
    // well as when the page is turned.
    EXPECT_DOUBLE_EQ(page.widthTenths(), 2794);
    EXPECT_DOUBLE_EQ(page.lengthTenths(), 2159);

    // Width and length are written only while the size is Custom.
    page.setWidth(100);
    // In the page's starting unit, millimetres, 100 would have become 1000 tenths.
    EXPECT_DOUBLE_EQ(page.widthTenths(), 2794);
    page.setPaperSize(PaperSizes::Custom);
    EXPECT_DOUBLE_EQ(page.widthTenths(), 2794) << "Custom keeps the size it finds";
    page.setWidth(100);
    page.setLength(50);
    EXPECT_DOUBLE_EQ(page.widthTenths(), 1000);
    // A custom size keeps its width and length in either orientation.
    page.setOrientation(PageOrientation::Portrait);
    // Turning a standard size would have exchanged these to 500 x 1000.
    EXPECT_DOUBLE_EQ(page.widthTenths(), 1000);
    EXPECT_DOUBLE_EQ(page.lengthTenths(), 500);
    page.setPaperSize(PaperSizes::Default);
    EXPECT_DOUBLE_EQ(page.widthTenths(), 1000);
    page.setWidth(20);
    // Default keeps the size it finds, as Custom does, but ignores the new width, which would have
    // been 200 tenths.
    EXPECT_DOUBLE_EQ(page.widthTenths(), 1000);
    page.setPaperSize(99);
    EXPECT_EQ(page.paperSize(), PaperSizes::Default);
}

TEST(ReportPage, UnitsConvertBothWays)
{
    struct Case {
        ReportUnit unit;
        double width;  // A5 portrait, 1480 tenths
        double length; // 2100 tenths
    };
    // Characters is the one unit here that divides width and length differently: 1480 tenths read
    // as about 46.99 and 2100 as about 36.71. With 96 pixels per inch on both axes, only this row
    // can expose a margin converted along the wrong axis.
    const Case cases[] = {
        {ReportUnit::MM, 148.0, 210.0},
        {ReportUnit::Inches, 1480 / 254.0, 2100 / 254.0},
        {ReportUnit::Pixels, 1480 * 96 / 254.0, 2100 * 96 / 254.0},
        {ReportUnit::Characters, 1480 / (80 / 10.0 / 2.54) / 10, 2100 / (145.3 / 10.0 / 2.54) / 10},
        {ReportUnit::Native, 1480, 2100},
    };
    for (const Case& c : cases) {
        ReportPage page(96, 96);
        page.setUnits(c.unit);
        EXPECT_NEAR(page.width(), c.width, 1e-9) << int(c.unit);
        EXPECT_NEAR(page.length(), c.length, 1e-9) << int(c.unit);
        EXPECT_DOUBLE_EQ(page.widthTenths(), 1480) << "units change the reading, not the value";
        page.setPaperSize(PaperSizes::Custom);
        page.setWidth(c.width);
        page.setLength(c.length);
        page.setTopMargin(c.length);
        page.setLeftMargin(c.width);
        EXPECT_NEAR(page.widthTenths(), 1480, 1e-9) << int(c.unit);
        EXPECT_NEAR(page.lengthTenths(), 2100, 1e-9) << int(c.unit);
        EXPECT_NEAR(page.topMargin(), c.length, 1e-9);
        // Native reads the tenths unconverted, so the margins written in the unit under test show
        // their stored values.
        page.setUnits(ReportUnit::Native);
        EXPECT_NEAR(page.topMargin(), 2100, 1e-9) << "vertical margins convert as the length";
        EXPECT_NEAR(page.leftMargin(), 1480, 1e-9) << "horizontal margins convert as the width";
    }
}

TEST(ReportPage, PixelsUseTheResolutionCapturedAtCreation)
{
    ReportPage::setScreenPixelsPerInchForTesting(120);
    ReportPage page;
    // The override is static and would reach pages created later, so it is reset at once; this
    // page must keep its 120.
    ReportPage::setScreenPixelsPerInchForTesting(0);
    EXPECT_EQ(page.pixelsPerInchX(), 120);
    page.setUnits(ReportUnit::Pixels);
    EXPECT_NEAR(page.width(), 1480 * 120 / 254.0, 1e-9);
    // The report font is 13 pixels high: 8 points at 120 pixels per inch.
    EXPECT_EQ(page.fontPointSize(), 8);

    const ReportPage screen;
    // Compared with the current screen reading, not a fixed number, because that depends on the
    // machine.
    EXPECT_EQ(screen.pixelsPerInchX(), ReportPage::screenPixelsPerInch().x());
    EXPECT_EQ(screen.zoom(), 100);
}

TEST(ReportPage, PrintedSheetHasTheCardsShape)
{
    ReportPage page(96, 96);
    page.setPaperSize(PaperSizes::A5);
    page.setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(page.printedSizeMillimetres(), QSizeF(210, 148));
    QPageLayout layout = page.pageLayout();
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    // The full rectangle is the whole sheet, margins included, with the orientation already
    // applied.
    EXPECT_EQ(layout.fullRect(QPageLayout::Millimeter).size(), QSizeF(210, 148));

    // A custom size holds its width and length unexchanged in landscape; the
    // sheet is laid out exchanged.
    page.setPaperSize(PaperSizes::Custom);
    page.setOrientation(PageOrientation::Portrait);
    page.setWidth(148.5);
    page.setLength(210);
    page.setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(page.sizeMillimetres(), QSizeF(148.5, 210));
    EXPECT_EQ(page.printedSizeMillimetres(), QSizeF(210, 148.5));
    layout = page.pageLayout();
    EXPECT_EQ(layout.fullRect(QPageLayout::Millimeter).size(), QSizeF(210, 148.5));
}
