#include "bidding/responses/small_routines.h"

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool HasSideSuitAKQ()
{
    const i32 longSuit = LongestSuit();
    const i32 oppSuit = LetterToSuit(OppLastSuit());
    for (i32 s = 1; s <= 4; ++s)
        if (s != longSuit && s != oppSuit && HandRank(s, 3) == kQueen) return true;
    return false;
}

WideChar UnbidFiveOrGoodFourSuit()
{
    const i32 doubled = LetterToSuit(DbledCall.Strain);
    const i32 oppSuit = LetterToSuit(OppLastSuit());
    for (i32 s = 1; s <= 4; ++s) {
        if (s == doubled || s == oppSuit) continue;
        if (HandSuitLen(s) >= 5 || (HandSuitLen(s) >= 4 && HandRank(s, 1) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

bool HasTopJackThreeInOppSuit()
{
    const i32 s = LetterToSuit(OppLastSuit());
    return IsSuit(s) && HandSuitLen(s) == 3 && HandRank(s, 1) >= kKing && HandRank(s, 2) == kJack;
}

WideChar FindJumpShiftSuit()
{
    TCallRec first, oppFirst;
    SideFirstBid(first);
    OppFirstBid(oppFirst);
    i32 len = -1;
    LenInSideLastCallSuit(len);
    const i32 firstSuit = LetterToSuit(first.Strain);
    const bool support = len >= 4 || (len >= 3 && first.Strain >= 'h');
    for (i32 s = 1; s <= 4; ++s) {
        if (s == firstSuit || HandSuitLen(s) < 3) continue;
        const WideChar st = SuitToLetter(s);
        if ((st < first.Strain && support) || (st > first.Strain && st != oppFirst.Strain)) {
            SetJumpShiftLevel(st);
            SetSideCallFlag();
            SetSideFlag(true);
            return st;
        }
    }
    return 'b';
}

WideChar StrongSixCardJumpStrain()
{
    bool sixCards = false;
    for (i32 s = 1; s <= 4; ++s) sixCards = sixCards || HandSuitLen(s) >= 6;
    if (HasTwoOutsideControls() || !sixCards || TotalPts < 14) return 'b';
    WideChar strain = 'b';
    bool decided = false, preempted = false;
    PreemptiveBid(true, strain, decided, preempted);
    return decided && Auction.NewLevel <= '4' ? strain : 'b';
}

i32 OtherMajorAndMinorNo(i32& minorNo)
{
    minorNo = 0;
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const i32 major = oppFirst.Strain == 's' ? kHearts : kSpades;
    minorNo = OppLastSuit() == 'c' ? kClubs : kDiamonds;
    return major;
}

WideChar PickControlBidSuit()
{
    const WideChar a = SideAgreedSuit();
    TCallRec last;
    SideLastCall(last);
    const WideChar s = last.Strain;
    const WideChar cl = Auction.Contract.Level;
    auto controlled = [](i32 suit) { return HandRank(suit, 1) == kKing || AtMost(suit, 1); };
    if (((cl <= '4' && a <= 'd') || (cl <= '3' && a > 'd')) && s == 's') {
        if (controlled(kSpades)) return 's';
        return controlled(kHearts) ? 'h' : 'b';
    }
    if (cl <= '3' && a > 'd' && ((s == 'c' && controlled(kClubs)) || (s == 'd' && controlled(kDiamonds))))
        return controlled(kDiamonds) ? 'd' : 'c';
    if (cl == '5' && a == 'd' && s == 'c' && controlled(kClubs)) return 'c';
    return 'b';
}

void NewSuitNTOrCueStrain(bool& done, WideChar& strain)
{
    const WideChar unbid = UnbidFiveOrGoodFourSuit();
    if (unbid != 'b') {
        strain = NewFourCardSuit();
        // A five-card suit without honours has no four-card suit behind it:
        // the suit found is bid rather than no call at all.
        if (strain == 'b') strain = unbid;
    } else if (Auction.Contract.Level <= '3' && !HasVoid() && StopsOppSuit(false)) {
        strain = 't';
    } else {
        strain = DbledCall.Strain;
    }
    LevelFixedF = true;
    done = true;
}

void BidMajorAtOneLevel(bool& done, WideChar& strain)
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (SpadeLen == HeartLen) strain = 's';
    else if (HeartLen > SpadeLen && oppFirst.Strain <= 'd') strain = 'h';
    else strain = 's';
    Auction.NewLevel = '1';
    done = true;
    SpecialCallF = true;
    LevelFixedF = true;
}

void AnswerPartnersJumpShift(bool& done, WideChar& strain)
{
    const i32 longSuit = LongestSuit();
    TCallRec last;
    SideLastCall(last);
    i32 len = -1;
    LenInSideLastCallSuit(len);
    const WideChar cl = Auction.Contract.Level;
    if (IsMajorStrain(last.Strain) && (len >= 4 || (len == 3 && AdjPts >= 10))) {
        strain = last.Strain;
        done = true;
        SetSideAgreedSuit(strain);
    } else if (HCP >= 17 && cl <= '3' &&
               (IsBalanced() || (!HasVoid() && CountStoppedSuits(false) >= 3 && HasFirmStopper(true))) &&
               StopsOppSuit(false) && len < 3) {
        strain = 't';
        done = true;
        if (cl == '2') Auction.NewLevel = '3';
        SpecialCallF = true;
        LevelFixedF = true;
    } else if (longSuit > 0 && TotalPts >= 10) {
        strain = SuitToLetter(longSuit);
        done = true;
    } else {
        strain = FourCardSuitToBid(false, done);
    }
}

void SixCardMajorOrPassResponse(bool& passWanted, bool& done, WideChar& strain)
{
    CursorScope keep(CurSuit);
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if ((SpadeLen >= 6 || HeartLen >= 6) && TotalPts >= 8) {
        const WideChar second = SecondFiveCardSuit();
        if (second > 'h' && second != '0' && second != oppFirst.Strain) {
            CurSuit = kHearts;
            const i32 hearts = CurSuitHCP();
            CurSuit = kSpades;
            const i32 spades = CurSuitHCP();
            strain = (SpadeLen > HeartLen || hearts >= spades) ? 'd' : 'c';
            if (Prefs.AConsultMF) ConsultManualAlert = true;
        } else {
            strain = SpadeLen >= 6 ? 's' : 'h';
        }
        done = true;
        LevelFixedF = true;
        return;
    }
    const bool theirs = Auction.Contract.By != PartnerLetter() && Auction.Contract.By != BidLetter;
    if (theirs && TotalPts >= 8 && IsBalanced() && ClubLen >= 3 && DiamondLen >= 3 && HandRank(kClubs, 1) >= kKing &&
        HandRank(kDiamonds, 1) >= kKing) {
        MakePenaltyDouble(done);
    } else if (theirs && Auction.Contract.Strain < 'h' && HCP >= 4 && StopsOppSuit(false)) {
        MakePenaltyDouble(done);
    } else {
        passWanted = true;
    }
}

void BidAgreedSuitOrNT()
{
    // Without an agreed suit there is none to bid: notrump, as for a short
    // holding in it.
    const i32 agreed = SideAgreedSuitNum();
    WideChar strain = 't';
    if (IsSuit(agreed) && !(HandSuitLen(agreed) <= 4 && LongestSuitLen() <= 6)) strain = SideAgreedSuit();
    MakeBid(strain);
}

void PenaltyDoubleOrBidOverOpp(i32 lenInSideLastSuit)
{
    TCallRec last;
    SideLastCall(last);
    const WideChar oppSuit = OppLastSuit();
    WideChar strain = 'b';
    if (AdjPts >= 16 && lenInSideLastSuit >= 4 && (HandRank(CurSuit, 1) >= kJack || AdjPts >= 19) &&
        AtMost(OppFirstBidSuit(), 1)) {
        Auction.NewLevel = '1';
        strain = oppSuit;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideAgreedSuit(last.Strain);
        MakeBid(strain);
    } else if (lenInSideLastSuit >= 4 && (AdjPts >= 15 || (AdjPts >= 12 && (last.Strain == 's' || last.Strain > oppSuit)))) {
        Auction.NewLevel = '1';
        strain = last.Strain;
        SetSideAgreedSuit(strain);
        MakeBid(strain);
    } else {
        MarkPenaltyDbl();
        MakeDoubleCall();
        FinishCall();
    }
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

void RaiseOrNTOverTakeoutDouble(WideChar& strain)
{
    TCallRec last;
    SideLastCall(last);
    const TCallRec& c = Auction.Contract;
    if (!OppMadeTakeoutDbl()) {
        Auction.NewLevel = '3';
        strain = last.Strain;
        SetSideAgreedSuit(strain);
        if (c.By != PartnerLetter() && last.Strain < c.Strain && c.Level == '2') {
            Auction.NewLevel = '4';
            MakeBid(strain);
            StoreSideSecondBid(Auction.Contract);
            SaveLastBid();
            return;
        }
        MarkSideJumpBid();
    } else if (c.Level <= '2') {
        strain = 't';
        Auction.NewLevel = '2';
        SetSideAgreedSuit(last.Strain);
        if (c.Level == '1') MarkJumpShift('t');
    }
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

} // namespace kestrix
