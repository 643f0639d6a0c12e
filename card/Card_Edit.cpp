/*
 * Shows a card as one picture in a widget, and reads and writes the card's record file beside its
 * picture. Compose() does the main work: it loads the bitmaps the record names from m_picPath,
 * paints the frames and lays the background over them into m_picture, which paintEvent() then
 * stretches onto the widget. SetCardRecord() and LoadCard() lead to Compose() but setPic_Path()
 * does not, so the path has to be set before them.
 */
#include "card/Card_Edit.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace {

const char* const kCardFileName = "Card.crd";

// Both kinds of slash count, so "a/b\c.bmp" gives 3. Without one the result is -1, which
// folderPart() turns into an empty folder and fileNamePart() into the whole text.
int lastSeparator(const QString& path)
{
    return int(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
}

QImage loadBitmap(const QString& fileName)
{
    QImageReader reader(fileName, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(QStringLiteral("Cannot load the bitmap \"%1\": %2")
                            .arg(QDir::toNativeSeparators(fileName), reader.errorString()));
    return image;
}

// The background with every pixel of colorRef (0x00BBGGRR) made fully transparent.
QImage withTransparentColor(QImage background, qint32 colorRef)
{
    // A colorRef keeps red in its low byte and QRgb keeps it in the third, so the bytes swap:
    // 0x000000FF becomes 0x00FF0000. The alpha byte is masked off here and in the comparison
    // below.
    const QRgb key = qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF) & 0xFFFFFF;
    // Opaque pixels are the same premultiplied or not, so an RGB32 picture is
    // taken as it is; premultiplied pictures draw fastest.
    if (background.format() == QImage::Format_RGB32)
        background.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    else
        background.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = background.width();
    for (int y = 0; y < background.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(background.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A premultiplied pixel with zero alpha must have zero colour too, so the whole value
            // is cleared and not the alpha alone.
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
        }
    }
    return background;
}

QRect toQRect(const CardRect& r)
{
    return QRect(r.Left, r.Top, r.width(), r.height());
}

}

QString folderPart(const QString& path)
{
    return path.left(lastSeparator(path) + 1);
}

QString fileNamePart(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

// Characters up to 0x20 go from both ends; a no-break space stays. For text of blanks alone, begin
// meets end and the result is empty.
QString trimBlanksAndControls(const QString& text)
{
    auto isTrimmed = [](QChar c) { return c.unicode() <= 0x20; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

TCard_Edit::TCard_Edit(QWidget* parent)
    : QWidget(parent)
    , m_record(CardRecord::newCard())
{
    setObjectName(QStringLiteral("Card_Edit1"));
    resize(m_record.CardWidth(), m_record.CardHeight());
}

void TCard_Edit::SetCardRecord(const CardRecord& record)
{
    // Compared before the assignment, as afterwards the two would be equal and nothing would be
    // composed.
    const bool compose = !SameComposition(record, m_record);
    m_record = record;
    if (compose)
        Compose();
}

void TCard_Edit::setPic_Path(const QString& path)
{
    const QString trimmed = trimBlanksAndControls(path);
    if (trimmed != m_picPath)
        m_picPath = trimmed;
}

void TCard_Edit::LoadCard(const QString& picturePath)
{
    const QString cardFile = folderPart(picturePath) + QLatin1String(kCardFileName);
    if (QFile::exists(cardFile)) {
        QFile file(cardFile);
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(cardFile), file.errorString()));
        const QByteArray data = file.read(CardRecord::Size);
        if (file.error() != QFileDevice::NoError)
            throw FileError(QStringLiteral("Cannot read file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(cardFile), file.errorString()));
        m_record.readFrom(data);
    } else {
        // Built from the new card record, not the one held: another card's
        // frames and slots would name files this folder does not have.
        CardRecord created = CardRecord::newCard();
        created.setBackgroundFile(fileNamePart(picturePath).left(CardRecord::BackgroundFileCapacity));
        created.setTransparentColor(0);
        // The file is written before the record is held, so a write that throws leaves m_record as
        // it was.
        writeFileAtomically(cardFile, created.bytes());
        m_record = created;
    }
    Compose();
}

void TCard_Edit::SaveCard(const QString& picturePath) const
{
    writeFileAtomically(folderPart(picturePath) + QLatin1String(kCardFileName), m_record.bytes());
}

void TCard_Edit::Compose()
{
    if (trimBlanksAndControls(m_record.BackgroundFile()).isEmpty())
        return;
    const int width = m_record.CardWidth();
    const int height = m_record.CardHeight();
    if (!CardSizeDrawable(width, height))
        throw FileError(QStringLiteral("The card is %1 x %2 pixels, larger than a card can be; its card file is damaged.")
                            .arg(width)
                            .arg(height));
    resize(width, height);

    // With no frame underneath there is nothing for the transparent colour to reveal, so the
    // background is drawn whole.
    const bool anyFrame = m_record.PicUsed(1) || m_record.PicUsed(2);
    QImage work(width, height, QImage::Format_RGB32);
    work.fill(Qt::white);
    QPainter painter(&work);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (!m_record.PicUsed(frame))
            continue;
        // The path is a plain prefix, so it must end in a separator. The picture is loaded even
        // for an empty rectangle, so a missing file is still reported.
        const QImage picture = loadBitmap(m_picPath + m_record.PicFile(frame));
        const QRect target = toQRect(m_record.PicRect(frame));
        if (target.width() > 0 && target.height() > 0)
            painter.drawImage(target, picture);
    }
    QImage background = loadBitmap(m_picPath + m_record.BackgroundFile());
    if (anyFrame)
        background = withTransparentColor(std::move(background), m_record.TransparentColor());
    painter.drawImage(QRect(0, 0, width, height), background);
    painter.end();

    // Reached only when every load succeeded; a throw above leaves the previous picture in place.
    m_picture = std::move(work);
    update();
}

// Puts the kept picture back without Compose(), so no bitmap is read again.
void TCard_Edit::restoreState(const State& state)
{
    m_record = state.record;
    m_picPath = state.picPath;
    m_picture = state.picture;
    resize(state.size);
    update();
}

void TCard_Edit::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}

void TCard_Edit::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left one is held clears the flag, so the release that
    // follows is no click.
    m_pressed = event->button() == Qt::LeftButton;
}

void TCard_Edit::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
