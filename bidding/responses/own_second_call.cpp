// The bidder's own second call when partner has only passed since the
// bidder overcalled or entered: strong long suits, penalty doubles of their
// notrump game, the rebid after the side's double of 1NT, the cue bid and
// solid suit after the side's 2NT, second five-card suits, rebids of a good
// long suit, and a pass when nothing fits. Most rules make the call at once.
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<SecondCallFrame, OwnCallNext>;


bool BidAndEnd(SecondCallFrame& f, OwnCallNext& next)
{
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    f.Ended = true;
    next = OwnCallNext::Ended;
    return true;
}

bool PenaltyDoubleThenLastGroups(SecondCallFrame& f, OwnCallNext& next)
{
    MakePenaltyDouble(f.Done);
    next = OwnCallNext::LastGroups;
    return true;
}

bool StrongSuitOverPartnersGame(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (f.OppFirst.Strain == 't' || !IsPartnerLetter(f.SideFirst.By) || c.By == BidLetter || IsPartnerLetter(c.By)) return false;
    if (c.Strain == 't' || !IsGameReached() || !StrongLongSuitBid(f.Strain)) return false;
    Auction.NewLevel = '1';
    return BidAndEnd(f, next);
}

bool DoubleTheirNotrumpGame(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (!IsGameReached() || c.By == 'Z' || c.By == BidLetter || IsPartnerLetter(c.By) || f.OppFirst.Strain != 't') return false;
    const bool ownDouble = HasPenaltyDoubled() && !PartnerPassedLast(f);
    const bool kingSecondInOurSuit =
        IsSuit(CurSuit) && HandRank(CurSuit, 2) == kKing && Holds(CurSuit, 4) && QuickTricks >= 2;
    if (!ownDouble && !kingSecondInOurSuit) return false;
    return PenaltyDoubleThenLastGroups(f, next);
}

bool AfterSidesDoubleOfOneNT(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (!PartnerPassedLast(f) || f.SideFirst.Level != '1' || f.SideFirst.Strain != 't' || f.SideFirst.By != 'D')
        return false;
    if (TotalPts >= 22 && (f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) && Holds(f.LongSuitNo, 5) &&
        HandRank(f.LongSuitNo, 3) >= kJack && c.Level == '2' && c.Strain != f.LongSuitCh) {
        Auction.NewLevel = TotalPts < 24 ? '3' : '4';
        f.Strain = f.LongSuitCh;
        return BidAndEnd(f, next);
    }
    if (TotalPts >= 19 && f.LongSuitLen >= 5 && c.Level == '2' && c.Strain == f.LongSuitCh &&
        HandRank(f.LongSuitNo, 1) >= kTen)
        return PenaltyDoubleThenLastGroups(f, next);
    if (c.Level <= '2') return false;
    DecidePass(f);
    next = OwnCallNext::LastGroups;
    return true;
}

bool SixCardMajorOverTheirThreeLevel(SecondCallFrame& f, OwnCallNext& next)
{
    if (TotalPts < 16 || !LhoIsPassedHand() || !RhoIsPassedHand() || IsPassedHand() || !PartnerIsPassedHand())
        return false;
    if (f.LongSuitLen < 6 || f.LongSuitNo == 0 || f.LongSuitNo >= kClubs || OppAgreedSuit() >= f.LongSuitCh) return false;
    if (f.OppLastSuitCh >= 'h' || Auction.Contract.Level != '3') return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return BidAndEnd(f, next);
}

// The common ground of the two rules after the side's 2NT.
bool AfterSidesTwoNT(const SecondCallFrame& f)
{
    return IsBidLevel(f.OppSecond.Level) && OppAgreedSuit() == 'b' && OpenedBySelf(f) && PartnerPassedLast(f) &&
           !IsPassedHand() && PartnerIsPassedHand() && f.LongSuitLen >= 6;
}

bool CueBidAfterSidesTwoNT(SecondCallFrame& f, OwnCallNext& next)
{
    if (HCP < 18 || !AfterSidesTwoNT(f) || Auction.Contract.Level > '3' || !RhoHasPassed() || !IsTwoNotrump(f.SideFirst))
        return false;
    Auction.NewLevel = '1';
    f.Strain = f.OppFirst.Strain;
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return BidAndEnd(f, next);
}

bool SolidSuitAfterSidesTwoNT(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (TotalPts < 16 || !AfterSidesTwoNT(f)) return false;
    if (!(c.Level < '3' || (c.Level == '3' && c.Strain < f.LongSuitCh))) return false;
    if (HandRank(f.LongSuitNo, 3) != kQueen || !RhoHasPassed()) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return BidAndEnd(f, next);
}

bool LongSuitOverTheirJumpRaise(SecondCallFrame& f, OwnCallNext& next)
{
    const WideChar agreed = OppAgreedSuit();
    if (!IsConvOn("LmtRF") || f.LongSuitLen < 7 || (agreed != 'h' && agreed != 's')) return false;
    if (Auction.Contract.Level > '3' || !OppJumpBid() || !StrongLongSuitBid(f.Strain)) return false;
    return BidAndEnd(f, next);
}

bool VeryStrongSuitShortInTheirs(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (!(c.Level < '4' || (c.Level == '4' && c.Strain < f.LongSuitCh))) return false;
    if (c.By == 'D' || !PartnerPassedLast(f) || !IsOvercaller() || AdjPts < 24 || f.LongSuitLen < 7) return false;
    // Shortness in notrump (no suit) does not count.
    const i32 theirs = LetterToSuit(c.Strain);
    if (!IsSuit(theirs) || Holds(theirs, 2)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return BidAndEnd(f, next);
}

bool SecondFiveCardSuit(SecondCallFrame& f, OwnCallNext& next)
{
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b' || other == f.OppLastSuitCh || other == f.OppSecond.Strain || other == f.OppFirst.Strain) return false;
    if (AdjPts < 19 || Auction.Contract.Level >= '4' || other <= Auction.Contract.Strain) return false;
    Auction.NewLevel = '1';
    f.Strain = other;
    return BidAndEnd(f, next);
}

// One of the cases in which a good long suit is not rebid.
bool RebidHeldBack(const SecondCallFrame& f)
{
    if (!OpenedBySelf(f)) return false;
    const TCallRec& c = Auction.Contract;
    const bool threeAbove = c.Level == '3' && c.Strain > f.LongSuitCh;
    if (WeakJumpOvercaller == BidLetter) return true;
    if (HasJumpShifted() && threeAbove && IsConvOn("int_OvercallF")) return true;
    if (threeAbove && TotalPts < 19 && PartnerPassedLast(f) && f.LongSuitLen <= 6) return true;
    if (threeAbove && TotalPts < 16 && PartnerPassedLast(f) && f.LongSuitLen <= 7 && OppJumpBid()) return true;
    if (c.Level == '3' && TotalPts < 19 && PartnerPassedLast(f) &&
        (f.LongSuitLen <= 6 || (f.LongSuitLen == 7 && (c.Strain == 't' || HandRank(f.LongSuitNo, 2) < kQueen))))
        return true;
    return c.Level >= '3' && c.Strain == f.LongSuitCh && c.By != 'D' && c.By != BidLetter && !IsPartnerLetter(c.By);
}

bool RebidGoodLongSuit(SecondCallFrame& f, OwnCallNext& next)
{
    if (Auction.Contract.Level >= '4' || !IsOvercaller() || f.LongSuitLen < 6 || LongSuitQL(f) < 10) return false;
    if (RebidHeldBack(f)) return false;
    const i32 ql = LongSuitQL(f);
    if (OpenedBySelf(f) && PartnerPassedLast(f) && f.LongSuitLen >= 8 && f.LongSuitNo >= kClubs &&
        HandRank(f.LongSuitNo, 3) >= kTen && ql >= 11 && CountAces() >= 3)
        Auction.NewLevel = '5';
    else if (f.LongSuitLen >= 7 && ql >= 11)
        Auction.NewLevel = (OpenedBySelf(f) && NegDoubler != ' ' && Auction.Contract.Level >= '3') ? '1' : '4';
    else
        Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return BidAndEnd(f, next);
}

bool LongSuitWithKingSecondInTheirs(SecondCallFrame& f, OwnCallNext& next)
{
    if (Auction.Contract.Level >= '4' || f.OppLastSuitCh == ' ' || !IsOvercaller() || f.LongSuitLen < 7) return false;
    if (LongSuitQL(f) < 9 || TotalPts >= 16 || !PartnerPassedLast(f) || HandRank(OppFirstBidSuit(), 2) != kKing) return false;
    f.Strain = f.LongSuitCh;
    return BidAndEnd(f, next);
}

bool RepeatSidesMajor(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level > '3' || !PartnerPassedLast(f) || !OpenedBySelf(f) || IsPartnerLetter(c.By) || c.By == BidLetter) return false;
    if (TotalPts < 17 || LosingTricksX2() > 10 || f.LongSuitLen < 6 || f.LongSuitCh == f.OppFirst.Strain) return false;
    if (f.LongSuitCh != f.SideFirst.Strain || f.SideFirst.Strain == f.OppLastSuitCh) return false;
    OppThirdBid(f.CallBuf);
    if (f.CallBuf.Strain == f.SideFirst.Strain || SideOvercaller() == ' ' || f.SideFirst.Strain < 'h') return false;
    if (LongSuitQL(f) < 10) return false;
    f.Strain = f.SideFirst.Strain;
    f.Done = true;
    Auction.NewLevel = '1';
    next = OwnCallNext::LastGroups;
    return true;
}

bool NewFourCardSuitOverTheirThreeLevel(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '3' || f.OppSecond.By != ' ' || !OpenedBySelf(f) || OppOvercaller() == ' ') return false;
    const WideChar fresh = NewFourCardSuit();
    if (f.LongSuitLen < 5 || c.Strain >= f.LongSuitCh || fresh == 'b' || LongSuitQL(f) < 9 || HCP < 20) return false;
    if (!PartnerPassedLast(f) || Holds(OppFirstBidSuit(), 3)) return false;
    f.Strain = fresh;
    return BidAndEnd(f, next);
}

bool DoubleTheirFourLevelAfterTwoNT(SecondCallFrame& f, OwnCallNext& next)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '4' || !IsOvercaller() || HCP < 18 || !PartnerPassedLast(f) || IsPartnerLetter(c.By)) return false;
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain >= 't' || !IsTwoNotrump(f.SideFirst) || CountAces() < 3) return false;
    if (TopOfEqualLongSuits() != 'd') return false;
    return PenaltyDoubleThenLastGroups(f, next);
}

} // namespace

OwnCallNext OwnSecondCallRules(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        StrongSuitOverPartnersGame,  DoubleTheirNotrumpGame,      AfterSidesDoubleOfOneNT,
        SixCardMajorOverTheirThreeLevel, CueBidAfterSidesTwoNT,   SolidSuitAfterSidesTwoNT,
        LongSuitOverTheirJumpRaise,  VeryStrongSuitShortInTheirs, SecondFiveCardSuit,
        RebidGoodLongSuit,           LongSuitWithKingSecondInTheirs, RepeatSidesMajor,
        NewFourCardSuitOverTheirThreeLevel, DoubleTheirFourLevelAfterTwoNT,
    };
    OwnCallNext next = OwnCallNext::LastGroups;
    for (Rule rule : kRules)
        if (rule(f, next)) return next;
    DecidePass(f);
    return OwnCallNext::LastGroups;
}

} // namespace kestrix
