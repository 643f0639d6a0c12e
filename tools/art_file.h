#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

// A drawing of a template: an SVG file made in any vector editor, drawn at the
// card's size. Its frame windows are the elements with the ids frame1 and
// frame2, usually rectangles filled with the template's transparent colour.
class ArtFile {
public:
    // Reads the file; throws FileError when it is not a drawing Qt SVG can show.
    explicit ArtFile(const QString& fileName);
    ~ArtFile();
    ArtFile(ArtFile&&) noexcept;
    ArtFile& operator=(ArtFile&&) noexcept;

    // Whether the drawing keeps the proportions of a picture of this size,
    // within a pixel of it.
    bool fits(const QSize& size) const;
    QSize defaultSize() const;

    // The window of frame N (1 or 2) on a picture of the given size, edges
    // rounded to whole pixels; empty when the drawing has no element frameN.
    QRect window(int frame, const QSize& size) const;

    // The drawing on white at the given size.
    QImage render(const QSize& size) const;

private:
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// A frame's picture: an SVG drawing, or a PNG or JPEG photograph, filling a
// window of the given size (a photograph cropped to it from its middle).
// Throws FileError when the file cannot be read.
QImage renderFramePicture(const QString& fileName, const QSize& size);
