// Stage 1 after the fourth-suit group: notrump with a balanced opening hand,
// slam tries with an agreed suit, passes at game, the fourth suit facing a
// two-over-one without support, jumps into a second five-card suit, and
// notrump or a cue bid over the opponents' suit.
#include "bidding/common/rule_module.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"
#include "core/prefs.h"

namespace kestrix::responder_rebid {

namespace {

bool AboveByTwo(const TCallRec& a, const TCallRec& b) { return a.Level == static_cast<WideChar>(b.Level + 2); }
bool NoNotrump(const NewBdFrame& f) { return f.Last.Strain != 't' && f.First.Strain != 't'; }
// Partner's last suit is a suit and holds fewer than `n` of this hand's cards.
bool ShortInPartnersSuit(i32 n)
{
    const i32 suit = PartnerLastCallSuit();
    return IsSuit(suit) && HandSuitLen(suit) < n;
}

void BalancedOpeningNotrump(NewBdFrame& f)
{
    if (f.OppLastSuit != ' ' || SideOpenedStrongTwo() || TotalPts < 13 || IsPassedHand() ||
        FourthSuitStrain(f.JumpShifted) == 'b' || !FirstUnshownSuitStopped() || !IsBalanced())
        return;
    f.Strain = 't';
    f.Done = true;
    const WideChar contract = ContractLevelChar();
    if (contract < '3' && NoNotrump(f) && !f.TwoOverOne && HCP >= 22 && CountAces() >= 3 && IsBalanced()) {
        Auction.NewLevel = '6';
        ClearJumpShift();
    } else if (!AdvancedLevel() || contract > '2' || !NoNotrump(f) || !f.TwoOverOne || f.FirstLen < 2 ||
               LengthOf(PartnerLastCallSuit()) < 3) {
        Auction.NewLevel = '3';
    } else {
        Auction.NewLevel = '2';
    }
}

// The jump shift into spades that the fourth suit's search marked for
// clubs, diamonds and hearts is taken back.
void TakeBackSpadeJumpShift(NewBdFrame& f)
{
    if (SpadeLen < 4 && f.Last.Level == '1' && ContractLevelChar() < '3' && HasJumpShifted() &&
        f.OppLastSuit == ' ' && FourthSuitStrain(f.JumpShifted) != 'b' && Auction.NewLevel == '2' &&
        SideShownSuit(kHearts) && SideShownSuit(kDiamonds) && SideShownSuit(kClubs) && !SideShownSuit(kSpades))
        ClearJumpShift();
}

void FirstMajorOverMinorAgreement(NewBdFrame& f)
{
    if (IsMinorStrain(f.Agreed) && AdjPts >= 16 && f.First.Strain >= 'h' && ContractLevelChar() < '6' &&
        f.FirstLen >= 3 && f.Second.Strain == f.Last.Strain && AboveByTwo(f.Last, f.Second) && RhoHasPassed() &&
        f.OppFirst.Level >= '3' && f.OppFirst.Level <= '7') {
        f.Strain = f.First.Strain;
        Auction.NewLevel = '1';
        SetSideAgreedSuit(f.First.Strain);
        f.Done = true;
    }
}

void AgreedSuitWithVoidAtFive(NewBdFrame& f)
{
    if (IsGameReached() && f.Agreed != 'b' && AdjPts >= 19 && f.First.By == PartnerLetter() &&
        f.First.Level == '1' && OppOvercaller() != ' ' && CountAces() >= 2 && f.Last.Level == '5' &&
        f.Last.Strain == f.Agreed && f.Second.Level == '3' && f.LastLen >= 5 && SideJumpBid() && HasVoid()) {
        f.Strain = f.Agreed;
        f.Done = true;
    }
}

void PassAtGameAfterRaisedSecondSuit(NewBdFrame& f)
{
    if (IsGameReached() && f.Second.Strain == f.Last.Strain && AboveByTwo(f.Last, f.Second) && RhoHasPassed())
        DecidePass(f.Done);
}

bool AskableSingletonHand() { return !HasSingletonKQJ() && !AceAskUnsuitable(); }

void AceAskAfterJumpWithSingleton(NewBdFrame& f)
{
    const bool strength = (SideJumpBid() && HCP >= 13 && AdjPts >= 16) || (HCP >= 15 && AdjPts >= 18);
    if (f.Agreed >= 'h' && strength && f.Agreed == f.Last.Strain && AcesForSlamWithTrumpKing() && f.LastLen >= 4 &&
        f.OppLastSuit == ' ' && HasSingleton() && AskableSingletonHand())
        StartAceAsk(f.Done, f.Strain);
}

void AceAskAfterOwnSplinter(NewBdFrame& f)
{
    if (f.Agreed >= 'h' && SplinterBid.Bidder == BidLetter && HCP >= 13 && AdjPts >= 16 &&
        f.Agreed == f.Last.Strain && AcesForSlamWithTrumpKing() && f.LastLen >= 6 && f.OppLastSuit == ' ' &&
        AskableSingletonHand())
        StartAceAsk(f.Done, f.Strain);
}

void ControlCueBidOverPartnersGame(NewBdFrame& f)
{
    const bool kingOnTop = CountAces() == 1 && RankAt(LetterToSuit(f.Last.Strain), 1) == kKing;
    if (f.Agreed == 'b' && ContractLevelChar() == '4' && ContractStrain() >= 'h' && f.First.Strain == f.Last.Strain &&
        PartnerHoldsContract() && AdvancedLevel() && f.Strain == 'b' && f.TwoOverOne && (CountAces() >= 2 || kingOnTop)) {
        SetSideAgreedSuit(f.Last.Strain);
        f.Strain = AceControlCueBid();
        MarkSideCueBid();
        f.Done = true;
    }
}

void PassAtGameAfterFirstSuitRaisedToGame(NewBdFrame& f)
{
    if (AdvancedLevel() && f.Third.Strain == f.First.Strain && IsGameReached() &&
        f.Third.Level == static_cast<WideChar>(f.First.Level + 3) && RhoHasPassed())
        DecidePass(f.Done);
}

// Facing a two-over-one without support for either of partner's suits.
bool NoFitAfterTwoOverOne(const NewBdFrame& f)
{
    return ContractLevelChar() < '4' && NoNotrump(f) && f.TwoOverOne && f.FirstLen < 3 && ShortInPartnersSuit(4);
}

void SecondFiveCardSuitWithoutFit(NewBdFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    // A hand with no second five-card suit has no suit to bid here.
    if (f.Agreed == 'b' && NoFitAfterTwoOverOne(f) && TopOfEqualLongSuits() != '0' && second != f.OppLastSuit &&
        IsSuitStrain(second)) {
        f.Strain = second;
        Auction.NewLevel = '1';
        f.Done = true;
    }
}

// The fourth suit as a force; Done only when it found a suit to bid.
void ForceWithFourthSuit(NewBdFrame& f)
{
    BidFourthSuitForcing(f.Strain);
    if (IsCallStrainLetter(f.Strain)) {
        f.Done = true;
    } else {
        FourthSuitBidder = 'b';
        FourthSuitForcingAlert = false;
    }
}

// The rows after a two-over-one without a fit form one chain: the first
// whose conditions hold ends it, decided or not.
void NoFitChain(NewBdFrame& f)
{
    const bool noFit = NoFitAfterTwoOverOne(f);
    if (noFit && FirstUnshownSuitStopped()) {
        const WideChar fourth = FourthSuitStrain(f.JumpShifted);
        if (fourth > f.Last.Strain && fourth >= 'h' && fourth != 'b') {
            ForceWithFourthSuit(f);
            return;
        }
    }
    if (AdvancedLevel() && noFit && FirstUnshownSuitStopped()) {
        f.Strain = 't';
        Auction.NewLevel = '1';
        if (f.LongLen >= 5 && TotalPts >= 13) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
        f.Done = true;
        return;
    }
    if (TotalPts >= 11 && AdvancedLevel() && noFit && !FirstUnshownSuitStopped() && !IsPassedHand()) {
        ForceWithFourthSuit(f);
        return;
    }
    if (HCP >= 16 && ContractLevelChar() == '1' && f.Last.Strain != 't' && f.First.Strain == 'c' && f.FirstLen < 3 &&
        ShortInPartnersSuit(3) && FirstUnshownSuitStopped() && !IsPassedHand() && !HasVoid() &&
        FourthSuitStrain(f.JumpShifted) == 's') {
        BidFourthSuitForcing(f.Strain);
        f.Done = true;
    }
}

void NotrumpWithFourthSuitStopped(NewBdFrame& f)
{
    if (AdvancedLevel() && f.OppLastSuit == ' ' && f.LastLen <= 3 && ContractLevelChar() <= '2' && TotalPts >= 11 &&
        FourthSuitStrain(f.JumpShifted) != 'b' && FirstUnshownSuitStopped()) {
        f.Strain = 't';
        Auction.NewLevel = TotalPts <= 12 ? '2' : '3';
        if (Auction.NewLevel == '2' && ContractLevelChar() == '1') MarkJumpShift('t');
        f.Done = true;
    }
}

// A jump in the second five-card suit when it is the fourth suit; the
// spade rows are then passed over.
bool JumpInFourthSuitFiveCards(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.OppLastSuit != ' ' || f.Last.Strain == 't' || ContractLevelChar() >= '3' || HCP < 10)
        return false;
    const WideChar fourth = FourthSuitStrain(f.JumpShifted);
    if (fourth != SecondFiveCardSuit()) return false;
    f.Strain = fourth;
    Auction.NewLevel = JumpLevelIn(fourth);
    MarkJumpShift(fourth);
    f.Done = true;
    return true;
}

void SpadesAsTheFourthSuit(NewBdFrame& f)
{
    const WideChar fourth = FourthSuitStrain(f.JumpShifted);
    const bool spadeJump = Auction.NewLevel == '2' && HasJumpShifted() && IsClubDiamondHeartSequence();
    if (fourth != 's' && !spadeJump) return;
    if (!AdvancedLevel() && ContractLevelChar() == '1' && SpadeLen >= 4 && RankAt(kSpades, 1) >= kQueen) {
        f.Strain = 's';
        f.Done = true;
    }
    if (fourth == 's') SetSideFlag(false);
    ClearJumpShift();
}

void JumpOrSpades(NewBdFrame& f)
{
    if (JumpInFourthSuitFiveCards(f)) return;
    SpadesAsTheFourthSuit(f);
}

void NotrumpOrCueBidOverTheirSuit(NewBdFrame& f)
{
    if (f.OppLastSuit == ' ' || f.First.Strain == f.Last.Strain || ContractLevelChar() >= '4' || f.Agreed != 'b' ||
        !NoNotrump(f) || HCP < 13 || f.LongLen > 6 || !StopsOppSuit(true) || HasVoid() || HasSingleton())
        return;
    f.Done = true;
    if (HCP <= 15 || f.LastLen >= 3 || f.FirstLen >= 4 || f.First.Strain >= 'h') {
        f.Strain = 't';
        if (ContractLevelChar() == '2') {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        } else {
            Auction.NewLevel = '1';
        }
        return;
    }
    f.Strain = f.OppLastSuit;
    ConsultManualIfOn();
    SetSideFlag(true);
    SetSideCallFlag();
}

using Rule = void (*)(NewBdFrame&);

constexpr Rule kRows[] = {
    BalancedOpeningNotrump,
    TakeBackSpadeJumpShift,
    FirstMajorOverMinorAgreement,
    AgreedSuitWithVoidAtFive,
    PassAtGameAfterRaisedSecondSuit,
    AceAskAfterJumpWithSingleton,
    AceAskAfterOwnSplinter,
    ControlCueBidOverPartnersGame,
    PassAtGameAfterFirstSuitRaisedToGame,
    SecondFiveCardSuitWithoutFit,
    NoFitChain,
    NotrumpWithFourthSuitStopped,
    JumpOrSpades,
    NotrumpOrCueBidOverTheirSuit,
};

} // namespace

void NewBdNotrumpSlamFourthSuitRows(NewBdFrame& f)
{
    RunWhileOpen(f, NewBdOpen, kRows);
}

} // namespace kestrix::responder_rebid
