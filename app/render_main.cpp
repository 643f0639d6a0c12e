#include "batch/batch_render.h"
#include "formats/font_faces.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
// Only the renderer's own lines reach the terminal.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quillocard-render: %s\n", qPrintable(text));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillo Card"));
    useDrawingFacesForDocuments(); // before any card is read, on whichever thread
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runBatchRender(QGuiApplication::arguments(), out, err);
}
