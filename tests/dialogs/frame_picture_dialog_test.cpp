/*
 * Drives FramePictureDialog as a user would: buttons are clicked, the crop rectangle is moved, and
 * the result is read from the dialog's picture, its message prompts and the bitmap bytes it offers
 * after OK. ScriptedPrompts stands in for the file dialog and the questions, so an answer has to
 * be queued before the click that asks for it. Test pictures carry their coordinates in their
 * colours, which lets a crop be checked pixel by pixel. Screen positions are in the coordinates of
 * the picture area's content; subtracting the picture label's position, and dividing by the zoom,
 * gives picture pixels.
 */
#include "dialogs/frame_picture_dialog_controls.h"
#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "support/designed_geometry.h"
#include "support/scripted_prompts.h"
#include "support/spot_picture.h"
#include "support/temp_program_folder.h"
#include "system/file_error.h"
#include "widgets/selection_handles.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Every pixel tells its own place: red = x, green = y (both mod 256).
QImage coordinateImage(int width, int height)
{
    // A cut that starts one pixel off shows as a wrong red or green. Beyond 256 pixels the pattern
    // repeats: x = 300 gives red 44. The format is fixed because QImage's comparison looks at the
    // format as well as the pixels.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

// An 8-bit Windows bitmap with a four-colour palette, written by hand: Qt
// itself would write so short a palette with 4 bits per pixel.
QByteArray eightBitBmp(int width, int height)
{
    const QRgb palette[4] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // Bitmap rows are padded to a multiple of four bytes: a width of 21 gives a stride of 24.
    const int stride = (width + 3) / 4 * 4;
    // File header, info header and four palette entries of four bytes each: the pixels start at
    // byte 70.
    const int offset = 14 + 40 + 4 * 4;
    QByteArray data("BM");
    // Both helpers append to data, so the order of the calls below is the order of the fields in
    // the file.
    auto u16 = [&](int v) { LittleEndian::append16(data, quint16(v)); };
    auto u32 = [&](qint64 v) { LittleEndian::append32(data, quint32(v)); };
    // The size of the whole file: for 21 x 13 pixels, 70 + 24 * 13 = 382 bytes.
    u32(offset + stride * height);
    u32(0);
    u32(offset);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    // Bits per pixel, at byte 28 of the file, where bmpBits reads it back.
    u16(8);
    u32(0);
    u32(stride * height);
    u32(2835);
    u32(2835);
    // The number of palette entries in use. A zero here would mean the full 256 of an 8-bit
    // bitmap, and a reader would take pixel data for palette.
    u32(4);
    u32(4);
    for (QRgb c : palette) {
        // Palette entries are stored blue, green, red and a reserved zero byte.
        const char entry[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        data.append(entry, 4);
    }
    // With a positive height the rows run from the bottom up, so row 0 here is the lowest line of
    // the picture.
    for (int row = 0; row < height; ++row) {
        QByteArray line(stride, 0);
        for (int x = 0; x < width; ++x)
            line[x] = char((x + row) % 4);
        data.append(line);
    }
    return data;
}

int bmpBits(const QByteArray& file)
{
    // The bit count takes bytes 28 and 29, hence at least 30 bytes. Anything else gives -1, which
    // matches none of the expected depths.
    if (file.size() < 30 || !file.startsWith("BM"))
        return -1;
    return LittleEndian::read16(file.constData() + 28);
}

QImage decodeBmp(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // With the format named and detection by content off, bytes that are not a bitmap give a null
    // image, even if they are a valid picture of another kind.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

class PictureDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.show();
        // Waits until the window is really on screen, so that mouse events and layout checks do
        // not run too early.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QString file(const QString& name) const { return program.path() + name; }

    // Chooses fileName in the open-picture dialog of "Select My Own Image".
    void open(const QString& fileName)
    {
        // The answer is queued first, because the click runs the whole choice, file dialog
        // included, before it returns.
        prompts.answerOpenFile(fileName);
        pictureDialogButton(dialog, "ownPictureButton")->click();
    }

    // Makes one complete crop. The rectangle is in the coordinates of the picture area's content,
    // not in picture pixels, and is set once cropping has begun, so that it is the one Apply cuts.
    void cropTo(const QRect& rect)
    {
        pictureDialogButton(dialog, "cropButton")->click();
        cropShape(dialog)->setGeometry(rect);
        pictureDialogButton(dialog, "applyCropButton")->click();
    }

    // The order matters: the program folder and the prompts are set up before the dialog is
    // constructed, and the dialog is destroyed before them.
    TempProgramFolder program;
    ScriptedPrompts prompts;
    FramePictureDialog dialog;
};

} // namespace

TEST_F(PictureDialog, StartsBrowsingWithTheDesignedLayout)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select a Image"));
    // The side may be wider than designed where a caption needs it (the check box's does).
    EXPECT_EQ(pictureArea(dialog)->geometry(), QRect(0, 0, 578, 589));
    // The maximum accepts a wider group but not one narrower than 193. The next line limits the
    // extra width to 10 pixels.
    EXPECT_EQ(pictureGroup(dialog)->geometry(), QRect(578, 0, std::max(193, pictureGroup(dialog)->width()), 589));
    EXPECT_LE(pictureGroup(dialog)->width(), 193 + 10);
    // The window is exactly the picture area and the group side by side, so a wider group widens
    // the window and leaves the picture area at 578.
    EXPECT_EQ(dialog.size(), QSize(578 + pictureGroup(dialog)->width(), 589));
    EXPECT_EQ(pictureGroup(dialog)->title(), QStringLiteral("Select Image and Process"));
    EXPECT_EQ(cropGroup(dialog)->title(), QStringLiteral("Crop Image"));
    EXPECT_TRUE(nearDesign(cropGroup(dialog)->geometry(), QRect(16, 118, 160, 107)));
    EXPECT_EQ(cropHint(dialog)->text(), QStringLiteral("If Your just want to use a part of your picture, use Crop"));
    EXPECT_EQ(cropHint(dialog)->geometry().topLeft(), QPoint(16, 79));
    EXPECT_EQ(cropHint(dialog)->width(), 153);
    EXPECT_GE(cropHint(dialog)->height(), 26);
    // heightForWidth() gives the height that the wrapped text needs at this width, so a font with
    // larger letters may make the label taller but may not cut the text.
    EXPECT_GE(cropHint(dialog)->height(), cropHint(dialog)->heightForWidth(153)); // the whole hint shows
    EXPECT_TRUE(nearDesign(separator(dialog)->geometry(), QRect(17, 272, 159, 18)));
    struct Button {
        QPushButton* button;
        const char* caption;
        QRect geometry;
        bool enabled;
    };
    // The state while browsing: choosing, cropping, OK and Cancel are available, while the two
    // buttons that end a crop are not.
    const Button buttons[] = {
        {pictureDialogButton(dialog, "ownPictureButton"), "Select My Own Image", QRect(14, 36, 155, 25), true},
        {pictureDialogButton(dialog, "cropButton"), "", QRect(8, 32, 57, 57), true},
        {pictureDialogButton(dialog, "applyCropButton"), "Apply", QRect(80, 30, 65, 25), false},
        {pictureDialogButton(dialog, "cancelCropButton"), "Cancel", QRect(80, 64, 65, 25), false},
        {pictureDialogButton(dialog, "okButton"), "OK", QRect(16, 308, 153, 25), true},
        {pictureDialogButton(dialog, "cancelButton"), "Cancel", QRect(16, 348, 153, 25), true},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->text(), QLatin1String(b.caption)) << b.caption;
        EXPECT_TRUE(nearDesign(b.button->geometry(), b.geometry)) << b.caption;
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
    }
    // The view and turn buttons in two rows of three under Cancel.
    const std::pair<QPushButton*, QRect> smallButtons[] = {
        {pictureDialogButton(dialog, "zoomOutButton"), QRect(16, 388, 49, 25)},  {pictureDialogButton(dialog, "fitButton"), QRect(68, 388, 49, 25)},
        {pictureDialogButton(dialog, "zoomInButton"), QRect(120, 388, 49, 25)},  {pictureDialogButton(dialog, "turnLeftButton"), QRect(16, 418, 49, 25)},
        {pictureDialogButton(dialog, "flipButton"), QRect(68, 418, 49, 25)},     {pictureDialogButton(dialog, "turnRightButton"), QRect(120, 418, 49, 25)},
    };
    // The columns start at 16, 68 and 120: buttons 49 wide with gaps of 3.
    for (const auto& [button, geometry] : smallButtons)
        EXPECT_TRUE(nearDesign(button->geometry(), geometry)) << button->text().toStdString();
    EXPECT_EQ(pictureDialogButton(dialog, "cropButton")->iconSize(), QSize(32, 32));
    EXPECT_FALSE(pictureDialogButton(dialog, "cropButton")->icon().isNull());
    EXPECT_TRUE(cropShape(dialog)->isHidden());
    // The hidden rectangle already has its place and size. The crop tests below count on it as the
    // starting rectangle.
    EXPECT_EQ(cropShape(dialog)->geometry(), QRect(177, 157, 152, 108));
    EXPECT_FALSE(dialog.pictureUsed);
    EXPECT_TRUE(dialog.picture().isNull());
    ASSERT_NE(dialog.cropHandles(), nullptr);
    // The handles live in the same scrolled content as the picture and the crop rectangle, so all
    // three share coordinates.
    EXPECT_EQ(dialog.cropHandles()->container(), pictureArea(dialog)->content());
    EXPECT_EQ(dialog.cropHandles()->selected(), nullptr);
}

TEST_F(PictureDialog, InitImageShowsTheFramePictureOrNothing)
{
    // Missing: an empty picture and no message.
    dialog.showFramePicture(QStringLiteral("/some/folder/"), file(QStringLiteral("missing.bmp")));
    // Folder and file are kept as given, even though neither exists.
    EXPECT_EQ(dialog.pictureFolder, QStringLiteral("/some/folder/"));
    EXPECT_EQ(dialog.pictureFile, file(QStringLiteral("missing.bmp")));
    EXPECT_TRUE(dialog.picture().isNull());
    EXPECT_TRUE(prompts.shown().empty());

    // Bitmap content under a JPEG name, as OK writes it: read as the canvas reads it.
    writeBmp(file(QStringLiteral("pic1.jpg")), coordinateImage(30, 20));
    FramePictureDialog second;
    second.showFramePicture(QString(), file(QStringLiteral("pic1.jpg")));
    // The decoded picture may come in another pixel format, and QImage compares formats too, so it
    // is converted before the comparison.
    EXPECT_EQ(second.picture().convertToFormat(QImage::Format_RGB32), coordinateImage(30, 20));
    EXPECT_TRUE(prompts.shown().empty());

    // Neither: the error is shown and the dialog opens empty.
    writeFile(file(QStringLiteral("broken.bmp")), "not a picture");
    FramePictureDialog third;
    third.showFramePicture(QString(), file(QStringLiteral("broken.bmp")));
    EXPECT_TRUE(third.picture().isNull());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().at(0).kind, QStringLiteral("error"));
}

TEST_F(PictureDialog, ReadImageChoosesTheReaderByTheEndOfTheName)
{
    const QImage picture = coordinateImage(40, 30);
    writeBmp(file(QStringLiteral("upper.BMP")), picture);
    ASSERT_TRUE(picture.save(file(QStringLiteral("photo.JPG")), "JPEG", 100));
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("photo.JPG")), file(QStringLiteral("photo.jpeg"))));
    ASSERT_TRUE(picture.save(file(QStringLiteral("icon.ico")), "ICO"));
    // Valid bitmap data under a name of another kind. It has to give an empty picture below, which
    // shows that the name decides and not the contents.
    writeBmp(file(QStringLiteral("other.pdf")), picture);

    EXPECT_EQ(FramePictureDialog::readPicture(file(QStringLiteral("upper.BMP"))).convertToFormat(QImage::Format_RGB32), picture);
    const QImage jpeg = FramePictureDialog::readPicture(file(QStringLiteral("photo.JPG")));
    EXPECT_EQ(jpeg.size(), picture.size());
    // JPEG changes colours slightly, so red at x = 30 need only be within 8 of 30.
    EXPECT_NEAR(qRed(jpeg.pixel(30, 5)), 30, 8);
    // The same bytes under the other spelling have to decode to exactly the same picture, with no
    // tolerance.
    EXPECT_EQ(FramePictureDialog::readPicture(file(QStringLiteral("photo.jpeg"))), jpeg);
    EXPECT_EQ(FramePictureDialog::readPicture(file(QStringLiteral("icon.ico"))).size(), picture.size());
    EXPECT_TRUE(FramePictureDialog::readPicture(file(QStringLiteral("other.pdf"))).isNull());
    // A missing file and an unknown ending both give an empty picture without a message. Only
    // contents that cannot be read are reported.
    EXPECT_TRUE(FramePictureDialog::readPicture(file(QStringLiteral("missing.bmp"))).isNull());
    EXPECT_TRUE(prompts.shown().empty());

    // An icon that cannot be read: the message, then an empty picture.
    const QString badIcon = file(QStringLiteral("bad.ico"));
    writeFile(badIcon, "no icon here");
    EXPECT_TRUE(FramePictureDialog::readPicture(badIcon).isNull());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().at(0).kind, QStringLiteral("message"));
    EXPECT_EQ(prompts.shown().at(0).caption, QStringLiteral("Quit"));
    // Only the start of the text is checked; what follows "Error:" is left open.
    EXPECT_TRUE(prompts.shown().at(0).text.startsWith(QStringLiteral("Load Image: ") + badIcon + QStringLiteral("Error:")))
        << prompts.shown().at(0).text.toStdString();

    // Any other unreadable picture raises the error to the caller.
    writeFile(file(QStringLiteral("bad.jpg")), "no jpeg here");
    EXPECT_THROW(FramePictureDialog::readPicture(file(QStringLiteral("bad.jpg"))), FileError);
}

TEST_F(PictureDialog, OpeningCentresThePictureInThePictureArea)
{
    struct Case {
        QSize size;
        QPoint place;
        bool scrolls;
    };
    // A picture smaller than the view at its own size; a larger one fitted to
    // the view, whole, without scroll bars, centred.
    const QSize view = pictureArea(dialog)->maximumViewportSize() * 2 - pictureArea(dialog)->size();
    // The smaller ratio wins, so that both sides fit. Here the width decides: at most 578 / 1000
    // against roughly 589 / 800.
    const double fit = std::min(view.width() / 1000.0, view.height() / 800.0);
    const QSize fitted(qRound(1000 * fit), qRound(800 * fit));
    // Guards the computed view size: if it came out much too small, the expected geometry would be
    // wrong along with it.
    EXPECT_GT(fitted.width(), 560);
    // The small picture is centred with whole numbers: (578 - 300) / 2 = 139 and (589 - 200) / 2 =
    // 194, the half dropped.
    const Case cases[] = {
        {QSize(300, 200), QPoint(139, 194), false},
        {QSize(1000, 800), QPoint((578 - fitted.width()) / 2, (589 - fitted.height()) / 2), false},
    };
    const QSize shownSizes[] = {QSize(300, 200), fitted};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const QString name = file(QStringLiteral("p%1.bmp").arg(c.size.width()));
        writeBmp(name, coordinateImage(c.size.width(), c.size.height()));
        open(name);
        EXPECT_EQ(pictureLabel(dialog)->geometry(), QRect(c.place, shownSizes[i])) << c.size.width();
        EXPECT_EQ(pictureArea(dialog)->horizontalScrollBar()->maximum() > 0, c.scrolls) << c.size.width();
        EXPECT_EQ(pictureArea(dialog)->verticalScrollBar()->maximum() > 0, c.scrolls) << c.size.width();
    }
    // Fitting changes only what is shown: the picture itself keeps its full 1000 x 800 pixels.
    EXPECT_EQ(dialog.picture(), coordinateImage(1000, 800));
    // At 100 %, the picture one screen pixel per picture pixel, and the view scrolls.
    dialog.setZoom(1.0);
    // The grab takes the whole label, including the part scrolled out of view, so it can be
    // compared with the complete picture.
    const QImage shown = pictureLabel(dialog)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, coordinateImage(1000, 800));
    EXPECT_GT(pictureArea(dialog)->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// With no folder remembered yet, the open-picture dialog starts in the user's
// pictures folder, not in whatever folder happens to be current.
TEST_F(PictureDialog, SelectMyOwnImageStartsInTheUsersPicturesFolder)
{
    const QString pictures = program.path() + QStringLiteral("My Photos");
    ASSERT_TRUE(QDir().mkpath(pictures));
    // On Linux, Qt takes the user's folders from user-dirs.dirs in the configuration folder, so
    // this file moves the pictures folder into the test's own.
    writeFile(program.userConfig() + QStringLiteral("/user-dirs.dirs"),
              "XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
    // Stops here if Qt does not see the moved folder, since the check below would then say nothing
    // about the dialog.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
    prompts.answerOpenFile(QString());
    pictureDialogButton(dialog, "ownPictureButton")->click();
    // cleanPath() drops a trailing separator, which the dialog's folder may carry and the expected
    // path does not.
    EXPECT_EQ(QDir::cleanPath(prompts.lastDialogFolder()), pictures);
}

TEST_F(PictureDialog, SelectMyOwnImageRemembersTheFolderAndReportsNoChoice)
{
    // Cancelled before anything was chosen.
    prompts.answerOpenFile(QString());
    pictureDialogButton(dialog, "ownPictureButton")->click();
    // Two entries: the file dialog itself, then the warning that nothing was chosen.
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().at(0).kind, QStringLiteral("open"));
    EXPECT_EQ(prompts.shown().at(1).text, QStringLiteral("No Image select"));
    EXPECT_EQ(prompts.shown().at(1).caption, QStringLiteral("Please retry!"));
    EXPECT_EQ(prompts.shown().at(1).icon, Prompts::Icon::Warning);
    EXPECT_EQ(prompts.lastDialogFilter(), FramePictureDialog::pictureFilter());

    // The remembered folder is where the dialog starts, when it exists.
    QDir(program.path()).mkpath(QStringLiteral("photos"));
    const QString photos = program.path() + QStringLiteral("photos/");
    // Blanks around the remembered folder must not stop it from being found. After the choice the
    // dialog holds it without them.
    dialog.pictureFolder = QStringLiteral("  ") + photos + QStringLiteral("  ");
    const QString chosen = photos + QStringLiteral("sea.bmp");
    writeBmp(chosen, coordinateImage(50, 40));
    open(chosen);
    EXPECT_EQ(prompts.lastDialogFolder(), photos);
    EXPECT_EQ(dialog.pictureFolder, photos);
    EXPECT_EQ(dialog.picture().size(), QSize(50, 40));

    // A later cancel keeps the picture and takes the same folder again, silently.
    prompts.clear();
    // The remembered folder is replaced by one that does not exist. The dialog has to fall back on
    // the folder of the last chosen picture and store that again.
    dialog.pictureFolder = QStringLiteral("/no/such/folder/");
    prompts.answerOpenFile(QString());
    pictureDialogButton(dialog, "ownPictureButton")->click();
    EXPECT_EQ(prompts.lastDialogFolder(), photos);
    EXPECT_EQ(dialog.pictureFolder, photos);
    EXPECT_EQ(dialog.picture().size(), QSize(50, 40));
    // With a picture already loaded, a cancel brings no "No Image select" warning.
    EXPECT_TRUE(prompts.messages().isEmpty());

    // An unreadable picture: the error, and the picture stays.
    writeFile(photos + QStringLiteral("bad.jpg"), "not a jpeg");
    open(photos + QStringLiteral("bad.jpg"));
    EXPECT_EQ(prompts.shown().back().kind, QStringLiteral("error"));
    EXPECT_EQ(dialog.picture().size(), QSize(50, 40));

    // A file of another kind: a message naming it, and the picture stays.
    prompts.clear();
    writeFile(photos + QStringLiteral("notes.txt"), "text");
    open(photos + QStringLiteral("notes.txt"));
    EXPECT_EQ(dialog.picture().size(), QSize(50, 40));
    ASSERT_EQ(prompts.shown().back().kind, QStringLiteral("error"));
    EXPECT_TRUE(prompts.shown().back().text.contains(QDir::toNativeSeparators(photos + QStringLiteral("notes.txt"))));
}

TEST_F(PictureDialog, CropCopiesTheRectangleAndFillsOutsideWithWhite)
{
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(300, 200));
    open(file(QStringLiteral("p.bmp")));
    // The pixel values below depend on this place: the rectangle at (177, 157) less (139, 194)
    // gives picture pixel (38, -37).
    ASSERT_EQ(pictureLabel(dialog)->pos(), QPoint(139, 194));

    pictureDialogButton(dialog, "cropButton")->click();
    EXPECT_FALSE(cropShape(dialog)->isHidden());
    EXPECT_EQ(cropShape(dialog)->geometry(), QRect(177, 157, 152, 108));
    EXPECT_EQ(dialog.cropHandles()->selected(), cropShape(dialog));
    // The handles' frame lies 4 pixels outside the rectangle on each side: 177 - 4 = 173, 157 - 4
    // = 153, 152 + 8 = 160 and 108 + 8 = 116.
    EXPECT_EQ(dialog.cropHandles()->frameRect(), SelectionRect::fromBounds(173, 153, 160, 116));
    // While a crop is open it must be applied or cancelled first: choosing another picture, OK and
    // Cancel are all disabled.
    EXPECT_FALSE(pictureDialogButton(dialog, "ownPictureButton")->isEnabled());
    EXPECT_FALSE(pictureDialogButton(dialog, "okButton")->isEnabled());
    EXPECT_FALSE(pictureDialogButton(dialog, "cancelButton")->isEnabled());
    EXPECT_TRUE(pictureDialogButton(dialog, "applyCropButton")->isEnabled());
    EXPECT_TRUE(pictureDialogButton(dialog, "cancelCropButton")->isEnabled());
    EXPECT_TRUE(pictureDialogButton(dialog, "cropButton")->isEnabled());

    pictureDialogButton(dialog, "applyCropButton")->click();
    // Picture pixels (38, -37) to (190, 71): the 37 rows above the picture are white.
    const QImage cropped = dialog.picture();
    ASSERT_EQ(cropped.size(), QSize(152, 108));
    EXPECT_EQ(cropped.format(), QImage::Format_RGB32);
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(255, 255, 255));
    // Row 36 is the last of the 37 white rows, and the next line but one finds the picture's own
    // row 0 at row 37.
    EXPECT_EQ(cropped.pixel(151, 36), qRgb(255, 255, 255));
    EXPECT_EQ(cropped.pixel(0, 37), qRgb(38, 0, 77));
    // The last pixel: x = 38 + 151 = 189 and y = 107 - 37 = 70.
    EXPECT_EQ(cropped.pixel(151, 107), qRgb(189, 70, 77));
    // Compares the whole part that lies on the picture: 108 - 37 = 71 rows.
    EXPECT_EQ(cropped.copy(0, 37, 152, 71), coordinateImage(300, 200).copy(38, 0, 152, 71));
    // Back to browsing, the picture centred at its new size.
    EXPECT_TRUE(cropShape(dialog)->isHidden());
    EXPECT_EQ(dialog.cropHandles()->selected(), nullptr);
    EXPECT_TRUE(pictureDialogButton(dialog, "ownPictureButton")->isEnabled());
    EXPECT_TRUE(pictureDialogButton(dialog, "okButton")->isEnabled());
    EXPECT_FALSE(pictureDialogButton(dialog, "applyCropButton")->isEnabled());
    // Centred again at the new size: (578 - 152) / 2 = 213 and (589 - 108) / 2 = 240, the half
    // dropped.
    EXPECT_EQ(pictureLabel(dialog)->geometry(), QRect(213, 240, 152, 108));

    // A second crop cuts the cropped picture; the rectangle kept its place.
    cropTo(QRect(223, 290, 40, 30));
    // The picture now lies at (213, 240), so the rectangle at (223, 290) starts at pixel (10, 50)
    // of the first crop's result, not of the original picture.
    EXPECT_EQ(dialog.picture(), cropped.copy(10, 50, 40, 30));
    EXPECT_EQ(pictureLabel(dialog)->geometry(), QRect(269, 279, 40, 30));
}

TEST_F(PictureDialog, CropRectangleIsPlacedByDraggingTheMoverFrame)
{
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(300, 200));
    open(file(QStringLiteral("p.bmp")));
    pictureDialogButton(dialog, "cropButton")->click();
    // The frame that takes the mouse is a child of the scrolled content and is looked up by its
    // object name.
    QWidget* frame = pictureArea(dialog)->content()->findChild<QWidget*>(QStringLiteral("moveFrame"));
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->isHidden());
    // Into the picture: 10 right, 60 down, so the crop starts at picture pixel (48, 23).
    QWindow* window = dialog.windowHandle();
    // A point well inside the frame, translated to window coordinates, because the events below go
    // to the window.
    const QPoint start = frame->mapTo(&dialog, QPoint(20, 20));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // A step on the way before the final position, as a real drag has. The offset must be counted
    // from the press and not added up move by move, or the rectangle would go too far.
    QTest::mouseMove(window, start + QPoint(5, 30));
    QTest::mouseMove(window, start + QPoint(10, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(10, 60));
    EXPECT_EQ(cropShape(dialog)->geometry(), QRect(187, 217, 152, 108));
    pictureDialogButton(dialog, "applyCropButton")->click();
    // The rectangle at (187, 217) less the picture's place (139, 194) gives (48, 23). It lies
    // wholly on the picture, so no white is filled in.
    EXPECT_EQ(dialog.picture(), coordinateImage(300, 200).copy(48, 23, 152, 108));
}

TEST_F(PictureDialog, CropCancelAndEmptyRectangleLeaveThePicture)
{
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(300, 200));
    open(file(QStringLiteral("p.bmp")));
    const QImage before = dialog.picture();

    pictureDialogButton(dialog, "cropButton")->click();
    pictureDialogButton(dialog, "cancelCropButton")->click();
    EXPECT_EQ(dialog.picture(), before);
    EXPECT_TRUE(cropShape(dialog)->isHidden());
    EXPECT_EQ(dialog.cropHandles()->selected(), nullptr);
    // Cancelling a crop returns to browsing: the dialog's own Cancel works again, and the crop's
    // is disabled.
    EXPECT_TRUE(pictureDialogButton(dialog, "cancelButton")->isEnabled());
    EXPECT_FALSE(pictureDialogButton(dialog, "cancelCropButton")->isEnabled());

    // A rectangle without width, then one without height. Apply has nothing to cut, so it leaves
    // the picture alone but still ends the crop.
    for (const QRect& rect : {QRect(177, 157, 0, 108), QRect(177, 157, 152, 0)}) {
        cropTo(rect);
        EXPECT_EQ(dialog.picture(), before);
        EXPECT_TRUE(cropShape(dialog)->isHidden());
        EXPECT_TRUE(pictureDialogButton(dialog, "okButton")->isEnabled());
    }
}

TEST_F(PictureDialog, OkWritesABitmapInThePicturesOwnFormat)
{
    struct Case {
        const char* source;
        bool crop;
        int bits;
        QSize size;
    };
    // An 8-bit bitmap used as it is stays at 8 bits; once cropped it is written at 24, as is a
    // JPEG.
    const Case cases[] = {
        {"eight.bmp", false, 8, QSize(21, 13)},
        {"eight.bmp", true, 24, QSize(152, 108)},
        {"photo.jpg", false, 24, QSize(64, 48)},
    };
    writeFile(file(QStringLiteral("eight.bmp")), eightBitBmp(21, 13));
    ASSERT_TRUE(coordinateImage(64, 48).save(file(QStringLiteral("photo.jpg")), "JPEG", 95));
    for (const Case& c : cases) {
        // Hides the fixture's dialog, so each case starts with no picture, no result and
        // pictureUsed false.
        FramePictureDialog dialog;
        // The frame's file may bear any name: it always gets bitmap content.
        const QString target = file(QStringLiteral("frame.jpg"));
        dialog.showFramePicture(QString(), target);
        // Forgets earlier cases, so that the count below covers just this file dialog and this
        // question.
        prompts.clear();
        prompts.answerOpenFile(file(QLatin1String(c.source)));
        pictureDialogButton(dialog, "ownPictureButton")->click();
        if (c.crop) {
            pictureDialogButton(dialog, "cropButton")->click();
            pictureDialogButton(dialog, "applyCropButton")->click();
        }
        // Taken before OK, as the reference for what the written bytes must decode to.
        const QImage picture = dialog.picture();
        prompts.answerQuestion(true);
        pictureDialogButton(dialog, "okButton")->click();
        EXPECT_TRUE(dialog.pictureUsed) << c.source;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.source;
        EXPECT_FALSE(QFile::exists(target)) << "the dialog writes no file";
        const QByteArray written = dialog.pictureBytes();
        EXPECT_EQ(bmpBits(written), c.bits) << c.source << c.crop;
        const QImage decoded = decodeBmp(written);
        EXPECT_EQ(decoded.size(), c.size) << c.source;
        // Both sides are brought to one format, since an 8-bit bitmap decodes to a palette image
        // and would differ from an RGB one even with the same colours.
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32)) << c.source;
        ASSERT_EQ(prompts.shown().size(), 2u) << c.source;
        const ScriptedPrompts::Shown& asked = prompts.shown().at(1);
        EXPECT_EQ(asked.kind, QStringLiteral("question"));
        EXPECT_EQ(asked.text, QStringLiteral("Use the Image?"));
        EXPECT_EQ(asked.caption, QStringLiteral("Please make sure"));
        EXPECT_EQ(asked.byDefault, Prompts::Answer::Yes) << "Enter keeps the image";
    }
}

TEST_F(PictureDialog, OkWithNoOrWithoutAPictureLeavesTheFile)
{
    const QString target = file(QStringLiteral("pic1.bmp"));
    writeBmp(target, coordinateImage(20, 10));
    const QByteArray original = readAll(target);
    dialog.showFramePicture(QString(), target);

    // No: nothing happens.
    prompts.answerQuestion(false);
    // Answering No returns to the dialog: it stays open with nothing marked as used.
    pictureDialogButton(dialog, "okButton")->click();
    EXPECT_FALSE(dialog.pictureUsed);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(readAll(target), original);

    // Yes with an empty picture: nothing is written, the dialog stays open.
    dialog.setPicture(QImage());
    // The frame's own picture was loaded above, so it had to be cleared to reach the empty case.
    ASSERT_TRUE(dialog.picture().isNull());
    prompts.clear();
    prompts.answerQuestion(true);
    pictureDialogButton(dialog, "okButton")->click();
    EXPECT_FALSE(dialog.pictureUsed);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(readAll(target), original);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.shown().back().caption, QStringLiteral("Please retry!"));
}

// OK gives the picture's bytes to the caller, who writes them where they belong.
TEST_F(PictureDialog, OkMakesThePictureBytesAndWritesNoFile)
{
    // The folder does not exist, so an attempt to write the file from inside the dialog could not
    // succeed unnoticed.
    const QString target = file(QStringLiteral("no-such-folder/pic1.bmp"));
    dialog.showFramePicture(QString(), target);
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(20, 10));
    open(file(QStringLiteral("p.bmp")));
    prompts.answerQuestion(true);
    pictureDialogButton(dialog, "okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.pictureUsed);
    EXPECT_EQ(decodeBmp(dialog.pictureBytes()).convertToFormat(QImage::Format_RGB32), coordinateImage(20, 10).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PictureDialog, CancelAfterACropLeavesTheFileAndFolder)
{
    const QString target = file(QStringLiteral("pic1.bmp"));
    writeBmp(target, coordinateImage(300, 200));
    const QByteArray original = readAll(target);
    dialog.showFramePicture(QStringLiteral("/remembered/"), target);
    // Puts the picture at (139, 194), so the crop at (150, 200) starts at picture pixel (11, 6).
    dialog.centerPicture();
    cropTo(QRect(150, 200, 50, 50));
    ASSERT_EQ(dialog.picture().size(), QSize(50, 50));
    pictureDialogButton(dialog, "cancelButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.pictureUsed);
    EXPECT_EQ(dialog.pictureFolder, QStringLiteral("/remembered/"));
    // The crop changed only the dialog's copy of the picture: the frame's file is still the same
    // byte for byte.
    EXPECT_EQ(readAll(target), original);
}

TEST_F(PictureDialog, ClosingWhileCroppingCancels)
{
    // Cropping can begin with no picture loaded. The Cancel button is disabled then, but closing
    // the window must still end the dialog as rejected.
    pictureDialogButton(dialog, "cropButton")->click();
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.pictureUsed);
}

TEST_F(PictureDialog, MetafileOpensAsThePlayerDrawsItAndIsWrittenAt24Bits)
{
    // QC_SOURCE_DIR has to be a string literal supplied by the build, as it is joined with the
    // rest of the path at compile time.
    const QString wmf = QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/metafile/shapes.wmf");
    // The reference comes from the general picture reader, so the test asks for agreement with it
    // and not for particular pixels.
    const QImage drawn = ReadPictureFile(wmf);
    const QString target = file(QStringLiteral("pic1.bmp"));
    dialog.showFramePicture(QString(), target);
    open(wmf);
    EXPECT_EQ(dialog.picture(), drawn);
    // The label has the drawing's own size, so the grab below can be compared pixel for pixel
    // without scaling.
    EXPECT_EQ(pictureLabel(dialog)->size(), drawn.size());
    EXPECT_EQ(pictureLabel(dialog)->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    prompts.answerQuestion(true);
    pictureDialogButton(dialog, "okButton")->click();
    EXPECT_EQ(bmpBits(dialog.pictureBytes()), 24);
    EXPECT_EQ(decodeBmp(dialog.pictureBytes()).convertToFormat(QImage::Format_RGB32), drawn);
}

// ---- Photos as people take them ------------------------------------------------

TEST_F(PictureDialog, TheFilterListsAllPicturesFirstThenEachKind)
{
    // Qt separates the entries of a file dialog's filter with two semicolons. The first entry is
    // the one selected at the start, hence the check that it covers all the kinds.
    const QStringList filters = FramePictureDialog::pictureFilter().split(QStringLiteral(";;"));
    ASSERT_GT(filters.size(), 5);
    EXPECT_TRUE(filters.first().startsWith(QStringLiteral("All pictures (")));
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.heic", "*.heif", "*.png", "*.webp", "*.gif", "*.tif", "*.tiff",
                                "*.bmp", "*.dib", "*.ico", "*.cur", "*.emf", "*.wmf"})
        EXPECT_TRUE(filters.first().contains(QLatin1String(pattern))) << pattern;
}

TEST_F(PictureDialog, ZoomWithButtonsWheelAndKeysKeepsTheCropOnThePicture)
{
    ASSERT_TRUE(coordinateImage(1200, 900).save(file(QStringLiteral("big.jpg")), "JPEG", 90));
    open(file(QStringLiteral("big.jpg")));
    const double fit = dialog.zoom();
    const QSize view = pictureArea(dialog)->maximumViewportSize() * 2 - pictureArea(dialog)->size();
    // The width decides again: at most 578 / 1200, about 0.48, against roughly 589 / 900, about
    // 0.65.
    EXPECT_NEAR(fit, std::min(view.width() / 1200.0, view.height() / 900.0), 1e-9); // the whole picture in view
    EXPECT_EQ(pictureLabel(dialog)->width(), qRound(1200 * fit));

    pictureDialogButton(dialog, "cropButton")->click();
    // Turns the rectangle from screen into picture pixels: subtract the picture's place, divide by
    // the zoom. At a zoom of 0.48 its 152 screen pixels cover about 317 picture pixels.
    const QRect onPicture = QRectF(QPointF(cropShape(dialog)->geometry().topLeft() - pictureLabel(dialog)->pos()) / fit,
                                   QSizeF(cropShape(dialog)->size()) / fit)
                                .toRect();
    pictureDialogButton(dialog, "zoomInButton")->click();
    EXPECT_NEAR(dialog.zoom(), fit * 1.25, 1e-9);
    // A wheel event made by hand: an angle of 120 is one notch away from the user, and with Ctrl
    // held it zooms in by one step of 1.25 instead of scrolling.
    QWheelEvent wheel(QPointF(100, 100), pictureArea(dialog)->viewport()->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pictureArea(dialog)->viewport(), &wheel);
    EXPECT_NEAR(dialog.zoom(), fit * 1.25 * 1.25, 1e-9);
    // The crop rectangle stays on the same part of the picture.
    const double zoom = dialog.zoom();
    const QRect nowOnPicture = QRectF(QPointF(cropShape(dialog)->geometry().topLeft() - pictureLabel(dialog)->pos()) / zoom,
                                      QSizeF(cropShape(dialog)->size()) / zoom)
                                   .toRect();
    // The rectangle sits on whole screen pixels, and below 100 % one of those spans more than one
    // picture pixel, so rounding may shift it by up to 2.
    EXPECT_NEAR(nowOnPicture.x(), onPicture.x(), 2);
    EXPECT_NEAR(nowOnPicture.y(), onPicture.y(), 2);
    EXPECT_NEAR(nowOnPicture.width(), onPicture.width(), 2);
    EXPECT_EQ(dialog.cropHandles()->selected(), cropShape(dialog));

    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the zoom keys are the active window's";
    QTest::keyClick(&dialog, Qt::Key_Minus, Qt::ControlModifier);
    // One step down from fit * 1.25 * 1.25 undoes the wheel's step.
    EXPECT_NEAR(dialog.zoom(), fit * 1.25, 1e-9);
    // Ctrl+0 goes back to the fitted zoom, not to 100 %.
    QTest::keyClick(&dialog, Qt::Key_0, Qt::ControlModifier);
    EXPECT_NEAR(dialog.zoom(), fit, 1e-9);
}

TEST_F(PictureDialog, APhotoGoesIntoTheFrameAtItsShapeWithoutDistortion)
{
    // A square photo, a frame of 336 x 260 card pixels.
    ASSERT_TRUE(spotPicture(QSize(400, 400), 80).save(file(QStringLiteral("square.jpg")), "JPEG", 95));
    const QString target = file(QStringLiteral("frame.bmp"));
    for (const bool crop : {false, true}) {
        SCOPED_TRACE(crop ? "cropped" : "whole");
        FramePictureDialog dialog;
        dialog.showFramePicture(QString(), target);
        // Tells the dialog the shape to fill. Without a frame size the crop is free, as the last
        // test in this file checks.
        dialog.setFrameSize(QSize(336, 260));
        prompts.answerOpenFile(file(QStringLiteral("square.jpg")));
        pictureDialogButton(dialog, "ownPictureButton")->click();
        if (crop) {
            pictureDialogButton(dialog, "cropButton")->click();
            // By default the crop keeps the frame's shape.
            EXPECT_NEAR(double(cropShape(dialog)->width()) / cropShape(dialog)->height(), 336.0 / 260, 0.02);
            // Moved over the middle of the photo, at the frame's shape.
            cropShape(dialog)->setGeometry(QRect(pictureLabel(dialog)->pos() + QPoint(100, 122), QSize(200, 155)));
            pictureDialogButton(dialog, "applyCropButton")->click();
        }
        prompts.answerQuestion(true);
        pictureDialogButton(dialog, "okButton")->click();
        const QImage written = decodeBmp(dialog.pictureBytes());
        ASSERT_FALSE(written.isNull());
        // 336 / 260 is about 1.29. The bytes have this shape even when the user made no crop,
        // although the photo is square.
        EXPECT_NEAR(double(written.width()) / written.height(), 336.0 / 260, 0.01);
        // Stretches the result to the frame without regard to its shape, so a picture of the wrong
        // proportions would show up as a squashed spot.
        const QImage inFrame = written.scaled(336, 260, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QSize spot = spotExtent(inFrame);
        // The spot has to come out as wide as it is high. The tolerance of 0.04 leaves room for
        // JPEG, scaling and whole pixels.
        EXPECT_NEAR(double(spot.width()) / spot.height(), 1.0, 0.04) << spot.width() << " x " << spot.height();
    }
}

TEST_F(PictureDialog, ABigPhotoOpensReducedAndTheFrameGetsThreeHundredDpi)
{
    ASSERT_TRUE(coordinateImage(4000, 3000).save(file(QStringLiteral("camera.jpg")), "JPEG", 85));
    const QString target = file(QStringLiteral("frame.bmp"));
    dialog.showFramePicture(QString(), target);
    dialog.setFrameSize(QSize(336, 252)); // 3.5 x 2.625 inches
    open(file(QStringLiteral("camera.jpg")));
    EXPECT_LT(dialog.picture().width(), 4000); // a reduced decode for the view
    // The framing still counts in the pixels of the full photo, although the picture for the view
    // is a smaller decode.
    EXPECT_EQ(dialog.framing().size(), QSize(4000, 3000));
    prompts.answerQuestion(true);
    pictureDialogButton(dialog, "okButton")->click();
    // 336 pixels for 3.5 inches is 96 per inch. At 300 per inch that makes 3.5 * 300 = 1050 by
    // 2.625 * 300 = 787.5, rounded to 788. Photo and frame are both 4 : 3, so nothing has to be
    // cut off.
    EXPECT_EQ(decodeBmp(dialog.pictureBytes()).size(), QSize(1050, 788));
}

TEST_F(PictureDialog, TurnsFlipsAndTouchUpsReachTheFramePicture)
{
    // Saved as a bitmap, so the colours reach the dialog unchanged and the grey below can be
    // checked exactly.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, qRgb(40, 40, 200)); // the right half blue
    writeBmp(file(QStringLiteral("halves.bmp")), picture);
    const QString target = file(QStringLiteral("frame.bmp"));
    dialog.showFramePicture(QString(), target);
    open(file(QStringLiteral("halves.bmp")));

    pictureDialogButton(dialog, "turnRightButton")->click(); // the blue half at the bottom
    // The flip swaps left and right, which leaves the two halves where the turn put them. An
    // upside-down flip would bring the blue half to the top and fail the last check.
    pictureDialogButton(dialog, "flipButton")->click();
    toneBox(dialog)->setCurrentIndex(1); // black and white
    prompts.answerQuestion(true);
    pictureDialogButton(dialog, "okButton")->click();
    const QImage written = decodeBmp(dialog.pictureBytes());
    // The turn swaps the sides: 40 x 20 becomes 20 x 40. No frame size was set, so the picture
    // keeps all its pixels.
    ASSERT_EQ(written.size(), QSize(20, 40));
    const QRgb top = written.pixel(10, 5), bottom = written.pixel(10, 35);
    EXPECT_TRUE(qRed(top) == qGreen(top) && qGreen(top) == qBlue(top));
    EXPECT_NE(qGray(top), qGray(bottom)); // red above, blue below, as greys
    // Weighted grey of the red half: (59800 + 23480 + 4560) / 1000 = 87. The blue half would give
    // 58 by the same weights.
    EXPECT_EQ(qRed(top), (299 * 200 + 587 * 40 + 114 * 40) / 1000);
}

TEST_F(PictureDialog, ADamagedOrUnknownFileIsNamedAndChangesNothing)
{
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(50, 40));
    open(file(QStringLiteral("p.bmp")));
    const QImage before = dialog.picture();
    writeFile(file(QStringLiteral("broken.png")), "not a png");
    writeFile(file(QStringLiteral("broken.heic")), "not a heic");
    writeFile(file(QStringLiteral("letter.docx")), "not a picture");
    // Two files of known kinds with damaged contents and one of a kind the dialog does not read.
    // All three take the same path: one error that names the file, and the old picture stays.
    for (const char* name : {"broken.png", "broken.heic", "letter.docx"}) {
        prompts.clear();
        open(file(QLatin1String(name)));
        ASSERT_EQ(prompts.shown().size(), 2u) << name; // the open dialog, then the message
        EXPECT_EQ(prompts.shown().back().kind, QStringLiteral("error")) << name;
        EXPECT_TRUE(prompts.shown().back().text.contains(QDir::toNativeSeparators(file(QLatin1String(name))))) << name;
        EXPECT_EQ(dialog.picture(), before) << name;
    }
}

TEST_F(PictureDialog, TheCropKeepsTheFrameShapeUntilFreed)
{
    writeBmp(file(QStringLiteral("p.bmp")), coordinateImage(300, 200));
    open(file(QStringLiteral("p.bmp")));
    EXPECT_FALSE(keepShapeBox(dialog)->isEnabled()); // no frame known: the crop is free
    dialog.setFrameSize(QSize(200, 100));
    // A known frame size makes the box usable, and it is ticked from the start, so keeping the
    // shape is the default.
    ASSERT_TRUE(keepShapeBox(dialog)->isEnabled());
    ASSERT_TRUE(keepShapeBox(dialog)->isChecked());

    // Unticked before the crop begins, so that the rectangle appears at its own 152 x 108 and not
    // already fitted to the frame.
    keepShapeBox(dialog)->setChecked(false);
    pictureDialogButton(dialog, "cropButton")->click();
    EXPECT_EQ(cropShape(dialog)->size(), QSize(152, 108)); // as the user left it
    keepShapeBox(dialog)->setChecked(true);
    // Ticking the box during a crop reshapes the rectangle at once: the width stays and the height
    // follows, 152 * 100 / 200 = 76.
    EXPECT_EQ(cropShape(dialog)->size(), QSize(152, 76)); // the frame's 2 : 1
    pictureDialogButton(dialog, "applyCropButton")->click();
    EXPECT_EQ(dialog.picture().size(), QSize(152, 76));
}
