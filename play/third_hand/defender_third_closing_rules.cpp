// The defender's last third-hand rules after the dummy's card, first half:
// the defender can win the trick or faces a winning card of the declaring
// side. Two groups (the ace over the dummy's king, the master against the
// dummy's honour at trick 2) end the rules once entered; then single rules
// in order, the first that fires deciding. A rule that hands the card to a
// card setter ends the rules whether or not the setter chose.
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/pick_sequence_card_over_dummy.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/trick_state.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = const TDefThirdFacts;
using def_third::Dum;
using def_third::My;
using def_third::PartnerWins;
using def_third::SecondCard;
using third_extra::Cheapest;
using third_extra::Follow;

i32 Led() { return LedCardRank(); }
i32 Winning() { return WinningRank(); }
bool SecondIsDummys(Facts& f) { return SecondCardOfTrick().Seat == f.Dummy; }
// The trumps are no danger: notrump, all accounted for, or not only the left-hand opponent out of them.
bool TrumpsNoDanger(Facts& f) { return !SuitContract || f.TrumpsCounted || !OnlyLhoOutOfTrumps(); }
// The card led is the six or lower: low, as an attitude or count card.
bool LowLead() { return Led() <= kSix; }

// The lowest card that beats the trick; the rules end whether or not one was found.
bool LowestWinnerStep(bool& Done)
{
    FindLowestWinningCd(true);
    if (ChosenCardRank > 0) {
        UpdateTrickWinner();
        Done = true;
    }
    return true;
}

void NoteLedSuitAsOwn(Facts& f)
{
    SuitToNote = f.LedSuit;
    NoteOwnSuitSlot();
}

// CurSeat's ace over the dummy's king, the declaring side winning.
bool AceOverDummyKing(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!LowWinnerFoundF || PartnerWins(f) || Dum(f, 1) != kKing || My(f, 1) != kAce) return false;
    if ((My(f, 2) == kTen && IsRankPlayed(kJack) && Dum(f, 2) == kQueen) ||
        (My(f, 2) == kJack && !IsRankPlayed(kQueen)))
        return SecondCard(Done, f) || LowestWinnerStep(Done);
    if (f.PlayedByMe < 5 && SuitContract && s == DummyShape.LongSuit && s != f.Trump && !f.TrumpsCounted &&
        !PlayedAtLeast(s, 5) && DefeatsContractWith(2)) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = s;
        return Follow(Done);
    }
    if (f.PlayedByMe == 0 && !SuitContract && HoldsExactly(f.Dummy, s, 1) && OwnHoldsAtLeast(s, 3) &&
        My(f, 2) <= kNine && Winning() >= kQueen) {
        SignalOrWinCheaply(Done);
        return true;
    }
    if (f.PlayedByMe == 0 && !SuitContract && (My(f, 2) <= Winning() || HoldsAtLeast(f.Dummy, s, 2)))
        return Cheapest(Done);
    if (f.PlayedByMe == 0 && (ReverseSignalsOn() ? Led() >= kSeven : Led() <= kSix)) return Follow(Done);
    return LowestWinnerStep(Done);
}

// Trick 2: the master against the dummy's guarded honour, in a suit
// neither noted nor opened.
bool MasterAgainstDummyHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || f.PlayedByMe != 1 || s == SuitToNote || s == OpeningLd.Suit || !LowWinnerFoundF ||
        !HasMasterCard() || PartnerWins(f) || !HoldsAtLeast(f.Dummy, s, 2) || Dum(f, 1) < kJack)
        return false;
    if (s != f.Trump && Dum(f, 1) >= kQueen && My(f, 2) >= kTen && DealtCountOf(s) <= 4 && LowLead())
        return SecondCard(Done, f);
    if (!ReverseSignalsOn()) {
        TrySignalCard(Done);
        if (Done) {
            NoteLedSuitAsOwn(f);
        } else {
            CurCardIdx = 1;
            Done = true;
        }
        return true;
    }
    PlayLowInLedSuit(Done);
    NoteLedSuitAsOwn(f);
    return true;
}

// The master over the dummy's honour doubleton at trick 1, J-x-x or better
// held with a trump stopper: the second card, the suit kept as the plan.
bool SecondOverDummyHonourDoubleton(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || s == f.Trump || !LowWinnerFoundF || !HasMasterCard() || PartnerWins(f) || f.PlayedByMe != 0 ||
        !HoldsExactly(f.Dummy, s, 2) || Dum(f, 1) < kJack || !OwnHoldsExactly(s, 3) || My(f, 1) < kJack ||
        !LowLead() || !HasStopper(f.Trump) || !SecondCard(Done, f))
        return false;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// The master over a short dummy that holds trumps: the following rules.
bool FollowWithMasterOverShortDummy(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || s == f.Trump || !LowWinnerFoundF || !HasMasterCard() || PartnerWins(f) ||
        f.PlayedByMe >= 6 || HoldsAtLeast(f.Dummy, s, 3) || !HoldsAtLeast(f.Dummy, f.Trump, 1))
        return false;
    return Follow(Done);
}

// A trump lead at trick 1 that CurSeat can beat without the master.
bool FollowInTrumpsAtTrickOne(bool& Done, Facts& f)
{
    if (!SuitContract || !LowWinnerFoundF || f.LedSuit != f.Trump || HasMasterCard() || PartnerWins(f) ||
        f.PlayedByMe != 0)
        return false;
    return Follow(Done);
}

// Notrump, CurSeat's longest dealt suit over the dummy's honour.
bool OverDummyInOwnLongSuit(Facts& f)
{
    return !SuitContract && f.LedSuit == LongestSuit() && SecondIsDummys(f) && Dum(f, 1) >= kJack &&
           My(f, 1) > Dum(f, 1);
}

bool SecondInLongSuitNearlyCounted(bool& Done, Facts& f)
{
    if (!OverDummyInOwnLongSuit(f) || My(f, 2) <= Winning() || PlayedCount(false) + BidSeatCurSuitLen() < 10 ||
        !HasMasterCard())
        return false;
    return SecondCard(Done, f);
}

bool LowestWinnerInLongSuit(bool& Done, Facts& f)
{
    if (f.PlayedByMe != 0 || PartnerWins(f) || !LowWinnerFoundF || !OverDummyInOwnLongSuit(f) ||
        My(f, 2) <= Winning() || PlayedRankOf(f.LedSuit, 1) == kAce)
        return false;
    return LowestWinnerStep(Done);
}

bool CheapestInLongSuit(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.PlayedByMe >= 5 || !OverDummyInOwnLongSuit(f) || PlayedRankOf(f.LedSuit, 1) == kAce)
        return false;
    return Cheapest(Done);
}

// Q-J with at most three over a short dummy at trick 1 in notrump.
bool FollowWithQueenJack(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || !LowWinnerFoundF || My(f, 1) != kQueen || My(f, 2) != kJack ||
        OwnHoldsAtLeast(s, 4) || SuitContract || !LowLead() || HoldsAtLeast(f.Dummy, s, 3) || Dum(f, 1) >= kQueen ||
        kQueen <= Winning() || PartnerWins(f))
        return false;
    return Follow(Done);
}

// Q-x-x behind the dummy's higher card at trick 1 in notrump.
bool CheapestWithQueenThird(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || !OwnHoldsExactly(f.LedSuit, 3) || My(f, 1) != kQueen || My(f, 2) > kEight ||
        SuitContract || f.PlayedByMe != 0 || !LowLead() || Winning() < kNine || Dum(f, 1) <= Winning() ||
        PartnerWins(f))
        return false;
    return Cheapest(Done);
}

// The second card just under the dummy's top: keep the top over it.
bool SecondUnderDummyTop(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe < 1 || PlayedAtLeast(s, 4) || !OwnHoldsAtLeast(s, 2) || My(f, 1) < kJack ||
        !(f.TrumpsCounted || (SuitContract && !OnlyLhoOutOfTrumps())) || My(f, 1) <= Winning() ||
        Dum(f, 1) != My(f, 2) + 1 || HasMasterCard() || PartnerWins(f))
        return false;
    return SecondCard(Done, f);
}

// CurSeat's top card touching the winning card and the dummy's.
bool CheapestOverTouchingHonours(bool& Done, Facts& f)
{
    const i32 w = Winning(), d = Dum(f, 1), top = My(f, 1);
    if (!TrumpsNoDanger(f) || PlayedAtLeast(f.LedSuit, 4) || w < kTen) return false;
    const bool touching = (d == w + 1 && top == d + 1) || (d == w - 1 && top == w + 1);
    if (!touching || HasMasterCard() || PartnerWins(f) || My(f, 2) >= kJack || !OwnHoldsAtLeast(f.LedSuit, 3))
        return false;
    return Cheapest(Done);
}

// A strong hand's K-J over the dummy's A-x in three notrump, nobody else
// bidding: the jack, the suit kept as the plan.
bool JackUnderKingVsDummyAce(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || HCP < 14 || SuitContract || !ContractLevelIs('3') || !IsBlankCallLetter(f.OwnFirstBid.By))
        return false;
    TCallRec third;
    OppThirdBid(third);
    if (!IsBlankCallLetter(third.By) || !LowLead() || !HoldsExactly(f.Dummy, s, 2) || Dum(f, 1) != kAce ||
        Dum(f, 2) >= kQueen || OwnHoldsAtLeast(s, 4) || My(f, 1) != kKing || My(f, 2) != kJack ||
        !SecondCard(Done, f))
        return false;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Six or more gone in a suit the dummy started short in: the second card
// over the winner, the top kept.
bool SecondWithSuitNearlyGone(bool& Done, Facts& f)
{
    if (f.PlayedByMe >= 4 || ContractLevelChar() > '3' || My(f, 1) < kJack || (SuitContract && !f.TrumpsCounted) ||
        My(f, 2) <= Winning() || My(f, 2) < kNine || Dum(f, 1) >= My(f, 1) || HasMasterCard() || PartnerWins(f) ||
        !PlayedAtLeast(f.LedSuit, 6) || DummyStartSuitLen() >= 4)
        return false;
    return SecondCard(Done, f);
}

// A-Q over the dummy's K-J with a master elsewhere in the dummy: the ace.
bool AceOverDummyKingJack(bool& Done, Facts& f)
{
    if (My(f, 2) != kQueen || !HoldsAtLeast(f.Dummy, f.LedSuit, 1) || !SuitContract || f.PlayedByMe != 0 ||
        My(f, 1) <= Winning() || HasMasterCard() || PartnerWins(f) || FindDummyMasterSuit(f.LedSuit) == 0 ||
        !HasAQVsDummyKJ())
        return false;
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
    return true;
}

// CurSeat's top two and the dummy's top two are one run: the second card does the work.
bool SecondOfSharedRun(bool& Done, Facts& f)
{
    const i32 top = My(f, 1), second = My(f, 2);
    if (top < kJack || !TrumpsNoDanger(f) || top <= Winning() || HasMasterCard() || PartnerWins(f) || second == 0 ||
        !AreRanksEquivalentWithDummy(top, Dum(f, 1)) || !AreRanksEquivalentWithDummy(Dum(f, 1), Dum(f, 2)) ||
        !AreRanksEquivalentWithDummy(Dum(f, 2), second))
        return false;
    return SecondCard(Done, f);
}

// A long king-headed suit after a transfer and the opponents' major or
// notrump third bid elsewhere: win cheaply.
bool CheapestFromLongKingAfterTransfer(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || ContractLevelChar() > '3' || !OwnHoldsAtLeast(s, 5) || My(f, 1) != kKing ||
        HoldsAtLeast(f.Dummy, s, 2) || SuitContract || !TransferDoneF)
        return false;
    TCallRec third;
    OppThirdBid(third);
    const WideChar st = third.Strain;
    if ((st != 'h' && st != 's' && st != 't') || LetterToSuit(st) == s || kKing <= Winning() || HasMasterCard() ||
        PartnerWins(f))
        return false;
    return Cheapest(Done);
}

// An honour that beats the trick without the master: the following rules.
bool FollowWithHonourOverTrick(bool& Done, Facts& f)
{
    if (My(f, 1) < kJack || !TrumpsNoDanger(f) || My(f, 1) <= Winning() || HasMasterCard() || PartnerWins(f))
        return false;
    return Follow(Done);
}

// The side's long or solid suit: the lowest of CurSeat's run over the
// dummy's honour that still beats the trick.
bool SequenceCardUnderDummyTop(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || !SecondIsDummys(f) || !HasMasterCard() || PartnerWins(f) ||
        !(IsCurSuitSideLong() || IsSolidMidFitSuit()) || Dum(f, 1) < kJack ||
        !(!SuitContract || !LhoOutOfSuit() || PairedOppOutOfTrumps()))
        return false;
    const i32 keep = CurCardIdx;
    if (PickSequenceCardOverDummy()) {
        const i32 r = My(f, CurCardIdx);
        if (r > Winning() && r < Dum(f, 1)) {
            SetWinningCard();
            Done = true;
            return true;
        }
    }
    CurCardIdx = keep;
    return false;
}

// A-x or better behind the dummy's queen under the declaring side's king
// at trick 1 in notrump: win cheaply, or signal; the rules end either way.
bool AceBehindDummyQueen(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.PlayedByMe != 0 || SuitContract || !LowWinnerFoundF || PartnerWins(f) ||
        Winning() != kKing || !OwnHoldsAtLeast(f.LedSuit, 2) || My(f, 1) != kAce || Dum(f, 1) != kQueen || !LowLead())
        return false;
    if (ReverseSignalsOn()) return Cheapest(Done);
    TrySignalCard(Done);
    if (Done) NoteLedSuitAsOwn(f);
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    AceOverDummyKing,
    MasterAgainstDummyHonour,
    SecondOverDummyHonourDoubleton,
    FollowWithMasterOverShortDummy,
    FollowInTrumpsAtTrickOne,
    SecondInLongSuitNearlyCounted,
    LowestWinnerInLongSuit,
    CheapestInLongSuit,
    FollowWithQueenJack,
    CheapestWithQueenThird,
    SecondUnderDummyTop,
    CheapestOverTouchingHonours,
    JackUnderKingVsDummyAce,
    SecondWithSuitNearlyGone,
    AceOverDummyKingJack,
    SecondOfSharedRun,
    CheapestFromLongKingAfterTransfer,
    FollowWithHonourOverTrick,
    SequenceCardUnderDummyTop,
    AceBehindDummyQueen,
};

} // namespace

void DefThirdHandRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    TDefThirdFacts f;
    ComputeDefThirdFacts(f);
    if (!IsSuit(f.LedSuit)) return;
    const TDefThirdFacts& facts = f;
    if (FirstThatFires(kRules, Done, facts)) return;
    DefThirdHandRulesLater(Done, facts);
}

} // namespace kestrix
