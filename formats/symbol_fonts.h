#pragma once
// Text in symbol fonts (Symbol, Wingdings and other pictorial fonts).
//
// Such fonts put Greek letters, mathematical signs or pictures where other fonts
// have Latin letters and digits; programs that write them give either the font's
// byte (0x20..0xFF) or that byte in the private-use area (U+F020..U+F0FF). Drawn
// with another font, those characters come out as Latin letters, digits or
// nothing. The Symbol and Wingdings bytes are mapped to the Unicode characters
// they show; the bytes of other pictorial fonts are put into the private-use
// area, where only the font itself (when installed) draws them.

#include <QString>

enum class SymbolEncoding {
    None,      // an ordinary text font
    Symbol,    // the Symbol font: Greek letters, mathematical signs, arrows
    Wingdings, // the Wingdings font: pictures, bullets, arrows
    Pictorial, // another symbol font whose glyphs have no Unicode mapping here
};

// Windows character set of fonts whose bytes are glyph numbers.
constexpr int kSymbolCharset = 2;

// The encoding of text in a font of this face name and Windows character set:
// a face named Symbol or Wingdings uses its own table; any other face with the
// symbol character set, or a known pictorial face, is Pictorial.
SymbolEncoding symbolEncodingOf(const QString& face, int charSet);

// The character that a character of text in the font shows: the font's byte
// (U+0020..U+00FF) or that byte in the private-use area (U+F020..U+F0FF)
// mapped; 0 for other characters, bytes the font has no glyph for, and None.
char32_t symbolCharacter(SymbolEncoding encoding, char16_t c);

// Text whose characters are the font's bytes (U+0020..U+00FF) or those bytes in
// the private-use area (U+F020..U+F0FF), as the Unicode text it shows. Other
// characters, and bytes the font has no glyph for, are kept.
QString symbolTextToUnicode(SymbolEncoding encoding, const QString& text);
