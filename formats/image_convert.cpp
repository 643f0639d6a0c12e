/*
 * Encodes pictures as JPEG files from two kinds of source, a BMP file read in blocks and a QImage
 * in memory. Both entry points check the quality level, wrap their input in a RowSource and pass
 * it to writeJpeg, which opens a QSaveFile and lets encode pull rows from the source until the
 * picture is complete. The compressed bytes leave through the DeviceDestination callbacks. The
 * target is replaced only after encode reports Ok; other results cancel the save file and become
 * an error text.
 */
#include "formats/image_convert.h"

#include "formats/jpeg_error_manager.h"
#include "formats/little_endian.h"
#include "system/atomic_file.h"
#include "system/work_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSysInfo>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

QString nativeName(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Also the length of the row pointer array in encode, so a readRows that returned more would write
// past its end.
constexpr int kMaxBlockRows = 16;

// The rows the encoder takes, a few at a time from the top down.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixel layout of the rows: 3 bytes B, G, R or 4 bytes of an RGB32 pixel.
    virtual J_COLOR_SPACE colorSpace() const = 0;
    // Has to agree with colorSpace(), since the encoder steps through a row by this many bytes a
    // pixel.
    virtual int components() const = 0;
    // Points rows[i] at the next rows, at most kMaxBlockRows of them. Returns
    // how many (0 at the end), or -1 on a read error.
    virtual int readRows(unsigned char** rows) = 0;
};

// Reads an uncompressed 24-bit BMP a few rows at a time, top row first, whatever
// the row order of the file. The rows handed out point into a block buffer that
// holds at most kMaxBlockRows rows of the file.
class BmpRowReader : public RowSource {
public:
    // Limits the block for wide pictures. At 65500 pixels a row takes 196500 bytes, so 1048576 /
    // 196500 gives blocks of 5 rows; at 1000 pixels the quotient is 349 and kMaxBlockRows decides.
    static constexpr qint64 kMaxBlockBytes = 1 << 20;

    explicit BmpRowReader(const QString& fileName)
        : m_file(fileName)
    {
    }

    // Checks the headers and the file's length and sets up the block buffer. It must have returned
    // true before sizes or rows are asked for; on false, error holds the text for the user.
    bool open(QString& error)
    {
        const QString name = nativeName(m_file.fileName());
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            error = QCoreApplication::translate("ImageConvert", "Cannot open BMP file \"%1\": %2")
                        .arg(name, m_file.errorString());
            return false;
        }
        // The file header of 14 bytes and the first 40 of the information header. The longer
        // headers accepted below begin with the same 40 bytes, so the fields are found at the same
        // offsets in each.
        unsigned char header[14 + 40];
        if (m_file.read(reinterpret_cast<char*>(header), sizeof header) != qint64(sizeof header)
            || header[0] != 'B' || header[1] != 'M') {
            error = QCoreApplication::translate("ImageConvert", "\"%1\" is not a BMP file").arg(name);
            return false;
        }
        const quint32 pixelOffset = LittleEndian::read32(header + 10);
        const quint32 headerSize = LittleEndian::read32(header + 14);
        const qint32 width = qint32(LittleEndian::read32(header + 18));
        const qint32 height = qint32(LittleEndian::read32(header + 22));
        const quint16 planes = LittleEndian::read16(header + 26);
        const quint16 bitCount = LittleEndian::read16(header + 28);
        const quint32 compression = LittleEndian::read32(header + 30);

        // Windows information headers: 40 bytes, 52/56 (with bit masks), 108 (V4), 124 (V5).
        const bool knownHeader = headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108
            || headerSize == 124;
        if (!knownHeader || planes != 1 || bitCount != 24 || compression != 0) {
            error = QCoreApplication::translate("ImageConvert", "\"%1\" is not an uncompressed 24-bit BMP file")
                        .arg(name);
            return false;
        }
        // JPEG frames are limited to 65500 pixels each way.
        const qint64 rows = height < 0 ? -qint64(height) : qint64(height);
        // A negative height marks a top-down file: -480 means 480 rows, the top one first. It is
        // widened to 64 bits before the sign changes, because -2147483648 has no positive
        // counterpart in 32 bits.
        if (width <= 0 || width > JPEG_MAX_DIMENSION || rows == 0 || rows > JPEG_MAX_DIMENSION) {
            error = QCoreApplication::translate("ImageConvert", "BMP file \"%1\" has an unsupported size %2 x %3")
                        .arg(name)
                        .arg(width)
                        .arg(height);
            return false;
        }
        m_width = width;
        m_height = int(rows);
        m_bottomUp = height > 0;
        m_rowBytes = qint64(width) * 3;
        // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16,
        // while 4 pixels take 12 and need no padding.
        m_stride = (m_rowBytes + 3) & ~qint64(3);
        m_pixelOffset = pixelOffset;
        // The last row of the file may lack its padding.
        const qint64 needed = qint64(pixelOffset) + m_stride * (m_height - 1) + m_rowBytes;
        // The pixels must start behind both headers. For two rows of 5 pixels the file must reach
        // 16 + 15 = 31 bytes past pixelOffset. Checking this here reports a short file before any
        // output is created.
        if (pixelOffset < 14 + headerSize || m_file.size() < needed) {
            error = QCoreApplication::translate("ImageConvert", "BMP file \"%1\" is truncated").arg(name);
            return false;
        }
        // At least one row, whatever the stride, or readRows would make no progress.
        m_blockRows = int(qBound<qint64>(1, kMaxBlockBytes / m_stride, qint64(kMaxBlockRows)));
        m_block.resize(size_t(m_stride * m_blockRows));
        return true;
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    J_COLOR_SPACE colorSpace() const override { return JCS_EXT_BGR; }
    int components() const override { return 3; }

    // The pointers handed out lead into m_block and hold only until the next call, which
    // overwrites it.
    int readRows(unsigned char** rows) override
    {
        const int count = qMin(m_blockRows, m_height - m_nextRow);
        if (count <= 0)
            return 0;
        // The block is contiguous in the file: rows m_nextRow .. m_nextRow + count - 1
        // of the picture, in reverse for a bottom-up file.
        const qint64 firstFileRow = m_bottomUp ? qint64(m_height) - m_nextRow - count : m_nextRow;
        // The padding of the block's last row is left out, because at the end of the file it may
        // be missing.
        const qint64 bytes = m_stride * (count - 1) + m_rowBytes;
        // A short read counts as an error too, so rows that were only partly filled don't reach
        // the encoder.
        if (!m_file.seek(m_pixelOffset + firstFileRow * m_stride)
            || m_file.read(reinterpret_cast<char*>(m_block.data()), bytes) != bytes)
            return -1;
        // A bottom-up block is handed out backwards. With 40 rows in blocks of 16, the first call
        // reads file rows 24 to 39 and points rows[0] at row 39, the top of the picture; the next
        // starts at file row 8, and the last reads the 8 rows from 0.
        for (int i = 0; i < count; ++i) {
            const int fileRow = m_bottomUp ? count - 1 - i : i;
            rows[i] = m_block.data() + qint64(fileRow) * m_stride;
        }
        m_nextRow += count;
        return count;
    }

    // For use after readRows has returned -1: the reason is taken from the state of m_file.
    QString readError() const
    {
        return QCoreApplication::translate("ImageConvert", "Cannot read BMP file \"%1\": %2")
            .arg(nativeName(m_file.fileName()), m_file.errorString());
    }

private:
    QFile m_file;
    int m_width = 0;
    int m_height = 0;
    bool m_bottomUp = true;
    qint64 m_rowBytes = 0;
    qint64 m_stride = 0;
    qint64 m_pixelOffset = 0;
    int m_blockRows = 1;
    int m_nextRow = 0;
    std::vector<unsigned char> m_block;
};

// The rows of an RGB32 image in memory, handed to the encoder as they are.
class ImageRowSource : public RowSource {
public:
    // RGB32 and ARGB32 have the same memory layout, so such an image is shared without copying its
    // pixels. Other formats are converted once, which needs memory for a second picture.
    explicit ImageRowSource(const QImage& image)
        : m_image(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                      ? image
                      : image.convertToFormat(QImage::Format_RGB32))
    {
    }

    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    // A 32-bit pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine.
    J_COLOR_SPACE colorSpace() const override
    {
        // The X in these layouts marks a byte the encoder skips, which is how the alpha of an
        // ARGB32 image is dropped.
        return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    }
    int components() const override { return 4; }

    // The rows point straight into m_image, which therefore has to live as long as the encoding.
    // The const_cast is there because libjpeg's row type is not const; the encoder only reads from
    // it.
    int readRows(unsigned char** rows) override
    {
        const int count = qMin(kMaxBlockRows, m_image.height() - m_nextRow);
        for (int i = 0; i < count; ++i)
            rows[i] = const_cast<unsigned char*>(m_image.constScanLine(m_nextRow + i));
        m_nextRow += qMax(count, 0);
        return qMax(count, 0);
    }

private:
    const QImage m_image;
    int m_nextRow = 0;
};

// Hands the encoder's output to a QIODevice through a fixed buffer.
struct DeviceDestination {
    // Must stay the first member: libjpeg knows only this part, and the callbacks cast its address
    // back to the whole struct.
    jpeg_destination_mgr pub;
    // Neither the device nor the buffer is owned here; writeJpeg keeps both alive during encode.
    QIODevice* device;
    JOCTET* buffer;
    size_t bufferSize;
};

// libjpeg calls this from jpeg_start_compress, before it writes the first byte.
void initDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = dest->bufferSize;
}

// Called when the buffer is full. The whole buffer is written and free_in_buffer is ignored, as
// libjpeg requires of this callback. ERREXIT doesn't return: it jumps back to the setjmp in
// encode.
boolean emptyOutputBuffer(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    if (dest->device->write(reinterpret_cast<const char*>(dest->buffer), qint64(dest->bufferSize))
        != qint64(dest->bufferSize))
        ERREXIT(cinfo, JERR_FILE_WRITE);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = dest->bufferSize;
    // FALSE would tell libjpeg that the output is suspended, and jpeg_write_scanlines could then
    // take no more rows.
    return TRUE;
}

// Called by jpeg_finish_compress to write what is left: with 65000 of 65536 bytes still free, the
// first 536. Giving up through jpeg_destroy_compress doesn't call it.
void termDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    const qint64 used = qint64(dest->bufferSize - dest->pub.free_in_buffer);
    if (used > 0 && dest->device->write(reinterpret_cast<const char*>(dest->buffer), used) != used)
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

enum class EncodeResult { Ok, ReadFailed, EncodeFailed, Cancelled };

// Runs the encoder over the reader's rows. Everything with a destructor lives
// in the caller, so a jump back from an error skips no destructor.
EncodeResult encode(RowSource& reader, DeviceDestination& destination, int quality, char* message)
{
    jpeg_compress_struct cinfo;
    JpegErrorManager errors;
    cinfo.err = errors.install();
    // Returns 0 when first passed; an error in any later libjpeg call arrives here a second time
    // with another value. Only this path fills message.
    if (setjmp(errors.jump)) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&cinfo);
        return EncodeResult::EncodeFailed;
    }
    jpeg_create_compress(&cinfo);

    destination.pub.init_destination = initDestination;
    destination.pub.empty_output_buffer = emptyOutputBuffer;
    destination.pub.term_destination = termDestination;
    cinfo.dest = &destination.pub;

    // The size and layout of the input must be set before jpeg_set_defaults, which chooses its
    // settings from in_color_space.
    cinfo.image_width = JDIMENSION(reader.width());
    cinfo.image_height = JDIMENSION(reader.height());
    cinfo.input_components = reader.components();
    cinfo.in_color_space = reader.colorSpace(); // converted to YCbCr by the encoder
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    // jpeg_set_colorspace gives Y a sampling of 2 x 2, which would halve the colour resolution
    // both ways. This loop has to follow it to bring all three components to 1 x 1. Y uses
    // quantization table 0, Cb and Cr share table 1.
    for (int c = 0; c < 3; ++c) {
        cinfo.comp_info[c].component_id = c + 1;
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
        cinfo.comp_info[c].quant_tbl_no = c == 0 ? 0 : 1;
    }
    if (quality == kFinestJpegQuality) {
        static const unsigned int ones[DCTSIZE2] = {
            1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
            1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        };
        // A scale of 100 percent leaves the entries as they are: (1 * 100 + 50) / 100 = 1.
        jpeg_add_quant_table(&cinfo, 0, ones, 100, TRUE);
        jpeg_add_quant_table(&cinfo, 1, ones, 100, TRUE);
    } else {
        // Levels 0 to 8 step through the encoder's usual scale, 10 to 90.
        jpeg_set_quality(&cinfo, 10 + 10 * quality, TRUE);
    }
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    // Unit 0 makes the two densities a mere aspect ratio, here square pixels, with no claim about
    // the printed size.
    cinfo.density_unit = 0;
    cinfo.X_density = 1;
    cinfo.Y_density = 1;
    cinfo.write_Adobe_marker = FALSE;
    cinfo.restart_interval = 0;
    cinfo.restart_in_rows = 0;
    // The standard Huffman tables allow a single pass. Optimized ones would make libjpeg hold the
    // coefficients of the whole picture before it writes any of them.
    cinfo.optimize_coding = FALSE;

    jpeg_start_compress(&cinfo, TRUE);
    JSAMPROW rows[kMaxBlockRows];
    while (cinfo.next_scanline < cinfo.image_height) {
        // Asked once per block, with the rows done and the total, so a cancellation takes effect
        // after at most kMaxBlockRows more rows.
        if (!workGoesOn(cinfo.next_scanline, cinfo.image_height)) {
            jpeg_destroy_compress(&cinfo);
            return EncodeResult::Cancelled;
        }
        const int count = reader.readRows(rows);
        // The loop asks only while rows are missing, so a 0 here means that the source ended too
        // early and is treated like a read error.
        if (count <= 0) {
            jpeg_destroy_compress(&cinfo);
            return EncodeResult::ReadFailed;
        }
        JDIMENSION written = 0;
        // jpeg_write_scanlines may take fewer rows than it is offered, so the rest are offered
        // again.
        while (written < JDIMENSION(count))
            written += jpeg_write_scanlines(&cinfo, rows + written, JDIMENSION(count) - written);
    }
    // Flushes the last bytes through termDestination, so a write error can still jump back to the
    // setjmp from here.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return EncodeResult::Ok;
}

} // namespace

namespace {

// Encodes the source's rows into JpegFile, replacing it in one step.
bool writeJpeg(RowSource& source, const QString& JpegFile, int Quality, const std::function<QString()>& readError,
               QString* errorMessage)
{
    // Returns false so that a caller can report and leave in one statement. errorMessage may be
    // null.
    const auto fail = [&](const QString& text) {
        if (errorMessage)
            *errorMessage = text;
        return false;
    };
    // The data goes to a temporary file first; a file already named JpegFile stays as it is until
    // the commit.
    QSaveFile output(JpegFile);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QCoreApplication::translate("ImageConvert", "Cannot create JPEG file \"%1\": %2")
                        .arg(nativeName(JpegFile), output.errorString()));

    std::vector<JOCTET> buffer(64 * 1024);
    DeviceDestination destination{};
    destination.device = &output;
    destination.buffer = buffer.data();
    destination.bufferSize = buffer.size();
    char message[JMSG_LENGTH_MAX] = {};

    switch (encode(source, destination, Quality, message)) {
    case EncodeResult::ReadFailed:
        output.cancelWriting();
        return fail(readError());
    case EncodeResult::Cancelled:
        output.cancelWriting();
        return fail(QCoreApplication::translate("ImageConvert", "The writing of JPEG file \"%1\" was cancelled")
                        .arg(nativeName(JpegFile)));
    case EncodeResult::EncodeFailed:
        output.cancelWriting();
        return fail(
            QCoreApplication::translate("ImageConvert", "Cannot write JPEG file \"%1\": %2")
                .arg(nativeName(JpegFile),
                     output.error() != QFileDevice::NoError ? output.errorString() : QString::fromLocal8Bit(message)));
    case EncodeResult::Ok:
        break;
    }
    QString reason;
    // Reached only with a complete JPEG. Data may still fail to reach the disk at this point, so
    // the result counts as much as that of the encoding.
    if (!commitToDisk(output, &reason))
        return fail(QCoreApplication::translate("ImageConvert", "Cannot write JPEG file \"%1\": %2")
                        .arg(nativeName(JpegFile), reason));
    return true;
}

QString qualityError(int Quality)
{
    return QCoreApplication::translate("ImageConvert", "JPEG quality level %1 is out of range 0 to %2")
        .arg(Quality)
        .arg(kFinestJpegQuality);
}

} // namespace

bool ConvertBmpToJpeg(const QString& BmpFile, const QString& JpegFile, int Quality, QString* errorMessage)
{
    QString error;
    if (Quality < 0 || Quality > kFinestJpegQuality)
        error = qualityError(Quality);
    BmpRowReader reader(BmpFile);
    // The output is not created until the quality and the BMP headers have passed. Once writeJpeg
    // runs, it reports its own errors.
    if (error.isEmpty() && reader.open(error))
        return writeJpeg(reader, JpegFile, Quality, [&] { return reader.readError(); }, errorMessage);
    if (errorMessage)
        *errorMessage = error;
    return false;
}

bool WriteJpeg(const QImage& image, const QString& JpegFile, int Quality, QString* errorMessage)
{
    QString error;
    if (Quality < 0 || Quality > kFinestJpegQuality)
        error = qualityError(Quality);
    else if (image.isNull() || image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION)
        error = QCoreApplication::translate("ImageConvert",
                                            "The picture for JPEG file \"%1\" is empty or larger than a JPEG can be")
                    .arg(nativeName(JpegFile));
    if (!error.isEmpty()) {
        if (errorMessage)
            *errorMessage = error;
        return false;
    }
    // ImageRowSource reads from memory and has no -1 to return, hence the empty text for read
    // errors.
    ImageRowSource source(image);
    return writeJpeg(source, JpegFile, Quality, [] { return QString(); }, errorMessage);
}
