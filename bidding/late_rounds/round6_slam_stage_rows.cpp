// The round-six decider's rows for a slam sequence under way: the grand
// slam over a diamond response, the Gerber continuation of a strong two-club
// opening and the strong hands that follow an ace ask, tried in order.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/round6_slam_rows.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;

bool StageSet() { return SideSlamStage() != ' '; }

// A slam stage is set and the hand has at most one loser: seven of the
// fourth-bid suit over a diamond rebid, else six of the third-bid suit. It
// also ends the stages when a call was already made this turn, then
// without a call of its own.
bool GrandOrSmallSlamFewLosers(Round6Frame& f)
{
    if (!StageSet() || !IsConvOn("BlackWoodF") || IsConvOn("RKCF") || f.Losers > 2) return false;
    if (f.Last.Strain == 't' || f.Second.Strain != 'd') return false;
    if (!f.Decided) {
        if (f.Last.Strain == 'd') {
            BidAt(f, '7', f.Fourth.Strain);
        } else if (ContractLevelChar() >= '6' && f.Third.Strain == f.Agreed) {
            f.PassAndSetDecided();
        } else {
            BidAt(f, '6', f.Third.Strain);
        }
    }
    f.Decided = true;
    ClearSlamStages();
    return true;
}

// ---- The Gerber continuation of a strong two-club opening: a block whose
// first sub-rows end the turn at once; the others settle a level and go to
// the strain pick.

bool GerberBlockOpen(const Round6Frame& f)
{
    return !f.Decided && f.Agreed == 'b' && f.Losers > 2 && StageSet() && StrongTwoClubOpening();
}

// The strain and the making of the block's slam: the long suit when it is
// long and good enough, else notrump; a notrump grand falls to six for a
// light Gerber asker over partner's notrump.
void PickGerberSlamStrain(Round6Frame& f)
{
    const bool longSuit = (f.Fourth.Strain == 't' && f.Fourth.Level < '4' && f.LongLen >= 8) ||
                          (f.LongLen >= 7 && CardOfStrain(f.LongLetter, 5) == kTen);
    f.Strain = longSuit ? f.LongLetter : 't';
    if (f.Strain == 't' && Auction.NewLevel == '7' && HCP < 25 && AskerIsSelf(GerberAsker) && SideFirstBidStrongTwo() &&
        f.Second.Strain == 't')
        Auction.NewLevel = '6';
    MakeChosen(f);
    f.Decided = true;
}

bool GerberSecondSuitBelowFourAces(Round6Frame& f, i32 aces)
{
    if (aces == 4 || f.Third.Strain >= 'h' || f.HandSecondSuit < 'h' || f.Fourth.Strain != 't' || !IsConvOn("GerberF")) return false;
    if (CountAces() >= 2 || SideCueBid() || (TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0')) return false;
    if (SideStrongTwoAuction() && HCP < 28) return false;
    BidKept(f, f.HandSecondSuit);
    f.ReturnNow = true;
    return true;
}

bool GerberLongMajorShapeSlam(Round6Frame& f, i32 aces)
{
    if (f.LongLen < 7 || f.LongSuit >= 3 || !AskerIsSelf(GerberAsker) || !CallIs(f.Fourth, '3', 't')) return false;
    if (!(f.Second.Strain == 't' || f.Second.Strain < 'h') || aces != 3 || !(TwoOrMoreVoids() || (HasVoid() && HasSingleton())))
        return false;
    BidAt(f, '6', f.LongLetter);
    f.ReturnNow = true;
    return true;
}

bool GerberShortSuitSlam(Round6Frame& f)
{
    if (f.Second.Strain == 't' || !HasShortSuit()) return false;
    SetSideLevel3();
    Auction.NewLevel = '6';
    if (f.LongLen >= 8 && !SideStrongTwoAuction() && AdjPts >= 24 && HasVoid() && (HasSingletonNotHonour() || TwoOrMoreVoids()) &&
        CountAces() >= 2 && CardOfStrain(f.LongLetter, 3) == kQueen)
        Auction.NewLevel = '7';
    const i32 secondLen = LengthOfStrain(f.Second.Strain);
    const bool second = !SideStrongTwoAuction() && (secondLen >= 4 || (secondLen == 3 && CardOfStrain(f.Second.Strain, 1) >= kJack));
    BidKept(f, second ? f.Second.Strain : f.Third.Strain);
    f.ReturnNow = true;
    return true;
}

bool GerberKingAsk(Round6Frame& f)
{
    if (!IsConvOn("GerberF") || ContractLevelChar() >= '5') return false;
    if (!(f.Second.Strain == 't' || (CallIs(f.Fourth, '3', 't') && f.LongSuit >= 3 && SideFirstBidStrongTwo()))) return false;
    BidKept(f, 'c');
    SetSideLevel1();
    f.ReturnNow = true;
    return true;
}

bool GerberNotrumpSlam(Round6Frame& f)
{
    if (!IsConvOn("GerberF") || f.Second.Strain != 't' || ContractLevelChar() >= '6') return false;
    BidAt(f, KingsHeld() + f.ShownKings == 4 && HoldsQueen() ? '7' : '6', 't');
    SetSideLevel3();
    f.ReturnNow = true;
    return true;
}

bool GerberThirdSuitWithoutSingleton(Round6Frame& f)
{
    if (HasSingleton() || !(f.Third.Strain >= 'h' || (f.LongLen > 7 && AdjPts < 27))) return false;
    SetSideLevel3();
    BidAt(f, '1', f.Third.Strain);
    f.ReturnNow = true;
    return true;
}

bool GerberLongSuit(Round6Frame& f)
{
    if (f.LongLen < 7) return false;
    if (QueenInTopThree(f.LongSuit)) {  // the long suit holds the queen
        BidAt(f, '7', f.LongLetter);
        SetSideLevel3();
    } else if (f.LongLetter == f.Last.Strain) {
        f.PassAndSetDecided();
        ClearSlamStages();
    } else {
        BidKept(f, f.LongLetter);
        SetSideLevel3();
    }
    f.ReturnNow = true;
    return true;
}

bool GerberContinuationOfStrongTwo(Round6Frame& f)
{
    if (!GerberBlockOpen(f)) return false;
    const i32 aces = PartnershipAces(f);
    if (GerberSecondSuitBelowFourAces(f, aces) || GerberLongMajorShapeSlam(f, aces)) return true;
    if (aces != 4) {
        Auction.NewLevel = '6';
        ClearSlamStages();
    } else if (KingsHeld() == 4) {
        Auction.NewLevel = '7';
        ClearSlamStages();
    } else {
        if (GerberShortSuitSlam(f) || GerberKingAsk(f) || GerberNotrumpSlam(f) || GerberThirdSuitWithoutSingleton(f) ||
            GerberLongSuit(f))
            return true;
        SetSideLevel1();
        Auction.NewLevel = '5';
    }
    PickGerberSlamStrain(f);
    return true;
}

// ---- Strong hands with a slam stage set or after a strong two-club
// opening.

bool PassOfSuitSlamOverOwnNotrump(Round6Frame& f)
{
    if (f.Decided || !StageSet() || ContractLevelChar() != '6' || !IsSuitStrain(ContractStrain())) return false;
    if (!CallIs(f.First, '1', 't') || !FirstBySelf(f) || IsConvOn("JTBF")) return false;
    f.PassAndSetDecided();
    return true;
}

bool GrandSlamAfterJumpShifts(Round6Frame& f)
{
    if (f.Decided || f.Agreed == 'b' || !StageSet() || PartnershipAces(f) != 4 || !f.JumpShifted || !PartnerJumpShifted()) return false;
    if (AdjPts < 25) return false;
    BidAt(f, '7', f.Agreed);
    return true;
}

// The other biddable suit of the hand, when it is not the fourth-bid suit
// and its fourth card is the ten or higher ('b' none).
WideChar OtherGoodSuit(const Round6Frame& f)
{
    const WideChar other = AnotherBiddableSuit();
    if (other == 'b' || other == f.Fourth.Strain || CardOfStrain(other, 4) < kTen) return 'b';
    return other;
}

bool OtherSuitAfterOwnBlackwood(Round6Frame& f)
{
    if (f.Decided || !AskerIsSelf(BlackwoodAsker) || AdjPts < 25 || f.Agreed == 'b' || f.Third.Strain == f.Agreed) return false;
    if (!SideOpenedWeakTwo() || !SideFirstBidStrongTwo() || f.Second.Strain != 't' || f.Third.Strain == f.Fourth.Strain) return false;
    const WideChar other = OtherGoodSuit(f);
    if (other == 'b') return false;
    const bool clubTwoAces = f.Last.Strain == 'c' && CountAces() == 2;
    if (IsConvOn("RKCF")) {
        if (clubTwoAces && other == 'c') {
            f.PassAndSetDecided();
        } else {
            WideChar level = '6';
            if (clubTwoAces) level = '1';
            if (f.Last.Strain >= 'h' && CountKings() == 4 && (f.Last.Strain == 's' || AdjPts >= 28)) level = '7';
            BidAt(f, level, other);
        }
    } else if (clubTwoAces && other == f.Last.Strain) {
        f.PassAndSetDecided();
    } else if (f.Last.Strain < 'h' && CountAces() == 2) {
        BidKept(f, other);
    } else {
        BidAt(f, '6', other);
    }
    f.Decided = true;
    SetSideLevel1();
    return true;
}

bool TwoOverOneBalancedNotrumpSlam(Round6Frame& f)
{
    if (f.Decided || SideSlamStage() != '0' || !f.TwoOverOne || !IsConvOn("Forcing1NTF") || !LastIsAgreed(f)) return false;
    if (CountAces() != 3 || AdjPts < 19 || !StrainCardBelow(f.Second.Strain, 1, kAce) || !IsBalanced()) return false;
    BidAt(f, '6', 't');
    SetSideLevel1();
    return true;
}

bool SlamConventionGoesOn(Round6Frame& f)
{
    if (f.Decided || !StageSet()) return false;
    ContinueSlamConv(f.Decided);
    return f.Decided;
}

bool StrongTwoLongSuitSlamOrCheapRaise(Round6Frame& f)
{
    if (f.Decided || f.LongLen < 6 || AdjPts < 22 || f.Agreed == 'b' || f.Second.Strain == 'd' || ContractLevelChar() >= '6') return false;
    if (!StrongTwoClubOpening() || f.Second.Strain == f.Last.Strain || f.Second.Strain == f.Agreed || f.Third.Strain == f.Agreed)
        return false;
    if ((HasVoid() && HasSingleton()) || HasTwoSingletons() || HasTwoVoids()) return false;
    if (AdjPts >= 25 && HasVoid() && CountAces() >= 2 && CallIs(f.Last, '4', f.Agreed)) {
        BidAt(f, '6', f.Agreed);
        MarkSideJumpBid();
    } else {
        BidAt(f, '1', f.Agreed);
    }
    return true;
}

bool StrongTwoPassOfThreeNotrumpFit(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || !StrongTwoClubOpening() || f.LongLen > 6 || f.Last.Strain != f.Fourth.Strain) return false;
    const bool lastHeld = f.LastLen >= 2 || (f.LastLen == 1 && CardOfStrain(f.Last.Strain, 1) == kAce && AdjPts < 29 && SideStrongTwoAuction());
    if (!lastHeld || !CallIs(f.Fifth, '3', 't') || !NoAceAskUnderWay()) return false;
    f.PassAndSetDecided();
    return true;
}

bool StrongTwoLongSuitOverLowerLastSuit(Round6Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || !StrongTwoClubOpening() || f.LongLen < 6 || f.Third.Strain <= f.Last.Strain) return false;
    const bool repeated = f.Second.Strain == f.Fourth.Strain && f.Fourth.Strain == f.Last.Strain;
    if (f.LastLen >= 1 && repeated && CurrentContract().By == f.Last.By && HCP <= 17 && IsGameReached()) {
        f.PassAndReturn();
        return true;
    }
    const bool lastTopKing = CardOfStrain(f.Last.Strain, 1) >= kKing;
    if (f.Fifth.Strain != f.Third.Strain && f.Fifth.Strain == FindNewSuitToBid() && f.Last.Strain < 'h' &&
        f.Last.Strain == f.Fourth.Strain && f.LastLen >= 2 && AdjPts >= 26 && f.LongLen < 7 && lastTopKing) {
        SetSideAgreedSuit(f.Last.Strain);
        const i32 unshown = UnshownSuitNum();
        if (CardOfStrain(f.Last.Strain, 2) == kKing && HasSingleton() && unshown > 0 && HandSuitLen(unshown) <= 1 && !AceAskUnsuitable())
            f.AskForAces();
        else
            BidKept(f, f.Last.Strain);
        return true;
    }
    if (IsGameReached() && ContractLevelChar() < '6' && f.LastLen >= 2 && repeated && f.Last.Strain <= 'd' && AdjPts >= 25 &&
        f.LongLen < 7 && lastTopKing && CountAces() >= 2 && HasVoid()) {
        SetSideAgreedSuit(f.Last.Strain);
        BidKept(f, f.Last.Strain);
        return true;
    }
    BidKept(f, f.Third.Strain);
    return true;
}

bool StrongTwoCueBidderSlamInThirdSuit(Round6Frame& f)
{
    if (f.Decided || !f.SideCue || !CallIs(f.First, '2', 'c') || f.Third.Strain != f.Last.Strain || TotalPts < 23) return false;
    if (!StrongTwoClubOpening() || SideStrongTwoAuction() || (ContractByPartnerIs('6', f.Agreed) && AdjPts < 28)) return false;
    BidAt(f, '6', f.Third.Strain);
    return true;
}

constexpr Row kRows[] = {
    GrandOrSmallSlamFewLosers, GerberContinuationOfStrongTwo, PassOfSuitSlamOverOwnNotrump,
    GrandSlamAfterJumpShifts, OtherSuitAfterOwnBlackwood, TwoOverOneBalancedNotrumpSlam,
    SlamConventionGoesOn, StrongTwoLongSuitSlamOrCheapRaise, StrongTwoPassOfThreeNotrumpFit,
    StrongTwoLongSuitOverLowerLastSuit, StrongTwoCueBidderSlamInThirdSuit,
};
static_assert(std::size(kRows) == 11);

} // namespace

bool Round6SlamStageRows(Round6Frame& f)
{
    for (const Row row : kRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
