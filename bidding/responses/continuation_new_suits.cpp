// Four small groups of the continuation: notrump over the opponents' weak two
// after partner's notrump, the lead-directing double of their notrump, the
// new suit (or notrump) in answer to partner's minor with its jump-shift,
// game and two-over-one marks, and the pass after a lead-directing double of
// their strong two.
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace continuation;

bool ContractIsSideFirstBid(const ContinuationFrame& f) { return Auction.Contract.By == f.SideFirst.By; }

void NotrumpOverWeakTwo(ContinuationFrame& f)
{
    if (f.Done || !Prefs.Advanced || ContractLevelChar() >= '4' || !OppOpenedWeakTwo() || IsGameReached() || f.SideLast.Strain != 't') return;
    if (!((TotalPts >= 9 && (Shape5332() || Is4432())) || (Shape4333() && TotalPts >= 8))) return;
    Auction.NewLevel = '1';
    f.Strain = 't';
    f.Done = true;
}

void LeadDirectingDoubleOfNotrump(ContinuationFrame& f)
{
    if (f.Done || f.OppFirst.Strain != 't' || ContractStrain() != 't' || IsPartnerLetter(Auction.Contract.By) ||
        Auction.Contract.By == BidLetter || OppOvercaller() == ' ' || f.SideLast.Strain != 'b')
        return;
    const i32 sideSuit = LetterToSuit(f.SideFirst.Strain);
    if (!IsSuit(sideSuit) || HandRank(sideSuit, 3) >= kQueen || !SolidSuitOutsideSideSuit()) return;
    MakePenaltyDouble(f.Done);
    if (Prefs.ALeadDir) LeadDirDblAlert = true;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    LeadDirDbl = true;
}

// The first step of the new-suit choice that applies.
WideChar ChooseNewSuit(ContinuationFrame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    const WideChar cheapest = CheapestNewSuit();
    const WideChar ls = f.LongSuitCh;
    const WideChar sideLast = f.SideLast.Strain, sideFirst = f.SideFirst.Strain;
    const bool longSuit = f.LongSuitLen >= 5;
    if (f.LongSuitLen >= 7 && (ContractLevelChar() != '1' || !(unbid != 'b' && unbid > sideLast))) return ls;
    if (longSuit && ls != sideLast && ContractLevelChar() == '1' && ContractIsSideFirstBid(f) && IsConvOn("Forcing1NTF") && unbid != 'b' &&
        unbid > ls && cheapest == unbid) {
        if ((HCP < 10 && f.LongSuitLen >= 6 && UnbidFiveCardSuit() != 'b') || (HCP >= 12 && HCP < 16) ||
            (TotalPts < 13 && f.LongSuitLen >= 6)) {
            SetSideCallFlag();
            return unbid;
        }
        if (TheyMadeNoBid(f) && cheapest > sideFirst && ls < sideFirst && HCP < 16) {
            SetSideCallFlag();
            return cheapest;
        }
        if (TheyMadeNoBid(f) && ls < sideLast) MarkSideTwoOverOne();
        return ls;
    }
    if (HCP >= 16 && TheyMadeNoBid(f) && sideLast < 'h' && Shape4333() && ls != sideLast && ContractLevelChar() == '1' && ContractIsSideFirstBid(f) &&
        IsPartnerLetter(Auction.Contract.By) && CountStoppedSuits(true) == 4 && !IsConvOn("ACOLF")) {
        Auction.NewLevel = '3';
        return 't';
    }
    if (longSuit && TheyMadeNoBid(f) && cheapest != 'b' && cheapest > sideFirst && ls < sideFirst) {
        SetSideCallFlag();
        return cheapest;
    }
    const WideChar major = FourCardMajorToShow();
    if (ContractLevelChar() == '1' && longSuit && f.LongSuitNo >= 3 && TheyMadeNoBid(f) && f.Len < 4 && major != 'b' &&
        !(f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 4) == kJack && f.Len == 0)) {
        SetSideCallFlag();
        return major;
    }
    const WideChar second = SecondSuitChar();
    if (TotalPts >= 13 && longSuit && ls != sideLast &&
        (ContractLevelChar() != '1' || !ContractIsSideFirstBid(f) || !IsConvOn("Forcing1NTF") || !(second != 'b' && second > ls)))
        return ls;
    if (HCP >= 10 && longSuit && AdjPts >= 13 && ls > sideLast) return ls;
    const bool weakMajor = (SpadeLen == 4 && HandRank(kSpades, 1) < kJack) || (HeartLen == 4 && HandRank(kHearts, 1) < kJack);
    if (longSuit && f.LongSuitNo >= 3 && ls > sideLast && HandRank(f.LongSuitNo, 1) >= kJack && weakMajor) return ls;
    const WideChar pair = LowerFourCardSuitOfPair();
    if (TotalPts >= 11 && pair != '0') {
        if (TotalPts < 16 && (pair == 'c' || pair == 'd') && (SpadeLen == 4 || HeartLen == 4)) return HeartLen == 4 ? 'h' : 's';
        return pair;
    }
    if (longSuit && TotalPts < 13 && sideFirst == 'd' && f.LongSuitNo == kClubs && IsConvOn("Forcing1NTF")) return HeartLen == 4 ? 'h' : 's';
    if (f.LongSuitLen >= 6 && HCP >= 10 && SpadeLen <= 4 && HeartLen <= 4 && sideFirst == 'd' && f.LongSuitNo == kClubs) {
        if (TheyMadeNoBid(f) && ContractLevelChar() == '1' && !IsPassedHand()) MarkSideTwoOverOne();
        return 'c';
    }
    if (AdjPts >= 13 && f.LongSuitLen >= 6 && (cheapest == 'b' || cheapest == ls) && (HasVoid() || TwoOrMoreSingletons())) return ls;
    if (SpadeLen >= 5 && SpadeLen >= HeartLen) return 's';
    if (f.LongSuitLen >= 6 && f.Strain == 'b' && ls > sideLast && f.Len < 3 && LongSuitScore(f.LongSuitLen) >= 9 && HasShortSuit()) return ls;
    return HeartLen >= 4 ? 'h' : 's';
}

void MarksOfTheNewSuit(ContinuationFrame& f)
{
    const bool neitherPassed = !IsPassedHand() && !PartnerIsPassedHand();
    if (Prefs.Basic && f.LongSuitLen >= 6 && f.Len < 3 && LongSuitScore(f.LongSuitLen) >= 10 &&
        (TotalPts >= 19 || (AdjPts >= 19 && HasShortSuit()))) {
        MarkJumpShift(f.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
        SetLevelAboveContract(ContractStrain() >= f.LongSuitCh ? 2 : 1);
    } else if (f.LongSuitLen >= 7 && (f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) && HandRank(f.LongSuitNo, 3) == kQueen &&
               TotalPts >= 12 && TotalPts < 15 && HasShortSuit()) {
        Auction.NewLevel = '4';
    } else if (f.Strain != 'b' && IsConvOn("ACOLF") && ContractLevelChar() == '1' && f.LongSuitLen >= 5 && f.Len < 4 && !PartnerIsPassedHand() &&
               HCP >= 16 && f.LongSuitCh > f.SideLast.Strain && OppLastSuit() == ' ') {
        MarkJumpShift(f.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
        SetLevelAboveContract(1);
    } else if (f.Strain < f.SideFirst.Strain && OppLastSuit() == ' ' && neitherPassed && ContractLevelChar() == '1') {
        MarkSideTwoOverOne();
    } else if (HCP >= 13 && HCP <= 15 && IsPartnerLetter(Auction.Contract.By) && f.SideLast.Strain < 'h' && f.Len == 0 &&
               f.OppLastSuitCh == ' ' && ContractLevelChar() == '1' && (f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) && neitherPassed &&
               IsConvOn("ACOLF")) {
        f.Strain = f.LongSuitCh;
        SetSideCallFlag();
    }
    if (f.Strain == f.SideLast.Strain) {
        SetSideAgreedSuit(f.Strain);
        if (IsConvOn("VelInvMinorR")) InvMinorRaiseAlert = true;
    }
}

void NewSuitOverPartnersMinor(ContinuationFrame& f)
{
    if (f.Done || f.OppLastSuitCh != ' ' || f.OppFirst.Strain == 't' || SideOvercaller() == PartnerLetter()) return;
    if (f.SideLast.Strain > 'd' || TotalPts < 10 || (SpadeLen < 4 && HeartLen < 4)) return;
    Auction.NewLevel = '1';
    f.Strain = ChooseNewSuit(f);
    f.Done = true;
    MarksOfTheNewSuit(f);
}

void PassAfterLeadDirectingDoubleOfStrongTwo(ContinuationFrame& f)
{
    if (f.Done || !LeadDirDbl || f.SideFirst.By != 'D' || SideFirstBidSuit() != LeadDirDblBid.Suit || !OppsFirstBidStrongTwo()) return;
    f.PassWanted = true;
    f.Ended = true;
}

} // namespace

void NotrumpLeadDoubleAndNewSuits(ContinuationFrame& f)
{
    NotrumpOverWeakTwo(f);
    LeadDirectingDoubleOfNotrump(f);
    NewSuitOverPartnersMinor(f);
    PassAfterLeadDirectingDoubleOfStrongTwo(f);
}

} // namespace kestrix
