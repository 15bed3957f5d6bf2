// The notrump responder over an overcall when the side plays Lebensohl:
// three-level overcalls are answered directly, two-level overcalls by the
// defence the opponents play. Once a hand enters the group its call is
// settled here (unless the answer to a conventional overcall leaves it
// open). Then the Cappelletti double for hands that do not enter.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool EntersLebensohl()
{
    if (!IsConvOn("LebensohlF")) return false;
    if (SideHasOvercaller() && !(PartnerOvercalled() && !PartnerHoldsContract())) return false;
    if (SpadeLen >= 7 || HeartLen >= 7) return false;
    if (R.SideFirst.Level != '1' || ContractLevelChar() < '2') return false;
    if (!OppsBidStrain() || OppFirstBidSuit() <= 0) return false;
    if (IsEnemyConvOn("CappellettiF") && !(R.OppFirst.Level == '2' && R.OppFirst.Strain != 'c')) return false;
    return !(PartnerOvercalled() && HasCall(OppSecondBidNow()));
}

bool TheirSuitHeadedByKingOrAce() { return RankAt(OppFirstBidSuit(), 1) >= kKing; }

// The trap pass of the penalty-double decision is a call made: the
// cascade ends there. A double is completed by the closing step.
At AfterPenaltyDecision()
{
    if (R.Decided && !CallFlags[0]) return At::Done;
    if (!R.Decided) Pass();
    return At::FirstJunction;
}

// ---- Three-level overcalls ----

bool ThreeLevelBase() { return R.OppFirst.Level == '3' && ContractLevelChar() <= '3'; }

bool CueBidOverThree()
{
    if (!(ThreeLevelBase() && R.LongLen < 5 && AtLeastByRange(HCP, 19, 16, 15) && R.LongLetter != R.OppLast &&
          IsBalanced()))
        return false;
    R.Strain = R.OppFirst.Strain;
    SetSideFlag(true);
    SetSideCallFlag();
    ConsultManualIfOn();
    R.Decided = true;
    return true;
}

bool AceAskOverThree()
{
    return ThreeLevelBase() && R.LongLen == 5 && RankAt(R.LongSuit, 4) >= kTen && AcesCondition() &&
           AtLeastNoWeak(HCP, 16, 15) && R.LongLetter != R.OppLast && TheirSuitHeadedByKingOrAce() &&
           IsBalanced();
}

bool ThreeNTOverThree()
{
    if (!(ThreeLevelBase() && AtLeastByRange(HCP, 12, 9, 8) && R.LongLetter != R.OppLast && IsBalanced() &&
          StopsOppSuit(true)))
        return false;
    R.Strain = 't';
    R.Decided = true;
    return true;
}

bool LongSuitOverThree()
{
    if (!AtLeastByRange(HCP, 11, 8, 7)) return false;
    const bool six = R.LongLen > 5 && R.LongLetter != R.OppLast;
    const bool five = R.LongLen == 5 && (R.LongLetter > R.OppLast || HCP >= 10);
    if (!(six || five)) return false;
    R.Strain = R.LongLetter;
    R.Decided = true;
    return true;
}

bool MinorOpening() { return OppFirstBidSuit() == kClubs || OppFirstBidSuit() == kDiamonds; }
bool NoBrozelOrDONT() { return !IsEnemyConvOn("BrozelF") && !IsEnemyConvOn("D_O_N_TF"); }

bool CueBidWithBothMajors()
{
    const bool clubAce = RankAt(kClubs, 1) == kAce, diamondAce = RankAt(kDiamonds, 1) == kAce;
    if (!(!TransferDoneF && MinorOpening() && AtLeastByRange(HCP, 12, 9, 8) && NoBrozelOrDONT() && SpadeLen >= 5 &&
          HeartLen >= 5 && (clubAce || diamondAce)))
        return false;
    R.Strain = clubAce ? 'c' : 'd';
    ConsultManualIfOn();
    MarkSideCueBid();
    R.Decided = true;
    return true;
}

bool PenaltyDoubleOfMinor()
{
    if (!(MinorOpening() && AtLeastByRange(HCP, 12, 9, 8) && NoBrozelOrDONT() && (SpadeLen >= 4 || HeartLen >= 4)))
        return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    R.Decided = true;
    return true;
}

bool NewSuitOverThree()
{
    const TCallRec second = OppSecondBidNow();
    const bool longOk = R.LongSuit == kSpades || R.LongSuit == kHearts || R.LongSuit == 0;
    if (!(R.OppLast != 't' && ContractLevelChar() == '3' && longOk && R.LongLetter != R.OppLast &&
          R.LongLetter != second.Strain && (R.LongLen >= 5 || R.TopEqLong != '0') && AtLeastByRange(AdjPts, 13, 10, 9)))
        return false;
    Auction.NewLevel = '1';
    if (R.TopEqLong != '0' && R.TopEqLong != R.OppLast) {
        R.Strain = R.TopEqLong;
    } else if (R.TopEqLong != '0') {
        R.Strain = SecondFiveCardSuit();
    } else {
        R.Strain = R.LongLetter;
        const bool shortTheirs = Len(OppFirstBidSuit()) <= 1 && IsEnemyConvOn("NaturalF") && LongSuitIsMajor() &&
                                 R.LongLen >= 6 && AdjPts >= 13;
        if (AtLeastNoWeak(AdjPts, 10, 9) || shortTheirs) {
            Auction.NewLevel = '4';
            MarkJumpShift(R.Strain);
        }
    }
    SetSideCallFlag();
    R.Decided = true;
    return true;
}

At ThreeLevelOvercalls()
{
    if (CueBidOverThree()) return At::FirstJunction;
    if (AceAskOverThree()) {
        AceAskAndEnd();
        return At::Done;
    }
    if (ThreeNTOverThree() || LongSuitOverThree()) return At::FirstJunction;
    if (AtLeastByRange(HCP, 9, 6, 5) && HasFirmStopper(false)) {
        ConsiderPenaltyDouble(R.Decided);
        return AfterPenaltyDecision();
    }
    if (CueBidWithBothMajors() || PenaltyDoubleOfMinor() || NewSuitOverThree()) return At::FirstJunction;
    Pass();
    return At::FirstJunction;
}

// ---- Two-level overcalls ----

bool SlamTryInLongSuit()
{
    const WideChar of = R.OppFirst.Strain;
    const bool keys = IsEnemyConvOn("AstroF") || IsEnemyConvOn("BeckerF") || IsEnemyConvOn("D_O_N_TF") ||
                      (IsEnemyConvOn("LandyF") && (of != 'c' || LongSuitIsMinor())) ||
                      (IsEnemyConvOn("RpstraF") && of > 'd' && LongSuitIsMajor());
    if (!(ContractLevelChar() == '2' && R.OppFirst.Level == '2' && R.LongLen >= 6 && R.LongLetter != of && CountAces() >= 1 &&
          LongSuitTopTwo() && AtLeastForTheRange(AdjPts, 19, 16, 15) && HasVoid() && keys))
        return false;
    R.Strain = R.LongLetter;
    if (AtLeastForTheRange(AdjPts, 21, 18, 17)) Auction.NewLevel = '6';
    R.Decided = true;
    return true;
}

bool AceAskHandOverTwo()
{
    return R.OppFirst.Level >= '2' && ContractLevelChar() <= '3' && R.LongLen == 5 && RankAt(R.LongSuit, 4) >= kTen &&
           AcesCondition() && AtLeastNoWeak(HCP, 16, 15) && IsBalanced();
}

bool AceAskOverTwoSuited()
{
    return (IsEnemyConvOn("BeckerF") || IsEnemyConvOn("LandyF") || IsEnemyConvOn("RpstraF")) && AceAskHandOverTwo() &&
           R.LongLetter != R.OppLast && TheirSuitHeadedByKingOrAce();
}

bool AceAskOverTransferOvercall()
{
    const i32 shown = OppFirstBidTransferSuit();
    return IsEnemyConvOn("Transf_overF") && AceAskHandOverTwo() && shown != R.LongSuit && RankAt(shown, 1) >= kKing;
}

bool StaymanCueOverTwo()
{
    const WideChar of = R.OppFirst.Strain;
    const bool spades = SpadeLen >= 4 && R.OppLast != 's' && of != 's';
    const bool hearts = HeartLen >= 4 && R.OppLast != 'h' && of != 'h';
    const bool values = (PartnerOvercalled() && HCP >= 8) || (!SideHasOvercaller() && AtLeastByRange(HCP, 11, 8, 7));
    bool keys = true;
    if (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF") || IsEnemyConvOn("CappellettiF"))
        keys = keys && (of == 'h' || of == 's' || of == 't');
    if (IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF")) keys = keys && of != 'h';
    if (IsEnemyConvOn("LandyF")) keys = keys && of != 'c';
    if (IsEnemyConvOn("BeckerF")) keys = keys && of != 'd';
    if (IsEnemyConvOn("Transf_overF")) keys = keys && of != 's';
    const bool anyDefence = IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF") || IsEnemyConvOn("BeckerF") ||
                            IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("NaturalF") ||
                            IsEnemyConvOn("LandyF");
    const bool longHearts = anyDefence && of == 's' && HeartLen >= 6 && SpadeLen < 3 && AtLeastByRange(AdjPts, 13, 10, 9);
    if (!(ContractLevelChar() == '2' && (!IsPassedHand() || HCP >= 10) && (spades || hearts) && values && !TransferDoneF &&
          keys && !longHearts))
        return false;
    R.Strain = R.OppLast;
    MarkStaymanUsed();
    SetSideFlag(true);
    R.Decided = true;
    return true;
}

bool ThreeNTWithLongMinor()
{
    const WideChar of = R.OppFirst.Strain;
    const bool keys = (IsEnemyConvOn("BrozelF") && of == 'h') || (IsEnemyConvOn("LandyF") && of == 'c') ||
                      (IsEnemyConvOn("RpstraF") && (of == 'c' || of == 'd'));
    const bool rangeOn = RangeIs12To14() || RangeIs15To17() || RangeIs16To18();
    if (!(keys && R.LongLen >= 5 && LongSuitIsMinor() && HCP >= 13 && rangeOn && !HasVoid() && !HasSingleton() &&
          RankAt(kSpades, 1) < kQueen && RankAt(kHearts, 1) < kQueen))
        return false;
    SetStrain('3', 't');
    return true;
}

bool AceAskOverBrozel()
{
    if (!(IsEnemyConvOn("BrozelF") && R.OppFirst.By != 'D' && R.LongLen >= 5 && RankAt(R.LongSuit, 2) >= kQueen &&
          AtLeastForTheRange(HCP, 21, 18, 17) && !AceAskUnsuitable()))
        return false;
    ClearSideNTAuction();
    SwitchSideToGerber();
    StartAceAsk(R.Decided, R.Strain);
    return true;
}

bool LongSuitOverBrozel()
{
    if (!(IsEnemyConvOn("BrozelF") && R.LongLen >= 5 && RankAt(R.LongSuit, 2) >= kJack && AtLeastForTheRange(HCP, 13, 10, 9) &&
          !(R.OppLast == 'c' && R.LongLetter == 'c')))
        return false;
    R.Strain = R.LongLetter;
    if (ContractLevelChar() == '2' && R.LongLetter > ContractStrain()) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    }
    R.Decided = true;
    return true;
}

bool FlatPassOverBrozel()
{
    if (!(IsEnemyConvOn("BrozelF") && !IsNot4333() && AtMostByRange(HCP, 12, 9, 8))) return false;
    Pass();
    return true;
}

bool CueBidOverBrozelOrAstro()
{
    const WideChar of = R.OppFirst.Strain;
    const bool shape = (of == 'd' && HasStopper(kDiamonds) && HasStopper(kHearts) && SpadeLen >= 4) ||
                       (of == 'c' && HasStopper(kClubs) && HasStopper(kHearts) && SpadeLen >= 4) ||
                       (of == 'h' && !(HasStopper(kSpades) && HasStopper(kHearts)) && AtLeastByRange(HCP, 11, 8, 7));
    if (!((IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF")) && !SideHasOvercaller() && !TransferDoneF && shape))
        return false;
    R.Strain = of;
    MarkStaymanUsed();
    SetSideFlag(true);
    R.Decided = true;
    return true;
}

bool GameAfterTransferOverDONT()
{
    if (!(TransferDoneF && R.LongLen >= 6 && LongSuitIsMajor() && AtLeastByRange(AdjPts, 12, 9, 8) && IsEnemyConvOn("D_O_N_TF")))
        return false;
    R.Strain = R.LongLetter;
    Auction.NewLevel = '4';
    if (ContractLevelChar() == '2') MarkSideJumpBid();
    R.Decided = true;
    return true;
}

bool NotrumpWithTheirSuitStopped()
{
    const bool oppBid = R.OppFirst.By != ' ' && R.OppFirst.By != 0;
    if (!(ContractLevelChar() <= '3' && R.SideLast.Strain == 'b' && PartnerOpened() && R.LongSuit > 0 && oppBid &&
          R.OppFirst.Strain != R.LongLetter && AtLeastByRange(HCP, 13, 10, 9) && StopsOppSuit(true) && !HasVoid()))
        return false;
    const bool twoLevel = ContractLevelChar() == '2';
    SetStrain('1', 't');
    if (twoLevel) MarkJumpShift('t');
    return true;
}

At TwoLevelOvercalls()
{
    if (SlamTryInLongSuit()) return At::FirstJunction;
    if (AceAskOverTwoSuited() || AceAskOverTransferOvercall()) {
        AceAskAndEnd();
        return At::Done;
    }
    if (StaymanCueOverTwo() || ThreeNTWithLongMinor() || AceAskOverBrozel() || LongSuitOverBrozel() ||
        FlatPassOverBrozel() || CueBidOverBrozelOrAstro())
        return At::FirstJunction;
    if (!HasCall(OppSecondBidNow()) &&
        (!IsEnemyConvOn("D_O_N_TF") || R.OppFirst.Strain == 'h' || R.OppFirst.Strain == 's' || R.OppFirst.Strain == 't')) {
        AnswerConvOvercall(R.Decided, R.PassFlag, R.Strain);
        return At::FirstJunction;
    }
    if (GameAfterTransferOverDONT() || NotrumpWithTheirSuitStopped()) return At::FirstJunction;
    Pass();
    return At::FirstJunction;
}

bool HcpInCappellettiWindow()
{
    return (RangeIs12To14() && HCP >= 10 && HCP <= 20) || (RangeIs15To17() && HCP >= 7 && HCP <= 17) ||
           (RangeIs16To18() && HCP >= 6 && HCP <= 16);
}

bool CappellettiDouble()
{
    const WideChar of = R.OppFirst.Strain;
    const bool major = (HeartLen == 4 && of != 'h') || (SpadeLen == 4 && of != 's');
    if (!(IsEnemyConvOn("CappellettiF") && SpadeLen < 7 && HeartLen < 7 && R.SideFirst.Level == '1' && ContractLevelChar() == '2' &&
          ContractStrain() == 'c' && OppsBidStrain() && OppFirstBidSuit() > 0 && major && HcpInCappellettiWindow() &&
          HasStopper(kClubs)))
        return false;
    R.Decided = true;
    MarkStaymanUsed();
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

} // namespace

At LebensohlGroup()
{
    if (!EntersLebensohl()) return CappellettiDouble() ? At::Done : At::FirstJunction;
    if (R.OppFirst.Level >= '3') return ThreeLevelOvercalls();
    return TwoLevelOvercalls();
}

} // namespace kestrix::ntr
