/*
 * Shows the page of a print report in a dialog, prints it, and keeps a millimetre shift for the
 * report's printer. SetReport puts the report's page on its printer, loads the shift and only then
 * builds a new preview widget. That widget asks for its pages through paintRequested, and its
 * previewChanged brings the zoom back to 100 % unless m_keepZoom is set. Preview and print use the
 * report's one printer object, so a change made in the printer setup reaches both. Report and
 * calibration page print through the same progress window.
 */
#include "printing/frm_preview.h"

#include "printing/calibration_page.h"
#include "printing/print_offset.h"
#include "printing/print_report.h"
#include "system/prompts.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsView>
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

std::function<TFrmPreview::PrinterIdentity(const QPrinter&)>& identityForTesting()
{
    static std::function<TFrmPreview::PrinterIdentity(const QPrinter&)> identity;
    return identity;
}

}

TFrmPreview::TFrmPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(870, 500);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(73);
    layout->addWidget(Panel1);

    auto button = [this](const char* name, const QString& text, int left) {
        auto* b = new QPushButton(text, Panel1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 8, 89, 50);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter typed in a
        // shift box would then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("Zoom to Fit"), 8);
    BitBtn1->setToolTip(QStringLiteral("Zoom to Fit"));
    BitBtn2 = button("BitBtn2", QStringLiteral("Zoom to 100%"), 108);
    BitBtn3 = button("BitBtn3", QStringLiteral("Printer Setup"), 240);
    BitBtn4 = button("BitBtn4", QStringLiteral("Print"), 340);
    BitBtn5 = button("BitBtn5", QStringLiteral("Close"), 512);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmPreview::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmPreview::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmPreview::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmPreview::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmPreview::BitBtn5Click);
    // Needs Panel1, the parent of the controls it makes.
    createOffsetControls();

    FormCreate();
}

void TFrmPreview::createOffsetControls()
{
    BtnCalibration = new QPushButton(QStringLiteral("Calibration Page"), Panel1);
    BtnCalibration->setObjectName(QStringLiteral("BtnCalibration"));
    BtnCalibration->setGeometry(612, 8, 89, 50);
    BtnCalibration->setAutoDefault(false);
    BtnCalibration->setToolTip(QStringLiteral("Print a page with crosshairs and rulers to measure the shift"));
    connect(BtnCalibration, &QPushButton::clicked, this, &TFrmPreview::BtnCalibrationClick);

    auto spin = [this](const char* name, const char* labelName, const QString& label, int top, QLabel*& labelOut) {
        labelOut = new QLabel(label, Panel1);
        labelOut->setObjectName(QLatin1String(labelName));
        labelOut->setGeometry(710, top, 62, 24);
        auto* box = new QDoubleSpinBox(Panel1);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(774, top, 88, 24);
        box->setRange(PrintOffset::Minimum, PrintOffset::Maximum);
        box->setDecimals(PrintOffset::Decimals);
        box->setSingleStep(PrintOffset::Step);
        box->setSuffix(QStringLiteral(" mm"));
        // Without this, typing 1.5 would report 1 on the way, and OffsetChanged would store and
        // redraw that half-typed shift.
        box->setKeyboardTracking(false);
        labelOut->setBuddy(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, &TFrmPreview::OffsetChanged);
        return box;
    };
    OffsetX = spin("OffsetX", "LabelOffsetX", QStringLiteral("Shift &right:"), 8, LabelOffsetX);
    OffsetY = spin("OffsetY", "LabelOffsetY", QStringLiteral("Shift &down:"), 34, LabelOffsetY);
    // Comes last because it fills both boxes. There is no report yet, so they start at 0 and
    // disabled.
    LoadOffsets();
}

TFrmPreview::PrinterIdentity TFrmPreview::identify(const QPrinter& printer)
{
    if (identityForTesting())
        return identityForTesting()(printer);
    // A shift is stored under the printer's name, so a printer without a name counts as taking
    // none, like a file printer.
    return {printer.printerName(), !PrintOffset::isFilePrinter(printer) && !printer.printerName().isEmpty()};
}

void TFrmPreview::setPrinterIdentityForTesting(std::function<PrinterIdentity(const QPrinter&)> identity)
{
    identityForTesting() = std::move(identity);
}

void TFrmPreview::LoadOffsets()
{
    // Remembered for OffsetChanged, which must store under the printer whose shift the boxes show.
    m_offsetPrinter = m_report ? identify(m_report->printer()) : PrinterIdentity();
    const bool takes = m_offsetPrinter.takesOffset;
    const QPointF offset = takes ? PrintOffset::load(m_offsetPrinter.name) : QPointF();
    for (QDoubleSpinBox* box : {OffsetX, OffsetY}) {
        // If setValue could signal here, OffsetChanged would run with the new printer's X and the
        // former printer's Y still in its box, and would save that mixture under the new printer's
        // name.
        const QSignalBlocker blocker(box);
        box->setValue(box == OffsetX ? offset.x() : offset.y());
        box->setEnabled(takes);
        box->setToolTip(!m_report ? QString()
                            : takes ? QStringLiteral("Shift of the printed page on %1, in millimetres; "
                                                     "print the calibration page to measure it")
                                          .arg(m_offsetPrinter.name)
                                    : QStringLiteral("Printing to a file: the page is not shifted"));
    }
    // Given even when it is zero, so that changing to a file printer clears the shift of the
    // printer before it.
    if (m_report)
        m_report->setPrintOffset(offset);
}

void TFrmPreview::OffsetChanged()
{
    // The boxes are disabled in these cases, but a value set by code still arrives here and must
    // not be stored.
    if (!m_report || !m_offsetPrinter.takesOffset)
        return;
    const QPointF offset(OffsetX->value(), OffsetY->value());
    m_report->setPrintOffset(offset);
    PrintOffset::save(m_offsetPrinter.name, offset);
    if (QRPreview1) {
        // updatePreview emits previewChanged before it returns, so the flag only has to stand
        // during the call. Without it QRPreview1PageAvailable would throw the user's zoom back to
        // 100 % at each step of the shift.
        m_keepZoom = true;
        QRPreview1->updatePreview();
        m_keepZoom = false;
    }
}

TFrmPreview::~TFrmPreview() = default;

void TFrmPreview::FormCreate()
{
    // Qt widgets draw through a back buffer already; nothing to switch on.
}

void TFrmPreview::SetReport(PrintReport* report)
{
    m_report = report;
    // The old widget holds a pointer to the former report's printer, so it goes before anything
    // else is set up. With a null report the window stays empty and the shift boxes are disabled.
    delete QRPreview1;
    QRPreview1 = nullptr;
    if (!m_report) {
        LoadOffsets();
        return;
    }
    // Comes before the widget is made, which lays out its sheet from the printer's page.
    m_report->applyPageTo(m_report->printer());
    LoadOffsets();
    createPreviewArea();
}

void TFrmPreview::createPreviewArea()
{
    QRPreview1 = new QPrintPreviewWidget(&m_report->printer(), this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setViewMode(QPrintPreviewWidget::SinglePageView);
    static_cast<QVBoxLayout*>(layout())->addWidget(QRPreview1, 1);

    // The page is drawn by the report; the preview's printer stands for the
    // report's own while it records the page.
    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        // The painter starts on the first page by itself, so newPage is called only between pages:
        // twice for three pages.
        QPainter painter(printer);
        for (int page = 1; page <= m_report->pageCount(); ++page) {
            if (page > 1)
                printer->newPage();
            m_report->paintPage(painter);
        }
    });
    connect(QRPreview1, &QPrintPreviewWidget::previewChanged, this, &TFrmPreview::QRPreview1PageAvailable);

    // The preview widget does not hand out its inner view, so it is looked up among the children.
    // Mouse events of a graphics view go to its viewport, and that is where the filter has to sit.
    if (auto* view = QRPreview1->findChild<QGraphicsView*>()) {
        view->setDragMode(QGraphicsView::NoDrag);
        view->viewport()->setCursor(Qt::PointingHandCursor);
        view->viewport()->installEventFilter(this);
    }
    // Only the window's own record is reset here; the widget gets its factor when previewChanged
    // arrives.
    m_zoom = 100;
    m_zoomState = ZoomState::ZoomOther;
}

void TFrmPreview::SetZoom(int zoom)
{
    if (zoom < MinZoom || zoom > MaxZoom)
        return;
    m_zoom = zoom;
    m_zoomState = ZoomState::ZoomOther;
    applyZoom();
}

void TFrmPreview::applyZoom()
{
    if (QRPreview1)
        QRPreview1->setZoomFactor(m_zoom / 100.0);
}

QSizeF TFrmPreview::pageSizeOnScreen() const
{
    if (!m_report || !QRPreview1)
        return QSizeF();
    // A point is 1/72 inch. A sheet 595 points wide on a 96 dpi screen gives 595 x 96 / 72, about
    // 793 pixels.
    const QSizeF points = m_report->printer().pageLayout().fullRectPoints().size();
    return QSizeF(points.width() * QRPreview1->logicalDpiX() / 72.0,
                  points.height() * QRPreview1->logicalDpiY() / 72.0);
}

int TFrmPreview::FitZoom() const
{
    const QSizeF page = pageSizeOnScreen();
    // Without a page there is nothing to divide by, and the present zoom is kept.
    if (!QRPreview1 || page.width() <= 0 || page.height() <= 0)
        return m_zoom;
    // The factor 95 leaves a twentieth of the area free. For a page of 793 x 1123 pixels in an
    // area of 870 x 420, across is 104 and down is 36, so 36 is taken and the whole page fits.
    const long across = std::lround(95.0 * QRPreview1->width() / page.width());
    const long down = std::lround(95.0 * QRPreview1->height() / page.height());
    return int(std::clamp<long>(std::min(across, down), MinZoom, MaxZoom));
}

void TFrmPreview::ZoomToFit()
{
    // Does not go through SetZoom, which would mark the zoom as ZoomOther. FitZoom has already
    // clamped the value.
    m_zoom = FitZoom();
    applyZoom();
    m_zoomState = ZoomState::ZoomToFit;
}

void TFrmPreview::BitBtn1Click()
{
    ZoomToFit();
}

void TFrmPreview::BitBtn2Click()
{
    SetZoom(100);
}

void TFrmPreview::BitBtn3Click()
{
    if (!m_report)
        return;
    QPrinter& printer = m_report->printer();
    // The setup dialog opens with the report's paper and orientation, not with what an earlier
    // print left on the printer.
    m_report->applyPageTo(printer);
    if (!prompts().printerSetup(printer))
        return;
    // The printer keeps the other choices for the next print; the page
    // takes the orientation, and the paper stays the card's.
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    m_report->page().setOrientation(chosen == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                     : PageOrientation::Portrait);
    m_report->applyPageTo(printer);
    // Another printer may have been chosen, and its shift must reach the report before the preview
    // is painted again.
    LoadOffsets();
    if (QRPreview1)
        QRPreview1->updatePreview();
}

void TFrmPreview::BitBtn4Click()
{
    if (m_report)
        PrintTo(m_report->printer());
}

void TFrmPreview::BtnCalibrationClick()
{
    if (m_report)
        PrintCalibrationTo(m_report->printer());
}

void TFrmPreview::PrintTo(QPrinter& printer)
{
    if (!m_report)
        return;
    runWithProgress([this, &printer](const std::function<bool(int, int)>& progress) {
        // Only Failed brings up the error message; a print ended with any other result closes
        // quietly.
        return m_report->print(printer, progress) != PrintReport::PrintResult::Failed;
    });
}

void TFrmPreview::PrintCalibrationTo(QPrinter& printer)
{
    if (!m_report)
        return;
    runWithProgress([this, &printer](const std::function<bool(int, int)>& progress) {
        return CalibrationPage::print(*m_report, printer, progress) != PrintReport::PrintResult::Failed;
    });
}

void TFrmPreview::runWithProgress(const PrintJob& job)
{
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, 1, this);
    progress.setWindowTitle(QStringLiteral("Print"));
    progress.setWindowModality(Qt::WindowModal);
    // Shows the window at once; by default Qt waits to see whether the work takes long.
    progress.setMinimumDuration(0);
    // With these two on, the window would reset and hide itself when the value reaches the
    // maximum, while the job may still be running.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const bool printed = job([&progress](int done, int total) {
        progress.setMaximum(total);
        // done counts finished pages, so the label names the next one: of 3 pages, 0 shows 1, and
        // 3 stays at 3.
        progress.setLabelText(QStringLiteral("Printing page %1 of %2").arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done);
        // The job runs in the window's own thread, so a click on Cancel is handled only when
        // events are let through here. The false returned below then tells the job to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Closed before the error message, so that the two do not stand on screen together.
    progress.close();
    if (!printed)
        prompts().error(QStringLiteral("The printer could not print the card. Please check the printer and try again."));
}

void TFrmPreview::BitBtn5Click()
{
    close();
}

void TFrmPreview::QRPreview1Click()
{
    // Goes by the number and not by m_zoomState: from 150 % a click leads to 100 %, and the next
    // one to the whole page.
    if (m_zoom == 100)
        ZoomToFit();
    else
        BitBtn2Click();
}

void TFrmPreview::QRPreview1PageAvailable()
{
    // The view scrolls over the page itself, without the wide border the
    // preview widget lays around it, so a page that fits needs no scroll bar.
    if (auto* view = QRPreview1 ? QRPreview1->findChild<QGraphicsView*>() : nullptr) {
        if (view->scene() && m_report) {
            // The page item is the sheet with a border for its shadow around
            // it; the sheet lies in its middle.
            QPrinter& printer = m_report->printer();
            // Taken at the printer's resolution, the unit in which the preview scene is laid out.
            const QSizeF sheet = printer.pageLayout().fullRectPixels(printer.resolution()).size();
            QRectF rect(QPointF(0, 0), sheet);
            rect.moveCenter(view->scene()->itemsBoundingRect().center());
            view->setSceneRect(rect);
        }
    }
    // A page from SetReport or the printer setup starts at 100 %; a redraw for a new shift skips
    // this.
    if (!m_keepZoom)
        BitBtn2->click();
}

bool TFrmPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the page's viewport alone, so watched needs no check. The release
    // is passed on afterwards, and the view still sees it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QRPreview1Click();
    return QDialog::eventFilter(watched, event);
}
