#pragma once
#include <QImage>
#include <QSize>

// A picture that shows distortion: a round black spot of the given diameter
// in the middle of a white picture. Stretched or squeezed, the spot stops
// being as wide as it is high (spotExtent).
QImage spotPicture(QSize size, int diameter);

// How far the dark pixels reach across the middle row and down the middle column.
QSize spotExtent(const QImage& image);
