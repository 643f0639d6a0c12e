#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A file of a folder by its plain name (no separators) and its whole contents.
struct NamedFile {
    QString name;
    QByteArray bytes;
};

// Replaces several files of one folder as a set, so that a crash at any moment
// leaves either all the old files or all the new ones once
// finishInterruptedFileSet has run:
//   1. each new file is written whole beside the old one, as "<name>.saving";
//   2. a list of the names is written (atomically): from here the set is
//      committed;
//   3. the new files are renamed over the old ones, in the order given (so the
//      file that marks the set as done goes last);
//   4. the list is removed.
// Throws FileError naming the file when a step fails; the folder then holds
// the old files, or the new set still to be finished.
void writeFileSet(const QString& folder, const QList<NamedFile>& files);

// Completes a set whose list was written (step 2 reached) or rolls one back
// that was still writing its new files. Returns true when there was one.
// Throws FileError when a rename fails.
bool finishInterruptedFileSet(const QString& folder);

// For tests: called with the step number (0-based, in the order above: one
// step per new file, the list, one per rename, the removal) before each step
// is taken; a hook that throws stops the write there, as a crash would.
void setFileSetStepHook(std::function<void(int step)> hook);
