#include "tests/support/play_hands.h"

namespace kestrix::test {

void SetHeldHand(i32 seat, const std::string& text)
{
    Hands[seat] = SuitHand{};
    static const std::string ranks = "23456789TJQKA";
    i32 suit = 1, slot = 0;
    for (char ch : text) {
        if (ch == '.') {
            ++suit, slot = 0;
            continue;
        }
        const auto r = ranks.find(ch);
        if (r == std::string::npos || suit > 4 || slot >= 13) continue;
        TCardRec& c = Hands[seat][suit][++slot];
        c.Rank = static_cast<i32>(r) + 1;
        c.Suit = suit;
        c.Seat = seat;
    }
}

} // namespace kestrix::test
