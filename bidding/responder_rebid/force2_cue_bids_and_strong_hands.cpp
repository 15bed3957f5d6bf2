// After the game-force chain: a passed splinter bidder's pass at game,
// control cue bids, preferences for partner's first suit, a splinter with a
// void, ace asks with a long suit or a good fit and the two-over-one
// responder's notrump and raises; then the Advanced-level strong hands
// without a two-over-one; then the strong-hand rules, and a minor decided
// below the five level taken to five with slam values but no ace ask.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_closing_groups.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using ClosingRow = bool (*)(Force2Frame&);

bool MajorFirstMinorLast(const Force2Frame& f) { return f.First.Strain >= 'h' && f.Last.Strain < 'h'; }
bool TrumpHonour() { return HasTrumpKing() || HasTrumpQueen(); }

void AgreeLastAndAsk(Force2Frame& f)
{
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
}

bool PassedSplinterBidderPassesGame(Force2Frame& f)
{
    if (!(IsPassedHand() && TotalPts <= 21 && SplinterBid.Bidder == BidLetter && !HasJumpShifted() &&
          Intervener == PartnerLetter() && IsGameReached()))
        return false;
    DecidePass(f.Done);
    return true;
}

bool CueBidWithGoodLongSuit(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && f.TwoOverOne && AdjPts >= 17 && !HasJumpShifted() && ContractLevelChar() <= '3' &&
          f.LongLen >= 5 && RankAt(f.LongSuit, 3) >= kTen && CountAces() >= 2))
        return false;
    return ControlCueBid(f, '1');
}

bool PartnersMajorOverAgreedMinor(Force2Frame& f)
{
    if (!(ContractLevelChar() <= '3' && IsMinorStrain(f.Agreed) && f.TwoOverOne && AdjPts >= 19 &&
          f.First.Strain >= 'h' && f.FirstLen >= 3 && f.LastLen <= f.FirstLen + 2))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, kLevelKept, f.First.Strain);
    return true;
}

bool AceAskWithLongSuitAndShortness(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.TwoOverOne && f.Last.Strain == f.Second.Strain && f.Agreed != 'b' &&
          f.LongLen >= 7 && RankAt(f.LongSuit, 2) == kKing && HasSingleton() && AdjPts >= 15 &&
          (!HasSingletonKQJ() || AdjPts >= 17) && IsConvOn("Forcing1NTF") && !AceAskUnsuitable()))
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool SplinterWithAVoid(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.LastLen >= 4 && f.TwoOverOne && RankAt(CurSuit, 4) >= kTen &&
          RankAt(FirstSuit(f), 1) <= kNine && f.Last.Strain != f.Second.Strain && f.Agreed == 'b' && f.SideFlag &&
          f.FirstLen >= 1 && f.FirstLen <= 3 && NoJumps() && HasVoid() && IsConvOn("SplinterF")))
        return false;
    SplinterJump(f, SuitOfLength(0));
    SetSideAgreedSuit(f.Last.Strain);
    SetSideCallFlag();
    return true;
}

bool PartnersMajorWithValues(Force2Frame& f)
{
    if (!(AdjPts >= 16 && f.OppLastSuit == ' ' && f.LastLen <= f.FirstLen + 2 && f.Last.Strain != f.Second.Strain &&
          f.Last.Strain < 'h' && f.Second.Strain < 'h' && f.Agreed == 'b' && f.SideFlag && f.First.Strain >= 'h' &&
          f.FirstLen >= 3 && NoJumps() && ContractLevelChar() <= '4' && SideHasNoOvercaller()))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, kLevelKept, f.First.Strain);
    return true;
}

bool CueBidWithAgreedStrain(Force2Frame& f)
{
    if (!(!Prefs.Basic && AdjPts >= 19 && f.OppLastSuit == ' ' && f.Agreed != 'b' &&
          f.Last.Strain == f.Second.Strain && f.SideFlag && NoJumps() && ContractLevelChar() <= '3' &&
          SideHasNoOvercaller() && ((CountAces() >= 2 && f.Agreed > 'c') || CountAces() >= 3)))
        return false;
    if (!ControlCueBid(f, kLevelKept)) return false;
    SetSideCallFlag();
    return true;
}

bool AceAskWithThreeAcesAndShortness(Force2Frame& f)
{
    if (!(AdjPts >= 19 && f.LastLen >= 4 && f.FirstLen <= 2 && f.OppLastSuit == ' ' && f.Agreed == 'b' &&
          f.SideFlag && NoJumps() && ContractLevelChar() <= '3' && HasSingletonNotHonour() && CountAces() >= 3))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

// With every first condition but a weaker doubleton or fewer controls,
// nothing is done and the next row is tried.
bool AceAskWithDoubletonKing(Force2Frame& f)
{
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(f.Agreed != 'b' && AdjPts >= 20 && f.LastLen >= 5 && f.First.Strain != f.Agreed && f.OppLastSuit == ' ' &&
          NoJumps() && ContractLevelChar() == '2' && NoShortSuit() && doubleton != '0'))
        return false;
    if (!(RankAt(LetterToSuit(doubleton), 1) == kKing && CountAces() >= 2 && RankAt(CurSuit, 1) == kAce &&
          TrumpHonour() && CountKings() >= 2))
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool PartnersMajorAfterTwoOverOne(Force2Frame& f)
{
    if (!(TwoOverOneFacingMinor(f) && f.FirstLen >= 3 && ContractLevelChar() <= '3' && f.LongLen <= 5 &&
          f.LastLen <= 5))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    if (!f.SideFlag && HCP >= 13 && ContractLevelChar() <= '2') {
        Decide(f, '3', f.First.Strain);
        MarkSideJumpBid();
    } else {
        Decide(f, kLevelKept, f.First.Strain);
    }
    return true;
}

bool ThreeNotrumpBalanced(Force2Frame& f)
{
    if (!(ContractLevelChar() == '2' && TwoOverOneFacingMinor(f) && f.LastLen <= 4 && f.FirstLen <= 2 &&
          IsBalanced() && f.LongLen <= 4 && AdjPts <= 17 && IsConvOn("Forcing1NTF") && FirstUnshownSuitStopped()))
        return false;
    MarkJumpShift('t');
    Decide(f, '3', 't');
    return true;
}

bool TwoNotrumpWithWeakMinor(Force2Frame& f)
{
    if (!(TwoOverOneFacingMinor(f) && f.LastLen == 4 && f.FirstLen <= 2 && ContractLevelChar() <= '2' && HCP <= 15 &&
          TotalPts >= 12 && IsMinorSuit(f.LongSuit) && RankAt(f.LongSuit, 1) <= kTen &&
          (IsConvOn("Forcing1NTF") || IsConvOn("ACOLF"))))
        return false;
    Decide(f, '2', 't');
    return true;
}

// Support for partner's minor, a short first suit and no jumps: the base of
// the three ace asks below.
bool FitForAceAsk(const Force2Frame& f)
{
    return f.TwoOverOne && f.LastLen >= 4 && f.Agreed == 'b' && FirstUnshownSuitStopped() && f.FirstLen <= 1 &&
           !HasSingletonKQJ() && f.First.Strain >= 'h' && TheyHaveNotBid(f) && NoJumps() &&
           ContractLevelChar() <= '3' && !AceAskUnsuitable();
}

bool AceAskOverTwoLevelMinor(Force2Frame& f)
{
    if (!(FitForAceAsk(f) && AdjPts >= 19 && f.Last.Level == '2' &&
          (CountAces() >= 3 || (CountAces() >= 2 && f.Last.Strain > 'c'))))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

bool AceAskOverThreeLevelMinor(Force2Frame& f)
{
    if (!(FitForAceAsk(f) && AdjPts >= 21 && f.Last.Level == '3' &&
          (CountAces() >= 3 || (CountAces() >= 2 && (f.Last.Strain > 'c' || RankAt(CurSuit, 1) == kKing)))))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

bool AceAskWithFiveCardFit(Force2Frame& f)
{
    if (!(FitForAceAsk(f) && AdjPts >= 21 && f.Last.Level == '3' && f.LastLen >= 5 &&
          (CountAces() >= 3 || (CountAces() >= 2 && (f.Last.Strain > 'c' || RankAt(CurSuit, 1) == kAce)))))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

bool RaiseMinorWithValues(const Force2Frame& f)
{
    return TwoOverOneFacingMinor(f) && f.LastLen >= 4 && AdjPts >= 16 && f.FirstLen <= 2 &&
           ContractLevelChar() <= '3';
}

bool RaisePartnersMinor(Force2Frame& f)
{
    if (!(RaiseMinorWithValues(f) && (IsConvOn("Forcing1NTF") || IsConvOn("ACOLF")))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, kLevelKept, f.Last.Strain);
    return true;
}

// Without the forcing notrump (and so, past the raise, without Acol) the
// fourth suit stands in for the raise.
bool FourthSuitInPlaceOfTheRaise(Force2Frame& f)
{
    if (!(RaiseMinorWithValues(f) && !IsConvOn("Forcing1NTF"))) return false;
    FourthSuitForcing(f);
    return f.Done;
}

bool GameInLongMajor(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.TwoOverOne && f.LongLen >= 6 && IsMajorSuit(f.LongSuit) && AdjPts >= 16 &&
          LongSuitScore(f.LongLen) >= 9 && f.First.Strain >= 'h' && f.Last.Strain == 't' && f.FirstLen == 0 &&
          TheyHaveNotBid(f) && NoJumps() && ContractLevelChar() == '2'))
        return false;
    Decide(f, '4', f.LongStrain);
    MarkSideJumpBid();
    return true;
}

bool AceAskWithAgreedMinor(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && f.TwoOverOne && f.LongLen >= 5 && IsMinorSuit(f.LongSuit) && AdjPts >= 20 &&
          f.First.Strain >= 'h' && f.Last.Strain == f.Agreed && TheyHaveNotBid(f) && NoJumps() &&
          ContractLevelChar() <= '3' && CountAces() >= 1 && TrumpHonour() && RankAt(CurSuit, 3) >= kTen &&
          !AceAskUnsuitable()))
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

// ---- Strong hands without a two-over-one, at the Advanced level ----

bool StrongWithoutTwoOverOne(const Force2Frame& f)
{
    return Prefs.Advanced && f.Agreed == 'b' && !f.TwoOverOne && CountAces() >= 2;
}

bool FourthSuitBalancedAndStrong(Force2Frame& f)
{
    if (!(StrongWithoutTwoOverOne(f) && ContractLevelChar() <= '3' && f.LongLen == 4 && AdjPts >= 20 &&
          f.First.Strain != f.Last.Strain && f.Last.Strain != 't' && HCP >= 19 && IsBalanced()))
        return false;
    FourthSuitForcing(f);
    return f.Done;
}

bool AceAskWithSingletonInPartnersFirst(Force2Frame& f)
{
    if (!(StrongWithoutTwoOverOne(f) && ContractLevelChar() == '2' && f.LongLen == 6 &&
          f.Last.Strain <= f.LongStrain && f.Last.Strain < 'h' && HCP >= 19 && SuitOfLength(1) == f.First.Strain &&
          !AceAskUnsuitable()))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

bool FourthSuitWithLongMajor(Force2Frame& f)
{
    if (!(StrongWithoutTwoOverOne(f) && ContractLevelChar() <= '2' && f.LongLen >= 6 && IsMajorSuit(f.LongSuit) &&
          LongSuitScore(f.LongLen) >= 9 && AdjPts >= 19 && f.First.Strain != f.Last.Strain &&
          MajorFirstMinorLast(f) && HCP >= 17 && f.LastLen <= 4))
        return false;
    FourthSuitForcing(f);
    return f.Done;
}

bool AceAskWithFitAndTwoShortSuits(Force2Frame& f)
{
    const bool shortness = (SuitOfLength(1) == f.First.Strain && HasVoid()) ||
                           (SuitOfLength(0) == f.First.Strain && HasSingleton());
    if (!(StrongWithoutTwoOverOne(f) && f.LastLen >= 4 && ContractLevelChar() == '2' && f.LongLen >= 6 &&
          f.Last.Strain <= f.LongStrain && f.Last.Strain < 'h' && HCP >= 17 && shortness))
        return false;
    AgreeLastAndAsk(f);
    return true;
}

constexpr ClosingRow kCueBidAndFitRows[] = {
    PassedSplinterBidderPassesGame, CueBidWithGoodLongSuit,      PartnersMajorOverAgreedMinor,
    AceAskWithLongSuitAndShortness, SplinterWithAVoid,           PartnersMajorWithValues,
    CueBidWithAgreedStrain,         AceAskWithThreeAcesAndShortness, AceAskWithDoubletonKing,
    PartnersMajorAfterTwoOverOne,   ThreeNotrumpBalanced,        TwoNotrumpWithWeakMinor,
    AceAskOverTwoLevelMinor,        AceAskOverThreeLevelMinor,   AceAskWithFiveCardFit,
    RaisePartnersMinor,             FourthSuitInPlaceOfTheRaise, GameInLongMajor,
    AceAskWithAgreedMinor,          FourthSuitBalancedAndStrong, AceAskWithSingletonInPartnersFirst,
    FourthSuitWithLongMajor,        AceAskWithFitAndTwoShortSuits,
};

bool StrongHandStageApplies(const Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    const bool longSuitTest =
        f.LongSuit == 0 || f.LastLen <= 3 || f.FirstLen != 0 || LongSuitScore(f.LongLen) >= 10;
    const bool competition = level <= '3' || SideHasNoOvercaller() ||
                             (f.OppFirst.Level != '1' && !OppsFirstBidStrongTwo() && !OppOpenedStrongTwo());
    const bool firstBid = f.First.Level <= '2' || f.First.Strain == 't' || f.First.By != PartnerLetter() ||
                          f.OppLastSuit != ' ' || CallIsBlank(f.Second) || f.Second.Strain == f.First.Strain;
    const bool notSettled = f.First.Level <= '1' || !SideHasNoOvercaller() || AdjPts >= 22 ||
                            f.Last.Strain != f.Agreed || !IsGameReached();
    return TotalPts >= 16 && NoJumps() && level <= '4' && longSuitTest && competition && firstBid && notSettled;
}

// A decided minor below the five level, with slam values but no ace ask or
// cue bid behind it, goes to five.
void MinorToTheFiveLevel(Force2Frame& f)
{
    if (!(f.Done && f.Strain != 't' && f.Agreed != 'b' && Auction.NewLevel <= '4' && AdjPts >= 19 &&
          IsMinorStrain(f.Agreed) && TotalPts <= 17 && BlackwoodAsker == 'b' && !SideCueBid()))
        return;
    Auction.NewLevel = '5';
    ClearSideJumpBid();
}

} // namespace

bool ControlCueBid(Force2Frame& f, WideChar level)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    MarkSideCueBid();
    Decide(f, level, cue);
    return true;
}

void Force2CueBidsAndStrongHandStage(Force2Frame& f)
{
    for (ClosingRow row : kCueBidAndFitRows) {
        if (f.Done) break;
        row(f);
    }
    if (!f.Done && StrongHandStageApplies(f)) RespondNewBdStrongHand(f.Done, f.Strain);
    MinorToTheFiveLevel(f);
}

} // namespace kestrix::force2
