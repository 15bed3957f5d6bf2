#include "bidding/responses/entries.h"

#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

struct TResponseFacts {
    bool O13 = false;
    TCallRec F;
    WideChar OL = ' ', OF = ' ', P = 'b';
};

bool FourPlus(i32 suit) { return HandRank(suit, 4) != 0; }
i32 Top(i32 suit) { return HandRank(suit, 1); }
bool StrainUnbidByOpps(const TResponseFacts& r, WideChar s) { return r.OL != s && r.OF != s; }
bool OppFirstInNotrump()
{
    TCallRec of;
    OppFirstBid(of);
    return of.Strain == 't';
}

// The two-over-one mark of a club response. The convention switch the rule
// also names is on neither card, so it never holds the mark back.
void MarkClubsTwoOverOne(const TResponseFacts& r)
{
    if (r.OL == ' ' && 'c' < r.P && TotalPts < 12 && BidLetter != r.F.By) MarkSideTwoOverOne();
}

bool ClubsUnlessShortOrMajor(const TResponseFacts& r)
{
    const bool level1 = Auction.Contract.Level == '1';
    if (r.OL == ' ' && SpadeLen >= 4 && (Top(kSpades) >= kJack || level1)) return false;
    if (r.OL == ' ' && HeartLen >= 4 && (Top(kHearts) >= kJack || level1)) return false;
    return !(r.OL == ' ' && ClubLen < 5 && !IsConvOn("ACOLF"));
}

void Choose(bool& done, WideChar& strain, WideChar s)
{
    done = true;
    strain = s;
}

// The strong ACOL response: returns true when the routine ends here.
bool StrongAcolResponse(const TResponseFacts& r, bool& done, WideChar& strain)
{
    const bool someFour = SpadeLen == 4 || HeartLen == 4 || ClubLen == 4 || DiamondLen == 4;
    if (!(!IsPassedHand() && Auction.Contract.Level == '1' && r.OF == ' ' && someFour && HCP >= 16 &&
          IsConvOn("ACOLF")))
        return false;
    strain = FourCardSuitJackSecond();
    if (strain != 'b') {
        done = true;
    } else {
        strain = FourCardSuitToBid(false, done);
        if (!done) strain = PickThreeCardSuit(done);
    }
    if (!done) return true;
    if (strain > r.P) {
        SetSideCallFlag();
    } else {
        MarkJumpShift(strain);
        Auction.NewLevel = strain < r.P ? '3' : '2';
        SetSideFlag(true);
        SetSideCallFlag();
    }
    return true;
}

} // namespace

void ResponderFirstCall(bool& done, WideChar& strain)
{
    TResponseFacts r;
    r.O13 = OpeningSideWith13();
    SideFirstBid(r.F);
    r.OL = OppLastSuit();
    if (r.OL == 0) r.OL = ' ';
    TCallRec of;
    OppFirstBid(of);
    r.OF = (of.Strain == 0 || of.Strain == 'b') ? ' ' : of.Strain;
    TCallRec last;
    SideLastCall(last);
    r.P = last.Strain;

    if (!Prefs.Basic && r.OL == ' ' && (HCP == 11 || HCP == 12) && IsBalanced() && IsPassedHand()) {
        Auction.NewLevel = '2';
        Choose(done, strain, 't');
        MarkJumpShift('t');
        return;
    }
    if (!r.O13 && !Prefs.Advanced && r.OL == ' ' && r.F.Level == '1' && r.F.Strain == 'c' && FourPlus(kDiamonds) &&
        Top(kDiamonds) >= kQueen) {
        Choose(done, strain, 'd');
        return;
    }
    const bool minorsShort = (!r.O13 && ((r.P == 'd' && DiamondLen < 6) || (r.P == 'c' && ClubLen < 6))) ||
                             (r.O13 && DiamondLen < 4 && ClubLen < 4);
    const bool hearts = StrainUnbidByOpps(r, 'h') && FourPlus(kHearts);
    const bool spades = StrainUnbidByOpps(r, 's') && FourPlus(kSpades);
    if (minorsShort && TotalPts >= 10 && (hearts || spades)) {
        Choose(done, strain, hearts ? 'h' : 's');
        return;
    }
    if (StrainUnbidByOpps(r, 's') && FourPlus(kSpades) && (r.F.Strain == 'h' || Top(kSpades) >= kJack) &&
        Auction.Contract.Strain < 's' && Auction.Contract.Level == '1' && HCP >= 6) {
        Choose(done, strain, r.F.Strain < 'h' && HeartLen >= 4 && StrainUnbidByOpps(r, 'h') ? 'h' : 's');
        return;
    }
    if ((r.OL == 'c' || r.OF == 'c') && Auction.Contract.Level >= '2' && LevelNum(Auction.Contract.Level) != 0 &&
        !OppFirstInNotrump() && r.OL != ' ' && StopsOppSuit(true) && StopsOppSuit(false) && HCP < 14 &&
        SideOvercaller() == PartnerLetter()) {
        PassChosenF = true;
        return;
    }
    const bool secondSuit = FourPlus(kHearts) || FourPlus(kSpades) || FourPlus(kDiamonds);
    if (StrainUnbidByOpps(r, 'c') && FourPlus(kClubs) && secondSuit && !OppFirstInNotrump() && ClubsUnlessShortOrMajor(r)) {
        Choose(done, strain, 'c');
        MarkClubsTwoOverOne(r);
        return;
    }
    if (r.O13 && StrainUnbidByOpps(r, 'd') && FourPlus(kDiamonds)) {
        Choose(done, strain, ClubLen == 4 && HasSingleton() ? 'c' : 'd');
        return;
    }
    if (StrongAcolResponse(r, done, strain)) return;
    const bool acol = IsConvOn("ACOLF");
    const bool forcing = IsConvOn("Forcing1NTF");
    const i32 inPartners = IsSuit(CurSuit) ? HandSuitLen(CurSuit) : 0;
    if (r.OF == ' ' && r.P == 's' && inPartners < (acol ? 4 : 3) && HeartLen == 4 &&
        (FourPlus(kClubs) || FourPlus(kSpades) || FourPlus(kDiamonds)) && !(HCP >= 16 && acol) &&
        !(TotalPts > 12 && forcing) && !(HCP >= 10 && !forcing)) {
        Choose(done, strain, 't');
        if (forcing && !IsPassedHand()) {
            SetSideCallFlag();
            if (Prefs.AForcing1NT) Forcing1NTAlert = true;
        }
        return;
    }
    if (StrainUnbidByOpps(r, 'h') && FourPlus(kHearts) && (FourPlus(kClubs) || FourPlus(kSpades) || FourPlus(kDiamonds)) &&
        !(r.P == 's' && (ClubLen >= 4 || DiamondLen >= 4))) {
        Choose(done, strain, 'h');
        return;
    }
    if (StrainUnbidByOpps(r, 's') && FourPlus(kSpades) && (FourPlus(kHearts) || FourPlus(kClubs) || FourPlus(kDiamonds))) {
        Choose(done, strain, 's');
        return;
    }
    if (r.OL != 'c' && FourPlus(kClubs) && secondSuit && !(r.OL == ' ' && ClubLen < 5 && !acol)) {
        Choose(done, strain, 'c');
        MarkClubsTwoOverOne(r);
    }
}

} // namespace kestrix
