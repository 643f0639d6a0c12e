#pragma once
#include "card/paper_config.h"

#include <QByteArray>
#include <QRect>
#include <QString>

// A rectangle of the card record: Left, Top, Right, Bottom in card pixels
// relative to the card's top-left corner.
struct CardRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    // In 64 bits: the edges of a damaged card file may lie 4 billion apart.
    qint64 width() const { return qint64(Right) - Left; }
    qint64 height() const { return qint64(Bottom) - Top; }
    bool operator==(const CardRect& o) const { return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom; }
    bool operator!=(const CardRect& o) const { return !(*this == o); }
};

// The 1496-byte card record, the content of Card.crd. Held as its bytes: every
// field is read and written at its offset, so bytes that nothing interprets
// survive a load and save unchanged.
class CardRecord {
public:
    static constexpr int Size = 1496;
    static constexpr int FrameCount = 2;    // frames are numbered 1 and 2
    static constexpr int TextSlotCount = 5; // slots are numbered 0 to 4
    static constexpr int BackgroundFileCapacity = 80;
    static constexpr int PicFileCapacity = 138;
    static constexpr int RtfFileCapacity = 80;

    CardRecord(); // all bytes 0
    // The record of a new card: the default paper configuration, every other byte 0.
    static CardRecord newCard();
    // A record made of exactly these bytes (missing ones 0, extra ones dropped).
    static CardRecord fromBytes(const QByteArray& bytes);

    // The reading rule of the card file: up to Size bytes from the start
    // replace the record's; the rest of the record keeps its values.
    void readFrom(const QByteArray& data);
    const QByteArray& bytes() const { return m_bytes; }

    PaperConfig paperConfig() const;
    void setPaperConfig(const PaperConfig& config);
    qint32 CardWidth() const;
    qint32 CardHeight() const;

    qint32 TransparentColor() const; // 0x00BBGGRR
    void setTransparentColor(qint32 color);
    QString BackgroundFile() const;
    QByteArray BackgroundFileBytes() const;
    void setBackgroundFile(const QString& name);

    // Picture frames, frame = 1 or 2.
    quint8 PicUsedByte(int frame) const;
    bool PicUsed(int frame) const { return PicUsedByte(frame) != 0; }
    void setPicUsed(int frame, bool used);
    CardRect PicRect(int frame) const;
    void setPicRect(int frame, const CardRect& rect);
    QString PicFile(int frame) const;
    QByteArray PicFileBytes(int frame) const;
    void setPicFile(int frame, const QString& name);

    // Text slots, slot = 0 to 4.
    quint8 TextSlotUsedByte(int slot) const;
    bool TextSlotUsed(int slot) const { return TextSlotUsedByte(slot) != 0; }
    void setTextSlotUsed(int slot, bool used);
    CardRect TextSlotRect(int slot) const;
    void setTextSlotRect(int slot, const CardRect& rect);
    QString TextSlotRtfFile(int slot) const;
    void setTextSlotRtfFile(int slot, const QString& name);

    bool operator==(const CardRecord& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CardRecord& other) const { return !(*this == other); }

private:
    CardRect readRect(int offset) const;
    void writeRect(int offset, const CardRect& rect);

    QByteArray m_bytes;
};

// True when the two records give the same composed picture: card size,
// PaperReserved, TransparentColor, BackgroundFile (case-sensitive) and, for
// both frames, the Used byte as it is, the rectangle and the file name.
bool SameComposition(const CardRecord& a, const CardRecord& b);

// Whether the canvas can draw a card of this size: at most 32767 pixels a side
// and kMaxPicturePixels (256 M) in all, the limit of every picture of a card,
// so that a damaged card file or paper cannot ask for gigabytes. Sizes below a pixel draw nothing but are not refused here.
bool CardSizeDrawable(qint64 width, qint64 height);

