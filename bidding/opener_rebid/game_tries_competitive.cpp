// The rebid after the strong-hand section: help-suit game tries with a
// major fit, a long fit for partner's major, the overcaller's answer to
// partner's cue bid, the competitive rebid with a long first suit, the
// strong hand's reverse after partner's notrump, and two passes.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/help_suit_tries.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/ace_asks.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool TheyHaveNoThirdBid()
{
    TCallRec third;
    OppThirdBid(third);
    return third.Strain == ' ';
}
void Agree(RebidState& r, WideChar strain)
{
    r.Strain = strain;
    SetSideAgreedSuit(strain);
}

// ---- Help-suit game tries.
bool HelpSuitTryWithMajorFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !IsConvOn("HelpSuitGF") || v.OppFirst.Strain != ' ' || OppMadeTakeoutDbl()) return r.Ended;
    if (v.LosersX2 != 12 || AdjPts >= 19 || !IsMajorStrain(v.AgreedStrain)) return r.Ended;
    // The try names the recorded suit; without one recorded there is no try.
    if (!FindHelpSuit() || !DevSuitFound || !IsSuit(DevSuit) || !GameTryValues()) return r.Ended;
    r.Bid(SuitToLetter(DevSuit), '3');
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
    return r.Ended;
}

bool SpadeTryAfterHeartFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !IsConvOn("HelpSuitGF") || v.OwnLast.Strain != 'h' || DruryBidder == PartnerLetter()) return r.Ended;
    if (v.LongLen < 6 || HasJumpShifted() || v.AgreedStrain != 'h' || v.OwnFirst.Strain != 'h') return r.Ended;
    if (ContractLevelChar() != '2' || v.OppFirst.Strain != ' ' || !FindHelpSuit() || HCP < 10 || HCP > 12) return r.Ended;
    r.BidNoLevel('s');
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
    return r.Ended;
}

// ---- A long fit for partner's major.
WideChar StrainOverTheirWeakTwo(const RebidValues& v)
{
    const i32 theirs = OppFirstBidSuit();
    const i32 stopped = CountStoppedSuits(false);
    if (ContractLevelChar() <= '3' && (stopped == 4 || (stopped == 3 && !HasStopper(theirs))) && ClubLen <= 3 && DiamondLen <= 3)
        return 't';
    if (ContractLevelChar() <= '3' && v.OppSecond.By == ' ' && stopped >= 3 && HasStopper(theirs) && IsBalanced()) return 't';
    return DiamondLen <= ClubLen ? 'c' : 'd';
}

bool LongFitForPartnersMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || TotalPts < 16 || TotalPts > 18 || v.LastSuitLen < 5 ||
        !IsMajorStrain(v.OwnLast.Strain))
        return r.Ended;
    if (ContractLevelChar() >= '3' || v.OppFirst.Level >= '2') {
        SetCallLevel('1');
    } else if (AdjPts >= 19) {
        SetCallLevel('4');
    } else {
        SetJumpLevel();
        MarkSideJumpBid();
    }
    if (OppOpenedWeakNotStrongTwo() && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't')
        r.Strain = StrainOverTheirWeakTwo(v);
    else
        Agree(r, v.OwnLast.Strain);
    r.Decided = true;
    return r.Ended;
}

// ---- The overcaller after partner's cue bid of the opponents' suit.
bool OvercallerAfterPartnersCueBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !Prefs.Advanced || !IsOvercaller() || v.OwnLast.Strain != v.OppFirst.Strain) return r.Ended;
    if (!IsMajorStrain(v.AgreedStrain) || ContractLevelChar() >= '4' || !TheyHaveNoThirdBid()) return r.Ended;
    r.Bid(v.OwnFirst.Strain, '1');
    const i32 second = RankAt(v.LongSuit, 2);
    if (AdjPts >= 19 && OppOpenedWeakNotStrongTwo() && ChooseCueBid(false, false) != '0' && CueBidNotInOppSuit()) {
        r.Strain = AceControlCueBid();
        MarkSideCueBid();
    } else if ((AdjPts >= 15 || v.LongLen >= 7) && (AdjPts >= 16 || second >= kJack || v.LongLen >= 6)) {
        SetCallLevel('4');
    } else if (ContractLevelChar() < '3' && ((AdjPts >= 13 && second >= kQueen) || (AdjPts < 16 && second < kJack && v.LongLen < 6))) {
        SetCallLevel('3');
        MarkSideJumpBid();
    }
    return r.Ended;
}

// ---- Competitive rebids with a long first suit: the strain first.
// Returns false when the call was made at once.
bool CompetitiveStrain(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool theyOpened = v.OppFirst.By != ' ';
    if (ContractLevelChar() == '3' && theyOpened && StopsOppSuit(true) && v.OwnFirst.Strain <= 'd' && v.OwnLast.Strain >= 'h' &&
        FirstUnbidStoppedSuit() != '0') {
        r.Strain = 't';
        return true;
    }
    if (ContractLevelChar() == '3' && theyOpened && !StopsOppSuit(true) && v.OwnFirst.Strain > 'd' && v.OwnLast.Strain < 'h' &&
        v.LastSuitLen >= 5 && RankAt(v.LastSuitNum, 1) >= kTen) {
        SetCallLevel('5');
        MarkSideJumpBid();
        Agree(r, v.OwnLast.Strain);
        r.Decided = true;
        MakeBid(r.Strain);
        if (!PassChosenF && Auction.Contract.By == BidLetter) StoreSideThirdBid();
        r.CallMadeF = true;
        r.Ended = true;
        return false;
    }
    r.Strain = v.OwnFirst.Strain;
    return true;
}

// The level of the strong long-suit rebid, and its refinement to notrump.
void StrongLongSuitLevel(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool partners = PartnerHoldsContract();
    const bool minorLong = IsMinorSuit(v.LongSuit) && LongScore(v) >= 11 && r.Strain < 'h';
    WideChar level = '4';
    if (!partners && ContractLevelChar() == '2' && HCP >= 16 && minorLong && CountAces() < 2)
        level = '5';
    else if (partners && ContractLevelChar() <= '2' && AdjPts >= 22 && minorLong && CountAces() < 3)
        level = '5';
    else if (ContractLevelChar() == '1' || (!partners && ContractLevelChar() == '2' && HCP >= 16 && r.Strain < 'h' && !HasVoid()))
        level = '3';
    SetCallLevel(level);
    const bool belowTheirs = !partners && ContractLevelChar() == '2' && ContractStrain() > r.Strain;
    const bool gameAfterOneLevel = ContractLevelChar() <= '3' && v.OwnLast.Level == '1' && level >= '4';
    if (!belowTheirs && !gameAfterOneLevel) MarkSideJumpBid();
    if (ContractLevelChar() <= '3' && HCP >= 19 && v.OwnLast.By == PartnerLetter() && v.OwnLast.Level == '1' &&
        IsMajorStrain(v.OwnLast.Strain) && v.LongLen <= 6 && v.OwnFirst.Strain <= 'd' && !partners &&
        PartnerIsPassedHand() && StopsOppSuit(true) && FirstUnbidStoppedSuit() != '0' && !HasVoid()) {
        r.Strain = 't';
        if (ContractLevelChar() < '3') {
            SetCallLevel('3');
            MarkJumpShift('t');
        }
    }
    r.CallFlagWanted = true;
}

// The level of the competitive rebid, the first rule that applies.
// Returns false when the seat passed at once.
bool CompetitiveLevel(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool partners = PartnerHoldsContract();
    const i32 last = v.LastSuitNum;
    const i32 theirs = OppFirstBidSuit();
    if (r.Strain < v.OwnLast.Strain && IsMajorStrain(v.OwnLast.Strain) && v.LastSuitLen >= 4 &&
        v.OppFirst.Level >= '2') {
        SetCallLevel('4');
        Agree(r, v.OwnLast.Strain);
        if (ContractLevelChar() <= '3') MarkSideJumpBid();
        return true;
    }
    if (ContractLevelChar() == '3' && AdjPts >= 19 && partners && v.FirstSuitLen >= 8 && LongScore(v) >= 11 &&
        v.OwnLast.Strain == v.OppLastStrain && v.AgreedStrain > 'c' &&
        (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) && HasVoid() &&
        (HandSuitLen(theirs) == 0 || RankAt(theirs, 1) == kAce)) {
        SetCallLevel('6');
        return true;
    }
    if (ContractLevelChar() == '3' && v.OwnFirst.Strain > 'd' &&
        !(OppAgreedSuit() != 'b' && !StopsOppSuit(true) && PartnerIsPassedHand() && AdjPts < 19)) {
        SetCallLevel('4');
        return true;
    }
    if (v.AgreedStrain == 'b' && AdjPts >= 15 && IsOvercaller() && v.LongLen < 7 && v.OwnLast.Level >= '3' &&
        v.OwnFirst.Strain < 'h' && (v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankAt(last, 2) >= kTen))) {
        Agree(r, v.OwnLast.Strain);
        if (AdjPts >= 18 && v.OwnLast.Strain < 'h') SetCallLevel('5');
        return true;
    }
    if (ContractLevelChar() == '3' && v.OwnFirst.Strain <= 'd' && r.Strain != 't' && !OppJumpShifted() && !OppJumpBid()) {
        SetCallLevel('5');
        return true;
    }
    if (ContractLevelChar() <= '3' && TotalPts >= 19 && r.StoppersHeld == 4 && v.OwnLast.Strain == 't' && v.LongLen <= 6 &&
        v.OwnFirst.Strain <= 'd') {
        r.Strain = 't';
        SetCallLevel('3');
        return true;
    }
    if (((v.AgreedStrain != 'b' && AdjPts >= 19) || TotalPts >= 19) &&
        (ContractLevelChar() == '1' || ContractLevelChar() == '2' || (ContractLevelChar() == '3' && !partners && r.Strain > ContractStrain())) &&
        r.Strain != 't' && v.FirstSuitLen >= 6) {
        StrongLongSuitLevel(r);
        return true;
    }
    if (v.AgreedStrain == 'b' && partners && IsOvercaller() && v.LongLen < 7 && IsMajorStrain(v.OwnLast.Strain) &&
        v.OwnFirst.Strain < 'h' && v.LastSuitLen >= 4) {
        if (AdjPts < 13) {
            r.PassAtOnce();
            return false;
        }
        Agree(r, v.OwnLast.Strain);
        SetCallLevel('1');
        return true;
    }
    if (v.OwnLast.Level == '1' && ContractLevelChar() == '1' && v.OwnLast.Strain >= 'h' && r.Strain < 'h' && v.LastSuitLen >= 4 &&
        v.LongLen < 7) {
        Agree(r, v.OwnLast.Strain);
        if (AdjPts >= 16) {
            SetCallLevel('3');
            MarkSideJumpBid();
            r.CallFlagWanted = true;
        }
        return true;
    }
    if (v.OwnLast.Level == '1' && r.Strain < v.OwnLast.Strain && ContractLevelChar() == '1') {
        SetCallLevel('3');
        MarkSideJumpBid();
        r.CallFlagWanted = true;
        return true;
    }
    if (v.OwnLast.Level == '2' && v.AgreedStrain != 'b' && v.LastSuitLen >= 7 && RankAt(last, 1) >= kQueen &&
        RankAt(last, 2) >= kTen) {
        SetCallLevel(v.AgreedStrain < 'h' ? '5' : '4');
        MarkSideJumpBid();
        r.CallFlagWanted = true;
        return true;
    }
    if (v.OwnLast.Level == '1' && IsMajorStrain(v.OwnLast.Strain) && r.Strain < 'h' && v.LastSuitLen >= 4 &&
        ContractLevelChar() <= '2' && v.OppLastStrain == v.OwnLast.Strain && !partners && AdjPts >= 16) {
        Agree(r, v.OwnLast.Strain);
        return true;
    }
    if (v.OwnLast.Level == '2' && v.AgreedStrain == 'b' && v.LastSuitLen >= 5 && RankAt(last, 1) >= kKing &&
        RankAt(last, 2) >= kJack && ContractLevelChar() == '3' && AdjPts >= 16) {
        Agree(r, v.OwnLast.Strain);
        SetCallLevel(v.OwnLast.Strain < 'h' && AdjPts >= 19 ? '5' : '4');
        return true;
    }
    if (v.OwnLast.Level == '1' && IsMajorStrain(v.OwnLast.Strain) && IsMinorSuit(v.LongSuit) && r.Strain < 'h' &&
        v.LastSuitLen < 3 && ContractLevelChar() >= '3' && v.OppLastStrain != v.OwnLast.Strain && !partners && AdjPts >= 22 &&
        v.LongLen >= 7 && LongScore(v) >= 11 && CountAces() < 2) {
        SetCallLevel('5');
        return true;
    }
    SetCallLevel('1');
    return true;
}

bool CompetitiveRebidWithLongFirstSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.OppLastStrain == ' ') return r.Ended;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain))) return r.Ended;
    if (!TheyHaveNoThirdBid() || AdjPts < 17 || v.FirstSuitLen < 6 || PreemptLevelChar() < '3') return r.Ended;
    if (!CompetitiveStrain(r)) return r.Ended;
    if (!CompetitiveLevel(r)) return r.Ended;
    r.Decided = true;
    return r.Ended;
}

// ---- Further rebids of the strong hand, and two passes.
bool ReverseAfterPartnersNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts < 19 || v.OwnLast.Strain != 't' || !PickUnbidSuit(v.OwnFirst.Strain, r.Strain)) return r.Ended;
    r.Decided = true;
    const bool reverse = r.Strain > v.OwnFirst.Strain;
    if (!(reverse && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && r.Strain > ContractStrain())))) return r.Ended;
    SetCallLevel(ContractLevelChar() == '1' ? '2' : '1');
    TCallRec second;
    SideSecondBid(second);
    if (second.Level == '2') SetSideFlag(true);
    r.CallFlagWanted = true;
    ReverseMade = true;
    if (Prefs.AReverseF) ReverseBidAlert = true;
    return r.Ended;
}

bool JumpRebidAfterPartnersPass(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts < 19 || ContractLevelChar() > '2' || v.OwnLast.Strain != 'b' || v.OppLastStrain == ' ' ||
        PartnerHoldsContract() || v.LongLen < 6)
        return r.Ended;
    SetJumpLevel();
    MarkSideJumpBid();
    r.BidNoLevel(v.LongLetter);
    r.CallFlagWanted = true;
    return r.Ended;
}

bool PassWithWeakSuitFacingPassedPartner(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !PartnerIsPassedHand() || AdjPts >= 19 || v.AgreedStrain == 'b' || !PartnerHoldsContract()) return r.Ended;
    if (!IsOvercaller() || v.LongSuit == 0 || RankAt(v.LongSuit, 2) > kNine) return r.Ended;
    r.PassAtOnce();
    return r.Ended;
}

bool ShortHonourInOtherMajor(i32 suit)
{
    const i32 len = HandSuitLen(suit);
    const i32 top = RankAt(suit, 1);
    return (len == 1 || len == 2) && top >= kJack && top <= kKing;
}

bool PassMinimumOverTheirTakeoutDouble(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !Prefs.Advanced || v.LongLen >= 6 || !IsMajorStrain(v.AgreedStrain) || TotalPts != 16) return r.Ended;
    if (!OppMadeTakeoutDbl() || v.OppSecond.By != ' ') return r.Ended;
    if ((v.OwnFirst.Strain == 's' && ShortHonourInOtherMajor(kHearts)) ||
        (v.OwnFirst.Strain == 'h' && ShortHonourInOtherMajor(kSpades)))
        r.PassAtOnce();
    return r.Ended;
}

} // namespace

void GameTriesAndCompetitiveRebids(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        HelpSuitTryWithMajorFit,          SpadeTryAfterHeartFit,       LongFitForPartnersMajor,
        OvercallerAfterPartnersCueBid,    CompetitiveRebidWithLongFirstSuit, ReverseAfterPartnersNotrump,
        JumpRebidAfterPartnersPass,       PassWithWeakSuitFacingPassedPartner, PassMinimumOverTheirTakeoutDouble,
    };
    for (Rule rule : kRules)
        if (rule(r)) return;
}

} // namespace kestrix
