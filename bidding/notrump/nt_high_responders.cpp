// The responder over partner's 3NT and 4NT, and the responder's rebid in a
// notrump auction by the level of partner's opening.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_helpers.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_services.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace ntr;

struct THigh {
    bool Decided = false;
    bool TrapPassed = false;  // the penalty step passed: the turn is over
    WideChar Strain = 'b';
    i32 Case = 0;
    i32 Longest = 0;
    i32 LongestLen = 0;
    TCallRec Last, OppFirst;
};
THigh H;

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    H.Strain = strain;
    H.Decided = true;
}
void BidStrain(WideChar strain)
{
    H.Strain = strain;
    H.Decided = true;
}
WideChar LongestLetter() { return SuitToLetter(H.Longest); }

// Total points as the notrump responders count them: a 4-3-3-3 hand gains
// a point (when asked), a long suit opposite partner's last call loses its
// length over five.
void AdjustTotalPoints(bool flatBonus)
{
    if (flatBonus && !IsNot4333()) TotalPts += 1;
    if (H.Last.By == PartnerLetter() && H.LongestLen >= 6) TotalPts -= H.LongestLen - 5;
}

// The penalty double over a high opening, or the wanted double.
void PenaltyStep() { PenaltyDoubleOrTrapPass(H.OppFirst, H.Case, H.Decided, H.TrapPassed); }

// ---- Over partner's 3NT ----

void OverPartnersThreeNTOvercall()
{
    if (!(PartnerOvercalled() && H.OppFirst.Level == '3')) return;
    const bool minorOrFlat = H.Longest == 0 || IsMinorSuit(H.Longest);
    if (H.LongestLen <= 6 && minorOrFlat && TotalPts >= 14) {
        Bid(TotalPts >= 16 ? '6' : '1', 't');
    } else if (IsConvOn("JTBF") && TransferDoneF && H.LongestLen >= 7 &&
               Auction.Contract.By == PartnerLetter() && Auction.Contract.Strain == LongestLetter() &&
               LongSuitQuality() + H.LongestLen >= 10 && CountAces() >= 1 && SuitOfLength(0) == H.OppFirst.Strain) {
        Bid('6', LongestLetter());
    } else {
        PassChosenF = true;
        H.Decided = true;
    }
}

bool SignOffInLongSuit()
{
    const bool suit = IsMajorSuit(H.Longest) || H.LongestLen >= 6 || HandRank(H.Longest, 1) >= kTen;
    if (!(TotalPts < 8 && H.LongestLen >= 5 && HCP >= 5 && suit)) return false;
    Bid('1', LongestLetter());
    return true;
}

bool QuantitativeFourNT()
{
    if (TotalPts != 7) return false;
    Bid('1', 't');
    return true;
}

bool SixNTOnEightOrNine()
{
    if (!((TotalPts == 8 || TotalPts == 9) && !(PartnerOvercalled() && H.OppFirst.Strain == 't'))) return false;
    Bid('6', 't');
    return true;
}

bool BasicSlams()
{
    if (!(Prefs.Basic && TotalPts >= 10)) return false;
    Bid(TotalPts >= 12 ? '7' : '6', 't');
    return true;
}

bool LongSuitAtThree()
{
    const bool six = SpadeLen >= 6 || HeartLen >= 6 || ClubLen >= 6 || DiamondLen >= 6;
    if (!(six && TotalPts >= 4)) return false;
    PickLongSuitAtThree(H.Strain);
    H.Decided = true;
    return true;
}

// ---- The rebid by notrump level ----

bool LevelOneRules()
{
    const TCallRec& l = H.Last;
    if ((TotalPts == 19 || TotalPts == 20) && l.Level == '3') {
        Bid('6', 't');
    } else if (l.Level == '2' && l.Strain == 'd' && RhoHasPassed()) {
        Bid('2', 't');
    } else if (l.Level == '4' && IsMinorStrain(l.Strain) && AtLeastByRange(TotalPts, 16, 13, 12) && RhoHasPassed() &&
               SideAgreedSuit() != 'b' && IsConvOn("MajOnly")) {
        Bid('5', l.Strain);
    } else {
        return false;
    }
    return true;
}

bool LevelTwoRules()
{
    const TCallRec& l = H.Last;
    const WideChar cl = Auction.Contract.Level;
    TCallRec fourth, third;
    SideFourthBid(fourth);
    SideThirdBid(third);
    const bool afterTransferAsk = TransferDoneF && fourth.Strain != third.Strain && SideAgreedSuit() == 'b' &&
                                  l.Level == '4' && l.Strain == 't' && cl == '4';
    const bool equalLong = TopOfEqualLongSuits() != '0';
    const WideChar unbid = UnbidFiveCardSuit();
    if ((TotalPts == 13 || TotalPts == 14) && l.Level == '3') {
        Bid('6', 't');
    } else if (Prefs.Advanced && H.LongestLen >= 7 && l.Level == '3' && l.Strain == 't' && cl == '3') {
        Bid('1', LongestLetter());
    } else if (Prefs.Advanced && AdjPts >= 8 && H.LongestLen >= 6 && SideAgreedSuit() == l.Strain && l.Level == '4' &&
               IsMinorStrain(l.Strain) && cl == '4') {
        Bid('1', l.Strain);
    } else if (afterTransferAsk && (HCP >= 11 || (HCP == 10 && (H.LongestLen >= 5 || equalLong)))) {
        Bid('6', 't');
    } else if (Prefs.Advanced && H.LongestLen >= 6 && l.Level == '3' && l.Strain == 't' && cl == '3' &&
               SideAgreedSuit() == 'b' && unbid != 'b') {
        Bid('1', unbid);
        SetSideCallFlag();
    } else if (afterTransferAsk && HCP < 11 && (H.LongestLen >= 6 || equalLong)) {
        // No strictly longest suit names notrump.
        BidStrain(H.Longest == 0 ? 't' : LongestLetter());
    } else {
        return false;
    }
    return true;
}

bool LevelThreeRules()
{
    const TCallRec& l = H.Last;
    if (Prefs.Advanced && IsMinorStrain(l.Strain) && AdjPts >= 14 && HandSuitLen(LetterToSuit(l.Strain)) >= 4 &&
        Auction.Contract.Level < '5') {
        Bid('1', l.Strain);
        SetSideAgreedSuit(l.Strain);
    } else if ((TotalPts == 10 || TotalPts == 11) && !Prefs.Advanced) {
        Bid('6', 't');
    } else {
        return false;
    }
    return true;
}

} // namespace

void NT3ResponderRules()
{
    NTLevel = 3;
    PassChosenF = false;
    H = THigh{};
    LoadBidderPoints();
    GetBidderQuickTricks(QuickTricks);
    H.Longest = LongestSuit();
    H.LongestLen = LongestSuitLen();
    SideLastCall(H.Last);
    AdjustTotalPoints(true);
    OppFirstBid(H.OppFirst);

    OverPartnersThreeNTOvercall();
    if (!H.Decided && Prefs.Advanced && IsConvOn("TwoWeakBidF") && H.OppFirst.Strain != 't')
        AdvanceOverPartnerThreeNT(H.Strain, H.Decided);
    if (!H.Decided) PenaltyStep();
    bool (*const rules[])() = {SignOffInLongSuit, QuantitativeFourNT, SixNTOnEightOrNine, BasicSlams,
                               LongSuitAtThree};
    for (auto rule : rules)
        if (H.Decided || rule()) break;

    if (H.TrapPassed) return;
    if (H.Decided && !PassChosenF) {
        MakeBid(H.Strain);
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
    } else if (!CallFlags[0]) {
        // A double made by a rule is the turn's call: nothing is added.
        PassBid();
        CountPass();
    }
}

void NTResponderRules2()
{
    CallFlags[0] = false;
    H = THigh{};
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    SideLastCall(H.Last);
    H.LongestLen = LongestSuitLen();
    OppFirstBid(H.OppFirst);
    AdjustTotalPoints(true);

    const bool oppBid = H.OppFirst.By != ' ' && H.OppFirst.By != 0 && H.OppFirst.By != 'D';
    if (oppBid && H.OppFirst.Level == '3' && H.OppFirst.Strain != 't' && H.Last.Level == '4' &&
        H.Last.Strain == 't' && OppOvercaller() == ' ') {
        H.Strain = DiamondLen > ClubLen ? 'd' : 'c';
        H.Decided = true;
        LevelFixedF = true;
    } else {
        PenaltyStep();
    }
    if (!H.Decided && H.OppFirst.Level < '4') {
        for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
            const i32 pts = CurSuitHCP();
            if (pts >= 9) {
                Bid('7', 't');
                break;
            }
            if (pts >= 5) {
                Bid('6', 't');
                break;
            }
        }
        if (CurSuit > 4) CurSuit = 4;
    }
    if (H.TrapPassed) return;
    if (H.Decided || CallFlags[0]) {
        MakeBid(H.Strain);
    } else {
        PassBid();
        CountPass();
    }
}

void NTFourthCallRules()
{
    CallFlags[0] = false;
    H = THigh{};
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    LoadBidderHCP();
    H.LongestLen = LongestSuitLen();
    H.Longest = LongestSuit();
    SideLastCall(H.Last);
    AdjustTotalPoints(false);

    if ((CallFlags[1] || CallFlags[2]) && LastDoubler != PartnerLetter()) PenaltyDoubleDecision(H.Case, H.Decided);
    if (!H.Decided) {
        switch (NTLevel) {
        case 1: LevelOneRules(); break;
        case 2: LevelTwoRules(); break;
        case 3: LevelThreeRules(); break;
        default: ShowUltimatumForm(); break;
        }
    }
    if (H.Decided || CallFlags[0]) {
        MakeBid(H.Strain);
    } else {
        PassBid();
        CountPass();
    }
}

} // namespace kestrix
