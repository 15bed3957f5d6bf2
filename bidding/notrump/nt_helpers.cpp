#include "bidding/notrump/nt_helpers.h"

#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/lead_directing_doubles.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {


// Four or more cards headed below the ace with the second card below the ten.
bool WeakFourCardMajor(i32 suit) { return HandSuitLen(suit) >= 4 && HandRank(suit, 1) < kAce && HandRank(suit, 2) < kTen; }
// Four or more cards headed by the ace or with the ten or better second.
bool StrongFourCardMajor(i32 suit) { return HandSuitLen(suit) >= 4 && (HandRank(suit, 1) == kAce || HandRank(suit, 2) >= kTen); }

bool QueenJackFour(i32 suit) { return HandSuitLen(suit) == 4 && HandRank(suit, 1) == kQueen && HandRank(suit, 2) == kJack; }

} // namespace

bool PrefersNotrumpToStayman()
{
    i32 score = 0;
    if (ntr::WithinByRange(HCP, 17, 19, 14, 16, 13, 15)) ++score;
    if (WeakFourCardMajor(kSpades) || WeakFourCardMajor(kHearts)) ++score;
    if ((WeakFourCardMajor(kSpades) && StrongFourCardMajor(kHearts)) ||
        (WeakFourCardMajor(kHearts) && StrongFourCardMajor(kSpades)))
        --score;
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) == 2 && (HandRank(s, 1) == kQueen || HandRank(s, 1) == kJack) && HandRank(s, 2) < kJack) {
            ++score;
            break;
        }
    }
    if (QueenJackFour(kClubs) || QueenJackFour(kDiamonds)) ++score;
    return score >= 3;
}

bool HasQueenHeadedSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kQueen && HandSuitLen(s) >= 3) return true;
    return false;
}

bool FlatHandWeakSuits()
{
    if (IsNot4333() && IsNot4432()) return false;
    const i32 longest = LongestSuit();
    if (IsSuit(longest) && HandRank(longest, 1) < kJack) return true;
    const i32 pairs[6][2] = {{kSpades, kHearts}, {kSpades, kClubs},   {kSpades, kDiamonds},
                             {kClubs, kHearts},  {kDiamonds, kHearts}, {kClubs, kDiamonds}};
    for (const auto& p : pairs)
        if (HandSuitLen(p[0]) >= 4 && HandSuitLen(p[1]) >= 4 && HandRank(p[0], 1) < kJack && HandRank(p[1], 1) < kJack) return true;
    return false;
}

void NT6ResponderRules()
{
    CallFlags[0] = false;
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    bool decided = false;
    WideChar strain = 'b';
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const i32 l = LongestSuitLen();
    if ((TotalPts >= 5 && l < 5) || (TotalPts >= 6 && l < 6) || HasQueenHeadedSuit()) {
        Auction.NewLevel = '7';
        strain = 't';
        decided = true;
        LevelFixedF = true;
    } else if (oppFirst.Level >= '6' && oppFirst.Level <= '7') {
        ConsiderPenaltyDouble(decided);
    } else if (CallFlags[1] || CallFlags[2]) {
        i32 caseNum = 0;
        PenaltyDoubleDecision(caseNum, decided);
    }
    if (!CallFlags[0] && !decided) {
        PassBid();
        CountPass();
        return;
    }
    // The penalty decision's trap pass is the seat's call already; a double
    // is completed by the call maker with no strain.
    if (strain == 'b' && !CallFlags[0]) return;
    MakeBid(strain);
}

WideChar NonTransferFiveCardSuit()
{
    const i32 skip = LetterToSuit(SideTransferStrain());
    for (i32 s = 1; s <= 4; ++s)
        if (s != skip && HandSuitLen(s) >= 5) return SuitToLetter(s);
    return 'b';
}

WideChar SupportSuitAfterThirdBid()
{
    bool found = false;
    const WideChar picked = PickThreeCardSuit(found);
    if (picked != ' ') return picked;
    TCallRec third;
    SideThirdBid(third);
    const i32 skip = LetterToSuit(third.Strain);
    for (i32 s = 1; s <= 4; ++s)
        if (s != skip && HandSuitLen(s) >= 3) return SuitToLetter(s);
    return 'b';
}

namespace {

bool SlamPointsOpp2NT(i32 pts, i32 strongTwo, i32 weakFifteen, i32 weakSixteen)
{
    if (IsConvOn("TwoStrongBidF") && pts >= strongTwo) return true;
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool benj = IsConvOn("BenjF");
    return ((IsConvOn("T15_17") || IsConvOn("T12_14")) && !benj && pts >= weakFifteen) ||
           ((IsConvOn("T16_18") || benj) && pts >= weakSixteen);
}

} // namespace

bool HasSlamPointsOpp2NT() { return SlamPointsOpp2NT(TotalPts, 6, 12, 11); }
bool HasSlamAdjPointsOpp2NT() { return SlamPointsOpp2NT(AdjPts, 3, 8, 7); }

namespace ntr {

void BidStayman()
{
    MarkStaymanUsed();
    Auction.NewLevel = '2';
    R.Strain = 'c';
    R.Decided = true;
}

void ForcingRebidAfterTransfer()
{
    Auction.NewLevel = '1';
    const WideChar other = NonTransferFiveCardSuit();
    if (other != 'b') {
        R.Strain = other;
    } else {
        const bool shape = IsNot4333() && !HasVoid() && !HasSingleton();
        if (OppSilent() && shape && AtLeastForTheRange(TotalPts, 21, 18, 17) && CountStoppedSuits(false) >= 3 &&
            CountAces() >= 3) {
            R.Strain = 't';
            Auction.NewLevel = '5';
            SetSideCallFlag();
            R.Decided = true;
            return;
        }
        if (OppSilent() && IsNot4333() && WithinByRange(HCP, 19, 20, 16, 17, 17, 18)) {
            R.Strain = 't';
            Auction.NewLevel = '4';
            SetSideFlag(true);
            R.Decided = true;
            return;
        }
        MarkSuitsShownBySide();
        if (!SideShownSuit(kClubs) && R.LongSuit != kDiamonds) R.Strain = 'c';
        else if (!SideShownSuit(kDiamonds)) R.Strain = 'd';
        else if (!SideShownSuit(kHearts)) R.Strain = 'h';
        else if (!SideShownSuit(kSpades)) R.Strain = 's';
    }
    SetSideFlag(true);
    R.Decided = true;
}

} // namespace ntr
void PenaltyDoubleOrTrapPass(const TCallRec& oppFirst, i32& caseNum, bool& decided, bool& trapPassed)
{
    if (oppFirst.Level >= '3' && oppFirst.Level <= '7') {
        ConsiderPenaltyDouble(decided);
        if (decided && !CallFlags[0]) trapPassed = true;
    } else if (CallFlags[1] || CallFlags[2]) {
        PenaltyDoubleDecision(caseNum, decided);
    }
}

} // namespace kestrix
