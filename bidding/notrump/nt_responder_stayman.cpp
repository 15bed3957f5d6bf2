// The notrump responder from the third junction: the wanted doubles, the
// eight-card minor, the first slam tries, the 3NT sign-off, the major game
// and slam jumps, and Stayman with Jacoby transfers at the Advanced level.
#include "bidding/common/entry_calls.h"
#include "core/bid_memory.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool TwoShortSuits() { return HasTwoSingletons() || HasTwoVoids() || (HasVoid() && HasSingleton()); }

bool DoubleWantedThreeLevelLead()
{
    if (!(CallFlags[1] && R.SideFirst.Level == '2' && R.SideLast.By == R.SideFirst.By && LeadDirDblBid.Suit != 0 &&
          LeadDirDblBid.Level == 3 && TransferDoneF && R.LongSuit > 0))
        return false;
    const WideChar strain = TransferSuitOf(true);
    // With no suit shown by the contract read as a transfer, the cheapest
    // level of that (missing) strain: the closing step then passes.
    SetStrain(Len(LetterToSuit(strain)) >= 5 ? '4' : '1', strain);
    return true;
}

bool DoubleWantedTwoLevelLead()
{
    if (!(CallFlags[1] && LeadDirDblBid.Suit != 0 && LeadDirDblBid.Level == 2 && TransferDoneF && R.LongSuit > 0 &&
          R.LongLen < 6 && RankAt(R.LongSuit, 1) < kJack && TotalPts >= 9))
        return false;
    SetStrain('3', 't');
    return true;
}

// The penalty double by quick tricks. Returns Done when it doubled.
At WantedPenaltyDouble()
{
    if (!((CallFlags[1] || CallFlags[2]) && !RangeIs12To14())) return At::Closing;
    i32 caseNum = 0;
    PenaltyDoubleDecision(caseNum, R.Decided);
    if (!R.Decided) return At::Closing;
    FinishCall();
    StoreSideFourthBid();
    return At::Done;
}

bool EightCardMinor()
{
    if (!(R.LongLen >= 8 && AtLeastByRange(TotalPts, 14, 11, 10) && LongSuitIsMinor())) return false;
    if (AcesCondition() && AtLeastByRange(AdjPts, 19, 16, 15)) GerberAsk();
    else SetStrain('5', R.LongLetter);
    return true;
}

bool GerberWithMinorOrFlat()
{
    if (!(!TransferDoneF && (R.LongSuit == 0 || LongSuitIsMinor()) && R.LongLen <= 6 && AtLeastByRange(HCP, 19, 16, 15) &&
          !HasVoid() && R.TopEqLong == '0' && TwoSuiterLongSuit() == '0'))
        return false;
    if (R.LongSuit == 0 && ((RangeIs12To14() && HCP <= 19) || (RangeIs15To17() && HCP <= 16) || (RangeIs16To18() && HCP <= 15)))
        return false;
    GerberAsk();
    return true;
}

bool FirstSingletonLowOrAce()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    return IsSuit(s) && (RankAt(s, 1) < kJack || RankAt(s, 1) == kAce);
}

// The six-card minor: the first item that holds acts. Returns the
// transfer block when it hands over, else Closing (the cascade goes on).
At SixCardMinor()
{
    if (!(R.LongLen >= 6 && RankAt(R.LongSuit, 2) >= kJack && AtLeastByRange(TotalPts, 14, 11, 10) && LongSuitIsMinor()))
        return At::Closing;
    const bool jacobyAll = IsConvOn("JTBF") && !IsConvOn("MajOnly");
    const i32 aces = CountAces();
    const bool oppNoStrain = R.OppFirst.Strain == ' ' || R.OppFirst.Strain == 0;
    if (!TransferDoneF && jacobyAll && AtLeastByRange(AdjPts, 16, 13, 12) &&
        (R.LongLen >= 7 || (R.LongLen == 6 && LongSuitQuality() + R.LongLen >= 10)) && TwoShortSuits() &&
        AcesCondition()) {
        GerberAsk();
    } else if (jacobyAll && !TransferDoneF && R.LongLen >= 5) {
        return At::TransferBlock;
    } else if (R.OppLast == ' ' && !IsConvOn("JTBF") && HasFourCardMajor() && (HasVoid() || HasSingleton()) &&
               AtLeastByRange(HCP, 18, 15, 14)) {
        SetStrain('3', R.LongLetter);
        MarkJumpShift(R.LongLetter);
    } else if (!IsConvOn("JTBF") && HasFourCardMajor()) {
        BidStayman();
    } else if (ContractLevelChar() == '1' &&
               ((SpadeLen == 4 && RankAt(kSpades, 1) >= kJack) || (HeartLen == 4 && RankAt(kHearts, 1) >= kJack))) {
        BidStayman();
    } else if (!TransferDoneF && AtLeastByRange(AdjPts, 16, 13, 12) && R.LongLen >= 7 && TwoShortSuits()) {
        GerberAsk();
    } else if (!TransferDoneF && AtLeastByRange(AdjPts, 16, 13, 12) && (HasVoid() || FirstSingletonLowOrAce()) &&
               aces >= 3) {
        // With a minor long suit fewer than three aces never reach the
        // weak-doubleton test of two aces.
        GerberAsk();
    } else if ((!IsConvOn("JTBF") || (TransferDoneF && !HasVoid() && !HasSingleton())) && oppNoStrain &&
               R.LongLen <= 7 && BelowForTheRange(TotalPts, 19, 16, 15)) {
        SetStrain('3', 't');
    }
    return At::Closing;
}

bool MajorGameWithKingSecond()
{
    const i32 other = LetterToSuit(OtherMajor());
    if (!(!TransferDoneF && LongSuitIsMajor() && R.LongLen >= 6 && Len(other) < 4 && OppSilent() &&
          RankAt(R.LongSuit, 2) == kKing && WithinByRange(TotalPts, 12, 18, 9, 15, 8, 14)))
        return false;
    SetStrain('4', R.LongLetter);
    return true;
}

bool MajorSlamJump()
{
    if (!(!TransferDoneF && LongSuitIsMajor() && R.LongLen >= 6 && OppSilent() &&
          LongSuitQuality() + R.LongLen >= 10 && AtLeastForTheRange(TotalPts, 22, 19, 18) && (HasVoid() || HasSingleton()) &&
          CountAces() >= 3))
        return false;
    const bool grand = (RangeIs12To14() && TotalPts >= 25) || (RangeIs15To17() && TotalPts >= 22) ||
                       (RangeIs16To18() && TotalPts >= 21 && RankAt(R.LongSuit, 3) == kQueen);
    SetStrain(grand ? '7' : '6', R.LongLetter);
    return true;
}

bool GerberWithFlatHand()
{
    if (!(!TransferDoneF && OppSilent() && AtLeastForTheRange(HCP, 21, 18, 17) && !IsNot4333() && CountAces() >= 2)) return false;
    GerberAsk();
    return true;
}

} // namespace

At ThirdJunctionRules()
{
    if (!R.Decided) DoubleWantedThreeLevelLead();
    if (!R.Decided) DoubleWantedTwoLevelLead();
    if (!R.Decided) {
        const At wanted = WantedPenaltyDouble();
        if (wanted != At::Closing) return wanted;
    }
    if (!R.Decided) EightCardMinor();
    if (!R.Decided) GerberWithMinorOrFlat();
    if (!R.Decided && SixCardMinor() == At::TransferBlock) return At::TransferBlock;
    if (!R.Decided) MajorGameWithKingSecond();
    if (!R.Decided) MajorSlamJump();
    if (!R.Decided) GerberWithFlatHand();
    return At::StaymanTransfers;
}

At StaymanWithTransfers()
{
    if (R.Decided) return At::ClosingRules;
    const bool suits = !IsConvOn("MajOnly") || LongSuitIsMajor() || OtherFiveCardSuit() >= 'h';
    if (!(!R.PassFlag && Prefs.Advanced && !TransferDoneF && IsConvOn("JTBF") && suits && !SideDblF && RhoHasPassed() &&
          R.TopEqLong == '0'))
        return At::MajorTransfer;
    const bool majors = (SpadeLen == 4 && HeartLen <= 4) || (HeartLen == 4 && SpadeLen < 4) ||
                        (SpadeLen >= 5 && HeartLen >= 5);
    if (!(AtLeastByRange(TotalPts, 11, 8, 7) && majors)) return At::TransferBlock;

    const bool fourMajor = HasFourCardMajor();
    if ((TotalPts >= 13 || (RangeIs15To17() && HCP >= 10) || (RangeIs16To18() && TotalPts >= 9)) &&
        BelowForTheRange(TotalPts, 18, 15, 14) && !IsNot4333() && CountStoppedSuits(true) >= 3) {
        SetStrain('3', 't');
    } else if (((DiamondLen == 5 && RankAt(kDiamonds, 1) < kTen) || (ClubLen == 5 && RankAt(kClubs, 1) < kTen)) &&
               fourMajor) {
        BidStayman();
    } else if (((DiamondLen == 5 && RankAt(kDiamonds, 1) < kQueen) || (ClubLen == 5 && RankAt(kClubs, 1) < kQueen)) &&
               fourMajor && (AdjPts >= 13 || (RangeIs15To17() && AdjPts >= 10) || (RangeIs16To18() && TotalPts >= 9))) {
        BidStayman();
    } else if (SpadeLen == 4 && HeartLen == 4 && ContractLevelChar() < '3' && AtLeastByRange(TotalPts, 11, 8, 7)) {
        BidStayman();
    } else if (WithinByRange(HCP, 19, 20, 16, 17, 17, 18) && IsBalanced() && R.LongLen < 5 &&
               CountStoppedSuits(true) == 4) {
        SetStrain('4', 't');
    } else if ((SpadeLen == 4 || HeartLen == 4) && ContractLevelChar() == '1' && AtLeastByRange(HCP, 11, 8, 7) &&
               !PartnerIsPassedHand()) {
        BidStayman();
    } else {
        if (!(!IsConvOn("MajOnly") && (DiamondLen >= 6 || ClubLen >= 6) && SpadeLen <= 3 && HeartLen <= 3))
            return At::MajorTransfer;
        NTTransferResponse(R.Strain);
        if (R.Strain != 'b') {
            R.Decided = true;
        } else if (((SpadeLen >= 4 && RankAt(kSpades, 1) >= kQueen) || (HeartLen >= 4 && RankAt(kHearts, 1) >= kQueen)) &&
                   PartnerHoldsContract() && AtLeastByRange(TotalPts, 11, 8, 7)) {
            BidStayman();
        } else {
            return At::TransferBlock;
        }
    }
    return At::ClosingRules;
}

} // namespace kestrix::ntr
