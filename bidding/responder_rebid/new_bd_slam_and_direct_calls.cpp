// The rebid after opener's new suit, once stage 1 has decided nothing: slam
// moves with an agreed suit (ace asks, control cue bids, the grand slam
// force, direct slams) and a few direct game and part-score calls, then the
// rows taken when a call is already decided or the auction is high or
// contested. Every row that applies makes the seat's call at once.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"

#include <iterator>
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"
#include "core/play_state.h"
#include "core/prefs.h"

namespace kestrix::responder_rebid {

namespace {

using Rule = RuleOf<NewBdFrame>;

// The row's call is made here. A strain that names nothing to bid (a picker
// that found no suit) would leave the seat without a call: it passes.
bool MakeRowCall(NewBdFrame& f, WideChar strain)
{
    if (NamesABidStrain(strain)) MakeBid(strain);
    else {
        PassBid();
        CountPass();
    }
    f.CallMade = true;
    return true;
}

bool MakeRowCallAt(NewBdFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    return MakeRowCall(f, strain);
}

bool PassRow(NewBdFrame& f)
{
    PassBid();
    CountPass();
    f.CallMade = true;
    return true;
}

bool AskForAces(NewBdFrame& f)
{
    StartAceAsk(f.Done, f.Strain);
    return MakeRowCall(f, f.Strain);
}

bool OppsHaveNotBid(const NewBdFrame& f) { return CallIsBlank(f.OppFirst); }
bool OppsLastSuitOrRhoPassed(const NewBdFrame& f) { return f.OppLastSuit != ' ' || RhoHasPassed(); }
bool IsLast(const NewBdFrame& f, WideChar level, WideChar strain) { return CallIs(f.Last, level, strain); }
i32 OppFirstSuit(const NewBdFrame& f) { return SuitOfCallOrNone(f.OppFirst); }
// The king among the top two cards of the agreed strain as this decider holds it.
bool AgreedKing(const NewBdFrame& f) { return IsSuitStrain(f.Agreed) && KingFirstOrSecond(LetterToSuit(f.Agreed)); }
bool AcesOrAceAndAgreedKing(const NewBdFrame& f) { return CountAces() >= 2 || (CountAces() == 1 && AgreedKing(f)); }
bool LongSuitIsMinor(const NewBdFrame& f) { return f.LongSuit == kClubs || f.LongSuit == kDiamonds; }
bool LongSuitIsMajor(const NewBdFrame& f) { return f.LongSuit == kSpades || f.LongSuit == kHearts; }

// The control cue bid of the agreed strain, or the strain itself when
// there is no control to show.
bool CueBidOrAgreed(NewBdFrame& f)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return MakeRowCall(f, f.Agreed);
    MarkSideCueBid();
    return MakeRowCall(f, cue);
}

// ---- Slam moves and direct calls ----

bool DirectMajorSlamAfterJump(NewBdFrame& f)
{
    if (f.SlamStage == ' ' && HCP >= 18 && f.Agreed >= 'h' && f.First.Strain < 'h' && AdjPts >= 19 &&
        SideJumpBid() && ContractLevelChar() == '3' && OppsHaveNotBid(f) && !IsConvOn("SplinterF"))
        return MakeRowCallAt(f, '6', f.Agreed);
    return false;
}

bool AceAskWithLongAgreedSuit(NewBdFrame& f)
{
    if (f.SlamStage == ' ' && f.Agreed >= 'h' && AdjPts >= 18 && f.LongLen >= 6 && f.Agreed == f.LongStrain &&
        HCP >= 13 && f.Agreed != f.First.Strain && SideJumpBid() && ContractLevelChar() < '4' &&
        !OppMadeTakeoutDbl() && OppsLastSuitOrRhoPassed(f) && !AceAskUnsuitable())
        return AskForAces(f);
    return false;
}

// Clubs headed by the three top honours are cued at the level as it stands;
// the call-entry check makes the level legal.
bool ClubCueWithTopClubs(NewBdFrame& f)
{
    if (AdvancedLevel() && f.SlamStage == ' ' && f.Agreed >= 'h' && f.Agreed != f.First.Strain && AdjPts >= 16 &&
        SideJumpBid() && ContractLevelChar() < '4' && f.LastLen >= 5 && !OppMadeTakeoutDbl() && f.OppLastSuit == ' ' &&
        RankAt(kClubs, 3) == kQueen && RankAt(CurSuit, 3) >= kTen && RankAt(kDiamonds, 1) != kAce) {
        MarkSideCueBid();
        return MakeRowCall(f, 'c');
    }
    return false;
}

// The slam try with an agreed major (or notrump): the first of its rows
// that applies makes the call, the agreed strain itself when none does.
bool MajorSlamTryGroup(NewBdFrame& f)
{
    const bool strength = AdjPts >= 10 || (AdjPts >= 9 && !IsPassedHand());
    if (f.SlamStage == '0' || f.Agreed < 'h' || f.Agreed == f.First.Strain || !strength || !SideJumpBid() ||
        ContractLevelChar() >= '4' || OppMadeTakeoutDbl() || !OppsLastSuitOrRhoPassed(f))
        return false;
    const bool uncontested = f.OppLastSuit == ' ';
    const bool longAgreed = f.Agreed == f.LongStrain && f.LongLen >= 6 && TotalPts >= 13 && AdjPts >= 15;
    const bool agreedIsLast = f.Agreed == f.Last.Strain;
    if (uncontested && longAgreed && AcesOrAceAndAgreedKing(f) && HasSingleton() && !HasSingletonKQJ() &&
        !AceAskUnsuitable())
        return AskForAces(f);
    if (!uncontested && AdjPts >= 20 && HasVoid() && SuitOfLength(0) == f.OppLastSuit && AcesOrAceAndAgreedKing(f))
        return MakeRowCallAt(f, '6', f.Agreed);
    if (uncontested && longAgreed && AcesOrAceAndAgreedKing(f)) return CueBidOrAgreed(f);
    if (uncontested && agreedIsLast && SideJumpBid() && AdjPts >= 20 && !IsConvOn("SplinterF") && CountAces() == 4 &&
        ContractLevelChar() < '5' && !HasVoid())
        return AskForAces(f);
    if (uncontested && agreedIsLast && SideJumpBid() && AdjPts >= 20 && IsConvOn("ACOLF") && CountAces() >= 2 &&
        ContractLevelChar() < '5' && !HasVoid())
        return AskForAces(f);
    if (!IsGameReached() && uncontested && agreedIsLast && SideJumpBid() && AdjPts >= 13 && !IsConvOn("SplinterF"))
        return MakeRowCall(f, f.Agreed);
    if (AdjPts >= 23 && (uncontested || RankAt(OppFirstSuit(f), 2) == kKing) && HasVoid() && agreedIsLast &&
        (RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 1) == kQueen) && RankAt(CurSuit, 2) <= kJack &&
        CountAces() == 2 && CountKings() >= 2) {
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        return MakeRowCallAt(f, '5', 't');
    }
    if (!uncontested && f.Agreed == f.LongStrain && f.LongLen >= 5 && RankAt(f.LongSuit, 3) >= kTen &&
        TotalPts >= 16 && AdjPts >= 17 && AcesOrAceAndAgreedKing(f) && ContractLevelChar() <= '4' &&
        LengthOf(OppFirstSuit(f)) < 3 && CallIsBlank(OppSecondBidNow()) && !HasVoid())
        return AskForAces(f);
    if (agreedIsLast && OppsHaveNotBid(f) && HCP >= 18 && AdjPts >= 19 && f.Second.Strain == f.Last.Strain &&
        SideJumpBid())
        return MakeRowCallAt(f, '6', f.Agreed);
    return MakeRowCallAt(f, '1', f.Agreed);
}

// First's major at the four level over the opponents' three-level overcall.
bool FirstMajorGameOverOvercall(NewBdFrame& f)
{
    if (f.Agreed < 'h' && f.SideFlag != 0 && ContractLevelChar() == '3' && f.First.Strain >= 'h' &&
        (AdjPts >= 12 || HCP >= 12) && f.FirstLen >= 3 && f.LastLen <= 4 && f.Last.Strain < 'h' &&
        f.SlamStage != '0' && OppsOvercalled() && f.OppFirst.Level == '3') {
        SetSideAgreedSuit(f.First.Strain);
        MarkJumpShift(f.First.Strain);
        return MakeRowCallAt(f, '4', f.First.Strain);
    }
    return false;
}

// Both rows below move from a lower agreed strain to First's minor after a
// two-over-one at the three level.
bool MinorFirstOverLowerAgreed(const NewBdFrame& f)
{
    return f.Agreed != 'b' && f.FirstLen >= 4 && f.First.Strain < 'h' && f.Agreed < f.First.Strain && f.TwoOverOne &&
           f.SlamStage != '0' && ContractLevelChar() == '3' && !OppMadeTakeoutDbl();
}

bool FirstMinorWhenTheyHoldTheirAce(NewBdFrame& f)
{
    if (f.Agreed != 'b' && f.OppLastSuit != ' ' && f.OppFirst.Strain != 't' && RankAt(OppFirstSuit(f), 1) == kAce &&
        MinorFirstOverLowerAgreed(f)) {
        SetSideAgreedSuit(f.First.Strain);
        return MakeRowCallAt(f, '1', f.First.Strain);
    }
    return false;
}

bool CueBidWithMinorAcesAndVoid(NewBdFrame& f)
{
    if (f.Agreed != 'b' && f.OppLastSuit == ' ' && MinorFirstOverLowerAgreed(f) && HasVoid() && CountAces() == 2 &&
        RankAt(kDiamonds, 1) == kAce && RankAt(kClubs, 1) == kAce && IsSuitStrain(ChooseCueBid(false, false))) {
        const WideChar cue = ChooseCueBid(true, true);
        MarkSideCueBid();
        return MakeRowCall(f, cue);
    }
    return false;
}

bool PassTwoNotrumpWithMinorHand(NewBdFrame& f)
{
    if (f.TwoOverOne && IsLast(f, '2', 't') && f.LongLen <= 5 && LongSuitIsMinor(f) && HCP <= 12 && f.SideFlag == 0 &&
        !IsGameReached())
        return PassRow(f);
    return false;
}

bool AceAskWithAgreedMinorAndSingleton(NewBdFrame& f)
{
    if (f.SlamStage == ' ' && ContractLevelChar() < '5' && IsMinorStrain(f.Agreed) && f.OppLastSuit == ' ' &&
        f.LastLen >= 5 && f.Agreed == f.Last.Strain && f.Agreed != f.First.Strain && AdjPts >= 12 && SideJumpBid() &&
        HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 15) && CountAces() >= 2)
        return AskForAces(f);
    return false;
}

bool GerberAfterNotrumpWithLongSuit(NewBdFrame& f)
{
    if (f.SlamStage == ' ' && ContractStrain() == 't' && ContractLevelChar() < '4' && f.Agreed == 'b' && HCP >= 18 &&
        IsLast(f, '1', 't') && f.LongLen >= 6 && CountAces() >= 2) {
        SwitchSideToGerber();
        return AskForAces(f);
    }
    return false;
}

bool SevenCardSuitOverPartner(NewBdFrame& f)
{
    if (f.LongLen >= 7 && PartnerHoldsContract() && IsLast(f, '1', 't')) return MakeRowCallAt(f, '1', f.LongStrain);
    return false;
}

bool HeartsAfterTwoOverOneToSpades(NewBdFrame& f)
{
    if (ContractLevelChar() == '3' && OppsHaveNotBid(f) && f.First.Strain == 's' && f.Agreed == 'h' && AdjPts >= 13 &&
        f.TwoOverOne)
        return MakeRowCallAt(f, '1', 'h');
    return false;
}

bool AceAskWithAgreedFirstMinor(NewBdFrame& f)
{
    if (IsMinorStrain(f.Agreed) && f.Last.Strain != f.First.Strain && f.Last.Strain != 't' &&
        f.Agreed == f.First.Strain && ContractLevelChar() == '3' && f.Last.Level == '3' && !OppMadeTakeoutDbl() &&
        f.OppLastSuit != ' ' && AdjPts >= 17 && f.FirstLen >= 5 && CountAces() >= 2 && !HasVoid())
        return AskForAces(f);
    return false;
}

bool LongSuitOrCueAfterRepeatedSuit(NewBdFrame& f)
{
    if (ContractLevelChar() != '2' || !OppsHaveNotBid(f) || !f.TwoOverOne || f.SideFlag == 0 || f.LastLen > 1 ||
        f.Last.Strain != f.First.Strain || f.LongLen < 6 || !IsBetween(HCP, 14, 18))
        return false;
    if (f.Agreed == 'b' && HCP == 18 && CountAces() >= 2) {
        const WideChar cue = AceControlCueBid();
        if (IsSuitStrain(cue) && cue != f.First.Strain) return MakeRowCall(f, cue);
    }
    return MakeRowCall(f, f.LongStrain);
}

constexpr Rule kSlamAndDirectRows[] = {
    DirectMajorSlamAfterJump,
    AceAskWithLongAgreedSuit,
    ClubCueWithTopClubs,
    MajorSlamTryGroup,
    FirstMajorGameOverOvercall,
    FirstMinorWhenTheyHoldTheirAce,
    CueBidWithMinorAcesAndVoid,
    PassTwoNotrumpWithMinorHand,
    AceAskWithAgreedMinorAndSingleton,
    GerberAfterNotrumpWithLongSuit,
    SevenCardSuitOverPartner,
    HeartsAfterTwoOverOneToSpades,
    AceAskWithAgreedFirstMinor,
    LongSuitOrCueAfterRepeatedSuit,
};

// ---- Decided, high or contested auctions ----

// The agreed strain at the cheapest level over partner's high contract in
// another strain; this row enters its call itself.
bool AgreedOverPartnersHighContract(NewBdFrame& f)
{
    if (f.SlamStage != ' ' || ContractLevelChar() <= '3' || f.Agreed == 'b' || f.Agreed == ContractStrain() ||
        !PartnerHoldsContract() || !NamesABidStrain(f.Agreed))
        return false;
    Auction.NewLevel = '1';
    EnterBidStrain(f.Agreed);
    if (PassChosenF) {
        PassBid();
        CountPass();
    } else {
        FinishCall();
    }
    f.CallMade = true;
    return true;
}

bool NotrumpAfterOwnOneNotrump(NewBdFrame& f)
{
    if (f.SlamStage != ' ' || f.Agreed != 'b' || HCP < 9 || ContractLevelChar() >= '3' || !IsLast(f, '1', 't') ||
        !PartnerHoldsContract() || ContractByLetter() != f.First.By || !IsBalanced())
        return false;
    const i32 gameValues = RangeIs12To14() ? 10 : 12;
    if (ContractLevelChar() == '1' && HCP >= gameValues) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        JumpBidAlert = false;
    }
    return MakeRowCall(f, 't');
}

bool AgreedMinorForcing(const NewBdFrame& f)
{
    return f.SideFlag != 0 && IsMinorStrain(f.Agreed) && ContractLevelChar() < '5';
}

bool AceAskInForcingMinor(NewBdFrame& f)
{
    if (!AgreedMinorForcing(f) || !f.TwoOverOne || !SideJumpBid()) return false;
    const bool diamondsWithControls =
        f.Agreed == 'd' && (CountAces() >= 2 || IsConvOn("ACOLF") || (CountAces() >= 1 && HasTrumpKing()));
    if ((CountAces() >= 3 || diamondsWithControls) && !AceAskUnsuitable()) return AskForAces(f);
    return false;
}

bool ForcingMinorOrItsSlam(NewBdFrame& f)
{
    if (!AgreedMinorForcing(f)) return false;
    if (f.TwoOverOne && !ForcingNotrumpOn() && SideJumpBid() && CountAces() >= 2 && AdjPts >= 17) {
        Auction.NewLevel = '6';
        MarkSideJumpBid();
    }
    return MakeRowCall(f, f.Agreed);
}

bool AgreedMinorWithVoidFacingOpener(NewBdFrame& f)
{
    if (f.SideFlag != 0 || !IsMinorStrain(f.Agreed) || ContractLevelChar() >= '5' || AdjPts < 16 ||
        f.First.By != PartnerLetter() || !SideHasNoOvercaller() || !HasVoid())
        return false;
    if (f.LongLen <= 6 || LongSuitScore(f.LongLen) <= 9 || f.Agreed != f.LongStrain || CountAces() == 0)
        return MakeRowCall(f, f.Agreed);
    return CueBidOrAgreed(f);
}

bool LongMajorOverTheirTakeoutDouble(NewBdFrame& f)
{
    if (f.SideFlag == 0 && f.Agreed == 'b' && PartnerHoldsContract() && f.First.Strain == f.Last.Strain &&
        SideJumpBid() && ContractLevelChar() < '4' && OppMadeTakeoutDbl() && HCP >= 9 && f.LongLen >= 6 &&
        LongSuitScore(f.LongLen) >= 9 && LongSuitIsMajor(f) && f.LastLen <= 1 && f.Last.Strain < 'h')
        return MakeRowCall(f, f.LongStrain);
    return false;
}

constexpr Rule kStageThreeARows[] = {
    AgreedOverPartnersHighContract,
    NotrumpAfterOwnOneNotrump,
    AceAskInForcingMinor,
    ForcingMinorOrItsSlam,
    AgreedMinorWithVoidFacingOpener,
    LongMajorOverTheirTakeoutDouble,
};

void TryRows(NewBdFrame& f, const Rule* first, const Rule* last)
{
    for (const Rule* rule = first; rule != last; ++rule) {
        if (f.Done || f.CallMade) return;
        if ((*rule)(f)) return;
    }
}

} // namespace

void NewBdSlamAndDirectCalls(NewBdFrame& f)
{
    TryRows(f, std::begin(kSlamAndDirectRows), std::end(kSlamAndDirectRows));
}

void NewBdStageThreeARules(NewBdFrame& f)
{
    TryRows(f, std::begin(kStageThreeARows), std::end(kStageThreeARows));
}

} // namespace kestrix::responder_rebid
