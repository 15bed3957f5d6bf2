#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_round_fallback_frame.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadLateRoundFallbackValues(LateRoundFallbackFrame& f)
{
    LoadHandBySuit();
    CountSuitLengths();
    CallFlags[0] = false;
    LoadBidderHCP();
    f.Decided = false;
    f.HandBack = false;
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    SideThirdBid(f.Third);
    SideFifthBid(f.Fifth);
    SideFourthBid(f.Fourth);
    f.FourthStrain = f.Fourth.Strain;
    f.LongSuit = LongestSuit();
    f.LongLetter = SuitToLetter(f.LongSuit);
    f.Agreed = SideAgreedSuit();
    f.Strain = 'b';
    CurSuit = PartnerLastCallSuit();
    LenInSideLastCallSuit(f.LastLen);  // the last call's suit; after a pass the cursor stays
    f.LongLen = LongestSuitLen();
    GetSideFlag(f.SideFlag);
}

// A competitive double, else a pass; an unfinished game-forcing sequence
// below game makes no call and hands the turn back.
void Exit(LateRoundFallbackFrame& f)
{
    if (!f.Decided) {
        i32 result = 0;
        ConsiderCompetitiveDouble(result, f.Decided);
        if (f.Decided) {
            FinishCall();
            return;
        }
    }
    if (!CallFlags[0] && !f.Decided && !IsGameReached() && f.SideFlag) return;
    if (!CallFlags[0] && !f.Decided) {
        PassBid();
        CountPass();
        return;
    }
    MakeBid(f.Strain);
}

} // namespace

} // namespace late_rounds

// The later constructive rounds' call when no slam convention is under way:
// the rule steps choose (or end the turn themselves), the exit makes the call.
void LateRoundFallbackDecider(WideChar& strain)
{
    using namespace late_rounds;
    LateRoundFallbackFrame f{strain};
    LoadLateRoundFallbackValues(f);
    LateRoundFallbackFirstSteps(f);
    if (f.HandBack || f.Ended) return;
    LateRoundFallbackChains(f);
    if (f.HandBack || f.Ended) return;
    Exit(f);
}

} // namespace kestrix
