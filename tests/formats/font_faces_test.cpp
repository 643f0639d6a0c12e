/*
 * Checks that the font names documents use are drawn with chosen installed faces, while the
 * documents keep the names themselves. Three of the tests ask Qt within this process: which family
 * a font resolves to, which faces a laid-out document draws with, and whether the faces for Symbol
 * cover its characters. The last test needs new processes, because fontconfig takes its
 * configuration from an environment variable. It renames copies of a font, adds them through a
 * configuration of its own, and runs this same program again with only the corpus baseline test
 * selected.
 */
#include "formats/font_faces.h"
#include "formats/rtf_reader.h"
#include "formats/symbol_fonts.h"

#include "support/temp_program_folder.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The families Qt draws a laid-out document with, sorted.
std::string familiesDrawn(QTextDocument& document)
{
    // The picture is thrown away; it serves as a paint device, and its width becomes the line
    // width.
    QImage page(2000, 200, QImage::Format_RGB32);
    QPainter painter(&page);
    document.setTextWidth(page.width());
    document.drawContents(&painter); // lays the document out
    QStringList families;
    // Glyph runs exist only after layout, so the drawing has to come first. They carry the face
    // really used, so a fallback face shows up here under its own name.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QGlyphRun& run : block.layout()->glyphRuns(0, block.length()))
            families << run.rawFont().familyName().toLower();
    families.sort();
    families.removeDuplicates();
    return families.join(',').toStdString();
}

// A copy of a TrueType font whose family and full names say `name` (written
// over the old names, which are longer), so that a face claims a font's name
// without having its letters.
QByteArray renamedFont(QByteArray font, const QString& name)
{
    // Offsets count from the start of the file, which must be a complete single-face font. The
    // data pointer is fetched anew on each call because the edits below may move the array.
    auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(font.constData() + at); };
    const int tables = u16(4);
    for (int t = 0; t < tables; ++t) {
        // The table directory starts at byte 12 with 16 bytes a record, so the third record is at
        // 12 + 16 * 2 = 44.
        const qsizetype record = 12 + 16 * t;
        if (font.mid(record, 4) != "name")
            continue;
        const qsizetype table = u32(record + 8);
        // The name table gives its record count at 2 and the start of its string storage at 4; the
        // 12-byte records follow from 6.
        const qsizetype strings = table + u16(table + 4);
        for (int n = 0; n < u16(table + 2); ++n) {
            const qsizetype entry = table + 6 + 12 * n;
            const int platform = u16(entry), nameId = u16(entry + 6);
            // 1 is the family, 4 the full name and 16 the typographic family. Other names, such as
            // the style, stay as they were.
            if (nameId != 1 && nameId != 4 && nameId != 16)
                continue;
            QByteArray text = name.toLatin1();
            if (platform != 1) { // Unicode and Windows names are UTF-16BE
                text.clear();
                for (const QChar c : name)
                    text += char(c.unicode() >> 8), text += char(c.unicode() & 0xFF);
            }
            // A longer text would run into the neighbouring strings. A shorter one is written in
            // place and only its length field shrinks, so the file keeps its size and every table
            // offset stays valid: "Arial" in UTF-16 puts 10 bytes over the 32 of a 16-letter name.
            if (text.size() > u16(entry + 8))
                continue;
            font.replace(strings + u16(entry + 10), text.size(), text);
            qToBigEndian<quint16>(quint16(text.size()), font.data() + entry + 8);
        }
    }
    return font;
}

// An exit code of -1 stands for a program that did not start, crashed or ran out of time.
struct ProcessResult {
    int exitCode = -1;
    QString output;
};

ProcessResult run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Four minutes, enough for a whole corpus run. A failed start also ends here, with empty
    // output.
    if (!process.waitForFinished(240000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAll()) };
}

} // namespace

TEST(FontFaces, WindowsAndPostScriptNamesAreDrawnWithTheirInstalledFaces)
{
    const struct {
        const char* documentFont;
        const char* face;
    } cases[] = {
        { "Arial", "Liberation Sans" },        { " times new roman ", "Liberation Serif" },
        { "Courier New", "Liberation Mono" },  { "Calibri", "Carlito" },
        { "Cambria", "Caladea" },              { "Helvetica", "Nimbus Sans" },
        { "Times", "Nimbus Roman" },           { "Symbol", "DejaVu Sans" },
        { "Wingdings", "DejaVu Sans" },        { "DejaVu Serif", "DejaVu Serif" }, // installed: itself
        { "No Such Face", "DejaVu Sans" },     { "", "DejaVu Sans" },
    };
    for (const auto& c : cases) {
        QFont font;
        // QFontInfo reports the family that was matched, not the one asked for, so a missing face
        // fails here too.
        font.setFamilies(drawingFamilies(QString::fromLatin1(c.documentFont)));
        // Qt names a family that several foundries make "Family [Foundry]".
        EXPECT_EQ(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), QString::fromLatin1(c.face)) << c.documentFont;
    }
}

TEST(FontFaces, TextDocumentsKeepTheirFontNamesAndAreDrawnWithTheFaces)
{
    QTextDocument document;
    RtfReader::read("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 Calibri;}{\\f2\\fcharset2 Symbol;}}"
                    "\\f0 Dear \\f1 Anna \\f2 a\\'b9p\\par}",
                    &document);
    EXPECT_EQ(familiesDrawn(document), "carlito,dejavu sans,liberation serif");
    QTextCursor cursor(&document);
    // Position 2 is inside "Dear", and the cursor gives the format of the character before it.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList { "Times New Roman" }) << "the name written back";
}

TEST(FontFaces, TheSymbolFacesHaveEveryGlyphTheSymbolFontShows)
{
    QList<QRawFont> faces;
    for (const QString& family : drawingFamilies(QStringLiteral("Symbol"))) {
        faces << QRawFont::fromFont(QFont(family));
        ASSERT_TRUE(faces.last().isValid()) << family.toStdString();
    }
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // A code without a character gives zero and is skipped.
        const char32_t shown = symbolCharacter(SymbolEncoding::Symbol, char16_t(byte));
        if (!shown || shown == 0x23AF)
            continue; // no installed face has the horizontal line extension
        // One face with the glyph is enough, as Qt goes through the families of a font in turn.
        EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const QRawFont& f) { return f.supportsCharacter(shown); }))
            << std::hex << byte << " U+" << int(shown);
    }
}

// Another face on the machine, even one that claims the names documents use,
// changes no drawing of the corpora: the test programs see only their own fonts
// and the program draws those names with its own faces.
TEST(FontFaces, CorporaReadTheSameWithAnExtraFaceInstalled)
{
    if (corporaDir().isEmpty())
        GTEST_SKIP() << "no corpora";
    const QString pinned = qEnvironmentVariable("FONTCONFIG_FILE");
    ASSERT_FALSE(pinned.isEmpty()) << "the test programs run with their own fonts";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray mono = readAll(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    ASSERT_FALSE(mono.isEmpty()) << "DejaVu Sans Mono is installed with the tests' fonts";
    writeFile(dir.filePath("fonts/arial.ttf"), renamedFont(mono, QStringLiteral("Arial")));
    writeFile(dir.filePath("fonts/symbol.ttf"), renamedFont(mono, QStringLiteral("Symbol")));
    const QString extra = dir.filePath("fonts.conf");
    // Including the pinned configuration keeps the tests' own fonts, and the folder adds the two
    // renamed ones. The cache goes into the temporary folder as well.
    writeFile(extra, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <cachedir>%1</cachedir>\n"
                                    "  <include>%2</include>\n  <dir>%3</dir>\n</fontconfig>\n")
                         .arg(dir.filePath("cache"), pinned, dir.filePath("fonts"))
                         .toUtf8());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable inherited, the child would rewrite the baseline from its own readings and
    // compare nothing.
    environment.remove(QStringLiteral("QC_WRITE_CORPUS_BASELINE"));
    environment.remove(QStringLiteral("QC_CORPUS_RENDER_DIR"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), extra);
    // Proves that the added faces are visible; otherwise the corpus run would pass without having
    // tested anything.
    const ProcessResult faces = run(QStringLiteral("fc-list"), { QStringLiteral(":"), QStringLiteral("family") }, environment);
    ASSERT_EQ(faces.exitCode, 0) << faces.output.toStdString();
    const QStringList families = faces.output.split('\n');
    ASSERT_TRUE(families.contains("Arial") && families.contains("Symbol")) << "the extra faces are installed";

    const ProcessResult corpora = run(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=CorpusBaseline.EveryFileReadsAsBefore") }, environment);
    EXPECT_EQ(corpora.exitCode, 0) << corpora.output.toStdString();
    // The exit code is also 0 when the test is skipped or the filter matches nothing, so the count
    // of passed tests is checked too.
    EXPECT_TRUE(corpora.output.contains("[  PASSED  ] 1 test")) << corpora.output.toStdString();
}
