/*
 * Runs copyFolder and deleteFolder on real trees in a temporary folder. A typical test builds a
 * tree, takes a snapshot of it as a map from relative path to contents, makes the call and
 * compares snapshots, so a missing, extra or changed entry shows in one comparison. The calls
 * answer in three ways: true for done, false for refused or incomplete, and a FileError when the
 * starting folder cannot be entered. The process's current folder is state shared with the code
 * under test, so the fixture sets it before a test and puts the old one back after it.
 */
#include "common/folder_tree.h"
#include "system/file_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

void writeFile(const QString& fileName, const QByteArray& contents)
{
    // Makes the parent folders first, since opening a file for writing does not create them. That
    // lets the tests name deep paths directly.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    // A failed ASSERT leaves only this function: the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(contents);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    // The marker keeps an unreadable file from passing for an empty one in a snapshot.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything below root, links not followed: relative path -> contents,
// "<dir>" for a folder, "<link>" for a link.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> tree;
    // Hidden and system entries must be asked for by flag, or leftovers of those kinds would go
    // unseen. Subdirectories without FollowSymlinks lists a link but does not go into it.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = base.relativeFilePath(info.filePath());
        // The link test comes first because isDir() looks through a link and would report a link
        // to a folder as a folder.
        if (info.isSymLink())
            tree.insert(name, "<link>");
        else if (info.isDir())
            tree.insert(name, "<dir>");
        else
            tree.insert(name, readFile(info.filePath()));
    }
    return tree;
}

// A tree with files, nested folders, an empty folder at two depths, and hidden
// files and folders.
void makeSampleTree(const QString& root)
{
    // Makes 11 snapshot entries: five files and six folders, counting .hiddendir, frames, deeper
    // and deepest, which exist only because files lie in them.
    writeFile(root + "/template.bmp", "background");
    writeFile(root + "/.hidden", "hidden file");
    writeFile(root + "/.hiddendir/inside.txt", "in hidden folder");
    writeFile(root + "/frames/pic1.bmp", "frame one");
    writeFile(root + "/frames/deeper/deepest/pic2.bmp", "frame two");
    QDir().mkpath(root + "/empty");
    QDir().mkpath(root + "/frames/emptyToo");
}

class FolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path();
        // Saved before the change below, so that TearDown can leave the temporary folder before
        // m_dir, destroyed later, removes it.
        m_cwd = QDir::currentPath();
        // A known current folder outside the trees, so a walk that fails to
        // restore it shows.
        QDir().mkpath(m_root + "/elsewhere");
        ASSERT_TRUE(QDir::setCurrent(m_root + "/elsewhere"));
    }
    void TearDown() override { QDir::setCurrent(m_cwd); }

    QString path(const QString& name) const { return m_root + "/" + name; }
    // Both sides of the comparison are canonical, because the temporary folder may itself be
    // reached through a link and the system may report the resolved path.
    QString elsewhere() const { return QFileInfo(m_root + "/elsewhere").canonicalFilePath(); }
    QString current() const { return QFileInfo(QDir::currentPath()).canonicalFilePath(); }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_cwd;
};

} // namespace

TEST_F(FolderTreeTest, CopyReproducesTheTreeWithOrWithoutTrailingSeparators)
{
    makeSampleTree(path("src"));
    const auto expected = snapshot(path("src"));
    // Guards the snapshot itself: if it missed hidden entries or empty folders, comparing two such
    // snapshots would prove little.
    ASSERT_EQ(expected.size(), 11);

    struct Case {
        bool sourceSlash, destSlash;
    };
    const Case cases[] = { { false, false }, { true, false }, { false, true }, { true, true } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source slash " << c.sourceSlash << ", dest slash " << c.destSlash);
        // The destination and its parent do not exist yet.
        const QString dest = path(QStringLiteral("out%1/card").arg(++n));
        EXPECT_TRUE(copyFolder(path("src") + (c.sourceSlash ? "/" : ""), dest + (c.destSlash ? "/" : "")));
        EXPECT_EQ(snapshot(dest), expected);
        EXPECT_EQ(current(), elsewhere());
    }
    EXPECT_EQ(snapshot(path("src")), expected);
}

TEST_F(FolderTreeTest, CopyReplacesSameNamedFilesAndKeepsTheOthers)
{
    makeSampleTree(path("src"));
    // The old contents are longer than the new ones, so a copy that wrote over the start without
    // cutting the file short would leave a tail behind.
    writeFile(path("dest/template.bmp"), "old background that is longer than the new one");
    writeFile(path("dest/frames/pic1.bmp"), "old frame");
    writeFile(path("dest/mine.txt"), "the user's own");
    writeFile(path("dest/frames/mine.txt"), "also the user's");

    EXPECT_TRUE(copyFolder(path("src"), path("dest")));

    // The expected result is the union of both trees: the source's 11 entries plus the two files
    // that only the destination had. The frames folder exists on both sides and counts once.
    auto expected = snapshot(path("src"));
    expected.insert("mine.txt", "the user's own");
    expected.insert("frames/mine.txt", "also the user's");
    EXPECT_EQ(snapshot(path("dest")), expected);
}

// A copy onto the source itself would replace each file by itself, and one
// into the source would copy the tree into itself: both are refused, however
// the destination is spelt, and the tree stays as it was.
TEST_F(FolderTreeTest, CopyOntoOrIntoTheSourceIsRefusedAndChangesNothing)
{
    makeSampleTree(path("src"));
    const auto expected = snapshot(path("src"));
    // The last path does not exist yet, so the refusal has to work for a folder that is still to
    // be made, and the snapshot would show it if it were created before the refusal.
    QStringList destinations = {path("src"), path("src/"), path("elsewhere/../src"), path("src/frames"),
                                path("src/new/deeper")};
#ifdef Q_OS_UNIX
    ASSERT_TRUE(QFile::link(path("src"), path("link")));
    destinations << path("link") << path("link/frames/deeper");
#endif
    for (const QString& dest : destinations) {
        SCOPED_TRACE(dest.toStdString());
        EXPECT_FALSE(copyFolder(path("src"), dest));
        EXPECT_EQ(snapshot(path("src")), expected);
        EXPECT_EQ(current(), elsewhere());
    }
    // A sibling whose name starts with the source's is another folder.
    EXPECT_TRUE(copyFolder(path("src"), path("src2")));
    EXPECT_EQ(snapshot(path("src2")), expected);
}

#ifdef Q_OS_UNIX
TEST_F(FolderTreeTest, LinksToFoldersElsewhereAreNeverEntered)
{
    writeFile(path("outside/precious.txt"), "keep me");
    writeFile(path("outside/nested/also.txt"), "keep me too");
    const auto outside = snapshot(path("outside"));
    writeFile(path("tree/a.txt"), "a");
    writeFile(path("tree/sub/b.txt"), "b");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/sub/link")));

    EXPECT_TRUE(copyFolder(path("tree"), path("copy")));
    // The link is left out altogether, neither copied as a link nor replaced by what it points to,
    // and the copy still counts as a success.
    EXPECT_EQ(snapshot(path("copy")), (QMap<QString, QByteArray> { { "a.txt", "a" }, { "sub", "<dir>" }, { "sub/b.txt", "b" } }));

    // The link has to go for its folder to be removable, but what it points to must stay. The
    // snapshot of the outside folder below proves that.
    EXPECT_TRUE(deleteFolder(path("tree")));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    EXPECT_EQ(snapshot(path("outside")), outside);
    EXPECT_EQ(current(), elsewhere());
}
#endif

TEST_F(FolderTreeTest, DeleteRemovesEverythingBelowIncludingHiddenAndEmptyFolders)
{
    makeSampleTree(path("doomed"));
    writeFile(path("neighbour/file.txt"), "stays");

    // The second form ends in a separator. Its tree is built inside the loop, so it is there when
    // its turn comes.
    for (const QString& form : { path("doomed"), path("again") + "/" }) {
        SCOPED_TRACE(form.toStdString());
        makeSampleTree(path("again"));
        EXPECT_TRUE(deleteFolder(form));
        EXPECT_FALSE(QFileInfo::exists(form));
        EXPECT_EQ(current(), elsewhere());
    }
    EXPECT_EQ(readFile(path("neighbour/file.txt")), "stays");
}

TEST_F(FolderTreeTest, DeleteOfAnEmptyFolderRemovesItAndSucceeds)
{
    QDir().mkpath(path("nothing"));
    EXPECT_TRUE(deleteFolder(path("nothing")));
    EXPECT_FALSE(QFileInfo::exists(path("nothing")));
    EXPECT_EQ(current(), elsewhere());
}

TEST_F(FolderTreeTest, EmptyArgumentsDoNothing)
{
    // Puts a tree into the current folder, because an empty path could be taken to mean that
    // folder. A delete or copy that did so would change the snapshot of the whole root.
    makeSampleTree(path("elsewhere/inside"));
    const auto before = snapshot(m_root);
    EXPECT_FALSE(copyFolder(QString(), path("dest")));
    EXPECT_FALSE(deleteFolder(QString()));
    EXPECT_EQ(snapshot(m_root), before);
    EXPECT_EQ(current(), elsewhere());
}

TEST_F(FolderTreeTest, AFolderThatCannotBeEnteredRaisesAFileErrorAndRestoresTheCurrentFolder)
{
    writeFile(path("plain.txt"), "not a folder");
    const QString missing = path("no/such/folder");
    for (const QString& bad : { missing, path("plain.txt") }) {
        SCOPED_TRACE(bad.toStdString());
        try {
            copyFolder(bad, path("dest"));
            // Reached only when no exception came. It does not end the test, so the checks of the
            // delete and of the current folder still run.
            ADD_FAILURE() << "copy did not throw";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(bad))) << e.what();
        }
        EXPECT_THROW(deleteFolder(bad), FileError);
        EXPECT_EQ(current(), elsewhere());
    }
    // The source is entered before anything is made at the destination, so a failed copy leaves no
    // empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(path("dest")));
    EXPECT_EQ(readFile(path("plain.txt")), "not a folder");
}

TEST_F(FolderTreeTest, RelativePathsMeanFoldersBelowTheCurrentFolder)
{
    makeSampleTree(path("elsewhere/src"));
    // A decoy where a walk that resolved child paths against the wrong folder
    // would look: src/src/frames.
    writeFile(path("elsewhere/src/src/frames/decoy.txt"), "decoy");
    const auto expected = snapshot(path("elsewhere/src"));

    // The current folder is "elsewhere", so "src" means elsewhere/src. The walk has to keep that
    // meaning while it goes down into subfolders.
    EXPECT_TRUE(copyFolder("src", "dest/"));
    EXPECT_EQ(snapshot(path("elsewhere/dest")), expected);
    EXPECT_EQ(current(), elsewhere());

    EXPECT_TRUE(deleteFolder("dest"));
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere/dest")));
    EXPECT_EQ(snapshot(path("elsewhere/src")), expected);
}

TEST_F(FolderTreeTest, DeletingTheFolderThatHoldsTheCurrentFolderSucceeds)
{
    makeSampleTree(path("installed"));
    // The current folder lies two levels inside the tree to be deleted. There is no check of it
    // afterwards, since the folder to return to is gone.
    ASSERT_TRUE(QDir::setCurrent(path("installed/frames/deeper")));
    EXPECT_TRUE(deleteFolder(path("installed")));
    EXPECT_FALSE(QFileInfo::exists(path("installed")));
}

// A current folder that is gone before the walk starts (another part of the
// program removed it) does not stop a copy or a delete of full paths.
TEST_F(FolderTreeTest, CopyAndDeleteWorkWhenTheCurrentFolderIsGone)
{
    makeSampleTree(path("src"));
    const auto expected = snapshot(path("src"));
    ASSERT_TRUE(QDir().mkpath(path("gone")));
    ASSERT_TRUE(QDir::setCurrent(path("gone")));
    ASSERT_TRUE(QDir().rmdir(path("gone")));
    ASSERT_TRUE(QDir::currentPath().isEmpty()); // what the system reports then

    EXPECT_TRUE(copyFolder(path("src"), path("copy")));
    EXPECT_EQ(snapshot(path("copy")), expected);
    EXPECT_TRUE(deleteFolder(path("copy")));
    EXPECT_FALSE(QFileInfo::exists(path("copy")));
    EXPECT_EQ(snapshot(path("src")), expected);
}

#ifdef Q_OS_UNIX
// A file the system refuses to delete. Root may delete any file whatever its
// permissions, so as root the file is made immutable (chattr +i); otherwise its
// folder is made read-only. Undone when the guard goes.
class UndeletableFile {
public:
    explicit UndeletableFile(const QString& fileName)
        : m_file(fileName)
    {
        if (geteuid() == 0) {
            // execute() returns the exit code, or a negative value when the program cannot be run,
            // so a system without chattr gives m_ok = false and not an error.
            m_immutable = QProcess::execute("chattr", { "+i", m_file }) == 0;
            m_ok = m_immutable;
        } else {
            m_folder = QFileInfo(m_file).path();
            // On Unix, deleting a file needs write permission on its folder, not on the file. Read
            // and execute stay, so the folder can still be listed and entered.
            m_ok = QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    // The state tells which way was taken: m_immutable is set only for root, m_folder only
    // otherwise. Without the undo the temporary folder could not be removed.
    ~UndeletableFile()
    {
        if (m_immutable)
            QProcess::execute("chattr", { "-i", m_file });
        if (!m_folder.isEmpty())
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return m_ok; }

private:
    QString m_file;
    QString m_folder;
    bool m_immutable = false;
    bool m_ok = false;
};

TEST_F(FolderTreeTest, AFileThatCannotBeDeletedKeepsItsFoldersAndTheDeleteFails)
{
    makeSampleTree(path("tree"));
    writeFile(path("tree/keep/locked/file.txt"), "locked");
    writeFile(path("tree/keep/sibling.txt"), "goes");
    // A local of the test, so it is undone before the fixture's m_dir is destroyed and cleans up.
    UndeletableFile lock(path("tree/keep/locked/file.txt"));
    if (!lock.ok())
        GTEST_SKIP() << "cannot make a file undeletable here (running as root without chattr +i support)";

    EXPECT_FALSE(deleteFolder(path("tree")));

    // The delete goes on after the failure: all else is gone, including sibling.txt beside the
    // locked folder. Only the file and the folders leading to it remain.
    EXPECT_EQ(snapshot(path("tree")),
              (QMap<QString, QByteArray> { { "keep", "<dir>" }, { "keep/locked", "<dir>" }, { "keep/locked/file.txt", "locked" } }));
    EXPECT_EQ(current(), elsewhere());
}
#endif
