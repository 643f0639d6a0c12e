/*
 * Edits formatted text in a transparent, frameless box that can also be shown zoomed. The document
 * stays in card pixels throughout: at a zoom the painting is scaled up, and mouse and drag
 * positions are divided by the zoom before QTextEdit sees them. Commands come in through the menu
 * actions or handleFormatKey() and end in the same setters, while updateActions() brings ticks and
 * enabled states back in line with the cursor. m_markShown and m_dropPosition record what is on
 * show, so that the box knows when to repaint as a whole.
 */
#include "widgets/rich_text_box.h"

#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "widgets/layout_on_demand.h"
#include "widgets/picker_prompts.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMenu>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    // No frame, no scroll bars and a transparent base: what lies behind the box shows through, and
    // the viewport has the whole area of the widget.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);

    // The actions have to exist before anything below runs, since the loops, the connections and
    // updateActions() all reach them through action().
    makeAction(Command::Undo, tr("&Undo"))->setShortcut(QKeySequence::Undo);
    makeAction(Command::Redo, tr("&Redo"))->setShortcut(QKeySequence::Redo);
    makeAction(Command::Cut, tr("Cu&t"))->setShortcut(QKeySequence::Cut);
    makeAction(Command::Copy, tr("&Copy"))->setShortcut(QKeySequence::Copy);
    makeAction(Command::Paste, tr("&Paste"))->setShortcut(QKeySequence::Paste);
    makeAction(Command::SelectAll, tr("Select &All"))->setShortcut(QKeySequence::SelectAll);
    makeAction(Command::Font, tr("&Font..."));
    makeAction(Command::Bold, tr("&Bold"))->setShortcut(QKeySequence::Bold);
    makeAction(Command::Italic, tr("&Italic"))->setShortcut(QKeySequence::Italic);
    makeAction(Command::Underline, tr("&Underline"))->setShortcut(QKeySequence::Underline);
    makeAction(Command::StrikeOut, tr("&Strike Out"));
    makeAction(Command::TextColor, tr("Text &Colour..."));
    makeAction(Command::AlignLeft, tr("Align &Left"));
    makeAction(Command::AlignCenter, tr("C&entre"));
    makeAction(Command::AlignRight, tr("Align &Right"));
    makeAction(Command::AlignJustify, tr("&Justify"));

    for (Command c : {Command::Bold, Command::Italic, Command::Underline, Command::StrikeOut})
        action(c)->setCheckable(true);
    // An action group is exclusive by default, so ticking one alignment clears the one ticked
    // before. updateActions() relies on this and only ever ticks.
    m_alignments = new QActionGroup(this);
    for (Command c : {Command::AlignLeft, Command::AlignCenter, Command::AlignRight, Command::AlignJustify}) {
        action(c)->setCheckable(true);
        m_alignments->addAction(action(c));
    }

    // A new document comes with textChanged.
    m_layoutOnDemand = new LayoutOnDemand(this);
    // Needed once by hand for the document the box starts with, as no textChanged has come for it.
    m_layoutOnDemand->follow(document());
    connect(this, &QTextEdit::textChanged, this, [this] { m_layoutOnDemand->follow(document()); });

    // What the editor repaints is measured in card pixels: when zoomed, the
    // whole box is painted again.
    for (auto signal : {&QTextEdit::textChanged, &QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged}) {
        // m_markShown covers the text that has just become short enough, where the old mark must
        // be wiped out; overflows() covers the one that has just become too long. It stands last
        // because it may have to lay out text, which the two cheap tests often spare.
        connect(this, signal, this, [this] {
            if (zoomed() || m_markShown || overflows())
                viewport()->update();
        });
    }

    connect(this, &QTextEdit::copyAvailable, this, [this] { updateActions(); });
    connect(this, &QTextEdit::undoAvailable, this, [this] { updateActions(); });
    connect(this, &QTextEdit::redoAvailable, this, [this] { updateActions(); });
    connect(this, &QTextEdit::currentCharFormatChanged, this, [this] { updateActions(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { updateActions(); });
    // Whether Paste is enabled depends on the clipboard, which other programs change without any
    // signal from the editor.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { updateActions(); });

    connect(action(Command::Undo), &QAction::triggered, this, &QTextEdit::undo);
    connect(action(Command::Redo), &QAction::triggered, this, &QTextEdit::redo);
    connect(action(Command::Cut), &QAction::triggered, this, &QTextEdit::cut);
    connect(action(Command::Copy), &QAction::triggered, this, &QTextEdit::copy);
    connect(action(Command::Paste), &QAction::triggered, this, &QTextEdit::paste);
    connect(action(Command::SelectAll), &QAction::triggered, this, &QTextEdit::selectAll);
    // These go through connectFormatting() so that listeners hear of the change before and after
    // it; the editing commands above are connected straight to QTextEdit.
    connectFormatting(Command::Font, [this](bool) { chooseFont(); });
    connectFormatting(Command::Bold, [this](bool on) { setBold(on); });
    connectFormatting(Command::Italic, [this](bool on) { setItalic(on); });
    connectFormatting(Command::Underline, [this](bool on) { setUnderline(on); });
    connectFormatting(Command::StrikeOut, [this](bool on) { setStrikeOut(on); });
    connectFormatting(Command::TextColor, [this](bool) { chooseTextColor(); });
    connectFormatting(Command::AlignLeft, [this](bool) { setParagraphAlignment(Qt::AlignLeft); });
    connectFormatting(Command::AlignCenter, [this](bool) { setParagraphAlignment(Qt::AlignHCenter); });
    connectFormatting(Command::AlignRight, [this](bool) { setParagraphAlignment(Qt::AlignRight); });
    connectFormatting(Command::AlignJustify, [this](bool) { setParagraphAlignment(Qt::AlignJustify); });
    updateActions();
}

// Wraps a command in the two signals, so a listener can take the state before the change and
// compare it afterwards. The pair is also sent when a picker is cancelled and nothing changed. It
// hangs on triggered, which setChecked() does not emit, so the ticks set by updateActions() do not
// format the text.
void RichTextBox::connectFormatting(Command command, const std::function<void(bool)>& apply)
{
    connect(action(command), &QAction::triggered, this, [this, apply](bool checked) {
        emit formattingAboutToChange();
        apply(checked);
        emit formattingChanged();
    });
}

QAction* RichTextBox::makeAction(Command command, const QString& text)
{
    auto* a = new QAction(text, this);
    // The keys are handled by the box itself; the shortcut is only shown in the menu.
    a->setShortcutContext(Qt::WidgetShortcut);
    // The command's number is the place in m_actions, so the array needs room for every Command
    // value.
    m_actions[int(command)] = a;
    return a;
}

// Replaces the text with the file's and makes that the new starting point: nothing to undo and not
// modified. Errors of the reader go on to the caller.
void RichTextBox::loadFromFile(const QString& fileName)
{
    try {
        RtfReader::readFile(fileName, document());
    } catch (...) {
        // A failed read may have changed the document already; without its undo history the user
        // cannot step through half-read states. The modified flag is not reset on this path.
        document()->clearUndoRedoStacks();
        throw;
    }
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

void RichTextBox::saveToFile(const QString& fileName) const
{
    RtfWriter::writeFile(fileName, *document());
}

QByteArray RichTextBox::rtf() const
{
    return RtfWriter::write(*document());
}

// Unlike loadFromFile(), this leaves the document marked as modified, since its text did not come
// from a file. The undo history is emptied here too.
void RichTextBox::setRtf(const QByteArray& rtf)
{
    RtfReader::read(rtf, document());
    document()->clearUndoRedoStacks();
    document()->setModified(true);
}

// ---------------------------------------------------------------------------
// Formatting

void RichTextBox::mergeFormat(const QTextCharFormat& format)
{
    // One undo step: the selection, or else the word at the cursor; typing
    // goes on in the new format.
    QTextCursor cursor = textCursor();
    // textCursor() is a copy, so selecting the word on it does not show as a selection in the box.
    // Between two spaces there is no word, and only the format for further typing changes.
    if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::WordUnderCursor);
        if (cursor.hasSelection())
            cursor.mergeCharFormat(format);
    }
    // With a selection this formats the selection. Without one it sets just the format of what is
    // typed next, which is why the word was handled separately above.
    mergeCurrentCharFormat(format);
}

// The format carries the weight alone, and merging leaves properties it does not name as they are:
// bold put on red italic text keeps it red and italic. The three setters below work the same way.
void RichTextBox::setBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void RichTextBox::setItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

void RichTextBox::setUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

void RichTextBox::setStrikeOut(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeFormat(format);
}

void RichTextBox::chooseFont()
{
    QFont font = currentCharFormat().font();
    if (!pickerPrompts().chooseFont(font))
        return;
    QTextCharFormat format;
    // setFont() fills in all the font's properties, so a selection of mixed fonts and sizes
    // becomes uniform, bold and underline included. The text colour is no part of the font and
    // stays.
    format.setFont(font);
    mergeFormat(format);
}

void RichTextBox::chooseTextColor()
{
    QColor color = textColor();
    // An invalid colour is turned away as well as a cancel, so the text keeps the colour it has.
    if (!pickerPrompts().chooseColor(color) || !color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
}

void RichTextBox::setParagraphAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment);
    // Alignment belongs to the paragraph, not to the character format, so the signals that refresh
    // the actions need not come after it.
    updateActions();
}

// Brings the actions in line with the format at the cursor, the selection, the undo history and
// the clipboard. It changes no text, so any signal may call it.
void RichTextBox::updateActions()
{
    const QTextCharFormat format = currentCharFormat();
    // Weights between normal and bold count as bold too: a demi-bold text at 600 is ticked, as it
    // is above 400. handleFormatKey() uses the same test, so the key and the tick agree.
    action(Command::Bold)->setChecked(format.fontWeight() > QFont::Normal);
    action(Command::Italic)->setChecked(format.fontItalic());
    action(Command::Underline)->setChecked(format.fontUnderline());
    action(Command::StrikeOut)->setChecked(format.fontStrikeOut());

    // The vertical flags are masked out first. A paragraph with none of the three alignments
    // tested below is shown as left-aligned.
    const Qt::Alignment align = alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        action(Command::AlignCenter)->setChecked(true);
    else if (align & Qt::AlignRight)
        action(Command::AlignRight)->setChecked(true);
    else if (align & Qt::AlignJustify)
        action(Command::AlignJustify)->setChecked(true);
    else
        action(Command::AlignLeft)->setChecked(true);

    const bool selection = textCursor().hasSelection();
    // A read-only box still allows Copy and Select All; whatever would change the text is
    // disabled.
    const bool editable = !isReadOnly();
    action(Command::Undo)->setEnabled(editable && document()->isUndoAvailable());
    action(Command::Redo)->setEnabled(editable && document()->isRedoAvailable());
    action(Command::Cut)->setEnabled(editable && selection);
    action(Command::Copy)->setEnabled(selection);
    action(Command::Paste)->setEnabled(editable && canPaste());
    action(Command::SelectAll)->setEnabled(!document()->isEmpty());
    for (Command c : {Command::Font, Command::Bold, Command::Italic, Command::Underline, Command::StrikeOut,
                      Command::TextColor, Command::AlignLeft, Command::AlignCenter, Command::AlignRight,
                      Command::AlignJustify})
        action(c)->setEnabled(editable);
}

// Adds the card's actions to the end of the menu; an empty list takes them out again. While they
// are there, undo and redo are named for typing to tell them apart from the card's. The box keeps
// plain pointers, so the actions must live until the list is replaced.
void RichTextBox::setCardActions(const QList<QAction*>& actions)
{
    m_cardActions = actions;
    action(Command::Undo)->setText(actions.isEmpty() ? tr("&Undo") : tr("&Undo Typing"));
    action(Command::Redo)->setText(actions.isEmpty() ? tr("&Redo") : tr("&Redo Typing"));
}

QMenu* RichTextBox::createFormatMenu(QWidget* parent)
{
    // A last refresh before the menu shows, for changes that no connected signal reported, such as
    // the box becoming read-only.
    updateActions();
    // The menu belongs to parent, or to the caller if parent is null. It only borrows the actions,
    // so deleting it leaves them in place for the next menu.
    auto* menu = new QMenu(parent);
    menu->addAction(action(Command::Undo));
    menu->addAction(action(Command::Redo));
    menu->addSeparator();
    menu->addAction(action(Command::Cut));
    menu->addAction(action(Command::Copy));
    menu->addAction(action(Command::Paste));
    menu->addSeparator();
    menu->addAction(action(Command::SelectAll));
    menu->addSeparator();
    menu->addAction(action(Command::Font));
    menu->addAction(action(Command::Bold));
    menu->addAction(action(Command::Italic));
    menu->addAction(action(Command::Underline));
    menu->addAction(action(Command::StrikeOut));
    menu->addAction(action(Command::TextColor));
    menu->addSeparator();
    menu->addAction(action(Command::AlignLeft));
    menu->addAction(action(Command::AlignCenter));
    menu->addAction(action(Command::AlignRight));
    menu->addAction(action(Command::AlignJustify));
    if (!m_cardActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_cardActions);
    }
    return menu;
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Deleted as soon as the menu closes; left to its parent, each right click would add a menu
    // that lives as long as the box.
    std::unique_ptr<QMenu> menu(createFormatMenu(this));
    menu->exec(event->globalPos());
}

// ---------------------------------------------------------------------------
// Events

bool RichTextBox::handleFormatKey(QKeyEvent* event, bool apply)
{
    // Runs twice for one key: event() asks with apply false whether the key is wanted, then
    // keyPressEvent() carries it out with apply true. Both must give the same answer, so the tests
    // do not depend on apply. A read-only box claims no keys, which leaves them to the window's
    // shortcuts.
    if (isReadOnly())
        return false;
    // Ctrl+Y redoes typing too, as Redo does on other desktops; the window
    // would otherwise take it for the card's redo.
    if (event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
        if (apply)
            redo();
        return true;
    }
    // The format at the cursor decides the direction of the toggle: if it is bold, the whole
    // selection loses bold, otherwise all of it becomes bold.
    const QTextCharFormat format = currentCharFormat();
    if (event->matches(QKeySequence::Bold)) {
        if (apply)
            setBold(!(format.fontWeight() > QFont::Normal));
        return true;
    }
    if (event->matches(QKeySequence::Italic)) {
        if (apply)
            setItalic(!format.fontItalic());
        return true;
    }
    if (event->matches(QKeySequence::Underline)) {
        if (apply)
            setUnderline(!format.fontUnderline());
        return true;
    }
    return false;
}

bool RichTextBox::event(QEvent* event)
{
    // Bold, italic and underline keys belong to the box while it has the
    // focus, whatever shortcuts the window around it defines.
    if (event->type() == QEvent::ShortcutOverride && handleFormatKey(static_cast<QKeyEvent*>(event), false)) {
        // Accepting the override tells Qt to send the key on as a normal key press instead of
        // firing a shortcut; it then arrives in keyPressEvent().
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    if (handleFormatKey(event, true)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// The box's size in card pixels, in which the text is measured. Without a zoom one card pixel is
// one screen pixel, so the widget's own size serves.
QSize RichTextBox::sizeOnCard() const { return zoomed() ? m_sizeOnCard : size(); }

void RichTextBox::setZoom(qreal zoom, const QSize& sizeOnCard)
{
    m_zoom = zoom;
    m_sizeOnCard = sizeOnCard;
    if (zoomed()) {
        // The lines must break where they break on the card. At zoom 2 a box 200 wide on the card
        // is 400 wide on the screen, but the text still wraps at 200.
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(sizeOnCard.width());
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    } else {
        // Without a zoom the wrap width follows the widget again, resizes included.
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
    viewport()->update();
}

bool RichTextBox::overflows() const
{
    // A long text is laid out lazily, as far as it shows: the first block
    // that ends below the box settles it, and only a text that ends within
    // the box is laid out whole (its margins may still take it past the box).
    const qreal height = sizeOnCard().height();
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (layout->blockBoundingRect(block).bottom() > height)
            return true;
    }
    // Reached only when every block ends within the box. In a box 100 high, a last block ending at
    // 98 with a bottom margin of 4 gives 102 and still overflows.
    return layout->documentSize().height() > height;
}

// An input method places its window by these rectangles. The editor gives them in card pixels, so
// they are scaled to the screen: at zoom 2 a cursor at 10, 20 sized 1 x 15 is reported at 20, 40
// sized 2 x 30. Other queries pass unchanged.
QVariant RichTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QVariant value = QTextEdit::inputMethodQuery(query);
    if (!zoomed() || (query != Qt::ImCursorRectangle && query != Qt::ImAnchorRectangle))
        return value;
    const QRectF onCard = value.toRectF();
    return QRectF(onCard.topLeft() * m_zoom, onCard.size() * m_zoom);
}

void RichTextBox::scrollContentsBy(int dx, int dy)
{
    // Zoomed, the box shows its text from the top, as the card does.
    if (zoomed()) {
        // setValue() comes back into this method. The test ends that recursion once both bars
        // stand at 0.
        if (horizontalScrollBar()->value() != 0 || verticalScrollBar()->value() != 0) {
            horizontalScrollBar()->setValue(0);
            verticalScrollBar()->setValue(0);
        }
        // The base class would shift the pixels on the screen by a distance in card pixels, so the
        // box is painted afresh instead.
        viewport()->update();
        return;
    }
    QTextEdit::scrollContentsBy(dx, dy);
}

void RichTextBox::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Ignored, the event goes on to the parent widget. QTextEdit would take Ctrl and the wheel
        // in a read-only box as a change of its font size.
        event->ignore();
        return;
    }
    QTextEdit::wheelEvent(event);
}

// Only the local position is converted: at zoom 2, a point at 120, 40 becomes 60, 20. Scene and
// global positions stay on the screen, where they are also used to place things. The zoom must not
// be 0.
QMouseEvent RichTextBox::onCard(const QMouseEvent* event) const
{
    return QMouseEvent(event->type(), event->position() / m_zoom, event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
}

// Draws the document itself in place of QTextEdit::paintEvent(), which knows no scale. Selection,
// caret and drop position therefore have to be handed to the layout here.
void RichTextBox::paintZoomed()
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are card pixels, the clip included, which cuts the text off at the
    // card's edge of the box.
    painter.scale(m_zoom, m_zoom);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(QPointF(0, 0), QSizeF(m_sizeOnCard));
    painter.setClipRect(context.clip);
    const QTextCursor cursor = textCursor();
    // While something is dragged over the box, the caret marks where it would land, even without
    // the focus. If neither branch applies, the position keeps its default of -1 and no caret is
    // drawn. The caret does not blink here, as it is drawn on each paint.
    if (m_dropPosition >= 0)
        context.cursorPosition = m_dropPosition;
    else if (hasFocus() && !isReadOnly())
        context.cursorPosition = cursor.position();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections << selection;
    }
    document()->documentLayout()->draw(&painter, context);
}

// Draws a small triangle pointing down at the middle of the bottom edge. The painter is not
// scaled, so the mark has the same size at every zoom.
void RichTextBox::paintOverflowMark()
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(overflowMarkColor());
    const QRect r = viewport()->rect();
    const int half = 5;
    const int middle = r.center().x();
    // In a viewport of 200 x 100 the middle is 99 and the bottom 99, which puts the corners at 94,
    // 94 and 104, 94 and the tip at 99, 99.
    const QPoint tip(middle, r.bottom());
    painter.drawPolygon(QPolygon({QPoint(middle - half, r.bottom() - half), QPoint(middle + half, r.bottom() - half), tip}));
}

// Paints from the bottom up: text, overflow mark, focus frame. Each part has its own painter,
// which must be gone before the next one opens, as a widget takes one painter at a time.
void RichTextBox::paintEvent(QPaintEvent* event)
{
    if (zoomed())
        paintZoomed();
    else
        QTextEdit::paintEvent(event);
    // Kept for the handlers set up in the constructor, which need to know whether a mark is on the
    // screen that may have to go.
    m_markShown = overflows();
    if (m_markShown)
        paintOverflowMark();
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::WindowText), 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel wider and taller than its rectangle, so without the -1 the
    // right and bottom lines would fall outside the viewport.
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // The focus frame runs round the whole edge, while the editor by itself need only repaint
    // around the caret and selection.
    viewport()->update();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

// Passes a mouse event to one of QTextEdit's handlers, at a zoom as a copy moved to card pixels.
void RichTextBox::toEditor(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler)
{
    if (!zoomed()) {
        handler(event);
        return;
    }
    QMouseEvent card = onCard(event);
    handler(&card);
    // The handler answered on the copy; without this step Qt would not learn whether the event was
    // taken.
    event->setAccepted(card.isAccepted());
}

namespace {

// Carries the editor's answer from the converted event back to the one Qt reads, which decides the
// pointer's shape and what the drag's source is told.
void answerDrop(QDropEvent* onScreen, const QDropEvent& onCard)
{
    onScreen->setDropAction(onCard.dropAction());
    onScreen->setAccepted(onCard.isAccepted());
}

} // namespace

// A drag over a zoomed box and its drop reach the editor at the point on the
// card, as the pointer's events do, so the text goes in where the pointer shows;
// the editor's answer goes back to the event on the screen.
void RichTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!zoomed()) {
        QTextEdit::dragMoveEvent(event);
        return;
    }
    QDragMoveEvent card((event->position() / m_zoom).toPoint(), event->possibleActions(), event->mimeData(),
                        event->buttons(), event->modifiers());
    // A newly made event starts with a default action, so the one already chosen for the drag,
    // such as copy instead of move, is carried over.
    card.setDropAction(event->dropAction());
    QTextEdit::dragMoveEvent(&card);
    answerDrop(event, card);
    // paintZoomed() does not draw the editor's own drop caret, so the place is worked out again
    // here. The position is already in card pixels, as cursorForPosition() needs it; a refused
    // drag shows no caret.
    showDropPosition(card.isAccepted() ? cursorForPosition(card.position().toPoint()).position() : -1);
}

void RichTextBox::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTextEdit::dragLeaveEvent(event);
    showDropPosition(-1);
}

void RichTextBox::dropEvent(QDropEvent* event)
{
    if (!zoomed()) {
        QTextEdit::dropEvent(event);
        return;
    }
    QDropEvent card(event->position() / m_zoom, event->possibleActions(), event->mimeData(), event->buttons(),
                    event->modifiers());
    card.setDropAction(event->dropAction());
    QTextEdit::dropEvent(&card);
    answerDrop(event, card);
    // After the drop the caret goes back from the drop place to the text cursor.
    showDropPosition(-1);
}

void RichTextBox::showDropPosition(int position)
{
    // Drag moves come in quick succession, most within the same gap between letters, and the box
    // is repainted only when the place changes.
    if (position == m_dropPosition)
        return;
    m_dropPosition = position;
    viewport()->update();
}

void RichTextBox::mousePressEvent(QMouseEvent* event)
{
    // Noted for mouseReleaseEvent(), which counts a click only if the button also went down in
    // this box.
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    toEditor(event, [this](QMouseEvent* e) { QTextEdit::mousePressEvent(e); });
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event)
{
    toEditor(event, [this](QMouseEvent* e) { QTextEdit::mouseMoveEvent(e); });
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives here and not in mousePressEvent(), so
    // m_leftPressed stays false and its release sends no second clicked().
    toEditor(event, [this](QMouseEvent* e) { QTextEdit::mouseDoubleClickEvent(e); });
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Settled before the flag is cleared below. Both the position and the viewport's rectangle are
    // in screen pixels, so no zoom enters; a press dragged out of the box and released there is no
    // click.
    const bool click = event->button() == Qt::LeftButton && m_leftPressed
        && viewport()->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    toEditor(event, [this](QMouseEvent* e) { QTextEdit::mouseReleaseEvent(e); });
    // Sent last, when the editor has dealt with the release and its cursor and selection are
    // settled for whoever listens.
    if (click)
        emit clicked();
}
