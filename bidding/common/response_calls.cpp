#include "core/seats.h"
#include "bidding/common/response_calls.h"

#include "bidding/common/response_choices.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/four_card_suit.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

void MakeTakeoutDoubleAsSecondBid()
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    IncSideRound();
}

void BidLongSuitJumpOrNew(bool& done, WideChar& strain)
{
    const WideChar top = TopOfEqualLongSuits();
    const i32 x = top != '0' ? LetterToSuit(top) : LongestSuit();
    if (!IsSuit(x)) return;
    const WideChar xs = SuitToLetter(x);
    TCallRec last, oppFirst;
    SideLastCall(last);
    OppFirstBid(oppFirst);
    const bool oppSilent = !IsSuitStrain(oppFirst.Strain) && oppFirst.Strain != 't';
    const bool oppAllows = oppSilent || (oppFirst.Level == '1' && oppFirst.Strain != xs) || xs < oppFirst.Strain;
    if (xs < last.Strain && (oppSilent || xs < oppFirst.Strain)) {
        SetJumpLevel();
        done = true;
    } else if (xs != last.Strain && xs > 'd' && oppAllows && LongestSuitLen() >= 7 &&
               LongestSuitLen() + LongSuitQuality() >= 10 && CountAces() == 0 && !HasVoid()) {
        Auction.NewLevel = '4';
        done = true;
    } else if (xs != last.Strain && oppAllows) {
        SetNextLevel();
        done = true;
    }
    if (!done) return;
    strain = xs;
    const i32 cl = LevelOf(Auction.Contract), nl = LevelNum(Auction.NewLevel);
    const bool jumps = (xs < Auction.Contract.Strain && nl == cl + 2) || (xs > Auction.Contract.Strain && nl == cl + 1);
    if (jumps) {
        MarkJumpShift(xs);
        if (!IsPassedHand()) SetSideFlag(true);
    }
}

bool HasStrongSideSuit()
{
    const i32 partnerSuit = PartnerLastCallSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == partnerSuit) continue;
        if (HandSuitLen(s) >= 5 && HandRank(s, 4) >= kTen) return true;
        if (HandSuitLen(s) >= 6 && HandRank(s, 3) == kQueen) return true;
    }
    return false;
}

WideChar NextBiddableSuit()
{
    WideChar ref = TopOfEqualLongSuits();
    if (ref == '0') {
        TCallRec first;
        SideFirstBid(first);
        ref = first.Strain;
    }
    for (WideChar s : {'c', 'd', 'h', 's'}) {
        if (s <= ref) continue;
        const i32 n = LetterToSuit(s);
        if (HandSuitLen(n) >= 4 && HandRank(n, 1) >= kJack) return s;
    }
    return 'b';
}

void WeakInvertedMinorRaise(bool& done, bool& flag, WideChar& strain)
{
    TCallRec last;
    SideLastCall(last);
    Auction.NewLevel = '3';
    strain = last.Strain == 'c' ? 'c' : 'd';
    SpecialCallF = false;
    done = true;
    SetSideAgreedSuit(strain);
    MarkSideJumpBid();
    flag = true;
    if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
}

bool SolidSuitOutsideSideSuit()
{
    const i32 sideSuit = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != sideSuit && HandRank(s, 5) == kTen) return true;
    return false;
}

bool HonoursInTwoSuits()
{
    auto topFourHCP = [](i32 suit) {
        if (!IsSuit(suit)) return 0;
        i32 n = 0;
        for (i32 k = 1; k <= 4; ++k) n += RankPoints(HandRank(suit, k));
        return n;
    };
    const i32 longSuit = LongestSuit(), firstSuit = SideFirstBidSuit();
    const i32 two = topFourHCP(longSuit) + (firstSuit != longSuit ? topFourHCP(firstSuit) : 0);
    i32 others = 0;
    if (firstSuit != longSuit)
        for (i32 s = 1; s <= 4; ++s)
            if (s != longSuit && s != firstSuit) others += topFourHCP(s);
    return two > others;
}

bool OppJumpedOverSideBid()
{
    TCallRec side, opp;
    SideFirstBid(side);
    OppFirstBid(opp);
    const i32 sl = LevelOf(side), ol = LevelOf(opp);
    if (sl == 0 || ol == 0) return false;
    if (opp.Strain < side.Strain) return ol == sl + 2;
    if (opp.Strain > side.Strain) return ol == sl + 1;
    return false;
}

bool MajorAfterTakeoutDouble()
{
    if (!OppMadeTakeoutDbl()) return false;
    TCallRec last;
    SideLastCall(last);
    const WideChar doubled = DbledCall.Strain;
    return (last.Strain == 'h' && doubled == 's') || (last.Strain == 's' && doubled == 'h') ||
           (IsMajorStrain(last.Strain) && IsMinorStrain(doubled));
}

// The answer to partner's preemptive or high-level bid comes with the slam bidding.
void ChooseSuitToBid(bool& done, WideChar& strain)
{
    Auction.NewLevel = '1';
    const i32 longest = LongestSuit();
    if (IsSuit(longest) && SuitToLetter(longest) != OppLastSuit()) {
        strain = SuitToLetter(longest);
        done = true;
        return;
    }
    bool found = false;
    WideChar s = FourCardSuitToBid(true, found);
    if (!found) s = PickThreeCardSuit(found);
    if (!found) return;
    strain = s;
    done = true;
}

bool PartnerThreeLevelJumpOvercall()
{
    TCallRec oppFirst, sideLast;
    OppFirstBid(oppFirst);
    SideLastCall(sideLast);
    if (SideOvercaller() != PartnerLetter() || sideLast.By != PartnerLetter() || PartnerIsPassedHand()) return false;
    if (oppFirst.Level != '1' || sideLast.Level != '3' || !IsSuitStrain(sideLast.Strain)) return false;
    const bool theirMajor = oppFirst.Strain == 'h' || oppFirst.Strain == 's';
    const bool theirMinor = oppFirst.Strain == 'c' || oppFirst.Strain == 'd';
    const bool ourMajor = sideLast.Strain == 'h' || sideLast.Strain == 's';
    if ((theirMajor && !ourMajor) || (theirMinor && ourMajor)) return true;
    if (!IsConvOn("int_OvercallF")) return false;
    if (sideLast.Strain == 'h' && oppFirst.Strain == 's') return true;
    return (theirMajor || theirMinor) && Auction.Contract.By != PartnerLetter();
}

bool PartnerJumpedOverOpp1NT()
{
    TCallRec oppFirst, oppSecond;
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    return oppFirst.Level == '1' && oppFirst.Strain == 't' && OppOvercaller() == ' ' && IsPassedHand() &&
           PartnerJumpShifted() && oppSecond.By != ' ';
}

} // namespace kestrix
