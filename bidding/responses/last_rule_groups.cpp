// The last rule groups of the second call: answers after partner's take-out
// double and partner's three-level bids, the uncontested major raises (a
// game raise with shortness, the ace ask, Jacoby 2NT, the 3NT limit raise),
// and the hand-overs to the interference rules and the continuation.
#include "core/auction_position.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/ace_asks.h"
#include "bidding/responses/continuation.h"
#include "bidding/responses/interference_rules.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/responses/small_routines.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/responses/answer_partner.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool OpenToChoose(const SecondCallFrame& f) { return !f.Done && !PassChosenF; }
bool MajorOrNTOpening(const SecondCallFrame& f)
{
    return f.OppFirst.By == ' ' && f.SideFirst.Level == '1' &&
           (f.SideFirst.Strain == 'h' || f.SideFirst.Strain == 's' || f.SideFirst.Strain == 't');
}

// Bid, record and end.
void BidRecordAndEnd(SecondCallFrame& f)
{
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    SetSideCallFlag();
    f.Ended = true;
}

void PassAfterSidesRedouble(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || f.SideLast.By != 'Z' || OppOpenedWeakTwo() || !OppMadeTakeoutDbl() ||
        f.SideFirst.Level < '3')
        return;
    DecidePass(f);
}

void AdvancePartnersTakeoutDouble(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || f.SideLast.Strain != f.OppSecond.Strain || Intervener != PartnerLetter() ||
        Doubler != PartnerLetter() || !OppMadeTakeoutDbl())
        return;
    NewSuitNTOrCueStrain(f.Done, f.Strain);
}

bool AceAskOverPartnersPreempt(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.OppFirst.By != ' ' || f.SideLast.Level != '3' || PreemptBidder != PartnerLetter() || c.Level != '3' ||
        !IsSuitStrain(c.Strain))
        return false;
    if (HandSuitLen(CurSuit) != 1 || HandRank(CurSuit, 1) < kKing || CountAces() < 2 || f.LongSuitLen < 9) return false;
    if (LongSuitQL(f) < 12 || f.LongSuitCh <= c.Strain || AdjPts < 26 || !HasSingleton()) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || HandRank(LetterToSuit(doubleton), 1) < kKing) return false;
    StartAceAsk(f.Done, f.Strain);
    BidRecordAndEnd(f);
    SetSideAgreedSuit(f.LongSuitCh);
    return true;
}

void PartnersThreeLevelBid(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || Doubler == PartnerLetter() || f.SideLast.Level < '3' || f.SideLast.Level > '5') return;
    if (OppsFirstBidThreePlus() || f.SideLast.Strain == 't' || f.SideLast.By == 'D' || OppOpenedWeakTwo()) return;
    if (OppMadeTakeoutDbl() && f.SideFirst.Level != '3') return;
    const WideChar jump = StrongSixCardJumpStrain();
    if (jump > f.SideLast.Strain && Auction.NewLevel >= f.SideLast.Level) {
        Auction.NewLevel = '1';
        f.Strain = f.LongSuitCh;
        BidRecordAndEnd(f);
        return;
    }
    if (f.OppFirst.Level == '1' && f.OppFirst.Strain == 't' && f.OppSecond.By == ' ' && f.SideLast.Level == '3' &&
        IsConvOn("BrozelF")) {
        Def1NTContinuation(f.PassWantedF, f.Strain);
        if (!f.PassWantedF) f.Ended = true;
        else DecidePass(f);
        return;
    }
    if (AceAskOverPartnersPreempt(f)) return;
    AnswerPartnerBid();
    f.Ended = true;
}

void SpadesAfterPartnersDouble(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || Doubler != PartnerLetter() || DbledCall.By != BidLetter || DbledCall.Strain >= 'h') return;
    if (f.OppSecond.By == ' ' || f.SideLast.Strain != 'h' || SpadeLen < 4 || f.LenInSideLastSuit >= 4) return;
    f.Strain = 's';
    SpecialCallF = true;
    LevelFixedF = true;
    f.Done = true;
}

void LongSuitAfterPartnersHighOpening(SecondCallFrame& f)
{
    const WideChar by = Auction.Contract.By;
    if (!OpenToChoose(f) || (f.SideFirst.Level != '3' && f.SideFirst.Level != '4') || f.SideFirst.By != PartnerLetter())
        return;
    if (OppOpenedWeakTwo() || f.OppSecond.Strain == ' ' || f.SideLast.Strain == 't') return;
    if (by == PartnerLetter() || by == 'D' || by == 'Z' || by == BidLetter) return;
    if (f.LongSuitLen < 6 || LenInSideFirstBidSuit() >= 2 || HandRank(f.LongSuitNo, 4) != kJack) return;
    f.Strain = f.LongSuitCh;
    SpecialCallF = true;
    LevelFixedF = true;
    f.Done = true;
}

void NotrumpAfterPartnersJumpShift(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || Auction.Contract.Level != '3' || HCP < 12 || f.SideFirst.Level > '3' || OppOpenedWeakTwo())
        return;
    if (f.OppSecond.Strain == ' ' || f.OppSecond.Strain == f.OppLastSuitCh || f.SideLast.Strain == 't') return;
    if (Doubler == BidLetter || !PartnerJumpShifted() || SideRound() != 1 || !OppMadeTakeoutDbl() || NegDoubler != ' ')
        return;
    if (HasVoid() || !HasStopper(LetterToSuit(f.OppSecond.Strain)) || !HasStopper(f.OppLastSuitNo)) return;
    f.Strain = 't';
    SpecialCallF = true;
    LevelFixedF = true;
    f.Done = true;
}

void PassOverHighOpening(SecondCallFrame& f)
{
    if (!OpenToChoose(f) || f.SideFirst.Level < '3') return;
    if (OppOpenedWeakTwo() && f.OppFirst.Strain != 'c') return;
    if (f.OppSecond.Strain == ' ' || f.SideLast.Strain == 't') return;
    if (OppsFirstBidThreePlus() && f.SideLast.Level == '3') return;
    DecidePass(f);
}

void GameRaiseWithShortness(SecondCallFrame& f)
{
    if (f.Done || !MajorOrNTOpening(f) || HCP >= 10 || f.LenInSideLastSuit < 5) return;
    if (!(HasVoid() || HasSingleton()) || TwoOrMoreVoids() || TwoOrMoreSingletons()) return;
    Auction.NewLevel = '4';
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
}

void AceAskWithSupport(SecondCallFrame& f)
{
    if (f.Done || !MajorOrNTOpening(f) || f.SideFirst.By != PartnerLetter() || IsPassedHand() || AdjPts < 20) return;
    if (f.LenInSideLastSuit < 5 || HasVoid()) return;
    const bool kingOfSuit = HandRank(CurSuit, 1) == kKing || HandRank(CurSuit, 2) == kKing;
    if (!(CountAces() >= 2 || (CountAces() == 1 && kingOfSuit))) return;
    StartAceAsk(f.Done, f.Strain);
}

void JacobyTwoNotrump(SecondCallFrame& f)
{
    if (f.Done || !IsConvOn("Jacoby2NT") || !MajorOrNTOpening(f) || IsPassedHand()) return;
    if (!(AdjPts >= 13 || (AdjPts == 12 && HasDoubleton())) || HCP < 11 || f.LenInSideLastSuit < 4 || AdjPts >= 20) return;
    Auction.NewLevel = '2';
    f.Strain = 't';
    MarkJumpShift('t');
    SetSideAgreedSuit(f.SideFirst.Strain);
    SetSideFlag(true);
    if (Prefs.AJacoby2NT) Jacoby2NTAlert = true;
    f.Done = true;
}

void ThreeNotrumpLimitRaise(SecondCallFrame& f)
{
    if (f.Done || !Prefs.Advanced || !IsConvOn("LmtRF") || IsConvOn("ACOLF") || f.OppFirst.By != ' ' || IsConvOn("Jacoby2NT")) return;
    if (f.SideFirst.Level != '1' || f.LenInSideLastSuit < 4 || !MajorOrNTOpening(f) || Auction.Contract.Level != '1')
        return;
    if (!(AdjPts >= 13 || (AdjPts == 12 && Shape4333())) || HCP < 13 || HCP > 16) return;
    Auction.NewLevel = '3';
    f.Strain = 't';
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideFlag(true);
    SetSideAgreedSuit(f.SideFirst.Strain);
    f.Done = true;
}

bool NothingChosen(const SecondCallFrame& f) { return !f.Done && !f.CallMadeF && !f.PassWantedF; }

void InterferenceRules(SecondCallFrame& f)
{
    if (!NothingChosen(f)) return;
    OvercallInterferenceRules(f.LenInSideLastSuit, f.PreemptRulesNoCallF, f.Done, f.OwnLevelF, f.RaiseMadeF,
                              f.CallMadeF, f.PassWantedF, f.Strain);
    if (f.CallMadeF) f.Ended = true;
    else if (f.PassWantedF) DecidePass(f);
}

// The balanced minor hand that goes straight to the completion.
bool ShortCutToCompletion(const SecondCallFrame& f)
{
    if (!NothingChosen(f) || f.OppLastSuitCh != ' ' || TotalPts < 13 || TotalPts > 15) return false;
    const bool support = (f.LenInSideLastSuit >= 4 && (CurSuit == kClubs || CurSuit == kDiamonds)) ||
                         (f.LenInSideLastSuit >= 3 && CurSuit <= kHearts);
    return support && f.StopperCount >= 3 && Shape5332() && (ClubLen == 5 || DiamondLen == 5);
}

void Continuation(SecondCallFrame& f)
{
    if (!NothingChosen(f) || f.PenaltyDoubleMadeF || PassChosenF) return;
    SecondCallContinuation(f.StopperCount, f.Done, f.ContF9, f.OwnLevelF, f.RaiseMadeF, f.PassWantedF, f.CallMadeF,
                           f.NTOvercallAnswerF, f.Strain);
    if (f.CallMadeF) f.Ended = true;
    else if (f.PassWantedF) DecidePass(f);
}

} // namespace

bool LastRuleGroups(SecondCallFrame& f)
{
    PassAfterSidesRedouble(f);
    AdvancePartnersTakeoutDouble(f);
    PartnersThreeLevelBid(f);
    if (f.Ended) return f.Ended;
    SpadesAfterPartnersDouble(f);
    LongSuitAfterPartnersHighOpening(f);
    NotrumpAfterPartnersJumpShift(f);
    PassOverHighOpening(f);
    // The rules below read the suit of the side's first bid (a side with no
    // first bid leaves the cursor where it was).
    if (SideFirstBidSuit() >= 0) CurSuit = SideFirstBidSuit();
    GameRaiseWithShortness(f);
    AceAskWithSupport(f);
    JacobyTwoNotrump(f);
    ThreeNotrumpLimitRaise(f);
    InterferenceRules(f);
    if (f.Ended || ShortCutToCompletion(f)) return f.Ended;
    Continuation(f);
    return f.Ended;
}

} // namespace kestrix
