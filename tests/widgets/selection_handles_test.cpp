/*
 * Drives a selection frame with resize handles through real pointer events and checks what becomes
 * of the selected control. The fixture shows an owner window, selects a control inside a
 * container, then presses, moves and releases at window positions, so Qt's own routing and mouse
 * grab are part of what is tested. Results are read from three places: widget geometry, the
 * callbacks recorded in vectors, and the grab that has to be gone after a drag. A replaceable
 * clock makes double-click timing exact. Two tests at the end stand outside the fixture: a drag
 * inside a scrolled box and the millisecond count since the start of the year.
 */
#include "widgets/selection_handles.h"

#include "widgets/scroll_box.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// A control that records the presses it receives; it takes the focus like a
// text box unless told otherwise.
class PressRecorder : public QWidget {
public:
    // The focus policy matters to the code under test: with Qt::NoFocus the frame takes presses
    // made inside the control, with Qt::StrongFocus the control gets them itself.
    explicit PressRecorder(QWidget* parent, Qt::FocusPolicy policy = Qt::StrongFocus)
        : QWidget(parent)
    {
        setFocusPolicy(policy);
    }
    int presses = 0;

protected:
    // Accepts without calling QWidget's handler, which would ignore the press and let it travel on
    // to the parent.
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// Goes by width and height, not by the right and bottom edges: QRect::right() is left + width - 1,
// while a SelectionRect's Right is Left + Width. Right 124 and Left 16 give width 108. A negative
// width is passed on unchanged.
QRect bounds(const SelectionRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The arguments of one onEndMove call, kept so that a test can check both how often it was raised
// and with what.
struct EndMove {
    QWidget* control;
    bool moved;
    // The press point in the frame's own coordinates, not the distance moved: a press at (2, 20)
    // gives (2, 20) even after a drag by (15, -10).
    QPoint xy;
};

// The owner window holds the container at (10, 20); the container holds a
// control 100 x 50 at (20, 30). All pointer events go through the window, as
// the platform delivers them, so Qt routes them to the widget under the
// pointer or to the one that holds the grab.
class SelectionHandlesTest : public ::testing::Test {
protected:
    // Widgets made here appear together with the window. One that a test adds later needs its own
    // show(), since a child added to a visible parent stays hidden.
    void SetUp() override
    {
        window.resize(600, 400);
        box = new QWidget(&window);
        box->setGeometry(10, 20, 580, 370);
        control = new PressRecorder(box);
        control->setGeometry(20, 30, 100, 50);
        selection = new SelectionHandles(&window);
        // Moves the shapes from the window into box; shape() searches below box and depends on
        // this call.
        selection->setContainer(box);
        selection->onEndMove = [this](QWidget* c, bool moved, QPoint xy) { endMoves.push_back({c, moved, xy}); };
        selection->onEndResize = [this](QWidget* c) { endResizes.push_back(c); };
        // Hands out the queued times one per reading, oldest first. With an empty queue time
        // stands still at a fixed value, so no test depends on the machine's speed.
        selection->clock = [this] {
            if (clockTimes.empty())
                return qint64(50'000'000);
            const qint64 t = clockTimes.front();
            clockTimes.pop_front();
            return t;
        };
        window.show();
        // windowHandle(), which the pointer helpers send to, is there only once the native window
        // has been created. If the wait fails, the assertion ends SetUp and the test body does not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds a shape by object name at any depth below box and returns null for an unknown name,
    // which the callers do not check.
    HandleShape* shape(const char* name) const { return box->findChild<HandleShape*>(QLatin1String(name)); }
    HandleShape* frame() const { return shape("moveFrame"); }
    // The square a handle paints; the handle takes presses 2 pixels about it.
    QRect square(const char* name) const { return painted(shape(name)); }
    // Takes the 2-pixel grab border off a handle: geometry (7, 17, 11, 11) becomes (9, 19, 7, 7).
    // Shapes in other roles have no such border and come back unchanged.
    static QRect painted(const HandleShape* s)
    {
        return s->role() == HandleShape::Role::Handle ? s->geometry().adjusted(2, 2, -2, -2) : s->geometry();
    }

    // Uses geometry only, so it works for hidden widgets too. Point (50, 25) of the control is (10
    // + 20 + 50, 20 + 30 + 25) = (80, 75) in the window.
    QPoint at(QWidget* w, QPoint local) const { return w->mapTo(&window, local); }
    void press(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window.windowHandle(), button, {}, windowPos);
    }
    void moveTo(QPoint windowPos) { QTest::mouseMove(window.windowHandle(), windowPos); }
    void release(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window.windowHandle(), button, {}, windowPos);
    }
    // Presses the shape at local, moves by delta in two steps, releases there.
    void drag(QWidget* w, QPoint local, QPoint delta)
    {
        // Worked out once, before the press: the frame moves along with the pointer, so mapping
        // local again during the drag would give another point.
        const QPoint start = at(w, local);
        press(start);
        // Halving may round, for instance 5 / 2, but that does no harm: the next step goes to
        // start + delta exactly, and the outcome has to depend on the total distance alone.
        moveTo(start + delta / 2);
        moveTo(start + delta);
        release(start + delta);
    }

    QWidget window;
    // box and control are raw pointers because Qt's parent chain owns them: window deletes box,
    // and box deletes control.
    QWidget* box = nullptr;
    PressRecorder* control = nullptr;
    SelectionHandles* selection = nullptr;
    std::vector<EndMove> endMoves;
    std::vector<QWidget*> endResizes;
    std::deque<qint64> clockTimes;
};

// Object names of the resize handles, without the frame and the drag outline, for loops that check
// that the handles hide and show together.
const char* const handleNames[] = {"topLeft", "topRight", "topMiddle", "leftMiddle", "rightMiddle", "bottomLeft", "bottomRight", "bottomMiddle"};

TEST_F(SelectionHandlesTest, ConstructionCreatesTenHiddenShapesOnTheOwner)
{
    QWidget owner;
    auto* fresh = new SelectionHandles(&owner);
    QStringList names;
    // children() lists the shapes in the order they were added, so the comparison of names below
    // also fixes the order of creation.
    for (QObject* child : owner.children()) {
        if (auto* s = qobject_cast<HandleShape*>(child)) {
            names << s->objectName();
            EXPECT_TRUE(s->isHidden()) << qPrintable(s->objectName());
            // Before any selection the shapes share one resting place. For a handle, the painted
            // (50, 0, 7, 7) means a geometry of (48, -2, 11, 11).
            EXPECT_EQ(painted(s), QRect(50, 0, 7, 7)) << qPrintable(s->objectName());
        }
    }
    EXPECT_EQ(names, QStringList({"dragOutline", "moveFrame", "topLeft", "topRight", "topMiddle", "leftMiddle",
                                  "rightMiddle", "bottomLeft", "bottomRight", "bottomMiddle"}));
    EXPECT_EQ(fresh->selected(), nullptr);
    EXPECT_EQ(fresh->margin, 4);

    auto* outline = owner.findChild<HandleShape*>("dragOutline");
    auto* moveFrame = owner.findChild<HandleShape*>("moveFrame");
    EXPECT_EQ(outline->penColor(), QColor(0, 255, 0));
    EXPECT_EQ(outline->penStyle(), Qt::DotLine);
    EXPECT_FALSE(outline->fillColor().isValid());
    EXPECT_EQ(outline->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(moveFrame->penColor(), QColor(128, 128, 0));
    EXPECT_EQ(moveFrame->penStyle(), Qt::DotLine);
    EXPECT_FALSE(moveFrame->fillColor().isValid());
    EXPECT_EQ(moveFrame->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(moveFrame->toolTip(), QStringLiteral("To Move the Object \nHold it in the dot frame\nDrag and Drop"));

    const std::pair<const char*, Qt::CursorShape> cursors[] = {
        {"topLeft", Qt::SizeFDiagCursor}, {"bottomRight", Qt::SizeFDiagCursor}, {"topRight", Qt::SizeBDiagCursor},
        {"bottomLeft", Qt::SizeBDiagCursor}, {"topMiddle", Qt::SizeVerCursor}, {"bottomMiddle", Qt::SizeVerCursor},
        {"leftMiddle", Qt::SizeHorCursor}, {"rightMiddle", Qt::SizeHorCursor}};
    for (const auto& [name, cursor] : cursors) {
        auto* handle = owner.findChild<HandleShape*>(name);
        EXPECT_EQ(handle->cursor().shape(), cursor) << name;
        EXPECT_EQ(handle->penColor(), QColor(0, 0, 255)) << name;
        EXPECT_EQ(handle->penStyle(), Qt::SolidLine) << name;
        EXPECT_EQ(handle->fillColor(), QColor(192, 220, 192)) << name;
    }

    // With nothing selected, applyColors changes colours only.
    fresh->frameColor = Qt::red;
    // The handles take this colour as their fill and keep their blue pen; frameColor is the pen of
    // the frame.
    fresh->handleColor = Qt::yellow;
    fresh->applyColors();
    EXPECT_EQ(moveFrame->penColor(), QColor(Qt::red));
    EXPECT_EQ(owner.findChild<HandleShape*>("bottomMiddle")->fillColor(), QColor(Qt::yellow));
    EXPECT_TRUE(moveFrame->isHidden());
    EXPECT_EQ(fresh->selected(), nullptr);
}

TEST_F(SelectionHandlesTest, ShapesStackAboveEveryControl)
{
    // Parenting order, above the controls that take the focus too.
    QWidget container;
    auto* canvas = new PressRecorder(&container, Qt::NoFocus);
    auto* textBox = new PressRecorder(&container);
    auto* other = new SelectionHandles(&container);
    other->setContainer(&container);
    // This control and the next are added behind the shapes in the child list, so setContainer
    // cannot have put the shapes above them. It is select that has to raise the shapes.
    auto* outlineAfter = new PressRecorder(&container, Qt::NoFocus); // made after setContainer
    auto* boxAfter = new PressRecorder(&container);
    other->select(textBox);
    QStringList order;
    // Qt keeps sibling widgets in stacking order in children(), the last one on top, and raise()
    // moves a widget to the end. The list therefore shows what covers what, and the container need
    // not be visible.
    for (QObject* child : container.children()) {
        if (child == canvas)
            order << "canvas";
        else if (child == textBox)
            order << "textBox";
        else if (child == outlineAfter)
            order << "outlineAfter";
        else if (child == boxAfter)
            order << "boxAfter";
        else if (auto* s = qobject_cast<HandleShape*>(child))
            order << s->objectName();
    }
    EXPECT_EQ(order, QStringList({"canvas", "textBox", "outlineAfter", "boxAfter", "dragOutline", "moveFrame", "bottomLeft",
                                  "topLeft", "topRight", "bottomRight", "topMiddle", "bottomMiddle", "leftMiddle",
                                  "rightMiddle"}));
}

// A neighbour over the selection's frame and handles takes none of their
// presses: the handle, the ring, and a press starting a move on the control.
TEST_F(SelectionHandlesTest, TheHandlesAndTheRingWinOverANeighbourOnTop)
{
    auto* neighbour = new PressRecorder(box);
    neighbour->setGeometry(100, 10, 200, 100); // over the right part of the control, its frame and handles
    // Needed because box is already visible. A hidden neighbour would take no presses, and the
    // checks below would pass without proving anything.
    neighbour->show();
    ASSERT_TRUE(selection->select(control));

    drag(shape("bottomRight"), QPoint(1, 1), QPoint(10, 5)); // the handle's grab border
    EXPECT_EQ(control->geometry(), QRect(20, 30, 110, 55));
    drag(shape("rightMiddle"), QPoint(5, 5), QPoint(-10, 0));
    EXPECT_EQ(control->geometry(), QRect(20, 30, 100, 55));
    // With the control 100 wide the frame is 108 wide, so local x 106 is box x 122: right of the
    // control, which ends at 120, and still inside the frame, which ends at 124. Height 12 keeps
    // clear of the handles.
    drag(frame(), QPoint(frame()->width() - 2, 12), QPoint(-5, 5)); // the ring under the neighbour
    EXPECT_EQ(control->geometry(), QRect(15, 35, 100, 55));
    EXPECT_EQ(neighbour->presses, 0);

    // Inside the control the presses pass the frame: the neighbour on top takes them.
    press(at(control, QPoint(95, 10)));
    release(at(control, QPoint(95, 10)));
    EXPECT_EQ(neighbour->presses, 1);
    EXPECT_EQ(control->presses, 0);
}

// A press on the selected control itself may start a move (a frame outline
// dragged in one go): the frame takes the moves and the release.
TEST_F(SelectionHandlesTest, StartMoveFromAPressOnTheControl)
{
    auto* outline = new PressRecorder(box, Qt::NoFocus);
    outline->setGeometry(200, 100, 80, 60);
    outline->show();
    ASSERT_TRUE(selection->select(outline));
    const QPoint start = at(outline, QPoint(10, 10));
    // Built by hand, since startMove is meant to be called from a control's own press handler with
    // the event that arrived there.
    QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(outline->mapToGlobal(QPoint(10, 10))),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    selection->startMove(&pressEvent);
    EXPECT_TRUE(selection->dragging());
    // The grab is what brings the following moves to the frame although the press belonged to
    // another widget.
    EXPECT_EQ(QWidget::mouseGrabber(), frame());
    // The button is down since the press on the control: the window sends the move and release so.
    const auto sendToWindow = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), QPointF(window.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    };
    sendToWindow(QEvent::MouseMove, start + QPoint(12, 7), Qt::NoButton, Qt::LeftButton);
    sendToWindow(QEvent::MouseButtonRelease, start + QPoint(12, 7), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(outline->geometry(), QRect(212, 107, 80, 60));
    ASSERT_EQ(endMoves.size(), 1u);
    EXPECT_TRUE(endMoves[0].moved);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Moves and the release sent to the control are passed on.
    selection->startMove(&pressEvent);
    // pressEvent still carries the global position from before the first move, now (12, 7) behind
    // the control, but its local point (10, 10) still holds. Going from there to (13, 10) is a
    // move of (3, 0), hence x 212 + 3 = 215 and y still 107. Measured from the old global point
    // the control would land at (227, 114).
    const QPointF to(outline->mapToGlobal(QPoint(13, 10)));
    QMouseEvent moveEvent(QEvent::MouseMove, QPointF(13, 10), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    selection->passOn(&moveEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, QPointF(13, 10), to, Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
    selection->passOn(&releaseEvent);
    EXPECT_FALSE(selection->dragging());
    EXPECT_EQ(outline->geometry(), QRect(215, 107, 80, 60));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SelectionHandlesTest, PressOnTheRingReachesTheFramePressInsideATextBoxReachesTheBox)
{
    ASSERT_TRUE(selection->select(control));
    // Inside the box: the box gets the press, the frame stays at rest.
    press(at(control, QPoint(50, 25)));
    release(at(control, QPoint(50, 25)));
    EXPECT_EQ(control->presses, 1);
    // A drag hides the control at once, so a visible control shows that none has begun.
    EXPECT_FALSE(control->isHidden());
    EXPECT_TRUE(endMoves.empty());

    // On the ring between the box and the frame line: the frame gets it.
    press(at(frame(), QPoint(2, 20)));
    EXPECT_TRUE(selection->dragging());
    EXPECT_TRUE(control->isHidden());
    release(at(frame(), QPoint(2, 20)));
    EXPECT_EQ(control->presses, 1);
    ASSERT_EQ(endMoves.size(), 1u);

    // A control that takes no focus (a frame outline) lies beneath the frame.
    auto* outline = new PressRecorder(box, Qt::NoFocus);
    outline->setGeometry(200, 100, 80, 60);
    outline->show();
    ASSERT_TRUE(selection->select(outline));
    press(at(outline, QPoint(40, 30)));
    EXPECT_TRUE(selection->dragging());
    release(at(outline, QPoint(40, 30)));
    EXPECT_EQ(outline->presses, 0);
}

TEST_F(SelectionHandlesTest, SelectPlacesFrameAndHandles)
{
    ASSERT_TRUE(selection->select(control));
    EXPECT_EQ(selection->selected(), control);
    EXPECT_EQ(frame()->geometry(), QRect(16, 26, 108, 58));
    EXPECT_EQ(bounds(selection->frameRect()), QRect(16, 26, 108, 58));
    // The painted squares touch the frame from outside. Left is 16 - 7 = 9 and right is 16 + 108 =
    // 124; the middle ones are at 16 + (108 - 7) / 2 = 66 and 26 + (58 - 7) / 2 = 51, in
    // whole-number division.
    const std::pair<const char*, QPoint> handles[] = {
        {"topLeft", {9, 19}}, {"topMiddle", {66, 19}}, {"topRight", {124, 19}}, {"leftMiddle", {9, 51}},
        {"rightMiddle", {124, 51}}, {"bottomLeft", {9, 84}}, {"bottomMiddle", {66, 84}}, {"bottomRight", {124, 84}}};
    for (const auto& [name, pos] : handles) {
        EXPECT_EQ(square(name), QRect(pos, QSize(7, 7))) << name;
        EXPECT_EQ(shape(name)->geometry(), QRect(pos - QPoint(2, 2), QSize(11, 11))) << name << ": 11 pixels to grab";
        EXPECT_TRUE(shape(name)->isVisible()) << name;
    }
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(shape("dragOutline")->isHidden());

    // margin 0 becomes 8 before the frame is placed.
    selection->margin = 0;
    ASSERT_TRUE(selection->select(control));
    // select writes the 8 back into the field, so it stays in force: the frame about (40, 40, 60,
    // 20) further down is (32, 32, 76, 36).
    EXPECT_EQ(selection->margin, 8);
    EXPECT_EQ(frame()->geometry(), QRect(12, 22, 116, 66));
    EXPECT_EQ(square("bottomRight").topLeft(), QPoint(128, 88));

    // applyColors re-selects: new colours and the frame about the present bounds.
    control->setGeometry(40, 40, 60, 20);
    selection->frameColor = Qt::magenta;
    selection->applyColors();
    EXPECT_EQ(frame()->penColor(), QColor(Qt::magenta));
    EXPECT_EQ(frame()->geometry(), QRect(32, 32, 76, 36));
}

TEST_F(SelectionHandlesTest, SelectAndUnselect)
{
    // Null is refused with false, and nothing becomes selected.
    EXPECT_FALSE(selection->select(nullptr));
    selection->unselect(); // nothing selected
    EXPECT_EQ(selection->selected(), nullptr);

    ASSERT_TRUE(selection->select(control));
    EXPECT_EQ(selection->selected(), control);
    EXPECT_TRUE(frame()->isVisible());
    selection->unselect();
    EXPECT_EQ(selection->selected(), nullptr);
    EXPECT_TRUE(frame()->isHidden());
    EXPECT_TRUE(shape("topLeft")->isHidden());
}

TEST_F(SelectionHandlesTest, PressAndReleaseWithoutMovingLeavesTheControl)
{
    ASSERT_TRUE(selection->select(control));
    const QPoint p = at(frame(), QPoint(2, 20));
    press(p);
    EXPECT_TRUE(shape("topLeft")->isHidden());
    // During a drag the outline marks where the frame was when the press came.
    EXPECT_TRUE(shape("dragOutline")->isVisible());
    release(p);
    EXPECT_EQ(control->geometry(), QRect(20, 30, 100, 50));
    EXPECT_TRUE(control->isVisible());
    // The end of a move is reported even if nothing moved; the moved flag is what tells a plain
    // click from a drag.
    ASSERT_EQ(endMoves.size(), 1u);
    EXPECT_EQ(endMoves[0].control, control);
    EXPECT_FALSE(endMoves[0].moved);
    EXPECT_EQ(endMoves[0].xy, QPoint(2, 20));
    EXPECT_TRUE(shape("topLeft")->isVisible());
    EXPECT_FALSE(selection->dragging());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SelectionHandlesTest, DraggingTheFrameMovesTheControl)
{
    ASSERT_TRUE(selection->select(control));
    const QPoint start = at(frame(), QPoint(2, 20));
    press(start);
    EXPECT_TRUE(control->isHidden());
    EXPECT_EQ(frame()->penColor(), QColor(Qt::black));
    EXPECT_EQ(frame()->penStyle(), Qt::SolidLine);
    EXPECT_TRUE(frame()->toolTip().isEmpty());
    // Far outside the frame in one step: the move still reaches the frame.
    moveTo(start + QPoint(300, 200));
    // The pointer is now far from the frame's starting place, and only the grab keeps the moves
    // coming: 16 + 300 = 316, 26 + 200 = 226.
    EXPECT_EQ(frame()->pos(), QPoint(316, 226));
    moveTo(start + QPoint(15, -10));
    // Moves count from the press, not from the last position: 16 + 15 = 31 and 26 - 10 = 16, with
    // nothing left over from the jump before.
    EXPECT_EQ(frame()->geometry(), QRect(31, 16, 108, 58));
    EXPECT_EQ(shape("dragOutline")->geometry(), QRect(16, 26, 108, 58));
    EXPECT_TRUE(control->isHidden());
    EXPECT_TRUE(shape("bottomRight")->isHidden());
    release(start + QPoint(15, -10));

    // The control is the frame less the margin of 4: 31 + 4 = 35, 16 + 4 = 20. Its size is
    // unchanged.
    EXPECT_EQ(control->geometry(), QRect(35, 20, 100, 50));
    EXPECT_TRUE(control->isVisible());
    ASSERT_EQ(endMoves.size(), 1u);
    EXPECT_TRUE(endMoves[0].moved);
    EXPECT_EQ(endMoves[0].xy, QPoint(2, 20));
    EXPECT_TRUE(shape("dragOutline")->isHidden());
    EXPECT_EQ(frame()->penColor(), QColor(128, 128, 0));
    EXPECT_EQ(frame()->penStyle(), Qt::DotLine);
    EXPECT_EQ(frame()->toolTip(), SelectionHandles::frameHint());
    EXPECT_EQ(square("topLeft").topLeft(), QPoint(24, 9));
    EXPECT_TRUE(shape("topLeft")->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SelectionHandlesTest, DraggingAHandleResizesByItsRow)
{
    // A handle moves only the sides it lies on, and the opposite sides stay put. For topLeft the
    // left side goes from 20 to 30 and the top from 30 to 35, while right stays at 120 and bottom
    // at 80, which leaves 90 x 45.
    struct Case {
        const char* handle;
        QRect control; // after dragging the handle by (+10, +5)
    };
    const Case cases[] = {
        {"topLeft", {30, 35, 90, 45}},  {"topRight", {20, 35, 110, 45}}, {"topMiddle", {20, 35, 100, 45}},
        {"bottomLeft", {30, 30, 90, 55}},  {"bottomRight", {20, 30, 110, 55}}, {"bottomMiddle", {20, 30, 100, 55}},
        {"leftMiddle", {30, 30, 90, 50}}, {"rightMiddle", {20, 30, 110, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        // Undoes the resize of the case before. The select that follows puts the frame and handles
        // around these bounds again, so the order matters.
        control->setGeometry(20, 30, 100, 50);
        ASSERT_TRUE(selection->select(control));
        endResizes.clear();
        HandleShape* handle = shape(c.handle);
        const QPoint start = at(handle, QPoint(3, 3));
        press(start);
        EXPECT_TRUE(control->isHidden());
        for (const char* name : handleNames)
            EXPECT_TRUE(shape(name)->isHidden()) << name;
        // The pressed handle is hidden: the moves must reach it all the same.
        moveTo(start + QPoint(4, 2));
        moveTo(start + QPoint(10, 5));
        EXPECT_EQ(frame()->geometry(), c.control.adjusted(-4, -4, 4, 4));
        EXPECT_TRUE(frame()->isVisible());
        release(start + QPoint(10, 5));

        EXPECT_EQ(control->geometry(), c.control);
        EXPECT_TRUE(control->isVisible());
        ASSERT_EQ(endResizes.size(), 1u);
        EXPECT_EQ(endResizes[0], control);
        // 11 is the margin of 4 plus the handle's 7 pixels.
        EXPECT_EQ(square("topLeft").topLeft(), c.control.topLeft() - QPoint(11, 11));
        EXPECT_TRUE(shape("bottomRight")->isVisible());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    // Resizing reports through onEndResize alone.
    EXPECT_TRUE(endMoves.empty());
}

TEST_F(SelectionHandlesTest, ResizePastTheOppositeSideGivesNegativeWidth)
{
    ASSERT_TRUE(selection->select(control));
    SelectionRect proposed;
    // Records the proposal and leaves allow as it came, which lets the resize through.
    selection->onResizing = [&](QWidget*, SelectionRect& r, bool&) { proposed = r; };
    drag(shape("bottomRight"), QPoint(3, 3), QPoint(-130, 0));
    // Right is 124 - 130 = -6, left of Left at 16, so the width is -6 - 16 = -22. The sides are
    // not swapped in this rectangle; only the shown frame is.
    EXPECT_EQ(proposed, (SelectionRect{16, 26, -6, 84}));
    EXPECT_EQ(selection->frameRect().Width(), -22);
    EXPECT_EQ(frame()->geometry(), QRect(-6, 26, 22, 58)); // shown normalised
    // The control takes the negative width as it is.
    EXPECT_EQ(control->pos(), QPoint(20, 30));
    // Taking the margin off both sides makes the width -22 - 8 = -30.
    EXPECT_EQ(control->size(), QSize(-30, 50));
    // Handles use truncating division: 16 + (-22 - 7) / 2 = 2.
    EXPECT_EQ(square("topMiddle").topLeft(), QPoint(2, 19));
    EXPECT_EQ(square("topRight").topLeft(), QPoint(-6, 19));
    ASSERT_EQ(endResizes.size(), 1u);
}

TEST_F(SelectionHandlesTest, OnResizingMayRefuseOrLimit)
{
    ASSERT_TRUE(selection->select(control));
    // Clearing allow drops the proposed rectangle, so frame and control keep their bounds, though
    // the end of the resize is still reported.
    selection->onResizing = [](QWidget*, SelectionRect&, bool& allow) { allow = false; };
    drag(shape("rightMiddle"), QPoint(3, 3), QPoint(40, 0));
    EXPECT_EQ(frame()->geometry(), QRect(16, 26, 108, 58));
    EXPECT_EQ(control->geometry(), QRect(20, 30, 100, 50));
    EXPECT_EQ(endResizes.size(), 1u); // raised also when nothing changed

    // The callback may also change the rectangle in place. The drag proposes Right = 124 + 40 =
    // 164, which is cut to 16 + 50 = 66; a frame 50 wide holds a control of 50 - 8 = 42.
    selection->onResizing = [](QWidget*, SelectionRect& r, bool&) { r.Right = qMin(r.Right, r.Left + 50); };
    drag(shape("rightMiddle"), QPoint(3, 3), QPoint(40, 0));
    EXPECT_EQ(control->geometry(), QRect(20, 30, 42, 50));
}

TEST_F(SelectionHandlesTest, SecondPressWithin200msIsADoubleClick)
{
    ASSERT_TRUE(selection->select(control));
    // One time for each of the five presses, which works only if the clock is read once per press.
    // The gaps are 199, 200, 201 and 100 ms. They run from the press just before, even when that
    // one was itself a double click; from the first press, the third would be 399 ms away.
    clockTimes = {1'000'000, 1'000'199, 1'000'399, 1'000'600, 1'000'700};
    const QPoint p = at(frame(), QPoint(2, 20));
    press(p);
    release(p);
    EXPECT_EQ(endMoves.size(), 1u);

    press(p); // 199 ms later
    release(p);
    EXPECT_EQ(endMoves.size(), 1u) << "no end of move after a double click that moved nothing";

    press(p); // 200 ms after the last press: a single press again
    release(p);
    EXPECT_EQ(endMoves.size(), 2u);

    press(p); // 201 ms: single
    release(p);
    const QPoint q = at(frame(), QPoint(2, 20));
    press(q); // 100 ms: double, then dragged
    moveTo(q + QPoint(15, -10));
    release(q + QPoint(15, -10));
    // Four ends for five presses: only the double click that did not move goes unreported. One
    // that is then dragged counts as a move like any other.
    ASSERT_EQ(endMoves.size(), 4u);
    EXPECT_TRUE(endMoves[3].moved);
}

TEST_F(SelectionHandlesTest, RightButtonOnTheFrameOnlyHidesTheHandles)
{
    ASSERT_TRUE(selection->select(control));
    const QPoint p = at(frame(), QPoint(2, 20));
    press(p, Qt::RightButton);
    for (const char* name : handleNames)
        EXPECT_TRUE(shape(name)->isHidden()) << name;
    EXPECT_TRUE(control->isVisible());
    EXPECT_FALSE(selection->dragging());
    // The button is still down, so Qt keeps sending moves to the frame, which must ignore them as
    // no drag has begun.
    moveTo(p + QPoint(30, 30));
    EXPECT_EQ(frame()->pos(), QPoint(16, 26));
    // Ends over the control, yet the frame gets the release, because Qt sends it to the widget
    // that was pressed. That brings the handles back.
    release(p + QPoint(30, 30), Qt::RightButton);
    for (const char* name : handleNames)
        EXPECT_TRUE(shape(name)->isVisible()) << name;
    EXPECT_EQ(control->geometry(), QRect(20, 30, 100, 50));
    EXPECT_TRUE(endMoves.empty());

    // On a handle the right button does nothing at all.
    const QPoint h = at(shape("bottomRight"), QPoint(3, 3));
    press(h, Qt::RightButton);
    moveTo(h + QPoint(20, 20));
    release(h + QPoint(20, 20), Qt::RightButton);
    EXPECT_TRUE(shape("bottomRight")->isVisible());
    EXPECT_EQ(control->geometry(), QRect(20, 30, 100, 50));
    EXPECT_TRUE(endResizes.empty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(MoverInScrollBox, DragWorksInContentCoordinatesWhileScrolled)
{
    QWidget window;
    window.resize(300, 200);
    auto* scrollBox = new ScrollBox(&window);
    scrollBox->setGeometry(0, 0, 300, 200);
    QWidget* content = scrollBox->content();
    auto* canvas = new PressRecorder(content, Qt::NoFocus);
    canvas->setGeometry(0, 0, 900, 700);
    auto* textBox = new PressRecorder(content);
    textBox->setGeometry(400, 300, 100, 50);
    auto* selection = new SelectionHandles(&window);
    // The shapes become children of the scrolled content, so their positions are content
    // coordinates and they scroll along with the controls.
    selection->setContainer(content);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Brings the text box at (400, 300) into the 300 x 200 view, near (50, 50); unscrolled it
    // would be out of the pointer's reach.
    scrollBox->setHorzPosition(350);
    scrollBox->setVertPosition(250);

    ASSERT_TRUE(selection->select(textBox));
    auto* frame = content->findChild<HandleShape*>("moveFrame");
    // mapTo takes the scrolling into account, so start is where the ring is seen in the window.
    const QPoint start = frame->mapTo(&window, QPoint(2, 20));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window.windowHandle(), start + QPoint(15, -10));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, start + QPoint(15, -10));
    // Only the pointer's distance counts: 400 + 15 and 300 - 10. If the scroll offset entered the
    // sum, the result would be off by 350 and 250.
    EXPECT_EQ(textBox->geometry(), QRect(415, 290, 100, 50));
    EXPECT_EQ(canvas->presses, 0);
    EXPECT_EQ(scrollBox->horzPosition(), 350);
}

TEST(MoverClock, millisecondsSinceStartOfYear)
{
    // Counted from midnight on 1 January, which is 0. Noon on 1 February is 31 full days of
    // 86400000 ms plus 12 hours. In the leap year 2024, 31 December is day 366, so 365 full days
    // lie before it, and its last millisecond adds 86399999.
    const struct {
        QDateTime time;
        qint64 expected;
    } cases[] = {
        {QDateTime(QDate(2023, 1, 1), QTime(0, 0)), 0},
        {QDateTime(QDate(2023, 1, 1), QTime(0, 0, 1, 250)), 1250},
        {QDateTime(QDate(2023, 2, 1), QTime(12, 0)), 31LL * 86400000 + 12LL * 3600000},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)), 365LL * 86400000 + 86399999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(millisecondsSinceStartOfYear(c.time), c.expected) << qPrintable(c.time.toString(Qt::ISODate));
}

} // namespace
