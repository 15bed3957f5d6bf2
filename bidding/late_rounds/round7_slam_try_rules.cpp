// The round-seven decider's slam tries in suit auctions: ace asks after new
// minor forcing and a jump shift, slams with a void and the top trumps, a
// void cue bid, the long suit over partner's six-level bid, the fourth-suit
// bidder's minor and long suit, and the 4-4-4-1 ace ask.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

// Our minor opening, partner's major, and partner's 3D as the fourth bid,
// with no cue bid and no slam sequence: the frame of the three rules after
// a new-minor or fourth-suit auction.
bool MinorMajorThenThreeDiamonds(const Round7Frame& f)
{
    return !f.SideCue && f.AgreedIsMajor() && f.First.Strain < 'h' && IsMajorStrain(f.Second.Strain) &&
           CallIs(f.Fourth, '3', 'd') && f.StageBlank();
}

bool LastIsFourOfAgreed(const Round7Frame& f) { return CallIs(f.Last, '4', f.Agreed); }
bool ThirdAtTwoInASuit(const Round7Frame& f) { return f.Third.Level == '2' && f.Third.Strain != 't'; }
bool TopTrumpsAndVoid() { return HasTrumpKing() && HasTrumpQueen() && HasVoid(); }

bool AceAskAfterPartnersJumpShift(Round7Frame& f)
{
    if (!MinorMajorThenThreeDiamonds(f)) return false;
    if (!(CallIs(f.Last, '4', 'h') || CallIs(f.Last, '4', 's')) || !IsTwoNotrump(f.Third) || !PartnerJumpShifted()) return false;
    if (!IsConvOn("NwMinorF") || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool MajorSlamWithVoidAndThreeAces(Round7Frame& f)
{
    if (AdjPts < 22 || !MinorMajorThenThreeDiamonds(f) || !LastIsFourOfAgreed(f) || !ThirdAtTwoInASuit(f)) return false;
    if (CountAces() != 3 || !TopTrumpsAndVoid()) return false;
    f.BidAt(AdjPts >= 26 ? '7' : '6', f.Agreed);
    return true;
}

bool VoidCueBidAfterTwoOverOne(Round7Frame& f)
{
    if (f.SideCue || f.NoSuitAgreed() || AdjPts < 20 || f.First.Strain < 'h' || f.Second.Strain >= 'h') return false;
    if (!IsMajorStrain(f.Fourth.Strain) || !f.StageBlank() || !LastIsFourOfAgreed(f) || !ThirdAtTwoInASuit(f)) return false;
    if (CountAces() < 1 || !TopTrumpsAndVoid() || !SideTwoOverOne()) return false;
    f.BidKept(SuitOfLength(0));
    MarkSideCueBid();
    return true;
}

bool LongSuitOverPartnersSlam(Round7Frame& f)
{
    if (f.SuitAgreed() || f.SideCue || !IsTwoNotrump(f.Third) || !NoAceAskUnderWay() || f.LongLen < 6) return false;
    if (!SideOpenedWeakTwo() || !SideStrongTwoAuction() || !SideFirstBidStrongTwo()) return false;
    if (f.Last.Level != '6' || f.LongLetter <= f.Last.Strain) return false;
    // Partner's last call names a suit in which this hand holds one card or none.
    const i32 partnerSuit = PartnerLastCallSuit();
    if (!IsSuit(partnerSuit) || RankAt(partnerSuit, 2) != 0) return false;
    f.BidKept(f.LongLetter);
    return true;
}

bool FourthSuitBidderBacksOpenedMinor(Round7Frame& f)
{
    if (!f.AgreedIsMinor() || AdjPts < 16 || f.Agreed != f.First.Strain || FourthSuitBidder != BidLetter) return false;
    if (!f.StageBlank() || f.SideCue || f.Third.Strain == 't' || f.Third.Strain != f.Fifth.Strain) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Fourth.Strain == 't' || f.Last.Level != '4') return false;
    f.BidKept(f.Agreed);
    return true;
}

bool StrongTwoGerberStep(Round7Frame& f)
{
    if (f.SuitAgreed() || f.SideCue || !IsTwoNotrump(f.Third) || BlackwoodAsker != 'b' || GerberAsker != BidLetter) return false;
    if (f.LongLen < 6 || !SideOpenedWeakTwo() || SideStrongTwoAuction() || !SideFirstBidStrongTwo()) return false;
    SlamConvStep2Rules(f.Decided);
    return true;
}

// A void with a singleton or a second void; or two singletons, unless the
// hand is below 24 with a singleton king, queen or jack. The exception is
// read as belonging to the two singletons only: a void is a sure control,
// a singleton honour is not.
bool ShortnessForSlam()
{
    if ((HasVoid() && HasSingleton()) || TwoOrMoreVoids()) return true;
    return TwoOrMoreSingletons() && !(AdjPts < 24 && HasSingletonKQJ());
}

bool SixWithHonoursAndShortness(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.SideCue || AdjPts < 22) return false;
    if (CountAces() < 2 || CountKings() < 2 || CountQueens() < 2 || !ShortnessForSlam()) return false;
    const bool fromGame = ContractLevelChar() == '4' && ContractStrain() == f.Agreed;
    f.BidAt('6', f.Agreed);
    if (fromGame) MarkSideJumpBid();
    return true;
}

bool FourthSuitBidderLongSuitWithVoid(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed != f.Last.Strain || !MadeByPartner(f.First) || !NoAceAskUnderWay()) return false;
    if (f.SideCue || FourthSuitBidder != BidLetter || AdjPts < 15) return false;
    if (f.LongSuit != CurSuit || f.LongLen < 6 || !HasVoid() || IsGameReached()) return false;
    if (CountAces() == 3 && AdjPts >= 21) f.BidAt('6', f.Agreed);
    else f.BidKept(f.Agreed);
    return true;
}

bool MinorSlamAfterPartnersJumpShift(Round7Frame& f)
{
    if (!f.AgreedIsMinor() || FirstUnshownSuitStopped() || f.Last.Strain == 't' || !ContractAt('5')) return false;
    if (!PartnerJumpShifted() || LenInSideFirstBidSuit() + 1 >= f.LastLen || AdjPts < 19) return false;
    if (f.First.Strain == f.Last.Strain) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && KingFirstOrSecond(CurSuit)))) return false;
    if (!ShortInStrain(f.First.Strain) || !IsConvOn("ACOLF")) return false;
    f.BidAt('6', f.Last.Strain);
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool AceAskWithFourFourFourOne(Round7Frame& f)
{
    if (f.NoSuitAgreed() || f.Agreed != f.Last.Strain || !HasJumpShifted() || f.LastLen < 4 || AdjPts < 22) return false;
    if (!Shape4441() || CountAces() < 3 || FirstSingletonStrain() != f.First.Strain || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

} // namespace

bool Round7SlamTryRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {
        AceAskAfterPartnersJumpShift,     MajorSlamWithVoidAndThreeAces, VoidCueBidAfterTwoOverOne,
        LongSuitOverPartnersSlam,         FourthSuitBidderBacksOpenedMinor, StrongTwoGerberStep,
        SixWithHonoursAndShortness,       FourthSuitBidderLongSuitWithVoid, MinorSlamAfterPartnersJumpShift,
        AceAskWithFourFourFourOne};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
