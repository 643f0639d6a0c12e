/*
 * Keeps a shift in millimetres for each printer name and applies it to painters. save limits the
 * values and writes them to the user's settings; load reads them there and turns to the earlier
 * store when neither axis is found. Shifted moves a painter for its own lifetime through
 * inDevicePixels, which gives no shift for PDF output.
 */
#include "printing/print_offset.h"

#include "system/install_registry.h"
#include "system/user_settings.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PrintOffset {

namespace {

const char* const kGroup = "PrintOffsets";

// Where earlier versions kept the offsets: beside Install_Path. Read only
// for a printer the user's settings do not know yet.
std::unique_ptr<QSettings> openEarlierSettings()
{
    const QString location = InstallRegistry::location();
    const bool iniFile = location.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
    return std::make_unique<QSettings>(location, iniFile ? QSettings::IniFormat : QSettings::NativeFormat);
}

// Printer names may hold '/', '\\' and anything else that QSettings reads as
// structure; percent-encoding leaves letters, digits and "-._~".
QString keyOf(const QString& printerName)
{
    return QLatin1String(kGroup) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(printerName));
}

// A missing or unreadable value counts as 0, and one out of range is brought back into it.
double readNumber(const QVariant& stored)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    return ok && std::isfinite(value) ? bounded(value) : 0.0;
}

}

bool isFilePrinter(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat
        || printer.outputFileName().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

bool appliesTo(const QPaintDevice& device)
{
    // The device type makes the static_cast valid. QPdfWriter has no such type and needs the
    // dynamic_cast; other devices take the shift.
    if (device.devType() == QInternal::Printer)
        return !isFilePrinter(static_cast<const QPrinter&>(device));
    return dynamic_cast<const QPdfWriter*>(&device) == nullptr;
}

QPointF inDevicePixels(const QPointF& millimetres, const QPaintDevice& device)
{
    if (!appliesTo(device))
        return QPointF();
    // Each axis uses its own resolution: 2.54 mm at 300 dots per inch is 30 pixels.
    return QPointF(millimetres.x() * device.logicalDpiX() / 25.4, millimetres.y() * device.logicalDpiY() / 25.4);
}

Shifted::Shifted(QPainter& painter, const QPointF& millimetres)
    : m_painter(painter)
{
    // Saved even without a device, so that the destructor's restore has its match.
    m_painter.save();
    if (m_painter.device())
        m_painter.translate(inDevicePixels(millimetres, *m_painter.device()));
}

Shifted::~Shifted()
{
    m_painter.restore();
}

double bounded(double millimetres)
{
    const double steps = std::round(std::clamp(millimetres, Minimum, Maximum) / Step);
    // No "-0.0" on the screen.
    return steps == 0 ? 0.0 : steps * Step;
}

QPointF load(const QString& printerName)
{
    if (printerName.isEmpty())
        return QPointF();
    const QString x = keyOf(printerName) + QStringLiteral("/X");
    const QString y = keyOf(printerName) + QStringLiteral("/Y");
    // One stored axis is enough to pass over the earlier settings; the other then reads as 0.
    if (UserSettings::value(x).isValid() || UserSettings::value(y).isValid())
        return QPointF(readNumber(UserSettings::value(x)), readNumber(UserSettings::value(y)));
    const auto earlier = openEarlierSettings();
    return QPointF(readNumber(earlier->value(x)), readNumber(earlier->value(y)));
}

bool save(const QString& printerName, const QPointF& millimetres, QString* error)
{
    if (printerName.isEmpty())
        return false;
    const QString key = keyOf(printerName);
    // Y is not written when X fails.
    return UserSettings::setValue(key + QStringLiteral("/X"), bounded(millimetres.x()), error)
        && UserSettings::setValue(key + QStringLiteral("/Y"), bounded(millimetres.y()), error);
}

}
