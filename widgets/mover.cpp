/*
 * Lets the user move and resize a widget with the mouse through a dotted frame, eight handles and
 * an outline, which are widgets of their own. Select lays the frame around the widget at a
 * distance of Margin, and the shapes pass their mouse events to TMover, which tells a move from a
 * resize by the shape's role. During a drag the selected widget is hidden and the frame changes in
 * its place; the release takes the margin off again and writes the result to the widget.
 * m_frameRect holds the frame last accepted and m_dragRect the one put to the callbacks.
 */
#include "widgets/mover.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Side of a square handle in pixels. placeHandles uses it to set the handles against the outside
// of the frame.
constexpr int HandleSize = 7;

// The constructor gives row i to m_shapes[i], so the rows must stay in step with ShapeIndex. The
// name becomes the object name, which handleMoved compares to find the edges to move; renaming a
// row here breaks that handle.
struct ShapeDef {
    const char* name;
    MoverShape::Role role;
    Qt::CursorShape cursor;
};

// In the order of creation.
const ShapeDef shapeDefs[] = {
    {"BelirleyiciCerceve", MoverShape::Role::Outline, Qt::ArrowCursor},
    {"cerceve", MoverShape::Role::Frame, Qt::SizeAllCursor},
    {"ustsol", MoverShape::Role::Handle, Qt::SizeFDiagCursor},
    {"ustsag", MoverShape::Role::Handle, Qt::SizeBDiagCursor},
    {"ustorta", MoverShape::Role::Handle, Qt::SizeVerCursor},
    {"solorta", MoverShape::Role::Handle, Qt::SizeHorCursor},
    {"sagorta", MoverShape::Role::Handle, Qt::SizeHorCursor},
    {"altsol", MoverShape::Role::Handle, Qt::SizeBDiagCursor},
    {"altsag", MoverShape::Role::Handle, Qt::SizeFDiagCursor},
    {"altorta", MoverShape::Role::Handle, Qt::SizeVerCursor},
};

// A resize can pull one edge past the opposite one, which makes the width or height negative. Left
// 50 and Right 30 come out here as x 30 and width 20.
QRect normalised(const MoverRect& r)
{
    return QRect(qMin(r.Left, r.Right), qMin(r.Top, r.Bottom), qAbs(r.Width()), qAbs(r.Height()));
}

} // namespace

// The order in which the shapes join the container, bottom to top.
const TMover::ShapeIndex TMover::parentingOrder[ShapeCount] = {
    Outline, Frame, BottomLeft, TopLeft, TopRight, BottomRight, TopMiddle, BottomMiddle, LeftMiddle, RightMiddle};

const QString TMover::FrameHint = QStringLiteral("To Move the Object \nHold it in the dot frame\nDrag and Drop");

// dayOfYear counts from 1, hence the subtraction: 2 January at 00:00:01 gives 86401000.
qint64 MillisecondsSinceStartOfYear(const QDateTime& localTime)
{
    return qint64(localTime.date().dayOfYear() - 1) * 86400000 + localTime.time().msecsSinceStartOfDay();
}

// ---------------------------------------------------------------------------

MoverShape::MoverShape(TMover* mover, Role role, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_mover(mover)
    , m_role(role)
{
    setObjectName(name);
}

void MoverShape::setPen(const QColor& color, Qt::PenStyle style)
{
    if (color == m_penColor && style == m_penStyle)
        return;
    m_penColor = color;
    m_penStyle = style;
    update();
}

void MoverShape::setFill(const QColor& color)
{
    m_fillColor = color;
    update();
}

void MoverShape::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    // Width 0 and the cosmetic flag both give a line one pixel wide whatever the painter's scale.
    QPen pen(m_penColor, 0, m_penStyle);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // ApplyColors sets a fill for the handles only, so the frame and the outline keep the
    // painter's default of no brush and show just their border.
    if (m_fillColor.isValid())
        painter.setBrush(m_fillColor);
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so a
    // 7 by 7 handle has to draw 6 by 6 to stay inside itself.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MoverShape::mousePressEvent(QMouseEvent* event)
{
    // Accepted for the outline too, or Qt would pass the press on to the parent widget.
    event->accept();
    if (m_role == Role::Outline)
        return;
    // Keeps moves and the release coming here, also once the shape is hidden.
    grabMouse();
    m_mover->shapePressed(this, event->button(), event->position().toPoint());
}

void MoverShape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_role != Role::Outline)
        m_mover->shapeMoved(this, event->position().toPoint());
}

void MoverShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_role == Role::Outline)
        return;
    // The grab ends with the last button. If left and right are both down, releasing one of them
    // keeps it.
    if (event->buttons() == Qt::NoButton && QWidget::mouseGrabber() == this)
        releaseMouse();
    m_mover->shapeReleased(this, event->button(), event->position().toPoint());
}

// ---------------------------------------------------------------------------

TMover::TMover(QWidget* owner)
    : QObject(owner)
{
    for (int i = 0; i < ShapeCount; ++i) {
        const ShapeDef& def = shapeDefs[i];
        auto* s = new MoverShape(this, def.role, QString::fromLatin1(def.name), owner);
        s->setGeometry(50, 0, HandleSize, HandleSize);
        s->setCursor(def.cursor);
        s->hide();
        m_shapes[i] = s;
    }
    shape(Frame)->setToolTip(FrameHint);
    // doubleClickTest reads the time through Clock and computes the same value itself when Clock
    // is empty.
    Clock = [] { return MillisecondsSinceStartOfYear(QDateTime::currentDateTime()); };
    m_lastPressTime = 0;
    m_doubleClicked = false;
    ApplyColors();
}

TMover::~TMover()
{
    // The shapes are children of the owner or the container, not of this object, so they have to
    // be deleted here. One that its parent has already destroyed reads as null, and deleting null
    // does nothing.
    for (auto& s : m_shapes)
        delete s.data();
}

void TMover::SetContainer(QWidget* box)
{
    if (!box)
        return;
    m_container = box;
    for (ShapeIndex index : parentingOrder) {
        MoverShape* s = shape(index);
        if (!s)
            continue;
        // setParent hides a widget, so the state is noted first and put back afterwards. isHidden
        // is asked because isVisible would also be false when only a parent is hidden.
        const bool visible = !s->isHidden();
        s->setParent(box);
        s->setVisible(visible);
    }
    restack();
}

void TMover::restack()
{
    if (!m_container)
        return;
    // Each raise puts a shape above those before it, so the end of parentingOrder comes out on
    // top.
    for (ShapeIndex index : parentingOrder) {
        MoverShape* s = shape(index);
        if (s && s->parentWidget() == m_container)
            s->raise();
    }
    // Controls that take the focus stand for windowed controls: above the shapes.
    const QObjectList children = m_container->children();
    // The loop runs over a copy because raise changes the order of the container's own child list.
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || qobject_cast<MoverShape*>(widget))
            continue;
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->raise();
    }
}

// Methods that use shape() without a null check, such as placeHandles and showHandles, depend on
// this having been true.
bool TMover::shapesAlive() const
{
    for (const auto& s : m_shapes) {
        if (!s)
            return false;
    }
    return true;
}

bool TMover::Select(QWidget* Control)
{
    // The shapes are gone when a host freed their container first.
    if (!Control || !shapesAlive())
        return false;
    m_selected = Control;
    bool allow = true;
    if (OnSelecting)
        OnSelecting(Control, allow);
    if (!allow)
        return false;
    showHandles(false);
    shape(Frame)->hide();
    if (Margin == 0)
        Margin = 8;
    // The geometry is relative to Control's parent, so the frame lands around Control only if the
    // shapes have that same parent. With Margin 8, a widget at 100,50 sized 80 by 20 gets a frame
    // at 92,42 sized 96 by 36.
    const QRect bounds = Control->geometry();
    setFrameRect(MoverRect::fromBounds(bounds.x() - Margin, bounds.y() - Margin,
                                       bounds.width() + 2 * Margin, bounds.height() + 2 * Margin));
    restack();
    placeHandles();
    showHandles(true);
    shape(Frame)->show();
    return true;
}

// OnUnSelecting can refuse, and then the frame and the selection stay as they are. If the shapes
// are already gone, just the selection is cleared.
void TMover::UnSelect()
{
    bool allow = true;
    if (OnUnSelecting)
        OnUnSelecting(m_selected, allow);
    if (!allow)
        return;
    if (shapesAlive()) {
        showHandles(false);
        shape(Frame)->hide();
    }
    m_selected = nullptr;
}

void TMover::ApplyColors()
{
    if (!shapesAlive())
        return;
    shape(Outline)->setPen(OutlineColor, Qt::DotLine);
    shape(Frame)->setPen(FrameColor, Qt::DotLine);
    // The handles take up the indices from TopLeft to the end, after the outline and the frame;
    // showHandles counts on the same order.
    for (int i = TopLeft; i < ShapeCount; ++i) {
        shape(ShapeIndex(i))->setPen(HandleBorderColor, Qt::SolidLine);
        shape(ShapeIndex(i))->setFill(HandleColor);
    }
    // A full new selection: OnSelecting runs again and the frame is taken afresh from the widget's
    // geometry. With nothing selected, as in the constructor, Select returns at once.
    Select(m_selected);
}

// Keeps the rectangle as given, even with crossed edges, and normalises only what the frame widget
// gets. Later width and height calculations therefore still see the sign.
void TMover::setFrameRect(const MoverRect& rect)
{
    m_frameRect = rect;
    shape(Frame)->setGeometry(normalised(rect));
}

void TMover::placeHandles()
{
    // For a frame at 92,42 sized 96 by 36 the columns fall at x 85, 136 and 188 and the rows at y
    // 35, 56 and 78.
    const MoverRect& f = m_frameRect;
    const int w = f.Width();
    const int h = f.Height();
    // Integer division truncates toward zero, also for frames narrower than a handle.
    const int left = f.Left - HandleSize;
    const int middleX = f.Left + (w - HandleSize) / 2;
    const int right = f.Left + w;
    const int top = f.Top - HandleSize;
    const int middleY = f.Top + (h - HandleSize) / 2;
    const int bottom = f.Top + h;
    shape(TopLeft)->move(left, top);
    shape(TopMiddle)->move(middleX, top);
    shape(TopRight)->move(right, top);
    shape(BottomLeft)->move(left, bottom);
    shape(BottomMiddle)->move(middleX, bottom);
    shape(BottomRight)->move(right, bottom);
    shape(LeftMiddle)->move(left, middleY);
    shape(RightMiddle)->move(right, middleY);
}

void TMover::showHandles(bool visible)
{
    for (int i = TopLeft; i < ShapeCount; ++i)
        shape(ShapeIndex(i))->setVisible(visible);
}

// ---------------------------------------------------------------------------
// Pointer events of the shapes.

void TMover::shapePressed(MoverShape* s, Qt::MouseButton button, QPoint pos)
{
    // The point is in the shape's own coordinates, as are those of the moves that follow. The
    // saved name tells handleMoved which handle is held.
    m_pressPoint = pos;
    m_pressedName = s->objectName();
    if (s->role() == MoverShape::Role::Frame)
        framePressed(button);
    else
        handlePressed(button);
}

void TMover::shapeMoved(MoverShape* s, QPoint pos)
{
    if (!m_dragging)
        return;
    if (s->role() == MoverShape::Role::Frame)
        frameMoved(pos);
    else
        handleMoved(pos);
}

void TMover::shapeReleased(MoverShape* s, Qt::MouseButton button, QPoint pos)
{
    m_pressPoint = pos;
    m_pressedName = s->objectName();
    m_dragging = false;
    if (s->role() == MoverShape::Role::Frame)
        frameReleased(button, pos);
    else
        handleReleased(button);
}

void TMover::framePressed(Qt::MouseButton button)
{
    // The right button only hides the handles for as long as it is held; frameReleased shows them
    // again.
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
    MoverShape* frame = shape(Frame);
    frame->setPen(DragFrameColor, Qt::SolidLine);
    // No hint during the drag; frameReleased puts it back.
    frame->setToolTip(QString());
    // The outline stays behind to mark where the frame was when the drag began.
    shape(Outline)->setGeometry(normalised(m_frameRect));
    shape(Outline)->show();
    m_dragRect = m_frameRect;
    doubleClickTest();
}

// Two left presses on the frame less than 200 ms apart count as a double click: 1000 and 1150 do,
// 1000 and 1200 do not. The flag lasts until the release, where it holds back the OnEndMove call
// for a frame that was not moved.
void TMover::doubleClickTest()
{
    const qint64 now = Clock ? Clock() : MillisecondsSinceStartOfYear(QDateTime::currentDateTime());
    const bool doubleClick = now - m_lastPressTime < 200;
    m_lastPressTime = now;
    if (doubleClick) {
        m_doubleClicked = true;
        if (OnDClick)
            OnDClick(this);
    }
}

void TMover::frameMoved(QPoint pos)
{
    const int width = m_frameRect.Width();
    const int height = m_frameRect.Height();
    // The frame follows the mouse and the position is relative to it, so an event gives just the
    // step since the last accepted one. Pressed at x 10 and now at x 13 means 3 pixels further to
    // the right.
    m_dragRect.Left += pos.x() - m_pressPoint.x();
    m_dragRect.Top += pos.y() - m_pressPoint.y();
    // The far edges are derived from the accepted size, so that the step shifts the frame without
    // stretching it.
    m_dragRect.Right = m_dragRect.Left + width;
    m_dragRect.Bottom = m_dragRect.Top + height;
    bool allow = true;
    if (OnMoving)
        OnMoving(m_selected, m_dragRect, allow);
    if (allow)
        setFrameRect(m_dragRect);
}

void TMover::frameReleased(Qt::MouseButton button, QPoint pos)
{
    if (button == Qt::RightButton)
        showHandles(true);
    if (button == Qt::LeftButton) {
        // A guarded pointer, since OnEndMove may delete the control; it is tested again before
        // show.
        const QPointer<QWidget> control = m_selected;
        // Takes off the margin that Select added: a frame at 92 with Margin 8 stands for a widget
        // at 100. Comparing with the widget's present position tells a real move from a mere
        // click.
        const int left = m_frameRect.Left + Margin;
        const int top = m_frameRect.Top + Margin;
        const bool moved = control && !(left == control->x() && top == control->y());
        if (control)
            control->move(left, top);
        MoverShape* frame = shape(Frame);
        frame->setPen(FrameColor, Qt::DotLine);
        shape(Outline)->hide();
        placeHandles();
        showHandles(true);
        frame->setToolTip(FrameHint);
        if (control) {
            if (moved) {
                if (OnEndMove)
                    OnEndMove(control, true, pos);
                if (control)
                    control->show();
            } else {
                control->show();
                if (!m_doubleClicked && OnEndMove)
                    OnEndMove(control, false, pos);
            }
        }
    }
    m_doubleClicked = false;
}

void TMover::handlePressed(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_dragging = true;
    if (m_selected)
        m_selected->hide();
    // Stays fixed for the whole resize, because handleMoved measures from the press and not from
    // the previous event.
    m_startRect = m_frameRect;
    m_dragRect = m_frameRect;
    // The pressed handle keeps the mouse grab while hidden and is not moved before the release, so
    // its coordinates are a steady base for the distances.
    showHandles(false);
}

void TMover::handleMoved(QPoint pos)
{
    // The whole distance since the press, applied to m_startRect. Pulling "ustsol" by 5 and 3
    // turns a frame at 92,42 sized 96 by 36 into one at 97,45 sized 91 by 33, so the right and
    // bottom edges stay put.
    const int dx = pos.x() - m_pressPoint.x();
    const int dy = pos.y() - m_pressPoint.y();
    const MoverRect& s = m_startRect;
    // Supplies the values that the held handle does not change, and is put back if OnResizing
    // refuses.
    const MoverRect saved = m_dragRect;
    MoverShape* frame = shape(Frame);
    frame->hide();

    int left = saved.Left;
    int top = saved.Top;
    int width = saved.Width();
    int height = saved.Height();
    const QString& name = m_pressedName;
    if (name == QLatin1String("ustsol")) {
        left = s.Left + dx; top = s.Top + dy; width = s.Width() - dx; height = s.Height() - dy;
    } else if (name == QLatin1String("ustsag")) {
        top = s.Top + dy; width = s.Width() + dx; height = s.Height() - dy;
    } else if (name == QLatin1String("ustorta")) {
        top = s.Top + dy; height = s.Height() - dy;
    } else if (name == QLatin1String("altsol")) {
        left = s.Left + dx; width = s.Width() - dx; height = s.Height() + dy;
    } else if (name == QLatin1String("altsag")) {
        width = s.Width() + dx; height = s.Height() + dy;
    } else if (name == QLatin1String("altorta")) {
        height = s.Height() + dy;
    } else if (name == QLatin1String("solorta")) {
        left = s.Left + dx; width = s.Width() - dx;
    } else if (name == QLatin1String("sagorta")) {
        width = s.Width() + dx;
    }
    m_dragRect = MoverRect::fromBounds(left, top, width, height);

    bool allow = true;
    if (OnResizing)
        OnResizing(m_selected, m_dragRect, allow);
    if (allow)
        setFrameRect(m_dragRect);
    else
        m_dragRect = saved;
    frame->show();
}

void TMover::handleReleased(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const QPointer<QWidget> control = m_selected;
    if (control) {
        // The margin comes off on all four sides: a frame of 96 by 36 with Margin 8 gives a widget
        // of 80 by 20.
        control->setGeometry(m_frameRect.Left + Margin, m_frameRect.Top + Margin,
                             m_frameRect.Width() - 2 * Margin, m_frameRect.Height() - 2 * Margin);
        if (OnEndResize)
            OnEndResize(control);
        if (control)
            control->show();
    }
    // The handles still lie where they were before the resize, so they are placed before they are
    // shown.
    placeHandles();
    showHandles(true);
}
