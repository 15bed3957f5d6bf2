// The defender's third card after the dummy's card in a suit contract when
// CurSeat cannot follow: ruff low, ruff high, discard, or leave the choice
// to the discard rules; and the top or bottom of a small doubleton.
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/third_seat_holding_reads.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

bool VoidInLed(const Facts& f) { return !MineAtLeast(f, 1); }
// Partner wins with the queen or better.
bool PartnerWinsHigh(const Facts& f) { return PartnerWinning(f) && WinningCard.Rank >= kQueen; }
// The cards of the suit led the dummy is counted with, CurSeat holds and
// have been played come short of thirteen: the declarer still follows.
bool DeclarerStillFollows(const Facts& f)
{
    return DumCounted(f) + OwnHeldCount(f.LedSuit) + PlayedCountOf(f.LedSuit) < 13;
}

// The lowest trump. Its slot is read from the hand itself, so a held
// length out of step names no empty slot.
bool LowRuff(bool& Done, const Facts& f)
{
    CurSuit = f.Trumps;
    CurCardIdx = OwnLowestSlot(f.Trumps);
    SetWinningCard();
    Done = true;
    return true;
}

bool TopRuff(bool& Done, const Facts& f)
{
    CurSuit = f.Trumps;
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
    return true;
}

// Partner bid a suit the dummy is short in and CurSeat has nothing: ruff
// low and attack the dummy's weak suit.
bool RuffAndAttackDummyWeakSuit(bool& Done, Facts& f)
{
    if (!SuitContract || !SideSuitLed(f) || f.CardsPlayed < 1 || f.OwnFirstBid.By != PartnerLetter() ||
        !VoidInLed(f) || WinningCard.Rank < kQueen || !HoldsTrumps(f))
        return false;
    const WideChar strain = f.OwnFirstBid.Strain;
    if (IsBlankCallLetter(strain) || strain == 't') return false;
    const i32 bid = SideFirstBidSuit();
    if (!IsSuit(bid) || HoldsAtLeast(f.Dummy, bid, 2) || !DummyHoldsTrumps(f) || !NoTenOrBetterDealt() ||
        !PartnerWinning(f) || !PlanDummyWeakSuitAttack())
        return false;
    return LowRuff(Done, f);
}

// From trick 3, the declarer still following and one more trick enough:
// ruff partner's winner to be sure of it.
bool RuffWhenOneTrickDefeats(bool& Done, Facts& f)
{
    if (!SuitContract || !SideSuitLed(f) || f.CardsPlayed < 2 || !VoidInLed(f) || !PartnerWinsHigh(f) ||
        !HoldsTrumps(f) || !DeclarerStillFollows(f) || !DefeatsContractWith(1))
        return false;
    return LowRuff(Done, f);
}

// No trump played, the dummy's trumps low and CurSeat's one low trump
// useless otherwise: ruff partner's winner.
bool RuffWithLoneLowTrump(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || PlayedAtLeast(t, 1) || DummyRank(t, 2) >= kTen || !SideSuitLed(f) || f.CardsPlayed < 2 ||
        !VoidInLed(f) || DealtCountOf(t) > 1 || DealtRankOf(t, 1) >= kTen || !PartnerWinsHigh(f) ||
        !HoldsTrumps(f) || !DeclarerStillFollows(f))
        return false;
    return LowRuff(Done, f);
}

// A high contract, partner's king winning at trick 1 and CurSeat holding a
// suit to win tricks in: the ruffing rules choose.
bool RuffRulesAgainstHighContract(bool& Done, Facts& f)
{
    if (!SuitContract || ContractLevelBelow('5') || f.CardsPlayed != 0 || !VoidInLed(f) || !HoldsTrumps(f) ||
        !PartnerWinsWith(f, kKing) || Dum(f, 1) == kAce || !PlanSuitWithWinners())
        return false;
    ChooseRuffRules(Done);
    return true;
}

// Trick 2, CurSeat's long unbid suit of five or more lies badly against
// the dummy's queen-third in its own long suit and good trumps: ruff.
bool RuffKeepingLongSuit(bool& Done, Facts& f)
{
    const i32 l = f.LongSuit, dl = DummyLongSuit(), t = f.Trumps;
    if (f.CardsPlayed != 1 || !ContractLevelBelow('6') || !SuitContract || !HoldsTrumps(f) || !VoidInLed(f) ||
        !PartnerWinsHigh(f) || LongestSuitLen() < 5 || !IsSuit(l) || l == f.LedSuit ||
        !HoldsExactly(f.Dummy, l, 2) || DummyRank(l, 1) >= kQueen || PlayedAtLeast(l, 1) || IsAuctionSuit(l) ||
        HasMasterIn(l) || !IsSuit(dl) || dl == t || DummyRank(dl, 3) != kQueen || DummyRank(t, 3) < kJack)
        return false;
    return LowRuff(Done, f);
}

// Good trumps, nothing drawn yet, and the ace of a long suit over the
// dummy's singleton: signal in the long suit instead of ruffing.
bool SignalInLongSuitOverDummySingleton(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = f.LongSuit, dl = DummyLongSuit();
    if (!SuitContract || f.CardsPlayed > 4 || DealtCountOf(t) < 3 || DealtRankOf(t, 2) < kTen ||
        PlayedAtLeast(t, 1) || DefendersOutOfTrumps() || !VoidInLed(f) || !PartnerWinsHigh(f) ||
        LongestSuitLen() < 5 || !IsSuit(l) || PlayedAtLeast(l, 1) || OwnRank(l, 1) != kAce ||
        OwnRank(l, 2) < kSeven || OwnRank(l, 2) > kJack || !HoldsExactly(f.Dummy, l, 1) || !IsSuit(dl) ||
        dl == t || DummyStartSuitLenOf(dl) < 5)
        return false;
    CurSuit = l;
    SuitToNote = CurSuit;
    NoteOwnSuitSlot();
    SignalOrWinCheaply(Done);
    UpdateTrickWinner();
    return true;
}

// The declarer has not shown out, two more tricks defeat the contract and
// there is a suit to cash: ruff partner's winner and cash.
bool RuffToCashForDefeat(bool& Done, Facts& f)
{
    if (!SuitContract || !HoldsTrumps(f) || !VoidInLed(f) || !PartnerWinsHigh(f) || PlayedAtLeast(f.LedSuit, 7) ||
        LhoShowedOutOfSuit() || !DefeatsContractWith(2) || FindSuitToCash(f.LedSuit) == 0)
        return false;
    return LowRuff(Done, f);
}

// A weak hand early on with length in the dummy's weak suit: ruff and lead
// through it.
bool WeakHandRuffsForDummyWeakSuit(bool& Done, Facts& f)
{
    // Guards against naming a trump CurSeat does not hold.
    if (!SuitContract || f.CardsPlayed > 2 || !ContractLevelBelow('6') || DefendersOutOfTrumps() || !VoidInLed(f) ||
        HCP >= 3 || PlayedAtLeast(f.Trumps, 1) || !HoldsTrumps(f))
        return false;
    const i32 weak = FindDummyWeakSuit();
    if (!IsSuit(weak) || weak == f.LedSuit || DealtCountOf(weak) < 3 || DealtRankOf(weak, 1) >= kJack ||
        DummyRank(weak, 1) >= kTen)
        return false;
    return LowRuff(Done, f);
}

// Partner's high card wins: a discard.
bool DiscardUnderPartnersHonour(bool& Done, Facts& f)
{
    if (!SuitContract || DefendersOutOfTrumps() || !VoidInLed(f) || !PartnerWinsHigh(f)) return false;
    return DiscardAndPlay(Done);
}

// A small doubleton with trumps beside it: the top card, or the lower one
// under partner's king at trick 1 to ask for a switch.
bool SmallDoubleton(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed > 4 || !OwnHoldsExactly(f.LedSuit, 2) || Mine(f, 1) > kTen || !HoldsTrumps(f))
        return false;
    const bool low = LedCardRank() == kKing && f.CardsPlayed == 0 && SideSuitLed(f) && PartnerWinning(f) &&
                     Dum(f, 1) <= kTen && DealtRankOf(f.LedSuit, 1) < kJack && !ReverseSignalsOn();
    return SlotFires(Done, f, low ? 2 : 1);
}

// Late in the suit, the dummy out of trumps and trumps still out: ruff
// with a middle trump that beats any trump already in.
bool RuffHighLateInSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, top = OwnRank(t, 1);
    if (!SuitContract || !SideSuitLed(f) || !PlayedAtLeast(f.LedSuit, 9) || f.TrumpsCounted || !HoldsTrumps(f) ||
        (WinningCard.Suit == t && top <= WinningCard.Rank) || top < kSeven || top > kTen || DummyHoldsTrumps(f) ||
        !VoidInLed(f))
        return false;
    return TopRuff(Done, f);
}

// Partner's card wins the trick for sure: a discard, where trumps are
// safe.
bool DiscardWhilePartnerWinsTrick(bool& Done, Facts& f)
{
    if (!SuitContract || DefendersOutOfTrumps() || !PartnerWinning(f) || !VoidInLed(f) || !PartnerWinsTrick() ||
        !(f.TrumpsCounted || !LhoShowedOutOfSuit() || PairedOppOutOfTrumps()))
        return false;
    return DiscardAndPlay(Done);
}

bool LowCardOrDiscardWhilePartnerWins(bool& Done, Facts& f)
{
    if (!SuitContract || !PartnerWinning(f) || !VoidInLed(f) || !PartnerWinsTrick()) return false;
    LowCardOrDiscardRules(Done);
    return true;
}

constexpr RuleFn<Facts> kRuffDiscardRules[] = {
    RuffAndAttackDummyWeakSuit,       RuffWhenOneTrickDefeats,      RuffWithLoneLowTrump,
    RuffRulesAgainstHighContract,     RuffKeepingLongSuit,          SignalInLongSuitOverDummySingleton,
    RuffToCashForDefeat,              WeakHandRuffsForDummyWeakSuit, DiscardUnderPartnersHonour,
    SmallDoubleton,                   RuffHighLateInSuit,           DiscardWhilePartnerWinsTrick,
    LowCardOrDiscardWhilePartnerWins,
};

} // namespace

bool AfterDummyRuffAndDiscardRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kRuffDiscardRules, Done, f);
}

} // namespace kestrix
