#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/late_sub_frame.h"

namespace kestrix::fourth_call {

void MarkFourthSuitForcing()
{
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
}

// Reads the auction and the hand (the caller has loaded the hand's values),
// then tries the three rule groups in order while nothing is decided. A rule
// that made the call itself sets StopNow; the caller then ends at once.
void FourthCallLateSubDecider(bool& decided, bool& stopNow, WideChar& strain)
{
    LateSubFrame f{decided, stopNow, strain};
    f.Agreed = SideAgreedSuit();
    SideFirstBid(f.First);
    SideSecondBid(f.Second);
    SideThirdBid(f.Third);
    OppFirstBid(f.OppFirst);
    f.LongLen = LongestSuitLen();
    f.FirstSuit = SideFirstBidSuit();
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);  // leaves CurSuit at the last call's suit
    f.FirstLen = LenInSideFirstBidSuit();
    f.LongSuit = LongestSuit();
    f.LongLetter = SuitToLetter(f.LongSuit);
    f.OppLast = OppLastSuit();

    for (const auto group : {LateSubFitRules(), LateSubCompetitiveRules(), LateSubNotrumpRebidRules()})
        for (const LateSubRule rule : group) {
            if (f.Done()) return;
            rule(f);
        }
}

} // namespace kestrix::fourth_call
