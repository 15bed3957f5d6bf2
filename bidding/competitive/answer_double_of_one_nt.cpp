#include "bidding/competitive/entries.h"

#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "bidding/common/doubles.h"

namespace kestrix {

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

} // namespace kestrix
