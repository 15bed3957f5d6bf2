// The first situations of the notrump side's fourth call: the redoubled
// notrump, the opponents' penalty double, the Lebensohl relay completed and
// responder's four-level cue of their three-level bid. The first situation
// that applies is followed; the auctions after responder doubled their bid
// have a chain of their own.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_doubled_answers.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_services.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

constexpr auto& PassRecordKept = FourthPassRecordKept;

bool GameValues() { return HCP >= 13 || (!IsConvOn("T12_14") && HCP >= 10); }

void BidFixed(TNTFourth& v, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    v.Strain = strain;
    LevelFixedF = true;
    MakeBid(v.Strain);
    v.Decided = true;
}

bool WeakNotrumpRedoubled(const TNTFourth& v)
{
    if (!PartnerHoldsContract() || Auction.Contract.Level != '2' || !IsSuitStrain(Auction.Contract.Strain) ||
        Doubler != BidLetter || !IsConvOn("T12_14"))
        return false;
    const bool theyDoubledNotrump = v.OppFirst.Level == '1' && v.OppFirst.Strain == 't' && v.OppFirst.By == 'D';
    const bool partnerOpened = v.OpenBid.By == PartnerLetter() && v.OpenBid.Level == '1' && v.OpenBid.Strain == 't';
    return theyDoubledNotrump || partnerOpened;
}

bool LebensohlRelay(const TNTFourth& v)
{
    return IsConvOn("LebensohlF") && PartnerHoldsContract() && v.RespBid.Level == '2' && v.RespBid.Strain == 't' &&
           !StrainIsBlank(v.OppFirst) && OppOvercaller() != ' ';
}

// Their suit stopped: by the suit their transfer showed when they play
// transfer overcalls, else by their first-bid suit.
bool TheirSuitStopped()
{
    if (!IsEnemyConvOn("Transf_overF")) return StopsOppSuit(true);
    const i32 shown = OppFirstBidTransferSuit();
    return IsSuit(shown) && HasStopper(shown);
}

bool DefenceShowsMajors(WideChar their)
{
    return IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF") ||
           (IsEnemyConvOn("RpstraF") && (their == 'c' || their == 'd')) ||
           (IsEnemyConvOn("BeckerF") && their == 'd') || (IsEnemyConvOn("LandyF") && their == 'c') ||
           (IsEnemyConvOn("CappellettiF") && their > 'd');
}

WideChar LebensohlStrain(TNTFourth& v)
{
    const WideChar their = v.OppFirst.Strain;
    const bool stopped = TheirSuitStopped();
    const bool firstStopped = StopsOppSuit(true);
    const bool weak = IsConvOn("T12_14");
    if (GameValues() && SpadeLen < 4 && HeartLen < 4 && stopped) return 't';
    if (GameValues() && (their == 'h' || their == 's' || their == 't') && stopped) {
        if (AtLeastByRange(HCP, 19, 16, 15)) Auction.NewLevel = '4';
        return 't';
    }
    if (SpadeLen >= 4 && HeartLen >= 4 && DefenceShowsMajors(their)) {
        const WideChar cue = OppDefenceMajorCue();
        if (cue != 'b') return cue;
    }
    if (GameValues() && !stopped && their != 'c') {
        const bool fourMajor = IsEnemyConvOn("Transf_overF")
                                   ? ((SpadeLen >= 4 && their != 'h') || (HeartLen >= 4 && their != 's'))
                                   : ((SpadeLen >= 4 && their != 's') || (HeartLen >= 4 && their != 'h'));
        if (fourMajor) {
            MarkStaymanUsed();
            return their;
        }
    }
    if (v.LongLen == 5 && (TotalPts >= 12 || (!weak && TotalPts >= 9)) && IsMajorSuit(v.LongSuit))
        return v.LongLetter;
    if (v.LongLen >= 5 && ntr::AtMostByRange(HCP, 12, 10, 9) && v.LongSuit == kDiamonds) return 'd';
    const bool range = (!weak && HCP >= 14) || (!RangeIs15To17() && HCP >= 11) || (!RangeIs16To18() && HCP >= 10);
    if (stopped && range && v.LongLen < 7 && !HasVoid() && !HasSingleton()) return 't';
    if (v.LongLen >= 6 && HandRank(v.LongSuit, 1) >= kQueen && AtLeastByRange(AdjPts, 16, 13, 12) &&
        IsMinorSuit(v.LongSuit)) {
        Auction.NewLevel = '5';
        if (ContractLevel() == 3) MarkSideJumpBid();
        return v.LongLetter;
    }
    if (ContractLevel() < 4 && GameValues() && !firstStopped && their == 'c') return 't';
    if (v.LongLen >= 7 && LongSuitQuality() + v.LongLen >= 11 && AtLeastByRange(AdjPts, 15, 12, 11) &&
        IsMinorSuit(v.LongSuit) && !firstStopped) {
        Auction.NewLevel = '5';
        if (ContractLevel() == 3 && v.LastCall.Strain == v.LongLetter) {
            MarkSideJumpBid();
            SetSideAgreedSuit(v.LongLetter);
        }
        return v.LongLetter;
    }
    if (ContractLevel() < 4 && AtLeastByRange(HCP, 13, 10, 9)) {
        const i32 shown = OppFirstBidTransferSuit();
        if ((!StopsOppSuit(false) && their != 'c') ||
            (IsEnemyConvOn("Transf_overF") && IsSuit(shown) && !HasStopperOrJxxx(shown)))
            return 't';
    }
    if (v.LongLen >= 5 && v.LongLetter > their && !firstStopped) return v.LongLetter;
    return 'b';
}

void LebensohlContinuation(TNTFourth& v)
{
    Auction.NewLevel = '1';
    const WideChar strain = LebensohlStrain(v);
    if (strain == 'b') {
        PassAndDecide(v);
        return;
    }
    v.Strain = strain;
    LevelFixedF = true;
    MakeBid(v.Strain);
    v.Decided = true;
}

void CueOfTheirThreeLevelBid(TNTFourth& v)
{
    const bool notrump = v.LastCall.Strain == 't';
    if (notrump && AtLeastByRange(HCP, 19, 16, 15) && IsBalanced() && CountAces() >= 2) {
        BidFixed(v, '6', 't');
        return;
    }
    if (notrump || v.LenInLast < 3 || !AtLeastByRange(AdjPts, 19, 16, 15) || CountAces() < 2) {
        PassRecordKept(v);
        return;
    }
    SetSideAgreedSuit(v.LastCall.Strain);
    Auction.NewLevel = '6';
    v.Strain = v.LastCall.Strain;
    MakeBid(v.Strain);
    v.Decided = true;
}

} // namespace

void NTFourthGroupA(TNTFourth& v)
{
    if (WeakNotrumpRedoubled(v)) {
        PassAndDecide(v);
        return;
    }
    if (LebensohlRelay(v) && v.LastCall.Level == '3' && v.LastCall.Strain == 'c') {
        LebensohlContinuation(v);
        return;
    }
    if (LebensohlRelay(v) && v.LastCall.Level == '3' && v.LastCall.Strain == 't' && HasVoid() && v.LongLen >= 6) {
        Auction.NewLevel = IsMinorSuit(v.LongSuit) && AtLeastByRange(AdjPts, 16, 13, 12) ? '5' : '1';
        BidFixed(v, Auction.NewLevel, v.LongLetter);
        return;
    }
    if (!IsConvOn("JTBF") && OppPenaltyDoubled() && !LeadDirDbl) {
        bool noCall = false;
        WideChar strain = 'b';
        AnswerPenaltyDoubleRules(noCall, strain);
        // No strain found is a pass as well: the call maker takes no blank.
        if (noCall || strain == 'b') PassAndDecide(v);
        else BidFixed(v, '1', strain);
        return;
    }
    if (StrainIsBlank(v.OppFirst) && StrainIsBlank(v.RespBid) && Doubler == BidLetter && !IsGameReached() &&
        (TotalPts >= 12 || (!IsConvOn("T12_14") && TotalPts >= 9))) {
        // At the four level no strain is chosen and the call maker is
        // handed the blank strain, as the frame expects.
        v.Strain = 'b';
        if (ContractLevel() < 4) v.Strain = v.LongLen < 6 ? 't' : v.LongLetter;
        if (v.Strain == 'b') {
            // A blank strain would stop the deal with the logic-error
            // window: the seat passes instead.
            PassAndDecide(v);
            return;
        }
        BidFixed(v, '1', v.Strain);
        return;
    }
    if (v.OppFirst.Strain == v.RespBid.Strain && v.OppFirst.Level == '3' && v.RespBid.Level == '4' &&
        !v.StaymanUsed) {
        CueOfTheirThreeLevelBid(v);
        return;
    }
    if (!StrainIsBlank(v.OppFirst) && v.OppFirst.Strain == v.RespBid.Strain) NTFourthAfterResponderDouble(v);
}

} // namespace kestrix
