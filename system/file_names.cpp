/*
 * Splits paths and checks names by their text alone, without looking at the disk. The path
 * functions all rest on lastSeparator, which accepts both kinds of slash on every system, so a
 * path gives the same parts everywhere.
 */
#include "system/file_names.h"

#include <QDir>
#include <QRegularExpression>

namespace {
// Marks that change the direction text is shown in, unseen themselves.
bool isBidiFormatting(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

int lastSeparator(const QString& path)
{
    // The result is -1 without a separator, so callers adding 1 get an empty folder and the whole
    // name. In "a/b\c.crd" it is 3, giving "a/b\" and "c.crd".
    return int(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
}
} // namespace

QString folderPart(const QString& path)
{
    return path.left(lastSeparator(path) + 1);
}

QString fileNamePart(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString fileExtension(const QString& path)
{
    // Searching the name alone keeps a dot in a folder out: "v1.2/card" has no extension.
    const QString name = fileNamePart(path);
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? QString() : name.mid(dot);
}

QString asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

QString trimBlanksAndControls(const QString& text)
{
    // Only codes up to 0x20 go, so a no-break space (0xA0) stays, unlike with QString::trimmed.
    auto isTrimmed = [](QChar c) { return c.unicode() <= 0x20; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isPlainFileName(const QString& name)
{
    // writeFileSet joins names with line breaks in its list, so a name holding one would be read
    // back as two.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\n'));
}

bool isUnusableCardName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(name))
        return true;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // At least one dot is required; a name of blanks alone is left to the allBlank test.
    static const QRegularExpression dotsOnly(QStringLiteral("^[. ]*\\.[. ]*$"));
    if (drive.match(name).hasMatch() || dotsOnly.match(name).hasMatch())
        return true;
    bool allBlank = !name.isEmpty();
    // Whole code points are tested, so a character stored as a surrogate pair is not judged by its
    // halves.
    for (const char32_t c : name.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control || isBidiFormatting(c))
            return true;
        allBlank = allBlank && QChar::isSpace(c);
    }
    return allBlank;
}
