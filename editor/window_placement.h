#pragma once
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// The designer window's size, position and maximised state, kept in the
// user's settings when it closes and put back at the next start, always on a
// screen that is there.
namespace WindowPlacement {

// The rectangle moved, and cut where it is larger, to lie wholly within the
// screen area it overlaps most; within the first area when it overlaps none.
QRect fitOnScreens(const QRect& saved, const QList<QRect>& availableAreas);

// Gives window the kept geometry (fitted on the screens now there) and
// maximised state, before it is shown. False when nothing is kept.
bool restore(QWidget& window);

// Keeps the window's geometry (the one it returns to from maximised) and
// whether it is maximised. False, with the reason in error, when the user's
// settings cannot be written.
bool remember(const QWidget& window, QString* error = nullptr);

}
