/*
 * Keeps finished cards as named folders that can be saved, renamed and removed. The three
 * operations check the name first, because the name is joined straight onto the path of folder().
 * Saving gathers the files the card's record names, copies them with two freshly rendered pictures
 * into a hidden staging folder, and then renames that folder to its final name. Removal goes the
 * other way and renames the template to a hidden name before deleting it. Failures are thrown as
 * FileError with a translated message.
 */
#include "card/user_templates.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/card_record.h"
#include "card/template_preview.h"
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace UserTemplates {

namespace {

// Not passed through translation, so the folder stays the same when the interface language
// changes.
const QString kFolderName = QStringLiteral("My templates");

// For messages; the file calls keep the path with its forward slashes.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The card's files that make it: the record and every file it names.
QStringList cardFiles(const QString& cardFolder, const CardRecord& record)
{
    QStringList files{CardFolder::kCardFile};
    auto add = [&](const QString& name) {
        // The names come out of the record and are later appended to both the card's folder and
        // the staging folder, so one holding a path could read or write elsewhere.
        if (!isPlainFileName(name))
            throw FileError(
                QCoreApplication::translate("UserTemplates",
                                            "The card names the file \"%1\", which is not a file of its folder \"%2\"")
                    .arg(name, shown(cardFolder)));
        // Two frames may name the same file. QFile::copy does not overwrite, so a second copy of
        // one name would fail the whole save.
        if (!files.contains(name))
            files << name;
    };
    // A background name of nothing but blanks or control characters counts as no background.
    if (!trimBlanksAndControls(record.BackgroundFile()).isEmpty())
        add(record.BackgroundFile());
    // Frames are numbered from 1 up to and including FrameCount, text slots from 0 up to but not
    // including TextSlotCount.
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (record.PicUsed(frame))
            add(record.PicFile(frame));
    }
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (record.TextSlotUsed(slot))
            add(record.TextSlotRtfFile(slot));
    }
    return files;
}

void writePicture(const QImage& picture, const QString& fileName)
{
    const QByteArray jpeg = TemplatePreview::jpeg(picture);
    if (jpeg.isEmpty())
        throw FileError(
            QCoreApplication::translate("UserTemplates", "Cannot write the picture \"%1\"").arg(shown(fileName)));
    writeFileAtomically(fileName, jpeg);
}

// The template's folder, which must exist.
QString existing(const QString& name)
{
    QString reason;
    // Checked before the path is built: a name such as ".." would otherwise lead out of the
    // templates folder.
    if (!isValidName(name, &reason))
        throw FileError(reason);
    const QString path = folder() + name;
    if (!QFileInfo(path).isDir())
        throw FileError(QCoreApplication::translate("UserTemplates", "There is no template \"%1\"").arg(name));
    return path;
}

void refuseTaken(const QString& name)
{
    QString reason;
    if (!isValidName(name, &reason))
        throw FileError(reason);
    const QFileInfo target(folder() + name);
    // exists() follows a link and is false when its target is gone; isSymLink() still finds such a
    // link, which occupies the name too.
    if (target.exists() || target.isSymLink())
        throw FileError(QCoreApplication::translate("UserTemplates",
                                                    "There is already a template \"%1\"; please choose another name")
                            .arg(name));
}

} // namespace

QString folder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(kFolderName) + QLatin1Char('/');
}

bool isValidName(const QString& name, QString* reason)
{
    QString why;
    if (name.trimmed().isEmpty())
        why = QCoreApplication::translate("UserTemplates", "Please give the template a name");
    else if (name != name.trimmed())
        why = QCoreApplication::translate("UserTemplates", "A template name cannot begin or end with a blank");
    else if (!isPlainFileName(name) || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char(':')))
        why = QCoreApplication::translate("UserTemplates",
                                          "A template name cannot hold \\ or / or :, nor begin with a dot");
    // On success *reason is set to an empty string, so a text from an earlier call does not
    // linger.
    if (reason)
        *reason = why;
    return why.isEmpty();
}

QString save(const QString& cardFolder, const QString& name)
{
    // The name check, reading the record, listing the files and rendering all come before the
    // first write, so an error in them creates nothing.
    refuseTaken(name);
    CardRecord record;
    CardFolder::readRecord(cardFolder, record);
    const QStringList files = cardFiles(cardFolder, record);
    const QImage card = CardDocument::renderFolder(cardFolder);

    if (!QDir().mkpath(folder()))
        throw FileError(
            QCoreApplication::translate("UserTemplates", "Cannot create the folder \"%1\"").arg(shown(folder())));
    // Written into a hidden folder beside the others and renamed when whole:
    // the gallery never shows half a template.
    QTemporaryDir work(folder() + QStringLiteral(".saving-XXXXXX"));
    // From here on the destructor of work deletes the staging folder when an error is thrown.
    if (!work.isValid())
        throw FileError(QCoreApplication::translate("UserTemplates", "Cannot create a folder in \"%1\": %2")
                            .arg(shown(folder()), work.errorString()));
    const QString staging = work.path() + QLatin1Char('/');
    for (const QString& file : files) {
        if (!QFile::copy(cardFolder + file, staging + file))
            throw FileError(QCoreApplication::translate("UserTemplates", "Cannot copy \"%1\" into the template")
                                .arg(shown(cardFolder + file)));
    }
    writePicture(TemplatePreview::preview(card), staging + CardFolder::kPreviewFile);
    writePicture(TemplatePreview::thumbnail(card), staging + TemplatePreview::kThumbnailFile);

    const QString target = folder() + name;
    if (!QDir().rename(work.path(), target))
        throw FileError(QCoreApplication::translate("UserTemplates", "Cannot save the template \"%1\" in \"%2\"")
                            .arg(name, shown(folder())));
    // The folder now lives under its final name, so there is nothing left at the staging path to
    // delete.
    work.setAutoRemove(false);
    return target + QLatin1Char('/');
}

void rename(const QString& name, const QString& newName)
{
    const QString from = existing(name);
    // Tested after existing(), so renaming a missing template to its own name still throws.
    if (newName == name)
        return;
    // A change of case only is a rename on file systems that ignore case.
    if (QString::compare(name, newName, Qt::CaseInsensitive) != 0)
        refuseTaken(newName);
    else if (QString reason; !isValidName(newName, &reason))
        throw FileError(reason);
    if (!QDir().rename(from, folder() + newName))
        throw FileError(QCoreApplication::translate("UserTemplates", "Cannot rename the template \"%1\" to \"%2\"")
                            .arg(name, newName));
}

void remove(const QString& name)
{
    const QString path = existing(name);
    // Moved aside first, so a removal that stops half way leaves no half
    // template in the gallery.
    const QString aside = folder() + QStringLiteral(".removing-") + name;
    // The rename below needs the hidden name to be free.
    QDir(aside).removeRecursively(); // left by a removal that stopped
    if (!QDir().rename(path, aside))
        throw FileError(QCoreApplication::translate("UserTemplates", "Cannot delete the template \"%1\"").arg(name));
    QDir(aside).removeRecursively();
}

} // namespace UserTemplates
