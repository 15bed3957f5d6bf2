// Stage 1's first rules after opener's new suit: partner's cue bid of the
// opponents' suit, raises of partner's major and preference for the first
// suit; then the fourth-suit group and the rows that follow it.
#include "bidding/common/rule_module.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_calls.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix::responder_rebid {

namespace {


bool TopCardJackOrBetter(WideChar strain) { return RankAt(LetterToSuit(strain), 1) >= kJack; }

// The answer to partner's cue bid of the opponents' suit; the level is
// fixed whatever the answer.
void AnswerPartnersCueBid(NewBdFrame& f)
{
    f.Done = true;
    Auction.NewLevel = '1';
    if (ContractLevelChar() <= '3' && StopsOppSuit(true)) {
        f.Strain = 't';
        if (ContractLevelChar() == '2' && f.Second.Level == '1' && HCP >= 10) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    } else if (Shape4333()) {
        bool found = false;
        f.Strain = PickThreeCardSuit(found);
        f.Done = found;
    } else if (f.LongLen <= 5 && f.First.Strain < 'h' && f.FirstLen >= 5) {
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
    } else if (const WideChar four = NewFourCardSuit(); four != 'b') {
        f.Strain = four;
    } else if (f.LongLen <= 5 && IsMajorStrain(f.First.Strain) &&
               (f.FirstLen >= 3 || (f.FirstLen == 2 && TopCardJackOrBetter(f.First.Strain)))) {
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
    } else {
        f.Strain = f.Second.Strain;
    }
    LevelFixedF = true;
}

void PartnersCueBid(NewBdFrame& f)
{
    if (f.Agreed == 'b' && PartnerHoldsContract() && f.OppLastSuit == f.Last.Strain) AnswerPartnersCueBid(f);
}

// Four cards in partner's last suit, a major or notrump, unopposed.
bool FourInPartnersMajor(const NewBdFrame& f)
{
    return f.LastLen >= 4 && f.OppLastSuit == ' ' && f.Agreed == 'b' && f.Last.Strain >= 'h';
}

// A weak hand facing the side's strong two at game passes.
void PassAtGameAfterStrongTwo(NewBdFrame& f)
{
    if (FourInPartnersMajor(f) && AdjPts >= 10 && HCP <= 5 && IsGameReached() && IsConvOn("ACOLF") && SideOpenedStrongTwo())
        DecidePass(f.Done);
}

void RaisePartnersMajor(NewBdFrame& f)
{
    if (!FourInPartnersMajor(f) || !IsBetween(AdjPts, 10, 18)) return;
    f.Strain = f.Last.Strain;
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    if (f.Second.Level == '1' && ContractLevelChar() < '3' && AdjPts >= 13) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkSideJumpBid();
        SetSideCallFlag();
    } else if (AdjPts <= 12 && IsGameReached()) {
        DecidePass(f.Done);
        SetSideAgreedSuit('b');
    }
}

void RaiseFirstMajor(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.OppLastSuit != ' ' || f.First.Strain < 'h') return;
    if (!(f.FirstLen >= 4 || (f.FirstLen == 3 && !IsConvOn("ACOLF")))) return;
    f.Strain = f.First.Strain;
    Auction.NewLevel = AdjPts >= 13 ? '4' : '1';
    SetSideAgreedSuit(f.First.Strain);
    f.Done = true;
    if (IsBetween(AdjPts, 10, 12) && f.Second.Level == '1' && ContractLevelChar() <= '2' &&
        f.First.Strain > ContractStrain())
        LevelFixedF = true;
    if (f.SideFlag != 0 && ContractLevelChar() < '4') LevelFixedF = true;
}

// A two-over-one minor hand with three cards in opener's major, unopposed
// and with no jump so far.
bool TwoOverOneMinorWithThreeInMajor(const NewBdFrame& f)
{
    return f.OppLastSuit == ' ' && f.LongLen <= 6 && (f.LongSuit == kClubs || f.LongSuit == kDiamonds) &&
           f.FirstLen == 3 && f.First.Strain >= 'h' && !IsPassedHand() && f.LastLen <= 3 && f.TwoOverOne &&
           !HasJumpShifted() && !PartnerJumpShifted() && !SideJumpBid() && IsConvOn("ACOLF");
}

void PreferFirstSuitAfterLowerRebid(NewBdFrame& f)
{
    if (TwoOverOneMinorWithThreeInMajor(f) && f.Last.Strain < f.First.Strain && IsBetween(TotalPts, 11, 12)) {
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
        f.Done = true;
    }
}

void PreferFirstSuitOverTwoLowerSuits(NewBdFrame& f)
{
    if (!TwoOverOneMinorWithThreeInMajor(f) || f.Last.Strain >= f.First.Strain || f.Second.Strain >= f.Last.Strain ||
        TotalPts < 11)
        return;
    f.Strain = f.First.Strain;
    if (HCP >= 13) {
        Auction.NewLevel = JumpLevelIn(f.First.Strain);
        MarkJumpShift(f.First.Strain);
    }
    SetSideAgreedSuit(f.First.Strain);
    f.Done = true;
}

using Rule = void (*)(NewBdFrame&);

constexpr Rule kRules[] = {
    PartnersCueBid,
    PassAtGameAfterStrongTwo,
    RaisePartnersMajor,
    RaiseFirstMajor,
    PreferFirstSuitAfterLowerRebid,
    PreferFirstSuitOverTwoLowerSuits,
    NewBdFourthSuitGroup,
    NewBdNotrumpSlamFourthSuitRows,
};

} // namespace

void NewBdCueRaiseFourthSuitRules(NewBdFrame& f)
{
    RunWhileOpen(f, NewBdOpen, kRules);
}

} // namespace kestrix::responder_rebid
