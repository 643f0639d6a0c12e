#include "dialogs/frame_picture_dialog.h"

#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/prompts.h"
#include "widgets/selection_handles.h"
#include "widgets/scroll_box.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

const QString FramePictureDialog::pictureFilter = QStringLiteral(
    "All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;"
    "JPEG Image File (*.jpg);;"
    "JPEG Image File (*.jpeg);;"
    "Bitmaps (*.bmp);;"
    "Enhanced Metafiles (*.emf);;"
    "Metafiles (*.wmf)");

namespace {

const QRect InitialCropRect(177, 157, 152, 108);

// Bits per pixel in the header of a Windows bitmap file; 0 when the file is
// not one.
int bmpBitCount(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(30);
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M')
        return 0;
    const auto word = [&](int offset) { return int(LittleEndian::read16(head.constData() + offset)); };
    const int headerSize = word(14);
    if (headerSize == 12)
        return word(24); // OS/2 core header
    return LittleEndian::fits(head.size(), 28, 2) ? word(28) : 0;
}

// The 32 x 32 picture of the crop button: two crop marks over a picture.
QPixmap cropButtonPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(9, 9, 14, 14, QColor(120, 170, 230));
    painter.fillRect(9, 17, 14, 6, QColor(70, 150, 70));
    QPen pen(Qt::black, 3);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(6, 2, 6, 25);
    painter.drawLine(6, 25, 29, 25);
    painter.drawLine(2, 6, 25, 6);
    painter.drawLine(25, 6, 25, 29);
    painter.end();
    return pixmap;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CropShape::CropShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CropShape::paintEvent(QPaintEvent*)
{
    // The pen lies inside the bounds, as a shape's pen does.
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

FramePictureDialog::FramePictureDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select a Image"));
    setObjectName(QStringLiteral("framePictureDialog"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(771, 589);

    pictureArea = new ScrollBox(this);
    pictureArea->setObjectName(QStringLiteral("pictureArea"));
    pictureArea->setGeometry(0, 0, 578, 589);

    pictureLabel = new QLabel(pictureArea->content());
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setScaledContents(false);
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureLabel->setGeometry(0, 0, 0, 0);

    cropShape = new CropShape(pictureArea->content());
    cropShape->setObjectName(QStringLiteral("cropShape"));
    cropShape->setGeometry(InitialCropRect);
    cropShape->hide();

    pictureGroup = new QGroupBox(QStringLiteral("Select Image and Process"), this);
    pictureGroup->setObjectName(QStringLiteral("pictureGroup"));
    pictureGroup->setGeometry(578, 0, 193, 589);

    cropHint = new QLabel(QStringLiteral("If Your just want to use a part of your picture, use Crop"), pictureGroup);
    cropHint->setObjectName(QStringLiteral("cropHint"));
    cropHint->setGeometry(16, 79, 153, 26);
    cropHint->setWordWrap(true);
    QPalette red = cropHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    cropHint->setPalette(red);
    // A wider substitute font may need a third line; there is room for it
    // above "Crop Image".
    cropHint->resize(153, std::clamp(cropHint->heightForWidth(153), 26, 118 - 79));

    ownPictureButton = makeButton(QStringLiteral("Select My Own Image"), QStringLiteral("ownPictureButton"), pictureGroup, QRect(14, 36, 155, 25));

    cropGroup = new QGroupBox(QStringLiteral("Crop Image"), pictureGroup);
    cropGroup->setObjectName(QStringLiteral("cropGroup"));
    cropGroup->setGeometry(16, 118, 160, 107);
    cropButton = makeButton(QString(), QStringLiteral("cropButton"), cropGroup, QRect(8, 32, 57, 57));
    cropButton->setIcon(cropButtonPicture());
    cropButton->setIconSize(QSize(32, 32));
    applyCropButton = makeButton(QStringLiteral("Apply"), QStringLiteral("applyCropButton"), cropGroup, QRect(80, 30, 65, 25));
    cancelCropButton = makeButton(QStringLiteral("Cancel"), QStringLiteral("cancelCropButton"), cropGroup, QRect(80, 64, 65, 25));

    separator = new QFrame(pictureGroup);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setGeometry(17, 272, 159, 18);
    separator->setFrameShape(QFrame::NoFrame);
    auto* line = new QFrame(separator);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 16, 159, 2);

    okButton = makeButton(QStringLiteral("OK"), QStringLiteral("okButton"), pictureGroup, QRect(16, 308, 153, 25));
    cancelButton = makeButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), pictureGroup, QRect(16, 348, 153, 25));

    connect(ownPictureButton, &QPushButton::clicked, this, &FramePictureDialog::chooseOwnPicture);
    connect(cropButton, &QPushButton::clicked, this, &FramePictureDialog::startCrop);
    connect(applyCropButton, &QPushButton::clicked, this, &FramePictureDialog::applyCrop);
    connect(cancelCropButton, &QPushButton::clicked, this, &FramePictureDialog::cancelCrop);
    connect(okButton, &QPushButton::clicked, this, &FramePictureDialog::usePicture);
    connect(cancelButton, &QPushButton::clicked, this, &FramePictureDialog::cancel);

    // The crop rectangle can be moved and sized anywhere: no cropHandles event is handled.
    m_cropHandles = new SelectionHandles(this);
    m_cropHandles->setContainer(pictureArea->content());
    m_cropHandles->margin = 4;
    m_cropHandles->frameColor = QColor(128, 128, 0);
    m_cropHandles->handleColor = QColor(192, 220, 192);
    m_cropHandles->handleBorderColor = QColor(0, 0, 255);
    m_cropHandles->dragFrameColor = QColor(0, 0, 0);
    m_cropHandles->outlineColor = QColor(0, 255, 0);
    m_cropHandles->applyColors();

    setCropping(false);
    pictureUsed = false;
}

FramePictureDialog::~FramePictureDialog() = default;

void FramePictureDialog::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_sourceBits = 0;
    if (m_picture.isNull())
        pictureLabel->clear();
    else
        pictureLabel->setPixmap(QPixmap::fromImage(m_picture));
}

void FramePictureDialog::loadPicture(const QString& fileName)
{
    const QImage picture = readPicture(fileName);
    setPicture(picture);
    if (!picture.isNull() && pictureKindOf(fileName) == PictureKind::Bitmap)
        m_sourceBits = bmpBitCount(fileName);
}

void FramePictureDialog::showFramePicture(const QString& Folder, const QString& File)
{
    pictureFolder = Folder;
    pictureFile = File;
    if (!QFileInfo::exists(File))
        return;
    try {
        loadPicture(File);
    } catch (const FileError& error) {
        // The frame's file is what the card canvas reads as a bitmap, whatever
        // its name says (this dialog writes bitmaps under any name). A file
        // that is not even that is reported, and the dialog opens empty so
        // that the user can replace it.
        QImageReader reader(File, "BMP");
        reader.setDecideFormatFromContent(false);
        const QImage bitmap = reader.read();
        if (bitmap.isNull()) {
            prompts().error(error.message());
            return;
        }
        setPicture(bitmap);
        m_sourceBits = bmpBitCount(File);
    }
}

QImage FramePictureDialog::readPicture(const QString& FileName)
{
    if (!QFileInfo::exists(FileName))
        return {};
    const PictureKind kind = pictureKindOf(FileName);
    if (kind == PictureKind::None)
        return {};
    if (kind != PictureKind::Icon)
        return ReadPictureFile(FileName);
    try {
        return ReadPictureFile(FileName);
    } catch (const FileError& error) {
        prompts().message(QStringLiteral("Load Image: ") + FileName + QStringLiteral("Error:") + error.message(),
                          QStringLiteral("Quit"));
        return {};
    }
}

void FramePictureDialog::openPicture()
{
    const QString fileName = prompts().openFile(QStringLiteral("Open"), m_dialogFolder, pictureFilter);
    if (fileName.isEmpty())
        return;
    m_openedFileName = fileName;
    m_dialogFolder = folderPart(fileName);
    // Every name, whatever the case of its ending, loads through readPicture:
    // a picture of a kind it does not know leaves the picture empty.
    loadPicture(fileName);
}

void FramePictureDialog::centerPicture()
{
    const QSize size = m_picture.isNull() ? QSize(0, 0) : m_picture.size();
    const int areaWidth = pictureArea->width();
    const int areaHeight = pictureArea->height();
    const int left = areaWidth >= size.width() ? (areaWidth - size.width()) / 2 : 0;
    const int top = areaHeight >= size.height() ? (areaHeight - size.height()) / 2 : 0;
    pictureLabel->setGeometry(left, top, size.width(), size.height());
}

void FramePictureDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centerPicture();
}

void FramePictureDialog::chooseOwnPicture()
{
    const QString folder = pictureFolder.trimmed();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_dialogFolder = folder;
    try {
        openPicture();
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    if (m_openedFileName.isEmpty()) {
        prompts().message(QStringLiteral("No Image select"), QStringLiteral("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    pictureFolder = folderPart(m_openedFileName);
    centerPicture();
}

void FramePictureDialog::setCropping(bool cropping)
{
    ownPictureButton->setEnabled(!cropping);
    okButton->setEnabled(!cropping);
    cancelButton->setEnabled(!cropping);
    applyCropButton->setEnabled(cropping);
    cancelCropButton->setEnabled(cropping);
}

void FramePictureDialog::startCrop()
{
    cropShape->show();
    cropShape->raise();
    m_cropHandles->select(cropShape);
    setCropping(true);
}

void FramePictureDialog::applyCrop()
{
    const int width = cropShape->width();
    const int height = cropShape->height();
    if (width > 0 && height > 0) {
        const QImage cropped = cropPicture(m_picture, cropShape->x() - pictureLabel->x(), cropShape->y() - pictureLabel->y(), width, height);
        setPicture(cropped);
    }
    cancelCrop();
    centerPicture();
}

void FramePictureDialog::cancelCrop()
{
    m_cropHandles->unselect();
    cropShape->hide();
    setCropping(false);
}

void FramePictureDialog::usePicture()
{
    if (!prompts().question(QStringLiteral("Use the Image?"), QStringLiteral("Please make sure"), Prompts::Answer::Yes))
        return;
    if (m_picture.isNull()) {
        prompts().message(QStringLiteral("There is no picture to use. Please select an image first."),
                          QStringLiteral("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    pictureUsed = true;
    try {
        writeFileAtomically(pictureFile, bitmapFileBytes(m_picture, m_sourceBits));
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    accept();
}

void FramePictureDialog::cancel()
{
    reject();
}

QImage cropPicture(const QImage& picture, int left, int top, int width, int height)
{
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    const QRect source = QRect(left, top, width, height) & picture.rect();
    if (source.isEmpty())
        return result;
    const QImage piece = picture.copy(source).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(source.topLeft() - QPoint(left, top), piece);
    painter.end();
    return result;
}

QByteArray bitmapFileBytes(const QImage& picture, int sourceBits)
{
    QImage image = picture;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
        break;
    default:
        image = image.convertToFormat(QImage::Format_RGB32);
        break;
    }
    // Qt writes a palette picture of up to 16 colours with 4 bits per pixel;
    // a longer palette keeps an 8-bit file at 8 bits.
    if (image.format() == QImage::Format_Indexed8 && sourceBits == 8 && image.colorCount() <= 16) {
        QList<QRgb> table = image.colorTable();
        while (table.size() < 256)
            table.append(qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw FileError(QStringLiteral("Cannot write the picture as a bitmap."));
    return buffer.data();
}

QByteArray pictureFileAsBitmap(const QString& fileName)
{
    if (pictureKindOf(fileName) == PictureKind::None)
        throw FileError(QStringLiteral("\"%1\" is not a picture that can be used: use a BMP, JPEG, icon, WMF or EMF file.")
                            .arg(QDir::toNativeSeparators(fileName)));
    const QImage picture = ReadPictureFile(fileName);
    const int sourceBits = pictureKindOf(fileName) == PictureKind::Bitmap ? bmpBitCount(fileName) : 0;
    return bitmapFileBytes(picture, sourceBits);
}
