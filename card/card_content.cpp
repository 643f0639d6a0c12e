/*
 * Loads a card folder into a record and one text document per used slot, then renders from those:
 * load() leaves unused slots null, texts() skips them, and render() composes the pictures and
 * draws the texts on top.
 */
#include "card/card_content.h"

#include "card/card_folder.h"
#include "formats/rtf_reader.h"

#include <QTextDocument>

// Defaulted here because destroying the unique_ptrs needs the full QTextDocument, which the header
// only declares.
CardContent::CardContent(CardContent&&) noexcept = default;
CardContent& CardContent::operator=(CardContent&&) noexcept = default;
CardContent::~CardContent() = default;

CardContent CardContent::load(const QString& folder)
{
    CardContent card;
    card.m_folder = folder;
    card.m_record = CardRecord::newCard();
    CardFolder::readRecord(folder, card.m_record);
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (!card.m_record.TextSlotUsed(slot))
            continue;
        auto document = std::make_unique<QTextDocument>();
        RtfReader::readFile(CardFolder::ownFile(folder, CardFolder::rtfFileName(slot)), document.get());
        card.m_documents[size_t(slot)] = std::move(document);
    }
    return card;
}

QList<CardText> CardContent::texts() const
{
    QList<CardText> texts;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (m_documents[size_t(slot)])
            texts << CardText{m_documents[size_t(slot)].get(), m_record.TextSlotRect(slot)};
    }
    return texts;
}

QImage CardContent::render(int dpi) const
{
    QImage card = CardRenderer::compose(m_record, m_folder);
    if (card.isNull())
        return card;
    // Dots per inch become dots per metre, 96 / 0.0254 rounding to 3780, before drawTexts() gets
    // the image.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    card.setDotsPerMeterX(dotsPerMeter);
    card.setDotsPerMeterY(dotsPerMeter);
    CardRenderer::drawTexts(card, texts());
    return card;
}
