// The last rules of the defender's third card after the dummy's card: the
// second card of a holding as good as the dummy's winning card, the
// following rules, a count signal, a discard, the cheapest card, a ruff or
// follow when CurSeat can win, CurSeat's own defence suit, and last the
// defender's closing third-hand rules for everything left.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/discards/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/defender_third_rules.h"

namespace kestrix {

namespace {

using namespace after_dummy;

bool Second(bool& Done, const Facts& f)
{
    SecondCard(Done, f);
    return true;
}

// CurSeat's top two over the dummy's card, the master among them, and
// twelve or more cards of the suit out: the second.
bool SecondWhenSuitNearlyOut(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank || Mine(f, 2) <= WinningCard.Rank ||
        !NotrumpOrCounted(f) || !HasMasterCard() || CardsOutOfLedSuit() < 12)
        return false;
    return Second(Done, f);
}

// Trick 1 of a suit contract, partner's two (or a card as good) under the
// dummy and CurSeat's low top card over it without the master, another
// suit to win tricks in: the cash-or-return rule, brought back to a low
// card of the suit led.
bool CashOrReturnOverPartnersTwo(bool& Done, Facts& f)
{
    const i32 led = LedCardRank();
    if (Prefs.Basic != 0 || !DummyWinsInLedSuit(f) || Mine(f, 1) >= kJack || Mine(f, 1) <= WinningCard.Rank ||
        !SuitContract || f.CardsPlayed != 0)
        return false;
    if (led != kTwo && !(Dum(f, 1) == kTwo && Equiv(led, kTwo))) return false;
    if (HasMasterCard() || !PlanSuitWithWinners()) return false;
    DefCashAceOrReturnLead(Done);
    PreferLowInLedSuit(Done);
    UpdateTrickWinner();
    return true;
}

// Trick 1 of a suit contract, partner's honour lead covered by the
// dummy's jack or better and CurSeat's ace with the card just below the
// lead and five or more: the second card, or the cheapest with reverse
// signals.
bool UnderAceWithCardBelowLead(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 led = LedCardRank();
    if (!Prefs.Advanced || f.CardsPlayed != 0 || PartnerWinning(f) || Mine(f, 1) != kAce || led < kTen ||
        !IsRankAt(false, 1, led - 1) || !OwnHoldsAtLeast(s, 5) || WinningCard.Suit != s || WinningCard.Rank < kJack ||
        !SuitContract || f.TrumpsCounted || HoldsAtLeast(f.Dummy, s, 3) || Dum(f, 1) < kJack || IsAuctionSuit(s))
        return false;
    if (ReverseSignalsOn()) return Cheapest(Done, f);
    return Second(Done, f);
}

// Trick 1, the master and the second card over the dummy's card with the
// dummy's K-x-10 left: the second card, and the suit stays CurSeat's to
// lead again.
bool SecondUnderDummysKingTen(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank || Mine(f, 2) <= WinningCard.Rank ||
        f.CardsPlayed != 0 || !HasMasterCard() || Dum(f, 1) != kKing || Dum(f, 3) != kTen)
        return false;
    Second(Done, f);
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

// Without the master, the dummy's top card lies between CurSeat's top two
// and all three are as good: the second.
bool SecondAroundDummysTop(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank || HasMasterCard() ||
        !Equiv(Mine(f, 1), Dum(f, 1)) || !Equiv(Dum(f, 1), Mine(f, 2)))
        return false;
    return Second(Done, f);
}

// The dummy's top card the master and its second between CurSeat's top
// two, all as good: the second.
bool SecondAroundDummysSecond(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 2) <= WinningCard.Rank ||
        !(NotrumpOrCounted(f) || !LhoShowedOutOfSuit()) || !DummyTopIsMasterInSuit(f.LedSuit) ||
        !Equiv(Mine(f, 1), Dum(f, 2)) || !Equiv(Dum(f, 2), Mine(f, 2)))
        return false;
    return Second(Done, f);
}

// The declarer's left-hand opponent may ruff unless every trump is placed.
bool SafeFromLeftRuff(const Facts& f) { return !LhoShowedOutOfSuit() || f.TrumpsCounted; }

// Later in the hand, CurSeat's queen or better and the dummy's top two
// interleaved and all as good, three or more held: the second.
bool SecondInterleavedWithDummy(bool& Done, Facts& f)
{
    const i32 top = Mine(f, 1);
    if (!DummyWinsInLedSuit(f) || top < kQueen || top <= WinningCard.Rank || f.CardsPlayed < 5 || HasMasterCard() ||
        !Equiv(Dum(f, 1), top) || !Equiv(Dum(f, 2), Mine(f, 2)) || !Equiv(top, Dum(f, 2)) ||
        !OwnHoldsAtLeast(f.LedSuit, 3) || !SafeFromLeftRuff(f))
        return false;
    return Second(Done, f);
}

// J-9 against the dummy's K-Q-10: the nine.
bool NineFromJackNineUnderDummysKingQueenTen(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) != kJack || kJack <= WinningCard.Rank || Mine(f, 2) != kNine ||
        HasMasterCard() || Dum(f, 1) != kKing || Dum(f, 2) != kQueen || Dum(f, 3) != kTen || !SafeFromLeftRuff(f))
        return false;
    return Second(Done, f);
}

// The dummy wins and CurSeat can beat it: the following rules, except
// early with the master as good as the dummy's top, or partner's low lead
// at trick 1 of notrump.
bool FollowOverDummysCard(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank) return false;
    if (f.CardsPlayed <= 4 && NotrumpOrCounted(f) && HasMasterCard() && Equiv(Mine(f, 1), Dum(f, 1)))
        return false;
    if (!SuitContract && f.CardsPlayed == 0 && LedCardRank() <= kFive) return false;
    return Follow(Done, f);
}

// Notrump, early, nothing to win with and a low holding of the suit: a
// count signal.
bool CountSignalWithLowHolding(bool& Done, Facts& f)
{
    if (LowWinnerFoundF || PartnerWinning(f) || SuitContract || Prefs.Basic != 0 || f.CardsPlayed > 5 ||
        !OwnHoldsAtLeast(f.LedSuit, 1) || Mine(f, 1) >= kJack || PlayedAtLeast(f.LedSuit, 3))
        return false;
    CurSuit = f.LedSuit;
    GiveCountSignal(Done);
    return true;
}

// Void with K-x-x of trumps once the queen has gone, the dummy's trumps
// below it: discard and keep the king guarded.
bool DiscardKeepingGuardedTrumpKing(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || OwnHoldsAtLeast(f.LedSuit, 1) || !OwnHoldsExactly(t, 3) || OwnRank(t, 1) != kKing ||
        PlayedRankOf(t, 1) != kQueen || RankOf(f.Dummy, t, 1) >= kQueen || !ChooseDiscard())
        return false;
    PlayChosenCard(Done);
    return true;
}

// Nothing to win with and partner not winning: the cheapest card.
bool CheapestWhenNothingWins(bool& Done, Facts& f)
{
    if (LowWinnerFoundF || PartnerWinning(f)) return false;
    return Cheapest(Done, f);
}

// Partner's card may not hold.
bool PartnerMayLose(const Facts& f) { return !PartnerWinning(f) || !PartnerWinsTrick(); }

// Void with a trump against a side card that may not hold: the ruffing
// rules.
bool RuffWhenPartnerMayLose(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || !LowWinnerFoundF || OwnHoldsAtLeast(f.LedSuit, 1) || !OwnHoldsAtLeast(t, 1) ||
        !PartnerMayLose(f) || WinningCard.Suit == t)
        return false;
    ChooseRuffRules(Done);
    return true;
}

// A queen or better winning in a suit the dummy can ruff: the following
// rules.
bool FollowWhenDummyCanRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || !LowWinnerFoundF || WinningCard.Rank < kQueen || WinningCard.Suit == t ||
        HoldsAtLeast(f.Dummy, f.LedSuit, 1) || !HoldsAtLeast(f.Dummy, t, 1) || !PartnerMayLose(f))
        return false;
    return Follow(Done, f);
}

// CurSeat's own defence suit led: the master, the lowest card under
// partner's jack against a 3NT bidder, or the lowest card that wins; the
// suit stays CurSeat's to lead. Ends the cascade even when nothing wins.
bool PlayOwnDefenceSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!NotrumpOrCounted(f) || OwnSuitSlot() != s) return false;
    CurSuit = s;
    if (LowWinnerFoundF && HasMasterCard()) {
        if (f.CardsPlayed <= 3 && !PlayedAtLeast(s, 3) && PartnerWinning(f) && WinningCard.Rank == kJack &&
            Dum(f, 1) >= kQueen && OppThreeNTBidder() != 'b') {
            PlaySlot(Done, f, LowestSlot());
        } else {
            ChosenCardRank = 1;
            CurCardIdx = 1;
        }
    } else {
        FindLowestWinningCd(true);
    }
    if (ChosenCardRank > 0) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = s;
        UpdateTrickWinner();
        Done = true;
    }
    return true;
}

// Nothing above decided: the defender's closing third-hand rules.
bool ClosingThirdHandRules(bool& Done, Facts&)
{
    DefThirdHandRules(Done);
    return true;
}

constexpr RuleFn<Facts> kLastRules[] = {
    SecondWhenSuitNearlyOut,         CashOrReturnOverPartnersTwo,   UnderAceWithCardBelowLead,
    SecondUnderDummysKingTen,        SecondAroundDummysTop,         SecondAroundDummysSecond,
    SecondInterleavedWithDummy,      NineFromJackNineUnderDummysKingQueenTen, FollowOverDummysCard,
    CountSignalWithLowHolding,       DiscardKeepingGuardedTrumpKing, CheapestWhenNothingWins,
    RuffWhenPartnerMayLose,          FollowWhenDummyCanRuff,        PlayOwnDefenceSuit,
    ClosingThirdHandRules,
};

} // namespace

bool AfterDummyLastRulesAndFallback(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kLastRules, Done, f);
}

} // namespace kestrix
