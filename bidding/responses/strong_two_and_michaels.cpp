// A direct small slam for a huge opening hand with strong twos, the
// take-out double of the opponents' Michaels cue bid, the hand-over to the
// Michaels responses, and the answers after the opponents' Jacoby 2NT or
// over their four-level major opening.
#include "bidding/common/response_marks.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/michaels_response.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/responses/small_routines.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/first_bid_tests.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The longer minor: clubs when diamonds are shorter, else diamonds.
WideChar LongerMinor() { return DiamondLen < ClubLen ? 'c' : 'd'; }

void HugeHandSlam(SecondCallFrame& f)
{
    if (IsConvOn("TwoWeakBidF") || f.SideFirst.By != BidLetter || AdjPts < 29 || CountAces() < 2) return;
    const WideChar top = TopOfEqualLongSuits();
    const WideChar nb = NewBiddableSuit();
    const bool topGood = top != '0' && HandRank(LetterToSuit(top), 3) >= kQueen;
    const bool goodSuit = (f.LongSuitLen >= 6 && f.LongSuitNo > 0 && HandRank(f.LongSuitNo, 3) >= kJack) || topGood ||
                          (nb != 'b' && HandRank(LetterToSuit(nb), 3) >= kQueen && top != '0');
    if (!goodSuit || !(HasVoid() || HasSingleton())) return;
    if (SuitOfLength(0) != f.OppLastSuitCh && SuitOfLength(1) != f.OppLastSuitCh) return;
    if (f.LongSuitNo > 0) f.Strain = f.LongSuitCh;
    else f.Strain = topGood ? top : nb;
    Auction.NewLevel = '6';
    f.Done = true;
}

void DoubleTheirMichaels(SecondCallFrame& f)
{
    if (!OppMadeMichaels() || f.SideLast.Strain != 'b' || f.SideFirst.By != BidLetter || f.OppFirst.Strain >= 'h') return;
    if (HCP < 19 || Auction.Contract.Level > '2' || !BothMajorsStopped()) return;
    TakeoutDoubleAndEnd(f);
}

// True when it decided (the Michaels hand-over is then skipped).
bool OvercallOverTheirJacobyDoubled(SecondCallFrame& f)
{
    if (f.SideLast.Strain < 'h' || f.SideLast.Strain >= 't' || SideOvercaller() != PartnerLetter()) return false;
    if (f.OppSecond.Level != '2' || f.OppSecond.Strain != 't' || !OppJumpShifted()) return false;
    const TCallRec& c = Auction.Contract;
    if (c.Level != '3' || c.By != 'D' || !IsMajorStrain(f.OppFirst.Strain) || !OppPenaltyDoubled()) return false;
    if (!IsEnemyConvOn("Jacoby2NT")) return false;
    const WideChar other = OtherMajor();
    if (other == 's' && SpadeLen >= 3) f.Strain = 's';
    else if (other == 'h' && HeartLen >= 3) f.Strain = 'h';
    else if (ClubLen > DiamondLen && DiamondLen >= 3) f.Strain = 'd';
    else f.Strain = 'c';
    Auction.NewLevel = IsMinorStrain(f.Strain) ? '5' : '4';
    f.Done = true;
    LevelFixedF = true;
    return true;
}

void MichaelsHandOver(SecondCallFrame& f)
{
    const bool partnersThreeNT = f.SideLast.Level == '3' && f.SideLast.Strain == 't' && f.OppFirst.Strain == 't';
    if (partnersThreeNT || (SideOpenedWeakTwo() && !SideFirstBidStrongTwo()) || f.Done) return;
    ResponseAfterMichaelsCue(f.StopperCount, f.PassWantedF, f.Done, f.Strain);
    if (f.PassWantedF) DecidePass(f);
    else if (f.Done && OppMadeMichaels()) f.OwnLevelF = true;
}

void FixedLevelBid(SecondCallFrame& f, WideChar strain)
{
    f.Done = true;
    LevelFixedF = true;
    Auction.NewLevel = '1';
    f.Strain = strain;
}

void AfterTheirJacoby2NT(SecondCallFrame& f)
{
    if (f.Done || !IsEnemyConvOn("Jacoby2NT") || !IsMajorStrain(f.OppFirst.Strain) || !OppJumpShifted()) return;
    if (f.OppSecond.Level != '2' || f.OppSecond.Strain != 't' || OppOvercaller() != ' ') return;
    const bool partnerDoubled = f.SideLast.By == 'D';
    const i32 major = OtherMajorAndMinorNo(f.OtherMinorNo);
    if (partnerDoubled && (HandSuitLen(major) >= 4 || HandSuitLen(f.OtherMinorNo) >= 4) && IsPassedHand() &&
        PartnerIsPassedHand()) {
        OppThirdBid(f.CallBuf);
        if (f.CallBuf.Level == '3' && f.CallBuf.Strain != f.OppFirst.Strain) {
            FixedLevelBid(f, SuitToLetter(f.OtherMinorNo));
            f.OwnLevelF = true;
            SpecialCallF = true;
            SetSideAgreedSuit(f.Strain);
            return;
        }
    }
    const TCallRec& c = Auction.Contract;
    if (SideMadeTakeoutDbl() && partnerDoubled) {
        if (HCP < 5 && ((c.Level == '2' && c.Strain == 't') || c.Level > '2')) {
            DecidePass(f);
            return;
        }
        auto supports = [](i32 suit) { return HandSuitLen(suit) >= 3 || (HandSuitLen(suit) == 2 && HandRank(suit, 1) >= kJack); };
        if (f.OppFirst.Strain == 'h' && supports(kSpades)) FixedLevelBid(f, 's');
        else if (f.OppFirst.Strain == 's' && supports(kHearts)) FixedLevelBid(f, 'h');
        else FixedLevelBid(f, LongerMinor());
        if (IsMajorStrain(f.Strain)) SetSideAgreedSuit(f.Strain);
        return;
    }
    if (f.SideLast.Strain != f.OppFirst.Strain) {
        if (f.SideLast.Strain != 't') {
            DecidePass(f);
            return;
        }
        FixedLevelBid(f, LongerMinor());
        SetSideAgreedSuit(f.Strain);
        return;
    }
    if (f.SideLast.Level >= '3' && SpadeLen >= 4 && c.Level <= '4') {
        FixedLevelBid(f, 's');
        SetSideAgreedSuit('s');
    } else {
        FixedLevelBid(f, LongerMinor());
    }
}

void OverTheirFourLevelMajor(SecondCallFrame& f)
{
    if (f.Done || !Prefs.Advanced || TotalPts < 6 || Auction.Contract.Level != '4') return;
    if (f.OppFirst.Level < '4' || !IsMajorStrain(f.OppFirst.Strain) || f.SideLast.Strain != 't') return;
    if (f.LongSuitNo > 0 && f.LongSuitNo != f.OppLastSuitNo) {
        FixedLevelBid(f, f.LongSuitCh);
        if (AdjPts >= 13 && HandRank(kSpades, 1) == kAce && HandRank(f.LongSuitNo, 2) >= kTen) Auction.NewLevel = '6';
        return;
    }
    if (f.LongSuitNo == 0 && ((f.OppFirst.Strain == 'h' && f.OppLastSuitNo == kSpades && SpadeLen >= 4) ||
                              (f.OppFirst.Strain == 's' && f.OppLastSuitNo != kHearts && HeartLen >= 4))) {
        FixedLevelBid(f, SpadeLen < 4 ? 's' : 'h');
        return;
    }
    auto minorHeld = [](i32 suit) { return HandSuitLen(suit) >= 4 || (HandSuitLen(suit) == 3 && HandRank(suit, 1) >= kJack); };
    if (f.OppFirst.Strain == 'h' && (minorHeld(kClubs) || minorHeld(kDiamonds)))
        FixedLevelBid(f, DiamondLen < 4 ? 'c' : 'd');
}

} // namespace

bool StrongTwoSlamAndMichaels(SecondCallFrame& f)
{
    // The first three rules may replace a call already chosen, but never one
    // already made this turn: the seat makes one call.
    if (!CallAlreadyMade()) {
        HugeHandSlam(f);
        DoubleTheirMichaels(f);
        if (f.Ended) return f.Ended;
        if (OvercallOverTheirJacobyDoubled(f)) return f.Ended;
    }
    MichaelsHandOver(f);
    AfterTheirJacoby2NT(f);
    OverTheirFourLevelMajor(f);
    return f.Ended;
}

} // namespace kestrix
