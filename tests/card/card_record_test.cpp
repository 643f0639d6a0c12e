/*
 * These tests pin down the 1496-byte binary layout behind a card record and the rules for reading,
 * changing and comparing it. Most set fields and check the raw bytes at fixed offsets, or plant
 * raw bytes and look at what the record makes of them. The comparison test applies one change at a
 * time to a copy of a composed card. No state passes from one test to the next. The last test
 * covers the width and height arithmetic of the rectangles that frames and text slots take.
 */
#include "card/card_record.h"

#include <gtest/gtest.h>

TEST(CardRecord, NewCardHoldsDefaultPaperAndZerosElsewhere)
{
    const CardRecord record = CardRecord::newCard();
    // A wrong size ends the test here, since the offsets used below would mean nothing in a buffer
    // of another length.
    ASSERT_EQ(record.bytes().size(), 1496);
    const PaperConfig paper = record.paperConfig();
    EXPECT_EQ(paper.PaperIndex(), 0);
    EXPECT_EQ(paper.PaperWidth(), 210.0);
    EXPECT_EQ(paper.PaperLength(), 148.0);
    EXPECT_EQ(paper.Orientation(), 1);
    EXPECT_EQ(paper.UnitsIndex(), 0);
    EXPECT_EQ(record.CardWidth(), 793);
    EXPECT_EQ(record.CardHeight(), 559);
    EXPECT_EQ(record.bytes().mid(96), QByteArray(1496 - 96, '\0'));
    EXPECT_EQ(paper, DefaultPaperConfig());
}

TEST(CardRecord, FieldsLieAtTheirOffsetsLittleEndian)
{
    CardRecord record;
    record.setTransparentColor(0x00FF00FF);
    record.setBackgroundFile(QStringLiteral("template.bmp"));
    record.setPicUsed(2, true);
    record.setPicRect(2, CardRect{1, -2, 300, 400});
    record.setPicFile(1, QStringLiteral("pic1.bmp"));
    record.setTextSlotUsed(4, true);
    record.setTextSlotRtfFile(4, QStringLiteral("4.rtf"));
    const QByteArray& b = record.bytes();
    EXPECT_EQ(b.mid(96, 4), QByteArray::fromHex("ff00ff00"));
    EXPECT_EQ(b.mid(100, 13), QByteArray("\x0ctemplate.bmp"));
    // Frames count from 1 and lie 156 bytes apart: frame 1 starts at 184, frame 2 at 184 + 156 =
    // 340. The used byte comes first, the rectangle at +1 and the file name at +17.
    EXPECT_EQ(b.at(340), 1);
    EXPECT_EQ(b.mid(341, 8), QByteArray::fromHex("01000000feffffff"));
    EXPECT_EQ(b.mid(184 + 17, 9), QByteArray("\x08pic1.bmp"));
    // Text slots count from 0 and lie 199 bytes apart, so slot 4 starts at 496 + 796 = 1292 and
    // its file name at 1309.
    EXPECT_EQ(b.at(496 + 4 * 199), 1);
    // The literal is split because a hex escape takes in every hex digit after it, and the 4 would
    // become part of the length byte.
    EXPECT_EQ(b.mid(496 + 4 * 199 + 17, 6), QByteArray("\x05" "4.rtf"));
}

TEST(CardRecord, ShortStringWritesOnlyLengthAndCharacters)
{
    CardRecord record = CardRecord::fromBytes(QByteArray(1496, 'x'));
    record.setTextSlotRtfFile(0, QStringLiteral("0.rtf"));
    const QByteArray field = record.bytes().mid(496 + 17, 81);
    EXPECT_EQ(field.left(6), QByteArray("\x05" "0.rtf"));
    // The name takes 1 + 5 of the 81 bytes; the other 75 must still hold the filler they started
    // with.
    EXPECT_EQ(field.mid(6), QByteArray(75, 'x'));
    EXPECT_EQ(record.TextSlotRtfFile(0), QStringLiteral("0.rtf"));
}

TEST(CardRecord, ShortStringsUseTheAnsiCodePage)
{
    CardRecord record;
    record.setBackgroundFile(QStringLiteral("caf\u00e9 \u20ac.bmp"));
    // Ten characters become ten bytes, hence the length 0x0a. In UTF-8 the same name would take
    // 13.
    EXPECT_EQ(record.bytes().mid(100, 11), QByteArray("\x0a" "caf\xe9 \x80.bmp"));
    EXPECT_EQ(record.BackgroundFile(), QStringLiteral("caf\u00e9 \u20ac.bmp"));
}

TEST(CardRecord, ReadingTakesAtMost1496BytesAndKeepsTheRest)
{
    CardRecord record = CardRecord::fromBytes(QByteArray(1496, '\x11'));
    record.readFrom(QByteArray(1000, '\x22'));
    EXPECT_EQ(record.bytes().left(1000), QByteArray(1000, '\x22'));
    EXPECT_EQ(record.bytes().mid(1000), QByteArray(496, '\x11'));

    record.readFrom(QByteArray(2000, '\x33'));
    EXPECT_EQ(record.bytes(), QByteArray(1496, '\x33'));
}

namespace {
struct CompositionCase {
    const char* name;
    void (*change)(CardRecord&);
    bool same;
};

CardRecord composedCard()
{
    CardRecord record = CardRecord::newCard();
    record.setBackgroundFile(QStringLiteral("template.bmp"));
    record.setPicUsed(1, true);
    record.setPicRect(1, CardRect{10, 20, 110, 220});
    record.setPicFile(1, QStringLiteral("a.bmp"));
    return record;
}

// Reaches bytes that the setters cannot produce, such as padding or a used byte of 2. The edit is
// made on a copy, so the record changes only when it is rebuilt from those bytes.
void setRawByte(CardRecord& r, int offset, char value)
{
    QByteArray bytes = r.bytes();
    bytes[offset] = value;
    r = CardRecord::fromBytes(bytes);
}
}

TEST(CardRecord, SameCompositionComparesWhatThePictureDependsOn)
{
    // Frame 2 is unused in the base card, yet changing its file name still counts as a difference.
    // The name template.bmp ends at byte 112, so the byte planted at 141 is leftover space and
    // must not count.
    const CompositionCase cases[] = {
        {"paper index", [](CardRecord& r) { auto p = r.paperConfig(); p.setPaperIndex(6); r.setPaperConfig(p); }, true},
        {"orientation", [](CardRecord& r) { auto p = r.paperConfig(); p.setOrientation(0); r.setPaperConfig(p); }, true},
        {"paper width", [](CardRecord& r) { auto p = r.paperConfig(); p.setPaperWidth(1); r.setPaperConfig(p); }, true},
        {"text slot", [](CardRecord& r) { r.setTextSlotUsed(2, true); r.setTextSlotRect(2, CardRect{1, 2, 3, 4}); }, true},
        {"bytes behind a short string", [](CardRecord& r) { setRawByte(r, 100 + 1 + 40, 'z'); }, true},
        {"padding", [](CardRecord& r) { setRawByte(r, 182, 7); }, true},
        {"card width", [](CardRecord& r) { auto p = r.paperConfig(); p.setCardWidth(800); r.setPaperConfig(p); }, false},
        {"card height", [](CardRecord& r) { auto p = r.paperConfig(); p.setCardHeight(1); r.setPaperConfig(p); }, false},
        {"paper reserved", [](CardRecord& r) { auto p = r.paperConfig(); p.setPaperReserved(3, 1); r.setPaperConfig(p); }, false},
        {"transparent colour", [](CardRecord& r) { r.setTransparentColor(0xFFFFFF); }, false},
        {"background letter case", [](CardRecord& r) { r.setBackgroundFile(QStringLiteral("Template.bmp")); }, false},
        {"used byte 2 against 1", [](CardRecord& r) { setRawByte(r, 184, 2); }, false},
        {"frame 2 used", [](CardRecord& r) { r.setPicUsed(2, true); }, false},
        {"frame 1 rectangle", [](CardRecord& r) { r.setPicRect(1, CardRect{10, 20, 111, 220}); }, false},
        {"frame 2 file", [](CardRecord& r) { r.setPicFile(2, QStringLiteral("b.bmp")); }, false},
    };
    const CardRecord base = composedCard();
    for (const CompositionCase& c : cases) {
        CardRecord changed = base;
        c.change(changed);
        EXPECT_EQ(SameComposition(base, changed), c.same) << c.name;
        // Asked both ways round, so that the answer cannot depend on which record comes first.
        EXPECT_EQ(SameComposition(changed, base), c.same) << c.name;
    }
}

TEST(CardRecord, UsedByteTwoCountsAsUsed)
{
    CardRecord record;
    setRawByte(record, 184, 2);
    EXPECT_TRUE(record.PicUsed(1));
    EXPECT_EQ(record.PicUsedByte(1), 2);
}

TEST(CardRect, SizesOfEdgesFarApartAreExact)
{
    // Edges at -2000000000 and 2000000000 lie 4000000000 apart, more than 32 bits signed can hold,
    // so the sizes are 64-bit. Inverted edges keep their negative sign.
    const struct {
        CardRect rect;
        qint64 width, height;
    } cases[] = {
        {CardRect{10, 20, 110, 70}, 100, 50},
        {CardRect{-2000000000, 0, 2000000000, 50}, 4000000000LL, 50},
        {CardRect{2000000000, 0, -2000000000, 50}, -4000000000LL, 50}, // inverted: no positive size
        {CardRect{0, INT32_MIN, 1, INT32_MAX}, 1, 4294967295LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect.width(), c.width);
        EXPECT_EQ(c.rect.height(), c.height);
    }
}
