// Lead-suit finders of the declaring side.
#include "play/predicates/decl_lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

bool PartnerHoldsTrump() { return IsSuit(TrumpSuitNow()) && PartnerRankChecked(TrumpSuitNow(), 1) != 0; }
bool IHoldTrump() { return IsSuit(TrumpSuitNow()) && OwnRank(TrumpSuitNow(), 1) != 0; }

// A hand is weak in a suit when its top card is below the queen and its
// second below the ten.
bool Weak(i32 seat, i32 s) { return RankOf(seat, s, 1) < kQueen && RankOf(seat, s, 2) < kTen; }

bool MasterSuitTenaceStep(i32 m)
{
    return (PartnerRankChecked(m, 1) + 1 == OwnRank(m, 1) && OwnRank(m, 2) + 2 == OwnRank(m, 1) && PartnerHoldsAtLeast(m, 2)) ||
           (PartnerHoldsAtLeast(m, 2) && OwnRank(m, 2) != 0 && OwnRank(m, 2) + 1 == OwnRank(m, 1));
}

bool HoldsOnlySuitAndTrumps(i32 x)
{
    if (!SuitContract || TrumpSuitIs(x)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != x && s != TrumpSuitNow() && OwnRank(s, 1) != 0) return false;
    return true;
}

bool OppsCanOverruffSuit(i32 x)
{
    if (TrumpsAllAccounted()) return false;
    CursorScope keep(CurSuit);
    CurSuit = x;
    if (OppOutOfCurSuit()) return OppsHoldTopTrump() || OppTrumpAbovePartner();
    return PlayedCountOf(x) >= 8 && OppTrumpAbovePartner();
}

} // namespace

bool FindUntouchedSuitPartnerAce()
{
    return ChooseFirstSuit([](i32 s) { return NothingPlayedInSuit(s) && PartnerRankChecked(s, 1) == kAce && OwnRank(s, 1) != 0; }, ScanSuits::All, ScanCursor::Stays);
}

bool PlanDealtAceSixSuit()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        if (DealtCountOf(s) < 6 || DealtRankOf(s, 1) != kAce || PlayedCountOf(s) >= 5) return false;
        return (HoldsExactly(CurPartner(), s, 1) && PartnerRankChecked(s, 1) < kQueen && DealtRankOf(s, 2) == kKing) ||
               (PartnerRankChecked(s, 1) == 0 && DealtRankOf(s, 2) < kQueen);
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    if (found) ActivatePlan(ChosenSuit);
    return found;
}

bool PlanPartnerFiveSmallSingleton()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && PartnerHoldsAtLeast(s, 5) && PartnerRankChecked(s, 1) <= kJack && HoldsExactly(CurSeat, s, 1);
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    if (found) ActivatePlan(ChosenSuit);
    return found;
}

bool PlanLongHonourSuitWithSecond()
{
    i32 last = 0;
    for (i32 x = 1; x <= 4; ++x) {
        if (TrumpSuitIs(x)) continue;
        const bool honours = (OwnRank(x, 1) == kAce && OwnRank(x, 2) == kKing && PartnerRankChecked(x, 1) < kQueen) ||
                             (OwnRank(x, 1) >= kKing && PartnerRankChecked(x, 1) >= kKing && PartnerRankChecked(x, 2) < kQueen);
        if (!honours || !OwnHoldsAtLeast(x, 4) || OwnRank(x, 3) >= kJack || !PartnerHoldsAtLeast(x, 3) || SideDealtTopHonours(x, false))
            continue;
        bool second = false;
        for (i32 y = 1; y <= 4 && !second; ++y)
            second = y != x && !TrumpSuitIs(y) && PartnerRankChecked(y, 1) <= kJack && OwnRank(y, 2) <= kJack && OwnHoldsAtLeast(y, 2) && PartnerHoldsAtLeast(y, 2);
        if (second) last = x;
    }
    if (last == 0) return false;
    ChosenSuit = last;
    ActivatePlan(last);
    return true;
}

bool SingletonAndPartnerEntry()
{
    CursorScope keep(CurSuit);
    for (i32 x = 1; x <= 4; ++x) {
        if (!HoldsExactly(CurSeat, x, 1) || OwnRank(x, 1) > kJack || PartnerRankChecked(x, 1) >= kQueen) continue;
        if (!FindPartnerEntry(true) || ChosenSuit == x) continue;
        const i32 e = ChosenSuit;
        CurSuit = e;
        if (PartnerTopTwoAreWinners() && !OwnHoldsAtLeast(e, 2)) return true;
    }
    return false;
}

bool PlanDummyLongSuitMaster()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || TrumpSuitIs(l) || !HoldsExactly(CurSeat, l, 1)) return false;
    const i32 entry = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = DummySeat();
    CurSuit = l;
    if (CombinedSuitLen() < 8 || !HasMasterCard()) return false;
    LeadPlan.DeclSuit = l;
    LeadPlan.DeclSeat = entry;
    LeadPlan.DeclMark = true;
    return true;
}

bool FindPartnerTenaceForSingleton()
{
    const i32 r = PlayedRunFromAceEnd();
    const bool found = ChooseFirstSuit([r](i32 s) {
        const i32 p1 = PartnerRankChecked(s, 1), p2 = PartnerRankChecked(s, 2);
        if (p1 == 0 || p2 == 0 || !(p1 - p2 == 2 || (p1 == kAce && p2 == kJack))) return false;
        if (!(p1 == kAce || (r != 0 && p1 + 1 == r))) return false;
        return HoldsExactly(CurSeat, s, 1) && (OwnRank(s, 1) + 1 == p2 || p1 == kAce);
    }, ScanSuits::All, ScanCursor::Stays);
    if (found) FinesseSuit = ChosenSuit;
    return found;
}

bool FindPartnerAQTenSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return PartnerRankChecked(s, 1) == kAce && PartnerRankChecked(s, 2) == kQueen && (PartnerRankChecked(s, 3) == kTen || PartnerRankChecked(s, 3) == kNine) && OwnRank(s, 1) != 0 &&
               OwnRank(s, 1) < kNine;
    }, ScanSuits::SideOnly, ScanCursor::Stays);
}

bool FindPartnerMasterSuitRunning()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 o = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(o);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HasMasterCard() || !PartnerMatchesLength()) continue;
        bool reach = RankOf(o, s, 1) != 0;
        if (!reach && IHoldTrump() && FindVoidSideSuit()) reach = RankOf(o, ChosenSuit, 1) != 0;
        CurSuit = s;
        if (reach && SuitRunsForTarget()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindMasterDoubletonPartnerRuffs()
{
    return ChooseFirstSuit([](i32 s) {
        return HasMasterCard() && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) < kTen && PartnerRankChecked(s, 1) == 0 && PartnerHoldsTrump();
    }, ScanSuits::SideOnly);
}

bool FindMasterSuitPartnerVoidOtherWeak()
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 x = 1; x <= 4; ++x) {
        if (TrumpSuitIs(x)) continue;
        CurSuit = x;
        if (!HasMasterCard() || PartnerRankChecked(x, 1) != 0) continue;
        bool weak = false;
        for (i32 y = 1; y <= 4 && !weak; ++y) {
            if (y == x || TrumpSuitIs(y)) continue;
            CurSuit = y;
            weak = !IsCurSuitSideLong() && OwnHoldsAtLeast(y, 2) && PartnerHoldsAtLeast(y, 2) && OwnRank(y, 2) < kTen && PartnerRankChecked(y, 2) < kTen &&
                   !OppsOutOfLedSuit();
        }
        if (weak) {
            ChosenSuit = x;
            found = true;
        }
    }
    return found;
}

bool FindMasterSuitPartnerVoid()
{
    // Partner's singleton side suit comes first; it stays in ChosenSuit when
    // no master suit is found. The last suit that qualifies is kept.
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 single = ChosenSuit;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == single || (IsSuit(TrumpSuitNow()) && s == TrumpSuitNow())) continue;
        CurSuit = s;
        if (PartnerRankChecked(s, 1) != 0 || PlayedRankOf(s, 8) != 0 || OppOutOfCurSuit() || !HasMasterCard()) continue;
        ChosenSuit = s;
        found = true;
    }
    return found;
}

bool FindMasterDoubletonPartnerSingletonRuff()
{
    return ChooseFirstSuit([](i32 s) {
        if (s == LongFitSuit || IsCurSuitSideLong() || !HasMasterCard() || !HoldsExactly(CurSeat, s, 2) ||
            SideTopsAreWinners(false) || !HoldsExactly(CurPartner(), s, 1) || !PartnerHoldsTrump() || PlayedCountOf(s) >= 6)
            return false;
        if (TrumpsAllAccounted()) return true;
        return !OppOutOfCurSuit() && (!OppsDefeatWith(1, false) || !OppSeatSuitFlagSet() ||
                                      (CombinedSuitLen() < 6 && PartnerTopTrumpIsWinner()));
    }, ScanSuits::SideOnly);
}

bool FindSuitPartnerRuffsAfterCover()
{
    return ChooseFirstSuit([](i32 s) {
        if (!OwnHoldsAtLeast(s, 2) || PartnerRankChecked(s, 1) != 0 || !PartnerHoldsTrump() || !MasterAfterTopCovered(false)) return false;
        return TrumpsAllAccounted() || (PartnerRankChecked(TrumpSuitNow(), PartnerTrumpCount()) < kTen && !OppOutOfCurSuit());
    }, ScanSuits::SideOnly);
}

// The first side suit in which the leader holds the master; 0 when none.
// Moves CurSuit: the callers restore it.
static i32 FirstSideMasterSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (HasMasterCard()) return s;
    }
    return 0;
}

bool FindPartnerVoidMasterSuit()
{
    CursorScope keep(CurSuit);
    const i32 m = FirstSideMasterSuit();
    if (m == 0 || PartnerRankChecked(m, 1) != 0) return false;
    i32 lacking = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || TrumpSuitIs(s)) continue;
        CurSuit = s;
        lacking += !HasMasterCard();
    }
    if (lacking != 2 || MasterSuitTenaceStep(m) || !DummyTopTrumpOverLowTrump()) return false;
    ChosenSuit = m;
    return true;
}

bool FindMasterSuitPartnerVoidTwoSuits()
{
    CursorScope keep(CurSuit);
    const i32 m = FirstSideMasterSuit();
    // Partner is to be void in m, so m never counts as a suit of its own:
    // that needs partner's top card just under ours.
    if (m == 0 || PartnerRankChecked(m, 1) != 0) return false;
    i32 weak = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!HasMasterCard() && !MasterSuitTenaceStep(s)) ++weak;
    }
    if (weak != 2 || !DummyTopTrumpOverLowTrump()) return false;
    ChosenSuit = m;
    return true;
}

bool FindMasterSuitBeforeLoser()
{
    i32 m = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HasMasterCard() && PartnerRankChecked(s, 1) == 0) m = s;
    }
    if (m == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHasMasterCard() && !PartnerHoldsAtLeast(s, 2) && OwnRank(s, 1) != 0) {
            ChosenSuit = m;
            return true;
        }
    }
    return false;
}

bool FindRuffSuitOnlyTrumpsLeft()
{
    return ChooseFirstSuit([](i32 x) {
        return (!HasMasterCard() || PlayedCountOf(x) >= 8) && !TrumpSuitIs(x) && OwnRank(x, 1) != 0 && PartnerRankChecked(x, 1) == 0 &&
               IHoldTrump() && HoldsOnlySuitAndTrumps(x) && (TrumpsAllAccounted() || !OppsCanOverruffSuit(x));
    });
}

bool FindShortMasterSuitBothVoidElsewhere()
{
    if (FirstSuitBothVoid() == 0 || !PartnerHoldsTrump()) return false;
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) != 0 && PartnerRankChecked(s, 1) != 0 && (!OwnHoldsAtLeast(s, 3) || !PartnerHoldsAtLeast(s, 3)) && SideHasMasterCard();
    }, ScanSuits::SideOnly);
}

bool FindSingletonPartnerWinnerRuff()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && PartnerTopIsWinner(false) && PartnerHoldsAtLeast(s, 2) && PartnerRankChecked(s, 2) < kTen &&
               IHoldTrump();
    }, ScanSuits::SideOnly);
}

bool FindSolidSuitThreeOrFive()
{
    return ChooseFirstSuit([](i32 s) {
        bool found = false;
        if (OwnRank(s, 1) < kJack || PartnerRankChecked(s, 1) < kJack || !SideHoldsAKQ(false, found)) return false;
        const i32 n = CombinedSuitLen();
        return n == 3 || (n == 5 && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && JackInTopThreeEitherHand());
    }, ScanSuits::SideOnly);
}

bool FindSharedSuitLackingMaster(bool setChosen)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || OwnRank(s, 1) == 0 || PartnerRankChecked(s, 1) == 0) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        if (setChosen) ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindFreshLongSuitNoMaster()
{
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLen() >= 6 && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && PlayedCountOf(s) < 2 &&
               !SideHasMasterCard() &&
               ((!Weak(CurPartner(), s) && OwnRank(s, 1) <= kTen) || (!Weak(CurSeat, s) && PartnerRankChecked(s, 1) <= kTen));
    }, ScanSuits::SideOnly);
}

bool FindAKSuitPartnerVoidQueenOut()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 n = CombinedSuitLen();
        return PlayedCountOf(s) < 8 && (n == 5 || n == 6) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing && OwnRank(s, 3) < kJack &&
               RankStillOut(kQueen) && PartnerRankChecked(s, 1) == 0;
    }, ScanSuits::SideOnly);
}

bool FindHonourDoubletonSecondSuit()
{
    CursorScope keep(CurSuit);
    i32 x = 0;
    for (i32 s = 1; s <= 4 && x == 0; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (PartnerRankChecked(s, 1) >= kJack && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) >= kJack &&
            !(RankAccountedFor(kAce) && RankAccountedFor(kKing) && RankAccountedFor(kQueen)) && PartnerMatchesLength())
            x = s;
    }
    if (x == 0) return false;
    for (i32 y = 1; y <= 4; ++y) {
        if (y == x || TrumpSuitIs(y)) continue;
        CurSuit = y;
        if (PartnerRankChecked(y, 2) == kQueen && RankStillOut(kAce) && OwnHoldsAtLeast(y, 3) && CombinedSuitLen() >= 6 && PartnerMatchesLength()) {
            ChosenSuit = x;
            return true;
        }
    }
    return false;
}

bool FindHonourPairTenFourth()
{
    return ChooseFirstSuit([](i32 s) {
        if (OwnRank(s, 1) < kKing || PartnerRankChecked(s, 1) < kKing || PlayedRankOf(s, 1) >= kTen) return false;
        return (OwnHoldsAtLeast(s, 4) && OwnRank(s, 2) == kTen && PartnerHoldsAtLeast(s, 2) && PartnerRankChecked(s, 2) < kTen) ||
               (PartnerHoldsAtLeast(s, 4) && PartnerRankChecked(s, 2) == kTen && OwnHoldsAtLeast(s, 2) && OwnRank(s, 2) < kTen);
    }, ScanSuits::All, ScanCursor::Stays);
}

bool PlanSixCardAKNine()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 6) && OwnRank(s, 2) == kKing && OwnRank(s, 3) == kNine && PlayedRankOf(s, 1) < kTen &&
               HoldsExactly(CurPartner(), s, 2) && PartnerRankChecked(s, 1) < kJack;
    }, ScanSuits::All, ScanCursor::Stays);
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

bool PlanLongSuitThenWeakSuit()
{
    const i32 s = CurSuit, w = ShortWeakSuit;
    if (!IsSuit(s) || TrumpSuitIs(s) || !OwnHoldsAtLeast(s, 5) || !HasMasterCard() || !IsCurSuitSideLong() || PartnerHoldsAtLeast(s, 2) ||
        PlayedCountOf(s) >= 8 || !IsSuit(w) || OwnRank(w, 1) == 0 || PartnerRankChecked(w, 1) == 0)
        return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = w;
        if (SideHasMasterCard()) return false;
    }
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool PlanAKSuitPartnerShortTrumps()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 2) == kKing && !IsCurSuitSideLong() && PartnerRankChecked(s, 1) != 0 && !PartnerHoldsAtLeast(s, 3) && PartnerHoldsTrump() &&
               !OppOutOfCurSuit();
    }, ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurPartner();
    }
    return found;
}

bool SingletonMatchesPartnerVoid()
{
    const i32 s = FirstSingletonSuit(), v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || TrumpSuitIs(v) || v != s) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (HasMasterCard()) return false;
    ChosenSuit = s;
    return true;
}

bool EitherHandTrumpsAndOneSideSuit()
{
    const i32 entry = ChosenSuit;
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    for (i32 seat : {CurSeat, CurPartner()}) {
        if (RankOf(seat, TrumpSuitNow(), 1) == 0) continue;
        i32 side = 0, count = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != TrumpSuitNow() && RankOf(seat, s, 1) != 0) {
                side = s;
                ++count;
            }
        if (count == 1) {
            ChosenSuit = side;
            return true;
        }
    }
    ChosenSuit = entry;
    return false;
}

bool JackInTopThreeEitherHand()
{
    for (i32 k = 1; k <= 3; ++k)
        if (OwnRank(CurSuit, k) == kJack || PartnerRankChecked(CurSuit, k) == kJack) return true;
    return false;
}

i32 FirstSuitBothVoid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) == 0 && PartnerRankChecked(s, 1) == 0) return s;
    return 0;
}

bool SuitRunsForTarget()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const bool d = BidSeatIsDefender();
    const i32 dummy = DummySeat();
    i32 n = CurSeat == dummy ? CountedSuitLen(true) : BidSeatCurSuitLen();
    const i32 p = PlayedCount(false), h = BidSeatCurSuitLen();
    bool runs = false;
    if (!d && p + SideSuitLen() >= 12) runs = true;
    else if (d && p + h >= 12) runs = true;
    else if (d && p + h >= 10 && OwnHoldsAtLeast(CurSuit, 3) && OwnRank(CurSuit, 1) > RankOf(dummy, CurSuit, 1) &&
             OwnRank(CurSuit, 2) > RankOf(dummy, CurSuit, 2) &&
             (MasterAfterTwoTopsAndDummy() || (p + h >= 11 && SecondBecomesMasterAfterTop()))) {
        runs = true;
        if (CurSuit != CurrentTrick[1].Suit) ++n;
    } else if (!d && p + SideSuitLen() == 11 && HasTwoTopWinners()) runs = true;
    else if (d && p + h == 11 && SecondBecomesMasterAfterTop()) runs = true;
    if (!runs) return false;
    const i32 level = ContractLevel();
    const i32 target = d ? 13 - (level + 6) : level + 6;
    const i32 k = IsNorthSouth(CurSeat) ? PlayCounts.TricksNS : CardsPlayedByCurSeat() - PlayCounts.TricksNS;
    return target <= n + k;
}

bool OppSeatSuitFlagSet()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return SeatSuitFlagOf(LhoOf(CurSeat), CurSuit) || SeatSuitFlagOf(RhoOf(CurSeat), CurSuit);
}

} // namespace kestrix
