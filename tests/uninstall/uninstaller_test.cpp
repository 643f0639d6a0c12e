// The uninstaller's steps in-process, with the system lookups and the process
// start replaced, for what the real program cannot show in a sandbox.
#include "scripted_prompts.h"
#include "uninstall/uninstaller.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FakeSeams : UninstallSeams {
    QString temporary, desktop, programs;
    bool startSucceeds = true;
    QStringList started;

    QString desktopFolder() override { return desktop; }
    QString programsMenuFolder() override { return programs; }
    QString temporaryFolder() override { return temporary; }
    bool startDetached(const QString& program, const QString& workingFolder) override
    {
        started << program + QLatin1Char('|') + workingFolder;
        return startSucceeds;
    }
};

// A program folder with the designer and the uninstaller in it, recorded as
// Install_Path in a settings file of the test's own.
class UninstallerSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldDirs = qgetenv("XDG_CONFIG_DIRS");
        m_oldHome = qgetenv("XDG_CONFIG_HOME");
        root = QFileInfo(m_dir.path()).canonicalFilePath();
        program = root + q("/QuilloCard/");
        for (const char* folder : {"/etc", "/config", "/tmp", "/QuilloCard/MyCard"})
            QDir().mkpath(root + q(folder));
        qputenv("XDG_CONFIG_DIRS", (root + q("/etc")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + q("/config")).toLocal8Bit());
        for (const char* name : {"quillocard", "uninstall"}) {
            QFile file(program + q(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        QSettings(root + q("/etc/QuilloCard.ini"), QSettings::IniFormat).setValue(q("QuilloCard/Install_Path"), program);
        seams.temporary = root + q("/tmp");
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_DIRS", m_oldDirs);
        qputenv("XDG_CONFIG_HOME", m_oldHome);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldDirs, m_oldHome;
    QString root, program;
    FakeSeams seams;
};

}

TEST_F(UninstallerSteps, RestartsFromCopyInTemporaryFolder)
{
    ScriptedPrompts prompts;
    EXPECT_EQ(Uninstaller(program + q("uninstall"), &seams).run(), 0);
    EXPECT_EQ(seams.started, QStringList({root + q("/tmp/uninstall|") + root + q("/tmp")}));
    EXPECT_EQ(readFile(root + q("/tmp/uninstall")), QByteArray("uninstall"));
    EXPECT_TRUE(prompts.shown().empty());
}

// A restart that cannot happen is reported, and nothing is asked or removed.
// Running from the temporary folder itself must neither destroy the running
// file by copying it onto itself nor restart itself for ever.
TEST_F(UninstallerSteps, RestartFailuresAreReported)
{
    struct Case {
        const char* name;
        const char* temporary; // below root
        bool startSucceeds;
        int starts;
    };
    const Case cases[] = {
        {"copy fails", "/missing", true, 0},
        {"start fails", "/tmp", false, 1},
        {"temporary folder is the program folder", "/QuilloCard", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.temporary = root + q(c.temporary);
        seams.startSucceeds = c.startSucceeds;
        seams.started.clear();
        ScriptedPrompts prompts;
        EXPECT_EQ(Uninstaller(program + q("uninstall"), &seams).run(), 1);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown().front().kind, q("error"));
        EXPECT_EQ(seams.started.size(), c.starts);
        EXPECT_EQ(readFile(program + q("uninstall")), QByteArray("uninstall"));
        EXPECT_TRUE(QFileInfo::exists(program + q("quillocard")));
    }
}

// Special folders the system cannot name are skipped; the program folder still goes.
TEST_F(UninstallerSteps, UnnamedSpecialFoldersAreSkipped)
{
    ScriptedPrompts prompts;
    prompts.answerQuestion(true);
    EXPECT_EQ(Uninstaller(root + q("/tmp/uninstall"), &seams).run(), 0);
    EXPECT_FALSE(QFileInfo::exists(program));
    EXPECT_EQ(prompts.texts(), QStringList({q("Are you sure to uninstall [QuilloCard ]?"), q("Uninstall Finished,Thank you!")}));
    EXPECT_EQ(prompts.shown().front().byDefault, Prompts::Answer::No) << "Enter does not delete";
}

// Folders that are never deleted as the program folder. The root cannot hold
// a designer file in a test, so its row shows only that it is refused.
TEST(UninstallerProgramFolder, OnlyAnAbsoluteFolderWithTheDesignerQualifies)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    QDir().mkpath(root + q("/with"));
    QDir().mkpath(root + q("/without"));
    QFile designer(root + q("/with/quillocard"));
    ASSERT_TRUE(designer.open(QIODevice::WriteOnly));
    designer.close();

    const QString old = QDir::currentPath();
    QDir::setCurrent(root);
    struct Case {
        QString folder;
        bool qualifies;
    };
    const Case cases[] = {
        {root + q("/with/"), true},
        {root + q("/with"), true},
        {root + q("/with/quillocard"), false},
        {root + q("/without/"), false},
        {root + q("/missing/"), false},
        {q("with/"), false},
        {q(""), false},
        {QDir::rootPath(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Uninstaller::isProgramFolder(c.folder), c.qualifies) << c.folder.toStdString();
    QDir::setCurrent(old);
}
