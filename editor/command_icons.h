#pragma once
#include <QIcon>

// The 32 by 32 pictures of the command bar, drawn in code.
enum class CommandIcon { New, Open, Save, SaveAs, PaperSet, Print, Exit, Help };
QIcon commandIcon(CommandIcon which);
