// The defender's third card after the dummy's card when partner's card
// wins and CurSeat's top cards run down unbroken to the card just above
// it: the cards are equals, and CurSeat overtakes (to cash, unblock or
// take control), signals, or lets partner's card stand. Once the holding
// matches, this group always chooses.
#include "core/bid_evaluators.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

i32 DealtLen(const Facts& f) { return DealtCountOf(f.LedSuit); }
i32 OwnLen(const Facts& f) { return OwnHeldCount(f.LedSuit); }
i32 PlayedInLed(const Facts& f) { return PlayedCountOf(f.LedSuit); }

bool TopAndPlan(bool& Done, const Facts& f)
{
    TopFires(Done, f);
    RecordLedSuitPlan(f, false);
    return true;
}

// CurSeat's top, second or third card is the one just above partner's
// winning card, with the cards above it touching.
bool SequenceJustAbovePartner(const Facts& f)
{
    if (!PartnerWinning(f)) return false;
    const i32 above = WinRank() + 1;
    const i32 s = f.LedSuit;
    return Mine(f, 1) == above || (TopTwoTouch(CurSeat, s) && Mine(f, 2) == above) ||
           (TopThreeTouch(CurSeat, s) && Mine(f, 3) == above);
}

bool AllCardsPlaced(bool& Done, Facts& f)
{
    if (!NotrumpOrCounted(f) || !MineAtLeast(f, 2) || PlayedInLed(f) + OwnLen(f) != 13) return false;
    return TopFires(Done, f);
}

// Another suit whose dealt top two touch can be cashed.
bool TouchingSuitToCash(const Facts& f)
{
    const i32 s = FindSuitToCash(f.LedSuit);
    return IsSuit(s) && RanksTouch(DealtRankOf(s, 1), DealtRankOf(s, 2));
}

// K-10-9 and length over partner's queen in notrump, a touching suit to
// cash beside it: take the lead and keep the suit as plan.
bool KingTenNineLengthOverQueen(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || WinRank() != kQueen || DealtLen(f) < 6 || DealtLed(f, 1) != kKing ||
        DealtLed(f, 2) != kTen || DealtLed(f, 3) != kNine || DumCounted(f) < 2 || !TouchingSuitToCash(f))
        return false;
    return TopAndPlan(Done, f);
}

// Five or more with the ten third in notrump, an entry elsewhere.
bool LengthWithEntryOverPartner(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || WinRank() < kTen || DealtLen(f) < 5 || DealtLed(f, 3) < kTen ||
        DealtLed(f, 1) == kAce || LedCardRank() == kAce || !DumAtLeast(f, 2) ||
        (FindSuitToCash(f.LedSuit) == 0 && CountKings() < 2))
        return false;
    return TopAndPlan(Done, f);
}

// 3NT with five or more over partner's jack or better, the dummy's top
// below CurSeat's nine-or-better third and no higher than just above its
// fourth: overtake and run the suit.
bool OvertakeToRunSuitInThreeNotrump(bool& Done, Facts& f)
{
    const i32 top = DealtLed(f, 1), third = DealtLed(f, 3), fourth = DealtLed(f, 4), dummyTop = Dum(f, 1);
    if (SuitContract || !ContractLevelIs('3') || f.CardsPlayed != 0 || WinRank() < kJack || DealtLen(f) < 5 ||
        top == kAce || top <= WinRank() || LedCardRank() == kAce || dummyTop >= third || third < kNine ||
        !(dummyTop < fourth || dummyTop == fourth + 1))
        return false;
    return TopAndPlan(Done, f);
}

// Five or more headed by the jack or better over partner's jack or better
// in notrump: the cheapest card, or a middle card to show the length.
bool LengthUnderPartnersHonour(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || WinRank() < kJack || DealtLen(f) < 5 || DealtLed(f, 1) < kJack ||
        DealtLed(f, 1) == kAce || LedCardRank() == kAce)
        return false;
    CurSuit = f.LedSuit;
    if (ReverseSignalsOn()) PlayLowInLedSuit(Done);
    else CurCardIdx = DealtLed(f, 3) < kQueen ? 3 : 4;
    Done = true;
    UpdateTrickWinner();
    return true;
}

// A-x-x-x under partner's king, the dummy three long, with aces or good
// trumps to come back with: signal, and keep the suit as plan.
bool AceFourUnderKingWithControls(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || !SideSuitLed(f) || f.CardsPlayed != 0 || WinRank() != kKing || DealtLen(f) != 4 ||
        DealtLed(f, 1) != kAce || DumCounted(f) != 3 ||
        !(CountAces() >= 2 || (DealtCountOf(t) >= 3 && DealtRankOf(t, 1) >= kJack)))
        return false;
    HandTo(Done, f, ReverseSignalsOn() ? PlayLowInLedSuit : SignalOrWinCheaply);
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// A-x-x under partner's king: the second card, partner's king left winning.
bool SecondCardUnderPartnersKing(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || WinRank() != kKing || !MineAtLeast(f, 3) || Mine(f, 1) != kAce || Mine(f, 2) >= kTen ||
        ReverseSignalsOn())
        return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 2;
    Done = true;
    return true;
}

// K-x-x under partner's queen in notrump: signal or win cheaply.
bool KingSmallUnderPartnersQueen(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || WinRank() != kQueen || !MineAtLeast(f, 3) || Mine(f, 1) != kKing ||
        Mine(f, 2) >= kTen)
        return false;
    HandTo(Done, f, ReverseSignalsOn() ? PlayLowInLedSuit : SignalOrWinCheaply);
    UpdateTrickWinner();
    return true;
}

// The side's agreed suit, twelve or more cards between the partners and
// the dummy's start, CurSeat's ace and an opening hand: take control.
bool TakeControlInAgreedSuit(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed != 0 || WinRank() != kKing ||
        OwnLen(f) + 4 + DummyStartSuitLenOf(f.LedSuit) < 12 || Mine(f, 1) != kAce ||
        SideAgreedSuitNum() != f.LedSuit || HCP < 12)
        return false;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    const bool partnerFirst = f.OwnFirstBid.By == PartnerLetter();
    const bool ownFirstPartnerGame =
        f.OwnFirstBid.By == BidLetter && second.By == PartnerLetter() && second.Level == '4';
    if (!partnerFirst && !ownFirstPartnerGame) return false;
    TopFires(Done, f);
    AvoidSuit = f.LedSuit;
    return true;
}

// K-10-x over partner's queen below 4NT: overtake.
bool KingTenThirdOverQueen(bool& Done, Facts& f)
{
    if (SuitContract || !ContractLevelBelow('4') || f.CardsPlayed != 0 || WinRank() != kQueen ||
        !OwnHoldsExactly(f.LedSuit, 3) || Mine(f, 1) != kKing || Mine(f, 2) != kTen)
        return false;
    return TopFires(Done, f);
}

// Every card but the declarer's placed and the declarer's left-hand
// opponent (the left-hand opponent of CurSeat) out: overtake.
bool DeclarerOutOfSuit(bool& Done, Facts& f)
{
    if (!NotrumpOrCounted(f) || !MineAtLeast(f, 2) || Dum(f, 1) >= Mine(f, 2) ||
        PlayedInLed(f) + OwnLen(f) + DumCounted(f) != 13 || !LhoOutOfSuit())
        return false;
    return TopFires(Done, f);
}

// The dummy ruffs the suit led and has a long side suit CurSeat holds two
// of: win and switch to the dummy's weak suit, where CurSeat has length.
bool SwitchPlanAgainstDummyLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (!SuitContract || f.CardsPlayed != 0 || !SideSuitLed(f) || !IsSuit(l) || l == f.Trumps ||
        !OwnHoldsExactly(l, 2) || DumAtLeast(f, 1) || !DummyHoldsTrumps(f))
        return false;
    const i32 weak = FindDummyWeakSuit();
    if (!IsSuit(weak) || weak == f.LedSuit || DealtCountOf(weak) < 3 || DealtRankOf(weak, 1) == kAce ||
        DealtRankOf(weak, 2) < kJack)
        return false;
    return TopFires(Done, f);
}

// The ace over partner's king with five to the ten second and an entry,
// the dummy's singleton below: unblock from the middle.
bool UnblockAceTenLength(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.CardsPlayed != 0 || SuitContract || !LowWinnerFoundF || BeatsWinnerF ||
        Mine(f, 1) != kAce || WinRank() != kKing || DealtLen(f) < 5 || DealtLed(f, 2) != kTen || Mine(f, 2) <= Dum(f, 1))
        return false;
    if (!HoldsExactly(f.Dummy, f.LedSuit, 1) || Mine(f, 3) < kEight || FindSuitToCash(f.LedSuit) == 0) return false;
    CurSuit = f.LedSuit;
    if (ReverseSignalsOn()) PlayLowInLedSuit(Done);
    else CurCardIdx = 4;
    UpdateTrickWinner();
    SuitToNote = f.LedSuit;
    NoteOwnSuitSlot();
    Done = true;
    return true;
}

// The master and length, the dummy void, nearly every card placed.
bool MasterWithLength(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (!NotrumpOrCounted(f) || !LowWinnerFoundF || !HasMasterCard() || !MineAtLeast(f, 2) || DumAtLeast(f, 1) ||
        PlayedInLed(f) + OwnLen(f) < 12)
        return false;
    return TopFires(Done, f);
}

bool CheapestOtherwise(bool& Done, Facts& f) { return HandTo(Done, f, PlayLowInLedSuit); }

constexpr RuleFn<Facts> kSequenceRules[] = {
    AllCardsPlaced,            KingTenNineLengthOverQueen,  LengthWithEntryOverPartner,
    OvertakeToRunSuitInThreeNotrump, LengthUnderPartnersHonour, AceFourUnderKingWithControls,
    SecondCardUnderPartnersKing, KingSmallUnderPartnersQueen, TakeControlInAgreedSuit,
    KingTenThirdOverQueen,     DeclarerOutOfSuit,           SwitchPlanAgainstDummyLongSuit,
    UnblockAceTenLength,       MasterWithLength,            CheapestOtherwise,
};

} // namespace

bool AfterDummySequenceOverPartnerRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    if (!SequenceJustAbovePartner(f)) return false;
    FirstThatFires(kSequenceRules, Done, f);
    return true;
}

} // namespace kestrix
