#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// One template the new-card dialog offers: a folder holding a card (Card.crd,
// background, pictures, texts) and the pictures that show it.
struct TemplateEntry {
    QString name;   // the folder's name
    QString folder; // ending in a separator
    QString group;  // the occasion it is shown under, in the user's language
    bool own = false; // a template the user saved, which may be renamed and deleted
    QString title;    // the name in the user's language; empty when it has none

    // The name shown under the thumbnail.
    QString shownName() const { return title.isEmpty() ? name : title; }
};

// The templates of the gallery: the shipped ones of the program's Template/
// folder, grouped by their occasion.txt, and the user's own under "My
// templates". Hidden folders are no templates. Names and occasions are those
// of the user's language where the template has them (card/template_translations.h).
namespace TemplateCatalogue {

// The group of the user's own templates, and of shipped ones that name none,
// in the user's language.
QString ownGroup();
QString otherGroup();

// Every template of both folders (either may be empty or missing), by group
// in the order groups() gives and by shown name within a group.
std::vector<TemplateEntry> read(const QString& shippedFolder, const QString& ownFolder);

// The groups the entries fall into: the occasions by name, then the shipped
// templates without one, then the user's own.
QStringList groups(const std::vector<TemplateEntry>& entries);

// Whether an entry is shown for a group filter (empty for all groups) and a
// search text, which must be found, ignoring case, in its shown or its folder's
// name or in its group.
bool matches(const TemplateEntry& entry, const QString& group, const QString& search);

// The entry's gallery picture: thumbnail.jpg, or for a template without one its
// preview.jpg decoded at the thumbnail's size, each in the user's language where
// the template has it; null when neither can be read.
QImage thumbnail(const TemplateEntry& entry);

} // namespace TemplateCatalogue
