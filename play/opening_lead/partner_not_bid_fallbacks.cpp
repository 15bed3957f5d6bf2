// The opening lead when partner has not bid, last block: the four-card
// honour suits of a hand without a longest suit, then the fallbacks (short
// suits, a long ace-headed suit, equal long suits, the other major after
// Stayman, trump leads, solid sequences, doubletons).
#include <string>

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/opening_lead/partner_not_bid_terms.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

namespace {

using namespace notbid;

bool NoShortSideSuit() { return !FindVoidSideSuit() && !FindSideSingleton(); }

bool HasEqualLongPair()
{
    std::string pair;
    EqualLongSuitPair(pair);
    return pair != "xx";
}

i32 OtherMajorSuit() { return SuitOfStrain(OtherMajor()); }

// K-J-10-x or Q-10-9-x: the second card, or a trump from short small ones.
void InteriorSequenceFour(const TNotBidValues& v, bool& Done)
{
    CurCardIdx = 2;
    const i32 nt = Held(v.Trump);
    if ((nt >= 2 && nt <= 5 && X(v.Trump, 1) <= kNine && IsBlankCallLetter(v.A.By)) || v.A.Strain == v.B0 ||
        (!IsBlankCallLetter(DruryBidder) && v.B.By == DruryBidder))
        LeadTrumpSecondOrFourth(v, Done);
    Done = true;
}

// K-J, Q-10, J-9 or 10-8 on top: a weak unbid four-card suit, then a
// better one (or, in one quiet auction, a weak major doubleton).
void SplitHonourFour(const TNotBidValues& v, bool& Done)
{
    for (i32 k = 1; k <= 4; ++k)
        if (Unbid(k) && X(k, 1) <= kTen && Held(k) >= 4) {
            const i32 top = X(k, 1);
            Decide(Done, k, top == kTen && X(k, 2) == kNine ? 1 : top == kTen ? 4 : 2);
            break;
        }
    const i32 fd = SuitOfStrain(FirstDoubletonSuit());
    for (i32 k = 1; k <= 4; ++k) {
        if (!Unbid(k) || X(k, 1) == kAce || X(k, 2) < kTen || Held(k) < 4) continue;
        if (Prefs.Advanced && IsMinorSuit(k) && v.A.Level == '1' && v.A.Strain >= 'h' && v.A.Strain == v.Agreed &&
            LevelChar() < '5' && SideSilent(v) && v.B0 < v.Agreed && OppTwoOverOne() && v.C.Level == '2' &&
            v.C.Strain == 't' && OppRound() == 4 && IsMajorSuit(fd) && SuitToLetter(fd) != v.Agreed &&
            X(fd, 1) <= kNine) {
            Decide(Done, fd, 1);
            RecordChosenLead();
            return;
        }
        Decide(Done, k, 2);
        if (X(k, 1) >= kTen && Touch2(k)) CurCardIdx = 1;
        else if (FindOppSuitJackTen()) CurCardIdx = 1;  // the jack of their J-10
        else if (X(k, 1) >= kTen) CurCardIdx = 4;
        return;
    }
}

// The sub-rules of a plain four-card honour suit. False when the whole
// four-card rule ends undecided at once.
bool PlainHonourFour(TNotBidValues& v, bool& Done, i32 s)
{
    CurCardIdx = 4;
    const i32 t = v.Trump;
    if (v.A.Strain == 't' && IsBalanced() && Held(t) >= 1 && Held(t) <= 2 && X(t, 1) < kQueen && !OppUsedStayman()) {
        LeadTrumpFromTouchingDoubleton();
        // A single trump is led as it is.
        if (Held(t) == 1) CurCardIdx = 1;
        return true;
    }
    if (s != kClubs && X(kClubs, 1) < kJack && v.A.Level == '1' && v.A.Strain == 'c' && Held(kClubs) >= 1 &&
        Held(kClubs) <= 3 && Auction.Contract.Strain != 'c') {
        ChosenSuit = kClubs;
        CurCardIdx = Held(kClubs);
        return true;
    }
    if (X(s, 1) >= kJack && X(s, 4) != 0 && X(s, 3) == X(s, 2) - 1 && X(s, 4) == X(s, 3) - 1) {
        CurCardIdx = 2;
        return true;
    }
    if (X(s, 1) >= kTen && Touch2(s)) {
        CurCardIdx = 1;
        return true;
    }
    if (X(t, 1) >= kTen || Held(t) == 0 || X(s, 1) < kJack || X(s, 2) >= kJack) return true;
    if (!HasMasterInOtherSideSuit(false, false) && Held(t) >= 4 && FindUnbidShortSuit(v, true, 2, Done)) {
        CurCardIdx = 1;
        return true;
    }
    if (DummyNeverBidTrumps()) {
        auto strong = [](i32 x) { return X(x, 1) >= kQueen && Held(x) >= 4 && Unbid(x); };
        if (!strong(kSpades) && !strong(kHearts) && !strong(kClubs) && !strong(kDiamonds)) return false;
        ChosenSuit = strong(kSpades) ? kSpades : strong(kHearts) ? kHearts : strong(kDiamonds) ? kDiamonds : kClubs;
        CurCardIdx = X(ChosenSuit, 1) >= kTen && Touch2(ChosenSuit) ? 1 : 4;
        return true;
    }
    if (!OppUsedStayman() && Held(t) == 2) {
        const i32 e = LevelChar() < '6' && NoShortSideSuit() && HasEqualLongPair() ? ChooseBetweenEqualSuits() : 0;
        if (!(e != 0 && Unbid(e))) {
            LeadTrumpTopOrLow(v, Done);
            return true;
        }
    }
    const i32 om = OtherMajorSuit();
    if (IsMinorSuit(s) && LevelChar() < '6' && OppUsedStayman() && v.B0 == 'c' && v.C.Strain == v.Agreed &&
        IsMajorSuit(t) && Held(om) > 0 && X(om, 1) <= kNine && OppFirstBidByRHO())
        PlayAndStop(v, Done, om, Held(om));
    return true;
}

void FourCardHonourSuits(TNotBidValues& v, bool& Done)
{
    if (Done || v.Longest != 0) return;
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (v.A.Strain == v.Agreed && (v.A.By == DummyLetter || v.A.Strain <= 'd')) continue;
        if (X(s, 1) < kJack || Held(s) < 4 || !HasOtherFourCardSuit()) continue;
        ChosenSuit = s;
        const i32 top = X(s, 1);
        if (top < kAce && top >= kQueen && X(s, 2) == top - 2 && X(s, 3) == X(s, 2) - 1 && Held(s) == 4) {
            InteriorSequenceFour(v, Done);
            continue;
        }
        if (top < kAce && top >= kTen && X(s, 2) == top - 2) {
            SplitHonourFour(v, Done);
            continue;
        }
        if (top == kAce) continue;
        if (!PlainHonourFour(v, Done, s)) return;
        if (v.Stopped) return;
        const i32 cs = ChosenSuit;
        Done = !(Held(cs) == 4 && X(cs, 1) >= kJack && X(cs, 2) <= kNine);
    }
}

void ShortDoubleton(const TNotBidValues& v, bool& Done)
{
    if (!Done && v.A.Strain != 't' && FindUnbidShortSuit(v, false, 2, Done)) CurCardIdx = 1;
}

void LongAceHeadedSuit(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Done || !IsSuit(l) || FindSideSingleton() || !Unbid(l) || l == v.Trump) return;
    if (X(l, 1) != kAce || X(l, 2) > kNine || Held(l) < 5) return;
    ChosenSuit = l;
    Done = true;
    if (FindUnbidFourToTen()) {
        const i32 cs = ChosenSuit;
        CurCardIdx = X(cs, 3) == X(cs, 1) - 2 ? 1 : 4;
        return;
    }
    if (IsFiveFour() && X(l, 2) < kKing && LeadFourCardSuitAfterTwoBidSuits(v)) return;
    if (IsMinorSuit(l) && X(l, 2) < kKing && PickUnbidThreeSmall(v)) return;
    ChosenSuit = l;
    CurCardIdx = 1;
}

void OtherMajorAceAfterStayman(const TNotBidValues&, bool& Done)
{
    if (Done || LevelChar() >= '6' || !NoShortSideSuit() || !HasEqualLongPair() || !OppUsedStayman()) return;
    const WideChar om = OtherMajor();
    const i32 s = SuitOfStrain(om);
    if (om == Auction.Contract.Strain || X(s, 1) != kAce || Held(s) > 2) return;
    Decide(Done, s, 1);
}

void ChosenEqualSuit(const TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6' || !NoShortSideSuit() || !HasEqualLongPair()) return;
    const i32 e = ChooseBetweenEqualSuits();
    if (e == 0) return;
    ChosenSuit = e;
    if (X(e, 1) < kJack) {
        CurCardIdx = Touch2(e) ? 1 : 4;
        if (TransferDoneF && IsMinorSuit(e)) Done = false;
        else if (Unbid(e)) Done = true;
        return;
    }
    if (v.LongestLen >= 5) return;
    if (SwitchToWeakerEqualSuit()) {
        Done = true;
        CurCardIdx = 4;
        return;
    }
    const i32 t = v.Trump;
    if (Unbid(e) && Held(t) >= 4 && !HasUnbidThreeToJack() && !(X(e, 1) == kAce && X(e, 2) < kKing && Held(e) >= 4)) {
        Done = true;
        CurCardIdx = 4;
        return;
    }
    std::string pair;
    EqualLongSuitPair(pair);
    const WideChar k = Auction.Contract.Strain;
    if (Held(t) < 4 || X(t, 2) < kJack) return;
    if (pair[0] == k) Decide(Done, SuitOfStrain(pair[1]), 4);
    else if (pair[1] == k) Decide(Done, SuitOfStrain(pair[0]), 4);
}

// After Stayman and a club answer with the major agreed: the other major.
void OtherMajorAfterStaymanClubs(TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6' || !OppUsedStayman() || v.B0 != 'c' || v.C.Strain != v.Agreed) return;
    const i32 om = OtherMajorSuit();
    if (!IsMajorSuit(v.Trump) || Held(om) == 0 || X(om, 1) > kNine || !OppFirstBidByRHO()) return;
    PlayAndStop(v, Done, om, Held(om));
}

void UnbidStoppedSuit(TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6' || FindSideSingleton()) return;
    if (Held(v.Trump) != 2 || X(v.Trump, 1) > kNine || v.Agreed == 'b') return;
    if (v.B0 == ' ' || v.B0 == 't' || v.Agreed == v.B0 || v.Agreed == v.A.Strain) return;
    const i32 b = SuitOfStrain(v.B0);
    if (Held(b) < 3 || X(b, 1) < kQueen) return;
    const i32 s = SuitOfStrain(FirstUnbidStoppedSuit());
    if (s == 0) return;
    PlayAndStop(v, Done, s, Held(s));
}

void SmallDoubletonTrump(const TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6' || FindSideSingleton()) return;
    if (Held(v.Trump) != 2 || X(v.Trump, 1) > kNine || v.Agreed == 'b') return;
    Decide(Done, v.Trump, 2);
}

void SolidFiveCardSequence(bool& Done)
{
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (Held(s) < 5 || X(s, 4) != X(s, 1) - 3) continue;
        if (X(s, 1) == kKing || X(s, 1) == kQueen) Decide(Done, s, 1);
    }
}

void PatternCardWithLongTrumps(const TNotBidValues& v, bool& Done)
{
    if (!IsSuit(v.Longest) || Done || Held(v.Trump) < 4) return;
    CurSuit = v.Longest;
    LeadCardFromHonourHolding(Done);
    if (Done) ChosenSuit = v.Longest;
}

void SmallDoubleton(bool& Done)
{
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (X(s, 1) > kNine || !Unbid(s) || Held(s) != 2) continue;
        Decide(Done, s, 1);
        RecordChosenLead();
    }
}

void TrumpWhenLongestWasBid(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (!IsSuit(l) || Done || Held(v.Trump) > 2 || l == v.Trump || Unbid(l)) return;
    CurSuit = l;
    if (v.B0 == 't' || v.B0 == v.Agreed || OppOpenedStrongTwo() || v.A.Strain == v.Agreed) return;
    if (X(l, 1) < kJack || X(l, 2) >= kJack || Held(v.Trump) != 2 || X(v.Trump, 1) > kNine) return;
    if (v.A.Level == '1') LeadTrumpSecondOrFourth(v, Done);
}

void OnlyUnshownSuit(const TNotBidValues& v, bool& Done)
{
    if (Done || !IsSuit(v.Longest) || !LongestIsOnlyUnshownSuit() || X(v.Longest, 1) == kAce) return;
    Decide(Done, v.Longest, 4);
}

void TrumpAgainstThreeSuits(const TNotBidValues& v, bool& Done)
{
    if (Done || Held(v.Trump) < 2 || v.A.Strain == v.B0 || v.A.Strain == 't' || v.B0 == 't') return;
    if (v.C.Level < '1' || v.C.Level > '7') return;
    TCallRec fourth;
    OppFourthBid(fourth);
    const WideChar c = v.C.Strain;
    if (fourth.Strain != c || c == 't' || c == v.A.Strain || c == v.B0 || OppMadeTakeoutDbl()) return;
    LeadTrumpTopOrLow(v, Done);
}

} // namespace

void PartnerNotBidFallbackLeads(TNotBidValues& v, bool& Done)
{
    FourCardHonourSuits(v, Done);
    if (v.Stopped) return;
    ShortDoubleton(v, Done);
    LongAceHeadedSuit(v, Done);
    OtherMajorAceAfterStayman(v, Done);
    ChosenEqualSuit(v, Done);
    OtherMajorAfterStaymanClubs(v, Done);
    if (v.Stopped) return;
    UnbidStoppedSuit(v, Done);
    if (v.Stopped) return;
    SmallDoubletonTrump(v, Done);
    SolidFiveCardSequence(Done);
    PatternCardWithLongTrumps(v, Done);
    SmallDoubleton(Done);
    TrumpWhenLongestWasBid(v, Done);
    OnlyUnshownSuit(v, Done);
    TrumpAgainstThreeSuits(v, Done);
}

} // namespace kestrix
