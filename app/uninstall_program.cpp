#include "app/uninstall_program.h"

#include "system/install_registry.h"
#include "system/program_folder.h"
#include "system/prompts.h"
#include "uninstall/uninstaller.h"
#include "widgets/qt_prompts.h"
#include "widgets/translation_loader.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// translations/ beside the program; the copy that runs from the temporary
// folder finds them in the program folder it is about to remove.
QString translationsFolder()
{
    const QString beside = TranslationLoader::defaultFolder();
    if (QFileInfo(beside).isDir())
        return beside;
    return withTrailingSeparator(InstallRegistry::readInstallPath().trimmed()) + QStringLiteral("translations");
}

} // namespace

int runUninstallProgram(int argc, char** argv, const std::function<std::unique_ptr<Prompts>()>& answering)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Uninstaller::title());
    // The desktop's language (LANGUAGE, LANG) where a translation exists.
    const TranslationLoader translations(QLocale::system(), translationsFolder());
    QtPrompts dialogs;
    setDefaultPrompts(&dialogs);
    const std::unique_ptr<Prompts> answers = answering ? answering() : nullptr;
    if (answers)
        setPrompts(answers.get());
    const int exitCode = Uninstaller(QCoreApplication::applicationFilePath()).run();
    setPrompts(nullptr);
    setDefaultPrompts(nullptr);
    return exitCode;
}
