#include "bidding/common/bidding_choosers.h"

#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {


} // namespace

bool PickUnbidSuit(WideChar excluded, WideChar& strain)
{
    TCallRec oppFirst, oppSecond;
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    const WideChar ol = OppLastSuit();
    auto counted = [&](i32 suit) -> i32 {
        const WideChar st = SuitToLetter(suit);
        const i32 len = HandSuitLen(suit);
        if (len < 4 || st == oppSecond.Strain || st == ol || st == oppFirst.Strain || st == excluded) return 0;
        return len;
    };
    const i32 S = counted(1), H = counted(2), C = counted(3), D = counted(4);
    const WideChar P = PartnerLastCallStrain();
    const bool early = excluded != '0' && Auction.Contract.Level != '1';
    i32 x = 0;
    bool decided = false;

    if (C == D && C > 0 && C > H && C > S) {
        x = 4;
        if (C == 4) {
            x = 3;
            if (PartnerJumpShifted() && HandRank(4, 1) == kAce && HandRank(3, 1) != kAce) x = 4;
        }
    }
    if (H == S && H > 0 && S > C && S > D) {
        x = (S == 4 && (P < 'h' || P == 't')) ? 2 : 1;
        decided = true;
    }
    if (!decided && (C == S || S >= 4) && C > H && C > D && C > 0) {
        decided = true;
        if (!(S >= 4 && P < 's')) x = 3;
        else if (early) x = 3;
        else if (C > 6 && HandRank(3, 1) >= kQueen && HandRank(3, 2) >= kTen) x = 3;
        else if (C < 6) x = 1;
        else if (HandRank(3, 3) < kJack) x = 1;
        else x = 3;
    }
    if (!decided && (D == S || S >= 4) && D > C && D > H && D > 0) {
        decided = true;
        if (S >= 4 && P < 's') {
            const bool exception = D >= 4 && S == D && Auction.Contract.By == PartnerLetter() &&
                                   Auction.Contract.Strain == 'h';
            if (early && !exception) {
                x = 4;
            } else {
                x = (D >= 7 && HandRank(4, 1) >= kQueen && HandRank(4, 2) >= kTen) ? 4 : 1;
            }
        } else {
            x = 4;
        }
    }
    if ((C == H || H >= 4) && C > D && C > S && C > 0) {
        decided = true;
        if (!(H >= 4 && P < 'e')) x = 3;
        else if (early) x = 3;
        else if (C < 7 || HandRank(3, 1) < kQueen || HandRank(3, 2) < kTen) x = 2;
        else x = 3;
    }
    if (!decided && (D == H || H >= 4) && D > C && D > S && D > 0) {
        decided = true;
        if (!(H >= 4 && P < 'h')) x = 4;
        else if (early) x = 4;
        else if (D < 7 || HandRank(4, 1) < kQueen || HandRank(4, 2) < kTen) x = 2;
        else x = 4;
    }
    if (!decided && C > 0 && C > D && C > S && C > H) x = 3;
    if (!decided && D > 0 && D > S && D > H && D > C) x = 4;
    if (H > 0 && H > C && H > D && H > S) x = 2;
    if (!decided && S > 0 && S >= H && S >= C && S >= D) x = 1;

    if (S == 0 && H == 0 && C == 0 && D == 0) return false;
    if (x == 0) {
        // No rule chose: the longest counted suit, the higher of equals.
        i32 best = 0;
        for (i32 s : {1, 2, 4, 3})
            if (counted(s) > best) {
                best = counted(s);
                x = s;
            }
    }

    const bool skipAdjust = TotalPts < 10 && SideRound() == 1 && P < SuitToLetter(x);
    if (!skipAdjust) {
        TCallRec first;
        SideFirstBid(first);
        if (!SideOpenedStrongTwo() && first.Strain != 't' && !(SideRound() == 1 && TotalPts >= 10) &&
            (C >= 5 || D >= 5)) {
            if (S >= 4) x = 1;
            if (H >= 4) x = 2;
        }
    }
    Auction.NewLevel = '1';
    strain = SuitToLetter(x);
    if (IsConvOn("ModernTkOutResponseF")) {
        TCallRec first;
        SideFirstBid(first);
        if (!(first.Level == '2' && first.Strain == 'c') && strain == DbledCall.Strain) SetSideAgreedSuit(strain);
    }
    return true;
}

void OpenStrongTwo(bool& done, WideChar& strain)
{
    MarkStrongTwoOpening();
    const WideChar two = TwoSuiterLongSuit();
    if (two != '0') {
        strain = two;
        done = true;
    } else if (TotalPts >= 32 && (!IsNot4441() || !IsNot4432())) {
        strain = ClubLen >= 4 ? 'c' : DiamondLen >= 4 ? 'd' : HeartLen >= 4 ? 'h' : 's';
        done = true;
    } else if (PickUnbidSuit('0', strain)) {
        done = true;
    }
    Auction.NewLevel = '2';
    SetSideFlag(true);
    if (Prefs.ATwoClubForce) StrongTwoAlert = true;
}

void RespondToOpeningBid(WideChar& strain, bool& done)
{
    CountSuitLengths();
    LoadBidderHCP();
    GetBidderQuickTricks(QuickTricks);
    done = false;
    TCallRec r;
    SideLastCall(r);
    i32 n = -1;
    LenInSideLastCallSuit(n);
    CurSuit = LongestSuit();
    const i32 ls = LongestSuit();
    const i32 ll = LongestSuitLen();
    const bool major = r.Strain == 'h' || r.Strain == 's';
    auto raise = [&]() {
        Auction.NewLevel = '1';
        strain = r.Strain;
        SetSideAgreedSuit(strain);
        done = true;
    };
    const i32 top = HandRank(ls, 1);

    if (OppMadeTakeoutDbl() && ls != 0) {
        if (AdjPts > 7) {
            if (n >= 4) { raise(); return; }
            if (n == 3 && major) {
                if (top >= kJack || !IsConvOn("ACOLF")) { raise(); return; }
            } else if (n == 3 && r.Strain <= 'd' && top >= kJack) {
                raise();
                return;
            }
        }
        if (ll >= 5 && top >= kQueen && HandRank(ls, 2) >= kJack) {
            Auction.NewLevel = '1';
            strain = SuitToLetter(ls);
            done = true;
            return;
        }
        if (!(TotalPts == 7 && QuickTricks >= 2) && (TotalPts < 8 || QuickTricks < 1)) {
            PassChosenF = true;
            return;
        }
        if (IsBalanced()) {
            Auction.NewLevel = '3';
            strain = 't';
            done = true;
            if ((Auction.Contract.Level == '1' || Auction.Contract.Level == '2') && Auction.Contract.Strain != 't')
                MarkJumpShift('t');
            return;
        }
        PassChosenF = true;
        return;
    }

    if (ls != 0 && QuickTricks >= 3) {
        Auction.NewLevel = '1';
        strain = SuitToLetter(ls);
        if (top < kJack && ll == 5) {
            const WideChar side = StrongFourCardSideSuit();
            if (side != 'b') strain = side;
        }
        done = true;
        return;
    }
    if (TotalPts >= 8 && TotalPts <= 10 && IsBalanced() && !(ll == 5 && HandRank(ls, 2) >= kTen)) {
        Auction.NewLevel = HCP >= 8 ? '3' : '2';
        if (n >= 4) {
            strain = r.Strain;
            SetSideAgreedSuit(strain);
        } else {
            strain = 't';
        }
        done = true;
        if (Auction.NewLevel == '3' && (Auction.Contract.Level == '1' || Auction.Contract.Level == '2') &&
            Auction.Contract.Strain != r.Strain && Auction.Contract.Strain != 't')
            MarkJumpShift(strain);
        return;
    }
    if (n >= 3 && TotalPts >= 8 && ls != 0) {
        Auction.NewLevel = '1';
        strain = SuitToLetter(ls);
        if (strain == r.Strain) SetSideAgreedSuit(strain);
        done = true;
        return;
    }
    if (n >= 3 && QuickTricks >= 3) {
        raise();
        return;
    }
    if (!IsGameReached() && major && n >= 3 && CountAces() == 0 && CountKings() == 0 && !HasSingleton() && !HasVoid()) {
        Auction.NewLevel = '4';
        strain = r.Strain;
        MarkSideJumpBid();
        SetSideAgreedSuit(strain);
        done = true;
        return;
    }
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const i32 ofs = LetterToSuit(oppFirst.Strain);
    if (Auction.Contract.By != PartnerLetter() && HCP <= 4 && ofs >= 1 && HandSuitLen(ofs) >= 2) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        done = true;
        return;
    }
    if (oppFirst.Level >= '1' && oppFirst.Level <= '7' && n >= 4 && (AdjPts >= 7 || (AdjPts >= 4 && major)) &&
        AdjPts < 10 &&
        (Auction.Contract.Level < '4' || (Auction.Contract.Level == '4' && Auction.Contract.Strain < r.Strain))) {
        Auction.NewLevel = '4';
        strain = r.Strain;
        SetSideAgreedSuit(strain);
        done = true;
        return;
    }
    const WideChar ofStrain = oppFirst.Strain;
    if (IsSuitStrain(ofStrain) || ofStrain == 'p' || ofStrain == 't') {
        PassChosenF = true;
        done = true;
        strain = 'b';
        IncSideRound();
        return;
    }
    const WideChar topEq = TopOfEqualLongSuits();
    if (!((TotalPts >= 6 && ll >= 7) || (TotalPts > 7 && ls != 0) || topEq != '0')) {
        if (n >= 4 && AdjPts >= 8 && major) {
            raise();
        } else if (TotalPts > 7) {
            return;
        } else {
            Auction.NewLevel = '2';
            strain = 't';
            done = true;
        }
        return;
    }
    Auction.NewLevel = '1';
    done = true;
    if (topEq == '0') {
        strain = SuitToLetter(ls);
    } else {
        strain = topEq;
        const i32 eq = LetterToSuit(topEq);
        const WideChar nb = NewBiddableSuit();
        if (HandRank(eq, 1) < kJack && nb != 'b' && HandRank(LetterToSuit(nb), 2) >= kJack) strain = nb;
    }
}

} // namespace kestrix
