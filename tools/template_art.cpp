// The art of the shipped templates. Every picture is drawn with QPainter from
// fixed numbers and seeded random generators, so the same build draws the
// same pixels every time.

#include "tools/template_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <cmath>
#include <vector>

namespace TemplateArt {

namespace {

// ---------------------------------------------------------------- colours and shapes

QColor hex(unsigned rgb, int alpha = 255)
{
    // Takes the colour as 0xRRGGBB: 0xff6f91 gives 255, 111, 145. Bits above the lower 24 are
    // masked off, so transparency comes from the alpha argument alone.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

// Used for the figures on the postcard's stamp. Where this family is not installed Qt substitutes
// another, and the pixels of that text change.
const QString kSans = QStringLiteral("DejaVu Sans");

void fillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    // The gradient is tied to the rectangle's own top and bottom edges, so both colours are
    // reached exactly there. The painter's pen and brush are left as they were.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void fillVertical3(QPainter& p, const QRectF& r, const QColor& top, const QColor& middle, const QColor& bottom, double at = 0.5)
{
    // The position of the middle colour is a fraction of the height: 0.6 places it 60 % of the way
    // down. It has to lie between 0 and 1, as gradient stops do.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(at, middle);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

QPainterPath heartPath(QPointF c, double width)
{
    // The outline is defined in units where it reaches 0.85 to either side of the centre, hence
    // 1.7 for the full width: a width of 17 gives a scale of 10. The notch lies 0.35 units above c
    // and the tip 0.85 below it.
    const double s = width / 1.7;
    auto pt = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
    QPainterPath path;
    path.moveTo(pt(0, -0.35));
    // The curves meet with vertical tangents at x = -0.85 and 0.85, which keeps the sides smooth
    // and makes these the widest points. Moving one control point there without its partner would
    // put a kink in the side.
    path.cubicTo(pt(-0.15, -0.85), pt(-0.85, -0.85), pt(-0.85, -0.3));
    path.cubicTo(pt(-0.85, 0.15), pt(-0.35, 0.45), pt(0, 0.85));
    path.cubicTo(pt(0.35, 0.45), pt(0.85, 0.15), pt(0.85, -0.3));
    path.cubicTo(pt(0.85, -0.85), pt(0.15, -0.85), pt(0, -0.35));
    return path;
}

void drawHeart(QPainter& p, QPointF c, double width, const QColor& color)
{
    // The light spot sits up and to the left of the centre. lighter and darker keep the alpha, so
    // a faint translucent colour gives a faint shaded heart.
    QRadialGradient g(c + QPointF(-width * 0.2, -width * 0.2), width * 0.9);
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(heartPath(c, width));
}

QPolygonF starPolygon(QPointF c, double outer, double inner, int points, double rotationDegrees = -90)
{
    // Goes round once with twice as many vertices as points, alternating between the two radii.
    // Five points give steps of 36 degrees. As y grows downwards, the default start of -90 degrees
    // puts the first tip at the top.
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = qDegreesToRadians(rotationDegrees + i * 180.0 / points);
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

void drawStar(QPainter& p, QPointF c, double r, const QColor& color, double rotation = -90)
{
    // Pen and brush stay changed after the call, as with several helpers here that do not save the
    // painter. Code that draws its own shapes after such a call has to set both again.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(starPolygon(c, r, r * 0.45, 5, rotation));
}

void drawSparkle(QPainter& p, QPointF c, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Four points starting at 0 degrees put the tips on the horizontal and vertical axes, and the
    // small inner radius makes them thin rays.
    p.drawPolygon(starPolygon(c, r, r * 0.22, 4, 0));
}

void drawSnowflake(QPainter& p, QPointF c, double r, const QColor& color, double penWidth)
{
    // Round caps close the joints where the six arms meet and where the barbs leave them; flat
    // caps would show notches in the thicker flakes.
    QPen pen(color, penWidth, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The arms are 60 degrees apart, the first one pointing straight down.
        const double a = qDegreesToRadians(i * 60.0 + 90);
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c, c + dir * r);
        for (double at : {0.45, 0.72}) {
            const QPointF base = c + dir * (r * at);
            // The barbs nearer the tip are shorter. They lean 45 degrees outwards, so the outer
            // pair reaches 0.72 + 0.22 * 0.71, about 0.88 of the arm, and the flake stays within r
            // apart from the line width.
            const double len = r * (at < 0.5 ? 0.3 : 0.22);
            for (double side : {-1.0, 1.0}) {
                const double b = a + side * qDegreesToRadians(45.0);
                p.drawLine(base, base + QPointF(std::cos(b), std::sin(b)) * len);
            }
        }
    }
}

void drawFlower(QPainter& p, QPointF c, double r, const QColor& petal, const QColor& middle, int petals = 6, double rotation = 0)
{
    // Moves the origin to the flower's centre, so that petals can be drawn pointing up and turned
    // into place. The closing restore also gives the caller back its pen and brush.
    p.save();
    p.translate(c);
    p.rotate(rotation);
    // The outline scales with the flower but keeps at least 0.6 pixels, a limit that applies below
    // a radius of 20, so small flowers still show separate petals.
    p.setPen(QPen(petal.darker(125), std::max(0.6, r * 0.03)));
    for (int i = 0; i < petals; ++i) {
        // Without this inner save the rotations would add up from petal to petal.
        p.save();
        p.rotate(i * 360.0 / petals);
        // The gradient lies in the turned coordinates, so it runs from the base to the tip of the
        // petal whatever its direction.
        QLinearGradient g(0, 0, 0, -r);
        g.setColorAt(0, petal.darker(112));
        g.setColorAt(0.6, petal);
        g.setColorAt(1, petal.lighter(118));
        p.setBrush(g);
        p.drawEllipse(QRectF(-r * 0.28, -r, r * 0.56, r * 0.95));
        p.restore();
    }
    // Drawn after the petals, because its disc of 0.25 r hides the place where their inner ends,
    // 0.05 r from the centre, overlap.
    QRadialGradient mg(QPointF(-r * 0.06, -r * 0.06), r * 0.3);
    mg.setColorAt(0, middle.lighter(140));
    mg.setColorAt(1, middle.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(mg);
    p.drawEllipse(QPointF(0, 0), r * 0.25, r * 0.25);
    p.restore();
}

// A rose seen from above: rings of overlapping petals, darker towards the middle.
void drawRose(QPainter& p, QPointF c, double r, const QColor& color)
{
    p.save();
    p.translate(c);
    p.setPen(QPen(color.darker(140), std::max(0.6, r * 0.025)));
    const int rings = 4;
    // Works from the outside in, so smaller rings lie on the larger ones. Ring 0 has six petals at
    // full radius, ring 3 has three at 0.34 r. The radius would turn negative from a sixth ring
    // on, and the petal count reaches zero at ring 6.
    for (int ring = 0; ring < rings; ++ring) {
        const double rr = r * (1.0 - ring * 0.22);
        const int petals = 6 - ring;
        // 100 leaves the colour as it is; the innermost ring gets 136, which is noticeably darker.
        const QColor shade = color.darker(100 + ring * 12);
        for (int i = 0; i < petals; ++i) {
            p.save();
            // The extra 27 degrees per ring stagger the petals, so those of one ring do not line
            // up with the ring below.
            p.rotate(i * 360.0 / petals + ring * 27);
            QRadialGradient g(QPointF(0, -rr * 0.5), rr * 0.7);
            g.setColorAt(0, shade.lighter(125));
            g.setColorAt(1, shade);
            p.setBrush(g);
            p.drawEllipse(QRectF(-rr * 0.45, -rr * 0.95, rr * 0.9, rr * 0.95));
            p.restore();
        }
    }
    // The pen set for the petals still applies, so the dark heart of the rose has the same
    // outline.
    p.setBrush(color.darker(160));
    p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
    p.restore();
}

void drawLeaf(QPainter& p, QPointF base, double length, double angleDegrees, const QColor& color)
{
    p.save();
    p.translate(base);
    // The leaf is built along the x axis from its base. An angle of 0 points right, -90 up, and
    // larger angles turn clockwise on the picture.
    p.rotate(angleDegrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
    // Runs across the leaf in its own coordinates, so the light half turns with it rather than
    // staying on the upper side of the picture.
    QLinearGradient g(0, -length * 0.2, 0, length * 0.2);
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(1, color.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(color.darker(140), std::max(0.6, length * 0.03)));
    // The midrib stops at 90 % of the length, short of the tip, where the leaf is too narrow for
    // it.
    p.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    p.restore();
}

void drawBalloon(QPainter& p, QPointF c, double r, const QColor& color, QPointF stringEnd)
{
    // The body is an ellipse 1.2 r high on either side of c, so this is its lowest point.
    // stringEnd is a point on the picture, not an offset, which lets several balloons end in one
    // hand.
    const QPointF knot(c.x(), c.y() + r * 1.2);
    QPainterPath string;
    string.moveTo(knot);
    // The string leaves the knot to the left and arrives from the right, giving a gentle S. With
    // the end 100 pixels below the knot, the control points lie 35 below the knot and 35 above the
    // end.
    string.cubicTo(knot + QPointF(-r * 0.4, (stringEnd.y() - knot.y()) * 0.35),
                   stringEnd + QPointF(r * 0.4, -(stringEnd.y() - knot.y()) * 0.35), stringEnd);
    p.setPen(QPen(hex(0x6b6b6b, 200), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);

    // The body comes after the string and covers any part of it that bends up behind the balloon.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.5), r * 1.7);
    g.setColorAt(0, color.lighter(165));
    g.setColorAt(0.3, color);
    g.setColorAt(1, color.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(c.x() - r, c.y() - r * 1.2, 2 * r, 2.4 * r));
    QPolygonF tie;
    // Starts two pixels inside the body, so no gap shows between the balloon and its tie.
    tie << knot + QPointF(0, -2) << knot + QPointF(-r * 0.14, r * 0.16) << knot + QPointF(r * 0.14, r * 0.16);
    p.setBrush(color.darker(130));
    p.drawPolygon(tie);
    p.setBrush(QColor(255, 255, 255, 120));
    p.save();
    // The highlight is moved into place before the rotation, so it tilts about its own centre
    // instead of swinging round the picture's origin.
    p.translate(c.x() - r * 0.45, c.y() - r * 0.55);
    p.rotate(-25);
    p.drawEllipse(QRectF(-r * 0.14, -r * 0.3, r * 0.28, r * 0.6));
    p.restore();
}

void drawConfetti(QPainter& p, const QRectF& area, quint32 seed, int count, const std::vector<QColor>& colors, double size)
{
    // A generator of its own makes the result depend on the arguments alone. The pieces take their
    // numbers from one sequence, so a draw added or removed in the loop changes the pieces after
    // it.
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + rng.generateDouble() * area.width(), area.top() + rng.generateDouble() * area.height());
        // The list must not be empty, as an entry is picked for each piece. The alpha given with
        // the colour is replaced by 200.
        QColor color = colors[rng.bounded(int(colors.size()))];
        color.setAlpha(200);
        p.setBrush(color);
        p.save();
        p.translate(at);
        // Half a turn is enough for the strips and dots, which look the same after 180 degrees.
        p.rotate(rng.bounded(180));
        // The three shapes are equally likely, and they are centred on the origin so that the
        // rotation turns them in place.
        switch (rng.bounded(3)) {
        case 0: p.drawRect(QRectF(-size * 0.5, -size * 0.2, size, size * 0.4)); break;
        case 1: p.drawEllipse(QPointF(0, 0), size * 0.3, size * 0.3); break;
        default: p.drawPolygon(starPolygon(QPointF(0, 0), size * 0.45, size * 0.2, 5)); break;
        }
        p.restore();
    }
}

// Triangular pennants hanging from a sagging string between two points.
void drawBunting(QPainter& p, QPointF from, QPointF to, double sag, int flags, const std::vector<QColor>& colors)
{
    auto along = [&](double t) {
        // This is the control point of a quadratic curve, which the string does not touch: at the
        // middle it drops by half the sag, so a sag of 46 hangs 23 pixels low.
        const QPointF mid = (from + to) / 2 + QPointF(0, sag);
        return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * mid + t * t * to;
    };
    QPainterPath string;
    string.moveTo(from);
    for (int i = 1; i <= 40; ++i)
        string.lineTo(along(i / 40.0));
    p.setPen(QPen(hex(0x7a5c3a), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    // A flag takes 80 % of its share of the straight distance: 900 pixels with 9 flags gives 80.
    // The count has to be above zero.
    const double flagWidth = QLineF(from, to).length() / flags * 0.8;
    for (int i = 0; i < flags; ++i) {
        // Leaves a tenth of the share free on either side, so neighbouring flags are a fifth of a
        // share apart. Both upper corners lie on the curve, which makes the flags follow the slope
        // of the string.
        const double t0 = (i + 0.1) / flags;
        const double t1 = (i + 0.9) / flags;
        const QPointF a = along(t0);
        const QPointF b = along(t1);
        // The tip is straight below the middle of the upper edge, as cloth hangs, even where the
        // string slopes.
        const QPointF tip = (a + b) / 2 + QPointF(0, flagWidth * 1.1);
        QPolygonF flag;
        flag << a << b << tip;
        // The colours repeat when there are more flags than colours. An empty list would mean a
        // division by zero here.
        const QColor c = colors[i % colors.size()];
        QLinearGradient g(a, tip);
        g.setColorAt(0, c.lighter(115));
        g.setColorAt(1, c.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(flag);
        p.setBrush(QColor(255, 255, 255, 150));
        // The mean of the corners is the triangle's centre; the dot is raised a little towards the
        // wider part.
        p.drawEllipse((a + b + tip) / 3 - QPointF(0, flagWidth * 0.12), flagWidth * 0.09, flagWidth * 0.09);
    }
}

void drawCloud(QPainter& p, QPointF c, double w, const QColor& color)
{
    // The puffs are joined into one outline before filling. Drawn one by one, a translucent cloud
    // would show denser patches where they overlap.
    QPainterPath cloud;
    for (const QRectF& puff : {QRectF(c.x() - w * 0.5, c.y() - w * 0.12, w, w * 0.3),
                               QRectF(c.x() - w * 0.35, c.y() - w * 0.3, w * 0.4, w * 0.38),
                               QRectF(c.x() - w * 0.08, c.y() - w * 0.38, w * 0.42, w * 0.46)}) {
        QPainterPath part;
        part.addEllipse(puff);
        cloud = cloud.united(part);
    }
    // Covers the cloud from its highest puff, 0.38 w above c, to its lowest edge, 0.18 w below, so
    // the shading runs through the whole shape.
    QLinearGradient g(c.x(), c.y() - w * 0.38, c.x(), c.y() + w * 0.18);
    g.setColorAt(0, color);
    g.setColorAt(1, color.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(cloud);
}

void drawSun(QPainter& p, QPointF c, double r, const QColor& core, const QColor& glow)
{
    // The halo goes first, as the disc has to cover its dense middle. It reaches 3.2 times the
    // radius, which matters when placing a sun near an edge.
    QRadialGradient halo(c, r * 3.2);
    QColor g0 = glow;
    g0.setAlpha(150);
    // Fades to the same colour with no opacity. A transparent colour of another hue could tint the
    // rim of the halo.
    QColor g1 = glow;
    g1.setAlpha(0);
    halo.setColorAt(0, g0);
    halo.setColorAt(1, g1);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 3.2, r * 3.2);
    QRadialGradient disc(c - QPointF(r * 0.2, r * 0.2), r);
    disc.setColorAt(0, core.lighter(130));
    disc.setColorAt(1, core);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
}

void drawMoon(QPainter& p, QPointF c, double r, const QColor& color)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath bite;
    // The crescent is a disc with a second one, shifted right and up, cut out of it. Because the
    // shape is cut and not painted over, the sky behind shows in the gap.
    bite.addEllipse(c + QPointF(r * 0.45, -r * 0.2), r * 0.85, r * 0.85);
    QRadialGradient glow(c, r * 2.5);
    glow.setColorAt(0, QColor(255, 255, 230, 70));
    glow.setColorAt(1, QColor(255, 255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow extends 2.5 radii from the centre and is also visible through the cut-out part.
    p.drawEllipse(c, r * 2.5, r * 2.5);
    p.setBrush(color);
    p.drawPath(disc.subtracted(bite));
}

// A wavy ridge across the whole width, filled down to the bottom edge.
QPainterPath hillPath(const QSizeF& size, double baseY, double amplitude, double waves, double phase)
{
    // Starts and ends in the lower corners, so the path can be filled as ground. The size is that
    // of the whole scene, while baseY is the level about which the ridge swings.
    QPainterPath path;
    path.moveTo(0, size.height());
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double x = size.width() * i / steps;
        const double t = double(i) / steps;
        // The weights 0.65 and 0.35 add up to 1, so the ridge stays within the amplitude of baseY:
        // 300 with 20 stays between 280 and 320. The second wave is 2.35 times as fast, which
        // keeps the hills from looking regular. The phase picks a different ridge from the same
        // formula.
        const double y = baseY - amplitude * (0.65 * std::sin(t * waves * 2 * M_PI + phase) + 0.35 * std::sin(t * waves * 4.7 * M_PI + phase * 1.7));
        path.lineTo(x, y);
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom)
{
    // The gradient starts at the highest point of the shape and ends at its lowest, so for a hill
    // the first colour belongs to the top of the ridge. The pen is switched off and stays off
    // afterwards.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void drawRoundTree(QPainter& p, QPointF base, double h, const QColor& leaves)
{
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0x6d4c2f));
    // The base is the foot of the trunk. The trunk rises to 0.45 h and the crown begins at 0.35 h,
    // so the crown, drawn later, covers the joint.
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
    // Lit from the upper left, like the hearts and balloons, so the objects of a scene agree on
    // where the light comes from.
    QRadialGradient g(base + QPointF(-h * 0.12, -h * 0.78), h * 0.5);
    g.setColorAt(0, leaves.lighter(135));
    g.setColorAt(1, leaves.darker(120));
    p.setBrush(g);
    p.drawEllipse(base + QPointF(0, -h * 0.68), h * 0.3, h * 0.33);
}

void drawPineTree(QPainter& p, QPointF base, double h, const QColor& green, bool snow)
{
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0x4a3424));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.14, h * 0.1, h * 0.14));
    for (int tier = 0; tier < 3; ++tier) {
        // For a height of 100 the three tiers reach from 100 down to 28, from 76 to 14 and from 52
        // to 0 above the base, with half widths of 20, 28 and 36. They are drawn from the top
        // down, so the lower tiers overlap the upper ones.
        const double top = base.y() - h * (1.0 - tier * 0.24);
        const double bottom = base.y() - h * (0.42 - tier * 0.14) + h * 0.28 - h * 0.14;
        const double half = h * (0.2 + tier * 0.08);
        QPolygonF tri;
        tri << QPointF(base.x(), top) << QPointF(base.x() - half, bottom) << QPointF(base.x() + half, bottom);
        // Shades from left to right over the width of the tier, so the wider tiers get a longer
        // gradient.
        QLinearGradient g(base.x() - half, 0, base.x() + half, 0);
        g.setColorAt(0, green.lighter(115));
        g.setColorAt(1, green.darker(130));
        p.setBrush(g);
        p.drawPolygon(tri);
        if (snow) {
            QPainterPath cap;
            cap.moveTo(base.x(), top);
            // At 45 % of the way down, the tier is 45 % as wide as at its foot, so the corners of
            // the cap lie exactly on its sloping sides. The lower edge bends upwards between them.
            cap.lineTo(base.x() - half * 0.45, top + (bottom - top) * 0.45);
            cap.quadTo(base.x(), top + (bottom - top) * 0.32, base.x() + half * 0.45, top + (bottom - top) * 0.45);
            cap.closeSubpath();
            p.setBrush(hex(0xf4f8ff));
            p.drawPath(cap);
        }
    }
}

void drawBird(QPainter& p, QPointF c, double w, const QColor& color)
{
    QPainterPath bird;
    // Two arcs meet in the body at c. The bird is an open line without a fill, and its pen is at
    // least one pixel wide so that distant birds do not fade away.
    bird.moveTo(c + QPointF(-w / 2, -w * 0.1));
    bird.quadTo(c + QPointF(-w / 4, -w * 0.3), c);
    bird.quadTo(c + QPointF(w / 4, -w * 0.3), c + QPointF(w / 2, -w * 0.1));
    p.setPen(QPen(color, std::max(1.0, w * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
}

void drawPolkaDots(QPainter& p, const QRectF& r, double spacing, double radius, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    int row = 0;
    // 0.866 is half the square root of 3: with odd rows shifted by half a spacing, the dots form
    // equilateral triangles. The loops go past the right and bottom edges without clipping, so a
    // caller that fills part of a picture has to paint over the overshoot. The spacing must be
    // above zero for the loops to end.
    for (double y = r.top(); y < r.bottom() + spacing; y += spacing * 0.866, ++row) {
        for (double x = r.left() + (row % 2) * spacing / 2; x < r.right() + spacing; x += spacing)
            p.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void drawRing(QPainter& p, QPointF c, double r, double thickness)
{
    // The first and last stops have the same colour, since they meet at 30 degrees and would show
    // a seam there otherwise.
    QConicalGradient gold(c, 30);
    gold.setColorAt(0, hex(0xfff2b0));
    gold.setColorAt(0.25, hex(0xd4a93a));
    gold.setColorAt(0.5, hex(0x9c7420));
    gold.setColorAt(0.75, hex(0xe8c25a));
    gold.setColorAt(1, hex(0xfff2b0));
    p.setPen(QPen(QBrush(gold), thickness));
    p.setBrush(Qt::NoBrush);
    // Slightly flattened, which makes the ring look tilted. The stroke lies half inside and half
    // outside this line, so the ring's outer width is 2 r plus the thickness.
    p.drawEllipse(c, r, r * 0.92);
}

// Curling corner ornament pointing into the card from the given corner.
void drawFlourish(QPainter& p, QPointF corner, double size, int dx, int dy, const QColor& color)
{
    p.save();
    p.translate(corner);
    // dx and dy are 1 or -1 and mirror the ornament, which is drawn to the right of and below its
    // corner. The upper right corner takes -1 and 1, and both lower corners take -1 for dy.
    p.scale(dx, dy);
    p.setPen(QPen(color, std::max(1.2, size * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(0, size);
    a.cubicTo(0, size * 0.3, size * 0.3, 0, size, 0);
    p.drawPath(a);
    QPainterPath b;
    // The small curl starts beside the long arc and turns back on itself in two curves, which
    // share the point at 0.5, 0.38 of the size.
    b.moveTo(size * 0.15, size * 0.55);
    b.cubicTo(size * 0.2, size * 0.25, size * 0.45, size * 0.2, size * 0.5, size * 0.38);
    b.cubicTo(size * 0.55, size * 0.55, size * 0.35, size * 0.6, size * 0.32, size * 0.45);
    p.drawPath(b);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(size * 0.55, size * 0.12), size * 0.05, size * 0.05);
    p.drawEllipse(QPointF(size * 0.12, size * 0.55), size * 0.05, size * 0.05);
    p.restore();
}

// ---------------------------------------------------------------- scenes for the frames

void paintCakeScene(QPainter& p, const QSizeF& s)
{
    // Positions are fractions of the scene's width and height, so the cake keeps its place in
    // windows of different sizes. Things are painted from back to front: wall, table, plate, cake
    // and candles.
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xffe3ec), hex(0xffc7d6));
    // The last rows run past the wall's lower edge at 0.72 h; the table painted next covers them.
    drawPolkaDots(p, QRectF(0, 0, w, h * 0.72), w / 9, w / 60, QColor(255, 255, 255, 140));
    drawBunting(p, QPointF(-10, h * 0.06), QPointF(w + 10, h * 0.06), h * 0.12, 9,
                {hex(0xff6f91), hex(0xffc75f), hex(0x4dc9b0), hex(0x845ec2)});
    // Table.
    fillVertical(p, QRectF(0, h * 0.72, w, h * 0.28), hex(0xc98b5a), hex(0x8d5a35));
    p.fillRect(QRectF(0, h * 0.72, w, h * 0.02), hex(0xe0a877));
    // Plate.
    const double cx = w * 0.5;
    // The cake's tiers set brushes and no pen, so they depend on the pen being off from here on.
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xf4f4f4));
    p.drawEllipse(QPointF(cx, h * 0.8), w * 0.3, h * 0.06);
    p.setBrush(hex(0xdedede));
    p.drawEllipse(QPointF(cx, h * 0.8), w * 0.24, h * 0.035);
    // Two tiers, bottom first.
    auto tier = [&](double centreY, double halfWidth, double height, const QColor& sponge, const QColor& icing) {
        // centreY is the level of the tier's foot: the body extends upwards from it by the height.
        // The ellipses at the foot and at the top turn the flat rectangle into a cylinder.
        const QRectF body(cx - halfWidth, centreY - height, halfWidth * 2, height);
        QLinearGradient g(body.topLeft(), body.topRight());
        g.setColorAt(0, sponge.darker(112));
        g.setColorAt(0.4, sponge.lighter(108));
        g.setColorAt(1, sponge.darker(120));
        p.setBrush(g);
        p.drawRect(body);
        p.drawEllipse(QPointF(cx, centreY), halfWidth, height * 0.16);
        // Icing with drips.
        QPainterPath ice;
        ice.moveTo(cx - halfWidth, centreY - height);
        const int drips = 7;
        for (int i = 0; i < drips; ++i) {
            const double x0 = cx - halfWidth + halfWidth * 2 * i / drips;
            const double x1 = cx - halfWidth + halfWidth * 2 * (i + 1) / drips;
            // Uneven drips without a random generator: i * 37 % 5 runs through 0, 2, 4, 1, 3, 0,
            // 2, which gives depths from 0.25 to 0.45 of the height.
            const double depth = height * (0.25 + 0.2 * ((i * 37) % 5) / 4.0);
            // A curve with both control points at the same depth reaches three quarters of it, so
            // the factor 1.4 brings the drip to about 1.05 times the wanted depth.
            ice.cubicTo(QPointF(x0, centreY - height + depth * 1.4), QPointF(x1, centreY - height + depth * 1.4), QPointF(x1, centreY - height));
        }
        ice.lineTo(cx + halfWidth, centreY - height);
        ice.closeSubpath();
        p.setBrush(icing);
        p.drawPath(ice);
        p.drawEllipse(QPointF(cx, centreY - height), halfWidth, height * 0.16);
        p.setBrush(icing.lighter(106));
        p.drawEllipse(QPointF(cx, centreY - height), halfWidth * 0.92, height * 0.12);
    };
    // The lower tier stands on the plate at 0.8 h and ends at 0.6 h, where the next one starts. A
    // change in the first height therefore has to be repeated in the second level.
    tier(h * 0.8, w * 0.22, h * 0.2, hex(0xf2c38b), hex(0xfff4f8));
    tier(h * 0.6, w * 0.15, h * 0.15, hex(0xf7a9c0), hex(0xffffff));
    // Sprinkles on the bottom tier.
    QRandomGenerator rng(7);
    const std::vector<QColor> sprinkle{hex(0xff5e7e), hex(0x4dc9b0), hex(0xffc75f), hex(0x6c8cff)};
    for (int i = 0; i < 30; ++i) {
        const double x = cx - w * 0.2 + rng.generateDouble() * w * 0.4;
        const double y = h * 0.62 + rng.generateDouble() * h * 0.14;
        p.save();
        p.translate(x, y);
        p.rotate(rng.bounded(180));
        p.setBrush(sprinkle[i % sprinkle.size()]);
        p.drawRoundedRect(QRectF(-3, -1, 6, 2), 1, 1);
        p.restore();
    }
    // Candles with flames.
    for (int i = 0; i < 5; ++i) {
        const double x = cx - w * 0.1 + w * 0.05 * i;
        // The candles are 0.09 h long and so end at 0.45 h, the top of the upper tier. The five of
        // them spread 0.1 w to either side, within its half width of 0.15 w.
        const double top = h * 0.36;
        QRectF candle(x - w * 0.008, top, w * 0.016, h * 0.09);
        p.setBrush(i % 2 ? hex(0x7fc8f8) : hex(0xffe066));
        p.drawRect(candle);
        p.setPen(QPen(QColor(255, 255, 255, 180), 1.5));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(candle.left(), top + h * 0.02 + k * h * 0.025), QPointF(candle.right(), top + h * 0.01 + k * h * 0.025));
        p.setPen(Qt::NoPen);
        // Fades from near white to a fully transparent orange, so the flame has no hard outline.
        QRadialGradient flame(QPointF(x, top - h * 0.03), h * 0.035);
        flame.setColorAt(0, hex(0xfffbe0));
        flame.setColorAt(0.5, hex(0xffc34d));
        flame.setColorAt(1, QColor(255, 120, 40, 0));
        p.setBrush(flame);
        p.drawEllipse(QPointF(x, top - h * 0.03), w * 0.014, h * 0.04);
    }
}

void paintMeadowScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // Painted from the far distance to the foreground. The three ridges get lower on the picture
    // and change from hazy blue to strong green, and each of them fills down to the bottom edge,
    // so a later one hides the foot of the one before.
    fillVertical(p, QRectF(0, 0, w, h), hex(0x6fb7ef), hex(0xdff1ff));
    drawSun(p, QPointF(w * 0.78, h * 0.22), h * 0.09, hex(0xffe066), hex(0xfff3b0));
    drawCloud(p, QPointF(w * 0.25, h * 0.2), w * 0.22, QColor(255, 255, 255, 235));
    drawCloud(p, QPointF(w * 0.55, h * 0.12), w * 0.14, QColor(255, 255, 255, 210));
    fillPath(p, hillPath(s, h * 0.55, h * 0.08, 1.3, 0.5), hex(0x8fb3c9), hex(0xa9c7d6));
    fillPath(p, hillPath(s, h * 0.66, h * 0.07, 1.1, 2.0), hex(0x7cc46a), hex(0x5e9f4c));
    fillPath(p, hillPath(s, h * 0.8, h * 0.06, 0.8, 4.0), hex(0x5aa447), hex(0x3f7d33));
    // A winding path down the near hill.
    QPainterPath lane;
    // The lane is 0.02 w wide at its far end and 0.15 w at the lower edge, which makes it recede.
    // The pen is still off from the hill filled before it.
    lane.moveTo(w * 0.45, h);
    lane.cubicTo(w * 0.5, h * 0.9, w * 0.62, h * 0.86, w * 0.58, h * 0.74);
    lane.lineTo(w * 0.6, h * 0.74);
    lane.cubicTo(w * 0.66, h * 0.86, w * 0.6, h * 0.92, w * 0.6, h);
    lane.closeSubpath();
    p.setBrush(hex(0xe8d5a8));
    p.drawPath(lane);
    drawRoundTree(p, QPointF(w * 0.15, h * 0.84), h * 0.3, hex(0x3f8f3a));
    drawRoundTree(p, QPointF(w * 0.24, h * 0.8), h * 0.22, hex(0x4ea046));
    drawRoundTree(p, QPointF(w * 0.86, h * 0.78), h * 0.24, hex(0x468f3c));
    QRandomGenerator rng(11);
    for (int i = 0; i < 40; ++i) {
        // The flowers lie between 0.86 h and 0.99 h, in the nearest strip of grass; one in three
        // is yellow.
        const QPointF at(rng.generateDouble() * w, h * 0.86 + rng.generateDouble() * h * 0.13);
        drawFlower(p, at, h * 0.014, i % 3 ? hex(0xffffff) : hex(0xffd84d), hex(0xffb300), 5);
    }
    drawBird(p, QPointF(w * 0.42, h * 0.3), w * 0.04, hex(0x34495e));
    drawBird(p, QPointF(w * 0.47, h * 0.27), w * 0.03, hex(0x34495e));
}

void paintSeasideScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // The sky reaches to 0.55 h and the sea begins at 0.52 h. The overlap avoids a gap at the
    // horizon, and the sea, painted later, covers the lower part of the sun.
    fillVertical3(p, QRectF(0, 0, w, h * 0.55), hex(0xffb88c), hex(0xffd9a0), hex(0xfff1c9), 0.6);
    drawSun(p, QPointF(w * 0.3, h * 0.5), h * 0.1, hex(0xffd25a), hex(0xffe7a8));
    fillVertical(p, QRectF(0, h * 0.52, w, h * 0.3), hex(0x2f8fb8), hex(0x1d5f8a));
    // Glitter of the sun on the water.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // The reflection gets weaker and wider towards the viewer: the opacity falls from 160 to
        // 64 and the width grows from 0.06 w to about 0.25 w over the nine bars.
        p.setBrush(QColor(255, 230, 160, 160 - i * 12));
        const double y = h * 0.55 + i * h * 0.025;
        p.drawRoundedRect(QRectF(w * 0.3 - w * (0.03 + i * 0.012), y, w * (0.06 + i * 0.024), h * 0.008), 2, 2);
    }
    // Waves.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.4));
    for (int i = 0; i < 12; ++i) {
        const double y = h * 0.6 + (i % 4) * h * 0.05;
        // The fractional part of i * 0.37 spreads the waves over the width without a random
        // generator: the fourth wave has 1.11 and lands at 0.11 w.
        const double x = (i * 0.37 - std::floor(i * 0.37)) * w;
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse.
        p.drawArc(QRectF(x, y, w * 0.06, h * 0.02), 0, 180 * 16);
    }
    // Beach.
    QPainterPath beach;
    beach.moveTo(0, h * 0.8);
    beach.cubicTo(w * 0.3, h * 0.74, w * 0.7, h * 0.86, w, h * 0.78);
    beach.lineTo(w, h);
    beach.lineTo(0, h);
    beach.closeSubpath();
    fillPath(p, beach, hex(0xf6deb0), hex(0xe2bd84));
    // Sailboat.
    const QPointF boat(w * 0.68, h * 0.62);
    QPolygonF hull;
    hull << boat + QPointF(-w * 0.07, 0) << boat + QPointF(w * 0.07, 0) << boat + QPointF(w * 0.05, h * 0.04) << boat + QPointF(-w * 0.05, h * 0.04);
    // The waves left a white pen behind, which would outline the hull and sails.
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0x8b3a2b));
    p.drawPolygon(hull);
    QPolygonF sail1;
    sail1 << boat + QPointF(0, -h * 0.24) << boat + QPointF(0, -h * 0.01) << boat + QPointF(w * 0.06, -h * 0.01);
    QPolygonF sail2;
    sail2 << boat + QPointF(-w * 0.005, -h * 0.2) << boat + QPointF(-w * 0.005, -h * 0.01) << boat + QPointF(-w * 0.05, -h * 0.01);
    p.setBrush(hex(0xfdfdf7));
    p.drawPolygon(sail1);
    p.setBrush(hex(0xf05d4a));
    p.drawPolygon(sail2);
    drawBird(p, QPointF(w * 0.55, h * 0.22), w * 0.05, hex(0x5b4636));
    drawBird(p, QPointF(w * 0.62, h * 0.18), w * 0.035, hex(0x5b4636));
    // Shells and a starfish on the sand.
    p.save();
    // Moving and turning the painter tilts the starfish about its own centre, which is why it is
    // drawn at the origin.
    p.translate(w * 0.15, h * 0.9);
    p.rotate(15);
    drawStar(p, QPointF(0, 0), h * 0.04, hex(0xf08a4b));
    p.restore();
    p.setBrush(hex(0xfff5ea));
    p.drawChord(QRectF(w * 0.82, h * 0.88, w * 0.05, h * 0.06), 0, 180 * 16);
}

void paintSunsetScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // The sky reaches a little below the horizon at 0.6 h, and the water painted later covers the
    // excess together with the lower half of the sun.
    fillVertical3(p, QRectF(0, 0, w, h * 0.62), hex(0x5b3a82), hex(0xe0679a), hex(0xffb36b), 0.55);
    drawSun(p, QPointF(w * 0.5, h * 0.6), h * 0.12, hex(0xffd166), hex(0xffb36b));
    p.save();
    // A hill path fills down to the bottom of the scene. The clip stops it at the horizon, and it
    // has to be lifted again before the water is painted.
    p.setClipRect(QRectF(0, 0, w, h * 0.6));
    fillPath(p, hillPath(s, h * 0.58, h * 0.04, 1.4, 1.0), hex(0x6a3f6e), hex(0x5a3560));
    p.restore();
    fillVertical(p, QRectF(0, h * 0.6, w, h * 0.4), hex(0xc2577f), hex(0x3b2a5a));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // The sun's reflection narrows and fades towards the viewer: ten bars go from opacity 170
        // to 44 and from a half width of 0.09 w to 0.054 w.
        p.setBrush(QColor(255, 210, 120, 170 - i * 14));
        const double y = h * 0.62 + i * h * 0.034;
        const double half = w * (0.09 - i * 0.004);
        p.drawRoundedRect(QRectF(w * 0.5 - half, y, half * 2, h * 0.01), 3, 3);
    }
    // Two hearts drawn by the clouds.
    drawCloud(p, QPointF(w * 0.2, h * 0.2), w * 0.2, QColor(255, 200, 220, 120));
    drawCloud(p, QPointF(w * 0.8, h * 0.28), w * 0.16, QColor(255, 200, 220, 100));
    drawBird(p, QPointF(w * 0.3, h * 0.35), w * 0.05, hex(0x3b2448));
    drawBird(p, QPointF(w * 0.36, h * 0.31), w * 0.04, hex(0x3b2448));
    drawHeart(p, QPointF(w * 0.5, h * 0.22), w * 0.08, QColor(255, 230, 240, 190));
}

void paintBouquetScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // The radius follows the longer side, so the gradient spreads over tall windows as well as
    // wide ones.
    QRadialGradient bg(QPointF(w * 0.5, h * 0.45), std::max(w, h) * 0.8);
    bg.setColorAt(0, hex(0xfff6f2));
    bg.setColorAt(1, hex(0xf2c9cf));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // Stems and ribbon.
    p.setPen(QPen(hex(0x4f7a3a), std::max(2.0, w * 0.012), Qt::SolidLine, Qt::RoundCap));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.5 + i * w * 0.03, h * 0.5), QPointF(w * 0.5 + i * w * 0.012, h * 0.95));
    QPolygonF bow;
    // The loops of the bow are two triangles with a common corner at the knot, where the grey
    // ellipse hides their meeting point.
    bow << QPointF(w * 0.5, h * 0.74) << QPointF(w * 0.38, h * 0.68) << QPointF(w * 0.38, h * 0.8);
    QPolygonF bow2;
    bow2 << QPointF(w * 0.5, h * 0.74) << QPointF(w * 0.62, h * 0.68) << QPointF(w * 0.62, h * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xfafafa));
    p.drawPolygon(bow);
    p.drawPolygon(bow2);
    p.setBrush(hex(0xe5e5e5));
    p.drawEllipse(QPointF(w * 0.5, h * 0.74), w * 0.025, h * 0.025);
    // Leaves behind the blooms.
    for (int i = 0; i < 10; ++i)
        drawLeaf(p, QPointF(w * 0.5, h * 0.42), h * (0.32 + 0.04 * (i % 3)), -170 + i * 18, hex(0x5f9a4a));
    const QPointF c(w * 0.5, h * 0.38);
    // Measured on the shorter side. The blooms are placed in multiples of this radius, so the
    // bunch keeps its shape whatever the proportions of the window.
    const double r = std::min(w, h) * 0.11;
    // The order is the stacking: the white rose overlaps the two at the sides, and the darker one
    // in front comes last of the four.
    drawRose(p, c + QPointF(-r * 1.3, r * 0.3), r, hex(0xf4a7b9));
    drawRose(p, c + QPointF(r * 1.3, r * 0.3), r, hex(0xf4a7b9));
    drawRose(p, c + QPointF(0, -r * 0.7), r * 1.1, hex(0xffffff).darker(104));
    drawRose(p, c + QPointF(0, r * 0.9), r, hex(0xe97a96));
    drawFlower(p, c + QPointF(-r * 2.2, -r * 0.8), r * 0.45, hex(0xffffff), hex(0xf6d365), 8);
    drawFlower(p, c + QPointF(r * 2.2, -r * 0.8), r * 0.45, hex(0xffffff), hex(0xf6d365), 8);
    drawFlower(p, c + QPointF(-r * 1.2, -r * 1.5), r * 0.38, hex(0xfbe3ea), hex(0xf6d365), 8);
    drawFlower(p, c + QPointF(r * 1.2, -r * 1.5), r * 0.38, hex(0xfbe3ea), hex(0xf6d365), 8);
}

void paintWinterScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical3(p, QRectF(0, 0, w, h), hex(0x0d1b3d), hex(0x2b3f7a), hex(0x6d78b5), 0.6);
    // Stars and falling snow draw from this one generator, so a different number of stars also
    // rearranges the snow.
    QRandomGenerator rng(3);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 255, 255, 120 + rng.bounded(130)));
        const double r = 0.6 + rng.generateDouble() * 1.4;
        p.drawEllipse(QPointF(rng.generateDouble() * w, rng.generateDouble() * h * 0.55), r, r);
    }
    drawSparkle(p, QPointF(w * 0.3, h * 0.14), h * 0.04, hex(0xfff8d0));
    drawMoon(p, QPointF(w * 0.8, h * 0.18), h * 0.08, hex(0xfff3c4));
    fillPath(p, hillPath(s, h * 0.62, h * 0.06, 1.2, 0.8), hex(0xc9d6ee), hex(0xaebfe0));
    for (int i = 0; i < 7; ++i)
        drawPineTree(p, QPointF(w * (0.05 + i * 0.045), h * (0.66 + (i % 2) * 0.02)), h * (0.18 + (i % 3) * 0.03), hex(0x1f5b3f), true);
    // The near slope comes after the first row of pines, so the trees stand behind it.
    fillPath(p, hillPath(s, h * 0.78, h * 0.05, 0.9, 2.6), hex(0xf7faff), hex(0xdfe8f7));
    // A cottage with a lit window and a curl of smoke.
    const QPointF house(w * 0.64, h * 0.78);
    const double hs = h * 0.16;
    p.setBrush(hex(0x8c4a32));
    p.drawRect(QRectF(house.x() - hs * 0.6, house.y() - hs * 0.7, hs * 1.2, hs * 0.7));
    QPolygonF roof;
    // The eaves stand out beyond the walls, 0.78 against 0.6, and the roof starts slightly below
    // the top of the walls to hide the joint.
    roof << QPointF(house.x() - hs * 0.78, house.y() - hs * 0.66) << QPointF(house.x(), house.y() - hs * 1.25)
         << QPointF(house.x() + hs * 0.78, house.y() - hs * 0.66);
    p.setBrush(hex(0xf4f8ff));
    p.drawPolygon(roof);
    p.setBrush(hex(0x5a3322));
    // Painted after the roof because the chimney's foot stands inside the roof's outline.
    p.drawRect(QRectF(house.x() + hs * 0.3, house.y() - hs * 1.15, hs * 0.16, hs * 0.3));
    QRadialGradient lamp(QPointF(house.x() - hs * 0.25, house.y() - hs * 0.38), hs * 0.35);
    lamp.setColorAt(0, hex(0xfff0a0));
    lamp.setColorAt(1, hex(0xf0a030));
    p.setBrush(lamp);
    p.drawRect(QRectF(house.x() - hs * 0.42, house.y() - hs * 0.52, hs * 0.3, hs * 0.26));
    p.setBrush(hex(0x4a2a1c));
    p.drawRect(QRectF(house.x() + hs * 0.08, house.y() - hs * 0.46, hs * 0.26, hs * 0.46));
    p.setPen(QPen(QColor(230, 230, 240, 150), hs * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smoke;
    // Starts above the middle of the chimney, which spans 0.3 to 0.46 hs, so the two have to be
    // moved together.
    smoke.moveTo(house.x() + hs * 0.38, house.y() - hs * 1.2);
    smoke.cubicTo(house.x() + hs * 0.2, house.y() - hs * 1.5, house.x() + hs * 0.7, house.y() - hs * 1.6, house.x() + hs * 0.5, house.y() - hs * 1.95);
    p.drawPath(smoke);
    for (int i = 0; i < 3; ++i)
        drawPineTree(p, QPointF(w * (0.84 + i * 0.06), h * (0.86 + (i % 2) * 0.03)), h * (0.22 + (i % 2) * 0.05), hex(0x24684a), true);
    // Falling snow.
    p.setPen(Qt::NoPen);
    // The snow is painted last to fall in front of the house and trees. Its flakes are larger than
    // the stars, with radii from 1.0 to 3.2 pixels against 0.6 to 2.0.
    for (int i = 0; i < 120; ++i) {
        p.setBrush(QColor(255, 255, 255, 150 + rng.bounded(100)));
        const double r = 1.0 + rng.generateDouble() * 2.2;
        p.drawEllipse(QPointF(rng.generateDouble() * w, rng.generateDouble() * h), r, r);
    }
}

void paintCandlelightScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0x3b1d2a), hex(0x6b2f3f));
    // Warm glow around the candle.
    const QPointF flame(w * 0.5, h * 0.3);
    QRadialGradient glow(flame, h * 0.55);
    glow.setColorAt(0, QColor(255, 200, 120, 150));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(flame, h * 0.55, h * 0.55);
    // Window with a night sky behind the table.
    const QRectF window(w * 0.08, h * 0.08, w * 0.26, h * 0.42);
    fillVertical(p, window, hex(0x1b2550), hex(0x3c4c8a));
    QRandomGenerator rng(13);
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(window.left() + rng.generateDouble() * window.width(), window.top() + rng.generateDouble() * window.height()), 1.2, 1.2);
    }
    // The moon's glow has a radius of 0.3 of the window's width and its centre is 0.18 from the
    // middle, so it ends at 0.48, just inside the window's side.
    drawMoon(p, window.center() + QPointF(window.width() * 0.18, -window.height() * 0.2), window.width() * 0.12, hex(0xfff3c4));
    // The frame and its bars come after the sky, so stars lying on the edge are partly covered by
    // the wood.
    p.setPen(QPen(hex(0x8a5a3a), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
    // Table cloth.
    QPainterPath cloth;
    cloth.moveTo(0, h * 0.66);
    cloth.lineTo(w, h * 0.66);
    cloth.lineTo(w, h);
    cloth.lineTo(0, h);
    cloth.closeSubpath();
    fillPath(p, cloth, hex(0xf6efe6), hex(0xd9c9b6));
    // Candle.
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xc9a227));
    p.drawEllipse(QPointF(w * 0.5, h * 0.7), w * 0.06, h * 0.02);
    QLinearGradient wax(w * 0.47, 0, w * 0.53, 0);
    wax.setColorAt(0, hex(0xf1e6d0));
    wax.setColorAt(0.5, hex(0xfffaf0));
    wax.setColorAt(1, hex(0xdccfb6));
    p.setBrush(wax);
    // The candle stands from 0.7 h, the level of its holder, up to 0.36 h. The flame's lower end
    // is at 0.355 h, so the two nearly touch; raising one means raising the other.
    p.drawRect(QRectF(w * 0.475, h * 0.36, w * 0.05, h * 0.34));
    QRadialGradient fire(flame, h * 0.05);
    fire.setColorAt(0, hex(0xfffbe0));
    fire.setColorAt(0.5, hex(0xffc34d));
    fire.setColorAt(1, QColor(255, 120, 40, 0));
    p.setBrush(fire);
    p.drawEllipse(flame, w * 0.02, h * 0.055);
    // Two glasses of red wine.
    for (double side : {-1.0, 1.0}) {
        // The glasses are alike and stand 0.2 w to the left and right of the candle.
        const double cx = w * 0.5 + side * w * 0.2;
        const double top = h * 0.36;
        QPainterPath bowl;
        bowl.moveTo(cx - w * 0.06, top);
        bowl.cubicTo(cx - w * 0.065, top + h * 0.16, cx + w * 0.065, top + h * 0.16, cx + w * 0.06, top);
        bowl.closeSubpath();
        QPainterPath wine;
        wine.moveTo(cx - w * 0.058, top + h * 0.06);
        // The wine follows the bowl a little further in and starts 0.06 h below the rim, which
        // leaves a strip of empty glass.
        wine.cubicTo(cx - w * 0.05, top + h * 0.155, cx + w * 0.05, top + h * 0.155, cx + w * 0.058, top + h * 0.06);
        wine.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 50));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
        p.drawPath(bowl);
        p.setPen(Qt::NoPen);
        p.setBrush(hex(0x8e1b33));
        p.drawPath(wine);
        p.setBrush(QColor(255, 255, 255, 140));
        // The bowl's curve reaches three quarters of its control depth of 0.16 h, which is 0.12 h,
        // so the stem begins at its lowest point.
        p.drawRect(QRectF(cx - w * 0.004, top + h * 0.12, w * 0.008, h * 0.16));
        p.drawEllipse(QPointF(cx, top + h * 0.29), w * 0.045, h * 0.015);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QRectF(cx - w * 0.045, top + h * 0.015, w * 0.012, h * 0.06));
    }
    drawRose(p, QPointF(w * 0.82, h * 0.84), h * 0.08, hex(0xc2185b));
    drawLeaf(p, QPointF(w * 0.82, h * 0.84), h * 0.12, 160, hex(0x3f7d3a));
    drawLeaf(p, QPointF(w * 0.82, h * 0.84), h * 0.1, 220, hex(0x4f8f45));
    drawHeart(p, QPointF(w * 0.2, h * 0.85), h * 0.08, hex(0xe53950));
}

void paintNurseryScene(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xa9d8f5), hex(0xf6e3f7));
    drawMoon(p, QPointF(w * 0.2, h * 0.2), h * 0.09, hex(0xfff6c9));
    // Sets the place, size and tilt of the stars. The tilt starts at -90 degrees, upright, and
    // goes up to 59 degrees further clockwise.
    QRandomGenerator rng(5);
    for (int i = 0; i < 14; ++i)
        drawStar(p, QPointF(rng.generateDouble() * w, rng.generateDouble() * h * 0.5), h * (0.015 + rng.generateDouble() * 0.02),
                 QColor(255, 250, 210, 230), rng.bounded(60) - 90);
    drawCloud(p, QPointF(w * 0.72, h * 0.2), w * 0.3, QColor(255, 255, 255, 240));
    drawCloud(p, QPointF(w * 0.22, h * 0.78), w * 0.36, QColor(255, 255, 255, 235));
    drawCloud(p, QPointF(w * 0.85, h * 0.85), w * 0.3, QColor(255, 255, 255, 230));
    // A striped hot-air balloon with a basket.
    const QPointF c(w * 0.55, h * 0.47);
    // Taken from the shorter side, so the balloon stays round in wide and tall windows alike.
    const double r = std::min(w, h) * 0.2;
    QPainterPath envelope;
    // The outline begins and ends at the lowest point, 1.35 r below the centre, and is symmetrical
    // about the vertical through c.
    envelope.moveTo(c.x(), c.y() + r * 1.35);
    envelope.cubicTo(c.x() - r * 0.6, c.y() + r * 0.9, c.x() - r * 1.2, c.y() + r * 0.3, c.x() - r, c.y() - r * 0.35);
    envelope.cubicTo(c.x() - r * 0.8, c.y() - r * 1.2, c.x() + r * 0.8, c.y() - r * 1.2, c.x() + r, c.y() - r * 0.35);
    envelope.cubicTo(c.x() + r * 1.2, c.y() + r * 0.3, c.x() + r * 0.6, c.y() + r * 0.9, c.x(), c.y() + r * 1.35);
    p.save();
    // The stripes are drawn larger than the balloon and cut to its outline here. The restore after
    // the loop lifts the clip, without which the basket, lying outside the outline, would not
    // appear.
    p.setClipPath(envelope);
    const std::vector<QColor> stripes{hex(0xf7a8c4), hex(0xfff4b8), hex(0x9fd8f0), hex(0xc9b5f0)};
    for (int i = 0; i < 8; ++i) {
        // The gradient spans the whole balloon and not one stripe, so the stripes together look
        // like a single rounded surface.
        QLinearGradient g(c.x() - r, 0, c.x() + r, 0);
        g.setColorAt(0, stripes[i % 4].darker(112));
        g.setColorAt(0.45, stripes[i % 4].lighter(108));
        g.setColorAt(1, stripes[i % 4].darker(118));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        // Eight stripes of 0.3 r start at -1.2 r and end at 1.2 r, which covers the widest part. A
        // change in their number or width has to keep that product.
        const double x0 = c.x() - r * 1.2 + i * r * 0.3;
        QPainterPath band;
        band.moveTo(x0, c.y() - r * 1.3);
        // Towards the bottom the stripe is drawn in to a tenth of its distance from the middle, so
        // the stripes converge as the seams of a balloon do.
        band.cubicTo(x0 - (c.x() - x0) * 0.2, c.y(), x0 + (c.x() - x0) * 0.6, c.y() + r, c.x() + (x0 - c.x()) * 0.1, c.y() + r * 1.4);
        band.lineTo(c.x() + (x0 + r * 0.3 - c.x()) * 0.1, c.y() + r * 1.4);
        // Returns along the right side by the same formula with x0 + 0.3 r in place of x0. That is
        // the left side of the next stripe, so neighbours share an edge without a gap.
        band.cubicTo(x0 + r * 0.3 + (c.x() - x0 - r * 0.3) * 0.6, c.y() + r, x0 + r * 0.3 - (c.x() - x0 - r * 0.3) * 0.2, c.y(), x0 + r * 0.3, c.y() - r * 1.3);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.restore();
    p.setPen(QPen(hex(0x8a6a4a), 1.2));
    // The ropes run from within the balloon's lower part to the upper edge of the basket at 1.6 r.
    p.drawLine(QPointF(c.x() - r * 0.3, c.y() + r * 1.1), QPointF(c.x() - r * 0.2, c.y() + r * 1.6));
    p.drawLine(QPointF(c.x() + r * 0.3, c.y() + r * 1.1), QPointF(c.x() + r * 0.2, c.y() + r * 1.6));
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xb98a5a));
    p.drawRoundedRect(QRectF(c.x() - r * 0.24, c.y() + r * 1.6, r * 0.48, r * 0.32), 3, 3);
    drawHeart(p, QPointF(c.x() + r * 1.5, c.y() + r * 0.2), r * 0.35, hex(0xf48fb1));
}

// ---------------------------------------------------------------- backgrounds

// Sky blue with confetti, bunting along the top and a bunch of balloons on the right.
void paintBalloonsBackground(QPainter& p, const QSizeF& s)
{
    fillVertical(p, QRectF(QPointF(0, 0), s), hex(0xbfe8ff), hex(0xfdf3ff));
    drawConfetti(p, QRectF(QPointF(0, 0), s), 21, 160,
                 {hex(0xff6f91), hex(0xffc75f), hex(0x4dc9b0), hex(0x845ec2), hex(0x2c73d2)}, 9);
    // Starts and ends ten pixels outside the card, so the ends of the string are out of sight.
    drawBunting(p, QPointF(-10, 18), QPointF(s.width() + 10, 18), 46, 13,
                {hex(0xff6f91), hex(0xffc75f), hex(0x4dc9b0), hex(0x845ec2), hex(0x2c73d2)});
    // The strings of the five balloons meet here. Balloons and hand are set in pixels from the
    // right edge, so the bunch keeps its size and stays on the right on a wider card.
    const QPointF hand(s.width() - 64, s.height() - 24);
    drawBalloon(p, QPointF(s.width() - 96, 150), 32, hex(0xff5e7e), hand);
    drawBalloon(p, QPointF(s.width() - 38, 128), 28, hex(0x2c9cf2), hand);
    drawBalloon(p, QPointF(s.width() - 70, 222), 30, hex(0xffc233), hand);
    drawBalloon(p, QPointF(s.width() - 28, 262), 24, hex(0x8b5cf6), hand);
    drawBalloon(p, QPointF(s.width() - 104, 300), 22, hex(0x4dc9b0), hand);
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xff8fab));
    // Drawn last to cover the point where the strings come together.
    p.drawPath(heartPath(hand + QPointF(0, 6), 16));
}

// Cream with a wreath of leaves and blooms in the upper half, small flowers along
// the bottom and a thin border.
void paintFlowerWreathBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xfffaf0), hex(0xeef6e4));
    // A wreath of leaves and blooms around the title.
    const QPointF c(w / 2, h * 0.36);
    // The radius depends on the width, so the wreath is a circle that leaves 0.14 w free on either
    // side before leaves and blooms are added.
    const double R = w * 0.36;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10.0;
        const QPointF at = c + QPointF(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a))) * R;
        // The direction along the circle is the angle plus 90. The leaves lie at 100 and 140 by
        // turns, so they follow the ring while half of them stick out, which makes it look full.
        drawLeaf(p, at, w * 0.07, a + 100 + (i % 2) * 40, i % 3 ? hex(0x7aa95c) : hex(0x5c8f47));
    }
    const std::vector<QColor> petals{hex(0xf49ac1), hex(0xffd166), hex(0xf7a072), hex(0xc3a6f2)};
    for (int i = 0; i < 12; ++i) {
        // The extra 15 degrees set the blooms off from the top, bottom and sides of the ring.
        const double a = qDegreesToRadians(i * 30.0 + 15);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * R;
        if (i % 3 == 0)
            drawRose(p, at, w * 0.045, petals[i % petals.size()]);
        else
            drawFlower(p, at, w * 0.04, petals[i % petals.size()], hex(0xf6a21e), 6, i * 13);
    }
    // A border of small flowers along the bottom.
    for (int i = 0; i < 9; ++i) {
        // The nine plants run from 0.06 w to 0.94 w, the same distance from either side, with
        // every second one ten pixels lower.
        const QPointF at(w * (0.06 + i * 0.11), h * 0.94 + (i % 2) * 10);
        drawLeaf(p, at, w * 0.06, -60, hex(0x7aa95c));
        drawLeaf(p, at, w * 0.06, -120, hex(0x5c8f47));
        drawFlower(p, at, w * 0.028, petals[i % petals.size()], hex(0xf6a21e), 5, i * 20);
    }
    p.setPen(QPen(hex(0xc7b28a), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, w - 24, h - 24));
}

// Ivory with faint hearts, a double gold border with flourishes in the corners,
// and two rings between leaves and roses at the top.
void paintWeddingRingsBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // The light centre is placed above the middle of the card, and the gradient is measured on its
    // height.
    QRadialGradient bg(QPointF(w / 2, h * 0.4), h * 0.8);
    bg.setColorAt(0, hex(0xfffdf7));
    bg.setColorAt(1, hex(0xf5ead8));
    p.fillRect(QRectF(0, 0, w, h), bg);
    // Faint damask pattern of hearts.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 10; ++x)
            drawHeart(p, QPointF(40 + x * 84 + (y % 2) * 42, 40 + y * 80), 14, QColor(230, 205, 170, 70));
    // The hearts above lie on a fixed grid whose last column and row are at 838 and 1080 pixels,
    // so a larger card would have a plain strip at the right or bottom.
    const QColor gold = hex(0xb8902f);
    p.setPen(QPen(gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(24, 24, w - 48, h - 48));
    p.setPen(QPen(gold, 1));
    p.drawRect(QRectF(34, 34, w - 68, h - 68));
    // Placed ten pixels inside the inner border line. The signs turn each ornament so that it
    // grows from its corner towards the middle of the card.
    drawFlourish(p, QPointF(44, 44), 90, 1, 1, gold);
    drawFlourish(p, QPointF(w - 44, 44), 90, -1, 1, gold);
    drawFlourish(p, QPointF(44, h - 44), 90, 1, -1, gold);
    drawFlourish(p, QPointF(w - 44, h - 44), 90, -1, -1, gold);
    // The centres are 44 pixels apart with a radius of 34, so the rings cross; the right one lies
    // on top at both crossings.
    drawRing(p, QPointF(w / 2 - 22, 92), 34, 7);
    drawRing(p, QPointF(w / 2 + 22, 92), 34, 7);
    drawSparkle(p, QPointF(w / 2 + 48, 52), 10, hex(0xfff4c2));
    for (double side : {-1.0, 1.0}) {
        // The left side mirrors the right one: an angle a becomes 180 - a, so 0 turns into 180 and
        // -20 into 200.
        drawLeaf(p, QPointF(w / 2 + side * 70, 96), 60, side < 0 ? 180 : 0, hex(0x9ab87a));
        drawLeaf(p, QPointF(w / 2 + side * 110, 96), 42, side < 0 ? 200 : -20, hex(0x86a868));
        drawRose(p, QPointF(w / 2 + side * 160, 96), 16, hex(0xf4b6c2));
    }
}

// Deep red with snowflakes, holly in the lower right corner and a gold border.
void paintHollyAndSnowBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    QRadialGradient bg(QPointF(w * 0.7, h * 0.4), w * 0.8);
    bg.setColorAt(0, hex(0xb3242f));
    bg.setColorAt(1, hex(0x6e0f1a));
    p.fillRect(QRectF(0, 0, w, h), bg);
    QRandomGenerator rng(9);
    for (int i = 0; i < 46; ++i) {
        const QPointF at(rng.generateDouble() * w, rng.generateDouble() * h);
        const double r = 6 + rng.generateDouble() * 14;
        // Small flakes get a line of at least one pixel; beyond a radius of 9 the width grows with
        // the flake, so one of 18 has a line of 2. The opacity of 50 to 119 keeps them in the
        // background.
        drawSnowflake(p, at, r, QColor(255, 255, 255, 50 + rng.bounded(70)), std::max(1.0, r / 9));
    }
    // Two flakes at fixed places are more opaque than the scattered ones and are drawn over them.
    drawSnowflake(p, QPointF(w * 0.93, h * 0.1), 26, QColor(255, 255, 255, 200), 2.4);
    drawSnowflake(p, QPointF(w * 0.6, h * 0.9), 18, QColor(255, 255, 255, 170), 2);
    // Holly in the lower right corner.
    const QPointF holly(w - 60, h - 50);
    drawLeaf(p, holly, 56, 200, hex(0x1f6b3a));
    drawLeaf(p, holly, 56, 250, hex(0x2a7d46));
    drawLeaf(p, holly, 50, 160, hex(0x1f6b3a));
    p.setPen(Qt::NoPen);
    for (QPointF b : {QPointF(-6, -4), QPointF(6, -2), QPointF(0, 8)}) {
        // The berries follow the leaves and hide the point where their bases meet. The light is
        // shifted up and to the left within each berry.
        QRadialGradient berry(holly + b - QPointF(2, 2), 8);
        berry.setColorAt(0, hex(0xff6b6b));
        berry.setColorAt(1, hex(0xa3111b));
        p.setBrush(berry);
        p.drawEllipse(holly + b, 7, 7);
    }
    p.setPen(QPen(hex(0xe8c25a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, w - 24, h - 24));
}

// Pale blue to pink with polka dots, bunting, stars along the bottom and two hearts.
void paintBabyBuntingBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    // Parts of this design follow the card's size, while the stars from x = 40 to 520 and the
    // hearts at y = 546 are fixed in pixels. They stay where they are when the size changes and
    // have to be adjusted by hand.
    fillVertical(p, QRectF(0, 0, w, h), hex(0xeaf6ff), hex(0xfff0f6));
    drawPolkaDots(p, QRectF(0, 0, w, h), 34, 3, QColor(160, 200, 235, 110));
    drawBunting(p, QPointF(-10, 14), QPointF(w + 10, 14), 40, 9,
                {hex(0x9fd8f0), hex(0xf7a8c4), hex(0xfff0a0), hex(0xc9b5f0)});
    for (int i = 0; i < 6; ++i)
        drawStar(p, QPointF(40 + i * 96, h - 40 - (i % 2) * 14), 11, i % 2 ? hex(0xf7c948) : hex(0x9fd8f0));
    drawHeart(p, QPointF(w - 86, 546), 28, hex(0xf48fb1));
    drawHeart(p, QPointF(86, 546), 28, hex(0x9fd8f0));
}

// Night blue with confetti and sparkles, streamers from the top corners and a
// cream panel for the details.
void paintPartyNightBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0x1d2b53), hex(0x3a1f5d));
    drawConfetti(p, QRectF(0, 0, w, h), 33, 130, {hex(0xf7c948), hex(0xff6f91), hex(0x4dc9b0), hex(0xffffff)}, 10);
    // Separate from the generator of the confetti, so the number of confetti pieces can be changed
    // without moving the sparkles.
    QRandomGenerator rng(17);
    for (int i = 0; i < 30; ++i)
        drawSparkle(p, QPointF(rng.generateDouble() * w, rng.generateDouble() * h), 3 + rng.generateDouble() * 7,
                    QColor(255, 240, 190, 200));
    // A cream card in the middle for the details.
    const QRectF panel(40, 150, w - 80, h - 230);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same shape moved right and down, and has to come before the panel that
    // covers most of it.
    p.drawRoundedRect(panel.translated(5, 6), 12, 12);
    p.setBrush(hex(0xfff8e8));
    p.drawRoundedRect(panel, 12, 12);
    p.setPen(QPen(hex(0xd4a93a), 2));
    p.setBrush(Qt::NoBrush);
    // The line is eight pixels inside the panel, and its corners have a smaller radius to suit the
    // smaller rectangle.
    p.drawRoundedRect(panel.adjusted(8, 8, -8, -8), 8, 8);
    // Streamers from the top corners.
    const double streamersAt[] = {0.03, 0.09, 0.9, 0.96};
    for (int i = 0; i < 4; ++i) {
        const double x = w * streamersAt[i];
        QPainterPath streamer;
        streamer.moveTo(x, 0);
        // The streamers end at 120 and 90 pixels by turns, above the panel's upper edge at 150.
        streamer.cubicTo(x - 16, 40, x + 20, 70, x + 4, 120 - (i % 2) * 30);
        // There are four streamers and three colours, so the last one has the colour of the first.
        p.setPen(QPen(std::vector<QColor>{hex(0xf7c948), hex(0xff6f91), hex(0x4dc9b0)}[i % 3], 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(streamer);
    }
}

// The back of a postcard: airmail edges, a dividing line, address lines, a
// stamp and a postmark.
void paintAirmailPostcardBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xfbf6ea), hex(0xf1e7d0));
    // Airmail edge.
    for (double x = -20; x < w + 20; x += 36) {
        for (double y : {0.0, h - 10}) {
            QPolygonF stripe;
            stripe << QPointF(x, y) << QPointF(x + 16, y) << QPointF(x + 26, y + 10) << QPointF(x + 10, y + 10);
            p.setPen(Qt::NoPen);
            // x + 20 is a multiple of 36, so the division gives the stripe's number: even ones are
            // blue, odd ones red. The start value above and the 20 here have to stay equal.
            p.setBrush(int((x + 20) / 36) % 2 ? hex(0xc0392b) : hex(0x2c5fa8));
            p.drawPolygon(stripe);
        }
    }
    // Dividing line and address lines.
    p.setPen(QPen(hex(0xb0a58c), 1.5));
    // Stands ten pixels right of the middle and starts at 120, leaving the top of the card
    // undivided.
    p.drawLine(QPointF(w * 0.5 + 10, 120), QPointF(w * 0.5 + 10, h - 40));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(w * 0.5 + 40, h - 190 + i * 40), QPointF(w - 40, h - 190 + i * 40));
    // Stamp with a tiny mountain and the postmark over it.
    const QRectF stamp(w - 130, 30, 92, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xffffff));
    p.drawRect(stamp);
    for (double x = stamp.left(); x <= stamp.right(); x += 8) {
        // Dots in a paper tone, centred on the stamp's edge, cover half circles of the white and
        // so look like perforation.
        p.setBrush(hex(0xf6f0e0));
        p.drawEllipse(QPointF(x, stamp.top()), 3, 3);
        p.drawEllipse(QPointF(x, stamp.bottom()), 3, 3);
    }
    for (double y = stamp.top(); y <= stamp.bottom(); y += 8) {
        // Uses the brush set in the loop before; a colour change in between would also show here.
        p.drawEllipse(QPointF(stamp.left(), y), 3, 3);
        p.drawEllipse(QPointF(stamp.right(), y), 3, 3);
    }
    const QRectF art = stamp.adjusted(8, 8, -8, -8);
    fillVertical(p, art, hex(0x8fd0f0), hex(0xdff3fb));
    QPolygonF mountain;
    // Listed from the lower left over two peaks to the lower right corner. Filling closes the
    // polygon along the bottom.
    mountain << art.bottomLeft() << QPointF(art.left() + art.width() * 0.4, art.top() + art.height() * 0.35)
             << QPointF(art.left() + art.width() * 0.6, art.top() + art.height() * 0.55)
             << QPointF(art.left() + art.width() * 0.75, art.top() + art.height() * 0.42) << art.bottomRight();
    p.setBrush(hex(0x4f8a5b));
    p.drawPolygon(mountain);
    drawSun(p, QPointF(art.right() - 14, art.top() + 14), 7, hex(0xffd34d), hex(0xfff0b0));
    p.setPen(QPen(hex(0x2c5fa8), 1));
    p.setFont(QFont(kSans, 7, QFont::Bold));
    p.drawText(art.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("55"));
    p.setPen(QPen(QColor(60, 60, 90, 150), 2));
    p.setBrush(Qt::NoBrush);
    // Just left of the stamp, so the circles of radius 38 reach 28 pixels over its edge. The pen
    // is half transparent, which leaves the stamp visible beneath the postmark.
    const QPointF mark(stamp.left() - 10, stamp.center().y() + 10);
    p.drawEllipse(mark, 38, 38);
    p.drawEllipse(mark, 30, 30);
    for (int i = 0; i < 4; ++i) {
        QPainterPath wave;
        // The lines begin two pixels outside the larger circle and are 12 apart. Each consists of
        // four arcs of 16 pixels, so it ends 104 pixels right of the mark's centre.
        wave.moveTo(mark.x() + 40, mark.y() - 18 + i * 12);
        for (int k = 0; k < 4; ++k)
            wave.quadTo(mark.x() + 48 + k * 16, mark.y() - 24 + i * 12, mark.x() + 56 + k * 16, mark.y() - 18 + i * 12);
        p.drawPath(wave);
    }
}

// Off-white with a double blue border, stars in the corners and a sprig of
// leaves and flowers in the lower left corner.
void paintPlainSprigBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xfffdf8), hex(0xf7f2e8));
    const QColor line = hex(0x7b8fa6);
    p.setPen(QPen(line, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(26, 26, w - 52, h - 52));
    p.setPen(QPen(line, 0.8));
    p.drawRect(QRectF(33, 33, w - 66, h - 66));
    for (QPointF corner : {QPointF(26, 26), QPointF(w - 26, 26), QPointF(26, h - 26), QPointF(w - 26, h - 26)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(hex(0xfffdf8));
        // Wipes out the corner of both border lines before the star is drawn. The inner corner is
        // 7 pixels in on both axes, 9.9 in all, so a radius of 11 covers it.
        p.drawEllipse(corner, 11, 11);
        p.setBrush(line);
        // Starting at 0 degrees, the four tips point along the border lines that end on either
        // side.
        p.drawPolygon(starPolygon(corner, 8, 3, 4, 0));
    }
    // A sprig of leaves and small blue flowers in the lower left corner.
    QPainterPath stem;
    stem.moveTo(52, h - 52);
    stem.cubicTo(90, h - 90, 120, h - 110, 190, h - 120);
    p.setPen(QPen(hex(0x6f8f6a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int i = 0; i < 6; ++i) {
        // The six places run from 15 % to 85 % of the stem. They have to stay between 0 and 1,
        // outside of which the path has no point.
        const QPointF at = stem.pointAtPercent(0.15 + i * 0.14);
        // The leaves on both sides become shorter towards the tip, from 26 to 16 pixels and from
        // 24 to 14, and their angles change along the stem.
        drawLeaf(p, at, 26 - i * 2, -80 - i * 6, hex(0x86a37f));
        drawLeaf(p, at, 24 - i * 2, 20 - i * 8, hex(0x6f8f6a));
    }
    for (int i = 0; i < 4; ++i)
        drawFlower(p, stem.pointAtPercent(0.3 + i * 0.22) + QPointF(6, -14), 9, hex(0x9db7d6), hex(0xf2d27a), 5, i * 17);
}

// Pink with scattered hearts, three hearts at the top and a row of roses along
// the bottom.
void paintHeartsAndRosesBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0xfbe4ea), hex(0xf3c1cf));
    QRandomGenerator rng(27);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.generateDouble() * w, rng.generateDouble() * h);
        // The hearts are 10 to 36 pixels wide with an opacity of 40 to 99, so they remain a
        // pattern behind the larger figures and accumulate softly where they overlap.
        drawHeart(p, at, 10 + rng.generateDouble() * 26, QColor(220, 60, 100, 40 + rng.bounded(60)));
    }
    // The large heart comes first, so the two smaller ones overlap its sides. They are measured
    // from the middle of the card and stay centred on other widths.
    drawHeart(p, QPointF(w / 2, 112), 96, hex(0xd81b60));
    drawHeart(p, QPointF(w / 2 - 58, 92), 44, hex(0xf06292));
    drawHeart(p, QPointF(w / 2 + 60, 96), 40, hex(0xf48fb1));
    for (int i = 0; i < 7; ++i)
        drawRose(p, QPointF(70 + i * 91, h - 60 + (i % 2) * 14), 26, i % 2 ? hex(0xf48fb1) : hex(0xd81b60));
}

// Sky with a rainbow rising behind green hills, sun, clouds and a row of flowers.
void paintRainbowHillsBackground(QPainter& p, const QSizeF& s)
{
    const double w = s.width();
    const double h = s.height();
    fillVertical(p, QRectF(0, 0, w, h), hex(0x9fd3f5), hex(0xeaf7ff));
    // Rainbow rising behind the hills.
    const std::vector<QColor> bands{hex(0xe74c3c), hex(0xf39c12), hex(0xf7dc6f), hex(0x58d68d), hex(0x5dade2), hex(0x8e7cc3)};
    const QPointF centre(w * 0.5, h * 0.98);
    for (int i = 0; i < int(bands.size()); ++i) {
        // The step between the radii equals the pen width of 16, so the bands touch without a gap
        // or an overlap. Both numbers have to change together, or stripes of sky or darker seams
        // appear.
        const double r = w * 0.46 - i * 16;
        QColor c = bands[i];
        c.setAlpha(190);
        p.setPen(QPen(c, 16, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Draws the upper half of the circle. Its ends lie at 0.98 h, where the hill painted later
        // covers them.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    drawSun(p, QPointF(w * 0.88, h * 0.14), 34, hex(0xffd84d), hex(0xfff0a8));
    drawCloud(p, QPointF(w * 0.12, h * 0.86), w * 0.28, hex(0xffffff));
    drawCloud(p, QPointF(w * 0.9, h * 0.88), w * 0.26, hex(0xffffff));
    drawCloud(p, QPointF(w * 0.16, h * 0.16), w * 0.16, QColor(255, 255, 255, 220));
    // The ridge stays between 0.91 h and 0.95 h, above the feet of the rainbow, and is painted
    // after the lower clouds, so they rise from behind it.
    fillPath(p, hillPath(s, h * 0.93, h * 0.02, 1.5, 0.3), hex(0x7cc46a), hex(0x4f9a3f));
    for (int i = 0; i < 14; ++i)
        drawFlower(p, QPointF(20 + i * 56, h - 18 + (i % 2) * 6), 12, i % 3 ? hex(0xffd84d) : hex(0xff8fab), hex(0xa0522d), 7, i * 11);
}


// ---------------------------------------------------------------- names

struct NamedPainting {
    // Points to a string literal in the tables below, so nothing has to be copied or freed. The
    // comparison reads it as Latin-1.
    const char* name;
    Painting painting;
};

// A new background needs its function and a row here; lookup and name list both work from this
// table. The row order is the order in which the names are returned. If a name appeared twice, the
// first row would be used.
const NamedPainting kBackgrounds[] = {
    {"balloons", paintBalloonsBackground},
    {"flower-wreath", paintFlowerWreathBackground},
    {"wedding-rings", paintWeddingRingsBackground},
    {"holly-and-snow", paintHollyAndSnowBackground},
    {"baby-bunting", paintBabyBuntingBackground},
    {"party-night", paintPartyNightBackground},
    {"airmail-postcard", paintAirmailPostcardBackground},
    {"plain-sprig", paintPlainSprigBackground},
    {"hearts-and-roses", paintHeartsAndRosesBackground},
    {"rainbow-hills", paintRainbowHillsBackground},
};

// Kept apart from the backgrounds, so a scene's name is not found when a background is asked for,
// and the other way round.
const NamedPainting kScenes[] = {
    {"cake", paintCakeScene},
    {"meadow", paintMeadowScene},
    {"seaside", paintSeasideScene},
    {"sunset", paintSunsetScene},
    {"bouquet", paintBouquetScene},
    {"winter", paintWinterScene},
    {"candlelight", paintCandlelightScene},
    {"nursery", paintNurseryScene},
};

struct NamedBorder {
    const char* name;
    Border border;
};

// Gives the border styles their names. A style added to the enumeration needs a row here to be
// found by name, and a case in drawWindow to be drawn.
const NamedBorder kBorders[] = {
    {"snapshot", Border::Snapshot},
    {"gold", Border::Gold},
    {"ribbon", Border::Ribbon},
    {"stamp", Border::Stamp},
};

// Takes the table by reference, so the compiler supplies its length and a new row needs no count
// to be updated. The match is exact and case sensitive: "Gold" does not find "gold". The result
// points into the table and is null when there is no match.
template <typename Entry, size_t N>
const Entry* findByName(const Entry (&entries)[N], const QString& name)
{
    for (const Entry& entry : entries) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// Works on any of the tables whose entries have a name, and keeps the table's order.
template <typename Entry, size_t N>
QStringList namesOf(const Entry (&entries)[N])
{
    QStringList names;
    for (const Entry& entry : entries)
        names << QString::fromLatin1(entry.name);
    return names;
}

} // namespace

// An unknown name gives null, so the caller has to test the result before it calls the painting.
Painting background(const QString& name)
{
    const NamedPainting* entry = findByName(kBackgrounds, name);
    return entry ? entry->painting : nullptr;
}

QStringList backgroundNames()
{
    return namesOf(kBackgrounds);
}

// Null for an unknown name, as with the backgrounds.
Painting scene(const QString& name)
{
    const NamedPainting* entry = findByName(kScenes, name);
    return entry ? entry->painting : nullptr;
}

QStringList sceneNames()
{
    return namesOf(kScenes);
}

// Returns an empty optional for an unknown name, so a misspelt border can be told from a real
// style instead of silently becoming one.
std::optional<Border> border(const QString& name)
{
    const NamedBorder* entry = findByName(kBorders, name);
    return entry ? std::optional<Border>(entry->border) : std::nullopt;
}

QStringList borderNames()
{
    return namesOf(kBorders);
}

// Has to agree with the cases of drawWindow: these two styles use the accent colour, while
// Snapshot and Gold have fixed colours and ignore it.
bool borderTakesAccent(Border style)
{
    return style == Border::Ribbon || style == Border::Stamp;
}

// ---------------------------------------------------------------- frame windows

void drawWindow(QPainter& p, const QRect& window, Border style, const QColor& accent, const QColor& windowColor)
{
    // Restored at the end, so the caller's pen, brush and smoothing survive. The border is painted
    // first as a full shape larger than the window, and the window is then filled over its middle,
    // which leaves the rim visible.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Has the same position and size as the whole-pixel rectangle, so the borders can be offset by
    // fractions of a pixel.
    const QRectF r(window);
    switch (style) {
    case Border::Snapshot: {
        // A white photo mount with a soft shadow.
        const QRectF mount = r.adjusted(-12, -12, 12, 12);
        // Eight faint layers, the largest first, lie on one another. Near the mount they overlap
        // and darken, further out fewer remain, and this makes the edge of the shadow soft.
        for (int i = 8; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 10));
            p.drawRoundedRect(mount.translated(4, 5).adjusted(-i, -i, i, i), 6 + i, 6 + i);
        }
        p.setBrush(hex(0xfffdf8));
        p.drawRoundedRect(mount, 4, 4);
        break;
    }
    case Border::Gold: {
        const QRectF outer = r.adjusted(-10, -10, 10, 10);
        // Runs diagonally from light to dark to light, which gives the flat frame a metallic
        // sheen.
        QLinearGradient g(outer.topLeft(), outer.bottomRight());
        g.setColorAt(0, hex(0xfbe9a6));
        g.setColorAt(0.5, hex(0xc9972e));
        g.setColorAt(1, hex(0xf3d77a));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(outer.translated(3, 4));
        p.setBrush(g);
        p.drawRect(outer);
        p.setPen(QPen(hex(0x8a6414), 1.2));
        p.setBrush(Qt::NoBrush);
        // The frame extends 10 pixels beyond the window, so this line is 6.5 pixels outside it and
        // is not covered when the window is filled. The half pixels centre the thin line on a row
        // of pixels.
        p.drawRect(outer.adjusted(3.5, 3.5, -3.5, -3.5));
        break;
    }
    case Border::Ribbon: {
        const QRectF outer = r.adjusted(-9, -9, 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(outer.translated(3, 4), 14, 14);
        p.setBrush(accent);
        p.drawRoundedRect(outer, 14, 14);
        p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The dashed line looks like stitching. It lies five pixels outside the window, and its
        // smaller corner radius follows the ribbon's rounded outline.
        p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 11, 11);
        break;
    }
    case Border::Stamp: {
        const QRectF outer = r.adjusted(-8, -8, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 35));
        p.drawRect(outer.translated(2, 3));
        p.setBrush(hex(0xffffff));
        p.drawRect(outer);
        p.setPen(QPen(accent, 1.5));
        p.setBrush(Qt::NoBrush);
        // The accent line lies halfway in the white margin, five pixels from the window and three
        // from the outer edge.
        p.drawRect(outer.adjusted(3, 3, -3, -3));
        break;
    }
    }
    // Smoothing is off for the window itself: a smoothed edge would mix its colour with the
    // border's, and those pixels would no longer have the exact window colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(windowColor);
    // Without a pen this fills exactly the pixels of the rectangle. It has to come after the
    // border, which has painted over the same area.
    p.drawRect(window);
    p.restore();
}

} // namespace TemplateArt
