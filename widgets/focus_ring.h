#pragma once
#include <QWidget>

// A ring in the highlight colour over the edge of a control that has the
// focus after keyboard use, as the style marks its buttons and fields; for
// controls the style draws no mark on, such as a scrolled view whose
// contents cover it. It lies over the control's children and lets the mouse
// through.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* control);

    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
};
