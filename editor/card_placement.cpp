#include "editor/card_placement.h"

#include <QWidget>

#include <algorithm>

CardPlacement::CardPlacement(const QWidget* canvas)
    : m_canvas(canvas)
{
}

void CardPlacement::place(const CardRect& rect, QWidget* widget) const
{
    auto fit = [](qint64 v, qint64 low) { return int(std::clamp<qint64>(v, low, QWIDGETSIZE_MAX)); };
    widget->move(fit(qint64(rect.Left) + m_canvas->x(), -QWIDGETSIZE_MAX),
                 fit(qint64(rect.Top) + m_canvas->y(), -QWIDGETSIZE_MAX));
    widget->resize(fit(rect.width(), 0), fit(rect.height(), 0));
}

CardRect CardPlacement::rectOf(const QWidget* widget) const
{
    CardRect rect;
    rect.Left = widget->x() - m_canvas->x();
    rect.Top = widget->y() - m_canvas->y();
    rect.Right = rect.Left + widget->width();
    rect.Bottom = rect.Top + widget->height();
    return rect;
}
