/*
 * Keeps a card's settings as one byte array and turns each getter and setter into a read or write
 * at a fixed offset. frameOffset and slotOffset find where a frame or slot starts, a second
 * constant finds the field within it, and the RecordBytes helpers convert the value. No field is
 * cached, so a change shows at once in bytes(), and the array must keep its full length.
 * SameComposition leaves the text slots out of its comparison.
 */
#include "card/card_record.h"

#include "card/record_bytes.h"
#include "formats/picture_limits.h"

#include <QtGlobal>
#include <cstring>

using namespace RecordBytes;

namespace {
// Offsets from the start of the record, fixed by the file format. Two frames of 156 bytes from 184
// end at 496, where the slots begin; five slots of 199 bytes end at 1491, within the 1496.
constexpr int kTransparentColor = 96;
constexpr int kBackgroundFile = 100;
constexpr int kFrame1 = 184;
constexpr int kFrameSize = 156;
// Within a frame, byte 0 is the used byte and the four 32-bit edges take bytes 1 to 16, so the
// file name starts at 17. Text slots begin the same way.
constexpr int kFrameRect = 1;
constexpr int kFrameFile = 17;
constexpr int kTextSlots = 496;
constexpr int kTextSlotSize = 199;
constexpr int kSlotRect = 1;
constexpr int kSlotRtfFile = 17;

// Frames count from 1: frame 2 starts at 184 + 156 = 340. The assertion is gone in release builds,
// so callers must keep to the range.
int frameOffset(int frame)
{
    Q_ASSERT(frame == 1 || frame == 2);
    return kFrame1 + (frame - 1) * kFrameSize;
}

// Slots count from 0, unlike frames: slot 4 starts at 496 + 4 * 199 = 1292.
int slotOffset(int slot)
{
    Q_ASSERT(slot >= 0 && slot < CardRecord::TextSlotCount);
    return kTextSlots + slot * kTextSlotSize;
}
}

CardRecord::CardRecord()
    : m_bytes(Size, '\0')
{
}

CardRecord CardRecord::newCard()
{
    CardRecord record;
    record.setPaperConfig(DefaultPaperConfig());
    return record;
}

CardRecord CardRecord::fromBytes(const QByteArray& bytes)
{
    CardRecord record;
    record.readFrom(bytes);
    return record;
}

void CardRecord::readFrom(const QByteArray& data)
{
    // The limit keeps a longer file from writing past the array. Given 100 bytes, bytes 0 to 99
    // are replaced and 100 to 1495 stay.
    const int count = qMin(int(data.size()), Size);
    std::memcpy(m_bytes.data(), data.constData(), size_t(count));
}

PaperConfig CardRecord::paperConfig() const
{
    return PaperConfig(m_bytes.left(PaperConfig::Size));
}

void CardRecord::setPaperConfig(const PaperConfig& config)
{
    // The replacement must be exactly PaperConfig::Size bytes long; another length would shift
    // every field behind it.
    m_bytes.replace(0, PaperConfig::Size, config.bytes());
}

qint32 CardRecord::CardWidth() const { return paperConfig().CardWidth(); }
qint32 CardRecord::CardHeight() const { return paperConfig().CardHeight(); }

qint32 CardRecord::TransparentColor() const { return readInt32(m_bytes, kTransparentColor); }
void CardRecord::setTransparentColor(qint32 color) { writeInt32(m_bytes, kTransparentColor, color); }

QString CardRecord::BackgroundFile() const { return readShortString(m_bytes, kBackgroundFile, BackgroundFileCapacity); }
QByteArray CardRecord::BackgroundFileBytes() const
{
    return readShortStringBytes(m_bytes, kBackgroundFile, BackgroundFileCapacity);
}
void CardRecord::setBackgroundFile(const QString& name)
{
    writeShortString(m_bytes, kBackgroundFile, BackgroundFileCapacity, name);
}

// The byte as stored: a file may hold a value other than 0 or 1, which PicUsed takes as used and
// SameComposition tells apart.
quint8 CardRecord::PicUsedByte(int frame) const { return quint8(m_bytes.at(frameOffset(frame))); }
void CardRecord::setPicUsed(int frame, bool used) { m_bytes[frameOffset(frame)] = used ? 1 : 0; }
CardRect CardRecord::PicRect(int frame) const { return readRect(frameOffset(frame) + kFrameRect); }
void CardRecord::setPicRect(int frame, const CardRect& rect) { writeRect(frameOffset(frame) + kFrameRect, rect); }
QString CardRecord::PicFile(int frame) const
{
    return readShortString(m_bytes, frameOffset(frame) + kFrameFile, PicFileCapacity);
}
QByteArray CardRecord::PicFileBytes(int frame) const
{
    return readShortStringBytes(m_bytes, frameOffset(frame) + kFrameFile, PicFileCapacity);
}
void CardRecord::setPicFile(int frame, const QString& name)
{
    writeShortString(m_bytes, frameOffset(frame) + kFrameFile, PicFileCapacity, name);
}

quint8 CardRecord::TextSlotUsedByte(int slot) const { return quint8(m_bytes.at(slotOffset(slot))); }
void CardRecord::setTextSlotUsed(int slot, bool used) { m_bytes[slotOffset(slot)] = used ? 1 : 0; }
CardRect CardRecord::TextSlotRect(int slot) const { return readRect(slotOffset(slot) + kSlotRect); }
void CardRecord::setTextSlotRect(int slot, const CardRect& rect) { writeRect(slotOffset(slot) + kSlotRect, rect); }
QString CardRecord::TextSlotRtfFile(int slot) const
{
    return readShortString(m_bytes, slotOffset(slot) + kSlotRtfFile, RtfFileCapacity);
}
void CardRecord::setTextSlotRtfFile(int slot, const QString& name)
{
    writeShortString(m_bytes, slotOffset(slot) + kSlotRtfFile, RtfFileCapacity, name);
}

CardRect CardRecord::readRect(int offset) const
{
    return CardRect{readInt32(m_bytes, offset), readInt32(m_bytes, offset + 4), readInt32(m_bytes, offset + 8),
                    readInt32(m_bytes, offset + 12)};
}

void CardRecord::writeRect(int offset, const CardRect& rect)
{
    writeInt32(m_bytes, offset, rect.Left);
    writeInt32(m_bytes, offset + 4, rect.Top);
    writeInt32(m_bytes, offset + 8, rect.Right);
    writeInt32(m_bytes, offset + 12, rect.Bottom);
}

bool SameComposition(const CardRecord& a, const CardRecord& b)
{
    const PaperConfig pa = a.paperConfig();
    const PaperConfig pb = b.paperConfig();
    if (pa.CardWidth() != pb.CardWidth() || pa.CardHeight() != pb.CardHeight())
        return false;
    for (int i = 0; i < 4; ++i) {
        if (pa.PaperReserved(i) != pb.PaperReserved(i))
            return false;
    }
    // Names are compared as stored bytes, so decoding cannot make two different names look equal.
    if (a.TransparentColor() != b.TransparentColor() || a.BackgroundFileBytes() != b.BackgroundFileBytes())
        return false;
    // Unused frames are compared too, so moving a frame that is switched off still counts as a
    // difference.
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (a.PicUsedByte(frame) != b.PicUsedByte(frame) || a.PicRect(frame) != b.PicRect(frame)
            || a.PicFileBytes(frame) != b.PicFileBytes(frame))
            return false;
    }
    return true;
}

bool CardSizeDrawable(qint64 width, qint64 height)
{
    constexpr qint64 maxSide = 32767;
    // Testing the sides first keeps the product far from overflow. Negative sides count as 0,
    // since two of them would multiply to a positive area. A card of 20000 x 20000 passes the side
    // test but fails on its 400 million pixels.
    return width <= maxSide && height <= maxSide
        && qMax<qint64>(width, 0) * qMax<qint64>(height, 0) <= kMaxPicturePixels;
}

