/*
 * Holds a card's record, its picture path and the picture composed from them, and paints that
 * picture over the whole widget. A new path alone does not compose again: the caller sets it
 * before a differing record, or calls compose() itself.
 */
#include "editor/card_canvas.h"

#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "system/file_names.h"
#include "system/file_set_writer.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
    , m_record(CardRecord::newCard())
{
    setObjectName(QStringLiteral("canvas"));
    resize(m_record.CardWidth(), m_record.CardHeight());
}

void CardCanvas::setCardRecord(const CardRecord& record)
{
    // Compared before m_record is overwritten; a record that differs elsewhere is still stored,
    // without the cost of composing.
    const bool changed = !SameComposition(record, m_record);
    m_record = record;
    if (changed)
        compose();
}

void CardCanvas::setPicturePath(const QString& path)
{
    const QString trimmed = trimBlanksAndControls(path);
    if (trimmed != m_picPath)
        m_picPath = trimmed;
}

void CardCanvas::compose()
{
    QImage composed = CardRenderer::compose(m_record, m_picPath);
    // Without a result the previous picture and size stay.
    if (composed.isNull())
        return;
    resize(composed.size());
    m_picture = std::move(composed);
    update();
}

void CardCanvas::restoreState(const State& state)
{
    // The saved picture is put back as it was, so no file has to be read.
    m_record = state.record;
    m_picPath = state.picPath;
    m_picture = state.picture;
    resize(state.size);
    update();
}

void CardCanvas::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}

void CardCanvas::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void CardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the canvas; dragging out cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
