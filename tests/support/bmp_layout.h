#pragma once
#include <QByteArray>
#include <QList>
#include <QRgb>

// A BMP file for a test, field by field, so that a test can write any header
// a program may write (or a damaged one).
struct BmpLayout {
    int headerSize = 40; // 12: OS/2 1.x; 16: OS/2 2.x; 40, 52, 56, 108, 124: Windows
    qint32 width = 2;
    qint32 height = 1; // negative: top-down
    int bitCount = 24;
    quint32 compression = 0;
    QList<quint32> masks; // in the header from 52 bytes on, else after it
    QList<QRgb> palette;
    QByteArray pixels; // as stored, rows padded to 4 bytes
    int gap = 0;       // bytes between the colour table and the pixels
    qint64 offset = -1; // the file's pixel offset field; -1: where the pixels are
};

QByteArray bmpFile(const BmpLayout& s);

// Rows of 16- or 32-bit pixels, each row padded to 4 bytes.
QByteArray pixelRow(const QList<quint32>& pixels, int bits);
