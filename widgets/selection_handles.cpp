/*
 * Draws a dotted frame and eight handles around a selected control and turns drags on them into
 * moves and resizes of that control. The shapes are sibling widgets of the control that forward
 * their mouse events, in their own coordinates, to SelectionHandles. A left press hides the
 * control and starts a drag, moves change m_frameRect, and the release writes that rectangle, less
 * the margin, back to the control and calls the host's callbacks. The shapes belong to the
 * container and can be destroyed with it, so select(), unselect() and applyColors() first check
 * shapesAlive().
 */
#include "widgets/selection_handles.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int HandleSize = 7;
// The invisible border about each handle that also takes its presses, so a
// handle is HandleSize + 2 * HandleGrab pixels to grab.
constexpr int HandleGrab = 2;

// Row i of shapeDefs becomes m_shapes[i], which is addressed by ShapeIndex, so the rows must keep
// the order of that enum. The names matter too: handleMoved() compares them to learn which edges a
// handle drags, so a renamed row needs the same change there.
struct ShapeDef {
    const char* name;
    HandleShape::Role role;
    Qt::CursorShape cursor;
};

// In the order of creation.
const ShapeDef shapeDefs[] = {
    {"dragOutline", HandleShape::Role::Outline, Qt::ArrowCursor},
    {"moveFrame", HandleShape::Role::Frame, Qt::SizeAllCursor},
    {"topLeft", HandleShape::Role::Handle, Qt::SizeFDiagCursor},
    {"topRight", HandleShape::Role::Handle, Qt::SizeBDiagCursor},
    {"topMiddle", HandleShape::Role::Handle, Qt::SizeVerCursor},
    {"leftMiddle", HandleShape::Role::Handle, Qt::SizeHorCursor},
    {"rightMiddle", HandleShape::Role::Handle, Qt::SizeHorCursor},
    {"bottomLeft", HandleShape::Role::Handle, Qt::SizeBDiagCursor},
    {"bottomRight", HandleShape::Role::Handle, Qt::SizeFDiagCursor},
    {"bottomMiddle", HandleShape::Role::Handle, Qt::SizeVerCursor},
};

// A resize can drag one edge past the opposite one, which leaves a negative width or height. Left
// 10 and Right 4 become x 4 and width 6, a rectangle a widget can take.
QRect normalised(const SelectionRect& r)
{
    return QRect(qMin(r.Left, r.Right), qMin(r.Top, r.Bottom), qAbs(r.Width()), qAbs(r.Height()));
}

} // namespace

// The order in which the shapes join the container, bottom to top.
const SelectionHandles::ShapeIndex SelectionHandles::parentingOrder[ShapeCount] = {
    Outline, Frame, BottomLeft, TopLeft, TopRight, BottomRight, TopMiddle, BottomMiddle, LeftMiddle, RightMiddle};

QString SelectionHandles::frameHint()
{
    return tr("To Move the Object \nHold it in the dot frame\nDrag and Drop");
}

// The day of the year counts from 1, so one is taken off: 1 February at 00:00:01 gives 31 *
// 86400000 + 1000 = 2678401000. That is beyond a 32-bit int, so the cast has to come before the
// multiplication.
qint64 millisecondsSinceStartOfYear(const QDateTime& localTime)
{
    return qint64(localTime.date().dayOfYear() - 1) * 86400000 + localTime.time().msecsSinceStartOfDay();
}

// ---------------------------------------------------------------------------

HandleShape::HandleShape(SelectionHandles* handles, Role role, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_handles(handles)
    , m_role(role)
{
    setObjectName(name);
}

void HandleShape::setPen(const QColor& color, Qt::PenStyle style)
{
    if (color == m_penColor && style == m_penStyle)
        return;
    m_penColor = color;
    m_penStyle = style;
    update();
}

void HandleShape::setInset(int inset)
{
    m_inset = inset;
    update();
}

void HandleShape::setFill(const QColor& color)
{
    m_fillColor = color;
    update();
}

void HandleShape::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    QPen pen(m_penColor, 0, m_penStyle);
    pen.setCosmetic(true);
    painter.setPen(pen);
    if (m_fillColor.isValid())
        painter.setBrush(m_fillColor);
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the extra -1. A handle widget is 11 pixels wide with an inset of 2, so the rectangle
    // is 6 wide and the visible square 7, which is HandleSize.
    painter.drawRect(rect().adjusted(m_inset, m_inset, -1 - m_inset, -1 - m_inset));
}

void HandleShape::mousePressEvent(QMouseEvent* event)
{
    // Accepted for the outline as well, so that the press does not travel on to the parent widget.
    event->accept();
    if (m_role == Role::Outline)
        return;
    // Keeps moves and the release coming here, also once the shape is hidden.
    grabMouse();
    m_handles->shapePressed(this, event->button(), event->position().toPoint());
}

void HandleShape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_role != Role::Outline)
        m_handles->shapeMoved(this, event->position().toPoint());
}

void HandleShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_role == Role::Outline)
        return;
    // The grab lasts until the last button is up, and it ends before shapeReleased(), so the
    // host's callbacks run without the mouse being held by this shape.
    if (event->buttons() == Qt::NoButton && QWidget::mouseGrabber() == this)
        releaseMouse();
    m_handles->shapeReleased(this, event->button(), event->position().toPoint());
}

// ---------------------------------------------------------------------------

SelectionHandles::SelectionHandles(QWidget* owner)
    : QObject(owner)
{
    for (int i = 0; i < ShapeCount; ++i) {
        const ShapeDef& def = shapeDefs[i];
        auto* s = new HandleShape(this, def.role, QString::fromLatin1(def.name), owner);
        s->setGeometry(50, 0, HandleSize, HandleSize);
        if (def.role == HandleShape::Role::Handle) {
            s->setInset(HandleGrab);
            // Grows the widget by the grab border on all sides, from 7 to 11 pixels; the inset set
            // above keeps the drawn square at 7.
            s->setGeometry(s->geometry().adjusted(-HandleGrab, -HandleGrab, HandleGrab, HandleGrab));
        }
        s->setCursor(def.cursor);
        s->hide();
        m_shapes[i] = s;
    }
    shape(Frame)->setToolTip(frameHint());
    clock = [] { return millisecondsSinceStartOfYear(QDateTime::currentDateTime()); };
    m_lastPressTime = 0;
    m_doubleClicked = false;
    applyColors();
}

// The shapes are children of the owner or the container, not of this object, so they are deleted
// here. A shape already destroyed with its container has left a null pointer, and deleting that
// does nothing.
SelectionHandles::~SelectionHandles()
{
    for (auto& s : m_shapes)
        delete s.data();
}

void SelectionHandles::setContainer(QWidget* box)
{
    if (!box)
        return;
    m_container = box;
    for (ShapeIndex index : parentingOrder) {
        HandleShape* s = shape(index);
        if (!s)
            continue;
        // setParent() hides a widget, so its state is read before and restored after. isHidden()
        // gives the shape's own state, even when the container itself is not shown.
        const bool visible = !s->isHidden();
        s->setParent(box);
        s->setVisible(visible);
    }
    restack();
}

void SelectionHandles::restack()
{
    if (!m_container)
        return;
    // Each raise() puts a shape above all its siblings, so the last in parentingOrder ends on top,
    // with the handles above the frame and the frame above the outline. Controls added to the
    // container later would cover the shapes, which is why select() calls this again.
    for (ShapeIndex index : parentingOrder) {
        HandleShape* s = shape(index);
        if (s && s->parentWidget() == m_container)
            s->raise();
    }
}

void SelectionHandles::updateFrameMask()
{
    // Over a control that takes the focus (a text box) only the ring is the
    // frame's, so that the presses inside reach the control; over any other
    // control the whole frame is.
    HandleShape* frame = shape(Frame);
    if (m_selected && m_selected->focusPolicy() != Qt::NoFocus) {
        const QRect all = frame->rect();
        // A control of 100 x 40 with a margin of 8 has a frame of 116 x 56; cutting out the inner
        // 100 x 40 leaves a ring 8 pixels wide. The mask is in frame coordinates and does not
        // follow a resize, so setFrameRect() renews it.
        frame->setMask(QRegion(all) - QRegion(all.adjusted(margin, margin, -margin, -margin)));
    } else {
        frame->clearMask();
    }
}

bool SelectionHandles::shapesAlive() const
{
    for (const auto& s : m_shapes) {
        if (!s)
            return false;
    }
    return true;
}

// Puts the frame and handles around a control, and returns false, leaving the current selection as
// it is, when there is no control or the shapes are gone.
bool SelectionHandles::select(QWidget* Control)
{
    // The shapes are gone when a host freed their container first.
    if (!Control || !shapesAlive())
        return false;
    // Must come before setFrameRect(), whose mask depends on the focus policy of the selected
    // control.
    m_selected = Control;
    showHandles(false);
    shape(Frame)->hide();
    if (margin == 0)
        margin = 8;
    const QRect bounds = Control->geometry();
    setFrameRect(SelectionRect::fromBounds(bounds.x() - margin, bounds.y() - margin,
                                       bounds.width() + 2 * margin, bounds.height() + 2 * margin));
    restack();
    placeHandles();
    showHandles(true);
    shape(Frame)->show();
    return true;
}

void SelectionHandles::unselect()
{
    if (shapesAlive()) {
        showHandles(false);
        shape(Frame)->hide();
    }
    m_selected = nullptr;
}

void SelectionHandles::applyColors()
{
    if (!shapesAlive())
        return;
    shape(Outline)->setPen(outlineColor, Qt::DotLine);
    shape(Frame)->setPen(frameColor, Qt::DotLine);
    for (int i = TopLeft; i < ShapeCount; ++i) {
        shape(ShapeIndex(i))->setPen(handleBorderColor, Qt::SolidLine);
        shape(ShapeIndex(i))->setFill(handleColor);
    }
    // Selecting again lays out and shows the shapes in the new colours. With nothing selected, as
    // in the constructor, select() returns at once and the shapes stay hidden.
    select(m_selected);
}

// m_frameRect keeps the rectangle as dragged, possibly with negative sizes, while the frame widget
// gets the normalised one.
void SelectionHandles::setFrameRect(const SelectionRect& rect)
{
    m_frameRect = rect;
    shape(Frame)->setGeometry(normalised(rect));
    updateFrameMask();
}

// Sets the handles just outside the frame, touching its edges. For a frame at Left 92, 116 wide,
// the squares start at x 85, 92 + 109 / 2 = 146 and 208.
void SelectionHandles::placeHandles()
{
    const SelectionRect& f = m_frameRect;
    const int w = f.Width();
    const int h = f.Height();
    // Integer division truncates toward zero, also for frames narrower than a handle.
    const int left = f.Left - HandleSize;
    const int middleX = f.Left + (w - HandleSize) / 2;
    const int right = f.Left + w;
    const int top = f.Top - HandleSize;
    const int middleY = f.Top + (h - HandleSize) / 2;
    const int bottom = f.Top + h;
    // The coordinates are those of the visible square, so the widget starts HandleGrab pixels
    // further left and up.
    const auto place = [this](ShapeIndex index, int x, int y) { shape(index)->move(x - HandleGrab, y - HandleGrab); };
    place(TopLeft, left, top);
    place(TopMiddle, middleX, top);
    place(TopRight, right, top);
    place(BottomLeft, left, bottom);
    place(BottomMiddle, middleX, bottom);
    place(BottomRight, right, bottom);
    place(LeftMiddle, left, middleY);
    place(RightMiddle, right, middleY);
}

void SelectionHandles::showHandles(bool visible)
{
    for (int i = TopLeft; i < ShapeCount; ++i)
        shape(ShapeIndex(i))->setVisible(visible);
}

// ---------------------------------------------------------------------------
// Pointer events of the shapes.

void SelectionHandles::shapePressed(HandleShape* s, Qt::MouseButton button, QPoint pos)
{
    // Relative to the pressed shape, as are the positions of later moves, so their difference is
    // the distance dragged.
    m_pressPoint = pos;
    m_pressedName = s->objectName();
    if (s->role() == HandleShape::Role::Frame)
        framePressed(button);
    else
        handlePressed(button);
}

// Starts a move of the frame from a press that another widget received. The position is mapped
// into frame coordinates, so the drag goes on as if the frame itself had been pressed.
void SelectionHandles::startMove(const QMouseEvent* press)
{
    HandleShape* frame = shapesAlive() ? shape(Frame) : nullptr;
    if (!frame || !m_selected || frame->isHidden() || press->button() != Qt::LeftButton)
        return;
    frame->grabMouse();
    shapePressed(frame, Qt::LeftButton, frame->mapFromGlobal(press->globalPosition()).toPoint());
}

// Feeds the frame the moves and the release of a drag when they still arrive at another widget,
// following the same steps as the frame's own handlers. Without a drag it does nothing.
void SelectionHandles::passOn(const QMouseEvent* event)
{
    HandleShape* frame = shapesAlive() ? shape(Frame) : nullptr;
    if (!frame || !m_dragging)
        return;
    const QPoint pos = frame->mapFromGlobal(event->globalPosition()).toPoint();
    if (event->type() == QEvent::MouseMove) {
        shapeMoved(frame, pos);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (event->buttons() == Qt::NoButton && QWidget::mouseGrabber() == frame)
            frame->releaseMouse();
        shapeReleased(frame, event->button(), pos);
    }
}

void SelectionHandles::shapeMoved(HandleShape* s, QPoint pos)
{
    if (!m_dragging)
        return;
    if (s->role() == HandleShape::Role::Frame)
        frameMoved(pos);
    else
        handleMoved(pos);
}

void SelectionHandles::shapeReleased(HandleShape* s, Qt::MouseButton button, QPoint pos)
{
    m_pressPoint = pos;
    m_pressedName = s->objectName();
    // Cleared before the callbacks run, so a move that arrives during them drags nothing.
    m_dragging = false;
    if (s->role() == HandleShape::Role::Frame)
        frameReleased(button, pos);
    else
        handleReleased(button);
}

void SelectionHandles::framePressed(Qt::MouseButton button)
{
    // The right button just hides the handles until frameReleased() shows them again; it starts no
    // drag.
    if (button == Qt::RightButton) {
        showHandles(false);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    m_dragging = true;
    if (m_selected)
        m_selected->hide();
    showHandles(false);
    HandleShape* frame = shape(Frame);
    frame->setPen(dragFrameColor, Qt::SolidLine);
    frame->setToolTip(QString());
    // The outline stays at the starting place during the drag while the frame follows the mouse.
    shape(Outline)->setGeometry(normalised(m_frameRect));
    shape(Outline)->show();
    m_dragRect = m_frameRect;
    doubleClickTest();
}

void SelectionHandles::doubleClickTest()
{
    const qint64 now = clock ? clock() : millisecondsSinceStartOfYear(QDateTime::currentDateTime());
    // Presses at 1000 and 1150 ms are 150 apart and count as a double click; at 1200 they would
    // not. The flag lasts until the release, where it keeps a press without movement from being
    // reported a second time.
    const bool doubleClick = now - m_lastPressTime < 200;
    m_lastPressTime = now;
    if (doubleClick)
        m_doubleClicked = true;
}

void SelectionHandles::frameMoved(QPoint pos)
{
    const int width = m_frameRect.Width();
    const int height = m_frameRect.Height();
    // The frame moves along with the mouse and positions are relative to it, so each difference is
    // only the step since the last move and is added to m_dragRect. Pressed at x 20, a move to 25
    // shifts the frame by 5, after which the same mouse position reads 20 again.
    m_dragRect.Left += pos.x() - m_pressPoint.x();
    m_dragRect.Top += pos.y() - m_pressPoint.y();
    m_dragRect.Right = m_dragRect.Left + width;
    m_dragRect.Bottom = m_dragRect.Top + height;
    setFrameRect(m_dragRect);
}

void SelectionHandles::frameReleased(Qt::MouseButton button, QPoint pos)
{
    if (button == Qt::RightButton)
        showHandles(true);
    if (button == Qt::LeftButton) {
        // Guarded, because the host may delete the control in onEndMove; it is tested again before
        // being shown.
        const QPointer<QWidget> control = m_selected;
        const int left = m_frameRect.Left + margin;
        const int top = m_frameRect.Top + margin;
        // Compared before move() is called, since afterwards the positions would be equal.
        const bool moved = control && !(left == control->x() && top == control->y());
        if (control)
            control->move(left, top);
        HandleShape* frame = shape(Frame);
        frame->setPen(frameColor, Qt::DotLine);
        shape(Outline)->hide();
        placeHandles();
        showHandles(true);
        frame->setToolTip(frameHint());
        if (control) {
            if (moved) {
                if (onEndMove)
                    onEndMove(control, true, pos);
                if (control)
                    control->show();
            } else {
                // A plain click shows the control before the callback, whereas after a real move
                // the callback runs first.
                control->show();
                if (!m_doubleClicked && onEndMove)
                    onEndMove(control, false, pos);
            }
        }
    }
    m_doubleClicked = false;
}

void SelectionHandles::handlePressed(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_dragging = true;
    if (m_selected)
        m_selected->hide();
    // Kept unchanged through the drag as the base from which handleMoved() works out every new
    // rectangle.
    m_startRect = m_frameRect;
    m_dragRect = m_frameRect;
    showHandles(false);
}

void SelectionHandles::handleMoved(QPoint pos)
{
    // Handles stay where they are until the release, so this is the whole distance since the press
    // and is applied to m_startRect, not added up as in frameMoved().
    const int dx = pos.x() - m_pressPoint.x();
    const int dy = pos.y() - m_pressPoint.y();
    const SelectionRect& s = m_startRect;
    const SelectionRect saved = m_dragRect;
    HandleShape* frame = shape(Frame);
    frame->hide();

    int left = saved.Left;
    int top = saved.Top;
    int width = saved.Width();
    int height = saved.Height();
    const QString& name = m_pressedName;
    if (name == QLatin1String("topLeft")) {
        // The opposite corner stays fixed: dragging by (5, 3) turns Left 92, Top 42, 116 x 56 into
        // Left 97, Top 45, 111 x 53, with right and bottom still at 208 and 98.
        left = s.Left + dx; top = s.Top + dy; width = s.Width() - dx; height = s.Height() - dy;
    } else if (name == QLatin1String("topRight")) {
        top = s.Top + dy; width = s.Width() + dx; height = s.Height() - dy;
    } else if (name == QLatin1String("topMiddle")) {
        top = s.Top + dy; height = s.Height() - dy;
    } else if (name == QLatin1String("bottomLeft")) {
        left = s.Left + dx; width = s.Width() - dx; height = s.Height() + dy;
    } else if (name == QLatin1String("bottomRight")) {
        width = s.Width() + dx; height = s.Height() + dy;
    } else if (name == QLatin1String("bottomMiddle")) {
        height = s.Height() + dy;
    } else if (name == QLatin1String("leftMiddle")) {
        left = s.Left + dx; width = s.Width() - dx;
    } else if (name == QLatin1String("rightMiddle")) {
        width = s.Width() + dx;
    }
    m_dragRect = SelectionRect::fromBounds(left, top, width, height);

    // The host can refuse a step by clearing allow; the frame then keeps its last accepted
    // rectangle, and the next move is again measured from the start.
    bool allow = true;
    if (onResizing)
        onResizing(m_selected, m_dragRect, allow);
    if (allow)
        setFrameRect(m_dragRect);
    else
        m_dragRect = saved;
    frame->show();
}

void SelectionHandles::handleReleased(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const QPointer<QWidget> control = m_selected;
    if (control) {
        // Takes the margin off again: a frame at 92, 42 of 116 x 56 with a margin of 8 gives a
        // control at 100, 50 of 100 x 40.
        control->setGeometry(m_frameRect.Left + margin, m_frameRect.Top + margin,
                             m_frameRect.Width() - 2 * margin, m_frameRect.Height() - 2 * margin);
        if (onEndResize)
            onEndResize(control);
        // Tested once more because onEndResize may have deleted the control.
        if (control)
            control->show();
    }
    placeHandles();
    showHandles(true);
}
