// The last rules of the last-resort leads, reached by every path while
// nothing is decided: first the trump-ace and shared-suit rules (one that
// decides passes the rest of them), then rules that each end the chain when
// they fire, with trump and ruffing plans, hand-overs to other rule chains
// and late singleton leads. With none, the dispatcher's fallback leads.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_lead_services.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TLastLeadFacts;

// The closing rules' facts: the chain's, the current suit at their start
// and whether the rest of the trump-ace group is passed.
struct CloseFacts {
    Fact& f;
    i32 Cur = 0;
    bool PassGroup = false;
};

bool OwnHolds(i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
bool PartnerHolds(const Fact& f, i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
i32 LowestOf(i32 seat, i32 s) { return IsSuit(s) ? RankOf(seat, s, HeldCountChecked(seat, s)) : 0; }
bool LowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideLowestCard(Done);
}

// --- The trump-ace group: a rule that decides passes the rest of it.

// The leader may hold no card of the current suit: then the trump ace goes.
bool TopOfCurrentSuitTrumpAceInHand(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!OppsHoldTrumpCount(2) || OwnTop(f.Trumps, 1) != kAce) return false;
    return DecideHeldTopOf(CurSuit, Done) || DecideHeldTopOf(f.Trumps, Done);
}

bool KnockOutSideHonourPartnersTrumpAce(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    i32 a = 0, b = 0;
    if (RankOf(f.Partner, f.Trumps, 1) != kAce || OppsDefeatWith(1, false) || OwnHolds(f.Trumps)) return false;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b)) return false;
    const auto open = [&f](i32 s) { return !HasMasterIn(s) && (f.TrumpsGone || !OppOutOfSuitOf(s)); };
    if ((!open(a) && !open(b)) || HasEntrySuitOutside(false)) return false;
    return DecideHeldTopOf(open(a) ? a : b, Done);
}

bool LowInCurrentSuitPartnersTrumpAce(bool& Done, CloseFacts& c)
{
    if (!OppsHoldTrumpCount(2) || RankOf(c.f.Partner, c.f.Trumps, 1) != kAce || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LowInKingQueenSuitAgainstAgreedSuit(bool& Done, CloseFacts&)
{
    if (!FindKQSuitMissingAce() || OppAgreedSuit() == 'b') return false;
    const i32 k = ChosenSuit;
    if (!LowIn(k, Done)) return false;
    CurSuit = k;
    if (HoldsTwoHonoursInCurSuit()) DecideHeldTopOf(k, Done);
    return true;
}

bool SharedSuitNoMasterOneFromDefeat(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || !FindSharedSuitNoMaster() || !OppsDefeatWith(1, false) || !FindThreeCardMasterSuit()) return false;
    const i32 t = ChosenSuit;
    if (PartnerHolds(f, t, 3) && FindPartnerEntry(true) && DecideLowestCard(Done)) return true;
    if (OwnHolds(t, 3)) return DecideHeldTopOf(t, Done);
    if (!LowIn(t, Done)) {
        c.PassGroup = true;
        return false;
    }
    if (PartnerTopIsWinner(true) && OwnHolds(t, 2)) {
        PlanSuits[0] = t;
        PlanActiveF = true;
    }
    return true;
}

bool TrumpsContinueTowardPartnersSideMaster(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    i32 a = 0, b = 0;
    if (c.Cur != f.Trumps || !f.TrumpsGone || !FindTwoSuitsHeld(a, b) || !FindSharedSuitNoMaster() || !PartnerTopTrumpIsWinner()) return false;
    if (!HasMasterInOtherSideSuit(true, false)) return false;
    CurSuit = c.Cur;
    if (ChooseLowOrTopCd() == 0) return false;
    PlanLeadF = false;
    Done = true;
    return true;
}

// Changes the plan flag only; the chain goes on.
bool CancelLeadPlanOverSharedSuit(bool&, CloseFacts& c)
{
    if (c.f.TrumpsGone && FindSharedSuitNoMaster()) PlanLeadF = false;
    return false;
}

constexpr RuleFn<CloseFacts> kTrumpAceGroup[] = {
    TopOfCurrentSuitTrumpAceInHand,
    KnockOutSideHonourPartnersTrumpAce,
    LowInCurrentSuitPartnersTrumpAce,
    LowInKingQueenSuitAgainstAgreedSuit,
    SharedSuitNoMasterOneFromDefeat,
    TrumpsContinueTowardPartnersSideMaster,
    CancelLeadPlanOverSharedSuit,
};

// --- Rules that end the chain when they fire.

bool HandOverToLongSuitRules(bool& Done, CloseFacts& c)
{
    if (!c.f.TrumpsGone || !LongSuitMissingHonour() || PlayedCountOf(ChosenSuit) >= 4) return false;
    ChosenSuitLeadCardRules(Done);
    return true;
}

bool CashLoneMasterBesideFinesse(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (ContractLevelChar() >= '6' || !f.TrumpsGone || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps) return false;
    const i32 fin = CurSuit;
    if (!FindLoneMasterSuit() || ChosenSuit == fin) return false;
    const i32 m = ChosenSuit;
    if (!SideDealtTopHonours(m, true) || SideDealtTopHonours(m, false) || BidHand[m][3].Rank == 0 || BidHand[m][4].Rank != 0) return false;
    if (!PartnerHolds(f, m, 3) || PlayedCountOf(m) != 4 || PlayedRankOf(m, 2) < kJack || OppOutOfSuitOf(m)) return false;
    if (!DecideHeldTopOf(m, Done)) return false;
    PlanSuits[0] = m;
    return true;
}

bool HandOverToFinesseSuitRules(bool& Done, CloseFacts& c)
{
    if (!c.f.TrumpsGone || !FindFinesseTowardPartner(false) || CurSuit == c.f.Trumps) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool BothVoidPlanSideSuitAndHandOver(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || !OwnHolds(f.Trumps) || !PartnerHolds(f, c.Cur)) return false;
    const i32 v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || OwnHolds(v) || !FindThreeThreeJackHighSuit() || !FindOtherHeldSideSuit(true)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    NotedSuit = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool DeclarerCashDoubletonMasterPlanRuffs(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.IsDecl || !f.TrumpsGone || PartnerHolds(f, f.Trumps) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    if (PartnerHolds(f, x, 2) || !HoldsExactly(CurSeat, x, 2) || !HasMasterIn(x)) return false;
    CurSuit = x;
    if (HasTwoTopWinners() || !DecideHeldTopOf(x, Done)) return false;
    PlanActiveF = PlanHoldF = RuffPlanF = true;
    RuffPlanSuit = f.Trumps;
    return true;
}

bool CashLastSideSuitPlanCrossruff(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    const i32 w = WinnerMemo.Suit;
    if (f.CardsPlayed < 6 || !IsSuit(w) || w == f.Trumps || !OwnHolds(f.Trumps, 2) || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag) return false;
    if (!HasMasterIn(w) || ShowedOutOf(LhoOf(CurSeat), f.Trumps) || FindSuitToCash(w) > 0 || !OppLastTrumpBeatsOurs()) return false;
    i32 x = 0;
    if (!PartnerTrumpsAndOneSuit(x) || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit != x || PartnerHolds(f, x, 3) || OppsDefeatWith(1, false)) return false;
    if (!DecideHeldTopOf(x, Done)) return false;
    PlanHoldF = PlanActiveF = RuffPlanF = true;
    PlanSuits[0] = f.Trumps;
    RuffPlanSuit = f.Trumps;
    ClearWinnerMemo();
    return true;
}

bool CashMasterOfLastSideSuit(bool& Done, CloseFacts& c)
{
    if (!c.f.TrumpsGone || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    if (!HasMasterIn(x) || PartnerHolds(c.f, x, 2)) return false;
    return DecideHeldTopOf(x, Done);
}

// The top trump whenever the low trump toward partner does not apply.
bool BelowGameStartTrumps(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (f.TrumpsGone || IsGameReached() || SideTrumpHonourCount() < 3 || PlayedCountOf(f.Trumps) != 0 || !OwnHolds(f.Trumps)) return false;
    CurSuit = c.Cur;
    const bool towardPartner = RankOf(f.Partner, f.Trumps, 1) >= kJack && LowestOf(CurSeat, f.Trumps) < kTen && !PartnerSameLenInSuit();
    if (towardPartner && LowIn(f.Trumps, Done)) return true;
    return DecideHeldTopOf(f.Trumps, Done);
}

bool AceUnderKingSecondNoTrumpsLeft(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    i32 a = 0, b = 0;
    if (f.CardsPlayed < 8 || !f.TrumpsGone || OwnHolds(f.Trumps) || PartnerHolds(f, f.Trumps) || !FindTwoSuitsHeld(a, b)) return false;
    if (!PartnerHolds(f, a) || !PartnerHolds(f, b) || (OwnTop(a, 2) != kKing && OwnTop(b, 2) != kKing)) return false;
    return DecideHeldTopOf(OwnTop(b, 2) == kKing ? b : a, Done);
}

// Ends the chain whether or not the leader has the low trump.
bool LowTrumpToPartnersWinningTrump(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || FindSuitToCash(f.Trumps) > 0 || !PartnerTopTrumpIsWinner() || !OwnHolds(f.Trumps)) return false;
    if (LowestOf(CurSeat, f.Trumps) >= RankOf(f.Partner, f.Trumps, 1)) return false;
    bool sideMaster = false;
    for (i32 s = 1; s <= 4; ++s) sideMaster = sideMaster || (s != f.Trumps && PartnerHoldsMasterIn(s));
    if (!sideMaster) return false;
    LowIn(f.Trumps, Done);
    return true;
}

bool LowTowardPartnerInSixCardAKSuit(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (ContractLevelChar() >= '6' || !f.TrumpsGone || !FindThreeThreeSuitWithWinner(true) || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 1) < kKing || RankOf(f.Partner, s, 1) < kKing || OwnTop(s, 2) != kJack || RankAccountedForInSuit(s, kQueen)) return false;
    if (CombinedChosenSuitLen() != 6 || BidHand[s][3].Rank == 0 || BidHand[s][4].Rank != 0 || !LowIn(s, Done)) return false;
    SetDeclarerLeadPlan(f.Partner, s, true);
    return true;
}

bool BothVoidCashAQxOppositeDoubleton(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || !PartnerHolds(f, f.Trumps) || !FindVoidSideSuit() || PartnerHolds(f, ChosenSuit) || ChosenSuit == f.Trumps) return false;
    if (!FindAQxSuitPartnerDoubleton() || !DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, true);
    return true;
}

bool CashOnlySideSuitWithMaster(bool& Done, CloseFacts& c)
{
    if (!c.f.TrumpsGone || FindSuitToCash(c.f.Trumps) <= 0 || !HasTrumpsAndOneSideSuit(false)) return false;
    return DecideHeldTop(Done);
}

bool TenTrumpsRuffPlanLowestTrump(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    i32 x = 0;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 side = ChosenSuit;
    if (!PartnerTrumpsAndOneSuit(x) || x != side || ContractLevelChar() >= '6' || SideTrumpLen != 10 || SolidTrumps || !OppLastTrumpBeatsOurs()) return false;
    if (!RuffPlanF || PlanSuits[0] != f.Trumps || RuffPlanSuit != f.Trumps) return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = HeldCountChecked(CurSeat, f.Trumps);
    Done = true;
    return true;
}

bool CashSixCardAKSuitAndPlan(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (ContractLevelChar() >= '6' || !f.TrumpsGone || !FindSuitBothJackHighNoAK() || !FindVoidSideSuit() || PartnerHolds(f, ChosenSuit)) return false;
    if (SideTrumpLen < 9 || !OwnHolds(f.Trumps) || !PartnerHolds(f, f.Trumps) || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (CombinedChosenSuitLen() != 6 || OwnHolds(s, 4) || PartnerHolds(f, s, 4) || !DecideHeldTopOf(s, Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LeadPlan.DeclSuit = s;
    return true;
}

// The lowest card of a suit the leader holds: no card from an empty slot.
bool SolidTrumpsLowInCashingSuit(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (f.CardsPlayed != 7 || ContractLevelChar() >= '6' || !f.TrumpsGone || SideTrumpLen < 9 || !OwnHolds(f.Trumps) || !PartnerHolds(f, f.Trumps) || !SolidTrumps) return false;
    if (!FindVoidSideSuit() || PartnerHolds(f, ChosenSuit)) return false;
    const i32 v = ChosenSuit;
    const i32 x = FindSuitToCash(f.Trumps);
    if (x <= 0 || !SideDealtTopHonours(x, false) || PlayedRankOf(x, 2) >= kTen || ShortWeakSuit != v || HasTwoSideVoids(false, false)) return false;
    if (!OwnHolds(x)) return false;
    PlanSuits[0] = x;
    PlanActiveF = true;
    LeadPlan.DeclSuit = x;
    ChosenSuit = x;
    ChosenCardIdx = HeldCount(CurSeat, x);
    PlanRecFlag = true;
    Done = true;
    return true;
}

bool LowTrumpTowardPartnersFinesse(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (TrickMargin <= 0 || ContractLevelChar() >= '6' || PlayedCountOf(f.Trumps) >= 2 || SideTrumpLen >= 9 || SolidTrumps) return false;
    if (RankOf(f.Partner, f.Trumps, 1) < kQueen || OwnTop(f.Trumps, 1) < kQueen || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    const i32 cash = FindSuitToCash(f.Trumps);
    if (cash <= 0 || PlayedCountOf(cash) != 0 || RankAccountedForInSuit(x, kKing)) return false;
    if (!RankAccountedForInSuit(x, kQueen) || !RankAccountedForInSuit(x, kJack) || !RankAccountedForInSuit(x, kTen)) return false;
    if (RankOf(f.Partner, x, 1) < kTen || RankOf(f.Partner, x, 2) >= kTen) return false;
    SetDeclarerLeadPlan(f.Partner, x, false);
    ChosenSuit = f.Trumps;
    ChosenCardIdx = HeldCount(CurSeat, f.Trumps);
    Done = true;
    return true;
}

bool CrossruffTopTrumpOneFromDefeat(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || !HasTrumpsAndOneSideSuit(false) || !FindSharedSuitNoMaster() || PartnerHolds(f, ChosenSuit, 2) || !OppsDefeatWith(1, false)) return false;
    SetDeclarerLeadPlan(CurSeat, f.Trumps, false);
    RuffPlanSuit = f.Trumps;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = 1;
    Done = true;
    RuffPlanF = PlanActiveF = true;
    PlanSuits[0] = f.Trumps;
    return true;
}

// Ends the chain whether or not the low card is found.
bool SlamLowInSharedSuitAfterRhoOvercall(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (!f.TrumpsGone || ContractLevelChar() != '6' || OppOvercaller() != RhoLetter() || !FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    i32 a = 0, b = 0;
    if (PartnerHolds(f, s, 2) || !PartnerHolds(f, f.Trumps) || OwnHolds(f.Trumps) || OppsDefeatWith(1, false)) return false;
    if (!FindTwoSuitsHeld(a, b) || (!HasMasterIn(a) && !HasMasterIn(b))) return false;
    LowIn(s, Done);
    return true;
}

bool SingletonForPartnersLowRuff(bool& Done, CloseFacts& c)
{
    const Fact& f = c.f;
    if (f.TrumpsGone || ContractLevelChar() >= '6' || SideTrumpLen != 8 || PlayedCountOf(f.Trumps) < 4 || SolidTrumps || OppsDefeatWith(1, false)) return false;
    if (!FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s) || !PartnerHolds(f, f.Trumps) || RankOf(f.Partner, f.Trumps, PartnerTrumpCount()) >= kTen) return false;
    if (PartnerHolds(f, s) || OppOutOfSuitOf(s) || CombinedSuitLenOf(s) >= 6) return false;
    return LowIn(s, Done);
}

constexpr RuleFn<CloseFacts> kEndingRules[] = {
    HandOverToLongSuitRules,
    CashLoneMasterBesideFinesse,
    HandOverToFinesseSuitRules,
    BothVoidPlanSideSuitAndHandOver,
    DeclarerCashDoubletonMasterPlanRuffs,
    CashLastSideSuitPlanCrossruff,
    CashMasterOfLastSideSuit,
    BelowGameStartTrumps,
    AceUnderKingSecondNoTrumpsLeft,
    LowTrumpToPartnersWinningTrump,
    LowTowardPartnerInSixCardAKSuit,
    BothVoidCashAQxOppositeDoubleton,
    CashOnlySideSuitWithMaster,
    TenTrumpsRuffPlanLowestTrump,
    CashSixCardAKSuitAndPlan,
    SolidTrumpsLowInCashingSuit,
    LowTrumpTowardPartnersFinesse,
    CrossruffTopTrumpOneFromDefeat,
    SlamLowInSharedSuitAfterRhoOvercall,
    SingletonForPartnersLowRuff,
};

} // namespace

// Each rule starts from the current suit the closing rules began with.
LastStep LastResortFinalRules(bool& Decided, TLastLeadFacts& f)
{
    if (Decided) return LastStep::End;
    CloseFacts c{f, CurSuit};
    for (RuleFn<CloseFacts> rule : kTrumpAceGroup) {
        CurSuit = c.Cur;
        if (rule(Decided, c) || c.PassGroup) break;
    }
    if (Decided) return LastStep::End;
    for (RuleFn<CloseFacts> rule : kEndingRules) {
        CurSuit = c.Cur;
        if (rule(Decided, c)) return LastStep::End;
    }
    return LastStep::End;
}

} // namespace kestrix
