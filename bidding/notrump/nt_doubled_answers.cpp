#include "bidding/notrump/nt_doubled_answers.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// x reaches a, b or c by the range key that is on.
bool RhoJustPassed() { return RhoHasPassed(); }

struct Readings {
    TCallRec Last;
    i32 LastLen = 0;
    WideChar OppSuit = ' ';
    i32 Long = 0, LongLen = 0;
    WideChar LongL = 't';
    WideChar Top = '0', TwoS = '0', Second5 = '0';
};

Readings Read()
{
    Readings r;
    SideLastCall(r.Last);
    r.LastLen = LengthOfStrain(r.Last.Strain);
    r.OppSuit = OppLastSuit();
    r.Long = LongestSuit();
    r.LongLen = LongestSuitLen();
    r.LongL = SuitToLetter(r.Long);
    r.Top = TopOfEqualLongSuits();
    r.TwoS = TwoSuiterLongSuit();
    r.Second5 = SecondFiveCardSuit();
    return r;
}

void Redouble()
{
    CallFlags[3] = true;
    MakeDoubleCall();
}

bool FiveOrTwoSuiter(const Readings& r) { return r.LongLen >= 5 || r.Top != '0' || r.TwoS != '0'; }

} // namespace

WideChar LowerOfTwoFourCardSuits()
{
    const WideChar opp = OppLastSuit();
    const i32 fours = (SpadeLen >= 4) + (HeartLen >= 4) + (ClubLen >= 4) + (DiamondLen >= 4);
    if (ClubLen >= 4 && opp != 'c' && fours >= 2) return 'c';
    if (DiamondLen >= 4 && opp != 'd' && (SpadeLen >= 4 || HeartLen >= 4)) return 'd';
    if (SpadeLen >= 4 && HeartLen >= 4 && opp != 'h') return 'h';
    return 'b';
}

void AnswerDoubleOf1NT(bool& done, bool& passWanted, bool& redoubled, WideChar& strain)
{
    const Readings r = Read();
    done = true;
    const bool hcpLow = RangeIs12To14() ? (HCP >= 8 && HCP <= 10) : (HCP >= 5 && HCP <= 7);
    const bool minorOk = IsMinorSuit(r.Long) && r.LongLen >= 8 && (AdjPts >= 14 || (RangeIs15To17() && AdjPts >= 11) ||
                                                                   (RangeIs16To18() && AdjPts >= 10));
    if (ContractLevel() == 1 && r.LongLen >= 6 && hcpLow && (IsMajorSuit(r.Long) || minorOk)) {
        Auction.NewLevel = '3';
        MarkJumpShift(r.LongL);
        strain = r.LongL;
        return;
    }
    if ((r.Top == 'd' && DiamondLen >= 6) || r.TwoS == 'd') {
        if (Prefs.AUnusual2) UnusualNTAlert = true;
        strain = 't';
        return;
    }
    if (FiveOrTwoSuiter(r) && HCP >= (RangeIs12To14() ? 9 : 6)) {
        Redouble();
        StoreSideFourthBid();
        RecordLastCaller();
        IncSideRound();
        redoubled = true;
        return;
    }
    if (RangeIs12To14() && (HCP >= 9 || SideOvercaller() != ' ')) {
        if (IsEnemyConvOn("NaturalF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("Transf_overF")) {
            done = false;
            return;
        }
        passWanted = true;
        return;
    }
    if (!IsConvOn("JTBF") || (IsMinorSuit(r.Long) && IsConvOn("MajOnly"))) {
        if (FiveOrTwoSuiter(r)) {
            if (r.Long == kSpades || r.Top == 's' || r.TwoS == 's') strain = 's';
            else if (r.Long == kHearts || r.Top == 'h' || r.TwoS == 'h') strain = 'h';
            else if (r.Long == kDiamonds) strain = 'd';
            else if (r.Long == kClubs) strain = 'c';
            else passWanted = true;
            return;
        }
    }
    if (IsConvOn("JTBF")) {
        WideChar t = 'b';
        NTTransferResponse(t);
        if (t == 'b') passWanted = true;
        else strain = t;
    } else {
        passWanted = true;
    }
}

void AnswerPenaltyDoubleRelay(bool& done, bool& passWanted, bool& redoubled, WideChar& strain)
{
    const Readings r = Read();
    done = true;
    WideChar chosen = ' ';
    const bool redoubledLast = r.Last.By == 'Z';
    if (LevelOf(r.Last) < 3 && !IsConvOn("JTBF")) {
        const WideChar s = r.Last.Strain;
        if (redoubledLast) {
            chosen = 'c';
        } else if (s == 'h') {
            if (SpadeLen >= 3 && SpadeLen >= HeartLen && r.OppSuit != 's') chosen = 's';
            else passWanted = true;
        } else if (s == 'd') {
            if (r.LastLen < 3 || SpadeLen >= 3 || HeartLen >= 3) {
                if (SpadeLen >= HeartLen && r.OppSuit != 's') chosen = 's';
                else if (r.OppSuit != 'h') chosen = 'h';
                else passWanted = true;
            } else {
                passWanted = true;
            }
        } else if (s == 'c') {
            if (ClubLen >= 4) chosen = 'c';
            else if (r.Top == '0') {
                if (IsSuit(r.Long) && r.LongL != r.OppSuit) chosen = r.LongL;
                else passWanted = true;
            } else {
                chosen = r.Top == r.OppSuit ? r.Second5 : r.Top;
            }
        }
    } else if (LevelOf(r.Last) < 3) {
        const WideChar s = r.Last.Strain;
        if (redoubledLast) chosen = 'c';
        else if (s == 'c') chosen = 'd';
        else if (s == 'd') chosen = 'h';
        else if (s == 'h') chosen = 's';
        else if (RhoJustPassed()) {
            Redouble();
            RecordLastCaller();
            IncSideRound();
            FinishCall();
            TransferPendingF = false;
            TransferDoneF = true;
            StoreSideThirdBid();
            redoubled = true;
            return;
        }
    } else if (LevelOf(r.Last) == 3) {
        const bool points = AtLeastForTheRange(TotalPts, 19, 16, 17);
        if (points && (IsMajorStrain(r.Last.Strain) || r.Last.Strain == 't') && r.LastLen >= 4) {
            chosen = r.Last.Strain;
            SetSideAgreedSuit(chosen);
        } else if (ContractLevel() < 4 && points && IsMinorStrain(r.Last.Strain) && CountStoppedSuits(true) == 4) {
            chosen = 't';
        } else {
            passWanted = true;
        }
    }
    // A chosen second five-card suit may be none: nothing is chosen then.
    if (IsSuitStrain(chosen) || chosen == 't') {
        strain = chosen;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
}

void AnswerPenaltyDoubleRules(bool& noCall, WideChar& strain)
{
    const Readings r = Read();
    TCallRec second, third, theirFirst;
    SideSecondBid(second);
    SideThirdBid(third);
    OppFirstBid(theirFirst);
    const bool thirdMajorOrNT = IsMajorStrain(third.Strain) || third.Strain == 't';
    if (OppPenaltyDoubled() && !LeadDirDbl && !thirdMajorOrNT && second.Level == '2' && second.Strain == 't') {
        noCall = true;
        return;
    }
    if (OwnCardConvOn("JTBF")) {
        const bool fewPoints = (RangeIs12To14() && TotalPts < 10) || (RangeIs15To17() && TotalPts < 7) || (RangeIs16To18() && TotalPts < 6);
        const WideChar lower = LowerOfTwoFourCardSuits();
        if (RhoJustPassed() && Doubler == PartnerLetter() && fewPoints && lower != 'b') {
            strain = lower;
            return;
        }
        if (thirdMajorOrNT && r.LongLen >= 6 && ContractLevel() < 5 && AtLeastForTheRange(AdjPts, 10, 7, 6)) {
            strain = third.Strain;
            SetSideAgreedSuit(strain);
            if (AtLeastForTheRange(AdjPts, 13, 10, 9)) {
                Auction.NewLevel = '4';
                if (Auction.Contract.By == PartnerLetter() && ContractLevel() == 2) MarkSideJumpBid();
            } else {
                Auction.NewLevel = '1';
            }
            return;
        }
        if (TransferDoneF && third.Strain != 'b' && third.Strain != ' ' && !thirdMajorOrNT && ContractLevel() <= 2 &&
            AtLeastForTheRange(TotalPts, 10, 7, 6)) {
            strain = 't';
            return;
        }
        noCall = true;
        return;
    }
    if (third.Strain != 'c' || (!RhoJustPassed() && TotalPts < 6)) {
        noCall = true;
        return;
    }
    if (Doubler != BidLetter || r.Long == kClubs || r.Top == 'c' || r.Second5 == 'c') {
        noCall = true;
        return;
    }
    if (r.Top == '0' && r.LongL != r.OppSuit) strain = r.LongL;
    else if (r.Top != '0' && r.Top != r.OppSuit && r.Top != theirFirst.Strain) strain = r.Top;
    else if (r.Second5 != '0' && r.Second5 != r.OppSuit && r.Second5 != theirFirst.Strain) strain = r.Second5;
    else noCall = true;
}

void AnswerPenaltyDoubleAfterNT(bool& done, bool& passWanted, WideChar& strain, bool& redoubled)
{
    const Readings r = Read();
    if (!IsConvOn("JTBF")) {
        passWanted = true;
        return;
    }
    const TCallRec& last = r.Last;
    if (last.Level == '2' && last.Strain == 't') {
        strain = ClubLen < DiamondLen ? 'd' : 'c';
        done = true;
        return;
    }
    const bool ownNotrump = Auction.Contract.By == BidLetter && Auction.Contract.Level == '1' &&
                            Auction.Contract.Strain == 't';
    if (last.By == 'Z' && Doubler == PartnerLetter() && (Auction.Contract.By == 'Z' || ownNotrump) && RangeIs12To14()) {
        bool found = false;
        WideChar s = FourCardSuitToBid(true, found);
        if (!found) s = PickThreeCardSuit(found);
        if (found) {
            strain = s;
            done = true;
        } else if (IsSuit(r.Long) && r.LongL != r.OppSuit) {
            strain = r.LongL;
            done = true;
        }
        return;
    }
    const bool points = AtLeastForTheRange(TotalPts, 21, 18, 17);
    const bool threeMajorOrNT = last.Level == '3' && (IsMajorStrain(last.Strain) || last.Strain == 't');
    if (last.Level == '3' && last.Strain == 't' && TransferDoneF && ContractLevel() < 5 && points) {
        strain = SideTransferStrain();
    } else if (threeMajorOrNT && ContractLevel() < 5 && points) {
        strain = last.Strain;
    } else if (threeMajorOrNT && ContractLevel() < 5) {
        passWanted = true;
    } else if (last.By == 'Z' || (last.Level == '3' && IsMinorStrain(last.Strain))) {
        passWanted = true;
    } else if (last.Strain == 'c' && Auction.Contract.By == 'D' && r.OppSuit == 'c') {
        strain = HeartLen >= 4 ? 'h' : SpadeLen >= 4 ? 's' : 'd';
    } else if (last.Level == '2' && IsSuitStrain(last.Strain) && last.By == PartnerLetter() && r.LastLen >= 4) {
        strain = last.Strain;
        SetSideAgreedSuit(strain);
    } else if (last.Level == '2' && IsMajorStrain(last.Strain) && last.By == PartnerLetter() && r.LastLen == 3) {
        Auction.NewLevel = '1';
        strain = last.Strain;
        SetSideAgreedSuit(strain);
    } else if (last.Strain == 'b' && Auction.Contract.By == 'D' && SideOvercaller() == BidLetter &&
               IsSuitStrain(r.OppSuit) && LengthOfStrain(r.OppSuit) <= 3 && StopsOppSuit(true)) {
        Redouble();
        redoubled = true;
    } else {
        passWanted = true;
    }
    // The transfer suit may be unknown: a pass is asked for then.
    if (!passWanted && !redoubled && !IsSuitStrain(strain) && strain != 't') passWanted = true;
    done = true;
}

} // namespace kestrix
