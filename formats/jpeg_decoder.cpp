/*
 * Decodes JPEG pictures from memory, whole or in part, at full size or reduced by eighths. The
 * constructor reads only the header, rejects implausible sizes and keeps what later decodes need;
 * decode is decodeRegion over the whole picture. A region goes through three coordinate systems:
 * upright as the caller sees it, stored as in the file, and scaled. Each run of libjpeg goes
 * through runDecompressor, which starts afresh from the file's bytes and turns libjpeg's error
 * jump into a false result.
 */
#include "formats/jpeg_decoder.h"

#include "formats/exif_orientation.h"
#include "formats/jpeg_error_manager.h"
#include "formats/picture_limits.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Runs body(cinfo, message) over a decompressor reading file; body reads the
// header and what it needs. A libjpeg error jumps back here with its message:
// body's frame must hold no object with a destructor. False on an error, or
// when body says so (with its own message).
template <typename Body>
bool runDecompressor(const QByteArray& file, char* message, Body&& body)
{
    jpeg_decompress_struct cinfo;
    JpegErrorManager errors;
    // The error handler has to be in place first, since creating the decompressor can already
    // report an error.
    cinfo.err = errors.install();
    jpeg_create_decompress(&cinfo);
    if (setjmp(errors.jump)) {
        std::memcpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg reads the bytes in place, so file must outlive the run.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.constData()), static_cast<unsigned long>(file.size()));
    const bool done = body(cinfo, message);
    // Also frees what body took from libjpeg's own memory pools.
    jpeg_destroy_decompress(&cinfo);
    return done;
}

struct Header {
    int width = 0;
    int height = 0;
    int components = 0;
    // Set for arithmetic coding, for which the constructor's limit of pixels per byte does not
    // hold.
    bool arithmetic = false;
    // Covers YCCK as well, which libjpeg converts to CMYK while decoding.
    bool cmyk = false;
    bool inverted = false;
    // 1 is Exif's value for a picture stored upright, and it stays when the file has no Exif data.
    int orientation = 1;
};

bool readHeader(const QByteArray& file, Header* header, char* message)
{
    return runDecompressor(file, message, [header](jpeg_decompress_struct& cinfo, char*) {
        // Must come before jpeg_read_header, which otherwise discards these markers. 0xFFFF is the
        // largest length a marker can state, so none is cut short.
        jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
        jpeg_read_header(&cinfo, TRUE);
        header->width = int(cinfo.image_width);
        header->height = int(cinfo.image_height);
        header->components = cinfo.num_components;
        header->arithmetic = cinfo.arith_code;
        header->cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        header->inverted = cinfo.saw_Adobe_marker;
        // APP1 also carries other data, such as XMP, so the signature decides; the first Exif
        // block found is used.
        for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
            const QByteArrayView data(reinterpret_cast<const char*>(m->data), qsizetype(m->data_length));
            if (m->marker == JPEG_APP0 + 1 && data.startsWith(QByteArrayView("Exif\0\0", 6))) {
                header->orientation = ExifOrientation::fromExif(data);
                break;
            }
        }
        return true;
    });
}

// One decode: the rows and columns of `region` (in pixels of the picture
// scaled to eighths/8) into `bits`, one row every `stride` bytes, as 4 bytes
// a pixel (colour) or 1 (grey).
struct DecodeJob {
    // A plain struct of numbers and pointers. The file's bytes and the target behind bits belong
    // to the caller and must outlive the decode.
    const QByteArray* file;
    int eighths;
    int x, y, width, height;
    bool grey, cmyk, inverted;
    uchar* bits;
    qsizetype stride;
};

bool decodeInto(const DecodeJob& job, char* message)
{
    return runDecompressor(*job.file, message, [&job](jpeg_decompress_struct& cinfo, char* message) {
        jpeg_read_header(&cinfo, TRUE);
        // The scale and the output colours take effect only if set between jpeg_read_header and
        // jpeg_start_decompress.
        cinfo.scale_num = static_cast<unsigned int>(job.eighths);
        cinfo.scale_denom = 8;
        if (job.grey)
            cinfo.out_color_space = JCS_GRAYSCALE;
        else if (job.cmyk)
            cinfo.out_color_space = JCS_CMYK;
        else
            cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        // A reduced picture is for the screen: simple chroma upsampling is good enough there.
        if (job.eighths < 8)
            cinfo.do_fancy_upsampling = FALSE;
        jpeg_start_decompress(&cinfo);
        // The scaled size is computed by libjpeg, so it is checked before anything is cropped or
        // skipped.
        if (job.x + job.width > int(cinfo.output_width) || job.y + job.height > int(cinfo.output_height)) {
            std::snprintf(message, JMSG_LENGTH_MAX, "the part asked for lies outside the picture");
            return false;
        }
        JDIMENSION left = JDIMENSION(job.x);
        JDIMENSION columns = JDIMENSION(job.width);
        // libjpeg can start only at a block boundary, so it moves left down and widens columns to
        // match. With blocks 16 pixels wide, x = 100 becomes left = 96 and 4 more columns.
        if (job.x > 0 || job.width < int(cinfo.output_width))
            jpeg_crop_scanline(&cinfo, &left, &columns);
        if (job.y > 0)
            jpeg_skip_scanlines(&cinfo, JDIMENSION(job.y));
        const int bytesPerPixel = cinfo.output_components;
        // Allocated after the crop, which may have widened columns. The pool belongs to the
        // decompressor, so an error jump leaks nothing.
        JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                    JDIMENSION(bytesPerPixel) * columns, 1);
        // The bytes of the extra columns to the left of the region: 4 pixels of 4 bytes make 16 in
        // the example above.
        const size_t skip = size_t(JDIMENSION(job.x) - left) * size_t(bytesPerPixel);
        for (int y = 0; y < job.height; ++y) {
            jpeg_read_scanlines(&cinfo, row, 1);
            uchar* out = job.bits + job.stride * y;
            const uchar* in = row[0] + skip;
            if (!job.cmyk) {
                std::memcpy(out, in, size_t(job.width) * size_t(bytesPerPixel));
                continue;
            }
            auto* line = reinterpret_cast<QRgb*>(out);
            // After the inversion each value says how much light an ink lets through, 255 being no
            // ink, so colour and black multiply: 200 with a black value of 128 gives 200 * 128 /
            // 255 = 100.
            for (int x = 0; x < job.width; ++x) {
                const uchar* p = in + 4 * x;
                // Adobe's files store the inks inverted: 255 is no ink.
                const int c = job.inverted ? p[0] : 255 - p[0], m = job.inverted ? p[1] : 255 - p[1];
                const int yel = job.inverted ? p[2] : 255 - p[2], k = job.inverted ? p[3] : 255 - p[3];
                line[x] = qRgb(c * k / 255, m * k / 255, yel * k / 255);
            }
        }
        // jpeg_finish_decompress would report an error when rows below the region are still
        // unread; aborting doesn't.
        jpeg_abort_decompress(&cinfo);
        return true;
    });
}

// Rounds up, as libjpeg does for its output size: 101 pixels at 4 eighths give (404 + 7) / 8 = 51.
// The product is formed in 64 bits, so it can't overflow.
int scaledSide(int side, int eighths)
{
    return int((qint64(side) * eighths + 7) / 8);
}

} // namespace

JpegDecoder::JpegDecoder(QByteArray file)
    : m_file(std::move(file))
{
    Header header;
    char message[JMSG_LENGTH_MAX] = {};
    if (!readHeader(m_file, &header, message))
        throw PictureError(
            QCoreApplication::translate("JpegDecoder", "This is not a JPEG picture, or it is damaged (%1).")
                .arg(QString::fromLocal8Bit(message)));
    if (!pictureSizeAllowed(header.width, header.height))
        throw PictureError(QCoreApplication::translate("JpegDecoder", "The picture is too large (%1 x %2 pixels).")
                               .arg(header.width)
                               .arg(header.height));
    // Huffman coding spends at least one bit on each 8 x 8 block of a
    // component: more pixels than that cannot come from the file.
    constexpr qint64 kMostPixelsPerByte = 8 * 64;
    // At 512 pixels per byte, a file of 1000 bytes may claim up to 512000 pixels. Beyond that it
    // is refused before memory is reserved for the picture.
    if (!header.arithmetic && qint64(header.width) * header.height > m_file.size() * kMostPixelsPerByte)
        throw PictureError(
            QCoreApplication::translate("JpegDecoder", "The picture claims %1 x %2 pixels, too many for its %3 bytes.")
                .arg(header.width)
                .arg(header.height)
                .arg(m_file.size()));
    m_stored = QSize(header.width, header.height);
    m_orientation = header.orientation;
    m_components = header.components;
    m_cmyk = header.cmyk;
    m_inverted = header.inverted;
}

QSize JpegDecoder::size() const
{
    return ExifOrientation::uprightSize(m_stored, m_orientation);
}

// Finds the smallest scale at which both sides still reach atLeast: 4000 x 3000 for 900 x 600
// gives 500 x 375 at 1, too small, and 1000 x 750 at 2, which is returned. An empty atLeast, or
// one larger than the picture, gives full size.
int JpegDecoder::scaleEighths(QSize stored, QSize atLeast)
{
    if (atLeast.isEmpty())
        return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (scaledSide(stored.width(), eighths) >= atLeast.width() && scaledSide(stored.height(), eighths) >= atLeast.height())
            return eighths;
    }
    return 8;
}

QImage JpegDecoder::decode(QSize atLeast) const
{
    return decodeRegion(QRect(QPoint(0, 0), size()), atLeast);
}

QImage JpegDecoder::decodeRegion(QRect region, QSize atLeast) const
{
    // A region that reaches over the edge is clipped; only one wholly outside is an error.
    const QRect upright = region & QRect(QPoint(0, 0), size());
    if (upright.isEmpty())
        throw PictureError(
            QCoreApplication::translate("JpegDecoder", "The part of the picture asked for lies outside it."));
    const QRect stored = ExifOrientation::storedRect(upright, m_stored, m_orientation) & QRect(QPoint(0, 0), m_stored);
    // The wanted size is given upright. If the orientation swaps the sides, 600 x 900 upright
    // means 900 x 600 as stored.
    const QSize storedWanted = ExifOrientation::swapsSides(m_orientation) ? atLeast.transposed() : atLeast;
    const int eighths = scaleEighths(stored.size(), storedWanted);
    // The scaled rectangle: every scaled pixel that the region touches.
    const int left = int(qint64(stored.left()) * eighths / 8);
    // The near edges round down and the far edges up. Stored columns 101 to 150 at 4 eighths
    // become 50 up to, but not including, 76, so 26 columns.
    const int top = int(qint64(stored.top()) * eighths / 8);
    const int right = std::min(scaledSide(stored.left() + stored.width(), eighths), scaledSide(m_stored.width(), eighths));
    const int bottom = std::min(scaledSide(stored.top() + stored.height(), eighths), scaledSide(m_stored.height(), eighths));
    const bool grey = m_components == 1;
    QImage image(right - left, bottom - top, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        throw PictureError(
            QCoreApplication::translate("JpegDecoder", "There is not enough memory for the picture (%1 x %2 pixels).")
                .arg(image.width())
                .arg(image.height()));
    // The stride comes from QImage, which pads rows to 4 bytes: a grey row of 5 pixels takes 8.
    const DecodeJob job{ &m_file, eighths, left, top, image.width(), image.height(),
                         grey, m_cmyk, m_inverted, image.bits(), image.bytesPerLine() };
    char message[JMSG_LENGTH_MAX] = {};
    if (!decodeInto(job, message))
        throw PictureError(QCoreApplication::translate("JpegDecoder", "The JPEG picture is damaged (%1).")
                               .arg(QString::fromLocal8Bit(message)));
    // Turned last, on the reduced pixels. The result can be larger than atLeast, since only steps
    // of an eighth are available.
    return ExifOrientation::upright(image, m_orientation);
}
