// The key-card asker's call after partner's five-level answer in hearts or
// spades (two key cards, without or with the trump queen), first half: the
// grand slams, the 5NT king ask, and the small slams that the seat's key
// cards, kings and shortness justify. Without an agreed strain and with no
// rule firing, the decider ends with nothing decided.
#include "bidding/common/hand_tests.h"
#include "bidding/common/keycard_marks.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/suit_finders.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/keycard_major_answer_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix::keycard::major_answer {

namespace {

// ---- Three key cards with the queen known: seven, 6NT or the king ask ----

bool GrandWithAllKings(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const i32 K = CountKings();
    if (!(Agreed(f) && (K == 4 || (K >= 3 && HasSingleton() && AdjPts > 24)))) return false;
    return BidAndClose(f, '7', f.T);
}

bool GrandOverPartnersSplinter(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(CountKings() >= 3 && PartnerSplintered() && SpadeAnswer(f) && HasTrumpKing())) return false;
    return BidAndClose(f, '7', f.T);
}

// The asker opened and partner's two-over-one minor was bid again; with
// three aces and a singleton in that minor below the ace, notrump.
bool NotrumpWithAcesAndMinorSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const WideChar s2 = f.S2.Strain;
    if (!(AskerMade(f.F) && s2 < 'h' && a.S4.Strain == s2 && a.S4.Strain != f.T && CountKings() < 3 &&
          NoSplinterBid() && f.L.Strain == 'h' && !HasTrumpKing() && f.TOO && SingletonIn(s2) && CountAces() == 3 &&
          CardOfStrain(s2, 1) < kAce))
        return false;
    return BidAndContinue(f, '6', 't');
}

bool GrandWithTrumpKingAsResponder(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(!AskerMade(f.F) && CountKings() >= 3 && SpadeAnswer(f) && HasTrumpKing())) return false;
    return BidAndClose(f, '7', f.T);
}

// A strong two in a long, solid trump suit with a good second suit.
bool GrandWithStrongTwoTrumps(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(AskerMade(f.F) && SideFirstBidStrongTwo() && !SideStrongTwoAuction() && Trump(f, 3) == kQueen &&
          Trump(f, 4) >= kTen && Trump(f, 5) != 0 && LosingTricksX2() < 7 && TopOfEqualLongSuits() == f.T))
        return false;
    const WideChar other = FindNewSuitToBid();
    if (!(other != 'b' && CardOfStrain(other, 4) >= kTen)) return false;
    return BidAndClose(f, '7', f.T);
}

// The asker's own long trump suit over a five-level contract in a lower
// strain: seven with two singletons below the king after a strong two.
bool GrandWithTwoLowSingletons(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const TCallRec& C = CurrentContract();
    if (!(Agreed(f) && f.N > 5 && f.m == f.T && C.Strain != f.T && C.Strain < f.T && C.Level == '5' &&
          SeatAskedBlackwood() && Trump(f, 3) == kQueen && CountKings() >= 2 && TwoOrMoreSingletons() &&
          SingletonTop() < kKing && SideFirstBidStrongTwo() && !SideStrongTwoAuction() &&
          SecondSingletonTop() < kKing))
        return false;
    return BidAndClose(f, '7', f.T);
}

bool GrandWithThreeKingsAndControl(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const TCallRec& C = CurrentContract();
    if (!(Agreed(f) && f.N > 5 && f.m == f.T && C.Strain != f.T && C.Level == '5' && SeatAskedBlackwood() &&
          Trump(f, 3) == kQueen && CountKings() == 3 && (HasVoid() || SingletonTop() == kAce)))
        return false;
    return BidAndClose(f, '7', f.T);
}

// Two equal long suits, stoppers and three aces and kings: 6NT.
bool NotrumpWithEqualSuitsAndStoppers(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(AskerMade(f.F) && TopOfEqualLongSuits() != '0' && IsMinorStrain(OtherFourCardSuitOrNT()) &&
          SpadeAnswer(f) && f.M == 0 && a.S4.Strain == f.S2.Strain && HasDoubleton() && CountAces() >= 3 &&
          CountStoppedSuits(false) >= 3 && CountKings() >= 3))
        return false;
    return BidAndContinue(f, '6', 't');
}

bool KingAskByDefault(MajorAnswer& a) { return BidAndContinue(a.f, '5', 't'); }

// Three key cards, kings enough and the queen known: the block decides.
bool AllKeyCardsAndQueenKnown(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const i32 K = CountKings();
    if (!(f.KC == 3 && ((IsMajorStrain(f.T) && K >= 2) || (K >= 3 && HasSingleton())) && QueenOrSpadeAnswer(f)))
        return false;
    static constexpr RuleOf<MajorAnswer> kBlock[] = {
        GrandWithAllKings,          GrandOverPartnersSplinter,        NotrumpWithAcesAndMinorSingleton,
        GrandWithTrumpKingAsResponder, GrandWithStrongTwoTrumps,      GrandWithTwoLowSingletons,
        GrandWithThreeKingsAndControl, NotrumpWithEqualSuitsAndStoppers, KingAskByDefault,
    };
    return TryUntilOneFires(a, kBlock);
}

// ---- Grand slams and king asks before the block ----

bool GrandNotrumpWithQueensAndUsefulSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HasTrumpQueen() && f.KC == 3 && HasUsefulSingleton() && TotalPts > 25 && f.N < 6 &&
          TopOfEqualLongSuits() == '0' && HoldsQueen()))
        return false;
    return BidAndClose(f, '7', 't');
}

bool GrandOverDruryJumpShift(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && SpadeAnswer(f) && IsPartnerLetter(DruryBidder) && f.KC >= 2 &&
          (HasUsefulSingleton() || HasVoid()) && PartnerJumpShifted()))
        return false;
    return BidAndClose(f, '7', f.T);
}

// ---- Three key cards or fewer ----

// After the side's 2NT first bid: the grand with the trump queen and
// shortness, unless partner's 2NT came over their weak two, a transfer
// followed and partner holds the contract.
bool GrandOverTwoNotrumpOpening(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && HasTrumpQueen() && IsTwoNotrump(f.F) && AdjPts > 15 && (HasVoid() || HasUsefulSingleton())))
        return false;
    if (OppOpenedWeakNotStrongTwo() && TransferDoneF && MadeByPartner(f.F) && PartnerHoldsContract()) return false;
    return BidAndClose(f, '7', f.T);
}

bool KingAskAfterJumpRebidWithVoid(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && CountKings() >= 2 && f.S2.Strain == f.T && a.S4.Strain == f.T && SideJumpBid() &&
          QueenOrSpadeAnswer(f) && HasVoid() && OppLastSuit() == ' '))
        return false;
    return BidAndContinue(f, '5', 't');
}

bool SixInVeryLongSuitVoidInPartnersSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.m != f.T && f.N > 7 && LongCard(f, 2) == kKing &&
          (f.KC == 3 || (f.KC == 2 && QueenOrSpadeAnswer(f))) && VoidIn(f.S2.Strain) && OppLastSuit() == ' ' &&
          CountAces() == 3))
        return false;
    return BidAndContinue(f, '6', f.m);
}

bool KingAskAsResponderWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && f.T != 'c' && QueenOrSpadeAnswer(f) && HasSingleton() && HasTrumpKing() && f.TOO &&
          !MadeByBidder(f.F) && AdjPts > 20 && OppLastSuit() == ' ' && CountKings() >= 2))
        return false;
    return BidAndContinue(f, '5', 't');
}

bool GrandAfterStrongTwoWithTwoSingletons(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(StepHeld() + f.KC == 5 && AdjPts > 24 && Agreed(f) && CountKings() >= 1 && !HasTrumpKing() &&
          HasTrumpQueen() && CountQueens() >= 2 && SideOpenedWeakTwo() && SideFirstBidStrongTwo() &&
          CountAces() == 3 && TwoOrMoreSingletons()))
        return false;
    return BidAndClose(f, '7', f.T);
}

bool KingAskWithAcesAndTrumpQueen(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && CountKings() >= 1 && !HasTrumpKing() && HasTrumpQueen() && HasSingleton())) return false;
    return BidAndContinue(f, '5', 't');
}

// Three aces, a singleton trump and every other suit controlled after a
// strong two.
bool GrandNotrumpWithSingletonTrump(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC == 3 && !HasWeakDoubletonInUnbidSuit() && !HasTrumpKing() && Trump(f, 1) < kAce &&
          SingletonIn(f.T) && !HasVoid() && MadeByBidder(f.F) && HCP > 23 && f.N < 7 && OppLastSuit() == ' ' &&
          CountKings() >= 3 && HoldsQueen() && SideOpenedWeakTwo() && !SideStrongTwoAuction()))
        return false;
    return BidAndContinue(f, '7', 't');
}

// The two singletons are the suits of the side's second and fourth bids.
bool SingletonsInSecondAndFourthSuits(const MajorAnswer& a)
{
    const WideChar first = SuitOfLength(1), second = SuitToLetter(SecondSingletonNum());
    const WideChar s2 = a.f.S2.Strain, s4 = a.S4.Strain;
    return (first == s2 && second == s4) || (first == s4 && second == s2);
}

bool SixInLongSuitWithSingletonsInSideSuits(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const TCallRec& C = CurrentContract();
    if (!(C.By != 'D' && !LeadDirDbl && C.Strain != 't' && !SideStrongTwoAuction() && f.T != f.m &&
          !IsBlankLetter(f.S2.Strain) && LosingTricksX2() < 9 && f.N > 6 && LongCard(f, 2) == kKing &&
          LongSuitQuality() + f.N > 9 && TwoOrMoreSingletons() && CountAces() == 2 && SideOpenedWeakTwo() &&
          SingletonsInSecondAndFourthSuits(a)))
        return false;
    return BidAndContinue(f, '6', f.m);
}

bool SignOffWithUncontrolledSuitAfterJump(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(StepHeld() + f.KC > 3 && f.T == f.L.Strain && HasTrumpKing() && HasTrumpQueen() && AdjPts > 19 &&
          f.S2.Strain == f.L.Strain && a.S4.Strain == f.S2.Strain && f.TOO && SideJumpBid() &&
          UnshownSuitWithoutAceOrKing()))
        return false;
    return StrainAndClose(f, f.T);
}

bool AgreedSuitOverTheirOvercallWithTwoSingletons(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && ContractAt('5') && f.T == f.L.Strain && HasTrumpKing() && AdjPts > 21 &&
          OppOvercaller() != ' ' && TwoOrMoreSingletons()))
        return false;
    return StrainAndContinue(f, f.T);
}

// After partner's notrump opening and a transfer to spades.
bool SixSpadesAfterTransferWithLongSpades(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(StepHeld() + f.KC > 3 && SpadeAnswer(f) && f.T == 's' && Trump(f, 2) == kKing && f.N > 6 && f.m == f.T &&
          MadeByPartner(f.F) && f.F.Strain == 't' && TransferDoneF && AboveByRange(AdjPts, 19, 16, 15)))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool AgreedSuitOverTwoNotrumpAfterTransfer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(StepHeld() + f.KC > 3 && f.T == f.L.Strain && TransferDoneF && AdjPts > 12 && IsTwoNotrump(f.F)))
        return false;
    return StrainAndContinue(f, f.T);
}

bool PassWithUncontrolledSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && f.T == f.L.Strain && HasTrumpKing() && AdjPts < 34 && UnshownSuitWithoutAceOrKing()))
        return false;
    f.Pass();
    return true;
}

// A strong two in a long minor, two singletons and no second trump: the
// grand in notrump.
bool GrandNotrumpWithLongMinorAfterStrongTwo(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && SideFirstBidStrongTwo() && StepHeld() + f.KC == 5 && f.N > 6 && IsMinorSuit(f.M) &&
          f.m != f.T && TwoOrMoreSingletons() && LongCard(f, 3) == kQueen && Trump(f, 2) == 0))
        return false;
    return BidAndClose(f, '7', 't');
}

// ---- Further slam rules ----

bool SixWithFewPointsOpposite(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC >= 3 && AdjPts < 16 && MadeByPartner(f.F) && !HasVoid() && !HasSingleton())) return false;
    return BidAndClose(f, '6', f.T);
}

bool NotrumpSlamAfterBalancedStrongTwo(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && HCP < 28 && !SideStrongTwoAuction() && f.T < 'h' && IsBalanced() && SideFirstBidStrongTwo()))
        return false;
    return BidAndContinue(f, '6', 't');
}

bool KingAskWithTrumpQueenAndNoShortness(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && HasTrumpQueen() && !HasVoid() && !HasSingleton())) return false;
    return BidAndContinue(f, '5', 't');
}

bool SixAfterJumpRebidWithAces(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC >= 2 && f.TOO && SideJumpBid() && a.S3.Strain == f.F.Strain && a.S4.Strain != f.T &&
          AdjPts > 18 && HasThreeAcesOrEquivalent() && !(f.T == 's' && SpadeAnswer(f))))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverSplinterOrAfterStayman(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC == 3 &&
          ((SpadeAnswer(f) && PartnerSplintered()) || (f.L.Strain != f.T && SideUsedStayman()))))
        return false;
    return BidAndClose(f, '6', f.T);
}

// Reads the diamond ace and the club queen whatever the agreed major.
bool SixInMajorAfterJumpWithMinorHonours(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const WideChar fs = f.F.Strain;
    if (!(f.KC == 2 && MajorOrNotrumpStrain(fs) && fs != f.S2.Strain && f.S2.Strain == f.T && MadeByBidder(f.S2) &&
          IsMajorStrain(f.T) && RankAt(kDiamonds, 1) != kAce && (HasTrumpKing() || HasTrumpQueen()) &&
          RankAt(kClubs, 3) == kQueen && SideJumpBid()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverPartnersJumpShiftWithShortness(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const bool shortness = HasVoid() || (HasSingleton() && !(f.KC == 2 && SingletonTop() == kAce));
    if (!(Agreed(f) && f.KC >= 2 && PartnerJumpShifted() && Trump(f, 2) != 0 && shortness)) return false;
    return BidAndClose(f, '6', f.T);
}

bool GrandAfterRepeatedSuitWithKings(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && HasTrumpKing() && SpadeAnswer(f) && a.S3.Strain > f.F.Strain && !AskerMade(f.F) &&
          f.F.Strain == f.T && a.S3.Strain == a.S5.Strain && CountKings() >= 3))
        return false;
    return BidAndClose(f, '7', f.T);
}

bool SixAfterCueBidOfTheirSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && Agreed(f) && HasTrumpKing() && OppFirstStrainIs(a, f.S2.Strain) && HasShortSuit()))
        return false;
    return BidAndClose(f, '6', f.T);
}

// Partner's 2NT rebid, a long suit of this hand's own and a good doubleton.
bool SixInLongSuitOverTwoNotrump(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 1 && Agreed(f) && f.N > 6 && f.T < f.m && LongSuitQuality() + f.N > 10 && IsTwoNotrump(f.S2) &&
          StepHeld() > 0 && !AskerMade(f.S2) && HasSingleton() && (AdjPts > 23 || (AdjPts > 21 && !HasSingletonKQJ())) &&
          DoubletonOutside(a.S4.Strain, kKing)))
        return false;
    return BidAndClose(f, '6', f.m);
}

bool SixWithShortnessOverPartnersAsk(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const bool enough = AdjPts > 21 || (AdjPts > 18 && f.S2.Strain == f.T);
    if (!(f.KC >= 2 && Agreed(f) && f.S2.Level >= '2' && f.S2.Level <= '7' && !AskerMade(f.S2) && enough &&
          HasShortSuit()))
        return false;
    const bool notrump = IsMinorStrain(f.T) && f.m != f.T && !HasVoid();
    return BidAndClose(f, '6', notrump ? 't' : f.T);
}

bool SixWithVoidAndAceControls(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && Agreed(f) && AskerMade(f.S2) && AdjPts > 19 && HasVoid() &&
          (SingletonTop() == kAce || TwoOrMoreVoids())))
        return false;
    return BidAndClose(f, '6', f.T);
}

// After a weak-two-system strong club opening and a single-suited hand.
bool SlamAfterStrongClubInLongTrumps(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && Agreed(f) && HCP > 22 && SideOpenedWeakTwo() && f.F.Strain == 'c' && AskerMade(f.F) &&
          !SideStrongTwoAuction() && f.N > 5 && f.M == f.TNum && f.S2.Strain != f.T && CountAces() >= 2 &&
          IsSuitUncued(f.S2.Strain) && ShortHonourDoubletonPts() == 0))
        return false;
    const bool grand = CountKings() == 4 && (SpadeAnswer(f) || HasTrumpQueen());
    return BidAndClose(f, grand ? '7' : '6', f.T);
}

bool SixClubsWithThreeAces(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(CountAces() == 3 && f.T == 'c' && CountKings() < 3)) return false;
    return BidAndClose(f, '6', f.T);
}

bool GrandNotrumpWithFlatMinorFit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(StepHeld() + f.KC == 5 && IsMinorStrain(f.T) && RKCInUse && CountKings() == 3 && !HasTrumpKing() &&
          Shape4333() && f.m == f.T && SideOpenedWeakTwo() && SideFirstBidStrongTwo() && !SideStrongTwoAuction() &&
          !HasTrumpQueen() && CountQueens() >= 2))
        return false;
    return BidAndClose(f, '7', 't');
}

bool KingAskWithThreeAces(MajorAnswer& a)
{
    if (CountAces() < 3) return false;
    return BidAndContinue(a.f, '5', 't');
}

bool SixOrKingAskWithLongTrumps(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC == 3 && Trump(f, 5) != 0 && HCP > 17 && AdjPts > 19 && !AskerMade(f.F))) return false;
    if (!HasTrumpQueen()) return BidAndClose(f, '6', f.T);
    return BidAndContinue(f, '5', 't');
}

bool SixOrKingAskWithNineCardFit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC >= 2 && f.F.Strain != f.T && MadeByPartner(f.F) && HasTrumpQueen() && HasTrumpFit(9)))
        return false;
    if (HasTrumpKing()) return BidAndContinue(f, '5', 't');
    return BidAndClose(f, '6', f.T);
}

bool SixWithTrumpHonoursAndSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && Agreed(f) && AdjPts > 21 && f.N > 5 && HasTrumpKing() && HasTrumpQueen() && SpadeAnswer(f) &&
          HasSingleton()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverPartnersSplinter(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC == 3 && PartnerSplintered())) return false;
    return BidAndClose(f, '6', f.T);
}

// Five hearts showed two key cards without the queen.
bool SlamOverHeartAnswerWithTrumpKing(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && f.L.Strain == 'h' && HasTrumpKing())) return false;
    if (!HasTrumpQueen()) return BidAndClose(f, '6', f.T);
    const i32 K = CountKings();
    if (K == 4) return BidAndClose(f, '7', f.T);
    if (K == 3 || (K == 2 && IsMajorStrain(f.T))) return BidAndContinue(f, '5', 't');
    return BidAndClose(f, '6', f.T);
}

bool SixInMinorAfterNotrumpOpeningAndTransfer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const i32 K = CountKings();
    if (!(Agreed(f) && f.F.Strain == 't' && TransferDoneF && f.T < 'h' &&
          (K < 3 || (f.L.Strain == 'h' && !HasTrumpQueen())) && BelowForTheRange(HCP, 24, 21, 21)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixInLongSuitAsResponder(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.T < f.m && f.N > 5 && LongCard(f, 4) == kJack && CountAces() >= 2 && !AskerMade(f.F))) return false;
    return BidAndContinue(f, '6', f.m);
}

bool GrandAfterFourthBidInNewSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && f.KC == 3 && SpadeAnswer(f) && AdjPts > 19 && f.TOO && f.S2.Strain == f.T && AskerMade(f.F) &&
          f.F.Strain != f.T && a.S4.Strain != f.S2.Strain && a.S4.Strain != f.T && a.S4.Level == '4'))
        return false;
    return BidAndClose(f, '7', f.T);
}

bool KingAskOverSpadeAnswer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 3 && SpadeAnswer(f))) return false;
    return BidAndContinue(f, '5', 't');
}

// No strain agreed: the decider ends here with nothing decided.
bool StopWithoutAgreedStrain(MajorAnswer& a) { return !Agreed(a.f); }

constexpr RuleOf<MajorAnswer> kRules[] = {
    GrandNotrumpWithQueensAndUsefulSingleton,
    GrandOverDruryJumpShift,
    AllKeyCardsAndQueenKnown,
    GrandOverTwoNotrumpOpening,
    KingAskAfterJumpRebidWithVoid,
    SixInVeryLongSuitVoidInPartnersSuit,
    KingAskAsResponderWithSingleton,
    GrandAfterStrongTwoWithTwoSingletons,
    KingAskWithAcesAndTrumpQueen,
    GrandNotrumpWithSingletonTrump,
    SixInLongSuitWithSingletonsInSideSuits,
    SignOffWithUncontrolledSuitAfterJump,
    AgreedSuitOverTheirOvercallWithTwoSingletons,
    SixSpadesAfterTransferWithLongSpades,
    AgreedSuitOverTwoNotrumpAfterTransfer,
    PassWithUncontrolledSuit,
    GrandNotrumpWithLongMinorAfterStrongTwo,
    ShortnessSlam,
    SixWithFewPointsOpposite,
    NotrumpSlamAfterBalancedStrongTwo,
    KingAskWithTrumpQueenAndNoShortness,
    SixAfterJumpRebidWithAces,
    SixOverSplinterOrAfterStayman,
    SixInMajorAfterJumpWithMinorHonours,
    SixOverPartnersJumpShiftWithShortness,
    GrandAfterRepeatedSuitWithKings,
    SixAfterCueBidOfTheirSuit,
    SixInLongSuitOverTwoNotrump,
    SixWithShortnessOverPartnersAsk,
    SixWithVoidAndAceControls,
    SlamAfterStrongClubInLongTrumps,
    SixClubsWithThreeAces,
    GrandNotrumpWithFlatMinorFit,
    KingAskWithThreeAces,
    SixOrKingAskWithLongTrumps,
    SixOrKingAskWithNineCardFit,
    SixWithTrumpHonoursAndSingleton,
    SixOverPartnersSplinter,
    SlamOverHeartAnswerWithTrumpKing,
    SixInMinorAfterNotrumpOpeningAndTransfer,
    SixInLongSuitAsResponder,
    GrandAfterFourthBidInNewSuit,
    KingAskOverSpadeAnswer,
    StopWithoutAgreedStrain,
};

} // namespace

} // namespace kestrix::keycard::major_answer

namespace kestrix::keycard {

bool KeycardMajorAnswerFirstRules(KeycardFrame& f)
{
    major_answer::MajorAnswer a = major_answer::LoadMajorAnswer(f);
    return TryUntilOneFires(a, major_answer::kRules);
}

} // namespace kestrix::keycard
