// The real message boxes behind the prompts: Enter presses the default answer.

#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

namespace {

// Runs step once the modal widget of type T shows (polling) unless the dialog
// it belongs to is over first; after a few seconds it closes every modal
// widget, so that no test waits for a dialog that never comes.
template <typename T>
void whenShown(std::function<void(T*)> step, std::shared_ptr<bool> over, int triesLeft = 300)
{
    QTimer::singleShot(10, [step, over, triesLeft] {
        if (*over)
            return;
        if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            step(widget);
            return;
        }
        if (triesLeft > 0) {
            whenShown<T>(step, over, triesLeft - 1);
            return;
        }
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// Types name into the save dialog, presses Save, and answers a question
// about replacing a file with answer, recording it in asked.
void typeIntoSaveDialog(const QString& name, QMessageBox::StandardButton answer, QString* asked,
                        const std::shared_ptr<bool>& over)
{
    whenShown<QFileDialog>(
        [=](QFileDialog* dialog) {
            whenShown<QMessageBox>(
                [=](QMessageBox* box) {
                    *asked = box->text();
                    box->button(answer)->click();
                    // No keeps the save dialog open: it is cancelled then.
                    if (answer == QMessageBox::No)
                        whenShown<QFileDialog>([](QFileDialog* again) { again->reject(); }, over);
                },
                over);
            auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameField, nullptr);
            nameField->setText(name);
            QTest::keyClick(nameField, Qt::Key_Return);
        },
        over);
}

}

TEST(QtPrompts, TheSaveDialogAsksBeforeReplacingTheFileToBeWritten)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("Grandma.jpg"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString filter = QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg)");
    QtPrompts dialogs;

    const struct {
        const char* typed;
        int filterIndex;
        QMessageBox::StandardButton answer;
        bool asks;
        bool saved;
    } cases[] = {
        // "Grandma" with the JPEG filter is the existing Grandma.jpg.
        {"Grandma", 2, QMessageBox::No, true, false},
        {"Grandma", 2, QMessageBox::Yes, true, true},
        {"Grandma.jpg", 2, QMessageBox::Yes, true, true},
        // With the bitmap filter it is Grandma.bmp, a new file.
        {"Grandma", 1, QMessageBox::Yes, false, true},
    };
    for (const auto& c : cases) {
        QString asked;
        const auto over = std::make_shared<bool>(false);
        typeIntoSaveDialog(QLatin1String(c.typed), c.answer, &asked, over);
        Prompts::SaveChoice choice;
        choice.filterIndex = c.filterIndex;
        const bool saved = dialogs.saveFile(QStringLiteral("Save As"), folder.path(), filter, choice);
        *over = true;
        EXPECT_EQ(saved, c.saved) << c.typed << " " << c.filterIndex;
        EXPECT_EQ(asked.contains(QStringLiteral("Grandma.jpg")), c.asks) << asked.toStdString();
        if (saved) {
            EXPECT_EQ(choice.fileName, QDir::toNativeSeparators(folder.filePath(
                                           c.filterIndex == 2 ? QStringLiteral("Grandma.jpg") : QStringLiteral("Grandma.bmp"))));
            EXPECT_EQ(choice.filterIndex, c.filterIndex);
        }
    }
}
