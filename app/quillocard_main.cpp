#include "editor/frm_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    Tfrmmain window;
    window.showMaximized();
    return app.exec();
}
