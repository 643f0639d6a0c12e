/*
 * Each change reads the whole list through folders(), edits it and writes it back as one settings
 * value, so stored entries are brought to one spelling before a new one is compared with them.
 */
#include "editor/recent_cards.h"

#include "system/user_settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("RecentCards/Folders");

// One spelling per folder: absolute, cleaned, no trailing separator.
QString normalized(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath()));
}

bool store(const QStringList& folders, QString* error)
{
    return UserSettings::setValue(kKey, folders, error);
}

}

namespace RecentCards {

QStringList folders()
{
    QStringList list;
    for (const QString& folder : UserSettings::value(kKey).toStringList()) {
        if (!folder.isEmpty() && !list.contains(normalized(folder)))
            list << normalized(folder);
    }
    return list.mid(0, kMaxCards);
}

bool add(const QString& folder, QString* error)
{
    return add(QStringList{folder}, error);
}

bool add(const QStringList& used, QString* error)
{
    QStringList list = folders();
    for (const QString& folder : used) {
        const QString entry = normalized(folder);
        // Both sides are normalized, so an exact match finds the folder's old place. Using A, then
        // B on the list B, C gives A, B, C and then B, A, C.
        list.removeAll(entry);
        list.prepend(entry);
    }
    return store(list.mid(0, kMaxCards), error);
}

bool remove(const QString& folder, QString* error)
{
    QStringList list = folders();
    // A folder that is not on the list counts as removed, and nothing is written.
    if (list.removeAll(normalized(folder)) == 0)
        return true;
    return store(list, error);
}

}
