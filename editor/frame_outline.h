#pragma once
#include <QWidget>

// The outline of a picture frame: a rectangle with no fill and a navy pen two
// pixels wide. A press anywhere inside it is reported; moves and releases are
// not handled.
class FrameOutline : public QWidget {
    Q_OBJECT
public:
    explicit FrameOutline(QWidget* parent = nullptr);

signals:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
