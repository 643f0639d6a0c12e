#pragma once
// The faces that text is drawn with.
//
// Documents name the fonts of the machine they were made on: "Arial", "Times New
// Roman", "Calibri", "Helvetica". Each such name is drawn with a face that the
// program's package depends on and whose letters have the same widths, so that a
// text breaks its lines in the same places on every machine, whatever other fonts
// are installed there. Text of a Symbol or Wingdings font, once mapped to the
// Unicode characters its glyphs show, is drawn with a Unicode face that has them,
// never with a symbol-encoded face that would put its own glyphs on those codes.

#include <QString>
#include <QStringList>

class QFontMetricsF;

// The face for every name the table does not know and no installed font has.
inline const QString kFallbackFace = QStringLiteral("DejaVu Sans");

// The families for a QFont that draws text in a font of this name (case and
// surrounding spaces do not matter): the table's face and the faces for glyphs
// it lacks, or for a name the table does not know the name itself and then
// kFallbackFace.
QStringList drawingFamilies(const QString& documentFont);

// Makes Qt draw every name of the table that no installed font has with the
// table's face, for text documents that keep the names their files give
// (QFont::insertSubstitutions). The RTF reader calls it; a program that lays
// text out on several threads calls it first. Does its work once.
void useDrawingFacesForDocuments();

// The average character width that Windows gives a font (what a metafile's
// font width is measured against): the lowercase letters and the space
// weighted by their frequency in English text, as the classic fonts record it.
// Faces with the same letter widths give the same value, which the width a
// face records for itself need not be (it may average every glyph).
double windowsAverageCharWidth(const QFontMetricsF& metrics);
