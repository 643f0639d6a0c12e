// The recent cards: the list kept in the user's settings, and the Open
// button's menu and key that reach it.

#include "card_builder.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "editor/recent_cards.h"
#include "editor/recent_cards_menu.h"
#include "editor/recent_cards_writer.h"
#include "scripted_prompts.h"
#include "system/user_settings.h"
#include "temp_program_folder.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// new_card_test.cpp: New from a green template, named Default1.
void writeGreenTemplate(const TempProgramFolder& program, TestCard& greeting);
void createDefault1(MainWindow& window, ScriptedPrompts& prompts);

namespace {

// Gives the spelling these tests expect in the stored list: cleanPath drops a trailing slash and
// "./" steps, so "Card5/" and "./Card5" under one folder come out as the same text.
QString native(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The texts of the menu as it shows.
QStringList menuTexts(QMenu* menu)
{
    // QMenu sends this signal before it opens, so emitting it lets the menu refresh its items
    // without a popup on screen.
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// The recent cards in the user's settings once the window's write after the
// delay has come, expected first.
QStringList foldersOnceWritten(const QString& expectedFirst)
{
    (void)QTest::qWaitFor([&] { return RecentCards::folders().value(0) == expectedFirst; },
                    RecentCardsWriter::kDelayMs * 5);
    // The list is returned even when the wait ran out, so a write that never came shows up as a
    // failed comparison in the caller. The wait runs the event loop, which the window's delayed
    // write needs in order to fire, and it ends at once if the expected folder is already first.
    return RecentCards::folders();
}

// The signal comes first so that the index counts in the current list. An index past the end gives
// null, and the callers use the result unchecked, so they ask only for items they know are there.
QAction* menuItem(QMenu* menu, int index)
{
    emit menu->aboutToShow();
    return menu->actions().value(index);
}

}

TEST(RecentCards, NewestFirstOnceEachAtMostTenInTheUsersSettings)
{
    TempProgramFolder program;
    EXPECT_TRUE(RecentCards::folders().isEmpty());
    QString error;
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(RecentCards::add(program.myCard() + QStringLiteral("Card%1/").arg(i), &error)) << error.toStdString();
    // Another spelling of a listed folder moves it first instead of adding it.
    ASSERT_TRUE(RecentCards::add(program.myCard() + QStringLiteral("./Card5")));

    // Twelve adds leave Card12 down to Card3, with Card1 and Card2 pushed out by the limit. Adding
    // Card5 again moves it to the front, so the order is 5, 12, 11, 10, 9, 8, 7, 6, 4, 3.
    QStringList expected{native(program.myCard() + QStringLiteral("Card5"))};
    for (int i = 12; i >= 3; --i) {
        if (i != 5)
            expected << native(program.myCard() + QStringLiteral("Card%1").arg(i));
    }
    // Ties the hand-built list to the limit: if kMaxCards changes, the test stops here and not at
    // a confusing difference in order.
    ASSERT_EQ(expected.size(), RecentCards::kMaxCards);
    EXPECT_EQ(RecentCards::folders().join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    // Reads the file through a QSettings of its own, so the key and the format on disk are checked
    // as well as what folders() makes of them.
    const QSettings stored(UserSettings::location(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("RecentCards/Folders")).toStringList().join(QLatin1Char('|')),
              expected.join(QLatin1Char('|')));

    // The trailing slash is deliberate: the stored entry has none, so removal has to match the
    // cleaned spelling. Card12 stands at index 1, just behind Card5.
    ASSERT_TRUE(RecentCards::remove(program.myCard() + QStringLiteral("Card12/")));
    expected.removeAt(1);
    EXPECT_EQ(RecentCards::folders().join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
}

TEST(RecentCards, AStoreThatCannotBeWrittenIsReported)
{
    TempProgramFolder program;
    writeFile(program.path() + QStringLiteral("plain"), "x");
    // "plain" is a file, so no folder can be created below it. This holds even for root, whom
    // missing write permission would not stop.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path() + QStringLiteral("plain/config")));
    QString error;
    EXPECT_FALSE(RecentCards::add(program.myCard() + QStringLiteral("A"), &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(UserSettings::location()))) << error.toStdString();
}

class RecentCardsMenuTest : public ::testing::Test {
protected:
    QString makeCard(const QString& name)
    {
        TestCard card(200, 150);
        card.background(solidImage(200, 150, Qt::yellow));
        return card.writeTo(program.myCard() + name);
    }

    // Looked up anew at each call, so it follows the window when a test replaces it.
    QMenu* menu() const { return commandButton(*window, "openButton")->menu(); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    // Declared last, so it is destroyed first, while the prompts and the program folder still
    // exist. It is a pointer so that a test can end or replace the window midway.
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
};

TEST_F(RecentCardsMenuTest, CardsOpenedCreatedAndSavedComeFirstAndOpenFromTheMenu)
{
    EXPECT_EQ(commandButton(*window, "openButton")->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(qobject_cast<RecentCardsMenu*>(menu()), nullptr);
    EXPECT_EQ(menuTexts(menu()), QStringList{RecentCardsMenu::emptyText()});
    EXPECT_FALSE(menuItem(menu(), 0)->isEnabled());

    const QString grandma = makeCard(QStringLiteral("Grandma"));
    const QString tom = makeCard(QStringLiteral("Tom & Ann"));
    ASSERT_TRUE(window->openCardAt(grandma));
    ASSERT_TRUE(window->openCardAt(tom));
    // The "&" before the number makes the digit the item's access key. The one in the card's name
    // is doubled, or the menu would take it for another access key and not show it.
    EXPECT_EQ(menuTexts(menu()), (QStringList{QStringLiteral("&1 Tom && Ann"), QStringLiteral("&2 Grandma")}));
    EXPECT_EQ(menuItem(menu(), 1)->toolTip(), native(grandma));

    // Picking Grandma opens it.
    menuItem(menu(), 1)->trigger();
    EXPECT_EQ(window->document().folder(), grandma);
    EXPECT_EQ(menuTexts(menu()).first(), QStringLiteral("&1 Grandma"));

    // A save puts the card first too (here after another designer used Tom's card).
    RecentCards::add(tom);
    // Tom was just put first in the store directly, so Grandma can lead again only if the save
    // itself records the open card.
    window->actions().save->trigger();
    ASSERT_EQ(prompts.messages().last(), QStringLiteral("Saved OK!"));
    EXPECT_EQ(foldersOnceWritten(native(grandma)).first(), native(grandma));
    ASSERT_TRUE(window->openCardAt(tom));
    EXPECT_EQ(foldersOnceWritten(native(tom)).first(), native(tom));
    RecentCards::add(grandma);
    window->actions().save->trigger();
    ASSERT_EQ(prompts.messages().last(), QStringLiteral("Saved OK!"));
    EXPECT_EQ(foldersOnceWritten(native(tom)).first(), native(tom));

    // And so does a card created by New.
    TestCard greeting;
    writeGreenTemplate(program, greeting);
    createDefault1(*window, prompts);
    const QString default1 = native(program.myCard() + QStringLiteral("Default1"));
    EXPECT_EQ(foldersOnceWritten(default1).first(), default1);
}

TEST_F(RecentCardsMenuTest, OpensAreWrittenTogetherAfterTheDelayAndAtClose)
{
    const QString first = makeCard(QStringLiteral("First"));
    const QString second = makeCard(QStringLiteral("Second"));
    const QString third = makeCard(QStringLiteral("Third"));
    ASSERT_TRUE(window->openCardAt(first));
    ASSERT_TRUE(window->openCardAt(second));
    // Nothing else in this test has written settings yet, so a missing file shows that both opens
    // are still waiting.
    EXPECT_FALSE(QFile::exists(UserSettings::location())) << "an open does not wait for the settings file";
    // Another designer's card, between: each write takes the list as it stands.
    const QString other = native(program.myCard() + QStringLiteral("Other"));
    ASSERT_TRUE(RecentCards::add(other));
    // The store holds only Other when the delayed write comes. The two waiting opens go on top of
    // it in the order they were made, which gives Second, First, Other.
    EXPECT_EQ(foldersOnceWritten(native(second)), (QStringList{native(second), native(first), other}));

    // What is still to be written when the window closes is written then.
    ASSERT_TRUE(window->openCardAt(third));
    prompts.answerQuestion(false); // Save the Card? No.
    window->close();
    // Read without waiting, so the write must have happened inside close() and not after the
    // delay.
    EXPECT_EQ(RecentCards::folders().value(0), native(third));
    // And when a window goes without a close.
    window = std::make_unique<MainWindow>();
    ASSERT_TRUE(window->openCardAt(first));
    // Destroys the window without a close event, so the waiting write has to be done during
    // destruction.
    window.reset();
    EXPECT_EQ(RecentCards::folders().value(0), native(first));
}

TEST_F(RecentCardsMenuTest, AFailedWriteAfterTheDelayIsReportedOnce)
{
    const QString first = makeCard(QStringLiteral("First"));
    const QString second = makeCard(QStringLiteral("Second"));
    writeFile(program.path() + QStringLiteral("plain"), "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path() + QStringLiteral("plain/config")));
    prompts.clear();
    ASSERT_TRUE(window->openCardAt(first));
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages().isEmpty(); }, RecentCardsWriter::kDelayMs * 5));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QDir::toNativeSeparators(UserSettings::location())))
        << prompts.messages().first().toStdString();
    ASSERT_TRUE(window->openCardAt(second));
    // Two delays are long enough for the second open's write to be tried as well. It must fail
    // without adding a message.
    QTest::qWait(RecentCardsWriter::kDelayMs * 2);
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(RecentCardsMenuTest, AMissingCardIsDroppedWithAMessageWhenPicked)
{
    const QString gone = makeCard(QStringLiteral("Gone"));
    const QString kept = makeCard(QStringLiteral("Kept"));
    ASSERT_TRUE(window->openCardAt(kept));
    ASSERT_TRUE(window->openCardAt(gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    prompts.clear();

    // Gone was opened last, so it is item 0, still listed although its folder has been deleted.
    menuItem(menu(), 0)->trigger();
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The card \"%1\" is no longer there. It has been taken off the recent cards.")
                              .arg(native(gone))});
    // There is no wait here: by the time trigger() returns, Kept must be stored and Gone taken
    // off.
    EXPECT_EQ(RecentCards::folders(), QStringList{native(kept)});
    EXPECT_EQ(window->document().folder(), gone) << "the card on screen stays";
}

TEST_F(RecentCardsMenuTest, CtrlShiftOShowsTheMenuAndTheHintAndHelpNameIt)
{
    const QString first = makeCard(QStringLiteral("First"));
    const QString second = makeCard(QStringLiteral("Second"));
    ASSERT_TRUE(window->openCardAt(first));
    ASSERT_TRUE(window->openCardAt(second));
    EXPECT_EQ(commandButton(*window, "openButton")->toolTip(), QStringLiteral("Open existing card (Ctrl+O)\nRecent cards (Ctrl+Shift+O)"));
    EXPECT_TRUE(readAll(QStringLiteral(QC_SOURCE_DIR "/data/quillo_card.html")).contains("<b>Ctrl+Shift+O</b>"));

    window->show();
    window->activateWindow();
    // Shortcuts reach only an active window, so the key below would do nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    bool shown = false;
    // Queued before the key is sent, because the open menu holds up that keyClick until it closes.
    // The keys for the popup must therefore come from the event loop that runs meanwhile.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        shown = popup == menu();
        // Without a popup there is nothing to send keys to. The flag stays false and the check
        // after the key fails.
        if (!popup)
            return;
        // The second item by the keyboard: down twice from nothing selected, then Enter.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(shown);
    // Second was opened last and heads the list, so the second item is First.
    EXPECT_EQ(window->document().folder(), first);
}
