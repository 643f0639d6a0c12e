#pragma once
#include <QWidget>

class QMenu;
class QToolButton;

// The card view's zoom at the right end of the command bar: its percentage,
// whose drop-down lists the zoom steps and Fit, between a button that zooms
// out and one that zooms in; the hints name the keys that do the same. It
// asks for a zoom, and the window shows the zoom it took (showZoom). Its
// buttons take no focus, so a click on them leaves the typing in a text box
// and the walk with Tab as they are.
class ZoomControl : public QWidget {
    Q_OBJECT
public:
    explicit ZoomControl(QWidget* parent = nullptr);

    // The zoom shown, 1 at 100 %; a button that would step past the first or
    // last step is disabled.
    void showZoom(qreal zoom);

    // "125%", as the user's language writes it.
    static QString percentText(qreal zoom);

signals:
    void zoomOutAsked();
    void zoomInAsked();
    // A step chosen from the drop-down.
    void zoomAsked(qreal zoom);
    void fitAsked();

private:
    // Ticks the step shown, if the zoom is on one.
    void tickShownStep();

    QToolButton* m_out = nullptr;
    QToolButton* m_percent = nullptr;
    QToolButton* m_in = nullptr;
    QMenu* m_menu = nullptr;
    qreal m_zoom = 1.0;
};
