/*
 * Decodes JPEG data with libjpeg and also reads its segment structure directly, so tests can check
 * headers, tables, markers and pixels. Decoding first finds the size by walking the segments,
 * allocates an image of that size, and then lets libjpeg write straight into it. libjpeg errors
 * leave the decoder by a long jump and come back as text in the result. The image comparison
 * stands apart and works on two pictures from any source.
 */
#include "jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// pub has to stay the first member: libjpeg holds only a pointer to it, and errorExit() casts that
// pointer back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return, as its default one ends the process. The
// message is formatted before the jump, while the error details are still in cinfo.
void errorExit(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Runs the decoder; nothing with a destructor lives in this frame.
bool decodeInto(const unsigned char* data, unsigned long size, DecodedJpeg& out, unsigned char* pixels,
                unsigned long pixelCapacity, char* message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    // Reached a second time, with a nonzero value, when errorExit() jumps. The jump buffer must be
    // set before the first libjpeg call that can fail.
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    // These values are available once the header is read and stay in out even if decoding the
    // pixels fails later.
    out.jfif = cinfo.saw_JFIF_marker;
    out.jfifMajor = cinfo.JFIF_major_version;
    out.jfifMinor = cinfo.JFIF_minor_version;
    out.densityUnit = cinfo.density_unit;
    out.xDensity = cinfo.X_density;
    out.yDensity = cinfo.Y_density;
    out.progressive = cinfo.progressive_mode;
    out.arithmetic = cinfo.arith_code;
    out.components = cinfo.num_components;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& info = cinfo.comp_info[c];
        out.componentInfo.push_back({info.component_id, info.h_samp_factor, info.v_samp_factor, info.quant_tbl_no});
    }
    // Only tables defined before the first scan are present at this point; an absent one is a null
    // pointer and leaves its vector empty.
    for (int t = 0; t < 2; ++t) {
        if (cinfo.quant_tbl_ptrs[t])
            for (int i = 0; i < DCTSIZE2; ++i)
                out.tables[size_t(t)].push_back(cinfo.quant_tbl_ptrs[t]->quantval[i]);
    }

    // Must come after jpeg_read_header(), which sets a default colour space, and before
    // jpeg_start_decompress(), which fixes the output format.
    cinfo.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 here
    jpeg_start_decompress(&cinfo);
    const unsigned long stride = cinfo.output_width * 4;
    // The buffer was sized by frameSize(), not by libjpeg, so the two sizes are compared before a
    // row is written. A 50 x 40 picture needs 200 * 40 = 8000 bytes.
    if (stride * cinfo.output_height > pixelCapacity) {
        std::snprintf(message, JMSG_LENGTH_MAX, "picture larger than expected");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines() advances output_scanline, which moves the row pointer and ends the
        // loop.
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

int be16(const QByteArray& data, int at)
{
    return (uchar(data[at]) << 8) | uchar(data[at + 1]);
}

// Width and height from the frame header, without the decoder.
QSize frameSize(const QByteArray& file)
{
    int at = 2;
    while (at + 9 < file.size() && uchar(file[at]) == 0xFF) {
        const int marker = uchar(file[at + 1]);
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame headers but are not frames. In a frame
        // header the height comes at offset 5, after marker, length and precision, and the width
        // at 7.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(be16(file, at + 7), be16(file, at + 5));
        // The length field counts its own two bytes but not the marker, hence the extra 2.
        at += 2 + be16(file, at + 2);
    }
    return QSize();
}

} // namespace

DecodedJpeg DecodedJpeg::decode(const QByteArray& file)
{
    DecodedJpeg result;
    const QSize size = frameSize(file);
    if (size.isEmpty()) {
        result.error = QStringLiteral("no frame header");
        return result;
    }
    QImage image(size, QImage::Format_RGB32);
    char message[JMSG_LENGTH_MAX] = {};
    result.ok = decodeInto(reinterpret_cast<const unsigned char*>(file.constData()), (unsigned long)file.size(), result,
                           image.bits(), (unsigned long)image.sizeInBytes(), message);
    if (result.ok)
        result.image = image;
    else
        result.error = QString::fromLocal8Bit(message);
    return result;
}

std::vector<int> jpegMarkers(const QByteArray& file)
{
    std::vector<int> markers;
    if (file.size() < 4 || uchar(file[0]) != 0xFF || uchar(file[1]) != 0xD8)
        return markers;
    markers.push_back(0xD8);
    int at = 2;
    while (at + 3 < file.size() && uchar(file[at]) == 0xFF) {
        const int marker = uchar(file[at + 1]);
        markers.push_back(marker);
        // Stops with at still on the scan header, so the search for restart markers starts there.
        if (marker == 0xDA)
            break;
        at += 2 + be16(file, at + 2);
    }
    // Restart markers inside the entropy-coded data are 0xFF 0xD0..0xD7.
    for (int i = at; i + 1 < file.size(); ++i) {
        if (uchar(file[i]) == 0xFF && uchar(file[i + 1]) >= 0xD0 && uchar(file[i + 1]) <= 0xD7)
            markers.push_back(uchar(file[i + 1]));
    }
    if (file.endsWith(QByteArray("\xFF\xD9", 2)))
        markers.push_back(0xD9);
    return markers;
}

PixelDifference compareImages(const QImage& a, const QImage& b)
{
    PixelDifference result;
    // Leaves the 255 defaults in place, so a mismatch fails any lower limit; it also keeps the
    // division below from meeting zero pixels.
    if (a.size() != b.size() || a.isNull())
        return result;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d[3] = {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))};
            for (int v : d) {
                sum += v;
                largest = std::max(largest, v);
            }
        }
    }
    result.max = largest;
    // Averaged over channels, not pixels: two pixels differing only by 6 in one red value give 6 /
    // 6 = 1, with a maximum of 6.
    result.mean = double(sum) / (3.0 * x.width() * x.height());
    return result;
}
