/*
 * Starts the uninstaller program and passes on its exit code.
 */
#include "app/uninstall_program.h"

int main(int argc, char** argv)
{
    return runUninstallProgram(argc, argv);
}
