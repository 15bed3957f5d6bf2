// The declaring side's further card rules, third stage, first branch: the
// suit in view cannot simply be run or unblocked, so look for a suit in
// which partner's honours can be reached, planned or finessed toward, and
// end with a card of the suit in view. Every rule that decides, and every
// rule that ends the branch, hands over to the closing stage.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/entries.h"
#include "play/notrump/further_cd_frame.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_long_suit_only_ace_out.h"
#include "play/predicates/find_side_akq_suit.h"
#include "play/predicates/find_two_honour_suit_partner_single_honour.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/ten_card_fit_jack_second_queen_out.h"
#include "play/predicates/ten_card_fit_short_suit_winner.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherCdFrame;

bool LhoLedFirst() { return LhoLetter() == OpeningLd.Leader; }
// CurSeat won the last trick in the suit and the win was not marked.
bool OwnUnmarkedWinIn(i32 s) { return WinnerMemo.Suit == s && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag; }

// The top card of ChosenSuit. A seat void there has no top card to lead, so
// the rule then leaves Done clear and a later rule chooses.
void LeadTop(bool& Done) { DecideHeldTop(Done); }

// The side's plan: ChosenSuit, led by `seat` (the declaring half).
void RecordDeclPlan(i32 seat, bool mark)
{
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclMark = mark;
}

// ---- Rules that end the branch when they apply ----

// Partner longer but lower with a single entry: unblock, or switch to
// CurSeat's other long suit from a singleton.
bool UnblockForPartnersSingleEntry(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!AdvancedLevel() || !IsSuit(c) || !PartnerLongerInSuitOf(c)) return false;
    if (RankOf(f.Partner, c, 1) >= OwnRank(c, BidSeatChosenSuitLen()) || !PartnerHasSingleEntry()) return false;
    if (LongSuitMissingHonour() && OwnRank(ChosenSuit, 2) != 0 && OwnRank(ChosenSuit, 1) == OwnRank(ChosenSuit, 2) + 2) {
        ChosenCardIdx = 2;
        Done = true;
    } else if (HoldsExactly(CurSeat, ChosenSuit, 1) && PickOtherHeldLongSuit() && ChooseLowestCd()) {
        Done = true;
    } else {
        LeadTop(Done);
    }
    PlanSuits[0] = ChosenSuit;
    return true;
}

// Both tops the king or better, partner's a singleton: low to it.
bool LowToPartnersSingletonHonour(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || OwnRank(c, 1) < kKing || RankOf(f.Partner, c, 1) < kKing || !HoldsExactly(f.Partner, c, 1)) return false;
    return DecideLowestCard(Done);
}

// CurSeat's A-x-x-7 over partner's Q-x-9, the king out: low, partner has
// another entry.
bool LowTowardPartnersQueen(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || PartnerLongerInSuitOf(c) || OwnRank(c, 1) != kAce || RankOf(f.Partner, c, 1) != kQueen) return false;
    if (RankOf(f.Partner, c, 3) < kNine || OwnRank(c, 4) < kSeven || !RankStillOutIn(c, kKing)) return false;
    return FindPartnerEntry(true) && DecideLowestCard(Done);
}

// Two suits left: cash the cashing suit from the top.
bool CashFromTwoSuits(bool& Done, F&)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !ChooseCashingSuit(false)) return false;
    LeadTop(Done);
    return true;
}

// Trick 2, short in the suit led: low toward partner's A-J in a long suit
// missing the king, a second solid suit to cash; partner plans the finesse.
bool PlanPartnersAceJackFinesse(bool& Done, F& f)
{
    if (f.CardsPlayed != 1 || SideSuitLen() >= 3 || !BelowSixLevel()) return false;
    if (!PartnerAceOppKingInLongSuit() || RankOf(f.Partner, ChosenSuit, 2) < kJack || !PartnerTopIsWinner(true)) return false;
    const i32 x = FindSuitToCash(ChosenSuit);
    if (!IsSuit(x) || !IsChosenSuitSideLong() || !SideDealtTopHonours(x, false) || !RankAccountedForInSuit(x, kJack))
        return false;
    if (SideSuitLenOf(x) < 7 || !DecideLowestCard(Done)) return false;
    FinesseSuit = ChosenSuit;
    PlanSuits[0] = ChosenSuit;
    RecordDeclPlan(f.Partner, false);
    return true;
}

// The opening leader's short suit is stopped; a fresh eight-card suit headed
// by the dealt A-x-J with the king out: the top of the suit in view, as the
// plan, while partner's A-J suit waits.
bool TopOfFreshAceJackSuit(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit, c = ChosenSuit, e = f.EntrySuit;
    if (!IsSuit(os) || !IsSuit(c) || SideSuitLenOf(os) >= 6 || HoldsAtLeast(f.Partner, os, 1)) return false;
    if (SideDealtTopHonours(os, false) || !LhoLedFirst() || !BelowSixLevel()) return false;
    if (DealtRankOf(c, 1) != kAce || DealtRankOf(c, 3) != kJack || SideSuitLenOf(c) < 8 || PlayedAtLeast(c, 1)) return false;
    if (!RankStillOutIn(c, kKing) || !RankAccountedForInSuit(c, kJack) || !RankAccountedForInSuit(c, kTen) ||
        !RankAccountedForInSuit(c, kNine))
        return false;
    if (!PartnerAceOppKingInLongSuit() || e == ChosenSuit || !PartnerTopIsWinner(true)) return false;
    if (SideSuitLenOf(ChosenSuit) >= 8 || ChosenSuit == os || e == os) return false;
    if (!IsSuit(e) || OwnRank(e, 1) == 0) return false;
    ChosenSuit = e;
    ChosenCardIdx = 1;
    Done = true;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    RecordDeclPlan(CurSeat, false);
    return true;
}

// Partner's A-J suit, a long suit missing only the ace, masters in three
// suits: low (or the top honour) in the partner-longer suit, as the plan.
bool PlanLowInPartnersLongerSuit(bool& Done, F&)
{
    if (!PartnerAceOppKingInLongSuit() || !FindLongSuitOnlyAceOut() || !SideMastersInThreeSuits()) return false;
    if (!PartnerLongerInSuitOf(ChosenSuit) || !ChooseLowestCd()) return false;
    const i32 c = ChosenSuit;
    PlanSuits[0] = c;
    PlanActiveF = true;
    Done = true;
    if (OwnRank(c, 1) >= kJack) ChosenCardIdx = 1;
    RecordDeclPlan(CurSeat, OwnRank(c, 2) < kJack);
    return true;
}

// Two marked suits missing the king and queen: the suit in view is the
// plan for the general lead rules.
bool PlanMarkedSuitForLaterRules(bool& Done, F& f)
{
    if (!MarkedSuitHonourPairOut() || ChosenSuit != f.EntrySuit) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Partner's A-J suit with the king out: low by default, revised toward a
// finesse, a plan or an unblocking honour.
bool TowardPartnersAceJack(bool& Done, F& f)
{
    if (!PartnerAceOppKingInLongSuit() || !ChooseLowestCd()) return false;
    const i32 c = ChosenSuit, os = OpeningLd.Suit;
    const i32 oTop = OwnRank(c, 1), pTop = RankOf(f.Partner, c, 1), p2 = RankOf(f.Partner, c, 2), p3 = RankOf(f.Partner, c, 3);
    const auto finesse = [&] {
        ChosenCardIdx = 1;
        FinesseSuit = c;
        PlanLeadF = true;
    };
    // The honour two below partner's top goes first unless partner's lone
    // top can be reached as a winner with a suit to cash.
    if (oTop != 0 && oTop == pTop - 2 &&
        (HoldsAtLeast(f.Partner, c, 2) || !PartnerTopIsWinner(true) || FindSuitToCash(c) == 0))
        ChosenCardIdx = 1;
    else if (oTop >= kTen && p2 == kQueen && p3 >= kTen)
        finesse();
    if (HoldsExactly(f.Partner, c, 1) && PartnerTopIsWinner(true) && FindSuitToCash(c) != 0 && RankStillOutIn(c, kKing)) {
        PlanSuits[0] = c;
        PlanActiveF = true;
        RecordDeclPlan(CurSeat, false);
    }
    if (pTop == kAce && p2 == kQueen && FindSuitToCash(c) == 0 && RankStillOutIn(c, kKing) && AreRanksEquivalent(p2, oTop))
        ChosenCardIdx = (p3 >= kNine && OwnRank(c, 2) >= kNine) ? 2 : 1;
    const bool eq1 = AreRanksEquivalent(p2, oTop);
    const bool eq2 = AreRanksEquivalent(pTop - 1, p2);
    if (OwnUnmarkedWinIn(c) && PartnerTopIsWinner(true) && FindSuitToCash(c) != 0 && RankStillOutIn(c, kKing) &&
        PartnerLongerInSuit() && !LhoOutOfChosenSuit() && (eq1 || eq2)) {
        if (eq1) ChosenCardIdx = 1;
        FinesseSuit = c;
        PlanLeadF = true;
    } else if (OwnUnmarkedWinIn(c) && oTop != 0 && PartnerHasMasterIn(c) && !HasTwoTopWinners() &&
               FindSuitToCash(c) == 0 && !PlayedAtLeast(c, 5) && IsSuit(os) && PlayedExactly(os, 12) &&
               CombinedSuitLenOf(os) < 6 && OwnRank(CurSuit, 1) >= kJack && LeadCard.Suit == CurSuit &&
               OwnRank(CurSuit, 1) == LeadCard.Rank - 1) {
        finesse();
    } else if (pTop == kAce && p2 == kQueen && !PlayedAtLeast(c, 1) && DealtRankOf(c, 3) != 0 && DealtRankOf(c, 4) == 0 &&
               DealtRankOf(c, 1) == kJack && DealtRankOf(c, 2) == kTen) {
        finesse();
    } else if (!PlayedAtLeast(c, 1) && DealtRankOf(c, 3) == 0 && DealtRankOf(c, 1) <= kNine) {
        ChosenCardIdx = 1;
    } else if (OwnUnmarkedWinIn(c) && PartnerTopIsWinner(true) && RankStillOutIn(c, kKing) && PartnerSameLenInSuit() &&
               !LhoOutOfChosenSuit() && oTop >= kJack && FindSuitToCash(c) != 0) {
        finesse();
    }
    Done = true;
    return true;
}

// A ten-card fit with the queen out beside a short suit with one winner:
// low in that suit.
bool LowInShortSuitBesideTenCardFit(bool& Done, F&)
{
    return TenCardFitShortSuitWinner() && DecideLowestCard(Done);
}

// Early, the left-hand opponent's low lead stopped: low through it,
// partner plans the finesse.
bool LowThroughStoppedLead(bool& Done, F& f)
{
    if (f.CardsPlayed >= 3 || !LhoLedFirst() || OpeningLd.Rank > kNine) return false;
    if (!ChosenSuitThroughStoppedLead(f.Partner) || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    PlanSuits[0] = ChosenSuit;
    RecordDeclPlan(f.Partner, false);
    FinesseSuit = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// Partner's top a winner over a gap, the card below it out: low, or the
// honour that keeps the suit from blocking.
bool TowardPartnersTopOverGap(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (TrickMargin <= 0 || f.CardsPlayed >= 6 || !IsSuit(c) || !PartnerTopIsWinner(true) || !PartnerTopOverGap(f.Partner)) return false;
    const i32 pTop = RankOf(f.Partner, c, 1);
    if (pTop < 2 || RankAccountedForInSuit(c, pTop - 1) || !ChooseLowestCd()) return false;
    const i32 oTop = OwnRank(c, 1), p2 = RankOf(f.Partner, c, 2);
    if (oTop == pTop - 2 || (p2 == pTop - 2 && oTop == pTop - 3) ||
        (oTop == kAce && pTop == kKing && p2 == kJack && HoldsAtLeast(f.Partner, c, 5) && HoldsAtLeast(CurSeat, c, 2) &&
         RankStillOutIn(c, kQueen)))
        ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool LowTowardPartnersSingleHonour(bool& Done, F&)
{
    return AdvancedLevel() && FindTwoHonourSuitPartnerSingleHonour() && DecideLowestCard(Done);
}

// Early, the opening suit is short with one winner: the king of the suit in
// view under the queen, its ace out.
bool KingOfEntrySuitBesideOpeningSuit(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!AdvancedLevel() || f.CardsPlayed >= 4 || !IsSuit(e)) return false;
    if (!FindShortSuitOneWinner() || ChosenSuit != OpeningLd.Suit) return false;
    if (OwnRank(e, 1) == kAce || RankOf(f.Partner, e, 1) == kAce || RankPlayedIn(e, kAce) || OwnRank(e, 2) != kQueen) return false;
    ChosenSuit = e;
    LeadTop(Done);
    return true;
}

// CurSeat's own unmarked plan in the suit in view, its king not fallen
// second: continue from the top.
bool ContinueOwnPlanFromTop(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (f.CardsPlayed >= 5 || !IsSuit(e) || e != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    if (PlayedRankOf(e, 2) == kKing) return false;
    LeadTop(Done);
    return true;
}

// Ten cards or more with partner's top a winner: low to it.
bool LowInTenCardFit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || SideSuitLenOf(c) < 10 || !PartnerTopIsWinner(true)) return false;
    if (!(OwnRank(c, 1) != 0 && OwnRank(c, 1) == RankOf(f.Partner, c, 1) - 1) && !HasMasterCard()) return false;
    return DecideLowestCard(Done);
}

// The dummy's fresh dealt six-card long suit under partner's honour
// doubleton: low in it.
bool LowInDummysLongSuit(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (f.IsDecl || !IsSuit(e) || e != DummyLongSuit() || DealtRankOf(e, 6) == 0) return false;
    if (!HoldsExactly(f.Partner, e, 2) || RankOf(f.Partner, e, 1) < kKing || DealtRankOf(e, 1) < kKing || PlayedAtLeast(e, 1)) return false;
    ChosenSuit = e;
    DecideLowestCard(Done);
    return true;
}

// Trick 2 after the right-hand opponent's low lead and a high card from
// partner: a marked suit missing the queen, toward partner's winner,
// through the left-hand opponent.
bool ThroughLhoInMarkedSuit(bool& Done, F& f)
{
    const i32 p = f.PrevSuit, os = OpeningLd.Suit;
    if (f.CardsPlayed != 1 || ChosenSuit == os || OpeningLd.Rank > kEight || !IsSuit(p)) return false;
    if (CombinedSuitLenOf(p) >= 7 || RankAccountedForInSuit(p, kAce) || LeadCard.Rank < kQueen || RankOf(f.Partner, p, 1) < kQueen) return false;
    if (RhoLetter() != OpeningLd.Leader || !FindMarkedSuitOppsHoldRank(kQueen) || PlayedAtLeast(ChosenSuit, 4)) return false;
    if (!PartnerTopIsWinner(true) || !ChooseLowestCd()) return false;
    LeadCdInSuitRules(Done);
    TargetOpponent = LhoLetter();
    return true;
}

// Early, both tops the king or better and all four top honours between the
// hands: a suit to cash in which CurSeat's K-x sits over partner's x-T-x-x.
bool CashKingDoubletonOverPartner(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (f.CardsPlayed >= 3 || !IsSuit(s) || PlayedAtLeast(s, 5) || !PlayedAtLeast(s, 4) || PlayedRankOf(s, 1) > kJack) return false;
    if (TrickMargin <= 0 || !BelowSixLevel() || RankAccountedFor(kQueen) || CountTopHonours() != 4) return false;
    if (OwnRank(s, 1) < kKing || RankOf(f.Partner, s, 1) < kKing) return false;
    const i32 x = FindSuitToCash(s);
    if (!IsSuit(x) || HoldsAtLeast(CurSeat, x, 3) || OwnRank(x, 2) != kKing) return false;
    if (!HoldsAtLeast(f.Partner, x, 4) || RankOf(f.Partner, x, 2) != kTen) return false;
    ChosenSuit = x;
    LeadTop(Done);
    PlanSuits[0] = x;
    LeadPlan.DeclSuit = x;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

// Void in partner's planned suit: low in another suit to reach partner.
bool LowToPartnersPlannedSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit, s = CurSuit;
    if (f.CardsPlayed >= 5 || !IsSuit(c) || !IsSuit(s) || PlayedAtLeast(c, 5) || TrickMargin <= 0 || !BelowSixLevel()) return false;
    if (RankAccountedForInSuit(c, kQueen) || OwnRank(s, 1) != 0 || RankOf(f.Partner, s, 2) != kTen || !PartnerTopIsWinner(true)) return false;
    if (OwnRank(c, 1) == 0 || LeadPlan.DeclSuit != s || LeadPlan.DeclSeat != f.Partner || PlanSuits[0] != s) return false;
    if (PartnerLacksMasterOutside(c, false) || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    return true;
}

// Partner's entry suit: none (or the opening suit, or early the side's bid
// suit) ends the branch.
bool NoUsablePartnerEntry(bool&, F& f)
{
    if (!FindPartnerEntry(false)) return true;
    if (ChosenSuit == OpeningLd.Suit) return true;
    return f.CardsPlayed <= 5 && ChosenSuit == f.SideBidSuit;
}

// In partner's entry suit: the honour two below partner's top unblocks a
// long even fit.
bool UnblockUnderPartnersTop(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    const i32 oTop = OwnRank(c, 1), pTop = RankOf(f.Partner, c, 1);
    if (oTop == 0 || oTop != pTop - 2 || PlayedRankOf(c, 1) == pTop - 1 || RankOf(f.Partner, c, 2) == oTop - 1) return false;
    if (!ChosenSuitLongEvenFit()) return false;
    LeadTop(Done);
    return true;
}

// Trick 2 at three notrump beside a ten-card fit missing the queen: a
// solid suit both hands hold three of becomes the plan.
bool PlanSolidSuitBesideTenCardFit(bool& Done, F& f)
{
    if (!ContractLevelIs('3') || f.CardsPlayed != 1 || !TenCardFitJackSecondQueenOut() || !FindSideAKQSuit()) return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) < kQueen || IsChosenSuitSideLong() || !HoldsAtLeast(CurSeat, c, 3) || !HoldsAtLeast(f.Partner, c, 3))
        return false;
    PlanSuits[0] = c;
    LeadPlan.DeclSuit = c;
    PlanActiveF = true;
    if (RankOf(f.Partner, c, 1) >= kQueen && DecideLowestCard(Done)) return true;
    LeadTop(Done);
    return true;
}

// Trick 5 at three notrump, an active plan spent, the last trick ruffed or
// discarded on: low beside the ten-card fit.
bool LowAfterSpentPlan(bool& Done, F& f)
{
    if (!ContractLevelIs('3') || f.CardsPlayed != 4 || !TenCardFitJackSecondQueenOut() || !PlanActiveF || PlanSuits[0] != 0) return false;
    if (LastTrick[4].Suit == LastTrick[1].Suit) return false;
    return DecideLowestCard(Done);
}

// CurSeat's top one above partner's early in a long even fit: the top.
bool TopOverPartnersTop(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) == 0 || OwnRank(c, 1) != RankOf(f.Partner, c, 1) + 1 || PlayedAtLeast(c, 4) || !ChosenSuitLongEvenFit()) return false;
    LeadTop(Done);
    return true;
}

// A doubleton two below partner's top: the top, to unblock.
bool UnblockDoubleton(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!HoldsExactly(CurSeat, c, 2) || OwnRank(c, 1) != RankOf(f.Partner, c, 1) - 2) return false;
    LeadTop(Done);
    return true;
}

// A doubleton touching partner's top: the top only in the side's long suit
// dealt its top honours; the branch ends either way.
bool DoubletonTouchingPartnersTop(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!HoldsExactly(CurSeat, c, 2) || !RanksTouch(OwnRank(c, 1), RankOf(f.Partner, c, 1))) return false;
    if (IsChosenSuitSideLong() && OwnRank(c, 1) >= kJack && HoldsAtLeast(f.Partner, c, 3) && SideDealtTopHonours(c, false))
        LeadTop(Done);
    return true;
}

using Rule = RuleFn<F>;

// In order; the first that applies ends the branch.
constexpr Rule kEnding[] = {
    UnblockForPartnersSingleEntry, LowToPartnersSingletonHonour, LowTowardPartnersQueen,
    CashFromTwoSuits,              PlanPartnersAceJackFinesse,   TopOfFreshAceJackSuit,
    PlanLowInPartnersLongerSuit,   PlanMarkedSuitForLaterRules,  TowardPartnersAceJack,
    LowInShortSuitBesideTenCardFit, LowThroughStoppedLead,       TowardPartnersTopOverGap,
    LowTowardPartnersSingleHonour, KingOfEntrySuitBesideOpeningSuit, ContinueOwnPlanFromTop,
    LowInTenCardFit,               LowInDummysLongSuit,          ThroughLhoInMarkedSuit,
    CashKingDoubletonOverPartner,  LowToPartnersPlannedSuit,     NoUsablePartnerEntry,
    UnblockUnderPartnersTop,       PlanSolidSuitBesideTenCardFit, LowAfterSpentPlan,
    TopOverPartnersTop,            UnblockDoubleton,             DoubletonTouchingPartnersTop,
};

// ---- Alternatives in CurSuit, then the fallback ----

// Partner longer with the king or better: the top, when CurSeat's third
// card is the ten or better or its top touches partner's second.
bool TopUnderPartnersLongerHonours(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 pTop = RankOf(f.Partner, s, 1);
    if (pTop < kKing || !PartnerLongerInSuit()) return false;
    if (!(OwnRank(s, 3) >= kTen || (RankStillOutIn(s, pTop - 1) && RanksTouch(OwnRank(s, 1), RankOf(f.Partner, s, 2))))) return false;
    LeadTop(Done);
    return true;
}

// Partner short, the suit fresh, CurSeat's top below the queen: back to
// the suit in view.
bool BackToEntrySuit(bool&, F& f)
{
    const i32 s = CurSuit;
    if (HoldsAtLeast(f.Partner, s, 2) || PlayedAtLeast(s, 4) || OwnRank(s, 1) >= kQueen) return false;
    CurSuit = f.EntrySuit;
    return true;
}

// A finesse toward partner in a suit of six or more: the top card, or the
// second when the short honour suit cannot be cashed.
bool TopTowardPartnersFinesse(bool& Done, F&)
{
    if (!FindFinesseTowardPartner(false) || CombinedSuitLen() < 6 || ChooseTopCard(true) == 0) return false;
    Done = true;
    if (ShortHonourSuitNotCashable()) {
        // The second card only when CurSeat holds one.
        if (OwnRank(ChosenSuit, 2) != 0) ChosenCardIdx = 2;
    } else {
        LdToPartnerF = true;
    }
    return true;
}

// The right-hand opponent opened a weak two in the suit the left-hand
// opponent first showed out of: the extra lead rules.
bool ExtraRulesAfterWeakTwo(bool& Done, F&)
{
    if (TrickMargin < 1 || !OppFirstBidByRHO() || !OppOpenedWeakTwo() || CombinedSuitLen() < 8) return false;
    if (FirstSuitLhoOutOf() != OpeningLd.Suit) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Early, the dummy's K-second long suit of eight: the plan.
bool PlanDummysKingSecondLongSuit(bool& Done, F& f)
{
    const i32 ls = DummyLongSuit();
    if (f.CardsPlayed >= 3 || f.IsDecl || !IsSuit(ls) || ls == f.EntrySuit) return false;
    if (!HoldsAtLeast(CurSeat, ls, 5) || OwnRank(ls, 2) != kKing || CombinedSuitLenOf(ls) < 8) return false;
    CurSuit = ls;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Early, the opening lead in the side's bid suit partner is void in, no
// long suit: a fresh solid suit partner holds three of is the plan.
bool PlanSolidSuitAfterBidSuitLead(bool& Done, F& f)
{
    const i32 sb = f.SideBidSuit;
    if (f.CardsPlayed >= 3 || !f.IsDecl || !IsSuit(sb) || HoldsAtLeast(f.Partner, sb, 1) || IsSuit(DummyLongSuit())) return false;
    if (OpeningLd.Suit != sb || !FindSideAKQSuit()) return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) < kQueen || !IsChosenSuitSideLong() || HoldsAtLeast(CurSeat, c, 3) || PlayedAtLeast(c, 1) ||
        !HoldsAtLeast(f.Partner, c, 3))
        return false;
    CurSuit = c;
    PlanSuits[0] = c;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// The side bid a suit both hands still hold, no long suit: the longer fit
// of the suit in view is the plan.
bool PlanLongerEntrySuit(bool& Done, F& f)
{
    const i32 sb = f.SideBidSuit, e = f.EntrySuit;
    if (f.CardsPlayed >= 5 || !f.IsDecl || !IsSuit(sb) || TrickMargin <= 0) return false;
    if (!HoldsAtLeast(f.Partner, sb, 1) || !HoldsAtLeast(CurSeat, sb, 1) || IsSuit(DummyLongSuit())) return false;
    if (e == ChosenSuit || !IsSuit(e) || CombinedSuitLenOf(e) <= CombinedSuitLen()) return false;
    PlanSuits[0] = e;
    LaterLeadRules(Done);
    return true;
}

// The dummy with the master of its established long suit, no margin, the
// development suit's king with partner still short of the master: the plan
// stays in the long suit, led through the left-hand opponent.
bool PlanLongSuitThroughLho(bool& Done, F& f)
{
    const i32 sb = f.SideBidSuit, e = f.EntrySuit, d = DevSuit;
    if (f.CardsPlayed >= 5 || f.IsDecl || !IsSuit(sb) || TrickMargin != 0) return false;
    if (!HoldsAtLeast(f.Partner, sb, 1) || !HoldsAtLeast(CurSeat, sb, 1) || !IsSuit(e) || e != DummyLongSuit()) return false;
    if (DealtRankOf(e, 5) == 0 || DealtRankOf(e, 2) != kKing || CombinedSuitLenOf(e) < 8 || !RankStillOutIn(e, kQueen)) return false;
    if (!PlayedAtLeast(e, 4) || PlayedRankOf(e, 1) < kKing || !HasMasterIn(e)) return false;
    if (!FindThreeThreeSuitWithWinner(true) || SideSuitLenOf(ChosenSuit) != 7) return false;
    if (!IsSuit(d) || RankOf(f.Partner, d, 1) != kKing || PlayedRankOf(d, 1) >= kKing || PartnerHoldsMasterIn(d) || HasMasterIn(d))
        return false;
    TargetOpponent = LhoLetter();
    PlanSuits[0] = e;
    LaterLeadRules(Done);
    return true;
}

constexpr Rule kAlternatives[] = {
    TopUnderPartnersLongerHonours, BackToEntrySuit,          TopTowardPartnersFinesse,
    ExtraRulesAfterWeakTwo,        PlanDummysKingSecondLongSuit, PlanSolidSuitAfterBidSuitLead,
    PlanLongerEntrySuit,           PlanLongSuitThroughLho,
};

// Low or top in CurSuit; else the top of the suit in view.
void Fallback(bool& Done, F& f)
{
    if (!Done && IsSuit(CurSuit) && ChooseLowOrTopCd() != 0) Done = true;
    if (!Done) {
        ChosenSuit = f.EntrySuit;
        LeadTop(Done);
    }
}

bool BranchBTaken(F& f)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || !HoldsAtLeast(CurSeat, c, 2) || OppsOutOfLedSuit()) return false;
    return (OwnRank(c, 1) == kAce && RankOf(f.Partner, c, 1) <= kNine) || FindFinesseForQueen();
}

} // namespace

bool FurtherCdBranchA(bool& Done, TFurtherCdFrame& f)
{
    ChosenSuit = f.EntrySuit;
    // With no suit in view the third stage has nothing to lead from; the
    // caller goes on with its own rules.
    if (!IsSuit(f.EntrySuit)) return true;
    if (BranchBTaken(f)) return false;
    for (Rule rule : kEnding)
        if (rule(Done, f)) return true;
    CurSuit = ChosenSuit;
    bool acted = false;
    for (Rule rule : kAlternatives)
        if (rule(Done, f)) {
            acted = true;
            break;
        }
    if (!acted) CurSuit = ChosenSuit;
    Fallback(Done, f);
    return true;
}

} // namespace kestrix
