#include "bidding/responses/new_suit_choosers.h"

#include "bidding/common/entry_calls.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

TCallRec PartnersCall()
{
    TCallRec p;
    SideLastCall(p);
    return p;
}

bool PassedHand2NTFits(i32 stops)
{
    return IsPassedHand() && OppLastSuit() == ' ' && TotalPts >= 11 && IsBalanced() && stops >= 3;
}

void ChoosePassedHand2NT(bool& chosen, bool& done, WideChar& strain)
{
    Auction.NewLevel = '2';
    chosen = done = true;
    strain = 't';
}

bool StrongEnoughForTwoLevel()
{
    const i32 ls = LongestSuit(), ll = LongestSuitLen();
    return (!ForcingNotrumpOn() && HCP >= 10) || (ForcingNotrumpOn() && TotalPts >= 13) || HCP >= 13 ||
           (TotalPts >= 11 && ls > 0 && ll >= 7) || (TotalPts >= 11 && ls > 0 && ll >= 6 && HandRank(ls, 3) == kQueen);
}

// A four-card (or longer) suit above partner's: the one-level answer.
bool NewSuitAbovePartner(WideChar s, const TCallRec& p, i32 firstSuit, bool& done, WideChar& strain)
{
    if (CurSuit == firstSuit || !HasFourInCurSuit() || s <= p.Strain) return false;
    strain = s;
    if (s == 'h' && HeartLen < 5 && ClubLen == 4) strain = 'c';
    else if (s == 'h' && HeartLen < 5 && DiamondLen == 4) strain = 'd';
    if (strain == 'd' && DiamondLen == 4 && ClubLen == 4 && TotalPts >= 12) strain = 'c';
    Auction.NewLevel = '1';
    done = true;
    return true;
}

void BalancedNotrumpOverMinor(bool& done, WideChar& strain)
{
    strain = 't';
    if (HCP >= 13) {
        Auction.NewLevel = '3';
    } else {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    done = true;
}

} // namespace

void PickNewSuitResponse(i32 stops, bool& chosen, bool& done, WideChar& strain)
{
    const TCallRec p = PartnersCall();
    const i32 ls = LongestSuit();
    TCallRec first;
    SideFirstBid(first);
    const i32 firstSuit = LetterToSuit(first.Strain);
    const WideChar cl = Auction.Contract.Level;
    for (WideChar s : {'h', 'd', 'c'}) {
        if (chosen) break;
        CurSuit = LetterToSuit(s);
        const i32 len = HandSuitLen(CurSuit);
        if (NewSuitAbovePartner(s, p, firstSuit, done, strain)) return;
        if (cl == '1' && HCP >= 11 && HCP <= 15 && s == p.Strain && p.Strain < 'h' && len == 4 && SpadeLen < 4 &&
            HeartLen < 4 && IsBalanced() && CountStoppedSuits(false) >= 3) {
            BalancedNotrumpOverMinor(done, strain);
            continue;
        }
        if (cl == '1' && HCP >= 10 && s == p.Strain && p.Strain < 'h' && len >= 4 && IsConvOn("VelInvMinorR")) {
            Auction.NewLevel = '1';
            strain = p.Strain;
            SetSideAgreedSuit(strain);
            done = true;
            if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
            return;
        }
        const WideChar second = SecondFiveCardSuit();
        if (cl == '1' && TopOfEqualLongSuits() != '0' && second < s && (SpadeLen < 5 || HeartLen < 5) &&
            ((HCP >= 10 && !ForcingNotrumpOn()) || (TotalPts >= 13 && ForcingNotrumpOn()))) {
            strain = second;
            TryTwoOverOneSuit(stops, chosen, done, strain);
            continue;
        }
        if (len < 4 || s >= p.Strain) continue;
        const bool weakForcing = (ForcingNotrumpOn() && HCP <= 11 && TotalPts <= 12) || (TotalPts == 10 && HandRank(CurSuit, 1) < kJack);
        if (p.Strain >= 'h' && weakForcing && IsMinorStrain(s) && len < 6 && UnbidBiddableSuit() <= p.Strain) {
            strain = 't';
            if (ForcingNotrumpOn()) SetSideCallFlag();
            done = true;
            return;
        }
        if (ForcingNotrumpOn() && TotalPts >= 13 && LongestSuitLen() >= 6 && ls == CurSuit && p.Level == '1')
            TryTwoOverOneSuit(stops, chosen, done, strain);
        else if ((ls == 0 || ls == CurSuit) && (!ForcingNotrumpOn() || HCP >= 12))
            TryTwoOverOneSuit(stops, chosen, done, strain);
    }
}

void TryTwoOverOneSuit(i32 stops, bool& chosen, bool& done, WideChar& strain)
{
    const TCallRec p = PartnersCall();
    const WideChar cl = Auction.Contract.Level;
    if (p.Level >= '3' || cl >= '3' || PartnerIsPassedHand() || !StrongEnoughForTwoLevel()) {
        if (p.Level <= '2' && cl <= '2' && !PartnerIsPassedHand() && PassedHand2NTFits(stops))
            ChoosePassedHand2NT(chosen, done, strain);
        return;
    }
    Auction.NewLevel = '1';
    PickTwoLevelSuit(done, chosen, strain);
    if (chosen && cl == '1' && OppLastSuit() == ' ' && (HandSuitLen(CurSuit) >= 5 || TotalPts >= 12) &&
        p.Strain != 'c') {
        MarkSideTwoOverOne();
        return;
    }
    if (!SideTwoOverOne() && PassedHand2NTFits(stops)) {
        ChoosePassedHand2NT(chosen, done, strain);
        return;
    }
    if (done && chosen && HCP >= 10 && strain < p.Strain && !ForcingNotrumpOn()) {
        MarkSideTwoOverOne();
        return;
    }
    chosen = done = false;
    strain = 'b';
}

void PickTwoLevelSuit(bool& done, bool& chosen, WideChar& strain)
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const WideChar oppLast = OppLastSuit();
    auto unbid = [&](WideChar s) { return oppFirst.Strain != s && oppLast != s; };
    switch (CurSuit) {
    case kDiamonds:
        if (!unbid('d')) return;
        strain = (ClubLen == 4 && DiamondLen == 4) ? 'c' : 'd';
        break;
    case kClubs:
        if (!unbid('c')) return;
        strain = 'c';
        break;
    case kHearts:
        if (!unbid('h')) return;
        strain = 'h';
        if (HeartLen < 5) {
            if (ClubLen >= DiamondLen && ClubLen >= 4) strain = 'c';
            else if (DiamondLen >= HeartLen && DiamondLen >= 4) strain = 'd';
        }
        break;
    default:
        return;
    }
    chosen = done = true;
}

void JumpRaisePartnerMinor(bool& done, bool& chosen, WideChar& strain)
{
    const TCallRec p = PartnersCall();
    Auction.NewLevel = '3';
    strain = p.Strain == 'c' ? 'c' : 'd';
    SpecialCallF = false;
    done = true;
    SetSideAgreedSuit(strain);
    MarkSideJumpBid();
    chosen = true;
    if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
}

void AnswerOppBidInOurSuit(bool& done, bool& doubled, bool& rebid, WideChar& strain)
{
    TCallRec first, oppLast;
    SideFirstBid(first);
    OppLastCall(oppLast);
    const TCallRec& c = Auction.Contract;
    const i32 suit = LetterToSuit(first.Strain);
    const bool strongHolding = IsSuit(suit) && HandSuitLen(suit) >= 5 && HandRank(suit, 1) == kAce &&
                               HandRank(suit, 3) >= kJack;
    const bool notOurs = c.By != PartnerLetter();
    if (!CallFlags[3] && first.By == PartnerLetter() && c.Strain == first.Strain && notOurs && c.By != first.By &&
        TotalPts <= 15 && strongHolding) {
        MakeLeadDirectingDouble(done);
        doubled = true;
        return;
    }
    if (oppLast.Strain == first.Strain && oppLast.By != 'D' && OppMadeTakeoutDbl() && !CallFlags[3] &&
        first.By == BidLetter && first.Level == '1' && c.Strain == first.Strain && c.By != BidLetter && notOurs &&
        TotalPts <= 15 && strongHolding) {
        if (c.Level == '2' && AdjPts >= 16 && HandSuitLen(suit) >= 7) {
            strain = first.Strain;
            Auction.NewLevel = '1';
            LevelFixedF = true;
            done = rebid = true;
        } else {
            MakeLeadDirectingDouble(done);
            doubled = true;
        }
        return;
    }
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const WideChar splinterer = SplinterBid.Bidder;
    const i32 secondSuit = LetterToSuit(oppSecond.Strain);
    if (IsConvOn("SplinterF") && !IsConvOn("GerberF") && PartnerPenaltyDoubled() && !CallFlags[3] &&
        splinterer != ' ' && splinterer != PartnerLetter() && splinterer != BidLetter && IsSuit(secondSuit) &&
        HandSuitLen(secondSuit) >= 5 && AdjPts >= 10) {
        strain = oppSecond.Strain;
        Auction.NewLevel = '1';
        SetSideAgreedSuit(strain);
        done = true;
    }
}

} // namespace kestrix
