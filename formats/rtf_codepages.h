#pragma once
#include <QByteArray>

// Code pages of RTF text: \ansicpg, \cpg and the Windows character sets of \fcharset.

// The code page a font's \fcharset stands for; 0 when the charset does not name
// one (ANSI, default, symbol, unknown), so the document's code page applies.
int rtfCharsetCodePage(int charset);

// The converter name of a Windows code page (1252 -> "windows-1252"), or an
// empty array when the code page is unknown here.
QByteArray rtfCodePageName(int codePage);
