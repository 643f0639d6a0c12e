#include "editor/card_placement.h"

#include "editor/card_zoom.h"
#include "widgets/rich_text_box.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Kept on a widget placed at a zoom: the card rectangle and the zoom, and the geometry it was given for them.
const char* const kPlacedRect = "placedCardRect";
const char* const kPlacedGeometry = "placedGeometry";

int fit(qint64 v, qint64 low) { return int(std::clamp<qint64>(v, low, QWIDGETSIZE_MAX)); }

} // namespace

CardPlacement::CardPlacement(const QWidget* canvas)
    : m_canvas(canvas)
{
}

void CardPlacement::place(const CardRect& rect, QWidget* widget) const
{
    const qint64 left = CardZoom::toView(rect.Left, m_zoom);
    const qint64 top = CardZoom::toView(rect.Top, m_zoom);
    widget->move(fit(left + m_canvas->x(), -QWIDGETSIZE_MAX), fit(top + m_canvas->y(), -QWIDGETSIZE_MAX));
    widget->resize(fit(CardZoom::toView(rect.Right, m_zoom) - left, 0), fit(CardZoom::toView(rect.Bottom, m_zoom) - top, 0));
    if (auto* box = qobject_cast<RichTextBox*>(widget))
        box->setZoom(m_zoom, QSize(fit(rect.width(), 0), fit(rect.height(), 0)));
    // At 100 % the geometry is the rectangle; at any other zoom it rounds, so the rectangle is kept.
    if (m_zoom == 1.0) {
        widget->setProperty(kPlacedRect, QVariant());
        widget->setProperty(kPlacedGeometry, QVariant());
    } else {
        widget->setProperty(kPlacedRect, QVariantList{rect.Left, rect.Top, rect.Right, rect.Bottom, m_zoom});
        widget->setProperty(kPlacedGeometry, widget->geometry());
    }
}

CardRect CardPlacement::rectOf(const QWidget* widget) const
{
    const QVariantList placed = widget->property(kPlacedRect).toList();
    const QRect now = widget->geometry();
    if (placed.size() == 5 && placed[4].toDouble() == m_zoom) {
        // Each edge moves by the card pixels its view edge moved since the widget was placed.
        const QRect was = widget->property(kPlacedGeometry).toRect();
        const auto edge = [this](const QVariant& card, int viewBefore, int viewNow) {
            return qint32(card.toInt() + CardZoom::toCard(qint64(viewNow) - viewBefore, m_zoom));
        };
        return CardRect{edge(placed[0], was.x(), now.x()), edge(placed[1], was.y(), now.y()),
                        edge(placed[2], was.x() + was.width(), now.x() + now.width()),
                        edge(placed[3], was.y() + was.height(), now.y() + now.height())};
    }
    const qint64 left = qint64(now.x()) - m_canvas->x();
    const qint64 top = qint64(now.y()) - m_canvas->y();
    CardRect rect;
    rect.Left = qint32(CardZoom::toCard(left, m_zoom));
    rect.Top = qint32(CardZoom::toCard(top, m_zoom));
    rect.Right = qint32(CardZoom::toCard(left + now.width(), m_zoom));
    rect.Bottom = qint32(CardZoom::toCard(top + now.height(), m_zoom));
    return rect;
}
