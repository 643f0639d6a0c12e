#pragma once
#include <QList>
#include <QMargins>
#include <QSize>

class QGroupBox;
class QWidget;
class QListView;
class QPushButton;

// Helpers for laying the dialogs out in Qt layouts that keep their designed
// look: each control at its designed size in English and the dialog's font,
// and larger where its caption needs more room (a longer translation, a
// wider font), the layout moving its neighbours aside.
namespace DesignedLayout {

// The size at which a push button shows its caption and icon whole: the
// style's size for them, without the smallest width the style gives every
// button with a caption (the designed buttons are narrower on purpose).
QSize captionSize(const QPushButton* button);

// Gives a push button its designed size, or the larger size its caption needs.
void sizeButton(QPushButton* button, QSize designed);

// Gives push buttons that stand in rows and columns one size: the designed
// one, or the largest that any of their captions needs, so that the rows and
// columns line up in every language.
void sizeButtonsAlike(const QList<QPushButton*>& buttons, QSize designed);

// The size at which a list shows each of its rows whole and all of them at
// once, without scroll bars: its designed size, or larger where its widest
// row or its number of rows needs it.
QSize listSize(const QListView* list, QSize designed);

// The layout margins that put a group box's contents at the designed distances
// from its edges, whatever room the style takes for its frame and title.
QMargins insideGroup(const QGroupBox* group, const QMargins& fromEdges);

// The room a window has on its screen: the screen's available area, less
// what a window manager's frame around it commonly takes.
QSize roomOnScreen(const QWidget* window);

// How much wider and taller a widget's layout wants it than the room its
// window has on the screen; zero in a direction where it fits. A window that
// is too large gives the difference up where it can scroll.
QSize overScreen(const QWidget* widget);

} // namespace DesignedLayout
