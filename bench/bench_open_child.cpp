// The process bench_open measures: starts the designer's main window
// (offscreen, nothing asked of a person) on the program folder given, shows
// it and opens the card folders given one after another, as Open does, each
// shown before the next; exit status 0 when every one opened.
//
//   bench_open_child PROGRAM_FOLDER CARD_FOLDER...
//
// It uses only what the designer had at 4241e25 too, so that the same source
// builds against that program (make bench-baseline) for the comparison.
#include "editor/main_window.h"
#include "system/program_folder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QApplication app(argc, argv);
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    MainWindow window(nullptr, false);
    window.show();
    QApplication::processEvents();
    for (int i = 2; i < argc; ++i) {
        if (!window.openCardAt(QString::fromLocal8Bit(argv[i])))
            return 1;
        QApplication::processEvents();
    }
    return 0;
}
