#pragma once
#include "card/card_record.h"
#include "card/card_export.h"
#include "card/card_renderer.h"
#include "system/reporting_errors.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>

class FrameOutline;
class QPushButton;
class QToolButton;
class RichTextBox;
class ScrollBox;
class TCard_Edit;
class TMover;

// The designer's main window: the command bar, the card in its scroll box,
// the text boxes and frame outlines laid over it, and the document commands.
// Its commands are spread over files by subject: frm_main.cpp (creation, load
// sequence, Open, Save, closing, Help), frm_main_textboxes.cpp,
// frm_main_frames.cpp, frm_main_export.cpp (Save As), frm_main_paper.cpp
// (Paper Set) and frm_main_print.cpp (Print).
class Tfrmmain : public QMainWindow {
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
    // Writes every box's rich-text file and its slot into the record.
    void GatherTextBoxes(CardRecord& record);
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
