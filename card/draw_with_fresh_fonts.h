#pragma once
#include <functional>

// Runs drawing on a thread of its own and waits for it; an exception it
// throws is thrown here.
//
// Qt's FreeType font engine keeps its faces and glyph caches per thread, and
// a face keeps the sub-pixel offset of the glyph last rendered from it. A
// glyph too large for the glyph cache (above 64 device pixels: a large text
// on the card, or a smaller one in a PNG finer than the screen) is drawn from
// an outline loaded under that offset, so its antialiasing would depend on what
// the thread drew before, at whatever size, in whatever view. On a thread of
// its own the drawing starts from no font state at all, and the same card
// gives the same pixels in the designer and in the batch renderer.
void drawWithFreshFonts(const std::function<void()>& drawing);

// Runs task on the thread that called drawWithFreshFonts, which waits for
// nothing else meanwhile (no event is handled), and returns when it is done;
// an exception it throws is thrown here. Outside drawWithFreshFonts it runs
// the task at once.
//
// What the drawing reads from objects of the calling thread goes through
// here: a text document shown in an editor lays its text out, even when only
// read through a cursor, with the editor's layout, and a layout made on the
// drawing thread keeps that thread's fonts, which are gone once it ends.
void onCallingThread(const std::function<void()>& task);
