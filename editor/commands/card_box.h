#pragma once

// A box of the card that can be moved or resized: a picture frame (1 or 2)
// or a text slot (0 to 4).
struct CardBox {
    enum class Kind { Frame, Text };

    Kind kind = Kind::Frame;
    int index = 1;

    static CardBox frame(int frame) { return CardBox{Kind::Frame, frame}; }
    static CardBox text(int slot) { return CardBox{Kind::Text, slot}; }
    bool operator==(const CardBox& other) const { return kind == other.kind && index == other.index; }
    bool operator!=(const CardBox& other) const { return !(*this == other); }
};
