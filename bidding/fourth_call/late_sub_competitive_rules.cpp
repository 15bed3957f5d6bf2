// The late sub-decider's second group: competitive and overcall sequences,
// new suits and the fourth suit, and the continuations after doubles and
// interference.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/longer_other_suit.h"
#include "bidding/common/other_suits.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/late_sub_frame.h"
#include "bidding/notrump/entries.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

// A weak long suit after partner's suit over our 1NT answer.
bool WeakLongSuitOverOneNotrump(LateSubFrame& f)
{
    if (!Prefs.Advanced || !StrainIsBlank(f.OppFirst) || f.Last.Strain == 't' || OppMadeTakeoutDbl()) return false;
    const bool inPartnersSuit = IsSuit(CurSuit);
    const i32 held = inPartnersSuit ? LengthOf(CurSuit) : 0;
    const bool longEnough = (f.LongLen == 6 && inPartnersSuit && held == 0) ||
                            (f.LongLen == 7 && inPartnersSuit && held <= 1) || f.LongLen >= 8;
    if (!longEnough || !CallIs(f.Second, '1', 't') || !IsBetween(TotalPts, 5, 8)) return false;
    f.Bid('1', f.LongLetter);
    LevelFixedF = true;
    return true;
}

// Partner's 2NT after our take-out double: game in a long suit, else the
// notrump responder's rules make the call.
bool AfterTwoNotrumpOverOurDouble(LateSubFrame& f)
{
    if (!Prefs.Advanced || !SideDblF || !SideMadeTakeoutDbl() || !CallIs(f.Last, '2', 't')) return false;
    if (f.LongLen >= 6) {
        f.Bid('4', f.LongLetter);
        LevelFixedF = true;
        return true;
    }
    if (!SideNTAuction()) return false;
    NTResponderRules();
    f.StopNow = true;
    return true;
}

// Partner overcalled and repeated our suit: raise it with support.
bool SupportPartnersRepeatedOvercall(LateSubFrame& f)
{
    if (Prefs.Basic || SideOvercaller() != PartnerLetter() || f.Agreed != 'b' || f.First.Strain != f.Third.Strain) return false;
    if (AdjPts < (f.First.Strain >= 'h' ? 12 : 15)) return false;
    if (!(f.LastLen >= 3 || (f.LastLen == 2 && f.FirstSuit > 0 && f.FirstSuitCardAtLeast(1, kJack)))) return false;
    f.Bid('1', f.First.Strain);
    f.Agree();
    return true;
}

// Partner's 1NT in competition with length in the first suit: the
// responder's new-bid rules decide.
bool FirstSuitOverCompetitiveNotrump(LateSubFrame& f)
{
    if (StrainIsBlank(f.OppFirst) || ContractLevelChar() > '2' || TotalPts < 9 || !IsOneNotrump(f.Last)) return false;
    if (f.First.Strain == 't' || f.Second.Strain == f.Last.Strain) return false;
    if (!(f.FirstLen >= 4 || (f.FirstLen == 3 && f.Second.Strain >= 'h' && !IsConvOn("ACOLF")))) return false;
    RespondNewBdGeneral(f.Decided, f.Strain);
    return f.Decided;
}

// A new biddable suit with a fit for the agreed major and slam interest.
bool NewSuitWithAgreedMajor(LateSubFrame& f)
{
    if (!StrainIsBlank(f.OppFirst) || ContractLevelChar() > '3' || !Prefs.Advanced || f.Agreed < 'h' || AdjPts < 13) return false;
    if (f.Agreed == f.First.Strain || f.FirstLen > 3) return false;
    const WideChar other = OtherBiddableSuitChar();
    if (other == 'b') return false;
    f.Bid('1', other);
    SetSideCallFlag();
    return true;
}

// The maximum overcall double: partner overcalled our minor, the opponents
// agreed a major. Only a double of the opponents' undoubled contract is a
// call: with any other contract the rule does not apply.
bool MaximumOvercallDouble(LateSubFrame& f)
{
    if (!Prefs.Advanced || !IsMinorStrain(f.Agreed) || SideOvercaller() != PartnerLetter() || OppAgreedSuit() <= 'd') return false;
    if (ContractLevelChar() > '3' || AdjPts < 13 || f.Agreed != f.First.Strain || f.FirstLen < 5) return false;
    if (!OpponentsHoldUndoubled()) return false;
    if (Prefs.AMaxDbF) MaxOvercallDblAlert = true;
    CallFlags = {};
    MakeDoubleCall();
    if (CallFlags[0]) {
        FinishCall();
    } else {
        PassBid();  // the double did not stand: the seat still makes one call
        CountPass();
    }
    f.StopNow = true;
    return true;
}

bool CompetitiveDouble(LateSubFrame& f)
{
    if (ContractLevelChar() >= '4') return false;
    i32 result = 0;
    ConsiderCompetitiveDouble(result, f.Decided);
    if (!f.Decided) return false;
    StoreSideFourthBid();
    f.StopNow = true;
    return true;
}

// The agreed suit over the opponents' three-level fit.
bool AgreedSuitOverTheirThreeLevelFit(LateSubFrame& f)
{
    if (AdjPts < 10 || ContractLevelChar() != '3' || PartnerHoldsContract() || !MadeByPartner(f.First)) return false;
    const WideChar theirs = OppAgreedSuit();
    if (f.Agreed <= theirs || f.Agreed == f.First.Strain || theirs == f.OppFirst.Strain) return false;
    f.Bid('1', f.Agreed);
    return true;
}

// An unbid biddable suit after partner rebid the first suit; with a 4-4-4-1
// a low suit becomes notrump, and a passed hand with a misfit passes.
bool UnbidSuitAfterRebidFirstSuit(LateSubFrame& f)
{
    if (f.Agreed != 'b' || TotalPts < 11 || ContractLevelChar() > '2' || f.First.Strain != f.Third.Strain || f.LongLen >= 6)
        return false;
    if (!(LetterIsNone(f.OppLast) || StopsOppSuit(true))) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b' || !(HCP >= 11 || suit < f.First.Strain)) return false;
    f.Bid('1', suit);
    if (suit < 'h' && f.LastLen < 2 && Shape4441() && LetterIsNone(f.OppLast) && f.Second.Strain == 's' &&
        f.First.Strain == 'h' && HCP < 15) {
        f.Strain = 't';
    } else if (IsBetween(f.LastLen, 1, 2) && ContractLevelChar() == '2' && IsPassedHand() && f.First.Strain == f.Last.Strain &&
               suit < f.Last.Strain && AdjPts < 14) {
        PassChosenF = true;
    }
    return true;
}

// Notrump over partner's 1NT with a minor second suit and the unbid suit
// stopped.
bool NotrumpWithMinorSecondSuit(LateSubFrame& f)
{
    if (f.Agreed != 'b' || f.First.Strain == 't' || CallIsBlank(f.First) || !f.FirstSuitShorterThan(4)) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b' || second >= 'h' || !IsBetween(HCP, 10, 12) || !IsOneNotrump(CurrentContract())) return false;
    if (!CallIsBlank(f.OppFirst) || !FirstUnshownSuitStopped() || !IsConvOn("ACOLF")) return false;
    f.BidKept('t');
    return true;
}

// A second suit or the first suit at the one level; the fourth suit is
// forcing, or a jump with a two-suiter.
bool NewSuitOrFourthSuit(LateSubFrame& f)
{
    if (f.Agreed != 'b' || TotalPts < 6 || ContractLevelChar() != '1') return false;
    const WideChar second = SecondSuitChar();
    const bool goodFirstSuit = f.FirstSuitHolds(4) && f.FirstSuitCardAtLeast(1, kJack);
    if (!((second != 'b' && second < f.Second.Strain) || goodFirstSuit)) return false;
    f.Bid('1', f.Strain);
    if (goodFirstSuit) {
        f.Strain = f.First.Strain;
        f.Agree();
        if (HCP >= 10 || (AdjPts >= 13 && f.FirstSuitHolds(6))) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    } else {
        f.Strain = second;
    }
    const bool weakMinor = HCP < 13 && f.Strain < 'h' && SideAgreedSuit() == 'b';
    if (weakMinor && ((f.Strain == 'd' && DiamondLen < 5) || (f.Strain == 'c' && ClubLen < 5)) && IsOneNotrump(f.Last) &&
        IsBalanced()) {
        PassChosenF = true;
        return true;
    }
    if (weakMinor && IsOneNotrump(f.Last) && f.LongSuit >= 3 && f.First.Strain == 'h' && f.Second.Strain == 's' &&
        MadeByBidder(f.Second) && !IsConvOn("ACOLF")) {
        PassChosenF = true;
        return true;
    }
    const WideChar fourth = FourthSuitStrain(false);
    const WideChar topEqual = TopOfEqualLongSuits();
    if (fourth == f.Strain && HCP >= 10 &&
        (TwoSuiterLongSuit() != '0' || (topEqual != '0' && LengthOfStrain(topEqual) >= 6))) {
        Auction.NewLevel = '3';
        MarkJumpShift(f.Strain);
        return true;
    }
    if (ContractStrain() > f.Strain && fourth == f.Strain) {
        MarkFourthSuitForcing();
        return true;
    }
    LevelFixedF = true;
    return true;
}

bool HeartsAfterSpadesAndNotrump(LateSubFrame& f)
{
    if (f.Agreed != 'b' || TotalPts < 10 || ContractLevelChar() != '1' || !IsOneNotrump(f.Third)) return false;
    if (f.Second.Strain != 's' || HeartLen < 4) return false;
    f.Bid('1', 'h');
    return true;
}

// Notrump after the opponents' penalty double of our second bid.
bool NotrumpAfterPenaltyDouble(LateSubFrame& f)
{
    if (ContractLevelChar() > '3' || Prefs.NegDblF || f.Second.By != 'D' || !HasPenaltyDoubled() || TotalPts < 13) return false;
    if (f.Agreed != 'b' || f.Last.Strain != f.First.Strain || CountStoppedSuits(true) < 3 || f.LongLen >= 6) return false;
    f.Bid('1', 't');
    return true;
}

// Five-card support for an agreed suit over the opponents' contract.
bool AgreedSuitWithFiveCardSupport(LateSubFrame& f)
{
    if (f.Agreed == 'b' || f.Agreed == f.First.Strain || f.LastLen < 5 || AdjPts < 10) return false;
    if (PartnerHoldsContract() || BidderHoldsContract()) return false;
    const WideChar level = ContractLevelChar();
    if (!(level <= '3' || (level == '4' && ContractStrain() < f.Last.Strain))) return false;
    f.Bid('1', f.Agreed);
    return true;
}

// A weak six-card suit after partner rebid the first suit over our 1NT.
bool WeakLongSuitAfterRebidOverNotrump(LateSubFrame& f)
{
    if (f.Agreed != 'b' || !IsOneNotrump(f.Second) || f.LastLen != 0 || TotalPts < 9 || f.LongLen < 6) return false;
    if (!IsBetween(HCP, 5, 8) || f.Last.Strain != f.First.Strain) return false;
    f.Bid('1', f.LongLetter);
    LevelFixedF = true;
    return true;
}

// 3NT facing partner's overcall and rebid, with their suit cue-bid by us.
bool GameInNotrumpOverPartnersOvercall(LateSubFrame& f)
{
    if (ContractLevelChar() > '3' || f.Agreed >= 'h' || f.Agreed != f.Last.Strain || HCP < 16 || f.LastLen >= 3) return false;
    if (f.Second.Strain != f.OppFirst.Strain || f.Last.Strain != f.First.Strain || CountStoppedSuits(false) < 3) return false;
    if (SideOvercaller() != PartnerLetter() || !IsBalanced() || (IsSideVul() && HCP < 19)) return false;
    const bool fromTwoLevel = ContractLevelChar() == '2';
    f.Bid('3', 't');
    if (fromTwoLevel) MarkJumpShift('t');
    return true;
}

bool NotrumpWithAllSuitsStopped(LateSubFrame& f)
{
    if (ContractLevelChar() != '1' || !IsOneNotrump(f.Last) || HCP < 11 || !CallIsBlank(f.OppFirst)) return false;
    if (CountStoppedSuits(true) < 3 || !IsBalanced() || CountStoppedSuits(false) < 3) return false;
    f.Bid('1', 't');
    return true;
}

bool GameInNotrumpWithFiveThreeThreeTwo(LateSubFrame& f)
{
    if (ContractLevelChar() != '1' || CallIsBlank(f.OppFirst) || !IsOneNotrump(f.Last) || HCP < 10 || !Shape5332()) return false;
    const i32 theirs = OppFirstBidSuit();
    if (!IsSuit(theirs) || LengthOf(theirs) >= 3) return false;
    f.Bid('3', 't');
    return true;
}

// A strong unbid five-card suit after the opponents' two-level overcall;
// below the contract's strain it is a jump shift.
bool StrongUnbidFiveCardSuit(LateSubFrame& f)
{
    if (AdjPts < 16 || f.Agreed != 'b' || ContractLevelChar() > '2' || f.LastLen >= 2 || f.First.Strain != f.Last.Strain) return false;
    if (f.Second.Level < '2' || f.OppFirst.Level < '2' || f.Second.Strain <= f.OppFirst.Strain || !OppsOvercalled()) return false;
    const WideChar suit = UnbidFiveCardSuit();
    if (suit == 'b') return false;
    f.BidKept(suit);
    if (suit < ContractStrain()) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkJumpShift(suit);
    }
    SetSideCallFlag();
    return true;
}

bool PreferenceWithStrongHand(LateSubFrame& f)
{
    if (AdjPts < 16 || f.Agreed != 'b' || ContractLevelChar() > '3' || !IsBetween(f.LastLen, 1, 2) || f.LongLen >= 7) return false;
    if (f.First.Strain != f.Last.Strain || f.Second.Level < '2' || f.OppFirst.Level < '2') return false;
    f.BidKept(f.Last.Strain);
    f.Agree();
    return true;
}

// A good long suit after partner's one-level rebid in competition. A suit
// the pickers cannot name is bid as the hand's own long suit.
bool GoodLongSuitInCompetition(LateSubFrame& f)
{
    if (HCP < 10 || f.Second.Level != '1' || !RhoIsPassedHand() || f.LongLen < 5 || CallIsBlank(f.OppFirst)) return false;
    if (f.LongLetter == f.OppFirst.Strain || f.LongLetter <= f.Last.Strain || ContractLevelChar() > '2' || f.LastLen >= 2) return false;
    if (!f.LongSuitCardAtLeast(1, kQueen) || !f.LongSuitCardAtLeast(2, kTen) || IsConvOn("SupportDbF")) return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (f.LongLen == 5 && unbid != 'b') {
        f.BidKept(unbid);
        SetSideCallFlag();
    } else if (f.LongLen == 5) {
        const WideChar other = LongerOtherSuit(f.Decided);
        f.BidKept(other == 'b' ? f.LongLetter : other);
        SetSideCallFlag();
    } else {
        f.BidKept(f.LongLetter);
    }
    return true;
}

bool NotrumpOverPartnersTwoNotrumpRebid(LateSubFrame& f)
{
    if (!Prefs.Advanced || !PartnerHoldsContract() || HCP != 12 || !CallIs(f.Last, '2', 't')) return false;
    if (f.Second.Strain != f.OppFirst.Strain || f.First.Level != '2' || f.First.Strain >= 'h') return false;
    if (SideOvercaller() != PartnerLetter()) return false;
    f.BidKept('t');
    return true;
}

// The agreed suit again after partner's three-level raise in competition.
bool AgreedSuitAfterThreeLevelRaise(LateSubFrame& f)
{
    if (f.Agreed == 'b' || !Prefs.Advanced || f.Agreed != f.Last.Strain || f.Last.Level != '3' || ContractLevelChar() >= '4')
        return false;
    if (f.FirstLen < 4 || TotalPts < 7 || LetterIsNone(f.OppLast) || !SideHasNoOvercaller()) return false;
    if (OppSecondBidNow().Level <= '2') return false;
    if (IsPassedHand() && LhoIsPassedHand() && RhoIsPassedHand() && AdjPts < 9) return false;
    f.BidKept(f.Agreed);
    LevelFixedF = true;
    return true;
}

constexpr LateSubRule kCompetitiveRules[] = {
    WeakLongSuitOverOneNotrump,        AfterTwoNotrumpOverOurDouble,     SupportPartnersRepeatedOvercall,
    FirstSuitOverCompetitiveNotrump,   NewSuitWithAgreedMajor,           MaximumOvercallDouble,
    CompetitiveDouble,                 AgreedSuitOverTheirThreeLevelFit, UnbidSuitAfterRebidFirstSuit,
    NotrumpWithMinorSecondSuit,        NewSuitOrFourthSuit,              HeartsAfterSpadesAndNotrump,
    NotrumpAfterPenaltyDouble,         AgreedSuitWithFiveCardSupport,    WeakLongSuitAfterRebidOverNotrump,
    GameInNotrumpOverPartnersOvercall, NotrumpWithAllSuitsStopped,       GameInNotrumpWithFiveThreeThreeTwo,
    StrongUnbidFiveCardSuit,           PreferenceWithStrongHand,         GoodLongSuitInCompetition,
    NotrumpOverPartnersTwoNotrumpRebid, AgreedSuitAfterThreeLevelRaise,
};

} // namespace

std::span<const LateSubRule> LateSubCompetitiveRules() { return kCompetitiveRules; }

} // namespace kestrix::fourth_call
