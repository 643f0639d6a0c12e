/*
 * Checks how text set in symbol fonts becomes Unicode. The face name and charset first select an
 * encoding, and that encoding then decides what each character turns into. The last test goes
 * through the byte values one by one, so that a wrong table entry cannot turn a picture into a
 * plausible letter or digit.
 */
#include "formats/symbol_fonts.h"

#include <gtest/gtest.h>

TEST(SymbolFonts, EncodingComesFromTheFaceOrTheSymbolCharset)
{
    // Names match whole, ignoring case and outer spaces: " Wingdings" is recognised, while
    // "Symbolic Sans" is not Symbol and "Wingdings 3" is only pictorial. Charset 2 makes an
    // unknown face such as "Some Dingbats" pictorial.
    const struct {
        const char* face;
        int charSet;
        SymbolEncoding encoding;
    } cases[] = {
        { "Symbol", 2, SymbolEncoding::Symbol },       { "symbol", 0, SymbolEncoding::Symbol },
        { " Wingdings", 2, SymbolEncoding::Wingdings }, { "WINGDINGS", 1, SymbolEncoding::Wingdings },
        { "Webdings", 0, SymbolEncoding::Pictorial },  { "Wingdings 3", 2, SymbolEncoding::Pictorial },
        { "MT Extra", 0, SymbolEncoding::Pictorial },  { "Some Dingbats", 2, SymbolEncoding::Pictorial },
        { "Arial", 0, SymbolEncoding::None },          { "Symbolic Sans", 0, SymbolEncoding::None },
        { "", -1, SymbolEncoding::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(symbolEncodingOf(c.face, c.charSet), c.encoding) << c.face << " " << c.charSet;
}

TEST(SymbolFonts, BytesAndPrivateUseCharactersMapToWhatTheGlyphsShow)
{
    // A character can arrive as a plain byte or as 0xF000 plus that byte, so 'p' and U+F070 both
    // give π. Values without an entry, such as 0x80, stay as they are. Pictorial text moves into
    // the private use range, 'a' to U+F061, but keeps its spaces.
    const struct {
        SymbolEncoding encoding;
        QString text;
        QString shown;
    } cases[] = {
        { SymbolEncoding::Symbol, "apDSrW", QString::fromUtf8("απΔΣρΩ") },
        { SymbolEncoding::Symbol, "(1+2)=3", "(1+2)=3" }, // brackets, signs and digits are themselves
        { SymbolEncoding::Symbol, QString::fromUtf8("\u00b7\u00b9\u00a3\u00ae\u00e5\u00f2"), QString::fromUtf8("•≠≤→∑∫") },
        { SymbolEncoding::Symbol, QString::fromUtf16(u"\uF070\uF0B7\uF044"), QString::fromUtf8("π•Δ") },
        { SymbolEncoding::Symbol, QString::fromUtf16(u"\uF080\u0080\uF0FF"), QString::fromUtf16(u"\uF080\u0080\uF0FF") },
        { SymbolEncoding::Symbol, QString::fromUtf8("π €"), QString::fromUtf8("π €") }, // already Unicode
        { SymbolEncoding::Wingdings, QString::fromUtf8("l\u00a7\u00d8\u00fcJ"), QString::fromUtf8("●▪⮚✔☺") },
        { SymbolEncoding::Wingdings, "012", QString::fromUtf8("📁📂📄") },
        { SymbolEncoding::Wingdings, QString::fromUtf16(u"\uF0FC \uF06E"), QString::fromUtf8("✔ ■") },
        { SymbolEncoding::Pictorial, "a 1", QString::fromUtf16(u"\uF061 \uF031") },
        { SymbolEncoding::None, QString::fromUtf16(u"p1\uF0B7"), QString::fromUtf16(u"p1\uF0B7") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(symbolTextToUnicode(c.encoding, c.text), c.shown) << c.text.toStdString();
}

TEST(SymbolFonts, NoSymbolOrWingdingsByteBecomesADigitOrLetter)
{
    // Only bytes that show the same character in the font may map to ASCII.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        const char32_t wingdings = symbolCharacter(SymbolEncoding::Wingdings, char16_t(byte));
        EXPECT_FALSE(wingdings < 0x80 && wingdings != 0) << std::hex << byte;
        const char32_t symbol = symbolCharacter(SymbolEncoding::Symbol, char16_t(byte));
        if (symbol < 0x80 && symbol != 0) {
            EXPECT_EQ(symbol, char32_t(byte)) << std::hex << byte;
        }
    }
}
