#include "bidding/slam/call_tools.h"
#include "bidding/slam/entries.h"

#include "bidding/competitive/entries.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Four or more cards, or three headed by the jack or better in a major.
bool Supports(WideChar strain)
{
    if (!IsSuitStrain(strain)) return false;
    const i32 s = LetterToSuit(strain);
    return HandSuitLen(s) >= 4 || (IsMajorSuit(s) && HandSuitLen(s) == 3 && HandRank(s, 1) >= kJack);
}

// 19 HCP, or 18 with a 4-3-3-3 hand.
bool DoublingStrength() { return HCP >= 19 || (HCP == 18 && !IsNot4333()); }

void TakeoutDouble(bool& done)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    done = true;
}

} // namespace

void DoubleAfterOppTwoSuits(bool& done, WideChar& strain)
{
    TCallRec o1, o2, o3, sideFirst;
    OppFirstBid(o1);
    OppSecondBid(o2);
    OppThirdBid(o3);
    SideFirstBid(sideFirst);
    if (!IsEnemyConvOn("TwoStrongBidF") &&
        (!IsEnemyConvOn("TwoWeakBidF") || (o1.Level == '2' && o1.Strain == 'c' && OppOvercaller() == ' ')))
        return;
    const bool twoSuits = IsSuitStrain(o1.Strain) && IsSuitStrain(o2.Strain) && o1.Strain != o2.Strain &&
                          Auction.Contract.Strain != 't';
    const bool firstBidder = sideFirst.By == BidLetter;
    const bool passedOk = !IsPassedHand() || (TotalPts >= 9 && TotalPts <= 11);
    const bool noThird = !IsSuitStrain(o3.Strain) || o3.Strain == o1.Strain || o3.Strain == o2.Strain;
    if (twoSuits && !OppOpenedWeakTwo() && HasBothUnbidSuits() && passedOk && noThird &&
        (!firstBidder || DoublingStrength())) {
        TakeoutDouble(done);
        return;
    }
    if (NegDoubler == ' ' && !CallFlags[2] && HasFourOfOppsOtherMajor()) {
        ChooseOvercallOrDouble(done, strain);
        if (done) return;
    }
    const i32 o1Len = LengthOfStrain(o1.Strain);
    const bool shape = IsBalanced() || (LongestSuitLen() < 7 && o1Len <= 2) ||
                       (IsSuit(LongestSuit()) && SuitToLetter(LongestSuit()) != o1.Strain);
    bool sixCard = false;
    for (i32 s = 1; s <= 4; ++s) sixCard = sixCard || HandSuitLen(s) >= 6;
    if (ContractLevel() < 3 && !sixCard && DoublingStrength() && shape) {
        TakeoutDouble(done);
        return;
    }
    const TCallRec& c = Auction.Contract;
    if (HCP >= 16 && c.Strain == 't' && ContractLevel() < 4 && c.By != BidLetter && c.By != PartnerLetter() &&
        c.By != 'D' && c.By != 'Z') {
        MarkPenaltyDbl();
        MakeDoubleCall();
        done = true;
    }
}

WideChar ChooseAgreedStrain()
{
    TCallRec f, t, l;
    SideFirstBid(f);
    SideThirdBid(t);
    SideLastCall(l);
    const WideChar p = PartnerLastCallStrain();
    WideChar result = 't';
    bool sevenCard = false;
    for (i32 s = 1; s <= 4; ++s) sevenCard = sevenCard || HandSuitLen(s) >= 7;
    if (t.Strain == l.Strain && IsMinorStrain(f.Strain) && IsMajorStrain(t.Strain) && LengthOfStrain(t.Strain) >= 3 &&
        LengthOfStrain(f.Strain) < 4)
        result = t.Strain;
    else if (Supports(f.Strain))
        result = f.Strain;
    else if (Supports(t.Strain))
        result = t.Strain;
    else if (Supports(p))
        result = l.Strain;
    else if (HCP < 12 && IsSuitStrain(f.Strain) && t.Strain != f.Strain && t.Strain == l.Strain &&
             LengthOfStrain(f.Strain) >= LengthOfStrain(l.Strain) && !sevenCard)
        result = f.Strain;
    if (IsSuitStrain(result)) SetSideAgreedSuit(result);
    return result;
}

WideChar NonAceSuitBesideVoid()
{
    if (!HasVoid()) return 'b';
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (HandSuitLen(s) > 0 && HandRank(s, 1) != kAce) return SuitToLetter(s);
    return 'b';
}

bool ThirdSuitRepeated()
{
    if (!PartnerMadeSideFirstBid()) return false;
    TCallRec b1, b2, b3, b4, b5;
    SideFirstBid(b1);
    SideSecondBid(b2);
    SideThirdBid(b3);
    SideFourthBid(b4);
    SideFifthBid(b5);
    return IsSuitStrain(b3.Strain) && b3.Strain != b1.Strain && b3.Strain != b2.Strain && b5.Strain == b3.Strain &&
           b4.Strain != b1.Strain && b4.Strain != b3.Strain;
}

bool LongSuitAndTenPoints() { return (IsSuit(LongestSuit()) || TopOfEqualLongSuits() != '0') && TotalPts >= 10; }

WideChar OppFiveLevelBid()
{
    TCallRec o[3];
    OppFirstBid(o[0]);
    OppSecondBid(o[1]);
    OppThirdBid(o[2]);
    for (const TCallRec& r : o)
        if (LevelOf(r) >= 5) return r.Level;
    return '0';
}

bool SideSuitWithTenFifth()
{
    const i32 first = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != first && HandRank(s, 5) == kTen) return true;
    return false;
}

// The singleton kings are counted among the first two short suits only: the
// two that make the test.
bool TwoShortSuits(i32& kingCount)
{
    i32 shortSuits = 0;
    kingCount = 0;
    for (i32 s = 1; s <= 4 && shortSuits < 2; ++s) {
        if (HandSuitLen(s) > 1) continue;
        ++shortSuits;
        if (HandSuitLen(s) == 1 && HandRank(s, 1) == kKing) ++kingCount;
    }
    return shortSuits >= 2;
}

bool LongSuitHasQueen() { return QueenInTopThree(LongestSuit()); }

i32 FindUnbidSuit()
{
    TCallRec b[5];
    SideLastCall(b[0]);
    SideFirstBid(b[1]);
    SideSecondBid(b[2]);
    SideThirdBid(b[3]);
    SideFourthBid(b[4]);
    CurSuit = 0;
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        bool named = false;
        for (const TCallRec& r : b) named = named || r.Strain == SuitToLetter(s);
        if (!named) {
            CurSuit = s;
            break;
        }
    }
    return CurSuit;
}

bool UnbidSuitHasHonour()
{
    if (SideAgreedSuit() == 'b' || SideAgreedSuit() == ' ') FindUnbidSuit();
    if (!IsSuit(CurSuit)) return false;
    const i32 top = HandRank(CurSuit, 1);
    return top == kKing || top == kQueen || HandRank(CurSuit, 2) >= kJack;
}

bool LacksSupportForSecondBid()
{
    TCallRec second;
    SideSecondBid(second);
    if (!IsSuitStrain(second.Strain)) return true;
    const i32 s = LetterToSuit(second.Strain);
    return !(HandSuitLen(s) >= 4 || (HandSuitLen(s) == 3 && HandRank(s, 1) >= kJack));
}

bool StopsPartnerLastSuit()
{
    const i32 suit = PartnerLastCallSuit();
    if (!IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return CurSuitStopped();
}

bool LongOrTrumpSuitHasQueen()
{
    const i32 longest = LongestSuit();
    if (IsSuit(longest)) return QueenInTopThree(longest);
    return QueenInTopThree(SideAgreedSuitNum());
}

bool TwoOverOneClubsThenGerber()
{
    TCallRec b2, b3, b4;
    SideSecondBid(b2);
    SideThirdBid(b3);
    SideFourthBid(b4);
    return SideTwoOverOne() && b2.Level == '2' && b2.Strain == 'c' && b3.Strain == 't' && b4.Level == '4' &&
           b4.Strain == 'c';
}

bool Side4NTAfterSuitOpening()
{
    TCallRec b1, b2, b4, b6;
    SideFirstBid(b1);
    SideSecondBid(b2);
    SideFourthBid(b4);
    SideSixthBid(b6);
    if (!IsSuitStrain(b1.Strain)) return false;
    for (const TCallRec* r : {&b2, &b4, &b6})
        if (r->Level == '4' && r->Strain == 't') return true;
    return false;
}

} // namespace kestrix
