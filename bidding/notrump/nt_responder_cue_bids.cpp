// The notrump responder over two-suited and natural overcalls of partner's
// 1NT: Stayman cue bids, penalty doubles and new suits, slam tries with a
// long suit or in notrump, and the hand-over of a long suit after an
// opponents' bid to the transfer rules.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "core/alert_flags.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool FreeMajor()
{
    return (HeartLen >= 4 && R.OppLast != 'h') || (SpadeLen >= 4 && R.OppLast != 's');
}
bool SuitContractBelowThree() { return ContractLevelChar() < '3' && ContractStrain() != 't'; }
bool OpenedNotOvercalled() { return PartnerOpened() && !PartnerOvercalled(); }
bool OppFirstIs(WideChar level, WideChar strain) { return R.OppFirst.Level == level && R.OppFirst.Strain == strain; }

bool MajorAfterOwnDouble()
{
    const bool spades = SpadeLen >= 4 && RankAt(kSpades, 1) >= kJack && R.OppLast != 's';
    const bool hearts = HeartLen >= 4 && RankAt(kHearts, 1) >= kJack && R.OppLast != 'h';
    if (!(Doubler == BidLetter && TransferDoneF && !IsConvOn("MajOnly") &&
          (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && OpenedNotOvercalled() && AtLeastByRange(TotalPts, 12, 9, 8) &&
          (spades || hearts) && SuitContractBelowThree() && IsFiveFour()))
        return false;
    R.Strain = (HeartLen >= 4 && R.OppLast != 'h') ? 'h' : 's';
    R.Decided = true;
    return true;
}

bool StaymanCueOfTheirSuit()
{
    const bool becker = !IsEnemyConvOn("BeckerF") || R.OppFirst.Strain == 'c' || OppFirstIs('3', 'd');
    const bool suitKeys = R.OppFirst.Strain == 'c' || R.OppFirst.Strain == 'd' ||
                          !(IsEnemyConvOn("LandyF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF") ||
                            IsEnemyConvOn("NaturalF"));
    if (!(!TransferDoneF && !IsEnemyConvOn("D_O_N_TF") && !IsEnemyConvOn("CappellettiF") && becker && OppsBidStrain() &&
          !PartnerOvercalled() && AtLeastByRange(TotalPts, 12, 9, 8) && FreeMajor() && SuitContractBelowThree() &&
          suitKeys))
        return false;
    SetStrain('1', R.OppLast);
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool AceAskWithLongSuit()
{
    if (!(R.LongLen >= 7 && AtLeastByRange(AdjPts, 19, 16, 15) && AcesCondition() && ContractLevelChar() <= '3' &&
          !(OppSilent() && IsConvOn("JTBF") && (HasVoid() || HasSingleton()))))
        return false;
    GerberAsk();
    return true;
}

bool LongSuitOverFourLevel()
{
    if (!(R.OppFirst.Level >= '4' && R.OppFirst.Level <= '7' && R.LongLen >= 7 && AtLeastByRange(AdjPts, 19, 16, 15) &&
          AcesCondition()))
        return false;
    SetStrain('1', R.LongLetter);
    return true;
}

bool GameInFiveCardMajor()
{
    const bool shape = (HeartLen >= 5 && SpadeLen < 4 && R.OppLast == 's') ||
                       (SpadeLen >= 5 && HeartLen < 4 && R.OppLast == 'h');
    if (!(OppsBidStrain() && R.LongLetter != 't' && !PartnerOvercalled() && AtLeastByRange(TotalPts, 13, 10, 9) &&
          shape && SuitContractBelowThree()))
        return false;
    SetStrain('4', R.LongLetter);
    return true;
}

bool GameInLongMajorOverSecondBid()
{
    if (!(Prefs.Advanced && OppsBidStrain() && HasCall(OppSecondBidNow()) && R.LongLen >= 6 && LongSuitIsMajor() &&
          R.LongLetter != R.OppLast && RankAt(R.LongSuit, 1) >= kQueen && AtLeastByRange(TotalPts, 13, 10, 9) &&
          ContractLevelChar() <= '3' && ContractStrain() != 't'))
        return false;
    SetStrain('4', R.LongLetter);
    return true;
}

bool SixCardMajorOverMinor()
{
    const TCallRec second = OppSecondBidNow();
    const bool secondLow = !HasCall(second) || second.Level <= '3';
    const bool heartsBarred =
        R.LongSuit == kHearts && (IsEnemyConvOn("AstroF") || IsEnemyConvOn("BrozelF") || IsEnemyConvOn("Transf_overF"));
    if (!(R.LongLen >= 6 && LongSuitIsMajor() && OppsBidStrain() && !TransferDoneF && secondLow &&
          AtLeastByRange(AdjPts, 11, 8, 7) && (R.OppLast == 'c' || R.OppLast == 'd') && SuitContractBelowThree() &&
          !heartsBarred))
        return false;
    R.Strain = R.LongLetter;
    if (ContractLevelChar() == '2' && AtLeastByRange(AdjPts, 13, 10, 9)) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    } else {
        Auction.NewLevel = '1';
    }
    R.Decided = true;
    return true;
}

bool CueBidOverBrozelLongMinor()
{
    if (!(TransferDoneF && OpponentsHoldUndoubledOrRedoubled() && R.OppFirst.By == 'D' && R.OppLast != 't' && IsEnemyConvOn("BrozelF") &&
          ContractLevelChar() == '2' && NoFourCardMajor() && R.LongLetter < R.OppLast && !PartnerOvercalled() &&
          (R.LongLen == 5 || R.LongLen == 6) && OppsBidStrain() && AtLeastByRange(TotalPts, 17, 14, 13) &&
          !StopsOppSuit(false)))
        return false;
    R.Strain = R.OppLast;
    SetSideFlag(true);
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    R.Decided = true;
    return true;
}

bool ThreeNTWithTheirSuitStopped()
{
    if (!(Prefs.Advanced && ContractLevelChar() == '2' && NoFourCardMajor() && R.LongLetter < R.OppLast && !PartnerOvercalled() &&
          (R.LongLen == 5 || R.LongLen == 6) && OppsBidStrain() && AtLeastByRange(TotalPts, 13, 10, 9) && !IsGameReached() &&
          StopsOppSuit(true)))
        return false;
    SetStrain('3', 't');
    return true;
}

bool ThreeNTWithFirmStopper()
{
    if (!(R.LongLetter < R.OppLast && !PartnerOvercalled() && R.LongLen < 7 && OppsBidStrain() &&
          AtLeastByRange(TotalPts, 16, 13, 12) && !IsGameReached() && HasFirmStopper(true) && !HasVoid()))
        return false;
    SetStrain('3', 't');
    return true;
}

bool PenaltyDoubleAtThree()
{
    return !PartnerOvercalled() && !IsConvOn("LebensohlF") && ContractLevelChar() == '3' && !PartnerHoldsContract() &&
           OppsBidStrain() && NoFourCardMajor() && AtLeastByRange(TotalPts, 13, 10, 9);
}

bool LowerLongSuit()
{
    if (!(Prefs.Advanced && R.LongLetter < R.OppLast && !PartnerOvercalled() && R.LongLen >= 5 && OppsBidStrain() &&
          AtLeastByRange(TotalPts, 12, 9, 8) && !IsGameReached()))
        return false;
    const bool fiveClubs = TransferDoneF && R.LongSuit == kClubs && TransferSuitOf(true) == 'c' &&
                           AtLeastByRange(AdjPts, 17, 14, 13) && R.LongLen >= 7 && R.LongLen + LongSuitQuality() >= 11;
    SetStrain(fiveClubs ? '5' : '3', R.LongLetter);
    return true;
}

bool WeakLongSuit()
{
    if (!(Prefs.Advanced && !PartnerOvercalled() && R.LongSuit > 0 && OppsBidStrain() && R.LongLetter > R.OppLast &&
          TotalPts >= 4 && TotalPts <= 7 && ContractLevelChar() < '3' && !HasCall(OppSecondBidNow())))
        return false;
    SetStrain('1', R.LongLetter);
    return true;
}

// The double with both majors: a penalty double, or a pass.
At DoubleWithBothMajors()
{
    const WideChar ol = R.OppLast;
    const bool keys = (ol == 'd' && (IsEnemyConvOn("BeckerF") || IsEnemyConvOn("CappellettiF"))) ||
                      (ol == 'h' && (IsEnemyConvOn("AstroF") || IsEnemyConvOn("BrozelF"))) ||
                      ((ol == 'c' || ol == 'd') && IsEnemyConvOn("RpstraF")) || (ol == 'c' && IsEnemyConvOn("LandyF"));
    if (!(!PartnerOvercalled() && !IsConvOn("LebensohlF") && ContractLevelChar() == '2' && OppsBidStrain() && SpadeLen >= 4 &&
          HeartLen >= 4 && keys))
        return At::Closing;
    if (RankAt(kSpades, 2) >= kTen && RankAt(kHearts, 2) >= kTen && AtLeastByRange(HCP, 10, 7, 6)) {
        DoubleAndEnd();
        return At::Done;
    }
    Pass();
    return At::ThirdJunction;
}

// Spades through the unbid-suit picker: decided when it names a minor,
// otherwise its choice stays unsettled.
bool SpadesViaPicker(WideChar excluded)
{
    if (!PickUnbidSuit(excluded, R.Strain)) return false;
    if (R.Strain < 'h') {
        R.Strain = 's';
        R.Decided = true;
        return true;
    }
    return false;
}

bool SpadesOverDONTByPassedHand()
{
    const TCallRec second = OppSecondBidNow();
    if (!(Prefs.Advanced && R.SideLast.Strain == 'b' && IsPassedHand() && OpenedNotOvercalled() && ContractLevelChar() == '2' &&
          OppsBidStrain() && AtLeastByRange(TotalPts, 10, 7, 6) && SpadeLen >= 4 && R.OppFirst.By == 'D' &&
          R.OppLast != 's' && second.Strain != 's' && IsEnemyConvOn("D_O_N_TF")))
        return false;
    return SpadesViaPicker(R.OppLast);
}

bool SpadesOverTransferOvercall()
{
    if (!(Prefs.Advanced && (ContractStrain() == 'c' || ContractStrain() == 'd') && ContractLevelChar() == '2' && OpenedNotOvercalled() &&
          SpadeLen >= 4 && OppsBidStrain() && AtLeastByRange(TotalPts, 10, 7, 6) && IsEnemyConvOn("Transf_overF")))
        return false;
    return SpadesViaPicker(OppLastSuitTransfer());
}

bool StaymanCueOverCappelletti()
{
    if (!(IsEnemyConvOn("CappellettiF") && OppFirstIs('2', 'c') && OppOvercaller() != ' ' && AtLeastByRange(TotalPts, 14, 11, 10) &&
          FreeMajor() && SuitContractBelowThree()))
        return false;
    SetStrain('1', R.OppLast);
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool PenaltyDoubleOfTwoLevel()
{
    const WideChar of = R.OppFirst.Strain;
    if (PartnerOvercalled()) return false;
    if (IsEnemyConvOn("CappellettiF") && of == 'c') return false;
    if (IsEnemyConvOn("RpstraF") && of > 'd') return false;
    if (IsEnemyConvOn("D_O_N_TF") && of == 's') return false;
    if (IsEnemyConvOn("LandyF") && of > 'c') return false;
    if (IsEnemyConvOn("NaturalF") || IsEnemyConvOn("BeckerF")) return false;
    return ContractLevelChar() == '2' && PartnerOpened() && OppsBidStrain() && WithinByRange(HCP, 8, 10, 5, 9, 4, 8) &&
           IsBalanced() && R.LongLen < 5;
}

WideChar TransferStrainOfLongSuit()
{
    switch (R.LongSuit) {
    case kSpades: return 'h';
    case kHearts: return 'd';
    case kClubs: return 's';
    case kDiamonds: return 't';
    default: return R.TopEqLong == 'h' ? 'h' : 's';
    }
}

// The new suit below game. Returns the next entry; ClosingRules stands for
// "go on to the notrump slam rules".
At NewSuitBelowGame()
{
    if (!(Prefs.Advanced && !PartnerOvercalled() && ContractLevelChar() == '2' && OppsBidStrain() &&
          AtLeastByRange(TotalPts, 10, 7, 6)))
        return At::ClosingRules;
    const WideChar excluded = IsEnemyConvOn("Transf_overF") ? OppLastSuitTransfer() : R.OppLast;
    if (!PickUnbidSuit(excluded, R.Strain)) return At::ClosingRules;
    const WideChar of = R.OppFirst.Strain;
    if (IsEnemyConvOn("BrozelF") && of == 'c') return At::ClosingRules;
    if (ContractStrain() < R.Strain && ContractStrain() < 's' && !(IsEnemyConvOn("BrozelF") && R.OppFirst.By == 'D' && HCP <= 10)) {
        SetSideCallFlag();
    } else if (IsEnemyConvOn("BrozelF") && AtMostByRange(HCP, 10, 7, 6)) {
        R.PassFlag = true;
    } else if (ContractStrain() > R.Strain && BelowForTheRange(HCP, 10, 7, 6)) {
        R.PassFlag = true;
    }
    Auction.NewLevel = '1';
    if (IsMinorStrain(R.Strain) && !HasVoid() && HasFirmStopper(true) && AtLeastByRange(HCP, 13, 10, 9) &&
        CountStoppedSuits(false) >= 3 &&
        (IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("BeckerF"))) {
        Auction.NewLevel = '3';
        R.Strain = 't';
        return At::ThirdJunction;
    }
    if (OppFirstIs('2', 'd') && IsEnemyConvOn("BeckerF") && IsMajorStrain(R.Strain) && AtLeastByRange(HCP, 13, 10, 9) &&
        !HasVoid()) {
        Auction.NewLevel = '3';
        R.Strain = 't';
        return At::ThirdJunction;
    }
    if ((IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF")) && !IsConvOn("LebensohlF") && R.LongLen >= 6 && ContractLevelChar() < '3' &&
        R.LongLetter > ContractStrain()) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
        return At::ThirdJunction;
    }
    const bool topEqMajor = R.TopEqLong == 'h' || R.TopEqLong == 's';
    if (OppFirstIs('2', 'c') && IsEnemyConvOn("CappellettiF") && AtLeastByRange(HCP, 11, 8, 7) && (R.LongSuit > 0 || topEqMajor)) {
        R.Strain = TransferStrainOfLongSuit();
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
        R.Decided = true;
        return At::ThirdJunction;
    }
    const bool weakStart = (R.OppFirst.By == 'D' && R.OppFirst.Level <= '1' && IsEnemyConvOn("D_O_N_TF")) ||
                           (OppFirstIs('2', 'c') && IsEnemyConvOn("CappellettiF"));
    if (ContractStrain() < 's' && R.LongLen >= 1 && R.LongLen <= 4 && weakStart && HCP <= 10) {
        R.PassFlag = true;
        return At::ThirdJunction;
    }
    if (R.Strain == 'b') {
        R.Decided = false;
        return At::ThirdJunction;
    }
    if (R.PassFlag && R.LongLen >= 8 && R.LongLen + LongSuitQuality() >= 10) {
        SetStrain('4', R.LongLetter);
        R.PassFlag = false;
        return At::ThirdJunction;
    }
    if (HCP < 8 && OppOvercaller() != ' ' &&
        ((IsPassedHand() && ContractStrain() > R.Strain) || (OppFirstIs('2', 'c') && IsEnemyConvOn("CappellettiF")))) {
        R.PassFlag = true;
    } else {
        R.Decided = true;
    }
    return At::ThirdJunction;
}

bool NotrumpSlamWithFlatHand()
{
    if (!(AtLeastByRange(HCP, 21, 18, 17) && R.AgreedSuit == 'b' && R.SideLast.Level < '2' && !TransferDoneF &&
          Shape4333Or4432() && NoFourCardMajor()))
        return false;
    return true;
}

At NotrumpSlams()
{
    if (HoldsQueen() && AtLeastByRange(HCP, 24, 21, 20)) {
        AceAskAndEnd();
        return At::Done;
    }
    const bool quantitative = AtMostByRange(HCP, 22, 19, 18) && CountAces() <= 2 && CountKings() < 2 &&
                              R.LongSuit > 0 && RankAt(R.LongSuit, 1) < kJack;
    SetStrain(quantitative ? '4' : '6', 't');
    return At::ThirdJunction;
}

bool StaymanWithStrongHand()
{
    if (!(AtLeastByRange(TotalPts, 20, 17, 16) && R.AgreedSuit == 'b' && R.SideLast.Level < '2' && !TransferDoneF))
        return false;
    const bool threeSuits = !Prefs.Basic && SpadeLen >= 4 && HeartLen >= 4 && DiamondLen >= 4;
    const bool fiveFour = (HeartLen == 5 && SpadeLen == 4) || (SpadeLen == 5 && HeartLen == 4);
    const bool shortFourMajor = (HasSingleton() || HasDoubleton() || HasVoid()) && ContractLevelChar() <= '2' &&
                                (SpadeLen == 4 || HeartLen == 4) && R.OppLast == ' ';
    if (!(threeSuits || fiveFour || shortFourMajor)) return false;
    BidStayman();
    return true;
}

bool GerberWithFlatStrongHand()
{
    const i32 aces = CountAces();
    if (!(ContractLevelChar() <= '2' && !IsConvOn("SplinterF") && R.AgreedSuit == 'b' && AtLeastByRange(TotalPts, 20, 17, 16) && aces >= 1 &&
          aces <= 3 && Shape4333Or4432()))
        return false;
    GerberAsk();
    return true;
}

bool ThreeNTAfterPartnersOvercall()
{
    const bool notTooStrong = (RangeIs12To14() && TotalPts < 20) || (RangeIs15To17() && TotalPts < 17) || (RangeIs16To18() && TotalPts < 16);
    const bool values = TotalPts >= 13 || (RangeIs15To17() && TotalPts == 10) || (RangeIs16To18() && TotalPts == 9);
    if (!(!Prefs.Basic && PartnerOvercalled() && notTooStrong && LongSuitIsMinor() && NoFourCardMajor() && values &&
          ContractLevelChar() <= '3' && R.LongLen < 7))
        return false;
    SetStrain('3', 't');
    return true;
}

At HandOverAfterOppsBid()
{
    if (!(Prefs.Advanced && OppsBidStrain())) return At::ThirdJunction;
    if (!TransferDoneF && IsConvOn("JTBF") && (!IsConvOn("MajOnly") || LongSuitIsMajor())) return At::StaymanTransfers;
    if (PartnerHoldsContract() && ContractLevelChar() == '1' && ContractStrain() == 't') return At::ThirdJunction;
    return At::MajorTransfer;
}

} // namespace

At CueBidAndSlamRules()
{
    if (MajorAfterOwnDouble() || StaymanCueOfTheirSuit() || AceAskWithLongSuit() || LongSuitOverFourLevel() ||
        GameInFiveCardMajor() || GameInLongMajorOverSecondBid() || SixCardMajorOverMinor() ||
        CueBidOverBrozelLongMinor() || ThreeNTWithTheirSuitStopped() || ThreeNTWithFirmStopper())
        return At::ThirdJunction;
    if (PenaltyDoubleAtThree()) {
        DoubleAndEnd();
        return At::Done;
    }
    if (LowerLongSuit() || WeakLongSuit()) return At::ThirdJunction;
    const At both = DoubleWithBothMajors();
    if (both != At::Closing) return both;
    if (SpadesOverDONTByPassedHand() || SpadesOverTransferOvercall() || StaymanCueOverCappelletti())
        return At::ThirdJunction;
    if (PenaltyDoubleOfTwoLevel()) {
        DoubleAndEnd();
        return At::Done;
    }
    const At newSuit = NewSuitBelowGame();
    if (newSuit != At::ClosingRules) return newSuit;
    if (NotrumpSlamWithFlatHand()) return NotrumpSlams();
    if (StaymanWithStrongHand() || GerberWithFlatStrongHand() || ThreeNTAfterPartnersOvercall())
        return At::ThirdJunction;
    if (R.Decided) return At::ThirdJunction;
    return HandOverAfterOppsBid();
}

} // namespace kestrix::ntr
