// The preference between the side's suits, or notrump, that the opener's
// third call and a later round go on in: first a strain by the lengths held
// in the suit of the side's second bid and in the reference call's suit,
// then the notrump, pass and jump rules over it. The routine only chooses;
// its caller makes the call.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/entries.h"
#include "core/cursor_scope.h"

namespace kestrix {

namespace {

struct PreferenceFrame : StrainChoice {
    PreferenceFrame(bool& decided, WideChar& strain) : StrainChoice{decided, strain} {}

    TCallRec OwnFirstBid{};
    i32 SecondSuitLen = 0;
    TCallRec OwnSecondBid{};
    TCallRec OwnLastCall{};  // the side's last call, or its fourth bid
    i32 LastCallSuitLen = 0;
    TCallRec EnemyFirstBid{};
    bool Settled = false;  // S2 decided notrump: no stage 2

    // The side's third bid, read when a rule first needs it: reading it
    // blanks a cell an opponent's call was booked in, as the rules that
    // name it do.
    const TCallRec& OwnThirdBid()
    {
        if (!thirdRead_) SideThirdBid(third_);
        thirdRead_ = true;
        return third_;
    }

    bool SeatMadeFirstBid() const { return BidLetter == OwnFirstBid.By; }
    bool SecondWasDouble() const { return IsDoubledMark(OwnSecondBid); }
    bool OppsHaveBid() const { return HasCall(EnemyFirstBid); }

    // A strain picked by lengths. The side's second-bid cell may be blank
    // (its bidder was an opponent); a blank names no bid, and a preference
    // for it would hand the caller a call with no strain, so it stays 'b'.
    bool Pick(WideChar strain)
    {
        Strain = NamesABidStrain(strain) ? strain : 'b';
        return true;
    }
    bool ChoosePass()
    {
        PassChosenF = true;
        return true;
    }

private:
    TCallRec third_{};
    bool thirdRead_ = false;
};

using PrefRule = RuleOf<PreferenceFrame>;

WideChar LevelNow() { return ContractLevelChar(); }

// ---- Stage 1: the strain by lengths. S2 settles the call on its own.

bool LongerInSecondMinorThanLastMajor(PreferenceFrame& f)
{
    if (f.SecondSuitLen <= f.LastCallSuitLen || f.OwnLastCall.Strain < 'h' || f.OwnSecondBid.Strain > 'd') return false;
    return f.Pick(f.OwnSecondBid.Strain);
}

bool NotrumpRebidAfterNewMinorForcing(PreferenceFrame& f)
{
    if (LevelNow() != '2' || f.SecondSuitLen >= 3 || TotalPts > 13 || !PartnerHoldsContract()) return false;
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || !f.SeatMadeFirstBid() || HCP >= 13) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain <= f.OwnFirstBid.Strain || OppsOvercalled()) return false;
    if (f.OwnLastCall.Strain >= 'h' || !IsMajorStrain(f.OwnSecondBid.Strain) || !IsConvOn("NwMinorF")) return false;
    if (!SideCallFlag() || HasVoid() || !FirstUnshownSuitStopped()) return false;
    f.Settled = true;
    return f.Choose('t');
}

bool NotrumpWithShortSupportAndNoShortSuit(PreferenceFrame& f)
{
    if (LevelNow() > '3' || f.LastCallSuitLen > f.SecondSuitLen + 1 || f.LastCallSuitLen >= 3) return false;
    if (f.SecondSuitLen >= 3 || f.OwnSecondBid.Strain < 'h' || f.SecondWasDouble() || HasShortSuit()) return false;
    return f.Pick('t');
}

bool NotrumpWhenBalancedAndStopped(PreferenceFrame& f)
{
    if (LevelNow() > '3' || ContractStrain() >= 't' || !IsBalanced() || !FirstUnshownSuitStopped()) return false;
    if (f.LastCallSuitLen > f.SecondSuitLen + 1 || f.LastCallSuitLen > 3 || f.SecondSuitLen >= 3) return false;
    if (f.OwnSecondBid.Strain < 'h' || f.SecondWasDouble()) return false;
    return f.Pick('t');
}

bool SecondMajorOrNotrump(PreferenceFrame& f)
{
    if (f.LastCallSuitLen > f.SecondSuitLen + 1 || f.OwnSecondBid.Strain < 'h' || f.SecondWasDouble()) return false;
    if (f.OwnSecondBid.Strain == 't' && LevelNow() > '3') return false;
    return f.Pick(f.OwnSecondBid.Strain);
}

bool SecondSuitAtLeastAsLong(PreferenceFrame& f)
{
    if (f.LastCallSuitLen > f.SecondSuitLen || f.SecondWasDouble() || !f.SeatMadeFirstBid()) return false;
    return f.Pick(f.OwnSecondBid.Strain);
}

bool SecondSuitNearlyAsLong(PreferenceFrame& f)
{
    if (f.LastCallSuitLen > f.SecondSuitLen + 1 || f.SecondWasDouble() || !f.SeatMadeFirstBid()) return false;
    if (f.OwnSecondBid.Strain < 'h' && f.OwnLastCall.Strain >= 'h' && f.SecondSuitLen < f.LastCallSuitLen) return false;
    if (f.OwnSecondBid.Strain == 't' && LevelNow() > '3') return false;
    return f.Pick(f.OwnSecondBid.Strain);
}

bool LastCallSuitLonger(PreferenceFrame& f)
{
    if (f.SecondSuitLen >= f.LastCallSuitLen) return false;
    return f.Pick(f.OwnLastCall.Strain);
}

constexpr PrefRule kStrainByLengths[] = {
    LongerInSecondMinorThanLastMajor, NotrumpRebidAfterNewMinorForcing, NotrumpWithShortSupportAndNoShortSuit,
    NotrumpWhenBalancedAndStopped,    SecondMajorOrNotrump,             SecondSuitAtLeastAsLong,
    SecondSuitNearlyAsLong,           LastCallSuitLonger,
};

// ---- Stage 2: notrump, passes and the return to the first suit.

// The three-card spade preference that T1 keeps: a first suit below spades,
// 2S by partner, our 1NT, spades chosen and three of them held.
bool KeepsThreeCardSpadePreference(PreferenceFrame& f)
{
    return SideFirstBidSuit() > kSpades && LevelNow() == '2' && f.OwnSecondBid.Strain == 's' && f.Strain == 's' &&
           SpadeLen >= 3 && SideRound() == 4 && IsOneNotrump(f.OwnThirdBid());
}

bool NotrumpOverPartnersMinor(PreferenceFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (LevelNow() > '3' || HCP < 13 || !(last.Level == '2' || (last.Level == '3' && last.Strain < 'h'))) return false;
    if (!IsMinorStrain(last.Strain) || !FirstUnshownSuitStopped() || HasVoid() || LongestSuitLen() > 6) return false;
    if (KeepsThreeCardSpadePreference(f)) return false;
    // CurSuit stands on the reference call's suit.
    const bool fiveCardSideSuit = TotalPts >= 15 && LongestSuitLen() == 5 && LongestSuit() != CurSuit;
    if (LevelNow() == '2' && (HCP >= 15 || fiveCardSideSuit)) {
        SetCallLevel('3');
        MarkJumpShift('t');
    }
    return f.Choose('t');
}

bool PassOfPartnersThreeNotrumpOverMinors(PreferenceFrame& f)
{
    if (f.Strain >= 'h' || LevelNow() != '3' || !PartnerHoldsContract() || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.OwnLastCall.Strain != 't' || f.OwnSecondBid.Strain > 'd' || HasVoid()) return false;
    return f.ChoosePass();
}

bool PassOfNotrumpAfterJumpShift(PreferenceFrame& f)
{
    if (LevelNow() != '3' || !PartnerHoldsContract() || f.OwnLastCall.Strain != 't' || HCP >= 12) return false;
    if (f.OwnSecondBid.Level != '1' || !PartnerJumpShifted() || HasSingleton() || HasVoid()) return false;
    return f.ChoosePass();
}

bool PassOfPartnersRebidOverInterference(PreferenceFrame& f)
{
    if (LevelNow() != '3' || !PartnerHoldsContract() || f.OwnLastCall.Strain != f.OwnFirstBid.Strain) return false;
    if (f.SeatMadeFirstBid() || HCP >= 9 || !IsOneNotrump(f.OwnSecondBid) || f.LastCallSuitLen >= 3) return false;
    if (!OppsOvercalled() || OppSecondBidNow().Level < '3') return false;
    return f.ChoosePass();
}

bool ThreeNotrumpOverOurMinors(PreferenceFrame& f)
{
    if (f.Strain == 'b' || LevelNow() != '3' || !PartnerHoldsContract()) return false;
    if (f.OwnLastCall.Strain == f.OwnSecondBid.Strain || f.OwnThirdBid().Strain != f.OwnFirstBid.Strain) return false;
    if (f.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Strain >= 'h' || HCP < 11) return false;
    if (!FirstUnshownSuitStopped() || HasSingleton() || HasVoid() || OppsOvercalled()) return false;
    return f.Choose('t');
}

bool ThreeNotrumpOppositePassedHand(PreferenceFrame& f)
{
    if (f.Strain == 'b' || LevelNow() != '3' || !PartnerHoldsContract()) return false;
    if (f.OwnLastCall.Strain == f.OwnSecondBid.Strain || f.OwnThirdBid().Strain != 't') return false;
    if (f.Strain == f.OwnFirstBid.Strain || HCP < 15 || !FirstUnshownSuitStopped() || HasSingleton() || HasVoid()) return false;
    if (!SideHasNoOvercaller() || !PartnerIsPassedHand() || !IsConvOn("ACOLF")) return false;
    return f.Choose('t');
}

// T7 and T9: partner's five of a minor in a contested auction.
bool PartnersFiveMinorContested(const PreferenceFrame& f)
{
    return f.Strain != 'b' && LevelNow() >= '5' && f.LastCallSuitLen >= 3 && f.OwnSecondBid.Strain != f.OwnLastCall.Strain &&
           f.OwnLastCall.Strain < 'h' && PartnerHoldsContract() && f.OppsHaveBid();
}

bool PassAtTheFiveLevel(PreferenceFrame& f)
{
    if (!PartnersFiveMinorContested(f) || AdjPts >= 16) return false;
    return f.ChoosePass();
}

bool PassOfThreeNotrumpWithVoidInPartnersSuit(PreferenceFrame& f)
{
    if (f.Strain == 'b' || !CallIs(CurrentContract(), '3', 't') || !PartnerHoldsContract() || HCP >= 12) return false;
    if (f.OwnSecondBid.Level != '1' || !PartnerJumpShifted() || f.OppsHaveBid() || CountAces() < 2 || !HasVoid()) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    const WideChar voidSuit = SuitOfLength(0);
    if (voidSuit != fourth.Strain && voidSuit != f.OwnSecondBid.Strain) return false;
    return f.ChoosePass();
}

bool PassAtTheFiveLevelOppositePassedHand(PreferenceFrame& f)
{
    if (!PartnersFiveMinorContested(f) || AdjPts >= 22 || !PartnerIsPassedHand()) return false;
    return f.ChoosePass();
}

bool PassOfPartnersThreeMinor(PreferenceFrame& f)
{
    if (f.Strain == 'b' || LevelNow() != '3' || HCP >= 12 || LongestSuitLen() > 6) return false;
    if (f.OwnThirdBid().Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen >= 3 || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (f.OwnLastCall.Strain >= 'h' || !PartnerHoldsContract() || f.OppsHaveBid() || !IsConvOn("ACOLF")) return false;
    return f.ChoosePass();
}

bool BackToFirstSuitContested(PreferenceFrame& f)
{
    if (f.Strain != 'b' || f.OwnLastCall.Strain != 'b' || LevelNow() != '3') return false;
    if (f.OwnThirdBid().Strain != f.OwnFirstBid.Strain || f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain >= 'h') return false;
    if (PartnerHoldsContract() || !OppsOvercalled() || !RhoIsPassedHand() || !LhoIsPassedHand()) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (fourth.Strain != f.OwnSecondBid.Strain) return false;
    const WideChar first = f.OwnFirstBid.Strain;
    if (StrainLength(first, 0) >= 3 && AdjPts >= 12 && ContractStrain() < first) {
        f.Choose(first);
        SetSideAgreedSuit(first);
        return true;
    }
    return f.ChoosePass();
}

constexpr PrefRule kNotrumpAndPasses[] = {
    NotrumpOverPartnersMinor,         PassOfPartnersThreeNotrumpOverMinors, PassOfNotrumpAfterJumpShift,
    PassOfPartnersRebidOverInterference, ThreeNotrumpOverOurMinors,      ThreeNotrumpOppositePassedHand,
    PassAtTheFiveLevel,               PassOfThreeNotrumpWithVoidInPartnersSuit,
    PassAtTheFiveLevelOppositePassedHand, PassOfPartnersThreeMinor,      BackToFirstSuitContested,
};

// ---- T12: the chosen strain, with a jump where the hand asks for one.

bool JumpOverTwoLevel(PreferenceFrame& f)
{
    if (LevelNow() != '2' || ContractStrain() >= f.Strain || AdjPts < 16) return false;
    SetCallLevel('3');
    MarkSideJumpBid();
    return true;
}

bool JumpToMajorGame(PreferenceFrame& f)
{
    if (LevelNow() != '3' || !IsMajorStrain(f.Strain) || !PartnerHoldsContract() || ContractStrain() >= f.Strain) return false;
    if (AdjPts < 15) return false;
    SetCallLevel('4');
    MarkSideJumpBid();
    return true;
}

bool JumpWithThreeCardSupportAfterNewMinor(PreferenceFrame& f)
{
    if (f.SecondSuitLen != 3 || !f.SeatMadeFirstBid() || f.OppsHaveBid()) return false;
    if (f.OwnLastCall.Level != '2' || f.OwnLastCall.Strain >= 'h' || !IsOneNotrump(f.OwnThirdBid())) return false;
    if (f.OwnFirstBid.Strain >= 'h' || !IsMajorStrain(f.OwnSecondBid.Strain) || f.OwnSecondBid.Strain != f.Strain) return false;
    if (TotalPts < 13 || HCP > 15 || !IsConvOn("NwMinorF")) return false;
    SetCallLevel('3');
    MarkSideJumpBid();
    return true;
}

bool GameInPartnersMajor(PreferenceFrame& f)
{
    if (f.Strain != f.OwnSecondBid.Strain || AdjPts >= 16 || f.SecondSuitLen != 3 || !f.SeatMadeFirstBid()) return false;
    if (LevelNow() != '3' || f.OppsHaveBid() || ContractStrain() >= f.Strain || f.Strain < 'h') return false;
    if (!PartnerHoldsContract() || LongestSuitLen() >= 6 || !IsOneNotrump(f.OwnThirdBid())) return false;
    SetCallLevel('4');
    MarkJumpShift(f.Strain);
    return true;
}

constexpr PrefRule kJumps[] = {JumpOverTwoLevel, JumpToMajorGame, JumpWithThreeCardSupportAfterNewMinor,
                               GameInPartnersMajor};

void LoadPreferenceFrame(PreferenceFrame& f, bool useFourthBid)
{
    SideFirstBid(f.OwnFirstBid);
    f.SecondSuitLen = LenInSideSecondBidSuit();
    SideSecondBid(f.OwnSecondBid);
    if (useFourthBid) SideFourthBid(f.OwnLastCall);
    else SideLastCall(f.OwnLastCall);
    CurSuit = LetterToSuit(f.OwnLastCall.Strain);
    f.LastCallSuitLen = BidHandCurSuitLen();
    OppFirstBid(f.EnemyFirstBid);
}

template <std::size_t N>
bool FirstThatFires(const PrefRule (&rules)[N], PreferenceFrame& f)
{
    for (PrefRule rule : rules)
        if (rule(f)) return true;
    return false;
}

} // namespace

void ChoosePreferenceOrNT(bool useFourthBid, bool& decided, WideChar& strain)
{
    strain = 'b';
    // The suit cursor follows the reference call while the routine runs and
    // comes back on every way out.
    CursorScope keep(CurSuit);
    PreferenceFrame f{decided, strain};
    LoadPreferenceFrame(f, useFourthBid);

    FirstThatFires(kStrainByLengths, f);
    if (f.Settled) return;  // the notrump rebid after new minor forcing
    if (FirstThatFires(kNotrumpAndPasses, f)) return;

    if (strain == 'b') return;
    decided = true;
    SetSideAgreedSuit(strain);
    FirstThatFires(kJumps, f);
}

} // namespace kestrix
