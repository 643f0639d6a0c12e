#pragma once
#include <QStringList>

class QTextStream;

// quillocard-render: renders card folders into BMP or JPEG files without a
// window, through the card model and its renderer.
//
//   quillocard-render CARD_FOLDER OUTPUT [CARD_FOLDER OUTPUT ...] [--quality LEVEL]
//
// Each OUTPUT is written as BMP or JPEG by its extension, replacing any file of
// that name in one step, with the bytes the designer's Save As writes for the
// card; nothing else is written. A card that fails is reported with one line
// naming the file at fault on err, and the others are still rendered.
// arguments starts with the program name. Returns the exit code: 0 when every
// card was written, 1 when any could not be, 2 for a wrong command line (then
// nothing is rendered).
int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The help text of --help.
QString batchRenderUsage();
