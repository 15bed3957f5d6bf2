// The completion decider's rules for strong hands and slam tries (the ace
// ask with a long suit, notrump or the long suit after partner's jump
// shift, the preference turned into notrump), then the doubles and passes
// in competitive auctions.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// ---- Strong hands and slam tries.

bool SlamWithLongSuitAfterStrongTwo(CompleteOpen3Frame& f)
{
    if (!SideOpenedStrongTwo() || !NothingAgreed(f) || TotalPts < 24 || SecondStrain(f) == 't') return false;
    if (f.LongSuitLen < 7 || f.LastCallSuitLen >= 3) return false;
    if (AceAskUnsuitable()) return f.BidAt('6', f.LongSuitLetter);
    SetSideAgreedSuit(f.LongSuitLetter);
    return f.AceAsk();
}

bool AceAskWithLongSuitOverThreeNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || AdjPts < 21 || !CallIs(f.OwnLastCall, '3', 't') || f.LongSuitLen < 7) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.LongSuitLetter);
    return f.AceAsk();
}

// Partner jump-shifted after the opener's 1NT rebid.
bool JumpShiftOverNotrumpRebid(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && PartnerJumpShifted() && IsOneNotrump(f.OwnThirdBid);
}

// Three cards at most in the second suit, and three only without the jack
// or better on top.
bool NoRealSecondSuitSupport(const CompleteOpen3Frame& f)
{
    return f.SecondSuitLen < 3 || (f.SecondSuitLen == 3 && RankAt(LetterToSuit(SecondStrain(f)), 1) < kJack);
}

bool NotrumpAfterJumpShiftWithStoppers(CompleteOpen3Frame& f)
{
    if (!JumpShiftOverNotrumpRebid(f) || HCP < 12 || HCP > 15 || FirstStrain(f) < 'd') return false;
    if (!(IsBalanced() || NoShortSuit()) || !ContractAt('3') || !NoRealSecondSuitSupport(f)) return false;
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool LongFirstSuitAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!JumpShiftOverNotrumpRebid(f) || TotalPts < 13 || FirstStrain(f) < 'd' || f.LongSuitLen < 5) return false;
    if (f.LongSuitLetter != FirstStrain(f) || f.LongSuitLetter <= LastStrain(f) || ContractLevelChar() > '3') return false;
    if (!NoRealSecondSuitSupport(f)) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool NewSuitAfterJumpShiftWithFlags(CompleteOpen3Frame& f)
{
    if (!JumpShiftOverNotrumpRebid(f) || !f.CallFlag || !f.SideFlag || TotalPts >= 16 || IsGameReached()) return false;
    if (IsConvOn("NwMinorF") || !IsSuitStrain(NewBiddableSuit())) return false;
    return f.BidKept(NewBiddableSuit());
}

// The preference is turned into notrump when the hand is balanced for it or
// short in the suit preferred, the level allows it, the unshown suit is
// stopped, and new minor forcing does not claim the auction.
bool PreferenceGoesNotrump(const CompleteOpen3Frame& f, WideChar strain)
{
    const bool minorOrNone = strain == 'c' || strain == 'd' || strain == 'b';
    const bool shortInPreferred = MajorOrNotrumpStrain(strain) && f.LongSuitLen <= 6 &&
                                  ((f.LastCallSuitLen < 3 && strain == LastStrain(f)) ||
                                   (f.SecondSuitLen < 3 && strain == SecondStrain(f)));
    if (!((minorOrNone && IsBalanced()) || shortInPreferred)) return false;
    if (!(ContractLevelChar() <= '2' || (ContractAt('3') && IsSuitStrain(ContractStrain())))) return false;
    if (!FirstUnshownSuitStopped()) return false;
    return !(IsConvOn("NwMinorF") && IsMinorStrain(FirstStrain(f)) && SecondStrain(f) >= 'h');
}

bool PreferenceOrNotrumpAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!JumpShiftOverNotrumpRebid(f) || TotalPts >= 16 || IsGameReached()) return false;
    ChoosePreferenceOrNT(false, f.Decided, f.BidStrain);
    const WideChar chosen = f.BidStrain;
    if (PreferenceGoesNotrump(f, chosen)) {
        // A game jump in the short second major becomes the cheapest notrump.
        if (MajorOrNotrumpStrain(chosen) && Auction.NewLevel == '4' && f.SecondSuitLen < 3 && chosen == SecondStrain(f) &&
            ContractAt('3') && IsSuitStrain(ContractStrain()))
            Auction.NewLevel = '1';
        f.BidStrain = 't';
        SetSideAgreedSuit('b');
    }
    return f.BidPicked(f.BidStrain);
}

bool RaiseOfLastSuitAfterJump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || f.LastCallSuitLen < 2 || !SideJumpBid() || AdjPts < 16) return false;
    if (!IsOneNotrump(f.OwnThirdBid) || IsGameReached()) return false;
    f.BidAt('1', LastStrain(f));
    SetSideAgreedSuit(LastStrain(f));
    return true;
}

constexpr Row kStrongHands[] = {
    SlamWithLongSuitAfterStrongTwo,     AceAskWithLongSuitOverThreeNotrump, NotrumpAfterJumpShiftWithStoppers,
    LongFirstSuitAfterJumpShift,        NewSuitAfterJumpShiftWithFlags,     PreferenceOrNotrumpAfterJumpShift,
    RaiseOfLastSuitAfterJump,
};
static_assert(std::size(kStrongHands) == 7);

// ---- Doubles and passes in competition.

bool PenaltyDoubleAtTheFiveLevel(CompleteOpen3Frame& f)
{
    if (!OpponentsHoldUndoubled() || SideOvercaller() != ' ' || !ContractAt('5')) return false;
    if (!((TotalPts <= 15 && SideJumpBid()) || PartnerJumpShifted())) return false;
    return f.PenaltyDouble();
}

// Partner's negative double and the side's take-out double, a major agreed
// over the first minor, below game.
bool MajorAgreedAfterNegativeDouble(const CompleteOpen3Frame& f)
{
    return NegDoubler == PartnerLetter() && SideMadeTakeoutDbl() && !IsGameReached() && IsMajorStrain(f.AgreedSuit) &&
           IsMinorStrain(FirstStrain(f));
}

bool PassOfMajorAfterNegativeDouble(CompleteOpen3Frame& f)
{
    if (!MajorAgreedAfterNegativeDouble(f) || !PartnerHoldsContract() || !CallIsBlank(OppSecondBidNow())) return false;
    if (AdjPts - ShortHonourDoubletonPts() >= 13) return false;
    return f.DoPassBid();
}

bool RaiseOfMajorAfterNegativeDouble(CompleteOpen3Frame& f)
{
    if (!MajorAgreedAfterNegativeDouble(f) || TotalPts < 13) return false;
    Auction.NewLevel = '1';
    return f.BidPicked(LastStrain(f));
}

// Kept as it stands: a doubled contract carries 'D' (or 'Z') in its bidder
// cell, so partner cannot be seen holding it and the pass does not fire.
bool PassOfPartnersDoubledContract(CompleteOpen3Frame& f)
{
    if (!OppMadeTakeoutDbl() || IsGameReached() || Auction.DblFactor <= 1 || LastStrain(f) != 'b') return false;
    if (!PartnerHoldsContract()) return false;
    return f.DoPassBid();
}

bool AgreedMajorOverTheirGame(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (!AdvancedLevel() || !IsGameReached() || ContractLevelChar() > '5' || !IsMajorStrain(agreed)) return false;
    if (PartnerHoldsContract() || agreed <= ContractStrain() || agreed != SecondStrain(f) || agreed != LastStrain(f)) return false;
    if (AdjPts < 16) return false;
    return f.BidAt('1', LastStrain(f));
}

bool FirstSuitOverTheirRaise(CompleteOpen3Frame& f)
{
    if (!IsSixFour() || OppLastSuit() != LastStrain(f) || IsGameReached()) return false;
    return f.BidAt('1', FirstStrain(f));
}

constexpr Row kCompetition[] = {
    PenaltyDoubleAtTheFiveLevel,   PassOfMajorAfterNegativeDouble, RaiseOfMajorAfterNegativeDouble,
    PassOfPartnersDoubledContract, AgreedMajorOverTheirGame,       FirstSuitOverTheirRaise,
};
static_assert(std::size(kCompetition) == 6);

} // namespace

bool CompleteOpen3StrongHandRules(CompleteOpen3Frame& f)
{
    for (const Row row : kStrongHands)
        if (row(f)) return true;
    for (const Row row : kCompetition)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
