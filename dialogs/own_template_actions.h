#pragma once
#include <QString>

// What the user does with their own templates, through the prompts: keep a
// card as a template under a name, rename one, delete one. Each asks what it
// needs, tells what went wrong, and returns whether it was done.
namespace OwnTemplateActions {

// Asks a name (the card's folder name proposed) until it is free and valid,
// then keeps the card of cardFolder as that template.
bool saveCard(const QString& cardFolder);
// Asks the new name until it is free and valid, then renames; *newName gets it.
bool rename(const QString& name, QString* newName = nullptr);
// Asks for confirmation, then deletes the template.
bool remove(const QString& name);

} // namespace OwnTemplateActions
