#include "bidding/notrump/nt_services.h"

#include "bidding/common/hand_tests.h"
#include "bidding/notrump/nt_interference_answer.h"
#include "bidding/notrump/nt_ranges.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// The main long suit: the higher of two equal long suits, else the
// strictly longest suit; 0 when neither.
i32 MainLongSuit()
{
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0') return LetterToSuit(top);
    return LongestSuit();
}

} // namespace

i32 OppFirstBidTransferSuit()
{
    TCallRec first;
    OppFirstBid(first);
    switch (first.Strain) {
    case 'c': return kDiamonds;
    case 'd': return kHearts;
    case 'h': return kSpades;
    case 's': return kClubs;
    default: return -1;
    }
}

WideChar OtherFourCardSuitJackUp()
{
    const i32 main = MainLongSuit();
    if (!IsSuit(main)) return 'b';
    for (i32 s = 1; s <= 4; ++s)
        if (s != main && HandSuitLen(s) >= 4 && HandRank(s, 1) >= kJack) return SuitToLetter(s);
    return 'b';
}

void PickLongSuitAtThree(WideChar& strain)
{
    Auction.NewLevel = '3';
    const WideChar top = TopOfEqualLongSuits();
    if (IsConvOn("JTBF") && top != '0') {
        strain = TransferDoneF ? OtherFourCardSuitJackUp() : top;
        return;
    }
    const i32 longest = LongestSuit();
    if (IsSuit(longest)) strain = SuitToLetter(longest);
}

// The least answer the responder's rules ask for: a long suit the overcall
// does not show at the cheapest level, 3NT with game values and their
// suits stopped, a penalty double with length in a suit they showed;
// otherwise nothing, and the later rules decide.
// The answer to their conventional call is the full interference answer; a
// weak major that cannot be bid at the cheapest level asks for a pass.
void AnswerConvOvercall(bool& decided, bool& passFlag, WideChar& strain)
{
    bool noBid = false;
    AnswerNTInterference(decided, noBid, strain);
    if (decided && noBid) passFlag = true;
}

// The least rescue: six cards of the transfer suit and game values jump to
// game in it; five or more stay in the doubled contract; otherwise a five-
// card suit of the hand's own at the cheapest level, or a pass.
void RescueAfterPenaltyDouble(bool& passFlag, WideChar& strain)
{
    const WideChar shown = SideTransferStrain();
    const i32 suit = LetterToSuit(shown);
    if (IsSuit(suit) && HandSuitLen(suit) >= 6 && AtLeastByRange(AdjPts, 13, 10, 9)) {
        Auction.NewLevel = '4';
        strain = shown;
        MarkSideJumpBid();
        SetSideAgreedSuit(shown);
        return;
    }
    if (IsSuit(suit) && HandSuitLen(suit) >= 5) {
        passFlag = true;
        return;
    }
    const i32 longest = LongestSuit();
    if (IsSuit(longest) && LongestSuitLen() >= 5) {
        Auction.NewLevel = '1';
        strain = SuitToLetter(longest);
        SetSideAgreedSuit(strain);
        return;
    }
    passFlag = true;
}

// The least answer to a natural double of partner's 1NT: a redouble with
// good values, a weak long suit runs at the cheapest level, a pass
// otherwise.
void RunOutOverNTDouble(bool& decided, bool& passFlag, bool& made, WideChar& strain)
{
    if (AtLeastByRange(HCP, 10, 8, 7)) {
        CallFlags[2] = true;
        MakeDoubleCall();
        StoreSideFourthBid();
        RecordLastCaller();
        IncSideRound();
        made = true;
        decided = true;
        return;
    }
    decided = true;
    const i32 longest = LongestSuit();
    if (IsSuit(longest) && LongestSuitLen() >= 5) {
        Auction.NewLevel = '1';
        strain = SuitToLetter(longest);
        return;
    }
    passFlag = true;
}

} // namespace kestrix
