// Lead-suit finders of the declaring side.
#include "play/predicates/decl_lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

i32 C(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 P(i32 suit, i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), suit, k) : 0; }
i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 Trumps() { return DealState.TrumpSuit; }
bool IsTrump(i32 s) { return SuitContract && s == Trumps(); }
bool OppsHold(i32 rank) { return !RankAccountedFor(rank); }
bool IHold(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }
bool PartnerHolds(i32 s, i32 n) { return HoldsAtLeast(Partner(), s, n); }
bool PartnerHoldsTrump() { return IsSuit(Trumps()) && P(Trumps(), 1) != 0; }
bool IHoldTrump() { return IsSuit(Trumps()) && C(Trumps(), 1) != 0; }
bool Untouched(i32 s) { return PlayedRankOf(s, 1) == 0; }

template <typename Test>
bool FirstSuit(bool skipTrumps, bool moveCurSuit, Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && IsTrump(s)) continue;
        if (moveCurSuit) CurSuit = s;
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

void SetPlanSuit(i32 s)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
}

// A hand is weak in a suit when its top card is below the queen and its
// second below the ten.
bool Weak(i32 seat, i32 s) { return RankOf(seat, s, 1) < kQueen && RankOf(seat, s, 2) < kTen; }

bool MasterSuitTenaceStep(i32 m)
{
    return (P(m, 1) + 1 == C(m, 1) && C(m, 2) + 2 == C(m, 1) && PartnerHolds(m, 2)) ||
           (PartnerHolds(m, 2) && C(m, 2) != 0 && C(m, 2) + 1 == C(m, 1));
}

bool HoldsOnlySuitAndTrumps(i32 x)
{
    if (!SuitContract || IsTrump(x)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != x && s != Trumps() && C(s, 1) != 0) return false;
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
    return FirstSuit(false, false, [](i32 s) { return Untouched(s) && P(s, 1) == kAce && C(s, 1) != 0; });
}

bool PlanDealtAceSixSuit()
{
    const bool found = FirstSuit(true, false, [](i32 s) {
        if (DealtCountOf(s) < 6 || DealtRankOf(s, 1) != kAce || PlayedCountOf(s) >= 5) return false;
        return (HoldsExactly(Partner(), s, 1) && P(s, 1) < kQueen && DealtRankOf(s, 2) == kKing) ||
               (P(s, 1) == 0 && DealtRankOf(s, 2) < kQueen);
    });
    if (found) SetPlanSuit(ChosenSuit);
    return found;
}

bool PlanPartnerFiveSmallSingleton()
{
    const bool found = FirstSuit(true, false, [](i32 s) {
        return Untouched(s) && PartnerHolds(s, 5) && P(s, 1) <= kJack && HoldsExactly(CurSeat, s, 1);
    });
    if (found) SetPlanSuit(ChosenSuit);
    return found;
}

bool PlanLongHonourSuitWithSecond()
{
    i32 last = 0;
    for (i32 x = 1; x <= 4; ++x) {
        if (IsTrump(x)) continue;
        const bool honours = (C(x, 1) == kAce && C(x, 2) == kKing && P(x, 1) < kQueen) ||
                             (C(x, 1) >= kKing && P(x, 1) >= kKing && P(x, 2) < kQueen);
        if (!honours || !IHold(x, 4) || C(x, 3) >= kJack || !PartnerHolds(x, 3) || SideDealtTopHonours(x, false))
            continue;
        bool second = false;
        for (i32 y = 1; y <= 4 && !second; ++y)
            second = y != x && !IsTrump(y) && P(y, 1) <= kJack && C(y, 2) <= kJack && IHold(y, 2) && PartnerHolds(y, 2);
        if (second) last = x;
    }
    if (last == 0) return false;
    ChosenSuit = last;
    SetPlanSuit(last);
    return true;
}

bool SingletonAndPartnerEntry()
{
    CursorScope keep(CurSuit);
    for (i32 x = 1; x <= 4; ++x) {
        if (!HoldsExactly(CurSeat, x, 1) || C(x, 1) > kJack || P(x, 1) >= kQueen) continue;
        if (!FindPartnerEntry(true) || ChosenSuit == x) continue;
        const i32 e = ChosenSuit;
        CurSuit = e;
        if (PartnerTopTwoAreWinners() && !IHold(e, 2)) return true;
    }
    return false;
}

bool PlanDummyLongSuitMaster()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || IsTrump(l) || !HoldsExactly(CurSeat, l, 1)) return false;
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
    const bool found = FirstSuit(false, false, [r](i32 s) {
        const i32 p1 = P(s, 1), p2 = P(s, 2);
        if (p1 == 0 || p2 == 0 || !(p1 - p2 == 2 || (p1 == kAce && p2 == kJack))) return false;
        if (!(p1 == kAce || (r != 0 && p1 + 1 == r))) return false;
        return HoldsExactly(CurSeat, s, 1) && (C(s, 1) + 1 == p2 || p1 == kAce);
    });
    if (found) FinesseSuit = ChosenSuit;
    return found;
}

bool FindPartnerAQTenSuit()
{
    return FirstSuit(true, false, [](i32 s) {
        return P(s, 1) == kAce && P(s, 2) == kQueen && (P(s, 3) == kTen || P(s, 3) == kNine) && C(s, 1) != 0 &&
               C(s, 1) < kNine;
    });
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
    return FirstSuit(true, true, [](i32 s) {
        return HasMasterCard() && HoldsExactly(CurSeat, s, 2) && C(s, 2) < kTen && P(s, 1) == 0 && PartnerHoldsTrump();
    });
}

bool FindMasterSuitPartnerVoidOtherWeak()
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 x = 1; x <= 4; ++x) {
        if (IsTrump(x)) continue;
        CurSuit = x;
        if (!HasMasterCard() || P(x, 1) != 0) continue;
        bool weak = false;
        for (i32 y = 1; y <= 4 && !weak; ++y) {
            if (y == x || IsTrump(y)) continue;
            CurSuit = y;
            weak = !IsCurSuitSideLong() && IHold(y, 2) && PartnerHolds(y, 2) && C(y, 2) < kTen && P(y, 2) < kTen &&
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
        if (s == single || (IsSuit(Trumps()) && s == Trumps())) continue;
        CurSuit = s;
        if (P(s, 1) != 0 || PlayedRankOf(s, 8) != 0 || OppOutOfCurSuit() || !HasMasterCard()) continue;
        ChosenSuit = s;
        found = true;
    }
    return found;
}

bool FindMasterDoubletonPartnerSingletonRuff()
{
    return FirstSuit(true, true, [](i32 s) {
        if (s == LongFitSuit || IsCurSuitSideLong() || !HasMasterCard() || !HoldsExactly(CurSeat, s, 2) ||
            SideTopsAreWinners(false) || !HoldsExactly(Partner(), s, 1) || !PartnerHoldsTrump() || PlayedCountOf(s) >= 6)
            return false;
        if (TrumpsAllAccounted()) return true;
        return !OppOutOfCurSuit() && (!OppsDefeatWith(1, false) || !OppSeatSuitFlagSet() ||
                                      (CombinedSuitLen() < 6 && PartnerTopTrumpIsWinner()));
    });
}

bool FindSuitPartnerRuffsAfterCover()
{
    return FirstSuit(true, true, [](i32 s) {
        if (!IHold(s, 2) || P(s, 1) != 0 || !PartnerHoldsTrump() || !MasterAfterTopCovered(false)) return false;
        return TrumpsAllAccounted() || (P(Trumps(), PartnerTrumpCount()) < kTen && !OppOutOfCurSuit());
    });
}

// The first side suit in which the leader holds the master; 0 when none.
// Moves CurSuit: the callers restore it.
static i32 FirstSideMasterSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(s)) continue;
        CurSuit = s;
        if (HasMasterCard()) return s;
    }
    return 0;
}

bool FindPartnerVoidMasterSuit()
{
    CursorScope keep(CurSuit);
    const i32 m = FirstSideMasterSuit();
    if (m == 0 || P(m, 1) != 0) return false;
    i32 lacking = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || IsTrump(s)) continue;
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
    if (m == 0 || P(m, 1) != 0) return false;
    i32 weak = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || IsTrump(s)) continue;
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
        if (HasMasterCard() && P(s, 1) == 0) m = s;
    }
    if (m == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHasMasterCard() && !PartnerHolds(s, 2) && C(s, 1) != 0) {
            ChosenSuit = m;
            return true;
        }
    }
    return false;
}

bool FindRuffSuitOnlyTrumpsLeft()
{
    return FirstSuit(false, true, [](i32 x) {
        return (!HasMasterCard() || PlayedCountOf(x) >= 8) && !IsTrump(x) && C(x, 1) != 0 && P(x, 1) == 0 &&
               IHoldTrump() && HoldsOnlySuitAndTrumps(x) && (TrumpsAllAccounted() || !OppsCanOverruffSuit(x));
    });
}

bool FindShortMasterSuitBothVoidElsewhere()
{
    if (FirstSuitBothVoid() == 0 || !PartnerHoldsTrump()) return false;
    return FirstSuit(true, true, [](i32 s) {
        return C(s, 1) != 0 && P(s, 1) != 0 && (!IHold(s, 3) || !PartnerHolds(s, 3)) && SideHasMasterCard();
    });
}

bool FindSingletonPartnerWinnerRuff()
{
    return FirstSuit(true, true, [](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && PartnerTopIsWinner(false) && PartnerHolds(s, 2) && P(s, 2) < kTen &&
               IHoldTrump();
    });
}

bool FindSolidSuitThreeOrFive()
{
    return FirstSuit(true, true, [](i32 s) {
        bool found = false;
        if (C(s, 1) < kJack || P(s, 1) < kJack || !SideHoldsAKQ(false, found)) return false;
        const i32 n = CombinedSuitLen();
        return n == 3 || (n == 5 && IHold(s, 2) && PartnerHolds(s, 2) && JackInTopThreeEitherHand());
    });
}

bool FindSharedSuitLackingMaster(bool setChosen)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(s) || C(s, 1) == 0 || P(s, 1) == 0) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        if (setChosen) ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindFreshLongSuitNoMaster()
{
    return FirstSuit(true, true, [](i32 s) {
        return CombinedSuitLen() >= 6 && IHold(s, 2) && PartnerHolds(s, 2) && PlayedCountOf(s) < 2 &&
               !SideHasMasterCard() &&
               ((!Weak(Partner(), s) && C(s, 1) <= kTen) || (!Weak(CurSeat, s) && P(s, 1) <= kTen));
    });
}

bool FindAKSuitPartnerVoidQueenOut()
{
    return FirstSuit(true, true, [](i32 s) {
        const i32 n = CombinedSuitLen();
        return PlayedCountOf(s) < 8 && (n == 5 || n == 6) && C(s, 1) == kAce && C(s, 2) == kKing && C(s, 3) < kJack &&
               OppsHold(kQueen) && P(s, 1) == 0;
    });
}

bool FindHonourDoubletonSecondSuit()
{
    CursorScope keep(CurSuit);
    i32 x = 0;
    for (i32 s = 1; s <= 4 && x == 0; ++s) {
        if (IsTrump(s)) continue;
        CurSuit = s;
        if (P(s, 1) >= kJack && HoldsExactly(CurSeat, s, 2) && C(s, 2) >= kJack &&
            !(RankAccountedFor(kAce) && RankAccountedFor(kKing) && RankAccountedFor(kQueen)) && PartnerMatchesLength())
            x = s;
    }
    if (x == 0) return false;
    for (i32 y = 1; y <= 4; ++y) {
        if (y == x || IsTrump(y)) continue;
        CurSuit = y;
        if (P(y, 2) == kQueen && OppsHold(kAce) && IHold(y, 3) && CombinedSuitLen() >= 6 && PartnerMatchesLength()) {
            ChosenSuit = x;
            return true;
        }
    }
    return false;
}

bool FindHonourPairTenFourth()
{
    return FirstSuit(false, false, [](i32 s) {
        if (C(s, 1) < kKing || P(s, 1) < kKing || PlayedRankOf(s, 1) >= kTen) return false;
        return (IHold(s, 4) && C(s, 2) == kTen && PartnerHolds(s, 2) && P(s, 2) < kTen) ||
               (PartnerHolds(s, 4) && P(s, 2) == kTen && IHold(s, 2) && C(s, 2) < kTen);
    });
}

bool PlanSixCardAKNine()
{
    const bool found = FirstSuit(false, false, [](i32 s) {
        return HoldsExactly(CurSeat, s, 6) && C(s, 2) == kKing && C(s, 3) == kNine && PlayedRankOf(s, 1) < kTen &&
               HoldsExactly(Partner(), s, 2) && P(s, 1) < kJack;
    });
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

bool PlanLongSuitThenWeakSuit()
{
    const i32 s = CurSuit, w = ShortWeakSuit;
    if (!IsSuit(s) || IsTrump(s) || !IHold(s, 5) || !HasMasterCard() || !IsCurSuitSideLong() || PartnerHolds(s, 2) ||
        PlayedCountOf(s) >= 8 || !IsSuit(w) || C(w, 1) == 0 || P(w, 1) == 0)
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
    const bool found = FirstSuit(true, true, [](i32 s) {
        return C(s, 2) == kKing && !IsCurSuitSideLong() && P(s, 1) != 0 && !PartnerHolds(s, 3) && PartnerHoldsTrump() &&
               !OppOutOfCurSuit();
    });
    if (found) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = Partner();
    }
    return found;
}

bool SingletonMatchesPartnerVoid()
{
    const i32 s = FirstSingletonSuit(), v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || IsTrump(v) || v != s) return false;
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
    for (i32 seat : {CurSeat, Partner()}) {
        if (RankOf(seat, Trumps(), 1) == 0) continue;
        i32 side = 0, count = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != Trumps() && RankOf(seat, s, 1) != 0) {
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
        if (C(CurSuit, k) == kJack || P(CurSuit, k) == kJack) return true;
    return false;
}

i32 FirstSuitBothVoid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (C(s, 1) == 0 && P(s, 1) == 0) return s;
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
    else if (d && p + h >= 10 && IHold(CurSuit, 3) && C(CurSuit, 1) > RankOf(dummy, CurSuit, 1) &&
             C(CurSuit, 2) > RankOf(dummy, CurSuit, 2) &&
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
