// The gallery's list of templates: shipped ones grouped by occasion, the
// user's own under "My templates", sorted by name in a group, filtered by
// group and search text.

#include "card/template_catalogue.h"
#include "card/template_preview.h"
#include "temp_program_folder.h"

#include <QBuffer>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Encodes a one-colour picture in memory. JPEG is lossy, so the tests compare its colours with a
// threshold and not exactly.
QByteArray jpeg(const QSize& size, const QColor& color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solidImage(size.width(), size.height(), color).save(&buffer, "JPG");
    return bytes;
}

// Each test gets a new fixture and so a temporary folder of its own, which a test can add files to
// without changing what another one reads. Nine templates are written and eight are listed, six
// shipped and two own, because ".hidden" is left out.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Both roots end in a slash because paths are made by plain concatenation, here and in the
        // expected entry folder.
        shipped = dir.filePath(QStringLiteral("Template")) + QLatin1Char('/');
        own = dir.filePath(QStringLiteral("own")) + QLatin1Char('/');
        addTemplate(shipped, QStringLiteral("zebra party"), "Invitations");
        addTemplate(shipped, QStringLiteral("Birthday Cake"), "Birthdays");
        addTemplate(shipped, QStringLiteral("Anniversary"), "Love & Weddings");
        // The line break at the end of the occasion must not make a second "Birthdays" group.
        addTemplate(shipped, QStringLiteral("Alpaca Birthday"), "Birthdays\n");
        addTemplate(shipped, QStringLiteral("Old Download"), nullptr); // from before occasions
        addTemplate(shipped, QStringLiteral("Claims Mine"), "My templates"); // cannot pose as the user's
        addTemplate(shipped, QStringLiteral(".hidden"), "Birthdays");
        addTemplate(own, QStringLiteral("our party"), nullptr);
        addTemplate(own, QStringLiteral("Birthday for Gran"), "Holidays"); // the user's stay the user's
    }

    // A null occasion writes no occasion file, which is not the same as an empty one. Ten bytes of
    // "x" are enough for Card.crd, as listing a template does not need a readable card.
    static void addTemplate(const QString& root, const QString& name, const char* occasion)
    {
        const QString folder = root + name + QLatin1Char('/');
        writeFile(folder + QStringLiteral("Card.crd"), QByteArray(10, 'x'));
        if (occasion)
            writeFile(folder + TemplatePreview::kOccasionFile, occasion);
    }

    // Keeps the order in which the catalogue lists its entries, so the expected lists in the
    // filter test check the sorting as well.
    QStringList names(const QString& group, const QString& search) const
    {
        QStringList shown;
        for (const TemplateEntry& entry : TemplateCatalogue::read(shipped, own)) {
            if (TemplateCatalogue::matches(entry, group, search))
                shown << entry.name;
        }
        return shown;
    }

    QTemporaryDir dir;
    QString shipped;
    QString own;
};

// A Qt message handler is a plain function pointer, so its lambda can capture nothing and has to
// collect the messages in a global.
QStringList g_warnings;

} // namespace

// Templates without translations in the language: their English names and
// occasions are read without opening a file that has no name (which Qt warns
// about, for every template each time the gallery shows).
TEST_F(Catalogue, NoTranslationOpensNoFileWithoutAName)
{
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        g_warnings.clear();
        // The catalogue is given no language as an argument, so the test changes the default
        // locale of the whole process and sets it to the system's again after reading.
        QLocale::setDefault(locale);
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { g_warnings << text; });
        const std::vector<TemplateEntry> entries = TemplateCatalogue::read(shipped, own);
        // The handler is also process-wide. It goes back before the expectations, so that messages
        // from later code are not swallowed.
        qInstallMessageHandler(previous);
        QLocale::setDefault(QLocale::system());
        EXPECT_EQ(g_warnings, QStringList()) << locale.name().toStdString();
        // Eight entries show that the silence does not come from an empty list.
        EXPECT_EQ(entries.size(), 8u);
    }
}

// The two fixed groups come after the occasions, whatever their place in the alphabet. "Claims
// Mine" lands in "More templates" although its file says "My templates", and "Birthday for Gran"
// stays in "My templates" although its file says "Holidays".
TEST_F(Catalogue, GroupsByOccasionThenOthersThenTheUsersOwnSortedByName)
{
    const std::vector<TemplateEntry> entries = TemplateCatalogue::read(shipped, own);
    QStringList listed;
    for (const TemplateEntry& entry : entries)
        listed << entry.group + QStringLiteral(": ") + entry.name + (entry.own ? QStringLiteral(" (own)") : QString());
    EXPECT_EQ(listed, (QStringList{
                          QStringLiteral("Birthdays: Alpaca Birthday"),
                          QStringLiteral("Birthdays: Birthday Cake"),
                          QStringLiteral("Invitations: zebra party"),
                          QStringLiteral("Love & Weddings: Anniversary"),
                          QStringLiteral("More templates: Claims Mine"),
                          QStringLiteral("More templates: Old Download"),
                          QStringLiteral("My templates: Birthday for Gran (own)"),
                          QStringLiteral("My templates: our party (own)"),
                      }));
    // A group is named once, in the order of the entries, however many templates it holds.
    EXPECT_EQ(TemplateCatalogue::groups(entries),
              (QStringList{QStringLiteral("Birthdays"), QStringLiteral("Invitations"), QStringLiteral("Love & Weddings"),
                           QStringLiteral("More templates"), QStringLiteral("My templates")}));
    EXPECT_EQ(entries.front().folder, shipped + QStringLiteral("Alpaca Birthday/"));

    // Missing folders are empty, not errors.
    EXPECT_TRUE(TemplateCatalogue::read(dir.filePath(QStringLiteral("none")), QString()).empty());
    // A missing own folder takes nothing from the shipped templates: seven written, less the
    // hidden one, are six.
    EXPECT_EQ(TemplateCatalogue::read(shipped, dir.filePath(QStringLiteral("none"))).size(), 6u);
}

// An empty group or search text lets everything through; when both are given, a template must
// satisfy both.
TEST_F(Catalogue, FilterAndSearch)
{
    struct Case {
        QString group;
        QString search;
        QStringList shown;
    };
    // Search ignores case and outer spaces: "  birthDAY " finds three templates, one of them the
    // user's own. "party" within "Birthdays" finds none, although two templates elsewhere have it
    // in their names.
    const Case cases[] = {
        {QString(), QString(), {"Alpaca Birthday", "Birthday Cake", "zebra party", "Anniversary", "Claims Mine", "Old Download", "Birthday for Gran", "our party"}},
        {QStringLiteral("Birthdays"), QString(), {"Alpaca Birthday", "Birthday Cake"}},
        {QStringLiteral("My templates"), QString(), {"Birthday for Gran", "our party"}},
        {QString(), QStringLiteral("  birthDAY "), {"Alpaca Birthday", "Birthday Cake", "Birthday for Gran"}},
        {QString(), QStringLiteral("PARTY"), {"zebra party", "our party"}},
        {QString(), QStringLiteral("wedd"), {"Anniversary"}}, // its group's name
        {QStringLiteral("My templates"), QStringLiteral("party"), {"our party"}},
        {QStringLiteral("Birthdays"), QStringLiteral("party"), {}},
        {QStringLiteral("No such group"), QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.group, c.search), c.shown) << c.group.toStdString() << " / " << c.search.toStdString();
}

TEST_F(Catalogue, ThumbnailFromItsFileOrTheScaledPreview)
{
    // Reads the catalogue anew at each call, so it sees the files written just before. An unknown
    // name gives a default entry, not a failure.
    const auto entryNamed = [&](const QString& name) {
        for (const TemplateEntry& entry : TemplateCatalogue::read(shipped, own)) {
            if (entry.name == name)
                return entry;
        }
        return TemplateEntry{};
    };
    const QSize full = TemplatePreview::kThumbnailSize * TemplatePreview::kThumbnailScale;
    // The colours tell the source: red comes from the thumbnail file and blue from the preview.
    // With both present, red must win.
    writeFile(shipped + QStringLiteral("Birthday Cake/thumbnail.jpg"), jpeg(full, Qt::red));
    writeFile(shipped + QStringLiteral("Birthday Cake/preview.jpg"), jpeg(QSize(400, 280), Qt::blue));
    writeFile(shipped + QStringLiteral("Old Download/preview.jpg"), jpeg(QSize(400, 280), Qt::blue));
    // A preview that cannot be decoded gives a null image, the same as having neither file, which
    // "Alpaca Birthday" covers.
    writeFile(shipped + QStringLiteral("Anniversary/preview.jpg"), "not a picture");

    const QImage cake = TemplateCatalogue::thumbnail(entryNamed(QStringLiteral("Birthday Cake")));
    ASSERT_EQ(cake.size(), full);
    EXPECT_GT(qRed(cake.pixel(10, 10)), 200);
    const QImage old = TemplateCatalogue::thumbnail(entryNamed(QStringLiteral("Old Download")));
    // The 400 x 280 preview has been scaled to the size a thumbnail file has, so both sources give
    // pictures of one size.
    EXPECT_EQ(old.size(), full);
    EXPECT_GT(qBlue(old.pixel(10, 10)), 200);
    EXPECT_TRUE(TemplateCatalogue::thumbnail(entryNamed(QStringLiteral("Anniversary"))).isNull());
    EXPECT_TRUE(TemplateCatalogue::thumbnail(entryNamed(QStringLiteral("Alpaca Birthday"))).isNull());
}
