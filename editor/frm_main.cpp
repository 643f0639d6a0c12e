/*
 * Builds the designer's main window and runs the life of the open card: creating, opening, loading
 * and closing it. New and Open both check the card's background picture, offer to save the present
 * card, set CurrentCardPath and then call LoadCurrentCard, which either completes the change or
 * puts the previous card back. CurrentCardPath names the card wanted, m_loadedCardPath the last
 * one that loaded; an empty path means that no card is open. The mover exists from the constructor
 * until the window closes, so handlers that can run outside that time test it for null.
 */
#include "editor/frm_main.h"

#include "card/card_folder.h"
#include "dialogs/Frm_New.h"
#include "editor/Card_Edit.h"
#include "editor/command_icons.h"
#include "editor/frame_outline.h"
#include "editor/recovery_keeper.h"
#include "system/file_names.h"
#include "system/install_registry.h"
#include "system/program_folder.h"
#include "system/user_places.h"
#include "widgets/mover.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
const char* const kHelpFile = "quillo_card.html";

// The bar is the button's parent and frees it. The hint passed here is the bare text;
// createShortcuts adds the keys to it later.
QToolButton* commandButton(QWidget* bar, const char* name, const QRect& geometry, const QString& caption,
                           const QString& hint, CommandIcon icon)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(commandIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}
}

Tfrmmain::Tfrmmain(QWidget* parent, bool recordInstallPath)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Quillo Card"));
    resize(1288, 778);
    // The order matters: the command bar also creates Panel2, which the card area then fills, and
    // the mover below needs the scroll box's content.
    createCommandBar();
    createCardArea();

    setWindowTitle(windowTitle() + QStringLiteral("(Ver2.55)"));

    // Only a program folder that keeps this user's cards is one the uninstaller
    // may remove; a shared, read-only one (a system package) is never recorded.
    QString registryError;
    // The path is written only when both earlier conditions hold. A failed write is shown as a
    // warning and the window opens all the same.
    if (recordInstallPath && UserPlaces::inProgramFolder()
        && !InstallRegistry::writeInstallPath(programFolder(), &registryError))
        prompts().message(registryError, QString(), Prompts::Icon::Warning);

    m_mover = new TMover(this);
    m_mover->SetContainer(ScrollBox1->content());
    m_mover->OnEndMove = [this](QWidget* control, bool moved, QPoint xy) { MoverEndMove(control, moved, xy); };
    m_mover->OnEndResize = [this](QWidget* control) { MoverEndResize(control); };

    createHistory();
    createRecovery();
    setAcceptDrops(true);

    CurrentCardPath.clear();
}

Tfrmmain::~Tfrmmain()
{
    // The history's stack signals as it is cleared; by the time the children
    // are freed this is no longer a Tfrmmain, so it goes first, unheard.
    disconnect(m_history->stack(), nullptr, this, nullptr);
    // Deleting a child takes it off its parent's list, so QObject's own cleanup does not free it a
    // second time.
    delete m_history;
}

void Tfrmmain::createCommandBar()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(73);
    layout->addWidget(Panel1);

    BitBtn1 = commandButton(Panel1, "BitBtn1", QRect(8, 7, 62, 57), QStringLiteral("New"),
                            QStringLiteral("Create a new card"), CommandIcon::New);
    BitBtn2 = commandButton(Panel1, "BitBtn2", QRect(80, 8, 75, 57), QStringLiteral("Open"),
                            QStringLiteral("Open existing card"), CommandIcon::Open);
    BitBtn3 = commandButton(Panel1, "BitBtn3", QRect(168, 8, 75, 57), QStringLiteral("Save"),
                            QStringLiteral("Save Card"), CommandIcon::Save);
    BitBtn4 = commandButton(Panel1, "BitBtn4", QRect(248, 8, 75, 57), QStringLiteral("Save As"),
                            QStringLiteral("Save as bitmap or jpg"), CommandIcon::SaveAs);
    BitBtn5 = commandButton(Panel1, "BitBtn5", QRect(328, 8, 75, 57), QStringLiteral("Paper Set"),
                            QStringLiteral("Paper Set"), CommandIcon::PaperSet);
    BitBtn6 = commandButton(Panel1, "BitBtn6", QRect(416, 8, 75, 57), QStringLiteral("Print"),
                            QStringLiteral("Print"), CommandIcon::Print);
    BitBtn7 = commandButton(Panel1, "BitBtn7", QRect(504, 8, 75, 57), QStringLiteral("Exit"),
                            QStringLiteral("Exit"), CommandIcon::Exit);
    BitBtn8 = commandButton(Panel1, "BitBtn8", QRect(592, 8, 75, 57), QStringLiteral("Help"),
                            QStringLiteral("Need Help?"), CommandIcon::Help);

    // No width instead of hidden, because a hidden widget cannot take the keyboard focus.
    Button2 = new QPushButton(Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(671, 59, 0, 1);
    Button2->setFlat(true);

    connect(BitBtn1, &QToolButton::clicked, this, &Tfrmmain::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tfrmmain::BitBtn2Click);
    connect(BitBtn3, &QToolButton::clicked, this, &Tfrmmain::BitBtn3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tfrmmain::BitBtn4Click);
    connect(BitBtn5, &QToolButton::clicked, this, &Tfrmmain::BitBtn5Click);
    connect(BitBtn6, &QToolButton::clicked, this, &Tfrmmain::BitBtn6Click);
    connect(BitBtn7, &QToolButton::clicked, this, &Tfrmmain::BitBtn7Click);
    connect(BitBtn8, &QToolButton::clicked, this, &Tfrmmain::BitBtn8Click);

    // Comes after the buttons, since it reads and extends their hints.
    createShortcuts();

    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    layout->addWidget(Panel2, 1);
}

void Tfrmmain::createShortcuts()
{
    // Each command's keys, named in its button's hint; they work wherever the
    // focus is in the window, a text box included.
    const struct {
        QToolButton* button;
        QKeySequence keys;
        void (Tfrmmain::*command)();
    } commands[] = {
        {BitBtn1, QKeySequence(Qt::CTRL | Qt::Key_N), &Tfrmmain::BitBtn1Click},
        {BitBtn2, QKeySequence(Qt::CTRL | Qt::Key_O), &Tfrmmain::BitBtn2Click},
        {BitBtn3, QKeySequence(Qt::CTRL | Qt::Key_S), &Tfrmmain::BitBtn3Click},
        {BitBtn4, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &Tfrmmain::BitBtn4Click},
        {BitBtn6, QKeySequence(Qt::CTRL | Qt::Key_P), &Tfrmmain::BitBtn6Click},
        {BitBtn8, QKeySequence(Qt::Key_F1), &Tfrmmain::BitBtn8Click},
    };
    for (const auto& command : commands) {
        auto* shortcut = new QShortcut(command.keys, this);
        connect(shortcut, &QShortcut::activated, this, command.command);
        // "Save Card" with Ctrl+S becomes "Save Card (Ctrl+S)"; NativeText writes the keys the way
        // the platform does.
        command.button->setToolTip(QStringLiteral("%1 (%2)").arg(command.button->toolTip(),
                                                                  command.keys.toString(QKeySequence::NativeText)));
    }
    // Escape in a selected text box leaves the typing and keeps the box
    // selected, so that the arrow keys move it; otherwise it ends the
    // selection, as a click on the card does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // The mover is null while the window is being built and after it has closed.
        QWidget* selected = m_mover ? m_mover->SelectedControl() : nullptr;
        // Escape pressed twice in a text box therefore does both: the first press moves the focus
        // to Button2 and keeps the selection, the second finds the box without focus and ends the
        // selection.
        if (selected && selected->hasFocus() && qobject_cast<RichTextBox*>(selected))
            Button2->setFocus();
        else
            Card_Edit1Click();
    });

    // The arrow keys move the selection a pixel, with Shift ten. A text box
    // that has the focus keeps them for its cursor.
    const struct {
        Qt::Key key;
        QPoint step;
    } arrows[] = {{Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        for (const int times : {1, 10}) {
            // Two shortcuts per arrow: Left moves by (-1, 0), Shift+Left by (-10, 0). The step is
            // captured by value, because the loop's variables are gone when the key is pressed.
            const QKeySequence keys(times == 1 ? QKeyCombination(arrow.key) : QKeyCombination(Qt::SHIFT, arrow.key));
            connect(new QShortcut(keys, this), &QShortcut::activated, this,
                    [this, step = arrow.step * times] { NudgeSelection(step); });
        }
    }
}

void Tfrmmain::createCardArea()
{
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new ScrollBox(Panel2);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    layout->addWidget(ScrollBox1);
    QWidget* content = ScrollBox1->content();

    // Created before the outlines and the picture button, because sibling widgets stack in the
    // order of creation and the card has to lie beneath them.
    Card_Edit1 = new TCard_Edit(content);
    Card_Edit1->move(0, 0);
    connect(Card_Edit1, &TCard_Edit::clicked, this, &Tfrmmain::Card_Edit1Click);

    Shape1 = new FrameOutline(content);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    connect(Shape1, &FrameOutline::pressed, this, [this] { Shape1MouseDown(); });
    Shape2 = new FrameOutline(content);
    Shape2->setObjectName(QStringLiteral("Shape2"));

    SpeedButton1 = new QToolButton(content);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Click Here to change  Picture "));
    SpeedButton1->resize(169, 25);
    // The caption was laid out for a narrow 8-point font; wider fonts would cut
    // it off, so the font shrinks until the caption fits the button.
    QFont captionFont = SpeedButton1->font();
    // A 12-point font is tried at 8, 7 and 6 points and keeps the first size that fits, or 6 when
    // none does. A font sized in pixels reports -1 points, so the loop does not run and the font
    // stays as it is.
    for (int points = qMin(captionFont.pointSize(), 8); points >= 6; --points) {
        captionFont.setPointSize(points);
        SpeedButton1->setFont(captionFont);
        if (SpeedButton1->sizeHint().width() <= SpeedButton1->width())
            break;
    }
    // A click on this button must not take the focus from where it is.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoRaise(false);
    SpeedButton1->hide();
    connect(SpeedButton1, &QToolButton::clicked, this, &Tfrmmain::SpeedButton1Click);
}

QString Tfrmmain::noCardMessage()
{
    return QStringLiteral("Please Create a new card or open a card first!");
}

bool Tfrmmain::requireCard()
{
    if (!CurrentCardPath.isEmpty())
        return true;
    prompts().message(noCardMessage());
    return false;
}

bool Tfrmmain::LoadCurrentCard()
{
    ScrollBox1->setHorzPosition(0);
    ScrollBox1->setVertPosition(0);

    // The previous card's boxes are set aside, not freed, until the new card is
    // whole: a failed load puts the previous card back as it was.
    if (m_mover && m_mover->SelectedControl())
        m_mover->UnSelect();
    // Taken after the selection has ended, so the mover holds none of these boxes when they are
    // hidden and perhaps freed.
    const QList<RichTextBox*> previousBoxes = textBoxes();
    for (RichTextBox* box : previousBoxes) {
        box->hide();
        // If the load fails, whatever textBoxes() lists is deleted before these boxes come back,
        // so a box set aside must not be in that list. Its name is cleared and kept in this
        // property until then.
        box->setProperty("setAsideName", box->objectName());
        box->setObjectName(QString());
    }
    const TCard_Edit::State previousCanvas = Card_Edit1->saveState();

    // The result is false as soon as one of the steps fails; the new card may then be half built,
    // which the code after the success branch undoes.
    const bool loaded = reportingErrors([this] {
        Card_Edit1->setPic_Path(folderPart(CurrentCardPath));
        Card_Edit1->LoadCard(CurrentCardPath);
        CreateTextBoxes();
        ShowPictureFrames();
    });

    if (loaded) {
        qDeleteAll(previousBoxes);
        // Set only after a complete load, so it can serve as the way back. If card B fails while A
        // is open, CurrentCardPath returns to A; if no card was open, it becomes empty again and
        // requireCard goes on refusing.
        m_loadedCardPath = CurrentCardPath;
        startHistory();
        return true;
    }
    // Removes the boxes that the failed load had already made, before the previous ones get their
    // names back.
    qDeleteAll(textBoxes());
    for (RichTextBox* box : previousBoxes) {
        box->setObjectName(box->property("setAsideName").toString());
        box->show();
    }
    Card_Edit1->restoreState(previousCanvas);
    // The path and the canvas are both back before the frames are shown again, so the frames are
    // placed for the previous card.
    CurrentCardPath = m_loadedCardPath;
    ShowPictureFrames();
    return false;
}

void Tfrmmain::BitBtn1Click()
{
    TFrmNew dialog(this);
    dialog.exec();
    if (!dialog.Created)
        return;
    const QString picturePath = CardFolder::backgroundFile(withTrailingSeparator(dialog.NewCardFolder));
    if (!QFile::exists(picturePath)) {
        prompts().message(QStringLiteral("Sorry, the Card File is error!"));
        return;
    }
    // Asked only once the new card's picture is known to exist, so a bad folder costs the user no
    // question. It must also come before the path changes, while CurrentCardPath still names the
    // card to be saved.
    offerToSaveChanges();
    CurrentCardPath = picturePath;
    LoadCurrentCard();
}

void Tfrmmain::BitBtn2Click()
{
    const QString chosen = prompts().openFile(QStringLiteral("Open"), UserPlaces::myCardFolder(),
                                              QStringLiteral("Quillo Card (*.crd)"));
    // An empty name means that the dialog was cancelled; a file with another extension is passed
    // over without a message.
    if (chosen.isEmpty() || fileExtension(chosen) != QLatin1String(".crd"))
        return;
    // Only the folder of the chosen file counts: the card is loaded by the path of its background
    // picture.
    openCardFolder(folderPart(chosen));
}

// Returns false both when the background picture is missing, which leaves the open card untouched,
// and when the load fails and the previous card is put back.
bool Tfrmmain::openCardFolder(const QString& folder)
{
    const QString picturePath = CardFolder::backgroundFile(folder);
    if (!QFile::exists(picturePath)) {
        prompts().message(QStringLiteral("Sorry, the Card File is error!"));
        return false;
    }
    offerToSaveChanges();
    CurrentCardPath = picturePath;
    return LoadCurrentCard();
}

void Tfrmmain::BitBtn7Click()
{
    // close() leads to closeEvent, so with a card open the question about saving follows this one.
    if (prompts().question(QStringLiteral("Are you sure to Exit?"), QStringLiteral("Are you sure?")))
        close();
}

void Tfrmmain::BitBtn8Click()
{
    // The name is appended directly, so programFolder() has to end with a separator.
    prompts().openWithShell(programFolder() + QLatin1String(kHelpFile));
}

void Tfrmmain::Card_Edit1Click()
{
    if (!m_mover)
        return;
    if (m_mover->SelectedControl())
        m_mover->UnSelect();
    // Nudges made after this click start a new undo step and do not merge with the earlier ones.
    endNudgeRun();
    // Takes the focus out of a text box, so that typing stops and the arrow keys reach the
    // shortcuts.
    Button2->setFocus();
}

void Tfrmmain::closeEvent(QCloseEvent* event)
{
    // A second close event skips the question and the cleanup and is simply accepted.
    if (!m_closing) {
        m_closing = true;
        if (!CurrentCardPath.isEmpty()) {
            if (prompts().question(QStringLiteral("Save the Card?"), QStringLiteral("Please Make sure."),
                                   Prompts::Answer::Yes))
                BitBtn3Click();
            else
                m_recovery->discard(Card_Edit1->Pic_Path());
        }
        delete m_mover;
        // Cleared at once, because the Escape shortcut, Card_Edit1Click and LoadCurrentCard test
        // this pointer before using it.
        m_mover = nullptr;
    }
    // Neither answer keeps the window open; the question decides only what happens to the changes.
    event->accept();
}
