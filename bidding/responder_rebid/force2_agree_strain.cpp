// Agreeing the strain the forcing-response rules chose: an ace ask with a
// strong hand, else the level of the call (cheapest, or five of a major).
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

constexpr i32 kQueenRank = 11;

bool StrongTrumpsAsk(const Force2Frame& f)
{
    if (f.Strain < 'h') return false;
    const bool values = f.LastLen >= 3 && AdjPts >= 22 && RankAt(CurSuit, 2) >= kQueenRank;
    const bool shortInFirst = f.Strain != f.First.Strain && HasSingleton() && SuitOfLength(1) == f.First.Strain;
    return (values || shortInFirst) && !AceAskUnsuitable();
}

bool TrumpQueenAsk(const Force2Frame& f)
{
    return f.LastLen >= 4 && AdjPts >= 20 && RankAt(CurSuit, 2) >= kQueenRank && HasTrumpQueen() &&
           !AceAskUnsuitable();
}

// Asks even where the general test would refuse: the shortness is in their suit.
bool ShortInTheirSuitAsk(const Force2Frame& f)
{
    return f.LastLen >= 4 && f.First.Strain != f.Strain && ContractLevelChar() <= '4' && AdjPts >= 22 &&
           RankAt(CurSuit, 1) >= kQueenRank && !HasSingletonKQJ() && SuitOfLength(1) == f.OppLastSuit;
}

// A four-level major game reached after a jump shift, with no extras and
// their suit unstopped: the cheapest level.
bool MajorGameWithoutExtras(const Force2Frame& f)
{
    return f.Last.Strain != f.Second.Strain && (f.Strain == 'h' || (f.Strain == 's' && ContractLevelChar() == '4')) &&
           AdjPts <= 17 && ContractLevelChar() == '4' && ContractStrain() != f.Strain && HasJumpShifted() &&
           !StopsOppSuit(true) && RankAt(OppFirstBidSuit(), 3) > 0;
}

WideChar LevelForStrain(const Force2Frame& f)
{
    const WideChar contractLevel = ContractLevelChar();
    if (f.Last.Strain == f.Second.Strain || f.Strain == 'c' || f.Strain == 'd' || f.Strain == 't' ||
        (f.Strain == 's' && contractLevel != '4'))
        return '1';
    if (AdjPts <= 12 && contractLevel == '4' && ContractStrain() != f.Strain && HasJumpShifted() &&
        IsConvOn("ACOLF") && IsConvOn("HerbF") && SideOpenedStrongTwo())
        return '1';
    if (contractLevel == '3') {
        if (f.Last.Strain >= 'h') return '1';
        MarkSideJumpBid();
    }
    return '5';
}

} // namespace

void AgreeStrainChooseLevel(Force2Frame& f)
{
    f.Done = true;
    SetSideAgreedSuit(f.Strain);
    f.Agreed = f.Strain;

    if (StrongTrumpsAsk(f) || TrumpQueenAsk(f) || ShortInTheirSuitAsk(f))
        StartAceAsk(f.Done, f.Strain);
    else if (MajorGameWithoutExtras(f))
        Auction.NewLevel = '1';
    else
        Auction.NewLevel = LevelForStrain(f);

    if (f.Last.Strain != f.Second.Strain) SetSideCallFlag();
}

} // namespace kestrix::force2
