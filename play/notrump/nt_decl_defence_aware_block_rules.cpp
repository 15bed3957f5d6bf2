// The defence-aware rules of the declaring side's notrump leads: low from
// a K-9-8 suit, the queen over partner's jack, the long suit played against
// the opponents' defence (with the card it chose revised), and the
// unblocking leads of short honours.
#include <algorithm>

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/sides.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_ace_dealt_long_three_three_suit.h"
#include "play/notrump/find_jack_top_seven_fit_suit.h"
#include "play/notrump/find_partner_king_jack_four_suit.h"
#include "play/notrump/find_seven_fit_three_card_suit_to_mark.h"
#include "play/notrump/nt_cur_suit_lead_rules.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_decl_terms.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/notrump/nt_long_suit_choice.h"
#include "play/notrump/short_honour_unblock_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/find_aqjt_suit_king_placed.h"
#include "play/predicates/find_king_doubleton_opp_ace_suit.h"
#include "play/predicates/find_queen_third_and_other_top_suit.h"
#include "play/predicates/find_solid_mid_fit_suit_other.h"
#include "play/predicates/find_weak_suit_not_long.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/late_trick_no_master.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/nt_slam_suit_marked.h"
#include "play/predicates/opps_one_card_left_counted.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/partner_top_suit_no_tenace.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_tests.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;
using namespace nt_decl;



// The queen and the jack of LongSuitNT both among the side's top four
// cards of it, or the suit marked long for the side.
bool LongSuitNTQJOrMarked(const F& f)
{
    const i32 l = LongSuitNT;
    if (!IsSuit(l) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    i32 ranks[26] = {};
    i32 n = 0;
    for (i32 k = 1; k <= 13; ++k) {
        if (RankOf(CurSeat, l, k) != 0) ranks[n++] = RankOf(CurSeat, l, k);
        if (RankOf(f.Partner, l, k) != 0) ranks[n++] = RankOf(f.Partner, l, k);
    }
    std::sort(ranks, ranks + n, [](i32 a, i32 b) { return a > b; });
    bool queen = false, jack = false;
    for (i32 k = 0; k < std::min<i32>(n, 4); ++k) {
        queen = queen || ranks[k] == kQueen;
        jack = jack || ranks[k] == kJack;
    }
    return (queen && jack) || IsCurSuitSideLong();
}

bool LowFromKingNineEight(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || OppsDefeatWith(1, false) || !FindKingNineEightSuit()) return false;
    return DecideLowestCard(Done);
}

bool QueenOverPartnerJack(bool& Done, F&)
{
    if (Done || !FindQueenSecondOverPartnerJack()) return false;
    return DecideHeldTop(Done);
}

// The long suit chosen against the opponents' defence, and its rules
// against that defence; the unblocking leads follow when they fire.
bool ChosenLongSuitAgainstDefence(bool& Done, F&)
{
    if (Done || !AdvancedLevel()) return false;
    bool chosen = false;
    {
        // The chooser recounts the held counters for BidSeat, the dummy when
        // the dummy leads; these rules read declarer's lengths there.
        HeldLengthsKept keep;
        chosen = ChooseLongSuitNT();
    }
    if (!chosen) return false;
    OppsNTDefenceRules(Done);
    return true;
}

bool SlamLowToShortPartner(bool& Done, F& f)
{
    if (Done || f.TricksDone <= 4 || ContractLevelChar() != '6' || !FindVoidSideSuit() || TrickMargin <= 0 ||
        !FindHonourSuitPartnerShort())
        return false;
    return DecideLowestCard(Done);
}

// A king-headed long suit beside a partner singleton topped by the king or
// ace: the long suit becomes the plan. The singleton finder is asked for
// CurSeat's partner both times.
bool SlamPlanBesidePartnerSingleton(const F& f)
{
    const i32 c = ChosenSuit;
    if (ContractLevelChar() > '3' || SideHCPOfCurSeat() > 25 || OwnRankChecked(c, 2) != kKing || !FindVoidSideSuit()) return false;
    ChosenSuit = c;
    i32 single = LastPartnerSideSingleton(CurSeat) ? ChosenSuit : OtherSingletonSuit(true);
    ChosenSuit = c;
    if (!IsSuit(single) || Pr(f, single, 1) < kKing) return false;
    if (OwnRankChecked(c, 1) < kKing || OwnRankChecked(c, 2) == 0 || HasTwoTopWinnersInChosenSuit() || !FindPartnerEntry(false)) return false;
    PlanSuits[0] = LongSuitNT;
    PlanActiveF = true;
    // The suit the finders leave in ChosenSuit: the singleton, else the entry suit.
    if (LastPartnerSideSingleton(CurSeat) || OtherSingletonSuit(true) != 0) LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    ChosenSuit = PlanSuits[0];
    return true;
}

// The long suit against the defence, then the card it chose revised.
void LongSuitRevised(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || LongSuitNTQJOrMarked(f)) return;
    OppsNTDefenceRules(Done);
    const i32 k = ChosenCardIdx;
    const i32 l = LongSuitNT;
    if (Done && IsSuit(l) && l == CurSuit && PlayedCountOf(l) < 2 && CombinedSuitLen() >= 8 && CombinedSuitLen() <= 10 &&
        !OppsDefeatWith(1, false) && ChooseLowOrTopCd() > 0) {
        if (SlamPlanBesidePartnerSingleton(f)) return;
        const i32 a = AKDoubletonShortFitSuit();
        if (ContractLevelChar() < '3' && SideHCPOfCurSeat() <= 25 && IsSuit(a) && a != ChosenSuit && FindSuitToCash(a) == 0 &&
            Pr(f, a, 1) == kQueen && Pr(f, a, 4) != 0) {
            ChosenSuit = a;
            ChosenCardIdx = 1;
            return;
        }
        if (ContractLevelChar() == '3' && TrickMargin > 0 && CurSeat == DummySeat() && f.TricksDone < 5 && DummyLongSuit() == 0 &&
            Pr(f, CurSuit, 2) == kKing && LongFitSuit == CurSuit && !LowWinnerFoundF && !PartnerWinsTrick() &&
            !RankAccountedForInSuit(CurSuit, kQueen) && !RankAccountedForInSuit(CurSuit, kJack) &&
            CombinedSuitLenOf(CurSuit) > 7 && FindLongSuitSideAKNoQ() && ChosenSuit == f.SuitLedLast) {
            ChosenCardIdx = 1;
            ChosenSuit = l;
            return;
        }
        ChosenSuit = l;
        ChosenCardIdx = k;
        return;
    }
    const i32 c = ChosenSuit;
    if (Done && IsSuit(c) && DealtCountOf(c) >= 5 && DealtRankOf(c, 2) >= kKing && PlayedRankOf(c, 1) >= kKing &&
        PlayedRankOf(c, 2) >= kTen && PlayedCountOf(c) >= 4 && Pr(f, c, 1) == kNine && Pr(f, c, 2) == kEight) {
        ChosenCardIdx = BidSeatChosenSuitLen();
        return;
    }
    const i32 o = OpeningLd.Suit;
    if (f.TricksDone > 5 && IsSuit(o) && OwnRankChecked(o, 1) != 0 && PartnerHoldsMasterIn(o)) {
        ChosenSuit = o;
        DecideLowestCard(Done);
    }
}

bool UnblockSingletonAce(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindSingletonAcePartnerWinner()) return false;
    return DecideHeldTop(Done);
}

bool CashFromAceGoneDoubleton(bool& Done, F&)
{
    if (Done || !AdvancedLevel() || !FindAceGoneHonourDoubletonSuit()) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
    return DecideHeldTop(Done);
}

bool UnblockUnderPartnerAceFour(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '6' || !FindPartnerAceTJFourSuit()) return false;
    return DecideHeldTop(Done);
}

bool KingDoubletonOverLongSuit(bool& Done, F&)
{
    if (Done || ContractLevelChar() >= '6' || !FindKingDoubletonOppLongSuit() || !FindPartnerEntry(true) ||
        !FindKingDoubletonOppLongSuit())
        return false;
    return DecideHeldTop(Done);
}

bool UnblockHonourDoubleton(bool& Done, F&)
{
    if (Done || !FindHonourDoubletonToUnblock()) return false;
    return DecideHeldTop(Done);
}

// Runs a rule whose services recount the held counters for BidSeat (the
// dummy when the dummy leads): the rules after it read declarer's lengths
// there, so the counters are kept as they were.
bool KeepingHeldLengths(bool (*rule)(bool&, F&), bool& Done, F& f)
{
    HeldLengthsKept keep;
    return rule(Done, f);
}

// A fresh seven-card fit with three small cards here and the side's ace and
// king: marked long and started.
bool StartSevenFitToMark(bool& Done, F&)
{
    i32 s = 0;
    if (Done || !FindSevenFitThreeCardSuitToMark(s) || PlayedCountOf(s) != 0) return false;
    CurSuit = s;
    PlanSuits[0] = s;
    return LowOrTopInCurSuit(Done);
}

// The suit led last with one card left out and the side without its
// master: give it up while an entry to come back remains.
bool ConcedeLastOutstandingCard(bool& Done, F&)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || SideHasMasterCard() || PlayedPlusSideLen() != 12 || !OwnHoldsAtLeast(s, 1)) return false;
    const bool reach = (PartnerHoldsAtLeast(s, 2) && FindPartnerEntry(false)) ||
                       (OwnHoldsAtLeast(s, 2) && HasMasterInAnySuit(true));
    if (!reach || OppsDefeatWith(1, false)) return false;
    return LowOrTopInCurSuit(Done);
}

// A lopsided suit with one card out, masters in three other suits: low
// toward the long hand, not in the opponents' first bid suit.
bool LowInLopsidedSuitOneOut(bool& Done, F&)
{
    if (Done || ContractLevelChar() > '6' || OppsDefeatWith(1, false) || !FindLopsidedSuitOneOut() ||
        ChosenSuit == OppFirstBidSuit())
        return false;
    return DecideLowestCard(Done);
}

bool TopBesidePartnerQueenEntry(bool& Done, F& f)
{
    if (Done || ContractLevelChar() >= '6' || f.TricksDone >= 5 || !HasWinnersForContract(1) ||
        !FindThreeThreeSuitWithWinner(false) || !FindPartnerQueenEntrySuit())
        return false;
    return DecideHeldTop(Done);
}

// Declarer toward dummy's untouched A-J long suit with the king and queen
// both out: the suit becomes the plan.
bool TowardDummyAceJackLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Done || !f.IsDecl || ContractLevelChar() >= '6' || f.TricksDone >= 5 || !FindThreeThreeSuitWithWinner(false) ||
        !IsSuit(d) || PlayedCountOf(d) != 0 || !PartnerHoldsAtLeast(d, 5) || Pr(f, d, 1) != kAce ||
        Pr(f, d, 2) != kJack || !OwnHoldsAtLeast(d, 2) || RankAccountedForInSuit(d, kKing) ||
        RankAccountedForInSuit(d, kQueen))
        return false;
    CurSuit = d;
    PlanSuits[0] = d;
    SetDeclarerLeadPlan(CurSeat, d, LeadPlan.DeclMark);
    return LowOrTopInCurSuit(Done);
}

// After a weak two and a strong two by the side (without the 12-14 notrump
// treatment): low in a 3-3 suit with a winner, planned from the hand that
// lacks the master.
bool LowInThreeThreeAfterTwoBids(bool& Done, F& f)
{
    if (Done || ContractLevelChar() >= '6' || f.TricksDone >= 5 || !SideOpenedWeakTwo() || !SideFirstBidStrongTwo() ||
        IsConvOn("T12_14") || !FindThreeThreeSuitWithWinner(false) || !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    bool ownMaster = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = ChosenSuit;
        ownMaster = HasMasterCard();
    }
    SetDeclarerLeadPlan(ownMaster ? f.Partner : CurSeat, ChosenSuit, true);
    PlanLeadF = true;
    return true;
}


// ---- The side's longest marked suit ----

// Cards of s still with the opponents.
i32 OppsHeldCount(const F& f, i32 s)
{
    return IsSuit(s) ? 13 - PlayedCountOf(s) - HeldCount(CurSeat, s) - HeldCount(f.Partner, s) : 0;
}

bool SuitSideLong(i32 s)
{
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return IsCurSuitSideLong();
}

bool SevenLevelOnMemoSuit() { return ContractLevelChar() == '7' && LongestSideLongSuit(false) == SuitMemo; }

// Early in a three-notrump without opposing bids, dummy's untouched minor
// solid on top: back to the opening-lead major where the side has no stopper.
bool BackToOpeningMajor(bool& Done, F& f, i32 l)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(l) || f.TricksDone < 2 || f.TricksDone > 4 || l < 3 || f.AnyLongMark || ContractLevelChar() != '3') return false;
    if (!IsSuit(o) || o > 2 || DealtRankOf(o, 1) >= kJack || Pr(f, o, 1) >= kJack || !OwnHoldsAtLeast(o, 2) ||
        !PartnerHoldsAtLeast(o, 1) || PlayedCountOf(o) < 8 || HasMasterIn(o))
        return false;
    if (LongFitSuit != l || !f.IsDecl || OppFirstBidLevel() >= '1' || l != DummyLongSuit() || PlayedCountOf(l) != 0 ||
        !SideDealtTopHonours(l, false))
        return false;
    ChosenSuit = o;
    DecideHeldTop(Done);
    return true;
}

// Dummy's long suit with a void beside it: low toward the entry partner
// keeps outside, the long suit planned from partner's hand.
bool LowTowardPartnerLongSuitEntry(bool& Done, F& f, i32 l)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(l) || LongSeatOfCurSuit() != f.Partner || NTSlamSuitMarked() || LongFitSuit != l || !f.IsDecl ||
        l != DummyLongSuit() || PlayedCountOf(l) != 0 || ContractLevelChar() >= '6' || !PartnerHoldsAtLeast(l, 5) || Pr(f, l, 2) >= kQueen ||
        OwnRankChecked(l, 2) < kQueen)
        return false;
    if (!FindVoidSideSuit() || ChosenSuit != o || !IsSuit(o) || PartnerHoldsAtLeast(o, 1) || PlayedCountOf(o) != 11)
        return false;
    if (PartnerLacksMasterOutside(l, true)) return false;
    const i32 m = ChosenSuit;
    if (PlayedCountOf(m) != 0 || !SideDealtTopHonours(m, false) || !OppFirstBidByRHO() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = LongFitSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, LongFitSuit, true);
    return true;
}

bool TopOfPartnerLongSuit(bool& Done, F& f, i32 l)
{
    if (!IsSuit(l) || LongSeatOfCurSuit() != f.Partner || NTSlamSuitMarked()) return false;
    ChosenSuit = l;
    DecideHeldTop(Done);
    return true;
}

// At a slam, the long suit untouched with partner's short honour in it:
// the common conditions of the two leads into a solid side fit.
bool SlamLongSuitBlocked(const F& f, i32 l)
{
    return IsSuit(l) && ContractLevelChar() >= '6' && PlayedCountOf(l) == 0 && SideDealtTopHonours(l, false) && SuitSideLong(l) &&
           PartnerHeldCount(l) <= 2 && Pr(f, l, 1) >= kQueen && !RankAccountedForInSuit(l, kJack) &&
           CombinedSuitLen() < 9;
}

// The solid five- or six-card fit beside a blocked slam suit;
// with an unmarked suit to lead it is cashed and the unmarked suit noted,
// without one it becomes the plan from this hand.
bool SolidFitBesideSlamSuit(bool& Done, F& f, i32 l)
{
    if (!SlamLongSuitBlocked(f, l)) return false;
    if (FindUnmarkedSuitToLead()) {
        if (!FindSolidMidFitSuitOther() || !OwnHoldsAtLeast(ChosenSuit, 1)) return false;
        const i32 u = ChosenSuit;
        if (FindUnmarkedSuitToLead()) NoMasterSuit = ChosenSuit;
        ChosenSuit = u;
        DecideHeldTop(Done);
        return true;
    }
    if (!FindSolidMidFitSuitOther()) return false;
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 2) < kTen || DealtCountOf(c) > 2 || Pr(f, c, 2) < kTen || PartnerLacksMasterOutside(c, false)) return false;
    ChosenSuit = c;
    DecideHeldTop(Done);
    PlanSuits[0] = c;
    SetDeclarerLeadPlan(CurSeat, c, false);
    PlanActiveF = true;
    return true;
}

// The long suit before the late tricks; always ends the long-suit rule.
void LongSuitBeforeLateTricks(bool& Done, F& f)
{
    if (!SideHasMasterCard() && !OppsDefeatWith(1, false) && OppsOneCardLeftCounted()) {
        if (SwitchToOtherHeldMasterSuit()) {
            DecideHeldTop(Done);
            return;
        }
        NTCurSuitLeadRules(Done);
        return;
    }
    if (!SideHasMasterCard() && NTShortfallF) {
        UnmarkSideLongSuit();
        NoMasterSuit = CurSuit;
        CurSuit = f.SuitLedLast;
        return;
    }
    const i32 s = CurSuit;
    if (TrickMargin > 0 && f.TricksDone < 5 && HasMasterCard() && PlayedCountOf(s) == 10 &&
        !PartnerHoldsAtLeast(s, 1) && FindSuitToCash(s) != 0 && !MakesContractWith(1)) {
        SuitMemo = s;
        return;
    }
    if (f.TricksDone == 1 && HasMasterCard() && ContractLevelChar() < '6' && CombinedSuitLen() < 7 && PartnerSameLenInSuit() &&
        FindAceDoubletonOppLongJack()) {
        SuitMemo = s;
        DecideHeldTop(Done);
        PlanSuits[0] = ChosenSuit;
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
        FinesseSuit = ChosenSuit;
        return;
    }
    if (SuitMemo == s && HoldsExactly(CurSeat, s, 1) && HasMasterCard() && PlayedCountOf(s) < 9 &&
        CombinedSuitLen() < 7 && PartnerSameLenInSuit()) {
        CurSuit = f.SuitLedLast;
        return;
    }
    NTCurSuitLeadRules(Done);
}

// Late, one card of the suit out and no way to partner: give it up.
void ConcedeLateLastCard(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (f.AnyLongMark && f.TricksDone >= 9 && IsSuit(s) && OwnHoldsAtLeast(s, 2) && !SideHasMasterCard() &&
        !OppsDefeatWith(1, false) && OppsOneCardLeftCounted() && OppsHeldCount(f, s) == 1 && FindSuitToCash(s) == 0 &&
        !PartnerTopIsWinner(false) && !FindPartnerEntry(false) && LowOrTopInCurSuit(Done))
        return;
    CurSuit = f.SuitLedLast;
}

bool SideLongestMarkedSuit(bool& Done, F& f)
{
    if (Done || !SideAnyLongSuitMark() || (f.TricksDone < 9 && f.AnyLongMark) || SevenLevelOnMemoSuit()) return false;
    const i32 l = LongestSideLongSuit(false);
    CurSuit = l;
    if (BackToOpeningMajor(Done, f, l) || LowTowardPartnerLongSuitEntry(Done, f, l) || TopOfPartnerLongSuit(Done, f, l) ||
        SolidFitBesideSlamSuit(Done, f, l))
        return true;
    if (IsSuit(l) && !LateTrickNoMaster())
        LongSuitBeforeLateTricks(Done, f);
    else
        ConcedeLateLastCard(Done, f);
    return true;
}

bool BothOppsOutSuit(bool& Done, F& f)
{
    if (Done || f.BothOutSuit == 0) return false;
    OppsVoidSuitRules(Done);
    return true;
}

// ---- The last leads of the block, one per suit pattern ----

bool Decided(bool& Done)
{
    Done = true;
    return true;
}

bool BlockedHonourSuit(bool& Done, F& f)
{
    if (!FindBlockedHonourSuit()) return false;
    CurSuit = ChosenSuit;
    // Declarer's held length is read before partner's count, which recounts
    // the held counters for partner.
    const i32 own = BidSeatCurSuitLen();
    i32 his = 0;
    {
        HeldLengthsKept keep;
        his = PartnerSuitLenCounted(false);
    }
    if (his <= own) {
        LowOrTopInCurSuit(Done);
        return true;
    }
    const i32 s = CurSuit;
    if (!DecideHeldTop(Done)) return true;
    if (ContractLevelChar() < '6' && PlayedCountOf(s) < 2 && HoldsExactly(CurSeat, s, 1) && PartnerHoldsAtLeast(s, 6) &&
        Pr(f, s, 5) >= kSeven && PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners() &&
        !PartnerLacksMasterOutside(s, false)) {
        PlanSuits[0] = s;
        PlanRecFlag = true;
        SeatSuitMemo = {f.Partner, s};
    }
    return true;
}

bool HonourInBothHands(bool& Done, F&)
{
    return AdvancedLevel() && !OppFirstBidByRHO() && FindHonourBothHandsSuit() && Decided(Done);
}

bool AKQFiveCardNineFit(bool& Done, F&) { return FindAKQFiveCardNineFitSuit() && DecideHeldTop(Done); }

bool AceDealtLongEvenSuit(bool& Done, F&) { return ContractLevelChar() == '3' && FindAceDealtLongThreeThreeSuit() && DecideHeldTop(Done); }

bool QueenThirdAndOtherTop(bool& Done, F&)
{
    return ContractLevelChar() == '3' && HasWinnersForContract(1) && FindQueenThirdAndOtherTopSuit() && DecideHeldTop(Done);
}

bool SingletonBesidePartnerWinners(bool& Done, F&)
{
    return FindSideSingleton() && ChosenSuitHasSideWinner() && PartnerHasTwoTopWinnersInChosenSuit() &&
           FindSuitToCash(ChosenSuit) == 0 && DecideHeldTop(Done);
}

bool FinesseTowardJackEight(bool& Done, F& f)
{
    if (ContractLevelChar() >= '4' || TrickMargin <= 0 || !FindKingOppJackEightSuit() || !DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, true);
    return true;
}

bool JackTopSevenFit(bool& Done, F&)
{
    if (ContractLevelChar() >= '3' || !HasWinnersForContract(1) || !FindJackTopSevenFitSuit(0) || PlayedCountOf(ChosenSuit) != 0 ||
        !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    SuitPlanSet = true;
    return true;
}

bool WeakSuitTowardLongerPartner(bool& Done, F& f)
{
    if (f.TricksDone >= 3 || ContractLevelChar() >= '6' || !SideMastersInThreeSuits() || !FindWeakSuitNotLong()) return false;
    const i32 c = ChosenSuit;
    return OwnRankChecked(c, 1) >= kJack && Pr(f, c, 1) >= kJack && PartnerLongerInSuitOf(c) && c != OpeningLd.Suit && DecideHeldTop(Done);
}

bool DummyLowTowardPartnerAK(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (f.TricksDone >= 5 || CurSeat != DummySeat() || !IsSuit(d) || DealtCountOf(d) < 6 || PartnerHoldsAtLeast(d, 1) ||
        LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != d || HasMasterIn(d) || ContractLevelChar() >= '6' ||
        !SideMastersInThreeSuits() || !FindWeakSuitNotLong() || !FindLongSuitSideAKNoQ())
        return false;
    const i32 c = ChosenSuit;
    if (Pr(f, c, 2) != kKing || !PartnerHoldsAtLeast(c, 5) || PlayedCountOf(c) >= 2 || CombinedSuitLenOf(c) < 7 ||
        !DecideLowestCard(Done))
        return false;
    SetDeclarerLeadPlan(f.Partner, c, false);
    return true;
}

// The low card toward partner's top suit, revised by the holding.
void PartnerTopSuitRevised(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (ContractLevelChar() == '3' && HasWinnersForContract(1) && SuitSideLong(c) && PlayedRankOf(c, 1) < kJack &&
        Pr(f, c, 1) >= kQueen && OwnRankChecked(c, 2) >= kQueen && OwnRankChecked(c, 3) == kTen && Pr(f, c, 2) < kJack &&
        CombinedChosenSuitLen() == 7) {
        ChosenCardIdx = 1;
        PlanActiveF = true;
        PlanSuits[0] = c;
        LeadPlan.DeclSuit = c;
        Decided(Done);
        return;
    }
    if (f.TricksDone == 1 && ContractLevelChar() == '3' && FindPartnerAJNineSuit() && DecideLowestCard(Done)) return;
    ChosenSuit = c;
    if (!OwnHoldsAtLeast(c, 3) && PartnerHoldsAtLeast(c, 3) &&
        (HasMasterIn(c) || (PartnerTopIsWinner(true) && AreRanksEquivalentIn(std::max(OwnRankChecked(c, 1), Pr(f, c, 1)),
                                                                              std::min(OwnRankChecked(c, 1), Pr(f, c, 1)), c)))) {
        DecideHeldTop(Done);
        return;
    }
    const i32 d = DummyLongSuit();
    if (CurSeat == DummySeat() && IsSuit(d) && !PartnerHoldsAtLeast(d, 1) && OwnHoldsAtLeast(d, 3) &&
        FindSuitToCash(d) != 0 && OppsHeldCount(f, d) == 1) {
        ChosenSuit = d;
        DecideHeldTop(Done);
        return;
    }
    if (f.TricksDone > 5 && ContractLevelChar() < '4' && f.IsDecl && d == 0 && FindVoidSideSuit() &&
        !PartnerHoldsAtLeast(ChosenSuit, 1) && LowLdInAceSmallSuit()) {
        const i32 a = ChosenSuit;
        if (HasMasterIn(a) && OwnHoldsAtLeast(a, 3) && !HasTwoTopWinnersInChosenSuit() && !PartnerHoldsAtLeast(a, 2) &&
            !OppsDefeatWith(1, false) && OwnRankChecked(a, ChosenCardIdx) != 0) {
            Decided(Done);
            return;
        }
    }
    if (FindPartnerTopSuitNoTenace() && DecideLowestCard(Done)) return;
}

bool PartnerTopSuitNoTenace(bool& Done, F& f)
{
    if (!FindPartnerTopSuitNoTenace()) return false;
    const i32 c = ChosenSuit;
    bool outEarly = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = c;
        outEarly = OppOutOfCurSuit() && OppsHeldCount(f, c) <= 2;
    }
    if ((f.TricksDone >= 5 && !outEarly) || !ChooseLowestCd()) return false;
    PartnerTopSuitRevised(Done, f);
    return true;
}

bool RunLongFitAfterThirdTen(bool& Done, F& f)
{
    const i32 s = f.SuitLedLast;
    if (!f.IsDecl || !IsSuit(s) || f.TricksDone > 5 || ContractLevelChar() != '3' || DummyLongSuit() != 0 || !FindVoidSideSuit() ||
        PartnerHoldsAtLeast(ChosenSuit, 1) || LongFitSuit != s || CombinedSuitLenOf(s) != 9 || !HasMasterIn(s) ||
        PlayedCountOf(s) != 3 || PlayedRankOf(s, 3) != kTen || PlayedRankOf(s, 1) < kKing || PlayedRankOf(s, 2) >= kKing)
        return false;
    CurSuit = s;
    if (LowOrTopInCurSuit(Done)) {
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
    }
    return true;
}

bool KingDoubletonOverPartnerAce(bool& Done, F&)
{
    return FindKingDoubletonOppAceSuit() && !SevenLevelOnMemoSuit() && DecideHeldTop(Done);
}

bool AceOverPartnerSingletonKing(bool& Done, F& f)
{
    const i32 s = f.SuitLedLast;
    if (!f.IsDecl || !IsSuit(s) || !HoldsExactly(f.Partner, s, 1) || Pr(f, s, 1) != kKing || OwnRankChecked(s, 1) != kAce)
        return false;
    CurSuit = s;
    return LowOrTopInCurSuit(Done);
}

bool CoverLateLead(bool& Done, F& f)
{
    if (!f.IsDecl || f.TricksDone <= 4 || !CoverLedCd(false)) return false;
    if (ContractLevelChar() < '6' && FindVoidSideSuit() && PartnerHoldsAtLeast(ChosenSuit, 1) && !PartnerTopIsWinner(true)) {
        const i32 l = LongestSideLongSuit(false);
        if (IsSuit(l) && l != CurSuit && HasMasterIn(l) && OppsHeldCount(f, l) <= 1 && FindSharedSuitLackingMaster(false))
            return false;
    }
    // The top-card picker plays for SavedSeat: only when that is this seat
    // is its card this seat's lead.
    const i32 self = CurSeat;
    const bool picked = SavedSeat == self && ChooseTopCard(false) != 0;
    CurSeat = self;
    return picked && Decided(Done);
}

bool AKQSuit(bool& Done, F& f) { return FindAKQSuit() && !f.AnyLongMark && DecideHeldTop(Done); }

bool AKJSuitTowardPartnerSingleton(bool& Done, F& f)
{
    if (TrickMargin <= 0 || !FindAKSuit()) return false;
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 3) != kJack || !HoldsExactly(f.Partner, c, 1) || Pr(f, c, 1) == kQueen || PlayedRankOf(c, 1) == kQueen ||
        f.AnyLongMark || !FindPartnerEntry(false))
        return false;
    CurSuit = c;
    return LowOrTopInCurSuit(Done);
}

bool TowardPartnerKingJackFour(bool& Done, F&)
{
    if (!FindPartnerKingJackFourSuit()) return false;
    const i32 c = ChosenSuit;
    if (!FindPartnerEntry(true) || !OwnHoldsAtLeast(c, 1)) return false;
    CurSuit = c;
    return LowOrTopInCurSuit(Done);
}

bool AKSuit(bool& Done, F& f)
{
    if (!FindAKSuit() || f.AnyLongMark) return false;
    const i32 c = ChosenSuit;
    if (f.TricksDone < 5 && DealtCountOf(c) >= 4 && DealtRankOf(c, 3) < kTen && Pr(f, c, 1) < kTen &&
        PlayedCountOf(c) == 0)
        return false;
    if (SevenLevelOnMemoSuit()) return false;
    ChosenSuit = c;
    if (HoldsExactly(f.Partner, c, 2) && Pr(f, c, 1) == kQueen && OwnHoldsAtLeast(c, 3) && DecideLowestCard(Done)) return true;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

bool LateUnledAce(bool& Done, F& f)
{
    if (f.TricksDone < 10 || !FindUnledAceSuit()) return false;
    const i32 c = ChosenSuit;
    if (OwnRankChecked(c, 2) >= kQueen && Pr(f, c, 1) >= kQueen && (HasEntrySuitOutside(true) || PartnerHoldsAtLeast(c, 2)) &&
        OwnHoldsAtLeast(c, 3) && DecideLowestCard(Done))
        return true;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

bool AQJTSuitKingPlaced(bool& Done, F& f) { return FindAQJTSuitKingPlaced() && !f.AnyLongMark && DecideHeldTop(Done); }

using Rule = RuleFn<F>;

// The last leads, tried in order while nothing is decided; the first that
// applies ends the block.
constexpr Rule kLastLeads[] = {
    BlockedHonourSuit,          HonourInBothHands,           AKQFiveCardNineFit,
    AceDealtLongEvenSuit,       QueenThirdAndOtherTop,       SingletonBesidePartnerWinners,
    FinesseTowardJackEight,     JackTopSevenFit,             WeakSuitTowardLongerPartner,
    DummyLowTowardPartnerAK,    PartnerTopSuitNoTenace,      RunLongFitAfterThirdTen,
    KingDoubletonOverPartnerAce, AceOverPartnerSingletonKing, CoverLateLead,
    AKQSuit,                    AKJSuitTowardPartnerSingleton, TowardPartnerKingJackFour,
    AKSuit,                     LateUnledAce,                AQJTSuitKingPlaced,
};

bool LastLeads(bool& Done, F& f)
{
    if (Done) return false;
    for (Rule r : kLastLeads)
        if (r(Done, f)) return true;
    return false;
}

} // namespace

void NTDeclDefenceAwareBlockRules(bool& Done, TNTDeclLeadFrame& f)
{
    LowFromKingNineEight(Done, f);
    QueenOverPartnerJack(Done, f);
    if (!ChosenLongSuitAgainstDefence(Done, f) && !SlamLowToShortPartner(Done, f)) LongSuitRevised(Done, f);
    UnblockSingletonAce(Done, f);
    CashFromAceGoneDoubleton(Done, f);
    UnblockUnderPartnerAceFour(Done, f);
    KingDoubletonOverLongSuit(Done, f);
    UnblockHonourDoubleton(Done, f);
    KeepingHeldLengths(StartSevenFitToMark, Done, f);
    KeepingHeldLengths(ConcedeLastOutstandingCard, Done, f);
    KeepingHeldLengths(LowInLopsidedSuitOneOut, Done, f);
    KeepingHeldLengths(TopBesidePartnerQueenEntry, Done, f);
    KeepingHeldLengths(TowardDummyAceJackLongSuit, Done, f);
    KeepingHeldLengths(LowInThreeThreeAfterTwoBids, Done, f);
    KeepingHeldLengths(SideLongestMarkedSuit, Done, f);
    KeepingHeldLengths(BothOppsOutSuit, Done, f);
    KeepingHeldLengths(LastLeads, Done, f);
}

} // namespace kestrix
