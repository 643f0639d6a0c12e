#pragma once
#include <QTextEdit>

#include <array>
#include <functional>

class LayoutOnDemand;
class QAction;
class QActionGroup;
class QMenu;
class QTextCharFormat;

// The text box laid over a card: a rich-text editor that is transparent (what
// lies beneath shows through), draws a frame on all four sides only while it
// has the focus, has no scroll bars, and offers the formatting a card needs in
// its context menu: font, bold, italic, underline, strike-out, text colour,
// paragraph alignment, plus undo/redo, cut, copy, paste and select all.
// Ctrl+B, Ctrl+I and Ctrl+U toggle bold, italic and underline. Font and colour
// are chosen through prompts().
//
// Zoom: the text is laid out at the box's size on the card, whatever the
// zoom, so its lines break as on the card. At 100 % the box is a plain text
// editor of that size. At any other zoom the widget is the size on the card
// times the zoom; the box paints its text scaled by the zoom and hands the
// editor its pointer events in card pixels, a drag's and a drop's too, and it
// never scrolls.
//
// The wheel with Ctrl held is left to the view around the box (it zooms the card).
//
// A long text is laid out only as far as the box shows it or the cursor goes
// (LayoutOnDemand), so that a card with one opens at once.
//
// A box whose text is taller than the box shows the overflow mark, a small
// red triangle at the middle of its bottom edge. It is painted on the screen
// only: the card's renderer draws the document, never the box.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum class Command {
        Undo, Redo, Cut, Copy, Paste, SelectAll,
        Font, Bold, Italic, Underline, StrikeOut, TextColor,
        AlignLeft, AlignCenter, AlignRight, AlignJustify,
        Count
    };

    explicit RichTextBox(QWidget* parent = nullptr);

    // Replaces the contents with a rich-text file; the undo history starts
    // afresh. Throws FileError (the box is then empty).
    void loadFromFile(const QString& fileName);
    // Writes the contents as a rich-text file, replacing it. Throws FileError.
    void saveToFile(const QString& fileName) const;
    // The contents as rich text, and replacing them with rich text (the undo
    // history of the box starts afresh; the box counts as modified). setRtf
    // throws FileError for data that is not rich text.
    QByteArray rtf() const;
    void setRtf(const QByteArray& rtf);

    qreal zoom() const { return m_zoom; }
    // The box's size on the card, which its text is laid out at.
    QSize sizeOnCard() const;
    // Shows the box at zoom: the caller sizes the widget to sizeOnCard times zoom.
    void setZoom(qreal zoom, const QSize& sizeOnCard);
    // Whether the text is taller than the box on the card.
    bool overflows() const;
    static QColor overflowMarkColor() { return QColor(220, 30, 30); }

    // The cursor's rectangles on the screen, at the zoom.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Actions of the card around the box, shown at the end of its context menu;
    // beside the card's Undo and Redo, the box's own are named for its typing.
    void setCardActions(const QList<QAction*>& actions);

    QAction* action(Command command) const { return m_actions[int(command)]; }
    // The context menu, its checks and enabled states taken from the text at
    // the cursor. The caller owns it.
    QMenu* createFormatMenu(QWidget* parent = nullptr);

    // Formatting of the selection, or of the word at the cursor when nothing
    // is selected.
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrikeOut(bool on);
    void chooseFont();
    void chooseTextColor();
    void setParagraphAlignment(Qt::Alignment alignment);

signals:
    // A left press and release inside the box.
    void clicked();
    // Around a formatting command of the context menu (font, styles, colour,
    // alignment): before it changes the text and after.
    void formattingAboutToChange();
    void formattingChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* makeAction(Command command, const QString& text);
    void mergeFormat(const QTextCharFormat& format);
    void updateActions();
    bool handleFormatKey(QKeyEvent* event, bool apply);
    bool zoomed() const { return m_zoom != 1.0; }
    // The event at the point on the card under its point on the screen.
    QMouseEvent onCard(const QMouseEvent* event) const;
    // Hands a pointer event to the editor's handler, in card pixels when zoomed.
    void toEditor(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);
    void paintZoomed();
    void showDropPosition(int position);
    void paintOverflowMark();
    void connectFormatting(Command command, const std::function<void(bool)>& apply);

    std::array<QAction*, int(Command::Count)> m_actions{};
    QActionGroup* m_alignments = nullptr;
    bool m_leftPressed = false;
    QList<QAction*> m_cardActions;
    qreal m_zoom = 1.0;
    QSize m_sizeOnCard;
    bool m_markShown = false;
    // Zoomed, where a drag over the box would drop its text, shown as the
    // cursor; -1 without a drag.
    int m_dropPosition = -1;
    LayoutOnDemand* m_layoutOnDemand = nullptr;
};
