// The defender's third card after the dummy's card, mostly at trick 1 with
// the ace (or ace-king) of the suit led while partner's honour or the
// dummy's card wins: overtake, signal, or follow by the general rules,
// often with a switch planned first.
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/third_seat_holding_reads.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

// Ace-headed, the second card below the ten.
bool AceOverSmall(const Facts& f) { return Mine(f, 1) == kAce && Mine(f, 2) < kTen; }

// A-K-x over partner's winning queen, the dummy short: win with the ace
// while a singleton master waits to be cashed next.
bool WinWithAceKingForSingletonMaster(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !SuitContract || !PartnerWinsWith(f, kQueen) || Mine(f, 2) != kKing || !MineAtLeast(f, 3) ||
        DummyStartSuitLenOf(f.LedSuit) > 2 || !FindSingletonMasterSideSuit())
        return false;
    return SlotFires(Done, f, 1);
}

// Q-10 and length in notrump over partner's jack, the dummy's long suit
// held by CurSeat's king second: the general rules, the suit kept as plan.
bool QueenTenLengthAgainstDummyLongSuit(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || SuitContract || !PartnerWinsWith(f, kJack) || Mine(f, 1) != kQueen || Mine(f, 2) != kTen ||
        !MineAtLeast(f, 6) || Mine(f, 4) < kSix || DumCounted(f) < 1 || DummyLongSuit() == 0 ||
        !KingSecondInDummyLongSuit())
        return false;
    HandTo(Done, f, FollowCardRules);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefMark = false;
    return true;
}

// A-K with the dummy's singleton and a long suit headed by K-J there:
// cash the top card before the long suit runs.
bool CashAceKingBeforeDummyLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (f.CardsPlayed != 0 || WinningCard.Suit != f.LedSuit || !SuitContract || Mine(f, 2) != kKing ||
        DumCounted(f) != 1 || !IsSuit(l) || DummyRank(l, 2) != kKing || !DummyHoldsTrumps(f))
        return false;
    return TopFires(Done, f);
}

// A-x-9 under partner's queen or better, the dummy short: win cheaply,
// or signal where the reverse signals do not call for the winner.
bool AceWithNineThird(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !PartnerWinning(f) || WinningCard.Rank < kQueen || Mine(f, 1) != kAce ||
        Mine(f, 3) != kNine || DumCounted(f) > 2 || (SuitContract && !DumAtLeast(f, 1)))
        return false;
    return HandTo(Done, f, ReverseSignalsOn() ? PlayLowInLedSuit : SignalOrWinCheaply);
}

// After a transfer, the dummy's ten or better winning in a major where
// CurSeat holds A-9-x-7 and more over the dummy's singleton.
bool AceNineAfterTransfer(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || !TransferDoneF || (f.LedSuit != 1 && f.LedSuit != 2) ||
        WinningCard.Seat != f.Dummy || WinningCard.Rank < kTen || !MineAtLeast(f, 5) || Mine(f, 1) != kAce ||
        Mine(f, 2) != kNine || Mine(f, 4) != kSeven || DumCounted(f) != 1)
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// The jack and small cards under partner's queen in notrump.
bool JackUnderPartnersQueen(bool& Done, Facts& f)
{
    if (Prefs.Basic || SuitContract || f.CardsPlayed != 0 || !PartnerWinsWith(f, kQueen) || Mine(f, 1) != kJack ||
        Mine(f, 2) > kNine)
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// Two aces and a singleton ace dealt: the ace of the suit led waits.
bool TwoAcesAndSingletonAce(bool& Done, Facts& f)
{
    if (!SideSuitLed(f) || f.CardsPlayed != 0 || !SuitContract || !PartnerWinsWith(f, kKing) ||
        Mine(f, 2) == kQueen || Dum(f, 1) == kQueen || !AceOverSmall(f) || DumCounted(f) < 2 || CountAces() < 2 ||
        !HasSingleton())
        return false;
    const i32 single = LetterToSuit(SuitOfLength(1));
    if (!IsSuit(single) || DealtRankOf(single, 1) != kAce) return false;
    return HandTo(Done, f, FollowCardRules);
}

// Partner's suit with four to the ace over the dummy's doubleton when the
// opponents bid two strains: the general rules, and the suit is not led
// again.
bool PartnersSuitAgainstTwoSuiter(bool& Done, Facts& f)
{
    if (!SideSuitLed(f) || f.CardsPlayed != 0 || !MineAtLeast(f, 4) || Mine(f, 1) != kAce || DumCounted(f) != 2 ||
        f.OwnFirstBid.By != PartnerLetter() || LetterToSuit(f.OwnFirstBid.Strain) != f.LedSuit)
        return false;
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    // Two bids are needed to name two strains: a missing second bid is not
    // a second strain.
    if (IsBlankCallLetter(first.Strain) || IsBlankCallLetter(second.Strain) || first.Strain == second.Strain)
        return false;
    AvoidSuit = f.LedSuit;
    return HandTo(Done, f, FollowCardRules);
}

// Partner's bid suit, the king led and holding: four to the ace with a
// switch planned against the dummy's short suit.
bool PartnersKingLedWithSwitchPlan(bool& Done, Facts& f)
{
    if (!SideSuitLed(f) || f.CardsPlayed != 0 || !PartnerWinsWith(f, kKing) ||
        f.OwnFirstBid.By != PartnerLetter() || LetterToSuit(f.OwnFirstBid.Strain) != f.LedSuit || !MineAtLeast(f, 4) ||
        !AceOverSmall(f) || !DumAtLeast(f, 2) || !PlanSuitAgainstDummyShort(2))
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// Reverse signals, partner's king holding and A-x-x over the dummy's two or
// more: the cheapest card.
bool ReverseSignalUnderKingDummyLong(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !SideSuitLed(f) || f.CardsPlayed != 0 || !PartnerWinsWith(f, kKing) ||
        !MineAtLeast(f, 3) || !AceOverSmall(f) || DumCounted(f) < 2)
        return false;
    return HandTo(Done, f, PlayLowInLedSuit);
}

// The dummy ruffs or throws the suit led and runs a long suit CurSeat
// stops only with its ten third: trumps are to be led through the dummy's
// short trumps.
bool TrumpSwitchAgainstDummyLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (!SuitContract || !BelowSixLevel() || !SideSuitLed(f) || !MineAtLeast(f, 3) || Mine(f, 1) != kAce ||
        PlayedAtLeast(f.LedSuit, 3) || DumAtLeast(f, 1) || !IsSuit(l) || l == f.LedSuit ||
        !HoldsAtLeast(f.Dummy, l, 6) || DummyRank(l, 2) < kJack || OwnRank(l, 3) < kTen || !HoldsTrumps(f) ||
        HoldsAtLeast(f.Dummy, t, 3) || DummyStartSuitLenOf(t) > 2 || DealtCountOf(t) > 2 ||
        DealtRankOf(t, 1) > kTen || PlayedAtLeast(t, 1))
        return false;
    HandTo(Done, f, FollowCardRules);
    LeadPlan.DefSuit = t;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// The ace of the side's weak-two suit over a king, with a switch where
// CurSeat's dealt top beats the dummy.
bool AceInWeakTwoSuitWithSwitch(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || WinningCard.Rank != kKing || !AceOverSmall(f) || !SideOpenedWeakTwo() ||
        SideFirstBidSuit() != f.LedSuit || !OwnHoldsExactly(f.LedSuit, 4))
        return false;
    CurSuit = f.LedSuit;
    if (!FindSwitchSuitOverDummy()) return false;
    TopFires(Done, f);
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

// Reverse signals, partner's king holding and A-x-x over the dummy's short
// holding: signal or win cheaply.
bool ReverseSignalUnderKingDummyShort(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !SuitContract || !SideSuitLed(f) || f.CardsPlayed != 0 ||
        !PartnerWinsWith(f, kKing) || !MineAtLeast(f, 3) || !AceOverSmall(f) || DumCounted(f) > 2)
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// K-x-x-9 and more over partner's winning queen.
bool KingOverPartnersQueenWithLength(bool& Done, Facts& f)
{
    if (!PartnerWinsWith(f, kQueen) || Mine(f, 1) != kKing || Mine(f, 4) != kNine || !MineAtLeast(f, 5)) return false;
    return HandTo(Done, f, FollowCardRules);
}

// Partner's king holds and CurSeat has a singleton ace elsewhere: cash the
// ace of the suit led first, then the singleton ace, ruffing after.
bool CashAceForSingletonAceRuff(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed != 0 || !HoldsTrumps(f) || !PartnerWinsWith(f, kKing) || !MineAtLeast(f, 2) ||
        Mine(f, 1) != kAce || !DumAtLeast(f, 1) || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (DealtRankOf(s, 1) != kAce || s == f.LedSuit || !HoldsAtLeast(f.Dummy, s, 2)) return false;
    TopFires(Done, f);
    SuitToNote = s;
    NoteOwnSuitSlot();
    return true;
}

constexpr RuleFn<Facts> kAceHeadedRules[] = {
    WinWithAceKingForSingletonMaster,   QueenTenLengthAgainstDummyLongSuit, CashAceKingBeforeDummyLongSuit,
    AceWithNineThird,                   AceNineAfterTransfer,               JackUnderPartnersQueen,
    TwoAcesAndSingletonAce,             PartnersSuitAgainstTwoSuiter,       PartnersKingLedWithSwitchPlan,
    ReverseSignalUnderKingDummyLong,    TrumpSwitchAgainstDummyLongSuit,    AceInWeakTwoSuitWithSwitch,
    ReverseSignalUnderKingDummyShort,   KingOverPartnersQueenWithLength,    CashAceForSingletonAceRuff,
};

} // namespace

bool AfterDummyAceHeadedHoldingRules(bool& Done, DefAfterDummyFacts& f)
{
    // The suit led is the cursor's suit throughout.
    CurSuit = f.LedSuit;
    return FirstThatFires(kAceHeadedRules, Done, f);
}

} // namespace kestrix
