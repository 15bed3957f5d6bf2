// The development-suit rules of the declaring side's notrump leads: the
// suit marked for development, slam finesses, the noted suit, late cashing
// while the contract margin allows, then the extra lead rules and their
// hand-over to the tenace block.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/declarer_small_leads.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/entries.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;


bool NoOppShownOut(i32 s)
{
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return !LhoOutOfSuit() && !RhoOutOfSuit();
}


// The development suit with its honours split between the hands: dummy's
// long suit is set up first, or the leader cashes the suit the right-hand
// opponent's high overcall left bare.
bool DevelopSuit(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (Done || !IsSuit(v) || DummyLongSuitBesideSideLong() || !DevSuitHonourCombination() || Pr(f, v, 1) < kTen ||
        ChooseCashingSuit(false))
        return false;
    // The entry's checks (the contract's margin, the opponents' length in
    // the entry suit) count only when partner has an entry.
    if (FindPartnerEntry(false)) {
        if (MakesContractWith(1) || (MakesContractWith(2) && PartnerHasTwoTopWinnersInChosenSuit())) return false;
        if (SideSuitLenOf(ChosenSuit) + PlayedCountChosen() >= 12) return false;
    }
    const i32 d = DummyLongSuit();
    TCallRec opp;
    OppFirstBid(opp);
    if (ContractLevelChar() == '3' && OppFirstBidByRHO() && opp.Level >= '3' && LetterToSuit(opp.Strain) == v && f.IsDecl &&
        IsSuit(d) && DealtCountOf(d) <= 2 && OwnRankChecked(d, 1) == 0 && SideDealtTopHonours(d, false) && Pr(f, d, 1) >= kQueen &&
        Pr(f, d, 3) == kTen && Pr(f, d, 4) != 0) {
        const i32 c = FindSuitToCash(d);
        if (IsSuit(c)) {
            ChosenSuit = c;
            DecideHeldTop(Done);
            SetDeclarerLeadPlan(CurSeat, c, false);
            return true;
        }
    }
    CurSuit = v;
    if (!DecideLowOrTop(Done)) CurSuit = f.SuitLedLast;
    return true;
}

// At six the long side suit missing its ace: the top card from the long
// fit, or the development suit after the opponents' high cards have gone.
bool SlamLongSuitMissingAce(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || !LongSideSuitMissingAce() || ContractLevelChar() != '6') return false;
    const i32 x = ChosenSuit;
    CurSuit = x;
    if (CombinedSuitLen() >= 9 && Pr(f, x, 1) >= kQueen && Pr(f, x, 3) != 0 && Out(x, kNine) && Out(x, kTen) &&
        OwnRankChecked(x, 1) == kJack && SuitUntouched(x)) {
        ChosenSuit = x;
        DecideHeldTop(Done);
    } else if (CombinedSuitLen() >= 9 && PartnerLongerInSuit() && OwnRankChecked(x, 1) >= kQueen && Pr(f, x, 1) >= kQueen) {
        ChosenSuit = x;
        DecideHeldTop(Done);
    } else if (PlayedRankOf(x, 1) != kAce && PlayedRankOf(x, 2) >= kJack && PlayedCountOf(x) >= 6 && f.IsDecl &&
               RhoOutOfSuit() && x == DummyLongSuit() && CombinedSuitLen() == 9 && DummyStartSuitLen() == 6 && Pr(f, x, 1) >= kJack &&
               DecideLowOrTop(Done)) {
    } else {
        CurSuit = f.SuitLedLast;
    }
    return true;
}

bool DummyCashesLongSuitAce(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || CurSeat != DummySeat() || !IsSuit(DummyLongSuit()) || !DummyLongSuitAceOutEntry()) return false;
    ChosenSuit = DummyLongSuit();
    DecideHeldTop(Done);
    return true;
}

bool QueenTenDoubleton(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindQueenTenDoubletonSuit() || ContractLevelChar() > '6') return false;
    const i32 s = ChosenSuit;
    if (OwnRankChecked(s, 1) < kQueen && DecideLowestCard(Done)) return true;
    ChosenSuit = s;
    if (!FindNineCardSuitWithTops()) {
        ChosenSuit = s;
        DecideHeldTop(Done);
    }
    return true;
}

bool LowInAQOutSuitAfterLhoBid(bool& Done, F&)
{
    if (Done || !OppFirstBidByLHO() || !FindAQOutSuitBothThree()) return false;
    return DecideLowestCard(Done);
}

// ---- The development suit's own rules: the first that fires goes on
// with the noted-suit rules. ----

bool DevSuitAceOut(bool& Done, F& f)
{
    const bool found = FindQueenSecondLongSuitAceOut() || (PlayedCountOf(DevSuit) >= 3 && DevSuitOnlyAceOut()) ||
                       (f.TricksDone == 1 && ContractLevelChar() == '3' && !SideHasMasterCard() && FindJackThirdOppKingThird());
    if (!found || ContractLevelChar() > '6') return false;
    const i32 s = ChosenSuit;
    if (f.TricksDone == 1 && s != f.SuitLedLast && SideSuitLenOf(f.SuitLedLast) >= 6) {
        ContinuePlan(f.SuitLedLast, Done);
        return true;
    }
    if (PlayedCountOf(s) >= 8 && !OwnsMasterIn(s) && DummyLongSuit() == 0 && FindAKQSuitJackOut()) {
        ContinuePlan(ChosenSuit, Done);
        return true;
    }
    ChosenSuit = s;
    if (OwnRankChecked(s, 1) < kQueen && !FindJackThirdOppKingThird()) {
        ChosenSuit = s;
        if (DecideLowestCard(Done)) return true;
    }
    ChosenSuit = s;
    if (SuitUntouched(s) && OwnRankChecked(s, 4) != 0 && OwnRankChecked(s, 3) >= kTen && Pr(f, s, 1) >= kTen && Out(s, kAce) && DecideLowestCard(Done))
        return true;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return true;
}

bool PartnerAceTenThird(bool& Done, F&)
{
    if (!FindPartnerAceTenThirdSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

bool SlamDummyLongDevSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit(), v = DevSuit;
    if (f.TricksDone >= 4 || !IsSuit(d) || !HoldsAtLeast(DummySeat(), d, 6) || ContractLevelChar() != '6') return false;
    if (PlayedRankOf(v, 1) >= kAce || OwnRankChecked(v, 1) == 0) return false;
    const bool ownKQ = OwnRankChecked(v, 1) == kKing && OwnRankChecked(v, 2) == kQueen;
    const bool partnerKQ = Pr(f, v, 1) == kKing && Pr(f, v, 2) == kQueen;
    if (!(ownKQ || partnerKQ) || SideDealtTopHonours(v, false)) return false;
    CurSuit = v;
    if (OwnRankChecked(v, 2) == kQueen && DecideOwnTopOfCurSuit(Done)) return true;
    DecideLowOrTop(Done);
    return true;
}

bool DoubletonHereAQOut(bool& Done, F&)
{
    if (TrickMargin <= 0 || ContractLevelChar() >= '6' || !FindAQOutSuitDoubletonHere() || ChosenSuit != DevSuit) return false;
    DecideHeldTop(Done);
    PlanLeadF = true;
    return true;
}

bool ThreeAcesAndPoints(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (TrickMargin != 0 || f.TricksDone != 1 || ContractLevelChar() != '3' || DealtCountOf(v) == 0 || v == ChosenSuit) return false;
    if (WinnerMemo.Seat != 0 || OpeningLd.Rank >= kSix || f.DealtLongLen >= 5) return false;
    i32 aces = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (DealtRankOf(s, 1) == kAce) ++aces;
    if (aces < 3 || SideHCPOfCurSeat() < 26) return false;
    CurSuit = v;
    DecideLowOrTop(Done);
    return true;
}

// At six, dummy's queen third in the development suit with both hands
// holding its honours and the ace out: dummy leads its low card.
bool BothHold(const F& f, i32 v)
{
    return SuitUntouched(v) && OwnRankChecked(v, 2) != 0 && Pr(f, v, 2) != 0 && OwnRankChecked(v, 1) >= kQueen && Pr(f, v, 1) >= kQueen && Out(v, kAce);
}
bool LeadLastOfDevSuit(bool& Done)
{
    ChosenSuit = DevSuit;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    return true;
}

bool SlamPartnerKingNoAces(bool& Done, F& f)
{
    const i32 v = DevSuit, d = DummyLongSuit();
    if (TrickMargin != 0 || ContractLevelChar() != '6' || f.TricksDone >= 3) return false;
    if (!FindPartnerKingSuitNoAces() || ChosenSuit == v) return false;
    if (!BothHold(f, v) || CurSeat != DummySeat() || !IsSuit(d) || OwnRankChecked(d, 3) != kQueen) return false;
    return LeadLastOfDevSuit(Done);
}

bool SlamDevSuitNinesUp(bool& Done, F& f)
{
    const i32 v = DevSuit, d = DummyLongSuit();
    if (ContractLevelChar() != '6' || f.TricksDone >= 3 || ChosenSuit != v || !BothHold(f, v) || CurSeat != DummySeat()) return false;
    if (!IsSuit(d) || CountSideNinesUp(d) != 5) return false;
    return LeadLastOfDevSuit(Done);
}

bool DevSuitAceGoneKingSecond(bool& Done, F& f)
{
    const i32 v = DevSuit, l = LongFitSuit;
    if (ContractLevelChar() != '3' || PlayedRankOf(v, 1) != kAce || Pr(f, v, 1) != kKing || Pr(f, v, 2) < kNine) return false;
    if (PlayedRankOf(v, 3) < kNine || OwnRankChecked(v, 1) == 0 || !f.IsDecl || !IsSuit(l) || OwnRankChecked(l, 2) == 0 || Pr(f, l, 2) != kKing)
        return false;
    if (!HasTwoSideVoids(true, false) || !HasTwoSideVoids(false, false) || !OppsDefeatWith(1, false)) return false;
    if (!NoOppShownOut(v) || SideSuitLenOf(v) + PlayedCountOf(v) < 10) return false;
    return LeadLastOfDevSuit(Done);
}

bool QueenUnderPartnerKingJack(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (ContractLevelChar() != '3' || !SuitUntouched(v) || Pr(f, v, 1) != kKing || Pr(f, v, 2) != kJack || OwnRankChecked(v, 1) != kQueen) return false;
    if (OwnRankChecked(v, 4) != 0 || !f.IsDecl || LongFitSuit != 0 || OppsDefeatWith(1, false) || !NoOppShownOut(v)) return false;
    CurSuit = v;
    if (SideSuitLenOf(v) < 6 || !PartnerSameLenInSuit()) return false;
    ChosenSuit = v;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool DevSuitChain(bool& Done, F&)
{
    DevSuitLeadRules(Done);
    if (FindNineCardSuitWithTops()) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    if (Done) {
        // The running suit's card replaces the one chosen; ChosenSuit is
        // kept when the finder finds none.
        const i32 keptSuit = ChosenSuit, keptIdx = ChosenCardIdx;
        if (!LeadTowardPartnerRunningSuit()) {
            ChosenSuit = keptSuit;
            ChosenCardIdx = keptIdx;
        }
    }
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kDevSuitRules[] = {
    DevSuitAceOut,        PartnerAceTenThird,       SlamDummyLongDevSuit, DoubletonHereAQOut,
    ThreeAcesAndPoints,   SlamPartnerKingNoAces,    SlamDevSuitNinesUp,   DevSuitAceGoneKingSecond,
    QueenUnderPartnerKingJack, DevSuitChain,
};

// ---- The noted suit and late cashing. ----

bool NotedSuitPartnerRuns(bool& Done, F& f)
{
    if (Done) return false;
    if (AdvancedLevel() && TrickMargin > 0 && IsSuit(NTLdSuitNote) && NTLdSuitNoteOneOppOut() && LongSeatOfCurSuit() == f.Partner && DecideOwnTopOfCurSuit(Done)) {
        ChosenCardIdx = 1;
        return true;
    }
    CurSuit = f.SuitLedLast;
    return false;
}

bool NotedSuit(bool& Done, F& f)
{
    const i32 n = NTLdSuitNote;
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || !IsSuit(n)) return false;
    CurSuit = n;
    ChosenSuit = n;
    const bool partnerLong = LongSeatOfCurSuit() == f.Partner;
    if (PartnerTopIsWinner(false) && OwnRankChecked(n, 3) == 0 && OwnRankChecked(n, 1) >= kQueen && SuitMarkedLong(n) &&
        SideDealtTopHonours(n, false) && PartnerLongerInSuit() && DecideOwnTopOfCurSuit(Done))
        return true;
    if (partnerLong && PartnerTopIsWinner(false) && OwnRankChecked(n, 2) != 0 && AreRanksEquivalent(Pr(f, n, 1), OwnRankChecked(n, 1)) &&
        PartnerTopTwoAreWinners() && DecideOwnTopOfCurSuit(Done))
        return true;
    ChosenSuit = n;
    if (partnerLong && PartnerTopIsWinner(false) && DecideLowestCard(Done)) return true;
    CurSuit = n;
    if (LongSeatOfCurSuit() == CurSeat && OwnsMasterIn(n) && DecideOwnTopOfCurSuit(Done)) return true;
    CurSuit = f.SuitLedLast;
    return false;
}

bool SlamCashBesideVoid(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || f.TricksDone < 8 || ContractLevelChar() != '6' || !FindVoidSideSuit()) return false;
    if (Pr(f, CurSuit, 1) != 0 || !MemoSuitReadyToCash()) return false;
    ChosenSuit = FindSuitToCash(ChosenSuit);
    if (!IsSuit(ChosenSuit)) return false;
    DecideHeldTop(Done);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

bool LateCashBesideHonours(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || f.TricksDone < 8) return false;
    if (!(ContractLevelChar() >= '6' || OppsDefeatWith(1, false)) || !CashMasterBesideHonourSuit(Done)) return false;
    const i32 c = ChosenSuit;
    i32 a = 0, b = 0;
    if (ContractLevelChar() >= '6' && f.TricksDone < 12 && OppsDefeatWith(1, false) && FindTwoSuitsHeld(a, b) && !OwnsMasterIn(a) &&
        !OwnsMasterIn(b) && !PartnerTopTwoAreWinners() && FindFinesseTowardPartner(false) && DecideLowOrTop(Done))
        return true;
    ChosenSuit = c;
    if (OwnRankChecked(c, 1) >= kKing && Pr(f, c, 1) >= kKing && Pr(f, c, 2) != 0 && OwnRankChecked(c, 2) == kJack && Out(c, kQueen) && DecideLowestCard(Done))
        return true;
    ChosenSuit = c;
    if (OwnRankChecked(c, 2) != 0 && OwnRankChecked(c, 2) <= kQueen && Pr(f, c, 2) <= kQueen) {
        SetDeclarerLeadPlan(CurSeat, c, LeadPlan.DeclMark);
        return true;
    }
    const i32 cash = FindSuitToCash(c);
    if (IsSuit(cash) && Pr(f, cash, 1) == 0 && !HasEntrySuitOutside(true)) {
        ChosenSuit = cash;
        DecideHeldTop(Done);
        return true;
    }
    if (Pr(f, c, 1) > OwnRankChecked(c, 1) && IsSuit(cash) && Pr(f, cash, 1) != 0 && Pr(f, cash, 2) == 0 && OwnRankChecked(c, 2) == 0 &&
        Pr(f, c, 1) != 0 && Pr(f, c, 2) == 0) {
        ChosenSuit = cash;
        DecideHeldTop(Done);
        return true;
    }
    if (IsSuit(cash) && OppsDefeatWith(1, false) && FindTwoSuitsHeld(a, b)) {
        const auto fits = [](i32 s) { return IsSuit(s) && OwnsMasterIn(s) && SideDealtTopHonours(s, false) && PlayedRankOf(s, 1) < kJack; };
        const i32 s = fits(a) ? a : fits(b) ? b : 0;
        if (s != 0) {
            ChosenSuit = s;
            CurSuit = s;
            if (PartnerTopIsWinner(true) && Pr(f, s, 3) == 0 && OwnRankChecked(s, 3) != 0 && DecideLowestCard(Done)) return true;
            ChosenSuit = s;
            if (!Done) DecideHeldTop(Done);
            return true;
        }
    }
    ChosenSuit = c;
    if (TrickMargin > 1 && !OppsDefeatWith(1, false) && FindFinesseTowardPartner(true) && NoOppShownOut(CurSuit) &&
        !PartnerLacksMasterOutside(ChosenSuit, false) && DecideLowOrTop(Done))
        return true;
    return true;
}

bool LateLowInOpeningSuit(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || f.TricksDone < 10) return false;
    if (!(ContractLevelChar() >= '6' || OppsDefeatWith(1, false)) || !CurSuitIsOpeningLdSuit() || PickLongSuitBySeatMarks() != 0)
        return false;
    return DecideLowestCard(Done);
}

bool MasterLeadsToPartner(bool& Done, F&)
{
    i32 a = 0, b = 0;
    if (Done || !FindTwoSuitsHeld(a, b) || !(OwnsMasterIn(a) || OwnsMasterIn(b)) || !EverySuitLeadsToPartner()) return false;
    ChosenSuit = OwnsMasterIn(a) ? a : b;
    Done = true;
    ChosenCardIdx = 1;
    return true;
}

bool SlamCashBesideKingFinesse(bool& Done, F&)
{
    if (Done || TrickMargin <= 0 || ContractLevelChar() < '6' || !FindKingFinesseLd() || !ChooseCashingSuit(false)) return false;
    DecideHeldTop(Done);
    return true;
}

bool SlamSevenCardSuitWithJack(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || ContractLevelChar() < '6' || LongFitSuit != 0 || !FindKingFinesseLd()) return false;
    const i32 s = FindSevenCardSuitWithJack();
    if (!IsSuit(s)) return false;
    ChosenSuit = s;
    if (OwnRankChecked(s, 2) == kJack && DecideLowestCard(Done)) {
        LeadPlan.DeclSeat = f.Partner;
    } else {
        ChosenSuit = s;
        DecideHeldTop(Done);
        LeadPlan.DeclSeat = CurSeat;
    }
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = true;
    return true;
}

bool KingFinesseCard(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || !(ContractLevelChar() >= '6' || OppsDefeatWith(1, false)) || !FindKingFinesseLd())
        return false;
    const i32 l = LongFitSuit;
    if (IsSuit(l) && l != ChosenSuit && CombinedSuitLenOf(l) >= 9) return false;
    if (WinnerMemoNamesLeaderIn(f.SuitLedLast)) return false;
    CurSuit = ChosenSuit;
    LeadCdInSuitRules(Done);
    return true;
}

bool SeatMarkedLongSuit(bool& Done, F&)
{
    if (Done) return false;
    const i32 s = PickLongSuitBySeatMarks();
    if (s == 0) return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool SingletonOfLongSuitToEntry(bool& Done, F&)
{
    if (Done || !FindLongSuitFourthHonour(-1, false) || OwnRankChecked(CurSuit, 1) == 0 || OwnRankChecked(CurSuit, 2) != 0) return false;
    const i32 s = CurSuit;
    if (ChooseLowOrTopCd() <= 0 || !FindPartnerEntry(false)) return false;
    Done = true;
    ChosenSuit = s;
    CurSuit = s;
    PlanSuits[0] = s;
    return true;
}

// The long suit missing the ace and king: low toward the side's long suit,
// the plan from a doubleton, the later rules, a finesse, or the suit led to
// partner.
bool LongSuitAKOut(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || OpeningLdAceMarkedSuit() != 0 || !FindLongSuitAKOut()) return false;
    const i32 o = OpeningLd.Suit;
    const i32 l = LongestSideLongSuit(true);
    if (f.TricksDone < 3 && IsSuit(o) && DealtCountOf(o) <= 2 && Pr(f, o, 2) == 0 && IsSuit(l) &&
        SideDealtTopHonours(l, false) && FindAceThirdOppQueenThird() && DecideLowestCard(Done)) {
        PlanSuits[0] = l;
        SetDeclarerLeadPlan(0, 0, LeadPlan.DeclMark);
        return true;
    }
    const i32 c = ChosenSuit;
    if (SuitUntouched(c) && DealtCountOf(c) <= 2 && OwnRankChecked(c, 2) != 0 && OwnRankChecked(c, 3) == 0 && FindPartnerEntry(true) &&
        !PartnerEntryOutsideSuit(false) && FindLongSuitAKOut() && DecideLowestCard(Done)) {
        PlanSuits[0] = ChosenSuit;
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
        return true;
    }
    ChosenSuit = c;
    if (LongestSideLongSuit(true) == PlanSuits[0]) {
        LaterLeadRules(Done);
        return true;
    }
    if (f.TricksDone == 1 && PartnerTopIsWinner(false) && SideSuitLen() < 3 && FindFinesseTowardPartner(false) &&
        DecideLowOrTop(Done))
        return true;
    ChosenSuit = c;
    if (ContractLevelChar() <= '3' && FindAKJxOppNineEight() && !PartnerLacksMasterOutside(ChosenSuit, false)) {
        DecideHeldTop(Done);
        return true;
    }
    ChosenSuit = c;
    LeadChosenSuitToPartner(Done);
    return true;
}

bool RunSideLongSuit(bool& Done, F& f)
{
    const i32 v = DevSuit;
    if (Done || !IsSuit(v) || !DummyLongSuitBesideSideLong() || !DevSuitHonourCombination() || Pr(f, v, 1) < kTen)
        return false;
    RunSideLongSuitRules(Done);
    return true;
}

// Before the ninth trick: the longer of two suits partner's master runs,
// partner's long suit without an entry, else the extra lead rules.
void TwoSuitsOrExtraRules(bool& Done, F& f)
{
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b)) {
        const auto runs = [](i32 x, i32 y) {
            return IsSuit(x) && CombinedSuitLenOf(x) > CombinedSuitLenOf(y) && PartnerHoldsMasterIn(x) &&
                   MakesContractWith(SideSuitLenOf(x) - CurSeatSuitLenOf(x));
        };
        const bool aRuns = a != CurSuit && runs(a, b);
        const bool bRuns = b != CurSuit && runs(b, a);
        if (aRuns || bRuns) {
            CurSuit = CombinedSuitLenOf(a) > CombinedSuitLenOf(b) ? a : b;
            ContinuePlan(CurSuit, Done);
            return;
        }
    }
    if (f.AnyLongMark && PartnerLongSuitKingSecondNoEntry() && DecideLowestCard(Done)) {
        PlanSuits[0] = ChosenSuit;
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
        return;
    }
    OffNTExtraRules(Done, f.StopF, f.SkipF);
    if (f.SkipF) f.Resume = TNTDeclResume::TenaceBlock;
}

using Rule = RuleFn<F>;

constexpr Rule kOpeningRules[] = {
    DevelopSuit, SlamLongSuitMissingAce, DummyCashesLongSuitAce, QueenTenDoubleton, LowInAQOutSuitAfterLhoBid,
};

constexpr Rule kLateRules[] = {
    NotedSuitPartnerRuns, NotedSuit,          SlamCashBesideVoid,       LateCashBesideHonours,
    LateLowInOpeningSuit, MasterLeadsToPartner, SlamCashBesideKingFinesse, SlamSevenCardSuitWithJack,
    KingFinesseCard,      SeatMarkedLongSuit, SingletonOfLongSuitToEntry, LongSuitAKOut,
    RunSideLongSuit,
};

} // namespace

void NTDeclDevSuitBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    if (f.Resume != TNTDeclResume::None) return;
    for (Rule r : kOpeningRules) r(Done, f);
    if (!Done && IsSuit(DevSuit))
        for (Rule r : kDevSuitRules)
            if (r(Done, f)) break;
    for (Rule r : kLateRules) r(Done, f);
    if (!Done && f.TricksDone < 9) TwoSuitsOrExtraRules(Done, f);
}

} // namespace kestrix
