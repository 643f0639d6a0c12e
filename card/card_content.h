#pragma once
#include "card/card_record.h"
#include "card/card_renderer.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>

class QTextDocument;

// A card folder read into memory without any widget: its record and the rich
// text of each used slot, ready for the renderer.
class CardContent {
public:
    // Reads Card.crd of folder (ending in a separator) and the rich-text file
    // of every used text slot. Throws FileError naming the file at fault.
    static CardContent load(const QString& folder);

    CardContent(CardContent&&) noexcept;
    CardContent& operator=(CardContent&&) noexcept;
    ~CardContent();

    const CardRecord& record() const { return m_record; }
    const QString& folder() const { return m_folder; }
    // The texts of the used slots, in slot order.
    QList<CardText> texts() const;

    // The card with its texts, measured at dpi logical pixels per inch, one
    // card pixel an image pixel. Throws FileError as CardRenderer::compose does.
    QImage render(int dpi = 96) const;

private:
    CardContent() = default;

    CardRecord m_record;
    QString m_folder;
    std::array<std::unique_ptr<QTextDocument>, CardRecord::TextSlotCount> m_documents;
};
