/*
 * Holds one open card: its folder, its record, a text document for each used slot and an undo
 * stack. open reads it, the setters change it and emit signals, and save writes the record and
 * texts back as one file set. Pictures go another way: replaceFramePicture changes the file in the
 * folder at once and keeps the earlier bytes in m_savedPictures, from which discardChanges puts
 * them back. Unsaved work can also leave as a RecoveryCopy and return through restore.
 */
#include "card/card_document.h"

#include "card/card_folder.h"
#include "card/layout_scaling.h"
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/file_set_writer.h"
#include "system/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QUndoStack>

namespace {

// No value means the file could not be opened, as when it is missing; an empty file gives an empty
// array. discardChanges uses the difference to choose between removing and writing.
std::optional<QByteArray> fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString nativeFolder(const QString& folder)
{
    return QDir::toNativeSeparators(folder);
}

} // namespace

CardDocument::CardDocument(QObject* parent)
    : QObject(parent)
    , m_record(CardRecord::newCard())
    , m_undoStack(new QUndoStack(this))
{
    // Qt accepts an undo limit only while the stack is empty, so it is set before anything is
    // pushed.
    m_undoStack->setUndoLimit(kMaxUndoSteps);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CardDocument::modificationChanged);
}

CardDocument::~CardDocument() = default;

// Reads the card into local variables and takes them over at the end, so that a throw on the way
// leaves the card held in memory as it was.
void CardDocument::open(const QString& folderName, OpenMode mode)
{
    const QString folder = withTrailingSeparator(folderName);
    if (mode == OpenMode::Edit) {
        // A save that a crash cut short is finished or rolled back first,
        // and the new files of writes it cut short are removed.
        finishInterruptedFileSet(folder);
        removeLeftoverNewFiles(folder);
    }
    CardRecord record = m_record;
    if (mode == OpenMode::Edit && !QFile::exists(CardFolder::cardFile(folder))) {
        // Built from the new card record, not the one held: another card's
        // frames and slots would name files this folder does not have.
        record = CardRecord::newCard();
        record.setBackgroundFile(CardFolder::kBackgroundFile.left(CardRecord::BackgroundFileCapacity));
        record.setTransparentColor(0);
        // Written at once, so the folder has a card record even if the user never saves.
        CardFolder::writeRecord(folder, record);
    } else {
        CardFolder::readRecord(folder, record);
    }

    std::array<std::unique_ptr<QTextDocument>, CardRecord::TextSlotCount> texts;
    std::array<QByteArray, CardRecord::TextSlotCount> textsToReadOn;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (!record.TextSlotUsed(slot))
            continue;
        auto text = std::make_unique<QTextDocument>();
        const QString rtfFile = CardFolder::ownFile(folder, CardFolder::rtfFileName(slot));
        // Draw mode may fill textsToReadOn, which texts() passes on beside the document; in Edit
        // mode the entries stay empty.
        if (mode == OpenMode::Draw)
            RtfReader::readStartOfFile(rtfFile, text.get(), CardRenderer::TextStartShown, &textsToReadOn[size_t(slot)]);
        else
            RtfReader::readFile(rtfFile, text.get());
        // Filling the document can count as editing. Without these two lines a card just opened
        // could have its text undone and could report itself as modified.
        text->clearUndoRedoStacks();
        text->setModified(false);
        texts[size_t(slot)] = std::move(text);
    }

    m_folder = folder;
    m_record = record;
    m_texts = std::move(texts);
    m_textsToReadOn = std::move(textsToReadOn);
    // Reset before the stack is cleared: clearing a stack that is not clean emits cleanChanged,
    // and a receiver that then asks isModified must get the new card's answer.
    m_savedPictures.clear();
    m_restoredUnsaved = false;
    m_undoStack->clear();
    watchTexts();
    emit opened();
    emit modificationChanged();
}

// Must be called whenever m_texts gets new documents. The old ones are destroyed together with
// their connections, so nothing is connected twice.
void CardDocument::watchTexts()
{
    for (const auto& text : m_texts) {
        if (text)
            connect(text.get(), &QTextDocument::modificationChanged, this, &CardDocument::modificationChanged);
    }
}

// Null for a slot out of range as well as for one without a text; textRtf and setTextRtf rely on
// both.
QTextDocument* CardDocument::text(int slot) const
{
    return slot >= 0 && slot < CardRecord::TextSlotCount ? m_texts[size_t(slot)].get() : nullptr;
}

QList<CardText> CardDocument::texts() const
{
    QList<CardText> texts;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (m_texts[size_t(slot)])
            texts << CardText{m_texts[size_t(slot)].get(), m_record.TextSlotRect(slot), m_textsToReadOn[size_t(slot)]};
    }
    return texts;
}

QImage CardDocument::render(int dpi) const
{
    QImage card = CardRenderer::compose(m_record, m_folder);
    if (card.isNull())
        return card;
    // Images keep their resolution in dots per metre: 96 / 0.0254 rounds to 3780. It is set before
    // the texts are drawn, because a painter on the image scales point sizes by it: 12 points are
    // 16 pixels at 96 dpi.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    card.setDotsPerMeterX(dotsPerMeter);
    card.setDotsPerMeterY(dotsPerMeter);
    CardRenderer::drawTexts(card, texts());
    return card;
}

QImage CardDocument::renderFolder(const QString& folder, int dpi)
{
    CardDocument card;
    card.open(folder, OpenMode::Draw);
    return card.render(dpi);
}

// The setters for frames, texts and paper end here; an equal record emits nothing. A changed
// record alone does not make isModified true: that takes a command on the undo stack or
// setModified.
void CardDocument::setRecord(const CardRecord& record)
{
    if (record == m_record)
        return;
    m_record = record;
    emit layoutChanged();
}

void CardDocument::setFrameRect(int frame, const CardRect& rect)
{
    // Changed in a copy, so that setRecord can compare old with new and emit its signal.
    CardRecord record = m_record;
    record.setPicRect(frame, rect);
    setRecord(record);
}

void CardDocument::setTextRect(int slot, const CardRect& rect)
{
    CardRecord record = m_record;
    record.setTextSlotRect(slot, rect);
    setRecord(record);
}

void CardDocument::setPaper(const PaperConfig& paper, bool relayout)
{
    setRecord(LayoutScaling::withPaper(m_record, paper, relayout));
}

QByteArray CardDocument::textRtf(int slot) const
{
    const QTextDocument* slotText = text(slot);
    return slotText ? RtfWriter::write(*slotText) : QByteArray();
}

void CardDocument::setTextRtf(int slot, const QByteArray& rtf)
{
    QTextDocument* slotText = text(slot);
    if (!slotText)
        return;
    RtfReader::read(rtf, slotText);
    // The undo steps within the text belong to the former content, so they go. Unlike in open, the
    // text is marked modified, since the card's file does not have it yet.
    slotText->clearUndoRedoStacks();
    slotText->setModified(true);
    emit textReplaced(slot);
}

QString CardDocument::framePictureFile(int frame) const
{
    return CardFolder::pictureFile(m_folder, m_record.PicFile(frame));
}

// Works on the file in the folder at once, without waiting for save; passing no bytes removes the
// file.
void CardDocument::replaceFramePicture(int frame, const std::optional<QByteArray>& bytes)
{
    const QString fileName = framePictureFile(frame);
    if (fileName.isEmpty())
        throw FileError(QCoreApplication::translate(
                            "CardDocument",
                            "The picture of this frame, \"%1\", is not in the card's folder; it cannot be replaced.")
                            .arg(QDir::toNativeSeparators(m_folder + m_record.PicFile(frame))));
    // Read before the file is overwritten or removed, as the old bytes are gone afterwards.
    const std::optional<QByteArray> before = fileBytes(fileName);
    if (bytes) {
        writeFileAtomically(fileName, *bytes);
    } else if (QFile::exists(fileName) && !QFile::remove(fileName)) {
        throw FileError(QCoreApplication::translate("CardDocument", "Cannot remove file \"%1\".")
                            .arg(QDir::toNativeSeparators(fileName)));
    }
    const QString name = QFileInfo(fileName).fileName();
    // Only the state before the first change is kept: picture X replaced by Y and then Z leaves X
    // here for discardChanges. As this follows the write, a write that throws adds no entry.
    if (!m_savedPictures.contains(name))
        m_savedPictures.insert(name, before);
    emit pictureChanged(frame);
    emit modificationChanged();
}

std::optional<QByteArray> CardDocument::framePictureBytes(int frame) const
{
    const QString fileName = framePictureFile(frame);
    return fileName.isEmpty() ? std::nullopt : fileBytes(fileName);
}

// Gives save and recoveryCopy their files without changing the card. The documents held decide
// which slots count as used, and a copy of the record is made to agree with them.
QList<NamedFile> CardDocument::cardFiles() const
{
    QList<NamedFile> files;
    CardRecord record = m_record;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        record.setTextSlotUsed(slot, m_texts[size_t(slot)] != nullptr);
        if (!m_texts[size_t(slot)])
            continue;
        files << NamedFile{CardFolder::rtfFileName(slot), RtfWriter::write(*m_texts[size_t(slot)])};
        record.setTextSlotRtfFile(slot, CardFolder::rtfFileName(slot));
    }
    // The record goes last: a card whose record is new has all its new files.
    files << NamedFile{CardFolder::kCardFile, record.bytes()};
    return files;
}

void CardDocument::save()
{
    const QList<NamedFile> files = cardFiles();
    // The card is marked as saved only after this call, so if it throws, the card still counts as
    // modified and the old picture bytes are kept.
    writeFileSet(m_folder, files);
    // cardFiles puts the record last; taking it back keeps the record in memory equal to the one
    // written.
    setRecord(CardRecord::fromBytes(files.last().bytes));
    for (const auto& text : m_texts) {
        if (text)
            text->setModified(false);
    }
    // The new pictures are in the folder already, so saving them only means forgetting the old
    // bytes.
    m_savedPictures.clear();
    m_restoredUnsaved = false;
    m_undoStack->setClean();
    emit modificationChanged();
}

// Puts back picture files alone; the record, the texts and the undo stack stay as they are. An
// entry without a value had no readable file before the change, so its file is removed.
void CardDocument::discardChanges()
{
    for (auto it = m_savedPictures.constBegin(); it != m_savedPictures.constEnd(); ++it) {
        const QString fileName = m_folder + it.key();
        if (it.value())
            writeFileAtomically(fileName, *it.value());
        else
            QFile::remove(fileName);
    }
    m_savedPictures.clear();
    emit modificationChanged();
}

bool CardDocument::isModified() const
{
    if (!isOpen())
        return false;
    if (m_restoredUnsaved || !m_savedPictures.isEmpty() || !m_undoStack->isClean())
        return true;
    for (const auto& text : m_texts) {
        if (text && text->isModified())
            return true;
    }
    return false;
}

void CardDocument::push(QUndoCommand* command)
{
    // The stack does a command before it keeps it: one that throws there is
    // still this function's to free.
    std::unique_ptr<QUndoCommand> owned(command);
    // An obsolete command is dropped without having run, and owned frees it.
    if (command->isObsolete())
        return;
    m_undoStack->push(command);
    // Once push has returned, the stack owns the command or has already deleted it, for example
    // after merging it, so it must not be freed here.
    owned.release();
}

// For changes the undo stack does not know of. Undoing does not take the flag back; save and open
// do.
void CardDocument::setModified()
{
    m_restoredUnsaved = true;
    emit modificationChanged();
}

RecoveryCopy CardDocument::recoveryCopy() const
{
    RecoveryCopy copy;
    copy.cardFolder = m_folder;
    copy.files = cardFiles();
    for (auto it = m_savedPictures.constBegin(); it != m_savedPictures.constEnd(); ++it) {
        // The picture's present bytes are copied, not the earlier ones held in the map. A file
        // that cannot be read is left out.
        if (const std::optional<QByteArray> bytes = fileBytes(m_folder + it.key()))
            copy.files << NamedFile{it.key(), *bytes};
    }
    return copy;
}

// Reads the copy into local variables, opens the folder as it is on disk, then lays the copy's
// contents over it. open has to come before that last step, because it resets the record, the
// texts and m_savedPictures.
void CardDocument::restore(const RecoveryCopy& copy)
{
    const QString folder = withTrailingSeparator(copy.cardFolder);
    // Everything is checked before anything changes.
    QByteArray recordBytes;
    QMap<int, QByteArray> texts;
    QList<NamedFile> pictures;
    for (const NamedFile& file : copy.files) {
        // toInt gives 0 for a name that is no number, so "abc.rtf" yields slot 0; the comparison
        // with rtfFileName below then rejects it, and it goes to the pictures.
        const int slot = file.name.endsWith(QLatin1String(".rtf")) ? file.name.chopped(4).toInt() : -1;
        if (file.name == CardFolder::kCardFile)
            recordBytes = file.bytes;
        else if (slot >= 0 && slot < CardRecord::TextSlotCount && file.name == CardFolder::rtfFileName(slot))
            texts.insert(slot, file.bytes);
        else
            pictures << file;
    }
    // This also catches a copy without a record file, as recordBytes is then still empty.
    if (recordBytes.size() != CardRecord::Size)
        throw FileError(QCoreApplication::translate("CardDocument", "The recovery copy of \"%1\" has no card record.")
                            .arg(nativeFolder(folder)));
    const CardRecord record = CardRecord::fromBytes(recordBytes);
    std::array<std::unique_ptr<QTextDocument>, CardRecord::TextSlotCount> documents;
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (!record.TextSlotUsed(slot))
            continue;
        auto text = std::make_unique<QTextDocument>();
        RtfReader::read(texts.value(slot), text.get());
        text->clearUndoRedoStacks();
        text->setModified(true);
        documents[size_t(slot)] = std::move(text);
    }

    try {
        open(folder, OpenMode::Edit);
    } catch (const FileError&) {
        throw FileError(
            QCoreApplication::translate("CardDocument",
                                        "The card in \"%1\" could not be opened; its recovery copy is kept.")
                .arg(nativeFolder(folder)));
    }
    for (const NamedFile& picture : pictures) {
        const QString fileName = folder + picture.name;
        // The bytes on disk are kept before they are overwritten, so that discardChanges can
        // return to the pictures from before the restore.
        if (!m_savedPictures.contains(picture.name))
            m_savedPictures.insert(picture.name, fileBytes(fileName));
        writeFileAtomically(fileName, picture.bytes);
    }
    m_record = record;
    m_texts = std::move(documents);
    m_textsToReadOn = {};
    m_restoredUnsaved = true;
    watchTexts();
    // Emitted a second time, because the documents announced by open have just been replaced and
    // destroyed.
    emit opened();
    emit modificationChanged();
}
