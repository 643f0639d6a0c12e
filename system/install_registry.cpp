/*
 * Keeps one string in a QSettings store that is opened afresh by each read, write or key check. On
 * Windows that store is a fixed registry key; elsewhere settingsFile picks an INI file each time,
 * by one rule for writing and another for reading. The value's key is built in one place, so
 * reader and writer agree on it.
 */
#include "system/install_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

const char* const kValueName = "Install_Path";

#ifdef Q_OS_WIN
const char* const kKeyPath = "HKEY_LOCAL_MACHINE\\Software\\QuilloCard";

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QString::fromLatin1(kKeyPath), QSettings::NativeFormat);
}

QString valueKey()
{
    return QString::fromLatin1(kValueName);
}
#else
const char* const kGroup = "QuilloCard";
const char* const kFileName = "QuilloCard.ini";

QString firstOf(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // XDG_CONFIG_DIRS may list several folders: "/a:/b" gives "/a". Unset, empty or just ":"
    // leaves no parts, so value(0) is an empty string and the fallback is used.
    const QString first = value.split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
    return first.isEmpty() ? fallback : first;
}

QString systemFile()
{
    return firstOf("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")) + QLatin1Char('/') + QLatin1String(kFileName);
}

QString userFile()
{
    return firstOf("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) + QLatin1Char('/')
        + QLatin1String(kFileName);
}

bool canWrite(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists())
        return info.isWritable();
    // A file not made yet is judged by its folder; a missing folder counts as not writable, which
    // sends the write to the user scope.
    return QFileInfo(info.absolutePath()).isWritable();
}

// Reading prefers whichever file holds the key, system scope first; writing
// prefers the system scope when it is writable.
QString settingsFile(bool forWriting)
{
    const QString system = systemFile();
    if (forWriting)
        return canWrite(system) ? system : userFile();
    // The file existing is not enough: one without the group is passed over for the user's file.
    if (QFileInfo::exists(system) && QSettings(system, QSettings::IniFormat).childGroups().contains(QLatin1String(kGroup)))
        return system;
    return userFile();
}

std::unique_ptr<QSettings> openSettings(bool forWriting = false)
{
    return std::make_unique<QSettings>(settingsFile(forWriting), QSettings::IniFormat);
}

QString valueKey()
{
    return QLatin1String(kGroup) + QLatin1Char('/') + QLatin1String(kValueName);
}
#endif

}

namespace InstallRegistry {

QString location()
{
#ifdef Q_OS_WIN
    return QString::fromLatin1(kKeyPath);
#else
    return settingsFile(false);
#endif
}

bool writeInstallPath(const QString& programFolder, QString* error)
{
#ifdef Q_OS_WIN
    auto settings = openSettings();
#else
    auto settings = openSettings(true);
#endif
    settings->setValue(valueKey(), programFolder);
    // setValue only changes the object in memory; sync writes it out now, so that status can tell
    // of a failure.
    settings->sync();
    if (settings->status() == QSettings::NoError && settings->isWritable())
        return true;
    if (error)
        *error = QCoreApplication::translate("InstallRegistry", "Cannot write %1 in %2.")
                     .arg(QLatin1String(kValueName), settings->fileName());
    return false;
}

bool keyExists()
{
    auto settings = openSettings();
#ifdef Q_OS_WIN
    // QSettings cannot be asked for the key itself, so a value or subkey in it is the evidence.
    return !settings->allKeys().isEmpty() || !settings->childGroups().isEmpty();
#else
    return settings->childGroups().contains(QLatin1String(kGroup));
#endif
}

QString readInstallPath(bool* ok)
{
    auto settings = openSettings();
    const QVariant value = settings->value(valueKey());
    // A missing value is an invalid QVariant and still counts as ok, giving an empty string. An
    // INI value with unquoted commas, such as a, b, is read as a list, so ok becomes false.
    const bool isString = !value.isValid() || value.typeId() == QMetaType::QString;
    if (ok)
        *ok = isString;
    return isString ? value.toString() : QString();
}

}
