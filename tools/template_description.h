#pragma once
#include "tools/art_file.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

// A frame of a template: its window on the card, as the drawing places it,
// and the file of the picture shown in it.
struct FrameDescription {
    int number = 0; // 1 or 2, as in Card.crd
    QRect rect;
    QString pictureFile; // full path
};

// A text slot of a template: its rectangle on the card and the rich-text file
// of the template's data folder that it starts with.
struct TextSlotDescription {
    int slot = 0; // 0 to 4, as in Card.crd
    QRect rect;
    QString rtfFile; // full path
};

// The templates' cards are laid out for a screen of 96 pixels per inch.
inline const QPointF kTemplatePixelsPerInch(96, 96);

// A template as its description file gives it, checked: the paper is a row
// with a size of its own, the drawing and pictures can be read, every frame of
// the description has its window in the drawing and every window a frame, and
// every rectangle lies on the card.
struct TemplateDescription {
    QString name; // the name of the template's folder
    QString file; // the description file, for messages
    int paperRow = 0;
    bool landscape = false;
    QSize cardSize;
    // The colour of the frame windows, as Card.crd holds it (0x00BBGGRR); 0
    // for a template that gives none, which then has no frames.
    qint32 transparentColor = 0;
    QColor windowColor;
    QString occasion; // the gallery's group
    std::shared_ptr<const ArtFile> art;
    std::vector<FrameDescription> frames;   // by number
    std::vector<TextSlotDescription> texts; // by slot
};

// Reading the template descriptions of the data folder: one folder per
// template, named as the template, holding template.ini and its rich-text
// files. data/templates/README.md describes the format.
namespace TemplateDescriptions {

inline const QString kFileName = QStringLiteral("template.ini");

// Reads and checks folder/template.ini (folder ending in a separator).
// Throws FileError naming the file, the line, the section and the key at fault.
TemplateDescription read(const QString& folder);

// Every template of dataFolder, by folder name; each subfolder must hold a
// description. Throws FileError as read does, or when there is none.
std::vector<TemplateDescription> readAll(const QString& dataFolder);

} // namespace TemplateDescriptions
