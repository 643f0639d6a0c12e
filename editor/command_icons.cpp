/*
 * Paints a command's picture with QPainter onto a transparent 32 by 32 pixmap and wraps it in an
 * icon. commandIcon picks the drawing function by the enum value and hands it the painter. Each
 * function sets its own pen and brush, so from the caller it relies on nothing but the
 * antialiasing. The New and Paper Set pictures are both laid over the same sheet of paper, drawn
 * by drawPage.
 */
#include "editor/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The sheet spans 7 to 26 across and 3 to 29 down, with its upper right corner cut off between
// (20, 3) and (26, 9); the last two lines draw the fold there. The outline pen and the fill stay
// set on the painter, so a caller that draws on top must set its own.
void drawPage(QPainter& p, const QColor& fill)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 80), 1.5));
    p.setBrush(fill);
    p.drawPath(page);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

void drawNew(QPainter& p)
{
    drawPage(p, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 60, 90));
    QPainterPath heart;
    // Two curves run from the lower tip up to the notch and back. Their control points mirror each
    // other about x = 16.5 (8 and 25, 10 and 23), so a change on one side needs the same on the
    // other.
    heart.moveTo(16.5, 24);
    heart.cubicTo(8, 18, 10, 11, 16.5, 14.5);
    heart.cubicTo(23, 11, 25, 18, 16.5, 24);
    p.drawPath(heart);
}

void drawOpen(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 20), 1.5));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(3, 8, 24, 19));
    p.setBrush(QColor(250, 220, 120));
    // Drawn last, so that it covers the back of the folder; its lower edge lies 4 pixels to the
    // left of the upper one, which gives the slant.
    QPolygonF flap({QPointF(7, 13), QPointF(30, 13), QPointF(26, 27), QPointF(3, 27)});
    p.drawPolygon(flap);
}

void drawDisk(QPainter& p, const QColor& body)
{
    p.setPen(QPen(QColor(30, 40, 80), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void drawSaveAs(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(QRectF(3, 6, 26, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 70));
    p.drawPolygon(QPolygonF({QPointF(4, 25), QPointF(13, 14), QPointF(20, 21), QPointF(24, 17), QPointF(28, 25)}));
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(QPointF(22, 11), 3, 3);
}

void drawPaperSet(QPainter& p)
{
    drawPage(p, QColor(250, 250, 240));
    p.setPen(QPen(QColor(200, 120, 30), 2));
    p.drawLine(QPointF(10, 25), QPointF(23, 12));
    // Each end of the diagonal gets two legs 5 pixels long, which makes it a double-headed arrow.
    p.drawLine(QPointF(10, 25), QPointF(10, 20));
    p.drawLine(QPointF(10, 25), QPointF(15, 25));
    p.drawLine(QPointF(23, 12), QPointF(23, 17));
    p.drawLine(QPointF(23, 12), QPointF(18, 12));
}

void drawPrint(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 220, 80));
    p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
}

void drawExit(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(5, 3, 14, 26));
    // Round caps let the three strokes meet at (29, 16) without a notch in the arrow's tip.
    p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(14, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

void drawHelp(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 140), 1.5));
    p.setBrush(QColor(70, 130, 220));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font;
    font.setBold(true);
    // Given in pixels, not points, so that the mark keeps its proportion to the 26-pixel disc at
    // any screen resolution.
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

}

QIcon commandIcon(CommandIcon which)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case CommandIcon::New: drawNew(painter); break;
    case CommandIcon::Open: drawOpen(painter); break;
    case CommandIcon::Save: drawDisk(painter, QColor(60, 90, 170)); break;
    case CommandIcon::SaveAs: drawSaveAs(painter); break;
    case CommandIcon::PaperSet: drawPaperSet(painter); break;
    case CommandIcon::Print: drawPrint(painter); break;
    case CommandIcon::Exit: drawExit(painter); break;
    case CommandIcon::Help: drawHelp(painter); break;
    }
    // Painting has to end before the pixmap is shared with the icon.
    painter.end();
    return QIcon(pixmap);
}
