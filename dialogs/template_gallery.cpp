/*
 * Reads the template entries into a vector with one thumbnail each, and rebuilds the list widget
 * from it whenever the occasion or the search text changes. A template's item carries its index
 * into that vector and a heading carries none, which is how the loops over the rows tell them
 * apart. load() fills the vector, showMatching() filters it into the grid, and current() and
 * select() go from a row back to its entry. While the grid is rebuilt its own signals are blocked,
 * and currentChanged is emitted by hand once the new selection stands.
 */
#include "dialogs/template_gallery.h"

#include "card/template_preview.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

QString TemplateGallery::allOccasions()
{
    return tr("All occasions");
}

namespace {

// Items hold the index of their entry; headings hold none.
constexpr int kEntryRole = Qt::UserRole + 1;
constexpr int kHeadingHeight = 26;
constexpr int kNameHeight = 34;
constexpr int kCellPadding = 12;

// The thumbnail plus 12 pixels of padding each way, and 34 more in height for the name: 46 pixels
// taller than the thumbnail in all.
QSize cellSize()
{
    return TemplatePreview::kThumbnailSize + QSize(kCellPadding, kCellPadding + kNameHeight);
}

// A grey card outline for a template whose pictures cannot be read.
QImage placeholder(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xe9, 0xed, 0xf2));
    QPainter p(&image);
    p.setPen(QPen(QColor(0xa0, 0xa8, 0xb4), 2, Qt::DashLine));
    // Inset by a quarter of the width at each side and an eighth of the height above and below: a
    // 160 x 120 image gets an 80 x 90 outline.
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(size.width() / 4, size.height() / 8, -size.width() / 4, -size.height() / 8));
    return image;
}

} // namespace

TemplateGallery::TemplateGallery(QWidget* parent)
    : QWidget(parent)
{
    occasion = new QComboBox(this);
    occasion->setObjectName(QStringLiteral("Occasion"));
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("Search"));
    search->setPlaceholderText(tr("Search templates"));
    search->setClearButtonEnabled(true);

    grid = new QListWidget(this);
    grid->setObjectName(QStringLiteral("Templates"));
    grid->setViewMode(QListView::IconMode);
    grid->setFlow(QListView::LeftToRight);
    grid->setWrapping(true);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    // Headings and templates have different size hints, so the view may not assume one size for
    // all items.
    grid->setUniformItemSizes(false);
    grid->setWordWrap(true);
    grid->setSpacing(2);
    grid->setIconSize(TemplatePreview::kThumbnailSize);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // A scroll bar that came and went with the number of matches would change the viewport's
    // width, from which the heading widths are worked out.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->viewport()->installEventFilter(this);

    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(0, 0, 0, 0);
    filters->addWidget(occasion, 1);
    filters->addWidget(search, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filters);
    layout->addWidget(grid, 1);

    connect(occasion, &QComboBox::currentIndexChanged, this, &TemplateGallery::showMatching);
    connect(search, &QLineEdit::textChanged, this, &TemplateGallery::showMatching);
    connect(grid, &QListWidget::currentItemChanged, this, &TemplateGallery::currentChanged);
    connect(grid, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item && item->data(kEntryRole).isValid())
            emit chosen();
    });
}

// Makes the picture at device pixels and then tags it with the ratio, so it is sharp yet laid out
// at the thumbnail size: at a ratio of 1.5, 100 pixels of width are drawn with 150. Scaling keeps
// the proportions, so a picture of another shape ends up smaller in one direction.
QPixmap TemplateGallery::pixmapFor(const TemplateEntry& entry) const
{
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    const QSize device = (QSizeF(TemplatePreview::kThumbnailSize) * ratio).toSize();
    QImage image = TemplateCatalogue::thumbnail(entry);
    if (image.isNull())
        image = placeholder(device);
    else if (image.size() != device)
        image = image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void TemplateGallery::load(const QString& shippedFolder, const QString& ownFolder)
{
    {
        // The items point into the entries about to be replaced.
        const QSignalBlocker blocker(grid);
        grid->clear();
    }
    m_entries = TemplateCatalogue::read(shippedFolder, ownFolder);
    // The thumbnails run parallel to m_entries, one index serving both, so they are rebuilt
    // together and in the same order.
    m_thumbnails.clear();
    m_thumbnails.reserve(m_entries.size());
    for (const TemplateEntry& entry : m_entries)
        m_thumbnails.push_back(pixmapFor(entry));

    // Unblocked, refilling the filter would run showMatching() on changes of its index, with the
    // groups half added; it is called once at the end instead. The grid is already empty by then,
    // so no earlier selection is found and the first template shown is taken.
    const QSignalBlocker blocker(occasion);
    occasion->clear();
    occasion->addItem(allOccasions(), QString());
    for (const QString& group : TemplateCatalogue::groups(m_entries))
        occasion->addItem(group, group);
    showMatching();
}

int TemplateGallery::headingWidth() const
{
    // With a viewport 600 wide and a spacing of 2 this gives 595, just short of a full row. The
    // cell width is the lower limit, so a very narrow viewport cannot lead to a negative width.
    return std::max(cellSize().width(), grid->viewport()->width() - 2 * grid->spacing() - 1);
}

void TemplateGallery::showMatching()
{
    // Read before the grid is cleared, as current() goes by the grid's current item.
    const TemplateEntry* before = current();
    const QString wasName = before ? before->name : QString();
    const bool wasOwn = before && before->own;

    // Holds until the function returns, select() included, so listeners never see a half-built
    // grid; that is why the change is emitted by hand below.
    const QSignalBlocker blocker(grid);
    grid->clear();
    const QString group = occasion->currentData().toString();
    QString heading;
    QFont headingFont = grid->font();
    headingFont.setBold(true);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const TemplateEntry& entry = m_entries[i];
        if (!TemplateCatalogue::matches(entry, group, search->text()))
            continue;
        // A heading is added when the group differs from that of the last entry shown: groups A,
        // A, B give headings before the first and third. This relies on entries of one group
        // standing next to each other in m_entries. A group without a match gets no heading, since
        // its entries were skipped above.
        if (entry.group != heading) {
            heading = entry.group;
            auto* title = new QListWidgetItem(heading, grid);
            title->setFlags(Qt::NoItemFlags); // neither selected nor shown greyed out
            title->setForeground(palette().color(QPalette::Active, QPalette::WindowText));
            title->setFont(headingFont);
            title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            title->setSizeHint(QSize(headingWidth(), kHeadingHeight));
        }
        auto* item = new QListWidgetItem(QIcon(m_thumbnails[i]), entry.shownName(), grid);
        // Headings and filtering shift the rows, so a row number says nothing about the entry; the
        // index stored here does.
        item->setData(kEntryRole, int(i));
        item->setToolTip(entry.shownName());
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setSizeHint(cellSize());
    }
    if (!wasName.isEmpty() && select(wasName, wasOwn))
        return; // select() told of the change, if any
    // The first row is a heading, so the first one holding an index is looked for. With no match
    // nothing becomes current, and the signal still goes out so that listeners can react to a null
    // current().
    for (int row = 0; row < grid->count(); ++row) {
        if (grid->item(row)->data(kEntryRole).isValid()) {
            grid->setCurrentRow(row);
            break;
        }
    }
    emit currentChanged();
}

// The pointer leads into m_entries and holds only until the next load() replaces them.
const TemplateEntry* TemplateGallery::current() const
{
    const QListWidgetItem* item = grid->currentItem();
    if (!item || !item->data(kEntryRole).isValid())
        return nullptr;
    return &m_entries[size_t(item->data(kEntryRole).toInt())];
}

// Compares `own` as well, so a shipped template and the user's own of the same name are told
// apart. The signal is emitted here because showMatching() calls this with the grid's signals
// blocked.
bool TemplateGallery::select(const QString& name, bool own)
{
    for (int row = 0; row < grid->count(); ++row) {
        const QVariant index = grid->item(row)->data(kEntryRole);
        if (!index.isValid())
            continue;
        const TemplateEntry& entry = m_entries[size_t(index.toInt())];
        if (entry.name == name && entry.own == own) {
            grid->setCurrentRow(row);
            grid->scrollToItem(grid->item(row));
            emit currentChanged();
            return true;
        }
    }
    return false;
}

QStringList TemplateGallery::shownNames() const
{
    QStringList names;
    for (int row = 0; row < grid->count(); ++row) {
        if (grid->item(row)->data(kEntryRole).isValid())
            names << grid->item(row)->text();
    }
    return names;
}

QStringList TemplateGallery::shownGroups() const
{
    QStringList groups;
    for (int row = 0; row < grid->count(); ++row) {
        if (!grid->item(row)->data(kEntryRole).isValid())
            groups << grid->item(row)->text();
    }
    return groups;
}

// Headings span the grid's width, so each group starts a row of its own.
bool TemplateGallery::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport already has its new width when this event arrives, so headingWidth() can use
    // it. The event is then passed on for the view's own handling.
    if (watched == grid->viewport() && event->type() == QEvent::Resize) {
        for (int row = 0; row < grid->count(); ++row) {
            QListWidgetItem* item = grid->item(row);
            if (!item->data(kEntryRole).isValid())
                item->setSizeHint(QSize(headingWidth(), kHeadingHeight));
        }
    }
    return QWidget::eventFilter(watched, event);
}
