#pragma once
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The new-card dialog: lists the template folders with a preview of each, asks
// a card name and copies the chosen template into a new card folder under
// MyCard. The caller shows it modally and then reads Created and NewCardFolder.
class TFrmNew : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNew(QWidget* parent = nullptr);

    // Program folder + "Template" + separator; made the current folder on creation.
    QString TemplateFolder;
    // The name accepted at the name prompt, as typed.
    QString CardName;
    // Program folder + "MyCard" + separator + CardName + separator.
    QString NewCardFolder;
    // True once a card has been created; the dialog then closes.
    bool Created = false;

    QGroupBox* GroupBox1;  // "Select A Template"
    QListWidget* ListBox1; // one line per template folder, in file-system order
    QGroupBox* GroupBox2;  // "Card Preview"
    QLabel* Image1;        // the template's preview.jpg, stretched to 400 x 280
    QLabel* Label1;        // the web link
    QLineEdit* Edit1;      // the maker's web address, read-only
    QPushButton* BitBtn1;  // "Create"
    QPushButton* BitBtn2;  // "Cancel"

    // The first free "Default" + N name in the myCard folder (see
    // UserPlaces::myCardFolder), N counting from 1.
    static QString ProposedCardName(const QString& myCard);

public slots:
    void ListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    QString AskCardName(const QString& proposal, const QString& myCard);
};
