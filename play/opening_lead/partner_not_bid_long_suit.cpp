// The opening lead when partner has not bid, third stage, second block:
// the leads built around the leader's strictly longest suit (not trumps)
// when nothing has decided yet. Short suits and trumps may still take the
// lead's place; the block ends with the card to lead from the long suit.
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/partner_not_bid_terms.h"
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

namespace {

using namespace notbid;

// A-K-J, K-Q-10, Q-J-9 or J-10-8.
bool BrokenSequence(i32 s)
{
    return X(s, 1) >= kTen && X(s, 2) == X(s, 1) - 1 && X(s, 3) == X(s, 2) - 2;
}

// The leader's trumps may ruff the singleton's return.
bool TrumpsForSingleton(i32 trump)
{
    const i32 n = Held(trump), top = X(trump, 1);
    return (n <= 3 && top <= kNine) || (top == kAce && n >= 2) || (top == kKing && n >= 3);
}

void LongestOrBrokenSequence(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Unbid(l)) {
        ChooseLeadCardInSuit(Done);
        if (Done) ChosenSuit = CurSuit;
    }
    if (Done) return;
    const bool strongTwo = OppOpenedStrongTwo();
    if ((v.B0 == 't') != strongTwo) return;
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (!Unbid(s) || !BrokenSequence(s)) continue;
        if (Held(s) >= 5 || v.LongestLen < 5 || !Unbid(l) || X(l, 2) <= kNine) Decide(Done, s, 1);
    }
}

// A king-high long suit without the queen gives way to a short unbid
// doubleton, else to a singleton the trumps can follow up.
void ShortSuitForKingHighLongSuit(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    const bool longSuitLead = Done && ChosenSuit != v.Trump && CurSuit == l;
    if (longSuitLead && X(l, 1) == kKing && X(l, 2) <= kJack && Held(l) >= 5 &&
        FindUnbidShortSuit(v, false, 2, Done)) {
        CurCardIdx = 1;
        return;
    }
    if (longSuitLead && FindSideSingleton() && TrumpsForSingleton(v.Trump)) {
        CurCardIdx = 1;
        if (v.F.By == BidLetter) {
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
        }
        return;
    }
    ChosenSuit = CurSuit;
}

// A four-card choice elsewhere gives way to a good five-card long suit.
void BackToLongSuit(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (!Done || CurSuit == l || !Unbid(l) || ChosenSuit == l || v.LongestLen < 5) return;
    if (Held(ChosenSuit) < 4 || Held(CurSuit) >= v.LongestLen || X(l, 2) < kJack || v.F.By == BidLetter) return;
    Decide(Done, l, 4);
}

void ShortQueenDoubleton(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (!Done || CurSuit != l || l == v.Trump || CurCardIdx != 2 || X(l, 1) == kAce) return;
    if (FindUnbidShortSuit(v, true, 2, Done)) CurCardIdx = 1;
}

// The opponents bid one suit only: the higher of two small trumps.
void TrumpAgainstOneSuitedAuction(const TNotBidValues& v, bool& Done)
{
    if (!Done || LevelChar() >= '6' || OppFirstBidSuit() == v.Longest || HasSingleton()) return;
    if (Held(v.Trump) != 2 || X(v.Trump, 1) > kNine || v.Agreed == 'b') return;
    const i32 a = OppFirstBidSuit();
    if (a != AuctionSuit1 || a != AuctionSuit3 || a != AuctionSuit4 || AuctionSuit4 == 0) return;
    Decide(Done, v.Trump, 2);
}

void SingletonWithThreeTrumps(TNotBidValues& v, bool& Done)
{
    if (!Done || v.Switched || v.TopRank >= kQueen || OppUsedStayman() || !SideSilent(v) || HCP > 6) return;
    if (OppFirstBidSuit() == v.Longest || !HasSingleton() || ChosenSuit == v.Trump) return;
    if (Held(v.Trump) != 3 || X(v.Trump, 1) >= kQueen || !FindSideSingleton()) return;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    PlayAndStop(v, Done, ChosenSuit, 1);
}

// 5-4 with the four-card suit judged against the long one.
void FourCardSuitOfFiveFour(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    i32 s = 0;
    for (i32 k = 1; k <= 4 && s == 0; ++k)
        if (k != l && Unbid(k) && Held(k) >= 4 && X(k, 2) >= kTen && (X(k, 1) != kAce || X(k, 2) == kKing)) s = k;
    if (s == 0) return;
    Decide(Done, s, Touch2(s) ? 1 : 4);
    const bool longTouch = DealtRankOf(l, 2) != 0 && DealtRankOf(l, 1) == DealtRankOf(l, 2) + 1;
    const bool fourTouch = DealtRankOf(s, 2) != 0 && DealtRankOf(s, 1) == DealtRankOf(s, 2) + 1;
    if (DealtCountOf(l) >= 5 && longTouch && !fourTouch && Unbid(l)) {
        ChosenSuit = l;
        CurCardIdx = 1;
        return;
    }
    if (OppFirstBidSuit() == l && (v.A.Strain > 'c' || !IsEnemyConvOn("ACOLF")) && l != v.Trump &&
        DealtRankOf(l, 1) == kAce) {
        ChosenSuit = l;
        CurCardIdx = 1;
        return;
    }
    const bool longSuitBetter =
        DealtCountOf(l) >= 5 && DealtRankOf(l, 1) >= kJack && DealtRankOf(s, 2) < kJack && Unbid(l);
    if (!longSuitBetter) return;
    if (DealtRankOf(l, 1) == kAce && DealtRankOf(s, 2) < kKing) {
        Done = false;
        return;
    }
    ChosenSuit = l;
    CurCardIdx = 4;
}

void FiveFourHands(const TNotBidValues& v, bool& Done)
{
    if (Done || !IsFiveFour()) return;
    const i32 l = v.Longest;
    if (Held(v.Trump) <= 3) LeadSingletonInDummySuit(v, Done);
    if (!Done && v.A.Strain == 't' && FindUnbidShortAce()) Done = true;
    if (!Done && v.F.By == BidLetter && SideFirstBidSuit() == l) {
        for (i32 s = 1; s <= 4 && !Done; ++s) {
            CurSuit = s;
            if (s == v.Trump || X(s, 1) > kNine || !Unbid(s) || Held(s) != 2) continue;
            Decide(Done, s, 1);
            RecordChosenLead();
        }
    }
    const i32 a1 = AuctionSuit1;
    if (!Done && LevelChar() < '6' && v.A.Level == '1' && X(l, 1) == kAce && X(l, 2) < kKing &&
        !IsBlankCallLetter(OppOvercaller()) && IsSuit(a1) && a1 != AuctionSuit2 && a1 != v.Trump && a1 != l &&
        IsGameReached() && SideRound() == 1 && X(a1, 1) <= kTen && Held(a1) >= 3 && Held(v.Trump) <= 1) {
        Decide(Done, a1, 1);
        RecordChosenLead();
    }
    if (!Done) FourCardSuitOfFiveFour(v, Done);
}

void LongSuitWithLongTrumps(const TNotBidValues& v, bool& Done)
{
    if (Done || Held(v.Trump) < 4 || X(v.Trump, 1) < kKing || !AgreedOnSecondBiddersSuit()) return;
    Decide(Done, v.Longest, 4);
}

// Seven cards of the suit the opponents opened.
void SevenCardOpponentsSuit(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Done || Held(l) < 7 || SuitToLetter(l) != v.A.Strain || AgreedOnSecondBiddersSuit()) return;
    const i32 top = X(l, 1);
    i32 slot = 4;
    if (top == kAce || (top <= kNine && X(l, 3) == top - 2)) slot = 1;
    else if (top == kKing) slot = 2;
    Decide(Done, l, slot);
}

void Doubleton(TNotBidValues& v, bool& Done)
{
    if (Done) return;
    const i32 l = v.Longest;
    i32 s = 0;
    for (i32 k = 1; k <= 4 && s == 0; ++k) {
        CurSuit = k;
        if (k != v.Trump && X(k, 1) <= kJack && !DummyBidSideSuit(k) && Held(k) == 2) s = k;
    }
    if (s == 0) return;
    Done = true;
    CurCardIdx = 1;
    if (X(s, 1) == kJack) {
        // The last lower unbid doubleton in suit order replaces J-x.
        for (i32 t = 1; t <= 4; ++t)
            if (t != s && Held(t) == 2 && Unbid(t) && X(t, 1) < kJack) CurSuit = t;
        if (Held(l) >= 5 && X(l, 2) >= kTen && X(l, 1) < kAce && Unbid(l) && X(CurSuit, 1) < kQueen &&
            X(CurSuit, 2) < kTen) {
            PlayAndStop(v, Done, l, 4);
            return;
        }
    }
    ChosenSuit = CurSuit;
    RecordChosenLead();
    if (HCP < 6 && Held(v.Trump) <= 3 && IsMajorSuit(v.Trump) && X(v.Trump, 1) < kJack && FindSideSingleton() &&
        (IsMinorSuit(ChosenSuit) || IsEnemyConvOn("ACOLF"))) {
        // A void has no card to lead: the short suit taken holds exactly one.
        ChosenSuit = CurSuit;
        for (i32 k = 1; k <= 4; ++k)
            if (k != v.Trump && Held(k) == 1) {
                ChosenSuit = k;
                break;
            }
    }
    FindUnbidShortSuit(v, false, 1, Done);
}

bool LongSuitAceless(const TNotBidValues& v)
{
    return CurSuit != v.Trump && SuitContract && X(v.Longest, 1) != kAce;
}

void StrongMinorAfterPartnersNotrump(const TNotBidValues& v, bool& Done)
{
    if (Done || !LongSuitAceless(v) || v.F.Strain != 't' || v.F.By != PartnerLetter()) return;
    auto strong = [&v](i32 s, WideChar strain) {
        return Held(s) >= 4 && v.A.Strain == strain && X(s, 1) >= kJack && X(s, 3) == X(s, 1) - 2;
    };
    if (strong(kClubs, 'c')) Decide(Done, kClubs, 1);
    else if (strong(kDiamonds, 'd')) Decide(Done, kDiamonds, 1);
}

void ShortAce(const TNotBidValues& v, bool& Done)
{
    if (!Done && LongSuitAceless(v) && FindUnbidShortAce()) Done = true;
}

void TrumpAfterTransferAndJumpShift(const TNotBidValues& v, bool& Done)
{
    if (Done || !LongSuitAceless(v) || v.A.Strain != 't' || v.A.By != RhoLetter()) return;
    if (!TransferDoneF || !OppJumpShifted() || Held(v.Trump) != 2 || X(v.Trump, 1) > kNine) return;
    if (v.Agreed == 'b') return;
    Decide(Done, v.Trump, 1);
}

// The card from the long suit when no better lead was found.
void LongSuitSlot(TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    ChosenSuit = l;
    if (X(l, 1) >= kTen && Touch2(l)) {
        CurCardIdx = 1;
        return;
    }
    const i32 nt = Held(v.Trump);
    if (LevelChar() == '6' && (X(l, 1) == kQueen || X(l, 1) == kKing) && X(l, 2) < kJack && nt >= 2 && nt <= 4 &&
        X(v.Trump, 1) <= kNine && v.A.Strain != v.Agreed && v.A.Strain <= 'd' && v.A.Level == '1' &&
        v.A.By == DummyLetter) {
        LeadTrumpSecondOrFourth(v, Done);
        return;
    }
    if (X(l, 4) != 0 && X(l, 4) == X(l, 1) - 3) {
        CurCardIdx = 1;
        return;
    }
    if (X(l, 1) >= kTen && IsMinorSuit(l) && IsFiveFour() && PickUnbidFourSmall(v)) return;
    if (X(l, 1) < kJack && HCP < 4 && v.A.Strain != 't' && FindUnbidShortSuit(v, false, 2, Done)) {
        PlayAndStop(v, Done, ChosenSuit, 1);
        return;
    }
    const i32 om = SuitOfStrain(OtherMajor());
    if (LevelChar() < '6' && OppUsedStayman() && X(l, 1) >= kTen && X(l, 2) <= kNine && IsMajorSuit(v.Trump) &&
        Held(om) > 0) {
        PlayAndStop(v, Done, om, X(om, 1) >= kJack && Touch2(om) ? 1 : Held(om));
        return;
    }
    if (X(l, 2) <= kEight && X(l, 1) >= kJack && FindUnbidThreeToTen(v, Done)) {
        CurSuit = ChosenSuit;
        CurCardIdx = Touch2(CurSuit) ? 1 : X(CurSuit, 1) == kTen ? 3 : 2;
        return;
    }
    if (HasSingleton() && FindSideSingleton() && X(ChosenSuit, 1) < kKing && HoldsTrumpAceOrKing() &&
        !DeclarerBidSideSuit(ChosenSuit)) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        return;
    }
    // A singleton search that failed leaves the fourth card in the long
    // suit, not in the singleton it looked at.
    ChosenSuit = l;
    CurCardIdx = 4;
}

bool LeadableFromCurSuit()
{
    return Held(CurSuit) >= 5 || (Held(CurSuit) <= 4 && X(CurSuit, 1) <= kNine);
}

// The closing adjustments once the long suit (or the suit it gave way to)
// is decided.
void LongSuitAdjustments(const TNotBidValues& v, bool& Done)
{
    if (!Done) return;
    const i32 c = CurSuit;
    if (v.LongestLen >= 5 && X(c, 1) >= kTen && X(c, 2) <= kNine && FindUnbidInteriorSequence()) {
        CurCardIdx = 2;
        return;
    }
    if (v.A.Strain == 't' && X(c, 1) == kKing && X(c, 2) <= kJack && Held(c) >= 5 && FindUnbidKingThird(v)) {
        CurCardIdx = 3;
        return;
    }
    if (!(c == v.Trump || Unbid(c) || AllSuitsBid()) || !LeadableFromCurSuit()) return;
    if (FindUnbidInteriorSequence()) return;
    ChosenSuit = c;
    if (X(c, 1) >= kJack && X(c, 2) <= kNine) {
        for (i32 s = 1; s <= 4; ++s)
            if (s != v.Trump && Held(s) == 1 && TotalPts <= 10) {
                CurSuit = s;
                Decide(Done, s, 1);
                RecordChosenLead();
                break;
            }
    } else if (c != v.Trump && Held(c) >= 5) {
        Done = false;
        if (c == v.Longest) ChooseLeadCardInSuit(Done);
        if (!Done) {
            const bool top = (X(c, 1) >= kTen && Touch2(c)) || (X(c, 3) != 0 && X(c, 3) == X(c, 1) - 2);
            CurCardIdx = top ? 1 : 4;
            Done = true;
        }
    }
    if (!Done || CurCardIdx != 4) return;
    const i32 saved = ChosenSuit;
    if (FindSideSingleton() && Unbid(ChosenSuit) && Held(v.Trump) <= 2 && X(v.Trump, 1) <= kNine && HCP < 12) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
    } else {
        ChosenSuit = saved;
    }
}

void LongestSuit(TNotBidValues& v, bool& Done)
{
    if (Done || CurSuit == v.Trump || (SuitContract && X(v.Longest, 1) == kAce)) return;
    const i32 l = v.Longest;
    CurSuit = l;
    const bool open = Unbid(l) || AllSuitsBid();
    if (open) {
        LeadFromFourSmall(Done);
        if (Done) ChosenSuit = CurSuit;
    }
    if (!Done && open && (Held(l) >= 5 || (Held(l) <= 4 && X(l, 1) <= kNine))) {
        LongSuitSlot(v, Done);
        if (v.Stopped) return;
        Done = true;
    }
    LongSuitAdjustments(v, Done);
}

} // namespace

void PartnerNotBidLongSuitLeads(TNotBidValues& v, bool& Done)
{
    if (Done || !IsSuit(v.Longest)) return;
    CurSuit = v.Longest;
    if (v.Longest == v.Trump) return;
    LongestOrBrokenSequence(v, Done);
    ShortSuitForKingHighLongSuit(v, Done);
    BackToLongSuit(v, Done);
    ShortQueenDoubleton(v, Done);
    TrumpAgainstOneSuitedAuction(v, Done);
    SingletonWithThreeTrumps(v, Done);
    if (v.Stopped) return;
    FiveFourHands(v, Done);
    LongSuitWithLongTrumps(v, Done);
    SevenCardOpponentsSuit(v, Done);
    Doubleton(v, Done);
    if (v.Stopped) return;
    StrongMinorAfterPartnersNotrump(v, Done);
    ShortAce(v, Done);
    TrumpAfterTransferAndJumpShift(v, Done);
    LongestSuit(v, Done);
}

} // namespace kestrix
