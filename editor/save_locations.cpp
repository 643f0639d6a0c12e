/*
 * Proposes a file name for Save As and stores the folder last used, with one settings key for each
 * kind of file. Both functions look the kind up in the same table, so a folder that was remembered
 * is found again under the same filter index.
 */
#include "editor/save_locations.h"

#include "system/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct Kind {
    const char* key;
    const char* extension;
    QStandardPaths::StandardLocation firstFolder;
};

Kind kindOf(int filterIndex)
{
    switch (filterIndex) {
    case 2: return {"SaveAs/JpegFolder", ".jpg", QStandardPaths::PicturesLocation};
    case 3: return {"SaveAs/PdfFolder", ".pdf", QStandardPaths::DocumentsLocation};
    case 4: return {"SaveAs/PngFolder", ".png", QStandardPaths::PicturesLocation};
    // Covers index 1 and also any index outside the list.
    default: return {"SaveAs/BmpFolder", ".bmp", QStandardPaths::PicturesLocation};
    }
}

}

namespace SaveLocations {

QString proposedFile(int filterIndex, const QString& cardName)
{
    const Kind kind = kindOf(filterIndex);
    QString folder = UserSettings::value(QLatin1String(kind.key)).toString();
    // A folder that has gone since is not proposed.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(kind.firstFolder);
    // Qt returns an empty path when it cannot determine the standard folder.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir::toNativeSeparators(QDir(folder).filePath(cardName + QLatin1String(kind.extension)));
}

bool remember(int filterIndex, const QString& writtenFile, QString* error)
{
    // Only the folder is stored, made absolute so that it does not depend on the current directory
    // later.
    return UserSettings::setValue(QLatin1String(kindOf(filterIndex).key), QFileInfo(writtenFile).absolutePath(), error);
}

}
