#pragma once
#include "card/card_record.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

#include <map>
#include <optional>

class TempProgramFolder;

// A card folder for a test, described and then written to disk: the record
// (Card.crd), the background (template.bmp), pictures and the rich text of
// slots (N.rtf).
class TestCard {
public:
    // The new card's record (A5 landscape, 793 x 559) with template.bmp as its
    // background.
    TestCard();
    // The same with another card size.
    TestCard(int width, int height);
    // The files of a card with this record.
    explicit TestCard(const CardRecord& record);

    CardRecord& record() { return m_record; }
    const CardRecord& record() const { return m_record; }

    // Fields of the record.
    TestCard& transparentColor(quint32 colorRef);
    // Frame n (1 or 2) shows the picture `file`, stretched over rect.
    TestCard& frame(int n, const CardRect& rect, const QString& file);
    // Text slot `slot` is used at rect, its rich text in "N.rtf".
    TestCard& textSlot(int slot, const CardRect& rect);

    // Files of the folder. Without a background, template.bmp is yellow at
    // the record's card size.
    TestCard& background(const QImage& image);
    TestCard& picture(const QString& file, const QImage& image);
    TestCard& rtf(int slot, const QByteArray& richText);
    // Leaves Card.crd out: a folder with a background and no record yet.
    TestCard& withoutCardFile();

    // Writes the files into folder, made when missing; fails the test when a
    // file cannot be written. Returns the folder ending in '/'.
    QString writeTo(const QString& folder) const;

private:
    CardRecord m_record;
    std::optional<QImage> m_background;
    QList<QPair<QString, QImage>> m_pictures;
    std::map<int, QByteArray> m_texts;
    bool m_withCardFile = true;
};

// A background: paper colour with a window of another colour, where the
// frame behind it shows when that colour is the transparent one.
QImage backgroundWithWindow(int width, int height, const QColor& paper, const QRect& window,
                            const QColor& windowColor = Qt::black);

// Rich text of one paragraph in DejaVu Sans; text may begin with control words.
QByteArray rtfLine(const QByteArray& text, int points = 12);
// Rich text of lines, each in its own colour (RGB) at 20 points, bold.
QByteArray colouredLinesRtf(const QList<QPair<QByteArray, QRgb>>& lines);

// A card for the export and render tests: a green gradient background, frame 1
// in use (so its outline and picture button show), and two text boxes:
//   slot 0: two red lines, both fitting the box;
//   slot 2: a red line that fits and a blue line below it that does not.
// Red and blue appear nowhere else on the card.
struct GreetingCard {
    QString folder; // ends in '/'
    QRect box0;
    QRect box2;
    QRect frame1;

    // Writes the card as MyCard/<name>/ of the program folder.
    static GreetingCard make(const TempProgramFolder& programFolder, const QString& name);
};

// A 400 x 300 card for the editing tests: a yellow background with a black
// (transparent) window at (40, 30) 200 x 150 over frame 1, whose picture
// pic1.bmp is blue; text slot 0 "Happy birthday" at (10, 200)-(150, 260) and
// slot 1 "Love, Ann" at (200, 200)-(390, 260). Returns the folder ending in '/'.
QString writeEditingCard(const QString& folder);

// The card of record as the main window tests want it: a yellow background
// with a black (transparent) window at (40, 30) 200 x 150, pic1.bmp blue, and
// "Slot n" in N.rtf of each used slot n, whatever file the record names.
// Returns the folder ending in '/'.
QString writeSlotCard(const QString& folder, const CardRecord& record);

// Pixels that are plainly text of the given colour on the green card.
bool isRedText(QRgb pixel);
bool isBlueText(QRgb pixel);
int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb));
