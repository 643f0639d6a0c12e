#pragma once
#include "card/card_record.h"

#include <QImage>
#include <QList>
#include <QPalette>
#include <QString>

#include <utility>
#include <vector>

class QPainter;
class QTextDocument;

// A text of the card: its rich-text document and its rectangle on the card.
struct CardText {
    CardText() = default;
    CardText(const QTextDocument* text, const CardRect& place, QByteArray rtf = QByteArray())
        : document(text), rect(place), rtfToReadOn(std::move(rtf))
    {
    }

    const QTextDocument* document = nullptr;
    CardRect rect;
    // Empty, or when the document holds only the start of a long text (a card
    // opened to be drawn), the text's RTF, which the renderer reads on from
    // when the box shows more than that start.
    QByteArray rtfToReadOn;
};

// A frame's picture and its rectangle on the card.
struct CardPicture {
    QImage image;
    QRect target;
};

// The one renderer of a card: the canvas, Save As, Print, the batch renderer
// and the template previews all draw a card through it.
namespace CardRenderer {

// How many characters of a text a card opened to be drawn reads at first:
// more than a box at 96 dpi shows of any usual text.
constexpr qint64 TextStartShown = 16 * 1024;

// The card's pictures at the card's size: white, frame 1, frame 2, then the
// background (transparent in TransparentColor when a frame is used), all
// stretched to their rectangles. The pictures are read from folder (ending in
// a separator). A null image when the record names no background. Throws
// FileError when a picture cannot be read or the card is too large to draw.
QImage compose(const CardRecord& record, const QString& folder);

// Draws a text into its rectangle on a painter whose coordinates are card
// pixels. The rectangle goes through twips at dpiX x dpiY (the logical pixels
// per inch the card is measured at) and back, each edge on its own; the text
// is laid out at that width and only the lines that fit wholly are drawn.
// palette gives the colour of text that has none of its own.
void drawText(QPainter& painter, const CardText& text, int dpiX, int dpiY, const QPalette& palette = QPalette());

// The composed card with its texts drawn over it, measured at the image's own
// logical dots per inch; card is drawn on in place.
void drawTexts(QImage& card, const QList<CardText>& texts, const QPalette& palette = QPalette());

} // namespace CardRenderer

// A paint device that writes a card's pictures itself, apart from the page
// (a PDF whose pictures are compressed on every core): the card's pictures
// are drawn onto it as the stand-ins it hands back, where and as the
// pictures would be drawn.
class PictureStandIns {
public:
    virtual ~PictureStandIns() = default;
    // Takes picture, about to be drawn into deviceRect (device pixels), and
    // returns the image to draw in its place.
    virtual QImage standIn(const QImage& picture, const QRectF& deviceRect) = 0;
};

// A card's pictures read once, to be painted at any resolution: a printer, a
// PDF, a large picture. The pictures are drawn from their own pixels, smoothly
// stretched to the device; the transparent colour is cut from the background
// at its own resolution and the cut stretched with it, so no fringe of that
// colour shows around a window. Texts are drawn by the text layout, as
// outlines. Painting reads no file.
class CardPainting {
public:
    // Reads the pictures the record names from folder; throws FileError as
    // CardRenderer::compose does.
    CardPainting(const CardRecord& record, const QString& folder);

    // The card's size in card pixels.
    QSize size() const { return m_size; }

    // Paints the card, white under everything, onto a painter whose
    // coordinates are card pixels; the texts are measured at textDpi.
    void paint(QPainter& painter, const QList<CardText>& texts, int textDpi = 96,
               const QPalette& palette = QPalette()) const;

private:
    QSize m_size;
    std::vector<CardPicture> m_frames;
    QImage m_background;
};
