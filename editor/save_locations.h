#pragma once
#include <QString>

// Where Save As proposes to write: the card's name in the folder the user
// saved that kind of file to last (kept in the user's settings), at first the
// user's pictures folder for BMP, JPEG and PNG, the documents folder for PDF.
// Kinds are the save dialog's filters: 1 BMP, 2 JPEG, 3 PDF, 4 PNG.
namespace SaveLocations {

// The full file name to propose: folder, card name, the kind's extension.
QString proposedFile(int filterIndex, const QString& cardName);

// Remembers the folder of a file written for the kind. False, with the
// reason in error, when the user's settings cannot be written.
bool remember(int filterIndex, const QString& writtenFile, QString* error = nullptr);

}
