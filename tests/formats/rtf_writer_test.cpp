/*
 * Checks the RTF writer mainly by round trips: a document is written, read back by RtfReader and
 * compared with the source. One sample card with many kinds of formatting feeds the round trip,
 * the checks on the exact bytes and the run through another program's reader. The remaining tests
 * cover control characters, Unicode fallbacks, the default font, an empty document and files on
 * disk. Because the reader takes part in most checks, a failure can come from either side; the
 * byte checks tell which.
 */
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "system/file_error.h"

#include "rtf_test_support.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QTextCharFormat charFormat(const QString& family, qreal points)
{
    QTextCharFormat f;
    f.setFontFamilies({ family });
    f.setFontPointSize(points);
    return f;
}

// A card text with every formatting the codec carries.
void fillCard(QTextDocument& document)
{
    // One cursor builds the card from top to bottom. Each insertBlock() starts the next paragraph
    // with its own format, and each insertText() names its character format, so nothing leaks from
    // one run into the next.
    QTextCursor c(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    c.setBlockFormat(centred);
    QTextCharFormat title = charFormat("DejaVu Serif", 28);
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(200, 0, 30));
    c.insertText("Happy Birthday {Anna}!", title);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setRightMargin(18);
    right.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.insertBlock(right);
    QTextCharFormat italic = charFormat("DejaVu Sans", 12);
    italic.setFontItalic(true);
    // U+2028 breaks the line inside the paragraph, so this text must come back as one block and
    // not as two.
    c.insertText("With love\tfrom\u2028us", italic);
    QTextCharFormat marked = charFormat("DejaVu Sans", 12);
    marked.setBackground(QColor(255, 255, 0));
    marked.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    c.insertText(QString::fromUtf8(" café 中文 😀 back\\slash"), marked);

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    justified.setLeftMargin(36);
    justified.setTextIndent(-9);
    justified.setTopMargin(12);
    justified.setLineHeight(15, QTextBlockFormat::FixedHeight);
    c.insertBlock(justified);
    // RTF counts font sizes in half points, so 9.5 becomes 19 and survives exactly.
    QTextCharFormat struck = charFormat("DejaVu Sans Mono", 9.5);
    struck.setFontStrikeOut(true);
    struck.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    c.insertText("old\u00a0price", struck);

    QTextBlockFormat minimum;
    minimum.setLineHeight(20, QTextBlockFormat::MinimumHeight);
    c.insertBlock(minimum, charFormat("DejaVu Sans", 30)); // an empty line of 30 pt
    c.insertBlock(QTextBlockFormat(), charFormat("DejaVu Sans", 12));
    c.insertText("last", charFormat("DejaVu Sans", 12));
    QTextCharFormat superscript = charFormat("DejaVu Sans", 12);
    superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText("st", superscript);
    QTextCharFormat subscript = charFormat("DejaVu Sans", 12);
    subscript.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText("2", subscript);
    QTextCharFormat raised = charFormat("DejaVu Sans", 12);
    raised.setBaselineOffset(25); // 3 points
    c.insertText("up", raised);
    QTextCharFormat lowered = charFormat("DejaVu Sans", 12);
    // The offset is a percentage of the font size: -12.5 % of 12 points is -1.5 points, which is a
    // whole number of half points and so comes back without rounding.
    lowered.setBaselineOffset(-12.5);
    c.insertText("down", lowered);
}

// Walks both documents block by block in step. The ASSERT on the block count returns early on a
// mismatch, so the second iterator cannot run past its end in the loop.
void expectSameFormatting(const QTextDocument& expected, const QTextDocument& actual)
{
    ASSERT_EQ(actual.blockCount(), expected.blockCount());
    QTextBlock a = actual.begin();
    for (QTextBlock e = expected.begin(); e.isValid(); e = e.next(), a = a.next()) {
        SCOPED_TRACE(e.text().toStdString());
        EXPECT_EQ(a.text(), e.text());
        const QTextBlockFormat ef = e.blockFormat();
        const QTextBlockFormat af = a.blockFormat();
        // Only the horizontal part counts. A block without an alignment reports left, so unset and
        // explicit left compare as equal.
        EXPECT_EQ(af.alignment() & Qt::AlignHorizontal_Mask, ef.alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_EQ(af.leftMargin(), ef.leftMargin());
        EXPECT_EQ(af.rightMargin(), ef.rightMargin());
        EXPECT_EQ(af.textIndent(), ef.textIndent());
        EXPECT_EQ(af.topMargin(), ef.topMargin());
        EXPECT_EQ(af.bottomMargin(), ef.bottomMargin());
        EXPECT_EQ(af.lineHeightType(), ef.lineHeightType());
        EXPECT_EQ(af.lineHeight(), ef.lineHeight());
        // A block's length includes its paragraph separator, so 1 means empty. There is no
        // character to look at then, and the size of the empty line is taken from the block's own
        // character format.
        if (e.length() <= 1) {
            EXPECT_EQ(a.charFormat().fontPointSize(), e.charFormat().fontPointSize());
        }

        // Compare character by character: runs may be split differently.
        for (int i = 0; i < e.length() - 1; ++i) {
            QTextCursor ce(e);
            // Positions count from the start of the document, and charFormat() looks at the
            // character before the cursor, so character i is read at i + 1.
            ce.setPosition(e.position() + i + 1);
            QTextCursor ca(a);
            ca.setPosition(a.position() + i + 1);
            const QTextCharFormat x = ce.charFormat();
            const QTextCharFormat y = ca.charFormat();
            SCOPED_TRACE(i);
            EXPECT_EQ(familyOf(y), familyOf(x));
            EXPECT_EQ(y.fontPointSize(), x.fontPointSize());
            // Only bold or not bold is compared, so weights on the same side of DemiBold count as
            // equal.
            EXPECT_EQ(y.fontWeight() >= QFont::DemiBold, x.fontWeight() >= QFont::DemiBold);
            EXPECT_EQ(y.fontItalic(), x.fontItalic());
            EXPECT_EQ(y.underlineStyle(), x.underlineStyle());
            EXPECT_EQ(y.fontStrikeOut(), x.fontStrikeOut());
            EXPECT_EQ(foregroundOf(y), foregroundOf(x));
            EXPECT_EQ(backgroundOf(y), backgroundOf(x));
            EXPECT_EQ(y.verticalAlignment(), x.verticalAlignment());
            EXPECT_DOUBLE_EQ(y.baselineOffset(), x.baselineOffset());
        }
    }
}

} // namespace

TEST(RtfWriter, RoundTripKeepsTextAndFormattingAndIsStable)
{
    QTextDocument original;
    fillCard(original);
    const QByteArray first = RtfWriter::write(original);

    const auto read = readRtf(first);
    expectSameFormatting(original, *read);

    const QByteArray second = RtfWriter::write(*read);
    // Writing the document that was read must give the same bytes, so repeated saving does not
    // change a file bit by bit.
    EXPECT_EQ(second, first);
}

// The reader drops control characters other than tab and the object
// replacement character however they are written, so read -> write -> read
// keeps the text exactly.
TEST(RtfWriter, ControlCharactersAreDroppedOnReadingAndTheRoundTripIsExact)
{
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1 a\\'01b\\u127?c}", "abc"},
        {"{\\rtf1 a\\'7fb\\u31?c\\'1fd}", "abcd"},
        {"{\\rtf1 a\x7f" "b}", "ab"},                 // DEL as a raw byte
        {"{\\rtf1\\ansicpg1251 \\'e0\\'02}", QString::fromUtf8("а")}, // a code page of its own
        {"{\\rtf1 a\\'09b\\u9?c}", "a\tb\tc"},       // tab stays
        {"{\\rtf1 a\\u-4?b}", "ab"},                     // U+FFFC, which marks embedded objects
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.constData());
        const auto read = readRtf(c.rtf);
        EXPECT_EQ(read->toPlainText(), c.text);
        // The second pass starts from text that is already filtered, so it shows that the writer
        // neither adds nor loses characters.
        EXPECT_EQ(readRtf(RtfWriter::write(*read))->toPlainText(), c.text);
    }
}

TEST(RtfWriter, WritesPlainAsciiWithCodePageAndUnicodeEscapes)
{
    QTextDocument document;
    fillCard(document);
    const QByteArray rtf = RtfWriter::write(document);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"));
    for (const char c : rtf)
        ASSERT_TRUE(uchar(c) < 0x80 && (uchar(c) >= 0x20 || c == '\n')) << "byte " << int(uchar(c));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 "));
    EXPECT_TRUE(rtf.contains("\\fcharset0 DejaVu Serif;}"));
    // The empty first entry is the automatic colour, so real colours start at index 1. They follow
    // in the order the card uses them: the title's red, then the yellow background.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red200\\green0\\blue30;\\red255\\green255\\blue0;}"));
    EXPECT_TRUE(rtf.contains("Happy Birthday \\{Anna\\}!"));
    EXPECT_TRUE(rtf.contains("caf\\'e9 \\u20013\\'3f\\u25991\\'3f \\u-10179\\'3f\\u-8704\\'3f back\\\\slash"));
    EXPECT_TRUE(rtf.contains("old\\~price"));
    EXPECT_TRUE(rtf.trimmed().endsWith("\\par\n}"));
}

// The fallback after \uN is an escaped '?': readers that took a literal '?' as
// the fallback and then dropped the next character lost the space here.
TEST(RtfWriter, UnicodeFallbackIsAnEscapeSoTheNextCharacterSurvives)
{
    QTextDocument document;
    const QString text = QString::fromUtf8("грудня 2018, ß→x");
    document.setPlainText(text);
    const QByteArray rtf = RtfWriter::write(document);
    EXPECT_TRUE(rtf.contains("\\u1075\\'3f\\u1088\\'3f\\u1091\\'3f\\u1076\\'3f\\u1085\\'3f\\u1103\\'3f 2018, "
                             "\\'df\\u8594\\'3fx"))
        << rtf.toStdString();
    // The text has no question mark of its own, so any '?' in the output could only be an
    // unescaped fallback.
    EXPECT_FALSE(rtf.contains("?"));
    const auto read = readRtf(rtf);
    EXPECT_EQ(read->toPlainText(), text);
}

TEST(RtfWriter, RunsWithoutOwnFontTakeTheDocumentDefault)
{
    QTextDocument document;
    document.setDefaultFont(QFont("DejaVu Sans", 14));
    // setPlainText() leaves the run without a family or size, so both have to come from the
    // document's default font when it is written.
    document.setPlainText("Plain");
    const auto read = readRtf(RtfWriter::write(document));
    const QTextCharFormat f = formatOf(*read, "Plain");
    EXPECT_EQ(familyOf(f), "DejaVu Sans");
    EXPECT_EQ(f.fontPointSize(), 14.0);
    EXPECT_EQ(read->defaultFont().family(), "DejaVu Sans");
}

TEST(RtfWriter, EmptyDocumentStaysOneEmptyParagraph)
{
    QTextDocument document;
    const auto read = readRtf(RtfWriter::write(document));
    // An ending such as the card's closing \par must not be read as the start of a second
    // paragraph.
    EXPECT_EQ(read->blockCount(), 1);
    EXPECT_TRUE(read->isEmpty());
}

// Another program's reader sees the same text.
TEST(RtfWriter, UnrtfReadsTheText)
{
    const QString unrtf = QStandardPaths::findExecutable("unrtf");
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QTemporaryDir dir;
    QTextDocument document;
    fillCard(document);
    const QString file = dir.filePath("0.rtf");
    RtfWriter::writeFile(file, document);

    QProcess process;
    process.start(unrtf, { "--html", file });
    // This also fails when the program could not be started, so the output below is read only
    // after a finished run.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(html.contains("Happy Birthday {Anna}!")) << html.toStdString();
    EXPECT_TRUE(html.contains("<b>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<i>")) << html.toStdString();
    EXPECT_TRUE(html.contains("DejaVu Serif")) << html.toStdString();
    // Both spellings are accepted, as an entity or as UTF-8, because the choice belongs to the
    // converter. The space at the end of the next check shows that the fallback did not swallow
    // the following character.
    EXPECT_TRUE(html.contains("caf&eacute;") || html.contains(QString::fromUtf8("café"))) << html.toStdString();
    EXPECT_TRUE(html.contains("&#20013;&#25991; ") || html.contains(QString::fromUtf8("中文 "))) << html.toStdString();
}

TEST(RtfWriter, WriteFileReplacesTheFileOrNamesIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("3.rtf");
    QTextDocument document;
    document.setPlainText("first");
    RtfWriter::writeFile(file, document);
    document.setPlainText("second");
    // The second write goes to a path that already exists; reading into a separate document proves
    // that nothing of "first" is left.
    RtfWriter::writeFile(file, document);
    QTextDocument read;
    RtfReader::readFile(file, &read);
    EXPECT_EQ(read.toPlainText(), "second");

    // The directory "missing" is never created, so opening the file must fail, and the error has
    // to name the path in the platform's own notation.
    const QString unwritable = dir.filePath("missing/4.rtf");
    try {
        RtfWriter::writeFile(unwritable, document);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(unwritable))) << e.message().toStdString();
    }
}
