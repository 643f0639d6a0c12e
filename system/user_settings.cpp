/*
 * Reads and writes single preferences through a QSettings object opened anew for each call, so
 * nothing is remembered here in between. Outside Windows, location() both names the store in
 * messages and decides which file is opened.
 */
#include "system/user_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

std::unique_ptr<QSettings> openSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QuilloCard"),
                                       QStringLiteral("QuilloCard"));
#else
    // Qt's own user scope, resolved now rather than once per process, so a
    // changed XDG_CONFIG_HOME is followed.
    return std::make_unique<QSettings>(UserSettings::location(), QSettings::IniFormat);
#endif
}

}

namespace UserSettings {

QString location()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\QuilloCard\\QuilloCard");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/QuilloCard/QuilloCard.ini");
#endif
}

QVariant value(const QString& key, const QVariant& fallback)
{
    return openSettings()->value(key, fallback);
}

bool setValue(const QString& key, const QVariant& value, QString* error)
{
    const auto settings = openSettings();
    if (value.isValid())
        settings->setValue(key, value);
    else
        settings->remove(key);
    // Forces the change out before the status is read; without it a failed write would show only
    // when the object is destroyed, too late to return false.
    settings->sync();
    // isWritable is asked as well, since a store opened read-only need not have set an error
    // status.
    if (settings->status() == QSettings::NoError && settings->isWritable())
        return true;
    if (error)
        *error = QCoreApplication::translate("UserSettings", "Cannot save the setting %1 in \"%2\".")
                     .arg(key, QDir::toNativeSeparators(location()));
    return false;
}

}
