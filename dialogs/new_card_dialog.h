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
    void fitToScreen();
    void setUp();
    void loadTemplates();
    QString askCardName(const QString& proposal, const QString& myCard);

    QGroupBox* templateGroup;
    // The templates' thumbnails by occasion.
    TemplateGallery* gallery;
    // For the user's own templates.
    QPushButton* renameButton;
    QPushButton* deleteButton;
    QGroupBox* previewGroup;
    // The template's preview.jpg, stretched to 400 x 280 (smaller on a small screen).
    QLabel* preview;
    QPushButton* createButton;
    QPushButton* cancelButton;
};
