#pragma once
#include <QImage>
#include <QRect>
#include <QString>

class TempProgramFolder;

// A card on disk for the export tests: a green gradient background, frame 1
// in use (so its outline and picture button show), and two text boxes:
//   slot 0: two red lines, both fitting the box;
//   slot 2: a red line that fits and a blue line below it that does not.
// Red and blue appear nowhere else on the card.
struct GreetingCard {
    QString folder; // ends in '/'
    QRect box0;
    QRect box2;
    QRect frame1;

    static GreetingCard make(const TempProgramFolder& programFolder, const QString& name);
};

void writeTextFile(const QString& fileName, const QByteArray& contents);
// Rich text of lines, each in its own colour (RGB) at 20 points.
QByteArray colouredLinesRtf(const QList<QPair<QByteArray, QRgb>>& lines);

// Pixels that are plainly text of the given colour on the green card.
bool isRedText(QRgb pixel);
bool isBlueText(QRgb pixel);
int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb));
