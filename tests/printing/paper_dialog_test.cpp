/*
 * Drives the paper dialog with clicks, keys and focus changes and checks the fields it shows, the
 * page it describes and the PaperConfig it saves. The fixture fixes the locale and 96 pixels per
 * inch, because the expected texts and card sizes depend on both. Card sizes are millimetres * 96
 * / 25.4 with the fraction dropped. Saving leaves the dialog showing pixels, so a test that goes
 * on with millimetres has to pick the unit, choose a row or load a configuration first. Messages
 * to the user are read back from the fixture's prompts.
 */
#include "printing/paper_dialog_controls.h"

#include "support/scripted_prompts.h"
#include "system/file_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The locale and the screen resolution set here are process-wide. TearDown() sets both again, so a
// test that changes one, such as the German locale, needs no clean-up of its own.
class PaperDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be in force before a test builds its dialog, which fills its fields with
        // formatted numbers at once: 148.00 here, 148,00 under a German locale.
        QLocale::setDefault(QLocale::c());
        ReportPage::setScreenPixelsPerInchForTesting(96);
    }
    void TearDown() override
    {
        ReportPage::setScreenPixelsPerInchForTesting(0);
        QLocale::setDefault(QLocale::c());
    }

    // Shows the dialog and makes it the active window, so focus moves
    // between its fields as with a user.
    static void showActive(::PaperDialog& dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A window becomes active some time after the request, hence the wait. A failed
        // ASSERT_TRUE returns from this helper only: the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Clicks the centre of a row on the list's viewport, the widget that receives the mouse events
    // of an item view. The rectangle is asked for again after scrolling, because visualItemRect()
    // answers in viewport coordinates and the first answer may by then point at another row.
    static void clickRow(::PaperDialog& dialog, int row)
    {
        QListWidget* list = paperList(dialog);
        const QRect rect = list->visualItemRect(list->item(row));
        ASSERT_TRUE(rect.isValid()) << row;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(list->currentRow(), row);
    }

    // Picks a unit as the user does: the index changes, then its handler runs.
    static void pickUnits(::PaperDialog& dialog, int index)
    {
        // setCurrentIndex() does not emit activated(), the signal for a choice made by the user,
        // so the handler is called by hand.
        unitsBox(dialog)->setCurrentIndex(index);
        dialog.unitsChanged();
    }

    // Empties the field with Backspace and then sends the text key by key. Unlike setText(), this
    // passes through the field's key filter, so refused characters do not arrive.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Returns what the dialog writes into a fresh PaperConfig. A FileError from an unreadable
    // field passes through to the caller. The call also changes the dialog: its units box stands
    // at pixels, index 2, afterwards.
    static PaperConfig save(::PaperDialog& dialog)
    {
        PaperConfig config;
        dialog.savePaperConfig(config);
        return config;
    }

    // Starts from the default configuration, so that fields not set here keep its values.
    static PaperConfig customConfig(int row, int units, double width, double length, int orientation)
    {
        PaperConfig config = DefaultPaperConfig();
        config.setPaperIndex(row);
        config.setUnitsIndex(units);
        config.setPaperWidth(width);
        config.setPaperLength(length);
        config.setOrientation(orientation);
        return config;
    }

    // gtest builds a new fixture for each test, so no messages carry over from one test to the
    // next.
    ScriptedPrompts prompts;
};

TEST_F(PaperDialogTest, OpensOnA5PortraitInMillimetres)
{
    PaperDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Paper Set"));
    // Wider than designed by what the paper list needs for its widest name.
    EXPECT_EQ(dialog.size(), QSize(440 + paperList(dialog)->width() - 177, 382));
    ASSERT_EQ(paperTabs(dialog)->count(), 1);
    EXPECT_EQ(paperTabs(dialog)->tabText(0), QStringLiteral(" Paper Set"));
    EXPECT_EQ(paperList(dialog)->currentRow(), 0);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("148.00"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("210.00"));
    EXPECT_EQ(unitsBox(dialog)->currentText(), QStringLiteral("MM"));
    EXPECT_EQ(directionBox(dialog)->currentText(), QStringLiteral("Portrait"));
    EXPECT_EQ(dialog.reportPage().paperSize(), PaperSizes::A5);
    // The page has no margins: the card fills the paper.
    EXPECT_EQ(dialog.reportPage().topMargin(), 0);
    EXPECT_EQ(dialog.reportPage().bottomMargin(), 0);
    EXPECT_EQ(dialog.reportPage().leftMargin(), 0);
    EXPECT_EQ(dialog.reportPage().rightMargin(), 0);
    EXPECT_TRUE(autoAdjustBox(dialog)->isChecked());
    EXPECT_FALSE(dialog.wasAccepted());

    showActive(dialog);

    const QStringList texts = PaperDialog::paperListTexts();
    ASSERT_EQ(paperList(dialog)->count(), 11);
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(paperList(dialog)->item(row)->text(), texts[row]);
    // The first nine names are padded with blanks to 33 characters, and the blanks belong to the
    // expected text: six of them follow "8.5*14 in" in row 2. The last two rows do not keep to
    // that width.
    for (int row = 0; row <= 8; ++row)
        EXPECT_EQ(texts[row].size(), 33) << row;
    EXPECT_EQ(texts[2], QStringLiteral("Legal Size Paper  8.5*14 in      "));
    EXPECT_EQ(texts[9], QStringLiteral("Other Sheet2(half-fold):6x8 in "));
    EXPECT_EQ(texts[10], QStringLiteral("My Own Paper Size"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperDialogTest, CardSizeOfEveryRowInBothOrientations)
{
    struct Case {
        int row;
        int width, height; // portrait; landscape exchanges them
    };
    // Pixels at 96 per inch. Row 0 is 148 x 210 mm: 148 * 96 / 25.4 = 559.37 and 210 * 96 / 25.4 =
    // 793.70 become 559 and 793, so the fraction is dropped, not rounded. Row 2, 8.5 x 14 inches,
    // gives exactly 816 x 1344.
    const Case cases[] = {{0, 559, 793}, {1, 816, 1056}, {2, 816, 1344}, {3, 720, 960}, {4, 559, 793},
                          {5, 687, 971}, {6, 561, 793},  {7, 559, 755},  {8, 672, 960}, {9, 576, 768}};
    PaperDialog dialog;
    showActive(dialog);
    for (const Case& c : cases) {
        for (int orientation = 0; orientation < 2; ++orientation) {
            clickRow(dialog, c.row);
            // Unlike the units, the direction needs no handler called by hand: setting the index
            // is enough for the save to see it.
            directionBox(dialog)->setCurrentIndex(orientation);
            const PaperConfig config = save(dialog);
            EXPECT_EQ(config.PaperIndex(), c.row);
            EXPECT_EQ(config.Orientation(), orientation);
            EXPECT_EQ(config.CardWidth(), orientation ? c.height : c.width) << "row " << c.row;
            EXPECT_EQ(config.CardHeight(), orientation ? c.width : c.height) << "row " << c.row;
            // The dialog is left showing pixels; pick millimetres for the next row.
            EXPECT_EQ(unitsBox(dialog)->currentIndex(), 2);
            pickUnits(dialog, 0);
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperDialogTest, DefaultConfigurationSurvivesLoadAndSave)
{
    PaperDialog dialog;
    dialog.loadPaperConfig(DefaultPaperConfig());
    // The default is A5 in landscape. For this fixed paper the fields show the turned page, so the
    // long side, 210, is the width.
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("210.00"));
    EXPECT_EQ(directionBox(dialog)->currentIndex(), 1);
    const PaperConfig config = save(dialog);
    // Comparing the raw bytes covers the whole record, including parts this test does not read one
    // by one.
    EXPECT_EQ(config.bytes(), DefaultPaperConfig().bytes());
}

TEST_F(PaperDialogTest, SavedWidthAndLengthStayInTheirOwnUnitAndOrientation)
{
    struct Case {
        const char* what;
        PaperConfig loaded;
        double width, length;
        int cardWidth, cardHeight;
    };
    // Row 1 is a fixed paper: the loaded 1 x 1 is dropped and its own size is stored with the
    // sides exchanged, 279.4 x 215.9 mm. Row 6 stores 148.5 x 210 as loaded and only its card is
    // turned, to 793 x 561. In inches the card is the size times 96, so 5 x 7 gives 480 x 672.
    const Case cases[] = {
        // A custom row stores its width and length unexchanged in landscape.
        {"row 6 landscape", customConfig(6, 0, 148.5, 210, 1), 148.5, 210, 793, 561},
        {"row 1 landscape", customConfig(1, 0, 1, 1, 1), 279.4, 215.9, 1056, 816},
        {"own size in inches", customConfig(10, 1, 5, 7, 0), 5, 7, 480, 672},
        {"row 3 in inches", customConfig(3, 1, 0, 0, 0), 7.5, 10, 720, 960},
    };
    for (const Case& c : cases) {
        PaperDialog dialog;
        dialog.loadPaperConfig(c.loaded);
        const PaperConfig config = save(dialog);
        EXPECT_EQ(config.PaperIndex(), c.loaded.PaperIndex()) << c.what;
        // The save works through pixels, yet the loaded unit has to come back, and width and
        // length with it.
        EXPECT_EQ(config.UnitsIndex(), c.loaded.UnitsIndex()) << c.what;
        EXPECT_EQ(config.Orientation(), c.loaded.Orientation()) << c.what;
        EXPECT_DOUBLE_EQ(config.PaperWidth(), c.width) << c.what;
        EXPECT_DOUBLE_EQ(config.PaperLength(), c.length) << c.what;
        EXPECT_EQ(config.CardWidth(), c.cardWidth) << c.what;
        EXPECT_EQ(config.CardHeight(), c.cardHeight) << c.what;
        // The bytes from offset 76 on have to stay zero. mid() runs to the end of the record, so
        // this also holds its length at 96 bytes.
        EXPECT_EQ(config.bytes().mid(76), QByteArray(20, '\0')) << c.what;
    }
}

TEST_F(PaperDialogTest, CustomConfigurationInInchesLoadsUnchanged)
{
    PaperDialog dialog;
    dialog.loadPaperConfig(customConfig(10, 1, 5, 7, 1));
    EXPECT_EQ(paperList(dialog)->currentRow(), 10);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("7.00"));
    EXPECT_EQ(unitsBox(dialog)->currentText(), QStringLiteral("Inches"));
    const ReportPage& page = dialog.reportPage();
    EXPECT_EQ(page.paperSize(), PaperSizes::Custom);
    // Tenths of a millimetre: 5 inches are 5 * 254 = 1270 and 7 inches are 1778. The page is
    // landscape, but the width stays the one loaded.
    EXPECT_NEAR(page.widthTenths(), 1270, 1e-9);
    EXPECT_NEAR(page.lengthTenths(), 1778, 1e-9);
    EXPECT_EQ(page.orientation(), PageOrientation::Landscape);

    // The fixed size of row 8 is not applied by loading it.
    dialog.loadPaperConfig(customConfig(8, 0, 100, 120, 0));
    // Clicking row 8 would set 177.8 x 254 mm; after loading, the 100 mm of the configuration has
    // to stand.
    EXPECT_NEAR(dialog.reportPage().widthTenths(), 1000, 1e-9);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("100.00"));
}

TEST_F(PaperDialogTest, OutOfRangeFieldsLoadAsTheDefaultPaper)
{
    // Row 42, units 9 and orientation 7 fall back to row 0, millimetres and landscape. 100 x 200
    // is a usable size, but row 0 has a fixed one, so the card is A5 landscape, 793 x 559.
    PaperConfig damaged = customConfig(42, 9, 100, 200, 7);
    PaperDialog dialog;
    dialog.loadPaperConfig(damaged);
    EXPECT_EQ(paperList(dialog)->currentRow(), 0);
    EXPECT_EQ(unitsBox(dialog)->currentIndex(), 0);
    EXPECT_EQ(directionBox(dialog)->currentIndex(), 1);
    PaperConfig config = save(dialog);
    EXPECT_EQ(config.CardWidth(), 793);
    EXPECT_EQ(config.CardHeight(), 559);

    // Negative indexes and sizes that are not finite, loaded into the same dialog after a save.
    // The next save has to equal the default byte for byte.
    damaged = customConfig(-1, -3, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), -1);
    dialog.loadPaperConfig(damaged);
    config = save(dialog);
    EXPECT_EQ(config.bytes(), DefaultPaperConfig().bytes());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperDialogTest, UnitsShowTheSamePage)
{
    PaperDialog dialog;
    pickUnits(dialog, 1);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("5.83"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("8.27"));
    // Converted from the page and not from the rounded text: 148 mm shows as 5.83 inches, and 5.83
    // * 96 would be 559.68 instead of 559.37. That is also why the page still counts as A5 after
    // two changes of unit.
    pickUnits(dialog, 2);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("559.37"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("793.70"));
    EXPECT_EQ(dialog.reportPage().paperSize(), PaperSizes::A5);
}

TEST_F(PaperDialogTest, FixedRowsSwitchToMillimetresAndOwnSizeKeepsThem)
{
    PaperDialog dialog;
    showActive(dialog);
    pickUnits(dialog, 1);
    // A fixed row moves the units box from inches back to millimetres and shows its 7 x 10 inches
    // as 177.80 x 254.00.
    clickRow(dialog, 8);
    EXPECT_EQ(unitsBox(dialog)->currentText(), QStringLiteral("MM"));
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("177.80"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("254.00"));

    // The own-size row brings no size with it: it takes over the one shown, and the page becomes a
    // custom one.
    clickRow(dialog, 10);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("177.80"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("254.00"));
    EXPECT_EQ(dialog.reportPage().paperSize(), PaperSizes::Custom);
    const PaperConfig config = save(dialog);
    EXPECT_EQ(config.PaperIndex(), 10);
    EXPECT_DOUBLE_EQ(config.PaperWidth(), 177.8);
    EXPECT_DOUBLE_EQ(config.PaperLength(), 254.0);
    EXPECT_EQ(config.CardWidth(), 672);
    EXPECT_EQ(config.CardHeight(), 960);

    // The keyboard chooses a row as a click does.
    paperList(dialog)->setFocus();
    // The save above left pixels showing. Choosing row 9 has to bring millimetres back, 6 inches
    // being 152.40.
    QTest::keyClick(paperList(dialog), Qt::Key_Up);
    EXPECT_EQ(paperList(dialog)->currentRow(), 9);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("152.40"));
}

TEST_F(PaperDialogTest, RowChosenByDraggingAppliesItsSize)
{
    // Pressing on one row and releasing on another selects the second: its
    // fixed size is shown as for a click.
    PaperDialog dialog;
    showActive(dialog);
    QListWidget* list = paperList(dialog);
    const QPoint from = list->visualItemRect(list->item(1)).center();
    const QPoint to = list->visualItemRect(list->item(8)).center();
    // Both rows have to be visible without scrolling, or the release would miss the list.
    ASSERT_TRUE(list->viewport()->rect().contains(to));
    // An item view emits clicked() only if press and release fall on the same item, so the size of
    // row 8 cannot arrive by that signal here.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list->viewport(), to);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    ASSERT_EQ(list->currentRow(), 8);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("177.80"));
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("254.00"));
    EXPECT_EQ(save(dialog).CardWidth(), 672);
}

// A fixed row lets the user type into its fields, but the save goes back to the row's own size:
// 148 mm and a card 559 pixels wide, not the 377 pixels of the typed 100 mm.
TEST_F(PaperDialogTest, WidthTypedOnAStandardRowIsReplacedOnSave)
{
    PaperDialog dialog;
    showActive(dialog);
    clickRow(dialog, 4);
    typeInto(widthField(dialog), QStringLiteral("100"));
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("100"));
    const PaperConfig config = save(dialog);
    EXPECT_DOUBLE_EQ(config.PaperWidth(), 148.0);
    EXPECT_EQ(config.Orientation(), 0);
    EXPECT_EQ(config.CardWidth(), 559);
    EXPECT_EQ(config.CardHeight(), 793);
}

TEST_F(PaperDialogTest, LeavingAFieldFormatsItOrRefusesTooBigValues)
{
    PaperDialog dialog;
    showActive(dialog);
    clickRow(dialog, 10);
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    // 3000 is the largest value let through; 3000.01 brings back the text the field had on
    // entering. Unreadable text is reported but stays in the field, and an empty field may be left
    // without a message.
    const Case cases[] = {
        {"3000", "3000.00", nullptr},
        {"3000.01", "148.00", "the value is too big!"},
        {"12.345", "12.35", nullptr}, // to the nearest hundredth; 12.345 is held a little above
        {".5", "0.50", nullptr},
        {"", "", nullptr},
        {"1.2.3", "1.2.3", "'1.2.3' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        widthField(dialog)->setText(QStringLiteral("148.00"));
        // The length gets the focus first, so that giving it to the width is a real entry with
        // "148.00" in the field. The new text is set only after that, or 3000.01 itself would be
        // the text to go back to.
        lengthField(dialog)->setFocus(Qt::TabFocusReason);
        widthField(dialog)->setFocus(Qt::TabFocusReason); // the text on entering is kept
        widthField(dialog)->setText(QString::fromLatin1(c.typed));
        // Drops whatever was reported while the case was being set up, so the checks see only what
        // leaving the field causes.
        prompts.clear();
        lengthField(dialog)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(widthField(dialog)->text(), QString::fromLatin1(c.shown)) << c.typed;
        if (c.message)
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)}) << c.typed;
        else
            EXPECT_TRUE(prompts.shown().empty()) << c.typed;
    }
}

TEST_F(PaperDialogTest, KeysAreFilteredAndEnterFormats)
{
    PaperDialog dialog;
    showActive(dialog);
    widthField(dialog)->setFocus(Qt::TabFocusReason);
    // Letters, signs and the comma are dropped, since the C locale has a decimal point, and 123.5
    // remains. Backspace has to get through the filter as well; it leaves "123.", which Enter
    // completes to 123.00.
    typeInto(widthField(dialog), QStringLiteral("1a-2,+3.5e"));
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("123.5"));
    QTest::keyClick(widthField(dialog), Qt::Key_Backspace);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("123."));
    QTest::keyClick(widthField(dialog), Qt::Key_Return);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("123.00"));
    EXPECT_TRUE(dialog.isVisible()) << "Enter formats the field and does not close the dialog";
    EXPECT_FALSE(dialog.wasAccepted());

    // Enter runs the same size check as leaving the field; the focus does not move here.
    lengthField(dialog)->setText(QStringLiteral("4000"));
    QTest::keyClick(lengthField(dialog), Qt::Key_Enter);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("the value is too big!")});
}

TEST_F(PaperDialogTest, DecimalCommaLocale)
{
    // Set before the dialog is built, because its fields are formatted at once.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PaperDialog dialog;
    showActive(dialog);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("148,00"));

    clickRow(dialog, 6);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("148,50"));
    widthField(dialog)->setFocus(Qt::TabFocusReason);
    // The comma is now the decimal mark and the point is refused, so a grouped number loses its
    // separator while it is typed.
    typeInto(widthField(dialog), QStringLiteral("2.999,5"));
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("2999,5"));
    QTest::keyClick(widthField(dialog), Qt::Key_Return);
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("2999,50"));

    // The own size takes over 148.5 x 210 from row 6, then the width becomes 100.5. Landscape
    // exchanges the sides for the card only: 210 mm give 793 pixels across, and 100.5 mm give
    // 379.84, kept as 379. The stored width stays 100.5.
    clickRow(dialog, 10);
    typeInto(widthField(dialog), QStringLiteral("100,5"));
    directionBox(dialog)->setCurrentIndex(1);
    const PaperConfig config = save(dialog);
    EXPECT_DOUBLE_EQ(config.PaperWidth(), 100.5);
    EXPECT_EQ(config.CardWidth(), 793);
    EXPECT_EQ(config.CardHeight(), 379);

    dialog.loadPaperConfig(customConfig(10, 0, 3000, 148.25, 0));
    EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("3000,00")) << "no thousands separator";
    EXPECT_EQ(lengthField(dialog)->text(), QStringLiteral("148,25"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperDialogTest, UnreadableWidthStopsTheSave)
{
    PaperDialog dialog;
    dialog.loadPaperConfig(customConfig(10, 0, 100, 100, 0));
    widthField(dialog)->setText(QStringLiteral("."));
    // The error has to leave the save as an exception; reaching FAIL() means that none was thrown.
    try {
        save(dialog);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'.' is not a valid floating point value"));
    }
    // Leaving an empty field brings no message, but saving with one is still an error.
    widthField(dialog)->clear();
    EXPECT_THROW(save(dialog), FileError);

    // From a handler the user ran, the error box shows the message.
    widthField(dialog)->setText(QStringLiteral(","));
    // In the C locale a lone comma is no number. unitsChanged() has to turn the exception into a
    // box itself; if it escaped, this test would fail.
    unitsBox(dialog)->setCurrentIndex(1);
    dialog.unitsChanged();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("',' is not a valid floating point value")});
    EXPECT_EQ(prompts.shown().front().kind, QStringLiteral("error"));
}

TEST_F(PaperDialogTest, OkAndCancel)
{
    {
        PaperDialog dialog;
        showActive(dialog);
        QTest::mouseClick(paperDialogButton(dialog, "okButton"), Qt::LeftButton);
        EXPECT_TRUE(dialog.wasAccepted());
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        PaperDialog dialog;
        showActive(dialog);
        QTest::mouseClick(paperDialogButton(dialog, "cancelButton"), Qt::LeftButton);
        EXPECT_FALSE(dialog.wasAccepted());
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        PaperDialog dialog;
        showActive(dialog);
        // Closing the window without a button counts as cancelling.
        dialog.close();
        EXPECT_FALSE(dialog.wasAccepted());
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperDialogTest, OkRefusesCardsBelowOnePixelOrAboveThreeMetres)
{
    struct Case {
        int units;
        const char* width;
        const char* length;
    };
    // The limits apply to the real size, not to the number typed. 0.2 mm is 0.2 * 96 / 25.4 =
    // 0.756 pixel, less than one. 3000 inches are 76200 mm, although 3000 is allowed in
    // millimetres.
    const Case cases[] = {
        {0, "0", "210"},     // no width at all
        {0, "148", "0.2"},   // 0.75 pixel
        {1, "3000", "10"},   // 3000 inches
        {0, "3000.01", "10"} // typed past the field check
    };
    for (const Case& c : cases) {
        PaperDialog dialog;
        showActive(dialog);
        // Loading sets the unit and the own-size row. setText() then writes the sizes past the key
        // filter and the check on leaving a field, so the refusal has to come from ok().
        dialog.loadPaperConfig(customConfig(10, c.units, 1, 1, 0));
        widthField(dialog)->setText(QString::fromLatin1(c.width));
        lengthField(dialog)->setText(QString::fromLatin1(c.length));
        prompts.clear();
        dialog.ok();
        EXPECT_EQ(prompts.texts(), QStringList{PaperDialog::cardSizeMessage()}) << c.width;
        EXPECT_FALSE(dialog.wasAccepted());
        EXPECT_TRUE(dialog.isVisible());
        // The dialog is as the user left it.
        EXPECT_EQ(widthField(dialog)->text(), QString::fromLatin1(c.width));
        // A save leaves pixels showing, so a refused OK has to end with the user's unit in the
        // box.
        EXPECT_EQ(unitsBox(dialog)->currentIndex(), c.units);
        EXPECT_EQ(paperList(dialog)->currentRow(), 10);
    }

    // The largest accepted: 3000 mm.
    PaperDialog dialog;
    showActive(dialog);
    dialog.loadPaperConfig(customConfig(10, 0, 3000, 3000, 0));
    prompts.clear();
    // The limit itself is accepted: 3000 * 96 / 25.4 = 11338.58 gives a card 11338 pixels wide.
    dialog.ok();
    EXPECT_TRUE(dialog.wasAccepted());
    EXPECT_EQ(save(dialog).CardWidth(), 11338);
}

TEST_F(PaperDialogTest, OkRefusesACardTooLargeToDrawOnAFineScreen)
{
    // 3000 mm at 200 pixels per inch is 23622 pixels a side: more than the canvas draws.
    ReportPage::setScreenPixelsPerInchForTesting(200);
    PaperDialog dialog;
    showActive(dialog);
    // The same paper passes at 96 pixels per inch with 11338 pixels a side, so whether a size is
    // accepted also depends on the screen's resolution.
    dialog.loadPaperConfig(customConfig(10, 0, 3000, 3000, 0));
    prompts.clear();
    dialog.ok();
    EXPECT_EQ(prompts.texts(), QStringList{PaperDialog::cardSizeMessage()});
    EXPECT_FALSE(dialog.wasAccepted());
}

} // namespace
