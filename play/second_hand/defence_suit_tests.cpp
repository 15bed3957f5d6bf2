#include "play/second_hand/defence_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/own_side_holdings.h"
#include "play/second_hand/trick_tests.h"
#include "play/predicates/side_counts.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {


namespace {

i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 C(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
i32 P(i32 s, i32 k) { return RankOf(Partner(), s, k); }
i32 Led() { return CurrentTrick[1].Suit; }
i32 T() { return DealState.TrumpSuit; }

} // namespace

bool LedFitSplitEvenly()
{
    CurSuit = Led();
    const i32 n = CombinedSuitLen();
    return n < 7 && n - HandSuitLenOf(CurSuit) == n / 2;
}

bool ShortWeakSuitPartnerRuffs()
{
    CurSuit = T();
    const i32 w = ShortWeakSuit;
    return IsSuit(T()) && SideTrumpLen >= 8 && IsSuit(w) && HoldsAtLeast(CurSeat, w, 1) && C(w, 1) < kNine &&
           !HoldsAtLeast(Partner(), w, 1) && P(T(), 1) != 0 && P(T(), 1) < kNine;
}

bool KingGuardOrPartnerVoid()
{
    const i32 s = Led();
    return C(s, 2) == kKing || (C(s, 1) == kKing && C(s, 3) == 0) || (!HoldsAtLeast(Partner(), s, 1) && C(s, 2) <= kNine);
}

bool SecondUnderWinnerNoKingGuard()
{
    const i32 s = Led(), w = WinningCard.Rank;
    const bool below = WinningCard.Suit == s && C(s, 2) < w;
    if (C(s, 1) == kQueen && C(s, 4) == 0 && C(s, 2) < kJack && P(s, 1) < kJack && below) return false;
    return !KingGuardOrPartnerVoid() && below;
}

bool AceOverDummyLongSuit()
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (C(s, 1) == kAce && C(s, 2) < RankOf(d, s, 2) && s == DummyShape.LongSuit) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool PartnerHoldsTwoPlus() { return HoldsAtLeast(Partner(), CurSuit, 2); }

bool HeldEqualsCountedLen3Plus()
{
    return IsSuit(CurSuit) && HeldLenRef(CurSuit) == CountedLenRef(CurSuit) && HeldLenRef(CurSuit) >= 3;
}

bool RuffToReachPartnerMaster()
{
    if (!SuitContract || !IsSuit(T())) return false;
    CursorScope keep(CurSuit);
    i32 s = 0, others = 0;
    for (i32 u = 1; u <= 4; ++u) {
        if (u == T()) continue;
        CurSuit = u;
        if (!PartnerTopIsUnruffedMaster()) continue;
        if (!HoldsAtLeast(CurSeat, u, 1)) {
            if (s != 0) ++others;
            s = u;
        } else {
            ++others;
        }
    }
    if (s == 0 || others > 0) return false;
    const i32 t = T(), bt = BidSeatTrumpLen(), dt = DummyTrumpLen(), pt1 = P(t, 1);
    if (IsDeclarer() && bt >= 2 && C(t, bt - 1) > pt1 && pt1 > C(t, bt)) {
        CurCardIdx = bt - 1;
        return true;
    }
    if (!IsDeclarer() && dt > 1 && C(t, dt - 1) > pt1 && pt1 > C(t, dt)) {
        CurCardIdx = dt - 1;
        return true;
    }
    return false;
}

bool FindMasterInShortSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) && HasMasterCard() && !IsCurSuitSideLong() && C(s, 2) < kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool MarkAKQSuitPlan()
{
    i32 k = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4; ++s) {
            CurSuit = s;
            if (IsCurSuitSideLong()) ++k;
        }
    }
    const i32 s = CurSuit;
    if (k >= 1 && IsSuit(s) && s == OpeningLd.Suit && C(s, 1) == kAce && C(s, 2) <= kTen && P(s, 2) <= kTen) {
        SideAKQSuitF = true;
        return true;
    }
    if (k == 3 && ContractLevel() >= 6 && SideAQSuitKingOut()) {
        SideAKQSuitF = true;
        return true;
    }
    return false;
}

bool FindShortSuitToCrossRuff()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == T()) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) <= 2 && HeldCount(Partner(), s) <= 2 && HoldsAtLeast(CurSeat, s, 1) &&
            HoldsAtLeast(CurSeat, T(), 1) && HoldsAtLeast(Partner(), T(), 1) && !HasMasterCard() &&
            !PartnerTopIsWinner(false)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool LowestPlayedBelowSideLow()
{
    const i32 s = CurSuit;
    const i32 played = PlayedRankOf(s, PlayedCountOf(s));
    const i32 mine = C(s, HeldCount(CurSeat, s)), theirs = P(s, HeldCount(Partner(), s));
    return played < (mine > theirs ? mine : theirs);
}

bool OppsOutOrLowCardsRun()
{
    const i32 sum = CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false);
    return sum == 13 || (sum > 7 && LowestPlayedBelowSideLow());
}

i32 OtherMajorSuit(i32 suit) { return suit == kSpades ? kHearts : kSpades; }

bool FindSideSuitDummyVoid()
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (s != T() && HoldsAtLeast(CurSeat, s, 1) && !HoldsAtLeast(d, s, 1)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSwitchHonourSuit()
{
    const i32 partner = Partner();
    const i32 trickOneWinner = AllTricks.Winner[1];
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 1) != kAce) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (t == s || DealtRankOf(t, 1) < kKing || t != OpeningLd.Suit || OpeningLd.Leader != BidLetter ||
                OpeningLd.Rank != DealtRankOf(t, 4) || trickOneWinner == CurSeat || trickOneWinner == partner)
                continue;
            for (i32 u = 1; u <= 4; ++u)
                if (u != s && u != t && DealtRankOf(u, 1) >= kKing) {
                    ChosenSuit = u;
                    found = true;
                }
        }
    }
    return found;
}

bool PlanShortHonourSwitch()
{
    CursorScope keep(CurSuit);
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == OpeningLd.Suit) continue;
        CurSuit = s;
        if (OpeningLd.Leader != PartnerLetter() || (OpeningLd.Rank != kJack && OpeningLd.Rank != kQueen)) continue;
        if (HeldCount(CurSeat, s) > 2 || C(s, 1) < kKing || HeldCount(d, s) > 3 || RankOf(d, s, 2) >= kJack) continue;
        if (DummyHasMasterCard()) continue;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
