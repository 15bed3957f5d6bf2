#include "play/predicates/closing_defender_holdings.h"

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The first suit that passes `test`, into ChosenSuit.
template <class Test>
bool ChooseFirstSuit(Test test)
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

} // namespace

bool FindHonourUnderDummyKingSuit()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 top = OwnRank(s, 1);
        const bool qxx = HoldsExactly(CurSeat, s, 3) && top == kQueen;
        const bool jxxx = HoldsExactly(CurSeat, s, 4) && top == kJack;
        return NotTheTrumpSuit(s) && !IsAuctionSuit(s) && NothingPlayedInSuit(s) && DummyRank(s, 1) == kKing &&
               DummyRank(s, 2) != 0 && (qxx || jxxx) && OwnRank(s, 2) <= kNine;
    });
}

bool FindUnbidWeakFourFourSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsAuctionSuit(s) && HoldsExactly(CurSeat, s, 4) && OwnRank(s, 1) <= kJack &&
               HoldsExactly(DummySeat(), s, 4) && DummyRank(s, 1) <= kJack;
    });
}

bool HeldAQTenOverDummyKJxx()
{
    return ChooseFirstSuit([](i32 s) {
        return NotTheTrumpSuit(s) && DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) == kQueen &&
               DealtRankOf(s, 3) == kTen && DealtRankOf(s, 4) == 0 && HoldsExactly(DummySeat(), s, 4) &&
               DummyRank(s, 1) == kKing && DummyRank(s, 2) == kJack;
    });
}

bool FindDummyAceNonTrumpSuit()
{
    return ChooseFirstSuit(
        [](i32 s) { return s != CurSuit && NotTheTrumpSuit(s) && DummyRank(s, 1) == kAce; });
}

bool FindSuitBesideDummyTwoAces()
{
    // Nothing is chosen unless the whole triple is found.
    const i32 kept = ChosenSuit;
    if (!FindDummyAceNonTrumpSuit()) return false;
    const i32 first = ChosenSuit;
    for (i32 second = kSpades; second <= kDiamonds; ++second) {
        if (second == CurSuit || second == first || DummyRank(second, 1) != kAce) continue;
        for (i32 third = kSpades; third <= kDiamonds; ++third) {
            if (third == CurSuit || third == first || third == second) continue;
            if (HoldsExactly(DummySeat(), third, 3) && DummyRank(third, 1) != kAce) {
                ChosenSuit = third;
                return true;
            }
        }
    }
    ChosenSuit = kept;
    return false;
}

bool FindQueenDoubletonUnderDummyAJ()
{
    return ChooseFirstSuit([](i32 s) {
        return NotTheTrumpSuit(s) && !IsAuctionSuit(s) && NothingPlayedInSuit(s) && DealtCountOf(s) == 2 &&
               DealtRankOf(s, 1) == kQueen && DummyRank(s, 1) == kAce && DummyRank(s, 2) == kJack &&
               DummyRank(s, 4) == 0;
    });
}

bool FindSuitPartnerSecondHighOverDummy()
{
    const i32 partner = CurPartner();
    return ChooseFirstSuit([partner](i32 s) {
        if (!NotTheTrumpSuit(s) || s == DummyLongSuit() || s == SideFirstBidSuit() || !PlayedExactly(s, 4))
            return false;
        const TCardRec& high = PlayedCards[s][1];
        const TCardRec& next = PlayedCards[s][2];
        const i32 dTop = DummyRank(s, 1);
        return high.Rank != kAce && high.Seat != CurSeat && high.Seat != partner && next.Seat == partner &&
               dTop >= kNine && dTop <= kKing && dTop == next.Rank - 1;
    });
}

bool FindTenaceTripleOverDummyTop()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 dTop = DummyRank(s, 1);
        return NotTheTrumpSuit(s) && NothingPlayedInSuit(s) && s != DummyLongSuit() && dTop >= kNine &&
               HoldsExactly(CurSeat, s, 3) && OwnRank(s, 2) == dTop + 1 && OwnRank(s, 1) > OwnRank(s, 2) + 1 &&
               OwnRank(s, 3) >= kNine;
    });
}

bool FindUntouchedSmallDoubleton()
{
    return ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && DealtCountOf(s) <= 2 && DealtRankOf(s, 1) <= kTen &&
               HoldsExactly(CurSeat, s, 2) && HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) <= kQueen;
    });
}

bool FindDoubletonUnderDummyAKQJ()
{
    return ChooseFirstSuit([](i32 s) {
        return NotTheTrumpSuit(s) && s != CurSuit && s != AvoidSuit && DummyRank(s, 4) == kJack &&
               HoldsExactly(CurSeat, s, 2);
    });
}

bool FindShortSuitOverDummyTop()
{
    return ChooseFirstSuit([](i32 s) {
        return NotTheTrumpSuit(s) && !PlayedAtLeast(s, 2) && DealtCountOf(s) <= 2 && DummyRank(s, 1) != 0 &&
               OwnRank(s, 1) > DummyRank(s, 1);
    });
}

bool FindLowSuitOutsideOppSuits()
{
    const i32 oppFirst = OppFirstBidSuit(), oppAgreed = SuitOfStrainLetter(OppAgreedSuit());
    return ChooseFirstSuit([=](i32 s) {
        return NotTheTrumpSuit(s) && !PlayedAtLeast(s, 2) && s != oppFirst && s != oppAgreed && OwnRank(s, 1) != 0 &&
               OwnRank(s, 1) <= kTen && DummyRank(s, 2) != 0 && DummyRank(s, 2) <= kTen;
    });
}

bool FindKxxxUnderDummyQJT()
{
    return ChooseFirstSuit([](i32 s) {
        return NotTheTrumpSuit(s) && NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 4) && OwnRank(s, 1) == kKing &&
               HoldsExactly(DummySeat(), s, 3) && DummyRank(s, 1) == kQueen && DummyRank(s, 2) == kJack &&
               DummyRank(s, 3) == kTen;
    });
}

i32 CountCashableMasterSuits()
{
    if (!IsSeat(CurSeat)) return 0;
    const bool counted = TrumpsAllAccounted();
    const i32 d = DummySeat(), t = TrumpSuitNow();
    const bool dummyTrumps = IsSuit(t) && HoldsAtLeast(d, t, 1);
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!HasMasterIn(s)) continue;
        if (counted || (!(dummyTrumps && !HoldsAtLeast(d, s, 1)) && !PlayedAtLeast(s, 8) && !OppOutOfSuitOf(s)))
            ++n;
    }
    return n;
}

bool LhoHonourOnLastTrick()
{
    if (!IsSuit(CurSuit) || CurSuit != LeadCard.Suit || !NotTheTrumpSuit(CurSuit) || PlayedAtLeast(CurSuit, 8))
        return false;
    i32 pos = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (LastTrick[k].Seat == LeadCard.Seat) pos = k;
    if (pos == 0 || pos == 4) return false;
    return LastTrick[pos + 1].Rank >= kQueen || (pos == 1 && LastTrick[4].Rank >= kQueen);
}

bool OppThirdBidSuitFourUnseen()
{
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    const i32 s = SuitOfStrainLetter(third.Strain);
    if (s == 0 || !NotTheTrumpSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return DummySuitLenOf(s) + CurSeatSuitLenOf(s) + PlayedCountOf(s) == 9;
}

bool DummyHoldsTwoSideAces()
{
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (s != CurSuit && NotTheTrumpSuit(s) && DummyRank(s, 1) == kAce) {
            ChosenSuit = s;
            ++n;
        }
    if (n < 2) return false;
    if (SuitContract && OwnHoldsAtLeast(TrumpSuitNow(), 1)) ChosenSuit = TrumpSuitNow();
    return true;
}

bool DummyControlsTwoSideSuits()
{
    const i32 d = DummySeat(), t = TrumpSuitNow();
    const bool twoTrumps = IsSuit(t) && HoldsAtLeast(d, t, 2);
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        if ((s != CurSuit && DummyRank(s, 1) == kAce) || (twoTrumps && !HoldsAtLeast(d, s, 2))) ++n;
    }
    return n >= 2;
}

bool TrumpTrickAfterOwnOpeningLead()
{
    return SuitContract && LeadCard.Suit == TrumpSuitNow() && OpeningLd.Leader == BidLetter &&
           IsSuit(OpeningLd.Suit) && NotTheTrumpSuit(OpeningLd.Suit) && ChosenSuit == OpeningLd.Suit;
}

bool VoidSideSuitLedAtTrick2()
{
    CursorScope keep(ChosenSuit);
    if (!IsSeat(CurSeat) || !FindVoidSideSuit()) return false;
    const TCardRec& led = AllTricks.Tricks[2][1];
    return led.Rank != 0 && led.Suit == ChosenSuit;
}

bool OppsPreempted()
{
    if (IsBlankCallLetter(OppOvercaller())) return false;
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    if (LevelNum(first.Level) >= 3) return true;
    return LevelNum(first.Level) == 2 &&
           ((IsEnemyConvOn("TwoWeakBidF") && first.Strain != 'c') || !IsBlankCallLetter(WeakJumpOvercaller));
}

} // namespace kestrix
