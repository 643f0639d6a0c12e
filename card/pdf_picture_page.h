#pragma once
#include "card/card_renderer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPdfWriter>

class QIODevice;

// A PDF page whose card pictures are written apart from Qt's PDF engine: the
// engine writes the page, texts and all, with a tiny stand-in for each card
// picture (PictureStandIns), and writeWithPictures() then writes the file
// with each stand-in's image replaced by its picture, pixel for pixel,
// deflated on every core as it is written. The engine alone would copy each
// picture twice and deflate it slowly on one core.
class PdfPicturePage : public QPdfWriter, public PictureStandIns {
public:
    // The engine writes into engineOutput. A picture finer than maxDpi pixels
    // per inch on the page is resampled to maxDpi; 0 keeps every picture's own
    // pixels.
    PdfPicturePage(QIODevice* engineOutput, int maxDpi);

    QImage standIn(const QImage& picture, const QRectF& deviceRect) override;

    // Writes enginePdf, the engine's finished output, into out with the
    // pictures in place of their stand-ins. Returns an error text, empty
    // when it was written.
    QString writeWithPictures(const QByteArray& enginePdf, QIODevice& out) const;

private:
    int m_maxDpi;
    QList<QImage> m_pictures;
};
