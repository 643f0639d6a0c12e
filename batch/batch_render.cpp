#include "batch/batch_render.h"

#include "card/card_content.h"
#include "card/card_folder.h"
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <new>

namespace {

const char* const kProgram = "quillocard-render";

enum class OutputKind { Unknown, Bmp, Jpeg };

OutputKind outputKind(const QString& fileName)
{
    const QString ext = asciiUpper(fileExtension(fileName));
    if (ext == QLatin1String(".BMP"))
        return OutputKind::Bmp;
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG"))
        return OutputKind::Jpeg;
    return OutputKind::Unknown;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

struct Job {
    QString folder;
    QString output;
    OutputKind kind;
};

struct Options {
    QList<Job> jobs;
    int quality = kFinestJpegQuality;
    bool help = false;
};

// Reads the command line; returns an error text for a wrong one.
QString parse(const QStringList& arguments, Options& options)
{
    QStringList positional;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
            return QString();
        }
        if (arg == QLatin1String("--quality") || arg.startsWith(QLatin1String("--quality="))) {
            QString value;
            if (arg.contains(QLatin1Char('=')))
                value = arg.section(QLatin1Char('='), 1);
            else if (i + 1 < arguments.size())
                value = arguments.at(++i);
            bool ok = false;
            options.quality = value.toInt(&ok);
            if (!ok || options.quality < 0 || options.quality > kFinestJpegQuality)
                return QStringLiteral("--quality takes a level from 0 to %1, not \"%2\"").arg(kFinestJpegQuality).arg(value);
            continue;
        }
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2)
            return QStringLiteral("unknown option \"%1\"; see --help").arg(arg);
        positional << arg;
    }
    if (positional.isEmpty() || positional.size() % 2 != 0)
        return QStringLiteral("expects CARD_FOLDER and OUTPUT, in pairs; see --help");
    for (int i = 0; i < positional.size(); i += 2) {
        const QString output = positional.at(i + 1);
        const OutputKind kind = outputKind(output);
        if (kind == OutputKind::Unknown)
            return QStringLiteral("\"%1\": the output name must end in .bmp, .jpg or .jpeg").arg(native(output));
        options.jobs << Job{positional.at(i), output, kind};
    }
    return QString();
}

// Renders one card folder into its output; returns an error text on failure.
QString render(const Job& job, int quality)
{
    const QFileInfo folderInfo(job.folder);
    if (!folderInfo.isDir())
        return QStringLiteral("\"%1\": no such card folder").arg(native(job.folder));
    const QString folder = withTrailingSeparator(folderInfo.absoluteFilePath());
    // The designer would create a missing Card.crd; a renderer only reads.
    if (!QFileInfo(CardFolder::cardFile(folder)).isFile())
        return QStringLiteral("\"%1\": no card file; not a card folder").arg(native(CardFolder::cardFile(folder)));
    if (!QFileInfo(CardFolder::backgroundFile(folder)).isFile())
        return QStringLiteral("\"%1\": the card's background picture is missing").arg(native(CardFolder::backgroundFile(folder)));

    try {
        const QImage card = CardContent::load(folder).render();
        if (card.isNull())
            return QStringLiteral("\"%1\": the card names no background picture").arg(native(CardFolder::cardFile(folder)));
        QString error;
        const bool written = job.kind == OutputKind::Jpeg ? WriteJpeg(card, job.output, quality, &error)
                                                          : WriteBmp24(card, job.output, &error);
        return written ? QString() : error;
    } catch (const FileError& error) {
        return error.message().simplified();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("\"%1\": not enough memory to render the card").arg(native(folder));
    }
}

} // namespace

QString batchRenderUsage()
{
    return QStringLiteral(
               "Usage: %1 CARD_FOLDER OUTPUT [--quality LEVEL]\n"
               "       %1 CARD_FOLDER OUTPUT [CARD_FOLDER OUTPUT ...] [--quality LEVEL]\n"
               "\n"
               "Renders Quillo Card card folders (Card.crd, template.bmp, frame pictures and the\n"
               "text files 0.rtf to 4.rtf) into pictures, as the designer's Save As does. Give\n"
               "as many CARD_FOLDER OUTPUT pairs as you like: they are rendered in one run.\n"
               "\n"
               "  CARD_FOLDER      a card folder, for example MyCard/Default1 or Template/Birthday\n"
               "  OUTPUT           the picture to write: a 24-bit BMP when its name ends in .bmp,\n"
               "                   a baseline JPEG when it ends in .jpg or .jpeg (any letter case);\n"
               "                   an existing file is replaced\n"
               "  --quality LEVEL  JPEG quality level, 0 (smallest) to 9 (finest, the default and\n"
               "                   what Save As writes); no effect on BMP output\n"
               "  --help           show this text\n"
               "\n"
               "Nothing but the outputs is written, and the card folders are left as they are.\n"
               "Runs without a display. A card that fails gets one line on standard error naming\n"
               "the file at fault, and the other cards are still rendered. Exit status 0 when\n"
               "every card was written, 1 when any failed, 2 for a wrong command line (then\n"
               "nothing is rendered).\n")
        .arg(QLatin1String(kProgram));
}

int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options options;
    const QString wrong = parse(arguments, options);
    if (!wrong.isEmpty()) {
        err << kProgram << ": " << wrong << Qt::endl;
        return 2;
    }
    if (options.help) {
        out << batchRenderUsage();
        out.flush();
        return 0;
    }
    int exitCode = 0;
    for (const Job& job : options.jobs) {
        const QString error = render(job, options.quality);
        if (!error.isEmpty()) {
            err << kProgram << ": " << error << Qt::endl;
            exitCode = 1;
        }
    }
    return exitCode;
}
