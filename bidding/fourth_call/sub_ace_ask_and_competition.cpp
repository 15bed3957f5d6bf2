// The fourth-call sub-decider's first rules: the answer to partner's ace
// ask, the seat's rebid after its own takeout double, the continuations of
// the side's defences to the opponents' 1NT, and the competition at the
// three level over the opponents' agreed suit.
#include "bidding/fourth_call/fourth_call_sub_frame.h"

#include "bidding/common/doubles.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

// Partner's 4NT Blackwood or 4C Gerber is answered; an unanswered ask sends
// the chain to run 2.
SubStep AnswerPartnersAceAsk(FourthCallSubFrame& f)
{
    const bool blackwood = CallIs(f.Last, '4', 't') && BlackwoodAsker == PartnerLetter();
    const bool gerber = CallIs(f.Last, '4', 'c') && GerberAsker == PartnerLetter();
    if (!blackwood && !gerber) return SubStep::Next;
    MakeAceAskReply(f.Decided);
    if (!f.Decided) return SubStep::Run2;
    f.StopNow = true;
    return SubStep::End;
}

// ---- The seat's own takeout double: one of its rows always acts.

bool TakeoutDoubleGroupHolds()
{
    return TkOutDblMade && Doubler == BidLetter && OppMadeTakeoutDbl();
}

// Partner's three-level opening with the opponents rebidding its suit: pass.
bool PassOverTheirRebidOfOurSuit(FourthCallSubFrame& f)
{
    const WideChar by = ContractByLetter();
    if (f.First.Level < '3' || by == PartnerLetter() || by == 'D' || by == 'Z') return false;
    const bool inOurSuit = OppLastSuit() == f.First.Strain ||
                           (f.OppSecond.Strain == f.First.Strain && f.OppFirst.By == f.OppSecond.By);
    if (!inOurSuit) return false;
    f.PassWanted = true;
    return true;
}

// A four-level contract of theirs doubled by us, not for penalty: pass.
bool PassOverTheirDoubledGame(FourthCallSubFrame& f)
{
    if (f.OppFirst.Strain != ' ' || ContractLevelChar() < '4' || PartnerHoldsContract()) return false;
    if (f.OppSecond.By != 'D' || OppPenaltyDoubled()) return false;
    f.PassWanted = true;
    return true;
}

bool PassOverPartnersPenaltyDouble(FourthCallSubFrame& f)
{
    if (!PartnerPenaltyDoubled()) return false;
    f.PassWanted = true;
    return true;
}

// Partner raised above two without our fit or a stopper: cue their suit.
bool CueBidTheirAgreedSuit(FourthCallSubFrame& f)
{
    if (f.LastLen >= 4 || !PartnerHoldsContract() || f.First.Strain != f.Last.Strain) return false;
    if (f.Last.Level <= '2' || IsGameReached() || OppAgreedSuit() == 'b' || HasFirmStopper(false)) return false;
    f.Strain = OppAgreedSuit();
    ConsultManualIfOn();
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

SubStep AfterOwnTakeoutDouble(FourthCallSubFrame& f)
{
    if (!TakeoutDoubleGroupHolds()) return SubStep::Next;
    using Row = bool (*)(FourthCallSubFrame&);
    static constexpr Row kRows[] = {PassOverTheirRebidOfOurSuit, PassOverTheirDoubledGame,
                                    PassOverPartnersPenaltyDouble, CueBidTheirAgreedSuit};
    bool applied = false;
    for (Row row : kRows)
        if (row(f)) {
            applied = true;
            break;
        }
    if (!applied) CompetitiveRebidDecision(f.Decided, f.StopNow, f.Strain);
    if (f.StopNow) return SubStep::End;
    if (f.Strain == 'b') return SubStep::Run2;
    f.BidStrainAndStop();
    return SubStep::End;
}

// ---- Single rules after the side's takeout double or partner's 1NT.

// Our overcall and takeout double, partner's double of their minor: a
// four-card major.
SubStep ShowMajorAfterPartnersDouble(FourthCallSubFrame& f)
{
    if (f.OppFirst.Strain >= 'h') return SubStep::Next;
    if (f.OppFirst.Strain != f.OppSecond.Strain && f.OppSecond.By != ' ') return SubStep::Next;
    if (SideOvercaller() != BidLetter || !SideMadeTakeoutDbl()) return SubStep::Next;
    if (f.Last.Level > '2' || f.Last.By != 'D') return SubStep::Next;
    if (ShortPtsInOppSuits() + TotalPts < 7 || !HasFourCardMajor()) return SubStep::Next;
    f.BidKeptLevel(SpadeLen >= 4 ? 's' : 'h');
    return SubStep::End;
}

// Partner's 1NT opening, our splinter and partner's five of the agreed
// suit: go on with the values for slam.
SubStep SlamAfterOwnSplinter(FourthCallSubFrame& f)
{
    if (!IsOneNotrump(f.First) || !MadeByPartner(f.First) || !MadeByPartner(f.Last)) return SubStep::Next;
    if (SplinterBid.Bidder != BidLetter || f.Last.Strain != f.Agreed || f.Last.Level != '5') return SubStep::Next;
    if (!AtLeastByRange(AdjPts, 20, 17, 16)) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

bool AnyDefenceToNotrumpOn()
{
    static constexpr ConvName kKeys[] = {"AstroF",       "BrozelF", "RpstraF",  "BeckerF",
                                         "CappellettiF", "LandyF",  "D_O_N_TF", "Transf_overF"};
    for (ConvName key : kKeys)
        if (IsConvOn(key)) return true;
    return false;
}
bool BrozelOrDontOn() { return IsConvOn("BrozelF") || IsConvOn("D_O_N_TF"); }

// The defence's continuation chooses: no strain ends the routine (a pass
// when it asked for one).
SubStep HandOverToDefenceContinuation(FourthCallSubFrame& f)
{
    Def1NTAdvancerRebid(f.PassWanted, f.Strain);
    if (f.Strain == 'b') return SubStep::End;
    f.BidStrainAndStop();
    return SubStep::End;
}

// Partner's defence to their 1NT: the defence's continuation.
SubStep ContinuePartnersDefenceToNotrump(FourthCallSubFrame& f)
{
    if (!NoAceAskUnderWay() || !IsOneNotrump(f.OppFirst) || SplinterBid.Bidder == BidLetter) return SubStep::Next;
    if (!MadeByPartner(f.First) || !MadeByPartner(f.Last) || OppOvercaller() != ' ') return SubStep::Next;
    if (!AnyDefenceToNotrumpOn()) return SubStep::Next;
    return HandOverToDefenceContinuation(f);
}

// Our double of their 1NT, partner's conventional answer: show the
// unbid suit or the long suit.
SubStep AfterOwnDoubleOfNotrump(FourthCallSubFrame& f)
{
    if (!IsOneNotrump(f.OppFirst) || !SideCallFlag() || f.First.By != 'D' || f.Second.Strain >= 'h') return SubStep::Next;
    if (!MadeByPartner(f.Last) || OppOvercaller() != ' ' || !BrozelOrDontOn()) return SubStep::Next;
    const WideChar unbid = UnbidBiddableSuit();
    if (unbid != 'b') {
        f.Strain = unbid;
        SetSideCallFlag();
        f.BidStrainAndStop();
        return SubStep::End;
    }
    const bool fit = f.LastLen >= 4 || (f.LastLen >= 3 && RankAt(f.LastSuit, 1) >= kQueen);
    if (IsConvOn("D_O_N_TF") && IsPassedHand() && f.LongSuit == 3 && fit) return PassThenRun2(f);
    if (f.LongSuit > 0) {
        if (AdjPts >= 17 && f.LongSuit >= 3) Auction.NewLevel = '5';
        f.BidKeptLevel(f.LongLetter);
        return SubStep::End;
    }
    return SubStep::Run2;
}

// Our double of their 1NT answered in clubs or notrump: the defence's
// continuation.
SubStep AfterDoubleOfNotrumpAnsweredLow(FourthCallSubFrame& f)
{
    if (!IsOneNotrump(f.OppFirst) || f.First.By != 'D') return SubStep::Next;
    if (f.Second.Strain != 'c' && f.Second.Strain != 't') return SubStep::Next;
    if (!MadeByPartner(f.Last) || OppOvercaller() != ' ' || !BrozelOrDontOn()) return SubStep::Next;
    return HandOverToDefenceContinuation(f);
}

// Partner's pre-empt raised in a major without two aces: pass.
SubStep PassPartnersPreemptWithoutAces(FourthCallSubFrame& f)
{
    if (f.First.Level < '3' || !MadeByPartner(f.First) || f.SlamStage != ' ') return SubStep::Next;
    if (CountAces() >= 2 || f.Agreed < 'h' || f.First.Strain == f.Agreed || SideCueBid()) return SubStep::Next;
    return PassThenRun2(f);
}

// ---- Three-level competition over the opponents' agreed suit: exactly one
// row acts, the last doubles.

bool ThreeLevelCompetitionHolds(const FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '3' || AdjPts >= 19) return false;
    const bool theyRaisedLate = RhoIsPassedHand() && OppRound() == 1 && SideRound() >= 2;
    const bool heartsOverDiamonds =
        f.Agreed == 'h' && (OppAgreedSuit() == 'd' || (f.OppFirst.Strain == 'd' && theyRaisedLate));
    const bool spadesOverHearts =
        f.Agreed == 's' && (OppAgreedSuit() == 'h' || (f.OppFirst.Strain == 'h' && theyRaisedLate));
    if (!heartsOverDiamonds && !spadesOverHearts) return false;
    if (IsConvOn("Jacoby2NT") && f.First.Strain >= 'h' && CallIs(f.Second, '2', 't') && RhoIsPassedHand() &&
        HasJumpShifted())
        return false;
    if (SideMadeTakeoutDbl() && OppOpenedWeakNotStrongTwo()) return false;
    return !SideFirstBidStrongTwo() && SplinterBid.Bidder != PartnerLetter();
}

// Our fit raised after partner's double.
SubStep RaiseAfterPartnersDouble(FourthCallSubFrame& f)
{
    if (f.Last.By != 'D' || AdjPts < 9) return SubStep::Next;
    if (OppAgreedSuit() == 'b' || AdjPts >= 10 || ContractStrain() >= f.Agreed || ContractDoubled()) {
        MarkSideJumpBid();
        f.BidAt('4', f.Agreed);
    } else {
        f.BidKeptLevel(f.Agreed);
    }
    return SubStep::End;
}

// Six cards in the suit partner raised: game.
SubStep GameWithSixInRaisedSuit(FourthCallSubFrame& f)
{
    if (f.LastLen < 6 || f.First.Strain == f.Agreed || f.Second.Strain != f.Agreed || SideOvercaller() != ' ')
        return SubStep::Next;
    if (!(f.Last.Level == '3' && f.Last.Strain == f.Agreed)) MarkSideJumpBid();
    f.BidAt('4', f.Agreed);
    return SubStep::End;
}

bool PartnerRaisedOurSuit(const FourthCallSubFrame& f)
{
    return f.First.Strain != f.Agreed && f.Last.Strain == f.Agreed;
}

// Five-card support with shortness and support doubles on: game.
SubStep GameWithShortnessAndSupportDoubles(FourthCallSubFrame& f)
{
    if (AdjPts < 13 || TotalPts >= 16 || !PartnerRaisedOurSuit(f) || !IsConvOn("SupportDbF")) return SubStep::Next;
    if (f.LastLen < 5 || !VoidOrSmallSingleton()) return SubStep::Next;
    f.BidAt('4', f.Agreed);
    return SubStep::End;
}

// Fifteen and five-card support without support doubles: game.
SubStep GameWithFifteenWithoutSupportDoubles(FourthCallSubFrame& f)
{
    if (AdjPts < 15 || !PartnerRaisedOurSuit(f) || PartnerHoldsContract() || ContractDoubled()) return SubStep::Next;
    if (f.LastLen < 5 || IsConvOn("SupportDbF")) return SubStep::Next;
    f.BidAt('4', f.Agreed);
    return SubStep::End;
}

// Our one-level response raised: compete, or game over a two-level contract.
SubStep CompeteInRaisedResponse(FourthCallSubFrame& f)
{
    if (AdjPts < 10 || f.Second.Level != '1' || TotalPts >= 16 || !PartnerRaisedOurSuit(f) || f.LastLen < 5)
        return SubStep::Next;
    if (ContractLevelChar() == '2' && AdjPts >= 13) {
        MarkSideJumpBid();
        f.BidAt('4', f.Agreed);
    } else {
        f.BidKeptLevel(f.Agreed);
    }
    return SubStep::End;
}

// Partner's double at the two level of our agreed major, their contract
// doubled below game: return to the fit.
SubStep ReturnToFitAfterPartnersDouble(FourthCallSubFrame& f)
{
    if (AdjPts >= 10 || f.Second.Level != '2' || f.First.Strain != f.Agreed || f.Last.By != 'D') return SubStep::Next;
    const WideChar s = f.Last.Strain, a = f.Agreed;
    const bool pair = (s == 'd' && a == 'h') || (s == 'h' && a == 's') || (s == 'c' && a == 'd');
    if (!pair || !ContractDoubled() || ContractLevelChar() >= '4' || PartnerPenaltyDoubled()) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// A passed hand whose major partner jump-raised competes.
SubStep PassedHandCompetesAfterJumpRaise(FourthCallSubFrame& f)
{
    if (AdjPts < 10 || f.Agreed < 'h' || !PartnerRaisedOurSuit(f) || !PartnerHoldsContract()) return SubStep::Next;
    if (PartnerIsPassedHand() || !IsPassedHand() || !SideJumpBid()) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Sixteen and a major raised to three over their pre-empt: game.
SubStep GameOverTheirPreempt(FourthCallSubFrame& f)
{
    if (AdjPts < 16 || f.Agreed < 'h' || !PartnerRaisedOurSuit(f) || !PartnerHoldsContract()) return SubStep::Next;
    if (f.Last.Level != '3') return SubStep::Next;
    if (f.OppFirst.Level != '3' && !(f.OppFirst.Level == '2' && SideJumpBid())) return SubStep::Next;
    if (f.LastLen < 4 || PartnerIsPassedHand()) return SubStep::Next;
    f.BidAt('4', f.Agreed);
    return SubStep::End;
}

// Partner's suit, our good long suit the same and their contract below it:
// compete.
SubStep CompeteWithLongSuitInPartnersStrain(FourthCallSubFrame& f)
{
    const WideChar level = ContractLevelChar();
    if (level != '2' && !(level == '3' && ContractStrain() < f.Second.Strain)) return SubStep::Next;
    if (!OpponentsHoldUndoubled() || ContractStrain() == f.Second.Strain || !MadeByPartner(f.Second))
        return SubStep::Next;
    if (f.LongLetter != f.Second.Strain || LongSuitScore(f.LongLen) < 9 || AdjPts < 16 || f.Last.Strain != 'b')
        return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// A passed hand's takeout double answered and raised to three: game with
// the fit.
SubStep GameAfterTakeoutDoubleRaised(FourthCallSubFrame& f)
{
    if (!((AdjPts >= 5 && f.LastLen >= 4) || f.LastLen >= 5)) return SubStep::Next;
    if (f.Last.Strain != f.Agreed || f.Last.Level != '3' || !PartnerHoldsContract() || f.Second.By != 'D')
        return SubStep::Next;
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (oppThird.By != DoubledContract.By || !IsPassedHand() || !SideMadeTakeoutDbl() || PartnerPenaltyDoubled())
        return SubStep::Next;
    f.BidAt('4', f.Agreed);
    return SubStep::End;
}

// Partner cue-bid their suit: the agreed suit, at game with six points.
SubStep AnswerPartnersCueBid(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || !PartnerHoldsContract()) return SubStep::Next;
    if (f.Last.Strain != f.OppFirst.Strain && f.Last.Strain != f.OppSecond.Strain) return SubStep::Next;
    if (AdjPts >= 6) f.BidAt('4', f.Agreed);
    else f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Our major jump-raised by an unpassed partner after their overcall.
SubStep CompeteAfterJumpRaiseOverOvercall(FourthCallSubFrame& f)
{
    if (AdjPts < 13 || ContractLevelChar() >= '4' || f.Last.Strain < 'h' || f.Last.Strain != f.Agreed)
        return SubStep::Next;
    if (f.First.Strain == f.Agreed || !MadeByPartner(f.First) || !SideJumpBid() || OppOvercaller() == ' ')
        return SubStep::Next;
    if (PartnerIsPassedHand() || !PartnerHoldsContract()) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

SubStep DruryBidderRebids(FourthCallSubFrame& f)
{
    if (!IsConvOn("DruryF") || DruryBidder != BidLetter) return SubStep::Next;
    return HandOverToDruryRebid(f);
}

// A minimum, a repeated agreed suit or a passed partner's contract: pass.
SubStep PassWithoutExtras(FourthCallSubFrame& f)
{
    const bool repeated = f.First.Strain == f.Last.Strain && f.Last.Strain == f.Agreed;
    if (TotalPts >= 16 && !repeated && !(PartnerHoldsContract() && PartnerIsPassedHand())) return SubStep::Next;
    return PassAndEnd(f);
}

// After our takeout double with a fit and partner's pass: pass.
SubStep PassAfterTakeoutDoubleFit(FourthCallSubFrame& f)
{
    if (!LetterIsNone(NegDoubler) || LetterIsNone(Doubler) || f.Agreed == 'b' || f.Last.Strain != 'b')
        return SubStep::Next;
    if (!SideMadeTakeoutDbl()) return SubStep::Next;
    return PassAndEnd(f);
}

// Otherwise the maximal overcall double.
SubStep MaximalOvercallDouble(FourthCallSubFrame& f)
{
    if (Prefs.AMaxDbF) MaxOvercallDblAlert = true;
    f.DoubleAndStop();
    return SubStep::End;
}

SubStep ThreeLevelCompetition(FourthCallSubFrame& f)
{
    if (!ThreeLevelCompetitionHolds(f)) return SubStep::Next;
    static constexpr SubRule kRows[] = {
        RaiseAfterPartnersDouble,          GameWithSixInRaisedSuit,
        GameWithShortnessAndSupportDoubles, GameWithFifteenWithoutSupportDoubles,
        CompeteInRaisedResponse,            ReturnToFitAfterPartnersDouble,
        PassedHandCompetesAfterJumpRaise,   GameOverTheirPreempt,
        CompeteWithLongSuitInPartnersStrain, GameAfterTakeoutDoubleRaised,
        AnswerPartnersCueBid,               CompeteAfterJumpRaiseOverOvercall,
        DruryBidderRebids,                  PassWithoutExtras,
        PassAfterTakeoutDoubleFit,          MaximalOvercallDouble,
    };
    return TrySubRules(kRows, f);
}

} // namespace

SubStep HandOverToDruryRebid(FourthCallSubFrame& f)
{
    DruryResponderRebid(f.Decided, f.PassWanted, f.Strain);
    if (f.PassWanted) return SubStep::End;
    if (!f.Decided) return SubStep::Run2;
    f.BidStrainAndStop();
    return SubStep::End;
}

SubStep AceAskAndCompetitionRules(FourthCallSubFrame& f)
{
    static constexpr SubRule kRules[] = {
        AnswerPartnersAceAsk,          AfterOwnTakeoutDouble,          ShowMajorAfterPartnersDouble,
        SlamAfterOwnSplinter,          ContinuePartnersDefenceToNotrump, AfterOwnDoubleOfNotrump,
        AfterDoubleOfNotrumpAnsweredLow, PassPartnersPreemptWithoutAces, ThreeLevelCompetition,
    };
    return TrySubRules(kRules, f);
}

} // namespace kestrix::fourth_call
