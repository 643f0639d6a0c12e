#include "dialogs/new_card_dialog.h"

#include "card/card_folder.h"
#include "common/folder_tree.h"
#include "dialogs/maker_site.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/prompts.h"
#include "system/user_places.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QSize PreviewSize(400, 280);

// Lines of the template list are 16 pixels high.
class FixedLineHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 16);
    }
};

// Anything of that name in the myCard folder, folder or file, makes the name
// unusable for a card.
bool nameInUse(const QString& myCard, const QString& name)
{
    if (name.isEmpty())
        return true;
    const QFileInfo entry(myCard + name);
    return entry.exists() || entry.isSymLink();
}

} // namespace

NewCardDialog::NewCardDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New Card"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(691, 440);

    templateGroup = new QGroupBox(QStringLiteral("Select A Template"), this);
    templateGroup->setObjectName(QStringLiteral("templateGroup"));
    templateGroup->setGeometry(8, 8, 233, 345);
    templateList = new QListWidget(templateGroup);
    templateList->setObjectName(QStringLiteral("templateList"));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPixelSize(13);
    templateList->setFont(listFont);
    templateList->setItemDelegate(new FixedLineHeight(templateList));
    templateList->setSortingEnabled(false);
    auto* listLayout = new QVBoxLayout(templateGroup);
    listLayout->setContentsMargins(2, 2, 2, 2);
    listLayout->addWidget(templateList);

    previewGroup = new QGroupBox(QStringLiteral("Card Preview"), this);
    previewGroup->setObjectName(QStringLiteral("previewGroup"));
    previewGroup->setGeometry(248, 8, 436, 345);
    preview = new QLabel(previewGroup);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setGeometry(QRect(QPoint(16, 34), PreviewSize));
    preview->setScaledContents(true);

    webLink = new QLabel(QStringLiteral("Please check our web site to Get more free templates..."), this);
    webLink->setObjectName(QStringLiteral("webLink"));
    webLink->setGeometry(8, 374, 473, 17);
    QFont linkFont = webLink->font();
    linkFont.setPixelSize(13);
    linkFont.setUnderline(true);
    webLink->setFont(linkFont);
    QPalette linkPalette = webLink->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    webLink->setPalette(linkPalette);
    webLink->setCursor(Qt::PointingHandCursor);
    webLink->installEventFilter(this);

    webAddress = new QLineEdit(makerWebSite(), this);
    webAddress->setObjectName(QStringLiteral("webAddress"));
    webAddress->setGeometry(8, 403, 257, 17);
    webAddress->setReadOnly(true);
    webAddress->setFrame(false);
    QPalette editPalette = webAddress->palette();
    editPalette.setColor(QPalette::Base, editPalette.color(QPalette::Button));
    webAddress->setPalette(editPalette);

    createButton = new QPushButton(QStringLiteral("Create"), this);
    createButton->setObjectName(QStringLiteral("createButton"));
    createButton->setGeometry(488, 376, 81, 31);
    createButton->setAutoDefault(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(602, 376, 81, 31);
    cancelButton->setAutoDefault(false);

    connect(createButton, &QPushButton::clicked, this, &NewCardDialog::createCard);
    connect(cancelButton, &QPushButton::clicked, this, &NewCardDialog::cancel);

    setUp();
    connect(templateList, &QListWidget::currentRowChanged, this, &NewCardDialog::showSelectedTemplate);
}

void NewCardDialog::setUp()
{
    created = false;
    templateList->clear();
    templateFolder = UserPlaces::templateFolder();

    // The template folder stays the current folder after the dialog closes.
    if (!QDir::setCurrent(templateFolder)) {
        const QString reason = qt_error_string(-1);
        prompts().error(QStringLiteral("Cannot open the folder \"%1\": %2")
                            .arg(QDir::toNativeSeparators(templateFolder), reason));
        return;
    }

    // Folders only, hidden and system ones left out, in the order the file
    // system lists them.
    QDirIterator it(templateFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        const QString trimmed = name.trimmed();
        if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
            continue;
        templateList->addItem(name);
    }

    if (templateList->count() > 0) {
        templateList->setCurrentRow(0);
        showSelectedTemplate();
    }
}

void NewCardDialog::showSelectedTemplate()
{
    const QListWidgetItem* item = templateList->currentItem();
    if (!item)
        return;
    const QString fileName = templateFolder + item->text() + QDir::separator() + CardFolder::kPreviewFile;
    // The picture type follows from the extension. Decoded straight to the
    // preview's size, so a huge picture costs no more than a small one.
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setDecideFormatFromContent(false);
    if (reader.canRead()) {
        const QSize size = reader.size();
        if (size.isValid() && size.width() > PreviewSize.width() && size.height() > PreviewSize.height())
            reader.setScaledSize(PreviewSize);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        prompts().error(QStringLiteral("Cannot show the preview \"%1\": %2")
                            .arg(QDir::toNativeSeparators(fileName), reader.errorString()));
        return;
    }
    preview->setPixmap(QPixmap::fromImage(image));
}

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
        QString answer = proposal;
        if (!prompts().inputText(QStringLiteral("Please Enter a Card Name"), QStringLiteral("Name your Calendar:"), answer))
            answer = proposal;
        if (isUnusableCardName(answer)) {
            prompts().message(QStringLiteral(
                "Sorry, a Card Name cannot hold \\ or / or a drive, and cannot be . or .., please use another name"));
            continue;
        }
        if (nameInUse(myCard, answer)) {
            prompts().message(QStringLiteral("Sorry, the Card Name is already exists, please use another name"));
            continue;
        }
        return answer;
    }
}

void NewCardDialog::createCard()
{
    const QListWidgetItem* item = templateList->currentItem();
    if (!item) {
        prompts().message(QStringLiteral("Please select a template!"));
        return;
    }

    // Where the cards go is asked once: it costs a file made and removed.
    const QString myCard = UserPlaces::myCardFolder();
    cardName = askCardName(proposedCardName(myCard), myCard);
    newCardFolder = myCard + cardName + QDir::separator();
    if (!QFileInfo::exists(newCardFolder) && !QDir().mkdir(newCardFolder)) {
        const QString reason = qt_error_string(-1);
        prompts().error(QStringLiteral("Cannot create the folder \"%1\": %2")
                            .arg(QDir::toNativeSeparators(newCardFolder), reason));
        return;
    }

    bool copied = false;
    try {
        copied = copyFolder(templateFolder + item->text() + QDir::separator(), newCardFolder);
    } catch (const FileError& e) {
        prompts().error(e.message());
        return;
    }
    if (!copied) {
        prompts().message(QStringLiteral("Sorry, copy error!"));
        return;
    }
    created = true;
    accept();
}

void NewCardDialog::cancel()
{
    created = false;
    reject();
}

void NewCardDialog::openWebLink()
{
    prompts().openWithShell(webAddress->text());
}

bool NewCardDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == webLink && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && webLink->rect().contains(mouse->position().toPoint())) {
            openWebLink();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
