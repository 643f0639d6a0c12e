// The file of the user's language among those a folder has in several
// languages: the most specific name of the first language that has one,
// English (nothing found) for a language that has none.

#include "system/user_language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UserLanguage, FindsTheMostSpecificFileOfTheLocalesLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    for (const char* language : {"de", "pt", "pt_BR", "fr_CA"}) {
        QFile file(folder + QStringLiteral("help_%1.html").arg(QLatin1String(language)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* locale;
        const char* found; // empty: none
    } cases[] = {
        {"de_DE", "de"},    {"de_AT", "de"}, {"pt_BR", "pt_BR"}, {"pt_PT", "pt"},
        {"fr_CA", "fr_CA"}, {"fr_FR", ""},   {"ja_JP", ""},      {"en_US", ""},
    };
    for (const auto& c : cases) {
        const QString found = UserLanguage::findFile(folder, QStringLiteral("help_"), QStringLiteral(".html"),
                                                     QLocale(QLatin1String(c.locale)));
        const QString expected = *c.found ? folder + QStringLiteral("help_%1.html").arg(QLatin1String(c.found))
                                          : QString();
        EXPECT_EQ(found, expected) << c.locale;
    }
}
