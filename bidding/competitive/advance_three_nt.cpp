// The advancer's call after partner bid 3NT over the opponents' opening:
// a redouble or a penalty double, a long major, a minor for partner to pass
// or correct, a slam, or a pass asked of the caller.
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace {

struct TAdvance3NT {
    WideChar* Strain = nullptr;
    bool* Done = nullptr;
    i32 Stopped = 0;
};
TAdvance3NT A;

bool Stopped(i32 suit) { return HasStopper(suit); }
bool MajorsStopped() { return Stopped(kSpades) && Stopped(kHearts); }
// The longer minor (clubs on equal length) is stopped.
bool LongerMinorStopped()
{
    return (ClubLen >= DiamondLen && Stopped(kClubs)) || (DiamondLen >= ClubLen && Stopped(kDiamonds));
}
void AskPass()
{
    PassChosenF = true;
    *A.Done = true;
}

bool RedoubleOnStoppers()
{
    if (!(Auction.Contract.Level == '3' && ContractDoubled() && TotalPts >= 9 && A.Stopped == 3 &&
          LongestSuitLen() <= 6))
        return false;
    *A.Done = true;
    MakeDoubleCall();
    return true;
}

bool PenaltyDoubleOnStoppers()
{
    const WideChar by = Auction.Contract.By;
    if (!(Auction.Contract.Level == '3' && !ContractRedoubled() && by != BidLetter && by != PartnerLetter() &&
          TotalPts >= 9 && A.Stopped == 3 && LongestSuitLen() <= 6))
        return false;
    *A.Done = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    return true;
}

bool SolidSeven(i32 suit) { return HandSuitLen(suit) >= 7 && HandRank(suit, 1) >= kQueen && HandRank(suit, 2) >= kTen; }

// True when the hand holds a seven-card major.
bool LongMajor()
{
    if (!(SpadeLen >= 7 || HeartLen >= 7)) return false;
    bool spare = false;
    PreemptiveBid(false, *A.Strain, *A.Done, spare);
    if (!*A.Done && (SolidSeven(kHearts) || SolidSeven(kSpades))) {
        *A.Strain = SolidSeven(kHearts) ? 'h' : 's';
        *A.Done = true;
        Auction.NewLevel = '1';
    }
    if (*A.Done) {
        CurSuit = LetterToSuit(*A.Strain);
        if (IsSuit(CurSuit) && !(HandRank(CurSuit, 4) >= kTen && HandRank(CurSuit, 5) >= kNine)) PassChosenF = true;
    }
    return true;
}

bool SixWithJackFourth(i32 suit) { return HandSuitLen(suit) >= 6 && HandRank(suit, 4) == kJack; }

bool StrongHand()
{
    if (AdjPts < 16) return false;
    if (AdjPts >= 20 && ((DiamondLen >= 2 && SixWithJackFourth(kClubs)) || (ClubLen >= 2 && SixWithJackFourth(kDiamonds))))
        *A.Strain = 't';
    else if (ClubLen >= 2 && Stopped(kDiamonds) && MajorsStopped())
        *A.Strain = 'c';
    else if (DiamondLen >= 2 && Stopped(kClubs) && MajorsStopped())
        *A.Strain = 'd';
    const auto minorRank = [](i32 slot, i32 rank) {
        return HandRank(kDiamonds, slot) == rank || HandRank(kClubs, slot) == rank;
    };
    if (AdjPts >= 24 && HandRank(kSpades, 2) == kKing && HandRank(kHearts, 2) == kKing && minorRank(2, kKing)) {
        Auction.NewLevel = '7';
    } else if (AdjPts >= 21 && HandRank(kSpades, 1) == kAce && HandRank(kHearts, 1) == kAce && minorRank(1, kAce)) {
        Auction.NewLevel = '6';
    } else if (MajorsStopped()) {
        const bool minorVoid = (ClubLen == 0 && DiamondLen >= 2) || (DiamondLen == 0 && ClubLen >= 2);
        if (LongerMinorStopped() || minorVoid) {
            PassChosenF = true;
        } else {
            Auction.NewLevel = '5';
            *A.Strain = 'c';
        }
    } else {
        Auction.NewLevel = Auction.Contract.Level == '3' ? '4' : '5';
    }
    if (*A.Strain == 'b') *A.Strain = 'c';
    *A.Done = true;
    return true;
}

bool PartnersThreeNTStands()
{
    const TCallRec& lb = Auction.LastBid;
    if (!(lb.By == PartnerLetter() && lb.Level == '3')) return false;
    Auction.NewLevel = '1';
    *A.Done = true;
    LevelFixedF = true;
    if (MajorsStopped()) {
        if (LongerMinorStopped()) PassChosenF = true;
        else *A.Strain = 'c';
    } else {
        *A.Strain = ClubLen > DiamondLen && !Stopped(kClubs) && Stopped(kDiamonds) ? 'd' : 'c';
    }
    return true;
}

bool RunFromDoubledThreeNT()
{
    if (!(QuickTricks < 4 && Auction.Contract.Level == '3' && ContractDoubled() && A.Stopped < 4 &&
          (HandRank(kDiamonds, 1) >= kQueen || HandRank(kClubs, 1) >= kQueen)))
        return false;
    Auction.NewLevel = '1';
    *A.Strain = HandRank(kDiamonds, 1) >= kQueen ? 'c' : 'd';
    *A.Done = true;
    LevelFixedF = true;
    return true;
}

bool PassOverTheirMajor()
{
    const WideChar s = Auction.Contract.Strain;
    if (!(Auction.LastBid.By != PartnerLetter() && !ContractDoubled() && (s == 'h' || s == 's'))) return false;
    AskPass();
    return true;
}

} // namespace

void AdvanceOverPartnerThreeNT(WideChar& strain, bool& done)
{
    strain = 'b';
    PassChosenF = false;
    A = TAdvance3NT{&strain, &done, CountStoppedSuits(true)};
    if (RedoubleOnStoppers() || PenaltyDoubleOnStoppers()) return;
    // A long major ends the choice once it has built a call; a major too
    // weak for that leaves the hand to the strong-hand and later rules.
    if (LongMajor() && done) return;
    if (StrongHand()) return;
    if (!done) PartnersThreeNTStands();
    if (!done) RunFromDoubledThreeNT();
    if (!done) PassOverTheirMajor();
}

} // namespace kestrix
