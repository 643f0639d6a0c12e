#pragma once
#include "card/card_recovery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QLockFile;

// Keeps the recovery copy of the open card while it has unsaved changes:
// after a change it writes the copy that gather() returns, at most once per
// interval (30 seconds unless set), and holds a lock beside the copy so that
// another running designer does not offer it for restoring.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 30000;

    // gather returns the copy to write, or one without a card folder when
    // there is nothing unsaved to keep.
    explicit RecoveryKeeper(std::function<RecoveryCopy()> gather, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    void setInterval(int milliseconds) { m_intervalMs = milliseconds; }
    // Something changed: a copy is written when the interval allows.
    void noteChange();
    // Writes the copy now. Throws FileError.
    void writeNow();
    // The card's changes were saved or given up: its copy goes.
    void discard(const QString& cardFolder);

signals:
    void written(const QString& copyFile);
    // Writing failed; the copy on disk is the previous one.
    void failed(const QString& message);

private:
    void lockCopyOf(const QString& cardFolder);

    std::function<RecoveryCopy()> m_gather;
    int m_intervalMs = kDefaultIntervalMs;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    QString m_lockedFolder;
    std::unique_ptr<QLockFile> m_lock;
};

// The lock file that marks a copy as held by a running designer.
QString recoveryLockFileOf(const QString& copyFile);
