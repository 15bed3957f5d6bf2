// The declarer's third-hand card to the dummy's lead, later rules, first
// group: whether to finesse with the second card (the jack or ten under a
// higher honour), win cheaply or follow by the general rules; a few slam
// and long-suit plans; and the trick the dummy's card holds with the
// opponents down to two cards of the suit.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/unblocking_singleton.h"
#include "play/third_hand/ace_jack_under_dummy_queen.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using namespace decl_later;

// The winning card is low, or the opponents' and our second card beats it.
bool SecondCardBeats(const F& f, i32 lowest)
{
    return W() <= lowest || (!DummyWins(f) && Own(f, 2) > W());
}

bool UnblockingDiscardInNotrump(bool& D, F& f)
{
    if (!NotrumpPlay() || PlanSuits[0] != f.LedSuit || PlanSuits[0] != DummyShape.LongSuit || Own(f, 1) != 0) return false;
    if (!FindUnblockingSingleton()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    D = true;  // a discard cannot win the trick
    return true;
}

bool AceJackUnderDummysQueen(bool& D, F& f)
{
    if (!NoRuffRisk(f) || !SecondCardBeats(f, kEight) || Played(f, 4) != 0) return false;
    return AceJackUnderDummyQueen() && Slot(D, 2);
}

bool FinesseSuitMasterTenCards(bool& D, F& f)
{
    if (!SuitContract || !f.TrumpsCounted || f.LedSuit == f.Trump || !SecondCardBeats(f, kEight)) return false;
    if (Played(f, 4) != 0 || FinesseSuit != f.LedSuit || f.CombinedLen < 10) return false;
    return HasMasterCard() && Slot(D, 2);
}

bool KingWithAceGoneQueenOut(bool& D, F& f)
{
    if (!NoRuffRisk(f) || !(W() <= kNine || !DummyWins(f)) || Own(f, 2) < kTen || Own(f, 1) != kKing) return false;
    if (Dum(f, 1) < kTen || Dum(f, 2) == 0 || Played(f, 4) == 0 || Played(f, 1) != kAce) return false;
    return Out(kQueen) && f.CombinedLen < 9 && Slot(D, 2);
}

bool SlamPlannedLongSuit(bool& D, F& f)
{
    if (ContractLevelChar() < '6' || f.PlayedByMe < 6 || !NotrumpPlay() || PlanSuits[0] != f.LedSuit || !PlanLeadF || !DummyWins(f))
        return false;
    if (LhoLetter() != OpeningLd.Leader || OpeningLd.Suit == f.LedSuit || !IsCurSuitSideLong()) return false;
    return Cheapest(D);
}

bool SlamKingTenInFinesseSuit(bool& D, F& f)
{
    if (ContractLevelChar() < '6' || Own(f, 4) == 0 || f.PlayedByMe < 8 || !NotrumpPlay() || PlanSuits[0] != f.LedSuit) return false;
    if (FinesseSuit != f.LedSuit || !PlanLeadF || !DummyWins(f) || Own(f, 3) < kTen || Own(f, 2) != kKing)
        return false;
    return Cheapest(D);
}

bool SixNotrumpAtTrickTwo(bool& D, F& f)
{
    if (ContractLevelChar() != '6' || Played(f, 3) != 0 || f.PlayedByMe != 1 || !NotrumpPlay() || PlanSuits[0] != 0 || !PlanLeadF)
        return false;
    if (CurrentTrick[1].Rank > kSix || W() >= kJack || Own(f, 2) >= kJack || Dum(f, 2) >= kJack) return false;
    if (Own(f, 1) < kKing || Dum(f, 1) < kKing || f.CombinedLen != 7) return false;
    return Cheapest(D);
}

bool MasterWhenNearlyMade(bool& D, F& f)
{
    if (!NTOrCounted(f) || DummyWins(f) || PartnerWinsTrick() || !HasMasterCard()) return false;
    if (!(MakesContractWith(1) || (MakesContractWith(2) && HasMasterInOtherSideSuit(false, false)))) return false;
    if (!LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    return FollowByRules(D);
}

bool KingJackWithRhoVoid(bool& D, F& f)
{
    if (!NTOrCounted(f) || Played(f, 8) != 0 || Played(f, 1) < kKing || W() >= kJack || Own(f, 1) < kKing) return false;
    if (Own(f, 2) != kJack || !Out(kQueen) || !Out(kTen) || !RhoOutOfSuit() || Own(f, 3) == 0) return false;
    return f.CombinedLen == 8 && Cheapest(D);
}

bool OneFromDefeatDummyOneSuit(bool& D, F& f)
{
    if (!NTOrCounted(f) || !Defeats() || !LowWinnerFoundF || W() == kAce || OppsOutOfLedSuit()) return false;
    if (CurrentTrick[2].Suit != f.LedSuit || !HasMasterCard()) return false;
    const i32 p = PartnerOnlySuit();
    if (p <= 0 || Own(p, 2) != 0 || !HasMasterIn(p) || !PartnerLacksMasterOutside(p, false)) return false;
    if (FindSuitToCash(p) <= 0 || p != LongFitSuit) return false;
    CurSuit = f.LedSuit;
    return FollowByRules(D);
}

bool KingJackWithAceGone(bool& D, F& f)
{
    const bool allowed =
        NotrumpPlay() || (Played(f, 8) == 0 && ((!f.TrumpsCounted && ContractLevelChar() != '7') || !Defeats()));
    if (!allowed || Played(f, 1) != kAce || W() == kAce || Own(f, 1) != kKing || Own(f, 2) != kJack) return false;
    return Out(kQueen) && f.CombinedLen < 9 && Slot(D, 2);
}

bool TrumpsLedRhoOut(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!TrumpsLed(f) || Own(t, 2) < kQueen || W() >= kJack || Rho(t, 2) >= Own(t, 3)) return false;
    if (Played(t, 1) < kQueen || Played(t, 6) == 0 || Played(t, 7) != 0 || !RhoOutOfTrumps()) return false;
    if (Defeats() || SideTrumpLen != 8 || !Out(kJack)) return false;
    return Cheapest(D);
}

bool AceTenTrumpsWithLongSuit(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!TrumpsLed(f) || !TransferDoneF || IsGameReached() || Own(t, 1) != kAce || Own(t, 2) != kTen) return false;
    if (Dealt(t, 3) != 0 || !Out(kKing) || !Out(kQueen) || !Out(kJack)) return false;
    const i32 L = LongestSuit();
    if (L <= 0 || Dum(f, L, 4) == 0 || Dealt(L, 5) == 0 || Dealt(L, 2) < kTen || Dum(f, L, 2) < kTen) return false;
    if (!SideDealtTopHonours(L, true)) return false;
    Slot(D, 2);
    PlanSuits[0] = L;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    PlanHoldF = true;
    return true;
}

bool AceJackWithSolidTrumps(bool& D, F& f)
{
    if (!SuitContract || f.LedSuit == f.Trump || Own(f, 1) != kAce || !SolidTrumps || Played(f, 1) >= kJack) return false;
    if (Own(f, 2) != kJack || Dum(f, 1) >= kJack || Dum(f, 2) == 0 || !FindSharedSuitLackingMaster(false)) return false;
    if (SideTrumpLen < 10) return false;
    Slot(D, 2);
    PlanSuits[0] = f.LedSuit;
    LeadPlan.DeclSuit = f.Trump;
    LeadPlan.DeclSeat = CurSeat;
    PlanHoldF = false;
    return true;
}

bool AceEightAfterDummysKing(bool& D, F& f)
{
    if (!Prefs.Advanced || Own(f, 1) != kAce || Own(f, 2) != kEight) return false;
    if (Own(f, 2) <= CurrentTrick[2].Rank || Own(f, 2) <= W()) return false;
    if (LastTrick[1].Rank != kKing || LastTrick[1].Seat != f.Partner || f.LedSuit != FinesseSuit) return false;
    if (!Out(kQueen) || Dum(f, 1) != kJack || f.CombinedLen != 8 || Dealt(f, 4) == 0 || Dealt(f, 5) != 0) return false;
    return Slot(D, 2);
}

bool AceWithTenThirdKingOut(bool& D, F& f)
{
    if (Own(f, 1) != kAce || Own(f, 3) < kTen || WinningCard.Suit != CurrentTrick[1].Suit || !Out(kKing)) return false;
    if (W() < kTen) return false;
    PlayLowInLedSuit(D);
    FinesseSuit = CurSuit;
    return true;
}

bool JackOfTrumpsForRuffingPlan(bool& D, F& f)
{
    if (f.TrumpsCounted || !TrumpsLed(f) || !Out(kQueen) || !Out(kTen) || Own(f, 2) != kJack) return false;
    if (Own(f, 1) < kKing || Dum(f, 1) < kKing || SideTrumpLen != 8 || !RuffPlanF || PlanSuits[0] != f.Trump)
        return false;
    if (!AreRanksEquivalent(kNine, kSix) || OppOutOfCurSuit()) return false;
    return Slot(D, 2);
}

bool FinesseAfterLhoOpened(bool& D, F& f)
{
    if (!NoRuffRisk(f) || Own(f, 1) < kKing || Dum(f, 1) < kKing || Own(f, 2) != kJack || Defeats()) return false;
    if (!Out(kQueen) || !OppFirstBidByLHO() || !(SideOvercaller() != ' ' || SideMadeTakeoutDbl())) return false;
    FollowCardRules(D);
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = CurSuit;
    FinesseSuit = CurSuit;
    PlanActiveF = true;
    return true;
}

bool DummyHoldsTwoCardsOut(bool& D, F& f)
{
    if (!DummyWins(f) || !(NotrumpPlay() || f.TrumpsCounted || f.LedSuit == f.Trump)) return false;
    if (PlayedCount(false) + SideSuitLen() != 11 || CurrentTrick[2].Suit == f.LedSuit) return false;
    const i32 lho2 = Lho(f.LedSuit, 2);
    if (!(lho2 < W() || lho2 < Own(f, 2)) || Defeats()) return false;
    if (LowWinnerFoundF && (HasMasterCard() || AreRanksEquivalent(Dum(f, 1), Own(f, 1))) && Own(f, 2) != 0 &&
        PartnerTopIsWinner(false))
        return false;
    CurSuit = f.LedSuit;
    if (HasMasterCard() && HasTwoTopWinners() && !PartnerMatchesLength() && !PartnerWinsTrick() &&
        CombinedSuitLen() >= 9) {
        FollowCardRules(D);
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        return true;
    }
    CurSuit = f.LedSuit;
    if (TrumpsLed(f) && HasMasterCard() && !HasTwoTopWinners() && Dum(f, 1) == 0 && !PartnerWinsTrick() &&
        CombinedSuitLen() < 9 && SolidTrumps && RhoOutOfTrumps())
        return FollowByRules(D);
    CurSuit = f.LedSuit;
    if (lho2 < W() && Dum(f, 1) != Own(f, 1) + 1 && (Dum(f, 1) != Own(f, 1) - 1 || !PartnerTopIsWinner(false)))
        return Cheapest(D);
    CurSuit = f.LedSuit;
    if (Own(f, 2) != 0) return Slot(D, 2);
    return Cheapest(D);
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    UnblockingDiscardInNotrump, AceJackUnderDummysQueen,   FinesseSuitMasterTenCards, KingWithAceGoneQueenOut,
    SlamPlannedLongSuit,        SlamKingTenInFinesseSuit,  SixNotrumpAtTrickTwo,      MasterWhenNearlyMade,
    KingJackWithRhoVoid,        OneFromDefeatDummyOneSuit, KingJackWithAceGone,       TrumpsLedRhoOut,
    AceTenTrumpsWithLongSuit,   AceJackWithSolidTrumps,    AceEightAfterDummysKing,   AceWithTenThirdKingOut,
    JackOfTrumpsForRuffingPlan, FinesseAfterLhoOpened,     DummyHoldsTwoCardsOut,
};

} // namespace

bool DeclarerThirdSecondCardFinesses(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
