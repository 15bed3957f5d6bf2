// The last late call rules: slam tries after this seat's jump shift, ace
// asks with a suit agreed, the side's strong two, support doubles and raises
// over the opponents, long suits when partner repeats a suit, two-over-one
// slam tries and the reply to partner's grand slam force.
#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/late_call_rules.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = void (*)(LateAuctionFrame&);

i32 LongSuitCard(const LateAuctionFrame& f, i32 k) { return RankAt(f.LongSuit, k); }
i32 Lsq(const LateAuctionFrame& f) { return LongSuitScore(f.LongSuitLen); }
bool ThreeOrTwoWithTrumpHonour(i32 aces) { return aces >= 3 || (aces == 2 && (HasTrumpKing() || HasTrumpQueen())); }

// The seat passes now and the decider ends without its exit. The turn
// counts as decided, so that a later-round decider that called this one as
// its fallback makes no second call.
void PassAtOnce(LateAuctionFrame& f)
{
    PassBid();
    CountPass();
    f.Decided = true;
    f.ReturnNow = true;
}

// ---- Slam tries after this seat's jump shift ----

void SlamTryAfterOwnJumpShift(LateAuctionFrame& f)
{
    if (f.Round != 5 || !Agreed(f) || AdjPts < 19 || !StageBlank(f) || f.OwnFirstBid.Level != '1') return;
    if (!HasJumpShifted()) return;
    const WideChar u = UncontrolledSideSuit();
    if (u == 'b' || u == f.OwnLastCall.Strain) return;
    const WideChar first = f.OwnFirstBid.Strain;
    const i32 aces = CountAces();
    if (AdjPts >= 22 && (aces >= 3 || (aces == 2 && HasTrumpKing())) && !(HasSingletonKQJ() && AdjPts < 23) &&
        !AceAskUnsuitable()) {
        AskForAces(f);
        return;
    }
    const bool jumpToSlam = ContractLevelChar() < '6' && HCP >= 19 && u == first && f.AgreedSuit != first && aces >= 3;
    if (!IsGameReached()) {
        f.BidAt(jumpToSlam ? '6' : '1', f.AgreedSuit);
        return;
    }
    if (jumpToSlam) {
        f.BidAt('6', f.AgreedSuit);
        return;
    }
    if (IsMajorStrain(f.AgreedSuit) && CallIs(f.OwnLastCall, '5', f.AgreedSuit) && LetterIsNone(f.EnemyLastSuit) &&
        f.OwnSecondBid.Strain == f.OwnFourthBid.Strain && aces >= 2 && RankAt(CurSuit, 2) >= kJack &&
        f.PartnerJumpShiftF && !IsConvOn("NwMinorF")) {
        f.BidKept(f.AgreedSuit);
        return;
    }
    if (IsMajorStrain(f.AgreedSuit) && f.AgreedSuit == f.OwnFourthBid.Strain && f.AgreedSuit == f.OwnLastCall.Strain &&
        f.AgreedSuit != f.OwnSecondBid.Strain && f.AgreedSuit != first && LetterIsNone(f.EnemyLastSuit) &&
        ContractLevelChar() < '5' && AdjPts >= 22 && ThreeOrTwoWithTrumpHonour(aces) && HasSingleton() &&
        SuitOfLength(1) == first && !HasVoid()) {
        AskForAces(f);
        return;
    }
    const bool voidAllowed = !HasVoid() || LetterIsNone(f.EnemyLastSuit) || SuitOfLength(0) == f.EnemyLastSuit;
    if (RankAt(f.AgreedSuitNum, 4) >= kTen && RankAt(f.AgreedSuitNum, 1) < kAce && IsMinorStrain(first) && MadeByPartner(f.OwnFirstBid) &&
        f.AgreedSuit == f.OwnFourthBid.Strain && f.AgreedSuit == f.OwnLastCall.Strain &&
        f.AgreedSuit == f.OwnSecondBid.Strain && f.AgreedSuit != first && ContractLevelChar() < '5' && AdjPts >= 22 &&
        (ThreeOrTwoWithTrumpHonour(aces) || (aces == 1 && HasTrumpKing())) && voidAllowed) {
        f.BidAt('6', f.AgreedSuit);
        return;
    }
    const bool acolSlam = IsConvOn("ACOLF") && IsMajorStrain(f.AgreedSuit) && CallIs(f.OwnLastCall, '5', f.AgreedSuit) &&
                          LetterIsNone(f.EnemyLastSuit) && RankAt(f.AgreedSuitNum, 3) == kQueen && f.AgreedSuit == f.OwnFourthBid.Strain &&
                          f.AgreedSuit == f.OwnSecondBid.Strain && f.AgreedSuit != first && aces >= 2;
    if (acolSlam) f.BidKept(f.AgreedSuit);
    else f.ChoosePass();
}

// ---- Ace asks with an agreed suit ----

void AceAskWithAgreedSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || !Agreed(f) || AdjPts < 19) return;
    const i32 aces = CountAces();
    if (!(aces >= 3 || (aces == 2 && f.AgreedSuit >= 'd' && f.AgreedSuit <= 's') || (aces == 2 && HasTrumpKing())))
        return;
    if (!StageBlank(f) || f.OwnFirstBid.Level != '1') return;
    if (AdjPts <= 20 && f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && aces == 2 && !HasVoid()) return;
    if (!HasJumpShifted() || AceAskUnsuitable()) return;
    AskForAces(f);
}

// ---- The side's strong two, nothing agreed, below game ----

bool StrongTwoBelowGame(const LateAuctionFrame& f) { return SideOpenedStrongTwo() && !Agreed(f) && !IsGameReached(); }

void SupportOfStrongTwoSuit(LateAuctionFrame& f)
{
    if (!StrongTwoBelowGame(f) || f.OwnSecondBid.Strain != 't' || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return;
    const WideChar last = f.OwnLastCall.Strain;
    if (!((AdjPts >= 3 && MajorOrNotrumpStrain(last)) || (AdjPts >= 6 && IsMinorStrain(last))) || f.LastCallSuitLen < 2)
        return;
    SetSideAgreedSuit(last);
    f.Decided = true;
    f.BidAt('1', last);
}

void PreferenceToStrongTwoSuit(LateAuctionFrame& f)
{
    if (!StrongTwoBelowGame(f) || f.Round != 5 || f.OwnSecondBid.Strain == 't') return;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return;
    const i32 thirdLen = LenInSideThirdBidSuit();
    if (!(thirdLen >= 2 || (thirdLen == 1 && RankAt(SideFirstBidSuit(), 1) >= kJack))) return;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Decided = true;
    f.BidAt('1', f.OwnFirstBid.Strain);
}

// ---- Support doubles and raises after the opponents' intervention ----

// The modern take-out answer's weak raise: it does not count as support.
bool WeakRaiseAfterTakeout(const LateAuctionFrame& f)
{
    return IsConvOn("ModernTkOutResponseF") && SideDblF && AdjPts < 15 && LengthOf(f.AgreedSuitNum) < 3 && !f.SideFlag &&
           MadeByBidder(f.OwnFirstBid);
}

void RaiseAfterSupportDouble(LateAuctionFrame& f)
{
    if (f.Round != 5 || f.OwnThirdBid.By != 'D' || !IsMajorStrain(f.OwnSecondBid.Strain)) return;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || IsBlankLetter(OppOvercaller())) return;
    if (f.AgreedSuit != f.OwnLastCall.Strain || !IsMinorStrain(f.OwnFirstBid.Strain) || AdjPts < 11) return;
    if (!IsConvOn("SupportDbF") || IsGameReached() || !(RhoIsPassedHand() || OppAgreedSuit() != 'b')) return;
    if (WeakRaiseAfterTakeout(f)) return;
    f.Decided = true;
    f.BidAt('1', f.AgreedSuit);
}

void RaiseOverOpponentsSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnLastCall.Strain) return;
    if (f.EnemyFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnSecondBid.Strain != f.OwnFourthBid.Strain) return;
    if (AdjPts < 6 || IsGameReached()) return;
    if (WeakRaiseAfterTakeout(f) && f.OwnThirdBid.By == 'D') return;
    f.Decided = true;
    f.BidAt('1', f.AgreedSuit);
}

void PassOfRaiseWithoutValues(LateAuctionFrame& f)
{
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain) return;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || AdjPts >= 12) return;
    f.ChoosePass();
}

// ---- Auctions with no agreed suit ----

void AceAskAfterJumpWithoutFit(LateAuctionFrame& f)
{
    if (f.Round != 5 || Agreed(f) || !f.JumpBidF || f.LastCallSuitLen >= 4 || TotalPts < 16 || !StageBlank(f)) return;
    if (f.OwnFirstBid.Level != '1' || f.OwnFourthBid.Level != '1' || AceAskUnsuitable()) return;
    AskForAces(f);
}

void FirstOrThirdSuitOverThreeNotrump(LateAuctionFrame& f)
{
    if (f.Round != 5 || Agreed(f) || ContractLevelChar() > '4' || !MajorOrNotrumpStrain(f.OwnFirstBid.Strain)) return;
    if (!HasJumpShifted() || f.OwnLastCall.Strain != f.OwnThirdBid.Strain) return;
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || !CallIs(f.OwnFourthBid, '3', 't')) return;
    f.BidStrain = LongerOfFirstAndThirdBid();
    if ((f.LastCallSuitLen >= 2 && f.BidStrain == f.OwnLastCall.Strain) || f.FirstSuitLen < 2) {
        f.ChoosePass();
        return;
    }
    const WideChar strain = f.BidStrain;
    f.Decided = true;
    f.BidAt('1', strain);
    SetSideAgreedSuit(strain);
}

void RaiseWithSixCardMinor(LateAuctionFrame& f)
{
    if (f.Round != 5 || f.LongSuitLen != 6 || !IsMinorSuit(f.LongSuit) || AdjPts < 16) return;
    if (ContractLevelChar() >= '4' || !PartnerHoldsContract() || f.LastCallSuitLen < 1) return;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || Agreed(f)) return;
    const WideChar first = f.OwnFirstBid.Strain;
    if (!MajorOrNotrumpStrain(first) || first != f.OwnLastCall.Strain || first != f.OwnThirdBid.Strain) return;
    f.Decided = true;
    f.BidAt('1', f.OwnLastCall.Strain);
    SetSideAgreedSuit(f.OwnLastCall.Strain);
}

void OwnLongSuitOverRepeatedSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || f.LongSuitLen < 6 || TotalPts < 16 || ContractLevelChar() > '4') return;
    if (!(LongSuitCard(f, 1) >= kKing && LongSuitCard(f, 2) >= kJack)) return;
    if (!(f.LastCallSuitLen == 0 || (f.LastCallSuitLen == 1 && RankAt(CurSuit, 1) < kJack))) return;
    if (!PartnerHoldsContract() || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || Agreed(f)) return;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return;
    f.Decided = true;
    const bool slam = f.LongSuitLen >= 8 && f.LastCallSuitLen == 0 && AdjPts >= 25 && CountAces() >= 2 &&
                      LongSuitCard(f, 5) >= kNine && HasTwoVoids();
    f.BidAt(slam ? '6' : '1', f.LongSuitLetter);
}

bool PartnerRepeatedFirstOverOurJump(const LateAuctionFrame& f)
{
    return f.Round == 5 && PartnerHoldsContract() && f.OwnSecondBid.Strain == f.OwnFourthBid.Strain && !Agreed(f) &&
           f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && f.JumpBidF;
}

bool LongMajorOverThreeNotrump(const LateAuctionFrame& f, i32 points, i32 quality)
{
    return AdjPts >= points && CallIs(f.OwnLastCall, '3', 't') && f.LongSuitLen >= 6 && IsMajorSuit(f.LongSuit) &&
           Lsq(f) >= quality && SideSecondBidNow().Level == '1';
}

void GerberWithLongMajor(LateAuctionFrame& f)
{
    if (!PartnerRepeatedFirstOverOurJump(f) || !LongMajorOverThreeNotrump(f, 17, 11)) return;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && LongSuitCard(f, 2) == kKing))) return;
    SwitchSideToGerber();
    AskForAces(f);
}

void LongMajorOverPartnersThreeNotrump(LateAuctionFrame& f)
{
    if (!PartnerRepeatedFirstOverOurJump(f) || !LongMajorOverThreeNotrump(f, 12, 9)) return;
    f.Decided = true;
    f.BidKept(f.LongSuitLetter);
}

void PassOfNotrumpGameShortInFirstSuit(LateAuctionFrame& f)
{
    if (!PartnerRepeatedFirstOverOurJump(f) || TotalPts >= 19 || f.OwnLastCall.Strain != 't') return;
    if (!IsGameReached() || f.FirstSuitLen >= 2) return;
    f.ChoosePass();
}

// ---- Long suits when partner repeats a suit of the side's third bid ----

bool PartnerRepeatedThirdSuit(const LateAuctionFrame& f)
{
    return f.OwnLastCall.Strain == f.OwnThirdBid.Strain && f.OwnLastCall.Strain != 't' &&
           f.OwnFirstBid.Strain != f.OwnThirdBid.Strain && f.OwnSecondBid.Strain == f.OwnFourthBid.Strain &&
           f.Round == 5 && !Agreed(f) && !IsGameReached();
}

void SecondSuitOverPartnersMinor(LateAuctionFrame& f)
{
    if (!MajorOrNotrumpStrain(f.OwnFirstBid.Strain) || f.LongSuitLen < 6 || Lsq(f) < 10 || IsPassedHand()) return;
    if (Intervener == PartnerLetter() || f.OwnLastCall.Strain >= 'h' || !MajorOrNotrumpStrain(f.OwnSecondBid.Strain)) return;
    if (f.LastCallSuitLen >= 3) return;
    f.Decided = true;
    f.BidAt('1', f.OwnSecondBid.Strain);
}

void SevenCardSuitWhenShort(LateAuctionFrame& f)
{
    if (f.LastCallSuitLen >= 2 || f.LongSuitLen < 7 || Lsq(f) < 11) return;
    f.Decided = true;
    f.BidKept(f.LongSuitLetter);
}

void SevenCardSuitAfterTwoOverOne(LateAuctionFrame& f)
{
    if (ContractLevelChar() >= '4' || !f.TwoOverOneF || f.LastCallSuitLen >= 3 || f.LongSuitLen < 7 || Lsq(f) < 11)
        return;
    f.Decided = true;
    f.BidKept(f.LongSuitLetter);
}

void GameTryOrPreference(LateAuctionFrame& f)
{
    if (f.LastCallSuitLen >= 3) return;
    f.BidStrain = LongerOfFirstAndThirdBid();
    const WideChar s = f.BidStrain;
    WideChar level = '1';
    const bool values = (AdjPts >= 13 && MajorOrNotrumpStrain(s)) || (AdjPts >= 16 && IsMinorStrain(s));
    const bool strongTwoOverOne = ContractLevelChar() <= '3' && f.TwoOverOneF && HCP >= 18 && f.SideFlag;
    if (values && !strongTwoOverOne) {
        level = AdjPts >= 16 && IsMinorStrain(s) ? '5' : '4';
    } else {
        if (f.OwnLastCall.Strain < 'h' && f.OwnFirstBid.Strain < 'h' && AdjPts < 15 &&
            f.FirstSuitLen < f.LastCallSuitLen && Lsq(f) < 10) {
            PassAtOnce(f);
            return;
        }
        const bool ownLongSuit = f.LongSuitLen >= 7 && Lsq(f) >= 10 && ContractStrain() < f.LongSuitLetter &&
                                 (f.FirstSuitLen < 2 || (IsMajorSuit(f.LongSuit) && IsMinorStrain(f.OwnFirstBid.Strain)));
        if (ownLongSuit) {
            f.Decided = true;
            f.BidKept(f.LongSuitLetter);
            // The decider ends here, without its exit.
            f.ReturnNow = true;
            return;
        }
    }
    if (AdvancedLevel() && f.OwnFirstBid.Strain == 'c' && CallIs(f.OwnThirdBid, '1', 's') &&
        f.OwnLastCall.Strain == 's' && f.LastCallSuitLen < 3 && ContractLevelChar() <= '2' && !ForcingNotrumpOn()) {
        PassAtOnce(f);
        return;
    }
    f.Decided = true;
    f.BidAt(level, s);
    SetSideAgreedSuit(s);
}

void AfterPartnerRepeatedThirdSuit(LateAuctionFrame& f)
{
    if (!PartnerRepeatedThirdSuit(f)) return;
    static constexpr Rule kRules[] = {
        SecondSuitOverPartnersMinor, SevenCardSuitWhenShort, SevenCardSuitAfterTwoOverOne, GameTryOrPreference,
    };
    RunWhileOpen(f, FrameOpen, kRules);
}

// ---- Two-over-one and fallback rules ----

void FirstSuitOverMinorFit(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsMinorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnFirstBid.Strain) return;
    if (!IsSuit(CurSuit) || HandSuitLen(CurSuit) >= 4) return;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.Strain != f.OwnFourthBid.Strain) return;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || !f.TwoOverOneF || f.FirstSuitLen < 2) return;
    f.Decided = true;
    f.BidKept(f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
}

void AceAskOverSecondSuitInRoundSix(LateAuctionFrame& f)
{
    if (f.Round != 6 || Agreed(f) || f.OwnSecondBid.Strain != f.OwnLastCall.Strain || f.LastCallSuitLen < 2) return;
    if (AdjPts < 17 || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || AceAskUnsuitable()) return;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    AskForAces(f);
}

void TwoOverOneAceAsk(LateAuctionFrame& f)
{
    if (f.Round != 5 || !Agreed(f) || !f.TwoOverOneF || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return;
    if (AdjPts < 21 || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return;
    const i32 aces = CountAces();
    // The two-ace and trump-king cases both need a strain above clubs.
    if (!(aces >= 3 || (f.AgreedSuit > 'c' && (aces == 2 || (aces == 1 && HasTrumpKing()))))) return;
    if (AceAskUnsuitable()) return;
    AskForAces(f);
}

void GerberWithLongSuitOverNotrump(LateAuctionFrame& f)
{
    if (f.LongSuit == kClubs || f.Round != 5 || f.LongSuitLen < 6 || LongSuitCard(f, 2) < kTen || Agreed(f)) return;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || f.OwnLastCall.Strain != 't' || AdjPts < 20) return;
    if (f.OwnFirstBid.Strain == 'c' || f.OwnThirdBid.Strain != 't' || !ContractAt('3')) return;
    const i32 aces = CountAces();
    const bool kingHigh = LongSuitCard(f, 1) == kKing || LongSuitCard(f, 2) == kKing;
    if (!(aces >= 2 || (aces == 1 && kingHigh))) return;
    SwitchSideToGerber();
    AskForAces(f);
}

void GrandSlamForceFromPartner(LateAuctionFrame& f)
{
    if (f.Round != 5 || Prefs.Basic || GrandSlamForceBidder != PartnerLetter()) return;
    if (!CallIs(f.OwnLastCall, '5', 't') || !StageBlank(f)) return;
    GrandSlamForceReply(f.BidStrain, f.Decided);
    // The reply made the call or left the pass to the common exit.
    f.Decided = true;
}

constexpr Rule kRules[] = {
    SlamTryAfterOwnJumpShift,
    AceAskWithAgreedSuit,
    SupportOfStrongTwoSuit,
    PreferenceToStrongTwoSuit,
    RaiseAfterSupportDouble,
    RaiseOverOpponentsSuit,
    PassOfRaiseWithoutValues,
    AceAskAfterJumpWithoutFit,
    FirstOrThirdSuitOverThreeNotrump,
    RaiseWithSixCardMinor,
    OwnLongSuitOverRepeatedSuit,
    GerberWithLongMajor,
    LongMajorOverPartnersThreeNotrump,
    PassOfNotrumpGameShortInFirstSuit,
    AfterPartnerRepeatedThirdSuit,
    FirstSuitOverMinorFit,
    AceAskOverSecondSuitInRoundSix,
    TwoOverOneAceAsk,
    GerberWithLongSuitOverNotrump,
    GrandSlamForceFromPartner,
};

} // namespace

void LateSlamTryAndLongSuitRules(LateAuctionFrame& f)
{
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::late_rounds
