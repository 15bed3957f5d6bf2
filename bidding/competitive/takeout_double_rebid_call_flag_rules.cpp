// The takeout-double rebid under the side's call flag: game contracts and
// preferences, new suits and notrump below game, long suits and slam tries,
// and the calls after partner made the side's first call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblRebidFrame>;


bool PartnerMadeGame() { return IsGameReached() && PartnerHoldsContract(); }
bool TheyBidTheContractStrain() { return OppLastSuit() == ContractStrain(); }

// ---- Game contracts and preferences.
bool SlamWithAcesAndLongFit(TkOutDblRebidFrame& f)
{
    if (!IsGameReached() || AdjPts < 22 || CountAces() < 3 || f.LongestCard(2) != kKing || f.PartnerSuitLen < 8 ||
        f.AgreedSuit == 'b')
        return false;
    return f.BidAt('6', f.AgreedSuit);
}

bool OwnMajorOverPartnersThreeNotrump(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.SecondStrain()) || f.SecondStrain() != f.LongestLetter ||
        !CallIs(f.PartnerLast, '3', 't') || f.LongestLen < 5)
        return false;
    return f.AgreeBidAt('1', f.SecondStrain());
}

bool PreferenceAfterPartnersGame(TkOutDblRebidFrame& f)
{
    if (!NoNegativeDouble() || f.AgreedSuit != 'b' || !PartnerMadeGame() || TheyBidTheContractStrain()) return false;
    const TCallRec third = SideThirdBidNow();
    if (!IsCallStrainLetter(third.Strain) || third.Strain == f.PartnerStrain() || !MadeByPartner(third)) return false;
    const WideChar strain = LenInSideThirdBidSuit() >= f.PartnerSuitLen ? third.Strain : f.PartnerStrain();
    return f.AgreeBidAt('1', strain);
}

bool OwnLongSuitOverPartnersMajorGame(TkOutDblRebidFrame& f)
{
    if (!PartnerMadeGame() || !IsMajorStrain(ContractStrain()) || f.LongestLen < 6 || f.LongestCard(2) < kTen ||
        f.LongestLetter != f.SecondStrain() || TheyBidTheContractStrain())
        return false;
    return f.AgreeBidKept(f.SecondStrain());
}

bool PassPartnersGame(TkOutDblRebidFrame& f)
{
    if (!PartnerMadeGame() || TheyBidTheContractStrain()) return false;
    return f.Pass();
}

// The negative doubler whose side has no second bid yet competes by the
// competitive rules.
bool NegativeDoublerCompetes(TkOutDblRebidFrame& f)
{
    if (!IsNegDoubler() || f.HasSecondBid() || SideRound() != 4) return false;
    CompetitiveTkOutDblCall();
    f.Ended = true;
    return true;
}

// ---- New suits and notrump below game.
bool SecondSuitHoldingFits(const TkOutDblRebidFrame& f)
{
    const i32 len = f.SecondBidSuitLen;
    return len >= 4 || (len == 3 && (IsMajorStrain(f.SecondStrain()) || RankAt(f.SecondBidSuit, 1) >= kJack));
}

// Against Acol, with their one bid stopped and a balanced hand, the side's
// suit is not repeated.
bool AcolBalancedStopper() { return IsEnemyConvOn("ACOLF") && OppHasNoSecondBid() && IsBalanced() && StopsOppSuit(true); }

bool RepeatTheSecondBidSuit(TkOutDblRebidFrame& f)
{
    if (f.LongestLen >= 6 || !f.HasSecondBid() || f.SecondStrain() == f.PartnerStrain() || f.PartnerStrain() == 't' ||
        IsGameReached() || !f.SecondBidInSuit() || !SecondSuitHoldingFits(f) || OppFirstBidSuit() == f.SecondBidSuit ||
        AcolBalancedStopper())
        return false;
    return f.BidAt('1', f.SecondStrain());
}

bool LongMajorAfterOwnJumpShift(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('3') || !HasJumpShifted() || !f.LongestIsMajor() || f.LongestLen < 8) return false;
    return f.BidAt('3', f.LongestLetter);
}

bool MajorGameAfterPartnersJumpShift(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('3') || !f.PartnerRepeatsSecondStrain() || !IsMajorStrain(f.PartnerStrain()) ||
        f.PartnerSuitLen < 3 || AdjPts >= 22 || !PartnerJumpShifted() || !IsBalanced())
        return false;
    return f.AgreeBidAt('4', f.PartnerStrain());
}

// The intervener with 16 or 17 facing partner's one-level second bid does
// not jump to game in notrump.
bool IntervenerFacingOneLevelSecondBid(const TkOutDblRebidFrame& f)
{
    return BidderIsIntervener() && IsBetween(HCP, 16, 17) && f.SideSecond.Level == '1' && MadeByPartner(f.SideSecond);
}

bool ThreeNotrumpWithTheirSuitStopped(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('3') || !StopsOppSuit(false) || HasVoid() || IntervenerFacingOneLevelSecondBid(f)) return false;
    return f.BidAt('3', 't');
}

bool ThreeNotrumpAfterSidesNotrump(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('3') || f.SecondStrain() != 't' || !f.LongestIsMinor() || f.LongestLen > 6) return false;
    return f.BidAt('3', 't');
}

// ---- Long suits and slam tries.
bool AceAskWithLongSuit(TkOutDblRebidFrame& f)
{
    if (f.LongestLen < 6 || !f.SideFlag || !NoNegativeDouble() || AdjPts < 23 || !HasSingleton() ||
        f.LongestCard(3) != kJack)
        return false;
    const i32 aces = CountAces();
    const bool kingOnTop = f.LongestCard(1) == kKing || f.LongestCard(2) == kKing;
    if (!(aces >= 3 || (aces == 2 && kingOnTop)) || AceAskUnsuitable()) return false;
    return f.AskAces();
}

bool SixCardSuitCheapest(TkOutDblRebidFrame& f)
{
    if (f.LongestLen < 6) return false;
    return f.BidAt('1', f.LongestLetter);
}

bool SecondBidSuitWithoutStopper(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || !NoNegativeDouble() || StopsOppSuit(false) || !f.SecondBidInSuit() || f.SecondBidSuitLen < 4)
        return false;
    return f.BidAt('1', f.SecondStrain());
}

bool RaisePartnersMajorOverTheirCue(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.AgreedSuit != 'b' || f.PartnerSuitLen < 4 || IsGameReached() || CurSuitRank(2) < kJack ||
        !IsMajorStrain(f.PartnerStrain()) || f.PartnerRepeatsSecondStrain() || SideThirdBidNow().Strain != OppLastSuit())
        return false;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool PreferPartnersLongerSuit(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || !NoNegativeDouble() || f.PartnerSuitLen <= f.SecondBidSuitLen || IsGameReached() ||
        StopsOppSuit(false))
        return false;
    return f.AgreeBidKept(f.PartnerStrain());
}

bool AceAskWithLongFitAtThree(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.AgreedSuit != 'b' || AdjPts < 22 || !NoNegativeDouble() || f.PartnerSuitLen < 5 ||
        IsGameReached() || CountAces() < 3 || !f.PartnerRepeatsSecondStrain() || f.SideSecond.Level != '3' ||
        SideThirdBidNow().Strain != OppLastSuit() || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.PartnerStrain());
    return f.AskAces();
}

bool LongestSuitUnderFlag(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.Longest == 0) return false;
    return f.BidAt('1', f.LongestLetter);
}

bool AceAskInAgreedSuit(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.AgreedSuit == 'b' || f.AgreedSuit == f.SecondStrain() || !ContractAtMost('4')) return false;
    if (f.PartnerStrain() != f.LongestLetter && f.PartnerStrain() != TopOfEqualLongSuits()) return false;
    if (!(AdjPts >= 22 || (AdjPts >= 18 && HasShortSuit()))) return false;
    if (!(PartnerJumpShifted() || OppAgreedSuit() != 'b') || AceAskUnsuitable()) return false;
    return f.AskAces();
}

bool AgreedSuitBelowGame(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.AgreedSuit == 'b' || IsGameReached()) return false;
    return f.BidAt('1', f.AgreedSuit);
}

WideChar NewSuitUnderFlag()
{
    const WideChar equalTop = TopOfEqualLongSuits();
    if (equalTop != '0' && OppFirstStrain() == SideThirdBidNow().Strain) return equalTop;
    const WideChar beside = NewSuitBesideThirdBid();
    if (beside != 'b') return beside;
    return NewSuitMajorFour();
}

bool NewSuitBelowGame(TkOutDblRebidFrame& f)
{
    if (!f.SideFlag || f.AgreedSuit != 'b' || IsGameReached()) return false;
    return f.BidAt('1', NewSuitUnderFlag());
}

// ---- Partner made the side's first call.
// The jump to the four level: a strictly longest suit of five headed by the
// jack or better at the three level, with their last suit void or single.
bool JumpsToFourLevel(const TkOutDblRebidFrame& f)
{
    if (f.Longest == 0 || f.LongestLen < 5 || f.LongestCard(1) < kJack || !ContractAt('3')) return false;
    const WideChar theirs = OppLastSuit();
    return SuitOfLength(0) == theirs || SuitOfLength(1) == theirs;
}

bool AfterPartnersFirstCall(TkOutDblRebidFrame& f)
{
    if (!f.PartnerMadeFirstCall() || IsGameReached()) return false;
    WideChar level = '1';
    if (JumpsToFourLevel(f)) {
        level = '4';
        const TCallRec third = SideThirdBidNow();
        if (third.Strain > ContractStrain() && third.Level == '2') MarkSideJumpBid();
    }
    WideChar strain = 'b';
    if (f.Longest != 0) {
        strain = f.LongestLetter;
    } else if (!StopsOppSuit(true) && f.AgreedSuit != 'b') {
        strain = f.AgreedSuit;
    } else if (ContractAtMost('3')) {
        strain = 't';
    } else {
        return f.PassWithoutClosing();
    }
    return f.BidAt(level, strain);
}

bool PartnersAgreedMajor(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.PartnerStrain() || f.AgreedSuit == f.SecondStrain() ||
        AdjPts < 19 || IsGameReached())
        return false;
    return f.BidKept(f.AgreedSuit);
}

bool NewSuitOverPartnersCue(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || f.PartnerStrain() != OppFirstStrain() || IsGameReached()) return false;
    const WideChar strain = NewBiddableSuit();
    if (strain == 'b') return false;
    return f.BidKept(strain);
}

bool IntervenerNotrumpOverPartnersNotrump(TkOutDblRebidFrame& f)
{
    if (f.SideFlag || !NoNegativeDouble() || !f.ThisSeatMadeFirstCall() || f.AgreedSuit != 'b' || HCP < 20 ||
        !BidderIsIntervener() || f.PartnerStrain() != 't' || !IsBalanced())
        return false;
    return f.BidKept('t');
}

constexpr Rule kUnderCallFlag[] = {
    SlamWithAcesAndLongFit,
    OwnMajorOverPartnersThreeNotrump,
    PreferenceAfterPartnersGame,
    OwnLongSuitOverPartnersMajorGame,
    PassPartnersGame,
    NegativeDoublerCompetes,
    RepeatTheSecondBidSuit,
    LongMajorAfterOwnJumpShift,
    MajorGameAfterPartnersJumpShift,
    ThreeNotrumpWithTheirSuitStopped,
    ThreeNotrumpAfterSidesNotrump,
    AceAskWithLongSuit,
    SixCardSuitCheapest,
    SecondBidSuitWithoutStopper,
    RaisePartnersMajorOverTheirCue,
    PreferPartnersLongerSuit,
    AceAskWithLongFitAtThree,
    LongestSuitUnderFlag,
    AceAskInAgreedSuit,
    AgreedSuitBelowGame,
    NewSuitBelowGame,
    AfterPartnersFirstCall,
    PartnersAgreedMajor,
    NewSuitOverPartnersCue,
    IntervenerNotrumpOverPartnersNotrump,
};

} // namespace

void RebidUnderCallFlag(TkOutDblRebidFrame& f) { RunWhileOpen(f, FrameOpen, kUnderCallFlag); }

} // namespace kestrix::competitive
