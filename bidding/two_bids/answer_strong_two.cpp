// The answer to the side's strong two-level opening (2C, or 2C or 2D with
// Benjamin twos): the waiting call, positive answers, notrump, cue bids and
// doubles after interference, or a pass.
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TStrongAnswer {
    i32 LS = 0, L = 0;
    TCallRec OppFirst;
    i32 OppSuit = -1;
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TStrongAnswer SA;

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *SA.Strain = strain;
    *SA.Decided = true;
}

void Cheapest(WideChar strain) { Bid('1', strain); }

void PenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    *SA.Decided = true;
}

void PassRound()
{
    PassChosenF = true;
    IncSideRound();
    *SA.Decided = true;
}

i32 OppSuitLen() { return LengthOf(SA.OppSuit); }
bool BenjaminTwoDiamonds()
{
    TCallRec first;
    SideFirstBid(first);
    return IsConvOn("BenjF") && first.Strain == 'd';
}

// The level of a positive answer in its strain.
void PositiveLevel(WideChar strain)
{
    if (strain == 'c' || strain == 'd') {
        Bid('3', strain);
        if (strain == 'd') MarkJumpShift('d');
    } else if (strain == 'h' && HCP >= 8 && IsConvOn("BenjF")) {
        Bid('3', strain);
        MarkJumpShift('h');
    } else {
        Cheapest(strain);
    }
}

bool PositiveAnswer()
{
    const bool standing = PartnerHoldsContract() || (LeadDirDbl && (SA.L < 5 || SA.LS != LeadDirDblBid.Suit));
    if (!(HCP >= 8 && standing) || (HCP == 8 && ClubLen >= 6)) return false;
    const WideChar topEq = TopOfEqualLongSuits();
    if (SA.L < 5 && topEq == '0') {
        PositiveLevel('t');
        return true;
    }
    if (SA.LS == 0) {
        const i32 eq = LetterToSuit(topEq);
        if (RankAt(eq, 2) < kQueen) {
            Cheapest('d');
            return true;
        }
        WideChar strain = topEq;
        const WideChar nb = NewBiddableSuit();
        if (RankAt(eq, 1) < kJack && IsSuitStrain(nb) && RankAt(LetterToSuit(nb), 2) >= kJack) strain = nb;
        PositiveLevel(strain);
        return true;
    }
    const WideChar lsl = SuitToLetter(SA.LS);
    const WideChar strongFour = StrongFourCardSideSuit();
    if (RankAt(SA.LS, 1) < kJack && SA.L == 5 && IsSuitStrain(strongFour)) {
        PositiveLevel(strongFour);
        return true;
    }
    if (RankAt(SA.LS, 1) >= kJack && SA.L == 5 && IsMinorSuit(SA.LS) && IsBalanced()) {
        PositiveLevel('t');
        return true;
    }
    if (LeadDirDbl && RankAt(SA.LS, 1) >= kJack && SA.L == 5 && !ContractRedoubled() && IsMinorSuit(SA.LS) &&
        OppSuitLen() < 2) {
        PenaltyDouble();
        return true;
    }
    PositiveLevel(lsl);
    return true;
}

void AfterPreempt()
{
    const i32 cl = Level(CurrentContract());
    if (cl == 3 && HCP >= 8 && SpadeLen < 4 && HeartLen < 4 && StopsOppSuit(false) && IsBalanced()) {
        Cheapest('t');
    } else if (HCP >= 4 && OppSuitLen() >= 2) {
        PenaltyDouble();
    } else if (HCP >= 3 && cl == 3 && !StopsOppSuit(false) && IsBalanced()) {
        Cheapest(SA.OppFirst.Strain);
        SetSideCallFlag();
    } else if (HCP >= 8 && SA.L >= 5 && RankAt(SA.LS, 2) >= kTen && OppSuitLen() < 2) {
        Cheapest(SuitToLetter(SA.LS));
    } else {
        PassRound();
    }
}

void AfterOrdinaryInterference()
{
    const i32 cl = Level(CurrentContract());
    const WideChar topEq = TopOfEqualLongSuits();
    const bool oppSuit = IsSuit(SA.OppSuit);
    if (HCP >= 8 && (SA.L >= 5 || topEq != '0') && oppSuit && OppSuitLen() < 2) {
        Cheapest(SA.LS != 0 ? SuitToLetter(SA.LS) : topEq);
    } else if (cl == 3 && SpadeLen < 4 && HeartLen < 4 && (TotalPts == 8 || TotalPts == 9) && IsBalanced() &&
               (!oppSuit || StopsOppSuit(true) || SA.L >= 6)) {
        Cheapest('t');
    } else if (cl <= 2 && TotalPts >= 8 && oppSuit && StopsOppSuit(true) && IsBalanced() &&
               !(SA.L >= 5 && IsMajorSuit(SA.LS) && SA.LS != SA.OppSuit && RankAt(SA.OppSuit, 1) == kAce &&
                 OppSuitLen() < 3)) {
        if (HCP >= 17 && HoldsQueen()) Bid('7', 't');
        else Cheapest('t');
    } else if (cl <= 2 && TotalPts >= 8 && !StopsOppSuit(true) && IsBalanced() && OppSuitLen() < 2) {
        Bid('3', OppLastSuit());
    } else if (HCP >= 8 && SA.L >= 5 && SA.LS != SA.OppSuit) {
        Cheapest(SuitToLetter(SA.LS));
    } else if (HCP >= 4 && !ContractRedoubled() && cl < 3 && SA.OppFirst.Strain != 't' && OppSuitLen() < 3 &&
               SA.L >= 6 && RankAt(SA.LS, 2) >= kTen) {
        Cheapest(SuitToLetter(SA.LS));
    } else if (HCP <= 4 && !ContractRedoubled() && cl < 3 && SA.OppFirst.Strain != 't' && OppSuitLen() >= 2) {
        PenaltyDouble();
    } else if (HCP >= 4 && topEq != '0' && topEq != SA.OppFirst.Strain &&
               (cl < 3 || (cl == 3 && CurrentContract().Strain < topEq))) {
        Cheapest(topEq);
    } else {
        PassRound();
    }
}

} // namespace

void AnswerStrongTwo(bool& decided, WideChar& strain)
{
    SA = TStrongAnswer{};
    SA.Decided = &decided;
    SA.Strain = &strain;
    SA.LS = LongestSuit();
    SA.L = LongestSuitLen();
    OppFirstBid(SA.OppFirst);
    SA.OppSuit = LetterToSuit(SA.OppFirst.Strain);

    if (PartnerHoldsContract() && HCP < 8 && IsBalanced() && !BenjaminTwoDiamonds()) {
        Cheapest('d');
        return;
    }
    if (PositiveAnswer()) return;
    const bool oppsBid = IsSuitStrain(SA.OppFirst.Strain) || SA.OppFirst.Strain == 't';
    if (oppsBid && PreemptBidder != ' ' && PreemptBidder != 0) {
        AfterPreempt();
        return;
    }
    if (oppsBid) {
        AfterOrdinaryInterference();
        return;
    }
    if (PartnerHoldsContract() && SA.L >= 7 && SA.L + LongSuitQuality() >= 9 && RankAt(SA.LS, 2) >= kQueen &&
        (HasSingleton() || HasVoid())) {
        Cheapest(SuitToLetter(SA.LS));
        return;
    }
    TCallRec first;
    SideFirstBid(first);
    Cheapest(IsConvOn("BenjF") && first.Strain != 'c' ? 'h' : 'd');
}

} // namespace kestrix
