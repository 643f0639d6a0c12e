#include "system/resolved_paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path made absolute without cleaning: "link/.." is left for the system
// to resolve, which goes to the link's target's parent, not back here.
QString absoluteUncleaned(const QString& path)
{
    const QString given = QDir::fromNativeSeparators(path);
    return QDir::isAbsolutePath(given) ? given : QDir::currentPath() + QLatin1Char('/') + given;
}

} // namespace

QString resolvedPath(const QString& path)
{
    QString existing = absoluteUncleaned(path);
    QString rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        // Not there (or a dangling link): its folder is resolved, and what
        // lies below a missing folder cannot be reached through it anyway.
        while (existing.size() > 1 && existing.endsWith(QLatin1Char('/')))
            existing.chop(1);
        const int slash = int(existing.lastIndexOf(QLatin1Char('/')));
        if (slash < 0 || (slash == 0 && existing.size() == 1))
            return QDir::cleanPath(absoluteUncleaned(path));
        const QString name = existing.mid(slash + 1);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        existing = existing.left(slash + 1);
    }
}

bool liesInsideFolder(const QString& path, const QString& folder)
{
    return !resolvedInsideFolder(path, folder).isEmpty();
}

QString resolvedInsideFolder(const QString& path, const QString& folder)
{
    QString base = resolvedPath(folder);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString resolved = resolvedPath(path);
    return resolved.startsWith(base) && resolved.size() > base.size() ? resolved : QString();
}
