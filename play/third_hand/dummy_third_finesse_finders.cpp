// Dummy's third hand after the declarer's lead: the later finders of the
// Advanced finesse group. Each finder only sets CurCardIdx (the top, second,
// third or lowest card of the suit led); the group commits the card. They
// are tried in order once the earlier finders chose nothing.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_tests.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool Choose(i32 slot)
{
    CurCardIdx = slot;
    return true;
}

bool Top() { return Choose(1); }
bool Lowest() { return Choose(BidSeatCurSuitLen()); }

bool DealtAtLeast(const F& f, i32 n) { return F::Dealt(f.LedSuit, n) != 0; }
bool FollowUpIsDummysInLedSuit(const F& f) { return FollowUpLead.Seat == CurSeat && FollowUpLead.Suit == f.LedSuit; }
bool DeclWinnerMemoIn(const F& f, i32 suit)
{
    return WinnerMemo.Suit == suit && WinnerMemo.Seat == f.Partner && !WinnerMemo.Flag;
}

// The finders below may move CurSuit; the suit led comes back for the tests
// that read it.
bool LongSuitToSetUpIsLed(const F& f)
{
    CursorScope keep(CurSuit);
    return ChooseLongSuitToSetUp() && ChosenSuit == f.LedSuit;
}

i32 SuitToCashBesidesLed(const F& f)
{
    CursorScope keep(CurSuit);
    return FindSuitToCash(f.LedSuit);
}

i32 SideSuitToCashBesidesLed(const F& f)
{
    CursorScope keep(CurSuit);
    return FindSideSuitToCash(f.LedSuit);
}

bool SuitCannotBeSetUp()
{
    CursorScope keep(CurSuit);
    return !CanEstablishSuit();
}

// Trick two at notrump: the plan's suit is idle and the side has another
// suit in mind.
bool TopAtTrickTwoForTheOtherSuit(const F& f)
{
    if (!NotrumpPlay() || !LowWinnerFoundF || PlanSuits[0] != f.LedSuit || PlanActiveF || f.TricksDone != 1)
        return false;
    const i32 r = RememberedSuitForSide();
    return r > 0 && r != f.LedSuit && Top();
}

// Later in a notrump part-score or game: dummy's equal tops cash while the
// remembered suit, which neither hand holds, is not yet run out.
bool TopBeforeTheRememberedSuitRuns(const F& f)
{
    if (f.TricksDone <= 5 || !BelowSlamContract() || !LowWinnerFoundF || !NotrumpPlay()) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 3) || !HasMasterCard() || !AreRanksEquivalent(D(f, 1), D(f, 2)))
        return false;
    const i32 r = RememberedSuitForSide();
    if (r <= 0 || r == f.LedSuit || f.Own(r, 1) != 0 || f.Decl(r, 1) != 0) return false;
    if (PlayedCountOf(r) >= 12 || !SuitCannotBeSetUp() || SuitToCashBesidesLed(f) <= 0) return false;
    return Top();
}

bool TopWithJackOrBetterInBothHands(const F& f)
{
    if (!LowWinnerFoundF || D(f, 2) < kJack || P(f, 2) < kJack) return false;
    return CurrentTrick[1].Rank < kTen && Top();
}

// A long suit nearly solid: cash dummy's master while the suit is still
// shared out among the others.
bool TopFromTheLongSuitWithTwoWinners(const F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard() || !HasTwoTopWinners()) return false;
    if (SeenN(f) < 10 || D(f, 2) != WinningCard.Rank + 1 || f.DeclWinning()) return false;
    return CombinedSuitLen() >= 9 && DealtAtLeast(f, 7) && Top();
}

// Trick two at notrump with dummy's own follow-up lead planned in the suit:
// keep the master and play low.
bool LowKeepingTheMasterForTheFollowUp(const F& f)
{
    if (!NotrumpPlay() || f.TricksDone != 1 || !BelowSlamContract() || !LowWinnerFoundF || !PlanLeadF) return false;
    if (!FollowUpIsDummysInLedSuit(f) || !HasMasterCard() || !IsOneOfTopFiveOut(f.LedSuit)) return false;
    return Lowest();
}

bool DeclarerLacksTheMatchingTop(const F& f)
{
    return !PartnerTopIsWinner(false) || !HoldsAtLeast(f.Partner, f.LedSuit, 3) ||
           !AreRanksEquivalent(P(f, 1), D(f, 2));
}

// A void side suit that declarer lacks too and a singleton in the suit of
// the finesse: dummy keeps its jack back for the ruffs.
bool RuffingPlanElsewhere(const F& f)
{
    CursorScope keep(CurSuit);
    if (!FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (f.Decl(v, 1) != 0 || PlayedCountOf(v) >= 13) return false;
    return FindSideSingleton() && ChosenSuitIsFinesseSuit();
}

// Early at notrump from equal tops over the jack: finesse the jack.
bool JackFromEqualTopsEarly(const F& f)
{
    if (!NotrumpPlay() || FinesseSuit == f.LedSuit || D(f, 3) != kJack || f.TricksDone >= 3) return false;
    if (!AreRanksEquivalent(D(f, 1), D(f, 2)) || f.DeclWinning() || !SuitCannotBeSetUp()) return false;
    if (!DeclarerLacksTheMatchingTop(f)) return false;
    return SeenN(f) < 11 && !RuffingPlanElsewhere(f) && Choose(3);
}

bool KingOverDeclarersAceWithQueenOut(const F& f)
{
    if (D(f, 1) != kKing || D(f, 2) != kJack || P(f, 1) != kAce || !HoldsAtLeast(f.Partner, f.LedSuit, 2))
        return false;
    return !RankAccountedFor(kQueen) && Top();
}

// Dummy's bare ace-queen once the jack fell, with dummy's follow-up lead
// planned: win and let declarer's hand lead the suit back.
bool AceFromBareAceQueenForTheFollowUp(const F& f)
{
    if (!SuitContract || D(f, 1) != kAce || D(f, 2) != kQueen || D(f, 3) != 0) return false;
    if (P(f, 2) != kNine || !HoldsAtLeast(f.Partner, f.LedSuit, 3) || RankAccountedFor(kKing)) return false;
    if (Pl(f, 1) != kJack || !FollowUpIsDummysInLedSuit(f)) return false;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    return Top();
}

bool TopOverASmallCardWithTheJackGone(const F& f)
{
    if (!SideDealtTopHonours(f.LedSuit, false) || D(f, 1) < kJack || Pl(f, 3) != 0 || !LowWinnerFoundF)
        return false;
    if (WinningCard.Rank >= kJack || f.DeclWinning() || !RankAccountedFor(kJack)) return false;
    return CombinedSuitLen() >= 8 && Top();
}

// Read on dummy's holding as dealt: king second, or queen third.
bool TopFromDealtKingOrQueen(const F& f)
{
    if (F::Dealt(f.LedSuit, 3) != kQueen && F::Dealt(f.LedSuit, 2) != kKing) return false;
    return Top();
}

bool TopKeepingAnEntryToDeclarersMaster(const F& f)
{
    if (D(f, 1) < kQueen || !NotrumpPlay() || f.TricksDone >= 3 || !LowWinnerFoundF) return false;
    if (!SideDealtTopHonours(f.LedSuit, false) || CombinedSuitLen() < 8 || SuitToCashBesidesLed(f) != 0)
        return false;
    const i32 w = WinnerMemo.Suit;
    if (w <= 0 || !DeclWinnerMemoIn(f, w) || !PartnerHasMasterIn(w)) return false;
    return f.Own(w, 1) != 0 && f.Decl(w, 2) >= kJack && Top();
}

// Whether the ace is accounted for in ChosenSuit. With no suit chosen there
// is nothing to read: the ace counts as missing so the finesse goes on.
bool AceAccountedForInChosen()
{
    if (!IsSuit(ChosenSuit)) return false;
    return RankAccountedForInChosen(kAce);
}

bool ThirdFromDummysLongSuit(const F& f)
{
    if (f.LedSuit != DummyLongSuit() || !LowWinnerFoundF || !DealtAtLeast(f, 5) || !IsCurSuitSideLong()) return false;
    if (SuitToCashBesidesLed(f) != 0 || CombinedSuitLen() != 8 || AceAccountedForInChosen()) return false;
    if (f.DeclWinning() || !AreRanksEquivalent(D(f, 1), D(f, 3))) return false;
    return Choose(3);
}

// The overcaller sits over declarer's king: dummy rises.
bool TopOverTheOvercallLate(const F& f)
{
    if (f.LedSuit == DummyLongSuit() || CombinedSuitLen() >= 7 || f.TricksDone <= 6 || TrickMargin <= 0) return false;
    if (!f.TrumpsCounted || !LowWinnerFoundF || Pl(f, 6) != 0) return false;
    const TCallRec& b = f.OppsFirstBid;
    if (b.Level <= '1' || b.Strain == 't' || OppFirstBidSuit() == f.LedSuit) return false;
    if (OppOvercaller() != RhoLetter() || P(f, 2) < kTen || P(f, 1) < kKing) return false;
    return Top();
}

bool TopWithTheTopHonoursAndEight(const F& f)
{
    return SideDealtTopHonours(f.LedSuit, false) && CombinedSuitLen() >= 8 && Top();
}

// Declarer's singleton under dummy's long suit at notrump: duck the ten.
bool LowUnderTheTenInTheLongSuit(const F& f)
{
    if (!BelowSlamContract() || f.LedSuit != DummyLongSuit() || CombinedSuitLen() != 7 || TrickMargin <= 0) return false;
    if (!NotrumpPlay() || !LowWinnerFoundF || Pl(f, 3) != 0) return false;
    if (P(f, 1) == 0 || P(f, 2) != 0) return false;
    return WinningCard.Rank == kTen && !f.DeclWinning() && Lowest();
}

// The 1NT opener has shown more than its range leaves room for beside the
// queen: the queen is not with it, so play for it to drop.
bool OpenerCannotHoldTheQueen(const TCallRec& b)
{
    const i32 p = PointsShownBy(b.By) + 2;
    return (IsEnemyConvOn("T15_17") && p > 17) || (IsEnemyConvOn("T16_18") && p > 18) ||
           (IsEnemyConvOn("T12_14") && p > 14);
}

bool TopAgainstTheOpenersRange(const F& f)
{
    if (D(f, 1) < kKing || Pl(f, 3) != 0 || P(f, 1) < kKing || RankAccountedFor(kQueen)) return false;
    if (!LongSuitToSetUpIsLed(f)) return false;
    const TCallRec& b = f.OppsFirstBid;
    if (b.Level != '1' || b.Strain != 't' || !OpenerCannotHoldTheQueen(b)) return false;
    FinesseSuit = f.LedSuit;
    return Top();
}

bool TopInTheLongSuitDeclarerIsOutOf(const F& f)
{
    if (f.LedSuit != DummyLongSuit() || !DealtAtLeast(f, 5) || CombinedSuitLen() < 7 || f.TricksDone <= 6) return false;
    if (!f.TrumpsCounted || !LowWinnerFoundF || Pl(f, 7) == 0 || P(f, 1) != 0) return false;
    if (!f.HoldsTrump() || !DeclarerHoldsTrumpIn(f) || !LongSuitToSetUpIsLed(f)) return false;
    if (!DeclWinnerMemoIn(f, f.LedSuit) || OppOutOfCurSuit() || !OppsDefeatWith(1, false)) return false;
    return SideSuitToCashBesidesLed(f) == 0 && Top();
}

// The fourth hand's first card in the suit read as an attitude signal: an
// encouraging card marks the queen there, so the top card plays for it to
// fall from the other side.
bool TopOnTheFourthHandsSignal(const F& f)
{
    if (!Prefs.Advanced || f.Trump == 0 || f.Trump != DummyLongSuit() || f.Trump == f.LedSuit) return false;
    if (!f.TrumpsCounted || CombinedSuitLen() >= 7 || f.TricksDone <= 7 || !LowWinnerFoundF) return false;
    if (Pl(f, 1) == 0 || Pl(f, 4) != 0 || P(f, 2) != kJack || WinnerMemo.Suit != 0) return false;
    if (OppOutOfCurSuit() || !OppsDefeatWith(1, false) || SideSuitToCashBesidesLed(f) != 0) return false;
    if (RankAccountedFor(kQueen)) return false;
    const i32 lho = LetterToSeat(LhoLetter());
    const i32 c = IsSeat(lho) ? FirstPlays[lho][f.LedSuit][1].Rank : 0;
    const bool reverse = IsEnemyConvOn("RevSignF");
    const bool fires = (c < kSix && reverse) || (c >= kSix && c < kQueen && !reverse);
    if (!fires) return false;
    FinesseSuit = f.LedSuit;
    return Top();
}

} // namespace

bool DummyThirdFinesseSecondHalf(const DummyThirdFacts& f)
{
    CurSuit = f.LedSuit;
    return TopAtTrickTwoForTheOtherSuit(f) || TopBeforeTheRememberedSuitRuns(f) ||
           TopWithJackOrBetterInBothHands(f) || TopFromTheLongSuitWithTwoWinners(f) ||
           LowKeepingTheMasterForTheFollowUp(f) || JackFromEqualTopsEarly(f) ||
           KingOverDeclarersAceWithQueenOut(f) || AceFromBareAceQueenForTheFollowUp(f) ||
           TopOverASmallCardWithTheJackGone(f) || TopFromDealtKingOrQueen(f) ||
           TopKeepingAnEntryToDeclarersMaster(f) || ThirdFromDummysLongSuit(f) || TopOverTheOvercallLate(f) ||
           TopWithTheTopHonoursAndEight(f) || LowUnderTheTenInTheLongSuit(f) || TopAgainstTheOpenersRange(f) ||
           TopInTheLongSuitDeclarerIsOutOf(f) || TopOnTheFourthHandsSignal(f);
}

} // namespace kestrix
