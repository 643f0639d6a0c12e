// make_templates <template data folder> <output Template folder>
//
// Writes the card templates that ship with the designer. Each folder of the
// data folder describes one template in template.ini (paper, frames, text
// slots and the names of its art; see data/templates/README.md) beside the
// rich-text files of its slots. This program draws the art and writes each
// template folder: template.bmp (the background, with its frame windows
// painted in the transparent colour), the frame pictures, the rich-text files,
// Card.crd and preview.jpg (the card rendered with its texts). Every
// description is read and checked before anything is written.

#include "tools/template_art.h"
#include "tools/template_description.h"

#include "card/card_content.h"
#include "card/card_folder.h"
#include "card/card_record.h"
#include "card/paper_catalogue.h"
#include "formats/bmp_writer.h"
#include "formats/rtf_reader.h"
#include "system/atomic_file.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <vector>

namespace {

CardRect cardRect(const QRect& r)
{
    return CardRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void saveBmp(const QImage& image, const QString& fileName)
{
    QString error;
    if (!WriteBmp24(image, fileName, &error))
        throw FileError(error);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return file.readAll();
}

QImage newImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The preview shown 400 by 280 in the new-card dialog: the card scaled to fit,
// lying on a soft backdrop with a shadow, so that portrait cards keep their shape.
QImage makePreview(const QImage& card)
{
    const QSize size(400, 280);
    QImage preview(size, QImage::Format_RGB32);
    QPainter p(&preview);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient backdrop(0, 0, 0, size.height());
    backdrop.setColorAt(0, QColor(0xe9, 0xed, 0xf2));
    backdrop.setColorAt(1, QColor(0xcf, 0xd6, 0xdf));
    p.fillRect(QRectF(0, 0, size.width(), size.height()), backdrop);
    const QSize fitted = card.size().scaled(size - QSize(28, 28), Qt::KeepAspectRatio);
    const QRect target(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    for (int i = 6; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(QRectF(target).translated(3, 4).adjusted(-i, -i, i, i), i, i);
    }
    p.drawImage(target, card.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(target).adjusted(-0.5, -0.5, 0.5, 0.5));
    return preview;
}

void clearFolder(const QString& folder)
{
    QDir dir(folder);
    if (dir.exists()) {
        for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const bool removed = entry.isDir() ? QDir(entry.absoluteFilePath()).removeRecursively() : QFile::remove(entry.absoluteFilePath());
            if (!removed)
                throw FileError(QStringLiteral("Cannot remove \"%1\"").arg(entry.absoluteFilePath()));
        }
    } else if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Cannot create the folder \"%1\"").arg(folder));
    }
}

void writeBackground(const QString& folder, const TemplateDescription& t)
{
    QImage background = newImage(t.cardSize);
    {
        QPainter p(&background);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        t.background(p, QSizeF(t.cardSize));
        for (const FrameDescription& frame : t.frames)
            TemplateArt::drawWindow(p, frame.rect, frame.border, frame.accent, t.windowColor);
    }
    saveBmp(background, CardFolder::backgroundFile(folder));
}

void writeFrame(const QString& folder, const FrameDescription& frame, CardRecord& record)
{
    const QString file = QStringLiteral("picture%1.bmp").arg(frame.number);
    QImage picture = newImage(frame.rect.size());
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        frame.scene(p, QSizeF(frame.rect.size()));
    }
    saveBmp(picture, folder + file);
    record.setPicUsed(frame.number, true);
    record.setPicRect(frame.number, cardRect(frame.rect));
    record.setPicFile(frame.number, file);
}

void writeText(const QString& folder, const TemplateDescription& t, const TextSlotDescription& text, CardRecord& record)
{
    const QString file = CardFolder::rtfFileName(text.slot);
    writeFileAtomically(folder + file, readFile(text.rtfFile));
    record.setTextSlotUsed(text.slot, true);
    record.setTextSlotRect(text.slot, cardRect(text.rect));
    record.setTextSlotRtfFile(text.slot, file);

    QTextDocument doc;
    RtfReader::readFile(text.rtfFile, &doc);
    doc.setTextWidth(text.rect.width());
    if (doc.size().height() > text.rect.height())
        std::fprintf(stderr, "make_templates: warning: the text of slot %d of \"%s\" needs %d pixels, the slot has %d\n", text.slot,
                     qPrintable(t.name), int(doc.size().height()), text.rect.height());
}

void writePreview(const QString& folder, const TemplateDescription& t)
{
    const QImage card = CardContent::load(folder).render();
    // For reviewing the drawings: MAKE_TEMPLATES_CARDS=<folder> also keeps each
    // rendered card at full size as <folder>/<template name>.png.
    const QString reviewFolder = qEnvironmentVariable("MAKE_TEMPLATES_CARDS");
    if (!reviewFolder.isEmpty())
        card.save(QDir(reviewFolder).filePath(t.name + QStringLiteral(".png")), "PNG");
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!makePreview(card).save(&buffer, "JPG", 90))
            throw FileError(QStringLiteral("Cannot encode the preview of \"%1\"").arg(t.name));
    }
    writeFileAtomically(folder + CardFolder::kPreviewFile, jpeg);
}

void writeTemplate(const QString& root, const TemplateDescription& t)
{
    const QString folder = root + t.name + QLatin1Char('/');
    clearFolder(folder);

    CardRecord record = CardRecord::newCard();
    record.setPaperConfig(*PaperRows::paperConfig(t.paperRow, t.landscape));
    record.setBackgroundFile(CardFolder::kBackgroundFile);
    record.setTransparentColor(t.transparentColor);

    writeBackground(folder, t);
    for (const FrameDescription& frame : t.frames)
        writeFrame(folder, frame, record);
    for (const TextSlotDescription& text : t.texts)
        writeText(folder, t, text, record);
    CardFolder::writeRecord(folder, record);
    writePreview(folder, t);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_templates <template data folder> <output Template folder>\n");
        return 2;
    }
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const QString root = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
    try {
        const std::vector<TemplateDescription> templates = TemplateDescriptions::readAll(data);
        if (!QDir().mkpath(root))
            throw FileError(QStringLiteral("Cannot create the folder \"%1\"").arg(root));
        for (const TemplateDescription& t : templates)
            writeTemplate(root, t);
    } catch (const FileError& error) {
        std::fprintf(stderr, "make_templates: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
