// The round-eight decider's second half: answers after this seat's jump
// shift, grand slams after a strong two-bid, the grand slam force, the
// second-round control cue bids and the contract placed at six or seven in
// the agreed suit, then the closing pass.
#include "bidding/common/hand_tests.h"
#include "bidding/common/king_controls_covered.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_hcp.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round8_decider_frame.h"
#include "bidding/responses/entries.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

bool CueWithAgreedSuitElsewhere(const Round8Frame& f) { return f.SuitAgreed() && f.SideCue && f.Agreed != f.Last.Strain; }
bool CueWithAgreedSuitLast(const Round8Frame& f) { return f.SuitAgreed() && f.SideCue && f.Agreed == f.Last.Strain; }
bool MadeFirstBid(const Round8Frame& f) { return MadeByBidder(f.First); }

// ---- Asks and the side's round counter ----

bool AgreedSuitAfterPartnersJumpShift(Round8Frame& f)
{
    if (f.NoSuitAgreed() || SideRound() <= 8 || !PartnerJumpShifted() || f.StageBlank() || !f.SideCue) return false;
    if (TotalPts >= 13) return false;
    f.BidKept(f.Agreed);
    SlamConvUsedF = true;
    return true;
}

bool PassAfterOwnJumpShiftInAgreedSuit(Round8Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed != f.Last.Strain || SideRound() <= 9 || !HasJumpShifted()) return false;
    if (f.StageBlank() || !f.SideCue) return false;
    f.PassAndEnd();
    return true;
}

bool AceAnswerAfterOwnJumpShift(Round8Frame& f, ConvName conv, WideChar strain)
{
    if (!HasJumpShifted() || f.NoSuitAgreed() || !IsConvOn(conv) || !CallIs(f.Last, '4', strain)) return false;
    AnswerAceAsk();
    f.Decided = true;
    return true;
}
bool BlackwoodAnswerAfterOwnJumpShift(Round8Frame& f) { return AceAnswerAfterOwnJumpShift(f, "BlackWoodF", 't'); }
bool GerberAnswerAfterOwnJumpShift(Round8Frame& f) { return AceAnswerAfterOwnJumpShift(f, "GerberF", 'c'); }

// ---- Grand slams after a strong two-bid ----

bool StrongTwoGrandHand(const Round8Frame& f)
{
    if (!f.StageBlank() || !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF") || !SideFirstBidStrongTwo()) return false;
    if (f.NoSuitAgreed() || LosingTricksX2() > 4) return false;
    return ClearControlledUncuedSuits() && KingOrVoidInEverySuit() && QueenOrVoidInThreeSuits();
}

bool StrongTwoGrandOverSixDiamonds(Round8Frame& f)
{
    if (!StrongTwoGrandHand(f) || !CallIs(f.Last, '6', 'd')) return false;
    f.BidAt('7', f.Agreed);
    return true;
}

bool StrongTwoGrandOverSixClubs(Round8Frame& f)
{
    if (!StrongTwoGrandHand(f) || !CallIs(f.Last, '6', 'c')) return false;
    if (f.Agreed == 'c') f.PassAndEnd();
    else f.BidAt('1', f.Agreed);
    return true;
}

// ---- Grand slam force and second-round controls ----

// Trumps worth asking about: the jack second, or one honour of the queen or
// better with nothing else above the jack.
bool TrumpsWantGrandForce(WideChar agreed)
{
    const i32 second = CardOfStrain(agreed, 2), third = CardOfStrain(agreed, 3);
    return second == kJack || (second >= kQueen && third < kQueen);
}

bool GrandSlamForceAfterControls(Round8Frame& f)
{
    if (Prefs.Basic || !f.StageBlank() || !ContractAtMost('5') || f.Agreed != f.Last.Strain) return false;
    if (!IsMajorStrain(f.Agreed) || !f.SideCue || !KingCuesBelowTrumps() || !TrumpsWantGrandForce(f.Agreed)) return false;
    if (CardOfStrain(f.Agreed, 6) == 0 || !AllSuitsCueBid()) return false;
    f.BidAt('5', 't');
    GrandSlamForceBidder = BidLetter;
    if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    return true;
}

bool SmallSlamWithSecondRoundControls(Round8Frame& f)
{
    if (!AdvancedLevel() || f.NoSuitAgreed() || !ContractAtMost('5') || !f.StageBlank() || !f.SideCue) return false;
    if (!AllSuitsCueBid() || !HasKingControls()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

// The advanced round-eight cue-bid auctions after a first bid above the one
// level with the agreed suit still open for a call.
bool AdvancedCueAuctionOpen(const Round8Frame& f, bool sixAllowed)
{
    if (!AdvancedLevel() || SideRound() != 8 || f.NoSuitAgreed() || !f.SideCue) return false;
    return f.Agreed != f.Last.Strain || (sixAllowed ? ContractAtMost('6') : ContractBelow('6'));
}

bool KingCueOrSlamAfterAllCues(Round8Frame& f)
{
    if (f.First.Level == '1' || !AdvancedCueAuctionOpen(f, false) || !AllSuitsCueBid() || !AnyKingCueBid()) return false;
    const WideChar king = KingControlInSetCueBid();
    if (king != '0' && !(IsSuitStrain(king) && king < f.Agreed)) return false;
    if (KingControlsCovered()) f.BidAt(HasTrumpQueen() ? '7' : '6', f.Agreed);
    else if (king == '0') f.BidAt('6', f.Agreed);
    else f.BidKept(king);
    return true;
}

bool GrandWithKingsAndTrumpQueen(Round8Frame& f)
{
    if (f.First.Level <= '1' || !AdvancedCueAuctionOpen(f, true)) return false;
    if (!(AdjPts >= 27 || (AdjPts >= 24 && HasShortSuit()))) return false;
    if (!AllSuitsCueBid() || !(HasKingControls() || KingControlsCovered()) || !HasTrumpQueen()) return false;
    f.BidAt('7', f.Agreed);
    return true;
}

bool ThirdKingCueBid(Round8Frame& f)
{
    if (f.First.Level == '1' || !AdvancedCueAuctionOpen(f, false) || !AllSuitsCueBid() || !AnyKingCueBid()) return false;
    if (!IsSuitStrain(KingControlInSetCueBid())) return false;
    const WideChar second = KingControlInSetCueBid();
    if (!IsSuitStrain(second) || second >= f.Agreed) return false;
    const WideChar third = KingControlInSetCueBid();
    f.BidAt('1', third == '0' ? f.Agreed : third);
    return true;
}

bool GrandSlamForceAnswered(Round8Frame& f)
{
    if (!IsPartnerLetter(FourthSuitBidder) || !f.StageBlank() || !CallIs(f.Last, '5', 't')) return false;
    if (!IsPartnerLetter(GrandSlamForceBidder) || f.NoSuitAgreed()) return false;
    GrandSlamForceReply(f.Strain, f.Decided);
    f.Decided = true;
    return true;
}

bool SlamOrKingCueInOpenersSecondSuit(Round8Frame& f)
{
    if (!CueWithAgreedSuitElsewhere(f) || !MadeFirstBid(f)) return false;
    if (f.Agreed == f.First.Strain || f.Agreed == f.Fourth.Strain || f.Agreed != f.Second.Strain) return false;
    if (!SideJumpBid() || !(AdjPts >= 16 || (AdjPts >= 13 && HasShortSuit()))) return false;
    if (!AllSuitsCueBid() || !AnyKingCueBid()) return false;
    if (AdjPts < 15 || (AdjPts < 20 && NoShortSuit())) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    const WideChar king = KingControlInSetCueBid();
    f.BidKept(king == '0' ? f.Agreed : king);
    return true;
}

bool SecondRoundCueAfterThreeNotrump(Round8Frame& f)
{
    if (!CueWithAgreedSuitElsewhere(f) || !ContractBelow('6') || !CallIs(f.Fifth, '3', 't')) return false;
    if (ChooseCueBid(false, true) != '0' && ChooseCueBid(false, true) != f.Agreed) return false;
    if (CountCueBidSuits() != 2) return false;
    const WideChar cue = SecondRoundCueBid();
    if (!IsSuitStrain(cue)) return false;
    f.BidKept(cue);
    ExtraCallMade = true;
    return true;
}

bool GrandAfterJumpRebidWithShortness(Round8Frame& f)
{
    if (!SideJumpBid() || f.First.Strain != f.Second.Strain || !CueWithAgreedSuitElsewhere(f)) return false;
    if (AdjPts < 16 || !HasShortSuit() || f.Agreed != f.Fifth.Strain) return false;
    if (!AllSuitsCueBid() || CountKings() < 2) return false;
    f.BidAt('7', f.Agreed);
    return true;
}

bool RepeatStrongerCueInTwoOverOne(Round8Frame& f)
{
    if (f.NoSuitAgreed() || !ContractBelow('5') || f.Agreed != f.First.Strain || !IsMajorStrain(f.Agreed)) return false;
    if (f.First.Strain <= f.Third.Strain || !f.SideCue || AdjPts < 20 || f.Agreed == f.Last.Strain) return false;
    if (!AllSuitsCueBid() || !SideTwoOverOne() || !VoidOrSmallSingleton()) return false;
    if (CardOfStrain(f.Second.Strain, 2) != 0) return false;
    const WideChar contract = ContractStrain();
    if (contract != f.Third.Strain || contract != f.Fifth.Strain) return false;
    if (SuitHCP(LetterToSuit(contract)) < SuitHCP(LetterToSuit(f.First.Strain))) return false;
    f.BidKept(f.Last.Strain);
    return true;
}

bool MajorSlamWithAcesAndShortness(Round8Frame& f)
{
    if (f.Agreed != f.First.Strain || !IsMajorStrain(f.Agreed) || !f.SideCue || AdjPts < 18) return false;
    if (f.Agreed == f.Last.Strain || !AcesForSlamWithTrumpKing()) return false;
    if (!(SideTwoOverOne() || PartnerJumpShifted()) || !VoidOrSmallSingleton()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool AceAskWithUncontrolledSuit(Round8Frame& f)
{
    if (f.NoSuitAgreed() || !MadeFirstBid(f) || TotalPts < 19 || !f.SideCue || f.Agreed == f.Last.Strain) return false;
    if (f.Last.Level != '4' || PartnerJumpShifted() || HasJumpShifted() || ClearControlledUncuedSuits()) return false;
    if (CountAces() < 3 || !SideTwoOverOne() || HasVoid()) return false;
    f.AskForAces();
    return true;
}

// The first singleton's suit not yet cue-bid, or else the first void's.
bool ShortSuitStillUncued()
{
    if (HasSingleton() && IsSuitUncued(FirstSingletonStrain())) return true;
    return HasVoid() && IsSuitUncued(SuitOfLength(0));
}

bool SlamAfterPartnersFourthSuit(Round8Frame& f)
{
    if (!AdvancedLevel() || !CueWithAgreedSuitElsewhere(f) || !ContractAt('5')) return false;
    if (!IsPartnerLetter(FourthSuitBidder) || CardOfStrain(f.Agreed, 5) == 0 || AdjPts < 17 || f.Agreed <= 'c') return false;
    if (!AcesForSlamWithTrumpKing() || !ShortSuitStillUncued() || !FirstDoubletonCueBid()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool KeyCardAskWithThreeAces(Round8Frame& f)
{
    if (!CueWithAgreedSuitElsewhere(f) || !ContractAt('4') || !ClearControlledUncuedSuits()) return false;
    if (HasTrumpKing() || HasTrumpQueen() || CountAces() != 3 || AdjPts < 22) return false;
    if (!IsMajorStrain(f.Agreed) || HasVoid() || !IsConvOn("RKCF")) return false;
    f.AskForAces();
    return true;
}

// The level of the agreed suit when the cue-bid auction ends here: the
// first line that applies; each calls the uncued-suit clearing anew.
WideChar AgreedSuitLevelAfterCues(const Round8Frame& f)
{
    if (ContractBelow('6') && MadeFirstBid(f) && AdjPts >= 22 && ClearControlledUncuedSuits() && HasShortSuit())
        return '6';
    if (ContractBelow('6') && MadeFirstBid(f) && f.Agreed == f.Third.Strain && f.Agreed == f.Second.Strain &&
        f.Agreed != f.First.Strain && AdjPts >= 13 && ClearControlledUncuedSuits() && f.Fourth.Strain != 't')
        return '6';
    if (ContractBelow('5') && PartnerHoldsContract() && ContractStrain() != f.Agreed && MadeFirstBid(f) &&
        AdjPts >= 16 && f.Agreed <= 'd' && ClearControlledUncuedSuits() && HasTrumpKing() &&
        CardOfStrain(f.Agreed, 6) != 0 && SideTwoOverOne() && f.Agreed != f.Second.Strain &&
        f.Fourth.Strain == f.Last.Strain && CardOfStrain(f.Last.Strain, 3) == 0)
        return '6';
    if (ContractAt('5') && MadeFirstBid(f) && AdjPts >= 21 && ClearControlledUncuedSuits() && HasVoid() &&
        HasTrumpKing() && HasTrumpQueen() && f.Fourth.Strain == f.Sixth.Strain &&
        CardOfStrain(f.Last.Strain, 1) == kAce && CountKings() >= 1)
        return '7';
    return '1';
}

bool AgreedSuitAfterCues(Round8Frame& f)
{
    if (!CueWithAgreedSuitElsewhere(f)) return false;
    f.BidAt(AgreedSuitLevelAfterCues(f), f.Agreed);
    return true;
}

// ---- Raises of partner's return to the agreed suit ----

bool RaiseAfterBothJumpShifts(Round8Frame& f)
{
    if (f.NoSuitAgreed() || !MadeFirstBid(f) || TotalPts < 19 || !f.SideCue || !CallIs(f.Last, '5', f.Agreed)) return false;
    if (!PartnerJumpShifted() || !HasJumpShifted() || !ClearControlledUncuedSuits()) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

// Every uncued suit controlled, or else one left with the shortness the
// caller accepts.
bool UncuedSuitsCovered(bool shortnessAccepted)
{
    return ClearControlledUncuedSuits() || (SoleUncuedSuit() > 0 && shortnessAccepted);
}

bool SlamAfterTakeoutDoubleAuction(Round8Frame& f)
{
    if (!CueWithAgreedSuitLast(f) || !ContractAtMost('5') || AdjPts < 19 || !TkOutDblMade) return false;
    if (!UncuedSuitsCovered(HasShortSuit())) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool SlamAfterTwoOverOneCues(Round8Frame& f)
{
    if (!CueWithAgreedSuitLast(f) || !SideTwoOverOne() || !MadeFirstBid(f) || !ContractAtMost('5')) return false;
    if (AdjPts < 23) return false;
    if (!UncuedSuitsCovered(HasVoid() || HasSingletonNotHonour() || (HasSingletonKQJ() && AdjPts >= 26))) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool SlamWithKingCuesAndShortness(Round8Frame& f)
{
    // Without an agreed suit the return to it names no strain to bid: the
    // rule keeps to auctions with a suit agreed.
    if (f.NoSuitAgreed()) return false;
    if (!f.SideCue || !ContractBelow('6') || f.Agreed != f.Last.Strain || !AnyKingCueBid() || !HasShortSuit()) return false;
    if (AdjPts < 18 || (HasSingletonKQJ() && AdjPts < 20) || !ClearControlledUncuedSuits()) return false;
    const bool grand = AdjPts >= 26 && HasTrumpQueen() && CountKings() >= 2 && HasVoid();
    f.BidAt(grand ? '7' : '6', f.Agreed);
    return true;
}

bool LongSuitSlamAfterGerber(Round8Frame& f)
{
    if (f.SuitAgreed() || f.LongLen < 6 || RankAt(f.LongSuit, 3) < kTen || GerberAsker != BidLetter) return false;
    if (!CallIs(f.Fourth, '3', 't') || !SideTwoOverOne()) return false;
    const bool strong = (HasVoid() && AdjPts >= 16) || (HasSingleton() && AdjPts >= (HasSingletonKQJ() ? 20 : 18));
    if (!strong) return false;
    f.BidAt('6', f.LongLetter);
    return true;
}

bool SlamAfterJumpRebidAboveSecondSuit(Round8Frame& f)
{
    if (!CueWithAgreedSuitLast(f) || !MadeFirstBid(f) || !ContractAtMost('5') || AdjPts < 19 || !SideJumpBid()) return false;
    if (f.Second.Level != '1' || f.Fourth.Level != '3' || f.Agreed <= f.Third.Strain) return false;
    if (!UncuedSuitsCovered(HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 21)))) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool SlamAfterStrongTwoWithVoid(Round8Frame& f)
{
    if (!CueWithAgreedSuitLast(f) || !MadeFirstBid(f) || !ContractAt('5') || AdjPts < 25) return false;
    if (!SideOpenedWeakTwo() || !SideFirstBidStrongTwo() || SideStrongTwoAuction()) return false;
    if (!ClearControlledUncuedSuits() || !HasVoid()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool NotrumpSlamWhenBalanced(Round8Frame& f)
{
    if (!CueWithAgreedSuitLast(f) || !MadeFirstBid(f) || !ContractAt('6') || HCP < 14) return false;
    if (SideOpenedWeakTwo() || f.LongLen >= 5 || !IsBalanced()) return false;
    if (IsBlankLetter(f.Sixth.By) || f.Sixth.Strain == 't' || CardOfStrain(f.Sixth.Strain, 2) != kKing) return false;
    f.BidKept('t');
    return true;
}

} // namespace

void Round8ControlBidAndSlamPlacementRules(Round8Frame& f)
{
    static constexpr RuleOf<Round8Frame> kRules[] = {
        AgreedSuitAfterPartnersJumpShift, PassAfterOwnJumpShiftInAgreedSuit, BlackwoodAnswerAfterOwnJumpShift,
        GerberAnswerAfterOwnJumpShift,    StrongTwoGrandOverSixDiamonds,     StrongTwoGrandOverSixClubs,
        GrandSlamForceAfterControls,      SmallSlamWithSecondRoundControls,  KingCueOrSlamAfterAllCues,
        GrandWithKingsAndTrumpQueen,      ThirdKingCueBid,                   GrandSlamForceAnswered,
        SlamOrKingCueInOpenersSecondSuit, SecondRoundCueAfterThreeNotrump,   GrandAfterJumpRebidWithShortness,
        RepeatStrongerCueInTwoOverOne,    MajorSlamWithAcesAndShortness,     AceAskWithUncontrolledSuit,
        SlamAfterPartnersFourthSuit,      KeyCardAskWithThreeAces,           AgreedSuitAfterCues,
        RaiseAfterBothJumpShifts,         SlamAfterTakeoutDoubleAuction,     SlamAfterTwoOverOneCues,
        SlamWithKingCuesAndShortness,     LongSuitSlamAfterGerber,           SlamAfterJumpRebidAboveSecondSuit,
        SlamAfterStrongTwoWithVoid,       NotrumpSlamWhenBalanced};
    SideFourthBid(f.Fourth);
    SideFifthBid(f.Fifth);
    SideSixthBid(f.Sixth);
    if (TryUntilOneFires(f, kRules)) return;
    // Nothing fired: the seat passes, unless its pass already stands.
    if (SeatJustPassed()) return;
    PassBid();
    CountPass();
}

} // namespace kestrix::late_rounds
