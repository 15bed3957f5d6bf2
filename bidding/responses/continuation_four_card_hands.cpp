// The continuation's group for hands without a long suit (4-4-3-2 and
// 4-4-4-1): its first rules (the forcing 1NT, the cue-bid limit raise, raises
// over interference, one-level answers with four spades, jump raises, the
// answers after a weak jump overcall, two ace asks, 4-4-4-1 hands over a
// pre-empt, the passed hand's Drury and limit raise), then the general
// responder chooser with its corrections, or the rules for the bidder's own
// first bid.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using namespace continuation;

using Rule = RuleOf<ContinuationFrame>;

// 4-4-4-1 with at most one card of their first-bid suit.
bool ShortFourFourFourOne() { return !IsNot4441() && AtMost(OppFirstBidSuit(), 1); }

bool Bid(ContinuationFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool GroupApplies(const ContinuationFrame& f)
{
    if (f.Done || PassChosenF || f.LongSuitLen >= 5 || TopOfEqualLongSuits() != '0' || !IsNot4333()) return false;
    if (TheyBidASuit(f)) return TotalPts >= 10 && (IsPartnerLetter(f.SideFirst.By) || TotalPts >= 16);
    return TotalPts >= 6 && ContractLevelChar() <= '2';
}

bool ForcingNotrump(ContinuationFrame& f)
{
    if (TheyBidASuit(f)) return false;
    const bool forcingRange = IsConvOn("Forcing1NTF") && (TotalPts == 10 || TotalPts == 11) && ContractLevelChar() == '1' && !IsPassedHand();
    if (!(TotalPts <= 9 || forcingRange)) return false;
    if (f.SideFirst.Strain < 'h' || f.Len >= 3 || HeartLen >= 4 || SpadeLen >= 4) return false;
    Bid(f, 't', '1');
    if (IsConvOn("Forcing1NTF") && !IsPassedHand()) {
        SetSideCallFlag();
        if (Prefs.AForcing1NT) Forcing1NTAlert = true;
    }
    return true;
}

// Three cards in partner's last-call suit headed by the jack or better.
bool ThreeHeadedByJack(const ContinuationFrame& f)
{
    const i32 suit = PartnerLastCallSuit();
    return f.Len == 3 && suit >= 1 && HandRank(suit, 1) >= kJack;
}

bool CueLimitRaiseOverOneLevelOvercall(ContinuationFrame& f)
{
    if (!IsConvOn("LmtRF") || ContractLevelChar() >= '2' || !TheyBidASuit(f) || !IsMajorStrain(f.SideLast.Strain) || HCP < 10 || HCP > 12)
        return false;
    if (!(f.Len >= 4 || ThreeHeadedByJack(f))) return false;
    Bid(f, f.OppLastSuitCh, '1');
    LimitRaiseAlert = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    f.OwnLevel = true;
    return true;
}

bool RaiseOverThreeLevelInterference(ContinuationFrame& f)
{
    if (ContractLevelChar() != '3' || PartnersContract() || !TheyBidASuit(f) || f.SideLast.Strain <= f.OppLastSuitCh ||
        f.SideLast.Strain == 't' || AdjPts < 10 || AdjPts >= 13)
        return false;
    if (!(f.Len >= 4 || (!IsConvOn("ACOLF") && f.SideLast.Strain >= 'h' && ThreeHeadedByJack(f)))) return false;
    Bid(f, f.SideLast.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool OneLevelAnswerWithFourSpades(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || f.Len > 4 || TheyBidASuit(f) || f.SideLast.Strain > 'h' || SpadeLen < 4 || HCP < 10) return false;
    Auction.NewLevel = '1';
    const WideChar solid = FindSolidAKQSuit();
    const i32 solidSuit = LetterToSuit(solid);
    if (HeartLen >= 4 && HCP >= 16) {
        f.Strain = 'h';
    } else if (IsSuit(solidSuit) && HandRank(solidSuit, 4) == kJack) {
        f.Strain = solid;
        if (f.Strain < f.SideLast.Strain) MarkSideTwoOverOne();
    } else if (HeartLen >= 4) {
        f.Strain = 'h';
        if (f.SideLast.Strain == 'h' && HCP >= 13) Auction.NewLevel = '4';
        if (f.SideLast.Strain == 'h') SetSideAgreedSuit('h');
    } else if (f.SideFirst.Level == '1' && f.SideFirst.Strain == 'c' && DiamondLen >= 4 && DiamondLen > f.Len && HCP >= 13) {
        f.Strain = 'd';
    } else {
        f.Strain = 's';
    }
    if (!IsPassedHand()) SetSideCallFlag();
    if (IsConvOn("ACOLF") && f.Strain != f.SideFirst.Strain && HCP >= 16 && (f.Strain == 'c' || f.Strain == 'd')) {
        SetLevelAboveContract(f.Strain < f.SideLast.Strain ? 2 : 1);
        MarkJumpShift(f.Strain);
        SetSideFlag(true);
    }
    f.Done = true;
    return true;
}

bool RaiseOfDiamondsOverThreeLevel(ContinuationFrame& f)
{
    if (AdjPts < 15 || ContractLevelChar() < '3' || !TheyBidASuit(f) || f.OppLastSuitCh == f.SideLast.Strain || f.SideLast.Strain != 'd' ||
        f.Len < 4 || HandRank(kDiamonds, 2) < kJack)
        return false;
    Bid(f, 'd', '1');
    SetSideAgreedSuit('d');
    return true;
}

bool JumpRaiseWithoutLimitRaises(ContinuationFrame& f)
{
    if (IsConvOn("LmtRF") || f.SideLast.Strain < 'h' || !(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < f.SideLast.Strain))) return false;
    if (AdjPts < 13 || AdjPts > 16 || !(f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")))) return false;
    Bid(f, f.SideLast.Strain, '3');
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool LimitRaiseWithDoubletonHonour(ContinuationFrame& f)
{
    if (!IsConvOn("LmtRF") || ContractLevelChar() != '1' || f.Len < 4 || f.SideLast.Strain < 'h' || HCP != 13) return false;
    const i32 doubleton = LetterToSuit(FirstDoubletonSuit());
    if (!IsSuit(doubleton) || HandRank(doubleton, 2) < kJack || HandRank(doubleton, 2) == kKing) return false;
    Bid(f, f.SideLast.Strain, '3');
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    return true;
}

bool AfterTheirWeakJumpOvercall(ContinuationFrame& f)
{
    if (!SeatAnswers(f) || WeakJumpOvercaller == ' ' || WeakJumpOvercaller != Auction.Contract.By || f.SideFirst.Level != '1')
        return false;
    if (!((f.Len >= 4 && f.SideLast.Strain < 'h') || (f.Len >= 3 && f.SideLast.Strain >= 'h'))) return false;
    if (!((AdjPts >= 10 && ContractLevelChar() == '3') || (AdjPts >= 13 && ContractLevelChar() == '4' && ContractStrain() < f.SideFirst.Strain))) return false;
    WideChar level = '1';
    if (ContractLevelChar() == '3' && (f.SideLast.Strain == 'c' || f.SideLast.Strain == 'd') && AdjPts >= 16) level = '5';
    else if (ContractLevelChar() == '3' && AdjPts >= 13 && ContractStrain() < f.SideLast.Strain) level = '4';
    Bid(f, f.SideLast.Strain, level);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool AceAskWithKingHighFit(ContinuationFrame& f)
{
    if (!SeatAnswers(f) || f.SideFirst.Level != '1' || TheyBidASuit(f) || f.Len < 4) return false;
    if (!((HCP >= 17 && (CurSuit == kSpades || CurSuit == kHearts)) || (HCP >= 18 && CurSuit == kDiamonds))) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (HandRank(CurSuit, 1) != kKing || CountAces() < 1 || doubleton == '0' || doubleton == f.SideLast.Strain) return false;
    if (HandRank(LetterToSuit(doubleton), 1) != kKing || CountKings() < 3 || HasVoid()) return false;
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool AceAskWithTwenty(ContinuationFrame& f)
{
    if (!SeatAnswers(f) || f.SideFirst.Level != '1' || !(f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")))) return false;
    if (CurSuit < 1 || CurSuit > 2 || HCP < 20 || CountAces() < 3 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool FourFourFourOneAfterMinorOvercall(ContinuationFrame& f)
{
    if (!TheyBidASuit(f) || f.OppFirst.Strain >= 'h' || !SeatAnswers(f) || OppOvercaller() == ' ' || PartnersContract())
        return false;
    if (ContractLevelChar() > '2' || ContractStrain() > 'd' || HCP < 6 || OppRound() != 1 || f.SideLast.Strain >= 'h' || !ShortFourFourFourOne())
        return false;
    if (IsConvOn("NegDblF")) {
        ConsiderNegativeDouble(f.Done);
        return true;
    }
    if (HCP < 12) {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    Bid(f, 'h', '1');
    f.RaiseMade = true;
    return true;
}

bool RaiseOverThreeLevelOpening(ContinuationFrame& f)
{
    if (!SeatAnswers(f) || Auction.Contract.By == 'D' || PartnersContract() || f.OppFirst.Level != '3' || AdjPts < 12) return false;
    if (f.Len < 4 || SideOvercaller() != ' ' || f.SideFirst.Level != '1') return false;
    if (f.OppLastSuitCh < 'h' && ShortFourFourFourOne()) return false;
    Bid(f, f.SideLast.Strain, '1');
    SetSideAgreedSuit(f.SideLast.Strain);
    LevelFixedF = true;
    SpecialCallF = true;
    return true;
}

bool FourFourFourOneOverThreeLevelPreempt(ContinuationFrame& f)
{
    if (!SeatAnswers(f) || Auction.Contract.By == 'D' || PartnersContract() || f.OppFirst.Level != '3') return false;
    if (PreemptBidder == ' ' || IsPartnerLetter(PreemptBidder) || PreemptBidder == BidLetter || HCP < 9 || f.Len < 4) return false;
    if (SideOvercaller() != ' ' || f.SideFirst.Level != '1' || f.OppLastSuitCh >= 'h' || !ShortFourFourFourOne()) return false;
    Bid(f, 'h', '1');
    f.RaiseMade = true;
    return true;
}

bool PassedHandDrury(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || f.Len < 3 || !IsConvOn("DruryF") || f.SideLast.Strain < 'h' || f.SideLast.Strain == 't') return false;
    if (!((HCP >= 10 && HCP <= 11) || (HCP == 9 && f.Len >= 4))) return false;
    if (!IsPassedHand() || PartnerIsPassedHand() || f.OppFirst.By != ' ' || !RhoIsPassedHand() || !LhoIsPassedHand())
        return false;
    DruryResponse(f.Done, f.Strain);
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool QuietLimitRaiseOfMajor(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || f.Len < 4 || !IsMajorStrain(f.SideLast.Strain) || AdjPts < 10 || AdjPts >= 12 ||
        PartnerIsPassedHand() || f.OppFirst.By != ' ')
        return false;
    Bid(f, f.SideLast.Strain, '1');
    if (IsConvOn("LmtRF")) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (Prefs.ALmtR) LimitRaiseAlert = true;
    }
    return true;
}

} // namespace

void FourCardHands(ContinuationFrame& f)
{
    if (!GroupApplies(f)) return;
    static const Rule kFirstRules[] = {
        ForcingNotrump,
        CueLimitRaiseOverOneLevelOvercall,
        RaiseOverThreeLevelInterference,
        OneLevelAnswerWithFourSpades,
        RaiseOfDiamondsOverThreeLevel,
        JumpRaiseWithoutLimitRaises,
        LimitRaiseWithDoubletonHonour,
        AfterTheirWeakJumpOvercall,
        AceAskWithKingHighFit,
        AceAskWithTwenty,
        FourFourFourOneAfterMinorOvercall,
        RaiseOverThreeLevelOpening,
        FourFourFourOneOverThreeLevelPreempt,
    };
    for (Rule rule : kFirstRules)
        if (rule(f)) return;
    if (!SeatAnswers(f) || f.SideFirst.Level >= '4') {
        BiddersOwnFirstBidRules(f);
        return;
    }
    if (PassedHandDrury(f)) return;
    if (QuietLimitRaiseOfMajor(f)) {
        CorrectTheChoice(f, false);
        return;
    }
    ResponderFirstCall(f.Done, f.Strain);
    CorrectTheChoice(f, true);
}

} // namespace kestrix
