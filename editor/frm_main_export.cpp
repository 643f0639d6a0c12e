// Save As: rendering the card with its texts into a BMP or JPEG file.
#include "editor/frm_main.h"

#include "card/Card_Edit.h"
#include "editor/bmp_writer.h"
#include "editor/image_convert.h"
#include "editor/twips.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "platform/scroll_box.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <new>

namespace {

const QString kSaveErrorMessage = QStringLiteral("Save Error, Please contact technical support or retry later!");

// The extension of the file-name part of a path, from its last dot (dot
// included), ASCII letters in upper case; empty when the file name has no dot.
QString upperExtension(const QString& fileName)
{
    const QString name = fileNamePart(fileName);
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    QString ext = dot < 0 ? QString() : name.mid(dot);
    for (QChar& c : ext) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return ext;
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

} // namespace

bool Tfrmmain::DrawTextBox(RichTextBox* Box, QImage& Bitmap)
{
    if (!Box || Bitmap.isNull())
        return false;
    try {
        // The box's rectangle on the card, as a twips rectangle of the bitmap's
        // device, each edge on its own, and back into the bitmap's pixels.
        const int L = Box->x() - Card_Edit1->x();
        const int T = Box->y() - Card_Edit1->y();
        const int R = Box->x() + Box->width() - Card_Edit1->x();
        const int B = Box->y() + Box->height() - Card_Edit1->y();
        const int dpiX = Bitmap.logicalDpiX();
        const int dpiY = Bitmap.logicalDpiY();
        const QRect area(QPoint(TwipsToPixels(dpiX, PixelsToTwipsX(Bitmap, L)), TwipsToPixels(dpiY, PixelsToTwipsY(Bitmap, T))),
                         QPoint(TwipsToPixels(dpiX, PixelsToTwipsX(Bitmap, R)) - 1,
                                TwipsToPixels(dpiY, PixelsToTwipsY(Bitmap, B)) - 1));
        if (area.isEmpty())
            return true;

        // A copy of the document, laid out at the box's width; the box itself
        // keeps its own layout and undo history.
        std::unique_ptr<QTextDocument> document(Box->document()->clone());
        document->setTextWidth(area.width());
        const qreal visibleHeight = heightOfWholeLines(*document, area.height());

        QPainter painter(&Bitmap);
        if (!painter.isActive())
            return false;
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(area);
        painter.translate(area.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = Box->palette();
        context.clip = QRectF(0, 0, area.width(), visibleHeight);
        painter.setClipRect(context.clip, Qt::IntersectClip);
        document->documentLayout()->draw(&painter, context);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tfrmmain::RenderCard(const QString& FileName)
{
    const int horz = ScrollBox1->horzPosition();
    const int vert = ScrollBox1->vertPosition();
    ScrollBox1->setHorzPosition(0);
    ScrollBox1->setVertPosition(0);

    bool saved = false;
    try {
        QImage bitmap(Card_Edit1->size(), QImage::Format_RGB32);
        if (!bitmap.isNull()) {
            // Text is measured at the resolution of the screen the boxes show on.
            bitmap.setDotsPerMeterX(qRound(Card_Edit1->logicalDpiX() / 0.0254));
            bitmap.setDotsPerMeterY(qRound(Card_Edit1->logicalDpiY() / 0.0254));
            bitmap.fill(Qt::white);
            {
                QPainter painter(&bitmap);
                painter.drawImage(0, 0, Card_Edit1->picture());
            }
            // Only the picture and the texts: frame outlines, the picture
            // button and the mover's shapes are widgets that are never drawn here.
            for (RichTextBox* box : textBoxes())
                DrawTextBox(box, bitmap);
            saved = WriteBmp24(bitmap, FileName);
        }
    } catch (const std::bad_alloc&) {
        saved = false;
    }

    ScrollBox1->setHorzPosition(horz);
    ScrollBox1->setVertPosition(vert);
    return saved;
}

void Tfrmmain::BitBtn4Click()
{
    if (!requireCard())
        return;
    Prompts::SaveChoice choice;
    choice.filterIndex = m_savePictureFilterIndex;
    if (!prompts().saveFile(QStringLiteral("Save As"), QString(),
                            QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg)"), choice)
        || choice.fileName.isEmpty())
        return;
    m_savePictureFilterIndex = choice.filterIndex;

    QString name = choice.fileName;
    const QString ext = upperExtension(name);
    if (choice.filterIndex == 1) {
        if (ext != QLatin1String(".BMP"))
            name += QStringLiteral(".bmp");
        if (!RenderCard(name))
            prompts().message(kSaveErrorMessage);
        return;
    }
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG"))
        name += QStringLiteral(".jpg");
    const QString temp = programFolder() + QStringLiteral("Temp.bmp");
    if (!RenderCard(temp)) {
        prompts().message(kSaveErrorMessage);
        return;
    }
    if (!ConvertBmpToJpeg(temp, name, kFinestJpegQuality))
        prompts().message(kSaveErrorMessage);
}
