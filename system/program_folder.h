#pragma once
#include <QString>

// The folder of the running program, ending in the native separator. MyCard/,
// Template/, Temp.bmp and the help file are found in it. Resolved once; tests and
// portable copies point it elsewhere with setProgramFolder.
QString programFolder();
void setProgramFolder(const QString& folder);

// A folder path that ends in the native separator.
QString withTrailingSeparator(const QString& folder);
