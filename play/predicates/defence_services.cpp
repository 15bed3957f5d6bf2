// The small tests of the defenders' lead rules that other play rules share.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_preference_signal.h"

namespace kestrix {

bool DummyHoldsRank(i32 rank)
{
    const i32 d = DummySeat();
    if (rank == 0 || !IsSeat(d) || !IsSuit(CurSuit)) return false;
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[d][CurSuit][k].Rank == rank) return true;
    return false;
}

bool PartnerShowedOutOfTrumps() { return IsSuit(DealState.TrumpSuit) && PartnerShowedOut(DealState.TrumpSuit); }

bool DefendersOutOfTrumps()
{
    const i32 t = DealState.TrumpSuit;
    return BidSeatIsDefender() && IsSuit(t) && !HoldsAtLeast(CurSeat, t, 1) && PartnerShowedOutOfTrumps();
}
namespace {

// Every rank above `rank` in `suit` is played or in the dummy.
bool HigherRanksGoneOrDummys(i32 suit, i32 rank, i32 dummy)
{
    for (i32 r = rank + 1; r <= kAce; ++r) {
        bool seen = false;
        for (i32 k = 1; k <= 13 && !seen; ++k)
            seen = PlayedRankOf(suit, k) == r || RankOf(dummy, suit, k) == r;
        if (!seen) return false;
    }
    return true;
}

} // namespace

bool DummyHasOneWinningSuit()
{
    const i32 dummy = DummySeat(), led = CurrentTrick[1].Suit;
    CursorScope keep(CurSuit);
    i32 suits = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        const i32 top = RankOf(dummy, s, 1);
        if (s == led || top == 0) continue;
        // A top card whose betters are all gone, or two touching cards
        // with one better still out (king-queen and the like).
        const bool sure = HigherRanksGoneOrDummys(s, top, dummy) ||
                          (RankOf(dummy, s, 2) == top - 1 && top < kAce && HigherRanksGoneOrDummys(s, top + 1, dummy));
        CurSuit = s;
        if (sure && (!SuitContract || TrumpsAllAccounted() || !BothOppsOutOfSuit())) ++suits;
    }
    return suits == 1;
}

void PreferLowInLedSuit(bool& Done)
{
    CurSuit = CurrentTrick[1].Suit;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    const i32 low = BidSeatCurSuitLen();
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    if (Done && CurCardIdx == 1) {
        const i32 dTop = RankOf(DummySeat(), CurSuit, 1);
        if ((AreRanksEquivalent(top, PlayedRankOf(CurSuit, 1)) && dTop != 0 && dTop < top) || HasMasterIn(CurSuit))
            CurCardIdx = low;
    } else if (!Done) {
        if (top != 0) {
            CurCardIdx = low;
            Done = true;
        }
    } else if (CurCardIdx < 1 || CurCardIdx > 13 || RankOf(CurSeat, CurSuit, CurCardIdx) == 0) {
        CurCardIdx = low;
    }
}

void DefCashAceOrReturnLead(bool& Done)
{
    const i32 savedAvoid = AvoidSuit;
    AvoidSuit = OpeningLd.Suit;
    bool local = false;
    const bool found = SuitPreferenceSignal(local, Done, local);
    AvoidSuit = savedAvoid;
    if (!found) {
        if (Done && TrickPos == 1) ChosenSuit = CurSuit;
        return;
    }
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    const i32 s = ChosenSuit, d = DummySeat();
    const bool aceOverShortDummy = Done && IsSuit(s) && CardsPlayedByCurSeat() == 1 &&
                                   RankOf(CurSeat, s, 1) == kAce && RankOf(CurSeat, s, 2) < kKing &&
                                   HoldsAtLeast(d, s, 2) && RankOf(d, s, 1) < kKing && PlayedRankOf(s, 1) == 0;
    if (aceOverShortDummy && DefeatsContractWith(2)) {
        ChooseTopCd(Done);
        return;
    }
    const bool majorSwitch = s == kSpades || (s == kHearts && DealState.TrumpSuit == kSpades);
    if (aceOverShortDummy && majorSwitch && IsSuit(OpeningLd.Suit)) {
        ChosenSuit = OpeningLd.Suit;
        ChooseTopCd(Done);
        return;
    }
    if (Done && TrickPos == 1) ChosenSuit = CurSuit;
}

bool FindAceSuitToCash(i32 excludeSuit)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 dummy = DummySeat();
    const bool counted = TrumpsAllAccounted();
    const bool late = CardsPlayedByCurSeat() >= 9 && SuitContract && !counted &&
                      !HoldsAtLeast(dummy, DealState.TrumpSuit, 1);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excludeSuit || s == AvoidSuit || s == LeadCard.Suit) continue;
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) != kAce || !HoldsAtLeast(dummy, s, 1)) continue;
        if (!counted && OppOutOfSuitOf(s)) continue;
        if (late && DummySuitLenOf(s) + HeldCount(CurSeat, s) + PlayedCountOf(s) == 13) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
