#include "play/predicates/suit_lead_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

bool DummyTopTrumpOverLowTrump()
{
    const i32 t = DealState.TrumpSuit;
    const i32 n = HeldCount(CurSeat, t);
    if (!IsSuit(t) || n == 0) return false;
    if (RankOf(DummySeat(), t, 1) <= RankOf(CurSeat, t, n)) return false;
    return TrumpsAllAccounted() || SolidTrumps || DummyHasMasterTrump();
}

bool HasMasterInAnySuit(bool skipTrumps)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HasMasterCard()) return true;
    }
    return false;
}

bool FindMasterInAnySuit(bool skipTrumps)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HasMasterCard()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 DeclSideTrumpLen()
{
    // The declarer on lead reads the dummy's trumps; the dummy and the
    // defenders read the held counters. (The test used to ask whether
    // BidSeat's partner was the declarer, which turned the two round.)
    return IsSeat(BidSeat) && BidSeat == Auction.DeclarerSeat ? DummyTrumpLen() : BidSeatTrumpLen();
}

namespace {

// A suit CurSeat holds, six or more together, with the ace and king but
// not the queen dealt to the side; the trumps and long-marked suits as the
// finders skip them.
bool SideAKNoQSuit(i32 suit, bool allTrumps)
{
    if (allTrumps && suit == DealState.TrumpSuit) return false;
    CurSuit = suit;
    if (!allTrumps && IsCurSuitSideLong()) return false;
    return RankOf(CurSeat, suit, 1) != 0 && CombinedSuitLen() >= 6 && SideDealtTopHonours(suit, true) &&
           !SideDealtTopHonours(suit, false);
}

} // namespace

bool FindLongSuitSideAKNoQ()
{
    CursorScope keep(CurSuit);
    const bool allTrumps = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s)
        if (SideAKNoQSuit(s, allTrumps)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindLongestSuitSideAKNoQ()
{
    CursorScope keep(CurSuit);
    const bool allTrumps = TrumpsAllAccounted();
    i32 best = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SideAKNoQSuit(s, allTrumps) && (best == 0 || CombinedSuitLenOf(s) > CombinedSuitLenOf(best))) best = s;
    if (best == 0) return false;
    ChosenSuit = best;
    return true;
}

i32 StrongSideSuit = 0;

namespace {

// Cards of `floor` or higher among the top four cards of CurSeat and of its
// partner.
i32 SideHighCards(i32 suit, i32 floor)
{
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 4; ++k) n += RankOf(seat, suit, k) >= floor;
    return n;
}

} // namespace

i32 FindStrongSideSuit()
{
    StrongSideSuit = 0;
    if (!IsSeat(CurSeat)) return 0;
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        const i32 together = CombinedSuitLenOf(s), jacks = SideHighCards(s, kJack);
        if ((jacks >= 4 && together >= 7) || (jacks >= 3 && SideDealtTopHonours(s, false) && together >= 10))
            StrongSideSuit = s;
    }
    if (StrongSideSuit == 0)
        for (i32 s = 1; s <= 4; ++s)
            if (s != t && SideHighCards(s, kTen) >= 4 && CombinedSuitLenOf(s) >= 8) StrongSideSuit = s;
    return StrongSideSuit;
}

bool FirstSingletonPartnerVoid()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsExactly(CurSeat, s, 1) || RankOf(partner, s, 1) != 0) continue;
        CurSuit = s;
        if (HasMasterCard()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool OnlyLhoOutOfTrumps()
{
    const i32 t = DealState.TrumpSuit;
    return IsSeat(CurSeat) && IsSuit(t) && ShowedOutOf(LhoOf(CurSeat), t) && !ShowedOutOf(RhoOf(CurSeat), t);
}

bool OnlyRhoOutOfTrumps()
{
    const i32 t = DealState.TrumpSuit;
    return IsSeat(CurSeat) && IsSuit(t) && ShowedOutOf(RhoOf(CurSeat), t) && !ShowedOutOf(LhoOf(CurSeat), t);
}

bool OppTopTrumpJackPlus()
{
    const i32 t = DealState.TrumpSuit;
    return IsSeat(CurSeat) && (RankOf(LhoOf(CurSeat), t, 1) >= kJack || RankOf(RhoOf(CurSeat), t, 1) >= kJack);
}

bool FindMasterSingletonPartnerVoid()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (HoldsAtLeast(CurSeat, s, 2) || RankOf(PartnerOf(CurSeat), s, 1) != 0) continue;
        CurSuit = s;
        if (!HasMasterCard()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindFreshAKNoQFitSuit()
{
    CursorScope keep(CurSuit);
    const bool counted = TrumpsAllAccounted();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (PlayedRankOf(s, 1) != 0 || BidHand[s][3].Rank == 0 || !HoldsAtLeast(PartnerOf(CurSeat), s, 4)) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 7 || !SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false)) continue;
        if (counted ? s == DealState.TrumpSuit : IsCurSuitSideLong()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindKQxSuit()
{
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (RankOf(CurSeat, s, 1) != kKing || RankOf(CurSeat, s, 2) != kQueen || !HoldsAtLeast(CurSeat, s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool UnmarkedSideAceSuit()
{
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit || s == OpeningLd.Suit || RankOf(CurSeat, s, 1) != kAce || SuitLedMark(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PartnerWinnerNoOtherEntry() { return PartnerWinnerWhereVoid() && !FindPartnerEntry(true); }

bool DummyTopIsMasterInSuit(i32 suit)
{
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = DummySeat();
    CurSuit = suit;
    return IsSeat(CurSeat) && IsSuit(suit) && HasMasterCard();
}

bool DummyLongSuitOppsOpening()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSeat(CurSeat) || !IsSuit(l) || !DeclBidSideSuit(l) || OppFirstBidSuit() != l ||
        HoldsAtLeast(CurSeat, l, 3))
        return false;
    const TCardRec& third = LastTrick[3];
    return LastTrick[1].Rank >= kQueen && third.Seat == CurSeat && third.Rank >= kKing && third.Suit != l;
}

} // namespace kestrix
