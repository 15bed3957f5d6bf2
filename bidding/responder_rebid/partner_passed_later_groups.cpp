// The later groups of the fourth call after partner's pass: the side's
// agreed strain and penalty doubles, partner's negative double and their
// high contracts, own long suits and two-suiters, strong single-suiters,
// the calls after their overcall; then the exit step. A double goes on:
// every later rule stands aside and the exit books the fourth bid.
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/partner_passed_frame.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = PartnerPassedFrame;

// The contract is the opponents', or doubled or redoubled.
bool NotTheSides() { return !PartnerHoldsContract() && !BidderHoldsContract(); }
bool NotTheSidesUndoubled() { return NotTheSides() && !ContractDoubledOrRedoubled(); }
bool NotTheSidesNotDoubled() { return NotTheSides() && !ContractDoubled(); }
bool NotTheSidesNotRedoubled() { return NotTheSides() && !ContractRedoubled(); }
bool NegDoublerIsPartner() { return NegDoubler == PartnerLetter(); }
bool Vulnerable() { return IsSideVul(); }
bool TheyOvercalled() { return OppOvercaller() != ' '; }
bool BothOpponentsPassed() { return LhoIsPassedHand() && RhoIsPassedHand(); }
i32 LongCard(const Frame& f, i32 slot) { return RankAt(f.LongSuit, slot); }
bool PartnerCalledAt(const TCallRec& c, WideChar level) { return MadeByPartner(c) && c.Level == level; }
// The top card of a strain's suit (0 for notrump or none).
i32 TopOf(WideChar strain) { return IsSuitStrain(strain) ? RankAt(LetterToSuit(strain), 1) : 0; }
bool ContractBelow(WideChar level, WideChar strain)
{
    return ContractLevelChar() < level || (ContractLevelChar() == level && ContractStrain() < strain);
}
// Four of the other major over their major opening, or both majors over
// minors.
bool MajorFitForNegativeDouble(const Frame& f)
{
    return (f.OppFirst.Strain == 'h' && SpadeLen >= 4) || (f.OppFirst.Strain == 's' && HeartLen >= 4) ||
           (f.OppFirst.Strain < 'h' && f.First.Strain < 'h' && SpadeLen >= 4 && HeartLen >= 4);
}

// ---- The side's agreed strain, penalty doubles.

bool DoubleBackTheirPenaltyDouble(Frame& f)
{
    if (f.Agreed == 'b' || !OppPenaltyDoubled() || !HasPenaltyDoubled() || !NotTheSidesNotRedoubled() ||
        ContractLevelChar() >= '6')
        return false;
    f.PenaltyDouble();
    return true;
}

bool AgreedStrainWithSlamValues(Frame& f)
{
    if (f.Agreed == 'b' || !(IsMajorStrain(f.Agreed) || (IsMinorStrain(f.Agreed) && AdjPts >= 25)) || !NotTheSides() ||
        !ContractBelow('5', f.Agreed) || AdjPts < 22)
        return false;
    f.BidAt('1', f.Agreed);
    return true;
}

// ---- Partner's negative double and their high contracts.

bool MajorAfterRedoubledGame(Frame& f)
{
    if (TotalPts < 15 || !NegDoublerIsPartner() || !MajorFitForNegativeDouble(f) || !HasPenaltyDoubled() ||
        !NotTheSides() || !ContractRedoubled() || ContractLevelChar() != '4')
        return false;
    Auction.NewLevel = '1';
    WideChar strain = 'b';
    if (f.OppFirst.Strain == 'h' && SpadeLen >= 4)
        strain = 's';
    else if (f.OppFirst.Strain == 's' && HeartLen >= 4)
        strain = 'h';
    else if (!PickUnbidSuit(f.First.Strain, strain))
        return false;
    f.AgreeAndBid('1', strain);
    return true;
}

bool DoubleTheirGameInTheirSuit(Frame& f)
{
    if (!NotTheSidesNotRedoubled() || ContractLevelChar() < '4' || !SideHasNoOvercaller() || !MadeByPartner(f.Second) ||
        !MadeByBidder(f.First) || !IsSuitStrain(f.OppLastSuit) || !HoldsCardsIn(f.OppLastSuit, 4) ||
        TopOf(f.OppLastSuit) < kJack)
        return false;
    f.PenaltyDouble();
    return true;
}

// Partner's negative double showed the majors: the fit, or the pass.
bool MajorAfterNegativeDouble(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!NotTheSides() || level >= '4' || AdjPts < 13 || !NegDoublerIsPartner() || !MajorFitForNegativeDouble(f) ||
        ContractStrain() > f.Third.Strain)
        return false;
    if (f.First.Strain >= 'h') {
        f.Bid(f.Third.Strain);
    } else if (level < '3' && f.OppFirst.Strain == 's' && HeartLen >= 4) {
        f.Bid('h');
    } else if (level < '3' && f.OppFirst.Strain == 'h' && SpadeLen >= 4) {
        f.Bid('s');
    } else if (level == '3' && f.OppFirst.Strain == 'h' && SpadeLen >= 4 && AdjPts >= 19) {
        MarkSideJumpBid();
        f.BidAt('4', 's');
    } else if (level == '3' && f.OppFirst.Strain == 's' && HeartLen >= 4 && AdjPts >= 19) {
        f.Bid('h');
    } else {
        f.Pass();
    }
    return true;
}

bool DoubleTheirGameWithTrumps(Frame& f)
{
    if (!NotTheSidesUndoubled() || ContractLevelChar() < '4' || HCP < 21 || !HasGoodHoldingInBidSuit() ||
        !HasLengthInContractStrain())
        return false;
    f.PenaltyDouble();
    return true;
}

// ---- Own long suits and two-suiters.

bool PassWithSingletonAceOfTheirSuit(Frame& f)
{
    const TCallRec opp2 = OppSecondBidNow();
    TCallRec opp3 = kEmptyCall;
    OppThirdBid(opp3);
    if (!HasJumpShifted() || f.Agreed != 'b' || IsGameReached() || ContractLevelChar() < '3' || !HasTwoLongSuits() ||
        PartnerHoldsContract() || !IsMinorStrain(NewFourCardSuit()) || f.First.Strain >= 'h' || opp2.Strain != 't' ||
        HasVoid() || opp3.Strain != f.OppFirst.Strain || opp3.Strain == 't' || TopOf(f.OppFirst.Strain) != kAce ||
        !ShortIn(f.OppFirst.Strain) || !IsConvOn("ACOLF"))
        return false;
    f.Pass();
    return true;
}

// The side's forcing flag up: the long suit, the new four-card suit,
// partner's major, or the first suit again.
bool ForcedLongSuitOrTwoSuiter(Frame& f)
{
    if (!f.SideFlag || IsGameReached() || !(HasTwoLongSuits() || f.LongLen >= 7)) return false;
    if (f.LongLen >= 8) {
        f.Bid(f.LongStrain);
        return true;
    }
    const WideChar newSuit = NewFourCardSuit();
    if (HasTwoLongSuits() && IsSuitStrain(newSuit))
        f.Bid(newSuit);
    else if (f.LongLen < 5 && IsMajorStrain(f.Second.Strain) && HoldsCardsIn(f.Second.Strain, 3))
        f.AgreeAndBid(0, f.Second.Strain);
    else
        f.Bid(f.First.Strain);
    return true;
}

bool LongSuitOverOwnNotrump(Frame& f)
{
    if (ContractLevelChar() >= '3' || ContractDoubledOrRedoubled() || f.LongLen < 7 || LongCard(f, 2) < kJack ||
        ContractStrain() != 't' || !BidderHoldsContract())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool LongSuitAfterNegativeDouble(Frame& f)
{
    if (!NegDoublerIsPartner() || f.First.Strain < 'h' || f.LongLen < 6 || LongCard(f, 3) != kJack ||
        !MadeByBidder(f.First) || !NotTheSidesUndoubled() || IsGameReached() || AdjPts < 19)
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool AgreedStrainOverTheirNotrump(Frame& f)
{
    const TCallRec opp2 = OppSecondBidNow();
    if (ContractLevelChar() >= '3' || f.OppLastSuit == ' ' || NegDoubler != ' ' || f.LongLen < 5 ||
        LongCard(f, 2) < kJack || !MadeByPartner(f.First) || f.Agreed == 'b' || f.Agreed == f.First.Strain ||
        !MadeByBidder(f.Second) || !NotTheSidesUndoubled() || AdjPts < 13 || SideJumpBid() ||
        opp2.By != f.OppFirst.By || opp2.Strain != 't' || OppRound() >= 3)
        return false;
    f.Bid(f.Agreed);
    return true;
}

bool DoubleOverPartnersNotrump(Frame& f)
{
    const TCallRec opp2 = OppSecondBidNow();
    const WideChar level = ContractLevelChar();
    if (level < '2' || f.OppLastSuit == ' ' || NegDoubler != ' ' || f.LongLen < 5 || LongCard(f, 2) < kJack ||
        !MadeByBidder(f.First) || f.First.Strain != f.Third.Strain || !IsOneNotrump(f.Second) ||
        !MadeByPartner(f.Second) || !NotTheSidesUndoubled() || IsGameReached() || HCP < 14 || !HasFirmStopper(false) ||
        !TheyOvercalled() || !(level >= '3' || !IsConvOn("Forcing1NTF") || !IsConvOn("NegDblF")) || OppRound() >= 2 ||
        SideJumpBid() || opp2.By != ' ')
        return false;
    f.PenaltyDouble();
    return true;
}

bool OvercallersSecondSuitWithGameValues(Frame& f)
{
    if (TwoSuiterLongSuit() == '0' || MadeByBidder(f.Second) || !MadeByBidder(f.First) ||
        f.First.Strain == f.Third.Strain || !ContractBelow('3', f.Third.Strain) || !NotTheSidesNotRedoubled() ||
        AdjPts < 22 || !IsOvercaller())
        return false;
    f.Bid(f.Third.Strain);
    return true;
}

bool RaisePartnersRebidSuit(Frame& f)
{
    if (ContractLevelChar() >= '3' || f.Third.Strain != f.First.Strain || !MadeByPartner(f.First) ||
        !MadeByPartner(f.Third) || !MadeByBidder(f.Second) || !HoldsCardsIn(f.First.Strain, 4))
        return false;
    SetSideAgreedSuit(f.Third.Strain);
    LevelFixedF = true;
    f.Bid(f.Third.Strain);
    return true;
}

bool OvercallersStrongSuitAgain(Frame& f)
{
    if (f.Agreed == 'b' || f.LongLen < 6 || f.LongStrain != f.Agreed || LongCard(f, 1) < kKing ||
        LongCard(f, 2) < kJack || QuickTricks < 2 || !MadeByBidder(f.First) || !ContractBelow('4', f.LongStrain) || !NotTheSidesNotRedoubled() ||
        AdjPts < 12 || !IsOvercaller() || Vulnerable() || IsConvOn("SupportDbF"))
        return false;
    f.Bid(f.LongStrain);
    return true;
}

// ---- After partner's negative double; strong single-suiters.

// The one rule that can still replace a pass chosen before: then only a
// long suit ranking above the contract's strain.
bool LongSuitAfterNegativeDoubleOfOurRebid(Frame& f)
{
    if (!NegDoublerIsPartner() || f.LongLen < 6 || !NotTheSidesUndoubled() || f.Third.By != f.First.By ||
        f.Third.Strain == f.First.Strain || ContractStrain() >= f.First.Strain || f.First.Strain < 'h' || AdjPts < 16)
        return false;
    if (f.Done && ContractStrain() >= f.LongStrain) return false;
    f.Done = false;
    f.BidAt('1', f.LongStrain);
    return true;
}

bool OtherMajorAfterNegativeDouble(Frame& f)
{
    const bool fit = (f.OppFirst.Strain == 'h' && HoldsCardsIn('s', 3) && TopOf('s') >= kQueen) ||
                     (f.OppFirst.Strain == 's' && HoldsCardsIn('h', 3) && TopOf('h') >= kQueen);
    if (!NegDoublerIsPartner() || f.Agreed != 'b' || f.SecondSuit < 1 || f.SecondSuit > 4 || !fit ||
        !MadeByBidder(f.First) || !ContractBelow('2', 'h') ||
        !NotTheSidesNotRedoubled() || AdjPts < 16 || Vulnerable())
        return false;
    f.Bid(f.OppFirst.Strain == 'h' ? 's' : 'h');
    return true;
}

bool LongMinorAfterNegativeDouble(Frame& f)
{
    if (!NegDoublerIsPartner() || f.Agreed != 'b' || f.LongLen < 7 || !MadeByBidder(f.First) ||
        ContractLevelChar() != '3' || !NotTheSidesNotRedoubled() || AdjPts < 19 || !IsMinorSuit(f.LongSuit) ||
        LongSuitScore(f.LongLen) < 10 || Vulnerable())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool OtherMajorAtGameAfterNegativeDouble(Frame& f)
{
    const bool fit =
        (f.OppFirst.Strain == 'h' && HoldsCardsIn('s', 4) && TopOf('s') >= kQueen && ContractStrain() < 's') ||
        (f.OppFirst.Strain == 's' && HoldsCardsIn('h', 4) && TopOf('h') >= kQueen && ContractStrain() < 'h');
    if (!NegDoublerIsPartner() || f.Agreed != 'b' || f.SecondSuit < 1 || f.SecondSuit > 4 || !fit ||
        !MadeByBidder(f.First) || ContractLevelChar() != '4' || !NotTheSidesUndoubled() || AdjPts < 18)
        return false;
    f.Bid(f.OppFirst.Strain == 'h' ? 's' : 'h');
    return true;
}

bool LongMajorAtThreeOverPartnersOpening(Frame& f)
{
    if (ContractLevelChar() != '3' || f.Agreed != 'b' || !MadeByPartner(f.First) || !NotTheSides() || f.LongLen < 7 ||
        !IsMajorSuit(f.LongSuit) || LongSuitScore(f.LongLen) < 10 || Vulnerable())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool LongSuitWithVoidInTheirSuit(Frame& f)
{
    if (!ContractBelow('4', f.LongStrain) || !NotTheSides() || MadeByBidder(f.Second) || AdjPts < 19 || f.LongLen < 7 || LongCard(f, 1) < kQueen ||
        LongCard(f, 2) < kTen || !MadeByBidder(f.First) || SuitOfLength(0) != f.OppFirst.Strain)
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool SecondSuitAgainWithNineteen(Frame& f)
{
    if (ContractLevelChar() >= '4' || f.Third.Strain == f.First.Strain || !NotTheSides() || MadeByBidder(f.Second) ||
        AdjPts < 19 || !MadeByBidder(f.First) || TopOfEqualLongSuits() == '0')
        return false;
    f.Bid(f.Third.Strain);
    return true;
}

bool AgreedStrainWithVoidInTheirSuit(Frame& f)
{
    if (f.Agreed == 'b' || !NotTheSidesNotDoubled() || !TheyOvercalled() || f.First.Strain == f.Agreed ||
        AdjPts < 19 || ContractLevelChar() >= '5' || PartnerJumpShifted() || MadeByPartner(f.Third) ||
        f.Third.Strain != f.Agreed || SuitOfLength(0) != f.OppFirst.Strain)
        return false;
    if (AdjPts >= 22 && IsMinorStrain(f.Agreed)) {
        MarkSideJumpBid();
        f.BidAt('5', f.Agreed);
    } else {
        f.Bid(f.Agreed);
    }
    return true;
}

// The checks shared by the strong rebids after their bid: the contract
// theirs and undoubled below the four level, partner no jump shift and
// not the third call.
bool StrongRebidRoom(const Frame& f)
{
    return NotTheSidesNotDoubled() && AdjPts >= 19 && ContractLevelChar() < '4' && !PartnerJumpShifted() &&
           !MadeByPartner(f.Third);
}

bool PartnersThreeLevelSuitWithSingletonInTheirs(Frame& f)
{
    if (f.Agreed != 'b' || !StrongRebidRoom(f) || TheyOvercalled() || !PartnerCalledAt(f.Second, '3') ||
        SuitOfLength(1) != f.OppFirst.Strain)
        return false;
    f.AgreeAndBid(0, f.Second.Strain);
    return true;
}

bool LongSuitOverPartnersNotrump(Frame& f)
{
    if (f.LongLen < 6 || LongSuitScore(f.LongLen) < 10 || f.Agreed != 'b' || !StrongRebidRoom(f) || !TheyOvercalled() ||
        !IsOneNotrump(f.Second) || !MadeByPartner(f.Second) || !ContractBelow('3', f.LongStrain))
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool DoubleTheirGameAfterPartnersAnswer(Frame& f)
{
    if (ContractLevelChar() < '4' || HCP < 18 || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain() ||
        !NotTheSidesUndoubled() || !TheyOvercalled() || !MadeByBidder(f.First) || !MadeByPartner(f.Second))
        return false;
    f.PenaltyDouble();
    return true;
}

// ---- After their overcall: support doubles, cue bids, notrump.

bool EightCardSuitShortInTheirs(Frame& f)
{
    const WideChar contract = ContractStrain();
    if (f.LongLen < 8 || LongCard(f, 4) < kTen || f.Agreed != 'b' || !NotTheSidesNotDoubled() || !TheyOvercalled() ||
        AdjPts < 19 || ContractLevelChar() >= '5' || PartnerJumpShifted() || MadeByPartner(f.Third) ||
        !PartnerCalledAt(f.Second, '2') || !OppsAgreedAStrain() || !IsSuitStrain(contract) || HoldsCardsIn(contract, 3))
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool LongSuitAfterSupportDouble(Frame& f)
{
    if (HCP < 15 || !NotTheSidesNotDoubled() || ContractLevelChar() != '2' || f.LongLen < 7 || LongSuitScore(f.LongLen) < 9 ||
        !TheyOvercalled() || !MadeByBidder(f.First) || !PartnerCalledAt(f.Second, '1') || !IsMajorStrain(f.Agreed) ||
        f.Third.By != 'D' || !IsConvOn("SupportDbF") || !RhoIsPassedHand())
        return false;
    if (AdjPts >= 19 && ShortIn(f.OppFirst.Strain)) {
        MarkJumpShift(f.LongStrain);
        f.BidAt(ContractLevelPlus(ContractStrain() < f.LongStrain ? 1 : 2), f.LongStrain);
    } else {
        f.Bid(f.LongStrain);
    }
    return true;
}

bool CueBidShortInTheirSuit(Frame& f)
{
    if (TotalPts < 19 || !NotTheSidesNotDoubled() || ContractLevelChar() != '3' || f.LongLen < 5 || !TheyOvercalled() ||
        !MadeByBidder(f.First) || !PartnerCalledAt(f.Second, '1') || f.Agreed != 'b' || !OppsAgreedAStrain() ||
        !ShortIn(f.OppFirst.Strain))
        return false;
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    f.Bid(f.OppFirst.Strain);
    return true;
}

bool DoubleTheirGrandSlam(Frame& f)
{
    if (TotalPts < 19 || !NotTheSidesNotDoubled() || ContractLevelChar() != '7' || f.Agreed == 'b' ||
        !TheyOvercalled() || MadeByBidder(f.First) || !OppsAgreedAStrain() || TopOf(f.OppFirst.Strain) != kAce)
        return false;
    f.PenaltyDouble();
    return true;
}

bool SixFourAfterPartnersTwoLevelAnswer(Frame& f)
{
    if (HCP < 18 || !NotTheSidesNotDoubled() || ContractLevelChar() >= '5' || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9 ||
        !TheyOvercalled() || !MadeByBidder(f.First) || !PartnerCalledAt(f.Second, '2') || f.Agreed != 'b' ||
        !IsMajorStrain(f.Third.Strain) || !RhoIsPassedHand() || !IsSixFour())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool SevenCardSuitAfterSupportDouble(Frame& f)
{
    if (HCP < 16 || !NotTheSidesNotDoubled() || ContractLevelChar() >= '3' || f.LongLen < 7 || LongSuitScore(f.LongLen) < 9 ||
        !TheyOvercalled() || !MadeByBidder(f.First) || !MadeByPartner(f.Second) || f.Second.Level < '1' ||
        f.Second.Level > '7' || f.Agreed == 'b' || f.Agreed == f.LongStrain || f.Third.Strain < 'h' ||
        f.Third.By != 'D' || !LhoIsPassedHand() || !IsConvOn("SupportDbF"))
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool LongMinorAgainAfterNegativeDouble(Frame& f)
{
    if (!NegDoublerIsPartner() || f.Agreed != 'b' || f.LongLen < 5 || !MadeByBidder(f.First) ||
        ContractLevelChar() >= '3' || !NotTheSidesNotRedoubled() || AdjPts < 19 || !IsMinorSuit(f.LongSuit) ||
        f.LongStrain != f.Third.Strain || LongSuitScore(f.LongLen) < 8 || Vulnerable())
        return false;
    f.AgreeAndBid(0, f.LongStrain);
    return true;
}

// Their raise after the side's support double, nobody vulnerable.
bool AfterSupportDoubleNotVulnerable(const Frame& f)
{
    return ContractStrain() < f.Agreed && NotTheSidesNotDoubled() && ContractLevelChar() < '4' && TheyOvercalled() &&
           MadeByBidder(f.First) && LhoIsPassedHand() && OppsAgreedAStrain() && !IsSideVul() && !IsOppVul();
}

// Ends the decider whatever it chooses: the long suit or the pass.
bool LongSuitOrPassAfterSupportDouble(Frame& f)
{
    if (NegDoubler != ' ' || !AfterSupportDoubleNotVulnerable(f) || f.Third.By != 'D' || !IsConvOn("SupportDbF"))
        return false;
    const bool longSuit = AdjPts >= 16 && f.LongSuit != 0 && f.LongStrain != f.Second.Strain &&
                          OppAgreedSuit() != f.Second.Strain && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 8 &&
                          ShortIn(f.OppFirst.Strain);
    if (longSuit)
        f.Bid(f.LongStrain);
    else
        f.Pass();
    return true;
}

bool AgreedStrainOverTheirRaise(Frame& f)
{
    if (AdjPts < 15 || !AfterSupportDoubleNotVulnerable(f)) return false;
    f.Bid(f.Agreed);
    return true;
}

bool NotrumpWithTheirSuitHeld(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || HCP < 16 || !MadeByPartner(f.Second) || f.Second.Level < '2' ||
        f.Second.Level > '7' || !NotTheSidesNotDoubled() || ContractLevelChar() >= '4' || !TheyOvercalled() ||
        !MadeByBidder(f.First) || !OppsAgreedAStrain() || OppAgreedSuit() == f.OppFirst.Strain || !HasFirmStopper(false))
        return false;
    f.Bid('t');
    return true;
}

// Partner's one-level answer to the overcall, their suit stopped.
bool OneLevelAnswerTheirSuitStopped(const Frame& f)
{
    return f.Agreed == 'b' && PartnerCalledAt(f.Second, '1') && NotTheSidesNotDoubled() && ContractLevelChar() < '3' &&
           TheyOvercalled() && MadeByBidder(f.First) && StopsOppSuit(true) && BothOpponentsPassed();
}

bool NewSuitAgainWithNineteen(Frame& f)
{
    if (HCP < 19 || !OneLevelAnswerTheirSuitStopped(f) || OppsAgreedAStrain() || NewBiddableSuit() != f.Third.Strain)
        return false;
    f.Bid(f.Third.Strain);
    return true;
}

bool LongSuitWithTheirSuitStopped(Frame& f)
{
    if (HCP < 13 || !OneLevelAnswerTheirSuitStopped(f) || !OppsAgreedAStrain() || f.LongLen < 6 || LongSuitScore(f.LongLen) < 10)
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool PartnersNewSuitOverOwnNotrump(Frame& f)
{
    if (f.Agreed != 'b' || HCP < 10 || !IsOneNotrump(f.Second) || !MadeByBidder(f.Second) || !NotTheSidesNotDoubled() ||
        ContractLevelChar() != '3' || !TheyOvercalled() || MadeByBidder(f.First) || OppsAgreedAStrain() || f.LongLen >= 6 ||
        !MadeByPartner(f.Third) || NewBiddableSuit() != f.Third.Strain || ContractStrain() >= f.Third.Strain ||
        !RhoIsPassedHand())
        return false;
    f.AgreeAndBid(0, f.Third.Strain);
    return true;
}

// Partner's negative double over their minor raise: a major, at the three
// level with a strong hand short in their suit. Hearts with four of each
// major exactly, or with more hearts than spades.
bool MajorOverTheirMinorRaise(Frame& f)
{
    const WideChar contract = ContractStrain();
    if (f.Agreed != 'b' || !NegDoublerIsPartner() || (SpadeLen < 4 && HeartLen < 4) || AdjPts < 16 ||
        f.First.Strain >= 'h' || !NotTheSidesNotDoubled() || ContractLevelChar() >= '3' || !TheyOvercalled() ||
        !MadeByBidder(f.First) || !IsMinorStrain(OppAgreedSuit()) || f.LongLen < 5 || !MadeByBidder(f.Third) ||
        f.Third.Strain >= 'h' || f.Third.Strain >= contract || !RhoIsPassedHand())
        return false;
    const WideChar major = (SpadeLen == 4 && HeartLen == 4) || HeartLen > SpadeLen ? 'h' : 's';
    SetSideAgreedSuit(f.Third.Strain);
    if (AdjPts >= 19 && ShortIn(f.OppFirst.Strain)) {
        MarkJumpShift(major);
        f.BidAt('3', major);
    } else {
        f.Bid(major);
    }
    return true;
}

bool EightCardMinorOverTheirRaise(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen < 8 || LongSuitScore(f.LongLen) < 11 || AdjPts < 19 || f.First.Strain >= 'h' ||
        !NotTheSidesNotDoubled() || ContractLevelChar() >= '5' || !TheyOvercalled() || !MadeByBidder(f.First) ||
        !OppsAgreedAStrain() || !MadeByBidder(f.Third) || OppAgreedSuit() != f.Third.Strain)
        return false;
    f.Bid(f.LongStrain);
    return true;
}

constexpr RuleOf<Frame> kRules[] = {
    DoubleBackTheirPenaltyDouble,
    AgreedStrainWithSlamValues,
    MajorAfterRedoubledGame,
    DoubleTheirGameInTheirSuit,
    MajorAfterNegativeDouble,
    DoubleTheirGameWithTrumps,
    PassWithSingletonAceOfTheirSuit,
    ForcedLongSuitOrTwoSuiter,
    LongSuitOverOwnNotrump,
    LongSuitAfterNegativeDouble,
    AgreedStrainOverTheirNotrump,
    DoubleOverPartnersNotrump,
    OvercallersSecondSuitWithGameValues,
    RaisePartnersRebidSuit,
    OvercallersStrongSuitAgain,
    LongSuitAfterNegativeDoubleOfOurRebid,
    OtherMajorAfterNegativeDouble,
    LongMinorAfterNegativeDouble,
    OtherMajorAtGameAfterNegativeDouble,
    LongMajorAtThreeOverPartnersOpening,
    LongSuitWithVoidInTheirSuit,
    SecondSuitAgainWithNineteen,
    AgreedStrainWithVoidInTheirSuit,
    PartnersThreeLevelSuitWithSingletonInTheirs,
    LongSuitOverPartnersNotrump,
    DoubleTheirGameAfterPartnersAnswer,
    EightCardSuitShortInTheirs,
    LongSuitAfterSupportDouble,
    CueBidShortInTheirSuit,
    DoubleTheirGrandSlam,
    SixFourAfterPartnersTwoLevelAnswer,
    SevenCardSuitAfterSupportDouble,
    LongMinorAgainAfterNegativeDouble,
    LongSuitOrPassAfterSupportDouble,
    AgreedStrainOverTheirRaise,
    NotrumpWithTheirSuitHeld,
    NewSuitAgainWithNineteen,
    LongSuitWithTheirSuitStopped,
    PartnersNewSuitOverOwnNotrump,
    MajorOverTheirMinorRaise,
    EightCardMinorOverTheirRaise,
};

} // namespace

void PartnerPassedLaterGroups(PartnerPassedFrame& f)
{
    for (RuleOf<Frame> rule : kRules) {
        if (f.DoubleMade) break;
        // After a pass chosen earlier only the long suit over partner's
        // negative double can still bid.
        if (f.Done && rule != LongSuitAfterNegativeDoubleOfOurRebid) continue;
        if (rule(f) && !f.DoubleMade) return;
    }
    if (f.DoubleMade)
        StoreSideFourthBid();
    else
        f.Pass();
}

} // namespace kestrix::responder_rebid
