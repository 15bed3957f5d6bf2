// The last rules of the notrump responder's cascade, tried when neither the
// four-card-major group nor the five-card-suit group has decided: flat hands
// with invitational or game values, the later rules, the competitive double,
// the rebids after partner completed a transfer at the two level and the
// answers when the opponents doubled partner's notrump.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_late_rules.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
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
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix::ntr {

namespace {

// The first rules read "silent" from the level of the opponents' first bid.
bool OppLevelBlank() { return R.OppFirst.Level == ' ' || R.OppFirst.Level == 0; }
bool OppHaveBid() { return !OppSilent() && R.OppFirst.By != 'D'; }

void BidWithJumpShift(WideChar level, WideChar strain)
{
    SetStrain(level, strain);
    MarkJumpShift(strain);
}

// A double made here ends the cascade: the call is booked at once.
At DoubleNowAndEnd()
{
    MakeDoubleCall();
    R.Decided = true;
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return At::Done;
}

// ---- Flat hands and the first closing rules ----

bool AcolGameOnFlatHand()
{
    if (!(OppLevelBlank() && !IsConvOn("JTBF") && IsConvOn("ACOLF") && !SideHasOvercaller() && ContractLevelChar() < '3' &&
          !RhoHasPassed() && RangeIs12To14() && HCP >= 13 && HCP <= 15 && Shape4333()))
        return false;
    SetStrain('3', 't');
    return true;
}

bool QuantitativeOnFlatMinor()
{
    if (!(OppLevelBlank() && LongSuitIsMinor() && Shape4333() &&
          ((RangeIs15To17() && TotalPts >= 15) || (RangeIs16To18() && TotalPts >= 14)) && CountStoppedSuits(true) == 4))
        return false;
    SetStrain('4', 't');
    return true;
}

bool GameWithoutLongSuit()
{
    const bool values = (HCP >= 10 && RangeIs15To17() && OppLevelBlank()) || (HCP >= 9 && RangeIs16To18() && OppLevelBlank()) ||
                        (HCP >= 10 && RangeIs16To18());
    if (!(R.LongLen < 6 && values && ((RangeIs15To17() && HCP <= 15) || (RangeIs16To18() && HCP <= 14)) && !HasVoid()))
        return false;
    SetStrain('3', 't');
    return true;
}

bool PassOverTheirThreeLevel()
{
    const WideChar by = Auction.Contract.By;
    if (!(TransferDoneF && !IsGameReached() && ContractLevelChar() == '3' && by != BidLetter && by != PartnerLetter() &&
          PartnerOpened() && R.SideLast.By == R.SideFirst.By))
        return false;
    Pass();
    return true;
}

bool LongSuitOverTheirFour()
{
    const bool values = (AdjPts >= 9 && RangeIs12To14() && !ContractDoubled()) || (AdjPts >= 7 && RangeIs15To17()) ||
                        (AdjPts >= 6 && RangeIs16To18());
    if (!(R.SideFirst.Level == '2' && R.LongLen >= 6 && RankAt(R.LongSuit, 1) >= kJack && !TransferDoneF &&
          ContractLevelChar() == '4' && R.OppFirst.Level == '4' && R.LongLetter > ContractStrain() && values))
        return false;
    SetStrain('1', R.LongLetter);
    return true;
}

void FlatHandRules()
{
    bool (*const rules[])() = {AcolGameOnFlatHand, QuantitativeOnFlatMinor, GameWithoutLongSuit,
                               PassOverTheirThreeLevel, LongSuitOverTheirFour};
    for (auto rule : rules)
        if (R.Decided || rule()) return;
}

// ---- After partner completed a transfer at the two level ----

bool PartnerCompletedAtTwoInLongSuit()
{
    const TCallRec& lb = Auction.LastBid;
    return TransferDoneF && lb.By == PartnerLetter() && lb.Level == '2' && lb.Strain == R.LongLetter;
}

bool SpadesBesideFiveHearts()
{
    if (!(NoShortSuit() && PartnerCompletedAtTwoInLongSuit() && R.LongSuit == kHearts && R.LongLen == 5 &&
          SpadeLen >= 4 && (HCP >= 8 || (HCP >= 7 && RangeIs16To18()))))
        return false;
    SetStrain('1', 's');
    return true;
}

bool GameWithFiveCardMajor()
{
    if (!(NoShortSuit() && PartnerCompletedAtTwoInLongSuit() && R.LongLen == 5 && LongSuitIsMajor() &&
          RankAt(R.LongSuit, 4) >= kTen && (HCP >= 8 || (HCP >= 7 && RangeIs16To18()))))
        return false;
    BidWithJumpShift('3', 't');
    return true;
}

bool GameWithBalancedFiveCards()
{
    if (!(PartnerCompletedAtTwoInLongSuit() && R.LongLen == 5 && IsBalanced() && AtLeastByRange(HCP, 12, 9, 8) &&
          !PartnerOvercalled()))
        return false;
    BidWithJumpShift('3', 't');
    return true;
}

// ---- Partner's notrump doubled by opponents playing Cappelletti ----

bool CappellettiDoubleApplies()
{
    return ContractDoubled() && IsEnemyConvOn("CappellettiF") && RangeIs12To14() && !OppPenaltyDoubled() &&
           (R.LongLen > 0 || !OppMadeTakeoutDbl() || !(IsPassedHand() && HCP >= 5));
}

// The answer to the double; At::TransferBlock asks for the transfers.
At AnswerCappellettiDouble()
{
    if (R.LongLen >= 5 && OppMadeTakeoutDbl() && !TransferDoneF && ContractLevelChar() == '1' && IsConvOn("JTBF") &&
        !(LongSuitIsMinor() && IsConvOn("MajOnly")))
        return At::TransferBlock;
    const bool spadesQ = SpadeLen >= 4 && RankAt(kSpades, 1) >= kQueen;
    const bool heartsQ = HeartLen >= 4 && RankAt(kHearts, 1) >= kQueen;
    if (R.LongSuit != 0 && R.LongLetter != R.OppFirst.Strain) {
        R.Strain = R.LongLetter;
    } else if (ClubLen >= 4 && DiamondLen >= 4 && Auction.Contract.By != 'Z') {
        return DoubleNowAndEnd();
    } else if (spadesQ || heartsQ) {
        if (spadesQ && heartsQ && SpadeLen == HeartLen) R.Strain = 'h';
        else if (spadesQ) R.Strain = 's';
        else if (R.TopEqLong < 'h' || !IsConvOn("JTBF")) R.Strain = 'h';
        else return At::TransferBlock;
    } else {
        R.Strain = 'c';
    }
    R.Decided = true;
    return At::ClosingRules;
}

// ---- The last rules ----

bool NotrumpGameWithTwoMinors()
{
    if (!(AtLeastByRange(TotalPts, 12, 9, 8) && (ClubLen >= 5 || DiamondLen >= 5) && NoShortSuit() &&
          RankAt(kClubs, 1) >= kKing && RankAt(kDiamonds, 1) >= kKing))
        return false;
    SetStrain('3', 't');
    MarkSideJumpBid();
    return true;
}

bool NotrumpGameOverPartnersOvercall()
{
    if (!(OppHaveBid() && PartnerOvercalled() && AtLeastByRange(HCP, 12, 9, 8) && !HasVoid() &&
          (!HasSingleton() || !IsNot4441()) && StopsOppSuit(true)))
        return false;
    SetStrain('3', 't');
    MarkSideJumpBid();
    return true;
}

bool GameWithSixCardMinor()
{
    const bool values = (TotalPts >= 13 && TotalPts <= 15) || (RangeIs15To17() && TotalPts >= 10 && TotalPts <= 12) ||
                        (RangeIs16To18() && TotalPts >= 9 && TotalPts <= 11);
    if (!(TransferDoneF && OppSilent() && values && !HasVoid() && SpadeLen < 4 && HeartLen < 4 && R.LongLen == 6 &&
          LongSuitIsMinor() && (HasStopper(kSpades) || HasStopper(kHearts))))
        return false;
    SetStrain('3', 't');
    return true;
}

bool NotrumpWithFlatMinor()
{
    if (!(OppSilent() && AtLeastForTheRange(HCP, 11, 8, 7) && Shape4333() && LongSuitIsMinor() &&
          (!IsConvOn("JTBF") || IsConvOn("MajOnly"))))
        return false;
    SetStrain('1', 't');
    return true;
}

bool NotrumpWithoutTransfers()
{
    if (!(OppSilent() && AtLeastForTheRange(HCP, 11, 8, 7) && (Shape4333() || !IsNot4432()) && !IsConvOn("JTBF"))) return false;
    SetStrain('1', 't');
    return true;
}

bool NotrumpOverPartnersOneLevelOvercall()
{
    if (!(ContractLevelChar() == '1' && OppHaveBid() && AtLeastForTheRange(HCP, 11, 8, 7) && PartnerOvercalled())) return false;
    SetStrain('1', 't');
    return true;
}

bool SideSuitBesideSixCardMajor()
{
    if (!(ContractLevelChar() == '2' && TransferDoneF && OppSilent() && AtLeastByRange(AdjPts, 13, 10, 9) && R.LongLen == 6 &&
          LongSuitIsMajor()))
        return false;
    const WideChar other = OtherFourCardSuitJackUp();
    if (other == 'b') return false;
    SetStrain('3', other);
    SetSideCallFlag();
    return true;
}

bool SideSuitOverConventionalDouble()
{
    if (!(TransferDoneF && ContractLevelChar() <= '3' && !PenaltyDblFlag && R.OppFirst.By == 'D' && R.LongLen >= 5 &&
          AtLeastByRange(HCP, 11, 8, 7) && (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF"))))
        return false;
    const WideChar other = OtherFourCardSuitJackUp();
    if (other == 'b' || !(other > ContractStrain())) return false;
    R.Strain = other;
    SetSideCallFlag();
    SetSideFlag(true);
    R.Decided = true;
    return true;
}

bool OtherMajorAfterTwoLevelTransfer()
{
    if (!(OppSilent() && TransferDoneF && ContractLevelChar() == '2' && !PenaltyDblFlag && AtLeastForTheRange(HCP, 11, 8, 7) &&
          !HasVoid()))
        return false;
    const WideChar other = OtherFourCardSuitJackUp();
    if (!IsMajorStrain(other)) return false;
    R.Strain = other;
    if (other == 's' && AtLeastForTheRange(AdjPts, 14, 11, 10)) {
        Auction.NewLevel = '3';
        MarkJumpShift('s');
    } else if (other == 'h' && AdjPts >= 12) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    R.Decided = true;
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool NotrumpAfterMajorTransfer()
{
    if (!(OppSilent() && TransferDoneF && ContractLevelChar() == '2' && !PenaltyDblFlag && AtLeastForTheRange(HCP, 11, 8, 7) &&
          !HasVoid() && IsMajorStrain(SideTransferStrain())))
        return false;
    SetStrain('1', 't');
    return true;
}

bool DoubleBackAfterTheirPenaltyDouble()
{
    return R.OppFirst.By == 'D' && RangeIs12To14() && ContractLevelChar() == '1' && ContractStrain() == 't' && ContractDoubled() &&
           R.SideLast.Strain == 'b' && RhoIsPassedHand() && IsPassedHand() && Intervener != '0' &&
           Intervener != PartnerLetter() && Intervener != BidLetter && OppPenaltyDoubled();
}

bool MinorGameAfterTransfer()
{
    const WideChar ts = SideTransferStrain();
    if (!(OppSilent() && TransferDoneF && ContractLevelChar() == '3' && !PenaltyDblFlag && AtLeastForTheRange(AdjPts, 13, 10, 9) &&
          R.LongLen >= 6 && IsMinorStrain(ts)))
        return false;
    R.Strain = ts;
    if (AtLeastForTheRange(AdjPts, 15, 12, 11)) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    R.Decided = true;
    return true;
}

bool StaymanWithFlatMajor()
{
    const bool spades = SpadeLen == 4 && RankAt(kSpades, 2) >= kQueen && RankAt(kHearts, 1) >= kTen;
    const bool hearts = HeartLen == 4 && RankAt(kHearts, 2) >= kQueen && RankAt(kSpades, 1) >= kTen;
    if (!(Prefs.Advanced && OppSilent() && !TransferDoneF && ContractLevelChar() == '1' && !PenaltyDblFlag &&
          AtLeastForTheRange(HCP, 11, 8, 7) && Shape4333() && (spades || hearts)))
        return false;
    SetStrain('1', 'c');
    MarkStaymanUsed();
    return true;
}

bool LongMinorJumpOverDouble()
{
    if (!(Prefs.Advanced && OppSilent() && !TransferDoneF && ContractLevelChar() == '1' && ContractDoubled() &&
          R.SideLast.By == PartnerLetter() && !PenaltyDblFlag && AtLeastForTheRange(AdjPts, 10, 7, 6) && R.LongLen >= 6 &&
          LongSuitIsMinor()))
        return false;
    BidWithJumpShift('3', R.LongLetter);
    return true;
}

bool LongMinorOverCappellettiAfterTransfer()
{
    if (!(Prefs.Advanced && OppHaveBid() && IsEnemyConvOn("CappellettiF") && TransferDoneF && ContractLevelChar() == '3' &&
          R.SideLast.By == PartnerLetter() && !PenaltyDblFlag && AtLeastForTheRange(AdjPts, 14, 11, 10) && R.LongLen >= 6 &&
          LongSuitIsMinor()))
        return false;
    if (AtLeastForTheRange(AdjPts, 16, 13, 12)) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    R.Strain = R.LongLetter;
    R.Decided = true;
    return true;
}

} // namespace

At ClosingRules()
{
    FlatHandRules();
    if (!R.Decided) {
        R.Strain = 'b';
        NT1ResponderLateRules(R.Decided, R.PassFlag, R.Strain);
    }
    if (!R.Decided && !PartnerHoldsContract() && Auction.Contract.By != BidLetter) {
        i32 trickMode = 0;
        ConsiderCompetitiveDouble(trickMode, R.Decided);
        if (R.Decided) {
            FinishCall();
            StoreSideSecondBid(Auction.Contract);
            return At::Done;
        }
    }
    bool (*const transferRebids[])() = {SpadesBesideFiveHearts, GameWithFiveCardMajor, GameWithBalancedFiveCards};
    for (auto rule : transferRebids)
        if (R.Decided || rule()) break;
    if (!R.Decided && CappellettiDoubleApplies()) {
        const At next = AnswerCappellettiDouble();
        // The transfers are asked at most once a call: when the flow comes
        // back here it goes on with the rules below.
        if (next == At::TransferBlock && !R.BackToTransfers) {
            R.BackToTransfers = true;
            return At::TransferBlock;
        }
        if (next == At::Done) return At::Done;
    }
    if (!R.Decided && Prefs.Advanced && OppSilent()) NotrumpGameWithTwoMinors();
    bool (*const last[])() = {
        NotrumpGameOverPartnersOvercall,  GameWithSixCardMinor,           NotrumpWithFlatMinor,
        NotrumpWithoutTransfers,          NotrumpOverPartnersOneLevelOvercall, SideSuitBesideSixCardMajor,
        SideSuitOverConventionalDouble,   OtherMajorAfterTwoLevelTransfer, NotrumpAfterMajorTransfer,
    };
    for (auto rule : last)
        if (R.Decided || rule()) break;
    if (!R.Decided && DoubleBackAfterTheirPenaltyDouble()) return DoubleNowAndEnd();
    bool (*const advanced[])() = {MinorGameAfterTransfer, StaymanWithFlatMajor, LongMinorJumpOverDouble,
                                  LongMinorOverCappellettiAfterTransfer};
    for (auto rule : advanced)
        if (R.Decided || rule()) break;
    return At::Closing;
}

} // namespace kestrix::ntr
