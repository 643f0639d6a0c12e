/*
 * Keeps the program's folder in one shared string, filled from the application's path on first use
 * unless setProgramFolder came first.
 */
#include "system/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& storedFolder()
{
    static QString folder;
    return folder;
}
}

QString withTrailingSeparator(const QString& folder)
{
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

QString programFolder()
{
    QString& folder = storedFolder();
    // Empty means not yet resolved; a stored folder is never empty, as it ends in a separator.
    if (folder.isEmpty())
        folder = withTrailingSeparator(QCoreApplication::applicationDirPath());
    return folder;
}

void setProgramFolder(const QString& folder)
{
    storedFolder() = withTrailingSeparator(folder);
}
