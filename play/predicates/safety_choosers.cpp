#include "play/predicates/safety_choosers.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holds_king_to_ten.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter_with_trumps.h"

namespace kestrix {

namespace {

i32 Top(i32 seat, i32 suit, i32 k) { return IsSeat(seat) && IsSuit(suit) ? RankOf(seat, suit, k) : 0; }

// The seat's top card is the queen or better with its second card two
// ranks below (A-Q, K-J, Q-10).
bool SplitHonourPair(i32 seat, i32 s) { return Top(seat, s, 1) >= kQueen && Top(seat, s, 2) == Top(seat, s, 1) - 2; }

// The hand that gives way leads its second card of CurSuit first and
// partner is noted as the hand to win the suit. When the split pair is
// partner's, CurSeat may hold a single card: that card stays the one
// chosen, as slot 2 would name no card.
void NoteUnblockForPartner()
{
    SeatSuitMemo.Seat = PartnerOf(CurSeat);
    SeatSuitMemo.Suit = CurSuit;
    if (HoldsAtLeast(CurSeat, CurSuit, 2)) ChosenCardIdx = 2;
}

} // namespace

bool FindHonourSuitToUnblock()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() && !IsSolidMidFitSuit() && !(CombinedSuitLen() >= 5 && SideHoldsKingToTen()))
            continue;
        const bool partnerShortHonour =
            !HoldsAtLeast(partner, s, 3) && Top(partner, s, 1) >= kQueen && PartnerShorterInSuit();
        const bool ownShortHonour = !HoldsAtLeast(CurSeat, s, 3) && Top(CurSeat, s, 1) >= kQueen && PartnerLongerInSuit();
        if (partnerShortHonour || ownShortHonour) {
            CurSuit = s;
            if (ChooseLowOrTopCd() != 0) {
                any = true;
                if (SplitHonourPair(CurSeat, s)) NoteUnblockForPartner();
            }
        } else if (Top(CurSeat, s, 1) < kQueen) {
            CurSuit = s;
            if (ChooseLowOrTopCd() != 0) {
                any = true;
                if (SplitHonourPair(partner, s)) NoteUnblockForPartner();
            }
        }
    }
    return any;
}

bool FewSuitsOpenToAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    i32 open = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!RankStillOut(kAce)) continue;
        const i32 l1 = Top(CurSeat, s, 1), l2 = Top(CurSeat, s, 2), p1 = Top(p, s, 1), p2 = Top(p, s, 2);
        if (l2 < kQueen && p1 < kQueen)
            ++open;
        else if ((HoldsExactly(CurSeat, s, 2) && l2 == kQueen) || (HoldsExactly(p, s, 2) && p2 == kQueen))
            ++open;
        else if (l1 >= kQueen && p1 >= kQueen && (HoldsExactly(p, s, 1) || HoldsExactly(CurSeat, s, 1)))
            ++open;
    }
    return open <= 1;
}

bool ThreeSuitsLackMasterAtRisk()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 longSuit = LongestSideLongSuit(true);
    if (IsSuit(longSuit) && TwoSuiterWithTrumps() && SideDealtTopHonours(longSuit, false)) return false;
    i32 lacking = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHasMasterCard()) ++lacking;
        if (lacking == 3 && (OppsDefeatWith(4, false) || (OppsDefeatWith(3, false) && FewSuitsOpenToAce())))
            return true;
    }
    return false;
}

bool IsFinesseHolding()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 c1 = Top(CurSeat, s, 1), c2 = Top(CurSeat, s, 2), c3 = Top(CurSeat, s, 3);
    const i32 q1 = Top(p, s, 1), q2 = Top(p, s, 2);
    const bool p2 = HoldsAtLeast(p, s, 2), p3 = HoldsAtLeast(p, s, 3), own3 = HoldsAtLeast(CurSeat, s, 3);
    const i32 fit = CombinedSuitLen();
    if (c1 == kAce && q1 != 0) {
        if (c2 == kQueen && RankStillOut(kKing) && fit <= 10) return true;
        if (c2 == kJack && p2 && q1 == kQueen && RankStillOut(kKing) && fit <= 10) return true;
        if (c3 == kJack && p2 && RankStillOut(kQueen) && fit <= 8) return true;
        if (c3 == kTen && p2 && RankStillOut(kKing) && RankStillOut(kJack)) return true;
        return p2 && q1 == kKing && c2 == kJack && RankStillOut(kQueen) && fit <= 9;
    }
    if (c2 == kTen && p2 && q1 == kQueen && RankStillOut(kJack) && RankStillOut(kAce) && fit <= 8) return true;
    if (p3 && q2 == kKing && own3 && c2 == kTen && RankStillOut(kQueen) && fit <= 8) return true;
    return p3 && q1 == kKing && q2 == kTen && own3 && c1 == kQueen && RankStillOut(kJack) && RankStillOut(kAce) && fit <= 9;
}

bool FindPartnerKxSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit([p](i32 s) {
        return RankStillOut(kAce) && RankStillOut(kQueen) && !PlayedAtLeast(s, 4) && HoldsExactly(p, s, 2) && Top(p, s, 1) == kKing &&
               HoldsAtLeast(CurSeat, s, 1) && Top(CurSeat, s, 1) < kJack && CombinedSuitLen() >= 7 &&
               !OppOutOfCurSuit();
    });
}

bool DummySingletonMasterEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entry = CurSuit, p = PartnerOf(CurSeat), longSuit = DummyShape.LongSuit;
    if (!IsSuit(longSuit) || !HoldsAtLeast(p, longSuit, 5) || Top(p, longSuit, 3) != kQueen) return false;
    if (!FindDummySingletonMaster()) {
        CurSuit = entry;
        return false;
    }
    const i32 t = CurSuit;
    const bool partnerTrumps = SuitContract && HoldsAtLeast(p, DealState.TrumpSuit, 1);
    if (partnerTrumps && HoldsExactly(CurSeat, t, 2) && HasNoSideWinners() && !TrumpSuitIs(t)) {
        CurSuit = t;
        return true;
    }
    CurSuit = entry;
    return false;
}

namespace {

// The frame of the search for partner's winner: its answer and whether the
// suit loop is to end.
struct WinnerSearch {
    bool Result = false;
    bool Stop = false;
};

void StopSuitSearch(WinnerSearch& f)
{
    f.Result = true;
    f.Stop = true;
}

// Partner's top card of CurSuit heads two or more cards and every card
// above it has been played, or it is the ace.
bool PartnerTopStands(i32 p, i32 s)
{
    const i32 top = Top(p, s, 1);
    if (top == kAce) return true;
    if (top < kTen || !HoldsAtLeast(p, s, 2)) return false;
    for (i32 r = top + 1; r <= kAce; ++r)
        if (!IsRankPlayed(r)) return false;
    return true;
}

} // namespace

bool PartnerHasWinnerElsewhere()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), led = CurrentTrick[1].Suit, entry = CurSuit;
    WinnerSearch f;
    for (i32 s = 1; s <= 4 && !f.Stop; ++s) {
        if (TrumpSuitIs(s) || s == led || s == entry) continue;
        CurSuit = s;
        if (!PartnerTopStands(p, s)) continue;
        // With trumps still out, a suit both opponents are void in would be ruffed.
        if (SuitContract && !TrumpsAllAccounted() && BothOppsOutOfSuit()) continue;
        StopSuitSearch(f);
    }
    return f.Result;
}

bool PlanUnblockAKDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        if (!HoldsExactly(CurSeat, s, 2) || Top(CurSeat, s, 2) != kKing || Top(p, s, 2) != kJack) continue;
        CurSuit = s;
        if (PartnerShorterInSuit() || PartnerHasWinnerElsewhere()) continue;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

bool PreferMarkedSuitOppsHoldRank(i32 rank)
{
    const i32 chosen = ChosenSuit;
    const i32 other = FirstSuitPassing([rank, chosen](i32 s) { return s != chosen && IsCurSuitSideLong() && RankStillOut(rank); });
    if (other == 0) return false;
    if (IsSuit(chosen)) {
        const i32 mine = SideSuitLenOf(chosen), dealt = DealtCountOf(chosen);
        if (!RankAccountedForInChosen(kAce) && mine > SideSuitLenOf(other) && mine >= 9 && (dealt <= 3 || dealt >= 6)) {
            PlanSuits[0] = chosen;
            return true;
        }
    }
    ChosenSuit = other;
    return true;
}

bool HasBrokenSequenceInChosen()
{
    const i32 s = ChosenSuit;
    const i32 c1 = Top(CurSeat, s, 1), c2 = Top(CurSeat, s, 2), c3 = Top(CurSeat, s, 3);
    return c3 != 0 && c2 == c1 - 1 && c3 == c2 - 2;
}

bool PartnerHasSingleEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    if (!FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (!HoldsAtLeast(CurSeat, e, 1)) return false;
    const bool partnerTrumps = SuitContract && HoldsAtLeast(p, DealState.TrumpSuit, 1);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == e || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false) || partnerTrumps) return false;
    }
    return true;
}

} // namespace kestrix
