// The card view's zoom: its keys, its wheel and its control on the command
// bar, and the card, its boxes and frames shown again at the new zoom.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "editor/card_zoom.h"
#include "editor/zoom_control.h"
#include "system/user_settings.h"
#include "widgets/scroll_box.h"

#include <QScrollBar>
#include <QShortcut>

namespace {
const char* const kZoomKey = "cardZoom";
}

void MainWindow::createZoomControls()
{
    const struct {
        QKeySequence keys;
        void (MainWindow::*command)();
    } keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &MainWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &MainWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), &MainWindow::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_9), &MainWindow::zoomToFit},
    };
    for (const auto& key : keys)
        connect(new QShortcut(key.keys, this), &QShortcut::activated, this, key.command);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this] { setZoom(1.0); });
    connect(zoomControl, &ZoomControl::zoomOutAsked, this, &MainWindow::zoomOut);
    connect(zoomControl, &ZoomControl::zoomInAsked, this, &MainWindow::zoomIn);
    connect(zoomControl, &ZoomControl::zoomAsked, this, [this](qreal zoom) { setZoom(zoom); });
    connect(zoomControl, &ZoomControl::fitAsked, this, &MainWindow::zoomToFit);
    connect(cardScroll, &ScrollBox::zoomWheel, this, [this](int steps, QPoint at) {
        qreal zoom = this->zoom();
        for (int i = 0; i < qAbs(steps); ++i)
            zoom = steps > 0 ? CardZoom::stepIn(zoom) : CardZoom::stepOut(zoom);
        setZoom(zoom, at);
    });

    const qreal saved = UserSettings::value(QLatin1String(kZoomKey), 1.0).toDouble();
    if (saved > 0 && saved != 1.0)
        setZoom(CardZoom::bounded(saved));
}

qreal MainWindow::zoom() const { return m_placement.zoom(); }

void MainWindow::zoomIn() { setZoom(CardZoom::stepIn(zoom())); }

void MainWindow::zoomOut() { setZoom(CardZoom::stepOut(zoom())); }

void MainWindow::zoomToFit()
{
    const QSize room = cardScroll->maximumViewportSize();
    setZoom(CardZoom::fitting(canvas->cardSize(), room));
    // The picture button keeps its size under a frame and may reach past the
    // card's edge: the card then fits in the room the button leaves.
    const QSize content = cardScroll->content()->size();
    const QSize beyond(qMax(0, content.width() - room.width()), qMax(0, content.height() - room.height()));
    if (beyond.width() > 0 || beyond.height() > 0)
        setZoom(CardZoom::fitting(canvas->cardSize(), room - beyond));
}

void MainWindow::setZoom(qreal zoom, std::optional<QPoint> anchor)
{
    const qreal before = this->zoom();
    if (!(zoom > 0) || zoom == before)
        return;
    // The point of the card under the anchor, in card pixels.
    const QPoint at = anchor.value_or(cardScroll->viewport()->rect().center());
    const QPointF onCard = QPointF(at + QPoint(cardScroll->horzPosition(), cardScroll->vertPosition()) - canvas->pos()) / before;

    canvas->setZoom(zoom);
    m_placement.setZoom(zoom);
    showLayout();
    cardScroll->updateContentSize();

    const QPoint scrolled = (onCard * zoom).toPoint() + canvas->pos() - at;
    cardScroll->setHorzPosition(scrolled.x());
    cardScroll->setVertPosition(scrolled.y());
    zoomControl->showZoom(zoom);
    // A view preference: a store that cannot be written keeps the zoom for this run only.
    UserSettings::setValue(QLatin1String(kZoomKey), zoom);
}
