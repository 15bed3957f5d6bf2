// Later calls after a two-level opening: the slam and penalty rules of a
// strong two once opener has rebid in notrump or a suit (direct slams, ace
// asks, the grand slam force, penalty doubles of high interference) and the
// rebids after a three-level positive answer.
#include <algorithm>

#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::two_bids {

namespace {

bool SlamOnOneLoser()
{
    if (AT.BenjClub || !AT.StrongTwo || NoAgreed() || LosingTricksX2() > 2) return false;
    SlamJumpBidder = BidLetter;
    return AtBid('6', AT.Agreed);
}

bool RebidLongSuitAfterJump()
{
    if (!NoAgreed() || !AT.StrongTwo || !SideJumpBid() || AT.LongestLen < 7 || ContractLevel() > 4) return false;
    return AtBid('1', AT.Third.Strain);
}

bool SlamAfterJumpWithControls()
{
    if (!AT.StrongTwo || !SideJumpBid() || AT.Agreed < 'h' || !IsGameReached() || AdjPts < 32 ||
        !(AT.Aces == 4 || HasVoid()))
        return false;
    return AtBid('6', AT.Agreed);
}

// Group D: Benjamin twos, partner's three-level suit over opener's 2NT.
bool GroupDBenjaminOverTwoNT()
{
    if (!IsConvOn("BenjF") || AT.BenjClub || !AT.StrongTwo || !NoAgreed() || !CallIs(AT.Third, '2', 't') || FS() == 't' ||
        AT.Fourth.Level != '3' || AT.LastCallLen < 4)
        return false;
    if (!HasVoid() && !HasSingleton() && HCP < 28 && FS() < 'h') return AtBid(0, 't');
    if (IsMajorStrain(FS()) || AtLast(2) >= kQueen || AT.LastCallLen >= 5) {
        if (IsMinorStrain(FS())) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        return AtAgreeBid(0, FS());
    }
    return AtBid(0, 't');
}

bool RaiseOverTheirInterferenceAfterTwoNT()
{
    if (!NoAgreed() || ContractLevel() > 4 || !AT.StrongTwo || !CallIs(AT.Third, '2', 't') || AT.LastCallLen < 4 ||
        FS() <= ContractStrain() || !AtByOpponent() || AtPenaltyTest())
        return false;
    return AtAgreeBid(0, FS());
}

bool PassAfterTwoNTOrJump()
{
    if (!NoAgreed() || !AT.StrongTwo || !(CallIs(AT.Third, '2', 't') || SideJumpBid())) return false;
    return AtPass();
}

bool DoubleTheirHighInterference()
{
    if (!NoAgreed() || AT.Aces >= 4 || !AT.StrongTwo || ContractLevel() < 4 || !AtByOpponent() || AtPenaltyTest())
        return false;
    if (!AtDouble()) return false;
    FinishCall();
    return true;
}

bool AceAskOverFourLevelRebid()
{
    if (ContractLevel() != 4 || AT.BenjClub || AT.Fourth.Level != '4' || AT.Third.Level != '3' || SideJumpBid() ||
        PartnerJumpShifted() || !AT.StrongTwo || !NoAgreed() || AT.Aces >= 4 || AT.LastCallLen < 4 ||
        AtLast(2) < kJack)
        return false;
    const bool shape = AdjPts >= 24 && (HasSingleton() || HasVoid());
    const bool oneLoser = LosingTricksX2() <= 2 && FS() != 't' && AT.Second.Strain == 'd';
    if (!shape && !oneLoser && TotalPts < 28) return false;
    return AtAgreeAndAsk(FS());
}

// Group E: the side's third call was a double.
bool GroupEAfterSidesDouble()
{
    if (AT.Third.By != 'D') return false;
    if (ContractLevel() >= 5 && AtPenaltyTest()) return AtPass();
    if (Auction.Contract.By != PartnerLetter()) {
        // A double that would not be legal (our own or a doubled contract)
        // becomes a pass.
        return AtDouble() || AtPass();
    }
    if (AT.LastCallLen >= 4 || AT.Longest == 0) {
        if (PartnerHoldsContract() && ContractLevel() <= 4 && !AT.StrongTwo) return AtAgreeAndAsk(FS());
        return AtPass();
    }
    return AtBid(0, AT.LongestLetter);
}

bool GrandOrAskWithTwentyNine()
{
    if (!NoAgreed() || AdjPts < 29 || ContractLevel() >= 5 || AT.BenjClub || !AT.StrongTwo || AT.LastCallLen < 4 ||
        !HasSingletonNotHonour() || AT.Aces < 2)
        return false;
    if (AT.Aces == 4 && (TwoOrMoreSingletons() || HasVoid()) && CountKings() == 2 && AtLast(3) == kQueen)
        return AtBid('7', FS());
    return AtAgreeAndAsk(FS());
}

bool AceAskWithTwentyFive()
{
    if (!NoAgreed() || AdjPts < 25 || AT.Aces >= 4 || AT.BenjClub || !AT.StrongTwo) return false;
    if (!(AT.LastCallLen >= 4 || (AT.LastCallLen == 3 && AtLast(3) == kQueen))) return false;
    if (AT.Aces < 2 || !HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    return AtAgreeAndAsk(FS());
}

// Group F: support for partner's suit without four aces.
bool GroupFSupport()
{
    if (!NoAgreed() || AT.Aces >= 4 || ContractLevel() >= 6 || AT.BenjClub || !AT.StrongTwo) return false;
    if (!(AT.LastCallLen >= 4 || (AT.LastCallLen == 3 && AtLast(1) >= kJack))) return false;
    if (HasVoid() && AdjPts >= 28 && AT.LongestLen >= 6 && AtLong(5) == kTen && AtLast(2) >= kJack && AT.Aces >= 2)
        return AtAgreeBid('6', FS());
    if (FS() != AT.Third.Strain && FS() != AT.LongestLetter && AT.LongestLen >= 6 && AtLong(3) == kQueen &&
        AT.LastCallLen >= 5 && AT.Aces == 3 && AdjPts >= 25 && HasVoid()) {
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        SetSideAgreedSuit(FS());
        return AtBid('5', 't');
    }
    if (AT.SideFlagValue && HasSingleton() && AdjPts >= 25 && FS() != 't' && AT.Aces >= 3 && AT.LastSuit != ChosenSuit &&
        AtLast(1) == kAce && !AceAskUnsuitable())
        return AtAgreeAndAsk(FS());
    if (IsConvOn("BenjF") && AT.Third.Level == '2' && AT.Third.Strain != 't' && FS() != 't' && AdjPts >= 25 &&
        HasVoid()) {
        const WideChar five = SecondFiveCardSuit();
        if (five != '0') return AtBid(0, five);
    }
    if ((FS() != AT.Third.Strain && AT.LastCallLen >= 5) || AT.SideFlagValue) {
        MarkSideJumpBid();
        // Two levels above the call under construction, never past seven.
        Auction.NewLevel = static_cast<WideChar>(std::min<int>(Auction.NewLevel + 2, '7'));
        return AtAgreeBid(0, FS());
    }
    if (ContractLevel() < 4 && HasSingleton() && AdjPts >= 25 && AT.LongestLen >= 6 && LongSuitQuality() >= 9 &&
        AtLongMajor() && AT.LastCallLen < 4 && FS() < 'h' && AT.Aces >= 3 && AT.LastSuit != ChosenSuit)
        return AtBid(0, AT.LongestLetter);
    return AtAgreeBid('1', FS());
}

bool AceAskAfterCueBidWithVoid()
{
    if (NoAgreed() || AT.BenjClub || !SideCueBid() || ContractLevel() > 4 || AT.Aces < 1 || CountKings() != 3 || !HasVoid())
        return false;
    if (RankAt(LetterToSuit(AT.Agreed), 1) == kAce || FS() == AtFirstVoid()) return false;
    return AtAskAces();
}

bool NotrumpSlamOverMinorCueBids()
{
    if (NoAgreed() || HCP < 22 || AT.Aces < 3 || !SideCueBid() || AT.BenjClub || !IsMinorStrain(AT.Agreed) ||
        ContractLevel() != 5 || FS() == AT.Agreed || FS() == 't' || AT.LongestLen >= 5 || AtLenOf(AT.Agreed) >= 4 ||
        !IsBalanced())
        return false;
    const bool grand = HCP >= 26 && CountKings() == 4 && HoldsQueen();
    return AtBid(grand ? '7' : '6', 't');
}

bool GoOnCueBidding()
{
    if (NoAgreed() || !SideCueBid()) return false;
    return AtBid(0, ChooseCueBid(false, true));
}

bool SlamTryAfterMinorPositive()
{
    if (!NoAgreed() || AT.Second.Strain > 'd' || AT.Second.Level != '3' || FS() != 't' || ContractLevel() != 3 ||
        AT.LongestLen < 6)
        return false;
    const i32 ss = AT.SecondSuit;
    if (RankAt(ss, 4) < kFive || RankAt(ss, 2) < kTen) return false;
    const bool diamonds = AT.Second.Strain == 'd';
    if (!(AT.Aces >= 3 || (diamonds && AT.Aces == 2) || (diamonds && AT.Aces == 1 && RankAt(ss, 1) == kKing)))
        return false;
    if (!HasVoid()) return AtAskAces();
    const WideChar cue = AceControlCueBid();
    AtBid(0, cue);
    if (IsSuitStrain(cue)) MarkSideCueBid();
    return true;
}

bool LongSuitWithoutStrongTwo()
{
    if (!NoAgreed() || AT.StrongTwo || FS() != 't' || ContractLevel() != 3 || AT.LongestLen != 6 || AT.Second.Level != '3' ||
        HasVoid() || AT.Aces >= 3 || HCP >= 19)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool GerberWithShortSuit()
{
    if (!NoAgreed() || AT.StrongTwo || FS() != 't' || ContractLevel() != 3 || AT.LongestLen < 6 || AT.Second.Level != '3')
        return false;
    if (!(HasVoid() || HasSingletonNotHonour()) || AT.Aces < 2 || AdjPts < 24) return false;
    if (HCP < 20 && AT.LongestLen == 6 && AT.Aces == 2 && HasSingleton()) return false;
    return AtGerberAsk(false);
}

bool NewSuitWithVoid()
{
    if (!NoAgreed() || AT.StrongTwo || AT.Second.Strain > 'd' || AT.Second.Level != '3' || FS() != 't' ||
        ContractLevel() != 3 || AT.LongestLen < 6 || !HasVoid())
        return false;
    const WideChar suit = FindNewSuitToBid();
    return suit != 'b' && AtBid(0, suit);
}

bool LongSuitSlamByPoints()
{
    if (!NoAgreed() || AT.Second.Strain > 'd' || AT.Second.Level != '3' || FS() != 't' || ContractLevel() != 3 ||
        AT.LongestLen < 6)
        return false;
    if (TotalPts >= 29 || (TotalPts >= 27 && !IsConvOn("BenjF"))) Auction.NewLevel = '7';
    else if (TotalPts >= 24) Auction.NewLevel = '6';
    return AtBid(0, AT.LongestLetter);
}

bool PassNotrumpSlam()
{
    if (!NoAgreed() || !AT.StrongTwo || ContractLevel() < 6 || ContractStrain() != 't') return false;
    return AtPass();
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoSlamRules()
{
    static const Rule kRules[] = {
        SlamOnOneLoser,         RebidLongSuitAfterJump,     SlamAfterJumpWithControls,
        GroupDBenjaminOverTwoNT, RaiseOverTheirInterferenceAfterTwoNT, PassAfterTwoNTOrJump,
        DoubleTheirHighInterference, AceAskOverFourLevelRebid, GroupEAfterSidesDouble,
        GrandOrAskWithTwentyNine, AceAskWithTwentyFive,     GroupFSupport,
        AceAskAfterCueBidWithVoid, NotrumpSlamOverMinorCueBids, GoOnCueBidding,
        SlamTryAfterMinorPositive, LongSuitWithoutStrongTwo, GerberWithShortSuit,
        NewSuitWithVoid,        LongSuitSlamByPoints,       PassNotrumpSlam,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
