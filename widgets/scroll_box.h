#pragma once
#include <QScrollArea>

// A scroll box: a scrolled area whose controls are children of content(), in
// content coordinates. The content grows to hold every visible control, so
// the scroll bars reach whatever lies on it. The wheel with Ctrl held asks
// for a zoom instead of scrolling. Reached with the keyboard, it shows a focus ring.
class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    QWidget* content() const { return widget(); }
    int horzPosition() const;
    int vertPosition() const;
    void setHorzPosition(int position);
    void setVertPosition(int position);

    // Fits the content to the bounds of its visible controls and the viewport.
    void updateContentSize();

signals:
    // Ctrl and the wheel: steps up (positive, one per notch) or down, about a
    // point of the viewport.
    void zoomWheel(int steps, QPoint viewportPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Eighths of a degree turned with Ctrl held and not yet a whole notch.
    int m_zoomDelta = 0;
};
