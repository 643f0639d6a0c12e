/*
 * Reads RTF files made by real programs and checks that their text comes in order and that chosen
 * words have the expected format. The fixtures belong to the source tree and must be there, while
 * the corpora are optional and their tests are skipped without them. The local readFile lets a
 * FileError pass, so an unreadable file fails the test that asked for it. Only the last test
 * expects refusals; it also sends what was read through RtfWriter and back, and compares the
 * texts.
 */
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "system/file_error.h"

#include "rtf_test_support.h"
#include "support/temp_program_folder.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cctype>

namespace {

// The folder is joined to the source directory at compile time, so the tests find their fixtures
// from any working directory.
QString fixture(const char* name) { return QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/rtf/") + QLatin1String(name); }

// The caller owns the document. When reading throws, the half-used document is freed and the error
// goes on to the caller.
std::unique_ptr<QTextDocument> readFile(const QString& fileName)
{
    auto document = std::make_unique<QTextDocument>();
    RtfReader::readFile(fileName, document.get());
    return document;
}

// The texts appear in the document in this order.
void expectInOrder(const QTextDocument& document, const QStringList& texts)
{
    // Plain text has a line feed between paragraphs, so an expected text may span several of them,
    // such as a whole list with its bullets and tabs.
    const QString plain = document.toPlainText();
    qsizetype from = 0;
    for (const QString& text : texts) {
        // The search starts behind the previous hit. A text that stands in the document but only
        // before that point counts as missing, and a text listed twice must occur twice.
        const qsizetype at = plain.indexOf(text, from);
        EXPECT_GE(at, 0) << "missing after position " << from << ": " << text.toStdString();
        // After a miss the start stays where it was, so the texts that follow are still looked for
        // and one gap does not report them all.
        if (at >= 0)
            from = at + text.size();
    }
}

} // namespace

// A card text written by the word processor abiword (from HTML).
TEST(RtfRealFiles, AbiwordCard)
{
    const auto document = readFile(fixture("abiword_card.rtf"));
    const QTextDocument& d = *document;
    expectInOrder(d, { "Happy Birthday!", "With love, Anna & Tom ", QString::fromUtf8("café 中文"), "Second line with highlight." });

    // Character formats are looked up by a word inside the run; alignment and margins belong to
    // the whole paragraph and come from its block format.
    const QTextCharFormat title = formatOf(d, "Happy");
    EXPECT_EQ(familyOf(title), "DejaVu Serif");
    EXPECT_EQ(title.fontPointSize(), 20.0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(foregroundOf(title), QColor(192, 0, 0));
    EXPECT_EQ(blockFormatOf(d, "Happy").alignment(), Qt::AlignHCenter);

    EXPECT_TRUE(formatOf(d, "With").fontItalic());
    EXPECT_EQ(formatOf(d, "Anna").underlineStyle(), QTextCharFormat::SingleUnderline);
    EXPECT_TRUE(formatOf(d, "Tom").fontStrikeOut());
    EXPECT_EQ(familyOf(formatOf(d, "Anna")), "Liberation Serif");
    EXPECT_EQ(blockFormatOf(d, "With").alignment(), Qt::AlignRight);

    EXPECT_EQ(backgroundOf(formatOf(d, "highlight")), QColor(255, 255, 0));
    EXPECT_EQ(blockFormatOf(d, "Second").alignment(), Qt::AlignJustify);
    // 36 points are 720 twips, half an inch.
    EXPECT_EQ(blockFormatOf(d, "Second").leftMargin(), 36.0);
}

// pandoc: fonts without charset, \uN? escapes, \bullet lists, spacing after.
TEST(RtfRealFiles, PandocCard)
{
    const auto document = readFile(fixture("pandoc_card.rtf"));
    const QTextDocument& d = *document;
    expectInOrder(d, { QString::fromUtf8("Season’s Greetings"), QString::fromUtf8("Dear Maria, best wishes & code — “quoted” naïve café 日本."),
                         "An indented quote line.", QString::fromUtf8("•\tfirst"), QString::fromUtf8("•\tsecond") });
    EXPECT_EQ(formatOf(d, "Season").fontPointSize(), 18.0);
    EXPECT_EQ(formatOf(d, "Season").fontWeight(), QFont::Bold);
    EXPECT_EQ(familyOf(formatOf(d, "code")), "Courier");
    EXPECT_EQ(familyOf(formatOf(d, "Dear")), "Helvetica");
    // 9 points are 180 twips of space after the paragraph.
    EXPECT_EQ(blockFormatOf(d, "Dear").bottomMargin(), 9.0);
    // The negative first-line indent and the left margin cancel out: the bullet starts at -18 + 18
    // = 0, and the lines below it at 18 points.
    EXPECT_EQ(blockFormatOf(d, "first").textIndent(), -18.0);
    EXPECT_EQ(blockFormatOf(d, "first").leftMargin(), 18.0);
}

// Our own output, opened and saved again by abiword, keeps its look.
TEST(RtfRealFiles, OurOutputResavedByAbiword)
{
    // The resaved file is measured against the original fixture and not against fixed values, so
    // both go through the same reader and only a difference between them fails.
    const auto document = readFile(fixture("abiword_resaved.rtf"));
    const auto original = readFile(fixture("abiword_card.rtf"));
    // White space at both ends is left out of the comparison; inside the text it must match.
    EXPECT_EQ(document->toPlainText().trimmed(), original->toPlainText().trimmed());
    // The words come from differently formatted parts of the card: title, italic, underlined,
    // struck out, justified and highlighted.
    for (const char* word : { "Happy", "With", "Anna", "Tom", "Second", "highlight" }) {
        SCOPED_TRACE(word);
        const QTextCharFormat a = formatOf(*original, word);
        const QTextCharFormat b = formatOf(*document, word);
        EXPECT_EQ(familyOf(b), familyOf(a));
        EXPECT_EQ(b.fontPointSize(), a.fontPointSize());
        EXPECT_EQ(b.fontWeight(), a.fontWeight());
        EXPECT_EQ(b.fontItalic(), a.fontItalic());
        EXPECT_EQ(b.underlineStyle(), a.underlineStyle());
        EXPECT_EQ(b.fontStrikeOut(), a.fontStrikeOut());
        EXPECT_EQ(foregroundOf(b), foregroundOf(a));
        EXPECT_EQ(backgroundOf(b), backgroundOf(a));
        EXPECT_EQ(blockFormatOf(*document, word).alignment(), blockFormatOf(*original, word).alignment());
    }
}

// Word, WordPad, TextEdit, LibreOffice and other writers' files open with their
// text in reading order, in their code pages.
TEST(RtfRealFiles, CorpusFilesOpenWithTheirText)
{
    const QString corpora = corporaDir();
    // An empty path means that the corpora are not installed; the test is then reported as
    // skipped, not as passed.
    if (corpora.isEmpty())
        GTEST_SKIP() << "no corpora";
    const QString dir = corpora + "/rtf/";
    struct Case {
        const char* file;
        QStringList texts;
    };
    // The texts are excerpts, and what stands between them is not checked. Several hold letters
    // outside ASCII, which come out right only if the file's code page or its Unicode escapes were
    // followed.
    const Case cases[] = {
        { "rtfpipe/RtfParserTest_1.rtf", { QString::fromUtf8("Hello world in {RTF}…") } },
        { "rtfpipe/Test01.rtf", { "Hellou RTF World", "some nested styles: bold, italic, underlined, normal" } },
        { "rtfpipe/Issue42.rtf", { "Overview of Policy/Claims" } },
        { "rtfpipe/Issue46.rtf", { "Font size 10, plain text;", "1st column\t2nd column", QString::fromUtf8("öt árvíztűrő ütvefúrógép"),
                                     QString::fromUtf8("“five flood resistant hammer drills”") } },
        { "rtfpipe/Issue52.rtf", { "Attorney-Client Communication-Privileged/Confidential.", "Chinese Patent Application No." } },
        { "rtfpipe/Issue53.rtf", { QString::fromUtf8("•\tA\n•\tB\n•\tC\n1)\tD") } },
        { "rtfpipe/ListWord.rtf", { "Paragraph", "Bullet 2", "Paragraph 2", "List 2" } },
        { "rtfpipe/RtfParserTest_6.rtf", { QString::fromUtf8("SuperCollider 3 シンセサーバー構造"), QString::fromUtf8("copyright © 2002") } },
        { "rtfpipe/RtfParserTest_7.rtf", { QString::fromUtf8("これはテストです。"), QString::fromUtf8("“This is just a test” in Japanese") } },
        { "rtfpipe/rtf2xml_os_x_text_edit_faces_mixed.rtf", { "Normal text", "added color no color", "bold&italics" } },
        { "rtfpipe/rtf2xml_open_office_special_char.rtf", { QString::fromUtf8("úӤ") } },
        { "rtfpipe/minimal.rtf", { "foobar" } },
        { "striprtf/ansicpg1250.rtf", { QString::fromUtf8("Proszę o zapoznanie się z poniższą klauzulą informacyjną.") } },
        { "striprtf/bytes.rtf", { QString::fromUtf8("УХВАЛА"), QString::fromUtf8("27 грудня 2018 року") } },
        { "striprtf/issue_28.rtf", { QString::fromUtf8("印刷情况反映："), "201-003-00155 (Multiple)" } },
        { "striprtf/issue_37.rtf", { QString::fromUtf8("≤\n≤") } },
        { "striprtf/unicode.rtf", { QString::fromUtf8("柔道") } },
        { "striprtf/mac_textedit_hyperlink.rtf", { "First one is: striprtf.dev (plain)", "Second one is: github (real)" } },
        { "striprtf/TX_RTF32_18.0.541.501.rtf", { QString::fromUtf8("Beta\t\tβ\t946") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A FileError from one file is not caught here, so it ends the test and the rows after it
        // are not read.
        expectInOrder(*readFile(dir + c.file), c.texts);
    }

    // Formatting of a few of them.
    const auto wordpad = readFile(dir + "rtfpipe/Issue42.rtf");
    EXPECT_EQ(familyOf(formatOf(*wordpad, "Overview")), "Arial");
    EXPECT_EQ(formatOf(*wordpad, "Overview").fontPointSize(), 16.0);
    EXPECT_EQ(formatOf(*wordpad, "Overview").fontWeight(), QFont::Bold);
    const auto textEdit = readFile(dir + "rtfpipe/rtf2xml_os_x_text_edit_faces_mixed.rtf");
    // The family is the name as the font table gives it, with the style inside the name; the
    // italic flag is set besides.
    EXPECT_EQ(familyOf(formatOf(*textEdit, "bold&italics")), "Helvetica-BoldOblique");
    EXPECT_TRUE(formatOf(*textEdit, "bold&italics").fontItalic());
    const auto word = readFile(dir + "rtfpipe/Issue46.rtf");
    EXPECT_EQ(blockFormatOf(*word, "aligned right").alignment(), Qt::AlignRight);
    EXPECT_EQ(blockFormatOf(*word, "aligned center").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(*word, "aligned justify").alignment(), Qt::AlignJustify);
    EXPECT_EQ(familyOf(formatOf(*word, "brief Courier")), "Courier");
}

namespace {

// Whether a file starts as rich text: "{\rtf" and no further letter, after
// any white space and byte-order mark before the group ("{ \rtf1" is not).
bool startsAsRtf(const QByteArray& data)
{
    // White space is trimmed before the byte-order mark is looked for, so it may stand in front of
    // the mark but not between the mark and the group.
    QByteArray head = data.trimmed();
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    // The sixth byte decides: a digit as in {\rtf1 is fine, a letter as in {\rtfx makes it another
    // word. The size is checked first because {\rtf alone has no sixth byte. The cast matters
    // because isalpha is undefined for negative char values.
    return head.startsWith("{\\rtf") && !(head.size() > 5 && std::isalpha(uchar(head.at(5))));
}

} // namespace

// Every corpus file that starts as rich text reads, every other one is refused
// with a FileError; none crashes, and what reads survives our writer and
// reader with the same text.
TEST(RtfRealFiles, NoCorpusFileCrashesAndEachRoundTrips)
{
    const QString corpora = corporaDir();
    if (corpora.isEmpty())
        GTEST_SKIP() << "no corpora";
    // Counted so that a folder without matching files cannot pass as a success.
    int files = 0;
    QDirIterator it(corpora + "/rtf", { "*.rtf" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        SCOPED_TRACE(file.toStdString());
        ++files;
        // The expectation comes from the file's bytes alone, before the reader sees them, so the
        // two judgements are independent.
        const bool rtf = startsAsRtf(readAll(file));
        // A new document for each file, so nothing from the previous one can slip into the
        // comparison.
        QTextDocument document;
        try {
            RtfReader::readFile(file, &document);
        } catch (const FileError& e) {
            // A refusal is right only for a file that does not start as rich text. There is
            // nothing to write back then, so the loop goes on with the next file.
            EXPECT_FALSE(rtf) << e.message().toStdString();
            continue;
        }
        // The other direction: a file that was read without an error must also have looked like
        // rich text.
        EXPECT_TRUE(rtf);
        // This second read is outside the try block, so output of the writer that the reader
        // refuses fails the test.
        const auto again = readRtf(RtfWriter::write(document));
        // U+FFFC stands for embedded objects, which are not written.
        EXPECT_EQ(again->toRawText(), document.toRawText().remove(QChar::ObjectReplacementCharacter));
    }
    EXPECT_GT(files, 0);
}
