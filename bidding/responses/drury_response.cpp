#include "bidding/responses/drury_response.h"

#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool OpenedMajorHoldingPoor()
{
    TCallRec first;
    SideFirstBid(first);
    if (first.Level != '1' || !IsMajorStrain(first.Strain)) return true;
    const i32 s = LetterToSuit(first.Strain);
    const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
    if (r1 >= kKing && (r2 >= kNine || (r2 == kEight && r3 == kSeven))) return false;
    return true;
}

i32 SuitHCP(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return CurSuitHCP();
}

namespace {

struct DruryView {
    TCallRec Last, OppFirst;
    i32 Len = -1;  // cards in partner's suit
    bool OppsSilent = false;
    bool RoomForDrury = false;  // a passed hand facing an unpassed partner
};

void DruryBid(bool& decided, WideChar& strain, WideChar level, WideChar s)
{
    Auction.NewLevel = level;
    strain = s;
    decided = true;
}

// 2NT with a balanced 11 or 12 and poor support.
bool Drury2NT(const DruryView& v, bool& decided, WideChar& strain)
{
    const i32 longSuit = LongestSuit();
    if (Auction.Contract.Level != '1' || HCP < 11 || HCP > 12 || CountStoppedSuits(false) < 2) return false;
    if (OppLastSuit() != ' ' || !IsBalanced() || v.Len >= 4 || !(longSuit == 0 || IsMinorSuit(longSuit))) return false;
    if (!v.RoomForDrury || HandRank(CurSuit, 1) >= kJack) return false;
    DruryBid(decided, strain, '2', 't');
    MarkJumpShift('t');
    return true;
}

// 2C: support and a limit raise.
bool Drury2C(const DruryView& v, bool& decided, WideChar& strain)
{
    if (v.Len < 3 || Auction.Contract.Level != '1' || HasVoid() || v.OppFirst.By != ' ') return false;
    if (AdjPts >= 15 && v.Len >= 4) return false;
    if (!IsMajorStrain(v.Last.Strain)) return false;
    if (!(HCP == 10 || HCP == 11 || (HCP == 9 && v.Len >= 4)) || !v.RoomForDrury) return false;
    DruryBid(decided, strain, '1', 'c');
    SetSideAgreedSuit(v.Last.Strain);
    DruryBidder = BidLetter;
    if (Prefs.ADrury) ReverseDruryAlert = true;
    return true;
}

// The jump into the suit under partner's major with a void.
bool DruryUnderJumpShift(const DruryView& v, bool& decided, WideChar& strain)
{
    if (v.Len < 4 || AdjPts < 15 || !IsMajorStrain(v.Last.Strain)) return false;
    if (v.OppFirst.Level > '1' || HCP < 10 || HCP > 11 || !v.RoomForDrury) return false;
    if (!(RhoIsPassedHand() || LhoIsPassedHand()) || !HasVoid()) return false;
    const WideChar under = v.Last.Strain == 'h' ? 'd' : 'h';
    DruryBid(decided, strain, '3', under);
    SetSideAgreedSuit(v.Last.Strain);
    MarkJumpShift(under);
    DruryBidder = BidLetter;
    if (Prefs.ADrury) ReverseDruryAlert = true;
    UnderJumpShiftAlert = true;
    return true;
}

bool DruryLongMinorGate(const DruryView& v)
{
    if (v.Len >= 4 && !OpenedMajorHoldingPoor()) return false;
    return HCP == 10 && IsPassedHand() && v.OppFirst.By == ' ' && Auction.Contract.By == PartnerLetter() &&
           !OppMadeTakeoutDbl() && !PartnerIsPassedHand() && (RhoIsPassedHand() || LhoIsPassedHand());
}

// The unusual 2NT with long diamonds over hearts.
bool DruryUnusual2NT(const DruryView& v, bool& decided, WideChar& strain)
{
    if (!DruryLongMinorGate(v) || OppLastSuit() != ' ' || v.Last.Strain != 'h') return false;
    if (LongestSuit() != kDiamonds || LongestSuitLen() < 6) return false;
    if (HandRank(kDiamonds, 1) < kQueen || HandRank(kDiamonds, 2) < kTen) return false;
    DruryBid(decided, strain, '2', 't');
    MarkJumpShift('t');
    DruryBidder = BidLetter;
    if (Prefs.ADrury || Prefs.AUnusual2) ReverseDruryAlert = UnusualNTAlert = true;
    return true;
}

// The jump to 3C with a good club suit.
bool DruryJumpToClubs(const DruryView& v, bool& decided, WideChar& strain)
{
    if (!DruryLongMinorGate(v) || OppLastSuit() != ' ' || !IsMajorStrain(v.Last.Strain)) return false;
    if (LongestSuit() != kClubs) return false;
    const bool six = LongestSuitLen() >= 6 && HandRank(kClubs, 1) >= kQueen && HandRank(kClubs, 2) >= kTen;
    const bool five = LongestSuitLen() >= 5 && HandRank(kClubs, 3) >= kJack;
    if (!six && !five) return false;
    DruryBid(decided, strain, '3', 'c');
    MarkJumpShift('c');
    return true;
}

} // namespace

void DruryResponse(bool& decided, WideChar& strain)
{
    DruryView v;
    SideLastCall(v.Last);
    OppFirstBid(v.OppFirst);
    LenInSideLastCallSuit(v.Len);
    v.RoomForDrury = IsPassedHand() && !PartnerIsPassedHand();
    if (Drury2NT(v, decided, strain)) return;
    if (Drury2C(v, decided, strain)) return;
    if (DruryUnderJumpShift(v, decided, strain)) return;
    if (DruryUnusual2NT(v, decided, strain)) return;
    DruryJumpToClubs(v, decided, strain);
}

} // namespace kestrix
