#include "formats/font_faces.h"

#include <QFont>
#include <QFontMetricsF>

#include <mutex>

namespace {

struct FaceOf {
    const char* documentFont;
    const char* faces; // the face, then faces for the glyphs it lacks, separated by ','
};

// Names documents use, and the installed face with the same letter widths
// (Liberation, Carlito, Caladea and the URW base fonts), else a DejaVu face.
constexpr FaceOf kFaces[] = {
    { "Arial", "Liberation Sans" },
    { "Arimo", "Liberation Sans" },
    { "Albany", "Liberation Sans" },
    { "Albany AMT", "Liberation Sans" },
    { "Times New Roman", "Liberation Serif" },
    { "Tinos", "Liberation Serif" },
    { "Thorndale", "Liberation Serif" },
    { "Thorndale AMT", "Liberation Serif" },
    { "Courier New", "Liberation Mono" },
    { "Cousine", "Liberation Mono" },
    { "Cumberland", "Liberation Mono" },
    { "Cumberland AMT", "Liberation Mono" },
    { "Calibri", "Carlito" },
    { "Cambria", "Caladea" },
    { "Helvetica", "Nimbus Sans" },
    { "Arial Narrow", "Nimbus Sans Narrow" },
    { "Helvetica Narrow", "Nimbus Sans Narrow" },
    { "Times", "Nimbus Roman" },
    { "Courier", "Nimbus Mono PS" },
    { "ITC Avant Garde Gothic", "URW Gothic" },
    { "ITC Bookman", "URW Bookman" },
    { "Bookman Old Style", "URW Bookman" },
    { "ITC Zapf Chancery", "Z003" },
    { "Palatino", "P052" },
    { "Palatino Linotype", "P052" },
    { "Book Antiqua", "P052" },
    { "New Century Schoolbook", "C059" },
    { "Century Schoolbook", "C059" },
    // Windows' own sans-serif faces of dialogs and charts.
    { "MS Sans Serif", "DejaVu Sans" },
    { "Microsoft Sans Serif", "DejaVu Sans" },
    { "Tahoma", "DejaVu Sans" },
    { "Verdana", "DejaVu Sans" },
    { "Segoe UI", "DejaVu Sans" },
    { "MS Serif", "DejaVu Serif" },
    { "Georgia", "DejaVu Serif" },
    { "Lucida Console", "DejaVu Sans Mono" },
    { "Consolas", "DejaVu Sans Mono" },
    // The text of these is mapped to the Unicode characters its glyphs show;
    // the math face has the pieces of tall brackets that DejaVu Sans lacks.
    { "Symbol", "DejaVu Sans,DejaVu Math TeX Gyre" },
    { "Wingdings", "DejaVu Sans" },
};

QStringList facesOf(const FaceOf& entry) { return QString::fromLatin1(entry.faces).split(QLatin1Char(',')); }

const FaceOf* entryOf(const QString& documentFont)
{
    const QString name = documentFont.trimmed();
    for (const FaceOf& entry : kFaces)
        if (name.compare(QLatin1String(entry.documentFont), Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

} // namespace

QStringList drawingFamilies(const QString& documentFont)
{
    if (const FaceOf* entry = entryOf(documentFont))
        return facesOf(*entry);
    const QString name = documentFont.trimmed();
    return name.isEmpty() ? QStringList { kFallbackFace } : QStringList { name, kFallbackFace };
}

void useDrawingFacesForDocuments()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const FaceOf& entry : kFaces)
            QFont::insertSubstitutions(QString::fromLatin1(entry.documentFont), facesOf(entry));
    });
}

double windowsAverageCharWidth(const QFontMetricsF& metrics)
{
    // Weights of a..z per 1000 characters; the space takes the rest.
    static constexpr int kWeights[26] = { 64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                          56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3,  18, 2 };
    double sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QLatin1Char(char('a' + i)));
    return sum / 1000;
}
