#pragma once
#include "find_control.h"
#include "printing/print_preview_window.h"

#include <QDoubleSpinBox>
#include <QPrintPreviewWidget>
#include <QPushButton>

// The print preview's controls, found by their object names.

// A button of the bar: "wholePageButton", "actualSizeButton",
// "printerSetupButton", "printButton", "closeButton", "calibrationButton".
inline QPushButton* previewButton(const PrintPreviewWindow& preview, const char* name)
{
    return findControl<QPushButton>(preview, QLatin1String(name));
}

inline QWidget* previewButtonBar(const PrintPreviewWindow& preview)
{
    return findControl<QWidget>(preview, QStringLiteral("buttonBar"));
}

// The shift in millimetres, to the right and down.
inline QDoubleSpinBox* shiftRightBox(const PrintPreviewWindow& preview)
{
    return findControl<QDoubleSpinBox>(preview, QStringLiteral("shiftRightBox"));
}

inline QDoubleSpinBox* shiftDownBox(const PrintPreviewWindow& preview)
{
    return findControl<QDoubleSpinBox>(preview, QStringLiteral("shiftDownBox"));
}

// The page, once a report has arrived; null before.
inline QPrintPreviewWidget* pageView(const PrintPreviewWindow& preview)
{
    return preview.findChild<QPrintPreviewWidget*>(QStringLiteral("pageView"));
}
