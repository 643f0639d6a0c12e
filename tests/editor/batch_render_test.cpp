/*
 * Runs the command-line renderer as a separate process and checks its exit code, its two output
 * streams and the files it leaves behind. render() starts it inside the fixture's work folder and
 * returns a RenderRun; several tests then compare the written files with what a MainWindow in the
 * test process saves from the same card. Cards and reference files lie under programFolder and the
 * renderer's outputs under work, so a listing of work shows what the renderer added. Dialogs are
 * answered by prompts, whose answers have to be queued before the Save As action is triggered.
 */
#include "common/folder_tree.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "jpeg_decode.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "system/program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adjacent string literals are joined at compile time, so the build must define QC_PROGRAM_DIR as
// a quoted string. The Temp.bmp and Template paths below depend on the same form.
const QString kRenderer = QStringLiteral(QC_PROGRAM_DIR "/quillocard-render");

struct RenderRun {
    // Stays -1 when the run times out or crashes, so it cannot be mistaken for the codes 0, 1 and
    // 2 that the tests expect.
    int exitCode = -1;
    QString out;
    // Standard error without its empty lines: a size of 1 means one line with text in it.
    QStringList errLines;
};

// Runs the renderer as a user would: no display chosen, a home and config
// folder of its own, in a working folder of its own.
RenderRun render(const QStringList& arguments, const QString& workDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the platform and display of the test process, and a
    // renderer that needs a display could pass unnoticed.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Settings written under the home or config folder land inside workDir, where a snapshot of
    // home can find them.
    env.insert(QStringLiteral("HOME"), workDir + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir + QStringLiteral("/home/config"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(kRenderer, arguments);
    RenderRun run;
    // False after 60 seconds, and also when the process never started. Either way the early return
    // leaves exitCode at -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        run.errLines << QStringLiteral("timed out");
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit; a crash is turned into -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Without SkipEmptyParts the newline that ends the last message would add an empty entry, and
    // a single message would count as two lines.
    run.errLines = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// Every file below a folder with its size and time of change.
QMap<QString, QString> snapshot(const QString& root)
{
    QMap<QString, QString> files;
    // Folders are entries of their own and hidden files are included, so even a new empty folder
    // or a dot file changes the map.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The time is part of the value, so a file rewritten with the same bytes still shows as
        // changed.
        files[info.filePath()] = QString::number(info.size()) + QLatin1Char('@')
            + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    return files;
}

// GoogleTest builds a new fixture for each test, so no card, queued answer or output carries over
// from one test to the next.
class BatchRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a renderer that was not
        // built gives this one message instead of a failure for each run.
        ASSERT_TRUE(QFileInfo(kRenderer).isExecutable()) << "build the target quillocard-render";
        // Makes home as well. The folder exists before any run, so a snapshot of home starts with
        // exactly one entry.
        QDir(work.path()).mkpath(QStringLiteral("home/config"));
    }

    // What Save As writes for the card folder: the BMP and the JPEG.
    std::pair<QByteArray, QByteArray> saveAsOutput(const QString& cardFolder)
    {
        MainWindow window(nullptr, false);
                // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a
                // value and do not compile in a function that returns one. The separator is added
                // here because the template test passes a folder without it.
                EXPECT_TRUE(window.openCardAt(withTrailingSeparator(cardFolder))) << prompts.texts().join(QLatin1Char('|')).toStdString();
        // The name has no ending; the files are read back as saved.bmp and saved.jpg, so the
        // ending follows from the filter chosen, 1 for BMP and 2 for JPEG.
        const QString base = programFolder.path() + QStringLiteral("saved");
        // Queued first, because the dialog that takes the answer comes up while trigger() runs.
        prompts.answerSaveFile(Prompts::SaveChoice{base, 1});
        window.actions().saveAs->trigger();
        prompts.answerSaveFile(Prompts::SaveChoice{base, 2});
        window.actions().saveAs->trigger();
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
        return {readAll(base + QStringLiteral(".bmp")), readAll(base + QStringLiteral(".jpg"))};
    }

    // The name may contain a folder, as in "blocker/card.bmp"; nothing is created here.
    QString out(const QString& name) const { return work.filePath(name); }

    TempProgramFolder programFolder;
    ScriptedPrompts prompts;
    QTemporaryDir work;
};

} // namespace

TEST_F(BatchRender, WritesWhatSaveAsWritesAndNothingElse)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
    const auto [bmp, jpeg] = saveAsOutput(card.folder);
    // Two empty results would compare equal, so the references must hold bytes before anything is
    // compared with them.
    ASSERT_FALSE(bmp.isEmpty());
    ASSERT_FALSE(jpeg.isEmpty());

    // Taken after the window has had the card open, so that whatever the window did to the folder
    // is not put down to the renderer.
    const QMap<QString, QString> cardBefore = snapshot(card.folder);
    const QFileInfo programTemp(QStringLiteral(QC_PROGRAM_DIR "/Temp.bmp"));
    // An empty string stands for a missing file, so the comparison at the end catches a Temp.bmp
    // that was created as well as one that was rewritten.
    const QString programTempBefore = programTemp.exists() ? programTemp.lastModified().toString(Qt::ISODateWithMs) : QString();

    // The ending counts in either letter case. The two names must stay two files for the listing
    // below to find four, which takes a file system that tells upper from lower case.
    for (const QString& name : {QStringLiteral("card.bmp"), QStringLiteral("CARD.BMP")}) {
        const RenderRun run = render({card.folder, out(name)}, work.path());
        EXPECT_EQ(run.exitCode, 0) << run.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run.errLines.isEmpty()) << run.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(readAll(out(name)), bmp) << name.toStdString();
    }
    // No --quality is given and the bytes still have to match, so the renderer's default level
    // must be the one Save As uses.
    for (const QString& name : {QStringLiteral("card.jpg"), QStringLiteral("card.JPEG")}) {
        const RenderRun run = render({card.folder, out(name)}, work.path());
        EXPECT_EQ(run.exitCode, 0) << run.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(readAll(out(name)), jpeg) << name.toStdString();
    }

    // Only the outputs: no Temp.bmp, no registry value, no change to the card.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"CARD.BMP", "card.JPEG", "card.bmp", "card.jpg"}));
    // Snapshots count folders, so the config folder made in SetUp is the single entry; a settings
    // file or another folder would raise the count.
    EXPECT_TRUE(snapshot(work.path() + QStringLiteral("/home")).size() == 1) << "only the empty config folder";
    EXPECT_EQ(snapshot(card.folder), cardBefore);
    // A new QFileInfo, because the one above may answer from the details it cached before the
    // runs.
    const QFileInfo programTempAfter(QStringLiteral(QC_PROGRAM_DIR "/Temp.bmp"));
    EXPECT_EQ(programTempAfter.exists() ? programTempAfter.lastModified().toString(Qt::ISODateWithMs) : QString(),
              programTempBefore);
}

TEST_F(BatchRender, QualityLevelChangesTheTables)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
    EXPECT_EQ(render({card.folder, out("fine.jpg")}, work.path()).exitCode, 0);
    EXPECT_EQ(render({card.folder, out("coarse.jpg"), QStringLiteral("--quality"), QStringLiteral("2")}, work.path()).exitCode, 0);
    const DecodedJpeg fine = DecodedJpeg::decode(readAll(out("fine.jpg")));
    const DecodedJpeg coarse = DecodedJpeg::decode(readAll(out("coarse.jpg")));
    // Checked fatally, since the tables and images of a failed decode say nothing.
    ASSERT_TRUE(fine.ok && coarse.ok);
    // Each of the 64 coefficients is divided by its table entry and rounded. A table of ones is
    // the finest JPEG allows, and it is what the default level must give.
    EXPECT_EQ(fine.tables[0], std::vector<int>(64, 1));
    // The first entry belongs to the block's average brightness. Above 1 it shows that level 2 is
    // coarser, so lower levels mean lower quality.
    EXPECT_GT(coarse.tables[0][0], 1);
    // The coarse file must still show the same card: on average its pixels stay close to the fine
    // one.
    EXPECT_LT(compareImages(coarse.image, fine.image).mean, 8.0);
}

// Exit code 2 means that the command line is wrong, 1 that a card could not be read or an output
// could not be written.
TEST_F(BatchRender, FailuresExitNonZeroWithOneLineNamingTheFile)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
    const QString noRecord = programFolder.makeCard(QStringLiteral("NoRecord")); // template.bmp only
    const GreetingCard broken = GreetingCard::make(programFolder, QStringLiteral("Broken"));
    // The record still uses this text, so the card opens with a file missing. The plain
    // concatenation relies on the folder ending with a separator.
    QFile::remove(broken.folder + QStringLiteral("2.rtf"));
    // No path below a plain file can be created, whoever runs the test; a read-only folder would
    // not stop root.
    writeFile(out("blocker"), "a file, not a folder");

    struct Case {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString named; // must appear in the error line
    };
    // The pairs separate cases that look alike: "card" and "x.jpg/card" show that the ending is
    // taken from the file name and not from the path, and --dpi is tried both with a separate
    // value and with an equals sign.
    const Case cases[] = {
        {"no arguments", {}, 2, QStringLiteral("CARD_FOLDER")},
        {"one argument", {card.folder}, 2, QStringLiteral("OUTPUT")},
        {"unknown extension", {card.folder, out("card.gif")}, 2, QStringLiteral("card.gif")},
        {"resolution out of range", {card.folder, out("card.png"), QStringLiteral("--dpi"), QStringLiteral("5000")}, 2,
         QStringLiteral("5000")},
        {"resolution not a number", {card.folder, out("card.png"), QStringLiteral("--dpi=high")}, 2,
         QStringLiteral("high")},
        {"no extension", {card.folder, out("card")}, 2, QStringLiteral("card")},
        {"extension in a folder only", {card.folder, out("x.jpg/card")}, 2, QStringLiteral("card")},
        {"quality out of range", {card.folder, out("card.jpg"), QStringLiteral("--quality"), QStringLiteral("12")}, 2,
         QStringLiteral("12")},
        {"quality missing", {card.folder, out("card.jpg"), QStringLiteral("--quality")}, 2, QStringLiteral("--quality")},
        {"unknown option", {card.folder, out("card.jpg"), QStringLiteral("--fast")}, 2, QStringLiteral("--fast")},
        {"no such folder", {programFolder.myCard() + QStringLiteral("Nothing"), out("card.bmp")}, 1,
         QStringLiteral("Nothing")},
        {"folder without Card.crd", {noRecord, out("card.bmp")}, 1, QStringLiteral("Card.crd")},
        {"missing text file", {broken.folder, out("card.bmp")}, 1, QStringLiteral("2.rtf")},
        {"BMP that cannot be written", {card.folder, out("blocker/card.bmp")}, 1, QStringLiteral("card.bmp")},
        {"JPEG that cannot be written", {card.folder, out("blocker/card.jpg")}, 1, QStringLiteral("card.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RenderRun run = render(c.arguments, work.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Fatal, because first() below needs a list that is not empty. A failure here also ends
        // the loop, so the cases after it do not run.
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run.errLines.first().startsWith(QStringLiteral("quillocard-render: ")));
        EXPECT_TRUE(run.errLines.first().contains(c.named)) << run.errLines.first().toStdString();
        // Messages belong on standard error alone, so a script reading standard output gets
        // nothing from a failed run.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Checked once after all cases, so an empty or half-written file from any of them would show
    // up here. The home folder is not listed, as only files are asked for.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("blocker")}) << "no output written";
    // Opening a card for editing does create a missing Card.crd, as the canvas tests show;
    // rendering must not.
    EXPECT_FALSE(QFile::exists(noRecord + QStringLiteral("Card.crd"))) << "a folder without a card is not given one";
}

// Many cards in one run: each output is what a run of its own writes; a card
// that fails is reported and the cards after it are still written.
TEST_F(BatchRender, ManyCardsInOneRunGoOnPastAFailure)
{
    const GreetingCard first = GreetingCard::make(programFolder, QStringLiteral("First"));
    const GreetingCard broken = GreetingCard::make(programFolder, QStringLiteral("Broken"));
    // The broken card stands between two good ones, so the run shows both that earlier output is
    // kept and that later cards are reached.
    QFile::remove(broken.folder + QStringLiteral("0.rtf"));
    const GreetingCard last = GreetingCard::make(programFolder, QStringLiteral("Last"));
    ASSERT_EQ(render({first.folder, out("alone.jpg")}, work.path()).exitCode, 0);

    // Arguments go in pairs of card folder and output, and the one --quality holds for the whole
    // run.
    const RenderRun run = render({first.folder, out("first.jpg"), broken.folder, out("broken.bmp"), last.folder,
                                  out("last.bmp"), QStringLiteral("--quality"), QStringLiteral("9")},
                                 work.path());
    // One failed card is enough for exit code 1, although the other two are written.
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(run.errLines.first().contains(QStringLiteral("0.rtf"))) << run.errLines.first().toStdString();
    // alone.jpg was written without --quality, so this also requires level 9 to give the same
    // bytes as the default.
    EXPECT_EQ(readAll(out("first.jpg")), readAll(out("alone.jpg")));
    EXPECT_FALSE(QFile::exists(out("broken.bmp")));
    EXPECT_EQ(readAll(out("last.bmp")), saveAsOutput(last.folder).first);

    // Three arguments make one full pair and a folder without an output. The count has to be
    // checked before any rendering, or a.bmp would be written.
    const RenderRun odd = render({first.folder, out("a.bmp"), last.folder}, work.path());
    EXPECT_EQ(odd.exitCode, 2);
    EXPECT_FALSE(QFile::exists(out("a.bmp"))) << "a wrong command line renders nothing";
}

// A picture the card names outside its folder is left out, and standard
// error says which; the card is still written.
TEST_F(BatchRender, APictureFromOutsideTheFolderIsLeftOutAndNamed)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Hostile"));
    const QRgb cyan = qRgb(0, 255, 255);
    // A valid picture, so it is not left out for being unreadable. Its plain cyan can be searched
    // for in the output.
    writeBmp(programFolder.path() + QStringLiteral("private.bmp"), solidImage(40, 40, QColor(cyan)));
    // Only the name of picture 1 is changed in the record read back; the rest of the card stays as
    // it was built.
    CardRecord record = CardRecord::fromBytes(readAll(card.folder + QStringLiteral("Card.crd")));
    record.setPicFile(1, QStringLiteral("../../private.bmp"));
    writeFile(card.folder + QStringLiteral("Card.crd"), record.bytes());

    const RenderRun run = render({card.folder, out("hostile.bmp")}, work.path());
    // A picture left out is a warning: one line on standard error, but still exit code 0.
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join(QLatin1Char('|')).toStdString();
    // The name appears in quotes as the record spells it, not as a resolved path.
    EXPECT_TRUE(run.errLines.first().contains(QStringLiteral("\"../../private.bmp\""))) << run.errLines.first().toStdString();
    const QImage written(out("hostile.bmp"));
    ASSERT_FALSE(written.isNull());
    // BMP keeps colours exactly, so a single copied pixel would match. The mask drops the alpha
    // byte, which says nothing about the colour.
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            ASSERT_NE(written.pixel(x, y) & 0xFFFFFF, cyan & 0xFFFFFF) << x << "," << y;
}

TEST_F(BatchRender, HelpDescribesTheCommand)
{
    // Help that was asked for goes to standard output with exit code 0, unlike the usage errors
    // above.
    const RenderRun run = render({QStringLiteral("--help")}, work.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("CARD_FOLDER OUTPUT [--quality LEVEL]")));
    EXPECT_TRUE(run.out.contains(QStringLiteral(".jpeg")));
    EXPECT_TRUE(run.errLines.isEmpty());
}

TEST_F(BatchRender, EveryShippedTemplateAsSaveAsWritesIt)
{
    const QString templates = QStringLiteral(QC_PROGRAM_DIR "/Template/");
    const QStringList names = QDir(templates).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Skipped and not passed, so that a build without templates does not look as if they had been
    // checked.
    if (names.isEmpty())
        GTEST_SKIP() << "no templates built in " << templates.toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // A card made from the template, as the new-card dialog makes one.
        const QString cardFolder = programFolder.myCard() + name;
        // The window opens its card from a copy, so the shipped template stays unchanged.
        copyFolder(templates + name, cardFolder);
        const auto [bmp, jpeg] = saveAsOutput(cardFolder);
        ASSERT_FALSE(bmp.isEmpty());
        const RenderRun bmpRun = render({cardFolder, out(name + QStringLiteral(".bmp"))}, work.path());
        const RenderRun jpegRun = render({cardFolder, out(name + QStringLiteral(".jpg"))}, work.path());
        EXPECT_EQ(bmpRun.exitCode, 0) << bmpRun.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(jpegRun.exitCode, 0) << jpegRun.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(readAll(out(name + QStringLiteral(".bmp"))) == bmp);
        EXPECT_TRUE(readAll(out(name + QStringLiteral(".jpg"))) == jpeg);
    }
}

// PNG at the resolution asked for, PDF as the page Save As PDF writes.
TEST_F(BatchRender, WritesPngAndPdf)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
    // The same card is named twice, once for each format, so one run writes both files.
    const RenderRun run = render({card.folder, out("card.png"), card.folder, out("card.pdf"), QStringLiteral("--dpi"),
                                  QStringLiteral("150")},
                                 work.path());
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join(QLatin1Char('|')).toStdString();
    const QImage png(out("card.png"));
    // The card is 793 x 559 pixels at 96 per inch. At 150 that is 1239.06 x 873.44, rounded to
    // 1239 x 873.
    EXPECT_EQ(png.size(), QSize(qRound(793 * 150 / 96.0), qRound(559 * 150 / 96.0)));
    // PNG stores whole pixels per metre: 150 per inch is 5905.5, so the value read back is
    // slightly off 150 and needs the tolerance.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 150, 0.5);

    // Save As PDF of the same card: the same page, the same picture.
    MainWindow window(nullptr, false);
        ASSERT_TRUE(window.openCardAt(card.folder));
    prompts.answerSaveFile(Prompts::SaveChoice{out("saved.pdf"), 3});
    window.actions().saveAs->trigger();
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    QImage pages[2];
    for (int i = 0; i < 2; ++i) {
        const QString pdf = out(i == 0 ? "card.pdf" : "saved.pdf");
        QProcess pdftoppm;
        // Draws the first page at 96 pixels per inch. The last argument is the output name without
        // its ending, so card.pdf becomes card.pdf.png.
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, pdf});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0) << "poppler-utils installed?";
        // Both pages are brought to the same pixel format before their pixels are compared.
        pages[i] = QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_FALSE(pages[0].isNull());
    // The loops below use one x and y for both pages, so equal sizes are a precondition.
    ASSERT_EQ(pages[0].size(), pages[1].size());
    // The two PDFs differ only in how their text antialiases: no pixel far off.
    int farOff = 0;
    int touched = 0;
    for (int y = 0; y < pages[0].height(); ++y) {
        for (int x = 0; x < pages[0].width(); ++x) {
            const int difference = qAbs(qGray(pages[0].pixel(x, y)) - qGray(pages[1].pixel(x, y)));
            // A comparison adds 0 or 1, so both counters count pixels. A grey difference of 12
            // counts as touched only, one of 60 counts in both.
            touched += difference > 0;
            farOff += difference > 40;
        }
    }
    EXPECT_EQ(farOff, 0);
    // Fewer than one pixel in a hundred may differ at all; on a page of 793 x 559 that means fewer
    // than 4432.
    EXPECT_LT(touched, pages[0].width() * pages[0].height() / 100);
}

// One export for both: for the same card and options, Save As and the renderer
// write the same bytes, but for the time a PDF records. (A PNG finer than the
// screen is left out: the antialiasing of its texts depends on what the
// process drew before, and here the designer has drawn the card at screen size.)
TEST_F(BatchRender, SaveAsAndTheRendererWriteTheSameBytes)
{
    const GreetingCard card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
    MainWindow window(nullptr, false);
        ASSERT_TRUE(window.openCardAt(card.folder));
    // The filter is the number of the format in the Save As dialog. A null resolution means that
    // none is chosen and no --dpi is passed.
    const struct {
        const char* name;
        int filter;
        const char* resolution; // the PNG resolution chosen in Save As and given to the renderer
    } cases[] = {{"card.bmp", 1, nullptr}, {"card.jpg", 2, nullptr}, {"card.png", 4, "96"}, {"card.pdf", 3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString saved = programFolder.path() + QStringLiteral("saved-") + QLatin1String(c.name);
        if (c.resolution)
            prompts.answerChoice(QLatin1String(c.resolution));
        prompts.answerSaveFile(Prompts::SaveChoice{saved, c.filter});
        window.actions().saveAs->trigger();
        ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
        QStringList arguments{card.folder, out(c.name)};
        if (c.resolution)
            arguments << QStringLiteral("--dpi") << QLatin1String(c.resolution);
        const RenderRun run = render(arguments, work.path());
        ASSERT_EQ(run.exitCode, 0) << run.errLines.join(QLatin1Char('|')).toStdString();
        // Empties the creation time, since the two PDFs are written at different moments. Latin-1
        // maps each byte to one character and back, so binary data passes through unchanged.
        const auto withoutTime = [](QByteArray bytes) {
            const QRegularExpression time(QStringLiteral("/CreationDate \\(D:\\d+Z\\)"));
            return QString::fromLatin1(bytes).replace(time, QStringLiteral("/CreationDate ()")).toLatin1();
        };
        const QByteArray bytes = withoutTime(readAll(saved));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(withoutTime(readAll(out(c.name))) == bytes);
    }
}
