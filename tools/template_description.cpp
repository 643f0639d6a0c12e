#include "tools/template_description.h"

#include "card/card_record.h"
#include "card/paper_catalogue.h"
#include "card/paper_choice.h"
#include "formats/rtf_reader.h"
#include "system/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <map>

namespace {

// One "key = value" line of a section.
struct Entry {
    QString key;
    QString value;
    int line = 0;
    bool used = false;
};

// A "[title]" and its entries; the entries before the first title form the
// section with an empty title.
struct Section {
    QString title;
    int line = 0;
    std::vector<Entry> entries;
};

// The description file as read, with the rules of its syntax and values. Every
// error names the file, the line and the key.
class DescriptionFile {
public:
    DescriptionFile(const QString& fileName, const QByteArray& text);

    std::vector<Section>& sections() { return m_sections; }

    [[noreturn]] void fail(int line, const QString& where, const QString& message) const;
    [[noreturn]] void fail(const Section& section, const Entry& entry, const QString& message) const;

    // The value of a key, which must be there. Marks it read.
    Entry& take(Section& section, const QString& key) const;
    // The value of a key, or null when it is not there.
    Entry* find(Section& section, const QString& key) const;
    // Fails on the first key of the section that nothing read.
    void refuseUnread(const Section& section) const;

    int integer(const Section& section, const Entry& entry) const;
    bool yesNo(const Section& section, const Entry& entry) const;
    QColor color(const Section& section, const Entry& entry) const;
    QRect rect(const Section& section, const Entry& entry, const QSize& card) const;

private:
    static QString where(const Section& section, const QString& key);

    QString m_fileName;
    std::vector<Section> m_sections;
};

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
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                fail(number, line, QStringLiteral("a section title ends in ]"));
            const QString title = line.mid(1, line.size() - 2).simplified();
            for (const Section& section : m_sections) {
                if (section.title == title)
                    fail(number, line, QStringLiteral("the section is given twice (first on line %1)").arg(section.line));
            }
            m_sections.push_back(Section{title, number, {}});
            continue;
        }
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals <= 0)
            fail(number, line, QStringLiteral("expected key = value"));
        Section& section = m_sections.back();
        const QString key = line.left(equals).trimmed();
        for (const Entry& entry : section.entries) {
            if (entry.key == key)
                fail(number, where(section, key), QStringLiteral("the key is given twice (first on line %1)").arg(entry.line));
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
    return QColor(QRgb(entry.value.mid(1).toUInt(nullptr, 16)));
}

QRect DescriptionFile::rect(const Section& section, const Entry& entry, const QSize& card) const
{
    const QStringList parts = entry.value.split(QLatin1Char(','));
    int numbers[4] = {};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i)
        numbers[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
        fail(section, entry, QStringLiteral("\"%1\" is not left, top, width, height in whole pixels").arg(entry.value));
    const QRect r(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (r.width() <= 0 || r.height() <= 0)
        fail(section, entry, QStringLiteral("the rectangle %1 is empty").arg(entry.value));
    if (!QRect(QPoint(0, 0), card).contains(r))
        fail(section, entry,
             QStringLiteral("the rectangle %1 does not lie on the %2 x %3 card").arg(entry.value).arg(card.width()).arg(card.height()));
    return r;
}

// "frame 2" gives 2 when the title starts with the word; -1 when it does not.
int numberAfter(const QString& title, const QString& word)
{
    const QStringList parts = title.split(QLatin1Char(' '));
    if (parts.size() != 2 || parts[0] != word)
        return -1;
    bool ok = false;
    const int number = parts[1].toInt(&ok);
    return ok ? number : -1;
}

// A file beside the description, named by the entry; it must be there.
QString fileBeside(const DescriptionFile& file, const Section& section, const Entry& entry, const QString& folder)
{
    if (entry.value.isEmpty() || entry.value.contains(QLatin1Char('/')) || entry.value.contains(QLatin1Char('\\'))
        || entry.value == QLatin1String("..") || entry.value == QLatin1String("."))
        file.fail(section, entry, QStringLiteral("\"%1\" is not the name of a file beside the description").arg(entry.value));
    const QString path = folder + entry.value;
    if (!QFileInfo(path).isFile())
        file.fail(section, entry, QStringLiteral("there is no file \"%1\"").arg(QDir::toNativeSeparators(path)));
    return path;
}

// A file name of the template's folder, read by the rich-text reader.
QString rtfFile(const DescriptionFile& file, const Section& section, const Entry& entry, const QString& folder)
{
    const QString path = fileBeside(file, section, entry, folder);
    try {
        QTextDocument document;
        RtfReader::readFile(path, &document);
    } catch (const FileError& error) {
        file.fail(section, entry, error.message());
    }
    return path;
}

// A frame: its window is the drawing's element frameN, which must lie on the card.
FrameDescription readFrame(const DescriptionFile& file, Section& section, int number, const TemplateDescription& t, const QString& folder)
{
    FrameDescription frame;
    frame.number = number;
    frame.rect = t.art->window(number, t.cardSize);
    if (frame.rect.isEmpty())
        file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                  QStringLiteral("the drawing has no window: no element with the id frame%1, or an empty one").arg(number));
    if (!QRect(QPoint(0, 0), t.cardSize).contains(frame.rect))
        file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                  QStringLiteral("the window frame%1 of the drawing, %2, %3, %4, %5, does not lie on the %6 x %7 card")
                      .arg(number)
                      .arg(frame.rect.left())
                      .arg(frame.rect.top())
                      .arg(frame.rect.width())
                      .arg(frame.rect.height())
                      .arg(t.cardSize.width())
                      .arg(t.cardSize.height()));
    const Entry& picture = file.take(section, QStringLiteral("picture"));
    frame.pictureFile = fileBeside(file, section, picture, folder);
    try {
        renderFramePicture(frame.pictureFile, QSize(8, 8));
    } catch (const FileError& error) {
        file.fail(section, picture, error.message());
    }
    file.refuseUnread(section);
    return frame;
}

TextSlotDescription readText(const DescriptionFile& file, Section& section, int slot, const QSize& card, const QString& folder)
{
    TextSlotDescription text;
    text.slot = slot;
    text.rect = file.rect(section, file.take(section, QStringLiteral("rect")), card);
    text.rtfFile = rtfFile(file, section, file.take(section, QStringLiteral("rtf")), folder);
    file.refuseUnread(section);
    return text;
}

} // namespace

namespace TemplateDescriptions {

TemplateDescription read(const QString& folder)
{
    TemplateDescription description;
    description.name = QDir(folder).dirName();
    description.file = folder + kFileName;
    QFile input(description.file);
    if (!input.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot read the template description \"%1\": %2")
                            .arg(QDir::toNativeSeparators(description.file), input.errorString()));
    DescriptionFile file(description.file, input.readAll());
    Section& top = file.sections().front();

    const Entry& paper = file.take(top, QStringLiteral("paper"));
    description.paperRow = file.integer(top, paper);
    if (!PaperRows::isRow(description.paperRow))
        file.fail(top, paper, QStringLiteral("there is no paper row %1; the rows are 0 to %2").arg(description.paperRow).arg(PaperRows::Count - 1));
    description.landscape = file.yesNo(top, file.take(top, QStringLiteral("landscape")));
    const std::optional<PaperChoice> rowPaper = PaperChoice::ofRow(
        description.paperRow, description.landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    description.cardSize = rowPaper ? rowPaper->cardSize(kTemplatePixelsPerInch) : QSize();
    if (description.cardSize.isEmpty())
        file.fail(top, paper, QStringLiteral("paper row %1 (%2) has no size of its own")
                                  .arg(description.paperRow).arg(PaperRows::row(description.paperRow).text));

    const Entry& transparent = file.take(top, QStringLiteral("transparent"));
    if (transparent.value != QLatin1String("none")) {
        description.windowColor = file.color(top, transparent);
        const QColor c = description.windowColor;
        description.transparentColor = qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
    }

    const Entry& occasion = file.take(top, QStringLiteral("occasion"));
    description.occasion = occasion.value;
    if (description.occasion.isEmpty())
        file.fail(top, occasion, QStringLiteral("the occasion names the gallery's group and may not be empty"));

    const Entry& art = file.take(top, QStringLiteral("art"));
    try {
        description.art = std::make_shared<const ArtFile>(fileBeside(file, top, art, folder));
    } catch (const FileError& error) {
        file.fail(top, art, error.message());
    }
    if (!description.art->fits(description.cardSize)) {
        const QSize drawn = description.art->defaultSize();
        file.fail(top, art, QStringLiteral("the drawing is %1 x %2, not in the proportions of the %3 x %4 card")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(description.cardSize.width())
                                .arg(description.cardSize.height()));
    }
    file.refuseUnread(top);

    std::map<int, FrameDescription> frames;
    std::map<int, TextSlotDescription> texts;
    for (Section& section : file.sections()) {
        if (section.title.isEmpty())
            continue;
        const int frame = numberAfter(section.title, QStringLiteral("frame"));
        const int slot = numberAfter(section.title, QStringLiteral("text"));
        if (frame >= 1 && frame <= CardRecord::FrameCount)
            frames[frame] = readFrame(file, section, frame, description, folder);
        else if (slot >= 0 && slot < CardRecord::TextSlotCount)
            texts[slot] = readText(file, section, slot, description.cardSize, folder);
        else
            file.fail(section.line, QStringLiteral("[%1]").arg(section.title),
                      QStringLiteral("unknown section; the sections are [frame 1] to [frame %1] and [text 0] to [text %2]")
                          .arg(CardRecord::FrameCount)
                          .arg(CardRecord::TextSlotCount - 1));
    }
    if (!frames.empty() && !description.windowColor.isValid())
        file.fail(transparent.line, QStringLiteral("transparent"), QStringLiteral("a template with frames needs a colour for their windows"));
    for (int number = 1; number <= CardRecord::FrameCount; ++number) {
        if (!frames.count(number) && !description.art->window(number, description.cardSize).isEmpty())
            file.fail(art.line, QStringLiteral("art"), QStringLiteral("the drawing has a window frame%1 but there is no [frame %1]").arg(number));
    }
    for (auto& [number, frame] : frames)
        description.frames.push_back(frame);
    for (auto& [slot, text] : texts)
        description.texts.push_back(text);
    return description;
}

std::vector<TemplateDescription> readAll(const QString& dataFolder)
{
    const QDir data(dataFolder);
    if (!data.exists())
        throw FileError(QStringLiteral("There is no template data folder \"%1\"").arg(QDir::toNativeSeparators(dataFolder)));
    std::vector<TemplateDescription> descriptions;
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        descriptions.push_back(read(data.filePath(name) + QLatin1Char('/')));
    if (descriptions.empty())
        throw FileError(QStringLiteral("There are no templates in \"%1\"").arg(QDir::toNativeSeparators(dataFolder)));
    return descriptions;
}

} // namespace TemplateDescriptions
