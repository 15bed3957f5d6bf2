#include "ui/card_glyphs.h"

namespace kestrix {

WideChar SuitGlyph(i32 suit, bool upright)
{
    switch (suit) {
    case 1: return upright ? 'z' : 'x';
    case 2: return upright ? 'X' : 'Z';
    case 3: return upright ? 'v' : 'b';
    case 4: return '/';
    default: return ' ';
    }
}

WideChar DealtCardSuitGlyph(bool upright)
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return ' ';
    return SuitGlyph(DealtHands[EvalSeat][DealCardIdx].Suit, upright);
}

std::string PictureResName(const TCardRec& card)
{
    static const char suitLetter[] = {' ', 'S', 'H', 'C', 'D'};
    if (card.Suit < 1 || card.Suit > 4) return {};
    char rank = 0;
    if (card.Rank == kJack) rank = 'J';
    else if (card.Rank == kQueen) rank = 'Q';
    else if (card.Rank == kKing) rank = 'K';
    else if (card.Rank == kAce && card.Suit == 1) rank = 'A';
    if (!rank) return {};
    return std::string{rank, suitLetter[card.Suit]};
}

std::string DealtPictureResName()
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return {};
    return PictureResName(DealtHands[EvalSeat][DealCardIdx]);
}

} // namespace kestrix
