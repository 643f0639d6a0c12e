// Files dropped onto the window: a picture onto frame 1 replaces its picture,
// a Card.crd or a card folder anywhere opens that card.
#include "editor/main_window.h"

#include "card/card_folder.h"
#include "formats/bitmap_file.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "card/card_document.h"
#include "system/program_folder.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

namespace {

// The one local file of a drop, or empty.
QString droppedFile(const QMimeData* data)
{
    // Several files at once count as no drop, as do web links: a drop has to name a single picture
    // or card.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// A folder passes whatever it holds; whether there is a card in it shows only when openCardAt
// opens it.
bool isCardPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() || info.fileName().compare(CardFolder::kCardFile, Qt::CaseInsensitive) == 0;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // The position is not tested yet: Qt sends move events only after an accepted enter, and the
    // pointer may still reach frame 1.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    const QString file = droppedFile(event->mimeData());
    // mapFrom turns window coordinates into the outline's own, where rect() starts at 0,0: with
    // the outline at 200,150 in the window, a pointer at 210,160 becomes 10,10, inside.
    const bool ontoFrame = !frameOutline1->isHidden() && frameOutline1->rect().contains(frameOutline1->mapFrom(this, event->position().toPoint()));
    if (!file.isEmpty() && (isCardPath(file) || ontoFrame))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    // Tested before the frame, so a card dropped on frame 1 opens instead of being read as a
    // picture.
    if (isCardPath(file)) {
        event->acceptProposedAction();
        openCardAt(file);
        return;
    }
    if (!frameOutline1->isHidden() && frameOutline1->rect().contains(frameOutline1->mapFrom(this, event->position().toPoint()))) {
        event->acceptProposedAction();
        replaceFramePicture(file);
    }
}

bool MainWindow::openCardAt(const QString& path)
{
    // Both forms end as a folder with a separator: C:/Cards/Party/Card.crd gives C:/Cards/Party/.
    const QString folder = QFileInfo(path).isDir() ? withTrailingSeparator(path) : QFileInfo(path).absolutePath() + QLatin1Char('/');
    return openCardFolder(folder);
}

bool MainWindow::replaceFramePicture(const QString& pictureFile)
{
    if (!requireCard() || !m_document->record().PicUsed(1) || framePictureFile().isEmpty())
        return false;
    QByteArray bitmap;
    // Converted before the document is touched, so an unreadable picture leaves the card and its
    // undo steps as they were.
    if (!reportingErrors([&] { bitmap = convertPictureFileToBitmap(pictureFile); }))
        return false;
    return replacePicture(bitmap);
}
