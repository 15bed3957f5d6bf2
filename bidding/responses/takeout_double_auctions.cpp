// Auctions in which partner redoubled the opponents' take-out double, the
// six-card major over their 3NT opening, the Truscott notrump answer, and
// the pre-emptive and limited raises of partner's major.
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/responses/small_routines.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Partner redoubled the opponents' take-out or negative double.
bool PartnerRedoubledTheirDouble() { return Doubler == PartnerLetter() && OppMadeTakeoutDbl(); }
bool PartnerCalledAStrain(const SecondCallFrame& f) { return IsCallStrainLetter(f.SideLast.Strain); }
bool PartnersMajor(const SecondCallFrame& f) { return f.SideLast.Strain >= 'h' && f.SideLast.Strain != 't'; }
bool PartnerHoldsAgreedGame()
{
    return Auction.Contract.By == PartnerLetter() && SideAgreedSuit() == Auction.Contract.Strain && IsGameReached();
}

void AfterPartnersRedouble(SecondCallFrame& f)
{
    if (f.Done || !PartnerRedoubledTheirDouble() || !TkOutDblMade) return;
    if (PartnerCalledAStrain(f)) {
        TkOutDblMade = false;
        return;
    }
    if (RhoHasPassed()) return;
    if (TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0') {
        ResetSideRound();
        PassBid();
        CountPass();
        f.Ended = true;
        return;
    }
    Auction.NewLevel = '1';
    f.Strain = SecondFiveCardSuit();
    f.Done = true;
    ClearSideCallFlag();
}

void AnswerPartnersCueBid(SecondCallFrame& f)
{
    if (f.Done || f.OppSecond.Strain != f.OppLastSuitCh || DbledCall.By != BidLetter) return;
    if (!PartnerRedoubledTheirDouble() || !PartnerCalledAStrain(f) || f.LenInSideLastSuit < 4) return;
    if (f.SideLast.Strain != f.OppLastSuitCh || Auction.Contract.By != PartnerLetter()) return;
    Auction.NewLevel = '1';
    const WideChar nb = NewBiddableSuit();
    if (f.LongSuitNo > 0 && f.LongSuitCh != f.OppLastSuitCh) f.Strain = f.LongSuitCh;
    else if (!HasVoid() && StopsOppSuit(true)) f.Strain = 't';
    else if (nb != 'b' && nb != f.OppLastSuitCh) f.Strain = nb;
    else f.Strain = f.SideFirst.Strain;
    f.Done = true;
}

void PassPartnersGame(SecondCallFrame& f)
{
    if (f.Done || f.SideFirst.By != BidLetter || f.SideFirst.Level != '1' || !PartnerRedoubledTheirDouble()) return;
    if (!PartnerCalledAStrain(f) || f.SideLast.Strain == f.OppLastSuitCh || !PartnerHoldsAgreedGame()) return;
    DecidePass(f);
}

// The level of the raise after partner's redouble; true when the seat
// passes instead.
void RaiseLevelAfterRedouble(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const bool weak = (AdjPts < 15 && c.Level >= '2') ||
                      !(AdjPts >= 17 || c.Level <= '3' || f.SideLast.Strain >= 'h' || IsConvOn("ModernTkOutResponseF"));
    if (DbledCall.By == BidLetter && weak && SideAgreedSuit() == f.SideLast.Strain) {
        DecidePass(f);
        return;
    }
    if (AdjPts >= 15 && c.Strain <= f.SideLast.Strain && !(c.By == PartnerLetter() && c.Level >= '3')) {
        SetLevelAboveContract(2);
        MarkSideJumpBid();
        return;
    }
    const bool opened = f.SideFirst.By == BidLetter;
    if (NegDoubler == ' ' && opened && AdjPts < 18 && c.By == PartnerLetter() && c.Level == '5') {
        DecidePass(f);
        return;
    }
    const bool otherMajorHeld =
        (f.SideFirst.Strain == 'h' && (SuitOfLength(0) == 's' || HasStopper(kSpades))) ||
        (f.SideFirst.Strain == 's' && (SuitOfLength(0) == 'h' || HasStopper(kHearts)));
    if (NegDoubler == ' ' && Doubler == PartnerLetter() && c.Level == '3' && opened &&
        f.SideLast.Strain == f.SideFirst.Strain && AdjPts >= 15 && f.LenInSideLastSuit >= 5 && OppMadeTakeoutDbl() &&
        !IsConvOn("ModernTkOutResponseF") && f.SideLast.By == PartnerLetter() && OppAgreedSuit() != 'b' && otherMajorHeld) {
        Auction.NewLevel = '1';
        return;
    }
    if (NegDoubler == ' ' && opened && HCP < 15 && c.By == PartnerLetter() && c.Level == '3') {
        DecidePass(f);
        return;
    }
    Auction.NewLevel = '1';
}

void RaiseAfterRedouble(SecondCallFrame& f)
{
    if (f.Done || !PartnerRedoubledTheirDouble() || !PartnerCalledAStrain(f)) return;
    if (f.SideLast.Strain == f.OppLastSuitCh || f.LenInSideLastSuit < 4 || PartnerHoldsAgreedGame()) return;
    f.Done = true;
    RaiseLevelAfterRedouble(f);
    f.Strain = f.SideLast.Strain;
    f.RaiseMadeF = true;
    SetSideAgreedSuit(f.Strain);
}

void OverTheirThreeNotrumpOpening(SecondCallFrame& f)
{
    if (f.Done || !IsEnemyConvOn("TwoWeakBidF") || !Prefs.Advanced || Auction.Contract.By == BidLetter) return;
    if (OppThreeNTBidder() == 'b') return;
    if (!(f.SideFirst.Level == '1' || f.SideFirst.By == 'D' || f.SideFirst.Level == ' ')) return;
    SixCardMajorOrPassResponse(f.PassWantedF, f.Done, f.Strain);
    if (f.PassWantedF) DecidePass(f);
    else if (f.Strain != 'b' && f.Done) f.RaiseMadeF = true;
}

void PassPartnersThreeLevelSuitOverThreeNT(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Level != '3' || f.SideLast.Strain == 't') return;
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain != 't') return;
    if (f.SideLast.By != f.SideFirst.By || f.SideFirst.By != PartnerLetter()) return;
    if (Auction.Contract.Level != '3' || Auction.Contract.Strain != 't' || f.LongSuitLen >= 7) return;
    if (f.LongSuitCh != f.SideLast.Strain || !(IsConvOn("BrozelF") || IsConvOn("Transf_overF"))) return;
    DecidePass(f);
}

void TruscottNotrump(SecondCallFrame& f)
{
    if (f.Done || NegDoubler != ' ' || f.SideFirst.Strain == 't' || Auction.Contract.Level != '1') return;
    if (PartnerIsPassedHand() || IsPassedHand() || Doubler == PartnerLetter() || !OppMadeTakeoutDbl()) return;
    if (!PartnersMajor(f) || f.LenInSideLastSuit < 4 || !IsConvOn("ModernTkOutResponseF") || AdjPts < 13 || AdjPts >= 16)
        return;
    f.Strain = 't';
    Auction.NewLevel = '3';
    SetSideAgreedSuit(f.SideLast.Strain);
    SetSideCallFlag();
    f.Done = true;
    if (Prefs.ATruscott) TruscottAlert = true;
}

// True when the raise was made (the passed-hand raise is then skipped).
bool PreemptiveRaise(SecondCallFrame& f)
{
    if (f.Done || f.SideFirst.Strain == 't' || Auction.Contract.Level >= '4') return false;
    if (PartnerIsPassedHand() || IsPassedHand() || Doubler == PartnerLetter() || SideOpenedStrongTwo()) return false;
    if (!(OppMadeTakeoutDbl() || (AdjPts < 6 && !SideMadeTakeoutDbl()))) return false;
    if (!PartnersMajor(f) || f.LenInSideLastSuit < 5 || MichaelsBidder == PartnerLetter()) return false;
    const bool overTheirNT = f.OppFirst.Level == '1' && f.OppFirst.Strain == 't' &&
                             Auction.Contract.By == PartnerLetter() && Auction.Contract.Level == '3' &&
                             (IsConvOn("BrozelF") || IsConvOn("Transf_overF")) && !OppMadeTakeoutDbl();
    if (overTheirNT) return false;
    f.Done = true;
    if (PreemptBidder == PartnerLetter() && !IsSideVul()) {
        Auction.NewLevel = '5';
    } else if (f.SideFirst.Level == '1' && !IsEnemyConvOn("int_OvercallF") && f.OppFirst.Level == '2' &&
               f.LenInSideLastSuit == 5 && AdjPts < 5) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (NegDoubler == ' ' && OppMadeTakeoutDbl() && !HasVoid() && !HasSingleton() && f.LenInSideLastSuit < 6) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (SideOvercaller() == PartnerLetter() && AdjPts < 8) {
        Auction.NewLevel = '1';
    } else {
        Auction.NewLevel = '4';
    }
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    f.OwnLevelF = true;
    SpecialCallF = true;
    return true;
}

void PassedHandRaiseOverTheirDouble(SecondCallFrame& f)
{
    if (f.Done || f.SideFirst.Strain == 't' || Auction.Contract.Level >= '3') return;
    if (PartnerIsPassedHand() || !IsPassedHand() || !LhoIsPassedHand() || Doubler == PartnerLetter()) return;
    if (!OppMadeTakeoutDbl() || !PartnersMajor(f) || f.LenInSideLastSuit < 4 || AdjPts >= 10 || SideOpenedWeakTwo())
        return;
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    if (f.LenInSideLastSuit >= 7 || (f.LenInSideLastSuit == 6 && HandRank(CurSuit, 1) >= kQueen)) Auction.NewLevel = '4';
    LevelFixedF = true;
}

} // namespace

bool TakeoutDoubleAuctions(SecondCallFrame& f)
{
    AfterPartnersRedouble(f);
    if (f.Ended || f.PenaltyDoubleMadeF) return f.Ended;
    LaterRoundF = false;
    AnswerPartnersCueBid(f);
    PassPartnersGame(f);
    RaiseAfterRedouble(f);
    OverTheirThreeNotrumpOpening(f);
    PassPartnersThreeLevelSuitOverThreeNT(f);
    TruscottNotrump(f);
    if (!PreemptiveRaise(f)) PassedHandRaiseOverTheirDouble(f);
    f.StopperCount = CountStoppedSuits(false);
    return f.Ended;
}

} // namespace kestrix
