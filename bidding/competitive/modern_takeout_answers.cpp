// The first block of the modern answers after a take-out double of
// partner's bid (while the side has made fewer than two bids): the 2NT
// answer, doubles, new suits and the limit-raise 2NT with ten points or
// more; the raises to three and four with less.
#include "bidding/common/response_choices.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Five spades and five hearts, the third card of each the jack or better.
bool BothMajorsFiveGood()
{
    return SpadeLen >= 5 && HeartLen >= 5 && HandRank(kSpades, 3) >= kJack && HandRank(kHearts, 3) >= kJack;
}

// Ten points or more.

bool TruscottTwoNotrump(TkOutDblFrame& f)
{
    if (HCP < 10 || HCP > 12) return false;
    const bool fit = (MajorOrNotrump(f.PartnerStrain) && MajorFit(f)) ||
                     (Minor(f.PartnerStrain) && f.PartnerLen >= 4 && SpadeLen == 0 && HeartLen == 0);
    if (!fit) return false;
    if (!(MajorOrNotrump(OppFirstStrain()) || HasUnbidGoodMajor())) return false;
    BidAt(f, '2', 't');
    SetSideAgreedSuit(f.PartnerStrain);
    if (Prefs.ATruscott) TruscottAlert = true;
    return true;
}

bool DoubleWithTheOtherMajor(TkOutDblFrame& f)
{
    if (!Minor(f.PartnerStrain) || f.PartnerLen >= 4 || f.LongLen < 5 || HCP < 10 ||
        !MajorOrNotrump(OppFirstStrain()) || IsBlankLetter(NegDoubler) || OtherMajor() != f.LongStrain ||
        HandRank(f.Longest, 2) < kJack)
        return false;
    return TkOutDblDouble(f);
}

bool SplinterWithTenPoints(TkOutDblFrame& f)
{
    if (!MajorOrNotrump(f.PartnerStrain) || HCP < 10 || !(HasVoid() || HasSingleton()) || !MajorFit(f) ||
        !IsConvOn("SplinterF") || IsEnemyConvOn("NegDblF"))
        return false;
    TrySplinterBid(f.Decided, f.Strain);
    // Found or not, the rest of this block is skipped.
    f.ToSecondBlock = true;
    return f.Decided;
}

bool LongSuitOverMinor(TkOutDblFrame& f)
{
    if (!Minor(f.PartnerStrain) || f.PartnerLen >= 4 || f.LongLen < 5 || HCP < 9) return false;
    return Bid(f, f.LongStrain);
}

bool DoubleWithThreeCardSupport(TkOutDblFrame& f)
{
    if (!MajorOrNotrump(f.PartnerStrain) || f.PartnerLen != 3 || HCP < 10 || !IsBlankLetter(NegDoubler) || !AcolOff())
        return false;
    return TkOutDblDouble(f);
}

bool TwoSuiterAtAdvancedLevel(TkOutDblFrame& f)
{
    if (!Prefs.Advanced || HCP < 11 || !IsBlankLetter(NegDoubler)) return false;
    const WideChar equal = TopOfEqualLongSuits();
    const WideChar two = TwoSuiterLongSuit();
    if (equal == '0' && two == '0') return false;
    return Bid(f, equal != '0' ? equal : two);
}

bool HigherBiddableSuit(TkOutDblFrame& f)
{
    if (Auction.Contract.Level != '1' || !Prefs.Advanced || HCP < 10 || !IsBlankLetter(NegDoubler)) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsSuitStrain(suit) || suit <= f.FirstBid.Strain) return false;
    if (HandRank(LetterToSuit(suit), 2) < kQueen || BothMajorsFiveGood() || !IsBlankLetter(SideOvercaller()) ||
        IsPassedHand() || PartnerIsPassedHand())
        return false;
    return Bid(f, suit);
}

bool LongSuitOverMinorOpening(TkOutDblFrame& f)
{
    if (HCP < 10 || f.PartnerLen > 4 || !IsBlankLetter(NegDoubler) || !Minor(f.FirstBid.Strain) || f.LongLen < 5 ||
        HandRank(f.Longest, 1) < kJack)
        return false;
    Bid(f, f.LongStrain);
    SetSideCallFlag();
    return true;
}

bool DoubleOverMinorOpening(TkOutDblFrame& f)
{
    if (HCP < 10 || f.PartnerLen >= 4 || !IsBlankLetter(NegDoubler) || !Minor(f.FirstBid.Strain) || BothMajorsFiveGood())
        return false;
    return TkOutDblDouble(f);
}

bool CompetitiveDoubleWithTheOtherMajor(TkOutDblFrame& f)
{
    const WideChar first = f.FirstBid.Strain;
    const bool otherMajor = (first == 's' && HeartLen >= 5 && HandRank(kHearts, 3) >= kJack) ||
                            (first == 'h' && SpadeLen >= 5 && HandRank(kSpades, 3) >= kJack);
    if (!otherMajor) return false;
    i32 result = 0;  // not read afterwards
    ConsiderCompetitiveDouble(result, f.Decided);
    // Decided or not, the rest of this block is skipped.
    f.ToSecondBlock = true;
    return f.Decided;
}

bool LimitRaiseTwoNotrump(TkOutDblFrame& f)
{
    if (Auction.Contract.Level != '1' || HCP < 10 || HCP > 12 || f.PartnerLen < 4 || !SideBidTkOutDoubled() ||
        SideSecondBidDoubled() || OppRound() != 1 || (f.PartnerStrain != 'h' && f.PartnerStrain != 's') ||
        !IsConvOn("LmtRF"))
        return false;
    BidLimitRaiseTwoNotrump(f);
    return true;
}

bool DoubleBalancedWithStopper(TkOutDblFrame& f)
{
    if (TotalPts > 14 || !StopsOppSuit(true) || !IsBalanced()) return false;
    return TkOutDblDouble(f);
}

bool CueBidAsPassedHand(TkOutDblFrame& f)
{
    if (!MajorOrNotrump(f.PartnerStrain) || f.PartnerLen != 3 || HCP < 10 || IsBlankLetter(NegDoubler) ||
        SideOvercaller() != PartnerLetter() || !IsPassedHand())
        return false;
    Bid(f, OppFirstStrain());
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    return true;
}

// Less than ten points.

bool GameRaise(TkOutDblFrame& f) { return f.Losers <= 14 && Raise(f, '4'); }

// Kept as the rule stands: it asks for ten high-card points in the branch
// of hands under ten total points, so it cannot fire.
bool DoubleOverMinorOpeningWeak(TkOutDblFrame& f)
{
    if (HCP < 10 || f.PartnerLen >= 4 || !IsBlankLetter(NegDoubler) || !Minor(f.FirstBid.Strain) || BothMajorsFiveGood())
        return false;
    return TkOutDblDouble(f);
}

bool ThreeLevelRaise(TkOutDblFrame& f) { return f.Losers <= 16 && Raise(f, '3'); }

bool FitForWeakRaise(const TkOutDblFrame& f)
{
    if (f.PartnerLen >= 4) return true;
    if (f.PartnerLen != 3) return false;
    return SideLastCallSuitHeadedByJack() || (MajorOrNotrump(f.PartnerStrain) && AcolOff());
}

bool FirstBlockOpen(const TkOutDblFrame& f) { return TkOutDblOpen(f) && !f.ToSecondBlock; }

const RuleOf<TkOutDblFrame> kTenOrMore[] = {
    TruscottTwoNotrump,       DoubleWithTheOtherMajor,   SplinterWithTenPoints,
    LongSuitOverMinor,        DoubleWithThreeCardSupport, TwoSuiterAtAdvancedLevel,
    HigherBiddableSuit,       LongSuitOverMinorOpening,  DoubleOverMinorOpening,
    CompetitiveDoubleWithTheOtherMajor, LimitRaiseTwoNotrump, DoubleBalancedWithStopper,
    CueBidAsPassedHand,
};

const RuleOf<TkOutDblFrame> kBelowTen[] = {GameRaise, DoubleOverMinorOpeningWeak, ThreeLevelRaise};

} // namespace

void ModernTkOutAnswerFirstBlock(TkOutDblFrame& f)
{
    if (TotalPts >= 10) RunWhileOpen(f, FirstBlockOpen, kTenOrMore);
    else if (TotalPts >= 6 && FitForWeakRaise(f)) RunWhileOpen(f, FirstBlockOpen, kBelowTen);
}

} // namespace kestrix
