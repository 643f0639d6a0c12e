/*
 * Builds card folders on disk for tests. A TestCard gathers a record, a background, pictures and
 * rich texts through calls that can be chained, and nothing reaches the disk until writeTo. The
 * record's fields and the files are set separately, so a frame needs both frame and picture, and a
 * text slot both textSlot and rtf. The functions that write a whole card combine these calls with
 * the small RTF and image helpers, and the pixel tests at the end count text colours in a rendered
 * card.
 */
#include "card_builder.h"

#include "card/card_folder.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

TestCard::TestCard()
    : m_record(CardRecord::newCard())
{
    m_record.setBackgroundFile(CardFolder::kBackgroundFile);
}

// Changes only the card's size in pixels; the rest of the paper settings stays as in a new card.
TestCard::TestCard(int width, int height)
    : TestCard()
{
    PaperConfig paper = m_record.paperConfig();
    paper.setCardWidth(width);
    paper.setCardHeight(height);
    m_record.setPaperConfig(paper);
}

TestCard::TestCard(const CardRecord& record)
    : m_record(record)
{
}

TestCard& TestCard::transparentColor(quint32 colorRef)
{
    m_record.setTransparentColor(colorRef);
    return *this;
}

// Sets the used flag, the rectangle and the file name together. It fills in the record only and
// creates no picture file.
TestCard& TestCard::frame(int n, const CardRect& rect, const QString& file)
{
    m_record.setPicUsed(n, true);
    m_record.setPicRect(n, rect);
    m_record.setPicFile(n, file);
    return *this;
}

TestCard& TestCard::textSlot(int slot, const CardRect& rect)
{
    m_record.setTextSlotUsed(slot, true);
    m_record.setTextSlotRect(slot, rect);
    m_record.setTextSlotRtfFile(slot, CardFolder::rtfFileName(slot));
    return *this;
}

TestCard& TestCard::background(const QImage& image)
{
    m_background = image;
    return *this;
}

TestCard& TestCard::picture(const QString& file, const QImage& image)
{
    m_pictures.append({file, image});
    return *this;
}

// A second call for the same slot replaces the text. The slot is not marked as used; textSlot does
// that.
TestCard& TestCard::rtf(int slot, const QByteArray& richText)
{
    m_texts[slot] = richText;
    return *this;
}

TestCard& TestCard::withoutCardFile()
{
    m_withCardFile = false;
    return *this;
}

// Changes nothing in the object, so one description can be written to several folders. A folder
// that cannot be made is recorded as a failure, and writing still goes on.
QString TestCard::writeTo(const QString& folder) const
{
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
    // Written even without a card file. The yellow default takes its size from the record at this
    // moment, so changes made through record() count.
    writeBmp(CardFolder::backgroundFile(path),
             m_background ? *m_background : solidImage(m_record.CardWidth(), m_record.CardHeight(), Qt::yellow));
    if (m_withCardFile)
        writeFile(CardFolder::cardFile(path), m_record.bytes());
    for (const auto& [file, image] : m_pictures)
        writeBmp(path + file, image);
    // Goes by the texts given, not by the record: a text for an unused slot is written as well.
    for (const auto& [slot, text] : m_texts)
        writeFile(path + CardFolder::rtfFileName(slot), text);
    return path;
}

QImage backgroundWithWindow(int width, int height, const QColor& paper, const QRect& window, const QColor& windowColor)
{
    QImage image = solidImage(width, height, paper);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return.
    QPainter(&image).fillRect(window, windowColor);
    return image;
}

QByteArray rtfLine(const QByteArray& text, int points)
{
    // RTF counts font sizes in half points, so 12 points become \fs24. The space after the number
    // ends the control word and is not shown. The text goes in unescaped, so braces and
    // backslashes in it act as RTF.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs" + QByteArray::number(points * 2) + " " + text
        + "\\par}";
}

QByteArray colouredLinesRtf(const QList<QPair<QByteArray, QRgb>>& lines)
{
    QByteArray colours;
    QByteArray body;
    // Colours count from 1 because the lone ";" that opens the colour table takes entry 0. Two red
    // lines get two equal entries, used as \cf1 and \cf2.
    int index = 1;
    for (const auto& [text, rgb] : lines) {
        colours += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
            + QByteArray::number(qBlue(rgb)) + ";";
        body += "\\cf" + QByteArray::number(index++) + " " + text + "\\par\n";
    }
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}{\\colortbl ;" + colours + "}\n\\f0\\fs40\\b "
        + body + "}\n";
}

namespace {

// The record's rectangle of the pixels of rect.
CardRect cardRect(const QRect& rect)
{
    // QRect's right() and bottom() are the last pixels inside, while the record's edges lie one
    // past them: pixels 40 to 339 become 40 and 340, a width of 300.
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

} // namespace

GreetingCard GreetingCard::make(const TempProgramFolder& programFolder, const QString& name)
{
    GreetingCard card;
    card.box0 = QRect(QPoint(40, 50), QPoint(339, 199));  // 300 x 150
    // At 96 pixels per inch a 20 point line is about 27 pixels high. Two lines need at least 53,
    // too much for these 45 but well within the 150 of box0.
    card.box2 = QRect(QPoint(420, 60), QPoint(719, 104)); // 300 x 45: room for one line
    card.frame1 = QRect(QPoint(100, 260), QPoint(399, 459));

    // White windows in the background show the frames.
    TestCard files;
    files.transparentColor(0x00FFFFFF)
        .frame(1, cardRect(card.frame1), QStringLiteral("pic1.bmp"))
        .textSlot(0, cardRect(card.box0))
        .textSlot(2, cardRect(card.box2));

    // Takes the record's card size, so the background matches the card exactly.
    QImage background(files.record().CardWidth(), files.record().CardHeight(), QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x * 60 / background.width(), 130 + y * 120 / background.height(), 90));
    // Red runs from 0 to 59 and green from 130 to 249, so no background pixel passes as red or
    // blue text. The picture's green of 160 keeps it from counting as red too.
    files.background(background)
        .picture(QStringLiteral("pic1.bmp"), solidImage(50, 40, QColor(200, 160, 40)))
        .rtf(0, colouredLinesRtf({{"HELLO", qRgb(255, 0, 0)}, {"WORLD", qRgb(255, 0, 0)}}))
        .rtf(2, colouredLinesRtf({{"FITS", qRgb(255, 0, 0)}, {"CUT", qRgb(0, 0, 255)}}));
    card.folder = files.writeTo(programFolder.myCard() + name);
    return card;
}

// Asks for a strong red, so the faint edge pixels of letters blended into the background are left
// out: halfway between the text's red and (30, 190, 90) red is only about 142.
bool isRedText(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 100 && qBlue(p) < 100;
}

bool isBlueText(QRgb p)
{
    return qBlue(p) > 170 && qRed(p) < 100 && qGreen(p) < 110;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    // Clipping keeps pixel() inside the image. An area wholly outside it leaves an empty
    // rectangle, the loops do not run and the count is 0.
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Takes the record as it is. The black window shows a frame only if the record's transparent
// colour is black, and pic1.bmp is written whether or not a frame names it.
QString writeSlotCard(const QString& folder, const CardRecord& record)
{
    TestCard card(record);
    card.background(backgroundWithWindow(record.CardWidth(), record.CardHeight(), Qt::yellow, QRect(40, 30, 200, 150)))
        .picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (record.TextSlotUsed(slot))
            card.rtf(slot, rtfLine("Slot " + QByteArray::number(slot)));
    }
    return card.writeTo(folder);
}

QString writeEditingCard(const QString& folder)
{
    TestCard card(400, 300);
    // Colour 0 is black, the default window colour. The frame's edges 40 to 240 and 30 to 180
    // match the 200 x 150 window exactly, so the blue picture fills it.
    card.transparentColor(0)
        .frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"))
        .textSlot(0, CardRect{10, 200, 150, 260})
        .textSlot(1, CardRect{200, 200, 390, 260})
        .background(backgroundWithWindow(400, 300, Qt::yellow, QRect(40, 30, 200, 150)))
        .picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue))
        .rtf(0, rtfLine("Happy birthday"))
        .rtf(1, rtfLine("Love, Ann"));
    return card.writeTo(folder);
}
