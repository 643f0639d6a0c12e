#include "editor/frm_main.h"
#include "widgets/qt_prompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    QtPrompts dialogs;
    setDefaultPrompts(&dialogs);
    Tfrmmain window;
    window.showMaximized();
    const int exitCode = app.exec();
    setDefaultPrompts(nullptr);
    return exitCode;
}
