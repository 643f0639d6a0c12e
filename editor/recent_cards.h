#pragma once
#include <QString>
#include <QStringList>

// The cards opened, created or saved last: their folders, newest first, at
// most ten, kept in the user's settings. Each call reads the settings afresh,
// so designers running side by side keep one list.
namespace RecentCards {

constexpr int kMaxCards = 10;

// The folders, newest first, each absolute and with native separators.
QStringList folders();

// Puts folder first (once), dropping the oldest beyond ten. False, with the
// reason in error, when the user's settings cannot be written.
bool add(const QString& folder, QString* error = nullptr);

// Puts each of folders first in turn, oldest first, in one write.
bool add(const QStringList& folders, QString* error = nullptr);

// Takes folder off the list; false with error as for add.
bool remove(const QString& folder, QString* error = nullptr);

}
