/*
 * Builds the card for the export tests on disk and counts text pixels by colour. The record is
 * filled first and written with the folder; the bitmaps and rich texts follow under the names the
 * record gives, so both places must agree. Background and frame colours stay outside the ranges of
 * the two colour tests, so a pixel they count comes from text.
 */
#include "export_card_fixture.h"

#include "card/card_record.h"
#include "support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

void writeTextFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    // A failed ASSERT leaves just this function; the caller runs on with the test marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(contents);
}

QByteArray colouredLinesRtf(const QList<QPair<QByteArray, QRgb>>& lines)
{
    QByteArray colours;
    QByteArray body;
    // Colours count from 1 because the lone ';' that opens the colour table is entry 0, the
    // default colour.
    int index = 1;
    for (const auto& [text, rgb] : lines) {
        colours += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
            + QByteArray::number(qBlue(rgb)) + ";";
        body += "\\cf" + QByteArray::number(index++) + " " + text + "\\par\n";
    }
    // \fs counts half points, so 40 gives 20 points.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}{\\colortbl ;" + colours + "}\n\\f0\\fs40\\b "
        + body + "}\n";
}

GreetingCard GreetingCard::make(const TempProgramFolder& programFolder, const QString& name)
{
    GreetingCard card;
    card.box0 = QRect(QPoint(40, 50), QPoint(339, 199));  // 300 x 150
    card.box2 = QRect(QPoint(420, 60), QPoint(719, 104)); // 300 x 45: room for one line
    card.frame1 = QRect(QPoint(100, 260), QPoint(399, 459));

    CardRecord record = CardRecord::newCard();
    record.setBackgroundFile(QStringLiteral("template.bmp"));
    record.setTransparentColor(0x00FFFFFF); // white windows in the background show the frames
    record.setPicUsed(1, true);
    // QRect::right() and bottom() are the last pixels inside, while the record stores the edges
    // after them: frame1 becomes {100, 260, 400, 460}.
    record.setPicRect(1, {card.frame1.left(), card.frame1.top(), card.frame1.right() + 1, card.frame1.bottom() + 1});
    record.setPicFile(1, QStringLiteral("pic1.bmp"));
    // The empty middle entry lets the slot number serve as the index.
    const QRect boxes[] = {card.box0, QRect(), card.box2};
    for (int slot : {0, 2}) {
        const QRect& r = boxes[slot];
        record.setTextSlotUsed(slot, true);
        record.setTextSlotRect(slot, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        record.setTextSlotRtfFile(slot, QString::number(slot) + QStringLiteral(".rtf"));
    }
    card.folder = programFolder.makeCard(name, &record);

    QImage background(record.CardWidth(), record.CardHeight(), QImage::Format_RGB32);
    // Red runs from 0 to 59, green from 130 to 249 and blue stays at 90, so no background pixel
    // passes as red or blue text.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x * 60 / background.width(), 130 + y * 120 / background.height(), 90));
    writeBmp(card.folder + QStringLiteral("template.bmp"), background);
    writeBmp(card.folder + QStringLiteral("pic1.bmp"), solidImage(50, 40, QColor(200, 160, 40)));
    writeTextFile(card.folder + QStringLiteral("0.rtf"), colouredLinesRtf({{"HELLO", qRgb(255, 0, 0)}, {"WORLD", qRgb(255, 0, 0)}}));
    writeTextFile(card.folder + QStringLiteral("2.rtf"), colouredLinesRtf({{"FITS", qRgb(255, 0, 0)}, {"CUT", qRgb(0, 0, 255)}}));
    return card;
}

bool isRedText(QRgb p)
{
    // Wide limits let slightly blended edge pixels count. The frame's (200, 160, 40) has enough
    // red but fails on green.
    return qRed(p) > 170 && qGreen(p) < 100 && qBlue(p) < 100;
}

bool isBlueText(QRgb p)
{
    return qBlue(p) > 170 && qRed(p) < 100 && qGreen(p) < 110;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    // Clipping keeps pixel() within the image; an area wholly outside it leaves nothing to loop
    // over and gives 0.
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}
