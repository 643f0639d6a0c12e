#pragma once
#include <QString>

// The one value the designer keeps between runs: its program folder, for the
// uninstaller. On Windows it is HKEY_LOCAL_MACHINE\Software\QuilloCard,
// string value Install_Path. Elsewhere it is an INI file QuilloCard.ini with the
// group QuilloCard: in the system scope (the first folder of XDG_CONFIG_DIRS,
// /etc/xdg by default) when that can be written, else in the user scope
// (XDG_CONFIG_HOME, ~/.config by default).
namespace InstallRegistry {

// Where the value lives, for messages.
QString location();

// Creates the key when missing and writes the value. False with a message in
// error when that fails.
bool writeInstallPath(const QString& programFolder, QString* error = nullptr);

// Whether the key exists at all.
bool keyExists();

// The stored value; empty when the key or the value is missing. ok (optional)
// is false when the value exists but is not a string.
QString readInstallPath(bool* ok = nullptr);

}
