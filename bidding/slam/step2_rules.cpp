// The asker's call after the answers to the side's asks: the final slam,
// six or seven, in the agreed strain, in notrump or in a long suit, or a
// pass. With Roman Key Card the second slam decider chooses; otherwise the
// rules below, in order, then the six-level rules. Every path ends in the
// closing step, which makes the call, unless a rule made it itself.
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/call_tools.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_stages.h"
#include "bidding/slam/step2_frame.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"

namespace kestrix::step2 {

void Step2Frame::ChooseSlamStrain()
{
    if (SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF") && SideFirstBidStrongTwo()) {
        X = T3.Strain;
    } else if (Agreed()) {
        X = AG;
    } else if (IsConvOn("GerberF") &&
               (CallIs(S2, '4', 'c') || (F.Strain == 't' && SideUsedStayman()) || (NoShortSuit() && S2.Strain < 'h'))) {
        X = 't';
    } else if (SeatAskedGerber() && S2.By == BidLetter && LenInSideFirstBidSuit() >= 5) {
        X = F.Strain;
    } else {
        X = S2.Strain;
    }
    Done = true;
}

namespace {

// The seat's singleton is not the bare king.
bool SingletonNotKing() { return HasSingleton() && CardOfStrain(FirstSingletonStrain(), 1) != kKing; }
// The first void, or else the first singleton, lies in the splinter suit.
bool ShortInSplinterSuit() { return IsSuitStrain(SplinterBid.Strain) && ShortInStrain(SplinterBid.Strain); }
bool SplinterMade() { return !IsBlankLetter(SplinterBid.Strain); }

void Grand(Step2Frame& f, WideChar strain)
{
    f.X = strain;
    f.Done = true;
    Auction.NewLevel = '7';
    SetSideLevel3();
}

// ---- The opening rules ----

// The opponents doubled the side's six-level contract for penalty: the
// cheapest notrump, unless partner doubled or the double asks for a lead
// in the agreed suit.
bool NotrumpAfterPenaltyDoubleOfSlam(Step2Frame& f)
{
    if (!(AdvancedLevel() && ContractAt('6') && PenaltyDoubleStanding() && !PartnerDoubledLast() &&
          (!f.Agreed() || !LeadDirDbl)))
        return false;
    Auction.NewLevel = '1';
    f.X = 't';
    f.Done = true;
    SetSideLevel3();
    return true;
}

// With Roman Key Card the second slam decider chooses (its minor-suit twin
// after an inverted minor raise); this routine only makes its call.
bool KeycardDeciderChooses(Step2Frame& f)
{
    const bool strongTwoOpening = f.F.Level == '2' && (IsConvOn("TwoStrongBidF") || f.F.Strain != 'c');
    if (!(IsConvOn("RKCF") && (f.Agreed() || IsConvOn("GerberF")) &&
          (strongTwoOpening || !CallIs(f.S2, '4', 't'))))
        return false;
    if (MinorRaiseSequence()) MinorKeyCardDecider(f.Done, f.PassWanted, f.X);
    else SlamStep2Decider(f.Done, f.PassWanted, f.X);
    if (f.PassWanted) f.SlamPass();
    return true;
}

// Clubs agreed and the side's last call in notrump with the contract at
// five: the seat passes when it has not answered the key-card ask itself.
bool PassFiveLevelAfterNotrumpWithClubs(Step2Frame& f)
{
    if (!(ContractAt('5') && f.AG == 'c' && IsConvOn("BlackWoodF") && SideLastCallNow().Strain == 't' &&
          KeycardAnswer.Seat != BidSeat))
        return false;
    f.SlamPass();
    return true;
}

bool GrandAfterSplinterWithThreeKingsAndTrumpQueen(Step2Frame& f)
{
    if (!(f.Agreed() && f.KT == 3 && SplinterMade() && HasTrumpQueen())) return false;
    Grand(f, f.AG);
    return true;
}

// ---- All four kings between the hands: seven first, then the strain ----

bool AgreedSuitLongOrJumpShiftSupport(Step2Frame& f)
{
    if (!f.Agreed()) return false;
    if (!(LengthOfStrain(f.AG) >= 7 ||
          (MadeByPartner(f.F) && HasTrumpQueen() && PartnerJumpShifted() && Side4NTAfterSuitOpening())))
        return false;
    f.X = f.AG;
    return true;
}

bool QueensWithoutLongSuitPlayNotrump(Step2Frame& f)
{
    if (!(f.Agreed() && CountHonoursOfRank(kQueen) >= 3 && f.LL < 6)) return false;
    f.X = 't';
    return true;
}

bool JumpShifterLongSuitInLateRound(Step2Frame& f)
{
    if (!(!f.Agreed() && HasJumpShifted() && f.LL >= 6 && SideRound() == 7)) return false;
    f.X = f.S2.Strain;
    return true;
}

// A three-level opening and a flat hand: notrump becomes the strain.
bool FlatOverThreeLevelOpening(Step2Frame& f)
{
    if (!(f.F.Level == '3' && !f.Agreed() && (Shape5332() || !IsNot4432()))) return false;
    f.X = 't';
    f.AG = 't';
    return true;
}

bool NotrumpAfterAskOverPartnersOpening(Step2Frame& f)
{
    if (!(!f.Agreed() && (SideTwoOverOne() || f.T3.Strain == 't') && MadeByPartner(f.F) && CallIs(f.B4, '4', 't')))
        return false;
    f.X = 't';
    return true;
}

bool SixWithoutQueensAfterNotrumpOrJumpShift(Step2Frame& f)
{
    if (f.Agreed()) return false;
    const bool notrumpBids = f.T3.Strain == 't' && f.S2.Strain == 't' && !HoldsQueen();
    const bool jumpShift = PartnerJumpShifted() && f.F.By == f.S2.By && !LongOrTrumpSuitHasQueen();
    if (!(notrumpBids || jumpShift)) return false;
    Auction.NewLevel = '6';
    f.X = SeatAskedGerber() && f.LL >= 6 && LongCard(f, 2) >= kQueen && HasShortSuit() ? f.LSL : 't';
    return true;
}

bool LongSuitOverPartnersJumpShiftAndNotrump(Step2Frame& f)
{
    if (!(!f.Agreed() && PartnerJumpShifted() && MadeByPartner(f.F) && f.T3.Strain == 't' && f.T3.Level < '4' &&
          LongSuitHasQueen() && f.LL >= 6 && LongScore(f) >= 10 && HasShortSuit()))
        return false;
    f.X = f.LSL;
    return true;
}

bool NotrumpWithoutTrumpQueen(Step2Frame& f)
{
    const bool jumpShift = !f.Agreed() && PartnerJumpShifted();
    const bool queenOutsideTrumps =
        f.Agreed() && !HasTrumpQueen() && LongSuitHasQueen() && LengthOfStrain(f.AG) >= 4;
    if (!(jumpShift || queenOutsideTrumps)) return false;
    f.X = 't';
    if (!f.Agreed() && (HCP < 17 || !HoldsQueen())) Auction.NewLevel = '6';
    return true;
}

bool FlatWithQueenSixNotrump(Step2Frame& f)
{
    if (!(HoldsQueen() && Shape4333() && HCP < 23)) return false;
    f.X = 't';
    Auction.NewLevel = '6';
    return true;
}

bool BalancedPlaysNotrump(Step2Frame& f)
{
    if (!IsBalanced()) return false;
    const bool minorAgreed = f.AG == 'c' || f.AG == 'd';
    const bool shortMajor =
        (f.AG == 'h' || f.AG == 's') && HoldsQueen() && Shape4333() && LengthOfStrain(f.AG) < 4;
    const bool noFitQueen = !f.Agreed() && HoldsQueen();
    if (!(minorAgreed || shortMajor || noFitQueen)) return false;
    f.X = 't';
    if (SeatAskedGerber() && !f.Agreed() && HCP < 22 && f.S2.Level == '1' && IsOneNotrump(f.T3))
        Auction.NewLevel = '6';
    return true;
}

bool GrandNotrumpOverTransferAndJumpShift(Step2Frame& f)
{
    const i32 queens = CountHonoursOfRank(kQueen);
    const bool queensOrDoubleton =
        queens == 4 || (HasDoubleton() && queens >= 2 && TopRankOfStrain(FirstDoubletonSuit()) != kQueen);
    if (!(MadeByPartner(f.F) && TransferDoneF && PartnerJumpShifted() && IsOneNotrump(f.F) &&
          AtLeastByRange(HCP, 19, 16, 15) && BalancedOr5422() && queensOrDoubleton))
        return false;
    Grand(f, 't');
    return true;
}

bool SmallSlamInAgreedAfterTwoOverOne(Step2Frame& f)
{
    if (!(f.Agreed() && AdjPts < 22 && f.S2.By != BidLetter && SideTwoOverOne())) return false;
    Auction.NewLevel = '6';
    if (ContractStrain() == f.AG) f.SlamPass();
    else f.X = f.AG;
    return true;
}

bool AgreedStrainSevenWithTrumpQueen(Step2Frame& f)
{
    if (!f.Agreed()) return false;
    f.X = f.AG;
    if (!HasTrumpQueen()) Auction.NewLevel = '1';
    return true;
}

// From here on no strain is agreed.

bool NotrumpOverPartnersMinor(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && f.F.Strain <= 'd' && HoldsQueen() && BalancedOr5422() && !Shape4333())) return false;
    f.X = 't';
    return true;
}

bool SixInPartnersMajorWithoutQueens(Step2Frame& f)
{
    if (!(!HoldsQueen() && NoShortSuit() && MadeByPartner(f.F) && (f.F.Strain == 'h' || f.F.Strain == 's') &&
          LenInSideFirstBidSuit() >= 3 && !IsConvOn("ACOLF")))
        return false;
    f.X = f.F.Strain;
    Auction.NewLevel = '6';
    SetSideAgreedSuit(f.X);
    return true;
}

bool SixNotrumpWithoutQueens(Step2Frame& f)
{
    if (!(!HoldsQueen() && NoShortSuit())) return false;
    f.X = 't';
    Auction.NewLevel = '6';
    return true;
}

bool LongSuitAfterPartnersNotrump(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && f.T3.Strain == 't' && f.T3.Level < '4' && f.LL >= 6 && LongScore(f) >= 10 &&
          HasShortSuit() && LongSuitHasQueen()))
        return false;
    f.X = f.LSL;
    return true;
}

bool LongSuitAfterGerberOverThreeNotrump(Step2Frame& f)
{
    if (!(SeatAskedGerber() && MadeByPartner(f.F) && CallIs(f.B5, '3', 't') && f.LL >= 6 && LongScore(f) >= 10 &&
          HasShortSuit() && LongSuitHasQueen()))
        return false;
    f.X = f.LSL;
    return true;
}

// The first-bid strain; the opener who asked with Gerber after a jump in a
// two-over-one auction bids notrump at once instead.
bool FirstBidStrainOrOpenersNotrump(Step2Frame& f)
{
    f.X = f.F.Strain;
    if (MadeByBidder(f.F) && SeatAskedGerber() && SideTwoOverOne() && SideJumpBid() && !HasVoid() && HoldsQueen()) {
        f.X = 't';
        if (HCP < 23) Auction.NewLevel = '6';
        SetSideLevel3();
        MakeBid(f.X);
        f.CallMade = true;
    }
    return true;
}

constexpr RuleOf<Step2Frame> kAllFourKings[] = {
    AgreedSuitLongOrJumpShiftSupport,
    QueensWithoutLongSuitPlayNotrump,
    JumpShifterLongSuitInLateRound,
    FlatOverThreeLevelOpening,
    NotrumpAfterAskOverPartnersOpening,
    SixWithoutQueensAfterNotrumpOrJumpShift,
    LongSuitOverPartnersJumpShiftAndNotrump,
    NotrumpWithoutTrumpQueen,
    FlatWithQueenSixNotrump,
    BalancedPlaysNotrump,
    GrandNotrumpOverTransferAndJumpShift,
    SmallSlamInAgreedAfterTwoOverOne,
    AgreedStrainSevenWithTrumpQueen,
    NotrumpOverPartnersMinor,
    SixInPartnersMajorWithoutQueens,
    SixNotrumpWithoutQueens,
    LongSuitAfterPartnersNotrump,
    LongSuitAfterGerberOverThreeNotrump,
    FirstBidStrainOrOpenersNotrump,
};

bool AllFourKings(Step2Frame& f)
{
    if (f.KT != 4) return false;
    f.Done = true;
    Auction.NewLevel = '7';
    TryUntilOneFires(f, kAllFourKings);
    return true;
}

// ---- Three kings and fewer ----

bool SplinterBidderGrandWithThreeKings(Step2Frame& f)
{
    if (!(f.Agreed() && TransferDoneF && BidderSplintered() && f.KT == 3 && ShortInSplinterSuit() &&
          HasTrumpQueen()))
        return false;
    Grand(f, f.AG);
    return true;
}

// The level under construction is left as it stands; the call maker
// raises it to a legal one.
bool AgreedStrainAfterTransfer(Step2Frame& f)
{
    if (!(f.Agreed() && TransferDoneF && f.KT < 4 && f.LS != 0)) return false;
    f.Done = true;
    f.X = f.AG;
    return true;
}

bool GrandOverPartnersSplinter(Step2Frame& f)
{
    if (!(f.Agreed() && PartnerSplintered() && ShortInSplinterSuit() && f.KT == 3 && LongOrTrumpSuitHasQueen()))
        return false;
    Grand(f, f.AG);
    return true;
}

bool RaiseSmallSlamInAgreedSuit(Step2Frame& f)
{
    if (!(f.Agreed() && ContractAt('6') && ContractStrain() == f.AG && f.KT == 3 && SingletonNotKing() &&
          HasTrumpQueen()))
        return false;
    f.Done = true;
    Auction.NewLevel = '1';
    f.X = f.AG;
    return true;
}

bool ShortnessAfterWeakTwoAndGerber(Step2Frame& f)
{
    if (!(f.Agreed() && ContractAt('5') && ContractStrain() == f.AG && SideOpenedWeakTwo() && SeatAskedGerber() &&
          IsConvOn("GerberF") && (HasVoid() || SingletonNotKing())))
        return false;
    f.Done = true;
    Auction.NewLevel = '1';
    f.X = f.AG;
    return true;
}

bool NotrumpOverPartnersJumpShiftAtSix(Step2Frame& f)
{
    if (!(!f.Agreed() && ContractAt('6') && PartnerJumpShifted() && IsBalanced())) return false;
    f.Done = true;
    Auction.NewLevel = '1';
    f.X = 't';
    Step2Frame::CloseConvention();
    return true;
}

bool SixLevelRules(Step2Frame& f)
{
    Step2SixLevelRules(f);
    return true;
}

constexpr RuleOf<Step2Frame> kStep2Rules[] = {
    NotrumpAfterPenaltyDoubleOfSlam,
    KeycardDeciderChooses,
    PassFiveLevelAfterNotrumpWithClubs,
    GrandAfterSplinterWithThreeKingsAndTrumpQueen,
    AllFourKings,
    SplinterBidderGrandWithThreeKings,
    AgreedStrainAfterTransfer,
    GrandOverPartnersSplinter,
    RaiseSmallSlamInAgreedSuit,
    ShortnessAfterWeakTwoAndGerber,
    NotrumpOverPartnersJumpShiftAtSix,
    SixLevelRules,
};

// ---- The closing step ----

void BidAtStageThree(Step2Frame& f)
{
    SetSideLevel3();
    MakeBid(f.X);
}

// Without an agreed strain, in the late rounds: the long-suit slam is bid
// only in the sequences below.
bool LateLongSuitSlamSequence(const Step2Frame& f)
{
    const bool a = IsConvOn("GerberF") && MadeByBidder(f.F) && f.F.Strain == f.X &&
                   ((SideJumpBid() && f.S2.Level == '2' && f.LL >= 7 && LongCard(f, 3) >= kJack) ||
                    (PartnerJumpShifted() && f.S2.Level == '1' && f.LL >= 6)) &&
                   CallIs(f.B4, '3', 't');
    const bool b = SeatAskedGerber() && MadeByBidder(f.F) && f.F.Strain == f.X && f.S2.Level == '1' && f.LL >= 6 &&
                   CallIs(f.B4, '3', 't');
    const bool c = SeatAskedGerber() && !MadeByBidder(f.F) && f.F.Strain != f.X && FourthSuitBidder == BidLetter &&
                   PartnerJumpShifted() && f.S2.Level == '1' && f.LL >= 6 && CallIs(f.B5, '3', 't') &&
                   f.B4.Level == '2';
    const bool d = SeatAskedGerber() && !MadeByBidder(f.F) && (f.X == f.F.Strain || f.X == f.LSL);
    return a || b || c || d;
}

void LongSuitSlamWithoutAgreement(Step2Frame& f)
{
    if (SideRound() == 9 && SlamConvSave.SwitchedNS && !MadeByBidder(f.F) && SeatAskedGerber() && f.LL >= 6 &&
        AdjPts >= 20) {
        if (Auction.NewLevel == '7' && f.X < 't' && !HasTrumpQueen()) Auction.NewLevel = '1';
        BidAtStageThree(f);
    } else if (SideRound() < 8 || LateLongSuitSlamSequence(f)) {
        BidAtStageThree(f);
    } else {
        f.Done = false;
    }
}

void ClosingStep(Step2Frame& f)
{
    if (!f.Done || f.CallMade) return;
    // A rule or the second slam decider that reported a call without a
    // strain would make no call at all: the turn goes back to the caller.
    if (!NamesABidStrain(f.X)) {
        f.Done = false;
        return;
    }
    if (IsConvOn("GerberF") && !f.Agreed() && !HoldsQueen() && f.LL >= 6 && f.X == 't' && !TransferDoneF &&
        f.LS != kClubs) {
        Auction.NewLevel = '6';
        f.X = f.LSL;
        BidAtStageThree(f);
        return;
    }
    if (SideRound() >= 8 && SeatAskedGerber() && FourthSuitBidder == BidLetter && MadeByPartner(f.F) &&
        AdjPts >= 20 && HasShortSuit() && f.F.Strain == f.X && f.S2.Level == '1' && CallIs(f.B6, '4', 'c') &&
        HasEqualLongSuits() && CallIs(f.B5, '3', 't')) {
        Auction.NewLevel = '6';
        f.X = f.S2.Strain;
        BidAtStageThree(f);
        return;
    }
    // The second bid's maker is compared with South whichever side acts.
    const bool southSecondBidSequence =
        f.S2.By != 'S' || (!TwoOverOneClubsThenGerber() && !(CallIs(f.S2, '4', 'c') && f.LS == kClubs));
    if (!f.Agreed() && f.X != 't' && !TransferDoneF && !HasJumpShifted() && !SideOpenedStrongTwo() &&
        southSecondBidSequence) {
        LongSuitSlamWithoutAgreement(f);
        return;
    }
    if (!f.Agreed() && ContractAt('5') && Auction.NewLevel == '7' && SeatAskedGerber() && f.X == 't' &&
        !TransferDoneF && !HasJumpShifted() && !SideOpenedStrongTwo() && CountKings() == 0 && f.KP < 4) {
        Auction.NewLevel = '6';
        BidAtStageThree(f);
        return;
    }
    BidAtStageThree(f);
}

void ReadWorkingValues(Step2Frame& f)
{
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    f.Done = false;
    f.AG = SideAgreedSuit();
    if (!IsSuitStrain(f.AG)) f.AG = 'b';
    SideFirstBid(f.F);
    SideSecondBid(f.S2);
    SideThirdBid(f.T3);
    SideFourthBid(f.B4);
    SideFifthBid(f.B5);
    SideSixthBid(f.B6);
    SideKingsShown(f.KP);
    f.KT = CountHonoursOfRank(kKing) + f.KP;
    f.LS = LongestSuit();
    f.LL = f.LS == 0 ? 0 : LongestSuitLen();
    f.LSL = f.LS == 0 ? 't' : SuitToLetter(f.LS);
    f.LTC2 = LosingTricksX2();
}

} // namespace

} // namespace kestrix::step2

namespace kestrix {

void SlamConvStep2Rules(bool& done)
{
    step2::Step2Frame f{done};
    step2::ReadWorkingValues(f);
    TryUntilOneFires(f, step2::kStep2Rules);
    step2::ClosingStep(f);
}

} // namespace kestrix
