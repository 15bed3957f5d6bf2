// The middle decider's first groups: a long second suit against the agreed
// strain, then the opener with a minor agreed (raises, new suits, cue bids,
// the ace ask and the passes), which always ends in a call or a pass wish.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/other_four_card_major_with_honour.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

bool ContractInSuit() { return IsSuitStrain(ContractStrain()); }
// The agreed strain is that of the first bid and of the third, not of the
// second.
bool AgreedFirstAndThirdNotSecond(const Open3MidFrame& f)
{
    return f.AgreedSuit == f.OwnFirstBid.Strain && f.AgreedSuit != f.OwnSecondBid.Strain &&
           f.AgreedSuit == f.OwnThirdBid.Strain;
}
// The agreed strain is the third bid's, neither the first's nor the second's.
bool AgreedThirdOnly(const Open3MidFrame& f)
{
    return f.AgreedSuit != f.OwnFirstBid.Strain && f.AgreedSuit != f.OwnSecondBid.Strain &&
           f.AgreedSuit == f.OwnThirdBid.Strain;
}
// Clubs opened, diamonds second, partner back to clubs with clubs agreed.
bool ClubsDiamondsClubs(const Open3MidFrame& f)
{
    return f.OwnFirstBid.Strain == 'c' && f.OwnSecondBid.Strain == 'd' && f.OwnLastCall.Strain == 'c' &&
           f.AgreedSuit == 'c';
}

// ---- Group A: a long second suit against the agreed strain.

bool LongMinorOverAgreedMajor(Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.LongSuitLen < 6 || ContractLevelChar() > '4' || !IsMajorStrain(f.AgreedSuit) || !IsMinorSuit(f.LongSuit))
        return false;
    if (!IsMinorStrain(first) || first != f.OwnLastCall.Strain || CardOfStrain(first, 2) < kTen) return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(first);
    f.BidAt('5', first);
    return true;
}

bool LongMajorOverAgreedMinor(Open3MidFrame& f)
{
    if (f.LongSuitLen < 6 || ContractLevelChar() > '4' || !MinorIsAgreed(f) || !IsMajorSuit(f.LongSuit)) return false;
    if (CardOfStrain(f.OwnFirstBid.Strain, 3) != kQueen) return false;
    f.BidAt('4', f.OwnFirstBid.Strain);
    return true;
}

// ---- Group B: the opener with a minor agreed.

bool OpenerWithMinorAgreed(const Open3MidFrame& f)
{
    return f.LastCallSuitLen < 5 && BidderOpened(f) && ContractLevelChar() <= '3' && MinorIsAgreed(f) &&
           OppAgreedSuit() == 'b';
}

bool OtherMajorAfterOneNotrump(Open3MidFrame& f)
{
    if (!IsOneNotrump(f.OwnSecondBid) || TotalPts < 19 || OtherFourCardMajorWithHonour() == 'b') return false;
    SetSideCallFlag();
    f.BidAt('1', OtherFourCardMajorWithHonour());
    return true;
}

bool FirstSuitWithFourCardSecond(Open3MidFrame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit == f.OwnLastCall.Strain || IsGameReached() || StopsOppSuit(false)) return false;
    if (f.SecondSuitLen != 4 || f.LongSuitLen < 5) return false;
    f.BidAt('1', f.OwnFirstBid.Strain);
    return true;
}

bool LongMajorFirstSuit(Open3MidFrame& f)
{
    if (IsGameReached() || f.LongSuitLen < 6 || !IsMajorSuit(f.LongSuit) || AdjPts < 16) return false;
    f.BidAt('1', f.OwnFirstBid.Strain);
    return true;
}

bool MinimumBackToMajor(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (TotalPts >= 16 || f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '1') return false;
    if (ContractLevelChar() != '2' || f.CallFlag || second < 'h' || f.SecondSuitLen < 3) return false;
    SetSideAgreedSuit(second);
    f.BidAt('1', second);
    return true;
}

bool NewSuitWith4441(Open3MidFrame& f)
{
    if (f.CallFlag || ContractLevelChar() > '3' || AdjPts < 16 || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (!OppsHaveNotCalled(f) || !SideJumpBid() || IsNot4441() || UnbidBiddableSuit() <= f.OwnLastCall.Strain) return false;
    f.BidAt('1', UnbidBiddableSuit());
    return true;
}

bool MajorWithThreeCardSupport(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.CallFlag || TotalPts >= 16 || HCP >= 16 || last == 't' || last == 'b') return false;
    if (!IsMajorStrain(second) || f.SecondSuitLen < 3 || AdjPts < 16 || ContractLevelChar() >= '4') return false;
    if (HCP < 14 && ContractStrain() < second && ContractLevelChar() == '3') return false;
    SetSideAgreedSuit(second);
    f.BidAt('1', second);
    return true;
}

bool BalancedGameAfterJumpRaise(Open3MidFrame& f)
{
    if (f.CallFlag || HCP < 15 || ContractLevelChar() != '3' || !ContractInSuit()) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnFirstBid.Level != '1')
        return false;
    if (!BidderOpened(f) || f.OwnThirdBid.Level != '1' || !SideJumpBid() || !IsBalanced()) return false;
    f.BidAt('3', 't');
    return true;
}

bool HonourThirdInSecondMajor(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.CallFlag || !IsMinorStrain(last) || ContractLevelChar() != '3' || f.SideFlag) return false;
    if (f.AgreedSuit != last || last != f.OwnFirstBid.Strain || !IsMajorStrain(second)) return false;
    if (f.SecondSuitLen != 3 || CardOfStrain(second, 1) < kQueen || AdjPts < 13 || !BidderOpened(f) || !SideJumpBid()) return false;
    if (LenInSideFirstBidSuit() >= 6) return false;
    SetSideAgreedSuit(second);
    f.BidKept(second);
    return true;
}

bool GameWithoutShortnessAfterRaise(Open3MidFrame& f)
{
    if (f.CallFlag || TotalPts < 15 || ContractLevelChar() != '3' || !ContractInSuit() || !OppsHaveNotCalled(f)) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.OwnFirstBid.Level != '1') return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (!BidderOpened(f) || f.OwnThirdBid.Level != '2' || HasVoid() || HasSingleton()) return false;
    f.BidAt('3', 't');
    return true;
}

bool StopperShownInSecondSuit(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.CallFlag || !SideJumpBid() || HCP < 13 || AdjPts < 15) return false;
    if (ContractLevelChar() != '3' || !IsMinorStrain(ContractStrain()) || f.SideFlag || !OppsHaveNotCalled(f)) return false;
    if (f.AgreedSuit != last || last != f.OwnFirstBid.Strain || second == 't') return false;
    if (f.SecondSuitLen != 2 || CardOfStrain(second, 2) < kQueen || HasVoid() || HasSingleton()) return false;
    f.BidKept(second);
    return true;
}

bool MinimumPasses(Open3MidFrame& f)
{
    if (f.CallFlag || f.SideFlag) return false;
    const bool threeNotrump = CallIs(CurrentContract(), '3', 't');
    if (!((TotalPts < 16 && f.OwnLastCall.Strain != 't') || threeNotrump)) return false;
    return f.WantPass();
}

// Partner's splinter over our two-over-one auction: with no ace to cue and
// no other control, the king in a suit not yet cued.
bool KingCueAfterPartnersSplinter(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!f.CallFlag || !f.SideFlag || !f.TwoOverOneF || AdjPts < 16 || f.AgreedSuit == last) return false;
    if (SplinterBid.Bidder != PartnerLetter() || SplinterBid.Strain != last || IsGameReached()) return false;
    if (AceControlCueBid() != '0' || ChooseCueBid(false, true) != '0') return false;
    // The suit the test found is the one bid: a second ask would find the
    // next one, the first being marked as cue-bid by then.
    const WideChar king = KingControlInSetCueBid();
    if (king == '0') return false;
    MarkSideCueBid();
    f.BidKept(king);
    return true;
}

bool AgreedThirdSuitAgain(Open3MidFrame& f)
{
    if (!f.CallFlag || SideJumpBid() || PartnerJumpShifted() || !f.TwoOverOneF || f.LastCallSuitLen >= 4) return false;
    if (IsGameReached() || f.AgreedSuit == f.OwnLastCall.Strain || !AgreedThirdOnly(f)) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

bool PassAtGame(Open3MidFrame& f)
{
    if (!IsGameReached()) return false;
    return f.WantPass();
}

bool DiamondsOverClubPreference(Open3MidFrame& f)
{
    if (Prefs.Basic || HCP < 18 || !ClubsDiamondsClubs(f)) return false;
    if (LenInSideFirstBidSuit() > f.SecondSuitLen || CardOfStrain('d', 2) < kJack) return false;
    SetSideAgreedSuit('d');
    f.BidKept('d');
    return true;
}

bool NotrumpGameOverClubPreference(Open3MidFrame& f)
{
    if (!AdvancedLevel() || TotalPts < 16 || !ClubsDiamondsClubs(f)) return false;
    if (FirstUnbidStoppedSuit() == '0') return false;
    if (ContractLevelChar() <= '2') MarkJumpShift('t');
    f.BidAt('3', 't');
    return true;
}

bool PassAfterOneNotrumpWithFewStoppers(Open3MidFrame& f)
{
    if (TotalPts >= 19 || !IsOneNotrump(f.OwnSecondBid) || f.StoppedSuits >= 3) return false;
    return f.WantPass();
}

bool LongFirstSuitWithoutStopper(Open3MidFrame& f)
{
    if (StopsOppSuit(true) || f.LongSuitLen < 6 || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (f.OwnSecondBid.Strain != f.OwnLastCall.Strain || f.OwnThirdBid.Strain == 't' || f.LastCallSuitLen >= 2)
        return false;
    f.BidKept(f.OwnFirstBid.Strain);
    return true;
}

bool AcolSecondMajorRaise(Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (!IsConvOn("ACOLF") || first >= second || first >= 'h') return false;
    if (f.OwnSecondBid.Level != '1' || second < 'h' || second == f.EnemyFirstBid.Strain) return false;
    if (f.OwnThirdBid.Strain == 't' || f.OwnLastCall.Strain != first || AdjPts < 16 || AdjPts > 18) return false;
    if (ContractLevelChar() != '3' || f.SecondSuitLen != 3 || CardOfStrain(second, 1) < kQueen) return false;
    SetSideAgreedSuit(second);
    f.BidKept(second);
    return true;
}

bool WeakPassAfterJump(Open3MidFrame& f)
{
    if (HCP >= 12 || AdjPts >= 15 || f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnSecondBid.Level != '1') return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    if (f.StoppedSuits >= 3 || !SideJumpBid()) return false;
    return f.WantPass();
}

bool PassWithoutStoppersInThirdSuit(Open3MidFrame& f)
{
    if (AdjPts >= 19 || f.AgreedSuit == f.OwnFirstBid.Strain || f.OwnSecondBid.Level != '1') return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnThirdBid.Strain) return false;
    if (f.StoppedSuits >= 2 || SideJumpBid() || FirstUnshownSuitStopped()) return false;
    return f.WantPass();
}

bool CueWithTheLoneAce(Open3MidFrame& f)
{
    if (!f.TwoOverOneF || AdjPts < 16 || !AgreedThirdOnly(f) || SideJumpBid() || !IsConvOn("Forcing1NTF")) return false;
    if (CountAces() != 1 || f.AgreedSuit != f.OwnLastCall.Strain || CardOfStrain(f.OwnLastCall.Strain, 1) != kAce) return false;
    if (ChooseCueBid(false, false) == '0') return false;
    const WideChar cue = ChooseCueBid(false, true);
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}

bool AceCueAfterJump(Open3MidFrame& f)
{
    if (!f.TwoOverOneF || AdjPts < 19 || !AgreedFirstAndThirdNotSecond(f) || !SideJumpBid() || CountAces() < 2)
        return false;
    if (f.AgreedSuit == f.OwnLastCall.Strain || CardOfStrain(f.OwnLastCall.Strain, 1) == kAce) return false;
    if (AceControlCueBid() == '0') return false;
    const WideChar cue = AceControlCueBid();
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}

// The ace ask with a long good suit and shortness; whatever strain the ask
// chose, the call is 4NT.
bool AceAskWithLongSuit(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!f.TwoOverOneF || AdjPts < 20 || !AgreedFirstAndThirdNotSecond(f) || CountAces() < 2) return false;
    if (f.AgreedSuit == last || CardOfStrain(last, 1) < kKing || CardOfStrain(last, 2) == 0 || !SideJumpBid()) return false;
    if (f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10 || !HasSingleton() || AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.BidStrain);
    f.BidStrain = 't';
    MakeBid(f.BidStrain);
    return true;
}

bool PassWithoutStoppersInSecondSuit(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (HCP >= 19 || f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnSecondBid.Level != '1') return false;
    if (second == 't' || second == f.AgreedSuit || !IsMinorStrain(f.OwnFirstBid.Strain)) return false;
    if (f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Strain == f.AgreedSuit) return false;
    if (f.StoppedSuits > 2 || SideJumpBid() || FirstUnshownSuitStopped()) return false;
    return f.WantPass();
}

bool WeakPassWithEqualSuits(Open3MidFrame& f)
{
    if (HCP >= 14 || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    if (!SideJumpBid() || ContractLevelChar() != '3' || f.LongSuit != 0) return false;
    return f.WantPass();
}

bool NotrumpByDefault(Open3MidFrame& f)
{
    f.BidAt('1', 't');
    return true;
}

constexpr Row kLongSecondSuit[] = {LongMinorOverAgreedMajor, LongMajorOverAgreedMinor};

constexpr Row kMinorAgreed[] = {
    OtherMajorAfterOneNotrump,      FirstSuitWithFourCardSecond,   LongMajorFirstSuit,
    MinimumBackToMajor,             NewSuitWith4441,               MajorWithThreeCardSupport,
    BalancedGameAfterJumpRaise,     HonourThirdInSecondMajor,      GameWithoutShortnessAfterRaise,
    StopperShownInSecondSuit,       MinimumPasses,                 KingCueAfterPartnersSplinter,
    AgreedThirdSuitAgain,           PassAtGame,                    DiamondsOverClubPreference,
    NotrumpGameOverClubPreference,  PassAfterOneNotrumpWithFewStoppers, LongFirstSuitWithoutStopper,
    AcolSecondMajorRaise,           WeakPassAfterJump,             PassWithoutStoppersInThirdSuit,
    CueWithTheLoneAce,              AceCueAfterJump,               AceAskWithLongSuit,
    PassWithoutStoppersInSecondSuit, WeakPassWithEqualSuits,       NotrumpByDefault,
};
static_assert(std::size(kMinorAgreed) == 27);

} // namespace

bool Open3MidMinorRules(Open3MidFrame& f)
{
    for (const Row row : kLongSecondSuit)
        if (row(f)) return true;
    if (!OpenerWithMinorAgreed(f)) return false;
    for (const Row row : kMinorAgreed)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
