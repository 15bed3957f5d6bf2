// The last-resort leads' run of single holdings: the dummy's own rules in
// the Advanced setting, low toward partner's honours and entries, finesses
// after the opponents' bidding, and short suits cashed toward partner's
// singletons. A lead decided here passes the long-fit rules and goes on
// with the chain's last rules.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/lead_chains/side_winner_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/late_short_suit_finders.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TLastLeadFacts;

bool PartnerHoldsTrumps(const Fact& f) { return RankOf(f.Partner, f.Trumps, 1) != 0; }
bool OwnHolds(i32 s) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, 1); }

bool DummysVoidSuitRules(bool& Done, Fact&)
{
    if (!AdvancedLevel() || !SkipLongFitF || !DummyIsToPlay()) return false;
    DummyVoidSuitLeadRules(Done);
    return Done;
}

bool DummySlamCashSideKingOrAce(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || LongFitSuit != f.Trumps || !SkipLongFitF || f.CardsPlayed < 9 || !DummyIsToPlay() || !SlamContract()) return false;
    if (!FindSideKingOrAceSuit()) return false;
    return DecideHeldTop(Done);
}

bool LowToPartnersEntryBothShortInVoid(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6' || !FindVoidSideSuit() || HoldsAtLeast(f.Partner, ChosenSuit, 2) || PlayedCountOf(f.Trumps) >= 2) return false;
    if (SolidTrumps || !TrumpsFirstSecondTouchSuit() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool LowTrumpHonourTowardPartnersTouch(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || ContractLevelChar() >= '6' || f.TrumpsGone || !TrumpsFirstSecondTouchSuit() || !SecondTouchSuitFound()) return false;
    if (!ChooseLowTrumpHonour()) return false;
    Done = true;
    return true;
}

bool SingletonUnderMissingAceKing(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || OppsDefeatWith(1, false) || !FindSingletonUnderMissingAK()) return false;
    return DecideLowestCard(Done);
}

// Only the slot is set: the suit is the one the finder named. The leader
// holds a second card there, or the rule does not fire.
bool TwoSuiterSecondCardOfSideSuit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone) return false;
    const bool longerTrumps = f.IsDecl ? BidSeatTrumpLen() > DummyTrumpLen() : BidSeatTrumpLen() < DummyTrumpLen();
    i32 a = 0, b = 0;
    if (!longerTrumps || !FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || !TwoSuiterSecondCardSuit()) return false;
    if (OwnTop(ChosenSuit, 2) == 0) return false;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

bool LhoOpenedLowTowardPartnersKing(bool& Done, Fact& f)
{
    if (LongFitSuit != f.Trumps || !f.TrumpsGone || OppOvercaller() != ' ' || !OppFirstBidByLHO() || !FindSuitTowardPartnerKing()) return false;
    return DecideLowestCard(Done);
}

bool RhoOpenedLowTrumpPlanningKingSuit(bool& Done, Fact& f)
{
    if (LongFitSuit != f.Trumps || !f.TrumpsGone || OppOvercaller() != ' ' || !OppFirstBidByRHO() || !PlanLeadTowardKingViaTrump()) return false;
    return DecideLowestCard(Done);
}

bool LhoOpenedAceFinesse(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !OppFirstBidByLHO() || !FindAceFinesseSuit() || !DecideLowestCard(Done)) return false;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

// The ace from A-K, the low card from the other holdings.
bool SlamAKOppositeSingleton(bool& Done, Fact& f)
{
    if (LongFitSuit != f.Trumps || !f.TrumpsGone || !SlamContract() || !FindAKSuitOppositeSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!DecideLowestCard(Done)) return false;
    if (OwnTop(s, 1) == kAce) ChosenCardIdx = 1;
    return true;
}

bool LowTowardPartnersQueenTen(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || ContractLevelChar() >= '6' || OppsDefeatWith(2, false) || !FindQTenSuitAKOut() || !DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    PlanActiveF = true;
    PlanLeadF = true;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool LowFromSequenceToPartnersSingletonHonour(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !PartnerHoldsTrumps(f) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!OwnHolds(s) || !ChosenSuitHasSideWinner()) return false;
    if (RankOf(f.Partner, s, 1) != OwnTop(s, 1) + 1 || OwnTop(s, 2) != OwnTop(s, 1) - 1) return false;
    if (!HoldsAtLeast(CurSeat, s, 3) || OwnTop(s, 3) >= kNine || FindSuitToCash(s) <= 0) return false;
    ChosenSuit = s;
    return DecideLowestCard(Done);
}

bool CashTowardPartnersSingletonWinner(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !PartnerHoldsTrumps(f) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!OwnHolds(s) || !ChosenSuitHasSideWinner() || HasMasterIn(s)) return false;
    const i32 his = RankOf(f.Partner, s, 1), mine = OwnTop(s, 1);
    const bool equal = AreRanksEquivalentIn(his > mine ? his : mine, his > mine ? mine : his, s);
    if (equal && !HoldsExactly(CurSeat, s, 1)) return false;
    ChosenSuit = s;
    if (!DecideHeldTop(Done)) return false;
    if (SuitSeatNote.Suit == s) ClearSecondHandMemo();
    return true;
}

bool LowTowardPartnersJackUnderKing(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !PartnerHoldsTrumps(f) || OppsDefeatWith(1, false) || !FindShortTwoWinnerSuitQueenOut() || !FindKxxSuitPartnerJx()) return false;
    return DecideLowestCard(Done);
}

bool SlamCashShortAKAfterTrickOne(bool& Done, Fact& f)
{
    const i32 l = LongFitSuit, t = f.Trumps;
    if (f.CardsPlayed != 1 || !FindVoidSideSuit() || f.TrumpsGone || !IsSuit(l) || l == t) return false;
    if (BidHand[l][4].Rank < kTen || BidHand[l][3].Rank != kQueen || RankOf(f.Partner, t, 1) < kJack || ContractLevelChar() != '6') return false;
    if (OppsDefeatWith(1, false) || OwnTop(t, 1) != kAce || OwnTop(t, 2) < kJack || PlayedCountOf(t) >= 2 || SolidTrumps || SideTrumpLen != 8) return false;
    if (!FindAKxSuitNoQueen(5) || HoldsAtLeast(f.Partner, ChosenSuit, 3) || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

constexpr RuleFn<Fact> kDummyFinesseRules[] = {
    DummysVoidSuitRules,
    DummySlamCashSideKingOrAce,
    LowToPartnersEntryBothShortInVoid,
    LowTrumpHonourTowardPartnersTouch,
    SingletonUnderMissingAceKing,
    TwoSuiterSecondCardOfSideSuit,
    LhoOpenedLowTowardPartnersKing,
    RhoOpenedLowTrumpPlanningKingSuit,
    LhoOpenedAceFinesse,
    SlamAKOppositeSingleton,
    LowTowardPartnersQueenTen,
    LowFromSequenceToPartnersSingletonHonour,
    CashTowardPartnersSingletonWinner,
    LowTowardPartnersJackUnderKing,
    SlamCashShortAKAfterTrickOne,
};

} // namespace

LastStep DummyFinessesShortSuits(bool& Decided, TLastLeadFacts& f)
{
    if (Decided) return LastStep::Next;
    for (RuleFn<Fact> rule : kDummyFinesseRules)
        if (rule(Decided, f) && Decided) return LastStep::ToFinalRules;
    return LastStep::Next;
}

} // namespace kestrix
