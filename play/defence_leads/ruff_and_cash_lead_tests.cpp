// The defender's lead tests on the opponents' ruffs, the cards still out and
// the tricks ready to cash.
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/no_outside_entry.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

// The length the opponents' first bidder is taken to hold in his suit.
i32 AssumedBidLength(i32 s)
{
    switch (s) {
    case kSpades:
    case kHearts: return 5;
    case kDiamonds: return 4;
    default: return 3;
    }
}

// The points the opening side is taken to hold: its notrump range on the
// opponents' card, else an opening bid's thirteen.
i32 AssumedOpenerPoints()
{
    TCallRec first;
    OppFirstBid(first);
    if (first.Strain == 't') {
        if (IsEnemyConvOn("T16_18")) return 16;
        if (IsEnemyConvOn("T15_17")) return 15;
        if (IsEnemyConvOn("T12_14")) return 12;
    }
    return 13;
}

} // namespace

bool OppHasRuffedCurSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || !CurSuitHeld()) return false;
    return RuffedBy(LhoOf(CurSeat), CurSuit) || RuffedBy(RhoOf(CurSeat), CurSuit);
}

bool PartnerBidSuitDeclarerShort()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    TCallRec first;
    SideFirstBid(first);
    if (first.By != PartnerLetter() || SuitOfStrainLetter(first.Strain) != CurSuit) return false;
    const i32 played = PlayedCountOf(CurSuit);
    i32 seen = DummySuitLenOf(CurSuit) + BidSeatCurSuitLen() + played;
    if (played >= 8)
        seen += 3;
    else if (played >= 4)
        seen += 4;
    return seen >= 12;
}

bool FindSafeMasterSuitToCash()
{
    if (!IsSeat(CurSeat)) return false;
    const bool accounted = TrumpsAllAccounted();
    return ChooseFirstSuit(
        [&](i32) {
            return CurSuitHeld() && HasMasterCard() &&
                   (accounted || (!OppCanRuffCurSuit() && !PartnerBidSuitDeclarerShort()));
        },
        ScanSuits::SideOnly);
}

bool CurSuitCardsOutstanding()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 d = CountedSuitLen(false), p = PlayedCountOf(CurSuit);
    const bool dummyHolds = HoldsAtLeast(DummySeat(), CurSuit, 1);
    const bool dummyBare = !dummyHolds && !DummyHasTrumps();
    auto outstanding = [&](i32 x) { return (dummyHolds && x + p + d < 13) || (dummyBare && x + p < 13); };
    if (!IsDeclarer()) {
        const i32 x = PartnerSuitLenCounted(false);
        if (x + d < 13) return outstanding(x);
    }
    return outstanding(BidSeatCurSuitLen());
}

bool FindOppSuitPartnerCanRuff()
{
    TCallRec first;
    OppFirstBid(first);
    const i32 s = SuitOfStrainLetter(first.Strain);
    if (!IsSuit(s) || s == TrumpSuitNow()) return false;
    if (DealtCountOf(s) + DummySuitLenOf(s) + AssumedBidLength(s) < 12) return false;
    ChosenSuit = s;
    return true;
}

WideChar OppCallStrain(void (*read)(TCallRec&))
{
    TCallRec c = kEmptyCall;
    read(c);
    return c.Strain;
}

bool PlanOppThirdBidSuitRuff()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec third;
    OppThirdBid(third);
    const i32 s = SuitOfStrainLetter(third.Strain);
    if (!IsSuit(s) || DealtRankOf(s, 1) == kAce) return false;
    const i32 dealt = DealtCountOf(s);
    const i32 d = DummySeat();
    if (!((dealt >= 6 && HoldsAtLeast(d, s, 2)) || (dealt >= 5 && HoldsAtLeast(d, s, 3)))) return false;
    ChosenSuit = s;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

bool VoidMajorVsDummyStaymanSuit()
{
    if (!IsSeat(CurSeat) || !FindVoidSideSuit()) return false;
    const i32 s = ChosenSuit;
    return IsMajorSuit(s) && HoldsAtLeast(DummySeat(), s, 4) && DummyRank(s, 1) >= kQueen && OppUsedStayman();
}

bool AceSuitWithoutOutsideEntry()
{
    if (!IsSeat(CurSeat)) return false;
    bool any = false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (OwnRank(s, 1) != kAce || !NoOutsideEntry()) continue;
        ChosenSuit = s;
        any = true;
    }
    return any;
}

bool TrumpAceAndPartnerWeak()
{
    if (!IsSeat(CurSeat) || !SeatHoldsRank(CurSeat, TrumpSuitNow(), kAce)) return false;
    return DealtHandHCP() + DummyShape.HCP + AssumedOpenerPoints() >= 38;
}

i32 CountDefCashableTricks()
{
    const bool dummyNoTrumps = !DummyHasTrumps();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 1) != kAce) continue;
        const i32 start = DummyStartSuitLenOf(s);
        if (DealtRankOf(s, 2) == kKing && (start >= 2 || dummyNoTrumps))
            n += 2;
        else if (start >= 1 || dummyNoTrumps)
            n += 1;
    }
    return n;
}

namespace {

// Whether the dummy's holding of CurSuit is a winner it can cash, by the
// first of its patterns that holds.
bool DummyCashesCurSuit(bool accounted)
{
    const i32 d = DummySeat(), s = CurSuit;
    const bool settled = NotrumpPlay() || accounted;
    const bool cashable = settled || !BothOppsOutOfSuit();
    const i32 top = DummyRank(s, 1), second = DummyRank(s, 2);
    auto gone = [&](i32 r) { return IsRankPlayed(r); };
    auto goneOrOwnTop = [&](i32 r) { return IsRankPlayed(r) || OwnRank(s, 1) == r; };
    if (top == kAce && cashable) return true;
    if (top == kKing && (gone(kAce) || !PlayedAtLeast(s, 4)) && cashable) return true;
    if (HoldsAtLeast(d, s, 3) && top == kKing && second == kQueen &&
        (settled || (!BothOppsOutOfSuit() && !PlayedAtLeast(s, 4))))
        return true;
    if (HoldsAtLeast(d, s, 2) && top == kQueen && gone(kKing) && goneOrOwnTop(kAce) && cashable) return true;
    if (second >= kTen && PlayedRankOf(s, 2) >= kTen && PlayedRankOf(s, 3) < kTen && PlayedAtLeast(s, 4) && settled &&
        !BothOppsOutOfSuit())
        return true;
    if (top == kQueen && cashable) return true;
    if (HoldsAtLeast(d, s, 2) && top == kJack && goneOrOwnTop(kKing) && goneOrOwnTop(kAce) &&
        goneOrOwnTop(kQueen) && cashable)
        return true;
    return HoldsAtLeast(d, s, 2) && top == kTen && gone(kKing) && gone(kAce) && gone(kQueen) && gone(kJack) &&
           cashable;
}

} // namespace

bool DummyHasOneSideWinner()
{
    const i32 led = LedSuitOfTrick();
    const bool accounted = TrumpsAllAccounted();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led) continue;
        CurSuit = s;
        if (DummyCashesCurSuit(accounted)) ++n;
    }
    CurSuit = led;
    return n == 1;
}

} // namespace kestrix
