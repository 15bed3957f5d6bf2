#include "play/predicates/long_fit_plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

i32 PartnerHeld(i32 s) { return HeldCountChecked(CurPartner(), s); }

} // namespace

bool FindAKLengthSuitBesideWeakSuit()
{
    if (!IsSeat(CurSeat)) return false;
    // A second side suit where neither hand is strong, both holding two.
    const auto weakBeside = [](i32 s) {
        return AnySuitPasses(
            [s](i32 o) {
                return o != s && CurPartnerRank(o, 1) <= kJack && OwnRank(o, 2) <= kJack && OwnHoldsAtLeast(o, 2)
                       && PartnerHoldsAtLeast(o, 2);
            },
            ScanSuits::SideOnly);
    };
    const bool found = ChooseFirstSuit(
        [&](i32 s) {
            const bool kingSecond = OwnRank(s, 2) == kKing && CurPartnerRank(s, 1) <= kJack;
            const bool bothTops = OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing && CurPartnerRank(s, 2) <= kJack;
            if (!kingSecond && !bothTops) return false;
            if (!OwnHoldsAtLeast(s, 4) || OwnRank(s, 3) >= kJack || !PartnerHoldsAtLeast(s, 3)) return false;
            return !SideDealtTopHonours(s, false) && weakBeside(s);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool PartnerWinnerOnlyInVoidSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 winners = 0;
    bool voidWinner = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ++winners;
        if (!OwnHoldsAtLeast(s, 1)) voidWinner = true;
    }
    return voidWinner && winners == 1;
}

bool UnblockLongSuitTrumpEntry()
{
    ChosenSuit = 0;
    if (!IsSeat(CurSeat)) return false;
    // The leader's cards there are all the jack or higher, one or two of them.
    const auto highShort = [](i32 s) {
        const i32 n = OwnHeld(s);
        return (n == 1 || n == 2) && OwnRank(s, n) >= kJack;
    };
    const bool found = ChooseFirstSuit(
        [&](i32 s) {
            return PartnerHoldsAtLeast(s, 1) && PartnerMatchesLength() && IsCurSuitSideLong() && SideDealtTopHonours(s, false)
                   && highShort(s);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    const i32 s = ChosenSuit;
    const bool otherEntry = FindPartnerEntry(true);
    ChosenSuit = s;
    return !otherEntry && PartnerTopTrumpIsWinner();
}

bool FindMasterSuitPartnerVoidShortCur()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || PartnerHoldsAtLeast(CurSuit, 3)) return false;
    return ChooseFirstSuit([](i32 s) { return HasMasterIn(s) && !PartnerHoldsAtLeast(s, 1); });
}

bool DummySingletonMasterBesideLongSuit()
{
    const i32 l = DummyShape.LongSuit, entry = CurSuit, t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(l) || !PartnerHoldsAtLeast(l, 5) || CurPartnerRank(l, 3) != kQueen) return false;
    if (!FindDummySingletonMaster()) return false;
    const i32 m = CurSuit;
    if (PartnerHoldsAtLeast(t, 1) && HoldsExactly(CurSeat, m, 2) && HasNoSideWinners() && m != t) return true;
    CurSuit = entry;
    return false;
}

bool FindPartnerKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) { return CurPartnerRank(s, 1) == kKing && CurPartnerRank(s, 2) == kQueen; });
}

bool NoPartnerEntryLeaderLongerShared()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (FindPartnerEntry(false) || !IsTrumpSideLongSuit() || OwnRank(DealState.TrumpSuit, 4) != kJack) return false;
    if (!FindSharedSuitNoMaster()) return false;
    CurSuit = ChosenSuit;
    return PartnerHoldsAtLeast(ChosenSuit, 2) && PartnerHeld(ChosenSuit) < BidSeatCurSuitLen();
}

} // namespace kestrix
