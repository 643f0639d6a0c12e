#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

// A JPEG file decoded again with libjpeg's own decoder: what its headers say
// and the picture it holds.
struct DecodedJpeg {
    bool ok = false;
    QString error;
    bool jfif = false;
    int jfifMajor = 0, jfifMinor = 0;
    int densityUnit = -1, xDensity = 0, yDensity = 0;
    bool progressive = false;
    bool arithmetic = false;
    int components = 0;
    struct Component {
        int id = 0, h = 0, v = 0, table = 0;
    };
    std::vector<Component> componentInfo;
    // Every entry of quantization tables 0 and 1 (empty when absent).
    std::array<std::vector<int>, 2> tables;
    QImage image; // RGB32

    static DecodedJpeg decode(const QByteArray& file);
};

// Markers (the byte after 0xFF) of the segments of a JPEG file up to its
// first scan, in order, with the EOI marker appended when the file ends in one.
std::vector<int> jpegMarkers(const QByteArray& file);

// Largest and mean absolute difference of the colour channels of two pictures
// of the same size; a size mismatch gives 255.
struct PixelDifference {
    int max = 255;
    double mean = 255;
};
PixelDifference compareImages(const QImage& a, const QImage& b);
