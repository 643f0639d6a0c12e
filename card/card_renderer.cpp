#include "card/card_renderer.h"

#include "card/card_folder.h"
#include "card/twips.h"
#include "system/file_error.h"
#include "system/file_names.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

QRect toQRect(const CardRect& r)
{
    return QRect(r.Left, r.Top, r.width(), r.height());
}

QRgb keyOf(qint32 colorRef)
{
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF) & 0xFFFFFF;
}

// Makes every pixel of the key colour fully transparent, in place. The picture
// becomes premultiplied: opaque pixels are the same premultiplied or not, so an
// RGB32 picture is only relabelled.
void cutTransparentColor(QImage& picture, qint32 colorRef)
{
    if (picture.format() == QImage::Format_RGB32)
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    else
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = keyOf(colorRef);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
        }
    }
}

struct FramePicture {
    QImage picture;
    QRect target;
};

std::vector<FramePicture> loadFrames(const CardRecord& record, const QString& folder)
{
    std::vector<FramePicture> frames;
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (!record.PicUsed(frame))
            continue;
        QImage picture = CardFolder::loadBitmap(folder + record.PicFile(frame));
        const QRect target = toQRect(record.PicRect(frame));
        if (target.width() > 0 && target.height() > 0)
            frames.push_back(FramePicture{std::move(picture), target});
    }
    return frames;
}

// Frames drawn over white, the background stretched over them: any picture sizes.
QImage composeOnWhite(const std::vector<FramePicture>& frames, QImage background, const CardRecord& record,
                      bool anyFrame)
{
    QImage card(record.CardWidth(), record.CardHeight(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const FramePicture& frame : frames)
        painter.drawImage(frame.target, frame.picture);
    if (anyFrame)
        cutTransparentColor(background, record.TransparentColor());
    painter.drawImage(QRect(0, 0, card.width(), card.height()), background);
    return card;
}

// The same picture built inside an opaque background of the card's size: its
// transparent holes are filled from below with the frames, the last frame
// first, and what is left with white. No second card-sized image is made.
QImage composeInBackground(const std::vector<FramePicture>& frames, QImage background, const CardRecord& record,
                           bool anyFrame)
{
    if (!anyFrame) {
        if (background.format() != QImage::Format_RGB32)
            background.convertTo(QImage::Format_RGB32);
        return background;
    }
    cutTransparentColor(background, record.TransparentColor());
    {
        QPainter painter(&background);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
            painter.drawImage(frame->target, frame->picture);
        painter.fillRect(background.rect(), Qt::white);
    }
    background.reinterpretAsFormat(QImage::Format_RGB32);
    return background;
}

// Height from the top of a laid-out document down to the first line that does
// not fit wholly within height; lines from there on are left out.
qreal heightOfWholeLines(QTextDocument& document, qreal height)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    qreal fits = height;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockRect.top() + line.y();
            if (top + line.height() > height)
                fits = qMin(fits, top);
        }
    }
    return fits;
}

int throughTwips(int dpi, int pixels)
{
    return TwipsToPixels(dpi, PixelsToTwips(dpi, pixels));
}

} // namespace

namespace CardRenderer {

QImage compose(const CardRecord& record, const QString& folder)
{
    if (trimBlanksAndControls(record.BackgroundFile()).isEmpty())
        return QImage();
    const int width = record.CardWidth();
    const int height = record.CardHeight();
    if (!CardSizeDrawable(width, height))
        throw FileError(QStringLiteral("The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.")
                            .arg(width)
                            .arg(height));
    const bool anyFrame = record.PicUsed(1) || record.PicUsed(2);
    const std::vector<FramePicture> frames = loadFrames(record, folder);
    QImage background = CardFolder::loadBitmap(folder + record.BackgroundFile());

    const bool opaque = !background.hasAlphaChannel()
        && std::none_of(frames.begin(), frames.end(), [](const FramePicture& f) { return f.picture.hasAlphaChannel(); });
    if (opaque && background.size() == QSize(width, height))
        return composeInBackground(frames, std::move(background), record, anyFrame);
    return composeOnWhite(frames, std::move(background), record, anyFrame);
}

void drawText(QPainter& painter, const CardText& text, int dpiX, int dpiY, const QPalette& palette)
{
    if (!text.document)
        return;
    const CardRect& r = text.rect;
    const QRect area(QPoint(throughTwips(dpiX, r.Left), throughTwips(dpiY, r.Top)),
                     QPoint(throughTwips(dpiX, r.Right) - 1, throughTwips(dpiY, r.Bottom) - 1));
    if (area.isEmpty())
        return;

    // A copy laid out at the rectangle's width: the document's owner keeps its
    // own layout and undo history.
    std::unique_ptr<QTextDocument> document(text.document->clone());
    document->setTextWidth(area.width());
    const qreal visibleHeight = heightOfWholeLines(*document, area.height());

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    context.clip = QRectF(0, 0, area.width(), visibleHeight);
    painter.setClipRect(context.clip, Qt::IntersectClip);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
}

void drawTexts(QImage& card, const QList<CardText>& texts, const QPalette& palette)
{
    if (card.isNull() || texts.isEmpty())
        return;
    QPainter painter(&card);
    if (!painter.isActive())
        return;
    for (const CardText& text : texts)
        drawText(painter, text, card.logicalDpiX(), card.logicalDpiY(), palette);
}

} // namespace CardRenderer
