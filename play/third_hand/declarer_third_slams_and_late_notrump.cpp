// The declarer's third-hand card to the dummy's lead, the closing rules,
// second group: small and grand slams, a trump lead at game and the late
// tricks of notrump, choosing between the second card, the cheapest
// winner, a discard and the general following rules.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/untouched_partner_ace_suit.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"

namespace kestrix {

namespace {

using namespace decl_later;

// The four holdings in which the rules below leave the card to other
// tests; true when one of them holds (tried in this order).
bool AnyGuardHolds(const F& f)
{
    CurSuit = f.LedSuit;
    if (KingJackDoubletonInDummyLong()) return true;
    CurSuit = f.LedSuit;
    if (CashOutMakesContract(f.Partner)) return true;
    CurSuit = f.LedSuit;
    if (BothShortPartnerTopWins()) return true;
    CurSuit = f.LedSuit;
    const bool blocked = BlockedHonourDoubleton();
    CurSuit = f.LedSuit;
    return blocked;
}

bool DummysLongSuitKingQueenOut(bool& D, F& f)
{
    if (!SuitContract || TrickMargin < 1 || f.PlayedByMe > 2 || f.LedSuit != DummyShape.LongSuit || Dum(f, 4) == 0)
        return false;
    if (Own(f, 2) < kNine || DummyWins(f) || !LowWinnerFoundF || !HasMasterCard() || f.LedSuit == f.Trump) return false;
    if (SideDealtTopHonours(f.Trump, true)) return false;
    const i32 u = f.LedSuit;
    if (RankAccountedForInSuit(u, kQueen) || RankAccountedForInSuit(u, kKing)) return false;
    if (!RankAccountedForInSuit(u, kJack) || !RankAccountedForInSuit(u, kTen) || !RankAccountedForInSuit(u, kNine))
        return false;
    if (Played(f.Trump, 1) != 0 || Played(f, 3) != 0 || Played(f, 1) > kEight || SideTrumpLen != 9) return false;
    if (!IsGameReached() || ContractLevelChar() > '5' || OppOutOfCurSuit() || PlanSuits[0] != 0 || !FindSideSuitPartnerVoid())
        return false;
    const i32 c = ChosenSuit;
    if (Own(c, 2) != 0 || HasMasterIn(c)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool KingDoubletonHandDiscard(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe > 4 || Dum(f, 1) != 0 || Own(f, 1) != 0 || ContractLevelChar() > '5') return false;
    if (!SuitContract || !SolidTrumps || SideTrumpLen < 11 || f.LedSuit == f.Trump || Played(f.Trump, 4) != 0) return false;
    if (Dealt(f.Trump, 8) == 0) return false;
    const WideChar k = KingDoubletonSuit();
    if (k == '0') return false;
    if (Own(LetterToSuit(k), 1) == 0 || !FindUntouchedPartnerAceSuit()) return false;
    const i32 c = ChosenSuit;
    if (!HasTwoDoubletons() || !OppsDefeatWith(3, false)) return false;
    CurSuit = c;
    CurCardIdx = 2;
    D = true;  // a discard cannot win the trick
    return true;
}

bool SlamBothHeadedDummysJack(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe < 5 || Dum(f, 1) < kKing || Own(f, 1) < kKing || ContractLevelChar() != '6') return false;
    if (!SuitContract || !SolidTrumps || SideTrumpLen != 10 || f.LedSuit == f.Trump || Played(f, 3) != 0) return false;
    if (LongFitSuit != f.LedSuit || Own(f, 4) != 0 || Own(f, 2) != kNine || Own(f, 3) != kEight) return false;
    if (Dum(f, 2) != kJack || !Out(kQueen) || W() > kNine || Defeats()) return false;
    return Cheapest(D);
}

bool BothHandsTrumpsAndOneSuit(bool& D, F& f)
{
    if (!Prefs.Advanced || !f.TrumpsCounted || CurrentTrick[2].Suit == CurrentTrick[1].Suit || !DummyWins(f)) return false;
    if (!LowWinnerFoundF || !HasMasterCard() || Played(f, 4) == 0 || Played(f, 6) != 0 || CombinedSuitLen() != 8)
        return false;
    if (Defeats() || !HasTrumpsAndOneSideSuit(false) || !HasTrumpsAndOneSideSuit(true)) return false;
    CurSuit = f.LedSuit;
    if (!IsOneTopHonourOut(true, false) || W() > kNine || Own(f, 3) == 0 || Dum(f, 2) == 0) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool TrickTwoAfterTakeoutDouble(bool& D, F& f)
{
    if (!SuitContract || TrickMargin < 1 || f.PlayedByMe != 1 || Dum(f, 1) != 0 || Own(f, 4) == 0) return false;
    if (Own(f, 3) != kJack || !LowWinnerFoundF || HasMasterCard() || ContractLevelChar() > '5' || !OppMadeTakeoutDbl()) return false;
    if (!OppFirstBidByLHO() || f.LedSuit == f.Trump || !SolidTrumps || SideTrumpLen < 10 || !Out(kAce)) return false;
    if (Played(f.Trump, 4) == 0 || !IsGameReached() || OppOutOfCurSuit() || PlanSuits[0] != 0) return false;
    PlayLowInLedSuit(D);
    // The suit becomes the plan whether or not a card was found.
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return true;
}

bool SlamLateHonoursBothHands(bool& D, F& f)
{
    if (f.PlayedByMe < 9 || !NoRuffRisk(f) || Own(f, 2) < kNine || Dum(f, 2) < kNine) return false;
    if (!(Own(f, 2) > W() || (!DummyWins(f) && !PartnerWinsTrick()))) return false;
    if (ContractLevelChar() < '6' || Defeats() || Played(f, 4) != 0 || Dum(f, 1) < kQueen || Own(f, 1) < kQueen) return false;
    CurSuit = f.LedSuit;
    if (!Out(kAce) || AnyGuardHolds(f) || OppOutOfCurSuit()) return false;
    if (PartnerOnlySuit() != LongFitSuit || FindSuitToCash(f.LedSuit) != 0) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool DummysMiddleCardUnderLeadPlan(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe > 4 || !PlanLeadF || !DummyWins(f) || W() < kEight || W() > kTen) return false;
    if (Played(f, 3) != 0 || Own(f, 2) < kJack || Dum(f, 1) < kTen || !Out(kAce) || !Out(kQueen)) return false;
    PlayLowInLedSuit(D);
    PlanLeadF = false;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = false;
    return true;
}

bool NotrumpSlamAceDoubleton(bool& D, F& f)
{
    if (!NotrumpPlay() || Own(f, 2) == 0 || W() >= Own(f, 2) || ContractLevelChar() < '6' || Defeats() || !LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    if (!LowWinnerFoundF || Own(f, 1) != kAce || Own(f, 3) != 0 || Played(f, 4) != 0 || AnyGuardHolds(f)) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool LateDoubletonSingletonMaster(bool& D, F& f)
{
    if (!NoRuffRisk(f) || Own(f, 2) == 0 || Own(f, 3) != 0 || DummyWins(f) || PartnerWinsTrick()) return false;
    if (!LowWinnerFoundF || !HasMasterCard() || f.PlayedByMe < 7 || !FindMasterSingletonPartnerVoid()) return false;
    if (FindSuitToCash(ChosenSuit) < 1) return false;
    CurSuit = f.LedSuit;
    if (!MakesContractWith(3) || AnyGuardHolds(f)) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool TrumpLeadAtGameQueenFourth(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.TrumpsCounted || !TrumpsLed(f) || f.PlayedByMe != 4 || !Prefs.Advanced) return false;
    if (SideTrumpLen != 8 || Dealt(t, 1) != kQueen || Dealt(t, 4) != kEight || Dealt(t, 5) != 0) return false;
    const i32 p = PlanSuits[0];
    if (!IsGameReached() || ContractLevelChar() > '5' || p < 1 || p == t || Dum(f, p, 1) != 0 || Own(p, 1) == 0) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false) || FindSuitToCash(t) != 0 || SideTrumpHonourCount() != 4)
        return false;
    if (Dum(f, 2) != kJack || Dum(f, 3) != 0 || Played(t, 1) != kAce || Played(t, 4) != 0) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != p) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    PlanHoldF = false;
    LeadPlan.DeclSuit = p;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    DummysLongSuitKingQueenOut, KingDoubletonHandDiscard,      SlamBothHeadedDummysJack,
    BothHandsTrumpsAndOneSuit,  TrickTwoAfterTakeoutDouble,    SlamLateHonoursBothHands,
    DummysMiddleCardUnderLeadPlan, NotrumpSlamAceDoubleton,    LateDoubletonSingletonMaster,
    TrumpLeadAtGameQueenFourth,
};

} // namespace

bool DeclarerThirdClosingRulesSecond(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
