// The declarer's third-hand card to the dummy's lead, later rules, second
// group: starting or following a lead plan in the suit (finesses toward
// the dummy, a two-trick plan at three notrump in which the dummy leads the
// suit again), the over-ruff of the right-hand opponent, and the ace of
// the opening-lead suit thrown to unblock it.
#include "core/auction_position.h"
#include "core/double_predicates.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"

namespace kestrix {

namespace {

using namespace decl_later;

bool SecondCardAfterTakeoutDouble(bool& D, F& f)
{
    if (!NoRuffRisk(f) || Own(f, 2) == 0 || Own(f, 2) <= W() || Played(f, 4) == 0 || Played(f, 5) != 0) return false;
    if (PlayedCount(false) + SideSuitLen() != 11 || !OppMadeTakeoutDbl() || !OppFirstBidByRHO()) return false;
    if (!LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool DummysPlannedFinesseHolds(bool& D, F& f)
{
    if (!DummyWins(f) || !NoRuffRisk(f) || LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner) return false;
    if (f.LedSuit != FinesseSuit || ContractLevelChar() >= '6' || Own(f, 3) - 1 != W()) return false;
    PlayLowInLedSuit(D);
    ActivatePlan();
    return true;
}

bool KingJackFinesseAfterRhoOpened(bool& D, F& f)
{
    if (!NoRuffRisk(f) || f.LedSuit != FinesseSuit || ContractLevelChar() >= '6' || Own(f, 2) != kKing || Own(f, 3) != kJack)
        return false;
    if (W() >= kQueen || !OppFirstBidByRHO() || !Out(kQueen)) return false;
    CurCardIdx = 3;
    D = true;
    SetWinningCard();
    return true;
}

bool NineDoubletonUnderDummysJack(bool& D, F& f)
{
    if (!NotrumpPlay() || Played(f, 4) != 0 || ContractLevelChar() >= '4' || Own(f, 2) != kNine || Own(f, 1) < kKing) return false;
    if (Dealt(f, 3) != 0 || Dum(f, 2) != kJack || !Out(kQueen) || !Out(kTen) || f.CombinedLen != 7) return false;
    return Cheapest(D);
}

bool EarlyAfterATrickOfTens(bool& D, F& f)
{
    if (f.PlayedByMe >= 3 || f.LedSuit == LastTrick[1].Suit || LastTrick[1].Rank < kTen || LastTrick[3].Rank < kTen)
        return false;
    if (SideSuitLenOf(LeadCard.Suit) > 5 || !NotrumpPlay() || Dealt(f, 3) != 0 || Played(f, 3) != 0) return false;
    if (!SideDealtTopHonours(f.LedSuit, false) || Own(f, 1) < kQueen || Dum(f, 2) < kQueen || Own(f, 2) != kTen)
        return false;
    if (!Out(kJack) || f.CombinedLen != 8 || !RankAccountedFor(kNine)) return false;
    Slot(D, 2);
    ActivatePlan();
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool OverRuff(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.LedSuit == t || Own(t, 1) == 0 || Own(f, 1) != 0 || WinningCard.Suit != t) return false;
    if (Own(t, 1) <= W() || DummyWins(f) || !LhoOutOfTrumps()) return false;
    CurSuit = t;
    CurCardIdx = LowestCdAboveWinner() ? ChosenCardIdx : 1;
    D = true;
    UpdateTrickWinner();
    return true;
}

// What the two finesses toward the dummy after a low opening lead share.
bool FinesseTowardDummyTerms(const F& f)
{
    if (f.PlayedByMe >= 5 || !NotrumpPlay() || !LdToPartnerF || f.LedSuit != FinesseSuit || ContractLevelChar() >= '6') return false;
    if (Own(f, 1) < kKing || Dum(f, 1) < kKing || LhoLetter() != OpeningLd.Leader) return false;
    if (OpeningLd.Suit == f.LedSuit || OpeningLd.Rank >= kSeven || !Out(kQueen)) return false;
    return !HasMasterIn(OpeningLd.Suit) && RememberedSuitForSide() == OpeningLd.Suit;
}

bool FinesseTowardDummyTens(bool& D, F& f)
{
    if (!FinesseTowardDummyTerms(f) || Own(f, 2) < kTen || Dum(f, 2) < kTen) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool FinesseTowardDummyNines(bool& D, F& f)
{
    if (!FinesseTowardDummyTerms(f) || Own(f, 2) < kNine || Dum(f, 3) < kNine) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool FinesseSuitMasterCardsBetweenOut(bool& D, F& f)
{
    const bool safe = NotrumpPlay() || f.TrumpsCounted || (SuitContract && Played(f, 8) == 0 && !OppOutOfCurSuit());
    if (!safe || Own(f, 2) == 0 || Own(f, 2) <= W() || DummyWins(f)) return false;
    const i32 top = Own(f, 1);
    if (!(top - 3 == Own(f, 2) || Own(f, 2) + 1 == Played(f, 1)) || Defeats() || FinesseSuit != f.LedSuit) return false;
    if (!HasMasterCard() || WinnerMemo.Suit != f.LedSuit || !Out(top - 1) || !Out(top - 2)) return false;
    return Slot(D, 2);
}

bool DummysLongSuitHonourDoubleton(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || f.PlayedByMe < 2 || !NotrumpPlay() || Dealt(f, 3) != 0 || Dealt(f, 2) < kNine || Dealt(f, 1) < kQueen)
        return false;
    if (Played(f, 3) != 0 || DummyShape.LongSuit != f.LedSuit || !SideDealtTopHonours(f.LedSuit, false)) return false;
    if (Dum(f, 3) < kNine) return false;
    PlayLowInLedSuit(D);
    ActivatePlan();
    return true;
}

bool AceJackOneFromDefeat(bool& D, F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !Defeats() || f.LedSuit == f.Trump) return false;
    if (Own(f, 1) != kAce || Own(f, 2) < kJack || Dum(f, 1) < kJack || Played(f, 3) != 0 || Played(f, 1) >= kJack)
        return false;
    if (Dealt(f, 3) != 0 || f.CombinedLen < 7 || SideDealtTopHonours(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    if (FindLongSuitPartnerWinner() || !FindSharedSuitLackingMaster(false)) return false;
    CurSuit = f.LedSuit;
    Slot(D, 2);
    ActivatePlan();
    return true;
}

bool EightOfTrumpsSafetyPlay(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe >= 3 || !TrumpsLed(f) || SideTrumpLen != 8 || Own(f, 3) != 0) return false;
    if (Played(f, 6) == 0 || DummyWins(f) || Own(f, 2) <= W() || Own(f, 2) != kEight) return false;
    if (SideDealtTopHonours(f.Trump, false) || !SideDealtTopHonours(f.Trump, true)) return false;
    if (LastTrick[4].Rank < kNine || LastTrick[4].Suit != f.Trump) return false;
    CurSuit = f.LedSuit;
    Slot(D, 2);
    SafePlayPlan.Suit = CurSuit;
    return true;
}

bool ThreeNotrumpAceJackNine(bool& D, F& f)
{
    if (!Prefs.Advanced || !NotrumpPlay() || ContractLevelChar() != '3' || f.PlayedByMe != 1) return false;
    if (Dealt(f, 1) != kAce || Dealt(f, 2) != kJack || (Dealt(f, 3) != kNine && Dealt(f, 3) != kEight)) return false;
    if (Dealt(f, 4) == 0 || Dealt(f, 5) != 0 || Dum(f, 1) >= Dealt(f, 3) || Dum(f, 3) == 0) return false;
    if (Dealt(f, 3) <= W() || Played(f, 3) != 0 || !FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    Slot(D, 3);
    ActivatePlan();
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;  // the dummy is to lead the suit again
    return true;
}

bool ThreeNotrumpPlanNextTrick(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 2 || ContractLevelChar() >= '6') return false;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark) return false;
    if (PlanSuits[0] != f.LedSuit || !PlanActiveF) return false;
    const i32 s = OpeningLd.Suit;
    if (Dealt(s, 1) != kKing || Dealt(s, 2) != kJack || Played(s, 1) > kTen || Dum(f, s, 1) >= kJack) return false;
    return s != f.LedSuit && Cheapest(D);
}

bool SlamTrumpFinesseTowardSolidTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!TrumpsLed(f) || f.PlayedByMe != 1 || ContractLevelChar() != '6' || FinesseSuit != t || !LdToPartnerF) return false;
    if (PartnerLetter() != DummyLetter || !SolidTrumps || Dealt(t, 3) != kTen || W() > kNine) return false;
    if (Played(t, 3) != 0 || Dum(f, t, 2) != 0) return false;
    const i32 L = DummyShape.LongSuit;
    return L >= 1 && Dealt(L, 2) == 0 && Slot(D, 3);
}

bool LowestTrumpAfterOppsAgreed(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!TrumpsLed(f) || f.PlayedByMe != 1 || ContractLevelChar() >= '6' || FinesseSuit != 0 || !Out(kAce)) return false;
    if (SideTrumpLen < 9 || W() >= kJack || Played(t, 3) != 0 || Dum(f, t, 3) != 0 || Dealt(t, 1) < kQueen) return false;
    if (Dum(f, t, 1) >= kJack || !OppFirstBidByLHO() || OppAgreedSuit() == 'b' || SideOvercaller() == ' ') return false;
    return Slot(D, BidSeatTrumpLen());
}

bool UnblockOpeningLeadSuit(bool& D, F& f)
{
    if (f.PlayedByMe < 2 || ContractLevelChar() >= '4' || !NotrumpPlay() || Own(f, 1) != 0) return false;
    if (PlanSuits[0] != f.LedSuit || !PlanActiveF || DummyShape.LongSuit != f.LedSuit || DummyStartSuitLen() < 6)
        return false;
    if (OpeningLd.Suit == f.LedSuit || Dum(f, 1) < kTen || Played(f, 7) != 0) return false;
    if (Dealt(f, 2) != 0 || Dealt(f, 1) != kKing || FindPartnerEntry(false) || OpeningLd.Rank >= kNine) return false;
    const i32 s = OpeningLd.Suit;
    if (Own(s, 1) != kAce || Dum(f, s, 1) != kQueen || Played(s, 5) != 0 || Played(s, 1) >= kKing) return false;
    if (CurSeatSuitLenOf(s) + DummySuitLenOf(s) > 3) return false;
    if (OpeningLd.Seat != CurSeat && OpeningLd.Seat != f.Partner) return false;
    CurSuit = s;
    CurCardIdx = 1;
    D = true;  // a discard cannot win the trick
    return true;
}

bool ThirdCardNoEntryToDummy(bool& D, F& f)
{
    if (f.PlayedByMe >= 4 || !NotrumpPlay() || PlanSuits[0] != f.LedSuit || TrickMargin <= 1 || Played(f, 3) != 0) return false;
    if (Dum(f, 2) == 0 || Dum(f, 1) < kTen || Own(f, 3) < kTen || Own(f, 3) <= CurrentTrick[2].Rank) return false;
    if (CurrentTrick[2].Suit != f.LedSuit || Own(f, 4) == 0 || !Out(kQueen) || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return f.CombinedLen == 7 && Slot(D, 3);
}

bool AceKingWhileKingDoubletonWaits(bool& D, F& f)
{
    if (!NTOrCounted(f)) return false;
    const i32 w = ShortWeakSuit;
    if (w < 1 || w == f.LedSuit || Dealt(w, 1) != kKing || Dealt(w, 2) == 0 || Dealt(w, 3) != 0 || Played(w, 1) != 0)
        return false;
    if (Own(f, 2) != kKing || Own(f, 3) == 0 || Own(f, 3) >= kJack || !Out(kQueen)) return false;
    if (Dum(f, 1) >= kJack || Dum(f, 3) == 0 || Defeats()) return false;
    PlayLowInLedSuit(D);
    ActivatePlan();
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    SecondCardAfterTakeoutDouble,  DummysPlannedFinesseHolds,         KingJackFinesseAfterRhoOpened,
    NineDoubletonUnderDummysJack,  EarlyAfterATrickOfTens,            OverRuff,
    FinesseTowardDummyTens,        FinesseTowardDummyNines,           FinesseSuitMasterCardsBetweenOut,
    DummysLongSuitHonourDoubleton, AceJackOneFromDefeat,              EightOfTrumpsSafetyPlay,
    ThreeNotrumpAceJackNine,       ThreeNotrumpPlanNextTrick,         SlamTrumpFinesseTowardSolidTrumps,
    LowestTrumpAfterOppsAgreed,    UnblockOpeningLeadSuit,            ThirdCardNoEntryToDummy,
    AceKingWhileKingDoubletonWaits,
};

} // namespace

bool DeclarerThirdLeadPlans(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
