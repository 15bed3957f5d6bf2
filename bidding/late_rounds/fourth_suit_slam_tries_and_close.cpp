// The fourth-suit bidder's last rules: slam tries over partner's repeated
// first suit or over partner's 3NT, placing the contract in partner's suit
// or in notrump, and the closing pass: the seat's call is always made here.
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/partner_strain_preference.h"
#include "bidding/late_rounds/fourth_suit_steps.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Frame = LateAuctionFrame;

// Partner went back to the side's first suit, not notrump.
bool PartnerRepeatedFirstSuit(const Frame& f)
{
    return f.OwnFirstBid.Strain == f.OwnLastCall.Strain && f.OwnLastCall.Strain != 't';
}
bool MinorOrNoLongSuit(const Frame& f) { return f.LongSuit == 0 || f.LongSuit == kClubs || f.LongSuit == kDiamonds; }

// ---- Slam tries over partner's repeated first suit.

// Partner's first suit repeated below game after two one-level bids.
bool RepeatedFirstSuitAfterOneLevelBids(const Frame& f)
{
    return f.AgreedSuit == 'b' && ContractAtOrBelow('3') && f.OwnSecondBid.Level == '1' && !IsGameReached() &&
           PartnerRepeatedFirstSuit(f) && f.OwnFirstBid.Strain != f.OwnThirdBid.Strain &&
           f.OwnThirdBid.Level == '1' && f.OwnThirdBid.Strain != 't';
}

bool AceAskWithThreeAces(Frame& f)
{
    if (HCP < 22 || !RepeatedFirstSuitAfterOneLevelBids(f)) return false;
    if (CountAces() < 3 || f.LastCallSuitLen < 1 || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

bool AceAskWithSolidLongSuit(Frame& f)
{
    if (HCP < 19 || !RepeatedFirstSuitAfterOneLevelBids(f) || f.OwnLastCall.Strain >= f.LongSuitLetter) return false;
    if (CountAces() < 2 || f.LastCallSuitLen >= 3 || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 11) return false;
    if (LongSuitCard(f, 4) != kJack || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

bool AceAskAfterSideJump(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.Round != 5 || !NoSlamStage(f) || f.AgreedSuit != 'b' || last != f.OwnFirstBid.Strain) return false;
    if (f.LongSuitLen >= 7 || AdjPts < 23 || CountAces() < 3) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && CardOfStrain(last, 1) == kAce))) return false;
    if (!SideJumpBid() || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, last);
    return true;
}

bool AceAskAfterOwnJumpShift(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.Round != 5 || !CallIsBlank(f.EnemyFirstBid) || !IsMinorStrain(first) || f.OwnSecondBid.Strain >= 'h') return false;
    if (f.AgreedSuit != 'b' || !ContractAt('3') || ContractStrain() >= 'h') return false;
    if (first != f.OwnLastCall.Strain || first == f.OwnThirdBid.Strain || !IsMajorStrain(f.OwnThirdBid.Strain)) return false;
    if (!HasJumpShifted() || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

// The call over partner's repeated first suit below game; the agreed suit
// becomes the strain bid (none for notrump or the pass).
void PlaceOverRepeatedFirstSuit(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar third = f.OwnThirdBid.Strain;
    if (first < 'h' && f.FirstSuitLen < 3 && IsMajorStrain(third) && LengthOfStrain(third) >= 4) {
        ReplaceAgreedSuit(third);
        FourthSuitBidCheapest(f, third);
    } else if (f.FirstSuitLen >= 2) {
        ReplaceAgreedSuit(first);
        FourthSuitBidCheapest(f, first);
    } else if (HCP >= 13 && !HasVoid() && StopsStrain(f.OwnFourthBid.Strain)) {
        ReplaceAgreedSuit('t');
        FourthSuitBidCheapest(f, 't');
    } else if (HCP >= 16 && f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10) {
        const bool jump = ContractAt('3') && ContractStrain() < f.LongSuitLetter;
        ReplaceAgreedSuit(f.LongSuitLetter);
        FourthSuitBidAt(f, '4', f.LongSuitLetter);
        if (jump) MarkJumpShift(f.LongSuitLetter);
    } else {
        SetSideAgreedSuit('b');
        f.ChoosePass();
    }
}

bool RepeatedFirstSuitBelowGame(Frame& f)
{
    if (f.AgreedSuit != 'b' || !ContractAtOrBelow('3') || IsGameReached()) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (f.OwnThirdBid.Strain == 't') return false;
    PlaceOverRepeatedFirstSuit(f);
    return true;
}

// ---- Agreed major repeated by partner.

bool AgreedMajorRepeated(const Frame& f)
{
    return f.AgreedSuit == f.OwnLastCall.Strain && IsMajorStrain(f.AgreedSuit);
}

bool SlamOverFiveOfAgreedMajor(Frame& f)
{
    if (!AgreedMajorRepeated(f) || !f.TwoOverOneF || !f.JumpBidF || LengthOfStrain(f.AgreedSuit) < 5) return false;
    if (f.OwnLastCall.Level != '5' || AdjPts < 16 || !VoidOrSmallSingleton() || CountAces() < 2) return false;
    FourthSuitBidCheapest(f, f.AgreedSuit);
    return true;
}

bool CueOrAskWithShortness(Frame& f)
{
    if (!AgreedMajorRepeated(f) || !ContractAtOrBelow('4') || !f.TwoOverOneF) return false;
    if (LengthOfStrain(f.AgreedSuit) < 5 || AdjPts < 16 || !VoidOrSmallSingleton() || !AcesForSlamWithTrumpKing())
        return false;
    if (!HasVoid()) {
        FourthSuitAceAsk(f);
        return true;
    }
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        FourthSuitBidCheapest(f, f.AgreedSuit);
        return true;
    }
    MarkSideCueBid();
    FourthSuitBidCheapest(f, cue);
    return true;
}

// ---- Partner's suits after a four-level contract, reverses, singletons.

bool ThirdOrLastSuitAtFour(Frame& f)
{
    if (f.AgreedSuit != 'b' || FirstUnshownSuitStopped() || f.OwnFirstBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain == 't' || !ContractAt('4') || PartnerStrainPreference() != 't') return false;
    WideChar strain = 'b';
    ThirdOrLastCallStrain(strain);
    ReplaceAgreedSuit(strain);
    FourthSuitBidCheapest(f, strain);
    return true;
}

bool GerberAfterReverseAndThreeNotrump(Frame& f)
{
    if (f.AgreedSuit != 'b' || !ReverseMade || !f.TwoOverOneF || !IsThreeNotrump(f.OwnLastCall)) return false;
    if (!ContractAtOrBelow('3') || !NoShortSuit() || HCP < 17) return false;
    GerberFourClubs(f);
    return true;
}

bool AceAskInAgreedMajorWithSingleton(Frame& f)
{
    if (f.AgreedSuit == 'b' || AdjPts < 19 || !HasSingleton() || !(AdjPts >= 21 || !HasSingletonKQJ())) return false;
    if (!IsMajorStrain(f.AgreedSuit) || !(CountAces() >= 2 || CardOfStrain(f.AgreedSuit, 1) == kAce)) return false;
    if (!f.JumpBidF && !f.PartnerJumpShiftF) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool AceAskAfterJumpShiftRepeat(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || f.LastCallSuitLen < 2 || last != f.OwnFirstBid.Strain || !f.PartnerJumpShiftF) return false;
    if (AdjPts < 19 || !HasSingleton() || !(AdjPts >= 21 || !HasSingletonKQJ())) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && CardOfStrain(SuitOfLength(1), 1) != kAce))) return false;
    AgreeAndAsk(f, last);
    return true;
}

// ---- Partner's 3NT.

bool PartnersThreeNotrump(const Frame& f)
{
    return IsThreeNotrump(f.OwnLastCall) && IsThreeNotrump(CurrentContract());
}
bool NaturalAuction(const Frame& f) { return !ReverseMade && !f.TwoOverOneF; }

bool GerberWithLongSuitAndShortness(Frame& f)
{
    if (!PartnersThreeNotrump(f) || f.AgreedSuit != 'b' || !NaturalAuction(f) || f.LongSuitLen < 6) return false;
    if (LongSuitCard(f, 1) < kKing || LongSuitCard(f, 3) < kTen || !HasShortSuit() || HCP < 14) return false;
    GerberFourClubs(f);
    return true;
}

bool SlamInVeryLongSuit(Frame& f)
{
    if (!PartnersThreeNotrump(f) || f.AgreedSuit != 'b' || !NaturalAuction(f) || AdjPts < 22) return false;
    if (CountAces() < 2 || f.LongSuitLen < 8 || LongSuitScore(f.LongSuitLen) < 12 || TwoOrMoreVoids()) return false;
    if (!HasVoid() || !HasSingletonNotHonour() || HCP < 13) return false;
    FourthSuitBidAt(f, '6', f.LongSuitLetter);
    return true;
}

// ---- Then.

bool BalancedAceAskAfterJumpShift(Frame& f)
{
    if (f.AgreedSuit == 'b' || f.AgreedSuit != f.OwnLastCall.Strain || !NaturalAuction(f) || TotalPts < 17) return false;
    if (!f.PartnerJumpShiftF || !(CountAces() >= 3 || (CountAces() == 2 && f.AgreedSuit > 'c'))) return false;
    if (!IsBalanced() || AceAskUnsuitable()) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool PartnersMajorWithHonourDoubleton(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || ReverseMade || !f.TwoOverOneF || f.OwnFirstBid.Strain >= 'h') return false;
    if (!IsMajorStrain(last) || !ContractAt('3') || AdjPts < 16) return false;
    if (f.LastCallSuitLen != 2 || CardOfStrain(last, 2) < kQueen) return false;
    BidAndAgree(f, last);
    return true;
}

bool LongSuitGameOverPartnersNotrump(Frame& f)
{
    if (f.AgreedSuit != 'b' || ReverseMade || !f.TwoOverOneF || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.OwnLastCall.Strain != 't' || !ContractAt('3') || !PartnerHoldsContract() || AdjPts < 16) return false;
    if (f.LongSuitLen < 7 || !HasVoid() || LongSuitScore(f.LongSuitLen) < 11) return false;
    FourthSuitBidAt(f, '5', f.LongSuitLetter);
    return true;
}

bool MinorRaiseAtFour(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.Round != 5 || f.AgreedSuit != 'b' || !NaturalAuction(f) || first >= 'h' || first != f.OwnLastCall.Strain) return false;
    if (!ContractAt('4') || !PartnerHoldsContract() || AdjPts < 16) return false;
    if (f.LastCallSuitLen < 2 || CardOfStrain(f.OwnLastCall.Strain, 2) < kJack) return false;
    BidAndAgree(f, f.OwnLastCall.Strain);
    return true;
}

// Round five, nothing agreed, partner's 3NT the contract.
bool PartnerPlaysThreeNotrump(const Frame& f)
{
    const TCallRec& c = CurrentContract();
    return f.Round == 5 && f.AgreedSuit == 'b' && IsThreeNotrump(f.OwnLastCall) && ContractAt('3') && MadeByPartner(c);
}

bool GerberAfterReverse(Frame& f)
{
    if (!PartnerPlaysThreeNotrump(f) || !ReverseMade || f.TwoOverOneF || f.OwnFirstBid.Strain >= 'h') return false;
    if (HCP < 20 || CountAces() < 2) return false;
    SwitchSideToGerber();
    FourthSuitAceAsk(f);
    return true;
}

bool GerberWithSixCardMinorAfterJump(Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    const TCallRec& fourth = f.OwnFourthBid;
    if (!PartnerPlaysThreeNotrump(f) || !NaturalAuction(f) || HCP < 18) return false;
    if (second == fourth.Strain || second == 't' || fourth.Level != '2' || fourth.Strain == 't') return false;
    if (f.FirstSuitLen >= 3 || !f.JumpBidF || f.LongSuitLen != 6) return false;
    if (!(f.LongSuit == kClubs || f.LongSuit == kDiamonds) || LongSuitScore(f.LongSuitLen) < 9) return false;
    if (CountAces() != 2 || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    FourthSuitAceAsk(f);
    return true;
}

// Balanced with no fit for partner's first suit.
bool FlatWithoutFirstSuit(const Frame& f) { return f.FirstSuitLen < 3 && NoShortSuit(); }

bool TwoOverOneGerber(Frame& f)
{
    if (!PartnerPlaysThreeNotrump(f) || ReverseMade || !f.TwoOverOneF || HCP < 19 || CountAces() < 2) return false;
    if (!FlatWithoutFirstSuit(f) || !MinorOrNoLongSuit(f)) return false;
    SwitchSideToGerber();
    FourthSuitBidCheapest(f, 'c');
    return true;
}

bool SixNotrumpWithThreeAces(Frame& f)
{
    if (!PartnerPlaysThreeNotrump(f) || !NaturalAuction(f) || HCP < 21 || CountAces() < 3) return false;
    if (!FlatWithoutFirstSuit(f) || f.LongSuitLen >= 6 || !MinorOrNoLongSuit(f)) return false;
    FourthSuitBidAt(f, '6', 't');
    return true;
}

bool SixNotrumpAfterJumpShift(Frame& f)
{
    if (!PartnerPlaysThreeNotrump(f) || ReverseMade || !f.TwoOverOneF || HCP < 17 || CountAces() < 2) return false;
    if (!FlatWithoutFirstSuit(f) || f.LongSuitLen > 6) return false;
    if (!(f.LongSuit == kClubs || f.LongSuit == kDiamonds) || !f.PartnerJumpShiftF) return false;
    FourthSuitBidAt(f, '6', 't');
    return true;
}

// ---- Closing rules.

bool FirstSuitAfterSpades(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.Round != 5 || f.AgreedSuit != 'b' || !ContractBelow('4') || first >= 'h' || f.OwnSecondBid.Strain != 's') return false;
    if (first == f.OwnLastCall.Strain || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnFourthBid.Strain || f.LastCallSuitLen >= 4 || HCP < 16) return false;
    if (!FirstFourOrMajorFour(f)) return false;
    BidAndAgree(f, first);
    return true;
}

bool ClosingPass(Frame& f)
{
    f.ChoosePass();
    return true;
}

const FourthSuitRule kRules[] = {AceAskWithThreeAces,
                                 AceAskWithSolidLongSuit,
                                 AceAskAfterSideJump,
                                 AceAskAfterOwnJumpShift,
                                 RepeatedFirstSuitBelowGame,
                                 SlamOverFiveOfAgreedMajor,
                                 CueOrAskWithShortness,
                                 ThirdOrLastSuitAtFour,
                                 GerberAfterReverseAndThreeNotrump,
                                 AceAskInAgreedMajorWithSingleton,
                                 AceAskAfterJumpShiftRepeat,
                                 GerberWithLongSuitAndShortness,
                                 SlamInVeryLongSuit,
                                 BalancedAceAskAfterJumpShift,
                                 PartnersMajorWithHonourDoubleton,
                                 LongSuitGameOverPartnersNotrump,
                                 MinorRaiseAtFour,
                                 GerberAfterReverse,
                                 GerberWithSixCardMinorAfterJump,
                                 TwoOverOneGerber,
                                 SixNotrumpWithThreeAces,
                                 SixNotrumpAfterJumpShift,
                                 FirstSuitAfterSpades,
                                 ClosingPass};

} // namespace

void FourthSuitSlamTriesAndClose(LateAuctionFrame& f) { TryFourthSuitRules(f, kRules); }

} // namespace kestrix::late_rounds
