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

void writeFileOrFail(const QString& fileName, const QByteArray& bytes = "x")
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FakeSeams : UninstallSeams {
    QString temporary, desktop, programs, documents;
    bool startSucceeds = true;
    QStringList started;

    QString desktopFolder() override { return desktop; }
    QString programsMenuFolder() override { return programs; }
    QString documentsFolder() override { return documents; }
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
        for (const char* folder : {"/etc", "/config", "/tmp", "/QuilloCard/MyCard", "/QuilloCard/Template"})
            QDir().mkpath(root + q(folder));
        qputenv("XDG_CONFIG_DIRS", (root + q("/etc")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + q("/config")).toLocal8Bit());
        for (const char* name : {"quillocard", "uninstall", "quillo_card.html"}) {
            QFile file(program + q(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        QSettings(root + q("/etc/QuilloCard.ini"), QSettings::IniFormat).setValue(q("QuilloCard/Install_Path"), program);
        seams.temporary = root + q("/tmp");
        seams.documents = root + q("/Documents");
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
    EXPECT_EQ(prompts.texts(),
        QStringList({q("Are you sure to uninstall [QuilloCard ]?\n") + program, q("Uninstall Finished,Thank you!")}));
    EXPECT_EQ(prompts.shown().front().byDefault, Prompts::Answer::No) << "Enter does not delete";
}

// Folders that are never deleted as the program folder: only what the
// installation left (designer, uninstaller, Template/, help file, none a link)
// qualifies. The root cannot hold those in a test, so its row shows only that
// it is refused.
TEST(UninstallerProgramFolder, OnlyAnAbsoluteFolderWithWhatTheInstallationPutThereQualifies)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QStringList installed = {q("quillocard"), q("uninstall"), q("Template/"), q("quillo_card.html")};
    auto make = [&](const QString& folder, const QString& missing, const QString& linked = QString()) {
        QDir().mkpath(root + folder);
        for (const QString& name : installed) {
            const QString path = root + folder + q("/") + name;
            if (name == missing)
                continue;
            if (name == linked)
                ASSERT_TRUE(QFile::link(root + q("/elsewhere"), path));
            else if (name.endsWith(QLatin1Char('/')))
                QDir().mkpath(path);
            else
                writeFileOrFail(path);
        }
    };
    writeFileOrFail(root + q("/elsewhere"));
    make(q("/with"), QString());
    for (const QString& name : installed)
        make(q("/without ") + name.chopped(name.endsWith(QLatin1Char('/')) ? 1 : 0), name);
    // The user's bin folder with a link named like the designer.
    make(q("/bin"), QString(), q("quillocard"));
    QFile::link(root + q("/with"), root + q("/link"));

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
        {root + q("/without quillocard/"), false},
        {root + q("/without uninstall/"), false},
        {root + q("/without Template/"), false},
        {root + q("/without quillo_card.html/"), false},
        {root + q("/bin/"), false},
        {root + q("/link/"), false},
        {root + q("/missing/"), false},
        {q("with/"), false},
        {q(""), false},
        {QDir::rootPath(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Uninstaller::isProgramFolder(c.folder), c.qualifies) << c.folder.toStdString();
    QDir::setCurrent(old);
}

// The cards of MyCard/ move to the documents folder byte for byte, into a
// new folder each time; the final message says where.
TEST_F(UninstallerSteps, TheCardsMoveToTheDocumentsFolderNeverOverwriting)
{
    const QString expected[] = {root + q("/Documents/Quillo Card Cards"), root + q("/Documents/Quillo Card Cards 2")};
    for (const QString& destination : expected) {
        SCOPED_TRACE(destination.toStdString());
        for (const char* folder : {"/QuilloCard/MyCard/Grandma", "/QuilloCard/MyCard/Léa", "/QuilloCard/Template"})
            QDir().mkpath(root + q(folder));
        for (const char* name : {"quillocard", "uninstall", "quillo_card.html"})
            writeFileOrFail(program + q(name));
        writeFileOrFail(program + q("MyCard/Grandma/Card.crd"), QByteArray(1496, '\x07'));
        writeFileOrFail(program + q("MyCard/Léa/0.rtf"), "{\\rtf1 Léa}");

        ScriptedPrompts prompts;
        prompts.answerQuestion(true);
        EXPECT_EQ(Uninstaller(root + q("/tmp/uninstall"), &seams).run(), 0);
        EXPECT_EQ(prompts.texts().last(), q("Uninstall Finished,Thank you!\nYour cards are in ") + destination);
        EXPECT_EQ(readFile(destination + q("/Grandma/Card.crd")), QByteArray(1496, '\x07'));
        EXPECT_EQ(readFile(destination + q("/Léa/0.rtf")), QByteArray("{\\rtf1 Léa}"));
        EXPECT_FALSE(QFileInfo::exists(program));
    }
    EXPECT_EQ(readFile(expected[0] + q("/Grandma/Card.crd")), QByteArray(1496, '\x07'));
}

// Cards that cannot be moved keep the whole program folder, and the user is
// told; so does anything the installation did not put there, which stays.
TEST_F(UninstallerSteps, WhatCannotMoveOrWasNotInstalledStays)
{
    QDir().mkpath(program + q("MyCard/Grandma"));
    writeFileOrFail(program + q("MyCard/Grandma/Card.crd"), QByteArray(1496, 'g'));
    writeFileOrFail(root + q("/Documents"), "a file where the documents folder should be");
    {
        ScriptedPrompts prompts;
        prompts.answerQuestion(true);
        EXPECT_EQ(Uninstaller(root + q("/tmp/uninstall"), &seams).run(), 0);
        ASSERT_EQ(prompts.shown().size(), 3u);
        EXPECT_EQ(prompts.shown()[1].kind, q("error"));
        EXPECT_TRUE(prompts.shown()[1].text.contains(q("Grandma"))) << prompts.shown()[1].text.toStdString();
        EXPECT_EQ(prompts.shown()[2].text, q("Uninstall Finished,Thank you!"));
        EXPECT_EQ(readFile(program + q("MyCard/Grandma/Card.crd")), QByteArray(1496, 'g'));
        EXPECT_TRUE(QFileInfo::exists(program + q("quillocard")));
    }

    QFile::remove(root + q("/Documents"));
    writeFileOrFail(program + q("notes.txt"), "mine");
    QDir().mkpath(program + q("scripts"));
    ScriptedPrompts prompts;
    prompts.answerQuestion(true);
    EXPECT_EQ(Uninstaller(root + q("/tmp/uninstall"), &seams).run(), 0);
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({q("notes.txt"), q("scripts")}));
    EXPECT_EQ(readFile(program + q("notes.txt")), QByteArray("mine"));
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_TRUE(prompts.shown()[1].text.endsWith(q("it was kept: notes.txt, scripts."))) << prompts.shown()[1].text.toStdString();
    EXPECT_EQ(readFile(root + q("/Documents/Quillo Card Cards/Grandma/Card.crd")), QByteArray(1496, 'g'));
}

// A menu folder that is a link is removed as a link; what it leads to stays.
TEST_F(UninstallerSteps, ALinkedMenuFolderGoesAsALink)
{
    seams.programs = root + q("/applications");
    QDir().mkpath(seams.programs);
    QDir().mkpath(root + q("/mine"));
    writeFileOrFail(root + q("/mine/quillocard.desktop"), "the user's own");
    ASSERT_TRUE(QFile::link(root + q("/mine"), seams.programs + q("/QuilloCard")));

    ScriptedPrompts prompts;
    prompts.answerQuestion(true);
    EXPECT_EQ(Uninstaller(root + q("/tmp/uninstall"), &seams).run(), 0);
    EXPECT_FALSE(QFileInfo(seams.programs + q("/QuilloCard")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(seams.programs + q("/QuilloCard")));
    EXPECT_EQ(readFile(root + q("/mine/quillocard.desktop")), QByteArray("the user's own"));
}
