#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>

// Puts the cards used first on the recent cards (RecentCards) a moment after
// their use, all of them in one write, so that an open or a save does not
// wait for the user's settings to reach the disk. What is still to be written
// is written at writeNow() and when the writer goes.
class RecentCardsWriter : public QObject {
    Q_OBJECT
public:
    // How long after the first use not yet written the write comes.
    static constexpr int kDelayMs = 1000;

    explicit RecentCardsWriter(QObject* parent = nullptr);
    ~RecentCardsWriter() override;

    void cardUsed(const QString& folder);

    // Writes what is pending now. False, with the reason in error, when the
    // user's settings cannot be written; the folders are not tried again.
    bool writeNow(QString* error = nullptr);

signals:
    // A write that came after the delay failed.
    void writeFailed(const QString& error);

private:
    QStringList m_used; // oldest first
    QTimer m_timer;
};
