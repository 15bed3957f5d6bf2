#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_fit_six_or_seven.h"

namespace kestrix {

namespace {

bool BidSeatIsDeclarerOnLead() { return IsSeat(BidSeat) && BidSeat == Auction.DeclarerSeat; }
bool BidSeatIsDummyOnLead() { return IsSeat(BidSeat) && BidSeat == DummySeat(); }

// The opponents' cards of CurSuit: 13 less those played and the side's.
i32 OppsCardsOfCurSuit() { return 13 - PlayedCountOf(CurSuit) - SideSuitLen(); }

// Two ranks next to each other; an empty slot touches nothing.
bool Adjacent(i32 a, i32 b) { return a != 0 && b != 0 && (a - b == 1 || b - a == 1); }
// The card at `slot` is `gap` ranks below the top card of the same hand.
bool BelowTop(i32 seat, i32 suit, i32 slot, i32 gap)
{
    const i32 r = RankOf(seat, suit, slot);
    return r != 0 && r == RankOf(seat, suit, 1) - gap;
}

// Whether the declarer held six or seven cards of `suit` at the start of
// play, read from the declaring hand on lead; a defender gives false.
bool DeclarerHeldSixOrSeven(i32 suit)
{
    const i32 n = CombinedSuitLenOf(suit), h = HandSuitLenOf(suit);
    auto sixOrSeven = [](i32 k) { return k == 6 || k == 7; };
    if (BidSeatIsDeclarerOnLead()) return sixOrSeven(n - h);
    if (BidSeatIsDummyOnLead()) return sixOrSeven(h);
    return false;
}

} // namespace

bool OppsHoldNoneOfSuit() { return IsSuit(CurSuit) && OppsCardsOfCurSuit() == 0; }

void MarkGoodSuitHonours()
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || !IsSeat(CurSeat)) return;
    const i32 p = PartnerOf(CurSeat);
    auto own = [&](i32 k) { return RankOf(CurSeat, s, k); };
    auto par = [&](i32 k) { return RankOf(p, s, k); };
    if (own(2) == kKing || par(2) == kKing || (own(1) >= kKing && par(1) >= kKing)) GoodTrumpHonours = true;
    else if (RankOf(DummySeat(), s, 1) == kQueen && RankOf(DummySeat(), s, 3) == 0 && own(1) == kAce &&
             own(4) == kNine && SideTrumpLen == 9)
        GoodTrumpHonours = true;
}

bool SuitFitSixOrSevenLong()
{
    if (!IsSuit(CurSuit)) return false;
    if (!GoodTrumpHonours) MarkGoodSuitHonours();
    return GoodTrumpHonours && DeclarerHeldSixOrSeven(CurSuit);
}

bool TrumpFitHoldBackTest()
{
    if (TrumpsAllAccounted()) return false;
    const bool oppAfterDeclarerOut = (BidSeatIsDummyOnLead() && OnlyRhoOutOfTrumps()) ||
                                     (BidSeatIsDeclarerOnLead() && OnlyLhoOutOfTrumps());
    if (!oppAfterDeclarerOut && CardsPlayedByCurSeat() != 0) return false;
    if (!TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() || DummyShape.HCP >= 19) return false;
    SkipLongFitF = true;
    return true;
}

bool SideTopTrumpsDrawRest()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 p = PartnerOf(CurSeat);
    const i32 own = HeldCount(CurSeat, t), par = HeldCount(p, t);
    if (!SideHasMasterCard() || own == 0) return false;
    switch (OppsCardsOfCurSuit()) {
    case 1: return true;
    case 2:
        return (par > 0 && (BelowTop(CurSeat, t, 2, 1) || BelowTop(p, t, 2, 1) ||
                            Adjacent(RankOf(CurSeat, t, 1), RankOf(p, t, 1)))) ||
               HasTwoTopWinners();
    case 3:
        if (own >= 3 && par >= 2 && Adjacent(RankOf(CurSeat, t, 1), RankOf(p, t, 1)) &&
            Adjacent(RankOf(CurSeat, t, 2), RankOf(p, t, 2)))
            return true;
        return BelowTop(CurSeat, t, 3, 2) || BelowTop(p, t, 3, 2) || HasThreeTopWinners();
    default: return false;
    }
}

namespace {

// A side suit marked long where partner is shorter with one or two cards
// under the side's master.
bool LongSuitWithTrumpControl()
{
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        const i32 n = HeldCount(p, s);
        if (n < 1 || n > 2) continue;
        CurSuit = s;
        if (SideHasMasterCard() && IsCurSuitSideLong() && PartnerShorterInSuit()) return true;
    }
    return false;
}

} // namespace

bool TrumpsCountedLongSuitReady()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!RankAccountedFor(kJack) || !LongSuitWithTrumpControl()) return false;
    CurSuit = t;
    if (!HasMasterCard() && !PartnerTopIsWinner(false)) return false;
    const i32 k = OppsCardsOfCurSuit();
    return k == 3 || (k == 4 && (HasTwoTopWinners() || PartnerTopTwoAreWinners()));
}

bool TrumpAceTenHolding()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat) || !IsTrumpSideLongSuit()) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return !RankAccountedFor(kKing) && RankOf(CurSeat, t, 1) == kAce && RankOf(CurSeat, t, 2) >= kTen &&
           RankOf(PartnerOf(CurSeat), t, 1) >= kTen;
}


bool ShortSuitOverTrumpsPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return AnySuitPasses(
        [p](i32 s) { return !SideHasMasterCard() && HeldCount(p, s) == 0 && BidSeatCurSuitLen() >= DeclSideTrumpLen(); },
        ScanSuits::SideOnly);
}

bool SuitNearTrumpLenPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return AnySuitPasses(
        [p](i32 s) {
            return HeldCount(p, s) == 0 && RankOf(CurSeat, s, 2) < kQueen && BidSeatCurSuitLen() + 2 > DeclSideTrumpLen();
        },
        ScanSuits::SideOnly);
}

bool CanRuffPartnersSuit()
{
    // Partner's top card has to be there to be "the ten or lower": a suit
    // both hands are void in gives no ruff.
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return AnySuitPasses(
        [p](i32 s) {
            const i32 top = RankOf(p, s, 1);
            return HeldCount(CurSeat, s) == 0 && top != 0 && top <= kTen && PartnerSuitLen(false) <= BidSeatTrumpLen();
        },
        ScanSuits::SideOnly);
}

bool FindLastOutstandingCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            return PlayedCountOf(s) == 12 && HeldCount(CurSeat, s) > 0 && HeldCount(p, DealState.TrumpSuit) > 0;
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
