// The declarer's third-hand card to the dummy's lead, later rules, fourth
// group: whether to win now against the tricks still needed, slam and
// grand-slam holdings, the late tricks with only trumps or two cards of a
// suit left, a discard toward a planned follow-up lead, and notrump
// holdings where the dummy's long suit needs an entry.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"
#include "play/third_hand/side_suit_for_partner_ruffs.h"

namespace kestrix {

namespace {

using namespace decl_later;

// CurSeat's lowest trump is below the dummy's top trump.
bool LowTrumpUnderDummys(const F& f)
{
    return Own(f.Trump, 1) != 0 && Own(f.Trump, BidSeatTrumpLen()) < Dum(f, f.Trump, 1);
}

bool KingSecondUnderDummysWinner(bool& D, F& f)
{
    if (!NotrumpPlay() || !LowWinnerFoundF || !SixCardsPlayed(f) || Own(f, 3) == 0 || !DummyWins(f)) return false;
    if (Own(f, 2) != kKing || !AreRanksEquivalent(W(), Own(f, 2)) || MakesContractWith(2)) return false;
    return Cheapest(D);
}

bool MasterInSideLongSuit(bool& D, F& f)
{
    if (!NoRuffRisk(f) || !HasMasterCard() || Own(f, 2) < kNine || Own(f, 4) == 0 || Dum(f, 1) <= Own(f, 4)) return false;
    if (!IsCurSuitSideLong() || !Out(kQueen) || Played(f, 2) != kJack || Defeats() || OppOutOfCurSuit()) return false;
    return Cheapest(D);
}

bool QueenFourthAceKingOut(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || f.LedSuit == f.Trump || Dealt(f, 2) >= kKing) return false;
    if (Dum(f, 1) == 0 || Dum(f, 2) != 0 || Own(f, 1) != kQueen || Own(f, 4) == 0) return false;
    if (!Out(kAce) || !Out(kKing) || Played(f, 5) != 0 || Defeats() || OppOutOfCurSuit()) return false;
    return Cheapest(D);
}

bool DiscardTowardFollowUpLead(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !SuitContract || f.LedSuit == f.Trump || Played(f.Trump, 2) != 0) return false;
    if (Own(f, 1) != 0 || Dum(f, 1) != 0) return false;
    const i32 u = FollowUpLead.Suit;
    if (u < 1 || u == f.LedSuit || u == f.Trump || FollowUpLead.Seat != CurSeat || f.PlayedByMe >= 4 || !PlanActiveF)
        return false;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclMark) return false;
    if (!TrumpTopThreeOutNineFit() || !SideDealtTopHonours(f.LedSuit, false) || CombinedSuitLen() != 6 || Defeats())
        return false;
    CurSuit = u;
    if (ChooseLowestInCurSuit() != 0) D = true;  // a discard cannot win the trick
    return true;
}

bool MasterShortCombinedLength(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !NotrumpPlay() || !LowWinnerFoundF || Played(f, 7) != 0 || DummyWins(f) || !HasMasterCard())
        return false;
    if (HasTwoTopWinners() || CombinedSuitLen() >= 7 || Defeats() || PartnerTopIsWinner(false) || MakesContractWith(1))
        return false;
    const i32 c = FindSuitToCash(f.LedSuit);
    CurSuit = f.LedSuit;
    if (c > 0 && AreRanksEquivalentIn(Own(c, 1), Own(c, 2), c) && MakesContractWith(3)) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool NineOppositeDummysKingJack(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !NotrumpPlay() || !LowWinnerFoundF || Played(f, 3) != 0 || !DummyWins(f) || Dealt(f, 3) != 0)
        return false;
    if (Own(f, 1) < kKing || Own(f, 2) != kNine || Dum(f, 1) < kKing || Dum(f, 2) != kJack) return false;
    if (CombinedSuitLen() != 6 || Defeats()) return false;
    PlayLowInLedSuit(D);
    ActivatePlan();
    KeepSuit = CurSuit;
    return true;
}

bool SlamAceOnRhosHonour(bool& D, F& f)
{
    if (!NoRuffRisk(f) || Played(f, 3) != 0 || Own(f, 1) != kAce || Own(f, 2) >= W()) return false;
    if (DummyWins(f) || W() < kQueen || PartnerWinsTrick() || ContractLevelChar() != '6' || Defeats()) return false;
    if (!LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    if (!LowWinnerFoundF || Own(f, 4) == 0 || Own(f, 5) != 0 || !(Out(kKing) || Out(kQueen))) return false;
    if (Out(kJack) || Out(kTen) || Out(kNine) || CombinedSuitLen() != 8) return false;
    PlayTopCardDone(D);
    ActivatePlan();
    return true;
}

// What the two slam rules with CurSeat down to trumps and the led suit
// share; ChosenSuit is the side suit left.
bool SlamDownToTrumpsAndLedSuit(const F& f)
{
    if (ContractLevelChar() != '6' || !SuitContract || !f.TrumpsCounted || f.LedSuit == f.Trump || !LowWinnerFoundF) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !HasMasterIn(ChosenSuit)) return false;
    return !HasTwoTopWinnersInChosenSuit();
}

bool SlamSecondAfterOurWinner(bool& D, F& f)
{
    if (!SlamDownToTrumpsAndLedSuit(f)) return false;
    if (WinnerMemo.Suit != f.LedSuit || WinnerMemo.Seat != CurSeat || WinnerMemo.Flag) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool SlamSecondOneFromDefeat(bool& D, F& f)
{
    if (!SlamDownToTrumpsAndLedSuit(f) || !FindSecondTouchSuit()) return false;
    if (CurrentTrick[2].Suit != f.LedSuit || !Defeats()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool GrandSlamNoTrumpsKingSecond(bool& D, F& f)
{
    if (ContractLevelChar() != '7' || !f.TrumpsCounted || TrickMargin <= 1 || Own(f, 2) != kKing) return false;
    if (Own(f.Trump, 1) != 0 || Dum(f, f.Trump, 1) != 0 || Own(f, 3) <= Dum(f, 1)) return false;
    if (!SideDealtTopHonours(f.LedSuit, false) || HasThreeTopWinners() || CombinedSuitLen() < 8) return false;
    if (PlayedCount(false) + SideSuitLen() < 11 || OppOutOfCurSuit()) return false;
    if (!FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB) || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 3);
}

bool SlamAceAfterHonourGone(bool& D, F& f)
{
    if (ContractLevelChar() != '6' || !f.TrumpsCounted || SideTrumpLen != 8 || TrickMargin < 1 || f.LedSuit == f.Trump) return false;
    if (Own(f, 1) != kAce || Own(f, 2) < kJack || Own(f.Trump, 1) != 0 || Played(f, 1) < kQueen || Played(f, 2) >= kJack)
        return false;
    if (FindSuitToCash(f.LedSuit) <= 0) return false;
    CurSuit = f.LedSuit;
    if (!PartnerLacksMasterOutside(f.Trump, false) || !Defeats() || !SideSuitForPartnerRuffs()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool OnlyTrumpsAtTrickEleven(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe != 10 || f.TrumpsCounted || !TrumpsLed(f) || !HasMasterCard()) return false;
    if (!HoldsOnlyOneSuit() || ChosenSuit != f.Trump || !RhoOutOfTrumps() || Own(f, 2) < kJack) return false;
    if (PlayedCount(true) + SideSuitLen() != 10 || !IsOneTopHonourOut(true, false)) return false;
    return Cheapest(D);
}

bool FiveTopTrumpsJackTenSecond(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe != 1 || Own(f.Trump, 5) != kTen || f.LedSuit == f.Trump) return false;
    if (Own(f, 1) < kKing || Dum(f, 1) < kKing || Own(f, 2) != kJack || Own(f, 3) != kTen || FinesseSuit != f.LedSuit)
        return false;
    return Slot(D, 2);
}

bool LateDoubletonOfSideSuit(bool& D, F& f)
{
    if (f.PlayedByMe < 9 || f.LedSuit == f.Trump || !LowWinnerFoundF || Own(f, 1) < kKing || Dum(f, 1) < kNine)
        return false;
    if (Own(f, 2) < kNine || Own(f, 3) != 0 || LeadCard.Suit != f.LedSuit || LastTrick[3].Rank < kJack) return false;
    if (!HasTrumpsAndOneSideSuit(false) || LetterToSeat(LhoLetter()) != LastTrick[3].Seat) return false;
    CurSuit = f.LedSuit;
    if (!IsOneTopHonourOut(true, false) || !Defeats() || BidSeatTrumpLen() != PartnerTrumpCount()) return false;
    // One trick more than CurSeat's trumps would make the contract.
    if (MakesContractWith(BidSeatTrumpLen() + 1)) return false;
    return Slot(D, 2);
}

bool OpeningLeadSuitThroughOvercaller(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || ContractLevelChar() >= '6' || !SolidTrumps || SideTrumpLen < 9) return false;
    if (f.LedSuit == f.Trump || TrickMargin < 1 || !LowWinnerFoundF || !HasMasterCard() || Dum(f, 1) != 0) return false;
    if (Own(f, 2) == 0 || Own(f, 3) != 0 || LeadCard.Suit == f.LedSuit || OpeningLd.Suit != f.LedSuit) return false;
    if (OpeningLd.Rank < kEight || Own(f, 2) != OpeningLd.Rank - 1) return false;
    if (PlayedCount(false) + BidSeatCurSuitLen() < 7 || OppOvercaller() == ' ' || OppFirstBidSuit() != f.LedSuit)
        return false;
    TCallRec note;
    OppSecondBid(note);
    if (note.By != ' ') return false;
    return Slot(D, 2);
}

bool AceKingLongRhoTheTarget(bool& D, F& f)
{
    if (!NotrumpPlay() || Played(f, 4) != 0 || ContractLevelChar() >= '6' || Dum(f, 1) == 0 || Dum(f, 1) >= kTen) return false;
    if (Own(f, 2) != kKing || Own(f, 3) >= kJack || Own(f, 5) == 0 || RhoLetter() != TargetOpponent) return false;
    if (LongFitSuit != f.LedSuit || !IsOneTopHonourOut(true, false)) return false;
    return Cheapest(D);
}

bool LastTrumpOutIsHigher(bool& D, F& f)
{
    if (!TrumpsLed(f) || !OppsHoldTopTrump() || !OppsHoldTrumpCount(1)) return false;
    if (CurrentTrick[2].Suit == f.Trump || Own(f, 1) == 0) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool PlannedSideSuitWithSolidTrumps(bool& D, F& f)
{
    if (!SuitContract || !PlanLeadF || !LowTrumpUnderDummys(f) || f.PlayedByMe >= 5 || f.LedSuit == f.Trump) return false;
    if (!LowWinnerFoundF || ContractLevelChar() >= '6' || !SolidTrumps || SideTrumpLen != 8 || !HasMasterCard()) return false;
    if (Dum(f, 2) == 0 || Dealt(f, 4) < kNine || Played(f.Trump, 5) != 0 || FinesseSuit != f.LedSuit) return false;
    if (!(Out(kKing) || Out(kQueen)) || !FindVoidSideSuit() || !FindSharedSuitNoMaster()) return false;
    CurSuit = f.LedSuit;
    if (Defeats() || HasMasterInOtherSideSuit(false, false) || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool AceDoubletonAgainstDummysSixCards(bool& D, F& f)
{
    if (!NotrumpPlay() || DummyWins(f) || W() >= kSeven || ContractLevelChar() >= '6') return false;
    if (Own(f, 1) != kAce || Own(f, 2) == 0 || Own(f, 2) >= kJack || Own(f, 3) != 0) return false;
    if (DummyShape.LongSuit != f.LedSuit || DummyStartSuitLenOf(DummyShape.LongSuit) != 6 || f.PlayedByMe >= 5)
        return false;
    if (!LowWinnerFoundF || Dum(f, 2) != kQueen || Played(f, 3) != 0 || !Out(kJack) || !FindSharedSuitNoMaster())
        return false;
    CurSuit = f.LedSuit;
    if (Defeats() || !FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    KingSecondUnderDummysWinner,      MasterInSideLongSuit,           QueenFourthAceKingOut,
    DiscardTowardFollowUpLead,        MasterShortCombinedLength,      NineOppositeDummysKingJack,
    SlamAceOnRhosHonour,              SlamSecondAfterOurWinner,       SlamSecondOneFromDefeat,
    GrandSlamNoTrumpsKingSecond,      SlamAceAfterHonourGone,         OnlyTrumpsAtTrickEleven,
    FiveTopTrumpsJackTenSecond,       LateDoubletonOfSideSuit,        OpeningLeadSuitThroughOvercaller,
    AceKingLongRhoTheTarget,          LastTrumpOutIsHigher,           PlannedSideSuitWithSolidTrumps,
    AceDoubletonAgainstDummysSixCards,
};

} // namespace

bool DeclarerThirdCashingTests(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
