#pragma once
#include <QDialog>
#include <QImage>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class ScrollBox;
class TMover;

// The crop rectangle of the picture dialog: no fill, a red pen two pixels wide.
class CropShape : public QWidget {
    Q_OBJECT
public:
    explicit CropShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picture dialog "Select a Image": shows the picture of a picture frame at
// its own size, lets the user open a picture of their own (BMP, JPEG, icon,
// WMF or EMF) and crop it to a rectangle placed with a control mover, and on
// OK writes the picture over the frame's picture file as a Windows bitmap.
//
// The caller calls InitImage, shows the dialog modally and then reads
// UseImage; when it is true the file has been written and ImageFolder holds
// the folder the user last browsed.
class TFrmselectImage : public QDialog {
    Q_OBJECT
public:
    explicit TFrmselectImage(QWidget* parent = nullptr);
    ~TFrmselectImage() override;

    // The frame's picture file, which OK overwrites.
    QString ImageFile;
    // Where the open-picture dialog starts; after a picture was opened, that
    // picture's folder, ending in the separator.
    QString ImageFolder;
    // True once the user answered Yes to "Use the Image?".
    bool UseImage = false;

    ScrollBox* ScrollBox1;   // the picture area
    QLabel* Image1;          // the picture, one screen pixel per picture pixel
    CropShape* Shape1;       // the crop rectangle
    QGroupBox* GroupBox1;    // "Select Image and Process"
    QLabel* Label1;          // the hint about cropping
    QPushButton* Button1;    // "Select My Own Image"
    QGroupBox* GroupBox2;    // "Crop Image"
    QPushButton* BitBtn1;    // the crop button
    QPushButton* Button2;    // "Apply"
    QPushButton* Button3;    // "Cancel" of the crop
    QFrame* Bevel1;          // separator
    QPushButton* Button4;    // "OK"
    QPushButton* Button5;    // "Cancel"

    TMover* mover() const { return m_mover; }

    // The picture shown; null while the dialog holds none.
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    void InitImage(const QString& Folder, const QString& File);
    // The picture of FileName chosen by the end of its name, or a null image
    // for a missing file or a name of another kind. An icon that cannot be
    // read is reported here and gives a null image; other unreadable pictures
    // throw FileError.
    static QImage ReadImage(const QString& FileName);
    // Runs the open-picture dialog and loads the chosen file. Throws FileError
    // when the file cannot be read; the picture then stays as it was.
    void OpenImage();
    void CenterImage();

    // The file name the open-picture dialog holds: the last one chosen in it.
    QString OpenedFileName() const { return m_openedFileName; }

    static const QString PictureFilter;

public slots:
    void Button1Click(); // "Select My Own Image"
    void BitBtn1Click(); // crop button
    void Button2Click(); // "Apply"
    void Button3Click(); // "Cancel" of the crop
    void Button4Click(); // "OK"
    void Button5Click(); // "Cancel"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCropping(bool cropping);
    // Reads fileName into the picture, noting a bitmap file's bits per pixel.
    void loadPicture(const QString& fileName);

    TMover* m_mover = nullptr;
    QImage m_picture;
    QString m_openedFileName;
    QString m_dialogFolder;
    // Bits per pixel of the bitmap file the picture was read from; 0 otherwise.
    int m_sourceBits = 0;
};

// Copies the W x H rectangle at (left, top) of picture into a new 24-bit
// picture without scaling; pixels outside the picture come out white.
QImage CropPicture(const QImage& picture, int left, int top, int width, int height);

// The picture as a Windows bitmap file in its own pixel format: palette
// pictures keep their palette (with sourceBits 8, an 8-bit file stays 8-bit
// however few colours it uses), everything else is written with 24 bits.
QByteArray BitmapFileBytes(const QImage& picture, int sourceBits = 0);

// A picture file (BMP, JPEG, icon, WMF or EMF) as the bitmap file the
// dialog's OK writes for it. Throws FileError with the reader's message.
QByteArray PictureFileAsBitmap(const QString& fileName);
