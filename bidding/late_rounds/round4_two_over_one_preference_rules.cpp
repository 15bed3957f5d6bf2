// The round-four rules with no suit agreed, mostly after the side's
// two-over-one response: the preference to partner's suit, the jump
// shifter's grand-slam force, new suits and notrump, the slam tries with 19
// points or more (ace asks, a direct notrump slam, four of the second suit),
// and the weaker hands' preferences, notrump calls and passes.
#include "bidding/common/ace_asks.h"
#include "bidding/common/first_suit_not_bid_nor_short.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

// ---- Reads of the block.

// The side's first-bid strain differs from its second and third bids and
// from partner's last call.
bool FirstStandsAlone(const Frame& f)
{
    return f.First.Strain != f.Third.Strain && f.First.Strain != f.Second.Strain && f.First.Strain != f.Last.Strain;
}
// At least three cards in the second-bid suit, headed by the jack or higher.
bool SecondSuitJackThird(const Frame& f) { return f.SecondSuitLen >= 3 && RankAt(f.SecondSuit, 1) >= kJack; }
bool PartnersThreeNotrump(const Frame& f) { return CallIs(f.Last, '3', 't'); }
bool AcolOrWeakNotrump() { return IsConvOn("ACOLF") || RangeIs12To14(); }

bool AgreeAndAskForAces(Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return AskForAces(f);
}

// ---- Preferences and the jump shifter's calls.

bool PreferenceToPartnersSuit(Frame& f)
{
    if (!f.TwoOverOne || !FirstIsThird(f) || !SecondIsPartners(f) || AdjPts > 15) return false;
    const bool support = f.PartnerSuitLen >= 4 ||
                         (f.PartnerSuitLen == 3 && f.Last.Strain >= 'h' && !IsConvOn("ACOLF")) ||
                         (f.PartnerSuitLen == 3 && IsMinorStrain(f.Last.Strain) && RankAt(f.PartnerSuit, 1) >= kJack);
    if (!support) return false;
    f.Decided = true;
    f.Strain = f.Last.Strain;
    if (IsGameReached() && f.PartnerCallIsContract()) return f.Pass();
    return AgreeAndBidAt(f, '1', f.Strain);
}

// Over partner's four-level call, with a void, support and two aces: 5NT.
// Short of that the next rule is tried.
bool GrandSlamForceAfterJumpShift(Frame& f)
{
    if (!f.JumpShifted || !HasEqualLongSuits() || !HasVoid()) return false;
    const bool afterTwoOverOne = f.TwoOverOne && SecondIsPartners(f) && !ForcingNotrumpOn();
    const bool afterForcingNotrump = IsOneNotrump(f.Second) && ForcingNotrumpOn();
    if (!afterTwoOverOne && !afterForcingNotrump) return false;
    if (f.Last.Level != '4' || f.PartnerSuitLen < 3 || CountAces() < 2) return false;
    ConsultManualIfOn();
    return f.BidAt('5', 't');
}

bool JumpShifterNamesFourCardSuit(Frame& f)
{
    if (!f.TwoOverOne || !f.JumpShifted || !HasEqualLongSuits()) return false;
    return f.BidAt('1', OtherFourCardSuitOrNT());
}

bool JumpShifterShortNamesNewSuit(Frame& f)
{
    if (!f.TwoOverOne || !ContractBelow('6') || !f.JumpShifted) return false;
    const bool shortSuit = HasVoid() || (HasSingleton() && !(PartnersThreeNotrump(f) && f.LongLen <= 5));
    if (!shortSuit) return false;
    const WideChar strain = FirstSuitNotBidNorShort();
    // With every suit bid or short there is no strain to name: the turn is
    // left to the later rules rather than a call without a strain.
    if (strain == 'b') return false;
    if (strain == f.Second.Strain || strain == f.Last.Strain) SetSideAgreedSuit(strain);
    return f.BidAt('1', strain);
}

bool BalancedNotrumpWithUnshownSuitStopped(Frame& f)
{
    if (!f.TwoOverOne || TotalPts < 16 || f.JumpShifted || !FirstIsThird(f) || SecondIsPartners(f)) return false;
    if (!IsBalanced() || !FirstUnshownSuitStopped()) return false;
    if (ContractBelow('3')) return f.BidAt('3', 't');
    if (ContractAt('3')) return f.BidAt('1', 't');
    return f.BidKept('t');
}

// ---- Slam tries with 19 points or more.

bool AceAskOverTheirHighBid(Frame& f)
{
    if (!f.TwoOverOne || AdjPts < 19 || !HasCall(f.OppFirst) || f.OppFirst.Level < '3') return false;
    if (OppLastSuit() != f.Last.Strain || !FirstStandsAlone(f) || !SecondSuitJackThird(f)) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f, f.Second.Strain);
}

bool AceAskOverPartnersRaise(Frame& f)
{
    if (!f.TwoOverOne || AdjPts < 19 || f.JumpShifted || !FirstStandsAlone(f) || !SecondIsPartners(f)) return false;
    if (f.SecondSuitLen < 3 || CountAces() < 2 || (PartnerIsPassedHand() && HCP <= 17) || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f, f.Second.Strain);
}

bool NotrumpSlamOverJumpShifter(Frame& f)
{
    if (!f.TwoOverOne || HCP < 20 || f.JumpShifted || !FirstStandsAlone(f) || !PartnersThreeNotrump(f)) return false;
    if (!PartnerJumpShifted() || HasShortSuit()) return false;
    return f.BidAt('6', 't');
}

bool PassThreeNotrumpWithClubFit(Frame& f)
{
    if (!f.TwoOverOne || !IsMinorStrain(f.LongLetter) || !IsBetween(AdjPts, 19, 21) || f.JumpShifted) return false;
    if (!FirstStandsAlone(f) || !SecondSuitJackThird(f) || f.Second.Strain != 'c' || !PartnersThreeNotrump(f)) return false;
    if (HasShortSuit()) return false;
    return f.Pass();
}

bool PassThreeNotrumpAfterTheirBid(Frame& f)
{
    if (f.LongLen > 5 || !f.TwoOverOne || HCP < 18 || f.JumpShifted || f.First.Strain == f.Third.Strain) return false;
    if (!PartnersThreeNotrump(f) || f.SecondSuitLen > 3 || f.Second.Strain >= 'h') return false;
    if (CallIsBlank(f.OppFirst) || !LhoIsPassedHand() || HasVoid()) return false;
    return f.Pass();
}

bool FourOfTheSecondSuit(Frame& f)
{
    if (!f.TwoOverOne || AdjPts < 19 || f.JumpShifted || !FirstStandsAlone(f) || !SecondSuitJackThird(f)) return false;
    if (f.Second.Strain == 'c' && f.Last.Strain == 't' && f.Last.Level <= '2') return false;
    if (IsMinorStrain(f.Second.Strain) && PartnersThreeNotrump(f) && HCP <= 18) return false;
    if (f.Third.Strain == 't') return false;
    if (!ContractBelow('5') && !MadeByBidder(f.First)) return false;
    if (ContractAtMost('2')) MarkSideJumpBid();
    SetSideAgreedSuit(f.Second.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    return f.BidAt('4', f.Second.Strain);
}

// The opening rules of the two equal-long-suit tries: game force, partner
// back in the second-bid suit, two suits of equal length, below game.
bool EqualSuitsOverPartnersSecondSuit(const Frame& f, i32 adjusted)
{
    return f.TwoOverOne && f.SideFlag && AdjPts >= adjusted && !f.JumpShifted && SecondIsPartners(f) &&
           HasEqualLongSuits() && BelowGame();
}

bool AceAskWithEqualSuitsAndFit(Frame& f)
{
    if (!EqualSuitsOverPartnersSecondSuit(f, 22) || f.PartnerSuitLen < 1 || SecondFiveCardSuit() == '0') return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f, f.Last.Strain);
}

bool SecondFiveCardSuitWithoutFit(Frame& f)
{
    if (!EqualSuitsOverPartnersSecondSuit(f, 19) || f.PartnerSuitLen > 2) return false;
    const WideChar other = SecondFiveCardSuit();
    if (other == '0') return false;
    return f.BidKept(other);
}

bool GameInPartnersSuit(Frame& f)
{
    if (!AdvancedLevel() || !f.TwoOverOne || AdjPts < 19 || f.JumpShifted || !SecondIsPartners(f)) return false;
    if (!HasEqualLongSuits() || !BelowGame() || f.PartnerSuitLen < 1) return false;
    const WideChar strain = f.Last.Strain;
    WideChar level = '1';
    if (IsMinorStrain(strain) && ContractBelow('5'))
        level = '5';
    else if (!IsMinorStrain(strain) && ContractBelow('4'))
        level = '4';
    return AgreeAndBidAt(f, level, strain);
}

// ---- Weaker hands.

// First = third in a major, partner's notrump, below game, no jump shift.
bool MajorRebidThenPartnersNotrump(const Frame& f)
{
    return f.TwoOverOne && !SecondIsPartners(f) && !f.JumpShifted && BelowGame() && FirstIsThird(f) &&
           f.First.Strain >= 'h' && f.Last.Strain == 't';
}

bool SecondSuitOverPartnersNotrump(Frame& f)
{
    if (!MajorRebidThenPartnersNotrump(f) || TotalPts > 15) return false;
    if (CardOfStrain(f.First.Strain, 2) < kJack) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b') return false;
    return f.BidAt('1', second);
}

bool PassPartnersNotrumpBalanced(Frame& f)
{
    if (!MajorRebidThenPartnersNotrump(f) || HCP > 14) return false;
    if (CardOfStrain(f.First.Strain, 2) >= kJack || !IsBalanced() || !IsConvOn("ACOLF")) return false;
    return f.Pass();
}

bool NotrumpWithNoLongestSuit(Frame& f)
{
    if (!f.TwoOverOne || !FirstUnshownSuitStopped() || f.First.Strain == f.Third.Strain || SecondIsPartners(f)) return false;
    if (TotalPts > 15 || f.JumpShifted || !BelowGame() || f.LongSuit != 0) return false;
    return f.BidAt('1', 't');
}

bool LongSuitOfAWeakHand(Frame& f)
{
    if (!f.TwoOverOne || f.SecondSuitLen > 2 || !FirstIsThird(f) || SecondIsPartners(f)) return false;
    if (f.Second.Strain == 't' || f.Last.Strain == 't' || HCP > 11 || f.JumpShifted) return false;
    if (f.PartnerSuitLen > 3 || f.LongLen < 6 || !BelowGame()) return false;
    return f.BidKept(f.LongLetter);
}

bool PreferenceOfAWeakHand(Frame& f)
{
    if (!f.TwoOverOne || !FirstIsThird(f) || SecondIsPartners(f) || HCP > 11 || f.JumpShifted || !BelowGame()) return false;
    ChoosePreferenceOrNT(false, f.Decided, f.Strain);
    // No strain chosen: no call can be made here, and the later rules go on.
    if (!NamesABidStrain(f.Strain)) {
        f.Decided = false;
        return false;
    }
    return f.BidKept(f.Strain);
}

bool NotrumpOverPartnersMajorBalanced(Frame& f)
{
    if (!f.TwoOverOne || !BelowGame() || SecondIsPartners(f) || f.JumpShifted || f.Last.Strain < 'h') return false;
    if (f.PartnerSuitLen > 3 || f.Third.Strain != 't' || !ContractAtMost('3') || TotalPts > 15 || !IsBalanced()) return false;
    return f.BidAt('1', 't');
}

bool SecondSuitAfterTwoNotrumpShortFit(Frame& f)
{
    if (!f.TwoOverOne || !IsTwoNotrump(f.Third) || SecondIsPartners(f)) return false;
    if (f.Last.Strain <= f.First.Strain || f.Last.Strain < 'h' || AdjPts < 13 || f.JumpShifted) return false;
    if (f.PartnerSuitLen > 3 || f.SecondSuitLen < 3 || !BelowGame() || !AcolOrWeakNotrump()) return false;
    return AgreeAndBidKept(f, f.Second.Strain);
}

bool PassPartnersMajorWithMinimum(Frame& f)
{
    if (!AdvancedLevel() || f.SideFlag || !f.TwoOverOne || f.First.Strain == f.Third.Strain || SecondIsPartners(f)) return false;
    if (AdjPts > 15 || f.JumpShifted || f.Last.Strain < 'h' || f.PartnerSuitLen < 3 || HCP > 11) return false;
    if (!BelowGame() || !AcolOrWeakNotrump()) return false;
    return f.Pass();
}

bool SecondSuitAfterTwoNotrumpWithAces(Frame& f)
{
    if (!f.TwoOverOne || !IsTwoNotrump(f.Third) || SecondIsPartners(f) || AdjPts < 17 || f.JumpShifted) return false;
    if (f.Last.Strain < 'h' || f.PartnerSuitLen < 3 || !BelowGame() || CountAces() < 2) return false;
    if (f.SecondSuitLen < f.PartnerSuitLen || !IsConvOn("ACOLF")) return false;
    return AgreeAndBidKept(f, f.Second.Strain);
}

bool SupportPartnersMajor(Frame& f)
{
    if (!AdvancedLevel() || !f.TwoOverOne || f.First.Strain == f.Third.Strain || SecondIsPartners(f)) return false;
    if (AdjPts < 13 || f.JumpShifted || f.Last.Strain < 'h' || f.PartnerSuitLen < 3 || !BelowGame()) return false;
    const WideChar strain = f.Last.Strain;
    f.Decided = true;
    if ((AdjPts >= 19 || (AdjPts >= 17 && PartnerJumpShifted())) && !AceAskUnsuitable())
        return AgreeAndAskForAces(f, strain);
    if (f.PartnerSuitLen <= 3 && f.Third.Strain == 't' && ContractAtMost('3') && IsSuitStrain(ContractStrain()) &&
        IsBalanced())
        return f.BidKept('t');
    if (f.Last.Level == '2' && ContractAt('2')) MarkSideJumpBid();
    return AgreeAndBidAt(f, '4', strain);
}

const RuleOf<Frame> kPreferenceRules[] = {
    PreferenceToPartnersSuit,
    GrandSlamForceAfterJumpShift,
    JumpShifterNamesFourCardSuit,
    JumpShifterShortNamesNewSuit,
    BalancedNotrumpWithUnshownSuitStopped,
    AceAskOverTheirHighBid,
    AceAskOverPartnersRaise,
    NotrumpSlamOverJumpShifter,
    PassThreeNotrumpWithClubFit,
    PassThreeNotrumpAfterTheirBid,
    FourOfTheSecondSuit,
    AceAskWithEqualSuitsAndFit,
    SecondFiveCardSuitWithoutFit,
    GameInPartnersSuit,
    SecondSuitOverPartnersNotrump,
    PassPartnersNotrumpBalanced,
    NotrumpWithNoLongestSuit,
    LongSuitOfAWeakHand,
    PreferenceOfAWeakHand,
    NotrumpOverPartnersMajorBalanced,
    SecondSuitAfterTwoNotrumpShortFit,
    PassPartnersMajorWithMinimum,
    SecondSuitAfterTwoNotrumpWithAces,
    SupportPartnersMajor,
};

} // namespace

void Round4TwoOverOnePreferenceRules(Round4Frame& f)
{
    if (f.Agreed != 'b') return;
    RunWhileOpen(f, Round4Open, kPreferenceRules);
}

} // namespace kestrix::late_rounds
