// The second slam decider after a key-card answer made by neither partner
// (the opponents' or none): the key cards of both hands by the answer's
// step or count, the kings partner showed by the strain of its last call,
// the trump honours and the shape choose the grand slam, the small slam,
// notrump, the cheapest level of the agreed strain, or a pass. The last
// rule passes.
#include "bidding/common/hand_tests.h"
#include "bidding/common/keycard_marks.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/second_slam_frame.h"
#include "bidding/slam/second_slam_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/trump_fit.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/prefs.h"

namespace kestrix::second_slam {

namespace {

bool Used() { return SlamConvUsedF; }
bool ContractAtSix() { return ContractAt('6'); }
bool LastIsSixOfAgreed(const SecondSlamFrame& f) { return CallIs(f.LC, '6', f.AG); }
bool PartnerMadeLast(const SecondSlamFrame& f) { return f.LC.By == PartnerLetter(); }
bool TrumpQueenOrRKC() { return HasTrumpQueen() || RKCInUse; }
bool PartnerHoldsIt() { return ContractByLetter() == PartnerLetter(); }
// At most four losers (half losers halved, rounded toward zero).
bool FewLosers() { return LosingTricksX2() / 2 <= 4; }
bool NoWeakSpotInUnshownSuits() { return !HasWeakDoubletonInUnbidSuit() && !WeakUnshownSuit3(); }

// ---- Early rules: notrump, the pass, the small slam in a minor ----

bool NotrumpWithOneKeyCardMissing(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 4 && TotalPts >= 26 && f.AG < ContractStrain() && f.LL <= 5 && HasTrumpQueen() &&
          PartnershipKings() == 3 && HasUsefulSingleton() && TopOfEqualLongSuits() == '0'))
        return false;
    f.Call('1', 't');
    f.Finish();
    return true;
}

bool PassSixWithTwoKeyCardsMissing(SecondSlamFrame& f)
{
    const bool fewKeyCards = (f.KC <= 1 && f.KS == 0) || (f.KC <= 2 && f.KS == 2);
    if (!(fewKeyCards && !HasTrumpKing() && LastIsSixOfAgreed(f))) return false;
    f.PassWanted = true;
    f.Finish();
    return true;
}

bool MinorSlamWithThreeAcesAndSingletonAce(SecondSlamFrame& f)
{
    if (!(!Used() && ContractAtSix() && f.LC.Strain == f.AG && AgreedMinor(f) && PartnershipKings() >= 2 &&
          HasSingleton() && SingletonCard() == kAce && CountAces() >= 3 && !HasTrumpKing() && HasTrumpQueen()))
        return false;
    f.Call('1', f.AG);
    f.Finish();
    return true;
}

bool InvertedMinorGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && HasTrumpQueen() && AdjPts >= 23 && f.LL >= 5 && LongSuitIsAgreed(f) &&
          IsConvOn("VelInvMinorR") && f.S2.Level == '2' && f.F.Strain <= 'd' && PartnerOpened(f) && f.AG <= 'd' &&
          f.LC.Level == '6' && !SideJumpBid() && PartnerHoldsIt() && !SideOpenedWeakTwo() && f.AG == f.F.Strain &&
          f.AG == f.S2.Strain && !HasTrumpKing() && CountKings() == 2 && f.LC.Strain > 'c'))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool MinorSlamShortOfKings(SecondSlamFrame& f)
{
    const i32 kt = PartnershipKings();
    if (!(!Used() && ContractAtSix() && f.LC.Strain == f.AG && AgreedMinor(f) &&
          (kt < 4 || (kt == 4 && CountQueens() == 0))))
        return false;
    if (HCP >= 21 && IsBalanced())
        f.Call('1', 't');
    else
        f.PassWanted = true;
    f.Finish();
    return true;
}

// ---- All four kings ----

bool NotrumpGrandForAllKings(const SecondSlamFrame& f)
{
    const bool strongFacingOpening = PartnerOpened(f) && HCP >= 23 && BalancedOr5422();
    const bool afterTransferJumpShift = PartnerOpened(f) && TransferDoneF && PartnerJumpShifted() &&
                                        IsOneNotrump(f.F) && NotrumpRangeForGrand() && BalancedOr5422() &&
                                        QueensForNotrumpGrand();
    const bool strongTwoFlat = SeatOpened(f) && SideFirstBidStrongTwo() && LengthOfStrain(f.AG) < 4 &&
                               KeyCardsByStep(f) == 5 && HCP >= 22 && IsBalanced();
    return strongFacingOpening || afterTransferJumpShift || strongTwoFlat;
}

bool AllKingsGrand(SecondSlamFrame& f)
{
    if (!(!Used() && TrumpQueenOrRKC() && PartnershipKings() == 4 && NoWeakSpotInUnshownSuits())) return false;
    f.Call('7', NotrumpGrandForAllKings(f) ? 't' : f.AG);
    if (f.X == f.AG && HCP < 32 && KingReplyCount() == 1 && SideStrongTwoAuction() && HasSingleton() &&
        SingletonCard() == kAce)
        Auction.NewLevel = '6';
    f.Finish();
    return true;
}

// ---- The used convention, long fits and shortness ----

bool LongFitAfterUsedConvention(SecondSlamFrame& f)
{
    if (!(Used() && f.AG != f.LC.Strain && KeyCardsByCount(f) == 5 && HasTrumpFit(10) && PartnerMadeLast(f)))
        return false;
    Auction.NewLevel = '6';
    if (HasSingleton() && TotalPts >= 14 && CountKings() >= 2 && !HasTrumpKing() && f.LL == 6 &&
        HasUsefulSingleton() && CountQueens() >= 1) {
        f.Call('7', 't');
    } else {
        f.X = f.AG;
    }
    if (HasUsefulSingleton() && AdjPts >= 16 && !HasTrumpQueen() && LastCallIsTrumpStep(2)) Auction.NewLevel = '7';
    ClearSideLevel();
    f.MarkDone();
    return true;
}

bool MajorRaiseShape(const SecondSlamFrame& f)
{
    const bool jumpRaise = f.S2.Strain == f.F.Strain && f.S2.Level == '3' && SideJumpBid() && !Prefs.Advanced;
    const bool jacoby = IsTwoNotrump(f.S2) && IsConvOn("Jacoby2NT");
    const bool limitThreeNotrump = CallIs(f.S2, '3', 't') && !IsConvOn("Jacoby2NT") && IsConvOn("LmtRF");
    return jumpRaise || jacoby || limitThreeNotrump;
}

bool MajorRaiseGrand(SecondSlamFrame& f)
{
    if (!(!Used() && AgreedMajor(f) && f.KC >= 3 && HasSingleton() && PartnershipKings() >= 3 && TrumpQueenOrRKC() &&
          MajorRaiseShape(f) && !WeakFourCardSideSuit() && !(f.S2.Strain == 't' && SideFirstBidStrongTwo())))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool VoidAndJumpRaisedSuitGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) >= 4 && CountKings() == 2 && KingReplyCount() == 0 && !HasTrumpKing() &&
          f.AG == f.S2.Strain && f.AG == f.B4.Strain && SideJumpBid() && TrumpQueenOrRKC() && HasVoid() &&
          TrumpCard(f, 1) != kAce))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool ResponderRaisedOwnSuitByJump(const SecondSlamFrame& f)
{
    return f.B4.Strain == f.AG && f.S2.Strain == f.AG && f.S2.Strain != f.F.Strain && SideJumpBid();
}

bool FewLosersGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && PartnerOpened(f) && f.F.Level == '1' && SeatAskedBlackwood() && HasTrumpKing() &&
          HasTrumpQueen() && SideOvercaller() == ' ' && CountKings() >= 3 && HasSingleton() &&
          !ResponderRaisedOwnSuitByJump(f) && FewLosers() && !HasWeakDoubletonInUnbidSuit()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool PassOverOwnLongSuitContract(SecondSlamFrame& f)
{
    if (!(f.LL >= 6 && f.LSL == ContractStrain() && LongCard(f, 5) == kTen && LengthOfStrain(f.AG) < 4)) return false;
    f.PassWanted = true;
    return true;
}

bool CleanSingletonGrand(SecondSlamFrame& f)
{
    const i32 k = CountKings();
    const bool strength = (AdjPts >= 22 && f.TOO) || (f.F.Strain >= 'h' && IsTwoNotrump(f.S2) && IsConvOn("Jacoby2NT"));
    const bool kings = k >= 2 || (k == 1 && TrumpCard(f, 1) == kAce && f.LC.Strain > 'c');
    if (!(KeyCardsByStep(f) == 5 && strength && kings && !HasTrumpKing() && HasTrumpQueen() && CleanSingleton()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool FlatMinorNotrumpGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByCount(f) == 5 && AgreedMinor(f) && BlackwoodAsker != f.F.By && CountKings() == 3 &&
          !HasTrumpKing() && CountQueens() >= 1 && HCP >= 20 && Shape4333()))
        return false;
    f.Call('7', 't');
    f.Finish();
    return true;
}

bool ThreeKingsAndTrumpQueenGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByCount(f) == 5 && CountKings() == 3 && !HasTrumpKing() && HasTrumpQueen() &&
          (!SideOpenedWeakTwo() || AdjPts >= 25)))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool TrumpHonoursAndSingletonGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && HCP >= 22 && CountKings() >= 2 && HasTrumpKing() && HasTrumpQueen() &&
          CleanSingleton() && (!SideStrongTwoAuction() || AdjPts >= 32)))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool WeakTrumpsSixNotrumpOverSixClubs(SecondSlamFrame& f)
{
    if (!(HCP >= 20 && KeyCardsByStep(f) == 5 && f.AG != f.F.Strain && PartnershipKings() < 3 && !HasTrumpKing() &&
          !HasTrumpQueen() && CallIs(f.LC, '6', 'c') && TrumpCard(f, 2) < kTen && f.AG == f.S2.Strain &&
          IsBalanced()))
        return false;
    f.Call('6', 't');
    f.Finish();
    return true;
}

bool DopiForcingRaiseGrand(SecondSlamFrame& f)
{
    const i32 third = SuitOfStrain(f.T3.Strain);
    if (!(DOPIBidder == PartnerLetter() && PartnerOpened(f) && f.AG != ContractStrain() && HasTrumpQueen() &&
          SideMadeForcingRaise() && PartnershipKings() == 3 && HasTrumpKing() && f.T3.Level == '3' &&
          RankAt(third, 1) == kAce && RankAt(third, 2) < kKing))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

// The partner's splinter, its contract at six, this seat the opener.
bool PartnerSplinteredToSix(const SecondSlamFrame& f)
{
    return PartnerSplintered() && SeatOpened(f) && f.LC.Level == '6' && PartnerHoldsIt();
}

bool SplinterAceGrand(SecondSlamFrame& f)
{
    const i32 splinter = SuitOfStrain(f.S2.Strain);
    if (!(KeyCardsByStep(f) == 5 && HasTrumpQueen() && HasTrumpKing() && AdjPts >= 21 && f.LL >= 5 &&
          LongSuitIsAgreed(f) && PartnerSplinteredToSix(f) && SplinterBid.Strain == f.S2.Strain && f.S2.Level >= '3' &&
          f.F.Level == '1' && !SideOpenedWeakTwo() && f.AG == f.F.Strain && CountKings() >= 2 &&
          f.LC.Strain == f.S2.Strain && f.LC.Strain > 'c' && RankAt(splinter, 1) == kAce && RankAt(splinter, 2) < kKing))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool TwoOverOneKingsGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && PartnerOpened(f) && RKCInUse && AdjPts >= 22 && f.LC.Strain > 'c' && f.TOO &&
          CountKings() >= 2 && !HasTrumpKing() && !HasTrumpQueen()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool StrongOpenerSplinterGrand(SecondSlamFrame& f)
{
    const bool shortSuit = (HasSingleton() && SingletonCard() < kAce) || HasVoid();
    if (!(KeyCardsByStep(f) == 5 && HasTrumpQueen() && HasTrumpKing() && AdjPts >= 28 && f.LL >= 6 &&
          LongSuitIsAgreed(f) && PartnerSplinteredToSix(f) && CardOfStrain(SplinterBid.Strain, 2) == kQueen &&
          SideOpenedWeakTwo() && SideFirstBidStrongTwo() && CountKings() >= 2 && shortSuit))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool ReverseMinorSixNotrump(SecondSlamFrame& f)
{
    if (!(AgreedMinor(f) && ReverseMade && f.LL < 6 && f.AG == f.F.Strain && !f.TOO && f.AG != ContractStrain() &&
          f.AG != f.S2.Strain && CountKings() >= 3 && HCP >= 20 && !HasVoid() && HasTrumpKing() && HasTrumpQueen()))
        return false;
    f.Call('1', 't');
    f.Finish();
    return true;
}

bool AllKingsRaiseOverSix(SecondSlamFrame& f)
{
    if (!(!Used() && ContractAtSix() && f.LC.Strain == f.AG && KeyCardsByStep(f) == 5 && PartnershipKings() == 4 &&
          HasTrumpQueen() && !WeakUnshownSuit3()))
        return false;
    f.Call('1', f.AG);
    f.Finish();
    return true;
}

// ---- Four aces held ----

bool FourAcesNotrumpGrand(SecondSlamFrame& f)
{
    // Read as: all four kings and a queen, with the weak-two opening ruled
    // out unless a top trump honour stands beside them. Taken alone, a trump
    // honour would send four aces to a grand without a king shown.
    if (!(PartnershipKings() == 4 && CountQueens() >= 1 &&
          (!SideOpenedWeakTwo() || HasTrumpKing() || HasTrumpQueen())))
        return false;
    f.Call('7', 't');
    return true;
}

bool FourAcesSixInMajor(SecondSlamFrame& f)
{
    const i32 kt = PartnershipKings();
    if (!(AgreedMajor(f) && (kt <= 3 || (kt == 4 && !HasTrumpQueen())) && !(ContractAtSix() && f.LC.Strain == f.AG)))
        return false;
    f.Call('6', f.AG);
    return true;
}

bool FourAcesKingsSixNotrump(SecondSlamFrame& f)
{
    if (PartnershipKings() < 3) return false;
    f.Call('6', 't');
    return true;
}

bool FourAcesOpeningSuit(SecondSlamFrame& f)
{
    if (!(f.AG != f.F.Strain && ContractAtSix() && f.T3.Strain == f.F.Strain)) return false;
    f.Call('6', f.F.Strain);
    return true;
}

bool FourAcesLongSuit(SecondSlamFrame& f)
{
    if (f.LL < 6) return false;
    f.Call('6', f.LSL);
    return true;
}

bool FourAcesPassMinimum(SecondSlamFrame& f)
{
    if (!(f.LC.Strain == f.AG && PartnerOpened(f) && !SideJumpBid() && !PartnerJumpShifted() && TotalPts < 19))
        return false;
    f.PassWanted = true;
    return true;  // no close: the pass alone
}

bool FourAcesStrongTwoSix(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && AdjPts >= 30 && SideFirstBidStrongTwo() && SideStrongTwoAuction() &&
          f.LC.Level == '6' && f.LC.Strain != f.AG && !SideJumpBid() && PartnerHoldsIt() && f.B4.Strain == 't'))
        return false;
    f.Call('6', f.AG);
    return true;
}

bool FourAcesStrongTwoMinor(SecondSlamFrame& f)
{
    if (!(KeyCardsByStep(f) == 5 && CallIs(f.LC, '6', 'c') && AgreedMinor(f) && SeatOpened(f) &&
          SideFirstBidStrongTwo() && SideStrongTwoAuction() && SeatAskedBlackwood() && !HasTrumpKing() &&
          !HasTrumpQueen() && SideOvercaller() == ' ' && CountKings() < 2 && HasSingleton() && f.LS != 0 &&
          f.LL < 6 && LongSuitIsAgreed(f)))
        return false;
    if (f.AG == 'c') {
        f.PassWanted = true;
        return true;  // no close: the pass alone
    }
    f.X = f.AG;
    return true;
}

bool FourAcesSixNotrump(SecondSlamFrame& f)
{
    f.Call('6', 't');
    return true;
}

// Each closes the sequence except the two passes that say so.
constexpr RuleOf<SecondSlamFrame> kFourAces[] = {
    FourAcesNotrumpGrand,
    FourAcesSixInMajor,
    FourAcesKingsSixNotrump,
    FourAcesOpeningSuit,
    FourAcesLongSuit,
    FourAcesPassMinimum,
    FourAcesStrongTwoSix,
    FourAcesStrongTwoMinor,
    FourAcesSixNotrump,
};

bool FourAcesRules(SecondSlamFrame& f)
{
    if (CountAces() != 4) return false;
    TryUntilOneFires(f, kFourAces);
    if (!f.PassWanted) f.Finish();
    return true;
}

// ---- Later rules: the Blackwood asker's six-level choices ----

bool StrongClubFlatSixNotrump(SecondSlamFrame& f)
{
    if (!(f.F.Strain == 'c' && AgreedMinor(f) && CallIs(CurrentContract(), '6', f.AG) && HCP >= 24 && SeatOpened(f) &&
          f.LL < 5 && IsBalanced() && SideOpenedWeakTwo() && IsTwoNotrump(f.S2)))
        return false;
    f.Call('6', 't');
    f.MarkDone();
    return true;
}

bool SplinterSingletonGrand(SecondSlamFrame& f)
{
    if (!(f.LC.Strain == 'd' && KeyCardsByStep(f) == 5 && ContractAtSix() && SeatAskedBlackwood() &&
          PartnerSplintered() && !SideOpenedWeakTwo() && CountKings() == 2 && HasSingleton() &&
          FirstSingletonStrain() != SplinterBid.Strain && HasTrumpQueen()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool LongTrumpsTwoSingletonsGrand(SecondSlamFrame& f)
{
    if (!(f.LL >= 6 && LongSuitIsAgreed(f) && KeyCardsByStep(f) == 5 && ContractAtSix() && ContractStrain() < f.AG &&
          SeatAskedBlackwood() && TrumpCard(f, 3) == kQueen && CountKings() >= 2 && TwoOrMoreSingletons() &&
          SingletonCard() < kKing && RankAt(SecondSingletonNum(), 1) < kKing && SideFirstBidStrongTwo() &&
          !SideStrongTwoAuction()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool ThreeKingsCleanSingletonGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByCount(f) == 5 && CountKings() >= 3 && f.LC.Strain != f.AG && f.LC.Level == '6' &&
          SeatAskedBlackwood() && CleanSingleton() && HasTrumpQueen()))
        return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool TwoOverOneNotrumpGrand(SecondSlamFrame& f)
{
    if (!(KeyCardsByCount(f) == 5 && f.TOO && ForcingNotrumpOn() && CountKings() >= 2 && SideJumpBid() &&
          f.T3.Level == '3' && f.T3.Strain > f.S2.Strain && f.LC.Level == '6' && SeatAskedBlackwood() &&
          CleanSingleton() && f.LL == 6 && PartnershipKings() >= 3))
        return false;
    f.Call('7', 't');
    f.MarkDone();
    return true;
}

bool SixBelowAgreedCorrects(SecondSlamFrame& f)
{
    if (!(ContractAtSix() && ContractStrain() < f.AG && SeatAskedBlackwood())) return false;
    // The level stays as the last call built left it; the call maker brings
    // a level that cannot stand to a legal call.
    f.X = SideFirstBidStrongTwo() && IsTwoNotrump(f.S2) && IsBalanced() ? 't' : f.AG;
    f.MarkDone();
    return true;
}

// The minor-suit choices when the six-level contract stands above the
// agreed minor; each leaves the level as it was unless it says otherwise.
bool ClubsKingSecondKeepsMinor(SecondSlamFrame& f)
{
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(PartnershipKings() == 4 && AdjPts >= 23 && f.AG == 'c' && CountKings() == 2 && !HasTrumpQueen() &&
          HCP >= 21 && PartnerOpened(f) && f.AG == f.F.Strain && RankAt(kClubs, 2) == kKing && LengthOf(kClubs) < 3 &&
          doubleton != '0' && doubleton == f.T3.Strain && f.LC.Strain >= 'h' && TopRankOfStrain(doubleton) < kKing &&
          CountQueens() >= 1 && !HasSingleton()))
        return false;
    f.X = f.AG;
    return true;
}

bool KingsAndQueenNotrumpGrand(SecondSlamFrame& f)
{
    const i32 kt = PartnershipKings();
    if (!(((kt == 3 && !HasTrumpKing()) || kt == 4) && CountQueens() >= 1)) return false;
    f.Call('7', 't');
    return true;
}

bool MinorOrNotrumpSix(SecondSlamFrame& f)
{
    f.X = PartnershipKings() < 4 && f.AG < f.LC.Strain && !HasVoid() ? 't' : f.AG;
    return true;
}

constexpr RuleOf<SecondSlamFrame> kMinorAboveSix[] = {
    ClubsKingSecondKeepsMinor,
    KingsAndQueenNotrumpGrand,
    MinorOrNotrumpSix,
};

bool MinorSixAboveAgreed(SecondSlamFrame& f)
{
    if (!(AgreedMinor(f) && KeyCardsByStep(f) == 5 && ContractAtSix() && ContractStrain() > f.AG &&
          SeatAskedBlackwood()))
        return false;
    TryUntilOneFires(f, kMinorAboveSix);
    f.MarkDone();
    return true;
}

bool StrongTwoOpenerSingletonsGrand(SecondSlamFrame& f)
{
    if (!(SideFirstBidStrongTwo() && !SideStrongTwoAuction() && KeyCardsByCount(f) == 5 && f.LC.Strain != f.AG &&
          f.LC.Level == '6' && SeatAskedBlackwood()))
        return false;
    const i32 kt = PartnershipKings();
    f.X = f.AG;
    if ((kt == 4 && HasSingleton()) || (kt == 3 && TwoOrMoreSingletons()))
        Auction.NewLevel = '7';
    else if (f.AG < ContractStrain())
        f.X = 't';
    f.Finish();
    return true;
}

bool LongMinorOverAgreedMajor(SecondSlamFrame& f)
{
    if (!(Used() && KeyCardsByCount(f) == 5 && AgreedMajor(f) && CountKings() >= 2 && LastIsSixOfAgreed(f) &&
          SeatAskedBlackwood() && CleanSingleton() && f.LL >= 7 && IsMinorSuit(f.LS) &&
          LongSuitQuality() + f.LL >= 12 && LongCard(f, 3) == kQueen))
        return false;
    f.X = f.LSL;
    SlamConvUsedF = false;
    f.MarkDone();
    return true;
}

bool LongMajorOverAgreedMinorNotrump(SecondSlamFrame& f)
{
    const i32 kt = PartnershipKings();
    if (!(KeyCardsByCount(f) == 5 && LongCard(f, 3) == kQueen && AgreedMinor(f) && !f.TOO && CountKings() >= 2 &&
          f.LC.Level == '6' && SeatAskedBlackwood() && CleanSingleton() && f.LL == 6 && IsMajorSuit(f.LS) && kt >= 2))
        return false;
    if (kt >= 3) Auction.NewLevel = '7';
    f.X = 't';
    f.MarkDone();
    return true;
}

bool PassOtherwise(SecondSlamFrame& f)
{
    f.PassWanted = true;
    return true;
}

constexpr RuleOf<SecondSlamFrame> kNoKeycardAnswer[] = {
    NotrumpWithOneKeyCardMissing,
    PassSixWithTwoKeyCardsMissing,
    MinorSlamWithThreeAcesAndSingletonAce,
    InvertedMinorGrand,
    MinorSlamShortOfKings,
    AllKingsGrand,
    LongFitAfterUsedConvention,
    MajorRaiseGrand,
    VoidAndJumpRaisedSuitGrand,
    FewLosersGrand,
    PassOverOwnLongSuitContract,
    CleanSingletonGrand,
    FlatMinorNotrumpGrand,
    ThreeKingsAndTrumpQueenGrand,
    TrumpHonoursAndSingletonGrand,
    WeakTrumpsSixNotrumpOverSixClubs,
    DopiForcingRaiseGrand,
    SplinterAceGrand,
    TwoOverOneKingsGrand,
    StrongOpenerSplinterGrand,
    ReverseMinorSixNotrump,
    AllKingsRaiseOverSix,
    FourAcesRules,
    StrongClubFlatSixNotrump,
    SplinterSingletonGrand,
    LongTrumpsTwoSingletonsGrand,
    ThreeKingsCleanSingletonGrand,
    TwoOverOneNotrumpGrand,
    SixBelowAgreedCorrects,
    MinorSixAboveAgreed,
    StrongTwoOpenerSingletonsGrand,
    LongMinorOverAgreedMajor,
    LongMajorOverAgreedMinorNotrump,
    PassOtherwise,
};

} // namespace

void NoKeycardAnswerRules(SecondSlamFrame& f) { TryUntilOneFires(f, kNoKeycardAnswer); }

} // namespace kestrix::second_slam
