// The user's own templates: a card kept under a name, found by the gallery's
// catalogue, making a card identical to its source, renamed and deleted; bad
// names and damaged cards refused with nothing left behind.

#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/template_catalogue.h"
#include "card/template_preview.h"
#include "card/user_templates.h"
#include "card_builder.h"
#include "system/file_error.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every template folder of the user's, hidden ones too (half-written ones would be).
QStringList userFolders()
{
    return QDir(UserTemplates::folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error.message();
    }
    return QString();
}

class OwnTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestCard card;
        card.transparentColor(0x0000FF00)
            .background(backgroundWithWindow(793, 559, QColor(250, 240, 200), QRect(40, 50, 200, 150), QColor(0, 255, 0)))
            .frame(1, CardRect{40, 50, 240, 200}, QStringLiteral("photo.bmp"))
            .picture(QStringLiteral("photo.bmp"), solidImage(120, 90, QColor(30, 90, 200)))
            .textSlot(2, CardRect{300, 100, 700, 300})
            .rtf(2, rtfLine("Happy days, Gran!", 28));
        source = card.writeTo(program.myCard() + QStringLiteral("Gran/"));
        // Not part of the card: stays out of the template.
        writeFile(source + QStringLiteral("notes.txt"), "shopping list");
    }

    TempProgramFolder program;
    QString source;
};

} // namespace

TEST_F(OwnTemplates, SavedCardAppearsAndMakesTheSameCardUntilDeleted)
{
    const QString saved = UserTemplates::save(source, QStringLiteral("Gran's birthday"));
    EXPECT_TRUE(saved.startsWith(program.userData())) << saved.toStdString();
    EXPECT_EQ(saved, UserTemplates::folder() + QStringLiteral("Gran's birthday/"));
    EXPECT_EQ(filesOf(saved), (QStringList{QStringLiteral("2.rtf"), QStringLiteral("Card.crd"), QStringLiteral("photo.bmp"),
                                           QStringLiteral("preview.jpg"), QStringLiteral("template.bmp"), QStringLiteral("thumbnail.jpg")}));
    for (const QString& file : {QStringLiteral("2.rtf"), QStringLiteral("Card.crd"), QStringLiteral("photo.bmp"), QStringLiteral("template.bmp")})
        EXPECT_EQ(readAll(saved + file), readAll(source + file)) << file.toStdString();

    // The pictures show the card as composed: its photo through the window, its text.
    const QImage card = CardDocument::renderFolder(source);
    const QImage preview(saved + CardFolder::kPreviewFile);
    ASSERT_EQ(preview.size(), TemplatePreview::kPreviewSize);
    const QImage expected = TemplatePreview::preview(card).convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            difference += std::abs(qBlue(preview.pixel(x, y)) - qBlue(expected.pixel(x, y)));
    // JPEG keeps it within a level or two; the card without its photo or text is far off.
    EXPECT_LT(difference / (preview.width() * preview.height()), 3.0);
    EXPECT_EQ(QImage(saved + TemplatePreview::kThumbnailFile).size(), TemplatePreview::kThumbnailSize * TemplatePreview::kThumbnailScale);

    // The gallery lists it as the user's, under My templates, beside the shipped ones.
    writeFile(program.templates() + QStringLiteral("Shipped/Card.crd"), "x");
    const std::vector<TemplateEntry> entries = TemplateCatalogue::read(program.templates(), UserTemplates::folder());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, QStringLiteral("Gran's birthday"));
    EXPECT_EQ(entries[1].group, TemplateCatalogue::ownGroup());
    EXPECT_TRUE(entries[1].own);
    EXPECT_FALSE(entries[0].own);

    // A card made from it, as the new-card dialog copies a template, is the source card.
    CardDocument made;
    made.open(saved);
    CardDocument original;
    original.open(source);
    EXPECT_EQ(made.record(), original.record());
    EXPECT_EQ(made.render(), card);

    UserTemplates::rename(QStringLiteral("Gran's birthday"), QStringLiteral("Birthday"));
    EXPECT_EQ(userFolders(), QStringList{QStringLiteral("Birthday")});
    EXPECT_EQ(readAll(UserTemplates::folder() + QStringLiteral("Birthday/Card.crd")), readAll(source + QStringLiteral("Card.crd")));
    UserTemplates::rename(QStringLiteral("Birthday"), QStringLiteral("BIRTHDAY")); // a change of case only
    EXPECT_EQ(userFolders(), QStringList{QStringLiteral("BIRTHDAY")});

    UserTemplates::remove(QStringLiteral("BIRTHDAY"));
    EXPECT_TRUE(userFolders().isEmpty());
    EXPECT_TRUE(TemplateCatalogue::read(QString(), UserTemplates::folder()).empty());
    // The source card is untouched throughout.
    EXPECT_TRUE(QFileInfo::exists(source + QStringLiteral("notes.txt")));
    EXPECT_EQ(filesOf(source).size(), 5);
}

TEST_F(OwnTemplates, BadNamesAndDamagedCardsAreRefusedLeavingNothing)
{
    UserTemplates::save(source, QStringLiteral("Taken"));
    struct Case {
        QString name;
        const char* message;
    };
    const Case names[] = {
        {QString(), "Please give the template a name"},
        {QStringLiteral("   "), "Please give the template a name"},
        {QStringLiteral(" Gran"), "cannot begin or end with a blank"},
        {QStringLiteral("../Gran"), "cannot hold \\ or / or :"},
        {QStringLiteral("a\\b"), "cannot hold \\ or / or :"},
        {QStringLiteral(".hidden"), "nor begin with a dot"},
        {QStringLiteral(".."), "cannot hold"},
        {QStringLiteral("Taken"), "There is already a template \"Taken\""},
    };
    for (const Case& c : names) {
        EXPECT_TRUE(errorOf([&] { UserTemplates::save(source, c.name); }).contains(QString::fromUtf8(c.message)))
            << c.name.toStdString();
    }
    EXPECT_EQ(userFolders(), QStringList{QStringLiteral("Taken")});

    // A card whose picture is missing, or whose record names a file elsewhere.
    QFile::remove(source + QStringLiteral("photo.bmp"));
    EXPECT_TRUE(errorOf([&] { UserTemplates::save(source, QStringLiteral("Broken")); }).contains(QStringLiteral("photo.bmp")));
    TestCard outside;
    outside.frame(1, CardRect{10, 10, 60, 60}, QStringLiteral("../../secret.bmp"));
    const QString strange = outside.writeTo(program.myCard() + QStringLiteral("Strange/"));
    writeFile(program.path() + QStringLiteral("secret.bmp"), "BM");
    EXPECT_TRUE(errorOf([&] { UserTemplates::save(strange, QStringLiteral("Strange")); }).contains(QStringLiteral("../../secret.bmp")));
    EXPECT_EQ(userFolders(), QStringList{QStringLiteral("Taken")});

    // Rename and delete: only existing templates, only to free and valid names.
    UserTemplates::save(TestCard().writeTo(program.myCard() + QStringLiteral("Plain/")), QStringLiteral("Other"));
    EXPECT_TRUE(errorOf([] { UserTemplates::rename(QStringLiteral("Taken"), QStringLiteral("Other")); }).contains(QStringLiteral("already")));
    EXPECT_TRUE(errorOf([] { UserTemplates::rename(QStringLiteral("Taken"), QStringLiteral("x/y")); }).contains(QStringLiteral("cannot hold")));
    EXPECT_TRUE(errorOf([] { UserTemplates::rename(QStringLiteral("Missing"), QStringLiteral("New")); }).contains(QStringLiteral("There is no template")));
    EXPECT_TRUE(errorOf([] { UserTemplates::remove(QStringLiteral("Missing")); }).contains(QStringLiteral("There is no template")));
    EXPECT_TRUE(errorOf([] { UserTemplates::remove(QStringLiteral("..")); }).contains(QStringLiteral("cannot hold")));
    EXPECT_EQ(userFolders(), (QStringList{QStringLiteral("Other"), QStringLiteral("Taken")}));
}
