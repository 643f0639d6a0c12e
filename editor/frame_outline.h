#pragma once
#include <QPointer>
#include <QWidget>

#include "widgets/selection_handles.h"

// The outline of a picture frame: a rectangle with no fill and a navy pen two
// pixels wide. A press anywhere inside it is reported; when the press has
// selected the outline with the handles given, dragging on moves the frame at
// once. The edge, 8 pixels about the line, is the outline's also where a text
// box lies over it, unless that box is the selection (being edited).
class FrameOutline : public QWidget {
    Q_OBJECT
public:
    explicit FrameOutline(QWidget* parent = nullptr);

    void setSelectionHandles(SelectionHandles* handles) { m_handles = handles; }
    // Takes the presses on its edge from a text box's surface lying over it.
    void takeEdgePressesFrom(QWidget* surface);
    // Whether a point of the outline's parent lies on its edge.
    bool onEdge(QPoint inParent) const;

signals:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<SelectionHandles> m_handles;
};
