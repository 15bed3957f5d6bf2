// The fourth-suit bidder with no suit agreed: raise partner's first or last
// suit, bid notrump, ask for aces or pass. When nothing fires, the agreed
// suit that the preference tests may have recorded is put back.
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/partner_strain_preference.h"
#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/late_rounds/fourth_suit_steps.h"
#include "core/auction_tests.h"

namespace kestrix::late_rounds {

namespace {

using Frame = LateAuctionFrame;

bool NoEnemySuit(const Frame& f) { return f.EnemyLastSuit == ' ' || f.EnemyLastSuit == 0; }
bool EnemyMadeNoBid(const Frame& f) { return CallIsBlank(f.EnemyFirstBid); }
// Partner went back to the side's first suit after the third.
bool PartnerBackToFirstSuit(const Frame& f)
{
    return f.OwnFirstBid.Strain != f.OwnThirdBid.Strain && f.OwnFirstBid.Strain == f.OwnLastCall.Strain;
}
// Not 4-4-3-2, and no strictly longest suit or 4-3-3-3.
bool FlatWithoutFourFourThreeTwo(const Frame& f) { return IsNot4432() && (f.LongSuitLen == 0 || Shape4333()); }

bool NotrumpAfterJumpShiftToThreeNotrump(Frame& f)
{
    if (!IsThreeNotrump(f.OwnLastCall) || !NoEnemySuit(f) || !f.PartnerJumpShiftF || f.AgreedSuit != 'b') return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.FirstSuitLen > 4 || HCP < 15 || f.OwnSecondBid.Strain >= 'h') return false;
    if (!NoShortSuit()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool GerberAfterJumpShiftToThreeNotrump(Frame& f)
{
    if (!IsThreeNotrump(f.OwnLastCall) || !f.PartnerJumpShiftF || f.AgreedSuit != 'b') return false;
    if (!FirstFourOrMajorFour(f) || AdjPts < 16 || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    FourthSuitAceAsk(f);
    return true;
}

bool AceAskOverPartnersMajor(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || !IsMajorStrain(last) || AdjPts < 19 || !f.TwoOverOneF) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (!(f.LastCallSuitLen >= 4 || (f.LastCallSuitLen >= 2 && last == f.OwnFirstBid.Strain))) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, last);
    return true;
}

bool AceAskAfterJumpShiftWithFit(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!NoSlamStage(f) || f.AgreedSuit != 'b' || last != f.OwnFirstBid.Strain || f.LongSuitLen >= 5) return false;
    if (AdjPts < 17 || !(CountAces() >= 3 || (CountAces() == 2 && last > 'c'))) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && CardOfStrain(last, 1) == kAce))) return false;
    if (!f.PartnerJumpShiftF || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, last);
    return true;
}

bool GameInPreferredMajor(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!NoSlamStage(f) || IsGameReached() || f.TwoOverOneF || f.AgreedSuit != 'b') return false;
    if (FirstUnshownSuitStopped() || f.OwnFirstBid.Strain != last || last >= 'h') return false;
    if (f.LastCallSuitLen >= 3 || !ContractBelow('4')) return false;
    const WideChar pref = PartnerStrainPreference();
    if (!IsMajorStrain(pref) || AdjPts < 14 || CardOfStrain(pref, 2) < kQueen) return false;
    GameLevelForStrain(pref);
    FourthSuitBidKept(f, pref);
    return true;
}

bool MinimumPassOfRepeatedMinor(Frame& f)
{
    if (!NoSlamStage(f) || IsGameReached() || f.AgreedSuit != 'b' || !PartnerBackToFirstSuit(f)) return false;
    if (f.OwnLastCall.Strain >= 'h' || f.LastCallSuitLen >= 4 || f.SideFlag || AdjPts >= 15 || f.JumpBidF) return false;
    f.ChoosePass();
    return true;
}

bool BalancedAceAskOverRepeatedMinor(Frame& f)
{
    if (!NoSlamStage(f) || !ContractAt('3') || f.OwnLastCall.Strain == 't' || !IsBalanced()) return false;
    if (f.AgreedSuit != 'b' || !PartnerBackToFirstSuit(f) || f.LastCallSuitLen >= 4) return false;
    if (f.OwnLastCall.Strain >= 'h' || HCP < 20 || IsConvOn("ACOLF") || CountAces() < 2) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

bool PartnersMajorWithFourSpades(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.AgreedSuit != 'b' || !ContractAtOrBelow('3') || !PartnerBackToFirstSuit(f) || f.LastCallSuitLen >= 3) return false;
    if (f.OwnLastCall.Strain >= 'h' || !IsMajorStrain(third) || f.OwnSecondBid.Strain != 'h' || SpadeLen < 4) return false;
    if (!FlatWithoutFourFourThreeTwo(f) || !IsBetween(HCP, 13, 18)) return false;
    BidAndAgree(f, third);
    return true;
}

bool NotrumpOverRepeatedMinor(Frame& f)
{
    if (!NoSlamStage(f) || !ContractAtOrBelow('3') || f.AgreedSuit != 'b' || !PartnerBackToFirstSuit(f)) return false;
    if (f.LastCallSuitLen >= 4 || f.OwnLastCall.Strain >= 'h') return false;
    if (!FlatWithoutFourFourThreeTwo(f) || !IsBetween(HCP, 13, 18)) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool ThreeNotrumpBalanced(Frame& f)
{
    if (!NoSlamStage(f) || !ContractBelow('3') || f.AgreedSuit != 'b' || !PartnerBackToFirstSuit(f)) return false;
    if (f.LastCallSuitLen >= 3 || !IsBalanced() || HCP < 13) return false;
    FourthSuitBidAt(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool JumpInOwnLongMajor(Frame& f)
{
    if (f.AgreedSuit != 'b' || f.TwoOverOneF || !ContractAt('2') || !EnemyMadeNoBid(f)) return false;
    if (TotalPts < 16 || f.LongSuitLen != 6 || HCP >= 16 || f.OwnSecondBid.Strain <= ContractStrain()) return false;
    if (f.LongSuit != kSpades && f.LongSuit != kHearts) return false;
    FourthSuitBidAt(f, '3', f.LongSuitLetter);
    MarkSideJumpBid();
    return true;
}

bool RaiseOfRepeatedSuit(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!NoSlamStage(f) || IsGameReached() || f.AgreedSuit != 'b' || !PartnerBackToFirstSuit(f)) return false;
    if (!((IsMajorStrain(last) && f.LastCallSuitLen >= 2) || (IsMinorStrain(last) && f.LastCallSuitLen >= 3))) return false;
    f.BidStrain = last;
    SetSideAgreedSuit(last);
    if (CountAces() >= 2 && AdjPts >= 19 && (last > 'c' || CountAces() >= 3) && !AceAskUnsuitable()) {
        FourthSuitAceAsk(f);
        return true;
    }
    FourthSuitBidCheapest(f, last);
    return true;
}

// Two-over-one, the contract at four, no jumps so far.
bool QuietTwoOverOneAtFour(const Frame& f)
{
    return f.TwoOverOneF && ContractAt('4') && !f.JumpBidF && !HasJumpShifted();
}

bool BackToFirstSuitAtFour(Frame& f)
{
    if (f.AgreedSuit != 'b' || !QuietTwoOverOneAtFour(f) || f.OwnFirstBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain == 't' || f.FirstSuitLen < f.LastCallSuitLen) return false;
    BidAndAgree(f, f.OwnFirstBid.Strain);
    return true;
}

bool SlamInPartnersSuitWithShortFirst(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.AgreedSuit != 'b' || !QuietTwoOverOneAtFour(f) || FirstUnshownSuitStopped() || last == 't') return false;
    if (f.FirstSuitLen + 1 >= f.LastCallSuitLen || AdjPts < 19 || first == last) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && KingFirstOrSecondOf(last)))) return false;
    if (!(SuitOfLength(1) == first || (HasVoid() && SuitOfLength(0) == first))) return false;
    FourthSuitBidAt(f, '6', last);
    MarkSideJumpBid();
    SetSideAgreedSuit(last);
    return true;
}

bool PassAtFourWithoutExtras(Frame& f)
{
    if (f.AgreedSuit != 'b' || !f.TwoOverOneF || FirstUnshownSuitStopped() || f.OwnLastCall.Strain == 't') return false;
    if (ContractBelow('4') || f.JumpBidF || HasJumpShifted() || AdjPts >= 20) return false;
    f.ChoosePass();
    return true;
}

bool WeakPreferenceAfterFourthSpades(Frame& f)
{
    if (f.AgreedSuit != 'b' || f.OwnFourthBid.Strain != 's' || FirstUnshownSuitStopped() || f.OwnLastCall.Strain == 't') return false;
    if (TotalPts >= 11 || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen) return false;
    BidAndAgree(f, f.OwnFirstBid.Strain);
    return true;
}

bool ThreeNotrumpOverPreferredMinor(Frame& f)
{
    if (f.AgreedSuit != 'b' || TotalPts < 12 || f.LongSuitLen > 6 || !ContractAtOrBelow('3')) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || CountStoppedSuits(true) < 3 || f.OwnLastCall.Strain == 't') return false;
    if (!IsMinorStrain(PartnerStrainPreference())) return false;
    FourthSuitBidAt(f, '3', 't');
    return true;
}

bool AceAskWithKingsAndSingleton(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || !PartnerMadeFirstBid(f) || AdjPts < 19 || f.OwnFirstBid.Strain == last) return false;
    if (f.OwnThirdBid.Strain != last || f.LastCallSuitLen < 3 || !TwoAcesOrAceAndKingIn(last)) return false;
    if (CountKings() < 3 || !HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, last);
    return true;
}

// Partner's 3NT over the hand's equal long suits, the fourth suit its own.
bool EqualLongSuitsUnderPartnersThreeNotrump(const Frame& f)
{
    const TCallRec& c = CurrentContract();
    return f.AgreedSuit == 'b' && PartnerMadeFirstBid(f) && f.OwnThirdBid.Strain != f.OwnLastCall.Strain &&
           TopOfEqualLongSuits() != '0' && UnbidFiveCardSuit() == f.OwnFourthBid.Strain && IsThreeNotrump(c) &&
           MadeByPartner(c);
}

bool PassThreeNotrumpWithVoidInFirstSuit(Frame& f)
{
    if (!EqualLongSuitsUnderPartnersThreeNotrump(f) || CountAces() != 3 || HCP >= 17) return false;
    if (!HasVoid() || SuitOfLength(0) != f.OwnFirstBid.Strain) return false;
    f.ChoosePass();
    return true;
}

bool GerberOverThreeNotrumpWithEqualSuits(Frame& f)
{
    if (!EqualLongSuitsUnderPartnersThreeNotrump(f) || CountAces() < 2) return false;
    if (!(AdjPts >= 21 || (IsBetween(AdjPts, 19, 20) && HasShortSuit())) || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    FourthSuitAceAsk(f);
    return true;
}

bool TwoSuiterBackToPartnersSuit(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || !PartnerMadeFirstBid(f) || AdjPts < 13 || f.OwnThirdBid.Strain == last) return false;
    if (f.OwnFirstBid.Strain != last || f.LastCallSuitLen >= 2 || !IsTwoSuiter()) return false;
    if (UnbidFiveCardSuit() != f.OwnFourthBid.Strain) return false;
    if (!(f.FirstSuitLen >= 2 || (f.FirstSuitLen == 1 && CardOfStrain(f.OwnFirstBid.Strain, 1) >= kJack))) return false;
    FourthSuitBidCheapest(f, last);
    SetSideAgreedSuit(last);
    return true;
}

bool FiveDiamondsWithClubsAndDiamonds(Frame& f)
{
    if (f.AgreedSuit != 'b' || !PartnerMadeFirstBid(f) || HCP < 14 || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.LastCallSuitLen >= 3 || TwoSuiterLongSuit() == '0' || f.LongSuitLetter != 'd' || !f.TwoOverOneF) return false;
    if (UnbidFiveCardSuit() != f.OwnFourthBid.Strain || f.OwnFourthBid.Strain != 'c') return false;
    if (f.SideFlag || f.FirstSuitLen >= 2) return false;
    FourthSuitBidAt(f, '5', f.LongSuitLetter);
    return true;
}

bool TwoSuiterRebidsFourthSuit(Frame& f)
{
    if (f.AgreedSuit != 'b' || !PartnerMadeFirstBid(f) || AdjPts < 18 || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.LastCallSuitLen >= 3 || !IsTwoSuiter()) return false;
    if (IsThreeNotrump(f.OwnLastCall) && f.OwnFourthBid.Strain == 'c') return false;
    if (UnbidFiveCardSuit() != f.OwnFourthBid.Strain) return false;
    FourthSuitBidCheapest(f, f.OwnFourthBid.Strain);
    return true;
}

// ---- Partner rebid the suit of the side's third bid.

bool PreferenceToFirstSuit(Frame& f)
{
    if (HCP >= 16 || f.AgreedSuit != 'b' || !IsBetween(f.LastCallSuitLen, 2, 3) || f.TwoOverOneF) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !ContractBelow('4')) return false;
    if (f.FirstSuitLen < 2 || f.FirstSuitLen + 1 < f.LastCallSuitLen) return false;
    if (f.FirstSuitLen == 2 && CardOfStrain(f.OwnFirstBid.Strain, 1) < kKing && IsBalanced()) return false;
    FourthSuitBidCheapest(f, f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    return true;
}

bool ThreeNotrumpWithFourthSuitStopped(Frame& f)
{
    if (!IsBetween(HCP, 16, 18) || f.AgreedSuit != 'b' || f.LastCallSuitLen >= 4 || f.TwoOverOneF) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !ContractAt('2')) return false;
    if (!StopsStrain(f.OwnFourthBid.Strain) || HasVoid()) return false;
    FourthSuitBidAt(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool StrongPreferenceToFirstMajor(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (!ContractAtOrBelow('3') || HCP < 16 || f.AgreedSuit != 'b' || !IsBetween(f.LastCallSuitLen, 2, 3)) return false;
    if (f.TwoOverOneF || !IsMajorStrain(first) || first == f.OwnLastCall.Strain || f.OwnThirdBid.Strain >= 'h') return false;
    if (f.FirstSuitLen + 1 < f.LastCallSuitLen || CardOfStrain(first, 1) < kJack) return false;
    BidAndAgree(f, first);
    return true;
}

bool OwnLongSuitOverPartnersMinors(Frame& f)
{
    if (f.TwoOverOneF || AdjPts < 20 || f.OwnLastCall.Strain >= 'h' || !IsMajorStrain(f.OwnFirstBid.Strain)) return false;
    if (IsGameReached() || f.FirstSuitLen >= 2 || f.LastCallSuitLen >= 2 || f.LongSuitLen < 6) return false;
    if (LongSuitScore(f.LongSuitLen) < 9) return false;
    FourthSuitBidCheapest(f, f.LongSuitLetter);
    return true;
}

bool NotrumpWithFourthSuitStopped(Frame& f)
{
    if (HCP >= 19 || f.AgreedSuit != 'b' || f.LastCallSuitLen >= 4 || f.TwoOverOneF) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !ContractBelow('4')) return false;
    if (!StopsStrain(f.OwnFourthBid.Strain) || HasVoid()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool FiveNotrumpPick(Frame& f)
{
    if (!AdvancedLevel() || HCP < 18 || f.LongSuitLen >= 7 || f.AgreedSuit != 'b' || f.LastCallSuitLen != 3) return false;
    if (!f.TwoOverOneF || f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !ContractBelow('4')) return false;
    if (f.FirstSuitLen + 1 != f.LastCallSuitLen) return false;
    if (ContractAt('3')) MarkJumpShift('t');
    FourthSuitBidAt(f, '5', 't');
    ConsultManualIfOn();
    SetSideCallFlag();
    return true;
}

const FourthSuitRule kOpeningRules[] = {
    NotrumpAfterJumpShiftToThreeNotrump, GerberAfterJumpShiftToThreeNotrump,
    AceAskOverPartnersMajor,             AceAskAfterJumpShiftWithFit,
    GameInPreferredMajor,                MinimumPassOfRepeatedMinor,
    BalancedAceAskOverRepeatedMinor,     PartnersMajorWithFourSpades,
    NotrumpOverRepeatedMinor,            ThreeNotrumpBalanced,
    JumpInOwnLongMajor,                  RaiseOfRepeatedSuit,
    BackToFirstSuitAtFour,               SlamInPartnersSuitWithShortFirst,
    PassAtFourWithoutExtras,             WeakPreferenceAfterFourthSpades,
    ThreeNotrumpOverPreferredMinor,      AceAskWithKingsAndSingleton,
    PassThreeNotrumpWithVoidInFirstSuit, GerberOverThreeNotrumpWithEqualSuits,
    TwoSuiterBackToPartnersSuit,         FiveDiamondsWithClubsAndDiamonds,
    TwoSuiterRebidsFourthSuit};

const FourthSuitRule kThirdSuitRebidRules[] = {PreferenceToFirstSuit,         ThreeNotrumpWithFourthSuitStopped,
                                               StrongPreferenceToFirstMajor,  OwnLongSuitOverPartnersMinors,
                                               NotrumpWithFourthSuitStopped,  FiveNotrumpPick};

bool PartnerRebidThirdSuit(const Frame& f)
{
    return f.OwnThirdBid.Strain == f.OwnLastCall.Strain && f.OwnLastCall.Strain != 't' && f.Round == 5;
}

// Diamonds, hearts, clubs, then partner's spades: the longer minor.
bool LongerMinorAfterFourSuits(Frame& f)
{
    if (f.Round != 5 || f.OwnFirstBid.Strain != 'd' || f.OwnSecondBid.Strain != 'h' || f.OwnThirdBid.Strain != 'c') return false;
    if (f.OwnLastCall.Strain != 's' || f.AgreedSuit != 'b' || AdjPts < 15) return false;
    if (!PartnerSuitStopped() || !ContractAt('3') || !NoShortSuit()) return false;
    if (ClubLen > DiamondLen) FourthSuitBidCheapest(f, 'c');
    else if (DiamondLen >= 4) FourthSuitBidAt(f, '5', 'd');
    else FourthSuitBidCheapest(f, 'd');
    return true;
}

} // namespace

void FourthSuitPartnerSuitRules(LateAuctionFrame& f)
{
    if (TryFourthSuitRules(f, kOpeningRules)) return;
    if (PartnerRebidThirdSuit(f) && TryFourthSuitRules(f, kThirdSuitRebidRules)) return;
    if (LongerMinorAfterFourSuits(f)) return;
    // Nothing fired: the agreed suit goes back to what it was at entry (a
    // preference test above may have recorded one).
    SetSideAgreedSuit(f.AgreedSuit);
    if (f.AgreedSuit == 'b') SetSideAgreedSuit('b');
}

} // namespace kestrix::late_rounds
