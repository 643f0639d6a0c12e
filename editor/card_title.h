#pragma once
#include <QString>

// The main window's title: the open card's name (its folder's name) and the
// mark of unsaved changes ("[*]", shown by QWidget::setWindowModified) before
// the program's caption, or the caption alone while no card is open.
namespace CardTitle {

// "Grandma[*] - Quillo Card(Ver2.55)" for the card folder ".../MyCard/Grandma/".
QString of(const QString& cardFolder, const QString& caption);

}
