#include "play/predicates/defender_switch_finders.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool DeclarerShowedSuit(i32 suit)
{
    if (!IsSuit(suit) || !IsSeat(CurSeat)) return false;
    TCallRec bids[4];
    OppFirstBid(bids[0]);
    OppSecondBid(bids[1]);
    OppThirdBid(bids[2]);
    OppFourthBid(bids[3]);
    const WideChar declarer = DeclarerLetter();
    for (const TCallRec& b : bids) {
        if (b.By != declarer || b.By == DummyLetter || b.Strain == Auction.Contract.Strain) continue;
        if (LetterToSuit(b.Strain) != suit) continue;
        // With weak twos the two-club opening is the strong artificial bid.
        if (b.Level == '2' && b.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF")) continue;
        return true;
    }
    return false;
}

bool FindRuffableSingletonSuit()
{
    if (!IsSeat(CurSeat) || !OwnHoldsAtLeast(TrumpSuitNow(), 1)) return false;
    return ChooseFirstSuit([](i32 s) { return OwnHoldsExactly(s, 1) && DummyHoldsSuit(s); }, ScanSuits::SideOnly);
}

bool LeadHonourThirdVsDummyWeak()
{
    if (!IsSeat(CurSeat)) return false;
    // The leader must still hold the suit: a dealt holding it has played
    // out names no card.
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return s != OpeningLd.Suit && HoldsAtLeast(DummySeat(), s, 3) && DummyRank(s, 1) < kTen &&
                   DealtCountOf(s) == 3 && (DealtRankOf(s, 1) == kQueen || DealtRankOf(s, 1) == kJack) &&
                   OwnHoldsAtLeast(s, 1);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    if (DefeatsContractWith(2)) {
        ChosenCardIdx = OwnLowestSlot(ChosenSuit);
    } else {
        ChosenCardIdx = 1;
        LeadPlan.DefSuit = ChosenSuit;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

bool DummyNoTrumpsSuitLead()
{
    if (!IsSeat(CurSeat) || DummyTrumpLen() != 0) return false;
    const i32 longest = CountedHandLongestSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (DummySuitLenOf(s) <= 0 || s == longest) continue;
        CurSuit = s;
        if (s == AvoidSuit || DummyHasMasterCard() || ChooseLowOrTopCd() == 0) continue;
        if (DealtCountOf(s) <= 2) ChosenCardIdx = 1;
        return true;
    }
    return false;
}

bool FindTenaceOverDummyAceSecond()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        const i32 d2 = DummyRank(s, 2);
        return NothingPlayedInSuit(s) && DummyRank(s, 1) == kAce && d2 != 0 && OwnRank(s, 1) == d2 + 1 &&
               OwnRank(s, 2) == d2 - 1 && OwnRank(s, 3) >= kEight;
    });
}

bool FindUnledKingSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return s != AvoidSuit && !SuitLedMark(s) && OwnRank(s, 1) == kKing && DummyRank(s, 1) != kAce &&
                   !RankPlayedIn(s, kAce);
        },
        ScanSuits::SideOnly);
}

bool FindDummyLongMasterSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [d](i32 s) {
            return DummyTopIsMasterInSuit(s) && HoldsAtLeast(d, s, 5) && DummyRank(s, 1) >= kKing &&
                   !TopTwoTouch(d, s);
        },
        ScanSuits::SideOnly);
}

bool LeadLongSuitWhenDummyNoTrumps()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = LongestSuit();
    if (!IsSuit(s) || TrumpSuitIs(s) || OwnRank(s, 1) < kQueen || OwnRank(s, 2) <= DummyRank(s, 2)) return false;
    // The card is the one the seat normally leads from the suit.
    CursorScope keep(CurSuit);
    CurSuit = s;
    return ChooseLowOrTopCd() != 0;
}

} // namespace kestrix
