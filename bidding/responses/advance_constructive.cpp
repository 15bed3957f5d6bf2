// The advancer's constructive values when partner has not jump-shifted: the
// first answers for every hand (notrump over their agreed weak two, the
// ace-king suit, the cue bid with three aces, notrump over their three-level
// major), the block for hands other than eight points (mostly after an
// opposing weak two), and the hands of exactly eight points, which always
// end in a call.
#include "bidding/competitive/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

// Four cards in partner's suit, or three with the given honour on top.
bool SupportWithHonour(const AdvanceFrame& f, i32 rank) { return f.Len >= 4 || (f.Len == 3 && CurSuitRank(1) >= rank); }
bool ThreeInMajorOffAcol(const AdvanceFrame& f)
{
    return f.Len >= 4 || (f.Len == 3 && f.SideLast.Strain >= 'h' && !IsConvOn("ACOLF"));
}
bool WeakTwoNotStrong() { return !OppsFirstBidStrongTwo(); }

// ---- The first run.

bool NotrumpOverTheirAgreedWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || PartnerHolds() || f.SideLast.Strain >= 'h' || f.SideLast.Level != '3' ||
        ContractLevelChar() > '3' || HCP < 6 || HasVoid() || !OppsAgreedAStrain() || !StopsOppSuit(true))
        return false;
    return Bid(f, 't', '1', true);
}

bool AceKingSuit(AdvanceFrame& f)
{
    const i32 suit = AceKingFiveCardSuit();
    if (TotalPts < 8 || TotalPts > 11 || f.Len != 4 || ContractLevelChar() >= '3' || !OppsAgreedAStrain() || !OppFirstBidByLHO() || suit <= 0) return false;
    return Bid(f, SuitToLetter(suit), '1', true);
}

bool CueBidWithThreeAces(AdvanceFrame& f)
{
    if (f.LongSuitLen > 6 || AdjPts < 20 || f.OppFirst.Level != '3' || ContractLevelChar() != '3' || f.SideFirst.Level != '3' || !PartnerHolds() ||
        f.Len < 4 || CountAces() < 3)
        return false;
    CueBidOppSuit();
    return true;
}

bool NotrumpOverTheirThreeLevelMajor(AdvanceFrame& f)
{
    if (HCP <= 8 || f.OppFirst.Level != '3' || f.OppFirst.Strain < 'h' || f.SideLast.Strain >= 'h' || !OppsMadeNoSecondBid(f) || ContractLevelChar() != '3')
        return false;
    const bool voidInOpening = SuitOfLength(0) == f.OppFirst.Strain;
    if (!SupportWithHonour(f, kQueen) || f.LongSuitLen >= 6 || (HasVoid() && !voidInOpening)) return false;
    if (!StopsOppSuit(true) && !voidInOpening) return false;
    return Bid(f, 't', '1', false);
}

// ---- Hands other than eight points.

bool NotrumpWithAcesOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.LongSuitLen >= 6 || CountAces() < 2 || ContractLevelChar() != '3' || TotalPts < 12 || f.Len >= 2 || !HasFirmStopper(false))
        return false;
    return Bid(f, 't', '1', false);
}

bool OwnLongSuitOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Level < '3' || PartnerHolds() || ContractLevelChar() > '4' || AdjPts < 16 || f.Len >= 4 || f.LongSuitLen < 7 ||
        LongSuitScore(f.LongSuitLen) < 11 || f.LongSuitCh >= f.SideLast.Strain)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool RaiseOverTheirWeakTwoBid(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Level < '3' || PartnerHolds() || ContractLevelChar() > '4' || AdjPts < 10 || !SupportWithHonour(f, kJack))
        return false;
    return BidPartnerStrain(f);
}

bool RaiseOfPartnersThreeLevelCall(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Level != '3' || !OppsMadeNoSecondBid(f) || !PartnerHolds() || AdjPts < 9 || !ThreeInMajorOffAcol(f)) return false;
    return BidPartnerStrain(f);
}

bool NotrumpOrPassOppositeNotrump(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain != 't' || ContractLevelChar() > '3' || f.OppFirst.Strain == 'c' || TotalPts > 15 || f.LongSuitLen > 6 ||
        f.LongSuitNo < 3)
        return false;
    if (TotalPts > 8) return Bid(f, 't', '1', false);
    return Pass();
}

bool NotrumpWithAllStopped(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || ContractLevelChar() != '3' || f.Len >= 5 || f.SideLast.Level != '3' || TotalPts < 12 ||
        f.SideLast.Strain >= 'h' || HasVoid() || HasSingleton())
        return false;
    if (!StopsOppSuit(true) || CountStoppedSuits(true) < 3 || !HasStopper(f.OppLastSuitNo)) return false;
    return Bid(f, 't', '1', false);
}

bool ThreeOrFourBelowPartner(const AdvanceFrame& f) { return ContractLevelChar() == '3' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain); }

bool RaiseAtThreeOrFour(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !ThreeOrFourBelowPartner(f) || AdjPts < 10 || !ThreeInMajorOffAcol(f)) return false;
    return BidPartnerStrain(f);
}

bool RaiseOverTheirWeakTwoDiamonds(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Level != '3' || f.OppFirst.Strain != 'd' || !ThreeOrFourBelowPartner(f) || f.SideLast.Strain < 'h' ||
        f.Len < 2 || QuickTricks < 1 || !OppsAgreedAStrain() || IsConvOn("ACOLF"))
        return false;
    return BidPartnerStrain(f);
}

bool CueBidOfTheirWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || OppsAgreedAStrain() || IsPassedHand()) return false;
    const bool overHearts = f.SideLast.Strain == 's' && ContractLevelChar() == '2' && f.OppFirst.Strain == 'h' && LosingTricksX2() <= 14;
    const bool overSpades = f.SideLast.Strain == 'h' && ContractLevelChar() == '3' && f.OppFirst.Strain == 's' && LosingTricksX2() <= 16;
    if (!overHearts && !overSpades) return false;
    f.Strain = f.OppFirst.Strain;
    SetSideAgreedSuit(f.SideLast.Strain);
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool RaiseOfMajorOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain < 'h' || !(ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < f.SideLast.Strain))) return false;
    if (!(f.Len >= 3 || (f.Len == 2 && CurSuitRank(2) >= kTen)) || f.LongSuitLen >= 8) return false;
    if (f.LongSuitLen == 7 && f.LongSuitNo < 3 && LongSuitScore(f.LongSuitLen) >= 10) return false;
    if (LosingTricksX2() <= 18) {
        f.GameRaise = true;
        if (f.SideLast.Level == '2') MarkSideJumpBid();
    }
    return BidPartnerStrain(f);
}

bool PassedHandNotrumpWithVoid(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !PartnerHolds() || f.SideLast.Level != '3' || ContractLevelChar() != '3' || HCP < 6 || !HasVoid() ||
        OppsAgreedAStrain() || !StopsOppSuit(true) || !IsPassedHand())
        return false;
    return Bid(f, 't', '1', true);
}

bool PassedHandNotrumpWithFirmStopper(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !PartnerHolds() || f.SideLast.Level != '3' || f.Len >= 3 || ContractLevelChar() != '3' || HCP < 11 ||
        OppsAgreedAStrain() || HasSingleton() || HasVoid() || !HasFirmStopper(true) || !IsPassedHand())
        return false;
    return Bid(f, 't', '1', false);
}

bool OwnLongSuitOppositeThreeLevel(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !WeakTwoNotStrong() || ContractLevelChar() != '3' || f.Len >= 2 || !PartnerHolds() || f.SideLast.Strain == 't' || HCP < 10 ||
        f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool FiveCardMajorOverTheirAgreedSuit(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || ContractLevelChar() != '3' || PartnerHolds() || ContractDoubled() || TotalPts < 9 || TotalPts > 12 || !CallIs(f.SideLast, '2', 't') ||
        !OppsAgreedAStrain() || !AtMost(f.OppLastSuitNo, 1))
        return false;
    const bool hearts = f.OppLastSuitNo != kHearts && HeartLen >= 5 && HandRank(kHearts, 2) >= kQueen;
    const bool spades = f.OppLastSuitNo != kSpades && SpadeLen >= 5 && HandRank(kSpades, 2) >= kQueen;
    if (!hearts && !spades) return false;
    return Bid(f, hearts ? 'h' : 's', '1', true);
}

bool RaiseOverTheirGameInTheirSuit(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !WeakTwoNotStrong() || ContractLevelChar() != '4' || f.Len < 4 || TotalPts <= 8 || ContractStrain() >= f.SideLast.Strain || PartnerHolds() ||
        ContractDoubled() || f.SideLast.Level != '2' || !OppsAgreedAStrain() || !AtMost(f.OppLastSuitNo, 2) || CurSuitRank(2) < kJack ||
        IsSideVul())
        return false;
    Bid(f, f.SideLast.Strain, '1', true);
    SetSideAgreedSuit(f.SideLast.Strain);
    return true;
}

bool PassWithModerateValues(AdvanceFrame& f)
{
    if (!f.OppWeakTwo && SplinterBid.Bidder == ' ') return false;
    if (ContractLevelChar() < '3' || TotalPts < 9 || TotalPts > 12 || (f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10)) return false;
    return Pass();
}

// ---- Hands of exactly eight points (always a call).

bool EightPoints(AdvanceFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    const TCallRec& o1 = f.OppFirst;
    const TCallRec& o2 = f.OppSecond;
    if (PartnerHolds() && ContractLevelChar() >= '3' && AdjPts < 13 && !(CallIs(f.SideLast, '3', 't') && PreemptBidder != ' ' && PreemptBidder != f.SideLast.By))
        return Pass();
    if (f.Len >= 4 && AdjPts > 10 && !PartnerHolds() &&
        (ContractLevelChar() == '3' || (sl == o2.Strain && f.Len >= 5 && !Prefs.Basic && IsEnemyConvOn("TwoWeakBidF")))) {
        if (!(f.Len < 5 && ContractStrain() < sl && AdjPts < 13 && IsSideVul())) {
            if (AdjPts > 14 && sl <= 'd') f.FiveLevelRaise = true;
            else f.GameRaise = true;
        }
        return BidPartnerStrain(f);
    }
    if (ContractLevelChar() == '1' && AdjPts > 10 && f.LongSuitLen >= 6 && f.Len <= 4 && sl < 'h' && f.LongSuitNo < 3 && LongSuitScore(f.LongSuitLen) >= 9 && !IsSideVul())
        return Bid(f, f.LongSuitCh, '1', true);
    if (ContractLevelChar() < '3' && (f.Len >= 4 || (f.Len == 3 && f.SideFirstSuitNo <= 2))) return BidPartnerStrain(f);
    if (f.LongSuitNo != 0 && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 2) >= kJack && f.LongSuitCh > sl && ContractLevelChar() <= '1' && ContractStrain() < f.LongSuitCh)
        return Bid(f, f.LongSuitCh, '1', true);
    if (f.SideLast.Level >= '2' && IsBidLevel(f.SideLast.Level) && (HasVoid() || HasSingleton()) && ContractLevelChar() <= '3' &&
        (f.Len >= 4 || (f.Len == 3 && HandRank(f.SideFirstSuitNo, 1) >= kTen)))
        return BidPartnerStrain(f);
    if (!PartnerHolds() && ContractLevelChar() <= '4' && f.Len >= 6) {
        if (sl > 'd') f.GameRaise = true;
        else f.FiveLevelRaise = true;
        return BidPartnerStrain(f);
    }
    if (f.Len == 3 && CurSuitRank(1) >= kJack && ContractLevelChar() == '1') return BidPartnerStrain(f);
    if (TotalPts >= 8 && f.LongSuitLen >= 7 && f.LongSuitNo < 3 && !PartnerHolds() && ContractLevelChar() <= '2' && ContractStrain() < f.LongSuitCh &&
        o1.Strain != o2.Strain && f.Len <= 2 && sl < f.LongSuitCh && HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 2) >= kTen)
        return Bid(f, f.LongSuitCh, '1', true);
    if (IsBalanced() && HCP >= 8 && ContractLevelChar() == '1' && PartnerHolds() && f.Len >= 2 && o1.Strain < 'h' && StopsOppSuit(true))
        return Bid(f, 't', '1', false);
    if (f.Len < 2 && ContractLevelChar() == '2' && f.LongSuitLen >= 7 && ContractStrain() < f.LongSuitCh && LongSuitScore(f.LongSuitLen) >= 9) return Bid(f, f.LongSuitCh, '1', false);
    const bool sameOpponent = o1.By == o2.By;
    const bool passedPair = IsPassedHand() && RhoIsPassedHand();
    const bool theirs = !PartnerHolds() && !ContractDoubled() && Auction.Contract.By != BidLetter;
    if (sameOpponent && passedPair && LenInSideFirstBidSuit() >= 4 && ContractLevelChar() < '4' && theirs && IsPartnerLetter(f.SideFirst.By) &&
        f.SideFirst.Level == '2' && AdjPts >= 11 && ContractStrain() < f.SideFirst.Strain && AtMost(f.OppLastSuitNo, 1) && HasFirmStopper(true))
        return BidPartnerStrain(f);
    if (sameOpponent && passedPair && LenInSideFirstBidSuit() < 3 && ContractLevelChar() == '2' && theirs && IsPartnerLetter(f.SideFirst.By) &&
        f.SideFirst.Level == '1' && AdjPts >= 11 && f.LongSuitLen >= 6 && LongSuitScore(f.LongSuitLen) >= 9 && ContractStrain() < f.LongSuitCh && AtMost(f.OppLastSuitNo, 2))
        return Bid(f, f.LongSuitCh, '1', false);
    if (f.Len == 3 && CurSuitRank(1) >= kJack && ContractLevelChar() == '2' && f.SideFirst.Level >= '2' && IsPartnerLetter(f.SideFirst.By)) return BidPartnerStrain(f);
    const WideChar unbid = UnbidFiveCardSuit();
    if (sl == 'b' && ContractLevelChar() == '2' && theirs && IsPartnerLetter(f.SideFirst.By) && ContractStrain() < 'h' && o2.Strain == 't' && unbid != 'b')
        return Bid(f, unbid, '1', false);
    if (o1.Strain == o2.Strain && sl != 'b' && f.LongSuitNo < 3 && f.LongSuitLen >= 6 && LongSuitScore(f.LongSuitLen) >= 10 && f.LongSuitCh > sl && f.Len < 4 &&
        ContractLevelChar() == '2' && !PartnerHolds() && ContractStrain() < f.LongSuitCh && IsEnemyConvOn("ACOLF"))
        return Bid(f, f.LongSuitCh, '1', true);
    if (f.Len >= 4 && CurSuitRank(1) >= kJack && ContractLevelChar() == '3' && f.SideFirst.Level == '2' && IsPartnerLetter(f.SideFirst.By) &&
        ContractStrain() < f.SideFirst.Strain)
        return BidPartnerStrain(f);
    if (CallIs(f.SideLast, '3', 't') && PreemptBidder != ' ' && f.LongSuitLen >= 5 && f.LongSuitCh != o1.Strain && AdjPts >= 7)
        return Bid(f, f.LongSuitCh, '1', true);
    if (f.OppWeakTwo && WeakTwoNotStrong() && ThreeOrFourBelowPartner(f) && WeakJumpOvercaller == ' ' && LosingTricksX2() <= 17 &&
        f.Len >= 4)
        return BidPartnerStrain(f);
    return Pass();
}

} // namespace

// Decides, or returns false to leave the hand to the main run (hands of
// more than eight points); a hand of eight or fewer that nothing fits
// returns true without a call.
bool ConstructiveValues(AdvanceFrame& f)
{
    static const Rule kFirst[] = {NotrumpOverTheirAgreedWeakTwo, AceKingSuit, CueBidWithThreeAces, NotrumpOverTheirThreeLevelMajor};
    for (Rule rule : kFirst)
        if (rule(f)) return true;
    if (TotalPts == 8 || (HCP == 8 && !IsNot4333())) return EightPoints(f);
    static const Rule kBlock[] = {
        NotrumpWithAcesOverWeakTwo,
        OwnLongSuitOverWeakTwo,
        RaiseOverTheirWeakTwoBid,
        RaiseOfPartnersThreeLevelCall,
        NotrumpOrPassOppositeNotrump,
        NotrumpWithAllStopped,
        RaiseAtThreeOrFour,
        RaiseOverTheirWeakTwoDiamonds,
        CueBidOfTheirWeakTwo,
        RaiseOfMajorOverWeakTwo,
        PassedHandNotrumpWithVoid,
        PassedHandNotrumpWithFirmStopper,
        OwnLongSuitOppositeThreeLevel,
        FiveCardMajorOverTheirAgreedSuit,
        RaiseOverTheirGameInTheirSuit,
        PassWithModerateValues,
    };
    for (Rule rule : kBlock)
        if (rule(f)) return true;
    // Eight points or fewer end here without a call.
    return TotalPts <= 8;
}

} // namespace kestrix::advance
