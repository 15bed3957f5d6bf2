// The late sub-decider's last group: the uncontested rebids after partner's
// 1NT or 2NT, and the natural continuations (notrump with the opponents'
// suit stopped, long suits, preferences and the fourth suit).
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/late_sub_frame.h"
#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

namespace {

bool Quiet(const LateSubFrame& f) { return LetterIsNone(f.OppLast) && SideHasNoOvercaller(); }
bool Unagreed(const LateSubFrame& f) { return f.Agreed == 'b'; }
bool PartnerHoldsSuitAt(WideChar level) { return PartnerContractAt(level) && ContractStrain() != 't'; }
bool PartnerHoldsMinorAt(WideChar level) { return PartnerContractAt(level) && IsMinorStrain(ContractStrain()); }
bool PartnerHoldsTwoNotrump() { return PartnerHoldsContract() && CallIs(CurrentContract(), '2', 't'); }

bool MajorAfterPartnersOneNotrump(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsOneNotrump(f.Last) || ContractLevelChar() >= '2' || TotalPts < 12 || f.LongLen < 5) return false;
    if (!f.LongSuitCardAtLeast(2, kJack) || !IsMajorSuit(f.LongSuit) || !Quiet(f)) return false;
    f.BidKept(f.LongLetter);
    return true;
}

bool NotrumpRaiseOfOneNotrump(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsOneNotrump(f.Last) || ContractLevelChar() >= '2' || HCP < 11 || !Quiet(f) || !IsBalanced()) return false;
    f.BidKept('t');
    return true;
}

bool NotrumpOverTwoNotrumpWithFit(LateSubFrame& f)
{
    if (Unagreed(f) || !CallIs(f.Last, '2', 't') || ContractLevelChar() != '2' || HCP < 9 || !Quiet(f) || !IsBalanced()) return false;
    f.BidKept('t');
    LevelFixedF = true;
    return true;
}

bool NotrumpInviteWithStoppers(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsOneNotrump(f.Last) || ContractLevelChar() != '1' || !IsBetween(HCP, 10, 12) || !Quiet(f)) return false;
    if (f.LongLen >= 6 || HasVoid() || !IsConvOn("ACOLF") || CountStoppedSuits(false) < 3) return false;
    if (IsPassedHand() && LhoIsPassedHand()) return false;
    f.BidKept('t');
    return true;
}

bool SixCardSuitOverOneNotrump(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsOneNotrump(f.Last) || ContractLevelChar() != '1' || TotalPts < 8 || !Quiet(f)) return false;
    if (f.LongLen < 6 || !f.LongSuitCardAtLeast(2, kJack)) return false;
    f.BidKept(f.LongLetter);
    LevelFixedF = true;
    return true;
}

// A five-card minor below the second suit: notrump with the suits stopped.
bool NotrumpWithFiveCardMinor(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen != 5 || f.LongSuit < 3 || f.LongLetter >= f.Second.Strain || !IsOneNotrump(f.Last)) return false;
    if (ContractLevelChar() != '1' || HCP < 10 || !Quiet(f) || !f.LongSuitCardAtLeast(1, kJack)) return false;
    if (CountStoppedSuits(false) < 3 || HasVoid()) return false;
    f.BidKept('t');
    return true;
}

bool UnbidSuitOverTheirThreeLevel(LateSubFrame& f)
{
    if (!Unagreed(f) || f.Last.Strain != f.First.Strain || ContractLevelChar() != '3' || TotalPts < 12) return false;
    if (LetterIsNone(f.OppLast) || !SideHasNoOvercaller() || !IsBalanced()) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b' || suit <= ContractStrain()) return false;
    f.BidKept(suit);
    return true;
}

bool LongSuitWithVoidOverMinorRebid(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen < 6 || ContractStrain() >= f.LongLetter || f.Last.Strain != f.First.Strain) return false;
    if (f.Last.Strain >= 'h' || ContractLevelChar() != '2' || HCP < 6 || !Quiet(f) || !f.LongSuitCardAtLeast(2, kJack)) return false;
    if (!HasVoid()) return false;
    f.BidKept(f.LongLetter);
    LevelFixedF = true;
    return true;
}

bool NotrumpOverPartnersTwoNotrumpInCompetition(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen >= 6 || !PartnerHoldsTwoNotrump() || HCP < 10 || LetterIsNone(f.OppLast)) return false;
    if (f.OppFirst.Strain <= f.Second.Strain || !SideHasNoOvercaller() || f.Second.Level != '2') return false;
    if (!IsBalanced() || !StopsOppSuit(true)) return false;
    f.BidKept('t');
    return true;
}

bool NotrumpOverPartnersThreeMinorAfterOvercall(LateSubFrame& f)
{
    if (!Unagreed(f) || !PartnerHoldsMinorAt('3') || HCP < 8 || LetterIsNone(f.OppLast) || !IsOneNotrump(f.Second)) return false;
    if (SideOvercaller() != PartnerLetter() || OppAgreedSuit() == 'b' || !HasFirmStopper(false) || HasVoid()) return false;
    if (HasSingleton()) return false;
    f.BidKept('t');
    return true;
}

bool LowerLongSuitOverOneLevelRebid(LateSubFrame& f)
{
    if (!Unagreed(f) || !PartnerHoldsSuitAt('1') || HCP < 10 || !LetterIsNone(f.OppLast)) return false;
    if (f.Second.Strain == 't' || f.Second.Level != '1' || !SideHasNoOvercaller() || f.LongLen < 5) return false;
    if (f.LastLen >= 4 || f.LongLetter >= f.Last.Strain || FourthSuitStrain(false) != 'b') return false;
    f.BidKept(f.LongLetter);
    return true;
}

bool NotrumpOverTheirThreeLevelWithMinor(LateSubFrame& f)
{
    if (!Unagreed(f) || f.First.Strain >= 'h' || !OppsOvercalled() || !f.FirstSuitShorterThan(4) || !IsBalanced()) return false;
    if (HCP < 10 || ContractLevelChar() != '3' || ContractStrain() == 't' || CallIsBlank(f.OppFirst)) return false;
    if (!StopsOppSuit(true) || OppRound() != 1) return false;
    f.BidKept('t');
    return true;
}

bool NotrumpOverRepeatedMinorInCompetition(LateSubFrame& f)
{
    if (!Unagreed(f) || f.First.Strain >= 'h' || f.First.Strain != f.Last.Strain || !OppsOvercalled()) return false;
    if (!f.FirstSuitShorterThan(4) || HasVoid() || HCP < 12 || TotalPts < 13) return false;
    if (ContractLevelChar() != '3' || ContractStrain() == 't' || CallIsBlank(f.OppFirst) || !StopsOppSuit(true)) return false;
    if (OppRound() != 1 || PartnerIsPassedHand()) return false;
    f.BidKept('t');
    return true;
}

bool HeartsWithShortMinor(LateSubFrame& f)
{
    if (!Unagreed(f) || f.First.Strain >= 'h' || f.First.Strain != f.Last.Strain) return false;
    if (!(IsSuit(f.FirstSuit) && LengthOf(f.FirstSuit) <= 1) || HCP < 10 || !PartnerHoldsSuitAt('2')) return false;
    if (!CallIsBlank(f.OppFirst) || f.LongLen < 5 || !IsMajorSuit(f.LongSuit) || PartnerIsPassedHand()) return false;
    if (UnbidBiddableSuit() != 'h') return false;
    f.BidKept('h');
    return true;
}

bool AgreedMinorOverInterference(LateSubFrame& f)
{
    if (Unagreed(f) || f.First.Strain >= 'h' || f.First.Strain != f.Last.Strain || !f.FirstSuitHolds(4) || AdjPts < 12) return false;
    if (ContractLevelChar() > '3' || ContractStrain() == 't' || CallIsBlank(f.OppFirst) || f.OppFirst.By == 'D') return false;
    if (!SideHasNoOvercaller() || LetterIsNone(f.OppLast) || IsOppVul()) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool LongSuitOverPartnersOneNotrump(LateSubFrame& f)
{
    if (!Unagreed(f) || f.First.Level != '1' || f.First.Strain == 't' || !f.FirstSuitShorterThan(3) || TotalPts < 10) return false;
    if (!IsOneNotrump(CurrentContract()) || !CallIsBlank(f.OppFirst) || f.LongLen < 6) return false;
    if (!f.LongSuitCardAtLeast(3, kNine) || f.Second.Strain == f.LongLetter || PartnerIsPassedHand()) return false;
    f.BidKept(f.LongLetter);
    return true;
}

// The fourth suit, forcing. With the forcing 1NT on the rule needs 12 HCP
// and so never fires; it stands as the rule set has it.
bool FourthSuitForcing(LateSubFrame& f)
{
    if (!Unagreed(f) || IsPassedHand() || TotalPts < 11 || !IsBetween(HCP, 9, 11) || f.LastLen >= 4) return false;
    if (f.First.Strain == f.Last.Strain || !PartnerHoldsContract() || !LetterIsNone(f.OppLast) || ForcingNotrumpOn()) return false;
    const WideChar fourth = FourthSuitStrain(false);
    if (fourth == 'b') return false;
    MarkFourthSuitForcing();
    f.Bid('1', fourth);
    return true;
}

// A good five-card suit; with the forcing 1NT on, a jump shift.
bool GoodFiveCardSuit(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsBetween(HCP, 10, 11) || f.First.Strain == f.Last.Strain || !PartnerHoldsContract()) return false;
    if (!LetterIsNone(f.OppLast) || ContractLevelChar() != '1' || f.LongLen < 5 || f.LongLetter == f.Second.Strain) return false;
    if (!f.LongSuitCardAtLeast(1, kQueen)) return false;
    f.BidKept(f.LongLetter);
    if (ForcingNotrumpOn() && f.Last.Level == '1') {
        Auction.NewLevel = f.LongLetter < ContractStrain() ? '3' : '2';
        MarkJumpShift(f.LongLetter);
    }
    return true;
}

bool NotrumpOverPartnersOneNotrumpInCompetition(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen >= 6 || !(PartnerHoldsContract() && IsOneNotrump(CurrentContract()))) return false;
    if (!IsBetween(HCP, 11, 12) || !OppsOvercalled() || f.Second.Level != '1' || !StopsOppSuit(true) || HasVoid()) return false;
    if (!OppHasNoSecondBid()) return false;
    f.BidKept('t');
    return true;
}

bool NotrumpOverTwoNotrumpWithLowLongSuit(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen > 6 || f.LongSuit < 3 || !CallIsBlank(f.OppFirst) || !PartnerHoldsTwoNotrump()) return false;
    if (!IsBetween(HCP, 7, 12) || !IsOneNotrump(f.Second) || HasVoid() || !OppHasNoSecondBid() || !FirstUnshownSuitStopped())
        return false;
    f.BidKept('t');
    return true;
}

bool NotrumpOverTwoNotrumpWithoutLongSuit(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongSuit != 0 || !CallIsBlank(f.OppFirst) || !PartnerHoldsTwoNotrump()) return false;
    if (!IsBetween(HCP, 7, 12) || !IsOneNotrump(f.Second) || HasVoid()) return false;
    f.BidKept('t');
    return true;
}

bool RaiseOfPartnersMinorAtGame(LateSubFrame& f)
{
    if (!Unagreed(f) || !IsBetween(f.LongLen, 5, 6) || CallIsBlank(f.OppFirst) || !PartnerHoldsSuitAt('4')) return false;
    if (f.LastLen < 4 || AdjPts < 12 || f.Last.Strain >= 'h' || f.Second.Level != '1' || f.Second.Strain == 't') return false;
    if (CallIsBlank(OppSecondBidNow()) || OppPenaltyDoubled() || HasVoid() || !HasSingleton()) return false;
    f.BidKept(f.Last.Strain);
    f.Agree();
    LevelFixedF = true;
    return true;
}

bool NotrumpOverPartnersTwoMinor(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen > 6 || !OppsOvercalled() || !PartnerHoldsMinorAt('2') || !IsBetween(HCP, 10, 12)) return false;
    if (f.Second.Strain == 't' || !OppHasNoSecondBid() || !FirstUnshownSuitStopped() || !StopsOppSuit(true)) return false;
    f.BidKept('t');
    return true;
}

bool GameInNotrumpOverPartnersTwoMinor(LateSubFrame& f)
{
    if (!Unagreed(f) || f.LongLen > 5 || !OppsOvercalled() || !PartnerHoldsMinorAt('2') || HCP < 13) return false;
    if (f.Second.Strain == 't' || !OppHasNoSecondBid() || !FirstUnshownSuitStopped() || !StopsOppSuit(true) || HasVoid()) return false;
    f.Bid('3', 't');
    MarkJumpShift('t');
    return true;
}

bool NewSuitWithAgreedMinorOverTwoNotrump(LateSubFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.LongLen < 6 || f.Agreed <= f.LongLetter || !OppsOvercalled()) return false;
    if (!PartnerHoldsTwoNotrump() || AdjPts < 12 || f.Agreed != f.Second.Strain || OppAgreedSuit() == 'b') return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b') return false;
    f.BidKept(suit);
    SetSideCallFlag();
    LevelFixedF = true;
    return true;
}

constexpr LateSubRule kNotrumpRebidRules[] = {
    MajorAfterPartnersOneNotrump,
    NotrumpRaiseOfOneNotrump,
    NotrumpOverTwoNotrumpWithFit,
    NotrumpInviteWithStoppers,
    SixCardSuitOverOneNotrump,
    NotrumpWithFiveCardMinor,
    UnbidSuitOverTheirThreeLevel,
    LongSuitWithVoidOverMinorRebid,
    NotrumpOverPartnersTwoNotrumpInCompetition,
    NotrumpOverPartnersThreeMinorAfterOvercall,
    LowerLongSuitOverOneLevelRebid,
    NotrumpOverTheirThreeLevelWithMinor,
    NotrumpOverRepeatedMinorInCompetition,
    HeartsWithShortMinor,
    AgreedMinorOverInterference,
    LongSuitOverPartnersOneNotrump,
    FourthSuitForcing,
    GoodFiveCardSuit,
    NotrumpOverPartnersOneNotrumpInCompetition,
    NotrumpOverTwoNotrumpWithLowLongSuit,
    NotrumpOverTwoNotrumpWithoutLongSuit,
    RaiseOfPartnersMinorAtGame,
    NotrumpOverPartnersTwoMinor,
    GameInNotrumpOverPartnersTwoMinor,
    NewSuitWithAgreedMinorOverTwoNotrump,
};

} // namespace

std::span<const LateSubRule> LateSubNotrumpRebidRules() { return kNotrumpRebidRules; }

} // namespace kestrix::fourth_call
