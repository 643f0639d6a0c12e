/*
 * Checks that strips deflated on several threads join into one zlib stream, and that a PNG written
 * band by band decodes to the same picture. The deflate tests pass seeded bytes through add() and
 * finish() into a write callback, then inflate what it collected. The PNG tests send rows through
 * writeRows() and finish() into a QBuffer, and also expect false for a wrong row count or width.
 */
#include "formats/parallel_deflate.h"
#include "formats/png_stream_writer.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The stream inflated by zlib (through qUncompress, which wants the length first).
QByteArray inflated(const QByteArray& stream, qsizetype length)
{
    QByteArray sized(4, Qt::Uninitialized);
    // The length prefix must be big-endian whatever the host's byte order.
    qToBigEndian(quint32(length), sized.data());
    return qUncompress(sized + stream);
}

QByteArray noise(qsizetype size, uint seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Every seventh byte is the seed's top byte; the others repeat for 64 positions, so index
        // 130 gives 130 / 64 = 2.
        bytes[i] = char(i % 7 == 0 ? seed >> 24 : (i / 64) & 0xFF); // runs and noise
    }
    return bytes;
}

} // namespace

// Strips of any size, empty ones included, deflated on several threads make
// one stream that inflates to all of them in order.
TEST(ParallelDeflate, StripsInflateToTheirBytesInOrder)
{
    const struct {
        const char* name;
        QList<qsizetype> strips;
        int threads;
    } cases[] = {
        {"no strip", {}, 2},
        {"one empty strip", {0}, 2},
        {"one strip", {100000}, 1},
        {"many strips, empty ones among them", {1, 0, 70000, 3, 0, 250000, 17, 65536, 65537}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray stream;
        QByteArray expected;
        // The callback holds a reference to stream, which is declared earlier and so outlives
        // deflate.
        ParallelDeflate deflate([&](const char* data, qint64 size) { stream.append(data, qsizetype(size)); return true; },
                                1, c.threads);
        uint seed = 1;
        for (qsizetype size : c.strips) {
            // A new seed for each strip makes strips of equal size differ, so a swap would show.
            const QByteArray strip = noise(size, seed++);
            expected += strip;
            // Capturing by value keeps the bytes alive if the job runs after this iteration ends.
            ASSERT_TRUE(deflate.add([strip] { return strip; }));
        }
        ASSERT_TRUE(deflate.finish());
        EXPECT_EQ(deflate.size(), stream.size());
        EXPECT_EQ(inflated(stream, expected.size()), expected);
    }
}

TEST(ParallelDeflate, AFailedWriteIsReported)
{
    ParallelDeflate deflate([](const char*, qint64) { return false; }, 1, 2);
    // The result of add() is ignored here; the failure has to surface from finish().
    deflate.add([] { return noise(1000, 3); });
    EXPECT_FALSE(deflate.finish());
}

// Bands of any height give back the picture's exact pixels and resolution.
TEST(PngStreamWriter, BandsReadBackAsThePicture)
{
    QImage picture(301, 97, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255));
    // Single rows, nine bands of 10 with a last one of 7, and the whole picture at once.
    for (int bandHeight : {1, 10, 97}) {
        SCOPED_TRACE(bandHeight);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        PngStreamWriter writer(&buffer, picture.size(), 11811);
        for (int top = 0; top < picture.height(); top += bandHeight)
            ASSERT_TRUE(writer.writeRows(picture.copy(0, top, picture.width(), std::min(bandHeight, picture.height() - top))));
        ASSERT_TRUE(writer.finish());
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull());
        // QImage equality also compares formats, and the decoder may pick another one.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
        EXPECT_EQ(read.dotsPerMeterX(), 11811);
        EXPECT_EQ(read.dotsPerMeterY(), 11811);
    }
}

TEST(PngStreamWriter, MissingOrExtraRowsFail)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PngStreamWriter missing(&buffer, QSize(10, 10), 3780);
    // The pixels stay uninitialized, as only the dimensions matter here.
    EXPECT_TRUE(missing.writeRows(QImage(10, 9, QImage::Format_RGB32)));
    EXPECT_FALSE(missing.finish());

    PngStreamWriter extra(&buffer, QSize(10, 10), 3780);
    // One row over the height must fail in writeRows() itself, without waiting for finish().
    EXPECT_FALSE(extra.writeRows(QImage(10, 11, QImage::Format_RGB32)));
    EXPECT_FALSE(extra.writeRows(QImage(9, 1, QImage::Format_RGB32)));
}
