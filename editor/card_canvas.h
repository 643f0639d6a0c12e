#pragma once
#include "card/card_record.h"

#include <QImage>
#include <QWidget>

#include <memory>

class CardPainting;

// The card canvas: shows the card's pictures, composed from the record it is
// given and the pictures of the card's folder, at a zoom: the canvas is the
// card's size times the zoom. At 100 % on a screen of one device pixel per
// pixel it shows the composed card picture; at any other scale a picture
// painted from the card's own pictures at that many device pixels, made again
// only when the composition, the zoom or the screen changes. Failures
// throw FileError, which the window reports.
class CardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CardCanvas(QWidget* parent = nullptr);
    ~CardCanvas() override;

    const CardRecord& cardRecord() const { return m_record; }
    // Stores the record; composes again only when the composition differs.
    void setCardRecord(const CardRecord& record);

    QString picturePath() const { return m_picPath; }
    // Stored without leading and trailing blanks and control characters.
    void setPicturePath(const QString& path);

    // White, frame 1, frame 2, then the background (transparent in
    // TransparentColor when a frame is used), all stretched.
    void compose();

    // The composed card, at the card's size; null before the first compose.
    const QImage& picture() const { return m_picture; }

    // The card's size in card pixels, which the canvas shows times the zoom.
    QSize cardSize() const { return m_cardSize; }
    qreal zoom() const { return m_zoom; }
    // Resizes the canvas to the card's size times zoom.
    void setZoom(qreal zoom);
    // The picture painted at the canvas's size in device pixels, with their
    // ratio set; at a scale of one, picture().
    QImage viewPicture();

    // Everything a load changes, so that a failed load can put the previous card back.
    struct State {
        CardRecord record;
        QString picPath;
        QImage picture;
        QSize size;
    };
    State saveState() const { return State{m_record, m_picPath, m_picture, m_cardSize}; }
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
    void fitToZoom();
    // The device pixels per card pixel of the view picture.
    qreal viewScale() const;

    QImage m_picture;
    // The size the card was composed at, which the zoom scales.
    QSize m_cardSize;
    qreal m_zoom = 1.0;
    QImage m_view;
    std::unique_ptr<CardPainting> m_painting;
    bool m_pressed = false;
};
