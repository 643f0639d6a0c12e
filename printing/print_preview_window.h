#pragma once
#include <QDialog>
#include <QPointF>
#include <functional>

class PrintReport;
class QDoubleSpinBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The print preview window: a bar of five buttons over the page of a print
// report. It opens at 100 % (screen size) each time a page arrives; a click
// on the page switches between 100 % and the whole page. Beside the buttons,
// the printer's calibrated shift and the calibration page.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreviewWindow(QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    enum class ZoomState { WholePage, Other };
    static constexpr int MinZoom = 2;
    static constexpr int MaxZoom = 2000;

    // The report whose printer object the preview shows and prints; not
    // owned, and it must outlive the window or be replaced first.
    void setReport(PrintReport* report);
    PrintReport* report() const { return m_report; }
    // Shows the report maximized, modally, until the window is closed.
    void showReport(PrintReport& report);

    // zoom in percent of screen size; values outside 2 to 2000 are ignored.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    ZoomState zoomState() const { return m_zoomState; }
    // The whole page: the smaller of 95 x width / page width and
    // 95 x height / page height of the preview area, page sizes at 100 %.
    void zoomToFit();
    int fitZoom() const;
    // The page's size at 100 %, in screen pixels.
    QSizeF pageSizeOnScreen() const;

    // Prints the report onto printer with a progress window that can cancel.
    void printTo(QPrinter& printer);
    // Prints the calibration page of the report's paper and shift the same way.
    void printCalibrationTo(QPrinter& printer);

    // The printer the shift is kept for: its name, and whether it takes a
    // shift at all (a file printer does not).
    struct PrinterIdentity {
        QString name;
        bool takesOffset = false;
    };
    static PrinterIdentity identify(const QPrinter& printer);
    // Tests without real printers stand one in; empty restores identify.
    static void setPrinterIdentityForTesting(std::function<PrinterIdentity(const QPrinter&)> identity);
    // The printer the shown shift belongs to.
    const PrinterIdentity& offsetPrinter() const { return m_offsetPrinter; }

    // The shift shown, in millimetres: x to the right, y down.
    QPointF offset() const;

    void showWholePage();
    void showActualSize();
    void printerSetup();
    void print();
    void closePreview();
    void toggleZoom();
    void pageAvailable();
    void printCalibration();
    // Shows the shift stored for the report's printer and gives it to the report.
    void loadOffsets();
    // Gives the shown shift to the report, stores it and redraws the page.
    void offsetChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void createPreviewArea();
    void applyZoom();
    void createOffsetControls();
    // A print that reports progress; false when the printer failed.
    using PrintJob = std::function<bool(const std::function<bool(int, int)>& progress)>;
    void runWithProgress(const PrintJob& job);

    QWidget* buttonBar = nullptr;
    QPushButton* wholePageButton = nullptr;
    QPushButton* actualSizeButton = nullptr;
    QPushButton* printerSetupButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* calibrationButton = nullptr;
    QLabel* shiftRightLabel = nullptr;
    QLabel* shiftDownLabel = nullptr;
    QDoubleSpinBox* shiftRightBox = nullptr;
    QDoubleSpinBox* shiftDownBox = nullptr;
    QPrintPreviewWidget* pageView = nullptr;

    PrintReport* m_report = nullptr;
    int m_zoom = 100;
    ZoomState m_zoomState = ZoomState::Other;
    PrinterIdentity m_offsetPrinter;
    // The page is redrawn for a new shift, not a new page: the zoom stays.
    bool m_keepZoom = false;
    bool m_offsetFailureShown = false;
};
