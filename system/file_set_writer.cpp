#include "system/file_set_writer.h"

#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QFileInfo>

namespace {

const QString kNewSuffix = QStringLiteral(".saving");
const QString kListName = QStringLiteral("~files-being-replaced.lst");

std::function<void(int)>& stepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

void step(int number)
{
    if (stepHook())
        stepHook()(number);
}

QString inFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// Removes a planted link or an old file where a new file of the set goes; a
// link is removed itself, its target is never touched.
void clearPlace(const QString& fileName)
{
    if (somethingIsAt(fileName) && !QFile::remove(fileName))
        throw FileError(QCoreApplication::translate("FileSetWriter",
                                                    "Cannot remove \"%1\", which is in the way of the card's files.")
                            .arg(QDir::toNativeSeparators(fileName)));
}

} // namespace

void setFileSetStepHook(std::function<void(int)> hook)
{
    stepHook() = std::move(hook);
}

void writeFileSet(const QString& folder, const QList<NamedFile>& files)
{
    QStringList names;
    for (const NamedFile& file : files) {
        if (!isPlainFileName(file.name))
            throw FileError(QCoreApplication::translate("FileSetWriter", "\"%1\" is not a file name of the folder.")
                                .arg(file.name));
        names << file.name;
    }
    // Left-overs of an earlier interrupted write must not be mixed into this one.
    finishInterruptedFileSet(folder);

    int number = 0;
    QStringList written;
    try {
        for (const NamedFile& file : files) {
            step(number++);
            const QString newFile = inFolder(folder, file.name + kNewSuffix);
            clearPlace(newFile);
            writeNewFile(newFile, file.bytes);
            written << newFile;
        }
        syncFolder(folder);
        step(number++);
        // The commit point: written only once every new file is on the disk.
        writeFileAtomically(inFolder(folder, kListName), names.join(QLatin1Char('\n')).toUtf8());
    } catch (const FileError&) {
        // Not committed: the old files stand, and the new ones would only
        // fill the disk that may have made the write fail.
        for (const QString& newFile : std::as_const(written))
            QFile::remove(newFile);
        throw;
    }
    for (const QString& name : names) {
        step(number++);
        renameOver(inFolder(folder, name + kNewSuffix), inFolder(folder, name));
    }
    syncFolder(folder);
    step(number++);
    QFile::remove(inFolder(folder, kListName));
}

bool finishInterruptedFileSet(const QString& folder)
{
    const QString listFile = inFolder(folder, kListName);
    // Only the writer's own files count: a link in their place was planted,
    // and is removed, not followed.
    const QFileInfo listInfo(listFile);
    bool plantedLink = false;
    if (listInfo.isSymLink()) {
        QFile::remove(listFile);
        plantedLink = true;
    }
    QFile list(listFile);
    if (!plantedLink && list.open(QIODevice::ReadOnly)) {
        const QStringList names = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        list.close();
        for (const QString& name : names) {
            const QString newFile = inFolder(folder, name + kNewSuffix);
            if (!isPlainFileName(name))
                continue;
            if (QFileInfo(newFile).isSymLink())
                QFile::remove(newFile);
            else if (QFileInfo(newFile).isFile())
                renameOver(newFile, inFolder(folder, name));
        }
        syncFolder(folder);
        QFile::remove(listFile);
        return true;
    }
    // No list: the set was never committed, its new files are dropped.
    const QStringList unfinished =
        QDir(folder).entryList({QLatin1Char('*') + kNewSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : unfinished)
        QFile::remove(inFolder(folder, name));
    return plantedLink || !unfinished.isEmpty();
}
