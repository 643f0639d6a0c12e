#pragma once
// What is made of a photo for a picture frame: the photo turned and mirrored
// as the user asks, the part that shows (the crop, or with none the centre of
// the picture at the frame's shape), toned, at the frame's shape and with
// enough pixels for 300 dots per inch at the frame's printed size, never more
// than the photo has. The picture is never distorted: a crop of another shape
// than the frame's gives its largest centred part of the frame's shape.
//
// A photo opened from a file is shown from a reduced preview; only the part
// kept is decoded again in full (see ReadPictureRegion). All rectangles are in
// pixels of the whole picture as shown (after turning and mirroring).

#include "formats/picture_reader.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

class PhotoFraming {
public:
    enum class Tone { Colour, BlackAndWhite, Sepia };

    // Printed pixels per inch of the frame picture; card pixels are 1/96 inch.
    static constexpr int kPrintDpi = 300;
    static constexpr int kCardDpi = 96;

    // A photo file, shown from its preview.
    void setPhoto(const QString& fileName, const PicturePreview& preview);
    // A picture held whole (no file to read again).
    void setPicture(const QImage& picture);
    bool isEmpty() const { return m_preview.isNull(); }

    // The frame the picture goes into, in card pixels; empty when unknown
    // (then the crop, or the whole picture, keeps its own shape).
    void setFrameSize(QSize cardPixels) { m_frame = cardPixels; }
    QSize frameSize() const { return m_frame; }

    // The whole picture as shown, in its own pixels.
    QSize size() const;
    void turnLeft();
    void turnRight();
    void flip(); // left to right
    int quarterTurns() const { return m_turns; }
    bool mirrored() const { return m_mirrored; }

    // The part that shows; an empty rectangle for none. Clipped to the picture.
    void setCrop(const QRect& crop);
    QRect crop() const { return m_crop; }
    // The largest rectangle of the frame's shape centred in `within` (the
    // rectangle itself without a frame size).
    QRect frameShapeIn(const QRect& within) const;
    // What goes into the frame: the crop, or the whole picture, cut to the frame's shape.
    QRect shownPart() const;

    // -100 to 100; 0 leaves the picture as it is.
    int brightness = 0;
    int contrast = 0;
    Tone tone = Tone::Colour;

    // The preview turned, mirrored and toned, for the screen, and its pixels
    // per picture pixel.
    QImage shownPreview() const;
    double previewScale() const;

    // Whether the preview holds fewer pixels than the photo.
    bool reducedPreview() const { return m_preview.size() != m_upright; }
    // Whether nothing has been done to the picture: no crop, turn, mirror or
    // touch-up, and the result is the whole picture at its own size.
    bool untouched() const;

    // The pixels of a part of the picture as shown (turned and mirrored, not
    // toned), at least `atLeast` where the file allows a reduced decode; parts
    // outside the picture are left out. Throws FileError.
    QImage shownPixels(const QRect& part, QSize atLeast = QSize()) const;

    // The frame picture (Format_RGB32). Throws FileError when the photo file
    // cannot be read again.
    QImage result() const;
    // Its size: the shown part at most at 300 dpi of the frame's printed size.
    QSize resultSize() const;

private:
    QTransform uprightToShown(QSize upright) const;
    QImage turned(const QImage& upright) const;
    QImage toned(QImage image) const;

    QString m_fileName; // empty: m_preview is the whole picture
    QImage m_preview;   // upright
    QSize m_upright;    // the whole upright picture
    QSize m_frame;
    QRect m_crop;
    int m_turns = 0; // clockwise quarter turns, 0 to 3
    bool m_mirrored = false;
};

// The part of picture at `part` (in its pixels) as a new picture of that size
// (Format_RGB32), without scaling; what lies outside the picture comes out white.
QImage cutOutOnWhite(const QImage& picture, const QRect& part);
