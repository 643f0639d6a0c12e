#include "card/paper_catalogue.h"
#include "card/paper_choice.h"

#include <gtest/gtest.h>

// Saved cards store the row number: each row's number, text and paper are
// pinned here so that a change to the table cannot move a saved card onto
// another paper.
TEST(PaperRows, EveryRowKeepsItsNumberTextAndPaper)
{
    struct Case {
        const char* text;
        int paperSize;
        double width, length; // portrait millimetres; 0 for the own size
    };
    const Case cases[PaperRows::Count] = {
        {"Default Paper 148x210mm", PaperSizes::A5, 148, 210},
        {"Letter Size Paper 8.5*11 in", PaperSizes::LetterSmall, 215.9, 279.4},
        {"Legal Size Paper  8.5*14 in", PaperSizes::Legal, 215.9, 355.6},
        {"Executive Size Paper 7.5*10 in", PaperSizes::Executive, 190.5, 254},
        {"A5 Sheet: 148x210mm", PaperSizes::A5, 148, 210},
        {"B5 Sheet: 182x257mm", PaperSizes::B5, 182, 257},
        {"A6 Card(half-fold):148.5 x 210mm", PaperSizes::Custom, 148.5, 210},
        {"Hagaki Card(half-fold):148x200mm", PaperSizes::Custom, 148, 200},
        {"Other Sheet1(half-fold):7x10 in", PaperSizes::Custom, 177.8, 254},
        {"Other Sheet2(half-fold):6x8 in", PaperSizes::Custom, 152.4, 203.2},
        {"My Own Paper Size", PaperSizes::Custom, 0, 0},
    };
    for (int number = 0; number < PaperRows::Count; ++number) {
        const Case& c = cases[number];
        const PaperRows::Row row = PaperRows::row(number);
        EXPECT_TRUE(PaperRows::isRow(number));
        EXPECT_EQ(row.number, number);
        EXPECT_EQ(row.text, QString::fromLatin1(c.text)) << number;
        EXPECT_EQ(row.paperSize, c.paperSize) << number;
        EXPECT_EQ(row.custom, c.paperSize == PaperSizes::Custom) << number;
        // Exactly the doubles the dialog's fields give, as they are written
        // into Card.crd.
        EXPECT_EQ(row.millimetres.width(), c.width) << number;
        EXPECT_EQ(row.millimetres.height(), c.length) << number;
    }
    EXPECT_EQ(PaperRows::OwnSize, 10);
    for (int outside : {-1, PaperRows::Count, 1000}) {
        EXPECT_FALSE(PaperRows::isRow(outside));
        EXPECT_EQ(PaperRows::row(outside).number, -1);
        EXPECT_FALSE(PaperChoice::ofRow(outside, PageOrientation::Portrait).has_value());
    }
}

TEST(PaperRows, StandardRowsTakeTheirSizeFromThePaperSizes)
{
    for (int number = 0; number < PaperRows::Count; ++number) {
        const PaperRows::Row row = PaperRows::row(number);
        if (row.custom)
            continue;
        const QSizeF standard = PaperSizes::portraitMillimetres(row.paperSize);
        EXPECT_NEAR(row.millimetres.width(), standard.width(), 0.005) << number;
        EXPECT_NEAR(row.millimetres.height(), standard.height(), 0.005) << number;
    }
}

// The card sizes the paper dialog gives at 96 pixels per inch (its own test
// pins the same numbers through the dialog).
TEST(PaperRows, CardPixelsOfEveryRowInBothOrientations)
{
    struct Case {
        int row;
        int width, height; // portrait
    };
    const Case cases[] = {{0, 559, 793}, {1, 816, 1056}, {2, 816, 1344}, {3, 720, 960}, {4, 559, 793},
                          {5, 687, 971}, {6, 561, 793},  {7, 559, 755},  {8, 672, 960}, {9, 576, 768}};
    const QPointF standardScreen(96, 96);
    for (const Case& c : cases) {
        EXPECT_EQ(PaperChoice::ofRow(c.row, PageOrientation::Portrait)->cardSize(standardScreen),
                  QSize(c.width, c.height))
            << c.row;
        EXPECT_EQ(PaperChoice::ofRow(c.row, PageOrientation::Landscape)->cardSize(standardScreen),
                  QSize(c.height, c.width))
            << c.row;
    }
    EXPECT_FALSE(PaperChoice::ofRow(PaperRows::OwnSize, PageOrientation::Portrait).has_value());
    // Two decimals first, then down: 148.5 mm is 561.259... pixels, 210 mm 793.700...
    const auto pixels = [&](double millimetres) {
        return PaperChoice(PaperRows::OwnSize, PageOrientation::Portrait, ReportUnit::MM, millimetres, millimetres)
            .cardSize(standardScreen)
            .width();
    };
    EXPECT_EQ(pixels(148.5), 561);
    EXPECT_EQ(pixels(210.0), 793);
    EXPECT_EQ(pixels(25.4), 96);
    EXPECT_EQ(pixels(25.39), 95);
}

TEST(PaperRows, PaperConfigIsWhatTheDialogSaves)
{
    const auto config = [](int row, bool landscape) {
        return PaperChoice::ofRow(row, landscape ? PageOrientation::Landscape : PageOrientation::Portrait)
            ->config(QPointF(96, 96));
    };
    // Row 0 in landscape is the default paper of a new card.
    EXPECT_EQ(config(0, true).bytes(), DefaultPaperConfig().bytes());

    struct Case {
        int row;
        bool landscape;
        double width, length;
        int cardWidth, cardHeight;
    };
    const Case cases[] = {
        {1, false, 215.9, 279.4, 816, 1056},
        {1, true, 279.4, 215.9, 1056, 816},  // a standard size is exchanged
        {6, true, 148.5, 210, 793, 561},     // a custom size is kept as given
        {9, false, 152.4, 203.2, 576, 768},
    };
    for (const Case& c : cases) {
        const PaperConfig saved = config(c.row, c.landscape);
        EXPECT_EQ(saved.PaperIndex(), c.row);
        EXPECT_EQ(saved.Orientation(), c.landscape ? 1 : 0);
        EXPECT_EQ(saved.UnitsIndex(), 0);
        EXPECT_EQ(saved.PaperWidth(), c.width) << c.row;
        EXPECT_EQ(saved.PaperLength(), c.length) << c.row;
        EXPECT_EQ(saved.CardWidth(), c.cardWidth) << c.row;
        EXPECT_EQ(saved.CardHeight(), c.cardHeight) << c.row;
        EXPECT_EQ(saved.bytes().mid(28, 40), QByteArray(40, '\0')) << "padding, margins and units";
        EXPECT_EQ(saved.bytes().mid(76), QByteArray(20, '\0')) << "PaperReserved and padding";
    }
}
