// A PNG larger than any picture the program makes is refused at once, before
// gigabytes are drawn.

#include "card/card_export.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CardExport, APngBeyondThePictureLimitIsRefusedBeforeAnythingIsDrawn)
{
    const struct {
        QSize card;
        int dpi;
        bool allowed;
    } cases[] = {
        {{16384, 16384}, 96, true}, // 256 M pixels, the limit itself
        {{16384, 16384}, 150, false},
        {{4000, 3000}, 300, true},
        {{4000, 3000}, 600, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardExport::pngSizeAllowed(c.card, c.dpi), c.allowed) << c.card.width() << " at " << c.dpi;

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("huge.png"));
    int drawn = 0;
    QString error;
    EXPECT_FALSE(CardExport::writePng(QSize(16384, 16384), [&](QPainter&) { ++drawn; }, 300, file, &error));
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(error.contains(QStringLiteral("huge.png")) && error.contains(QStringLiteral("300"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}
