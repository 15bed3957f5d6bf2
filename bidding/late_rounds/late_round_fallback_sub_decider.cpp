// The late-round fallback's nested sub-decider: auctions in which the side
// has shown all four suits, the return to responder's suit after a reverse,
// slam moves after partner's jump shift, 3NT after partner's 2NT, long-suit
// rebids over partner's 3NT or game, and slam tries once a suit is agreed.
// It works on the enclosing routine's frame; when none of its rules fires
// it hands the turn back without a call, so the calling decider goes on.
#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

// The sub-decider's values: the enclosing frame and its own call cell.
struct Sub {
    LateRoundFallbackFrame& F;
    TCallRec OppFirst{};
};

// A rule returns true when it ends the sub-decider at once (its own
// decision stands, or none: the enclosing routine goes on undecided).
using SubRule = RuleOf<Sub>;

bool PartnersThreeNotrump() { return ContractIs('3', 't') && PartnerHoldsContract(); }
i32 LongScore(const LateRoundFallbackFrame& f) { return LongSuitScore(f.LongLen); }
// Aces enough for slam: three, or two (or one with the trump king) when
// the agreed strain is above clubs.
bool SlamAces(WideChar agreed)
{
    return CountAces() >= 3 || (agreed > 'c' && (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())));
}

bool AllFourSuitsLongSuit(Sub& s)
{
    const LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || !ReverseMade || !SideBidAllFourSuits() || f.LongSuit == 0) return false;
    if (RankAt(f.LongSuit, 2) < kJack || SideRound() >= 8) return false;
    Choose(s.F, '1', f.LongLetter);
    return false;
}

bool AllFourSuitsGameOrNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (ContractIs('3', 't') || ContractLevelChar() >= '4' || !SideBidAllFourSuits()) return false;
    if (SideOvercaller() == PartnerLetter() && AdjPts < 13 && s.OppFirst.Strain == f.Third.Strain &&
        MadeByPartner(f.Third) && !StopsOppSuit(true))
        return false;
    if (f.Agreed != 'b' && AdjPts >= 12) {
        if (ContractLevelChar() == '2') MarkSideJumpBid();
        Choose(f, '4', f.Agreed);
    } else {
        Choose(f, '3', 't');
    }
    return false;
}

bool ResponderSuitAfterReverse(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (Prefs.Basic || !ReverseMade || f.LongLen < 7) return false;
    const bool sevenInMinor = f.LongLen == 7 && f.LongSuit >= 3;
    if (sevenInMinor && !HasVoid()) return false;
    if (sevenInMinor && HasVoid() && SuitOfLength(0) == f.First.Strain && f.Second.Strain == 't') return false;
    if (IsGameReached() && ContractStrain() == f.First.Strain && RankAt(f.LongSuit, 3) < kQueen &&
        f.Last.Strain == f.First.Strain)
        return false;
    if (!NamesABidStrain(f.Second.Strain)) return false;
    Choose(f, '1', f.Second.Strain);
    return false;
}

// Partner's jump shift and a rebid of the first-bid strain: a slam in it.
bool SlamInPartnersSuitHand(const LateRoundFallbackFrame& f)
{
    const i32 topFirst = CardOfCall(f.First, 1);
    return f.LongLen <= 6 && f.Agreed == 'b' && f.First.Strain == f.Last.Strain && ContractLevelChar() < '6' &&
           Prefs.Advanced && PartnerJumpShifted() && AdjPts >= 13 &&
           (f.LastLen >= 2 || (f.LastLen == 1 && topFirst >= kJack)) &&
           (CountAces() >= 2 || (CountAces() == 1 && topFirst == kKing));
}

bool AceAskForPartnersSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!SlamInPartnersSuitHand(f) || f.First.Strain == 't' || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    AceAsk(f);
    return true;
}

bool SixInPartnersSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!SlamInPartnersSuitHand(f) || !NamesABidStrain(f.Last.Strain)) return false;
    Choose(f, '6', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

// A long suit opposite partner's jump shift. The steps leave the cursor at
// the long suit; the one that decides nothing returns undecided.
bool LongSuitAfterPartnersJumpShift(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (ContractLevelChar() >= '6' || !Prefs.Advanced || !PartnerJumpShifted() || SideTwoOverOne()) return false;
    if (TotalPts < 13 || f.Agreed != 'b' || f.LongLen < 6) return false;
    CurSuit = f.LongSuit;
    const i32 firstLen = LenInSideFirstBidSuit();
    if (CallIs(f.Last, '3', 't') && !HasVoid()) {
        NoCall(f);
    } else if (OppAgreedSuit() == 'b' || f.First.Strain == f.Last.Strain || f.Last.Strain != f.Third.Strain ||
               (f.LastLen <= 0 && firstLen <= 0)) {
        // undecided: the enclosing routine goes on with its own rules
    } else if (f.First.Strain < 'h' && f.Last.Strain >= 'h' && firstLen + 1 <= f.LastLen) {
        NoCall(f);
    } else if (f.First.Strain >= 'h' && firstLen >= f.LastLen) {
        ChooseStrain(f, f.First.Strain);
        SetSideAgreedSuit(f.First.Strain);
    } else {
        // Decided with no strain chosen: the seat passes rather than make a
        // call without a strain.
        PassAndEnd(f);
    }
    return true;
}

// The third exclusion of the singleton ace ask, shared with the slam-aces ask.
bool PassedPartnerAfterOwnJumpShift(const LateRoundFallbackFrame& f)
{
    return f.Second.Level == '1' && PartnerIsPassedHand() && HasJumpShifted() && f.SideFlag &&
           f.Second.Strain == f.FourthStrain && f.Last.Strain == f.Second.Strain && RankAt(CurSuit, 2) == 0 &&
           IsGameReached() && HCP < 19;
}

bool AceAskWithSingleton(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (TotalPts < 19 || f.Agreed == 'b' || !HasSingleton() || ContractStrain() == 't' || ContractLevelChar() > '4') return false;
    if (NoAceAskUnderWay() && !SideCueBid() && f.First.By == 'D' && f.First.Level == '1' && IsGameReached() &&
        TotalPts <= 20 && s.OppFirst.Strain == 't' && OppOvercaller() == ' ' && IsPassedHand() && IsConvOn("BrozelF"))
        return false;
    if (f.Second.Level == '1' && HasJumpShifted() && f.SideFlag && f.FourthStrain == 't') return false;
    if (PassedPartnerAfterOwnJumpShift(f) || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool NotrumpOverTwoNotrumpWithStopper(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (ContractLevelChar() > '3' || !Prefs.Advanced || f.Agreed != 'b' || TotalPts >= 13) return false;
    if (f.First.Strain > 'd' || f.First.Strain != f.Third.Strain || f.Second.Strain > 'd' || !CallIs(f.Last, '2', 't')) return false;
    if (CardOfCall(f.First, 3) == 0 && (CardOfCall(f.First, 2) == 0 || CardOfCall(f.First, 1) < kJack)) return false;
    Choose(f, '3', 't');
    return false;
}

bool NotrumpOverTwoNotrumpAfterFourthBid(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (ContractLevelChar() > '3' || !Prefs.Advanced || f.Second.Strain != f.FourthStrain || f.Agreed != 'b') return false;
    if (TotalPts >= 13 || f.First.Strain == f.Third.Strain || !CallIs(f.Last, '2', 't')) return false;
    Choose(f, '3', 't');
    return false;
}

bool WeakPreferenceAfterStrongTwo(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (IsGameReached() || !SideOpenedStrongTwo() || AdjPts >= 10 || !NamesABidStrain(f.Last.Strain)) return false;
    ChooseStrain(f, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return false;
}

// The agreed strain after the fourth bid repeated the second, below game.
bool AgreedFitAfterRepeat(const LateRoundFallbackFrame& f)
{
    return AdjPts >= 13 && f.Agreed != 'b' && f.First.Strain != f.Third.Strain && f.First.Strain != f.Second.Strain &&
           f.Second.Strain == f.FourthStrain && !IsGameReached();
}

bool NoCallOverPenaltyDouble(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!AgreedFitAfterRepeat(f) || f.Last.Strain != 'b' || ContractStrain() != f.Agreed || !OppPenaltyDoubled()) return false;
    NoCall(f);
    return true;
}

bool GameInPartnersLastStrain(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Last.Strain == 'b' || !AgreedFitAfterRepeat(f) || !NamesABidStrain(f.Last.Strain)) return false;
    Choose(f, f.Agreed < 'h' && AdjPts >= 16 ? '5' : '4', f.Last.Strain);
    return false;
}

bool BackToAgreedMinor(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.First.Strain > 'd' || f.Second.Strain != f.Last.Strain || !IsMinorStrain(f.Agreed) || f.Agreed == f.Last.Strain) return false;
    if (ContractLevelChar() > '4' || f.LastLen >= 5) return false;
    Choose(f, '1', f.Agreed);
    SetSideAgreedSuit(f.Agreed);
    return false;
}

bool AceAskWithAgreedLongSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed == 'b' || f.First.Level != '1' || f.Second.Level != '1' || f.Third.Level != '3' || !SideJumpBid()) return false;
    if (AdjPts < 16 || HCP < 14 || f.LongLetter != f.Agreed || f.Third.Strain == f.Agreed) return false;
    if (!(CountAces() >= 3 || (f.Agreed > 'c' && CountAces() >= 2) || (CountAces() == 1 && HasTrumpKing()))) return false;
    if (AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool AgreedMajorAsFourthBid(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed < 'h' || f.LastLen < 5 || IsGameReached() || f.First.Strain == f.Agreed) return false;
    if (f.First.Strain != f.Third.Strain || f.FourthStrain == f.Second.Strain || f.Agreed == f.Second.Strain) return false;
    if (f.FourthStrain != f.Agreed) return false;
    Choose(f, '1', f.Agreed);
    return false;
}

bool PartnersFirstSuitOverAgreedMinor(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!f.SideFlag || !IsMinorStrain(f.Agreed) || f.Agreed == f.First.Strain || !MadeByPartner(f.First)) return false;
    if (f.FourthStrain != f.Agreed || f.Last.Strain != f.Agreed || ContractLevelChar() > '4' || f.LastLen >= 5) return false;
    const i32 firstLen = LenInSideFirstBidSuit();
    if (!(firstLen >= 3 || (firstLen == 2 && CardOfCall(f.First, 1) >= kKing)) || IsGameReached()) return false;
    if (!NamesABidStrain(f.First.Strain)) return false;
    Choose(f, '1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return false;
}

bool AgreedStrainInForcingSequence(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!f.SideFlag || f.Agreed == 'b' || IsGameReached()) return false;
    Choose(f, '1', f.Agreed);
    return false;
}

// Over partner's 3NT with a short suit: an ace ask, else a cue bid, else
// the agreed strain (no call when partner's last call was in it).
bool SlamMoveOverThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed == 'b' || f.First.Level != '1' || f.Second.Level != '1' || HCP < 10 || f.LongLetter != f.Agreed) return false;
    if (!CallIs(f.Third, '3', 't') || !HasShortSuit() || !IsConvOn("T12_14")) return false;
    f.Decided = true;
    if (!AceAskUnsuitable()) {
        AceAsk(f);
        return false;
    }
    if (ChooseCueBid(false, false) != '0') {
        // The marking call may find no suit where the probe found one; the
        // choice then falls to the agreed strain as below.
        const WideChar cue = ChooseCueBid(true, true);
        if (cue != '0') {
            ChooseStrain(f, cue);
            return false;
        }
    }
    if (f.Last.Strain == f.Agreed) {
        NoCall(f);
        return true;
    }
    ChooseStrain(f, f.Agreed);
    return false;
}

bool LongSuitOverTwoNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || f.First.Level != '1' || f.Second.Level != '1' || AdjPts < 9 || f.Third.Strain == 't') return false;
    if (f.Third.Level != '3' || f.LongLen < 7 || !CallIs(f.Last, '2', 't') || LongScore(f) < 10) return false;
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool FirstSuitAgainOverThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed == 'b' || f.Agreed == f.LongLetter || f.LongLetter != f.First.Strain || f.First.Level != '1') return false;
    if (f.Second.Level > '3' || AdjPts < 18 || !CallIs(f.Third, '3', 't') || f.LongLen < 5) return false;
    if (f.Last.Strain == 't' || f.Last.Level > '4' || IsConvOn("SplinterF") || IsConvOn("Jacoby2NT")) return false;
    ChooseStrain(f, f.LongLetter);
    SetSideAgreedSuit(f.LongLetter);
    return false;
}

bool SixFourMinorOverThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || f.LongLetter != f.Second.Strain || f.LongLetter == f.FourthStrain || f.FourthStrain == 't') return false;
    if (f.First.Level != '1' || f.Second.Level != '1' || AdjPts < 17 || f.Third.Level != '3') return false;
    if (f.Third.Strain != f.First.Strain || f.LongLen < 6 || f.LongSuit < 3 || RankAt(f.LongSuit, 3) < kJack) return false;
    if (!CallIs(f.Last, '3', 't') || !SideJumpBid() || !IsSixFour()) return false;
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool LongMajorOverThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || f.LongLetter != f.FourthStrain || f.First.Level != '1' || f.First.Strain == 't') return false;
    if (f.Third.Level != '2' || f.LongLen < 7 || LongScore(f) < 10 || f.LongSuit >= 3) return false;
    if (RankAt(f.LongSuit, 2) < kTen || !CallIs(f.Last, '3', 't')) return false;
    f.Decided = true;
    if (CallIsBlank(s.OppFirst) && SideJumpBid() && AdjPts >= 20 && HCP >= 17 && LongScore(f) >= 12 && CountAces() >= 2 &&
        !AceAskUnsuitable()) {
        SwitchSideToGerber();
        AceAsk(f);
        return false;
    }
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool LongSuitOverPartnersMinorGame(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!PartnerHoldsContract() || ContractLevelChar() != '4' || !IsMinorStrain(f.Agreed) || ContractStrain() != f.Agreed) return false;
    if (f.LongLetter != f.FourthStrain || f.First.Level != '1' || f.First.Strain == 't' || f.Third.Level != '2') return false;
    if (f.LongLen < 5 || RankAt(f.LongSuit, 2) < kTen || AdjPts < 12 || !PartnerJumpShifted()) return false;
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool SevenCardMajorOverPartnersThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!PartnersThreeNotrump() || f.Second.Strain != f.LongLetter || f.LongLen < 7 || f.Agreed != 'b') return false;
    if (f.LongLetter != f.FourthStrain || f.LongLetter < 'h' || f.First.Level != '1' || f.First.Strain == 't') return false;
    if (f.Third.Strain != 't' || LongScore(f) < 10 || AdjPts < 10) return false;
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool GerberWithSingletonAce(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || !PartnersThreeNotrump() || !SideTwoOverOne() || HCP < 18 || f.LongLetter >= 'h') return false;
    if (!CallIs(f.Third, '2', 't') || HasVoid() || !HasSingleton() || TopCardOf(SuitOfLength(1)) != kAce) return false;
    if (CountAces() < 3) return false;
    SwitchSideToGerber();
    AceAsk(f);
    return true;
}

bool LongSuitOverPartnersGame(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || !PartnerHoldsContract() || ContractStrain() == 't' || f.Third.Strain != f.Fifth.Strain) return false;
    if (f.Third.Level != '4' || HCP < 13 || f.LongLen < 7 || LongScore(f) < 11 || f.Fifth.Strain == f.First.Strain) return false;
    if (f.LastLen > 2 || !HasShortSuit() || LenInSideFirstBidSuit() > 2) return false;
    ChooseStrain(f, f.LongLetter);
    return false;
}

bool AceAskWithSlamValues(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed == 'b' || f.First.Level != '1' || f.Second.Level != '1' || f.Third.Strain == f.Second.Strain) return false;
    if (AdjPts < 19 || HCP < 16 || f.Third.Strain == f.Agreed || !SlamAces(f.Agreed)) return false;
    if (f.First.Strain == 'h' && f.Second.Strain == 's' && CallIs(f.Third, '2', 't') && CallIsBlank(s.OppFirst) &&
        f.Last.Level == '4' && ContractStrain() == f.Agreed && f.Agreed == 's' && IsBalanced() && AdjPts < 22)
        return false;
    if (PartnersThreeNotrump() && Shape4441()) return false;
    if (PassedPartnerAfterOwnJumpShift(f) || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool GerberWithLongMinorAndSingleton(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed != 'b' || !PartnersThreeNotrump() || !SideTwoOverOne() || AdjPts < 16 || f.LongLetter >= 'h') return false;
    if (f.LongLen < 7 || LongScore(f) < 11 || f.FourthStrain != f.Second.Strain || !HasSingleton() || HasSingletonKQJ()) return false;
    if (SuitOfLength(1) != f.First.Strain) return false;
    SwitchSideToGerber();
    AceAsk(f);
    return true;
}

bool SlamTryInAgreedMinor(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!IsMinorStrain(f.Agreed) || !PartnerHoldsContract() || ContractLevelChar() != '5' || ContractStrain() != f.Agreed) return false;
    if (f.LongLetter != f.Agreed || f.First.Level != '1' || !SideTwoOverOne() || f.Third.Strain == f.Second.Strain) return false;
    if (AdjPts < 22 || HCP < 16 || f.Third.Strain == f.Agreed || !CallIsBlank(s.OppFirst)) return false;
    const i32 clubs = LetterToSuit('c');
    const bool aces = CountAces() >= 3 ||
                      (f.Agreed == 'd' && (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()))) ||
                      (f.Agreed == 'c' && CountAces() >= 2 && RankAt(clubs, 1) < kAce && RankAt(clubs, 2) == kQueen);
    if (!aces) return false;
    ChooseStrain(f, f.Agreed);
    return false;
}

bool AceAskAfterTwoOverOneFit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.SideFlag || f.Agreed == 'b' || !PartnerHoldsContract() || ContractStrain() != f.Agreed || f.First.Level != '1') return false;
    if (!SideTwoOverOne() || f.Third.Strain == f.Second.Strain || f.Fifth.Strain != f.First.Strain) return false;
    if (AdjPts < 16 || HCP < 16 || f.Third.Strain == f.Agreed || CountAces() < 3 || !SideJumpBid() || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool PartnersMajorOverThreeNotrump(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!f.SideFlag || f.Agreed != 'b' || f.LongLen < 6 || RankAt(f.LongSuit, 2) < kJack || !PartnerHoldsContract()) return false;
    if (ContractStrain() != 't' || f.First.Level != '1' || f.Third.Strain == f.Second.Strain || f.First.Strain >= 'h') return false;
    if (f.Second.Strain < 'h' || f.Second.Strain != f.FourthStrain || !CallIs(f.Fifth, '3', 't') || !PartnerJumpShifted()) return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    ChooseStrain(f, f.FourthStrain);
    SetSideAgreedSuit(f.FourthStrain);
    return false;
}

bool AgreedMajorOverPartnersLongSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (f.Agreed < 'h' || AdjPts < 12 || f.SideFlag || f.Last.Strain != f.Agreed || f.LongLen < 6) return false;
    if (RankAt(f.LongSuit, 2) < kTen || !PartnerHoldsContract() || ContractStrain() != f.LongLetter || ContractLevelChar() >= '4') return false;
    if (f.First.Level != '1' || f.Second.Strain != 't' || f.First.Strain == 't' || f.Fifth.Strain >= 't' || f.Fifth.Level != '3') return false;
    ChooseStrain(f, f.Agreed);
    return false;
}

// The side's opening bids at the one level, unopposed.
bool UnopposedOneLevelStart(const Sub& s)
{
    return CallIsBlank(s.OppFirst) && s.F.First.Level == '1' && s.F.Second.Level == '1';
}

bool AceAskWithSingletonInFirstSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!UnopposedOneLevelStart(s) || f.Agreed == 'b' || f.Third.Level != '3' || !SideJumpBid() || AdjPts < 21) return false;
    if (HCP < 17 || f.LongSuit != 0 || f.Third.Strain == f.Agreed || CountAces() != 1 || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.First.Strain || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool AgreedStrainAfterThreeLevelRaise(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!UnopposedOneLevelStart(s) || f.Agreed == 'b' || f.Third.Level != '2' || AdjPts < 16 || HCP >= 19) return false;
    if (f.LongSuit >= 3 || f.Third.Strain == f.Agreed || f.Second.Strain == f.FourthStrain || f.Fifth.Strain != f.Agreed) return false;
    if (f.Fifth.Level != '3' || f.First.Strain >= 'h' || f.Third.Strain != f.First.Strain || !IsConvOn("ACOLF")) return false;
    ChooseStrain(f, f.Agreed);
    return false;
}

// The first-bid minor raised to four in a two-over-one auction.
bool TwoOverOneFourLevelRaise(const Sub& s)
{
    const LateRoundFallbackFrame& f = s.F;
    return CallIsBlank(s.OppFirst) && f.Agreed == 'b' && f.First.Level == '1' && SideTwoOverOne() && f.Third.Level == '3' &&
           f.LongSuit >= 3 && f.Fifth.Level == '4' && f.First.Strain == f.Fifth.Strain;
}

bool AceAskWithAceInUnbidSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!TwoOverOneFourLevelRaise(s) || !IsConvOn("Forcing1NTF") || SideJumpBid() || AdjPts < 19 || HCP < 16) return false;
    if (f.Third.Strain == f.Fifth.Strain || CountAces() < 2 || f.LastLen != 2 || RankAt(CurSuit, 1) < kKing) return false;
    const WideChar stopped = FirstUnbidStoppedSuit();  // leaves the cursor at that suit
    if (stopped == '0' || TopCardOf(stopped) != kAce || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Fifth.Strain);
    AceAsk(f);
    return true;
}

bool AceAskAfterJumpInFirstSuit(Sub& s)
{
    LateRoundFallbackFrame& f = s.F;
    if (!TwoOverOneFourLevelRaise(s) || !IsConvOn("T12_14") || !SideJumpBid() || AdjPts < 18 || HCP < 15) return false;
    if (f.Third.Strain != f.Fifth.Strain || CountAces() < 1 || !(f.LastLen >= 2 || RankAt(CurSuit, 1) >= kKing)) return false;
    if (!FirstUnshownSuitStopped() || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Fifth.Strain);
    AceAsk(f);
    return true;
}

constexpr SubRule kSubRun[] = {
    AllFourSuitsLongSuit,          AllFourSuitsGameOrNotrump,       ResponderSuitAfterReverse,
    AceAskForPartnersSuit,         SixInPartnersSuit,               LongSuitAfterPartnersJumpShift,
    AceAskWithSingleton,           NotrumpOverTwoNotrumpWithStopper, NotrumpOverTwoNotrumpAfterFourthBid,
    WeakPreferenceAfterStrongTwo,  NoCallOverPenaltyDouble,         GameInPartnersLastStrain,
    BackToAgreedMinor,             AceAskWithAgreedLongSuit,        AgreedMajorAsFourthBid,
    PartnersFirstSuitOverAgreedMinor, AgreedStrainInForcingSequence, SlamMoveOverThreeNotrump,
    LongSuitOverTwoNotrump,        FirstSuitAgainOverThreeNotrump,  SixFourMinorOverThreeNotrump,
    LongMajorOverThreeNotrump,     LongSuitOverPartnersMinorGame,   SevenCardMajorOverPartnersThreeNotrump,
    GerberWithSingletonAce,        LongSuitOverPartnersGame,        AceAskWithSlamValues,
    GerberWithLongMinorAndSingleton, SlamTryInAgreedMinor,          AceAskAfterTwoOverOneFit,
    PartnersMajorOverThreeNotrump, AgreedMajorOverPartnersLongSuit, AceAskWithSingletonInFirstSuit,
    AgreedStrainAfterThreeLevelRaise, AceAskWithAceInUnbidSuit,     AceAskAfterJumpInFirstSuit,
};
static_assert(std::size(kSubRun) == 36);

} // namespace

void LateRoundFallbackSubDecider(LateRoundFallbackFrame& f)
{
    Sub s{f};
    OppFirstBid(s.OppFirst);
    for (const SubRule rule : kSubRun) {
        if (f.Decided) return;
        if (rule(s)) return;
    }
    if (!f.Decided) NoCall(f);
}

} // namespace kestrix::late_rounds
