// The round-six decider's first run: the slam answers and sign-offs after
// key-card and Gerber asks, the long conventional sequences that reach a
// sixth round (new minor forcing, Stayman, fourth suit forcing, strong two
// clubs, take-out doubles, jump shifts), tried in order until one applies.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round6_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;

bool By(const TCallRec& c, WideChar level, WideChar strain, WideChar by) { return CallIs(c, level, strain) && c.By == by; }
bool NoStage() { return SideSlamStage() == ' '; }
WideChar FirstShortSuit() { return SuitOfLength(0) != 'b' ? SuitOfLength(0) : SuitOfLength(1); }
i32 SuitOf(WideChar strain) { return LetterToSuit(strain); }
// Third, fourth and fifth strains: the third equals the fifth and differs
// from the first.
bool ThirdIsFifthNotFirst(const Round6Frame& f)
{
    return f.Third.Strain == f.Fifth.Strain && f.Third.Strain != f.First.Strain;
}
bool ThirdFirstFifthAlike(const Round6Frame& f)
{
    return f.Third.Strain == f.First.Strain && f.First.Strain == f.Fifth.Strain;
}

// Answer a 4NT ask, or Gerber, by the answering services; they set the level.
void AnswerWith(Round6Frame& f, void (*reply)(WideChar&))
{
    reply(f.Strain);
    MakeBid(f.Strain);
    f.Decided = true;
}

// The control cue bid (level kept unless written), or the agreed strain
// when there is none.
void CueOrAgreed(Round6Frame& f)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        f.BidKept(f.Agreed);
        return;
    }
    MarkSideCueBid();
    f.BidKept(cue);
}

// ---- The inverted minor raise with key cards, Lebensohl after Stayman.

bool InvertedMinorKeyCardSlam(Round6Frame& f)
{
    if (AdjPts < 19 || f.Agreed >= 'h' || f.First.Strain != f.Agreed || !By(f.Second, '2', f.Agreed, PartnerLetter())) return false;
    if (!IsConvOn("RKCF") || !IsConvOn("VelInvMinorR") || GerberAsker != PartnerLetter()) return false;
    if (!By(CurrentContract(), '5', f.Agreed, PartnerLetter())) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing()))) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool LebensohlSpadeFit(Round6Frame& f)
{
    if (!IsConvOn("LebensohlF") || f.Fifth.Strain != 'h' || ContractLevelChar() > '3' || !f.StaymanUsed) return false;
    if (!By(f.First, '1', 't', BidLetter) || SpadeLen < 4 || f.Third.Strain != 'c' || !PartnerHoldsContract()) return false;
    if (!OppsOvercalled() || f.Last.Strain != 't' || !IsGameReached() || f.Second.Strain != 't') return false;
    SetSideAgreedSuit('s');
    f.BidAt('1', 's');
    return true;
}

// ---- New minor forcing: our minor, partner's major, our 1NT, partner's
// new minor.

bool NewMinorAsked(const Round6Frame& f)
{
    return IsConvOn("NwMinorF") && f.First.Strain <= 'd' && IsOneNotrump(f.Third) && f.Fourth.Strain <= 'd' &&
           f.Fourth.Level <= '2' && f.Fourth.Strain != f.First.Strain;
}

bool NewMinorHeartsAfterSpades(Round6Frame& f)
{
    if (!NewMinorAsked(f) || f.Second.Strain != 's' || ContractLevelChar() > '3' || f.Last.Strain != 'h') return false;
    if (f.Agreed == 'h' && f.LastLen < 5 && AdjPts < 19) {
        f.PassAndReturn();
        return true;
    }
    WideChar major = 'h';
    if (SpadeLen >= HeartLen) {
        major = 's';
    } else if (HeartLen == SpadeLen + 1) {
        CurSuit = kHearts;
        const i32 heartPoints = CurSuitHCP();
        CurSuit = kSpades;
        major = heartPoints > CurSuitHCP() ? 'h' : 's';
    }
    SetSideAgreedSuit(major);
    f.BidAt('4', major);
    return true;
}

bool NewMinorPassOfThreeMinor(Round6Frame& f)
{
    if (!NewMinorAsked(f) || !IsMajorStrain(f.Fifth.Strain) || f.Fifth.Strain == f.Second.Strain || f.Agreed != f.First.Strain) return false;
    if (f.Last.Level != '3' || f.Last.Strain >= 'h' || f.Second.Strain < 'h' || f.Second.Strain == f.Last.Strain) return false;
    f.PassAndReturn();
    return true;
}

bool NewMinorAgreedMinor(Round6Frame& f)
{
    if (!NewMinorAsked(f) || !IsMinorStrain(f.Agreed) || f.Last.Strain != f.First.Strain || f.Last.Strain >= 'h') return false;
    if (f.Second.Strain < 'h' || ContractLevelChar() > '3') return false;
    f.BidKept(AdjPts >= 14 && f.LastLen >= 5 ? f.Agreed : 't');
    return true;
}

bool NewMinorPassOfPartnersMajor(Round6Frame& f)
{
    if (!NewMinorAsked(f) || !IsMajorStrain(f.Fifth.Strain) || f.Fifth.Strain == f.Second.Strain || f.Agreed != 'b') return false;
    if (f.Last.Strain == 't' || f.Last.Level > '3' || f.Last.Strain != f.Second.Strain || f.Second.Strain < 'h' || HCP > 13) return false;
    f.PassAndReturn();
    return true;
}

bool NewMinorThreeLevelSuit(Round6Frame& f)
{
    if (!NewMinorAsked(f) || f.Agreed != 'b' || f.Last.Level != '3' || f.Last.Strain == 't' || f.Second.Strain < 'h') return false;
    if (f.LastLen >= 3) {
        SetSideAgreedSuit(f.Last.Strain);
        f.BidKept(f.Last.Strain);
    } else {
        f.BidKept('t');
    }
    return true;
}

bool NewMinorAfterJumpShift(Round6Frame& f)
{
    if (!IsConvOn("NwMinorF") || f.Agreed != 'b' || !CallIs(f.Last, '3', 't') || f.First.Strain > 'd') return false;
    if (f.Second.Strain != 's' || !CallIs(f.Third, '2', 't') || f.Fourth.Strain > 'd' || f.Fourth.Level != '3' || !f.JumpShifted)
        return false;
    if (HeartLen >= 4 && SpadeLen == 3) {
        SetSideAgreedSuit('s');
        f.BidKept('s');
    } else {
        f.PassAndReturn();
    }
    return true;
}

bool NewMinorPassOfTwoNotrump(Round6Frame& f)
{
    if (!IsConvOn("NwMinorF") || f.Agreed != 'b' || !CallIs(f.Last, '2', 't') || f.First.Strain != 'd') return false;
    if (f.Second.Strain < 'h' || f.Third.Strain != 't' || f.Fifth.Strain != 'd' || f.Fourth.Strain > 'd' || f.Fourth.Level != '2')
        return false;
    if (HCP > 13 || f.JumpShifted || LenInSideSecondBidSuit() >= 3) return false;
    f.PassAndReturn();
    return true;
}

// ---- Slam answers and notrump slams after Stayman.

bool DopiContinuation(Round6Frame& f)
{
    if (DOPIBidder != PartnerLetter() || ContractLevelChar() >= '6' || f.Fifth.Level != '4') return false;
    if (!((f.Fifth.Strain == 't' && IsConvOn("BlackWoodF")) || (f.Fifth.Strain == 'c' && IsConvOn("GerberF")))) return false;
    SlamConvStep0Rules(f.Decided);
    return true;
}

bool StaymanMajorAtFiveLevel(Round6Frame& f)
{
    if (!f.StaymanUsed || StaymanClubsF || AdjPts < 16 || f.First.Level != '1') return false;
    if (f.Last.Level != '5' || f.Last.Strain < 'h' || f.PartnerSuit <= 0 || LengthOf(f.PartnerSuit) < 3) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.BidAt('1', f.Last.Strain);
    return true;
}

bool StaymanBlackwoodAnswer(Round6Frame& f)
{
    if (!f.StaymanUsed || PartnerAskedGerber(f) || f.Agreed < 'h' || !CallIs(f.Last, '4', 't')) return false;
    AnswerWith(f, BlackwoodReply);
    return true;
}

bool StaymanQuantitativeMaximum(Round6Frame& f)
{
    if (!f.StaymanUsed || ContractLevelChar() >= '6' || PartnerAskedGerber(f) || f.Fifth.Strain != 't' || !CallIs(f.Last, '4', 't'))
        return false;
    if (!ExactlyForTheRange(TotalPts, 20, 17, 18)) return false;
    f.BidAt('6', 't');
    return true;
}

bool QuantitativeSlamAccepted(Round6Frame& f)
{
    if (!CallIs(f.Last, '4', 't') || f.Fifth.Strain != 't' || f.Fifth.By != BidLetter || !IsOneNotrump(f.First)) return false;
    if (!AtLeastByRange(HCP, 19, 16, 15)) return false;
    f.BidAt('6', 't');
    return true;
}

// The strong two's slam: enough aces and points for the range and twos.
bool StrongTwoSlamValues(i32 strongTwo, i32 weakLow, i32 weakHigh)
{
    if (IsConvOn("TwoStrongBidF") && HCP >= strongTwo) return true;
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool benjamin = BenjaminTwosOn();
    return (HCP >= weakLow && (RangeIs12To14() || RangeIs15To17()) && !benjamin) ||
           (HCP >= weakHigh && (RangeIs16To18() || benjamin));
}

bool StrongTwoCueBidSlamBase(const Round6Frame& f)
{
    return f.SideCue && f.StaymanUsed && NoStage() && !PartnerAskedGerber(f) && By(f.First, '2', 't', BidLetter) &&
           CallIs(f.Last, '4', 't') && f.Third.Strain != f.Agreed && CountAces() >= 3;
}

bool StrongTwoNotrumpSlam(Round6Frame& f)
{
    if (!StrongTwoCueBidSlamBase(f) || !StrongTwoSlamValues(24, 21, 22)) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool StrongTwoNotrumpClubSlam(Round6Frame& f)
{
    if (!StrongTwoCueBidSlamBase(f) || f.Agreed != 'c' || !StrongTwoSlamValues(23, 20, 21) || RankAt(kClubs, 2) != kKing) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool NotrumpOpenerMajorAfterKeyCards(Round6Frame& f)
{
    if (!IsConvOn("RKCF") || f.Agreed != 'b' || !f.StaymanUsed || !NoStage() || PartnerAskedGerber(f)) return false;
    if (!By(f.First, '1', 't', BidLetter) || !AtLeastByRange(HCP, 19, 16, 15) || !PartnerJumpShifted()) return false;
    if (!CallIs(f.Last, '5', 't') || !CallIs(f.Third, '2', 'd') || !SideJumpBid() || !SideCallFlag()) return false;
    f.BidKept(SpadeLen <= HeartLen && f.Fourth.Strain == 'h' ? 'h' : 's');
    return true;
}

bool NotrumpOpenerMinorFit(Round6Frame& f)
{
    if (!f.StaymanUsed || !NoStage() || f.Agreed != 'b' || PartnerAskedGerber(f) || !By(f.First, '1', 't', BidLetter)) return false;
    if (!AtLeastByRange(HCP, 18, 15, 16) || f.Last.Strain >= 'h' || f.LastLen < 4) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.BidKept(f.Last.Strain);
    return true;
}

bool StaymanPass(Round6Frame& f)
{
    if (!f.StaymanUsed || !NoStage() || PartnerAskedGerber(f) || f.First.Strain == 'c') return false;
    f.PassAndSetDecided();
    return true;
}

bool LongAgreedMajorAtFive(Round6Frame& f)
{
    if (f.Agreed < 'h' || !CallIs(f.Last, '5', f.Agreed) || !FirstUnshownSuitStopped() || !ThirdFirstFifthAlike(f)) return false;
    if (f.Second.Strain == 't') return false;
    const bool seven = f.LongLen == 7 && RankAt(f.LongSuit, 2) >= kJack;
    const bool six = f.LongLen == 6 && RankAt(f.LongSuit, 3) >= kJack;
    if (!seven && !six) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

// ---- Partner's fourth suit forcing.

bool FourthSuitSlamInLongerSuit(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || !CallIs(f.Last, '5', 't') || !NoAceAskUnderWay() || f.Agreed != 'b' || !f.TwoOverOne) return false;
    if (!PartnerJumpShifted() || f.Third.Strain == f.First.Strain || f.Third.Strain == 't') return false;
    const bool firstSuit = StrainLength(f.Third.Strain, 0) < LenInSideFirstBidSuit() && RankAt(SuitOf(f.First.Strain), 1) >= kQueen;
    f.BidAt('6', firstSuit ? f.First.Strain : f.Third.Strain);
    return true;
}

bool FourthSuitSlamWithShortness(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.Agreed == 'b' || !IsGameReached() || AdjPts < 21 || !f.JumpShifted || CountAces() < 3) return false;
    if (FirstShortSuit() != f.Second.Strain) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool FourthSuitPassOfSlam(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.Agreed == 'b' || !CallIs(CurrentContract(), '6', f.Agreed) || TotalPts >= 25) return false;
    if (!f.JumpShifted || !SideJumpBid() || !ReverseMade || CountAces() >= 4) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitAgreedSuitAgain(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.Agreed == 'b' || !IsGameReached() || TotalPts < 21 || !f.JumpShifted || !SideJumpBid()) return false;
    if (ReverseMade && CountAces() != 4 && ContractLevelChar() == '6') return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool FourthSuitPassWithoutStopper(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || TotalPts >= 22 || f.SideCue || !NoAceAskUnderWay() || CountAces() >= 3) return false;
    if (f.Agreed == 'b' || f.TwoOverOne || f.Second.Strain == f.Agreed || f.Fourth.Strain == f.Agreed) return false;
    if (f.Last.Strain != f.Agreed || !IsGameReached()) return false;
    const i32 fourth = SuitOf(f.Fourth.Strain);
    if (!IsSuit(fourth) || HasStopper(fourth)) return false;
    const bool shortElsewhere = (HasSingleton() && SuitOfLength(1) != f.Fourth.Strain) ||
                                (HasVoid() && SuitOfLength(0) != f.Fourth.Strain);
    if (!shortElsewhere) return false;
    f.PassAndSetDecided();
    return true;
}

bool ShortnessSlamInAgreedSuit(Round6Frame& f)
{
    const bool fourthSuit = PartnerBidFourthSuit() && NoAceAskUnderWay();
    const bool twoOverOne = !Prefs.Advanced && f.TwoOverOne && f.Second.Strain != f.Agreed && f.Fourth.Strain != f.Agreed;
    if (!(fourthSuit || twoOverOne) || f.Agreed == 'b' || f.Last.Strain != f.Agreed || !IsGameReached()) return false;
    if (TotalPts < 20 || !(HasSingleton() || HasVoid())) return false;
    const bool grand = TotalPts >= 22 && !(IsConvOn("TwoStrongBidF") && f.First.Level == '2');
    f.BidAt(grand ? '7' : '6', f.Agreed);
    return true;
}

bool FourthSuitPassAfterSpades(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || CallIs(f.Last, '4', 't') || f.Agreed == 'b' || AdjPts >= 16 || !CallIs(f.Fourth, '1', 's')) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitPassOfSpadeGame(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() != '4' || f.Agreed != 's' || AdjPts >= 22) return false;
    if (!ThirdIsFifthNotFirst(f) || f.Last.Strain != f.Agreed || !SideJumpBid()) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitAceAsk(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() > '4' || f.Agreed < 'h' || AdjPts < 19) return false;
    if (!ThirdIsFifthNotFirst(f) || f.Last.Strain != f.Agreed || CountAces() < 2) return false;
    if (!(PartnerJumpShifted() || SideJumpBid()) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool FourthSuitControlCueBid(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() > '4' || f.Agreed == 'b' || AdjPts < 17) return false;
    if (!ThirdIsFifthNotFirst(f) || f.Last.Strain != f.Agreed || !(PartnerJumpShifted() || SideJumpBid())) return false;
    Auction.NewLevel = '1';
    CueOrAgreed(f);
    return true;
}

bool TwoOverOneSingletonAceAsk(Round6Frame& f)
{
    if (!IsConvOn("BlackWoodF") || !PartnerBidFourthSuit() || !f.TwoOverOne || f.SideCue || f.First.Strain != f.Agreed) return false;
    if (!CallIs(CurrentContract(), '4', f.Agreed) || f.Agreed < 'h' || AdjPts < 19 || !CallIs(f.Fifth, '3', 't')) return false;
    if (!HasSingleton() || (AdjPts < 21 && HasSingletonKQJ())) return false;
    if (!(CountAces() >= 2 || RankAt(SideAgreedSuitNum(), 1) == kAce)) return false;
    f.AskForAces();
    return true;
}

bool FourthSuitMinorSlamWithVoid(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || !IsMinorStrain(f.Agreed) || f.Last.Strain != f.Agreed || f.SideCue || GerberAsker != 'b') return false;
    if (IsGameReached() || AdjPts < 16 || SuitOfLength(0) != f.Second.Strain || !PartnerJumpShifted()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool FourthSuitPassOfNotrump(Round6Frame& f)
{
    if (!PartnerBidFourthSuit() || f.SideCue || ContractLevelChar() > '3' || f.Agreed != 'b' || f.Fifth.Strain != 't') return false;
    if (f.Last.Strain != 't' || f.JumpShifted || !IsBalanced() || TotalPts >= 19) return false;
    f.PassAndSetDecided();
    return true;
}

bool FourthSuitAceDoubletonAceAsk(Round6Frame& f)
{
    if (!IsConvOn("BlackWoodF") || !PartnerBidFourthSuit() || f.SideCue || f.First.Strain != f.Agreed) return false;
    if (!CallIs(CurrentContract(), '3', f.Agreed) || f.LongLen < 5 || f.LongLetter != f.Agreed || RankAt(f.LongSuit, 1) < kQueen) return false;
    if (AdjPts < 16 || !CallIs(f.Fifth, '2', 't') || f.Agreed <= 'c' || CountAces() < 2 || !HasTwoDoubletons()) return false;
    if (!FindAceDoubletonSideSuit()) return false;
    f.AskForAces();
    return true;
}

// ---- Ace answers, jump shifts and take-out doubles.

bool BlackwoodAnswer(Round6Frame& f)
{
    if (!IsConvOn("BlackWoodF") || f.Fifth.Strain == 't' || !CallIs(f.Last, '4', 't')) return false;
    AnswerWith(f, BlackwoodReply);
    return true;
}

bool GerberAnswer(Round6Frame& f)
{
    if (!IsConvOn("GerberF") || !PartnerAskedGerber(f) || !NoStage()) return false;
    GerberReply(f.Strain);
    if (f.Last.Level == '5') Auction.NewLevel = '1';
    MakeBid(f.Strain);
    f.Decided = true;
    return true;
}

bool JumpShifterNotrumpSlam(Round6Frame& f)
{
    if (!f.JumpShifted || TotalPts < 17 || !IsBalanced() || !CallIs(f.Last, '4', 't') || f.Fifth.Strain != 't') return false;
    f.BidAt('6', 't');
    return true;
}

bool DoublerJumpShiftAceAsk(Round6Frame& f)
{
    if (f.SideCue || !SideMadeTakeoutDbl() || !MadeByBidder(f.First) || !f.JumpShifted || f.Agreed == 'b') return false;
    if (!HasSingleton() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool LongMinorAfterTakeoutDouble(Round6Frame& f)
{
    if (f.SideCue || !CallIs(f.Fourth, '2', 't') || Intervener != '0' || f.LongLen < 7 || RankAt(f.LongSuit, 1) < kQueen) return false;
    if (!IsMinorStrain(f.Agreed) || !CallIs(f.Last, '4', f.Agreed) || !TkOutDblMade || ContractLevelChar() >= '5') return false;
    if (AdjPts >= 17) f.BidKept(f.Agreed);
    else f.PassAndSetDecided();
    return true;
}

bool AfterInterventionOrDouble(Round6Frame& f)
{
    if (f.SideCue) return false;
    const bool intervened = Intervener != '0' && Intervener != PartnerLetter() && Intervener != BidLetter && IsGameReached();
    const bool doubled = SideDblF && !IsConvOn("ModernTkOutResponseF") && (IsGameReached() || !f.SideFlag);
    if (!intervened && !doubled) return false;
    if (GrandSlamForceBidder == PartnerLetter() && CallIs(f.Last, '5', 't')) {
        GrandSlamForceReply(f.Strain, f.Decided);
    } else if (!NoStage()) {
        ContinueSlamConv(f.Decided);
        const RecordedCall* last = LastRecordedCall();
        if (last && last->By == BidLetter && last->Level == 'P') f.ReturnNow = true;
    } else if (f.Agreed != 'b' && AdjPts >= 22 && f.Last.Strain == f.Agreed && !IsGameReached() && SideMadeTakeoutDbl()) {
        CueOrAgreed(f);
    } else {
        f.PassAndSetDecided();
    }
    return true;
}

bool StrongTwoSlamStageOne(Round6Frame& f)
{
    if (!SideOpenedStrongTwo() || SideSlamStage() != '1') return false;
    ContinueSlamConvEx(false, f.Decided);
    if (ContractByLetter() != BidLetter) MakeBid(f.Strain);
    f.Decided = true;
    return true;
}

bool WeakTwoPartnerSlamPass(Round6Frame& f)
{
    if (!IsConvOn("TwoWeakBidF") || !SideHasNoOvercaller() || ContractLevelChar() < '6' || !NoStage() || !PartnerJumpShifted()) return false;
    if (f.Agreed != 'b' || !SideFirstBidStrongTwo() || f.First.Level != '2' || LengthOfStrain(f.Second.Strain) < 2) return false;
    if (f.Last.Strain != f.Second.Strain) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(CurSuit)))) return false;
    f.PassAndSetDecided();
    return true;
}

// ---- Partner's jump shift: agreeing a suit, asking, or the slam.

bool AceAskAfterRepeatedSuit(Round6Frame& f)
{
    if (f.Fourth.Strain != f.Second.Strain || f.Second.Strain != f.Last.Strain || f.LastLen < 1 || !NoStage()) return false;
    if (f.First.Strain == 't' || SlamConvUsedF || !PartnerJumpShifted() || f.Agreed != 'b' || AdjPts < 16 || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.AskForAces();
    return true;
}

bool WeakTwoSlamPass(Round6Frame& f)
{
    if (f.SideCue || !NoAceAskUnderWay() || f.Agreed != 'b' || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF")) return false;
    if (!SideFirstBidStrongTwo() || f.Last.Level < '6' || f.Fifth.Level >= '5' || f.LongLen >= 7) return false;
    f.PassAndSetDecided();
    return true;
}

bool MajorPreferenceAfterJumpShift(Round6Frame& f)
{
    if (!NoStage() || f.First.Strain == 't' || SlamConvUsedF || !PartnerJumpShifted() || f.Agreed != 'b') return false;
    if (TotalPts < 16 || TotalPts >= 19 || !IsMajorStrain(f.Second.Strain) || f.Second.Strain == f.Last.Strain) return false;
    if (f.Fourth.Strain != f.Last.Strain || f.Last.Strain >= 'h' || LengthOfStrain(f.Second.Strain) < 3) return false;
    SetSideAgreedSuit(f.Second.Strain);
    f.BidKept(f.Second.Strain);
    return true;
}

bool PreferenceForRepeatedSuit(Round6Frame& f)
{
    if (f.SideCue || !NoAceAskUnderWay() || f.Last.Strain == f.Second.Strain || f.First.Strain == 't' || !PartnerJumpShifted()) return false;
    if (f.Agreed != 'b' || f.Second.Strain != f.Fourth.Strain || f.Second.Strain == 't' || !ThirdFirstFifthAlike(f)) return false;
    const i32 secondLen = LengthOfStrain(f.Second.Strain);
    if (AdjPts < 15 || !(f.LastLen >= 4 || secondLen >= 2)) return false;
    if (!(f.LongLen < 8 || LongSuitScore(f.LongLen) < 12)) return false;
    const WideChar strain = secondLen >= 2 ? f.Second.Strain : f.Last.Strain;
    SetSideAgreedSuit(strain);
    f.BidKept(strain);
    return true;
}

bool PreferenceAfterThreeNotrump(Round6Frame& f)
{
    if (!NoStage() || f.First.Level != '1' || f.First.Strain == 't' || !CallIs(f.Fifth, '3', 't') || SlamConvUsedF) return false;
    if (!PartnerJumpShifted() || f.Agreed != 'b' || TotalPts < 16 || f.Second.Strain == f.Fourth.Strain) return false;
    if (f.Second.Strain == 't' || f.Fourth.Strain == 't' || f.Fourth.Strain != f.Last.Strain || HasVoid() || !IsGameReached()) return false;
    if (LenInSideSecondBidSuit() < f.LastLen) {
        f.PassAndSetDecided();
    } else {
        SetSideAgreedSuit(f.Second.Strain);
        f.BidKept(f.Second.Strain);
    }
    return true;
}

bool AceAskInPartnersFourLevelSuit(Round6Frame& f)
{
    if (!NoStage() || f.LastLen < 2 || f.First.Strain == 't' || f.Second.Strain == 't' || f.Fourth.Strain == 't') return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Second.Strain != f.Last.Strain || SlamConvUsedF || !PartnerJumpShifted()) return false;
    if (f.Agreed != 'b' || AdjPts < 19 || f.Last.Level != '4' || HasVoid() || !(HasSingleton() || AdjPts >= 22)) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.AskForAces();
    return true;
}

bool TwoOverOneChoiceAtFive(Round6Frame& f)
{
    if (!NoStage() || f.LastLen <= 0 || f.Fifth.Level != '3' || !f.TwoOverOne || !CallIs(f.Last, '5', f.Second.Strain)) return false;
    if (f.Fourth.Strain == f.Second.Strain || f.Fourth.Strain == 't' || f.Agreed != 'b' || f.First.Strain == 't') return false;
    if (TotalPts > 15 || f.Third.Strain != f.First.Strain || SideBidsThreeSuits() || CountAces() < 2) return false;
    const WideChar strain = LengthOfStrain(f.Fourth.Strain) >= f.LastLen + 2 ? f.Fourth.Strain : f.Last.Strain;
    SetSideAgreedSuit(strain);
    f.BidKept(strain);
    return true;
}

bool MinorPreferenceAfterJumpShift(Round6Frame& f)
{
    if (!NoStage() || !PartnerJumpShifted() || f.Agreed != 'b' || f.First.Strain == 't' || !ThirdFirstFifthAlike(f)) return false;
    if (SideBidsThreeSuits() || f.Last.Strain != f.Fourth.Strain || f.Fourth.Strain == f.Second.Strain) return false;
    if (f.Second.Strain >= 'h' || f.Fourth.Strain >= 'h' || f.LongLen >= 8 || !IsGameReached() || HasVoid()) return false;
    if (LenInSideSecondBidSuit() + 1 >= f.LastLen && f.Second.Strain > f.Fourth.Strain) {
        SetSideAgreedSuit(f.Second.Strain);
        f.BidKept(f.Second.Strain);
    } else {
        f.PassAndReturn();
    }
    return true;
}

bool SlamInFirstSuitAfterJumpShift(Round6Frame& f)
{
    if (!NoStage() || !PartnerJumpShifted() || f.Agreed != 'b' || f.First.Strain == 't' || f.Second.Level == '1') return false;
    if (TotalPts < 13 || f.Third.Strain != f.First.Strain || SideBidsThreeSuits()) return false;
    if (!(f.Second.Strain != f.Last.Strain || f.Second.Strain == f.Fourth.Strain || f.LongLen >= 7 || f.Second.Strain == 't' ||
          f.LastLen < 3))
        return false;
    f.BidAt('6', f.First.Strain);
    return true;
}

bool JumpShifterMinimum(Round6Frame& f)
{
    if (!NoStage() || !f.JumpShifted || f.Agreed != 'b' || TotalPts >= 16 || CallIs(f.Last, '3', 't')) return false;
    const WideChar strain = f.First.Strain >= 'h' ? f.First.Strain : (f.Second.Strain >= 'h' ? f.Second.Strain : f.First.Strain);
    if (ContractLevelChar() >= '4' && PartnerHoldsContract()) f.PassAndReturn();
    else f.BidKept(strain);
    return true;
}

constexpr Row kFirstRun[] = {
    InvertedMinorKeyCardSlam,    LebensohlSpadeFit,           NewMinorHeartsAfterSpades,
    NewMinorPassOfThreeMinor,    NewMinorAgreedMinor,         NewMinorPassOfPartnersMajor,
    NewMinorThreeLevelSuit,      NewMinorAfterJumpShift,      NewMinorPassOfTwoNotrump,
    DopiContinuation,            StaymanMajorAtFiveLevel,     StaymanBlackwoodAnswer,
    StaymanQuantitativeMaximum,  QuantitativeSlamAccepted,    StrongTwoNotrumpSlam,
    StrongTwoNotrumpClubSlam,    NotrumpOpenerMajorAfterKeyCards, NotrumpOpenerMinorFit,
    StaymanPass,                 LongAgreedMajorAtFive,       FourthSuitSlamInLongerSuit,
    FourthSuitSlamWithShortness, FourthSuitPassOfSlam,        FourthSuitAgreedSuitAgain,
    FourthSuitPassWithoutStopper, ShortnessSlamInAgreedSuit,  FourthSuitPassAfterSpades,
    FourthSuitPassOfSpadeGame,   FourthSuitAceAsk,            FourthSuitControlCueBid,
    TwoOverOneSingletonAceAsk,   FourthSuitMinorSlamWithVoid, FourthSuitPassOfNotrump,
    FourthSuitAceDoubletonAceAsk, BlackwoodAnswer,            GerberAnswer,
    JumpShifterNotrumpSlam,      DoublerJumpShiftAceAsk,      LongMinorAfterTakeoutDouble,
    AfterInterventionOrDouble,   StrongTwoSlamStageOne,       WeakTwoPartnerSlamPass,
    AceAskAfterRepeatedSuit,     WeakTwoSlamPass,             MajorPreferenceAfterJumpShift,
    PreferenceForRepeatedSuit,   PreferenceAfterThreeNotrump, AceAskInPartnersFourLevelSuit,
    TwoOverOneChoiceAtFive,      MinorPreferenceAfterJumpShift, SlamInFirstSuitAfterJumpShift,
    JumpShifterMinimum,
};
static_assert(std::size(kFirstRun) == 52);

} // namespace

bool Round6FirstRun(Round6Frame& f)
{
    for (const Row row : kFirstRun)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
