// More answers after an opposing take-out double (the opener's six-card
// suit, partner's pre-empt doubled, new suits, raises and passes, the
// hand-overs to the competitive deciders), and the passed hand's answer to
// partner's notrump overcall.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/responses/answer_partner.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

void ChooseAtCheapest(SecondCallFrame& f, WideChar strain)
{
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = strain;
}

bool OpenersSixCardSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || f.OppFirst.Level == ' ' || f.LongSuitLen < 6 || !OpenedBySelf(f)) return f.Ended;
    if (!(c.Level < '2' || (c.Level == '2' && c.Strain < f.SideFirst.Strain)) || !OppMadeTakeoutDbl()) return f.Ended;
    if (!(PartnerIsPassedHand() || PartnerPassedLast(f)) || TotalPts >= 16) return f.Ended;
    if (!(f.LongSuitLen >= 7 || NegDoubler == ' ')) return f.Ended;
    ChooseAtCheapest(f, f.SideFirst.Strain);
    return f.Ended;
}

bool PartnersPreemptDoubled(SecondCallFrame& f)
{
    if (f.Done || !OppMadeTakeoutDbl() || WeakJumpOvercaller == PartnerLetter() || f.OppLastSuitNo <= 0) return f.Ended;
    if (f.SideFirst.Level < '3' || !PartnerPassedLast(f) || f.SideFirst.By != PartnerLetter()) return f.Ended;
    AnswerPartnerBid();
    f.Ended = true;
    return f.Ended;
}

bool NewSuitOfPassedPartnersSide(SecondCallFrame& f)
{
    if (f.Done || !OppMadeTakeoutDbl() || NegDoubler != ' ' || f.OppSecond.Strain == ' ') return f.Ended;
    const WideChar nb = NewBiddableSuit();
    const TCallRec& c = Auction.Contract;
    const bool room = (c.Level < '2' && nb != 'b') ||
                      (c.Level == '2' && f.LongSuitLen >= 5 && nb > f.OppLastSuitCh && nb != f.OppSecond.Strain &&
                       nb != 'b');
    if (!room || !PartnerIsPassedHand() || !PartnerPassedLast(f) || TotalPts < 13 || TotalPts >= 16) return f.Ended;
    if (f.OppLastSuitNo <= 0 || !AtMost(f.OppLastSuitNo, 1)) return f.Ended;
    if (f.LongSuitLen >= 6 && LongSuitQL(f) >= 10) return f.Ended;
    const WideChar top = TopOfEqualLongSuits();
    ChooseAtCheapest(f, (top != '0' && top != nb && top > f.OppSecond.Strain) ? top : nb);
    return f.Ended;
}

bool AfterPartnersNegativeDouble(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || NegDoubler == ' ' || !OppMadeTakeoutDbl() || DbledCall.By == BidLetter) return f.Ended;
    if (!(c.Level == '2' || (c.Level == '3' && f.SideFirst.Strain > f.OppLastSuitCh))) return f.Ended;
    if (PartnerIsPassedHand() || !PartnerPassedLast(f) || TotalPts < 13) return f.Ended;
    if (LenInSideFirstBidSuit() < 2) {
        TakeoutDblDecision();
        f.Ended = true;
        return f.Ended;
    }
    ChooseAtCheapest(f, f.SideFirst.Strain);
    SetSideAgreedSuit(f.Strain);
    return f.Ended;
}

bool RaiseWeakTwoAtThreeLevel(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !OppMadeTakeoutDbl() || !SideOpenedWeakTwo() || f.SideFirst.By != PartnerLetter()) return f.Ended;
    if (f.SideFirst.Strain < 'h' || c.Level != '3' || c.By == BidLetter || c.By == PartnerLetter()) return f.Ended;
    if (LenInSideFirstBidSuit() < 3 || c.Strain >= f.SideFirst.Strain) return f.Ended;
    ChooseAtCheapest(f, f.SideFirst.Strain);
    SetSideAgreedSuit(f.Strain);
    return f.Ended;
}

bool WeakRaiseOfPartnersMajor(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !Prefs.Advanced || !OppMadeTakeoutDbl() || NegDoubler != ' ' || OpenedBySelf(f)) return f.Ended;
    if (DbledCall.By == BidLetter) return f.Ended;
    if (!(c.Level < '2' || (c.Level == '2' && TopOfEqualLongSuits() == '0' && f.LongSuitLen < 6))) return f.Ended;
    if (!(PartnerIsPassedHand() || PartnerPassedLast(f)) || TotalPts >= 10) return f.Ended;
    if (f.SideFirst.Strain < 'h' || f.SideFirst.Strain >= 't' || LenInSideFirstBidSuit() < 3) return f.Ended;
    ChooseAtCheapest(f, f.SideFirst.Strain);
    SetSideAgreedSuit(f.Strain);
    return f.Ended;
}

bool PassedHandsRaiseAfterNegativeDouble(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !OppMadeTakeoutDbl() || !(SavedCall.By != ' ' || OppRound() >= 3) || DbledCall.By != '0') return f.Ended;
    if (!OppsContract() || c.Level != '2' || c.Strain >= f.SideFirst.Strain) return f.Ended;
    if (!PartnerIsPassedHand() || !IsPassedHand() || f.SideFirst.By != PartnerLetter() || AdjPts < 10) return f.Ended;
    if (LenInSideFirstBidSuit() < 4) return f.Ended;
    ChooseAtCheapest(f, f.SideFirst.Strain);
    SetSideAgreedSuit(f.Strain);
    f.OwnLevelF = true;
    return f.Ended;
}

bool JumpRaiseOverTheirDouble(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || f.LenInSideLastSuit < 4 || HandRank(CurSuit, 2) < kJack) return f.Ended;
    if (f.OppFirst.Strain == f.SideFirst.Strain || !IsCallStrainLetter(f.OppFirst.Strain) || !OppMadeTakeoutDbl()) return f.Ended;
    if (!LhoIsPassedHand() || DbledCall.By == BidLetter || c.Level != '1' || TopOfEqualLongSuits() != '0') return f.Ended;
    if (f.LongSuitLen >= 6 || !PartnerIsPassedHand() || AdjPts < 15 || c.By != 'D') return f.Ended;
    f.Done = true;
    Auction.NewLevel = '3';
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    f.OwnLevelF = true;
    MarkSideJumpBid();
    return f.Ended;
}

bool PassWithWeakHand(SecondCallFrame& f)
{
    if (f.Done || !OppMadeTakeoutDbl() || DbledCall.By == BidLetter) return f.Ended;
    if (Auction.Contract.Level <= '2' && (TopOfEqualLongSuits() != '0' || f.LongSuitLen >= 6)) return f.Ended;
    if (!(PartnerIsPassedHand() || PartnerPassedLast(f)) || TotalPts >= 16) return f.Ended;
    DecidePass(f);
    return f.Ended;
}

bool TheirNotrumpOvercall(SecondCallFrame& f)
{
    if (f.Done || !Prefs.Advanced || OppOvercaller() == ' ' || f.SideLast.Level != '1') return f.Ended;
    const bool passedAround = f.OppLast.Level == '1' && Intervener == PartnerLetter() && LhoIsPassedHand() &&
                              RhoIsPassedHand() && IsPassedHand();
    if (!(f.OppLast.Level == '2' || passedAround) || f.OppLast.Strain != 't' || SideMadeTakeoutDbl()) return f.Ended;
    CallAfterOppOvercall();
    f.Ended = true;
    return f.Ended;
}

void NotrumpOrMinor(SecondCallFrame& f, WideChar strain)
{
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = strain;
    f.NTOvercallAnswerF = true;
}

void AnswerPartnersNotrumpOvercall(SecondCallFrame& f)
{
    // The rule may replace a chosen call, but not one this seat already made.
    if (CallAlreadyMade()) return;
    if (!IsPassedHand() || !PartnerIsPassedHand() || Intervener != PartnerLetter() || SideMadeTakeoutDbl() ||
        f.SideLast.Strain != 't')
        return;
    // A 4-3-3-3 hand counts one point more for this rule only.
    const i32 flatPoint = Shape4333() ? 1 : 0;
    TotalPts += flatPoint;
    const TCallRec& c = Auction.Contract;
    if (c.By == PartnerLetter() && c.Level == '2' && OppAgreedSuit() >= 'h' && f.LongSuitNo == 0) {
        NotrumpOrMinor(f, ClubLen >= DiamondLen ? 'c' : 'd');
    } else if (IsBalanced() && ((c.Level <= '3' && f.SideLast.Level == '2' && TotalPts >= 6) ||
                                (c.Level <= '2' && f.SideLast.Level == '1' && TotalPts >= 11))) {
        NotrumpOrMinor(f, 't');
    } else if (IsOppVul() && c.Level == '2' && f.SideLast.Level == '1' && f.OppSecond.Strain != 'b' &&
               ((TotalPts >= 9 && (Shape5332() || Is4432())) || (TotalPts >= 8 && Shape4333()))) {
        NotrumpOrMinor(f, 't');
    } else if (f.SideLast.Level == '2' && f.OppSecond.Level == '2' && OppAgreedSuit() != 'b' &&
               c.By == PartnerLetter()) {
        NotrumpOrMinor(f, ClubLen < DiamondLen ? 'd' : 'c');
    }
    TotalPts -= flatPoint;
}

} // namespace

bool MoreTakeoutDoubleAnswers(SecondCallFrame& f)
{
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        OpenersSixCardSuit,           PartnersPreemptDoubled,  NewSuitOfPassedPartnersSide,
        AfterPartnersNegativeDouble,  RaiseWeakTwoAtThreeLevel, WeakRaiseOfPartnersMajor,
        PassedHandsRaiseAfterNegativeDouble, JumpRaiseOverTheirDouble, PassWithWeakHand,
        TheirNotrumpOvercall,
    };
    for (Rule rule : kRules)
        if (rule(f)) return f.Ended;
    AnswerPartnersNotrumpOvercall(f);
    return f.Ended;
}

} // namespace kestrix
