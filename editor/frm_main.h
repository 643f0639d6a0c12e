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

class FrameOutline;
class QAction;
class RecoveryKeeper;
class QPushButton;
class QToolButton;
class RichTextBox;
class ScrollBox;
class TCard_Edit;
class TMover;

// The designer's main window: the command bar, the card in its scroll box,
// the text boxes and frame outlines laid over it, and the document commands.
// Its commands are spread over files by subject: frm_main.cpp (creation, load
// sequence, Open, closing, Help), frm_main_textboxes.cpp,
// frm_main_frames.cpp, frm_main_export.cpp (Save As), frm_main_paper.cpp
// (Paper Set), frm_main_print.cpp (Print), frm_main_history.cpp (undo and
// redo), frm_main_recovery.cpp (Save, the recovery copy) and
// frm_main_drop.cpp (dropped pictures and cards).
class Tfrmmain : public QMainWindow, private CardHistoryTarget {
    Q_OBJECT
public:
    // recordInstallPath: write Install_Path at creation (the designer does;
    // the batch renderer, which must write nothing but its output, does not).
    // A program folder that does not keep the user's cards is never recorded.
    explicit Tfrmmain(QWidget* parent = nullptr, bool recordInstallPath = true);
    ~Tfrmmain() override;

    // Full path of the open card's template.bmp; empty while no card is open.
    QString CurrentCardPath;
    // The folder last browsed in the picture dialog.
    QString PictureFolder;

    // Controls, named as designed.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    ScrollBox* ScrollBox1 = nullptr;
    TCard_Edit* Card_Edit1 = nullptr;
    QToolButton* BitBtn1 = nullptr; // New
    QToolButton* BitBtn2 = nullptr; // Open
    QToolButton* BitBtn3 = nullptr; // Save
    QToolButton* BitBtn4 = nullptr; // Save As
    QToolButton* BitBtn5 = nullptr; // Paper Set
    QToolButton* BitBtn6 = nullptr; // Print
    QToolButton* BitBtn7 = nullptr; // Exit
    QToolButton* BitBtn8 = nullptr; // Help
    QPushButton* Button2 = nullptr; // invisible, takes the focus when a selection ends
    FrameOutline* Shape1 = nullptr;
    FrameOutline* Shape2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    TMover* mover() const { return m_mover; }

    // Commands of the command bar.
    void BitBtn1Click(); // New
    void BitBtn2Click(); // Open
    void BitBtn3Click(); // Save
    void BitBtn4Click(); // Save As
    void BitBtn5Click(); // Paper Set
    // The end of Paper Set: the new paper, with the relayout, as one step.
    void ChangePaper(const PaperConfig& paper);
    void BitBtn6Click(); // Print
    void BitBtn7Click(); // Exit
    void BitBtn8Click(); // Help
    void Card_Edit1Click();

    // Opens the card of CurrentCardPath. When a step fails, the error is shown
    // and the previous card stays open as it was; returns false then.
    bool LoadCurrentCard();

    // Text boxes.
    void CreateTextBoxes();
    void RemoveTextBoxes();
    void TextBoxClick(RichTextBox* box);
    void PlaceOnCard(const CardRect& rect, QWidget* control);
    CardRect ControlRectOnCard(QWidget* control);
    // The text boxes of the scroll box, in the order they were created.
    QList<RichTextBox*> textBoxes() const;

    // Picture frames.
    void ShowPictureFrames();
    void Shape1MouseDown();
    void MoverEndMove(QWidget* vControl, bool Moved, QPoint xy);
    void MoverEndResize(QWidget* vControl);
    void SpeedButton1Click();
    // Moves the selected text box or frame 1 by step pixels, within the card.
    void NudgeSelection(QPoint step);

    // Rendering of the finished card into a 24-bit BMP file.
    bool RenderCard(const QString& FileName);
    bool DrawTextBox(RichTextBox* Box, QImage& Bitmap);
    // The text boxes' documents and rectangles on the card, for the renderer,
    // and the colours of text that has none of its own.
    QList<CardText> cardTexts();
    QPalette textPalette() const;
    // The open card as the renderer draws it at any resolution, from its
    // pictures and its text boxes; throws FileError when a picture cannot be read.
    CardExport::CardDrawing cardDrawing();
    // Save As PDF: the page Print makes. Save As PNG: at a resolution the user picks.
    void SaveAsPdf(const QString& FileName);
    void SaveAsPng(const QString& FileName);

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

    // What Save writes into the card folder, in order: each text box's rich
    // text, then Card.crd with the boxes' slots (record receives it).
    QList<NamedFile> cardFiles(CardRecord& record);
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
    bool ReplaceFramePicture(const QString& pictureFile);
    // Opens the card of a Card.crd file or a card folder, as Open does after
    // its file dialog. Returns whether a card was loaded.
    bool OpenCardAt(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // CardHistoryTarget: what undo and redo change.
    void applyLayout(const CardLayout& layout) override;
    void applyTextBoxRtf(int slot, const QByteArray& rtf) override;
    void pictureFileRestored(const QString& fileName) override;

    void createHistory();
    void createRecovery();
    // The layout change just made, as one step of the history (nudges of one
    // run merge into one step).
    void commitLayoutChange(const QString& text, bool nudge = false);
    // A new run of nudges starts with the next one (the selection changed).
    void endNudgeRun() { ++m_nudgeRun; }
    void watchTextBox(RichTextBox* box);
    RichTextBox* createTextBox(int slot, const CardRect& rect);
    // The card is loaded: a fresh history, nothing unsaved.
    void startHistory();
    void cardChanged();
    void markSaved();
    // Before the open card is replaced: "Save the Card?" when it has unsaved
    // changes; No gives them up.
    void offerToSaveChanges();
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
    // Frame pictures written since the last Save, by full path.
    QSet<QString> m_replacedPictures;
    // A restored recovery copy holds changes Save has not written.
    bool m_restoredUnsaved = false;
    bool m_recoveryFailureShown = false;

    void createCommandBar();
    void createShortcuts();
    void createCardArea();
    bool requireCard();
    void placePictureButton();

    TMover* m_mover = nullptr;
    // The path of the card that is loaded, put back when a later load fails.
    QString m_loadedCardPath;
    bool m_closing = false;
    // The save dialog's filter index, kept for the life of the window (1: BMP).
    int m_savePictureFilterIndex = 1;
};
