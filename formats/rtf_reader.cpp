#include "formats/rtf_reader.h"

#include "formats/font_faces.h"
#include "formats/rtf_codepages.h"
#include "formats/symbol_fonts.h"
#include "system/file_error.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Why data could not be read; read() and readFile() turn it into a FileError.
struct RtfDataError {
    enum Kind { NotRtf, TooLarge } kind;
};

// Twips are clamped to this (about 22 inches) so that no layout gets absurd values.
constexpr int MaxTwips = 31680;
// A font size in half points: 1 to 1638 pt.
constexpr int MaxHalfPoints = 3276;
// Applied to the raw bytes while they are gathered and to the decoded name when the entry is
// stored.
constexpr int MaxFontNameLength = 256;

enum class Dest : quint8 { Text, FontTable, ColorTable, FieldInstruction };

// Vertical position of characters: \super and \sub.
enum class Script : quint8 { Normal, Super, Sub };

// The character formatting in effect at one point of the text. The defaults are also what \plain
// restores; 24 half points are 12 pt, the size finish gives the document's default font.
struct CharState {
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = 24;
    int foreground = 0; // colour table index; 0 or unknown: automatic
    int background = 0;
    int raise = 0; // \up (above 0) or \dn (below 0), in half points
    Script script = Script::Normal;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false; // \v: text that is not shown
    quint8 underline = QTextCharFormat::NoUnderline;

    // Runs are split and formats are cached by this comparison, so a new field must be added here;
    // otherwise text that differs only in that field would take the format of its neighbour.
    bool operator==(const CharState& o) const
    {
        return font == o.font && halfPoints == o.halfPoints && foreground == o.foreground && background == o.background
            && raise == o.raise && script == o.script && bold == o.bold && italic == o.italic && strike == o.strike
            && hidden == o.hidden && underline == o.underline;
    }
    bool operator!=(const CharState& o) const { return !(*this == o); }
};

// The small fields are packed into one integer without overlap: script takes the two lowest bits,
// the four flags bits 2 to 5, and the underline style the bits from 6 up.
struct CharStateHash {
    size_t operator()(const CharState& s) const
    {
        size_t h = std::hash<int>()(s.font);
        for (const int v : { s.halfPoints, s.foreground, s.background, s.raise,
                             int(s.script) | s.bold << 2 | s.italic << 3 | s.strike << 4 | s.hidden << 5 | s.underline << 6 })
            h = h * 31 + std::hash<int>()(v);
        return h;
    }
};

enum Align : quint8 { AlignLeft, AlignCenter, AlignRight, AlignJustify };

// The paragraph formatting in effect, kept in the file's units; makeBlockFormat converts it.
// lineMultiple holds \slmult, which changes how line is understood, so the two are interpreted
// only when both are known.
struct ParaState {
    quint8 align = AlignLeft;
    bool lineMultiple = false;
    int left = 0; // twips
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    int line = 0; // \sl: 0 automatic

    bool operator==(const ParaState& o) const
    {
        return align == o.align && lineMultiple == o.lineMultiple && left == o.left && right == o.right
            && firstLine == o.firstLine && before == o.before && after == o.after && line == o.line;
    }
    bool operator!=(const ParaState& o) const { return !(*this == o); }
};

// All that a closing brace restores. A new group starts as a copy of the one around it, so
// formatting is inherited inwards and changes are forgotten at the brace.
struct GroupState {
    CharState chr;
    ParaState para;
    int unicodeSkip = 1; // \uc
    Dest dest = Dest::Text;
};

struct FontEntry {
    QString name;
    int codePage = 0; // 0: the document's code page
    // Symbol fonts: \uN in the private-use area of a Symbol or Wingdings font
    // maps to the character shown; bytes (\'hh) do when the charset is SYMBOL.
    SymbolEncoding symbols = SymbolEncoding::None;
    bool symbolCharset = false;
};

// The actions the parser knows, not the control words themselves: several words can share one
// action, as \row and \nestrow share Par.
enum class Word : quint8 {
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U,
    // destinations
    FontTable, ColorTable, Skip, Field, FieldInstruction, Upr,
    // font and colour tables
    FontCharset, CodePage, Red, Green, Blue,
    // characters
    Plain, Bold, Italic, Strike, Hidden, Underline, UnderlineNone, UnderlineDotted, UnderlineDash, UnderlineDashDot,
    UnderlineDashDotDot, UnderlineWave, FontSize, Font, Foreground, Background, Super, Sub, NoSuperSub, Up, Down,
    // footnotes
    FootnoteMark, FootnoteStart, FootnoteArabic, FootnoteLowerAlpha, FootnoteUpperAlpha, FootnoteLowerRoman,
    FootnoteUpperRoman,
    // paragraphs
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Sl, SlMult, Par, Break,
    // special characters
    Tab, Line, Cell, Emdash, Endash, Emspace, Enspace, Qmspace, Bullet, Lquote, Rquote, Ldblquote, Rdblquote,
    Zwj, Zwnj, Zwbo, Ltrmark, Rtlmark,
};

// The keys are views of string literals, which live as long as the program. A word missing here is
// ignored by controlWord and the text of its group is still read, so a destination whose content
// must not appear has to be listed as Skip.
const std::unordered_map<std::string_view, Word>& wordTable()
{
    static const std::unordered_map<std::string_view, Word> table = {
        { "ansi", Word::Ansi }, { "mac", Word::Mac }, { "pc", Word::Pc }, { "pca", Word::Pca },
        { "ansicpg", Word::AnsiCpg }, { "deff", Word::Deff }, { "uc", Word::Uc }, { "u", Word::U },

        { "fonttbl", Word::FontTable }, { "colortbl", Word::ColorTable }, { "field", Word::Field },
        { "fldinst", Word::FieldInstruction }, { "upr", Word::Upr },
        // Destinations whose content is not text of the document.
        { "stylesheet", Word::Skip }, { "info", Word::Skip }, { "pict", Word::Skip }, { "object", Word::Skip },
        { "header", Word::Skip }, { "headerl", Word::Skip }, { "headerr", Word::Skip }, { "headerf", Word::Skip },
        { "footer", Word::Skip }, { "footerl", Word::Skip }, { "footerr", Word::Skip }, { "footerf", Word::Skip },
        { "footnote", Word::Skip }, { "annotation", Word::Skip }, { "xe", Word::Skip },
        { "tc", Word::Skip }, { "txe", Word::Skip }, { "rxe", Word::Skip }, { "pn", Word::Skip },
        { "nonshppict", Word::Skip }, { "shprslt", Word::Skip }, { "shpinst", Word::Skip }, { "do", Word::Skip },
        { "listtable", Word::Skip }, { "listoverridetable", Word::Skip }, { "revtbl", Word::Skip },
        { "rsidtbl", Word::Skip }, { "generator", Word::Skip }, { "template", Word::Skip }, { "nextfile", Word::Skip },
        { "ftnsep", Word::Skip }, { "ftnsepc", Word::Skip }, { "ftncn", Word::Skip }, { "aftnsep", Word::Skip },
        { "aftnsepc", Word::Skip }, { "aftncn", Word::Skip }, { "filetbl", Word::Skip }, { "pgdsctbl", Word::Skip },
        { "themedata", Word::Skip }, { "colorschememapping", Word::Skip }, { "latentstyles", Word::Skip },
        { "datastore", Word::Skip }, { "xmlnstbl", Word::Skip }, { "mmathPr", Word::Skip }, { "bkmkstart", Word::Skip },
        { "bkmkend", Word::Skip }, { "objdata", Word::Skip }, { "falt", Word::Skip }, { "panose", Word::Skip },

        { "fcharset", Word::FontCharset }, { "cpg", Word::CodePage },
        { "red", Word::Red }, { "green", Word::Green }, { "blue", Word::Blue },

        { "plain", Word::Plain }, { "b", Word::Bold }, { "i", Word::Italic }, { "strike", Word::Strike },
        { "striked", Word::Strike }, { "v", Word::Hidden }, { "ul", Word::Underline }, { "ulnone", Word::UnderlineNone },
        { "uldb", Word::Underline }, { "ulw", Word::Underline }, { "ulth", Word::Underline },
        { "uld", Word::UnderlineDotted }, { "ulthd", Word::UnderlineDotted },
        { "uldash", Word::UnderlineDash }, { "ulthdash", Word::UnderlineDash }, { "ulldash", Word::UnderlineDash },
        { "ulthldash", Word::UnderlineDash }, { "uldashd", Word::UnderlineDashDot },
        { "ulthdashd", Word::UnderlineDashDot }, { "uldashdd", Word::UnderlineDashDotDot },
        { "ulthdashdd", Word::UnderlineDashDotDot }, { "ulwave", Word::UnderlineWave },
        { "ulhwave", Word::UnderlineWave }, { "ululdbwave", Word::UnderlineWave },
        { "fs", Word::FontSize }, { "f", Word::Font }, { "cf", Word::Foreground }, { "highlight", Word::Background },
        { "cb", Word::Background }, { "chcbpat", Word::Background }, { "super", Word::Super }, { "sub", Word::Sub },
        { "nosupersub", Word::NoSuperSub }, { "up", Word::Up }, { "dn", Word::Down },

        { "chftn", Word::FootnoteMark }, { "ftnstart", Word::FootnoteStart }, { "ftnnar", Word::FootnoteArabic },
        { "ftnnalc", Word::FootnoteLowerAlpha }, { "ftnnauc", Word::FootnoteUpperAlpha },
        { "ftnnrlc", Word::FootnoteLowerRoman }, { "ftnnruc", Word::FootnoteUpperRoman },

        { "pard", Word::Pard }, { "ql", Word::Ql }, { "qc", Word::Qc }, { "qr", Word::Qr }, { "qj", Word::Qj },
        { "qd", Word::Qj }, { "li", Word::Li }, { "lin", Word::Li }, { "ri", Word::Ri }, { "rin", Word::Ri },
        { "fi", Word::Fi }, { "sb", Word::Sb }, { "sa", Word::Sa }, { "sl", Word::Sl }, { "slmult", Word::SlMult },
        { "par", Word::Par }, { "sect", Word::Break }, { "page", Word::Break }, { "row", Word::Par },
        { "nestrow", Word::Par },

        { "tab", Word::Tab }, { "line", Word::Line }, { "cell", Word::Cell }, { "nestcell", Word::Cell },
        { "emdash", Word::Emdash }, { "endash", Word::Endash }, { "emspace", Word::Emspace },
        { "enspace", Word::Enspace }, { "qmspace", Word::Qmspace }, { "bullet", Word::Bullet },
        { "lquote", Word::Lquote }, { "rquote", Word::Rquote }, { "ldblquote", Word::Ldblquote },
        { "rdblquote", Word::Rdblquote }, { "zwj", Word::Zwj }, { "zwnj", Word::Zwnj }, { "zwbo", Word::Zwbo },
        { "ltrmark", Word::Ltrmark }, { "rtlmark", Word::Rtlmark },
    };
    return table;
}

// Bytes that end a run of plain text: group and control characters, and the
// control codes that RTF ignores in text (CR, LF, NUL, ...). Tab stays text.
const std::array<bool, 256>& specialBytes()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t {};
        for (int c = 0; c < 0x20; ++c)
            t[c] = c != '\t';
        t['{'] = t['}'] = t['\\'] = true;
        return t;
    }();
    return table;
}

// Control characters other than tab are not text, and the object replacement
// character stands for an embedded object in a document: both are dropped
// wherever they come from (raw bytes, \'hh, \uN), so that what is read can be
// written and read back the same.
bool isDroppedCharacter(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F || c == 0xFFFC; }

// Returns -1 for anything but a hexadecimal digit, which lets the caller recognise a malformed
// \'hh.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int clampTwips(int value) { return std::clamp(value, -MaxTwips, MaxTwips); }

class Parser {
public:
    // The document keeps the first `kept` characters of the text (see RtfReader::readStart).
    Parser(const QByteArray& data, QTextDocument* document, qint64 kept)
        : m_p(data.constData())
        , m_end(data.constData() + data.size())
        , m_document(document)
        , m_cursor(document)
        , m_kept(kept)
    {
        m_stack.reserve(64);
    }
    ~Parser()
    {
        if (m_editing)
            m_cursor.endEditBlock();
    }

    void run();
    // Whether text or paragraphs were left out of the document.
    bool leftOut() const { return m_leftOut; }

private:
    // The reference is valid only until a group is pushed or popped, as the vector may move its
    // elements.
    GroupState& state() { return m_stack.back(); }

    void pushGroup();
    void popGroup();
    void controlSequence();
    void controlWord(std::string_view word, bool hasParam, int param);
    void textSpan();
    void skipGroup();
    void skipBinary(int length);

    void tableText(char c);
    void openField();
    void closeField();
    void insertSymbol(const QByteArray& instruction);
    QString footnoteNumber(int number) const;
    void commitFont();
    void decodeFontBytes();
    void commitColor();

    void appendBytes(const char* data, qsizetype size);
    void appendChar(char32_t c);
    void flushBytes();
    void flushRun();
    void endParagraph();
    void setBlockFormats();
    void ensureBlock();
    void finish();

    QStringDecoder* decoderFor(int codePage);
    QStringDecoder* runDecoder();
    QTextCharFormat charFormat(const CharState& s);
    QTextBlockFormat blockFormat(const ParaState& s);
    QTextBlockFormat makeBlockFormat(const ParaState& s) const;
    QColor color(int index) const;
    FontEntry* font(int number);
    // The font of a run: its own, or the document's default for -1.
    const FontEntry* fontOrDefault(int number) { return font(number >= 0 ? number : m_defaultFont); }

    // The read position shared by the parsing methods. Each leaves it behind what it has consumed,
    // so the main loop can go on from there.
    const char* m_p;
    const char* m_end;
    QTextDocument* m_document;
    QTextCursor m_cursor;
    bool m_editing = false; // the document is built in one edit block, laid out once at its end
    // The bottom element stands for the space outside every group, so a size of 1 means that no
    // group is open.
    std::vector<GroupState> m_stack;
    int m_skipChars = 0; // fallback characters still to skip after \uN
    qint64 m_overflow = 0; // open groups beyond MaxGroupDepth

    // Document
    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    std::vector<QColor> m_colors;
    bool m_colorsSeen = false;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;

    // Table entry being read
    int m_fontNumber = 0;
    size_t m_fontEntryDepth = 0; // depth of the group that holds the entry
    int m_fontCodePage = 0;
    int m_fontCharset = -1; // -1: none given
    // Kept undecoded because \fcharset or \cpg, which choose the code page, may still follow
    // within the entry.
    QByteArray m_fontBytes;
    QString m_fontName;
    bool m_fontPending = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    // Fields being read: the depth of each field's group, the characters shown
    // when it began and its instruction.
    struct Field {
        size_t depth;
        qint64 shownBefore;
        QByteArray instruction;
    };
    std::vector<Field> m_fields;
    qint64 m_shown = 0; // characters of text met so far, hidden ones excepted

    // Footnote marks: the next number and how numbers are written.
    int m_nextFootnote = 1;
    Word m_footnoteStyle = Word::FootnoteArabic;

    // Output
    CharState m_runState;
    std::string m_bytes; // undecoded bytes of the run, in its font's code page (appended to often)
    QString m_run;
    qint64 m_paragraphs = 1;
    qint64 m_runs = 0;
    qint64 m_characters = 0;
    bool m_blockPending = false; // a \par ended the last block; the next content opens one
    // How much of the text goes into the document: all of it up to m_kept
    // characters; then the rest of the paragraph where that limit falls only
    // gives the paragraph its formats; then nothing. The data is still read to
    // its end, so that it is checked the same.
    enum class Keeping : quint8 { Text, LastFormats, Nothing };
    qint64 m_kept;
    Keeping m_keeping = Keeping::Text;
    bool m_leftOut = false;
    // Formats made so far: one format object per state, so that the document
    // finds each again by its shared data instead of comparing its properties.
    std::unordered_map<CharState, QTextCharFormat, CharStateHash> m_formats;
    std::vector<std::pair<ParaState, QTextBlockFormat>> m_blockFormats; // the latest few
    // The formats of the last block, which the next one starts with.
    bool m_blockFormatsKnown = false;
    ParaState m_blockState;
    CharState m_blockCharState;
    QTextBlockFormat m_blockFormat;
    QTextCharFormat m_blockCharFormat;
};

// Checks the signature, then handles one group mark, control sequence or stretch of text per step.
// Input that ends with groups still open is accepted, and what was read so far is kept.
void Parser::run()
{
    const char* p = m_p;
    while (p < m_end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    if (m_end - p >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF)
        p += 3;
    // Six characters are enough to tell the word from a longer one: "{\rtf1" and a bare "{\rtf"
    // pass, while "{\rtfx" is another control word and is refused.
    const std::string_view head(p, size_t(std::min<qsizetype>(m_end - p, 6)));
    if (head.substr(0, 5) != "{\\rtf" || (head.size() > 5 && isLetter(head[5])))
        throw RtfDataError { RtfDataError::NotRtf };
    // Reading starts at the opening brace itself, so that the document's group goes through
    // pushGroup like any other. The word \rtf is not in the table and has no effect.
    m_p = p;

    // Inside an edit block the cursor does not lay out the paragraph again
    // after each insertion, which would make reading quadratic in its runs.
    m_cursor.beginEditBlock();
    m_editing = true;
    m_stack.push_back(GroupState()); // outside every group
    const auto& special = specialBytes();
    while (m_p < m_end) {
        const char c = *m_p;
        if (c == '{') {
            ++m_p;
            pushGroup();
        } else if (c == '}') {
            ++m_p;
            popGroup();
            if (m_stack.size() == 1)
                break; // the document's group is closed; what follows is not part of it
        } else if (c == '\\') {
            ++m_p;
            controlSequence();
        } else if (special[uchar(c)]) {
            ++m_p;
        } else {
            textSpan();
        }
    }
    finish();
}

void Parser::pushGroup()
{
    m_skipChars = 0;
    if (int(m_stack.size()) > RtfReader::MaxGroupDepth) {
        ++m_overflow; // deeper groups share the state of the deepest kept one
        return;
    }
    m_stack.push_back(m_stack.back());
}

// Undoes pushGroup. Groups beyond the depth limit were only counted, so they are counted down
// first; that keeps later closing braces matched with their own opening ones.
void Parser::popGroup()
{
    m_skipChars = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.size() <= 1)
        return;
    // Must come before the pop, since closeField still needs the format of the field's group.
    if (!m_fields.empty() && m_fields.back().depth == m_stack.size())
        closeField();
    const Dest dest = state().dest;
    // The depth test keeps an inner group from ending the entry. In {\f0{\*\panose ...}Arial;} the
    // inner brace closes at a greater depth than the one noted at \f0, so the name that follows is
    // still collected.
    if (dest == Dest::FontTable && m_fontPending && m_stack.size() <= m_fontEntryDepth)
        commitFont(); // the entry's group ends without its ';'
    m_stack.pop_back();
    // Tested after the pop, because only leaving the table itself completes the last colour; a
    // group nested inside the table does not.
    if (dest == Dest::ColorTable && state().dest != Dest::ColorTable && m_colorSet)
        commitColor(); // a last entry without its ';'
}

// Skips the rest of the current group, nested groups and binary data included.
void Parser::skipGroup()
{
    // Counts braces from inside the group, so 1 stands for the group being skipped. Control words
    // are examined only to find \bin, whose raw bytes may contain braces that must not be counted.
    int depth = 1;
    while (m_p < m_end) {
        const char c = *m_p++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) {
                m_p--; // the main loop closes the group
                return;
            }
        } else if (c == '\\' && m_p < m_end) {
            if (!isLetter(*m_p)) {
                // Stepping over the symbol keeps an escaped brace out of the count.
                ++m_p; // a control symbol: \{ \} \\ \' ...
                continue;
            }
            const char* word = m_p;
            while (m_p < m_end && isLetter(*m_p))
                ++m_p;
            const bool isBin = m_p - word == 3 && std::string_view(word, 3) == "bin";
            bool negative = false;
            if (m_p < m_end && *m_p == '-') {
                negative = true;
                ++m_p;
            }
            qint64 value = 0;
            while (m_p < m_end && isDigit(*m_p)) {
                value = std::min<qint64>(value * 10 + (*m_p - '0'), INT_MAX);
                ++m_p;
            }
            if (m_p < m_end && *m_p == ' ')
                ++m_p;
            if (isBin && !negative)
                skipBinary(int(value));
        }
    }
}

// Moves over at most what is left, so a length larger than the remaining data ends the input
// instead of passing its end. A negative length skips nothing.
void Parser::skipBinary(int length)
{
    m_p += std::min<qint64>(std::max(length, 0), m_end - m_p);
}

// Called with m_p just behind a backslash. A letter starts a control word with an optional number;
// anything else is a control symbol of one character, of which \' also takes two hexadecimal
// digits.
void Parser::controlSequence()
{
    if (m_p >= m_end)
        return;
    const char c = *m_p;
    if (isLetter(c)) {
        const char* word = m_p;
        while (m_p < m_end && isLetter(*m_p))
            ++m_p;
        // The cut limits what is looked up, not what is consumed. No word in the table is that
        // long, so a shortened name cannot match by accident.
        const std::string_view name(word, size_t(std::min<qsizetype>(m_p - word, 32)));
        bool hasParam = false;
        bool negative = false;
        qint64 value = 0;
        // A hyphen belongs to the word only when a digit follows; in "\b-x" it stays in the input
        // and is read as text.
        if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        while (m_p < m_end && isDigit(*m_p)) {
            hasParam = true;
            // Stops at INT_MAX, so that any number of digits still fits an int, with either sign.
            value = std::min<qint64>(value * 10 + (*m_p - '0'), INT_MAX);
            ++m_p;
        }
        // One space ends the control word and is not text; a second one would be.
        if (m_p < m_end && *m_p == ' ')
            ++m_p;
        const int param = int(negative ? -value : value);
        // Handled before the fallback test: even when the word is only a skipped fallback, its
        // binary bytes must be jumped over or they would be parsed as RTF. The word and its data
        // count as one fallback character.
        if (name == "bin") {
            if (m_skipChars > 0)
                --m_skipChars;
            skipBinary(hasParam ? param : 0);
            return;
        }
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        controlWord(name, hasParam, param);
        return;
    }

    ++m_p;
    if (c == '\'') {
        // Stays -1 when two hexadecimal digits do not follow. Then only \' is consumed, and the
        // characters after it are read as ordinary text.
        int byte = -1;
        if (m_end - m_p >= 2) {
            const int hi = hexValue(m_p[0]);
            const int lo = hexValue(m_p[1]);
            if (hi >= 0 && lo >= 0) {
                byte = hi * 16 + lo;
                m_p += 2;
            }
        }
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        if (byte < 0)
            return;
        const char b = char(byte);
        if (state().dest == Dest::Text)
            appendBytes(&b, 1);
        else if (state().dest == Dest::FontTable || state().dest == Dest::FieldInstruction)
            tableText(b);
        return;
    }
    if (m_skipChars > 0) {
        // A line break in the fallback is passed over without using up the count.
        if (c != '\r' && c != '\n')
            --m_skipChars;
        return;
    }
    switch (c) {
    case '*': {
        // An optional destination is skipped unless it is one read here: a
        // field's instruction, or \ud, the Unicode form of text given in \upr.
        const char* word = m_p;
        while (word < m_end && (*word == ' ' || *word == '\r' || *word == '\n'))
            ++word;
        // Starts behind the backslash, so the name compared below includes it. At the end of the
        // data the pointer may pass m_end, which the min in the next statement corrects.
        const char* wordEnd = word + 1;
        while (wordEnd < m_end && isLetter(*wordEnd))
            ++wordEnd;
        const std::string_view name(word, size_t(std::min(wordEnd, m_end) - word));
        if (name == "\\ud" || name == "\\fldinst")
            return;
        skipGroup();
        return;
    }
    case '{':
    case '}':
    case '\\':
        // Escaped characters join the undecoded bytes like plain text, which keeps them in order
        // with the bytes around them.
        if (state().dest == Dest::Text)
            appendBytes(&c, 1);
        else if (state().dest == Dest::FontTable || state().dest == Dest::FieldInstruction)
            tableText(c);
        return;
    case '\r':
    case '\n':
        // A backslash before a line break means the same as \par.
        if (state().dest == Dest::Text)
            endParagraph();
        return;
    default:
        break;
    }
    if (state().dest != Dest::Text)
        return;
    switch (c) {
    case '~': appendChar(0x00A0); break;
    case '-': appendChar(0x00AD); break;
    case '_': appendChar(0x2011); break;
    case '\t': appendChar('\t'); break;
    default: break; // \| \: and unknown symbols
    }
}

void Parser::controlWord(std::string_view name, bool hasParam, int param)
{
    const auto& table = wordTable();
    const auto it = table.find(name);
    if (it == table.end())
        return;
    const Word word = it->second;
    GroupState& s = state();
    const bool on = !hasParam || param != 0;

    switch (word) {
    case Word::Ansi: m_codePage = 1252; return;
    case Word::Mac: m_codePage = 10000; return;
    case Word::Pc: m_codePage = 437; return;
    case Word::Pca: m_codePage = 850; return;
    case Word::AnsiCpg:
        if (hasParam && !rtfCodePageName(param).isEmpty())
            m_codePage = param;
        return;
    case Word::Deff:
        if (hasParam)
            m_defaultFont = param;
        return;
    case Word::Uc:
        if (hasParam)
            s.unicodeSkip = std::clamp(param, 0, 16);
        return;
    case Word::U: {
        if (!hasParam)
            return;
        const char32_t code = param < 0 ? char32_t(param + 65536) : char32_t(param);
        if (s.dest == Dest::Text) {
            appendChar(code);
        } else if (s.dest == Dest::FontTable && m_fontPending) {
            decodeFontBytes();
            if (m_fontName.size() < MaxFontNameLength && code <= 0x10FFFF)
                m_fontName += QString::fromUcs4(&code, 1);
        }
        m_skipChars = s.unicodeSkip;
        return;
    }
    case Word::FontTable:
        // Text read so far keeps the fonts and colours it was read in, even
        // where a table comes again after it; text after it takes the new ones.
        flushRun();
        m_formats.clear();
        m_blockFormatsKnown = false;
        s.dest = Dest::FontTable;
        m_fontPending = false;
        return;
    case Word::ColorTable:
        flushRun();
        m_formats.clear();
        m_blockFormatsKnown = false;
        s.dest = Dest::ColorTable;
        m_colors.clear();
        m_colorsSeen = true;
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    case Word::Skip:
        skipGroup();
        return;
    case Word::Field:
        if (s.dest == Dest::Text)
            openField();
        return;
    case Word::FieldInstruction:
        // Only a SYMBOL field's instruction is used, when its result is empty.
        if (s.dest == Dest::Text && !m_fields.empty() && m_fields.back().depth + 1 == m_stack.size())
            s.dest = Dest::FieldInstruction;
        else
            skipGroup();
        return;
    case Word::Upr:
        // {\upr{ANSI text}{\*\ud{Unicode text}}}: the first group is the
        // fallback for readers without Unicode.
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\r' || *m_p == '\n'))
            ++m_p;
        if (m_p < m_end && *m_p == '{') {
            ++m_p;
            pushGroup();
            skipGroup();
        }
        return;
    case Word::FootnoteStart:
        if (hasParam)
            m_nextFootnote = std::clamp(param, 0, 1 << 20);
        return;
    case Word::FootnoteArabic:
    case Word::FootnoteLowerAlpha:
    case Word::FootnoteUpperAlpha:
    case Word::FootnoteLowerRoman:
    case Word::FootnoteUpperRoman:
        m_footnoteStyle = word;
        return;
    default:
        break;
    }
    if (s.dest == Dest::FieldInstruction)
        return;

    if (s.dest == Dest::FontTable) {
        switch (word) {
        case Word::Font:
            if (m_fontPending)
                commitFont();
            m_fontNumber = param;
            m_fontEntryDepth = m_stack.size();
            m_fontCodePage = 0;
            m_fontCharset = -1;
            m_fontBytes.clear();
            m_fontName.clear();
            m_fontPending = true;
            break;
        case Word::FontCharset:
            m_fontCodePage = rtfCharsetCodePage(param);
            m_fontCharset = param;
            break;
        case Word::CodePage:
            if (!rtfCodePageName(param).isEmpty())
                m_fontCodePage = param;
            break;
        default:
            break;
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        const int value = std::clamp(param, 0, 255);
        switch (word) {
        case Word::Red: m_red = value; m_colorSet = true; break;
        case Word::Green: m_green = value; m_colorSet = true; break;
        case Word::Blue: m_blue = value; m_colorSet = true; break;
        default: break;
        }
        return;
    }

    CharState& ch = s.chr;
    ParaState& pa = s.para;
    switch (word) {
    case Word::Plain: ch = CharState(); break;
    case Word::Bold: ch.bold = on; break;
    case Word::Italic: ch.italic = on; break;
    case Word::Strike: ch.strike = on; break;
    case Word::Hidden: ch.hidden = on; break;
    case Word::Underline: ch.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline; break;
    case Word::UnderlineNone: ch.underline = QTextCharFormat::NoUnderline; break;
    case Word::UnderlineDotted: ch.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline; break;
    case Word::UnderlineDash: ch.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline; break;
    case Word::UnderlineDashDot: ch.underline = on ? QTextCharFormat::DashDotLine : QTextCharFormat::NoUnderline; break;
    case Word::UnderlineDashDotDot:
        ch.underline = on ? QTextCharFormat::DashDotDotLine : QTextCharFormat::NoUnderline;
        break;
    case Word::UnderlineWave: ch.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline; break;
    case Word::FontSize: ch.halfPoints = hasParam && param > 0 ? std::min(param, MaxHalfPoints) : 24; break;
    case Word::Font:
        if (hasParam)
            ch.font = param;
        break;
    case Word::Foreground: ch.foreground = param; break;
    case Word::Background: ch.background = param; break;
    case Word::Super: ch.script = on ? Script::Super : Script::Normal; break;
    case Word::Sub: ch.script = on ? Script::Sub : Script::Normal; break;
    case Word::NoSuperSub: ch.script = Script::Normal; break;
    case Word::Up: ch.raise = hasParam ? std::clamp(param, -MaxHalfPoints, MaxHalfPoints) : 6; break;
    case Word::Down: ch.raise = hasParam ? -std::clamp(param, -MaxHalfPoints, MaxHalfPoints) : -6; break;
    case Word::FootnoteMark:
        // The number of the footnote whose mark this is; the footnote's own
        // text, where its mark comes again, is not read.
        for (const QChar c : footnoteNumber(m_nextFootnote))
            appendChar(c.unicode());
        m_nextFootnote = std::min(m_nextFootnote + 1, 1 << 20);
        break;

    case Word::Pard: pa = ParaState(); break;
    case Word::Ql: pa.align = AlignLeft; break;
    case Word::Qc: pa.align = AlignCenter; break;
    case Word::Qr: pa.align = AlignRight; break;
    case Word::Qj: pa.align = AlignJustify; break;
    case Word::Li: pa.left = clampTwips(param); break;
    case Word::Ri: pa.right = clampTwips(param); break;
    case Word::Fi: pa.firstLine = clampTwips(param); break;
    case Word::Sb: pa.before = clampTwips(param); break;
    case Word::Sa: pa.after = clampTwips(param); break;
    case Word::Sl: pa.line = clampTwips(param); break;
    case Word::SlMult: pa.lineMultiple = on; break;
    case Word::Par: endParagraph(); break;
    case Word::Break:
        // A section or page break ends the paragraph unless one just ended.
        if (!m_blockPending || !m_run.isEmpty() || !m_bytes.empty())
            endParagraph();
        break;

    case Word::Tab:
    case Word::Cell: appendChar('\t'); break;
    case Word::Line: appendChar(0x2028); break;
    case Word::Emdash: appendChar(0x2014); break;
    case Word::Endash: appendChar(0x2013); break;
    case Word::Emspace: appendChar(0x2003); break;
    case Word::Enspace: appendChar(0x2002); break;
    case Word::Qmspace: appendChar(0x2005); break;
    case Word::Bullet: appendChar(0x2022); break;
    case Word::Lquote: appendChar(0x2018); break;
    case Word::Rquote: appendChar(0x2019); break;
    case Word::Ldblquote: appendChar(0x201C); break;
    case Word::Rdblquote: appendChar(0x201D); break;
    case Word::Zwj: appendChar(0x200D); break;
    case Word::Zwnj: appendChar(0x200C); break;
    case Word::Zwbo: appendChar(0x200B); break;
    case Word::Ltrmark: appendChar(0x200E); break;
    case Word::Rtlmark: appendChar(0x200F); break;
    default: break;
    }
}

// Takes the longest stretch without special bytes in one step, so that ordinary text is not
// handled byte by byte.
void Parser::textSpan()
{
    const auto& special = specialBytes();
    const char* start = m_p;
    while (m_p < m_end && !special[uchar(*m_p)])
        ++m_p;
    if (m_skipChars > 0) {
        // The fallback may end within the stretch: with 1 left to skip, "?abc" loses the question
        // mark and "abc" is read. If the stretch is shorter, the rest of the count carries over.
        const qsizetype skipped = std::min<qsizetype>(m_skipChars, m_p - start);
        m_skipChars -= int(skipped);
        start += skipped;
    }
    if (start == m_p)
        return;
    switch (state().dest) {
    case Dest::Text:
        appendBytes(start, m_p - start);
        break;
    case Dest::FontTable:
    case Dest::ColorTable:
    case Dest::FieldInstruction:
        for (const char* q = start; q < m_p; ++q)
            tableText(*q);
        break;
    }
}

// Receives single bytes of everything that is not document text. A semicolon completes a font or
// colour entry; other characters of a colour table are ignored, since the values come from control
// words.
void Parser::tableText(char c)
{
    if (state().dest == Dest::FieldInstruction) {
        constexpr qsizetype kMaxInstruction = 1024;
        // The bytes beyond the limit are dropped, and the field still closes normally.
        if (!m_fields.empty() && m_fields.back().instruction.size() < kMaxInstruction)
            m_fields.back().instruction.append(c);
        return;
    }
    if (state().dest == Dest::ColorTable) {
        if (c == ';')
            commitColor();
        return;
    }
    if (c == ';') {
        commitFont();
        return;
    }
    // Bytes outside an entry, such as line spacing between entries, are not collected.
    if (m_fontPending && m_fontBytes.size() < MaxFontNameLength)
        m_fontBytes.append(c);
}

void Parser::openField()
{
    constexpr size_t kMaxOpenFields = 64; // deeper fields show their results only
    // Below the depth limit of the group stack, groups no longer have depths of their own, so a
    // field there could not be matched with its closing brace.
    if (m_overflow == 0 && m_fields.size() < kMaxOpenFields)
        m_fields.push_back(Field { m_stack.size(), m_shown, {} });
}

// At the end of a field's group: a SYMBOL field whose result shows nothing
// shows the character its instruction names.
void Parser::closeField()
{
    const Field field = std::move(m_fields.back());
    m_fields.pop_back();
    // An unchanged count means that the field's result added no visible text. Hidden fields insert
    // nothing.
    if (m_shown == field.shownBefore && !state().chr.hidden)
        insertSymbol(field.instruction);
}

// SYMBOL code [\f "font"] [\s points] [\u | \a | \h | \j]: code is decimal or
// 0x hexadecimal; a byte of the font unless \u says Unicode or it is above 255.
void Parser::insertSymbol(const QByteArray& instruction)
{
    // Splits the instruction into words. Text in quotes is one word without its quotes, so that a
    // font name may contain spaces; a missing closing quote extends the word to the end.
    const QString text = decoderFor(m_codePage)->decode(instruction);
    QStringList words;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].isSpace()) {
            ++i;
        } else if (text[i] == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            words << text.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            qsizetype end = i;
            while (end < text.size() && !text[end].isSpace() && text[end] != QLatin1Char('"'))
                ++end;
            words << text.mid(i, end - i);
            i = end;
        }
    }
    if (words.size() < 2 || words[0].compare(QLatin1String("SYMBOL"), Qt::CaseInsensitive) != 0)
        return;
    bool ok = false;
    const QString number = words[1];
    // Both "183" and "0xB7" give 183. Text that is not a whole number, zero and values above the
    // Unicode range insert nothing.
    const uint code = number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? number.mid(2).toUInt(&ok, 16)
                                                                                    : number.toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF)
        return;
    QString face;
    int points = 0;
    bool unicode = code > 0xFF;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString& w = words[i];
        // A switch that needs a value consumes the next word as well, and is ignored when it is
        // the last one. Unknown switches are passed over.
        if (w.compare(QLatin1String("\\f"), Qt::CaseInsensitive) == 0 && i + 1 < words.size())
            face = words[++i];
        else if (w.compare(QLatin1String("\\s"), Qt::CaseInsensitive) == 0 && i + 1 < words.size())
            points = words[++i].toInt();
        else if (w.compare(QLatin1String("\\u"), Qt::CaseInsensitive) == 0)
            unicode = true;
    }

    // Starts from the field's own format, so bold or colour is kept, and replaces only what the
    // instruction names. A font missing from the font table leaves the font number unchanged.
    CharState look = state().chr;
    if (!face.isEmpty()) {
        for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it) {
            if (it.value().name.compare(face, Qt::CaseInsensitive) == 0) {
                look.font = it.key();
                break;
            }
        }
    }
    if (points > 0)
        look.halfPoints = std::min(points * 2, MaxHalfPoints);

    char32_t shown = code;
    if (!unicode) {
        // The font's symbol table is tried first. Without a mapping, a code from 0x80 up is
        // decoded as a byte of the document's code page, and a lower one is used directly as
        // ASCII.
        if (const char32_t mapped = symbolCharacter(symbolEncodingOf(face, -1), char16_t(code)))
            shown = mapped;
        else if (code >= 0x80)
            shown = QString(decoderFor(m_codePage)->decode(QByteArray(1, char(code)))).toUcs4().value(0, 0);
    }
    if (shown == 0 || isDroppedCharacter(shown) || m_characters + m_run.size() + 2 > RtfReader::MaxCharacters)
        return;
    // The first flush writes the earlier text in its own format. The symbol then forms a run by
    // itself, and the second flush writes it and returns m_runState to the group's format.
    flushRun();
    m_runState = look;
    m_run = QString::fromUcs4(&shown, 1);
    flushRun();
}

QString Parser::footnoteNumber(int number) const
{
    switch (m_footnoteStyle) {
    case Word::FootnoteLowerAlpha:
    case Word::FootnoteUpperAlpha: {
        // a..z, then aa..zz, as word processors count
        if (number < 1)
            return QString::number(number);
        // The letter repeats once more after each 26 numbers: 28 gives (28 - 1) % 26 = 1, the
        // letter b, written 27 / 26 + 1 = 2 times, so "bb". The length stops at 16 letters.
        const QChar letter(char16_t((m_footnoteStyle == Word::FootnoteLowerAlpha ? 'a' : 'A') + (number - 1) % 26));
        return QString(std::min((number - 1) / 26 + 1, 16), letter);
    }
    case Word::FootnoteLowerRoman:
    case Word::FootnoteUpperRoman: {
        if (number < 1 || number > 3999)
            return QString::number(number);
        // Ordered from large to small with the subtractive pairs included, so taking the largest
        // value that fits is enough: 14 becomes x, leaving 4, which becomes iv.
        static const std::pair<int, const char*> numerals[] = { { 1000, "m" }, { 900, "cm" }, { 500, "d" },
            { 400, "cd" }, { 100, "c" }, { 90, "xc" }, { 50, "l" }, { 40, "xl" }, { 10, "x" }, { 9, "ix" },
            { 5, "v" }, { 4, "iv" }, { 1, "i" } };
        QString roman;
        for (const auto& [value, numeral] : numerals) {
            for (; number >= value; number -= value)
                roman += QLatin1String(numeral);
        }
        return m_footnoteStyle == Word::FootnoteUpperRoman ? roman.toUpper() : roman;
    }
    default:
        return QString::number(number);
    }
}

// Stores the entry being read under its number. It can be reached from a semicolon, the next \f or
// the end of the group; clearing m_fontPending first makes a second call for the same entry do
// nothing.
void Parser::commitFont()
{
    if (!m_fontPending)
        return;
    m_fontPending = false;
    decodeFontBytes();
    // No control character belongs in a font name, tab included, nor a ';',
    // which ends a font table entry (one can come only as \uN).
    m_fontName.removeIf([](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char(';') || isDroppedCharacter(c.unicode());
    });
    // The limit applies to the name however its characters came (bytes or
    // \uN), so that a name written back reads the same.
    const QString name = m_fontName.left(MaxFontNameLength).trimmed();
    m_fontName.clear();
    // A full table still accepts a new definition of a number it already holds, because that does
    // not make it grow.
    if (m_fonts.size() >= RtfReader::MaxFonts && !m_fonts.contains(m_fontNumber))
        return;
    m_fonts.insert(m_fontNumber,
                   FontEntry { name, m_fontCodePage, symbolEncodingOf(name, m_fontCharset), m_fontCharset == kSymbolCharset });
}

void Parser::decodeFontBytes()
{
    if (m_fontBytes.isEmpty())
        return;
    m_fontName += decoderFor(m_fontCodePage ? m_fontCodePage : m_codePage)->decode(m_fontBytes);
    m_fontBytes.clear();
}

// Stores the colour even when no component was given, as an invalid QColor: the position in the
// table is the number that \cf uses. In "\colortbl;\red255;" the empty first entry is 0 and the
// red one is 1.
void Parser::commitColor()
{
    if (int(m_colors.size()) < RtfReader::MaxColors)
        m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorSet = false;
}

void Parser::flushBytes()
{
    if (m_bytes.empty())
        return;
    const QByteArrayView bytes(m_bytes.data(), qsizetype(m_bytes.size()));
    bool ascii = true;
    bool dropped = false; // ASCII control characters other than tab, and DEL
    for (const char b : m_bytes) {
        const uchar u = uchar(b);
        if (u >= 0x80) {
            ascii = false;
            break;
        }
        dropped |= (u < 0x20 && u != '\t') || u == 0x7F;
    }
    const FontEntry* entry = fontOrDefault(m_runState.font);
    if (ascii && !dropped && !(entry && entry->symbolCharset)) {
        m_run += QLatin1StringView(bytes);
    } else {
        QString text;
        if (entry && entry->symbolCharset)
            text = symbolTextToUnicode(entry->symbols, QString::fromLatin1(bytes));
        else if (ascii)
            text = QLatin1StringView(bytes);
        else
            text = runDecoder()->decode(bytes);
        text.removeIf([](QChar c) { return isDroppedCharacter(c.unicode()); });
        m_run += text;
    }
    m_bytes.clear(); // keeps its room for the next run
}

void Parser::appendBytes(const char* data, qsizetype size)
{
    if (state().chr.hidden)
        return;
    if (state().chr != m_runState)
        flushRun();
    if (m_characters + m_run.size() + qint64(m_bytes.size()) + size > RtfReader::MaxCharacters)
        throw RtfDataError { RtfDataError::TooLarge };
    m_bytes.append(data, size_t(size));
    m_shown += size;
}

void Parser::appendChar(char32_t c)
{
    if (state().chr.hidden || isDroppedCharacter(c))
        return;
    ++m_shown;
    // Either branch moves the waiting bytes into the text before this character is added, which
    // preserves their order.
    if (state().chr != m_runState)
        flushRun();
    else
        flushBytes();
    if (const FontEntry* entry = fontOrDefault(m_runState.font); entry && c <= 0xFFFF) {
        if (const char32_t shown = symbolCharacter(entry->symbols, char16_t(c)); shown && c >= 0xF000)
            c = shown;
    }
    if (c <= 0xFFFF)
        m_run += QChar(char16_t(c));
    else if (c <= 0x10FFFF)
        m_run += QString::fromUcs4(&c, 1);
}

void Parser::ensureBlock()
{
    if (m_blockPending) {
        if (++m_paragraphs > RtfReader::MaxParagraphs)
            throw RtfDataError { RtfDataError::TooLarge };
        m_blockPending = false;
        if (m_keeping != Keeping::Text) {
            m_keeping = Keeping::Nothing;
            m_leftOut = true;
            return;
        }
        // The new block starts with the formats of the one before; its own are
        // set at its end when they differ.
        m_cursor.insertBlock(m_blockFormat, m_blockCharFormat);
    }
}

// Writes the pending run into the document and starts a run in the present format.
void Parser::flushRun()
{
    flushBytes();
    if (!m_run.isEmpty()) {
        m_characters += m_run.size();
        if (++m_runs > RtfReader::MaxRuns || m_characters > RtfReader::MaxCharacters)
            throw RtfDataError { RtfDataError::TooLarge };
        ensureBlock();
        if (m_keeping != Keeping::Text) {
            m_leftOut = true;
        } else {
            if (m_characters > m_kept) {
                // The limit falls in this run: its start is kept, never half
                // a surrogate pair.
                m_run.truncate(std::max<qsizetype>(0, m_run.size() - qsizetype(m_characters - m_kept)));
                if (!m_run.isEmpty() && m_run.back().isHighSurrogate())
                    m_run.chop(1);
                m_keeping = Keeping::LastFormats;
                m_leftOut = true;
            }
            if (!m_run.isEmpty())
                m_cursor.insertText(m_run, charFormat(m_runState));
        }
        m_run.resize(0);
    }
    m_runState = state().chr;
}

// The text is written first, into the block that takes the format. ensureBlock is still needed for
// an empty paragraph: in "a\par\par b" the second \par has no text, and this call creates the
// blank line.
void Parser::endParagraph()
{
    flushRun();
    ensureBlock();
    setBlockFormats();
    m_blockPending = true;
}

// A paragraph takes the paragraph format in effect at its end.
void Parser::setBlockFormats()
{
    if (m_keeping == Keeping::Nothing)
        return;
    if (!m_blockFormatsKnown || state().para != m_blockState) {
        m_blockState = state().para;
        m_blockFormat = blockFormat(m_blockState);
        m_cursor.setBlockFormat(m_blockFormat);
    }
    if (!m_blockFormatsKnown || state().chr != m_blockCharState) {
        m_blockCharState = state().chr;
        // States that differ can make the same format (the default font by
        // its number or as -1): the block keeps the one it has then.
        const QTextCharFormat format = charFormat(m_blockCharState);
        if (!m_blockFormatsKnown || format != m_blockCharFormat) {
            m_blockCharFormat = format;
            m_cursor.setBlockCharFormat(m_blockCharFormat);
        }
    }
    m_blockFormatsKnown = true;
}

void Parser::finish()
{
    flushRun();
    if (!m_blockPending)
        setBlockFormats(); // the last paragraph had no \par of its own

    // Cleared before the block is closed, so that the destructor does not close it a second time.
    m_editing = false;
    m_cursor.endEditBlock();

    // The document's default font follows \deff when that number names a font; otherwise its
    // present family stays.
    QFont defaultFont = m_document->defaultFont();
    if (const FontEntry* entry = font(m_defaultFont); entry && !entry->name.isEmpty())
        defaultFont.setFamilies({ entry->name });
    defaultFont.setPointSizeF(12);
    m_document->setDefaultFont(defaultFont);
}

// Returns null for an unknown number. The pointer refers to an entry inside the hash and must not
// be kept across an insertion.
FontEntry* Parser::font(int number)
{
    const auto it = m_fonts.find(number);
    return it == m_fonts.end() ? nullptr : &it.value();
}

// Creates one converter per code page and keeps it for the whole pass. It is stateless, so an
// incomplete character at the end of one run cannot affect the next. An unknown code page is read
// as windows-1252.
QStringDecoder* Parser::decoderFor(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end()) {
        QByteArray name = rtfCodePageName(codePage);
        if (name.isEmpty())
            name = "windows-1252";
        it = m_decoders.emplace(codePage, std::make_unique<QStringDecoder>(name.constData(), QStringConverter::Flag::Stateless)).first;
    }
    return it->second.get();
}

QStringDecoder* Parser::runDecoder()
{
    const FontEntry* entry = fontOrDefault(m_runState.font);
    return decoderFor(entry && entry->codePage ? entry->codePage : m_codePage);
}

// Gives an invalid colour for index 0, negative numbers and numbers beyond the table; charFormat
// then sets no colour.
QColor Parser::color(int index) const
{
    if (index <= 0 || index >= int(m_colors.size()))
        return QColor();
    return m_colors[size_t(index)];
}

QTextCharFormat Parser::charFormat(const CharState& s)
{
    if (const auto it = m_formats.find(s); it != m_formats.end())
        return it->second;
    QTextCharFormat f;
    if (const FontEntry* entry = font(s.font >= 0 ? s.font : m_defaultFont); entry && !entry->name.isEmpty())
        f.setFontFamilies({ entry->name });
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontStrikeOut(s.strike);
    f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(s.underline));
    if (s.script == Script::Super)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (s.script == Script::Sub)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (s.raise != 0)
        f.setBaselineOffset(s.raise * 100.0 / s.halfPoints); // percent of the font size
    if (const QColor c = color(s.foreground); c.isValid())
        f.setForeground(c);
    if (const QColor c = color(s.background); c.isValid())
        f.setBackground(c);
    constexpr size_t kMaxFormats = 4096;
    // Emptying the cache only means that formats are built again; text already inserted keeps its
    // own.
    if (m_formats.size() >= kMaxFormats)
        m_formats.clear();
    m_formats.emplace(s, f);
    return f;
}

// Looks through a short list, since neighbouring paragraphs tend to repeat a few formats. When it
// is full, the entry added first is dropped.
QTextBlockFormat Parser::blockFormat(const ParaState& s)
{
    for (const auto& [state, format] : m_blockFormats) {
        if (state == s)
            return format;
    }
    constexpr size_t kRecentBlockFormats = 16;
    if (m_blockFormats.size() >= kRecentBlockFormats)
        m_blockFormats.erase(m_blockFormats.begin());
    m_blockFormats.emplace_back(s, makeBlockFormat(s));
    return m_blockFormats.back().second;
}

// Converts twips, of which 20 make a point: \li720 becomes a margin of 36. Zero values are not
// set, so that the format holds only what differs from the default.
QTextBlockFormat Parser::makeBlockFormat(const ParaState& s) const
{
    QTextBlockFormat f;
    switch (s.align) {
    case AlignCenter: f.setAlignment(Qt::AlignHCenter); break;
    case AlignRight: f.setAlignment(Qt::AlignRight); break;
    case AlignJustify: f.setAlignment(Qt::AlignJustify); break;
    default: f.setAlignment(Qt::AlignLeft); break;
    }
    if (s.left)
        f.setLeftMargin(s.left / 20.0);
    if (s.right)
        f.setRightMargin(s.right / 20.0);
    if (s.firstLine)
        f.setTextIndent(s.firstLine / 20.0);
    if (s.before)
        f.setTopMargin(s.before / 20.0);
    if (s.after)
        f.setBottomMargin(s.after / 20.0);
    // With \slmult the value counts in 240ths of a line, so 360 is 150 percent. Without it the
    // value is a height in twips: 300 means at least 15, and -300 exactly 15.
    if (s.line != 0) {
        if (s.lineMultiple)
            f.setLineHeight(std::abs(s.line) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (s.line > 0)
            f.setLineHeight(s.line / 20.0, QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-s.line / 20.0, QTextBlockFormat::FixedHeight);
    }
    return f;
}

QString notRtf(const QString& what)
{
    return QCoreApplication::translate("RtfReader", "%1 is not rich text (RTF).").arg(what);
}
QString tooLarge(const QString& what)
{
    return QCoreApplication::translate("RtfReader", "%1 holds more text than a text box can take.").arg(what);
}

// Returns whether text or paragraphs beyond `kept` characters were left out.
bool parseInto(const QByteArray& rtf, QTextDocument* document, const QString& what,
               qint64 kept = std::numeric_limits<qint64>::max())
{
    // The document keeps the font names of the file (they are written back);
    // the names the table knows are drawn with its faces.
    useDrawingFacesForDocuments();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    bool leftOut = false;
    try {
        Parser parser(rtf, document, kept);
        parser.run();
        leftOut = parser.leftOut();
    } catch (const RtfDataError& e) {
        document->clear();
        document->setUndoRedoEnabled(undo);
        throw FileError(e.kind == RtfDataError::NotRtf ? notRtf(what) : tooLarge(what));
    } catch (...) {
        document->clear();
        document->setUndoRedoEnabled(undo);
        throw;
    }
    document->setUndoRedoEnabled(undo);
    return leftOut;
}

QString inFile(const QString& fileName)
{
    return QCoreApplication::translate("RtfReader", "File \"%1\"").arg(QDir::toNativeSeparators(fileName));
}

QByteArray fileData(const QString& fileName, QTextDocument* document)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        document->clear();
        throw FileError(
            QCoreApplication::translate("RtfReader", "Cannot open file \"%1\". %2").arg(shown, file.errorString()));
    }
    if (file.size() > RtfReader::MaxFileSize) {
        document->clear();
        throw FileError(tooLarge(inFile(fileName)));
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        document->clear();
        throw FileError(
            QCoreApplication::translate("RtfReader", "Cannot read file \"%1\". %2").arg(shown, file.errorString()));
    }
    return data;
}

} // namespace

void RtfReader::read(const QByteArray& rtf, QTextDocument* document)
{
    parseInto(rtf, document, QCoreApplication::translate("RtfReader", "The text"));
}

void RtfReader::readFile(const QString& fileName, QTextDocument* document)
{
    parseInto(fileData(fileName, document), document, inFile(fileName));
}

bool RtfReader::readStart(const QByteArray& rtf, QTextDocument* document, qint64 characters)
{
    return parseInto(rtf, document, QCoreApplication::translate("RtfReader", "The text"), characters);
}

bool RtfReader::readStartOfFile(const QString& fileName, QTextDocument* document, qint64 characters, QByteArray* rtf)
{
    QByteArray data = fileData(fileName, document);
    const bool leftOut = parseInto(data, document, inFile(fileName), characters);
    if (rtf)
        *rtf = leftOut ? std::move(data) : QByteArray();
    return leftOut;
}
