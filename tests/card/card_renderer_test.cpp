// The card renderer: composing the pictures, drawing the texts, and loading a
// card folder without widgets.

#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "formats/rtf_writer.h"
#include "system/file_error.h"
#include "card_builder.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QColor kKey(255, 0, 255);
const QColor kPaper(250, 230, 200);
const QColor kFrame1(40, 120, 200);
const QColor kFrame2(20, 160, 60);

QImage blocks(int width, int height, int scale, const std::function<QColor(int, int)>& colorAt)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colorAt(x / scale, y / scale));
    return image;
}

// A 200 x 100 card: paper with two key-coloured windows, the first half under
// frame 1 and half under nothing, the second under frames 1 and 2 overlapping.
struct FramedCard {
    QString folder;
    CardRecord record;

    FramedCard(const TempProgramFolder& programFolder, int backgroundScale)
    {
        const QRect window1(10, 10, 60, 40);
        const QRect window2(120, 20, 60, 60);
        const TestCard card = TestCard(200, 100)
                                  .transparentColor(0x00FF00FF)
                                  .frame(1, CardRect{0, 0, 40, 100}, QStringLiteral("one.bmp"))   // half of window 1
                                  .frame(2, CardRect{100, 0, 150, 100}, QStringLiteral("two.bmp")) // left of window 2
                                  .background(blocks(200, 100, backgroundScale, [&](int x, int y) {
                                      return window1.contains(x, y) || window2.contains(x, y) ? kKey : kPaper;
                                  }))
                                  .picture(QStringLiteral("one.bmp"), solidImage(80, 70, kFrame1))
                                  .picture(QStringLiteral("two.bmp"), solidImage(30, 30, kFrame2));
        folder = card.writeTo(programFolder.myCard() + QStringLiteral("Framed%1").arg(backgroundScale));
        record = card.record();
    }
};

QTextDocument* documentWithLines(QObject* parent, const QStringList& lines, int pointSize)
{
    auto* document = new QTextDocument(parent);
    QTextCursor cursor(document);
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setForeground(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines.at(i), format);
    }
    return document;
}

// The rows of the image that hold a pixel darker than mid grey.
QList<int> inkedRows(const QImage& image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

QImage whiteCard(int width, int height)
{
    QImage card(width, height, QImage::Format_RGB32);
    card.fill(Qt::white);
    card.setDotsPerMeterX(3780);
    card.setDotsPerMeterY(3780);
    return card;
}

} // namespace

// The frames show only through the windows, frame 2 over frame 1, white where
// a window has no frame under it, whether the background has the card's size
// (composed inside it) or is stretched to it.
TEST(CardRenderer, ComposesFramesUnderTheWindowsOfTheBackground)
{
    TempProgramFolder programFolder;
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const FramedCard card(programFolder, scale);
        const QImage picture = CardRenderer::compose(card.record, card.folder);
        ASSERT_EQ(picture.size(), QSize(200, 100));
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        const struct {
            QPoint at;
            QColor expected;
        } probes[] = {
            {{5, 5}, kPaper},     // paper over frame 1
            {{20, 20}, kFrame1},  // window 1 over frame 1
            {{60, 20}, Qt::white}, // window 1 beyond frame 1
            {{130, 50}, kFrame2}, // window 2 where both frames lie
            {{170, 50}, Qt::white},
            {{110, 90}, kPaper},
        };
        for (const auto& probe : probes)
            EXPECT_EQ(picture.pixelColor(probe.at), probe.expected) << probe.at.x() << "," << probe.at.y();
    }
}

// Stretched frames, also ones reaching past the card's edges, come out exactly
// as drawing them stretched on a white card under the cut-out background does.
TEST(CardRenderer, StretchedFramesMatchDrawingThemOnTheCard)
{
    TempProgramFolder programFolder;
    FramedCard card(programFolder, 1);
    QImage photo(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 2, y * 4, (x * y) & 255));
    writeBmp(card.folder + QStringLiteral("one.bmp"), photo);
    const CardRect rects[] = {{5, 5, 95, 90}, {-37, -21, 80, 60}, {150, 40, 260, 130}, {-10, 50, 230, 70}};
    for (const CardRect& rect : rects) {
        SCOPED_TRACE(testing::Message() << rect.Left << "," << rect.Top << "," << rect.Right << "," << rect.Bottom);
        CardRecord record = card.record;
        record.setPicRect(1, rect);
        record.setPicUsed(2, false);
        QImage background = QImage(card.folder + CardFolder::kBackgroundFile).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                if (background.pixelColor(x, y) == kKey)
                    background.setPixel(x, y, 0);
        QImage expected(200, 100, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(rect.Left, rect.Top, rect.width(), rect.height()), photo);
            painter.drawImage(0, 0, background);
        }
        EXPECT_TRUE(CardRenderer::compose(record, card.folder) == expected);
    }
}

TEST(CardRenderer, KeepsTheTransparentColourOfACardWithoutFrames)
{
    TempProgramFolder programFolder;
    FramedCard card(programFolder, 1);
    card.record.setPicUsed(1, false);
    card.record.setPicUsed(2, false);
    const QImage picture = CardRenderer::compose(card.record, card.folder);
    EXPECT_EQ(picture.pixelColor(20, 20), kKey);
    EXPECT_EQ(picture.pixelColor(5, 5), kPaper);
}

TEST(CardRenderer, ComposeRefusesMissingPicturesAndDamagedSizes)
{
    TempProgramFolder programFolder;
    const FramedCard good(programFolder, 1);
    struct Case {
        const char* what;
        std::function<void(CardRecord&)> damage;
        QString named;
    };
    const Case cases[] = {
        {"missing frame picture", [](CardRecord& r) { r.setPicFile(2, QStringLiteral("gone.bmp")); }, QStringLiteral("gone.bmp")},
        {"missing background", [](CardRecord& r) { r.setBackgroundFile(QStringLiteral("nothing.bmp")); }, QStringLiteral("nothing.bmp")},
        {"card too large", [](CardRecord& r) {
             PaperConfig paper = r.paperConfig();
             paper.setCardWidth(100000);
             r.setPaperConfig(paper);
         }, QStringLiteral("100000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardRecord record = good.record;
        c.damage(record);
        try {
            CardRenderer::compose(record, good.folder);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.message().contains(c.named)) << error.message().toStdString();
        }
    }
    CardRecord unnamed = good.record;
    unnamed.setBackgroundFile(QStringLiteral("  "));
    EXPECT_TRUE(CardRenderer::compose(unnamed, good.folder).isNull());
}

// A card's pictures come only from its own folder: a record naming a place
// outside it, straight or through a link, is drawn without that picture, and
// the picture is named as one from elsewhere. A link within the folder is fine.
TEST(CardRenderer, PicturesFromOutsideTheFolderAreLeftOut)
{
    TempProgramFolder programFolder;
    const QColor kOutside(255, 0, 0);
    const FramedCard good(programFolder, 1);
    const QString outside = programFolder.path() + QStringLiteral("outside/");
    QDir().mkpath(outside);
    writeBmp(outside + QStringLiteral("x.bmp"), solidImage(30, 30, kOutside));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("x.bmp"), good.folder + QStringLiteral("link.bmp")));
    ASSERT_TRUE(QFile::link(outside, good.folder + QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(good.folder + QStringLiteral("two.bmp"), good.folder + QStringLiteral("inner.bmp")));

    const struct {
        const char* what;
        int frame; // 0: the background
        QString name;
        bool outside;
    } cases[] = {
        {"parent folders", 2, QStringLiteral("../../outside/x.bmp"), true},
        {"link to a file outside", 2, QStringLiteral("link.bmp"), true},
        {"in a linked folder", 2, QStringLiteral("sub/x.bmp"), true},
        {"through a linked folder and back", 2, QStringLiteral("sub/../outside/x.bmp"), true},
        {"background outside", 0, QStringLiteral("../../outside/x.bmp"), true},
        {"link within the folder", 2, QStringLiteral("inner.bmp"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardRecord record = good.record;
        if (c.frame == 0)
            record.setBackgroundFile(c.name);
        else
            record.setPicFile(c.frame, c.name);
        EXPECT_EQ(CardFolder::picturesOutside(record, good.folder), c.outside ? QStringList({c.name}) : QStringList());

        const QImage composed = CardRenderer::compose(record, good.folder);
        QImage painted(composed.size(), QImage::Format_RGB32);
        {
            QPainter painter(&painted);
            CardPainting(record, good.folder).paint(painter, {});
        }
        for (const QImage& card : {composed, painted}) {
            ASSERT_EQ(card.size(), QSize(200, 100));
            bool anyOutside = false;
            for (int y = 0; y < card.height() && !anyOutside; ++y)
                for (int x = 0; x < card.width() && !anyOutside; ++x)
                    anyOutside = card.pixelColor(x, y) == kOutside;
            EXPECT_FALSE(anyOutside);
            EXPECT_EQ(card.pixelColor(20, 20), kFrame1);
            EXPECT_EQ(card.pixelColor(110, 90), c.frame == 0 ? kFrame2 : kPaper);
            if (!c.outside) {
                EXPECT_EQ(card.pixelColor(130, 50), kFrame2);
            }
        }
    }
}

// A damaged card file may put a rectangle's edges billions apart or the wrong
// way round; such a frame or text is left out, and the rest is drawn as usual.
TEST(CardRenderer, RectanglesWithEdgesFarApartAreLeftOut)
{
    TempProgramFolder programFolder;
    const FramedCard card(programFolder, 1);
    CardRecord withoutFrame2 = card.record;
    withoutFrame2.setPicUsed(2, false);
    const QImage expected = CardRenderer::compose(withoutFrame2, card.folder);
    for (const CardRect& far : {CardRect{2000000000, 0, -2000000000, 100}, CardRect{-2000000000, 0, 2000000000, 100},
                                CardRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(far.Left);
        CardRecord damaged = card.record;
        damaged.setPicRect(2, far);
        EXPECT_EQ(CardRenderer::compose(damaged, card.folder), expected);

        QObject owner;
        QImage picture = whiteCard(300, 200);
        CardRenderer::drawTexts(picture, {CardText{documentWithLines(&owner, {QStringLiteral("HHHH")}, 20), far}});
        EXPECT_TRUE(inkedRows(picture).isEmpty());
    }
}

// A damaged card file may give the card a size below zero: an empty card.
TEST(CardPainting, ACardSizedBelowZeroIsEmpty)
{
    TempProgramFolder programFolder;
    const FramedCard card(programFolder, 1);
    CardRecord damaged = card.record;
    PaperConfig paper = damaged.paperConfig();
    paper.setCardWidth(INT32_MIN);
    damaged.setPaperConfig(paper);
    const CardPainting painting(damaged, card.folder);
    EXPECT_EQ(painting.size(), QSize(0, 100));
    QImage page = whiteCard(300, 200);
    QPainter painter(&page);
    painting.paint(painter, {});
    painter.end();
    EXPECT_EQ(page, whiteCard(300, 200));
}

// Only lines that fit wholly in the rectangle are drawn; a half line is left out.
TEST(CardRenderer, DrawsOnlyTheWholeLinesThatFitTheRectangle)
{
    QObject owner;
    QTextDocument* document = documentWithLines(&owner, {QStringLiteral("HHHH"), QStringLiteral("HHHH")}, 20);
    document->setTextWidth(200);
    const qreal lineHeight = document->size().height() / 2;

    QImage roomy = whiteCard(300, 200);
    CardRenderer::drawTexts(roomy, {CardText{document, CardRect{10, 20, 210, 20 + int(lineHeight * 2) + 8}}});
    const QList<int> both = inkedRows(roomy);
    ASSERT_FALSE(both.isEmpty());
    EXPECT_GE(both.first(), 20);
    EXPECT_GT(both.last(), 20 + lineHeight) << "the second line is drawn when it fits";

    QImage tight = whiteCard(300, 200);
    CardRenderer::drawTexts(tight, {CardText{document, CardRect{10, 20, 210, 20 + int(lineHeight * 1.6)}}});
    const QList<int> first = inkedRows(tight);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LT(first.last(), 20 + lineHeight) << "no part of the second line is drawn";
}

// Drawn through a scaled painter, as for a printer, the text keeps its place on the card.
TEST(CardRenderer, DrawsTextInPlaceAtAnyResolution)
{
    QObject owner;
    QTextDocument* document = documentWithLines(&owner, {QStringLiteral("Hi")}, 24);
    const CardText text{document, CardRect{40, 30, 240, 130}};

    QImage small = whiteCard(300, 200);
    CardRenderer::drawTexts(small, {text});
    QImage large(1200, 800, QImage::Format_RGB32);
    large.fill(Qt::white);
    {
        QPainter painter(&large);
        painter.scale(4, 4);
        CardRenderer::drawText(painter, text, 96, 96);
    }
    const QList<int> smallRows = inkedRows(small);
    const QList<int> largeRows = inkedRows(large);
    ASSERT_FALSE(smallRows.isEmpty());
    ASSERT_FALSE(largeRows.isEmpty());
    EXPECT_NEAR(largeRows.first() / 4.0, smallRows.first(), 2.0);
    EXPECT_NEAR(largeRows.last() / 4.0, smallRows.last(), 2.0);
}

// A long text is drawn from as much of its start as the rectangle shows: the
// same picture as a short text with the same start, for many paragraphs and for
// one long justified paragraph, with the document's margin and font kept.
TEST(CardRenderer, ALongTextDrawsWhatItsStartShows)
{
    const QString sentence = QStringLiteral("Many happy returns of the day, dear friend, from all of us. ");
    for (const bool oneParagraph : {false, true}) {
        SCOPED_TRACE(oneParagraph ? "one paragraph" : "paragraphs");
        auto make = [&](int sentences) {
            auto document = std::make_unique<QTextDocument>();
            document->setDocumentMargin(7);
            document->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 11));
            QTextCursor cursor(document.get());
            cursor.beginEditBlock(); // laid out once, not after each sentence
            QTextBlockFormat justified;
            justified.setAlignment(Qt::AlignJustify);
            cursor.setBlockFormat(justified);
            for (int i = 0; i < sentences; ++i) {
                QTextCharFormat format;
                format.setFontWeight(i % 3 ? QFont::Normal : QFont::Bold);
                cursor.insertText(sentence, format);
                if (!oneParagraph && i % 4 == 3)
                    cursor.insertBlock();
            }
            cursor.endEditBlock();
            return document;
        };
        const auto shortText = make(600);   // about 36,000 characters
        const auto longText = make(20000);  // about 1.2 million
        const CardRect box{10, 10, 290, 190};
        QImage expected = whiteCard(300, 200);
        CardRenderer::drawTexts(expected, {CardText{shortText.get(), box}});
        QImage drawn = whiteCard(300, 200);
        CardRenderer::drawTexts(drawn, {CardText{longText.get(), box}});
        ASSERT_GT(inkedRows(expected).size(), 100);
        EXPECT_EQ(drawn, expected);
    }
}

// A card opened to be drawn holds only the start of a long text and reads on
// where a box shows more: it renders as the card opened whole, for a small
// box, a box that shows more than that start (small letters, a tall box), a
// justified paragraph cut in the middle, and at 300 dpi.
TEST(CardDocument, ACardOpenedToBeDrawnRendersAsTheWholeCard)
{
    TempProgramFolder programFolder;
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red200\\green0\\blue0;}\\fs8 ";
    for (int line = 0; line < 3000; ++line) {
        rtf += line % 7 == 3 ? "\\qj " : "\\ql ";
        for (int k = 0; k < 6; ++k)
            rtf += QByteArray(k % 2 ? "{\\b many} happy " : "{\\cf1\\i returns} of the ") + QByteArray::number(line);
        rtf += line % 5 == 4 ? "\\par\n" : " ";
    }
    rtf += "}";
    const QString folder = TestCard(1200, 1700)
                               .background(solidImage(1200, 1700, Qt::white))
                               .textSlot(0, CardRect{20, 20, 400, 120})
                               .textSlot(1, CardRect{420, 20, 1180, 1680})
                               .rtf(0, rtf)
                               .rtf(1, rtf)
                               .writeTo(programFolder.myCard() + QStringLiteral("Long"));
    CardDocument whole;
    whole.open(folder, CardDocument::OpenMode::Read);
    CardDocument drawn;
    drawn.open(folder, CardDocument::OpenMode::Draw);
    ASSERT_EQ(drawn.texts().size(), 2);
    for (const CardText& text : drawn.texts()) {
        EXPECT_FALSE(text.rtfToReadOn.isEmpty());
        EXPECT_LT(text.document->characterCount(), whole.text(0)->characterCount() / 4) << "only the start is held";
    }
    const QImage expected = whole.render();
    ASSERT_GT(inkedRows(expected.copy(420, 20, 760, 1660)).size(), 1000) << "the tall box is full of text";
    EXPECT_EQ(drawn.render(), expected);
    EXPECT_EQ(drawn.render(300), whole.render(300));
}

TEST(CardDocument, LoadsTheTextsOfTheUsedSlotsAndNamesAMissingFile)
{
    TempProgramFolder programFolder;
    FramedCard card(programFolder, 1);
    QTextDocument text;
    QTextCursor(&text).insertText(QStringLiteral("Hello"));
    RtfWriter::writeFile(card.folder + CardFolder::rtfFileName(3), text);
    card.record.setTextSlotUsed(3, true);
    card.record.setTextSlotRect(3, CardRect{10, 60, 190, 95});
    card.record.setTextSlotRtfFile(3, CardFolder::rtfFileName(3));
    CardFolder::writeRecord(card.folder, card.record);

    CardDocument content;
    content.open(card.folder);
    ASSERT_EQ(content.texts().size(), 1);
    EXPECT_EQ(content.texts().first().rect, (CardRect{10, 60, 190, 95}));
    const QImage rendered = content.render();
    EXPECT_EQ(rendered.size(), QSize(200, 100));
    EXPECT_FALSE(inkedRows(rendered.copy(10, 60, 180, 35)).isEmpty()) << "the text is drawn";

    QFile::remove(card.folder + CardFolder::rtfFileName(3));
    try {
        CardDocument().open(card.folder);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("3.rtf"))) << error.message().toStdString();
    }
}

// A card's record and texts that are links out of its folder are not read:
// loading names the file instead.
TEST(CardDocument, FilesThatLeadOutOfTheFolderAreNotRead)
{
    TempProgramFolder programFolder;
    FramedCard card(programFolder, 1);
    card.record.setTextSlotUsed(3, true);
    card.record.setTextSlotRtfFile(3, CardFolder::rtfFileName(3));
    CardFolder::writeRecord(card.folder, card.record);
    const QString outside = programFolder.path() + QStringLiteral("outside");
    writeFile(outside, rtfLine("not the card's"));
    for (const QString& name : {CardFolder::rtfFileName(3), CardFolder::kCardFile}) {
        SCOPED_TRACE(name.toStdString());
        QFile::remove(card.folder + name);
        ASSERT_TRUE(QFile::link(outside, card.folder + name));
        try {
            CardDocument().open(card.folder);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.message().contains(name + QStringLiteral("\" leads out"))) << error.message().toStdString();
        }
    }
}

// The preview of every shipped template is its card as the renderer draws it,
// scaled into the preview's frame.
TEST(ShippedTemplatePreviews, ShowTheirCardAsRendered)
{
    const QString root = QStringLiteral(QC_PROGRAM_DIR "/Template/");
    const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (names.isEmpty())
        GTEST_SKIP() << "no templates built in " << root.toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = root + name + QLatin1Char('/');
        const QImage card = CardDocument::renderFolder(folder);
        const QImage preview = QImageReader(folder + CardFolder::kPreviewFile).read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(preview.isNull());
        // The card lies centred in the preview with a margin of 14 pixels at least.
        const QSize fitted = card.size().scaled(preview.size() - QSize(28, 28), Qt::KeepAspectRatio);
        const QRect target(QPoint((preview.width() - fitted.width()) / 2, (preview.height() - fitted.height()) / 2), fitted);
        const QImage expected = card.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Compared as means of 6 x 6 blocks inside its edges, which JPEG keeps
        // within about 15 levels; a text missing or out of place changes its
        // blocks by far more.
        double worst = 0;
        for (int by = 2; by + 6 <= fitted.height() - 2; by += 6) {
            for (int bx = 2; bx + 6 <= fitted.width() - 2; bx += 6) {
                double difference[3] = {0, 0, 0};
                for (int y = by; y < by + 6; ++y) {
                    for (int x = bx; x < bx + 6; ++x) {
                        const QRgb a = expected.pixel(x, y);
                        const QRgb b = preview.pixel(target.x() + x, target.y() + y);
                        difference[0] += qRed(a) - qRed(b);
                        difference[1] += qGreen(a) - qGreen(b);
                        difference[2] += qBlue(a) - qBlue(b);
                    }
                }
                for (double d : difference)
                    worst = std::max(worst, std::abs(d) / 36);
            }
        }
        EXPECT_LT(worst, 40.0);
    }
}
