/*
 * Keeps a paper configuration as one block of bytes in its stored layout. Each getter and setter
 * reads or writes its field in that block at a fixed offset through the RecordBytes helpers, so
 * there is no separate copy of a value to keep in step. Bytes that belong to no field stay as they
 * were loaded.
 */
#include "card/paper_config.h"

#include "card/record_bytes.h"

using namespace RecordBytes;

namespace {
// Byte positions in the stored block. Moving one would misread cards already saved. The 4-byte
// fields at 0 and 24 are each followed by 4 bytes of padding, which puts the doubles on multiples
// of 8.
enum Offset {
    kPaperIndex = 0,
    kPaperWidth = 8,
    kPaperLength = 16,
    kOrientation = 24,
    kMarginTop = 32,
    kMarginLeft = 40,
    kMarginBottom = 48,
    kMarginRight = 56,
    kUnitsIndex = 64,
    kCardWidth = 68,
    kCardHeight = 72,
    kPaperReserved = 76,
};
}

PaperConfig::PaperConfig()
    : m_bytes(Size, '\0')
{
}

// Longer input is cut and shorter input is filled with zeros, so the block is Size bytes long
// whatever is passed and missing fields read as 0. The values themselves are not checked.
PaperConfig::PaperConfig(const QByteArray& bytes)
    : m_bytes(bytes.left(Size))
{
    m_bytes.append(Size - m_bytes.size(), '\0');
}

qint32 PaperConfig::PaperIndex() const { return readInt32(m_bytes, kPaperIndex); }
void PaperConfig::setPaperIndex(qint32 value) { writeInt32(m_bytes, kPaperIndex, value); }
double PaperConfig::PaperWidth() const { return readDouble(m_bytes, kPaperWidth); }
void PaperConfig::setPaperWidth(double value) { writeDouble(m_bytes, kPaperWidth, value); }
double PaperConfig::PaperLength() const { return readDouble(m_bytes, kPaperLength); }
void PaperConfig::setPaperLength(double value) { writeDouble(m_bytes, kPaperLength, value); }
qint32 PaperConfig::Orientation() const { return readInt32(m_bytes, kOrientation); }
void PaperConfig::setOrientation(qint32 value) { writeInt32(m_bytes, kOrientation, value); }
double PaperConfig::MarginTop() const { return readDouble(m_bytes, kMarginTop); }
void PaperConfig::setMarginTop(double value) { writeDouble(m_bytes, kMarginTop, value); }
double PaperConfig::MarginLeft() const { return readDouble(m_bytes, kMarginLeft); }
void PaperConfig::setMarginLeft(double value) { writeDouble(m_bytes, kMarginLeft, value); }
double PaperConfig::MarginBottom() const { return readDouble(m_bytes, kMarginBottom); }
void PaperConfig::setMarginBottom(double value) { writeDouble(m_bytes, kMarginBottom, value); }
double PaperConfig::MarginRight() const { return readDouble(m_bytes, kMarginRight); }
void PaperConfig::setMarginRight(double value) { writeDouble(m_bytes, kMarginRight, value); }
qint32 PaperConfig::UnitsIndex() const { return readInt32(m_bytes, kUnitsIndex); }
void PaperConfig::setUnitsIndex(qint32 value) { writeInt32(m_bytes, kUnitsIndex, value); }
qint32 PaperConfig::CardWidth() const { return readInt32(m_bytes, kCardWidth); }
void PaperConfig::setCardWidth(qint32 value) { writeInt32(m_bytes, kCardWidth, value); }
qint32 PaperConfig::CardHeight() const { return readInt32(m_bytes, kCardHeight); }
void PaperConfig::setCardHeight(qint32 value) { writeInt32(m_bytes, kCardHeight, value); }
// The words lie one after another, 4 bytes each: index 2 is at 76 + 8 = 84. DefaultPaperConfig
// writes indexes 0 to 3.
qint32 PaperConfig::PaperReserved(int index) const { return readInt32(m_bytes, kPaperReserved + 4 * index); }
void PaperConfig::setPaperReserved(int index, qint32 value) { writeInt32(m_bytes, kPaperReserved + 4 * index, value); }

// Holds the same values as PaperRows::paperConfig(0, true), row 0 in landscape, so a change to one
// needs the same change in the other.
PaperConfig DefaultPaperConfig()
{
    PaperConfig config; // padding words are 0
    config.setPaperIndex(0);
    config.setPaperWidth(210.0);
    config.setPaperLength(148.0);
    config.setOrientation(1);
    config.setMarginTop(0.0);
    config.setMarginLeft(0.0);
    config.setMarginBottom(0.0);
    config.setMarginRight(0.0);
    config.setUnitsIndex(0);
    // The pixel size of 210 x 148 mm at 96 pixels per inch, rounded down from 793.70 and 559.37.
    config.setCardWidth(793);
    config.setCardHeight(559);
    for (int i = 0; i < 4; ++i)
        config.setPaperReserved(i, 0);
    return config;
}
