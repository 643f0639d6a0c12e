#include "formats/little_endian.h"
#include "formats/metafile_player.h"
#include "support/temp_program_folder.h"
#include "system/file_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/metafile/") + name;
}

// ---- Little builders for hand-made metafiles --------------------------------

class Bytes {
public:
    Bytes& u16(int v) { LittleEndian::append16(data, quint16(v)); return *this; }
    Bytes& u32(qint64 v) { LittleEndian::append32(data, quint32(v)); return *this; }
    Bytes& f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    Bytes& raw(const QByteArray& b) { data += b; return *this; }
    QByteArray data;
};

quint32 rgb(int r, int g, int b) { return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16); }

// An EMF: header with the given frame (0.01 mm) on a 96-dpi reference device,
// then the records, then EOF.
class Emf {
public:
    Emf& record(quint32 type, std::initializer_list<qint64> words)
    {
        Bytes r;
        r.u32(type).u32(8 + 4 * qint64(words.size()));
        for (qint64 w : words)
            r.u32(w);
        m_records += r.data;
        return *this;
    }
    Emf& rawRecord(quint32 type, const QByteArray& body)
    {
        Bytes r;
        r.u32(type).u32(8 + body.size()).raw(body);
        m_records += r.data;
        return *this;
    }
    // Bounds (inclusive device pixels) as the frame gives them unless `bounds` is set.
    QByteArray build(int frameW = 2540, int frameH = 2540, QRect bounds = QRect()) const
    {
        Bytes h;
        const int devW = 960, devH = 960; // 254 mm at 96 dpi
        if (bounds.isNull())
            bounds = QRect(0, 0, frameW * 96 / 2540, frameH * 96 / 2540);
        h.u32(1).u32(88);
        h.u32(bounds.left()).u32(bounds.top()).u32(bounds.right()).u32(bounds.bottom());
        h.u32(0).u32(0).u32(frameW).u32(frameH);                                 // frame
        h.u32(0x464D4520).u32(0x10000).u32(0).u32(0);                            // signature, version, bytes, records
        h.u16(16).u16(0).u32(0).u32(0).u32(0);                                   // handles, reserved, description, palette
        h.u32(devW).u32(devH).u32(254).u32(254);
        Bytes eof;
        eof.u32(14).u32(20).u32(0).u32(16).u32(20);
        return h.data + m_records + eof.data;
    }

private:
    QByteArray m_records;
};

// A WMF with the placeable header (bounding box in units of `inch`).
class Wmf {
public:
    Wmf& record(int function, std::initializer_list<int> params)
    {
        Bytes r;
        r.u32(3 + qint64(params.size())).u16(function);
        for (int p : params)
            r.u16(p);
        m_records += r.data;
        return *this;
    }
    Wmf& rawRecord(int function, const QByteArray& params)
    {
        Bytes r;
        r.u32(3 + params.size() / 2).u16(function).raw(params);
        m_records += r.data;
        return *this;
    }
    QByteArray build(int left, int top, int right, int bottom, int inch, bool placeable = true) const
    {
        Bytes out;
        if (placeable) {
            Bytes p;
            p.u32(0x9AC6CDD7).u16(0).u16(left).u16(top).u16(right).u16(bottom).u16(inch).u32(0);
            quint16 sum = 0;
            for (int i = 0; i < 20; i += 2)
                sum ^= LittleEndian::read16(p.data.constData() + i);
            p.u16(sum);
            out.raw(p.data);
        }
        out.u16(1).u16(9).u16(0x0300).u32(0).u16(8).u32(0).u16(0);
        out.raw(m_records);
        out.u32(3).u16(0);
        return out.data;
    }

private:
    QByteArray m_records;
};

QImage render(const QByteArray& data) { return MetafilePlayer(data).toImage(); }

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The bounding box of everything that is not white.
QRect inkBox(const QImage& image)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 250 || qGreen(p) < 250 || qBlue(p) < 250) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
        }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// Mean absolute channel difference (0..255) and share of pixels off by more than 96.
void compare(const QImage& a, const QImage& b, double& mean, double& badShare)
{
    double sum = 0;
    int bad = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            sum += d / 3.0;
            bad += d / 3 > 96;
        }
    mean = sum / (a.width() * a.height());
    badShare = double(bad) / (a.width() * a.height());
}

} // namespace

// ---- Rendering compared with references drawn by another program -----------

struct ReferenceCase {
    const char* file;
    const char* reference;
    bool stripPlaceable;
};

class MetafileReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(MetafileReference, DrawsLikeTheReference)
{
    const ReferenceCase c = GetParam();
    QByteArray data = readAll(fixture(c.file));
    ASSERT_FALSE(data.isEmpty());
    if (c.stripPlaceable)
        data.remove(0, 22);
    const QImage ours = render(data).convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(fixture(c.reference)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    const QRect box = inkBox(ours);
    ASSERT_TRUE(box.isValid()) << "nothing was drawn";
    // The same picture: same proportions of the drawn area, same pixels within a tolerance.
    const double ourAspect = double(box.width()) / box.height();
    const double refAspect = double(reference.width()) / reference.height();
    EXPECT_NEAR(ourAspect, refAspect, 0.05 * refAspect);
    const QImage scaled = ours.copy(box).scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double mean, badShare;
    compare(scaled, reference, mean, badShare);
    EXPECT_LT(mean, 14.0);
    EXPECT_LT(badShare, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MetafileReference,
                         ::testing::Values(ReferenceCase { "shapes.wmf", "shapes_ref.png", false },
                                           ReferenceCase { "shapes.wmf", "shapes_ref.png", true },
                                           ReferenceCase { "shapes.emf", "shapes_ref.png", false },
                                           ReferenceCase { "text.wmf", "text_ref.png", false },
                                           ReferenceCase { "text.emf", "text_ref.png", false }));

TEST(MetafileReference, ComparisonTellsDifferentPicturesApart)
{
    // The tolerance above must not let a wrong picture through.
    const QImage shapes = render(readAll(fixture("shapes.emf")));
    const QImage reference = QImage(fixture("text_ref.png")).convertToFormat(QImage::Format_RGB32);
    const QImage scaled = shapes.copy(inkBox(shapes)).scaled(reference.size(), Qt::IgnoreAspectRatio);
    double mean, badShare;
    compare(scaled, reference, mean, badShare);
    EXPECT_TRUE(mean >= 14.0 || badShare >= 0.05);
}

// ---- Size ------------------------------------------------------------------

TEST(MetafileSize, ComesFromTheFileItself)
{
    struct Case {
        QByteArray data;
        QSize size;
    };
    const Case cases[] = {
        { Wmf().build(0, 0, 1440, 720, 1440), QSize(96, 48) },           // placeable: one inch by half an inch
        { Wmf().build(100, 100, 676, 388, 576), QSize(96, 48) },         // another unit, offset box
        { Wmf().build(0, 0, 2880, 1440, 0), QSize(192, 96) },            // unit 0 means twips
        { Wmf().record(0x020C, { 300, 400 }).build(0, 0, 0, 0, 0, false), QSize(400, 300) }, // window in pixels
        { Wmf().record(0x020C, { 1000, 4000 }).build(0, 0, 0, 0, 0, false), QSize(1000, 250) }, // fitted to 1000
        { Emf().build(2540, 1270), QSize(96, 48) },                      // frame in 0.01 mm
        { Wmf().build(0, 0, 32000, 32000, 1), QSize(4096, 4096) },       // huge: capped at 16 M pixels
        { Wmf().build(0, 0, 32000, 10, 1), QSize(8192, 3) },             // and at 8192 a side
        { Wmf().build(0, 0, 4000, 4100, 24), QSize(4045, 4146) },        // 4045.7 x 4146.9: rounding up would overshoot
    };
    for (const Case& c : cases) {
        const QSize size = MetafilePlayer(c.data).size();
        EXPECT_EQ(size, c.size) << c.data.left(24).toHex().constData();
        EXPECT_LE(qint64(size.width()) * size.height(), 16 * 1024 * 1024);
    }
}

// ---- Drawing semantics on hand-made files ----------------------------------

namespace {

// Selects a solid brush of the colour and a null pen into an EMF (handle 1 and stock NULL_PEN).
Emf& solidBrush(Emf& e, quint32 color, int handle = 1)
{
    e.record(39, { handle, 0, color, 0 }).record(37, { handle }).record(37, { 0x80000008 });
    return e;
}

} // namespace

TEST(MetafileSize, EmfFrameWinsUnlessItMissesTheDrawing)
{
    // A red square on device pixels 0..96 (the frame's 25.4 mm at 96 dpi).
    struct Case {
        const char* what;
        QRect bounds;
        QSize size;
        QRect drawn; // device pixels
        bool filled; // the square fills the picture
    };
    const Case cases[] = {
        { "bounds larger than the frame", QRect(0, 0, 144, 144), QSize(96, 96), QRect(0, 0, 96, 96), true },
        { "bounds within the frame", QRect(20, 20, 40, 40), QSize(96, 96), QRect(0, 0, 96, 96), true },
        { "frame elsewhere than the drawing", QRect(0, -96, 96, 96), QSize(96, 96), QRect(0, -96, 96, 96), true },
        { "frame partly off the drawing", QRect(0, 48, 96, 96), QSize(96, 96), QRect(0, 48, 96, 96), false },
    };
    for (const Case& c : cases) {
        Emf e;
        solidBrush(e, rgb(255, 0, 0))
            .record(43, { c.drawn.left(), c.drawn.top(), c.drawn.right() + 1, c.drawn.bottom() + 1 });
        const QImage img = render(e.build(2540, 2540, c.bounds));
        EXPECT_EQ(img.size(), c.size) << c.what;
        EXPECT_EQ(at(img, 4, 4) == 0xFF0000u && at(img, 90, 90) == 0xFF0000u, c.filled) << c.what;
    }
}

TEST(MetafileSize, FrameFarFromTheOriginKeepsTheDrawingWhole)
{
    // A picture drawn near device pixel (12000, 11680) on a 72-dpi reference device
    // whose size in micrometres is a little finer than in millimetres: the frame
    // converted to device pixels lands a pixel or two off the bounds. A red
    // rectangle over the bounds must fill the whole picture, every edge.
    Emf e;
    e.rawRecord(35, Bytes().f32(1).f32(0).f32(0).f32(1).f32(11998).f32(11680).data);
    solidBrush(e, rgb(255, 0, 0)).record(43, { 0, 0, 84, 100 });
    QByteArray data = e.build();
    auto put = [&](int offset, std::initializer_list<qint32> values) {
        for (const qint32 v : values)
            LittleEndian::write32(data.data() + offset, quint32(v)), offset += 4;
    };
    put(4, { 108 });
    put(8, { 11998, 11680, 12081, 11779 });       // bounds
    put(24, { 423320, 412075, 426284, 415639 });  // frame
    put(72, { 1366, 768, 482, 271 });             // device pixels and millimetres
    data.insert(88, Bytes().u32(0).u32(0).u32(0).u32(481894).u32(270933).data); // and micrometres
    const QImage img = render(data);
    ASSERT_EQ(img.size(), QSize(112, 135));
    for (const QPoint& corner : { QPoint(1, 1), QPoint(110, 1), QPoint(1, 133), QPoint(110, 133) })
        EXPECT_EQ(at(img, corner.x(), corner.y()), 0xFF0000u) << corner.x() << "," << corner.y();
}

TEST(MetafileDrawing, MappingModesAndWorldTransformPlaceShapes)
{
    // 96 × 96 picture; logical units mapped so that the rectangle lands in the top-left quarter.
    Emf anisotropic;
    anisotropic.record(17, { 8 }).record(9, { 1000, 1000 }).record(11, { 96, 96 });
    solidBrush(anisotropic, rgb(255, 0, 0)).record(43, { 0, 0, 500, 500 });
    QImage img = render(anisotropic.build());
    EXPECT_EQ(at(img, 24, 24), 0xFF0000u);
    EXPECT_EQ(at(img, 72, 72), 0xFFFFFFu);

    // y grows upwards in the metric modes: HIMETRIC with the origin at the bottom-left.
    Emf metric;
    metric.record(17, { 3 }).record(12, { 0, 96 });
    solidBrush(metric, rgb(0, 0, 255)).record(43, { 0, 0, 1270, 1270 }); // 12.7 mm = 48 px up from the bottom
    img = render(metric.build());
    EXPECT_EQ(at(img, 24, 72), 0x0000FFu);
    EXPECT_EQ(at(img, 24, 24), 0xFFFFFFu);

    // A world transform that moves by (48, 0) and one that scales by 2, left-multiplied.
    Emf world;
    world.rawRecord(35, Bytes().f32(1).f32(0).f32(0).f32(1).f32(48).f32(0).data);
    world.rawRecord(36, Bytes().f32(2).f32(0).f32(0).f32(2).f32(0).f32(0).u32(2).data);
    solidBrush(world, rgb(0, 160, 0)).record(43, { 0, 0, 20, 20 }); // → 48..88, 0..40
    img = render(world.build());
    EXPECT_EQ(at(img, 60, 30), 0x00A000u);
    EXPECT_EQ(at(img, 30, 30), 0xFFFFFFu);
    EXPECT_EQ(at(img, 60, 60), 0xFFFFFFu);
}

TEST(MetafileDrawing, WmfWindowMapsOntoThePicture)
{
    // Placeable box 0..200 but the records set a window of 0..100: the window fills the picture.
    Wmf w;
    w.record(0x020B, { 0, 0 }).record(0x020C, { 100, 100 });
    w.record(0x02FC, { 0, 0x00FF, 0x0000, 0 }).record(0x012D, { 0 }); // red brush (object 0)
    w.record(0x02FA, { 5, 0, 0, 0, 0 }).record(0x012D, { 1 });        // null pen (object 1)
    w.record(0x041B, { 100, 100, 50, 50 });                            // RECTANGLE bottom, right, top, left
    const QImage img = render(w.build(0, 0, 200, 200, 200));
    ASSERT_EQ(img.size(), QSize(96, 96));
    EXPECT_EQ(at(img, 72, 72), 0xFF0000u);
    EXPECT_EQ(at(img, 24, 24), 0xFFFFFFu);
}

TEST(MetafileDrawing, ClippingAndSavedStates)
{
    Emf e;
    e.record(33, {});                        // SAVEDC
    e.record(30, { 0, 0, 48, 48 });          // INTERSECTCLIPRECT: top-left quarter
    solidBrush(e, rgb(255, 0, 0)).record(43, { 0, 0, 96, 96 });
    e.record(34, { -1 });                    // RESTOREDC: the clip is gone
    e.record(29, { 48, 48, 96, 96 });        // EXCLUDECLIPRECT: bottom-right quarter
    solidBrush(e, rgb(0, 0, 255), 2).record(43, { 48, 0, 96, 96 });
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 20, 20), 0xFF0000u);
    EXPECT_EQ(at(img, 20, 70), 0xFFFFFFu);
    EXPECT_EQ(at(img, 70, 20), 0x0000FFu);
    EXPECT_EQ(at(img, 70, 70), 0xFFFFFFu);
}

TEST(MetafileDrawing, PensBrushesAndPaths)
{
    Emf e;
    // Null brush with a thick black pen: outline only.
    e.record(38, { 1, 0, 6, 0, rgb(0, 0, 0) }).record(37, { 1 }).record(37, { 0x80000005 });
    e.record(43, { 4, 4, 44, 44 });
    // Hatched brush, transparent background: some pixels of the hatch colour, some white.
    e.record(18, { 1 }).record(39, { 2, 2, rgb(0, 0, 255), 4 }).record(37, { 2 }).record(37, { 0x80000008 });
    e.record(43, { 52, 4, 92, 44 });
    // A path filled: a triangle.
    e.record(39, { 3, 0, rgb(0, 128, 0), 0 }).record(37, { 3 });
    e.record(59, {}).record(27, { 4, 92 }).record(54, { 44, 92 }).record(54, { 24, 52 }).record(61, {}).record(60, {});
    e.record(62, { 0, 0, 96, 96 });
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 4, 24), 0x000000u);  // the outline
    EXPECT_EQ(at(img, 24, 24), 0xFFFFFFu); // the null brush's inside
    int blue = 0, white = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 58; x < 88; ++x) {
            const QRgb p = img.pixel(x, y);
            blue += qBlue(p) > 200 && qRed(p) < 60;
            white += at(img, x, y) == 0xFFFFFFu;
        }
    EXPECT_GT(blue, 30);
    EXPECT_GT(white, 300);
    EXPECT_EQ(at(img, 24, 80), 0x008000u); // inside the filled path
    EXPECT_EQ(at(img, 8, 56), 0xFFFFFFu);  // outside it
}

TEST(MetafileDrawing, MonochromePatternsFillInTextAndBackgroundColours)
{
    // An 8 × 8 pattern of alternate rows of 0 and 1 bits: 0 takes the text colour,
    // 1 the background colour current when the shape is filled.
    Bytes rows8; // 32-bit padded rows of a DIB
    Bytes rows16; // 16-bit rows of an old-style bitmap
    for (int y = 0; y < 8; ++y) {
        rows8.u32(y % 2 ? 0xFF : 0x00);
        rows16.u16(y % 2 ? 0xFF : 0x00);
    }
    Bytes monoHeader;
    monoHeader.u32(40).u32(8).u32(8).u16(1).u16(1).u32(0).u32(32).u32(0).u32(0).u32(0).u32(0);
    const QByteArray blackWhite = QByteArray::fromHex("00000000" "ffffff00");

    Emf emf; // CREATEMONOBRUSH without a colour table
    emf.rawRecord(93, Bytes().u32(1).u32(0).u32(32).u32(40).u32(72).u32(32).raw(monoHeader.data).raw(rows8.data).data);
    emf.record(37, { 1 }).record(37, { 0x80000008 }).record(24, { rgb(255, 0, 0) }).record(25, { rgb(0, 0, 255) });
    emf.record(43, { 0, 0, 96, 96 });

    auto wmfWith = [](int function, const QByteArray& brush) {
        Wmf w;
        w.rawRecord(function, brush).record(0x012D, { 0 });
        w.record(0x02FA, { 5, 0, 0, 0, 0 }).record(0x012D, { 1 });
        w.record(0x0209, { 0x00FF, 0x0000 }).record(0x0201, { 0x0000, 0x00FF }); // red text, blue background
        w.record(0x041B, { 96, 96, 0, 0 });
        return w.build(0, 0, 96, 96, 96);
    };
    // DIBCREATEPATTERNBRUSH, BS_PATTERN: the DIB's own black and white are not used.
    const QByteArray wmfDib = wmfWith(0x0142, Bytes().u16(3).u16(0).raw(monoHeader.data).raw(blackWhite).raw(rows8.data).data);
    // CREATEPATTERNBRUSH: a 16-bit bitmap header, reserved bytes, the rows.
    Bytes bitmap16;
    bitmap16.u16(0).u16(8).u16(8).u16(2).raw(QByteArray::fromHex("0101")).u32(0).raw(QByteArray(18, '\0')).raw(rows16.data);
    const QByteArray wmfOld = wmfWith(0x01F9, bitmap16.data);

    for (const QByteArray& file : { emf.build(), wmfDib, wmfOld }) {
        const QImage img = render(file);
        int red = 0, blue = 0, other = 0;
        for (int y = 8; y < 88; ++y)
            for (int x = 8; x < 88; ++x) {
                const QRgb p = at(img, x, y);
                red += p == 0xFF0000u;
                blue += p == 0x0000FFu;
                other += p != 0xFF0000u && p != 0x0000FFu;
            }
        EXPECT_EQ(other, 0) << file.left(8).toHex().constData();
        EXPECT_NEAR(red, 3200, 100);
        EXPECT_NEAR(blue, 3200, 100);
        // Rows alternate: a red row lies next to a blue one.
        EXPECT_NE(at(img, 40, 40), at(img, 40, 41));
    }
}

TEST(MetafileDrawing, BottomUpBitmapsKeepTheirTopRow)
{
    // STRETCHDIBITS of a 2 × 2 bottom-up 24-bit DIB onto the whole picture.
    Bytes info;
    info.u32(40).u32(2).u32(2).u16(1).u16(24).u32(0).u32(16).u32(0).u32(0).u32(0).u32(0);
    Bytes bits; // bottom row first: blue, green; then the top row: red, white. BGR, rows padded to 8.
    bits.raw(QByteArray::fromHex("FF0000" "00FF00" "0000")).raw(QByteArray::fromHex("0000FF" "FFFFFF" "0000"));
    Bytes body;
    const quint32 offBmi = 80, offBits = offBmi + 40;
    body.u32(0).u32(0).u32(95).u32(95);                // bounds
    body.u32(0).u32(0).u32(0).u32(0).u32(2).u32(2);    // xDest, yDest, xSrc, ySrc, cxSrc, cySrc
    body.u32(offBmi).u32(40).u32(offBits).u32(16);     // bitmap info and bits
    body.u32(0).u32(0x00CC0020).u32(96).u32(96);       // usage, SRCCOPY, cxDest, cyDest
    body.raw(info.data).raw(bits.data);
    Emf e;
    e.rawRecord(81, body.data);
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 10, 10), 0xFF0000u);
    EXPECT_EQ(at(img, 85, 10), 0xFFFFFFu);
    EXPECT_EQ(at(img, 10, 85), 0x0000FFu);
    EXPECT_EQ(at(img, 85, 85), 0x00FF00u);
}

TEST(MetafileDrawing, AlphaBlendUsesEachPixelsAlpha)
{
    // ALPHABLEND of a 2 × 1 32-bit DIB with premultiplied alpha onto the whole
    // picture: red at half alpha, then a transparent pixel.
    Bytes info;
    info.u32(40).u32(2).u32(1).u16(1).u16(32).u32(0).u32(8).u32(0).u32(0).u32(0).u32(0);
    const QByteArray bits = QByteArray::fromHex("00008080" "00000000"); // B, G, R, A
    Bytes body;
    const quint32 offBmi = 108, offBits = offBmi + 40;
    body.u32(0).u32(0).u32(95).u32(95);            // bounds
    body.u32(0).u32(0).u32(96).u32(96);            // xDest, yDest, cxDest, cyDest
    body.u32(0x01FF0000);                          // AC_SRC_OVER, constant alpha 255, AC_SRC_ALPHA
    body.u32(0).u32(0);                            // xSrc, ySrc
    body.f32(1).f32(0).f32(0).f32(1).f32(0).f32(0); // source transform
    body.u32(0).u32(0);                            // background colour, usage
    body.u32(offBmi).u32(40).u32(offBits).u32(8).u32(2).u32(1);
    body.raw(info.data).raw(bits);
    Emf e;
    e.rawRecord(114, body.data);
    const QImage img = render(e.build());
    const QColor blended = img.pixelColor(20, 48);
    EXPECT_EQ(blended.red(), 255);
    EXPECT_NEAR(blended.green(), 127, 2);
    EXPECT_NEAR(blended.blue(), 127, 2);
    EXPECT_EQ(at(img, 75, 48), 0xFFFFFFu);
}

namespace {

// The body of an EXTTEXTOUTW record drawing text at x, y.
QByteArray textRecord(int x, int y, const QString& text)
{
    Bytes b;
    const quint32 offString = 76;
    b.u32(0).u32(0).u32(-1).u32(-1).u32(1).f32(0).f32(0); // bounds, GM_COMPATIBLE, scales
    b.u32(x).u32(y).u32(text.size()).u32(offString).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    for (QChar c : text)
        b.u16(c.unicode());
    while (b.data.size() % 4)
        b.data += '\0';
    return b.data;
}

// The body of an EXTCREATEFONTINDIRECTW record: handle 1, bold DejaVu Sans.
QByteArray font(int height, qint64 width = 0, int escapement = 0)
{
    Bytes b;
    // handle, height, width, escapement, orientation, weight, italic…charset, precisions…pitch
    b.u32(1).u32(-height).u32(width).u32(escapement).u32(escapement).u32(700).u32(0).u32(0);
    for (QChar c : QStringLiteral("DejaVu Sans"))
        b.u16(c.unicode());
    while (b.data.size() < 4 + 92)
        b.data += '\0';
    return b.data;
}

} // namespace

TEST(MetafileDrawing, TextIsDrawnInItsColourAndAlignment)
{
    Emf e;
    e.rawRecord(82, font(30)).record(37, { 1 }).record(24, { rgb(200, 0, 0) }).record(18, { 1 });
    e.record(22, { 2 + 24 }); // TA_RIGHT | TA_BASELINE
    e.rawRecord(84, textRecord(90, 40, QStringLiteral("WWW")));
    e.record(22, { 0 });      // TA_LEFT | TA_TOP
    e.record(24, { rgb(0, 0, 200) });
    e.rawRecord(84, textRecord(6, 56, QStringLiteral("WWW")));
    const QImage img = render(e.build());
    const QRect red = [&] {
        QImage only = img.copy();
        for (int y = 0; y < only.height(); ++y)
            for (int x = 0; x < only.width(); ++x)
                if (!(qRed(only.pixel(x, y)) > 150 && qBlue(only.pixel(x, y)) < 100))
                    only.setPixel(x, y, 0xFFFFFFFF);
        return inkBox(only);
    }();
    ASSERT_TRUE(red.isValid());
    EXPECT_LE(red.right(), 91);  // ends at the reference point
    EXPECT_GT(red.width(), 30);
    EXPECT_LE(red.bottom(), 42); // stands on the baseline
    const QRect blue = [&] {
        QImage only = img.copy();
        for (int y = 0; y < only.height(); ++y)
            for (int x = 0; x < only.width(); ++x)
                if (!(qBlue(only.pixel(x, y)) > 150 && qRed(only.pixel(x, y)) < 100))
                    only.setPixel(x, y, 0xFFFFFFFF);
        return inkBox(only);
    }();
    ASSERT_TRUE(blue.isValid());
    EXPECT_GE(blue.left(), 5);   // starts at the reference point
    EXPECT_GE(blue.top(), 55);   // hangs below it
}

// A font width far beyond the widest stretch draws the text at the widest
// stretch, as any width beyond it does, not squeezed.
TEST(MetafileDrawing, HugeFontWidthsStretchTextToTheWidest)
{
    auto drawn = [](qint64 fontWidth) {
        Emf e;
        e.rawRecord(82, font(20, fontWidth)).record(37, { 1 }).record(18, { 1 });
        e.rawRecord(84, textRecord(2, 30, QStringLiteral("ii")));
        return render(e.build(25400, 2540)); // 960 x 96 pixels
    };
    const QImage widest = drawn(2000); // 2000 units is far beyond the widest stretch
    EXPECT_NE(widest, drawn(0));
    EXPECT_EQ(drawn(1543503872), widest);
}

// Mapping modes that stretch one axis thousands of times more than the other
// draw their text with a bounded stretch instead of breaking the font engine.
TEST(MetafileDrawing, TextUnderExtremeAspectRatiosIsDrawn)
{
    // Window and viewport extents: x:y scales of about 2400:1, mirrored, and 1:2400.
    const struct {
        int windowX, windowY, viewportX, viewportY;
    } mappings[] = { { 42093, -39684, -24350193, 9454 }, { 10, 10, 10, 24000 } };
    for (const auto& m : mappings) {
        SCOPED_TRACE(m.viewportX);
        Emf e;
        e.record(17, { 8 }); // anisotropic
        e.record(9, { m.windowX, m.windowY }).record(11, { m.viewportX, m.viewportY });
        e.record(18, { 1 });
        e.rawRecord(84, textRecord(150, 39484, QStringLiteral("Wi")));
        e.rawRecord(84, textRecord(0, 0, QStringLiteral("Wi")));
        // No frame: the bounds, 14031 x 30498 device pixels, size the picture.
        QByteArray data = e.build();
        for (const int at : { 24, 28, 32, 36 })
            LittleEndian::write32(data.data() + at, 0);
        LittleEndian::write32(data.data() + 12, quint32(-9920));
        LittleEndian::write32(data.data() + 16, 14030);
        LittleEndian::write32(data.data() + 20, 20577);
        EXPECT_EQ(render(data).size(), QSize(2778, 6039)); // fitted to 16 M pixels
    }
}

// A label along a y axis is written with escapement 900 in a y-down mapping
// and 2700 in a y-up one: both read upward from their reference point.
TEST(MetafileDrawing, RotatedTextTurnsWithTheDirectionOfTheYAxis)
{
    for (const bool yUp : { false, true }) {
        SCOPED_TRACE(yUp ? "y up" : "y down");
        Emf e;
        if (yUp)
            e.record(17, { 8 }).record(9, { 96, 96 }).record(11, { 96, -96 }).record(12, { 0, 96 });
        e.rawRecord(82, font(16, 0, yUp ? 2700 : 900)).record(37, { 1 }).record(18, { 1 });
        e.record(22, { 24 }); // TA_BASELINE
        e.rawRecord(84, textRecord(40, yUp ? 16 : 80, QStringLiteral("Label")));
        const QRect ink = inkBox(render(e.build()));
        ASSERT_TRUE(ink.isValid());
        EXPECT_LE(ink.bottom(), 82);
        EXPECT_LT(ink.top(), 55);
        EXPECT_GT(ink.height(), ink.width());
        EXPECT_LE(ink.left(), 40) << "the glyphs stand left of a base line that runs upward";
    }
}

TEST(MetafileDrawing, ChordIsTheArcClosedByAStraightLine)
{
    Emf e;
    solidBrush(e, rgb(255, 0, 0));
    e.record(46, { 40, 40, 90, 90, 65, 40, 65, 90 }); // CHORD: the left half, top to bottom counter-clockwise
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 50, 65), 0xFF0000u);
    EXPECT_EQ(at(img, 80, 65), 0xFFFFFFu);
    EXPECT_EQ(at(img, 30, 30), 0xFFFFFFu) << "nothing drawn from the origin";
    EXPECT_EQ(inkBox(img).topLeft(), QPoint(40, 40));
}

// Records drawn over each other by the million into a small picture: drawing
// stops once the picture has been painted a few hundred times over, and says
// how many records it left; a picture of real size is drawn whole.
TEST(MetafileDrawing, MillionsOfRecordsIntoASmallPictureStopEarly)
{
    auto rectangles = [](int count) {
        Wmf w;
        w.record(0x02FC, { 0, 0x00FF, 0x0000, 0 }).record(0x012D, { 0 }); // red brush
        for (int i = 0; i < count; ++i)
            w.record(0x041B, { 600, 600, 100, 100 });
        w.record(0x02FC, { 0, 0x0000, 0x00FF, 0 }).record(0x012D, { 1 }); // blue brush
        w.record(0x041B, { 900, 900, 700, 700 });
        return MetafilePlayer(w.build(0, 0, 1000, 1000, 1440));
    };
    auto drawn = [](const MetafilePlayer& player, int& skipped) {
        QImage img(67, 67, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        skipped = player.draw(painter, QRectF(0, 0, 67, 67));
        return img;
    };
    int skipped = 0;
    QImage img = drawn(rectangles(1000000), skipped);
    EXPECT_GT(skipped, 900000);
    EXPECT_EQ(at(img, 20, 20), 0xFF0000u);

    img = drawn(rectangles(5000), skipped);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(at(img, 54, 54), 0x0000FFu);

    // Without a placeable header or a window, the first records the picture's
    // size comes from are measured, not all of them.
    auto unsized = [](int count) {
        Wmf w;
        for (int i = 0; i < count; ++i)
            w.record(0x041B, { 600, 600, 100, 100 });
        w.record(0x041B, { 3000, 3000, 0, 0 });
        return MetafilePlayer(w.build(0, 0, 0, 0, 0, false)).size();
    };
    EXPECT_EQ(unsized(10), QSize(1000, 1000)) << "the last rectangle counts";
    EXPECT_EQ(unsized(300000), QSize(500, 500)) << "only the first records are measured";
}

// ---- EMF+ records inside comments ------------------------------------------

namespace {

// EMF+ records gathered into the data of one EMR_COMMENT record.
class EmfPlus {
public:
    EmfPlus& record(int type, int flags, const QByteArray& data)
    {
        Bytes r;
        r.u16(type).u16(flags).u32(12 + data.size()).u32(data.size()).raw(data);
        m_records += r.data;
        return *this;
    }
    // The header of a dual file at 96 dpi.
    EmfPlus& header() { return record(0x4001, 1, Bytes().u32(0xDBC01002).u32(0).u32(96).u32(96).data); }
    QByteArray comment() const { return Bytes().u32(4 + m_records.size()).u32(0x2B464D45).raw(m_records).data; }

private:
    QByteArray m_records;
};

constexpr quint32 argbOf(int a, int r, int g, int b) { return quint32(a) << 24 | quint32(r) << 16 | quint32(g) << 8 | quint32(b); }

QByteArray rectF(float x, float y, float w, float h) { return Bytes().f32(x).f32(y).f32(w).f32(h).data; }

// A solid brush object, and a pen object of the given width whose brush is solid.
QByteArray solidBrushObject(quint32 colour) { return Bytes().u32(0xDBC01002).u32(0).u32(colour).data; }
QByteArray penObject(float width, quint32 colour)
{
    return Bytes().u32(0xDBC01002).u32(0).u32(0).u32(0).f32(width).raw(solidBrushObject(colour)).data;
}

// Counts the pixels of a colour (within a tolerance) in a rectangle of the image.
int count(const QImage& image, const QRect& area, QRgb colour, int tolerance = 8)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    return n;
}

} // namespace

TEST(EmfPlusDrawing, ShapesBrushesPensAndTransforms)
{
    EmfPlus p;
    p.header();
    p.record(0x400A, 0x8000, Bytes().u32(argbOf(255, 255, 0, 0)).u32(1).raw(rectF(0, 0, 48, 48)).data); // red rectangle
    p.record(0x4008, 0x0100 | 0, solidBrushObject(argbOf(255, 0, 0, 255)));                               // brush 0: blue
    p.record(0x400E, 0, Bytes().u32(0).raw(rectF(48, 0, 48, 48)).data);                                   // ellipse
    // Brush 1: a linear gradient from red to blue across the picture.
    p.record(0x4008, 0x0100 | 1,
             Bytes().u32(0xDBC01002).u32(4).u32(0).u32(0).raw(rectF(0, 0, 96, 10)).u32(argbOf(255, 255, 0, 0))
                 .u32(argbOf(255, 0, 0, 255)).u32(0).u32(0).data);
    p.record(0x400A, 0, Bytes().u32(1).u32(1).raw(rectF(0, 48, 96, 24)).data);
    // A world transform moving by (48, 72), then a green line 4 wide drawn from (0, 12).
    p.record(0x402A, 0, Bytes().f32(1).f32(0).f32(0).f32(1).f32(48).f32(72).data);
    p.record(0x4008, 0x0200 | 2, penObject(4, argbOf(255, 0, 160, 0)));
    p.record(0x400D, 2, Bytes().u32(2).f32(0).f32(12).f32(48).f32(12).data);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 24, 24), 0xFF0000u);
    EXPECT_EQ(at(img, 72, 24), 0x0000FFu);
    EXPECT_EQ(at(img, 50, 2), 0xFFFFFFu); // outside the ellipse
    const QRgb left = img.pixel(3, 60), middle = img.pixel(48, 60), right = img.pixel(92, 60);
    EXPECT_GT(qRed(left), 230);
    EXPECT_GT(qBlue(right), 230);
    EXPECT_NEAR(qRed(middle), 128, 20);
    EXPECT_NEAR(qBlue(middle), 128, 20);
    EXPECT_EQ(at(img, 72, 84), 0x00A000u);
    EXPECT_EQ(at(img, 24, 84), 0xFFFFFFu); // the line was moved
    EXPECT_EQ(at(img, 72, 90), 0xFFFFFFu); // and is 4 wide
}

TEST(EmfPlusDrawing, DualFilesDrawThePlainRecordsOnlyWhereEmfPlusFails)
{
    auto plainRect = [](Emf& e, quint32 colour, int handle, std::initializer_list<qint64> box) {
        solidBrush(e, colour, handle).record(43, box);
    };
    auto fill = [](quint32 colour, float x, float y) {
        return EmfPlus().record(0x400A, 0x8000, Bytes().u32(colour).u32(1).raw(rectF(x, y, 48, 48)).data);
    };
    Emf e;
    // Drawn by EMF+: the plain records after it draw the same and are left out.
    e.rawRecord(70, fill(argbOf(255, 255, 0, 0), 0, 0).header().comment());
    plainRect(e, rgb(0, 0, 255), 1, { 0, 0, 48, 48 });
    // An EMF+ record that cannot be drawn (its path does not exist): the plain records draw.
    e.rawRecord(70, EmfPlus().record(0x4014, 0x8000 | 7, Bytes().u32(argbOf(255, 255, 0, 0)).data).comment());
    plainRect(e, rgb(0, 0, 255), 2, { 48, 48, 96, 96 });
    // Drawn by EMF+ again, then GetDC: the plain records after it draw.
    e.rawRecord(70, fill(argbOf(255, 0, 160, 0), 0, 48).comment());
    plainRect(e, rgb(0, 0, 255), 3, { 0, 48, 48, 96 });
    e.rawRecord(70, EmfPlus().record(0x4004, 0, {}).comment());
    plainRect(e, rgb(255, 255, 0), 4, { 48, 0, 96, 48 });
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 24, 24), 0xFF0000u);
    EXPECT_EQ(at(img, 72, 72), 0x0000FFu);
    EXPECT_EQ(at(img, 24, 72), 0x00A000u);
    EXPECT_EQ(at(img, 72, 24), 0xFFFF00u);
}

TEST(EmfPlusDrawing, ClippingAndSavedStates)
{
    auto fillAll = [](EmfPlus& p, quint32 colour, float y = 0, float h = 96) {
        p.record(0x400A, 0x8000, Bytes().u32(colour).u32(1).raw(rectF(0, y, 96, h)).data);
    };
    EmfPlus p;
    p.header();
    p.record(0x4032, 0x0000, rectF(0, 0, 48, 96)); // replace: the left half
    fillAll(p, argbOf(255, 255, 0, 0));
    p.record(0x4025, 0, Bytes().u32(1).data);      // save
    p.record(0x4032, 0x0100, rectF(0, 0, 96, 48)); // intersect: the top-left quarter
    fillAll(p, argbOf(255, 0, 0, 255));
    p.record(0x4026, 0, Bytes().u32(1).data); // restore: the left half again
    fillAll(p, argbOf(255, 0, 160, 0), 48, 48);
    p.record(0x4031, 0, {});                       // reset
    p.record(0x4032, 0x0400, rectF(0, 0, 72, 96)); // exclude: x from 72 on
    fillAll(p, argbOf(255, 0, 0, 0), 88, 8);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 24, 24), 0x0000FFu);
    EXPECT_EQ(at(img, 72, 24), 0xFFFFFFu);
    EXPECT_EQ(at(img, 24, 70), 0x00A000u);
    EXPECT_EQ(at(img, 60, 70), 0xFFFFFFu);
    EXPECT_EQ(at(img, 60, 92), 0xFFFFFFu); // excluded
    EXPECT_EQ(at(img, 84, 92), 0x000000u);
}

namespace {

// Objects as Office writes them: a path of 16-bit points whose types are run-length
// coded, and a pen serialized across two records; then a filled and outlined path.
EmfPlus pathAndPenSample()
{
    EmfPlus p;
    p.header();
    Bytes path;
    path.u32(0xDBC01002).u32(4).u32(0x4000 | 0x1000);
    for (const int v : { 8, 8, 40, 8, 40, 40, 8, 40 })
        path.u16(v);
    path.raw(QByteArray::fromHex("00420181")); // start, a run of two lines, a line closing the figure
    p.record(0x4008, 0x0300 | 5, path.data);
    const QByteArray pen = penObject(2, argbOf(255, 0, 0, 0));
    const int half = pen.size() / 2;
    p.record(0x4008, 0x8000 | 0x0200 | 3, Bytes().u32(pen.size()).raw(pen.left(half)).data);
    p.record(0x4008, 0x0200 | 3, pen.mid(half));
    p.record(0x4014, 0x8000 | 5, Bytes().u32(argbOf(255, 255, 0, 0)).data); // fill path 5 red
    p.record(0x4015, 5, Bytes().u32(3).data);                                // outline with pen 3
    return p;
}

} // namespace

TEST(EmfPlusDrawing, PathObjectsAndObjectsInSeveralRecords)
{
    Emf e;
    e.rawRecord(70, pathAndPenSample().comment());
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 24, 24), 0xFF0000u);
    EXPECT_EQ(at(img, 44, 44), 0xFFFFFFu);
    EXPECT_EQ(at(img, 24, 40), 0x000000u); // the outline along the bottom
    EXPECT_EQ(at(img, 40, 24), 0x000000u);
}

TEST(EmfPlusDrawing, StringsInTheirLayoutBox)
{
    EmfPlus p;
    p.header();
    Bytes font;
    font.u32(0xDBC01002).f32(24).u32(2).u32(1).u32(0).u32(11); // 24 pixels, bold
    for (QChar c : QStringLiteral("DejaVu Sans"))
        font.u16(c.unicode());
    font.u16(0);
    p.record(0x4008, 0x0600 | 0, font.data);
    Bytes text;
    text.u32(argbOf(255, 0, 0, 200)).u32(0xFFFFFFFF).u32(3).raw(rectF(20, 40, 70, 40));
    for (QChar c : QStringLiteral("WWW"))
        text.u16(c.unicode());
    text.u16(0);
    p.record(0x401C, 0x8000 | 0, text.data);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage img = render(e.build());
    const QRect box = inkBox(img);
    ASSERT_TRUE(box.isValid()) << "no text";
    EXPECT_GE(box.left(), 19);
    EXPECT_LE(box.left(), 24);
    EXPECT_GE(box.top(), 40);
    EXPECT_LE(box.bottom(), 70);
    EXPECT_GT(box.width(), 40); // three wide letters of a 24-pixel font
    EXPECT_GT(count(img, box, qRgb(0, 0, 200), 40), 30);
}

// A pen with a dash list and no dash style is dashed by its list.
TEST(EmfPlusDrawing, PenWithADashListButNoDashStyleIsDashed)
{
    EmfPlus p;
    p.header();
    // Pen 0: 4 wide, dashed line flag and a list of 2 on, 2 off (in widths), no line style.
    p.record(0x4008, 0x0200 | 0,
             Bytes().u32(0xDBC01002).u32(0).u32(0x0100).u32(0).f32(4).u32(2).f32(2).f32(2)
                 .raw(solidBrushObject(argbOf(255, 0, 0, 0))).data);
    p.record(0x400D, 0, Bytes().u32(2).f32(0).f32(48).f32(96).f32(48).data);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage img = render(e.build());
    const int black = count(img, QRect(0, 48, 96, 1), qRgb(0, 0, 0), 60);
    EXPECT_GT(black, 30);
    EXPECT_LT(black, 66);
}

namespace {

// A DrawDriverString record of "Wi" at (10, 30) in 24-pixel DejaVu Sans,
// through the given glyph matrix when there is one.
QImage driverString(const std::vector<float>& matrix)
{
    EmfPlus p;
    p.header();
    Bytes font;
    font.u32(0xDBC01002).f32(24).u32(2).u32(0).u32(0).u32(11);
    for (QChar c : QStringLiteral("DejaVu Sans"))
        font.u16(c.unicode());
    font.u16(0);
    p.record(0x4008, 0x0600 | 0, font.data);
    Bytes text;
    text.u32(argbOf(255, 0, 0, 0)).u32(1).u32(matrix.empty() ? 0 : 1).u32(2).u16('W').u16('i');
    text.f32(10).f32(30).f32(34).f32(30);
    for (const float m : matrix)
        text.f32(m);
    p.record(0x4036, 0x8000 | 0, text.data);
    Emf e;
    e.rawRecord(70, p.comment());
    return render(e.build());
}

} // namespace

// The glyph size is bounded after the record's matrix and the world and page
// transforms: extreme matrices draw nothing instead of breaking the font engine.
TEST(EmfPlusDrawing, DriverStringGlyphsAreBoundedAfterTheirMatrix)
{
    const QRect plain = inkBox(driverString({}));
    ASSERT_TRUE(plain.isValid());
    EXPECT_GE(plain.left(), 9);
    EXPECT_LE(plain.bottom(), 32);
    EXPECT_EQ(inkBox(driverString({ 1, 0, 0, 1, 0, 0 })), plain);
    EXPECT_GT(inkBox(driverString({ 1, 0, 0, 2, 0, 0 })).height(), plain.height() * 3 / 2);

    const std::vector<float> extreme[] = {
        { 1.3e7f, 0, 0, 1.3e7f, 0, 0 },
        { -2.8e10f, 1, 1, 3, 0, 0 },
        { 1, 0, 500, 1, 0, 0 },
        { 0, 0, 0, 0, 0, 0 },
    };
    for (const std::vector<float>& m : extreme) {
        SCOPED_TRACE(m[0]);
        EXPECT_FALSE(inkBox(driverString(m)).isValid());
    }
}

TEST(EmfPlusDrawing, RegionsCombineTheirNodes)
{
    // A region: the top half less a hole in its middle. Filled red; then, clipped
    // to it, blue below it (nothing); then, clipped to all but it, green over all.
    auto rectNode = [](float x, float y, float w, float h) { return Bytes().u32(0x10000000).raw(rectF(x, y, w, h)).data; };
    EmfPlus p;
    p.header();
    p.record(0x4008, 0x0400 | 4,
             Bytes().u32(0xDBC01002).u32(2).u32(4).raw(rectNode(0, 0, 96, 48)).raw(rectNode(24, 12, 48, 24)).data);
    p.record(0x4013, 0x8000 | 4, Bytes().u32(argbOf(255, 255, 0, 0)).data);
    p.record(0x4034, 0x0000 | 4, {}); // replace
    p.record(0x400A, 0x8000, Bytes().u32(argbOf(255, 0, 0, 255)).u32(1).raw(rectF(0, 48, 96, 48)).data);
    p.record(0x4031, 0, {});          // reset
    p.record(0x4034, 0x0400 | 4, {}); // exclude
    p.record(0x400A, 0x8000, Bytes().u32(argbOf(255, 0, 160, 0)).u32(1).raw(rectF(0, 0, 96, 96)).data);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage img = render(e.build());
    EXPECT_EQ(at(img, 6, 6), 0xFF0000u);   // the region
    EXPECT_EQ(at(img, 48, 24), 0x00A000u); // its hole
    EXPECT_EQ(at(img, 48, 72), 0x00A000u); // below it
    EXPECT_EQ(count(img, img.rect(), qRgb(0, 0, 255), 60), 0);
}

TEST(EmfPlusDrawing, MetafileImagesDrawToALimitedDepth)
{
    // An EMF as an EMF+ image drawn over the whole of another, nested `levels` deep.
    auto wrapped = [](int levels) {
        Emf inner;
        solidBrush(inner, rgb(255, 0, 0)).record(43, { 0, 0, 96, 96 });
        QByteArray file = inner.build();
        for (int i = 0; i < levels; ++i) {
            EmfPlus p;
            p.header();
            p.record(0x4008, 0x0500 | 0, Bytes().u32(0xDBC01002).u32(2).u32(3).u32(file.size()).raw(file).data);
            p.record(0x401A, 0, Bytes().u32(0).u32(2).raw(rectF(0, 0, 96, 96)).raw(rectF(0, 0, 96, 96)).data);
            Emf outer;
            outer.rawRecord(70, p.comment());
            file = outer.build();
        }
        return render(file);
    };
    EXPECT_EQ(at(wrapped(1), 48, 48), 0xFF0000u);
    EXPECT_EQ(at(wrapped(3), 48, 48), 0xFF0000u);
    EXPECT_EQ(at(wrapped(6), 48, 48), 0xFFFFFFu); // too deep: left out, nothing else breaks
}

TEST(EmfPlusCorpus, OfficeChartIsDrawn)
{
    // A test file of EMF+ drawing only: a yellow page with shapes, bars, gradients
    // and text.
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    const QImage img = MetafilePlayer::fromFile(root + "/emf/libemf2svg/emf/test-038.emf").toImage();
    const QRect all = img.rect();
    const int pixels = all.width() * all.height();
    EXPECT_GT(count(img, all, qRgb(255, 255, 173), 16), pixels / 2); // the page
    EXPECT_GT(count(img, all, qRgb(0, 0, 255), 40), 1000);           // blue and red bars
    EXPECT_GT(count(img, all, qRgb(255, 0, 0), 40), 1000);
    EXPECT_GT(count(img, all, qRgb(0, 0, 0), 60), 2000);             // text and lines
}

// A WMF that writes `bytes` at 10, 10 in a 60-unit font of the given face and
// character set, on a 600 x 100 picture.
QByteArray wmfText(const QByteArray& face, int charSet, const QByteArray& bytes)
{
    Bytes font;
    font.u16(-60).u16(0).u16(0).u16(0).u16(400).u16(0).u16(charSet << 8).u16(0).u16(0);
    font.raw(face + QByteArray(32 - face.size(), '\0'));
    Bytes text;
    QByteArray padded = bytes;
    if (padded.size() % 2)
        padded += '\0';
    text.u16(int(bytes.size())).raw(padded).u16(10).u16(10);
    Bytes records;
    auto record = [&](int function, const QByteArray& params) {
        records.u32(3 + params.size() / 2).u16(function).raw(params);
    };
    Bytes window, extent, select, align;
    window.u16(0).u16(0);
    extent.u16(100).u16(600);
    select.u16(0);
    align.u16(0);
    record(0x020B, window.data);
    record(0x020C, extent.data);
    record(0x012E, align.data); // TA_TOP | TA_LEFT
    record(0x02FB, font.data);
    record(0x012D, select.data);
    record(0x0521, text.data);
    Wmf w;
    QByteArray file = w.build(0, 0, 600, 100, 96);
    file.insert(file.size() - 6, records.data);
    return file;
}

// The ink of a picture, cut to its bounding box and scaled to a fixed size.
QImage inkShape(const QImage& image)
{
    const QRect box = inkBox(image);
    return box.isValid() ? image.copy(box).scaled(60, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : QImage();
}

// The text drawn straight with Qt in a font of that face, as a word processor shows it.
QImage textPicture(const QString& face, const QString& text)
{
    QImage image(600, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(face);
    font.setPixelSize(60);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 10 + QFontMetricsF(font).ascent()), text);
    painter.end();
    return image;
}

// Symbol bytes as a formula editor writes them, and what they show: π Δ ρ = +
// and α × ÷ ≠, which a symbol-encoded face (the tests' fonts have one, which
// fontconfig gives for "Symbol") draws as nothing, a dot and a bar.
const QByteArray kSymbolBytes = "pDr=+a\xB4\xB8\xB9";
const QString kSymbolShown = QString::fromUtf8("πΔρ=+α×÷≠");
// The Unicode face that has those glyphs.
const QString kUnicodeFace = QStringLiteral("DejaVu Sans");

TEST(MetafileDrawing, SymbolFontTextShowsItsGreekLettersAndSigns)
{
    const QImage expected = inkShape(textPicture(kUnicodeFace, kSymbolShown));
    const QImage latin = inkShape(textPicture(kUnicodeFace, QString::fromLatin1(kSymbolBytes)));
    const QImage symbolCoded = inkShape(textPicture("Standard Symbols PS", kSymbolShown));
    for (const int charSet : { 2, 0 }) { // SYMBOL_CHARSET, or ANSI with the face named Symbol
        SCOPED_TRACE(charSet);
        const QImage drawn = inkShape(render(wmfText("Symbol", charSet, kSymbolBytes)));
        ASSERT_FALSE(drawn.isNull()) << "nothing was drawn";
        double mean, badShare;
        compare(drawn, expected, mean, badShare);
        EXPECT_LT(mean, 12.0);
        for (const QImage& wrong : { latin, symbolCoded }) {
            if (wrong.isNull())
                continue; // nothing drawn at all is far from the text too
            double wrongMean, wrongBad;
            compare(drawn, wrong, wrongMean, wrongBad);
            EXPECT_GT(wrongMean, mean * 2) << mean;
        }
    }
}

TEST(EmfPlusDrawing, SymbolFontStringsShowTheirGreekLetters)
{
    // Office writes Symbol text as private-use characters: U+F070 is the font's p, a π.
    EmfPlus p;
    p.header();
    Bytes font;
    font.u32(0xDBC01002).f32(60).u32(2).u32(0).u32(0).u32(6);
    for (QChar c : QStringLiteral("Symbol"))
        font.u16(c.unicode());
    p.record(0x4008, 0x0600 | 0, font.data);
    Bytes text;
    text.u32(argbOf(255, 0, 0, 0)).u32(0xFFFFFFFF).u32(9).raw(rectF(10, 10, 580, 80));
    for (const char16_t c : u"\uF070\uF044\uF072\uF03D\uF02B\uF061\uF0B4\uF0B8\uF0B9")
        text.u16(c); // with the closing 0
    p.record(0x401C, 0x8000 | 0, text.data);
    Emf e;
    e.rawRecord(70, p.comment());
    const QImage drawn = inkShape(render(e.build(15875, 2646)));
    ASSERT_FALSE(drawn.isNull()) << "nothing was drawn";
    double mean, badShare;
    compare(drawn, inkShape(textPicture(kUnicodeFace, kSymbolShown)), mean, badShare);
    EXPECT_LT(mean, 12.0);
}

TEST(MetafileDrawing, PictorialFontBytesAreNeverDrawnAsDigits)
{
    const QImage digits = inkShape(render(wmfText("Arial", 0, "123")));
    ASSERT_FALSE(digits.isNull());
    for (const QByteArray face : { "Wingdings", "Webdings" }) {
        const QImage drawn = inkShape(render(wmfText(face, 0, "123"))); // ANSI charset, named by its face
        if (drawn.isNull())
            continue; // no installed font has the pictures: nothing shown is allowed
        double mean, badShare;
        compare(drawn, digits, mean, badShare);
        EXPECT_GT(mean, 20.0) << face.constData();
    }
}

// ---- Damaged input ---------------------------------------------------------

TEST(MetafileDamage, StructuralFaultsGiveClearErrors)
{
    const QByteArray good = readAll(fixture("shapes.emf"));
    const QByteArray goodWmf = readAll(fixture("shapes.wmf"));
    struct Case {
        const char* what;
        QByteArray data;
    };
    const int second = int(LittleEndian::read32(good.constData() + 4)); // the record after the header
    QByteArray zeroSize = good;
    LittleEndian::write32(zeroSize.data() + second + 4, 0);
    QByteArray hugeSize = good;
    LittleEndian::write32(hugeSize.data() + second + 4, 0x7FFFFFF0);
    QByteArray wmfZero = goodWmf;
    LittleEndian::write32(wmfZero.data() + 22 + 18, 0);
    const Case cases[] = {
        { "empty", QByteArray() },
        { "text", QByteArray("not a picture at all, just some words") },
        { "emf cut in its header", good.left(60) },
        { "emf record of size zero", zeroSize },
        { "emf record larger than the file", hugeSize },
        { "wmf record of size zero", wmfZero },
        { "placeable header only", goodWmf.left(22) },
    };
    for (const Case& c : cases) {
        try {
            MetafilePlayer player(c.data);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const MetafileError& e) {
            EXPECT_FALSE(e.message().isEmpty()) << c.what;
        }
    }
}

// Where the chain of records breaks after sound ones, those are drawn, as
// other readers do; the rest of the file is dropped.
TEST(MetafileDamage, RecordsBeforeABreakInTheChainAreDrawn)
{
    constexpr quint32 red = 0x0000FF;
    Emf emf;
    solidBrush(emf, red).record(43, { 10, 10, 86, 86 }).record(18, { 1 }).record(43, { 0, 0, 96, 96 });
    QByteArray sizeTooLarge = emf.build();
    const int damagedEmf = 88 + 24 + 12 + 12 + 24; // the SETBKMODE record after the first rectangle
    LittleEndian::write32(sizeTooLarge.data() + damagedEmf + 4, 0xFFFF0027);
    const QByteArray emfCut = emf.build().left(damagedEmf + 10);

    Wmf wmf;
    wmf.record(0x02FC, { 0, red & 0xFFFF, red >> 16, 0 }).record(0x012D, { 0 }).record(0x041B, { 86, 86, 10, 10 });
    wmf.record(0x0102, { 1 }).record(0x041B, { 96, 96, 0, 0 });
    QByteArray garbageHighWord = wmf.build(0, 0, 96, 96, 96);
    const int damagedWmf = 22 + 18 + 14 + 8 + 14; // the SETBKMODE record
    LittleEndian::write32(garbageHighWord.data() + damagedWmf, 0x7A3E0004);

    for (const QByteArray& data : { sizeTooLarge, emfCut, garbageHighWord }) {
        const QImage image = render(data);
        EXPECT_EQ(at(image, 48, 48), 0xFF0000u) << "the rectangle before the break";
        EXPECT_EQ(at(image, 3, 3), 0xFFFFFFu) << "nothing after it";
    }
}

TEST(MetafileDamage, ScrambledFilesNeverCrash)
{
    // Random bytes overwritten inside real files: each gives an error or a picture.
    QRandomGenerator random(20240611);
    Emf emfPlus;
    emfPlus.rawRecord(70, pathAndPenSample().comment());
    QList<QByteArray> files { emfPlus.build() };
    for (const char* name : { "shapes.emf", "text.emf", "shapes.wmf", "text.wmf" })
        files << readAll(fixture(name));
    for (const QByteArray& good : files) {
        ASSERT_FALSE(good.isEmpty());
        for (int round = 0; round < 150; ++round) {
            QByteArray bad = good;
            const int changes = 1 + random.bounded(12);
            for (int i = 0; i < changes; ++i) {
                const int at = random.bounded(bad.size());
                bad[at] = char(random.bounded(256));
                if (random.bounded(4) == 0 && at + 4 <= bad.size())
                    LittleEndian::write32(bad.data() + at, random.generate()); // sizes and counts
            }
            try {
                const QImage image = MetafilePlayer(bad).toImage();
                EXPECT_FALSE(image.isNull());
                EXPECT_LE(qint64(image.width()) * image.height(), 16 * 1024 * 1024);
            } catch (const MetafileError&) {
            }
        }
    }
}

TEST(MetafileFile, ErrorsNameTheFile)
{
    TempProgramFolder folder;
    const QString name = folder.path() + "broken.emf";
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(readAll(fixture("shapes.emf")).left(60)); // cut inside the header
    file.close();
    for (const QString& path : { name, folder.path() + "missing.wmf" }) {
        try {
            MetafilePlayer::fromFile(path);
            ADD_FAILURE() << "accepted " << path.toStdString();
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
}

// ---- Real files written by other programs ----------------------------------

namespace {

// What a file's own bytes say of it: whether its header is a metafile's, and
// how many records lie before the end record or before the first record whose
// size is impossible or reaches past the end of the file (or, in an EMF, a
// second header).
struct RecordChain {
    bool header = false;
    int soundRecords = 0;
    bool broken = false;
};

RecordChain recordChainOf(const QByteArray& data)
{
    RecordChain chain;
    const char* bytes = data.constData();
    const qint64 end = data.size();
    auto u32 = [&](qint64 at) { return at + 4 <= end ? qint64(LittleEndian::read32(bytes + at)) : -1; };
    auto u16 = [&](qint64 at) { return at + 2 <= end ? int(LittleEndian::read16(bytes + at)) : -1; };
    const bool emf = u32(0) == 1 && u32(40) == 0x464D4520;
    qint64 pos = 0;
    if (!emf) {
        pos = u32(0) == 0x9AC6CDD7 ? 22 : 0;
        chain.header = u16(pos + 2) == 9;
        pos += 18;
    }
    for (;;) {
        const qint64 size = emf ? u32(pos + 4) : u32(pos) * 2;
        const int type = emf ? int(u32(pos)) : u16(pos + 4);
        if (size < 0 || type < 0) { // cut short
            chain.broken = pos < end;
            return chain;
        }
        if (!emf && type == 0)
            return chain; // the end record, whatever its size says
        if (size < (emf ? 8 : 6) || (emf && size % 4 != 0) || pos + size > end || (emf && pos > 0 && type == 1)) {
            chain.broken = true;
            return chain;
        }
        if (emf && type == 14)
            return chain;
        if (emf && pos == 0)
            chain.header = true;
        else
            ++chain.soundRecords;
        pos += size;
    }
}

} // namespace

TEST(MetafileCorpus, SoundRecordsAreDrawnAndFilesWithoutAnyAreRefused)
{
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    int drawn = 0, damaged = 0;
    for (const QString& sub : { QStringLiteral("/wmf"), QStringLiteral("/emf") }) {
        QDirIterator it(root + sub, { "*.wmf", "*.emf" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            SCOPED_TRACE(path.toStdString());
            const RecordChain chain = recordChainOf(readAll(path));
            const bool drawable = chain.header && (!chain.broken || chain.soundRecords > 0);
            damaged += chain.broken;
            try {
                const QImage image = MetafilePlayer::fromFile(path).toImage();
                EXPECT_TRUE(drawable) << "drawn, although no record before the damage is sound";
                EXPECT_FALSE(image.isNull());
                drawn += inkBox(image).isValid();
            } catch (const FileError& e) {
                EXPECT_FALSE(drawable) << e.message().toStdString();
            }
        }
    }
    EXPECT_GT(drawn, 40);
    EXPECT_GT(damaged, 0);
}
