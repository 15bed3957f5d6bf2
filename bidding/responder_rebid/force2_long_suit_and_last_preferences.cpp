// The last rules of the fourth call after a forcing response: notrump slams
// over partner's 3NT and the rebid of a suit of seven cards or more; then
// the last preferences: partner's major, partner's last suit, notrump, the
// fourth suit, cue bids after a strong two and notrump with the minors bid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_closing_groups.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using LastRow = bool (*)(Force2Frame&);

bool ThreeNotrumpByPartner(const Force2Frame& f) { return CallIs(f.Last, '3', 't'); }
bool SeatMadeSecondBidAfterPartner(const Force2Frame& f)
{
    return f.Second.By != f.First.By && f.Second.By == BidLetter;
}
bool FirstMajorHeld(const Force2Frame& f)
{
    return f.FirstLen >= 4 || (f.FirstLen == 3 && !IsConvOn("ACOLF"));
}

// ---- Slams over 3NT and the seven-card suit ----

bool SixNotrumpWithSolidMinor(Force2Frame& f)
{
    if (!(ThreeNotrumpByPartner(f) && f.OppLastSuit == ' ' && f.First.Strain < 'h' && f.LongLen >= 6 &&
          IsMinorSuit(f.LongSuit) && f.Agreed == 'b' && RankAt(f.LongSuit, 3) == kQueen && IsConvOn("ACOLF") &&
          NoShortSuit()))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool NotrumpSlamOverThreeNotrump(Force2Frame& f)
{
    if (!(!Prefs.Basic && TotalPts >= 15 && f.TwoOverOne && f.Agreed == 'b' && ThreeNotrumpByPartner(f))) return false;
    Decide(f, TotalPts <= 17 ? '6' : '7', 't');
    return true;
}

bool AceAskWithSevenCardSuitOverTheirBid(Force2Frame& f)
{
    const bool aces = CountAces() >= 2 || (f.Agreed > 'c' && CountAces() == 1 && HasTrumpKing());
    if (!(!Prefs.Basic && f.OppLastSuit != ' ' && f.First.Strain != f.Last.Strain && f.Agreed != 'b' &&
          ContractStrain() != 't' && f.SevenCardStrain != '0' && AdjPts >= 15 && SideJumpBid() && aces &&
          SuitOfLength(1) == f.OppLastSuit && !AceAskUnsuitable()))
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

// The level of the seven-card suit: the first of the jumps that applies,
// else an ace ask or the cheapest level.
void SevenCardSuitLevel(Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    const WideChar s = f.Strain;
    const bool partnerHolds = PartnerHoldsContract();
    const i32 score = LongSuitScore(f.LongLen);
    if (IsOneNotrump(f.Second) && level == '2' && ContractStrain() < s) {
        Auction.NewLevel = '3';
        MarkJumpShift(s);
        SetSideCallFlag();
    } else if (s < 'h' && s == f.Second.Strain && level <= '4' && partnerHolds && f.Agreed == 'b' && f.LastLen <= 1 &&
               f.OppLastSuit != ' ' && score >= 11) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    } else if (s < 'h' && HCP <= 8 && AdjPts >= 12 && f.LongLen >= 8 && s == f.Second.Strain && level == '2' &&
               partnerHolds && f.Agreed == 'b' && f.LastLen <= 1 && f.OppLastSuit == ' ' && score >= 11) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else if (f.Second.Strain == s && level <= '3' && AdjPts >= 13 && f.First.Strain == f.Last.Strain &&
               SuitOfLength(0) == f.Last.Strain && !SideJumpBid() && score >= 10) {
        Auction.NewLevel = '4';
        if (level == '2' || s < ContractStrain()) MarkSideJumpBid();
    } else if (IsConvOn("ACOLF") && f.Second.Strain == s && level <= '4' && AdjPts >= 16 && f.First.Strain != f.Agreed &&
               (HasSingletonNotHonour() || AdjPts >= 18) && SideJumpBid() && f.Last.Strain == f.Agreed &&
               !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
    } else {
        Auction.NewLevel = '1';
    }
}

// What follows the level (an ace ask too): the first that applies.
void SevenCardSuitAdjustment(Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    const bool seatAfterPartner = SeatMadeSecondBidAfterPartner(f);
    const bool partnerHolds = PartnerHoldsContract();
    const i32 score = LongSuitScore(f.LongLen);
    if (IsMinorStrain(f.Agreed) && level <= '4' && f.SideFlag && ContractStrain() == f.Agreed) {
        Auction.NewLevel = '5';
        if (level == '3') MarkSideJumpBid();
        return;
    }
    const bool cheapJump = level == '1' || (level == '2' && f.Last.Strain < f.Strain) ||
                           (ContractStrain() < f.Strain &&
                            (!f.TwoOverOne || f.First.Strain != 's' || f.Last.Strain != 'h' || !f.SideFlag));
    if (f.Agreed == 'b' && f.Strain == f.Second.Strain && seatAfterPartner && cheapJump && HCP >= 6 &&
        f.LongLen >= 7 && score >= 10 && partnerHolds && f.LastLen <= 2 && f.OppLastSuit == ' ') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return;
    }
    if (f.Agreed != 'b' && f.Strain != f.Agreed && seatAfterPartner && IsGameReached() &&
        f.Last.Strain == f.Agreed && f.First.Strain == f.Agreed) {
        DecidePass(f.Done);
        return;
    }
    if (f.Agreed > 'c' && f.Agreed != 'b' && f.Strain == f.Second.Strain && seatAfterPartner && level == '3' &&
        f.TwoOverOne && f.First.Strain == 's' && f.Last.Strain == 'h' && f.SideFlag && AdjPts >= 16 &&
        f.LongLen >= 7 && score >= 10 && partnerHolds && f.OppLastSuit == ' ' && CountAces() >= 2 &&
        f.LongStrain == f.Agreed && RankAt(FirstSuit(f), 1) == kAce && HasSingleton()) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            f.Strain = f.Agreed;
        } else {
            f.Strain = cue;
            MarkSideCueBid();
        }
    }
}

bool RebidSevenCardSuit(Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!(ContractStrain() != 't' && f.SevenCardStrain != '0' &&
          (level <= '3' || (level == '4' && ContractStrain() < f.SevenCardStrain)) && AdjPts >= 10))
        return false;
    f.Strain = f.SevenCardStrain;
    SevenCardSuitLevel(f);
    SevenCardSuitAdjustment(f);
    f.Done = true;
    LevelFixedF = true;
    return true;
}

// ---- The last preferences ----

bool PartnersMajorOverMinor(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.TwoOverOne && f.First.Strain != f.Last.Strain && f.Last.Strain < 'e' &&
          f.LastLen <= 5 && f.First.Strain >= 'h' && f.FirstLen >= 3))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    const bool values = (f.FirstLen >= 5 && AdjPts >= 13) || (HCP >= 13 && (!IsConvOn("ACOLF") || f.FirstLen >= 4));
    const WideChar level = ContractLevelChar();
    if (values && level <= '2') {
        MarkSideJumpBid();
        Decide(f, '3', f.First.Strain);
    } else if (values && level == '3') {
        if (ContractStrain() < f.First.Strain) MarkJumpShift(f.First.Strain);
        Decide(f, '4', f.First.Strain);
    } else {
        Decide(f, '1', f.First.Strain);
    }
    return true;
}

bool RaisePartnersLastSuit(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.TwoOverOne && f.Last.Strain != f.Second.Strain &&
          f.First.Strain != f.Last.Strain && f.LastLen >= 4))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (AdjPts >= 13 && ContractLevelChar() <= '2' && f.Last.Strain >= 'h') {
        MarkSideJumpBid();
        Decide(f, '4', f.Last.Strain);
    } else {
        Decide(f, '1', f.Last.Strain);
    }
    return true;
}

bool NotrumpWith4333(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.OppLastSuit == ' ' && f.Last.Strain < 'e' && f.TwoOverOne && f.FirstLen == 3 &&
          f.First.Strain >= 'h' && ContractLevelChar() <= '2' && TotalPts == 11 && Shape4333() &&
          FirstUnshownSuitStopped()))
        return false;
    Decide(f, '1', 't');
    return true;
}

bool NotrumpAfterSpadesAndHearts(Force2Frame& f)
{
    if (!(ContractLevelChar() <= '3' && f.Last.Strain == 't' && TotalPts >= 14 && TotalPts <= 19 && f.Agreed == 'b' &&
          f.OppLastSuit == ' ' && f.FirstLen <= 3 && f.First.Strain == 's' && f.TwoOverOne &&
          f.Second.Strain == 'h' && LengthOf(kHearts) <= 4 && IsBalanced()))
        return false;
    Decide(f, '1', 't');
    return true;
}

bool GoodLongSuitWithSupport(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.OppLastSuit == ' ' && f.FirstLen >= 3 && f.First.Strain >= 'h' && f.LongLen >= 6 &&
          f.TwoOverOne && f.First.Strain != f.Last.Strain && f.Last.Strain != 't' && LongSuitScore(f.LongLen) >= 10))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

bool FourthSuitWithValues(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && HCP >= 15 && AdjPts >= 17 && f.LastLen <= 2 && f.FirstLen >= 3 && f.LongLen >= 5 &&
          f.First.Strain >= 'h' && f.Last.Level == '2' && f.Last.Strain != f.First.Strain && f.Last.Strain != 't' &&
          FourthSuitStrain(false) != 'b' && !IsConvOn("ACOLF") && CountAces() >= 2))
        return false;
    FourthSuitForcing(f);
    return f.Done;
}

bool PassedHandPassesGame(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && IsGameReached() && f.OppLastSuit == ' ' && FirstMajorHeld(f) && f.First.Strain >= 'h' &&
          HCP <= 12 && !IsConvOn("DruryF") && IsPassedHand()))
        return false;
    DecidePass(f.Done);
    return true;
}

bool FourthSuitInTheGameForce(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() <= '2' && Prefs.Advanced && f.TwoOverOne && f.SideFlag &&
          HCP >= 13 && FourthSuitStrain(f.JumpShifted) != 'b'))
        return false;
    FourthSuitForcing(f);
    return f.Done;
}

// Partner's major held: the cheapest level, or a jump with the values.
bool PreferenceForPartnersMajor(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.OppLastSuit == ' ' && FirstMajorHeld(f) && f.First.Strain >= 'h' && TotalPts >= 10))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, '1', f.First.Strain);
    const WideChar level = ContractLevelChar();
    if (f.TwoOverOne && !IsConvOn("Forcing1NTF") && TotalPts >= 13 && level <= '2' &&
        f.First.Strain != f.Last.Strain) {
        Auction.NewLevel = ContractLevelPlus(f.First.Strain > ContractStrain() ? 1 : 2);
        MarkJumpShift(f.First.Strain);
        SetSideCallFlag();
    } else if (f.TwoOverOne && TotalPts >= 13 && level == '2' && f.Last.Strain == 't' && f.LongLen >= 6 &&
               LongSuitScore(f.LongLen) >= 9) {
        f.Strain = f.LongStrain;
        SetSideAgreedSuit('b');
    } else if (f.Second.Level == '1' && AdjPts >= 10 && level <= '2' && !IsTwoNotrump(CurrentContract())) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        SetSideCallFlag();
    }
    return true;
}

bool CueBidWithLongSuitAfterJump(Force2Frame& f)
{
    if (!(AdjPts >= 13 && f.OppLastSuit == ' ' && f.TwoOverOne && IsConvOn("Forcing1NTF") && f.LongLen >= 6 &&
          f.Second.Strain < f.First.Strain && f.First.Strain == f.Agreed && f.Last.Level == '3' && SideJumpBid()))
        return false;
    return ControlCueBid(f, '1');
}

bool SpadesThenHearts(const Force2Frame& f)
{
    return f.OppLastSuit == ' ' && f.TwoOverOne && f.LongLen >= 6 && f.First.Strain == 's' &&
           f.Second.Strain == 'h' && f.Last.Level == '3';
}

bool CueBidWithHeartsAgreed(Force2Frame& f)
{
    if (!(SpadesThenHearts(f) && f.Agreed == 'h' && AdjPts >= 17 && RankAt(kSpades, 2) == 0 &&
          RankAt(kSpades, 1) != kAce && RankAt(kHearts, 2) == kKing && CountAces() >= 2))
        return false;
    return ControlCueBid(f, '1');
}

bool HeartsAgain(Force2Frame& f)
{
    if (!SpadesThenHearts(f)) return false;
    SetSideCallFlag();
    Decide(f, '1', 'h');
    return true;
}

bool FiveCardSuitAfterStrongTwo(Force2Frame& f)
{
    const WideChar unbid = UnbidFiveCardSuit();
    if (!(SideOpenedStrongTwo() && ContractLevelChar() <= '3' && f.LastLen <= 3 && TopOfEqualLongSuits() != '0' &&
          unbid != 'b'))
        return false;
    LevelFixedF = true;
    SetSideCallFlag();
    Decide(f, '1', unbid);
    return true;
}

// Four of partner's major needs to outrank the contract: above it the row
// decides nothing rather than make an insufficient bid.
bool GameInPartnersLastMajor(Force2Frame& f)
{
    const bool fourIsLegal =
        ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < f.Last.Strain);
    if (!(Prefs.Advanced && f.OppLastSuit == ' ' && f.LastLen >= 4 && f.Last.Strain >= 'h' && f.First.Strain < 'e' &&
          AdjPts >= 13 && AdjPts <= 18 && FourthSuitStrain(f.JumpShifted) != 'b' && fourIsLegal))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, '4', f.Last.Strain);
    return true;
}

bool NotrumpWithMinorsBid(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.Agreed == 'b' && f.Last.Strain < 'e' && f.Last.Strain != f.First.Strain &&
          f.First.Strain < 'e' && ContractLevelChar() <= '3' && IsBalanced() && TotalPts >= 12 && !IsPassedHand() &&
          FirstUnshownSuitStopped()))
        return false;
    if (ContractLevelChar() == '2') {
        MarkJumpShift('t');
        Decide(f, '3', 't');
    } else {
        Decide(f, '1', 't');
    }
    return true;
}

constexpr LastRow kLastRows[] = {
    SixNotrumpWithSolidMinor,    NotrumpSlamOverThreeNotrump, AceAskWithSevenCardSuitOverTheirBid,
    RebidSevenCardSuit,          PartnersMajorOverMinor,      RaisePartnersLastSuit,
    NotrumpWith4333,             NotrumpAfterSpadesAndHearts, GoodLongSuitWithSupport,
    FourthSuitWithValues,        PassedHandPassesGame,        FourthSuitInTheGameForce,
    PreferenceForPartnersMajor,  CueBidWithLongSuitAfterJump, CueBidWithHeartsAgreed,
    HeartsAgain,                 FiveCardSuitAfterStrongTwo,  GameInPartnersLastMajor,
    NotrumpWithMinorsBid,
};

} // namespace

void Force2LongSuitAndLastPreferences(Force2Frame& f)
{
    for (LastRow row : kLastRows) {
        if (f.Done) break;
        row(f);
    }
}

} // namespace kestrix::force2
