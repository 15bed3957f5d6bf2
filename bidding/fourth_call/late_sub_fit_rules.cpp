// The late sub-decider's first group: rebids after pre-empts and weak twos,
// support doubles, the cue bid and the hand-over after a new suit, the
// notrump range, seven-card suits, jump sequences, and the compound rule
// after partner's 2NT rebid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/late_sub_frame.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

bool NeitherIsNotrump(const LateSubFrame& f) { return f.Last.Strain != 't' && f.First.Strain != 't'; }

// Partner repeats the side's three-level minor after the opponents' weak two.
bool PreemptRepeatAfterWeakTwo(LateSubFrame& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() >= '5' || !OppOpenedWeakTwo() || OppAgreedSuit() == 'b') return false;
    if (f.OppFirst.Strain == 'c' || f.First.Level != '3' || f.First.Strain > 'd' || f.Second.Strain != 't') return false;
    if (f.Last.Strain != f.First.Strain) return false;
    if (f.LongLen >= 5 && f.LongLetter != f.OppFirst.Strain) {
        f.Bid('1', f.LongLetter);
        LevelFixedF = true;
    } else if (f.LastLen >= 2) {
        f.Bid('1', f.Last.Strain);
        f.Agree();
        LevelFixedF = true;
    } else {
        PassChosenF = true;  // a pass wish only: the later rules still run
    }
    return f.Decided;
}

// A weak six-card suit after partner's new suit over our notrump.
bool WeakLongSuitOverNewSuit(LateSubFrame& f)
{
    if (!Prefs.Advanced || !NeitherIsNotrump(f) || f.Last.Strain == f.First.Strain || f.Second.Strain != 't') return false;
    if (f.LongLen < 6 || !IsBetween(TotalPts, 5, 8) || f.LastLen >= 4 || f.FirstLen >= 4) return false;
    f.Bid('1', f.LongLetter);
    LevelFixedF = true;
    return true;
}

// Support for partner's repeated suit with a weak long-suit hand.
bool WeakSupportOfRepeatedSuit(LateSubFrame& f)
{
    if (!Prefs.Advanced || !NeitherIsNotrump(f) || f.Last.Strain != f.First.Strain || f.Second.Strain != 't') return false;
    if (f.LongLen < 6 || !IsBetween(TotalPts, 5, 8)) return false;
    const i32 top = RankAt(LetterToSuit(f.Last.Strain), 1);
    bool support = false;
    if (f.Last.Strain >= 'h') support = f.LastLen >= 2 || (f.LastLen == 1 && top >= kJack);
    else support = (f.LastLen >= 3 || (f.LastLen == 2 && top >= kJack)) && (!IsPassedHand() || HCP >= 6);
    if (!support || AdjPts < 9 || (IsConvOn("ACOLF") && HCP < 6)) return false;
    f.Bid('1', f.Last.Strain);
    f.Agree();
    LevelFixedF = true;
    return true;
}

// Back to the side's second-bid major with a long suit or a jack-fourth.
bool BackToSecondMajor(LateSubFrame& f)
{
    if (f.LongSuit == 0 || f.Agreed != 'b' || !NeitherIsNotrump(f) || f.Last.Strain == f.First.Strain) return false;
    if (!IsMajorStrain(f.Second.Strain)) return false;
    if (!((f.LongLen >= 6 && TotalPts >= 9) || RankAt(f.LongSuit, 4) == kJack) || !IsBetween(TotalPts, 6, 9)) return false;
    f.Bid('1', f.Second.Strain);
    LevelFixedF = true;
    return true;
}

// A lower long suit after partner's new suit over our 1NT answer to spades.
bool LowerLongSuitAfterSpades(LateSubFrame& f)
{
    if (f.Agreed != 'b' || PassChosenF || f.LongSuit == 0 || f.LongSuit >= CurSuit || f.Last.Strain == 't') return false;
    if (f.First.Strain != 's' || f.Last.Strain == f.First.Strain || f.Second.Strain != 't' || TotalPts < 9) return false;
    f.Bid('1', f.LongLetter);
    LevelFixedF = true;
    return true;
}

// A support double's twin: a new suit after partner's double.
bool NewSuitAfterPartnersDouble(LateSubFrame& f)
{
    if (!NeitherIsNotrump(f) || f.Last.Strain == f.First.Strain || f.Last.Strain == f.Second.Strain || HCP < 13) return false;
    if (f.Last.By != 'D' || f.First.Strain >= 'h' || !f.FirstSuitShorterThan(5) || LetterIsNone(f.OppLast)) return false;
    if (!RhoIsPassedHand() || !IsConvOn("SupportDbF")) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b') return false;
    f.Bid('1', suit);
    SetSideCallFlag();
    return true;
}

// The agreed major after partner's support double.
bool AgreedMajorAfterSupportDouble(LateSubFrame& f)
{
    if (AdjPts < 8 || f.Agreed < 'h' || ContractLevelChar() > '2' || !ContractDoubled()) return false;
    if (f.Agreed <= ContractStrain() || f.Last.By != 'D' || f.Agreed == f.First.Strain || f.Agreed != f.Second.Strain) return false;
    if (f.Second.Strain == f.Last.Strain || !OppsOvercalled() || !LetterIsNone(NegDoubler) || !RhoIsPassedHand()) return false;
    if (!IsConvOn("SupportDbF")) return false;
    f.BidKept(f.Agreed);
    LevelFixedF = true;
    return true;
}

// A control cue bid with the agreed major over partner's three-level raise.
bool ControlCueBidInAgreedSuit(LateSubFrame& f)
{
    if (AdjPts < 10 || f.Agreed < 'h' || ContractLevelChar() != '3' || f.Agreed <= ContractStrain()) return false;
    if (!CallIsBlank(f.OppFirst) || f.Agreed != f.First.Strain || f.Agreed != f.Second.Strain || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || cue == f.Agreed || cue == f.Last.Strain) {
        RespondNewBdGeneral(f.Decided, f.Strain);
        return f.Decided;
    }
    f.BidKept(cue);
    MarkSideCueBid();
    LevelFixedF = true;
    return true;
}

// Partner's third suit: the responder's new-bid rules decide.
bool PartnersThirdSuitHandOver(LateSubFrame& f)
{
    if (!NeitherIsNotrump(f) || f.Last.Strain == f.First.Strain || f.Second.Strain == f.Last.Strain) return false;
    RespondNewBdGeneral(f.Decided, f.Strain);
    return f.Decided;
}

bool NotrumpRange(LateSubFrame& f)
{
    if (RhoHasPassed() || !IsBetween(TotalPts, 11, 13) || ContractLevelChar() != '1') return false;
    f.Bid('1', 't');
    return true;
}

bool SevenCardSuitRebid(LateSubFrame& f)
{
    const WideChar seven = SevenCardSuit();
    if (seven == '0' || !f.LongSuitCardAtLeast(2, kJack) || TotalPts < 9) return false;
    f.Bid('1', seven);
    LevelFixedF = true;
    return true;
}

bool GameInNotrumpOverOneNotrump(LateSubFrame& f)
{
    if (!IsBetween(TotalPts, 13, 18) || !IsOneNotrump(f.Last)) return false;
    f.Bid('3', 't');
    return true;
}

bool RaiseAfterJumpInMajor(LateSubFrame& f)
{
    if (!SideJumpBid() || AdjPts < 9 || f.Last.Strain < 'h' || f.Last.Strain != f.Second.Strain) return false;
    f.Bid('1', f.Last.Strain);
    f.Agree();
    return true;
}

// After a jump the new-suit rules choose; a suit below the contract's
// strain is no call, and the choice is cancelled.
bool NewSuitAfterJump(LateSubFrame& f)
{
    if (!SideJumpBid() || !IsBetween(TotalPts, 8, 11) || f.Agreed != 'b' || ContractLevelChar() > '3' || f.LastLen >= 3)
        return false;
    RespondNewSuitDecider(f.Decided, f.Strain);
    if (f.Strain < ContractStrain()) {
        f.Strain = 'b';
        f.Decided = false;
    }
    return f.Decided;
}

// Partner's 2NT rebid: game in the first suit, notrump, a preference or a
// pass; once its conditions hold the rule always decides, level fixed.
bool AfterPartnersTwoNotrump(LateSubFrame& f)
{
    if (!(StrainIsBlank(f.OppFirst) || TotalPts >= 12) || !CallIs(f.Last, '2', 't') || TotalPts < 6) return false;
    if (!(f.FirstSuitHolds(4) || (IsSuit(f.FirstSuit) && LengthOf(f.FirstSuit) == 3 && f.FirstSuitCardAtLeast(1, kJack))))
        return false;
    if (ContractLevelChar() >= '4') return false;
    Auction.NewLevel = '1';
    const bool oppsSilent = CallIsBlank(f.OppFirst);
    const WideChar level = ContractLevelChar();
    if (oppsSilent && level == '2' && AdjPts >= 10 && f.Agreed >= 'h' &&
        (f.FirstLen > 3 || (f.FirstLen == 3 && f.FirstSuitCardAtLeast(1, kQueen) && !IsConvOn("ACOLF"))) && IsBalanced()) {
        Auction.NewLevel = '4';
        f.Strain = f.First.Strain;
        MarkSideJumpBid();
    } else if (oppsSilent && level <= '3' && HCP >= 9 && (f.Agreed != 'b' || f.Second.Strain == 't') && f.FirstLen < 4 &&
               IsBalanced()) {
        f.Strain = 't';
    } else if (f.First.Strain >= 'h') {
        f.Strain = f.First.Strain;
    } else if (!LetterIsNone(f.OppLast) && PartnerHoldsContract() && HCP < 10 && f.First.Strain <= 'd' && !HasVoid()) {
        PassChosenF = true;
    } else if (OppMadeTakeoutDbl() && level > '2' && !PartnerHoldsContract() && HCP < 10 && f.First.Strain <= 'd' &&
               !HasVoid()) {
        PassChosenF = true;
    } else if (!LetterIsNone(f.OppLast)) {
        f.Strain = 't';
    } else if (oppsSilent && HCP > 6 && level == '2' && f.LongLen < 7 && IsMinorStrain(f.Agreed) && !HasVoid()) {
        f.Strain = 't';
    } else if (LetterIsNone(f.OppLast) && HCP < 10 && !HasVoid()) {
        PassChosenF = true;
    } else if (f.Agreed != 'b') {
        f.Strain = f.First.Strain;
    }
    f.Decided = true;
    LevelFixedF = true;
    return true;
}

constexpr LateSubRule kFitRules[] = {
    PreemptRepeatAfterWeakTwo,      WeakLongSuitOverNewSuit,  WeakSupportOfRepeatedSuit,
    BackToSecondMajor,              LowerLongSuitAfterSpades, NewSuitAfterPartnersDouble,
    AgreedMajorAfterSupportDouble,  ControlCueBidInAgreedSuit, PartnersThirdSuitHandOver,
    NotrumpRange,                   SevenCardSuitRebid,       GameInNotrumpOverOneNotrump,
    RaiseAfterJumpInMajor,          NewSuitAfterJump,         AfterPartnersTwoNotrump,
};

} // namespace

std::span<const LateSubRule> LateSubFitRules() { return kFitRules; }

} // namespace kestrix::fourth_call
