// The round-seven decider's second half, last group: the auctions in which
// the side has cue-bid below its agreed suit. After partner's jump shift
// and with every suit cued the slam is placed; otherwise the rules show
// further controls, ask for aces, bid the grand slam force, settle the six
// level over partner's bids, and close by bidding the agreed suit.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

WideChar AgreedIfNone(const Round7Frame& f, WideChar answer) { return answer == '0' ? f.Agreed : answer; }
// The king-control cue bid: within the set already begun when one was shown.
WideChar KingControlAnswer() { return AnyKingCueBid() ? KingControlInSetCueBid() : KingControlCueBid(); }
// The agreed suit ranks above the contract's strain, at the five level or
// lower, after partner's opening, the side's cue bids and nothing asked.
bool CueSequenceBelowAgreed(const Round7Frame& f)
{
    return f.SuitAgreed() && f.Agreed > ContractStrain() && ContractAtMost('5') && f.SideCue && MadeByPartner(f.First) &&
           f.StageBlank() && !HasPassed();
}

// The ace of a side suit the seat bid (third or fifth bid, never the
// partner's), cheapest first, when the opened suit is agreed.
WideChar OwnSuitAceCue(const Round7Frame& f)
{
    TCallRec sixth{};
    SideSixthBid(sixth);
    if (f.First.Level != '1' || f.Agreed != f.First.Strain) return 'b';
    for (WideChar x : {'c', 'd', 'h'}) {
        if (CardOfStrain(x, 1) != kAce || f.Agreed <= x) continue;
        if (f.Third.Strain != x && f.Fifth.Strain != x) continue;
        if (f.Second.Strain == x || f.Fourth.Strain == x || sixth.Strain == x) continue;
        return x;
    }
    return 'b';
}

void BidFixed(Round7Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    LevelFixedF = true;
    f.BidKept(strain);
}

bool JumpShiftNoKings(const Round7Frame& f)
{
    return PartnerJumpShifted() && KingsHeld() == 0 && ContractAtMost('4') && TotalPts >= 9 && AllSuitsCueBid() &&
           f.SuitAgreed() && CardOfStrain(f.Agreed, 3) != 0;
}

bool AceAskAfterJumpShiftWithoutKings(Round7Frame& f)
{
    if (!JumpShiftNoKings(f) || CardOfStrain(f.Agreed, 1) == kAce || AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.Strain);
    LevelFixedF = true;
    MakeBid(f.Strain);
    return true;
}

bool SixWithTrumpAceAfterJumpShift(Round7Frame& f)
{
    if (!JumpShiftNoKings(f) || CardOfStrain(f.Agreed, 1) != kAce) return false;
    BidFixed(f, '6', f.Agreed);
    return true;
}

bool KingCueAfterJumpShift(Round7Frame& f)
{
    if (!PartnerJumpShifted() || KingsHeld() == 0 || !ContractAtMost('5') || TotalPts < 9 || !AllSuitsCueBid()) return false;
    BidFixed(f, '1', AgreedIfNone(f, KingControlCueBid()));
    return true;
}

bool SixWithVoidInFifthBidSuit(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !f.StageBlank() || AdjPts < 21 || f.Agreed == f.Second.Strain || f.Agreed != f.Fifth.Strain)
        return false;
    if (!MadeByPartner(f.First) || !HasVoid() || !(AcesHeld() == 3 || AllSuitsCueBid()) || !ContractAtMost('5'))
        return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool SixInOpenedSuitAfterTwoOverOne(Round7Frame& f)
{
    if (!f.StageBlank() || AdjPts < 16 || HasPassed() || !SideTwoOverOne() || f.Agreed != f.First.Strain) return false;
    if (f.Agreed == f.Fifth.Strain || !AllSuitsCueBid() || f.NoSuitAgreed()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool MajorAfterJumpWithEverySuitCued(Round7Frame& f)
{
    if (IsConvOn("LmtRF") || !f.SideCue || AdjPts < 17 || f.Agreed == f.Last.Strain || !AllSuitsCueBid()) return false;
    if (!SideJumpBid() || f.Second.Level != '3' || !f.AgreedIsMajor() || CardOfStrain(f.Agreed, 1) == kAce) return false;
    if (KingsHeld() == 3) f.BidAt('7', f.Agreed);
    else f.BidAt('1', AgreedIfNone(f, KingControlInSetCueBid()));
    return true;
}

bool SixWithOneSuitUncued(Round7Frame& f)
{
    const bool low = ContractAtMost('5') || (ContractAt('6') && ContractStrain() < f.Agreed);
    if (!low || !MadeByPartner(f.First) || !f.SideCue || AdjPts < 21 || f.Agreed == f.Last.Strain) return false;
    if (SoleUncuedSuit() <= 0 || f.NoSuitAgreed() || CardOfStrain(f.Agreed, 2) != kKing || !HasShortSuit()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool GrandSlamForceAfterFourthSuit(Round7Frame& f)
{
    if (!f.SideCue || !f.StageBlank() || FourthSuitBidder != BidLetter) return false;
    if (f.Fifth.Strain == f.First.Strain || f.Fifth.Strain != f.Third.Strain || AdjPts < 17 || f.Agreed == f.Last.Strain)
        return false;
    if (!HasJumpShifted() && !SideJumpBid()) return false;
    const bool trumpsFit = Prefs.Advanced || (f.SuitAgreed() && CardOfStrain(f.Agreed, 1) >= kQueen);
    if (!IsConvOn("RKCF") && trumpsFit && ContractAtMost('5') && !(f.AgreedIsMinor() && ContractAt('5'))) {
        GrandSlamForceBidder = BidLetter;
        // The alert is an option of the preferences, not a convention of a
        // card: asking the cards for it stopped the program.
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        f.BidAt('5', 't');
        return true;
    }
    f.BidAt('1', AgreedIfNone(f, ChooseCueBid(false, true)));
    return true;
}

bool FiveAfterPartnersJumpShift(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed <= ContractStrain() || !ContractAtMost('4') || !f.SideCue) return false;
    if (!PartnerJumpShifted() || !MadeByPartner(f.First) || !f.StageBlank() || HasPassed()) return false;
    if (!HasAceAboveSideSuit() || OneUncuedSuitLeft() || !(AdjPts >= 13 || (AdjPts >= 9 && HasShortSuit()))) return false;
    if (ChooseCueBid(false, true) != '0') return false;
    const bool fromFour = ContractAt('4');
    f.BidAt('5', f.Agreed);
    if (fromFour) MarkJumpShift(f.Agreed);
    return true;
}

bool SixAfterOwnSplinter(Round7Frame& f)
{
    if (SplinterBid.Bidder != BidLetter || !IsBetween(AdjPts, 15, 17) || !CueSequenceBelowAgreed(f)) return false;
    if (!ClearControlledUncuedSuits()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool AceAskWithAcesAndKings(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed != f.First.Strain || !f.SideCue || f.First.Strain >= f.Third.Strain) return false;
    if (f.Third.Strain != f.Fifth.Strain || f.Agreed == f.Last.Strain || !f.StageBlank() || HasPassed()) return false;
    const i32 aces = AcesHeld();
    if (!(aces == 3 || (aces == 2 && (!IsConvOn("RKCF") || HasTrumpKing())))) return false;
    if (CountKings() < 3 || AceAskUnsuitable()) return false;
    ClearSideCueBid();
    bool asked = false;
    StartAceAsk(asked, f.Strain);
    MakeBid(f.Strain);
    f.Decided = true;
    return true;
}

bool AceCueWithOneSuitLeft(Round7Frame& f)
{
    if (!CueSequenceBelowAgreed(f) || SoleUncuedSuit() <= 0) return false;
    const WideChar cue = NextAceCueAbove();
    if (!IsSuitStrain(cue)) return false;
    f.BidKept(cue);
    MarkSuitCueBid(cue);
    // An alert option of the preferences, as above.
    if (Prefs.ACueBF) CueBidAlert = true;
    return true;
}

bool KingControlOrSlamWithControls(Round7Frame& f)
{
    if (!CueSequenceBelowAgreed(f) || !ClearControlledUncuedSuits()) return false;
    const WideChar answer = KingControlAnswer();
    if (answer == '0' && AdjPts >= 16 && f.Agreed == f.First.Strain && RankAt(SideFirstBidSuit(), 1) == kAce &&
        ContractAtMost('4') && !HasVoid()) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    const i32 aces = CountAces();
    if (answer == f.Agreed && AdjPts >= 19 && f.Agreed != f.First.Strain && f.GameForce && ContractAtMost('5') &&
        HasVoid() && (aces >= 2 || (aces == 1 && KingFirstOrSecond(LetterToSuit(f.Agreed))))) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    if (PartnerJumpShifted() && AdjPts >= 12 && f.First.Strain < 'h' && IsOneNotrump(f.Second) && f.Third.Level == '3' &&
        f.Agreed == f.Fourth.Strain && f.Agreed > f.Third.Strain && ClearControlledUncuedSuits() &&
        CardOfStrain(f.Third.Strain, 1) == kQueen && StrainLength(f.Agreed, 0) < StrainLength(f.Third.Strain, 0)) {
        f.BidAt('6', f.Third.Strain);
        return true;
    }
    f.BidKept(AgreedIfNone(f, answer));
    return true;
}

bool KingControlInSecondBidSuit(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !ContractAtMost('5') || f.Agreed == f.Fifth.Strain || f.Agreed == ContractStrain()) return false;
    if (!f.SideCue || !MadeByPartner(f.First) || f.Agreed == f.First.Strain || f.Agreed != f.Second.Strain) return false;
    if (f.Agreed == f.Fourth.Strain || AdjPts < 19 || !SideJumpBid() || !f.StageBlank() || HasPassed()) return false;
    if (!ClearControlledUncuedSuits()) return false;
    f.BidKept(AgreedIfNone(f, KingControlAnswer()));
    return true;
}

bool SixWithVoidAndSingleton(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed == f.Last.Strain || AdjPts < 20 || !f.SideCue || !f.StageBlank() || HasPassed())
        return false;
    if (!HasVoid() || !HasSingleton()) return false;
    if (SoleUncuedSuit() <= 0 && !ClearControlledUncuedSuits()) return false;
    if (!AcesForSlamWithTrumpKing()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool CueOverThreeNotrumpWithShortSuit(Round7Frame& f)
{
    if (f.NoSuitAgreed() || !f.StageBlank() || !f.SideCue || f.Agreed == f.Last.Strain || LongestSuitLen() >= 6) return false;
    if (!CallIs(f.Fifth, '3', 't') || !HasShortSuit() || CountAces() < 2) return false;
    f.BidAt('1', AgreedIfNone(f, ChooseCueBid(false, true)));
    return true;
}

bool SixAfterJacobyWithPartnersKingCued(Round7Frame& f)
{
    if (AdjPts < 16 || !f.AgreedIsMajor() || !f.SideCue || !IsConvOn("Jacoby2NT") || !IsTwoNotrump(f.Second)) return false;
    if (f.First.Strain != f.Third.Strain) return false;
    const i32 cued = CountCueBidSuits();
    if (!(cued >= 3 || (cued == 2 && CardOfStrain(f.Agreed, 1) != kAce)) || !PartnerKingCuedSuitWithoutAce()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool SixInMajorOverPartnersFourLevelCue(Round7Frame& f)
{
    if (!f.SideCue || !f.AgreedIsMajor() || f.Agreed >= f.Last.Strain || f.Last.Level != '4') return false;
    if (!ClearControlledUncuedSuits() || HasPassed()) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool PassMinorSlamInNotrump(Round7Frame& f)
{
    if (!f.AgreedIsMinor() || !f.StageBlank() || HasPassed() || !f.SideCue || f.Last.Strain != 't' || f.Last.Level < '6')
        return false;
    f.PassNow();
    return true;
}

bool PassPartnersSlamInOpenedSuit(Round7Frame& f)
{
    if (!f.SideCue || f.NoSuitAgreed() || f.Agreed >= f.Last.Strain || !f.StageBlank() || HasPassed()) return false;
    TCallRec sixth{};
    SideSixthBid(sixth);
    if (sixth.Strain != f.Agreed || !CallIs(f.Last, '6', f.First.Strain) || !MadeByPartner(f.First)) return false;
    f.PassNow();
    return true;
}

bool GrandOverPartnersSplinterSlam(Round7Frame& f)
{
    if (!f.SideCue || f.NoSuitAgreed() || f.Agreed <= f.Last.Strain || !f.StageBlank() || HasPassed()) return false;
    if (f.Last.Level != '6' || SplinterBid.Bidder != PartnerLetter() || !HasTrumpQueen() || !KingOrVoidInEverySuit())
        return false;
    f.BidAt('7', f.Agreed);
    return true;
}

bool MinorSlamWithShortnessOutsidePartnersSuit(Round7Frame& f)
{
    if (!f.AgreedIsMinor() || !f.StageBlank() || !f.SideCue || f.Agreed == f.Last.Strain || LongestSuitLen() > 6) return false;
    if (f.Fifth.Level != '3' || CountAces() < 2) return false;
    const bool shortness = HasVoid() ? SuitOfLength(0) != f.Last.Strain
                                     : HasSingleton() && SuitOfLength(1) != f.Last.Strain;
    if (!shortness || Round7Frame::ExaminedCard(1) == kAce) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

// The longest suit is a minor of at most six cards, no void, and the
// examined suit is not headed by the ace.
bool ModestMinorHandWithoutVoid(const Round7Frame& f)
{
    return LongestSuitLen() <= 6 && IsMinorStrain(f.LongLetter) && !HasVoid() && Round7Frame::ExaminedCard(1) != kAce;
}

bool AceCueInOwnSuitBelowMajor(Round7Frame& f)
{
    if (!ContractBelow('6') || !f.AgreedIsMajor() || !f.StageBlank() || !f.SideCue || f.Agreed == f.Last.Strain) return false;
    if (!MadeByPartner(f.First) || AdjPts < 13 || f.Fifth.Level != '4' || !ModestMinorHandWithoutVoid(f)) return false;
    if (ClearControlledUncuedSuits()) return false;
    const WideChar cue = OwnSuitAceCue(f);
    if (!IsSuitStrain(cue)) return false;
    f.BidKept(cue);
    return true;
}

bool SixNotrumpWithMinorAgreed(Round7Frame& f)
{
    if (!f.AgreedIsMinor() || !f.StageBlank() || !f.SideCue || f.Agreed == f.Last.Strain || !MadeByPartner(f.First))
        return false;
    if (HCP < 16 || f.Fifth.Level != '3' || !ModestMinorHandWithoutVoid(f) || !ClearControlledUncuedSuits()) return false;
    f.BidAt('6', 't');
    return true;
}

// The closing rule: once its guard holds it always bids the agreed suit,
// at the level its first fitting branch gives.
bool AgreedSuitToClose(Round7Frame& f)
{
    if (f.NoSuitAgreed() || ContractIs('6', f.Agreed) || !f.StageBlank() || HasPassed()) return false;
    const bool minor = f.AgreedIsMinor();
    if (ContractAt('4') && f.GameForce && minor && f.Agreed > f.Last.Strain) {
        f.BidAt('5', f.Agreed);
        MarkJumpShift(f.Agreed);
        return true;
    }
    if (ReverseMade && ContractAt('5') && f.SideCue && minor && f.Agreed != ContractStrain() &&
        !ClearControlledUncuedSuits() && f.Last.Strain != 't' && RankAt(SideLastCallSuit(), 1) == kAce &&
        RankAt(SideLastCallSuit(), 3) == 0 && AdjPts >= 15 && HasAceForCueBid()) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    if (ContractAt('5') && f.SideCue && SideFirstBidStrongTwo() && f.Agreed != ContractStrain() &&
        (TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton())) && AdjPts >= 13 &&
        SoleUncuedSuit() >= 2) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    if (!ReverseMade && f.SideCue && minor && f.Agreed != ContractStrain() && f.Agreed != f.Last.Strain &&
        f.Last.Strain != 't' && AdjPts >= 18 && CountAces() >= 2 && CardOfStrain(f.Agreed, 2) >= kQueen &&
        NegDoubler == BidLetter && !AceAskUnsuitable()) {
        f.AskForAces();
        return true;
    }
    if (f.GameForce && f.SideCue &&
        ((ContractBelow('4') && minor && f.Agreed < f.Last.Strain) || (ContractAtMost('4') && SideTwoOverOne()))) {
        const WideChar cue = ChooseCueBid(false, true);
        if (cue == '0') {
            ContinueSlamConv(f.Decided);
            return true;
        }
        f.BidKept(cue);
        return true;
    }
    if (ContractBelow('5') && f.SideCue && f.Agreed != ContractStrain() && AdjPts >= 13 && CountCueBidSuits() >= 2 &&
        HasAceAboveSideSuit() && Round7Frame::ExaminedCard(1) < kAce) {
        f.BidAt('6', f.Agreed);
        return true;
    }
    if (ContractBelow('4') && !f.GameForce && f.SideCue && minor && AdjPts >= 15 && FourthSuitBidder == BidLetter &&
        IsMajorStrain(f.LongLetter) && f.LongLetter == f.Last.Strain && PartnerHoldsContract() &&
        Round7Frame::ExaminedCard(3) == kJack && Round7Frame::ExaminedCard(5) != 0) {
        SetSideAgreedSuit(f.LongLetter);
        f.BidKept(f.LongLetter);
        return true;
    }
    f.BidKept(f.Agreed);
    return true;
}

} // namespace

bool Round7CueBidAndSlamPlacementRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {
        AceAskAfterJumpShiftWithoutKings, SixWithTrumpAceAfterJumpShift,   KingCueAfterJumpShift,
        SixWithVoidInFifthBidSuit,        SixInOpenedSuitAfterTwoOverOne,  MajorAfterJumpWithEverySuitCued,
        SixWithOneSuitUncued,             GrandSlamForceAfterFourthSuit,   FiveAfterPartnersJumpShift,
        SixAfterOwnSplinter,              AceAskWithAcesAndKings,          AceCueWithOneSuitLeft,
        KingControlOrSlamWithControls,    KingControlInSecondBidSuit,      SixWithVoidAndSingleton,
        CueOverThreeNotrumpWithShortSuit, SixAfterJacobyWithPartnersKingCued, SixInMajorOverPartnersFourLevelCue,
        PassMinorSlamInNotrump,           PassPartnersSlamInOpenedSuit,    GrandOverPartnersSplinterSlam,
        MinorSlamWithShortnessOutsidePartnersSuit, AceCueInOwnSuitBelowMajor, SixNotrumpWithMinorAgreed,
        AgreedSuitToClose};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
