// The general answers of the side's second and third turns in a take-out
// double auction: a long or second suit with a strong hand, the recorded
// double of their minor, new suits and jump shifts, raises of partner's and
// of the agreed suit, notrump, and the pass when nothing fits.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "bidding/responses/entries.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

bool PassHere(TkOutDblFrame& f)
{
    TkOutDblPass(f);
    return true;
}

bool ModernOff() { return !IsConvOn("ModernTkOutResponseF"); }
bool NegativeDoubled() { return !IsBlankLetter(NegDoubler); }
bool PartnerBid(const TkOutDblFrame& f) { return IsCallStrainLetter(f.PartnerStrain); }
bool MadeFirstBid(const TkOutDblFrame& f) { return f.FirstBid.By == BidLetter; }

// A bid in the strain of the side's first bid, agreeing it; a first call
// that was a double names no strain to bid.
bool BidSidesFirstStrain(TkOutDblFrame& f, WideChar level)
{
    const WideChar first = f.FirstBid.Strain;
    if (!NamesABidStrain(first)) return false;
    BidAt(f, level, first);
    SetSideAgreedSuit(first);
    return true;
}

// Rules tried first.

bool SecondSuitOfStrongHand(TkOutDblFrame& f)
{
    if (TotalPts < 16 || !LetterIsNone(f.Agreed) || f.LongLen < 6 || !LhoIsPassedHand() || !PartnerBid(f)) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b') return false;
    return BidAt(f, '1', second);
}

bool LongSuitOfStrongHand(TkOutDblFrame& f)
{
    if (TotalPts < 16 || !LetterIsNone(f.Agreed) || f.LongLen < 6 || !LhoIsPassedHand() || !PartnerBid(f)) return false;
    return BidAt(f, '1', f.LongStrain);
}

// The double is complete when made: nothing is booked after it.
bool DoubleTheirMinor(TkOutDblFrame& f)
{
    if (!ModernOff() || !NegativeDoubled() || HCP < 10 || SideSecondBidDoubled() || !Minor(OppFirstStrain()) ||
        !IsBalanced() || f.LongLen >= 5 || !ContractBelow('2'))
        return false;
    const WideChar first = f.FirstBid.Strain;
    if (!(first == 'c' || (first == 'd' && DiamondLen < 4)) || !HasStopper(kSpades) || !HasStopper(kHearts)) return false;
    if (!RecordTkOutDblOfFirstBid(f)) return false;
    f.Ended = true;
    return true;
}

// The long-suit bid: the suit at the cheapest level, a jump shift of a weak
// six-card suit over the side's minor, a jump with a good suit; a pass with
// a long other major under partner's major, or with a major over their
// double of the side's minor.
bool LongSuitBid(TkOutDblFrame& f)
{
    const WideChar first = f.FirstBid.Strain;
    f.Strain = f.LongStrain;
    Auction.NewLevel = '1';
    const bool theyDoubled = OppMadeTakeoutDbl() && Minor(first) && IsMajorSuit(f.Longest);
    const bool goodSuit = HandRank(f.Longest, 3) >= kJack || (HandRank(f.Longest, 1) >= kJack && f.LongLen >= 6);
    if (TotalPts <= 12 && f.LongLen >= 6 && f.PartnerLen > 0 &&
        ((f.PartnerStrain == 'h' && f.Longest == kSpades) || (f.PartnerStrain == 's' && f.Longest == kHearts))) {
        return PassHere(f);
    } else if (Minor(first) && ContractAtOneLevel() && f.LongLen >= 6 && HCP <= 9 && ContractStrain() >= f.Strain) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkJumpShift(f.Strain);
    } else if (theyDoubled && ContractAtOneLevel() && Minor(ContractStrain()) && ContractDoubled()) {
        // The suit at the cheapest level.
    } else if (theyDoubled) {
        return PassHere(f);
    } else if (goodSuit && ContractStrain() < f.Strain && ContractLevelPlus(1) <= '7') {
        // A jump past the seven level is no call: such a hand bids as below.
        Auction.NewLevel = ContractLevelPlus(1);
        if (f.Strain == first && MadeFirstBid(f) && SideRound() == 2) MarkSideJumpBid();
        else MarkJumpShift(f.Strain);
    } else if (f.LongLen >= 6 && SecondFiveCardSuit() != '0') {
        f.Strain = SecondFiveCardSuit();
    }
    f.Decided = true;
    if (f.Strain == first && f.FirstBid.By == PartnerLetter()) {
        SetSideAgreedSuit(f.Strain);
        if (AdjPts < 13 && ((f.PartnerLen >= 5 && f.Strain > 'd') || f.PartnerLen >= 6)) Auction.NewLevel = '4';
    }
    return true;
}

// Six points or more, tried until one decides.

bool GoodLongSuit(TkOutDblFrame& f)
{
    if (f.Longest == 0) return false;
    const bool good = (f.LongLen == 5 && HandRank(f.Longest, 3) >= kJack) ||
                      (f.LongLen >= 6 && HandRank(f.Longest, 2) >= kJack);
    const WideChar theirs = OppFirstStrain();
    if (!good || !(theirs > 'c' || !AcolOff()) || theirs == f.LongStrain) return false;
    return LongSuitBid(f);
}

bool GameInSidesMinor(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || !IsMinorStrain(ContractStrain())) return false;
    const WideChar equal = TopOfEqualLongSuits();
    if (!(IsMajorStrain(equal) || (f.LongLen >= 6 && IsMajorSuit(f.Longest)))) return false;
    const WideChar first = f.FirstBid.Strain;
    if (OtherFiveCardSuit() != first || !(first == 'd' || f.PartnerLen >= 6)) return false;
    return BidSidesFirstStrain(f, '4');
}

bool MajorOverMinorContract(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || !Minor(ContractStrain()) || !IsMajorSuit(f.Longest)) return false;
    return BidAt(f, '1', f.LongStrain);
}

bool SupportAfterNegativeDouble(TkOutDblFrame& f)
{
    if (TopOfEqualLongSuits() != '0' || !IsBetween(TotalPts, 6, 9) || !ContractAtMost('2') || !NegativeDoubled() ||
        f.PartnerLen < 4)
        return false;
    return BidSidesFirstStrain(f, '1');
}

bool SupportOfSidesMinor(TkOutDblFrame& f)
{
    if (!Minor(ContractStrain()) || f.LongLen >= 5 || TopOfEqualLongSuits() != '0' || !IsBetween(HCP, 6, 9) ||
        !ContractAtMost('2') || !ModernOff() || NegativeDoubled())
        return false;
    if (!(f.PartnerLen >= 5 || (f.PartnerLen == 4 && (!AcolOff() || f.FirstBid.Strain == 'd')))) return false;
    return BidSidesFirstStrain(f, '1');
}

bool ResponderCallOverMinor(TkOutDblFrame& f)
{
    if (!Minor(ContractStrain()) || !LetterIsNone(f.Agreed) || f.LongLen >= 5 || TopOfEqualLongSuits() != '0') return false;
    if (!(TotalPts >= 10 || (IsBetween(TotalPts, 6, 9) && ContractAtMost('2')))) return false;
    ResponderFirstCall(f.Decided, f.Strain);
    if (!f.Decided) return false;
    if (Minor(f.Strain) && TotalPts < 10) {
        const WideChar next = NextBiddableSuit();
        if (IsSuitStrain(next) && next > f.FirstBid.Strain && next != OppLastSuit()) BidAt(f, '1', next);
    }
    if (f.Strain == f.PartnerStrain) SetSideAgreedSuit(f.Strain);
    return true;
}

bool GameInMinorOverTheirDouble(TkOutDblFrame& f)
{
    if (!NegativeDoubled() || !Minor(f.PartnerStrain) || !(SpadeLen == 0 || HeartLen == 0) || CurSuitRank(2) < kJack ||
        AdjPts < 16 || f.PartnerLen < 5 || OppFirstBidSuit() < kClubs || !OppMadeTakeoutDbl())
        return false;
    return Raise(f, '5');
}

bool StrongRebidOfAgreedMinor(TkOutDblFrame& f)
{
    if (!Minor(f.PartnerStrain) || !ContractAt('2') || LetterIsNone(f.Agreed) || f.Agreed != f.PartnerStrain ||
        !PartnerIsPassedHand() || AdjPts < 19 || f.PartnerLen != 5 || !OppMadeTakeoutDbl() ||
        OppSecondBidNow().By != 'D' || NegativeDoubled())
        return false;
    return Bid(f, f.PartnerStrain);
}

bool JumpRaiseOfMinorOverTheirDouble(TkOutDblFrame& f)
{
    if (!Minor(f.PartnerStrain) || AdjPts < 10 || f.PartnerLen < 5 || !OppMadeTakeoutDbl()) return false;
    Raise(f, NegativeDoubled() && ContractAt('2') && f.FirstBid.Level == '2' ? '4' : '3');
    MarkSideJumpBid();
    return true;
}

bool RaiseAfterNegativeDoubleOfTwo(TkOutDblFrame& f)
{
    if (!NegativeDoubled() || f.PartnerLen < 4 || f.FirstBid.Level != '2') return false;
    RaisePartnerSuit(f);
    return true;
}

bool LongSuitShortInPartners(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || f.PartnerLen >= 3 || HCP >= 10 || f.LongLen < 5 || !(ContractStrain() < f.LongStrain))
        return false;
    return BidAt(f, '1', f.LongStrain);
}

bool NotrumpShortInPartners(TkOutDblFrame& f)
{
    if (!ContractBelow('2') || f.PartnerLen >= 3 || HCP >= 10) return false;
    if (!(IsBalanced() || (f.LongLen < 6 && NoShortSuit()))) return false;
    return BidAt(f, '1', 't');
}

// Two cards headed by the queen in partner's major, no long suit worth
// showing.
bool HonourDoubletonInPartnersMajor(const TkOutDblFrame& f)
{
    return IsBlankLetter(NegDoubler) && ContractAtOneLevel() && MajorOrNotrump(f.PartnerStrain) && f.PartnerLen == 2 &&
           CurSuitRank(1) >= kQueen && f.LongLen < 8;
}

bool RaiseOnDoubletonAfterRhoPassed(TkOutDblFrame& f)
{
    if (!HonourDoubletonInPartnersMajor(f)) return false;
    if (!(f.Longest == 0 || (IsMinorSuit(f.Longest) && HandRank(f.Longest, 1) < kJack))) return false;
    if (!IsPassedHand() || !RhoIsPassedHand()) return false;
    Bid(f, f.PartnerStrain);
    SetSideAgreedSuit(f.PartnerStrain);
    MarkSideJumpBid();
    return true;
}

bool RaiseOnDoubletonAfterLhoPassed(TkOutDblFrame& f)
{
    if (!HonourDoubletonInPartnersMajor(f)) return false;
    if (!(f.Longest == 0 || HandRank(f.Longest, 1) < kJack)) return false;
    if (!IsPassedHand() || !LhoIsPassedHand()) return false;
    RaisePartnerSuit(f);
    return true;
}

bool SixCardSuitWithEightPoints(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || f.PartnerLen >= 4 || f.LongLen < 6 || HCP < 8) return false;
    return BidAt(f, '1', f.LongStrain);
}

bool RaiseMinorAfterNegativeDoubleOfTwo(TkOutDblFrame& f)
{
    if (!NegativeDoubled() || f.PartnerLen < 3 || !Minor(f.PartnerStrain) || f.FirstBid.Level != '2') return false;
    RaisePartnerSuit(f);
    return true;
}

bool FourCardMajorOverPartnersMinor(TkOutDblFrame& f)
{
    if (NegativeDoubled() || !Minor(f.PartnerStrain) || TotalPts > 10) return false;
    const WideChar theirs = OppFirstStrain();
    if (!((SpadeLen >= 4 && theirs != 's') || (HeartLen >= 4 && theirs != 'h'))) return false;
    BidFourCardMajor(f);
    return true;
}

bool RaiseLongMinor(TkOutDblFrame& f)
{
    if (AdjPts < 6 || f.PartnerLen < 5 || !Minor(f.PartnerStrain)) return false;
    RaisePartnerSuit(f);
    return true;
}

bool NewSuitAfterNegativeDouble(TkOutDblFrame& f)
{
    const WideChar equal = TopOfEqualLongSuits();
    if (!NegativeDoubled() || equal == '0' || f.PartnerLen >= 3) return false;
    const bool equalFits = CardOfStrain(equal, 2) >= kTen &&
                           ((equal != OppFirstStrain() && f.PartnerStrain == 'h' && equal != 's') ||
                            (f.PartnerStrain == 's' && equal != 'h'));
    if (equalFits) return BidAt(f, '1', equal);
    const WideChar four = NewFourCardSuit();
    if (four != 'b' && CardOfStrain(four, 2) >= kTen) return BidAt(f, '1', four);
    return PassHere(f);
}

bool FiveCardSuitOfStrongOpener(TkOutDblFrame& f)
{
    if (NegativeDoubled() || HCP < 16 || f.LongLen != 5 || !MadeFirstBid(f) || !PartnerBid(f) || f.PartnerLen >= 3)
        return false;
    return BidAt(f, '1', f.LongStrain);
}

bool LongSuitOverNegativeDouble(TkOutDblFrame& f)
{
    if (!ModernOff() || !NegativeDoubled() || !IsBetween(HCP, 6, 9) || f.LongLen < 5 || MadeFirstBid(f) ||
        f.PartnerLen >= 3 || OppFirstStrain() == f.LongStrain)
        return false;
    return BidAt(f, '1', f.LongStrain);
}

bool RaiseOverNegativeDouble(TkOutDblFrame& f)
{
    if (!ModernOff() || !NegativeDoubled() || AdjPts < 10 || f.LongLen < 5 || MadeFirstBid(f) || f.PartnerLen < 3)
        return false;
    return Raise(f, '1');
}

// The opener's strong answers to partner's bid after their double.
bool OpenerStrongAnswer(const TkOutDblFrame& f)
{
    return IsBlankLetter(NegDoubler) && f.PartnerStrain > 'c' && MadeFirstBid(f);
}

bool OpenerJumpRaise(TkOutDblFrame& f)
{
    if (!OpenerStrongAnswer(f) || AdjPts < 16 || !ContractAtOneLevel() || f.PartnerLen < 4 || !PartnerBid(f))
        return false;
    Raise(f, '3');
    MarkSideJumpBid();
    return true;
}

bool OpenerGameWith4441(TkOutDblFrame& f)
{
    if (!OpenerStrongAnswer(f) || LetterIsNone(f.Agreed) || AdjPts < 19 || !ContractAt('2') || !ContractDoubled() ||
        f.PartnerLen < 4 || !PartnerBid(f) || !Shape4441())
        return false;
    BidAt(f, '4', f.PartnerStrain);
    MarkSideJumpBid();
    return true;
}

bool OpenerSecondSuitBelowTheirs(TkOutDblFrame& f)
{
    if (!OpenerStrongAnswer(f) || !LetterIsNone(f.Agreed) || AdjPts < 16 || !ContractAtOneLevel() ||
        !ContractDoubled() || f.PartnerLen >= 4)
        return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b' || !(second < ContractStrain())) return false;
    return Bid(f, second);
}

// Under six points.

bool RaiseWithUnderSix(TkOutDblFrame& f)
{
    if (!ContractAtOneLevel() || !WeakJumpRaiseFit(f)) return false;
    if ((!Prefs.Advanced && MajorOrNotrump(f.PartnerStrain)) || (IsSideVul() && IsOppVul())) return Raise(f, '1');
    Raise(f, '3');
    MarkSideJumpBid();
    return true;
}

const RuleOf<TkOutDblFrame> kFirstRules[] = {SecondSuitOfStrongHand, LongSuitOfStrongHand, DoubleTheirMinor};

const RuleOf<TkOutDblFrame> kSixOrMore[] = {
    GoodLongSuit,                   GameInSidesMinor,
    MajorOverMinorContract,         SupportAfterNegativeDouble,
    SupportOfSidesMinor,            ResponderCallOverMinor,
    GameInMinorOverTheirDouble,     StrongRebidOfAgreedMinor,
    JumpRaiseOfMinorOverTheirDouble, RaiseAfterNegativeDoubleOfTwo,
    LongSuitShortInPartners,        NotrumpShortInPartners,
    RaiseOnDoubletonAfterRhoPassed, RaiseOnDoubletonAfterLhoPassed,
    SixCardSuitWithEightPoints,     RaiseMinorAfterNegativeDoubleOfTwo,
    FourCardMajorOverPartnersMinor, RaiseLongMinor,
    NewSuitAfterNegativeDouble,     FiveCardSuitOfStrongOpener,
    LongSuitOverNegativeDouble,     RaiseOverNegativeDouble,
    OpenerJumpRaise,                OpenerGameWith4441,
    OpenerSecondSuitBelowTheirs,
};

const RuleOf<TkOutDblFrame> kUnderSix[] = {RaiseWithUnderSix, JumpShiftInLongMajor};

} // namespace

// With nothing decided the decider passes.
void GeneralTkOutAnswers(TkOutDblFrame& f)
{
    RunWhileOpen(f, TkOutDblOpen, kFirstRules);
    if (TotalPts >= 6) RunWhileOpen(f, TkOutDblOpen, kSixOrMore);
    else RunWhileOpen(f, TkOutDblOpen, kUnderSix);
}

} // namespace kestrix
