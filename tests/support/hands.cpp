#include "tests/support/hands.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace kestrix::test {

void SetDealtHandSHCD(i32 seat, const std::string& text)
{
    constexpr std::string_view kRanks = "23456789TJQKA";
    auto& hand = DealtHands[seat];
    for (auto& card : hand) card = TCardRec{};
    long k = 1;
    i32 suit = 1;
    for (char c : text) {
        if (c == '.') {
            ++suit;
            continue;
        }
        const auto pos = kRanks.find(c);
        if (pos == std::string_view::npos || suit > 4 || k > 13)
            throw std::invalid_argument("bad hand text: " + text);
        TCardRec card;
        card.Rank = static_cast<i32>(pos) + 1;
        card.Suit = suit;
        card.Seat = seat;
        hand[k++] = card;
    }
    std::stable_sort(hand.begin(), hand.begin() + (k - 1), [](const TCardRec& a, const TCardRec& b) {
        return a.Suit != b.Suit ? a.Suit < b.Suit : a.Rank > b.Rank;
    });
}

} // namespace kestrix::test
