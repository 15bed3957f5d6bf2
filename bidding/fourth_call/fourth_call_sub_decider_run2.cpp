// The sub-decider's second run: rows tried one after another, each only
// while nothing is decided and no pass is asked (two late rows act even
// then). Three-level competition, the Michaels answers, the seat's doubled
// call, the grand slam force, limit raises, redoubles, help-suit tries,
// slam steps, the negative doubler, cue bids and the later New Minor
// Forcing rows.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

using Frame = FourthCallSubFrame;

bool Open(const Frame& f) { return !f.Decided && !f.PassWanted; }
bool RealCallStrain(WideChar s) { return IsCallStrainLetter(s); }
bool Me(WideChar letter) { return letter == BidLetter; }
bool Partner(WideChar letter) { return letter == PartnerLetter(); }
bool Quality(const Frame& f, i32 at) { return LongSuitQuality() + f.LongLen >= at; }
// Both sides opened or overcalled at the three level.
bool ThreeLevelStarts(const Frame& f)
{
    return f.OppFirst.Level == '3' && f.First.Level == '3' && OppsOvercalled() && MadeByPartner(f.Last);
}

// Returns true when the routine ends.
using Row = bool (*)(Frame&);

bool SlamInPartnersMajorOverTheirPreempt(Frame& f)
{
    if (!Open(f) || !ThreeLevelStarts(f) || f.Second.Strain != f.OppFirst.Strain || f.Second.Strain > 'd') return false;
    const i32 aces = CountAces();
    if (AdjPts >= 28 && f.Last.Strain >= 'h' && (aces == 4 || (aces == 3 && RankAt(f.LastSuit, 1) != kAce))) {
        SetSideAgreedSuit(f.Last.Strain);
        f.BidAt('6', f.Last.Strain);
        return true;
    }
    f.PassWanted = true;
    return false;
}

bool LongSuitOverTheirPreempt(Frame& f)
{
    const WideChar by = ContractByLetter();
    if (!Open(f) || ContractLevelChar() > '4' || Partner(by) || by == 'D' || Me(by) || !ThreeLevelStarts(f) ||
        f.Second.Strain == f.First.Strain || f.First.Strain != f.Last.Strain || f.LongLen < 7 ||
        !((f.LongSuit < 3 && Quality(f, 10)) || Quality(f, 11)))
        return false;
    f.BidKeptLevel(f.LongLetter);
    return true;
}

bool PassOverTheirPreempt(Frame& f)
{
    if (!Open(f) || !ThreeLevelStarts(f) || f.Second.Strain == f.First.Strain || f.First.Strain != f.Last.Strain)
        return false;
    f.PassWanted = true;
    return false;
}

bool ClearCallFlagOutsideAgreement(Frame& f)
{
    if (f.PassWanted) return false;
    if (((f.Agreed != 'b' && f.Last.Strain == f.Agreed) || !PartnerHoldsContract()) && !PartnerJumpShifted())
        ClearSideCallFlag();
    return false;
}

// The answer chosen over their Michaels cue bid is made here: the double
// the answer made is finished, a bid is entered.
bool MakeMichaelsAnswer(Frame& f)
{
    if (!MadeByBidder(f.Last) && Me(LastDoubler) && CallFlags[3] && !PartnerHoldsContract()) {
        FinishCall();
        StoreSideFourthBid();
        f.StopNow = true;
        return true;
    }
    f.BidStrainAndStop();
    return true;
}

bool AnswerTheirMichaels(Frame& f)
{
    if (!Open(f) || !Prefs.Advanced || !IsEnemyConvOn("MichaelsCueBF") || !OppMadeMichaels() || SideCueBid() ||
        Me(SplinterBid.Bidder))
        return false;
    const bool topAndBottom = IsEnemyConvOn("Michaels2HigherF");
    if ((!topAndBottom && f.First.Strain <= 'd') || (topAndBottom && f.First.Strain == 'd')) {
        AnswerOverMichaelsMinor(f.Decided, f.PassWanted, f.Strain);
    } else {
        if (IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't') && f.Last.By != 'D') {
            MakeAceAskReply(f.Decided);
            if (f.Decided) {
                f.StopNow = true;
                return true;
            }
        }
        AnswerOverMichaelsMajor(f.Decided, f.PassWanted, f.Strain);
    }
    if (!f.Decided) return false;
    return MakeMichaelsAnswer(f);
}

bool AdvancePartnersMichaels(Frame& f)
{
    if (!Open(f) || !Prefs.Advanced || !IsConvOn("MichaelsCueBF") || !Partner(MichaelsBidder)) return false;
    if ((IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't')) || (IsConvOn("GerberF") && CallIs(f.Last, '4', 'c'))) {
        BlackwoodReply(f.Strain);
        f.Decided = true;
    } else {
        AnswerPartnerMichaels(CountStoppedSuits(false), f.Decided, f.PassWanted, f.Strain);
    }
    if (f.PassWanted || !f.Decided) return false;
    f.BidStrainAndStop();
    return true;
}

bool DoubledCallOf(const Frame& f, bool sideFlagAllows)
{
    (void)f;
    return sideFlagAllows && DbledCall.Strain != '0' && Me(DbledCall.By);
}

bool GameAfterTheirDoubleOfOurSuit(Frame& f)
{
    if (!Open(f) || f.Last.Strain != f.Agreed || f.Last.By != f.First.By || f.Second.Strain != f.Last.Strain ||
        f.SideFlag || IsGameReached() || DbledCall.Strain != f.Agreed || !Me(DbledCall.By) || AdjPts < 15)
        return false;
    if (f.Agreed < 'h' && ContractLevelChar() == '3' && AdjPts >= 18) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    f.BidKeptLevel(f.Agreed);
    return true;
}

bool NotrumpAfterTheirDoubleOfOurCall(Frame& f)
{
    if (!Open(f) || ContractLevelChar() > '3' || !DoubledCallOf(f, !f.SideFlag) || HCP < 16 || !CallIs(f.Last, '2', 't') ||
        f.LongLen >= 6 || HasVoid() || !StopsOppSuit(false))
        return false;
    f.BidKeptLevel('t');
    return true;
}

bool PassAfterTheirDoubleOfOurCall(Frame& f)
{
    if (!Open(f) || !DoubledCallOf(f, !f.SideFlag || IsGameReached()) || AdjPts >= 22) return false;
    f.PassWanted = true;
    return false;
}

bool AfterGrandSlamForce(Frame& f)
{
    if (!Open(f) || Prefs.Basic || !Me(GrandSlamForceBidder) || f.SlamStage != ' ' || TransferDoneF ||
        !CallIs(f.Second, '5', 't'))
        return false;
    const i32 before = RecordedCallCount();
    ContinueAfterSixLevel();
    if (PassChosenF) {
        f.PassWanted = true;
        // A pass already entered ends the turn; one chosen is left to the caller.
        f.StopNow = RecordedCallCount() != before;
        return true;
    }
    if (RecordedCallCount() == before) return false;
    StoreSideFourthBid();
    f.StopNow = true;
    return true;
}

bool LimitRaiseContinuation(Frame& f)
{
    if (!Open(f) || !SideHasNoOvercaller() || !IsConvOn("LmtRF") || f.Agreed < 'h' || !SideJumpBid() ||
        f.Last.Strain == f.Agreed || ContractLevelChar() >= '4')
        return false;
    const WideChar by = ContractByLetter();
    if (f.Last.Strain == 'b' && AdjPts >= 19 && !Me(by) && by != 'D') {
        f.BidKeptLevel(f.Agreed);
        return true;
    }
    const bool roomToBid = ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < f.Agreed && !Partner(by) && by != 'D');
    if (f.Last.Strain == 'b' && !(roomToBid && AdjPts >= 16)) {
        f.PassWanted = true;
        return false;
    }
    if (SideCueBid()) {
        Auction.NewLevel = '1';
        f.Strain = ChooseCueBid(false, true);
        if (!IsCallStrainLetter(f.Strain) || f.Strain >= f.Agreed) f.Strain = f.Agreed;
        LevelFixedF = true;
        f.BidStrainAndStop();
        return true;
    }
    const bool partnersLongSuit = f.Last.Strain != 'b' && f.Last.Strain != 't' && RankAt(PartnerLastCallSuit(), 6) != 0;
    f.BidKeptLevel(partnersLongSuit ? f.Last.Strain : f.Agreed);
    return true;
}

bool PassPartnersTakeoutWithStopper(Frame& f)
{
    if (!Open(f) || !TkOutDblMade || !Partner(Doubler) || !OppMadeTakeoutDbl() || f.LongLen >= 6 ||
        ContractByLetter() == 'Z' || !HasStopper(SuitOfStrain(ContractStrain())))
        return false;
    f.PassWanted = true;
    return false;
}

bool AfterPartnersRedouble(Frame& f)
{
    if (!Open(f) || f.Last.By != 'Z' || ContractLevelChar() > '3' || RhoHasPassed() || AdjPts < 10 || OppPenaltyDoubled())
        return false;
    const WideChar opp = f.OppSecond.Strain;
    if (f.First.Strain >= 'h' && LenInSideFirstBidSuit() >= 3 && f.Second.Strain < 'h') {
        SetSideAgreedSuit(f.First.Strain);
        f.BidKeptLevel(f.First.Strain);
    } else if (AdjPts < 16 && f.LongLen >= 6 && f.LongSuit < 3 && RankAt(f.LongSuit, 1) >= kQueen &&
               RealCallStrain(opp) && SuitOfLength(0) == opp) {
        f.BidAt('4', f.Second.Strain);
    } else if (AdjPts < 16 && ContractLevelChar() <= '2' && f.LongLen >= 5 && f.LongLetter == f.First.Strain &&
               RankAt(f.LongSuit, 1) >= kQueen && RealCallStrain(opp) && (SuitOfLength(1) == opp || SuitOfLength(0) == opp)) {
        SetSideAgreedSuit(f.First.Strain);
        LevelFixedF = true;
        f.BidKeptLevel(f.First.Strain);
    } else if (HCP >= 10 && Partner(Doubler) && f.First.Strain < 'h' && f.LongSuit >= 3 && ContractLevelChar() <= '2' &&
               StopsOppSuit(false) && NoShortSuit()) {
        if (ContractLevelChar() == '1') {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        f.BidKeptLevel('t');
    } else {
        f.BidKeptLevel(f.Second.Strain);
    }
    return true;
}

bool SlamInNotrumpOverOneNotrump(Frame& f)
{
    if (!Open(f) || f.Last.Strain != 't' || TotalPts < 20 || ContractLevelChar() != '1' || !IsBalanced() ||
        CountStoppedSuits(true) != 4)
        return false;
    f.BidAt('6', 't');
    return true;
}

bool TheirDoubleNoOvercall(const Frame& f)
{
    return f.OppSecond.By == 'D' && StrainIsBlank(f.OppFirst) && HasCall(f.OppFirst) && !SideOpenedWeakTwo();
}

bool RedoubleTheirDoubleAtThree(Frame& f)
{
    if (!Open(f) || AdjPts < 11 || !MadeByPartner(f.First) || IsGameReached() || f.Agreed == 'b' ||
        RankAt(f.AgreedNum, 5) == 0 || !TheirDoubleNoOvercall(f) || f.OppSecond.Level != '3' || f.Last.Strain != 'b')
        return false;
    f.DoubleAndStop();
    return true;
}

bool BackToAgreedAfterTheirDouble(Frame& f)
{
    if (!Open(f) || IsGameReached() || f.Agreed == 'b' || f.LastLen >= 4 || !TheirDoubleNoOvercall(f) ||
        f.OppSecond.Level >= '3' || f.Last.Strain == f.Agreed || (MadeByBidder(f.First) && f.Last.Strain == 'b'))
        return false;
    f.BidKeptLevel(f.Agreed);
    return true;
}

bool LongerSecondMajorWithoutHelpSuitTries(Frame& f)
{
    if (!Open(f) || IsConvOn("HelpSuitGF") || SideCueBid() || IsGameReached() || f.Last.Strain == 't' ||
        !StrainIsBlank(f.OppFirst) || f.Last.By == 'D' || f.Last.Strain < 'h' || f.Last.Strain == f.Agreed ||
        f.Agreed < 'h' || f.Second.Strain != f.First.Strain || f.Last.Strain == f.Second.Strain ||
        LenInSideFirstBidSuit() >= f.LastLen)
        return false;
    AgreeStrainAfresh(f.Last.Strain);
    f.BidKeptLevel(f.Last.Strain);
    return true;
}

bool AnswerHelpSuitTry(Frame& f)
{
    if (!Open(f) || HasCall(f.OppFirst) || SideJumpBid() || Partner(SplinterBid.Bidder) || !IsConvOn("HelpSuitGF") ||
        !SideHasNoOvercaller() || SideCueBid() || IsGameReached() || f.Last.Strain == 't' ||
        (CallIs(f.Last, '4', 'c') && IsConvOn("GerberF")) || f.OppSecond.By == 'D' || f.Last.By == 'D' ||
        f.Agreed < 'h' || f.Second.Strain != f.First.Strain || f.Last.Strain == f.Second.Strain ||
        f.Last.Strain == 'b' || SideOpenedWeakTwo())
        return false;
    // No strain comes back when partner's last call names no suit: no call.
    const WideChar answer = HelpSuitTryAnswer();
    if (answer == 'b') return false;
    f.Strain = answer;
    f.BidStrainAndStop();
    return true;
}

bool MakeHelpSuitTry(Frame& f)
{
    if (!Open(f) || f.LastLen < 4 || ContractLevelChar() != '2' || !IsConvOn("HelpSuitGF") || f.SlamStage != ' ' ||
        !StrainIsBlank(f.OppFirst) || OppMadeTakeoutDbl() || !IsBetween(HCP, 9, 11) || f.Agreed < 'h' ||
        TopOfEqualLongSuits() == '0')
        return false;
    const WideChar u = UnbidFiveCardSuit(), t = TopOfEqualLongSuits();
    const bool weakU = RankAt(SuitOfStrain(u), 1) <= kJack;
    if (!((u != f.Last.Strain && weakU) || (t != f.Last.Strain && RankAt(SuitOfStrain(t), 1) <= kJack))) return false;
    Auction.NewLevel = '3';
    f.Strain = weakU ? u : t;
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
    f.BidStrainAndStop();
    return true;
}

bool AnswerHelpSuitTryAfterTheirDouble(Frame& f)
{
    if (f.PassWanted || ContractLevelChar() != '3' || !CallIs(f.Second, '2', 't') || f.Agreed < 'h' || ContractStrain() >= 'h' ||
        !IsConvOn("ModernTkOutResponseF") || !IsConvOn("HelpSuitGF") || !RhoHasPassed() || !OppMadeTakeoutDbl() ||
        !SideHasNoOvercaller())
        return false;
    const WideChar answer = HelpSuitTryAnswer();
    if (answer == 'b') return false;
    f.Strain = answer;
    f.BidStrainAndStop();
    return true;
}

bool SlamStepAfterTransfer(Frame& f)
{
    if (!Open(f) || f.SlamStage == ' ' || f.Agreed < 'h' || !TransferDoneF || f.First.Level != '2' || AdjPts >= 14)
        return false;
    const bool twoSingletons = TwoOrMoreSingletons();
    if (CountHonoursOfRank(kAce) + f.KeyCards == 4 || twoSingletons) {
        f.BidAt(f.Agreed == 'h' && f.Last.Strain == 's' && twoSingletons ? '7' : '6', f.Agreed);
        return true;
    }
    ClearSideLevel();
    SlamConvUsedF = true;
    if (f.Last.Strain == f.Agreed) {
        f.PassWanted = true;
        return false;
    }
    f.BidAt('1', f.Agreed);
    return true;
}

bool CompeteInAgreedSuitAtFour(Frame& f)
{
    const WideChar by = ContractByLetter();
    const bool theirSuit = (f.OppFirst.Strain == 't' && (AdjPts >= 15 || !Partner(SplinterBid.Bidder))) ||
                           f.OppFirst.Strain == f.Agreed;
    if (!Open(f) || f.Agreed == 'b' || !MadeByBidder(f.First) || !OppsOvercalled() || ContractStrain() >= f.Agreed ||
        Me(by) || Partner(by) || f.Second.Level != '4' || !theirSuit || f.OppFirst.Level != '4' || ContractLevelChar() >= '6' ||
        (f.Last.By == 'D' && PartnerPenaltyDoubled()))
        return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool AfterPartnersPass(Frame& f)
{
    const bool started = HasCall(f.Fourth) || (MadeByBidder(f.First) && SideRound() == 3);
    if (!Open(f) || Partner(SplinterBid.Bidder) || Me(SplinterBid.Bidder) || !(f.SlamStage == ' ' || !Prefs.Advanced) ||
        !started || RealCallStrain(f.Last.Strain) || SideFirstBidStrongTwo())
        return false;
    bool passWanted = false;
    const i32 before = RecordedCallCount();
    PartnerPassedDecider(passWanted);
    if (passWanted) {
        f.PassWanted = true;
        return false;
    }
    // A decider that chose nothing leaves the turn to the rows after it.
    if (RecordedCallCount() == before) return false;
    f.StopNow = true;
    return true;
}

bool SlamConventionStep(Frame& f)
{
    const bool advancedStep = Prefs.Advanced && HasCall(f.Fourth) && !RealCallStrain(f.Last.Strain);
    const bool notrumpStep = !Prefs.Basic && f.First.Strain == 't' && (TransferDoneF || CallIs(f.Second, '4', 'c'));
    if (!Open(f) || f.SlamStage == ' ' || !(advancedStep || notrumpStep)) return false;
    ContinueSlamConv(f.Decided);
    if (!f.Decided) return false;
    StoreSideFourthBid();
    f.StopNow = true;
    return true;
}

bool NegDoublerLeavesPartnersDouble(Frame& f)
{
    if (!Open(f) || ContractLevelChar() < '4' || AdjPts >= 19 || !Me(NegDoubler) || f.Last.By != 'D' || f.Last.Level != '3' ||
        !IsConvOn("SupportDbF") || PartnerPenaltyDoubled())
        return false;
    f.PassWanted = true;
    return false;
}

bool HandOverToNegDoubler(Frame& f)
{
    if (!Open(f) || !Me(NegDoubler)) return false;
    NegDoublerRebid();
    StoreSideFourthBid();
    f.StopNow = true;
    return true;
}

bool ShortnessForSlam(bool needsMore)
{
    return HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || needsMore));
}

bool CueBidOverTheirTakeout(Frame& f)
{
    if (!Open(f) || AdjPts < 19 || !MadeByBidder(f.First) || OppsOvercalled() || f.First.Strain < 'h' ||
        f.First.Level < '1' || f.Agreed < 'h' || !SideJumpBid() || !Partner(Doubler) || !OppMadeTakeoutDbl() ||
        !IsConvOn("ModernTkOutResponseF") || CountAces() < 2 || !ShortnessForSlam(AdjPts >= 21))
        return false;
    f.Strain = AceControlCueBid();
    if (f.Strain == '0') f.Strain = f.Agreed;
    else MarkSideCueBid();
    f.BidStrainAndStop();
    return true;
}

bool RebidOpeningAfterJump(Frame& f)
{
    if (!Open(f) || !Prefs.Advanced || !MadeByBidder(f.First) || OppsOvercalled() || StrainIsBlank(f.First) ||
        f.Agreed == 'b' || !SideJumpBid() || IsGameReached())
        return false;
    f.BidAt('1', f.First.Strain);
    return true;
}

bool AfterOwnSplinterDoubled(Frame& f)
{
    if (!Open(f) || !Me(SplinterBid.Bidder) || !Partner(Doubler)) return false;
    if (AdjPts < 16 && (LeadDirDblBid.Suit > 0 || (LeadDirDbl && OppPenaltyDoubled())) && f.OppSecond.By == 'D' &&
        ContractLevelChar() > '4' && ContractStrain() == f.OppSecond.Strain) {
        f.PassWanted = true;
        return true;
    }
    if (CountAces() >= 1) {
        f.Strain = AceControlCueBid();
        MarkSideCueBid();
    } else {
        f.Strain = f.First.Strain;
    }
    // No control to show leaves no strain: the bid step passes.
    f.BidStrainAndStop();
    return true;
}

bool PassBrozelWithFewPoints(Frame& f)
{
    if (!Open(f) || AdjPts >= 15 || !IsConvOn("BrozelF") || f.First.Strain != 't' || f.First.By != 'D' ||
        !PartnerIsPassedHand() || !OppFirstBidByRHO())
        return false;
    f.PassWanted = true;
    return false;
}

bool NotrumpAfterStaymanDiamonds(Frame& f)
{
    if (!Open(f) || !StaymanClubsF || !CallIs(f.Last, '2', 'd') || HasCall(f.OppFirst) || !IsConvOn("JTBF") ||
        !IsConvOn("T12_14") || !IsConvOn("ACOLF") || !IsConvOn("MajOnly") || !IsBetween(HCP, 11, 12) || !IsBalanced())
        return false;
    f.BidKeptLevel('t');
    return true;
}

bool AfterPartnersFourLevelMinor(Frame& f)
{
    if (!Open(f) || f.First.Strain >= 'h' || f.Second.Strain < 'h' || f.Second.Strain == 't' || f.Second.Level != '1' ||
        HasCall(f.OppFirst) || f.Last.Level != '4' || f.Last.Strain != f.First.Strain)
        return false;
    const i32 aces = CountAces();
    const bool acesFit = aces >= 3 || (aces == 2 && (f.Agreed > 'c' || (f.Agreed == 'c' && KingFirstOrSecond(3)))) ||
                         (aces == 1 && f.Agreed > 'c' && KingFirstOrSecond(f.LastSuit));
    if (AdjPts >= 11 && f.LastLen >= 3 && !AceAskUnsuitable() && acesFit) {
        SetSideAgreedSuit(f.Last.Strain);
        StartAceAsk(f.Decided, f.Strain);
        f.BidStrainAndStop();
        return true;
    }
    if (f.LastLen >= 5) {
        SetSideAgreedSuit(f.Last.Strain);
        f.BidKeptLevel(f.Last.Strain);
        return true;
    }
    f.BidKeptLevel(f.Second.Strain);
    return true;
}

bool NoInterference(const Frame& f) { return IsConvOn("NwMinorF") && !HasCall(f.OppFirst); }

bool NewMinorWithSingletonOverTwoNotrump(Frame& f)
{
    if (!Open(f) || !NoInterference(f) || f.LongLen < 5 || f.LongSuit >= 3 || f.LongLetter == f.First.Strain ||
        AdjPts < 10 || !CallIs(f.Last, '2', 't') || f.First.Strain <= 'd' || SideTwoOverOne() || !HasSingleton() ||
        !HasSingletonKQJ())
        return false;
    NewMinorForcingCall(f);
    return true;
}

bool GerberWithLongMinor(Frame& f)
{
    if (!Open(f) || HasCall(f.OppFirst) || f.LongLen < 7 || !Quality(f, 12) || AdjPts < 22 || !IsOneNotrump(f.Last) ||
        !PartnerHoldsContract() || ContractStrain() != 't' || f.First.Strain > 'd' || !ShortnessForSlam(AdjPts >= 23) ||
        CountAces() < 2)
        return false;
    SwitchSideToGerber();
    StartAceAsk(f.Decided, f.Strain);
    f.BidStrainAndStop();
    return true;
}

bool SecondSuitAtFourWithLongSuit(Frame& f)
{
    if (!Open(f) || !NoInterference(f) || f.LongLen <= 6 || !(HCP >= 13 && HCP < 16) || AdjPts < 19 ||
        !IsOneNotrump(f.Last) || f.First.Strain > 'd' || !ShortnessForSlam(AdjPts >= 23) || CountAces() < 2 ||
        RankAt(f.LongSuit, 4) != kTen)
        return false;
    f.BidAt('4', f.Second.Strain);
    return true;
}

bool NewMinorWithSixCardSuit(Frame& f)
{
    if (!Open(f) || !NoInterference(f) || f.LongLen < 6 || HCP < 13 || AdjPts < 19 || !IsOneNotrump(f.Last) ||
        f.First.Strain > 'd' || !ShortnessForSlam(AdjPts >= 23) || CountAces() < 2 ||
        (f.First.Strain == 'c' && f.Second.Strain == 'd'))
        return false;
    NewMinorForcingCall(f);
    return true;
}

bool CueBidOverTheirTwoNotrump(Frame& f)
{
    const bool secondAtThree = f.Second.Level == '3' || (f.Second.Level == '2' && IsPassedHand() && PartnerIsPassedHand());
    if (!Open(f) || !CallIs(f.OppFirst, '2', 't') || f.First.Strain < 'h' || !OppsOvercalled() ||
        f.Second.Strain > 'd' || !secondAtThree || f.Last.Strain != f.Agreed || AdjPts < 19 || CountAces() < 2 ||
        ContractLevelChar() > '4')
        return false;
    f.Strain = AceControlCueBid();
    if (f.Strain == '0') f.Strain = f.Agreed;
    if (f.Strain == f.Agreed && HasSingleton() && !HasSingletonKQJ()) f.Strain = SuitOfLength(1);
    MarkSideCueBid();
    f.BidStrainAndStop();
    return true;
}

bool NewMinorWithShortnessEvenAfterPass(Frame& f)
{
    if (!IsConvOn("NwMinorF") || AdjPts < 18 || !IsOneNotrump(f.Last) || f.Second.Strain < 'h' || f.Second.Strain == 't' ||
        f.LongLen < 5 || f.LongSuit >= 3 || !(RankAt(f.LongSuit, 4) == kTen || UnbidBiddableSuit() == 'c' ||
                                               UnbidBiddableSuit() == 'd') ||
        HasCall(f.OppFirst) || !((HasSingleton() && !HasSingletonKQJ()) || HasVoid()))
        return false;
    NewMinorForcingCall(f);
    return true;
}

bool NewMinorWithFiveCardSuit(Frame& f)
{
    if (!Open(f) || !NoInterference(f) || f.LongLen != 5 || HCP < 17 || AdjPts < 19 || !IsOneNotrump(f.Last) ||
        f.First.Strain > 'd' || CountAces() < 2 || !HasWeakDoubletonSideSuit() ||
        !(f.Second.Strain >= 'h' || f.Second.Strain == f.First.Strain))
        return false;
    NewMinorForcingCall(f);
    return true;
}

bool NewMinorWithSingletonInOpening(Frame& f)
{
    if (!Open(f) || f.First.Strain >= 'h' || !NoInterference(f) || !(HCP >= 11 && HCP < 13) || !IsOneNotrump(f.Last) ||
        TopOfEqualLongSuits() != '0' || !IsConvOn("Forcing1NTF") || f.LongLen >= 6 || !HasSingleton() ||
        SuitOfLength(1) != f.First.Strain)
        return false;
    NewMinorForcingCall(f);
    return true;
}

bool BlackwoodFiveNotrumpStep(Frame& f)
{
    if (f.Agreed == 'b' || !CallIs(f.Last, '5', 't') || f.SlamStage != '1' || !PartnerHoldsContract() ||
        !Partner(BlackwoodAsker))
        return false;
    SlamConvStep2Rules(f.Decided);
    if (f.Decided) {
        StoreSideFourthBid();
        f.StopNow = true;
    } else if (SeatJustPassed()) {
        // The step-2 rules passed for the seat: that is this turn's call.
        f.StopNow = true;
    }
    return true;
}

constexpr Row kRows[] = {
    SlamInPartnersMajorOverTheirPreempt, LongSuitOverTheirPreempt, PassOverTheirPreempt,
    ClearCallFlagOutsideAgreement, AnswerTheirMichaels, AdvancePartnersMichaels, GameAfterTheirDoubleOfOurSuit,
    NotrumpAfterTheirDoubleOfOurCall, PassAfterTheirDoubleOfOurCall, AfterGrandSlamForce, LimitRaiseContinuation,
    PassPartnersTakeoutWithStopper, AfterPartnersRedouble, SlamInNotrumpOverOneNotrump, RedoubleTheirDoubleAtThree,
    BackToAgreedAfterTheirDouble, LongerSecondMajorWithoutHelpSuitTries, AnswerHelpSuitTry, MakeHelpSuitTry,
    AnswerHelpSuitTryAfterTheirDouble, SlamStepAfterTransfer, CompeteInAgreedSuitAtFour, AfterPartnersPass,
    SlamConventionStep, NegDoublerLeavesPartnersDouble, HandOverToNegDoubler, CueBidOverTheirTakeout,
    RebidOpeningAfterJump, AfterOwnSplinterDoubled, PassBrozelWithFewPoints, NotrumpAfterStaymanDiamonds,
    AfterPartnersFourLevelMinor, NewMinorWithSingletonOverTwoNotrump, GerberWithLongMinor,
    SecondSuitAtFourWithLongSuit, NewMinorWithSixCardSuit, CueBidOverTheirTwoNotrump,
    NewMinorWithShortnessEvenAfterPass, NewMinorWithFiveCardSuit, NewMinorWithSingletonInOpening,
    BlackwoodFiveNotrumpStep,
};

} // namespace

void FourthCallSubDeciderRun2(FourthCallSubFrame& f)
{
    for (Row row : kRows)
        if (row(f) || f.StopNow) return;
}

} // namespace kestrix::fourth_call
