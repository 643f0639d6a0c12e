// The text boxes laid over the card: one rich-text box per used text slot,
// showing the document's text of that slot, named "textBox" followed by its
// slot number.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "editor/frame_outline.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace {

// The first `count` words of a text, and one more when it has more, as
// splitting its plain text at blanks gives them; a long text is read only as
// far as those.
QStringList firstWords(const QTextDocument& text, int count)
{
    QStringList words;
    QString word;
    const auto wordEnds = [&] {
        if (!word.isEmpty())
            words << std::exchange(word, QString());
        return words.size() > count;
    };
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QChar c : it.fragment().text()) {
                if (!c.isSpace())
                    word += c;
                else if (wordEnds())
                    return words;
            }
        }
        if (wordEnds())
            return words;
    }
    return words;
}

} // namespace

QList<RichTextBox*> MainWindow::textBoxes() const
{
    QList<RichTextBox*> boxes;
    for (RichTextBox* box : m_boxes) {
        if (box)
            boxes << box;
    }
    return boxes;
}

void MainWindow::createTextBoxesFor(CardDocument& document)
{
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        QTextDocument* text = document.text(slot);
        if (!text)
            continue;
        RichTextBox* box = createTextBox(slot, document.record().TextSlotRect(slot));
        box->setDocument(text);
        box->setAccessibleName(textBoxAccessibleName(slot, *text));
        watchTextBox(box, slot);
    }
}

RichTextBox* MainWindow::createTextBox(int slot, const CardRect& rect)
{
    auto* box = new RichTextBox(cardScroll->content());
    m_placement.place(rect, box);
    box->show();
    box->raise();
    box->setObjectName(QStringLiteral("textBox%1").arg(slot));
    m_boxes[size_t(slot)] = box;
    connect(box, &RichTextBox::clicked, this, [this, box] { selectTextBox(box); });
    frameOutline1->takeEdgePressesFrom(box->viewport());
    watchTextBoxKeys(box);
    // A screen reader names the box by its slot and the first words of its text.
    const auto name = [box, slot] { box->setAccessibleName(textBoxAccessibleName(slot, *box->document())); };
    connect(box, &QTextEdit::textChanged, box, name);
    name();
    box->setAccessibleDescription(tr("A text of the card; select it to move or resize it, type to change it"));
    return box;
}

QString MainWindow::textBoxAccessibleName(int slot, const QTextDocument& text)
{
    const int kWords = 6;
    const QStringList words = firstWords(text, kWords);
    QString start = words.mid(0, kWords).join(QLatin1Char(' '));
    if (words.size() > kWords)
        start += QStringLiteral("…");
    return start.isEmpty() ? tr("Text box %1").arg(slot + 1) : tr("Text box %1: %2").arg(slot + 1).arg(start);
}

void MainWindow::removeTextBoxes()
{
    if (m_handles && m_handles->selected())
        m_handles->unselect();
    const QList<RichTextBox*> boxes = textBoxes();
    m_boxes = {};
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it) {
        (*it)->hide();
        delete *it;
    }
}

void MainWindow::selectTextBox(RichTextBox* box)
{
    // Selecting the box that is already selected leaves a nudge run open; only a change of
    // selection ends it, before the handles move on.
    if (m_handles && m_handles->selected() != box)
        endNudgeRun();
    if (m_handles)
        m_handles->select(box);
}
