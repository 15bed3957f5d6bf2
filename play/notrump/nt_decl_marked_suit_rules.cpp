// The honour-suit block's middle group of the declaring side's notrump
// leads: the long honour suit led toward partner's ace at a low level, the
// long fit's unblocking leads, A-Q-x opposite ten-fourth, and the suits
// marked long for the side while it holds the masters elsewhere.
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/nt_decl_honour_suit_groups.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/chosen_suit_bid_by_side.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/find_aqx_opp_ten_four_suit.h"
#include "play/predicates/find_partner_ajx_opp_ten_nine.h"
#include "play/predicates/find_queen_third_seven_fit_suit.h"
#include "play/predicates/find_seven_card_suit_with_winners.h"
#include "play/predicates/find_weak_suit_not_long.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/pick_lowest_ten_plus_in_chosen.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/side_long_suit_finders.h"
#include "play/predicates/side_masters_all_or_ace_out.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/lead_chains/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace honour_block;
using namespace nt_decl;

// The opponents hold at most `n` cards of the suit.
bool OppsHoldAtMost(i32 s, i32 n) { return IsSuit(s) && SideSuitLenOf(s) + PlayedCountOf(s) >= 13 - n; }
bool OppsHoldExactly(i32 s, i32 n) { return IsSuit(s) && SideSuitLenOf(s) + PlayedCountOf(s) == 13 - n; }
bool NoOppShownOut(i32 s)
{
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return !LhoOutOfSuit() && !RhoOutOfSuit();
}

// ---- The long honour suit toward partner's ace, and the long fit. ----

void LowHonourSuitTowardPartnerAce(bool& Done, F& f)
{
    if (Done || f.TricksDone >= 5 || ContractLevelChar() > '3' || !FindLongSuitFourthHonour(0, true)) return;
    const i32 h = LongHonourSuit;
    if (!OwnHoldsExactly(h, 1) || Pr(f, h, 1) != kAce || !PartnerSeqWithTopInLongHonourSuit()) return;
    PlanSuits[0] = h;
    ChosenSuit = h;
    if (FindPartnerEntry(true) && IsChosenSuitSideLong() && DecideLowestCard(Done)) Done = true;
}

// The long fit as dummy's long suit while declarer's sure winners fall
// short: the card that unblocks it, unless it is marked long already.
void LongFitUnblock(bool& Done, F& f)
{
    const i32 fit = LongFitSuit;
    if (Done || !IsSuit(fit) || !f.IsDecl || !OwnHoldsAtLeast(fit, 1) || LongSuitNT != fit || fit != DummyLongSuit()) return;
    {
        HeldLengthsKept keep;
        if (HasWinnersForContract(0)) return;
    }
    CurSuit = fit;
    if (IsCurSuitSideLong()) return;
    const i32 o1 = OwnRankChecked(fit, 1), o2 = OwnRankChecked(fit, 2), p1 = Pr(f, fit, 1), p2 = Pr(f, fit, 2);
    if (CombinedSuitLen() >= 9 && PlayedCountOf(fit) >= 4 && o1 < p1 && o1 > p2 && o2 < p2 && PartnerTopIsWinner(false) &&
        DealtCountOf(fit) <= 3 && DecideOwnTopOfCurSuit(Done))
        return;
    if (CombinedSuitLen() >= 8 && o1 < kQueen && PartnerTopIsWinner(false) && SideMastersAllOrAceOut() && DecideLowOrTop(Done)) {
        LeadPlan.DeclSuit = fit;
        LeadPlan.DeclMark = true;
        // Eight cards with A-J-10-9 between the hands and four here: the
        // next lead comes from partner's side.
        const bool fromPartner = SuitUntouched(fit) && SideSuitLenOf(fit) == 8 && DealtCountOf(fit) == 4 && !Out(fit, kAce) &&
                                 Out(fit, kKing) && Out(fit, kQueen) && !Out(fit, kJack) && !Out(fit, kTen) &&
                                 !Out(fit, kNine);
        LeadPlan.DeclSeat = fromPartner ? f.Partner : CurSeat;
        return;
    }
    CurSuit = fit;
    const bool partnerLowCards = Pr(f, fit, 5) >= kSeven || (Pr(f, fit, 4) >= kSeven && o2 >= kSeven);
    if (CombinedSuitLen() >= 9 && PlayedCountOf(fit) < 4 && o1 >= kKing && SideDealtTopHonours(fit, true) &&
        partnerLowCards && DealtCountOf(fit) <= 3 && DecideOwnTopOfCurSuit(Done))
        return;
    CurSuit = fit;
    if (CombinedSuitLen() >= 9 && SuitUntouched(fit) && o2 == kKing && !SideDealtTopHonours(fit, false) &&
        PHolds(f, fit, 5) && DealtCountOf(fit) >= 4 && Out(fit, kJack) && DecideOwnTopOfCurSuit(Done)) {
        SetDeclarerLeadPlan(CurSeat, fit, false);
        return;
    }
    CurSuit = f.SuitLedLast;
}

void AQxOppositeTenFourth(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '6' || !FindAQxOppTenFourSuit()) return;
    DecideHeldTop(Done);
}

void SlamDummyLongSuitTop(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !f.AnyLongMark || ContractLevelChar() != '6' || !SideMastersAllOrAceOut() || !f.IsDecl || !IsSuit(d)) return;
    if (OwnRankChecked(d, 1) < kKing || Pr(f, d, 1) < kKing || Pr(f, d, 2) < kTen || !PHolds(f, d, 5) || !OwnHoldsExactly(d, 2) ||
        OwnRankChecked(d, 2) < kTen || !SuitUntouched(d) || !Out(d, kQueen) || PartnerLacksMasterOutside(d, false))
        return;
    if (TopOf(d, Done)) SetDeclarerLeadPlan(CurSeat, d, false);
}

void MasterBesidePartnerTwoSuits(bool& Done, F& f)
{
    if (Done || ContractLevelChar() >= '6' || !f.AnyLongMark || !SideMastersAllOrAceOut() || !PartnerHasTwoSuitsNoTrump()) return;
    if (!FindMasterSingletonSideSuit() || PHolds(f, ChosenSuit, 1) || !FindWeakSuitNotLong()) return;
    const i32 c = ChosenSuit;
    if (PHolds(f, c, 1) || !HasMasterIn(c)) return;
    DecideHeldTop(Done);
}

// ---- The marked suits while the side holds the masters. ----

struct TMarked {
    i32 U = 0;  // the longest marked suit as step l found it
};

using Step = bool (*)(bool&, F&, TMarked&);

bool SlamLowUnderPartnerKQx(bool& Done, F&, TMarked&)
{
    if (ContractLevelChar() != '6' || !FindPartnerKQxSuit()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 1) || OwnRankChecked(s, 1) >= kQueen || !SuitUntouched(s)) return false;
    return DecideLowestCard(Done);
}

bool SlamDummyPlanSuit(bool& Done, F& f, TMarked&)
{
    const i32 d = DummyLongSuit();
    if (ContractLevelChar() != '6' || f.TricksDone >= 2 || OppsDefeatWith(1, false) || TrickMargin <= 0 || CurSeat != DummySeat() ||
        !IsSuit(d) || d != LongestMarkedSuit() || !OwnHoldsAtLeast(d, 6) || OwnRankChecked(d, 3) != kQueen ||
        !FindSevenCardSuitWithWinners())
        return false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    SuitPlanSet = true;
    LeadPlan.DeclSuit = d;
    HeldLengthsKept keep;
    LaterLeadRules(Done);
    return true;
}

bool SlamLowInSevenCardSuit(bool& Done, F&, TMarked&)
{
    if (ContractLevelChar() != '6' || !FindSevenCardSuitWithWinners() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// The longest marked suit, or one as long with more middle cards
// (FindBetterMarkedSuit).
void ChooseMarkedSuit()
{
    ChosenSuit = LongestMarkedSuit();
    FindBetterMarkedSuit(ChosenSuit);
}

// Dummy's winners elsewhere with partner's ace: the top card, and nothing
// later is tried.
bool CashOwnWinnerAndStop(bool& Done, F& f, TMarked&)
{
    ChooseMarkedSuit();
    if (!IsSuit(ChosenSuit) || ContractLevelChar() >= '6' || !HoldsNoAce() || !FindPartnerAceSuit() || !FindOwnWinningTopSuit(true))
        return false;
    const i32 c = ChosenSuit;
    const bool fewOut = OppsHoldAtMost(c, 1) || (OppsHoldExactly(c, 2) && NoOppShownOut(c));
    if (!fewOut || TenaceAtRiskInChosenSuit() || OppsDefeatWith(1, false) || ChosenSuitBidBySide() == c) return false;
    if (!DecideHeldTop(Done)) return false;
    f.Ended = true;
    return true;
}

bool SlamLowUnderPartnerEntry(bool& Done, F& f, TMarked&)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || ContractLevelChar() != '6' || !f.IsDecl || !Out(s, kAce) || !Out(s, kJack) || OwnRankChecked(s, 2) != kQueen ||
        Pr(f, s, 3) != kEight || PartnerShorterInSuit() || s != DummyLongSuit() || !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

// The tests steps g and i share on CurSuit.
bool MarkedSuitPartnerTenUp(const F& f)
{
    const i32 s = CurSuit;
    return IsCurSuitSideLong() && PlayedRankOf(s, 1) != kAce && OwnRankChecked(s, 1) != kAce && Pr(f, s, 1) != kAce &&
           Pr(f, s, 1) >= kTen && !PartnerShorterInSuit();
}

bool LowBesideWeakSuit(bool& Done, F& f, TMarked&)
{
    if (!AdvancedLevel() || !MarkedSuitPartnerTenUp(f) || !FindWeakSuitNotLong() || !DecideLowestCard(Done)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

bool OneCardOut(bool& Done, F&, TMarked&)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || !OppsHoldExactly(s, 1) || !SideHasMasterCard()) return false;
    if (PartnerTopIsWinner(false) && DecideLowestCard(Done)) return true;
    DecideHeldTop(Done);
    return true;
}

bool TopOfMarkedSuit(bool& Done, F& f, TMarked&)
{
    if (Prefs.Basic != 0 || !MarkedSuitPartnerTenUp(f)) return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool CashLoneMaster(bool& Done, F&, TMarked&)
{
    if (!OppsDefeatWith(1, false) || !FindSideSingleton() || !ChosenSuitHasSideWinner()) return false;
    const i32 c = FindSuitToCash(CurSuit);
    if (!IsSuit(c)) return false;
    ChosenSuit = c;
    if (!LoneMasterWithoutEntry()) return false;
    DecideHeldTop(Done);
    return true;
}

bool SlamLowInAKSuit(bool& Done, F&, TMarked&)
{
    if (ContractLevelChar() != '6' || FindWeakSuitNotLong() || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 5) || OwnRankChecked(s, 2) != kKing || !SuitUntouched(s) || CombinedSuitLenOf(s) < 7) return false;
    return DecideLowestCard(Done);
}

bool FinesseTowardPartnerLongSuit(bool& Done, F& f, TMarked& m)
{
    ChosenSuit = LongestMarkedSuit();
    m.U = ChosenSuit;
    FindBetterMarkedSuit(ChosenSuit);
    const i32 c = ChosenSuit;
    if (!IsCurSuitSideLong() || !PHolds(f, c, 7) || Pr(f, c, 1) < kKing || Pr(f, c, 4) != kNine ||
        OwnHoldsAtLeast(c, 3) || OwnRankChecked(c, 1) < kKing || !Out(c, kQueen) || !PartnerLacksMasterOutside(c, false))
        return false;
    ChosenSuit = c;
    if (!DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

bool UnblockShortHonours(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (!IsCurSuitSideLong() || !PartnerLongerInSuit() || Pr(f, c, 1) < kQueen || OwnHoldsAtLeast(c, 3)) return false;
    return DecideHeldTop(Done);
}

bool UnblockSingletonAce(bool& Done, F&, TMarked&)
{
    if (!FindSingletonAcePartnerWinner()) return false;
    DecideHeldTop(Done);
    return true;
}

// The second-lowest card, above partner's second and below the ten.
bool SecondLowestCard(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit, n = BidSeatCurSuitLen();
    if (OwnRankChecked(c, 1) < kTen || Pr(f, c, 1) < kTen || DealtCountOf(c) < 3 || !PartnerLongerInSuit() || n <= 1) return false;
    const i32 r = OwnRankChecked(CurSuit, n - 1);
    if (r <= Pr(f, c, 2) || r >= kTen || !DecideLowestCard(Done)) return false;
    // With one card left the lowest is the only one: it stays.
    if (ChosenCardIdx > 1) ChosenCardIdx = ChosenCardIdx - 1;
    return true;
}

bool TopOfHonoursBothSides(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 1) < kQueen || Pr(f, c, 1) < kQueen || !OwnHoldsAtLeast(c, 2) || !PartnerLongerInSuit() || !Out(c, kAce))
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool FinesseAgainstTenNine(bool& Done, F&, TMarked&)
{
    if (TrickMargin <= 1 || !FindPartnerAJxOppTenNine()) return false;
    FinesseSuit = ChosenSuit;
    DecideHeldTop(Done);
    return true;
}

bool LowToPartnerWinnerFinesse(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (!PartnerTopIsWinner(true) || !OwnHoldsAtLeast(c, 2) || !PHolds(f, c, 2) || OwnRankChecked(c, 1) >= Pr(f, c, 1) ||
        OwnRankChecked(c, 2) <= Pr(f, c, 2) || !OppsHoldAtMost(c, 2) || SideKingDoubletonUnsupported() ||
        !FindFinesseTowardPartner(true) || !DecideLowestCard(Done))
        return false;
    PlanRecFlag = true;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool TopOfNineFitJackOut(bool& Done, F&, TMarked&)
{
    const i32 c = ChosenSuit;
    if (CombinedChosenSuitLen() != 9 || !SideDealtTopHonours(c, false) || !Out(c, kJack) || Out(c, kTen) ||
        DealtRankOf(c, 2) <= kJack || !SuitUntouched(c))
        return false;
    // Q third of four here with partner longer: the suit is kept for later.
    if (OwnHoldsAtLeast(c, 4) && OwnRankChecked(c, 3) == kQueen && c == LongFitSuit && PartnerLongerInSuitOf(c)) return false;
    return DecideHeldTop(Done);
}

bool TopUnderPartnerLongFit(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (LongFitSuit != c || Pr(f, c, 1) <= OwnRankChecked(c, 1) || OwnRankChecked(c, 2) < kTen || !OwnHoldsAtLeast(c, 3) ||
        !PartnerLongerInSuitOf(c))
        return false;
    return DecideHeldTop(Done);
}

bool SlamLowInEightFit(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit, l = f.SuitLedLast;
    if (Pr(f, c, 4) != kJack || PHolds(f, c, 5) || !IsSuit(l) || CombinedSuitLenOf(l) >= 6 || PlayedCountOf(l) < 4 ||
        SideDealtTopHonours(l, false) || SideKingDoubletonUnsupported() || LongFitSuit != 0 || ContractLevelChar() != '6' ||
        f.TricksDone != 1 || !OwnHoldsAtLeast(CurSuit, 1) || !SuitUntouched(c) || FindFinesseTowardPartner(true) ||
        CombinedSuitLen() != 8 || !FindLongestSuitSideAKNoQ())
        return false;
    const i32 s = ChosenSuit;
    if (!SuitUntouched(s) || CombinedSuitLenOf(s) != 8 || !PHoldsExactly(f, s, 3) || Pr(f, s, 1) != kTen) return false;
    return DecideLowestCard(Done);
}

bool SlamTopOfQueenThird(bool& Done, F& f, TMarked& m)
{
    if (Done) return true;
    ChosenSuit = m.U;
    const i32 c = ChosenSuit;
    if (Pr(f, c, 1) < kQueen || Pr(f, c, 2) < kNine || !SideDealtTopHonours(c, false) || LongFitSuit != 0 ||
        ContractLevelChar() < '6' || f.TricksDone >= 3 || OwnRankChecked(CurSuit, 2) < kQueen || !SuitUntouched(c) || DealtCountOf(c) != 3 ||
        DealtRankOf(c, 3) < kNine || SideSuitLenOf(c) < 7 || !DecideLowestCard(Done))
        return false;
    // The low card gives way to the top one.
    ChooseTopCd(Done);
    return true;
}

bool LowTowardPartnerTenUp(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit, s = CurSuit;
    if (Pr(f, c, 1) < kTen || DealtRankOf(c, 3) == kQueen || SideKingDoubletonUnsupported()) return false;
    if (LongFitSuit == s && ContractLevelChar() >= '6' && f.TricksDone < 5 && OwnHoldsAtLeast(s, 1) && SideDealtTopHonours(s, false))
        return false;
    if (FindFinesseTowardPartner(true)) return false;
    return DecideLowestCard(Done);
}

bool HoldBackAceQueen(bool&, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (f.TricksDone != 1 || !PHolds(f, c, 1) || Pr(f, c, 1) >= kTen || OwnRankChecked(c, 1) != kAce || OwnRankChecked(c, 2) != kQueen ||
        !Out(c, kKing) || OpeningLd.Rank >= kEight || OpeningLd.Suit != c)
        return false;
    CurSuit = f.SuitLedLast;
    return true;
}

bool LowToEntryAfterShowOut(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (Pr(f, c, 1) >= kTen || CurSuit != c || !PHolds(f, c, 1) || !OwnHoldsAtLeast(c, 2) || OwnRankChecked(c, 2) <= Pr(f, c, 2) ||
        OwnRankChecked(c, 2) >= kTen || OppsDefeatWith(1, false) || !HasMasterIn(c) || !LhoShowedOutOfSuit() || !OppsHoldExactly(c, 2) ||
        !FindPartnerEntry(false) || !DecideLowestCard(Done))
        return false;
    PlanRecFlag = true;
    return true;
}

bool LowFromQueenThird(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    const i32 fourth = OwnRankChecked(c, 4);
    if (OwnRankChecked(c, 3) != kQueen || fourth < kEight || !PHolds(f, c, 1) || Pr(f, c, 1) >= fourth || !SuitUntouched(c) ||
        !Out(c, kJack) || CombinedSuitLen() != 7 || !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

bool LowFromLongJackThird(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (Pr(f, c, 1) >= kTen || !OwnHoldsAtLeast(c, 1) || WinnerMemoOnCurSuit() || HasBrokenSequenceInChosen() ||
        OppsDefeatWith(1, false) || DealtCountOf(c) < 6 || DealtRankOf(c, 3) != kJack || !Out(c, kAce) || !LhoOutOfSuit() ||
        !FindPartnerEntry(false))
        return false;
    return DecideLowestCard(Done);
}

bool SlamLowInLongFit(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (ContractLevelChar() != '6' || c != LongFitSuit || !SuitUntouched(c) || DealtRankOf(c, 2) != kQueen || !Out(c, kAce) ||
        !PHolds(f, c, 5) || CombinedSuitLenOf(c) < 8 || !FindPartnerEntry(true))
        return false;
    return DecideLowestCard(Done);
}

bool TopOfAceBesideQueenThird(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (Pr(f, c, 1) >= kTen || OwnRankChecked(c, 1) != kAce || PartnerTopIsWinner(false) || OppsDefeatWith(1, false) || !SuitUntouched(c) ||
        CombinedSuitLenOf(c) <= 8 || !Out(c, kKing) || !Out(c, kJack) || !FindQueenThirdSevenFitSuit())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool LowestTenUp(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (Pr(f, c, 1) >= kTen || !OwnHoldsAtLeast(c, 1) || WinnerMemoOnCurSuit() || HasBrokenSequenceInChosen()) return false;
    if (!PartnerTopIsWinner(false) && OppsDefeatWith(1, false)) return false;
    if (FindVoidSideSuit() && PartnerTopIsWinner(true) && PartnerHasTwoTopWinnersInChosenSuit() && FindPartnerEntry(true))
        return false;
    if (SuitUntouched(c) && HasMasterIn(c) && CombinedSuitLenOf(c) > 8) return false;
    if (!PickLowestTenPlusInChosen()) return false;
    Done = true;
    return true;
}

bool TopOfQueenThirdOppositeVoid(bool& Done, F& f, TMarked&)
{
    const i32 c = ChosenSuit;
    if (!AdvancedLevel() || !IsCurSuitSideLong() || DealtRankOf(c, 3) != kQueen || PHolds(f, CurSuit, 1)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    DecideHeldTop(Done);
    return true;
}

bool TopOfTwoMasterSuits(bool& Done, F& f, TMarked&)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !HasMasterIn(a) || !HasMasterIn(b)) return false;
    const bool viaB = SideDealtTopHonours(b, false) && OwnHoldsAtLeast(b, 3) && !PHolds(f, a, 2);
    const bool viaA = SideDealtTopHonours(a, false) && OwnHoldsAtLeast(a, 3) && !PHolds(f, b, 2);
    if (!viaA && !viaB) return false;
    DecideHeldTop(Done);
    return true;
}

bool SlamDummyRunsLongSuit(bool& Done, F& f, TMarked&)
{
    const i32 s = CurSuit;
    if (PHolds(f, s, 1) || TrickMargin <= 1 || ContractLevelChar() != '6' || !HasMasterIn(s) || FindSuitToCash(s) == 0 ||
        CurSeat != DummySeat() || s != DummyLongSuit() || DealtCountOf(s) < 6 || PlayedRankOf(s, 1) != kNine || OwnRankChecked(s, 3) < kNine ||
        CombinedSuitLen() < 8 || OppsDefeatWith(1, false) || WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != s ||
        !WinnerMemo.Flag || !DecideOwnTopOfCurSuit(Done))
        return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanSuits[0] = ChosenSuit;
    return true;
}

constexpr Step kMarkedSuitSteps[] = {
    SlamLowUnderPartnerEntry,     LowBesideWeakSuit,         OneCardOut,
    TopOfMarkedSuit,              CashLoneMaster,            SlamLowInAKSuit,
    FinesseTowardPartnerLongSuit, UnblockShortHonours,       UnblockSingletonAce,
    SecondLowestCard,             TopOfHonoursBothSides,     FinesseAgainstTenNine,
    LowToPartnerWinnerFinesse,    TopOfNineFitJackOut,       TopUnderPartnerLongFit,
    SlamLowInEightFit,            SlamTopOfQueenThird,       LowTowardPartnerTenUp,
    HoldBackAceQueen,             LowToEntryAfterShowOut,    LowFromQueenThird,
    LowFromLongJackThird,         SlamLowInLongFit,          TopOfAceBesideQueenThird,
    LowestTenUp,                  TopOfQueenThirdOppositeVoid, TopOfTwoMasterSuits,
    SlamDummyRunsLongSuit,
};

// The side's marked suits while it holds the masters of the others.
void MarkedSuitsWithMasters(bool& Done, F& f)
{
    if (Done || !f.AnyLongMark || !SideMastersAllOrAceOut()) return;
    TMarked m;
    for (Step s : {SlamLowUnderPartnerKQx, SlamDummyPlanSuit, SlamLowInSevenCardSuit, CashOwnWinnerAndStop})
        if (s(Done, f, m)) return;
    ChooseMarkedSuit();
    if (ChosenSuit == 0 || ChosenSuit == ChosenSuitBidBySide()) {
        CurSuit = f.SuitLedLast;
        return;
    }
    CurSuit = ChosenSuit;
    for (Step s : kMarkedSuitSteps)
        if (s(Done, f, m)) return;
    CurSuit = f.SuitLedLast;
}

} // namespace

void NTDeclMarkedSuitRules(bool& Done, TNTDeclLeadFrame& f)
{
    LowHonourSuitTowardPartnerAce(Done, f);
    LongFitUnblock(Done, f);
    AQxOppositeTenFourth(Done, f);
    SlamDummyLongSuitTop(Done, f);
    MasterBesidePartnerTwoSuits(Done, f);
    MarkedSuitsWithMasters(Done, f);
}

} // namespace kestrix
