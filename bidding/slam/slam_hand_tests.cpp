#include "bidding/slam/slam_hand_tests.h"

#include "bidding/common/reads.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/slam_dispatch.h"
#include "core/shown_suits.h"

namespace kestrix {

namespace {

// A suit the side has not named, as the auction's natural calls mark them.
bool Unshown(i32 suit) { return IsUnbidSuit(suit); }

// An unshown suit of `minLen` cards or more headed below the queen.
bool WeakUnshownSuit(i32 minLen)
{
    MarkSuitsShownBySide();
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (Unshown(s) && HandSuitLen(s) >= minLen && HandRank(s, 1) < kQueen) return true;
    return false;
}

// The suit is headed by king-queen with at most `maxLen` cards.
bool KingQueenAtMost(i32 suit, i32 maxLen)
{
    return HandSuitLen(suit) <= maxLen && HandRank(suit, 1) == kKing && HandRank(suit, 2) == kQueen;
}

} // namespace

bool FourDifferentSuitsBid()
{
    TCallRec first, second, third, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const WideChar s[] = {first.Strain, second.Strain, third.Strain, fourth.Strain};
    for (i32 i = 0; i < 4; ++i) {
        if (!IsSuitStrain(s[i])) return false;
        for (i32 j = 0; j < i; ++j)
            if (s[i] == s[j]) return false;
    }
    return true;
}

bool WeakUnshownSuit3() { return WeakUnshownSuit(3); }

bool WeakUnshownSuit4() { return WeakUnshownSuit(4); }

bool UnshownSuitWithoutAceOrKing()
{
    MarkSuitsShownBySide();
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (!Unshown(s) || HandSuitLen(s) == 0) continue;
        const i32 top = HandRank(s, 1);
        const bool guardedKing = top == kKing && HandSuitLen(s) >= 2;
        if (top != kAce && !guardedKing) return true;
    }
    return false;
}

bool EnoughKingsForAgreedSuit()
{
    const i32 kings = CountKings();
    const WideChar agreed = SideAgreedSuit();
    return (kings == 0 && agreed == 'c') || (kings == 1 && IsMinorStrain(agreed)) || kings >= 2;
}

// Strains the step table does not list count as the first step: the
// callers record the step of an ask they have just chosen, which is always
// one of the listed answers.
i32 AnswerStepAboveLastCall(WideChar strain)
{
    const TCallRec last = SideLastCallNow();
    const bool fiveLevel = last.Level == '5';
    switch (last.Strain) {
    case 'd':
        if (strain == 's') return 1;
        if (strain == 't') return 2;
        return 0;
    case 'h':
        if (strain == 't') return 1;
        if (strain == 'c' && fiveLevel) return 2;
        return 0;
    case 's':
        if (strain == 'c' && fiveLevel) return 1;
        if (strain == 'd' && fiveLevel) return 2;
        return 0;
    case 't':
        if (last.Level != '6') return 0;
        if (strain == 'd') return 1;
        if (strain == 'h') return 2;
        return 0;
    default: return 0;
    }
}

bool WeakFourCardSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HandSuitLen(s) >= 4 && HandRank(s, 2) <= kTen) return true;
    return false;
}

bool TwoKingQueenShortSuits()
{
    const i32 agreed = SideAgreedSuitNum();
    i32 doubletons = 0, tripletons = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed) continue;
        if (KingQueenAtMost(s, 2)) ++doubletons;
        else if (KingQueenAtMost(s, 3)) ++tripletons;
    }
    return doubletons >= 2 || (doubletons >= 1 && tripletons >= 1);
}

bool SideSuitWithoutAceKing3()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HandSuitLen(s) >= 3 && HandRank(s, 1) <= kQueen) return true;
    return false;
}

bool HasThreeAcesOrEquivalent()
{
    const i32 aces = CountAces();
    if (aces >= 3) return true;
    if (aces != 2) return false;
    i32 topped = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kAce || (HandRank(s, 1) == kKing && HandRank(s, 2) == kQueen)) ++topped;
    return topped >= 3;
}

bool HasUsefulSingleton()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) != 1) continue;
        const i32 r = HandRank(s, 1);
        if (r == kAce || r < kJack) return true;
    }
    return false;
}

bool HasTrumpJack()
{
    const i32 agreed = SideAgreedSuitNum();
    if (!IsSuit(agreed)) return false;
    for (i32 k = 1; k <= 4; ++k)
        if (HandRank(agreed, k) == kJack) return true;
    return false;
}

bool SideMadeForcingRaise()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    const bool jacoby = IsConvOn("Jacoby2NT");
    const bool limitRaises = IsConvOn("LmtRF");
    if (jacoby && CallIs(second, '2', 't')) return true;
    if (limitRaises && !jacoby && CallIs(second, '3', 't')) return true;
    return !jacoby && !limitRaises && IsSuitStrain(first.Strain) && CallIs(second, '3', first.Strain) &&
           SideJumpBid();
}

// A long suit worth a grand-slam try: the strictly longest suit holds five
// cards or more and at least three of its top five cards are the ten or
// better by the long-suit quality count (which also asks a five-card suit
// to be headed by the queen or better with the ten or better second).
bool HasStrongFiveCardSuit() { return LongestSuitLen() >= 5 && LongSuitQuality() >= 3; }

void AskQueenOrBidSix(bool& done, WideChar& strain, WideChar agreed)
{
    if (!HasTrumpQueen()) {
        Auction.NewLevel = '1';
        strain = NextStepSkippingTrump();
        done = true;
        SetSideLevel1();
        ConsultManualIfOn();
        return;
    }
    Auction.NewLevel = '6';
    strain = agreed;
    SetSideLevel1();
    CloseSlamConv(done);
}

} // namespace kestrix
