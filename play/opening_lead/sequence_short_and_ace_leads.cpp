// Three leads the opening-lead turn asks for by name: the top of a long honour
// sequence, the lowest card of the shortest suit beside partner's, and the
// first ace. They only choose: CurSuit and CurCardIdx (ChosenCardIdx for
// the short suit) with Done set; the turn plays the card.
#include "play/opening_lead/opening_lead.h"

#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

void LeadTopOfLongSequence(bool& Done)
{
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || OwnRank(s, 1) < kJack || OwnRank(s, 2) != OwnRank(s, 1) - 1 || OwnHeldCount(s) < 4) continue;
        CurSuit = s;
        CurCardIdx = 1;
        Done = true;
        return;
    }
    if (!SuitContract) return;
    TCallRec fourth;
    OppFourthBid(fourth);
    if (fourth.Strain != Auction.Contract.Strain || OwnHeldCount(t) == 0) return;
    CurSuit = t;
    CurCardIdx = OwnRank(t, 1) >= kJack && OwnRank(t, 2) == OwnRank(t, 1) - 1 ? 1 : OwnHeldCount(t);
    Done = true;
}

bool ShortestOtherSuitLowLead()
{
    struct TCandidate {
        i32 Suit;
        i32 Against[3];  // 0 ends the list
    };
    struct TOrder {
        TCandidate C[3];
    };
    // By partner's suit: the candidates in order, each with the suits its
    // dealt length must not exceed.
    static constexpr TOrder kOrders[5] = {
        {},
        {{{kHearts, {kClubs, kDiamonds, 0}}, {kClubs, {kDiamonds, kHearts, 0}}, {kDiamonds, {kHearts, kClubs, 0}}}},
        {{{kSpades, {kClubs, kDiamonds, 0}}, {kClubs, {kDiamonds, kSpades, 0}}, {kDiamonds, {kSpades, kClubs, 0}}}},
        {{{kHearts, {kClubs, kDiamonds, 0}}, {kSpades, {kClubs, kDiamonds, 0}}, {kDiamonds, {kSpades, kHearts, kClubs}}}},
        {{{kHearts, {kSpades, kClubs, 0}}, {kSpades, {kClubs, kHearts, 0}}, {kClubs, {kSpades, kHearts, kDiamonds}}}},
    };
    const i32 p = PartnerBidSuit();
    if (!IsSuit(p)) return false;
    for (const TCandidate& c : kOrders[p].C) {
        bool shortest = DealtRankOf(c.Suit, 1) != 0;
        for (i32 other : c.Against)
            if (other != 0 && DealtCountOf(c.Suit) > DealtCountOf(other)) shortest = false;
        if (!shortest) continue;
        CurSuit = c.Suit;
        ChosenCardIdx = BidSeatCurSuitLen();
        return true;
    }
    return false;
}

void LeadFirstAce(bool& Done)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 1) != kAce) continue;
        CurSuit = s;
        CurCardIdx = 1;
        Done = true;
        return;
    }
}

} // namespace kestrix
