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
#include "play/predicates/short_reads.h"

namespace kestrix {

bool LedFitSplitEvenly()
{
    CurSuit = LedSuitOfTrick();
    const i32 n = CombinedSuitLen();
    return n < 7 && n - HandSuitLenOf(CurSuit) == n / 2;
}

bool ShortWeakSuitPartnerRuffs()
{
    CurSuit = TrumpSuitNow();
    const i32 w = ShortWeakSuit;
    return IsSuit(TrumpSuitNow()) && SideTrumpLen >= 8 && IsSuit(w) && HoldsAtLeast(CurSeat, w, 1) && OwnRank(w, 1) < kNine &&
           !HoldsAtLeast(CurPartner(), w, 1) && CurPartnerRank(TrumpSuitNow(), 1) != 0 && CurPartnerRank(TrumpSuitNow(), 1) < kNine;
}

bool KingGuardOrPartnerVoid()
{
    const i32 s = LedSuitOfTrick();
    return OwnRank(s, 2) == kKing || (OwnRank(s, 1) == kKing && OwnRank(s, 3) == 0) || (!HoldsAtLeast(CurPartner(), s, 1) && OwnRank(s, 2) <= kNine);
}

bool SecondUnderWinnerNoKingGuard()
{
    const i32 s = LedSuitOfTrick(), w = WinningCard.Rank;
    const bool below = WinningCard.Suit == s && OwnRank(s, 2) < w;
    if (OwnRank(s, 1) == kQueen && OwnRank(s, 4) == 0 && OwnRank(s, 2) < kJack && CurPartnerRank(s, 1) < kJack && below) return false;
    return !KingGuardOrPartnerVoid() && below;
}

bool AceOverDummyLongSuit()
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) == kAce && OwnRank(s, 2) < RankOf(d, s, 2) && s == DummyShape.LongSuit) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool PartnerHoldsTwoPlus() { return HoldsAtLeast(CurPartner(), CurSuit, 2); }

bool HeldEqualsCountedLen3Plus()
{
    return IsSuit(CurSuit) && HeldLenRef(CurSuit) == CountedLenRef(CurSuit) && HeldLenRef(CurSuit) >= 3;
}

bool RuffToReachPartnerMaster()
{
    if (!SuitContract || !IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    i32 s = 0, others = 0;
    for (i32 u = 1; u <= 4; ++u) {
        if (u == TrumpSuitNow()) continue;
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
    const i32 t = TrumpSuitNow(), bt = BidSeatTrumpLen(), dt = DummyTrumpLen(), pt1 = CurPartnerRank(t, 1);
    if (IsDeclarer() && bt >= 2 && OwnRank(t, bt - 1) > pt1 && pt1 > OwnRank(t, bt)) {
        CurCardIdx = bt - 1;
        return true;
    }
    if (!IsDeclarer() && dt > 1 && OwnRank(t, dt - 1) > pt1 && pt1 > OwnRank(t, dt)) {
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
        if (HoldsAtLeast(CurSeat, s, 1) && HasMasterCard() && !IsCurSuitSideLong() && OwnRank(s, 2) < kJack) {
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
    if (k >= 1 && IsSuit(s) && s == OpeningLd.Suit && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kTen && CurPartnerRank(s, 2) <= kTen) {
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
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) <= 2 && HeldCount(CurPartner(), s) <= 2 && HoldsAtLeast(CurSeat, s, 1) &&
            HoldsAtLeast(CurSeat, TrumpSuitNow(), 1) && HoldsAtLeast(CurPartner(), TrumpSuitNow(), 1) && !HasMasterCard() &&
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
    const i32 mine = OwnRank(s, HeldCount(CurSeat, s)), theirs = CurPartnerRank(s, HeldCount(CurPartner(), s));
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
        if (s != TrumpSuitNow() && HoldsAtLeast(CurSeat, s, 1) && !HoldsAtLeast(d, s, 1)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSwitchHonourSuit()
{
    const i32 partner = CurPartner();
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
        if (HeldCount(CurSeat, s) > 2 || OwnRank(s, 1) < kKing || HeldCount(d, s) > 3 || RankOf(d, s, 2) >= kJack) continue;
        if (DummyHasMasterCard()) continue;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
