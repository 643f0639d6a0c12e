#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a QTextDocument as rich text (RTF 1.x, windows-1252 with \uN escapes)
// that word processors open with the same look and that RtfReader reads back to
// the same formatting: font and colour tables, character runs (font family,
// point size, bold, italic, underline, strike-out, foreground, background,
// superscript, subscript and a raised or lowered base line) and
// paragraphs (alignment, margins, first-line indent, spacing, in points).
// Pictures and other embedded objects of the document are not written.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
    // Replaces the file atomically; FileError names the file.
    static void writeFile(const QString& fileName, const QTextDocument& document);
};
