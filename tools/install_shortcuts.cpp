// Install step: writes the current user's desktop shortcut and the Programs-menu
// folder for an installed program folder, in the places the uninstaller
// removes them from (ShellFolders).
//
//   install_shortcuts <program folder>
//
// On Windows the shortcuts are .lnk files that this step does not make.
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/shell_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// A value of the desktop entry "string" type.
QString escapeValue(QString value)
{
    return value.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

// A program path as one quoted argument of Exec: inside the quotes ", `, $ and the
// backslash take a backslash, % is doubled, and the result is escaped as a string value.
QString execValue(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return escapeValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QByteArray desktopEntry(const QString& name, const QString& comment, const QString& program, const QString& folder)
{
    const QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.0\n"
        "Name=%1\n"
        "Comment=%2\n"
        "Exec=%3\n"
        "Path=%4\n"
        "Icon=%5\n"
        "Terminal=false\n"
        "Categories=Graphics;\n")
        .arg(name, comment, execValue(program), escapeValue(folder),
            escapeValue(QDir(folder).filePath(QStringLiteral("quillocard.svg"))));
    return text.toUtf8();
}

void writeLauncher(const QString& fileName, const QByteArray& entry)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    writeFileAtomically(fileName, entry);
    // Desktops start only launchers that may be executed.
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    std::printf("-- Shortcut: %s\n", qPrintable(QDir::toNativeSeparators(fileName)));
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: install_shortcuts <program folder>\n");
        return 2;
    }
    if (!ShellFolders::desktopShortcutFileName().endsWith(QLatin1String(".desktop"))) {
        std::printf("-- Shortcuts are not made on this system.\n");
        return 0;
    }
    const QString folder = QFileInfo(args.at(1)).absoluteFilePath();
    const QString designer = QDir(folder).filePath(QStringLiteral("quillocard"));
    const QString uninstaller = QDir(folder).filePath(QStringLiteral("uninstall"));
    const QByteArray designerEntry
        = desktopEntry(QStringLiteral("Quillo Card"), QStringLiteral("Design and print greeting cards"), designer, folder);
    const QByteArray uninstallEntry
        = desktopEntry(QStringLiteral("Quillo Card Uninstall"), QStringLiteral("Remove Quillo Card"), uninstaller, folder);

    const QString desktop = ShellFolders::desktopFolder();
    const QString programs = ShellFolders::programsMenuFolder();
    try {
        if (!desktop.isEmpty())
            writeLauncher(QDir(desktop).filePath(ShellFolders::desktopShortcutFileName()), designerEntry);
        if (!programs.isEmpty()) {
            const QString menu = QDir(programs).filePath(ShellFolders::menuFolderName());
            writeLauncher(QDir(menu).filePath(QStringLiteral("quillocard.desktop")), designerEntry);
            writeLauncher(QDir(menu).filePath(QStringLiteral("quillocard-uninstall.desktop")), uninstallEntry);
        }
    } catch (const FileError& e) {
        std::fprintf(stderr, "install_shortcuts: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
