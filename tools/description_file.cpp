/*
 * Splits a text of titled sections and key = value lines into an ordered list once, in the
 * constructor, and keeps the values as plain strings. Callers then fetch entries by key and pass
 * them to a converter, which checks the form and reports a bad value with its line. Fetching marks
 * an entry as used, so the check for unknown keys must come after every lookup in that section.
 * The first fault throws FileError and ends the work.
 */
#include "tools/description_file.h"

#include "system/file_error.h"

#include <QDir>
#include <QRegularExpression>

DescriptionFile::DescriptionFile(const QString& fileName, const QByteArray& text)
    : m_fileName(QDir::toNativeSeparators(fileName))
{
    m_sections.push_back(Section{QString(), 1, {}});
    QString content = QString::fromUtf8(text);
    if (content.startsWith(QChar(0xFEFF))) // the byte-order mark some editors write
        content.remove(0, 1);
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        // Trimming also drops the carriage return of a Windows line ending.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                fail(number, line, QStringLiteral("a section title ends in ]"));
            // Runs of spaces collapse before the comparison, so "[ frame  1 ]" and "[frame 1]"
            // count as the same title.
            const QString title = line.mid(1, line.size() - 2).simplified();
            for (const Section& section : m_sections) {
                if (section.title == title)
                    fail(number, line,
                         QStringLiteral("the section is given twice (first on line %1)").arg(section.line));
            }
            m_sections.push_back(Section{title, number, {}});
            continue;
        }
        const int equals = int(line.indexOf(QLatin1Char('=')));
        // 0 means an empty key, -1 no equals sign. Only the first sign splits the line: "a = b=c"
        // gives the value "b=c", and "a =" gives an empty one.
        if (equals <= 0)
            fail(number, line, QStringLiteral("expected key = value"));
        Section& section = m_sections.back();
        const QString key = line.left(equals).trimmed();
        for (const Entry& entry : section.entries) {
            if (entry.key == key)
                fail(number, where(section, key),
                     QStringLiteral("the key is given twice (first on line %1)").arg(entry.line));
        }
        section.entries.push_back(Entry{key, line.mid(equals + 1).trimmed(), number, false});
    }
}

QString DescriptionFile::where(const Section& section, const QString& key)
{
    if (section.title.isEmpty())
        return key;
    return QStringLiteral("[%1] %2").arg(section.title, key);
}

void DescriptionFile::fail(int line, const QString& where, const QString& message) const
{
    // The last two texts go in with one call, so a "%4" within the key is not taken for the
    // message's place.
    throw FileError(QStringLiteral("%1:%2: %3: %4").arg(m_fileName).arg(line).arg(where, message));
}

void DescriptionFile::fail(const Section& section, const Entry& entry, const QString& message) const
{
    fail(entry.line, where(section, entry.key), message);
}

Entry* DescriptionFile::find(Section& section, const QString& key) const
{
    for (Entry& entry : section.entries) {
        if (entry.key == key) {
            // Set on the caller's entry even though this method is const; refuseUnread depends on
            // it.
            entry.used = true;
            return &entry;
        }
    }
    return nullptr;
}

Entry& DescriptionFile::take(Section& section, const QString& key) const
{
    if (Entry* entry = find(section, key))
        return *entry;
    // There is no entry to point at, so the error carries the line of the section's title.
    fail(section.line, where(section, key), QStringLiteral("the key is missing"));
}

void DescriptionFile::refuseUnread(const Section& section) const
{
    for (const Entry& entry : section.entries) {
        if (!entry.used)
            fail(section, entry, QStringLiteral("unknown key"));
    }
}

int DescriptionFile::integer(const Section& section, const Entry& entry) const
{
    bool ok = false;
    // Empty text and numbers beyond the range of int fail here too.
    const int value = entry.value.toInt(&ok);
    if (!ok)
        fail(section, entry, QStringLiteral("\"%1\" is not a whole number").arg(entry.value));
    return value;
}

bool DescriptionFile::yesNo(const Section& section, const Entry& entry) const
{
    if (entry.value == QLatin1String("yes"))
        return true;
    if (entry.value == QLatin1String("no"))
        return false;
    fail(section, entry, QStringLiteral("\"%1\" is neither yes nor no").arg(entry.value));
}

QColor DescriptionFile::color(const Section& section, const Entry& entry) const
{
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!rgb.match(entry.value).hasMatch())
        fail(section, entry, QStringLiteral("\"%1\" is not a colour written #RRGGBB").arg(entry.value));
    // The pattern has ensured six hex digits, so the conversion cannot fail: #FF8000 gives red
    // 255, green 128, blue 0, fully opaque.
    return QColor(QRgb(entry.value.mid(1).toUInt(nullptr, 16)));
}

QRect DescriptionFile::rect(const Section& section, const Entry& entry, const QSize& card) const
{
    const QStringList parts = entry.value.split(QLatin1Char(','));
    int numbers[4] = {};
    bool ok = parts.size() == 4;
    // A wrong count skips the loop, which keeps parts[i] in range, and the first bad number ends
    // it.
    for (int i = 0; ok && i < 4; ++i)
        numbers[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
        fail(section, entry, QStringLiteral("\"%1\" is not left, top, width, height in whole pixels").arg(entry.value));
    const QRect r(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (r.width() <= 0 || r.height() <= 0)
        fail(section, entry, QStringLiteral("the rectangle %1 is empty").arg(entry.value));
    // Touching the card's edge is allowed: on a card 100 wide, left 90 with width 10 fits, left 91
    // does not.
    if (!QRect(QPoint(0, 0), card).contains(r))
        fail(section, entry,
             QStringLiteral("the rectangle %1 does not lie on the %2 x %3 card")
                 .arg(entry.value)
                 .arg(card.width())
                 .arg(card.height()));
    return r;
}
