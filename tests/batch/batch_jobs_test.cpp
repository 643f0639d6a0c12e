#include "batch/batch_render.h"
#include "card_builder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct RenderRun {
    // Neither status expected below (1 and 2) equals this start value, so it cannot pass for a
    // result.
    int exitCode = -1;
    QString err;
};

RenderRun render(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    RenderRun run;
    // The program's own name goes first, as in a real command line.
    run.exitCode = runBatchRender(QStringList{QStringLiteral("quillocard-render")} + arguments, outStream, errStream);
    errStream.flush();
    run.err = err;
    return run;
}

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a written picture holds: the bytes of a BMP or JPEG; the pixels of a
// PNG, whose compressed stream may be coded in another, equally valid way
// when several cards are written at once.
QByteArray picture(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".png")))
        return readAll(fileName);
    const QImage image(fileName);
    if (image.isNull())
        return QByteArray();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()) + ':'
        + QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
}

} // namespace

// Cards rendered several at once give the same files, the same messages in
// the order of the cards and the same exit status as one at a time.
TEST(BatchJobs, SeveralAtOnceAsOneAtATime)
{
    QTemporaryDir dir;
    QStringList cards;
    for (int i = 0; i < 6; ++i) {
        TestCard card(120 + i * 10, 90);
        card.background(backgroundWithWindow(120 + i * 10, 90, QColor(200, 180 - i * 20, 40), QRect(10, 10, 30, 30)));
        // Texts, laid out and drawn on the worker threads.
        card.textSlot(0, CardRect{5, 50, 115, 85}).rtf(0, rtfLine("Many happy returns, " + QByteArray::number(i)));
        cards << card.writeTo(dir.filePath(QStringLiteral("card%1").arg(i)));
    }
    const QStringList extensions{QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png")};
    const auto arguments = [&](const QString& run) {
        QStringList list;
        for (int i = 0; i < 9; ++i) {
            // Every third card fails, each with a message of its own.
            const QString folder = i % 3 == 1 ? dir.filePath(QStringLiteral("missing%1").arg(i)) : cards.at(i % 6);
            list << folder << dir.filePath(QStringLiteral("%1-%2.%3").arg(run).arg(i).arg(extensions.at(i % 3)));
        }
        return list;
    };
    const RenderRun one = render(arguments(QStringLiteral("one")) + QStringList{QStringLiteral("--jobs"), QStringLiteral("1")});
    const RenderRun three = render(arguments(QStringLiteral("three")) + QStringList{QStringLiteral("--jobs=3")});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(three.exitCode, 1);
    EXPECT_EQ(one.err.count(QLatin1Char('\n')), 3) << one.err.toStdString();
    EXPECT_EQ(three.err, one.err);
    for (int i = 0; i < 9; i += 3) {
        SCOPED_TRACE(i);
        for (int j : {i, i + 2}) {
            const QString name = QStringLiteral("-%1.%2").arg(j).arg(extensions.at(j % 3));
            const QByteArray alone = picture(dir.filePath(QStringLiteral("one") + name));
            EXPECT_FALSE(alone.isEmpty());
            EXPECT_TRUE(picture(dir.filePath(QStringLiteral("three") + name)) == alone);
        }
    }
}

TEST(BatchJobs, WrongCountsAreRefused)
{
    QTemporaryDir dir;
    const QString card = TestCard().writeTo(dir.filePath(QStringLiteral("card")));
    for (const char* jobs : {"0", "-1", "65", "many", ""}) {
        SCOPED_TRACE(jobs);
        const RenderRun run = render({card, dir.filePath(QStringLiteral("card.jpg")), QStringLiteral("--jobs"), QLatin1String(jobs)});
        // Status 2 tells a refused command line from status 1, where single cards failed.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QLatin1String("--jobs"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("card.jpg"))));
    }
}
