#pragma once
#include <QString>

// The current user's special folders that the installation writes shortcuts
// into and the uninstaller removes them from, and the temporary folder. Each
// lookup is empty when the system cannot name the folder.
namespace ShellFolders {

// The current user's desktop folder.
QString desktopFolder();
// The current user's Programs menu: Start menu\Programs on Windows, the
// applications folder of the freedesktop menu elsewhere.
QString programsMenuFolder();

// The desktop shortcut's file name: QuilloCard.lnk on Windows,
// QuilloCard.desktop elsewhere.
QString desktopShortcutFileName();
// The folder of the program's shortcuts in the Programs menu.
QString menuFolderName();

// The system's temporary folder; empty when it names no existing folder.
QString temporaryFolder();
// Where a temporary copy goes when there is no temporary folder: the system
// drive ("C:") on Windows, /tmp elsewhere.
QString fallbackTemporaryFolder();

}
