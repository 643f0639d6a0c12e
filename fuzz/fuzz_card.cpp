// Card.crd from any bytes, in a card folder that holds a background, two frame
// pictures and the five rich-text files: the card is loaded, composed with its
// texts, painted as Print paints it, then saved and read back unchanged.

#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "formats/bmp_writer.h"
#include "fuzz_support.h"
#include "system/file_error.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

// Cards larger than this are loaded and saved but not drawn: drawing a card of
// the largest size the renderer accepts takes a second, which would leave the
// fuzzer no time for anything else. Their size check has tests of its own.
constexpr qint64 kMaxDrawnPixels = 2 * 1024 * 1024;

QString cardFolder() { return fuzz::scratchFolder() + QStringLiteral("card/"); }
QString savedFolder() { return fuzz::scratchFolder() + QStringLiteral("saved/"); }

QImage picture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void writeBitmap(const QString& name, const QImage& image)
{
    QString error;
    if (!WriteBmp24(image, cardFolder() + name, &error))
        fuzz::fail("cannot write a picture of the card folder", error);
}

// The files a card from a template has: the names the seeds' records use.
void makeCardFolder()
{
    QDir().mkpath(cardFolder());
    QDir().mkpath(savedFolder());
    QImage background = picture(60, 40, Qt::white);
    QPainter(&background).fillRect(10, 5, 20, 20, Qt::black); // a window in the transparent colour
    writeBitmap(QStringLiteral("template.bmp"), background);
    writeBitmap(QStringLiteral("a.bmp"), picture(9, 7, Qt::red));
    writeBitmap(QStringLiteral("pic1.bmp"), picture(16, 12, Qt::blue));
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
        fuzz::writeFileOrAbort(cardFolder() + CardFolder::rtfFileName(slot),
                               QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 Slot ")
                                   + QByteArray::number(slot) + " {\\b text}\\par}");
}

void paintAsPrintDoes(const CardDocument& card)
{
    const CardPainting painting(card.record(), card.folder());
    QImage page(64, 48, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    if (painting.size().width() > 0 && painting.size().height() > 0)
        painter.scale(64.0 / painting.size().width(), 48.0 / painting.size().height());
    painting.paint(painter, card.texts(), 300);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    makeCardFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFileOrAbort(CardFolder::cardFile(cardFolder()), bytes);
    try {
        CardDocument card;
        card.open(cardFolder());
        const CardRecord& record = card.record();
        if (record.bytes().left(bytes.size()) != bytes.left(CardRecord::Size))
            fuzz::fail("the record is not the card file's bytes");
        if (!SameComposition(record, record))
            fuzz::fail("a record differs from itself");
        if (qint64(qMax(0, record.CardWidth())) * qMax(0, record.CardHeight()) <= kMaxDrawnPixels) {
            try {
                card.render();
                paintAsPrintDoes(card);
            } catch (const FileError&) {
            }
        }
        CardFolder::writeRecord(savedFolder(), record);
        CardRecord again = CardRecord::newCard();
        CardFolder::readRecord(savedFolder(), again);
        if (again != record)
            fuzz::fail("the saved card file reads back differently");
    } catch (const FileError&) {
    }
    return 0;
}
