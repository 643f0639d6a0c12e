/*
 * Turns a QTextDocument into RTF bytes in two passes over its blocks and fragments. The first pass
 * resolves every character format just to number the fonts and colours, because the header tables
 * must stand before the text that refers to them. The second writes paragraph settings, then
 * formatting changes and text, resolving the same formats again and so getting the same numbers.
 * Output is plain ASCII, with other characters escaped. Two pieces of state link the steps: the
 * run formatting already in force, and whether the last control word still needs a delimiter. A
 * Writer serves one document and one call of write().
 */
#include "formats/rtf_writer.h"

#include "system/atomic_file.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Twentieths of a point, so distances are capped at 31680 / 20 = 1584 points either way.
constexpr int MaxTwips = 31680;
constexpr int MaxHalfPoints = 3276;

// Unicode characters that windows-1252 holds above 0x7F, with their bytes.
const QHash<char16_t, uchar>& ansiBytes()
{
    // Built once, on first use, by decoding each high byte and storing the result in reverse: 0x80
    // decodes to U+20AC, so U+20AC maps back to 0x80.
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> t;
        QStringDecoder decoder("windows-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString s = decoder.decode(QByteArray(1, char(b)));
            // Skip bytes the code page leaves undefined (decoded as C1 controls or U+FFFD).
            if (s.size() == 1 && (s[0].unicode() < 0x80 || s[0].unicode() > 0x9F) && s[0] != QChar::ReplacementCharacter)
                t.insert(s[0].unicode(), uchar(b));
        }
        return t;
    }();
    return table;
}

// The formatting of one run in RTF units. The defaults must match what a reader assumes after the
// header (font 0 from \deff0, 24 half points, everything else off), since change() writes nothing
// for values that equal them.
struct RunState {
    int font = 0;
    int halfPoints = 24;
    int foreground = 0;
    int background = 0;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = QTextCharFormat::NoUnderline;
    int script = QTextCharFormat::AlignNormal; // AlignSuperScript or AlignSubScript, else AlignNormal
    int raise = 0; // half points above the base line (below it when negative)
};

// Points to twentieths of a point, rounded: 36 points give 720, while 0.02 points give 0, which
// callers treat as nothing to write.
int twips(qreal points) { return std::clamp(int(qRound(points * 20)), -MaxTwips, MaxTwips); }

QString familyOf(const QFont& font)
{
    const QStringList families = font.families();
    return families.isEmpty() ? font.family() : families.first();
}

class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : m_document(document)
        , m_defaultFont(document.defaultFont())
    {
        // Registering the default family before any other gives it index 0, the font that \deff0
        // in the header names. Sizes set in pixels are converted at 0.75 points each, so 16 pixels
        // count as 12 points.
        m_defaultFamily = familyOf(m_defaultFont);
        m_defaultPoints = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
            : m_defaultFont.pixelSize() > 0             ? m_defaultFont.pixelSize() * 0.75
                                                        : 12.0;
        fontIndex(m_defaultFamily);
    }

    QByteArray write();

private:
    RunState resolve(const QTextCharFormat& format);
    int fontIndex(const QString& family);
    int colorIndex(const QBrush& brush);

    void word(const char* name);
    void word(const char* name, int value);
    void change(const RunState& to);
    void paragraph(const QTextBlockFormat& format);
    void text(const QString& text);
    void escaped(const QString& text, bool inTable);
    void literal(char c);

    // Held by reference, so the document must outlive the Writer and stay unchanged between the
    // two passes.
    const QTextDocument& m_document;
    QFont m_defaultFont;
    QString m_defaultFamily;
    qreal m_defaultPoints = 12;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<QRgb> m_colors; // entry 0 is the automatic colour
    QHash<QRgb, int> m_colorIndex;

    QByteArray m_out;
    bool m_needSpace = false; // the last control word needs a delimiter before text
    // What a reader has in force at the end of m_out. It carries over from one paragraph to the
    // next, because \pard resets paragraph settings only.
    RunState m_current;
};

// Returns the family's number in the font table, adding it on first sight. Semicolons are removed
// because one ends a font table entry; names that differ only in them share a number.
int Writer::fontIndex(const QString& family)
{
    QString name = family;
    name.remove(QLatin1Char(';'));
    const auto it = m_fontIndex.constFind(name);
    if (it != m_fontIndex.constEnd())
        return it.value();
    const int index = int(m_fonts.size());
    m_fonts.append(name);
    m_fontIndex.insert(name, index);
    return index;
}

// Returns the colour's number in the colour table. Number 0 is the empty first entry and stands
// for no brush, so m_colors[0] has number 1. Alpha is not kept: colours that differ only in it
// share an entry.
int Writer::colorIndex(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb() | 0xFF000000u;
    const auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd())
        return it.value();
    const int index = int(m_colors.size()) + 1;
    m_colors.push_back(rgb);
    m_colorIndex.insert(rgb, index);
    return index;
}

// Works out the effective formatting of a run, with attributes the format leaves unset taken from
// the default font. It also registers the font and colours, which is why the first pass of write()
// calls it and discards the result.
RunState Writer::resolve(const QTextCharFormat& format)
{
    const QFont font = format.font().resolve(m_defaultFont);
    RunState s;
    const QString family = familyOf(font);
    s.font = fontIndex(family.isEmpty() ? m_defaultFamily : family);
    qreal points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() > 0 ? font.pixelSize() * 0.75 : m_defaultPoints;
    // At least 1, so that a tiny size does not round to zero: 10.5 points give 21, 0.1 points give
    // 1.
    s.halfPoints = std::clamp(int(qRound(points * 2)), 1, MaxHalfPoints);
    s.bold = font.weight() >= QFont::DemiBold;
    s.italic = font.italic();
    s.strike = font.strikeOut();
    // An explicit underline style comes first, since the font's own flag cannot tell a wave or
    // dashes from a single line.
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        s.underline = format.underlineStyle();
    else
        s.underline = font.underline() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    if (s.underline == QTextCharFormat::SpellCheckUnderline)
        s.underline = QTextCharFormat::NoUnderline; // marks of the spell checker, not of the text
    s.foreground = colorIndex(format.foreground());
    s.background = colorIndex(format.background());
    const QTextCharFormat::VerticalAlignment vertical = format.verticalAlignment();
    if (vertical == QTextCharFormat::AlignSuperScript || vertical == QTextCharFormat::AlignSubScript)
        s.script = vertical;
    else if (format.hasProperty(QTextFormat::TextBaselineOffset))
        // The offset is in percent of the font size.
        s.raise = std::clamp(int(qRound(format.baselineOffset() * s.halfPoints / 100)), -MaxHalfPoints, MaxHalfPoints);
    return s;
}

void Writer::word(const char* name)
{
    m_out += '\\';
    m_out += name;
    // Only noted here, as another control word or escape ends this one by its backslash and needs
    // no space.
    m_needSpace = true;
}

void Writer::word(const char* name, int value)
{
    m_out += '\\';
    m_out += name;
    m_out += QByteArray::number(value);
    m_needSpace = true;
}

// Writes a plain character, first closing a pending control word. Without the space, \b followed
// by "old" would be read as \bold, and \fs24 followed by "5" as \fs245. A reader swallows that one
// space.
void Writer::literal(char c)
{
    if (m_needSpace) {
        m_out += ' ';
        m_needSpace = false;
    }
    m_out += c;
}

const char* underlineWord(int style)
{
    switch (style) {
    case QTextCharFormat::NoUnderline: return "ulnone";
    case QTextCharFormat::DotLine: return "uld";
    case QTextCharFormat::DashUnderline: return "uldash";
    case QTextCharFormat::DashDotLine: return "uldashd";
    case QTextCharFormat::DashDotDotLine: return "uldashdd";
    case QTextCharFormat::WaveUnderline: return "ulwave";
    default: return "ul";
    }
}

void Writer::change(const RunState& to)
{
    RunState& from = m_current;
    if (to.font != from.font)
        word("f", to.font);
    if (to.halfPoints != from.halfPoints)
        word("fs", to.halfPoints);
    if (to.bold != from.bold)
        to.bold ? word("b") : word("b", 0);
    if (to.italic != from.italic)
        to.italic ? word("i") : word("i", 0);
    if (to.underline != from.underline)
        word(underlineWord(to.underline));
    if (to.strike != from.strike)
        to.strike ? word("strike") : word("strike", 0);
    if (to.foreground != from.foreground)
        word("cf", to.foreground);
    if (to.background != from.background)
        word("highlight", to.background);
    if (to.script != from.script) {
        if (to.script == QTextCharFormat::AlignSuperScript)
            word("super");
        else if (to.script == QTextCharFormat::AlignSubScript)
            word("sub");
        else
            word("nosupersub");
    }
    // \dn takes a positive distance, so -6 becomes \dn6.
    if (to.raise != from.raise)
        to.raise >= 0 ? word("up", to.raise) : word("dn", -to.raise);
    m_current = to;
}

// Starts from \pard, which clears the previous paragraph's settings; left alignment and zero
// distances can then be left out.
void Writer::paragraph(const QTextBlockFormat& format)
{
    word("pard");
    const Qt::Alignment h = format.alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignJustify)
        word("qj");
    else if (h & Qt::AlignHCenter)
        word("qc");
    else if (h & Qt::AlignRight)
        word("qr");
    // RTF has a single left indent here, so indent levels are added to the margin: 2 levels of 40
    // points and no margin give 80 points, \li1600.
    const qreal left = format.leftMargin() + format.indent() * m_document.indentWidth();
    if (const int v = twips(left))
        word("li", v);
    if (const int v = twips(format.rightMargin()))
        word("ri", v);
    if (const int v = twips(format.textIndent()))
        word("fi", v);
    if (const int v = twips(format.topMargin()))
        word("sb", v);
    if (const int v = twips(format.bottomMargin()))
        word("sa", v);
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value counts in 240ths of a single line, so 100 percent gives 240 and
        // 150 percent gives 360.
        word("sl", std::clamp(int(qRound(format.lineHeight() * 2.4)), 1, MaxTwips));
        word("slmult", 1);
        break;
    case QTextBlockFormat::MinimumHeight:
        // Positive means at least this height. Zero is not written, as \sl0 would mean automatic
        // spacing.
        if (const int v = std::clamp(twips(format.lineHeight()), 0, MaxTwips)) {
            word("sl", v);
            word("slmult", 0);
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int v = std::clamp(twips(format.lineHeight()), 0, MaxTwips)) {
            // The negative sign makes the height exact: 18 points become \sl-360.
            word("sl", -v);
            word("slmult", 0);
        }
        break;
    default:
        break;
    }
}

// Writes text: ASCII as it is, windows-1252 characters as \'hh, others as \uN\'3f.
void Writer::escaped(const QString& text, bool inTable)
{
    const auto& ansi = ansiBytes();
    static const char hex[] = "0123456789abcdef";
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' || c == '{' || c == '}') {
                literal('\\');
                m_out += char(c);
            } else {
                literal(char(c));
            }
            continue;
        }
        // These forms belong to body text. In a font name a tab is dropped and a no-break space
        // becomes \'a0.
        if (!inTable) {
            switch (c) {
            case '\t': word("tab"); continue;
            case 0x2028: word("line"); continue;
            case 0x00A0: m_out += "\\~"; m_needSpace = false; continue;
            case 0x00AD: m_out += "\\-"; m_needSpace = false; continue;
            case 0x2011: m_out += "\\_"; m_needSpace = false; continue;
            case 0xFFFC: continue; // an embedded object
            default: break;
            }
        }
        // Control characters left over here are dropped, line feeds included.
        if (c < 0x20 || c == 0x7F)
            continue;
        const auto it = ansi.constFind(c);
        if (it != ansi.constEnd()) {
            m_out += "\\'";
            m_out += hex[it.value() >> 4];
            m_out += hex[it.value() & 15];
            m_needSpace = false;
        } else {
            // The fallback for readers without Unicode, as an escape: a literal
            // '?' after the number makes some readers drop the next character.
            word("u", int(qint16(c)));
            m_out += "\\'3f";
            m_needSpace = false;
        }
    }
}

void Writer::text(const QString& text) { escaped(text, false); }

QByteArray Writer::write()
{
    // The tables first: every font and colour the runs use.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        // An empty block has no fragments, so its own character format is used; this keeps the
        // font and size of blank lines. The second pass has the same test, and both must visit the
        // same formats or a run could name a missing table entry.
        if (block.length() <= 1)
            resolve(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            resolve(it.fragment().charFormat());
    }

    // One byte per character plus room for the tables is only a first guess; escapes can make the
    // array grow.
    m_out.reserve(m_document.characterCount() + 1024);
    m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        // The space after \fcharset0 is already written; a second one would become part of the
        // name.
        m_needSpace = false;
        escaped(m_fonts[i], true);
        m_out += ";}";
    }
    // The lone semicolon is the empty entry 0, the automatic colour.
    m_out += "}\n{\\colortbl ;";
    for (const QRgb rgb : m_colors)
        m_out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
            + QByteArray::number(qBlue(rgb)) + ';';
    m_out += "}\n{\\*\\generator Quillo Card;}\\viewkind4\n";
    m_needSpace = false;

    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        paragraph(block.blockFormat());
        if (block.length() <= 1)
            change(resolve(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            change(resolve(fragment.charFormat()));
            text(fragment.text());
        }
        word("par");
        m_out += '\n';
        // The line break already ends \par and is not text to a reader, so no space is due.
        m_needSpace = false;
    }
    m_out += "}\n";
    return m_out;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document) { return Writer(document).write(); }

void RtfWriter::writeFile(const QString& fileName, const QTextDocument& document)
{
    // The conversion finishes in memory before the file function is called.
    writeFileAtomically(fileName, write(document));
}
