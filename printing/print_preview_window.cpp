/*
 * Previews a report's page and prints it, with zoom, printer setup and a shift stored for the
 * printer. setReport is the way in: it applies the page to the printer, loads the shift and builds
 * the preview widget, which asks the report to paint. A change goes to the report or its printer
 * first, and updatePreview then redraws. Once the pages are ready, pageAvailable trims the scroll
 * area and returns to 100%, unless m_keepZoom is set. Card and calibration page print through the
 * same progress dialog. The window holds a plain pointer to the report, and its actions do nothing
 * without one.
 */
#include "printing/print_preview_window.h"

#include "printing/calibration_page.h"
#include "printing/print_offset.h"
#include "printing/print_report.h"
#include "system/prompts.h"
#include "widgets/designed_layout.h"
#include "widgets/picker_prompts.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

std::function<PrintPreviewWindow::PrinterIdentity(const QPrinter&)>& identityForTesting()
{
    // One function shared by all windows and created on first use; while it is empty, identify
    // asks the real printer.
    static std::function<PrintPreviewWindow::PrinterIdentity(const QPrinter&)> identity;
    return identity;
}

}

PrintPreviewWindow::PrintPreviewWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("printPreviewWindow"));
    setWindowTitle(tr("Print Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(870, 500);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    buttonBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(buttonBar);

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, buttonBar);
        b->setObjectName(QLatin1String(name));
        // Otherwise Enter in a shift field would press one of the dialog's buttons.
        b->setAutoDefault(false);
        DesignedLayout::sizeButton(b, QSize(89, 50));
        return b;
    };
    wholePageButton = button("wholePageButton", tr("Zoom to Fit"));
    wholePageButton->setToolTip(tr("Zoom to Fit"));
    actualSizeButton = button("actualSizeButton", tr("Zoom to 100%"));
    printerSetupButton = button("printerSetupButton", tr("Printer Setup"));
    printButton = button("printButton", tr("Print"));
    closeButton = button("closeButton", tr("Close"));
    connect(wholePageButton, &QPushButton::clicked, this, &PrintPreviewWindow::showWholePage);
    connect(actualSizeButton, &QPushButton::clicked, this, &PrintPreviewWindow::showActualSize);
    connect(printerSetupButton, &QPushButton::clicked, this, &PrintPreviewWindow::printerSetup);
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &PrintPreviewWindow::closePreview);
    // Has to run before the rows are laid out, because the list of pieces below takes the
    // calibration button and the shift fields.
    createOffsetControls();

    // The buttons in groups, with the designed gaps between them, and the
    // shift fields at the end; in rows where the window cannot be as wide as
    // one row on its screen.
    auto* offsets = new QGridLayout;
    offsets->setSpacing(2);
    offsets->addWidget(shiftRightLabel, 0, 0);
    offsets->addWidget(shiftRightBox, 0, 1);
    offsets->addWidget(shiftDownLabel, 1, 0);
    offsets->addWidget(shiftDownBox, 1, 1);
    const QMargins margins(8, 8, 8, 15);
    auto* rows = new QVBoxLayout(buttonBar);
    rows->setContentsMargins(margins);
    rows->setSpacing(4);
    const int room = DesignedLayout::roomOnScreen(this).width() - margins.left() - margins.right();
    // One of control and layout is set in each entry, and gap is the space in front of the piece.
    const struct {
        QWidget* control;
        QLayout* layout;
        int gap;
    } pieces[] = {{wholePageButton, nullptr, 0},  {actualSizeButton, nullptr, 11}, {printerSetupButton, nullptr, 43},
                  {printButton, nullptr, 11},     {closeButton, nullptr, 83},      {calibrationButton, nullptr, 11},
                  {nullptr, offsets, 9}};
    QHBoxLayout* row = nullptr;
    int used = 0;
    for (const auto& piece : pieces) {
        // A control's hint is held between its minimum and maximum, so the sum matches the width
        // the layout will really give it.
        const int width = piece.control ? std::clamp(piece.control->sizeHint().width(), piece.control->minimumWidth(),
                                                     piece.control->maximumWidth())
                                        : piece.layout->sizeHint().width();
        // With 300 pixels of room and buttons 89 wide, the first two take 89 + 11 + 89 = 189; the
        // third would need 43 + 89 more, 321 in all, and starts a new row. The very first piece
        // opens a row however wide it is.
        if (!row || used + piece.gap + width > room) {
            // The finished row is filled up at its end, so its pieces stay on the left.
            if (row)
                row->addStretch(1);
            row = new QHBoxLayout;
            row->setSpacing(0);
            rows->addLayout(row);
            used = 0;
        }
        // A piece that starts a row drops its gap and lines up with the left margin.
        const int gap = used == 0 ? 0 : piece.gap;
        row->addSpacing(gap);
        if (piece.control)
            row->addWidget(piece.control, 0, Qt::AlignTop);
        else
            row->addLayout(piece.layout);
        used += gap + width;
    }
    row->addStretch(1);
    // The 870 by 500 asked for above shrinks to what the screen offers.
    resize(size().boundedTo(DesignedLayout::roomOnScreen(this)));

    setUp();
}

void PrintPreviewWindow::createOffsetControls()
{
    calibrationButton = new QPushButton(tr("Calibration Page"), buttonBar);
    calibrationButton->setObjectName(QStringLiteral("calibrationButton"));
    calibrationButton->setAutoDefault(false);
    DesignedLayout::sizeButton(calibrationButton, QSize(89, 50));
    calibrationButton->setToolTip(tr("Print a page with crosshairs and rulers to measure the shift"));
    connect(calibrationButton, &QPushButton::clicked, this, &PrintPreviewWindow::printCalibration);

    // Makes a label and its spin box together; the label comes back through labelOut, the box as
    // the result.
    auto spin = [this](const char* name, const char* labelName, const QString& label, QLabel*& labelOut) {
        labelOut = new QLabel(label, buttonBar);
        labelOut->setObjectName(QLatin1String(labelName));
        auto* box = new QDoubleSpinBox(buttonBar);
        box->setObjectName(QLatin1String(name));
        box->setFixedSize(88, 24);
        box->setRange(PrintOffset::Minimum, PrintOffset::Maximum);
        box->setDecimals(PrintOffset::Decimals);
        box->setSingleStep(PrintOffset::Step);
        box->setSuffix(QStringLiteral(" mm"));
        // valueChanged waits until typing is finished, so entering 12.5 does not apply and store 1
        // and 12 on the way.
        box->setKeyboardTracking(false);
        // The buddy makes the letter marked with & in the label move the focus to this box.
        labelOut->setBuddy(box);
        labelOut->setMinimumSize(labelOut->sizeHint().expandedTo(QSize(62, 24)));
        connect(box, &QDoubleSpinBox::valueChanged, this, &PrintPreviewWindow::offsetChanged);
        return box;
    };
    shiftRightBox = spin("shiftRightBox", "shiftRightLabel", tr("Shift &right:"), shiftRightLabel);
    shiftDownBox = spin("shiftDownBox", "shiftDownLabel", tr("Shift &down:"), shiftDownLabel);
    // Needs both boxes. There is no report yet, so they start at zero.
    loadOffsets();
}

PrintPreviewWindow::PrinterIdentity PrintPreviewWindow::identify(const QPrinter& printer)
{
    if (identityForTesting())
        return identityForTesting()(printer);
    // A PDF printer is not shifted, and without a name there is nothing to store a shift under.
    return {printer.printerName(), !PrintOffset::isFilePrinter(printer) && !printer.printerName().isEmpty()};
}

void PrintPreviewWindow::setPrinterIdentityForTesting(std::function<PrinterIdentity(const QPrinter&)> identity)
{
    identityForTesting() = std::move(identity);
}

void PrintPreviewWindow::loadOffsets()
{
    m_offsetPrinter = m_report ? identify(m_report->printer()) : PrinterIdentity();
    const bool takes = m_offsetPrinter.takesOffset;
    const QPointF offset = takes ? PrintOffset::load(m_offsetPrinter.name) : QPointF();
    for (QDoubleSpinBox* box : {shiftRightBox, shiftDownBox}) {
        // Without this, setting the value would run offsetChanged, which would save the shift just
        // loaded and redraw halfway through the loop.
        const QSignalBlocker blocker(box);
        box->setValue(box == shiftRightBox ? offset.x() : offset.y());
        box->setEnabled(takes);
        box->setToolTip(!m_report ? QString()
                            : takes ? tr("Shift of the printed page on %1, in millimetres; "
                                                     "print the calibration page to measure it")
                                          .arg(m_offsetPrinter.name)
                                    : tr("Printing to a file: the page is not shifted"));
    }
    // Passed on even when it is zero, so the shift of a printer used before does not stay in the
    // report.
    if (m_report)
        m_report->setPrintOffset(offset);
}

QPointF PrintPreviewWindow::offset() const
{
    return {shiftRightBox->value(), shiftDownBox->value()};
}

void PrintPreviewWindow::offsetChanged()
{
    if (!m_report || !m_offsetPrinter.takesOffset)
        return;
    const QPointF offset = this->offset();
    // The report gets the shift before it is saved, so it applies to this preview and print even
    // when storing it fails.
    m_report->setPrintOffset(offset);
    // Told once per window: every step of the spin box would tell it again.
    QString error;
    // Saving is tried at every change; the flag holds back the repeated message and not the
    // attempt.
    if (!PrintOffset::save(m_offsetPrinter.name, offset, &error) && !m_offsetFailureShown) {
        m_offsetFailureShown = true;
        // The settings' reason, then what it means for this printer.
        prompts().message(tr("%1 The shift of %2 will not be remembered.").arg(error, m_offsetPrinter.name),
                          QString(), Prompts::Icon::Warning);
    }
    if (pageView) {
        // updatePreview ends in pageAvailable, which would jump back to 100%; the flag keeps the
        // zoom while the user steps the shift.
        m_keepZoom = true;
        pageView->updatePreview();
        m_keepZoom = false;
    }
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::setUp()
{
    // Qt widgets draw through a back buffer already; nothing to switch on.
}

void PrintPreviewWindow::setReport(PrintReport* report)
{
    m_report = report;
    // The old preview points at the previous report's printer, so it goes before anything else
    // happens. The pointer is cleared because the other methods test it.
    delete pageView;
    pageView = nullptr;
    if (!m_report) {
        // Without a report this sets both shift fields to zero and clears their tooltips.
        loadOffsets();
        return;
    }
    // The order counts: the preview takes its paper from the printer's layout, and its first
    // painting should already carry the shift.
    m_report->applyPageTo(m_report->printer());
    loadOffsets();
    createPreviewArea();
}

void PrintPreviewWindow::showReport(PrintReport& report)
{
    setReport(&report);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until the window is closed. Letting go of the report afterwards means no pointer to
    // it outlives this call.
    exec();
    setReport(nullptr);
}

void PrintPreviewWindow::createPreviewArea()
{
    pageView = new QPrintPreviewWidget(&m_report->printer(), this);
    pageView->setObjectName(QStringLiteral("pageView"));
    pageView->setViewMode(QPrintPreviewWidget::SinglePageView);
    static_cast<QVBoxLayout*>(layout())->addWidget(pageView, 1);

    // The page is drawn by the report; the preview's printer stands for the
    // report's own while it records the page.
    connect(pageView, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        for (int page = 1; page <= m_report->pageCount(); ++page) {
            // The painter starts on a fresh page, so a new one is asked for just between pages:
            // twice for three pages. paintPage gets no page number.
            if (page > 1)
                printer->newPage();
            m_report->paintPage(painter);
        }
    });
    connect(pageView, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWindow::pageAvailable);

    // The graphics view is an inner child of Qt's preview widget, so it is looked up by type and
    // the code copes with not finding it.
    if (auto* view = pageView->findChild<QGraphicsView*>()) {
        view->setDragMode(QGraphicsView::NoDrag);
        view->viewport()->setCursor(Qt::PointingHandCursor);
        // Mouse events of a scrolling view arrive at its viewport, so the filter that toggles the
        // zoom sits there and not on the view.
        view->viewport()->installEventFilter(this);
    }
    // Just the starting values; the zoom is applied when the first preview is ready and
    // pageAvailable runs.
    m_zoom = 100;
    m_zoomState = ZoomState::Other;
}

void PrintPreviewWindow::setZoom(int zoom)
{
    // A zoom outside the limits is ignored and the present one stays; fitZoom clamps instead.
    if (zoom < MinZoom || zoom > MaxZoom)
        return;
    m_zoom = zoom;
    m_zoomState = ZoomState::Other;
    applyZoom();
}

void PrintPreviewWindow::applyZoom()
{
    if (pageView)
        pageView->setZoomFactor(m_zoom / 100.0);
}

QSizeF PrintPreviewWindow::pageSizeOnScreen() const
{
    if (!m_report || !pageView)
        return QSizeF();
    const QSizeF points = m_report->printer().pageLayout().fullRectPoints().size();
    // A point is 1/72 inch, so 595 points across at 96 dots per inch are about 793 pixels at 100%.
    return QSizeF(points.width() * pageView->logicalDpiX() / 72.0,
                  points.height() * pageView->logicalDpiY() / 72.0);
}

int PrintPreviewWindow::fitZoom() const
{
    const QSizeF page = pageSizeOnScreen();
    // With no page to measure the present zoom stands, and the divisions below cannot meet a zero.
    if (!pageView || page.width() <= 0 || page.height() <= 0)
        return m_zoom;
    // 95 and not 100 leaves a little room around the page. A view of 800 by 450 and a page of 793
    // by 1123 give 96 across and 38 down; the smaller, 38, shows the whole page and is then held
    // within the zoom limits.
    const long across = std::lround(95.0 * pageView->width() / page.width());
    const long down = std::lround(95.0 * pageView->height() / page.height());
    return int(std::clamp<long>(std::min(across, down), MinZoom, MaxZoom));
}

void PrintPreviewWindow::zoomToFit()
{
    // Set directly, since setZoom would mark the state as Other and ignore a value outside the
    // limits, which fitZoom has already ruled out.
    m_zoom = fitZoom();
    applyZoom();
    m_zoomState = ZoomState::WholePage;
}

void PrintPreviewWindow::showWholePage()
{
    zoomToFit();
}

void PrintPreviewWindow::showActualSize()
{
    setZoom(100);
}

void PrintPreviewWindow::printerSetup()
{
    if (!m_report)
        return;
    QPrinter& printer = m_report->printer();
    // Lets the setup dialog open with the card's paper and direction, whatever the printer was set
    // to before.
    m_report->applyPageTo(printer);
    if (!pickerPrompts().printerSetup(printer))
        return;
    // The printer keeps the other choices for the next print; the page
    // takes the orientation, and the paper stays the card's.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    m_report->page().setOrientation(chosen == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                     : PageOrientation::Portrait);
    // Applied again because the dialog may have left another paper on the printer. The shift is
    // then reloaded, as the user may have picked another printer with a shift of its own.
    m_report->applyPageTo(printer);
    loadOffsets();
    if (pageView)
        pageView->updatePreview();
}

void PrintPreviewWindow::print()
{
    if (m_report)
        printTo(m_report->printer());
}

void PrintPreviewWindow::printCalibration()
{
    if (m_report)
        printCalibrationTo(m_report->printer());
}

void PrintPreviewWindow::printTo(QPrinter& printer)
{
    if (!m_report)
        return;
    runWithProgress([this, &printer](const std::function<bool(int, int)>& progress) {
        // Any result other than Failed counts as printed, so the error message is kept for real
        // failures.
        return m_report->print(printer, progress) != PrintReport::PrintResult::Failed;
    });
}

void PrintPreviewWindow::printCalibrationTo(QPrinter& printer)
{
    if (!m_report)
        return;
    runWithProgress([this, &printer](const std::function<bool(int, int)>& progress) {
        // The report is handed over for its paper and shift; the progress and the error message
        // work as for the card.
        return CalibrationPage::print(*m_report, printer, progress) != PrintReport::PrintResult::Failed;
    });
}

void PrintPreviewWindow::runWithProgress(const PrintJob& job)
{
    QProgressDialog progress(tr("Printing..."), tr("Cancel"), 0, 1, this);
    progress.setWindowTitle(tr("Print"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once, even for a single quick page. With closing and resetting switched off below,
    // reaching the maximum does not hide the dialog before the job has returned.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const bool printed = job([&progress](int done, int total) {
        // The number of pages is known to the job alone, so the maximum of 1 given above is
        // replaced at each call.
        progress.setMaximum(total);
        // done counts finished pages, so 0 of 3 reads as page 1 of 3; the minimum keeps the last
        // call, 3 of 3, from reading as page 4.
        progress.setLabelText(tr("Printing page %1 of %2").arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done);
        // The job runs in this thread, so a click on Cancel is noticed when events are handled
        // here. The returned value tells the job whether to go on.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Closed first, so that the error box does not appear behind or beside it.
    progress.close();
    if (!printed)
        prompts().error(tr("The printer could not print the card. Please check the printer and try again."));
}

void PrintPreviewWindow::closePreview()
{
    close();
}

void PrintPreviewWindow::toggleZoom()
{
    // Decided by the number and not by m_zoomState: any zoom other than 100 goes to 100 first, and
    // the next click fits the page.
    if (m_zoom == 100)
        zoomToFit();
    else
        showActualSize();
}

void PrintPreviewWindow::pageAvailable()
{
    // The view scrolls over the page itself, without the wide border the
    // preview widget lays around it, so a page that fits needs no scroll bar.
    if (auto* view = pageView ? pageView->findChild<QGraphicsView*>() : nullptr) {
        if (view->scene() && m_report) {
            // The page item is the sheet with a border for its shadow around
            // it; the sheet lies in its middle.
            QPrinter& printer = m_report->printer();
            // Measured in pixels at the printer's resolution, the scale in which the preview lays
            // out its scene.
            const QSizeF sheet = printer.pageLayout().fullRectPixels(printer.resolution()).size();
            QRectF rect(QPointF(0, 0), sheet);
            // If the items reach from -10 to 110, their middle is 50, and a sheet 100 wide is
            // placed from 0 to 100, leaving the border out.
            rect.moveCenter(view->scene()->itemsBoundingRect().center());
            view->setSceneRect(rect);
        }
    }
    // Goes through the button, so a new preview starts at 100% by the same path as a user's click.
    if (!m_keepZoom)
        actualSizeButton->click();
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The release is not taken away from the view: the event goes on to the base class. watched
    // needs no test, as the viewport is what this filter is installed on.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        toggleZoom();
    return QDialog::eventFilter(watched, event);
}
