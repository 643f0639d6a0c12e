// The real message boxes behind the prompts: Enter presses the default answer.

#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

TEST(QtPrompts, EnterGivesTheQuestionsDefaultAnswer)
{
    QtPrompts dialogs;
    const struct {
        Prompts::Answer byDefault;
        bool yes;
    } cases[] = {{Prompts::Answer::Yes, true}, {Prompts::Answer::No, false}};
    for (const auto& c : cases) {
        std::function<void()> look;
        // The lambda posts itself again every 10 ms until the box is the active modal widget, so
        // it holds look by reference; look must outlive the question.
        look = [&look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, look);
                return;
            }
            QTest::keyClick(box, Qt::Key_Return);
        };
        // Queued before question() blocks, so it fires inside the box's own event loop; otherwise
        // nothing would press Return.
        QTimer::singleShot(0, look);
        EXPECT_EQ(dialogs.question(QStringLiteral("Save the Card?"), QStringLiteral("Please Make sure."), c.byDefault), c.yes);
    }
}
