// After our reverse, partner raised the agreed minor: the opener shows the
// better-topped of the two suits the side has not named, or a singleton,
// or passes without both opponents' suits stopped. The call is made here.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"

namespace kestrix {

namespace {

// The two suits the side has not named, for each pair of named strains;
// the second is taken when their top cards are equal.
struct UnnamedPair {
    WideChar NamedA, NamedB;
    i32 First, Second;
};

constexpr UnnamedPair kUnnamedPairs[] = {
    {'s', 'h', kClubs, kDiamonds},  {'s', 'd', kClubs, kHearts},  {'s', 'c', kDiamonds, kHearts},
    {'h', 'd', kClubs, kSpades},    {'c', 'd', kHearts, kSpades}, {'c', 'h', kDiamonds, kSpades},
};

// The unnamed suit with the strictly higher top card (a void counts 0);
// 'b' when the two strains are no pair of the table.
WideChar BetterToppedUnnamedSuit(WideChar a, WideChar b)
{
    for (const UnnamedPair& p : kUnnamedPairs) {
        if (!((p.NamedA == a && p.NamedB == b) || (p.NamedA == b && p.NamedB == a))) continue;
        const i32 chosen = RankAt(p.First, 1) > RankAt(p.Second, 1) ? p.First : p.Second;
        return SuitToLetter(chosen);
    }
    return 'b';
}

void PassForTheSeat()
{
    PassBid();
    CountPass();
    PassChosenF = true;
}

} // namespace

void ReverseControlBid()
{
    const WideChar agreed = SideAgreedSuit();
    TCallRec ownFirstBid = kEmptyCall;
    SideFirstBid(ownFirstBid);
    WideChar bidStrain = BetterToppedUnnamedSuit(ownFirstBid.Strain, agreed);
    if (bidStrain == 'b' && HasSingleton()) bidStrain = SuitOfLength(1);
    if (bidStrain != 'b') {
        MakeBid(bidStrain);
        return;
    }
    const bool stopsBoth = StopsOppSuit(true) && StopsOppSuit(false);
    if (ownFirstBid.By == BidLetter && AdjPts < 22 && ContractLevelChar() >= '3' && !stopsBoth) {
        PassForTheSeat();
        return;
    }
    // Nothing chosen. The caller returns as soon as this routine does and
    // makes no call of its own, so the turn would end without one: the seat
    // passes here too.
    PassForTheSeat();
}

} // namespace kestrix
