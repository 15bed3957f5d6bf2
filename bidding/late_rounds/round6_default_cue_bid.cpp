// The round-six decider's default cue bid, for a turn nothing else decided:
// a first row chooses the strain (a control cue bid, or a call of its own),
// and the adjustment rows then settle the level, a slam in the agreed
// strain or a pass.
#include <iterator>

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

// How a strain row ends: the strain is chosen and the adjustment rows go
// on, or the row has made its call (or passed) itself.
enum class Pick { None, Adjust, Done };
using StrainRow = Pick (*)(Round6Frame&);
using Row = RuleOf<Round6Frame>;

bool NoCue(const Round6Frame& f) { return f.Strain == '0'; }
// Our first bid in the agreed strain, raised at a level.
bool FirstRaisedAt(const Round6Frame& f, WideChar level)
{
    return f.First.Strain == f.Agreed && CallIs(f.Second, level, f.First.Strain);
}
WideChar KingCueOrAgreed(const Round6Frame& f)
{
    const WideChar king = KingControlInSetCueBid();
    return king == '0' ? f.Agreed : king;
}

// ---- The strain.

Pick KingCueWithMinorKings(Round6Frame& f)
{
    if (HandRank(kClubs, 1) != kKing || HandRank(kDiamonds, 1) != kKing || !AllSuitsCueBid() || f.Agreed < 'h')
        return Pick::None;
    MarkKingCueBid('c');
    f.Strain = KingControlInSetCueBid();
    return Pick::Adjust;
}

Pick CueOverPartnersPreference(Round6Frame& f)
{
    if (f.Second.Strain == f.Agreed || f.Third.Strain == f.Agreed || f.Fifth.Strain != f.Agreed) return Pick::None;
    f.Strain = ChooseCueBid(false, true);
    return Pick::Adjust;
}

Pick KingCueAfterJumpToThree(Round6Frame& f)
{
    if (IsConvOn("LmtRF") || LastIsAgreed(f) || !(TotalPts >= 16 || AdjPts >= 17) || !AllSuitsCueBid()) return Pick::None;
    if (!SideJumpBid() || f.Second.Level != '3' || f.Agreed < 'h' || CardOfStrain(f.Agreed, 1) != kAce) return Pick::None;
    BidAt(f, '1', KingCueOrAgreed(f));
    return Pick::Done;
}

Pick KingCueInAgreedStrain(Round6Frame& f)
{
    if (!LastIsAgreed(f)) return Pick::None;
    const bool minorLimitRaise = f.First.Level == '1' && ByPartner(f.Second, '3', f.First.Strain) && f.First.Strain < 'h';
    if (!(minorLimitRaise || (AllSuitsCueBid() && AnyKingCueBid() && HasShortSuit()))) return Pick::None;
    f.Strain = KingControlInSetCueBid();
    return Pick::Adjust;
}

Pick SlamOrKingCueAfterOwnSplinter(Round6Frame& f)
{
    if (AdjPts < 16 || !AnyKingCueBid() || !SplinterBySelf() || !OneUncuedSuitLeft()) return Pick::None;
    if (CountKings() == 0 || (HasTrumpKing() && HasTrumpQueen() && CountKings() >= 2)) BidAt(f, '6', f.Agreed);
    else BidAt(f, '1', KingCueOrAgreed(f));
    return Pick::Done;
}

Pick CueOpponentsSuit(Round6Frame& f)
{
    if (ContractLevelChar() > '4') return Pick::None;
    const WideChar opp = OppLastSuit();
    if (!IsSuitStrain(opp) || opp == f.Agreed || CardOfStrain(opp, 1) != kAce || !IsSuitUncued(opp)) return Pick::None;
    f.Strain = opp;
    MarkSuitCueBid(opp);
    return Pick::Adjust;
}

Pick GrandWithTrumpHonours(Round6Frame& f)
{
    if (!HasTrumpKing() || !HasTrumpQueen() || ContractLevelChar() != '6' || !f.SideCue || ContractStrain() == f.Agreed) return Pick::None;
    if (!AllSuitsCueBid() || f.Last.Strain == 't' || AdjPts < 17 || CountKings() < 3 || CountAces() >= 2) return Pick::None;
    BidAt(f, '7', f.Agreed);
    return Pick::Done;
}

Pick MajorOverAgreedMinor(Round6Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || !f.SideCue || OppLastSuit() != ' ' || f.LastLen < 4) return Pick::None;
    if (!IsMajorStrain(f.Last.Strain) || LastIsAgreed(f) || CardOfStrain(f.Last.Strain, 4) < kTen || ContractLevelChar() > '3') return Pick::None;
    SetSideAgreedSuit(f.Last.Strain);
    BidAt(f, '1', f.Last.Strain);
    return Pick::Done;
}

Pick DruryCueWithAces(Round6Frame& f)
{
    if (ContractLevelChar() > '4' || f.First.Strain < 'h' || !CallIs(f.Second, '2', 'c') || !IsConvOn("DruryF")) return Pick::None;
    if (LastIsAgreed(f) || AllSuitsCueBid() || AdjPts < 19 || CountAces() <= 2 || !PartnerIsPassedHand()) return Pick::None;
    if (!RhoIsPassedHand() || ChooseCueBid(false, false) == '0') return Pick::None;
    const WideChar cue = ChooseCueBid(true, true);
    if (cue != '0') {
        BidKept(f, cue);
        return Pick::Done;
    }
    if (!IsGameReached()) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.Agreed);
    }
    BidKept(f, f.Agreed);
    return Pick::Done;
}

Pick PassOfThreeNotrumpWithLongMinor(Round6Frame& f)
{
    if (!ByPartner(CurrentContract(), '3', 't')) return Pick::None;
    if (f.Agreed >= 'h' || AdjPts >= 18 || HasVoid() || f.LongLen != 6 || f.LongSuit < 3) return Pick::None;
    CueBidAlert = false;
    f.PassAndSetDecided();
    return Pick::Done;
}

Pick CueSingletonAboveGame(Round6Frame& f)
{
    if (f.Agreed >= 'h' || f.First.Strain == f.Agreed || ContractLevelChar() != '4' || AdjPts < 19) return Pick::None;
    const WideChar single = SuitOfLength(1);
    if (single == 'b' || single <= ContractStrain() || single <= f.Agreed) return Pick::None;
    MarkSuitCueBid(single);
    BidAt(f, '1', single);
    return Pick::Done;
}

Pick KingCue(Round6Frame& f)
{
    f.Strain = KingControlCueBid();
    return Pick::Adjust;
}

constexpr StrainRow kStrainRows[] = {
    KingCueWithMinorKings, CueOverPartnersPreference, KingCueAfterJumpToThree, KingCueInAgreedStrain,
    SlamOrKingCueAfterOwnSplinter, CueOpponentsSuit, GrandWithTrumpHonours, MajorOverAgreedMinor,
    DruryCueWithAces, PassOfThreeNotrumpWithLongMinor, CueSingletonAboveGame, KingCue,
};
static_assert(std::size(kStrainRows) == 12);

// ---- The adjustment. A row returns true when it acted: a final call
// (made by the caller in `Strain` at the level reached), a pass, or an ace
// ask it made itself.

void SlamInAgreed(Round6Frame& f, WideChar level = '6')
{
    Auction.NewLevel = level;
    f.Strain = f.Agreed;
}

bool LimitRaiseSlamWithShortness(Round6Frame& f)
{
    if (!IsConvOn("LmtRF") || !SideJumpBid() || f.First.Strain != f.Agreed || f.Second.Strain != f.Agreed) return false;
    if (ContractLevelChar() != '5' || ContractStrain() <= f.Strain || !HasShortSuit()) return false;
    if (!(AllSuitsCueBid() || CountCueBidSuits() >= 3)) return false;
    SlamInAgreed(f);
    return true;
}

bool NoCueSlamWithVoidAfterJump(Round6Frame& f)
{
    if (!NoCue(f) || f.First.Strain != f.Agreed || f.Second.Strain != f.Agreed || ContractStrain() != f.Agreed) return false;
    if (!HasVoid() || AdjPts < 22 || !SideJumpBid() || CountCueBidSuits() < 3) return false;
    SlamInAgreed(f);
    return true;
}

bool NoCueInvertedMinor(Round6Frame& f)
{
    if (!NoCue(f) || IsGameReached() || AdjPts < 19 || ContractStrain() != f.Agreed) return false;
    if (!FirstRaisedAt(f, '2') || f.Agreed >= 'h' || !IsConvOn("VelInvMinorR")) return false;
    f.Strain = f.Agreed;
    return true;
}

bool PassAtGameWithoutControls(Round6Frame& f)
{
    if (!(NoCue(f) || !AllSuitsCueBid()) || !LastIsAgreed(f) || ControlsUncuedSuits()) return false;
    if (f.SideFlag && ReverseMade && !IsGameReached()) return false;
    if (!IsGameReached() || AdjPts >= 18 || !(f.Second.Level < '2' || f.Second.Strain == f.Agreed)) return false;
    f.PassAndReturn();
    return true;
}

bool NoCuePassOfTwoLevelRaise(Round6Frame& f)
{
    if (!NoCue(f) || !LastIsAgreed(f) || HCP >= 17 || !HasShortSuit() || (TwoOrMoreVoids() && TwoOrMoreSingletons())) return false;
    if (f.Last.Strain != f.Second.Strain || f.Second.Level != '2') return false;
    f.PassAndReturn();
    return true;
}

bool NoCueSlamWithShortness(Round6Frame& f)
{
    if (!NoCue(f) || !LastIsAgreed(f) || !HasShortSuit() || !(AdjPts >= 20 || (AdjPts >= 18 && !HasSingletonKQJ()))) return false;
    if (!AllSuitsCueBid()) return false;
    if (HCP < 17 && HasVoid() && f.Last.Strain == f.Second.Strain && f.Second.Level == '2') return false;
    SlamInAgreed(f);
    return true;
}

bool GrandAfterTwoOverOneCues(Round6Frame& f)
{
    if (!f.TwoOverOne || !f.SideCue || ContractLevelChar() != '6' || f.Strain != f.Agreed || ContractStrain() >= f.Agreed) return false;
    if (AdjPts < 20 || !ClearControlledUncuedSuits() || !HasTrumpKing() || !HasTrumpQueen() || !HasVoid()) return false;
    if (f.Last.Strain != f.Second.Strain || CountKings() < 1 || CardOfStrain(f.Second.Strain, 1) != kAce) return false;
    if (!IsConvOn("Forcing1NTF")) return false;
    SlamInAgreed(f, '7');
    return true;
}

bool CueAboveSixLevelContract(Round6Frame& f)
{
    return ContractLevelChar() == '6' && ContractStrain() < f.Strain && ContractStrain() != f.Agreed && f.Agreed < f.Last.Strain;
}

bool SlamOverStrongTwoAtFive(Round6Frame& f)
{
    if (ContractLevelChar() != '5' || ContractStrain() <= f.Strain || SideStrongTwoAuction()) return false;
    if (!((SideOpenedWeakTwo() && f.First.Strain == 'c') || SideOpenedStrongTwo())) return false;
    SlamInAgreed(f);
    return true;
}

// Jacoby 2NT answered: partner's 2NT over our one of a major.
bool JacobyRaise(const Round6Frame& f)
{
    return IsConvOn("Jacoby2NT") && LastIsAgreed(f) && f.First.Level == '1' && f.Agreed >= 'h' && ByPartner(f.Second, '2', 't');
}

bool JacobyAceAsk(Round6Frame& f)
{
    if (!NoCue(f) || !JacobyRaise(f) || ContractLevelChar() > '4' || LastUncuedAce() == 'b' || HasVoid()) return false;
    f.AskForAces();
    return true;
}

bool JacobySlamOverJumpShift(Round6Frame& f)
{
    if (!NoCue(f) || ContractLevelChar() != '4' || !JacobyRaise(f) || CountAces() < 3 || !PartnerJumpShifted() || AdjPts < 21) return false;
    if (!HasShortSuit()) return false;
    SlamInAgreed(f);
    return true;
}

bool NoCueVoidInPartnersSuit(Round6Frame& f)
{
    if (!NoCue(f) || !f.SideCue || f.First.Strain == f.Second.Strain || f.Second.Strain == f.Agreed) return false;
    if (ContractStrain() == f.Agreed || ContractLevelChar() > '4' || AdjPts < 19 || !HasVoid()) return false;
    if (!IsSuitStrain(f.Last.Strain) || LengthOfStrain(f.Last.Strain) != 0 || CountCueBidSuits() < 2) return false;
    SlamInAgreed(f);
    return true;
}

bool LimitRaiseSlamWithLongTrumps(Round6Frame& f)
{
    if (!f.SideCue || f.LongLen < 6 || f.LongLetter != f.Agreed || !FirstRaisedAt(f, '3') || !SideJumpBid()) return false;
    if (ContractStrain() == f.Agreed || ContractLevelChar() > '5' || AdjPts < 19 || CountCueBidSuits() < 3) return false;
    if (ContractStrain() <= f.Strain || !IsConvOn("LmtRF")) return false;
    SlamInAgreed(f);
    return true;
}

bool NoCuePassOfDoubledGame(Round6Frame& f)
{
    if (!NoCue(f) || !IsGameReached() || f.Last.Strain != 'b' || ContractByLetter() != 'D' || AdjPts >= 22) return false;
    TCallRec sixth;
    SideSixthBid(sixth);
    if (!f.TwoOverOne || sixth.Strain != f.Agreed) return false;
    f.PassAndReturn();
    return true;
}

bool NoCueSlamWithLongTrumpsAtGame(Round6Frame& f)
{
    if (ContractLevelChar() != '4' || !f.SideFlag || !f.SideCue || f.LongLen < 6 || f.LongLetter != f.Agreed || !f.TwoOverOne) return false;
    if (!NoCue(f) || f.Second.Strain == f.Agreed || ContractStrain() == f.Agreed || !ClearControlledUncuedSuits()) return false;
    if (AdjPts < 14 || AdjPts >= 16) return false;
    SlamInAgreed(f);
    return true;
}

bool PassOfFiveOfAgreedMinor(Round6Frame& f)
{
    if (!CallIs(CurrentContract(), '5', f.Agreed) || f.Agreed >= 'h' || f.First.By == BidLetter || AdjPts >= 22) return false;
    f.PassAndReturn();
    return true;
}

bool GrandAfterForcingNotrump(Round6Frame& f)
{
    if (ContractLevelChar() != '5' || f.Third.Strain != f.First.Strain || !f.SideCue || f.LongLen < 6 || f.LongLetter != f.Agreed) return false;
    if (AdjPts < 24 || f.Third.Level != '4' || !CallIs(f.Second, '1', 't') || !IsConvOn("Forcing1NTF")) return false;
    if (!OppsMadeNoFirstBid() || !ClearControlledUncuedSuits()) return false;
    SlamInAgreed(f, '7');
    return true;
}

bool NoCuePassWithQueenDoubleton(Round6Frame& f)
{
    if (!NoCue(f) || ContractLevelChar() != '4' || !f.SideCue || AdjPts > 22 || !PartnerIsPassedHand()) return false;
    if (!LastIsAgreed(f) || f.Agreed < 'h' || !HasHonourQueenDoubleton() || HasAceForCueBid() || !HasSingletonKQJ()) return false;
    if (TopOfEqualLongSuits() == '0') return false;
    f.PassAndReturn();
    return true;
}

constexpr Row kBeforeAgreedRows[] = {
    LimitRaiseSlamWithShortness, NoCueSlamWithVoidAfterJump, NoCueInvertedMinor, PassAtGameWithoutControls,
    NoCuePassOfTwoLevelRaise, NoCueSlamWithShortness, GrandAfterTwoOverOneCues, CueAboveSixLevelContract,
    SlamOverStrongTwoAtFive, JacobyAceAsk, JacobySlamOverJumpShift, NoCueVoidInPartnersSuit,
    LimitRaiseSlamWithLongTrumps, NoCuePassOfDoubledGame, NoCueSlamWithLongTrumpsAtGame, PassOfFiveOfAgreedMinor,
    GrandAfterForcingNotrump, NoCuePassWithQueenDoubleton,
};
static_assert(std::size(kBeforeAgreedRows) == 18);

// No cue bid, or a contract a cue bid cannot sit under: the agreed strain,
// at six for the two slam-going shapes.
bool TakesTheAgreedStrain(const Round6Frame& f)
{
    return NoCue(f) || ContractLevelChar() >= '6' || (ContractLevelChar() == '5' && ContractStrain() > f.Strain);
}

void AgreedStrainInstead(Round6Frame& f)
{
    f.Strain = f.Agreed;
    if (ContractLevelChar() == '4' && f.SideCue && AdjPts >= 19 && f.LongLetter == f.Agreed && VoidOrSmallSingleton() &&
        ClearControlledUncuedSuits() && ReverseMade) {
        Auction.NewLevel = '6';
        return;
    }
    if (f.Agreed < 'h' && OppMadeMichaels() && f.First.By == PartnerLetter() && AdjPts >= 13 && HasPenaltyDoubled() &&
        SplinterByPartner() &&
        (ClearControlledUncuedSuits() || (HasAceForCueBid() && (HasTrumpKing() || HasTrumpQueen()))) &&
        LengthOfStrain(f.Agreed) >= 5)
        Auction.NewLevel = '6';
}

bool MinorSlamWithTopTrump(Round6Frame& f)
{
    if (!f.TwoOverOne || f.Strain != f.Agreed || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || f.Strain > 'd') return false;
    if (!ClearControlledUncuedSuits() || !CallIs(f.Fifth, '3', 't') || f.Last.Strain == f.Agreed || f.Last.Strain == 't') return false;
    if (AdjPts < 13 || f.Second.Strain != f.Agreed || CardOfStrain(f.Agreed, 1) < kKing) return false;
    Auction.NewLevel = '6';
    return true;
}

bool SlamOverGameInOtherStrain(Round6Frame& f)
{
    if (f.Strain != f.Agreed || ContractLevelChar() != '4' || !ClearControlledUncuedSuits()) return false;
    if (!((f.Agreed < 'h' && ContractStrain() > f.Agreed) || (f.Agreed >= 'h' && ContractStrain() < f.Agreed))) return false;
    Auction.NewLevel = '6';
    return true;
}

bool SlamWithVoidBelowGame(Round6Frame& f)
{
    if (f.Strain != f.Agreed || !f.SideCue || IsGameReached() || !ClearControlledUncuedSuits() || !HasVoid() || AdjPts < 22)
        return false;
    Auction.NewLevel = '6';
    return true;
}

bool GameInAgreedStrain(Round6Frame& f)
{
    if (f.Strain != f.Agreed || IsGameReached() || !f.SideCue) return false;
    Auction.NewLevel = f.Agreed < 'h' ? '5' : '4';
    return true;
}

bool SignOffOverMinimumCue(Round6Frame& f)
{
    if (f.Strain <= f.Agreed || ContractLevelChar() != '5' || !f.SideCue || AdjPts >= 19 || f.LongLetter == f.Agreed) return false;
    if (HasVoid() || HasSingleton()) return false;
    f.Strain = f.Agreed;
    return true;
}

bool AceAskWithoutAces(Round6Frame& f)
{
    if (!f.SideCue || AdjPts < 18 || f.LongLetter == f.Agreed || CountAces() != 0 || !f.TwoOverOne || !f.SideFlag) return false;
    if (f.Third.Strain != f.First.Strain || f.Agreed != f.Second.Strain || CardOfStrain(f.Second.Strain, 2) < kJack) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool SignOffInLongMinorAtFive(Round6Frame& f)
{
    if (f.Strain <= f.Agreed || ContractLevelChar() != '5' || !f.SideCue || AdjPts >= 22 || f.TwoOverOne) return false;
    if (f.LongLetter != f.Agreed || f.Agreed >= 'h' || HasVoid()) return false;
    f.Strain = f.Agreed;
    return true;
}

bool SignOffInLongMinorBelowGame(Round6Frame& f)
{
    if (f.Strain <= f.Agreed || IsGameReached() || ContractLevelChar() != '4' || !f.SideCue || AdjPts >= 22 || f.TwoOverOne) return false;
    if (f.LongLetter != f.Agreed || f.Agreed >= 'h' || HasVoid()) return false;
    f.Strain = f.Agreed;
    return true;
}

bool AceAskAfterReverseWithSingleton(Round6Frame& f)
{
    if (f.Strain != f.Agreed || !IsGameReached() || ContractLevelChar() != '4' || !f.SideCue || AdjPts < 22 || !ReverseMade) return false;
    if (f.LongLetter != f.Agreed || CardOfStrain(f.Agreed, 2) != kKing || f.Agreed >= 'h' || HasVoid()) return false;
    if (!HasSingleton() || SuitOfLength(1) != f.Second.Strain || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool SlamAfterReverseWithVoid(Round6Frame& f)
{
    if (f.Strain <= f.Agreed || ContractLevelChar() >= '5' || !f.SideCue || AdjPts <= 22 || !ReverseMade || HasTrumpKing()) return false;
    if (f.LongLetter != f.Agreed || f.Agreed >= 'h' || !HasVoid() || !ClearControlledUncuedSuits()) return false;
    if (f.Last.Strain <= f.Agreed) return false;
    SlamInAgreed(f);
    return true;
}

constexpr Row kCueRows[] = {
    MinorSlamWithTopTrump, SlamOverGameInOtherStrain, SlamWithVoidBelowGame, GameInAgreedStrain,
    SignOffOverMinimumCue, AceAskWithoutAces, SignOffInLongMinorAtFive, SignOffInLongMinorBelowGame,
    AceAskAfterReverseWithSingleton, SlamAfterReverseWithVoid,
};
static_assert(std::size(kCueRows) == 10);

void Adjust(Round6Frame& f)
{
    // A cue bid in the agreed major goes at the five level unless a later
    // row sets another.
    if (ContractLevelChar() <= '5' && f.Strain == f.Agreed && IsMajorStrain(f.Agreed)) Auction.NewLevel = '5';
    bool acted = false;
    for (const Row row : kBeforeAgreedRows)
        if ((acted = row(f))) break;
    if (!acted) {
        if (TakesTheAgreedStrain(f)) {
            AgreedStrainInstead(f);
        } else {
            for (const Row row : kCueRows)
                if (row(f)) break;
        }
    }
    if (f.ReturnNow || f.Decided) return;
    MakeChosen(f);
}

} // namespace

void Round6DefaultCueBid(Round6Frame& f)
{
    if (f.Decided) return;
    Auction.NewLevel = '1';
    for (const StrainRow row : kStrainRows) {
        const Pick pick = row(f);
        if (pick == Pick::Done) return;
        if (pick == Pick::Adjust) {
            Adjust(f);
            return;
        }
    }
}

} // namespace kestrix::late_rounds
