// The last-resort leads on trump control and honour positions: trumps drawn
// while the opponents hold the top trump or few trumps, and side-suit leads
// built on promoted top cards, king-queen suits missing the ace and
// partner's honour sequences, several of them for slams. The first run
// closes by putting the current suit back; a late ruff lead in dummy's long
// suit passes the rest of that run, close included.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/last_resort_terms.h"
#include "play/lead_chains/side_winner_tests.h"
#include "play/notrump/entries.h"
#include "play/predicates/second_trump_beats_opps.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_lead_services.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_run_reads.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace last_resort_terms;

bool TwoSuiterSideLong() { return TrumpTwoSuiterSideSuitLong(); }
bool OpenedByRhoWithJack() { return OpeningLd.Leader == RhoLetter() && OpeningLd.Rank == kJack; }

// The jack opening lead came through the leader's queen: partner's card of
// the suit is below the jack and the jack was the second card played.
bool JackLeadThroughOwnQueen(const Fact& f)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(o) || !OpenedByRhoWithJack() || OwnTop(o, 1) != kQueen) return false;
    return His(f, o) && HisTop(f, o, 1) < kJack && PlayedRankOf(o, 2) == kJack;
}

// --- The trump and honour-suit leads of the first run.

// The opponents hold the top trump: the top trump goes only when the
// second trump beats theirs; otherwise a low trump.
bool DrawTwoTrumpsOppsHoldTop(bool& Done, Fact& f)
{
    if (!SuitContract || OppsDefeatWith(2, false) || f.TrumpsGone || !OppsHoldTopTrump() || !OppsHoldTrumpCount(2) || OppOutOfTrumps())
        return false;
    CurSuit = f.Trumps;
    ChosenSuit = f.Trumps;
    if (HasMasterIn(f.Trumps) || SecondTrumpBeatsOpps()) return TopOf(f.Trumps, Done);
    return OwnTrumps(f) && LowIn(f.Trumps, Done);
}

bool DrawTrumpsBeforeLongSuitMissingHonour(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (LongFitSuit != t || !LongSuitMissingHonour() || ChosenSuit == t) return false;
    if (!LevelBelow('4') || Played(t) >= 4 || SideTrumpLen < 7) return false;
    CurSuit = t;
    PlanHoldF = true;
    if (HasMasterIn(t)) return TopOf(t, Done);
    return LowIn(t, Done);
}

bool SlamCashShortAKQAfterJackLead(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !IsSuit(LongFitSuit) || !Level('6') || !JackLeadThroughOwnQueen(f) || !Mine(OpeningLd.Suit, 2)) return false;
    if (!FindSideAKQSuitUnder(6)) return false;
    const i32 s = ChosenSuit;
    if (s == LongFitSuit || Mine(s, 3) || OwnTop(s, 1) < kQueen) return false;
    return TopOf(s, Done);
}

bool LowToPartnersEntryBeforeLongFit(bool& Done, Fact& f)
{
    const i32 l = LongFitSuit;
    if (!f.TrumpsGone || !IsSuit(l) || l == f.Trumps) return false;
    const bool jackThird = OwnTop(l, 3) == kJack;
    const bool jackUnderTop = PlayedRankOf(l, 1) >= kKing && OwnTop(l, 2) == kJack;
    if ((!jackThird && !jackUnderTop) || SideDealtTopHonours(l, false) || !His(f, l)) return false;
    if (!PartnerSideSuitEntry() || !DecideLowestCard(Done)) return false;
    const bool slamJackLead = Level('6') && JackLeadThroughOwnQueen(f) && HoldsExactly(f.Partner, OpeningLd.Suit, 1) &&
                              l != OpeningLd.Suit && SideDealtTopHonours(l, true);
    if (!slamJackLead) {
        PlanSuits[0] = l;
        LeadPlan.DeclSeat = f.Partner;
        LeadPlan.DeclSuit = l;
    }
    return true;
}

bool LowSingletonToTrumplessPartnersWinners(bool& Done, Fact& f)
{
    if (TwoSuiterSideLong() || !f.TrumpsGone || CurSuit != f.Trumps || HisTrumps(f) || !FindPartnerEntry(false)) return false;
    const i32 s = ChosenSuit;
    if (!PartnerHasTwoTopWinnersInChosenSuit() || !HoldsExactly(CurSeat, s, 1) || OwnTop(s, 1) >= kTen) return false;
    if (!PartnerLacksMasterOutside(s, false)) return false;
    return LowIn(s, Done);
}

bool CashEqualDoubletonOppositeSingleton(bool& Done, Fact& f)
{
    if (TwoSuiterSideLong() || !f.TrumpsGone || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (s == f.Trumps || FindSuitToCash(s) <= 0 || !HoldsExactly(CurSeat, s, 2) || !IsOneOfTopFiveOut(s)) return false;
    if (!AreRanksEquivalentIn(OwnTop(s, 1), OwnTop(s, 2), s)) return false;
    if (OppsDefeatWith(1, false) && !HasMasterIn(s) && !HisTopWins(s)) return false;
    return TopOf(s, Done);
}

bool OppsOpenedTwoNotrumpOnLeft()
{
    TCallRec first;
    OppFirstBid(first);
    return first.Level == '2' && first.Strain == 't' && OppOvercaller() == LhoLetter();
}

bool SlamLowToEntryAfterTwoNotrumpOvercall(bool& Done, Fact& f)
{
    if (TwoSuiterSideLong() || !FindPromotedTopCdSuit()) return false;
    const i32 s = ChosenSuit, top = OwnTop(s, 1);
    if ((s != kSpades && s != kHearts) || !SlamContract() || !f.TrumpsGone) return false;
    const bool touching = OwnTop(s, 2) == top - 1;
    const bool partnerBetween = OwnTop(s, 2) == top - 3 && HisTop(f, s, 1) == top - 1;
    if (top == 0 || (!touching && !partnerBetween) || !His(f, s, 2) || HisTop(f, s, 2) >= kJack) return false;
    if (OppOutOfSuitOf(s) || RankAccountedForInSuit(s, kJack) || !HisTopWins(s) || !OppsOpenedTwoNotrumpOnLeft()) return false;
    if (ShowedOutOf(LhoOf(CurSeat), f.Trumps) || !ShowedOutOf(RhoOf(CurSeat), f.Trumps)) return false;
    ChosenSuit = s;
    if (!FindPartnerEntry(true) || !LowIn(ChosenSuit, Done)) return false;
    PlanRecFlag = true;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = ChosenSuit;
    return true;
}

// Always decides: the leader holds the jack of trumps.
bool JackOfTrumpsToPinHonours(bool& Done, Fact& f)
{
    const i32 d = DummyLongSuit(), t = f.Trumps;
    if (!f.IsDecl || !IsSuit(d) || !His(f, d, 5) || !HoldsExactly(CurSeat, d, 1) || OwnTop(d, 1) != kAce || Played(d) != 0) return false;
    if (!SideDealtTopHonours(d, false) || TwoSuiterSideLong() || !FindPromotedTopCdSuit() || IsGameReached() || f.TrumpsGone) return false;
    if (OwnTop(t, 1) != kJack || OwnTop(t, 3) != kNine || HisTrumps(f) || Played(t) != 4 || PlayedRankOf(t, 1) != kAce) return false;
    if (SideTrumpLen < 7 || RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kQueen)) return false;
    PlanOn(t);
    RuffPlanF = true;
    return TopOf(t, Done);
}

bool LowTowardPartnersKQJ(bool& Done, Fact& f)
{
    if (TwoSuiterSideLong() || !FindPromotedTopCdSuit()) return false;
    const i32 s = ChosenSuit, top = OwnTop(s, 1);
    if (!LevelBelow('6') || !f.TrumpsGone || His(f, s, 2) || !Mine(s, 2) || FindSuitToCash(s) <= 0) return false;
    if (HisTop(f, s, 1) != top - 2 || RankAccountedForInSuit(s, top - 1) || !FindKQJSuit(true) || !Mine(ChosenSuit)) return false;
    return LowIn(ChosenSuit, Done);
}

bool OppsPreemptedOnRight()
{
    TCallRec first;
    OppFirstBid(first);
    return OppFirstBidByRHO() && OppOvercaller() == ' ' && first.Level >= '3' && first.Level <= '7';
}

bool PlayCurrentSuitAfterPreemptOnRight(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit, l = LongFitSuit, t = f.Trumps;
    if (!IsSuit(led) || led == t || !f.TrumpsGone || !LevelBelow('6') || TwoSuiterSideLong()) return false;
    if (!His(f, led, 2) || !Mine(led, 2) || !OppsPreemptedOnRight() || !FindPromotedTopCdSuit()) return false;
    if (PartnerTopIsWinner(false) || HasTwoTopWinners() || !OwnTrumps(f) || !HisTrumps(f)) return false;
    if (!FindVoidSideSuit() || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    if (!IsSuit(l) || l == t || CombinedSuitLenOf(l) >= 7 || OwnTop(l, 1) != kKing || !His(f, l)) return false;
    if (HasMasterIn(l) || PartnerHoldsMasterIn(l) || !MakesContractWith(SideSuitLenOf(t) + 2)) return false;
    return DecideLowOrTop(Done);
}

constexpr RuleFn<Fact> kTrumpAndHonourRules[] = {
    DrawTwoTrumpsOppsHoldTop,
    DrawTrumpsBeforeLongSuitMissingHonour,
    SlamCashShortAKQAfterJackLead,
    LowToPartnersEntryBeforeLongFit,
    LowSingletonToTrumplessPartnersWinners,
    CashEqualDoubletonOppositeSingleton,
    SlamLowToEntryAfterTwoNotrumpOvercall,
    JackOfTrumpsToPinHonours,
    LowTowardPartnersKQJ,
    PlayCurrentSuitAfterPreemptOnRight,
};

// --- The low trump after dummy's long suit is ruffed: true when it fires,
// found or not, and the rest of the first run, close included, is passed.
bool EightTrumpsLowTrumpAfterDummysSuitRuffed(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!OwnTrumps(f) || TwoSuiterSideLong() || !LevelBelow('6') || !OppsHoldTrumpCount(1) || OppsDefeatWith(1, false)) return false;
    if (SideTrumpLen != 8 || SolidTrumps || !IsSuit(d) || d == t || d != LongFitSuit || HeldCountChecked(DummySeat(), d) < 4) return false;
    if (Played(d) != 3 || PlayedRankOf(d, 1) < kQueen || PlayedRankOf(d, 2) >= kJack || !SideDealtTopHonours(d, false)) return false;
    if (!OppOutOfSuitOf(d) || ShowedOutOf(LhoOf(CurSeat), d) || RankAccountedForInSuit(t, kQueen)) return false;
    LowIn(t, Done);
    return true;
}

// --- The promoted-card leads that end the first run.

bool SingletonTrumpHonourAfterTrickOne(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (TwoSuiterSideLong() || !LevelBelow('4') || f.TrumpsGone || f.CardsPlayed != 1) return false;
    if (!HoldsExactly(CurSeat, t, 1) || OwnTop(t, 1) < kQueen || !SideDealtTopHonours(t, false) || SideTrumpLen >= 7) return false;
    if (!TopOf(t, Done)) return false;
    PlanHoldF = true;
    return true;
}

bool SlamLowInSharedSuitForRuff(bool& Done, Fact& f)
{
    if (!Level('6') || !f.TrumpsGone || TwoSuiterSideLong() || !FindPromotedTopCdSuit()) return false;
    const i32 s = ChosenSuit;
    if (!Mine(s, 3) || OwnTop(s, 2) < kJack || !His(f, s, 2) || HisTop(f, s, 2) >= kJack || HisTopWins(s)) return false;
    ChosenSuit = s;
    if (!IsOneTopHonourOut(true, true) || !HasEntrySuitOutside(true) || OppsDefeatWith(1, false)) return false;
    if (!FindSharedSuitLackingMaster(true) || His(f, ChosenSuit, 2) || !HisTrumps(f)) return false;
    return LowIn(ChosenSuit, Done);
}

// Level four, the leader out of trumps: partner's singleton T under the
// leader's long honour holding, with no side winner and no partner entry.
bool GameTrumplessSingletonStop(const Fact& f)
{
    if (!Level('4') || !f.TrumpsGone || !His(f, f.Trumps, 2) || OwnTrumps(f) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!Mine(s, 3) || OwnTop(s, 1) < kQueen || HisTop(f, s, 1) >= kJack || Played(s) >= 6) return false;
    return !ChosenSuitHasSideWinner() && OppsDefeatWith(4, false) && !PartnerSideSuitEntry();
}

// Where cashing would be wrong, nothing is decided and the first run goes on
// to its close and the later leads: those positions are theirs, and no
// earlier stop is needed for them.
bool CashPromotedCardUnlessStopped(bool& Done, Fact& f)
{
    if (TwoSuiterSideLong() || !FindPromotedTopCdSuit()) return false;
    const i32 s = ChosenSuit;
    const bool slamSoftSeconds = SlamContract() && !f.TrumpsGone && Mine(s, 2) && His(f, s, 2) && OwnTop(s, 2) < kJack && HisTop(f, s, 2) < kJack;
    const bool ruffable = !f.TrumpsGone && OppOutOfSuitOf(s);
    ChosenSuit = s;
    const bool partnerWinsShort = HisTopWins(s) && !His(f, s, 2) && HasEntrySuitOutside(true);
    if (slamSoftSeconds || ruffable || partnerWinsShort || Level('7') || GameTrumplessSingletonStop(f)) return false;
    return TopOf(s, Done);
}

constexpr RuleFn<Fact> kPromotedCardRules[] = {
    SingletonTrumpHonourAfterTrickOne,
    SlamLowInSharedSuitForRuff,
    CashPromotedCardUnlessStopped,
};

// --- The later trump-control and honour-suit leads.

bool CashAbovePartnersKingAfterSignal(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindPartnerKingSuitRhoSignal()) return false;
    return DecideHeldTop(Done);
}

bool LowFromAceJackTenOfSevenTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || f.TrumpsGone || !IsSuit(t) || BidHand[t][7].Rank == 0) return false;
    if (BidHand[t][1].Rank != kAce || BidHand[t][2].Rank != kJack || BidHand[t][3].Rank != kTen || BidHand[t][4].Rank >= kNine) return false;
    if (DummyStartSuitLenOf(t) != 0 || !OppsHoldTrumpCount(4)) return false;
    return LowIn(t, Done);
}

bool RuffPlanCashTopTrumpKQSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PlanHoldF || !PlanActiveF || !RuffPlanF || RuffPlanSuit != t || !IsSuit(t) || !FindKQSuitMissingAce()) return false;
    if (SideTrumpLen >= 8 || BidHand[t][5].Rank != kEight || HisTop(f, t, 1) >= kNine || !OwnTrumps(f) || LevelBelow('4')) return false;
    return TopOf(t, Done);
}

// The K-Q suit's refinement with an overcall: the low card of the long fit suit, the K-Q suit planned for partner.
bool LongFitLowPlanningKQSuit(bool& Done, Fact& f, i32 k)
{
    const i32 l = LongFitSuit;
    if (!f.TrumpsGone || !IsSuit(l) || l == f.Trumps || l == k) return false;
    const bool master = PartnerHoldsMasterIn(l) || (HasMasterIn(l) && AreRanksEquivalentIn(OwnTop(l, 1), HisTop(f, l, 1), l));
    if (!master || !Mine(k, 3) || OwnTop(k, 1) < kQueen || !His(f, k, 3) || HisTop(f, k, 1) < kQueen) return false;
    ChosenSuit = k;
    if (CombinedChosenSuitLen() != 6 || !OppFirstBidByRHO() || SideOvercaller() == ' ') return false;
    if (!FindVoidSideSuit() || His(f, ChosenSuit) || !Mine(l)) return false;
    if (!SlotOf(l, OwnHeldCount(l), Done)) return false;
    SetDeclarerLeadPlan(f.Partner, k, true);
    return true;
}

// The K-Q suit's refinement in a small slam: the top of a long K-Q suit with partner short, in a small slam.
bool SlamTopOfLongKQSuit(bool& Done, Fact& f, i32 k)
{
    const i32 l = LongFitSuit;
    if (!f.TrumpsGone || !IsSuit(l) || l == f.Trumps || l == k || !Mine(k, 5) || OwnTop(k, 2) != kQueen) return false;
    if (His(f, k, 2) || HisTop(f, k, 1) >= kQueen) return false;
    ChosenSuit = k;
    if (CombinedChosenSuitLen() <= 6 || !Level('6') || !FindVoidSideSuit() || !His(f, ChosenSuit) || HisTopWins(ChosenSuit)) return false;
    if (!OwnTrumps(f) || OppsDefeatWith(1, false)) return false;
    return TopOf(k, Done);
}

// Decided once the low card is found; the steps may change the card, hand
// the trick to the trump rules or take the decision back.
bool LowInKQSuitMissingAce(bool& Done, Fact& f)
{
    if (!FindKQSuitMissingAce()) return false;
    const i32 k = ChosenSuit;
    if (!LowIn(k, Done)) return false;
    if (f.TrumpsGone && FindLeadTowardPartnerKing() && DecideHeldTop(Done)) return true;
    CurSuit = k;
    const bool bothHigh = OwnTop(k, 1) >= kJack && HisTop(f, k, 1) >= kJack && PartnerMatchesLengthIn(k);
    if ((HoldsTwoHonoursInCurSuit() || bothHigh) && TopOf(k, Done)) return true;
    ChosenSuit = k;
    const bool queenUp = OwnTop(k, 1) >= kQueen || HisTop(f, k, 1) >= kQueen;
    if (OwnTrumps(f) && queenUp && !OppsHoldTopTrump() && OppsHoldTrumpCount(1) && Played(k) >= 4 && CombinedChosenSuitLen() >= 7) {
        PlanOn(f.Trumps);
        RuffPlanF = true;
        Done = false;
        TrumpLeadRules(Done);
        return true;
    }
    if (OppsDefeatWith(1, false)) {
        CurSuit = f.LedSuit;
        Done = false;
        return true;
    }
    if (LongFitLowPlanningKQSuit(Done, f, k) || SlamTopOfLongKQSuit(Done, f, k)) return true;
    LowIn(k, Done);
    return true;
}

bool UnblockMarkedLongSuit(bool& Done, Fact& f)
{
    if (!SkipLongFitF || !CurSeatLongSuitMarked() || f.CardsPlayed < 6) return false;
    LongSuitUnblockRules(Done);
    return Done;
}

bool DrawLastTrumpBeforePartnersTwoSuiter(bool& Done, Fact& f)
{
    if (!OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || HisTrumps(f) || !PartnerTwoSuiterLongSuitEntry()) return false;
    return TopOf(f.Trumps, Done);
}

bool DrawTrumpsWithLengthAndWinners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    const bool three = OppsHoldTrumpCount(3) && Mine(t, 4), two = OppsHoldTrumpCount(2) && Mine(t, 3);
    if ((!three && !two) || !HoldsTopTrump(false) || HisTrumps(f)) return false;
    CurSuit = t;
    const bool winners = (three && HasTwoTopWinners() && HasThreeTopWinners()) || (two && HasTwoTopWinners());
    if (!winners || !TopOf(t, Done)) {
        CurSuit = f.LedSuit;
        return false;
    }
    PlanHoldF = true;
    RuffPlanF = true;
    return true;
}

bool CashAKDoubletonOppositeQJ(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindAKDoubletonOppositeQJ()) return false;
    return DecideHeldTop(Done);
}

bool CashNotedSuitsBareSingleton(bool& Done, Fact& f)
{
    const i32 n = NotedSuit;
    if (!f.TrumpsGone || !PlanActiveF || !IsSuit(n) || !FindVoidSideSuit() || His(f, ChosenSuit) || OppsDefeatWith(1, false)) return false;
    if (LeadPlan.DeclSuit != n || !FindSuitSideKingsQueenOut() || ChosenSuit == n || !FindSideSuitBothSingleton() || ChosenSuit != n) return false;
    return TopOf(n, Done);
}

bool ShortHonourTowardPartnersKQJ(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindSmallSingletonSuit() || !FindKQJSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (!Mine(s) || Mine(s, 3) || !RankAccountedForInChosen(kAce) || !TopOf(s, Done)) return false;
    PlanSuits[0] = s;
    return true;
}

constexpr RuleFn<Fact> kLateControlRules[] = {
    CashAbovePartnersKingAfterSignal,
    LowFromAceJackTenOfSevenTrumps,
    RuffPlanCashTopTrumpKQSuit,
    LowInKQSuitMissingAce,
    UnblockMarkedLongSuit,
    DrawLastTrumpBeforePartnersTwoSuiter,
    DrawTrumpsWithLengthAndWinners,
    CashAKDoubletonOppositeQJ,
    CashNotedSuitsBareSingleton,
    ShortHonourTowardPartnersKQJ,
};

// Tries the rules while nothing is decided.
template <std::size_t N>
void WhileUndecided(const RuleFn<Fact> (&rules)[N], bool& Decided, Fact& f)
{
    for (RuleFn<Fact> rule : rules) {
        if (Decided) return;
        rule(Decided, f);
    }
}

} // namespace

LastStep TrumpControlHonourSuits(bool& Decided, TLastLeadFacts& f)
{
    if (Decided) return LastStep::Next;
    WhileUndecided(kTrumpAndHonourRules, Decided, f);
    if (!Decided && !EightTrumpsLowTrumpAfterDummysSuitRuffed(Decided, f)) {
        WhileUndecided(kPromotedCardRules, Decided, f);
        if (!Decided) CurSuit = f.LedSuit;
    }
    WhileUndecided(kLateControlRules, Decided, f);
    return LastStep::Next;
}

} // namespace kestrix
