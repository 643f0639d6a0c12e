#pragma once
#include "card/card_renderer.h"
#include "card/report_page.h"
#include "formats/image_convert.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QImage;
class QPainter;

// Writing a card as a BMP or JPEG picture of its own pixels, a PNG picture at
// a resolution or a PDF page of its paper, each replacing its file in one
// step: a failed write leaves an older file of that name as it was.
namespace CardExport {

// The resolutions a PNG is offered at, in pixels per inch; 300 is proposed.
QList<int> pngResolutions();
constexpr int kProposedPngResolution = 300;
// The range quillocard-render takes.
constexpr int kMinPngResolution = 24;
constexpr int kMaxPngResolution = 1200;

// A card as the renderer draws it onto a painter whose coordinates are card
// pixels, at whatever resolution the device has.
using CardDrawing = std::function<void(QPainter&)>;

// Whether a PNG of a card of cardSize pixels at dpi pixels per inch stays
// within the picture limit (picture_limits.h); writePng refuses larger ones.
bool pngSizeAllowed(const QSize& cardSize, int dpi);

// Draws a card of cardSize pixels at dpi pixels per inch, a card pixel being
// 1/96 inch, and writes it as a PNG that records that resolution. Returns
// false with one line naming the file in error.
bool writePng(const QSize& cardSize, const CardDrawing& drawCard, int dpi, const QString& fileName, QString* error);

// Draws a card on its page as a print does: from the sheet's corner, a card
// pixel being 1/P inch for the page's screen resolution P, cut at the page's edge.
void drawOnPage(QPainter& painter, const ReportPage& page, const QSize& cardSize, const CardDrawing& drawCard);

// Writes a one-page PDF of the layout; drawPage paints the page onto a
// painter whose coordinates are the device's, from the sheet's corner. The
// card's pictures keep their pixels (lossless), or are resampled to at most
// maxPictureDpi pixels per inch on the page when that is above 0.
// Returns false with one line naming the file in error.
bool writePdf(const QPageLayout& layout, const std::function<void(QPainter&)>& drawPage, const QString& fileName,
              QString* error, int maxPictureDpi = 0);

// Writes a card as one PDF page of its paper, as Print makes it without a
// printer's shift (its PaperChoice page and drawOnPage); maxPictureDpi as for writePdf.
// Returns false with one line naming the file in error.
bool writeCardPdf(const PaperConfig& paper, const QSize& cardSize, const CardDrawing& drawCard,
                  const QString& fileName, QString* error, int maxPictureDpi = 0);

enum class Format { Bmp, Jpeg, Png, Pdf };

// The format a file name's extension asks for, in any letter case: .bmp,
// .jpg or .jpeg, .png, .pdf; none for any other name.
std::optional<Format> formatOfFile(const QString& fileName);
// The extension a name gets for a format: .bmp, .jpg, .png or .pdf.
QString extension(Format format);

// A card drawn at any resolution, and its size in card pixels.
struct ScalableCard {
    QSize size;
    CardDrawing draw;
};

// The card an export writes, as the designer and the batch renderer each
// have it. Only what the format needs is asked for.
class ExportedCard {
public:
    virtual ~ExportedCard() = default;
    // PDF: the card's paper.
    virtual PaperConfig paper() const = 0;
    // BMP and JPEG: the card's own pixels with its texts; a null image, with
    // error set to one line naming what is at fault, when there are none.
    virtual QImage pixels(QString& error) const = 0;
    // PNG and PDF.
    virtual ScalableCard drawing() const = 0;
};

struct Options {
    int jpegQuality = kFinestJpegQuality;
    int pngDpi = kProposedPngResolution;
    int maxPictureDpi = 0; // PDF: as for writePdf
    // JPEG: the card is first written there as a BMP too, which is kept.
    QString scratchBitmap;
};

// Writes the card in format as fileName: BMP and JPEG from its pixels, PNG
// at pngDpi, PDF as one page of its paper as Print makes it without a
// printer's shift. Returns false with one line naming the file in error.
bool exportCard(const ExportedCard& card, Format format, const QString& fileName, const Options& options,
                QString* error);

} // namespace CardExport
