/*
 * Answers lookups from two constant tables: paper sizes in millimetres, and the rows of the paper
 * dialog, which point into the first table by size number. Both tables are indexed directly by
 * number, so the position of an entry is its identity and has to agree with the constants in the
 * header. Lookups by number check the range first and give an empty result outside it.
 * PaperRows::row joins the two tables, taking dimensions from the size table for a standard size
 * and from the row itself for a custom one.
 */
#include "card/paper_catalogue.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// An entry left out of the table would still compile, moving the later sizes down by one and
// leaving the last with a null name.
struct PaperSizeInfo {
    const char* name;
    // Not always the shorter side: Ledger is 17 * 25.4 = 431.8 wide and 11 * 25.4 = 279.4 long.
    double width;  // mm, portrait
    double length; // mm, portrait
};

constexpr double in = 25.4;

// The usual printer paper sizes, in the numbering that printer drivers use.
const PaperSizeInfo kPaperSizes[PaperSizes::Count] = {
    {"Default", 0, 0},
    {"Letter 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Letter Small 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Tabloid 11 x 17 in", 11 * in, 17 * in},
    {"Ledger 17 x 11 in", 17 * in, 11 * in},
    {"Legal 8 1/2 x 14 in", 8.5 * in, 14 * in},
    {"Statement 5 1/2 x 8 1/2 in", 5.5 * in, 8.5 * in},
    {"Executive 7 1/2 x 10 in", 7.5 * in, 10 * in},
    {"A3 297 x 420 mm", 297, 420},
    {"A4 210 x 297 mm", 210, 297},
    {"A4 Small 210 x 297 mm", 210, 297},
    {"A5 148 x 210 mm", 148, 210},
    {"B4 (JIS) 250 x 354 mm", 250, 354},
    {"B5 182 x 257 mm", 182, 257},
    {"Folio 8 1/2 x 13 in", 8.5 * in, 13 * in},
    {"Quarto 215 x 275 mm", 215, 275},
    {"10 x 14 in", 10 * in, 14 * in},
    {"11 x 17 in", 11 * in, 17 * in},
    {"Note 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"Envelope #9 3 7/8 x 8 7/8 in", 3.875 * in, 8.875 * in},
    {"Envelope #10 4 1/8 x 9 1/2 in", 4.125 * in, 9.5 * in},
    {"Envelope #11 4 1/2 x 10 3/8 in", 4.5 * in, 10.375 * in},
    {"Envelope #12 4 3/4 x 11 in", 4.75 * in, 11 * in},
    {"Envelope #14 5 x 11 1/2 in", 5 * in, 11.5 * in},
    {"C size sheet 17 x 22 in", 17 * in, 22 * in},
    {"D size sheet 22 x 34 in", 22 * in, 34 * in},
    {"E size sheet 34 x 44 in", 34 * in, 44 * in},
    {"Envelope DL 110 x 220 mm", 110, 220},
    {"Envelope C5 162 x 229 mm", 162, 229},
    {"Envelope C3 324 x 458 mm", 324, 458},
    {"Envelope C4 229 x 324 mm", 229, 324},
    {"Envelope C6 114 x 162 mm", 114, 162},
    {"Envelope C65 114 x 229 mm", 114, 229},
    {"Envelope B4 250 x 353 mm", 250, 353},
    {"Envelope B5 176 x 250 mm", 176, 250},
    {"Envelope B6 125 x 176 mm", 125, 176},
    {"Envelope Italy 110 x 230 mm", 110, 230},
    {"Envelope Monarch 3 7/8 x 7 1/2 in", 3.875 * in, 7.5 * in},
    {"Envelope 6 3/4 3 5/8 x 6 1/2 in", 3.625 * in, 6.5 * in},
    {"US Std Fanfold 14 7/8 x 11 in", 14.875 * in, 11 * in},
    {"German Std Fanfold 8 1/2 x 12 in", 8.5 * in, 12 * in},
    {"German Legal Fanfold 8 1/2 x 13 in", 8.5 * in, 13 * in},
    {"B4 (ISO) 250 x 353 mm", 250, 353},
    {"Japanese Postcard 100 x 148 mm", 100, 148},
    {"9 x 11 in", 9 * in, 11 * in},
    {"10 x 11 in", 10 * in, 11 * in},
    {"15 x 11 in", 15 * in, 11 * in},
    {"Envelope Invite 220 x 220 mm", 220, 220},
    {"A6 105 x 148 mm", 105, 148},
    {"Japanese Double Postcard 200 x 148 mm", 200, 148},
    {"Letter Extra 9 1/2 x 12 in", 9.5 * in, 12 * in},
    {"Legal Extra 9 1/2 x 15 in", 9.5 * in, 15 * in},
    {"Tabloid Extra 11.69 x 18 in", 11.69 * in, 18 * in},
    {"A4 Extra 9.27 x 12.69 in", 9.27 * in, 12.69 * in},
    {"Letter Transverse 8 1/2 x 11 in", 8.5 * in, 11 * in},
    {"A4 Transverse 210 x 297 mm", 210, 297},
    {"Letter Extra Transverse 9 1/2 x 12 in", 9.5 * in, 12 * in},
    {"SuperA/A4 227 x 356 mm", 227, 356},
    {"SuperB/A3 305 x 487 mm", 305, 487},
    {"Letter Plus 8 1/2 x 12.69 in", 8.5 * in, 12.69 * in},
    {"A4 Plus 210 x 330 mm", 210, 330},
    {"A5 Transverse 148 x 210 mm", 148, 210},
    {"B5 (JIS) Transverse 182 x 257 mm", 182, 257},
    {"A3 Extra 322 x 445 mm", 322, 445},
    {"A5 Extra 174 x 235 mm", 174, 235},
    {"B5 (ISO) Extra 201 x 276 mm", 201, 276},
    {"A2 420 x 594 mm", 420, 594},
    {"A3 Transverse 297 x 420 mm", 297, 420},
    {"A3 Extra Transverse 322 x 445 mm", 322, 445},
    {"Custom Size", 0, 0},
};


// A row with a standard size leaves its width and length 0, and row() reads them from kPaperSizes,
// so those dimensions are kept in one place.
struct RowInfo {
    const char* text;
    int paperSize;
    double width; // millimetres of a custom row's own size, 0 for none
    double length;
};

// The paper dialog's rows, in the order of their numbers. The numbers are
// stored in saved cards (Card.crd): never reorder, remove or reuse a row.
// Their texts are English here; the paper dialog shows them translated.
// Rows 0 to 5 take a standard size; rows 6 to 9 are half-fold cards with a
// size of their own; row 10 is the size the user types.
const RowInfo kRows[PaperRows::Count] = {
    {QT_TRANSLATE_NOOP("PaperRows", "Default Paper 148x210mm"), PaperSizes::A5, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "Letter Size Paper 8.5*11 in"), PaperSizes::LetterSmall, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "Legal Size Paper  8.5*14 in"), PaperSizes::Legal, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "Executive Size Paper 7.5*10 in"), PaperSizes::Executive, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "A5 Sheet: 148x210mm"), PaperSizes::A5, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "B5 Sheet: 182x257mm"), PaperSizes::B5, 0, 0},
    {QT_TRANSLATE_NOOP("PaperRows", "A6 Card(half-fold):148.5 x 210mm"), PaperSizes::Custom, 148.5, 210},
    {QT_TRANSLATE_NOOP("PaperRows", "Hagaki Card(half-fold):148x200mm"), PaperSizes::Custom, 148, 200},
    {QT_TRANSLATE_NOOP("PaperRows", "Other Sheet1(half-fold):7x10 in"), PaperSizes::Custom, 177.8, 254},
    {QT_TRANSLATE_NOOP("PaperRows", "Other Sheet2(half-fold):6x8 in"), PaperSizes::Custom, 152.4, 203.2},
    {QT_TRANSLATE_NOOP("PaperRows", "My Own Paper Size"), PaperSizes::Custom, 0, 0},
};

// A length as the dialog's fields show it: to the hundredth.
double toHundredths(double millimetres)
{
    // Scales up, rounds to a whole number with halves away from zero, and scales back: 235.458
    // becomes 23545.8, then 23546, then 235.46. This also drops the tiny binary error that a
    // product such as 8.5 * 25.4 can carry.
    return std::round(millimetres * 100.0) / 100.0;
}
}

namespace PaperSizes {
bool isValid(int size)
{
    return size >= 0 && size < Count;
}

bool isStandard(int size)
{
    // Custom is excluded along with Default because both hold 0 x 0 in the table, which a caller
    // could otherwise take for real dimensions.
    return isValid(size) && size != Default && size != Custom;
}

QString displayName(int size)
{
    return isValid(size) ? QString::fromLatin1(kPaperSizes[size].name) : QString();
}

QSizeF portraitMillimetres(int size)
{
    if (!isStandard(size))
        return QSizeF(0, 0);
    // Not rounded here, so a size given in inches keeps its full product; row() rounds it for the
    // dialog.
    return QSizeF(kPaperSizes[size].width, kPaperSizes[size].length);
}

int findByName(const QString& name)
{
    for (int size = 0; size < Count; ++size) {
        // The whole name has to match, including case and dimensions: "A4" alone finds nothing and
        // gives -1.
        if (name == QLatin1String(kPaperSizes[size].name))
            return size;
    }
    return -1;
}
}

namespace PaperRows {
bool isRow(int number)
{
    return number >= 0 && number < Count;
}

Row row(int number)
{
    // The number -1 is what tells this result from the own-size row, whose dimensions are 0 x 0 as
    // well.
    if (!isRow(number))
        return Row();
    const RowInfo& info = kRows[number];
    Row result;
    result.number = number;
    // Still the English source text: QT_TRANSLATE_NOOP marks a string for translation without
    // translating it.
    result.text = QString::fromLatin1(info.text);
    result.paperSize = info.paperSize;
    result.custom = info.paperSize == PaperSizes::Custom;
    // Row 1 names LetterSmall, so it gets 215.9 x 279.4 from the size table; row 8 is Custom and
    // takes its own 177.8 x 254 in the other branch.
    if (PaperSizes::isStandard(info.paperSize)) {
        const QSizeF standard = PaperSizes::portraitMillimetres(info.paperSize);
        result.millimetres = QSizeF(toHundredths(standard.width()), toHundredths(standard.height()));
    } else if (info.width > 0) {
        result.millimetres = QSizeF(info.width, info.length);
    }
    // Row 10 takes neither branch, being Custom with width 0, and keeps 0 x 0, which is how
    // PaperChoice::ofRow knows that it has no size to offer.
    return result;
}
}
