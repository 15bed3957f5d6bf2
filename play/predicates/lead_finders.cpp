#include "play/predicates/lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 C(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
i32 P(i32 s, i32 k) { return RankOf(Partner(), s, k); }
bool Mine(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }
bool His(i32 s, i32 n) { return HoldsAtLeast(Partner(), s, n); }
bool Trumps(i32 s) { return s == DealState.TrumpSuit; }
bool Untouched(i32 s) { return PlayedRankOf(s, 1) == 0; }

template <typename Test>
bool FirstSuit(Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FreshFitPartnerWins(i32 s, i32 combined)
{
    return Untouched(s) && CombinedSuitLen() == combined && Mine(s, 3) && His(s, 3) && PartnerTopIsWinner(false) &&
           !HasTwoTopWinners() && !PartnerTopTwoAreWinners();
}

// At most eight cards played, and with eight either hand of the side holds
// one card at most.
bool FewPlayed(i32 s)
{
    const i32 n = PlayedCountOf(s);
    return n < 8 || (n == 8 && (!Mine(s, 2) || !His(s, 2)));
}

} // namespace

bool FindFreshSixCardSuitPartnerWins() { return FirstSuit([](i32 s) { return FreshFitPartnerWins(s, 6); }); }
bool FindFreshSevenCardSuitPartnerWins() { return FirstSuit([](i32 s) { return FreshFitPartnerWins(s, 7); }); }

bool FindFreshSuitPartnerAceNoKing()
{
    return FirstSuit([](i32 s) {
        return Untouched(s) && !Trumps(s) && Mine(s, 2) && C(s, 1) < kKing && BidHand[s][3].Rank == 0 && P(s, 1) == kAce &&
               P(s, 2) != 0 && P(s, 2) < kKing;
    });
}

bool FindFreshEightCardSuitLowTops()
{
    return FirstSuit([](i32 s) {
        return Untouched(s) && CombinedSuitLen() >= 8 && Mine(s, 3) && His(s, 3) && PartnerTopIsWinner(false) &&
               C(s, 1) < kJack && P(s, 2) < kJack;
    });
}

bool FindLongSuitPartnerWinsLowTop()
{
    const i32 p = Partner();
    return FirstSuit([p](i32 s) {
        const i32 n = PlayedCountOf(s);
        const bool played = n == 0 || (n == 1 && PlayedCards[s][1].Seat == p);
        return played && CombinedSuitLen() >= 8 && Mine(s, 3) && His(s, 3) && PartnerTopIsWinner(false) &&
               C(s, 1) < kQueen && !PartnerTopTwoAreWinners();
    });
}

bool FindPartnerKingSecondSuit()
{
    return FirstSuit([](i32 s) {
        return !Trumps(s) && Untouched(s) && CombinedSuitLen() < 9 && Mine(s, 3) && C(s, 1) < kTen && C(s, 3) < kTen &&
               P(s, 2) == kKing && P(s, 3) != 0 && P(s, 3) <= kTen;
    });
}

bool FindAceWithLowCardsSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (Trumps(s) || PlayedCountOf(s) >= 6) continue;
        const bool partnerAce = P(s, 1) == kAce && P(s, 2) < kTen && C(s, 1) < kTen && Mine(s, 2);
        const bool ownAce = C(s, 1) == kAce && C(s, 2) != 0 && C(s, 2) < kTen && P(s, 1) < kTen && His(s, 2);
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
    return FirstSuit([claim](i32 s) {
        if (ShortWeakSuit == ChosenSuit) return false;
        if (C(s, 1) == kAce && C(s, 2) == kQueen && His(s, 1) && !RankAccountedFor(kKing)) return false;
        return HasMasterCard() && C(s, 3) != kQueen && P(s, 1) < kTen && !HonourDropShowsOut() &&
               (!OppOutOfCurSuit() || claim) && FewPlayed(s);
    });
}

bool FindMasterSuitOppShownOut()
{
    return FirstSuit([](i32 s) {
        if (!HasMasterCard() || ShortWeakSuit == ChosenSuit || C(s, 3) == kQueen || Trumps(s) || !OppOutOfCurSuit())
            return false;
        const i32 n = PartnerSuitLenCounted(false);
        return n != 0 && P(s, n) < kTen && FewPlayed(s);
    });
}

bool KingToNineWithMasterSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (C(s, 1) == kKing && C(s, 5) == kNine) return FindMasterCardSuit();
    return false;
}

bool FindShortSuitOneWinner()
{
    return FirstSuit([](i32 s) {
        if (CombinedSuitLen() >= 6 || !Mine(s, 2) || !SideHasMasterCard() || HasTwoTopWinners()) return false;
        return (His(s, 2) && !PartnerTopTwoAreWinners() && !PartnerTopIsWinner(false)) ||
               (HoldsExactly(Partner(), s, 1) && P(s, 1) == kAce);
    });
}

bool PartnerWinnerWhereVoid()
{
    const bool claim = TrumpsAllAccounted();
    return FirstSuit([claim](i32 s) {
        return PartnerTopIsWinner(false) && !Mine(s, 1) && (!SuitContract || claim || !BothOppsOutOfSuit());
    });
}

bool FindSingletonTowardPartner()
{
    return FirstSuit([](i32 s) {
        if (Trumps(s) || PlayedCountOf(s) >= 8 || !HoldsExactly(CurSeat, s, 1)) return false;
        const i32 run = PlayedTopRunLow();
        const i32 pt = P(s, 1);
        return C(s, 1) + 1 != run && (pt == kAce || pt + 1 == run || (pt + 2 == run && His(s, 2))) &&
               !PartnerTopTwoAreWinners();
    });
}

bool FindFourHonourSuitElsewhere()
{
    const i32 entry = CurSuit;
    return FirstSuit([entry](i32 s) { return s != entry && Mine(s, 1) && IsSolidMidFitSuit(); });
}

bool OnlyOneSuitWithoutAKQ()
{
    CursorScope keep(CurSuit);
    i32 count = 0, remaining = 0;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SideHoldsAKQ(false, found) || !Mine(s, 1)) ++count;
        else remaining = s;
    }
    if (count != 3 || remaining == 0) return false;
    ChosenSuit = remaining;
    return true;
}

bool FindWeakSideSuit()
{
    return FirstSuit([](i32 s) {
        const bool single = HoldsExactly(CurSeat, s, 1);
        return !Trumps(s) && Mine(s, 1) && (C(s, 1) < kTen || single) && (P(s, 1) < kTen || single) && !SideHasMasterCard();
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
    return FirstSuit([](i32 s) {
        if (PlayedCount(false) + SideSuitLen() == 12 && HoldsExactly(CurSeat, s, 2) && !His(s, 1)) return false;
        if (IsCurSuitSideLong() || Trumps(s)) return false;
        const i32 r = PlayedRunFromAceEnd();
        const i32 ct = C(s, 1), pt = P(s, 1);
        const i32 higher = ct > pt ? ct : pt;
        if (higher == kAce || higher == r - 1 || ct == pt) return false;
        return PlayedRankOf(s, 1) == kAce || higher < kTen;
    });
}

bool FindUnmarkedSuitToLead()
{
    const bool claim = TrumpsAllAccounted();
    const i32 t = DealState.TrumpSuit;
    return FirstSuit([claim, t](i32 s) {
        if (!Mine(s, 3) || IsCurSuitSideLong() || HasTwoTopWinners()) return false;
        const bool control = (SuitContract && !His(t, 1)) || (!SuitContract && SideHasFourControls());
        if (!(P(s, 1) < C(s, 1) && control)) return false;
        if (HasMasterIn(s) && (!SuitContract || claim) && PlayedCount(false) + SideSuitLen() >= 12 && !MakesContractWith(1))
            return false;
        const i32 saved = ChosenSuit;
        if (FindSideSuitPartnerVoid()) {
            const i32 v = ChosenSuit;
            if (Mine(v, 2) && (!SuitContract || claim) && !HasMasterIn(v)) return false;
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
        if (Trumps(s) || s == ChosenSuit) continue;
        CurSuit = s;
        if ((IsCurSuitSideLong() || IsSolidMidFitSuit()) && SideDealtTopHonours(s, false)) ++count;
    }
    if (count != 2) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (Trumps(s) || s == ChosenSuit) continue;
        CurSuit = s;
        if (RankAccountedFor(kJack) && RankAccountedFor(kTen) && PartnerSameLenInSuit() &&
            (P(s, 3) < kTen || C(s, 3) < kTen) && C(s, 1) - 2 == C(s, 2) && C(s, 2) >= kTen)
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
        const bool honourPair = (HoldsExactly(CurSeat, o, 1) && C(o, 1) >= kQueen && P(o, 2) >= kQueen) ||
                                (HoldsExactly(Partner(), o, 1) && P(o, 1) >= kQueen && C(o, 2) >= kQueen);
        if (honourPair && !RankAccountedFor(kJack) && CombinedSuitLenOf(o) < 7 && PlayedCountOf(o) < 8) {
            CurSuit = ch;
            const i32 seen = PlayedCount(false) + SideSuitLen();
            result = SideHasMasterCard() && ((seen >= 11 && C(ch, 2) >= kJack && !OppOutOfCurSuit()) ||
                                             (seen >= 12 && Mine(ch, 2)));
        } else {
            CurSuit = (ch == a || ch == b) ? ch : b;
            const i32 s = CurSuit;
            if (SideHasMasterCard() && ((HasTwoTopWinners() && !Mine(s, 3)) ||
                                        (HasTwoTopWinners() && HasThreeTopWinners() && !Mine(s, 4)))) {
                flag = true;
                CurSuit = o;
                return true;
            }
        }
    } else {
        i32 held = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (Mine(s, 1)) ++held;
        if (held > 2 && IsSuit(ch)) {
            CurSuit = ch;
            result = !RankAccountedFor(kAce) && C(ch, 1) == kKing && Mine(ch, 2) && CombinedSuitLen() < 7 &&
                     !(RankAccountedFor(kJack) && RankAccountedFor(kTen));
        }
    }
    CurSuit = entry;
    ChosenSuit = ch;
    return result;
}

} // namespace kestrix
