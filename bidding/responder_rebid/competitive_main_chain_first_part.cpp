// The competitive fourth call's slam move and the first part of its main
// chain: partner's penalty doubles, the side's long suits at the three
// level, raises and notrump after partner's three-level bids, the
// preference choice, the jump-bid and jump-shift follow-ups and the
// Gerber asks. A bid without a level keeps the level last written.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preference_or_nt_choice.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

bool SameBidderFirstAndSecond(const Frame& f) { return f.First.By == f.Second.By; }
// Partner's new three-level bid, neither the side's second strain nor
// theirs, with the side's second strain not theirs either.
bool PartnersNewThreeLevelBid(const Frame& f)
{
    return f.Last.Strain != f.Second.Strain && f.Last.Level == '3' && f.Second.Strain != f.OppLastSuit &&
           f.Last.Strain != f.OppLastSuit;
}
bool AgreedIsPartnersLongMajor(const Frame& f)
{
    return f.Agreed == f.Last.Strain && f.Agreed >= 'h' && f.Agreed == f.LongLetter;
}
void GerberAsk(Frame& f)
{
    ClearSideNTAuction();
    SwitchSideToGerber();
    StartAceAsk(f.BidReady, f.Strain);
}

bool SlamMoveOverTheirPreempt(Frame& f)
{
    const bool ownTwoSuits = SameBidderFirstAndSecond(f) && f.First.Strain != f.Second.Strain && AdjPts <= 24;
    if (!Prefs.Advanced || f.OppFirst.Level < '3' || !PartnerIsPassedHand() || f.Agreed == 'b' ||
        f.Agreed != f.Last.Strain || AdjPts < 22 || (ownTwoSuits && f.Agreed != f.Second.Strain) ||
        (ownTwoSuits && f.Agreed == f.Second.Strain && OppJumpShifted() && IsEnemyConvOn("int_OvercallF")))
        return false;
    if (AceAskUnsuitable()) {
        f.BidAt('6', f.Agreed);
    } else {
        StartAceAsk(f.BidReady, f.Strain);
    }
    return true;
}

bool LongSuitOverPartnersPenaltyDouble(Frame& f)
{
    const i32 score = LongSuitScore(f.LongLen);
    if (!Prefs.Advanced || IsGameReached() || f.Last.By != 'D' || !PartnerPenaltyDoubled() || AdjPts < 19 ||
        f.LongLen < 7 || !(score >= 11 || (f.LongLetter > ContractStrain() && score >= 10)))
        return false;
    f.BidAt('1', f.LongLetter);
    return true;
}

bool QueenThirdSuitOverPenaltyDouble(Frame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() > '4' || f.Last.By != 'D' || !PartnerPenaltyDoubled() || f.LongLen < 7 ||
        !IsPartnerLetter(LastDoubler) || !CallFlags[3] || RankAt(f.LongSuit, 3) != kQueen)
        return false;
    f.BidAt('1', f.LongLetter);
    return true;
}

bool PartnersPenaltyDoubleStands(Frame& f)
{
    if (!IsPartnerLetter(LastDoubler) || !CallFlags[3] || TotalPts > 18) return false;
    f.Pass();
    return true;
}

bool RaiseOwnSuitRebidByPartner(Frame& f)
{
    if (IsConvOn("MichaelsCueBF") || f.Last.Level != '3' || ContractLevelChar() >= '4' ||
        !(OppMadeTakeoutDbl() || f.OppFirst.Level != ' ') || f.First.Strain != f.Last.Strain || f.Agreed == 'b' ||
        AdjPts < 12 || f.LastLen < 5 || f.Last.Strain <= f.Second.Strain || f.LongLen > 8)
        return false;
    f.BidAt(AdjPts >= 15 && f.Last.Strain <= 'd' ? '5' : '1', f.Agreed);
    return true;
}

// The pass of the one sequence: the overcaller's minimum after their
// three-level raise below partner's suit.
bool OvercallerStopsOverTheirRaise(const Frame& f)
{
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    const WideChar oppAgreed = OppAgreedSuit();
    return AdjPts <= 18 && f.LastLen >= 2 && oppAgreed != 'b' && oppAgreed == f.OppLastSuit && IsOvercaller() &&
           PartnerIsPassedHand() && oppThird.Level == '3' && oppThird.Strain < f.Last.Strain && OppRound() == 3;
}

// A six-card suit of this seat's own, partner's new three-level suit
// beside it: the long suit, or game in partner's major, or the pass.
bool OwnSixCardSuitOverPartnersNewSuit(Frame& f)
{
    if (!SameBidderFirstAndSecond(f) || f.Agreed != 'b' || f.LongLen < 6 || ContractStrain() == f.LongLetter ||
        !PartnerHoldsContract() || SideMadeTakeoutDbl() || f.Last.Strain == f.Second.Strain || f.Last.Level != '3' ||
        f.Second.Strain == f.OppLastSuit || f.Last.Strain == 't' || OtherFiveCardSuit() != 'b')
        return false;
    if (f.First.Strain == f.Second.Strain || f.LastLen <= 1) {
        if (OvercallerStopsOverTheirRaise(f)) {
            f.Pass();
        } else {
            f.BidAt('1', f.LongLetter);
        }
    } else if (AdjPts >= 19 && ContractLevelChar() < '4' && f.Second.Strain < 't' &&
               f.Second.Strain != f.OppFirst.Strain && f.LongLetter > 'd') {
        f.Bid(f.LongLetter);
    } else if (AdjPts >= 19 && f.Last.Strain > 'd') {
        Auction.NewLevel = '4';
        f.AgreeAndBid(f.Last.Strain);
    } else {
        f.Pass();
    }
    return true;
}

bool NewSuitOverTheirSuit(Frame& f)
{
    if (f.Last.Strain != f.OppLastSuit || f.Agreed == 'b' || f.Agreed == f.Last.Strain || ContractLevelChar() > '3')
        return false;
    const WideChar suit = NewBiddableSuit();
    if (suit == 'b') return false;
    if (suit == f.Second.Strain) SetSideAgreedSuit(suit);
    f.BidAt('1', suit);
    return true;
}

bool AgreedAfterPartnersOneNotrump(Frame& f)
{
    if (SideMadeTakeoutDbl() || f.Agreed == 'b' || f.Last.Level != '3' || f.Second.Strain == f.OppLastSuit ||
        !IsOneNotrump(f.Second) || !MadeByPartner(f.Second) || AdjPts < 16 || LastSuitRank(f, 2) != kKing ||
        LengthOf(OppFirstBidSuit()) > 1 || !SideJumpBid() || CallIs(f.Last, '3', 't'))
        return false;
    f.Bid(f.Agreed);
    return true;
}

// The overcaller's agreed long major over partner's raise.
bool OvercallersMajorWithVoidInTheirs(Frame& f)
{
    const i32 score = LongSuitScore(f.LongLen);
    const WideChar oppAgreed = OppAgreedSuit();
    if (!Prefs.Advanced || NegDoubler != ' ' || f.Last.Strain == f.Second.Strain || f.Last.Level != '3' ||
        SideMadeTakeoutDbl() || f.Second.Strain == f.OppLastSuit || !AgreedIsPartnersLongMajor(f) || score < 10 ||
        !IsOvercaller() || oppAgreed == 'b' || SuitOfLength(0) != oppAgreed)
        return false;
    f.Bid(f.Agreed);
    return true;
}

bool NotrumpWithTheirFirstSuitStopped(Frame& f)
{
    const bool acol = IsConvOn("ACOLF");
    const bool range = (HCP == 17 && acol) || HCP == 18 || (HCP == 19 && !acol);
    if (SideMadeTakeoutDbl() || HasCall(f.OppSecond) || f.OppFirst.Level != '1' || !PartnersNewThreeLevelBid(f) ||
        f.Last.Strain >= 'h' || !IsBalanced() || !range || !StopsOppSuit(true))
        return false;
    f.Bid('t');
    return true;
}

bool OvercallersAgreedMajorWithValues(Frame& f)
{
    if (!Prefs.Advanced || NegDoubler != ' ' || ContractLevelChar() != '3' || f.Last.Strain == f.Second.Strain ||
        f.Last.Level != '3' || SideMadeTakeoutDbl() || f.Second.Strain == f.OppLastSuit ||
        !AgreedIsPartnersLongMajor(f) || AdjPts < 22 || !IsOvercaller() || OppAgreedSuit() == 'b')
        return false;
    f.Bid(f.Agreed);
    return true;
}

bool PassedPartnersNewSuitStandsHigh(Frame& f)
{
    if (SideMadeTakeoutDbl() || !PartnersNewThreeLevelBid(f) || f.LastLen > 2 || ContractLevelChar() < '4' ||
        !SameBidderFirstAndSecond(f) || AdjPts > 18 || !PartnerIsPassedHand())
        return false;
    f.PassAndEnd();
    return true;
}

bool AgreedMajorAfterForcingNotrump(Frame& f)
{
    if (!IsConvOn("Forcing1NTF") || !IsOneNotrump(f.Second) || f.Agreed < 'h' || f.Last.By == f.First.By ||
        f.Agreed != f.Last.Strain || AdjPts < 15 || !SideJumpBid())
        return false;
    f.Bid(f.Agreed);
    return true;
}

bool RaisePartnersFiveCardSuitOverOvercall(Frame& f)
{
    if (!OppsOvercalled() || !PartnersNewThreeLevelBid(f) || f.Agreed != f.Last.Strain || f.LastLen < 5 ||
        ContractLevelChar() > '4' || f.Second.By == f.First.By || AdjPts < 16 || PartnerIsPassedHand() ||
        IsGameReached())
        return false;
    f.Bid(f.Agreed);
    return true;
}

bool CueBidBelowGame(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed == 'b' || !SideCueBid() || IsGameReached()) return false;
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' || (cue > f.Agreed && ContractLevelChar() >= '4')) cue = f.Agreed;
    f.Bid(cue);
    return true;
}

// The preference choice ends the chain whatever it chose; its strain is
// agreed (none when it chose nothing).
bool PreferenceAfterPartnersNewSuit(Frame& f)
{
    if (!Prefs.Advanced || SideMadeTakeoutDbl() || !PartnersNewThreeLevelBid(f) || f.Last.Strain == 't' ||
        PartnerIsPassedHand())
        return false;
    PreferenceOrNTChoice(f.BidReady, f.PassWanted, f.Strain);
    if (f.PassWanted || f.Strain == 't') return true;
    const bool agree = (!SameBidderFirstAndSecond(f) && f.Second.Strain != 't') ||
                       (SameBidderFirstAndSecond(f) && f.Strain == f.Last.Strain);
    if (agree) SetSideAgreedSuit(f.Strain);
    return true;
}

bool ThreeNotrumpWithTheirSuitStopped(Frame& f)
{
    const bool values = (CallIs(f.Last, '2', 't') && TotalPts >= 12) ||
                        (IsCallStrainLetter(f.Last.Strain) && f.LastLen <= 3 && TotalPts >= 19);
    if (ContractLevelChar() > '3' || CallIs(f.Last, '3', 't') || f.Last.By == 'D' || f.First.Strain > 'd' || !values ||
        !(IsBalanced() || NoShortSuit()) || !StopsOppSuit(true) || !(!PartnerIsPassedHand() || f.LastLen >= 3) ||
        SideMadeTakeoutDbl())
        return false;
    f.BidAt('3', 't');
    return true;
}

bool TwoNotrumpAfterTakeoutDouble(Frame& f)
{
    if (ContractLevelChar() >= '3' || f.Agreed != 'b' || !SideMadeTakeoutDbl() || TotalPts < 16 || f.LastLen != 1 ||
        !StopsOppSuit(false) || !FirstUnshownSuitStopped())
        return false;
    f.BidAt('2', 't');
    return true;
}

bool SecondMajorOverTheirFourLevelOpening(Frame& f)
{
    if (!Prefs.Advanced || f.Agreed == 'b' || f.Second.Strain <= f.Agreed || f.Second.Strain < 'h' || f.LastLen > 5 ||
        LenInSideSecondBidSuit() < 3 || f.OppFirst.Level != '4' || ContractLevelChar() > '4' ||
        !NamesABidStrain(f.Second.Strain))
        return false;
    SetSideAgreedSuit(f.Second.Strain);
    f.BidAt('1', f.Second.Strain);
    return true;
}

bool AgreedOverTheirPreempt(Frame& f)
{
    const bool values = f.Last.Strain >= 'h' ? AdjPts >= 15 : AdjPts >= 18 && !PartnerHoldsContract();
    if (!Prefs.Advanced || f.OppFirst.Level < '3' || SideMadeTakeoutDbl() || f.Last.Level != '3' || IsGameReached() ||
        f.Agreed == 'b' || f.LastLen < 5 || !values || PartnerIsPassedHand())
        return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool GameInSecondSuitOverPartnersNotrump(Frame& f)
{
    if (!Prefs.Advanced || !SideMadeTakeoutDbl() || !FirstIsOwnDouble(f) || f.Last.Strain != 't' || IsGameReached() ||
        f.Agreed != 'b' || f.LongLen < 6 || AdjPts < 19 || !NamesABidStrain(f.Second.Strain))
        return false;
    f.BidAt('4', f.Second.Strain);
    return true;
}

bool GameInSecondSuitAfterJump(Frame& f)
{
    const bool values = IsMinorSuit(f.LongSuit) ? AdjPts >= 18 : AdjPts >= 15;
    const bool fit = f.LastLen >= 3 || (f.LastLen == 2 && LastSuitRank(f, 1) >= kJack);
    if (!Prefs.Advanced || !FirstByThisSeat(f) || !SideJumpBid() || IsGameReached() || f.Agreed != 'b' || !values ||
        !fit || !NamesABidStrain(f.Second.Strain))
        return false;
    Auction.NewLevel = f.Second.Strain < 'h' ? '5' : '4';
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

bool GerberAfterJumpShiftToGame(const Frame& f)
{
    return Prefs.Advanced && FirstByThisSeat(f) && CountAces() >= 2 && PartnerJumpShifted() && IsGameReached() &&
           f.Agreed == 'b' && f.Last.Strain == 't';
}

bool GerberWithValues(Frame& f)
{
    if (!GerberAfterJumpShiftToGame(f) || TotalPts < 22) return false;
    GerberAsk(f);
    return true;
}

bool GerberWithLongSuitAndShortness(Frame& f)
{
    if (!GerberAfterJumpShiftToGame(f) || AdjPts < 19 || f.LongLen < 6 || RankAt(f.LongSuit, 2) < kQueen ||
        !VoidOrSmallSingleton())
        return false;
    GerberAsk(f);
    return true;
}

bool ThreeNotrumpWithLongMinor(Frame& f)
{
    if (!Prefs.Advanced || f.OppLastSuit == ' ' || !FirstByThisSeat(f) || CountStoppedSuits(false) < 2 ||
        ContractLevelChar() > '3' || f.Last.Strain > 'd' || f.Last.Strain == 'b' || f.Last.Strain != f.LongLetter ||
        TotalPts < 19 || f.LongLen != 6 || RankAt(f.LongSuit, 4) < kTen || !StopsOppSuit(true))
        return false;
    f.BidAt('3', 't');
    return true;
}

bool SpadesOverPartnersHearts(Frame& f)
{
    if (f.Last.Strain == f.Second.Strain || f.Second.Strain < 'h' || !FirstByThisSeat(f) || f.First.Strain > 'd' ||
        f.OppFirst.Strain > 'd' || f.Last.Strain != 'h' || f.LastLen > 2 || SpadeLen < 3)
        return false;
    f.BidAt('1', 's');
    return true;
}

bool RaiseRepeatedMajorAfterJump(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!SideJumpBid() || f.Second.Strain != f.Last.Strain ||
        !(level <= '3' || (level == '4' && f.Last.Strain > ContractStrain())) || f.LastLen < 2 || f.Last.Strain < 'h')
        return false;
    Auction.NewLevel = '1';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

using Rule = RuleOf<Frame>;
constexpr Rule kRules[] = {
    SlamMoveOverTheirPreempt,
    LongSuitOverPartnersPenaltyDouble,
    QueenThirdSuitOverPenaltyDouble,
    PartnersPenaltyDoubleStands,
    RaiseOwnSuitRebidByPartner,
    OwnSixCardSuitOverPartnersNewSuit,
    NewSuitOverTheirSuit,
    AgreedAfterPartnersOneNotrump,
    OvercallersMajorWithVoidInTheirs,
    NotrumpWithTheirFirstSuitStopped,
    OvercallersAgreedMajorWithValues,
    PassedPartnersNewSuitStandsHigh,
    AgreedMajorAfterForcingNotrump,
    RaisePartnersFiveCardSuitOverOvercall,
    CueBidBelowGame,
    PreferenceAfterPartnersNewSuit,
    ThreeNotrumpWithTheirSuitStopped,
    TwoNotrumpAfterTakeoutDouble,
    SecondMajorOverTheirFourLevelOpening,
    AgreedOverTheirPreempt,
    GameInSecondSuitOverPartnersNotrump,
    GameInSecondSuitAfterJump,
    GerberWithValues,
    GerberWithLongSuitAndShortness,
    ThreeNotrumpWithLongMinor,
    SpadesOverPartnersHearts,
    RaiseRepeatedMajorAfterJump,
};

} // namespace

bool CompetitiveMainChainFirstPart(CompetitiveFourthCallFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::responder_rebid
