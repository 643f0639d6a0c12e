#pragma once
#include "system/work_progress.h"

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The progress of long work in the designer and, for as long as it lives, the
// progress in scope (WorkProgressScope): a dialog with a bar and Cancel,
// modal to the window, that shows only once the work has taken longer than
// a moment (showAfterMs). While it shows, the window's events are handled
// at each step, so Cancel can be pressed; the work then stops at its next step.
class WorkProgressDialog : public WorkProgress {
public:
    WorkProgressDialog(QWidget* window, const QString& label);
    ~WorkProgressDialog() override;

    bool advance(qint64 done, qint64 total) override;
    // Whether Cancel was pressed.
    bool cancelled() const;

    // How long work runs before the dialog shows, in milliseconds (500; tests set 0).
    static int showAfterMs;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    WorkProgressScope m_scope{this};
};
