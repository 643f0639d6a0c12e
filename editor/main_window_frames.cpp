// The outlines of the picture frames, frame 1's picture button, and moving,
// resizing and nudging a frame or a text box as steps of the document.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "dialogs/frame_picture_dialog.h"
#include "editor/card_canvas.h"
#include "editor/commands/move_command.h"
#include "editor/commands/replace_picture_command.h"
#include "editor/frame_outline.h"
#include "system/resolved_paths.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QToolButton>

#include <algorithm>

void MainWindow::showPictureFrames(const CardRecord& record)
{
    frameOutline1->setVisible(record.PicUsed(1));
    frameOutline2->setVisible(record.PicUsed(2));
    changePictureButton->setVisible(!frameOutline1->isHidden());
    if (!frameOutline1->isHidden())
        m_placement.place(record.PicRect(1), frameOutline1);
    if (!frameOutline2->isHidden())
        m_placement.place(record.PicRect(2), frameOutline2);
    if (!frameOutline1->isHidden())
        placePictureButton();
}

void MainWindow::placePictureButton()
{
    // Centred directly below the outline; the division truncates toward zero.
    changePictureButton->move(frameOutline1->x() + (frameOutline1->width() - changePictureButton->width()) / 2, frameOutline1->y() + frameOutline1->height());
}

void MainWindow::selectFrame()
{
    endNudgeRun();
    if (m_handles)
        m_handles->select(frameOutline1);
    focusCardView();
}

std::optional<CardBox> MainWindow::boxOf(const QWidget* control) const
{
    if (control && control == frameOutline1)
        return CardBox::frame(1);
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (control && control == m_boxes[size_t(slot)])
            return CardBox::text(slot);
    }
    return std::nullopt;
}

void MainWindow::moveBox(QWidget* control, const CardRect& to, const QString& text, int nudgeRun)
{
    const std::optional<CardBox> box = boxOf(control);
    if (!box)
        return;
    reportingErrors([&] { m_document->push(new MoveCommand(*m_document, *box, to, text, nudgeRun)); });
}

void MainWindow::selectionMoved(QWidget* vControl, bool Moved, QPoint)
{
    if (!Moved)
        return;
    moveBox(vControl, m_placement.rectOf(vControl), tr("Move"));
    endNudgeRun();
    // The moved box stays selected without the caret: the arrow keys move it on.
    focusCardView();
}

void MainWindow::selectionResized(QWidget* vControl)
{
    moveBox(vControl, m_placement.rectOf(vControl), tr("Resize"));
    endNudgeRun();
    focusCardView();
}

QString MainWindow::framePictureFile()
{
    // The picture is overwritten, so it must lie inside the card folder: a
    // card file from elsewhere could otherwise name any file on the disk.
    const QString folder = canvas->picturePath();
    const QString fileName = folder + m_document->record().PicFile(1);
    if (liesInsideFolder(fileName, folder))
        return fileName;
    prompts().error(tr("The picture of this frame, \"%1\", is not in the card's folder; it cannot be replaced.")
                        .arg(QDir::toNativeSeparators(fileName)));
    return {};
}

void MainWindow::changePicture()
{
    const QString fileName = framePictureFile();
    if (fileName.isEmpty())
        return;
    FramePictureDialog dialog(this);
    dialog.showFramePicture(pictureFolder, fileName);
    const CardRect frame = m_document->record().PicRect(1);
    dialog.setFrameSize(QSize(int(std::clamp<qint64>(frame.width(), 0, 32767)),
                              int(std::clamp<qint64>(frame.height(), 0, 32767))));
    dialog.exec();
    if (!dialog.pictureUsed)
        return;
    replacePicture(dialog.pictureBytes());
    pictureFolder = dialog.pictureFolder;
}

bool MainWindow::replacePicture(const QByteArray& bytes)
{
    return reportingErrors([&] { m_document->push(new ReplacePictureCommand(*m_document, 1, bytes)); });
}

void MainWindow::nudgeSelection(QPoint step)
{
    QWidget* control = m_handles ? m_handles->selected() : nullptr;
    if (!boxOf(control))
        return;
    // Within the card: the control's rectangle stays on it.
    const CardRect now = m_placement.rectOf(control);
    const CardRecord& record = m_document->record();
    const int left = qBound(0, now.Left + step.x(), int(qMax<qint64>(0, record.CardWidth() - now.width())));
    const int top = qBound(0, now.Top + step.y(), int(qMax<qint64>(0, record.CardHeight() - now.height())));
    if (left == now.Left && top == now.Top)
        return;
    const CardRect moved{left, top, qint32(left + now.width()), qint32(top + now.height())};
    moveBox(control, moved, tr("Move"), m_nudgeRun);
}
