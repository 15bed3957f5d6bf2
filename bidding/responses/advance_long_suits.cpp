// The first group of the advancer's main run over a suit opening: a very
// long suit of the bidder's own, raises when partner has been outbid at or
// near game, partner's 3NT over a three-level opening, four-card raises of
// weak hands, the limit-raise and three-level cue bids, and the passes of
// two passed hands.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

bool SupportOrJackDoubleton(const AdvanceFrame& f) { return f.Len >= 3 || (f.Len == 2 && CurSuitRank(1) >= kJack); }
bool FourOrJackThree(const AdvanceFrame& f) { return f.Len >= 4 || (f.Len == 3 && HandRank(f.SideFirstSuitNo, 1) >= kJack); }

bool VeryLongSuit(AdvanceFrame& f)
{
    if (f.LongSuitLen < 8 || LongSuitScore(f.LongSuitLen) < 10 || IsGameReached()) return false;
    WideChar level = '4';
    if (ContractLevelChar() == '4') level = '1';
    else if (ContractLevelChar() <= '2' && f.LongSuitNo >= 3) level = LongSuitScore(f.LongSuitLen) < 11 ? '4' : '5';
    Auction.NewLevel = level;
    f.Strain = f.LongSuitCh;
    if (level == '4') {
        MarkJumpShift(f.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
    }
    LevelFixedF = true;
    return BidAndStoreSecondBid(f);
}

bool FiveLevelAfterPartnersDouble(AdvanceFrame& f)
{
    if (f.Len < 5 || !IsConvOn("ModernTkOutResponseF") || !OppMadeTakeoutDbl() || Doubler != PartnerLetter() || AdjPts < 18 ||
        f.SideLast.Strain > 'd')
        return false;
    f.FiveLevelRaise = true;
    return BidPartnerStrain(f);
}

bool AceAskOverThreeLevelOpening(AdvanceFrame& f)
{
    if (!Prefs.Advanced || f.Len < 4 || f.SideLast.Level != '4' || f.SideLast.Strain == 't' || AdjPts < 16 || f.OppFirst.Level != '3' ||
        CountAces() < 1 || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return BidAndStoreSecondBid(f);
}

bool SlamOverFourLevelOpening(AdvanceFrame& f)
{
    if (f.OppFirst.Level != '4' || !Prefs.Advanced || f.Len < 4 || f.SideLast.Level != '4' || f.SideLast.Strain == 't' || AdjPts < 15)
        return false;
    const i32 theirs = OppFirstBidSuit();
    if (!IsSuit(theirs) || !(!Holds(theirs, 1) || (HandRank(theirs, 1) == kAce && !Holds(theirs, 2)))) return false;
    Auction.NewLevel = '6';
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    return BidAndStoreSecondBid(f);
}

bool RaiseWhenOutbidAtGame(AdvanceFrame& f)
{
    if (!IsGameReached() || ContractLevelChar() > '4' || PartnerHolds() || f.SideLast.Level < '3' || !IsBidLevel(f.SideLast.Level) || AdjPts < 11 ||
        !SupportOrJackDoubleton(f))
        return false;
    const WideChar by = Auction.Contract.By;
    if (OppAgreedSuit() >= 'h' && OppAgreedSuit() != 'b' && ContractStrain() > f.SideLast.Strain && ContractLevelChar() == '4' && by != PartnerLetter() &&
        by != BidLetter && by != 'D' && AdjPts < 15)
        return false;
    return BidPartnerStrain(f);
}

bool PartnersThreeNotrump(AdvanceFrame& f)
{
    if (!CallIs(f.SideLast, '3', 't') || f.OppFirst.Level != '3') return false;
    const bool shortness = HasVoid() || HasSingleton();
    if (TotalPts >= 13 && IsBalanced()) return Bid(f, 't', '1', false);
    if ((f.LongSuitLen >= 6 || (f.LongSuitLen == 5 && HandRank(f.LongSuitNo, 3) >= kTen)) && TotalPts >= 7 && f.LongSuitNo >= 1 &&
        f.LongSuitNo < 3)
        return Bid(f, f.LongSuitCh, '1', false);
    if (f.LongSuitNo == 0 && TotalPts >= 10 && shortness) {
        ResponderFirstCall(f.Done, f.Strain);
        if (f.Done) return BidAndStoreSecondBid(f);
        return Pass();
    }
    if (f.LongSuitNo > 0 && TotalPts >= 10 && !OppsFirstBidThreePlus() && shortness) return Bid(f, f.LongSuitCh, '1', false);
    return Pass();
}

bool MajorRaiseOverTheirGame(AdvanceFrame& f)
{
    if (!Prefs.Advanced || !IsGameReached() || PartnerHolds() || Auction.Contract.By == BidLetter || AdjPts < 9 || f.Len < 4 ||
        f.SideLast.Level < '2' || !IsBidLevel(f.SideLast.Level) || f.SideLast.Strain < 'h' || f.SideLast.Strain == 't')
        return false;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain))) return false;
    return BidPartnerStrain(f);
}

bool RaiseWithFifteenOverGame(AdvanceFrame& f)
{
    if (!IsGameReached() || ContractStrain() >= f.SideLast.Strain || TotalPts < 15 || f.Len < 3 || f.SideLast.Strain < 'h' || f.SideLast.Strain == 't')
        return false;
    return BidPartnerStrain(f);
}

bool RaiseWithJackSecondOverGame(AdvanceFrame& f)
{
    if (!IsGameReached() || ContractLevelChar() != '4' || AdjPts < 14 || f.SideLast.Strain < 'h' || f.SideLast.Strain == 't' || f.Len < 3 ||
        CurSuitRank(2) < kJack || ContractStrain() >= f.SideLast.Strain)
        return false;
    return BidPartnerStrain(f);
}

bool SacrificeNotVulnerable(AdvanceFrame& f)
{
    const WideChar by = Auction.Contract.By;
    if (ContractLevelChar() != '4' || by == PartnerLetter() || by == 'D' || by == 'Z' || by == BidLetter || f.Len < 4 || f.SideLast.Strain < 'h' ||
        f.SideLast.Strain == 't' || ContractStrain() >= f.SideLast.Strain || IsSideVul())
        return false;
    return BidPartnerStrain(f);
}

// Pass at game with fifteen or fewer unless a five-card suit may be bid.
bool PassAtGame(AdvanceFrame& f)
{
    if (!IsGameReached() || TotalPts > 15) return false;
    if (f.LongSuitNo > 0 && ContractStrain() <= f.LongSuitCh && TotalPts >= 9 && f.LongSuitLen >= 5) return false;
    return Pass();
}

bool TwoSuiterGameRaise(AdvanceFrame& f)
{
    if (TopOfEqualLongSuits() == '0' || ContractLevelChar() >= '4' || f.SideLast.Strain < 'h' || f.SideLast.Strain == 't' || f.Len < 5 ||
        !(HasVoid() || HasSingleton()))
        return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool PassOppositePassedPartner(AdvanceFrame& f)
{
    if (TotalPts > 11 || f.Len < 4 || f.SideFirstSuitNo > 2 || ContractLevelChar() != '2' || !PartnerIsPassedHand() || !PartnerHolds() || OppRound() < 2)
        return false;
    return Pass();
}

bool CueBidWithVoidInOpening(AdvanceFrame& f)
{
    if (!Prefs.Advanced || IsGameReached() || !PartnerHolds() || ContractLevelChar() != '1' || HCP < 8 || AdjPts >= 16 || f.Len != 4 ||
        f.SideFirstSuitNo > 2 || SuitOfLength(0) != f.OppFirst.Strain)
        return false;
    return CueBidOppSuitAndStop();
}

bool ThreeLevelCueBid(AdvanceFrame& f)
{
    if (!PartnerHolds() || f.LongSuitNo != 0 || AdjPts < 12 || f.Len < 4 || f.SideFirstSuitNo > 2 || ContractLevelChar() != '1' || LosingTricksX2() != 16 ||
        HasVoid() || HasSingleton())
        return false;
    Auction.NewLevel = '3';
    SetSideCallFlag();
    f.Strain = f.OppFirst.Strain;
    SetSideAgreedSuit(f.SideLast.Strain);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return BidAndStoreSecondBid(f);
}

bool FourCardRaiseOfWeakHand(AdvanceFrame& f)
{
    if (TotalPts > 11 || f.Len < 4 || f.SideFirstSuitNo > 2 || ContractLevelChar() > '2') return false;
    if (AdjPts >= 12 && PartnerHolds() && !IsSideVul()) {
        f.JumpRaise = true;
        return BidPartnerStrain(f);
    }
    if (Prefs.Advanced && PartnerHolds() && ContractLevelChar() == '1' && IsPassedHand() && AdjPts >= 10 && AdjPts <= 12 && IsConvOn("LmtRF")) return CueBidOppSuitAndStop();
    if (Prefs.Advanced && f.Len >= 5) {
        const bool keepLow = HCP < 10 && f.Len == 5 && CurSuitRank(1) < kJack && CallIs(f.OppSecond, '1', 't') && IsPassedHand();
        if (!keepLow) f.GameRaise = true;
        return BidPartnerStrain(f);
    }
    return BidPartnerStrain(f);
}

bool PassedPairRaiseWithQueenSecond(AdvanceFrame& f)
{
    const WideChar by = Auction.Contract.By;
    if (AdjPts < 11 || f.Len < 3 || CurSuitRank(2) < kQueen || ContractLevelChar() > '2' || by == PartnerLetter() || by == 'D' ||
        f.OppFirst.Strain == f.OppSecond.Strain || !BothPassedHands())
        return false;
    return BidPartnerStrain(f);
}

bool OwnSuitVoidInPartners(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || OppsFirstBidStrongTwo() || f.OppSecond.By != ' ' || !PartnerHolds() || f.Len != 0 || ContractLevelChar() != '2' || AdjPts < 14)
        return false;
    if (HandRank(f.LongSuitNo, 2) < kNine || HandRank(f.LongSuitNo, 1) < kQueen || f.LongSuitCh == f.OppFirst.Strain || f.OppFirst.Strain >= 'h')
        return false;
    if (!StopsOppSuit(true) && !AtMost(f.OppLastSuitNo, 2)) return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool PassedPairPassesShortSupport(AdvanceFrame& f)
{
    if (TotalPts > 11 || !BothPassedHands()) return false;
    if (!((f.SideLast.Strain < 'h' && f.Len <= 3) || (f.SideLast.Strain >= 'h' && f.Len < 3))) return false;
    return Pass();
}

bool RaiseWithSeventeenOverPreempt(AdvanceFrame& f)
{
    if (AdjPts < 17 || f.OppSecond.Level != ' ' || f.OppFirst.Level != '3' || f.SideLast.Strain == f.LongSuitCh || !FourOrJackThree(f) ||
        f.LongSuitNo == f.OppLastSuitNo || f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) < kJack || SideOvercaller() != PartnerLetter())
        return false;
    return BidPartnerStrain(f);
}

bool OwnMajorOverPartnersMinor(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || OppsFirstBidStrongTwo() || f.OppSecond.Strain != ' ' || ContractLevelChar() != '3' || f.Len >= 4 || !PartnerHolds() ||
        f.SideLast.Strain >= 'h' || HCP < 13 || f.LongSuitNo < 1 || f.LongSuitNo > 2 || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 8 || LongSuitScore(f.LongSuitLen) >= 10)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool JumpShiftInOwnMajor(AdvanceFrame& f)
{
    if (TotalPts < 15 || f.OppSecond.Level != ' ' || f.SideLast.Strain == f.LongSuitCh || !FourOrJackThree(f) ||
        f.LongSuitNo == f.OppLastSuitNo || f.LongSuitNo < 1 || f.LongSuitNo > 2 || f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) < kJack)
        return false;
    return JumpShiftInLongSuit(f);
}

bool PassedPairPassesLowValues(AdvanceFrame& f)
{
    if (ContractLevelChar() < '2' || AdjPts > 11 || f.Len >= 6 || f.SideFirstSuitNo > 2 || !BothPassedHands()) return false;
    if (AdjPts >= 10 && f.Len >= 3 && ContractLevelChar() == '2' && ContractStrain() < f.SideLast.Strain) return false;
    return Pass();
}

} // namespace

bool LongSuitsAndGameRaises(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        VeryLongSuit,
        FiveLevelAfterPartnersDouble,
        AceAskOverThreeLevelOpening,
        SlamOverFourLevelOpening,
        RaiseWhenOutbidAtGame,
        PartnersThreeNotrump,
        MajorRaiseOverTheirGame,
        RaiseWithFifteenOverGame,
        RaiseWithJackSecondOverGame,
        SacrificeNotVulnerable,
        PassAtGame,
        TwoSuiterGameRaise,
        PassOppositePassedPartner,
        CueBidWithVoidInOpening,
        ThreeLevelCueBid,
        FourCardRaiseOfWeakHand,
        PassedPairRaiseWithQueenSecond,
        OwnSuitVoidInPartners,
        PassedPairPassesShortSupport,
        RaiseWithSeventeenOverPreempt,
        OwnMajorOverPartnersMinor,
        JumpShiftInOwnMajor,
        PassedPairPassesLowValues,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::advance
