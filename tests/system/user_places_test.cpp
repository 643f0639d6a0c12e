// Where the cards and Temp.bmp go for each kind of program folder.
#include "system/program_folder.h"
#include "system/user_places.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

// Each case arranges the program folder in its own way, then checks the places together: the cards
// and Temp.bmp are either both in the program folder or both in the user's folders, while the
// templates stay with the program folder throughout.
TEST(UserPlaces, TheProgramFolderKeepsTheCardsOnlyWithAWritableMyCard)
{
    struct Case {
        const char* name;
        std::function<void(const TempProgramFolder&)> arrange;
        bool inProgramFolder;
    };
    const Case cases[] = {
        {"writable, with MyCard/", [](const TempProgramFolder&) {}, true},
        {"no MyCard/", [](const TempProgramFolder& p) { QDir(p.myCard()).removeRecursively(); }, false},
        {"MyCard is a file",
            [](const TempProgramFolder& p) {
                // The folder goes first, because a file cannot take the name of an existing
                // folder.
                QDir(p.myCard()).removeRecursively();
                writeFile(p.path() + QStringLiteral("MyCard"), "not a folder");
            },
            false},
        {"program folder missing", [](const TempProgramFolder& p) { setProgramFolder(p.path() + QStringLiteral("gone")); },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so no arrangement carries over; its destructor also undoes the
        // setProgramFolder() of the last case.
        TempProgramFolder program;
        c.arrange(program);
        const QString data = program.userData() + QStringLiteral("/Quillo Card/MyCard/");
        const QString cache = program.userCache() + QStringLiteral("/Quillo Card/Temp.bmp");

        EXPECT_EQ(UserPlaces::inProgramFolder(), c.inProgramFolder);
        EXPECT_EQ(UserPlaces::myCardFolder(), QDir::toNativeSeparators(c.inProgramFolder ? program.myCard() : data));
        EXPECT_EQ(UserPlaces::tempBitmapFile(),
            QDir::toNativeSeparators(c.inProgramFolder ? program.path() + QStringLiteral("Temp.bmp") : cache));
        // Compared with programFolder() and not program.path(), since the last case has moved it
        // to gone.
        EXPECT_EQ(UserPlaces::templateFolder(), programFolder() + QStringLiteral("Template") + QDir::separator());
        // The user's folders exist once named; the probe leaves nothing behind.
        EXPECT_EQ(QFileInfo(data).isDir(), !c.inProgramFolder);
        EXPECT_EQ(QFileInfo(cache).dir().exists(), !c.inProgramFolder);
        EXPECT_EQ(QDir(program.path()).entryList({QStringLiteral(".write-probe*")}, QDir::Hidden | QDir::Files), QStringList());
        // In the two cases without a MyCard folder this list is empty anyway; the check counts in
        // the first and the last.
        EXPECT_EQ(QDir(program.myCard()).entryList(QDir::Hidden | QDir::Files), QStringList());
    }
}
