#include "editor/main_window.h"
#include "widgets/qt_prompts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    QtPrompts dialogs;
    setDefaultPrompts(&dialogs);
    MainWindow window;
    window.showMaximized();
    // Changes a crash left in recovery copies are offered once the window shows.
    QTimer::singleShot(0, &window, &MainWindow::offerRecovery);
    const int exitCode = app.exec();
    setDefaultPrompts(nullptr);
    return exitCode;
}
