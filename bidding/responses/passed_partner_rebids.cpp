// The second call when partner is a passed hand: three short rules for
// passed partnerships and partner's four-level opening, then the opener's
// rebid over an intervention after partner's pass, whose rules make the
// call themselves and end the decider.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/first_call/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool NoIntervenerOfOurs() { return Intervener != '0' && Intervener != BidLetter && Intervener != PartnerLetter(); }

// The closing steps of a call made by these rules; the decider ends.
void Close(SecondCallFrame& f)
{
    if (Auction.Contract.Strain != 't' && !PassChosenF && !(f.Strain == 'b' && Auction.Contract.By != BidLetter))
        StoreSideSecondBid(Auction.Contract);
    if (!PassChosenF) SaveLastBid();
    f.Ended = true;
}

void BidAndClose(SecondCallFrame& f)
{
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    Close(f);
}

void PassAndClose(SecondCallFrame& f)
{
    PassBid();
    CountPass();
    MarkPassFlag();
    Close(f);
}

void DoubleOverPartnersFourLevelOpening(SecondCallFrame& f)
{
    if (f.Done || (TotalPts < 13 && LosingTricksX2() > 18) || !RhoIsPassedHand()) return;
    if (f.SideFirst.By != PartnerLetter() || f.SideFirst.Level != '4') return;
    const TCallRec& c = Auction.Contract;
    if (c.By == PartnerLetter() || c.Level <= '4' || !LhoIsPassedHand() || OppOvercaller() == ' ') return;
    if (SideMadeTakeoutDbl() || Intervener == PartnerLetter()) return;
    MakePenaltyDouble(f.Done);
}

void OvercallersNewSuit(SecondCallFrame& f)
{
    if (f.Done || Auction.Contract.Level != '1' || f.OppFirst.By != f.OppSecond.By) return;
    if ((TotalPts < 12 && LosingTricksX2() > 14) || !IsPassedHand() || !PartnerIsPassedHand()) return;
    if (SideOvercaller() != BidLetter || !OpenedBySelf(f) || !NoIntervenerOfOurs() || OppRound() != 2) return;
    const WideChar nb = NewBiddableSuit();
    if (nb == 'b' || nb >= f.SideFirst.Strain || nb == f.OppLast.Strain) return;
    Auction.NewLevel = '1';
    f.Strain = nb;
    f.Done = true;
    f.OwnLevelF = true;
}

void PassedPartnershipPasses(SecondCallFrame& f)
{
    if (f.Done || !IsPassedHand() || !PartnerIsPassedHand() || SideOvercaller() == PartnerLetter()) return;
    if (SideMadeTakeoutDbl() || Intervener == PartnerLetter()) return;
    DecidePass(f);
}

bool ListApplies(const SecondCallFrame& f)
{
    return !f.Done && !Prefs.Basic && PartnerIsPassedHand() && PartnerLastCallStrain() == 'b' &&
           f.OppFirst.Strain != ' ' && f.OppSecond.Strain == ' ' && NoIntervenerOfOurs() &&
           Auction.Contract.Level < '4';
}

bool NotrumpRange1718() { return HCP == 18 || (HCP == 17 && IsConvOn("ACOLF")) || (HCP == 19 && !IsConvOn("ACOLF")); }

bool BalancedRebidOrDouble(SecondCallFrame& f)
{
    if (Auction.Contract.Level != '1' || !OpenedBySelf(f) || !IsMinorStrain(f.SideFirst.Strain) || f.LongSuitNo != 0) return false;
    if (!NotrumpRange1718() || !IsBalanced() || OppOvercaller() != Intervener || !StopsOppSuit(true)) return false;
    const WideChar o = f.OppFirst.Strain;
    const bool majors = (o == 'h' && SpadeLen >= 4) || (o == 's' && HeartLen >= 4) || (o < 'h' && SpadeLen >= 4 && HeartLen >= 4);
    if (majors && AtMost(OppFirstBidSuit(), 2)) {
        SideDblF = true;
        MakeDoubleCall();
        FinishCall();
        StoreSideSecondBid(Auction.Contract);
        f.Ended = true;
        return true;
    }
    f.Strain = 't';
    Auction.NewLevel = '1';
    BidAndClose(f);
    return true;
}

bool SecondSuitRebid(SecondCallFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (TotalPts < 16 || second <= f.SideFirst.Strain || second == f.OppLast.Strain) return false;
    f.Strain = second;
    if (Auction.Contract.Level == '1' && (f.OppFirst.By == ' ' || f.OppFirst.Strain == 't')) {
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
        SetSideCallFlag();
    } else if (HCP >= 19 && Auction.Contract.Level == '1') {
        Auction.NewLevel = '2';
        MarkJumpShift(f.Strain);
    }
    MakeBid(f.Strain);
    Close(f);
    return true;
}

bool NotrumpWith18Or19(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (HCP < 18 || HCP > 19 || f.LongSuitLen > 5 || f.OppFirst.Strain == 't' || c.Level > '2') return false;
    if (!StopsOppSuit(true) || HasVoid() || HasSingleton()) return false;
    f.Strain = 't';
    if (c.Level == '1' && c.Strain < 't' && (TotalPts >= 19 || HCP >= 19 || (IsBalanced() && HasFirmStopper(true)))) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    BidAndClose(f);
    return true;
}

bool NotBidderUndoubled() { const WideChar b = Auction.Contract.By; return b != 'D' && b != 'Z' && b != BidLetter; }

bool NewSuitAtOneLevel(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (TotalPts < 16 || Auction.Contract.Level != '1' || f.SideLast.Strain != 'b' || !NotBidderUndoubled()) return false;
    if (nb == 'b' || nb == Auction.Contract.Strain) return false;
    f.Strain = nb;
    BidAndClose(f);
    return true;
}

bool TakeoutDoubleAfterDouble(SecondCallFrame& f)
{
    if (TotalPts < 16 || f.LongSuitLen > 5 || f.SideLast.Strain == 'b' || Auction.Contract.Level > '3') return false;
    if (StopsOppSuit(true)) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool PassOverTheirTwoNotrump(SecondCallFrame& f)
{
    if (f.OppFirst.Strain != 't' || f.OppFirst.Level != '2') return false;
    PassAndClose(f);
    return true;
}

bool WeakTwoOpenerPasses(SecondCallFrame& f)
{
    if (!IsConvOn("TwoWeakBidF") || f.SideFirst.Level != '2' || f.SideFirst.Strain == 'c' || !OpenedBySelf(f)) return false;
    PassAndClose(f);
    return true;
}

bool AnswerPartnersDouble(SecondCallFrame& f)
{
    if (f.SideLast.By != 'D' || !SideMadeTakeoutDbl() || PartnerPenaltyDoubled() || HasPenaltyDoubled()) return false;
    AnswerPartnerTkOutDbl();
    f.Ended = true;
    return true;
}

bool WeakAgainstTheirSingleBid()
{
    TCallRec second;
    OppSecondBid(second);
    return TotalPts < 22 && second.By == ' ' && PartnerIsPassedHand() && !RhoHasPassed();
}

bool TakeoutDoubleWithLongSuit(SecondCallFrame& f)
{
    if (f.LongSuitLen < 5 || f.SideLast.Strain != 'b' || Auction.Contract.Level > '2' || !OpenedBySelf(f)) return false;
    const bool strength = TotalPts >= 20 || (HCP >= 13 && IsConvOn("NegDblF") && f.OppLastSuitNo > 0 && AtMost(f.OppLastSuitNo, 2));
    if (!strength || OppOvercaller() == ' ' || WeakAgainstTheirSingleBid()) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool NewSuitToThreeLevel(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    const TCallRec& c = Auction.Contract;
    if (TotalPts < 16 || c.Level > '3' || f.SideLast.Strain != 'b' || !NotBidderUndoubled() || nb == 'b') return false;
    if (!(c.Level == '2' || nb > c.Strain) || WeakAgainstTheirSingleBid()) return false;
    f.Strain = nb;
    BidAndClose(f);
    return true;
}

bool RebidOverTheirNotrump(SecondCallFrame& f)
{
    if (f.OppFirst.Strain != 't' || f.OppFirst.Level != '1' || Auction.Contract.Level != '1' || !OpenedBySelf(f)) return false;
    if (f.SideFirst.Strain == 't' || f.SideLast.Strain != 'b' || OppOvercaller() == ' ') return false;
    Auction.NewLevel = '1';
    if (f.LongSuitCh == f.SideFirst.Strain && f.LongSuitLen >= 6 && LongSuitQL(f) >= 8) {
        f.Strain = f.LongSuitCh;
        if (HCP >= 16 && LongSuitQL(f) >= 9) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    }
    if (f.Strain != 'b') {
        BidAndClose(f);
    } else {
        PassBid();
        CountPass();
        MarkPassFlag();
        f.Ended = true;
    }
    return true;
}

void HandOverToTheOvercallDecider(SecondCallFrame& f)
{
    SavedCall = f.SideFirst;
    DecideOvercall(f.StopperCount);
    if (SavedCall.By == BidLetter && SavedCall.Strain != 't' && !IsPassedHand() && Auction.NewStrain == 't' &&
        IsConvOn("T12_14")) {
        (IsNorthSouth(BidSeat) ? OvercallerNS : OvercallerEW) = ' ';
        StoreSideSecondBid(Auction.Contract);
    }
    Close(f);
}

} // namespace

bool PassedPartnerRebids(SecondCallFrame& f)
{
    DoubleOverPartnersFourLevelOpening(f);
    OvercallersNewSuit(f);
    PassedPartnershipPasses(f);
    if (!ListApplies(f)) return f.Ended;
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        BalancedRebidOrDouble, SecondSuitRebid,        NotrumpWith18Or19,       NewSuitAtOneLevel,
        TakeoutDoubleAfterDouble, PassOverTheirTwoNotrump, WeakTwoOpenerPasses, AnswerPartnersDouble,
        TakeoutDoubleWithLongSuit, NewSuitToThreeLevel,  RebidOverTheirNotrump,
    };
    for (Rule rule : kRules)
        if (rule(f)) return f.Ended;
    HandOverToTheOvercallDecider(f);
    return f.Ended;
}

} // namespace kestrix
