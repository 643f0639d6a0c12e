// The template generator run on a data folder of its own: a description with
// its SVG drawing becomes a template, with the files of each language that
// translates it, and a faulty description or translation stops the generator
// with a message naming the file, the line and the key, before it writes
// anything.

#include "card/card_record.h"
#include "formats/rtf_reader.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

const char* const kDescription =
    "paper = 4\n"
    "landscape = no\n"
    "transparent = #00ff00\n"
    "occasion = Thank You\n"
    "art = card.svg\n"
    "\n"
    "[frame 2]\n"
    "picture = photo.svg\n"
    "\n"
    "[text 3]\n"
    "rect = 20, 600, 400, 100\n"
    "rtf = greeting.rtf\n";

const QByteArray kGreeting = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 Thanks again!\\par\n}\n";

// A drawing at half the card's size (the generator scales it to 559 x 793),
// as a vector editor writes one: a layer of art with a gradient and a path,
// and a layer with the window of frame 2 in the transparent colour, moved by
// its layer's transform; its edges fall on half pixels of the drawing.
const QByteArray kArt =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"279.5\" height=\"396.5\" viewBox=\"0 0 279.5 396.5\">\n"
    "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#fbe3c8\"/><stop offset=\"1\" stop-color=\"#c8577a\"/></linearGradient></defs>\n"
    "<g id=\"art\"><rect width=\"279.5\" height=\"396.5\" fill=\"url(#sky)\"/>"
    "<path d=\"M10 380 C 80 300 200 300 270 380 Z\" fill=\"#2f6d5a\"/></g>\n"
    "<g id=\"frames\" transform=\"translate(5 10)\"><rect id=\"frame2\" x=\"20\" y=\"20\" width=\"100\" height=\"75\" fill=\"#00ff00\"/></g>\n"
    "</svg>\n";

const QByteArray kPhoto =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\">"
    "<rect width=\"40\" height=\"30\" fill=\"#3a7bd5\"/><circle cx=\"20\" cy=\"15\" r=\"9\" fill=\"#ffd166\"/></svg>\n";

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

    void writeTemplate(const QString& name, const QByteArray& description, const QByteArray& art = kArt)
    {
        const QString folder = data + name + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("template.ini"), description);
        writeFile(folder + QStringLiteral("greeting.rtf"), kGreeting);
        writeFile(folder + QStringLiteral("card.svg"), art);
        writeFile(folder + QStringLiteral("photo.svg"), kPhoto);
    }

    // Runs the generator on the data folder, with the translations of a folder
    // when given; its exit code, and what it printed.
    int run(QString* messages = nullptr, const QString& translations = QString())
    {
        QProcess process;
        process.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            return environment;
        }());
        QStringList arguments{data, output};
        if (!translations.isEmpty())
            arguments << translations;
        process.start(generator(), arguments);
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

TEST_F(TemplateData, NewTemplateNeedsOnlyItsDescriptionDrawingAndTexts)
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
    // The window of the drawing, scaled from (25, 30) 100 x 75 to the card.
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
    // The drawing's colours: its gradient at the top, its hill at the bottom.
    EXPECT_NEAR(qRed(background.pixel(5, 2)), 0xfb, 4);
    EXPECT_NEAR(qGreen(background.pixel(279, 720)), 0x6d, 4);
    const QImage picture(folder + QStringLiteral("picture2.bmp"));
    ASSERT_EQ(picture.size(), QSize(200, 150));
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0x3a7bd5u);
    EXPECT_EQ(picture.pixel(100, 75) & 0xFFFFFF, 0xffd166u);
    EXPECT_EQ(QImage(folder + QStringLiteral("preview.jpg")).size(), QSize(400, 280));
    EXPECT_EQ(QImage(folder + QStringLiteral("thumbnail.jpg")).size(), QSize(300, 210));
    EXPECT_EQ(readAll(folder + QStringLiteral("occasion.txt")), QByteArray("Thank You"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("3.rtf"), QStringLiteral("Card.crd"), QStringLiteral("occasion.txt"), QStringLiteral("picture2.bmp"),
                           QStringLiteral("preview.jpg"), QStringLiteral("template.bmp"), QStringLiteral("thumbnail.jpg")}));
}

// A frame's picture may be a photograph: it fills the window, cropped from
// its middle.
TEST_F(TemplateData, FramePictureMayBeAPhotograph)
{
    QImage photo(QSize(400, 100), QImage::Format_RGB32);
    photo.fill(QColor(0x20, 0x40, 0x60));
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 300; ++x)
            photo.setPixel(x, y, qRgb(0xe0, 0x30, 0x30));
    ASSERT_TRUE(photo.save(data + QStringLiteral("Thanks Again/photo.png")));
    QByteArray description(kDescription);
    description.replace("picture = photo.svg", "picture = photo.png");
    writeTemplate(QStringLiteral("Thanks Again"), description);
    QString messages;
    ASSERT_EQ(run(&messages), 0) << messages.toStdString();
    const QImage picture(output + QStringLiteral("Thanks Again/picture2.bmp"));
    ASSERT_EQ(picture.size(), QSize(200, 150));
    // Scaled to 600 x 150 and cropped to its middle 200: the red middle half fills it, the blue sides are cut.
    EXPECT_EQ(picture.pixel(100, 75) & 0xFFFFFF, 0xe03030u);
    EXPECT_EQ(picture.pixel(3, 3) & 0xFFFFFF, 0xe03030u);
}

TEST_F(TemplateData, FaultyDescriptionStopsTheGeneratorNamingFileLineAndKey)
{
    struct Case {
        const char* from;
        const char* to;
        const char* message; // after "<file>:"
    };
    const Case cases[] = {
        {"picture = photo.svg", "picture = pie.svg", "8: [frame 2] picture: there is no file"},
        {"picture = photo.svg", "picture = greeting.rtf", "8: [frame 2] picture: Cannot read the picture"},
        {"art = card.svg", "art = cake.svg", "5: art: there is no file"},
        {"art = card.svg", "art = greeting.rtf", "5: art: "},
        {"art = card.svg", "art = ../card.svg", "5: art: \"../card.svg\" is not the name of a file beside the description"},
        {"occasion = Thank You\n", "", "1: occasion: the key is missing"},
        {"[frame 2]", "[frame 1]", "7: [frame 1]: the drawing has no window: no element with the id frame1"},
        {"[frame 2]\npicture = photo.svg\n", "", "5: art: the drawing has a window frame2 but there is no [frame 2]"},
        {"paper = 4", "paper = 1", "5: art: the drawing is 280 x 397, not in the proportions of the 816 x 1056 card"},
        {"rect = 20, 600, 400, 100", "rect = 20, 700, 400, 100",
         "11: [text 3] rect: the rectangle 20, 700, 400, 100 does not lie on the 559 x 793 card"},
        {"rect = 20, 600, 400, 100", "rect = 20, 600, 400", "11: [text 3] rect: \"20, 600, 400\" is not left, top, width, height"},
        {"rect = 20, 600, 400, 100\n", "", "10: [text 3] rect: the key is missing"},
        {"paper = 4", "paper = 10", "1: paper: paper row 10 (My Own Paper Size) has no size of its own"},
        {"paper = 4", "paper = 11", "1: paper: there is no paper row 11"},
        {"landscape = no", "landscape = no\nlandscap = yes", "3: landscap: unknown key"},
        {"transparent = #00ff00", "transparent = none", "3: transparent: a template with frames needs a colour"},
        {"transparent = #00ff00", "transparent = green", "3: transparent: \"green\" is not a colour written #RRGGBB"},
        {"rtf = greeting.rtf", "rtf = missing.rtf", "12: [text 3] rtf: there is no file"},
        {"[text 3]", "[text 5]", "10: [text 5]: unknown section"},
        {"[text 3]", "[frame 2]", "10: [frame 2]: the section is given twice (first on line 7)"},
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
    EXPECT_TRUE(messages.contains(file + QStringLiteral(":12: [text 3] rtf: "))) << messages.toStdString();
    EXPECT_FALSE(QDir(output).exists());

    // Drawings that would not show as drawn: a window off the card, and the
    // transparent colour in the art, where the frame picture would show through.
    struct ArtCase {
        const char* from;
        const char* to;
        const char* message;
    };
    const ArtCase artCases[] = {
        {"translate(5 10)", "translate(200 10)", ":7: [frame 2]: the window frame2 of the drawing, 440, 60, 200, 150, does not lie on the 559 x 793 card"},
        {"fill=\"#2f6d5a\"", "fill=\"#00ff00\"", ": the drawing uses the transparent colour #00ff00 outside its windows"},
    };
    for (const ArtCase& c : artCases) {
        QByteArray art(kArt);
        ASSERT_TRUE(art.contains(c.from)) << c.from;
        art.replace(c.from, c.to);
        writeTemplate(QStringLiteral("Thanks Again"), kDescription, art);
        EXPECT_EQ(run(&messages), 1) << c.message;
        EXPECT_TRUE(messages.contains(file + QString::fromUtf8(c.message))) << "expected: " << c.message << "\nprinted: " << messages.toStdString();
        EXPECT_FALSE(QDir(output).exists()) << c.message;
    }

    // A folder without a description.
    writeTemplate(QStringLiteral("Thanks Again"), kDescription);
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("Empty")));
    EXPECT_EQ(run(&messages), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("template.ini"))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("Empty"))) << messages.toStdString();
    EXPECT_FALSE(QDir(output).exists());
}

// Each language's name, occasion and texts go into the template beside the
// English files, with the card's pictures drawn with those texts; a text keeps
// the English one's format. A language may leave out what it does not translate.
TEST_F(TemplateData, TranslationsWriteEachLanguagesFilesBesideTheEnglishOnes)
{
    const QString translations = dir.filePath(QStringLiteral("translations")) + QLatin1Char('/');
    writeFile(translations + QStringLiteral("templates_de.ini"),
              "# German\n[occasions]\nThank You = Danke\n\n[Thanks Again]\nname = Nochmals danke\ntext 3 = Nochmals "
              "vielen Dank!\n");
    writeFile(translations + QStringLiteral("templates_pt_BR.ini"),
              "[Thanks Again]\ntext 3 = Obrigado mais uma vez!\n");
    QString messages;
    ASSERT_EQ(run(&messages, translations), 0) << messages.toStdString();
    const QString folder = output + QStringLiteral("Thanks Again/");

    EXPECT_EQ(readAll(folder + QStringLiteral("name.de.txt")), QByteArray("Nochmals danke"));
    EXPECT_EQ(readAll(folder + QStringLiteral("occasion.de.txt")), QByteArray("Danke"));
    EXPECT_EQ(readAll(folder + QStringLiteral("3.rtf")), kGreeting);
    QTextDocument english;
    RtfReader::readFile(folder + QStringLiteral("3.rtf"), &english);
    for (const char* language : {"de", "pt_BR"}) {
        QTextDocument translated;
        RtfReader::readFile(folder + QStringLiteral("3.%1.rtf").arg(QLatin1String(language)), &translated);
        EXPECT_EQ(translated.toPlainText(),
                  language == std::string("de") ? QStringLiteral("Nochmals vielen Dank!")
                                                : QStringLiteral("Obrigado mais uma vez!"));
        const QTextCharFormat format = translated.begin().begin().fragment().charFormat();
        EXPECT_EQ(format.font().family(), english.begin().begin().fragment().charFormat().font().family()) << language;
        EXPECT_EQ(format.font().pointSizeF(), english.begin().begin().fragment().charFormat().font().pointSizeF())
            << language;
    }
    // The card drawn with each language's texts, for the gallery.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.pt_BR.*")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("3.pt_BR.rtf"), QStringLiteral("preview.pt_BR.jpg"),
                           QStringLiteral("thumbnail.pt_BR.jpg")}));
    const QImage englishPreview(folder + QStringLiteral("preview.jpg"));
    const QImage germanPreview(folder + QStringLiteral("preview.de.jpg"));
    ASSERT_EQ(germanPreview.size(), englishPreview.size());
    EXPECT_NE(germanPreview, englishPreview);
    EXPECT_EQ(QImage(folder + QStringLiteral("thumbnail.de.jpg")).size(), QSize(300, 210));
}

TEST_F(TemplateData, FaultyTranslationStopsTheGeneratorNamingFileLineAndKey)
{
    struct Case {
        const char* translation;
        const char* message; // after "<file>:"
    };
    const Case cases[] = {
        {"[Thanks Again]\ntext 3 = Nochmals | danke\n",
         "2: [Thanks Again] text 3: runs of one format in the English text: 1, in the translation: 2"},
        {"[Thanks Again]\ntext 3 = Nochmals |\n",
         "2: [Thanks Again] text 3: runs of one format in the English text: 1"},
        {"[Thanks Again]\ntext 2 = Hallo\n", "2: [Thanks Again] text 2: unknown key"},
        {"[Thanks Again]\nname =\n", "2: [Thanks Again] name: the translation is empty"},
        {"[Thanks Gain]\nname = Danke\n", "1: [Thanks Gain]: there is no template of this name"},
        {"[occasions]\nBirthdays = Geburtstage\n", "2: [occasions] Birthdays: no template has this occasion"},
        {"name = Danke\n", "1: name: a key before the first section"},
    };
    const QString translations = dir.filePath(QStringLiteral("translations")) + QLatin1Char('/');
    const QString file = QDir::toNativeSeparators(translations + QStringLiteral("templates_de.ini"));
    for (const Case& c : cases) {
        writeFile(translations + QStringLiteral("templates_de.ini"), c.translation);
        QString messages;
        EXPECT_EQ(run(&messages, translations), 1) << c.message;
        EXPECT_TRUE(messages.contains(file + QLatin1Char(':') + QString::fromUtf8(c.message)))
            << "expected: " << c.message << "\nprinted: " << messages.toStdString();
        EXPECT_FALSE(QDir(output).exists()) << c.message;
    }
}
