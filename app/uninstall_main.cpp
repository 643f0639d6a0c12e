/*
 * Runs the uninstaller on this program's own path, with Qt dialogs as the default prompts and
 * scripted ones set when present.
 */
#include "system/prompts.h"
#include "uninstall/script_file_prompts.h"
#include "uninstall/uninstaller.h"
#include "widgets/qt_prompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Uninstaller::title());
    QtPrompts dialogs;
    setDefaultPrompts(&dialogs);
    const auto scripted = ScriptFilePrompts::fromEnvironment();
    if (scripted)
        setPrompts(scripted.get());
    const int exitCode = Uninstaller(QCoreApplication::applicationFilePath()).run();
    // Both pointers are cleared before the objects behind them go away.
    setPrompts(nullptr);
    setDefaultPrompts(nullptr);
    return exitCode;
}
