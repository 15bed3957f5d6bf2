// The tenace and entry rules of the declaring side's notrump leads: leads
// toward partner's tenaces, the recorded lead plan continued, cashing, the
// finesse suit handed to the later lead rules, then partner's ace as an
// entry when CurSeat holds none and the slam leads of the marked suits.
// The first group's rules that fire go on at the second group; those of the
// second group go on at the defence-aware block.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/chosen_suit_ten_nine_under_lead.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_master_seven_fit_mid_suit.h"
#include "play/predicates/find_partner_ace_suit_kq_out.h"
#include "play/notrump/find_partner_ak_or_aq_suit.h"
#include "play/notrump/find_partner_kxx_low_opp_suit.h"
#include "play/notrump/find_tops_over_qj_out_suit.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/first_nt_slam_marked_suit.h"
#include "play/notrump/longer_tenace_suit_beside_chosen.h"
#include "play/notrump/low_to_partner_in_slam_suit.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/partner_aq_tenace_suit_under_honour.h"
#include "play/notrump/plan_partner_master_jack_top.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;

bool Dummy(const F& f) { return !f.IsDecl; }
bool RhoOpenedAlone() { return OppFirstBidByRHO() && OppOvercaller() == ' '; }
bool OppsMadeNoBid()
{
    TCallRec bid;
    OppFirstBid(bid);
    return bid.Level == ' ';
}


// ---- Toward partner's tenaces, the recorded plan, cashing. A rule that
// fires goes on at the second group. ----

bool TopOverPartnerAQ(bool& Done, F&)
{
    if (Done || TrickMargin <= 0 || OppsDefeatWith(1, false) || FindAQTenaceSuit(0) == 0 || !ChosenSuitTenNineUnderLead())
        return false;
    DecideHeldTop(Done);
    return true;
}

// Low toward the longer of two tenaces; when partner's top card does not
// beat the low card it stays chosen without deciding.
bool LowTowardLongerTenace(bool& Done, F& f)
{
    if (Done || TrickMargin <= 0 || OppsDefeatWith(1, false) || FindAQTenaceSuit(0) == 0 ||
        !LongerTenaceSuitBesideChosen() || !ChooseLowestCd())
        return false;
    if (Pr(f, ChosenSuit, 1) > OwnRankChecked(ChosenSuit, ChosenCardIdx)) Done = true;
    return Done;
}

bool LowToEntryAfterQueenLead(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || OppsDefeatWith(1, false) || PlayedCountChecked(s) >= 6 || LastTrick[1].Seat != CurSeat ||
        LastTrick[2].Rank < kQueen)
        return false;
    if (!(Pr(f, s, 1) >= kNine || (PHolds(f, s, 1) && OwnRankChecked(s, 1) >= kNine)) || !HasMasterCard()) return false;
    if (OwnRankChecked(s, 2) == 0 || !Out(s, OwnRankChecked(s, 2) - 1) || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool LowTowardTenaceBesideKingJack(bool& Done, F& f)
{
    if (Done || TrickMargin <= 0 || f.TricksDone >= 3 || FindAQTenaceSuit(0) == 0) return false;
    const i32 s = ChosenSuit;
    if (!OwnHolds(s, 1) || OwnRankChecked(s, DeclarerLen(f, s)) >= Pr(f, s, 1) || !FindKingOppJackSevenSuit()) return false;
    return DecideLowestCard(Done);
}

// The recorded plan's suit when CurSeat holds it: low once an opponent is
// out, low toward partner's ten in the finesse position, else the top card
// (withdrawn again when the side has no master there).
bool ContinueRecordedPlan(bool& Done, F& f)
{
    const i32 p = LeadPlan.DeclSuit;
    if (Done || !IsSuit(p) || !OwnHolds(p, 1) || LeadPlan.DeclSeat != CurSeat) return false;
    CurSuit = p;
    ChosenSuit = p;
    if (PlayedExactly(p, 8) && SideSuitLenOf(p) == 3 && !PHolds(f, p, 2) && Pr(f, p, 1) > OwnRankChecked(p, 2) &&
        !SideHasMasterCard() && OppOutOfCurSuit() && DecideLowestCard(Done))
        return true;
    ChosenSuit = p;
    const i32 q = PlanSuits[0];
    const i32 ownLen = HeldCount(CurSeat, p);
    if (LeadPlan.DeclMark && f.TricksDone < 5 && f.IsDecl && IsSuit(q) && q != p && PlayedCountChecked(q) >= 8 &&
        PlayedRankOf(q, 2) == kKing && IsOneTopHonourOut(true, false) && q == DummyLongSuit() && !OwnHolds(q, 1) &&
        Pr(f, p, 2) >= kTen && ownLen >= 2 && OwnRankChecked(p, ownLen) < Pr(f, p, 2) && DecideLowestCard(Done))
        return true;
    ChosenSuit = p;
    DecideHeldTop(Done);
    if (!(OwnHolds(p, 2) && PHolds(f, p, 2))) {
        LeadPlan.DeclSuit = 0;
        LeadPlan.DeclSeat = 0;
        CurSuit = p;
        if (!SideHasMasterCard()) Done = false;
    }
    return true;
}

bool TopOverQueenJackOut(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindTopsOverQJOutSuit()) return false;
    DecideHeldTop(Done);
    return true;
}

bool DealtLongSuitQueenThird(bool& Done, F& f)
{
    const i32 dl = f.DealtLongSuit;
    if (Done || f.DealtLongLen < 6 || DealtRankOf(dl, 3) != kQueen || OwnRankChecked(dl, 1) < kQueen || PHolds(f, dl, 1) ||
        !FindFinesseTowardPartner(false) || HasEntrySuitOutside(false))
        return false;
    CurSuit = dl;
    ChosenSuit = dl;
    DecideHeldTop(Done);
    PlanSuits[0] = dl;
    PlanActiveF = true;
    return true;
}

bool LowInLastSuitBeforeContract(bool& Done, F& f)
{
    if (Done || !ChooseCashingSuit(false) || !HoldsOnlyOneSuit()) return false;
    const i32 c = ChosenSuit;
    if (!OppOutOfSuitOf(c) || !OwnHolds(c, 3) || OppsDefeatWith(1, false) || !IsOneTopHonourOut(true, true) ||
        OwnRankChecked(c, 2) < kTen || MakesContractWith(1) || !MakesContractWith(DeclarerLen(f, c) - 1))
        return false;
    ChosenSuit = c;
    return DecideLowestCard(Done);
}

// A short cashing suit waits: the second group follows with no card.
bool ShortCashingSuitWaits(bool& Done, F&)
{
    if (Done || !BelowSixLevel() || !ChooseCashingSuit(false)) return false;
    const i32 s = ChosenSuit;
    return PlayedCountChecked(s) < 9 && CombinedSuitLenOf(s) < 7;
}

bool NoteLongCashingSuit(bool& Done, F& f)
{
    if (Done || !ChooseCashingSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (f.TricksDone >= 5 || PlayedCountChecked(s) >= 5 || CombinedSuitLenOf(s) < 7 || HasTwoTopWinnersInChosenSuit() ||
        PHolds(f, s, 1))
        return false;
    SuitMemo = s;
    return true;
}

bool CashSuit(bool& Done, F&)
{
    if (Done || !ChooseCashingSuit(false)) return false;
    DecideHeldTop(Done);
    return true;
}

// Dummy's untouched six-card suit, nine together: low from declarer's
// length, and the suit is kept.
bool DummyLongSuitKept(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !Dummy(f) || !IsSuit(d) || DealtCountOf(d) != 6 || !SuitUntouched(d) || SideSuitLenOf(d) != 9 ||
        !SideDealtTopHonours(OpeningLd.Suit, true))
        return false;
    if (!DecideHeldSlot(d, DeclarerLen(f, d), Done)) return false;
    KeepSuit = d;
    return true;
}

bool DummyPlansSideLongSuit(bool& Done, F& f)
{
    if (Done || !Dummy(f) || f.TricksDone != 1 || OwnHolds(f.SuitLedLast, 1) || CombinedSuitLen() >= 5 ||
        !FindFinesseTowardPartner(false))
        return false;
    const i32 d = CurSuit;
    if (d != DummyLongSuit() || DealtCountOf(d) < 6 || HasMasterCard()) return false;
    const i32 l = LongestSideLongSuit(false);
    if (!IsSuit(l) || l == CurSuit || !OwnHolds(l, 1) || IsSuit(FindSuitToCash(l))) return false;
    ContinuePlan(l, Done);
    return true;
}

bool PlanLongFitBeforeFinesse(bool& Done, F& f)
{
    if (Done || RhoOpenedAlone() || TrickMargin != 0 || f.TricksDone >= 3 || !FindFinesseTowardPartner(false)) return false;
    const i32 l = LongestSideLongSuit(false);
    if (!IsSuit(l) || CombinedSuitLenOf(l) < 9) return false;
    ContinuePlan(LongestSideLongSuit(true), Done);
    return true;
}

// At three, the left-hand opponent's overcall: the dealt minor's ten led
// through him, partner's king second behind it.
bool TenThroughOvercaller(bool& Done, F& f)
{
    const i32 dl = f.DealtLongSuit;
    if (Done || !AdvancedLevel() || ContractLevelChar() != '3' || TrickMargin != 0 || f.TricksDone >= 3) return false;
    if (OppOvercaller() != SeatToLetter(LhoOf(CurSeat)) || f.DealtLongLen < 5 || !IsMinorSuit(dl)) return false;
    if (Pr(f, dl, 2) != kKing || Pr(f, dl, 3) == 0 || Pr(f, dl, 3) >= kTen || OwnRankChecked(dl, 1) != kTen) return false;
    const i32 l = LongestSideLongSuit(false);
    if (!IsSuit(l) || l == dl || OwnRankChecked(l, 4) != kJack || CombinedSuitLenOf(dl) < 9 || !FindVoidSideSuit() ||
        PartnerTopIsWinner(true) || !IsOppVul() || !FindFinesseTowardPartner(false))
        return false;
    SuitMemo = CurSuit;
    TargetOpponent = SeatToLetter(LhoOf(CurSeat));
    ChosenSuit = dl;
    DecideHeldTop(Done);
    return true;
}

bool LowTowardPartnerAQx(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 3 || ContractLevelChar() != '3' || TrickMargin <= 0 || !PartnerAQxSuitKingOut() ||
        !SuitUntouched(ChosenSuit) || !IsSuit(FindSuitToCash(ChosenSuit)) || !DecideLowestCard(Done))
        return false;
    PlanLeadF = true;
    return true;
}

// The finesse suit toward partner: the slam leads beside the side's long
// fit, the long fit as the plan, else the suit's own lead rules (a choice
// they make early in a part score is given up for the dealt long suit).
bool FinesseTowardPartnerRules(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || RhoOpenedAlone() || !FindFinesseTowardPartner(false)) return false;
    const i32 fs = CurSuit;
    if (SuitMemo == fs) return false;
    const i32 l = LongFitSuit;
    const bool fitReady = IsSuit(l) && SuitUntouched(l) && l != fs && SideDealtTopHonours(l, false);
    if (ContractLevelChar() == '6' && OppsMadeNoBid() && f.TricksDone == 1 && TrickMargin == 0 && fitReady && FindOtherSideAKQSuit()) {
        const i32 y = ChosenSuit;
        if (DealtRankOf(y, 3) == kQueen && PartnerSuitLenCounted(true) == 3 && SuitUntouched(y)) {
            ChosenSuit = y;
            DecideHeldTop(Done);
            SetDeclarerLeadPlan(CurSeat, y, false);
            return true;
        }
    }
    const i32 d = DummyLongSuit();
    if (ContractLevelChar() == '6' && OppsMadeNoBid() && f.TricksDone == 3 && TrickMargin == 0 && fitReady && l == d && Dummy(f) &&
        FindOtherSideAKQSuit()) {
        const i32 y = ChosenSuit;
        if (DealtRankOf(y, 3) == kQueen && PlayedRankOf(y, 2) == kKing && SuitUntouched(d) && SideDealtTopHonours(d, false) &&
            DealtRankOf(d, 2) >= kQueen && Pr(f, d, 1) >= kQueen && SideSuitLenOf(d) == 8) {
            ChosenSuit = l;
            DecideHeldTop(Done);
            PlanSuits[0] = l;
            PlanActiveF = true;
            return true;
        }
    }
    if (fitReady) {
        ContinuePlan(l, Done);
        return true;
    }
    LeadCdInSuitRules(Done);
    const i32 dl = f.DealtLongSuit, c = CurSuit;
    if (Done && DevSuit == f.SuitLedLast && !HasMasterIn(f.SuitLedLast) && Out(c, kKing) && Out(c, kJack) &&
        Out(c, kTen) && f.TricksDone < 3 && ContractLevelChar() < '3' && f.DealtLongLen >= 5 && f.IsDecl &&
        CountSideNinesUp(dl) >= 5 && c != dl && CombinedSuitLenOf(dl) >= 8 && CombinedSuitLenOf(dl) >= CombinedSuitLen() &&
        !PHolds(f, dl, 4)) {
        Done = false;
        ContinuePlan(dl, Done);
    }
    return true;
}

bool LateTenaceUnderPartnerAQ(bool& Done, F& f)
{
    if (Done || f.TricksDone < 8) return false;
    const i32 t = PartnerAQTenaceSuitUnderHonour();
    if (!IsSuit(t) || OppsDefeatWith(1, false) || FindPartnerEntry(false)) return false;
    CurSuit = t;
    const i32 top = OwnRankChecked(t, 1), ptop = Pr(f, t, 1);
    if (HasMasterCard() && t == LongFitSuit && (ptop == top - 2 || (ptop == top - 3 && ptop == OwnRankChecked(t, 2) - 1)) &&
        LowOrTopInCurSuit(Done))
        return true;
    CurSuit = f.SuitLedLast;
    return true;
}

// ---- Partner's ace as the entry, the slam leads. A rule that fires goes
// on at the defence-aware block. ----

bool MasterWherePartnerVoid(bool& Done, F& f)
{
    if (Done || !FindMasterPartnerVoid() || CurSuit == f.SideBidHonourSuit || MasterPlusOtherWinner()) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The suit partner heads with A-K or A-Q, CurSeat's top card the jack and
// partner three cards or more there.
bool PartnerAKQSuitOverJack(const F& f)
{
    if (!FindPartnerAKOrAQSuit()) return false;
    const i32 s = ChosenSuit;
    return OwnRankChecked(s, 1) == kJack && PHolds(f, s, 3);
}

bool SlamStaymanPlan(bool& Done, F& f)
{
    const i32 sl = f.SuitLedLast;
    if (Done || f.TricksDone != 1 || ContractLevelChar() != '6' || !Dummy(f) || OwnRankChecked(sl, 1) >= kTen || Pr(f, sl, 3) < kJack ||
        !SideUsedStayman() || !PartnerAKQSuitOverJack(f))
        return false;
    ContinuePlan(sl, Done);
    return true;
}

bool DummyLowFromAQLongSuit(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || f.TricksDone != 1 || !Dummy(f) || !PartnerAKQSuitOverJack(f)) return false;
    const i32 s = ChosenSuit, d = DummyLongSuit();
    if (!IsSuit(d) || d == s || OwnRankChecked(d, 1) != kAce || OwnRankChecked(d, 2) != kQueen || !PHolds(f, d, 2) || Pr(f, d, 1) >= kJack ||
        DealtCountOf(d) < 6 || CombinedSuitLenOf(d) != 8 || !FindVoidSideSuit() || !FindPartnerEntry(true) ||
        PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    return DecideHeldSlot(d, DeclarerLen(f, d), Done);
}

bool DummyLowTowardKJ(bool& Done, F& f)
{
    if (Done || TrickMargin != 0 || f.TricksDone >= 4 || !BelowSixLevel() || !Dummy(f) || !PartnerAKQSuitOverJack(f) ||
        !FindPartnerKJSuitAQOut())
        return false;
    return DecideLowestCard(Done);
}

bool DummyJackToPartnerAK(bool& Done, F& f)
{
    if (Done || !Dummy(f) || FindPartnerKJSuitAQOut() || !PartnerAKQSuitOverJack(f)) return false;
    // The finder names CurSeat's top card, the jack.
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

bool LowFromLongHonourSuit(bool& Done, F& f)
{
    if (Done || !FindPartnerAKOrAQSuit()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHolds(s, 3) || OwnRankChecked(s, 1) < kQueen || PHolds(f, s, 3) || !(IsChosenSuitSideLong() || ChosenSuitTopFourMark()))
        return false;
    return DecideLowestCard(Done);
}

bool LowAfterLhoShowsOut(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || !PHolds(f, s, 1) || !HasMasterCard() || !IsCurSuitSideLong() || MasterPlusOtherWinner() ||
        !LhoOutOfSuit())
        return false;
    // The left-hand opponent is out: the second card compared is partner's.
    if (Pr(f, s, 2) >= OwnRankChecked(s, 2) || !Out(s, OwnRankChecked(s, 1) - 1) || OppsOutOfLedSuit() || !PartnerShorterInSuit() ||
        !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

bool TopOfTwoSuitsMaster(bool& Done, F& f)
{
    i32 a = 0, b = 0;
    if (Done || !FindTwoSuitsHeld(a, b)) return false;
    bool qualifies = false;
    for (i32 s : {a, b}) {
        if (!IsSuit(s) || !HasMasterIn(s) || DealtCountOf(s) < 4 || DealtRankOf(s, 2) < kQueen ||
            CombinedSuitLenOf(s) != 8 || PlayedCountChecked(s) >= 5 || Pr(f, s, 2) < kNine || !SideDealtTopHonours(s, false) ||
            PartnerLacksMasterOutside(s, false))
            continue;
        qualifies = true;
        break;
    }
    if (!qualifies || !FindSharedSuitLackingMaster(false)) return false;
    const i32 c = HasMasterIn(b) ? b : a;
    if (!DecideHeldSlot(c, 1, Done)) return false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

bool LowTowardPartnerKing(bool& Done, F&)
{
    if (Done || !FindPartnerKxxLowOppSuit()) return false;
    const i32 s = ChosenSuit;
    if (CombinedSuitLenOf(s) < 7 || !ChooseLowestCd()) return false;
    if (!OwnHolds(s, 3) && CountSideNinesUp(s) >= 3) ChosenCardIdx = 1;
    Done = true;
    return true;
}

// CurSeat holds no ace: partner's ace is the entry.
bool PartnerAceAndOwnWinner()
{
    return HoldsNoAce() && FindPartnerAceSuit() && FindOwnWinningTopSuit(true);
}

bool LowInSuitOneCardOut(bool& Done, F&)
{
    if (Done || !PartnerAceAndOwnWinner() || TenaceAtRiskInChosenSuit() || OppsDefeatWith(1, false) ||
        !FindSuitOneCardOut())
        return false;
    return DecideLowestCard(Done);
}

bool LowInMasterSevenFit(bool& Done, F&)
{
    if (Done || !HoldsNoAce() || !FindPartnerAceSuit() || !FindMasterSevenFitMidSuit() || TenaceAtRiskInChosenSuit() ||
        OppsDefeatWith(1, false))
        return false;
    return DecideLowestCard(Done);
}

bool DummyFinessesOwnWinnerSuit(bool& Done, F& f)
{
    if (Done || !HoldsNoAce() || !FindPartnerAceSuit() || !Dummy(f) || !FindOwnWinningTopSuit(true)) return false;
    const i32 d = ChosenSuit;
    if (TenaceAtRiskInChosenSuit() || !SuitUntouched(d) || OppsDefeatWith(1, false) || SideDealtTopHonours(d, false) ||
        !SideDealtTopHonours(d, true) || CombinedChosenSuitLen() < 8 || !DecideLowestCard(Done))
        return false;
    PlanLeadF = true;
    FinesseSuit = d;
    PlanActiveF = true;
    PlanSuits[0] = d;
    return true;
}

bool SlamTopOverTenNine(bool& Done, F& f)
{
    if (Done || ContractLevelChar() < '6' || f.TricksDone > 6 || NoMasterSuit != 0 || !FindAKxxOppositeT9xSuit()) return false;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

void PlanDummyLongSuit(bool& Done)
{
    CurSuit = DummyLongSuit();
    PlanSuits[0] = DummyLongSuit();
    LaterLeadRules(Done);
}

bool ContinuePlannedDummySuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || ContractLevelChar() != '3' || !PartnerAceAndOwnWinner() || TenaceAtRiskInChosenSuit() || !f.IsDecl ||
        !IsSuit(d) || d != LeadPlan.DeclSuit || !OwnHolds(d, 1) || !PHolds(f, d, 3) ||
        13 - PlayedCountChecked(d) - SideSuitLenOf(d) > 1 || OppsDefeatWith(1, false))
        return false;
    PlanDummyLongSuit(Done);
    return true;
}

bool DummyQueenUnderPartnerAce(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || f.TricksDone <= 3 || !HoldsNoAce() || TenaceAtRiskInChosenSuit() || !IsSuit(d) || !SuitUntouched(d) ||
        !Dummy(f) || LongFitSuit != d || CombinedSuitLenOf(d) < 9 || Pr(f, d, 1) != kAce || OwnRankChecked(d, 1) != kQueen ||
        !Out(d, kKing) || !Out(d, kJack) || DealtCountOf(d) > 5)
        return false;
    PlanDummyLongSuit(Done);
    return true;
}

bool PlanBesideBothVoid(bool& Done, F& f)
{
    if (Done || f.TricksDone < 5 || !FindVoidSideSuit() || PHolds(f, ChosenSuit, 1) || !PartnerAceAndOwnWinner() ||
        !FindPartnerAKJTripleSuit() || !SuitUntouched(ChosenSuit))
        return false;
    const i32 m = FirstSolidMidFitSuit();
    if (!IsSuit(m) || PlayedCountChecked(m) >= 8 || OwnRankChecked(m, 1) < kQueen) return false;
    const i32 c = FindSuitToCash(m);
    if (!IsSuit(c) || !SideDealtTopHonours(m, true)) return false;
    CurSuit = c;
    PlanSuits[0] = c;
    LaterLeadRules(Done);
    return true;
}

bool DummyPlansLongSuitAtRisk(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || !Dummy(f) || !IsSuit(d) || d != f.SuitLedLast || PlayedCountChecked(d) < 8 || !OwnHolds(d, 3) ||
        !PartnerAceAndOwnWinner())
        return false;
    const i32 c = ChosenSuit;
    const i32 slot = DeclarerLen(f, c);
    if (!PHolds(f, c, 1) || slot < 1 || Pr(f, c, slot) == 0 || Pr(f, c, slot) >= OwnRankChecked(c, 1) || IsSuit(FindSuitToCash(c)) ||
        !TenaceAtRiskInChosenSuit())
        return false;
    PlanDummyLongSuit(Done);
    return true;
}

bool DummyFinesseTowardPartnerAce(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !BelowSixLevel() || !Dummy(f) || !IsSuit(d) || d != f.SuitLedLast || PlayedCountChecked(d) < 7 ||
        PlayedRankOf(d, 3) != kQueen || DealtCountOf(d) < 6 || !LhoOutOfSuitOf(d) || !PartnerAceAndOwnWinner() ||
        TenaceAtRiskInChosenSuit() || !FindPartnerAceSuitKQOut())
        return false;
    if (!DecideHeldTop(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

// The first four tests that keep the own winning suit S back.
bool OwnWinnerHeldBack(const F& f, i32 s)
{
    if (HasTwoTopWinnersInChosenSuit() && PHolds(f, s, 2) && Pr(f, s, 2) < kJack &&
        HeldCount(f.Partner, s) < DeclarerLen(f, s))
        return true;
    if (!PHolds(f, s, 2) && OwnHolds(s, 2) && PartnerTopIsWinner(true)) return true;
    const i32 l = LongestSideLongSuit(true);
    if (IsSuit(l) && l != s && SideDealtTopHonours(l, false) && PlayedCountChecked(l) < 5) return true;
    ChosenSuit = s;
    if (!OwnHolds(s, 2) && !PartnerTopIsWinner(true) && !OppsDefeatWith(1, false) && FindWeakSuitPartnerVoid() &&
        PlayedCountChecked(ChosenSuit) >= 11)
        return true;
    ChosenSuit = s;
    return false;
}

bool CashOwnWinnerBesidePartnerAce(bool& Done, F& f)
{
    if (Done || !PartnerAceAndOwnWinner() || TenaceAtRiskInChosenSuit()) return false;
    const i32 s = ChosenSuit;
    if (OwnWinnerHeldBack(f, s)) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == s && SideDealtTopHonours(l, false) && PartnerTopIsWinner(true) &&
        PartnerSuitLenCounted(true) < DeclarerLen(f, s))
        return false;
    ChosenSuit = s;
    if (!HasTwoTopWinnersInChosenSuit() && Pr(f, s, 2) >= kJack && OwnHolds(s, 2) && OwnRankChecked(s, 1) >= kQueen &&
        TrickMargin > 0 && IsOneTopHonourOut(true, true))
        return false;
    // The own winning suit S is the subject of the card from here on.
    ChosenSuit = s;
    if (TrickMargin > 0 && PHoldsExactly(f, s, 1) && Pr(f, s, 1) >= kJack && PlayedRankOf(s, 1) >= kQueen &&
        OwnHolds(s, 2) && !HasTwoTopWinnersInChosenSuit() && HasMasterIn(s) && IsSuit(FindSuitToCash(s))) {
        ChosenSuit = s;
        if (DecideLowestCard(Done)) return true;
    }
    ChosenSuit = s;
    if (ContractLevelChar() >= '6' && f.TricksDone >= 5 && s != f.SuitLedLast && PlayedCountChecked(f.SuitLedLast) == 13 &&
        ChooseLongSuitToSetUp())
        return true;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return true;
}

bool EstablishMarkedSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !BelowSixLevel() || !f.AnyLongMark || !IsSuit(s) || LongestMarkedSuit() != s || !HoldsNoAce() ||
        PHolds(f, s, 1) || !FindPartnerAceSuit() || FindOwnWinningTopSuit(true) || TenaceAtRiskInChosenSuit() ||
        OppsDefeatWith(1, false))
        return false;
    CurSuit = s;
    if (!CanEstablishSuit() || !(IsSuit(FindSuitToCash(s)) || SuitLostMasterShortHonours())) return false;
    CurSuit = s;
    return LowOrTopInCurSuit(Done);
}

bool SlamLeadToPartnerKing(bool& Done, F& f)
{
    if (Done || ContractLevelChar() < '6' || f.TricksDone > 8 || !FindPartnerKingSuitNoAces()) return false;
    CurSuit = ChosenSuit;
    NTSlamLdMadeF = true;
    DecideOwnTopOfCurSuit(Done);
    return true;
}

bool AceOverPartnerQueenNine(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AdvancedLevel() || f.TricksDone != 1 || Dummy(f) || !IsSuit(s) || Pr(f, s, 1) != kQueen ||
        Pr(f, s, 2) != kNine || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) >= kJack || !Out(s, kKing) ||
        LastTrick[1].Rank > kSix || LastTrick[3].Rank != kJack)
        return false;
    return LowOrTopInCurSuit(Done);
}

bool LowTowardPartnerMasterPlan(bool& Done, F& f)
{
    if (Done || Dummy(f) || !PlanPartnerMasterJackTop() || OppsDefeatWith(1, false)) return false;
    return DecideLowestCard(Done);
}

bool SlamLowTowardPartnerAJ(bool& Done, F& f)
{
    if (Done || ContractLevelChar() != '6' || f.TricksDone >= 5 || NoMasterSuit != 0 || !FindPartnerAJLongOppNineEight())
        return false;
    return DecideLowestCard(Done);
}

bool SlamPlanSuitLedLast(bool& Done, F& f)
{
    const i32 sl = f.SuitLedLast;
    if (Done || ContractLevelChar() != '6' || f.TricksDone >= 4 || NoMasterSuit != 0) return false;
    const i32 m = FirstNTSlamMarkedSuit();
    if (!IsSuit(m) || m == sl || !SideDealtTopHonours(sl, false) || SideDealtTopHonours(m, false) ||
        CombinedSuitLenOf(sl) < 7)
        return false;
    CurSuit = sl;
    PlanSuits[0] = sl;
    LaterLeadRules(Done);
    return true;
}

bool SlamMarkedSuitLeads(bool& Done, F& f)
{
    if (Done || ContractLevelChar() < '6' || f.TricksDone > 8) return false;
    const i32 n = NoMasterSuit;
    if (n != 0 && (OwnRankChecked(n, 1) == kAce || Pr(f, n, 1) == kAce)) return false;
    const i32 m = FirstNTSlamMarkedSuit();
    if (!IsSuit(m)) return false;
    if (n == 0 && OwnHolds(m, 2) && PHolds(f, m, 2) && HasMasterIn(m) && PartnerHasTwoSuitsNoTrump() &&
        !IsSuit(FindSuitToCash(m)) && !PartnerLacksMasterOutside(m, false)) {
        ChosenSuit = m;
        DecideHeldTop(Done);
        return true;
    }
    if (HoldsNoAce() && FindPartnerAceSuit() && FindOwnWinningTopSuit(true) && TenaceAtRiskInChosenSuit()) {
        const i32 s = ChosenSuit;
        if (!OwnWinnerHeldBack(f, s)) {
            ChosenSuit = s;
            if (DecideLowestCard(Done)) return true;
        }
    }
    if (ContractLevelChar() == '7' && LongestSideLongSuit(false) == SuitMemo) return true;
    LowToPartnerInSlamSuit();
    const i32 c = ChosenSuit;
    if (ContractLevelChar() == '7' && ChosenCardIdx != 0 && IsSuit(c) && c == LongFitSuit && SuitUntouched(c) && f.TricksDone < 3 &&
        !OwnHolds(c, 5) && !PHolds(f, c, 5) && SideDealtTopHonours(c, false) && CombinedSuitLenOf(c) == 8 &&
        Out(c, kJack)) {
        SuitMemo = c;
        return true;
    }
    if (ChosenCardIdx != 0 && OwnRankChecked(c, ChosenCardIdx) != 0) Done = true;
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kTenaceRules[] = {
    TopOverPartnerAQ,          LowTowardLongerTenace,   LowToEntryAfterQueenLead,  LowTowardTenaceBesideKingJack,
    ContinueRecordedPlan,      TopOverQueenJackOut,     DealtLongSuitQueenThird,   LowInLastSuitBeforeContract,
    ShortCashingSuitWaits,     NoteLongCashingSuit,     CashSuit,                  DummyLongSuitKept,
    DummyPlansSideLongSuit,    PlanLongFitBeforeFinesse, TenThroughOvercaller,     LowTowardPartnerAQx,
    FinesseTowardPartnerRules, LateTenaceUnderPartnerAQ,
};

constexpr Rule kEntryRules[] = {
    MasterWherePartnerVoid,       SlamStaymanPlan,           DummyLowFromAQLongSuit,
    DummyLowTowardKJ,             DummyJackToPartnerAK,      LowFromLongHonourSuit,
    LowAfterLhoShowsOut,          TopOfTwoSuitsMaster,       LowTowardPartnerKing,
    LowInSuitOneCardOut,          LowInMasterSevenFit,       DummyFinessesOwnWinnerSuit,
    SlamTopOverTenNine,           ContinuePlannedDummySuit,  DummyQueenUnderPartnerAce,
    PlanBesideBothVoid,           DummyPlansLongSuitAtRisk,  DummyFinesseTowardPartnerAce,
    CashOwnWinnerBesidePartnerAce, EstablishMarkedSuit,      SlamLeadToPartnerKing,
    AceOverPartnerQueenNine,      LowTowardPartnerMasterPlan, SlamLowTowardPartnerAJ,
    SlamPlanSuitLedLast,          SlamMarkedSuitLeads,
};

// Runs one rule with the held counters kept: the services some rules call
// recount them for BidSeat (the dummy when the dummy leads), and the rules
// after read declarer's lengths there.
bool KeepingHeldLengths(Rule rule, bool& Done, F& f)
{
    HeldLengthsKept keep;
    return rule(Done, f);
}

} // namespace

void NTDeclTenaceBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    // Reached in order, or by the skip hand-over that passes over the
    // blocks before.
    for (Rule r : kTenaceRules)
        if (KeepingHeldLengths(r, Done, f)) break;
    for (Rule r : kEntryRules)
        if (KeepingHeldLengths(r, Done, f)) break;
}

} // namespace kestrix
