#include "card/card_record.h"

#include <gtest/gtest.h>

TEST(CardRecord, NewCardHoldsDefaultPaperAndZeros)
{
    const CardRecord record = CardRecord::newCard();
    ASSERT_EQ(record.bytes().size(), 1496);
    EXPECT_EQ(record.CardWidth(), 793);
    EXPECT_EQ(record.CardHeight(), 559);
    EXPECT_EQ(record.bytes().mid(96), QByteArray(1496 - 96, '\0'));
}
