/*
 * Empties a card folder into a new folder of the documents, entry by entry, and records what did
 * not go. moveOut chooses the destination and hands each entry to moveEntry; one that fails is
 * listed and the others still go. The outcome stays in the members, which moveOut does not reset
 * at its start, so an object serves for one move.
 */
#include "uninstall/card_mover.h"

#include "common/folder_tree.h"
#include "system/file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// exists looks at what a link leads to, so a link with a missing target takes up its name without
// existing by that test.
bool onDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A name in documents that nothing has yet.
QString freeFolder(const QString& documents)
{
    const QDir dir(documents);
    QString candidate = dir.filePath(CardMover::folderName());
    for (int n = 2; onDisk(candidate); ++n)
        candidate = dir.filePath(CardMover::folderName() + QStringLiteral(" %1").arg(n));
    return candidate;
}

} // namespace

QString CardMover::folderName()
{
    return QStringLiteral("Quillo Card Cards");
}

void CardMover::moveOut(const QString& myCard, const QString& documents)
{
    // A separator at the end could make a link pass for the folder it leads to, so it is dropped
    // first.
    const QFileInfo info(QDir::cleanPath(myCard));
    if (!info.isDir() || info.isSymLink())
        return;
    // Hidden and system entries are listed too, so that they are moved or reported with the rest.
    const QStringList entries =
        QDir(myCard).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty())
        return;
    const QString destination = freeFolder(documents);
    if (!QDir().mkpath(destination)) {
        m_notMoved = entries;
        m_reason = QCoreApplication::translate("CardMover", "The folder \"%1\" cannot be made.")
                       .arg(QDir::toNativeSeparators(destination));
        return;
    }
    m_destination = destination;
    for (const QString& name : entries) {
        if (!moveEntry(QDir(myCard).filePath(name), QDir(destination).filePath(name)))
            m_notMoved << name;
    }
    // When nothing went, the new folder is taken back; rmdir removes it only if it is empty.
    if (m_notMoved.size() == entries.size()) {
        QDir().rmdir(destination);
        m_destination.clear();
    }
}

// On failure m_reason holds the cause; a later failure replaces it, so reason() tells the last
// one.
bool CardMover::moveEntry(const QString& from, const QString& to)
{
    if (onDisk(to)) {
        m_reason = QCoreApplication::translate("CardMover", "\"%1\" exists already.").arg(QDir::toNativeSeparators(to));
        return false;
    }
    // A rename moves a card whole within one disk; onto another disk the card
    // is copied, and its original goes only once the copy is complete.
    if (QDir().rename(from, to))
        return true;
    const QFileInfo source(from);
    bool copied = false;
    try {
        // Links are tested first because isDir follows them: a link to a folder is made anew as a
        // link, without copying what it leads to.
        if (source.isSymLink())
            copied = QFile::link(source.symLinkTarget(), to);
        else if (source.isDir())
            copied = copyFolder(from, to);
        else
            copied = QFile::copy(from, to);
    } catch (const FileError& error) {
        m_reason = error.message();
        return false;
    }
    if (!copied) {
        m_reason = QCoreApplication::translate("CardMover", "\"%1\" cannot be copied to \"%2\".")
                       .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
        return false;
    }
    bool removed = false;
    try {
        removed = source.isDir() && !source.isSymLink() ? deleteFolder(from) : QFile::remove(from);
    } catch (const FileError&) {
        removed = false;
    }
    // An entry whose original stays counts as not moved, although its copy is complete.
    if (!removed)
        m_reason = QCoreApplication::translate("CardMover",
                                               "\"%1\" was copied, but cannot be removed from the program folder.")
                       .arg(QDir::toNativeSeparators(from));
    return removed;
}
