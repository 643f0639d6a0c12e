// Files dropped onto the main window.
#include "card_builder.h"
#include "card/card_document.h"
#include "formats/bitmap_file.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QDropEvent>
#include <QImageWriter>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Each test starts with a card open in a shown window. Drops are sent to the window as Qt events,
// and the outcome is read from the card's files, the document and the recorded prompts.
class DropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = makeCard(QStringLiteral("Dropped"));
        window.resize(900, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window.actions().open->trigger();
        // A fatal failure here keeps the test body from running without an open card.
        ASSERT_FALSE(window.document().folder().isEmpty());
        // Tests count the prompts of their own drops, so whatever opening the card left is
        // cleared.
        prompts.clear();
    }

    QString makeCard(const QString& name)
    {
        TestCard card(400, 300);
        // The background's window at 40, 30 of 200 by 150 is the same rectangle as frame 1, so the
        // pixel checks inside it see the frame's picture. The name goes into the text, which makes
        // the cards differ.
        card.transparentColor(0)
            .frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"))
            .textSlot(0, CardRect{10, 200, 150, 260})
            .background(backgroundWithWindow(400, 300, Qt::yellow, QRect(40, 30, 200, 150)))
            .picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue))
            .rtf(0, rtfLine(name.toUtf8()));
        return card.writeTo(program.myCard() + name);
    }

    // Drags a file over the window and drops it at a point of `over`; returns
    // whether the window accepted the drop.
    bool drop(const QString& file, QWidget* over, QPoint at)
    {
        // The events hold only a pointer to the data, so it has to live until the last of them is
        // sent.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The events go to the window itself, so the point is given in its coordinates.
        const QPointF point = over->mapTo(&window, at);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // As in a real drag, a refused enter or move means that no drop follows.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        return dropped.isAccepted();
    }

    // Members are destroyed in reverse order, so the window goes before the prompts and the
    // program folder.
    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window;
    QString folder;
};

} // namespace

TEST_F(DropTest, APictureDroppedOnFrameOneReplacesItsPictureAsOneStep)
{
    const QString frameFile = folder + QStringLiteral("pic1.bmp");
    const QByteArray original = readAll(frameFile);
    const QString photo = program.path() + QStringLiteral("photo.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solidImage(64, 48, Qt::red)));

    // The point is on the card but right of and below the frame, which ends at 240, 180.
    EXPECT_FALSE(drop(photo, cardCanvas(window), QPoint(350, 250))) << "not onto the frame";
    EXPECT_EQ(readAll(frameFile), original);

    // In the outline's own coordinates this is the middle of the 200 by 150 frame.
    ASSERT_TRUE(drop(photo, frameOutline(window, 1), QPoint(100, 75)));
    EXPECT_EQ(readAll(frameFile), convertPictureFileToBitmap(photo));
    EXPECT_EQ(QImage(frameFile, "BMP").size(), QSize(64, 48)) << "the photo's own size";
    // JPEG is lossy, so the red is checked within limits and not as an exact colour.
    EXPECT_GT(qRed(cardCanvas(window)->picture().pixel(100, 100)), 240);
    EXPECT_LT(qBlue(cardCanvas(window)->picture().pixel(100, 100)), 20);
    EXPECT_EQ(window.document().undoStack()->count(), 1);
    window.actions().undo->trigger();
    // Undo has to bring back the file on disk byte for byte, not only the picture shown.
    EXPECT_EQ(readAll(frameFile), original);
}

TEST_F(DropTest, AFileThatIsNoReadablePictureChangesNothing)
{
    const QString frameFile = folder + QStringLiteral("pic1.bmp");
    const QByteArray original = readAll(frameFile);
    for (const QString& name : {QStringLiteral("broken.jpg"), QStringLiteral("notes.txt")}) {
        // Cleared for each name, so that the count of one message below belongs to this file
        // alone.
        prompts.clear();
        writeFile(program.path() + name, "this is not a picture");
        drop(program.path() + name, frameOutline(window, 1), QPoint(100, 75));
        EXPECT_EQ(prompts.messages().size(), 1) << name.toStdString();
        EXPECT_EQ(readAll(frameFile), original);
        EXPECT_FALSE(window.document().undoStack()->canUndo());
    }
}

// The card's picture file cannot be written: the error is shown, no step is kept.
TEST_F(DropTest, AFramePictureThatCannotBeWrittenIsReportedAndNoStep)
{
    QFile::remove(folder + QStringLiteral("pic1.bmp"));
    // A folder with the picture's name makes the write fail, while the dropped bitmap itself is
    // readable. The error therefore comes from writing and not from reading.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("pic1.bmp")));
    const QString photo = program.path() + QStringLiteral("photo.bmp");
    writeBmp(photo, solidImage(30, 20, Qt::red));
    drop(photo, frameOutline(window, 1), QPoint(100, 75));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().at(0).kind, QStringLiteral("error"));
    EXPECT_FALSE(window.document().undoStack()->canUndo());
    EXPECT_FALSE(window.document().isModified());
}

// A Card.crd or a card folder opens that card, after "Save the Card?" when
// the open one has unsaved changes.
TEST_F(DropTest, ACardOrCardFolderDroppedOnTheWindowOpensIt)
{
    const QString second = makeCard(QStringLiteral("Second"));
    ASSERT_TRUE(drop(second + QStringLiteral("Card.crd"), cardCanvas(window), QPoint(5, 5)));
    EXPECT_EQ(window.document().folder(), second);
    EXPECT_TRUE(prompts.shown().empty()) << "nothing unsaved, nothing asked";

    // Typing into the box gives the second card an unsaved change, so the next drop has to ask
    // first.
    textBoxes(window).first()->insertPlainText(QStringLiteral("changed "));
    // The answer is set beforehand because the question comes up while the drop is being handled.
    prompts.answerQuestion(true);
    // The folder path ends with a separator; without it the drop names the folder as a file
    // manager would.
    ASSERT_TRUE(drop(folder.chopped(1), cardCanvas(window), QPoint(5, 5)));
    EXPECT_EQ(window.document().folder(), folder);
    ASSERT_EQ(prompts.texts().value(0), QStringLiteral("Save the Card?"));
    // Answering yes saves into the card being left, before the other one is opened.
    EXPECT_TRUE(readAll(second + QStringLiteral("0.rtf")).contains("changed"));
}
