// The weak-hand run after the rebid-suit group: the raise of a rebid suit,
// the strong hands of 16 to 18 points, notrump and passes after partner's
// notrump, new suits and new majors, and the calls after a weak Stayman
// with long clubs.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/fourth_call/run_d_rules.h"
#include "core/alert_flags.h"

namespace kestrix::fourth_call::run_d {

namespace {

bool AllThreeInNotrump(const Frame& f)
{
    return f.Last.Strain == 't' && f.Second.Strain == 't' && f.Third.Strain == 't';
}
// Marks the call as the fourth suit, forcing.
void MarkFourthSuitForcing()
{
    FourthSuitBidder = BidLetter;
    SetSideCallFlag();
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
}

bool RaiseRebidSuitAfterJump(Frame& f)
{
    if (!(f.Second.Strain == 't' && SideJumpBid() && !f.TwoOverOne && f.First.Strain == f.Third.Strain &&
          f.Last.Strain >= 'h' && (f.LastLen >= 2 || (f.LastLen == 1 && RankAt(f.LastSuit, 1) >= kJack))))
        return false;
    SetSideAgreedSuit(f.Third.Strain);
    return Choose(f, '1', f.Third.Strain);
}

bool LongerThirdSuitAfterTakeoutDouble(Frame& f)
{
    if (!(RhoHasPassed() && TotalPts >= 10 && TotalPts < 16 && OppMadeTakeoutDbl() && SideThirdBidSuitLen() > f.LastLen))
        return false;
    SetSideAgreedSuit(f.Third.Strain);
    return Choose(f, '1', f.Third.Strain);
}

// The strain of the strong-hand choice; an ace ask decides by itself.
WideChar StrongHandStrain(Frame& f)
{
    if (IsMinorStrain(f.Agreed) && HCP >= 15 && CallIs(f.Last, '2', 't') && ContractLevelChar() <= '3' && IsBalanced())
        return 't';
    if (Prefs.Advanced && IsMinorStrain(f.Agreed)) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkSideJumpBid();
        return f.Agreed;
    }
    if (f.Agreed >= 'h' && f.OppFirst.Level == '1' && IsMinorStrain(f.OppSuit) && !f.TwoOverOne &&
        SideSecondBidNow().By == 'D' && OppAgreedSuit() <= 'd' && PartnerOvercalled()) {
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        return SideSecondBidNow().Strain;
    }
    const bool clubsFitForAsk = f.Last.Strain != 'c' || CountAces() >= 3 ||
                                (CountAces() == 2 && CardOfStrain('c', 2) >= kJack);
    if (AdjPts >= 19 && f.Agreed == 'b' && f.LastLen >= 4 && clubsFitForAsk &&
        (f.OppSuit == ' ' || (f.OppSecond.By == ' ' && StopsOppSuit(true))) && !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.Last.Strain);
        StartAceAsk(f.Decided, f.Strain);
        return f.Strain;
    }
    // An unbalanced hand shows its second suit; one whose second call
    // named no strain bids notrump.
    if (IsNot5332() && IsNot4333() && IsNot4432() && IsCallStrainLetter(SideSecondBidNow().Strain))
        return SideSecondBidNow().Strain;
    return 't';
}

bool StrongHandChoice(Frame& f)
{
    if (!(TotalPts >= 16 &&
          (f.TwoOverOne || (f.Third.Strain != 'b' && f.Third.Strain != f.First.Strain && f.Third.Strain != f.Second.Strain))))
        return false;
    f.Strain = StrongHandStrain(f);
    if (Prefs.Advanced && (IsMajorStrain(f.Agreed) || f.Agreed == 'b')) Auction.NewLevel = '1';
    if (f.Agreed == 'b') {
        if (IsOneNotrump(f.Last) && PartnerHoldsContract() && f.OppSuit != ' ' && HCP >= 16 && f.Second.Level == '1' &&
            !HasVoid()) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else if (f.Strain == 't' && f.Last.Strain < 't' && PartnerHoldsContract() && ContractAtOneLevel() &&
                   f.OppSuit == ' ' && f.Last.Level == '1' && HCP >= 16 && f.Second.Level == '1' && IsBalanced()) {
            Auction.NewLevel = '2';
            MarkJumpShift(f.Strain);
            SetSideCallFlag();
        } else if (f.Last.Strain != f.First.Strain && f.Last.Strain < 't' && PartnerHoldsContract() &&
                   f.OppFirst.By == ' ' && f.Last.Level == '1' && HCP >= 13 && f.Second.Level == '1' && IsBalanced()) {
            Auction.NewLevel = '3';
        }
    }
    f.Decided = true;
    return true;
}

// A weak two-over-one hand after the opponents' fight: the pass is chosen
// but later rules still run; one that fixes its level overrides it.
bool PassChosenAfterTheirCompetition(Frame& f)
{
    if (f.TwoOverOne && ContractLevelChar() >= '3' && TotalPts < 13 && f.OppFirst.Strain != ' ' &&
        (f.OppSecond.Strain == 't' || OppJumpBid() ||
         (f.OppSecond.Strain != ' ' && f.OppSecond.Strain != f.OppFirst.Strain)))
        PassChosenF = true;
    return false;
}

bool NotrumpAfterPartnersTwoNotrump(Frame& f)
{
    if (ContractLevelChar() <= '3' && !PartnerHoldsContract() && RhoIsPassedHand() && f.OppFirst.Level == '2' &&
        CallIs(f.Last, '2', 't') && TotalPts >= 12 && IsBalanced())
        return Choose(f, '1', 't');
    return false;
}

bool NotrumpWithLongSuitAndTens(Frame& f)
{
    if (TotalPts >= 8 && ContractLevelChar() == '2' && f.OppFirst.Strain == ' ' && f.Agreed == 'b' &&
        AllThreeInNotrump(f) && f.FirstLen < 3 && f.LongLen >= 5 && NoShortSuit() && CountNinesAndTens() > 2)
        return ChooseFixed(f, '1', 't');
    return false;
}

bool PassWeakInNotrumpAuction(Frame& f)
{
    if (TotalPts < 9 && f.OppFirst.Strain == ' ' && f.Agreed == 'b' && AllThreeInNotrump(f) && f.FirstLen < 3 &&
        f.LongLen < 6)
        return WishPass(f);
    return false;
}

bool PassWithSingletonInFirstSuit(Frame& f)
{
    if (!(HCP < 9 && f.LongLen < 6 && f.OppFirst.By == ' ' && f.Agreed == 'b' && IsOneNotrump(f.Last) && !HasVoid()))
        return false;
    if (PickUnbidSuit(f.Second.Strain, f.Strain) && f.Strain < f.First.Strain && SuitOfLength(1) == f.First.Strain)
        return WishPass(f);
    return false;
}

bool UnbidSuitWithShortness(Frame& f)
{
    if (!(TotalPts == 9 && f.OppFirst.Strain == ' ' && f.Agreed == 'b' && IsOneNotrump(f.Last) && HasShortSuit()))
        return false;
    if (PickUnbidSuit(f.Second.Strain, f.Strain) && f.Strain < f.First.Strain) return ChooseKeptFixed(f, f.Strain);
    return false;
}

bool SecondFiveCardSuitOverNotrump(Frame& f)
{
    if (!(f.OppFirst.Strain == ' ' && f.Agreed == 'b')) return false;
    const bool overOneNotrump = IsOneNotrump(f.Last) && (!IsConvOn("NwMinorF") || HCP >= 10);
    const bool overMinorRebid = IsMinorStrain(f.Last.Strain) && f.Last.Level == '2' && f.Last.Strain == f.First.Strain &&
                                (HCP >= 8 || SuitOfLength(0) != f.Last.Strain);
    if (!(overOneNotrump || overMinorRebid)) return false;
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || !(HCP >= 8 || !HasVoid() || top <= f.Last.Strain) || AdjPts < 10) return false;
    const WideChar suit = SecondFiveCardSuit();
    // Equal long suits of four cards have no second five-card suit to bid.
    if (!IsSuitStrain(suit)) return false;
    SetSideCallFlag();
    if (HCP >= 10 && f.Second.Level == '1' && IsOneNotrump(f.Last) && f.Last.Strain != f.First.Strain) {
        MarkJumpShift(suit);
        return ChooseFixed(f, '3', suit);
    }
    return ChooseFixed(f, '1', suit);
}

bool WeakRebidOverNotrump(Frame& f)
{
    if (!(TotalPts < 10 && f.OppFirst.Strain == ' ' && f.Agreed == 'b' &&
          (f.Last.Strain == 't' || (f.Last.Strain == f.First.Strain && f.FirstLen < 3)) && f.Last.Level == '1' &&
          f.LongLen < 6 && f.FirstLen < 4))
        return false;
    if ((f.First.Strain == 'h' || f.First.Strain == 's') && f.LongLen >= 5 && LongInMajor(f) &&
        RankAt(f.LongSuit, 1) >= kQueen)
        return ChooseKeptFixed(f, f.LongLetter);
    const bool goodSpades = SpadeLen >= 5 && f.LongSuit == kSpades && CardOfStrain('s', 1) >= kQueen;
    const bool goodHearts = HeartLen >= 4 && CardOfStrain('h', 1) >= kQueen;
    const bool minorOpening = f.First.Strain < 'h' && TotalPts >= 9 && f.OppFirst.By == ' ' && goodSpades;
    if (minorOpening && goodHearts && f.LastLen < 2 && IsConvOn("ACOLF")) return ChooseKeptFixed(f, 'h');
    if (minorOpening && IsOneNotrump(f.Last)) return ChooseKeptFixed(f, goodHearts ? 'h' : 's');
    return WishPass(f);
}

bool TwoNotrumpWithFiveFour(Frame& f)
{
    if (!(f.Agreed == 'b' && ContractAtOneLevel() && IsFiveFour() && f.First.Strain != f.Last.Strain &&
          UnbidBiddableSuit() < 'h' && HCP < 12 && f.LastLen < 3 && f.FirstLen < 3 && f.OppFirst.By == ' ' &&
          NoShortSuit()))
        return false;
    const i32 unshown = UnshownSuitNum();
    if (!(IsSuit(unshown) && HasStopper(unshown))) return false;
    MarkJumpShift('t');
    return Choose(f, '2', 't');
}

WideChar NewMajorLevelAndStrain(Frame& f, WideChar major)
{
    Auction.NewLevel = '1';
    const bool belowAtOne = ContractAtOneLevel() && ContractStrain() > major;
    const bool belowAtTwo = ContractLevelChar() == '2' && ContractStrain() < major;
    if (f.OppSuit == ' ' && belowAtOne && HCP < 11 && f.Second.Level == '1' && IsPassedHand() && !HasVoid() &&
        LongInMinor(f) && f.LongLen < 7 && (IsBalanced() || SuitOfLength(1) == f.First.Strain))
        return 't';
    if (f.OppSuit == ' ' && belowAtOne && HCP >= 10 && f.Second.Level == '1') {
        if (!IsPassedHand() && f.Last.Strain != 't' && IsConvOn("ACOLF")) {
            MarkFourthSuitForcing();
        } else if (!(IsOneNotrump(f.Last) && f.First.Strain == 'c' && HCP < 12)) {
            Auction.NewLevel = '3';
            MarkJumpShift(major);
        }
        return major;
    }
    if (belowAtTwo && f.OppSuit == ' ' && IsPassedHand() && HCP < 10 && f.LastLen + 1 < f.FirstLen) {
        SetSideAgreedSuit(f.First.Strain);
        return f.First.Strain;
    }
    const bool longHeaded = RankAt(f.LongSuit, 1) >= kQueen && f.LongLetter != major;
    if (belowAtTwo && IsOneNotrump(f.Second) && f.OppSuit == ' ' && HCP >= 10 && f.LongLen >= 5 && longHeaded &&
        f.LongLetter < f.Last.Strain && !HasVoid() && FirstUnshownSuitStopped())
        return 't';
    if (belowAtTwo && f.First.Strain < 'h' && f.LastLen < 4 && LongInMajor(f) && f.LongLen < 6 && longHeaded &&
        f.LongLetter > ContractStrain() && f.First.Strain != f.Last.Strain && f.Second.Level == '1' &&
        f.OppSuit == ' ' && TotalPts >= 11 && HCP <= 12 && NoShortSuit() && FirstUnshownSuitStopped())
        return 't';
    if (FourthSuitStrain(false) == major) MarkFourthSuitForcing();
    return major;
}

bool NewFourCardMajor(Frame& f)
{
    const WideChar major = NewSuitMajorFour();
    if (!(f.Agreed == 'b' && (ContractAtOneLevel() || (ContractLevelChar() == '2' && major > ContractStrain())) &&
          IsFiveFour() && f.First.Strain != f.Last.Strain && TotalPts >= 10 && major != 'b' && f.LastLen < 4 &&
          f.FirstLen < 4 && (!IsOneNotrump(f.Last) || major >= 'h')))
        return false;
    if (IsMajorStrain(major) && OppMadeTakeoutDbl() &&
        (f.First.Strain >= 'h' || (f.Second.Strain >= 'h' && RhoIsPassedHand())))
        return false;
    f.Strain = NewMajorLevelAndStrain(f, major);
    f.Decided = true;
    return true;
}

bool NotrumpOverTwoNotrumpRebid(Frame& f)
{
    if (f.OppSuit == ' ' && f.First.Strain < 'h' && CallIs(f.Last, '2', 't') && HCP >= 8 && IsBalanced() &&
        IsOneNotrump(f.Second))
        return ChooseFixed(f, '1', 't');
    return false;
}

bool NotrumpWithTwoMinors(Frame& f)
{
    if (!(f.OppSuit == ' ' && ContractLevelChar() <= '3' && f.LastLen < 4 && f.Agreed == 'b' &&
          IsMinorStrain(f.First.Strain) && IsMinorStrain(f.Last.Strain) && f.First.Strain != f.Last.Strain &&
          IsBalanced() && (TotalPts >= 12 || (TotalPts == 11 && Shape4333()))))
        return false;
    const bool stopped = FirstUnshownSuitStopped();
    if (f.First.Strain == 'd' && !stopped) return false;
    return Choose(f, stopped && HCP >= 12 ? '3' : '1', 't');
}

bool PassWeakStaymanWithFit(Frame& f)
{
    if (StaymanClubsF && (f.Last.Strain != 'd' || (SpadeLen >= 4 && HeartLen >= 4 && DiamondLen >= 4)) &&
        f.LastLen >= 4 && f.LongLen < 6)
        return WishPass(f);
    return false;
}

bool MajorOverWeakStaymanDiamonds(Frame& f)
{
    if (StaymanClubsF && f.Last.Strain == 'd' && LongInMajor(f) && f.LongLen == 5)
        return ChooseFixed(f, '1', f.LongLetter);
    return false;
}

bool SixCardMajorOverNotrump(Frame& f)
{
    if (f.Agreed == 'b' && LongInMajor(f) && f.LongLen >= 6 && f.FirstLen < 3 && TotalPts >= 10 &&
        f.Second.Strain == 't' && f.Last.Strain == 't' && ContractLevelChar() <= '3')
        return Choose(f, '1', f.LongLetter);
    return false;
}

} // namespace

void StrongAndNewSuitRules(Frame& f)
{
    static const Rule kRules[] = {RaiseRebidSuitAfterJump,     LongerThirdSuitAfterTakeoutDouble,
                                  StrongHandChoice,            PassChosenAfterTheirCompetition,
                                  NotrumpAfterPartnersTwoNotrump, NotrumpWithLongSuitAndTens,
                                  PassWeakInNotrumpAuction,    PassWithSingletonInFirstSuit,
                                  UnbidSuitWithShortness,      SecondFiveCardSuitOverNotrump,
                                  WeakRebidOverNotrump,        TwoNotrumpWithFiveFour,
                                  NewFourCardMajor,            NotrumpOverTwoNotrumpRebid,
                                  NotrumpWithTwoMinors,        PassWeakStaymanWithFit,
                                  MajorOverWeakStaymanDiamonds, SixCardMajorOverNotrump};
    TryInOrder(f, kRules);
}

} // namespace kestrix::fourth_call::run_d
