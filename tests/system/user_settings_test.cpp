/*
 * Checks that settings are stored in the user's own configuration folder and that a failed write
 * is reported. Both tests create a TempProgramFolder first, which points XDG_CONFIG_HOME into a
 * temporary folder, so the settings of whoever runs them stay out of it.
 */
#include "system/user_settings.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(UserSettings, ValuesLiveInTheUsersOwnStore)
{
    TempProgramFolder program;
    const QString key = QStringLiteral("SaveAs/pdfFolder");
    // Nothing is stored yet, so the given default comes back.
    EXPECT_EQ(UserSettings::value(key, QStringLiteral("none")).toString(), QStringLiteral("none"));

    QString error;
    ASSERT_TRUE(UserSettings::setValue(key, QStringLiteral("/home/me/Documents"), &error)) << error.toStdString();
    EXPECT_EQ(UserSettings::value(key).toString(), QStringLiteral("/home/me/Documents"));
    EXPECT_TRUE(UserSettings::location().startsWith(program.userConfig() + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo::exists(UserSettings::location()));
    EXPECT_TRUE(QDir(program.systemConfig()).isEmpty());

    // An invalid value removes the key.
    ASSERT_TRUE(UserSettings::setValue(key, QVariant()));
    EXPECT_FALSE(UserSettings::value(key).isValid());
}

TEST(UserSettings, AWriteThatFailsSaysWhatAndWhere)
{
    TempProgramFolder program;
    // The configuration folder lies below a plain file: nothing can be made
    // there, not even by root.
    writeFile(program.path() + QStringLiteral("plain"), "x");
    // Must follow the TempProgramFolder, whose constructor sets this variable too; its destructor
    // later restores the value from before the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path() + QStringLiteral("plain/config")));

    QString error;
    EXPECT_FALSE(UserSettings::setValue(QStringLiteral("RecentCards"), QStringList{QStringLiteral("a")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("RecentCards"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(UserSettings::location()))) << error.toStdString();
}
