#include "system/file_set_writer.h"

#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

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

// Renames over an existing file in one step (QFile::rename refuses to).
void replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error)
        throw FileError(QStringLiteral("Cannot replace file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(to), QString::fromStdString(error.message())));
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
            throw FileError(QStringLiteral("\"%1\" is not a file name of the folder.").arg(file.name));
        names << file.name;
    }
    // Left-overs of an earlier interrupted write must not be mixed into this one.
    finishInterruptedFileSet(folder);

    int number = 0;
    for (const NamedFile& file : files) {
        step(number++);
        writeFileAtomically(inFolder(folder, file.name + kNewSuffix), file.bytes);
    }
    step(number++);
    writeFileAtomically(inFolder(folder, kListName), names.join(QLatin1Char('\n')).toUtf8());
    for (const QString& name : names) {
        step(number++);
        replaceFile(inFolder(folder, name + kNewSuffix), inFolder(folder, name));
    }
    step(number++);
    QFile::remove(inFolder(folder, kListName));
}

bool finishInterruptedFileSet(const QString& folder)
{
    const QString listFile = inFolder(folder, kListName);
    QFile list(listFile);
    if (list.open(QIODevice::ReadOnly)) {
        const QStringList names = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        list.close();
        for (const QString& name : names) {
            if (isPlainFileName(name) && QFile::exists(inFolder(folder, name + kNewSuffix)))
                replaceFile(inFolder(folder, name + kNewSuffix), inFolder(folder, name));
        }
        QFile::remove(listFile);
        return true;
    }
    // No list: the set was never committed, its new files are dropped.
    const QStringList unfinished = QDir(folder).entryList({QLatin1Char('*') + kNewSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : unfinished)
        QFile::remove(inFolder(folder, name));
    return !unfinished.isEmpty();
}
