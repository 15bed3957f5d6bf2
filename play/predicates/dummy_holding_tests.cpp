#include "play/predicates/dummy_holding_tests.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 D(i32 k) { return RankOf(DummySeat(), CurSuit, k); }

} // namespace

bool AKTenOverDummyJack()
{
    return OwnRankInCurSuit(2) == kKing && ((OwnRankInCurSuit(3) == kTen && D(2) == kJack) || (OwnRankInCurSuit(3) == kJack && D(1) == kQueen));
}

bool AKOverDummyQueen() { return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kKing && D(1) == kQueen; }

bool AQJxOverDummyKxx()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == CurSuit || IsAuctionSuit(s)) continue;
        if (HoldsExactly(CurSeat, s, 4) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && OwnRank(s, 3) == kJack &&
            HoldsExactly(DummySeat(), s, 3) && DummyRank(s, 1) == kKing)
            return true;
    }
    return false;
}

bool AJ9OverDummyQ10()
{
    return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kJack && OwnRankInCurSuit(3) == kNine && D(1) == kQueen && D(2) == kTen;
}

bool AKxOverDummyJackLong()
{
    const i32 ls = DummyShape.LongSuit;
    return IsSuit(ls) && OwnRank(ls, 2) == kKing && DummyRank(ls, 2) == kJack && HoldsAtLeast(CurSeat, ls, 3);
}

bool DummySecondBelowOwn() { return D(2) < OwnRankInCurSuit(2); }

bool DummySingletonKing()
{
    CursorScope keep(CurSeat, SavedSeat);
    SavedSeat = CurSeat;
    CurSeat = DummySeat();
    return HoldsExactly(CurSeat, CurSuit, 1) && OwnRankInCurSuit(1) == kKing;
}

bool CardAboveDummyTopOut()
{
    for (i32 r = D(1) + 1; r <= kAce; ++r)
        if (!IsRankPlayed(r)) return true;
    return false;
}

bool FindAKSuitSafeFromDummy()
{
    if (!FindAKSuit()) return false;
    const i32 s = ChosenSuit, d = DummySeat(), t = DealState.TrumpSuit;
    if (s == t) return false;
    return HoldsAtLeast(d, s, 2) || (SuitContract && !HoldsAtLeast(d, t, 1) && s != DummyShape.LongSuit) ||
           !SuitContract;
}

bool DummyGuardedKingOrRuff()
{
    const i32 d = DummySeat(), t = DealState.TrumpSuit;
    if (D(1) == kKing && HoldsAtLeast(d, CurSuit, 2)) return true;
    if (!SuitContract || !HoldsExactly(d, CurSuit, 1)) return false;
    if (HoldsAtLeast(d, t, 5) && !(DealtRankOf(CurSuit, 1) == kKing && DealtRankOf(CurSuit, 2) != 0)) return true;
    return HoldsAtLeast(d, t, 3) && FindAKSuitSafeFromDummy();
}

bool SideBidSuitOverDummyLong()
{
    const i32 ls = DummyShape.LongSuit, s = CurSuit;
    if (!IsSuit(ls) || !IsSuit(s)) return false;
    const i32 w = WinningCard.Rank;
    if (w < kQueen || D(1) == 0 || D(1) > kNine || !HoldsAtLeast(DummySeat(), ls, 6) || OwnRankInCurSuit(1) <= w) return false;
    if (!(OwnRank(ls, 2) == kKing || HoldsAtLeast(CurSeat, ls, 4))) return false;
    if (LetterToSuit(OppAgreedSuit()) == ls || HoldsAtLeast(CurSeat, s, 4)) return false;
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    const bool sideSuit = SideAgreedSuitNum() == s || (first.By == PartnerLetter() && SideFirstBidSuit() == s);
    return sideSuit && DummyRank(ls, 2) >= kTen;
}

bool CanAttackDummyLongSuit()
{
    const i32 dummy = DummySeat();
    const i32 own = OwnRankInCurSuit(1);
    if (WinningCard.Rank < kQueen || WinningCard.Rank >= own || D(1) > kNine) return false;
    const i32 ls = DummyShape.LongSuit;
    if (!IsSuit(ls) || !HoldsAtLeast(dummy, ls, 6) || RankOf(dummy, ls, 2) < kTen) return false;
    if (OwnRank(ls, 2) != kKing && !OwnHoldsAtLeast(ls, 4)) return false;
    if (SuitToLetter(ls) == OppAgreedSuit() || OwnHoldsAtLeast(CurSuit, 4)) return false;
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    const bool partnersSuit = first.By == PartnerLetter() && LetterToSuit(first.Strain) == CurSuit;
    return CurSuit == SideAgreedSuitNum() || partnersSuit;
}

bool AQOverDummyKing() { return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kQueen && D(1) == kKing; }

bool AJOverDummyKQ()
{
    return OwnRankInCurSuit(1) == kAce && OwnRankInCurSuit(2) == kJack && D(1) == kKing && D(2) == kQueen;
}

bool HasSideSuitHonourSecond()
{
    const i32 dummy = DummySeat(), led = CurrentTrick[1].Suit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == led) continue;
        if (HoldsAtLeast(dummy, s, 2) && OwnRank(s, 2) == kKing) return true;
        if (HoldsAtLeast(dummy, s, 3) && OwnHoldsAtLeast(s, 3) && OwnRank(s, 2) >= kQueen) return true;
    }
    return false;
}

bool PlanShortSideSuitVsDummy()
{
    const i32 dummy = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == CurSuit) continue;
        // Guards against planning a lead from a suit CurSeat does not hold.
        if (RankOf(dummy, s, 1) > kJack || !OwnHoldsAtLeast(s, 1) || OwnHoldsAtLeast(s, 3) || PlayedAtLeast(s, 2))
            continue;
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    return false;
}

} // namespace kestrix
