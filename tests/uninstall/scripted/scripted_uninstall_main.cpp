// The uninstaller program with the answers read from the file that
// QC_TEST_PROMPTS names instead of from a person. Built for the tests only;
// the sandbox copies it where the real uninstaller would be.
#include "app/uninstall_program.h"
#include "script_file_prompts.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    const QString answers = qEnvironmentVariable("QC_TEST_PROMPTS");
    if (answers.isEmpty()) {
        std::fputs("QC_TEST_PROMPTS must name the answers file\n", stderr);
        return 2;
    }
    return runUninstallProgram(argc, argv, [&] { return std::make_unique<ScriptFilePrompts>(answers); });
}
