#include "editor/main_window.h"
#include "editor/window_placement.h"
#include "widgets/qt_prompts.h"
#include "widgets/translation_loader.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    // The desktop's language (LANGUAGE, LANG) where a translation exists.
    const TranslationLoader translations;
    QtPrompts dialogs;
    setDefaultPrompts(&dialogs);
    MainWindow window;
    // Where the window was last time; maximised at the first start.
    if (WindowPlacement::restore(window))
        window.show();
    else
        window.showMaximized();
    // Changes a crash left in recovery copies are offered once the window shows.
    QTimer::singleShot(0, &window, &MainWindow::offerRecovery);
    const int exitCode = app.exec();
    setDefaultPrompts(nullptr);
    return exitCode;
}
