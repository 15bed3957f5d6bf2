#include "bidding/common/preference_or_nt_choice.h"

#include "bidding/common/reads.h"

namespace kestrix {

void PreferenceOrNTChoice(bool& done, bool& passWanted, WideChar& strain)
{
    if (SideAgreedSuit() != 'b') return;
    const TCallRec second = SideSecondBidNow();
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    const i32 secLen = LenInSideSecondBidSuit();
    i32 lastLen = -1;
    LenInSideLastCallSuit(lastLen);
    const WideChar oppLast = OppLastSuit();
    const i32 longSuit = LongestSuit();
    const i32 longLen = LongestSuitLen();
    const WideChar longLetter = longSuit == 0 ? 't' : SuitToLetter(longSuit);
    const bool thirdBySecondBidder = HasCall(third) && third.By == second.By;
    const bool oppsOnSecondRound = OppRound() >= 2;
    const bool theirSuitHeld =
        oppLast == ' ' || HasFirmStopper(true) || (StopsOppSuit(true) && OppAgreedSuit() == 'b');

    auto bid = [&](WideChar s) {
        // A finder that found nothing leaves the choice open.
        if (!NamesABidStrain(s)) return;
        strain = s;
        done = true;
    };
    if (lastLen >= 2 && thirdBySecondBidder && longLen <= 7 && second.Strain == 't' && third.Level == '3' &&
        HCP <= 12 && oppsOnSecondRound) {
        passWanted = true;
    } else if (lastLen <= 2 && thirdBySecondBidder && third.Strain != second.Strain && second.Strain != 't' &&
               third.Level == '3' && HCP <= 5 && oppsOnSecondRound) {
        passWanted = true;
    } else if (secLen == 0 && lastLen <= 3 && IsBetween(longLen, 5, 7) && longLetter != oppLast &&
               second.Strain != 't') {
        bid(longLetter);
    } else if (lastLen <= secLen) {
        bid(second.Strain);
    } else if (third.Strain <= 'd' && secLen < lastLen && IsBalanced() && theirSuitHeld) {
        bid('t');
    } else if (secLen == 0 && lastLen <= 3 && oppLast != ' ' && !PartnerHoldsContract() && !StopsOppSuit(true)) {
        passWanted = true;
    } else if (secLen <= 2 && lastLen <= 3 && oppLast != ' ' &&
               ((ContractLevelChar() > '3' && HCP <= 14) || (ContractLevelChar() > '2' && HasFirmStopper(true)))) {
        passWanted = true;
    } else if (lastLen > secLen && theirSuitHeld) {
        bid(third.Strain);
    }
}

} // namespace kestrix
