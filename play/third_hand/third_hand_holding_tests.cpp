#include "play/third_hand/third_hand_holding_tests.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

// ---- The trick, the auction and the count of the suit led ----

bool LongFitCountOrDeuceLead()
{
    if (SecondCardOfTrick().Suit != LedSuitOfTrick()) return false;
    const i32 both = CountedSuitLen(true) + BidSeatCurSuitLen();
    return both >= 9 || (both >= 8 && LedCardRank() == 1);
}

bool DeclarerIsPassedHand()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    CursorScope keep(CurSeat, BidSeat);
    CurSeat = d;
    BidSeat = PartnerOf(d);
    return IsPassedHand();
}

bool WeakHandDummyNoAce()
{
    if (CountAces() > 1 || TotalPts > 6) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (DummyRank(s, 1) == kAce) return false;
    return true;
}

bool TwoAcesOrStopsDummyLongSuit()
{
    if (CountAces() >= 2) return true;
    const i32 l = DummyLongSuit();
    if (!IsSuit(l)) return false;
    return (OwnHoldsAtLeast(l, 3) && OwnRank(l, 1) >= kQueen) || (OwnHoldsAtLeast(l, 2) && OwnRank(l, 1) >= kKing);
}

bool HasMasterTrumpAndSideMaster()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t)) return false;
    {
        CursorScope keep(CurSuit);
        CurSuit = t;
        if (!HasMasterCard()) return false;
    }
    return AnySuitPasses([](i32) { return HasMasterCard(); }, ScanSuits::SideOnly);
}

// ---- The holdings in CurSuit ----

bool FourTensPlusWithDummy()
{
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) {
        if (OwnRankInCurSuit(k) >= kTen) ++n;
        if (DummyRank(CurSuit, k) >= kTen) ++n;
    }
    return n == 4;
}

bool OwnTopNextBelowDummyMaster()
{
    const i32 d = DummySeat();
    const i32 top = DummyRank(CurSuit, 1);
    if (top == 0) return false;
    {
        CursorScope keep(CurSeat);
        CurSeat = d;
        if (!HasMasterCard()) return false;
    }
    const i32 own = OwnRankInCurSuit(1);
    return own != 0 && (own == top - 1 || (own == top - 2 && IsRankPlayed(top - 1)));
}

bool AceOverDummyKing() { return OwnRankInCurSuit(1) == kAce && DummyRank(CurSuit, 1) == kKing; }

bool StrongLongSuitTenaceOverDummy()
{
    if (PartnerHasBid()) return false;
    TCallRec second;
    OppSecondBid(second);
    if (IsBlankCallLetter(second.Strain) || HCP < 16) return false;
    if (LongestSuitLen() < 6 || LongestSuit() != CurSuit) return false;
    const i32 top = OwnRankInCurSuit(1);
    const i32 third = OwnRankInCurSuit(3);
    return OwnRankInCurSuit(2) != 0 && OwnRankInCurSuit(2) == top - 2 && third > DummyRank(CurSuit, 1);
}

// ---- Other suits ----

bool FindKTxVsDummyAJxx()
{
    return ChooseFirstSuit([](i32 s) {
        return DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kKing && DealtRankOf(s, 2) == kTen &&
               HoldsExactly(DummySeat(), s, 4) && DummyRank(s, 1) == kAce && DummyRank(s, 2) == kJack;
    });
}

bool HasAQVsDummyKJ()
{
    return AnySuitPasses([](i32 s) {
        return DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) == kQueen && DealtCountOf(s) <= 3 &&
               DummyRank(s, 1) == kKing && DummyRank(s, 2) == kJack && !HoldsAtLeast(DummySeat(), s, 4);
    }, ScanSuits::SideOnly);
}

bool HasAQTVsDummyKJx()
{
    return AnySuitPasses([](i32 s) {
        return HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) == kKing && DummyRank(s, 2) == kJack &&
               OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && OwnRank(s, 3) == kTen;
    }, ScanSuits::SideOnly);
}

bool FindDummyAxSuit()
{
    return ChooseFirstSuit([](i32 s) { return HoldsExactly(DummySeat(), s, 2) && DummyRank(s, 1) == kAce; },
                           ScanSuits::SideOnly);
}

bool FindTenFourVsDummyAKJ()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsExactly(DummySeat(), s, 3) && DummyRank(s, 1) == kAce && DummyRank(s, 2) == kKing &&
               DummyRank(s, 3) == kJack && OwnHoldsAtLeast(s, 4) && OwnRank(s, 2) == kTen;
    }, ScanSuits::SideOnly);
}

bool DummyLongSuitAKSmall()
{
    const i32 l = DummyLongSuit();
    return IsSuit(l) && !TrumpSuitIs(l) && HoldsAtLeast(DummySeat(), l, 5) && DummyRank(l, 1) == kAce &&
           DummyRank(l, 2) == kKing && DummyRank(l, 3) < kJack;
}

bool DummyShortHonourInShortWeakSuit()
{
    const i32 s = ShortWeakSuit;
    if (!IsSuit(s)) return false;
    return !HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) >= kKing && DummyRank(s, 2) < kJack;
}

i32 ShortestHeldSideSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t)) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldLenRef(s) == 0) continue;
        bool shortest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != t && o != s && HeldLenRef(o) != 0 && HeldLenRef(s) >= HeldLenRef(o)) shortest = false;
        if (shortest) return s;
    }
    return 0;
}

// ---- Plans for a later lead ----

bool DummyHasOtherStrongSuit(i32 suit)
{
    const i32 led = CurSuit;
    return AnySuitPasses([&](i32 s) {
        return s != led && s != suit && (DummyRank(s, 1) == kAce || DummyRank(s, 3) >= kJack);
    }, ScanSuits::SideOnly);
}

bool PlanAceHonourSuitVsDummy()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) >= kQueen && OwnRank(s, 3) >= kTen && DummyRank(s, 3) >= kNine;
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    // The strong-suit test reads CurSuit as the suit led, so it runs with the
    // cursor where the caller left it.
    if (s == 0 || !DummyHasOtherStrongSuit(s)) return false;
    RecordDefenderPlan(s, true);
    return true;
}

bool PlanQTxUnbidSuit()
{
    const i32 s = FirstSuitPassing([](i32 s) {
        return SuitUnbid(s) && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) == kQueen && OwnRank(s, 2) == kTen &&
               HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) <= kNine;
    }, ScanSuits::SideOnly);
    if (s == 0) return false;
    RecordDefenderPlan(s, false);
    return true;
}

bool PlanFourCardSuitOtherThanLed()
{
    const i32 led = LedSuitOfTrick();
    const i32 s = FirstSuitPassing([&](i32 s) { return s != led && OwnHoldsAtLeast(s, 4) && OwnRank(s, 3) >= kTen; });
    if (s == 0) return false;
    RecordDefenderPlan(s, false);
    return true;
}

// ---- A card ----

namespace {

// Whether a card in the suit led `led` asks for the ace suit `ace`, by the
// trump suit: the side's suit-preference agreement.
bool PreferenceSignalWanted(WideChar led, WideChar ace)
{
    if (!SuitContract) return false;
    switch (TrumpSuitNow()) {
    case kSpades: return (led == 'h' && ace == 'd') || ((led == 'c' || led == 'd') && ace == 'h');
    case kHearts: return (led == 's' && ace == 'd') || ((led == 'c' || led == 'd') && ace == 's');
    case kClubs: return (led == 'd' && ace == 's') || ((led == 'h' || led == 's') && ace == 's');
    case kDiamonds: return (led == 'c' && ace == 's') || ((led == 'h' || led == 's') && ace == 's');
    default: return false;
    }
}

void SignalInLedSuit(bool& Done)
{
    CurSuit = LedSuitOfTrick();
    SignalOrWinCheaply(Done);
}

} // namespace

void SuitPreferenceForUnledAce(bool& Done)
{
    const i32 led = LedSuitOfTrick();
    if (!IsSuit(led)) return;
    if (FindUnledAceSuit()) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
        if (PreferenceSignalWanted(SuitToLetter(led), SuitToLetter(ChosenSuit))) SignalInLedSuit(Done);
    }
    if (Done) return;
    CurSuit = led;
    const i32 slot = ChooseLowOrTopCd();
    if (slot == 0) return;
    // The picker answers -1 for its top card; the cursor is set to match.
    CurCardIdx = slot < 0 ? 1 : slot;
    UpdateTrickWinner();
    Done = true;
}

} // namespace kestrix
