// The round-four extra decider: the first sub-decider of the opener's third
// call. It reads the auction once, then runs its rule groups in order while
// nothing is decided; its caller passes, ends the turn, takes the call as
// made, or goes on with its own rules, by the flags it leaves.
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "core/evaluation.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadRound4ExtraValues(Round4ExtraFrame& f)
{
    f.AgreedSuit = SideAgreedSuit();
    SideLastCall(f.OwnLastCall);
    SideFirstBid(f.OwnFirstBid);
    SideThirdBid(f.OwnThirdBid);
    f.LosersX2 = LosingTricksX2();
    SideSecondBid(f.OwnSecondBid);
    OppFirstBid(f.EnemyFirstBid);
    f.SecondSuitLen = LenInSideSecondBidSuit();
    LenInSideLastCallSuit(f.LastCallSuitLen);  // leaves CurSuit on the last call's suit
    GetSideFlag(f.SideFlag);
    f.CallFlag = SideCallFlag();
    f.SlamStage = SideSlamStage();
    f.EnemyLastSuit = OppLastSuit();
    f.LongSuitLen = LongestSuitLen();
    f.LongSuit = LongestSuit();
    f.LongSuitLetter = SuitToLetter(f.LongSuit);
}

// Partner bid Drury: the opener's answer comes from the Drury rules.
void Round4ExtraDrury(Round4ExtraFrame& f)
{
    if (!f.Open() || !IsConvOn("DruryF") || f.SlamStage != ' ' || DruryBidder != PartnerLetter()) return;
    DruryOpenerThirdCall(f.PassWanted, f.BidStrain);
    f.BidChosen();
}

} // namespace

} // namespace late_rounds

void Round4ExtraDecider(bool& decided, bool& passWanted, bool& turnDone, WideChar& bidStrain)
{
    using namespace late_rounds;
    passWanted = false;
    turnDone = false;
    decided = false;
    bidStrain = 'b';
    Round4ExtraFrame f(decided, passWanted, turnDone, bidStrain);
    LoadRound4ExtraValues(f);

    Round4ExtraFirstRules(f);
    Round4ExtraTransferAndCueRules(f);
    Round4ExtraLebensohlRules(f);
    Round4ExtraDefenceAndMinorRules(f);
    Round4ExtraDrury(f);
    Round4ExtraForcingNotrumpRules(f);
    Round4ExtraSlamTryRules(f);
    Round4ExtraGameTryRules(f);
    Round4ExtraContestedRules(f);
    Round4ExtraReverseRules(f);
}

} // namespace kestrix
