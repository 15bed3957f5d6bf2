// The defender's third card after the dummy's card, mostly with the
// dummy's card winning: following once CurSeat's queen fell under partner's
// ace, a discard late in the hand instead of a ruff, no over-ruff with high
// trumps, ruffing high or low from a short trump holding, the middle card
// of three small, and two plays against an opposing 1NT without Stayman.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using namespace after_dummy;

i32 MyTrump(const Facts& f, i32 k) { return RankOf(CurSeat, f.Trumps, k); }
i32 DummyTrump(const Facts& f, i32 k) { return RankOf(f.Dummy, f.Trumps, k); }
bool VoidInLedSuit(const Facts& f) { return !OwnHoldsAtLeast(f.LedSuit, 1); }

// CurSeat's queen fell under partner's opening ace of this suit: the
// following rules.
bool FollowAfterQueenUnderPartnersAce(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!LowWinnerFoundF || PartnerWinning(f) || PlayedRankOf(s, 2) != kQueen || PlayedCards[s][2].Seat != CurSeat ||
        !PartnerLedFirst() || OpeningLd.Suit != s || OpeningLd.Rank != kAce)
        return false;
    return Follow(Done, f);
}

// The dummy wins and CurSeat's top card of the suit is below it: the
// following rules.
bool FollowBelowDummysCard(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || PartnerWinning(f) || Mine(f, 1) >= WinningCard.Rank || WinningCard.Suit != f.LedSuit)
        return false;
    return Follow(Done, f);
}

// Trick 11 or later, void with two trumps still out and the left-hand
// opponent out of the suit too: discard rather than ruff.
bool DiscardLateInsteadOfRuff(bool& Done, Facts& f)
{
    if (LowWinnerFoundF || !SuitContract || DefendersOutOfTrumps() || !VoidInLedSuit(f) || PartnerWinning(f) ||
        !SkipLongFitF || f.TrumpsCounted || f.LedSuit == f.Trumps || f.CardsPlayed < 10 ||
        !OwnHoldsAtLeast(f.Trumps, 2) || !LhoShowedOutOfSuit() || !ChooseDiscard())
        return false;
    PlayChosenCard(Done);
    return true;
}

// The dummy ruffs, CurSeat holds K-J or better and two trumps more than
// the dummy, and the dummy's long A-K suit is waiting: no over-ruff; the
// lowest card of CurSeat's shortest side suit.
bool NoOverruffWithHighTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || !VoidInLedSuit(f) || PartnerWinning(f) || WinningCard.Suit != t || LedSuitOfTrick() == t ||
        MyTrump(f, 1) < kKing || MyTrump(f, 2) < kJack || DummyTrumpLen() + 2 > BidSeatTrumpLen() ||
        DummyLongSuit() == 0 || !DummyLongSuitAKSmall())
        return false;
    const i32 shortest = ShortestHeldSideSuit();
    if (!IsSuit(shortest)) return false;
    CurSuit = shortest;
    CurCardIdx = LowestSlotOf(CurSeat, shortest);
    Done = true;
    UpdateTrickWinner();
    return true;
}

// Void with one or two trumps headed by an honour below the ace, the
// dummy's trumps low and none played: ruff with the honour.
bool RuffHighFromShortHonour(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 top = MyTrump(f, 1);
    if (!SuitContract || !BelowSixLevel() || f.LedSuit == t || !VoidInLedSuit(f) || LowWinnerFoundF ||
        !OwnHoldsAtLeast(t, 1) || OwnHoldsAtLeast(t, 3) || top < kJack || top > kKing || MyTrump(f, 2) >= kJack ||
        WinningCard.Suit == t || PartnerWinning(f) || DummyTrump(f, 1) >= kJack || !NothingPlayedInSuit(t))
        return false;
    CurSuit = t;
    CurCardIdx = 1;
    Done = true;
    SetWinningCard();
    return true;
}

// Which trump a void CurSeat ruffs the dummy's side card with.
i32 RuffingSlot(const Facts& f)
{
    const i32 t = f.Trumps;
    const bool earlyAndLong = f.CardsPlayed <= 2 && PlayedAtLeast(f.LedSuit, 8) && LedCardRank() <= kSix;
    const bool late = PlayedAtLeast(f.LedSuit, 10) && NothingPlayedInSuit(t);
    if (earlyAndLong && DummyTrump(f, 1) > MyTrump(f, 1) && DummyTrump(f, 2) < kJack) return 1;
    if (earlyAndLong && MyTrump(f, 1) >= kTen && !OwnHoldsAtLeast(t, 3) && DummyTrump(f, 1) < kTen) return 1;
    if (DealtCountOf(t) <= 2 && t == DummyLongSuit() && Equiv(DummyTrump(f, 1), MyTrump(f, 1))) return 1;
    if (late && DealtCountOf(t) <= 2 && DealtRankOf(t, 1) < kQueen) return 1;
    if (late && DummyTrump(f, 1) < kQueen && MyTrump(f, 2) >= kSix && !IsGameReached() && DealtRankOf(t, 1) < kQueen)
        return 2;
    return BidSeatTrumpLen();
}

// Void and holding a trump while the dummy's side card wins, without the
// masters to cash instead: always ruff, high or low.
bool RuffDummysSideCard(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || f.LedSuit == t || !VoidInLedSuit(f) || !OwnHoldsAtLeast(t, 1) || LowWinnerFoundF ||
        WinningCard.Suit == t || PartnerWinning(f) || HasMasterTrumpAndSideMaster())
        return false;
    CurSuit = t;
    i32 k = RuffingSlot(f);
    // The held trump count can lag behind the hand: the lowest trump held
    // stands in for a slot without a card.
    if (RankOf(CurSeat, t, k) == 0) k = LowestSlotOf(CurSeat, t);
    CurCardIdx = k;
    Done = true;
    UpdateTrickWinner();
    return true;
}

// Trick 1 of a suit contract, partner's king or queen winning and CurSeat
// dealt three or more small: a signal (reverse signals) or the cheapest.
bool SignalUnderPartnersHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 top = DealtRankOf(s, 1);
    if (f.CardsPlayed != 0 || !SuitContract || DealtCountOf(s) < 3 || !PartnerWinning(f)) return false;
    if (!((WinningCard.Rank == kKing && top < kJack) || (WinningCard.Rank == kQueen && top < kTen))) return false;
    if (!ReverseSignalsOn()) return Cheapest(Done, f);
    CurSuit = s;
    SignalOrWinCheaply(Done);
    return true;
}

// Dealt three small and still two or more: the middle card while the top
// one is held, else the following rules.
bool MiddleOfThreeSmall(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (DealtCountOf(s) != 3 || DealtRankOf(s, 1) >= kTen || !OwnHoldsAtLeast(s, 2)) return false;
    if (Mine(f, 1) != DealtRankOf(s, 1)) return Follow(Done, f);
    SecondCard(Done, f);
    return true;
}

// Trick 11, void in a suit the dummy is out of too, the dummy down to one
// suit that CurSeat tops with two or more: the second card of that suit.
bool KeepTopOverDummysLastSuit(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 10 || !VoidInLedSuit(f) || !NotrumpOrCounted(f) ||
        !HasMasterInOtherSideSuit(false, false) || HoldsAtLeast(f.Dummy, f.LedSuit, 1) || !DummyHoldsNSuits(1))
        return false;
    const i32 last = ChosenSuit;
    if (!IsSuit(last) || OwnRank(last, 1) <= RankOf(f.Dummy, last, 1) || !OwnHoldsAtLeast(last, 2)) return false;
    CurSuit = last;
    CurCardIdx = 2;
    Done = true;
    return true;
}

// Void, Q-9 of trumps against the dummy's A-J-10 with the king not yet
// seen on top: ruff with the nine.
bool RuffWithNineUnderDummysAceJackTen(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || !VoidInLedSuit(f) || LedSuitOfTrick() == t || LowWinnerFoundF || PartnerWinning(f) ||
        MyTrump(f, 1) != kQueen || MyTrump(f, 2) != kNine || kNine <= WinningCard.Rank || DummyTrump(f, 1) != kAce ||
        DummyTrump(f, 2) != kJack || DummyTrump(f, 3) != kTen || PlayedRankOf(t, 1) == kKing)
        return false;
    CurSuit = t;
    CurCardIdx = 2;
    Done = true;
    UpdateTrickWinner();
    return true;
}

// Notrump against a 1NT opening without Stayman, partner's low lead and a
// low card winning, the dummy's queen left bare.
bool AgainstOneNotrumpDummyQueenBare(const Facts& f)
{
    if (Prefs.Basic != 0 || SuitContract || OppUsedStayman()) return false;
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    return first.Strain == 't' && LedCardRank() <= kFive && WinningCard.Rank <= kEight &&
           !PlayedAtLeast(f.LedSuit, 3) && HoldsExactly(f.Dummy, f.LedSuit, 1) && Dum(f, 1) == kQueen;
}

// ... with A-x-x-9 dealt: the cheapest card.
bool CheapestFromAceFourWithNine(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!AgainstOneNotrumpDummyQueenBare(f) || DealtCountOf(s) != 4 || DealtRankOf(s, 1) != kAce ||
        DealtRankOf(s, 2) >= kKing || DealtRankOf(s, 4) != kNine)
        return false;
    return Cheapest(Done, f);
}

// ... with A-10-x dealt: the ten.
bool TenFromAceTenSmall(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!AgainstOneNotrumpDummyQueenBare(f) || DealtCountOf(s) != 3 || DealtRankOf(s, 1) != kAce ||
        DealtRankOf(s, 2) != kTen || DealtRankOf(s, 3) > kSeven)
        return false;
    SecondCard(Done, f);
    return true;
}

constexpr RuleFn<Facts> kDummyWinsAndRuffRules[] = {
    FollowAfterQueenUnderPartnersAce, FollowBelowDummysCard,        DiscardLateInsteadOfRuff,
    NoOverruffWithHighTrumps,         RuffHighFromShortHonour,      RuffDummysSideCard,
    SignalUnderPartnersHonour,        MiddleOfThreeSmall,           KeepTopOverDummysLastSuit,
    RuffWithNineUnderDummysAceJackTen, CheapestFromAceFourWithNine, TenFromAceTenSmall,
};

} // namespace

bool AfterDummyDummyWinsAndRuffRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kDummyWinsAndRuffRules, Done, f);
}

} // namespace kestrix
