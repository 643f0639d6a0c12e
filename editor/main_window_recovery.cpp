// Save writes the card's files as one set; while the card has unsaved
// changes a recovery copy of them is kept, and at start a copy that a crash
// left behind is offered for restoring.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "editor/card_canvas.h"
#include "editor/recent_cards_menu.h"
#include "editor/recovery_keeper.h"
#include "system/atomic_file.h"
#include "formats/rtf_reader.h"
#include "system/file_names.h"
#include "system/program_folder.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTextDocument>

void MainWindow::save()
{
    saveCard();
}

// False means no card is open or the writing failed; offerToSaveChanges hands that on to its
// caller.
bool MainWindow::saveCard()
{
    if (!requireCard())
        return false;
    const bool saved = reportingErrors([&] { m_document->save(); });
    if (!saved)
        return false;
    // Reached only after a successful save, so a failed one leaves the recovery copy in place.
    markSaved();
    prompts().message(tr("Saved OK!"));
    m_recentCards->cardUsed(m_document->folder());
    return true;
}

void MainWindow::createRecovery()
{
    // The keeper gets a function rather than a copy, so it receives the card as it is when it
    // asks, not as it was at the change.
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
    // The changes may have been undone or saved since they were noted; an empty copy then stands
    // for nothing to keep.
    if (!isCardModified())
        return {};
    return m_document->recoveryCopy();
}

// True means the caller may go on: nothing was changed, the save succeeded, or the changes were
// given up. A failed save or discard gives false.
bool MainWindow::offerToSaveChanges()
{
    if (!isCardModified())
        return true;
    if (prompts().question(tr("Save the Card?"), tr("Please Make sure."), Prompts::Answer::Yes))
        return saveCard();
    return giveUpChanges();
}

bool MainWindow::giveUpChanges()
{
    if (!reportingErrors([this] { m_document->discardChanges(); }))
        return false;
    // Otherwise the next start would offer the changes the user has just given up.
    m_recovery->discard(canvas->picturePath());
    return true;
}

// Restores at most one copy, as the window holds one card; copies after it in the list wait for a
// later start.
void MainWindow::offerRecovery()
{
    for (const QString& copyFile : CardRecovery::copyFiles()) {
        // A copy another running designer holds is its own card's.
        QLockFile lock(recoveryLockFileOf(copyFile));
        // Zero keeps a lock from going stale by age, so a designer left open for hours keeps its
        // copy. Qt still takes over the lock of a process on this machine that has ended.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        RecoveryCopy copy;
        try {
            copy = CardRecovery::read(copyFile);
        } catch (const FileError& error) {
            // Set aside rather than deleted, so the user keeps the unreadable file.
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
            // Without a folder there is nothing to restore into; if the user keeps the changes,
            // the file stays.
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
        // Released by hand before restoring; on the other paths the lock's destructor does it at
        // the end of the round.
        lock.unlock();
        // After a failed restore the loop goes on to the next copy, and this one is not removed
        // here.
        if (reportingErrors([&] { restoreRecoveryCopy(copy); }))
            return;
    }
}

void MainWindow::restoreRecoveryCopy(const RecoveryCopy& copy)
{
    // The copy is restored into a new document first, so a failure leaves the open card and its
    // views untouched. The window is its parent and would otherwise keep the failed document until
    // it closes, hence the delete before the error goes on to offerRecovery.
    auto* next = new CardDocument(this);
    try {
        next->restore(copy);
    } catch (...) {
        delete next;
        throw;
    }
    cardScroll->setHorzPosition(0);
    cardScroll->setVertPosition(0);
    removeTextBoxes();
    adoptDocument(next);
    // Set before startHistory, because updateTitle takes the title from this path and an empty one
    // would count as unmodified.
    currentCardPath = CardFolder::backgroundFile(m_document->folder());
    m_loadedCardPath = currentCardPath;
    canvas->setPicturePath(m_document->folder());
    canvas->setCardRecord(m_document->record());
    canvas->compose();
    createTextBoxesFor(*m_document);
    showPictureFrames(m_document->record());
    startHistory();
    updateTitle();
}
