#include "card/card_renderer.h"

#include "card/card_folder.h"
#include "card/twips.h"
#include "formats/rtf_reader.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/work_progress.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The rectangle with these edges (right and bottom just outside it), or an
// empty one when its size is not positive or beyond what a QRect holds, which
// only a damaged card file asks for.
QRect rectFromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    constexpr qint64 maxSize = std::numeric_limits<int>::max();
    if (right <= left || bottom <= top || right - left > maxSize || bottom - top > maxSize)
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right - 1), int(bottom - 1)));
}

QRect toQRect(const CardRect& r)
{
    return rectFromEdges(r.Left, r.Top, r.Right, r.Bottom);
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

// Throws FileError for a card too large to draw, which only a damaged card
// file asks for.
void checkDrawable(const CardRecord& record)
{
    if (!CardSizeDrawable(record.CardWidth(), record.CardHeight()))
        throw FileError(
            QCoreApplication::translate(
                "CardRenderer", "The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.")
                .arg(record.CardWidth())
                .arg(record.CardHeight()));
}

std::vector<CardPicture> loadFrames(const CardRecord& record, const QString& folder)
{
    std::vector<CardPicture> frames;
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (!record.PicUsed(frame))
            continue;
        // A picture from elsewhere is left out (CardFolder::picturesOutside).
        const QString file = CardFolder::pictureFile(folder, record.PicFile(frame));
        if (file.isEmpty())
            continue;
        QImage picture = CardFolder::loadBitmap(file);
        const QRect target = toQRect(record.PicRect(frame));
        if (target.width() > 0 && target.height() > 0)
            frames.push_back(CardPicture{std::move(picture), target});
    }
    return frames;
}

// The background, or a null image when it lies outside the folder.
QImage loadBackground(const CardRecord& record, const QString& folder)
{
    const QString file = CardFolder::pictureFile(folder, record.BackgroundFile());
    return file.isEmpty() ? QImage() : CardFolder::loadBitmap(file);
}

// White, the frames, then the background (already cut) stretched over the
// card, in card pixels.
void paintPictures(QPainter& painter, const QSize& cardSize, const std::vector<CardPicture>& frames,
                   const QImage& background)
{
    const QRect card(QPoint(0, 0), cardSize);
    painter.fillRect(card, Qt::white);
    auto* standIns = dynamic_cast<PictureStandIns*>(painter.device());
    const auto draw = [&](const QRect& target, const QImage& picture) {
        if (standIns)
            painter.drawImage(target, standIns->standIn(picture, painter.transform().mapRect(QRectF(target))));
        else
            painter.drawImage(target, picture);
    };
    for (const CardPicture& frame : frames)
        draw(frame.target, frame.image);
    if (!background.isNull())
        draw(card, background);
}

// The pictures composed on a new image: any picture sizes and formats.
QImage composeOnWhite(const std::vector<CardPicture>& frames, QImage background, const CardRecord& record,
                      bool anyFrame)
{
    QImage card(record.CardWidth(), record.CardHeight(), QImage::Format_RGB32);
    if (anyFrame)
        cutTransparentColor(background, record.TransparentColor());
    QPainter painter(&card);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Bands of rows, each drawn whole, so that the work's progress is told
    // and it can stop between them; a band shows what the whole would.
    constexpr int kBandRows = 256;
    for (int top = 0; top < card.height(); top += kBandRows) {
        continueWork(top, card.height());
        painter.setClipRect(QRect(0, top, card.width(), kBandRows));
        paintPictures(painter, card.size(), frames, background);
    }
    return card;
}

// The column just right of a rectangle, kept within 0 .. width.
int rightEdge(const QRect& rect, int width)
{
    return int(qBound(qint64(0), qint64(rect.left()) + rect.width(), qint64(width)));
}

// A frame's picture stretched to its rectangle, a band of rows at a time, as
// drawing it stretched over white on the card would leave it. A picture of
// the rectangle's size is read as it is; a stretched one is drawn into a
// small band buffer, so that no picture of the frame's size is made.
class StretchedFrame {
public:
    StretchedFrame(const CardPicture& frame, int cardWidth)
        : m_frame(frame)
        , m_direct(frame.image.size() == frame.target.size())
        // The band starts at the card's left edge when the frame reaches past
        // it: the picture is then drawn from the same place, with the same
        // stretch, as on the card.
        , m_bandLeft(qMax(0, frame.target.left()))
        , m_bandWidth(qMax(1, rightEdge(frame.target, cardWidth) - m_bandLeft))
    {
        if (m_direct && m_frame.image.format() != QImage::Format_RGB32)
            m_frame.image.convertTo(QImage::Format_RGB32);
    }

    const QRect& target() const { return m_frame.target; }

    // Makes the card rows top .. top + count - 1 ready to be read.
    void prepareBand(int top, int count)
    {
        if (m_direct)
            return;
        const int first = qMax(top, m_frame.target.top());
        const int last = qMin(top + count - 1, m_frame.target.bottom());
        if (first > last)
            return;
        if (m_band.isNull() || m_band.height() < count)
            m_band = QImage(m_bandWidth, count, QImage::Format_RGB32);
        m_bandTop = first;
        m_band.fill(Qt::white);
        QPainter painter(&m_band);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_frame.target.translated(-m_bandLeft, -first), m_frame.image);
    }

    // The card column of the first pixel that row() hands out.
    int origin() const { return m_direct ? m_frame.target.left() : m_bandLeft; }

    // The pixels of card row y, from card column origin() on.
    const QRgb* row(int y) const
    {
        if (m_direct)
            return reinterpret_cast<const QRgb*>(m_frame.image.constScanLine(y - m_frame.target.top()));
        return reinterpret_cast<const QRgb*>(m_band.constScanLine(y - m_bandTop));
    }

private:
    CardPicture m_frame;
    bool m_direct;
    int m_bandLeft;
    int m_bandWidth;
    QImage m_band;
    int m_bandTop = 0;
};

// Columns left .. right - 1 of a card row and what shows through the
// transparent colour there: a frame's row of pixels, which starts at card
// column origin, or white when there is none.
struct Run {
    int left;
    int right;
    const QRgb* pixels;
    int origin;
};

// Cuts card row y into runs by the frames over it, the last frame on top;
// split is room for the work.
void runsOfRow(const std::vector<StretchedFrame>& frames, int y, int width, std::vector<Run>& runs,
               std::vector<Run>& split)
{
    runs.assign(1, Run{0, width, nullptr, 0});
    for (const StretchedFrame& frame : frames) {
        const QRect& target = frame.target();
        if (y < target.top() || y > target.bottom())
            continue;
        const int left = qBound(0, target.left(), width);
        const int right = rightEdge(target, width);
        if (left >= right)
            continue;
        // The frame covers what lies under it: split the runs at its edges.
        split.clear();
        for (const Run& run : runs) {
            if (run.left < left)
                split.push_back(Run{run.left, qMin(run.right, left), run.pixels, run.origin});
            if (run.right > right)
                split.push_back(Run{qMax(run.left, right), run.right, run.pixels, run.origin});
        }
        split.push_back(Run{left, right, frame.row(y), frame.origin()});
        runs.swap(split);
    }
}

// Replaces each pixel of the key colour by the pixel beside it in from.
void fillKeyed(QRgb* line, int count, QRgb key, const QRgb* from)
{
    for (int x = 0; x < count; ++x)
        line[x] = (line[x] & 0xFFFFFF) == key ? from[x] : line[x];
}

void fillKeyed(QRgb* line, int count, QRgb key, QRgb with)
{
    for (int x = 0; x < count; ++x)
        line[x] = (line[x] & 0xFFFFFF) == key ? with : line[x];
}

// The same picture built inside an opaque background of the card's size, in
// one pass: each pixel of the transparent colour takes the pixel of the last
// frame over it, or white. No second card-sized image is made.
QImage composeInBackground(const std::vector<CardPicture>& frames, QImage background, const CardRecord& record,
                           bool anyFrame)
{
    if (background.format() != QImage::Format_RGB32)
        background.convertTo(QImage::Format_RGB32);
    if (!anyFrame)
        return background;

    std::vector<StretchedFrame> stretched;
    for (const CardPicture& frame : frames)
        stretched.emplace_back(frame, background.width());
    const QRgb key = keyOf(record.TransparentColor());
    const QRgb white = qRgb(255, 255, 255);
    const int width = background.width();
    // Bands of about 64 KB of the widest frame: they come from the heap
    // without page faults and stay in the cache while they are read.
    int widest = 1;
    for (const CardPicture& frame : frames)
        widest = qMax(widest, qMin(frame.target.width(), width));
    const int kBandRows = qMax(8, (64 << 10) / (widest * 4));
    std::vector<Run> runs;
    std::vector<Run> split;
    for (int top = 0; top < background.height(); top += kBandRows) {
        continueWork(top, background.height());
        const int bottom = qMin(top + kBandRows, background.height());
        for (StretchedFrame& frame : stretched)
            frame.prepareBand(top, kBandRows);
        for (int y = top; y < bottom; ++y) {
            runsOfRow(stretched, y, width, runs, split);
            auto* line = reinterpret_cast<QRgb*>(background.scanLine(y));
            for (const Run& run : runs) {
                if (run.pixels)
                    fillKeyed(line + run.left, run.right - run.left, key, run.pixels + (run.left - run.origin));
                else
                    fillKeyed(line + run.left, run.right - run.left, key, white);
            }
        }
    }
    return background;
}

// The whole lines of a laid-out document that fit within height: the height
// down to the first line that does not fit, and the document position from
// which on no text shows (-1 when all of it shows).
struct WholeLines {
    qreal height;
    int hiddenFrom;
};

// Where the hidden text of a block starts when its line `line` is the first
// that does not fit: that line's start, or the block's own start (with the
// separator before it) for its first line. A justified block keeps its lines
// whole, since its last line would lose its justification.
int hiddenFromLine(const QTextBlock& block, const QTextLine& line)
{
    if (line.lineNumber() == 0)
        return qMax(0, block.position() - 1);
    if (block.blockFormat().alignment() & Qt::AlignJustify) {
        const QTextBlock next = block.next();
        return next.isValid() ? next.position() - 1 : -1;
    }
    return block.position() + line.textStart();
}

WholeLines wholeLinesWithin(QTextDocument& document, qreal height)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    WholeLines fit{height, -1};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        if (fit.hiddenFrom >= 0 && blockRect.top() > height)
            break; // the blocks below are not laid out at all
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockRect.top() + line.y();
            if (top + line.height() <= height)
                continue;
            fit.height = qMin(fit.height, top);
            if (fit.hiddenFrom < 0)
                fit.hiddenFrom = hiddenFromLine(block, line);
        }
    }
    return fit;
}

// Removes the text from position on, so that a PDF holds no text that the
// clip hides; what shows does not change.
void removeFrom(QTextDocument& document, int position)
{
    if (position < 0)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// A copy of the first `length` characters of a document, with its settings.
std::unique_ptr<QTextDocument> copyOfStart(const QTextDocument& source, int length)
{
    auto copy = std::make_unique<QTextDocument>();
    copy->setUndoRedoEnabled(false);
    copy->setDefaultFont(source.defaultFont());
    copy->setDefaultTextOption(source.defaultTextOption());
    copy->setIndentWidth(source.indentWidth());
    copy->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    QTextCursor start(source.begin());
    start.setPosition(length, QTextCursor::KeepAnchor);
    QTextCursor(copy.get()).insertFragment(QTextDocumentFragment(start));
    return copy;
}

// Whether a part of a text, laid out, has a line that starts at or below
// height, so that the box shows none of the text after the part. It is laid
// out only down to that line.
bool fillsBox(QTextDocument& part, qreal height)
{
    QAbstractTextDocumentLayout* layout = part.documentLayout();
    for (QTextBlock block = part.begin(); block.isValid(); block = block.next()) {
        const qreal top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        if (lines && lines->lineCount() > 0 && top + lines->lineAt(lines->lineCount() - 1).y() >= height)
            return true;
    }
    return false;
}

// A copy of as much of the text as a box of this size can show, laid out at
// its width: the document's owner keeps its own layout and undo history, and a
// long text is neither copied nor laid out beyond what shows. Lines before the
// last of a part are laid out as in the whole document, so a part that fills
// the box shows what the whole would. A document that holds only the start of
// its text is read on from its RTF while the box shows more.
std::unique_ptr<QTextDocument> visiblePart(const CardText& text, qreal width, qreal height)
{
    const QTextDocument* source = text.document;
    std::unique_ptr<QTextDocument> readOn;
    bool sourceWhole = text.rtfToReadOn.isEmpty();
    for (qint64 length = 4 * 1024;; length *= 4) {
        const int held = source->characterCount() - 1; // without the document's last separator
        if (length >= held) {
            std::unique_ptr<QTextDocument> all(source->clone());
            all->setTextWidth(width);
            if (sourceWhole || fillsBox(*all, height))
                return all;
            readOn = std::make_unique<QTextDocument>();
            sourceWhole = !RtfReader::readStart(text.rtfToReadOn, readOn.get(), std::max<qint64>(held, length) * 4);
            source = readOn.get();
            continue;
        }
        std::unique_ptr<QTextDocument> part = copyOfStart(*source, int(length));
        part->setTextWidth(width);
        if (fillsBox(*part, height))
            return part;
    }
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
    checkDrawable(record);
    const bool anyFrame = record.PicUsed(1) || record.PicUsed(2);
    const std::vector<CardPicture> frames = loadFrames(record, folder);
    QImage background = loadBackground(record, folder);

    const bool opaque = !background.hasAlphaChannel()
        && std::none_of(frames.begin(), frames.end(), [](const CardPicture& f) { return f.image.hasAlphaChannel(); });
    if (opaque && background.size() == QSize(record.CardWidth(), record.CardHeight()))
        return composeInBackground(frames, std::move(background), record, anyFrame);
    return composeOnWhite(frames, std::move(background), record, anyFrame);
}

void drawText(QPainter& painter, const CardText& text, int dpiX, int dpiY, const QPalette& palette)
{
    if (!text.document)
        return;
    const CardRect& r = text.rect;
    const QRect area = rectFromEdges(throughTwips(dpiX, r.Left), throughTwips(dpiY, r.Top),
                                     throughTwips(dpiX, r.Right), throughTwips(dpiY, r.Bottom));
    if (area.isEmpty())
        return;

    const std::unique_ptr<QTextDocument> document = visiblePart(text, area.width(), area.height());
    const WholeLines fit = wholeLinesWithin(*document, area.height());
    removeFrom(*document, fit.hiddenFrom);
    const qreal visibleHeight = fit.height;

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

CardPainting::CardPainting(const CardRecord& record, const QString& folder)
    // A card file may give a size below zero; such a card is empty.
    : m_size(QSize(record.CardWidth(), record.CardHeight()).expandedTo(QSize(0, 0)))
{
    checkDrawable(record);
    m_frames = loadFrames(record, folder);
    if (trimBlanksAndControls(record.BackgroundFile()).isEmpty())
        return;
    m_background = loadBackground(record, folder);
    if (record.PicUsed(1) || record.PicUsed(2))
        cutTransparentColor(m_background, record.TransparentColor());
}

void CardPainting::paint(QPainter& painter, const QList<CardText>& texts, int textDpi, const QPalette& palette) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A PDF keeps the pictures' pixels as they are instead of as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setClipRect(QRect(QPoint(0, 0), m_size), Qt::IntersectClip);
    paintPictures(painter, m_size, m_frames, m_background);
    for (const CardText& text : texts)
        CardRenderer::drawText(painter, text, textDpi, textDpi, palette);
    painter.restore();
}
