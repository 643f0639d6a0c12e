/*
 * Asks Qt for the user's folders and supplies fixed shortcut names that depend on the platform.
 * Nothing is cached or created, so each call reflects the system's present answer and the folder
 * may still be missing.
 */
#include "system/shell_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace ShellFolders {

QString desktopFolder()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString programsMenuFolder()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
}

QString desktopShortcutFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("QuilloCard.lnk");
#else
    return QStringLiteral("QuilloCard.desktop");
#endif
}

QString menuFolderName()
{
    return QStringLiteral("QuilloCard");
}

QString temporaryFolder()
{
    // QDir::tempPath() is the canonical path of TMPDIR (or /tmp): empty when
    // that folder does not exist.
    return QDir::toNativeSeparators(QDir::tempPath());
}

QString fallbackTemporaryFolder()
{
#ifdef Q_OS_WIN
    // No separator follows either fallback, so the caller adds one before a file name.
    return QStringLiteral("C:");
#else
    return QStringLiteral("/tmp");
#endif
}

}
