#pragma once
#include <QByteArray>
#include <QtGlobal>

// The paper configuration: the first 96 bytes of the card record, also handled
// by itself by the paper-set dialog. Held as its bytes; padding bytes that a
// file carries pass through unchanged.
class PaperConfig {
public:
    static constexpr int Size = 96;

    PaperConfig(); // all bytes 0
    explicit PaperConfig(const QByteArray& bytes); // exactly Size bytes are taken, missing ones are 0

    qint32 PaperIndex() const;
    void setPaperIndex(qint32 value);
    double PaperWidth() const;
    void setPaperWidth(double value);
    double PaperLength() const;
    void setPaperLength(double value);
    qint32 Orientation() const; // 0 portrait, 1 landscape
    void setOrientation(qint32 value);
    double MarginTop() const;
    void setMarginTop(double value);
    double MarginLeft() const;
    void setMarginLeft(double value);
    double MarginBottom() const;
    void setMarginBottom(double value);
    double MarginRight() const;
    void setMarginRight(double value);
    qint32 UnitsIndex() const; // "MM", "Inches", "Pixes", "Characters", "Native"
    void setUnitsIndex(qint32 value);
    qint32 CardWidth() const;
    void setCardWidth(qint32 value);
    qint32 CardHeight() const;
    void setCardHeight(qint32 value);
    qint32 PaperReserved(int index) const; // index 0..3
    void setPaperReserved(int index, qint32 value);

    const QByteArray& bytes() const { return m_bytes; }
    bool operator==(const PaperConfig& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const PaperConfig& other) const { return !(*this == other); }

private:
    QByteArray m_bytes;
};

// The first paper row, 210 mm by 148 mm in landscape, 793 by 559 pixels; every
// padding byte 0.
PaperConfig DefaultPaperConfig();
