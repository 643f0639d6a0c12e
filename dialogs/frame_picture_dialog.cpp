/*
 * Lets the user choose a picture for a frame, view, turn, touch up and crop it, and encodes the
 * outcome as bitmap bytes. Loading ends in setPicture(), which fills m_picture and m_framing; the
 * edits go into m_framing, and showPicture() draws its preview scaled by m_zoom. The crop exists
 * twice: as the outline's geometry on screen and as m_cropRect in picture pixels. Before the zoom
 * changes, rememberCrop() must read the outline back, and placeCropShape() lays it out again after
 * the picture has been placed. usePicture() stores the bytes before it sets pictureUsed.
 */
#include "dialogs/frame_picture_dialog.h"

#include "formats/bitmap_file.h"
#include "formats/picture_reader.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/prompts.h"
#include "widgets/selection_handles.h"
#include "widgets/designed_layout.h"
#include "widgets/scroll_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// "All pictures (...)" first, then each kind the picture reader reads.
QString filterOfPictureKinds()
{
    QStringList filters;
    for (const PictureFileType& type : pictureFileTypes())
        filters << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("PictureReader", type.description),
                                                 type.patterns.join(QLatin1Char(' ')));
    // Qt's file dialogs expect two semicolons between filters and the patterns of one filter in
    // brackets, parted by blanks.
    return filters.join(QStringLiteral(";;"));
}

} // namespace

QString FramePictureDialog::pictureFilter()
{
    return filterOfPictureKinds();
}
// The picture area: a big photo fitted to it shows sharp, and opens in a
// fraction of the time a full decode takes (bench_photo_open measures it).
const QSize FramePictureDialog::previewSize(578, 589);

namespace {

// In pixels of the scroll area's content, not of the picture. It is just the first place of the
// outline; later crops begin where the last one was left.
const QRect InitialCropRect(177, 157, 152, 108);

// Where the open-picture dialog starts before any folder was chosen: the
// user's pictures folder when there is one, else the dialog's own choice.
QString usersPictures()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // writableLocation may name a folder that does not exist, so it is tested. An empty result
    // leaves the starting folder to the open dialog.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QString();
}
// Between the buttons of a row of the view and turn buttons.
constexpr int smallButtonSpacing = 3;

// The 32 x 32 picture of the crop button: two crop marks over a picture.
QPixmap cropButtonPicture()
{
    QPixmap pixmap(32, 32);
    // A new QPixmap has undefined content, so it is cleared before the shapes are drawn.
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
    // Painting ends before the pixmap is returned, since a pixmap should not be copied while a
    // painter is active on it.
    painter.end();
    return pixmap;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, QSize designed)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
    // them.
    button->setAutoDefault(false);
    DesignedLayout::sizeButton(button, designed);
    return button;
}

} // namespace

// The outline just paints itself. It takes neither mouse nor focus; moving and sizing go through
// m_cropHandles.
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
    // A pen 2 wide reaches 1 pixel to either side of its path. For a width of 152 the path runs
    // from 1 to 151 and the stroke covers 0 to 152, so nothing is clipped.
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

// Builds the controls, widens them to suit the translated captions, lays them out, shrinks the
// result to the screen and connects the signals last. The order matters: values set while
// building, such as the tone box's first entry, reach no handler that would expect a finished
// dialog.
FramePictureDialog::FramePictureDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Select a Image"));
    setObjectName(QStringLiteral("framePictureDialog"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    pictureArea = new ScrollBox(this);
    pictureArea->setObjectName(QStringLiteral("pictureArea"));
    pictureArea->setAccessibleName(tr("Picture"));
    pictureArea->setAccessibleDescription(tr("The picture to put in the frame; drag the crop outline to use a part of it"));
    pictureArea->setMinimumSize(previewSize);

    pictureLabel = new QLabel(pictureArea->content());
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    // The label stretches its pixmap, so zooming needs no new scaled image, and a reduced preview
    // can stand for a photo with far more pixels.
    pictureLabel->setScaledContents(true);
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureLabel->setGeometry(0, 0, 0, 0);

    cropShape = new CropShape(pictureArea->content());
    cropShape->setObjectName(QStringLiteral("cropShape"));
    cropShape->setGeometry(InitialCropRect);
    cropShape->hide();

    pictureGroup = new QGroupBox(tr("Select Image and Process"), this);
    pictureGroup->setObjectName(QStringLiteral("pictureGroup"));
    pictureGroup->setMinimumSize(193, 589);

    ownPictureButton = makeButton(tr("Select My Own Image"), QStringLiteral("ownPictureButton"), pictureGroup, QSize(155, 25));

    // Room for three lines of the hint above "Crop Image"; a longer one moves
    // what lies below it down.
    cropHint = new QLabel(tr("If Your just want to use a part of your picture, use Crop"), pictureGroup);
    cropHint->setObjectName(QStringLiteral("cropHint"));
    cropHint->setWordWrap(true);
    cropHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cropHint->setFixedWidth(153);
    cropHint->setMinimumHeight(118 - 79);
    QPalette red = cropHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    cropHint->setPalette(red);

    cropGroup = new QGroupBox(tr("Crop Image"), pictureGroup);
    cropGroup->setObjectName(QStringLiteral("cropGroup"));
    cropGroup->setMinimumSize(160, 107);
    cropButton = makeButton(QString(), QStringLiteral("cropButton"), cropGroup, QSize(57, 57));
    cropButton->setIcon(cropButtonPicture());
    cropButton->setIconSize(QSize(32, 32));
    applyCropButton = makeButton(tr("Apply"), QStringLiteral("applyCropButton"), cropGroup, QSize(65, 25));
    cancelCropButton = makeButton(tr("Cancel"), QStringLiteral("cancelCropButton"), cropGroup, QSize(65, 25));
    auto* cropChoices = new QVBoxLayout;
    cropChoices->setSpacing(9);
    cropChoices->addWidget(applyCropButton);
    cropChoices->addWidget(cancelCropButton);
    auto* cropLayout = new QHBoxLayout(cropGroup);
    cropLayout->setContentsMargins(DesignedLayout::insideGroup(cropGroup, QMargins(8, 30, 15, 18)));
    cropLayout->setSpacing(15);
    cropLayout->addWidget(cropButton, 0, Qt::AlignBottom);
    cropLayout->addLayout(cropChoices);
    cropLayout->addStretch(1);

    separator = new QFrame(pictureGroup);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setMinimumSize(159, 18);
    separator->setFrameShape(QFrame::NoFrame);
    auto* line = new QFrame(separator);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(2);
    auto* separatorLayout = new QVBoxLayout(separator);
    // The 16 above and the line of 2 add up to the separator's height of 18.
    separatorLayout->setContentsMargins(0, 16, 0, 0);
    separatorLayout->addWidget(line);

    okButton = makeButton(tr("OK"), QStringLiteral("okButton"), pictureGroup, QSize(153, 25));
    cancelButton = makeButton(tr("Cancel"), QStringLiteral("cancelButton"), pictureGroup, QSize(153, 25));

    // Below OK and Cancel: the view, turning, the crop's shape and touch-ups.
    // Their captions are short; the hint says what each does, for the eye and the screen reader.
    auto smallButton = [&](const QString& caption, const QString& name, const QString& hint) {
        QPushButton* button = makeButton(caption, name, pictureGroup, QSize(49, 25));
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        return button;
    };
    zoomOutButton = smallButton(QStringLiteral("-"), QStringLiteral("zoomOutButton"), tr("Zoom out (Ctrl+-)"));
    fitButton = smallButton(tr("Fit"), QStringLiteral("fitButton"), tr("The whole picture (Ctrl+0)"));
    zoomInButton = smallButton(QStringLiteral("+"), QStringLiteral("zoomInButton"), tr("Zoom in (Ctrl++)"));
    turnLeftButton = smallButton(tr("Left"), QStringLiteral("turnLeftButton"), tr("Turn a quarter to the left"));
    flipButton = smallButton(tr("Flip"), QStringLiteral("flipButton"), tr("Mirror left to right"));
    turnRightButton = smallButton(tr("Right"), QStringLiteral("turnRightButton"), tr("Turn a quarter to the right"));
    // Two rows of three, in columns: all six as wide as the widest caption needs.
    DesignedLayout::sizeButtonsAlike(
        {zoomOutButton, fitButton, zoomInButton, turnLeftButton, flipButton, turnRightButton}, QSize(49, 25));
    keepShapeBox = new QCheckBox(tr("Crop to the frame's shape"), pictureGroup);
    keepShapeBox->setObjectName(QStringLiteral("keepShapeBox"));
    keepShapeBox->setMinimumSize(160, 20);
    keepShapeBox->setChecked(true);
    // Keeping the shape needs a frame size, so the box stays disabled until setFrameSize() brings
    // one.
    keepShapeBox->setEnabled(false);
    QLabel* sliderLabels[2] = {};
    // Returns the slider and hands its label back through the reference, because both must be
    // widened further down.
    auto slider = [&](const QString& caption, const QString& name, QLabel*& label) {
        label = new QLabel(caption, pictureGroup);
        label->setMinimumSize(160, 16);
        auto* s = new QSlider(Qt::Horizontal, pictureGroup);
        s->setObjectName(name);
        s->setAccessibleName(caption);
        s->setRange(-100, 100);
        s->setMinimumSize(160, 20);
        label->setBuddy(s);
        return s;
    };
    brightnessSlider = slider(tr("Brightness"), QStringLiteral("brightnessSlider"), sliderLabels[0]);
    contrastSlider = slider(tr("Contrast"), QStringLiteral("contrastSlider"), sliderLabels[1]);
    toneBox = new QComboBox(pictureGroup);
    toneBox->setObjectName(QStringLiteral("toneBox"));
    toneBox->setAccessibleName(tr("Tone"));
    toneBox->addItems({tr("Colour"), tr("Black and white"), tr("Sepia")});
    toneBox->setMinimumSize(160, 24);

    // Where a language's captions make the rows of small buttons wider than
    // designed, the column's other controls widen as much, so that its edge
    // keeps its designed shape (OK and Cancel as wide as the rows).
    const int wider = std::max(0, 3 * zoomOutButton->width() + 2 * smallButtonSpacing - 153);
    const std::pair<QWidget*, int> designedWidths[] = {
        {ownPictureButton, 155}, {cropHint, 153},        {cropGroup, 160},       {separator, 159},
        {okButton, 153},         {cancelButton, 153},    {sliderLabels[0], 160}, {brightnessSlider, 160},
        {sliderLabels[1], 160},  {contrastSlider, 160}, {toneBox, 160}};
    for (const auto& [control, designed] : designedWidths) {
        // The present minimum counts as well, so a control that a long caption already made wider
        // is not narrowed.
        const int width = std::max(control->minimumWidth(), designed + wider);
        // The hint has a fixed width, so its maximum has to rise together with its minimum.
        control->setMaximumWidth(std::max(control->maximumWidth(), width));
        control->setMinimumWidth(width);
    }

    // The controls one below the other, at the designed distances; the room
    // above the separator takes up what a longer hint needs.
    auto* side = new QVBoxLayout(pictureGroup);
    side->setContentsMargins(DesignedLayout::insideGroup(pictureGroup, QMargins(16, 36, 17, 11)));
    side->setSpacing(0);
    auto add = [side](int spaceAbove, QWidget* control) {
        side->addSpacing(spaceAbove);
        // Aligned left, a control keeps its own width instead of stretching across the column.
        side->addWidget(control, 0, Qt::AlignLeft);
    };
    auto addRow = [side](int spaceAbove, std::initializer_list<QWidget*> controls) {
        auto* row = new QHBoxLayout;
        row->setSpacing(smallButtonSpacing);
        for (QWidget* control : controls)
            row->addWidget(control);
        row->addStretch(1);
        side->addSpacing(spaceAbove);
        side->addLayout(row);
    };
    add(0, ownPictureButton);
    addRow(18, {cropHint}); // in a row of its own, so that it wraps at its own width
    add(0, cropGroup);
    side->addSpacing(13);
    side->addStretch(1);
    add(0, separator);
    add(18, okButton);
    add(15, cancelButton);
    addRow(15, {zoomOutButton, fitButton, zoomInButton});
    addRow(5, {turnLeftButton, flipButton, turnRightButton});
    add(7, keepShapeBox);
    add(4, sliderLabels[0]);
    add(0, brightnessSlider);
    add(2, sliderLabels[1]);
    add(0, contrastSlider);
    add(6, toneBox);

    auto* layout = new QHBoxLayout(this);
    // The dialog takes its size from the layout and cannot be resized by hand. A changed minimum
    // size therefore becomes a changed dialog size once the layout is activated.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pictureArea);
    layout->addWidget(pictureGroup);
    // Gives the dialog its real size first, since fitToScreen() works from it.
    layout->activate();
    fitToScreen();

    connect(zoomInButton, &QPushButton::clicked, this, &FramePictureDialog::zoomIn);
    connect(zoomOutButton, &QPushButton::clicked, this, &FramePictureDialog::zoomOut);
    connect(fitButton, &QPushButton::clicked, this, [this] { setZoom(fitZoom()); });
    connect(turnLeftButton, &QPushButton::clicked, this, &FramePictureDialog::turnLeft);
    connect(turnRightButton, &QPushButton::clicked, this, &FramePictureDialog::turnRight);
    connect(flipButton, &QPushButton::clicked, this, &FramePictureDialog::flip);
    connect(brightnessSlider, &QSlider::valueChanged, this, [this](int value) {
        // showPicture() lays the outline out from m_cropRect. Without this call an outline dragged
        // since the last layout would jump back; the contrast and tone handlers do the same for
        // that reason.
        rememberCrop();
        m_framing.brightness = value;
        showPicture();
    });
    connect(contrastSlider, &QSlider::valueChanged, this, [this](int value) {
        rememberCrop();
        m_framing.contrast = value;
        showPicture();
    });
    connect(toneBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        rememberCrop();
        // The index is cast directly to the enum, so the entries of toneBox must stay in the order
        // of PhotoFraming::Tone.
        m_framing.tone = PhotoFraming::Tone(index);
        showPicture();
    });
    // Ticking the box reshapes a visible outline at once; clearing it leaves the outline as it is,
    // because keepCropShape() then does nothing. The outline is selected again so that the handles
    // go with the new geometry.
    connect(keepShapeBox, &QCheckBox::toggled, this, [this](bool) {
        if (cropShape->isVisible()) {
            QRect rect = cropShape->geometry();
            keepCropShape(rect);
            cropShape->setGeometry(rect);
            m_cropHandles->select(cropShape);
        }
    });
    for (const auto& [keys, zoomer] : { std::pair{ QKeySequence::ZoomIn, &FramePictureDialog::zoomIn },
                                        std::pair{ QKeySequence::ZoomOut, &FramePictureDialog::zoomOut } })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, zoomer);
    // On many keyboards plus is the shifted equals key; this accepts Ctrl with that key without
    // Shift.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, this,
            &FramePictureDialog::zoomIn);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this] { setZoom(fitZoom()); });
    // Lets eventFilter() see the wheel before the area scrolls.
    pictureArea->viewport()->installEventFilter(this);

    connect(ownPictureButton, &QPushButton::clicked, this, &FramePictureDialog::chooseOwnPicture);
    connect(cropButton, &QPushButton::clicked, this, &FramePictureDialog::startCrop);
    connect(applyCropButton, &QPushButton::clicked, this, &FramePictureDialog::applyCrop);
    connect(cancelCropButton, &QPushButton::clicked, this, &FramePictureDialog::cancelCrop);
    connect(okButton, &QPushButton::clicked, this, &FramePictureDialog::usePicture);
    connect(cancelButton, &QPushButton::clicked, this, &FramePictureDialog::cancel);

    // The crop rectangle can be moved anywhere; sized, it keeps the frame's
    // shape while that is asked for.
    m_cropHandles = new SelectionHandles(this);
    m_cropHandles->setContainer(pictureArea->content());
    m_cropHandles->margin = 4;
    m_cropHandles->frameColor = QColor(128, 128, 0);
    m_cropHandles->handleColor = QColor(192, 220, 192);
    m_cropHandles->handleBorderColor = QColor(0, 0, 255);
    m_cropHandles->dragFrameColor = QColor(0, 0, 0);
    m_cropHandles->outlineColor = QColor(0, 255, 0);
    m_cropHandles->applyColors();
    // The width leads and the bottom edge follows. Right and Bottom are computed as left + width
    // and top + height, because QRect::right() and bottom() are one less: from 10 with a width of
    // 152 this gives 162, where QRect::right() says 161.
    m_cropHandles->onResizing = [this](QWidget*, SelectionRect& rect, bool&) {
        QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
        keepCropShape(r);
        rect.Right = r.left() + r.width();
        rect.Bottom = r.top() + r.height();
    };

    setCropping(false);
    pictureUsed = false;
}

FramePictureDialog::~FramePictureDialog() = default;

// Replaces the picture and sets m_sourceBits back to 0, so a caller that knows the file's bit
// depth must store it afterwards. The zoom returns to 1; the callers in this class then fit the
// picture to the view.
void FramePictureDialog::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_sourceBits = 0;
    m_framing.setPicture(picture);
    m_zoom = 1.0;
    showPicture();
}

void FramePictureDialog::setFrameSize(QSize cardPixels)
{
    m_framing.setFrameSize(cardPixels);
    // Without a frame size there is no shape to keep, so the choice is greyed out.
    keepShapeBox->setEnabled(!cardPixels.isEmpty());
}

void FramePictureDialog::loadPicture(const QString& fileName)
{
    // JPEG files take the reduced route, the other kinds are read whole. Either way setPicture()
    // runs first: setPhoto() then adds the file behind the preview, and the bit depth is stored
    // after setPicture() has cleared it.
    const PictureKind kind = pictureKindOf(fileName);
    if (kind == PictureKind::Jpeg) {
        // A big photo opens from a reduced decode; OK reads the part kept again.
        const PicturePreview preview = ReadPicturePreview(fileName, previewSize);
        setPicture(preview.image);
        m_framing.setPhoto(fileName, preview);
    } else {
        setPicture(readPicture(fileName));
        // The bit depth is taken from bitmap files alone; for other kinds it stays 0.
        if (!m_picture.isNull() && kind == PictureKind::Bitmap)
            m_sourceBits = bitmapFileBitsPerPixel(fileName);
    }
    setZoom(fitZoom());
}

void FramePictureDialog::showFramePicture(const QString& folder, const QString& file)
{
    // Remembered even when the file is missing, so that chooseOwnPicture() can still start in this
    // folder.
    pictureFolder = folder;
    pictureFile = file;
    if (!QFileInfo::exists(file))
        return;
    try {
        loadPicture(file);
    } catch (const FileError& error) {
        // The frame's file is what the card canvas reads, a bitmap whatever
        // its name says (this dialog writes bitmaps under any name). A file
        // that is not even that is reported, and the dialog opens empty so
        // that the user can replace it.
        QImage bitmap;
        try {
            bitmap = ReadCardPicture(file);
        } catch (const FileError&) {
            // Reports the error of the first attempt; the one from the bitmap reader is dropped.
            prompts().error(error.message());
            return;
        }
        setPicture(bitmap);
        m_sourceBits = bitmapFileBitsPerPixel(file);
        setZoom(fitZoom());
    }
}

// Gives a null image when the file is missing or of no known kind. Errors are thrown as FileError,
// except for icons, where the message is shown here and a null image returned.
QImage FramePictureDialog::readPicture(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return {};
    const PictureKind kind = pictureKindOf(fileName);
    if (kind == PictureKind::None)
        return {};
    if (kind != PictureKind::Icon)
        return ReadPictureFile(fileName);
    try {
        return ReadPictureFile(fileName);
    } catch (const FileError& error) {
        prompts().message(tr("Load Image: ") + fileName + tr("Error:") + error.message(),
                          tr("Quit"));
        return {};
    }
}

void FramePictureDialog::openPicture()
{
    const QString fileName = prompts().openFile(tr("Open"), m_dialogFolder, pictureFilter());
    // A cancelled dialog leaves m_openedFileName as it was, so it may still hold an earlier
    // choice.
    if (fileName.isEmpty())
        return;
    m_openedFileName = fileName;
    m_dialogFolder = folderPart(fileName);
    // A file of no picture kind is refused by name, before anything changes.
    requirePictureKind(fileName);
    loadPicture(fileName);
}

double FramePictureDialog::fitZoom() const
{
    const QSize size = m_framing.size();
    // Also avoids dividing by zero below.
    if (size.isEmpty())
        return 1.0;
    // The view without scroll bars, which a fitted picture does not need;
    // centred by the area's outer size (centerPicture), the picture must stay
    // clear of the frame on the far side too.
    const QSize view = pictureArea->maximumViewportSize() * 2 - pictureArea->size();
    const double across = double(view.width()) / size.width();
    const double down = double(view.height()) / size.height();
    // The tighter direction decides, and 1.0 caps it so that small pictures are not enlarged. In a
    // view of 570 x 581 a picture of 1140 x 800 gives 0.5 and about 0.73, so 0.5 is used.
    return std::min({ 1.0, across, down });
}

void FramePictureDialog::setZoom(double zoom)
{
    // Keeps the picture point in the middle of the view where it is.
    const QSize view = pictureArea->viewport()->size();
    // This point is in picture pixels, so it holds across the change of zoom. With a view 574
    // wide, no scrolling, the label at 4 and zoom 0.5 it is (287 - 4) / 0.5 = 566. At zoom 1, with
    // the label at 0, the new scroll position is 566 - 287 = 279.
    const QPointF middle((pictureArea->horzPosition() + view.width() / 2.0 - pictureLabel->x()) / m_zoom,
                         (pictureArea->vertPosition() + view.height() / 2.0 - pictureLabel->y()) / m_zoom);
    // Must come before m_zoom changes, because the outline on screen still belongs to the old
    // zoom.
    rememberCrop();
    // The lower limit also keeps m_zoom above zero, which the divisions by it rely on.
    m_zoom = std::clamp(zoom, 1.0 / 64, 16.0);
    showPicture();
    // The content has to take its new size before the scroll positions are set, since they depend
    // on its range.
    pictureArea->updateContentSize();
    pictureArea->setHorzPosition(int(middle.x() * m_zoom + pictureLabel->x() - view.width() / 2.0));
    pictureArea->setVertPosition(int(middle.y() * m_zoom + pictureLabel->y() - view.height() / 2.0));
}

void FramePictureDialog::zoomIn()
{
    // Zooming out divides by the same 1.25, so one step in and one step out return to the same
    // zoom, apart from the limits in setZoom().
    setZoom(m_zoom * 1.25);
}

void FramePictureDialog::zoomOut()
{
    setZoom(m_zoom / 1.25);
}

void FramePictureDialog::turnLeft()
{
    if (cropShape->isVisible())
        m_framing.setCrop(cropShapeRect());
    m_framing.turnLeft();
    m_cropRect = m_framing.crop();
    m_framing.setCrop(QRect());
    // A quarter turn exchanges width and height, so the other side may now limit the fit.
    setZoom(fitZoom());
}

void FramePictureDialog::turnRight()
{
    if (cropShape->isVisible())
        m_framing.setCrop(cropShapeRect());
    m_framing.turnRight();
    m_cropRect = m_framing.crop();
    m_framing.setCrop(QRect());
    setZoom(fitZoom());
}

void FramePictureDialog::flip()
{
    if (cropShape->isVisible())
        m_framing.setCrop(cropShapeRect());
    // A visible crop is lent to m_framing so that flip() covers it as well. It is then read back
    // into m_cropRect and cleared in m_framing, which goes on showing the whole picture behind the
    // outline. The size stays the same, so no new fit is needed.
    m_framing.flip();
    m_cropRect = m_framing.crop();
    m_framing.setCrop(QRect());
    showPicture();
}

// Brings the label and the outline in line with m_framing and m_zoom. The picture is centred
// before the outline is placed, because the outline's position is counted from the label's.
void FramePictureDialog::showPicture()
{
    if (m_framing.isEmpty()) {
        pictureLabel->clear();
        pictureLabel->resize(0, 0);
    } else {
        pictureLabel->setPixmap(QPixmap::fromImage(m_framing.shownPreview()));
        const QSize size = m_framing.size();
        // At least one pixel remains however small the zoom: 20 pixels at 1/64 would round to 0.
        pictureLabel->resize(std::max(1, qRound(size.width() * m_zoom)), std::max(1, qRound(size.height() * m_zoom)));
    }
    centerPicture();
    placeCropShape();
}

// An example of that rounding: a crop at the left edge, 101 wide, shows 25 wide at zoom 0.25 and
// would be read back as 100. Comparing with m_placedCrop tells an outline the program placed from
// one that has changed since.
void FramePictureDialog::rememberCrop()
{
    // Only a rectangle the user has moved is read back, so that zooming to
    // and fro does not add up rounding.
    if (cropShape->isVisible() && cropShape->geometry() != m_placedCrop)
        m_cropRect = cropShapeRect();
}

// Turns the outline from content coordinates into picture pixels. With the label at (4, 4) and
// zoom 0.5 the outline (177, 157, 152 x 108) becomes (346, 306, 304 x 216). The result is not
// clipped, so it may reach beyond the picture or have negative coordinates.
QRect FramePictureDialog::cropShapeRect() const
{
    const QRectF onScreen(cropShape->geometry().translated(-pictureLabel->pos()));
    return QRectF(onScreen.topLeft() / m_zoom, onScreen.size() / m_zoom).toRect();
}

// The reverse of cropShapeRect(). It does nothing while the outline is hidden or the remembered
// crop is empty.
void FramePictureDialog::placeCropShape()
{
    if (!cropShape->isVisible() || m_cropRect.isEmpty())
        return;
    const QRectF onScreen(QPointF(m_cropRect.topLeft()) * m_zoom, QSizeF(m_cropRect.size()) * m_zoom);
    cropShape->setGeometry(onScreen.toRect().translated(pictureLabel->pos()));
    // Taken from the widget after the change, so that rememberCrop() compares like with like.
    m_placedCrop = cropShape->geometry();
    m_cropHandles->select(cropShape);
}

// With the frame's shape kept, the height follows the width.
void FramePictureDialog::keepCropShape(QRect& screenRect) const
{
    const QSize frame = m_framing.frameSize();
    // An empty frame size would mean dividing by zero below.
    if (frame.isEmpty() || !keepShapeBox->isChecked() || screenRect.width() <= 0)
        return;
    // For a frame of 300 x 200 a width of 150 gives a height of 100. The top left corner stays,
    // and a very flat frame still leaves a height of 1.
    screenRect.setHeight(std::max(1, qRound(double(screenRect.width()) * frame.height() / frame.width())));
}

// Works in each direction separately: 400 pixels in an area of 578 start at 89, while a picture
// larger than the area starts at 0 so that scrolling reaches all of it.
void FramePictureDialog::centerPicture()
{
    const QSize size = pictureLabel->size();
    const int areaWidth = pictureArea->width();
    const int areaHeight = pictureArea->height();
    const int left = areaWidth >= size.width() ? (areaWidth - size.width()) / 2 : 0;
    const int top = areaHeight >= size.height() ? (areaHeight - size.height()) / 2 : 0;
    pictureLabel->move(left, top);
}

// Too large for its screen, the picture, which scrolls, gives up room, and
// the column of controls gives up what it keeps above the separator.
void FramePictureDialog::fitToScreen()
{
    const QSize over = DesignedLayout::overScreen(this);
    if (over.isNull())
        return;
    // The picture area keeps at least a third of its designed size, 192 x 196, even when the
    // dialog then remains larger than the screen.
    const QSize smallest(previewSize.width() / 3, previewSize.height() / 3);
    pictureArea->setMinimumSize((pictureArea->minimumSize() - over).expandedTo(smallest));
    // The column gives up height down to what its layout needs, so the controls do not overlap.
    pictureGroup->setMinimumHeight(std::max(pictureGroup->layout()->totalMinimumSize().height(),
                                            pictureGroup->minimumHeight() - over.height()));
    layout()->activate();
}

void FramePictureDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The centre depends on the area's size, and the outline on the label's new position.
    centerPicture();
    placeCropShape();
}

bool FramePictureDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pictureArea->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One step for each event, whatever the distance turned.
            if (wheel->angleDelta().y() > 0)
                zoomIn();
            else if (wheel->angleDelta().y() < 0)
                zoomOut();
            // Swallowed even without vertical movement, so the area does not scroll while Ctrl is
            // held.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FramePictureDialog::chooseOwnPicture()
{
    // The open dialog starts in the frame's folder if that exists, else in the folder used last,
    // else in the user's pictures.
    const QString folder = pictureFolder.trimmed();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_dialogFolder = folder;
    else if (m_dialogFolder.isEmpty())
        m_dialogFolder = usersPictures();
    try {
        openPicture();
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    // Reached after a cancelled dialog too, but the name is empty just when no file has been
    // chosen so far.
    if (m_openedFileName.isEmpty()) {
        prompts().message(tr("No Image select"), tr("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    pictureFolder = folderPart(m_openedFileName);
    centerPicture();
}

// While a crop is open, OK, Cancel and choosing another picture are locked, so the user has to
// apply or drop the crop first. The crop, view, turn and touch-up controls stay usable.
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
    // Starts from the outline's last place on screen, with its height adjusted to the frame where
    // that is asked for.
    QRect rect = cropShape->geometry();
    keepCropShape(rect);
    cropShape->setGeometry(rect);
    cropShape->show();
    cropShape->raise();
    // Sets the crop in picture pixels now, so that the next change of zoom has a rectangle to lay
    // out.
    m_cropRect = cropShapeRect();
    m_cropHandles->select(cropShape);
    setCropping(true);
}

void FramePictureDialog::applyCrop()
{
    const QRect rect = cropShapeRect();
    if (!rect.isEmpty() && !m_framing.isEmpty()) {
        try {
            QImage cropped;
            if (m_framing.reducedPreview()) {
                // The part kept, decoded again with the pixels the frame needs.
                PhotoFraming part = m_framing;
                part.setCrop(rect);
                cropped = m_framing.shownPixels(rect, part.resultSize());
            } else {
                // Pixels outside the picture come out white.
                const QImage shown = m_framing.shownPixels(QRect(QPoint(0, 0), m_framing.size()));
                cropped = cutOutOnWhite(shown, rect);
            }
            // The frame size and the touch-ups are saved before setPicture() and set again after
            // it, so the cropped picture goes on with them.
            const PhotoFraming kept = m_framing;
            setPicture(cropped);
            m_framing.setFrameSize(kept.frameSize());
            m_framing.brightness = kept.brightness;
            m_framing.contrast = kept.contrast;
            m_framing.tone = kept.tone;
        } catch (const FileError& error) {
            prompts().error(error.message());
        }
    }
    // Runs after an error as well: crop mode ends, and since the pixels are fetched before
    // setPicture(), the earlier picture is still there.
    cancelCrop();
    setZoom(fitZoom());
}

// Also the common end of applyCrop(). Hiding leaves the outline's geometry alone, so the next crop
// begins there.
void FramePictureDialog::cancelCrop()
{
    m_cropRect = cropShapeRect();
    m_cropHandles->unselect();
    cropShape->hide();
    setCropping(false);
}

bool FramePictureDialog::edited() const
{
    // A reduced preview counts as edited even when untouched, because m_picture then holds just
    // the small decode; going through m_framing.result() avoids writing that one.
    return !m_framing.untouched() || m_framing.reducedPreview();
}

void FramePictureDialog::usePicture()
{
    if (!prompts().question(tr("Use the Image?"), tr("Please make sure"), Prompts::Answer::Yes))
        return;
    if (m_picture.isNull()) {
        prompts().message(tr("There is no picture to use. Please select an image first."),
                          tr("Please retry!"), Prompts::Icon::Warning);
        return;
    }
    // An error while encoding is reported and the dialog stays open with pictureUsed unchanged.
    try {
        // Untouched, a picture keeps its own pixels and format.
        m_pictureBytes = edited() ? encodeBitmapFile(m_framing.result()) : encodeBitmapFile(m_picture, m_sourceBits);
    } catch (const FileError& error) {
        prompts().error(error.message());
        return;
    }
    // Set after the encoding succeeded, so a true value means that m_pictureBytes is filled.
    pictureUsed = true;
    accept();
}

void FramePictureDialog::cancel()
{
    reject();
}
