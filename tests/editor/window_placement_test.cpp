// The designer window comes back where it was closed, never off the screens.

#include "editor/main_window.h"
#include "editor/window_placement.h"
#include "scripted_prompts.h"
#include "system/user_settings.h"
#include "temp_program_folder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// Checks that the designer window's place is kept at close and brought back by
// WindowPlacement::restore, adjusted to the screens there are. The first test feeds plain
// rectangles to fitOnScreens and needs no window. The others share a fixture that closes a real
// window, or they write the kept rectangle themselves, and then restore into a new window before
// showing it. A write that fails at close has to reach the user as a message.
TEST(WindowPlacement, ARectangleIsMovedAndCutOntoTheScreenItOverlapsMost)
{
    const QRect left(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    // The right screen ends at x 3200 and y 1024, so an 800 x 600 window can start at 2400, 424 at
    // most. The lost screen's window goes to x 0 and to y 1040 - 600 = 440. The oversized one
    // covers 120 columns of the left screen but all 1280 of the right, so it is cut to the right
    // one.
    const struct {
        QRect saved;
        QRect fitted;
    } cases[] = {
        {QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        // Mostly on the right screen: it stays there, pulled in from its edge.
        {QRect(2900, 700, 800, 600), QRect(2400, 424, 800, 600)},
        // A screen that has gone: onto the first one.
        {QRect(-5000, 3000, 800, 600), QRect(0, 440, 800, 600)},
        // Larger than its screen: cut to it.
        {QRect(1800, -20, 2000, 2000), QRect(1920, 0, 1280, 1024)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::fitOnScreens(c.saved, {left, right}), c.fitted) << c.saved.x() << "," << c.saved.y();
}

class WindowPlacementTest : public ::testing::Test {
protected:
    // A designer window closed as the user left it.
    void closeWindowAt(const QRect& geometry, bool maximized)
    {
        MainWindow window;
        // Set before maximising, so that this is the normal size the window can return to.
        window.setGeometry(geometry);
        if (maximized)
            window.showMaximized();
        else
            window.show();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.close());
    }

    QRect screenArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
};

TEST_F(WindowPlacementTest, TheWindowComesBackAsItWasClosed)
{
    {
        MainWindow first;
        EXPECT_FALSE(WindowPlacement::restore(first)) << "nothing kept before the first close";
    }
    const QRect geometry(QRect(screenArea().topLeft() + QPoint(40, 30), QSize(500, 350)));
    closeWindowAt(geometry, false);
    MainWindow again;
    ASSERT_TRUE(WindowPlacement::restore(again));
    again.show();
    EXPECT_EQ(again.geometry(), geometry);
    EXPECT_FALSE(again.isMaximized());

    // Maximised: it comes back maximised, and returns to its own size from there.
    closeWindowAt(geometry, true);
    MainWindow maximized;
    ASSERT_TRUE(WindowPlacement::restore(maximized));
    maximized.show();
    // The window system may maximise the window only after show() has returned.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&maximized));
    EXPECT_TRUE(maximized.isMaximized());
    EXPECT_EQ(maximized.normalGeometry(), geometry);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(WindowPlacementTest, AWindowKeptOffTheScreensComesBackOnOne)
{
    ASSERT_TRUE(UserSettings::setValue(QStringLiteral("MainWindow/Geometry"),
                                       QRect(screenArea().right() + 3000, screenArea().bottom() + 2000, 400, 300)));
    MainWindow window;
    ASSERT_TRUE(WindowPlacement::restore(window));
    window.show();
    EXPECT_TRUE(screenArea().contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
    // 400 x 300 fits the screen, so the window is moved but not cut.
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(WindowPlacementTest, AFailedWriteAtCloseIsReported)
{
    writeFile(program.path() + QStringLiteral("plain"), "x");
    // "plain" is a file, so no folder can be created below it and writing the settings fails.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path() + QStringLiteral("plain/config")));
    prompts.clear();
    // The helper also asserts that close() succeeds: a failed write does not keep the window open.
    closeWindowAt(QRect(screenArea().topLeft(), QSize(400, 300)), false);
    const QStringList messages = prompts.messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains(QStringLiteral("MainWindow/Geometry"))) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains(QDir::toNativeSeparators(UserSettings::location())));
}
