// The fourth call after a forcing response once the side is in a game force
// (and did not open a weak two): answers to partner's Blackwood and Gerber,
// raises and preferences while the opponents compete, then the rebids of a
// seat that has jump-shifted, slam tries, and calls over partner's cue bid of
// their suit. A pass follows partner's penalty double at the end.
#include "bidding/common/ace_asks.h"
#include "bidding/common/four_card_suit_of_54.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_closing_groups.h"
#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using GameForceRow = bool (*)(Force2Frame&);

bool RhoStillBidding() { return !RhoHasPassed(); }
bool PartnerMadeFirstBid(const Force2Frame& f) { return f.First.By == PartnerLetter(); }
bool NoOvercallerEitherSide() { return SideHasNoOvercaller() && !OppsOvercalled(); }
bool LongSuitMinor(const Force2Frame& f) { return IsMinorSuit(f.LongSuit); }
bool LongSuitMajor(const Force2Frame& f) { return IsMajorSuit(f.LongSuit); }
bool TopIs(i32 suit, i32 rank) { return RankAt(suit, 1) == rank; }
bool HeadedByAceKingQueen(i32 suit)
{
    return RankAt(suit, 1) == kAce && RankAt(suit, 2) == kKing && RankAt(suit, 3) == kQueen;
}
// A singleton jack or higher, or two cards or more, in Last's suit.
bool SupportForLast(const Force2Frame& f) { return f.LastLen >= 2 || (f.LastLen == 1 && RankAt(f.LastSuit, 1) >= kJack); }
bool SmallSingletonInLast(const Force2Frame& f) { return f.LastLen == 1 && RankAt(f.LastSuit, 1) <= kTen; }
// The ace alone or with one more card in their first-bid suit.
bool ShortAceInTheirSuit()
{
    const i32 suit = OppFirstBidSuit();
    const i32 len = LengthOf(suit);
    return (len == 1 || len == 2) && TopIs(suit, kAce);
}
bool PartnerCueBidTheirSuit(const Force2Frame& f) { return f.Last.Strain == f.OppLastSuit; }
bool IsThreeNotrumpContract() { return CallIs(CurrentContract(), '3', 't'); }
bool TwoOrThreeAcesWithoutTheAceOfPartnersSuit()
{
    return CountAces() >= 3 || (CountAces() == 2 && !TopIs(PartnerLastCallSuit(), kAce));
}
// Their weak two answered by the side's 2NT opening's slam range: the
// second bid at the four level in a minor.
bool SlamOverTheirWeakTwo(const Force2Frame& f)
{
    return Prefs.Advanced && f.First.Strain == 't' && OppOpenedWeakTwo() && f.Second.Level == '4' &&
           f.Second.Strain <= 'd' && TwoOrThreeAcesWithoutTheAceOfPartnersSuit();
}

void AceAsk(Force2Frame& f) { StartAceAsk(f.Done, f.Strain); }
void GerberAsk(Force2Frame& f)
{
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(f.Done, f.Strain);
}

// The next ace cue bid at the cheapest level, or the agreed strain when no
// ace is left to show.
void CueBidOrAgreed(Force2Frame& f)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        Decide(f, '1', f.Agreed);
        return;
    }
    MarkSideCueBid();
    Decide(f, '1', cue);
}

// ---- Answers to ace asks, raises and preferences in competition ----

bool BlackwoodAnswer(Force2Frame& f)
{
    const bool doubledOverHighCalls =
        f.Last.By == 'D' && !(f.Second.Level != '4' && f.OppFirst.Level != '4' && f.OppFirst.Strain != 't');
    if (!(BlackwoodAsker == PartnerLetter() && IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't') &&
          !doubledOverHighCalls))
        return false;
    BlackwoodReply(f.Strain);
    f.Done = true;
    return true;
}

bool GerberAnswer(Force2Frame& f)
{
    if (!(IsConvOn("GerberF") && CallIs(f.Last, '4', 'c'))) return false;
    GerberReply(f.Strain);
    f.Done = true;
    return true;
}

bool RaisePartnersRepeatedSuit(Force2Frame& f)
{
    if (!(!IsGameReached() && f.TwoOverOne && RhoStillBidding() && f.First.Strain == f.Last.Strain &&
          SupportForLast(f)))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, '1', f.Last.Strain);
    return true;
}

bool ThreeCardMajorOverTheirSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && AdjPts >= 9 && PartnerCueBidTheirSuit(f) && ContractLevelChar() < '5' &&
          RhoStillBidding() && f.FirstLen == 3 && f.First.Strain >= 'h' && !IsConvOn("ACOLF")))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, '1', f.First.Strain);
    LevelFixedF = true;
    return true;
}

bool AgreedOverPartnersLongSuit(Force2Frame& f)
{
    if (!(f.First.Strain != f.Agreed && AdjPts >= 13 && f.Agreed != 'b' && RhoStillBidding() &&
          ContractLevelChar() == '3' && f.LastLen >= 6))
        return false;
    Decide(f, '1', f.Agreed);
    return true;
}

bool AgreedWithValues(Force2Frame& f)
{
    if (!(RhoStillBidding() && AdjPts >= 13 && f.Agreed != 'b' && ContractLevelChar() < '5')) return false;
    Decide(f, '1', f.Agreed);
    return true;
}

bool AgreedOrSlamOverTheirBid(Force2Frame& f)
{
    const i32 losers = LosingTricksX2();
    const WideChar level = ContractLevelChar();
    if (!(f.Agreed != 'b' && (level < '5' || (level == '5' && f.OppLastSuit < f.Agreed) || losers <= 10) &&
          f.OppLastSuit != ' ' && IsGameReached() && RhoStillBidding() && losers <= 12 && SideHasNoOvercaller() &&
          PartnerMadeFirstBid(f)))
        return false;
    const bool voidInTheirs = SuitOfLength(0) == f.OppLastSuit;
    const bool slam = CountAces() == 4 || (CountAces() == 3 && voidInTheirs) ||
                      (CountAces() >= 2 && voidInTheirs && !TopIs(SideFirstBidSuit(), kAce) && losers <= 10);
    Decide(f, slam ? '6' : kLevelKept, f.Agreed);
    return true;
}

bool MinorAgreedAtTheFourLevel(Force2Frame& f)
{
    if (!(RhoStillBidding() && SideHasNoOvercaller() && f.Agreed != 'b' && f.Agreed != f.OppLastSuit &&
          PartnerCueBidTheirSuit(f) && f.First.Strain <= 'd' && ContractLevelChar() == '4' && !OppMadeTakeoutDbl() &&
          f.FirstLen >= 5))
        return false;
    Decide(f, '1', f.Agreed);
    LevelFixedF = true;
    return true;
}

// Four of the first suit must outrank the contract: above four of it the
// row decides nothing rather than make an insufficient bid.
bool GameInPartnersFirstSuit(Force2Frame& f)
{
    const bool fourIsLegal =
        ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < f.First.Strain);
    if (!(RhoStillBidding() && AdjPts >= 15 && f.OppLastSuit != f.Last.Strain && ContractByLetter() != 'D' &&
          f.FirstLen >= 4 && f.First.Strain != f.Last.Strain && f.LastLen <= 3 && f.TwoOverOne &&
          PartnerMadeFirstBid(f) && fourIsLegal))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, '4', f.First.Strain);
    return true;
}

bool PassWhileTheyBid(Force2Frame& f)
{
    const bool theirPenaltyDoubleOfTheCue = PartnerCueBidTheirSuit(f) && ContractByLetter() == 'D' &&
                                            ContractStrain() == f.Last.Strain && OppPenaltyDoubled();
    if (!(RhoStillBidding() && TotalPts <= 15 && !theirPenaltyDoubleOfTheCue)) return false;
    DecidePass(f.Done);
    return true;
}

bool NotrumpAtTheOneLevel(Force2Frame& f)
{
    if (!(RhoHasPassed() && TotalPts <= 15 && ContractAtOneLevel())) return false;
    Decide(f, '1', 't');
    return true;
}

bool ThreeNotrumpWithSolidSecondSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() < '3' && f.Last.Strain == 't' && LongSuitMinor(f) &&
          HasJumpShifted() && TotalPts >= 19 && HeadedByAceKingQueen(f.SecondSuit) && !AceAskUnsuitable()))
        return false;
    Decide(f, '3', 't');
    return true;
}

// Support for the first suit after the seat's own jump shift: Gerber over
// notrump, or the first suit, or an ace ask; nothing over an overcall.
bool SupportAfterOwnJumpShift(Force2Frame& f)
{
    const bool fourCards =
        f.FirstLen >= 4 && (f.First.Strain != 'c' || IsConvOn("TwoStrongBidF") || CallIs(f.First, '2', 'c'));
    const bool threeInMajor = f.FirstLen >= 3 && IsMajorStrain(f.First.Strain);
    if (!(f.First.Strain != 't' && f.Agreed == 'b' && (fourCards || threeInMajor) && HasJumpShifted() &&
          f.LongLen <= 6))
        return false;
    if (f.Last.Strain == 't' && ContractLevelChar() <= '3' && NoOvercallerEitherSide()) {
        GerberAsk(f);
        return true;
    }
    if (PartnerOvercalled() && TotalPts >= 20) {
        GerberAsk(f);
        return true;
    }
    if (!NoOvercallerEitherSide()) return true;
    const bool notGerber = !IsConvOn("GerberF") || f.Last.Strain != 'c';
    if (notGerber && f.First.Strain >= 'h' && f.Last.Strain < 'h' && f.LastLen <= f.FirstLen && AdjPts <= 18) {
        SetSideAgreedSuit(f.First.Strain);
        Decide(f, kLevelKept, f.First.Strain);
        return true;
    }
    if (!AceAskUnsuitable() && notGerber) {
        AceAsk(f);
        SetSideAgreedSuit(f.First.Strain);
    }
    return true;
}

constexpr GameForceRow kAnswersAndRaises[] = {
    BlackwoodAnswer,          GerberAnswer,          RaisePartnersRepeatedSuit,    ThreeCardMajorOverTheirSuit,
    AgreedOverPartnersLongSuit, AgreedWithValues,    AgreedOrSlamOverTheirBid,     MinorAgreedAtTheFourLevel,
    GameInPartnersFirstSuit,  PassWhileTheyBid,      NotrumpAtTheOneLevel,         ThreeNotrumpWithSolidSecondSuit,
    SupportAfterOwnJumpShift,
};

// ---- After a jump shift: slam tries, the long suit, the rebids ----

bool AceAskWithLongAgreedSuit(Force2Frame& f)
{
    const bool askable = !AceAskUnsuitable() || (AdjPts >= 22 && !HasVoid() && HasSingleton());
    const bool theirSuitOpenFacingOvercall = f.OppFirst.Strain != 't' && PartnerOvercalled() &&
                                             !HasFirmStopper(true) && LengthOf(OppFirstBidSuit()) >= 3;
    if (!(f.Agreed != 'b' && (HasJumpShifted() || PartnerJumpShifted()) && f.LongLen >= 6 &&
          f.First.Strain != f.Last.Strain && f.Last.Strain == f.Agreed && AdjPts >= 19 &&
          UncontrolledSideSuit() == 'b' && askable && !theirSuitOpenFacingOvercall))
        return false;
    AceAsk(f);
    return true;
}

bool SixNotrumpOverTheirWeakTwo(Force2Frame& f)
{
    if (!(HasJumpShifted() && ContractLevelChar() < '6' && f.Agreed == 'b' && SlamOverTheirWeakTwo(f))) return false;
    Decide(f, '6', 't');
    return true;
}

bool LongMajorCueBid(Force2Frame& f)
{
    if (!(HasJumpShifted() && f.LongLen >= 6 && f.OppLastSuit == ' ' && IsMajorStrain(f.Agreed) &&
          f.First.Strain != f.Last.Strain && f.Last.Strain == f.Agreed && AdjPts >= 19 && CountAces() >= 1 &&
          f.Last.Level == '3'))
        return false;
    CueBidOrAgreed(f);
    return true;
}

bool LongSuitWithShortness(Force2Frame& f)
{
    if (!(Prefs.Advanced && HasJumpShifted() && f.LongLen >= 6 && f.OppLastSuit == ' ' && f.Agreed != 'b' &&
          f.First.Strain != f.Last.Strain && f.Last.Strain == f.Agreed && AdjPts >= 17 &&
          AcesForSlamWithTrumpKing() && VoidOrSmallSingleton()))
        return false;
    if (!AceAskUnsuitable())
        AceAsk(f);
    else
        CueBidOrAgreed(f);
    return true;
}

bool BackToPartnersMajorWhenTheyBid(Force2Frame& f)
{
    const TCallRec theirSecond = OppSecondBidNow();
    const i32 firstSuit = FirstSuit(f);
    const bool aces = CountAces() == 0 ||
                      (CountAces() == 1 && RankAt(firstSuit, 1) != kKing && RankAt(firstSuit, 2) != kKing);
    if (!(f.First.Strain != f.Last.Strain && f.LastLen <= 3 && HasJumpShifted() && f.LongLen == 6 &&
          (TotalPts <= 16 || !IsGameReached()) && f.FirstLen >= 3 && f.First.Strain >= 'h' && f.Second.Strain < 'h' &&
          aces && !IsEnemyConvOn("MichaelsCueBF") && HasCall(theirSecond) && theirSecond.Level >= '3'))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, kLevelKept, f.First.Strain);
    return true;
}

bool RaiseOvercallingPartnersSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.First.Strain != f.Last.Strain && f.Last.Strain != 't' && f.LastLen >= 4 &&
          HasJumpShifted() && (f.LongLen <= 6 || (LongSuitMinor(f) && f.Last.Strain >= 'h')) && !IsGameReached() &&
          PartnerOvercalled()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, kLevelKept, f.Last.Strain);
    return true;
}

bool BackToSpadesWithHerbert(Force2Frame& f)
{
    if (!(f.First.Strain == 's' && f.Last.Strain != 's' && f.Last.Strain != 't' && f.Last.By == f.First.By &&
          f.OppLastSuit == ' ' && f.LongLen <= 6 && LengthOf(kSpades) >= 1 && f.LastLen <= f.FirstLen + 1 &&
          HasJumpShifted() && !IsGameReached() && IsConvOn("HerbF")))
        return false;
    SetSideAgreedSuit('s');
    Decide(f, kLevelKept, 's');
    return true;
}

// The long suit of the jump shift bid again: a slam with the values, notrump
// with the other suits held, Gerber or an ace ask with a solid suit, else
// the suit at the cheapest level.
bool RebidTheJumpShiftSuit(Force2Frame& f)
{
    if (!(HasJumpShifted() && f.LongLen >= 6 && (TotalPts >= 17 || !IsGameReached()))) return false;
    // With no suit of its own to name, the row decides nothing rather than
    // make a call with no strain.
    if (!IsSuitStrain(f.Second.Strain) && f.Second.Strain != 't') return false;
    f.Strain = f.Second.Strain;
    f.Done = true;
    const WideChar level = ContractLevelChar();
    const bool solidLong = HeadedByAceKingQueen(f.LongSuit);
    const bool shortMinorHand = f.Last.Strain != f.First.Strain && f.LastLen <= 2 && f.FirstLen <= 2 &&
                                LongSuitMinor(f) && FirstUnshownSuitStopped();
    if (f.Agreed != 'b' && AdjPts >= 27) {
        Auction.NewLevel = '7';
    } else if (f.Agreed != 'b' && AdjPts >= 22) {
        Auction.NewLevel = '6';
    } else if (f.Agreed == 'b' && TotalPts >= 19 && level < '5' && solidLong && RankAt(f.LongSuit, 4) >= kTen &&
               shortMinorHand) {
        Auction.NewLevel = '6';
    } else if (f.Agreed == 'b' && level < '4' && f.LongLen <= 6 && shortMinorHand) {
        f.Strain = 't';
    } else if (f.Agreed == f.Second.Strain && SlamOverTheirWeakTwo(f)) {
        Auction.NewLevel = '6';
    } else if (f.Last.Strain == 't' && f.Second.Strain == 'c' && level == '3') {
        GerberAsk(f);
    } else if (f.Last.Strain == 't' && f.LongLen >= 7 && solidLong && AdjPts >= 19 && level < '4' &&
               f.OppLastSuit == ' ' && UnbidBiddableSuit() != 'b') {
        f.Strain = UnbidBiddableSuit();
        SetSideCallFlag();
    } else if (f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Level == '1' && f.First.Strain != 't' &&
               level < '5' && !HasVoid() && f.LongLen >= 7 && solidLong && !SideCueBid() &&
               (HCP >= 20 || (HCP >= 17 && HasSingletonNotHonour())) && AcesWithLongSuitKing(f)) {
        SetSideAgreedSuit(f.Last.Strain);
        AceAsk(f);
    } else if (f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Level == '2' && IsMajorStrain(f.First.Strain) &&
               level == '4' && !HasVoid() && f.LongLen <= 7 && f.LastLen >= 1 && !SideCueBid() && AdjPts >= 19 &&
               HasSingletonNotHonour() && CountAces() >= 2 && IsConvOn("ACOLF") && IsConvOn("HerbF")) {
        SetSideAgreedSuit(f.Last.Strain);
        AceAsk(f);
    } else if (f.Agreed == 'b' && AdjPts >= 20 && level < '4' && f.Last.Strain != f.First.Strain && f.LastLen <= 1 &&
               f.FirstLen >= 4 && f.First.Strain >= 'h' && f.OppLastSuit == ' ' && LongSuitMinor(f)) {
        SetSideAgreedSuit(f.First.Strain);
        f.Strain = f.First.Strain;
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool AceAskFacingPartnersNotrump(Force2Frame& f)
{
    if (!(Prefs.Advanced && f.First.Strain >= 'h' && LongSuitMinor(f) && f.LongLen <= 5 && HasJumpShifted() &&
          TotalPts >= 21 && f.FirstLen >= 3 && RankAt(f.SecondSuit, 4) != kJack && f.Agreed == 'b' &&
          f.Last.Strain == 't' && !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    AceAsk(f);
    return true;
}

bool AceAskWithSolidOneSuiter(Force2Frame& f)
{
    if (!(HasJumpShifted() && SecondSuitChar() == 'b' && TotalPts >= 18 && HeadedByAceKingQueen(f.SecondSuit) &&
          (f.Agreed != 'b' || f.Last.Strain == 't') && !AceAskUnsuitable()))
        return false;
    AceAsk(f);
    return true;
}

bool AceAskWithSevenCardSuit(Force2Frame& f)
{
    if (!(HasJumpShifted() && f.SevenCardStrain != '0' && TotalPts >= 19 && !AceAskUnsuitable())) return false;
    AceAsk(f);
    return true;
}

bool SevenCardSuitOverThreeNotrump(Force2Frame& f)
{
    if (!(HasJumpShifted() && IsThreeNotrumpContract() && f.SevenCardStrain != '0')) return false;
    SetSideAgreedSuit(f.SevenCardStrain);
    Decide(f, '1', f.SevenCardStrain);
    return true;
}

bool PassThreeNotrumpWithoutExtras(Force2Frame& f)
{
    if (!(HasJumpShifted() && IsThreeNotrumpContract() && TotalPts <= 18)) return false;
    DecidePass(f.Done);
    return true;
}

// Three cards or more in Last's suit count as a fit with a jack or better on
// top (in a major, any three without the Acol card).
bool FitInLast(const Force2Frame& f)
{
    const bool jackOnTop = RankAt(f.LastSuit, 1) >= kJack;
    return f.LastLen >= 4 || (f.LastLen == 3 && f.Last.Strain >= 'h' && (!IsConvOn("ACOLF") || jackOnTop)) ||
           (f.LastLen == 3 && f.Last.Strain <= 'd' && jackOnTop);
}

void AgreeAndBid(Force2Frame& f, WideChar strain)
{
    f.Strain = strain;
    AgreeStrainChooseLevel(f);
}

bool StrainBelowGameAfterJumpShift(Force2Frame& f)
{
    if (!(HasJumpShifted() && !IsGameReached())) return false;
    if (f.LongLen <= 4 && IsBalanced() && TotalPts >= 21 && CountStoppedSuits(true) == 4 && !AceAskUnsuitable())
        AceAsk(f);
    else if (f.FirstLen == f.LastLen && FitInLast(f))
        AgreeAndBid(f, f.First.Strain);
    else if (f.FirstLen + 1 == f.LastLen && f.First.Strain >= 'h' && IsMinorSuit(f.LastSuit))
        AgreeAndBid(f, f.First.Strain);
    else if (f.First.Strain < 'h' && ContractLevelChar() < '4' && f.LastLen <= 3 &&
             ((HCP == 17 && !IsConvOn("ACOLF")) || (HCP <= 16 && IsConvOn("ACOLF"))) && NoShortSuit())
        AgreeAndBid(f, 't');
    else if (FitInLast(f))
        AgreeAndBid(f, f.Last.Strain);
    return true;
}

bool SixNotrumpWithMinorAgreed(Force2Frame& f)
{
    if (!(f.Last.Strain == 't' && f.Last.Level < '4' && !SideCueBid() && HCP >= 20 && IsMinorStrain(f.Agreed) &&
          IsBalanced() && CountAces() >= 3 && CountKings() >= 2 && !IsConvOn("VelInvMinorR")))
        return false;
    Decide(f, '6', 't');
    return true;
}

// Either partnership holding 33 points or more between its hands.
bool SlamPointsAtTheTable()
{
    return PointsOf(PointKind::HCP, kNorth) + PointsOf(PointKind::HCP, kSouth) >= 33 ||
           PointsOf(PointKind::HCP, kEast) + PointsOf(PointKind::HCP, kWest) >= 33;
}

bool AceAskWithSlamPoints(Force2Frame& f)
{
    const bool transferSplinterAsk = f.First.Strain == 't' && TransferDoneF && CallIs(f.Last, '4', 't') &&
                                     SplinterBid.Bidder == BidLetter;
    if (!(!SideCueBid() && SlamPointsAtTheTable() && f.Agreed != 'b' && !transferSplinterAsk && !AceAskUnsuitable()))
        return false;
    AceAsk(f);
    return true;
}

bool PassGameAfterJump(Force2Frame& f)
{
    if (!(SideJumpBid() && IsGameReached() && AdjPts <= 12)) return false;
    DecidePass(f.Done);
    return true;
}

// Strong and balanced after partner's third bid repeats the first: notrump
// slams by the shortness in Last's suit, else an ace ask. A void with a
// minimum makes no call.
bool NotrumpSlamOrAceAsk(Force2Frame& f)
{
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && IsSuitStrain(f.Last.Strain) && TopIs(f.LastSuit, kKing));
    if (!(aces && f.OppLastSuit == ' ' && TotalPts >= 19 && f.Agreed == 'b' && f.First.Strain == f.Third.Strain &&
          !f.TwoOverOne && f.LongLen <= 6 && TopOfEqualLongSuits() == '0' && FirstUnshownSuitStopped() &&
          !AceAskUnsuitable()))
        return false;
    if (IsConvOn("RKCF") && SupportForLast(f)) SetSideAgreedSuit(f.Last.Strain);
    const bool smallSingleton = SmallSingletonInLast(f);
    if (f.LastLen <= 0 && HCP <= 21) {
        f.Done = false;
        f.Strain = 'b';
    } else if (smallSingleton && HCP <= 21) {
        Decide(f, '6', 't');
    } else if ((f.LastLen <= 0 || smallSingleton) && HCP >= 22) {
        Decide(f, '7', 't');
    } else {
        AceAsk(f);
    }
    return true;
}

bool CueOfTheirSuitFacing(const Force2Frame& f)
{
    return f.Agreed == 'b' && ContractLevelChar() < '4' && PartnerCueBidTheirSuit(f);
}

bool SlamInLongSuitOverTheirFit(Force2Frame& f)
{
    if (!(CueOfTheirSuitFacing(f) && f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 11 && AdjPts >= 14 &&
          OppAgreedSuit() != 'b' && ShortAceInTheirSuit()))
        return false;
    Decide(f, '6', f.LongStrain);
    return true;
}

bool NotrumpWithTheirSuitStopped(Force2Frame& f)
{
    if (!(CueOfTheirSuitFacing(f) && NoShortSuit() && StopsOppSuit(false))) return false;
    Decide(f, '1', 't');
    return true;
}

// Their suit unstopped: a splinter with a good long suit, else the long
// suit or the first suit.
bool SuitWithTheirSuitOpen(Force2Frame& f)
{
    if (!(CueOfTheirSuitFacing(f) && !StopsOppSuit(false))) return false;
    const WideChar level = ContractLevelChar();
    if (f.FirstLen >= 2 && f.FirstLen <= 3 && f.LongLen >= 6 && RankAt(f.LongSuit, 2) == kKing &&
        IsConvOn("SplinterF") && level <= '2' && HasShortSuit() && AdjPts >= 13) {
        SplinterJump(f, HasVoid() ? SuitOfLength(0) : SuitOfLength(1));
        SetSideAgreedSuit(f.LongStrain);
    } else if (f.FirstLen <= 3 && f.LongSuit != 0 && f.LongStrain != f.OppLastSuit) {
        Decide(f, '1', f.LongStrain);
    } else if (f.FirstLen >= 4) {
        Decide(f, '1', f.First.Strain);
    }
    return true;
}

bool FirstSuitAfterStrongTwo(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && f.OppLastSuit == ' ' && !IsGameReached() && f.Last.Strain == f.Agreed &&
          f.First.Strain != f.Agreed && IsConvOn("ACOLF") && SideOpenedStrongTwo()))
        return false;
    const bool firstFit = f.FirstLen >= 3 || (f.FirstLen == 2 && RankAt(FirstSuit(f), 1) >= kJack);
    if (f.Agreed < f.First.Strain && ContractLevelChar() < '4' && firstFit) {
        SetSideAgreedSuit(f.First.Strain);
        Decide(f, kLevelKept, f.First.Strain);
    } else {
        Decide(f, kLevelKept, f.Agreed);
    }
    return true;
}

// Their bid over the side's first suit: a second five-card suit, the four
// of a 5-4, a long major, notrump with their suit held, a long minor.
bool ShowShapeOverTheirSuit(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() < '4' && f.First.Strain == f.OppLastSuit)) return false;
    const WideChar secondFive = SecondFiveCardSuit();
    const bool twoSuiter = TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0' ||
                           (f.LongLen >= 6 && secondFive != '0');
    const WideChar fourOf54 = IsFiveFour() ? FourCardSuitOf54() : '0';
    if (twoSuiter && secondFive != '0' && secondFive != f.OppLastSuit)
        Decide(f, '1', secondFive);
    else if (fourOf54 != '0')
        Decide(f, '1', fourOf54);
    else if (LongSuitMajor(f))
        Decide(f, '1', f.LongStrain);
    else if (StopsOppSuit(true))
        Decide(f, '1', 't');
    else if (LongSuitMinor(f))
        Decide(f, '1', f.LongStrain);
    return true;
}

bool MinorSlamTryAfterJump(Force2Frame& f)
{
    if (!(IsMinorStrain(f.Agreed) && SideJumpBid() && ContractLevelChar() == '3' && IsGameReached() &&
          TotalPts >= 19 && !HasSingleton()))
        return false;
    if (CountAces() == 4) {
        Decide(f, AdjPts <= 24 ? '6' : '7', f.Agreed);
        return true;
    }
    return ControlCueBid(f, kLevelKept);
}

bool AceAskAfterJump(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && SideJumpBid() && ContractLevelChar() == '3' && IsGameReached() && TotalPts >= 19 &&
          !AceAskUnsuitable()))
        return false;
    AceAsk(f);
    return true;
}

// A cue bid of the suit they opened at the three or four level (a suit only:
// over a notrump opening there is nothing to cue).
bool CueBidTheirPreempt(Force2Frame& f)
{
    const bool lastSuitGood = f.LastLen >= 5 || (f.LastLen == 4 && RankAt(f.LastSuit, 1) >= kQueen);
    if (!((f.OppFirst.Level == '3' || f.OppFirst.Level == '4') && IsSuitStrain(f.OppFirst.Strain) &&
          f.First.Strain < f.Last.Strain && lastSuitGood &&
          (StopsOppSuit(true) || LengthOf(OppFirstBidSuit()) == 0) && f.Agreed == 'b' && ContractLevelChar() < '5' &&
          AdjPts >= 13))
        return false;
    Decide(f, '1', f.OppFirst.Strain);
    ConsultManualIfOn();
    return true;
}

// Partner's cue bid of their suit, partner holding the contract: the long
// suit (a slam with the values), else a new suit, notrump or the second bid.
bool AnswerPartnersCueBid(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && PartnerCueBidTheirSuit(f) && PartnerHoldsContract() && ContractLevelChar() < '6'))
        return false;
    // Two long suits of one length leave no long strain: the new-suit answer
    // takes it.
    if (f.LongLen >= 5 && f.LongStrain != 'b' && f.LongStrain != f.OppLastSuit) {
        f.Strain = f.LongStrain;
        const bool controls = (CountAces() >= 2 && CountKings() >= 3) || (CountAces() >= 3 && CountKings() >= 2);
        if (f.LongLen >= 7 && AdjPts >= 22 && SuitOfLength(0) == f.OppLastSuit && controls) {
            Auction.NewLevel = '6';
        } else if (f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 11 && AdjPts >= 14 && OppAgreedSuit() != 'b' &&
                   ShortAceInTheirSuit()) {
            Auction.NewLevel = '6';
            if (ContractLevelChar() == '4' && f.LongStrain < ContractStrain()) MarkJumpShift(f.Strain);
        }
    } else {
        f.Strain = NewBiddableSuit();
        if (f.Strain == 'b')
            f.Strain = ContractLevelChar() < '4' && !HasVoid() && StopsOppSuit(true) ? 't' : f.Second.Strain;
    }
    f.Done = true;
    return true;
}

bool AceAskOverTheirOvercall(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && PartnerCueBidTheirSuit(f) && OppsOvercalled() && f.Last.Strain != f.First.Strain &&
          AdjPts >= 14 && CountAces() >= 2 && f.Agreed >= 'd' && IsConvOn("LmtRF") && HasSingleton() &&
          ContractLevelChar() < '4' && !HasVoid()))
        return false;
    AceAsk(f);
    return true;
}

constexpr GameForceRow kJumpShiftAndSlamRows[] = {
    AceAskWithLongAgreedSuit,   SixNotrumpOverTheirWeakTwo,   LongMajorCueBid,
    LongSuitWithShortness,      BackToPartnersMajorWhenTheyBid, RaiseOvercallingPartnersSuit,
    BackToSpadesWithHerbert,    RebidTheJumpShiftSuit,        AceAskFacingPartnersNotrump,
    AceAskWithSolidOneSuiter,   AceAskWithSevenCardSuit,      SevenCardSuitOverThreeNotrump,
    PassThreeNotrumpWithoutExtras, StrainBelowGameAfterJumpShift, SixNotrumpWithMinorAgreed,
    AceAskWithSlamPoints,       PassGameAfterJump,            NotrumpSlamOrAceAsk,
    SlamInLongSuitOverTheirFit, NotrumpWithTheirSuitStopped,  SuitWithTheirSuitOpen,
    FirstSuitAfterStrongTwo,    ShowShapeOverTheirSuit,       MinorSlamTryAfterJump,
    AceAskAfterJump,            CueBidTheirPreempt,           AnswerPartnersCueBid,
    AceAskOverTheirOvercall,
};

} // namespace

void SplinterJump(Force2Frame& f, WideChar shortSuit)
{
    const i32 step = ContractStrain() < shortSuit ? 1 : 2;
    MarkJumpShift(shortSuit);
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = shortSuit;
    if (Prefs.ASplintB) SplinterAlert = true;
    Decide(f, ContractLevelPlus(step), shortSuit);
}

// The first table: the first row that applies decides (a row may apply and
// leave nothing decided). The second is tried after it, row by row while
// nothing is decided. Partner's penalty double then stands: a pass.
Force2End Force2GameForceAnswers(Force2Frame& f)
{
    if (!(f.SideFlag && !f.Done && !SideOpenedWeakTwo())) return Force2End::GoOn;
    for (GameForceRow row : kAnswersAndRaises)
        if (row(f)) break;
    for (GameForceRow row : kJumpShiftAndSlamRows) {
        if (f.Done) break;
        row(f);
    }
    if (CallFlags[3] && LastDoubler == PartnerLetter()) DecidePass(f.Done);
    return Force2End::GoOn;
}

} // namespace kestrix::force2
