#include "editor/batch_render.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {
// Only the renderer's own lines reach the terminal.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quillocard-render: %s\n", qPrintable(text));
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo Card"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runBatchRender(QApplication::arguments(), out, err);
}
