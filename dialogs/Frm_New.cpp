/*
 * The dialog that turns a template into a new card folder. FormCreate() fills the list from the
 * template folder, ListBox1Click() shows the selected template's preview, and BitBtn1Click() asks
 * for a name, makes the folder and copies the template into it. The outcome is left in Created,
 * CardName and NewCardFolder, of which the last two describe a finished card only when Created is
 * true. TemplateFolder, set once while filling the list, is the base for both the previews and the
 * copy.
 */
#include "dialogs/Frm_New.h"

#include "card/card_folder.h"
#include "common/diroper.h"
#include "dialogs/maker_site.h"
#include "system/file_error.h"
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
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The same size as TemplatePreview::kPreviewSize, so a picture made there appears here pixel for
// pixel; the two have to change together.
const QSize PreviewSize(400, 280);

// Lines of the template list are 16 pixels high.
class FixedLineHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is fixed; the width still follows the text, so long names keep the room
        // they ask for.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 16);
    }
};

// A card name becomes a folder name directly under MyCard. Refuses names that
// would lead elsewhere: a path separator, a drive or root, or a name made of
// dots and blanks only ("." and ".." and the names that Windows trims to them).
// An empty name names MyCard itself and is refused as a name in use.
bool leadsOutOfMyCard(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return true;
    if (QDir::isAbsolutePath(name))
        return true;
    // A name such as C:cards is relative to a drive's current folder, so the test for absolute
    // paths does not catch it.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return true;
    // At least one dot is required: ". ." matches, while ".a" does not, and neither does a name of
    // blanks alone.
    static const QRegularExpression dotsOnly(QStringLiteral("^[. ]*\\.[. ]*$"));
    return dotsOnly.match(name).hasMatch();
}

// Anything of that name in the myCard folder, folder or file, makes the name
// unusable for a card.
bool nameInUse(const QString& myCard, const QString& name)
{
    if (name.isEmpty())
        return true;
    // Plain joining: myCard has to end in a separator.
    const QFileInfo entry(myCard + name);
    // A link whose target is gone does not exist for exists(), but its name is taken all the same.
    return entry.exists() || entry.isSymLink();
}

} // namespace

TFrmNew::TFrmNew(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New Card"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(691, 440);

    GroupBox1 = new QGroupBox(QStringLiteral("Select A Template"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 233, 345);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPixelSize(13);
    ListBox1->setFont(listFont);
    // A view does not own its delegate; the list given as parent is what deletes it.
    ListBox1->setItemDelegate(new FixedLineHeight(ListBox1));
    // Keeps the rows in the order FormCreate() adds them.
    ListBox1->setSortingEnabled(false);
    auto* listLayout = new QVBoxLayout(GroupBox1);
    listLayout->setContentsMargins(2, 2, 2, 2);
    listLayout->addWidget(ListBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Card Preview"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(248, 8, 436, 345);
    Image1 = new QLabel(GroupBox2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(16, 34), PreviewSize));
    // The label stretches any picture to its own size, whatever the picture's proportions.
    Image1->setScaledContents(true);

    Label1 = new QLabel(QStringLiteral("Please check our web site to Get more free templates..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 374, 473, 17);
    QFont linkFont = Label1->font();
    linkFont.setPixelSize(13);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    QPalette linkPalette = Label1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(linkPalette);
    Label1->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so eventFilter() watches its mouse events instead.
    Label1->installEventFilter(this);

    Edit1 = new QLineEdit(makerWebSite(), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 403, 257, 17);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    QPalette editPalette = Edit1->palette();
    // With the button colour behind it and no frame, the read-only field looks like plain text
    // from which the address can still be copied.
    editPalette.setColor(QPalette::Base, editPalette.color(QPalette::Button));
    Edit1->setPalette(editPalette);

    BitBtn1 = new QPushButton(QStringLiteral("Create"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(488, 376, 81, 31);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter pressed in another
    // control could then trigger one. The same holds for Cancel.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(602, 376, 81, 31);
    BitBtn2->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, &TFrmNew::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmNew::BitBtn2Click);

    // Runs before the list's signal is connected. Otherwise setCurrentRow() would already load the
    // first preview, and the direct call after it would load it again, with any error message
    // shown twice.
    FormCreate();
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFrmNew::ListBox1Click);
}

void TFrmNew::FormCreate()
{
    Created = false;
    ListBox1->clear();
    // File and folder names are appended to this directly, so it has to end in a separator.
    TemplateFolder = UserPlaces::templateFolder();

    // The template folder stays the current folder after the dialog closes.
    if (!QDir::setCurrent(TemplateFolder)) {
        // Fetched at once, because a later system call may replace the last error.
        const QString reason = qt_error_string(-1);
        prompts().error(QStringLiteral("Cannot open the folder \"%1\": %2")
                            .arg(QDir::toNativeSeparators(TemplateFolder), reason));
        // The dialog still opens, with an empty list; Create then only asks for a template to be
        // selected.
        return;
    }

    // Folders only, hidden and system ones left out, in the order the file
    // system lists them.
    QDirIterator it(TemplateFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        const QString trimmed = name.trimmed();
        if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
            continue;
        // Added untrimmed, because the item's text is joined into paths later and has to match the
        // folder exactly.
        ListBox1->addItem(name);
    }

    if (ListBox1->count() > 0) {
        // A new list has no current row; selecting the first gives the dialog a preview and Create
        // a template from the start.
        ListBox1->setCurrentRow(0);
        ListBox1Click();
    }
}

// Shows the current row's preview. It runs on each change of row, and once directly from
// FormCreate().
void TFrmNew::ListBox1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // No row is current while the list is empty.
    if (!item)
        return;
    const QString fileName = TemplateFolder + item->text() + QDir::separator() + CardFolder::kPreviewFile;
    // The picture type follows from the extension. Decoded straight to the
    // preview's size, so a huge picture costs no more than a small one.
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLatin1());
    // Keeps the reader to the format named by the extension, without looking for another one in
    // the file's content.
    reader.setDecideFormatFromContent(false);
    if (reader.canRead()) {
        const QSize size = reader.size();
        // Reduced only when both sides are larger: 800 x 560 is decoded as 400 x 280, while 800 x
        // 200 is read in full and fitted by the label. Proportions need no care here, since the
        // label stretches the picture anyway.
        if (size.isValid() && size.width() > PreviewSize.width() && size.height() > PreviewSize.height())
            reader.setScaledSize(PreviewSize);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        prompts().error(QStringLiteral("Cannot show the preview \"%1\": %2")
                            .arg(QDir::toNativeSeparators(fileName), reader.errorString()));
        // Image1 keeps the picture it had before.
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(image));
}

// Takes the lowest free number, so gaps are filled: with Default1 and Default3 in use the answer
// is Default2.
QString TFrmNew::ProposedCardName(const QString& myCard)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Default%1").arg(n);
        if (!nameInUse(myCard, name))
            return name;
    }
}

// Asks until the answer is a free, plain folder name; a cancelled prompt
// answers with the proposal.
QString TFrmNew::AskCardName(const QString& proposal, const QString& myCard)
{
    for (;;) {
        // Each round starts from the proposal again, not from the answer just refused.
        QString answer = proposal;
        if (!prompts().inputText(QStringLiteral("Please Enter a Card Name"), QStringLiteral("Name your Calendar:"), answer))
            answer = proposal;
        // Tested before nameInUse(), so an answer that leads elsewhere is never looked up on disk.
        if (leadsOutOfMyCard(answer)) {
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

// Creates the card. Each failure reports itself and returns without accept(), so the dialog stays
// open with Created still false and the user can try again or cancel.
void TFrmNew::BitBtn1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) {
        prompts().message(QStringLiteral("Please select a template!"));
        return;
    }

    // Where the cards go is asked once: it costs a file made and removed.
    const QString myCard = UserPlaces::myCardFolder();
    CardName = AskCardName(ProposedCardName(myCard), myCard);
    // The closing separator makes this usable as a prefix for the card's files, like the source
    // folder handed to the copy.
    NewCardFolder = myCard + CardName + QDir::separator();
    // mkdir() makes a single level, so the myCard folder itself must already be there.
    if (!QFileInfo::exists(NewCardFolder) && !QDir().mkdir(NewCardFolder)) {
        const QString reason = qt_error_string(-1);
        prompts().error(QStringLiteral("Cannot create the folder \"%1\": %2")
                            .arg(QDir::toNativeSeparators(NewCardFolder), reason));
        return;
    }

    bool copied = false;
    try {
        // The copy can fail in two ways, by an exception that carries a message or by returning
        // false without one; both have to be handled.
        copied = CopyFolder(TemplateFolder + item->text() + QDir::separator(), NewCardFolder);
    } catch (const FileError& e) {
        prompts().error(e.message());
        return;
    }
    if (!copied) {
        prompts().message(QStringLiteral("Sorry, copy error!"));
        return;
    }
    // Set only after the copy has succeeded, and before accept() closes the dialog and the caller
    // looks at it.
    Created = true;
    accept();
}

void TFrmNew::BitBtn2Click()
{
    Created = false;
    reject();
}

void TFrmNew::Label1Click()
{
    // Opens the text on display; the field is read-only, so this is still what makerWebSite()
    // returned.
    prompts().openWithShell(Edit1->text());
}

bool TFrmNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The label keeps receiving the mouse while the button is held, even outside its area.
        // Testing the position lets the user slide off the link and release without opening it.
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint())) {
            Label1Click();
            return true;
        }
    }
    // Everything but a completed left click goes on to the base class, so the label keeps its
    // normal behaviour.
    return QDialog::eventFilter(watched, event);
}
