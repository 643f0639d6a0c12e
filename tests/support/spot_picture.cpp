/*
 * Draws a centred spot and measures one again by counting dark pixels along the two middle lines.
 */
#include "spot_picture.h"

#include <QPainter>

QImage spotPicture(QSize size, int diameter)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), diameter / 2.0, diameter / 2.0);
    return image;
}

QSize spotExtent(const QImage& image)
{
    // The smoothed rim holds greys, so the cut at 128 counts a rim pixel only when the spot covers
    // about half of it or more.
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int across = 0, down = 0;
    for (int x = 0; x < image.width(); ++x)
        across += dark(x, image.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        down += dark(image.width() / 2, y);
    return QSize(across, down);
}
