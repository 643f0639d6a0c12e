/*
 * Shows, crops and saves the picture of a picture frame, with cropping and bitmap writing as free
 * functions that need no dialog. m_picture is the picture that gets saved; Image1 only displays
 * it. Pictures come in through setPicture, from a file by loadPicture or from a crop by
 * Button2Click, and go out through BitmapFileBytes when Button4Click writes ImageFile.
 * m_sourceBits belongs to m_picture, so setPicture clears it and a file load fills it in
 * afterwards. setCropping switches the buttons between browsing and cropping, and CenterImage has
 * to follow a change of picture size.
 */
#include "dialogs/frm_select_edit_image.h"

#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/prompts.h"
#include "widgets/mover.h"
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

const QString TFrmselectImage::PictureFilter = QStringLiteral(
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
    // Thirty bytes reach just past the bit count at offset 28 of the longer headers. The 12-byte
    // header has its count at offset 24, so 26 bytes are enough for it, and a shorter file gives
    // 0.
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

// The parent owns the button. Auto-default is turned off because a push button in a dialog
// otherwise has it on, and Enter could then press whichever one has the focus.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The rectangle takes neither mouse events nor focus: the mouse reaches whatever lies beneath it,
// and moving and sizing are left to TMover.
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
    // A pen is centred on its line, so a 2-pixel pen reaches one pixel to either side. In a shape
    // 152 wide the line runs from 1 to 151, and the red covers 0 to 2 and 150 to 152, just inside
    // the widget.
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

TFrmselectImage::TFrmselectImage(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select a Image"));
    setObjectName(QStringLiteral("FrmselectImage"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(771, 589);

    ScrollBox1 = new ScrollBox(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(0, 0, 578, 589);

    Image1 = new QLabel(ScrollBox1->content());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(false);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(0, 0, 0, 0);

    Shape1 = new CropShape(ScrollBox1->content());
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(InitialCropRect);
    Shape1->hide();

    GroupBox1 = new QGroupBox(QStringLiteral("Select Image and Process"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(578, 0, 193, 589);

    Label1 = new QLabel(QStringLiteral("If Your just want to use a part of your picture, use Crop"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 79, 153, 26);
    Label1->setWordWrap(true);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    // A wider substitute font may need a third line; there is room for it
    // above "Crop Image".
    Label1->resize(153, std::clamp(Label1->heightForWidth(153), 26, 118 - 79));

    Button1 = makeButton(QStringLiteral("Select My Own Image"), QStringLiteral("Button1"), GroupBox1, QRect(14, 36, 155, 25));

    GroupBox2 = new QGroupBox(QStringLiteral("Crop Image"), GroupBox1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(16, 118, 160, 107);
    BitBtn1 = makeButton(QString(), QStringLiteral("BitBtn1"), GroupBox2, QRect(8, 32, 57, 57));
    BitBtn1->setIcon(cropButtonPicture());
    BitBtn1->setIconSize(QSize(32, 32));
    Button2 = makeButton(QStringLiteral("Apply"), QStringLiteral("Button2"), GroupBox2, QRect(80, 30, 65, 25));
    Button3 = makeButton(QStringLiteral("Cancel"), QStringLiteral("Button3"), GroupBox2, QRect(80, 64, 65, 25));

    Bevel1 = new QFrame(GroupBox1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(17, 272, 159, 18);
    Bevel1->setFrameShape(QFrame::NoFrame);
    auto* line = new QFrame(Bevel1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 16, 159, 2);

    Button4 = makeButton(QStringLiteral("OK"), QStringLiteral("Button4"), GroupBox1, QRect(16, 308, 153, 25));
    Button5 = makeButton(QStringLiteral("Cancel"), QStringLiteral("Button5"), GroupBox1, QRect(16, 348, 153, 25));

    connect(Button1, &QPushButton::clicked, this, &TFrmselectImage::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmselectImage::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrmselectImage::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrmselectImage::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrmselectImage::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFrmselectImage::Button5Click);

    // The crop rectangle can be moved and sized anywhere: no mover event is handled.
    m_mover = new TMover(this);
    m_mover->SetContainer(ScrollBox1->content());
    m_mover->Margin = 4;
    m_mover->FrameColor = QColor(128, 128, 0);
    m_mover->HandleColor = QColor(192, 220, 192);
    m_mover->HandleBorderColor = QColor(0, 0, 255);
    m_mover->DragFrameColor = QColor(0, 0, 0);
    m_mover->OutlineColor = QColor(0, 255, 0);
    m_mover->ApplyColors();

    setCropping(false);
    UseImage = false;
}

TFrmselectImage::~TFrmselectImage() = default;

// Forgets the bit count of the old picture, so a caller that knows a new count has to set
// m_sourceBits after this call. The label is not resized here; CenterImage does that.
void TFrmselectImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_sourceBits = 0;
    if (m_picture.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(m_picture));
}

void TFrmselectImage::loadPicture(const QString& fileName)
{
    // ReadImage may throw, and it runs before anything is changed, so a failed load leaves the
    // shown picture and its bit count as they were.
    const QImage picture = ReadImage(fileName);
    setPicture(picture);
    if (!picture.isNull() && pictureKindOf(fileName) == PictureKind::Bitmap)
        m_sourceBits = bmpBitCount(fileName);
}

// Call this before the dialog is shown: nothing here centres the picture, and the resize event of
// the first showing does it. A missing file gives no message; ImageFile is still noted as the
// place OK writes to.
void TFrmselectImage::InitImage(const QString& Folder, const QString& File)
{
    ImageFolder = Folder;
    ImageFile = File;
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

QImage TFrmselectImage::ReadImage(const QString& FileName)
{
    if (!QFileInfo::exists(FileName))
        return {};
    const PictureKind kind = pictureKindOf(FileName);
    if (kind == PictureKind::None)
        return {};
    // Icons are the one kind whose read errors end here. For the others a FileError goes up to
    // InitImage, which tries the file again as a bitmap, or to Button1Click, which reports it.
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

void TFrmselectImage::OpenImage()
{
    const QString fileName = prompts().openFile(QStringLiteral("Open"), m_dialogFolder, PictureFilter);
    if (fileName.isEmpty())
        return;
    m_openedFileName = fileName;
    m_dialogFolder = folderPart(fileName);
    // Every name, whatever the case of its ending, loads through ReadImage:
    // a picture of a kind it does not know leaves the picture empty.
    loadPicture(fileName);
}

// Centres the picture along an axis where it fits and pins it to 0 where it does not, so that a
// large picture starts at its edge. In the 578 x 589 area a 400 x 700 picture goes to left (578 -
// 400) / 2 = 89 and top 0. A null picture shrinks the label to nothing.
void TFrmselectImage::CenterImage()
{
    const QSize size = m_picture.isNull() ? QSize(0, 0) : m_picture.size();
    const int areaWidth = ScrollBox1->width();
    const int areaHeight = ScrollBox1->height();
    const int left = areaWidth >= size.width() ? (areaWidth - size.width()) / 2 : 0;
    const int top = areaHeight >= size.height() ? (areaHeight - size.height()) / 2 : 0;
    Image1->setGeometry(left, top, size.width(), size.height());
}

void TFrmselectImage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    CenterImage();
}

void TFrmselectImage::Button1Click()
{
    const QString folder = ImageFolder.trimmed();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_dialogFolder = folder;
    try {
        OpenImage();
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    // The name is empty only while no file has been chosen yet. Cancelling after an earlier choice
    // goes on with that earlier name and leaves the picture unchanged.
    if (m_openedFileName.isEmpty()) {
        prompts().message(QStringLiteral("No Image select"), QStringLiteral("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    ImageFolder = folderPart(m_openedFileName);
    CenterImage();
}

// While a crop is open, browsing, OK and the dialog's own Cancel are off, so the picture cannot be
// replaced or saved under an unfinished crop. BitBtn1 stays on in both states; pressing it again
// selects the same rectangle.
void TFrmselectImage::setCropping(bool cropping)
{
    Button1->setEnabled(!cropping);
    Button4->setEnabled(!cropping);
    Button5->setEnabled(!cropping);
    Button2->setEnabled(cropping);
    Button3->setEnabled(cropping);
}

void TFrmselectImage::BitBtn1Click()
{
    Shape1->show();
    Shape1->raise();
    m_mover->Select(Shape1);
    setCropping(true);
}

void TFrmselectImage::Button2Click()
{
    const int width = Shape1->width();
    const int height = Shape1->height();
    if (width > 0 && height > 0) {
        // Both widgets are placed in the same scroll box content, so the difference of their
        // positions is the crop origin in picture pixels. With Image1 at (89, 144) and the
        // rectangle at (177, 157), the crop starts at (88, 13). A rectangle that begins left of or
        // above the picture gives a negative origin, which CropPicture allows.
        const QImage cropped = CropPicture(m_picture, Shape1->x() - Image1->x(), Shape1->y() - Image1->y(), width, height);
        setPicture(cropped);
    }
    // Ends the crop as its Cancel does; that handler does not touch the picture, so the cropped
    // one stays. CenterImage then gives the label the new size.
    Button3Click();
    CenterImage();
}

void TFrmselectImage::Button3Click()
{
    m_mover->UnSelect();
    Shape1->hide();
    setCropping(false);
}

void TFrmselectImage::Button4Click()
{
    if (!prompts().question(QStringLiteral("Use the Image?"), QStringLiteral("Please make sure"), Prompts::Answer::Yes))
        return;
    if (m_picture.isNull()) {
        prompts().message(QStringLiteral("There is no picture to use. Please select an image first."),
                          QStringLiteral("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    UseImage = true;
    try {
        // The bitmap is built completely in memory before the write starts, so a picture that
        // cannot be converted throws while ImageFile is still untouched.
        writeFileAtomically(ImageFile, BitmapFileBytes(m_picture, m_sourceBits));
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    accept();
}

void TFrmselectImage::Button5Click()
{
    reject();
}

QImage CropPicture(const QImage& picture, int left, int top, int width, int height)
{
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    // Only the overlap with the picture is copied. A 50 x 40 crop at (-10, 5) of a 100 x 80
    // picture overlaps in 40 x 40 pixels from (0, 5). That piece is drawn at (0, 5) - (-10, 5) =
    // (10, 0), which leaves the ten left columns white. Without an overlap, or with a null
    // picture, the result is all white.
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

QByteArray BitmapFileBytes(const QImage& picture, int sourceBits)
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
        // Padding the table to 256 entries is what keeps the writer at 8 bits. A 10-colour picture
        // gets 246 black entries at the end, so its pixel indexes still point at the same colours.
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

// Shows no prompt: a name of unknown kind throws here, where ReadImage would return a null image,
// and an unreadable icon throws too. The bit count is looked up for bitmap files only.
QByteArray PictureFileAsBitmap(const QString& fileName)
{
    if (pictureKindOf(fileName) == PictureKind::None)
        throw FileError(QStringLiteral("\"%1\" is not a picture that can be used: use a BMP, JPEG, icon, WMF or EMF file.")
                            .arg(QDir::toNativeSeparators(fileName)));
    const QImage picture = ReadPictureFile(fileName);
    const int sourceBits = pictureKindOf(fileName) == PictureKind::Bitmap ? bmpBitCount(fileName) : 0;
    return BitmapFileBytes(picture, sourceBits);
}
