// Save writes the card's files as one set; while the card has unsaved
// changes a recovery copy of them is kept, and at start a copy that a crash
// left behind is offered for restoring.
#include "editor/main_window.h"

#include "card/card_folder.h"
#include "editor/card_canvas.h"
#include "editor/recovery_keeper.h"
#include "system/atomic_file.h"
#include "formats/rtf_reader.h"
#include "system/file_names.h"
#include "system/program_folder.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTextDocument>

QList<NamedFile> MainWindow::cardFiles(CardRecord& record)
{
    QList<NamedFile> files;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
        record.setTextSlotUsed(slot, false);
    for (RichTextBox* box : textBoxes()) {
        const int slot = CardFolder::slotOfTextBoxName(box->objectName());
        if (slot < 0)
            continue;
        files << NamedFile{CardFolder::rtfFileName(slot), box->rtf()};
        record.setTextSlotUsed(slot, true);
        record.setTextSlotRect(slot, controlRectOnCard(box));
        record.setTextSlotRtfFile(slot, CardFolder::rtfFileName(slot));
    }
    // The record goes last: a card whose record is new has all its new files.
    files << NamedFile{CardFolder::kCardFile, record.bytes()};
    return files;
}

void MainWindow::save()
{
    saveCard();
}

bool MainWindow::saveCard()
{
    if (!requireCard())
        return false;
    CardRecord record = canvas->cardRecord();
    const bool saved = reportingErrors([&] {
        const QList<NamedFile> files = cardFiles(record);
        canvas->setCardRecord(record);
        writeFileSet(folderPart(currentCardPath), files);
    });
    if (!saved)
        return false;
    markSaved();
    prompts().message(tr("Saved OK!"));
    return true;
}

void MainWindow::createRecovery()
{
    m_recovery = new RecoveryKeeper([this] { return recoveryCopy(); }, this);
    // Told once per window: the next change tries again, and a box at every
    // change would stop the typing.
    connect(m_recovery, &RecoveryKeeper::failed, this, [this](const QString& message) {
        if (m_recoveryFailureShown)
            return;
        m_recoveryFailureShown = true;
        prompts().error(message + tr(" Unsaved changes cannot be kept for recovery; please save the card."));
    });
}

RecoveryCopy MainWindow::recoveryCopy()
{
    if (!isCardModified())
        return {};
    RecoveryCopy copy;
    copy.cardFolder = canvas->picturePath();
    CardRecord record = canvas->cardRecord();
    copy.files = cardFiles(record);
    for (const QString& picture : std::as_const(m_replacedPictures)) {
        QFile file(picture);
        if (file.open(QIODevice::ReadOnly))
            copy.files << NamedFile{QFileInfo(picture).fileName(), file.readAll()};
    }
    return copy;
}

bool MainWindow::offerToSaveChanges()
{
    if (!isCardModified())
        return true;
    if (prompts().question(tr("Save the Card?"), tr("Please Make sure."), Prompts::Answer::Yes))
        return saveCard();
    m_recovery->discard(canvas->picturePath());
    return true;
}

void MainWindow::offerRecovery()
{
    for (const QString& copyFile : CardRecovery::copyFiles()) {
        // A copy another running designer holds is its own card's.
        QLockFile lock(recoveryLockFileOf(copyFile));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        RecoveryCopy copy;
        try {
            copy = CardRecovery::read(copyFile);
        } catch (const FileError& error) {
            const QString setAside = CardRecovery::setAside(copyFile);
            prompts().error(error.message()
                            + tr(" It was not restored and has been set aside as \"%1\".")
                                  .arg(QDir::toNativeSeparators(setAside)));
            continue;
        }
        const QString folder = QDir::toNativeSeparators(copy.cardFolder);
        if (!QFileInfo(copy.cardFolder).isDir()) {
            if (prompts().question(tr("Unsaved changes were kept for the card in \"%1\", which no longer "
                                                  "exists. Delete these changes?")
                                       .arg(folder),
                                   tr("Recover Card")))
                QFile::remove(copyFile);
            continue;
        }
        const QString when = QLocale().toString(copy.written, QLocale::ShortFormat);
        if (!prompts().question(tr("Quillo Card was not closed properly. Restore the unsaved changes of the "
                                               "card in \"%1\", as they were at %2?")
                                    .arg(folder, when),
                                tr("Recover Card"), Prompts::Answer::Yes)) {
            QFile::remove(copyFile);
            continue;
        }
        lock.unlock();
        if (reportingErrors([&] { restoreRecoveryCopy(copy); }))
            return;
    }
}

void MainWindow::restoreRecoveryCopy(const RecoveryCopy& copy)
{
    const QString folder = withTrailingSeparator(copy.cardFolder);
    // Everything is checked before anything changes.
    QByteArray recordBytes;
    QMap<int, QByteArray> texts;
    QList<NamedFile> pictures;
    for (const NamedFile& file : copy.files) {
        const int slot = file.name.endsWith(QLatin1String(".rtf")) ? file.name.chopped(4).toInt() : -1;
        if (file.name == CardFolder::kCardFile)
            recordBytes = file.bytes;
        else if (slot >= 0 && slot < CardRecord::TextSlotCount && file.name == CardFolder::rtfFileName(slot))
            texts.insert(slot, file.bytes);
        else
            pictures << file;
    }
    if (recordBytes.size() != CardRecord::Size)
        throw FileError(tr("The recovery copy of \"%1\" has no card record.").arg(QDir::toNativeSeparators(folder)));
    const CardRecord record = CardRecord::fromBytes(recordBytes);
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (record.TextSlotUsed(slot)) {
            QTextDocument check;
            RtfReader::read(texts.value(slot), &check);
        }
    }

    currentCardPath = CardFolder::backgroundFile(folder);
    if (!loadCurrentCard())
        throw FileError(tr("The card in \"%1\" could not be opened; its recovery copy is kept.")
                            .arg(QDir::toNativeSeparators(folder)));
    for (const NamedFile& picture : pictures)
        writeFileAtomically(folder + picture.name, picture.bytes);
    removeTextBoxes();
    canvas->setCardRecord(record);
    canvas->compose();
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (!record.TextSlotUsed(slot))
            continue;
        RichTextBox* box = createTextBox(slot, record.TextSlotRect(slot));
        box->setRtf(texts.value(slot));
        watchTextBox(box);
    }
    showPictureFrames();
    startHistory();
    for (const NamedFile& picture : pictures)
        m_replacedPictures.insert(folder + picture.name);
    m_restoredUnsaved = true;
    updateTitle();
}
