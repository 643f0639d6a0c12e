#pragma once
#include "card/paper_choice.h"
#include "card/paper_config.h"
#include "card/report_page.h"

#include <QDialog>
#include <QListWidget>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The paper list: a list whose click handler also runs when the selected row
// is changed with the keyboard or by dragging the mouse over the rows, but
// never when it is set from code.
class PaperList : public QListWidget {
    Q_OBJECT
public:
    explicit PaperList(QWidget* parent = nullptr);

signals:
    void rowChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_rowAtPress = -1;
};

// The paper-set dialog: the paper list, width, length, units and direction of
// a card's paper, and the page they make, which converts units and knows the
// standard paper sizes. loadPaperConfig fills it from a card's paper
// configuration; after OK, savePaperConfig gives the new configuration with
// the card's size in screen pixels (PaperChoice).
//
// Conversions that fail (a width that is not a number) throw FileError with
// the conversion message; the handlers that the user's actions run show it in
// the error box.
class PaperDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaperDialog(QWidget* parent = nullptr);

    // The list texts of the paper rows (PaperRows in card/paper_catalogue.h),
    // and for each row the display name of its paper size.
    static QStringList paperListTexts();
    static QString paperSizeName(int row);
    // Fields above this number (in the present unit) are refused.
    static constexpr double MaxFieldValue = 3000.0;

    void loadPaperConfig(const PaperConfig& Config);
    // Throws FileError when a width or length cannot be read.
    void savePaperConfig(PaperConfig& Config);
    // The paper the fields show; throws FileError as savePaperConfig does.
    PaperChoice paperChoice() const;
    bool wasAccepted() const { return m_accepted; }
    // "Auto Adjust to fit the new Paper Size": ticked, the card's frames and
    // boxes scale with a new card size; unticked, they keep their pixels.
    bool autoAdjust() const;

    // The page the fields make.
    ReportPage& reportPage() { return m_page; }
    const ReportPage& reportPage() const { return m_page; }

    // The card sizes OK accepts: at least 1 pixel each way, and no side
    // beyond MaxCardMillimetres of paper.
    static constexpr double MaxCardMillimetres = 3000.0;
    static QString cardSizeMessage();

    // The dialog's steps: the page read from the fields and the fields from the page, a
    // paper row or the units chosen, a field entered, left or typed in, OK, Cancel.
    void fieldsToPage();
    void pageToFields();
    void paperRowChosen();
    void unitsChanged();
    void fieldEntered(QLineEdit* field);
    void fieldLeft(QLineEdit* field);
    // key is set to 0 when the character is to be discarded.
    void fieldKeyPress(QLineEdit* field, QChar& key);
    void ok();
    void cancel();

    // "##0.00" in the user's locale, and reading a number the same way.
    static QString formatLength(double value);
    // Throws FileError with the conversion message.
    static double readNumber(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void createControls();
    QList<QLineEdit*> numericFields() const;
    int selectedRow() const;
    void selectRow(int row);

    // Everything savePaperConfig changes, so OK can try it and put it back.
    struct State {
        ReportPage page;
        QStringList texts;
        int units = 0;
        int orientation = 0;
        int row = 0;
    };
    State saveState() const;
    void restoreState(const State& state);

    QTabWidget* tabs = nullptr;
    QWidget* paperTab = nullptr;
    QGroupBox* paperSizeGroup = nullptr;
    PaperList* paperList = nullptr;
    QLabel* widthLabel = nullptr;
    QLabel* lengthLabel = nullptr;
    QLabel* unitsLabel = nullptr;
    QLabel* directionLabel = nullptr;
    QLineEdit* widthField = nullptr;
    QLineEdit* lengthField = nullptr;
    QComboBox* unitsBox = nullptr;
    QComboBox* directionBox = nullptr;
    QCheckBox* autoAdjustBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    ReportPage m_page;
    QString m_savedText;
    bool m_busy = false;
    bool m_accepted = false;
};
