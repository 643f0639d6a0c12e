#pragma once
#include <QImage>
#include <QSize>

#include <memory>

class ParallelDeflate;
class QIODevice;

// Writes an 8-bit RGB PNG picture band by band, with no copy of the whole
// picture: the rows of each band are filtered ("up", the row above
// subtracted) and deflated on the machine's cores at a fast level.
class PngStreamWriter {
public:
    // Starts a picture of size pixels at dotsPerMeter on device; the
    // resolution is recorded in a pHYs chunk.
    PngStreamWriter(QIODevice* device, const QSize& size, int dotsPerMeter);
    ~PngStreamWriter();

    // Appends the rows of band (any format, the picture's width), opaque. The
    // band's pixels are read until finish() returns.
    bool writeRows(const QImage& band);
    // Writes the end of the picture once every row was given. Returns false
    // when a write failed or rows are missing.
    bool finish();

private:
    bool writeChunk(const char type[4], const QByteArray& data);

    QIODevice* m_device;
    QSize m_size;
    int m_rowsWritten = 0;
    bool m_ok = true;
    QByteArray m_previousRow;
    std::unique_ptr<ParallelDeflate> m_deflate;
};
