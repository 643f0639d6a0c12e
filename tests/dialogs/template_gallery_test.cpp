// The template gallery: occasions as headings over the thumbnails sorted by
// name, the user's own last, the occasion filter and the search field as the
// user works them, and a double-click choosing the template under the mouse.

#include "dialogs/template_gallery_controls.h"
#include "card/template_preview.h"
#include "support/temp_program_folder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills a gallery from two folders, one of shipped templates with occasions and one of the user's
// own, and shows it at a fixed size so that tests can click on it and measure positions.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes googletest skip the test's body, so no test runs on a
        // folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        shipped = dir.filePath(QStringLiteral("Template")) + QLatin1Char('/');
        own = dir.filePath(QStringLiteral("own")) + QLatin1Char('/');
        // Added in neither name nor occasion order, so the order seen in the tests comes from the
        // gallery and not from the files' creation.
        add(shipped, QStringLiteral("Spooky Night"), "Holidays", Qt::black);
        add(shipped, QStringLiteral("balloons"), "Birthdays", Qt::red);
        add(shipped, QStringLiteral("Xmas Tree"), "Holidays", Qt::green);
        add(shipped, QStringLiteral("Cake and Candles"), "Birthdays", Qt::yellow);
        // Has no occasion file; it is grouped under My templates because it lies in the user's
        // folder.
        add(own, QStringLiteral("Our Party"), nullptr, Qt::blue);
        gallery.resize(560, 500);
        gallery.load(shipped, own);
        gallery.show();
        // Item positions and mouse events are only dependable once the window is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    }

    // Writes a minimal template. A null occasion leaves the occasion file out; the plain colour
    // lets a test recognise whose thumbnail it sees.
    static void add(const QString& root, const QString& name, const char* occasion, const QColor& color)
    {
        const QString folder = root + name + QLatin1Char('/');
        writeFile(folder + QStringLiteral("Card.crd"), "x");
        if (occasion)
            writeFile(folder + TemplatePreview::kOccasionFile, occasion);
        // The stored thumbnail is larger than the displayed one by the scale factor.
        const QSize size = TemplatePreview::kThumbnailSize * TemplatePreview::kThumbnailScale;
        ASSERT_TRUE(solidImage(size.width(), size.height(), color).save(folder + TemplatePreview::kThumbnailFile, "JPG"));
    }

    // Returns null unless exactly one item has the name. Headings are items as well, so a template
    // sharing its name with a heading also gives null.
    QListWidgetItem* itemNamed(const QString& name) const
    {
        const QList<QListWidgetItem*> items = templateGrid(gallery)->findItems(name, Qt::MatchExactly);
        return items.size() == 1 ? items.first() : nullptr;
    }

    // Declared before the gallery and so destroyed after it: the files outlast the widget that
    // loaded them.
    QTemporaryDir dir;
    QString shipped;
    QString own;
    TemplateGallery gallery;
};

} // namespace

TEST_F(Gallery, ShowsThumbnailsUnderTheirOccasionSortedByName)
{
    EXPECT_EQ(gallery.shownGroups(), (QStringList{QStringLiteral("Birthdays"), QStringLiteral("Holidays"), QStringLiteral("My templates")}));
    // Case is ignored within a group: compared by character code, Cake and Candles would come
    // before balloons.
    EXPECT_EQ(gallery.shownNames(), (QStringList{QStringLiteral("balloons"), QStringLiteral("Cake and Candles"), QStringLiteral("Spooky Night"),
                                                 QStringLiteral("Xmas Tree"), QStringLiteral("Our Party")}));
    ASSERT_NE(gallery.current(), nullptr);
    EXPECT_EQ(gallery.current()->name, QStringLiteral("balloons"));

    // Each group starts a row of its own; a thumbnail shows its template's picture.
    const QRect holidays = templateGrid(gallery)->visualItemRect(templateGrid(gallery)->findItems(QStringLiteral("Holidays"), Qt::MatchExactly).first());
    // Cake and Candles is the last template of the group before, so the heading has to start below
    // its row.
    EXPECT_GT(holidays.top(), templateGrid(gallery)->visualItemRect(itemNamed(QStringLiteral("Cake and Candles"))).bottom());
    EXPECT_LE(holidays.left(), templateGrid(gallery)->visualItemRect(itemNamed(QStringLiteral("balloons"))).left());
    const QPixmap icon = itemNamed(QStringLiteral("Xmas Tree"))->icon().pixmap(TemplatePreview::kThumbnailSize, gallery.devicePixelRatioF());
    // The pixmap holds more pixels on a high-resolution screen; dividing by the pixel ratio gives
    // the size to compare.
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), TemplatePreview::kThumbnailSize);
    const QImage picture = icon.toImage();
    // The centre must be green with little red. The other templates are black, red, yellow and
    // blue, so each of their pictures would fail one of these two checks; the margins allow for
    // JPEG losses.
    EXPECT_GT(qGreen(picture.pixel(picture.width() / 2, picture.height() / 2)), 100);
    EXPECT_LT(qRed(picture.pixel(picture.width() / 2, picture.height() / 2)), 60);

    // Headings cannot be selected.
    EXPECT_FALSE(templateGrid(gallery)->findItems(QStringLiteral("Holidays"), Qt::MatchExactly).first()->flags() & Qt::ItemIsSelectable);
}

TEST_F(Gallery, OccasionFilterAndSearchNarrowTheGrid)
{
    QSignalSpy changed(&gallery, &TemplateGallery::currentChanged);
    EXPECT_EQ(occasionBox(gallery)->itemText(0), TemplateGallery::allOccasions());
    const int holidays = occasionBox(gallery)->findText(QStringLiteral("Holidays"));
    // Index 0 is the entry for all occasions and -1 means not found, so a real occasion is above
    // 0.
    ASSERT_GT(holidays, 0);
    occasionBox(gallery)->setCurrentIndex(holidays);
    EXPECT_EQ(gallery.shownGroups(), QStringList{QStringLiteral("Holidays")});
    EXPECT_EQ(gallery.shownNames(), (QStringList{QStringLiteral("Spooky Night"), QStringLiteral("Xmas Tree")}));
    // The selection moved into what is shown, and said so.
    ASSERT_NE(gallery.current(), nullptr);
    // The current template was balloons, which the filter hides; the first one still shown takes
    // over.
    EXPECT_EQ(gallery.current()->name, QStringLiteral("Spooky Night"));
    EXPECT_GE(changed.count(), 1);

    // The search ignores case and works together with the filter, which is still set to Holidays.
    QTest::keyClicks(searchField(gallery), QStringLiteral("TREE"));
    EXPECT_EQ(gallery.shownNames(), QStringList{QStringLiteral("Xmas Tree")});
    EXPECT_EQ(gallery.current()->name, QStringLiteral("Xmas Tree"));

    occasionBox(gallery)->setCurrentIndex(0);
    searchField(gallery)->clear();
    QTest::keyClicks(searchField(gallery), QStringLiteral("a"));
    // Spooky Night has no a in its name, but its occasion, Holidays, does; matching names alone
    // would leave it out.
    EXPECT_EQ(gallery.shownNames(), (QStringList{QStringLiteral("balloons"), QStringLiteral("Cake and Candles"), QStringLiteral("Spooky Night"),
                                                 QStringLiteral("Xmas Tree"), QStringLiteral("Our Party")}));
    // A selection still shown stays selected.
    EXPECT_EQ(gallery.current()->name, QStringLiteral("Xmas Tree"));
    // Typed after the a already in the field, so the search is now for art, as in Party.
    QTest::keyClicks(searchField(gallery), QStringLiteral("rt"));
    EXPECT_EQ(gallery.shownNames(), QStringList{QStringLiteral("Our Party")});
    EXPECT_TRUE(gallery.current()->own);

    QTest::keyClicks(searchField(gallery), QStringLiteral("zzz"));
    EXPECT_TRUE(gallery.shownNames().isEmpty());
    EXPECT_TRUE(gallery.shownGroups().isEmpty());
    // With nothing shown there is no current template, so current() returns null and callers have
    // to check it.
    EXPECT_EQ(gallery.current(), nullptr);
}

TEST_F(Gallery, DoubleClickChoosesTheTemplateUnderTheMouse)
{
    QSignalSpy chosen(&gallery, &TemplateGallery::chosen);
    QListWidgetItem* item = itemNamed(QStringLiteral("Our Party"));
    ASSERT_NE(item, nullptr);
    const QPoint at = templateGrid(gallery)->visualItemRect(item).center();
    QTest::mouseClick(templateGrid(gallery)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(templateGrid(gallery)->viewport(), Qt::LeftButton, {}, at);
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(gallery.current()->name, QStringLiteral("Our Party"));

    // A double-click on a heading chooses nothing.
    chosen.clear();
    const QPoint heading = templateGrid(gallery)->visualItemRect(templateGrid(gallery)->findItems(QStringLiteral("Holidays"), Qt::MatchExactly).first()).center();
    QTest::mouseDClick(templateGrid(gallery)->viewport(), Qt::LeftButton, {}, heading);
    EXPECT_EQ(chosen.count(), 0);
}
