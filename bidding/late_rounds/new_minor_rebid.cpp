// Responder's third call after new minor forcing: opener's minor, our suit,
// opener's notrump rebid, our new minor and opener's answer. The routine
// only chooses: it returns the strain ('b' none) and may write the level;
// its caller makes the call. A rule that fires ends the routine, and so do
// the few rules that own an auction even when they choose nothing.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace {

struct NewMinorFrame : AgreedStrainRead {
    explicit NewMinorFrame(WideChar& strain) : Strain(strain) {}

    WideChar& Strain;
    TCallRec OwnFirstBid{};
    TCallRec OwnSecondBid{};
    TCallRec OwnLastCall{};
    i32 LastCallSuitLen = -1;

    WideChar First() const { return OwnFirstBid.Strain; }
    WideChar Second() const { return OwnSecondBid.Strain; }
    bool AgreedMajorOrNT() const { return AgreedSuit >= 'h'; }
    // Partner's last call repeats our second-bid strain at the level given
    // ("below the three level" is tested with '1' .. '2').
    bool LastRepeatsSecondAt(WideChar level) const
    {
        return OwnLastCall.Strain == OwnSecondBid.Strain && OwnLastCall.Level == level;
    }
    bool LastRepeatsSecondBelowThree() const
    {
        return OwnLastCall.Strain == OwnSecondBid.Strain && OwnLastCall.Level < '3';
    }
    // The ace ask decides through a flag of this routine's own: the
    // caller's flag is left alone and the caller makes the bid.
    bool AskForAces()
    {
        bool asked = false;
        StartAceAsk(asked, Strain);
        return true;
    }
    bool Choose(WideChar strain)
    {
        Strain = strain;
        return true;
    }
    bool ChooseAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Strain = strain;
        return true;
    }
    // The strain becomes the side's only agreed suit.
    static void AgreeAfresh(WideChar strain)
    {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(strain);
    }
};

using Rule = RuleOf<NewMinorFrame>;

bool SecondCardJackOrBetter(WideChar strain) { return RankAt(LetterToSuit(strain), 2) >= kJack; }
// Five or more clubs, or four or more diamonds, for the first-bid minor.
bool LongFirstMinor(const NewMinorFrame& f, i32 clubs, i32 diamonds)
{
    return (f.First() == 'c' && ClubLen >= clubs) || (f.First() == 'd' && DiamondLen >= diamonds);
}
// Clubs as the first-bid minor: five, or four with Acol.
bool ClubsForAcol(const NewMinorFrame& f)
{
    return f.First() == 'c' && (ClubLen >= 5 || (ClubLen >= 4 && IsConvOn("ACOLF")));
}
bool EqualLongSuitsWellHeaded()
{
    return TopOfEqualLongSuits() != '0' && SecondCardJackOrBetter(GoodUnbidFiveCardSuit()) &&
           SecondCardJackOrBetter(TopOfEqualLongSuits());
}
// Every singleton of the hand lies in one of the two strains (true with none).
bool SingletonsOnlyIn(WideChar a, WideChar b)
{
    for (i32 suit = 1; suit <= 4; ++suit)
        if (LengthOf(suit) == 1 && SuitToLetter(suit) != a && SuitToLetter(suit) != b) return false;
    return true;
}

bool OpenerAsksForAces(NewMinorFrame& f)
{
    if (!MadeByBidder(f.OwnFirstBid)) return false;
    // The seat opened for the side: this rule owns the auction either way.
    if (CallIs(f.OwnLastCall, '4', 't') && !f.NoAgreedSuit() && !AceAskUnsuitable()) f.AskForAces();
    return true;
}

bool AceAskWithTwoGoodSuits(NewMinorFrame& f)
{
    if (f.NoAgreedSuit() || HCP < 14 || AdjPts < 19 || !EqualLongSuitsWellHeaded()) return false;
    return f.AskForAces();
}

bool FiveOfTheMinorShortInTheMajor(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || !f.LastRepeatsSecondAt('3') || AdjPts < 15) return false;
    if (!((f.First() == 'd' && DiamondLen >= 5) || (f.First() == 'c' && ClubLen >= 6))) return false;
    if (LengthOfStrain(f.AgreedSuit) >= 5) return false;
    NewMinorFrame::AgreeAfresh(f.First());
    return f.ChooseAt('5', f.First());
}

bool SixOfTheMinorWithFourAces(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || !f.LastRepeatsSecondAt('3') || ContractLevelChar() > '4' || AdjPts < 19) return false;
    if (SpadeLen >= 5 || HeartLen >= 5) return false;
    if (!(LengthOfStrain(f.First()) >= 6 || LongFirstMinor(f, 5, 4)) || CountAces() != 4) return false;
    NewMinorFrame::AgreeAfresh(f.First());
    return f.ChooseAt('6', f.First());
}

bool AceAskWithLongAgreedSuit(NewMinorFrame& f)
{
    if (f.NoAgreedSuit() || HCP < 14 || AdjPts < 19 || TopOfEqualLongSuits() != '0') return false;
    if (LengthOfStrain(f.AgreedSuit) < 6 || LongestSuit() != LetterToSuit(f.AgreedSuit)) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

bool RaiseTheRepeatedMajor(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || !f.LastRepeatsSecondAt('3') || ContractLevelChar() > '4' || AdjPts < 12) return false;
    return f.Choose(f.OwnLastCall.Strain);
}

bool AceAskInOpenersMinor(NewMinorFrame& f)
{
    if (f.OwnLastCall.Strain != f.First() || HCP < 17 || AdjPts < 18) return false;
    if (!LongFirstMinor(f, 5, 4) || !SecondCardJackOrBetter(f.First())) return false;
    if (CountAces() < 3 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AskForAces();
}

bool SupportOpenersMinor(NewMinorFrame& f)
{
    if (HCP < 17 || AdjPts < 18 || !LongFirstMinor(f, 4, 4) || !SecondCardJackOrBetter(f.First())) return false;
    NewMinorFrame::AgreeAfresh(f.First());
    SetSideCallFlag();
    ConsultManualIfOn();
    return f.Choose(f.First());
}

bool ShowHeartsWithFiveFour(NewMinorFrame& f)
{
    if (f.AgreedSuit != 's' || f.OwnLastCall.Level != '2' || ContractLevelChar() > '3') return false;
    if (SpadeLen != 5 || HeartLen != 4 || TotalPts < 14) return false;
    SetSideCallFlag();
    return f.Choose('h');
}

// Partner showed hearts at the two level and nothing is agreed.
bool AfterPartnersTwoHearts(NewMinorFrame& f)
{
    if (!CallIs(f.OwnLastCall, '2', 'h') || !f.NoAgreedSuit() || ContractLevelChar() > '3') return false;
    if (SpadeLen == 5 && HeartLen == 4) {
        SetSideCallFlag();
        return f.Choose('h');
    }
    const bool twoLevel = ContractLevelChar() == '2';
    if (f.Second() >= 'h' && TotalPts < 16 && f.OwnLastCall.Strain != f.First() && FirstUnshownSuitStopped() &&
        BalancedOr5422()) {
        if (TotalPts >= 13 && twoLevel) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
        return f.Choose('t');
    }
    if (f.Second() == 's' && RankAt(kSpades, 2) >= kQueen) return f.Choose('s');
    if (SecondCardJackOrBetter(f.Second())) return f.Choose(f.Second());
    if (twoLevel && HCP >= 13 && !HasVoid() && SingletonsOnlyIn(f.First(), f.OwnLastCall.Strain)) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
    return f.Choose('t');
}

// Partner answered 2NT. Whatever this rule chooses, a pass included, the
// side's agreed suit is cleared.
bool AfterPartnersTwoNotrump(NewMinorFrame& f)
{
    if (!CallIs(f.OwnLastCall, '2', 't') || ContractLevelChar() > '3') return false;
    SetSideAgreedSuit('b');
    const bool none = f.NoAgreedSuit();
    const bool firstMinor = IsMinorStrain(f.First());
    if (none && HCP >= 20 && IsBalanced() && CountStoppedSuits(true) == 4)
        return f.ChooseAt(HCP >= 23 && HoldsQueen() ? '7' : '6', 't');
    if (none && HCP >= 14 && AdjPts >= 19 && EqualLongSuitsWellHeaded()) return f.Choose(GoodUnbidFiveCardSuit());
    const i32 longest = LongestSuit();
    if (ContractLevelChar() == '2' && PartnerHoldsContract() && none && HCP >= 13 && AdjPts >= 19 &&
        IsMajorSuit(longest) && LongestSuitLen() >= 6 && RankAt(longest, 2) >= kJack)
        return f.ChooseAt('4', SuitToLetter(longest));
    if (firstMinor && none && HCP < 12 && !HasVoid()) return ChoosePassAndStop();
    if (firstMinor && none && HCP >= 9 && HasVoid()) {
        if (f.First() == 'd' && DiamondLen >= 4) return f.Choose('d');
        if (ClubsForAcol(f)) return f.Choose('c');
        if (SpadeLen == 5 && HeartLen == 4) return f.Choose('h');
        return ChoosePassAndStop();
    }
    if (f.First() == 'h' && f.Second() == 's' && none && HCP <= 12 && !HasVoid()) return ChoosePassAndStop();
    return f.Choose('t');
}

bool SlamWithShortnessAndThreeAces(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || CountAces() != 3 || AdjPts < 19) return false;
    const bool shortness = HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 23));
    if (!shortness || LongestSuitLen() < 6) return false;
    return f.ChooseAt('6', f.AgreedSuit);
}

bool GameWithFiveSpadesOpposite(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || !f.LastRepeatsSecondBelowThree() || HCP < 13 || !IsBetween(AdjPts, 15, 18)) return false;
    if (TopOfEqualLongSuits() != 's' || UnbidFiveCardSuit() >= 'h') return false;
    MarkSideJumpBid();
    return f.ChooseAt('4', f.AgreedSuit);
}

// The suit cursor stands on the suit of partner's last call, as the entry
// left it: its fourth card is the one read here.
bool SplinterInShortSuit(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || ContractLevelChar() != '2' || !f.LastRepeatsSecondBelowThree() || AdjPts < 18) return false;
    if (!VoidOrSmallSingleton() || RankAt(CurSuit, 4) != kJack || CountAces() < 2 || !IsConvOn("SplinterF")) return false;
    const WideChar strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = strain;
    if (Prefs.ASplintB) SplinterAlert = true;
    const i32 jump = strain >= ContractStrain() ? 1 : 2;
    return f.ChooseAt(ContractLevelPlus(jump), strain);
}

bool PassAfterForcingNotrumpSequence(NewMinorFrame& f)
{
    if (!f.AgreedMajorOrNT() || !f.LastRepeatsSecondBelowThree()) return false;
    // This auction is settled here whether or not the pass is chosen.
    TCallRec third = kEmptyCall, fourth = kEmptyCall;
    SideThirdBid(third);
    SideFourthBid(fourth);
    if (IsMinorStrain(f.First()) && IsMinorStrain(fourth.Strain) && fourth.Strain != f.First() && third.Strain == 't' &&
        HCP < 13 && IsConvOn("Forcing1NTF") && !HasVoid())
        PassChosenF = true;
    return true;
}

// Partner's last call is a three-level suit and nothing is agreed.
bool AfterPartnersThreeLevelSuit(NewMinorFrame& f)
{
    if (!f.NoAgreedSuit() || f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain == 't' || ContractLevelChar() > '3')
        return false;
    if (OppLastSuit() == f.OwnLastCall.Strain && ContractDoubled()) {
        if (LongestSuit() != 0) {
            f.Strain = f.Second();
        } else if (LengthOfStrain(f.First()) >= 4) {
            f.Strain = f.First();
            SetSideAgreedSuit(f.First());
        }
        return true;
    }
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    if (f.OwnLastCall.Strain == 'h' && SpadeLen == 5 && HeartLen < 4 && third.Level == '2' && PartnerJumpShifted())
        f.Strain = 't';
    return true;
}

bool NotrumpOverPartnersSpades(NewMinorFrame& f)
{
    if (f.OwnLastCall.Strain != 's' || !f.NoAgreedSuit() || f.Second() != 'h' || ContractLevelChar() >= '3' || HasVoid())
        return false;
    return f.Choose('t');
}

bool HeartsOverPartnersThreeNotrump(NewMinorFrame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || !f.NoAgreedSuit() || f.Second() != 's' || ContractLevelChar() != '3') return false;
    if (f.First() != 'h' || HeartLen < 3) return false;
    SetSideAgreedSuit('h');
    return f.Choose('h');
}

// Partner rebid 2D over our major with diamonds opened and few diamonds.
bool ShortInPartnersDiamonds(const NewMinorFrame& f)
{
    return f.NoAgreedSuit() && CallIs(f.OwnLastCall, '2', 'd') && f.Second() >= 'h' && ContractLevelChar() == '2' &&
           f.First() == 'd' && DiamondLen < 3;
}

bool NameTheGoodFifthSuit(NewMinorFrame& f)
{
    if (!ShortInPartnersDiamonds(f) || TopOfEqualLongSuits() == '0') return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (fourth.Strain != GoodUnbidFiveCardSuit()) return false;
    return f.Choose(GoodUnbidFiveCardSuit());
}

bool AfterPartnersTwoDiamonds(NewMinorFrame& f)
{
    if (!ShortInPartnersDiamonds(f)) return false;
    if (HCP >= 20 && CountAces() >= 3 && !AceAskUnsuitable()) {
        SetSideAgreedSuit('d');
        return f.AskForAces();
    }
    if (HasVoid() || !FirstUnshownSuitStopped() || LongestSuitLen() >= 6) return f.Choose(f.Second());
    return f.Choose('t');
}

// Partner named the other major (or notrump) at the two level.
bool AfterPartnersTwoLevelMajor(NewMinorFrame& f)
{
    if (!f.NoAgreedSuit() || f.OwnLastCall.Strain < 'h' || f.OwnLastCall.Strain == f.Second() || f.OwnLastCall.Level != '2')
        return false;
    if (f.Second() < 'h' || ContractLevelChar() != '2' || ContractStrain() == 't') return false;
    if (!HasVoid()) return f.Choose('t');
    const i32 longest = LongestSuit();
    if (longest == 0 || LongestSuitLen() >= 6 || RankAt(longest, 1) >= kKing) return f.Choose(f.Second());
    if ((f.First() == 'd' && DiamondLen >= 4) || ClubsForAcol(f)) {
        SetSideAgreedSuit(f.First());
        return f.Choose(f.First());
    }
    return f.Choose(f.Second());
}

// The suit cursor stands on the suit of partner's last call, as the entry
// left it: its second card is the one read here.
bool AceAskInRaisedMinor(NewMinorFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || AdjPts < 19) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != f.Second() || f.OwnLastCall.Level != '3') return false;
    if (ContractLevelChar() != '3' || ContractStrain() == 't' || f.AgreedSuit == f.First() || f.LastCallSuitLen < 5)
        return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && RankAt(CurSuit, 2) == kKing)) || !IsBalanced()) return false;
    return f.AskForAces();
}

constexpr Rule kRules[] = {
    OpenerAsksForAces,           AceAskWithTwoGoodSuits,      FiveOfTheMinorShortInTheMajor,
    SixOfTheMinorWithFourAces,   AceAskWithLongAgreedSuit,    RaiseTheRepeatedMajor,
    AceAskInOpenersMinor,        SupportOpenersMinor,         ShowHeartsWithFiveFour,
    AfterPartnersTwoHearts,      AfterPartnersTwoNotrump,     SlamWithShortnessAndThreeAces,
    GameWithFiveSpadesOpposite,  SplinterInShortSuit,         PassAfterForcingNotrumpSequence,
    AfterPartnersThreeLevelSuit, NotrumpOverPartnersSpades,   HeartsOverPartnersThreeNotrump,
    NameTheGoodFifthSuit,        AfterPartnersTwoDiamonds,    AfterPartnersTwoLevelMajor,
    AceAskInRaisedMinor,
};
static_assert(std::size(kRules) == 22);

} // namespace

void NewMinorRebid(WideChar& strain)
{
    NewMinorFrame f(strain);
    SideFirstBid(f.OwnFirstBid);
    SideSecondBid(f.OwnSecondBid);
    SideLastCall(f.OwnLastCall);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    f.AgreedSuit = SideAgreedSuit();
    for (Rule rule : kRules)
        if (rule(f)) return;
}

} // namespace kestrix
