// The defender's third card after the dummy's card when partner's card is
// a low one, mostly at trick 1: the second card of a broken honour
// holding, a duck in a long suit, a cheap win, or a signal, from what
// CurSeat was dealt, what the dummy shows and what the opponents bid.
#include "core/bid_evaluators.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/top_sequences.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

bool PartnerWinsBelow(const Facts& f, i32 rank) { return PartnerWinning(f) && WinRank() < rank; }
bool PartnerWinsBetween(const Facts& f, i32 lo, i32 hi) { return PartnerWinning(f) && WinRank() >= lo && WinRank() <= hi; }
// With trumps led, CurSeat does not hold the ace of trumps.
bool NoTrumpAceOnTrumpLead(const Facts& f)
{
    return !(SuitContract && f.LedSuit == f.Trumps) || OwnRank(f.Trumps, 1) != kAce;
}

// The second card of the suit led; guards against naming it from an empty
// slot (the rule then does not fire).
bool Second(bool& Done, const Facts& f)
{
    if (Mine(f, 2) == 0) return false;
    CurSuit = f.LedSuit;
    PlaySecondCardDone(Done);
    return true;
}

// Four or more cards of the suit out, partner's low card winning under the
// dummy's honour: the second card, keeping the top over the dummy.
bool SecondCardOverDummysHonourLate(bool& Done, Facts& f)
{
    if (!PartnerWinsBelow(f, kJack) || !PlayedAtLeast(f.LedSuit, 4) || PlayedRankOf(f.LedSuit, 1) == kAce ||
        !MineAtLeast(f, 2) || Mine(f, 1) == kAce || Dum(f, 1) < kJack ||
        (SuitContract && DummyHoldsTrumps(f) && !DumAtLeast(f, 2)) || Mine(f, 1) <= Dum(f, 1) ||
        (SuitContract && !SideSuitLed(f)))
        return false;
    return Second(Done, f);
}

// Five or more with the jack third in notrump over the dummy's small
// cards: duck with the fourth card and keep the suit as plan.
bool DuckWithJackThirdLength(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinsBetween(f, kSeven, kTen) || SuitContract || !DumAtLeast(f, 1) ||
        Dum(f, 1) >= kTen || !MineAtLeast(f, 5) || Mine(f, 1) == kAce || Mine(f, 3) != kJack)
        return false;
    PlaySlot(Done, f, 4);
    RecordLedSuitPlan(f, false);
    return true;
}

// A-Q and length in notrump, the dummy without the king and no other suit
// to win tricks in: signal or win cheaply.
bool AceQueenLengthWithoutOtherWinners(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !ContractLevelBelow('6') || !PartnerWinsBelow(f, kJack) || SuitContract ||
        DealtCountOf(f.LedSuit) < 6 || DealtLed(f, 1) != kAce || DealtLed(f, 2) != kQueen || Dum(f, 1) == kKing ||
        PlanSuitWithWinners())
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// K-J over the dummy's queen second and length: the jack.
bool KingJackOverDummysQueen(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinsBelow(f, kJack) || !NoTrumpAceOnTrumpLead(f) || Mine(f, 1) != kKing ||
        Mine(f, 2) != kJack || !DumAtLeast(f, 3) || Dum(f, 2) != kQueen)
        return false;
    return Second(Done, f);
}

// K-Q-x under the dummy's A-J or better, CurSeat short of trumps: the
// general rules.
bool KingQueenUnderDummysAce(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !SuitContract || DealtCountOf(f.Trumps) > 2 || !PartnerWinsBetween(f, kSix, kJack) ||
        !SideSuitLed(f) || Mine(f, 1) != kKing || Mine(f, 2) != kQueen || !MineAtLeast(f, 3) || !DumAtLeast(f, 3) ||
        Dum(f, 1) != kAce || Dum(f, 2) < kJack)
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// The king under the dummy's honour second and length: win cheaply.
bool KingUnderDummysHonourSecond(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !ContractLevelBelow('6') || !PartnerWinsBelow(f, kJack) ||
        !NoTrumpAceOnTrumpLead(f) || Mine(f, 1) != kKing || !DumAtLeast(f, 3) || Dum(f, 2) < kJack)
        return false;
    return HandTo(Done, f, PlayLowInLedSuit);
}

// A-J-x over partner's six in notrump, the dummy void and an entry or a
// stopper beside: the jack.
bool AceJackThirdOverDummysVoid(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinsWith(f, kSix) || SuitContract || !OwnHoldsExactly(f.LedSuit, 3) ||
        Mine(f, 1) != kAce || Mine(f, 2) != kJack || Mine(f, 3) < kSeven || DumAtLeast(f, 1) ||
        !TwoAcesOrStopsDummyLongSuit())
        return false;
    return Second(Done, f);
}

// Partner's ten or better under the dummy's second card and CurSeat's
// top: win cheaply.
bool CheapWinOverPartnersHighCard(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinning(f) || WinRank() < kTen || Dum(f, 2) <= WinRank() || Mine(f, 1) <= WinRank()) return false;
    return HandTo(Done, f, PlayLowInLedSuit);
}

// The king over the dummy's bare A-Q after a low lead in notrump: the
// second card, the king kept over the queen.
bool KingOverDummysBareAceQueen(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || LedCardRank() > kSix || SuitContract || !HoldsExactly(f.Dummy, f.LedSuit, 2) ||
        Dum(f, 1) != kAce || Dum(f, 2) != kQueen || Mine(f, 1) != kKing)
        return false;
    return Second(Done, f);
}

// After 1NT and Stayman, A-x-x-x in a major under the dummy's two honours:
// the second card (or the cheapest card with reverse signals), and partner
// goes on with the suit.
bool AceFourInMajorAfterStayman(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 led = LedCardRank();
    if (f.CardsPlayed != 0 || !SuitContract || DealtCountOf(f.Trumps) < 2 || DealtCountOf(s) != 4 ||
        DealtLed(f, 1) != kAce || (s != 1 && s != 2) || led < kSeven || led > kTen || !SideSuitLed(f) ||
        CurrentTrick[2].Rank >= kJack || !HoldsExactly(f.Dummy, s, 2) || Dum(f, 2) < kJack)
        return false;
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    if (first.Strain != 't' || !OppUsedStayman() || !(ReverseSignalsOn() || Mine(f, 2) >= kSix) ||
        HasMasterInOtherSideSuit(false, false))
        return false;
    if (ReverseSignalsOn()) HandTo(Done, f, PlayLowInLedSuit);
    else if (!Second(Done, f)) return false;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = f.Partner;
    LeadPlan.DefMark = true;
    return true;
}

// CurSeat's own bid suit in notrump, five or more with honours second and
// the ten third, and a suit to cash: a middle card to keep the suit going.
bool MiddleCardInOwnBidSuit(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || SuitContract || WinRank() >= kTen || DealtCountOf(f.LedSuit) < 5 || DealtLed(f, 1) == kAce ||
        DealtLed(f, 2) < kJack || DealtLed(f, 3) != kTen || !DumAtLeast(f, 2) || Dum(f, 2) >= kTen ||
        f.OwnFirstBid.By != BidLetter || SideFirstBidSuit() != f.LedSuit || FindSuitToCash(f.LedSuit) == 0)
        return false;
    PlaySlot(Done, f, AreRanksEquivalentWithDummy(Mine(f, 2), Mine(f, 4)) ? 4 : 3);
    SuitToNote = f.LedSuit;
    NoteOwnSuitSlot();
    return true;
}

// After Stayman the opponents settled in a suit, an eight-card holding
// between CurSeat and the dummy headed by CurSeat's ace: signal, and keep
// the suit as plan.
bool AceEightCardSuitAfterStayman(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !SuitContract || DealtCountOf(f.LedSuit) < 3 || DealtLed(f, 1) != kAce ||
        DealtCountOf(f.Trumps) > 2 || !ContractLevelBelow('6') || !OppUsedStayman())
        return false;
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (third.Strain == Auction.Contract.Strain || third.Strain == 't' ||
        OwnHeldCount(f.LedSuit) + DummyStartSuitLenOf(f.LedSuit) != 8)
        return false;
    HandTo(Done, f, SignalOrWinCheaply);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefMark = true;
    return true;
}

// K-J and length in notrump over the dummy's singleton honour, an entry
// beside: the jack.
bool KingJackLengthOverDummysSingleton(bool& Done, Facts& f)
{
    const i32 led = LedCardRank();
    if (f.CardsPlayed != 0 || SuitContract || DealtCountOf(f.LedSuit) < 6 || DealtLed(f, 1) != kKing ||
        DealtLed(f, 2) != kJack || DealtLed(f, 4) < kEight || !PartnerWinning(f) || led < kSix || led > kJack ||
        !HoldsExactly(f.Dummy, f.LedSuit, 1) || Dum(f, 1) < kQueen || (CountAces() < 1 && CountKings() < 2))
        return false;
    return Second(Done, f);
}

constexpr RuleFn<Facts> kPartnerLowCardRules[] = {
    SecondCardOverDummysHonourLate, DuckWithJackThirdLength,        AceQueenLengthWithoutOtherWinners,
    KingJackOverDummysQueen,        KingQueenUnderDummysAce,        KingUnderDummysHonourSecond,
    AceJackThirdOverDummysVoid,     CheapWinOverPartnersHighCard,   KingOverDummysBareAceQueen,
    AceFourInMajorAfterStayman,     MiddleCardInOwnBidSuit,         AceEightCardSuitAfterStayman,
    KingJackLengthOverDummysSingleton,
};

} // namespace

bool AfterDummyPartnerLowCardRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kPartnerLowCardRules, Done, f);
}

} // namespace kestrix
