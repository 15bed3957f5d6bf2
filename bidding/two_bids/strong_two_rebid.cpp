// The strong two opener's rebid after partner's answer: notrump rebids and
// slam moves over the waiting answer, the auctions in which the opponents
// came in, the long-suit block with its level steps, and the balanced block.
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/unbid_suit_by_length.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TStrongRebid {
    i32 LS = 0, L = 0;
    WideChar LSL = 't';
    TCallRec LC, OFB, FB;
    i32 Len = 0;
    WideChar OLS = ' ';
    i32 OFBSuit = -1;
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TStrongRebid SR;

bool D() { return *SR.Decided; }
void Bid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *SR.Strain = strain;
    *SR.Decided = true;
}
bool BidNow(WideChar level, WideChar strain)
{
    Bid(level, strain);
    return true;
}
bool PassDecided()
{
    PassChosenF = true;
    *SR.Decided = true;
    return true;
}
bool PenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    *SR.Decided = true;
    return true;
}
bool StartRebidAceAsk()
{
    StartAceAsk(*SR.Decided, *SR.Strain);
    return true;
}
bool AgreeAndStartRebidAceAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return StartRebidAceAsk();
}
bool GerberAsk()
{
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(*SR.Decided, *SR.Strain);
    *SR.Decided = true;
    return true;
}
bool GrandSlamForce()
{
    Bid('5', 't');
    GrandSlamForceBidder = BidLetter;
    if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    return true;
}

bool OppsBidSuit() { return !(SR.OLS == ' ' || SR.OLS == 0 || SR.OLS == 'b'); }
bool LcIs(WideChar level, WideChar strain) { return CallIs(SR.LC, level, strain); }
bool LcPass() { return SR.LC.Level == '0' && SR.LC.Strain == 'b'; }
bool LcDouble() { return SR.LC.By == 'D'; }
bool LcNT() { return SR.LC.Strain == 't'; }
bool LsAKQ() { return SR.LS != 0 && RankAt(SR.LS, 1) == kAce && RankAt(SR.LS, 2) == kKing && RankAt(SR.LS, 3) == kQueen; }
bool LsTopQueenSecondTen() { return RankAt(SR.LS, 1) >= kQueen && RankAt(SR.LS, 2) >= kTen; }
WideChar FirstVoid() { return SuitOfLength(0); }
i32 OfbLen() { return LengthOf(SR.OFBSuit); }
bool OfbSuit() { return IsSuit(SR.OFBSuit); }
bool ByNeitherPartnerNorMe()
{
    const WideChar by = CurrentContract().By;
    return by != PartnerLetter() && by != BidLetter;
}
bool TwoDiamondWaiting() { return SR.LC.Strain == (IsConvOn("BenjF") ? 'h' : 'd'); }

// ---- Relays, doubles, slam tries and notrump over partner's answer ----

bool BenjaminRelay()
{
    if (!(!OppsBidSuit() && IsConvOn("BenjF") && SR.FB.Strain == 'c' && LcIs('2', 'd'))) return false;
    RebidByPlayingTricks(*SR.Decided, *SR.Strain);
    return D();
}

bool PartnersThreeLevelDouble()
{
    if (!(OppsBidSuit() && LcDouble() && SR.LC.Level == '3' && ContractLevel() == 3 && SR.OFB.Level == '3')) return false;
    if (OfbLen() <= 1 && (!IsNot4441() || IsFiveFourFourVoid())) {
        Bid(0, SR.OLS);
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else {
        Bid(0, SR.L < 1 ? 't' : SR.LSL);
    }
    return true;
}

bool GrandSlamForceOverPositive()
{
    if (!(!Prefs.Basic && SR.LS > 0 && !LcNT() && !SideStrongTwoAuction() && SR.Len >= 4 && AdjPts >= 25 &&
          PartnerRank(2) >= kJack && PartnerRank(3) != kQueen && OppsBidSuit() && LsAKQ() && OfbSuit() && OfbLen() == 0))
        return false;
    SetSideAgreedSuit(SR.LC.Strain);
    return GrandSlamForce();
}

bool NotrumpOverWaiting()
{
    const i32 tp = TotalPts;
    const bool points = tp == 23 || tp == 24 || (IsConvOn("T15_17") && (tp == 22 || (tp == 21 && Shape4333())));
    if (!(SideStrongTwoAuction() && ContractLevel() <= 3 && !(SR.LS == kDiamonds && SR.L >= 5) && points && SpadeLen < 5 && HeartLen < 5 &&
          (IsBalanced() || !IsNot5422())))
        return false;
    if (HCP < 26 && IsMinorSuit(SR.LS) && Shape4333()) {
        MarkJumpShift('t');
        return BidNow('3', 't');
    }
    return BidNow('1', 't');
}

bool SlamNotrumpOrDouble()
{
    if (TwoDiamondWaiting() && TotalPts >= 25 && LosingTricksX2() <= 2 && IsBalanced())
        return BidNow(LosingTricksX2() == 0 ? '7' : '6', 't');
    if (TwoDiamondWaiting() && OppsBidSuit() && SR.LSL == SR.OLS) return PenaltyDouble();
    if (SideStrongTwoAuction() && HCP >= 25 && HCP <= 27 && !HasVoid() && !HasSingleton() &&
        (SR.L <= 5 || (SR.L == 6 && !LsAKQ())) && (IsMinorSuit(SR.LS) || SR.LS == 0 || Shape4333()))
        return BidNow('3', 't');
    return false;
}

bool OverPartnersNotrump()
{
    if (!LcNT()) return false;
    const bool levelOk = ContractLevel() < 4 || (ContractLevel() == 4 && !IsConvOn("GerberF"));
    if (levelOk && SR.L >= 6 && !PartnerHoldsContract() && (HCP >= 23 || (HCP >= 18 && HasSingletonNotHonour())) &&
        CountAces() >= 2)
        return StartRebidAceAsk();
    const WideChar topEq = TopOfEqualLongSuits();
    if ((SR.L >= 5 && SR.LS != kClubs) || topEq != '0') {
        const WideChar s = SR.LS != 0 ? SR.LSL : topEq;
        SetSideFlag(true);
        const i32 single = LetterToSuit(FirstSingletonStrain());
        const bool slamA = !PartnerHoldsContract() && ContractLevel() == 4 && HasVoid() && HCP >= 21 && SR.L >= 6 &&
                           (CountAces() == 3 || (CountAces() == 2 && KingFirstOrSecond(SR.LS)));
        const bool slamB = SR.L >= 7 && SR.L + LongSuitQuality() >= 10 && AdjPts >= 25 && CountAces() >= 3 && IsSuit(single) &&
                           RankAt(single, 1) == kAce;
        return BidNow(slamA || slamB ? '6' : 0, s);
    }
    if (SpadeLen == 4 && HeartLen == 4) {
        MarkStaymanUsed();
        SetSideFlag(true);
        return BidNow(0, 'c');
    }
    return false;
}

// ---- Partner passed after the opponents came in ----

bool AcesAgainstTheirMajor()
{
    const i32 s = SR.OFBSuit;
    return IsMajorSuit(s) && ((CountAces() == 3 && LengthOf(s) == 0) || (CountAces() == 4 && LengthOf(s) <= 1));
}

bool AcesAgainstTheirSuit()
{
    const i32 s = SR.OFBSuit;
    return IsSuit(s) && ((CountAces() == 3 && LengthOf(s) == 0) || (CountAces() == 4 && LengthOf(s) <= 1));
}

bool ForcedAtGameByClubs();

bool AfterPartnersPass()
{
    if (!LcPass()) return false;
    if (IsMinorSuit(SR.LS) && HCP < 25 && AcesAgainstTheirMajor()) return ChoosePassAndStop();
    if (SR.LS > 0 && TotalPts >= 23 && AcesAgainstTheirSuit())
        return BidNow(Prefs.Advanced && LsAKQ() ? '6' : '1', SR.LSL);
    if (OfbSuit() && AdjPts >= 28 && ContractLevel() == 5 && ByNeitherPartnerNorMe() && SR.L >= 6 && LsAKQ() &&
        LosingTricksX2() <= 2)
        return BidNow('6', SR.LSL);
    const bool voidInTheirs = FirstVoid() == SR.OLS;
    if (SR.L >= 5 && OppsBidSuit() && ContractLevel() == 4 && OfbSuit() && AdjPts >= 32 && SR.L + LongSuitQuality() >= 9 &&
        ((OfbLen() <= 2 && HasFirmStopper(true)) || voidInTheirs))
        return BidNow('6', SR.LSL);
    if (SR.L >= 5 && IsMajorSuit(SR.LS) && OppsBidSuit() && (ContractLevel() < 4 || (ContractLevel() == 4 && CurrentContract().Strain < SR.LSL)) &&
        OfbSuit() && AdjPts >= 26 && SR.L + LongSuitQuality() >= 9 && ((OfbLen() <= 2 && StopsOppSuit(true)) || voidInTheirs))
        return BidNow('1', SR.LSL);
    if (OfbSuit() && TotalPts >= 24 && SR.L >= 7 && SR.L + LongSuitQuality() >= 11 && ContractLevel() == 5 && CurrentContract().Strain < SR.LSL)
        return BidNow('1', SR.LSL);
    if (OfbSuit() && TotalPts >= 21) {
        const WideChar topEq = TopOfEqualLongSuits();
        const i32 eq = LetterToSuit(topEq);
        const bool longSuit = ContractLevel() < 4 && SR.L >= 7 && SR.L + LongSuitQuality() >= 10;
        const bool eqSlam = IsSuit(eq) && CurrentContract().By != BidLetter && AdjPts >= 28 && CountAces() >= 3 &&
                            RankAt(eq, 3) >= kJack && StopsOppSuit(true);
        const bool aceSlam = ContractLevel() < 4 && SR.L >= 6 && CountAces() == 4 && AdjPts >= 25 && SR.L + LongSuitQuality() >= 10;
        if (!longSuit && !eqSlam && !aceSlam && HasGoodHoldingInBidSuit() && HasLengthInContractStrain())
            return PenaltyDouble();
    }
    const WideChar topEq = TopOfEqualLongSuits();
    if (OfbSuit() && HCP >= 25 && IsGameReached() && (SR.LS > 0 || topEq != '0') && PartnerIsPassedHand())
        return BidNow(0, SR.LS > 0 ? SR.LSL : topEq);
    return ForcedAtGameByClubs();
}

bool ForcedAtGameByClubs()
{
    if (!(SR.FB.Strain == 'c' && OppsBidSuit() && IsGameReached())) return false;
    const i32 ofl = Level(SR.OFB);
    const WideChar cs = CurrentContract().Strain;
    if (ofl >= 4 && AdjPts >= 25 && (ContractLevel() < 5 || (ContractLevel() == 5 && cs < SR.LSL))) {
        *SR.Strain = SR.LSL;
        *SR.Decided = true;
        const WideChar two = TwoSuiterLongSuit();
        const WideChar topEq = TopOfEqualLongSuits();
        if (ContractLevel() < 6 && HasVoid() && FirstVoid() == SR.OLS && CountAces() == 3 && SR.L >= 6 && SR.L + LongSuitQuality() >= 10) {
            Auction.NewLevel = '6';
        } else if (ContractLevel() == 4 && cs < SR.LSL) {
            Auction.NewLevel = '5';
            MarkJumpShift(*SR.Strain);
        } else if (ContractLevel() == 4 && IsMajorStrain(SR.OFB.Strain) &&
                   (topEq != '0' || (IsSuitStrain(two) && !(SR.OFB.Strain == 's' && two == 's')))) {
            *SR.Strain = 't';
            SideDblF = true;
            if (PartnerIsPassedHand() && RhoHasPassed()) Intervener = BidLetter;
            RecordSideTakeoutDbl();
        } else {
            Auction.NewLevel = '1';
        }
        return true;
    }
    if (ofl >= 4) {
        const WideChar by = CurrentContract().By;
        const bool notOurs = by != PartnerLetter() && by != BidLetter && by != 'D';
        if ((ofl == 4 || SR.OLS < SR.LSL) && SR.L >= 7 && LsAKQ()) return BidNow(0, SR.LSL);
        if (ofl == 4 && notOurs && SR.L >= 6 && SR.L + LongSuitQuality() >= 9 && FirstVoid() == cs) {
            Intervener = BidLetter;
            return BidNow(0, SR.LSL);
        }
        if (notOurs && HCP < 16) return PassDecided();
        return PenaltyDouble();
    }
    const WideChar topEq = TopOfEqualLongSuits();
    const WideChar nb = NewBiddableSuit();
    const bool lsOk = SR.L >= 6 && SR.LS > 0 && RankAt(SR.LS, 3) >= kJack;
    const bool eqOk = IsSuitStrain(topEq) && RankAt(LetterToSuit(topEq), 3) >= kQueen;
    const bool nbOk = IsSuitStrain(nb) && RankAt(LetterToSuit(nb), 3) >= kQueen;
    const bool shortThere = FirstVoid() == SR.OLS || FirstSingletonStrain() == SR.OLS;
    if (AdjPts >= 29 && CountAces() >= 2 && (lsOk || eqOk || nbOk) && (HasVoid() || HasSingleton()) && shortThere)
        return BidNow('6', SR.LS > 0 ? SR.LSL : eqOk ? topEq : nb);
    WideChar strain = *SR.Strain;
    if (StrongLongSuitBid(strain)) return BidNow('1', strain);
    PassChosenF = true;
    return true;
}

bool AgreementInLongestSuit()
{
    if (SR.LS > 0 && PartnerLastCallSuit() == SR.LS && (!SideStrongTwoAuction() || LcIs('3', 'd')) && !AceAskUnsuitable())
        return AgreeAndStartRebidAceAsk(SR.LC.Strain);
    return false;
}

bool WaitingAnswerContested()
{
    if (!(SR.L >= 5 && SideStrongTwoAuction() && ContractLevel() >= 3 && !PartnerHoldsContract())) return false;
    const WideChar cs = CurrentContract().Strain;
    const i32 q = SR.L + LongSuitQuality();
    if (ContractLevel() == 3 && HCP >= 21 && SR.L >= 6 && AdjPts >= 23 && LsTopQueenSecondTen()) return BidNow(0, SR.LSL);
    if (ContractLevel() == 3 && SR.L >= 6 && AdjPts >= 22 && (q >= 11 || (cs < SR.LSL && q >= 10))) return BidNow(0, SR.LSL);
    if (ContractLevel() == 4 && LcPass() && SR.L >= 7 && q >= 11 && LsTopQueenSecondTen()) {
        if (IsMinorSuit(SR.LS)) {
            if (cs < SR.LSL) MarkJumpShift(SR.LSL);
            return BidNow('5', SR.LSL);
        }
        return BidNow(0, SR.LSL);
    }
    const bool olsOther = OppsBidSuit() && SR.OLS != SR.LSL;
    if (ContractLevel() == 4 && !ContractDoubled() && LcPass() && SR.L >= 6 && q >= 10 && RankAt(SR.LS, 2) >= kTen && olsOther &&
        OfbLen() <= 1)
        return BidNow(0, SR.LSL);
    if (!Shape4333() && ((IsMajorSuit(SR.LS) && HCP >= 20 && HCP <= 24) || (IsMinorSuit(SR.LS) && HCP <= 27)) &&
        (!OppsBidSuit() || OfbLen() >= 2)) {
        if (LcPass()) MarkPenaltyDbl();
        MakeDoubleCall();
        *SR.Decided = true;
        return true;
    }
    if (ContractLevel() == 4 && LcPass() && SR.L >= 7 && olsOther && q >= 10 && LsTopQueenSecondTen() && HasVoid() &&
        FirstVoid() == SR.OLS)
        return BidNow(0, SR.LSL);
    const bool minorOrBlank = IsMinorStrain(SR.OLS) || !OppsBidSuit();
    const bool minorsStopped = HasStopper(kClubs) && HasStopper(kDiamonds);
    if (ContractLevel() <= 4 && HCP >= 25 && LcPass() && SR.L >= 5 && SR.OLS != SR.LSL && q >= 10 && LsTopQueenSecondTen() &&
        minorOrBlank && minorsStopped && CallIs(SR.OFB, '2', 't'))
        return BidNow(0, SR.LSL);
    const WideChar by = CurrentContract().By;
    if (ContractLevel() <= 3 && by != PartnerLetter() && by != 'D' && HCP >= 25 && q < 10 && !HasVoid() && minorOrBlank &&
        minorsStopped && Level(SR.OFB) >= 2 && StopsOppSuit(true))
        return BidNow(0, 't');
    if (ContractLevel() <= 4 && HCP >= 22 && OppOvercaller() != ' ' && SR.OLS != SR.LSL && LsTopQueenSecondTen() &&
        SR.OFB.Level == '3' && SR.OFB.Strain != 't' && OfbLen() <= 1 && LhoIsPassedHand())
        return BidNow(0, SR.LSL);
    return ChoosePassAndStop();
}

bool AgreementInPartnersMinor()
{
    if (!(SR.L >= 5 && SR.L <= 6 && IsMinorSuit(SR.LS) && (LcIs('3', 'c') || LcIs('3', 'd')) && SR.Len >= 4 &&
          PartnerRank(2) >= kTen && !HasVoid()))
        return false;
    const i32 aces = CountAces();
    const bool ok = aces >= 3 ||
                    (SR.LC.Strain == 'd' && (aces == 2 || (aces == 1 && KingFirstOrSecond(kDiamonds)))) ||
                    (SR.LC.Strain == 'c' && HasSingleton() && aces >= 2 && KingFirstOrSecond(kClubs));
    return ok && AgreeAndStartRebidAceAsk(SR.LC.Strain);
}

// ---- The long-suit block ----

WideChar ChooseLongSuitStrain()
{
    const WideChar lcs = SR.LC.Strain;
    const bool waiting = SideStrongTwoAuction();
    const bool clubsPartner = lcs == 'c';
    const i32 partnerSuit = LetterToSuit(lcs);
    const WideChar firstVoid = FirstVoid(), firstSingle = FirstSingletonStrain();
    if (AdjPts >= 20 && SR.Len >= 5 && OppsBidSuit() && !waiting && CountAces() >= 1 &&
        ((firstVoid == SR.OLS && (TwoOrMoreVoids() || HasSingleton())) ||
         (firstSingle == SR.OLS && (HasVoid() || TwoOrMoreSingletons())))) {
        Auction.NewLevel = '6';
        SetSideAgreedSuit(lcs);
        return lcs;
    }
    const bool ownLong = SR.L >= 6 && SR.LS != partnerSuit && SR.L + LongSuitQuality() >= 10;
    const i32 aces = CountAces();
    const bool acesOk = (clubsPartner && (aces >= 3 || (aces == 2 && KingFirstOrSecond(kClubs)))) ||
                        (!clubsPartner && (aces >= 2 || (aces == 1 && KingFirstOrSecond(partnerSuit))));
    if (!LcNT() && SR.Len >= 5 && !ownLong && !waiting && HasSingletonNotHonour() && acesOk) {
        AgreeAndStartRebidAceAsk(lcs);
        return *SR.Strain;
    }
    auto agreeMaybeAsk = [&] {
        SetSideAgreedSuit(lcs);
        if (AdjPts >= 24 && !AceAskUnsuitable()) {
            StartRebidAceAsk();
            return *SR.Strain;
        }
        return lcs;
    };
    if ((SR.L < 6 || IsMajorStrain(lcs)) && SR.Len >= 4 && PartnerRank(2) >= kJack && !waiting) return agreeMaybeAsk();
    const WideChar second = SecondFiveCardSuit();
    const i32 secondSuit = LetterToSuit(second);
    if (IsMinorSuit(SR.LS) && !waiting && IsSuitStrain(second) && second > SR.LSL && SR.L >= 6 &&
        RankAt(SR.LS, 4) == kJack && RankAt(secondSuit, 3) < kQueen)
        return SR.LSL;
    if (IsMinorSuit(SR.LS) && !waiting && IsMajorStrain(second) && RankAt(secondSuit, 2) >= kJack &&
        SR.L < LengthOf(secondSuit) + 2 && !LsAKQ())
        return second;
    if (AdjPts >= 24 && SR.LS > 0 && SR.LSL > lcs && SR.Len <= 3 && RankAt(SR.LS, 5) == kTen && !waiting && ContractLevel() <= 3 &&
        IsBalanced())
        return SR.LSL;
    if (SR.L == 5 && SR.Len >= 3 && !waiting && IsMajorSuit(SR.LS) && RankAt(SR.LS, 2) >= kJack &&
        (SR.Len >= 5 || SR.OLS == SR.LSL || OppOvercaller() == ' '))
        return agreeMaybeAsk();
    if (SR.L == 5 && SR.Len >= 3 && !waiting && IsMinorSuit(SR.LS) && lcs >= 'h' && lcs != 't') return agreeMaybeAsk();
    if (SR.L >= 7 && SR.Len < 3 && !waiting && IsMinorSuit(SR.LS) && LsAKQ() && lcs >= 'h' && lcs != 't' &&
        TwoOrMoreSingletons() && aces == 3 && !AceAskUnsuitable()) {
        AgreeAndStartRebidAceAsk(lcs);
        return *SR.Strain;
    }
    return SR.LS > 0 ? SR.LSL : TopOfEqualLongSuits();
}

void LevelSteps(WideChar& s)
{
    const WideChar lcs = SR.LC.Strain;
    const bool waiting = SideStrongTwoAuction();
    const i32 sSuit = LetterToSuit(s);
    const i32 q = SR.L + LongSuitQuality();
    // After a double, with their suit bid and 26 to 31 points: the level by
    // strength. Otherwise a waiting answer may turn a diamond choice into a
    // higher five-card suit.
    if (LcDouble() && s != 'b' && OppsBidSuit() && AdjPts >= 26 && AdjPts <= 31) {
        const bool shortness = HasVoid() || HasSingleton();
        if (AdjPts >= 28 && RankAt(sSuit, 5) == kTen && ContractLevel() >= 4 && shortness && CountAces() >= 3) Auction.NewLevel = '6';
        else if ((AdjPts >= 29 && s < 'h') || (AdjPts >= 28 && ContractLevel() >= 4 && shortness)) Auction.NewLevel = '5';
        else if (SR.L < 8 && q <= 10) Auction.NewLevel = '1';
        else Auction.NewLevel = '4';
    } else {
        const WideChar other = OtherFiveCardSuit();
        if (IsSuitStrain(other) && other >= 'h' && s == 'd' && waiting && AdjPts >= 26 && !(SR.L >= 7 && q >= 11))
            s = other;
        else
            SetSideFlag(true);
    }
    // No second suit over a waiting answer: notrump, a jump in a solid
    // long minor, a jump shift or the lowest level. Otherwise the long suit,
    // notrump or partner's suit.
    const WideChar cs = CurrentContract().Strain;
    if (SecondSuitNum() == 0 && !LcDouble() && waiting) {
        const bool shapeSlam = SR.L >= 6 && RankAt(SR.LS, 3) >= kTen && HasSingletonNotHonour() && CountAces() >= 3;
        if (ContractLevel() <= 3 && TotalPts >= 23 && TotalPts <= 25 && SR.L < 7 && IsMinorSuit(SR.LS) && !HasVoid() &&
            !shapeSlam) {
            Auction.NewLevel = '2';
            s = 't';
        } else if (SR.L >= 8 && IsMinorSuit(SR.LS) && LsAKQ() && ContractLevel() < 4 && TotalPts >= 25) {
            Auction.NewLevel = static_cast<WideChar>(CurrentContract().Level + ((cs > s || s == 'd') ? 2 : 1));
            MarkSideJumpBid();
            if (!TwoDiamondWaiting() || SR.LC.Level != '2') SetSideAgreedSuit(SR.LSL);
        } else if (SR.L >= 7 && q >= 12 && !OppsBidSuit() && TotalPts >= 25) {
            Auction.NewLevel = static_cast<WideChar>(CurrentContract().Level + (cs < SR.LSL ? 1 : 2));
            MarkJumpShift(s);
            SetSideCallFlag();
            SetSideFlag(false);
            SetSideAgreedSuit(SR.LSL);
        } else {
            Auction.NewLevel = '1';
            ClearSideCallFlag();
            SetSideFlag(false);
            BlackwoodAlert = false;
        }
    } else if (SR.LS > 0 && SR.LSL > lcs && SR.Len < 3 && RankAt(SR.LS, 2) >= kJack && SR.L >= 5 && !waiting && ContractLevel() <= 3) {
        s = SR.LSL;
    } else if (IsMinorSuit(SR.LS) && !waiting && SR.Len < 4 && SR.L < 6 && ContractLevel() <= 3 &&
               ((lcs < 'h' && (SR.L < 5 || SR.Len >= 3 || RankAt(SR.LS, 3) < kJack)) ||
                (OppsBidSuit() && ContractLevel() == 2 && OfbSuit() && RankAt(SR.OFBSuit, 1) == kAce))) {
        s = 't';
    } else if (IsMinorSuit(SR.LS) && lcs >= 'h' && lcs != 't' && SR.Len >= 4 && GerberAsker != BidLetter &&
               BlackwoodAsker != BidLetter && (SR.L < 6 || q < 10)) {
        s = lcs;
        SetSideAgreedSuit(lcs);
    }
    // A long solid suit: kept, bid, or agreed with a jump.
    const bool longMinor = (SR.L >= 8 && RankAt(SR.LS, 2) == kKing) || (SR.L >= 7 && LsAKQ());
    const bool keep = !waiting && !OppsBidSuit() && s < lcs && longMinor && LcIs('3', 'd') && SR.LS == kClubs;
    if (!keep) {
        if (!OppsBidSuit() && s == SR.LSL && s != lcs && SR.L >= 7 && !LcNT() && lcs != SR.LSL && TotalPts >= 23 &&
            IsMajorSuit(SR.LS)) {
            // The long major stands.
        } else if (!waiting && !OppsBidSuit() && s != lcs && TotalPts >= 22 && SR.L >= 7 && q >= 11 &&
                   (SR.LC.Level == '2' || (Level(SR.LC) <= 3 && SR.LSL > lcs))) {
            s = SR.LSL;
        } else if (!OppsBidSuit() && s != lcs && (TotalPts >= 25 || IsMajorSuit(SR.LS)) && longMinor) {
            SetSideAgreedSuit(s);
            Auction.NewLevel = static_cast<WideChar>(CurrentContract().Level + (s > lcs ? 1 : 2));
            if (s == 'c') MarkSideJumpBid();
            else MarkJumpShift(s);
        }
    }
    // A balanced hand with a solid minor rebids notrump; a strong hand with
    // a void in their suit and three aces bids a slam in partner's suit;
    // over a waiting answer and a pass, the four level with three aces.
    const i32 hcpLow = IsConvOn("T15_17") ? 22 : 23;
    if (!waiting && s <= 'd' && ContractLevel() == 2 && LsAKQ() && HCP >= hcpLow && HCP <= 24 && SpadeLen < 5 && HeartLen < 5 &&
        (IsBalanced() || !IsNot5422())) {
        Auction.NewLevel = '1';
        s = 't';
    } else if (!waiting && s != lcs && ContractLevel() >= 4 && ByNeitherPartnerNorMe() && CurrentContract().By != 'D' && SR.L < 7 &&
               SR.LSL != lcs && (SR.LS == 0 || RankAt(SR.LS, 3) < kQueen) && AdjPts >= 28 && HasVoid() &&
               FirstVoid() == SR.OLS && CountAces() == 3 && PartnerRank(2) == kKing && SR.Len >= 3 &&
               !(lcs == 'd' && Level(SR.LC) <= 2)) {
        Auction.NewLevel = '6';
        s = lcs;
        SetSideAgreedSuit(lcs);
    } else if (waiting && LcPass() && ContractLevel() < 4 && ByNeitherPartnerNorMe() && CurrentContract().By != 'D' && AdjPts >= 28 &&
               CountAces() >= 3 && RankAt(LetterToSuit(s), 3) >= kJack && StopsOppSuit(true)) {
        Auction.NewLevel = '4';
    }
}

void LongSuitBlock()
{
    Auction.NewLevel = '1';
    WideChar s = ChooseLongSuitStrain();
    LevelSteps(s);
    *SR.Strain = s;
    *SR.Decided = true;
}

// ---- The balanced block ----

bool PointsForTwoNotrumpRules() { return AdjPts >= 24 || (AdjPts >= 20 && (HasSingleton() || HasVoid())); }

void BalancedBlock()
{
    const WideChar lcs = SR.LC.Strain;
    const bool waiting = SideStrongTwoAuction();
    const i32 aces = CountAces();
    if (LcNT() && TotalPts >= 25 && SR.L <= 7 && IsMinorSuit(SR.LS)) {
        GerberAsk();
        return;
    }
    if (AdjPts >= 27 && !LcNT() && !waiting && SR.Len >= 4 && PartnerRank(2) < kQueen &&
        (aces == 4 || (aces == 3 && PartnerRank(1) >= kQueen))) {
        SetSideAgreedSuit(lcs);
        GrandSlamForce();
        return;
    }
    if (!waiting && !LcPass() && TotalPts >= 24 &&
        (aces == 4 || (aces == 3 && (HasVoid() || HasSingleton() || HasSuitHeadedByKing()))) && IsBalanced() &&
        !PartnerPenaltyDoubled() && (lcs < 'h' || lcs == 't' || SR.Len < 3)) {
        Bid(TotalPts >= 28 ? '7' : '6', 't');
        return;
    }
    if (ContractLevel() <= 3 && lcs == 'c' && IsBalanced()) {
        Bid('1', 't');
        return;
    }
    if (!(lcs == 'd' && Level(SR.LC) < 3) && ContractLevel() <= 4 && HCP >= 24 && SR.Len >= 3 && aces == 4 && OppsBidSuit() &&
        !HasVoid()) {
        AgreeAndStartRebidAceAsk(lcs);
        return;
    }
    if (Level(SR.LC) >= 3 && !LcNT() && OppsBidSuit() && SR.Len >= 3 && aces >= 2 && HCP >= 20 &&
        HasSingletonNotHonour() && !AceAskUnsuitable()) {
        AgreeAndStartRebidAceAsk(lcs);
        return;
    }
    if (!waiting && lcs == 'h' && SR.Len >= 4 && !LcDouble() && HCP >= 23 && PartnerJumpShifted() &&
        IsConvOn("BenjF")) {
        AgreeAndStartRebidAceAsk('h');
        return;
    }
    if (!waiting && !LcNT() && SR.Len >= 4 && AdjPts >= 25 && SR.LS == 0 && !OppsBidSuit() && !LcDouble() &&
        aces == 4 && !AceAskUnsuitable()) {
        AgreeAndStartRebidAceAsk(lcs);
        return;
    }
    if (!waiting && !LcNT() && SR.Len >= 3 && HCP >= 20 && !LcDouble()) {
        Bid('1', lcs);
        SetSideAgreedSuit(lcs);
        return;
    }
    if ((LcIs('3', 'c') || LcIs('3', 'd')) && TotalPts >= 23) {
        Bid('3', 't');
        return;
    }
    const WideChar two = TwoSuiterLongSuit();
    if (LcIs('2', 't') && IsSuitStrain(two) && two != SR.OLS && SR.LS > 0 && RankAt(SR.LS, 2) >= kQueen &&
        PointsForTwoNotrumpRules()) {
        Bid('3', two);
        return;
    }
    if (LcIs('2', 't') && SR.L >= 6 && RankAt(SR.LS, 2) >= kQueen && PointsForTwoNotrumpRules()) {
        GerberAsk();
        return;
    }
    if (LcIs('2', 't') && ContractLevel() == 2 && SR.L >= 5 && SR.LS == kClubs && (SpadeLen >= 4 || HeartLen >= 4) &&
        PointsForTwoNotrumpRules()) {
        MarkStaymanUsed();
        SetSideFlag(true);
        Bid(0, 'c');
        return;
    }
    if (!waiting && IsMinorStrain(lcs) && ContractLevel() <= 3 && (SR.Len >= 4 || (SR.Len == 3 && PartnerRank(1) >= kQueen)) &&
        AdjPts >= 20) {
        Bid(0, lcs);
        SetSideAgreedSuit(lcs);
        return;
    }
    if (!waiting && HCP >= 23 && HCP <= 24 && ContractLevel() == 2 && CurrentContract().Strain != 't' && IsBalanced() && SR.Len < 3) {
        Bid(0, 't');
        return;
    }
    const bool shape = (IsFiveFourFourVoid() && OfbSuit() && OfbLen() == 0) ||
                       (!IsNot4441() && OfbLen() <= 1 && !HasSingletonKQJ());
    if (HCP >= 23 && ContractLevel() < 5 && CurrentContract().By != BidLetter && CurrentContract().Strain != 't' && OppsBidSuit() && LcPass() &&
        shape) {
        Bid(0, SR.OLS);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        return;
    }
    if (waiting && ContractLevel() <= 3 && !OppsBidSuit() && HCP >= 22 && !IsNot4333()) {
        Bid('1', 't');
        return;
    }
    if (ContractLevel() <= 3 && OppsBidSuit() && LcDouble() && ContractDoubled() && HCP >= 22 && IsBalanced() &&
        StopsOppSuit(true)) {
        Bid('1', 't');
        return;
    }
    if ((ContractDoubled() && LeadDirDbl && SR.LS == 0) ||
        (!IsNot4432() && !(PartnerIsPassedHand() && HCP < 24))) {
        UnbidSuitByLength(*SR.Decided, *SR.Strain);
        return;
    }
    const i32 single = LetterToSuit(FirstSingletonStrain());
    const bool singleAce = IsSuit(single) && RankAt(single, 1) == kAce;
    if (!waiting && CallIs(CurrentContract(), '2', 't') && !OppsBidSuit() && HCP >= 22 && !IsNot5332() && IsMinorSuit(SR.LS)) {
        Bid('4', 't');
        MarkSideJumpBid();
    } else if (waiting && ContractLevel() <= 3 && QuickTricks >= 5 && !OppsBidSuit() && HCP >= 21 && HCP <= 22 && !IsNot4441() &&
               aces >= 3 && singleAce) {
        Bid('1', 't');
    } else if (waiting && ContractLevel() <= 3 && QuickTricks >= 5 && !OppsBidSuit() && !IsNot4441() && HCP >= 23 &&
               CountStoppedSuits(true) >= 3 && !singleAce) {
        Bid('6', 't');
    }
}

} // namespace

void RebidAfterStrongTwo(bool& decided, WideChar& strain)
{
    SR = TStrongRebid{};
    SR.Decided = &decided;
    SR.Strain = &strain;
    SR.LS = LongestSuit();
    SR.L = LongestSuitLen();
    SR.LSL = SR.LS == 0 ? 't' : SuitToLetter(SR.LS);
    SideLastCall(SR.LC);
    LenInSideLastCallSuit(SR.Len);
    SR.OLS = OppLastSuit();
    OppFirstBid(SR.OFB);
    SR.OFBSuit = OppFirstBidSuit();
    SideFirstBid(SR.FB);

    using Rule = RuleOf<>;
    static constexpr Rule kRules[] = {
        BenjaminRelay,      PartnersThreeLevelDouble, GrandSlamForceOverPositive, NotrumpOverWaiting,
        SlamNotrumpOrDouble, OverPartnersNotrump,     AfterPartnersPass,          AgreementInLongestSuit,
        WaitingAnswerContested, AgreementInPartnersMinor,
    };
    for (Rule rule : kRules) {
        if (rule()) return;
        if (decided || PassChosenF) return;
    }
    const bool longSuit = (SR.L >= 5 && !(LcNT() && SR.LS == kClubs)) || TopOfEqualLongSuits() != '0';
    if (longSuit) LongSuitBlock();
    else BalancedBlock();
}

} // namespace kestrix
