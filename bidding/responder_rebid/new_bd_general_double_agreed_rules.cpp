// Stage 1's last rules after opener's new suit: the general rebid with no
// suit agreed and the corrections to its choice, penalty doubles of the
// opponents' game, passes at game, equal long suits, and the auctions with
// an agreed suit: competition over their takeout double, inverted minor
// raises and partner's cue bid. A double made here is the seat's call and
// ends the decider (CallMade).
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {


void Fix(NewBdFrame& f, WideChar strain, WideChar level)
{
    f.Strain = strain;
    if (level != 0) Auction.NewLevel = level;
    LevelFixedF = true;
    f.Done = true;
}

// The penalty double of the opponents' contract, made and booked here. Only
// an undoubled contract of theirs is doubled: a doubled or redoubled one
// would make the call illegal, so the rule does not apply then.
bool DoubleTheirContract(NewBdFrame& f)
{
    if (!OpponentsHoldUndoubled()) return false;
    MakePenaltyDouble(f.Done);
    FinishCall();
    StoreSideFourthBid();
    f.CallMade = true;
    return true;
}

// The general rebid with no suit agreed, then notrump over their suit in
// place of partner's raised minor, or a penalty double of their game.
void GeneralRebid(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 't' || f.OppLastSuit == f.Last.Strain ||
        f.OppFirst.Strain == f.First.Strain)
        return;
    RespondNewBdGeneral(f.Done, f.Strain);
    if (!f.Done) return;
    if (ContractLevelChar() == '3' && f.Strain == f.Last.Strain && f.OppLastSuit != ' ' && TotalPts >= 10 &&
        IsMinorStrain(f.Strain) && (f.Last.Level == '3' || SideJumpBid()) && SideHasNoOvercaller() &&
        StopsOppSuit(true)) {
        Fix(f, 't', '1');
        return;
    }
    if ((f.Strain == f.Last.Strain || f.Strain == f.First.Strain) && AdvancedLevel() && TotalPts >= 6 &&
        BidderDoesNotHoldContract() && !PartnerHoldsContract() && IsGameReached())
        DoubleTheirContract(f);
}

void LongMajorAfterPartnersJump(NewBdFrame& f)
{
    if (!IsGameReached() && f.OppFirst.By == ' ' && AdjPts >= 15 && f.Agreed == 'b' && f.First.Strain < f.LongStrain &&
        f.First.Level == '1' && f.LastLen <= 1 && f.LongLen >= 5 && IsMajorSuit(f.LongSuit) &&
        LongSuitSecondCard(f) >= kJack && SideJumpBid()) {
        f.Strain = f.LongStrain;
        f.Done = true;
    }
}

void NewMajorOrFiveCardSuit(NewBdFrame& f)
{
    if (IsGameReached() || f.OppLastSuit != ' ' || TotalPts < 9 || f.Agreed != 'b' || f.Last.Strain == 't' ||
        f.First.Strain == 't')
        return;
    const WideChar suit = NewSuitMajorFour();
    if (!IsSuitStrain(suit) || !(ContractLevelChar() < '3' || HCP >= 10)) return;
    SetSideCallFlag();
    Fix(f, suit, '1');
}

bool AgreedAtGameOverTheirSuit(const NewBdFrame& f)
{
    return IsGameReached() && ContractLevelChar() < '6' && f.Second.Strain == f.OppFirst.Strain &&
           f.Agreed != f.Last.Strain && f.Last.Strain != 't' && f.LastLen + 2 <= f.FirstLen;
}

// The agreed strain as it is passed in: with none agreed the strain stays
// 'b', and the seat's call then becomes a pass.
void AgreedAtGameOrPass(NewBdFrame& f)
{
    if (AgreedAtGameOverTheirSuit(f)) {
        Fix(f, f.Agreed, '1');
        return;
    }
    const i32 ns = PointsOf(PointKind::HCP, kNorth) + PointsOf(PointKind::HCP, kSouth);
    const i32 ew = PointsOf(PointKind::HCP, kEast) + PointsOf(PointKind::HCP, kWest);
    if (f.SlamStage == '0' && ns < 32 && ew < 32) {
        DecidePass(f.Done);
        return;
    }
    if (AdjPts >= 9 && f.Second.Level == '1' && f.Third.Level == '3' && f.Agreed != 'b' && SideJumpBid() &&
        !PartnerHoldsContract() && ContractLevelChar() < '5' && ContractStrain() < f.Agreed)
        Fix(f, f.Agreed, IsMinorStrain(f.Agreed) && AdjPts >= 12 ? '5' : '1');
}

// Their contract, neither ours nor doubled.
bool TheirsUndoubled() { return BidderDoesNotHoldContract() && !PartnerHoldsContract() && !ContractDoubled(); }

void CompeteInPartnersLongSuit(NewBdFrame& f)
{
    if (AdjPts >= 16 && f.Agreed != 'b' && TheirsUndoubled() && ContractLevelChar() < '6' &&
        f.Agreed == f.LongStrain && f.LongStrain == f.Last.Strain && f.LastLen >= 6 && f.First.By == PartnerLetter()) {
        f.Strain = f.Agreed;
        f.Done = true;
    }
}

void CompeteInAgreedAfterPartnersOvercall(NewBdFrame& f)
{
    const WideChar level = ContractLevelChar();
    if ((level < '5' || (level == '5' && ContractStrain() < f.Agreed)) && TheirsUndoubled() &&
        ContractStrain() < f.Agreed && f.LastLen >= 6 && f.Agreed != f.First.Strain && PartnerOvercalled()) {
        f.Strain = f.Agreed;
        f.Done = true;
    }
}

void LongMajorOverPartnersThreeNotrump(NewBdFrame& f)
{
    if (CallIs(f.Last, '3', 't') && ContractLevelChar() == '3' && f.LongLen >= 6 && IsMajorSuit(f.LongSuit) &&
        LongSuitScore(f.LongLen) >= 9 && AdjPts >= 13 && PartnerOvercalled()) {
        f.Strain = f.LongStrain;
        f.Done = true;
    }
}

void DoubleTheirGame(NewBdFrame& f)
{
    if (IsGameReached() && f.First.By == PartnerLetter() && OppsOvercalled() && HCP >= 8 && !IsSideVul() &&
        StopsOppSuit(true))
        DoubleTheirContract(f);
}

void PassAtGame(NewBdFrame& f)
{
    if (!IsGameReached()) return;
    const TCallRec& c = CurrentContract();
    const bool notPartnersCue = c.By != f.Last.By || f.OppLastSuit != f.Last.Strain || f.Last.Level < c.Level;
    const bool notTheirPenaltyDouble =
        f.OppLastSuit != f.Last.Strain || c.By != 'D' || c.Strain != f.Last.Strain || !OppPenaltyDoubled();
    const bool balancedFifteenOverThreeNotrump =
        CallIs(f.Last, '3', 't') && f.OppFirst.By == ' ' && HCP == 15 && IsBalanced();
    if (notPartnersCue && notTheirPenaltyDouble && !balancedFifteenOverThreeNotrump) DecidePass(f.Done);
}

// Equal long suits: the higher over partner's 2NT with a weak hand, an ace
// ask with a fit and a singleton, else the other four-card suit.
void EqualLongSuits(NewBdFrame& f)
{
    if (PassChosenF) return;
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return;
    if (TotalPts <= 9 && IsTwoNotrump(f.Last)) {
        BidHigherLongSuit(f.Done, f.Strain);
        return;
    }
    if (f.Agreed != 'b' && AdjPts >= 16 && HasSingleton() && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        return;
    }
    const WideChar other = OtherFourCardSuitOrNT();
    if (!(f.Agreed < 'h' || f.Agreed <= other)) return;
    f.Strain = other;
    Auction.NewLevel = '1';
    if (f.OppFirst.Strain == 't' && OppLastSuit() < f.Strain && top != f.Strain && ContractLevelChar() < '4' &&
        f.First.By == 'D' && EnemyRangeIs12To14())
        f.Strain = top;
    const bool partners = f.Strain == f.Last.Strain || f.Strain == f.First.Strain;
    if (HCP >= 10 && f.Second.Level == '1' && ContractLevelChar() == '1') {
        Auction.NewLevel = '3';
        if (partners) MarkSideJumpBid();
        else MarkJumpShift(f.Strain);
    }
    if (partners) SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    f.Done = true;
}

void LongSuitOverPartnersTwoNotrump(NewBdFrame& f)
{
    if (f.LongLen < 6 || LongSuitSecondCard(f) < kJack || ContractLevelChar() >= '4' || !f.TwoOverOne ||
        f.First.Strain < 'h' || !IsTwoNotrump(f.Last) || TotalPts < 10)
        return;
    WideChar level = '1';
    if (f.LongLen >= 7 && f.LongSuit == kDiamonds && AdjPts >= 15 && LongSuitScore(f.LongLen) >= 11) level = '5';
    const bool backToNotrump = level == '1' && IsMinorSuit(f.LongSuit) && f.LongLen == 6 && AdjPts <= 15 &&
                               NoShortSuit();
    Auction.NewLevel = level;
    f.Strain = backToNotrump ? 't' : f.LongStrain;
    f.Done = true;
}

void FirstMajorOrPassOverTwoNotrump(NewBdFrame& f)
{
    if (PartnerHoldsContract() && f.TwoOverOne && f.First.Strain >= 'h' && AdjPts >= 11 && IsTwoNotrump(f.Last) &&
        f.FirstLen >= 3) {
        Auction.NewLevel = '1';
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
        f.Done = true;
        return;
    }
    if (f.TwoOverOne && IsTwoNotrump(f.Last) && TotalPts <= 11 && f.SideFlag == 0 && !IsConvOn("ACOLF"))
        DecidePass(f.Done);
}

// A competitive double of their contract; made, it is the seat's call.
void CompetitiveDouble(NewBdFrame& f)
{
    if (PassChosenF) return;
    i32 result = 0;
    ConsiderCompetitiveDouble(result, f.Done);
    if (!f.Done) return;
    FinishCall();
    f.CallMade = true;
}

void AgreedSuitOverVulnerableOpponents(NewBdFrame& f)
{
    if (!AdvancedLevel() || AdjPts < 8 || f.Agreed == 'b' || LengthOfStrain(f.Agreed) < 5 || PartnerHoldsContract() ||
        BidderHoldsContract() || !IsOppVul() || f.Last.Level < '3' || f.Agreed == f.Last.Strain)
        return;
    f.Strain = f.Agreed;
    LevelFixedF = true;
    if (ContractLevelChar() < '5' && IsMinorStrain(f.Agreed)) {
        Auction.NewLevel = '5';
        f.Done = true;
    } else if (ContractLevelChar() < '4') {
        Auction.NewLevel = '4';
        f.Done = true;
    }
}

bool AgreedOverTheirTakeout(const NewBdFrame& f) { return f.Agreed != 'b' && OppMadeTakeoutDbl(); }

void SlamMoveOverTheirTakeout(NewBdFrame& f)
{
    const WideChar level = ContractLevelChar();
    if (!AgreedOverTheirTakeout(f) || level < '2' || level > '4' || !SideJumpBid() ||
        !(AdjPts >= 19 || (AdjPts >= 15 && HasShortSuit())))
        return;
    if (HasSingleton() && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        return;
    }
    const i32 aces = CountAces();
    if (aces == 0 || (IsBetween(aces, 1, 2) && level < '4' && AdjPts <= 17 && f.LastLen <= 5 &&
                      RankAt(CurSuit, 1) < kJack)) {
        f.Strain = f.Agreed;
        f.Done = true;
        return;
    }
    const WideChar cue = AceControlCueBid();
    // With no control to show there is no cue bid to make.
    if (!IsSuitStrain(cue)) return;
    f.Strain = cue;
    MarkSideCueBid();
    f.Done = true;
}

void CompeteOverTheirTakeout(NewBdFrame& f)
{
    if (!AgreedOverTheirTakeout(f) || ContractLevelChar() < '2') return;
    if (!IsGameReached() && f.Agreed != f.Last.Strain && TotalPts <= 9) {
        Fix(f, f.Agreed, '1');
        return;
    }
    if (ContractLevelChar() <= '4' && SideJumpBid() && f.Agreed >= 'h' && AdjPts >= 9) {
        Fix(f, f.Agreed, '1');
        return;
    }
    if (!SideJumpBid() && ((IsMinorStrain(f.Agreed) && AdjPts <= 9) || (f.Agreed >= 'h' && AdjPts <= 8)))
        DecidePass(f.Done);
}

void AnswerCueOfTheirSuitWithMinorAgreed(NewBdFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || ContractLevelChar() >= '4' || f.OppLastSuit != f.Last.Strain) return;
    WideChar strain = f.Agreed;
    if (StopsOppSuit(true) || (HCP >= 9 && IsBalanced()))
        strain = 't';
    else if (f.LongSuit != 0 && AdjPts >= 12)
        strain = f.LongStrain;
    Fix(f, strain, '1');
}

// Over the inverted minor raise: partner's last suit with a fit for it, else
// the agreed minor, else the strain as it stands.
void AfterInvertedMinorRaise(NewBdFrame& f)
{
    if (f.TwoOverOne || !InvMinorRaiseAuction()) return;
    Auction.NewLevel = '1';
    if (f.LastLen >= 4 || (f.LastLen == 3 && f.Last.Strain >= 'h')) {
        f.Strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
    } else if (f.Agreed != f.Last.Strain) {
        f.Strain = f.Agreed;
    }
    LevelFixedF = true;
    f.Done = true;
}

void LongMajorOverTheirSuit(NewBdFrame& f)
{
    if (f.Agreed == 'b' && f.First.Strain != f.Last.Strain && f.SlamStage != '0' && f.LongLen >= 6 &&
        ContractStrain() < f.LongStrain && IsMajorSuit(f.LongSuit) && f.LastLen <= 3 &&
        IsMinorStrain(f.First.Strain) && ContractLevelChar() < '4' && !OppMadeTakeoutDbl() && f.OppLastSuit != ' ')
        Fix(f, f.LongStrain, '1');
}

// Partner's cue bid of their suit stands as the contract, with a suit
// agreed and no ace ask under way. Partner's double of their contract is
// booked with the doubled mark the contract carries too, and in their
// strain: it is no cue bid, and the agreed suit does not take it out.
bool PartnersCueStands(const NewBdFrame& f)
{
    return f.Agreed != 'b' && NoAceAskUnderWay() && ContractLevelChar() < '6' && !IsDoubledMark(f.Last) &&
           ContractByLetter() == f.Last.By && f.OppLastSuit == f.Last.Strain;
}

void AgreedOverPartnersCue(NewBdFrame& f)
{
    if (!PartnersCueStands(f)) return;
    if (PartnerOvercalled() && AdjPts >= 9) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
        f.Strain = f.Agreed;
        f.Done = true;
        return;
    }
    if (ContractLevelChar() <= f.Last.Level) Fix(f, f.Agreed, 0);
}

using Rule = void (*)(NewBdFrame&);

constexpr Rule kRules[] = {
    GeneralRebid,
    LongMajorAfterPartnersJump,
    NewMajorOrFiveCardSuit,
    AgreedAtGameOrPass,
    CompeteInPartnersLongSuit,
    CompeteInAgreedAfterPartnersOvercall,
    LongMajorOverPartnersThreeNotrump,
    DoubleTheirGame,
    PassAtGame,
    EqualLongSuits,
    LongSuitOverPartnersTwoNotrump,
    FirstMajorOrPassOverTwoNotrump,
    CompetitiveDouble,
    AgreedSuitOverVulnerableOpponents,
    SlamMoveOverTheirTakeout,
    CompeteOverTheirTakeout,
    AnswerCueOfTheirSuitWithMinorAgreed,
    AfterInvertedMinorRaise,
    LongMajorOverTheirSuit,
    AgreedOverPartnersCue,
};

} // namespace

void NewBdGeneralDoubleAgreedRules(NewBdFrame& f)
{
    for (Rule rule : kRules) {
        if (f.Done || f.CallMade) return;
        rule(f);
    }
}

} // namespace kestrix::responder_rebid
