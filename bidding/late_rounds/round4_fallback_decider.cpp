#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_fallback_frame.h"
#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace late_rounds {

namespace {

void LoadRound4FallbackValues(Round4FallbackFrame& f)
{
    CallFlags[0] = false;
    LoadBidderHCP();
    f.Decided = false;
    f.PassF = false;
    GetSideFlag(f.SideFlag);
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    SideThirdBid(f.Third);
    SideFirstBid(f.First);
    SideFourthBid(f.Fourth);
    f.FourthStrain = f.Fourth.Strain;
    f.Agreed = SideAgreedSuit();
    MarkSuitsShownBySide();
    f.Stoppers = CountStoppedSuits(false);
    f.LongLen = LongestSuitLen();
    OppFirstBid(f.OppFirst);
    f.LongSuit = LongestSuit();
    f.LongLetter = SuitToLetter(f.LongSuit);
    LenInSideLastCallSuit(f.LastLen);  // leaves CurSuit at the last call's suit
}

// A long minor over the opponents' four-level contract: the cheapest level
// in the agreed minor.
void LongMinorOverTheirGame(Round4FallbackFrame& f)
{
    if (!IsGameReached() || f.SideFlag || !IsMinorStrain(f.Agreed) || ContractLevelChar() != '4') return;
    if (PartnerHoldsContract() || BidderHoldsContract() || f.LongLen < 7 || !HasShortSuit()) return;
    Auction.NewLevel = '1';
    f.Strain = f.Agreed;
    f.Decided = true;
}

void Exit(Round4FallbackFrame& f)
{
    if (SideCallFlag()) ClearSideCallFlag();
    if (!CallFlags[0] && f.Decided && f.PassF) {
        PassBid();
        CountPass();
    } else if (f.Decided) {
        MakeBid(f.Strain);
    } else {
        PassBid();
        CountPass();
    }
}

} // namespace

} // namespace late_rounds

// The fifth call when the round-4 chain found nothing: fifteen runs of rules
// choose, and the exit makes the one call (a bid, or a pass).
void Round4FallbackDecider(WideChar& strain)
{
    using namespace late_rounds;
    Round4FallbackFrame f{strain};
    LoadRound4FallbackValues(f);
    if (!f.Decided) LongMinorOverTheirGame(f);
    if (!f.Decided) Round4FallbackLongSuitRun(f);
    if (f.Ended) return;
    Round4FallbackRuns3To15(f);
    if (f.Ended) return;
    Exit(f);
}

} // namespace kestrix
