// The notrump side's fourth call when the opponents' first bid and
// responder's first bid share a strain: responder doubled their bid (the
// double is booked with the doubled contract) or bid their strain. A chain:
// the first entry whose condition holds is followed; a few entries fall
// through to the next when their inner test fails.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/notrump_range_rules.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

constexpr auto& Bid = FourthBid;
constexpr auto& BidAt = FourthBidAt;
constexpr auto& PassRecordKept = FourthPassRecordKept;

// x >= a, or x >= b when the side plays no weak notrump.
bool SeatIsOpener(const TNTFourth& v) { return BidLetter == v.OpenBid.By; }
bool PartnerIsOpener(const TNTFourth& v) { return PartnerLetter() == v.OpenBid.By; }
bool TheirFirstReal(const TNTFourth& v) { return v.OppFirst.By != ' ' && v.OppFirst.By != 'D'; }
i32 SuitLen(WideChar strain) { return IsSuitStrain(strain) ? HandSuitLen(LetterToSuit(strain)) : -1; }

// Two aces, or one with the king of the suit first or second.
bool AcesFor(i32 suit)
{
    return CountAces() >= 2 ||
           (CountAces() == 1 && IsSuit(suit) && (HandRank(suit, 1) == kKing || HandRank(suit, 2) == kKing));
}

void AskAces(TNTFourth& v)
{
    SetSideAgreedSuit(v.LastCall.Strain);
    StartAceAsk(v.Decided, v.Strain);
    MakeBid(v.Strain);
    v.Decided = true;
}

// The six-level major of the first two entries.
bool SlamInMajor(const TNTFourth& v, WideChar major)
{
    const i32 s = LetterToSuit(major);
    bool theirs = StrainIsBlank(v.OppFirst);
    if (!theirs && IsSuitStrain(v.OppFirst.Strain))
        theirs = HandRank(LetterToSuit(v.OppFirst.Strain), 1) == kAce &&
                 (IsEnemyConvOn("BrozelF") || IsEnemyConvOn("NaturalF") || IsEnemyConvOn("D_O_N_TF"));
    return HandSuitLen(s) >= 6 && HandRank(s, 2) >= kTen && v.LastCall.Level == '3' && HasVoid() && theirs &&
           AcesFor(s) && AtLeastOrStrongRange(AdjPts, 18, 15);
}

bool OpenerHearts(TNTFourth& v)
{
    if (v.LastCall.Strain != 'h' || ContractLevel() >= 4) return false;
    Auction.NewLevel = '1';
    if (SlamInMajor(v, 'h')) {
        SetSideAgreedSuit('h');
        BidAt(v, '6', 'h');
    } else if (HeartLen >= 4) {
        BidAt(v, '4', 'h');
    } else if (SpadeLen >= 6) {
        Bid(v, 's');
    } else {
        Bid(v, 't');
    }
    return true;
}

bool OpenerSpades(TNTFourth& v)
{
    if (v.LastCall.Strain != 's' || ContractLevel() >= 4) return false;
    Auction.NewLevel = '1';
    const bool stopped = StopsOppSuit(true);
    const i32 top = IsSuit(SuitOfCallOrNone(v.LastCall)) ? HandRank(SuitOfCallOrNone(v.LastCall), 1) : 0;
    if (SlamInMajor(v, 's')) {
        SetSideAgreedSuit('s');
        BidAt(v, '6', 's');
    } else if (SpadeLen >= 4 || (SpadeLen == 3 && TransferDoneF && SeatIsOpener(v))) {
        SetSideAgreedSuit('s');
        BidAt(v, '4', 's');
    } else if (PartnerIsOpener(v) && v.Agreed == 'b' && AtLeastByRange(HCP, 19, 16, 15) && IsBalanced() &&
               (IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("NaturalF"))) {
        BidAt(v, '4', 't');
    } else if (!TransferDoneF && ContractLevel() == 3 && (v.LenInLast >= 4 || (v.LenInLast == 3 && top >= kQueen)) &&
               SeatIsOpener(v) && TheirFirstReal(v) && stopped) {
        if (BelowForTheRange(AdjPts, 20, 17, 18)) {
            PassRecordKept(v);
        } else {
            SetSideAgreedSuit(v.LastCall.Strain);
            Bid(v, v.LastCall.Strain);
        }
    } else if (!TransferDoneF && ContractLevel() == 3 && v.LenInLast < 4 && PartnerIsOpener(v) && TheirFirstReal(v) &&
               !stopped && BelowForTheRange(AdjPts, 18, 15, 14)) {
        PassRecordKept(v);
    } else {
        const bool game = (ContractLevel() == 2 && PartnerHoldsContract() && AtLeastByRange(HCP, 14, 11, 10)) ||
                          (AtLeastOrStrongRange(TotalPts, 14, 11) && (IsBalanced() || !IsNot5422()));
        BidAt(v, game ? '3' : '1', 't');
    }
    return true;
}

bool AfterPartnersRedouble(TNTFourth& v)
{
    if (v.LastCall.By != 'Z') return false;
    const bool aboveThreeClubs = ContractLevel() > 3 || (ContractLevel() == 3 && Auction.Contract.Strain != 'c');
    const WideChar their = v.OppFirst.Strain;
    if (aboveThreeClubs && SuitLen(their) < 4 && !StopsOppSuit(true)) {
        v.Strain = 'd';
        v.Decided = true;
    } else {
        PickMajorOrNTCall(v.Decided, v.Strain);
    }
    // The picker may find nothing; the call maker takes no blank strain, so
    // the seat passes then.
    if (!IsSuitStrain(v.Strain) && v.Strain != 't') {
        PassAndDecide(v);
        return true;
    }
    Bid(v, v.Strain);
    return true;
}

bool ThreeNTOverLeadDouble(TNTFourth& v)
{
    if (!Prefs.Advanced || IsGameReached() || ContractLevel() > 3 || v.OppFirst.By != 'D' || !LeadDirDbl ||
        !AtLeastOrStrongRange(TotalPts, 13, 10) || !IsBalanced())
        return false;
    BidAt(v, '3', 't');
    return true;
}

bool OpenerRaisesOverTheirDouble(TNTFourth& v)
{
    TCallRec third, fourth;
    SideThirdBid(third);
    SideFourthBid(fourth);
    const WideChar s = v.LastCall.Strain;
    if (!IsConvOn("JTBF") || !(s == 'h' || s == 's' || s == 't') || !SeatIsOpener(v) || ContractLevel() > 3 ||
        StrainIsBlank(fourth) || !StrainIsBlank(third) || v.LenInLast < 3)
        return false;
    Auction.NewLevel = '1';
    Bid(v, s);
    SetSideAgreedSuit(s);
    return true;
}

bool SplinterOrTransferSuit(TNTFourth& v)
{
    TCallRec third;
    SideThirdBid(third);
    if (!IsConvOn("JTBF") || !IsConvOn("SplinterF") || v.StaymanUsed || !TransferDoneF || !LeadDirDbl ||
        v.OpenBid.Strain != 't' || ContractLevel() > 4 || !StrainIsBlank(third))
        return false;
    const WideChar agreed = SideTransferStrain();
    SetSideAgreedSuit(agreed);
    Auction.NewLevel = '1';
    const WideChar single = SuitOfLength(1), voidSuit = SuitOfLength(0);
    const WideChar last = v.LastCall.Strain;
    const bool shortAbove = (single != 'b' && single > last) || (voidSuit != 'b' && voidSuit > last);
    const i32 agreedSuit = IsSuitStrain(agreed) ? LetterToSuit(agreed) : 0;
    if (ContractLevel() < 4 && shortAbove && AtLeastByRange(AdjPts, 16, 13, 12) && IsSuit(agreedSuit) &&
        HandRank(agreedSuit, 2) >= kQueen) {
        const WideChar splinter = (single != 'b' && single > last) ? single : voidSuit;
        MarkJumpShift(splinter);
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = splinter;
        if (Prefs.ASplintB) SplinterAlert = true;
        BidAt(v, '4', splinter);
    } else if (IsSuitStrain(agreed)) {
        Bid(v, agreed);
    } else {
        // No transfer suit on record: nothing to show, the seat passes.
        PassAndDecide(v);
    }
    return true;
}

bool RangeRulesOverCappelletti(TNTFourth& v)
{
    if (!v.StaymanUsed || v.OppFirst.Strain != 'c' || !IsEnemyConvOn("CappellettiF") ||
        !(v.RespBid.By == 'D' || AtLeastOrStrongRange(HCP, 14, 11)))
        return false;
    bool passWanted = false;
    const std::size_t before = AuctionCalls.size();
    NTRangeRules(passWanted);
    if (passWanted) PassAndDecide(v);
    else if (AuctionCalls.size() > before && AuctionCalls.back().By == BidLetter) v.Decided = true;
    return true;
}

bool FiveClubs(TNTFourth& v)
{
    if (v.Agreed != 'c' || !(IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("LandyF")) || v.OppFirst.Strain != 'c' ||
        v.RespBid.Strain != 'c' || v.LastCall.Strain != 'c' || ContractLevel() >= 5 || TransferDoneF ||
        !AtLeastByRange(AdjPts, 16, 13, 12) || v.LongLen < 5 || v.LongSuit != kClubs)
        return false;
    BidAt(v, '5', 'c');
    return true;
}

bool SlamAfterPendingTransfer(TNTFourth& v)
{
    const WideChar s = v.LastCall.Strain;
    if (!TransferPendingF || TransferDoneF || HCP < 16 || !AtLeastOrStrongRange(AdjPts, 20, 17) ||
        SideTransferStrain() != s || SuitLen(s) < 5 || !AcesFor(SuitOfCallOrNone(v.LastCall)) || v.OppFirst.Level != '4' ||
        v.OppFirst.By == 'D')
        return false;
    const WideChar their = v.OppFirst.Strain;
    const WideChar single = SuitOfLength(1);
    const bool control = SuitOfLength(0) == their ||
                         (single == their && IsSuitStrain(their) && HandRank(LetterToSuit(their), 1) == kAce);
    if (!control) return false;
    BidAt(v, '6', s);
    return true;
}

bool LongMajorOverDiamonds(TNTFourth& v)
{
    if (TransferPendingF || TransferDoneF || !v.StaymanUsed || ContractLevel() >= 4 || v.LongLen < 6 ||
        !IsMajorSuit(v.LongSuit) || v.LastCall.Strain != 'd' || !AtLeastByRange(AdjPts, 13, 10, 9) || HasVoid() ||
        HasSingleton())
        return false;
    MarkJumpShift(v.LongLetter);
    BidAt(v, '4', v.LongLetter);
    return true;
}

// Falls through when the points fall short.
bool SlamOverCappellettiMajor(TNTFourth& v)
{
    const i32 last = SuitOfCallOrNone(v.LastCall);
    const WideChar their = v.OppFirst.Strain;
    if (!IsEnemyConvOn("CappellettiF") || v.OppFirst.Level != '2' || !(their == 'h' || their == 's' || their == 't') ||
        v.LenInLast < 6 || !IsSuit(last) || HandRank(last, 2) < kTen || LevelOf(v.LastCall) < 3 ||
        !IsSuitStrain(their) || HandSuitLen(LetterToSuit(their)) != 0 || !AcesFor(last))
        return false;
    if (!AtLeastOrStrongRange(AdjPts, 18, 15)) return false;
    SetSideAgreedSuit(v.LastCall.Strain);
    BidAt(v, '6', v.LastCall.Strain);
    return true;
}

bool ThreeNTOverDont(TNTFourth& v)
{
    if (ContractLevel() >= 4 || !IsEnemyConvOn("D_O_N_TF") || OppOvercaller() == ' ' || !CallIs(v.OppFirst, '2', 'c') ||
        !CallIs(v.LastCall, '2', 'd') || !(StopsOppSuit(false) || StopsOppSuit(true)))
        return false;
    BidAt(v, '3', 't');
    return true;
}

bool LongMajorTopped(const TNTFourth& v)
{
    return v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && HandRank(v.LongSuit, 2) >= kTen &&
           HandRank(v.LongSuit, 1) >= kQueen;
}

bool MajorGameOverThreeNT(TNTFourth& v)
{
    if (!v.StaymanUsed || !CallIs(v.LastCall, '3', 't') || !LongMajorTopped(v) || StrainIsBlank(v.OppFirst) ||
        !IsEnemyConvOn("NaturalF") || !AtLeastByRange(HCP, 12, 9, 8))
        return false;
    BidAt(v, '4', v.LongLetter);
    return true;
}

bool HeartsOverThreeDiamonds(TNTFourth& v)
{
    if (!v.StaymanUsed || !CallIs(v.LastCall, '3', 'd') || !PartnerHoldsContract() || StrainIsBlank(v.OppFirst) ||
        !AtLeastByRange(AdjPts, 10, 7, 6) || SpadeLen != HeartLen || SpadeLen < 4)
        return false;
    const bool jump = SpadeLen >= 5 && GerberAsker == 'b' && BlackwoodAsker == 'b' && !IsConvOn("JTBF") &&
                      !IsConvOn("LebensohlF") && IsEnemyConvOn("CappellettiF") && AtLeastByRange(HCP, 12, 9, 8);
    if (jump) MarkJumpShift('h');
    BidAt(v, jump ? '4' : '3', 'h');
    return true;
}

bool AceAskWithLongSuit(TNTFourth& v)
{
    if (!v.StaymanUsed || v.LongLen < 6 || v.LongLetter != v.LastCall.Strain || v.LastCall.Level != '4' ||
        !PartnerHoldsContract() || StrainIsBlank(v.OppFirst) || !AtLeastByRange(AdjPts, 21, 18, 17) || HasSingletonKQJ() ||
        CountAces() < 3)
        return false;
    AskAces(v);
    return true;
}

bool HeartsWithBothMajors(TNTFourth& v)
{
    const WideChar their = v.OppFirst.Strain;
    if (!v.StaymanUsed || !IsEnemyConvOn("Transf_overF") || v.OppFirst.Level != '2' || !(their == 's' || their == 't') ||
        OppOvercaller() == ' ' || !AtLeastByRange(TotalPts, 14, 11, 10) || ContractLevel() > 3 || v.LastCall.Strain != 't' ||
        HeartLen < 5 || SpadeLen < 5)
        return false;
    Bid(v, 'h');
    return true;
}

bool MinorCueControl(TNTFourth& v)
{
    if (StrainIsBlank(v.OppFirst) || IsGameReached() || !(v.Agreed == 'c' || v.Agreed == 'd') || v.LastCall.Level != '4' ||
        !AtLeastOrStrongRange(AdjPts, 16, 13) || v.LongLen < 6 || HandRank(v.LongSuit, 3) < kTen)
        return false;
    if (AceControlCueBid() == '0' || !IsEnemyConvOn("Transf_overF")) return false;
    Bid(v, v.Agreed);
    return true;
}

bool AceAskWithFourCards(TNTFourth& v)
{
    if (!v.StaymanUsed || v.LenInLast < 4 || v.LastCall.Level != '4' || !PartnerHoldsContract() || StrainIsBlank(v.OppFirst) ||
        !AtLeastByRange(AdjPts, 20, 17, 16) || CountAces() < 2)
        return false;
    AskAces(v);
    return true;
}

bool MajorAfterPartnersOvercall(TNTFourth& v)
{
    if (IsConvOn("JTBF") || !v.StaymanUsed || !CallIs(v.LastCall, '4', 'd') || !LongMajorTopped(v) ||
        StrainIsBlank(v.OppFirst) || v.OppFirst.Level != '3' || v.OpenBid.Strain != 't')
        return false;
    if (SideOvercaller() != PartnerLetter()) return false;
    BidAt(v, '4', v.LongLetter);
    return true;
}

bool AceAskWithSevenCards(TNTFourth& v)
{
    if (v.LenInLast < 7) return false;
    if (LongSuitQuality() + v.LongLen < 11 || LevelOf(v.LastCall) >= 5 || !PartnerHoldsContract() ||
        StrainIsBlank(v.OppFirst) || !AtLeastByRange(AdjPts, 19, 16, 15) || CountAces() < 2)
        return false;
    AskAces(v);
    return true;
}

bool ShortInTheirSuit(const TNTFourth& v) { return SuitLen(v.OppFirst.Strain) <= 1 && !HasSingletonKQJ(); }

bool LongSuitOverTheirs(TNTFourth& v)
{
    if (!v.StaymanUsed || v.LongLen < 6) return false;
    if (LongSuitQuality() + v.LongLen < 9 || LevelOf(v.LastCall) >= 4 || !PartnerHoldsContract() ||
        OppOvercaller() == ' ' || v.LongLetter <= v.OppFirst.Strain || !AtLeastByRange(AdjPts, 10, 7, 6) ||
        !ShortInTheirSuit(v))
        return false;
    if (AtLeastByRange(AdjPts, 13, 10, 9)) {
        Auction.NewLevel = '4';
        MarkJumpShift(v.LongLetter);
    }
    Bid(v, v.LongLetter);
    return true;
}

bool ControlCueAfterTransfer(TNTFourth& v)
{
    if (!TransferDoneF || v.LongLen < 6) return false;
    if (LongSuitQuality() + v.LongLen < 10 || v.LastCall.Level != '4' || !PartnerHoldsContract() ||
        OppOvercaller() == ' ' || v.LongLetter <= v.OppFirst.Strain || !AtLeastByRange(AdjPts, 20, 17, 16) ||
        !ShortInTheirSuit(v))
        return false;
    const WideChar cue = AceControlCueBid();
    MarkSideCueBid();
    // The control finder may name no suit; the call maker takes no blank,
    // so the seat passes then.
    if (!IsSuitStrain(cue)) {
        PassAndDecide(v);
        return true;
    }
    Bid(v, cue);
    return true;
}

using Entry = bool (*)(TNTFourth&);

const Entry kChain[] = {
    OpenerHearts,          OpenerSpades,            AfterPartnersRedouble,     ThreeNTOverLeadDouble,
    OpenerRaisesOverTheirDouble, SplinterOrTransferSuit, RangeRulesOverCappelletti, FiveClubs,
    SlamAfterPendingTransfer, LongMajorOverDiamonds, SlamOverCappellettiMajor,  ThreeNTOverDont,
    MajorGameOverThreeNT,  HeartsOverThreeDiamonds, AceAskWithLongSuit,        HeartsWithBothMajors,
    MinorCueControl,       AceAskWithFourCards,     MajorAfterPartnersOvercall, AceAskWithSevenCards,
    LongSuitOverTheirs,    ControlCueAfterTransfer,
};

} // namespace

void NTFourthAfterResponderDouble(TNTFourth& v)
{
    if (IsConvOn("JTBF") && (SideOvercaller() == PartnerLetter() || v.OppFirst.By == 'D')) return;
    for (Entry entry : kChain)
        if (entry(v)) return;
    PassAndDecide(v);
}

} // namespace kestrix
