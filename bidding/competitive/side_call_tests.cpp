#include "bidding/competitive/side_call_tests.h"

#include "core/calls.h"
#include "core/doubles.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

WideChar OtherMajorOfSideLastCall()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    return last.Strain == 's' ? 'h' : 's';
}

WideChar UnbidSuitOverMichaels()
{
    TCallRec own = kEmptyCall, opp = kEmptyCall;
    SideFirstBid(own);
    OppFirstBid(opp);
    const WideChar oppLast = OppLastSuit();
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        const WideChar letter = SuitToLetter(suit);
        if (letter == own.Strain || letter == opp.Strain || letter == oppLast) continue;
        const i32 len = HandSuitLen(suit);
        if (len >= 5 || (len == 4 && (HandRank(suit, 1) >= kJack || suit == kSpades || suit == kHearts))) return letter;
    }
    return 'b';
}

WideChar MajorOtherThanOppFirst()
{
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    return opp.Strain == 's' ? 'h' : 's';
}

// The length patterns over their minor come with the competitive rounds
// that build them; until then no suit is found.
WideChar FourCardSuitOverOppMinor(bool& found)
{
    found = false;
    return ' ';
}

void AnswerDoubleOfOneNT()
{
    TCallRec oppSecond = kEmptyCall, last = kEmptyCall;
    OppSecondBid(oppSecond);
    SideLastCall(last);
    const i32 theirs = LetterToSuit(oppSecond.Strain);
    if (IsSuit(theirs) && HandSuitLen(theirs) >= 4 && HandRank(theirs, 2) >= kTen) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        if (CallFlags[0]) {
            FinishCall();
            return;
        }
    }
    const auto pass = [] {
        PassBid();
        CountPass();
    };
    if (PartnerHasPassed()) {
        pass();
        return;
    }
    WideChar strain = 'b';
    const i32 lastSuit = LetterToSuit(last.Strain);
    if (TopOfEqualLongSuits() != '0') {
        strain = 't';
    } else if (IsSuit(lastSuit) &&
               (HandSuitLen(lastSuit) >= 4 || (HandSuitLen(lastSuit) == 3 && HandRank(lastSuit, 1) >= kJack))) {
        strain = last.Strain;
    } else if (LongestSuit() > 0) {
        strain = SuitToLetter(LongestSuit());
        SetSideCallFlag();
    }
    if (strain == 'b') {
        pass();
        return;
    }
    Auction.NewLevel = '1';
    MakeBid(strain);
}

// The Michaels bidder's later calls come with the competitive rounds that
// build them; until then they choose nothing.
void MichaelsBidderRebid(bool&, bool&, WideChar&) {}
void MichaelsAdvance(bool&, bool&, WideChar&) {}

} // namespace kestrix
