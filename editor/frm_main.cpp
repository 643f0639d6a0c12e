#include "editor/frm_main.h"

Tfrmmain::Tfrmmain(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quillo Card(Ver2.55)"));
}
