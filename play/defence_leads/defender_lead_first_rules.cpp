// The first rules of the defender's lead: at the tricks right after the
// opening lead, continue the opening suit, switch to partner's suit or a
// trump, or hand the lead to the cash-or-return rules. The first rule whose
// conditions hold ends the group (the leader's ace-lead block is the last).
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;


// The leader's opening king stood: neither the dummy nor the played cards
// show the ace, the dummy's top is below the leader's dealt top, and the
// leader keeps two or more headed by the queen.
bool KingLeadQueenLeft(const Facts& f)
{
    const i32 s = CurSuit;
    return OwnOpeningSuit() && OpeningLd.Rank == kKing && RankOf(f.Dummy, s, 1) != kAce && PlayedRankOf(s, 1) != kAce &&
           RankOf(f.Dummy, s, 1) < DealtRankOf(s, 1) && OwnHoldsAtLeast(s, 2) && OwnRank(s, 1) == kQueen;
}

// After a singleton opening lead lost to an opponent, partner's noted suit.
bool SwitchToPartnerAfterSingleton(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    const WideChar agreed = SideAgreedSuit();
    const i32 winner1 = AllTricks.Winner[1];
    if (Prefs.Basic || !LedFirst() || !IsSuit(o) || o == f.Trump || DealtCountOf(o) != 1 || winner1 == CurSeat ||
        winner1 == f.Partner || agreed == 'b' || LetterToSuit(agreed) == o || f.PartnerNotedSuit == 0)
        return false;
    CurSuit = f.PartnerNotedSuit;
    LowOrTopInCurSuit(Done);
    return true;
}

// After a transfer auction, with the opponents' third-bid suit nearly unseen, go on with the opening suit.
bool ContinueAfterTransfer(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.Played != 1 || !TransferDoneF || !OwnOpeningSuit() || !OwnHoldsAtLeast(CurSuit, 1) ||
        DealtCountOf(f.Trump) > 2 || !OppThirdBidSuitFourUnseen())
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// The leader's honour lead under the dummy's higher honour: go on from the top.
bool ContinueHonourUnderDummy(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || f.Played != 1 || f.PartnerNotedSuit != 0 || !OwnOpeningSuit() || OpeningLd.Rank < kTen ||
        RankOf(f.Dummy, s, 1) == kAce || PlayedRankOf(s, 1) == kAce || RankOf(f.Dummy, s, 1) <= DealtRankOf(s, 1) ||
        OwnRank(s, 1) < kNine || QueenLeadKingInDummyTest(f))
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// The queen lead under the dummy's king: cash or return, the suit kept as the defence's plan.
bool QueenLeadUnderDummyKing(bool& Done, Facts& f)
{
    if (!QueenLeadKingInDummyTest(f)) return false;
    DefCashAceOrReturnLead(Done);
    RecordDefenderPlan(f.EntryCurSuit, true);
    return true;
}

// Partner's low lead against four of a major after both sides opened in
// notrump: the leader's top card, noted as its own suit, to show the void.
bool NoteSuitBelowVoid(bool& Done, Facts& f)
{
    const WideChar strain = Auction.Contract.Strain;
    if (f.Played != 1 || !ContractLevelIs('4') || (strain != 'h' && strain != 's') || !AdvancedLevel() ||
        f.OppFirst.Strain != 't' || f.OwnFirst.Strain != 't' || f.OppFirst.Level >= f.OwnFirst.Level)
        return false;
    const i32 trumps = DealtCountOf(f.Trump);
    if (trumps < 1 || trumps > 2 || f.PartnerNotedSuit != 0 || !PartnerLedFirst() || OpeningLd.Suit == f.Trump ||
        f.TrumpsAccounted || PartnerShowedOutOfTrumps() || !FindVoidSideSuit() || !FindPartnerLowLeadSuit())
        return false;
    const WideChar voidLetter = SuitOfLength(0);
    const i32 v = SuitOfStrainLetter(voidLetter);
    if (v == 0 || SuitToLetter(CurSuit) >= voidLetter || !HoldsAtLeast(f.Dummy, v, 1)) return false;
    if (!DecideOwnTopOfCurSuit(Done)) return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    return true;
}

// The king held under the queen with the dummy's long suit set to run:
// the leader's lowest trump over the dummy's, to draw its ruffing trumps.
bool TrumpOverDummyAfterKing(bool& Done, Facts& f)
{
    const i32 l = DummyShape.LongSuit, t = f.Trump;
    if (Prefs.Basic || f.Played != 1 || f.PartnerNotedSuit != 0 || !KingLeadQueenLeft(f)) return false;
    if (!IsSuit(l) || l == t || !HoldsAtLeast(f.Dummy, l, 5) || RankOf(f.Dummy, l, 3) != kQueen) return false;
    if (OwnRankChecked(t, 1) >= kQueen || OwnRankChecked(t, 1) <= RankOf(f.Dummy, t, 1) || HoldsAtLeast(f.Dummy, t, 3) ||
        FindDummyMasterSuit(l) != 0)
        return false;
    ChosenSuit = t;
    if (!LowestCardOverDummyTop()) return false;
    Done = true;
    return true;
}

// The king held and partner encouraging: the lowest card, under the queen.
bool LowUnderQueenOnEncouragement(bool& Done, Facts& f)
{
    if (f.Played != 1 || !BelowSixLevel() || f.PartnerNotedSuit != 0 || !KingLeadQueenLeft(f)) return false;
    const i32 r = FirstPlays[f.Partner][CurSuit][1].Rank;
    const bool encouraged = ReverseSignalsOn() ? r != 0 && r <= kFour : r >= kSix && r <= kJack;
    if (!encouraged) return false;
    return DecideHeldSlot(CurSuit, OwnLowestSlot(CurSuit), Done);
}

// Partner's low lead, the lower cards accounted for: the provisional return
// stands unless a switch or a plan replaces it below. The group ends here.
void SwitchVsStaymanShortSuit(bool& Done, Facts& f, bool& applied)
{
    const i32 t = f.Trump;
    if (DealtCountOf(t) != 3 || DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) >= kJack ||
        !IsBlankCallLetter(f.OwnFirst.By) || !OppUsedStayman())
        return;
    const i32 s = CountedShortestSideSuit();
    const i32 d = DummyWeakDoubletonSideSuit();
    const bool sPasses = IsSuit(s) && DealtCountOf(s) > 0 && RankOf(f.Dummy, s, 2) < kJack && !HasMasterIn(s);
    const bool dPasses = IsSuit(d) && DealtCountOf(d) > 0 && !HasMasterIn(d);
    if (!(sPasses || dPasses) || !DefeatsContractWith(14 - LosingTricksX2() / 2)) return;
    // The suit that passed its test is led; a suit the leader no longer
    // holds cannot be, and the provisional return then stands.
    const i32 lead = sPasses ? s : d;
    applied = true;
    const i32 plan = CurSuit;
    if (!DecideHeldSlot(lead, OwnLowestSlot(lead), Done)) return;
    RecordDefenderPlan(plan, true);
}

void ProvisionalReturnSubRules(bool& Done, Facts& f)
{
    bool applied = false;
    SwitchVsStaymanShortSuit(Done, f, applied);
    if (applied) return;
    const i32 d = DummyWeakDoubletonSideSuit();
    if (IsSuit(d) && SuitToLetter(d) > SuitToLetter(ChosenSuit) && RankOf(f.Dummy, d, 1) < OwnRank(d, 1) &&
        OwnHoldsAtLeast(d, 4) && DealtCountOf(d) <= 4 && DealtRankOf(d, 1) >= kQueen && OwnRank(d, 2) < kQueen &&
        DealtRankOf(ChosenSuit, 3) >= kSeven) {
        SuitToNote = d;
        NoteOwnSuitSlot();
        // The second card of the provisional suit, when the leader still has one.
        if (OwnHoldsAtLeast(ChosenSuit, 2)) ChosenCardIdx = 2;
        return;
    }
    if (DummyTopIsMasterInSuit(CurSuit) && CountedShortestSideSuit() == CurSuit && FindUnbidLowSuitVsDummyShort() &&
        ChooseLowestCd())
        return;
    if (AreRanksEquivalentWithDummy(OwnRank(CurSuit, 1), PlayedRankOf(CurSuit, 1))) {
        ChosenCardIdx = 1;
        return;
    }
    if (f.Played < 4 && LeadPlan.DefSeat == CurSeat && LeadPlan.DefSuit == CurSuit && !LeadPlan.DefMark)
        ChosenCardIdx = 1;
}

bool ReturnPartnersLowLead(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || f.PartnerNotedSuit != 0 || !PartnerLedFirst() || OpeningLd.Suit != s ||
        OpeningLd.Rank > kFive || s == f.Trump || !HoldsAtLeast(f.Dummy, s, 1) || DealtCountOf(f.Trump) > 3 ||
        !LowerCardsOfLeadAccounted() || ChooseLowOrTopCd() == 0)
        return false;
    ProvisionalReturnSubRules(Done, f);
    return true;
}

// The dummy void in the leader's suit at trick 3, queen third dealt: go on from the top.
bool ContinueQueenThirdDummyVoid(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.Played != 2 || f.PartnerNotedSuit != 0 || !OwnOpeningSuit() ||
        HoldsAtLeast(f.Dummy, CurSuit, 1) || DealtRankOf(CurSuit, 3) != kQueen || !PartnerSignalDummySequenceTest())
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// At trick 4, K-Q dealt in the leader's suit: partner's noted side suit.
bool PartnersNotedSuitAtTrickFour(bool& Done, Facts& f)
{
    const i32 p = f.PartnerNotedSuit;
    if (Prefs.Basic || f.Played != 3 || DealtRankOf(CurSuit, 2) != kQueen || !IsSuit(p) || p == f.Trump ||
        p == OpeningLd.Suit || !OwnOpeningSuit() || !HoldsAtLeast(f.Dummy, p, 1) || !OwnHoldsAtLeast(p, 1) ||
        OppOutOfSuitOf(p))
        return false;
    CurSuit = p;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's king lead overtaken by partner's own ace: back to that suit.
bool BackToPartnersKingAceSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (Prefs.Basic || f.Played != 3 || HasMasterCard() || f.PartnerNotedSuit != 0 || !IsSuit(o) || o == CurSuit ||
        !PartnerLedFirst() || OpeningLd.Rank != kKing || PlayedRankOf(o, 1) != kAce ||
        !HasPlayedCard(kAce, o, f.Partner) || OppOutOfSuitOf(o) || !OwnHoldsAtLeast(o, 1) || !HoldsAtLeast(f.Dummy, o, 1) ||
        OwnHoldsAtLeast(f.Trump, 3))
        return false;
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// A long weak holding under the dummy's four with a ten second: cash or return.
bool LongWeakUnderDummyTen(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || f.Played != 1 || OpeningLd.Rank > kJack || !OwnHoldsAtLeast(s, 5) ||
        OwnRank(s, 1) > kJack || !HoldsAtLeast(f.Dummy, s, 4) || RankOf(f.Dummy, s, 2) < kTen)
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// Six or more dealt under partner's lead with nearly every card seen: cash or return.
bool LongSuitNearlyCounted(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || !PartnerLedFirst() || DealtCountOf(s) < 6 || !OwnHoldsAtLeast(s, 1) || OwnRank(s, 1) > kJack ||
        !HoldsAtLeast(f.Dummy, s, 1))
        return false;
    const i32 seen = PlayedCount(false) + OwnHeld(s);
    if (seen < (OpeningLd.Rank <= kFive ? 10 : 12)) return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// The master of partner's suit with the suit nearly counted: cash or
// return, the suit kept as the defence's plan.
bool MasterOfPartnersSuitCounted(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || !PartnerLedFirst() || OpeningLd.Suit == f.Trump || f.TrumpsAccounted ||
        PartnerShowedOutOfTrumps() || !HoldsAtLeast(f.Dummy, s, 3) || RankOf(f.Dummy, s, 2) < kTen || !HasMasterCard() ||
        PlayedCount(false) + OwnHeld(s) + CountedSuitLen(false) < 12)
        return false;
    DefCashAceOrReturnLead(Done);
    RecordDefenderPlan(f.EntryCurSuit, true);
    return true;
}

bool AceLeadBlock(bool& Done, Facts& f) { return DefenderAceLeadBlock(f, Done); }

constexpr RuleFn<Facts> kFirstRules[] = {
    SwitchToPartnerAfterSingleton,
    ContinueAfterTransfer,
    ContinueHonourUnderDummy,
    QueenLeadUnderDummyKing,
    NoteSuitBelowVoid,
    TrumpOverDummyAfterKing,
    LowUnderQueenOnEncouragement,
    ReturnPartnersLowLead,
    ContinueQueenThirdDummyVoid,
    PartnersNotedSuitAtTrickFour,
    BackToPartnersKingAceSuit,
    LongWeakUnderDummyTen,
    LongSuitNearlyCounted,
    MasterOfPartnersSuitCounted,
    AceLeadBlock,
};

} // namespace

bool DefenderLeadFirstRules(DefenderLeadFacts& f, bool& Done) { return FirstThatFires(kFirstRules, Done, f); }

} // namespace kestrix
