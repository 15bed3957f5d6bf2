#include "play/discards/kept_suit_tests.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/discards/low_card_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool MasterIn(i32 s)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    return HasMasterCard();
}

// The high-card points of the cards CurSeat still holds in a suit.
i32 HeldHonourPoints(i32 s)
{
    i32 pts = 0;
    for (i32 k = 1; k <= 4; ++k) pts += RankPoints(RankOf(CurSeat, s, k));
    return pts;
}

} // namespace

i32 LowestSlotInCurSuit() { return HeldByRanks(CurSeat, CurSuit); }

i32 OtherSuitHeld()
{
    i32 other = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && RankOf(CurSeat, s, 1) != 0) other = s;
    return other;
}

bool SingleMasterLive(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return HoldsExactly(CurSeat, suit, 1) && HasMasterCard() && !BothOppsOutOfSuit();
}

bool DummyHoldsTrick()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || WinningCard.Seat != d) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(d);
    CurSuit = WinningCard.Suit;
    return PartnerWinsTrick();
}

bool BeatDummyOnlySuit()
{
    const i32 only = DummyOnlySuit();
    if (!IsSuit(only)) return false;
    const i32 d = DummySeat();
    CurSuit = only;
    if (!DummyHasMasterCard() || RankOf(CurSeat, only, 2) <= RankOf(d, only, 2) || !HoldsAtLeast(d, only, 2))
        return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == only || !HoldsAtLeast(CurSeat, s, 1)) continue;
        ChosenSuit = s;
        CurSuit = s;
        CurCardIdx = HeldByRanks(CurSeat, s);
        return true;
    }
    return false;
}

bool DummyHoldsOneOfPair()
{
    ChosenSuit = 0;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 d = DummySeat();
    if (HoldsAtLeast(d, a, 1) && !HoldsAtLeast(d, b, 1)) ChosenSuit = a;
    else if (HoldsAtLeast(d, b, 1) && !HoldsAtLeast(d, a, 1)) ChosenSuit = b;
    return ChosenSuit != 0;
}

bool DefenderKeepSuitChoice()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    CursorScope keep(CurSuit);
    const i32 d = DummySeat();
    // The suit with more cards to spare over the dummy's length can give
    // one; on equal spares the honours are kept.
    const i32 spareA = HeldByRanks(CurSeat, a) - HeldByRanks(d, a), spareB = HeldByRanks(CurSeat, b) - HeldByRanks(d, b);
    if (spareA != spareB) {
        ChosenSuit = spareA > spareB ? a : b;
        return true;
    }
    ChosenSuit = HeldHonourPoints(a) <= HeldHonourPoints(b) ? a : b;
    return true;
}

bool PreferMasterDoubletonSuit()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 incoming = CurSuit;
    if (incoming != a && incoming != b) return false;
    const i32 other = incoming == a ? b : a;
    if (!MasterIn(other) || !HoldsExactly(CurSeat, other, 2) || RankOf(CurSeat, other, 2) >= kQueen) return false;
    if (!HoldsAtLeast(CurSeat, incoming, 3) || RankOf(CurSeat, incoming, 2) < kJack) return false;
    const bool liveTrumps = SuitContract && !TrumpsAllAccounted();
    if (liveTrumps && !HoldsAtLeast(DummySeat(), incoming, 2)) return false;
    ChosenSuit = other;
    return true;
}

bool TopVsDummySecondEqualLength()
{
    const i32 d = DummySeat(), s = CurSuit;
    if (!IsSuit(s) || HeldByRanks(d, s) != HeldByRanks(BidSeat, s)) return false;
    const i32 top = RankOf(CurSeat, s, 1), second = RankOf(CurSeat, s, 2), dummy2 = RankOf(d, s, 2);
    return (top == kAce && dummy2 < second) || ((top == kQueen || top == kKing) && dummy2 > second);
}

bool MarkKeepCashableSuit()
{
    CursorScope keep(CurSuit);
    bool set = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!PartnerShowedOut(s) || !HasMasterCard()) continue;
        const i32 out = 13 - HeldByRanks(CurSeat, s) - PlayedCountOf(s);
        if (out == 1 || (out == 2 && HasTwoTopWinners()) || (out == 3 && HasThreeTopWinners())) {
            DiscardSuit = s;
            set = true;
        }
    }
    return set;
}

void NoteNTKeepSuits(Arr<bool, 1, 4>& keep)
{
    if (!IsSeat(CurSeat)) return;
    TCallRec first = kEmptyCall, third = kEmptyCall;
    OppFirstBid(first);
    OppThirdBid(third);
    if (OppOpenedWeakTwo() && first.Level == '2' && first.Strain == 'c') {
        const i32 s = LetterToSuit(third.Strain);
        if (IsSuit(s) && !(HoldsAtLeast(CurSeat, s, 1) && PlayedCountOf(s) + HeldByRanks(CurSeat, s) >= 12)) keep[s] = true;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (HonourCountdownOf(CurSeat, s) <= 0) continue;
        bool others = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && !HoldsAtLeast(CurSeat, o, 1)) others = false;
        if (!others) continue;
        --HonourCountdownOf(CurSeat, s);
        keep[s] = true;
    }
}

bool KeepAceSuitVsOpening()
{
    if (!BidSeatIsDefender() || AvoidSuit != ChosenSuit || !IsSuit(ChosenSuit)) return false;
    TCallRec opp = kEmptyCall, side = kEmptyCall;
    OppFirstBid(opp);
    SideFirstBid(side);
    if (opp.Level < '3' || opp.Level > '7' || !OppFirstBidByRHO()) return false;
    if (side.By != PartnerLetter() || LetterToSuit(side.Strain) == ChosenSuit) return false;
    const i32 s = ChosenSuit;
    return BidHand[s][1].Rank == kAce && BidHand[s][2].Rank >= kJack && BidHand[s][4].Rank != 0;
}

bool IsSuitExcluded(i32 restoreSuit, i32 suit, i32 exclS, i32 exclH, i32 exclC, i32 exclD)
{
    i32 mark = 0;
    switch (suit) {
    case kSpades: mark = exclS; break;
    case kHearts: mark = exclH; break;
    case kClubs: mark = exclC; break;
    case kDiamonds: mark = exclD; break;
    default: break;
    }
    if (mark >= 1 && mark <= 4) return true;
    const i32 led = CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0;
    const bool keepCursor = TrickPos >= 2 && RankOf(CurSeat, CurSuit, CurCardIdx) != 0 && restoreSuit != led &&
                            !HoldsAtLeast(CurSeat, led, 1);
    if (!keepCursor) CurSuit = restoreSuit;
    return false;
}

void DummyVoidPairPlay(i32 restoreSuit, const Arr<bool, 1, 4>& marks, bool& flag, bool& Done)
{
    const i32 chosen = ChosenSuit;
    CurSuit = chosen;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && (chosen == a || chosen == b)) {
        const i32 other = chosen == a ? b : a;
        CurSuit = other;
        const bool otherLive = CountedSuitLen(true) == 0 && PartnerOutOfCurSuit() &&
                               PlayedCountOf(other) + HeldByRanks(CurSeat, other) < 13 && HasMasterCard();
        CurSuit = chosen;
        if (otherLive) {
            CurCardIdx = HeldByRanks(CurSeat, chosen);
            RestoreLedMarksAndPlay(marks[kSpades], marks[kHearts], marks[kDiamonds], marks[kClubs], Done);
            return;
        }
    }
    CurSuit = chosen;
    if (TopVsDummySecondEqualLength()) {
        FindSuitDummyVoidTwoSuits();
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        flag = true;
        return;
    }
    CurSuit = restoreSuit;
}

} // namespace kestrix
