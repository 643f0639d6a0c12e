/*
 * Tests how the picture in frame 1 is replaced through the picture button, and what becomes of the
 * picture file on save, cancel, close and reopening. SetUp writes a small card to a temporary
 * folder and opens it; runPictureDialog then works the modal dialog, while dragFrame and
 * selectFrameOne act as the mouse on the card. Answers to file and question prompts are queued
 * before the click or call that asks for them. Results are checked in three places: the record,
 * the composed canvas picture and the bytes in the card's folder. The later tests cover picture
 * names that lead out of the folder and the return to the last saved picture.
 */
#include "card_builder.h"
#include "card/card_document.h"
#include "dialogs/frame_picture_dialog_controls.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QRgb Grey = qRgb(200, 200, 200);

// A 400 x 300 card whose frame 1, a blue picture, lies at (40, 30, 240, 180)
// behind a black (transparent) window of a grey background.
TestCard cardWithFrame()
{
    TestCard card(400, 300);
    // CardRect takes left, top, right and bottom, whereas QRect takes position and size: {40, 30,
    // 240, 180} and QRect(40, 30, 200, 150) are the same area, so the picture exactly fills the
    // window in the background.
    card.transparentColor(0).frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"));
    card.background(backgroundWithWindow(400, 300, Grey, QRect(40, 30, 200, 150)))
        .picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
    return card;
}

// A photo in four coloured quarters: red, green / blue, yellow.
QImage quarters(int width, int height)
{
    // A new QImage has undefined pixels, so the four fills must cover it whole. The right and
    // bottom parts take what the halving leaves over: a width of 5 splits into 2 and 3.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return image;
}

// Compares channel by channel, since JPEG compression shifts colours a little. At the default
// tolerance, (10, 240, 12) counts as green (0, 255, 0), while (30, 255, 0) does not.
bool near(QRgb actual, QRgb expected, int tolerance = 24)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

class PictureButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = cardWithFrame().writeTo(program.myCard() + QStringLiteral("Photo"));
        window->resize(900, 700);
        window->show();
        // Mouse events sent to the window's handle need the window to be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        openCard(*window);
    }

    // Takes the window as a parameter because some tests open the saved card again in a second
    // one.
    void openCard(MainWindow& w)
    {
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        w.actions().open->trigger();
        // isHidden() rather than isVisible(): the second windows are not shown, so their children
        // are not visible even when the button is on offer.
        ASSERT_FALSE(changePictureButton(w)->isHidden());
    }

    // Presses the picture button and runs steps on the modal picture dialog.
    void runPictureDialog(const std::function<void(FramePictureDialog&)>& steps)
    {
        // The click below blocks while the dialog is open, so the steps have to be queued first
        // and run in the dialog's event loop. ran stays false if no picture dialog came up, and
        // the check at the end reports it.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FramePictureDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(*dialog);
            // Steps that do not close the dialog themselves count as a cancel; left open, it would
            // keep the click from returning.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseClick(changePictureButton(*window), Qt::LeftButton);
        EXPECT_TRUE(ran);
    }

    // Drags the selection's frame about the selected control by delta.
    void dragFrame(QPoint local, QPoint delta)
    {
        QWidget* frame = cardScroll(*window)->content()->findChild<QWidget*>(QStringLiteral("moveFrame"));
        ASSERT_NE(frame, nullptr);
        // The events go to the native window, not to the frame widget, so Qt finds the widget
        // under the mouse as it does for a user. start is worked out once, before the press,
        // because the frame may move during the drag.
        QWindow* handle = window->windowHandle();
        const QPoint start = frame->mapTo(window.get(), local);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // A halfway move makes this a drag in steps. The rounding of delta / 2, as 15 / 2 to 8,
        // does no harm, since the last move ends at the full delta.
        QTest::mouseMove(handle, start + delta / 2);
        QTest::mouseMove(handle, start + delta);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + delta);
    }

    void selectFrameOne()
    {
        // Press and release at the same point select the outline without moving it.
        QTest::mousePress(frameOutline(*window, 1), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(frameOutline(*window, 1), Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(selectedControl(*window), frameOutline(*window, 1));
    }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    QString folder;
    // Built after the program folder and the prompts above it and destroyed before them, as
    // members follow their order of declaration.
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
};

} // namespace

TEST_F(PictureButton, ACroppedPhotoFillsTheFrameFollowsItAndSurvivesSaving)
{
    QDir(program.path()).mkpath(QStringLiteral("photos"));
    const QString photos = program.path() + QStringLiteral("photos/");
    ASSERT_TRUE(quarters(400, 300).save(photos + QStringLiteral("photo.jpg"), "JPEG", 95));

    runPictureDialog([&](FramePictureDialog& dialog) {
        EXPECT_EQ(dialog.pictureFile, folder + QStringLiteral("pic1.bmp"));
        EXPECT_EQ(dialog.picture().size(), QSize(20, 20)); // the frame's present picture
        prompts.answerOpenFile(photos + QStringLiteral("photo.jpg"));
        pictureDialogButton(dialog, "ownPictureButton")->click();
        // The 400 x 300 photo is shown pixel for pixel with its corner at (89, 144), which the
        // crop rectangle below builds on.
        ASSERT_EQ(pictureLabel(dialog)->geometry(), QRect(89, 144, 400, 300));
        // Crop to the green quarter.
        pictureDialogButton(dialog, "cropButton")->click();
        // The shape shares the label's coordinates, so the label's corner is added: the photo's
        // area from (200, 0), 200 x 150 in size, is the green quarter.
        cropShape(dialog)->setGeometry(89 + 200, 144, 200, 150);
        pictureDialogButton(dialog, "applyCropButton")->click();
        // OK asks a question before it writes, so the yes has to be waiting.
        prompts.answerQuestion(true);
        pictureDialogButton(dialog, "okButton")->click();
    });
    // The dialog opens in the photo's folder next time.
    runPictureDialog([&](FramePictureDialog& dialog) { EXPECT_EQ(dialog.pictureFolder, photos); });
    // The new picture replaces the old file under the same name, so the record's entry stays as it
    // was.
    EXPECT_EQ(window->document().record().PicFile(1), QStringLiteral("pic1.bmp"));
    QImageReader reader(folder + QStringLiteral("pic1.bmp"), "BMP");
    const QImage written = reader.read();
    ASSERT_EQ(written.size(), QSize(200, 150));
    EXPECT_TRUE(near(written.pixel(100, 75), qRgb(0, 255, 0)));
    // The canvas composed again: the frame shows the green crop.
    for (const QPoint& p : {QPoint(45, 35), QPoint(140, 105), QPoint(235, 175)})
        EXPECT_TRUE(near(cardCanvas(*window)->picture().pixel(p), qRgb(0, 255, 0))) << p.x() << "," << p.y();

    // The photo follows the outline.
    selectFrameOne();
    dragFrame(QPoint(2, 2), QPoint(15, -10));
    // The drag adds 15 to left and right and takes 10 from top and bottom: {40, 30, 240, 180}
    // becomes {55, 20, 255, 170}.
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{55, 20, 255, 170}));
    // x 45 lies in the strip from 40 to 55 that the photo has left, which now shows white; x 60 is
    // still inside the photo.
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(45, 100), qRgb(255, 255, 255));
    EXPECT_TRUE(near(cardCanvas(*window)->picture().pixel(60, 100), qRgb(0, 255, 0)));
    const QImage shown = cardCanvas(*window)->picture();

    // Earlier prompts are dropped, so that the list holds just what Save says.
    prompts.clear();
    window->actions().save->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});
    MainWindow reopened;
    openCard(reopened);
    EXPECT_EQ(reopened.document().record().PicRect(1), (CardRect{55, 20, 255, 170}));
    // QImage compares by content, so the reopened card must look the same down to the pixel.
    EXPECT_EQ(cardCanvas(reopened)->picture(), shown);
}

TEST_F(PictureButton, CancellingTheDialogChangesNothing)
{
    QString remembered;
    runPictureDialog([&](FramePictureDialog& dialog) { remembered = dialog.pictureFolder; });
    // Without this difference the last dialog could not show whether the cancelled one had changed
    // the remembered folder.
    ASSERT_NE(remembered, program.path());
    const QByteArray before = readAll(folder + QStringLiteral("pic1.bmp"));
    const QImage shown = cardCanvas(*window)->picture();
    writeBmp(program.path() + QStringLiteral("other.bmp"), solidImage(300, 200, Qt::red));
    runPictureDialog([&](FramePictureDialog& dialog) {
        prompts.answerOpenFile(program.path() + QStringLiteral("other.bmp"));
        pictureDialogButton(dialog, "ownPictureButton")->click();
        pictureDialogButton(dialog, "cropButton")->click();
        // The crop is applied before Cancel, so even a finished edit must stay out of the card's
        // file.
        pictureDialogButton(dialog, "applyCropButton")->click();
        pictureDialogButton(dialog, "cancelButton")->click();
    });
    runPictureDialog([&](FramePictureDialog& dialog) { EXPECT_EQ(dialog.pictureFolder, remembered); });
    EXPECT_EQ(readAll(folder + QStringLiteral("pic1.bmp")), before);
    EXPECT_EQ(cardCanvas(*window)->picture(), shown);
}

TEST_F(PictureButton, MovingFrameOneWhileScrolledStoresTheSameRectangle)
{
    window->resize(300, 260);
    // Lets the new window size reach the scroll box before its positions are set.
    QApplication::processEvents();
    ScrollBox* box = cardScroll(*window);
    box->setHorzPosition(30);
    box->setVertPosition(20);
    // If the box had not taken the positions, the drag would test the unscrolled card again.
    ASSERT_EQ(box->horzPosition(), 30);
    ASSERT_EQ(box->vertPosition(), 20);
    selectFrameOne();
    dragFrame(QPoint(20, 20), QPoint(15, -10));
    // The record holds card coordinates, so the scroll offset must not enter: mixed in, it would
    // give a left edge of 55 - 30 = 25 and a top of 20 - 20 = 0.
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{55, 20, 255, 170}));
}

TEST_F(PictureButton, AFramePictureOutsideTheCardFolderIsNotOffered)
{
    // A card file may name any path, and a link may lead anywhere; the dialog
    // would overwrite the picture.
    const QString outside = program.myCard() + QStringLiteral("outside.bmp");
    writeBmp(outside, solidImage(20, 20, Qt::red));
    const QByteArray before = readAll(outside);
    // Two ways out by links: link.bmp leads to the outside file itself, and sub to the folder that
    // holds it, so the names in the loop lead to the same file.
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("link.bmp")));
    ASSERT_TRUE(QFile::link(program.myCard(), folder + QStringLiteral("sub")));

    for (const QString& name : {QStringLiteral("../outside.bmp"), QStringLiteral("link.bmp"), QStringLiteral("sub/outside.bmp")}) {
        SCOPED_TRACE(name.toStdString());
        CardRecord escaping = window->document().record();
        escaping.setPicFile(1, name);
        // The record is set on the open document, so the button's own check is tested and not the
        // one made when a card is opened.
        window->document().setRecord(escaping);

        bool dialogShown = false;
        // runPictureDialog would fail here, as it expects a dialog. This timer rejects one if it
        // does appear, so that a failing test does not hang.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                static_cast<QDialog*>(modal)->reject();
            }
        });
        prompts.clear();
        QTest::mouseClick(changePictureButton(*window), Qt::LeftButton);
        // With no dialog the timer may still be waiting; it has to run while the dialogShown of
        // this round exists.
        QApplication::processEvents();
        EXPECT_FALSE(dialogShown);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown().at(0).kind, QStringLiteral("error"));
        EXPECT_EQ(readAll(outside), before);
    }
}

// A card naming a picture outside its folder opens without that picture and
// says which one.
TEST_F(PictureButton, ACardNamingAPictureOutsideItsFolderOpensWithoutIt)
{
    writeBmp(program.myCard() + QStringLiteral("outside.bmp"), solidImage(20, 20, Qt::red));
    CardRecord record = window->document().record();
    record.setPicFile(1, QStringLiteral("../outside.bmp"));
    // Written straight to the file, as if the card had come from elsewhere; the window that is
    // already open keeps its own record.
    writeFile(folder + QStringLiteral("Card.crd"), record.bytes());

    MainWindow reopened;
    prompts.clear();
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    reopened.actions().open->trigger();
    // The folder is set, so the card did open in spite of the picture that was left out.
    EXPECT_EQ(reopened.document().folder(), folder);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("\"../outside.bmp\"")))
        << prompts.messages().first().toStdString();
    // (100, 100) lies inside frame 1 and would be red had the outside picture been loaded.
    EXPECT_NE(cardCanvas(reopened)->picture().pixel(100, 100), qRgb(255, 0, 0));
}

// A replaced picture is part of the unsaved changes: No at "Save the Card?"
// leaves the folder as the last save left it, picture included.
TEST_F(PictureButton, NoAtSaveTheCardPutsBackThePictureOfTheLastSave)
{
    const QByteArray saved = readAll(folder + QStringLiteral("pic1.bmp"));
    writeBmp(program.path() + QStringLiteral("other.bmp"), solidImage(30, 20, Qt::red));
    ASSERT_TRUE(window->replaceFramePicture(program.path() + QStringLiteral("other.bmp")));
    // The replacement is written to the folder at once, before a Save; otherwise there would be
    // nothing to put back.
    ASSERT_NE(readAll(folder + QStringLiteral("pic1.bmp")), saved);

    prompts.answerQuestion(false);
    window->close();
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Save the Card?"))) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(readAll(folder + QStringLiteral("pic1.bmp")), saved);

    MainWindow reopened;
    openCard(reopened);
    EXPECT_FALSE(reopened.document().isModified());
    // Blue is the colour of the picture the card was first written with.
    EXPECT_EQ(cardCanvas(reopened)->picture().pixel(100, 100), qRgb(0, 0, 255));
}

// When the picture of the last save cannot be put back, No at "Save the Card?"
// says so and keeps the window and its changes, so that the card can still be
// saved, instead of closing on a folder that is neither the last save nor the changes.
TEST_F(PictureButton, NoThatCannotPutBackThePictureKeepsTheWindowAndTheChanges)
{
    writeBmp(program.path() + QStringLiteral("other.bmp"), solidImage(30, 20, Qt::red));
    ASSERT_TRUE(window->replaceFramePicture(program.path() + QStringLiteral("other.bmp")));
    const QString picture = folder + QStringLiteral("pic1.bmp");
    ASSERT_TRUE(QFile::remove(picture));
    // A folder with something in it now stands under the picture's name, so no file can be written
    // there and the restore fails.
    ASSERT_TRUE(QDir().mkpath(picture + QStringLiteral("/in the way")));

    prompts.clear();
    prompts.answerQuestion(false);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->document().isModified());
    ASSERT_EQ(prompts.texts().value(0), QStringLiteral("Save the Card?"));
    // The question comes first and the error second, with no further prompt after them.
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().at(1).kind, QStringLiteral("error"));
}
