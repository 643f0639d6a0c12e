/*
 * Measures what captions, list rows and window contents need and sets that against the designed
 * sizes. Both button helpers go through captionSize(), and sizes are joined with expandedTo(),
 * which takes the larger width and the larger height separately, so a control can grow but not
 * shrink below its design. Nothing is remembered between calls: after a change of caption, font or
 * style the sizing has to be done again.
 */
#include "widgets/designed_layout.h"

#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace DesignedLayout {

namespace {

// A title bar and thin borders: the frame is not known before the window is
// shown, and the window is fitted before, so that it opens placed.
const QSize WindowFrame(8, 32);

} // namespace

QSize captionSize(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    option.icon = button->icon();
    option.iconSize = button->iconSize();

    QSize contents = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        // The gap of 4 pixels counts only beside text: a 16 pixel icon with 40 pixels of text
        // needs 60, the icon alone 16.
        contents.rwidth() += button->iconSize().width() + (button->text().isEmpty() ? 0 : 4);
        contents.setHeight(std::max(contents.height(), button->iconSize().height()));
    }
    // Asked of the style as for a button without a caption, so that the
    // smallest width of a captioned button does not count.
    option.text.clear();
    option.rect.setSize(contents);
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button);
}

void sizeButton(QPushButton* button, QSize designed)
{
    button->setFixedSize(designed.expandedTo(captionSize(button)));
}

void sizeButtonsAlike(const QList<QPushButton*>& buttons, QSize designed)
{
    // All captions are measured before the first button is set: designed 75 x 23, with one caption
    // needing 90 x 21, gives every button 90 x 23.
    QSize size = designed;
    for (const QPushButton* button : buttons)
        size = size.expandedTo(captionSize(button));
    for (QPushButton* button : buttons)
        button->setFixedSize(size);
}

QSize listSize(const QListView* list, QSize designed)
{
    const int frame = 2 * list->frameWidth();
    const int spacing = 2 * list->spacing();
    int rows = 0;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        rows += list->sizeHintForRow(row) + spacing;
    return designed.expandedTo(QSize(list->sizeHintForColumn(0) + spacing + frame, rows + frame));
}

QMargins insideGroup(const QGroupBox* group, const QMargins& fromEdges)
{
    const QMargins frame = group->contentsMargins();
    // A designed distance of 12 with a frame of 9 leaves a margin of 3; with a frame of 15 it
    // stops at 0.
    return QMargins(std::max(0, fromEdges.left() - frame.left()), std::max(0, fromEdges.top() - frame.top()),
                    std::max(0, fromEdges.right() - frame.right()), std::max(0, fromEdges.bottom() - frame.bottom()));
}

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().size() - WindowFrame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize overScreen(const QWidget* widget)
{
    // A hint of 900 x 700 in a room of 1000 x 600 differs by -100 x 100, which becomes 0 x 100.
    return (widget->sizeHint() - roomOnScreen(widget)).expandedTo(QSize(0, 0));
}

} // namespace DesignedLayout
