/*
 * Turns a template the user picks in the gallery into a new card: a folder of its own inside the
 * myCard folder, filled with a copy of the template's folder. The constructor builds the window,
 * fits it to the screen and loads the gallery; after that the gallery's current entry steers the
 * preview, the rename and delete buttons and the copying. Create and the gallery's chosen signal
 * run the same steps: name the card, make its folder, copy, translate. The card name and folder
 * are stored before the copying starts, so they stand for a finished card only when created is
 * true.
 */
#include "dialogs/new_card_dialog.h"

#include "card/card_folder.h"
#include "card/template_translations.h"
#include "card/user_templates.h"
#include "common/folder_tree.h"
#include "dialogs/own_template_actions.h"
#include "dialogs/template_gallery.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/prompts.h"
#include "system/user_places.h"
#include "widgets/designed_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Serves as the preview label's designed size, as the size big pictures are decoded to, and as the
// starting point from which fitToScreen shrinks the label.
const QSize PreviewSize(400, 280);
// What the gallery keeps on a small screen: a column of thumbnails.
const QSize SmallestGallery(240, 240);


// Anything of that name in the myCard folder, folder or file, makes the name
// unusable for a card.
bool nameInUse(const QString& myCard, const QString& name)
{
    // With an empty name the path would be the myCard folder itself, so it counts as taken and
    // askCardName asks again.
    if (name.isEmpty())
        return true;
    // The two are joined as they stand, so myCard must end in a separator.
    const QFileInfo entry(myCard + name);
    // For a symbolic link exists() looks at the target, so a link whose target is gone is caught
    // by isSymLink() alone.
    return entry.exists() || entry.isSymLink();
}

} // namespace

NewCardDialog::NewCardDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Card"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    templateGroup = new QGroupBox(tr("Select A Template"), this);
    templateGroup->setObjectName(QStringLiteral("templateGroup"));
    templateGroup->setMinimumSize(560, 504);
    gallery = new TemplateGallery(templateGroup);
    gallery->setObjectName(QStringLiteral("gallery"));
    renameButton = new QPushButton(tr("Rename..."), templateGroup);
    renameButton->setObjectName(QStringLiteral("renameButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed
    // elsewhere in the dialog could then click one.
    renameButton->setAutoDefault(false);
    deleteButton = new QPushButton(tr("Delete"), templateGroup);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    deleteButton->setAutoDefault(false);
    auto* ownButtons = new QHBoxLayout;
    ownButtons->addStretch(1);
    ownButtons->addWidget(renameButton);
    ownButtons->addWidget(deleteButton);
    auto* galleryLayout = new QVBoxLayout(templateGroup);
    galleryLayout->setContentsMargins(6, 6, 6, 6);
    galleryLayout->addWidget(gallery, 1);
    galleryLayout->addLayout(ownButtons);

    previewGroup = new QGroupBox(tr("Card Preview"), this);
    previewGroup->setObjectName(QStringLiteral("previewGroup"));
    previewGroup->setMinimumSize(436, 345);
    preview = new QLabel(previewGroup);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(PreviewSize);
    // The label stretches any picture to its own size, so showSelectedTemplate need not know
    // whether fitToScreen made the label smaller.
    preview->setScaledContents(true);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->setContentsMargins(DesignedLayout::insideGroup(previewGroup, QMargins(16, 34, 20, 31)));
    previewLayout->addWidget(preview, 0, Qt::AlignLeft | Qt::AlignTop);

    createButton = new QPushButton(tr("Create"), this);
    createButton->setObjectName(QStringLiteral("createButton"));
    createButton->setAutoDefault(false);
    DesignedLayout::sizeButton(createButton, QSize(81, 31));
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    DesignedLayout::sizeButton(cancelButton, QSize(81, 31));

    // The gallery on the left; on the right the preview, and below it Create
    // and Cancel at its right end.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(33);
    buttons->addStretch(1);
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);
    buttons->addSpacing(1);
    auto* side = new QVBoxLayout;
    side->setSpacing(23);
    side->addWidget(previewGroup);
    side->addLayout(buttons);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    // The window always takes the layout's size hint and the user cannot resize it, so fitToScreen
    // changes the window by changing the minimum and fixed sizes of its parts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(templateGroup);
    layout->addLayout(side);
    // The sizes have to be worked out before fitToScreen can measure how far the window goes over
    // the screen.
    layout->activate();
    fitToScreen();

    connect(createButton, &QPushButton::clicked, this, &NewCardDialog::createCard);
    connect(cancelButton, &QPushButton::clicked, this, &NewCardDialog::cancel);
    connect(renameButton, &QPushButton::clicked, this, &NewCardDialog::renameOwnTemplate);
    connect(deleteButton, &QPushButton::clicked, this, &NewCardDialog::deleteOwnTemplate);

    // The first load runs before currentChanged is connected; loadTemplates shows the selection
    // itself, so a signal during that load would only decode the preview a second time.
    setUp();
    connect(gallery, &TemplateGallery::currentChanged, this, &NewCardDialog::showSelectedTemplate);
    connect(gallery, &TemplateGallery::chosen, this, &NewCardDialog::createCard);
}

// Too large for its screen, the gallery, which scrolls, gives up room first
// and then the preview, so that Create and Cancel stay on the screen.
void NewCardDialog::fitToScreen()
{
    const QSize over = DesignedLayout::overScreen(this);
    if (over.isNull())
        return;
    // Each dimension stops at its own floor: 400 too wide takes the width from 560 to 240, not to
    // 160.
    const QSize gallery = (templateGroup->minimumSize() - over).expandedTo(SmallestGallery);
    // The width the gallery could not give up; it has to be worked out before the group's minimum
    // changes below. In the same example the gallery gives 320 of the 400 and 80 remain.
    const int previewLess = over.width() - (templateGroup->minimumWidth() - gallery.width());
    templateGroup->setMinimumSize(gallery);
    if (previewLess > 0) {
        // The width drives the scaling and the shape is kept: 80 less makes 400 x 280 into 320 x
        // 224. The preview never gets narrower than a quarter of its width, 100 x 70.
        const QSize smaller = PreviewSize.scaled(std::max(PreviewSize.width() / 4, PreviewSize.width() - previewLess),
                                                 PreviewSize.height(), Qt::KeepAspectRatio);
        // The group shrinks by as much as the label, which keeps the margins around it: 436 x 345
        // becomes 356 x 289.
        previewGroup->setMinimumSize(previewGroup->minimumSize() - (PreviewSize - smaller));
        preview->setFixedSize(smaller);
    }
    layout()->activate();
}

void NewCardDialog::setUp()
{
    created = false;
    templateFolder = UserPlaces::templateFolder();

    // The template folder stays the current folder after the dialog closes.
    if (!QDir::setCurrent(templateFolder)) {
        // Reads the system's last error, so it must come before any other call that could replace
        // it.
        const QString reason = qt_error_string(-1);
        prompts().error(tr("Cannot open the folder \"%1\": %2").arg(QDir::toNativeSeparators(templateFolder), reason));
        gallery->load(QString(), QString());
        showSelectedTemplate();
        return;
    }
    loadTemplates();
}

// The shipped templates, and the user's own; hidden folders are no templates.
void NewCardDialog::loadTemplates()
{
    gallery->load(templateFolder, UserTemplates::folder());
    showSelectedTemplate();
}

// Also called directly after each load, since the buttons and the preview must match the gallery
// even when no entry is current.
void NewCardDialog::showSelectedTemplate()
{
    const TemplateEntry* entry = gallery->current();
    renameButton->setEnabled(entry && entry->own);
    deleteButton->setEnabled(entry && entry->own);
    if (!entry) {
        preview->clear();
        return;
    }
    const QString fileName = TemplateTranslations::file(entry->folder, CardFolder::kPreviewFile);
    // The picture type follows from the extension. Decoded straight to the
    // preview's size, so a huge picture costs no more than a small one.
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setDecideFormatFromContent(false);
    if (reader.canRead()) {
        const QSize size = reader.size();
        // Reduced only when larger both ways: 1600 x 1120 is decoded at 400 x 280, while 1000 x
        // 200 is decoded in full and left to the label to scale.
        if (size.isValid() && size.width() > PreviewSize.width() && size.height() > PreviewSize.height())
            reader.setScaledSize(PreviewSize);
    }
    // Runs even when canRead() said no: the image is then null and the reader holds the reason for
    // the message.
    const QImage image = reader.read();
    if (image.isNull()) {
        prompts().error(
            tr("Cannot show the preview \"%1\": %2").arg(QDir::toNativeSeparators(fileName), reader.errorString()));
        return;
    }
    preview->setPixmap(QPixmap::fromImage(image));
}

void NewCardDialog::renameOwnTemplate()
{
    const TemplateEntry* entry = gallery->current();
    if (!entry || !entry->own)
        return;
    QString newName;
    if (!OwnTemplateActions::rename(entry->name, &newName))
        return;
    // The reload may replace the gallery's entries, so entry must not be used after it; the new
    // name is kept in a string of its own to find the template again.
    loadTemplates();
    gallery->select(newName, true);
}

void NewCardDialog::deleteOwnTemplate()
{
    const TemplateEntry* entry = gallery->current();
    if (!entry || !entry->own)
        return;
    if (OwnTemplateActions::remove(entry->name))
        loadTemplates();
}

// Takes the lowest free number, gaps included: with Default1 and Default3 present it gives
// Default2. The name is not reserved, only found free at this moment.
QString NewCardDialog::proposedCardName(const QString& myCard)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Default%1").arg(n);
        if (!nameInUse(myCard, name))
            return name;
    }
}

// Asks until the answer is a free, plain folder name; a cancelled prompt
// answers with the proposal.
QString NewCardDialog::askCardName(const QString& proposal, const QString& myCard)
{
    for (;;) {
        // Each round starts again from the proposal, not from the answer just refused.
        QString answer = proposal;
        if (!prompts().inputText(tr("Please Enter a Card Name"), tr("Name your Calendar:"), answer))
            answer = proposal;
        // Checked before the lookup, so that a name with a separator or a drive is never looked up
        // outside the myCard folder.
        if (isUnusableCardName(answer)) {
            prompts().message(tr(
                "Sorry, a Card Name cannot hold \\ or / or a drive, and cannot be . or .., please use another name"));
            continue;
        }
        if (nameInUse(myCard, answer)) {
            prompts().message(tr("Sorry, the Card Name is already exists, please use another name"));
            continue;
        }
        return answer;
    }
}

void NewCardDialog::createCard()
{
    const TemplateEntry* entry = gallery->current();
    if (!entry) {
        prompts().message(tr("Please select a template!"));
        return;
    }
    const QString source = entry->folder;

    // Where the cards go is asked once: it costs a file made and removed.
    const QString myCard = UserPlaces::myCardFolder();
    cardName = askCardName(proposedCardName(myCard), myCard);
    newCardFolder = myCard + cardName + QDir::separator();
    // mkdir also reports failure for a folder that is already there, hence the test before it.
    if (!QFileInfo::exists(newCardFolder) && !QDir().mkdir(newCardFolder)) {
        const QString reason = qt_error_string(-1);
        prompts().error(tr("Cannot create the folder \"%1\": %2").arg(QDir::toNativeSeparators(newCardFolder), reason));
        return;
    }

    bool copied = false;
    try {
        // Failure comes in two ways: a FileError brings its own message, while a plain false gets
        // the general one below. Both leave the dialog open.
        copied = copyFolder(source, newCardFolder);
        // A shipped template's texts in the user's language.
        if (copied && !entry->own)
            TemplateTranslations::useLanguage(newCardFolder);
    } catch (const FileError& e) {
        prompts().error(e.message());
        return;
    }
    if (!copied) {
        prompts().message(tr("Sorry, copy error!"));
        return;
    }
    // Set only after the copy and the translation have succeeded; every earlier return leaves it
    // untouched.
    created = true;
    accept();
}

void NewCardDialog::cancel()
{
    created = false;
    reject();
}
