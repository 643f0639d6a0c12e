#pragma once
#include "formats/photo_framing.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class ScrollBox;
class SelectionHandles;

// The crop rectangle of the picture dialog: no fill, a red pen two pixels wide.
class CropShape : public QWidget {
    Q_OBJECT
public:
    explicit CropShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picture dialog "Select a Image": shows the picture of a picture frame,
// lets the user open a picture of their own (every kind the picture reader
// reads; a big JPEG opens from a reduced decode), fitted to the view and
// zoomed with the buttons, Ctrl+wheel or Ctrl and +, - or 0; crop it to a
// rectangle placed with selection handles, of the frame's shape unless the
// user frees it; turn and mirror it; touch up its brightness, contrast and
// tone; and on OK makes of it the bytes of a Windows bitmap for the frame's
// picture file: of the frame's shape (the crop, or else the centre of the
// picture), with the pixels 300 dpi need at the frame's printed size and never
// more than the photo has. It writes no file.
//
// The caller calls showFramePicture (and setFrameSize when it knows the
// frame), shows the dialog modally and then reads pictureUsed; when it is true
// pictureBytes() holds the new picture file and pictureFolder the folder the
// user last browsed.
class FramePictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit FramePictureDialog(QWidget* parent = nullptr);
    ~FramePictureDialog() override;

    // The frame's picture file, shown at the start.
    QString pictureFile;
    // Where the open-picture dialog starts; after a picture was opened, that
    // picture's folder, ending in the separator.
    QString pictureFolder;
    // True once the user answered Yes to "Use the Image?" and the picture's bytes were made.
    bool pictureUsed = false;
    // The bitmap file OK made, for the frame's picture file.
    const QByteArray& pictureBytes() const { return m_pictureBytes; }

    SelectionHandles* cropHandles() const { return m_cropHandles; }

    // The picture shown, upright and before turns and touch-ups (of a big
    // JPEG, its reduced decode); null while the dialog holds none.
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // What OK makes of the picture.
    const PhotoFraming& framing() const { return m_framing; }

    // The frame the picture goes into, in card pixels: the crop keeps its
    // shape and the picture written has its shape.
    void setFrameSize(QSize cardPixels);

    // Screen pixels per picture pixel; fitZoom() shows the whole picture
    // (at most at its own size).
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    double fitZoom() const;
    void zoomIn();
    void zoomOut();
    void turnLeft();
    void turnRight();
    void flip();

    void showFramePicture(const QString& folder, const QString& file);
    // The picture of fileName chosen by the end of its name, or a null image
    // for a missing file or a name of another kind. An icon that cannot be
    // read is reported here and gives a null image; other unreadable pictures
    // throw FileError.
    static QImage readPicture(const QString& fileName);
    // The largest preview a photo is decoded at for the view.
    static const QSize previewSize;
    // Runs the open-picture dialog and loads the chosen file. Throws FileError,
    // naming the file, when it is of no picture kind or cannot be read; the
    // picture then stays as it was.
    void openPicture();
    void centerPicture();

    // The file name the open-picture dialog holds: the last one chosen in it.
    QString OpenedFileName() const { return m_openedFileName; }

    // The open-picture dialog's filter: "All pictures (...)", then each kind, in the user's language.
    static QString pictureFilter();

public slots:
    // The buttons' steps: the own picture, crop, its Apply and Cancel, OK
    // and Cancel.
    void chooseOwnPicture();
    void startCrop();
    void applyCrop();
    void cancelCrop();
    void usePicture();
    void cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToScreen();
    void setCropping(bool cropping);
    // Shows the framing's picture at the zoom, the crop rectangle on it.
    void showPicture();
    void placeCropShape();
    // The crop rectangle in picture pixels, from where the user left it.
    QRect cropShapeRect() const;
    // Notes where the crop rectangle is before the view changes.
    void rememberCrop();
    void keepCropShape(QRect& screenRect) const;
    bool edited() const;
    // Reads fileName into the picture, noting a bitmap file's bits per pixel.
    void loadPicture(const QString& fileName);

    ScrollBox* pictureArea;
    // The picture, at the zoom.
    QLabel* pictureLabel;
    CropShape* cropShape;
    QGroupBox* pictureGroup;
    QLabel* cropHint;
    QPushButton* ownPictureButton;
    QGroupBox* cropGroup;
    QPushButton* cropButton;
    QPushButton* applyCropButton;
    QPushButton* cancelCropButton;
    QFrame* separator;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* zoomInButton;
    QPushButton* zoomOutButton;
    QPushButton* fitButton;
    QPushButton* turnLeftButton;
    QPushButton* turnRightButton;
    QPushButton* flipButton;
    // The crop keeps the frame's shape.
    QCheckBox* keepShapeBox;
    // -100 to 100.
    QSlider* brightnessSlider;
    QSlider* contrastSlider;
    // Colour, black and white, sepia.
    QComboBox* toneBox;

    SelectionHandles* m_cropHandles = nullptr;
    QImage m_picture;
    QString m_openedFileName;
    QString m_dialogFolder;
    // Bits per pixel of the bitmap file the picture was read from; 0 otherwise.
    int m_sourceBits = 0;
    QByteArray m_pictureBytes;
    PhotoFraming m_framing;
    double m_zoom = 1.0;
    // The crop rectangle in picture pixels; empty until cropping starts.
    QRect m_cropRect;
    // Where the crop rectangle was last put on the screen.
    QRect m_placedCrop;
};
