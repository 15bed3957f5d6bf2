// The closing rules of the declaring side's notrump leads: leads from the
// side's long fit when a top card, a finesse or an unblock is due, the hand
// with two suits left, leads to partner's entries, then the last plans the
// later tricks continue. The first group runs only when the known-void
// rules before it decided nothing; the last plans follow in every case.
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/find_qj_held_ak_out_suit.h"
#include "play/notrump/first_suit_lho_showed_out.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/partner_ace_opp_qj_king_out.h"
#include "play/notrump/seven_fit_suit_ten_held_late.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/find_dealt_honour_doubleton_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;

bool TwoSuitsHeld(i32& a, i32& b)
{
    a = b = 0;
    return FindTwoSuitsHeld(a, b);
}


// ---- The first rules: a rule returning true goes on at the last plans. ----

bool LongFitUnderPartnerQueenDoubleton(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (Done || !IsSuit(l) || OwnRankChecked(l, 1) != kAce || !PHoldsExactly(f, l, 2) || Pr(f, l, 2) != kQueen || !SuitUntouched(l) ||
        !SideDealtTopHonours(l, false))
        return false;
    CurSuit = l;
    if (IsCurSuitSideLong() && LowOrTopInCurSuit(Done)) {
        LeadPlan.DeclSuit = l;
        LeadPlan.DeclSeat = f.Partner;
        PlanSuits[0] = l;
        PlanActiveF = true;
    } else {
        CurSuit = f.SuitLedLast;
    }
    return false;
}

bool DevSuitAfterStrongTwo(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (Done || !AdvancedLevel() || !f.IsDecl || f.TricksDone >= 3 || TopCardScore >= 8 || TrickMargin <= 0 ||
        ContractLevelChar() != '3' || !IsSuit(v) || !PartnerLacksMasterOutside(0, false))
        return false;
    if (PHolds(f, v, 3) || Pr(f, v, 1) < kJack || !OwnHolds(v, 4) || OwnRankChecked(v, 1) < kNine || OwnRankChecked(v, 2) < kSeven ||
        !SideFirstBidStrongTwo())
        return false;
    return DecideHeldSlot(v, DeclarerLen(f, v), Done);
}

bool SlamDealtHonourDoubleton(bool& Done, F& f)
{
    if (Done || !f.IsDecl || f.TricksDone >= 3 || ContractLevelChar() != '6' || TrickMargin <= 0 || DevSuit != 0 ||
        !FindSideSuitPartnerVoid() || !FindDealtHonourDoubletonSuit() || !PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    DecideHeldTop(Done);
    return true;
}

bool CoverWithLongFitTop(bool& Done, F& f)
{
    if (Done || !f.IsDecl || !CoverLedCd(false) || ChooseTopOfLongFitSuit() == 0) return false;
    Done = true;
    return true;
}

// LongFitSuit 0: only dummy's low card under partner's winner, then the
// last plans.
bool NoLongFit(bool& Done, F& f)
{
    if (Done || LongFitSuit != 0) return false;
    if (!f.IsDecl && PartnerCanBeatLedCd(false) && ChooseLowestCard(false) != 0) Done = true;
    return true;
}

bool CashChosenSuit(bool& Done, F&)
{
    if (Done || !ChooseCashingSuit(false)) return false;
    DecideHeldTop(Done);
    return true;
}

bool CashBesidePartnerWinner(bool& Done, F& f)
{
    if (Done || !PartnerWinnerWhereVoid()) return false;
    const i32 m = FindSuitToCash(LongFitSuit);
    i32 a, b;
    if (!IsSuit(m) || !TwoSuitsHeld(a, b) || PHolds(f, m, 1)) return false;
    ChosenSuit = m;
    DecideHeldTop(Done);
    return true;
}

bool LateTopOfSuitLedLast(bool& Done, F& f)
{
    const i32 sl = f.SuitLedLast;
    if (Done || f.TricksDone <= 6 || LongFitSuit == sl || !OwnHolds(sl, 3) || PHolds(f, sl, 1) || HasMasterIn(sl))
        return false;
    const i32 n = CurSeatSuitLenOf(sl) + PlayedCountChecked(sl);
    if (!(n >= 12 || (n == 11 && !OppOutOfSuitOf(sl)))) return false;
    if (!FindVoidSideSuit() || !PartnerHasMasterIn(ChosenSuit)) return false;
    const i32 c1 = FindSuitToCash(LongFitSuit), c2 = FindSuitToCash(sl);
    if (!IsSuit(c1) || !PHolds(f, c1, 1) || !IsSuit(c2) || !PHolds(f, c2, 1)) return false;
    ChosenSuit = sl;
    DecideHeldTop(Done);
    return true;
}

// Two suits left, the long fit's second card led to finesse through the
// left-hand opponent.
bool SecondCardOfLongFit(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    CurSuit = l;
    i32 a, b;
    if (Done || f.TricksDone <= 6 || !TwoSuitsHeld(a, b)) return false;
    if (!OwnHolds(l, 3) || !PHolds(f, l, 3) || OwnRankChecked(l, 1) < kKing || Pr(f, l, 1) < kKing || OwnRankChecked(l, 2) < kTen ||
        Pr(f, l, 2) < kTen || Pr(f, l, 2) == kQueen || !SuitUntouched(l) || OppOutOfSuitOf(a) || OppOutOfSuitOf(b))
        return false;
    const i32 lho = FirstSuitLhoShowedOut();
    if (!IsSuit(lho) || lho == a || lho == b) return false;
    FinesseSuit = l;
    ChosenSuit = l;
    if (DecideHeldTop(Done)) ChosenCardIdx = 2;
    return false;
}

bool TopOfLongMarkedFit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || !SuitUntouched(s) || CombinedSuitLen() < 9 || DealtRankOf(s, 2) < kJack ||
        Pr(f, s, 1) < kKing || !IsCurSuitSideLong() || RankAccountedFor(kQueen))
        return false;
    DecideOwnTopOfCurSuit(Done);
    return false;
}

// Touching tops and an entry to partner: the entry's top card, the A-K
// doubleton, low from A-Q, or the touching suit recorded for partner.
bool TouchingTopsAndPartnerEntry(bool& Done, F& f)
{
    if (Done) return false;
    if (!FindTouchingTopsSuit()) {
        CurSuit = LongFitSuit;
        return false;
    }
    const i32 t = CurSuit;
    if (!FindPartnerEntry(false)) {
        CurSuit = LongFitSuit;
        return false;
    }
    const i32 e = ChosenSuit;
    if (TrickMargin == 0 && ContractLevelChar() < '3' && PartnerLacksMasterOutside(e, false)) {
        CurSuit = LongFitSuit;
        return false;
    }
    if (OwnRankChecked(e, 1) > Pr(f, e, 1) && !OwnHolds(e, 3) && PHolds(f, e, 3) && Pr(f, e, 2) == Pr(f, e, 1) - 1) {
        ChosenSuit = e;
        DecideHeldTop(Done);
        LeadPlan.DeclSuit = e;
        LeadPlan.DeclSeat = f.Partner;
        return false;
    }
    if (FindAKDoubletonPartnerQJ()) {
        DecideHeldTop(Done);
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
        return false;
    }
    CurSuit = t;
    if (ContractLevelChar() == '3' && SuitUntouched(t) && OwnHolds(t, 4) && OwnRankChecked(t, 1) == kAce && OwnRankChecked(t, 2) == kQueen &&
        Pr(f, t, 1) == kTen && Out(t, kKing) && Out(t, kJack) && CombinedSuitLen() <= 6 && LowOrTopInCurSuit(Done))
        return false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = f.Partner;
    FinesseSuit = t;
    CurSuit = e;
    LowOrTopInCurSuit(Done);
    return false;
}

bool SingletonOfOpeningSuitForTarget(bool& Done, F& f)
{
    i32 a, b;
    if (Done || TargetOpponent != LhoLetter() || !TwoSuitsHeld(a, b) || !f.IsDecl || !DummyHoldsNSuits(1) ||
        !IsSuit(SuitMemo) || HeldCount(DummySeat(), SuitMemo) == 0)
        return false;
    for (i32 s : {a, b}) {
        if (s != OpeningLd.Suit || s == SuitMemo || !OwnHoldsExactly(s, 1)) continue;
        ChosenSuit = s;
        DecideHeldTop(Done);
        return false;
    }
    return false;
}

bool TwoSuitsHonourTops(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || f.TricksDone <= 5 || !TwoSuitsHeld(a, b) || PHolds(f, s, 3) || !OwnHolds(s, 3) || OwnRankChecked(s, 1) < kKing ||
        Pr(f, s, 1) < kKing || OwnRankChecked(s, 2) < kJack || Pr(f, s, 2) < kQueen)
        return false;
    LowOrTopInCurSuit(Done);
    return false;
}

bool MasterOverEquivalentDoubleton(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || !HasMasterCard() || !HasTwoTopWinners() || !OwnHolds(s, 3) || !PHoldsExactly(f, s, 2))
        return false;
    const i32 own2 = OwnRankChecked(s, 2), top = Pr(f, s, 1);
    if (!AreRanksEquivalent(own2 > top ? own2 : top, own2 > top ? top : own2)) return false;
    LowOrTopInCurSuit(Done);
    return false;
}

bool OtherSuitAgainstRhoOvercall(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || !AdvancedLevel() || TrickMargin != 0 || !IsSuit(s) || !HasMasterCard() || Pr(f, s, 1) != OwnRankChecked(s, 1) - 2 ||
        !Out(s, OwnRankChecked(s, 1) - 1) || TargetOpponent != RhoLetter() || !TwoSuitsHeld(a, b) ||
        (SuitMemo != a && SuitMemo != b) || !BelowSixLevel() || OppOvercaller() != RhoLetter())
        return false;
    ChosenSuit = SuitMemo == a ? b : a;
    DecideHeldTop(Done);
    return false;
}

bool SlamSecondCardLead(bool& Done, F& f)
{
    if (Done || ContractLevelChar() != '6' || f.TricksDone != 1 || !HasMasterCard() || FinesseSuit != 0 ||
        !SideDealtTopHonours(CurSuit, false) || !FindSplitHonoursSuitNT())
        return false;
    const i32 x = ChosenSuit;
    // Partner shorter than the leader in X: low, else the top card.
    if (!(HeldCount(f.Partner, x) < HeldCount(CurSeat, x) && DecideLowestCard(Done))) {
        ChosenSuit = x;
        DecideHeldTop(Done);
    }
    SecondCdLdF = true;
    return false;
}

bool TopOfSharedMasterSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || !IsSuit(s) || !HasMasterCard() || DealtCountOf(s) < 4 || DealtRankOf(s, 3) < kNine ||
        !PHolds(f, s, 4) || Pr(f, s, 2) < kNine || !SuitUntouched(s) || !SideDealtTopHonours(s, false) ||
        !TwoSuitsHeld(a, b) || !FindSharedSuitLackingMaster(false))
        return false;
    CurSuit = s;
    if (!DecideOwnTopOfCurSuit(Done)) return false;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return false;
}

bool LowToPartnerHonourDoubleton(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || !HasMasterCard() || IsSuit(FindSuitToCash(CurSuit)) ||
        !FindPartnerHonourDoubletonSuit() || !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return false;
}

bool TopOfMaster(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || !HasMasterCard()) return false;
    DecideOwnTopOfCurSuit(Done);
    return false;
}

bool TopUnderPartnerAce(bool& Done, F&)
{
    if (Done || !PartnerAceOppQJKingOut()) return false;
    ChosenSuit = CurSuit;
    DecideHeldTop(Done);
    return false;
}

// Beaten by one more trick at game without a master: back to the suit led,
// the finesse rules passed over; else the finesse toward partner, else the
// trick-2 suit planned at six.
bool FinesseOrTrickTwoPlan(bool& Done, F& f)
{
    if (Done) return false;
    if (OppsDefeatWith(1, false) && !SideHasMasterCard() && IsGameReached()) {
        CurSuit = f.SuitLedLast;
        return false;
    }
    if (!OppsDefeatWith(1, false) && FindFinesseTowardPartner(false) && PHolds(f, CurSuit, 2) && ChooseLowOrTopCd() != 0) {
        LeadCdInSuitRules(Done);
        return false;
    }
    const TCardRec& led2 = AllTricks.Tricks[2][1];
    const i32 s2 = led2.Suit, w2 = AllTricks.Winner[2];
    const bool ourSide = led2.Seat == CurSeat || led2.Seat == f.Partner;
    const bool oppsWon = IsSeat(w2) && w2 != CurSeat && w2 != f.Partner;
    if (ContractLevelChar() == '6' && TrickMargin > 0 && FinesseSuit == 0 && f.TricksDone > 2 && PlanLeadF &&
        OppsDefeatWith(1, false) && IsSuit(s2) && oppsWon && ourSide && s2 != CurSuit && PlayedCountChecked(s2) < 5 &&
        PlayedRankOf(s2, 1) < kQueen && !SideDealtTopHonours(s2, false) && SideDealtTopHonours(s2, true) &&
        DealtCountOf(s2) >= 2 && PHolds(f, s2, 3) && !OppOutOfSuitOf(s2)) {
        PlanLeadF = false;
        PlanSuits[0] = s2;
        PlanActiveF = true;
        LaterLeadRules(Done);
        return false;
    }
    CurSuit = LongFitSuit;
    return false;
}

bool TopTowardPartnerLength(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || SideHasMasterCard() || OwnRankChecked(s, 1) < kJack || Pr(f, s, 2) < kJack || DealtCountOf(s) > 2 ||
        !PHolds(f, s, 4))
        return false;
    DecideOwnTopOfCurSuit(Done);
    return false;
}

bool SlamLowTowardPartnerJack(bool& Done, F&)
{
    if (Done || ContractLevelChar() != '6' || !FindAKFourOppPartnerJack()) return false;
    DecideLowestCard(Done);
    return false;
}

// Late, beyond the contract's reach: the top card of a weak suit partner is
// void in once the top card there is covered; the last plans follow.
bool LateWeakSuitPartnerVoid(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.TricksDone <= 5 || !IsSuit(s) || IsSuit(FindSuitToCash(s)) || PartnerTopTwoAreWinners() ||
        OppsDefeatWith(1, false) || MakesContractWith(1) || !PartnerLacksMasterOutside(s, false) ||
        !FindWeakSuitPartnerVoid() || !MasterAfterTopCovered(true))
        return false;
    DecideHeldTop(Done);
    return true;
}

bool LateLowToPartnerEntry(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !BelowSixLevel() || f.TricksDone <= 8 || !IsSuit(s) || IsSuit(FindSuitToCash(s)) || PartnerTopIsWinner(false) ||
        !FindPartnerEntry(true))
        return false;
    DecideLowestCard(Done);
    return false;
}

bool LateLowInWeakSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || !BelowSixLevel() || f.TricksDone <= 8 || !IsSuit(s) || IsSuit(FindSuitToCash(s)) || PartnerTopIsWinner(false) ||
        FindPartnerEntry(false) || !FindWeakSuitPartnerVoid())
        return false;
    const i32 w = ChosenSuit;
    if (OppsDefeatWith(13 - PlayedCountChecked(w) - DeclarerLen(f, w), false) || !TwoSuitsHeld(a, b)) return false;
    ChosenSuit = w;
    DecideLowestCard(Done);
    return false;
}

bool LowOrTopOfSuit(bool& Done, F&)
{
    if (Done) return false;
    LowOrTopInCurSuit(Done);
    return false;
}

using Rule = RuleFn<F>;

constexpr Rule kFirstRules[] = {
    LongFitUnderPartnerQueenDoubleton,
    DevSuitAfterStrongTwo,
    SlamDealtHonourDoubleton,
    CoverWithLongFitTop,
    NoLongFit,
    CashChosenSuit,
    CashBesidePartnerWinner,
    LateTopOfSuitLedLast,
    SecondCardOfLongFit,
    TopOfLongMarkedFit,
    TouchingTopsAndPartnerEntry,
    SingletonOfOpeningSuitForTarget,
    TwoSuitsHonourTops,
    MasterOverEquivalentDoubleton,
    OtherSuitAgainstRhoOvercall,
    SlamSecondCardLead,
    TopOfSharedMasterSuit,
    LowToPartnerHonourDoubleton,
    TopOfMaster,
    TopUnderPartnerAce,
    FinesseOrTrickTwoPlan,
    TopTowardPartnerLength,
    SlamLowTowardPartnerJack,
    LateWeakSuitPartnerVoid,
    LateLowToPartnerEntry,
    LateLowInWeakSuit,
    LowOrTopOfSuit,
};

// ---- The last plans: each tests Done. ----

void EstablishDevSuit(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (Done || f.TricksDone <= 6 || !IsSuit(v) || !OwnHolds(v, 2) || OwnRankChecked(v, 1) < kTen || !PHolds(f, v, 2) ||
        Pr(f, v, 1) < kTen || OppsDefeatWith(1, false))
        return;
    CurSuit = v;
    if (CanEstablishSuit()) LowOrTopInCurSuit(Done);
}

void CashSuitAllOurs(bool& Done, F& f)
{
    if (Done || f.TricksDone <= 6 || !FindSuitAllOursToCash()) return;
    DecideHeldTop(Done);
}

void LowToEntryBesideFiveCardSuit(bool& Done, F& f)
{
    const i32 l = LongSuitNT;
    if (Done || !IsSuit(l) || l != FiveCdSuit || OwnHolds(l, 1) || !PHolds(f, l, 1) || !FindPartnerEntry(false)) return;
    DecideLowestCard(Done);
}

void PlanSevenFitLate(bool& Done, F&)
{
    if (Done || Prefs.Basic != 0 || !IsSuit(CurSuit) || !SevenFitSuitTenHeldLate() || !BelowSixLevel()) return;
    PlanSuits[0] = CurSuit;
    LaterLeadRules(Done);
}

void KnockOutAceAndKing(bool& Done, F&)
{
    if (Done || !FindQJHeldAKOutSuit()) return;
    if (OwnRankChecked(ChosenSuit, 1) < kJack) DecideLowestCard(Done);
    else DecideHeldTop(Done);
}

void LowToPartnerWinnerWhereVoid(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || IsSuit(FindSuitToCash(CurSuit)) || !PartnerWinnerWhereVoidWithEntry()) return;
    DecideLowestCard(Done);
}

void LowToEntryBesideTouchingTops(bool& Done, F& f)
{
    if (Done || TrickMargin <= 0 || ContractLevelChar() >= '4' || !FindTouchingTopsSuit() || !FindPartnerEntry(false)) return;
    const i32 e = ChosenSuit;
    if (!ChooseLowestCd()) return;
    if (HasMasterIn(e) && OwnHoldsExactly(e, 2) && PHolds(f, e, 4)) {
        ChosenCardIdx = 1;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = e;
    }
    Done = true;
}

// The side's longest suit beside a void both hands share.
i32 LongSuitBesideSharedVoid(const F& f)
{
    if (!FindVoidSideSuit() || PHolds(f, ChosenSuit, 1)) return 0;
    const i32 l = LongestSideLongSuit(true);
    return IsSuit(l) ? l : 0;
}

void PlanLongSuitBesideVoid(bool& Done, F& f)
{
    if (Done || TrickMargin <= 0 || ContractLevelChar() >= '4' || f.TricksDone < 5) return;
    const i32 l = LongSuitBesideSharedVoid(f);
    if (!IsSuit(l) || PlayedCountChecked(l) >= 4 || !OwnHolds(l, 1) || !SideDealtTopHonours(l, false) || !MakesContractWith(3))
        return;
    ContinuePlanInSuit(l, Done);
}

void PlanLongSuitBesideVoidNoMargin(bool& Done, F& f)
{
    if (Done || TrickMargin != 0 || ContractLevelChar() >= '4' || f.TricksDone < 6) return;
    const i32 l = LongSuitBesideSharedVoid(f);
    if (!IsSuit(l) || PlayedCountChecked(l) >= 5 || !OwnHoldsExactly(l, 2) || OwnRankChecked(l, 2) < kJack || Pr(f, l, 1) < kJack ||
        !SideDealtTopHonours(l, false) || !OtherSuitPartnerQueenSecond(l))
        return;
    ContinuePlanInSuit(l, Done);
}

void PlanDealtLongSuit(bool& Done, F& f)
{
    const i32 dl = f.DealtLongSuit, sl = f.SuitLedLast;
    if (Done || TrickMargin <= 0 || ContractLevelChar() >= '4' || f.TricksDone != 1 || f.DealtLongLen < 5 || !IsSuit(dl) || dl == sl)
        return;
    if (PlayedRankOf(sl, 1) >= kKing || OwnRankChecked(sl, 1) >= kKing || Pr(f, sl, 1) >= kKing) return;
    if (LongestSideLongSuit(true) != dl || !SuitUntouched(dl) || !SideDealtTopHonours(dl, false) || !PHolds(f, dl, 2) ||
        !Out(dl, kJack))
        return;
    ContinuePlanInSuit(dl, Done);
}

using FinalRule = void (*)(bool&, F&);

constexpr FinalRule kFinalRules[] = {
    EstablishDevSuit,        CashSuitAllOurs,         LowToEntryBesideFiveCardSuit,   PlanSevenFitLate,
    KnockOutAceAndKing,      LowToPartnerWinnerWhereVoid, LowToEntryBesideTouchingTops, PlanLongSuitBesideVoid,
    PlanLongSuitBesideVoidNoMargin, PlanDealtLongSuit,
};

} // namespace

void NTDeclClosingBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Ended) return;
    // The services some rules call recount the held counters for BidSeat
    // (the dummy when the dummy leads); declarer's lengths are kept there.
    HeldLengthsKept keep;
    const i32 held[4] = {HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen};
    const auto restore = [&held] {
        HeldSpadeLen = held[0];
        HeldHeartLen = held[1];
        HeldClubLen = held[2];
        HeldDiamondLen = held[3];
    };
    if (!f.KnownVoidDecided && !Done) {
        for (Rule r : kFirstRules) {
            const bool toLastPlans = r(Done, f);
            restore();
            if (toLastPlans) break;
        }
    }
    for (FinalRule r : kFinalRules) {
        r(Done, f);
        restore();
    }
}

} // namespace kestrix
