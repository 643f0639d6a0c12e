#pragma once
#include <QString>

// The user's own templates: cards kept under a name in "My templates" of the
// user's data folder, offered by the new-card dialog beside the shipped ones,
// which are never written. A template holds the card's record, background,
// frame pictures and texts as the card has them, and a preview and thumbnail
// of the card as composed. Every function throws FileError with a message for
// the user when it cannot do its work, and then leaves the folder as it was.
namespace UserTemplates {

// The folder of the user's templates, ending in a separator; save() makes it
// when missing.
QString folder();

// Whether the name can name a template: one plain folder name, not hidden
// (no leading dot), without leading or trailing blanks. Says why not in
// *reason when it cannot.
bool isValidName(const QString& name, QString* reason = nullptr);

// Keeps the card of cardFolder (ending in a separator) as the template name;
// returns the template's folder. The name must be valid and not in use. The
// template appears whole or not at all.
QString save(const QString& cardFolder, const QString& name);

void rename(const QString& name, const QString& newName);
void remove(const QString& name);

} // namespace UserTemplates
