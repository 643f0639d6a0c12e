#pragma once
#include "card/card_record.h"
#include "card/card_export.h"
#include "card/card_renderer.h"
#include "card/card_recovery.h"
#include "editor/card_placement.h"
#include "editor/commands/card_box.h"
#include "system/file_set_writer.h"
#include "system/reporting_errors.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QSet>

#include <array>
#include <optional>

class CardDocument;
class FrameOutline;
class QAction;
class RecentCardsMenu;
class RecoveryKeeper;
class QToolButton;
class QTextDocument;
class QUndoGroup;
class RichTextBox;
class ScrollBox;
class CardCanvas;
class SelectionHandles;
class ZoomControl;

// The designer's main window: the command bar, the card in its scroll box,
// the text boxes and frame outlines laid over it, and the document commands.
// Its commands are spread over files by subject: main_window.cpp (creation, load
// sequence, Open, closing, Help), main_window_textboxes.cpp,
// main_window_frames.cpp, main_window_export.cpp (Save As), main_window_paper.cpp
// (Paper Set), main_window_print.cpp (Print), main_window_history.cpp (undo and
// redo), main_window_recovery.cpp (Save, the recovery copy), main_window_template.cpp
// (Save as Template), main_window_keyboard.cpp (the card without the mouse) and
// main_window_drop.cpp (dropped pictures and cards).
//
// The open card is a CardDocument: the commands change it through undo
// commands, and the canvas, the frame outlines, the picture button and the
// text boxes follow its signals.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // recordInstallPath: write Install_Path at creation (the designer does;
    // the batch renderer, which must write nothing but its output, does not).
    // A program folder that does not keep the user's cards is never recorded.
    explicit MainWindow(QWidget* parent = nullptr, bool recordInstallPath = true);
    ~MainWindow() override;

    // The window's commands with their keys; the command bar's buttons trigger
    // them (Save as Template from the Save As button's menu), and undo and
    // redo, which follow the open card's steps, are in the right-click menus too.
    struct Actions {
        QAction* newCard = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* saveAsTemplate = nullptr;
        QAction* paperSetup = nullptr;
        QAction* print = nullptr;
        QAction* exit = nullptr;
        QAction* showHelp = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
    };
    const Actions& actions() const { return m_actions; }

    // The open card: the layout, the texts the boxes show, the pictures and the steps.
    CardDocument& document() const { return *m_document; }
    // Opens the card of a Card.crd file or a card folder, as Open does after
    // its file dialog. Returns whether a card was loaded.
    bool openCardAt(const QString& path);
    // Frame 1's picture replaced by a picture file, as the picture dialog's OK
    // does, as one undoable step. Reports what goes wrong; returns false then.
    bool replaceFramePicture(const QString& pictureFile);
    // The end of Paper Set: the new paper as one step, the frames and boxes
    // scaled with the card (relayout) or kept at their pixels on it.
    void changePaper(const PaperConfig& paper, bool relayout = true);
    // Rendering of the finished card into a 24-bit BMP file.
    bool renderCard(const QString& fileName, QString* error = nullptr);
    // At start: offers to restore each recovery copy a crash left behind,
    // reports and sets aside damaged ones, offers to delete those whose card
    // folder is gone. Restores at most one card.
    void offerRecovery();
    RecoveryKeeper* recoveryKeeper() const { return m_recovery; }

    // The selection: a text box or frame 1, which the arrow keys move.
    void selectTextBox(RichTextBox* box);
    void selectFrame();
    void clearSelection();
    // Moves the selected text box or frame 1 by step pixels, within the card.
    void nudgeSelection(QPoint step);
    // Moves the right and bottom edges of the selected text box or frame 1 by
    // step pixels, as one step; the box keeps a pixel and stays within the card.
    void resizeSelection(QSize step);
    // Where card rectangles lie among the widgets over the canvas.
    const CardPlacement& placement() const { return m_placement; }

    // The card view's zoom, 1 at 100 %: the keys step it (Ctrl+Plus or Ctrl+=,
    // Ctrl+Minus), Ctrl+0 shows 100 %, Ctrl+9 the whole card, Ctrl+wheel
    // steps it about the pointer. The zoom last chosen is in the user's settings.
    qreal zoom() const;
    // Zooms about a point of the card view's viewport, its middle by default,
    // which shows the same point of the card afterwards.
    void setZoom(qreal zoom, std::optional<QPoint> anchor = std::nullopt);
    void zoomIn();
    void zoomOut();
    void zoomToFit();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The keys of the card view and the text boxes (main_window_keyboard.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The commands the actions trigger.
    void newCard();
    void open();
    void save();
    // Save, telling whether the card was written.
    bool saveCard();
    void saveAs();
    void saveAsTemplate();
    void paperSetup();
    void print();
    void exit();
    void showHelp();
    // The command bar's actions and buttons, and the keys of the card view.
    void createCommandBar();
    void createShortcuts();

    // Opens the card of currentCardPath. When a step fails, the error is shown
    // and the previous card stays open as it was; returns false then.
    bool loadCurrentCard();
    // Tells of each picture the open card names outside its folder, which
    // the card is shown without.
    void reportPicturesOutside();

    void removeTextBoxes();
    // The text boxes of the open card, in slot order.
    QList<RichTextBox*> textBoxes() const;
    void selectionMoved(QWidget* vControl, bool Moved, QPoint xy);
    void selectionResized(QWidget* vControl);
    void changePicture();

    // The colours of text that has none of its own.
    QPalette textPalette() const;
    // The open card as the renderer draws it at any resolution, from the
    // document's pictures and texts, and its size in card pixels from its
    // record; throws FileError when a picture cannot be read.
    CardExport::ScalableCard cardDrawing();
    // Save As PDF: the page Print makes. Save As PNG: at a resolution the user picks.
    // Both return whether the file was written.
    bool saveAsPdf(const QString& fileName);
    bool saveAsPng(const QString& fileName);
    // The open card as Save As and Print export it (main_window_export.cpp).
    class OpenCard;

    // The message of the commands that need an open card.
    static QString noCardMessage();
    // Whether the open card has changes that Save has not written.
    bool isCardModified() const;
    // The unsaved state of the open card, for its recovery copy; without a
    // card folder when there is nothing unsaved.
    RecoveryCopy recoveryCopy();
    // Opens the copy's card and puts its unsaved state back; throws FileError.
    void restoreRecoveryCopy(const RecoveryCopy& copy);

    // Full path of the open card's template.bmp; empty while no card is open.
    QString currentCardPath;
    // The folder last browsed in the picture dialog.
    QString pictureFolder;

    // The controls; tests find them by their object names.
    QWidget* commandBar = nullptr;
    QWidget* cardArea = nullptr;
    ScrollBox* cardScroll = nullptr;
    CardCanvas* canvas = nullptr;
    QToolButton* newCardButton = nullptr;
    QToolButton* openButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QToolButton* paperButton = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* exitButton = nullptr;
    QToolButton* helpButton = nullptr;
    FrameOutline* frameOutline1 = nullptr;
    FrameOutline* frameOutline2 = nullptr;
    QToolButton* changePictureButton = nullptr;
    // At the right end of the command bar (main_window_zoom.cpp).
    ZoomControl* zoomControl = nullptr;
    Actions m_actions;

    void createHistory();
    void createRecovery();
    // Makes next the open card, freeing the one before (whose text boxes are
    // gone), and lets the views and the undo actions follow it.
    void adoptDocument(CardDocument* next);
    // The views follow the document's layout: the canvas's record, the text
    // boxes, the frame outlines and the picture button; the selection stays.
    void showLayout();
    void showPictureFrames(const CardRecord& record);
    // The frame or text slot a widget shows, if any.
    std::optional<CardBox> boxOf(const QWidget* control) const;
    // The new rectangle of the box a widget shows, as one step of the
    // document (nudges of one run merge into one step).
    void moveBox(QWidget* control, const CardRect& to, const QString& text, int nudgeRun = -1);
    // Frame 1's picture becomes bytes, as one step. Reports what goes wrong; returns false then.
    bool replacePicture(const QByteArray& bytes);
    // The focus leaves the text boxes for the card view, where the arrow keys move the selection.
    void focusCardView();
    // A new run of nudges starts with the next one (the selection changed).
    void endNudgeRun() { ++m_nudgeRun; }
    void watchTextBox(RichTextBox* box, int slot);
    RichTextBox* createTextBox(int slot, const CardRect& rect);
    // "Text box 2: Happy Birthday!": the slot counted from 1 and the first
    // words, read from the start of the text only.
    static QString textBoxAccessibleName(int slot, const QTextDocument& text);
    // A text box for each used slot of the document, showing its text.
    void createTextBoxesFor(CardDocument& document);
    // The card is loaded: a fresh history, nothing unsaved.
    void startHistory();
    void cardChanged();
    void markSaved();
    // The title names the open card and marks unsaved changes.
    void updateTitle();
    // Before the open card is replaced: "Save the Card?" when it has unsaved
    // changes; No gives them up. False when the Save asked for failed, or the
    // pictures of the last save could not be put back: the changes are still there.
    bool offerToSaveChanges();
    // The unsaved changes are given up: the card folder keeps the last save.
    // False (reported) when a picture of the last save could not be put back;
    // the changes and their recovery copy are then kept.
    bool giveUpChanges();
    // Frame 1's picture file, or empty (reported) when it is not in the card's folder.
    QString framePictureFile();
    bool openCardFolder(const QString& folder);

    // Holds the open document's undo stack, which the actions follow.
    QUndoGroup* m_undoGroup = nullptr;
    RecoveryKeeper* m_recovery = nullptr;
    int m_nudgeRun = 0;
    QByteArray m_rtfBeforeFormatting;
    CardDocument* m_document = nullptr;
    // The text box of each used slot, else null.
    std::array<RichTextBox*, CardRecord::TextSlotCount> m_boxes{};
    CardPlacement m_placement{nullptr};
    bool m_recoveryFailureShown = false;

    // In main_window_zoom.cpp.
    void createZoomControls();
    // In main_window_keyboard.cpp: the walk over the card with Tab, Enter to
    // type, and the resize keys.
    void createCardKeys();
    void watchTextBoxKeys(RichTextBox* box);
    // Frame 1 and the text boxes in slot order: what Tab selects on the card.
    QList<QWidget*> walkOrder() const;
    // Selects the next (+1) or previous (-1) element of the walk; false when
    // the walk leaves the card, the selection ended, for the focus to move on.
    bool walkCard(int direction);
    void selectForWalk(QWidget* element);
    void createCardArea();
    bool requireCard();
    void placePictureButton();

    SelectionHandles* m_handles = nullptr;
    // The Open button's menu: the cards opened, created or saved last.
    RecentCardsMenu* m_recentCards = nullptr;
    // The path of the card that is loaded, put back when a later load fails.
    QString m_loadedCardPath;
    bool m_closing = false;
    // "Quillo Card(Ver2.55)": the title while no card is open.
    QString m_caption;
    // The save dialog's filter index, kept for the life of the window (1: BMP).
    int m_savePictureFilterIndex = 1;
};
