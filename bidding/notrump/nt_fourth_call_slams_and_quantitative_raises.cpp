// The notrump side's fourth call, the second half of the game and slam
// rules: small and grand slams, quantitative notrump raises, ace asks after
// transfers, long-suit slam tries over partner's 3NT and the game bids after
// a lead-directing double. Each rule applies only while nothing is decided;
// a few fall through to the next rule when their inner test fails.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/common/side_suit_with_honour.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

constexpr auto& Bid = FourthBid;
constexpr auto& BidAt = FourthBidAt;
constexpr auto& PassRecordKept = FourthPassRecordKept;
constexpr auto& Ask = FourthAsk;
constexpr auto& GerberAsk = FourthGerberAsk;
constexpr auto& PlainAsk = FourthPlainAsk;
constexpr auto& BidOrPass = FourthBidOrPass;

bool NoLevel(const TCallRec& c) { return LevelOf(c) == 0; }
bool ThreeNT(const TNTFourth& v) { return CallIs(v.LastCall, '3', 't'); }
bool Agreed(const TNTFourth& v) { return v.Agreed != 'b' && v.Agreed != ' '; }
bool TwoAcesOrOneWithKing(i32 suit) { return CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(suit)); }
bool FirstSingletonIsAce()
{
    const WideChar s = SuitOfLength(1);
    return IsSuitStrain(s) && HandRank(LetterToSuit(s), 1) == kAce;
}
// A singleton, unless the only ace is that singleton.
bool SingletonNotTheOnlyAce() { return HasSingleton() && !(CountAces() == 1 && FirstSingletonIsAce()); }

bool MajorSlamAfterTwoNT(TNTFourth& v)
{
    const bool values = (!RangeIs12To14() && AdjPts >= 12 && TotalPts >= 11) || (RangeIs12To14() && AdjPts >= 15 && TotalPts >= 14) ||
                        (TransferDoneF && v.LenInLast >= 3 && AdjPts >= 12 && HasSingleton() && !HasSingletonKQJ());
    if (ContractLevel() >= 6 || !values || !IsMajorStrain(v.Agreed) || !IsGameReached() || v.OpenBid.Level != '2') return false;
    const bool grand = !TransferDoneF && IsConvOn("JTBF") &&
                       ((!RangeIs12To14() && AdjPts >= 15 && TotalPts >= 12) || (RangeIs12To14() && AdjPts >= 18 && TotalPts >= 15));
    BidAt(v, grand ? '7' : '6', v.Agreed);
    return true;
}

bool SixNTWithSingletonAce(TNTFourth& v)
{
    if (Agreed(v) || !TransferDoneF || !ThreeNT(v) || !AtLeastByRange(HCP, 21, 18, 17) || v.LongLen >= 6 || !HasSingleton())
        return false;
    if (!FirstSingletonIsAce()) return false;
    BidAt(v, '6', 't');
    return true;
}

bool SixNTWithSideHonours(TNTFourth& v)
{
    const bool points = (RangeIs12To14() && TotalPts >= 22) || (RangeIs15To17() && TotalPts >= 19) ||
                        (RangeIs16To18() && TotalPts >= 18);
    if (!TransferDoneF || !IsGameReached() || !ThreeNT(v) || !points || v.LongLen >= 6 || HasVoid() ||
        v.FourthBid.Strain == v.Agreed || !FindSideSuitWithHonour())
        return false;
    BidAt(v, '6', 't');
    return true;
}

bool FiveNTWithTwoSuits(TNTFourth& v)
{
    const bool points = HCP >= 18 || (!RangeIs15To17() && HCP >= 15) || (!RangeIs16To18() && HCP >= 14);
    if (!Prefs.Advanced || !TransferDoneF || !StrainIsBlank(v.OppFirst) || !ThreeNT(v) || !points || Agreed(v) ||
        !HasVoid() || HasSingleton())
        return false;
    const WideChar other = OtherFourCardSuitJackUp();
    if (other == 'b') return false;
    if (HandSuitLen(LetterToSuit(other)) < 5 || !HasTwoStrongSideSuits()) return false;
    MarkSideJumpBid();
    BidAt(v, '5', 't');
    return true;
}

bool GerberWithFiveFour(TNTFourth& v)
{
    if (!TransferDoneF || !IsConvOn("RKCF") || !IsGameReached() || !ThreeNT(v) || !AtLeastByRange(HCP, 20, 17, 16) || Agreed(v) ||
        HasVoid() || !IsFiveFour() || OtherFourCardSuitJackUp() == 'b')
        return false;
    GerberAsk(v);
    return true;
}

bool SideSuitWithShortness(TNTFourth& v)
{
    if (!TransferDoneF || !IsGameReached() || !ThreeNT(v) || !AtLeastOrStrongRange(TotalPts, 20, 17) || v.LongLen >= 6 ||
        !(HasVoid() || HasSingleton()) || v.FourthBid.Strain == v.Agreed || !FindSideSuitWithHonour())
        return false;
    SetSideCallFlag();
    Bid(v, SuitToLetter(ChosenSuit));
    return true;
}

bool SixInUnbidFiveCardSuit(TNTFourth& v)
{
    if (IsConvOn("JTBF") || !HasJumpShifted() || !AtLeastOrStrongRange(AdjPts, 20, 17) || !ThreeNT(v)) return false;
    const WideChar five = UnbidFiveCardSuit();
    if (!IsSuitStrain(five) || five >= v.RespBid.Strain) return false;
    BidAt(v, '6', five);
    return true;
}

bool QuantitativeSixNT(TNTFourth& v)
{
    const bool points = TotalPts >= 20 || (!RangeIs12To14() && (TotalPts >= 17 || (TotalPts >= 16 && !IsNot4333())));
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const bool brozelRun = BidLetter == v.OpenBid.By && v.OppFirst.By == 'D' && PartnerIsPassedHand() &&
                           IsEnemyConvOn("BrozelF") && !StrainIsBlank(oppSecond);
    if (!IsGameReached() || !ThreeNT(v) || !points || v.LongLen >= 6 || brozelRun) return false;
    BidAt(v, '6', 't');
    return true;
}

bool SlamOverFourLevelTransfer(TNTFourth& v)
{
    if (!IsConvOn("JTBF") || !IsGameReached() || v.StaymanUsed || v.OpenBid.Level != '2' || v.RespBid.Level != '4' ||
        !IsSuitStrain(v.RespBid.Strain) || Agreed(v) || !AtLeastOrStrongRange(TotalPts, 16, 13))
        return false;
    if (v.LenInLast >= 4 && IsSuitStrain(v.LastCall.Strain)) {
        SetSideAgreedSuit(v.LastCall.Strain);
        BidAt(v, '6', v.LastCall.Strain);
    } else if ((v.LongLen < 6 || CountAces() == 0) && v.LongLen < 8) {
        BidAt(v, '6', 't');
    } else {
        BidAt(v, '6', v.LongLetter);
    }
    return true;
}

bool GerberOverOpenersThree(TNTFourth& v)
{
    if (!NoLevel(v.OppFirst) || TransferDoneF || v.LongLen >= 7 || !IsGameReached() || v.StaymanUsed || ContractLevel() != 3 ||
        v.LastCall.By != v.OpenBid.By || Agreed(v) || !AtLeastByRange(HCP, 19, 16, 15))
        return false;
    GerberAsk(v);
    return true;
}

bool AskOverStrongTwo(TNTFourth& v)
{
    if (!IsConvOn("TwoStrongBidF") || v.OpenBid.Level != '2' || !Agreed(v) || AdjPts < 10 || AceAskUnsuitable())
        return false;
    Ask(v);
    return true;
}

bool NotrumpOverMinorSlam(TNTFourth& v)
{
    if (!IsGameReached() || v.StaymanUsed || v.LastCall.Level != '6' || !IsMinorStrain(v.LastCall.Strain) ||
        !CallIs(v.RespBid, '4', 't') || v.LenInLast >= 4)
        return false;
    BidAt(v, '1', 't');
    return true;
}

bool AskInAgreedSuit(TNTFourth& v)
{
    const bool kqj = HasSingletonKQJ();
    const bool points = AdjPts >= 22 || (!kqj && AdjPts >= 20) ||
                        (RangeIs15To17() && (AdjPts >= 19 || (!kqj && AdjPts >= 17))) ||
                        (RangeIs16To18() && (AdjPts >= 18 || (!kqj && AdjPts >= 16)));
    if (!IsGameReached() || v.LastCall.Strain != v.Agreed || !TransferDoneF || !Agreed(v) || !points ||
        !(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) || AceAskUnsuitable())
        return false;
    Ask(v);
    return true;
}

bool LongSuitOverCappelletti(TNTFourth& v)
{
    if (!IsEnemyConvOn("CappellettiF") || ContractLevel() != 3 || !IsGameReached() || v.StaymanUsed ||
        !CallIs(v.OppFirst, '2', 'c'))
        return false;
    if (v.LongLen >= 7) {
        Bid(v, v.LongLetter);
        return true;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || HandSuitLen(LetterToSuit(top)) < 6) return false;
    const WideChar second = SecondSuitChar();
    if (!IsSuitStrain(second)) return false;
    if (second == 'c') {
        Auction.NewLevel = '5';
        JumpShiftedBy(BidSeat) = true;
    }
    Bid(v, second);
    return true;
}

bool LongOrTwoSuits(const TNTFourth& v) { return v.LongLen >= 7 || TopOfEqualLongSuits() != '0'; }
bool TopEqualSix()
{
    const WideChar top = TopOfEqualLongSuits();
    return top != '0' && HandSuitLen(LetterToSuit(top)) >= 6;
}

bool LongSuitsAfterTransfer(TNTFourth& v)
{
    if (!TransferDoneF || !Agreed(v) || !AtLeastByRange(AdjPts, 20, 17, 16) || ContractLevel() != 3 ||
        v.LastCall.Strain != 't' || !LongOrTwoSuits(v))
        return false;
    if (!(StrainIsBlank(v.OppFirst) || TopEqualSix())) return false;
    BidLongSuitOrAskAces(v);
    return true;
}

bool LongSuitsOverTheirDefence(TNTFourth& v)
{
    const WideChar s = v.OppFirst.Strain;
    const bool defence = ((IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && v.OppFirst.By == 'D') ||
                         (IsEnemyConvOn("LandyF") && (s == 'd' || s == 'h' || s == 's')) ||
                         ((IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("AstroF")) &&
                          (s == 'h' || s == 's')) ||
                         IsConvOn("JTBF") || (IsEnemyConvOn("Transf_overF") && s > 'c' && s != ' ');
    if (!defence || !AtLeastByRange(AdjPts, 20, 17, 16) || ContractLevel() != 3 || v.LastCall.Strain != 't' ||
        !LongOrTwoSuits(v))
        return false;
    if (!(StrainIsBlank(v.OppFirst) || TopEqualSix())) return false;
    BidLongSuitOrAskAces(v);
    return true;
}

bool MajorOverPartnersThreeNT(TNTFourth& v)
{
    if (TransferDoneF || !CallIs(Auction.Contract, '3', 't') || !PartnerHoldsContract() || StrainIsBlank(v.OppFirst) ||
        v.StaymanUsed || v.LongLen < 6 || !IsMajorSuit(v.LongSuit) || HandRank(v.LongSuit, 1) < kJack ||
        AdjPts < 10 || v.LongLetter == v.OppFirst.Strain || StopsOppSuit(true))
        return false;
    BidAt(v, '1', v.LongLetter);
    return true;
}

bool AskAfterJumpShift(TNTFourth& v)
{
    const WideChar s = v.OppFirst.Strain;
    const bool theirs = s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't';
    if (IsConvOn("LebensohlF") || !HasJumpShifted() || !theirs || ContractLevel() != 4 ||
        Auction.Contract.Strain != v.Agreed || PartnerLetter() != v.OpenBid.By || !IsMajorStrain(v.Agreed) ||
        !AtLeastByRange(AdjPts, 21, 18, 17) || !(CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing())))
        return false;
    PlainAsk(v);
    return true;
}

bool GameInAgreed(const TNTFourth& v) { return Agreed(v) && IsGameReached() && Auction.Contract.Strain == v.Agreed; }

bool PassOverBrozel(TNTFourth& v)
{
    if (OppOvercaller() == ' ' || !IsEnemyConvOn("BrozelF") || !GameInAgreed(v) || !PartnerIsPassedHand() ||
        !BelowForTheRange(AdjPts, 25, 22, 21))
        return false;
    PassRecordKept(v);
    return true;
}

bool SlamTryInAgreedGame(TNTFourth& v)
{
    if (!GameInAgreed(v) || !(!v.StaymanUsed || LevelOf(v.OppFirst) >= 3) || !AtLeastByRange(AdjPts, 19, 16, 15))
        return false;
    if (CountAces() < 2) {
        const bool oneAceControls = CountAces() == 1 && KingFirstOrSecond(SideAgreedSuitNum()) &&
                                    (HasVoid() || (HasSingleton() && !HasSingletonKQJ()) || FindAceDoubletonSideSuit());
        if (!oneAceControls) return false;
    }
    const WideChar fourth = v.FourthBid.Strain;
    if (TransferDoneF && IsSuitStrain(fourth) && fourth != v.Agreed && HandSuitLen(LetterToSuit(fourth)) >= 4 &&
        HandRank(LetterToSuit(fourth), 1) <= kQueen)
        return false;
    if (!AceAskUnsuitable()) {
        PlainAsk(v);
    } else if (ContractLevel() == 5 && IsMinorStrain(v.Agreed) && TransferDoneF && v.LastCall.Strain == v.Agreed &&
               !IsConvOn("MajOnly") && AtLeastByRange(AdjPts, 21, 18, 17) && CountAces() >= 2) {
        Bid(v, v.Agreed);
    } else if (v.LastCall.Strain == v.Agreed && ContractLevel() >= 6) {
        PassRecordKept(v);
    } else {
        const WideChar cue = AceControlCueBid();
        if (cue == '0' || cue == fourth || !IsSuitStrain(cue)) {
            PassRecordKept(v);
        } else {
            MarkSideCueBid();
            Bid(v, cue);
        }
    }
    return true;
}

bool FiveOfLongMinor(TNTFourth& v)
{
    if (!IsMinorSuit(v.LongSuit) || !ThreeNT(v) || v.LongLen < 7 || !AtLeastByRange(AdjPts, 16, 13, 12) ||
        !IsConvOn("MajOnly"))
        return false;
    BidAt(v, '5', v.LongLetter);
    return true;
}

bool LongSuitAfterTransfer(TNTFourth& v)
{
    if (!TransferDoneF || !ThreeNT(v) || !((v.LongLen >= 6 && IsMajorSuit(v.LongSuit)) || v.LongLen >= 7)) return false;
    if (v.RespBid.By == 'Z' && v.OppFirst.By == 'D' && v.LongLen <= 7 && IsMinorSuit(v.LongSuit)) return false;
    if (IsMinorSuit(v.LongSuit)) Auction.NewLevel = '5';
    Bid(v, v.LongLetter);
    return true;
}

bool AgreedAfterPenaltyDouble(TNTFourth& v)
{
    if (ContractLevel() != 3 || !TransferDoneF || !PenaltyDblFlag || !ThreeNT(v) || !HasVoid() ||
        !AtLeastByRange(AdjPts, 13, 10, 9))
        return false;
    Auction.NewLevel = '1';
    BidOrPass(v, v.Agreed);
    return true;
}

bool SixWithShape(TNTFourth& v)
{
    if (!Agreed(v) || !TransferDoneF || !IsGameReached() || v.StaymanUsed || v.LongLen < 7 || !AtLeastByRange(AdjPts, 22, 19, 18) ||
        !(TwoOrMoreVoids() || (HasSingleton() && HasVoid())))
        return false;
    BidAt(v, '6', v.Agreed);
    return true;
}

bool GerberWithStoppedMinor(TNTFourth& v)
{
    if (IsConvOn("JTBF") || !CallIs(Auction.Contract, '3', 't') || !PartnerHoldsContract() || !StrainIsBlank(v.OppFirst) ||
        !AtLeastByRange(HCP, 17, 14, 13) || v.LongLen < 6 || !IsMinorSuit(v.LongSuit) || CountStoppedSuits(false) != 4)
        return false;
    if (!TwoAcesOrOneWithKing(v.LongSuit) || !FirstSingletonIsAce()) return false;
    ClearSideNTAuction();
    GerberAsk(v);
    return true;
}

bool BlackwoodWithSingleton(TNTFourth& v)
{
    if (!IsConvOn("BlackWoodF") || !TransferDoneF || ContractLevel() != 4 || !IsSuitStrain(Auction.Contract.Strain) ||
        !PartnerHoldsContract() || !AtLeastByRange(AdjPts, 20, 17, 16) || v.LongSuit != 0 || !IsMajorStrain(v.Agreed) ||
        v.Agreed != v.LastCall.Strain || v.LenInLast < 5 || !HasSingleton() || HasSingletonKQJ())
        return false;
    ClearSideNTAuction();
    PlainAsk(v);
    return true;
}

bool AskWithLongMinorAndVoid(TNTFourth& v)
{
    if (!TransferDoneF || IsConvOn("MajOnly") || v.LongLen < 6 || !IsMinorSuit(v.LongSuit) || !ThreeNT(v) ||
        !HasVoid() || !AtLeastByRange(AdjPts, 16, 13, 12))
        return false;
    if (!TwoAcesOrOneWithKing(v.LongSuit)) return false;
    if (IsConvOn("BlackWoodF")) SwitchSideToGerber();
    PlainAsk(v);
    return true;
}

bool GerberWithDiamonds(TNTFourth& v)
{
    if (v.LongSuit != kDiamonds) return false;
    if (LongSuitQuality() + v.LongLen < 10 || !ThreeNT(v) || v.LongLen < 6 || !AtLeastByRange(AdjPts, 19, 16, 15) ||
        !(CountAces() >= 3 || (CountAces() == 2 && HandRank(kDiamonds, 2) == kKing)) ||
        !(IsConvOn("MajOnly") || !IsConvOn("JTBF")))
        return false;
    GerberAsk(v);
    return true;
}

bool AskWithLongAgreedMajor(TNTFourth& v)
{
    if (v.OpenBid.Level != '2' || ContractLevel() >= 5 || Auction.Contract.Strain != v.Agreed || HasVoid() ||
        v.StaymanUsed || !IsMajorStrain(v.Agreed) || v.LenInLast < 6 || AdjPts < 11)
        return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()))) return false;
    SetSideAgreedSuit(v.LastCall.Strain);
    Ask(v);
    return true;
}

bool AskOverTwoNTAgreed(TNTFourth& v)
{
    if (!Agreed(v) || v.LastCall.Strain != v.Agreed || !TransferDoneF || v.OpenBid.Level != '2' || AdjPts < 10 ||
        CountAces() < 2 || AceAskUnsuitable())
        return false;
    Ask(v);
    return true;
}

bool GerberWithMinorAndJumpShift(TNTFourth& v)
{
    if (!ThreeNT(v) || v.StaymanUsed || !StrainIsBlank(v.OppFirst) || AdjPts < 19 || v.LongLen < 6 ||
        !IsMinorSuit(v.LongSuit) || !IsConvOn("MajOnly") || !HasJumpShifted() || !HasVoid() || CountAces() < 2)
        return false;
    GerberAsk(v);
    return true;
}

bool AgreedOneNT(const TNTFourth& v)
{
    return Agreed(v) && v.LastCall.Strain == v.Agreed && TransferDoneF && v.OpenBid.Level == '1';
}

bool AskWithTrumpQueen(TNTFourth& v)
{
    if (!AgreedOneNT(v)) return false;
    if (CountAces() == 0 || !HasTrumpQueen() || !AtLeastByRange(AdjPts, 20, 17, 16) || !HasSingleton() || HasSingletonKQJ() ||
        !SingletonNotTheOnlyAce() || AceAskUnsuitable())
        return false;
    Ask(v);
    return true;
}

bool AskAfterOwnJumpShift(TNTFourth& v)
{
    if (!IsGameReached() || !StrainIsBlank(v.OppFirst) || IsConvOn("JTBF") || !Agreed(v) || v.Agreed != v.LastCall.Strain ||
        !HasJumpShifted() || v.LenInLast < 6 || IsMinorSuit(v.LongSuit) || !AtLeastByRange(AdjPts, 21, 18, 17))
        return false;
    if (LongSuitQuality() + v.LongLen < 10 || ContractLevel() >= 5 || HasVoidInUnbidSuit() ||
        HasWeakDoubletonInUnbidSuit())
        return false;
    PlainAsk(v);
    return true;
}

bool LongSuitAgreed(TNTFourth& v)
{
    if (!IsGameReached() || !Agreed(v) || v.Agreed != v.LastCall.Strain || !TransferDoneF || v.OpenBid.Level != '1' ||
        v.LongLen < 6)
        return false;
    if (LongSuitQuality() + v.LongLen < 10 || !AtLeastByRange(AdjPts, 16, 13, 12)) return false;
    SetSideAgreedSuit(v.LongLetter);
    Bid(v, v.LongLetter);
    return true;
}

bool GerberWithEqualSuits(TNTFourth& v)
{
    if (v.OpenBid.Level != '1' || Agreed(v) || !ThreeNT(v) || !TransferDoneF ||
        !(v.OppFirst.By == 'D' || IsEnemyConvOn("NaturalF")) || !RangeIs12To14() || AdjPts < 20 || TopOfEqualLongSuits() == '0' ||
        HandSuitLen(LetterToSuit(TopOfEqualLongSuits())) < 5)
        return false;
    GerberAsk(v);
    return true;
}

bool AskWithLongTrumpKing(TNTFourth& v)
{
    if (!AgreedOneNT(v)) return false;
    if (CountAces() == 0 || !AtLeastByRange(AdjPts, 20, 17, 16) || !SingletonNotTheOnlyAce()) return false;
    if (v.LongLen < 7 || v.Agreed != v.LongLetter || HandRank(v.LongSuit, 2) != kKing) return false;
    Ask(v);
    return true;
}

bool AgreedMinorAtFive(TNTFourth& v)
{
    if (v.OpenBid.Level != '1' || !IsMinorStrain(v.Agreed) || v.RespBid.Level != '3' || TransferDoneF ||
        ContractLevel() != 5 || !StrainIsBlank(v.OppFirst) || !AtLeastByRange(AdjPts, 20, 17, 16) || CountAces() < 2 ||
        !HasJumpShifted() || !SideJumpBid())
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool PassInAgreedGame(TNTFourth& v)
{
    if (!Agreed(v) || !IsGameReached() || !(!v.StaymanUsed || LevelOf(v.OppFirst) >= 3)) return false;
    PassAndDecide(v);
    return true;
}

bool CueInAgreedMinor(TNTFourth& v)
{
    if (!v.StaymanUsed || IsGameReached() || !IsMinorStrain(v.Agreed) || v.LastCall.Level != '4' ||
        !AtLeastOrStrongRange(AdjPts, 16, 13) || v.LongLen < 6 || HandRank(v.LongSuit, 3) < kTen ||
        AceControlCueBid() == '0')
        return false;
    if (StrainIsBlank(v.OppFirst)) {
        const WideChar cue = AceControlCueBid();
        MarkSideCueBid();
        BidOrPass(v, cue);
    } else {
        Bid(v, v.Agreed);
    }
    return true;
}

bool SixInAgreedMinor(TNTFourth& v)
{
    if (ContractLevel() != 4 || !IsMinorStrain(v.Agreed) || TransferDoneF || v.LastCall.Strain != v.Agreed ||
        !AtLeastByRange(AdjPts, 21, 18, 17) || CountAces() < 2)
        return false;
    BidAt(v, '6', v.Agreed);
    return true;
}

bool FourLevelMinor(TNTFourth& v)
{
    if (IsGameReached() || v.LastCall.Level != '4' || !IsMinorStrain(v.LastCall.Strain) || !AtLeastOrStrongRange(AdjPts, 15, 12) ||
        v.LongLen < 6 || OppOvercaller() != ' ' || !(v.OpenBid.Level != '3' || !Prefs.Advanced))
        return false;
    const bool long_ = (IsMinorStrain(v.Agreed) || v.Agreed == 'b') && TransferDoneF &&
                       (v.RespBid.Strain == 'd' || v.RespBid.Strain == 'h') && HandRank(v.LongSuit, 2) >= kJack;
    const WideChar strain = long_ ? v.LongLetter : v.Agreed;
    if (strain == v.Agreed && TransferDoneF && AtLeastByRange(AdjPts, 21, 18, 17) && v.LongLen >= 6 &&
        v.Agreed == v.LongLetter && CountAces() >= 2 && (HasVoid() || HasSingleton())) {
        Auction.NewLevel = '6';
        if (v.LastCall.Strain == v.Agreed) MarkSideJumpBid();
    }
    BidOrPass(v, strain);
    return true;
}

bool LeadDoubleNamesSuit() { return LeadDirDblBid.Suit != 0; }

// The game level for a long suit after the lead-directing double.
void LevelAfterLeadDouble(const TNTFourth& v, bool needLength)
{
    if ((!needLength || v.LenInLast >= 6) && AtLeastOrStrongRange(AdjPts, 13, 10) && ContractLevel() <= 4) {
        Auction.NewLevel = '4';
        if (ContractLevel() == 2) MarkSideJumpBid();
    } else if (AtLeastOrStrongRange(AdjPts, 9, 6) && ContractLevel() < 4) {
        Auction.NewLevel = '1';
    }
}

bool OwnLeadDoubleGame(TNTFourth& v)
{
    if (IsGameReached() || Doubler != BidLetter || !TransferDoneF || !LeadDoubleNamesSuit()) return false;
    v.Strain = v.LastCall.Strain;
    SetSideAgreedSuit(v.Strain);
    LevelFixedF = true;
    if (v.LenInLast >= 6 && AtLeastByRange(TotalPts, 20, 17, 16) && !AceAskUnsuitable()) {
        StartAceAsk(v.Decided, v.Strain);
        ClearSideNTAuction();
        BidOrPass(v, v.Strain);
        return true;
    }
    LevelAfterLeadDouble(v, true);
    BidOrPass(v, v.Strain);
    return true;
}

bool PartnersLeadDoubleGame(TNTFourth& v)
{
    if (IsGameReached() || Doubler != PartnerLetter() || !TransferDoneF || !LeadDoubleNamesSuit()) return false;
    SetSideAgreedSuit(v.LongLetter);
    LevelAfterLeadDouble(v, false);
    LevelFixedF = true;
    BidOrPass(v, v.LongLetter);
    return true;
}

bool SpadeSlamTry(const TNTFourth& v)
{
    return PartnerHoldsContract() && !v.StaymanUsed && TransferDoneF && IsMajorStrain(v.Agreed) &&
           v.Agreed == v.LongLetter && v.OpenBid.Level == '1' && v.RespBid.Level == '2' && CallIs(v.LastCall, '3', 's');
}

bool AskWithSpadeFit(TNTFourth& v)
{
    if (v.LongSuit != LetterToSuit(v.LastCall.Strain) || CountAces() < 2 || !HasSingleton() || HasSingletonKQJ() ||
        !SpadeSlamTry(v))
        return false;
    const bool points = AdjPts >= 21 || (RangeIs15To17() && AdjPts >= 18) || (RangeIs16To18() && HCP >= 17);
    if (!(v.FourthBid.Strain < v.Agreed) || !points || IsGameReached()) return false;
    SetSideAgreedSuit(v.LastCall.Strain);
    PlainAsk(v);
    return true;
}

bool RaiseSpadeFit(TNTFourth& v)
{
    if (!SpadeSlamTry(v) || v.LongLen < 5 || !(v.FourthBid.Strain < v.Agreed) || !AtLeastByRange(AdjPts, 13, 10, 9) || IsGameReached())
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool VoidCueInAgreedMajor(TNTFourth& v)
{
    if (!TransferDoneF || !IsMajorStrain(v.Agreed) || v.Agreed != v.LastCall.Strain || v.OpenBid.Level != '1' ||
        !HasVoid() || ContractLevel() >= 4 || !AtLeastByRange(HCP, 17, 14, 13))
        return false;
    const WideChar voidSuit = SuitOfLength(0);
    if (IsSuitStrain(voidSuit) && voidSuit < v.Agreed) {
        MarkSuitCueBid(voidSuit);
        MarkSideCueBid();
        Bid(v, voidSuit);
    } else {
        Bid(v, v.Agreed);
    }
    return true;
}

using Rule = RuleOf<TNTFourth>;

const Rule kSecondHalf[] = {
    MajorSlamAfterTwoNT,     SixNTWithSingletonAce,   SixNTWithSideHonours,     FiveNTWithTwoSuits,
    GerberWithFiveFour,      SideSuitWithShortness,   SixInUnbidFiveCardSuit,   QuantitativeSixNT,
    SlamOverFourLevelTransfer, GerberOverOpenersThree, AskOverStrongTwo,        NotrumpOverMinorSlam,
    AskInAgreedSuit,         LongSuitOverCappelletti, LongSuitsAfterTransfer,   LongSuitsOverTheirDefence,
    MajorOverPartnersThreeNT, AskAfterJumpShift,      PassOverBrozel,           SlamTryInAgreedGame,
    FiveOfLongMinor,         LongSuitAfterTransfer,   AgreedAfterPenaltyDouble, SixWithShape,
    GerberWithStoppedMinor,  BlackwoodWithSingleton,  AskWithLongMinorAndVoid,  GerberWithDiamonds,
    AskWithLongAgreedMajor,  AskOverTwoNTAgreed,      GerberWithMinorAndJumpShift, AskWithTrumpQueen,
    AskAfterOwnJumpShift,    LongSuitAgreed,          GerberWithEqualSuits,     AskWithLongTrumpKing,
    AgreedMinorAtFive,       PassInAgreedGame,        CueInAgreedMinor,         SixInAgreedMinor,
    FourLevelMinor,          OwnLeadDoubleGame,       PartnersLeadDoubleGame,   AskWithSpadeFit,
    RaiseSpadeFit,           VoidCueInAgreedMajor,
};

} // namespace

void NTFourthGroupBLater(TNTFourth& v)
{
    RunWhileOpen(v, NTFourthOpen, kSecondHalf);
}

} // namespace kestrix
