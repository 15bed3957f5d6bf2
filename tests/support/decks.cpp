#include "tests/support/decks.h"

#include <algorithm>
#include <random>

#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"

namespace kestrix::test {

std::vector<TCardRec> MakeDeck(unsigned seed)
{
    std::vector<TCardRec> deck(52);
    for (int k = 0; k < 52; ++k) deck[k].Rank = k % 13 + 1, deck[k].Suit = k / 13 + 1;
    std::mt19937 g(seed);
    std::shuffle(deck.begin(), deck.end(), g);
    return deck;
}

void LoadDeck(const std::vector<TCardRec>& pack)
{
    for (int k = 1; k <= 52; ++k) Deck[k] = pack[k - 1];
}

void RedealBySouth(const std::vector<TCardRec>& pack)
{
    SetUpNewDeal();
    SameDealerF = true;
    LoadDeck(pack);
    Auction.Dealer = 4;  // the redeal steps back one seat: South deals
}

} // namespace kestrix::test
