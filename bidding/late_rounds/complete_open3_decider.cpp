// The completion decider of the opener's third call: the last step of its
// branch. It loads its working values and tries its rule groups in order
// until one makes the call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/holdings.h"

namespace kestrix {

namespace late_rounds {

bool BackToSecondSuit(const CompleteOpen3Frame& f)
{
    return f.OwnLastCall.Strain != f.OwnFirstBid.Strain && f.OwnLastCall.Strain == f.OwnSecondBid.Strain;
}

bool ThirdBidNewStrain(const CompleteOpen3Frame& f) { return f.OwnThirdBid.Strain != f.OwnFirstBid.Strain; }

bool ShortInLastCallSuit(const CompleteOpen3Frame& f)
{
    return f.LastCallSuitLen < 2 || (f.LastCallSuitLen == 2 && IsMinorStrain(f.OwnLastCall.Strain));
}

i32 LastSuitCard(const CompleteOpen3Frame& f, i32 slot) { return RankAt(LetterToSuit(f.OwnLastCall.Strain), slot); }

bool NoEnemyLastSuit(const CompleteOpen3Frame& f) { return f.EnemyLastSuit == ' ' || f.EnemyLastSuit == 0; }
bool LastIsThreeNotrump(const CompleteOpen3Frame& f) { return CallIs(f.OwnLastCall, '3', 't'); }
bool NothingAgreed(const CompleteOpen3Frame& f) { return f.AgreedSuit == 'b'; }
bool OppsBidNothing(const CompleteOpen3Frame& f) { return StrainIsBlank(f.EnemyFirstBid); }
bool OppsSilent(const CompleteOpen3Frame& f) { return CallIsBlank(f.EnemyFirstBid); }
bool QuietAuction(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && !SideJumpBid() && !f.JumpShiftF && !PartnerJumpShifted() && NoEnemyLastSuit(f) &&
           !IsGameReached();
}

bool CompleteOpen3Frame::BidAndAgree(WideChar level, WideChar strain)
{
    BidAt(level, strain);
    SetSideAgreedSuit(strain);
    return true;
}

bool CompleteOpen3Frame::BidPicked(WideChar strain)
{
    // MakeBid enters nothing for a strain that names no bid; the seat then
    // passes here, so that the turn still makes its one call.
    if (!NamesABidStrain(strain) && !PassChosenF) return DoPassBid();
    return BidKept(strain);
}

bool CompleteOpen3Frame::AceAsk()
{
    StartAceAsk(Decided, BidStrain);
    MakeBid(BidStrain);
    return true;
}

bool CompleteOpen3Frame::PreferenceOrNotrump()
{
    ChoosePreferenceOrNT(false, Decided, BidStrain);
    return BidPicked(BidStrain);
}

bool CompleteOpen3Frame::PenaltyDouble()
{
    // Only an undoubled contract of the opponents can be doubled: a double
    // of the side's own contract, or of one already doubled, is no legal
    // call, and the seat passes instead.
    if (!OpponentsHoldUndoubled()) return DoPassBid();
    MarkPenaltyDbl();
    MakeDoubleCall();
    Decided = true;
    FinishCall();
    return true;
}

bool PartnerAskedAtFourLevel() { return BlackwoodAsker == PartnerLetter() && ContractLevelChar() == '4'; }

WideChar UnbidStoppedSuit(const CompleteOpen3Frame& f)
{
    const WideChar suit = FirstUnbidStoppedSuit();
    // The search leaves the cursor on the suit it looked at last.
    const i32 lastSuit = LetterToSuit(f.OwnLastCall.Strain);
    if (lastSuit >= kNoTrumps) CurSuit = lastSuit;
    return suit;
}

namespace {

void LoadCompleteOpen3Values(CompleteOpen3Frame& f)
{
    SideFirstBid(f.OwnFirstBid);
    f.StaymanUsedF = SideUsedStayman();
    SideSecondBid(f.OwnSecondBid);
    SideThirdBid(f.OwnThirdBid);
    f.AgreedSuit = SideAgreedSuit();
    SideLastCall(f.OwnLastCall);
    f.LongSuitLen = LongestSuitLen();
    f.LongSuit = LongestSuit();
    LenInSideLastCallSuit(f.LastCallSuitLen);  // leaves CurSuit on the last-call suit
    f.SecondSuitLen = LenInSideSecondBidSuit();
    GetSideFlag(f.SideFlag);
    OppFirstBid(f.EnemyFirstBid);
    f.TwoOverOneF = SideTwoOverOne();
    f.CallFlag = SideCallFlag();
    f.LosersX2 = LosingTricksX2();
    f.JumpShiftF = HasJumpShifted();
    f.StoppedSuits = CountStoppedSuits(false);
    f.EnemyLastSuit = OppLastSuit();
    f.LongSuitLetter = SuitToLetter(f.LongSuit);
}

using Group = bool (*)(CompleteOpen3Frame&);

constexpr Group kGroups[] = {
    CompleteOpen3StrongTwoRules,     CompleteOpen3NotrumpRules,  CompleteOpen3CallFlagClearRules,
    CompleteOpen3PreferenceRules,    CompleteOpen3RebidSuitRules, CompleteOpen3LaterRules,
    CompleteOpen3RebidRules,         CompleteOpen3LastRules,
};

} // namespace

} // namespace late_rounds

// The caller's flag is neither cleared nor set here but where a rule says.
void CompleteOpen3(bool& decided)
{
    using namespace late_rounds;
    CompleteOpen3Frame f(decided);
    LoadCompleteOpen3Values(f);
    for (const Group group : kGroups)
        if (group(f)) return;
}

} // namespace kestrix
