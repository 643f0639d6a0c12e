// Long work in the designer shows its progress, and Cancel stops it leaving
// nothing behind: the card that was open stays, no export file is written.

#include "card_builder.h"
#include "editor/card_canvas.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "system/user_places.h"
#include "temp_program_folder.h"
#include "widgets/work_progress_dialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Every file below folder with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files[file] = readAll(file);
    }
    return files;
}

// Presses Cancel of the progress dialog as soon as it shows, which is at the
// work's first step once the dialog shows at once; any other dialog is closed.
// Stops looking once *over.
void cancelWhenProgressShows(QString* label, std::shared_ptr<bool> over)
{
    QTimer::singleShot(0, [label, over] {
        if (*over)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            *label = progress->labelText();
            auto* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            cancel->click();
            return;
        }
        if (modal)
            modal->close();
        cancelWhenProgressShows(label, over);
    });
}

class WorkProgressTest : public ::testing::Test {
protected:
    WorkProgressTest() { WorkProgressDialog::showAfterMs = 0; }
    ~WorkProgressTest() override { WorkProgressDialog::showAfterMs = m_showAfterMs; }

    // A card of 6000 x 4000 pixels whose background and frame are stretched
    // to it: composing and writing it take many steps.
    QString makeLargeCard(const QString& name)
    {
        return TestCard(6000, 4000)
            .transparentColor(0)
            .background(backgroundWithWindow(600, 400, Qt::yellow, QRect(60, 40, 200, 150)))
            .frame(1, CardRect{600, 400, 2600, 1900}, QStringLiteral("photo.bmp"))
            .picture(QStringLiteral("photo.bmp"), solidImage(300, 200, Qt::blue))
            .writeTo(program.myCard() + name);
    }

    // Runs the command, cancelling at its first step; returns the dialog's text.
    template <typename Command>
    QString cancelling(Command command)
    {
        QString label;
        const auto over = std::make_shared<bool>(false);
        cancelWhenProgressShows(&label, over);
        command();
        *over = true;
        return label;
    }

    // What the other tests run with, back after this one.
    const int m_showAfterMs = WorkProgressDialog::showAfterMs;
    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
};

}

TEST_F(WorkProgressTest, CancelledOpeningKeepsTheOpenCardAndTouchesNoFile)
{
    const QString small = TestCard(200, 150).writeTo(program.myCard() + QStringLiteral("Small"));
    ASSERT_TRUE(window->openCardAt(small));
    const QString large = makeLargeCard(QStringLiteral("Large"));
    const auto before = filesBelow(program.myCard());
    prompts.clear();

    bool opened = true;
    EXPECT_EQ(cancelling([&] { opened = window->openCardAt(large); }), QStringLiteral("Opening the card…"));
    EXPECT_FALSE(opened);
    EXPECT_EQ(window->document().folder(), small);
    EXPECT_EQ(cardCanvas(*window)->picture().size(), QSize(200, 150));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(filesBelow(program.myCard()) == before);

    // Shown but not cancelled, the progress changes nothing of the work.
    ASSERT_TRUE(window->openCardAt(large));
    EXPECT_EQ(cardCanvas(*window)->picture().size(), QSize(6000, 4000));
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(5000, 3000), qRgb(255, 255, 0));
}

TEST_F(WorkProgressTest, CancelledExportsAndPrintLeaveNoFile)
{
    const QString card = makeLargeCard(QStringLiteral("Large"));
    ASSERT_TRUE(window->openCardAt(card));
    const auto cardFiles = filesBelow(card);
    const QString exports = program.path() + QStringLiteral("Exports/");
    ASSERT_TRUE(QDir().mkpath(exports));
    prompts.clear();

    const struct {
        int filterIndex;
        const char* file;
    } kinds[] = {{1, "Large.bmp"}, {2, "Large.jpg"}, {4, "Large.png"}};
    for (const auto& kind : kinds) {
        const QString file = exports + QLatin1String(kind.file);
        prompts.answerSaveFile(Prompts::SaveChoice{file, kind.filterIndex});
        if (kind.filterIndex == 4)
            prompts.answerChoice(QStringLiteral("96"));
        EXPECT_EQ(cancelling([&] { window->actions().saveAs->trigger(); }),
                  QStringLiteral("Writing \"%1\"…").arg(QDir::toNativeSeparators(file)));
        EXPECT_TRUE(QDir(exports).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            << kind.file;
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty()) << kind.file;
    }
    EXPECT_FALSE(QFileInfo::exists(UserPlaces::tempBitmapFile())) << "the JPEG's BMP is not left either";

    EXPECT_EQ(cancelling([&] { window->actions().print->trigger(); }), QStringLiteral("Preparing the card for printing…"));
    EXPECT_FALSE(QFileInfo::exists(UserPlaces::tempBitmapFile()));

    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(filesBelow(card) == cardFiles);
    EXPECT_FALSE(window->document().isModified());

    // Not cancelled, the export is written.
    prompts.answerSaveFile(Prompts::SaveChoice{exports + QStringLiteral("Large.bmp"), 1});
    window->actions().saveAs->trigger();
    EXPECT_EQ(QImage(exports + QStringLiteral("Large.bmp")).size(), QSize(6000, 4000));
}

// A card too large for the finer PNG resolutions is offered only those it
// fits, and the question says so, naming the card.
TEST_F(WorkProgressTest, ALargeCardIsOfferedOnlyThePngResolutionsItFits)
{
    const QString card = TestCard(4000, 3000).writeTo(program.myCard() + QStringLiteral("Poster"));
    ASSERT_TRUE(window->openCardAt(card));
    prompts.clear();
    prompts.answerSaveFile(Prompts::SaveChoice{program.path() + QStringLiteral("poster.png"), 4});
    prompts.answerChoice(std::nullopt);
    window->actions().saveAs->trigger();
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(1),
              QStringLiteral("The card \"Poster\" is too large for a PNG picture of more than 300 pixels per inch.\n"
                             "Resolution of the PNG picture (pixels per inch): [300] of 96|150|300"));
}
