// The honour-suit branch of the declaring side's first notrump lead
// cascade, its first stretch: leads toward partner's honours, finesses in
// suits whose jack or queen the opponents hold (marked in FinesseSuit and
// the plan), a safety plan through SafePlayPlan, and long suits handed to
// the later lead rules. A rule that acts ends the main block (the closing
// rules follow). Each rule chooses only; a card is named only from a slot
// the leader fills.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_honour_suit_with_outside_master.h"
#include "play/predicates/find_partner_singleton_winner_suit.h"
#include "play/predicates/find_queen_nine_four_suit.h"
#include "play/predicates/find_six_fit_queen_doubleton_suit.h"
#include "play/predicates/find_solid_fit_suit_ten_held.h"
#include "play/predicates/find_three_three_no_master_suit.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/partner_second_long_suit_with_master.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/winner_memo_suit_to_partner.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

bool OwnExactlyTwo(i32 s) { return OwnHolds(s, 2) && !OwnHolds(s, 3); }
bool AtThreeLevel() { return ContractLevelChar() == '3'; }

bool Later(bool& Done)
{
    LaterLeadRules(Done);
    return true;
}
// The leader won the last trick (flag set or not, as asked) in the suit led.
bool WonLastTrickIn(i32 s, bool flag)
{
    return WinnerMemo.Seat == CurSeat && WinnerMemo.Flag == flag && WinnerMemo.Suit == s;
}
// A finesse marked and planned in ChosenSuit, the card already chosen.
void FinesseWithPlan(bool& Done)
{
    Done = true;
    FinesseSuit = ChosenSuit;
    PlanLeadF = true;
    ActivatePlan(ChosenSuit);
}

// An honour suit of both hands with the jack out and a master elsewhere:
// its top card (the finder plans it).
bool HonourSuitWithMasterOutside(bool& Done, F&)
{
    if (!FindHonourSuitWithOutsideMaster()) return false;
    return TopOfChosenFires(Done);
}

// The leader's untouched A-K-Q six or longer, no jack fourth with either
// hand: its top card, planned.
bool LongSolidSuitTopCard(bool& Done, F& f)
{
    if (!BelowSixLevel() || !FindAKQSuit()) return false;
    const i32 c = ChosenSuit;
    if (BidSeatChosenSuitLen() < 6 || Own(c, 4) == kJack || Part(f, c, 1) == kJack || !SuitUntouched(c)) return false;
    DecideHeldTop(Done);
    ActivatePlan(c);
    return true;
}

// At the Advanced level, partner's ace over the king out in the long suit
// and the side's tops without the queen elsewhere: low to partner's winner
// in a long suit.
bool LowToPartnersAceAdvanced(bool& Done, F&)
{
    if (!AdvancedLevel() || !BelowSixLevel() || ChosenSuitLateMaster() || !PartnerAceOppKingInLongSuit()) return false;
    if (PartnerSecondLongSuitWithMaster() || !SideTopsWithoutQueenSuit() || !FindLongSuitPartnerWinner(true)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// At trick 3 the marked plan in the untouched development suit, held in
// both hands and not the suit led: the record is cleared and the later
// rules run it.
bool UntouchedDevSuitPlan(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (d <= 0 || d != Plan() || d != DevSuit || !LeadPlan.DeclMark || f.Played != 2 || !PlanActiveF) return false;
    if (Plan() == CurSuit || !OwnHolds(d) || !PartHolds(f, d) || !SuitUntouched(d)) return false;
    ClearPlanRec(1);
    return Later(Done);
}

// A middle-card opening lead run down, the side short in it, a solid fit
// with the ten held: at trick 2 the later rules when the leader's king
// guards the opening suit; at trick 3 the block ends when partner's king
// does; else the next rule.
bool SolidFitAfterMiddleCardLead(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!BelowSixLevel() || ChosenSuitLateMaster() || !IsSuit(o)) return false;
    if (OpeningLd.Rank < kSix || OpeningLd.Rank > kNine || PlayedRankOf(o, 2) >= kTen || PlayedCountOf(o) < 4) return false;
    if (SideSuitLenOf(o) >= 6 || !FindSolidFitSuitTenHeld() || PartnerSecondLongSuitWithMaster()) return false;
    const i32 c = ChosenSuit;
    if (f.Played == 1 && SuitUntouched(c) && DealtRankOf(o, 1) == kKing && DealtRankOf(o, 2) >= kJack &&
        Part(f, o, 1) < kTen && DealtCountOf(c) >= 5)
        return Later(Done);
    // Partner's king guards the opening suit: nothing more is done here.
    if (f.Played == 2 && PlayedCountOf(c) >= 4 && Part(f, o, 1) == kKing && Part(f, o, 2) < kTen && Own(o, 1) < kTen &&
        DealtCountOf(c) <= 2)
        return true;
    return false;
}

// Partner's ace over the king out in the long suit: the leader's honour
// when partner is longer, after a winning honour, or to cash a master where
// partner is void; else low to partner.
bool TowardPartnersAceInLongSuit(bool& Done, F& f)
{
    if (ChosenSuitLateMaster() || !PartnerAceOppKingInLongSuit()) return false;
    // At three notrump after the right-hand opponent's opening bid, no
    // overcall: the next rule.
    if (AtThreeLevel() && OppFirstBidByRHO() && OppOvercaller() == ' ') return false;
    if (PartnerSecondLongSuitWithMaster()) return false;
    const i32 c = ChosenSuit;
    PlanSuits[0] = c;
    CurSuit = c;
    if (Own(c, 1) >= kJack && Own(c, 2) < kJack && PartnerLongerInSuit()) return TopOfChosenFires(Done);
    if (WonLastTrickIn(c, true) && Own(c, 1) >= kTen) return TopOfChosenFires(Done);
    if (PartHolds(f, c, 2) && Own(c, 1) < kTen && PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners() &&
        PartnerVoidSuitWithMaster())
        return TopOfChosenFires(Done);
    ChosenSuit = c;
    if (ChooseLowestCd()) Done = true;
    return true;
}

// Partner's singleton winner with the leader's master elsewhere: low to it.
bool LowToPartnersSingletonWinner(bool& Done, F&)
{
    if (!BelowSixLevel() || !FindPartnerSingletonWinnerSuit() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The leader's unmarked plan suit with its jack on top under partner's
// king or ace, the queen not seen: the jack.
bool JackUnderPartnersTopHonour(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (d <= 0 || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    if (Part(f, d, 1) < kKing || Part(f, d, 2) == kQueen || !OwnHolds(d, 2) || !PartHolds(f, d, 2)) return false;
    if (Own(d, 1) != kJack || PlayedRankOf(d, 1) == kQueen || PlayedRankOf(d, 2) == kQueen) return false;
    ChosenSuit = d;
    return TopOfChosenFires(Done);
}

// Early, below four notrump, a Q-x-x-9 suit in either hand: the queen from
// the leader's dealt queen, else low (the finder plans it).
bool QueenNineFourSuit(bool& Done, F& f)
{
    if (f.Played >= 3 || !ContractLevelBelow('4') || !FindQueenNineFourSuit()) return false;
    if (DealtRankOf(ChosenSuit, 1) == kQueen) return TopOfChosenFires(Done);
    if (ChooseLowestCd()) Done = true;
    return true;
}

// Early, the leader won the last trick with its flag set, partner's top of
// the suit wins with the ten or higher second and the ten or higher played
// second: low or top in it.
bool LowOrTopAfterWinningTrick(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played >= 5 || !IsSuit(L) || !WonLastTrickIn(L, true) || !PartnerTopIsWinner(false)) return false;
    if (Part(f, L, 2) < kTen || PlayedRankOf(L, 2) < kTen) return false;
    return LowOrTopInCurSuit(Done);
}

// A six-card fit with the ace and jack out, the leader's short queen or
// better: low, partner noted to lead the suit back.
bool SixFitQueenDoubleton(bool& Done, F& f)
{
    if (!FindSixFitQueenDoubletonSuit() || !ChooseLowestCd()) return false;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = ChosenSuit;
    PlanLeadF = true;
    PlanSuits[0] = ChosenSuit;
    Done = true;
    return true;
}

// The declarer void in dummy's long suit: the second card of a
// three-three fit with nines whose master is out (the finder chooses it).
bool ThreeThreeFitNoMaster(bool& Done, F& f)
{
    if (!f.IsDecl || !FindThreeThreeNoMasterSuit()) return false;
    Done = true;
    return true;
}

// At trick 3 with three aces dealt, after winning the last trick with the
// flag set: plan partner's entry suit with its top honours when another
// untouched eight-card suit lacks its master and the last suit is short.
bool PlanPartnersEntryWithThreeAces(bool& Done, F& f)
{
    if (f.Played != 2 || CountAces() != 3 || !FindSuitLackingMaster()) return false;
    const i32 c = ChosenSuit;
    if (c == CurSuit || c == OpeningLd.Suit || !SuitUntouched(c) || SideSuitLenOf(c) < 8 || SideDealtTopHonours(c, true))
        return false;
    if (!WonLastTrickIn(f.LastLedSuit, true) || SideSuitLenOf(WinnerMemo.Suit) > 4) return false;
    if (!FindPartnerEntry(true) || !SideDealtTopHonours(ChosenSuit, false)) return false;
    PlanSuits[0] = ChosenSuit;
    return Later(Done);
}

// Early, the side short in the opening suit, three aces dealt, the leader
// won a trick without the flag: low to partner's entry when a three-card
// suit lacks its master.
bool LowToEntryWithThreeAces(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played >= 3 || !IsSuit(o) || CombinedSuitLenOf(o) >= 5 || CountAces() != 3) return false;
    if (WinnerMemo.Suit <= 0 || WinnerMemo.Seat != CurSeat || WinnerMemo.Flag || !FindSuitLackingMaster()) return false;
    if (ChosenSuit == CurSuit || DealtCountOf(ChosenSuit) < 3) return false;
    if (!FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Early, three aces dealt: low in a three-card suit lacking its master,
// marked as the leader's plan.
bool LowInSuitLackingMaster(bool& Done, F& f)
{
    if (f.Played >= 3 || !BelowSixLevel() || CountAces() != 3 || !FindSuitLackingMaster()) return false;
    const i32 c = ChosenSuit;
    if (c == CurSuit || DealtCountOf(c) < 3 || !ChooseLowestCd()) return false;
    SetDeclarerLeadPlan(CurSeat, c, true);
    ActivatePlan(c);
    Done = true;
    return true;
}

// The two last tricks won by different seats in different suits: low in
// the remembered suit toward partner's winner.
bool LowToPartnerInWinnerMemoSuit(bool& Done, F&)
{
    if (PrevWinnerMemo.Suit <= 0 || WinnerMemo.Suit <= 0 || PrevWinnerMemo.Suit == WinnerMemo.Suit) return false;
    if (PrevWinnerMemo.Seat == WinnerMemo.Seat || !WinnerMemoSuitToPartner() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Below four notrump, a second singleton in partner's hand: the top card
// toward partner's king-fifth, when partner's singleton wins.
bool TowardPartnersKingFive(bool& Done, F&)
{
    if (!ContractLevelBelow('4') || OppsDefeatWith(1, false) || SecondSingletonSuit(true) == 0) return false;
    if (!PartnerTopIsWinner(true) && !(LastPartnerSideSingleton(CurSeat) && PartnerTopIsWinner(true))) return false;
    if (!FindPartnerKingFiveSuit()) return false;
    return TopOfChosenFires(Done);
}

// The leader's doubleton over partner's length: its top card (the finder
// plans it).
bool DoubletonOverPartnersLength(bool& Done, F&)
{
    if (!FindDoubletonOverPartnerLength()) return false;
    return TopOfChosenFires(Done);
}

// The jack out, partner's doubleton with the nine or higher second, the
// leader dealt six and another suit to cash: low, finesse planned.
bool SixCardSuitJackOutFinesse(bool& Done, F& f)
{
    if (!FindMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 c = ChosenSuit;
    if (!PartExactlyTwo(f, c) || Part(f, c, 2) < kNine || DealtCountOf(c) != 6 || FindSuitToCash(c) <= 0) return false;
    ChosenSuit = c;
    if (!ChooseLowestCd()) return false;
    FinesseWithPlan(Done);
    return true;
}

// The jack out, the leader's doubleton queen or better opposite partner's
// six, another entry to partner: the top card, the plan the leader's (it
// stands even when the suit is not found again).
bool HonourDoubletonOverPartnersSix(bool& Done, F& f)
{
    if (!FindMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 c = ChosenSuit;
    if (!OwnExactlyTwo(c) || Own(c, 2) < kQueen || !PartHolds(f, c, 6) || !FindPartnerEntry(true)) return false;
    if (FindMarkedSuitOppsHoldRank(kJack)) DecideHeldTop(Done);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    ActivatePlan(ChosenSuit);
    return true;
}

// With tricks to spare, the jack out and partner's five with the nine
// fourth: low toward partner, and a safety plan (high first, then low)
// from partner's hand.
bool SafetyPlanTowardPartner(bool& Done, F& f)
{
    if (TrickMargin <= 0 || !FindMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 c = ChosenSuit;
    if (OwnHolds(c, 4) || Own(c, 2) >= kNine || !PartHolds(f, c, 5) || Part(f, c, 4) != kNine) return false;
    if (!FindPartnerEntry(true)) return false;
    if (FindMarkedSuitOppsHoldRank(kJack) && ChooseLowestCd()) Done = true;
    SafePlayPlan.Suit = ChosenSuit;
    SafePlayPlan.Seat = f.Partner;
    SafePlayPlan.CardA = 'H';
    SafePlayPlan.Rounds = 1;
    SafePlayPlan.CardB = 'L';
    ActivatePlan(ChosenSuit);
    FinesseSuit = ChosenSuit;
    return true;
}

// The leader's own safety plan in the suit just led, four cards gone with
// no nine played: its second card.
bool SecondCardOfSafetyPlan(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (TrickMargin <= 0 || !IsSuit(L) || SafePlayPlan.Suit != L || SafePlayPlan.Seat != CurSeat) return false;
    if (SafePlayPlan.Rounds != 1 || SafePlayPlan.CardB != 'L' || SafePlayPlan.CardA != 'H' || !PlanActiveF) return false;
    if (!FindMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 c = ChosenSuit;
    if (c != FinesseSuit || c != Plan() || c != L || PartHolds(f, c, 3) || Part(f, c, 2) >= kNine) return false;
    if (DealtCountOf(c) < 5 || DealtRankOf(c, 4) != kNine || !PartnerTopIsWinner(true)) return false;
    if (PlayedRankOf(c, 2) >= kNine || PlayedCountOf(c) != 4) return false;
    return DecideHeldSlot(c, 2, Done);
}

// The queen out after its king or ace fell, fewer than nine together, the
// leader's jack or better and partner's king or better: low, finesse
// planned.
bool QueenOutFinesseWithPlan(bool& Done, F& f)
{
    if (!FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) < kKing || CombinedChosenSuitLen() >= 9 || Own(c, 1) < kJack) return false;
    if (!PartHolds(f, c, 2) || Part(f, c, 1) < kKing || FindSuitToCash(c) <= 0) return false;
    ChosenSuit = c;
    if (!ChooseLowestCd()) return false;
    FinesseWithPlan(Done);
    return true;
}

// The queen out after the ace fell, partner's K-J over it: low toward
// partner, the finesse marked.
bool LowTowardPartnersKingJack(bool& Done, F& f)
{
    if (!FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != kAce || CombinedChosenSuitLen() >= 9 || Own(c, 1) < kEight) return false;
    if (Part(f, c, 1) != kKing || Part(f, c, 2) != kJack || FindSuitToCash(c) <= 0) return false;
    ChosenSuit = c;
    if (!ChooseLowestCd()) return false;
    Done = true;
    FinesseSuit = c;
    return true;
}

// Early, the right-hand opponent's low opening lead run down to partner's
// guard, the suit remembered for the side: low toward partner's K-10 or
// A-10 suit, the finesse marked.
bool FinesseAfterLowOpeningLead(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played >= 5 || !IsSuit(o) || OpeningLd.Rank > kSix || OpeningLd.Leader != RhoLetter()) return false;
    if (PlayedCountOf(o) != 4 || !OwnExactlyOne(o) || Own(o, 1) >= kJack || !PartHolds(f, o, 2) || HasMasterIn(o))
        return false;
    if (RememberedSuitForSide() != o || !FindTopTenNoQueenSuit() || !ChooseLowestCd()) return false;
    Done = true;
    FinesseSuit = ChosenSuit;
    LdToPartnerF = true;
    return true;
}

// Dummy at three notrump with one trick to spare: its six-card long suit,
// top honours gone and the master held, after winning the last trick
// without the flag; plan it for the later rules.
bool DummysLongSuitAfterOneTrickMargin(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played >= 5 || TrickMargin != 1 || !AtThreeLevel()) return false;
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || f.IsDecl || !HasMasterIn(s) || s != DummyShape.LongSuit || PlayedRankOf(s, 1) < kKing) return false;
    if (PlayedCountOf(s) >= 5 || PartHolds(f, s, 2) || DealtCountOf(s) < 6 || FindSuitToCash(s) != L) return false;
    if (!WonLastTrickIn(L, false)) return false;
    ActivatePlan(s);
    SuitPlanSet = true;
    return Later(Done);
}

// The declarer at three notrump, short in dummy's untouched long suit whose
// master it holds, after winning the last trick without the flag in a suit
// it is longer in: plan dummy's suit for the later rules.
bool DeclarerPlansDummysLongSuit(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played >= 5 || !AtThreeLevel() || !IsSuit(L)) return false;
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || !f.IsDecl || s == L || !HasMasterIn(s) || s != DummyShape.LongSuit || !SuitUntouched(s)) return false;
    if (OwnHolds(s, 3) || !PartHolds(f, s, 5) || !WonLastTrickIn(L, false)) return false;
    if (CurSeatSuitLenOf(L) <= DummySuitLenOf(L)) return false;
    ActivatePlan(s);
    SuitPlanSet = true;
    return Later(Done);
}

// Early, after winning the last trick without the flag: low to partner's
// entry from two or more of the suit led, unless the entry suit is one to
// develop (those pass to the next rule).
bool LowToEntryAfterWinningTrick(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played >= 5 || !IsSuit(L) || !WonLastTrickIn(L, false) || !PartHolds(f, L) || !FindPartnerEntry(false))
        return false;
    const i32 c = ChosenSuit;
    if (OwnExactlyTwo(c) && Own(c, 1) >= kQueen && PartHolds(f, c, 5) && SuitUntouched(c) && SideDealtTopHonours(c, false))
        return false;
    const i32 ls = DummyShape.LongSuit;
    if (IsSuit(ls) && f.IsDecl && DealtRankOf(ls, 3) == kQueen && RankAccountedForInSuit(ls, kJack) && PartHolds(f, ls, 5))
        return false;
    if (OwnHolds(c, 3) && Own(c, 2) >= kQueen && Part(f, c, 1) >= kQueen && PartnerLongerInSuitOf(c)) return false;
    if (!OwnHolds(L, 2)) return false;
    ChosenSuit = c;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// At trick 3, the leader's long J-x-x-9 suit beside partner's Q-x-x suit of
// six under the side's A-K with the jack out: the top card there, the
// finesse planned.
bool FinesseIntoPartnersLongSuit(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played != 2 || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || WinnerMemo.Suit == L || !IsSuit(L)) return false;
    if (f.HandLongSuit != L || DealtRankOf(L, 4) != kNine || DealtRankOf(L, 2) != kJack) return false;
    if (!FindSideAKQSuitUnder(10)) return false;
    const i32 c = ChosenSuit;
    if (Part(f, c, 3) != kQueen || !PartHolds(f, c, 6) || Part(f, c, 4) < kNine || Own(c, 1) < kNine) return false;
    if (RankAccountedForInChosen(kJack)) return false;
    ActivatePlan(c);
    PlanLeadF = true;
    FinesseSuit = c;
    return TopOfChosenFires(Done);
}

// A rule answers true when it acted: the main block then ends.
using Rule = RuleFn<F>;

constexpr Rule kFinesseRules[] = {
    HonourSuitWithMasterOutside,   LongSolidSuitTopCard,           LowToPartnersAceAdvanced,
    UntouchedDevSuitPlan,          SolidFitAfterMiddleCardLead,    TowardPartnersAceInLongSuit,
    LowToPartnersSingletonWinner,  JackUnderPartnersTopHonour,     QueenNineFourSuit,
    LowOrTopAfterWinningTrick,     SixFitQueenDoubleton,           ThreeThreeFitNoMaster,
    PlanPartnersEntryWithThreeAces, LowToEntryWithThreeAces,       LowInSuitLackingMaster,
    LowToPartnerInWinnerMemoSuit,  TowardPartnersKingFive,         DoubletonOverPartnersLength,
    SixCardSuitJackOutFinesse,     HonourDoubletonOverPartnersSix, SafetyPlanTowardPartner,
    SecondCardOfSafetyPlan,        QueenOutFinesseWithPlan,        LowTowardPartnersKingJack,
    FinesseAfterLowOpeningLead,    DummysLongSuitAfterOneTrickMargin, DeclarerPlansDummysLongSuit,
    LowToEntryAfterWinningTrick,   FinesseIntoPartnersLongSuit,
};

} // namespace

void NTInit2FinesseRules(bool& Done, TNTInit2Frame& f)
{
    for (const Rule rule : kFinesseRules) {
        if (rule(Done, f)) {
            f.MainEnded = true;
            return;
        }
    }
}

} // namespace kestrix
