#include "bidding/responses/michaels_response.h"

#include "bidding/common/entry_calls.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

namespace {

struct MichaelsView {
    TCallRec OppFirst{}, SideFirst{}, SideLast{};
    i32 LongSuit = 0;
    WideChar LongSuitCh = 't';
    i32 LongLen = 0;
    bool Opened = false;  // the bidder made the side's first bid
};

bool LongSuitHeadedQueenTen(const MichaelsView& v)
{
    return v.LongLen >= 7 && HandRank(v.LongSuit, 1) >= kQueen && HandRank(v.LongSuit, 2) >= kTen;
}

bool QualifiesForMichaelsRules()
{
    if (!IsPassedHand()) return true;
    if (LhoIsPassedHand() && !RhoIsPassedHand() && !PartnerIsPassedHand()) return true;
    return HCP >= 10 && LhoIsPassedHand() && RhoIsPassedHand() && !PartnerIsPassedHand();
}

// Over the opponents' Michaels cue bid; every path ends the routine.
void OverTheirMichaels(const MichaelsView& v, bool& passWanted, bool& done, WideChar& strain)
{
    const TCallRec& c = Auction.Contract;
    const bool ownRebid = !IsPassedHand() && v.Opened && v.SideLast.Strain == 'b';
    if (ownRebid && v.LongLen >= 6 && AdjPts >= 19 && HandRank(v.LongSuit, 2) >= kJack &&
        (c.Level == '2' || (c.Level == '3' && v.LongSuitCh > c.Strain))) {
        strain = v.LongSuitCh;
        done = true;
        return;
    }
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (ownRebid && v.LongLen >= 7 && HandRank(v.LongSuit, 1) >= kQueen && c.Level == '3' &&
        OtherFourCardSuitOrNT() != '0' && oppSecond.By != ' ' && HasVoid()) {
        strain = OtherFourCardSuitOrNT();
        done = true;
        return;
    }
    if (ownRebid && v.LongLen >= 7 && HandRank(v.LongSuit, 1) >= kQueen &&
        (c.Level == '3' || (c.Level == '4' && v.LongSuitCh > c.Strain))) {
        bool preempted = false;
        PreemptiveBid(true, strain, done, preempted);
        return;
    }
    if (AdjPts < 16 && ownRebid) {
        passWanted = true;
        return;
    }
    if (v.SideLast.Strain == 'b' && v.Opened && TotalPts < 16) {
        const bool longSuitGoesOn = IsEnemyConvOn("MichaelsCueBF") && OppMadeMichaels() && c.Level < '3' &&
                                    LongSuitHeadedQueenTen(v);
        if (!longSuitGoesOn) {
            passWanted = true;
            return;
        }
    }
    if (!IsPassedHand() && v.SideFirst.By == PartnerLetter() && c.Level < '3' && LongSuitHeadedQueenTen(v)) {
        strain = v.LongSuitCh;
        done = true;
        if (strain == v.SideFirst.Strain) SetSideAgreedSuit(strain);
        if (v.LongLen >= 8) {
            LevelFixedF = true;
            const i32 ql = LongSuitQuality() + v.LongLen;
            if (ql >= 12 && HandRank(v.LongSuit, 3) == kQueen && HasVoid() && AtMost(CurSuit, 2) && HasSideSuitAKQ())
                Auction.NewLevel = ql == 13 ? '7' : '6';
            else
                Auction.NewLevel = '4';
        }
        return;
    }
    if (v.OppFirst.Strain >= 'h') AnswerOverMichaelsMajor(done, passWanted, strain);
    else AnswerOverMichaelsMinor(done, passWanted, strain);
}

} // namespace

void ResponseAfterMichaelsCue(i32 stopperCount, bool& passWanted, bool& done, WideChar& strain)
{
    MichaelsView v;
    OppFirstBid(v.OppFirst);
    SideFirstBid(v.SideFirst);
    SideLastCall(v.SideLast);
    v.LongSuit = LongestSuit();
    v.LongSuitCh = SuitToLetter(v.LongSuit);
    v.LongLen = LongestSuitLen();
    v.Opened = v.SideFirst.By == BidLetter;
    const TCallRec& c = Auction.Contract;

    if (!done && Prefs.Advanced && v.OppFirst.Level == '1' && c.Level == '3' && v.SideLast.Level == '3' &&
        v.SideLast.By != 'D' && v.SideLast.Strain == v.OppFirst.Strain && !PartnerIsPassedHand()) {
        strain = StopsOppSuit(true) ? 't' : 'c';
        done = true;
        return;
    }
    if (done) return;
    if (QualifiesForMichaelsRules() && Prefs.Advanced && IsEnemyConvOn("MichaelsCueBF") && OppMadeMichaels()) {
        OverTheirMichaels(v, passWanted, done, strain);
        return;
    }
    if (OppMadeMichaels() && IsGameReached() && IsPassedHand() && v.SideFirst.By == PartnerLetter() &&
        c.By != PartnerLetter() && c.By != BidLetter && TotalPts < 16)
        passWanted = true;
    if (done || passWanted || !Prefs.Advanced || !IsConvOn("MichaelsCueBF")) return;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const WideChar splinterer = SplinterBid.Bidder;
    // Over their splinter at the three level or higher only a strong hand
    // acts for the advancer; the rest pass.
    if (MichaelsBidder == PartnerLetter() && splinterer != ' ' && splinterer != BidLetter &&
        splinterer != PartnerLetter() && oppSecond.Level >= '3')
        StrongHandOvercall(done, strain);
    else if (MichaelsBidder == PartnerLetter())
        AnswerPartnerMichaels(stopperCount, done, passWanted, strain);
    else if (MichaelsBidder == BidLetter && v.SideLast.Strain == 'b')
        RebidAfterOwnMichaels(done, passWanted, strain);
}

} // namespace kestrix
