#pragma once
#include "system/file_error.h"
#include "system/prompts.h"
#include "system/work_progress.h"

// Runs one step of a command. A FileError stops the step and its text is shown
// in the standard error box, unless the user cancelled the work; the caller
// then leaves the rest of the command undone. Returns whether the step ran through.
template <typename Step>
bool reportingErrors(Step step)
{
    try {
        step();
        return true;
    } catch (const FileError& error) {
        if (!workCancelled())
            prompts().error(error.message());
        return false;
    }
}
