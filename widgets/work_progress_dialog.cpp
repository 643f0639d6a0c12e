#include "widgets/work_progress_dialog.h"

#include <QProgressDialog>

int WorkProgressDialog::showAfterMs = 500;

namespace {
constexpr int kSteps = 1000;
}

WorkProgressDialog::WorkProgressDialog(QWidget* window, const QString& label)
    // Qt's own Cancel button, in the desktop's language.
    : m_dialog(std::make_unique<QProgressDialog>(window))
{
    m_dialog->setLabelText(label);
    m_dialog->setRange(0, kSteps);
    m_dialog->setObjectName(QStringLiteral("workProgress"));
    m_dialog->setWindowTitle(label);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(showAfterMs);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    // The clock starts with the work.
    m_dialog->setValue(0);
}

WorkProgressDialog::~WorkProgressDialog() = default;

bool WorkProgressDialog::advance(qint64 done, qint64 total)
{
    if (m_dialog->wasCanceled())
        return false;
    // At most one step below the end: the end would close it while work goes on.
    const int step = total > 0 ? int(qBound(qint64(1), done * kSteps / total, qint64(kSteps - 1))) : 1;
    m_dialog->setValue(step);
    return !m_dialog->wasCanceled();
}

bool WorkProgressDialog::cancelled() const
{
    return m_dialog->wasCanceled();
}
