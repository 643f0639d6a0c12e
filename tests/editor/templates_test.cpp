// The templates shipped in the program folder's Template/: each one must open,
// compose, show its texts and save, as a card made from it would.

#include "card/card_record.h"
#include "common/folder_tree.h"
#include "editor/card_canvas.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "formats/rtf_reader.h"
#include "printing/paper_dialog.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString builtTemplateFolder()
{
    return QStringLiteral(QC_PROGRAM_DIR "/Template/");
}

QStringList builtTemplates()
{
    return QDir(builtTemplateFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QRgb colorRefToRgb(qint32 colorRef)
{
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

QRect toQRect(const CardRect& r)
{
    return QRect(r.Left, r.Top, r.width(), r.height());
}

int distinctColors(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colors.insert(image.pixel(x, y) & 0xFFFFFF);
    return int(colors.size());
}

CardRecord readRecord(const QString& fileName)
{
    const QByteArray bytes = readAll(fileName);
    EXPECT_EQ(bytes.size(), CardRecord::Size) << fileName.toStdString();
    return CardRecord::fromBytes(bytes);
}

}

TEST(ShippedTemplates, CoverThePapersFramesAndTextSlotsOfTheRange)
{
    const QStringList names = builtTemplates();
    ASSERT_GE(names.size(), 8) << "templates in " << builtTemplateFolder().toStdString();
    QSet<int> rows, orientations, frameCounts, slotCounts;
    for (const QString& name : names) {
        const CardRecord record = readRecord(builtTemplateFolder() + name + QStringLiteral("/Card.crd"));
        rows.insert(record.paperConfig().PaperIndex());
        orientations.insert(record.paperConfig().Orientation());
        frameCounts.insert(int(record.PicUsed(1)) + int(record.PicUsed(2)));
        int usedSlots = 0;
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
            usedSlots += record.TextSlotUsed(slot);
        slotCounts.insert(usedSlots);
    }
    for (int row : {0, 1, 6, 7})
        EXPECT_TRUE(rows.contains(row)) << "paper row " << row;

    // Each template's paper gives its card size in the paper dialog, so Paper
    // Set with the same paper changes nothing.
    for (const QString& name : names) {
        const CardRecord record = readRecord(builtTemplateFolder() + name + QStringLiteral("/Card.crd"));
        PaperDialog dialog;
        dialog.loadPaperConfig(record.paperConfig());
        PaperConfig saved;
        dialog.savePaperConfig(saved);
        EXPECT_EQ(saved.CardWidth(), record.CardWidth()) << name.toStdString();
        EXPECT_EQ(saved.CardHeight(), record.CardHeight()) << name.toStdString();
    }
    EXPECT_EQ(orientations, (QSet<int>{0, 1}));
    EXPECT_EQ(frameCounts, (QSet<int>{0, 1, 2}));
    EXPECT_EQ(slotCounts, (QSet<int>{1, 2, 3, 4, 5}));
}

// Every template, copied into a card folder as the new-card dialog does and opened
// in the main window: it opens without an error, composes to a drawn picture of
// the card size in which every frame shows through its window, has a text box
// with words that fit it for each used slot, a preview that the dialog can show,
// and Save writes it back unchanged.
TEST(ShippedTemplates, EachOpensComposesAndSaves)
{
    const QStringList names = builtTemplates();
    ASSERT_FALSE(names.isEmpty());
    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString source = builtTemplateFolder() + name + QLatin1Char('/');
        const QString folder = program.myCard() + name + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(copyFolder(source, folder));
        const QByteArray originalCard = readAll(folder + QStringLiteral("Card.crd"));
        const CardRecord record = readRecord(folder + QStringLiteral("Card.crd"));
        const QRect card(0, 0, record.CardWidth(), record.CardHeight());

        // The preview: a JPEG of the dialog's 400 by 280 shape, so that it is not distorted there.
        QImageReader previewReader(folder + QStringLiteral("preview.jpg"));
        EXPECT_EQ(previewReader.format(), "jpeg");
        const QImage preview = previewReader.read();
        ASSERT_FALSE(preview.isNull()) << previewReader.errorString().toStdString();
        EXPECT_EQ(preview.width() * 280, preview.height() * 400);
        EXPECT_GT(distinctColors(preview), 50);

                ASSERT_TRUE(window.openCardAt(folder)) << prompts.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window.document().record(), record);
        const QImage composed = cardCanvas(window)->picture();
        ASSERT_EQ(composed.size(), card.size());
        EXPECT_GT(distinctColors(composed), 50);

        // Frame windows: the background is the card's size, holds the transparent
        // colour inside the frames only, and the composed card shows the frame
        // picture there rather than the background.
        QImage background(folder + QStringLiteral("template.bmp"));
        ASSERT_EQ(background.size(), card.size());
        background = background.convertToFormat(QImage::Format_RGB32);
        const QRgb key = colorRefToRgb(record.TransparentColor()) & 0xFFFFFF;
        QRegion windows;
        for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
            if (!record.PicUsed(frame))
                continue;
            const QRect rect = toQRect(record.PicRect(frame));
            EXPECT_TRUE(card.contains(rect)) << "frame " << frame;
            const QImage picture(folder + record.PicFile(frame));
            ASSERT_FALSE(picture.isNull()) << "frame " << frame;
            EXPECT_GT(distinctColors(picture), 50) << "frame " << frame;
            windows += rect;
        }
        int hidden = 0, shown = 0, holes = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const bool transparent = (background.pixel(x, y) & 0xFFFFFF) == key;
                if (windows.contains(QPoint(x, y)))
                    (transparent ? shown : hidden) += 1;
                else if (transparent && !windows.isEmpty())
                    ++holes;
            }
        }
        EXPECT_EQ(hidden, 0) << "pixels of a frame covered by the background";
        EXPECT_EQ(holes, 0) << "transparent pixels outside the frames";
        if (!windows.isEmpty()) {
            int differs = 0;
            for (const QRect& rect : windows)
                for (int y = rect.top(); y <= rect.bottom(); y += 4)
                    for (int x = rect.left(); x <= rect.right(); x += 4)
                        differs += composed.pixel(x, y) != background.pixel(x, y);
            EXPECT_GT(differs, 0);
        }

        // Texts: a box for every used slot, showing the words of its rich-text
        // file, which fit the slot when laid out at its width.
        QStringList expectedBoxes;
        QStringList texts;
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
            if (!record.TextSlotUsed(slot))
                continue;
            expectedBoxes << QStringLiteral("textBox%1").arg(slot);
            const QRect rect = toQRect(record.TextSlotRect(slot));
            EXPECT_TRUE(card.contains(rect)) << "slot " << slot;
            QTextDocument doc;
            ASSERT_NO_THROW(RtfReader::readFile(folder + QString::number(slot) + QStringLiteral(".rtf"), &doc)) << "slot " << slot;
            texts << doc.toPlainText();
            EXPECT_FALSE(doc.toPlainText().trimmed().isEmpty()) << "slot " << slot;
            doc.setTextWidth(rect.width());
            EXPECT_LE(doc.size().height(), rect.height()) << "slot " << slot << ": " << doc.toPlainText().toStdString();
        }
        EXPECT_FALSE(expectedBoxes.isEmpty());
        QStringList boxes;
        QStringList boxTexts;
        for (RichTextBox* box : textBoxes(window)) {
            boxes << box->objectName();
            boxTexts << box->toPlainText();
        }
        EXPECT_EQ(boxes, expectedBoxes);
        EXPECT_EQ(boxTexts, texts);

        // Save without an edit: the card file comes back byte for byte and the
        // texts read back the same.
        prompts.clear();
        window.actions().save->trigger();
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});
        EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), originalCard);
        QStringList savedTexts;
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
            if (!record.TextSlotUsed(slot))
                continue;
            QTextDocument doc;
            ASSERT_NO_THROW(RtfReader::readFile(folder + QString::number(slot) + QStringLiteral(".rtf"), &doc));
            savedTexts << doc.toPlainText();
        }
        EXPECT_EQ(savedTexts, texts);
        prompts.clear();
    }
}
