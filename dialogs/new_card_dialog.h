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
// MyCard. The caller shows it modally and then reads created and newCardFolder.
class NewCardDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewCardDialog(QWidget* parent = nullptr);

    // Program folder + "Template" + separator; made the current folder on creation.
    QString templateFolder;
    // The name accepted at the name prompt, as typed.
    QString cardName;
    // Program folder + "MyCard" + separator + cardName + separator.
    QString newCardFolder;
    // True once a card has been created; the dialog then closes.
    bool created = false;

    QGroupBox* templateGroup;  // "Select A Template"
    QListWidget* templateList; // one line per template folder, in file-system order
    QGroupBox* previewGroup;  // "Card Preview"
    QLabel* preview;        // the template's preview.jpg, stretched to 400 x 280
    QLabel* webLink;        // the web link
    QLineEdit* webAddress;      // the maker's web address, read-only
    QPushButton* createButton;  // "Create"
    QPushButton* cancelButton;  // "Cancel"

    // The first free "Default" + N name in the myCard folder (see
    // UserPlaces::myCardFolder), N counting from 1.
    static QString proposedCardName(const QString& myCard);

public slots:
    void showSelectedTemplate();
    void createCard();
    void cancel();
    void openWebLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    QString askCardName(const QString& proposal, const QString& myCard);
};
