#include "editor/main_window.h"

#include "dialogs/own_template_actions.h"
#include "system/file_names.h"

// The card as saved becomes the template, so unsaved changes are saved first.
void MainWindow::saveAsTemplate()
{
    if (!requireCard())
        return;
    if (isCardModified()) {
        save();
        if (isCardModified())
            return;
    }
    OwnTemplateActions::saveCard(folderPart(currentCardPath));
}
