// The fourth call's third run: after the side's takeout double its own
// group, else the replies to partner's ace ask and grand slam force, the
// slam moves over partner's five-level call, the strong-fit group (penalty
// doubles at the five level, ace asks, control cue bids and splinters), the
// moves over partner's four-level call, the strong two's rebid rules and the
// long suit over their bid of partner's suit.
#include "bidding/common/ace_asks.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

bool OneLevelMinor(const TCallRec& c) { return c.Level == '1' && IsMinorStrain(c.Strain); }

// Asks for aces (the call is then made).
RunEnd AskNow(FourthCallFrame& f)
{
    StartAceAsk(f.Decided, f.Strain);
    f.MakeFourthCall();
    return RunEnd::Return;
}

// How a rule of the later rules ended: no decision, the turn ended, or the
// rules from the five-level slam moves on are skipped.
enum class Later { GoOn, Ended, SkipToAceAsk };

Later ReplyToPartnersAceAsk(FourthCallFrame& f)
{
    const bool blackwood = IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't') && f.Last.By != 'D';
    const bool gerber = IsConvOn("GerberF") && CallIs(f.Last, '4', 'c') && f.First.Strain != 'c';
    if (f.Decided || !IsPartnerLetter(BlackwoodAsker) || !(blackwood || gerber)) return Later::GoOn;
    MakeAceAskReply(f.Decided);
    return f.Decided ? Later::Ended : Later::SkipToAceAsk;
}

// Tried after an earlier pass wish too.
bool ReplyToGrandSlamForce(FourthCallFrame& f)
{
    if (!IsPartnerLetter(GrandSlamForceBidder) || !CallIs(f.Last, '5', 't') || f.Agreed == 'b') return false;
    GrandSlamForceReply(f.Strain, f.Decided);
    return true;
}

bool OppSecondCardIsKing(WideChar strain) { return IsSuitStrain(strain) && CardOfStrain(strain, 2) == kKing; }

// Partner's five-level call in a new strain with a suit agreed.
bool SlamOverPartnersFiveLevel(FourthCallFrame& f)
{
    if (f.Decided || f.SideCue || f.Agreed == 'b' || f.Agreed == f.Last.Strain || !Prefs.Advanced ||
        f.Last.Level != '5' || PartnerPenaltyDoubled())
        return false;
    if (ShortInStrain(f.Last.Strain) && NoControlBelowLastStrain()) {
        f.CallNow('1', f.Agreed);
        return true;
    }
    if (f.Second.Strain == f.OppFirst.Strain && AdjPts >= 17 && f.Agreed == f.First.Strain &&
        f.Last.Strain != 't' && f.Last.Strain != f.First.Strain && !OppMadeTakeoutDbl() && f.FirstLen >= 5 &&
        CountAces() >= 2) {
        f.CallNow('6', f.Agreed);
        return true;
    }
    const WideChar theirs = OppAgreedSuit();
    if (AdjPts >= 19 && f.Last.Strain == 't' && f.Agreed == f.Second.Strain && f.Second.Level == '4' &&
        PartnerJumpShifted() && theirs != 'b' && OppSecondCardIsKing(theirs) && CountAces() >= 2 &&
        HasTrumpQueen() && HasTrumpKing()) {
        f.CallNow('7', f.Agreed);
        return true;
    }
    f.CallNow('1', f.Agreed);
    return true;
}

bool AceAskWithTwentyPoints(FourthCallFrame& f)
{
    const bool theyBidHighOrJumped = f.OppFirst.Level >= '3' || (OppJumpShifted() && f.First.Level == '1');
    if (f.Decided || !Prefs.Advanced || !IsConvOn("BlackWoodF") || f.Agreed == 'b' || f.Last.Level > '4' ||
        ContractLevelChar() > '4' || AdjPts < 20 || SideOvercaller() != ' ' || !theyBidHighOrJumped ||
        AceAskUnsuitable())
        return false;
    StartAceAsk(f.Decided, f.Strain);
    if (!f.Decided) return false;
    f.MakeFourthCall();
    return true;
}

// ---- The strong-fit group ----

bool StrongFitGroupApplies(const FourthCallFrame& f)
{
    const bool theyAreHighOrSilent = f.OppFirst.Level == '5' || f.OppFirst.Level == ' ' || f.OppSecond.Level >= '5';
    const i32 losers = f.Losers / 2;
    const bool fitLow = f.Last.Level < '3' && f.Last.Strain >= 'h' && losers <= 5 && f.LastLen >= 4;
    const bool fitHigh = f.Agreed != f.First.Strain && f.Agreed == f.LongLetter && f.Agreed >= 'h' &&
                         f.Last.Level == '4' && losers <= 7;
    return !f.Decided && !f.SideCue && f.LongLen >= 5 && IsPartnerLetter(f.First.By) && CardOfStrain(f.Last.Strain, 1) >= kKing &&
           theyAreHighOrSilent && (fitLow || fitHigh);
}

bool ShortSuitWithAgreedMajor(FourthCallFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (AdjPts < 16 || IsConvOn("SupportDbF") || f.SideCue || f.Agreed < 'h' || !IsPartnerLetter(f.First.By) ||
        CardOfStrain(f.Last.Strain, 1) < kKing || PartnerHoldsContract() ||
        !(c.Level == '4' || (c.Level == '5' && f.Agreed > c.Strain)) || !VoidOrSmallSingleton())
        return false;
    f.Strain = f.Agreed;
    f.Decided = true;
    return true;
}

// Returns true when the double was made and the turn is over.
bool DoubleTheirFiveLevel(FourthCallFrame& f)
{
    // Only the opponents' undoubled contract is doubled: a double here of a
    // doubled contract would redouble it, and the side's own is never doubled.
    if (!OpponentsHoldUndoubled() || !(f.OppFirst.Level >= '5' || f.OppSecond.Level >= '5')) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    StoreSideFourthBid();
    return true;
}

bool SecondSuitNeitherFirstNorNotrump(const FourthCallFrame& f)
{
    return f.Second.Strain != f.First.Strain && f.Second.Strain != 't';
}

void AceAskOrAgreement(FourthCallFrame& f)
{
    if (f.First.Level == '3' && SecondSuitNeitherFirstNorNotrump(f) && f.Agreed >= 'h' && IsGameReached()) {
        f.MarkPassChosen();
        return;
    }
    const i32 aces = CountAces();
    const bool acesEnough = aces >= 3 || (f.Agreed > 'c' && aces == 2) || (f.Agreed > 'c' && aces == 1 && HasTrumpKing());
    const bool partnersGameInAgreed = PartnerHoldsContract() && ContractStrain() == f.Agreed && !PartnerJumpShifted() &&
                                      SecondSuitNeitherFirstNorNotrump(f) && IsGameReached();
    if (!AceAskUnsuitable() && HasSingleton() && (ContractLevelChar() < '4' || !IsConvOn("GerberF")) && acesEnough &&
        !(partnersGameInAgreed && IsPassedHand() && f.Agreed >= 'h') && !(partnersGameInAgreed && AdjPts < 16)) {
        if (f.First.Strain <= 'd' && f.LastLen < 5 && f.First.Strain != f.Last.Strain && f.FirstLen >= 5 &&
            CardOfStrain(f.First.Strain, 3) >= kJack) {
            SetSideAgreedSuit('b');
            SetSideAgreedSuit(f.First.Strain);
        }
        StartAceAsk(f.Decided, f.Strain);
        return;
    }
    if (f.Last.Strain == f.First.Strain && f.Agreed == 'b' && f.LastLen >= 3 && f.TwoOverOne && !IsGameReached()) {
        f.Strain = f.Last.Strain;
        f.Decided = true;
        SetSideAgreedSuit(f.Last.Strain);
    }
}

void SplinterIn(FourthCallFrame& f, WideChar suit)
{
    SplinterBid = TSplinterRec{BidLetter, suit};
    if (Prefs.ASplintB) SplinterAlert = true;
    f.Strain = suit;
    const TCallRec& c = CurrentContract();
    Auction.NewLevel = static_cast<WideChar>(c.Level + (c.Strain > suit ? 3 : 2));
    f.Decided = true;
}

bool SplinterGround(const FourthCallFrame& f, i32 minPoints)
{
    return ContractAtOneLevel() && f.Agreed == 'b' && AdjPts >= minPoints && f.OppFirst.By == ' ' &&
           f.LongLen < 8 && f.Last.Strain >= 'h' && f.Last.Strain != 't' && f.LastLen >= 4;
}

void CueBidSplinterOrJump(FourthCallFrame& f)
{
    if ((HasVoid() && (f.Last.Level == '3' || f.Agreed != 'b')) || ContractLevelChar() == '5') {
        Auction.NewLevel = '1';
        f.Strain = AceControlCueBid();
        if (f.Strain == '0') {
            if (f.Agreed == 'b') {
                f.Strain = f.Last.Strain;
                SetSideAgreedSuit(f.Last.Strain);
            } else {
                f.Strain = f.Agreed;
            }
        }
        if (f.Strain == f.Second.Strain || (f.Strain == f.Last.Strain && f.Agreed == 'b')) {
            CueBidAlert = false;
            return;
        }
        MarkSideCueBid();
        LevelFixedF = true;
        f.Decided = true;
        return;
    }
    if (SplinterGround(f, 19) && IsConvOn("SplinterF") && HasShortSuit()) {
        const WideChar voidSuit = SuitOfLength(0);
        SplinterIn(f, voidSuit != 'b' ? voidSuit : SuitOfLength(1));
        return;
    }
    if (SplinterGround(f, 10) && f.LongSuit >= 3 && CardOfStrain(f.Last.Strain, 1) >= kQueen) {
        if (IsConvOn("SplinterF") && AdjPts >= 17 && f.First.Strain < 'h' && ShortInStrain(f.First.Strain)) {
            SplinterIn(f, f.First.Strain);
        } else if (AdjPts >= 20 && CountAces() >= 2 && !AceAskUnsuitable()) {
            StartAceAsk(f.Decided, f.Strain);
        } else {
            Auction.NewLevel = '3';
            f.Strain = f.Last.Strain;
            MarkSideJumpBid();
            SetSideCallFlag();
        }
        f.Decided = true;
        SetSideAgreedSuit(f.Last.Strain);
    }
}

// The group's rules and its common end; true when the turn is over.
bool StrongFitGroup(FourthCallFrame& f)
{
    if (!StrongFitGroupApplies(f)) return false;
    if (!ShortSuitWithAgreedMajor(f)) {
        if (!PartnerHoldsContract() && DoubleTheirFiveLevel(f)) return true;
        AceAskOrAgreement(f);
        if (!f.Decided) CueBidSplinterOrJump(f);
    }
    if (!f.Decided) return false;
    if (f.Agreed == 'b') SetSideAgreedSuit(f.Last.Strain);
    f.MakeFourthCall();
    return true;
}

// ---- Over partner's four-level call ----

bool FourLevelGround(const FourthCallFrame& f)
{
    return !PartnerSplintered() && !f.SideCue && !HasJumpShifted() && !PartnerJumpShifted() && f.OppSuit == ' ' &&
           f.Last.Level == '4' && f.First.Strain != f.Last.Strain;
}

void WeakHandPassesFourLevel(FourthCallFrame& f)
{
    if (!f.Decided && TotalPts < 6 && FourLevelGround(f)) f.MarkPassChosen();
}

bool SlamTryOverFourLevel(FourthCallFrame& f)
{
    const i32 aces = CountAces();
    if (f.Decided || f.Agreed == 'b' || !NoAceAskUnderWay() || !FourLevelGround(f) || f.First.Level >= '3' ||
        TotalPts < 13 || !(aces >= 2 || (aces == 1 && f.Agreed != 'c' && HasTrumpKing())))
        return false;
    if (!AceAskUnsuitable()) {
        AskNow(f);
        return true;
    }
    if (f.TwoOverOne && f.Agreed == f.Last.Strain && SideJumpBid() && f.GameForce && AdjPts >= 19 &&
        !ForcingNotrumpOn()) {
        if (AdjPts >= 22) {
            f.CallNow('7', f.Agreed);
        } else {
            MarkSideJumpBid();
            f.CallNow('6', f.Agreed);
        }
        return true;
    }
    if (HasVoid() || ContractLevelChar() == '5' ||
        (AdjPts >= 20 && f.Agreed == 'c' && ContractLevelChar() < '5' && aces >= 2)) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            f.CallNow('1', f.Agreed);
        } else {
            MarkSideCueBid();
            f.CallNow('1', cue);
        }
        return true;
    }
    return false;
}

bool NewBidOverFourLevel(FourthCallFrame& f)
{
    if (f.Decided || f.Agreed != 'b' || (IsConvOn("ACOLF") && SideOpenedStrongTwo()) || !FourLevelGround(f))
        return false;
    if (f.Last.Strain == 't' && OneLevelMinor(f.First) && CallIs(f.Second, '3', 't') && f.OppFirst.By == ' ' &&
        IsBalanced() && HCP >= 14) {
        f.CallNow('6', 't');
        return true;
    }
    RespondNewBdGeneral(f.Decided, f.Strain);
    if (!f.Decided || PassChosenF) return false;
    f.MakeFourthCall();
    return true;
}

// Tried after an earlier pass wish too.
bool SlamInFirstSuitOverTheirFour(FourthCallFrame& f)
{
    const i32 unshown = UnshownSuitNum();
    if (f.OppFirst.Level != '4' || !IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain || f.Last.Level != '5' ||
        f.First.Strain < 'h' || AdjPts < 20 || f.FirstLen < 3 ||
        !(SuitOfLength(0) == f.OppSuit || (SuitOfLength(1) == f.OppSuit && !HasSingletonKQJ())) ||
        CardOfStrain(f.First.Strain, 1) != kAce || !IsSuit(unshown) || RankAt(unshown, 2) != kKing)
        return false;
    f.AgreeAndCallNow('6', f.First.Strain, false);
    return true;
}

bool StrongTwoRebidRules(FourthCallFrame& f)
{
    if (f.Decided || !SideOpenedStrongTwo() ||
        !(CallIs(f.Second, '2', 't') || (IsConvOn("HerbF") && IsNextSuitUpResponse())))
        return false;
    RespondForce2Decider(false);
    return true;
}

bool LongSuitOverTheirBidOfPartnersSuit(FourthCallFrame& f)
{
    if (f.Decided || f.Last.Strain == 't' || f.Agreed != 'b' || PartnerJumpShifted() || SideOvercaller() != ' ' ||
        !OneLevelMinor(f.First) || AdjPts < 12 || ContractLevelChar() > '3' ||
        !(f.Last.Strain == f.OppFirst.Strain || f.Last.Strain == f.OppSecond.Strain) || f.LongLen < 5 ||
        f.Second.Strain < 'h' || f.Second.Strain == 't' || IsConvOn("SupportDbF"))
        return false;
    LevelFixedF = true;
    f.Strain = f.LongLetter;
    f.Decided = true;
    MakeBid(f.Strain);
    return true;
}

} // namespace

bool NoControlBelowLastStrain()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    const WideChar top = last.Strain;
    if (top != 'd' && top != 'h' && top != 's') return false;
    for (WideChar s : {'c', 'd', 'h'}) {
        if (s >= top) break;
        if (LengthOfStrain(s) == 0 || CardOfStrain(s, 1) == kAce || !UncuedSuit(LetterToSuit(s))) return false;
    }
    return true;
}

RunEnd FourthCallRunC(FourthCallFrame& f)
{
    if (TakeoutDoubleGroupApplies(f)) return FourthCallTakeoutDoubleGroup(f);

    const Later reply = ReplyToPartnersAceAsk(f);
    if (reply == Later::Ended) return RunEnd::Return;
    if (reply == Later::GoOn) {
        if (ReplyToGrandSlamForce(f)) return RunEnd::Return;
        if (SlamOverPartnersFiveLevel(f)) return RunEnd::Return;
    }
    if (AceAskWithTwentyPoints(f)) return RunEnd::Return;
    if (StrongFitGroup(f)) return RunEnd::Return;
    WeakHandPassesFourLevel(f);
    if (SlamTryOverFourLevel(f)) return RunEnd::Return;
    if (NewBidOverFourLevel(f)) return RunEnd::Return;
    if (SlamInFirstSuitOverTheirFour(f)) return RunEnd::Return;
    if (StrongTwoRebidRules(f)) return RunEnd::Tail;
    if (LongSuitOverTheirBidOfPartnersSuit(f)) return RunEnd::Tail;
    return RunEnd::GoOn;
}

} // namespace kestrix::fourth_call
