#pragma once
#include <QString>

// Paths with their links followed, for checks that a file lies where it is
// meant to: "a/b" where b is a link to /etc lies in /etc, not in a.

// The absolute path with "." and ".." and every link resolved, as far as the
// path exists; the part that does not exist yet follows as written (cleaned).
QString resolvedPath(const QString& path);

// Whether path, resolved, lies below folder, resolved (the folder itself is
// not below itself).
bool liesInsideFolder(const QString& path, const QString& folder);

// path resolved when it lies below folder, resolved; empty otherwise. The
// path checked is the one returned, resolved once.
QString resolvedInsideFolder(const QString& path, const QString& folder);
