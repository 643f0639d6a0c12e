#pragma once
#include "card/paper_config.h"

#include <QSizeF>
#include <QString>


// The paper catalogue: the printer paper sizes the page model knows, and the
// rows of the paper-set dialog's list (PaperChoice gives each row's card).

// The printer paper sizes, numbered 0 to 69. Default (0) and Custom (69) have
// no dimensions of their own; every other size has a display name and its
// width and length in portrait, in millimetres.
namespace PaperSizes {
constexpr int Count = 70;
constexpr int Default = 0;
constexpr int Letter = 1;
constexpr int LetterSmall = 2;
constexpr int Legal = 5;
constexpr int Executive = 7;
constexpr int A4 = 9;
constexpr int A5 = 11;
constexpr int B5 = 13;
constexpr int Custom = 69;

bool isValid(int size);
// True for the sizes with dimensions of their own (neither Default nor Custom).
bool isStandard(int size);
// Empty for a number outside 0 to 69.
QString displayName(int size);
// Width x length in portrait, millimetres; 0 x 0 for Default, Custom and
// numbers outside the catalogue.
QSizeF portraitMillimetres(int size);
// The first size, from 0 up, whose display name equals name; -1 if none.
int findByName(const QString& name);
}

// The rows of the paper-set dialog's list, numbered 0 to 10.
//
// A saved card stores the number of its row (PaperConfig::PaperIndex, the
// first field of Card.crd), so a row keeps its number, its paper and its
// meaning for good: a new row goes at the end, and no row is ever removed or
// moved.
namespace PaperRows {
constexpr int Count = 11;
// The row whose width and length the user types.
constexpr int OwnSize = 10;

struct Row {
    int number = -1;
    QString text;      // as the list shows it, without the list's padding
    int paperSize = 0; // the page model's size: a standard size, or Custom
    // Width x length in portrait, to the hundredth of a millimetre as the
    // dialog's fields show them; 0 x 0 for the own-size row.
    QSizeF millimetres{0, 0};
    // A custom row keeps its width and length as given in either orientation
    // and the card takes them exchanged in landscape; a standard size is
    // exchanged by the page.
    bool custom = false;
};

bool isRow(int number);
// The row of that number; a Row with number -1 for a number outside 0 to 10.
Row row(int number);
}
