#pragma once
// A photo-like picture made the same on every run: smooth shading over the
// whole picture, soft blobs, hard-edged shapes and a fine grain, so that it
// compresses as a photograph does (a flat colour compresses to nothing and
// makes every encoder look fast).
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>

inline QImage photoLikePicture(int width, int height, uint32_t seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    const double fx = 6.2832 / std::max(1, width);
    const double fy = 6.2832 / std::max(1, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double sy = std::sin(y * fy * 1.3 + seed);
        const double cy = std::cos(y * fy * 2.1);
        for (int x = 0; x < width; ++x) {
            // A hash of the pixel's place: grain of a few levels per channel.
            uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
            h ^= h >> 15;
            h *= 0x2C1B3C6Du;
            h ^= h >> 12;
            const double sx = std::sin(x * fx * 1.7 - seed);
            const double shade = 0.5 + 0.25 * sx * sy + 0.2 * std::cos(x * fx * 0.7 + cy);
            const int r = int(255 * shade) + int(h & 15) - 8;
            const int g = int(200 * (0.6 + 0.4 * sy * cy)) + int((h >> 4) & 15) - 8;
            const int b = int(180 * (0.5 + 0.5 * sx * cy)) + int((h >> 8) & 15) - 8;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const uint32_t h = (seed + uint32_t(i)) * 2654435761u;
        painter.setBrush(QColor(int(h & 255), int((h >> 8) & 255), int((h >> 16) & 255), 90 + int((h >> 24) & 63)));
        const int w = width / 8 + int(h % uint32_t(std::max(1, width / 5)));
        const int x = int((h >> 5) % uint32_t(std::max(1, width)));
        const int y = int((h >> 13) % uint32_t(std::max(1, height)));
        if (i % 2)
            painter.drawEllipse(x - w / 2, y - w / 2, w, w * 2 / 3);
        else
            painter.drawRect(x - w / 2, y - w / 3, w, w / 2);
    }
    return image;
}
