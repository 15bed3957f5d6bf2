// The fourth-call sub-decider's support-double rules: partner opened, we
// answered in a major at the one or two level, they overcalled, and partner
// showed three-card support with a double or a redouble. The seat raises,
// returns to partner's suit, bids notrump, splinters, asks for aces or passes.
#include "bidding/fourth_call/fourth_call_sub_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/fourth_call/ace_reply.h"
#include "bidding/common/longer_other_suit.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

bool AgreedHasFive(const FourthCallSubFrame& f) { return RankAt(f.AgreedNum, 5) != 0; }
bool LastIsDoubleOrRedouble(const FourthCallSubFrame& f) { return IsDoubledMark(f.Last); }
bool SlamValues() { return AdjPts >= 19 || (AdjPts >= 16 && HasSingleton()); }

// Our 1-level or 2-level major after their takeout double, partner's 4NT:
// answer the ask.
SubStep AnswerAskAfterTheirTakeoutDouble(FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || !SecondIsOneOrTwoMajor(f) || !OppMadeTakeoutDbl()) return SubStep::Next;
    if (!MadeByBidder(f.First) || f.First.Strain < 'h' || !CallIs(f.Last, '4', 't') || !LhoIsPassedHand())
        return SubStep::Next;
    MakeAceAskReply(f.Decided);
    StoreSideFourthBid();
    f.StopNow = true;
    return SubStep::End;
}

SubStep AnswerPartnersBlackwoodAfterMajor(FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || !SecondIsOneOrTwoMajor(f) || !MadeByBidder(f.First)) return SubStep::Next;
    if (!CallIs(f.Last, '4', 't') || BlackwoodAsker != PartnerLetter() || !LhoIsPassedHand()) return SubStep::Next;
    MakeAceAskReply(f.Decided);
    StoreSideFourthBid();
    f.StopNow = true;
    return SubStep::End;
}

bool SupportDoubleGroupHolds(const FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || ReverseMade || SideOpenedWeakTwo() || !SecondIsOneOrTwoMajor(f)) return false;
    const bool partnerShowedSupport =
        f.Last.By == 'Z' || (OppOvercaller() != ' ' && OppFirstBidAboveSecondBid() && f.Last.By == 'D' &&
                             !OppMadeTakeoutDbl());
    if (!partnerShowedSupport) return false;
    if (CallIsBlank(f.OppFirst) || !MadeByPartner(f.First) || !RhoIsPassedHand() || PartnerPenaltyDoubled())
        return false;
    if (f.Last.Strain == 't' && PartnerJumpShifted()) return false;
    return !SideTwoOverOne() && !f.SideFlag;
}

// Partner raised our major: pass, ask for aces, notrump or compete.
SubStep AfterPartnerRaisedOurMajor(FourthCallSubFrame& f)
{
    if (f.Last.Strain != f.Second.Strain || f.Last.Strain != f.Agreed || IsGameReached()) return SubStep::Next;
    if (PartnerIsPassedHand() && AdjPts < 13) return PassThenRun2(f);
    const bool singletonInTheirSuit = HasSingleton() && SuitOfLength(1) == OppLastSuit();
    const bool slam = SlamValues() || (AdjPts == 15 && SideJumpBid() && singletonInTheirSuit);
    if (slam && AcesForSlamWithTrumpKing() && !AceAskUnsuitable()) {
        f.Strain = f.Agreed;
        StartAceAsk(f.Decided, f.Strain);
        f.BidStrainAndStop();
        return SubStep::End;
    }
    if (AdjPts < 12 && ContractLevelChar() <= '3' && IsBalanced() && HasFirmStopper(false)) {
        f.BidAt('1', 't');
        return SubStep::End;
    }
    if (AdjPts < 12) return PassAndEnd(f);
    LevelFixedF = true;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Partner's redouble, five trumps and a void outside their suit: splinter.
SubStep SplinterAfterRedouble(FourthCallSubFrame& f)
{
    if (ContractLevelChar() != '2' || f.Last.By != 'Z' || f.Agreed == 'b' || !AgreedHasFive(f)) return SubStep::Next;
    if (AdjPts < 16 || !HasVoid() || CallIsBlank(f.OppSecond)) return SubStep::Next;
    const WideChar voidSuit = SuitOfLength(0);
    if (voidSuit == f.OppSecond.Strain || !IsConvOn("SplinterF")) return SubStep::Next;
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = voidSuit;
    if (Prefs.ASplintB) SplinterAlert = true;
    f.BidAt('4', voidSuit);
    return SubStep::End;
}

// Five trumps and twelve: game, or an ace ask with slam values.
SubStep GameOrAskWithFiveTrumps(FourthCallSubFrame& f)
{
    if (ContractLevelChar() >= '5' || !LastIsDoubleOrRedouble(f) || f.Agreed == 'b' || !AgreedHasFive(f))
        return SubStep::Next;
    if (AdjPts < 12) return SubStep::Next;
    f.Strain = f.Agreed;
    if (SlamValues() && HCP > 15 && AcesForSlamWithTrumpKing()) StartAceAsk(f.Decided, f.Strain);
    else Auction.NewLevel = '4';
    LevelFixedF = true;
    f.BidStrainAndStop();
    return SubStep::End;
}

// No fit, partner's minor short in our hand, their suit stopped: notrump.
SubStep NotrumpWithoutFit(FourthCallSubFrame& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() >= '4' || f.Agreed != 'b') return SubStep::Next;
    if (f.Last.Strain == 'b' || f.Last.Strain >= 'h' || f.LastLen >= 3 || HCP >= 13) return SubStep::Next;
    if (!NoShortSuit() || !StopsOppSuit(true)) return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

// Support for partner's last suit with twelve: agree it, then ask, bid the
// long major, jump to 3NT or bid game.
SubStep AgreePartnersLastSuit(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 'b' || f.LastLen < 2 || AdjPts < 12) return SubStep::Next;
    f.Strain = f.Last.Strain;
    AgreeStrain(f.Strain);
    const WideChar level = ContractLevelChar();
    if (SlamValues() && AcesForSlamWithTrumpKing() && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.Strain);
    } else if (f.LongLen >= 6 && level <= '3' && f.First.Strain < 'h' && f.LongSuit < 3 &&
               LongSuitScore(f.LongLen) >= 10) {
        // The long major is bid instead; the agreement is dropped.
        f.Strain = f.LongLetter;
        AgreeStrain('b');
    } else if (level == '2' && HCP >= 13 && f.First.Strain < 'h' && f.First.Strain == f.Last.Strain &&
               CallIsBlank(f.OppSecond) && IsBalanced() && StopsOppSuit(true)) {
        Auction.NewLevel = '3';
        f.Strain = 't';
        MarkJumpShift(f.Strain);
    } else if (f.Last.Strain <= 'd' && AdjPts >= 15) {
        Auction.NewLevel = '5';
    } else {
        Auction.NewLevel = '4';
    }
    f.BidStrainAndStop();
    return SubStep::End;
}

// Partner's suit jump-rebid at the three level, two cards: agree it.
SubStep AgreeJumpRebidSuit(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 'b' || AdjPts < 10 || f.LongLen > 6) return SubStep::Next;
    if (ContractLevelChar() != '3' || f.First.Strain != f.Last.Strain || !SideJumpBid() || f.LastLen < 2)
        return SubStep::Next;
    AgreeStrain(f.Last.Strain);
    f.BidKeptLevel(f.Last.Strain);
    return SubStep::End;
}

// No fit and a six-card suit: bid it, at game with a good major.
SubStep BidOwnSixCardSuit(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 'b' || AdjPts < 10 || f.LongLen < 6 || ContractLevelChar() > '3')
        return SubStep::Next;
    const bool game = AdjPts >= 13 && RankAt(f.LongSuit, 3) == kQueen && f.LongSuit < 3 && f.LongLetter > f.Last.Strain;
    f.BidAt(game ? '4' : '1', f.LongLetter);
    return SubStep::End;
}

// Partner's major doubled at the two level without our five: raise partner's
// suit with three or more.
SubStep RaisePartnersMajor(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || f.First.Strain < 'h' || !NotOurSidesContract() || ContractLevelChar() != '2') return SubStep::Next;
    const i32 firstLen = LenInSideFirstBidSuit();
    if (f.Last.By != 'D' || AgreedHasFive(f)) return SubStep::Next;
    if (IsConvOn("ACOLF") && firstLen < 4) return SubStep::Next;
    if (!(AdjPts >= 14 || (AdjPts >= 11 && RangeIs12To14())) || firstLen < 3) return SubStep::Next;
    const WideChar level = IsConvOn("ACOLF") && firstLen == 4 ? '3' : '4';
    AgreeStrain(f.First.Strain);
    f.BidAt(level, f.First.Strain);
    return SubStep::End;
}

// Ten, balanced, their suit firmly stopped: notrump.
SubStep NotrumpWithStopperAfterDouble(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || !NotOurSidesContract() || ContractLevelChar() != '2' || f.Last.By != 'D') return SubStep::Next;
    if (AgreedHasFive(f) || HCP < 10 || !IsBalanced() || !HasFirmStopper(true) || OppAgreedSuit() == 'b')
        return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

// Sixteen with partner's suit our long suit over their two-level overcall:
// agree partner's suit afresh.
SubStep AgreeLongSuitInPartnersStrain(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || f.OppFirst.Level != '2' || f.OppFirst.Strain == f.First.Strain) return SubStep::Next;
    if (f.LongLetter == f.Agreed || f.LongLen < 5 || f.LongLetter != f.First.Strain) return SubStep::Next;
    if (!NotOurSidesContract() || ContractLevelChar() != '2' || !LastIsDoubleOrRedouble(f) || AgreedHasFive(f))
        return SubStep::Next;
    if (AdjPts < 16) return SubStep::Next;
    AgreeStrainAfresh(f.LongLetter);
    f.BidAt('1', f.LongLetter);
    return SubStep::End;
}

// Thirteen, balanced, their suit firmly stopped: jump to 3NT.
SubStep JumpToThreeNotrump(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || !NotOurSidesContract() || ContractLevelChar() != '2' || !HasFirmStopper(true))
        return SubStep::Next;
    if (!IsBalanced() || !LastIsDoubleOrRedouble(f) || AgreedHasFive(f) || HCP < 13) return SubStep::Next;
    f.Strain = 't';
    MarkJumpShift(f.Strain);
    f.BidAt('3', 't');
    return SubStep::End;
}

// Four cards to an honour in partner's first suit: return to it.
SubStep ReturnToPartnersFirstSuit(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || !NotOurSidesContract() || ContractLevelChar() != '2' || !LastIsDoubleOrRedouble(f))
        return SubStep::Next;
    if (AgreedHasFive(f) || AdjPts < 13 || OppAgreedSuit() == 'b' || f.Agreed == f.First.Strain) return SubStep::Next;
    if (LenInSideFirstBidSuit() != 4 || RankAt(SideFirstBidSuit(), 1) < kJack) return SubStep::Next;
    f.BidKeptLevel(f.First.Strain);
    return SubStep::End;
}

// Three cards in partner's major: agree it afresh.
SubStep PreferPartnersMajor(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || PartnerHoldsContract() || f.First.Strain < 'h' || BidderHoldsContract()) return SubStep::Next;
    if (ContractLevelChar() != '2' || f.Last.By != 'D' || AgreedHasFive(f) || LenInSideFirstBidSuit() < 3)
        return SubStep::Next;
    AgreeStrainAfresh(f.First.Strain);
    f.BidKeptLevel(f.First.Strain);
    return SubStep::End;
}

// Four trumps and nine: raise, to game or jumping after a redouble.
SubStep RaiseWithFourTrumps(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || !NotOurSidesContract() || ContractLevelChar() != '2' || !LastIsDoubleOrRedouble(f))
        return SubStep::Next;
    if (AgreedHasFive(f) || AdjPts < 9) return SubStep::Next;
    WideChar level = '1';
    if (AdjPts >= 13 && f.Last.By == 'Z' && f.Second.Level == '1') {
        if (AdjPts >= 16 && AdjPts < 19 && HasShortSuit()) {
            level = '4';
        } else {
            MarkSideJumpBid();
            level = '3';
        }
    }
    f.BidAt(level, f.Agreed);
    return SubStep::End;
}

// Partner's redouble below five: raise, jumping at the one level.
SubStep RaiseAfterRedouble(FourthCallSubFrame& f)
{
    const WideChar by = ContractByLetter();
    if (ContractLevelChar() >= '5' || f.Agreed == 'b' || by == PartnerLetter() || by == 'Z' || by == BidLetter)
        return SubStep::Next;
    if (ContractStrain() == 't' || f.Last.By != 'Z') return SubStep::Next;
    if (AdjPts >= 9 && ContractLevelChar() == '1') {
        MarkSideJumpBid();
        f.BidAt('3', f.Agreed);
    } else {
        f.BidAt('1', f.Agreed);
    }
    return SubStep::End;
}

SubStep AnswerPartnersAskOrPass(FourthCallSubFrame& f)
{
    const bool blackwood = CallIs(f.Last, '4', 't') && BlackwoodAsker == PartnerLetter();
    const bool gerber = CallIs(f.Last, '4', 'c') && GerberAsker == PartnerLetter();
    if (!blackwood && !gerber) return SubStep::Next;
    MakeAceAskReply(f.Decided);
    if (!f.Decided) return PassThenRun2(f);
    f.StopNow = true;
    return SubStep::End;
}

// No fit, a doubleton at most in partner's rebid suit: a new four-card major.
SubStep NewFourCardMajor(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || TotalPts < 13 || ContractLevelChar() > '3' || BidderHoldsContract()) return SubStep::Next;
    const WideChar major = NewSuitMajorFour();
    if (f.LastLen >= 2 || f.First.Strain != f.Last.Strain || major == 'b') return SubStep::Next;
    SetSideCallFlag();
    f.BidAt('1', major);
    return SubStep::End;
}

// Partner's minor doubled at two, their suit stopped: notrump.
SubStep NotrumpOverPartnersMinor(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || HCP < 10 || ContractLevelChar() > '2' || BidderHoldsContract()) return SubStep::Next;
    if (f.LastLen > 4 || f.Last.By != 'D' || f.First.Strain >= 'h' || !HasFirmStopper(false)) return SubStep::Next;
    if (ContractLevelChar() == '1') {
        f.Strain = 't';
        MarkJumpShift(f.Strain);
        f.BidAt('2', 't');
    } else {
        f.BidAt('1', 't');
    }
    return SubStep::End;
}

// Their one-level contract doubled by partner: notrump with a stopper, else
// the agreed suit.
SubStep OverTheirDoubledOneLevel(FourthCallSubFrame& f)
{
    if (ContractLevelChar() != '1' || f.Agreed == 'b' || AgreedHasFive(f) || !ContractDoubled() || f.Last.By != 'D')
        return SubStep::Next;
    f.Strain = StopsOppSuit(true) ? 't' : f.Agreed;
    if (HCP >= 13 && f.Strain == 't' && !HasVoid()) {
        Auction.NewLevel = '2';
        MarkJumpShift(f.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
    } else {
        Auction.NewLevel = '1';
    }
    f.BidStrainAndStop();
    return SubStep::End;
}

// The bid step at the cheapest level, the level fixed after it.
SubStep BidAndFixLevel(FourthCallSubFrame& f, WideChar strain)
{
    f.BidAt('1', strain);
    LevelFixedF = true;
    return SubStep::End;
}

// Partner's suit rebid at three, four cards: raise it.
SubStep RaisePartnersThreeLevelRebid(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || AdjPts < 9 || !PartnerHoldsContract() || ContractLevelChar() != '3') return SubStep::Next;
    if (f.LastLen < 4 || f.First.Strain != f.Last.Strain) return SubStep::Next;
    AgreeStrain(f.Last.Strain);
    return BidAndFixLevel(f, f.Last.Strain);
}

// A six-card suit under an agreed major: the major, jumping at the one level.
SubStep MajorOverOwnLongMinor(FourthCallSubFrame& f)
{
    if (f.Agreed < 'h' || AdjPts < 11 || PartnerHoldsContract()) return SubStep::Next;
    const WideChar level = ContractLevelChar();
    if (!(level < '3' || (level == '3' && ContractStrain() < f.Agreed))) return SubStep::Next;
    if (f.LongLen < 6 || f.LongSuit >= 3 || f.First.Strain == f.Last.Strain) return SubStep::Next;
    WideChar bidLevel = '1';
    if (f.Second.Level == '1' && level == '1') {
        MarkSideJumpBid();
        bidLevel = '3';
    }
    LevelFixedF = true;
    f.BidAt(bidLevel, f.Agreed);
    return SubStep::End;
}

// Sixteen and shortness in an agreed major: raise.
SubStep RaiseMajorWithShortness(FourthCallSubFrame& f)
{
    if (f.Agreed < 'h' || AdjPts < 16 || PartnerHoldsContract()) return SubStep::Next;
    const WideChar level = ContractLevelChar();
    if (!(level <= '3' || (level == '5' && ContractStrain() < f.Agreed))) return SubStep::Next;
    if (f.First.Strain == f.Last.Strain || !VoidOrSmallSingleton()) return SubStep::Next;
    f.BidAt('1', f.Agreed);
    return SubStep::End;
}

// Partner's new suit at the three level with four cards: raise it.
SubStep RaisePartnersNewSuitAtThree(FourthCallSubFrame& f)
{
    if (f.First.Strain == f.Last.Strain || ContractLevelChar() != '3') return SubStep::Next;
    if (OppAgreedSuit() == f.Last.Strain && AdjPts < 12 &&
        !(!HasFirmStopper(true) && RankAt(OppFirstBidSuit(), 2) != 0))
        return SubStep::Next;
    if (RhoHasPassed() || !RhoIsPassedHand() || f.LastLen < 4 || AdjPts < 9) return SubStep::Next;
    AgreeStrain(f.Last.Strain);
    return BidAndFixLevel(f, f.Last.Strain);
}

// Partner's new suit at two, short in partner's first suit: rebid our major.
SubStep RebidOurMajorOverNewSuit(FourthCallSubFrame& f)
{
    if (f.First.Strain == f.Last.Strain || ContractLevelChar() != '2' || !RhoHasPassed() || !RhoIsPassedHand())
        return SubStep::Next;
    if (RankAt(SideFirstBidSuit(), 5) != 0 || f.LastLen >= 4) return SubStep::Next;
    AgreeStrain(f.Second.Strain);
    return BidAndFixLevel(f, f.Second.Strain);
}

// Our agreed major with no more for partner's first suit: rebid it.
SubStep RebidAgreedMajor(FourthCallSubFrame& f)
{
    if (f.First.Strain == f.Last.Strain || f.Second.Strain != f.Agreed || ContractLevelChar() > '3') return SubStep::Next;
    if (LenInSideFirstBidSuit() < f.LastLen || !RhoHasPassed() || !RhoIsPassedHand()) return SubStep::Next;
    return BidAndFixLevel(f, f.Second.Strain);
}

// Partner's higher new suit over their three-level bid, our six-card suit:
// rebid our major.
SubStep RebidMajorOverTheirThreeLevel(FourthCallSubFrame& f)
{
    if (f.Last.Strain <= f.First.Strain || f.Last.Strain == 't' || f.Agreed != 'b' || f.OppSecond.Level < '3')
        return SubStep::Next;
    const WideChar level = ContractLevelChar();
    if (level != '3' && !(level == '4' && ContractStrain() < f.LongLetter)) return SubStep::Next;
    if (f.LastLen >= 4 || f.LongLen < 6 || AdjPts < 9) return SubStep::Next;
    return BidAndFixLevel(f, f.Second.Strain);
}

// Five in partner's last suit and fourteen over their undoubled contract:
// the agreed suit.
SubStep CompeteWithFiveInPartnersSuit(FourthCallSubFrame& f)
{
    if (ContractLevelChar() >= '5' || !OpponentsHoldUndoubled() || ContractStrain() >= f.Agreed) return SubStep::Next;
    if (f.First.Strain == f.Agreed || !MadeByPartner(f.First) || RankAt(f.LastSuit, 5) == 0 || AdjPts < 14)
        return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// A good five-card suit above partner's call: the unbid suit or the other
// suit with five, the long suit with six.
SubStep ShowGoodLongSuit(FourthCallSubFrame& f)
{
    if (f.LongLen < 5 || f.LongLetter == f.OppFirst.Strain || ContractLevelChar() > '2') return SubStep::Next;
    if (f.LongLetter <= f.Last.Strain || f.LastLen >= 2) return SubStep::Next;
    if (RankAt(f.LongSuit, 1) < kQueen || RankAt(f.LongSuit, 2) < kTen) return SubStep::Next;
    if (f.LongLen == 5) {
        const WideChar unbid = UnbidBiddableSuit();
        f.Strain = unbid != 'b' ? unbid : LongerOtherSuit(f.Decided);
        SetSideCallFlag();
    } else {
        f.Strain = f.LongLetter;
    }
    f.BidStrainAndStop();
    return SubStep::End;
}

// Their five-level contract in our void: the agreed suit.
SubStep CompeteOverTheirFiveLevelInVoid(FourthCallSubFrame& f)
{
    const WideChar by = ContractByLetter();
    if (by == PartnerLetter() || by == 'D' || by == BidLetter || ContractStrain() >= f.Agreed) return SubStep::Next;
    if (ContractLevelChar() != '5' || AdjPts < 15 || SuitOfLength(0) != ContractStrain()) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// A passed hand with partner's contract below ours: the agreed suit.
SubStep PassedHandReturnsToFit(FourthCallSubFrame& f)
{
    if (!PartnerHoldsContract() || ContractStrain() >= f.Agreed || f.LastLen > 4 || ContractLevelChar() >= '4')
        return SubStep::Next;
    if (AdjPts < 6 || !IsPassedHand()) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Partner's major rebid at three over their pre-empt: agree it.
SubStep AgreeMajorRebidOverPreempt(FourthCallSubFrame& f)
{
    if (f.Last.Level != '3' || f.Agreed != 'b' || f.LastLen < 3 || f.Last.Strain < 'h') return SubStep::Next;
    if (f.Last.Strain != f.First.Strain || f.Second.Level != '1' || f.OppFirst.Level != '3' || AdjPts < 10)
        return SubStep::Next;
    AgreeStrain(f.Last.Strain);
    f.BidKeptLevel(f.Last.Strain);
    return SubStep::End;
}

// Partner's other major at three, short in their suit: agree it afresh.
SubStep AgreePartnersOtherMajor(FourthCallSubFrame& f)
{
    if (f.First.Strain < 'h' || f.Last.Level != '3' || f.Last.Strain < 'h' || f.First.Strain == f.Last.Strain)
        return SubStep::Next;
    if (f.Last.Strain == 't' || RankAt(PartnerLastCallSuit(), 4) == 0 || RankAt(SideFirstBidSuit(), 4) != 0)
        return SubStep::Next;
    if (AdjPts < 10 || CallIsBlank(f.OppFirst)) return SubStep::Next;
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    if (SuitOfLength(1) != oppFirst.Strain && SuitOfLength(0) != oppFirst.Strain) return SubStep::Next;
    AgreeStrainAfresh(f.Last.Strain);
    f.BidKeptLevel(f.Last.Strain);
    return SubStep::End;
}

// Partner's double of their three-level bid with our five trumps: compete.
SubStep CompeteAfterDoubleAtThree(FourthCallSubFrame& f)
{
    if (f.Agreed == 'b' || f.Agreed == f.First.Strain || !NotOurSidesContract() || ContractLevelChar() != '3')
        return SubStep::Next;
    if (f.Last.By != 'D' || !AgreedHasFive(f) || ContractStrain() >= f.Agreed) return SubStep::Next;
    if (!(AdjPts >= 10 || (AdjPts >= 7 && RangeIs12To14()))) return SubStep::Next;
    f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Partner doubled, no fit: our good long suit.
SubStep LongSuitAfterPartnersDouble(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || Doubler != PartnerLetter() || !RhoIsPassedHand() || PartnerHoldsContract()) return SubStep::Next;
    if (ContractLevelChar() >= '3' || AdjPts < 9 || f.LongLen < 5 || LongSuitScore(f.LongLen) < 8) return SubStep::Next;
    f.BidKeptLevel(f.LongLetter);
    return SubStep::End;
}

// Their one-level contract doubled, a stopper and nine to twelve: notrump.
SubStep NotrumpOverTheirDoubledContract(FourthCallSubFrame& f)
{
    if (f.Agreed != 'b' || !LetterIsNone(Doubler) || !RhoIsPassedHand() || !ContractDoubled()) return SubStep::Next;
    if (ContractLevelChar() != '1' || !IsBetween(HCP, 9, 12) || !StopsOppSuit(false) || HasVoid()) return SubStep::Next;
    f.BidKeptLevel('t');
    return SubStep::End;
}

// Partner's support double or redouble after our major response.
SubStep AfterPartnersSupportDouble(FourthCallSubFrame& f)
{
    if (!SupportDoubleGroupHolds(f)) return SubStep::Next;
    static constexpr SubRule kRows[] = {
        AfterPartnerRaisedOurMajor,      SplinterAfterRedouble,          GameOrAskWithFiveTrumps,
        NotrumpWithoutFit,               AgreePartnersLastSuit,          AgreeJumpRebidSuit,
        BidOwnSixCardSuit,               RaisePartnersMajor,             NotrumpWithStopperAfterDouble,
        AgreeLongSuitInPartnersStrain,   JumpToThreeNotrump,             ReturnToPartnersFirstSuit,
        PreferPartnersMajor,             RaiseWithFourTrumps,            RaiseAfterRedouble,
        AnswerPartnersAskOrPass,         NewFourCardMajor,               NotrumpOverPartnersMinor,
        OverTheirDoubledOneLevel,        RaisePartnersThreeLevelRebid,   MajorOverOwnLongMinor,
        RaiseMajorWithShortness,         RaisePartnersNewSuitAtThree,    RebidOurMajorOverNewSuit,
        RebidAgreedMajor,                RebidMajorOverTheirThreeLevel,  CompeteWithFiveInPartnersSuit,
        ShowGoodLongSuit,                CompeteOverTheirFiveLevelInVoid, PassedHandReturnsToFit,
        AgreeMajorRebidOverPreempt,      AgreePartnersOtherMajor,        CompeteAfterDoubleAtThree,
        LongSuitAfterPartnersDouble,     NotrumpOverTheirDoubledContract,
    };
    const SubStep step = TrySubRules(kRows, f);
    if (step != SubStep::Next) return step;
    return PassThenRun2(f);
}

} // namespace

SubStep SupportDoubleRules(FourthCallSubFrame& f)
{
    static constexpr SubRule kRules[] = {AnswerAskAfterTheirTakeoutDouble, AnswerPartnersBlackwoodAfterMajor,
                                         AfterPartnersSupportDouble};
    return TrySubRules(kRules, f);
}

} // namespace kestrix::fourth_call
