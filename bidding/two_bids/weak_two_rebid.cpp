// The weak two-bidder's rebid after partner's answer: game after a raise or
// a new suit with support, the answers to partner's notrump asks, features
// and the other major over a three-level new suit, the lead-directing
// double of an enemy slam, and the passes.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TWeakRebid {
    TCallRec FB, LC;
    i32 Len = 0;
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TWeakRebid WR;

void Bid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *WR.Strain = strain;
    *WR.Decided = true;
}

bool Pass()
{
    *WR.Decided = true;
    PassChosenF = true;
    return true;
}

bool LongestThirdQueen()
{
    const i32 ls = LongestSuit();
    return ls != 0 && HandRank(ls, 3) == kQueen;
}

bool OppsBidSuit()
{
    const WideChar ol = OppLastSuit();
    return !(ol == ' ' || ol == 0);
}
bool FavourableVul() { return IsOppVul() && !IsSideVul(); }
bool LebensohlOver() { return OppMadeTakeoutDbl() && IsEnemyConvOn("LebensohlF"); }

bool RaisedRules()
{
    const TCallRec& lc = WR.LC;
    if (lc.Strain == WR.FB.Strain && OppMadeTakeoutDbl() && AdjPts >= 13 && NoJumpBySide() && ContractLevel() == 3 &&
        !PartnerIsPassedHand()) {
        if (AdjPts >= 16 && lc.Strain == 'd') {
            SetGameLevel(false);
            Bid(0, lc.Strain);
        } else if (AdjPts < 14 && HCP < 10 && PartnerHoldsContract()) {
            Pass();
        } else {
            Bid('1', lc.Strain);
        }
        return true;
    }
    if (!PartnerHoldsContract() && CallIs(lc, '2', 't') && NoJumpBySide() && ContractLevel() == 3 && LongestThirdQueen()) {
        Bid('1', WR.FB.Strain);
        return true;
    }
    const bool threeOfOpened = lc.Level == '3' && lc.Strain == WR.FB.Strain;
    if (threeOfOpened && AdjPts >= 13 && PartnerHoldsContract() && !PartnerIsPassedHand()) {
        Bid('1', WR.FB.Strain);
        return true;
    }
    if (threeOfOpened || (!PartnerHoldsContract() && NoJumpBySide() && ContractLevel() >= 3 && ContractDoubled())) return Pass();
    return false;
}

bool NewSuitAndNotrumpRules()
{
    const TCallRec& lc = WR.LC;
    const i32 top = PartnerRank(1);
    const bool support = WR.Len >= 4 ||
                         (WR.Len == 3 && IsMajorStrain(lc.Strain) && (!IsConvOn("ACOLF") || top >= kJack)) ||
                         (IsMinorStrain(lc.Strain) && top >= kJack);
    if (IsSuit(CurSuit) && TotalPts >= 11 && lc.Level == '2' && lc.Strain != 't' && !PartnerPenaltyDoubled() &&
        support) {
        SetGameLevel(false);
        Bid(0, lc.Strain);
        return true;
    }
    if (CallIs(lc, '5', 't')) {
        GrandSlamForceReply(*WR.Strain, *WR.Decided);
        return true;
    }
    if (lc.Strain == 't') {
        if (IsGameReached() || ContractDoubled()) return Pass();
        if (lc.Level == '2' && LongestThirdQueen() && !OppsBidSuit()) Bid('1', 't');
        else Bid('1', WR.FB.Strain);
        return true;
    }
    return false;
}

bool ThreeLevelNewSuitRules()
{
    const TCallRec& lc = WR.LC;
    if (lc.Level != '3') return false;
    if (ContractLevel() <= 3 && OppMadeTakeoutDbl() && (WR.Len >= 2 || (WR.Len == 1 && PartnerRank(1) >= kJack))) {
        Bid('1', lc.Strain);
        SetSideAgreedSuit(lc.Strain);
        return true;
    }
    const i32 feature = FeatureSuitNum();
    if (WR.Len < 2 && TotalPts >= 9 && IsSuit(feature) && PartnerHoldsContract()) {
        Bid('1', SuitToLetter(feature));
        return true;
    }
    if (OppMadeTakeoutDbl() && lc.By == PartnerLetter() && WR.Len < 2 && IsMinorStrain(lc.Strain)) return Pass();
    const WideChar other = OtherMajorThreeCards();
    if (WR.Len < 2 && TotalPts >= 9 && other != 'b') {
        Bid('1', other);
        return true;
    }
    return false;
}

bool FourLevelRaiseRules()
{
    const TCallRec& lc = WR.LC;
    if (lc.Level != '4' || lc.Strain != WR.FB.Strain || !FavourableVul()) return false;
    if (AdjPts <= 15 && ContractDoubled() && ContractLevel() <= 4) return Pass();
    const WideChar by = CurrentContract().By;
    const WideChar ol = OppLastSuit();
    if (!ContractDoubled() && ContractLevel() <= 4 && by != BidLetter && by != PartnerLetter() && (ol <= lc.Strain || AdjPts >= 16)) {
        Bid('1', lc.Strain);
        return true;
    }
    return false;
}

bool SlamLeadDouble()
{
    const WideChar ol = OppLastSuit();
    const bool noSplinter = SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0;
    if (noSplinter && ContractLevel() >= 6 && CurrentContract().Strain != 't' && HasVoid() && PartnerWouldLead() &&
        (FindVoidForLeadDirDbl() || CountAces() >= 1) && IsSuitStrain(ol) && LenOf(ol) >= 1) {
        MakeLeadDirectingDouble(*WR.Decided);
        return true;
    }
    return false;
}

bool TwoDiamondRules()
{
    if (!(ContractLevel() == 2 && WR.FB.Strain == 'd' && PartnerHoldsContract())) return false;
    if (OppOvercaller() != ' ' && CallIs(WR.LC, '2', 's') && WR.Len < 3) return Pass();
    if (IsMajorStrain(WR.LC.Strain) && IsSuit(FeatureSuitNum())) {
        Bid('1', 't');
        return true;
    }
    return false;
}

bool OtherNewSuitRules()
{
    const TCallRec& lc = WR.LC;
    if (lc.Strain == WR.FB.Strain) return false;
    const i32 len = WR.Len;
    if (!PartnerHoldsContract() && lc.Strain < 'h' && (ContractLevel() > 3 || (ContractLevel() == 3 && CurrentContract().Strain > lc.Strain)) &&
        len < 4 && OppsBidSuit() && !PartnerPenaltyDoubled() && AdjPts < 13)
        return Pass();
    if (ContractLevel() < 5 && (len >= 3 || (len == 2 && PartnerRank(1) >= kQueen)) && !PartnerPenaltyDoubled() &&
        (!PartnerHoldsContract() || !IsGameReached())) {
        Bid('1', lc.Strain);
        SetSideAgreedSuit(lc.Strain);
        return true;
    }
    if (ContractLevel() >= 4 && len >= 1) return Pass();
    if (ContractLevel() == 3 && len == 2 && PartnerHoldsContract() && !HasVoid() && !HasSingleton() && FirstUnshownSuitStopped()) {
        Bid(0, 't');
        return true;
    }
    const WideChar nb = NewBiddableSuit();
    if (ContractLevel() == 3 && len < 3 && !LebensohlOver() && IsSuitStrain(nb) && nb < WR.FB.Strain) {
        Bid(0, nb);
        return true;
    }
    if (ContractLevel() >= 3 && len >= 1 && !LebensohlOver()) {
        Bid('1', lc.Strain);
        SetSideAgreedSuit(lc.Strain);
        return true;
    }
    if (PartnerHoldsContract() && len >= 1) return Pass();
    return false;
}

} // namespace

void RebidAfterWeakTwo(bool& decided, WideChar& strain)
{
    WR = TWeakRebid{};
    WR.Decided = &decided;
    WR.Strain = &strain;
    SideFirstBid(WR.FB);
    SideLastCall(WR.LC);
    LenInSideLastCallSuit(WR.Len);
    if (RaisedRules() || NewSuitAndNotrumpRules() || ThreeLevelNewSuitRules() || FourLevelRaiseRules() ||
        SlamLeadDouble() || TwoDiamondRules())
        return;
    OtherNewSuitRules();
}

} // namespace kestrix
