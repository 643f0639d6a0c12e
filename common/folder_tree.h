#pragma once
#include <QString>

// Folder tree copy and delete. Both walk the tree level by level, entering each
// folder as the process's current folder and restoring it afterwards. Links are
// never entered. A folder that cannot be entered throws FileError.

// Copies everything in Source into Dest (created when missing). False with
// nothing done when Source is empty or when Dest is Source itself or lies inside
// it (links resolved); false when Source cannot be listed.
bool copyFolder(const QString& Source, const QString& Dest);

// Deletes the folder Path with everything below it. False with nothing done
// when Path is empty; false when something could not be deleted.
bool deleteFolder(const QString& Path);
