#pragma once
// Little-endian integers in byte buffers, the byte order of every binary file
// the program reads or writes (BMP, WMF, EMF, the card record).

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

namespace LittleEndian {

// Reads at p, which must hold the whole field.
inline quint16 read16(const void* p)
{
    return qFromLittleEndian<quint16>(p);
}
inline quint32 read32(const void* p)
{
    return qFromLittleEndian<quint32>(p);
}
inline quint64 read64(const void* p)
{
    return qFromLittleEndian<quint64>(p);
}

// Writes at p, which must have room for the whole field.
inline void write16(void* p, quint16 value)
{
    qToLittleEndian<quint16>(value, p);
}
inline void write32(void* p, quint32 value)
{
    qToLittleEndian<quint32>(value, p);
}
inline void write64(void* p, quint64 value)
{
    qToLittleEndian<quint64>(value, p);
}

// Whether count bytes from offset lie inside a buffer of size bytes, so that a
// reader can check a field before it reads it. Negative or huge values give
// false rather than an overflow.
constexpr bool fits(qint64 size, qint64 offset, qint64 count)
{
    return offset >= 0 && count >= 0 && offset <= size && count <= size - offset;
}

// Appends a field to a file being built.
inline void append16(QByteArray& out, quint16 value)
{
    char field[2];
    write16(field, value);
    out.append(field, 2);
}
inline void append32(QByteArray& out, quint32 value)
{
    char field[4];
    write32(field, value);
    out.append(field, 4);
}

} // namespace LittleEndian
