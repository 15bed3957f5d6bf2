// The third call of a hand with two long suits of equal length. When
// partner's last call is a major or notrump in the upper suit or in the
// hand's other four-card suit, a level phase (slam moves, the answer to
// their game, penalty doubles, jumps) is followed by a strain phase that
// picks the strain. Otherwise: redoubles and competitive raises, the answer
// after a modern 2NT, slam moves, a new-suit group that picks a second suit
// and its level, and a last group of competitive calls.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool OneTwoNotrump(const TCallRec& c, WideChar level) { return c.Level == level && c.Strain == 't'; }
bool SplinterRecorded() { return SplinterBid.Bidder != ' ' && SplinterBid.Bidder != 0; }

// The call is made here; the side's third bid is kept only where a rule says.
void MakeNow(ThirdCallState& s, bool storeThirdBid)
{
    s.Decided = true;
    MakeBid(s.CallStrain);
    if (storeThirdBid) StoreSideThirdBid();
    s.Ended = true;
}
void DoubleNow(ThirdCallState& s)
{
    MarkPenaltyDbl();
    DoubleCall(s);
}

// =====================================================================
// Partner's last call in the upper long suit or the other four-card suit.
// =====================================================================

// The level phase ends in one of three ways.
enum class Level { Ended, StrainPhase, NotApplied };

Level SlamMoveWithSingleton(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Level == '4' || !(AdjPts >= 22 || (TotalPts >= 19 && !PartnerIsPassedHand()))) return Level::NotApplied;
    if (v.OppFirst.Level >= '2' || v.TopLongLetter != v.OwnLast.Strain || ContractLevelChar() > '4') return Level::NotApplied;
    if (!HasSingleton() || AceAskUnsuitable()) return Level::NotApplied;
    if (TotalPts >= 23) {
        StartAceAsk(s.Decided, s.CallStrain);
        MakeNow(s, true);
        return Level::Ended;
    }
    const WideChar cue = CheapestUncuedSuitBelow();
    if (!IsConvOn("HelpSuitGF") && v.OppLastStrain == ' ' && IsMajorStrain(v.AgreedStrain) && TotalPts < 22 &&
        RankIn(v.AgreedStrain, 2) < kTen && CountAces() == 3 && cue != 'b') {
        Auction.NewLevel = cue == 's' ? '4' : '1';
        s.CallStrain = cue;
        MakeNow(s, true);
        return Level::Ended;
    }
    return Level::NotApplied;
}

Level AnswerTheirGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsGameReached() || TotalPts < 13 || ContractDoubled() || PartnerHoldsContract() || BidderHoldsContract())
        return Level::NotApplied;
    const WideChar other = OtherFiveCardSuit();
    if (AdjPts >= 22 && !PartnerIsPassedHand() && (v.LongLen >= 6 || other != 'b')) {
        s.CallStrain = v.LongLen >= 6 ? v.LongLetter : other;
        MakeNow(s, false);
        return Level::Ended;
    }
    if (v.AgreedStrain != 'b' && v.AgreedStrain > ContractStrain() &&
        (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && ContractStrain() < v.OwnLast.Strain)) && AdjPts >= 16 &&
        v.OwnLast.Level == '4' && (v.OppFirst.Level >= '4' || (v.OppFirst.Level == '3' && AdjPts >= 19))) {
        s.CallStrain = v.AgreedStrain;
        MakeNow(s, false);
        return Level::Ended;
    }
    if (ContractLevelChar() == '4' && v.OppFirst.Level == '4' && IsMajorStrain(v.AgreedStrain) && v.AgreedStrain > ContractStrain() &&
        AdjPts >= 15 && !HoldsCard(OppFirstBidSuit(), 3)) {
        s.CallStrain = v.AgreedStrain;
        MakeNow(s, false);
        return Level::Ended;
    }
    DoubleNow(s);
    return Level::Ended;
}

Level AceAskShortInTheirSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Level != '4' || v.OppFirst.Level < '2' || v.AgreedStrain == 'b' || AdjPts < 22) return Level::NotApplied;
    if (SuitOfLength(1) != v.OppFirst.Strain || (HasSingletonKQJ() && AdjPts < 25) || AceAskUnsuitable())
        return Level::NotApplied;
    StartAceAsk(s.Decided, s.CallStrain);
    return Level::StrainPhase;
}

Level OvercallerCuesAVoidAtGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsGameReached() || SideOvercaller() != BidLetter || v.AgreedStrain == 'b') return Level::NotApplied;
    if (!(CountAces() >= 2 || (CountAces() == 1 && RankIn(v.AgreedStrain, 1) != kAce))) return Level::NotApplied;
    if (!HasVoid() || SuitOfLength(0) != v.OppLastStrain) return Level::NotApplied;
    const WideChar cue = AceControlCueBid();
    // With nothing to cue there is no call to make here.
    if (cue == '0') return Level::NotApplied;
    s.CallStrain = cue;
    MarkSideCueBid();
    SetSideCallFlag();
    MakeNow(s, true);
    return Level::Ended;
}

// A cue bid of the next control, or the agreed strain when there is none.
void CueOrAgreed(ThirdCallState& s, bool jumpWithoutCue)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        if (jumpWithoutCue) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        s.CallStrain = s.V.AgreedStrain;
    } else {
        s.CallStrain = cue;
        MarkSideCueBid();
    }
}

Level VoidAndTwoAces(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() >= '4' || !IsMajorStrain(v.AgreedStrain) || AdjPts < 22 || !HasVoid() || CountAces() < 2)
        return Level::NotApplied;
    if (v.OppFirst.By != ' ' && SuitOfLength(0) != v.OppFirst.Strain) return Level::NotApplied;
    const WideChar cue = AceControlCueBid();
    if (IsConvOn("HelpSuitGF") && ContractLevelChar() == '2') {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    if (cue == '0') {
        s.CallStrain = v.AgreedStrain;
    } else {
        s.CallStrain = cue;
        MarkSideCueBid();
    }
    return Level::StrainPhase;
}

Level ThreeLevelInvitation(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMajorStrain(v.AgreedStrain) || AdjPts < 16 || AdjPts > 18 || ContractLevelChar() > '3') return Level::NotApplied;
    Auction.NewLevel = '3';
    return Level::StrainPhase;
}

Level CueAVoidBelowGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' || AdjPts < 22 || ContractLevelChar() > '2' || OppMadeTakeoutDbl()) return Level::NotApplied;
    const bool voidInTheirs = v.OppLastStrain != ' ' && SuitOfLength(0) == v.OppLastStrain;
    const bool voidUncontested = v.OppLastStrain == ' ' && !IsConvOn("HelpSuitGF") && HasVoid();
    if (!voidInTheirs && !voidUncontested) return Level::NotApplied;
    if (!(CountAces() >= 2 || (v.AgreedStrain != 'c' && CountAces() == 1 && HasTrumpKing()))) return Level::NotApplied;
    CueOrAgreed(s, true);
    return Level::StrainPhase;
}

Level HelpSuitTryInVoid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMajorStrain(v.AgreedStrain) || AdjPts < 23 || AdjPts > 27 || ContractLevelChar() != '2' || v.OppFirst.By != ' ')
        return Level::NotApplied;
    if (!HasVoid() || CountAces() != 3 || TwoOrMoreVoids() || HasSingleton() || !IsConvOn("HelpSuitGF") ||
        !HasTrumpKing())
        return Level::NotApplied;
    s.CallStrain = SuitOfLength(0);
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
    return Level::StrainPhase;
}

Level OtherFiveCardSuitWithControls(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 19 || v.AgreedStrain == 'b' || CountAces() != 3 || ContractLevelChar() > '2' || !HasTrumpKing())
        return Level::NotApplied;
    if (!HasSingleton() || (HasSingletonKQJ() && AdjPts < 24)) return Level::NotApplied;
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b') return Level::NotApplied;
    s.CallStrain = other;
    MakeNow(s, true);
    return Level::Ended;
}

Level DoubleTheirRunOut(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMajorStrain(v.AgreedStrain) || HCP < 13 || ContractLevelChar() < '3' || PartnerHoldsContract() || ContractDoubled())
        return Level::NotApplied;
    if (v.SecondBidder != PartnerLetter() || v.OppFirst.Strain != v.OppLastStrain || v.OppFirst.Strain != ContractStrain())
        return Level::NotApplied;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return Level::NotApplied;
    DoubleNow(s);
    return Level::Ended;
}

Level GameOrSlamInTheMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMajorStrain(v.AgreedStrain) || AdjPts < 19) return Level::NotApplied;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < 's'))) return Level::NotApplied;
    if (HasVoid() && AdjPts >= 23 && CountAces() == 3 && HasTrumpKing()) {
        Auction.NewLevel = '6';
    } else {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    BidNoLevel(s, v.OwnLast.Strain);
    return Level::StrainPhase;
}

Level AceAskShortInTheirRaisedSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 20 || !IsMajorStrain(v.AgreedStrain) || CountAces() < 3) return Level::NotApplied;
    if (!HasSingleton() || HasSingletonKQJ()) return Level::NotApplied;
    if (v.OppFirst.Strain == 't' || v.OppFirst.Strain == ' ' || v.OppFirst.By == ' ') return Level::NotApplied;
    if (HoldsCard(OppFirstBidSuit(), 2) || SuitOfLength(1) != OppAgreedSuit() || AceAskUnsuitable())
        return Level::NotApplied;
    StartAceAsk(s.Decided, s.CallStrain);
    MakeNow(s, false);
    return Level::Ended;
}

// Returns true when the call is already made.
bool LevelPhase(ThirdCallState& s)
{
    using Rule = Level (*)(ThirdCallState&);
    static constexpr Rule kRules[] = {
        SlamMoveWithSingleton, AnswerTheirGame,       AceAskShortInTheirSuit, OvercallerCuesAVoidAtGame,
    };
    for (Rule rule : kRules) {
        const Level r = rule(s);
        if (r == Level::Ended) return true;
        if (r == Level::StrainPhase) return false;
    }
    if (IsGameReached()) {
        PassNow(s);
        return true;
    }
    if (s.V.AgreedStrain != 'b' && s.V.OppFirst.Level == '2' && AdjPts - ShortHonourDoubletonPts() < 16 &&
        !PartnerHoldsContract()) {
        PassNow(s);
        return true;
    }
    static constexpr Rule kLater[] = {
        VoidAndTwoAces,         ThreeLevelInvitation, CueAVoidBelowGame,           HelpSuitTryInVoid,
        OtherFiveCardSuitWithControls, DoubleTheirRunOut, GameOrSlamInTheMajor, AceAskShortInTheirRaisedSuit,
    };
    for (Rule rule : kLater) {
        const Level r = rule(s);
        if (r == Level::Ended) return true;
        if (r == Level::StrainPhase) return false;
    }
    Auction.NewLevel = '1';
    return false;
}

// ---- The strain phase. Each returns true when it chose (or ended).
bool UpperSuitWithInvitationalValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMajorStrain(v.AgreedStrain) || TotalPts < 16 || TotalPts > 18 || SideCueBid()) return false;
    s.CallStrain = v.OwnLast.Strain;
    return true;
}

bool PassWeakAfterTheirDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '3' || v.TopLongLetter != v.OwnLast.Strain || RhoHasPassed() || SideCueBid()) return false;
    // A first bid in no suit has no top card: it counts as below the jack.
    if (!OppMadeTakeoutDbl() || HCP >= 13 || RankAt(SideFirstBidSuit(), 1) >= kJack) return false;
    PassNow(s);
    return true;
}

bool RaiseInTheUpperSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() > '3' || v.TopLongLetter != v.OwnLast.Strain || RhoHasPassed() || SideCueBid()) return false;
    if (ContractLevelChar() == '3' && AdjPts < 16 && PartnerIsPassedHand() && SideOvercaller() == BidLetter) return false;
    s.CallStrain = v.OwnLast.Strain;
    return true;
}

bool OtherFourCardSuitWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() > '3' || v.AgreedStrain != 'b' || AdjPts < 17 || v.TopLongLetter != v.OwnLast.Strain) return false;
    const WideChar other = OtherFourCardSuitOrNT();
    if (other == v.OppFirst.Strain) return false;
    s.CallStrain = other;
    if (SideJumpBid())
        ClearSideJumpBid();
    else if (Auction.NewLevel == '4')
        Auction.NewLevel = '1';
    return true;
}

bool AgreePartnersStrain(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 17 || v.AgreedStrain != 'b') return false;
    if (v.OwnLast.Strain == v.OppFirst.Strain && SideOvercaller() == BidLetter) return false;
    s.CallStrain = v.OwnLast.Strain;
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool AgreeWithShortness(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 19 || v.AgreedStrain == 'b' || PartnerHoldsContract() || ContractDoubled()) return false;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain))) return false;
    if (!HasVoid() || !(TwoOrMoreVoids() || HasSingleton())) return false;
    s.CallStrain = v.OwnLast.Strain;
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool AcolSpadesOverClubs(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.TopLongLetter != 's' || v.OwnFirst.Strain != 'c' || v.OwnLast.Strain != 's' || AdjPts < 16) return false;
    if (v.AgreedStrain != 'b' || !PartnerHoldsContract() || v.OppSecond.By != ' ' || !IsConvOn("ACOLF")) return false;
    s.CallStrain = 's';
    SetSideAgreedSuit(s.CallStrain);
    if (ContractLevelChar() == '1') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

bool OvercallerGameInTheMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideOvercaller() != BidLetter || AdjPts < 18 || !IsMajorStrain(v.AgreedStrain)) return false;
    if (!PartnerHoldsContract() || ContractLevelChar() >= '4' || v.LastSuitLen < 5 || v.OppSecond.By != ' ') return false;
    if (HoldsCard(OppFirstBidSuit(), 3)) return false;
    const bool jump = ContractLevelChar() == '2';
    BidAt(s, v.AgreedStrain, '4');
    if (jump) MarkSideJumpBid();
    return true;
}

bool CueBidForSlam(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 19 || !IsMajorStrain(v.AgreedStrain) || v.OppFirst.By != ' ') return false;
    if (!PartnerHoldsContract() || ContractLevelChar() != '2' || CountAces() < 2 || IsConvOn("HelpSuitGF")) return false;
    const WideChar cue = AceControlCueBid();
    // With nothing to cue there is no call to make here.
    if (cue == '0') return false;
    Auction.NewLevel = '1';
    ClearSideJumpBid();
    s.CallStrain = cue;
    MarkSideCueBid();
    SetSideCallFlag();
    MakeNow(s, true);
    return true;
}

bool FiveCardSuitOverTheirSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OppOvercaller() == ' ' || v.OwnLast.Strain != v.OppLastStrain || !PartnerHoldsContract() || ContractLevelChar() != '2')
        return false;
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b') return false;
    s.CallStrain = v.TopLongLetter != v.OppLastStrain ? v.TopLongLetter : other;
    return true;
}

// The overcaller after partner's cue bid of their suit: this ends the group.
bool OvercallerAfterPartnersCue(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideOvercaller() != BidLetter || v.OwnLast.Strain != v.OppLastStrain || !PartnerHoldsContract() || ContractLevelChar() != '2')
        return false;
    if (OtherFiveCardSuit() == 'b' && !HasVoid() && v.OppSecond.By == ' ' && StopsOppSuit(true))
        s.CallStrain = 't';
    else if (v.TopLongLetter != v.OppLastStrain)
        s.CallStrain = v.TopLongLetter;
    // The group ends decided; with no strain chosen there is no bid to make,
    // so the seat passes instead of making a call in no strain.
    if (s.CallStrain == 'b') {
        PassNow(s);
        return true;
    }
    s.Decided = true;
    return true;
}

bool AgreedSuitOverTheirOvercall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.CallStrain != 'b' || ContractLevelChar() >= '3' || !PartnerHoldsContract() || v.AgreedStrain == 'b' || AdjPts < 16)
        return false;
    if (v.OppSecond.By != ' ' || OppOvercaller() == ' ') return false;
    s.CallStrain = v.AgreedStrain;
    return true;
}

void UpperSuitGroup(ThirdCallState& s)
{
    if (LevelPhase(s)) return;
    if (UpperSuitWithInvitationalValues(s)) {
        // chosen
    } else if (PassWeakAfterTheirDouble(s)) {
        return;
    } else if (RaiseInTheUpperSuit(s) || OtherFourCardSuitWithValues(s) || AgreePartnersStrain(s) ||
               AgreeWithShortness(s) || AcolSpadesOverClubs(s) || OvercallerGameInTheMajor(s)) {
        // chosen
    } else if (CueBidForSlam(s)) {
        return;
    } else if (FiveCardSuitOverTheirSuit(s)) {
        // chosen
    } else if (OvercallerAfterPartnersCue(s)) {
        s.LateRulesNext = true;
        return;
    } else {
        AgreedSuitOverTheirOvercall(s);
    }
    if (s.CallStrain == 'b') {
        PassNow(s);
        return;
    }
    s.Decided = true;
    s.LateRulesNext = true;
}

// =====================================================================
// Other auctions with two equal long suits.
// =====================================================================

bool RedoubleWithSupport(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsGameReached() || !ContractDoubled() || ContractLevelChar() >= '4' || v.LastSuitLen < 4 || v.OwnFirst.By != BidLetter ||
        AdjPts < 16)
        return false;
    SetSideAgreedSuit(v.OwnLast.Strain);
    DoubleCall(s);
    StoreSideFifthBid();
    return true;
}

bool CompetitiveRaiseAfterJump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() >= '5' || PartnerHoldsContract() || v.LastSuitLen < 5 || v.AgreedStrain == 'b') return false;
    if (v.OwnFirst.By != BidLetter || (IsSideVul() && !IsOppVul()) || !SideJumpBid()) return false;
    BidNoLevel(s, v.AgreedStrain);
    return true;
}

bool AfterModernTwoNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsGameReached() || !IsConvOn("ModernTkOutResponseF") || v.AgreedStrain == 'b') return false;
    if (!OneTwoNotrump(v.OwnLast, '2') || PartnerHoldsContract()) return false;
    if (AdjPts >= 19 && !AceAskUnsuitable()) {
        if (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()))
            StartAceAsk(s.Decided, s.CallStrain);
        else
            BidAt(s, v.AgreedStrain, '4');
    } else {
        s.CallStrain = v.AgreedStrain;
        if (AdjPts >= 15) Auction.NewLevel = '4';
    }
    s.Decided = true;
    return true;
}

bool AceAskAfterPartnersJumpShift(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsGameReached() || ContractLevelChar() >= '5' || v.OwnFirst.By != BidLetter || v.LastSuitLen < 5) return false;
    if (v.OppLastStrain == ' ' || v.OppLastStrain == v.OwnLast.Strain || v.OppSecond.By != ' ') return false;
    if (v.AgreedStrain != 'b' || v.OwnLast.Strain <= 'c' || AdjPts < 19 || CountAces() < 2 || !PartnerJumpShifted())
        return false;
    const i32 theirs = OppFirstBidSuit();
    if (RankAt(theirs, 1) != kAce || HoldsCard(theirs, 2) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(v.OwnLast.Strain);
    StartAceAsk(s.Decided, s.CallStrain);
    return true;
}

// The opener whose raise partner left at the two level: a strain for the
// later rules when strong enough, otherwise a pass.
bool AfterPartnersPassOfTheRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsGameReached() || v.OppLastStrain == ' ' || v.OwnFirst.By != BidLetter || !IsMajorStrain(v.AgreedStrain))
        return false;
    TCallRec second;
    SideSecondBid(second);
    if (second.Level != '2' || second.Strain != v.OwnFirst.Strain || ContractDoubled() || BidderHoldsContract() || HCP >= 16)
        return false;
    if (v.OppSecond.By == ' ' || v.OwnLast.Strain != 'b' || v.SecondBidder != PartnerLetter()) return false;
    if (AdjPts >= 16 && v.AgreedStrain > ContractStrain()) {
        s.CallStrain = v.AgreedStrain;
        s.LateRulesNext = true;
        return true;
    }
    PassNow(s);
    return true;
}

bool NewSuitGroupOpen(const RebidValues& v)
{
    if (IsGameReached() || ContractLevelChar() >= '5' || v.OwnFirst.By != BidLetter) return false;
    return !(!ContractDoubled() && !BidderHoldsContract() && HCP < 16 && SideJumpBid() && v.OppSecond.By != ' ' &&
             v.OwnLast.Strain == 'b' && v.SecondBidder == PartnerLetter());
}

bool PartnerCueRaisedTheirs(const RebidValues& v) { return v.OwnLast.Strain == v.OppLastStrain && PartnerHoldsContract(); }

bool LongSecondSuit(const RebidValues& v)
{
    return (v.TopLongLetter != '0' && LenIn(v.TopLongLetter) > 5) || TwoSuiterLongSuit() != '0';
}

// The level rules of the new-suit group, the first that applies; level '1'
// when none does. Returns false when the seat passed.
bool NewSuitLevel(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool theyBid = v.OppLastStrain != ' ';
    if (theyBid && AdjPts >= 16 && ContractLevelChar() >= '2' && PartnerHoldsContract() && s.CallStrain < v.OppLastStrain &&
        v.OwnLast.Strain < v.OppLastStrain && SpadeLen == 5 && ClubLen == 5 && v.AgreedStrain == 'c' &&
        v.OppSecond.By == ' ' && !HoldsCard(OppFirstBidSuit(), 2)) {
        if (ContractLevelChar() == '2') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        s.CallStrain = v.AgreedStrain;
        return true;
    }
    if (theyBid && AdjPts >= 13 && ContractLevelChar() < '4' && v.LastSuitLen >= 5 && OppOvercaller() != ' ' &&
        !PartnerCueRaisedTheirs(v)) {
        if (AdjPts >= 16 && AdjPts <= 18 && ContractLevelChar() == '2') MarkSideJumpBid();
        return true;
    }
    if (theyBid && AdjPts >= 13 && HCP < 12 && ContractLevelChar() <= '3' && v.OwnLast.Strain > v.OppLastStrain &&
        (IsMajorStrain(v.OwnLast.Strain) || v.OwnLast.Strain == 't') && v.LastSuitLen >= 3 && v.AgreedStrain == 'b' &&
        v.OppFirst.Strain < 'h' && IsConvOn("NegDblF")) {
        s.CallStrain = v.OwnLast.Strain;
        return true;
    }
    if (theyBid && AdjPts >= 15 && SideOvercaller() == BidLetter && ContractLevelChar() == '2' && ContractStrain() == 't' &&
        s.CallStrain < 'h' && HasVoid() && !PartnerCueRaisedTheirs(v))
        return true;
    if (theyBid && AdjPts >= 13 && SideOvercaller() == BidLetter && PartnerHoldsContract() && ContractLevelChar() == '4' &&
        ContractStrain() == v.AgreedStrain && PartnerJumpShifted() && s.CallStrain < 'h' && v.OppFirst.Strain >= 'h' &&
        OneTwoNotrump(v.OwnFirst, '2')) {
        s.CallStrain = v.OwnLast.Strain;
        return true;
    }
    // Weak over their bid: a pass, unless a long second suit below the
    // side's major lets the later level rules try.
    if (theyBid && HCP < 12 &&
        (ContractLevelChar() > '3' || ((ContractLevelChar() == '2' || ContractLevelChar() == '3') && s.CallStrain < v.OppLastStrain)) &&
        !PartnerCueRaisedTheirs(v) &&
        !(v.OwnLast.Level == '2' && PartnerHoldsContract() && LongSecondSuit(v) && s.CallStrain < 'h' &&
          v.OwnFirst.Strain >= 'h')) {
        PassNow(s);
        return false;
    }
    if (v.OppLastStrain == ' ' && PartnerHoldsContract() && HCP < 12 && v.LongLen < 8 && v.LastSuitLen < 4 &&
        PartnerIsPassedHand()) {
        PassNow(s);
        return false;
    }
    const bool callFlag = SideCallFlag();
    if (ContractLevelChar() == '1' &&
        ((!callFlag && (AdjPts >= 27 || (AdjPts >= 22 && HasShortSuit()))) || (HCP >= 19 && callFlag)) &&
        !(!callFlag && PartnerIsPassedHand() && OneTwoNotrump(v.OwnLast, '1'))) {
        MarkJumpShift(s.CallStrain);
        SetSideFlag(true);
        SetSideCallFlag();
        Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + (s.CallStrain < v.OwnFirst.Strain ? 2 : 1));
        return true;
    }
    if (v.OppFirst.By != ' ' && HCP < 12 && ContractLevelChar() > '3' && PartnerHoldsContract() &&
        v.OwnLast.Strain != v.OppLastStrain && PreemptBidder == PartnerLetter()) {
        PassNow(s);
        return false;
    }
    const i32 first = SideFirstBidSuit();
    if (ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && v.LosersX2 <= 8 && SecondFiveCardSuit() != '0' &&
        RankAt(first, 4) >= kTen && RankAt(first, 2) == kKing && RankIn(s.CallStrain, 3) >= kTen &&
        RankIn(s.CallStrain, 2) == kKing) {
        Auction.NewLevel = '4';
        return true;
    }
    if (ContractLevelChar() == '2' && OneTwoNotrump(v.OwnLast, '2') && SecondFiveCardSuit() != '0' &&
        RankIn(s.CallStrain, 3) >= kTen && RankIn(s.CallStrain, 2) == kKing && RankIn(s.CallStrain, 6) != 0 &&
        (AdjPts >= 19 || (AdjPts >= 16 && HasSingleton() && !HasSingletonKQJ()))) {
        Auction.NewLevel = '4';
        return true;
    }
    Auction.NewLevel = '1';
    return true;
}

void JumpShiftShortness(ThirdCallState& s)
{
    MarkJumpShift(s.CallStrain);
    Auction.NewLevel = '3';
    SetSideFlag(true);
    SetSideCallFlag();
}

// The strain and level once the new suit is known. Returns false when the
// seat doubled.
bool NewSuitStrain(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.CallStrain == v.OwnLast.Strain) {
        SetSideAgreedSuit(s.CallStrain);
        if (AdjPts >= 19)
            Auction.NewLevel = '5';
        else if (AdjPts >= 16)
            Auction.NewLevel = '4';
        const bool four = Auction.NewLevel == '4';
        if ((PartnerHoldsContract() && ContractLevelChar() == '3' && four) ||
            (ContractLevelChar() == '2' && four && v.OppLastStrain == ' ' && AdjPts >= 16))
            MarkSideJumpBid();
        return true;
    }
    if (ContractLevelChar() == '1' && HCP >= 18 && AdjPts >= 22 && HasShortSuit()) {
        JumpShiftShortness(s);
    } else if (ContractLevelChar() == '1' && SideOvercaller() == ' ' && PartnerIsPassedHand() && HCP >= 17 &&
               v.OppLastStrain == ' ' && HasShortSuit() && !(!SideCallFlag() && OneTwoNotrump(v.OwnLast, '1'))) {
        JumpShiftShortness(s);
    } else if (SpadeLen == 5 && ClubLen == 5 && v.OwnFirst.Strain == 'c' && v.OppLastStrain < 's' && ContractLevelChar() <= '3') {
        s.CallStrain = 's';
    } else if (v.AgreedStrain == 'b' && v.OwnFirst.Strain == s.CallStrain && s.CallStrain != v.TopLongLetter &&
               PartnerHoldsContract() && v.LastSuitLen < 2) {
        s.CallStrain = v.TopLongLetter;
    } else if (Prefs.Advanced && ContractLevelChar() == '1' && v.OwnFirst.Strain != v.OwnLast.Strain && v.OppFirst.Strain == 't' &&
               HCP >= 14 && v.LastSuitLen < 3 && v.TopLongLetter == 'h' && v.OwnLast.Strain == 's' &&
               SideOvercaller() == ' ' && LhoIsPassedHand() &&
               (HasVoid() || (HasSingleton() && SuitOfLength(1) < 'h'))) {
        DoubleNow(s);
        return false;
    }
    return true;
}

void NewSuitGroup(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    s.CallStrain = OtherFourCardSuitOrNT();
    bool toAgreement = false;
    if (v.AgreedStrain != 'b' && v.OwnLast.Strain == v.OppFirst.Strain && v.OwnLast.Level > v.OppFirst.Level &&
        PartnerHoldsContract() && SideOvercaller() == BidLetter) {
        s.CallStrain = v.AgreedStrain;
        toAgreement = true;
    }
    if (!toAgreement) {
        const WideChar c = s.CallStrain;
        if (c == v.OppLastStrain || c == v.OppFirst.Strain || c == v.OppSecond.Strain ||
            (v.AgreedStrain != 'b' && !PartnerCueRaisedTheirs(v) && AdjPts < 19 && PartnerIsPassedHand())) {
            PassNow(s);
            return;
        }
        if (!NewSuitLevel(s)) return;
    }
    if (!NewSuitStrain(s)) return;
    if (SideCallFlag() && !v.SideMark) ClearSideCallFlag();
    s.Decided = true;
}

bool OtherSuitOverTheirSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool inTheirFirst = v.OwnLast.Strain == v.OppFirst.Strain;
    const bool inTheirLast = v.OwnLast.Strain == v.OppLastStrain && !PartnerPenaltyDoubled() &&
                             !(OneTwoNotrump(v.OwnFirst, '4') && SplinterRecorded());
    if (!(inTheirFirst || inTheirLast)) return false;
    if (!(ContractLevelChar() <= '4' || PartnerHoldsContract() || SideOvercaller() == ' ')) return false;
    BidAt(s, OtherFourCardSuitOrNT(), '1');
    return true;
}

bool VoidInTheirSuit(WideChar theirs) { return theirs != 'b' && SuitOfLength(0) == theirs; }

// The last group's competitive calls; returns true when one acted.
bool LastCompetitiveCalls(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool neitherOurs = !BidderHoldsContract() && !PartnerHoldsContract();
    const WideChar theirs = OppAgreedSuit();
    if (v.AgreedStrain != 'b' && v.OwnFirst.Level == '2' && v.OwnLast.Strain == 'b' && ContractLevelChar() <= '4' &&
        v.FirstSuitLen >= 5 && AdjPts >= 14 && RankAt(SideFirstBidSuit(), 2) >= kQueen &&
        SideOvercaller() == PartnerLetter() && !IsSideVul()) {
        BidAt(s, v.AgreedStrain, '1');
        return true;
    }
    if (v.AgreedStrain == 'b' && ContractLevelChar() == '4' && v.OwnLast.Level == '4' && v.LastSuitLen >= 5 && AdjPts >= 20 &&
        VoidInTheirSuit(theirs) && CountAces() >= 2 && OppOvercaller() != ' ') {
        BidAt(s, 't', '5');
        MarkJumpShift('t');
        SetSideAgreedSuit(v.OwnLast.Strain);
        return true;
    }
    if (v.AgreedStrain == 'b' && ContractLevelChar() <= '4' && v.OwnLast.Level >= '2' && v.LastSuitLen >= 5 && AdjPts >= 16 &&
        VoidInTheirSuit(theirs) && OppOvercaller() != ' ') {
        BidNoLevel(s, v.OwnLast.Strain);
        SetSideAgreedSuit(s.CallStrain);
        return true;
    }
    if (v.AgreedStrain != 'b' && ContractLevelChar() <= '2' && !ContractDoubled() && neitherOurs && v.OwnLast.Strain == 'b' &&
        v.FirstSuitLen >= 5 && AdjPts >= 13 && theirs != 'b' && OppOvercaller() != ' ') {
        BidNoLevel(s, v.AgreedStrain);
        return true;
    }
    if (v.OwnLast.Strain == 'b' && v.OwnFirst.Level == '1' && OppMadeTakeoutDbl() && v.SecondBidder == 'Z' &&
        neitherOurs && RhoHasPassed()) {
        DoubleNow(s);
        return true;
    }
    const WideChar unbidFive = UnbidFiveCardSuit();
    const bool threeLevelTheirs = ContractLevelChar() == '3' && neitherOurs && !ContractDoubled() && OppOvercaller() != ' ' &&
                                  v.SecondBidder == BidLetter && RhoHasPassed();
    if (Prefs.Advanced && v.OwnLast.Strain == 'b' && AdjPts >= 16 && v.OwnFirst.Level == '1' && threeLevelTheirs &&
        unbidFive != 'b' && v.FirstSuitLen < 3) {
        BidNoLevel(s, unbidFive);
        SetSideCallFlag();
        return true;
    }
    if (v.OwnLast.Strain == 'b' && AdjPts >= 15 && v.OwnFirst.Level == '1' && v.AgreedStrain == v.OwnFirst.Strain &&
        threeLevelTheirs && v.FirstSuitLen >= 5) {
        BidNoLevel(s, v.AgreedStrain);
        return true;
    }
    if (v.OwnLast.Level == '5' && OneTwoNotrump(v.OwnFirst, '2') && neitherOurs && !ContractDoubled() &&
        BlackwoodAsker == 'b' && theirs == ContractStrain() && v.LosersX2 < 18 && !RhoHasPassed() &&
        SideOvercaller() == BidLetter) {
        DoubleNow(s);
        return true;
    }
    if (v.OwnFirst.By != BidLetter && v.LastSuitLen < 3 && v.OwnLast.By != ' ' && v.OwnFirst.Strain > v.OwnLast.Strain &&
        v.FirstSuitLen >= 4) {
        BidNoLevel(s, v.OwnFirst.Strain);
        SetSideAgreedSuit(s.CallStrain);
        return true;
    }
    return false;
}

void OtherAuctionsGroup(ThirdCallState& s)
{
    if (RedoubleWithSupport(s) || CompetitiveRaiseAfterJump(s) || AfterModernTwoNotrump(s) ||
        AceAskAfterPartnersJumpShift(s) || AfterPartnersPassOfTheRaise(s))
        return;
    if (NewSuitGroupOpen(s.V)) {
        NewSuitGroup(s);
        return;
    }
    if (OtherSuitOverTheirSuit(s) || LastCompetitiveCalls(s)) return;
    PassNow(s);
}

} // namespace

void TwoEqualLongSuits(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.LateRulesNext || s.Decided || SideTwoOverOne() || v.TopLongLetter == '0' || v.OwnLast.Level == '3') return;
    const WideChar last = v.OwnLast.Strain;
    if ((last != v.TopLongLetter && last != OtherFourCardSuitOrNT()) || last < 'h') {
        OtherAuctionsGroup(s);
        return;
    }
    UpperSuitGroup(s);
}

} // namespace kestrix
