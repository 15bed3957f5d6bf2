#include "core/cue_bids.h"

#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

i32 Top(i32 s) { return HandRank(s, 1); }
i32 Second(i32 s) { return HandRank(s, 2); }
bool FirstRoundControl(i32 s) { return Top(s) == kAce || HandSuitLen(s) <= 1; }
bool KingControl(i32 s) { return Top(s) == kKing || Second(s) == kKing || HandSuitLen(s) <= 1; }
bool Cued(i32 s) { return !UncuedSuit(s); }
bool Uncued(i32 s) { return UncuedSuit(s); }
bool KingDone(i32 s) { return !NoKingCueSuit(s); }
// Ace on top, king second, or at most one card.
bool AceKingOrShort(i32 s) { return Top(s) == kAce || Second(s) == kKing || HandSuitLen(s) <= 1; }

void RaiseCueBidAlert()
{
    if (Prefs.ACueBF) CueBidAlert = true;
}

WideChar AgreedStrain() { return SideAgreedSuit(); }

} // namespace

bool IsSuitUncued(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return !IsSuit(s) || UncuedSuit(s);
}

void MarkSuitCueBid(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    if (IsSuit(s)) UncuedSuit(s) = false;
}

void MarkKingCueBid(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    if (IsSuit(s)) NoKingCueSuit(s) = false;
}

bool AnyKingCueBid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!NoKingCueSuit(s)) return true;
    return false;
}

bool AllSuitsCueBid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (Uncued(s)) return false;
    return true;
}

i32 CountCueBidSuits()
{
    const i32 agreed = SideAgreedSuitNum();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != agreed && Cued(s)) ++n;
    return n;
}

bool FirstDoubletonCueBid()
{
    const i32 s = LetterToSuit(FirstDoubletonSuit());
    return IsSuit(s) && Cued(s);
}

bool ControlsUncuedSuits()
{
    const i32 S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;
    if (AllSuitsCueBid()) return true;
    if (Cued(D) && Cued(S) && Cued(H)) return FirstRoundControl(C);
    if (Cued(H) && Cued(S)) return FirstRoundControl(C) && FirstRoundControl(D);
    if (Cued(S)) return FirstRoundControl(D) && FirstRoundControl(C) && FirstRoundControl(H);
    if (Cued(H) && Cued(D) && Cued(C)) return FirstRoundControl(S);
    if (Cued(S) && Cued(D) && Cued(C)) return FirstRoundControl(H);
    if (Cued(H) && Cued(S) && Cued(C)) return FirstRoundControl(D);
    return false;
}

bool HasKingControls()
{
    const i32 S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;
    if (KingDone(D) && KingDone(S) && KingDone(H))
        return AceKingOrShort(C) || (KingControl(C) && AceKingOrShort(D));
    if (KingDone(H) && KingDone(S)) return KingControl(C) && AceKingOrShort(D);
    if (KingDone(S)) return KingControl(D) && KingControl(C) && KingControl(H);
    return KingControl(S) && KingControl(H) && KingControl(D) && KingControl(C);
}

bool HasAceInUncuedSuit()
{
    const i32 S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;
    if (Uncued(D) && Cued(C) && HoldsAce(D)) return true;
    if (Cued(D) && Uncued(C) && HoldsAce(C)) return true;
    if (Cued(H) && Uncued(C) && Uncued(D) && HoldsAce(C) && HoldsAce(D)) return true;
    if (Cued(H) && Cued(S) && ((Uncued(C) && HoldsAce(C)) || (Uncued(D) && HoldsAce(D)))) return true;
    if (Cued(S) && ((Uncued(D) && HoldsAce(D)) || (Uncued(C) && HoldsAce(C)) || (Uncued(H) && HoldsAce(H))))
        return true;
    if (Uncued(S) && Cued(D) && Cued(C) && Cued(H) && HoldsAce(S)) return true;
    if (Uncued(H) && Cued(D) && Cued(C) && HoldsAce(H)) return true;
    return Uncued(S) && Uncued(H) && Cued(D) && Cued(C) && HoldsAce(S);
}

bool HasAceForCueBid()
{
    const i32 S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;
    const WideChar t = AgreedStrain();
    if (Cued(S) && Cued(H) && ((HoldsAce(D) && t == 'c') || (HoldsAce(C) && t == 'd'))) return true;
    if (Cued(S) && Cued(D) && ((HoldsAce(H) && t == 'c') || (HoldsAce(C) && t == 'h'))) return true;
    if (Cued(S) && Cued(C) && ((HoldsAce(D) && t == 'h') || (HoldsAce(H) && t == 'd'))) return true;
    if (Cued(H) && Cued(D) && ((HoldsAce(S) && t == 'c') || (HoldsAce(C) && t == 's'))) return true;
    if (Uncued(D) || Uncued(C)) return false;
    return (HoldsAce(S) && t == 'h') || (HoldsAce(H) && t == 's');
}

bool HasAceAboveSideSuit()
{
    TCallRec last;
    SideLastCall(last);
    switch (last.Strain) {
    case 'c': return HoldsAce(kDiamonds) || HoldsAce(kHearts) || HoldsAce(kSpades);
    case 'd': return HoldsAce(kSpades) || HoldsAce(kHearts);
    case 'h': return HoldsAce(kSpades);
    case 's': return HoldsAce(kDiamonds) || HoldsAce(kClubs) || HoldsAce(kHearts);
    default: return false;
    }
}

WideChar CheapestUncuedSuitBelow()
{
    TCallRec last;
    SideLastCall(last);
    const i32 C = kClubs, D = kDiamonds, H = kHearts;
    switch (last.Strain) {
    case 'd': return HoldsAce(C) ? 'b' : 'c';
    case 'h':
        if ((Cued(C) || HoldsAce(C)) && HoldsAce(D)) return 'b';
        return Uncued(C) ? 'c' : 'd';
    case 's':
        if ((Cued(D) || HoldsAce(D)) && (Cued(C) || HoldsAce(C)) && HoldsAce(H)) return 'b';
        if (Uncued(C)) return 'c';
        return Cued(D) ? 'h' : 'd';
    default: return 'b';
    }
}

WideChar CueSuitWithUncuedAce()
{
    TCallRec last;
    SideLastCall(last);
    const i32 S = kSpades, H = kHearts, C = kClubs, D = kDiamonds;
    switch (last.Strain) {
    case 'c': {
        const bool any = (Uncued(D) && HoldsAce(D)) || (Uncued(C) && HoldsAce(C)) || (Uncued(H) && HoldsAce(H)) ||
                         (Uncued(S) && HoldsAce(S));
        if (!any) return 'b';
        if (Uncued(C)) return 'c';
        if (Uncued(D)) return 'd';
        return Cued(H) ? 's' : 'h';
    }
    case 'd': return Uncued(C) && HoldsAce(C) ? 'c' : 'b';
    case 'h':
        if (!((Uncued(C) && HoldsAce(C)) || (Uncued(D) && HoldsAce(D)))) return 'b';
        return Uncued(C) ? 'c' : 'd';
    case 's':
        if (!((Uncued(D) && HoldsAce(D)) || (Uncued(C) && HoldsAce(C)) || (Uncued(H) && HoldsAce(H)))) return 'b';
        if (Uncued(C)) return 'c';
        return Cued(D) ? 'h' : 'd';
    default: return 'b';
    }
}

WideChar KingControlSuitPeek()
{
    if (AgreedStrain() == Auction.Contract.Strain) return '0';
    for (WideChar x : {'c', 'd', 'h', 's'})
        if (KingControl(LetterToSuit(x))) return x;
    return '0';
}

WideChar NextAceCueAbove()
{
    TCallRec last;
    SideLastCall(last);
    for (WideChar x : {'c', 'd', 'h', 's'}) {
        const i32 s = LetterToSuit(x);
        if (x > last.Strain && Uncued(s) && HoldsAce(s)) return x;
    }
    return 'b';
}

WideChar KingControlCueBid()
{
    const WideChar k = KingControlSuitPeek();
    if (k != '0') {
        MarkKingCueBid(k);
        RaiseCueBidAlert();
    }
    return k;
}

WideChar KingControlInSetCueBid()
{
    TCallRec last;
    SideLastCall(last);
    for (WideChar x : {'c', 'd', 'h', 's'}) {
        const i32 s = LetterToSuit(x);
        if (x == last.Strain || !KingControl(s) || !NoKingCueSuit(s)) continue;
        MarkKingCueBid(x);
        RaiseCueBidAlert();
        return x;
    }
    return '0';
}

WideChar KingOrVoidCueSuit()
{
    const TCallRec& c = Auction.Contract;
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    if (c.By == PartnerLetter() && (c.Strain == first.Strain || c.Strain == second.Strain)) return '0';
    for (WideChar x : {'c', 'd', 'h', 's'}) {
        const i32 s = LetterToSuit(x);
        const bool levelOk = c.Level < '4' || (x != 'c' && c.Strain < x);
        if (!levelOk || !IsSuitUncued(x)) continue;
        if ((Top(s) == kKing && HandSuitLen(s) >= 2) || HandSuitLen(s) == 0) return x;
    }
    return '0';
}

namespace {

struct CueState {
    WideChar Result = '0';
    bool Found = false;
    bool FirstPass = false, SecondPass = false;
    i32 Count = 0;
};

// One step of the cue search for a candidate suit; returns true when the
// pass ends (a cue bid was found).
bool CueStep(CueState& st, WideChar candidate, bool freeLevel, bool markCued)
{
    const TCallRec& c = Auction.Contract;
    TCallRec last;
    SideLastCall(last);
    const WideChar agreed = AgreedStrain();
    if (!(freeLevel || last.Strain != agreed || c.Level < '4')) return false;
    const i32 s = LetterToSuit(candidate);
    bool found = false;
    if (!st.SecondPass && HoldsAce(s)) found = true;
    else if (st.SecondPass && HandSuitLen(s) == 0) found = true;
    if (!found) {
        if (!st.FirstPass && !st.SecondPass && candidate == 's' && CountKings() > 0 && c.Level < '6') {
            const WideChar k = KingControlCueBid();
            const i32 ks = LetterToSuit(k);
            const bool kOk = (k != last.Strain && k == '0') ||
                             (IsSuit(ks) && ((Top(ks) == kAce && Second(ks) == kKing) || HandSuitLen(ks) == 0 ||
                                             (HandSuitLen(ks) == 1 && Top(ks) < kKing)));
            const bool between = (k >= c.Strain && k <= agreed) || c.Level != '5';
            if (kOk && between) {
                st.Result = k;
                st.SecondPass = true;
            } else {
                CueBidAlert = false;
                NoKingCueSuits.fill(true);
                st.Result = agreed;
            }
        }
        return false;
    }
    if (!UncuedSuit(s)) return false;
    st.Found = true;
    st.Result = candidate;
    RaiseCueBidAlert();
    if (markCued) MarkSuitCueBid(candidate);
    return true;
}

void PrepareCueMarks()
{
    TCallRec first, second, third, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const WideChar partner = PartnerLetter();
    const WideChar agreed = AgreedStrain();
    auto holdsAceOf = [](WideChar st) { return IsSuitStrain(st) && HoldsAce(LetterToSuit(st)); };
    if (SideTwoOverOne() && second.By == BidLetter && holdsAceOf(second.Strain)) MarkSuitCueBid(second.Strain);
    if (SideTwoOverOne() && fourth.By == BidLetter && holdsAceOf(fourth.Strain)) MarkSuitCueBid(fourth.Strain);
    if (SideTwoOverOne() && first.By == partner && IsSuitStrain(first.Strain) && third.Strain == first.Strain &&
        third.By == partner && AdjPts >= 16)
        MarkSuitCueBid(third.Strain);
    const i32 aces = CountAces();
    if (aces >= 2 && agreed != 'b' && holdsAceOf(agreed)) MarkSuitCueBid(agreed);
    const bool partnersAceSuit = first.By == partner && holdsAceOf(first.Strain) && agreed != first.Strain;
    if (aces >= 2 && agreed != 'b' && agreed != first.Strain && !SideFirstBidStrongTwo() && !partnersAceSuit)
        MarkSuitCueBid(first.Strain);
}

} // namespace

WideChar ChooseCueBid(bool freeLevel, bool markCued)
{
    CueState st;
    if (markCued) PrepareCueMarks();
    const TCallRec& c = Auction.Contract;
    const WideChar agreed = AgreedStrain();
    if (AllSuitsCueBid()) {
        const WideChar k = KingControlCueBid();
        if (k == '0') {
            st.Result = c.Strain == agreed ? '0' : agreed;
        } else {
            st.Result = k;
            if (c.Level >= '5' && k > agreed && (c.Strain == 's' || c.Level >= '6')) st.Result = agreed;
        }
        return st.Result;
    }
    TCallRec last;
    SideLastCall(last);
    st.FirstPass = true;
    for (WideChar cand : {'c', 'd', 'h', 's'}) {
        if (cand < last.Strain) continue;
        if (CueStep(st, cand, freeLevel, markCued)) break;
    }
    if (!st.Found) {
        st.FirstPass = false;
        for (int round = 0; round < 3 && !st.Found; ++round) {
            for (WideChar cand : {'c', 'd', 'h', 's'})
                if (CueStep(st, cand, freeLevel, markCued)) break;
            if (st.Found) break;
            ++st.Count;
            st.SecondPass = true;
        }
    }
    const WideChar kv = KingOrVoidCueSuit();
    const bool lowContract = c.Level < '4' || (c.Level == '4' && IsSuitStrain(c.Strain) && SideTwoOverOne());
    if ((!st.Found && st.Count > 2 && lowContract && kv != '0') ||
        (st.Found && st.Count == 0 && st.Result == agreed && c.Level < '4' && kv != '0')) {
        st.Result = kv;
        RaiseCueBidAlert();
        if (markCued) MarkSuitCueBid(kv);
    }
    return st.Result;
}

void MakePassCall()
{
    PassBid();
    CountPass();
    PassChosenF = true;
}

void BidAgreedStrain(bool jumpWanted, WideChar strain)
{
    const TCallRec& c = Auction.Contract;
    Auction.NewLevel = '1';
    if (jumpWanted && (c.Level == '1' || (c.Level == '2' && strain > c.Strain))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    WideChar s = strain;
    MakeBid(s);
    SetSideAgreedSuit(strain);
}

void BidNotrumpByStrength()
{
    WideChar strain = 't';
    const TCallRec& c = Auction.Contract;
    if (HCP < 10) {
        if (c.Level == '1') {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
    } else if (c.Level == '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
    MakeBid(strain);
}

} // namespace kestrix
