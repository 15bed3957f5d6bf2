// The fourth-call sub-decider's last rules of run 1: the responder's next
// call after its Jacoby 2NT or limit raise of partner's major, a weak
// notrump raise under Jacoby transfers, and the auctions in which the side
// bid a minor twice (inverted raises) with their key-card asks, Gerber, cue
// bids, notrump games and slams, and a few competitive rows.
#include "bidding/fourth_call/fourth_call_sub_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

bool JacobyOn() { return IsConvOn("Jacoby2NT"); }
bool InvertedMinorsOn() { return IsConvOn("VelInvMinorR"); }
bool PartnerOpenedMajor(const FourthCallSubFrame& f)
{
    return MadeByPartner(f.First) && f.First.Strain >= 'h' && f.First.Strain != 't';
}
// The side bid one minor twice.
bool SameMinorTwice(const FourthCallSubFrame& f)
{
    return f.First.Strain <= 'd' && f.First.Strain == f.Second.Strain;
}
bool TheyHaveNotBid(const FourthCallSubFrame& f) { return f.OppFirst.Level == ' '; }

// ---- Jacoby 2NT and limit raises of partner's major.

// Our 3NT answer to partner's major over their bid, game reached: pass.
SubStep PassThreeNotrumpGameOverTheirBid(FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || (IsConvOn("ACOLF") && SideOpenedStrongTwo()) || JacobyOn() || AdjPts >= 20) return SubStep::Next;
    if (!(PartnerHoldsContract() || ContractRedoubled()) || !CallIs(f.Second, '3', 't') || StrainIsBlank(f.OppFirst))
        return SubStep::Next;
    if (!IsGameReached()) return SubStep::Next;
    return PassThenRun2(f);
}

// Our 2NT over their takeout double, partner's help-suit try: game with a
// stopper in it.
SubStep AnswerHelpSuitTryAfterJacoby(FourthCallSubFrame& f)
{
    if (!PartnerOpenedMajor(f) || !StrainIsBlank(f.OppFirst) || f.Second.Strain != 't' || PartnerIsPassedHand())
        return SubStep::Next;
    if (f.Agreed < 'h' || !IsConvOn("LmtRF") || f.Last.Level != '3' || f.Last.Strain == f.Agreed) return SubStep::Next;
    if (!OppMadeTakeoutDbl() || !HasJumpShifted() || f.Second.Level != '2' || !IsConvOn("HelpSuitGF")) return SubStep::Next;
    if (HasStopper(f.LastSuit)) f.BidAt('4', f.Agreed);
    else f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// The responder's slam rules after the major raise decide, or run 2 does.
SubStep HandOverToMajorRaiseSlam(FourthCallSubFrame& f)
{
    MajorRaiseSlamDecider(f.Decided, f.PassWanted, f.Strain);
    if (!f.Decided) return SubStep::Run2;
    f.BidStrainAndStop();
    return SubStep::End;
}

SubStep ResponderAfterJacobyOrLimitRaise(FourthCallSubFrame& f)
{
    const bool jacoby = JacobyOn() && f.Second.Level == '2' && !IsPassedHand() && HasJumpShifted();
    const bool limit = Prefs.Advanced && !JacobyOn() && f.Agreed != 'b' && IsConvOn("LmtRF") && f.Last.Level == '3';
    if ((!jacoby && !limit) || !PartnerOpenedMajor(f)) return SubStep::Next;
    if (!((JacobyOn() && StrainIsBlank(f.OppFirst)) || CallIsBlank(f.OppFirst))) return SubStep::Next;
    if (f.Second.Strain != 't' || PartnerIsPassedHand()) return SubStep::Next;
    return HandOverToMajorRaiseSlam(f);
}

// Jacoby 2NT after their double of partner's major.
SubStep ResponderAfterJacobyOverDouble(FourthCallSubFrame& f)
{
    if (!JacobyOn() || f.Second.Level != '2' || !HasJumpShifted() || !PartnerOpenedMajor(f)) return SubStep::Next;
    if (f.OppFirst.By != 'D' || f.Second.Strain != 't' || !LhoIsPassedHand() || PartnerIsPassedHand()) return SubStep::Next;
    return HandOverToMajorRaiseSlam(f);
}

// Jacoby 2NT over their takeout double, their four-level bid: double it;
// the double is the side's fifth bid.
SubStep DoubleTheirGameAfterJacoby(FourthCallSubFrame& f)
{
    if (!JacobyOn() || f.Second.Level != '2' || !HasJumpShifted() || !PartnerOpenedMajor(f)) return SubStep::Next;
    if (!OppMadeTakeoutDbl() || f.Second.Strain != 't' || ContractLevelChar() != '4' || RhoHasPassed() || AdjPts >= 19)
        return SubStep::Next;
    f.PenaltyDoubleAndStop();
    StoreSideFifthBid();
    return SubStep::End;
}

// Our 3NT answer without splinters, a singleton and eighteen: ask for aces.
SubStep AceAskAfterThreeNotrumpAnswer(FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || JacobyOn() || IsConvOn("SplinterF") || AdjPts < 18 || !HasSingleton()) return SubStep::Next;
    if (!CallIs(f.Second, '3', 't') || !PartnerOpenedMajor(f) || !CallIsBlank(f.OppFirst) || AceAskUnsuitable())
        return SubStep::Next;
    if (f.Last.Strain != 't') AgreeStrain(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    f.BidStrainAndStop();
    return SubStep::End;
}

// Our 3NT answer, game reached, below twenty: pass.
SubStep PassThreeNotrumpGame(FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || JacobyOn() || AdjPts >= 20 || !CallIs(f.Second, '3', 't') || !PartnerOpenedMajor(f))
        return SubStep::Next;
    if (!CallIsBlank(f.OppFirst) || !IsGameReached()) return SubStep::Next;
    return PassThenRun2(f);
}

// Partner's 1NT and a transfer not completed: raise to 2NT with the
// invitation the range asks.
SubStep InviteWithBalancedHandUnderTransfers(FourthCallSubFrame& f)
{
    if (f.First.Strain != 't' || ContractLevelChar() > '2' || !PartnerHoldsContract() || !IsConvOn("JTBF")) return SubStep::Next;
    if (TransferDoneF || !IsBalanced() || !SideHasNoOvercaller()) return SubStep::Next;
    const bool invite = (IsBetween(HCP, 11, 12) && RangeIs12To14()) || (IsBetween(HCP, 8, 9) && RangeIs15To17()) ||
                        (IsBetween(HCP, 7, 8) && RangeIs16To18());
    if (!invite) return SubStep::Next;
    f.BidAt('2', 't');
    return SubStep::End;
}

// ---- Inverted minor raises.

// Partner's four of the agreed minor asks for key cards: answer.
SubStep AnswerMinorKeyCardAsk(FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || !IsConvOn("RKCF") || !InvertedMinorsOn() || !TheyHaveNotBid(f) || f.Second.Level != '2')
        return SubStep::Next;
    if (f.First.Strain > 'd' || f.Agreed > 'd' || f.Last.Strain != f.Agreed || f.Last.Level != '4' || !SideJumpBid())
        return SubStep::Next;
    if (!PartnerHoldsContract() || SideOpenedWeakTwo() || f.First.Strain != f.Agreed || f.Second.Strain != f.Agreed)
        return SubStep::Next;
    if (MadeByBidder(f.First) && AdjPts < 16 && OppMadeTakeoutDbl()) return SubStep::Next;
    MinorKeyCardReply(f.Strain);
    f.BidStrainAndStop();
    return SubStep::End;
}

// Partner's jump in our agreed minor, slam values: ask for aces.
SubStep AceAskAfterJumpInMinor(FourthCallSubFrame& f)
{
    if (AdjPts < 16 || !TheyHaveNotBid(f) || f.First.Strain > 'd' || f.Agreed > 'd' || f.First.Strain == f.Agreed)
        return SubStep::Next;
    if (f.Last.Strain != f.Agreed || !SideJumpBid() || f.Last.Level != '3' || !AceAskValues() || AceAskUnsuitable())
        return SubStep::Next;
    StartAceAsk(f.Decided, f.Strain);
    f.BidStrainAndStop();
    return SubStep::End;
}

// Partner's three of our inverted minor: ask, jump to five, or pass.
SubStep AfterThreeOfInvertedMinor(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || !TheyHaveNotBid(f) || OppMadeTakeoutDbl() || f.First.Level != '1') return SubStep::Next;
    if (f.First.Strain > 'd' || f.Second.Level != '2' || f.Second.Strain != f.First.Strain) return SubStep::Next;
    if ((f.Agreed != 'c' && f.Agreed != 'd') || f.Last.Strain != f.Agreed || f.Last.Level != '3' || !PartnerHoldsContract())
        return SubStep::Next;
    const bool goodTrumps = RankAt(f.LastSuit, 2) >= kJack || RankAt(f.LastSuit, 1) >= kKing;
    if (AdjPts >= 19 && !AceAskUnsuitable() && goodTrumps && RankAt(f.LastSuit, 5) != 0) {
        MinorKeyCardAsk(f);
        f.BidStrainAndStop();
        return SubStep::End;
    }
    if (AdjPts >= 15) {
        MarkSideJumpBid();
        f.BidAt('5', f.Agreed);
        return SubStep::End;
    }
    return PassAndEnd(f);
}

// Partner's 2NT over our inverted raise.
bool AfterTwoNotrumpHolds(const FourthCallSubFrame& f)
{
    return InvertedMinorsOn() && StrainIsBlank(f.OppFirst) && SameMinorTwice(f) && CallIs(f.Last, '2', 't') &&
           PartnerHoldsContract();
}

// A minimum opposite partner's 2NT jump shift: pass.
SubStep PassMinimumOverTwoNotrump(FourthCallSubFrame& f)
{
    if (HCP > 12) return SubStep::Next;
    const bool shaped = IsBalanced() || (f.LongSuit >= 3 && f.LongLen == 5 && MadeByBidder(f.First) && f.Second.By == 'Z');
    if (!shaped || !PartnerJumpShifted()) return SubStep::Next;
    return PassAndEnd(f);
}

void GerberAsk(FourthCallSubFrame& f)
{
    Auction.NewLevel = '4';
    f.Strain = 'c';
    SwitchSideToGerber();
    f.BidStrainAndStop();
}

// An opening hand: slam in notrump, Gerber, or game in notrump.
SubStep OpeningHandOverTwoNotrump(FourthCallSubFrame& f)
{
    if (HCP < 12) return SubStep::Next;
    const i32 aces = CountAces(), kings = CountKings();
    if ((TotalPts >= 19 && aces == 4 && !HasVoid()) || (HCP >= 20 && aces >= 3 && kings >= 2 && IsBalanced())) {
        f.BidAt('6', 't');
    } else if ((HCP >= 19 && aces >= 3 && f.LongLen >= 5 && f.LongSuit >= 3 && kings >= 2 && !HasVoid()) ||
               (TotalPts >= 23 && aces >= 2 && f.LongLen >= 6 && ((aces >= 3 && kings >= 3) || kings == 4) &&
                f.LongSuit >= 3 && !HasVoid())) {
        GerberAsk(f);
    } else {
        f.BidAt(HCP >= 20 && IsBalanced() ? '6' : '1', 't');
    }
    return SubStep::End;
}

SubStep PassedHandFiveCardMinor(FourthCallSubFrame& f)
{
    if (f.LongLen != 5 || !IsBalanced() || HCP < 11 || !IsPassedHand() || !CallIsBlank(f.OppFirst) || AdjPts >= 16)
        return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

SubStep NotrumpWithFiveCardMinor(FourthCallSubFrame& f)
{
    if (f.LongLen != 5 || !IsBalanced()) return SubStep::Next;
    const bool stopper = (f.First.Strain == 'd' && HasStopper(3)) || (f.First.Strain == 'c' && HasStopper(4));
    if (HCP < 11 && !(HCP == 10 && stopper)) return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

SubStep NotrumpWithTenTotal(FourthCallSubFrame& f)
{
    if (!CallIsBlank(f.OppFirst) || f.LongLen != 5 || !IsBalanced() || TotalPts != 10) return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

SubStep UnbalancedReturnToMinor(FourthCallSubFrame& f)
{
    if (!CallIsBlank(f.OppFirst) || IsBalanced() || TotalPts < 11 || RankAt(f.AgreedNum, 5) == 0) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

SubStep AfterPartnersTwoNotrump(FourthCallSubFrame& f)
{
    if (!AfterTwoNotrumpHolds(f)) return SubStep::Next;
    static constexpr SubRule kRows[] = {PassMinimumOverTwoNotrump, OpeningHandOverTwoNotrump, PassedHandFiveCardMinor,
                                        NotrumpWithFiveCardMinor,  NotrumpWithTenTotal,       UnbalancedReturnToMinor};
    const SubStep step = TrySubRules(kRows, f);
    if (step != SubStep::Next) return step;
    return PassThenRun2(f);
}

// Partner's new suit at two over our inverted raise: the strain, or a
// key-card ask; made at the cheapest level.
WideChar StrainAfterNewSuitAtTwo(FourthCallSubFrame& f)
{
    const WideChar last = f.Last.Strain, agreed = f.Agreed, first = f.First.Strain;
    const i32 aces = CountAces();
    const bool cheapOrStrong = last <= agreed || AdjPts >= 14;
    if (AdjPts >= 20 && f.LongSuit == f.AgreedNum && AcesForSlamWithTrumpKing() && !HasVoid()) return '0';
    if (HCP >= 18 && (aces >= 3 || (agreed == 'd' && aces >= 2))) return '0';
    if (HCP >= 17 && aces >= 3 && RankAt(f.AgreedNum, 2) >= kQueen) return '0';
    if (last == 'd' && HasStopper(2)) return 'h';
    if (last == 'h' && HasStopper(1)) return 's';
    if (last == 's' && first == 'd' && HasStopper(3) && TotalPts > 12 && !HasVoid()) return 't';
    if (SideCueBid() && ChooseCueBid(false, false) != '0') return ChooseCueBid(true, true);
    if (last != 'h' && RankAt(2, 1) == kAce && cheapOrStrong) return 'h';
    if (last != 'c' && first == 'd' && RankAt(3, 1) == kAce && cheapOrStrong) return 'c';
    if (last != 'd' && first == 'c' && RankAt(4, 1) == kAce && cheapOrStrong) return 'd';
    if (last == 'd' && first == 'c' && RankAt(4, 1) >= kTen && DiamondLen >= 4 && NoFourCardMajor()) return 'd';
    if (last == 'c' && first == 'd' && RankAt(3, 1) >= kTen && ClubLen >= 4 && NoFourCardMajor()) return 'c';
    if (last >= 'h' && f.LastLen == 3 && RankAt(f.LastSuit, 2) >= kQueen && AdjPts >= 13) {
        AgreeStrain(last);
        return last;
    }
    LevelFixedF = true;
    if (f.LongLetter == agreed && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10 && AdjPts >= 14) {
        Auction.NewLevel = '5';
        return agreed;
    }
    if (HCP >= 12 && NoShortSuit()) return 't';
    return agreed;
}

SubStep AfterPartnersNewSuitAtTwo(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || f.Agreed == 'b' || !StrainIsBlank(f.OppFirst) || !SameMinorTwice(f)) return SubStep::Next;
    if (f.Last.Strain == f.Agreed || f.Last.Strain == 't' || f.Last.Level != '2' || !PartnerHoldsContract())
        return SubStep::Next;
    Auction.NewLevel = '1';
    const WideChar strain = StrainAfterNewSuitAtTwo(f);
    if (strain == '0') MinorKeyCardAsk(f);
    else f.Strain = strain;
    f.BidStrainAndStop();
    return SubStep::End;
}

// Partner's 3NT jump shift over our inverted raise with values: slam in
// notrump, Gerber, 3NT kept, or a cue bid.
SubStep AfterPartnersThreeNotrump(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || !StrainIsBlank(f.OppFirst) || !SameMinorTwice(f) || !CallIs(f.Last, '3', 't')) return SubStep::Next;
    if (!PartnerHoldsContract() || !PartnerJumpShifted() || OppMadeTakeoutDbl()) return SubStep::Next;
    const bool shortness = (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 14)) || HasVoid();
    if (!(HCP >= 15 || AdjPts >= 15 || (AdjPts >= 11 && shortness))) return SubStep::Next;
    if (IsBalanced() && HCP >= 17) {
        f.BidAt(HCP >= 20 ? '7' : '6', 't');
    } else if (!HasVoid() && !AceAskUnsuitable()) {
        SwitchSideToGerber();
        StartAceAsk(f.Decided, f.Strain);
        f.BidStrainAndStop();
    } else if (NoShortSuit() && HCP >= 14 && CountAces() == 1 && RankAt(f.AgreedNum, 1) == kAce) {
        f.BidKeptLevel('t');
    } else {
        Auction.NewLevel = '1';
        const WideChar cue = AceControlCueBid();
        if (cue != '0') {
            f.Strain = cue;
            MarkSideCueBid();
        } else {
            f.Strain = f.Agreed;
        }
        LevelFixedF = true;
        f.BidStrainAndStop();
    }
    return SubStep::End;
}

// ---- Competitive rows after the side's minor twice.

// Their two-level overcall, our jump to four of the minor: the agreed
// minor with six and a void or singleton in their suit.
SubStep CompeteWithSixInMinor(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || f.Second.Level != '3' || f.OppFirst.Level != '2' || f.OppFirst.Strain <= f.Second.Strain)
        return SubStep::Next;
    if (!SameMinorTwice(f) || f.Last.Strain != f.Agreed || f.Last.Level != '4' || AdjPts < 16) return SubStep::Next;
    if (RankAt(f.AgreedNum, 6) == 0 || RankAt(OppFirstBidSuit(), 2) != 0) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Partner's new suit at three over their overcall: 3NT with their suit stopped.
SubStep ThreeNotrumpWithStopper(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || f.Second.Level != '2' || f.OppFirst.Level != '2' || ContractLevelChar() != '3') return SubStep::Next;
    if (!PartnerHoldsContract() || f.OppFirst.Strain <= f.Second.Strain || f.First.Strain > 'd' || HasCall(f.OppSecond))
        return SubStep::Next;
    if (f.First.Strain != f.Second.Strain || f.Last.Strain == f.Agreed || f.Last.Strain == f.OppFirst.Strain ||
        f.Last.Level != '3')
        return SubStep::Next;
    if (HCP < 13 || f.LongLen >= 5 || !IsBalanced() || !StopsOppSuit(true)) return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

// Partner's overcall, our raise, their new suit: five of the minor.
SubStep FiveOfMinorAfterPartnersOvercall(FourthCallSubFrame& f)
{
    if (!PartnerOvercalled() || ContractLevelChar() >= '5' || CallIsBlank(f.OppSecond) ||
        f.OppSecond.Strain == f.OppFirst.Strain)
        return SubStep::Next;
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (CallIsBlank(oppThird) || f.Second.Level != '3' || f.OppFirst.By == 'D' || !SameMinorTwice(f)) return SubStep::Next;
    if (f.Last.Strain != f.Agreed || f.Last.Level != '4' || AdjPts < 9 || f.LastLen < 4) return SubStep::Next;
    f.BidAt('5', f.Agreed);
    return SubStep::End;
}

// Partner's penalty double of their game, a firm stopper: double.
SubStep DoubleWithPartnersPenaltyDouble(FourthCallSubFrame& f)
{
    if (f.Second.Level != '3' || CallIsBlank(f.OppFirst) || CallIsBlank(f.OppSecond) || !HasFirmStopper(true))
        return SubStep::Next;
    if (ContractLevelChar() < '4' || ContractDoubled() || PartnerHoldsContract() || !PartnerPenaltyDoubled() ||
        !SideHasNoOvercaller())
        return SubStep::Next;
    f.PenaltyDoubleAndStop();
    return SubStep::End;
}

// Their suit raised, our minor at four and their suit stopped: the minor.
SubStep CompeteInMinorWithStopper(FourthCallSubFrame& f)
{
    if (f.Second.Level != '3' || f.OppFirst.By != f.OppSecond.By || f.OppFirst.Strain != f.OppSecond.Strain) return SubStep::Next;
    if (!SameMinorTwice(f) || f.First.By != f.Second.By || f.Last.Strain != f.Agreed || f.Agreed >= 'h' ||
        f.Last.Level != '4')
        return SubStep::Next;
    if (AdjPts < 16 || !StopsOppSuit(true) || !PartnerHoldsContract() || OppOvercaller() == ' ') return SubStep::Next;
    if (IsConvOn("NegDblF") || IsEnemyConvOn("MichaelsCueBF")) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Their 2NT overcall of partner's minor: the minor with five and a stopper.
SubStep CompeteOverTheirTwoNotrump(FourthCallSubFrame& f)
{
    if (f.Second.Level != '3' || !CallIs(f.OppFirst, '2', 't') || OppOvercaller() == ' ' || !SameMinorTwice(f))
        return SubStep::Next;
    if (f.Last.Strain != f.Agreed || f.Last.Level != '4' || !MadeByPartner(f.First) || AdjPts < 13) return SubStep::Next;
    if (CallIsBlank(f.OppSecond) || f.LastLen < 5 || !StopsOppSuit(true)) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Otherwise in these competitive auctions: pass, run 2 may still act.
SubStep PassInCompetitiveMinorAuction(FourthCallSubFrame& f)
{
    if (!InvertedMinorsOn() || f.Second.Level != '3' || CallIsBlank(f.OppFirst) || !SameMinorTwice(f) ||
        !SideHasNoOvercaller())
        return SubStep::Next;
    const bool strongWithStopper = MadeByPartner(f.First) && AdjPts >= 16 && CallIsBlank(f.OppSecond) && StopsOppSuit(true);
    const bool minorAtFour = f.Last.Strain == f.Agreed && f.Last.Level == '4' && !strongWithStopper;
    const bool theirHigh = ContractLevelChar() >= '4' && !PartnerHoldsContract();
    if (!minorAtFour && !theirHigh) return SubStep::Next;
    return PassThenRun2(f);
}

// Partner's splinter over our inverted raise: notrump with partner's suit
// stopped, five of the minor without aces, else an ace cue bid.
SubStep AnswerPartnersSplinter(FourthCallSubFrame& f)
{
    if (SplinterBid.Bidder != PartnerLetter() || !InvertedMinorsOn() || !StrainIsBlank(f.OppFirst) || !SameMinorTwice(f))
        return SubStep::Next;
    if (f.Last.Strain == f.Agreed || f.Last.Strain == 't' || f.Last.Level != '3' || !PartnerHoldsContract())
        return SubStep::Next;
    Auction.NewLevel = '1';
    const i32 aces = CountAces();
    if (PartnerSuitStoppedFewAces()) {
        f.Strain = 't';
    } else if (aces == 0 || (aces == 1 && RankAt(f.AgreedNum, 1) == kAce)) {
        Auction.NewLevel = '5';
        f.Strain = f.Agreed;
    } else {
        MarkSideCueBid();
        // No ace to cue leaves no strain: the bid step then passes.
        f.Strain = AceControlCueBid();
    }
    f.BidStrainAndStop();
    return SubStep::End;
}

} // namespace

SubStep MajorRaiseAndInvertedMinorRules(FourthCallSubFrame& f)
{
    static constexpr SubRule kRules[] = {
        PassThreeNotrumpGameOverTheirBid, AnswerHelpSuitTryAfterJacoby,    ResponderAfterJacobyOrLimitRaise,
        ResponderAfterJacobyOverDouble,   DoubleTheirGameAfterJacoby,      AceAskAfterThreeNotrumpAnswer,
        PassThreeNotrumpGame,             InviteWithBalancedHandUnderTransfers, AnswerMinorKeyCardAsk,
        AceAskAfterJumpInMinor,           AfterThreeOfInvertedMinor,       AfterPartnersTwoNotrump,
        AfterPartnersNewSuitAtTwo,        AfterPartnersThreeNotrump,       CompeteWithSixInMinor,
        ThreeNotrumpWithStopper,          FiveOfMinorAfterPartnersOvercall, DoubleWithPartnersPenaltyDouble,
        CompeteInMinorWithStopper,        CompeteOverTheirTwoNotrump,      PassInCompetitiveMinorAuction,
        AnswerPartnersSplinter,
    };
    return TrySubRules(kRules, f);
}

} // namespace kestrix::fourth_call
