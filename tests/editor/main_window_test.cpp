/*
 * Drives a whole MainWindow through its actions, buttons, keys and mouse events, and checks the
 * result in the window's controls, in the card document and in the files on disk. The tests write
 * a card folder under a temporary program folder, queue the answer to the coming dialog in
 * ScriptedPrompts, and then trigger the command. That order matters: a dialog or question is
 * answered while the trigger runs, so its answer must already be waiting. Messages accumulate in
 * the same ScriptedPrompts object, so tests clear it or skip entries before comparing. Expected
 * rectangles come from the record built by cardWith, whose Right and Bottom are exclusive.
 */
#include "card_builder.h"
#include "card/card_document.h"
#include "designed_geometry.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "system/install_registry.h"
#include "temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A 400 x 300 card with a frame and the given text slots.
CardRecord cardWith(std::initializer_list<int> usedSlots, bool frame = true)
{
    // All numbers in the tests follow from this layout. Frame 1 is 200 x 150 at (40, 30). Slots
    // are 140 x 60 and step 20 pixels to the right, so slot 0 is {10, 200, 150, 260} and slot 4 is
    // {90, 200, 230, 260}. All five slots lie below the frame and inside the 400 x 300 card.
    TestCard card(400, 300);
    card.transparentColor(0);
    if (frame)
        card.frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"));
    for (int slot : usedSlots)
        card.textSlot(slot, CardRect{10 + slot * 20, 200, 150 + slot * 20, 260});
    return card.record();
}

class MainWindowTest : public ::testing::Test {
protected:
    // The card's folder: a yellow background with a black (transparent)
    // window over frame 1, a blue frame picture, and "Slot n" in N.rtf of
    // each used slot n, whatever file the record names.
    QString makeCard(const QString& name, const CardRecord& record)
    {
        return writeSlotCard(program.myCard() + name, record);
    }

    // The answer is queued before the action is triggered, because the file dialog asks for it
    // during the trigger. The file name may differ from Card.crd, which lets a test show that the
    // folder, and not the picked file, decides what is loaded.
    void open(const QString& folder, const QString& fileName = QStringLiteral("Card.crd"))
    {
        prompts.answerOpenFile(folder + fileName);
        window->actions().open->trigger();
    }

    // Object names carry the slot number while positions in textBoxes() do not: a card using slots
    // 0 and 2 gives textBox0 and textBox2 at positions 0 and 1. Comparing names therefore shows
    // which slots got a box.
    QStringList boxNames() const
    {
        QStringList names;
        for (RichTextBox* box : textBoxes(*window))
            names << box->objectName();
        return names;
    }

    // The order of these members matters. They are constructed from top to bottom, so the program
    // folder and the prompts exist before the MainWindow constructor writes its registry entry or
    // shows a message, and they are destroyed after the window.
    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
};

}

TEST_F(MainWindowTest, CreationSetsCaptionCommandBarRegistryAndMover)
{
    window->show(); // the command bar is laid out when shown
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillo Card(Ver2.55)"));
    struct Button {
        QToolButton* button;
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    // The geometry is compared through nearDesign, while captions and hints must match to the
    // letter, including the line break in the hint of Open.
    const Button buttons[] = {
        {commandButton(*window, "newCardButton"), QRect(8, 7, 62, 57), "New", "Create a new card (Ctrl+N)"},
        {commandButton(*window, "openButton"), QRect(80, 8, 75, 57), "Open", "Open existing card (Ctrl+O)\nRecent cards (Ctrl+Shift+O)"},
        {commandButton(*window, "saveButton"), QRect(168, 8, 75, 57), "Save", "Save Card (Ctrl+S)"},
        {commandButton(*window, "saveAsButton"), QRect(248, 8, 75, 57), "Save As", "Save as bitmap or jpg (Ctrl+Shift+S)"},
        {commandButton(*window, "paperButton"), QRect(328, 8, 75, 57), "Paper Set", "Paper Set (Ctrl+Shift+P)"},
        {commandButton(*window, "printButton"), QRect(416, 8, 75, 57), "Print", "Print (Ctrl+P)"},
        {commandButton(*window, "exitButton"), QRect(504, 8, 75, 57), "Exit", "Exit (Ctrl+Q)"},
        {commandButton(*window, "helpButton"), QRect(592, 8, 75, 57), "Help", "Need Help? (F1)"},
    };
    for (const Button& b : buttons) {
        EXPECT_TRUE(nearDesign(b.button->geometry(), b.geometry)) << b.caption;
        EXPECT_EQ(b.button->text(), QLatin1String(b.caption));
        EXPECT_EQ(b.button->toolTip(), QLatin1String(b.hint));
        EXPECT_FALSE(b.button->icon().isNull());
    }
    // These entries come from the window's constructor alone; no command has run yet. They land in
    // the temporary program folder, since the fixture created it first.
    EXPECT_EQ(InstallRegistry::readInstallPath(), program.path());
    EXPECT_TRUE(QFile::exists(program.systemConfig() + QStringLiteral("/QuilloCard.ini")));
    EXPECT_NE(selectionHandles(*window), nullptr);
    EXPECT_TRUE(window->document().folder().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MainWindowTest, RegistryFailureIsShownOnceAndCreationGoesOn)
{
    // Config folders below a plain file cannot be created, not even by root.
    writeFile(program.path() + QStringLiteral("plain"), "x");
    qputenv("XDG_CONFIG_DIRS", (program.path() + QStringLiteral("plain/etc")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (program.path() + QStringLiteral("plain/home")).toLocal8Bit());
    // The fixture's window was already built with working config folders, so a second window is
    // needed to meet the failure. Its message arrives in this newer prompts object, which is why
    // the file answer below is queued here too and not through the open() helper.
    ScriptedPrompts own;
    MainWindow failing;
    ASSERT_EQ(own.messages().size(), 1);
    EXPECT_TRUE(own.messages().at(0).contains(QStringLiteral("Install_Path")));
    ASSERT_NE(selectionHandles(failing), nullptr);

    // Opening a card and selecting a box shows that the constructor went on past the failed
    // registry write and set up the parts that selection depends on.
    const QString folder = makeCard(QStringLiteral("A"), cardWith({0}));
    own.answerOpenFile(folder + QStringLiteral("Card.crd"));
    failing.actions().open->trigger();
    ASSERT_EQ(textBoxes(failing).size(), 1);
    failing.selectTextBox(textBoxes(failing).at(0));
    EXPECT_EQ(selectedControl(failing), textBoxes(failing).at(0));
}

TEST_F(MainWindowTest, OpenLoadsTheFolderOfTheChosenCardFile)
{
    const QString folder = makeCard(QStringLiteral("Birthday"), cardWith({0, 2}));
    // The dialog returns other.crd, yet the record that makeCard wrote is what gets loaded. The
    // picked name serves to find the folder.
    open(folder, QStringLiteral("other.crd"));
    EXPECT_EQ(prompts.lastDialogFolder(), program.myCard());
    EXPECT_EQ(prompts.lastDialogFilter(), QStringLiteral("Quillo Card (*.crd)"));
    EXPECT_EQ(window->document().folder(), folder);
    EXPECT_EQ(cardCanvas(*window)->picturePath(), folder);
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(400, 300));
    // The point (100, 100) lies inside frame 1, which spans x 40 to 240 and y 30 to 180. Blue
    // there means the frame picture shows through the transparent window of the yellow background.
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(100, 100), qRgb(0, 0, 255));
    EXPECT_EQ(boxNames(), QStringList({QStringLiteral("textBox0"), QStringLiteral("textBox2")}));
    EXPECT_EQ(textBoxes(*window).at(1)->toPlainText(), QStringLiteral("Slot 2"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(MainWindowTest, OpenIgnoresOtherExtensionsAndRefusesFoldersWithoutBackground)
{
    const QString first = makeCard(QStringLiteral("First"), cardWith({}));
    // The extension is compared with its case, so Card.CRD is ignored without a message even
    // though the folder holds a good card. The empty file name that follows stands for a cancelled
    // dialog and is just as silent.
    open(first, QStringLiteral("Card.CRD"));
    EXPECT_TRUE(window->document().folder().isEmpty());
    prompts.answerOpenFile(QString());
    window->actions().open->trigger();
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A card is opened first so that the refusal has something to preserve: after the error
    // message the document must still point to this folder.
    open(first);
    const QString noBackground = program.myCard() + QStringLiteral("Empty/");
    QDir().mkpath(noBackground);
    open(noBackground);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Sorry, the Card File is error!")});
    EXPECT_EQ(window->document().folder(), first);
}

TEST_F(MainWindowTest, OpenCreatesAMissingCardFile)
{
    const QString folder = program.makeCard(QStringLiteral("Fresh"));
    open(folder, QStringLiteral("picked.crd"));
    // The file written for the folder is a new card's record with template.bmp as its background,
    // compared byte for byte. It is named Card.crd, not after the picked file.
    CardRecord expected = CardRecord::newCard();
    expected.setBackgroundFile(QStringLiteral("template.bmp"));
    EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), expected.bytes());
    EXPECT_EQ(window->document().folder(), folder);
}

TEST_F(MainWindowTest, AFailedLoadKeepsThePreviousCardWhole)
{
    const QString good = makeCard(QStringLiteral("Good"), cardWith({1, 3}));
    open(good);
    // The unsaved text exists in the box and not on disk, so finding it after the failed load
    // proves that the old boxes were kept rather than rebuilt from their files.
    textBoxes(*window).at(0)->setPlainText(QStringLiteral("typed, not saved"));
    const CardRecord before = window->document().record();

    const QString bad = makeCard(QStringLiteral("Bad"), cardWith({0, 4}));
    // Slot 0 of this card can still be read and slot 4 cannot. The load must not leave a mixture
    // behind, such as a new textBox0 beside the old boxes.
    QFile::remove(bad + QStringLiteral("4.rtf"));
    open(bad);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().at(0).contains(QStringLiteral("4.rtf")));
    EXPECT_EQ(window->document().folder(), good);
    EXPECT_EQ(window->document().record(), before);
    EXPECT_EQ(cardCanvas(*window)->picturePath(), good);
    EXPECT_EQ(boxNames(), QStringList({QStringLiteral("textBox1"), QStringLiteral("textBox3")}));
    EXPECT_EQ(textBoxes(*window).at(0)->toPlainText(), QStringLiteral("typed, not saved"));
    EXPECT_FALSE(textBoxes(*window).at(0)->isHidden());

    // With no card before, a failed load leaves no card open.
    ScriptedPrompts again;
    MainWindow fresh;
    again.answerOpenFile(bad + QStringLiteral("Card.crd"));
    fresh.actions().open->trigger();
    EXPECT_TRUE(fresh.document().folder().isEmpty());
    EXPECT_TRUE(textBoxes(fresh).isEmpty());
}

TEST_F(MainWindowTest, SaveWritesTextsSlotsAndCardFile)
{
    // Without an open card, Save answers with a message. The prompts are cleared afterwards so
    // that the later comparison sees a single "Saved OK!".
    window->actions().save->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Please Create a new card or open a card first!")});
    prompts.clear();

    CardRecord record = cardWith({1, 3});
    // Slot 0 is given a rectangle and a file name but stays unused, and saving must keep both.
    // Slot 3 is used under an odd file name, which saving replaces with 3.rtf, the name its text
    // is written to.
    record.setTextSlotRect(0, CardRect{5, 6, 7, 8});
    record.setTextSlotRtfFile(0, QStringLiteral("keep.rtf"));
    record.setTextSlotRtfFile(3, QStringLiteral("odd name.rtf"));
    const QString folder = makeCard(QStringLiteral("Card"), record);
    open(folder);
    // Position 1 in textBoxes() is slot 3, because the card uses slots 1 and 3. The setTextRect
    // call below takes a slot number instead, so its 1 is the box at position 0.
    textBoxes(*window).at(1)->setPlainText(QStringLiteral("Happy birthday!"));
    window->document().setTextRect(1, CardRect{-15, -5, 125, 55}); // partly off the card
    EXPECT_EQ(textBoxes(*window).at(0)->pos(), QPoint(-15, -5)) << "the box follows the document";
    window->actions().save->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});

    const CardRecord saved = CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd")));
    EXPECT_EQ(saved.TextSlotUsedByte(1), 1);
    EXPECT_EQ(saved.TextSlotUsedByte(3), 1);
    for (int slot : {0, 2, 4})
        EXPECT_EQ(saved.TextSlotUsedByte(slot), 0) << slot;
    EXPECT_EQ(saved.TextSlotRect(0), (CardRect{5, 6, 7, 8}));
    EXPECT_EQ(saved.TextSlotRtfFile(0), QStringLiteral("keep.rtf"));
    EXPECT_EQ(saved.TextSlotRtfFile(3), QStringLiteral("3.rtf"));
    EXPECT_EQ(saved.TextSlotRect(1), (CardRect{-15, -5, 125, 55}));

    // A second window reads the folder afresh, so the text and the negative position have to come
    // from the files and not from the first window's state.
    MainWindow reopened;
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    reopened.actions().open->trigger();
    EXPECT_EQ(textBoxes(reopened).at(1)->toPlainText(), QStringLiteral("Happy birthday!"));
    EXPECT_EQ(textBoxes(reopened).at(0)->pos(), QPoint(-15, -5));
}

TEST_F(MainWindowTest, SavingWithoutEditsKeepsEveryUninterpretedByte)
{
    // The marks are put where the record keeps no value of its own, so a save that rebuilt the
    // file from known fields alone would lose them. Slot entries start at byte 496 and are 199
    // bytes long.
    QByteArray bytes = cardWith({0, 2}).bytes();
    // Padding, the bytes behind short strings and the slots' reserved bytes.
    for (int offset : {4, 28, 92, 150, 182, 184 + 60, 340 + 100, 496 + 17 + 40, 496 + 98, 496 + 199 + 150, 1495})
        bytes[offset] = char(0x5A);
    bytes[496 + 2 * 199] = 2; // a used byte other than 1
    const QString folder = makeCard(QStringLiteral("Card"), CardRecord::fromBytes(bytes));
    open(folder);
    window->actions().save->trigger();
    ASSERT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});

    QByteArray expected = bytes;
    // The used byte of slot 2 is at 496 + 2 * 199 = 894. It was set to 2, which still counts as
    // used, and saving writes it back as 1. That is the one byte allowed to differ from the input.
    expected[496 + 2 * 199] = 1;
    EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), expected);
}

TEST_F(MainWindowTest, SavingWhileScrolledGivesTheSameRectangles)
{
    // The window must be smaller than the 400 x 300 card, or there would be nothing to scroll. The
    // positions are read back and asserted to be above zero, since otherwise the comparison would
    // pass without testing any scroll offset.
    window->resize(300, 250);
    window->show();
    const QString folder = makeCard(QStringLiteral("Card"), cardWith({2}));
    open(folder);
    ScrollBox* box = cardScroll(*window);
    box->setHorzPosition(60);
    box->setVertPosition(40);
    const int horz = box->horzPosition();
    const int vert = box->vertPosition();
    ASSERT_GT(horz, 0);
    ASSERT_GT(vert, 0);
    // The control's place on the screen has shifted with the scrolling, but rectOf must still
    // answer in card coordinates: {50, 200, 190, 260} for slot 2. Asking for it must not scroll
    // the view either, as the last two checks show.
    const CardRect rect = window->placement().rectOf(textBoxes(*window).at(0));
    EXPECT_EQ(rect, cardWith({2}).TextSlotRect(2));
    EXPECT_EQ(box->horzPosition(), horz);
    EXPECT_EQ(box->vertPosition(), vert);
}

TEST_F(MainWindowTest, ASecondCardRemovesEveryBoxAndTheSelection)
{
    open(makeCard(QStringLiteral("A"), cardWith({0, 1})));
    // The selected box belongs to the first card. After the second open the selection is compared
    // with null and this pointer is not used again, because the box goes away with its card.
    RichTextBox* selected = textBoxes(*window).at(1);
    window->selectTextBox(selected);
    ASSERT_EQ(selectedControl(*window), selected);
    open(makeCard(QStringLiteral("B"), cardWith({4}, false)));
    EXPECT_EQ(selectedControl(*window), nullptr);
    EXPECT_EQ(boxNames(), QStringList{QStringLiteral("textBox4")});
    EXPECT_TRUE(frameOutline(*window, 1)->isHidden());
    EXPECT_TRUE(changePictureButton(*window)->isHidden());
}

TEST_F(MainWindowTest, FrameOutlinesAndPictureButtonArePlacedFromTheRecord)
{
    CardRecord record = cardWith({});
    record.setPicUsed(2, true);
    record.setPicRect(2, CardRect{300, 10, 400, 110});
    record.setPicFile(2, QStringLiteral("pic1.bmp"));
    open(makeCard(QStringLiteral("Frames"), record));
    EXPECT_FALSE(frameOutline(*window, 1)->isHidden());
    // Right and Bottom are exclusive, so {40, 30, 240, 180} becomes a widget of 200 x 150.
    EXPECT_EQ(frameOutline(*window, 1)->geometry(), QRect(40, 30, 200, 150));
    EXPECT_EQ(changePictureButton(*window)->text(), QStringLiteral("Click Here to change  Picture "));
    // The button is centred below the outline: (200 - 169) / 2 = 15 with integer division, so its
    // left is 40 + 15 = 55, and its top is the outline's bottom, 180.
    EXPECT_EQ(changePictureButton(*window)->geometry(), QRect(55, 180, 169, 25));
    EXPECT_LE(changePictureButton(*window)->sizeHint().width(), 169) << "the caption is cut off";
    EXPECT_EQ(frameOutline(*window, 2)->geometry(), QRect(300, 10, 100, 100));

    // A narrow outline puts the button's left before the outline's (truncating division).
    window->document().setFrameRect(1, CardRect{100, 30, 200, 130});
    // The outline is now 100 wide and the button 169, so the offset is (100 - 169) / 2 = -69 / 2.
    // C++ truncates toward zero and gives -34, hence x = 66; rounding down would give 65.
    EXPECT_EQ(changePictureButton(*window)->x(), 100 - 34);
}

TEST_F(MainWindowTest, RectanglesAtTheEndsOfTheirRangeGiveTheWidestBoxes)
{
    // A damaged record: a box and frame 2 about 4e9 wide, whose width as an
    // int would be negative.
    CardRecord record = cardWith({0});
    // Right minus Left is 4000000000, beyond the int maximum of 2147483647. The subtraction needs
    // a wider type, and the result must then be limited to QWIDGETSIZE_MAX, the largest size Qt
    // gives a widget. The position is limited to the same magnitude.
    const CardRect huge{-2000000000, -2000000000, 2000000000, 2000000000};
    record.setTextSlotRect(0, huge);
    record.setPicUsed(2, true);
    record.setPicRect(2, huge);
    record.setPicFile(2, QStringLiteral("pic1.bmp"));
    open(makeCard(QStringLiteral("Huge"), record));
    ASSERT_EQ(textBoxes(*window).size(), 1);
    for (QWidget* control : {static_cast<QWidget*>(textBoxes(*window).at(0)), static_cast<QWidget*>(frameOutline(*window, 2))}) {
        EXPECT_EQ(control->size(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << control->objectName().toStdString();
        EXPECT_EQ(control->pos(), QPoint(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX));
    }
}

TEST_F(MainWindowTest, DraggingFrameOneMovesItsRectangleAndRecomposes)
{
    window->resize(900, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    open(makeCard(QStringLiteral("Drag"), cardWith({})));
    // A press and release in the middle of the 200 x 150 outline selects it. The selection must
    // come first, because the drag below works on the moveFrame widget and not on the outline.
    QTest::mousePress(frameOutline(*window, 1), Qt::LeftButton, {}, QPoint(100, 75));
    QTest::mouseRelease(frameOutline(*window, 1), Qt::LeftButton, {}, QPoint(100, 75));
    ASSERT_EQ(selectedControl(*window), frameOutline(*window, 1));

    QWidget* frame = cardScroll(*window)->content()->findChild<QWidget*>(QStringLiteral("moveFrame"));
    ASSERT_NE(frame, nullptr);
    const CardRecord before = window->document().record();
    // A click without movement on the move frame must leave the record exactly as it was.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(window->document().record(), before);

    // From (2, 2) to (17, -8) is 15 to the right and 10 up, so {40, 30, 240, 180} becomes {55, 20,
    // 255, 170} with its size unchanged.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(frame, QPoint(17, -8));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(17, -8));
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{55, 20, 255, 170}));
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(45, 100), qRgb(255, 255, 255)); // the window, no longer covered
    // x = 60 is inside the frame both before and after the move, so it stays blue, while x = 45
    // now lies left of the new edge at 55. Together they show that the picture was composed again
    // at the new place.
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(60, 100), qRgb(0, 0, 255));
    EXPECT_EQ(changePictureButton(*window)->pos(), QPoint(55 + 15, 170));
}

TEST_F(MainWindowTest, ClosingAsksToSaveOnlyWithACard)
{
    window->close();
    EXPECT_TRUE(prompts.shown().empty());

    MainWindow second;
    const QString folder = makeCard(QStringLiteral("Card"), cardWith({0}));
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    second.actions().open->trigger();
    // The text file is deleted after loading, so its presence at the end can only come from the
    // save made while closing.
    QFile::remove(folder + QStringLiteral("0.rtf"));
    prompts.answerQuestion(true);
    second.close();
    // The first recorded text belongs to the open dialog and is skipped. The question is therefore
    // entry 1 in shown(), followed by the message of the save.
    EXPECT_EQ(prompts.texts().mid(1), QStringList({QStringLiteral("Save the Card?"), QStringLiteral("Saved OK!")}));
    EXPECT_EQ(prompts.shown().at(1).caption, QStringLiteral("Please Make sure."));
    EXPECT_EQ(prompts.shown().at(1).byDefault, Prompts::Answer::Yes) << "Enter saves the card";
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("0.rtf")));
}

TEST_F(MainWindowTest, ExitAsksAndNoKeepsTheWindow)
{
    window->show();
    // The answer No is queued before the action runs. The window has to be shown first, since
    // visibility is what tells a refused exit from an accepted one.
    prompts.answerQuestion(false);
    window->actions().exit->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure to Exit?")});
    EXPECT_EQ(prompts.shown().at(0).caption, QStringLiteral("Are you sure?"));

    prompts.answerQuestion(true);
    window->actions().exit->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, HelpOpensTheHelpFileAndCommandsNeedACard)
{
    window->actions().showHelp->trigger();
    EXPECT_EQ(prompts.shellTargets(), QStringList{program.path() + QStringLiteral("quillo_card.html")});
    for (QToolButton* button : {commandButton(*window, "saveButton"), commandButton(*window, "saveAsButton"), commandButton(*window, "paperButton"), commandButton(*window, "printButton")}) {
        // Messages accumulate, so they are cleared for each button; otherwise the list would hold
        // two entries at the second one and the comparison with a single message would fail.
        prompts.clear();
        button->click();
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Please Create a new card or open a card first!")}) << button->text().toStdString();
    }
}

TEST_F(MainWindowTest, ClickingTheCanvasEndsTheSelectionAndFocusesTheCardView)
{
    window->show();
    window->activateWindow();
    // Focus checks need an active window: hasFocus() is false in a window that is not active,
    // whichever child was given the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    open(makeCard(QStringLiteral("Card"), cardWith({0}, false)));
    // The point (300, 20) is bare canvas: the card has no frame, and the box of slot 0 covers x 10
    // to 150 and y 200 to 260.
    QTest::mouseClick(cardCanvas(*window), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_TRUE(cardScroll(*window)->hasFocus());

    RichTextBox* box = textBoxes(*window).at(0);
    // The click goes to the viewport because a Qt scroll area receives its mouse events there, not
    // on the outer widget.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(selectedControl(*window), box);
    QTest::mouseClick(cardCanvas(*window), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(selectedControl(*window), nullptr);
    EXPECT_TRUE(cardScroll(*window)->hasFocus());
}

// The command keys run their commands wherever the focus is, a text box
// included; Escape ends a selection.
TEST_F(MainWindowTest, KeysRunTheCommands)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString shown;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, QStringLiteral("Please Create a new card or open a card first!")},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Please Create a new card or open a card first!")},
        {Qt::Key_P, Qt::ControlModifier, QStringLiteral("Please Create a new card or open a card first!")},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Please Create a new card or open a card first!")},
        {Qt::Key_F1, Qt::NoModifier, QString()},
    };
    for (const auto& c : cases) {
        prompts.clear();
        // The keys are sent to the window itself, with no card open, so a key that reached its
        // command is recognised by the message it causes.
        QTest::keyClick(window.get(), c.key, c.modifiers);
        // F1 needs no card and opens the help file, so it is checked by its shell target. value(0)
        // yields an empty string when nothing was opened, which fails the comparison instead of
        // reading past the list.
        if (c.key == Qt::Key_F1)
            EXPECT_EQ(prompts.shellTargets().value(0), program.path() + QStringLiteral("quillo_card.html"));
        else
            EXPECT_EQ(prompts.messages(), QStringList{c.shown}) << c.key;
    }
    prompts.clear();
    prompts.answerQuestion(false);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure to Exit?")});
    EXPECT_TRUE(window->isVisible());

    const QString folder = makeCard(QStringLiteral("Keys"), cardWith({0}));
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(window->document().folder(), folder);
    RichTextBox* box = textBoxes(*window).first();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(selectedControl(*window), box);
    // The key goes to the text box, which could have used it as typing. last() is taken because
    // the prompts have not been cleared since the card was opened.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Saved OK!")) << "Ctrl+S saves from a text box";
    // Escape leaves the typing, the box stays selected; a second one ends the selection.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(selectedControl(*window), box);
    // The first Escape has moved the focus out of the box, so the second is sent to whichever
    // widget holds it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(selectedControl(*window), nullptr);
}

// The arrow keys move the selected frame or box a pixel, with Shift ten, and
// stop at the card's edge; a text box with the focus keeps them for its cursor.
TEST_F(MainWindowTest, ArrowKeysNudgeTheSelectionWithinTheCard)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    open(makeCard(QStringLiteral("Nudge"), cardWith({0})));
    ASSERT_FALSE(window->document().folder().isEmpty());

    // Selecting the frame leaves the focus on a widget that does not use the arrows for typing, so
    // the keys below reach the selection.
    window->selectFrame();
    ASSERT_EQ(selectedControl(*window), frameOutline(*window, 1));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(focused, Qt::Key_Right);
    // Three single steps right take Left from 40 to 43 and Right from 240 to 243; the Shift step
    // takes Top from 30 to 40 and Bottom from 180 to 190.
    QTest::keyClick(focused, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{43, 40, 243, 190}));
    EXPECT_EQ(window->placement().rectOf(frameOutline(*window, 1)), (CardRect{43, 40, 243, 190}));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(focused, Qt::Key_Left, Qt::ShiftModifier);
    // Ten Shift steps would go 100 to the left, but only 43 are available: 43, 33, 23, 13, 3, 0.
    // The last step is shortened and the rest do nothing, while the width stays 200. The step up
    // then returns Top to 30.
    QTest::keyClick(focused, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{0, 30, 200, 180})) << "stops at the left edge";

    RichTextBox* box = textBoxes(*window).first();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(selectedControl(*window), box);
    const CardRect before = window->placement().rectOf(box);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(window->placement().rectOf(box), before) << "the cursor moves, not the box";
    // Moving the focus to the card view does not end the selection, so the same box now follows
    // the arrows that its cursor used before.
    cardScroll(*window)->setFocus();
    QTest::keyClick(cardScroll(*window), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->placement().rectOf(box).Top, before.Top + 10);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(cardScroll(*window), Qt::Key_Down, Qt::ShiftModifier);
    // The box started with Bottom at 260 and reached 270 with the first Shift step. Three more
    // bring it to 300, the card's height, and the remaining two must not push it further.
    EXPECT_EQ(window->placement().rectOf(box).Bottom, 300) << "stops at the bottom edge";
}
