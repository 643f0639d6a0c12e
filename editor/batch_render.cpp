/*
 * Turns one card folder into a picture file from the command line. runBatchRender() checks the
 * arguments, then the folder, and loads the card into a Tfrmmain with BatchPrompts installed in
 * place of dialogs. The window renders to a BMP in a temporary folder, and that file is then
 * converted to JPEG or copied to the output. Each failure ends the run through one lambda that
 * writes a line and yields the exit code.
 */
#include "editor/batch_render.h"

#include "editor/frm_main.h"
#include "editor/image_convert.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const char* const kProgram = "quillocard-render";

// Prompts of a program without a user: every question is answered No, every
// dialog cancelled, and the first message or error is kept to be reported.
class BatchPrompts : public Prompts {
public:
    QString firstMessage;

    void message(const QString& text, const QString&, Icon) override { keep(text); }
    bool question(const QString&, const QString&) override { return false; }
    void error(const QString& text) override { keep(text); }
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const QString&, const QString&, const QString&) override { return QString(); }
    bool saveFile(const QString&, const QString&, const QString&, SaveChoice&) override { return false; }
    bool chooseFont(QFont&) override { return false; }
    bool chooseColor(QColor&) override { return false; }
    bool printerSetup(QPrinter&) override { return false; }
    bool openWithShell(const QString&) override { return false; }

private:
    // The first text is kept and later ones are dropped. simplified() turns line breaks into
    // single spaces, so the report stays on one line of standard error.
    void keep(const QString& text)
    {
        if (firstMessage.isEmpty())
            firstMessage = text.simplified();
    }
};

// Installs prompts for as long as it lives.
class PromptsScope {
public:
    // The prompts object is handed over as a plain pointer and must outlive this scope.
    explicit PromptsScope(Prompts* prompts) { setPrompts(prompts); }
    ~PromptsScope() { setPrompts(nullptr); }
};

enum class OutputKind { Unknown, Bmp, Jpeg };

OutputKind outputKind(const QString& fileName)
{
    // The folder part is cut off first, so a dot in a folder name is not taken for an extension:
    // "out.jpg/card" is Unknown. Only the last dot counts and case is ignored, so "a.jpg.BMP" is
    // Bmp.
    const QString name = QFileInfo(fileName).fileName();
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString ext = dot < 0 ? QString() : name.mid(dot).toLower();
    if (ext == QLatin1String(".bmp"))
        return OutputKind::Bmp;
    if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg"))
        return OutputKind::Jpeg;
    return OutputKind::Unknown;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Copies a finished file to its place in one step.
bool copyAtomically(const QString& from, const QString& to, QString& error)
{
    QFile source(from);
    // QSaveFile collects the data in a temporary file and puts it in place on commit(); each early
    // return below leaves an existing target as it was.
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the rendered card: %1").arg(source.errorString());
        return false;
    }
    if (!target.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot create \"%1\": %2").arg(native(to), target.errorString());
        return false;
    }
    while (!source.atEnd()) {
        // Reads up to 1 MiB at a time. An empty chunk before the end means the read failed;
        // treating it as an error also keeps the loop from running forever.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            error = QStringLiteral("cannot write \"%1\": %2").arg(native(to), target.errorString());
            return false;
        }
    }
    if (!target.commit()) {
        error = QStringLiteral("cannot write \"%1\": %2").arg(native(to), target.errorString());
        return false;
    }
    return true;
}

} // namespace

QString batchRenderUsage()
{
    return QStringLiteral(
               "Usage: %1 CARD_FOLDER OUTPUT [--quality LEVEL]\n"
               "\n"
               "Renders a Quillo Card card folder (Card.crd, template.bmp, frame pictures and the\n"
               "text files 0.rtf to 4.rtf) into a picture, as the designer's Save As does.\n"
               "\n"
               "  CARD_FOLDER      a card folder, for example MyCard/Default1 or Template/Birthday\n"
               "  OUTPUT           the picture to write: a 24-bit BMP when its name ends in .bmp,\n"
               "                   a baseline JPEG when it ends in .jpg or .jpeg (any letter case);\n"
               "                   an existing file is replaced\n"
               "  --quality LEVEL  JPEG quality level, 0 (smallest) to 9 (finest, the default and\n"
               "                   what Save As writes); no effect on BMP output\n"
               "  --help           show this text\n"
               "\n"
               "Nothing but OUTPUT is written, and the card folder is left as it is. Runs without\n"
               "a display. Exit status 0 on success; otherwise one line on standard error names\n"
               "the file at fault, and the status is 1 (2 for a wrong command line).\n")
        .arg(QLatin1String(kProgram));
}

int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Returns the code it is given, so that a check can report and leave in one statement.
    const auto fail = [&](int code, const QString& text) {
        err << kProgram << ": " << text << Qt::endl;
        return code;
    };

    QStringList positional;
    int quality = kFinestJpegQuality;
    // Starts at 1 because argument 0 is the program name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            out << batchRenderUsage();
            out.flush();
            return 0;
        }
        // Both spellings are accepted. "--quality=7" gives everything after the first "=", here
        // "7"; "--quality 7" takes the next argument and moves i past it, so it is not counted as
        // a path. When nothing follows, value stays empty, toInt() fails and the run ends with
        // code 2.
        if (arg == QLatin1String("--quality") || arg.startsWith(QLatin1String("--quality="))) {
            QString value;
            if (arg.contains(QLatin1Char('=')))
                value = arg.section(QLatin1Char('='), 1);
            else if (i + 1 < arguments.size())
                value = arguments.at(++i);
            bool ok = false;
            quality = value.toInt(&ok);
            if (!ok || quality < 0 || quality > kFinestJpegQuality)
                return fail(2, QStringLiteral("--quality takes a level from 0 to %1, not \"%2\"").arg(kFinestJpegQuality).arg(value));
            continue;
        }
        // Only names with two dashes are refused as options; an argument such as "-card" goes on
        // to the paths.
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2)
            return fail(2, QStringLiteral("unknown option \"%1\"; see --help").arg(arg));
        positional << arg;
    }
    if (positional.size() != 2)
        return fail(2, QStringLiteral("expects CARD_FOLDER and OUTPUT; see --help"));

    const QString output = positional.at(1);
    // The output's extension is checked before the disk is touched, so a wrong one counts as a
    // command line error with code 2, even if the folder is missing too.
    const OutputKind kind = outputKind(output);
    if (kind == OutputKind::Unknown)
        return fail(2, QStringLiteral("\"%1\": the output name must end in .bmp, .jpg or .jpeg").arg(native(output)));

    const QFileInfo folderInfo(positional.at(0));
    if (!folderInfo.isDir())
        return fail(1, QStringLiteral("\"%1\": no such card folder").arg(native(positional.at(0))));
    // Made absolute and ended with a separator, so that file names can be appended directly.
    const QString folder = withTrailingSeparator(folderInfo.absoluteFilePath());
    // The designer would create a missing Card.crd; a renderer only reads.
    if (!QFileInfo(folder + QStringLiteral("Card.crd")).isFile())
        return fail(1, QStringLiteral("\"%1\": no card file; not a card folder").arg(native(folder + QStringLiteral("Card.crd"))));
    const QString picturePath = folder + QStringLiteral("template.bmp");
    if (!QFileInfo(picturePath).isFile())
        return fail(1, QStringLiteral("\"%1\": the card's background picture is missing").arg(native(picturePath)));

    // The card is rendered here first, so a failed load or rendering leaves an existing output
    // file untouched. The folder is removed when the function returns.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(1, QStringLiteral("cannot create a temporary folder: %1").arg(scratch.errorString()));
    const QString rendered = scratch.filePath(QStringLiteral("card.bmp"));

    // The order of these three matters: they are destroyed in reverse, so the window goes while
    // the prompts are still installed, and the prompts are uninstalled before their object ends.
    BatchPrompts batchPrompts;
    PromptsScope scope(&batchPrompts);
    Tfrmmain window(nullptr, false);
    window.CurrentCardPath = picturePath;
    // A true result is not enough. If the path changed during the load, the window no longer
    // stands for the requested folder, and rendering it would put the wrong card in the output.
    if (!window.LoadCurrentCard() || window.CurrentCardPath != picturePath) {
        // The text a dialog would have shown is the more precise reason; the general one serves
        // when no message was given.
        const QString reason = batchPrompts.firstMessage.isEmpty()
            ? QStringLiteral("\"%1\": the card cannot be loaded").arg(native(folder))
            : batchPrompts.firstMessage;
        return fail(1, reason);
    }
    if (!window.RenderCard(rendered))
        return fail(1, QStringLiteral("\"%1\": the card cannot be rendered").arg(native(folder)));

    QString error;
    // The quality level matters for JPEG only; the BMP is copied byte for byte.
    if (kind == OutputKind::Jpeg) {
        if (!ConvertBmpToJpeg(rendered, output, quality, &error))
            return fail(1, error);
    } else if (!copyAtomically(rendered, output, error)) {
        return fail(1, error);
    }
    return 0;
}
