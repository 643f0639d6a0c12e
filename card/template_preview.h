#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures that show a template in the new-card dialog, made from its
// rendered card: the card scaled to fit, lying on a soft backdrop with a
// shadow, so that portrait and landscape cards keep their shapes side by side.
namespace TemplatePreview {

// The large preview, preview.jpg, shown at this size.
inline constexpr QSize kPreviewSize{400, 280};
// The gallery's thumbnail, thumbnail.jpg, shown at this size in device-
// independent pixels and kept at kThumbnailScale times it for sharp screens.
inline constexpr QSize kThumbnailSize{150, 105};
inline constexpr int kThumbnailScale = 2;
inline const QString kThumbnailFile = QStringLiteral("thumbnail.jpg");
// The occasion the gallery groups a shipped template under, as UTF-8 text.
inline const QString kOccasionFile = QStringLiteral("occasion.txt");

QImage preview(const QImage& card);
QImage thumbnail(const QImage& card);

// The picture as JPEG bytes; empty when it cannot be encoded.
QByteArray jpeg(const QImage& picture);

} // namespace TemplatePreview
