/*
 * Turns the bytes of a HEIF file into a QImage: a context over the bytes, a handle on the primary
 * image, the decoded interleaved pixels, then a copy into memory that Qt owns. Each libheif object
 * goes into a unique_ptr once its call has succeeded, so a PictureError thrown further on still
 * releases it. The size is tested twice, on the handle before the costly decoding and on the
 * decoded plane before the copy.
 */
#include "formats/heif_decoder.h"

#include "formats/picture_limits.h"

#include <QCoreApplication>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleFree {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageFree {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

// The text in what arrives untranslated, marked by QT_TRANSLATE_NOOP at the call, and is
// translated only on failure. libheif's own message follows it in brackets.
void check(const heif_error& error, const char* what)
{
    if (error.code != heif_error_Ok)
        throw PictureError(
            QStringLiteral("%1 (%2).")
                .arg(QCoreApplication::translate("HeifDecoder", what), QString::fromUtf8(error.message)));
}

} // namespace

QImage decodeHeif(const QByteArray& file)
{
    // libheif counts its users; the one taken here lasts as long as the program.
    static const bool initialised = [] { return heif_init(nullptr).code == heif_error_Ok; }();
    Q_UNUSED(initialised);
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        throw PictureError(QCoreApplication::translate("HeifDecoder", "There is not enough memory for the picture."));
    // The context keeps using the caller's bytes instead of a copy, so file must stay unchanged
    // until the context is freed at the end of this function.
    check(heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr),
          QT_TRANSLATE_NOOP("HeifDecoder", "This is not a HEIF picture, or it is damaged"));
    heif_image_handle* rawHandle = nullptr;
    check(heif_context_get_primary_image_handle(context.get(), &rawHandle),
          QT_TRANSLATE_NOOP("HeifDecoder", "The HEIF file has no picture"));
    const std::unique_ptr<heif_image_handle, HandleFree> handle(rawHandle);

    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (!pictureSizeAllowed(width, height))
        throw PictureError(QCoreApplication::translate("HeifDecoder", "The picture is too large (%1 x %2 pixels).")
                               .arg(width)
                               .arg(height));
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());

    heif_image* rawImage = nullptr;
    check(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr),
          QT_TRANSLATE_NOOP("HeifDecoder", "The HEIF picture is damaged"));
    const std::unique_ptr<heif_image, ImageFree> image(rawImage);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int outWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int outHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    // The loops below run over the decoded plane, so its own size counts here, not the one the
    // handle announced.
    if (!plane || !pictureSizeAllowed(outWidth, outHeight))
        throw PictureError(QCoreApplication::translate("HeifDecoder", "The HEIF picture is damaged (no pixels)."));

    QImage out(outWidth, outHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        throw PictureError(
            QCoreApplication::translate("HeifDecoder", "There is not enough memory for the picture (%1 x %2 pixels).")
                .arg(outWidth)
                .arg(outHeight));
    const int bytesPerPixel = alpha ? 4 : 3;
    for (int y = 0; y < outHeight; ++y) {
        // Rows of the plane may be padded, so stride leads to the next row, not outWidth *
        // bytesPerPixel.
        const uint8_t* in = plane + qsizetype(stride) * y;
        // qRgba builds each pixel as a number, which makes the result independent of the machine's
        // byte order. Without alpha the top byte becomes 255, as Format_RGB32 expects.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < outWidth; ++x, in += bytesPerPixel)
            line[x] = qRgba(in[0], in[1], in[2], alpha ? in[3] : 255);
    }
    return out;
}
