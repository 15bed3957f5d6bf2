#include <array>

#include "bidding/responder_rebid/strong_hand_frame.h"

namespace kestrix::responder_rebid {

namespace {

// Game in partner's minor rebid of our own opening.
bool GameInPartnersMinor(StrongHandFrame& f)
{
    const bool minorHeld = (f.Last.Strain == 'c' && f.LastLen >= 3) || (f.Last.Strain == 'd' && f.LastLen >= 4);
    if (AdjPts < 16 || ContractLevelChar() != '2' || !minorHeld || !f.FirstSuitIsCursorSuit() || SideTwoOverOne() ||
        !f.OppsHaveNotBid())
        return false;
    f.Strain = f.Last.Strain;
    Auction.NewLevel = '4';
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    SetSideCallFlag();
    f.Done = true;
    return true;
}

bool BalancedJumpToThreeNotrump(StrongHandFrame& f)
{
    if (ContractLevelChar() != '2' || !IsBetween(HCP, 13, 15) || f.Last.Strain >= 'e' || SideTwoOverOne() ||
        !IsBalanced())
        return false;
    if (!(f.OppFirst.Strain == ' ' || HasFirmStopper(true))) return false;
    f.Strain = 't';
    Auction.NewLevel = '3';
    MarkJumpShift('t');
    f.Done = true;
    return true;
}

// An agreed minor after a two-over-one: back to our own four-card major,
// game in it with 16 or less.
bool MajorOverAgreedMinor(StrongHandFrame& f)
{
    const i32 firstSuit = SideFirstBidSuit();
    if (ContractLevelChar() != '3' || f.Agreed != f.Last.Strain || (f.Agreed != 'c' && f.Agreed != 'd') ||
        f.FirstSuitIsCursorSuit() || (firstSuit != 1 && firstSuit != 2) || f.FirstLen < 4 || f.LastLen > 4 ||
        !SideTwoOverOne())
        return false;
    f.Strain = SuitToLetter(firstSuit);
    if (HCP <= 16) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.Strain);
    }
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    return true;
}

// An agreed minor after a two-over-one: notrump with the suits held. The
// stopper count is tested last; without it the chain follows.
bool NotrumpOverAgreedMinor(StrongHandFrame& f)
{
    if (ContractLevelChar() != '3' || (f.Agreed != 'c' && f.Agreed != 'd') || f.FirstSuitIsCursorSuit() ||
        f.LastLen > 4 || !SideTwoOverOne())
        return false;
    if (!(IsBalanced() || !IsNot5422())) return false;
    if (!(f.OppFirst.Strain == ' ' || HasFirmStopper(true))) return false;
    if (!(TotalPts >= 13 || (TotalPts == 12 && HasFirmStopper(true)))) return false;
    const i32 firstSuit = SideFirstBidSuit();
    const bool firstStopped = IsSuit(firstSuit) && HasStopper(firstSuit);
    const i32 stopped = CountStoppedSuits(true);
    if (!((stopped >= 3 && firstStopped) || (stopped >= 2 && !firstStopped))) return false;
    f.Strain = 't';
    f.Done = true;
    return true;
}

constexpr std::array<StrongHandRule, 4> kFirstRows = {
    GameInPartnersMinor, BalancedJumpToThreeNotrump, MajorOverAgreedMinor, NotrumpOverAgreedMinor,
};

} // namespace

std::span<const StrongHandRule> StrongHandFirstRows() { return kFirstRows; }

} // namespace kestrix::responder_rebid
