// A strong hand's attack on the dummy's weak suit before trumps are
// touched, and the leads while the dummy is void in the last trick's suit
// and can ruff it: keep forcing the dummy, attack its long or short suit,
// lead trumps, or cash before the tricks go.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/entries.h"
#include "play/discards/entries.h"
#include "play/predicates/defender_dummy_holding_tests.h"
#include "play/predicates/attitude_bands.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

bool NoTrumpPlayed(Facts& f) { return !PlayedAtLeast(f.Trumps, 1); }
bool LowOrTopIn(i32 s, bool& Done)
{
    CurSuit = s;
    return LowOrTopInCurSuit(Done);
}

// ---- a strong hand against the dummy's weak suit ----

// Q third dealt against the dummy's three: lead the top, plan the suit.
bool TopIntoDummyWeakThree(bool& Done, Facts& f)
{
    const i32 w = f.DummyWeak;
    if (!NoTrumpPlayed(f) || HCP < 13 || !IsSuit(w) || DealtRankOf(w, 3) != kQueen || DummyStartSuitLenOf(w) != 3 || OppOutOfSuitOf(w) ||
        PartnerShowedOutOfTrumps() || FindSuitToCash(w) != 0)
        return false;
    if (!DecideHeldTopOf(w, Done)) return false;
    PlanSuits[1] = w;
    return true;
}

// The dummy controls two side suits: lead the second card of an honour
// holding in its weak suit and plan it.
bool SecondIntoDummyWeakThree(bool& Done, Facts& f)
{
    const i32 w = f.DummyWeak;
    if (!NoTrumpPlayed(f) || HCP < 13 || !DummyControlsTwoSideSuits() || !IsSuit(w) || !DummyHoldsExactly(w, 3) ||
        !NothingPlayedInSuit(w) || DealtRankOf(w, 2) < kJack || DealtRankOf(w, 1) >= kAce)
        return false;
    if (!DecideHeldSlot(w, 2, Done)) return false;
    PlanSuits[1] = w;
    LeadPlan.DefSuit = w;
    return true;
}

// Low towards the dummy's ace with the king second there, unless the weak
// suit is already the plan.
bool LowUnderDummyAceKing(bool& Done, Facts& f)
{
    const i32 w = f.DummyWeak;
    if (!NoTrumpPlayed(f) || HCP < 13 || !IsSuit(w) || !FindDummyAceNonTrumpSuit() || DummyRank(ChosenSuit, 2) != kKing ||
        (PlanSuits[1] == w && LeadPlan.DefSuit == w))
        return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Facts> kStrongHandRules[] = {
    TopIntoDummyWeakThree,
    SecondIntoDummyWeakThree,
    LowUnderDummyAceKing,
};

// ---- the dummy can ruff the last trick's suit ----

// Every suit marked led: the dummy's long counted suit.
void AllSuitsLedBranch(Facts& f, bool& Done)
{
    CurSuit = CountedHandLongestSuit();
    if (!IsSuit(CurSuit)) {
        CurSuit = f.LastWin;
        return;
    }
    if (CurSuit != f.Trumps && DummyMasterOverDoubleton()) {
        CurSuit = f.LastWin;
        return;
    }
    if (CurSuit != f.Trumps && DummyHasMasterCard() && DummyHoldsAtLeast(CurSuit, 2) && DealtCountOf(CurSuit) <= 4 &&
        OwnRankInCurSuit(1) != 0 && DummyRank(CurSuit, 1) == OwnRankInCurSuit(1) + 1 &&
        AreRanksEquivalent(OwnRankInCurSuit(1), OwnRankInCurSuit(2)) && DecideOwnTopOfCurSuit(Done))
        return;
    if (CurSuit != f.Trumps && LowOrTopInCurSuit(Done)) return;
    CurSuit = f.LastWin;
}

// A dealt singleton of the dummy's long suit, trumps held: lead it.
bool SingletonOfDummyLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (!IsSuit(l) || l == f.Trumps || DealtCountOf(l) != 1 || !OwnHoldsAtLeast(l, 1) || !OwnHoldsAtLeast(f.Trumps, 1)) return false;
    return DecideHeldTopOf(l, Done);
}

// Advanced play: over the dummy's long suit with its trumps as short as
// the suit's stoppers: a trump, planned when two or more are held. The
// branch ends either way.
bool TrumpWhenOverDummyLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Prefs.Advanced || !OwnHoldsAtLeast(t, 1) || !DefenderSitsOverDummyLongSuit()) return false;
    if (LowOrTopIn(t, Done) && OwnHoldsAtLeast(t, 2)) {
        PlanSuits[1] = t;
        RecordDefenderPlan(t, false);
    }
    return true;
}

// Advanced play: partner's ace led and the points say partner holds more:
// go on in the suit the dummy ruffs.
bool OnAfterPartnerAceForcingDummy(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !PartnerLedFirst() || OpeningLd.Rank != kAce || OpeningLd.Suit != CurSuit || !CurSuitHeld() ||
        HCP + DummyShape.HCP + 4 < 25 || OwnRank(f.Trumps, 3) < kNine)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Length and a good holding in the dummy's untouched long suit under its
// master: lead trumps. The branch ends either way.
bool TrumpWhenLongInDummySuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (!OwnHoldsAtLeast(f.Trumps, 1) || !IsSuit(l) || l == f.Trumps || CurSeatSuitLenOf(l) < 4 || OwnRank(l, 3) < kTen ||
        !NothingPlayedInSuit(l) || !DummyTopIsMasterInSuit(l) || DummyHoldsTwoSideAces())
        return false;
    LowOrTopIn(f.Trumps, Done);
    return true;
}

// A top sequence over the dummy: lead its top.
bool TopOfSequenceOverDummy(bool& Done, Facts& f)
{
    const i32 s = SuitNamedBy(FindTopSequenceSuitVsDummy);
    if (s == 0 || s == f.Avoided || s == AvoidSuit) return false;
    return DecideHeldTopOf(s, Done);
}

// A short weak holding in the dummy's unbid long suit: lead the top.
bool TopOfShortHoldingInDummyLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (!IsSuit(l) || l == f.Trumps || l == f.Avoided || DealtCountOf(l) > 2 || !OwnHoldsAtLeast(l, 1) || OwnRank(l, 1) >= kJack ||
        DummyStartSuitLenOf(l) < 5 || DummyRank(l, 1) >= kAce || !NothingPlayedInSuit(l) || IsAuctionSuit(l))
        return false;
    return DecideHeldTopOf(l, Done);
}

// Branch B: not every suit marked led. True when the group is decided.
void NotAllSuitsLedBranch(Facts& f, bool& Done)
{
    if (SingletonOfDummyLongSuit(Done, f) || TrumpWhenOverDummyLongSuit(Done, f)) return;
    if (OnAfterPartnerAceForcingDummy(Done, f) || TrumpWhenLongInDummySuit(Done, f)) return;
    if (TopOfSequenceOverDummy(Done, f)) return;
    TopOfShortHoldingInDummyLongSuit(Done, f);
}

// After a 1NT opening and a transfer, the leader's trumps between the
// dummy's top two and a jump shift: lead trumps.
bool TrumpAfterTransferAndJumpShift(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 top = DealtRankOf(t, 1);
    if (!BelowSixLevel() || f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' || !TransferDoneF || DealtCountOf(t) < 3 ||
        top <= DummyRank(t, 2) || top >= DummyRank(t, 1) || !DummyHoldsAtLeast(t, 5) || !NoTrumpPlayed(f) || !OppJumpShifted() ||
        FindSuitToCash(t) != 0)
        return false;
    const i32 k = SuitNamedBy(FindKQxSuit);
    if (k == 0 || k == t || !DummyHoldsExactly(k, 3)) return false;
    return LowOrTopIn(t, Done);
}

// Touching honours over the dummy: lead the top.
bool TopOfTouchingHonoursOverDummy(bool& Done, Facts& f)
{
    const i32 s = SuitNamedBy(FindTouchingHonoursSuitVsDummy);
    if (s == 0 || s == f.Avoided) return false;
    return DecideHeldTopOf(s, Done);
}

// Advanced play: partner's suit nearly run out, the dummy's trumps small
// and two side aces there: go on forcing the dummy.
bool ForceDummyInPartnerSuit(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !PartnerLedFirst() || CurSuit != OpeningLd.Suit || !CurSuitHeld() || OwnHoldsAtLeast(f.Trumps, 4) ||
        !PlayedAtLeast(CurSuit, 11) || DummyRank(f.Trumps, 1) >= kTen || PartnerShowedOutOfTrumps() || IsGameReached() ||
        !DummyHoldsTwoSideAces())
        return false;
    return LowOrTopInCurSuit(Done);
}

// Advanced play, early, three tricks to beat the contract: the honour
// under the dummy's king.
bool HonourUnderDummyKing(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.Played >= 5 || !DefeatsContractWith(3)) return false;
    const i32 s = SuitNamedBy(FindHonourUnderDummyKingSuit);
    if (s == 0 || !OwnHoldsAtLeast(s, 1) || s == f.Avoided) return false;
    return DecideHeldTopOf(s, Done);
}

constexpr RuleFn<Facts> kCommonOpening[] = {
    TrumpAfterTransferAndJumpShift, TopOfTouchingHonoursOverDummy, ForceDummyInPartnerSuit, HonourUnderDummyKing,
};

// ---- the chain ----

// How a chain rule ended: not at all, or the group with or without a card.
enum class Step { GoOn, Ends };
using StepFn = Step (*)(Facts&, bool&);
Step EndsIf(bool decided) { return decided ? Step::Ends : Step::GoOn; }

Step ShortUnplayedSuit(Facts& f, bool& Done)
{
    if (f.Played >= 5 || !OwnHoldsAtLeast(f.Trumps, 1)) return Step::GoOn;
    const i32 s = SuitNamedBy(FindShortUnplayedSuitVsDummyLength);
    if (s == 0) return Step::GoOn;
    const i32 sh = CountedShortestSideSuit();
    if (IsSuit(sh) && sh != s && f.Played < 2) return Step::GoOn;
    return EndsIf(DecideLowestOf(s, Done));
}

Step LowInDummyLongSuitAfterWeakTwo(Facts& f, bool& Done)
{
    const i32 l = DummyLongSuit();
    if (!OppOpenedWeakTwo() || !IsSuit(l) || l == f.Trumps || f.Trumps == kClubs || !NothingPlayedInSuit(l) || DealtCountOf(l) == 0 ||
        DealtRankOf(l, 1) == kAce || DummyRank(l, 1) == kAce)
        return Step::GoOn;
    DecideLowestOf(l, Done);
    return Step::Ends;
}

Step LongSuitAgainstNotrumpOpener(Facts& f, bool& Done)
{
    const i32 t = f.Trumps, l = LongestSuit();
    const TCardRec& third = LastTrick[3];
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' || HCP + DummyShape.HCP < 23 || f.Played >= 5 || !IsSuit(l) ||
        LongestSuitLen() < 5 || l == t || !OwnHoldsAtLeast(l, 1) || !SideDealtTopHonours(l, false) || DummyHoldsAtLeast(l, 1) ||
        OwnRank(t, 1) < kQueen || DummyTrumpLen() != OwnHeld(t) + 1 || third.Seat != f.Partner || third.Suit == LastTrick[1].Suit)
        return Step::GoOn;
    DecideLowestOf(l, Done);
    return Step::Ends;
}

Step ThreeCardSuitVsDummyHonours(Facts&, bool& Done)
{
    const i32 s = SuitNamedBy(FindThreeCardSuitVsDummyTwoHonours);
    return s == 0 ? Step::GoOn : EndsIf(DecideHeldTopOf(s, Done));
}

Step LongSuitAgainstPreempt(Facts& f, bool& Done)
{
    const TCallRec& o = f.OppFirst;
    const bool preempt = LevelNum(o.Level) >= 3 || (o.Level == '2' && o.Strain != 'c' && IsEnemyConvOn("TwoWeakBidF"));
    if (f.Played > 5 || !IsBlankCallLetter(OppOvercaller()) || !preempt) return Step::GoOn;
    const i32 s = SuitNamedBy(FindLongSuitVsDummyWithVoid);
    return s == 0 ? Step::GoOn : EndsIf(DecideLowestOf(s, Done));
}

Step AceUnderDummyQueen(Facts& f, bool& Done)
{
    const i32 x = CopyHandAceSuit();
    if (f.Played > 5 || !BelowSixLevel() || !IsSuit(x) || !NothingPlayedInSuit(x) || DealtCountOf(x) > 3 || DealtRankOf(x, 2) == kKing ||
        !OwnHoldsAtLeast(x, 2) || DummyRank(x, 1) != kQueen || DummyStartSuitLenOf(x) > 3 || !IsUnbidSuit(x))
        return Step::GoOn;
    return EndsIf(DecideHeldTopOf(x, Done));
}

Step LowIntoDummyWeakSuit(Facts& f, bool& Done)
{
    const i32 w = f.DummyWeak;
    if (f.Played > 3 || !BelowSixLevel() || SeatIsDeclRho() || !IsSuit(w) || w == AvoidSuit || w == f.Avoided || w == f.Trumps ||
        !(DummyHoldsExactly(w, 2) || DummyHoldsExactly(w, 3)) || !NothingPlayedInSuit(w) || !OwnHoldsAtLeast(w, 1) ||
        OwnRank(w, 1) >= kJack || IsAuctionSuit(w))
        return Step::GoOn;
    DecideLowestOf(w, Done);
    return Step::Ends;
}

Step MasterTrumpAgainstBalancedDummy(Facts&, bool& Done)
{
    if (!LeadTrumpNoLongSuit()) return Step::GoOn;
    Done = true;
    return Step::Ends;
}

Step SecondFromTenaceOverDummy(Facts&, bool& Done)
{
    if (!Prefs.Advanced) return Step::GoOn;
    const i32 s = SuitNamedBy(FindTenaceOverDummySuit);
    return s == 0 ? Step::GoOn : EndsIf(DecideHeldSlot(s, 2, Done));
}

Step LowSingletonAfterOwnHighBid(Facts& f, bool& Done)
{
    if (f.Played >= 3 || !NoTrumpPlayed(f) || IsBlankCallLetter(OppOvercaller()) || LevelNum(f.OwnFirst.Level) < 3 ||
        OwnHoldsAtLeast(f.Trumps, 3))
        return Step::GoOn;
    const i32 s = SuitNamedBy(FindSideSingleton);
    if (s == 0 || !DummyHoldsAtLeast(s, 1)) return Step::GoOn;
    const i32 r = OwnRank(s, 1);
    if (r != kTwo && !(r == kThree && DummyRank(s, DummyStartSuitLenOf(s)) == kTwo)) return Step::GoOn;
    return EndsIf(DecideLowestOf(s, Done));
}

Step LowUnderDummyTopNotMaster(Facts& f, bool& Done)
{
    const i32 s = SuitNamedBy(FindSuitTopOverDummyNotMaster);
    if (s == 0 || s == f.Trumps || !DecideLowestOf(s, Done)) return Step::GoOn;
    if (LevelNum(f.OppFirst.Level) < 3 && OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1) ChosenCardIdx = 1;
    return Step::Ends;
}

Step TrumpUnderDummyTopTrump(Facts& f, bool& Done)
{
    const i32 t = f.Trumps;
    if (OwnRank(t, 1) < kJack || !OwnHoldsAtLeast(t, 4) || OwnRank(t, 1) >= DummyRank(t, 1)) return Step::GoOn;
    LowOrTopIn(t, Done);
    return Step::Ends;
}

Step ForceDummyAgainstLongSuit(Facts& f, bool& Done)
{
    const i32 l = DummyLongSuit();
    if (f.Played >= 5 || f.LastWin != OpeningLd.Suit || !IsSuit(l) || l == f.Trumps || !DummyHoldsAtLeast(l, 6) || DummyRank(l, 2) != kKing ||
        !OwnHoldsAtLeast(f.Trumps, 3))
        return Step::GoOn;
    return EndsIf(LowOrTopIn(f.LastWin, Done));
}

Step SecondUnderAceOverDummyLongSuit(Facts&, bool& Done)
{
    if (!AceOverDummyLongSuitUnplayed()) return Step::GoOn;
    return EndsIf(DecideHeldSlot(DummyLongSuit(), 2, Done));
}

// ---- the dummy's shortest side suit S (CurSuit) ----

Step DoubletonUnderDummyHonours(Facts& f, bool& Done)
{
    const i32 s = CurSuit, t = f.Trumps;
    if (HCP < 14 || s == f.Avoided || OpeningLd.Suit != f.Avoided || !OwnHoldsExactly(s, 4) || OwnRank(s, 1) != kKing ||
        !DummyHoldsAtLeast(s, 2) || DummyRank(s, 1) != kQueen || DummyRank(t, 1) >= kTen || !NoTrumpPlayed(f))
        return Step::GoOn;
    const i32 d = SuitNamedBy(FindDoubletonUnderDummyAKQJ);
    if (d == 0 || !DecideLowestOf(d, Done)) return Step::GoOn;
    RecordDefenderPlan(d, false);
    return Step::Ends;
}

Step AceFromAceQueenAfterPreempt(Facts&, bool& Done)
{
    const i32 s = CurSuit;
    if (PlayedAtLeast(s, 2) || !OwnHoldsAtLeast(s, 3) || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || !DummyHoldsAtLeast(s, 3) ||
        DummyRank(s, 1) != kKing || DummyRank(s, 2) > kTen || !OppsPreempted() || !DecideHeldTopOf(s, Done))
        return Step::GoOn;
    RecordDefenderPlan(s, true);
    return Step::Ends;
}

Step KingInShortSuit(Facts& f, bool& Done)
{
    const i32 s = CurSuit;
    const bool kingSecond = OwnRank(s, 2) == kKing && DummyHoldsAtLeast(s, 3) && OwnHoldsAtLeast(s, 3);
    const bool kingTop = OwnRank(s, 1) == kKing && DummyHoldsAtLeast(s, 2) && OwnHoldsAtLeast(s, 2);
    if (!(kingSecond || kingTop) || PlayedAtLeast(s, 6) || !NoTrumpPlayed(f) || OppOutOfSuitOf(s) || !DecideHeldTopOf(s, Done)) return Step::GoOn;
    RecordDefenderPlan(s, RankPlayedIn(s, kAce));
    return Step::Ends;
}

Step QueenFromAceQueenFour(Facts&, bool& Done)
{
    const i32 s = CurSuit;
    if (!OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || OwnRank(s, 3) == kJack ||
        !DummyHoldsAtLeast(s, 3) || DummyRank(s, 1) != kKing || !NothingPlayedInSuit(s))
        return Step::GoOn;
    return EndsIf(DecideHeldSlot(s, 2, Done));
}

Step CashLastSuitBeforeTrumps(Facts& f, bool& Done)
{
    const i32 s = CurSuit, t = f.Trumps;
    if (!BelowSixLevel() || !NoTrumpPlayed(f) || !OwnHoldsAtLeast(t, 1) || OwnRank(t, 1) >= kKing || DealtCountOf(t) > 3 ||
        !HasStopper(t) || !DummyTopIsMasterInSuit(s) || !PlayedAtLeast(f.LastWin, 12) || !OwnHoldsAtLeast(f.LastWin, 1) ||
        DummyHasMasterTrump() || FindDummyMasterSuit(s) == 0 || !DefeatsContractWith(1))
        return Step::GoOn;
    return EndsIf(DecideHeldTopOf(f.LastWin, Done));
}

Step CashLastSuitWithSingleTrump(Facts& f, bool& Done)
{
    if (f.Played >= 5 || !PlayedAtLeast(f.LastWin, 12) || !OwnHoldsAtLeast(f.LastWin, 1) || !BelowSixLevel() ||
        !DefeatsContractWith(1) || DealtCountOf(f.Trumps) != 1 || !NoTrumpPlayed(f))
        return Step::GoOn;
    return EndsIf(DecideHeldTopOf(f.LastWin, Done));
}

Step SmallCardInShortSuit(Facts&, bool& Done)
{
    if (ChooseLowOrTopCd() == 0 || OwnRankChecked(ChosenSuit, ChosenCardIdx) >= kTen) return Step::GoOn;
    Done = true;
    return Step::Ends;
}

// The discard picker's card, in a suit the leader does not head with the ace.
Step DiscardLikeLead(Facts&, bool& Done)
{
    if (!ChooseDiscard() || OwnRankChecked(ChosenSuit, 1) == kAce) return Step::GoOn;
    Done = true;
    return Step::Ends;
}

constexpr StepFn kShortSuitSteps[] = {
    DoubletonUnderDummyHonours, AceFromAceQueenAfterPreempt, KingInShortSuit,       QueenFromAceQueenFour,
    CashLastSuitBeforeTrumps,   CashLastSuitWithSingleTrump, SmallCardInShortSuit, DiscardLikeLead,
};

// ---- no short side suit in the dummy ----

Step TopOverDummySecond(Facts&, bool& Done)
{
    const i32 s = SuitNamedBy(FindSecondOverDummySecondSuit);
    return s == 0 ? Step::GoOn : EndsIf(DecideHeldTopOf(s, Done));
}

Step TopAfterEncouragement(Facts& f, bool& Done)
{
    if (!f.Trick(2) || OpeningLd.Leader != BidLetter || !AttitudeCardEncourages(AllTricks.Tricks[1][3].Rank)) return Step::GoOn;
    return EndsIf(DecideHeldTopOf(f.LastWin, Done));
}

Step LowDiscardLikeLead(Facts&, bool& Done)
{
    if (!ChooseDiscard() || DummyLongSuitHasQueenSecond()) return Step::GoOn;
    return EndsIf(DecideLowestCard(Done));
}

constexpr StepFn kNoShortSuitSteps[] = {TopOverDummySecond, TopAfterEncouragement, LowDiscardLikeLead};

constexpr StepFn kChain[] = {
    ShortUnplayedSuit,         LowInDummyLongSuitAfterWeakTwo, LongSuitAgainstNotrumpOpener,
    ThreeCardSuitVsDummyHonours, LongSuitAgainstPreempt,       AceUnderDummyQueen,
    LowIntoDummyWeakSuit,      MasterTrumpAgainstBalancedDummy, SecondFromTenaceOverDummy,
    LowSingletonAfterOwnHighBid, LowUnderDummyTopNotMaster,    TrumpUnderDummyTopTrump,
    ForceDummyAgainstLongSuit, SecondUnderAceOverDummyLongSuit,
};

template <std::size_t N>
bool RunSteps(const StepFn (&steps)[N], Facts& f, bool& Done)
{
    for (StepFn step : steps)
        if (step(f, Done) == Step::Ends) return true;
    return false;
}

void DummyRuffsGroup(Facts& f, bool& Done)
{
    CurSuit = f.LastWin;
    MarkCurSuitLed();
    MarkDummyMasterSuits();
    DefLeadMarkF = true;

    if (AllSuitsLedMarked())
        AllSuitsLedBranch(f, Done);
    else
        NotAllSuitsLedBranch(f, Done);
    if (Done) return;

    if (FirstThatFires(kCommonOpening, Done, f)) return;
    if (IsSuit(f.OwnLongest)) {
        LongestSuitLeadRules(Done);
        if (Done) return;
    }
    if (RunSteps(kChain, f, Done)) return;

    const i32 shortest = CountedShortestSideSuit();
    if (IsSuit(shortest)) {
        CurSuit = shortest;
        if (RunSteps(kShortSuitSteps, f, Done)) return;
        CurSuit = f.LastWin;
        return;
    }
    RunSteps(kNoShortSuitSteps, f, Done);
}

} // namespace

void ConcludeStrongHandRules(const ConcludeFacts& f, bool& Done)
{
    if (Done) return;
    if (FirstThatFires(kStrongHandRules, Done, f)) return;
    const i32 lw = f.LastWin;
    if (IsSuit(lw) && !DummyHoldsAtLeast(lw, 1) && DummyHoldsAtLeast(f.Trumps, 1)) DummyRuffsGroup(f, Done);
}

} // namespace kestrix
