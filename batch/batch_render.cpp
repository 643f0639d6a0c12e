/*
 * Turns a command line into a list of jobs, renders each card folder into its output file and
 * reports the failures. The whole command line is read first, so a mistake in the last pair stops
 * the run before the first card is drawn. The jobs are then spread over threads that share only
 * the options, a counter and a table of results. Failures travel as text, where an empty string
 * means success, and they are printed from the calling thread alone.
 */
#include "batch/batch_render.h"

#include "card/card_document.h"
#include "card/card_export.h"
#include "card/card_folder.h"
#include "formats/image_convert.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace {

const char* const kProgram = "quillocard-render";

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// One CARD_FOLDER OUTPUT pair; format was already derived from the output name while parsing, so
// rendering never meets an unknown extension.
struct Job {
    QString folder;
    QString output;
    CardExport::Format format;
};

struct Options {
    QList<Job> jobs;
    int quality = kFinestJpegQuality;
    int dpi = CardExport::kProposedPngResolution;
    // Tells a --dpi the user typed from the default in dpi, which a PDF must not take as a limit
    // on its pictures.
    bool dpiGiven = false;
    // How many cards are rendered at once.
    int workers = std::max(1, QThread::idealThreadCount());
    bool help = false;
};

// Bounds a number given with --jobs; the default comes from the core count instead.
constexpr int kMaxWorkers = 64;

// Whether arguments[i] is the option, as "--name VALUE" or "--name=VALUE";
// then value holds its value (empty when missing) and i the last argument used.
bool takeOption(const QStringList& arguments, int& i, const QString& name, QString& value)
{
    const QString& arg = arguments.at(i);
    // The '=' is part of the match, so "--dpix=3" is not taken for --dpi. "--dpi=300" yields
    // "300", and "--dpi=" yields an empty value.
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    if (arg != name)
        return false;
    // The next argument is taken whatever it looks like: in "--dpi --jobs 2" the value is
    // "--jobs", which the caller then rejects as a number.
    value = i + 1 < arguments.size() ? arguments.at(++i) : QString();
    return true;
}

// Reads the command line; returns an error text for a wrong one.
QString parse(const QStringList& arguments, Options& options)
{
    QStringList positional;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // Reading stops here, so the pairs are not checked when help is asked for. A wrong option
        // further left has already returned its error.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
            return QString();
        }
        QString value;
        if (takeOption(arguments, i, QStringLiteral("--quality"), value)) {
            bool ok = false;
            options.quality = value.toInt(&ok);
            // ok has to be tested as well as the range: toInt gives 0 for a missing or unreadable
            // value, and 0 is a valid level.
            if (!ok || options.quality < 0 || options.quality > kFinestJpegQuality)
                return QStringLiteral("--quality takes a level from 0 to %1, not \"%2\"").arg(kFinestJpegQuality).arg(value);
            continue;
        }
        if (takeOption(arguments, i, QStringLiteral("--dpi"), value)) {
            bool ok = false;
            options.dpi = value.toInt(&ok);
            if (!ok || options.dpi < CardExport::kMinPngResolution || options.dpi > CardExport::kMaxPngResolution)
                return QStringLiteral("--dpi takes %1 to %2 pixels per inch, not \"%3\"")
                    .arg(CardExport::kMinPngResolution)
                    .arg(CardExport::kMaxPngResolution)
                    .arg(value);
            options.dpiGiven = true;
            continue;
        }
        if (takeOption(arguments, i, QStringLiteral("--jobs"), value)) {
            bool ok = false;
            options.workers = value.toInt(&ok);
            if (!ok || options.workers < 1 || options.workers > kMaxWorkers)
                return QStringLiteral("--jobs takes 1 to %1 cards at once, not \"%2\"").arg(kMaxWorkers).arg(value);
            continue;
        }
        // Known options have been consumed above, so what still starts with "--" is a mistake.
        // Words with a single dash pass as positional, which lets a folder name start with one.
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2)
            return QStringLiteral("unknown option \"%1\"; see --help").arg(arg);
        positional << arg;
    }
    // The loop below reads i and i + 1 together and relies on this even count; three names would
    // leave a folder without an output.
    if (positional.isEmpty() || positional.size() % 2 != 0)
        return QStringLiteral("expects CARD_FOLDER and OUTPUT, in pairs; see --help");
    for (int i = 0; i < positional.size(); i += 2) {
        const QString output = positional.at(i + 1);
        const std::optional<CardExport::Format> format = CardExport::formatOfFile(output);
        if (!format)
            return QStringLiteral("\"%1\": the output name must end in .bmp, .jpg, .jpeg, .png or .pdf").arg(native(output));
        options.jobs << Job{positional.at(i), output, *format};
    }
    return QString();
}

// The card of an open document, as the designer's Save As writes it.
class DocumentCard : public CardExport::ExportedCard {
public:
    explicit DocumentCard(const CardDocument& content)
        : m_content(content)
    {
    }

    PaperConfig paper() const override { return m_content.record().paperConfig(); }

    // A null image always comes with error filled in, so the two can be read together.
    QImage pixels(QString& error) const override
    {
        const QImage card = m_content.render();
        if (card.isNull())
            error = QStringLiteral("\"%1\": the card names no background picture")
                        .arg(native(CardFolder::cardFile(m_content.folder())));
        return card;
    }

    CardExport::ScalableCard drawing() const override
    {
        // The returned function holds its own share of the painting and its own copy of the texts,
        // so it does not depend on this call's locals. Copying the function copies a pointer, not
        // the painting.
        const auto painting = std::make_shared<const CardPainting>(m_content.record(), m_content.folder());
        const QList<CardText> texts = m_content.texts();
        return {painting->size(), [painting, texts](QPainter& painter) { painting->paint(painter, texts); }};
    }

private:
    // Only a reference: the document must outlive this adapter. In render() the adapter is a
    // temporary and the document a local of the same block.
    const CardDocument& m_content;
};

// Renders one card folder into its output; returns an error text on failure.
// notes gets what the user should know of a card that was rendered.
QString render(const Job& job, const Options& options, QStringList& notes)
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

    // Failures become text here because an exception that leaves a thread's function ends the
    // whole process, and the other cards with it.
    try {
        CardDocument content;
        content.open(folder, CardDocument::OpenMode::Draw);
        // Gathered before the export, so these notes are reported even when the export itself then
        // fails.
        for (const QString& name : CardFolder::picturesOutside(content.record(), folder))
            notes << QStringLiteral("\"%1\": the picture \"%2\" is not in the card's folder; the card is drawn without it")
                         .arg(native(CardFolder::cardFile(folder)), name);
        CardExport::Options exportOptions;
        exportOptions.jpegQuality = options.quality;
        exportOptions.pngDpi = options.dpi;
        // 0 unless --dpi was typed; passing the default on would resample the pictures of a PDF
        // nobody asked to limit.
        exportOptions.maxPictureDpi = options.dpiGiven ? options.dpi : 0;
        QString error;
        // A returned empty string counts as success, so exportCard has to fill error whenever it
        // returns false.
        return CardExport::exportCard(DocumentCard(content), job.format, job.output, exportOptions, &error) ? QString()
                                                                                                           : error;
    } catch (const FileError& error) {
        // simplified() folds line breaks into single spaces, which keeps the promise of one line
        // for a failed card.
        return error.message().simplified();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("\"%1\": not enough memory to render the card").arg(native(folder));
    }
}

// Renders every card, options.workers at a time, and hands each card's notes
// and error text (empty when it was written) to report in the order of the
// cards, on the calling thread, as soon as that card and all before it are done.
void renderAll(const Options& options, const std::function<void(const QStringList&, const QString&)>& report)
{
    const int count = int(options.jobs.size());
    // More threads than cards would find nothing to do: 3 cards with 8 workers start 3 threads,
    // and a single card is rendered on the calling thread.
    const int workers = std::min(options.workers, count);
    if (workers <= 1) {
        for (const Job& job : options.jobs) {
            QStringList notes;
            const QString error = render(job, options, notes);
            report(notes, error);
        }
        return;
    }
    struct Outcome {
        QStringList notes;
        QString error;
        bool done = false;
    };
    // Sized once before any thread starts, so the slots never move; slot i belongs to card i
    // whichever thread renders it. The mutex guards the contents, including done.
    std::vector<Outcome> outcomes(static_cast<size_t>(count));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            // The atomic increment gives each index to one thread only. Each thread stops at its
            // first index past the end: with 5 cards and 2 workers, next finishes at 7.
            for (int i = next++; i < count; i = next++) {
                QStringList notes;
                // Runs without the lock, otherwise the cards would be rendered one after another.
                // Only storing the result below is serialised.
                QString error = render(options.jobs.at(i), options, notes);
                const std::lock_guard<std::mutex> lock(mutex);
                outcomes[size_t(i)] = Outcome{std::move(notes), std::move(error), true};
                finished.notify_all();
            }
        });
    }
    for (int i = 0; i < count; ++i) {
        Outcome outcome;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // The condition is tested before sleeping, so a card finished earlier is picked up at
            // once. Any finished card wakes this thread, which goes back to waiting if it was not
            // card i; card 2 may be done long before card 0 and is still reported third.
            finished.wait(lock, [&] { return outcomes[size_t(i)].done; });
            outcome = std::move(outcomes[size_t(i)]);
        }
        // Called after the lock is released, so slow output does not hold up threads that want to
        // store a result.
        report(outcome.notes, outcome.error);
    }
    // Every outcome has been reported by now, so the threads are at most leaving their loops. They
    // use this function's locals by reference and must be joined before those go; destroying a
    // joinable std::thread would also terminate the program.
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

QString batchRenderUsage()
{
    // Each arg() call replaces every occurrence of the lowest-numbered marker left, so the calls
    // at the end must stay in the order %1 to %5.
    return QStringLiteral(
               "Usage: %1 CARD_FOLDER OUTPUT [--quality LEVEL]\n"
               "       %1 CARD_FOLDER OUTPUT [CARD_FOLDER OUTPUT ...] [--quality LEVEL] [--dpi N]\n"
               "                                [--jobs N]\n"
               "\n"
               "Renders Quillo Card card folders (Card.crd, template.bmp, frame pictures and the\n"
               "text files 0.rtf to 4.rtf) into pictures, as the designer's Save As does. Give\n"
               "as many CARD_FOLDER OUTPUT pairs as you like: they are rendered in one run.\n"
               "\n"
               "  CARD_FOLDER      a card folder, for example MyCard/Default1 or Template/Birthday\n"
               "  OUTPUT           the file to write, by its extension (any letter case):\n"
               "                   .bmp   a 24-bit BMP, as Save As writes it\n"
               "                   .jpg or .jpeg   a baseline JPEG, as Save As writes it\n"
               "                   .png   a PNG at --dpi pixels per inch\n"
               "                   .pdf   one page of the card's paper, as Print makes it:\n"
               "                          texts as text, pictures lossless\n"
               "                   an existing file is replaced\n"
               "  --quality LEVEL  JPEG quality level, 0 (smallest) to 9 (finest, the default and\n"
               "                   what Save As writes); JPEG output only\n"
               "  --dpi N          PNG resolution, %2 to %3 pixels per inch (default %4); in a PDF,\n"
               "                   the most pixels per inch a picture keeps: a finer picture is\n"
               "                   resampled to N (without --dpi a PDF keeps every picture's own\n"
               "                   pixels); BMP and JPEG keep the card's own pixels\n"
               "  --jobs N         how many cards are rendered at once, 1 to %5 (default: the\n"
               "                   number of processor cores); messages and the exit status are\n"
               "                   the same as one at a time\n"
               "  --help           show this text\n"
               "\n"
               "Nothing but the outputs is written, and the card folders are left as they are.\n"
               "Runs without a display. A card that fails gets one line on standard error naming\n"
               "the file at fault, and the other cards are still rendered. Exit status 0 when\n"
               "every card was written, 1 when any failed, 2 for a wrong command line (then\n"
               "nothing is rendered).\n")
        .arg(QLatin1String(kProgram))
        .arg(CardExport::kMinPngResolution)
        .arg(CardExport::kMaxPngResolution)
        .arg(CardExport::kProposedPngResolution)
        .arg(kMaxWorkers);
}

int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Options options;
    const QString wrong = parse(arguments, options);
    if (!wrong.isEmpty()) {
        // Qt::endl also flushes, so a message appears at once instead of waiting in the stream's
        // buffer; the notes and errors below rely on the same while later cards are still
        // rendering.
        err << kProgram << ": " << wrong << Qt::endl;
        return 2;
    }
    if (options.help) {
        out << batchRenderUsage();
        out.flush();
        return 0;
    }
    int exitCode = 0;
    // Runs on this thread even with several workers, so err and exitCode need no lock.
    renderAll(options, [&](const QStringList& notes, const QString& error) {
        for (const QString& note : notes)
            err << kProgram << ": " << note << Qt::endl;
        // Notes alone leave the exit code at 0. One error sets it to 1, and no later success puts
        // it back.
        if (!error.isEmpty()) {
            err << kProgram << ": " << error << Qt::endl;
            exitCode = 1;
        }
    });
    return exitCode;
}
