// The first group's later rules of the defender's lead: at the tricks after
// the leader's own opening lead, go on with the opening suit, give partner a
// ruff, switch under partner's signal or lead a trump. The first rule whose
// conditions hold ends the group; a card picker that finds nothing passes to
// the next rule unless the rule says it ends the group in any case. A few
// rules end the group with nothing chosen, leaving the lead to later groups.
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_strong_for_enemy_nt_range.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_direction.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The leader was dealt neither a singleton nor the ace of trumps.
bool NoSingletonNoTrumpAce(const Facts& f) { return !HasSingleton() && DealtRankOf(f.Trump, 1) != kAce; }

// The leader's dealt king second in CurSuit, partner's queen dropped to the
// last trick and a suit to cash elsewhere: the case the continuation leaves.
bool KingSecondQueenDroppedCashElsewhere()
{
    const i32 s = CurSuit;
    return DealtRankOf(s, 2) == kKing && LastTrick[3].Suit == s && LastTrick[3].Rank == kQueen &&
           IsSuit(FindSuitToCash(s));
}

// The master of CurSuit held, CurSuit a short side suit of the count and
// the last trick's third card in it.
bool MasterInShortestCountedSuit()
{
    const i32 s = CurSuit;
    return HasMasterIn(s) && LastTrick[3].Suit == s && CountedShortestSideSuit() == s;
}

// Trumps won after partner's ace lead, the leader void in it: partner's noted side suit.
bool PartnersSuitAfterTrumpWon(bool& Done, Facts& f)
{
    const i32 p = f.PartnerNotedSuit, t = f.Trump;
    if (f.Played != 2 || !IsSuit(p) || p == t || !PartnerLedFirst() || OpeningLd.Rank != kAce || CurSuit != t ||
        LastTrick[1].Suit != t || OwnHoldsAtLeast(OpeningLd.Suit, 1) || !DummyHoldsSuit(p) || !IsSuit(PlanSuits[1]) ||
        PlanSuits[1] == p)
        return false;
    CurSuit = p;
    LowOrTopInCurSuit(Done);
    return true;
}

// The king lead held, partner's ten or better under it and a suit to cash
// where the dummy is below the leader's second card: the lowest of the opening suit.
bool LowAfterKingLeadWithCashSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (!AdvancedLevel() || f.Played != 1 || !LedFirst() || OpeningLd.Rank != kKing || PlayedRankOf(s, 2) < kTen ||
        PlayedCards[s][2].Seat != f.Partner || LastTrick[3].Rank < kTen || !DummyHoldsSuit(o) || OwnRank(s, 1) != kAce ||
        DealtCountOf(s) < 3 || OppOutOfSuitOf(s) || !NoSingletonNoTrumpAce(f))
        return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c) || OwnRank(c, 2) < kTen || OwnRank(c, 2) > kQueen || RankOf(f.Dummy, c, 1) >= OwnRank(c, 2) ||
        f.AgreedSuit != o)
        return false;
    return DecideHeldSlot(o, OwnHeld(o), Done);
}

// The jack third under the honours played: the top of the opening suit, kept as the defence's unmarked plan.
bool TopWithJackThird(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (f.Played != 1 || ReverseSignalsOn() || !LedFirst() || PlayedRankOf(s, 1) < kJack ||
        PlayedRankOf(s, 2) >= kQueen || !HoldsAtLeast(f.Dummy, o, 2) || !NoSingletonNoTrumpAce(f) ||
        OwnRank(s, 3) != kJack || !DecideHeldSlot(o, 1, Done))
        return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

// Partner's middle card under the leader's top honour, the dummy's holding low: go on.
bool ContinueOverLowDummy(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (f.Played != 1 || ReverseSignalsOn() || !LedFirst() || PlayedRankOf(s, 2) < kSeven ||
        PlayedRankOf(s, 2) > kJack || !DummyHoldsSuit(o) || RankOf(f.Dummy, o, 1) >= kQueen || OwnRank(s, 1) < kKing ||
        LastTrick[3].Rank < kSix || OppOutOfSuitOf(s) || !NoSingletonNoTrumpAce(f) || OwnRank(s, 3) == kJack ||
        KingSecondQueenDroppedCashElsewhere() || MasterInShortestCountedSuit())
        return false;
    return LowOrTopInCurSuit(Done);
}

// The opponents' long suit set to run for discards: the exception to cashing on.
bool OppsLongSuitRunsFirst(const Facts& f)
{
    const i32 l = f.LongSuit;
    if (!BelowSixLevel() || LongestSuitLen() < 5 || !IsSuit(l) || l == CurSuit || l != OppFirstBidSuit() ||
        DealtCountOf(f.Trump) > 2)
        return false;
    const i32 total = OwnHeld(l) + CountedLenRef(l);
    const bool acol = IsEnemyConvOn("ACOLF");
    return (total >= 7 && !acol) || (total >= 8 && acol && l != kClubs);
}

// The king or ace lead held with three or more: cash the next top card.
bool CashOnAfterTopHonourLead(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || ReverseSignalsOn() || !LedFirst() || OpeningLd.Rank < kKing ||
        (PlayedRankOf(s, 2) == kQueen && PlayedCards[s][2].Seat == f.Partner) || !DummyHoldsSuit(OpeningLd.Suit) ||
        OwnRank(s, 1) < kKing || DealtCountOf(s) < 3 || LastTrick[3].Rank < kSix || OppOutOfSuitOf(s) ||
        !NoSingletonNoTrumpAce(f) || KingSecondQueenDroppedCashElsewhere() || OppsLongSuitRunsFirst(f))
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The top three gone under eight cards, the jack out, the leader's long
// trumps under the ace: force the dummy's short hand.
bool ForceWithLongAceTrumps(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!PlayedExactly(s, 8) || !RankPlayedIn(s, kAce) || !RankPlayedIn(s, kKing) || !RankPlayedIn(s, kQueen) ||
        RankPlayedIn(s, kJack) || f.Played != 2 || !LedFirst() || !OwnHoldsAtLeast(t, 4) || OwnRank(t, 1) != kAce ||
        HoldsAtLeast(f.Dummy, s, 2) || RankOf(f.Dummy, s, 1) > kTen || LastTrick[4].Rank != kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The ace of trumps singleton against a dummy with two side aces: the
// suit is not kept out, the later rules may still lead it.
bool SingletonTrumpAceVsTwoAces(const Facts& f)
{
    const i32 t = f.Trump;
    return BelowSixLevel() && DealtCountOf(t) == 1 && DealtRankOf(t, 1) == kAce && NothingPlayedInSuit(t) &&
           PartnerLedFirst() && OpeningLd.Suit == CurSuit && RankOf(f.Dummy, t, 1) < kTen && DummyHoldsTwoSideAces();
}

// Partner's upward signal, every card of the suit counted and a ruff
// coming for declarer: keep the suit out; nothing is chosen here.
bool KeepOutCountedSuit(bool&, Facts& f)
{
    const i32 s = CurSuit;
    if (!PlayedExactly(s, 8) || !SeatWentUpIn(f.Partner, s) || FirstPlays[f.Partner][s][2].Rank >= kTen ||
        CountedSuitLen(true) + OwnHeld(s) + 1 + PlayedCountOf(s) != 13 || (f.Played < 2 && ReverseSignalsOn()))
        return false;
    if (SingletonTrumpAceVsTwoAces(f)) return false;
    AvoidSuit = s;
    f.Avoided = s;
    return true;
}

// Partner's queen under the leader's honour lead: the lowest of the opening suit.
bool LowUnderPartnersQueen(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.Played < 2 || f.Played > 5 || f.PartnerNotedSuit != 0 || !LedFirst() ||
        !PartnerQueenUnderOwnHonourLead())
        return false;
    return DecideLowestCard(Done);
}

// Against a one notrump opener's dummy that can ruff: go on with the last trick's suit.
bool ContinueVsNotrumpOpenerDummy(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || LeadPlan.DefSeat == CurSeat || f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' ||
        f.Played < 2 || f.Played > 5 || !OwnHoldsAtLeast(s, 1) || f.PartnerNotedSuit != 0 || !LedFirst())
        return false;
    {
        CursorScope keep(CurSuit);
        if (PartnerEncouragedOpeningLd() || FindUnledAceSuit() || FindKQxSuit()) return false;
    }
    if (OwnHoldsAtLeast(f.Trump, 2) || !DummyStrongForEnemyNTRange() || !DummyCanRuffSuit(s) ||
        !DefeatsContractWith(1))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner out of the leader's suit, the master held and not every card counted.
bool MasterWithPartnerOut(const Facts& f)
{
    const i32 s = CurSuit;
    return AdvancedLevel() && f.Played == 2 && LedFirst() && OpeningLd.Suit == s && PartnerOutOfCurSuit() &&
           HasMasterCard() && PlayedCountOf(s) + OwnHeld(s) + CountedSuitLen(false) < 13;
}

// The same with the suit nearly counted and the dummy down to one card of it.
bool MasterWithPartnerOutNearlyCounted(const Facts& f)
{
    const i32 s = CurSuit;
    return MasterWithPartnerOut(f) && (DummyHoldsSuit(s) || !DummyHoldsSuit(f.Trump)) &&
           PlayedCountOf(s) + OwnHeld(s) == 11 && !HoldsAtLeast(f.Dummy, s, 2);
}

// Partner ruffing, the queen third dealt and an ace-queen suit behind the
// dummy's short holding: a card for partner's ruff.
bool RuffForPartnerAQElsewhere(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!ContractLevelBelow('4') || !MasterWithPartnerOut(f) || DealtRankOf(s, 3) != kQueen ||
        DealtRankOf(s, OwnHeld(s)) >= kTen || !DummyHoldsSuit(s) || OwnHoldsAtLeast(f.Trump, 3))
        return false;
    {
        CursorScope keep(CurSuit, ChosenSuit);
        if (!FindAQSuitKingUnplayed() || !HoldsAtLeast(f.Dummy, ChosenSuit, 2) ||
            RankOf(f.Dummy, ChosenSuit, 1) == kKing)
            return false;
    }
    return LowOrTopInCurSuit(Done);
}

// A strong leader with A-Q-x behind the dummy's doubleton: a card for partner's ruff.
bool RuffForPartnerStrongHand(bool& Done, Facts& f)
{
    if (!ContractLevelBelow('4') || HCP < 17 || DealtCountOf(f.Trump) > 1 || DummyShape.HCP < 10 ||
        !MasterWithPartnerOutNearlyCounted(f) || !HasUnplayedAQxDummyDoubleton())
        return false;
    return LowOrTopInCurSuit(Done);
}

// The master for partner to ruff or discard on: the top card.
bool TopForPartnerOut(bool& Done, Facts& f)
{
    if (!MasterWithPartnerOutNearlyCounted(f)) return false;
    return DecideHeldSlot(CurSuit, 1, Done);
}

// The leader's own trump lead against a strong auction: the lowest trump.
bool LowTrumpOnOwnTrumpLead(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.PartnerNotedSuit != 0 || !OwnHoldsAtLeast(f.Trump, 1) || !LedFirst() ||
        OpeningLd.Suit != f.Trump || f.Played < 2 || f.OppFirst.Strain == 't' || !TrumpLeadOverStrongAuctionSuit())
        return false;
    return DecideLowestCard(Done);
}

// The opening suit run out, the dummy's four low trumps and its top
// controls: go on with the last trick's suit to force it.
bool ForceDummysLowTrumps(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (!AdvancedLevel() || f.Played != 3 || f.PartnerNotedSuit != 0 || !LedFirst() || !PlayedAtLeast(o, 12) ||
        DummyHoldsSuit(o) || !HoldsExactly(f.Dummy, t, 4) || RankOf(f.Dummy, t, 1) >= kJack ||
        (OwnRank(t, 1) != kJack && OwnRank(t, 1) != kQueen) || OwnHoldsAtLeast(t, 3) || !DefeatsContractWith(1) ||
        !ContractLevelIs('4') || OppAgreedSuit() == f.OppFirst.Strain || !DummyHoldsFourTopControls())
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's signal asking for the opening suit, the leader down to one card
// of it: with the master there and the contract in reach the later rules
// decide; with two tricks to go nothing is chosen.
bool OneLeftOfSignalledSuit(bool&, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(o) || o != f.OwnLeadSuitOneLeft || !OwnHoldsAtLeast(f.Trump, 1)) return false;
    const i32 first = FirstPlays[f.Partner][o][1].Rank;
    const bool asks = ReverseSignalsOn() ? first != 0 && first <= kFive : SeatWentDownIn(f.Partner, o) && first >= kSeven;
    if (!asks || f.Played < 2 || f.Played > 5 || f.PartnerNotedSuit != 0 || !LedFirst() ||
        PartnerEncouragedOpeningLd())
        return false;
    if (HasMasterIn(o) && PlayedCountOf(o) < 5 && DummyHoldsSuit(o) && !OppOutOfSuitOf(o) && DefeatsContractWith(1))
        return false;
    return DefeatsContractWith(2);
}

// The defence's trump plan after the leader's trump lead and a strong
// defending auction or partner's penalty double: the lowest trump.
bool KeepOnTrumpPlan(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (PlanSuits[1] != t || LeadPlan.DefSuit != t || !OwnHoldsAtLeast(t, 1) || OpeningLd.Suit != t) return false;
    TCallRec second = kEmptyCall, fourth = kEmptyCall;
    SideSecondBid(second);
    SideFourthBid(fourth);
    const bool strong = HCP >= 15 && ((second.Level >= '3' && second.Level <= '7') ||
                                      (fourth.Level >= '3' && fourth.Level <= '7' && fourth.By == PartnerLetter()));
    if (!PartnerPenaltyDoubled() && !strong) return false;
    ChosenSuit = t;
    DecideLowestCard(Done);
    return true;
}

// Partner's king won trick 1 and the leader's singleton is gone: back to the opening suit.
bool BackToOpeningSuitAfterPartnersKing(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!AdvancedLevel() || f.Played != 2 || CurSuit == o || f.PartnerNotedSuit != 0 || !LedFirst() ||
        o == f.Trump || OpeningLd.Seat != f.Partner || AllTricks.Tricks[1][3].Rank != kKing ||
        RankOf(f.Dummy, o, 1) == kAce || OwnRank(o, 1) == kAce || PlayedRankOf(o, 1) == kAce ||
        !OwnHoldsExactly(o, 1) || !HoldsAtLeast(f.Dummy, o, 2))
        return false;
    return DecideHeldSlot(o, 1, Done);
}

// The leader ruffed back in, the dummy void in the opening suit with low
// trumps and the king of trumps gone: cash the master of the opening suit.
bool CashOpeningMasterAfterRuff(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (!AdvancedLevel() || LeadCard.Suit != t || !BelowSixLevel() || f.PartnerNotedSuit != 0 || !LedFirst() ||
        PartnerEncouragedOpeningLd() || !HasMasterIn(o) || DummyHoldsSuit(o) || RankOf(f.Dummy, t, 1) >= kTen ||
        !DefeatsContractWith(1) || !PlayedAtLeast(o, 11) || PlayedAtLeast(t, 6) || PlayedRankOf(t, 2) != kKing ||
        PlayedRankOf(t, 3) >= kJack || !OwnHoldsAtLeast(o, 1) || OwnRank(t, 1) < kTen || PartnerShowedOutOfTrumps() ||
        DealtCountOf(t) > 2)
        return false;
    return DecideHeldSlot(o, 1, Done);
}

// The master of the opening suit over the dummy's short holding: cash it.
bool CashOpeningMasterOverShortDummy(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played < 2 || f.Played > 5 || f.PartnerNotedSuit != 0 || !BelowSixLevel() || !LedFirst() ||
        PartnerEncouragedOpeningLd() || !IsSuit(o) || !HasMasterIn(o) || !DummyHoldsSuit(o))
        return false;
    {
        CursorScope keep(ChosenSuit, ChosenCardIdx);
        if (!FindSuitAboveDummyTop() || ChosenSuit != o) return false;
    }
    if (CountedLenRef(o) > 2 || PlayedCountOf(o) >= 5 || KeepOnOpeningSuitTest(f) || FindDummyMasterSuit(o) != 0)
        return false;
    return DecideHeldSlot(o, 1, Done);
}

// The queen and king gone in the opening suit under the dummy's ten: by
// partner's signal in the last trick's suit, nothing chosen or the later rules.
bool SignalAfterOpeningHonoursGone(bool&, Facts& f)
{
    const i32 o = OpeningLd.Suit, s = CurSuit;
    if (!AdvancedLevel() || f.Played != 2 || f.PartnerNotedSuit != 0 || !LedFirst() || PartnerEncouragedOpeningLd() ||
        RankOf(f.Dummy, o, 1) < kTen || OppOutOfSuitOf(o) || !DefeatsContractWith(2) || !PlayedAtLeast(o, 8) ||
        PlayedRankOf(o, 2) != kQueen || PlayedRankOf(o, 3) >= kTen || PlayedRankOf(s, 1) != kKing ||
        DealtCountOf(o) > 4 || DealtRankOf(s, 1) >= kAce || KeepOnOpeningSuitTest(f))
        return false;
    return ReverseSignalsOn() ? SeatWentUpIn(f.Partner, s) : SeatWentDownIn(f.Partner, s);
}

// Partner's single trump and the trumps short between the leader and the
// dummy: the lowest of the opening suit.
bool LowOfOpeningSuitPartnerTrumpedOnce(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (f.Played < 2 || f.Played > 3 || f.PartnerNotedSuit != 0 || !LedFirst() || !OwnHoldsAtLeast(o, 1) ||
        !DummyHoldsSuit(o) || OppOutOfSuitOf(o) || !PlayedExactly(o, 3) || KeepOnOpeningSuitTest(f) ||
        DealtCountOf(t) > 3 || !PlayedExactly(t, 1) || PlayedCards[t][1].Seat != f.Partner ||
        OwnHeld(t) + DummyStartSuitLenOf(t) > 6)
        return false;
    return DecideHeldSlot(o, OwnHeld(o), Done);
}

// Three aces and A-x-x-x of trumps at four: cash the ace of a doubleton side suit.
bool CashAceOfDoubleton(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (!ContractLevelIs('4') || f.Played != 1 || CountAces() < 3 || DealtCountOf(t) < 4 ||
        DealtRankOf(t, 1) != kAce || !FindAceDoubletonSideSuit() || !OwnHoldsAtLeast(ChosenSuit, 2) ||
        !DecideHeldSlot(ChosenSuit, 1, Done))
        return false;
    // The mark is left as it was.
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Partner's low lead with the cards between it and the leader's lowest
// accounted for and the suit nearly counted: cash or return.
bool ReturnPartnersLowLeadCounted(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, s = CurSuit;
    if (o == f.Trump || f.Played != 1 || !PartnerLedFirst() || o != s || OpeningLd.Rank > kFive ||
        !OwnHoldsAtLeast(o, 1) ||
        (OpeningLd.Rank != kTwo && !AreRanksEquivalentWithDummy(OpeningLd.Rank, OwnRank(o, OwnHeld(o)))) ||
        PlayedCountOf(s) + OwnHeld(s) + CountedSuitLen(true) < 11)
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

constexpr RuleFn<Facts> kLaterRules[] = {
    PartnersSuitAfterTrumpWon,
    LowAfterKingLeadWithCashSuit,
    TopWithJackThird,
    ContinueOverLowDummy,
    CashOnAfterTopHonourLead,
    ForceWithLongAceTrumps,
    KeepOutCountedSuit,
    LowUnderPartnersQueen,
    ContinueVsNotrumpOpenerDummy,
    RuffForPartnerAQElsewhere,
    RuffForPartnerStrongHand,
    TopForPartnerOut,
    LowTrumpOnOwnTrumpLead,
    ForceDummysLowTrumps,
    OneLeftOfSignalledSuit,
    KeepOnTrumpPlan,
    BackToOpeningSuitAfterPartnersKing,
    CashOpeningMasterAfterRuff,
    CashOpeningMasterOverShortDummy,
    SignalAfterOpeningHonoursGone,
    LowOfOpeningSuitPartnerTrumpedOnce,
    CashAceOfDoubleton,
    ReturnPartnersLowLeadCounted,
};

} // namespace

void DefenderLeadFirstGroupLater(DefenderLeadFacts& f, bool& Done) { FirstThatFires(kLaterRules, Done, f); }

} // namespace kestrix
