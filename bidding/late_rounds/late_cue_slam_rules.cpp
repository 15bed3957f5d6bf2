// The slam rules of the late control-bidding group, tried when the side's
// agreed suit is not the seat's own last call (or nothing is agreed): the
// strong-two opener's return to its suit, cue bids and slams in two-over-one
// and jump auctions, ace asks, the grand slam force, and the reverse
// auctions with a minor agreed.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_cue_steps.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool StrongClubReturnsToThirdBid(LateAuctionFrame& f)
{
    if (HasAgreed(f) || !CallIs(f.OwnFirstBid, '2', 'c')) return false;
    CueBidKept(f, f.OwnThirdBid.Strain);
    return true;
}

bool SecondSuitAcesCue(LateAuctionFrame& f)
{
    if (!f.TwoOverOneF || !f.JumpBidF || !HasAgreed(f) || f.AgreedSuit < 'h' || !ContractAtMost('5')) return false;
    if (!AllSuitsCueBid()) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    const bool clubAces = second == 'c' && HoldsAceOf('c') && HoldsAceOf('d');
    const bool diamondAces = second == 'd' && HoldsAceOf('d') && HoldsAceOf('h');
    if (!clubAces && !diamondAces) return false;
    CueBidAt(f, '1', second);
    if (Prefs.ACueBF) CueBidAlert = true;
    return true;
}

bool KingCueAfterJumpRaise(LateAuctionFrame& f)
{
    if (IsConvOn("LmtRF") || AdjPts < 17 || f.AgreedSuit < 'h' || !AgreedNotLast(f) || !f.JumpBidF) return false;
    if (f.Round != 5 || !ContractAtMost('5') || !AllSuitsCueBid()) return false;
    const WideChar king = KingControlCueBid();
    CueBidAt(f, '1', king != '0' ? king : f.AgreedSuit);
    return true;
}

bool TwoOverOneSlamWithControls(LateAuctionFrame& f)
{
    if (!f.TwoOverOneF || !HasAgreed(f) || SameStrain(f.OwnFirstBid, f.OwnThirdBid)) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnLastCall.Strain || f.Round != 5) return false;
    if (AdjPts < 18 || !ControlsUncuedSuits()) return false;
    SixOfAgreed(f);
    return true;
}

bool AceAskOverPartnersSplinter(LateAuctionFrame& f)
{
    if (!f.TwoOverOneF) return false;
    if (!IsMajorStrain(f.AgreedSuit) && !(f.AgreedSuit == 'd' && CountAces() == 3)) return false;
    if (SameStrain(f.OwnFirstBid, f.OwnThirdBid) || f.AgreedSuit != f.OwnSecondBid.Strain || !AgreedNotLast(f)) return false;
    if (ContractStrain() == 't' || !ContractAtMost('4') || f.Round != 5 || !PartnerSplintered()) return false;
    if (!ControlsUncuedSuits()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool AceAskAfterDiamondCue(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    if (f.AgreedSuit != f.OwnThirdBid.Strain || !AgreedNotLast(f)) return false;
    const WideChar first = f.OwnFirstBid.Strain;
    if (!(IsMajorStrain(first) || first == 't') || first == f.OwnThirdBid.Strain) return false;
    if (ContractStrain() == 't' || !ContractAtMost('4') || f.Round != 5) return false;
    if (f.OwnLastCall.Strain != 'd' || f.LastCallSuitLen > 2 || AdjPts < 16) return false;
    ClearSideCueBid();
    CueGroupAskForAces(f);
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry:
// the suit of the side's last call.
bool TwoOutsideAcesSlam(LateAuctionFrame& f)
{
    if (f.Round != 5 || AdjPts < 16 || AdvancedLevel() || !f.JumpBidF || CountAces() != 2) return false;
    if (HoldsAceOf(f.AgreedSuit) || CursorTop() == kAce || !SameStrain(f.OwnLastCall, f.OwnThirdBid)) return false;
    SixOfAgreed(f);
    return true;
}

bool VoidWithTwoAcesSlam(LateAuctionFrame& f)
{
    if (f.Round != 5 || HCP < 18 || AdjPts < 20 || !HasAgreed(f)) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnLastCall.Strain) return false;
    if (!HasVoid() || CountAces() < 2) return false;
    SixOfAgreed(f);
    return true;
}

// A singleton in partner's opening suit: an ace ask first when Advanced
// allows it, else the slam.
bool SingletonInPartnersSuit(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnLastCall.Strain) return false;
    if (f.AgreedSuit == f.OwnFourthBid.Strain || f.Round != 5 || !f.TwoOverOneF) return false;
    if (!SameStrain(f.OwnFirstBid, f.OwnThirdBid) || !f.JumpBidF || f.OwnFourthBid.Strain == 't') return false;
    if (LengthOfStrain(f.AgreedSuit) != 1 || !AllSuitsCueBid()) return false;
    if (AdvancedLevel() && f.SideFlag && f.LongSuitLen == 6 && f.AgreedSuit >= f.OwnLastCall.Strain &&
        IsMinorStrain(f.OwnLastCall.Strain) && HCP >= 14 && CountAces() >= 2 &&
        FirstSingletonStrain() == f.OwnFirstBid.Strain && !HasVoid() && !TwoOrMoreSingletons() && !AceAskUnsuitable()) {
        CueGroupAskForAces(f);
        return true;
    }
    SixOfAgreed(f);
    return true;
}

bool QueenThirdWithVoidSlam(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.AgreedSuit == f.OwnLastCall.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit == f.OwnFourthBid.Strain || AdjPts < 16 || f.OwnLastCall.Strain == 't' || f.Round != 5) return false;
    if (!SameStrain(f.OwnSecondBid, f.OwnThirdBid) || f.JumpBidF || f.OwnFourthBid.Strain == 't') return false;
    const bool fourthIsFirst = SameStrain(f.OwnFourthBid, f.OwnFirstBid) && f.OwnFourthBid.Strain != f.OwnLastCall.Strain &&
                               CountAces() >= 2;
    const bool lastIsFirst = SameStrain(f.OwnLastCall, f.OwnFirstBid) &&
                             (HasAceForCueBid() || (IsSuitUncued(f.AgreedSuit) && CountCueBidSuits() >= 2));
    if (!fourthIsFirst && !lastIsFirst) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || AgreedRank(f, 3) != kQueen || !HasVoid()) return false;
    SixOfAgreed(f);
    return true;
}

bool MinorSlamAfterNotrumpPasses(LateAuctionFrame& f)
{
    if (ContractBelow('6') || CountAces() >= 2 || !IsMinorStrain(f.AgreedSuit) || f.OwnLastCall.Strain != 't') return false;
    if (f.Round != 5 || HCP >= 14) return false;
    f.ChoosePass();
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry.
bool VoidInOpponentsSuitSlam(LateAuctionFrame& f)
{
    if (CountAces() < 1 || !AgreedNotLast(f) || f.Round != 5 || AdjPts < 13 || CursorTop() == kAce) return false;
    if (NoEnemySuit(f) || f.OwnSecondBid.Strain != f.EnemyLastSuit || !f.JumpBidF) return false;
    if (!SameStrain(f.OwnThirdBid, f.OwnFirstBid) || !PartnerOvercalled()) return false;
    if (!HasVoid() || SuitOfLength(0) != f.EnemyLastSuit) return false;
    SixOfAgreed(f);
    return true;
}

bool GrandSlamForce(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || AdjPts < 23 || AgreedRank(f, 1) < kQueen || AgreedRank(f, 2) >= kQueen) return false;
    if (!HasVoid()) return false;
    const bool controls = CountAces() + f.KeyCardAnswer >= 3 || (AgreedRank(f, 1) < kAce && ControlsUncuedSuits());
    if (!controls) return false;
    const i32 kings = CountKings();
    if (!(kings == 3 || (kings == 2 && !HasTrumpKing())) || IsConvOn("RKCF")) return false;
    GrandSlamForceBidder = BidLetter;
    ClearSideCueBid();
    if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    CueBidAt(f, '5', 't');
    return true;
}

bool PassOverPenaltyDouble(LateAuctionFrame& f)
{
    if (!IsPassCall(f.OwnLastCall) || !HasAgreed(f) || ContractStrain() != f.AgreedSuit || !ContractDoubled()) return false;
    if (!OppPenaltyDoubled()) return false;
    f.ChoosePass();
    return true;
}

bool KeyCardAskWithThreeAces(LateAuctionFrame& f)
{
    if (f.Round != 5 || !f.TwoOverOneF || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit <= f.OwnLastCall.Strain) return false;
    if (!SameStrain(f.OwnFirstBid, f.OwnThirdBid) || CountAces() != 3) return false;
    // Clears the marks of the suits the hand controls: true when none is left.
    if (!ClearControlledUncuedSuits() || !IsConvOn("RKCF")) return false;
    CueGroupAskForAces(f);
    return true;
}

bool AceAskAfterBothJumpShifts(LateAuctionFrame& f)
{
    if (IsPassCall(f.OwnLastCall) || f.Round != 5) return false;
    if (f.AgreedSuit == f.OwnLastCall.Strain || f.AgreedSuit == f.OwnSecondBid.Strain || HCP < 13) return false;
    if (!PartnerJumpShifted() || !HasJumpShifted()) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.AgreedSuit != 'c')) || AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool AceAskInTwoOverOneMajor(LateAuctionFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnLastCall.Strain || !f.TwoOverOneF || f.Round != 5) return false;
    if (AdjPts < 18 || !PartnerHoldsContract() || CountAces() < 2 || AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool WeakReverseResponderGame(LateAuctionFrame& f)
{
    if (!ContractAtMost('4') || CountAces() != 1 || !ReverseMade || !IsMinorStrain(f.AgreedSuit)) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnLastCall.Strain || !f.SideFlag) return false;
    if (f.Round != 5 || TotalPts >= 12 || LengthOfStrain(f.AgreedSuit) >= 4) return false;
    CueBidAt(f, '5', f.AgreedSuit);
    return true;
}

bool NotrumpWithClubsAndSideSuit(LateAuctionFrame& f)
{
    if (!ContractAt('3') || ContractStrain() >= 't' || CountAces() < 1 || f.AgreedSuit != 'c') return false;
    if (f.OwnFirstBid.Strain != 'c' || f.OwnThirdBid.Strain != 'c' || f.OwnLastCall.Strain == 'c') return false;
    if (f.Round != 5 || HCP < 10 || !NoEnemySuit(f) || HasVoid()) return false;
    if (f.LongSuitLen != 6 || f.LongSuitLetter == 'c' || StrainRank('c', 1) < kQueen) return false;
    CueBidKept(f, 't');
    return true;
}

bool AceAskWithMinorAgreed(LateAuctionFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnLastCall.Strain || !f.SideFlag || !NoEnemySuit(f)) return false;
    if (f.Round != 5 || AdjPts < 21) return false;
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && AgreedRank(f, 1) == kKing && HasSingleton());
    if (!aces || IsGameReached() || AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool JacobyMinimumSignsOff(LateAuctionFrame& f)
{
    if (!ContractAt('4') || ContractStrain() >= f.AgreedSuit || f.Round != 5 || !IsConvOn("Jacoby2NT")) return false;
    if (HasVoid() || !NoEnemySuit(f) || CountAces() >= 3) return false;
    if (f.OwnFirstBid.Level != '1' || !IsMajorStrain(f.OwnFirstBid.Strain) || f.OwnFirstBid.Strain != f.AgreedSuit) return false;
    if (!IsTwoNotrump(f.OwnSecondBid) || AdjPts >= 16) return false;
    AgreedCheapest(f);
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry.
bool JumpShiftFitWithAceSlam(LateAuctionFrame& f)
{
    if (CountAces() != 1 || !NoEnemySuit(f) || !HasAgreed(f) || f.AgreedSuit != f.OwnThirdBid.Strain) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnLastCall.Strain || f.Round != 5) return false;
    if (AdjPts < 13 || !f.PartnerJumpShiftF || CursorTop() != kAce) return false;
    if (SameStrain(f.OwnThirdBid, f.OwnFirstBid) || IsGameReached()) return false;
    SixOfAgreed(f);
    return true;
}

bool ReverseAceCueInSecondSuit(LateAuctionFrame& f)
{
    if (!ReverseMade || CountAces() < 1 || !IsMinorStrain(f.AgreedSuit) || HasTrumpKing()) return false;
    if (f.AgreedSuit == f.OwnLastCall.Strain || f.Round != 5 || AdjPts < 13) return false;
    // The ace cue marks the suit it returns.
    if (AceControlCueBid() != f.OwnSecondBid.Strain) return false;
    if (CountKings() >= 1) {
        const WideChar king = KingControlCueBid();
        if (king != '0') {
            CueBidKept(f, king);
            return true;
        }
    }
    CueBidAt(f, '5', f.AgreedSuit);
    return true;
}

constexpr Rule kRules[] = {
    StrongClubReturnsToThirdBid,
    SecondSuitAcesCue,
    KingCueAfterJumpRaise,
    TwoOverOneSlamWithControls,
    AceAskOverPartnersSplinter,
    AceAskAfterDiamondCue,
    TwoOutsideAcesSlam,
    VoidWithTwoAcesSlam,
    SingletonInPartnersSuit,
    QueenThirdWithVoidSlam,
    MinorSlamAfterNotrumpPasses,
    VoidInOpponentsSuitSlam,
    GrandSlamForce,
    PassOverPenaltyDouble,
    KeyCardAskWithThreeAces,
    AceAskAfterBothJumpShifts,
    AceAskInTwoOverOneMajor,
    WeakReverseResponderGame,
    NotrumpWithClubsAndSideSuit,
    AceAskWithMinorAgreed,
    JacobyMinimumSignsOff,
    JumpShiftFitWithAceSlam,
    ReverseAceCueInSecondSuit,
};

} // namespace

bool LateCueSlamRules(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (!f.Decided && rule(f)) return true;
    return f.Decided;
}

} // namespace kestrix::late_rounds
