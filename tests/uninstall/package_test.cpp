// The Debian package end to end: cpack makes it from this build, dpkg-deb
// unpacks it into a scratch root, and the batch renderer runs from there on a
// shipped template; dpkg installs and removes it in a root of its own. Skipped
// when the machine lacks the tools that make a package.
#include "temp_program_folder.h"
#include "uninstall_sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProgramFolder = QStringLiteral("usr/lib/quillocard/");

struct ProcessResult {
    int exitCode = -1;
    QString output; // standard output and error
};

ProcessResult run(const QString& program, const QStringList& arguments, int timeoutMs = 300000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProcessResult result;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The size a PNG file's header gives; empty when the file is no PNG. This layer's
// tests have no Qt Gui to decode it with.
QSize pngSize(const QString& fileName)
{
    const QByteArray bytes = readAll(fileName);
    if (bytes.size() < 24 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return QSize();
    return QSize(qFromBigEndian<qint32>(bytes.constData() + 16), qFromBigEndian<qint32>(bytes.constData() + 20));
}

QStringList entriesUnder(const QString& folder, QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot)
{
    return QDir(folder).entryList(filters, QDir::Name);
}

// The one package of this build, made once, and its files unpacked.
class Package : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps", "rsvg-convert"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (make package installs what a package needs)";
        }
        const QString build = QFileInfo(QStringLiteral(QC_PROGRAM_DIR "/..")).canonicalFilePath();
        const ProcessResult cpack = run(QStringLiteral("cpack"),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"), build + QStringLiteral("/CPackConfig.cmake"),
                QStringLiteral("-B"), m_dir.filePath(QStringLiteral("out"))});
        const QStringList debs = QDir(m_dir.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
        ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
        deb = m_dir.filePath(QStringLiteral("out/") + debs.first());
        root = m_dir.filePath(QStringLiteral("root")) + QLatin1Char('/');
        const ProcessResult unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
    }

    QString field(const QString& name) const
    {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, name}).output.trimmed();
    }
    QString scratch(const QString& name) const { return m_dir.filePath(name); }

    QString deb;
    QString root; // the unpacked package, ending in '/'

private:
    QTemporaryDir m_dir;
};

// What the package holds and how it works once unpacked.
void expectPackagedFiles(const QString& root)
{
    const QString program = root + kProgramFolder;
    for (const char* name : {"quillocard", "quillocard-render"}) {
        EXPECT_TRUE(QFileInfo(program + QLatin1String(name)).isExecutable()) << name;
        const QFileInfo command(root + QStringLiteral("usr/bin/") + QLatin1String(name));
        EXPECT_TRUE(command.isSymLink()) << name;
        EXPECT_EQ(command.symLinkTarget(), QFileInfo(program + QLatin1String(name)).absoluteFilePath()) << name;
    }
    EXPECT_TRUE(QFileInfo(program + QStringLiteral("quillo_card.html")).isFile());
    EXPECT_EQ(entriesUnder(program + QStringLiteral("Template")), entriesUnder(QStringLiteral(QC_PROGRAM_DIR "/Template")));
    EXPECT_FALSE(entriesUnder(program + QStringLiteral("Template")).isEmpty());
    // No uninstaller, no MyCard/: the cards live in the users' own folders.
    EXPECT_EQ(entriesUnder(program, QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({QStringLiteral("Template"), QStringLiteral("quillo_card.html"), QStringLiteral("quillocard"),
            QStringLiteral("quillocard-render"), QStringLiteral("translations")}));
    EXPECT_EQ(entriesUnder(program + QStringLiteral("translations")),
              entriesUnder(QStringLiteral(QC_PROGRAM_DIR "/translations")));

    const QString share = root + QStringLiteral("usr/share/");
    for (const char* file : {"applications/org.quillocard.QuilloCard.desktop", "metainfo/org.quillocard.QuilloCard.metainfo.xml",
             "icons/hicolor/scalable/apps/quillocard.svg", "man/man1/quillocard.1.gz", "man/man1/quillocard-render.1.gz",
             "doc/quillocard/copyright", "doc/quillocard/changelog.gz"})
        EXPECT_TRUE(QFileInfo(share + QLatin1String(file)).isFile()) << file;
    for (int size : {48, 256}) {
        EXPECT_EQ(pngSize(share + QStringLiteral("icons/hicolor/%1x%1/apps/quillocard.png").arg(size)), QSize(size, size));
    }
    // Only the menu entry: no uninstaller shortcut.
    EXPECT_EQ(entriesUnder(share + QStringLiteral("applications"), QDir::Files),
        QStringList{QStringLiteral("org.quillocard.QuilloCard.desktop")});
}

void expectValidDesktopFiles(const QString& root)
{
    const QString share = root + QStringLiteral("usr/share/");
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        const ProcessResult desktop = run(QStringLiteral("desktop-file-validate"),
            {share + QStringLiteral("applications/org.quillocard.QuilloCard.desktop")});
        EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
        EXPECT_EQ(desktop.output.trimmed(), QString()) << "hints or warnings";
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("appstreamcli")).isEmpty()) {
        const ProcessResult metainfo = run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"), share + QStringLiteral("metainfo/org.quillocard.QuilloCard.metainfo.xml")});
        EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
    }
}

// dpkg installs the package into a root of its own and removes it again: what
// it installed goes, the users' cards stay.
void expectRemovalLeavesTheUsersCards(const QString& deb, const QString& target)
{
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/var/lib/dpkg/info")));
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/var/lib/dpkg/updates")));
    writeFile(target + QStringLiteral("/var/lib/dpkg/status"), QByteArray());
    const QString dpkgRoot = QStringLiteral("--root=") + target;
    // The libraries are this machine's, not the scratch root's.
    const ProcessResult install = run(QStringLiteral("dpkg"), {dpkgRoot, QStringLiteral("--force-depends"),
        QStringLiteral("--force-not-root"), QStringLiteral("--install"), deb});
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    expectPackagedFiles(target + QLatin1Char('/'));

    const QString card = target + QStringLiteral("/home/user/.local/share/Quillo Card/MyCard/Default1/Card.crd");
    writeFile(card, "a user's card");
    const ProcessResult remove = run(QStringLiteral("dpkg"), {dpkgRoot, QStringLiteral("--force-not-root"), QStringLiteral("--remove"), QStringLiteral("quillocard")});
    ASSERT_EQ(remove.exitCode, 0) << remove.output.toStdString();
    EXPECT_FALSE(onDisk(target + QStringLiteral("/usr")));
    EXPECT_EQ(readAll(card), "a user's card");
}

} // namespace

TEST_F(Package, InstallsRunsTheBatchRendererAndIsRemovedWithoutTheUsersCards)
{
    EXPECT_EQ(field(QStringLiteral("Package")), QStringLiteral("quillocard"));
    EXPECT_EQ(field(QStringLiteral("Version")), QStringLiteral("2.55"));
    const QString depends = field(QStringLiteral("Depends"));
    for (const char* library : {"libqt6widgets6", "libqt6printsupport6", "libjpeg62-turbo", "libc6"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " in " << depends.toStdString();
    // The faces that documents' fonts are drawn with.
    for (const char* fonts : {"fonts-dejavu-core", "fonts-liberation2", "fonts-crosextra-carlito", "fonts-crosextra-caladea", "fonts-urw-base35"})
        EXPECT_TRUE(depends.contains(QLatin1String(fonts))) << fonts << " in " << depends.toStdString();

    // Everything belongs to root, and only root may change it.
    const ProcessResult contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.output.toStdString();
    for (const QString& line : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.contains(QLatin1String(" root/root "))) << line.toStdString();
        const bool link = line.startsWith(QLatin1Char('l'));
        EXPECT_TRUE(link || (line.at(5) == QLatin1Char('-') && line.at(8) == QLatin1Char('-'))) << line.toStdString();
    }

    expectPackagedFiles(root);
    expectValidDesktopFiles(root);

    // The batch renderer runs from the unpacked package on a shipped template.
    const QString templates = root + kProgramFolder + QStringLiteral("Template/");
    const QString shipped = templates + entriesUnder(templates).value(0);
    const QStringList before = entriesUnder(shipped, QDir::Files);
    const QString output = scratch(QStringLiteral("card.png"));
    const ProcessResult render = run(root + QStringLiteral("usr/bin/quillocard-render"), {shipped, output, QStringLiteral("--dpi"), QStringLiteral("96")});
    ASSERT_EQ(render.exitCode, 0) << render.output.toStdString();
    const QSize card = pngSize(output);
    EXPECT_GT(card.width(), 100);
    EXPECT_GT(card.height(), 100);
    EXPECT_EQ(entriesUnder(shipped, QDir::Files), before);

    expectRemovalLeavesTheUsersCards(deb, scratch(QStringLiteral("system")));
}

