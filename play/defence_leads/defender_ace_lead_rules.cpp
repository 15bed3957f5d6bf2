// The leader's ace opening lead at trick 2 when partner's card to trick 1
// discouraged: switch, go on from the top, or keep the suit out of the
// later rules. The block always ends the first group.
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The dummy keeps one or two cards of CurSuit, neither of them the jack.
bool DummyShortWithoutJack(const Facts& f)
{
    const i32 s = CurSuit;
    return HoldsAtLeast(f.Dummy, s, 1) && !HoldsAtLeast(f.Dummy, s, 3) && RankOf(f.Dummy, s, 1) != kJack &&
           RankOf(f.Dummy, s, 2) != kJack;
}

// The jack fell from the last hand to trick 1 as the second-highest card seen.
bool JackDroppedLast() { return PlayedRankOf(CurSuit, 2) == kJack && LastTrick[4].Rank == kJack; }

bool NoOppOut() { return !OppOutOfSuitOf(CurSuit); }

bool SwitchToLongMasterSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, top = OwnRank(s, 1);
    if (!HasMasterCard() || !HoldsAtLeast(f.Dummy, s, 1) || RankOf(f.Dummy, s, 1) >= kJack ||
        OwnRank(s, 2) != top - 2 || IsRankPlayed(top - 1) || !IsOppVul() || !LongMasterSuitDummySingleton())
        return false;
    return DecideLowestCard(Done);
}

bool SwitchFromAceKingJack(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) != kKing || DealtRankOf(s, 3) != kJack || !NoOppOut() ||
        !HoldsAtLeast(f.Dummy, s, 1) || HoldsAtLeast(f.Dummy, s, 3) || RankOf(f.Dummy, s, 1) >= kTen ||
        IsRankPlayed(kQueen) || !FindUnbidLowSuitVsDummyShort())
        return false;
    return DecideLowestCard(Done);
}

// The bare king left on a weak hand opposite a weak dummy: the suit is kept
// out of the later rules (nothing is led from here).
bool KeepKingOut(bool&, Facts& f)
{
    const i32 s = CurSuit;
    if (!NoOppOut() || Auction.Contract.Strain == f.OppFirst.Strain || DummyShape.HCP >= 14 || HCP >= 11 ||
        !HasMasterCard() || OwnRank(s, 1) != kKing || OwnRank(s, 2) >= kQueen || !OwnHoldsAtLeast(s, 3) ||
        !DummyShortWithoutJack(f) || JackDroppedLast())
        return false;
    f.Avoided = s;
    return true;
}

bool CashMasterOverShortDummy(bool& Done, const Facts& f)
{
    if (!NoOppOut() || !HasMasterCard() || !DummyShortWithoutJack(f) || OwnRank(CurSuit, 2) == kJack ||
        JackDroppedLast())
        return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

bool LowFromKingSixth(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (f.AgreedSuit >= 1 || !BelowSixLevel() || ThirdCardOfLastTrick() != kTwo || DealtCountOf(s) < 6 ||
        DealtRankOf(s, 2) != kKing || DealtRankOf(s, 3) == kQueen || !HoldsAtLeast(f.Dummy, s, 2) ||
        RankOf(f.Dummy, s, 1) == kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The suit counted to the last card with a trump honour: a signal card, or
// with reverse signals the low or top card. The block goes on.
void SignalWithSuitCounted(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (CountedSuitLen(false) + OwnHeld(s) + PlayedCount(false) != 13 || DealtCountOf(f.Trump) < 3 ||
        DealtRankOf(f.Trump, 2) < kTen)
        return;
    if (ReverseSignalsOn()) {
        LowOrTopInCurSuit(Done);
        return;
    }
    TrySignalCard(Done);
    if (!Done) return;
    ChosenSuit = CurSuit;
    ChosenCardIdx = CurCardIdx;
}

bool SwitchToUnbidSuitVsKxx(bool& Done, const Facts&)
{
    const i32 r = ThirdCardOfLastTrick();
    const bool discouraged = ReverseSignalsOn() ? r >= kSix : r <= kFive;
    if (Done || !HasMasterCard() || !discouraged || !FindUnbidSuitVsDummyKxx()) return false;
    return DecideLowestCard(Done);
}

bool LowFromAceKingFourth(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (!ContractLevelIs('4') || DummyShape.LongSuit != s || HoldsAtLeast(f.Dummy, s, 5) || DealtCountOf(s) != 4 ||
        DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) != kKing || DealtRankOf(s, 3) >= kTen ||
        DealtCountOf(f.Trump) > 2 || !NoOppOut() || ThirdCardOfLastTrick() > kFive || ReverseSignalsOn() ||
        !HoldsExactly(f.Dummy, s, 3) || RankOf(f.Dummy, s, 1) != kJack || RankOf(f.Dummy, s, 2) != kNine ||
        FindSuitToCash(s) == 0)
        return false;
    return LowOrTopInCurSuit(Done);
}

bool CashOrReturnOnOppsSecondSuit(bool& Done, const Facts&)
{
    const i32 s = CurSuit;
    if (Done || PlanSuits[1] != s || LeadPlan.DefSuit != s || LeadPlan.DefSeat != CurSeat || DealtCountOf(s) < 3)
        return false;
    TCallRec second, third;
    OppSecondBid(second);
    OppThirdBid(third);
    if (third.Strain == 't' || third.Strain != second.Strain || third.Strain == Auction.Contract.Strain) return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

bool CashMasterWhenItDefeats(bool& Done, const Facts& f)
{
    if (Done || !HasMasterCard() || !HoldsAtLeast(f.Dummy, CurSuit, 1) || !NoOppOut() || !DefeatsContractWith(2))
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool CashMasterVsOppsFirstSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (Done || !BelowSixLevel() || f.Played != 1 || OpeningLd.Suit != s || !NoOppOut() || !HasMasterCard() ||
        !HoldsAtLeast(f.Dummy, s, 1) || DummyStartSuitLen() >= 4 || DealtCountOf(s) > 3 ||
        !OppsLeftFirstSuitAceTrumps() || !DecideOwnTopOfCurSuit(Done))
        return false;
    RecordDefenderPlan(OppFirstBidSuit(), true);
    return true;
}

bool CashMasterAfterTransfer(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (Done || !BelowSixLevel() || !TransferDoneF || CountedHandVoidSuit() == 0 || f.Played != 1 ||
        OpeningLd.Suit != s || !HasMasterCard() || !HoldsAtLeast(f.Dummy, s, 1) || !NoOppOut())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool CashMasterEarly(bool& Done, const Facts& f)
{
    if (Done || f.Played >= 4 || !HasMasterCard() || !HoldsAtLeast(f.Dummy, CurSuit, 1) || !NoOppOut()) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The master kept over the dummy's ten-high three: nothing more. Else the
// opening suit is kept out of the later rules and of the next leads.
void AvoidOpeningSuitUnlessHeldUp(bool Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!Done && OpeningLd.Suit == s && PlayedCountOf(s) < 9 && NoOppOut() && HasMasterCard() &&
        RankOf(f.Dummy, s, 2) >= kTen && DummyStartSuitLen() < 4)
        return;
    AvoidSuit = OpeningLd.Suit;
    f.Avoided = OpeningLd.Suit;
}

using BlockRule = bool (*)(bool&, const Facts&);

} // namespace

bool DefenderAceLeadBlock(DefenderLeadFacts& f, bool& Done)
{
    const i32 r = ThirdCardOfLastTrick();
    const bool discouraged = ReverseSignalsOn() ? r >= kSix && r <= kJack : r != 0 && r <= kFive;
    if (!AdvancedLevel() || f.Played != 1 || !HoldsAtLeast(f.Dummy, OpeningLd.Suit, 2) || !LedFirst() ||
        OpeningLd.Rank != kAce || DealtCountOf(CurSuit) < 3 || !discouraged)
        return false;

    for (BlockRule rule : {SwitchToLongMasterSuit, SwitchFromAceKingJack})
        if (rule(Done, f)) return true;
    if (KeepKingOut(Done, f)) return true;
    for (BlockRule rule : {CashMasterOverShortDummy, LowFromKingSixth})
        if (rule(Done, f)) return true;
    SignalWithSuitCounted(Done, f);
    // The four-card suit under the dummy's jack-nine is tried also after a signal card.
    for (BlockRule rule : {SwitchToUnbidSuitVsKxx, LowFromAceKingFourth, CashOrReturnOnOppsSecondSuit,
                           CashMasterWhenItDefeats, CashMasterVsOppsFirstSuit, CashMasterAfterTransfer,
                           CashMasterEarly})
        if (rule(Done, f)) return true;
    AvoidOpeningSuitUnlessHeldUp(Done, f);
    return true;
}

} // namespace kestrix
