// The strong hand over the opponents' high bidding (a long minor headed by
// the ace, 4NT for the minors, a cue bid for the majors, or a
// lead-directing double), and the two-suited or long-suited overcall of
// their one-level opening.
#include "bidding/notrump/strong_two_suited_overcalls.h"

#include "bidding/common/entry_calls.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Only a bid of theirs left undoubled can be doubled.
bool TheirBidStands()
{
    const WideChar by = Auction.Contract.By;
    return ContractLevel() > 0 && by != BidLetter && by != PartnerLetter() && by != 'D' && by != 'Z';
}

WideChar TheirFirstStrain()
{
    TCallRec first;
    OppFirstBid(first);
    return first.Strain;
}

i32 TopIn(WideChar strain) { return IsSuitStrain(strain) ? HandRank(LetterToSuit(strain), 1) : 0; }

void Choose(bool& done, WideChar& strain, WideChar level, WideChar pick)
{
    Auction.NewLevel = level;
    strain = pick;
    done = true;
}

// A long suit headed by the ace, with the jack third in six cards or the
// ten third in seven.
bool SolidEnoughLongSuit(i32 suit, i32 len)
{
    if (!IsSuit(suit) || OppCueBid() || HandRank(suit, 1) != kAce) return false;
    return (len >= 6 && HandRank(suit, 3) >= kJack) || (len >= 7 && HandRank(suit, 3) >= kTen);
}

// Doubles for the lead of the good suit just below theirs, in their second
// round, at favourable vulnerability only.
// The double is the turn's call: no strain is left for the caller to bid.
void TryLeadDirectingDouble(bool& done, WideChar& strain, i32 round)
{
    if (round != 2 || IsSideVul() || !IsOppVul() || !TheirBidStands()) return;
    const i32 good = GoodSuitBelowOppSuit();
    if (good <= 0) return;
    MakeLeadDirectingDouble(done);
    LeadDirDblBid.Suit = good;
    strain = 'b';
}

bool MinorTwoSuiterWithShortness(WideChar theirs)
{
    if (ContractLevel() > 4 || !(TopOfEqualLongSuits() == 'd' || TwoSuiterLongSuit() == 'd') ||
        !TwoSuiterHonoursInside(true) || AdjPts < 16)
        return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed != 'h' && agreed != 's' && agreed != 't') return false;
    const i32 len = LengthOfStrain(theirs);
    const bool holding = IsSuitStrain(theirs) && (len == 0 || (len >= 2 && TopIn(theirs) >= kKing));
    return holding && (HasSingleton() || HasVoid());
}

void MinorsAtFourNT(bool& done, WideChar& strain)
{
    Choose(done, strain, '4', 't');
    if (Prefs.AUnusual2) UnusualNTAlert = true;
    RecordSideOvercaller();
}

} // namespace

void StrongHandOvercall(bool& done, WideChar& strain)
{
    const i32 ls = LongestSuit();
    const i32 ll = LongestSuitLen();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    const i32 round = OppRound();
    const WideChar theirs = TheirFirstStrain();
    if (AdjPts >= 19 && (!IsSideVul() || IsOppVul()) && OppLastSuit() < 'h') {
        const WideChar top = TopOfEqualLongSuits();
        if (ls != 0 && SolidEnoughLongSuit(ls, ll)) {
            Choose(done, strain, '1', SuitToLetter(ls));
            RecordSideOvercaller();
        } else if (ContractLevel() <= 4 && top == 'd') {
            MinorsAtFourNT(done, strain);
        } else if (ContractLevel() <= 4 && (top == 'h' || top == 's') && theirs != top &&
                   (IsSuitStrain(theirs) || theirs == 't')) {
            // A cue bid of their suit for the majors.
            Choose(done, strain, '4', theirs);
            RecordSideOvercaller();
        } else {
            TryLeadDirectingDouble(done, strain, round);
        }
    } else if (MinorTwoSuiterWithShortness(theirs)) {
        MinorsAtFourNT(done, strain);
    } else if (round == 2) {
        TryLeadDirectingDouble(done, strain, round);
    }
    // In their third round the strong hand always passes. A pass carries no
    // strain, so that the caller cannot enter the bid chosen as well.
    if (!done || round == 3) {
        PassChosenF = true;
        strain = 'b';
    }
    done = true;
}

void TwoSuitedOrPreemptiveOvercall(bool& done, bool& passWanted, WideChar& strain)
{
    const WideChar t = TwoSuiterLongSuit();
    const WideChar o = TheirFirstStrain();
    TCallRec third;
    OppThirdBid(third);
    if (third.Strain != ' ' && third.Strain != 0) {
        passWanted = true;
    } else if (t < 'h' || t == o) {
        const i32 inTheirs = LengthOfStrain(o);
        const bool otherMajor = (SpadeLen >= 4 && o == 'h') || (HeartLen >= 4 && o == 's');
        const bool minorTwoSuiter = t == 'c' || t == 'd';
        const WideChar newSuit = NewBiddableSuit();
        if (HCPWithShortPts() > 12 && !IsSideVul() && otherMajor && inTheirs <= 1 && (ClubLen >= 5 || DiamondLen >= 5)) {
            MakeTakeoutDouble(done);
        } else if (minorTwoSuiter && newSuit == 's' && IsSuitStrain(o)) {
            // A cue bid of their suit.
            done = true;
            strain = o;
        } else if (minorTwoSuiter && IsMinorStrain(newSuit) && HandRank(kClubs, 2) >= kJack &&
                   HandRank(kDiamonds, 2) >= kJack && (inTheirs == 0 || TopIn(o) == kAce) &&
                   (ClubLen >= 6 || DiamondLen >= 6)) {
            done = true;
            strain = 't';
            if (ClubLen >= 6 && DiamondLen >= 6) Auction.NewLevel = '4';
        } else if (o == 'h' && HandRank(kSpades, 3) >= kTen && SpadeLen >= 6 && !IsSideVul() && inTheirs <= 2 &&
                   (HasSingleton() || HasVoid())) {
            done = true;
            strain = 's';
        } else {
            const i32 ls = LongestSuit();
            if (LongestSuitLen() < 7 || HasTwoOutsideControls() || TotalPts < 4 || !IsSuit(ls) ||
                HandRank(ls, 1) < kQueen) {
                passWanted = true;
            } else {
                bool preempted = false;
                PreemptiveBid(false, strain, done, preempted);
                if (Auction.NewLevel > '3') {
                    RecordSideOvercaller();
                    return;
                }
                done = false;
            }
        }
    } else {
        MakeTakeoutDouble(done);
    }
    if (!passWanted && done) {
        if (!SideDblF) RecordSideOvercaller();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
}

} // namespace kestrix
