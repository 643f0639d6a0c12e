// The metafile player on any bytes, as the picture dialog uses it: the picture
// at its own size, and the same picture drawn into a small target. The size
// must keep within the player's limits.

#include "formats/metafile_player.h"
#include "fuzz_support.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const MetafilePlayer player(fuzz::bytesOf(data, size));
        const QSize own = player.size();
        if (own.width() < 1 || own.height() < 1 || own.width() > 8192 || own.height() > 8192
            || qint64(own.width()) * own.height() > 16 * 1024 * 1024)
            fuzz::fail("picture size out of bounds", QStringLiteral("%1 x %2").arg(own.width()).arg(own.height()));
        const QImage image = player.toImage();
        if (image.size() != own)
            fuzz::fail("toImage differs from size()");

        QImage small(48, 32, QImage::Format_RGB32);
        small.fill(Qt::white);
        QPainter painter(&small);
        player.draw(painter, QRectF(3, 2, 40, 27));
    } catch (const MetafileError&) {
    }
    return 0;
}
