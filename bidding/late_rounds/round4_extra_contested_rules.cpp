// The round-four extra decider in contested auctions where the side plays
// support doubles: the opener's rebids after the opponents competed over
// partner's major answer, and the calls after our support double or
// redouble.
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

bool TheyHaveCalled(const Round4ExtraFrame& f) { return HasCall(f.EnemyFirstBid); }
bool ContractByOpponentUndoubled() { return !PartnerHoldsContract() && !ContractDoubled() && !BidderHoldsContract(); }

// ---- The opener after the opponents competed over partner's major.

bool OpenerAfterTheirCompetition(const Round4ExtraFrame& f)
{
    const TCallRec& second = f.OwnSecondBid;
    if (HCP >= 17 || !IsConvOn("SupportDbF") || f.SlamStage != ' ' || CallIs(f.OwnLastCall, '4', 't')) return false;
    if (!SideHasNoOvercaller() || second.Level > '2' || !IsMajorStrain(second.Strain)) return false;
    if (!TheyHaveCalled(f) || f.EnemyFirstBid.Level >= '3' || f.OwnFirstBid.By != BidLetter) return false;
    return f.OwnLastCall.By == PartnerLetter() && LhoIsPassedHand() && OppFirstBidAboveSecondBid();
}

bool RaiseOfPartnersRebidMajor(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.LastCallSuitLen < 2 || AdjPts < 15) return false;
    if (PartnerHoldsContract() && AdjPts < 19 && IsGameReached()) return f.Pass();
    return f.AgreeAndBid(f.OwnLastCall.Strain);
}

bool NotrumpAfterPartnersJumpShift(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (f.AgreedSuit == 'b' || ContractLevelChar() > '3' || !PartnerJumpShifted()) return false;
    if (last.Strain != 't' || last.Level > '2' || CountStoppedSuits(true) < 3) return false;
    if (!((!HasVoid() && HCP >= 15) || (SuitOfLength(0) == f.EnemyLastSuit && HCP >= 14))) return false;
    return f.BidAt('1', 't');
}

bool NotrumpWithTheirSuitFirmlyStopped(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (f.AgreedSuit == 'b' || ContractLevelChar() > '3' || !f.InAgreedSuit(last) || last.Level > '2') return false;
    if (CountStoppedSuits(true) < 3 || HCP < 13 || HasVoid() || !HasFirmStopper(true)) return false;
    if (ContractLevelChar() < '3') {
        MarkJumpShift('t');
        return f.BidAt('3', 't');
    }
    return f.BidAt('1', 't');
}

bool HeadedByAceKingQueenJack(i32 suit) { return LengthOf(suit) >= 4 && RankAt(suit, 4) == kJack; }

bool SolidSuitShortInPartners(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || f.LongSuitLen < 7 || !HeadedByAceKingQueenJack(f.LongSuit) || f.LastCallSuitLen >= 2) return false;
    if (!PartnerHoldsContract() || ContractLevelChar() >= '4') return false;
    return f.BidAt('1', f.LongSuitLetter);
}

bool NewSuitBelowPartnersRebid(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || f.LongSuitLen != 6 || f.OwnLastCall.Strain != f.OwnSecondBid.Strain) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen >= 2 || !PartnerHoldsContract()) return false;
    if (ContractLevelChar() >= '4' || !SideJumpBid()) return false;
    const WideChar suit = NewBiddableSuit();
    if (!IsSuitStrain(suit) || suit >= ContractStrain()) return false;
    return f.BidAt('1', suit);
}

bool PartnerAtTwoNotrumpBelowThree(const Round4ExtraFrame& f)
{
    return IsTwoNotrump(f.OwnLastCall) && PartnerHoldsContract() && ContractLevelChar() < '3';
}

bool NotrumpWithOurMinorsBid(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || HCP < 15 || !PartnerAtTwoNotrumpBelowThree(f) || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain)
        return false;
    const WideChar suit = NewBiddableSuit();
    if (suit != f.OwnThirdBid.Strain || !IsMinorStrain(suit) || HasVoid() || HasSingleton()) return false;
    return f.BidKept('t');
}

bool NotrumpWithLongDiamonds(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || !PartnerAtTwoNotrumpBelowThree(f) || f.OwnFirstBid.Strain != 'd' || f.OwnThirdBid.Strain != 'c')
        return false;
    if (TotalPts < 16 || f.LongSuit != kDiamonds || f.LongSuitLen < 5) return false;
    if (HasVoid() && SuitOfLength(0) != f.EnemyLastSuit) return false;
    return f.BidKept('t');
}

bool SecondSuitAgainOverPartnersNotrump(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || AdjPts < 16 || f.OwnLastCall.Strain != 't' || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain)
        return false;
    if (!PartnerHoldsContract() || ContractLevelChar() >= '3') return false;
    const WideChar suit = NewBiddableSuit();
    if (suit != f.OwnThirdBid.Strain || suit == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Level == '1' && !IsBlankLetter(f.EnemyLastSuit) && IsBalanced()) return false;
    return f.BidAt('1', suit);
}

bool NotrumpAfterJumpShiftWithFit(Round4ExtraFrame& f)
{
    if (f.AgreedSuit == 'b' || !PartnerAtTwoNotrumpBelowThree(f) || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (!IsBalanced() || !PartnerJumpShifted()) return false;
    if (!(HCP >= 15 || (f.LongSuitLen >= 5 && TotalPts >= 14))) return false;
    return f.BidAt('1', 't');
}

bool GameInTheAgreedMajor(Round4ExtraFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.OwnLastCall.Level != '3' || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || !PartnerHoldsContract() || AdjPts < 16) return false;
    if (CountAces() >= 2 && AdjPts >= 19 && !AceAskUnsuitable()) return f.AskForAces();
    return f.BidKept(f.AgreedSuit);
}

bool OnOverTheirFourLevel(Round4ExtraFrame& f)
{
    if (f.AgreedSuit == 'b' || !ContractAt('4') || f.OwnLastCall.Level != '4' || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || PartnerHoldsContract() || ContractDoubled()) return false;
    if (AdjPts < 16 || f.LastCallSuitLen < 6 || f.AgreedSuit == f.OwnSecondBid.Strain) return false;
    return f.BidKept(f.AgreedSuit);
}

bool OurSuitAfterOurDouble(Round4ExtraFrame& f)
{
    const TCallRec& first = f.OwnFirstBid;
    if (first.By != BidLetter || f.AgreedSuit == 'b' || f.AgreedSuit != first.Strain || f.AgreedSuit != f.OwnLastCall.Strain)
        return false;
    if (f.OwnThirdBid.By != 'D' || !ContractAt('3') || !ContractByOpponentUndoubled()) return false;
    if (LenInSideFirstBidSuit() < 4 || AdjPts < 13 || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    if ((first.Strain == 'c' && !IsConvOn("ACOLF")) || !OppsOvercalled()) return false;
    return f.BidKept(f.AgreedSuit);
}

bool PenaltyDoubleOfTheirTwoLevelSuit(Round4ExtraFrame& f)
{
    if (!ContractAt('2') || ContractStrain() == 't' || !ContractByOpponentUndoubled()) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Strain != 't' || ContractStrain() != f.LongSuitLetter) return false;
    if (!RhoIsPassedHand() || !LhoIsPassedHand() || !HasLengthInContractStrain() || !HasGoodHoldingInBidSuit()) return false;
    // A redoubled contract cannot be doubled: the seat passes.
    if (ContractDoubledOrRedoubled() || !PenaltyDoubleNow()) return f.Pass();
    f.Decided = true;
    return true;
}

bool SecondFiveCardSuitWithVoid(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || f.LongSuitLen < 6 || IsGameReached() || !PartnerHoldsContract() || !HasVoid()) return false;
    const WideChar suit = OtherFiveCardSuit();
    if (!IsSuitStrain(suit)) return false;
    return f.BidKept(suit);
}

bool OnInTheAgreedMinor(Round4ExtraFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || f.OwnLastCall.Level != '4' || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (!PartnerHoldsContract() || AdjPts < 19) return false;
    return f.BidKept(f.AgreedSuit);
}

// Their suit held: a firm stopper in their agreed suit, or their suit
// stopped when they agreed none, or two cards at most in the suit of
// their first bid (a notrump bid names no suit, so that test fails).
bool TheirSuitCovered()
{
    if (OppAgreedSuit() != 'b' ? HasFirmStopper(true) : StopsOppSuit(true)) return true;
    const i32 theirs = OppFirstBidSuit();
    return IsSuit(theirs) && LengthOf(theirs) <= 2;
}

bool GameInPartnersMajorOverTheirOvercall(Round4ExtraFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.OwnLastCall.Level != '3' || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || !OppsOvercalled() || !PartnerHoldsContract() || AdjPts < 13) return false;
    if (!TheirSuitCovered()) return false;
    return f.BidKept(f.AgreedSuit);
}

bool SecondSuitOverPartnersThreeNotrump(Round4ExtraFrame& f)
{
    if (f.CallFlag || SideCueBid() || f.AgreedSuit != 'b' || f.LongSuitLen >= 6 || !PartnerHoldsContract()) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || f.SecondSuitLen < 4) return false;
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

bool GameInPartnersRaisedMajor(Round4ExtraFrame& f)
{
    if (f.CallFlag || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnFirstBid.Strain || !ContractAt('3')) return false;
    if (f.OwnLastCall.Level != '3' || !f.InAgreedSuit(f.OwnLastCall) || AdjPts < 16 || OppAgreedSuit() != 'b') return false;
    return f.BidKept(f.AgreedSuit);
}

bool GameWithShortnessInTheirSuit(Round4ExtraFrame& f)
{
    const WideChar theirs = OppAgreedSuit();
    if (!IsMajorStrain(f.AgreedSuit) || f.OwnLastCall.Level != '3' || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || !OppsOvercalled() || theirs == 'b') return false;
    if (f.LongSuitLen < 6 || f.AgreedSuit != f.LongSuitLetter || !PartnerHoldsContract() || AdjPts < 19) return false;
    if (!ShortInStrain(theirs)) return false;
    return f.BidKept(f.AgreedSuit);
}

bool JumpToGameInPartnersMajor(Round4ExtraFrame& f)
{
    if (f.CallFlag || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnFirstBid.Strain || !ContractAt('2')) return false;
    if (!OppsOvercalled() || !IsBetween(AdjPts, 19, 21) || !f.InAgreedSuit(f.OwnLastCall)) return false;
    if (f.LongSuitLen >= 6 || f.AgreedSuit == f.LongSuitLetter || !PartnerHoldsContract()) return false;
    MarkSideJumpBid();
    return f.BidAt('4', f.AgreedSuit);
}

bool PassWhenNothingElseFits(Round4ExtraFrame& f)
{
    if (f.CallFlag || ReverseMade || SideCueBid()) return false;
    return f.Pass();
}

constexpr Rule kOpenerAfterCompetition[] = {
    RaiseOfPartnersRebidMajor,
    NotrumpAfterPartnersJumpShift,
    NotrumpWithTheirSuitFirmlyStopped,
    SolidSuitShortInPartners,
    NewSuitBelowPartnersRebid,
    NotrumpWithOurMinorsBid,
    NotrumpWithLongDiamonds,
    SecondSuitAgainOverPartnersNotrump,
    NotrumpAfterJumpShiftWithFit,
    GameInTheAgreedMajor,
    OnOverTheirFourLevel,
    OurSuitAfterOurDouble,
    PenaltyDoubleOfTheirTwoLevelSuit,
    SecondFiveCardSuitWithVoid,
    OnInTheAgreedMinor,
    GameInPartnersMajorOverTheirOvercall,
    SecondSuitOverPartnersThreeNotrump,
    GameInPartnersRaisedMajor,
    GameWithShortnessInTheirSuit,
    JumpToGameInPartnersMajor,
    PassWhenNothingElseFits,
};

// ---- After our support double or redouble.

bool SupportDoubleAuction(const Round4ExtraFrame& f)
{
    return IsConvOn("SupportDbF") && f.SlamStage == ' ' && f.OwnSecondBid.Level == '1' &&
           IsMajorStrain(f.OwnSecondBid.Strain) && TheyHaveCalled(f);
}

bool Redoubled(const TCallRec& c) { return c.By == 'Z'; }

bool RaiseAfterOurRedoubleAndPartnersNotrump(Round4ExtraFrame& f)
{
    if (!SupportDoubleAuction(f) || !SideHasNoOvercaller() || !IsOneNotrump(f.OwnLastCall)) return false;
    if (f.OwnLastCall.By != PartnerLetter() || f.OwnFirstBid.By != BidLetter || !LhoIsPassedHand()) return false;
    if (!Redoubled(f.OwnThirdBid)) return false;
    const WideChar major = f.OwnSecondBid.Strain;
    if (AdjPts >= 19) return f.BidAt('4', major);
    if (AdjPts >= 16 && PartnerHoldsContract()) {
        MarkSideJumpBid();
        return f.BidAt('3', major);
    }
    return f.BidAt('1', major);
}

bool RaiseOfPartnersRedoubledMajor(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!SupportDoubleAuction(f) || f.LastCallSuitLen < 5 || !f.InAgreedSuit(last) || last.By != PartnerLetter()) return false;
    if (IsGameReached() || f.OwnFirstBid.By != PartnerLetter() || !RhoIsPassedHand() || !Redoubled(f.OwnThirdBid)) return false;
    const WideChar major = f.OwnSecondBid.Strain;
    if (AdjPts >= 10) {
        if (last.Level == '2') MarkSideJumpBid();
        return f.BidAt('4', major);
    }
    return f.BidAt('1', major);
}

bool FiveCardMajorAfterPartnersPass(Round4ExtraFrame& f)
{
    if (!SupportDoubleAuction(f) || !SideHasNoOvercaller() || AdjPts < 8 || f.SecondSuitLen < 5) return false;
    if (!ContractAt('2') || PartnerHoldsContract() || BidderHoldsContract() || f.OwnLastCall.Strain != 'b') return false;
    if (f.OwnFirstBid.By != PartnerLetter() || !LhoIsPassedHand() || !Redoubled(f.OwnThirdBid)) return false;
    return f.BidAt('1', f.OwnSecondBid.Strain);
}

bool AfterPartnersTwoOfTheAgreedSuit(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!SupportDoubleAuction(f) || !SideHasNoOvercaller() || last.Level != '2' || !f.InAgreedSuit(last)) return false;
    if (last.By != PartnerLetter() || f.OwnFirstBid.By != BidLetter || !LhoIsPassedHand() || !Redoubled(f.OwnThirdBid))
        return false;
    const bool partnersTwoLevel = ContractAt('2') && PartnerHoldsContract();
    if (partnersTwoLevel && f.LongSuitLen >= 6 && AdjPts >= 16 && RankAt(f.LongSuit, 2) >= kJack)
        return f.BidKept(f.LongSuitLetter);
    if (partnersTwoLevel && last.Strain == f.OwnSecondBid.Strain && f.LastCallSuitLen >= 3 && AdjPts >= 16 &&
        RankAt(f.LastCallSuit(), 1) >= kJack)
        return f.BidKept(f.OwnSecondBid.Strain);
    return f.Pass();
}

bool AfterOurSupportDoubleAndPartnersGame(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!SupportDoubleAuction(f) || !SideHasNoOvercaller() || f.OwnThirdBid.By != 'D' || f.AgreedSuit == 'b') return false;
    const bool trumps = f.LastCallSuitLen >= 4 || (f.LastCallSuitLen == 3 && RankAt(f.LastCallSuit(), 2) >= kJack);
    if (!trumps || CallIs(last, '4', 't') || f.EnemyFirstBid.Level >= '3' || f.OwnFirstBid.By != BidLetter) return false;
    if (last.By != PartnerLetter() || last.Level != '4' || last.Strain == f.OwnSecondBid.Strain) return false;
    if (!OppFirstBidAboveSecondBid() && OppAgreedSuit() == 'b') return false;
    const i32 secondSuit = LetterToSuit(f.OwnSecondBid.Strain);
    if (f.AgreedSuit == f.OwnFirstBid.Strain &&
        (RankAt(secondSuit, 1) < kTen || (LengthOf(secondSuit) <= 3 && f.LastCallSuitLen >= 5)))
        return f.BidKept(f.AgreedSuit);
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

constexpr Rule kSupportDoubleRules[] = {
    RaiseAfterOurRedoubleAndPartnersNotrump, RaiseOfPartnersRedoubledMajor, FiveCardMajorAfterPartnersPass,
    AfterPartnersTwoOfTheAgreedSuit,         AfterOurSupportDoubleAndPartnersGame,
};

} // namespace

void Round4ExtraContestedRules(Round4ExtraFrame& f)
{
    if (f.Open() && OpenerAfterTheirCompetition(f)) {
        for (Rule rule : kOpenerAfterCompetition)
            if (!f.Open() || rule(f)) break;
    }
    for (Rule rule : kSupportDoubleRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
