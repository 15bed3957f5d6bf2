// The notrump responder from the first junction: the answers to a penalty
// double of the side's notrump auction, the continuations after a
// completed transfer that the opponents doubled, and the weak responder
// over an opponent's double of partner's 1NT.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix::ntr {

namespace {

TCallRec OppLastCallRec()
{
    TCallRec c;
    OppLastCall(c);
    return c;
}

bool RescueTheTransfer()
{
    if (!(TransferDoneF && OppPenaltyDoubled() && !LeadDirDbl)) return false;
    RescueAfterPenaltyDouble(R.PassAsked, R.Strain);
    if (R.PassAsked) R.PassFlag = true;
    R.Decided = true;
    return true;
}

// The penalty double of a high overcall. A double is booked and ends the
// cascade; the decision's trap pass is a call made as well.
At PenaltyDoubleOfHighOvercall()
{
    if (R.OppFirst.Level < '3' || R.OppFirst.Level == ' ') return At::Closing;
    if (IsConvOn("LebensohlF") && IsEnemyConvOn("CappellettiF") && R.OppFirst.Level == '3') return At::Closing;
    ConsiderPenaltyDouble(R.Decided);
    if (!R.Decided) return At::Closing;
    if (CallFlags[0]) {
        FinishCall();
        StoreSideFourthBid();
    }
    return At::Done;
}

bool NewSuitAfterLeadDirDouble()
{
    if (!(TransferDoneF && PenaltyDblFlag && LeadDirDbl && OppPenaltyDoubled())) return false;
    const WideChar nbs = NewBiddableSuit();
    SetStrain('1', (nbs == 'h' || nbs == 's') ? nbs : R.LongLetter);
    return true;
}

bool SecondSuitAfterPenaltyDouble()
{
    const WideChar nbs = NewBiddableSuit();
    if (!(TransferDoneF && PenaltyDblFlag && R.TopEqLong != '0' && AtLeastByRange(HCP, 13, 10, 9) && nbs != 'b'))
        return false;
    SetStrain('1', nbs);
    SetSideCallFlag();
    return true;
}

bool TransferSuitAfterPenaltyDouble()
{
    if (!(TransferDoneF && PenaltyDblFlag)) return false;
    const WideChar strain = TransferSuitOf(true);
    const i32 suit = LetterToSuit(strain);
    const i32 ldSuit = LeadDirDblBid.Suit;
    const bool ldOk = ldSuit == 0 || (ldSuit == suit && HasFirmStopper(true)) ||
                      (ldSuit != suit && (AdjPts >= 13 || HasFirmStopper(true)));
    WideChar level = '1';
    if (Len(suit) >= 6 && AtLeastByRange(AdjPts, 13, 10, 9) && ldOk) level = '4';
    else if (Len(suit) >= 5 && AtLeastByRange(AdjPts, 10, 7, 6)) level = '3';
    SetStrain(level, strain);
    return true;
}

bool TransferSuitAfterPartnersRedouble()
{
    const WideChar partner = PartnerLetter();
    if (!(Prefs.Advanced && TransferDoneF && LastDoubler == partner && Doubler == partner)) return false;
    SetStrain('1', TransferSuitOf(true));
    return true;
}

// A weak hand opposite partner's jump shift after the transfer: the spared
// hands hold exactly the named total, are balanced and have more than two
// nines and tens.
bool WeakOppositeJumpShift()
{
    auto spared = [](i32 total) { return TotalPts == total && IsBalanced() && CountNinesAndTens() > 2; };
    if (RangeIs12To14()) {
        const i32 limit = PartnerOvercalled() ? 9 : 11;
        if (AdjPts < limit && !spared(10)) return true;
    }
    if (RangeIs15To17() && AdjPts < 8 && !spared(7)) return true;
    return RangeIs16To18() && AdjPts < 7 && !spared(6);
}

// Partner has jump-shifted after the transfer. Returns the next entry, or
// Closing when the rule does not apply.
At AfterPartnersJumpShift()
{
    if (!(Prefs.Advanced && TransferDoneF && PartnerJumpShifted())) return At::Closing;
    if (WeakOppositeJumpShift()) {
        R.PassFlag = true;
        return At::ThirdJunction;
    }
    if (R.OppFirst.By == 'D' && HCP < 5 && AdjPts < 9) {
        Pass();
        return At::ThirdJunction;
    }
    TCallRec third;
    SideThirdBid(third);
    Auction.NewLevel = '1';
    R.Strain = third.Strain;
    const i32 aces = CountAces();
    const bool highAgreed = R.AgreedSuit >= 'h';
    const bool slamValues =
        AtLeastByRange(AdjPts, 19, 16, 15) || (highAgreed && HasSingletonNotHonour() && AtLeastByRange(AdjPts, 17, 14, 13));
    const bool aceHolding = aces >= 2 || (aces == 1 && (HasTrumpKing() || HasTrumpQueen()));
    if (slamValues && aceHolding && !AceAskUnsuitable()) {
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
    } else if (ContractLevelChar() <= '4' && highAgreed && AtLeastForTheRange(AdjPts, 19, 16, 15) && !HasVoid()) {
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
    } else if (ContractLevelChar() <= '4' && R.LongLen >= 6 && aces >= 1 && LongSuitTopTwo() && highAgreed &&
               R.LongLetter != R.OppFirst.Strain && AtLeastForTheRange(AdjPts, 19, 16, 15) && HasVoid()) {
        Auction.NewLevel = '6';
    }
    R.Decided = true;
    return At::ThirdJunction;
}

bool NoBrozelOrDONT() { return !IsEnemyConvOn("BrozelF") && !IsEnemyConvOn("D_O_N_TF"); }

bool TransferOverNaturalDouble()
{
    if (!(OppLastCallRec().By == 'D' && !TransferDoneF && NoBrozelOrDONT() && IsConvOn("JTBF") && SpadeLen != HeartLen &&
          (SpadeLen >= 5 || HeartLen >= 5) && AtLeastForTheRange(AdjPts, 11, 8, 7)))
        return false;
    NTTransferResponse(R.Strain);
    R.Decided = true;
    return true;
}

// ---- The weak hand over a double ----

bool CanTransferInstead()
{
    return R.LongLen >= 5 && !TransferDoneF && IsConvOn("JTBF") && (LongSuitIsMajor() || !IsConvOn("MajOnly"));
}

bool WeakHandOverDoubleApplies()
{
    const bool longToShow = R.LongLen > 0 && R.LongLetter != R.OppLast && R.LongLetter != R.OppFirst.Strain &&
                            IsConvOn("JTBF") && TransferDoneF;
    const bool equalToShow =
        R.TopEqLong != '0' && R.TopEqLong != R.OppLast && R.TopEqLong != R.OppFirst.Strain;
    if (!(longToShow || equalToShow)) return false;
    if (!(OppLastCallRec().By == 'D' && HCP < 6)) return false;
    const bool otherDefence = IsEnemyConvOn("BrozelF") || IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("AstroF") ||
                              IsEnemyConvOn("BeckerF") || IsEnemyConvOn("NaturalF") || IsEnemyConvOn("LandyF") || IsEnemyConvOn("RpstraF");
    if (!(otherDefence || !IsEnemyConvOn("D_O_N_TF"))) return false;
    if (R.LongSuit == kClubs && !(IsConvOn("JTBF") && !IsConvOn("MajOnly"))) return false;
    return !(LongSuitIsMinor() && R.LongLen < 8 && IsConvOn("JTBF") && IsConvOn("MajOnly"));
}

bool WorthShowing()
{
    if (!(R.LongLen >= 5 || R.TopEqLong != '0')) return false;
    if (RangeIs12To14() && (IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("AstroF") || IsEnemyConvOn("NaturalF"))) return true;
    if (IsEnemyConvOn("RpstraF") || IsEnemyConvOn("BeckerF") || IsEnemyConvOn("BrozelF") || IsEnemyConvOn("LandyF") ||
        IsEnemyConvOn("Transf_overF"))
        return true;
    return TotalPts >= 8 || (RangeIs16To18() && TotalPts >= 4) || (RangeIs15To17() && TotalPts >= 5);
}

bool WeakShowBecomesPass()
{
    if (R.LongSuit > 0 && TransferDoneF && R.LongLen < 6 && AtMostByRange(HCP, 9, 6, 5) && PartnerHoldsContract())
        return true;
    if (RangeIs12To14() && OpponentsHoldUndoubledOrRedoubled() && IsGameReached()) return true;
    const i32 theirs = LetterToSuit(R.OppLast);
    if (TransferDoneF && R.LongLen < 6 && AtMostByRange(AdjPts, 12, 9, 8) && PartnerOvercalled() &&
        Len(theirs) >= 2 && RankAt(theirs, 1) == kJack)
        return true;
    return TransferDoneF && RangeIs12To14() && !ContractDoubled() && R.Strain == SideTransferStrain() &&
           AtMostByRange(AdjPts, 12, 9, 8);
}

At WeakHandOverDouble()
{
    if (CanTransferInstead() || !WeakHandOverDoubleApplies()) return At::OvercallAnswers;
    if (!WorthShowing()) {
        R.PassFlag = true;
    } else {
        R.Strain = R.TopEqLong != '0' ? R.TopEqLong : R.LongLetter;
        const bool highStrain = R.Strain == 'h' || R.Strain == 's' || R.Strain == 't';
        if (!TransferDoneF && IsConvOn("JTBF") && (highStrain || !IsConvOn("MajOnly"))) return At::TransferBlock;
        if (R.LongLen >= 7 && R.LongLen + LongSuitQuality() >= 10)
            Auction.NewLevel = LongSuitIsMinor() ? '5' : '4';
        if (WeakShowBecomesPass()) R.PassFlag = true;
    }
    R.Decided = true;
    const bool oppNoFirst = R.OppFirst.By == ' ' || R.OppFirst.By == 0;
    if (R.LongLen >= 5 && oppNoFirst && !IsConvOn("JTBF") && AtLeastByRange(TotalPts, 18, 15, 14)) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    }
    return At::ThirdJunction;
}

} // namespace

At FirstJunctionRules()
{
    if (!R.Decided && RescueTheTransfer()) return At::ThirdJunction;
    if (!R.Decided) {
        const At next = PenaltyDoubleOfHighOvercall();
        if (next != At::Closing) return next;
    }
    if (R.Decided) return At::ThirdJunction;
    if (NewSuitAfterLeadDirDouble() || SecondSuitAfterPenaltyDouble() || TransferSuitAfterPenaltyDouble() ||
        TransferSuitAfterPartnersRedouble())
        return At::ThirdJunction;
    const At afterJump = AfterPartnersJumpShift();
    if (afterJump != At::Closing) return afterJump;
    if (TransferOverNaturalDouble()) return At::ThirdJunction;
    if (OppLastCallRec().By == 'D' && NoBrozelOrDONT() && !RangeIs12To14()) {
        RunOutOverNTDouble(R.Decided, R.PassFlag, R.CallMade, R.Strain);
        return R.CallMade ? At::Done : At::ThirdJunction;
    }
    return WeakHandOverDouble();
}

} // namespace kestrix::ntr
