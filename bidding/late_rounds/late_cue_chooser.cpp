// The cue chooser of the late control-bidding group: with an ace and the
// agreed suit not rebid by the seat, the next cue bid is chosen, then
// refined into a slam, a game, an ace ask or the cue itself. Once its head
// holds it always decides.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_cue_steps.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/holdings.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool AgreedIsChosen(const LateAuctionFrame& f) { return f.BidStrain == f.AgreedSuit; }
bool ChosenMinorAgreed(const LateAuctionFrame& f) { return AgreedIsChosen(f) && IsMinorStrain(f.AgreedSuit); }
bool ChosenIsCue(const LateAuctionFrame& f) { return f.BidStrain != f.AgreedSuit && f.BidStrain != 't'; }
bool SingletonAce() { return HasSingleton() && StrainRank(FirstSingletonStrain(), 1) == kAce; }

// Bids the chosen strain at the level the chooser left.
void BidChosen(LateAuctionFrame& f) { CueBidKept(f, f.BidStrain); }

// ---- A cue was found, or the agreed suit came back ----

bool MinorSlamAfterOvercallAndJumpShift(LateAuctionFrame& f)
{
    if (!ChosenMinorAgreed(f) || !ContractBelow('5') || f.OwnSecondBid.Strain != 't' || !HasJumpShifted()) return false;
    if (!PartnerOvercalled() || AdjPts < 16 || FirstSingletonStrain() != f.OwnFirstBid.Strain || CountAces() < 1) return false;
    if (AgreedRank(f, 2) != kKing || !CallIsBlank(OppSecondBidNow()) || !StopsOppSuit(true) || !ForcingNotrumpOn()) return false;
    Auction.NewLevel = '6';
    BidChosen(f);
    return true;
}

bool MinorGameAfterNotrump(LateAuctionFrame& f)
{
    if (!ChosenMinorAgreed(f) || !ContractBelow('5') || f.OwnSecondBid.Strain != 't' || f.PartnerJumpShiftF) return false;
    if (!ForcingNotrumpOn()) return false;
    Auction.NewLevel = '5';
    if (f.AgreedSuit > f.OwnLastCall.Strain) MarkSideJumpBid();
    BidChosen(f);
    return true;
}

// "The first void" is read as the void being in the opponents' last suit.
bool VoidInOpponentsSuitAtFive(LateAuctionFrame& f)
{
    if (!AgreedIsChosen(f) || f.AgreedSuit != f.OwnFourthBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.OwnFirstBid.Strain == 'c' && !IsConvOn("ACOLF")) return false;
    if (!ContractAt('5') || f.PartnerJumpShiftF || AdjPts < 20) return false;
    if (NoEnemySuit(f) || SuitOfLength(0) != f.EnemyLastSuit || AgreedRank(f, 2) != kKing) return false;
    SixOfAgreed(f);
    if (f.AgreedSuit > f.OwnLastCall.Strain) MarkJumpShift(f.AgreedSuit);
    return true;
}

bool LongTrumpsOverPartnersSplinter(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || f.LongSuitLen < 6 || f.LongSuitLetter != f.AgreedSuit || AdjPts < 19) return false;
    if (!PartnerSplintered()) return false;
    if (!(CountAces() == 4 || (CountAces() == 3 && ClearControlledUncuedSuits()))) return false;
    SixOfAgreed(f);
    return true;
}

bool SlamReachedTakesAgreed(LateAuctionFrame& f)
{
    if (f.BidStrain > f.OwnLastCall.Strain || AgreedIsChosen(f) || ContractBelow('6')) return false;
    AgreedCheapest(f);
    return true;
}

bool JacobyJumpShiftSlam(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || !IsTwoNotrump(f.OwnSecondBid) || !f.PartnerJumpShiftF || !IsConvOn("Jacoby2NT")) return false;
    if (!HasJumpShifted()) return false;
    const bool values = AdjPts >= 15 || (AdjPts == 14 && StrainRank(f.OwnThirdBid.Strain, 2) >= kJack);
    if (!values || !ClearControlledUncuedSuits()) return false;
    if (AdjPts < 18) {
        SixOfAgreed(f);
        return true;
    }
    const i32 kings = CountKings();
    if (kings == 0 || (kings == 1 && (AgreedRank(f, 1) == kKing || AgreedRank(f, 2) == kKing))) {
        SixOfAgreed(f);
        return true;
    }
    const WideChar king = KingControlCueBid();
    CueBidKept(f, king != '0' ? king : f.AgreedSuit);
    return true;
}

bool AceOfTrumpsOverJumpShift(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || !IsBetween(AdjPts, 15, 16) || !f.PartnerJumpShiftF || !AgreedIsChosen(f)) return false;
    if (CountAces() != 1 || AgreedRank(f, 1) != kAce) return false;
    SixOfAgreed(f);
    MarkSideJumpBid();
    return true;
}

bool CueBelowLastCall(LateAuctionFrame& f)
{
    if (f.BidStrain >= f.OwnLastCall.Strain || AgreedIsChosen(f)) return false;
    if (!(ContractAt('4') || (ContractAt('5') && f.AgreedSuit > ContractStrain()))) return false;
    BidChosen(f);
    return true;
}

bool MinorAgreedAboveCue(LateAuctionFrame& f)
{
    if (f.BidStrain >= f.OwnLastCall.Strain || !IsMinorStrain(f.AgreedSuit) || f.AgreedSuit <= f.BidStrain) return false;
    if (!ContractAt('4')) return false;
    AgreedCheapest(f);
    return true;
}

bool KingOfTrumpsWithVoidSlam(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || AdjPts < 19 || !AgreedIsChosen(f) || CountAces() != 1) return false;
    if (AgreedRank(f, 2) != kKing || !HasVoid() || !ClearControlledUncuedSuits()) return false;
    SixOfAgreed(f);
    return true;
}

bool CueBelowFiveLevelContract(LateAuctionFrame& f)
{
    if (AgreedIsChosen(f) || !ContractAt('5') || ContractStrain() <= f.BidStrain) return false;
    AgreedCheapest(f);
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry.
bool AceAskWithSingletonAce(LateAuctionFrame& f)
{
    if (!ChosenIsCue(f) || !(CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing()))) return false;
    if (CursorTop() >= kAce || AdjPts < 19 || !SingletonAce() || AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry.
bool AceAskWithSecondFiveCardSuit(LateAuctionFrame& f)
{
    if (!ChosenIsCue(f) || !NoEnemySuit(f) || !PartnerOpenedSide(f) || !ContractBelow('5')) return false;
    if (!IsMajorStrain(f.AgreedSuit) || CountAces() != 1 || CursorTop() >= kAce || AdjPts < 20 || !HasSingleton()) return false;
    if (!HasTrumpKing() || !HasTrumpQueen() || !IsConvOn("Jacoby2NT") || f.OwnSecondBid.Strain != 't') return false;
    if (!HasJumpShifted() || f.OwnThirdBid.Strain != 'c') return false;
    const WideChar second = SecondFiveCardSuit();
    if (second == '0' || StrainRank(second, 3) != kQueen || StrainRank(second, 4) < kTen) return false;
    CueGroupAskForAces(f);
    return true;
}

bool CueTheChosenSuit(LateAuctionFrame& f)
{
    if (!ChosenIsCue(f)) return false;
    MarkSuitCueBid(f.BidStrain);
    BidChosen(f);
    return true;
}

// ---- The chooser came back with the agreed suit (or notrump) ----

bool KingCueInTwoOverOneMajor(LateAuctionFrame& f)
{
    if (!f.TwoOverOneF || !NoEnemySuit(f) || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit <= f.OwnSecondBid.Strain || f.AgreedSuit <= ContractStrain()) return false;
    if (f.OwnThirdBid.Level != '3' || !SameStrain(f.OwnThirdBid, f.OwnFirstBid) || !PartnerOpenedSide(f)) return false;
    if (!f.JumpBidF || AdjPts < 16 || !AgreedIsChosen(f) || CountAces() != 1 || !ForcingNotrumpOn()) return false;
    if (KingControlCueBid() != f.OwnLastCall.Strain) return false;
    CueBidKept(f, f.OwnLastCall.Strain);
    return true;
}

bool TwoOverOneMinorGame(LateAuctionFrame& f)
{
    if (!ChosenMinorAgreed(f) || f.AgreedSuit == f.OwnSecondBid.Strain || AdjPts < 18 || !ContractBelow('5')) return false;
    if (f.PartnerJumpShiftF || !f.TwoOverOneF || !ForcingNotrumpOn()) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.AgreedSuit != 'c')) || !HasTrumpKing()) return false;
    CueBidAt(f, '5', f.AgreedSuit);
    return true;
}

bool InvertedDiamondsOverSplinter(LateAuctionFrame& f)
{
    if (f.AgreedSuit != 'd' || f.OwnFirstBid.Strain != 'd' || f.OwnSecondBid.Strain != 'd' || !IsConvOn("VelInvMinorR")) return false;
    if (!NoEnemySuit(f) || !PartnerOpenedSide(f) || f.JumpBidF || AdjPts < 14 || !AgreedIsChosen(f)) return false;
    if (!ContractAtMost('4') || !AcesForSlamWithTrumpKing() || !HasSingleton() || !PartnerSplintered()) return false;
    if (AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool TwoOverOneMajorAceAsk(LateAuctionFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain || !f.TwoOverOneF || !NoEnemySuit(f)) return false;
    if (!PartnerOpenedSide(f) || f.JumpBidF || AdjPts < 16 || !AgreedIsChosen(f) || !ContractAtMost('4')) return false;
    if (CountAces() != 1 || !HasSingleton() || AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

// The conditions read as written: the first void in the agreed suit and
// the king on top of the suit under the suit cursor (the last call's).
bool VoidInTrumpsShowsLastSuit(LateAuctionFrame& f)
{
    if (!AgreedIsChosen(f) || !ContractBelow('4') || !IsMinorStrain(f.OwnFirstBid.Strain)) return false;
    if (SuitOfLength(0) != f.AgreedSuit || !f.TwoOverOneF || !SameStrain(f.OwnFirstBid, f.OwnThirdBid)) return false;
    if (!f.JumpBidF || CountAces() != 1 || f.LastCallSuitLen < 4) return false;
    if (f.AgreedSuit >= f.OwnLastCall.Strain || f.OwnLastCall.Strain < 'h' || AdjPts < 18 || !IsFiveFourFourVoid()) return false;
    if (CursorTop() != kKing || SuitToLetter(CurSuit) <= f.OwnFourthBid.Strain) return false;
    CueBidKept(f, f.OwnLastCall.Strain);
    return true;
}

bool InvertedMinorGameWithoutSplinter(LateAuctionFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    if (!AgreedIsChosen(f) || !IsConvOn("VelInvMinorR") || !NoEnemySuit(f) || !PartnerOpenedSide(f) || f.JumpBidF) return false;
    if (AdjPts < 16 || !ContractAtMost('4') || !AcesForSlamWithTrumpKing() || !NoSplinterBid()) return false;
    Auction.NewLevel = '5';
    BidChosen(f);
    return true;
}

bool LongTrumpsAceAsk(LateAuctionFrame& f)
{
    if (!PartnerOpenedSide(f) || f.LongSuitLen < 6 || f.LongSuitLetter != f.AgreedSuit || !ContractBelow('4')) return false;
    if (AdjPts < 18 || CountAces() < 2 || !HasTrumpKing() || !f.TwoOverOneF || !NoEnemySuit(f) || !f.SideFlag) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain || !AllSuitsCueBid()) return false;
    if (AceAskUnsuitable()) return false;
    CueGroupAskForAces(f);
    return true;
}

bool BidTheChoice(LateAuctionFrame& f)
{
    if (ChosenMinorAgreed(f) && ContractBelow('5') && !f.PartnerJumpShiftF && !f.JumpBidF && AdjPts >= 16 && f.TwoOverOneF &&
        f.SideFlag) {
        Auction.NewLevel = '5';
        if (f.AgreedSuit > f.OwnLastCall.Strain) MarkSideJumpBid();
    }
    BidChosen(f);
    return true;
}

constexpr Rule kCueFoundRules[] = {
    MinorSlamAfterOvercallAndJumpShift,
    MinorGameAfterNotrump,
    VoidInOpponentsSuitAtFive,
    LongTrumpsOverPartnersSplinter,
    SlamReachedTakesAgreed,
    JacobyJumpShiftSlam,
    AceOfTrumpsOverJumpShift,
    CueBelowLastCall,
    MinorAgreedAboveCue,
    KingOfTrumpsWithVoidSlam,
    CueBelowFiveLevelContract,
    AceAskWithSingletonAce,
    AceAskWithSecondFiveCardSuit,
    CueTheChosenSuit,
    KingCueInTwoOverOneMajor,
    TwoOverOneMinorGame,
    InvertedDiamondsOverSplinter,
    TwoOverOneMajorAceAsk,
    VoidInTrumpsShowsLastSuit,
    InvertedMinorGameWithoutSplinter,
    LongTrumpsAceAsk,
    BidTheChoice,
};

// ---- No cue was found ----

void NoCueFound(LateAuctionFrame& f)
{
    bool chosen = false;
    if (IsBetween(AdjPts, 12, 15) && PartnerSplintered() && OneUncuedSuitLeft()) Auction.NewLevel = '6';
    if (ContractAtMost('4') && AdjPts >= 16 && PartnerSplintered() && OneUncuedSuitLeft() && CountKings() >= 1) {
        f.BidStrain = KingControlCueBid();
        // No king to show: the agreed suit is bid in its place.
        if (f.BidStrain == '0') f.BidStrain = f.AgreedSuit;
        chosen = true;
    }
    // Reads the suit under the suit cursor as the decider left it at entry.
    if (!chosen && f.TwoOverOneF && NoEnemySuit(f) && IsMajorStrain(f.AgreedSuit) && f.AgreedSuit == f.OwnFirstBid.Strain &&
        f.AgreedSuit > f.OwnSecondBid.Strain && f.AgreedSuit > ContractStrain() && f.OwnThirdBid.Level == '3' &&
        !SameStrain(f.OwnThirdBid, f.OwnFirstBid) && PartnerOpenedSide(f) && !f.JumpBidF && AdjPts >= 18 &&
        CountAces() >= 1 && HasSingleton() && LengthOf(CurSuit) >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.BidStrain);
        chosen = true;
    }
    if (!chosen) f.BidStrain = f.AgreedSuit;
    if (HasThreeAcesOrEquivalent()) Auction.NewLevel = '6';
    BidChosen(f);
}

} // namespace

bool LateCueChooser(LateAuctionFrame& f)
{
    if (CountAces() < 1 || !AgreedNotLast(f) || f.Round != 5 || TotalPts < 6) return false;
    Auction.NewLevel = '1';
    f.BidStrain = ChooseCueBid(false, true);
    if (f.BidStrain == f.AgreedSuit && ContractBelow('5') && f.AgreedSuit < ChooseCueBid(false, false))
        f.BidStrain = ChooseCueBid(true, true);
    if (f.BidStrain == '0') {
        NoCueFound(f);
        return true;
    }
    for (Rule rule : kCueFoundRules)
        if (!f.Decided && rule(f)) return true;
    return true;
}

} // namespace kestrix::late_rounds
