// The defender's third card after the dummy's card at the Advanced level:
// finesse or unblock against the dummy's ace-jack, the second or third
// card of a sequence that becomes good, a cheap win over partner's ten,
// and a signal or win under partner's king at trick 1.
#include "core/bid_evaluators.h"
#include "core/prefs.h"
#include "play/defence_leads/entries.h"
#include "play/following/entries.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

bool Eq(i32 high, i32 low) { return AreRanksEquivalentWithDummy(high, low); }

// The dummy's bare ace-jack over small cards: the top card when it is as
// good as the dummy's ace, else the ten; the suit stays the plan.
bool AgainstDummysBareAceJack(bool& Done, Facts& f)
{
    if (f.CardsPlayed > 4 || LedCardRank() >= kNine || CurrentTrick[2].Rank >= kNine ||
        !HoldsExactly(f.Dummy, f.LedSuit, 2) || Dum(f, 1) != kAce || Dum(f, 2) != kJack || Mine(f, 1) < kJack ||
        Mine(f, 2) != kTen)
        return false;
    CurSuit = f.LedSuit;
    CurCardIdx = Eq(kAce, Mine(f, 1)) && !LhoShowedOutOfSuit() ? 1 : 2;
    Done = true;
    SetWinningCard();
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Whether the third card does as well as the second, the tops beside it
// all equals.
bool ThirdCardDoes(const Facts& f)
{
    const i32 w = WinningCard.Rank, top = Mine(f, 1), second = Mine(f, 2), third = Mine(f, 3);
    const i32 dTop = Dum(f, 1), dSecond = Dum(f, 2);
    if (MasterAfterTwoTopsAndDummy()) return true;
    if (DummyTopIsMasterInSuit(f.LedSuit) && Eq(dTop, third) && third > w) return true;
    if (Eq(top, dTop) && Eq(dTop, third) && Eq(dTop, dSecond) && third > w) return true;
    return Eq(top, second) && Eq(second, dTop) && Eq(dTop, third) && third > w;
}

// A low card wins and CurSeat's second card becomes the master once its
// top goes: win with the second or the third card.
bool SecondOrThirdOfSequence(bool& Done, Facts& f)
{
    if (f.CardsPlayed < 1 || WinningCard.Rank >= kTen || !LowWinnerFoundF || !SecondBecomesMasterAfterTop())
        return false;
    CurSuit = f.LedSuit;
    i32 k = ThirdCardDoes(f) ? 3 : 2;
    // Guards against naming a card from an empty slot.
    while (k > 1 && Mine(f, k) == 0) --k;
    ChooseSlotAndUpdateWinner(Done, k);
    return true;
}

// Partner's ten wins under the dummy's jack second and CurSeat's king or
// ace: win cheaply.
bool CheapWinOverTenUnderDummyJack(bool& Done, Facts& f)
{
    if (!PartnerWinsWith(f, kTen) || Dum(f, 2) != kJack || Mine(f, 1) < kKing || PlayedAtLeast(f.LedSuit, 4))
        return false;
    return HandTo(Done, f, PlayLowInLedSuit);
}

// The dummy out of the suit of partner's winning king, and CurSeat's
// king-jack-or-better under the dummy's ace-jack elsewhere: signal, and
// keep that suit for partner to lead through.
bool SignalForSuitUnderDummyAceJack(bool& Done, Facts& f)
{
    if (!SuitContract || !SideSuitLed(f) || f.CardsPlayed != 0 || !PartnerWinsWith(f, kKing) ||
        !MineAtLeast(f, 1) || Mine(f, 1) >= kQueen || DumAtLeast(f, 1) || !FindKingUnderDummyAceJack())
        return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) < 2 || DealtRankOf(s, 2) < kJack) return false;
    SuitToNote = s;
    NoteOwnSuitSlot();
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    HandTo(Done, f, SignalOrWinCheaply);
    UpdateTrickWinner();
    return true;
}

// Partner's king holds, CurSeat has nothing in the suit led and a king
// under the dummy's ace-jack elsewhere.
bool SmallCardsUnderPartnersKing(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinsWith(f, kKing) || !MineAtLeast(f, 1) || Mine(f, 1) >= kJack ||
        !DumAtLeast(f, 1) || !FindKingUnderDummyAceJack())
        return false;
    return HandTo(Done, f, ReverseSignalsOn() ? FollowCardRules : PlayLowInLedSuit);
}

// Trick 2 in notrump, partner's card winning again over the dummy's void,
// CurSeat long with two aces: win cheaply and mark the suit.
bool CheapWinWithLengthAndAces(bool& Done, Facts& f)
{
    const i32 previousLed = LastTrick[1].Rank;
    if (!LowWinnerFoundF || SuitContract || f.CardsPlayed != 1 || !PartnerWinning(f) ||
        WinningCard.Suit != LeadCard.Suit || !MineAtLeast(f, 5) || DumAtLeast(f, 1) ||
        previousLed == WinningCard.Rank + 1 || previousLed == Mine(f, 1) + 1 || CountAces() < 2)
        return false;
    HandTo(Done, f, PlayLowInLedSuit);
    ChosenSuit = f.LedSuit;
    MarkChosenSuitForSeat();
    return true;
}

constexpr RuleFn<Facts> kAdvancedRules[] = {
    AgainstDummysBareAceJack,         SecondOrThirdOfSequence,     CheapWinOverTenUnderDummyJack,
    SignalForSuitUnderDummyAceJack,   SmallCardsUnderPartnersKing, CheapWinWithLengthAndAces,
};

} // namespace

bool AfterDummyAdvancedLevelRules(bool& Done, DefAfterDummyFacts& f)
{
    if (!Prefs.Advanced) return false;
    CurSuit = f.LedSuit;
    return FirstThatFires(kAdvancedRules, Done, f);
}

} // namespace kestrix
