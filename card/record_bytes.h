#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Little-endian fields at fixed offsets of a byte block (the card record and
// its paper configuration).
namespace RecordBytes {
qint32 readInt32(const QByteArray& bytes, int offset);
void writeInt32(QByteArray& bytes, int offset, qint32 value);
double readDouble(const QByteArray& bytes, int offset);
void writeDouble(QByteArray& bytes, int offset, double value);

// A short string: a length byte N and N 8-bit characters in the ANSI code page,
// inside a field of `capacity` characters. Only the length byte and the
// characters are written; the bytes behind them keep their values.
QByteArray readShortStringBytes(const QByteArray& bytes, int offset, int capacity);
QString readShortString(const QByteArray& bytes, int offset, int capacity);
void writeShortString(QByteArray& bytes, int offset, int capacity, const QString& value);
}
