#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

bool Singleton(i32 seat, i32 suit) { return HeldCount(seat, suit) == 1; }
bool Void(i32 seat, i32 suit) { return HeldCount(seat, suit) == 0; }
bool SideSuitOf(i32 suit) { return IsSuit(suit) && suit != DealState.TrumpSuit; }

// CurSeat's card at the slot of its held trump count is below `rank`; with
// no trumps counted the test fails.
bool TrumpSlotCardBelow(i32 suit, i32 rank)
{
    const i32 n = BidSeatTrumpLen();
    return n > 0 && RankOf(CurSeat, suit, n) < rank;
}

} // namespace

bool FindSingletonMasterToRuff(i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    const i32 p = CurPartner(), t = DealState.TrumpSuit;
    i32 n = 0;  // extra winners in `suit`, counted over every suit examined
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!Singleton(CurSeat, s) || !Void(p, s) || !HasMasterCard()) continue;
        CurSuit = suit;
        if (HeldCount(CurSeat, suit) >= 2 && (PartnerTopIsWinner(false) || HasMasterCard())) ++n;
        if (PartnerTopTwoAreWinners() && HeldCount(p, suit) >= 3) ++n;
        if (!IsSuit(t) || Void(CurSeat, t) || !TrumpSlotCardBelow(suit, RankOf(p, suit, 1))) continue;
        if (!MakesContractWith(PartnerSuitLenCounted(false) - BidSeatTrumpLen() + PartnerTrumpCount() + n)) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindPartnerSingletonWinnerLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) {
        return s != entry && Singleton(CurPartner(), s) && PartnerTopIsWinner(false) && RankOf(CurSeat, s, 1) >= kTen &&
               PartnerShorterInSuit() && IsCurSuitSideLong();
    });
}

bool FindSingletonHonourInLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit([](i32 s) {
        return Singleton(CurSeat, s) && RankOf(CurSeat, s, 1) >= kQueen && PartnerMatchesLength() &&
               IsCurSuitSideLong() && PartnerTopIsWinner(false) && SideDealtTopHonours(s, false) &&
               RankAccountedFor(kJack);
    });
    if (found) PlanLeadF = true;
    return found;
}

bool FindSingletonTenToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return Singleton(CurSeat, s) && RankOf(CurSeat, s, 1) >= kTen && HeldCount(CurPartner(), s) >= 3 &&
                   RankOf(CurPartner(), s, 2) >= kTen && PlayedCountOf(s) + SideSuitLenOf(s) >= 10 &&
                   IsOneOfTopFiveOut(s);
        },
        ScanSuits::SideOnly);
}

bool FindSingletonToPartnerLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entryChoice = ChosenSuit;
    const i32 t = DealState.TrumpSuit;
    const i32 s = FirstSuitPassing(
        [t](i32 s) {
            if (!Singleton(CurSeat, s) || HeldCount(CurPartner(), s) < 4 || RankOf(CurPartner(), s, 3) < kTen ||
                PlayedCountOf(s) + SideSuitLenOf(s) < 9 || !IsOneOfTopFiveOut(s))
                return false;
            if (FindPartnerEntry(false)) return true;
            return IsSuit(t) && !Void(CurSeat, t) && TrumpSlotCardBelow(t, RankOf(CurPartner(), t, 1));
        },
        ScanSuits::SideOnly);
    // The entry search writes its own suit; the singleton is what is led.
    ChosenSuit = s != 0 ? s : entryChoice;
    return s != 0;
}

bool FindPartnerSingletonPair()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideSuitOf(s) || !Singleton(p, s) || !PartnerTopIsWinner(false)) continue;
        const bool other = AnySuitPasses(
            [s, p](i32 x) { return x != s && Singleton(p, x) && !SideHasMasterCard(); }, ScanSuits::SideOnly);
        if (other) found = s;  // the search goes on: the last one is taken
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

i32 SecondSingletonSuit(bool usePartner)
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 h = usePartner ? CurPartner() : CurSeat;
    i32 last = 0, before = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuitOf(s) && Singleton(h, s)) before = last, last = s;
    return before;
}

namespace {

// H holds two singleton side suits: F and X compared against O's tops.
bool PickSingletonOfTwoLocal(i32 h, i32 o)
{
    const i32 x = SecondSingletonSuit(false);
    if (x == 0) return false;
    CurSuit = x;
    if (!FindSideSingleton()) return false;
    i32 f = ChosenSuit;
    // The first singleton is the one SecondSingletonSuit returns when there
    // are exactly two; compare it with the other singleton (the last) then.
    if (f == x)
        for (i32 s = 4; s >= 1; --s)
            if (s != x && SideSuitOf(s) && Singleton(h, s)) {
                f = s;
                break;
            }
    auto low = [h, o](i32 s) { return RankOf(h, s, 1) < kJack && RankOf(o, s, 1) < kKing; };
    if (!low(f) && !low(x)) return false;
    auto aceWithLowCard = [o](i32 s) {
        return RankOf(o, s, 1) == kAce && RankOf(o, s, 2) != 0 && RankOf(o, s, 2) < kKing;
    };
    if (aceWithLowCard(f) && RankOf(o, x, 1) != kAce) {
        ChosenSuit = f;
        return true;
    }
    if (aceWithLowCard(x) && RankOf(o, f, 1) != kAce) {
        ChosenSuit = x;
        return true;
    }
    return false;
}

} // namespace

bool PickSingletonOfTwo()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 was = ChosenSuit;
    const i32 c = CurSeat, p = CurPartner();
    bool found;
    if (SecondSingletonSuit(false) != 0) {
        found = PickSingletonOfTwoLocal(c, p);
    } else {
        CurSeat = p;
        found = PickSingletonOfTwoLocal(p, c);
    }
    if (!found) ChosenSuit = was;  // a finder that fails leaves ChosenSuit
    return found;
}

bool PickSingletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit;
    const bool allAccounted = TrumpsAllAccounted();
    auto fits = [&](i32 s) {
        if (!IsSuit(s) || s == t || s == LongFitSuit) return false;
        if (!(allAccounted || !SuitContract || PlayedCountOf(s) < 8)) return false;
        CurSuit = s;
        return PartnerTopIsWinner(false);
    };
    const i32 f1 = FirstSingletonSuit();
    if (!fits(f1) || HeldCount(CurPartner(), f1) < 2) return false;
    const i32 f2 = OtherSingletonSuit(false);
    const bool second = f2 != 0 && fits(f2);
    const i32 c1 = CombinedSuitLenOf(f1), s1 = SideSuitLenOf(f1);
    const i32 c2 = second ? CombinedSuitLenOf(f2) : 0, s2 = second ? SideSuitLenOf(f2) : 0;
    const i32 pick = s2 > s1 || (s2 == s1 && c2 > c1) ? f2 : f1;
    if (Void(CurSeat, pick)) return false;
    CurSuit = pick;
    if (IsCurSuitSideLong() || PartnerTopTwoAreWinners()) return false;
    ChosenSuit = pick;
    return true;
}

bool TwoSuiterRuffPlan()
{
    if (!IsSeat(CurSeat)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || LongestSideLongSuit(true) != 0) return false;
    const i32 p = CurPartner(), t = DealState.TrumpSuit;
    auto kingSecondSix = [p](i32 s) {
        return IsSuit(s) && BidHand[s][2].Rank == kKing && BidHand[s][6].Rank != 0 && Void(p, s) &&
               PlayedCountOf(s) < 6;
    };
    if (!kingSecondSix(a) && !kingSecondSix(b)) return false;
    SeatSuitMemo = TSeatSuitMemoRec{p, t};
    PlanRecFlag = true;
    if (PlayedCountOf(t) < 3 && FindVoidSideSuit() && !Void(p, ChosenSuit)) {
        SetDeclarerLeadPlan(p, ChosenSuit, true);
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    } else {
        PlanSuits[0] = t;
    }
    ChosenSuit = a == t ? b : a;
    return true;
}

bool PartnerTwoSuiterRuffPlan()
{
    if (!IsSeat(CurSeat)) return false;
    SavedSeat = CurSeat;
    CurSeat = CurPartner();
    i32 a = 0, b = 0;
    const bool two = FindTwoSuitsHeld(a, b);
    CurSeat = SavedSeat;
    if (!two) return false;
    const i32 t = DealState.TrumpSuit;
    CurSuit = a == t ? b : a;  // left on partner's side suit
    if (!(IsCurSuitSideLong() || IsSolidMidFitSuit() || (!OppsDefeatWith(1, false) && CanEstablishSuit())))
        return false;
    PlanSuits[0] = t;
    PlanHoldF = RuffPlanF = PlanActiveF = true;
    return true;
}

bool OppBidSuitRuffPlan()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec second;
    OppSecondBid(second);
    const i32 first = OppFirstBidSuit(), next = LetterToSuit(second.Strain);
    const i32 t = DealState.TrumpSuit, p = CurPartner();
    const i32 s = FirstSuitPassing(
        [&](i32 s) {
            return (s == first || s == next) && PlayedCountOf(s) < 8 && !SideHasMasterCard() && !Void(p, s) &&
                   Void(CurSeat, s) && IsSuit(t) && !Void(CurSeat, t);
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    SetDeclarerLeadPlan(p, s, true);
    return true;
}

bool FindTouchingTopsPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    const bool found = ChooseFirstSuit(
        [t](i32 s) {
            const i32 top = RankOf(CurSeat, s, 1);
            return Void(CurPartner(), s) && IsSuit(t) && HeldCount(CurPartner(), t) >= 2 && top >= kJack &&
                   RankOf(CurSeat, s, 2) == top - 1 && PlayedCards[s][1].Rank > top &&
                   PlayedCards[s][2].Rank != top + 1;
        },
        ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
    }
    return found;
}

} // namespace kestrix
