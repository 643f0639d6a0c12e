#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads rich text (RTF 1.x as written by word processors) into a QTextDocument.
//
// Characters become QTextCharFormat runs (font family, point size, bold, italic,
// underline, strike-out, foreground, background, superscript and subscript as
// the vertical alignment, \up and \dn as a base line offset in percent of the
// font size); paragraphs become blocks whose
// QTextBlockFormat carries the alignment and the margins, first-line indent and
// spacing in points. Font and colour tables, code pages (\ansicpg, \fcharset,
// \cpg) and Unicode escapes (and \ud, the Unicode form of \upr) are honoured;
// footnote marks show their numbers, and a SYMBOL field whose result is empty
// shows the character it names; pictures, objects, headers, footers, footnotes,
// style sheets and every ignorable or unknown destination are skipped. Control
// characters other than tab (C0 and DEL) and the object replacement character
// U+FFFC are dropped, also when they come as \'hh or \uN, so that the writer can
// write back everything that was read.
class RtfReader {
public:
    // Replaces the document's content. Throws FileError with a clear message for
    // data that is not RTF or holds more than the limits below; the document is
    // then empty.
    static void read(const QByteArray& rtf, QTextDocument* document);
    // Reads a file; FileError names the file (missing, unreadable, not RTF).
    static void readFile(const QString& fileName, QTextDocument* document);

    // The start of a text, for drawing it into a box that shows only so much:
    // the data is read and checked whole, as by read(), but the document keeps
    // only its first `characters` characters of text (the paragraph where they
    // end with the formats it has at its end). Returns whether something was
    // left out; reading again with more characters gives more of the same text.
    static bool readStart(const QByteArray& rtf, QTextDocument* document, qint64 characters);
    // The same for a file; when something was left out, rtf (if given)
    // receives the file's data to read more of with readStart, else it is emptied.
    static bool readStartOfFile(const QString& fileName, QTextDocument* document, qint64 characters,
                                QByteArray* rtf = nullptr);

    // Groups nested deeper than this keep no state of their own: their formatting
    // lasts until the group at this depth ends.
    static constexpr int MaxGroupDepth = 10000;
    // Entries beyond these counts of the font and colour tables are ignored.
    static constexpr int MaxFonts = 4096;
    static constexpr int MaxColors = 4096;
    // Larger files are refused before they are read, and data that makes more
    // paragraphs, runs or characters than these is refused, so that no input
    // can exhaust the memory.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    static constexpr qint64 MaxParagraphs = 200000;
    static constexpr qint64 MaxRuns = 1000000;
    static constexpr qint64 MaxCharacters = 64 * 1024 * 1024;
};
