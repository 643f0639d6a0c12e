// Whether a path lies in a folder, with its links followed as the system
// follows them.
#include "system/resolved_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ResolvedPaths, APathLiesInAFolderOnlyWhereItsLinksLeadThere)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString folder = root + QStringLiteral("/card/");
    QDir().mkpath(folder + QStringLiteral("inner"));
    QDir().mkpath(root + QStringLiteral("/outside/deep"));
    QFile(folder + QStringLiteral("a.bmp")).open(QIODevice::WriteOnly);
    QFile(root + QStringLiteral("/outside/x.bmp")).open(QIODevice::WriteOnly);
    QFile::link(root + QStringLiteral("/outside/x.bmp"), folder + QStringLiteral("out.bmp"));
    QFile::link(root + QStringLiteral("/outside/deep"), folder + QStringLiteral("sub"));
    QFile::link(root + QStringLiteral("/nowhere"), folder + QStringLiteral("dangling.bmp"));
    QFile::link(folder + QStringLiteral("a.bmp"), folder + QStringLiteral("inner/back.bmp"));

    const struct {
        const char* path; // below folder
        bool inside;
    } cases[] = {
        {"a.bmp", true},
        {"new.bmp", true},
        {"inner/back.bmp", true},
        {"inner/../a.bmp", true},
        {"dangling.bmp", true}, // a name of the folder: writing replaces the link
        {"missing/../a.bmp", true},
        {"../outside/x.bmp", false},
        {"out.bmp", false},
        {"sub/new.bmp", false},
        {"sub/../x.bmp", false}, // ".." after a link leaves from where the link leads
        {"missing/../../outside/x.bmp", false},
        {"", false},
        {".", false},
    };
    for (const auto& c : cases) {
        const QString path = folder + QString::fromUtf8(c.path);
        EXPECT_EQ(liesInsideFolder(path, folder), c.inside) << c.path;
        EXPECT_EQ(resolvedInsideFolder(path, folder), c.inside ? resolvedPath(path) : QString()) << c.path;
    }
    // The folder itself reached through a link is still the folder.
    QFile::link(folder, root + QStringLiteral("/alias"));
    EXPECT_TRUE(liesInsideFolder(root + QStringLiteral("/alias/a.bmp"), folder));
    EXPECT_EQ(resolvedPath(folder + QStringLiteral("sub/new.bmp")), root + QStringLiteral("/outside/deep/new.bmp"));
}
