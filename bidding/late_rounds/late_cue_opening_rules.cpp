// The first rules of the late control-bidding group: notrump with a
// balanced game hand, the penalty double of a high opposing opening, the
// notrump opener's moves once a suit is agreed, the follow-up to a limit
// raise or a splinter, and the agreed suit rebid by the seat itself.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_calls.h"
#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/late_rounds/late_cue_steps.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool StrongNotrumpOpener() { return AtLeastByRange(TotalPts, 20, 17, 16); }
bool ControlsKnown() { return (HasAceInUncuedSuit() && HasAceForCueBid()) || AllSuitsCueBid(); }

bool GameInNotrumpWithoutShortness(LateAuctionFrame& f)
{
    if (!SameStrain(f.OwnFirstBid, f.OwnFourthBid) || !ContractAt('3') || !PartnerHoldsContract()) return false;
    if (f.AgreedSuit < 'h' || !HasAgreed(f) || f.AgreedSuit == f.OwnFirstBid.Strain || !NoEnemySuit(f)) return false;
    if (HCP < 13 || AdjPts >= 19 || !NoShortSuit()) return false;
    CueBidKept(f, 't');
    return true;
}

// The opponents opened high: double them for penalty and end the turn.
// Only an undoubled contract of theirs can be doubled; a double of a
// doubled one would be no legal call.
bool PenaltyDoubleOfHighOpening(LateAuctionFrame& f)
{
    if (f.EnemyFirstBid.Level < '4' || f.EnemyFirstBid.Level > '7') return false;
    if (!OpponentsHoldUndoubled()) return false;
    ClearSideCueBid();
    MakePenaltyDouble(f.Decided);
    f.Decided = true;
    f.ReturnNow = true;
    return true;
}

bool NotrumpOverPartnersTwoNotrumpStayman(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsTwoNotrump(f.OwnFirstBid) || !ContractAt('4') || !SlamStageBlank(f)) return false;
    if (!IsMajorStrain(f.OwnThirdBid.Strain) || HCP >= 10 || !f.StaymanUsedF) return false;
    CueBidKept(f, 't');
    return true;
}

// The notrump opener with a suit agreed: a slam, a game, a cue bid or a
// pass, always decided here. Each rule picks the call; the call is made
// after the rules.
enum class NtPick { None, Bid, Pass };

NtPick NotrumpSlamWithMinorAgreed(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !TransferDoneF || f.AgreedSuit == f.OwnThirdBid.Strain) return NtPick::None;
    if (!IsMinorStrain(f.AgreedSuit) || !ControlsKnown() || !StrongNotrumpOpener() || !NoShortSuit()) return NtPick::None;
    Auction.NewLevel = '6';
    f.BidStrain = 't';
    return NtPick::Bid;
}

NtPick NotrumpOpenerSlamInAgreedSuit(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !ControlsKnown() || !StrongNotrumpOpener()) return NtPick::None;
    Auction.NewLevel = '6';
    f.BidStrain = f.AgreedSuit;
    return NtPick::Bid;
}

NtPick NotrumpOpenerGameInAgreedSuit(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || IsGameReached()) return NtPick::None;
    if (IsMinorStrain(f.AgreedSuit) && AtLeastByRange(AdjPts, 17, 14, 13)) {
        Auction.NewLevel = '5';
        f.BidStrain = f.AgreedSuit;
        return NtPick::Bid;
    }
    if (IsMajorStrain(f.AgreedSuit) && AtLeastByRange(AdjPts, 14, 11, 10)) {
        Auction.NewLevel = '4';
        f.BidStrain = f.AgreedSuit;
        return NtPick::Bid;
    }
    return NtPick::None;
}

NtPick NotrumpOpenerSlamWithVoid(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !TransferDoneF || !AtLeastByRange(AdjPts, 20, 17, 16)) return NtPick::None;
    if (CountAces() < 2 || !HasVoid()) return NtPick::None;
    Auction.NewLevel = '6';
    f.BidStrain = f.AgreedSuit;
    return NtPick::Bid;
}

NtPick NotrumpOpenerCueOrSlam(LateAuctionFrame& f)
{
    if (!AgreedNotLast(f)) return NtPick::None;
    if (AllSuitsCueBid() && TotalPts >= 20) {
        f.BidStrain = KingControlCueBid();
    } else if (AllSuitsCueBid()) {
        // Already at six or higher: the agreed suit at the cheapest level.
        if (!ContractAtMost('5')) Auction.NewLevel = '1';
        else Auction.NewLevel = '6';
        f.BidStrain = f.AgreedSuit;
    } else {
        f.BidStrain = ChooseCueBid(true, true);
    }
    return NtPick::Bid;
}

NtPick NotrumpOpenerPasses(LateAuctionFrame& f) { return AgreedIsLast(f) ? NtPick::Pass : NtPick::None; }

using NtRule = NtPick (*)(LateAuctionFrame&);
constexpr NtRule kNotrumpOpenerRules[] = {
    NotrumpSlamWithMinorAgreed, NotrumpOpenerSlamInAgreedSuit, NotrumpOpenerGameInAgreedSuit,
    NotrumpOpenerSlamWithVoid,  NotrumpOpenerCueOrSlam,        NotrumpOpenerPasses,
};

bool NotrumpOpenerWithSuitAgreed(LateAuctionFrame& f)
{
    if (!HasAgreed(f) || f.OwnFirstBid.Strain != 't') return false;
    Auction.NewLevel = '1';
    if (HoldsAceOf(f.AgreedSuit)) MarkSuitCueBid(f.AgreedSuit);
    NtPick pick = NtPick::None;
    for (NtRule rule : kNotrumpOpenerRules) {
        pick = rule(f);
        if (pick != NtPick::None) break;
    }
    if (pick == NtPick::Pass) {
        f.ChoosePass();
        return true;
    }
    // The cue stands below six when the five-level contract does not lie
    // above it; otherwise the agreed suit, at six when the cue suit is void.
    const WideChar cue = f.BidStrain;
    const bool cueFound = cue != '0';
    if (cueFound && ContractBelow('6') && (!ContractAt('5') || ContractStrain() <= cue)) {
        CueBidKept(f, cue);
        return true;
    }
    if (cueFound && ContractAt('5') && IsSuitStrain(cue) && LengthOfStrain(cue) == 0) Auction.NewLevel = '6';
    CueBidKept(f, f.AgreedSuit);
    return true;
}

// After the side's limit raise, or the seat's own splinter: a cue bid
// below five, else a pass.
bool LimitRaiseOrSplinterFollowUp(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !PartnerOpenedSide(f)) return false;
    const bool limitRaise = IsConvOn("LmtRF") && NoEnemySuit(f) && f.JumpBidF && f.AgreedSuit >= 'h' && NoSplinterBid() &&
                            (AdjPts >= 16 || (AdjPts >= 12 && HasShortSuit()));
    const bool splinter = SelfSplintered() && AdjPts >= 15;
    if (!(limitRaise || splinter) || !ContractBelow('5')) return false;
    if (!HasAceInUncuedSuit()) {
        if (!AllSuitsCueBid()) {
            f.ChoosePass();
            return true;
        }
        f.BidStrain = KingControlCueBid();
    } else {
        f.BidStrain = ChooseCueBid(true, true);
    }
    if (f.BidStrain == '0') {
        f.ChoosePass();
        return true;
    }
    CueBidKept(f, f.BidStrain);
    return true;
}

bool RebidWithoutUncuedAce(const LateAuctionFrame& f) { return AgreedIsLast(f) && !HasAceInUncuedSuit(); }

bool InvertedMinorAtFiveStops(LateAuctionFrame& f)
{
    if (!RebidWithoutUncuedAce(f) || !ContractAt('5') || f.Round != 5 || AdjPts >= 19) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || !IsMinorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain) return false;
    if (!HoldsAceOf(f.AgreedSuit) || CountAces() > 2 || !NoEnemySuit(f) || !f.JumpBidF || IsConvOn("VelInvMinorR")) return false;
    f.ChoosePass();
    return true;
}

bool MinorRaisedAtFiveGoesOn(LateAuctionFrame& f)
{
    if (!RebidWithoutUncuedAce(f) || !ContractAt('5') || f.Round != 5 || AdjPts < 16) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnFirstBid.Strain) return false;
    if (!HoldsAceOf(f.AgreedSuit) || CountAces() < 2) return false;
    AgreedCheapest(f);
    return true;
}

bool VoidOutsidePartnersSplinter(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !ContractAtMost('5') || !PartnerSplintered() || HasAceInUncuedSuit()) return false;
    if (!HasVoid() || SuitOfLength(0) == SplinterBid.Strain || CountAces() < 1) return false;
    SixOfAgreed(f);
    return true;
}

bool VoidCueWithTwoSuitsCued(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !ContractAtMost('5') || CountCueBidSuits() < 2 || !HasVoid()) return false;
    if (ChooseCueBid(true, false) == '0' || ChooseCueBid(true, true) != SuitOfLength(0)) return false;
    if (!LetterIsNone(SplinterBid.Strain)) return false;
    SixOfAgreed(f);
    return true;
}

// Reads the suit under the suit cursor as the decider left it at entry:
// the suit of the side's last call, here the agreed suit itself.
bool TrumpHonourWithShortness(LateAuctionFrame& f)
{
    if (f.Round != 5 || !RebidWithoutUncuedAce(f) || CountCueBidSuits() != 2 || CursorTop() < kQueen) return false;
    if (ChooseCueBid(true, false) != f.AgreedSuit || !ShortInUnshownSuit()) return false;
    SixOfAgreed(f);
    return true;
}

bool GameReachedPasses(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !IsGameReached()) return false;
    if (HasAceInUncuedSuit() && !ContractAt('6')) return false;
    f.ChoosePass();
    return true;
}

bool CueWithUncuedAce(LateAuctionFrame& f)
{
    if (!ContractBelow('5') || !AgreedIsLast(f) || AdjPts < 16 || LengthOfStrain(f.AgreedSuit) < 4) return false;
    if (!HasAceInUncuedSuit()) return false;
    CueBidAt(f, '1', ChooseCueBid(true, true));
    return true;
}

// The ace in an uncued suit, the king-control cue found nothing: the
// first of these decides, a pass at worst.
bool InvertedMinorGame(LateAuctionFrame& f)
{
    if (f.Round != 5 || IsConvOn("VelInvMinorR") || !IsMinorStrain(f.OwnFirstBid.Strain)) return false;
    if (f.OwnSecondBid.Strain != f.OwnFirstBid.Strain || !f.JumpBidF || !ContractBelow('5') || AdjPts < 16) return false;
    CueBidAt(f, '5', f.AgreedSuit);
    ClearSideCueBid();
    return true;
}

// A one-level major or notrump opening (the level reads on both), then
// the Jacoby 2NT raise.
bool JacobyOpening(const LateAuctionFrame& f)
{
    return f.OwnFirstBid.Level == '1' && (IsMajorStrain(f.OwnFirstBid.Strain) || f.OwnFirstBid.Strain == 't');
}

bool AceAskOrGame(LateAuctionFrame& f)
{
    if (f.Round != 5 || IsGameReached()) return false;
    if (IsConvOn("Jacoby2NT") && NoEnemySuit(f) && JacobyOpening(f) && IsTwoNotrump(f.OwnSecondBid) &&
        (CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing())) && !AceAskUnsuitable()) {
        CueGroupAskForAces(f);
        return true;
    }
    f.BidStrain = f.AgreedSuit;
    GameLevelForStrain(f.BidStrain);
    CueBidKept(f, f.BidStrain);
    return true;
}

bool SplinterSlamAtFive(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ContractAt('5') || !PartnerOpenedSide(f) || AdjPts < 14 || CountAces() < 2) return false;
    if (!SelfSplintered()) return false;
    const WideChar cue = ChooseCueBid(true, false);
    if (cue == '0' || cue >= SplinterBid.Strain) return false;
    SixOfAgreed(f);
    return true;
}

bool MinorAtFiveWithTrumpHonour(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ContractAt('5') || ContractStrain() != f.AgreedSuit) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnFirstBid.Strain || !PartnerOpenedSide(f)) return false;
    if (AdjPts < 13 || CountAces() < 2) return false;
    const WideChar cue = ChooseCueBid(true, false);
    if (cue == '0' || cue == f.AgreedSuit || !(HasTrumpKing() || HasTrumpQueen())) return false;
    SixOfAgreed(f);
    return true;
}

bool AcolStrongTwoCue(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ContractAt('4') || ContractStrain() != f.AgreedSuit) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnFirstBid.Strain || !PartnerOpenedSide(f)) return false;
    if (AdjPts < 14 || CountAces() < 1) return false;
    const WideChar cue = ChooseCueBid(true, false);
    if (cue == '0' || !SideOpenedStrongTwo() || !IsConvOn("ACOLF") || f.AgreedSuit >= cue) return false;
    CueBidKept(f, ChooseCueBid(true, true));
    return true;
}

constexpr Rule kUncuedAceNoKingRules[] = {
    InvertedMinorGame, AceAskOrGame, SplinterSlamAtFive, MinorAtFiveWithTrumpHonour, AcolStrongTwoCue,
};

bool KingCueOrOwnMove(LateAuctionFrame& f)
{
    if (!AgreedIsLast(f) || !HasAceInUncuedSuit()) return false;
    const WideChar king = KingControlCueBid();
    if (king != '0') {
        const bool agreedMajor = king == f.AgreedSuit && IsMajorStrain(f.AgreedSuit);
        CueBidAt(f, agreedMajor ? '5' : '1', king);
        return true;
    }
    for (Rule rule : kUncuedAceNoKingRules)
        if (rule(f)) return true;
    f.ChoosePass();
    return true;
}

constexpr Rule kRules[] = {
    GameInNotrumpWithoutShortness,
    PenaltyDoubleOfHighOpening,
    NotrumpOverPartnersTwoNotrumpStayman,
    NotrumpOpenerWithSuitAgreed,
    LimitRaiseOrSplinterFollowUp,
    InvertedMinorAtFiveStops,
    MinorRaisedAtFiveGoesOn,
    VoidOutsidePartnersSplinter,
    VoidCueWithTwoSuitsCued,
    TrumpHonourWithShortness,
    GameReachedPasses,
    CueWithUncuedAce,
    KingCueOrOwnMove,
};

} // namespace

bool LateCueOpeningRules(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (!f.Decided && rule(f)) return true;
    return f.Decided;
}

} // namespace kestrix::late_rounds
