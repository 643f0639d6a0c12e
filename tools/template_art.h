#pragma once
#include <QColor>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

// The art of the shipped templates, drawn with QPainter and looked up by the
// names that the template descriptions use: backgrounds, the scenes shown in
// the frames, and the borders around the frame windows.
namespace TemplateArt {

// Paints a picture filling a rectangle of the given size at the origin.
using Painting = void (*)(QPainter& painter, const QSizeF& size);

// The background of a card: everything but the frame windows. Null for an
// unknown name.
Painting background(const QString& name);
QStringList backgroundNames();

// A scene drawn as a frame's picture. Null for an unknown name.
Painting scene(const QString& name);
QStringList sceneNames();

enum class Border { Snapshot, Gold, Ribbon, Stamp };
std::optional<Border> border(const QString& name);
QStringList borderNames();
// Ribbon and stamp borders are drawn in an accent colour; the others have
// colours of their own.
bool borderTakesAccent(Border style);

// Draws the decoration around a frame window and then the window itself, an
// exact rectangle of windowColor with no smoothed edge, so that the frame
// picture shows through it completely.
void drawWindow(QPainter& painter, const QRect& window, Border style, const QColor& accent, const QColor& windowColor);

} // namespace TemplateArt
