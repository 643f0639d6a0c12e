#pragma once
#include <QString>
#include <QStringList>

// The program folder as the installation leaves it. It is known by what the
// installation put there together: the designer, the uninstaller, Template/
// and the help file, none of them a link. Removing it takes only those
// entries and the others the program makes (the batch renderer, the icon,
// Temp.bmp, an empty MyCard/); anything else stays, and so does the folder.
namespace InstalledProgramFolder {

// Whether folder is such a program folder: an absolute path to an existing
// folder (not a link), neither the root nor the user's home.
bool isProgramFolder(const QString& folder);

// Removes the installation's entries (links as links, never followed) and
// the folder once it is empty. Returns the names of what was kept: entries
// the installation did not put there, and any that could not be removed.
// A folder that cannot be entered adds its FileError message to errors.
QStringList removeInstalledEntries(const QString& folder, QStringList* errors = nullptr);

} // namespace InstalledProgramFolder
