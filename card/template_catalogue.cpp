/*
 * Builds the gallery's list of templates from two root folders and answers the questions the
 * gallery asks about it. read() turns each subfolder into an entry, with group and title settled
 * at that moment, and sorts the list; groups(), matches() and thumbnail() then work on those
 * entries. Groups are compared as translated text, so entries read before a change of language
 * keep the old group names and should be read again.
 */
#include "card/template_catalogue.h"

#include "card/card_folder.h"
#include "card/template_preview.h"
#include "card/template_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace TemplateCatalogue {

namespace {

// The occasion in the user's language, else as occasion.txt names it.
QString occasionOf(const QString& folder)
{
    // occasion.txt decides whether the template has an occasion at all: if it is missing or its
    // first line is blank, a translated occasion is not used either.
    QFile file(folder + TemplatePreview::kOccasionFile);
    if (!file.open(QIODevice::ReadOnly))
        return otherGroup();
    // One short line; anything more is not an occasion's name.
    const QString occasion = QString::fromUtf8(file.read(200)).section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString translated = TemplateTranslations::occasion(folder);
    const QString shown = translated.isEmpty() ? occasion : translated;
    // The user's own group is theirs alone.
    if (occasion.isEmpty() || occasion == QLatin1String("My templates") || shown == ownGroup())
        return otherGroup();
    return shown;
}

// The subfolders are not checked for a card. Own templates get no title, so they show their folder
// name, and no occasion file is read for them.
void addFolders(const QString& root, bool own, std::vector<TemplateEntry>& entries)
{
    // An empty path would make QDir list the current directory.
    if (root.isEmpty())
        return;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = QDir::toNativeSeparators(dir.filePath(name)) + QDir::separator();
        if (own)
            entries.push_back(TemplateEntry{name, folder, ownGroup(), true, QString()});
        else
            entries.push_back(
                TemplateEntry{name, folder, occasionOf(folder), false, TemplateTranslations::name(folder)});
    }
}

// Occasions come first, then the shipped templates without one, then the user's own, whatever
// their translated names are.
int groupRank(const QString& group)
{
    if (group == ownGroup())
        return 2;
    return group == otherGroup() ? 1 : 0;
}

bool groupBefore(const QString& a, const QString& b)
{
    if (groupRank(a) != groupRank(b))
        return groupRank(a) < groupRank(b);
    return QString::localeAwareCompare(a, b) < 0;
}

// Larger pictures are scaled while decoding to fit 300 x 210, keeping their shape: 800 x 400
// becomes 300 x 150. Smaller ones are not enlarged, and one whose size the reader cannot tell is
// read at full size.
QImage readScaled(const QString& fileName)
{
    QImageReader reader(fileName);
    const QSize wanted = TemplatePreview::kThumbnailSize * TemplatePreview::kThumbnailScale;
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > wanted.width() || size.height() > wanted.height()))
        reader.setScaledSize(size.scaled(wanted, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QString ownGroup()
{
    return QCoreApplication::translate("TemplateCatalogue", "My templates");
}

QString otherGroup()
{
    return QCoreApplication::translate("TemplateCatalogue", "More templates");
}

std::vector<TemplateEntry> read(const QString& shippedFolder, const QString& ownFolder)
{
    std::vector<TemplateEntry> entries;
    addFolders(shippedFolder, false, entries);
    addFolders(ownFolder, true, entries);
    std::stable_sort(entries.begin(), entries.end(), [](const TemplateEntry& a, const TemplateEntry& b) {
        if (a.group != b.group)
            return groupBefore(a.group, b.group);
        // Names that differ only in case are ordered by the exact comparison, "Anna" before
        // "anna"; identical names keep the order in which they were added, shipped before own.
        const int byName = QString::compare(a.shownName(), b.shownName(), Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.shownName() < b.shownName();
    });
    return entries;
}

QStringList groups(const std::vector<TemplateEntry>& entries)
{
    QStringList names;
    for (const TemplateEntry& entry : entries) {
        if (!names.contains(entry.group))
            names << entry.group;
    }
    // The same order as in read(), so the group list and the sorted entries agree.
    std::stable_sort(names.begin(), names.end(), groupBefore);
    return names;
}

bool matches(const TemplateEntry& entry, const QString& group, const QString& search)
{
    if (!group.isEmpty() && entry.group != group)
        return false;
    // Outer blanks are dropped and inner runs become one space, so a search of blanks alone
    // matches like an empty one.
    const QString text = search.simplified();
    return text.isEmpty() || entry.shownName().contains(text, Qt::CaseInsensitive)
        || entry.name.contains(text, Qt::CaseInsensitive) || entry.group.contains(text, Qt::CaseInsensitive);
}

QImage thumbnail(const TemplateEntry& entry)
{
    // Only one thumbnail file is tried: if a translated one exists but cannot be decoded, the
    // preview is next, not the English thumbnail.
    const QImage thumbnail = readScaled(TemplateTranslations::file(entry.folder, TemplatePreview::kThumbnailFile));
    if (!thumbnail.isNull())
        return thumbnail;
    return readScaled(TemplateTranslations::file(entry.folder, CardFolder::kPreviewFile));
}

} // namespace TemplateCatalogue
