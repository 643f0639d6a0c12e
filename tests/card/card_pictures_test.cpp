// A card's pictures are read by the same decoders as the picture dialog's:
// in the renderer, the batch renderer and any picture within the pixel limit.

#include "card/card_renderer.h"
#include "formats/bitmap_decoder.h"
#include "formats/picture_reader.h"
#include "support/bmp_layout.h"
#include "card_builder.h"
#include "temp_program_folder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A bitmap of one colour through 32-bit colour masks of the given widths,
// laid out as `headerSize` says (52 and 56: the masks inside the header).
QByteArray maskedBitmap(int width, int height, int headerSize, int redBits, int greenBits, int blueBits, QColor colour)
{
    // The masks are packed from the lowest bit up as blue, green, red. With widths 7-5-3 for red,
    // green and blue, blue takes bits 0 to 2, green 3 to 7 and red 8 to 14, so the red mask is 127
    // << 8.
    BmpLayout s;
    s.headerSize = headerSize;
    s.width = width;
    s.height = height;
    s.bitCount = 32;
    s.compression = 3;
    const int blueShift = 0, greenShift = blueBits, redShift = blueBits + greenBits;
    const auto mask = [](int bits, int shift) { return ((quint32(1) << bits) - 1) << shift; };
    s.masks = { mask(redBits, redShift), mask(greenBits, greenShift), mask(blueBits, blueShift) };
    // The longer header has room for a fourth mask; zero leaves the picture without an alpha
    // channel.
    if (headerSize >= 56)
        s.masks << 0;
    // Scales 0 to 255 down to the channel's width, rounding down: 200 in 7 bits gives 200 * 127 /
    // 255 = 99, and 40 in 3 bits gives 1.
    const auto channel = [](int value, int bits) { return quint32(value * ((1 << bits) - 1) / 255); };
    const quint32 pixel = channel(colour.red(), redBits) << redShift | channel(colour.green(), greenBits) << greenShift
        | channel(colour.blue(), blueBits) << blueShift;
    // The picture has one colour, so a single packed row serves for all of them.
    s.pixels = pixelRow(QList<quint32>(width, pixel), 32).repeated(height);
    return bmpFile(s);
}

QImage renderWithProgram(const QString& card, const QString& output)
{
    QProcess process;
    // Starts the built program itself, so its own start-up and picture reading are tested rather
    // than those of the test process.
    process.start(QStringLiteral(QC_PROGRAM_DIR "/quillocard-render"), { card, output });
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(output);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << output.toStdString();
    return decodeBmp(file.readAll());
}

} // namespace

TEST(CardPictures, TheBatchRendererReadsTheBackgroundsThePictureDialogReads)
{
    TempProgramFolder programFolder;
    const QColor colour(200, 120, 40);
    // The widths cover channels finer than eight bits, masks that fill all 32 bits (11 + 10 + 11)
    // and channels coarser than eight bits.
    const struct {
        const char* name;
        int headerSize, red, green, blue;
    } cases[] = {
        { "52-byte header, 11-10-11 masks", 52, 11, 10, 11 },
        { "56-byte header, 9-bit masks", 56, 9, 9, 9 },
        { "40-byte header, 7-5-3 masks after it", 40, 7, 5, 3 },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting up here gives each case its own card folder, and the output file below uses the
        // same number.
        const QString folder = TestCard(31, 17).writeTo(programFolder.myCard() + QStringLiteral("Card%1").arg(++n));
        QFile background(folder + QStringLiteral("template.bmp"));
        // Overwrites the background the card was written with, so the renderer meets the masked
        // bitmap under the usual name.
        ASSERT_TRUE(background.open(QIODevice::WriteOnly | QIODevice::Truncate));
        background.write(maskedBitmap(31, 17, c.headerSize, c.red, c.green, c.blue, colour));
        background.close();

        const QImage inDialog = ReadPictureFile(background.fileName());
        const QImage rendered = renderWithProgram(folder, programFolder.path() + QStringLiteral("out%1.bmp").arg(n));
        ASSERT_EQ(rendered.size(), QSize(31, 17));
        // Two opposite corners and the middle: a shifted or wrongly sized row would show at the
        // ends first.
        for (const QPoint at : { QPoint(0, 0), QPoint(15, 8), QPoint(30, 16) })
            EXPECT_EQ(rendered.pixel(at), inDialog.pixel(at)) << at.x() << "," << at.y();
        const QColor shown = rendered.pixelColor(15, 8);
        EXPECT_NEAR(shown.red(), colour.red(), 34); // the coarsest channel has 3 bits
        // The tolerance follows the 5-bit case: one step is 255 / 31, about 8.2, and 120 is stored
        // as 14, which stands for about 115.
        EXPECT_NEAR(shown.green(), colour.green(), 9);
        // With 3 bits a step is 255 / 7, about 36.4. Rounding down loses less than one step, hence
        // 37.
        EXPECT_NEAR(shown.blue(), colour.blue(), 37);
    }
}

TEST(CardPictures, APictureLargerThanQtsOwnLimitRenders)
{
    // 5800 x 5800 pixels decode to 134.6 MB at four bytes a pixel, above the
    // 128 MiB that Qt's reader allows by itself; a 16-bit bitmap keeps the
    // file at 67 MB.
    TempProgramFolder programFolder;
    // Each channel is a multiple of 8, so dropping the three low bits for the 16-bit pixel loses
    // nothing: 40, 120 and 200 become 5, 15 and 25.
    const QColor frameColour(40, 120, 200);
    const TestCard card = TestCard(200, 100)
                              .transparentColor(0x00FF00FF)
                              .frame(1, CardRect{ 0, 0, 100, 100 }, QStringLiteral("big.bmp"))
                              .background(backgroundWithWindow(200, 100, Qt::white, QRect(10, 10, 60, 60), QColor(255, 0, 255)));
    const QString folder = card.writeTo(programFolder.myCard() + QStringLiteral("Big"));
    BmpLayout big;
    big.width = 5800;
    big.height = 5800;
    big.bitCount = 16;
    // Five bits a channel with red highest: 5 << 10 | 15 << 5 | 25 = 5625.
    const quint32 pixel = quint32(frameColour.red() >> 3) << 10 | quint32(frameColour.green() >> 3) << 5
        | quint32(frameColour.blue() >> 3);
    // A row takes 5800 * 2 = 11600 bytes, already a multiple of four, so it needs no padding.
    big.pixels = pixelRow(QList<quint32>(big.width, pixel), 16).repeated(big.height);
    // The card only names this file for frame 1, so it has to be put into the folder before
    // composing.
    QFile file(folder + QStringLiteral("big.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmpFile(big));
    file.close();
    // Gives the 67 MB of pixels back before the picture is decoded to twice that size.
    big.pixels.clear();

    const QImage composed = CardRenderer::compose(card.record(), folder);
    // This point lies in the background's window (10 to 69 both ways) and in frame 1, so it shows
    // the big picture. Had that not been drawn, the colour would be far off.
    const QColor shown = composed.pixelColor(40, 40);
    // Spread back over 0 to 255, the stored 5, 15 and 25 of 31 give about 41, 123 and 206, each
    // within 8 of the colour asked for.
    EXPECT_NEAR(shown.red(), frameColour.red(), 8);
    EXPECT_NEAR(shown.green(), frameColour.green(), 8);
    EXPECT_NEAR(shown.blue(), frameColour.blue(), 8);
}
