#pragma once
#include <QString>
#include <QVariant>

// The user's own preferences (print position offsets, the folders Save As
// used last, recent cards, window geometry), kept in the user scope: on
// Windows HKEY_CURRENT_USER\Software\QuilloCard\QuilloCard, elsewhere the INI
// file QuilloCard/QuilloCard.ini in the user's configuration folder
// (XDG_CONFIG_HOME, ~/.config by default), found again at every call. The
// machine-wide store holds only Install_Path (install_registry.h).
namespace UserSettings {

// Where the preferences live, for messages.
QString location();

// The stored value, or fallback when the key is missing.
QVariant value(const QString& key, const QVariant& fallback = QVariant());

// Stores a value; an invalid QVariant removes the key. False, with a message
// naming the setting and the store in error, when it cannot be written.
bool setValue(const QString& key, const QVariant& value, QString* error = nullptr);

}
