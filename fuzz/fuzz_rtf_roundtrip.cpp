// RTF read -> write -> read: whatever the reader makes of any bytes, the
// writer must write so that the reader reads back the same text with the same
// formatting, paragraph by paragraph and character by character.

#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "fuzz_support.h"
#include "system/file_error.h"

#include <QTextBlock>
#include <QTextDocument>

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ensureApplication();
    return 0;
}

namespace {

// The formatting a character shows: a run without a font or size of its own
// takes the document's.
QString describe(const QTextCharFormat& f, const QFont& documentFont)
{
    const QStringList families = f.fontFamilies().toStringList();
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : documentFont.pointSizeF();
    const auto color = [](const QBrush& b) { return b.style() == Qt::NoBrush ? QStringLiteral("none") : b.color().name(); };
    return QStringLiteral("family=%1 pt=%2 bold=%3 italic=%4 underline=%5 strike=%6 fg=%7 bg=%8 script=%9 raise=%10")
        .arg(families.isEmpty() ? documentFont.family() : families.first())
        .arg(points)
        .arg(f.fontWeight() >= QFont::DemiBold)
        .arg(f.fontItalic())
        .arg(int(f.underlineStyle()))
        .arg(f.fontStrikeOut())
        .arg(color(f.foreground()), color(f.background()))
        .arg(int(f.verticalAlignment()))
        .arg(f.baselineOffset());
}

QString describe(const QTextBlockFormat& f)
{
    return QStringLiteral("align=%1 margins=%2,%3,%4,%5 indent=%6 line=%7:%8")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(f.textIndent())
        .arg(f.lineHeightType())
        .arg(f.lineHeight());
}

// One line per paragraph format, one per character with its format, so that
// two documents compare as lists whatever their runs.
std::vector<QString> flatten(const QTextDocument& document)
{
    std::vector<QString> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines.push_back(QStringLiteral("paragraph ") + describe(block.blockFormat()));
        if (block.length() <= 1)
            lines.push_back(QStringLiteral("empty ") + describe(block.charFormat(), document.defaultFont()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString format = describe(fragment.charFormat(), document.defaultFont());
            for (const QChar c : fragment.text())
                lines.push_back(QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0')) + format);
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument first;
    try {
        RtfReader::read(fuzz::bytesOf(data, size), &first);
    } catch (const FileError&) {
        return 0;
    }
    const QByteArray written = RtfWriter::write(first);
    QTextDocument second;
    try {
        RtfReader::read(written, &second);
    } catch (const FileError& e) {
        fuzz::fail("the reader refuses what the writer wrote", e.message());
    }
    const std::vector<QString> a = flatten(first), b = flatten(second);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString was = i < a.size() ? a[i] : QStringLiteral("(end)");
        const QString is = i < b.size() ? b[i] : QStringLiteral("(end)");
        if (was != is)
            fuzz::fail("the round trip changed the document",
                       QStringLiteral("item %1\nread:    %2\nwritten: %3\n%4").arg(i).arg(was, is, QString::fromLatin1(written)));
    }
    return 0;
}
