#include "system/user_places.h"

#include "system/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace UserPlaces {

namespace {

const QString kMyCard = QStringLiteral("MyCard");

// Whether a file can be made in folder. Asked by making one: permission bits
// alone miss read-only file systems and, on Windows, the folders' access lists.
bool canWriteIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

// A folder of the user's, made when missing, ending in the separator.
QString userFolder(QStandardPaths::StandardLocation location, const QString& name = QString())
{
    QString folder = QStandardPaths::writableLocation(location);
    if (!name.isEmpty())
        folder = QDir(folder).filePath(name);
    QDir().mkpath(folder);
    return withTrailingSeparator(folder);
}

}

bool inProgramFolder()
{
    return canWriteIn(programFolder()) && canWriteIn(programFolder() + kMyCard);
}

QString myCardFolder()
{
    if (inProgramFolder())
        return programFolder() + kMyCard + QDir::separator();
    return userFolder(QStandardPaths::AppDataLocation, kMyCard);
}

QString tempBitmapFile()
{
    const QString folder = inProgramFolder() ? programFolder() : userFolder(QStandardPaths::CacheLocation);
    return folder + QStringLiteral("Temp.bmp");
}

QString templateFolder()
{
    return programFolder() + QStringLiteral("Template") + QDir::separator();
}

}
