/*
 * Stores a window's rectangle and maximised flag as two settings values and applies them again.
 * restore() sends the kept rectangle through fitOnScreens() with the areas of the present screens,
 * since the screens may have changed in between.
 */
#include "editor/window_placement.h"

#include "system/user_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");
const QString kMaximizedKey = QStringLiteral("MainWindow/Maximized");

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}

namespace WindowPlacement {

QRect fitOnScreens(const QRect& saved, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return saved;
    QRect area = availableAreas.first();
    for (const QRect& candidate : availableAreas) {
        // Strictly greater, so of two areas with equal overlap the earlier one stays.
        if (overlap(saved, candidate) > overlap(saved, area))
            area = candidate;
    }
    QRect fitted(saved.topLeft(), saved.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a window 800
    // wide starts at 1120 at most. The size was cut first, so the upper bound cannot fall below
    // the lower.
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

bool restore(QWidget& window)
{
    const QRect saved = UserSettings::value(kGeometryKey).toRect();
    if (!saved.isValid())
        return false;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    // Set before the maximised state, so that the window has this rectangle to return to.
    window.setGeometry(fitOnScreens(saved, areas));
    if (UserSettings::value(kMaximizedKey).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

bool remember(const QWidget& window, QString* error)
{
    return UserSettings::setValue(kGeometryKey, window.normalGeometry(), error)
        && UserSettings::setValue(kMaximizedKey, window.isMaximized(), error);
}

}
