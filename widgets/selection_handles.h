#pragma once
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMouseEvent;

#include <array>
#include <functional>

class QDateTime;
class SelectionHandles;

// A rectangle by its four sides, in the container's client coordinates. Width
// is Right - Left and height Bottom - Top; both may be zero or negative.
struct SelectionRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    static SelectionRect fromBounds(int left, int top, int width, int height)
    {
        return SelectionRect{left, top, left + width, top + height};
    }
    bool operator==(const SelectionRect& other) const
    {
        return Left == other.Left && Top == other.Top && Right == other.Right && Bottom == other.Bottom;
    }
    bool operator!=(const SelectionRect& other) const { return !(*this == other); }
};

// Events of the handles. Allow is preset to true; an unassigned event is skipped.
using MoveResizeEvent = std::function<void(QWidget* vControl, SelectionRect& vRect, bool& Allow)>;
using EndResizeEvent = std::function<void(QWidget* vControl)>;
using EndMoveEvent = std::function<void(QWidget* vControl, bool Moved, QPoint xy)>;

// One of the handles' ten rectangles: the frame, the outline or a handle. It
// paints a one-pixel rectangle (dotted or solid pen, optional solid fill),
// catches presses anywhere inside it and hands its pointer events to the handles.
class HandleShape : public QWidget {
    Q_OBJECT
public:
    enum class Role { Outline, Frame, Handle };

    HandleShape(SelectionHandles* handles, Role role, const QString& name, QWidget* parent);

    Role role() const { return m_role; }
    QColor penColor() const { return m_penColor; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    // Invalid when the shape has no fill.
    QColor fillColor() const { return m_fillColor; }

    void setPen(const QColor& color, Qt::PenStyle style);
    void setFill(const QColor& color);
    // Pixels between the shape's edges and the rectangle it paints; presses there are its own too.
    void setInset(int inset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SelectionHandles* m_handles;
    Role m_role;
    QColor m_penColor;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_fillColor;
    int m_inset = 0;
};

// The selection handles: picks one control inside a container and lets the user
// move it by dragging a dotted frame drawn about it, or resize it by dragging
// one of eight handles placed about that frame. It changes only the position
// and size of the selected control and reports every change through its events.
//
// Stacking: the shapes lie above every control of the container, so the
// handles and the frame can always be grabbed, also where the selection
// overlaps another control. Over a selected control that takes the focus (a
// text box) the frame is only the ring between the control and the frame
// line, so the presses inside reach the control; over any other control (a
// frame outline) the whole frame is the frame's. Each handle takes presses a
// little beyond the square it paints. setContainer and every select restore
// that order.
//
// Pointer routing: after a press on the frame or a handle, every move and the
// release go to that shape until the last button is up, also outside it and
// while it is hidden (the shape grabs the mouse).
class SelectionHandles : public QObject {
    Q_OBJECT
public:
    // The shapes are created on owner, hidden, 7 x 7 at (50, 0). The handles is
    // owned by owner and frees its shapes with it.
    explicit SelectionHandles(QWidget* owner);
    ~SelectionHandles() override;

    // Makes box, the widget whose children are the edited controls, the
    // parent of the ten shapes. Call once, right after construction.
    void setContainer(QWidget* box);
    QWidget* container() const { return m_container; }

    bool select(QWidget* Control);
    // A left press on the selected control itself starts moving it, as a
    // press on the frame there would: the frame grabs the mouse and takes the
    // moves and the release. passOn hands it a move or release that was sent
    // to the control all the same.
    void startMove(const QMouseEvent* press);
    void passOn(const QMouseEvent* event);
    void unselect();
    void applyColors();
    QWidget* selected() const { return m_selected; }

    // Settings: colour changes reach the shapes at the next applyColors, the
    // drag colour at the next drag.
    int margin = 4;
    QColor frameColor{128, 128, 0};
    QColor dragFrameColor{0, 0, 0};
    QColor outlineColor{0, 255, 0};
    QColor handleColor{192, 220, 192};
    QColor handleBorderColor{0, 0, 255};

    MoveResizeEvent onResizing;
    EndResizeEvent onEndResize;
    EndMoveEvent onEndMove;

    // Milliseconds since the start of the current year, local time; the
    // double-click test reads it at every left press on the frame.
    std::function<qint64()> clock;

    // The frame's rectangle (its width or height may be negative after a
    // resize past the opposite side; the frame widget then shows it normalised).
    SelectionRect frameRect() const { return m_frameRect; }
    bool dragging() const { return m_dragging; }

    static QString frameHint();

private:
    friend class HandleShape;

    enum ShapeIndex {
        Outline, Frame, TopLeft, TopRight, TopMiddle, LeftMiddle, RightMiddle,
        BottomLeft, BottomRight, BottomMiddle, ShapeCount
    };
    static const ShapeIndex parentingOrder[ShapeCount];

    void shapePressed(HandleShape* shape, Qt::MouseButton button, QPoint pos);
    void shapeMoved(HandleShape* shape, QPoint pos);
    void shapeReleased(HandleShape* shape, Qt::MouseButton button, QPoint pos);

    void framePressed(Qt::MouseButton button);
    void frameMoved(QPoint pos);
    void frameReleased(Qt::MouseButton button, QPoint pos);
    void handlePressed(Qt::MouseButton button);
    void handleMoved(QPoint pos);
    void handleReleased(Qt::MouseButton button);

    void setFrameRect(const SelectionRect& rect);
    void placeHandles();
    void showHandles(bool visible);
    void restack();
    void updateFrameMask();
    void doubleClickTest();

    HandleShape* shape(ShapeIndex index) const { return m_shapes[index]; }
    bool shapesAlive() const;

    std::array<QPointer<HandleShape>, ShapeCount> m_shapes;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_selected;
    SelectionRect m_frameRect;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QString m_pressedName;
    SelectionRect m_startRect;
    SelectionRect m_dragRect;
    qint64 m_lastPressTime = 0;
    bool m_doubleClicked = false;
};

// Day of the year counted from 0 times 86 400 000, plus the time of day in
// milliseconds.
qint64 millisecondsSinceStartOfYear(const QDateTime& localTime);
