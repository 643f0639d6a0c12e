#pragma once
#include <QStringList>

class QTextStream;

// quillocard-render: renders a card folder into a BMP or JPEG file without a
// window on screen.
//
//   quillocard-render CARD_FOLDER OUTPUT [--quality LEVEL]
//
// The card is loaded by the designer's own load sequence and rendered by its
// RenderCard; OUTPUT is written as BMP or JPEG by its extension, replacing any
// file of that name in one step, and nothing else is written (no Temp.bmp, no
// registry value). arguments starts with the program name. Returns the exit
// code: 0 on success, 1 when the card cannot be rendered or written, 2 for a
// wrong command line; each failure writes one line naming the file at fault
// to err.
int runBatchRender(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The help text of --help.
QString batchRenderUsage();
