#pragma once
// A card folder for the benchmarks: a photo-like background with two windows
// in the transparent colour, two photo-like frame pictures of a quarter of the
// card each, stretched into the windows, and optionally three texts. The
// pictures have pictureScale pixels per card pixel (6.25 is 600 dpi for a
// card measured at 96 pixels per inch).
#include "card/card_folder.h"
#include "card/card_record.h"
#include "formats/bmp_writer.h"
#include "formats/rtf_writer.h"
#include "photo_picture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

struct FramedCardFixture {
    QTemporaryDir dir;
    QString folder;
    CardRecord record = CardRecord::newCard();
    qint64 framePictureBytes = 0;

    FramedCardFixture(int width, int height, bool withTexts, double pictureScale = 1)
    {
        // QC_BENCH_KEEP keeps the folder, to look at or time by hand.
        dir.setAutoRemove(!qEnvironmentVariableIsSet("QC_BENCH_KEEP"));
        folder = dir.path() + QLatin1Char('/');
        const int w = int(std::lround(width * pictureScale));
        const int h = int(std::lround(height * pictureScale));
        {
            QImage background = photoLikePicture(w, h, 1);
            QPainter painter(&background);
            painter.fillRect(QRect(w / 10, h / 10, w * 4 / 10, h * 6 / 10), QColor(255, 0, 255));
            painter.fillRect(QRect(w * 6 / 10, h / 10, w * 3 / 10, h * 6 / 10), QColor(255, 0, 255));
            painter.end();
            WriteBmp24(background, CardFolder::backgroundFile(folder));
        }
        uint32_t seed = 2;
        for (const char* name : {"pic1.bmp", "pic2.bmp"}) {
            const QImage picture = photoLikePicture(w / 2, h / 2, seed++);
            WriteBmp24(picture, folder + QLatin1String(name));
            framePictureBytes += picture.sizeInBytes();
        }

        PaperConfig paper = record.paperConfig();
        paper.setCardWidth(width);
        paper.setCardHeight(height);
        record.setPaperConfig(paper);
        record.setBackgroundFile(CardFolder::kBackgroundFile);
        record.setTransparentColor(0x00FF00FF);
        record.setPicUsed(1, true);
        record.setPicRect(1, CardRect{width / 10, height / 10, width / 2, height * 7 / 10});
        record.setPicFile(1, QStringLiteral("pic1.bmp"));
        record.setPicUsed(2, true);
        record.setPicRect(2, CardRect{width * 6 / 10, height / 10, width * 9 / 10, height * 7 / 10});
        record.setPicFile(2, QStringLiteral("pic2.bmp"));
        for (int slot = 0; withTexts && slot < 3; ++slot) {
            QTextDocument text;
            QTextCharFormat format;
            format.setFontPointSize(18 + slot * 6);
            QTextCursor(&text).insertText(QStringLiteral("Happy birthday, dear friend! Many happy returns."), format);
            RtfWriter::writeFile(folder + CardFolder::rtfFileName(slot), text);
            record.setTextSlotUsed(slot, true);
            const int top = height * 7 / 10 + slot * height / 12;
            record.setTextSlotRect(slot, CardRect{width / 10, top, width * 9 / 10, top + height / 12});
            record.setTextSlotRtfFile(slot, CardFolder::rtfFileName(slot));
        }
        CardFolder::writeRecord(folder, record);
    }
};
