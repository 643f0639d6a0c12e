// Installation and uninstallation end to end: `cmake --install` of this build
// into a prefix of a sandboxed user, then the uninstaller run from the
// installed program folder.
#include "uninstall_sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Install, UninstallerRemovesWhatInstallationCreated)
{
    const QString build = QFileInfo(QStringLiteral(QC_PROGRAM_DIR "/..")).canonicalFilePath();
    for (const char* built : {QC_PROGRAM_DIR "/quillocard", QC_PROGRAM_DIR "/uninstall"}) {
        if (!QFileInfo::exists(QString::fromUtf8(built)))
            GTEST_SKIP() << built << " is not built yet";
    }
    if (!QFileInfo::exists(build + QStringLiteral("/tools/install_shortcuts")))
        GTEST_SKIP() << "tools/install_shortcuts is not built yet";

    UninstallSandbox box;
    QFile::remove(box.shortcut);
    QDir(box.menuFolder).removeRecursively();
    const QString prefix = box.root + QStringLiteral("/prefix");

    QProcess install;
    install.setProcessEnvironment(box.environment());
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QString folder = prefix + QStringLiteral("/QuilloCard/");
    for (const char* name : {"quillocard", "uninstall"})
        EXPECT_TRUE(QFileInfo(folder + QString::fromUtf8(name)).isExecutable()) << name;
    for (const char* name : {"quillo_card.html", "quillocard.svg", "MyCard", "Template",
                             "translations/quillocard_de.qm", "translations/quillo_card_de.html"})
        EXPECT_TRUE(QFileInfo::exists(folder + QString::fromUtf8(name))) << name;
    EXPECT_TRUE(QDir(folder + QStringLiteral("MyCard")).isEmpty());
    EXPECT_EQ(QDir(folder + QStringLiteral("Template")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QDir(QStringLiteral(QC_PROGRAM_DIR "/Template")).entryList(QDir::Dirs | QDir::NoDotAndDotDot));

    // The launchers start the installed programs from the program folder.
    const QByteArray shortcut = [&] {
        QFile file(box.shortcut);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(shortcut.contains("\nExec=\"" + (folder + QStringLiteral("quillocard")).toUtf8() + "\"\n"))
        << shortcut.toStdString();
    EXPECT_TRUE(QFileInfo(box.shortcut).isExecutable());
    EXPECT_EQ(QDir(box.menuFolder).entryList(QDir::Files),
        QStringList({QStringLiteral("quillocard-uninstall.desktop"), QStringLiteral("quillocard.desktop")}));

    // The installed uninstaller would ask a person: the scripted one, the
    // same steps answering from the answers file, takes its place.
    const QString program = folder + QStringLiteral("uninstall");
    ASSERT_TRUE(QFile::remove(program));
    ASSERT_TRUE(QFile::copy(UninstallSandbox::scriptedUninstaller(), program));

    // What the designer records when it starts.
    box.setInstallPath(folder);
    box.setAnswers("yes\n");
    ASSERT_EQ(box.run(program), 0);
    ASSERT_TRUE(box.waitForLog(4));
    EXPECT_EQ(box.log().at(2), UninstallSandbox::askLine(true, folder));
    EXPECT_EQ(box.log().last(), UninstallSandbox::finishedLine());

    EXPECT_FALSE(onDisk(box.shortcut));
    EXPECT_FALSE(onDisk(box.menuFolder));
    EXPECT_FALSE(onDisk(folder));
    EXPECT_TRUE(onDisk(prefix));
    EXPECT_EQ(box.storedInstallPath(), folder);
}
