#pragma once
#include <QStringList>

class QTextStream;

// quillocard-render: renders card folders into BMP, JPEG, PNG or PDF files
// without a window, through the card model and its renderer.
//
//   quillocard-render CARD_FOLDER OUTPUT [CARD_FOLDER OUTPUT ...] [--quality LEVEL] [--dpi N] [--jobs N]
//
// Each OUTPUT is written by its extension, replacing any file of that name in
// one step: BMP and JPEG with the bytes the designer's Save As writes for the
// card, PNG at N pixels per inch, PDF as one page of the card's paper (with
// --dpi, no picture finer than N pixels per inch); nothing else is written.
// --jobs cards are rendered at once (by default as many as there are cores).
// A card that fails is reported with one line naming the file at fault on
// err, in the order of the cards, and the others are still rendered.
// arguments starts with the program name. Returns the exit code: 0 when every
// card was written, 1 when any could not be, 2 for a wrong command line (then
// nothing is rendered).
int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The help text of --help.
QString batchRenderUsage();
