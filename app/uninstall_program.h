#pragma once
#include <functional>
#include <memory>

class Prompts;

// The uninstaller program: the application, the desktop's language, the
// dialogs as prompts, then one run of the Uninstaller; returns its exit code.
// answering, when given, is called once the application exists, and the
// prompts it makes answer in place of the dialogs (the tests' own build).
int runUninstallProgram(int argc, char** argv, const std::function<std::unique_ptr<Prompts>()>& answering = {});
