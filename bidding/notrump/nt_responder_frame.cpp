// The frame of the notrump responder's cascade: the entry that loads the
// working values, the first rules (a free long suit over interference, the
// answers to a conventional double of partner's 1NT and to a DONT
// overcall), the runner that takes the flow from group to group, and the
// common closing step.
#include "bidding/notrump/nt_responder.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix {
namespace ntr {

TResponder R;

// ---- Working-value tests ----

bool PartnerOpened() { return R.SideFirst.By == PartnerLetter(); }

bool OppsBidStrain()
{
    const WideChar s = R.OppLast;
    return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't';
}

bool OppSilent() { return R.OppFirst.By == ' ' || R.OppFirst.By == 0; }
bool SideHasOvercaller() { return SideOvercaller() != ' '; }
i32 Len(i32 suit) { return IsSuit(suit) ? HandSuitLen(suit) : 0; }
bool Holds(i32 suit, i32 slot) { return RankAt(suit, slot) != 0; }
bool LongSuitIsMajor() { return IsMajorSuit(R.LongSuit); }
bool LongSuitIsMinor() { return IsMinorSuit(R.LongSuit); }

bool AcesCondition()
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && (RankAt(R.LongSuit, 1) == kKing || RankAt(R.LongSuit, 2) == kKing));
}

bool LongSuitTopTwo() { return RankAt(R.LongSuit, 1) >= kKing && RankAt(R.LongSuit, 2) >= kJack; }

// ---- Called steps ----

void SetStrain(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    R.Strain = strain;
    R.Decided = true;
}

void Pass()
{
    R.Decided = true;
    R.PassFlag = true;
}

void AceAskAndEnd()
{
    SwitchSideToGerber();
    StartAceAsk(R.Decided, R.Strain);
    ClearSideNTAuction();
    StoreSideFourthBid();
    MakeBid(R.Strain);
}

void DoubleAndEnd()
{
    R.Decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
}

void GerberAsk()
{
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(R.Decided, R.Strain);
}

namespace {

void LoadWorkingValues()
{
    R = TResponder{};
    CallFlags[0] = false;
    NTLevel = 1;
    LoadBidderPoints();
    R.LongSuit = LongestSuit();
    R.LongLetter = SuitToLetter(R.LongSuit);
    R.LongLen = LongestSuitLen();
    R.Strain = 'b';
    R.OppLast = OppLastSuit();
    if (R.OppLast == 0) R.OppLast = ' ';
    R.TopEqLong = TopOfEqualLongSuits();
    R.AgreedSuit = SideAgreedSuit();
    SideLastCall(R.SideLast);
    SideFirstBid(R.SideFirst);
    // A 4-3-3-3 hand gets back the point the total-point count takes off it.
    if (!IsNot4333()) TotalPts += 1;
    OppFirstBid(R.OppFirst);
}

// A free bid of a long suit over interference: preset, not settled.
bool FreeLongSuit()
{
    TCallRec oppLast;
    OppLastCall(oppLast);
    const bool gate = !Prefs.Advanced || !IsConvOn("JTBF") || (IsConvOn("MajOnly") && LongSuitIsMinor());
    if (!(gate && R.SideLast.Strain == 'b' && PartnerOpened() && OppRound() >= 2 && AtLeastByRange(AdjPts, 11, 8, 7) &&
          R.LongLen >= 6 && OppsBidStrain() && oppLast.Level <= '2'))
        return false;
    Auction.NewLevel = '1';
    R.Strain = R.LongLetter;
    return true;
}

// Partner's 1NT doubled by an opponent playing a conventional double.
bool ConventionalDoubleApplies()
{
    TCallRec oppLast;
    OppLastCall(oppLast);
    return R.SideFirst.Level == '1' && oppLast.By == 'D' && (IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF"));
}

bool DoubletonHeadedByKingOrAce()
{
    const i32 s = LetterToSuit(FirstDoubletonSuit());
    return IsSuit(s) && RankAt(s, 1) >= kKing;
}

bool AceAskOverConvDouble()
{
    return R.OppFirst.By == 'D' && ContractLevelChar() == '1' && R.LongLen == 5 && RankAt(R.LongSuit, 4) >= kTen &&
           AcesCondition() && AtLeastNoWeak(HCP, 16, 15) && DoubletonHeadedByKingOrAce() && IsBalanced();
}

bool DoubledNotrumpBase()
{
    return PartnerOpened() && ContractDoubled() && R.AgreedSuit == 'b' && ContractStrain() == 't';
}

bool SixNTOverConvDouble()
{
    if (!(DoubledNotrumpBase() && AtLeastByRange(HCP, 19, 16, 15))) return false;
    if (SpadeLen >= 4 && HeartLen >= 4) return false;
    if (SpadeLen >= 6 && RankAt(kSpades, 2) >= kJack) return false;
    return !(HeartLen >= 6 && RankAt(kHearts, 2) >= kJack);
}

bool TransferOverConvDouble()
{
    return DoubledNotrumpBase() && R.LongLen >= 6 && IsConvOn("JTBF") &&
           !(SpadeLen >= 4 && HeartLen >= 4 && SpadeLen == HeartLen);
}

At AnswerConventionalDouble()
{
    if (AceAskOverConvDouble()) {
        AceAskAndEnd();
        return At::Done;
    }
    if (SixNTOverConvDouble()) {
        SetStrain('6', 't');
    } else if (TransferOverConvDouble()) {
        NTTransferResponse(R.Strain);
        R.Decided = true;
    } else {
        NTResponderOverConvDouble(R.CallMade, R.Decided, R.PassAsked, R.Strain);
    }
    if (R.CallMade) return At::Done;
    if (R.PassAsked) {
        Pass();
        MarkPassedHand();
        IncSideRound();
    }
    return At::FirstJunction;
}

bool DONTOvercallAtTwo() { return OppOvercaller() != ' ' && ContractLevelChar() == '2' && IsEnemyConvOn("D_O_N_TF"); }

bool JumpInMajorOverDONT()
{
    const WideChar of = R.OppFirst.Strain;
    if (!(Prefs.Advanced && R.LongLen >= 5 && LongSuitIsMajor() && DONTOvercallAtTwo() &&
          ((of == 'c' && !IsConvOn("JTBF")) || of == 'd' || of == 'h') && AtLeastByRange(HCP, 10, 7, 6)))
        return false;
    R.Strain = R.LongLetter;
    Auction.NewLevel = '3';
    MarkJumpShift(R.Strain);
    R.Decided = true;
    SetSideCallFlag();
    return true;
}

bool StaymanCueOverClubs()
{
    if (!(Prefs.Advanced && (IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("D_O_N_TF")) && R.OppLast == 'c' &&
          R.LongLen == 5 && !TransferDoneF && AtLeastByRange(TotalPts, 12, 9, 8) && SpadeLen >= 4 && HeartLen >= 4 &&
          ContractLevelChar() < '3' && ContractStrain() != 't'))
        return false;
    Auction.NewLevel = '1';
    R.Strain = R.OppLast;
    MarkStaymanUsed();
    R.Decided = true;
    return true;
}

bool TransferOverDONTClubs()
{
    if (!(Prefs.Advanced && !TransferDoneF && R.LongLen >= 5 && LongSuitIsMajor() && DONTOvercallAtTwo() &&
          R.OppFirst.Strain == 'c' && IsConvOn("JTBF") && AtLeastByRange(HCP, 10, 7, 6)))
        return false;
    NTTransferResponse(R.Strain);
    if (R.Strain != 'b') R.Decided = true;
    return true;
}

bool PenaltyDoubleOfDONT()
{
    const WideChar of = R.OppFirst.Strain;
    if (!(Prefs.Advanced && R.LongLen < 5 && DONTOvercallAtTwo() && (of == 'd' || of == 'h') &&
          AtLeastByRange(HCP, 10, 7, 6)))
        return false;
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool StaymanDoubleOverDONTClubs()
{
    const bool majors = SpadeLen >= 4 || HeartLen >= 4;
    const bool shape = !IsConvOn("JTBF") || (SpadeLen == HeartLen && SpadeLen >= 4) ||
                       (R.LongLen < 5 && (SpadeLen == 4 || HeartLen == 4));
    if (!(Prefs.Advanced && DONTOvercallAtTwo() && R.OppFirst.Strain == 'c' && majors && AtLeastByRange(HCP, 11, 8, 7) &&
          shape))
        return false;
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

} // namespace

At FrameRules()
{
    if (FreeLongSuit()) return At::FirstJunction;
    if (ConventionalDoubleApplies()) return AnswerConventionalDouble();
    if (JumpInMajorOverDONT()) return At::FirstJunction;
    if (StaymanCueOverClubs()) return At::FirstJunction;
    if (TransferOverDONTClubs()) return At::FirstJunction;
    if (PenaltyDoubleOfDONT()) return At::Done;
    if (StaymanDoubleOverDONTClubs()) return At::Done;
    return At::Lebensohl;
}

void ClosingStep()
{
    if (!R.Decided || (R.PassFlag && !CallFlags[0])) {
        if (!HasPassed()) MarkPassedHand();
        PassBid();
        CountPass();
        return;
    }
    // A decision that names no strain cannot be entered as a bid; unless it
    // completes the seat's own double, the seat passes rather than leave
    // its turn without a call.
    if (R.Strain == 'b' && !CallFlags[0] && LastDoubler != BidLetter) {
        PassBid();
        CountPass();
        return;
    }
    MakeBid(R.Strain);
    if (!TransferDoneF) StoreSideSecondBid(Auction.Contract);
    else StoreSideFourthBid();
}

namespace {

// One group after another from `at`; each names the next entry.
void RunFrom(At at)
{
    while (at != At::Closing && at != At::Done) {
        switch (at) {
        case At::Lebensohl: at = LebensohlGroup(); break;
        case At::FirstJunction: at = FirstJunctionRules(); break;
        case At::OvercallAnswers: at = OvercallAnswerRules(); break;
        case At::FlatFiveCard: at = FlatFiveCardGroup(); break;
        case At::LongOverConv: at = LongSuitOverConvRules(); break;
        case At::CueBidsAndSlams: at = CueBidAndSlamRules(); break;
        case At::ThirdJunction: at = ThirdJunctionRules(); break;
        case At::StaymanTransfers: at = StaymanWithTransfers(); break;
        case At::TransferBlock: at = TransferBlock(); break;
        case At::MajorTransfer: at = MajorTransferRules(); break;
        case At::MinorOvercall: at = MinorOvercallRules(); break;
        case At::FiveCardGroup: at = FiveCardGroupRules(); break;
        case At::ClosingRules: at = ClosingRules(); break;
        default: at = At::Closing; break;
        }
    }
    if (at == At::Closing) ClosingStep();
}

} // namespace
} // namespace ntr

void NTResponderRules()
{
    using namespace ntr;
    LoadWorkingValues();
    RunFrom(FrameRules());
}

} // namespace kestrix
