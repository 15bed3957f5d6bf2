// The six-level rules of the asker's call at stage '2', tried when no
// earlier rule decided: the jump shifter's rules, the agreed-strain rules
// and, without a fit, the rules that pick notrump, the long suit or the
// first-bid strain. They end in the caller's closing step unless a rule
// makes its call itself.
#include "bidding/common/later_round_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/call_tools.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/step2_frame.h"
#include "core/alert_flags.h"
#include "core/first_bid_tests.h"

namespace kestrix::step2 {

namespace {

bool LongMinor(const Step2Frame& f) { return f.LS == kClubs || f.LS == kDiamonds; }
bool LongMajor(const Step2Frame& f) { return IsMajorSuit(f.LS); }
bool PartnerIsDrury() { return DruryBidder == PartnerLetter(); }
// The higher of two equal long suits is shorter than six cards.
bool EqualLongSuitsBelowSix() { return HasEqualLongSuits() && LengthOfStrain(TopOfEqualLongSuits()) < 6; }

// A rule that made its call at stage '3' itself; no tail, no closing step.
void BidNow(Step2Frame& f)
{
    SetSideLevel3();
    MakeBid(f.X);
    f.CallMade = true;
}

// ChooseSlamStrain, then a pass when the contract already stands at six in
// the strain chosen.
void ChooseOrPassAtSix(Step2Frame& f)
{
    f.ChooseSlamStrain();
    if (ContractAt('6') && ContractStrain() == f.X) f.SlamPass();
}

// ---- The jump shifter's rules ----

bool GrandAfterDopiOverForcingRaise(Step2Frame& f)
{
    if (!(DOPIBidder == PartnerLetter() && MadeByPartner(f.F) && f.Agreed() && ContractStrain() != f.AG &&
          HasTrumpQueen() && SideMadeForcingRaise() && f.KT == 3 && HasTrumpKing() && f.T3.Level == '3' &&
          CardOfStrain(f.T3.Strain, 1) == kAce && CardOfStrain(f.T3.Strain, 2) < kKing))
        return false;
    Auction.NewLevel = '7';
    f.X = f.AG;
    f.Done = true;
    Step2Frame::CloseConvention();
    return true;
}

bool JumpShifterBelowTwentyOne(Step2Frame& f)
{
    if (TotalPts >= 21) return false;
    const bool trumpGrand = f.Agreed() && MadeByPartner(f.F) && TotalPts >= 19 && HasTrumpQueen() && HasShortSuit();
    const bool longSuitGrand = !f.Agreed() && MadeByPartner(f.F) && AdjPts >= 19 && f.LL >= 7 &&
                               KingFirstOrSecond(f.LS) && (LongCard(f, 2) == kQueen || LongCard(f, 3) == kQueen) &&
                               CountKings() >= 2 && ContractStrain() >= 'h' && HasShortSuit() &&
                               CallIs(f.B5, '3', 't');
    Auction.NewLevel = trumpGrand || longSuitGrand ? '7' : '6';
    ChooseOrPassAtSix(f);
    Step2Frame::CloseConvention();
    return true;
}

bool JumpShifterShortOfKingsWithFit(Step2Frame& f)
{
    if (!(f.Agreed() && f.KT < 4)) return false;
    Auction.NewLevel = '1';
    ChooseOrPassAtSix(f);
    Step2Frame::CloseConvention();
    return true;
}

bool JumpShifterBalancedOverPartnersOpening(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && !f.Agreed() && f.LL < 5 && IsBalanced())) return false;
    Auction.NewLevel = '1';
    f.X = 't';
    f.Done = true;
    Step2Frame::CloseConvention();
    return true;
}

bool JumpShifterGrand(Step2Frame& f)
{
    if (!(!SeatAskedGerber() || HasVoid() || f.KT >= 3)) return false;
    Auction.NewLevel = '7';
    f.ChooseSlamStrain();
    Step2Frame::CloseConvention();
    return true;
}

bool JumpShifterFiveOfSecondBid(Step2Frame& f)
{
    Auction.NewLevel = '5';
    f.X = f.S2.Strain;
    f.Done = true;
    Step2Frame::CloseConvention();
    return true;
}

constexpr RuleOf<Step2Frame> kJumpShifterRules[] = {
    GrandAfterDopiOverForcingRaise,
    JumpShifterBelowTwentyOne,
    JumpShifterShortOfKingsWithFit,
    JumpShifterBalancedOverPartnersOpening,
    JumpShifterGrand,
    JumpShifterFiveOfSecondBid,
};

// ---- The agreed-strain rules: six of the agreed strain, seven with the
// controls, a pass where the contract already stands ----

// The seat passes partner's six of its own long side suit.
bool PassSixInLongSideSuit(Step2Frame& f)
{
    if (!(AdvancedLevel() && f.LSL != f.AG && ContractAt('6') && ContractStrain() == f.LSL && f.LL >= 6 &&
          LongCard(f, 4) >= kTen && AdjPts <= 23 && CardOfStrain(f.AG, 1) < kQueen && LengthOfStrain(f.AG) < 5 &&
          f.KT < 4 && SideRound() == 5))
        return false;
    f.SlamPass();
    Step2Frame::CloseConvention();
    return true;
}

bool InvertedMinorGrand(const Step2Frame& f)
{
    return IsConvOn("VelInvMinorR") && f.F.Strain == f.AG && f.S2.Level == '2' && f.S2.Strain == f.F.Strain &&
           (f.KT >= 2 || (f.KT == 1 && !HasTrumpKing())) && f.AG <= 'd' && HasShortSuit() && HasTrumpQueen() &&
           PartnerJumpShifted() && CallIs(f.T3, '3', 't');
}

// At most four losers (half losers counted down) over partner's opening.
bool FewLosersOverPartnersOpening(const Step2Frame& f)
{
    const i32 losers = f.LTC2 / 2;
    return !IsConvOn("SplinterF") && MadeByPartner(f.F) && 24 - (losers + 7) >= 13 && HasTrumpQueen();
}

void AgreedStrainRules(Step2Frame& f)
{
    if (PassSixInLongSideSuit(f)) return;
    f.X = f.AG;
    if (ContractAt('6') && ContractStrain() == f.AG) f.SlamPass();
    if (InvertedMinorGrand(f)) Auction.NewLevel = '7';
    else if (FewLosersOverPartnersOpening(f)) Auction.NewLevel = '7';
    Step2Frame::CloseConvention();
}

// ---- The rules without a fit: each chooses X for the tail, unless it
// makes its call itself ----

bool OpenerLongSuitAfterPartnersFourthSuit(Step2Frame& f)
{
    if (!(SeatAskedGerber() && MadeByBidder(f.F) && f.LL >= 6 && FourthSuitBidder == PartnerLetter() &&
          CallIs(f.B6, '3', 't')))
        return false;
    f.X = f.LSL;
    BidNow(f);
    return true;
}

bool ResponderLongSuitAfterTransfer(Step2Frame& f)
{
    if (!(SeatAskedGerber() && !MadeByBidder(f.F) && f.LL >= 6 && TransferDoneF)) return false;
    f.X = f.LSL;
    return true;
}

bool LongMajorAfterGerber(Step2Frame& f)
{
    if (!(f.LL >= 6 && LongMajor(f) && CallIs(f.S2, '4', 'c'))) return false;
    f.X = f.LSL;
    return true;
}

bool PreemptiveMajorOpeningBecomesTrumps(Step2Frame& f)
{
    if (!(f.LL < 7 && !PartnerIsDrury() && f.F.Level >= '3' && IsMajorStrain(f.F.Strain) &&
          LenInSideFirstBidSuit() >= 1))
        return false;
    f.X = f.F.Strain;
    SetSideAgreedSuit(f.X);
    return true;
}

bool OpenersRebidLongSuit(Step2Frame& f)
{
    if (!(SeatAskedGerber() && MadeByBidder(f.F) && f.LS != 0 && f.LSL == f.F.Strain && LongCard(f, 3) >= kJack &&
          f.T3.Strain == f.F.Strain && f.T3.Level == '3' && SideJumpBid() && f.LSL != ContractStrain()))
        return false;
    f.X = f.LSL;
    return true;
}

bool LongMajorSecondBidStrain(Step2Frame& f)
{
    if (!(f.LL >= 6 && LongMajor(f) && !PartnerIsDrury())) return false;
    f.X = f.S2.Strain;
    if (SeatAskedGerber() && !MadeByBidder(f.F) && LongCard(f, 2) == kQueen && LongCard(f, 3) == kJack && f.LL >= 7 &&
        CountAces() == 3 && HasVoid() && LongScore(f) >= 10 && AdjPts >= 24 && ContractStrain() == 't')
        Auction.NewLevel = '7';
    return true;
}

bool StrongBalancedOverPartnersMinor(Step2Frame& f)
{
    if (!(TotalPts >= 21 && MadeByPartner(f.F) && f.F.Strain <= 'd' && IsBalanced())) return false;
    f.X = 't';
    return true;
}

bool LongSuitOverWeakNotrump(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && f.LS != 0 && f.LSL == f.F.Strain && LongCard(f, 2) >= kJack && RangeIs12To14() &&
          IsOneNotrump(f.T3) && HasShortSuit()))
        return false;
    f.X = f.LSL;
    return true;
}

bool GrandInOwnFirstSuitWithVoid(Step2Frame& f)
{
    if (!(HCP >= 19 && SeatAskedGerber() && f.S2.By == BidLetter && EqualLongSuitsBelowSix() &&
          LenInSideFirstBidSuit() >= 5 && HasVoid() && QueenInTopThree(SideFirstBidSuit())))
        return false;
    f.X = f.F.Strain;
    SetSideAgreedSuit(f.X);
    Auction.NewLevel = '7';
    BidNow(f);
    return true;
}

bool NotrumpOverPartnersMinorWithoutLongMajor(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && f.F.Strain <= 'd' && f.LL <= 6)) return false;
    if (!(f.LS == 0 || LongMinor(f) || (EqualLongSuitsBelowSix() && HasQueenInLongSuits()))) return false;
    f.X = 't';
    return true;
}

// Partner's weak two is already the contract at six in the hand's own long
// minor: the seat passes.
bool PassPartnersSixInLongMinor(Step2Frame& f)
{
    const i32 aces = CountAces();
    if (!(MadeByPartner(f.F) && TotalPts >= 19 && f.LL >= 6 && LongMinor(f) && SeatAskedBlackwood() &&
          LongSuitQuality() + f.LL >= 11 && ContractByLetter() == PartnerLetter() && f.LSL == ContractStrain() &&
          SideOpenedWeakTwo() && !SideFirstBidStrongTwo() && (aces == 4 || (aces == 3 && FirstBidCard(f, 1) < kAce))))
        return false;
    f.SlamPass();
    return true;
}

bool StrongOverPartnersOpeningNotrump(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && TotalPts >= 19 && f.LL <= 6)) return false;
    f.X = 't';
    return true;
}

bool BalancedOpenerAfterTwoOverOne(Step2Frame& f)
{
    if (!(MadeByBidder(f.F) && SideTwoOverOne() && TotalPts >= 19 && HCP >= 18 && IsBalanced())) return false;
    f.X = 't';
    return true;
}

bool SevenCardSuitOverPartnersMinor(Step2Frame& f)
{
    if (!(MadeByPartner(f.F) && f.F.Strain <= 'd' && f.LL >= 7)) return false;
    Auction.NewLevel = '7';
    if (f.LL < 9 && LongMinor(f) && HoldsQueen() && !HasVoid()) {
        f.X = 't';
    } else if (LongSuitHasQueen() && (LongMajor(f) || f.LL >= 9)) {
        f.X = f.LSL;
    } else {
        f.X = 't';
        Auction.NewLevel = '6';
    }
    return true;
}

bool GerberLongSuitOverWeakNotrumpRebid(Step2Frame& f)
{
    if (!(SeatAskedGerber() && f.LL >= 6 && MadeByPartner(f.F) && SideTwoOverOne() && AdjPts >= 19 &&
          f.T3.Strain == 't' && LongScore(f) >= 10 && RangeIs12To14()))
        return false;
    const bool flatMinor = LongMinor(f) && f.LL < 8 && LongCard(f, 4) == kJack && HCP >= 17 && !HasVoid();
    f.X = flatMinor ? 't' : f.LSL;
    return true;
}

bool GerberLongSuitWithTwoShortSuits(Step2Frame& f)
{
    if (!(SeatAskedGerber() && f.LL >= 6 && MadeByPartner(f.F) && AtLeastByRange(AdjPts, 21, 18, 17) &&
          LongScore(f) >= 10 && (HasTwoSingletons() || (HasVoid() && HasSingleton()) || HasTwoVoids())))
        return false;
    f.X = f.LSL;
    if (LongSuitHasQueen()) Auction.NewLevel = '7';
    return true;
}

bool GerberLongSuitWithQueenThird(Step2Frame& f)
{
    if (!(SeatAskedGerber() && f.LL >= 6 && LongCard(f, 3) == kQueen && MadeByPartner(f.F) && AdjPts >= 19 &&
          SideTwoOverOne() && f.T3.Strain == 't' && HCP < 22 && HasShortSuit() && CountAces() >= 2 &&
          LenInSideFirstBidSuit() < 4 && FirstBidCard(f, 3) < kJack))
        return false;
    f.X = f.LSL;
    return true;
}

bool NotrumpAfterForcingNotrumpAndTwoNotrump(Step2Frame& f)
{
    if (!(SeatAskedGerber() && MadeByPartner(f.F) && SideTwoOverOne() && ForcingNotrumpOn() && !IsConvOn("ACOLF") &&
          IsTwoNotrump(f.T3) && !HasVoid()))
        return false;
    f.X = 't';
    return true;
}

bool StrongTwoOpenerFlatNotrump(Step2Frame& f)
{
    if (!(f.F.Strain < 'h' && SeatAskedBlackwood() && HCP >= 25 && MadeByBidder(f.F) && SideOpenedWeakTwo() &&
          SideFirstBidStrongTwo() && NoShortSuit()))
        return false;
    f.X = 't';
    return true;
}

bool GerberInOneOfTwoLongSuits(Step2Frame& f)
{
    const bool s2Good = CardOfStrain(f.S2.Strain, 3) >= kJack;
    if (!(SeatAskedGerber() && MadeByPartner(f.F) && SideTwoOverOne() && f.B4.Strain != f.S2.Strain &&
          f.B4.Strain < 't' && HasEqualLongSuits() && AdjPts >= 21 &&
          (s2Good || CardOfStrain(f.B4.Strain, 3) >= kJack)))
        return false;
    f.X = s2Good ? f.S2.Strain : f.B4.Strain;
    if (CardOfStrain(f.X, 3) == kQueen && AdjPts >= 24) Auction.NewLevel = '7';
    BidNow(f);
    return true;
}

bool OpenerWithThreeAcesAfterTwoOverOne(Step2Frame& f)
{
    if (!(SeatAskedGerber() && MadeByBidder(f.F) && f.LL < 6 && SideTwoOverOne() && HCP >= 20 && f.T3.Strain == 't' &&
          NoShortSuit() && CountAces() >= 3))
        return false;
    f.X = f.LL >= 5 && LongCard(f, 3) < kQueen ? 't' : f.F.Strain;
    BidNow(f);
    return true;
}

bool BalancedGerberAskerNotrump(Step2Frame& f)
{
    if (!(SeatAskedGerber() && IsBalanced())) return false;
    const bool minorOverThreeNotrump = LongMinor(f) && CallIs(f.S2, '3', 't');
    const bool forcingNotrumpSequence = ForcingNotrumpOn() && SideTwoOverOne() && f.S2.Strain == 'c' &&
                                        f.F.Strain == 'd' && IsTwoNotrump(f.T3) && f.B4.Level == '3';
    if (!(minorOverThreeNotrump || forcingNotrumpSequence)) return false;
    f.X = 't';
    return true;
}

bool FirstBidStrain(Step2Frame& f)
{
    f.X = f.F.Strain;
    return true;
}

constexpr RuleOf<Step2Frame> kNoFitRules[] = {
    OpenerLongSuitAfterPartnersFourthSuit,
    ResponderLongSuitAfterTransfer,
    LongMajorAfterGerber,
    PreemptiveMajorOpeningBecomesTrumps,
    OpenersRebidLongSuit,
    LongMajorSecondBidStrain,
    StrongBalancedOverPartnersMinor,
    LongSuitOverWeakNotrump,
    GrandInOwnFirstSuitWithVoid,
    NotrumpOverPartnersMinorWithoutLongMajor,
    PassPartnersSixInLongMinor,
    StrongOverPartnersOpeningNotrump,
    BalancedOpenerAfterTwoOverOne,
    SevenCardSuitOverPartnersMinor,
    GerberLongSuitOverWeakNotrumpRebid,
    GerberLongSuitWithTwoShortSuits,
    GerberLongSuitWithQueenThird,
    NotrumpAfterForcingNotrumpAndTwoNotrump,
    StrongTwoOpenerFlatNotrump,
    GerberInOneOfTwoLongSuits,
    OpenerWithThreeAcesAfterTwoOverOne,
    BalancedGerberAskerNotrump,
    FirstBidStrain,
};

void NoFitRules(Step2Frame& f)
{
    TryUntilOneFires(f, kNoFitRules);
    if (!f.CallMade) f.Tail();
}

} // namespace

void Step2SixLevelRules(Step2Frame& f)
{
    if (HasJumpShifted()) {
        TryUntilOneFires(f, kJumpShifterRules);
        return;
    }
    f.Done = true;
    Auction.NewLevel = '6';
    if (f.Agreed()) AgreedStrainRules(f);
    else NoFitRules(f);
}

} // namespace kestrix::step2
