// The side's Drury auctions after a one-of-a-major opening and a passed
// partner's answer: the passed hand's conventional response, opener's
// rebid over it, the Drury bidder's rebid, opener's third call and the
// Drury bidder's third call. Each routine only chooses: it writes the level
// into NewLevel and the strain into its strain cell (or asks for a pass),
// and its caller makes the call.
#include "bidding/late_rounds/entries.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

// The side's recorded calls the Drury routines read, copied at entry.
struct DruryCalls {
    TCallRec First = kEmptyCall, Second = kEmptyCall, Third = kEmptyCall, Fourth = kEmptyCall;
    TCallRec Last = kEmptyCall, OppFirst = kEmptyCall;
    i32 FirstLen = 0;  // cards in the first-bid strain
    i32 LastLen = -1;  // cards in the last call's strain; leaves CurSuit on it
};

DruryCalls LoadDruryCalls()
{
    DruryCalls c;
    SideFirstBid(c.First);
    SideSecondBid(c.Second);
    SideThirdBid(c.Third);
    SideFourthBid(c.Fourth);
    SideLastCall(c.Last);
    OppFirstBid(c.OppFirst);
    c.FirstLen = LenInSideFirstBidSuit();
    LenInSideLastCallSuit(c.LastLen);
    return c;
}

void Choose(bool& decided, WideChar& strain, WideChar level, WideChar s)
{
    Auction.NewLevel = level;
    strain = s;
    decided = true;
}

bool ContractAtMostThree() { return Auction.Contract.Level <= '3'; }

// ---- The passed hand's response ----

struct ResponseView {
    DruryCalls C;
    bool RoomForDrury = false;  // a passed hand facing an unpassed partner
};

// 2NT with a balanced 11 or 12, stoppers and poor support.
bool BalancedTwoNotrump(const ResponseView& v, bool& decided, WideChar& strain)
{
    const i32 longSuit = LongestSuit();
    if (Auction.Contract.Level != '1' || HCP < 11 || HCP > 12 || CountStoppedSuits(false) < 2) return false;
    if (OppLastSuit() != ' ' || !IsBalanced() || v.C.LastLen >= 4 || !(longSuit == 0 || IsMinorSuit(longSuit)))
        return false;
    if (!v.RoomForDrury || HandRank(CurSuit, 1) >= kJack) return false;
    Choose(decided, strain, '2', 't');
    MarkJumpShift('t');
    return true;
}

// 2C: support and a limit raise.
bool DruryTwoClubs(const ResponseView& v, bool& decided, WideChar& strain)
{
    const i32 len = v.C.LastLen;
    if (len < 3 || Auction.Contract.Level != '1' || HasVoid() || HasCall(v.C.OppFirst)) return false;
    if (AdjPts >= 15 && len >= 4) return false;
    if (!IsMajorStrain(v.C.Last.Strain)) return false;
    if (!(HCP == 10 || HCP == 11 || (HCP == 9 && len >= 4)) || !v.RoomForDrury) return false;
    Choose(decided, strain, '1', 'c');
    SetSideAgreedSuit(v.C.Last.Strain);
    DruryBidder = BidLetter;
    if (Prefs.ADrury) ReverseDruryAlert = true;
    return true;
}

// The jump into the suit under partner's major with a void.
bool UnderJumpShift(const ResponseView& v, bool& decided, WideChar& strain)
{
    if (v.C.LastLen < 4 || AdjPts < 15 || !IsMajorStrain(v.C.Last.Strain)) return false;
    if (v.C.OppFirst.Level > '1' || HCP < 10 || HCP > 11 || !v.RoomForDrury) return false;
    if (!(RhoIsPassedHand() || LhoIsPassedHand()) || !HasVoid()) return false;
    const WideChar under = v.C.Last.Strain == 'h' ? 'd' : 'h';
    Choose(decided, strain, '3', under);
    SetSideAgreedSuit(v.C.Last.Strain);
    MarkJumpShift(under);
    DruryBidder = BidLetter;
    if (Prefs.ADrury) ReverseDruryAlert = true;
    UnderJumpShiftAlert = true;
    return true;
}

// What the two long-minor answers share: not with four-card support for a
// good opening suit, exactly 10 points, a passed hand facing an unpassed
// partner who holds the contract, the opponents silent.
bool LongMinorAnswerFits(const ResponseView& v)
{
    if (v.C.LastLen >= 4 && !OpenedMajorHoldingPoor()) return false;
    return HCP == 10 && IsPassedHand() && CallIsBlank(v.C.OppFirst) && PartnerHoldsContract() &&
           !OppMadeTakeoutDbl() && !PartnerIsPassedHand() && (RhoIsPassedHand() || LhoIsPassedHand());
}

// The unusual 2NT with long diamonds over hearts.
bool UnusualTwoNotrump(const ResponseView& v, bool& decided, WideChar& strain)
{
    if (!LongMinorAnswerFits(v) || OppLastSuit() != ' ' || v.C.Last.Strain != 'h') return false;
    if (LongestSuit() != kDiamonds || LongestSuitLen() < 6) return false;
    if (HandRank(kDiamonds, 1) < kQueen || HandRank(kDiamonds, 2) < kTen) return false;
    Choose(decided, strain, '2', 't');
    MarkJumpShift('t');
    DruryBidder = BidLetter;
    if (Prefs.ADrury || Prefs.AUnusual2) ReverseDruryAlert = UnusualNTAlert = true;
    return true;
}

// The jump to 3C with a good club suit.
bool JumpToThreeClubs(const ResponseView& v, bool& decided, WideChar& strain)
{
    if (!LongMinorAnswerFits(v) || OppLastSuit() != ' ' || !IsMajorStrain(v.C.Last.Strain)) return false;
    if (LongestSuit() != kClubs) return false;
    const bool six = LongestSuitLen() >= 6 && HandRank(kClubs, 1) >= kQueen && HandRank(kClubs, 2) >= kTen;
    const bool five = LongestSuitLen() >= 5 && HandRank(kClubs, 3) >= kJack;
    if (!six && !five) return false;
    Choose(decided, strain, '3', 'c');
    MarkJumpShift('c');
    return true;
}

// ---- Opener's rebid over the Drury answer ----

struct OpenerView {
    DruryCalls C;
    bool& Decided;
    bool& PassWanted;
    WideChar& Strain;
    WideChar Fs() const { return C.First.Strain; }
    void Bid(WideChar level, WideChar s) { Choose(Decided, Strain, level, s); }
    void AskForAces() { StartAceAsk(Decided, Strain); }
};

using OpenerRule = bool (*)(OpenerView&);

// The new biddable suit at the three level, shown as a jump shift, or the
// opened suit at the cheapest level.
void NewSuitJumpOrOwnSuit(OpenerView& o)
{
    const WideChar suit = NewBiddableSuit();
    if (HasTwoLongSuits() && suit != 'b') {
        o.Bid('3', suit);
        MarkJumpShift(suit);
        return;
    }
    o.Bid('1', o.Fs());
}

bool MinorOverTwoNotrump(OpenerView& o)
{
    if (!IsTwoNotrump(o.C.Last) || !PartnerJumpShifted()) return false;
    o.Bid('1', DiamondLen > ClubLen ? 'd' : 'c');
    return true;
}

bool ThreeNotrumpOverClubJump(OpenerView& o)
{
    if (o.C.Last.Strain != 'c' || !PartnerJumpShifted() || !ContractAtMostThree()) return false;
    const bool stopped = LongestSuitLen() < 7 && CountStoppedSuits(false) >= 3 && TotalPts >= 15;
    const bool balanced = ClubLen < 3 && HCP >= 16 && CountStoppedSuits(true) >= 3 && IsBalanced();
    if (!stopped && !balanced) return false;
    o.Bid('3', 't');
    return true;
}

bool AceAskWithPower(OpenerView& o)
{
    if (!ContractAtMostThree() || AdjPts < 22 || AceAskUnsuitable()) return false;
    o.AskForAces();
    return true;
}

bool AceAskWithTwoSingletons(OpenerView& o)
{
    if (AdjPts < 18 || !TwoOrMoreSingletons() || AceAskUnsuitable()) return false;
    o.AskForAces();
    return true;
}

bool AceAskWithThreeAces(OpenerView& o)
{
    if (!ContractAtMostThree() || AdjPts < 24 || HasVoid() || CountAces() < 3 || !HasSingletonNotHonour())
        return false;
    o.AskForAces();
    return true;
}

bool AceAskWithSolidTrumps(OpenerView& o)
{
    if (!ContractAtMostThree() || AdjPts < 19) return false;
    const i32 agreed = SideAgreedSuitNum();
    if (!IsSuit(agreed) || HandRank(agreed, 3) != kQueen || HasVoid() || CountAces() < 2) return false;
    if (!HasSingletonNotHonour() || SuitOfLength(1) != o.C.OppFirst.Strain || TopOfEqualLongSuits() == '0')
        return false;
    o.AskForAces();
    return true;
}

bool GameInOpenedSuit(OpenerView& o)
{
    const bool five = HCP >= 14 && o.C.FirstLen >= 5;
    const bool six = HCP >= 13 && AdjPts >= 15 && o.C.FirstLen >= 6;
    if (AdjPts >= 19 || !(five || six) || !ContractAtMostThree()) return false;
    o.Bid('4', o.Fs());
    return true;
}

bool HeartsBesideMinimumSpades(OpenerView& o)
{
    if (HCP > 13 || o.C.FirstLen < 5 || o.Fs() != 's' || HeartLen != 4 || !PartnerHoldsContract()) return false;
    if (HasTwoLongSuits()) {
        o.Bid('3', 'h');
        MarkSideJumpBid();
    } else {
        o.Bid('1', 'h');
    }
    return true;
}

bool SoundOpening(const OpenerView& o) { return HCP >= 13 && o.C.FirstLen >= 5; }

bool RebidOverTwoClubs(OpenerView& o)
{
    if (SoundOpening(o) || !PartnerHoldsContract() || !CallIs(o.C.Last, '2', 'c')) return false;
    if (HasTwoLongSuits() && NewBiddableSuit() != 'b') {
        NewSuitJumpOrOwnSuit(o);
        return true;
    }
    if (AdjPts >= 16 && o.C.FirstLen >= 6 && LongSuitScore(o.C.FirstLen) >= 9 && CountAces() < 2) {
        if (HasVoid() || HasSingleton()) {
            o.Bid('4', o.Fs());
            return true;
        }
        o.Bid('3', o.Fs());
        MarkSideJumpBid();
        return true;
    }
    if (AdjPts >= 15 && TotalPts >= 13) {
        o.Bid('3', o.Fs());
        MarkSideJumpBid();
        return true;
    }
    o.Bid('1', o.Fs());
    return true;
}

bool RebidOverTwoDiamonds(OpenerView& o)
{
    if (SoundOpening(o) || !PartnerHoldsContract() || !CallIs(o.C.Last, '2', 'd')) return false;
    NewSuitJumpOrOwnSuit(o);
    return true;
}

bool MinimumOverOwnContract(OpenerView& o)
{
    if (HCP > 12 || !PartnerHoldsContract()) return false;
    NewSuitJumpOrOwnSuit(o);
    return true;
}

bool MinimumAfterInterference(OpenerView& o)
{
    if (HCP > 12 || PartnerHoldsContract()) return false;
    o.PassWanted = true;
    return true;
}

bool HeartsBesideSoundSpades(OpenerView& o)
{
    if (HCP < 13 || o.C.FirstLen != 5 || o.Fs() != 's' || HeartLen < 4 || !PartnerHoldsContract()) return false;
    if (HeartLen >= 5) {
        o.Bid('4', 'h');
    } else {
        o.Bid('3', 'h');
        MarkJumpShift('h');
    }
    return true;
}

bool OverPartnersJumpShift(OpenerView& o)
{
    if (!PartnerHoldsContract() || !PartnerJumpShifted()) return false;
    if (HCP >= 14) o.Bid('1', o.Fs() == 'h' ? 's' : 't');
    else o.Bid('1', o.Fs());
    return true;
}

bool StrongTwoSuiterAfterInterference(OpenerView& o)
{
    const WideChar suit = NewBiddableSuit();
    if (HCP < 14 || suit == 'b' || !HasTwoLongSuits() || PartnerHoldsContract()) return false;
    o.Bid('3', suit);
    MarkJumpShift(suit);
    SetSideCallFlag();
    return true;
}

bool GameWithExtras(OpenerView& o)
{
    if (AdjPts < 16 || !PartnerHoldsContract() || !MajorOrNotrumpStrain(o.Fs())) return false;
    const bool fiveFlat = o.C.FirstLen == 5 && AdjPts < 22 && !HasSingleton();
    const bool shortSuit = o.C.FirstLen >= 5 && AdjPts < 19 && HasSingleton();
    if (!fiveFlat && !shortSuit) return false;
    o.Bid('4', o.Fs());
    return true;
}

bool GameWithShortnessOverClubs(OpenerView& o)
{
    if (AdjPts < 22 || CountAces() < 1 || o.C.Last.Strain != 'c') return false;
    if (!HasVoid() && !(HasSingletonNotHonour() && CountAces() >= 2)) return false;
    o.Bid('4', o.Fs());
    return true;
}

bool DiamondsWithFiveCardSuit(OpenerView& o)
{
    if (TotalPts < 12 || o.C.FirstLen < 5 || !PartnerHoldsContract() || !MajorOrNotrumpStrain(o.Fs())) return false;
    o.Bid('1', 'd');
    return true;
}

constexpr OpenerRule kOpenerRules[] = {
    MinorOverTwoNotrump,      ThreeNotrumpOverClubJump, AceAskWithPower,
    AceAskWithTwoSingletons,  AceAskWithThreeAces,      AceAskWithSolidTrumps,
    GameInOpenedSuit,         HeartsBesideMinimumSpades, RebidOverTwoClubs,
    RebidOverTwoDiamonds,     MinimumOverOwnContract,   MinimumAfterInterference,
    HeartsBesideSoundSpades,  OverPartnersJumpShift,    StrongTwoSuiterAfterInterference,
    GameWithExtras,           GameWithShortnessOverClubs, DiamondsWithFiveCardSuit,
};

// ---- The Drury bidder's rebid ----

struct ResponderView {
    DruryCalls C;
    bool& Decided;
    bool& PassWanted;
    WideChar& Strain;
    WideChar StrainIn;  // the strain the caller handed in
    WideChar Fs() const { return C.First.Strain; }
    void Bid(WideChar level, WideChar s) { Choose(Decided, Strain, level, s); }
};

// What a rule of the Drury bidder's rebid did: nothing (the next rule runs),
// or it ended the routine (with a choice, a pass wanted, or nothing).
enum class RebidStep { Next, End };
using ResponderRule = RebidStep (*)(ResponderView&);

RebidStep Chosen(ResponderView& r, WideChar level, WideChar s)
{
    r.Bid(level, s);
    return RebidStep::End;
}
RebidStep AskPass(ResponderView& r)
{
    r.PassWanted = true;
    return RebidStep::End;
}

bool PartnerRebidFirstStrain(const ResponderView& r) { return r.C.Last.Strain == r.Fs(); }

RebidStep GameAfterJumpRebid(ResponderView& r)
{
    if (!SideJumpBid() || !PartnerRebidFirstStrain(r)) return RebidStep::Next;
    if (r.C.FirstLen >= 5 || (r.C.FirstLen == 4 && (HasSingleton() || HasVoid()))) {
        SetSideAgreedSuit(r.Fs());
        return Chosen(r, '4', r.Fs());
    }
    return AskPass(r);
}

RebidStep AfterOwnTwoNotrump(ResponderView& r)
{
    if (HasCall(r.C.OppFirst) || !IsTwoNotrump(r.C.Second) || r.C.Last.Level != '3') return RebidStep::Next;
    const bool partnerInDiamonds = PartnerHoldsContract() && ContractStrain() == 'd';
    return Chosen(r, '1', partnerInDiamonds ? 't' : 'd');
}

RebidStep PassOverTheirTwoClubs(ResponderView& r)
{
    if (!CallIs(r.C.OppFirst, '2', 'c') || r.C.Third.Strain != r.Fs()) return RebidStep::Next;
    return AskPass(r);
}

RebidStep ClubsOverFourClubs(ResponderView& r)
{
    if (!CallIs(r.C.Last, '4', 'c') || IsGameReached() || !HasJumpShifted()) return RebidStep::Next;
    if (ClubLen >= 7 || AdjPts >= 13) {
        SetSideAgreedSuit('c');
        return Chosen(r, '1', 'c');
    }
    return AskPass(r);
}

RebidStep PassOfThreeNotrumpRebid(ResponderView& r)
{
    if (!PartnerRebidFirstStrain(r) || !CallIs(r.C.Last, '3', 't')) return RebidStep::Next;
    return AskPass(r);
}

RebidStep ShortnessOverTwoLevelRebid(ResponderView& r)
{
    if (Auction.Contract.Level >= '3' || ContractDoubled() || r.C.Last.Level != '2') return RebidStep::Next;
    if (!PartnerRebidFirstStrain(r) && !(r.Fs() == 's' && r.C.Last.Strain == 'h')) return RebidStep::Next;
    if (!HasSingletonNotHonour() && !HasVoid()) return RebidStep::Next;
    return Chosen(r, '1', HasVoid() ? SuitOfLength(0) : SuitOfLength(1));
}

RebidStep OverTwoDiamonds(ResponderView& r)
{
    if (!CallIs(r.C.Last, '2', 'd') || r.C.OppFirst.Strain == 'c') return RebidStep::Next;
    const i32 agreed = SideAgreedSuitNum();
    const bool hasAgreed = IsSuit(agreed);
    if (hasAgreed && HandSuitLen(agreed) >= 4 && (AdjPts >= 12 || HandSuitLen(agreed) >= 5))
        return Chosen(r, '4', r.Fs());
    if (AdjPts >= 12 && hasAgreed && PartnerIsPassedHand()) {
        MarkSideJumpBid();
        return Chosen(r, '3', r.Fs());
    }
    if (HCP >= 11 && IsBalanced() && CallIsBlank(r.C.OppFirst)) return Chosen(r, '1', 't');
    return Chosen(r, '1', r.Fs());
}

RebidStep BackToSpadesOverTheirTwoClubs(ResponderView& r)
{
    if (!CallIs(r.C.Last, '2', 'h') || !CallIs(r.C.OppFirst, '2', 'c')) return RebidStep::Next;
    return Chosen(r, '1', r.Fs());
}

bool HeartsOverSpades(const ResponderView& r) { return CallIs(r.C.Last, '2', 'h') && r.Fs() == 's'; }

RebidStep PassOfHeartsWithFour(ResponderView& r)
{
    if (!HeartsOverSpades(r) || HeartLen < 4) return RebidStep::Next;
    return AskPass(r);
}

RebidStep PassOfRebidSuit(ResponderView& r)
{
    if (!PartnerRebidFirstStrain(r) || !(r.C.Last.Level == '2' || HasJumpShifted())) return RebidStep::Next;
    return AskPass(r);
}

RebidStep VoidShownAfterJumpShift(ResponderView& r)
{
    if (!HasJumpShifted() || CompareCalls(r.C.Last, r.C.First) <= 0 || !HasVoid()) return RebidStep::Next;
    const WideChar agreed = SideAgreedSuit();
    WideChar v = SuitOfLength(0);
    // A void in the agreed major's neighbour is shown one step lower.
    if (v == 's' && agreed == 'h') v = 'h';
    else if (v == 'c' && agreed == 's') v = 't';
    return Chosen(r, '1', v);
}

// Partner's jump shift named a new strain: its last call is read as
// differing from the opening by strain, not by level.
RebidStep OverPartnersJumpShiftedSuit(ResponderView& r)
{
    if (!PartnerJumpShifted() || r.C.Last.Strain == r.Fs() || !IsMajorStrain(SideAgreedSuit()) ||
        Auction.Contract.Level != '3')
        return RebidStep::Next;
    const WideChar last = r.C.Last.Strain;
    const i32 firstLen = r.C.FirstLen, lastLen = r.C.LastLen;
    if ((IsMinorStrain(last) && lastLen < 6) || (IsMajorStrain(last) && firstLen >= lastLen + 1))
        return Chosen(r, r.StrainIn < 'h' ? '4' : '1', r.Fs());
    if (IsMajorStrain(last) && firstLen <= lastLen) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        return Chosen(r, '1', last);
    }
    return RebidStep::End;
}

RebidStep SpadesOverHeartsWithoutFour(ResponderView& r)
{
    if (!HeartsOverSpades(r) || HeartLen >= 4) return RebidStep::Next;
    return Chosen(r, '1', r.Fs());
}

RebidStep BackToOpenedSuit(ResponderView& r)
{
    if (!MajorOrNotrumpStrain(r.Fs()) || r.C.Last.Strain >= 'h' || !PartnerHoldsContract()) return RebidStep::Next;
    if (r.C.FirstLen < r.C.LastLen) return RebidStep::Next;
    SetSideAgreedSuit(r.Fs());
    return Chosen(r, '1', r.Fs());
}

constexpr ResponderRule kResponderRules[] = {
    GameAfterJumpRebid,         AfterOwnTwoNotrump,     PassOverTheirTwoClubs,
    ClubsOverFourClubs,         PassOfThreeNotrumpRebid, ShortnessOverTwoLevelRebid,
    OverTwoDiamonds,            BackToSpadesOverTheirTwoClubs, PassOfHeartsWithFour,
    PassOfRebidSuit,            VoidShownAfterJumpShift, OverPartnersJumpShiftedSuit,
    SpadesOverHeartsWithoutFour, BackToOpenedSuit,
};

} // namespace

bool OpenedMajorHoldingPoor()
{
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    if (!IsMajorStrain(first.Strain)) return true;
    const i32 s = LetterToSuit(first.Strain);
    const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
    return !(r1 >= kKing && (r2 >= kNine || (r2 == kEight && r3 == kSeven)));
}

void DruryResponse(bool& decided, WideChar& strain)
{
    ResponseView v;
    v.C = LoadDruryCalls();
    v.RoomForDrury = IsPassedHand() && !PartnerIsPassedHand();
    if (BalancedTwoNotrump(v, decided, strain)) return;
    if (DruryTwoClubs(v, decided, strain)) return;
    if (UnderJumpShift(v, decided, strain)) return;
    if (UnusualTwoNotrump(v, decided, strain)) return;
    JumpToThreeClubs(v, decided, strain);
}

void DruryOpenerRebid(bool& decided, bool& passWanted, WideChar& strain)
{
    OpenerView o{LoadDruryCalls(), decided, passWanted, strain};
    for (OpenerRule rule : kOpenerRules)
        if (rule(o)) return;
}

void DruryResponderRebid(bool& decided, bool& passWanted, WideChar& strain)
{
    ResponderView r{LoadDruryCalls(), decided, passWanted, strain, strain};
    for (ResponderRule rule : kResponderRules)
        if (rule(r) == RebidStep::End) return;
}

void DruryOpenerThirdCall(bool& passWanted, WideChar& strain)
{
    const DruryCalls c = LoadDruryCalls();
    const bool shortSuit = HasVoid() || HasSingletonNotHonour() || (HasSingletonKQJ() && AdjPts >= 18);
    if (CallIs(c.Third, '2', 'd') && LongestSuitLen() >= 6 && IsTwoNotrump(c.Last) && AdjPts >= 16 && shortSuit) {
        Auction.NewLevel = '4';
        strain = c.First.Strain;
        if (AdjPts >= 19 && CountAces() >= 2 && HasSingleton()) {
            // The Gerber ask takes the place of the game bid.
            bool asked = false;
            SwitchSideToGerber();
            StartAceAsk(asked, strain);
        }
        return;
    }
    if (IsTwoNotrump(c.Last) && TotalPts >= 15 && !HasVoid() && !HasSingleton()) {
        strain = 't';
        return;
    }
    passWanted = true;
}

void DruryContinuation(bool& decided, bool& passWanted, WideChar& strain)
{
    const DruryCalls c = LoadDruryCalls();
    const WideChar fs = c.First.Strain;
    const bool partnerNewStrain = c.Last.Strain != fs;
    const bool common = CallIs(c.Third, '2', 'd') && c.OppFirst.Strain != 'c' && IsCallStrainLetter(c.Last.Strain) &&
                        c.Last.By == c.First.By;
    if (common && IsSuitStrain(c.Last.Strain) && HandRank(LetterToSuit(c.Last.Strain), 1) < kJack &&
        c.Fourth.Strain == fs && partnerNewStrain) {
        Choose(decided, strain, '4', fs);
        return;
    }
    if (common && partnerNewStrain && c.Fourth.Strain == fs) {
        Choose(decided, strain, '1', fs);
        return;
    }
    if (!IsGameReached() && partnerNewStrain && GerberAsker == PartnerLetter()) {
        GerberReply(strain);
        decided = true;
        return;
    }
    passWanted = true;
}

} // namespace kestrix
