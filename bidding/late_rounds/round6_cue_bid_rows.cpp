// The round-six decider's cue-bid rows: after the side has cue-bid, further
// control cue bids, small or grand slam in the agreed strain, a pass in it,
// and the notrump-opening and splinter cases; tried in order after the
// long-suit rules while nothing is decided.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;


// ---- The agreed strain again, slams after cue bids.

bool PassInFirstSuit(Round6Frame& f)
{
    if (f.Last.Strain != f.First.Strain || !(!f.SideCue || LastIsAgreed(f))) return false;
    if (!((!HasAceInUncuedSuit() && !f.SideCue) || ContractLevelChar() == '6')) return false;
    f.Round6Pass();
    return true;
}

bool SlamAfterTwoOverOneJump(Round6Frame& f)
{
    if (!f.SideCue || HasAceInUncuedSuit() || !LastIsAgreed(f) || !f.TwoOverOne || !SideJumpBid()) return false;
    if (!HasAceForCueBid()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool SlamWithOneSuitUncued(Round6Frame& f)
{
    if (!f.SideCue || HasAceInUncuedSuit() || !LastIsAgreed(f) || f.Last.Level >= '6' || f.First.Strain > 'd') return false;
    if (f.Third.Strain != f.Second.Strain || f.Second.Level != '1' || f.Third.Level != '4' || !OneUncuedSuitLeft()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool SlamAfterOwnSplinter(Round6Frame& f)
{
    if (f.Agreed == 'b' || !LastIsAgreed(f) || !IsConvOn("TwoStrongBidF") || !IsConvOn("SplinterF")) return false;
    if (!SplinterBySelf() || CountAces() != 3 || !HasVoid()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool StrongTwoControlsEverySuit(Round6Frame& f)
{
    if (f.Agreed == 'b' || !LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue || !SideOpenedStrongTwo()) return false;
    if (!ControlsUncuedSuits()) return false;
    BidAt(f, AdjPts >= 22 && CountKings() >= 3 ? '7' : '6', f.Agreed);
    return true;
}

bool CueAfterJumpRaiseOfResponse(Round6Frame& f)
{
    if (!f.SideCue || !PartnerHoldsContract() || !FirstBySelf(f) || ContractLevelChar() >= '5') return false;
    if (!LastAgreedNotFirst(f) || AdjPts < 16 || f.Second.Strain != f.Agreed || f.Fourth.Strain == f.Agreed) return false;
    if (!SideJumpBid() || !HasShortSuit() || !HasAceAboveSideSuit()) return false;
    const WideChar cue = ChooseCueBid(true, true);
    BidAt(f, '1', cue == '0' ? f.Agreed : cue);
    return true;
}

// ---- The ace of the one suit still uncued.

bool CueAceOfSoleUncuedSuit(Round6Frame& f)
{
    if (ContractLevelChar() >= '5' || !LastAgreedNotFirst(f) || !f.SideCue) return false;
    const WideChar ace = LastUncuedAce();
    if (ace == 'b' || ace <= f.Agreed) return false;
    MarkSuitCueBid(ace);
    BidAt(f, '1', ace);
    if (Prefs.ACueBF) CueBidAlert = true;
    return true;
}

bool KingCueWithSoleUncuedAce(Round6Frame& f)
{
    if (ContractLevelChar() >= '6' || !LastAgreedNotFirst(f) || !f.SideCue) return false;
    const WideChar ace = LastUncuedAce();
    if (ace == 'b' || !HasVoid() || CountKings() != 2 || !HasTrumpKing() || !HasTrumpQueen()) return false;
    MarkSuitCueBid(ace);
    const WideChar king = KingControlInSetCueBid();
    if (king == '0') BidAt(f, '6', f.Agreed);
    else BidKept(f, king);
    return true;
}

bool SlamWithSoleUncuedAce(Round6Frame& f)
{
    if (ContractLevelChar() >= '6' || !LastAgreedNotFirst(f) || !f.SideCue || LastUncuedAce() == 'b') return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

// ---- Splinters, notrump openings and the agreed strain at six.

bool SlamAfterOwnSplinterTwoOverOne(Round6Frame& f)
{
    if (!SplinterBySelf() || AdjPts < 18 || !f.TwoOverOne || f.Fourth.Strain == f.Agreed || ContractLevelChar() >= '6') return false;
    if (!LastIsAgreed(f) || f.Agreed != f.Second.Strain || f.Last.Strain == f.First.Strain || !f.SideCue) return false;
    if (!VoidOrSmallSingleton() || !AcesForSlamWithTrumpKing()) return false;
    const i32 top = CardOfStrain(f.LongLetter, 1);
    const bool longSuit = f.LongLen >= 6 && f.LongLetter > f.Agreed && top < kAce && top >= kJack && !IsSuitUncued(f.LongLetter);
    BidAt(f, '6', longSuit ? f.LongLetter : f.Agreed);
    return true;
}

bool NotrumpOpenerKingInSoleUncuedSuit(Round6Frame& f)
{
    if (ContractLevelChar() >= '6' || !f.SideCue || !CallIs(f.First, '1', 't') || !LastIsAgreed(f)) return false;
    const i32 sole = SoleUncuedSuit();
    if (sole <= 0 || LengthOf(sole) < 2 || HandRank(sole, 1) != kKing || CountKings() < 3) return false;
    if (!AtLeastByRange(AdjPts, 19, 16, 17)) return false;
    BidKept(f, f.Agreed);
    return true;
}

// A singleton below the king.
bool SmallSingleton()
{
    for (i32 suit = 1; suit <= 4; ++suit)
        if (HandSuitLen(suit) == 1 && HandRank(suit, 1) < kKing) return true;
    return false;
}

bool GrandAfterSplinterAndAllCues(Round6Frame& f)
{
    if (!LastAgreedNotFirst(f) || ContractLevelChar() != '6' || !f.SideCue || !AllSuitsCueBid()) return false;
    if (CardOfStrain(f.Agreed, 1) != kAce || !(SmallSingleton() || HasVoid()) || !HasTrumpQueen()) return false;
    if (CardOfStrain(f.Agreed, 3) < kTen || CountKings() < 1 || !SplinterBySelf()) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool TwoOverOneVoidInPartnersSuit(Round6Frame& f)
{
    if (ContractLevelChar() != '5' || !f.SideCue || !f.TwoOverOne || AdjPts < 20 || !f.SideFlag) return false;
    if (!LastAgreedNotFirst(f) || SuitOfLength(0) != f.Second.Strain || CountAces() < 2) return false;
    if (CardOfStrain(f.Last.Strain, 1) != kQueen || f.JumpShifted || SideJumpBid()) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool PassInAgreedStrain(Round6Frame& f)
{
    if (!LastAgreedNotFirst(f)) return false;
    f.Round6Pass();
    return true;
}

bool NotrumpOpenerKingCue(Round6Frame& f)
{
    if (f.First.Strain != 't') return false;
    if (LastIsAgreed(f) || CallIs(f.Last, '6', 't')) {
        f.Round6Pass();
        return true;
    }
    const WideChar king = KingControlCueBid();
    if (king == '0' || king > f.Agreed) BidAt(f, '6', f.Agreed);
    else BidAt(f, '1', king);
    return true;
}

// ---- Jump shifts and two-over-one game forces with controls.

bool SlamAfterPartnersJumpShift(Round6Frame& f)
{
    if (ContractLevelChar() > '5' || !f.TwoOverOne || !PartnerJumpShifted() || f.Agreed == 'b' || AdjPts < 16) return false;
    if (!f.SideCue || CountAces() != 2 || !HasSuitHeadedByKing() || IsSuitUncued(f.Last.Strain)) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool SlamWithLongTrumpsAndVoid(Round6Frame& f)
{
    if (!f.SideCue || ContractLevelChar() > '5' || !f.TwoOverOne || AdjPts < 19 || !HasVoid() || CountAces() < 2) return false;
    if (LastIsAgreed(f) || f.LongLen < 6 || f.LongLetter != f.Agreed || CardOfStrain(f.LongLetter, 2) != kKing) return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == f.LongLetter || !IsSuitStrain(f.Second.Strain)) return false;
    const i32 len = LengthOfStrain(f.Second.Strain);
    if (len < 1 || len > 2 || CardOfStrain(f.Second.Strain, 1) >= kQueen) return false;
    if (ChooseCueBid(false, false) != f.Agreed) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool JumpShifterAceAskAfterTwoCues(Round6Frame& f)
{
    if (!f.JumpShifted || f.Agreed == 'b' || AdjPts < 22 || !f.SideCue || !HasSingleton() || CountAces() < 2) return false;
    if (CountCueBidSuits() != 2 || !HasAceAboveSideSuit() || ChooseCueBid(false, false) != f.Agreed || AceAskUnsuitable())
        return false;
    f.AskForAces();
    return true;
}

bool JumpShifterNotrumpWithKing(Round6Frame& f)
{
    if (!f.JumpShifted || f.Agreed == 'b' || !f.SideCue || CardOfStrain(f.Last.Strain, 2) != kKing || ContractLevelChar() != '5')
        return false;
    BidKept(f, 't');
    return true;
}

bool MinorSlamWithSingletonInFourthSuit(Round6Frame& f)
{
    if (ContractLevelChar() != '4' || !f.TwoOverOne || FourthSuitBidder != PartnerLetter() || !IsMinorStrain(f.Agreed)) return false;
    if (AdjPts < 19 || !f.SideCue || !HasAceAboveSideSuit() || CountAces() < 2 || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.Fourth.Strain) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool JumpShifterAceAskWithThreeAces(Round6Frame& f)
{
    if (ContractLevelChar() != '4' || !f.JumpShifted || !f.SideCue || !HasAceAboveSideSuit() || CountCueBidSuits() != 2) return false;
    if (CountAces() < 3 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// ---- The cue-bid block: the next cue bid, adjusted by the first sub-row
// that applies; a sub-row returns true when it has made the call itself.

bool NoCueSlamAfterJumpShift(Round6Frame& f)
{
    if (f.Strain != '0' || !LastIsAgreed(f) || !f.TwoOverOne || AdjPts < 19 || !PartnerJumpShifted()) return false;
    if (!AcesForSlamWithTrumpKing() || !HasShortSuit()) return false;
    Auction.NewLevel = AdjPts >= 21 && HasVoid() && HasTrumpQueen() ? '7' : '6';
    f.Strain = f.Agreed;
    return true;
}

bool NoCueInvertedMinorAgain(Round6Frame& f)
{
    if (f.Strain != '0' || !LastIsAgreed(f) || !f.JumpShifted || ContractLevelChar() != '5' || f.Third.Strain != 't') return false;
    if (f.First.Level != '1' || !ByPartner(f.Second, '2', f.First.Strain) || f.First.Strain >= 'h') return false;
    if (CountCueBidSuits() != 2 || f.LastLen < 5 || !IsConvOn("VelInvMinorR") || AdjPts < 20) return false;
    if (FirstDoubletonSuit() != f.Fourth.Strain) return false;
    Auction.NewLevel = '1';
    f.Strain = f.Agreed;
    return true;
}

bool NoCuePassInAgreedStrain(Round6Frame& f)
{
    if (f.Strain != '0' || !LastIsAgreed(f) || !(!f.SideFlag || IsGameReached())) return false;
    f.PassAndReturn();
    return true;
}

bool NoCueShortInSoleUncuedSuit(Round6Frame& f)
{
    if (f.Strain != '0' || LastIsAgreed(f) || !f.TwoOverOne || AdjPts < 19 || PartnerJumpShifted() || CountAces() < 2) return false;
    const i32 sole = SoleUncuedSuit();
    if (sole <= 0 || LengthOf(sole) > 1 || HandRank(sole, 1) == kAce) return false;
    if (!(HasVoid() || ContractLevelChar() == '5' || !AceAskUnsuitable())) return false;
    f.Strain = f.Agreed;
    if (HasVoid() || ContractLevelChar() == '5') {
        Auction.NewLevel = '6';
    } else if (HasSingleton()) {
        f.AskForAces();
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool NoCueLongTrumpsAndVoid(Round6Frame& f)
{
    if (f.Strain != '0' || LastIsAgreed(f) || f.LongLen < 8 || f.LongLetter != f.Agreed || !f.TwoOverOne) return false;
    if (AdjPts < 19 || PartnerJumpShifted() || !SideJumpBid() || CountAces() < 2 || SoleUncuedSuit() <= 0) return false;
    if (!HasVoid() || ContractLevelChar() != '4') return false;
    Auction.NewLevel = '6';
    f.Strain = f.Agreed;
    return true;
}

bool NoCueAgreedStrain(Round6Frame& f)
{
    if (f.Strain != '0') return false;
    f.Strain = f.Agreed;
    if (f.SideFlag && !IsGameReached()) GameLevelForStrain(f.Agreed);
    else Auction.NewLevel = '1';
    return true;
}

bool AgreedSlamWithControls(Round6Frame& f)
{
    if (f.Strain != f.Agreed || !(AdjPts >= 23 || (f.TwoOverOne && AdjPts >= 20))) return false;
    if (!ClearControlledUncuedSuits() || !HasShortSuit()) return false;
    Auction.NewLevel = '6';
    return true;
}

bool CueWithThreeAcesAsks(Round6Frame& f)
{
    if (f.Strain == f.Agreed || HCP < 20 || CountAces() != 3 || f.LongLetter != f.Agreed || !f.TwoOverOne) return false;
    if (CardOfStrain(f.LongLetter, 3) != kQueen || !ClearControlledUncuedSuits()) return false;
    f.AskForAces();
    return true;
}

bool AgreedMinorJumpShiftTwoSuiter(Round6Frame& f)
{
    if (f.Strain != f.Agreed || f.Agreed >= 'h' || AdjPts >= 22 || ClearControlledUncuedSuits()) return false;
    if (f.Strain <= f.Last.Strain || ContractLevelChar() != '4' || !f.JumpShifted || TwoSuiterLongSuit() == '0') return false;
    Auction.NewLevel = AdjPts >= 20 && CountAces() >= 2 ? '6' : '5';
    return true;
}

constexpr Row kCueBlock[] = {
    NoCueSlamAfterJumpShift, NoCueInvertedMinorAgain, NoCuePassInAgreedStrain,
    NoCueShortInSoleUncuedSuit, NoCueLongTrumpsAndVoid, NoCueAgreedStrain,
    AgreedSlamWithControls, CueWithThreeAcesAsks, AgreedMinorJumpShiftTwoSuiter,
};
static_assert(std::size(kCueBlock) == 9);

bool NextCueBidAdjusted(Round6Frame& f)
{
    if (ContractLevelChar() > '5' || !f.SideCue || !HasAceAboveSideSuit()) return false;
    if (!(f.JumpShifted || (f.TwoOverOne && f.Agreed != 'b' && AdjPts >= 16))) return false;
    Auction.NewLevel = '1';
    f.Strain = ChooseCueBid(false, true);
    for (const Row row : kCueBlock)
        if (row(f)) break;
    if (f.ReturnNow) return true;
    if (!f.Decided) MakeChosen(f);
    f.Decided = true;
    return true;
}

// ---- The last rows.

bool CueOverPartnersGame(Round6Frame& f)
{
    if (!SideJumpBid() || f.Agreed == 'b' || !f.SideCue || f.First.Strain == f.Agreed) return false;
    if (f.Third.Strain == f.First.Strain || f.Third.Strain == f.Agreed || !PartnerHoldsContract() || !FirstBySelf(f)) return false;
    const bool fiveOfPartnersSuit = ContractLevelChar() == '5' && f.Second.Strain == f.Agreed;
    const bool gameInAgreed = CallIs(f.Last, '4', f.Agreed) && f.Second.Strain != f.Agreed;
    if (!(fiveOfPartnersSuit || gameInAgreed) || !HasAceAboveSideSuit()) return false;
    Auction.NewLevel = '1';
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0') cue = f.Agreed;
    if (cue > f.Agreed && AdjPts < 16) {
        if (LastIsAgreed(f)) {
            f.PassAndReturn();
            return true;
        }
        cue = f.Agreed;
    }
    BidKept(f, cue);
    return true;
}

bool MajorSlamOverJumpShiftToNotrump(Round6Frame& f)
{
    if (!Prefs.Advanced || f.Agreed < 'h' || LastIsAgreed(f) || !PartnerJumpShifted()) return false;
    if (f.Second.Strain != 't' || f.Second.Level < '2' || SuitOfLength(0) == f.Last.Strain || SuitOfLength(1) == f.Last.Strain) return false;
    if (!HasTrumpQueen() || AdjPts < 15 || !HasAceForCueBid()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool AceAskWithTopControls(Round6Frame& f)
{
    if (!LastIsAgreed(f) || !f.TwoOverOne || CountAces() < 2 || !SideJumpBid() || f.Third.Strain != f.First.Strain) return false;
    if (!f.SideCue || !f.SideFlag || f.Fourth.Strain == f.Agreed || AdjPts < 19 || !HasThreeAcesOrEquivalent() || AceAskUnsuitable())
        return false;
    f.AskForAces();
    return true;
}

bool CheaperCueAtFourLevel(Round6Frame& f)
{
    if (LastIsAgreed(f) || AllSuitsCueBid()) return false;
    const WideChar peek = ChooseCueBid(false, false);
    if (peek == '0' || ContractLevelChar() != '4' || peek >= f.Agreed) return false;
    BidKept(f, ChooseCueBid(true, true));
    return true;
}

bool PassOfThreeNotrumpAfterOwnPreference(Round6Frame& f)
{
    if (!CallIs(f.Last, '3', 't') || f.Agreed < 'h' || f.Second.Strain != f.Agreed || f.Agreed == f.First.Strain) return false;
    if (HCP >= 16 || !FirstBySelf(f) || f.Fourth.Strain != f.First.Strain || f.First.Strain >= f.Agreed) return false;
    CueBidAlert = false;
    f.Round6Pass();
    return true;
}

constexpr Row kCueBidRows[] = {
    PassInFirstSuit,            SlamAfterTwoOverOneJump,      SlamWithOneSuitUncued,
    SlamAfterOwnSplinter,       StrongTwoControlsEverySuit,   CueAfterJumpRaiseOfResponse,
    CueAceOfSoleUncuedSuit,     KingCueWithSoleUncuedAce,     SlamWithSoleUncuedAce,
    SlamAfterOwnSplinterTwoOverOne, NotrumpOpenerKingInSoleUncuedSuit, GrandAfterSplinterAndAllCues,
    TwoOverOneVoidInPartnersSuit, PassInAgreedStrain,         NotrumpOpenerKingCue,
    SlamAfterPartnersJumpShift, SlamWithLongTrumpsAndVoid,    JumpShifterAceAskAfterTwoCues,
    JumpShifterNotrumpWithKing, MinorSlamWithSingletonInFourthSuit, JumpShifterAceAskWithThreeAces,
    NextCueBidAdjusted,         CueOverPartnersGame,          MajorSlamOverJumpShiftToNotrump,
    AceAskWithTopControls,      CheaperCueAtFourLevel,        PassOfThreeNotrumpAfterOwnPreference,
};
static_assert(std::size(kCueBidRows) == 27);

} // namespace

bool Round6CueBidRows(Round6Frame& f)
{
    if (f.Decided) return false;
    for (const Row row : kCueBidRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
