/*
 * Builds two step buttons around a percentage button with a drop-down, and turns clicks and menu
 * choices into signals. It does not set the zoom itself: the owner answers a request by calling
 * showZoom(), which stores the zoom, rewrites the percentage, enables or disables the step buttons
 * and ticks the matching menu item. The constructor makes the same call once everything is built.
 */
#include "editor/zoom_control.h"

#include "editor/card_zoom.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include <cmath>

namespace {

QString keyText(QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); }

QToolButton* zoomButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(28, 28);
    return button;
}

// A zoom within a thousandth of a step is on it.
bool onStep(qreal zoom, qreal step) { return std::abs(zoom - step) < 1e-3; }

} // namespace

ZoomControl::ZoomControl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zoomControl"));

    m_out = zoomButton(this, "zoomOutButton");
    m_out->setText(QStringLiteral("\u2212"));
    m_out->setToolTip(tr("Zoom out (%1)").arg(keyText(Qt::CTRL | Qt::Key_Minus)));
    m_out->setAccessibleName(tr("Zoom out"));
    connect(m_out, &QToolButton::clicked, this, &ZoomControl::zoomOutAsked);

    m_percent = zoomButton(this, "zoomButton");
    m_percent->setToolTip(tr("Zoom: choose a size from the list\n"
                             "%1: 100%\n"
                             "%2: the whole card\n"
                             "Ctrl and the mouse wheel: zoom about the pointer")
                              .arg(keyText(Qt::CTRL | Qt::Key_0), keyText(Qt::CTRL | Qt::Key_9)));
    m_percent->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu() does not take ownership, so the menu is made the button's child and
    // is deleted with it.
    m_menu = new QMenu(m_percent);
    m_menu->setObjectName(QStringLiteral("zoomMenu"));
    // One step ticked at most: none when the zoom lies between them (Fit).
    auto* stepGroup = new QActionGroup(m_menu);
    stepGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const qreal step : CardZoom::steps()) {
        QString text = percentText(step);
        // Text after a tab is shown in the menu's shortcut column. The key is only displayed here;
        // MainWindow::createZoomControls() binds it, and a second binding on the action could make
        // the key ambiguous.
        if (step == 1.0)
            text += QLatin1Char('\t') + keyText(Qt::CTRL | Qt::Key_0);
        QAction* action = m_menu->addAction(text, this, [this, step] { emit zoomAsked(step); });
        action->setCheckable(true);
        action->setData(step);
        stepGroup->addAction(action);
    }
    m_menu->addSeparator();
    m_menu->addAction(tr("Fit the Whole Card") + QLatin1Char('\t') + keyText(Qt::CTRL | Qt::Key_9), this,
                      &ZoomControl::fitAsked);
    // A click toggles an item's tick by itself. Choosing the step already in force unticks it, and
    // MainWindow::setZoom() returns early for an unchanged zoom without calling showZoom(), so the
    // tick is set anew at each opening.
    connect(m_menu, &QMenu::aboutToShow, this, &ZoomControl::tickShownStep);
    m_percent->setMenu(m_menu);
    // As wide as its widest text, so that it keeps its width as the zoom changes.
    m_percent->setText(percentText(CardZoom::Maximum));
    // The text set above serves only for measuring; showZoom() at the end of the constructor
    // replaces it.
    m_percent->setMinimumWidth(m_percent->sizeHint().width());

    m_in = zoomButton(this, "zoomInButton");
    m_in->setText(QStringLiteral("+"));
    m_in->setToolTip(tr("Zoom in (%1)").arg(keyText(Qt::CTRL | Qt::Key_Plus)));
    m_in->setAccessibleName(tr("Zoom in"));
    connect(m_in, &QToolButton::clicked, this, &ZoomControl::zoomInAsked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_out);
    row->addWidget(m_percent);
    row->addWidget(m_in);

    // Has to come last, as it uses all three buttons and the menu's actions.
    showZoom(1.0);
}

void ZoomControl::showZoom(qreal zoom)
{
    m_zoom = zoom;
    m_percent->setText(percentText(zoom));
    m_percent->setAccessibleName(tr("Zoom: %1").arg(percentText(zoom)));
    // Asking the step functions, not comparing with fixed limits, also works for a zoom between
    // two steps: a button is enabled just when its step would change the zoom in its direction.
    m_out->setEnabled(CardZoom::stepOut(zoom) < zoom);
    m_in->setEnabled(CardZoom::stepIn(zoom) > zoom);
    tickShownStep();
}

QString ZoomControl::percentText(qreal zoom)
{
    //: A zoom of the card view: "125%" (%1 is the number)
    return tr("%1%").arg(CardZoom::percent(zoom));
}

void ZoomControl::tickShownStep()
{
    for (QAction* action : m_menu->actions()) {
        // The separator and the Fit item are not checkable and are passed over. For a step of 1.0,
        // a zoom of 1.0004 gets the tick and one of 1.004 does not.
        if (action->isCheckable())
            action->setChecked(onStep(m_zoom, action->data().toReal()));
    }
}
