// The last rules after partner's jump shift: a penalty double of their
// five-level save over partner's jump overcall, the agreed strain or a pass
// at game facing the jump overcall, preferences, slams in notrump and the
// choices over partner's notrump, and a pass for a hand still without a
// strain. Most of these rules choose a strain and leave the call open, so a
// later one can replace it; the group then ends decided.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_jump_shift.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using LastRule = void (*)(Force2Frame&);

bool JumpOvercallByPartner() { return PartnerOvercalled() && SideJumpOvercalled(); }

// Their five-level contract over partner's jump overcall, doubled. Only an
// undoubled contract of theirs can be doubled.
bool DoubleTheirFiveLevelContract()
{
    return IsConvOn("weak_OvercallF") && OpponentsHoldUndoubled() && PartnerOvercalled() &&
           ContractLevelChar() == '5' && SideJumpOvercalled() && TotalPts >= 11;
}

void MakePenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideFourthBid();
}

// At game facing the jump overcall: the agreed strain when the side has
// cue-bid and no cheaper cue bid is left.
bool AgreedStrainAfterCueBids(Force2Frame& f)
{
    if (!(JumpOvercallByPartner() && IsGameReached() && PartnerHoldsContract() && f.Agreed != 'b' &&
          f.Last.Strain != f.Agreed && SideCueBid()))
        return false;
    const WideChar cue = ChooseCueBid(false, false);
    if (!(cue > f.Agreed || cue == '0')) return false;
    Decide(f, kLevelKept, f.Agreed);
    return true;
}

// At game facing the jump overcall a pass, unless partner's 3NT over a
// major first bid is already raised in that major under the weak
// overcalls; else a weak hand's long suit repeats the second bid.
void PassAtGameFacingJumpOvercall(Force2Frame& f)
{
    if (JumpOvercallByPartner() && IsGameReached()) {
        const bool keepMajor = IsConvOn("weak_OvercallF") && PartnerHoldsContract() && LastIsThreeNotrump(f) &&
                               f.First.Strain >= 'h' && f.Done && f.Strain == f.First.Strain;
        if (!keepMajor) {
            DecidePass(f.Done);
            return;
        }
    }
    // The second bid is repeated only when there is one.
    if (!f.Done && TotalPts <= 9 && f.LongLen >= 5 && f.Last.Strain != 't' && IsCallStrainLetter(f.Second.Strain))
        Decide(f, '1', f.Second.Strain);
}

void SpadesAtPartnersGame(Force2Frame& f)
{
    if (!(IsGameReached() && PartnerHoldsContract() && ContractLevelChar() == '4' && f.First.Strain == 's' &&
          CallIsBlank(f.OppFirst) && f.Last.Strain != 's' && f.Last.Strain != 't' && f.FirstLen >= 3 &&
          f.LastLen <= f.FirstLen))
        return;
    f.Strain = 's';
    SetSideAgreedSuit('s');
}

// The second card of the cursor's suit is read only when it holds a suit:
// with none the test fails.
void AgreedAfterTheirOvercallAtFive(Force2Frame& f)
{
    if (!(CurSuit <= 2 && PartnerHoldsContract() && f.Last.Level == '5' && f.Last.Strain == f.Agreed &&
          f.First.Strain != f.OppFirst.Strain && OppsOvercalled() && AdjPts >= 15 && CursorSuitRank(2) >= kJack &&
          f.Agreed == f.First.Strain && f.Second.Strain == f.OppFirst.Strain && f.Second.Level == '3' &&
          RankAt(OppFirstBidSuit(), 1) == kAce && IsConvOn("Forcing1NTF")))
        return;
    f.Strain = f.Agreed;
}

void GeneralRebidOverTheirPreempt(Force2Frame& f)
{
    if (!(IsGameReached() && PartnerHoldsContract() && f.Last.Level == '4' && f.Last.Strain != f.First.Strain &&
          AdjPts >= 9 && OppsOvercalled() && PreemptBidder != ' ' && f.OppFirst.Level >= '3'))
        return;
    RespondNewBdGeneral(f.Done, f.Strain);
}

void PassPartnersGame(Force2Frame& f)
{
    if (!(IsGameReached() && PartnerHoldsContract() &&
          !(LastIsThreeNotrump(f) && f.TwoOverOne && HCP >= 14)))
        return;
    DecidePass(f.Done);
}

void OtherFourCardSuitOverNotrump(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && f.Last.Strain == 't' && IsSuitStrain(TopOfEqualLongSuits()) &&
          (f.Last.Level != '3' || OtherFourCardSuitOrNT() != 'c')))
        return;
    Auction.NewLevel = '1';
    f.Strain = OtherFourCardSuitOrNT();
}

void SlamInNotrumpAfterTwoOverOne(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && f.Agreed == 'b' && f.Last.Strain == 't' && f.OppLastSuit == ' ' &&
          f.TwoOverOne && f.First.Strain == 'd' && HCP >= 15 && NoShortSuit()))
        return;
    Auction.NewLevel = HCP >= 17 ? '7' : '6';
    f.Strain = 't';
}

bool GoodMajor(i32 suit) { return LengthOf(suit) >= 4 && RankAt(suit, 1) >= kJack; }
bool EnoughForNewSuit() { return AtLeastByRange(AdjPts, 10, 7, 6); }

// Over partner's notrump below game, the first that applies.
void ChoiceOverPartnersNotrump(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && f.Agreed == 'b' && f.Last.Strain == 't' && f.OppLastSuit == ' ')) return;
    Auction.NewLevel = '1';
    const bool hearts = f.Second.Strain != 'h' && GoodMajor(kHearts);
    const bool spades = f.Second.Strain != 's' && GoodMajor(kSpades);
    if (HCP >= 14 && (hearts || spades)) {
        f.Strain = SpadeLen > HeartLen ? 's' : (hearts ? 'h' : 's');
        return;
    }
    if (f.LongLen <= 5 && ContractLevelChar() == '3' && IsBetween(HCP, 16, 17) && TopOfEqualLongSuits() == '0' &&
        !HasVoid()) {
        Auction.NewLevel = '6';
        f.Strain = 't';
        return;
    }
    // The unbid suit is written even when it is the first-bid suit and the
    // choice goes on.
    if (f.LongLen == 5 && EnoughForNewSuit() && IsMajorSuit(f.LongSuit) && RankAt(f.LongSuit, 3) >= kTen &&
        PickUnbidSuit(f.Second.Strain, f.Strain) && f.Strain != f.First.Strain) {
        Auction.NewLevel = '1';
        LevelFixedF = true;
        return;
    }
    if (f.LongLen >= 5 && IsMajorSuit(f.LongSuit) && (CountAces() >= 2 || RankAt(f.LongSuit, 2) == kKing) &&
        f.SideFlag && AdjPts >= 12) {
        Auction.NewLevel = '4';
        f.Strain = f.LongStrain;
        return;
    }
    if (!f.SideFlag && !EnoughForNewSuit()) {
        DecidePass(f.Done);
        return;
    }
    f.Strain = 't';
}

void GeneralRebidWithoutStoppers(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && f.Second.Level == '1' && HCP >= 13 && !FirstUnshownSuitStopped())) return;
    RespondNewBdGeneral(f.Done, f.Strain);
}

void NotrumpBelowGame(Force2Frame& f)
{
    if (ContractLevelChar() >= '4') return;
    Auction.NewLevel = '1';
    f.Strain = 't';
}

void FirstSuitWithLength(Force2Frame& f)
{
    if (!(CurSuit >= 1 && !IsGameReached() && (f.Agreed == 'b' || f.First.Strain == f.Last.Strain) &&
          f.LastLen >= 2 && AdjPts >= 10))
        return;
    Auction.NewLevel = '1';
    f.Strain = f.First.Strain;
    SetSideAgreedSuit(f.First.Strain);
    LevelFixedF = true;
}

void AfterPartnersSplinter(Force2Frame& f)
{
    if (!(ContractLevelChar() < '5' && IsMajorStrain(f.Agreed) && SplinterBid.Bidder == PartnerLetter())) return;
    if (AdjPts >= 19 && HCP >= 17 && AcesForSlamWithTrumpKing() && !HasVoid())
        StartAceAsk(f.Done, f.Strain);
    else
        f.Strain = f.Agreed;
}

} // namespace

Force2End JumpShiftPenaltyDoubleAndEnd(Force2Frame& f)
{
    if (DoubleTheirFiveLevelContract()) {
        MakePenaltyDouble();
        return Force2End::Return;
    }
    if (f.Done || !AgreedStrainAfterCueBids(f)) PassAtGameFacingJumpOvercall(f);

    constexpr LastRule kBeforeTheirSuit[] = {
        SpadesAtPartnersGame,      AgreedAfterTheirOvercallAtFive, GeneralRebidOverTheirPreempt,
        PassPartnersGame,          OtherFourCardSuitOverNotrump,   SlamInNotrumpAfterTwoOverOne,
        ChoiceOverPartnersNotrump, GeneralRebidWithoutStoppers,    NotrumpBelowGame,
        FirstSuitWithLength,       AfterPartnersSplinter,
    };
    for (LastRule rule : kBeforeTheirSuit)
        if (!f.Done) rule(f);

    // Partner, the side's overcaller, has bid their first suit below game:
    // the agreed strain stands and the last rules are skipped.
    const bool keepAgreed = !f.Done && !IsGameReached() && f.Agreed != 'b' && PartnerHoldsContract() &&
                            f.Last.Strain == f.OppFirst.Strain && PartnerOvercalled();
    if (keepAgreed) {
        f.Strain = f.Agreed;
    } else {
        if (!f.Done && ContractLevelChar() == '3' && HCP <= 8 && f.LastLen == 0 && f.FirstLen >= 1 &&
            f.First.Strain != f.Last.Strain && ContractStrain() != 't' && f.Agreed == 'b' && !IsBalanced()) {
            f.Strain = f.First.Strain;
            SetSideAgreedSuit(f.First.Strain);
            LevelFixedF = true;
        }
        // A hand still without a strain passes, whatever was decided, so that
        // no call goes out without one.
        if (!IsCallStrainLetter(f.Strain)) DecidePass(f.Done);
    }
    f.Done = true;
    return Force2End::GoOn;
}

} // namespace kestrix::force2
