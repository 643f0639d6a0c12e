// The template generator run on a data folder of its own: a description that
// reuses the shipped art becomes a template, and a faulty one stops the
// generator with a message naming the file, the line and the key, before it
// writes anything.

#include "card/card_record.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kDescription =
    "paper = 4\n"
    "landscape = no\n"
    "transparent = #00ff00\n"
    "background = balloons\n"
    "\n"
    "[frame 2]\n"
    "rect = 50, 60, 200, 150\n"
    "border = stamp\n"
    "accent = #123456\n"
    "scene = cake\n"
    "\n"
    "[text 3]\n"
    "rect = 20, 600, 400, 100\n"
    "rtf = greeting.rtf\n";

const QByteArray kGreeting = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 Thanks again!\\par\n}\n";

QString generator()
{
    return QStringLiteral(QC_MAKE_TEMPLATES);
}

class TemplateData : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath(QStringLiteral("data")) + QLatin1Char('/');
        output = dir.filePath(QStringLiteral("Template")) + QLatin1Char('/');
        writeTemplate(QStringLiteral("Thanks Again"), kDescription);
    }

    void writeTemplate(const QString& name, const QByteArray& description)
    {
        const QString folder = data + name + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("template.ini"), description);
        writeFile(folder + QStringLiteral("greeting.rtf"), kGreeting);
    }

    // Runs the generator on the data folder; its exit code, and what it printed.
    int run(QString* messages = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            return environment;
        }());
        process.start(generator(), {data, output});
        if (!process.waitForFinished(120000))
            return -1;
        if (messages)
            *messages = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir dir;
    QString data;
    QString output;
};

} // namespace

TEST_F(TemplateData, NewTemplateOfExistingArtNeedsOnlyItsDescription)
{
    QString messages;
    ASSERT_EQ(run(&messages), 0) << messages.toStdString();
    const QString folder = output + QStringLiteral("Thanks Again/");

    const CardRecord record = CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd")));
    EXPECT_EQ(record.paperConfig().PaperIndex(), 4);
    EXPECT_EQ(record.paperConfig().Orientation(), 0);
    EXPECT_EQ(record.CardWidth(), 559);
    EXPECT_EQ(record.CardHeight(), 793);
    EXPECT_EQ(record.TransparentColor(), 0x0000FF00);
    EXPECT_EQ(record.BackgroundFile(), QStringLiteral("template.bmp"));
    EXPECT_FALSE(record.PicUsed(1));
    ASSERT_TRUE(record.PicUsed(2));
    EXPECT_EQ(record.PicRect(2), (CardRect{50, 60, 250, 210}));
    EXPECT_EQ(record.PicFile(2), QStringLiteral("picture2.bmp"));
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot)
        EXPECT_EQ(record.TextSlotUsed(slot), slot == 3) << slot;
    EXPECT_EQ(record.TextSlotRect(3), (CardRect{20, 600, 420, 700}));
    EXPECT_EQ(record.TextSlotRtfFile(3), QStringLiteral("3.rtf"));
    EXPECT_EQ(readAll(folder + QStringLiteral("3.rtf")), kGreeting);

    // The window is the transparent colour exactly; the art lies around it.
    const QImage background(folder + QStringLiteral("template.bmp"));
    ASSERT_EQ(background.size(), QSize(559, 793));
    for (const QPoint& inside : {QPoint(50, 60), QPoint(249, 209), QPoint(150, 130)})
        EXPECT_EQ(background.pixel(inside) & 0xFFFFFF, 0x00FF00u) << inside.x() << "," << inside.y();
    EXPECT_NE(background.pixel(49, 59) & 0xFFFFFF, 0x00FF00u);
    EXPECT_NE(background.pixel(300, 20) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(QImage(folder + QStringLiteral("picture2.bmp")).size(), QSize(200, 150));
    EXPECT_FALSE(QImage(folder + QStringLiteral("preview.jpg")).isNull());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("3.rtf"), QStringLiteral("Card.crd"), QStringLiteral("picture2.bmp"),
                           QStringLiteral("preview.jpg"), QStringLiteral("template.bmp")}));
}

TEST_F(TemplateData, FaultyDescriptionStopsTheGeneratorNamingFileLineAndKey)
{
    struct Case {
        const char* from;
        const char* to;
        const char* message; // after "<file>:"
    };
    const Case cases[] = {
        {"scene = cake", "scene = pie", "10: [frame 2] scene: unknown scene \"pie\""},
        {"background = balloons", "background = stripes", "4: background: unknown background \"stripes\""},
        {"rect = 20, 600, 400, 100", "rect = 20, 700, 400, 100",
         "13: [text 3] rect: the rectangle 20, 700, 400, 100 does not lie on the 559 x 793 card"},
        {"rect = 50, 60, 200, 150", "rect = 50, 60, 200", "7: [frame 2] rect: \"50, 60, 200\" is not left, top, width, height"},
        {"rect = 20, 600, 400, 100\n", "", "12: [text 3] rect: the key is missing"},
        {"paper = 4", "paper = 10", "1: paper: paper row 10 (My Own Paper Size) has no size of its own"},
        {"paper = 4", "paper = 11", "1: paper: there is no paper row 11"},
        {"landscape = no", "landscape = no\nlandscap = yes", "3: landscap: unknown key"},
        {"border = stamp", "border = gold", "9: [frame 2] accent: the gold border has colours of its own"},
        {"transparent = #00ff00", "transparent = none", "3: transparent: a template with frames needs a colour"},
        {"transparent = #00ff00", "transparent = green", "3: transparent: \"green\" is not a colour written #RRGGBB"},
        {"rtf = greeting.rtf", "rtf = missing.rtf", "14: [text 3] rtf: there is no file"},
        {"[text 3]", "[text 5]", "12: [text 5]: unknown section"},
        {"[text 3]", "[frame 2]", "12: [frame 2]: the section is given twice (first on line 6)"},
    };
    // A good template beside the faulty one: it must not be written either.
    writeTemplate(QStringLiteral("A Good One"), kDescription);
    const QString file = QDir::toNativeSeparators(data + QStringLiteral("Thanks Again/template.ini"));
    for (const Case& c : cases) {
        QByteArray description(kDescription);
        ASSERT_TRUE(description.contains(c.from)) << c.from;
        description.replace(c.from, c.to);
        writeTemplate(QStringLiteral("Thanks Again"), description);
        QString messages;
        EXPECT_EQ(run(&messages), 1) << c.message;
        EXPECT_TRUE(messages.contains(file + QLatin1Char(':') + QString::fromUtf8(c.message)))
            << "expected: " << c.message << "\nprinted: " << messages.toStdString();
        EXPECT_FALSE(QDir(output).exists()) << c.message;
    }

    // An unreadable rich-text file is named with the key that gives it.
    writeTemplate(QStringLiteral("Thanks Again"), kDescription);
    writeFile(data + QStringLiteral("Thanks Again/greeting.rtf"), "plain words");
    QString messages;
    EXPECT_EQ(run(&messages), 1);
    EXPECT_TRUE(messages.contains(file + QStringLiteral(":14: [text 3] rtf: "))) << messages.toStdString();
    EXPECT_FALSE(QDir(output).exists());

    // A folder without a description.
    writeTemplate(QStringLiteral("Thanks Again"), kDescription);
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("Empty")));
    EXPECT_EQ(run(&messages), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("template.ini"))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Empty"))) << messages.toStdString();
    EXPECT_FALSE(QDir(output).exists());
}
