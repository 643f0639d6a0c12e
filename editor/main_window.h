#pragma once
#include "card/card_record.h"
#include "card/card_export.h"
#include "card/card_renderer.h"
#include "card/card_recovery.h"
#include "editor/card_history.h"
#include "system/file_set_writer.h"
#include "system/reporting_errors.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QSet>

class CardDocument;
class FrameOutline;
class QAction;
class RecentCardsMenu;
class RecoveryKeeper;
class QPushButton;
class QToolButton;
class RichTextBox;
class ScrollBox;
class CardCanvas;
class SelectionHandles;

// The designer's main window: the command bar, the card in its scroll box,
// the text boxes and frame outlines laid over it, and the document commands.
// Its commands are spread over files by subject: main_window.cpp (creation, load
// sequence, Open, closing, Help), main_window_textboxes.cpp,
// main_window_frames.cpp, main_window_export.cpp (Save As), main_window_paper.cpp
// (Paper Set), main_window_print.cpp (Print), main_window_history.cpp (undo and
// redo), main_window_recovery.cpp (Save, the recovery copy), main_window_template.cpp
// (Save as Template) and
// main_window_drop.cpp (dropped pictures and cards).
class MainWindow : public QMainWindow, private CardHistoryTarget {
    Q_OBJECT
public:
    // recordInstallPath: write Install_Path at creation (the designer does;
    // the batch renderer, which must write nothing but its output, does not).
    // A program folder that does not keep the user's cards is never recorded.
    explicit MainWindow(QWidget* parent = nullptr, bool recordInstallPath = true);
    ~MainWindow() override;

    // Full path of the open card's template.bmp; empty while no card is open.
    QString currentCardPath;
    // The folder last browsed in the picture dialog.
    QString pictureFolder;

    // Controls, named as designed.
    QWidget* commandBar = nullptr;
    QWidget* cardArea = nullptr;
    ScrollBox* cardScroll = nullptr;
    CardCanvas* canvas = nullptr;
    QToolButton* newCardButton = nullptr; // New
    QToolButton* openButton = nullptr; // Open
    QToolButton* saveButton = nullptr; // Save
    QToolButton* saveAsButton = nullptr; // Save As
    QToolButton* paperButton = nullptr; // Paper Set
    QToolButton* printButton = nullptr; // Print
    QToolButton* exitButton = nullptr; // Exit
    QToolButton* helpButton = nullptr; // Help
    QPushButton* focusSink = nullptr; // invisible, takes the focus when a selection ends
    FrameOutline* frameOutline1 = nullptr;
    FrameOutline* frameOutline2 = nullptr;
    QToolButton* changePictureButton = nullptr;

    SelectionHandles* selectionHandles() const { return m_handles; }

    // Commands of the command bar.
    void newCard(); // New
    void open(); // Open
    void save(); // Save
    // Save, telling whether the card was written.
    bool saveCard();
    void saveAs(); // Save As
    void saveAsTemplate(); // Save as Template, in the Save As button's menu
    void paperSetup(); // Paper Set
    // The end of Paper Set: the new paper, with the relayout, as one step.
    void changePaper(const PaperConfig& paper);
    void print(); // Print
    void exit(); // Exit
    void showHelp(); // Help
    void clearSelection();

    // Opens the card of currentCardPath. When a step fails, the error is shown
    // and the previous card stays open as it was; returns false then.
    bool loadCurrentCard();
    // Tells of each picture the open card names outside its folder, which
    // the card is shown without.
    void reportPicturesOutside();

    // Text boxes.
    void removeTextBoxes();
    void selectTextBox(RichTextBox* box);
    void placeOnCard(const CardRect& rect, QWidget* control);
    CardRect controlRectOnCard(QWidget* control);
    // The text boxes of the scroll box, in the order they were created.
    QList<RichTextBox*> textBoxes() const;

    // Picture frames.
    void showPictureFrames();
    void selectFrame();
    void selectionMoved(QWidget* vControl, bool Moved, QPoint xy);
    void selectionResized(QWidget* vControl);
    void changePicture();
    // Moves the selected text box or frame 1 by step pixels, within the card.
    void nudgeSelection(QPoint step);

    // Rendering of the finished card into a 24-bit BMP file.
    bool renderCard(const QString& FileName, QString* error = nullptr);
    bool drawTextBox(RichTextBox* Box, QImage& Bitmap);
    // The text boxes' documents and rectangles on the card, for the renderer,
    // and the colours of text that has none of its own.
    QList<CardText> cardTexts();
    QPalette textPalette() const;
    // The open card as the renderer draws it at any resolution, from its
    // pictures and its text boxes; throws FileError when a picture cannot be read.
    CardExport::CardDrawing cardDrawing();
    // Save As PDF: the page Print makes. Save As PNG: at a resolution the user picks.
    // Both return whether the file was written.
    bool saveAsPdf(const QString& FileName);
    bool saveAsPng(const QString& FileName);

    // The message of the commands that need an open card.
    static QString noCardMessage();

    // Undo and redo of the card's changes; their actions carry the keys and
    // appear in the right-click menus.
    CardHistory* history() const { return m_history; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // The layout on screen: the record and the text boxes' rectangles.
    CardLayout currentLayout();
    // Whether the open card has changes that Save has not written.
    bool isCardModified() const;

    // The open card; it holds the texts the boxes show, and the layout on
    // screen once syncDocument has run.
    CardDocument& document() const { return *m_document; }
    // What Save writes into the card folder, in order: each text box's rich
    // text, then Card.crd with the boxes' slots.
    QList<NamedFile> cardFiles();
    // The unsaved state of the open card, for its recovery copy; without a
    // card folder when there is nothing unsaved.
    RecoveryCopy recoveryCopy();
    RecoveryKeeper* recoveryKeeper() const { return m_recovery; }
    // At start: offers to restore each recovery copy a crash left behind,
    // reports and sets aside damaged ones, offers to delete those whose card
    // folder is gone. Restores at most one card.
    void offerRecovery();
    // Opens the copy's card and puts its unsaved state back; throws FileError.
    void restoreRecoveryCopy(const RecoveryCopy& copy);

    // Frame 1's picture replaced by a picture file, as the picture dialog's OK
    // does, as one undoable step. Reports what goes wrong; returns false then.
    bool replaceFramePicture(const QString& pictureFile);
    // Opens the card of a Card.crd file or a card folder, as Open does after
    // its file dialog. Returns whether a card was loaded.
    bool openCardAt(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // CardHistoryTarget: what undo and redo change.
    void applyLayout(const CardLayout& layout) override;
    void applyTextBoxRtf(int slot, const QByteArray& rtf) override;
    void restorePictureFile(const QString& fileName, const std::optional<QByteArray>& bytes) override;

    void createHistory();
    void createRecovery();
    // The layout change just made, as one step of the history (nudges of one
    // run merge into one step).
    void commitLayoutChange(const QString& text, bool nudge = false);
    // A new run of nudges starts with the next one (the selection changed).
    void endNudgeRun() { ++m_nudgeRun; }
    void watchTextBox(RichTextBox* box);
    RichTextBox* createTextBox(int slot, const CardRect& rect);
    // "Text box 2: Happy Birthday!": the slot counted from 1 and the first words.
    static QString textBoxAccessibleName(int slot, const QString& text);
    // A text box for each used slot of the document, showing its text.
    void createTextBoxesFor(CardDocument& document);
    // Puts the layout on screen (the canvas's record, the boxes' rectangles)
    // into the document.
    void syncDocument();
    // The card is loaded: a fresh history, nothing unsaved.
    void startHistory();
    void cardChanged();
    void markSaved();
    // The title names the open card and marks unsaved changes.
    void updateTitle();
    // Before the open card is replaced: "Save the Card?" when it has unsaved
    // changes; No gives them up. False when the Save asked for failed: the
    // changes are still there.
    bool offerToSaveChanges();
    // The unsaved changes are given up: the card folder keeps the last save.
    void giveUpChanges();
    // Frame 1's picture file, or empty (reported) when it is not in the card's folder.
    QString framePictureFile();
    // Frame 1's picture file has been replaced: one step of the history.
    void pictureReplaced(const QString& fileName, const std::optional<QByteArray>& before);
    // Writes frame 1's rectangle from its outline into the record.
    void writeFrameRect(QWidget* control);
    bool openCardFolder(const QString& folder);

    CardHistory* m_history = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    RecoveryKeeper* m_recovery = nullptr;
    // The layout as the last step left it: the "before" of the next step.
    CardLayout m_layoutAtRest;
    int m_nudgeRun = 0;
    QByteArray m_rtfBeforeFormatting;
    CardDocument* m_document = nullptr;
    bool m_recoveryFailureShown = false;

    void createCommandBar();
    void createShortcuts();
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
