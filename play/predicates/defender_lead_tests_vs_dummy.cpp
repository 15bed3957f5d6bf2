#include "play/predicates/defender_lead_tests_vs_dummy.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool OutrankDummyTwoHandSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsAtLeast(DummySeat(), s, 1) && OwnRank(s, 1) > DummyRank(s, 1) && OppsOutOfSuit(false);
    }, ScanSuits::SideOnly);
}

bool DummyHoldsAllTrumpsLeft()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || OwnHoldsAtLeast(t, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return CountedSuitLen(true) + PlayedCount(false) == 13;
}

bool TrumpLeadOverStrongAuctionSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t)) return false;
    for (i32 s : {AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4}) {
        if (s <= 0 || !IsSuit(s) || s == t) continue;
        if (DealtCountOf(s) >= 4 && DealtRankOf(s, 1) >= kKing && DealtRankOf(s, 3) >= kTen && !DeclBidSideSuit(s)) {
            ChosenSuit = t;
            return true;
        }
    }
    return false;
}

bool ForceDummyRuffSuit()
{
    const i32 l = DummyLongSuit();
    const i32 t = TrumpSuitNow();
    if (!IsSuit(l) || !SuitContract || !IsSuit(t)) return false;
    if (DummyRank(l, 3) != kQueen || HoldsAtLeast(DummySeat(), t, 2) || !OwnHoldsAtLeast(t, 1)) return false;
    const i32 entry = CurSuit;
    if (FindSuitCountedHandVoid() && !OppsOutOfSuit(false)) {
        ChosenSuit = CurSuit;  // CurSuit stays on the suit to lead
        return true;
    }
    CurSuit = entry;
    return false;
}

bool UnbidSuitThroughDummyAce()
{
    return ChooseFirstSuit([](i32 s) {
        return SuitUnbid(s) && DummyRank(s, 1) == kAce && DummyRank(s, 2) <= kNine && HoldsAtLeast(DummySeat(), s, 3) &&
               (OwnRank(s, 1) == kTen || OwnRank(s, 1) == kJack) && !OwnHoldsAtLeast(s, 4) && NothingPlayedInSuit(s);
    }, ScanSuits::SideOnly);
}

bool FindDummyLowSuitNotBid()
{
    // With no suit bid by the defenders the first bid names no suit 1..4,
    // so nothing is passed over.
    const i32 own = SideFirstBidSuit();
    return ChooseFirstSuit([own](i32 s) {
        return s != own && DummyHoldsSuit(s) && DummyRank(s, 1) <= kNine;
    });
}

} // namespace kestrix
