/*
 * Feeds small RTF byte strings to RtfReader and compares the resulting QTextDocument with the
 * expected text, run formats, paragraph formats or error message. Most tests build their input
 * with withFonts, read it through readRtf and then look up a run or block by its text; the error
 * tests call RtfReader directly on a document of their own, so that they can check what is left in
 * it after a throw. Input comes as tables of cases with a trace per case, so a failure names the
 * row. The later tests turn to partial reads, repeated tables, size limits and damaged data. The
 * tests share no state, and those that need files make them in a temporary folder.
 */
#include "formats/rtf_reader.h"
#include "system/file_error.h"

#include "rtf_test_support.h"
#include "support/temp_program_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Puts the body inside a complete document whose font table gives tests three encodings to choose
// from. The body goes in unescaped, so its braces count as RTF groups, and a brace too many would
// end the document's group early.
QByteArray withFonts(const QByteArray& body)
{
    // Font 0 is the default and has no charset, so its bytes follow \\ansicpg1252. Fonts 1 and 2
    // bring their own charsets, 204 (Cyrillic) and 128 (Japanese), which have to win over the
    // document's code page. The line end after the table is not text.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fswiss\\fcharset204 Arial Cyr;}"
           "{\\f2\\fnil\\fcharset128 MS Mincho;}}\n"
        + body + "}";
}

// Walks the blocks from the first until next() gives an invalid one. An empty document still has
// one block, so it gives a list with one empty string, not an empty list.
QStringList blockTexts(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

} // namespace

// One small document per feature of the text stream; each gives exactly the expected text.
TEST(RtfReader, ReadsTheTextOfEachFeature)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        { "escaped symbols", withFonts("a\\{b\\}c\\\\d"), "a{b}c\\d" },
        { "line ends in the source are no text", withFonts("a\r\nb\nc"), "abc" },
        { "hex byte in windows-1252", withFonts("caf\\'e9 \\'80"), QString::fromUtf8("café €") },
        { "document code page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", QString::fromUtf8("При") },
        { "font charset over document code page", withFonts("{\\f1 \\'cf\\'f0\\'e8}"), QString::fromUtf8("При") },
        { "double-byte font, trail byte as plain text", withFonts("{\\f2 \\'83e\\'83\\'58}"), QString::fromUtf8("テス") },
        { "mac code page", "{\\rtf1\\mac \\'8e\\'a9}", QString::fromUtf8("é©") },
        { "unknown code page falls back to windows-1252", "{\\rtf1\\ansi\\ansicpg0 \\'e9}", QString::fromUtf8("é") },
        { "unicode with one fallback", withFonts("\\u8364?x"), QString::fromUtf8("€x") },
        { "unicode without fallback", withFonts("\\uc0\\u8364 x"), QString::fromUtf8("€x") },
        { "unicode with two hex fallbacks", withFonts("\\uc2\\u20013\\'d6\\'d0x"), QString::fromUtf8("中x") },
        { "negative unicode and surrogate pair", withFonts("\\u-3?\\u-10179?\\u-8704?"), QString::fromUtf8("\xEF\xBF\xBD\xF0\x9F\x98\x80") },
        { "fallback skipping stops at a group end", withFonts("{\\uc3\\u8364 a}b"), QString::fromUtf8("€b") },
        { "fallback skipping counts a control word", withFonts("\\uc1\\u8364\\'80x"), QString::fromUtf8("€x") },
        { "ignorable destination", withFonts("a{\\*\\unknown hidden{\\b x}}b"), "ab" },
        { "known destinations", withFonts("{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}a{\\footnote F}b"), "ab" },
        { "picture in hex", withFonts("a{\\pict\\pngblip\\picw10 89504e470d0a}b"), "ab" },
        { "binary data with braces", withFonts("a{\\pict\\bin6 }}{{\\}}b"), "ab" },
        { "binary data in text", withFonts("a\\bin3 {}\\b"), "ab" },
        { "object with its result picture", withFonts("a{\\object{\\*\\objdata 0102}{\\result{\\pict 00}}}b"), "ab" },
        { "field result, not instruction", withFonts("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} {\\field{\\fldinst PAGE}{\\fldrslt 1}}"), "link 1" },
        { "hidden text", withFonts("a{\\v hidden\\tab}b\\v c\\v0 d"), "abd" },
        { "footnote marks, not the footnotes",
            withFonts("a{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} one}b{\\super\\chftn}{\\footnote two}"), "a1b2" },
        { "footnote marks from a start, in roman numerals",
            withFonts("\\ftnstart3\\ftnnrlc a\\chftn{\\footnote x}b\\chftn{\\*\\footnote y}"), "aiiibiv" },
        { "the Unicode form of \\upr", withFonts("\"{\\upr{[G]}{\\*\\ud{[\\uc0\\u915]}}}\""), QString::fromUtf8("\"[Γ]\"") },
        { "SYMBOL field with an empty result",
            withFonts("({\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\" \\\\s 12}{\\fldrslt\\f0\\fs24}})"),
            QString::fromUtf8("(☺)") },
        { "SYMBOL fields in hexadecimal, Unicode and a Symbol font",
            withFonts("{\\field{\\*\\fldinst SYMBOL 0x41}{\\fldrslt }}{\\field{\\fldinst SYMBOL 8364 \\\\u}{\\fldrslt }}"
                      "{\\field{\\*\\fldinst {SYMBOL 183 \\\\f Symbol}}}"),
            QString::fromUtf8("A€•") },
        { "SYMBOL field with a result shows the result",
            withFonts("{\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\"}{\\fldrslt x}}"), "x" },
        { "list bullet text", withFonts("{\\pntext \\'b7\\tab}Item"), QString::fromUtf8("·\tItem") },
        { "special characters", withFonts("a\\tab b\\line c\\~d\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\-\\_"),
            QString::fromUtf8("a\tb\u2028c\u00a0d—–‘’“”•\u00ad\u2011") },
        { "font and colour tables are no text", "{\\rtf1{\\fonttbl\\f0 Helvetica;\\f1 Courier;}{\\colortbl;\\red1\\green2\\blue3;}x}", "x" },
        { "text after the document's group", "{\\rtf1 a}b", "a" },
        { "unclosed groups", "{\\rtf1 a{\\b b", "ab" },
        { "leading white space and byte-order mark", "\r\n\xEF\xBB\xBF{\\rtf1 x}", "x" },
        { "version word runs into text", "{\\rtf1foobar}", "foobar" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = readRtf(c.rtf);
        // toRawText keeps the line separator U+2028 and the no-break space as they are.
        // toPlainText would turn them into a line feed and a plain space, and the special
        // characters row could not tell them apart.
        EXPECT_EQ(document->toRawText(), c.text);
    }
}

// Symbol fonts: their bytes and private-use characters become what their glyphs show.
TEST(RtfReader, SymbolFontTextBecomesTheCharactersShown)
{
    // Fonts 3, 4 and 5 carry charset 2, the symbol charset. Font 6 has the name Symbol but charset
    // 0, which separates what depends on the name from what depends on the charset. The group
    // opened here is closed by the brace that the loop adds after the body.
    const QByteArray fonts = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}"
                             "{\\f3\\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}"
                             "{\\f4\\fnil\\fcharset2 Wingdings;}{\\f5\\fnil\\fcharset2 Marlett;}{\\f6\\fnil\\fcharset0 Symbol;}}\n";
    struct Case {
        const char* name;
        QByteArray body;
        QString text;
    };
    // -3913 + 65536 is 61623, or F0B7: the byte B7 moved to the private-use range at F000. With
    // font 6 that private-use character becomes a bullet by the font's name, while the plain byte
    // B7 is still read as a middle dot. Font 5 has no character equivalents to give, so its letter
    // a (61) comes out as F061.
    const Case cases[] = {
        { "Symbol bullet byte", "{\\f3 \\'b7}", QString::fromUtf8("•") },
        { "list bullet in Symbol", "{\\pntext\\f3\\'b7\\tab}Item", QString::fromUtf8("•\tItem") },
        { "Symbol letters and signs", "{\\f3 pD\\'b9\\'a5}x", QString::fromUtf8("πΔ≠∞x") },
        { "Symbol private-use bullet", "{\\f3\\u-3913?}", QString::fromUtf8("•") },
        { "Symbol private-use bullet, font without the charset", "{\\f6\\u-3913?}", QString::fromUtf8("•") },
        { "Symbol named font in ANSI keeps its bytes", "{\\f6 \\'b7}", QString::fromUtf8("·") },
        { "private use in a text font stays", "{\\f0\\u-3913?}", QString(QChar(0xF0B7)) },
        { "Wingdings bullets", "{\\f4 \\'a7\\'d8\\'fc}", QString::fromUtf8("▪⮚✔") },
        { "Wingdings digit byte is a picture", "{\\f4 1}", QString::fromUtf8("📂") },
        { "other pictorial font keeps its glyph numbers", "{\\f5 a}", QString(QChar(0xF061)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readRtf(fonts + c.body + "}")->toRawText(), c.text);
    }
}

TEST(RtfReader, MapsSuperscriptsSubscriptsAndRaisedText)
{
    // The last two groups first switch a shift on and then off again, by \\nosupersub and by
    // \\plain. The SYMBOL field sits in 10-point text (\\fs20) but asks for 9 points, so the two
    // sizes can be told apart.
    const auto document = readRtf(withFonts("x{\\super sup}{\\sub sb}{\\up6 raised}{\\dn4 low}{\\up plain}"
                                            "{\\super\\nosupersub back}{\\sub\\plain cleared}\\fs20 "
                                            "{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 9}{\\fldrslt }}"));
    const QTextDocument& d = *document;
    EXPECT_EQ(formatOf(d, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(d, "sb").verticalAlignment(), QTextCharFormat::AlignSubScript);
    // \\up and \\dn in half points, as percent of the 12-point font.
    EXPECT_EQ(formatOf(d, "raised").verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_DOUBLE_EQ(formatOf(d, "raised").baselineOffset(), 25);
    // \\dn4 is 2 points down: -2 of 12 is -16.67 percent, compared with a tolerance because the
    // fraction does not end.
    EXPECT_NEAR(formatOf(d, "low").baselineOffset(), -16.67, 0.01);
    EXPECT_DOUBLE_EQ(formatOf(d, "plain").baselineOffset(), 25);
    for (const char* normal : { "back", "cleared" }) {
        EXPECT_EQ(formatOf(d, normal).verticalAlignment(), QTextCharFormat::AlignNormal) << normal;
        EXPECT_DOUBLE_EQ(formatOf(d, normal).baselineOffset(), 0) << normal;
    }
    // The \\s switch counts in whole points, unlike \\fs, which counts in half points.
    EXPECT_EQ(formatOf(d, QString::fromUtf8("•")).fontPointSize(), 9) << "the SYMBOL field's size";
}

// The text box and the card renderer draw with the document's layout: raised
// and lowered characters are drawn above and below the base line.
TEST(RtfReader, SuperscriptsAndSubscriptsAreDrawnAboveAndBelowTheBaseLine)
{
    // The ink bottoms of a plain 2 and a shifted 2 beside it.
    auto bottoms = [](const QByteArray& shifted) {
        // \\fs48 is 24 points, large enough for a shift to span several pixel rows. Both digits
        // stand in one line, so they share a base line and their ink can be compared directly.
        const auto document = readRtf(withFonts("{\\fs48 2" + shifted + "}"));
        document->setDocumentMargin(4);
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        document->drawContents(&painter);
        painter.end();
        // Drawing has laid the document out by now, so the first block has a line to ask for
        // positions. cursorToX(1) is the edge between the two digits within the line, and the
        // layout's own position adds the offset of the block on the page.
        const QTextLayout* layout = document->begin().layout();
        const int split = int(layout->position().x() + layout->lineAt(0).cursorToX(1));
        // Rows are scanned from the top, so the last dark pixel found on either side of the split
        // is that digit's lowest one. A value of -1 means that no dark pixel was found. Larger
        // numbers are lower on the image.
        int plain = -1, other = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    (x < split ? plain : other) = y;
        return std::make_pair(plain, other);
    };
    // The control: two equal digits without a shift must end on the same row, or the comparisons
    // below would measure something other than the shift.
    const auto same = bottoms("2");
    EXPECT_EQ(same.first, same.second);
    for (const char* raised : { "{\\super 2}", "{\\up12 2}" }) {
        const auto b = bottoms(raised);
        EXPECT_LT(b.second, b.first - 2) << raised;
    }
    for (const char* lowered : { "{\\sub 2}", "{\\dn12 2}" }) {
        const auto b = bottoms(lowered);
        EXPECT_GT(b.second, b.first + 2) << lowered;
    }
}

// Format runs of one paragraph are read in linear time: 8000 pairs of runs
// read quickly (the benchmark times them), each with its own format.
TEST(RtfReader, ReadsManyFormatRunsOfOneParagraph)
{
    // Bold and italic alternate, so neighbouring runs differ in format and cannot be merged into
    // one fragment. That makes 8000 * 2 = 16000 characters in as many fragments.
    QByteArray body;
    for (int i = 0; i < 8000; ++i)
        body += "{\\b x}{\\i y}";
    const auto document = readRtf(withFonts(body));
    // Stops the test when the text was split, because the fragments are counted in the first block
    // alone.
    ASSERT_EQ(document->blockCount(), 1);
    // One more than the 16000 letters: Qt counts the separator that ends the last block as a
    // character.
    EXPECT_EQ(document->characterCount(), 16001);
    int fragments = 0;
    for (auto it = document->begin().begin(); !it.atEnd(); ++it)
        ++fragments;
    EXPECT_EQ(fragments, 16000);
    // A cursor at the end reports the format of the character before it, here the last italic y.
    // Normal weight shows that the bold of the x before it did not leak into it.
    QTextCursor last(document.get());
    last.movePosition(QTextCursor::End);
    EXPECT_TRUE(last.charFormat().fontItalic());
    EXPECT_EQ(last.charFormat().fontWeight(), QFont::Normal);
}

// A \\par ends a paragraph, and a new block starts only when something follows. The final \\par
// therefore adds nothing, while two in a row leave one empty paragraph between or after the text.
TEST(RtfReader, SplitsParagraphsWithoutATrailingEmptyOne)
{
    struct Case {
        QByteArray body;
        QStringList blocks;
    };
    // A backslash before a line end counts as \\par. \\sect right after \\par adds no empty
    // paragraph, but \\page in the middle of text does split it. A table row becomes one paragraph
    // with a tab for each \\cell, and \\row ends it. An empty body still gives the one block that
    // a QTextDocument has at least.
    const Case cases[] = {
        { "A\\par B\\par", { "A", "B" } },
        { "A\\par B", { "A", "B" } },
        { "A\\par\\par B\\par", { "A", "", "B" } },
        { "A\\par\\par", { "A", "" } },
        { "A\\\nB\\par", { "A", "B" } },
        { "A\\par\\sect\\sectd B\\page C", { "A", "B", "C" } },
        { "\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row next\\par", { "a\tb\t", "next" } },
        { "", { "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.constData());
        EXPECT_EQ(blockTexts(*readRtf(withFonts(c.body))), c.blocks);
    }
}

TEST(RtfReader, MapsCharacterFormatting)
{
    // The default font is number 1, not 0, so a reader that just took the first font would give
    // the wrong family. The empty first entry of the colour table makes index 0 the automatic
    // colour, with red at 1 and blue at 2. Font 7 and colour 9 are not in the tables, and the last
    // \\fs number is too long for an integer type.
    const auto document = readRtf(
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
        "plain {\\b bold}after {\\i italic}{\\ul under}{\\uld dots}{\\ulwave wave}{\\ul0 noline}{\\strike struck} {\\fs40 big}"
        "{\\f0 times}{\\f7 nofont}{\\cf1 red}{\\cf9 outside}{\\cf2\\cf0 auto}{\\highlight2 marked}{\\cb1 shaded}"
        "\\b heavy\\b0 light{\\b\\i\\fs40\\cf1\\plain reset}{\\fs0 zero}{\\fs99999999999999999999 huge}\\par}");
    const QTextDocument& d = *document;

    EXPECT_EQ(familyOf(formatOf(d, "plain")), "Arial");
    // No \\fs comes before this text, so it has the RTF default of 24 half points.
    EXPECT_EQ(formatOf(d, "plain").fontPointSize(), 12.0);
    EXPECT_EQ(formatOf(d, "plain").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(d, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(d, "after").fontWeight(), QFont::Normal) << "a group end restores the format";
    EXPECT_TRUE(formatOf(d, "italic").fontItalic());
    EXPECT_EQ(formatOf(d, "under").underlineStyle(), QTextCharFormat::SingleUnderline);
    EXPECT_EQ(formatOf(d, "dots").underlineStyle(), QTextCharFormat::DotLine);
    EXPECT_EQ(formatOf(d, "wave").underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_EQ(formatOf(d, "noline").underlineStyle(), QTextCharFormat::NoUnderline);
    EXPECT_TRUE(formatOf(d, "struck").fontStrikeOut());
    EXPECT_EQ(formatOf(d, "big").fontPointSize(), 20.0);
    EXPECT_EQ(familyOf(formatOf(d, "times")), "Times New Roman");
    // A font number that the table lacks leaves the run without a family, rather than giving it
    // the default font's name.
    EXPECT_EQ(familyOf(formatOf(d, "nofont")), QString());
    EXPECT_EQ(foregroundOf(formatOf(d, "red")), QColor(255, 0, 0));
    // An index beyond the table acts like automatic: no foreground is set, so the text keeps the
    // colour of whatever shows it.
    EXPECT_FALSE(foregroundOf(formatOf(d, "outside")).isValid());
    EXPECT_FALSE(foregroundOf(formatOf(d, "auto")).isValid());
    EXPECT_EQ(backgroundOf(formatOf(d, "marked")), QColor(0, 0, 255));
    EXPECT_EQ(backgroundOf(formatOf(d, "shaded")), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(d, "heavy").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(d, "light").fontWeight(), QFont::Normal);
    // The group sets bold, italic, 20 points and red before \\plain. All four must be gone, and
    // the family must be that of \\deff1.
    const QTextCharFormat reset = formatOf(d, "reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    EXPECT_FALSE(reset.fontItalic());
    EXPECT_EQ(reset.fontPointSize(), 12.0);
    EXPECT_FALSE(foregroundOf(reset).isValid());
    EXPECT_EQ(familyOf(reset), "Arial");
    // Size 0 would make text invisible, so it falls back to 12 points; a size that is far too
    // large is cut to 1638 points.
    EXPECT_EQ(formatOf(d, "zero").fontPointSize(), 12.0);
    EXPECT_EQ(formatOf(d, "huge").fontPointSize(), 1638.0);

    EXPECT_EQ(d.defaultFont().family(), "Arial") << "the \\deff font at 12 pt";
    EXPECT_EQ(d.defaultFont().pointSizeF(), 12.0);
}

TEST(RtfReader, MapsParagraphFormatting)
{
    struct Case {
        QByteArray words;
        Qt::Alignment alignment;
        qreal left, right, indent, before, after;
        qreal lineHeight;
        int lineHeightType;
    };
    // Distances are in twips, 20 to a point: \\li720 is 36 points, \\fi-180 is -9 and \\sb120 is
    // 6. With \\slmult1, \\sl counts in 240ths of a line, so 360 is 150 percent. With \\slmult0 it
    // is a height in twips: 300 is at least 15 points, and -300 is exactly 15. The huge indent is
    // capped at 1584 points, which is 22 inches.
    const Case cases[] = {
        { "", Qt::AlignLeft, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\qc", Qt::AlignHCenter, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\qr", Qt::AlignRight, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\qj", Qt::AlignJustify, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\qc\\ql", Qt::AlignLeft, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\li720\\ri360\\fi-180\\sb120\\sa240", Qt::AlignLeft, 36, 18, -9, 6, 12, 0, QTextBlockFormat::SingleHeight },
        { "\\sl360\\slmult1", Qt::AlignLeft, 0, 0, 0, 0, 0, 150, QTextBlockFormat::ProportionalHeight },
        { "\\sl300\\slmult0", Qt::AlignLeft, 0, 0, 0, 0, 0, 15, QTextBlockFormat::MinimumHeight },
        { "\\sl-300\\slmult0", Qt::AlignLeft, 0, 0, 0, 0, 0, 15, QTextBlockFormat::FixedHeight },
        { "\\qc\\li720\\sl360\\slmult1\\pard", Qt::AlignLeft, 0, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
        { "\\li99999999", Qt::AlignLeft, 1584, 0, 0, 0, 0, 0, QTextBlockFormat::SingleHeight },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.constData());
        // The words follow \\pard, so they start from default paragraph settings, and the space
        // after them ends the last control word without becoming text.
        const auto document = readRtf(withFonts("\\pard" + c.words + " Text\\par"));
        const QTextBlockFormat f = blockFormatOf(*document, "Text");
        // Only the horizontal flags are compared; a vertical flag in the format would not matter
        // here.
        EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(f.leftMargin(), c.left);
        EXPECT_EQ(f.rightMargin(), c.right);
        EXPECT_EQ(f.textIndent(), c.indent);
        EXPECT_EQ(f.topMargin(), c.before);
        EXPECT_EQ(f.bottomMargin(), c.after);
        EXPECT_EQ(f.lineHeightType(), c.lineHeightType);
        EXPECT_EQ(f.lineHeight(), c.lineHeight);
    }
}

TEST(RtfReader, ParagraphTakesTheFormatInEffectAtItsEnd)
{
    // \\qc comes after the word Start and still centres it, because the format is taken when \\par
    // is reached. \\qr is set inside a group together with its \\par, so it applies to Grouped,
    // and the closing brace brings back left alignment for After.
    const auto document = readRtf(withFonts("\\pard Start\\qc\\par Inherited\\par\\pard Reset\\par{\\qr Grouped\\par}After\\par"));
    EXPECT_EQ(blockFormatOf(*document, "Start").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(*document, "Inherited").alignment(), Qt::AlignHCenter) << "kept until \\pard";
    EXPECT_EQ(blockFormatOf(*document, "Reset").alignment(), Qt::AlignLeft);
    EXPECT_EQ(blockFormatOf(*document, "Grouped").alignment(), Qt::AlignRight);
    EXPECT_EQ(blockFormatOf(*document, "After").alignment(), Qt::AlignLeft);
}

// The start of a text holds what the whole read holds up to the limit: the
// same paragraphs with the formats they have at their end (also the one the
// limit falls in), the same runs and formats, the last run cut; reading on
// with a larger limit gives more of the same, and the whole when nothing is
// left out.
TEST(RtfReader, TheStartOfATextIsTheStartOfTheWholeRead)
{
    const QByteArray rtf = withFonts(
        "\\pard Plain {\\b bold} and {\\i\\cf0 italic} words\\qc\\par"
        "{\\ul under} \\u55357?\\u56832? smile {\\f1 \\'cf\\'f0\\'e8} end\\qr\\par"
        "\\pard\\li720 {\\b x}{\\i y}{\\b x}{\\i y} tail\\sb240\\par"
        "\\par last {\\b bold} line");
    const auto whole = readRtf(rtf);
    // Runs of every block of a document, with their positions and formats.
    struct Run {
        int position;
        QString text;
        QTextCharFormat format;
    };
    // An empty block has no fragments and gives an empty list.
    const auto runsOf = [](const QTextBlock& block) {
        std::vector<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().position(), it.fragment().text(), it.fragment().charFormat()});
        return runs;
    };
    const int length = whole->characterCount();
    // Tries each limit from nothing to the full length, so a cut falls at every position,
    // including inside the surrogate pair. The length counts the end of the last block as well.
    for (qint64 kept = 0; kept <= length; ++kept) {
        SCOPED_TRACE(kept);
        QTextDocument start;
        const bool leftOut = RtfReader::readStart(rtf, &start, kept);
        // The return value must say that something was left out exactly when the start is shorter
        // than the whole.
        EXPECT_EQ(leftOut, start.characterCount() < length);
        EXPECT_LE(start.characterCount(), length);
        EXPECT_EQ(start.defaultFont(), whole->defaultFont());
        // Both documents are walked in step. The whole text must have a block for each one in the
        // start, or the comparisons would use an invalid block.
        for (QTextBlock a = start.begin(), b = whole->begin(); a.isValid(); a = a.next(), b = b.next()) {
            ASSERT_TRUE(b.isValid());
            // A cut can shorten the last block alone; the blocks before it must match in full.
            const bool last = !a.next().isValid();
            EXPECT_EQ(a.blockFormat(), b.blockFormat()) << a.text().toStdString();
            EXPECT_EQ(a.charFormat(), b.charFormat()) << a.text().toStdString();
            EXPECT_TRUE(last ? b.text().startsWith(a.text()) : a.text() == b.text()) << a.text().toStdString();
            const std::vector<Run> runs = runsOf(a);
            const std::vector<Run> wholeRuns = runsOf(b);
            // An assertion that ends the test, because the loop below uses the same index in both
            // lists.
            ASSERT_LE(runs.size(), wholeRuns.size());
            for (size_t i = 0; i < runs.size(); ++i) {
                // Runs before the cut match in full or as a prefix, and their formats must be
                // equal, so a cut may shorten a run but not change or split it otherwise.
                EXPECT_EQ(runs[i].position, wholeRuns[i].position);
                EXPECT_TRUE(wholeRuns[i].text.startsWith(runs[i].text));
                EXPECT_FALSE(runs[i].text.back().isHighSurrogate()) << "never half a pair";
                EXPECT_EQ(runs[i].format, wholeRuns[i].format);
            }
        }
    }
    QTextDocument all;
    EXPECT_FALSE(RtfReader::readStart(rtf, &all, length));
    // The HTML covers text and formats together, so a read whose limit leaves nothing out must be
    // equal to a plain read.
    EXPECT_EQ(all.toHtml(), whole->toHtml());
}

// The start is read from data checked whole: an error after the limit is
// reported as by a whole read, and a file's data comes back only when there is more.
TEST(RtfReader, TheStartOfATextIsCheckedWhole)
{
    // The loop adds one \\par more than the limit allows. The 5 characters asked for are all in
    // the opening words, far before the place where the limit is passed, so an error shows that
    // the rest was looked at too.
    QByteArray paragraphs = "{\\rtf1 Start of the text";
    for (qint64 i = 0; i <= RtfReader::MaxParagraphs; ++i)
        paragraphs += "\\par";
    QTextDocument document;
    try {
        RtfReader::readStart(paragraphs, &document, 5);
        // Reached only when the call did not throw.
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), "The text holds more text than a text box can take.");
    }
    EXPECT_TRUE(document.isEmpty());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("0.rtf"));
    const QByteArray rtf = "{\\rtf1 Hello {\\b world}\\par again}";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(rtf);
    out.close();
    // The old content shows that the call replaces what the caller passed in.
    QByteArray data = "stale";
    // 8 characters reach into the bold word: five letters, a space and two more letters. As text
    // is left over, the file's bytes come back for reading on.
    EXPECT_TRUE(RtfReader::readStartOfFile(file, &document, 8, &data));
    EXPECT_EQ(document.toPlainText(), "Hello wo");
    EXPECT_EQ(data, rtf);
    // The whole text has 17 characters, counting the paragraph break, so a limit of 100 leaves
    // nothing out. The result is then false and the bytes from the call before are cleared.
    EXPECT_FALSE(RtfReader::readStartOfFile(file, &document, 100, &data));
    EXPECT_EQ(document.toPlainText(), "Hello world\nagain");
    EXPECT_TRUE(data.isEmpty());
    try {
        RtfReader::readStartOfFile(dir.filePath(QStringLiteral("1.rtf")), &document, 8, &data);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("1.rtf"))) << e.message().toStdString();
    }
}

TEST(RtfReader, ReadsFontNamesInTheirCodePageAndEveryTableLayout)
{
    const auto document = readRtf(
        "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9{\\*\\falt MS Mincho};}"
        "{\\f1\\fnil Cour\\u105?er}}{\\fonttbl\\f2\\fswiss Helvetica;\\f3\\froman Times;}\n"
        "{\\f0 a}{\\f1 b}{\\f2 c}{\\f3 d}}");
    EXPECT_EQ(familyOf(formatOf(*document, "a")), QString::fromUtf8("ＭＳ 明朝"));
    EXPECT_EQ(familyOf(formatOf(*document, "b")), "Courier") << "an entry whose group ends without ';'";
    EXPECT_EQ(familyOf(formatOf(*document, "c")), "Helvetica");
    EXPECT_EQ(familyOf(formatOf(*document, "d")), "Times");
}

TEST(RtfReader, ColourTableWithoutAutomaticEntry)
{
    // Some writers start the table with a real colour: index 0 is then black, not automatic.
    const auto document = readRtf("{\\rtf1{\\colortbl\\red0\\green0\\blue0;\\red192\\green0\\blue0;}{\\cf1 red}}");
    // The first entry takes index 0 whether it is empty or names a colour, so \\cf1 is the second
    // entry and nothing is shifted.
    EXPECT_EQ(foregroundOf(formatOf(*document, "red")), QColor(192, 0, 0));
}

TEST(RtfReader, TablesThatComeAgainChangeOnlyTheTextAfterThem)
{
    // Font 1 is first Arial, then a symbol-charset font; colour 1 first red, then blue.
    const auto document = readRtf("{\\rtf1{\\fonttbl{\\f1 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f1\\cf1 sigma "
                                  "{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red0\\green0\\blue255;}s}");
    EXPECT_EQ(document->toRawText(), QString::fromUtf8("sigma σ"));
    EXPECT_EQ(familyOf(formatOf(*document, "sigma")), "Arial");
    EXPECT_EQ(foregroundOf(formatOf(*document, "sigma")), QColor(255, 0, 0));
    EXPECT_EQ(familyOf(formatOf(*document, QString::fromUtf8("σ"))), "Symbol");
    EXPECT_EQ(foregroundOf(formatOf(*document, QString::fromUtf8("σ"))), QColor(0, 0, 255));
}

TEST(RtfReader, RefusesDataThatIsNotRtfAndEmptiesTheDocument)
{
    // The signature must stand at the start, so RTF after a slash or inside HTML is refused.
    // {\\rtfx} is refused because letters run on into one control word, rtfx; in {\\rtf1foobar},
    // which is accepted elsewhere, the digit ends the word.
    for (const QByteArray& data : { QByteArray(), QByteArray("foobar"), QByteArray("/{\\rtf1 x}"),
             QByteArray("{\\rtfx}"), QByteArray("{\\rt"), QByteArray("<html>{\\rtf1}</html>") }) {
        SCOPED_TRACE(data.constData());
        QTextDocument document;
        // The old text makes the check after the error meaningful: the document must be emptied,
        // not just left alone.
        document.setPlainText("old text");
        try {
            RtfReader::read(data, &document);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), "The text is not rich text (RTF).");
        }
        EXPECT_TRUE(document.isEmpty());
    }
}

TEST(RtfReader, FileErrorsNameTheFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("0.rtf");
    const QString notRtf = dir.filePath("1.rtf");
    const QString good = dir.filePath("2.rtf");
    {
        // The block closes both files at its end, so their contents are written out before the
        // reader opens them by name.
        QFile f(notRtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Hello, plain text");
        QFile g(good);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("{\\rtf1 Hello}");
    }
    QTextDocument document;
    // Three ways to fail: a file that does not exist, a file that can be read but holds plain
    // text, and a folder in place of a file.
    for (const QString& name : { missing, notRtf, dir.path() }) {
        SCOPED_TRACE(name.toStdString());
        document.setPlainText("old text");
        try {
            RtfReader::readFile(name, &document);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            // The message shows the path as the platform writes it, with backslashes on Windows,
            // so the expected name is converted in the same way.
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(name))) << e.message().toStdString();
        }
        EXPECT_TRUE(document.isEmpty());
    }
    // The same document takes a good file after three refused ones.
    RtfReader::readFile(good, &document);
    EXPECT_EQ(document.toPlainText(), "Hello");
}

TEST(RtfReader, LoadingIsNotAnUndoStep)
{
    QTextDocument document;
    document.setPlainText("typed before");
    RtfReader::read("{\\rtf1 Loaded}", &document);
    // Undo must still be switched on for later typing, but with no step on the stack that would
    // take the loaded text away.
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_FALSE(document.isUndoAvailable());
}

// The document is built in one edit block; after reading, and after a read
// that was refused half-way, it reports each edit again.
TEST(RtfReader, DocumentReportsEditsAfterReading)
{
    // The second text has a paragraph and a letter before the run of MaxCharacters letters, so it
    // goes over the limit after some content has been read.
    for (const QByteArray& rtf : { QByteArray("{\\rtf1 Loaded\\par}"),
                                   "{\\rtf1 a\\par b" + QByteArray(RtfReader::MaxCharacters, 'x') + "}" }) {
        QTextDocument document;
        document.documentLayout(); // laid out as in a text box
        try {
            RtfReader::read(rtf, &document);
        } catch (const FileError&) {
        }
        // Connected after the read, so changes made by the reader itself are not counted.
        int changes = 0;
        QObject::connect(&document, &QTextDocument::contentsChanged, [&] { ++changes; });
        // One insertion must give exactly one signal. If an edit block were still open, Qt would
        // hold the signal back and the count would stay 0.
        QTextCursor(&document).insertText("typed");
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(document.toPlainText().startsWith("typed"));
    }
}

TEST(RtfReader, SurvivesHostileStructure)
{
    const QByteArray deep = QByteArray(200000, '{');
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        { "groups nested far beyond the limit, closed",
            "{\\rtf1 " + QByteArray(30000, '{') + "\\b x" + QByteArray(30000, '}') + "y}", "xy" },
        { "groups nested far beyond the limit, never closed", "{\\rtf1 a" + deep + "b", "ab" },
        { "an ignorable destination nested deeply", "{\\rtf1 a{\\*" + deep + "}b", "a" },
        { "binary length beyond the data", "{\\rtf1 a\\bin2147483647 xyz}", "a" },
        { "negative binary length", "{\\rtf1 a\\bin-5 b}", "ab" },
        { "control word cut off", "{\\rtf1 a\\", "a" },
        { "hex byte cut off", "{\\rtf1 a\\'e", "ae" },
        { "overlong control word", "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}", "ab" },
        { "huge unicode skip count", "{\\rtf1\\uc2147483647\\u8364 abcdefghijklmnopqrstuvwxyz}", QString::fromUtf8("€qrstuvwxyz") },
        { "code point beyond unicode", "{\\rtf1 a\\u2147483647 b}", "a" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readRtf(c.rtf)->toPlainText(), c.text);
    }
}

TEST(RtfReader, RefusesDocumentsBeyondTheLimits)
{
    // Both inputs go exactly one over: the loop runs to MaxParagraphs inclusive, and the second
    // text has MaxCharacters + 1 letters.
    QByteArray paragraphs = "{\\rtf1 ";
    for (qint64 i = 0; i <= RtfReader::MaxParagraphs; ++i)
        paragraphs += "\\par";
    const QByteArray characters = "{\\rtf1 " + QByteArray(RtfReader::MaxCharacters + 1, 'x') + "}";
    for (const QByteArray* data : std::initializer_list<const QByteArray*> { &paragraphs, &characters }) {
        QTextDocument document;
        try {
            RtfReader::read(*data, &document);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), "The text holds more text than a text box can take.");
        }
        // What was read before the limit was reached must not stay behind as a partial document.
        EXPECT_TRUE(document.isEmpty());
    }
}

TEST(RtfReader, CapsTheColourTable)
{
    // The semicolon after \\colortbl fills index 0, so the colour written for i lands at index i,
    // and its red value i % 256 tells which entry was used. The table runs 99 entries past the
    // last index that is kept.
    QByteArray rtf = "{\\rtf1{\\colortbl;";
    for (int i = 1; i < RtfReader::MaxColors + 100; ++i)
        rtf += "\\red" + QByteArray::number(i % 256) + "\\green1\\blue2;";
    rtf += "}{\\cf" + QByteArray::number(RtfReader::MaxColors - 1) + " kept}{\\cf" + QByteArray::number(RtfReader::MaxColors + 50) + " dropped}}";
    const auto document = readRtf(rtf);
    // MaxColors - 1 is the last index kept. MaxColors + 50 was present in the data but cut off, so
    // it acts like an index outside the table.
    EXPECT_EQ(foregroundOf(formatOf(*document, "kept")), QColor((RtfReader::MaxColors - 1) % 256, 1, 2));
    EXPECT_FALSE(foregroundOf(formatOf(*document, "dropped")).isValid());
}

// Every cut and thousands of random corruptions of a real document read without a crash.
TEST(RtfReader, NeverCrashesOnDamagedFiles)
{
    // Stops here when the fixture cannot be read: the corruption loop needs at least one byte to
    // pick from.
    const QByteArray source = readAll(QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/rtf/abiword_card.rtf"));
    ASSERT_FALSE(source.isEmpty());
    // One document serves all the reads, so each read also starts from whatever the one before
    // left in it.
    QTextDocument document;
    // A FileError is a valid answer to damaged data. Another type of exception is not caught here
    // and fails the test.
    auto readOrRefuse = [&](const QByteArray& data) {
        try {
            RtfReader::read(data, &document);
        } catch (const FileError&) {
        }
    };
    // Shortens the file in steps of 7 bytes, starting from no data at all.
    for (qsizetype cut = 0; cut <= source.size(); cut += 7)
        readOrRefuse(source.left(cut));

    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    QRandomGenerator random(12345);
    // Characters that matter to the RTF syntax, digits, letters found in control words and two
    // bytes above 7F. They are likelier to change the structure than random bytes would be.
    const char alphabet[] = "{}\\'*0123456789-abcdefuxbinplarfs; \n\xe9\x83";
    for (int round = 0; round < 2000; ++round) {
        QByteArray data = source;
        const int edits = 1 + random.bounded(20);
        for (int e = 0; e < edits; ++e) {
            // The size is asked for again on each edit because insertions make the data longer.
            // bounded leaves out its upper end, so the position is a valid index; below, the 1
            // taken off sizeof keeps out the string's closing null.
            const int at = random.bounded(int(data.size()));
            const char c = alphabet[random.bounded(int(sizeof alphabet - 1))];
            if (random.bounded(2))
                data[at] = c;
            else
                data.insert(at, c);
        }
        readOrRefuse(data);
    }
    SUCCEED();
}
