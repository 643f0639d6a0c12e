// The templates built into the program folder's Template/: enough of them for
// the gallery's groups, each with every frame and text on the card and a
// thumbnail that is its card as composed (the preview is compared in
// card_renderer_test).

#include "card/card_document.h"
#include "card/card_record.h"
#include "card/template_preview.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString builtTemplateFolder()
{
    return QStringLiteral(QC_PROGRAM_DIR "/Template/");
}

// The mean difference of two pictures of one size over their channels, in levels.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

CardRect cardBounds(const CardRecord& record)
{
    return CardRect{0, 0, record.CardWidth(), record.CardHeight()};
}

bool inside(const CardRect& r, const CardRect& card)
{
    return r.Left >= card.Left && r.Top >= card.Top && r.Right <= card.Right && r.Bottom <= card.Bottom && r.Left < r.Right && r.Top < r.Bottom;
}

} // namespace

TEST(ShippedTemplatePictures, ThumbnailShowsTheComposedCard)
{
    const QStringList names = QDir(builtTemplateFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_GE(names.size(), 40);
    QSet<QString> occasions;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = builtTemplateFolder() + name + QLatin1Char('/');
        const CardRecord record = CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd")));
        for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
            if (record.PicUsed(frame)) {
                EXPECT_TRUE(inside(record.PicRect(frame), cardBounds(record))) << "frame " << frame;
            }
        }
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
            if (record.TextSlotUsed(slot)) {
                EXPECT_TRUE(inside(record.TextSlotRect(slot), cardBounds(record))) << "slot " << slot;
            }
        }

        const QImage card = CardDocument::renderFolder(folder);
        ASSERT_EQ(card.size(), QSize(record.CardWidth(), record.CardHeight()));
        const QImage preview(folder + QStringLiteral("preview.jpg"));
        const QImage thumbnail(folder + TemplatePreview::kThumbnailFile);
        ASSERT_EQ(preview.size(), TemplatePreview::kPreviewSize);
        ASSERT_EQ(thumbnail.size(), TemplatePreview::kThumbnailSize * TemplatePreview::kThumbnailScale);
        // JPEG keeps it within a few levels of the picture made now; another
        // card, or this one with a text missing, differs by far more.
        EXPECT_LT(meanDifference(thumbnail, TemplatePreview::thumbnail(card)), 5.0);

        const QString occasion = QString::fromUtf8(readAll(folder + TemplatePreview::kOccasionFile));
        EXPECT_FALSE(occasion.trimmed().isEmpty());
        occasions.insert(occasion);
    }
    EXPECT_GE(occasions.size(), 8);
}
