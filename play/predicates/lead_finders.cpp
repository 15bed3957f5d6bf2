#include "play/predicates/lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

bool FreshFitPartnerWins(i32 s, i32 combined)
{
    return NothingPlayedInSuit(s) && CombinedSuitLen() == combined && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && PartnerTopIsWinner(false) &&
           !HasTwoTopWinners() && !PartnerTopTwoAreWinners();
}

// At most eight cards played, and with eight either hand of the side holds
// one card at most.
bool FewPlayed(i32 s)
{
    const i32 n = PlayedCountOf(s);
    return n < 8 || (n == 8 && (!OwnHoldsAtLeast(s, 2) || !PartnerHoldsAtLeast(s, 2)));
}

} // namespace

bool FindFreshSixCardSuitPartnerWins() { return ChooseFirstSuit([](i32 s) { return FreshFitPartnerWins(s, 6); }); }
bool FindFreshSevenCardSuitPartnerWins() { return ChooseFirstSuit([](i32 s) { return FreshFitPartnerWins(s, 7); }); }

bool FindFreshSuitPartnerAceNoKing()
{
    return ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 2) && OwnRank(s, 1) < kKing && BidHand[s][3].Rank == 0 && CurPartnerRank(s, 1) == kAce &&
               CurPartnerRank(s, 2) != 0 && CurPartnerRank(s, 2) < kKing;
    });
}

bool FindFreshEightCardSuitLowTops()
{
    return ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && CombinedSuitLen() >= 8 && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && PartnerTopIsWinner(false) &&
               OwnRank(s, 1) < kJack && CurPartnerRank(s, 2) < kJack;
    });
}

bool FindLongSuitPartnerWinsLowTop()
{
    const i32 p = CurPartner();
    return ChooseFirstSuit([p](i32 s) {
        const i32 n = PlayedCountOf(s);
        const bool played = n == 0 || (n == 1 && PlayedCards[s][1].Seat == p);
        return played && CombinedSuitLen() >= 8 && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && PartnerTopIsWinner(false) &&
               OwnRank(s, 1) < kQueen && !PartnerTopTwoAreWinners();
    });
}

bool FindPartnerKingSecondSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && NothingPlayedInSuit(s) && CombinedSuitLen() < 9 && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kTen && OwnRank(s, 3) < kTen &&
               CurPartnerRank(s, 2) == kKing && CurPartnerRank(s, 3) != 0 && CurPartnerRank(s, 3) <= kTen;
    });
}

bool FindAceWithLowCardsSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || PlayedCountOf(s) >= 6) continue;
        const bool partnerAce = CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) < kTen && OwnRank(s, 1) < kTen && OwnHoldsAtLeast(s, 2);
        const bool ownAce = OwnRank(s, 1) == kAce && OwnRank(s, 2) != 0 && OwnRank(s, 2) < kTen && CurPartnerRank(s, 1) < kTen && PartnerHoldsAtLeast(s, 2);
        if (partnerAce || ownAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindMasterCardSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HasMasterIn(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindCashableMasterSuit()
{
    const bool claim = TrumpsAllAccounted();
    return ChooseFirstSuit([claim](i32 s) {
        if (ShortWeakSuit == ChosenSuit) return false;
        if (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && PartnerHoldsAtLeast(s, 1) && !RankAccountedFor(kKing)) return false;
        return HasMasterCard() && OwnRank(s, 3) != kQueen && CurPartnerRank(s, 1) < kTen && !HonourDropShowsOut() &&
               (!OppOutOfCurSuit() || claim) && FewPlayed(s);
    });
}

bool FindMasterSuitOppShownOut()
{
    return ChooseFirstSuit([](i32 s) {
        if (!HasMasterCard() || ShortWeakSuit == ChosenSuit || OwnRank(s, 3) == kQueen || IsTheTrumpSuit(s) || !OppOutOfCurSuit())
            return false;
        const i32 n = PartnerSuitLenCounted(false);
        return n != 0 && CurPartnerRank(s, n) < kTen && FewPlayed(s);
    });
}

bool KingToNineWithMasterSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) == kKing && OwnRank(s, 5) == kNine) return FindMasterCardSuit();
    return false;
}

bool FindShortSuitOneWinner()
{
    return ChooseFirstSuit([](i32 s) {
        if (CombinedSuitLen() >= 6 || !OwnHoldsAtLeast(s, 2) || !SideHasMasterCard() || HasTwoTopWinners()) return false;
        return (PartnerHoldsAtLeast(s, 2) && !PartnerTopTwoAreWinners() && !PartnerTopIsWinner(false)) ||
               (HoldsExactly(CurPartner(), s, 1) && CurPartnerRank(s, 1) == kAce);
    });
}

bool PartnerWinnerWhereVoid()
{
    const bool claim = TrumpsAllAccounted();
    return ChooseFirstSuit([claim](i32 s) {
        return PartnerTopIsWinner(false) && !OwnHoldsAtLeast(s, 1) && (!SuitContract || claim || !BothOppsOutOfSuit());
    });
}

bool FindSingletonTowardPartner()
{
    return ChooseFirstSuit([](i32 s) {
        if (IsTheTrumpSuit(s) || PlayedCountOf(s) >= 8 || !HoldsExactly(CurSeat, s, 1)) return false;
        const i32 run = PlayedTopRunLow();
        const i32 pt = CurPartnerRank(s, 1);
        return OwnRank(s, 1) + 1 != run && (pt == kAce || pt + 1 == run || (pt + 2 == run && PartnerHoldsAtLeast(s, 2))) &&
               !PartnerTopTwoAreWinners();
    });
}

bool FindFourHonourSuitElsewhere()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) { return s != entry && OwnHoldsAtLeast(s, 1) && IsSolidMidFitSuit(); });
}

bool OnlyOneSuitWithoutAKQ()
{
    CursorScope keep(CurSuit);
    i32 count = 0, remaining = 0;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SideHoldsAKQ(false, found) || !OwnHoldsAtLeast(s, 1)) ++count;
        else remaining = s;
    }
    if (count != 3 || remaining == 0) return false;
    ChosenSuit = remaining;
    return true;
}

bool FindWeakSideSuit()
{
    return ChooseFirstSuit([](i32 s) {
        const bool single = HoldsExactly(CurSeat, s, 1);
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 1) && (OwnRank(s, 1) < kTen || single) && (CurPartnerRank(s, 1) < kTen || single) && !SideHasMasterCard();
    });
}

bool HasVoidSuitPartnerMaster()
{
    CursorScope keep(CurSuit);
    const i32 saved = ChosenSuit;
    const i32 noted = FindWeakSideSuit() ? ChosenSuit : 0;
    ChosenSuit = saved;
    if (!FindVoidSideSuit() || ChosenSuit == noted) return false;
    CurSuit = ChosenSuit;
    return SideHasMasterCard();
}

bool FindSideSuitNoMasterLowTop()
{
    return ChooseFirstSuit([](i32 s) {
        if (PlayedCount(false) + SideSuitLen() == 12 && HoldsExactly(CurSeat, s, 2) && !PartnerHoldsAtLeast(s, 1)) return false;
        if (IsCurSuitSideLong() || IsTheTrumpSuit(s)) return false;
        const i32 r = PlayedRunFromAceEnd();
        const i32 ct = OwnRank(s, 1), pt = CurPartnerRank(s, 1);
        const i32 higher = ct > pt ? ct : pt;
        if (higher == kAce || higher == r - 1 || ct == pt) return false;
        return PlayedRankOf(s, 1) == kAce || higher < kTen;
    });
}

bool FindUnmarkedSuitToLead()
{
    const bool claim = TrumpsAllAccounted();
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([claim, t](i32 s) {
        if (!OwnHoldsAtLeast(s, 3) || IsCurSuitSideLong() || HasTwoTopWinners()) return false;
        const bool control = (SuitContract && !PartnerHoldsAtLeast(t, 1)) || (!SuitContract && SideHasFourControls());
        if (!(CurPartnerRank(s, 1) < OwnRank(s, 1) && control)) return false;
        if (HasMasterIn(s) && (!SuitContract || claim) && PlayedCount(false) + SideSuitLen() >= 12 && !MakesContractWith(1))
            return false;
        const i32 saved = ChosenSuit;
        if (FindSideSuitPartnerVoid()) {
            const i32 v = ChosenSuit;
            if (OwnHoldsAtLeast(v, 2) && (!SuitContract || claim) && !HasMasterIn(v)) return false;
        }
        ChosenSuit = saved;
        return true;
    });
}

bool HasEqualLengthTenaceSuit()
{
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || s == ChosenSuit) continue;
        CurSuit = s;
        if ((IsCurSuitSideLong() || IsSolidMidFitSuit()) && SideDealtTopHonours(s, false)) ++count;
    }
    if (count != 2) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || s == ChosenSuit) continue;
        CurSuit = s;
        if (RankAccountedFor(kJack) && RankAccountedFor(kTen) && PartnerSameLenInSuit() &&
            (CurPartnerRank(s, 3) < kTen || OwnRank(s, 3) < kTen) && OwnRank(s, 1) - 2 == OwnRank(s, 2) && OwnRank(s, 2) >= kTen)
            return true;
    }
    return false;
}

// "CurSeat holds exactly one card ranked queen or higher" in the other suit
// is read as a singleton of the queen or better.
bool ChosenSuitHoldsValue(bool& flag)
{
    const i32 ch = ChosenSuit, entry = CurSuit;
    flag = false;
    bool result = false;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b)) {
        const i32 o = ch == a ? b : a;
        CurSuit = o;
        const bool honourPair = (HoldsExactly(CurSeat, o, 1) && OwnRank(o, 1) >= kQueen && CurPartnerRank(o, 2) >= kQueen) ||
                                (HoldsExactly(CurPartner(), o, 1) && CurPartnerRank(o, 1) >= kQueen && OwnRank(o, 2) >= kQueen);
        if (honourPair && !RankAccountedFor(kJack) && CombinedSuitLenOf(o) < 7 && PlayedCountOf(o) < 8) {
            CurSuit = ch;
            const i32 seen = PlayedCount(false) + SideSuitLen();
            result = SideHasMasterCard() && ((seen >= 11 && OwnRank(ch, 2) >= kJack && !OppOutOfCurSuit()) ||
                                             (seen >= 12 && OwnHoldsAtLeast(ch, 2)));
        } else {
            CurSuit = (ch == a || ch == b) ? ch : b;
            const i32 s = CurSuit;
            if (SideHasMasterCard() && ((HasTwoTopWinners() && !OwnHoldsAtLeast(s, 3)) ||
                                        (HasTwoTopWinners() && HasThreeTopWinners() && !OwnHoldsAtLeast(s, 4)))) {
                flag = true;
                CurSuit = o;
                return true;
            }
        }
    } else {
        i32 held = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (OwnHoldsAtLeast(s, 1)) ++held;
        if (held > 2 && IsSuit(ch)) {
            CurSuit = ch;
            result = !RankAccountedFor(kAce) && OwnRank(ch, 1) == kKing && OwnHoldsAtLeast(ch, 2) && CombinedSuitLen() < 7 &&
                     !(RankAccountedFor(kJack) && RankAccountedFor(kTen));
        }
    }
    CurSuit = entry;
    ChosenSuit = ch;
    return result;
}

} // namespace kestrix
