// Exports on a full disk fail with the system's reason and leave the file
// they would replace as it was.
#include "card/card_export.h"
#include "card/card_record.h"
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "small_disk.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

TEST(ExportOnAFullDisk, FailsWithTheReasonAndKeepsTheOldFile)
{
    const QImage card = solidImage(300, 200, QColor(30, 90, 200));
    // Holds the image by reference, so the image must outlive every writer that calls this.
    const CardExport::CardDrawing draw = [&](QPainter& painter) { painter.drawImage(0, 0, card); };
    // The lambdas bring exporters with different parameters to one call shape: target file in,
    // success out, reason through the pointer.
    const struct {
        const char* name;
        std::function<bool(const QString&, QString*)> write;
    } writers[] = {
        {"card.bmp", [&](const QString& f, QString* e) { return WriteBmp24(card, f, e); }},
        {"card.jpg", [&](const QString& f, QString* e) { return WriteJpeg(card, f, 9, e); }}, // a few KB
        {"card.png", [&](const QString& f, QString* e) { return CardExport::writePng(card.size(), draw, 96, f, e); }},
        {"card.pdf",
            [&](const QString& f, QString* e) {
                return CardExport::writeCardPdf(CardRecord::newCard().paperConfig(), card.size(), draw, f, e);
            }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        // Made inside the loop, so no writer meets a disk already filled for the one before.
        SmallDisk disk;
        // Skipping returns from the whole test, so the remaining writers are not tried either.
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        const QString file = disk.path() + QString::fromUtf8(writer.name);
        // The old file has to be written before the disk is filled, as there would be no room for
        // it afterwards.
        writeFile(file, "the old export");
        disk.fill();

        QString error;
        EXPECT_FALSE(writer.write(file, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
        EXPECT_EQ(readAll(file), QByteArray("the old export"));
        // Hidden files are listed too, so a temporary file left behind by a failed export would
        // show up here.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QString::fromUtf8(writer.name), QStringLiteral("filler")}));
    }
}
