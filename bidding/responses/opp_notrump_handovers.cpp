// Over the opponents' 1NT: the answer to partner's ace ask, partner's
// double of 1NT and the hand-overs to the notrump defence.
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/slam/entries.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool OppsOpened1NT(const SecondCallFrame& f) { return f.OppFirst.Level == '1' && f.OppFirst.Strain == 't'; }
bool SideLastDoubled(const SecondCallFrame& f) { return f.SideLast.By == 'D'; }
bool BrozelOrDONT() { return IsConvOn("BrozelF") || IsConvOn("D_O_N_TF"); }

// Signs that the notrump defence made the call: a strain chosen, the
// opponents' call doubled by this turn, or this seat's pass recorded.
bool DefenceMadeTheCall(const SecondCallFrame& f, bool acceptRedoubled)
{
    if (IsCallStrainLetter(f.Strain)) return true;
    const TCallRec& c = Auction.Contract;
    const bool doubled = c.By == 'D' || (acceptRedoubled && c.By == 'Z');
    if (c.Level == f.OppLast.Level && c.Strain == f.OppLast.Strain && doubled && f.OppLast.By != 'D') return true;
    const RecordedCall* last = LastRecordedCall();
    return last && last->Level == 'P' && last->By == BidLetter;
}

// Hands the call to the notrump defence: it made the call (the decider
// ends) unless it asks for a pass.
void DefenceOrPass(SecondCallFrame& f)
{
    Def1NTContinuation(f.PassWantedF, f.Strain);
    if (f.PassWantedF) DecidePass(f);
    else f.Ended = true;
}

bool AnswerPartnersAceAsk(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || Doubler != PartnerLetter() || !OppMadeTakeoutDbl() || c.Strain != 't' || c.Level != '4') return false;
    if (BlackwoodAsker != PartnerLetter() || DbledCall.Level != '1' || DbledCall.Strain < 'h' ||
        DbledCall.By != BidLetter)
        return false;
    AnswerAceAsk();
    f.Ended = true;
    return true;
}

bool PassedHandAfterPartnersTwoLevelDouble(SecondCallFrame& f)
{
    if (IsConvOn("JTBF") || f.Done || !SideLastDoubled(f) || f.SideLast.Strain == 't' || f.SideLast.Level != '2') return false;
    if (!OppsOpened1NT(f) || LeadDirDbl || OppOvercaller() != ' ' || !IsPassedHand()) return false;
    AnswerPartnerTkOutDbl();
    f.Ended = true;
    return true;
}

bool PassedHandsAfterTheirTransfer(SecondCallFrame& f)
{
    if (!TransferDoneF || f.Done || f.SideLast.Level != '3' || !OppsOpened1NT(f) || LeadDirDbl) return false;
    if (Auction.Contract.By != f.SideLast.By || OppOvercaller() != ' ') return false;
    OppThirdBid(f.CallBuf);
    if (f.CallBuf.Strain != f.SideLast.Strain || !IsPassedHand() || !PartnerIsPassedHand() || !OppFirstBidByRHO())
        return false;
    AnswerPartnerTkOutDbl();
    f.Ended = true;
    return true;
}

bool LongSuitOverRedouble(SecondCallFrame& f)
{
    if (f.Done || !OppsOpened1NT(f) || LeadDirDbl || !SideLastDoubled(f) || Auction.Contract.By != 'Z') return false;
    const bool longSuit = f.LongSuitLen >= 7 || (f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 2) >= kJack);
    if (!longSuit || OppOvercaller() != ' ' || IsConvOn("BrozelF")) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return false;  // the later rules stand aside while Done is set
}

// Partner's double of 1NT with a conventional defence: a long suit, or the
// defence's own continuation.
void PartnersDoubleWithDefence(SecondCallFrame& f)
{
    if (f.Done || !OppsOpened1NT(f) || LeadDirDbl || !SideLastDoubled(f) || Auction.Contract.By == 'Z') return;
    if (OppOvercaller() != ' ' || !(IsConvOn("BrozelF") || IsConvOn("CappellettiF") || IsConvOn("D_O_N_TF"))) return;
    const TCallRec& c = Auction.Contract;
    if (IsPassedHand() && f.OppSecond.By != ' ' && c.Level == '2' && f.OppSecond.Strain != 't' && !TransferDoneF) return;
    if (IsPassedHand() && PartnerIsPassedHand() && c.Level <= '3' && f.SideLast.Level == '2' &&
        f.OppSecond.Strain != 't' && f.OppSecond.By != ' ' && TransferDoneF)
        return;
    if (c.Level == '1' && f.LongSuitNo > 0 && IsEnemyConvOn("T12_14") && LhoIsPassedHand() && !RhoIsPassedHand() &&
        IsPassedHand() && !PartnerIsPassedHand() &&
        (HCP >= 9 || (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 1) >= kJack)) && Intervener == PartnerLetter() &&
        !IsConvOn("ACOLF")) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
        return;
    }
    if (IsEnemyConvOn("T12_14") && SideMadeTakeoutDbl()) return;
    DefenceOrPass(f);
}

// True when the cascade goes on with the redoubled-defence rule.
bool LongSuitAgainstTransfer(SecondCallFrame& f)
{
    if (f.Done || !OppsOpened1NT(f) || LeadDirDbl || !SideLastDoubled(f) || Auction.Contract.By == 'Z' ||
        OppOvercaller() != ' ')
        return false;
    if (BrozelOrDONT() && IsEnemyConvOn("JTBF") && TransferPendingF && f.LongSuitLen >= 7 && LongSuitQL(f) >= 9 &&
        OppTransferSuit() != f.LongSuitNo) {
        DefenceOrPass(f);
        return true;
    }
    if (IsConvOn("BrozelF") && IsEnemyConvOn("JTBF") && TransferPendingF) {
        DecidePass(f);
        return true;
    }
    return false;
}

void GameRaiseAfterTheirTransfer(SecondCallFrame& f)
{
    if (f.Done || f.LenInSideLastSuit < 3 || AdjPts < 10 || f.SideLast.Level >= '3' || !OppsOpened1NT(f)) return;
    if (f.SideLast.By != PartnerLetter() || OppOvercaller() != ' ' || !TransferDoneF || OppRound() <= 0) return;
    if (SideOvercaller() != PartnerLetter() || !IsPassedHand() || !PartnerIsPassedHand() || SideRound() != 1) return;
    if (AdjPts >= 16 && f.SideLast.Strain < 'h') {
        Auction.NewLevel = '5';
    } else if (AdjPts >= 13) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    f.OwnLevelF = true;
    LevelFixedF = true;
}

bool ConventionalOvercallEntry()
{
    const i32 oppRound = OppRound();
    return (IsConvOn("AstroF") && oppRound < 2) || IsConvOn("BrozelF") || (IsConvOn("RpstraF") && oppRound < 2) ||
           (IsConvOn("BeckerF") && oppRound < 2) || IsConvOn("CappellettiF") || IsConvOn("LandyF") || IsConvOn("D_O_N_TF") ||
           IsConvOn("Transf_overF");
}

void PartnersConventionalOvercall(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Level >= '3' || !OppsOpened1NT(f) || f.SideLast.By != PartnerLetter()) return;
    if (OppOvercaller() != ' ') return;
    const bool astroAfterDouble = IsConvOn("AstroF") && f.OppLast.By == 'D';
    if (!ConventionalOvercallEntry() && !astroAfterDouble) return;
    if (Intervener == PartnerLetter() && f.SideLast.Level == '2' && f.SideLast.Strain == 't') return;
    if (TransferDoneF && OppRound() > 0 && SideOvercaller() == PartnerLetter() && IsPassedHand() &&
        PartnerIsPassedHand() && SideRound() == 1)
        return;
    if (OppUsedStayman()) return;
    if (IsPassedHand() && IsEnemyConvOn("JTBF") && TransferPendingF && OppRound() > 1) return;
    Def1NTContinuation(f.PassWantedF, f.Strain);
    if (f.PassWantedF) DecidePass(f);
    else if (DefenceMadeTheCall(f, true)) f.Ended = true;
}

void RedoubledDefence(SecondCallFrame& f)
{
    if (f.Done || !OppsOpened1NT(f) || Auction.Contract.By != 'Z' || !SideLastDoubled(f) || OppOvercaller() != ' ' ||
        !BrozelOrDONT())
        return;
    f.SkipOwnActionOverNT = true;
    Def1NTContinuation(f.PassWantedF, f.Strain);
    if (!f.PassWantedF && DefenceMadeTheCall(f, false)) {
        f.Ended = true;
        return;
    }
    if (f.PassWantedF) DecidePass(f);
}

void CappellettiClubsDoubled(SecondCallFrame& f)
{
    if (f.Done || !IsConvOn("CappellettiF") || f.LongSuitNo <= 0 || Auction.Contract.By != 'D') return;
    if (f.SideFirst.Strain != 'c' || f.SideFirst.By == BidLetter || !OppsOpened1NT(f) || f.SideLast.Strain != 'b' ||
        OppOvercaller() != ' ')
        return;
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.OwnLevelF = true;
    f.SkipOwnActionOverNT = true;
}

} // namespace

bool OppNotrumpHandOvers(SecondCallFrame& f)
{
    if (AnswerPartnersAceAsk(f) || PassedHandAfterPartnersTwoLevelDouble(f) || PassedHandsAfterTheirTransfer(f)) return f.Ended;
    LongSuitOverRedouble(f);
    PartnersDoubleWithDefence(f);
    if (f.Ended) return f.Ended;
    if (!LongSuitAgainstTransfer(f)) {
        GameRaiseAfterTheirTransfer(f);
        PartnersConventionalOvercall(f);
        if (f.Ended) return f.Ended;
    } else if (f.Ended) {
        return f.Ended;
    }
    RedoubledDefence(f);
    if (f.Ended) return f.Ended;
    CappellettiClubsDoubled(f);
    return f.Ended;
}

} // namespace kestrix
