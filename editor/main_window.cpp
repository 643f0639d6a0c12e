#include "editor/main_window.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "dialogs/new_card_dialog.h"
#include "editor/card_canvas.h"
#include "editor/command_icons.h"
#include "editor/frame_outline.h"
#include "editor/recent_cards_menu.h"
#include "editor/recovery_keeper.h"
#include "editor/window_placement.h"
#include "editor/zoom_control.h"
#include "system/file_names.h"
#include "system/install_registry.h"
#include "system/program_folder.h"
#include "system/user_language.h"
#include "system/user_places.h"
#include "widgets/rich_text_box.h"
#include "widgets/work_progress_dialog.h"
#include "widgets/scroll_box.h"
#include "widgets/selection_handles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <QHBoxLayout>
#include <QUndoGroup>
#include <QVBoxLayout>

#include <optional>

namespace {

// A command of the window: its caption, its hint with its keys, its icon.
// The keys work wherever the focus is in the window, a text box included.
QAction* commandAction(QWidget* window, const QString& caption, const QString& hint, CommandIcon icon,
                       const QKeySequence& keys)
{
    auto* action = new QAction(commandIcon(icon), caption, window);
    action->setShortcut(keys);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, keys.toString(QKeySequence::NativeText)));
    window->addAction(action);
    return action;
}

// The keys that open the Open button's menu of recent cards.
QKeySequence recentCardsKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
}

// The command bar's button that triggers action.
QToolButton* commandButton(QWidget* bar, const char* name, QSize designed, QAction* action)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(designed);
    button->setDefaultAction(action);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}
}

MainWindow::MainWindow(QWidget* parent, bool recordInstallPath)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quillo Card"));
    resize(1288, 778);
    createCommandBar();
    createCardArea();

    setWindowTitle(windowTitle() + QStringLiteral("(Ver2.55)"));
    m_caption = windowTitle();

    // Only a program folder that keeps this user's cards is one the uninstaller
    // may remove; a shared, read-only one (a system package) is never recorded.
    QString registryError;
    if (recordInstallPath && UserPlaces::inProgramFolder()
        && !InstallRegistry::writeInstallPath(programFolder(), &registryError))
        prompts().message(registryError, QString(), Prompts::Icon::Warning);

    m_handles = new SelectionHandles(this);
    m_handles->setContainer(cardScroll->content());
    // The ring to drag a box or frame by is 8 pixels wide.
    m_handles->margin = 8;
    frameOutline1->setSelectionHandles(m_handles);
    m_handles->onEndMove = [this](QWidget* control, bool moved, QPoint xy) { selectionMoved(control, moved, xy); };
    m_handles->onEndResize = [this](QWidget* control) { selectionResized(control); };

    createCardKeys();
    createHistory();
    adoptDocument(new CardDocument(this));
    createZoomControls();
    createRecovery();
    setAcceptDrops(true);

    currentCardPath.clear();
}

MainWindow::~MainWindow()
{
    // The document's stack signals as it goes; by the time the children are
    // freed this is no longer a MainWindow, so it goes first, unheard, after
    // the boxes that show its texts.
    disconnect(m_undoGroup, nullptr, nullptr, nullptr);
    disconnect(m_document, nullptr, this, nullptr);
    qDeleteAll(textBoxes());
    delete m_document;
}

void MainWindow::adoptDocument(CardDocument* next)
{
    CardDocument* previous = m_document;
    m_document = next;
    connect(next, &CardDocument::layoutChanged, this, &MainWindow::showLayout);
    connect(next, &CardDocument::pictureChanged, this, [this] { reportingErrors([this] { canvas->compose(); }); });
    connect(next, &CardDocument::modificationChanged, this, &MainWindow::updateTitle);
    m_undoGroup->addStack(next->undoStack());
    m_undoGroup->setActiveStack(next->undoStack());
    if (previous) {
        // Out of the group first: a stack leaving it as it is freed would
        // signal the window about a document half gone.
        disconnect(previous, nullptr, this, nullptr);
        m_undoGroup->removeStack(previous->undoStack());
        delete previous;
    }
}

void MainWindow::createCommandBar()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    commandBar = new QWidget(central);
    commandBar->setObjectName(QStringLiteral("commandBar"));
    // The window may still be made narrower than the row of buttons.
    commandBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(commandBar);

    const auto command = [this](const QString& caption, const QString& hint, CommandIcon icon,
                                const QKeySequence& keys, void (MainWindow::*slot)()) {
        QAction* action = commandAction(this, caption, hint, icon, keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_actions.newCard = command(tr("New"), tr("Create a new card"), CommandIcon::New,
                                QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newCard);
    m_actions.open = command(tr("Open"), tr("Open existing card"), CommandIcon::Open,
                             QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::open);
    m_actions.open->setToolTip(m_actions.open->toolTip() + QLatin1Char('\n')
                               + tr("Recent cards (%1)").arg(recentCardsKeys().toString(QKeySequence::NativeText)));
    m_actions.save = command(tr("Save"), tr("Save Card"), CommandIcon::Save,
                             QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::save);
    m_actions.saveAs = command(tr("Save As"), tr("Save as bitmap or jpg"), CommandIcon::SaveAs,
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::saveAs);
    m_actions.paperSetup = command(tr("Paper Set"), tr("Paper Set"), CommandIcon::PaperSet,
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &MainWindow::paperSetup);
    m_actions.print = command(tr("Print"), tr("Print"), CommandIcon::Print,
                              QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::print);
    m_actions.exit = command(tr("Exit"), tr("Exit"), CommandIcon::Exit,
                             QKeySequence(Qt::CTRL | Qt::Key_Q), &MainWindow::exit);
    m_actions.showHelp = command(tr("Help"), tr("Need Help?"), CommandIcon::Help,
                                 QKeySequence(Qt::Key_F1), &MainWindow::showHelp);
    m_actions.saveAsTemplate = new QAction(tr("Save as Template..."), this);
    connect(m_actions.saveAsTemplate, &QAction::triggered, this, &MainWindow::saveAsTemplate);

    newCardButton = commandButton(commandBar, "newCardButton", QSize(62, 57), m_actions.newCard);
    openButton = commandButton(commandBar, "openButton", QSize(75, 57), m_actions.open);
    saveButton = commandButton(commandBar, "saveButton", QSize(75, 57), m_actions.save);
    saveAsButton = commandButton(commandBar, "saveAsButton", QSize(75, 57), m_actions.saveAs);
    paperButton = commandButton(commandBar, "paperButton", QSize(75, 57), m_actions.paperSetup);
    printButton = commandButton(commandBar, "printButton", QSize(75, 57), m_actions.print);
    exitButton = commandButton(commandBar, "exitButton", QSize(75, 57), m_actions.exit);
    helpButton = commandButton(commandBar, "helpButton", QSize(75, 57), m_actions.showHelp);

    // The buttons in a row with the designed gaps; a longer caption widens
    // its button and moves the rest along.
    auto* row = new QHBoxLayout(commandBar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(0);
    const std::pair<QToolButton*, int> gapsBefore[] = {{newCardButton, 0}, {openButton, 10}, {saveButton, 13},
                                                       {saveAsButton, 5}, {paperButton, 5}, {printButton, 13},
                                                       {exitButton, 13}, {helpButton, 13}};
    for (const auto& [button, gap] : gapsBefore) {
        row->addSpacing(gap);
        row->addWidget(button);
    }
    row->addStretch(1);
    zoomControl = new ZoomControl(commandBar);
    row->addWidget(zoomControl, 0, Qt::AlignVCenter);

    m_recentCards = new RecentCardsMenu(openButton, [this](const QString& folder) {
        openCardFolder(withTrailingSeparator(folder));
    });
    openButton->setMenu(m_recentCards);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    saveAsButton->setMenu(new QMenu(saveAsButton));
    saveAsButton->menu()->addAction(m_actions.saveAsTemplate);
    saveAsButton->setPopupMode(QToolButton::MenuButtonPopup);

    createShortcuts();

    cardArea = new QWidget(central);
    cardArea->setObjectName(QStringLiteral("cardArea"));
    layout->addWidget(cardArea, 1);
}

void MainWindow::createShortcuts()
{
    connect(new QShortcut(recentCardsKeys(), this), &QShortcut::activated, openButton, &QToolButton::showMenu);
    // Escape in a selected text box leaves the typing and keeps the box
    // selected, so that the arrow keys move it; otherwise it ends the
    // selection, as a click on the card does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        QWidget* selected = m_handles ? m_handles->selected() : nullptr;
        if (selected && selected->hasFocus() && qobject_cast<RichTextBox*>(selected))
            focusCardView();
        else
            clearSelection();
    });

    // The arrow keys move the selection a pixel, with Shift ten. A text box
    // that has the focus keeps them for its cursor.
    const struct {
        Qt::Key key;
        QPoint step;
    } arrows[] = {{Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        for (const int times : {1, 10}) {
            const QKeySequence keys(times == 1 ? QKeyCombination(arrow.key) : QKeyCombination(Qt::SHIFT, arrow.key));
            connect(new QShortcut(keys, this), &QShortcut::activated, this,
                    [this, step = arrow.step * times] { nudgeSelection(step); });
        }
    }
}

void MainWindow::createCardArea()
{
    auto* layout = new QVBoxLayout(cardArea);
    layout->setContentsMargins(0, 0, 0, 0);
    cardScroll = new ScrollBox(cardArea);
    cardScroll->setObjectName(QStringLiteral("cardScroll"));
    cardScroll->setAccessibleName(tr("Card view"));
    layout->addWidget(cardScroll);
    QWidget* content = cardScroll->content();

    canvas = new CardCanvas(content);
    canvas->setObjectName(QStringLiteral("cardCanvas"));
    canvas->move(0, 0);
    m_placement = CardPlacement(canvas);
    connect(canvas, &CardCanvas::clicked, this, &MainWindow::clearSelection);

    frameOutline1 = new FrameOutline(content);
    frameOutline1->setObjectName(QStringLiteral("frameOutline1"));
    connect(frameOutline1, &FrameOutline::pressed, this, [this] { selectFrame(); });
    frameOutline2 = new FrameOutline(content);
    frameOutline2->setObjectName(QStringLiteral("frameOutline2"));
    canvas->setAccessibleName(tr("Card"));
    canvas->setAccessibleDescription(tr("The card being designed, with its picture frames and text boxes"));
    frameOutline1->setAccessibleName(tr("Picture frame %1").arg(1));
    frameOutline1->setAccessibleDescription(tr("Select it to move or resize the frame; its button changes the picture"));
    frameOutline2->setAccessibleName(tr("Picture frame %1").arg(2));

    changePictureButton = new QToolButton(content);
    changePictureButton->setObjectName(QStringLiteral("changePictureButton"));
    changePictureButton->setText(tr("Click Here to change  Picture "));
    changePictureButton->resize(169, 25);
    // The caption was laid out for a narrow 8-point font; wider fonts would cut
    // it off, so the font shrinks until the caption fits the button.
    QFont captionFont = changePictureButton->font();
    for (int points = qMin(captionFont.pointSize(), 8); points >= 6; --points) {
        captionFont.setPointSize(points);
        changePictureButton->setFont(captionFont);
        if (changePictureButton->sizeHint().width() <= changePictureButton->width())
            break;
    }
    changePictureButton->setFocusPolicy(Qt::NoFocus);
    changePictureButton->setAutoRaise(false);
    changePictureButton->hide();
    connect(changePictureButton, &QToolButton::clicked, this, &MainWindow::changePicture);
}

QString MainWindow::noCardMessage()
{
    return tr("Please Create a new card or open a card first!");
}

// Commands that need an open card call this first and return when it is false; the user has been
// told by then.
bool MainWindow::requireCard()
{
    if (!currentCardPath.isEmpty())
        return true;
    prompts().message(noCardMessage());
    return false;
}

bool MainWindow::loadCurrentCard()
{
    cardScroll->setHorzPosition(0);
    cardScroll->setVertPosition(0);

    // The previous card's boxes are set aside, not freed, until the new card is
    // whole: a failed load puts the previous card back as it was.
    if (m_handles && m_handles->selected())
        m_handles->unselect();
    const QList<RichTextBox*> previousBoxes = textBoxes();
    const auto previousSlots = m_boxes;
    for (RichTextBox* box : previousBoxes)
        box->hide();
    m_boxes = {};
    const CardCanvas::State previousCanvas = canvas->saveState();

    // The card is read into a document of its own, which replaces the open
    // one only when the whole card is on screen. A short Card.crd keeps the
    // rest of the record held, as every card read does.
    auto* next = new CardDocument(this);
    next->setRecord(m_document->record());
    // A large card shows its progress, and Cancel keeps the card that was open.
    std::optional<WorkProgressDialog> progress;
    progress.emplace(this, tr("Opening the card…"));
    const bool loaded = reportingErrors([&] {
        next->open(folderPart(currentCardPath), CardDocument::OpenMode::Edit);
        canvas->setPicturePath(next->folder());
        canvas->setCardRecord(next->record());
        canvas->compose();
        createTextBoxesFor(*next);
        showPictureFrames(next->record());
    });
    progress.reset();

    if (loaded) {
        // The boxes show the texts of the document they came with: they go first.
        qDeleteAll(previousBoxes);
        adoptDocument(next);
        m_loadedCardPath = currentCardPath;
        startHistory();
        reportPicturesOutside();
        m_recentCards->cardUsed(m_document->folder());
        return true;
    }
    qDeleteAll(textBoxes());
    m_boxes = previousSlots;
    for (RichTextBox* box : previousBoxes)
        box->show();
    delete next;
    canvas->restoreState(previousCanvas);
    currentCardPath = m_loadedCardPath;
    showPictureFrames(m_document->record());
    return false;
}

void MainWindow::reportPicturesOutside()
{
    for (const QString& name : CardFolder::picturesOutside(m_document->record(), canvas->picturePath()))
        prompts().message(tr("The picture \"%1\" of this card is not in the card's folder, so the card is "
                             "shown without it.")
                              .arg(QDir::toNativeSeparators(name)),
                          QString(), Prompts::Icon::Warning);
}

void MainWindow::newCard()
{
    NewCardDialog dialog(this);
    dialog.exec();
    if (!dialog.created)
        return;
    // The file is checked before the user is asked about unsaved changes, so a card that cannot be
    // opened leaves the current one undisturbed.
    const QString picturePath = CardFolder::backgroundFile(withTrailingSeparator(dialog.newCardFolder));
    if (!QFile::exists(picturePath)) {
        prompts().message(tr("Sorry, the Card File is error!"));
        return;
    }
    // Asked while currentCardPath still names the card whose changes are at stake. False means
    // that the save failed, and the new card is then not opened.
    if (!offerToSaveChanges())
        return;
    currentCardPath = picturePath;
    loadCurrentCard();
}

void MainWindow::open()
{
    const QString chosen = prompts().openFile(tr("Open"), UserPlaces::myCardFolder(),
                                              tr("Quillo Card (*.crd)"));
    if (chosen.isEmpty() || fileExtension(chosen) != QLatin1String(".crd"))
        return;
    openCardFolder(folderPart(chosen));
}

// False covers a folder without a background file, a failed save of the current card and a failed
// load; in each case the card that was open stays open.
bool MainWindow::openCardFolder(const QString& folder)
{
    const QString picturePath = CardFolder::backgroundFile(folder);
    if (!QFile::exists(picturePath)) {
        prompts().message(tr("Sorry, the Card File is error!"));
        return false;
    }
    if (!offerToSaveChanges())
        return false;
    currentCardPath = picturePath;
    return loadCurrentCard();
}

void MainWindow::exit()
{
    // Confirms only the wish to leave. close() then leads to closeEvent(), which asks separately
    // about saving.
    if (prompts().question(tr("Are you sure to Exit?"), tr("Are you sure?")))
        close();
}

void MainWindow::showHelp()
{
    prompts().openWithShell(UserLanguage::helpFile());
}

void MainWindow::clearSelection()
{
    if (!m_handles)
        return;
    if (m_handles->selected())
        m_handles->unselect();
    endNudgeRun();
    focusCardView();
}

void MainWindow::focusCardView()
{
    cardScroll->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        if (!currentCardPath.isEmpty()) {
            // A Save that failed, or a last save that could not be put back,
            // keeps the window and its changes.
            const bool settled = prompts().question(tr("Save the Card?"), tr("Please Make sure."),
                                                    Prompts::Answer::Yes)
                ? saveCard()
                : giveUpChanges();
            if (!settled) {
                m_closing = false;
                event->ignore();
                return;
            }
        }
        delete m_handles;
        m_handles = nullptr;
    }
    m_recentCards->writePending();
    QString placementError;
    if (!WindowPlacement::remember(*this, &placementError))
        prompts().message(placementError, QString(), Prompts::Icon::Warning);
    event->accept();
}
