#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/tenaces.h"
#include "play/suit_leads/honour_pattern_finders.h"

namespace kestrix {

namespace {

bool AKQDealt(i32 s) { return SideDealtTopHonours(s, false); }

// A-K-Q dealt with the jack accounted for: the solid suit.
i32 SolidAKQSuit() { return FirstSuitPassing([](i32 s) { return AKQDealt(s) && !RankStillOutIn(s, kJack); }); }
// Another A-K-Q suit, seven long, whose jack is out.
i32 AKQSevenJackOut(i32 except)
{
    return FirstSuitPassing(
        [except](i32 s) { return s != except && AKQDealt(s) && CombinedSuitLenOf(s) >= 7 && RankStillOutIn(s, kJack); });
}

void Plan(i32 s)
{
    ChosenSuit = s;
    PlanSuits[0] = s;
    PlanActiveF = true;
}

// A-K dealt, queen out, the jack in the side's hands (or gone from them).
bool AKQueenOutJackOurs(i32 s, bool needSeven)
{
    const bool held = SideDealtTopHonours(s, true) && RankStillOutIn(s, kQueen) && !RankStillOutIn(s, kJack) && !IsRankAt(false, 2, kJack) &&
                      (!needSeven || CombinedSuitLenOf(s) >= 7);
    return held || RankPlayedBySeat(kJack, CurSeat) || RankPlayedBySeat(kJack, PartnerOf(CurSeat));
}

} // namespace

bool PlanAKQSideSuitJackOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    const bool trumpsSolid = SuitContract && AKQDealt(t) && !RankStillOutIn(t, kJack);
    const i32 s = FirstSuitPassing([](i32 x) { return AKQDealt(x) && CombinedSuitLenOf(x) >= 7 && RankStillOutIn(x, kJack); },
                                   ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    if (!trumpsSolid) return false;
    Plan(s);
    return true;
}

bool PlanSolidAKQSuitFirst()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 x = SolidAKQSuit();
    if (x == 0 || AKQSevenJackOut(x) == 0) return false;
    Plan(x);
    return true;
}

bool PlanAKQSuitTenOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 x = FirstSuitPassing([](i32 s) { return BidHand[s][3].Rank == kQueen && RankStillOutIn(s, kJack) && RankStillOutIn(s, kTen); });
    if (x == 0 || AKQSevenJackOut(x) == 0) return false;
    Plan(x);
    return true;
}

bool PlanSecondAKQSuitJackOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 x = SolidAKQSuit();
    const i32 y = x == 0 ? 0 : AKQSevenJackOut(x);
    if (y == 0) return false;
    ChosenSuit = y;
    if (PlanSuits[0] == 0) PlanSuits[0] = x;
    PlanActiveF = true;
    return true;
}

bool PlanAKQSuitBesideLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    // The side's marked long suit is the one left out of the search.
    const i32 longSuit = LongestSideLongSuit(true);
    if (longSuit == 0) return false;
    const i32 s = FirstSuitPassing([longSuit](i32 x) {
        return x != longSuit && AKQDealt(x) && CombinedSuitLenOf(x) >= 7 && RankStillOutIn(x, kJack) && !RankStillOutIn(x, kTen);
    });
    if (s == 0) return false;
    Plan(s);
    return true;
}

bool TwoAKSuitsQueenOutJackOurs()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 x = FirstSuitPassing([](i32 s) { return AKQueenOutJackOurs(s, false); });
    return x != 0 && AnySuitPasses([x](i32 s) { return s != x && AKQueenOutJackOurs(s, true); });
}

bool PlanLongSuitBothTopsOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSuitPassing([](i32 x) {
        if (PlayedCountOf(x) >= 2 || OwnTop(x, 4) == 0 || OwnTop(x, 1) < kTen || OwnTop(x, 2) >= kTen) return false;
        if (CombinedSuitLenOf(x) < 7 || !RankStillOutIn(x, kAce) || !RankStillOutIn(x, kKing)) return false;
        i32 nines = 0;
        for (i32 k = 1; k <= 4; ++k) nines += (OwnTop(x, k) >= kNine) + (PartnerTop(x, k) >= kNine);
        return nines == 3;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool RuffReadyUnderPartnerTrumps()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 t = TrumpSuitNow();
    const i32 n = IsDeclarer() ? BidSeatTrumpLen() : DummyTrumpLen();
    const i32 low = n > 0 ? OwnTop(t, n) : 0;
    if (low == 0 || low >= PartnerTop(t, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LongFitSuit;
    if (!OppsDefeatWith(2, false) && PlanLongSuitBothTopsOut()) {
        LeadPlan.DeclMark = true;
        return false;
    }
    return !SideHasMasterCard() && FindRuffingSuit();
}

bool FindSingletonAKOutQJIn()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return PlayedCountOf(s) < 4 && OwnTop(s, 1) != 0 && OwnTop(s, 2) == 0 && RankStillOutIn(s, kAce) && RankStillOutIn(s, kKing) &&
                   !RankStillOutIn(s, kQueen) && !RankStillOutIn(s, kJack) && CombinedSuitLenOf(s) >= 5;
        },
        ScanSuits::SideOnly);
}

bool FindSuitBesidePartnerVoids()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || !AKQDealt(l) || PartnerHeldCount(l) == 0) return false;
    i32 voids = 0;
    for (i32 s = 1; s <= 4; ++s) voids += s != l && PartnerHeldCount(s) == 0;
    if (voids == 2) return ChooseFirstSuit([](i32 s) { return PartnerHeldCount(s) == 1; }, ScanSuits::SideOnly);
    if (voids == 3) return ChooseFirstSuit([](i32) { return true; }, ScanSuits::SideOnly);
    return false;
}

bool PlanVoidSuitOneCardOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSuitPassing(
        [](i32 x) {
            if (OwnTop(x, 1) != 0 || OwnTop(TrumpSuitNow(), 2) == 0) return false;
            const i32 mine = BidLetter == DummyLetter ? DummySuitLenOf(x) : OwnHeld(x);
            return mine + PartnerSuitLenCounted(false) + PlayedCountOf(x) == 12;
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool FindCashSuitPartnerVoid()
{
    return ChooseFirstSuit(
        [](i32 s) { return PartnerHeldCount(s) == 0 && OwnTop(s, 1) != 0 && PlayedCountOf(s) + SideSuitLenOf(s) == 13; },
        ScanSuits::SideOnly);
}

bool FindSuitPartnerRuffsLast()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return !HasMasterCard() && PartnerHeldCount(s) == 0 && PartnerTop(TrumpSuitNow(), 1) != 0 && OwnTop(s, 2) != 0 &&
                   PlayedCountOf(s) + SideSuitLenOf(s) == 12;
        },
        ScanSuits::SideOnly);
}

bool FindMasterSuitDummyVoid()
{
    const i32 d = DummySeat();
    return ChooseFirstSuit(
        [d](i32 s) {
            if (RankOf(d, s, 1) != 0) return false;
            if (SuitContract && !TrumpsAllAccounted() &&
                !(RankOf(d, TrumpSuitNow(), 1) == 0 && PlayedCountOf(s) + HeldLenRef(s) < 13))
                return false;
            return HasMasterCard();
        },
        ScanSuits::SideOnly);
}

bool FindHonourSuitPartnerSingleton()
{
    return ChooseFirstSuit(
        [](i32 s) {
            const bool safe = !SuitContract || TrumpsAllAccounted() || !(ShowedOutOf(LhoOf(CurSeat), s) || ShowedOutOf(RhoOf(CurSeat), s));
            return safe && PartnerHeldCount(s) == 1 && PartnerTop(s, 1) >= kQueen && OwnTop(s, 2) >= kQueen && OwnTop(s, 3) != 0 &&
                   PlayedCountOf(s) < 6;
        },
        ScanSuits::SideOnly);
}

bool PlanDoubletonTowardKQ()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSuitPassing(
        [](i32 x) {
            return OwnTop(x, 2) != 0 && OwnTop(x, 3) == 0 && OwnTop(x, 1) < kJack && PartnerTop(x, 2) == kQueen &&
                   CombinedSuitLenOf(x) < 7 && RankStillOutIn(x, kAce);
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = s;
    return true;
}

bool PlanDoubletonOverNineEight()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSuitPassing([](i32 x) {
        return OwnTop(x, 2) != 0 && OwnTop(x, 3) == 0 && OwnTop(x, 1) >= kKing && PartnerTop(x, 1) >= kKing && PartnerTop(x, 2) == kNine &&
               PartnerTop(x, 3) == kEight && CombinedSuitLenOf(x) >= 7 && RankStillOutIn(x, kQueen) && RankStillOutIn(x, kJack);
    });
    if (s == 0) return false;
    ChosenSuit = s;
    PlanSuits[0] = s;
    return true;
}

bool FindPartnerKingQueenEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 except = ChosenSuit;
    return ChooseFirstSuit([except](i32 s) {
        if (s == except || !RankStillOutIn(s, kAce) || OwnTop(s, 1) == 0) return false;
        const i32 k = PartnerTop(s, 1) == kKing ? 1 : 0;
        if (k == 1) return PartnerTop(s, 2) != 0;
        return RankStillOutIn(s, kKing) && PartnerTop(s, 1) == kQueen && PartnerTop(s, 3) != 0;
    });
}

bool LongSuitSequenceWithEntry()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!IsCurSuitSideLong() || OwnTop(s, 5) == 0 || OwnTop(s, 3) != OwnTop(s, 1) - 2 || PartnerHeldCount(s) == 0) return false;
    // The entry finders leave ChosenSuit on the entry they find.
    return FindPartnerEntry(true) || FindPartnerKingQueenEntry();
}

bool LongerAQTenaceSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    const i32 n = SideSuitLen();
    if (FindAQTenaceSuit(ChosenSuit) == 0) return false;
    return SideSuitLenOf(ChosenSuit) > n;
}

bool DummyMasterOverDoubleton()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || TrumpSuitIs(s) || !DummyHasMasterCard()) return false;
    return RankOf(DummySeat(), s, 1) == OwnTop(s, 1) + 1 && OwnTop(s, 2) != 0 && OwnTop(s, 3) == 0;
}

bool TrumpAceQueenHeld()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 t = TrumpSuitNow();
    if (OwnTop(t, 1) != kAce) return false;
    return (PartnerTop(t, 1) == kQueen && OwnTop(t, 2) != 0) || (OwnTop(t, 2) == kQueen && PartnerTop(t, 1) != 0);
}

} // namespace kestrix
