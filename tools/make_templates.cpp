// make_templates <template data folder> <output Template folder> [<translations folder>]
// make_templates --texts <template data folder>
//
// Writes the card templates that ship with the designer. Each folder of the
// data folder describes one template in template.ini (paper, occasion, text
// slots and the files of its drawing and frame pictures; see
// data/templates/README.md) beside those files. This program draws the SVG art
// and writes each template folder: template.bmp (the background, with its
// frame windows painted in the transparent colour), the frame pictures, the
// rich-text files, Card.crd, preview.jpg and thumbnail.jpg (the card rendered
// with its texts) and occasion.txt; with a translations folder, the files of
// each language that its templates_<language>.ini translates (tools/template_texts.h),
// and the previews of the card in that language.
// Every description and translation is read and checked before anything is
// written. --texts prints a skeleton of a translation file, in English.

#include "tools/art_file.h"
#include "tools/template_description.h"
#include "tools/template_texts.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/card_record.h"
#include "card/paper_choice.h"
#include "card/template_preview.h"
#include "card/template_translations.h"
#include "formats/bmp_writer.h"
#include "formats/rtf_reader.h"
#include "system/atomic_file.h"
#include "system/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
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

// The drawing at the card's size with each frame window an exact rectangle of
// the transparent colour, with no smoothed edge, so that the frame picture
// shows through all of it. The colour anywhere else would show the picture
// through the art, so it stops the generator.
QImage background(const TemplateDescription& t)
{
    QImage background = t.art->render(t.cardSize);
    if (t.windowColor.isValid()) {
        const QRgb key = t.windowColor.rgb() & 0xFFFFFF;
        QPainter p(&background);
        for (const FrameDescription& frame : t.frames)
            p.fillRect(frame.rect, t.windowColor);
        p.end();
        for (int y = 0; y < background.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(background.constScanLine(y));
            for (int x = 0; x < background.width(); ++x) {
                if ((line[x] & 0xFFFFFF) != key)
                    continue;
                bool inWindow = false;
                for (const FrameDescription& frame : t.frames)
                    inWindow = inWindow || frame.rect.contains(x, y);
                if (!inWindow)
                    throw FileError(QStringLiteral("%1: the drawing uses the transparent colour %2 outside its windows, at %3, %4")
                                        .arg(QDir::toNativeSeparators(t.file), t.windowColor.name())
                                        .arg(x)
                                        .arg(y));
            }
        }
    }
    return background;
}

void writeFrame(const QString& folder, const FrameDescription& frame, CardRecord& record)
{
    const QString file = QStringLiteral("picture%1.bmp").arg(frame.number);
    saveBmp(renderFramePicture(frame.pictureFile, frame.rect.size()), folder + file);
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

void writeJpeg(const QImage& picture, const QString& fileName, const TemplateDescription& t)
{
    const QByteArray jpeg = TemplatePreview::jpeg(picture);
    if (jpeg.isEmpty())
        throw FileError(QStringLiteral("Cannot encode the preview of \"%1\"").arg(t.name));
    writeFileAtomically(fileName, jpeg);
}

void writePreviews(const QString& folder, const TemplateDescription& t)
{
    const QImage card = CardDocument::renderFolder(folder);
    // For reviewing the drawings: MAKE_TEMPLATES_CARDS=<folder> also keeps each
    // rendered card at full size as <folder>/<template name>.png.
    const QString reviewFolder = qEnvironmentVariable("MAKE_TEMPLATES_CARDS");
    if (!reviewFolder.isEmpty())
        card.save(QDir(reviewFolder).filePath(t.name + QStringLiteral(".png")), "PNG");
    writeJpeg(TemplatePreview::preview(card), folder + CardFolder::kPreviewFile, t);
    writeJpeg(TemplatePreview::thumbnail(card), folder + TemplatePreview::kThumbnailFile, t);
}

// The gallery's pictures of the card in each language that translates its
// texts, drawn from a copy made into that language as the designer makes a
// new card.
void writeLanguagePreviews(const QString& folder, const TemplateDescription& t,
                           const std::vector<TemplateTexts>& languages)
{
    for (const TemplateTexts& texts : languages) {
        const auto translated = texts.templates.find(t.name);
        if (translated == texts.templates.end() || translated->second.runs.empty())
            continue;
        QTemporaryDir scratch;
        if (!scratch.isValid())
            throw FileError(QStringLiteral("Cannot create a temporary folder: %1").arg(scratch.errorString()));
        const QString card = scratch.path() + QLatin1Char('/');
        const QString ofLanguage = QLatin1Char('.') + texts.language + QLatin1Char('.');
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files)) {
            if (TemplateTranslations::isTranslationFile(entry.fileName()) && !entry.fileName().contains(ofLanguage))
                continue;
            if (!QFile::copy(entry.absoluteFilePath(), card + entry.fileName()))
                throw FileError(QStringLiteral("Cannot copy \"%1\"").arg(entry.absoluteFilePath()));
        }
        TemplateTranslations::useLanguage(card, QLocale(texts.language));
        const QImage image = CardDocument::renderFolder(card);
        writeJpeg(TemplatePreview::preview(image),
                  folder + TemplateTranslations::translatedName(CardFolder::kPreviewFile, texts.language), t);
        writeJpeg(TemplatePreview::thumbnail(image),
                  folder + TemplateTranslations::translatedName(TemplatePreview::kThumbnailFile, texts.language), t);
    }
}

void writeTemplate(const QString& root, const TemplateDescription& t, const std::vector<TemplateTexts>& languages)
{
    const QString folder = root + t.name + QLatin1Char('/');
    clearFolder(folder);

    CardRecord record = CardRecord::newCard();
    record.setPaperConfig(
        PaperChoice::ofRow(t.paperRow, t.landscape ? PageOrientation::Landscape : PageOrientation::Portrait)
            ->config(kTemplatePixelsPerInch));
    record.setBackgroundFile(CardFolder::kBackgroundFile);
    record.setTransparentColor(t.transparentColor);

    saveBmp(background(t), CardFolder::backgroundFile(folder));
    for (const FrameDescription& frame : t.frames)
        writeFrame(folder, frame, record);
    for (const TextSlotDescription& text : t.texts)
        writeText(folder, t, text, record);
    CardFolder::writeRecord(folder, record);
    writeFileAtomically(folder + TemplatePreview::kOccasionFile, t.occasion.toUtf8());
    writePreviews(folder, t);
    TemplateTextFiles::write(languages, t, folder);
    writeLanguagePreviews(folder, t, languages);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool skeleton = argc == 3 && qstrcmp(argv[1], "--texts") == 0;
    if (!skeleton && argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: make_templates <template data folder> <output Template folder> [<translations folder>]\n"
                     "       make_templates --texts <template data folder>\n");
        return 2;
    }
    const QString data = QDir(QString::fromLocal8Bit(argv[skeleton ? 2 : 1])).absolutePath() + QLatin1Char('/');
    try {
        const std::vector<TemplateDescription> templates = TemplateDescriptions::readAll(data);
        if (skeleton) {
            const QByteArray text = TemplateTextFiles::skeleton(templates);
            std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
            return 0;
        }
        const QString root = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
        const std::vector<TemplateTexts> languages = argc == 4
            ? TemplateTextFiles::readAll(QString::fromLocal8Bit(argv[3]), templates)
            : std::vector<TemplateTexts>();
        // The drawings are checked before anything is written too.
        for (const TemplateDescription& t : templates)
            background(t);
        if (!QDir().mkpath(root))
            throw FileError(QStringLiteral("Cannot create the folder \"%1\"").arg(root));
        for (const TemplateDescription& t : templates)
            writeTemplate(root, t, languages);
    } catch (const FileError& error) {
        std::fprintf(stderr, "make_templates: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
