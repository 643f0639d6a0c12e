#pragma once
#include "card/card_record.h"

#include <QImage>
#include <QWidget>

// The card canvas: shows the composed card picture stretched to its bounds,
// composed from the record it is given and the pictures of the card's
// folder. Failures throw FileError, which the window reports.
class CardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CardCanvas(QWidget* parent = nullptr);

    const CardRecord& cardRecord() const { return m_record; }
    // Stores the record; composes again only when the composition differs.
    void setCardRecord(const CardRecord& record);

    QString picturePath() const { return m_picPath; }
    // Stored without leading and trailing blanks and control characters.
    void setPicturePath(const QString& path);

    // White, frame 1, frame 2, then the background (transparent in
    // TransparentColor when a frame is used), all stretched.
    void compose();

    // The picture shown, at the canvas's size; null before the first compose.
    const QImage& picture() const { return m_picture; }

    // Everything a load changes, so that a failed load can put the previous card back.
    struct State {
        CardRecord record;
        QString picPath;
        QImage picture;
        QSize size;
    };
    State saveState() const { return State{m_record, m_picPath, m_picture, size()}; }
    void restoreState(const State& state);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CardRecord m_record;
    QString m_picPath;
    QImage m_picture;
    bool m_pressed = false;
};
