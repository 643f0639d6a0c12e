// Card names become folder names: names that lead elsewhere or that a user
// cannot see as they are are refused.
#include "system/file_names.h"

#include <gtest/gtest.h>

TEST(CardNames, NamesThatLeadElsewhereOrHideWhatTheyAreAreRefused)
{
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {QStringLiteral("Grandma"), false},
        {QStringLiteral("Für Oma 2"), false},
        {QStringLiteral("عيد سعيد"), false}, // right-to-left letters are letters
        {QStringLiteral("a.b"), false},
        {QString(), false}, // refused as a name in use, not here
        {QStringLiteral("a/b"), true},
        {QStringLiteral("a\\b"), true},
        {QStringLiteral("C:card"), true},
        {QStringLiteral(".."), true},
        {QStringLiteral(". ."), true},
        {QStringLiteral("tab\there"), true},
        {QStringLiteral("line\nbreak"), true},
        {QStringLiteral("bell\x07"), true},
        {QStringLiteral("del\x7f"), true},
        {QString(QChar(0x85)), true},
        {QStringLiteral("   "), true},
        {QString(QChar(0x3000)) + QChar(0xA0), true},
        {QStringLiteral("gift") + QChar(0x202E) + QStringLiteral("gpj.exe"), true},
        {QStringLiteral("a") + QChar(0x2067) + QStringLiteral("b"), true},
        {QStringLiteral("a") + QChar(0x200F), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUnusableCardName(c.name), c.refused) << c.name.toStdString();
}
