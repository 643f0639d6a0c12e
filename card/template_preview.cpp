/*
 * Paints a card picture onto a gradient and encodes pictures as JPEG. preview() and thumbnail()
 * differ only in the size they hand to cardOnBackdrop(), which derives margin and shadow from its
 * width; jpeg() is a separate step for the caller.
 */
#include "card/template_preview.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace {

// The card on a backdrop of the given size; the margin and the shadow scale
// with it, so that the thumbnail looks like a small preview.
QImage cardOnBackdrop(const QImage& card, const QSize& size)
{
    // 1 for the preview and 0.75 for the thumbnail, which is painted 300 pixels wide.
    const double scale = size.width() / double(TemplatePreview::kPreviewSize.width());
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient backdrop(0, 0, 0, size.height());
    backdrop.setColorAt(0, QColor(0xe9, 0xed, 0xf2));
    backdrop.setColorAt(1, QColor(0xcf, 0xd6, 0xdf));
    p.fillRect(QRectF(0, 0, size.width(), size.height()), backdrop);
    // Without a card the bare backdrop is the picture; the scaling below needs a real size.
    if (card.isNull())
        return picture;
    // The margin counts for both sides together: the preview's 28 leaves at least 14 on each, and
    // the card at most 372 x 252.
    const int margin = qRound(28 * scale);
    const QSize fitted = card.size().scaled(size - QSize(margin, margin), Qt::KeepAspectRatio);
    const QRect target(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    // Six faint layers, the widest first, overlap towards the middle, which makes the shadow's
    // edge soft.
    for (int i = 6; i >= 1; --i) {
        const double grow = i * scale;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(QRectF(target).translated(3 * scale, 4 * scale).adjusted(-grow, -grow, grow, grow), grow, grow);
    }
    p.drawImage(target, card.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel outwards puts the one-pixel line just around the card, sharp and covering none
    // of it.
    p.drawRect(QRectF(target).adjusted(-0.5, -0.5, 0.5, 0.5));
    return picture;
}

} // namespace

namespace TemplatePreview {

QImage preview(const QImage& card)
{
    return cardOnBackdrop(card, kPreviewSize);
}

QImage thumbnail(const QImage& card)
{
    return cardOnBackdrop(card, kThumbnailSize * kThumbnailScale);
}

QByteArray jpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Whatever a failed encoder already wrote is dropped, so empty bytes are the sign of failure.
    if (!picture.save(&buffer, "JPG", 90))
        return QByteArray();
    return bytes;
}

} // namespace TemplatePreview
