// Responder's third call after answering partner's major opening with a
// forcing 1NT. The routine only chooses: a strain (with decided set), or a
// pass asked of its caller; when no rule applies it asks for the pass.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct Forcing1NTFrame : StrainChoice, PassWish, AgreedStrainRead {
    Forcing1NTFrame(bool& decided, bool& passWanted, WideChar& strain)
        : StrainChoice{decided, strain}, PassWish{passWanted}
    {
    }

    TCallRec OwnFirstBid{};
    TCallRec OwnThirdBid{};
    TCallRec OwnLastCall{};
    TCallRec OwnFourthBid{};
    i32 LastCallSuitLen = -1;
    i32 FirstSuitLen = 0;

    WideChar First() const { return OwnFirstBid.Strain; }
    WideChar Third() const { return OwnThirdBid.Strain; }
    WideChar Last() const { return OwnLastCall.Strain; }
    bool FirstAndThirdDiffer() const { return OwnFirstBid.Strain != OwnThirdBid.Strain; }

    // The cheapest level, written out.
    bool ChooseCheapest(WideChar strain)
    {
        Auction.NewLevel = '1';
        return Choose(strain);
    }
    bool ChooseAgreed(WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return Choose(strain);
    }
    bool WantPassDecided()
    {
        Decided = true;
        return WantPass();
    }
};

using Rule = RuleOf<Forcing1NTFrame>;

// Playable values: eleven total points, or ten with a 4-3-3-3 hand.
bool PlayableValues() { return TotalPts >= 11 || (TotalPts == 10 && Shape4333()); }
// A strictly longest suit of `len` or more whose length and quality add up
// to ten or more.
bool GoodLongSuit(i32 len) { return LongestSuitLen() >= len && LongSuitScore(LongestSuitLen()) >= 10; }
bool NoCallOrJumpMarks() { return !SideCallFlag() && !SideJumpBid(); }
bool CallAndJumpMarks() { return SideCallFlag() && SideJumpBid(); }
// The suit cursor stands on the suit of partner's last call, as the entry
// left it: the rules that read "the suit under the cursor" read that suit.
i32 CursorSuitLen() { return LengthOf(CurSuit); }

bool NotrumpOverTwoNotrumpAfterHearts(Forcing1NTFrame& f)
{
    if (!PlayableValues() || ContractLevelChar() > '3' || f.First() != 's') return false;
    if (!CallIs(f.OwnLastCall, '2', 't') || f.Third() != 'h') return false;
    return f.ChooseCheapest('t');
}

bool PassWithVoidAndNoFit(Forcing1NTFrame& f)
{
    if (!f.NoAgreedSuit() || !f.FirstAndThirdDiffer() || f.Third() != f.Last()) return false;
    if (f.FirstSuitLen >= 2 || HCP >= 9 || f.LastCallSuitLen >= 3 || ContractLevelChar() >= '4' || !HasVoid()) return false;
    return f.WantPass();
}

bool HeartsOverThreeHearts(Forcing1NTFrame& f)
{
    if (!PlayableValues() || ContractLevelChar() > '3' || f.First() != 's') return false;
    if (!CallIs(f.OwnLastCall, '3', 'h') || f.Third() != 'h' || f.FirstSuitLen >= f.LastCallSuitLen) return false;
    return f.ChooseCheapest('h');
}

bool AgreedSuitOverRebidMajor(Forcing1NTFrame& f)
{
    if (f.Last() != f.First() || f.Third() == f.First() || f.NoAgreedSuit()) return false;
    if (CursorSuitLen() > 2 || AdjPts < 12 || IsGameReached() || LengthOfStrain(f.AgreedSuit) < 5) return false;
    return f.ChooseCheapest(f.AgreedSuit);
}

bool RaiseRebidMajor(Forcing1NTFrame& f)
{
    if (f.Last() != f.First() || CursorSuitLen() < 2 || AdjPts < 12 || IsGameReached()) return false;
    SetSideAgreedSuit(f.Last());
    return f.ChooseCheapest(f.Last());
}

bool AfterSpadesHeartsSpades(Forcing1NTFrame& f)
{
    if (f.First() != 's' || f.Last() != 's' || f.Third() != 'h' || ContractLevelChar() != '3' || AdjPts < 10) return false;
    if (HeartLen >= 4 && SpadeLen < 2) return f.Choose('h');
    if (SpadeLen < 2) return f.WantPassDecided();
    return f.ChooseAgreed('s');
}

bool AnswerPartnersAceAsk(Forcing1NTFrame& f)
{
    const bool blackwood = CallIs(f.OwnLastCall, '4', 't') && BlackwoodAsker == PartnerLetter();
    const bool gerber = CallIs(f.OwnLastCall, '4', 'c') && GerberAsker == PartnerLetter();
    if (!blackwood && !gerber) return false;
    if (BlackwoodAsker != PartnerLetter()) GerberReply(f.Strain);
    else BlackwoodReply(f.Strain);
    f.Decided = true;
    return true;
}

bool SpadesOverFourHeartsAfterReverse(Forcing1NTFrame& f)
{
    if (!CallIs(f.OwnLastCall, '4', 'h') || !ReverseMade || f.First() != 'h' || f.AgreedSuit != 's') return false;
    if (HeartLen > 0 && RankAt(kSpades, 3) != kQueen) return f.WantPassDecided();
    return f.Choose('s');
}

bool RaiseThreeLevelMajor(Forcing1NTFrame& f)
{
    if (f.OwnLastCall.Level != '3' || f.Last() < 'h' || f.AgreedSuit < 'h' || !IsMinorStrain(f.Third())) return false;
    if (SideJumpBid() || CursorSuitLen() > 2 || AdjPts < 10) return false;
    return f.Choose(f.Last());
}

bool OwnMajorAfterJumpShift(Forcing1NTFrame& f)
{
    if (f.OwnLastCall.Level != '3' || f.Last() == 't' || !f.NoAgreedSuit() || !PartnerJumpShifted()) return false;
    const i32 longest = LongestSuit();
    if (!IsMajorSuit(longest) || !GoodLongSuit(6) || f.LastCallSuitLen >= 3 || f.FirstSuitLen >= 2) return false;
    return f.Choose(SuitToLetter(longest));
}

bool PassThreeNotrumpAfterReverse(Forcing1NTFrame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || !ReverseMade || f.First() != 'h' || f.AgreedSuit != 'h') return false;
    if (f.FirstSuitLen >= 3 || HasShortSuit()) return false;
    return f.WantPass();
}

bool PassThreeHeartsWithDoubleton(Forcing1NTFrame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 'h') || f.First() != 's' || f.Third() != 'h') return false;
    if (f.FirstSuitLen != 2 || f.LastCallSuitLen >= 3 || AdjPts >= 10) return false;
    return f.WantPass();
}

bool BackToAgreedFirstSuit(Forcing1NTFrame& f)
{
    if (f.NoAgreedSuit() || f.AgreedSuit == f.Last() || f.AgreedSuit != f.First()) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen) return false;
    return f.Choose(f.AgreedSuit);
}

// The first-bid strain is recorded as agreed whichever strain is chosen.
bool PreferenceAfterJumpShiftInMinor(Forcing1NTFrame& f)
{
    if (f.Last() == 't' || ContractLevelChar() >= '5' || !IsMinorStrain(ContractStrain()) || !PartnerHoldsContract())
        return false;
    if (!f.NoAgreedSuit() || f.Last() == f.First() || !PartnerJumpShifted()) return false;
    const WideChar strain = f.FirstSuitLen < f.LastCallSuitLen ? f.Last() : f.First();
    SetSideAgreedSuit(f.First());
    return f.Choose(strain);
}

bool NotrumpWithFifteenBalancedish(Forcing1NTFrame& f)
{
    if (!f.NoAgreedSuit() || !PartnerContractAt('3') || f.Last() == 't' || !f.FirstAndThirdDiffer()) return false;
    if (f.Third() == 't' || f.OwnFourthBid.Strain == 't' || HasShortSuit() || HCP < 15) return false;
    return f.Choose('t');
}

bool NotrumpWithStoppersOverPartnersNotrump(Forcing1NTFrame& f)
{
    if (!f.NoAgreedSuit() || !PartnerContractAt('3') || f.Last() == 't' || f.First() <= f.Third()) return false;
    if (f.OwnFourthBid.Strain != 't' || HasVoid() || TotalPts < 10) return false;
    if (FirstSingletonStrain() != f.First() || CountStoppedUnshownSuits() != 2) return false;
    return f.Choose('t');
}

bool RebidLongSuitOverFourOfMinor(Forcing1NTFrame& f)
{
    if (f.LastCallSuitLen < 6 || f.First() < 'h' || !PartnerContractAt('4') || !IsMinorStrain(ContractStrain())) return false;
    if (f.AgreedSuit == f.Last() || f.AgreedSuit == f.Third() || f.Last() == f.First()) return false;
    if (AdjPts < 9 || !PartnerJumpShifted() || f.FirstSuitLen > 2) return false;
    SetSideAgreedSuit('b');
    return f.ChooseAgreed(f.Last());
}

bool LongSuitOverFiveNotrump(Forcing1NTFrame& f)
{
    if (!PartnerHoldsContract() || !CallIs(CurrentContract(), '5', 't') || !f.NoAgreedSuit()) return false;
    if (LongestSuit() == 0 || !CallAndJumpMarks()) return false;
    return f.ChooseAgreed(SuitToLetter(LongestSuit()));
}

bool LongSuitAtTwoLevel(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('2') || ContractStrain() == 't' || f.FirstSuitLen >= 3 || !f.NoAgreedSuit()) return false;
    if (f.LastCallSuitLen >= 4 || !GoodLongSuit(6) || f.Last() == f.First() || !NoCallOrJumpMarks()) return false;
    return f.Choose(SuitToLetter(LongestSuit()));
}

bool LongSuitOverPartnersMinor(Forcing1NTFrame& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() > '4' || ContractStrain() == 't' || f.FirstSuitLen < 6) return false;
    if (IsMajorStrain(f.AgreedSuit) || f.LastCallSuitLen > 4 || !GoodLongSuit(6)) return false;
    if (!IsMinorStrain(f.Last()) || f.Last() == f.First()) return false;
    if (!PartnerIsPassedHand() && !NoCallOrJumpMarks()) return false;
    return f.Choose(SuitToLetter(LongestSuit()));
}

bool HeartPreferenceAtThree(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('3') || !IsMinorStrain(ContractStrain()) || f.FirstSuitLen != 2 || !f.NoAgreedSuit()) return false;
    if (f.LastCallSuitLen > 4 || LongestSuitLen() >= 5 || f.First() != 'h' || !NoCallOrJumpMarks()) return false;
    if (AdjPts < 11 || RankAt(kHearts, 1) < kJack) return false;
    return f.ChooseAgreed('h');
}

bool FirstSuitOverFourOfAgreedMinor(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('4') || !f.FirstAndThirdDiffer() || !IsMinorStrain(f.AgreedSuit)) return false;
    if (f.LastCallSuitLen >= 7 || f.FirstSuitLen < 2 || LongestSuitLen() < 6 || f.First() < 'h') return false;
    if (!SideCallFlag() || !PartnerJumpShifted() || AdjPts < 13) return false;
    return f.ChooseAgreed(f.First());
}

bool FirstSuitOverThreeOfIt(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('3') || ContractStrain() != f.First() || !f.FirstAndThirdDiffer() || !f.NoAgreedSuit()) return false;
    if (f.LastCallSuitLen <= 0 || RankAt(CurSuit, 1) < kQueen || f.FirstSuitLen < f.LastCallSuitLen) return false;
    if (LongestSuitLen() < 6 || f.First() < 'h' || !SideCallFlag() || !PartnerJumpShifted() || AdjPts < 13) return false;
    return f.ChooseAgreed(f.First());
}

bool NotrumpWithVoidInFirstSuit(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('3') || ContractStrain() == f.First() || !f.FirstAndThirdDiffer() || !f.NoAgreedSuit()) return false;
    if (LongestSuit() != 0 || !FirstVoidIsStrain(f.First()) || f.First() < 'h' || HCP < 9 || !FirstUnshownSuitStopped())
        return false;
    return f.Choose('t');
}

bool VeryLongSuitWithVoidInFirstSuit(Forcing1NTFrame& f)
{
    if (!PartnerContractAt('3') || ContractStrain() != f.First() || !f.FirstAndThirdDiffer() || !f.NoAgreedSuit()) return false;
    if (!GoodLongSuit(8) || !FirstVoidIsStrain(f.First()) || f.First() < 'h' || HCP < 7) return false;
    const WideChar longest = SuitToLetter(LongestSuit());
    if (!FirstUnshownSuitStopped() || SideCallFlag() || longest != f.OwnFourthBid.Strain) return false;
    return f.Choose(longest);
}

constexpr Rule kRules[] = {
    NotrumpOverTwoNotrumpAfterHearts,  PassWithVoidAndNoFit,
    HeartsOverThreeHearts,             AgreedSuitOverRebidMajor,
    RaiseRebidMajor,                   AfterSpadesHeartsSpades,
    AnswerPartnersAceAsk,              SpadesOverFourHeartsAfterReverse,
    RaiseThreeLevelMajor,              OwnMajorAfterJumpShift,
    PassThreeNotrumpAfterReverse,      PassThreeHeartsWithDoubleton,
    BackToAgreedFirstSuit,             PreferenceAfterJumpShiftInMinor,
    NotrumpWithFifteenBalancedish,     NotrumpWithStoppersOverPartnersNotrump,
    RebidLongSuitOverFourOfMinor,      LongSuitOverFiveNotrump,
    LongSuitAtTwoLevel,                LongSuitOverPartnersMinor,
    HeartPreferenceAtThree,            FirstSuitOverFourOfAgreedMinor,
    FirstSuitOverThreeOfIt,            NotrumpWithVoidInFirstSuit,
    VeryLongSuitWithVoidInFirstSuit,
};
static_assert(std::size(kRules) == 25);

} // namespace

void Forcing1NTRebid(bool& decided, bool& passWanted, WideChar& strain)
{
    Forcing1NTFrame f(decided, passWanted, strain);
    SideFirstBid(f.OwnFirstBid);
    SideThirdBid(f.OwnThirdBid);
    SideLastCall(f.OwnLastCall);
    SideFourthBid(f.OwnFourthBid);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    f.FirstSuitLen = LenInSideFirstBidSuit();
    f.AgreedSuit = SideAgreedSuit();
    for (Rule rule : kRules)
        if (rule(f)) return;
    // No rule applies: the caller passes.
    f.WantPass();
}

} // namespace kestrix
