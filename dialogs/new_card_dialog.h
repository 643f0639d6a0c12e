#pragma once
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class TemplateGallery;

// The new-card dialog: shows the templates in a gallery, the shipped ones by
// occasion and the user's own under "My templates", with a large preview of
// the one selected; asks a card name and copies the chosen template into a new
// card folder under MyCard. The user's own templates can be renamed and
// deleted here. The caller shows it modally and then reads created and
// newCardFolder.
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
    TemplateGallery* gallery;  // the templates' thumbnails by occasion
    QPushButton* renameButton; // "Rename...", for the user's own templates
    QPushButton* deleteButton; // "Delete", for the user's own templates
    QGroupBox* previewGroup;   // "Card Preview"
    QLabel* preview;           // the template's preview.jpg, stretched to 400 x 280
    QPushButton* createButton; // "Create"
    QPushButton* cancelButton; // "Cancel"

    // The first free "Default" + N name in the myCard folder (see
    // UserPlaces::myCardFolder), N counting from 1.
    static QString proposedCardName(const QString& myCard);

public slots:
    void showSelectedTemplate();
    void createCard();
    void cancel();
    void renameOwnTemplate();
    void deleteOwnTemplate();

private:
    void setUp();
    void loadTemplates();
    QString askCardName(const QString& proposal, const QString& myCard);
};
