// The declaring side's further card rules, their entry and first two
// stages: early finesses toward partner's entry, partner's lone honours,
// the side's long suit and its tenaces (stage one), then the card in the
// suit the caller had in view (stage two). The third stage follows when
// nothing is decided. The rules only choose (ChosenSuit, ChosenCardIdx,
// Done); some hand over to the general lead rules after recording a plan.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "core/bid_memory.h"
#include "core/vocabulary.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/notrump/entries.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/notrump/further_cd_frame.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/find_aq_tenace_suit_both_hold.h"
#include "play/predicates/find_partner_single_honour_under_three_cards.h"
#include "play/predicates/find_two_honour_suit_partner_single_honour.h"
#include "play/predicates/finesse.h"
#include "play/predicates/finesse_suit_with_second_long_suit.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherCdFrame;

// How a stage-one rule leaves the stage: on to the next rule, on to stage
// two, or out of the routine.
enum class Next { Rule, StageTwo, End };

// The top card of ChosenSuit, only when CurSeat holds a card there.
bool LeadHeldTop(bool& Done)
{
    if (!IsSuit(ChosenSuit) || OwnRank(ChosenSuit, 1) == 0) return false;
    ChooseTopCd(Done);
    return true;
}
bool DecideLowest(bool& Done)
{
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}
// One card ranks just above or just below the other.

// ---- Stage one ----

// Trick 2 after a low opening lead won by CurSeat's fourth-hand honour: a
// finesse toward partner in a long suit, reached through partner's entry.
Next FinesseAfterFourthHandWin(bool& Done, F& f)
{
    if (f.CardsPlayed != 1 || LastTrick[1].Rank > kSix || LastTrick[3].Rank < kJack || LastTrick[4].Rank < kJack) return Next::Rule;
    if (LastTrick[4].Seat != CurSeat || RankAccountedFor(kAce) || OwnRank(CurSuit, 1) < kJack) return Next::Rule;
    if (!FinesseSuitWithSecondLongSuit() || !FindPartnerEntry(false) || !DecideLowest(Done)) return Next::Rule;
    return Next::End;
}

// Partner's single honour under CurSeat's dealt three-card suit: low to it.
Next LowToPartnersSingleHonour(bool& Done, F&)
{
    if (!FindPartnerSingleHonourUnderThreeCards() || !DecideLowest(Done)) return Next::Rule;
    return Next::End;
}

// Two marked suits missing the king and the queen, a five-card holding:
// the suit becomes the plan for the general lead rules.
Next PlanMarkedSuitMissingHonours(bool& Done, F& f)
{
    if (!MarkedSuitHonourPairOut()) return Next::Rule;
    if (!HoldsAtLeast(f.Partner, ChosenSuit, 5) && !HoldsAtLeast(CurSeat, ChosenSuit, 5)) return Next::Rule;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return Next::StageTwo;
}

// The king fell second in the suit in view, its queen out: low toward
// partner's ace in a marked suit missing the king.
Next LowTowardAceAfterKingFell(bool& Done, F& f)
{
    if (!MarkedSuitHonourPairOut() || ChosenSuit != f.EntrySuit || RankAccountedForInChosen(kQueen)) return Next::Rule;
    if (PlayedRankOf(f.EntrySuit, 2) != kKing || !FindMarkedSuitOppsHoldRank(kKing)) return Next::Rule;
    if (RankOf(f.Partner, ChosenSuit, 1) != kAce) return Next::Rule;
    DecideLowest(Done);
    return Next::Rule;
}

// A long honour suit with the ace out: low, unless it is dummy's long suit
// dealt to the side with three top honours and the dealt king doubleton.
Next LowInLongHonourSuitAceOut(bool& Done, F&)
{
    if (!FindAceOutLongHonourSuit()) return Next::Rule;
    const i32 ls = DummyLongSuit();
    if (IsSuit(ls) && SideDealtTopHonours(ls, false) && DealtRankOf(ls, 2) == kKing && DealtRankOf(ls, 3) == 0)
        return Next::Rule;
    DecideLowest(Done);
    return Next::Rule;
}

// Early, the opponents' suit cashes enough to defeat the contract: dummy's
// long suit, fresh and headed by the ace and king, becomes the plan.
Next PlanLongSuitBeforeOppsRun(bool& Done, F& f)
{
    const i32 ls = DummyLongSuit();
    if (f.CardsPlayed >= 4 || !f.IsDecl || !IsSuit(ls) || PlayedRankOf(ls, 1) != 0 || DealtRankOf(ls, 1) == 0)
        return Next::Rule;
    const i32 p = f.PrevSuit;
    if (SideSuitLenOf(ChosenSuit) >= CombinedSuitLenOf(ls) || !SideDealtTopHonours(ls, true) || !IsSuit(p) ||
        !OppOutOfSuitOf(p))
        return Next::Rule;
    if (!OppsDefeatWith(13 - (SideSuitLenOf(p) + PlayedCountOf(p)), false)) return Next::Rule;
    CurSuit = ls;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return Next::StageTwo;
}

// Both hands' top honours in an ace-queen tenace suit with the jack (or
// ten to partner's jack): the suit in view is marked for the side, and
// the tenace suit is led from the longer side when partner is shorter.
Next TenaceSuitFromLongerHand(bool& Done, F& f)
{
    const i32 t = f.TenaceSuit;
    if (!IsSuit(t) || t == f.EntrySuit || OwnRank(t, 1) < kKing || RankOf(f.Partner, t, 1) < kKing) return Next::Rule;
    if (!(OwnRank(t, 2) == kJack || (OwnRank(t, 2) == kTen && RankOf(f.Partner, t, 2) == kJack))) return Next::Rule;
    CurSuit = f.EntrySuit;
    MarkSuitForSide();
    CurSuit = t;
    if (PartnerShorterInSuit() && ChooseLowOrTopCd() != 0) {
        Done = true;
    } else {
        CurSuit = f.PrevSuit;
        ChosenSuit = f.EntrySuit;
    }
    return Next::StageTwo;
}

// A short fresh A-K-Q suit beside a five-card suit dealt only the ace and
// king: the short suit is the plan, the general lead rules start it.
Next PlanShortSolidSuit(bool& Done, F& f)
{
    const i32 five = FiveCdSuit;
    const bool holds = FindSideAKQSuitUnder(8) && PlayedRankOf(ChosenSuit, 1) == 0 && DealtRankOf(ChosenSuit, 1) != 0 &&
                       IsSuit(five) && five != ChosenSuit && SideSuitLenOf(five) >= 8 && SideDealtTopHonours(five, true) &&
                       !SideDealtTopHonours(five, false) && FindLongestSuitSideAKNoQ();
    if (!holds) {
        ChosenSuit = f.EntrySuit;
        return Next::Rule;
    }
    if (FindSideAKQSuitUnder(8)) {
        CurSuit = ChosenSuit;
        PlanSuits[0] = CurSuit;
        LeadPlan.DeclSuit = CurSuit;
        PlanActiveF = true;
        LaterLeadRules(Done);
    }
    return Next::Rule;
}

// ---- Stage two: the suit in view ----

bool EntryIsLongSuit(const F& f) { return IsSuit(f.EntrySuit) && f.EntrySuit == DummyLongSuit(); }

// Declarer's short honour in dummy's long suit, partner's entry outside
// and none of its own: low in a master suit partner is void in.
bool LowInMasterSuitPartnerVoid(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!f.IsDecl || !EntryIsLongSuit(f) || !IsSuit(c) || HoldsAtLeast(CurSeat, c, 3)) return false;
    if (OwnRank(c, 1) < kKing || RankOf(f.Partner, c, 1) < kKing || OwnRank(c, 2) == 0 || OwnRank(c, 2) > kTen || RankOf(f.Partner, c, 2) > kJack) return false;
    if (!IsChosenSuitSideLong() || !PartnerEntryOutsideSuit(false) || HasEntrySuitOutside(true)) return false;
    if (!FindMasterPartnerVoid() || !DecideLowest(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

// Declarer's king doubleton in dummy's long suit of eight, the queen out,
// partner's ace and eight or better fourth: low toward the ace.
bool LowFromKingDoubletonInLongSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!f.IsDecl || !EntryIsLongSuit(f) || !IsSuit(c) || !HoldsExactly(CurSeat, c, 2) || OwnRank(c, 1) != kKing) return false;
    if (TrickMargin < 1 || RankOf(f.Partner, c, 4) < kEight || PlayedRankOf(c, 1) != 0 || RankOf(f.Partner, c, 1) != kAce) return false;
    if (RankAccountedForInChosen(kQueen) || CombinedSuitLenOf(c) != 8 || !DecideLowest(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

// Trick 2 at three notrump after a high opening lead CurSeat can hold: the
// top of its A-Q in the longest suit partner supports.
bool AceOfLongestSuitAfterHighLead(bool& Done, F& f)
{
    const i32 c = ChosenSuit, p = f.PrevSuit, l = LongestSuit();
    if (!AdvancedLevel() || !ContractLevelIs('3') || f.CardsPlayed != 1 || !f.IsDecl || !EntryIsLongSuit(f) || !IsSuit(c)) return false;
    if (HoldsAtLeast(CurSeat, c, 3) || OwnRank(c, 1) < kJack || RankOf(f.Partner, c, 1) != kAce || LongestSuitLen() < 5) return false;
    if (!IsSuit(l) || l == c || l == p || c == p || HoldsAtLeast(f.Partner, p, 2) || HoldsAtLeast(CurSeat, p, 2)) return false;
    if (OpeningLd.Rank < kQueen || OwnRank(l, 1) != kAce || OwnRank(l, 2) != kQueen || !HoldsAtLeast(f.Partner, l, 3)) return false;
    if (!HasMasterIn(p)) return false;
    ChosenSuit = l;
    ChooseTopCd(Done);
    return true;
}

// Dummy at trick 4 of three notrump, the ace of another suit led at trick
// 2: low from the dealt short holding toward partner's queen there.
bool LowTowardQueenAfterAceLed(bool& Done, F& f)
{
    const i32 c = ChosenSuit, p = f.PrevSuit;
    if (!AdvancedLevel() || !ContractLevelIs('3') || f.CardsPlayed != 3 || f.IsDecl || !EntryIsLongSuit(f) || !IsSuit(c)) return false;
    if (!HoldsExactly(f.Partner, c, 1) || OwnRank(c, 1) != kAce || c != p || OpeningLd.Rank < kQueen) return false;
    if (FindSuitToCash(p) != 0) return false;
    const TCardRec& led = AllTricks.Tricks[2][1];
    const i32 x = led.Suit;
    if (led.Rank != kAce || !IsSuit(x) || x == p || RankOf(f.Partner, x, 1) != kQueen || RankAccountedForInSuit(x, kKing)) return false;
    if (CombinedSuitLenOf(x) < 8 || DealtRankOf(x, 1) == 0 || DealtRankOf(x, 4) != 0) return false;
    ChosenSuit = x;
    const i32 low = BidSeatChosenSuitLen();
    if (low < 1 || OwnRank(x, low) == 0) return false;
    ChosenCardIdx = low;
    Done = true;
    return true;
}

// Declarer's short honour in dummy's long suit under partner's ace: the
// top card.
bool TopUnderPartnersAce(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (!f.IsDecl || !EntryIsLongSuit(f) || !IsSuit(c) || HoldsAtLeast(CurSeat, c, 3) || OwnRank(c, 1) < kJack) return false;
    if (RankOf(f.Partner, c, 1) != kAce) return false;
    ChooseTopCd(Done);
    return true;
}

// The alternatives of stage two: the first whose condition holds acts and
// ends the stage, decided or not. Each answers whether its condition held.

// A dealt ten-or-better doubleton over a low card, untouched: the top card
// as the start of a planned finesse.
bool TopOfDealtDoubleton(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!IsSuit(e) || DealtRankOf(e, 2) == 0 || DealtRankOf(e, 3) != 0 || DealtRankOf(e, 1) == kAce) return false;
    if (PlayedRankOf(e, 1) != 0 || DealtRankOf(e, 2) > kNine || DealtRankOf(e, 1) < kTen) return false;
    ChosenSuit = e;
    if (LeadHeldTop(Done)) {
        PlanLeadF = true;
        FinesseSuit = ChosenSuit;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    return true;
}

// The ten doubleton under partner's K-J, nothing high played: low.
bool LowFromTenDoubletonToKingJack(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!IsSuit(e) || PlayedAtLeast(e, 4) || !HoldsExactly(CurSeat, e, 2) || OwnRank(e, 1) != kTen || OwnRank(e, 2) > kEight) return false;
    if (RankOf(f.Partner, e, 2) != kKing || RankOf(f.Partner, e, 3) != kJack || PlayedRankOf(e, 1) > kEight) return false;
    ChosenSuit = e;
    DecideLowest(Done);
    return true;
}

// A short ten-or-better under partner's top card: the top card.
bool TopOfShortHonourUnderPartner(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!IsSuit(e) || !HoldsAtLeast(CurSeat, e, 1) || HoldsAtLeast(CurSeat, e, 3) || OwnRank(e, 2) > kNine) return false;
    if (OwnRank(e, 1) < kTen || OwnRank(e, 1) >= RankOf(f.Partner, e, 1) || !ChooseLowestCd()) return false;
    ChosenSuit = e;
    ChooseTopCd(Done);
    return true;
}

// Partner longer and higher in the suit in view: low toward a cash, a
// lone honour of partner's or the K-Q, or a cashing suit, or the card
// that keeps the suit flowing.
bool PartnerLongerAndHigher(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!IsSuit(e) || OwnRank(e, 1) >= RankOf(f.Partner, e, 1) || !PartnerLongerInSuitOf(e) || RankOf(f.Partner, e, 2) == RankOf(f.Partner, e, 1) - 2) return false;
    ChosenSuit = e;
    const i32 low = BidSeatChosenSuitLen();
    if (PlayedRankOf(e, 1) == 0 && RankOf(f.Partner, e, 2) == kKing && RankStillOutIn(e, kQueen) && OwnRank(e, low) <= kNine &&
        FindSuitToCash(ChosenSuit) != 0 && DecideLowest(Done))
        return true;
    if (FindTwoHonourSuitPartnerSingleHonour() && DecideLowest(Done)) return true;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) == 0 && OwnRank(c, 1) >= kKing && DealtRankOf(c, 3) != 0 && DealtRankOf(c, 4) == 0 &&
        RankOf(f.Partner, c, 1) >= kKing && !RankAccountedForInChosen(kQueen) && !RankAccountedForInChosen(kTen) &&
        CombinedSuitLenOf(c) == 8 && DecideLowest(Done))
        return true;
    if (ChooseCashingSuit(false)) {
        LeadHeldTop(Done);
        return true;
    }
    ChosenSuit = e;
    if (RankOf(f.Partner, e, 1) == kAce && HoldsAtLeast(CurSeat, e, 2) && RanksTouch(RankOf(f.Partner, e, 2), OwnRank(e, 1)) && OwnRank(e, 2) == kNine &&
        RankStillOutIn(e, kKing) && RankAccountedForInChosen(kJack) && RankAccountedForInChosen(kTen) &&
        RankAccountedForInChosen(kQueen) && !HasEntrySuitOutside(true)) {
        ChosenCardIdx = 2;
        Done = true;
        return true;
    }
    // CurSeat may be void here: its top card is then no card to lead.
    LeadHeldTop(Done);
    return true;
}

// J-T on top under partner's K second: the ten toward partner.
bool TenTowardPartnersKing(bool& Done, F& f)
{
    const i32 e = f.EntrySuit;
    if (!IsSuit(e) || !HoldsAtLeast(f.Partner, e, 3) || RankOf(f.Partner, e, 2) != kKing || OwnRank(e, 1) != kJack || OwnRank(e, 2) != kTen)
        return false;
    CurSuit = ChosenSuit;
    // The second card of ChosenSuit, only when CurSeat holds it there.
    if (!IsSuit(ChosenSuit) || OwnRank(ChosenSuit, 2) == 0) return true;
    ChosenCardIdx = 2;
    LdToPartnerF = true;
    Done = true;
    return true;
}

// CurSeat's K-Q doubleton over partner's jack in a long suit: the top card
// of the suit led last.
bool TopOfLastSuitOverPartnersJack(bool& Done, F& f)
{
    if (!IsCurSuitSideLong() || !KQDoubletonOverPartnerJack(f.EntrySuit)) return false;
    ChosenSuit = f.PrevSuit;
    LeadHeldTop(Done);
    return true;
}

bool WinnerMemoOnCurSuit()
{
    return WinnerMemo.Suit == CurSuit && WinnerMemo.Seat == CurSeat && WinnerMemo.Flag;
}

// Trick 2 after the left-hand opponent's lead, CurSeat's winning card in a
// short suit with one top honour out: low to partner's entry to lead
// through the right-hand opponent.
bool LowToPartnerThroughRho(bool& Done, F& f)
{
    if (!WinnerMemoOnCurSuit() || CombinedSuitLen() >= 6 || f.CardsPlayed != 1 || LhoLetter() != OpeningLd.Leader) return false;
    if (!IsOneTopHonourOut(true, false) || !FindSecondTouchSuit() || CurSuit != ChosenSuit) return false;
    if (!FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    TargetOpponent = RhoLetter();
    return true;
}

// CurSeat won the last trick in the suit: the extra lead rules, except at
// trick 2 with a dealt K-Q in a short suit whose ace is out.
bool ExtraRulesAfterOwnWin(bool& Done, F& f)
{
    if (!WinnerMemoOnCurSuit()) return false;
    const i32 n = CombinedSuitLen();
    if (f.CardsPlayed == 1 && DealtRankOf(CurSuit, 1) == kKing && DealtRankOf(CurSuit, 2) == kQueen && n <= 6 &&
        RankStillOut(kAce))
        return false;
    if (f.CardsPlayed < 5 && n < 5) return false;
    MoreExtraLdRules(Done);
    return true;
}

bool UnblockAceKingDoubleton(bool& Done, F&)
{
    if (Prefs.Basic || !PlanUnblockAKDoubleton()) return false;
    LeadHeldTop(Done);
    return true;
}

// Early at three notrump, a long marked suit missing the king beside two
// seven-card suits: the top card of the suit in view.
bool TopOfLongSuitBesideSevenCardFits(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.CardsPlayed >= 3 || !ContractLevelIs('3') || !IsSuit(c) || !HoldsAtLeast(CurSeat, c, 5) || RankAccountedForInChosen(kKing))
        return false;
    if (!IsChosenSuitSideLong() || !FindThreeThreeSuitWithWinner(true) || SideSuitLenOf(ChosenSuit) != 7) return false;
    if (!FindKingSecondSuit() || SideSuitLenOf(ChosenSuit) != 7) return false;
    ChosenSuit = f.EntrySuit;
    LeadHeldTop(Done);
    return true;
}

using StageOneRule = Next (*)(bool&, F&);
using Rule = RuleFn<F>;

constexpr Rule kStageTwo[] = {
    LowInMasterSuitPartnerVoid, LowFromKingDoubletonInLongSuit, AceOfLongestSuitAfterHighLead,
    LowTowardQueenAfterAceLed,  TopUnderPartnersAce,
};
constexpr Rule kStageTwoAlternatives[] = {
    TopOfDealtDoubleton,      LowFromTenDoubletonToKingJack, TopOfShortHonourUnderPartner,
    PartnerLongerAndHigher,   TenTowardPartnersKing,         TopOfLastSuitOverPartnersJack,
    LowToPartnerThroughRho,   ExtraRulesAfterOwnWin,         UnblockAceKingDoubleton,
    TopOfLongSuitBesideSevenCardFits,
};

// Stage one; false when a rule ended the routine.
bool StageOne(bool& Done, F& f)
{
    for (StageOneRule rule : {FinesseAfterFourthHandWin, LowToPartnersSingleHonour}) {
        if (rule(Done, f) == Next::End) return false;
    }
    ChosenSuit = f.EntrySuit;
    for (StageOneRule rule : {PlanMarkedSuitMissingHonours, LowTowardAceAfterKingFell, LowInLongHonourSuitAceOut,
                              PlanLongSuitBeforeOppsRun, TenaceSuitFromLongerHand, PlanShortSolidSuit}) {
        if (Done) break;
        if (rule(Done, f) == Next::StageTwo) break;
    }
    return true;
}

void StageTwo(bool& Done, F& f)
{
    for (Rule rule : kStageTwo) {
        if (Done) return;
        rule(Done, f);
    }
    for (Rule rule : kStageTwoAlternatives) {
        if (Done) return;
        if (rule(Done, f)) return;
    }
}

} // namespace

void FurtherOffNTCdRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    F f;
    f.PrevSuit = LeadCard.Suit;
    f.EntrySuit = ChosenSuit;
    f.Partner = PartnerOf(CurSeat);
    f.IsDecl = IsDeclarer();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.TenaceSuit = FindAQTenaceSuitBothHold();
    TCallRec bidHonour;
    FindSideBidHonourSuit(bidHonour);
    f.SideBidSuit = LetterToSuit(bidHonour.Strain);

    if (!StageOne(Done, f) || Done) return;
    StageTwo(Done, f);
    if (Done) return;
    ChosenSuit = f.EntrySuit;
    const bool branchA = FurtherCdBranchA(Done, f);
    FurtherCdBranchBAndClosing(Done, f, branchA);
}

} // namespace kestrix
