#include "play/predicates/defender_suit_finders.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

// The first side suit passing `test` becomes ChosenSuit.
template <typename Test>
bool ChooseSideSuit(Test test)
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(test, ScanSuits::SideOnly);
}

// The first suit, trumps included, passing `test` becomes ChosenSuit.
template <typename Test>
bool ChooseAnySuit(Test test)
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(test, ScanSuits::All);
}

} // namespace

bool FindUnbidSuitVsDummyKxx()
{
    const i32 cur = CurSuit;
    return ChooseSideSuit([&](i32 s) {
        return s != cur && !IsAuctionSuit(s) && HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) <= kTen &&
               HoldsExactly(DummySeat(), s, 3) && DummyRank(s, 1) == kKing && DummyRank(s, 2) <= kTen;
    });
}

bool FindSmallDoubletonSideSuit()
{
    return ChooseSideSuit([](i32 s) { return s != AvoidSuit && DealtCountOf(s) == 2 && DealtRankOf(s, 1) <= kJack; });
}

bool FindDummyAceSmallSuit()
{
    return ChooseSideSuit([](i32 s) {
        return s != AvoidSuit && s != DummyLongSuit() && DummyRank(s, 1) == kAce && DummyRank(s, 2) != 0 &&
               DummyRank(s, 2) <= kNine && OwnHoldsAtLeast(s, 1);
    });
}

bool FindHonourFourWithDeuceSuit()
{
    const i32 cur = CurSuit;
    return ChooseSideSuit([&](i32 s) {
        return s != cur && !IsAuctionSuit(s) && HoldsExactly(CurSeat, s, 4) && OwnRank(s, 1) >= kJack &&
               OwnRank(s, 2) < kJack && OwnRank(s, 4) == kTwo && HoldsAtLeast(DummySeat(), s, 3) &&
               DummyRank(s, 1) <= kTen;
    });
}

bool FindHonourSuitOverDummyQxx()
{
    return ChooseSideSuit([](i32 s) {
        return HoldsExactly(DummySeat(), s, 3) && DummyRank(s, 1) == kQueen && OwnHoldsAtLeast(s, 2) &&
               OwnRank(s, 1) >= kKing;
    });
}

bool FindDummyAceDoubletonSuit()
{
    return ChooseSideSuit([](i32 s) { return HoldsExactly(DummySeat(), s, 2) && DummyRank(s, 1) == kAce; });
}

bool FindSuitOnlyDummyAndSelfHold()
{
    return ChooseSideSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 1) && HoldsAtLeast(DummySeat(), s, 1) &&
               PlayedCountOf(s) + OwnHeldCount(s) + DummySuitLenOf(s) == 13;
    });
}

bool FindLongSuitVsDummyWithVoid()
{
    if (!DummyHasTrumps() || CountedHandVoidSuit() == 0) return false;
    return ChooseSideSuit([](i32 s) {
        return HoldsAtLeast(DummySeat(), s, 4) && DummyRank(s, 3) < kTen && OwnHoldsAtLeast(s, 5) &&
               OwnRank(s, 1) >= kTen;
    });
}

bool FindThreeCardSuitVsDummyTwoHonours()
{
    return ChooseSideSuit([](i32 s) {
        if (!NothingPlayedInSuit(s) || HoldsAtLeast(DummySeat(), s, 5)) return false;
        if (DummyRank(s, 2) < kJack || DummyRank(s, 3) >= kTen) return false;
        return HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) <= kQueen &&
               (OwnRank(s, 1) >= kTen || OwnRank(s, 3) == kSeven);
    });
}

bool FindSuitUnderDummyTopRank(i32 rank)
{
    return ChooseSideSuit([&](i32 s) {
        return s != AvoidSuit && OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < kJack && HoldsExactly(DummySeat(), s, 3) &&
               DummyRank(s, 1) == rank && DummyRank(s, 2) < kJack;
    });
}

bool FindKingSuitVsDummyThree()
{
    return ChooseSideSuit(
        [](i32 s) { return s != AvoidSuit && OwnRank(s, 1) == kKing && HoldsExactly(DummySeat(), s, 3); });
}

bool FindQueenSecondVsDummyAJ()
{
    if (CountAces() >= 2) return false;
    return ChooseSideSuit([](i32 s) {
        return HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) == kAce && DummyRank(s, 2) == kJack &&
               OwnHoldsAtLeast(s, 3) && OwnRank(s, 2) == kQueen && OwnRank(s, 3) != kTen && DummyRank(s, 3) != kTen;
    });
}

bool FindAQSuitKingUnplayed()
{
    const bool dummyTrumps = DummyHasTrumps();
    return ChooseAnySuit([&](i32 s) {
        return OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen &&
               (HoldsAtLeast(DummySeat(), s, 1) || !dummyTrumps) && PlayedRankOf(s, 1) != kKing;
    });
}

bool FindSpotSuitVsDummySpots()
{
    return ChooseSideSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) <= kNine && HoldsAtLeast(DummySeat(), s, 3) &&
               DummyRank(s, 1) <= kNine;
    });
}

bool FindAnyMasterSuit(bool skipCurSuit)
{
    const i32 cur = CurSuit;
    return ChooseAnySuit([&](i32 s) { return !(skipCurSuit && s == cur) && HasMasterIn(s); });
}

bool OtherSuitWeakInDummy(i32 suit, i32 savedCurSuit)
{
    // A suit the dummy is void in is not counted weak: its top card is no
    // card at all, and the dummy may ruff it.
    return AnySuitPasses(
        [&](i32 u) {
            if (u == suit || u == savedCurSuit || !HoldsAtLeast(DummySeat(), u, 1)) return false;
            if (DummyRank(u, 1) < kAce) return true;
            return HoldsAtLeast(DummySeat(), u, 5) && DummyRank(u, 2) < kQueen && OwnHoldsAtLeast(u, 2) &&
                   OwnRank(u, 1) >= kQueen;
        },
        ScanSuits::SideOnly);
}

bool FindKingOverDummyQueenSuit()
{
    const i32 cur = CurSuit;
    return ChooseSideSuit([&](i32 s) {
        return s != cur && SeatHoldsRank(CurSeat, s, kKing) && OwnRank(s, 2) != 0 && OwnRank(s, 2) <= kTen &&
               DummyRank(s, 1) == kQueen && OtherSuitWeakInDummy(s, cur);
    });
}

bool FindShortUnplayedSuitVsDummyLength()
{
    return ChooseSideSuit([](i32 s) {
        return NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 1) && !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kJack &&
               HoldsAtLeast(DummySeat(), s, 4) && DummyRank(s, 2) < kJack;
    });
}

bool FindTopSequenceSuitVsDummy()
{
    return ChooseSideSuit(
        [](i32 s) { return OwnRank(s, 1) >= kTen && TopThreeTouch(CurSeat, s) && DummyRank(s, 2) < kTen; });
}

bool FindTouchingHonoursSuitVsDummy()
{
    return ChooseSideSuit(
        [](i32 s) { return OwnRank(s, 1) >= kQueen && TopTwoTouch(CurSeat, s) && DummyRank(s, 2) < kTen; });
}

bool FindUnbidLowSuitVsDummyShort()
{
    return ChooseSideSuit([](i32 s) {
        return !IsAuctionSuit(s) && NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < kTen &&
               HoldsAtLeast(DummySeat(), s, 2) && DummyRank(s, 1) < kKing && DummyStartSuitLenOf(s) < 5;
    });
}

bool FindSecondOverDummySecondSuit()
{
    return ChooseSideSuit([](i32 s) {
        return !PlayedAtLeast(s, 6) && OwnHoldsAtLeast(s, 2) && HoldsAtLeast(DummySeat(), s, 2) &&
               OwnRank(s, 2) >= kTen && OwnRank(s, 2) > DummyRank(s, 2) && OwnRank(s, 1) < DummyRank(s, 1);
    });
}

bool FindHeldSuitDummyCannotRuff()
{
    return ChooseSideSuit([](i32 s) { return OwnHoldsAtLeast(s, 1) && !DummyCanRuffSuit(s); });
}

bool FindStrongFourCardSideSuit()
{
    return ChooseSideSuit([](i32 s) {
        return s != OpeningLd.Suit && OwnHoldsAtLeast(s, 4) && OwnRank(s, 1) >= kQueen && OwnRank(s, 2) >= kTen;
    });
}

bool FindDoubletonNowSingleton()
{
    return ChooseSideSuit([](i32 s) { return DealtCountOf(s) == 2 && HoldsExactly(CurSeat, s, 1); });
}

bool FindSuitDummyVoidNoTrumps()
{
    if (DummyHasTrumps()) return false;
    return ChooseSideSuit([](i32 s) { return !HoldsAtLeast(DummySeat(), s, 1) && OwnHoldsAtLeast(s, 1); });
}

bool FindSuitTopOverDummyTop()
{
    const i32 cur = CurSuit;
    const bool accounted = TrumpsAllAccounted();
    // The opponents' show-outs are read for each suit tried (CurSuit on it):
    // a suit an opponent has shown out of is not cashed while trumps are out.
    return ChooseSideSuit([&](i32 s) {
        return s != cur && HoldsAtLeast(DummySeat(), s, 1) && OwnRank(s, 1) > DummyRank(s, 1) &&
               (accounted || !OppOutOfCurSuit());
    });
}

bool PlanKQxSuitVsDummyLow()
{
    if (!ChooseSideSuit([](i32 s) {
            return HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen &&
                   HoldsAtLeast(DummySeat(), s, 2) && DummyRank(s, 1) < kJack;
        }))
        return false;
    PlanSuits[1] = ChosenSuit;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

} // namespace kestrix
