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

namespace kestrix::ntr {

namespace {

bool EnemyOn(const char* key) { return IsEnemyConvOn(key); }
bool On(const char* key) { return IsConvOn(key); }

TCallRec OppLastCallRec()
{
    TCallRec c;
    OppLastCall(c);
    return c;
}

bool HeldByOpponent()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != BidLetter && by != 'D';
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
    if (On("LebensohlF") && EnemyOn("CappellettiF") && R.OppFirst.Level == '3') return At::Closing;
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
    if (!(TransferDoneF && PenaltyDblFlag && R.TopEqLong != '0' && AtLeast(HCP, 13, 10, 9) && nbs != 'b'))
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
    if (Len(suit) >= 6 && AtLeast(AdjPts, 13, 10, 9) && ldOk) level = '4';
    else if (Len(suit) >= 5 && AtLeast(AdjPts, 10, 7, 6)) level = '3';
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
    if (Range12()) {
        const i32 limit = PartnerIsOvercaller() ? 9 : 11;
        if (AdjPts < limit && !spared(10)) return true;
    }
    if (Range15() && AdjPts < 8 && !spared(7)) return true;
    return Range16() && AdjPts < 7 && !spared(6);
}

bool SingletonNotHonour() { return HasSingleton() && !HasSingletonKQJ(); }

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
        AtLeast(AdjPts, 19, 16, 15) || (highAgreed && SingletonNotHonour() && AtLeast(AdjPts, 17, 14, 13));
    const bool aceHolding = aces >= 2 || (aces == 1 && (HasTrumpKing() || HasTrumpQueen()));
    if (slamValues && aceHolding && !AceAskUnsuitable()) {
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
    } else if (CLevel() <= '4' && highAgreed && ByRange(AdjPts, 19, 16, 15) && !HasVoid()) {
        StartAceAsk(R.Decided, R.Strain);
        ClearSideNTAuction();
    } else if (CLevel() <= '4' && R.LongLen >= 6 && aces >= 1 && LongSuitTopTwo() && highAgreed &&
               R.LongLetter != R.OppFirst.Strain && ByRange(AdjPts, 19, 16, 15) && HasVoid()) {
        Auction.NewLevel = '6';
    }
    R.Decided = true;
    return At::ThirdJunction;
}

bool NoBrozelOrDONT() { return !EnemyOn("BrozelF") && !EnemyOn("D_O_N_TF"); }

bool TransferOverNaturalDouble()
{
    if (!(OppLastCallRec().By == 'D' && !TransferDoneF && NoBrozelOrDONT() && On("JTBF") && SpadeLen != HeartLen &&
          (SpadeLen >= 5 || HeartLen >= 5) && ByRange(AdjPts, 11, 8, 7)))
        return false;
    NTTransferResponse(R.Strain);
    R.Decided = true;
    return true;
}

// ---- The weak hand over a double ----

bool CanTransferInstead()
{
    return R.LongLen >= 5 && !TransferDoneF && On("JTBF") && (LongSuitIsMajor() || !On("MajOnly"));
}

bool WeakHandOverDoubleApplies()
{
    const bool longToShow = R.LongLen > 0 && R.LongLetter != R.OppLast && R.LongLetter != R.OppFirst.Strain &&
                            On("JTBF") && TransferDoneF;
    const bool equalToShow =
        R.TopEqLong != '0' && R.TopEqLong != R.OppLast && R.TopEqLong != R.OppFirst.Strain;
    if (!(longToShow || equalToShow)) return false;
    if (!(OppLastCallRec().By == 'D' && HCP < 6)) return false;
    const bool otherDefence = EnemyOn("BrozelF") || EnemyOn("CappellettiF") || EnemyOn("AstroF") ||
                              EnemyOn("BeckerF") || EnemyOn("NaturalF") || EnemyOn("LandyF") || EnemyOn("RpstraF");
    if (!(otherDefence || !EnemyOn("D_O_N_TF"))) return false;
    if (R.LongSuit == kClubs && !(On("JTBF") && !On("MajOnly"))) return false;
    return !(LongSuitIsMinor() && R.LongLen < 8 && On("JTBF") && On("MajOnly"));
}

bool WorthShowing()
{
    if (!(R.LongLen >= 5 || R.TopEqLong != '0')) return false;
    if (Range12() && (EnemyOn("CappellettiF") || EnemyOn("AstroF") || EnemyOn("NaturalF"))) return true;
    if (EnemyOn("RpstraF") || EnemyOn("BeckerF") || EnemyOn("BrozelF") || EnemyOn("LandyF") ||
        EnemyOn("Transf_overF"))
        return true;
    return TotalPts >= 8 || (Range16() && TotalPts >= 4) || (Range15() && TotalPts >= 5);
}

bool WeakShowBecomesPass()
{
    if (R.LongSuit > 0 && TransferDoneF && R.LongLen < 6 && AtMostByRange(HCP, 9, 6, 5) && PartnerHoldsContract())
        return true;
    if (Range12() && HeldByOpponent() && IsGameReached()) return true;
    const i32 theirs = LetterToSuit(R.OppLast);
    if (TransferDoneF && R.LongLen < 6 && AtMostByRange(AdjPts, 12, 9, 8) && PartnerIsOvercaller() &&
        Len(theirs) >= 2 && Rank(theirs, 1) == kJack)
        return true;
    return TransferDoneF && Range12() && !ContractDoubled() && R.Strain == SideTransferStrain() &&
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
        if (!TransferDoneF && On("JTBF") && (highStrain || !On("MajOnly"))) return At::TransferBlock;
        if (R.LongLen >= 7 && R.LongLen + LongSuitQuality() >= 10)
            Auction.NewLevel = LongSuitIsMinor() ? '5' : '4';
        if (WeakShowBecomesPass()) R.PassFlag = true;
    }
    R.Decided = true;
    const bool oppNoFirst = R.OppFirst.By == ' ' || R.OppFirst.By == 0;
    if (R.LongLen >= 5 && oppNoFirst && !On("JTBF") && AtLeast(TotalPts, 18, 15, 14)) {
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
    if (OppLastCallRec().By == 'D' && NoBrozelOrDONT() && !Range12()) {
        RunOutOverNTDouble(R.Decided, R.PassFlag, R.CallMade, R.Strain);
        return R.CallMade ? At::Done : At::ThirdJunction;
    }
    return WeakHandOverDouble();
}

} // namespace kestrix::ntr
