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
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;

char Level() { return ContractLevelChar(); }
i32 Pr(const F& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
i32 Ow(i32 s, i32 k) { return OwnRankChecked(s, k); }
bool PHolds(const F& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
bool PHoldsExactly(const F& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
bool OwnHolds(i32 s, i32 n) { return IsSuit(s) && OwnHoldsAtLeast(s, n); }
bool OwnHoldsExactly(i32 s, i32 n) { return IsSuit(s) && HoldsExactly(CurSeat, s, n); }
bool Out(i32 s, i32 rank) { return IsSuit(s) && !RankAccountedForInSuit(s, rank); }
bool Untouched(i32 s) { return IsSuit(s) && PlayedCountOf(s) == 0; }
i32 Played(i32 s) { return PlayedCountChecked(s); }
// Declarer's present length of a suit, as the held counters hold it on
// entry whichever hand leads (services recount those for BidSeat).
i32 DeclarerLen(const F& f, i32 s) { return IsSuit(s) ? HeldCount(f.IsDecl ? CurSeat : f.Partner, s) : 0; }
bool TwoSuitsHeld(i32& a, i32& b)
{
    a = b = 0;
    return FindTwoSuitsHeld(a, b);
}

bool TopCard(bool& Done) { return DecideHeldTop(Done); }
bool LowCard(bool& Done) { return DecideLowestCard(Done); }
bool LowOrTop(bool& Done) { return LowOrTopInCurSuit(Done); }
bool TopOfCurSuit(bool& Done)
{
    SavedSeat = CurSeat;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
void ContinuePlan(i32 s, bool& Done)
{
    CurSuit = s;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
}

// ---- The first rules: a rule returning true goes on at the last plans. ----

bool LongFitUnderPartnerQueenDoubleton(bool& Done, F& f)
{
    const i32 l = LongFitSuit;
    if (Done || !IsSuit(l) || Ow(l, 1) != kAce || !PHoldsExactly(f, l, 2) || Pr(f, l, 2) != kQueen || !Untouched(l) ||
        !SideDealtTopHonours(l, false))
        return false;
    CurSuit = l;
    if (IsCurSuitSideLong() && LowOrTop(Done)) {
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
        Level() != '3' || !IsSuit(v) || !PartnerLacksMasterOutside(0, false))
        return false;
    if (PHolds(f, v, 3) || Pr(f, v, 1) < kJack || !OwnHolds(v, 4) || Ow(v, 1) < kNine || Ow(v, 2) < kSeven ||
        !SideFirstBidStrongTwo())
        return false;
    return DecideHeldSlot(v, DeclarerLen(f, v), Done);
}

bool SlamDealtHonourDoubleton(bool& Done, F& f)
{
    if (Done || !f.IsDecl || f.TricksDone >= 3 || Level() != '6' || TrickMargin <= 0 || DevSuit != 0 ||
        !FindSideSuitPartnerVoid() || !FindDealtHonourDoubletonSuit() || !PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    TopCard(Done);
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
    TopCard(Done);
    return true;
}

bool CashBesidePartnerWinner(bool& Done, F& f)
{
    if (Done || !PartnerWinnerWhereVoid()) return false;
    const i32 m = FindSuitToCash(LongFitSuit);
    i32 a, b;
    if (!IsSuit(m) || !TwoSuitsHeld(a, b) || PHolds(f, m, 1)) return false;
    ChosenSuit = m;
    TopCard(Done);
    return true;
}

bool LateTopOfSuitLedLast(bool& Done, F& f)
{
    const i32 sl = f.SuitLedLast;
    if (Done || f.TricksDone <= 6 || LongFitSuit == sl || !OwnHolds(sl, 3) || PHolds(f, sl, 1) || HasMasterIn(sl))
        return false;
    const i32 n = CurSeatSuitLenOf(sl) + Played(sl);
    if (!(n >= 12 || (n == 11 && !OppOutOfSuitOf(sl)))) return false;
    if (!FindVoidSideSuit() || !PartnerHasMasterIn(ChosenSuit)) return false;
    const i32 c1 = FindSuitToCash(LongFitSuit), c2 = FindSuitToCash(sl);
    if (!IsSuit(c1) || !PHolds(f, c1, 1) || !IsSuit(c2) || !PHolds(f, c2, 1)) return false;
    ChosenSuit = sl;
    TopCard(Done);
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
    if (!OwnHolds(l, 3) || !PHolds(f, l, 3) || Ow(l, 1) < kKing || Pr(f, l, 1) < kKing || Ow(l, 2) < kTen ||
        Pr(f, l, 2) < kTen || Pr(f, l, 2) == kQueen || !Untouched(l) || OppOutOfSuitOf(a) || OppOutOfSuitOf(b))
        return false;
    const i32 lho = FirstSuitLhoShowedOut();
    if (!IsSuit(lho) || lho == a || lho == b) return false;
    FinesseSuit = l;
    ChosenSuit = l;
    if (TopCard(Done)) ChosenCardIdx = 2;
    return false;
}

bool TopOfLongMarkedFit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || !Untouched(s) || CombinedSuitLen() < 9 || DealtRankOf(s, 2) < kJack ||
        Pr(f, s, 1) < kKing || !IsCurSuitSideLong() || RankAccountedFor(kQueen))
        return false;
    TopOfCurSuit(Done);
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
    if (TrickMargin == 0 && Level() < '3' && PartnerLacksMasterOutside(e, false)) {
        CurSuit = LongFitSuit;
        return false;
    }
    if (Ow(e, 1) > Pr(f, e, 1) && !OwnHolds(e, 3) && PHolds(f, e, 3) && Pr(f, e, 2) == Pr(f, e, 1) - 1) {
        ChosenSuit = e;
        TopCard(Done);
        LeadPlan.DeclSuit = e;
        LeadPlan.DeclSeat = f.Partner;
        return false;
    }
    if (FindAKDoubletonPartnerQJ()) {
        TopCard(Done);
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
        return false;
    }
    CurSuit = t;
    if (Level() == '3' && Untouched(t) && OwnHolds(t, 4) && Ow(t, 1) == kAce && Ow(t, 2) == kQueen &&
        Pr(f, t, 1) == kTen && Out(t, kKing) && Out(t, kJack) && CombinedSuitLen() <= 6 && LowOrTop(Done))
        return false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = f.Partner;
    FinesseSuit = t;
    CurSuit = e;
    LowOrTop(Done);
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
        TopCard(Done);
        return false;
    }
    return false;
}

bool TwoSuitsHonourTops(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || f.TricksDone <= 5 || !TwoSuitsHeld(a, b) || PHolds(f, s, 3) || !OwnHolds(s, 3) || Ow(s, 1) < kKing ||
        Pr(f, s, 1) < kKing || Ow(s, 2) < kJack || Pr(f, s, 2) < kQueen)
        return false;
    LowOrTop(Done);
    return false;
}

bool MasterOverEquivalentDoubleton(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || !HasMasterCard() || !HasTwoTopWinners() || !OwnHolds(s, 3) || !PHoldsExactly(f, s, 2))
        return false;
    const i32 own2 = Ow(s, 2), top = Pr(f, s, 1);
    if (!AreRanksEquivalent(own2 > top ? own2 : top, own2 > top ? top : own2)) return false;
    LowOrTop(Done);
    return false;
}

bool OtherSuitAgainstRhoOvercall(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || !AdvancedLevel() || TrickMargin != 0 || !IsSuit(s) || !HasMasterCard() || Pr(f, s, 1) != Ow(s, 1) - 2 ||
        !Out(s, Ow(s, 1) - 1) || TargetOpponent != RhoLetter() || !TwoSuitsHeld(a, b) ||
        (SuitMemo != a && SuitMemo != b) || !BelowSixLevel() || OppOvercaller() != RhoLetter())
        return false;
    ChosenSuit = SuitMemo == a ? b : a;
    TopCard(Done);
    return false;
}

bool SlamSecondCardLead(bool& Done, F& f)
{
    if (Done || Level() != '6' || f.TricksDone != 1 || !HasMasterCard() || FinesseSuit != 0 ||
        !SideDealtTopHonours(CurSuit, false) || !FindSplitHonoursSuitNT())
        return false;
    const i32 x = ChosenSuit;
    // Partner shorter than the leader in X: low, else the top card.
    if (!(HeldCount(f.Partner, x) < HeldCount(CurSeat, x) && LowCard(Done))) {
        ChosenSuit = x;
        TopCard(Done);
    }
    SecondCdLdF = true;
    return false;
}

bool TopOfSharedMasterSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    i32 a, b;
    if (Done || !IsSuit(s) || !HasMasterCard() || DealtCountOf(s) < 4 || DealtRankOf(s, 3) < kNine ||
        !PHolds(f, s, 4) || Pr(f, s, 2) < kNine || !Untouched(s) || !SideDealtTopHonours(s, false) ||
        !TwoSuitsHeld(a, b) || !FindSharedSuitLackingMaster(false))
        return false;
    CurSuit = s;
    if (!TopOfCurSuit(Done)) return false;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return false;
}

bool LowToPartnerHonourDoubleton(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || !HasMasterCard() || IsSuit(FindSuitToCash(CurSuit)) ||
        !FindPartnerHonourDoubletonSuit() || !LowCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return false;
}

bool TopOfMaster(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || !HasMasterCard()) return false;
    TopOfCurSuit(Done);
    return false;
}

bool TopUnderPartnerAce(bool& Done, F&)
{
    if (Done || !PartnerAceOppQJKingOut()) return false;
    ChosenSuit = CurSuit;
    TopCard(Done);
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
    if (Level() == '6' && TrickMargin > 0 && FinesseSuit == 0 && f.TricksDone > 2 && PlanLeadF &&
        OppsDefeatWith(1, false) && IsSuit(s2) && oppsWon && ourSide && s2 != CurSuit && Played(s2) < 5 &&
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
    if (Done || !IsSuit(s) || SideHasMasterCard() || Ow(s, 1) < kJack || Pr(f, s, 2) < kJack || DealtCountOf(s) > 2 ||
        !PHolds(f, s, 4))
        return false;
    TopOfCurSuit(Done);
    return false;
}

bool SlamLowTowardPartnerJack(bool& Done, F&)
{
    if (Done || Level() != '6' || !FindAKFourOppPartnerJack()) return false;
    LowCard(Done);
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
    TopCard(Done);
    return true;
}

bool LateLowToPartnerEntry(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !BelowSixLevel() || f.TricksDone <= 8 || !IsSuit(s) || IsSuit(FindSuitToCash(s)) || PartnerTopIsWinner(false) ||
        !FindPartnerEntry(true))
        return false;
    LowCard(Done);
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
    if (OppsDefeatWith(13 - Played(w) - DeclarerLen(f, w), false) || !TwoSuitsHeld(a, b)) return false;
    ChosenSuit = w;
    LowCard(Done);
    return false;
}

bool LowOrTopOfSuit(bool& Done, F&)
{
    if (Done) return false;
    LowOrTop(Done);
    return false;
}

using Rule = bool (*)(bool&, F&);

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
    if (Done || f.TricksDone <= 6 || !IsSuit(v) || !OwnHolds(v, 2) || Ow(v, 1) < kTen || !PHolds(f, v, 2) ||
        Pr(f, v, 1) < kTen || OppsDefeatWith(1, false))
        return;
    CurSuit = v;
    if (CanEstablishSuit()) LowOrTop(Done);
}

void CashSuitAllOurs(bool& Done, F& f)
{
    if (Done || f.TricksDone <= 6 || !FindSuitAllOursToCash()) return;
    TopCard(Done);
}

void LowToEntryBesideFiveCardSuit(bool& Done, F& f)
{
    const i32 l = LongSuitNT;
    if (Done || !IsSuit(l) || l != FiveCdSuit || OwnHolds(l, 1) || !PHolds(f, l, 1) || !FindPartnerEntry(false)) return;
    LowCard(Done);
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
    if (Ow(ChosenSuit, 1) < kJack) LowCard(Done);
    else TopCard(Done);
}

void LowToPartnerWinnerWhereVoid(bool& Done, F&)
{
    if (Done || !IsSuit(CurSuit) || IsSuit(FindSuitToCash(CurSuit)) || !PartnerWinnerWhereVoidWithEntry()) return;
    LowCard(Done);
}

void LowToEntryBesideTouchingTops(bool& Done, F& f)
{
    if (Done || TrickMargin <= 0 || Level() >= '4' || !FindTouchingTopsSuit() || !FindPartnerEntry(false)) return;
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
    if (Done || TrickMargin <= 0 || Level() >= '4' || f.TricksDone < 5) return;
    const i32 l = LongSuitBesideSharedVoid(f);
    if (!IsSuit(l) || Played(l) >= 4 || !OwnHolds(l, 1) || !SideDealtTopHonours(l, false) || !MakesContractWith(3))
        return;
    ContinuePlan(l, Done);
}

void PlanLongSuitBesideVoidNoMargin(bool& Done, F& f)
{
    if (Done || TrickMargin != 0 || Level() >= '4' || f.TricksDone < 6) return;
    const i32 l = LongSuitBesideSharedVoid(f);
    if (!IsSuit(l) || Played(l) >= 5 || !OwnHoldsExactly(l, 2) || Ow(l, 2) < kJack || Pr(f, l, 1) < kJack ||
        !SideDealtTopHonours(l, false) || !OtherSuitPartnerQueenSecond(l))
        return;
    ContinuePlan(l, Done);
}

void PlanDealtLongSuit(bool& Done, F& f)
{
    const i32 dl = f.DealtLongSuit, sl = f.SuitLedLast;
    if (Done || TrickMargin <= 0 || Level() >= '4' || f.TricksDone != 1 || f.DealtLongLen < 5 || !IsSuit(dl) || dl == sl)
        return;
    if (PlayedRankOf(sl, 1) >= kKing || Ow(sl, 1) >= kKing || Pr(f, sl, 1) >= kKing) return;
    if (LongestSideLongSuit(true) != dl || !Untouched(dl) || !SideDealtTopHonours(dl, false) || !PHolds(f, dl, 2) ||
        !Out(dl, kJack))
        return;
    ContinuePlan(dl, Done);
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
    CursorScope keep(HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen);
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
