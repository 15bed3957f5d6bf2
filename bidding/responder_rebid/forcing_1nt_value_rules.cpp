// Partner's rebid below the opening's strain with a hand of ten points or
// more (nine in a 4-3-3-3 hand): notrump with the minors held, raises and
// jump raises, a long suit at the three level or higher, the splinter raise
// of partner's second major, preferences; partner's major when nothing else
// fits.
#include "bidding/common/hand_tests.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/responder_rebid/forcing_1nt_frame.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = Forcing1NTFrame;

bool ContractAtTwo() { return ContractLevelChar() == '2'; }
bool LastMinorAtTwo(const Frame& f) { return f.Last.Level == '2' && f.LastInMinor(); }
bool ThirdClubAndDiamondTens() { return RankAt(kClubs, 3) >= kTen && RankAt(kDiamonds, 3) >= kTen; }
bool HeartsOpening(const Frame& f) { return f.First.Strain == 'h'; }
bool SpadesOpening(const Frame& f) { return f.First.Strain == 's'; }
bool MajorOpening(const Frame& f) { return f.First.Strain >= 'h'; }

bool NotrumpWithThreeSmall(Frame& f)
{
    if (f.FirstLen != 3 || f.FirstCard(1) >= kTen || f.LongLen >= 5 || !ThirdClubAndDiamondTens()) return false;
    return f.Call(0, 't');
}

bool ThreeNotrumpWithSingletonInTheMajor(Frame& f)
{
    if (f.Last.Level != '2' || !ContractAtTwo() || !f.LastInMinor() || f.LastLen >= 7 || HasVoid() || !HasSingleton() ||
        SuitOfLength(1) != f.First.Strain || TotalPts < 12)
        return false;
    MarkJumpShift('t');
    return f.Call('3', 't');
}

// Six of partner's two-level minor: game in it, five with slam values.
bool MinorGameWithSixTrumps(Frame& f)
{
    if (f.Last.Level != '2' || !f.LastInMinor() || f.LastLen < 6) return false;
    const bool five = (AdjPts >= 16 && HasVoid() && CountAces() >= 2) ||
                      (AdjPts >= 15 && f.LastLen >= 7 && LongSuitScore(f.LastLen) >= 11 && HasShortSuit());
    if (!five) MarkSideJumpBid();
    return f.Agree(five ? '5' : '4', f.Last.Strain);
}

bool HeartsJumpShiftOverSpades(Frame& f)
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const bool hearts = HeartLen >= 5 || (HeartLen == 4 && RankAt(kHearts, 1) >= kQueen);
    if (!SpadesOpening(f) || f.FirstLen >= 3 || !f.LastInMinor() || f.LastLen < 5 || !hearts || oppFirst.By != ' ')
        return false;
    MarkJumpShift('h');
    return f.Call('3', 'h');
}

bool SpadesWithSmallDoubleton(Frame& f)
{
    if (!SpadesOpening(f) || f.FirstLen >= 3 || f.LastLen < 4 || f.FirstCard(1) >= kTen || !ThirdClubAndDiamondTens())
        return false;
    return f.Call(0, 's');
}

bool ThreeOfTheMajorWithThreeCards(Frame& f)
{
    if (f.FirstLen != 3 || HCP > 12) return false;
    if (ContractLevelChar() < '3') MarkSideJumpBid();
    return f.Agree('3', f.First.Strain);
}

bool GoodMinorAboveLast(Frame& f)
{
    if (f.Last.Strain == 't' || !ContractAtTwo() || AdjPts >= 16 || f.LongLen < 6 || f.LongLen > 7 || f.LongScore() < 10 ||
        !IsMinorSuit(f.LongSuit) || f.Last.Strain >= f.LongStrain || f.FirstLen >= 3 || f.LastLen >= 3)
        return false;
    return f.Call(0, f.LongStrain);
}

// Nine points, a singleton in partner's major and a weak six-card suit.
bool NineCountWithWeakSixCards(const Frame& f)
{
    return f.FirstLen == 1 && ContractAtTwo() && f.LongLen == 6 && HCP == 9 && MajorOpening(f) &&
           LongSuitScore(6) < 10 && OtherMajorMinorStopped();
}

bool NotrumpOverClubsWithWeakSixCards(Frame& f)
{
    if (!NineCountWithWeakSixCards(f) || f.Last.Strain != 'c' || f.LastLen >= 3) return false;
    return f.Call(0, 't');
}

// A long suit above partner's rebid: five or four with a long strong one,
// else a jump into it; one weak nine-count passes.
bool LongSuitAboveRebid(Frame& f)
{
    const bool long6 = f.LongLen >= 6 || (f.LongLen == 5 && f.LongCard(4) == kJack);
    if (IsGameReached() || !long6 || f.Last.Strain >= f.LongStrain) return false;
    if (f.LongLen >= 7 && IsMinorSuit(f.LongSuit) && f.LongScore() >= 11) return f.Call('5', f.LongStrain);
    if (f.LongLen >= 7 && f.LongScore() >= 10) return f.Call('4', f.LongStrain);
    if (NineCountWithWeakSixCards(f) && f.LastInMinor() && IsMinorSuit(f.LongSuit) && f.LongStrain != f.Last.Strain &&
        f.LastLen >= 3)
        return f.Pass();
    MarkJumpShift(f.LongStrain);
    return f.Call('3', f.LongStrain);
}

// The splinter raise of partner's second suit: the short suit one or two
// levels above the contract, recorded as the side's splinter. A splinter
// that would pass the seven level is not bid: the plain raise is.
bool SplinterRaise(Frame& f)
{
    const bool shape = (HasSingleton() && (TwoOrMoreSingletons() || HasVoid())) || (HasVoid() && TwoOrMoreVoids());
    if (!IsConvOn("SplinterF") || AdjPts < 16 || !shape) return false;
    WideChar shortSuit = SuitOfLength(1);
    if (shortSuit == f.First.Strain) shortSuit = SuitToLetter(SecondSingletonNum());
    if (!HasSingleton()) shortSuit = SuitOfLength(0);
    if (!IsSuitStrain(shortSuit)) return false;
    const WideChar level = ContractLevelPlus(ContractStrain() < shortSuit ? 1 : 2);
    if (level > '7') return false;
    MarkJumpShift(shortSuit);
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = shortSuit;
    SetSideCallFlag();
    return f.Call(level, shortSuit);
}

bool RaiseSecondMajor(Frame& f)
{
    if ((f.Last.Strain != 'h' && f.Last.Strain != 's') || f.FirstLen >= 3 || f.LastLen < 4) return false;
    if (AdjPts < 10) return f.Pass();
    SetSideAgreedSuit(f.Last.Strain);
    if (SplinterRaise(f)) return true;
    return f.Call(0, f.Last.Strain);
}

bool MinorGameWithFourHearts(Frame& f)
{
    if (!SpadesOpening(f) || HeartLen != 4 || RankAt(kHearts, 1) < kJack || !ContractAtTwo() || HCP < 10 ||
        !f.LastInMinor() || f.FirstLen >= 3 || f.LongLen >= 6 || f.LastLen < 4 || HasVoid() || OtherTwoSuitsStopped())
        return false;
    MarkSideJumpBid();
    return f.Agree('4', f.Last.Strain);
}

bool MinorRaiseWithFourFourFourOne(Frame& f)
{
    if (!f.LastInMinor() || !((f.LastLen >= 4 && f.Last.Strain == 'd') || f.LastLen >= 6) || f.FirstLen >= 3 ||
        TotalPts >= 13 || !Shape4441())
        return false;
    return f.Agree(0, f.Last.Strain);
}

// After 1H and partner's two-level minor, a balanced hand below opening
// values: hearts with a strong doubleton, notrump with the unbid suits
// held, spades with the other two suits open.
bool BalancedOverHeartsAndMinor(const Frame& f)
{
    return HeartsOpening(f) && ContractAtTwo() && HCP < 13 && f.LastInMinor() && IsBalanced();
}

bool HeartsWithStrongDoubleton(Frame& f)
{
    if (!BalancedOverHeartsAndMinor(f) || TotalPts < 9 || f.FirstLen != 2 || f.FirstCard(1) < kKing ||
        OtherTwoSuitsStopped() || SpadeLen >= 4 || RankAt(kSpades, 1) >= kJack)
        return false;
    return f.Agree(0, 'h');
}

bool NotrumpWithTheOtherMinorHeld(Frame& f)
{
    const bool values = TotalPts >= 11 || (TotalPts == 10 && CountNinesAndTens() >= 2);
    const i32 otherMinor = f.Last.Strain == 'c' ? kDiamonds : kClubs;
    if (!BalancedOverHeartsAndMinor(f) || !values || f.FirstLen < 1 || f.FirstLen > 2 || !FirstUnshownSuitStopped() ||
        !HasStopper(otherMinor))
        return false;
    return f.Call(0, 't');
}

bool SpadesWithTheOtherSuitsOpen(Frame& f)
{
    if (!BalancedOverHeartsAndMinor(f) || TotalPts < 9 || f.FirstLen < 1 || f.FirstLen > 2 || OtherTwoSuitsStopped())
        return false;
    return f.Call(0, 's');
}

bool NotrumpWithElevenOrTwelve(Frame& f)
{
    if (!MajorOpening(f) || !ContractAtTwo() || HCP < 11 || HCP > 12 || !f.LastInMinor() || f.FirstLen >= 3 ||
        f.LongLen >= 6 || f.LastLen >= 5 || HasVoid() || OtherTwoSuitsStopped())
        return false;
    if ((Shape4333() || !IsNot4432()) && CountStoppedUnshownSuits() >= 2) {
        MarkJumpShift('t');
        return f.Call('3', 't');
    }
    return f.Call(0, 't');
}

bool NotrumpWithUnshownSuitsHeld(Frame& f)
{
    if (!MajorOpening(f) || !ContractAtTwo() || TotalPts < 9 || HCP >= 13 || !f.LastInMinor() || f.FirstLen >= 3 ||
        f.LastLen >= 5 || !IsBalanced() || CountStoppedUnshownSuits() < 2)
        return false;
    return f.Call(0, 't');
}

bool SupportForSecondSuitOverSpades(Frame& f)
{
    if (!SpadesOpening(f) || AdjPts < 10 || f.Last.Strain == 's' || f.FirstLen >= 3 || f.LongLen >= 6 || f.LastLen < 4)
        return false;
    if (f.LastIs('2', 'c')) return f.Call('1', f.Last.Strain);
    return f.Agree('1', f.Last.Strain);
}

bool GoodFiveCardMajor(Frame& f)
{
    if (!ContractAtTwo() || f.LongLen != 5 || f.LongCard(2) < kJack || !IsMajorStrain(f.LongStrain) || !f.LastInMinor())
        return false;
    return f.Call('1', f.LongStrain);
}

bool FiveOfTheMinorWithVoidInTheMajor(Frame& f)
{
    if (f.LongLen < 6 || f.LongScore() < 9 || !IsMinorSuit(f.LongSuit) || f.LongCard(2) < kTen ||
        f.LongStrain != f.Last.Strain || AdjPts < 16 || SuitOfLength(0) != f.First.Strain)
        return false;
    return f.Call('5', f.LongStrain);
}

bool ThreeOfTheMinorWithSixCards(Frame& f)
{
    if (f.LongLen < 6 || !IsMinorSuit(f.LongSuit) || f.LongCard(2) < kTen || f.LongStrain != f.Last.Strain) return false;
    return f.Agree('3', f.LongStrain);
}

bool PassWithThreeSmallOfPartnersMinor(Frame& f)
{
    return f.LastLen == 3 && HCP < 10 && f.FirstLen < 2 && PartnerHoldsContract() && f.Pass();
}

// After 1H and partner's two-level minor, partner holding the contract.
bool PartnerHoldsTwoLevelMinorOverHearts(const Frame& f)
{
    return ContractAtTwo() && HeartsOpening(f) && f.FirstLen < 3 && LastMinorAtTwo(f) && PartnerHoldsContract();
}

bool NotrumpWithThreeSuitsHeld(Frame& f)
{
    if (!PartnerHoldsTwoLevelMinorOverHearts(f) || TotalPts < 9 || HCP >= 13 || !BalancedOr5422() ||
        CountStoppedSuits(true) < 3 || f.LastLen < 4)
        return false;
    return f.Call('1', 't');
}

bool DiamondsOverTwoClubs(Frame& f)
{
    if (!PartnerHoldsTwoLevelMinorOverHearts(f) || !f.LastIs('2', 'c') || f.LastLen >= 4 || DiamondLen < 5 ||
        RankAt(kDiamonds, 1) < kQueen)
        return false;
    SetSideCallFlag();
    return f.Call('1', 'd');
}

bool PassTwoLevelMinorBelowTen(Frame& f)
{
    return PartnerHoldsTwoLevelMinorOverHearts(f) && HCP < 10 && BalancedOr5422() && f.Pass();
}

bool NotrumpWithTheOtherMajorAndMinor(Frame& f)
{
    const bool values = (TotalPts >= 10 && f.LongLen >= 5) || HCP >= 10;
    if (f.LastLen >= 4 || !values || f.FirstLen >= 4 || !PartnerHoldsContract() || !ContractAtTwo() || !IsBalanced() ||
        !OtherMajorMinorStopped())
        return false;
    if (HCP >= 13 || (TotalPts >= 13 && f.LongLen >= 5)) {
        MarkSideJumpBid();
        return f.Call('3', 't');
    }
    return f.Call(0, 't');
}

bool NotrumpWithTwelve(Frame& f)
{
    if (f.FirstLen >= 3 || f.LastLen >= 6 || !LastMinorAtTwo(f) || !PartnerHoldsContract() || TotalPts != 12 ||
        HasVoid() || !OtherMajorMinorStopped())
        return false;
    return f.Call(0, 't');
}

bool SplinterWithLongMinor(Frame& f)
{
    const bool shortness = (HasVoid() && f.FirstLen >= 1) || (HasSingleton() && f.FirstLen >= 2);
    if (!IsConvOn("SplinterF") || f.FirstLen >= 3 || !LastMinorAtTwo(f) || !PartnerHoldsContract() || AdjPts < 15 ||
        f.LongLen < 6 || !MajorOpening(f) || f.Last.Strain != f.LongStrain || !shortness)
        return false;
    TrySplinterBid(f.Done, f.Strain);
    return true;
}

bool LongSuitOverTwoLevelMinor(Frame& f)
{
    if (f.FirstLen >= 3 || !LastMinorAtTwo(f) || !PartnerHoldsContract() || HCP < 9 || f.LongLen < 5) return false;
    const bool lastAbove = f.Last.Strain > f.LongStrain || (f.Last.Strain == 'c' && f.LongStrain == 'd');
    if (MajorOpening(f) && lastAbove && f.FirstLen == 2 && f.FirstCard(1) >= kQueen) return false;
    if (f.LongStrain == f.Last.Strain) return f.Agree('1', f.LongStrain);
    return f.Call('1', f.LongStrain);
}

bool SixCardSuitWithSingletonInTheMajor(Frame& f)
{
    if (AdjPts < 10 || f.LastLen >= 3 || f.FirstLen != 1 || f.LongLen != 6 || f.StrainIn == f.LongStrain ||
        f.LongCard(1) < kJack ||
        !(IsMajorSuit(f.LongSuit) || IsMinorStrain(f.First.Strain) || f.LastInMinor() || f.LastLen == 0))
        return false;
    SetSideCallFlag();
    return f.Call(0, f.LongStrain);
}

bool RaiseWithLengthOverTheMajor(Frame& f)
{
    if (f.LastLen < f.FirstLen + 2 || f.FirstLen >= 2 || f.StrainIn != 'b') return false;
    return f.Agree(0, f.Last.Strain);
}

bool ThreeNotrumpOverSecondMajor(Frame& f)
{
    if (HCP < 12 || HCP > 16 || !IsBalanced() || f.Last.Level != '2' || f.Last.Strain < 'h' || !MajorOpening(f) ||
        !PartnerHoldsContract() || !BothMinorsStopped())
        return false;
    MarkJumpShift('t');
    return f.Call('3', 't');
}

bool MajorPreferenceBelowThree(Frame& f)
{
    if (AdjPts >= 14 || ContractLevelChar() >= '3' || !f.LastInMinor() || !MajorOpening(f) || f.LastLen >= 3 ||
        f.FirstLen < 1 || f.FirstLen > 2 || f.LastLen > f.FirstLen || f.LongLen >= 7 || f.StrainIn == f.LongStrain ||
        f.LongScore() >= 10)
        return false;
    return f.Agree(0, f.First.Strain);
}

bool LongSuitWithThirteen(Frame& f)
{
    if (AdjPts < 13 || ContractLevelChar() >= '3' || f.LastLen >= 3 || f.FirstLen >= 3 || f.LongLen < 6 ||
        f.StrainIn == f.LongStrain || f.LongScore() < 9)
        return false;
    SetSideCallFlag();
    return f.Call(0, f.LongStrain);
}

bool NotrumpOverTwoHearts(Frame& f)
{
    if (!ContractAtTwo() || !SpadesOpening(f) || f.FirstLen >= 3 || !f.LastIs('2', 'h') || !PartnerHoldsContract() ||
        TotalPts < 9 || HCP >= 13 || !BalancedOr5422() || CountStoppedUnshownSuits() < 2)
        return false;
    return f.Call('1', 't');
}

constexpr RuleOf<Frame> kRules[] = {
    NotrumpWithThreeSmall,
    ThreeNotrumpWithSingletonInTheMajor,
    MinorGameWithSixTrumps,
    HeartsJumpShiftOverSpades,
    SpadesWithSmallDoubleton,
    ThreeOfTheMajorWithThreeCards,
    GoodMinorAboveLast,
    NotrumpOverClubsWithWeakSixCards,
    LongSuitAboveRebid,
    RaiseSecondMajor,
    MinorGameWithFourHearts,
    MinorRaiseWithFourFourFourOne,
    HeartsWithStrongDoubleton,
    NotrumpWithTheOtherMinorHeld,
    SpadesWithTheOtherSuitsOpen,
    NotrumpWithElevenOrTwelve,
    NotrumpWithUnshownSuitsHeld,
    SupportForSecondSuitOverSpades,
    GoodFiveCardMajor,
    FiveOfTheMinorWithVoidInTheMajor,
    ThreeOfTheMinorWithSixCards,
    PassWithThreeSmallOfPartnersMinor,
    NotrumpWithThreeSuitsHeld,
    DiamondsOverTwoClubs,
    PassTwoLevelMinorBelowTen,
    NotrumpWithTheOtherMajorAndMinor,
    NotrumpWithTwelve,
    SplinterWithLongMinor,
    LongSuitOverTwoLevelMinor,
    SixCardSuitWithSingletonInTheMajor,
    RaiseWithLengthOverTheMajor,
    ThreeNotrumpOverSecondMajor,
    MajorPreferenceBelowThree,
    LongSuitWithThirteen,
    NotrumpOverTwoHearts,
};

} // namespace

void Forcing1NTValueRules(Forcing1NTFrame& f)
{
    for (RuleOf<Forcing1NTFrame> rule : kRules)
        if (rule(f)) return;
    // Nothing else fits: partner's major, even with a singleton in it.
    f.Agree(0, f.First.Strain);
}

} // namespace kestrix::responder_rebid
