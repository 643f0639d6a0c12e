/*
 * Converts numbers and short strings to and from their place in a byte block; the caller must keep
 * the whole field inside the block.
 */
#include "card/record_bytes.h"

#include "formats/ansi_codepage.h"
#include "formats/little_endian.h"

#include <cstring>

namespace RecordBytes {

qint32 readInt32(const QByteArray& bytes, int offset)
{
    return qint32(LittleEndian::read32(bytes.constData() + offset));
}

void writeInt32(QByteArray& bytes, int offset, qint32 value)
{
    LittleEndian::write32(bytes.data() + offset, quint32(value));
}

double readDouble(const QByteArray& bytes, int offset)
{
    const quint64 raw = LittleEndian::read64(bytes.constData() + offset);
    double value;
    // Copies the bit pattern, since reading it through a cast pointer would break C++ aliasing
    // rules.
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

void writeDouble(QByteArray& bytes, int offset, double value)
{
    quint64 raw;
    std::memcpy(&raw, &value, sizeof raw);
    LittleEndian::write64(bytes.data() + offset, raw);
}

QByteArray readShortStringBytes(const QByteArray& bytes, int offset, int capacity)
{
    // A length byte beyond the field is cut: 200 with capacity 20 reads 20.
    const int length = qMin(int(quint8(bytes.at(offset))), capacity);
    return bytes.mid(offset + 1, length);
}

QString readShortString(const QByteArray& bytes, int offset, int capacity)
{
    return ansiToUnicode(readShortStringBytes(bytes, offset, capacity));
}

void writeShortString(QByteArray& bytes, int offset, int capacity, const QString& value)
{
    // Cut after encoding, as capacity counts bytes; it must not exceed 255, the length byte's
    // limit.
    const QByteArray encoded = unicodeToAnsi(value).left(capacity);
    bytes[offset] = char(quint8(encoded.size()));
    std::memcpy(bytes.data() + offset + 1, encoded.constData(), size_t(encoded.size()));
}

}
