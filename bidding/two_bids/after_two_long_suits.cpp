// Later calls after a two-level opening: the long suit after partner's
// notrump rebid, the rebids over a lead-directing double, and the notrump
// and ace-ask choices of auctions that are not strong-two auctions.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::two_bids {

namespace {

// The lead-directing double's suit: the ace, or a singleton other than the
// king, queen or jack.
bool ControlsLeadDirSuit()
{
    const i32 suit = LeadDirDblBid.Suit;
    return RankAt(suit, 1) == kAce || (LengthOf(suit) == 1 && !HasSingletonKQJ());
}

bool SixNotrumpWithNewAce()
{
    if (!AtNotDoubled() || ContractLevel() > 6 || !NotInNT() || !NoAgreed() || AT.StrongTwo || FS() == SS() ||
        AT.LastCallLen >= 4 || HCP < 25 || !IsBalanced())
        return false;
    const WideChar suit = FindNewSuitToBid();
    return IsSuitStrain(suit) && RankAt(LetterToSuit(suit), 1) == kAce && AtBid('6', 't');
}

bool BenjaminNewMinor()
{
    if (AT.BenjClub || AT.LastCallLen >= 4 || !NoAgreed() || ContractLevel() > 3 || !IsConvOn("BenjF") || !AtNotDoubled() ||
        !NotInNT() || AT.StrongTwo || SS() != 't')
        return false;
    const WideChar suit = FindNewSuitToBid();
    return IsMinorStrain(suit) && AtAgreeBid(0, suit);
}

bool SlamInPartnersMajor()
{
    if (AT.BenjClub || AT.StrongTwo || ContractLevel() != 4 || !NoAgreed() || AT.LongestLen != 6 || !AtLongMinor() ||
        ContractStrain() >= AT.LongestLetter || AT.LastCallLen >= 3 || FS() == SS() || HCP < 23 || HasVoid() || AT.Aces < 3 ||
        !IsMajorStrain(SS()) || FindNewSuitToBid() != 'b' || LengthOf(AT.SecondSuit) < 3 || RankAt(AT.SecondSuit, 1) < kQueen)
        return false;
    return AtAgreeBid('6', SS());
}

bool RebidGoodLongSuit()
{
    if (AT.BenjClub || AT.StrongTwo || ContractLevel() > 4 || !NoAgreed() || AT.LongestLen < 6 || AtLong(3) != kQueen ||
        ContractStrain() >= AT.LongestLetter || AT.LastCallLen >= 4 || FS() == SS() || HCP < 23 || HasVoid())
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool GerberWithSolidSuit()
{
    if (ContractLevel() > 3 || !AtNotDoubled() || AT.LongestLen < 7 || LongSuitQuality() < 11 || AdjPts < 20 || LeadDirDbl ||
        SS() != 't' || AT.StrongTwo || !NoAgreed() || AT.Aces >= 4 || FS() != 't')
        return false;
    const bool shortness = HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 22));
    if (!shortness || BlackwoodAsker != 'b' || AT.Aces < 2) return false;
    return AtGerberAsk(true);
}

// The long suit after partner's notrump: always makes a call.
bool LongSuitAfterPartnersNotrump()
{
    if ((AT.LongestLen != 6 && AT.LongestLen != 7) || HCP >= 25 || !AtNotDoubled() || LeadDirDbl || SS() != 't' ||
        AT.LastCallLen >= 4 || AT.StrongTwo || !NoAgreed() || AT.Aces >= 4)
        return false;
    const WideChar ll = AT.LongestLetter;
    Auction.NewLevel = ll >= 'h' ? '4' : '5';
    const i32 lsq = LongSuitQuality();
    if (AT.LongestLen == 7 && AT.LastCallLen < 3 && FS() != 't' && lsq >= 12 && !HasVoid() && AT.Aces >= 3 &&
        AdjPts >= 25)
        return AtBid('6', ll);
    if (AT.LongestLen == 6 && AtLongMinor() && !HasVoid() && ContractLevel() <= 3) {
        if (AT.Aces >= 3 && TotalPts >= 25) return AtGerberAsk(false);
        return AtBid('3', 't');
    }
    if (AtLong(1) == kAce && AT.LastCallLen == 0 && FS() != 't' && AT.Aces >= 3 && AdjPts >= 25) {
        const bool grand = AT.LongestLen == 7 && AtLong(3) == kQueen && AtLong(4) >= kTen && AdjPts >= 27 &&
                           AtFirstVoid() == ContractStrain();
        return AtBid(grand ? '7' : '6', ll);
    }
    if (AT.LongestLen == 7 && FS() < ll && AtLong(3) == kQueen && AT.LastCallLen < 2 && FS() != 't' && AT.Aces >= 2 &&
        AdjPts >= 25 && HasSingletonNotHonour() && !AceAskUnsuitable())
        return AtAgreeAndAsk(FS());
    if (AtLong(3) == kQueen && FS() == 't' && AT.Aces >= 2 && AdjPts >= 25) return AtGerberAsk(false);
    const bool threeNT = CallIs(Auction.Contract, '3', 't');
    if (AT.LongestLen == 6 && AT.Longest != kClubs && AT.LastCallLen == 0 && FS() == 't' && AT.Aces == 3 &&
        AdjPts >= 24 && threeNT && HandSuitLen(kClubs) >= 5) {
        MarkJumpShift('c');
        return AtBid('5', 'c');
    }
    if (AT.LongestLen == 7 && AtLongMajor() && AtLong(2) == kKing && FS() == 't' && AT.Aces >= 2 && AdjPts >= 24 &&
        threeNT && (HasTwoVoids() || (HasVoid() && HasSingleton())))
        return AtGerberAsk(false);
    if (IsSixFour() && AtLongMajor() && FS() == 't' && AT.Aces >= 3 && AdjPts >= 24 && threeNT && HasSingletonNotHonour()) {
        const WideChar suit = FindNewSuitToBid();
        if (suit != 'b') return AtBid(0, suit);
    }
    return AtBid(0, ll);
}

bool LongMajorWithFourAces()
{
    if (!AtNotDoubled() || ContractLevel() >= 4 || !NoAgreed() || AT.LastCallLen >= 3 || HCP >= 29 || AdjPts < 32 ||
        AT.LongestLen < 6 || !AtLongMajor() || LongSuitQuality() < 10 || CountKings() > 3 || AT.Aces != 4 ||
        !AT.StrongTwo || !HasSingleton() || RankAt(LetterToSuit(FirstSingletonStrain()), 1) != kAce)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool OwnSuitOverRepeatedSuit()
{
    if (!AtNotDoubled() || AT.LastCallLen >= 2 || SS() != FS() || SS() == ' ' || LeadDirDbl || !NotInNT() ||
        AT.StrongTwo || !NoAgreed() || AT.Aces >= 4 || AT.LongestLen < 6 || LongSuitQuality() < 11 ||
        ContractStrain() >= AT.LongestLetter || ContractLevel() > 4 || AdjPts < 20)
        return false;
    if (AT.LongestLen >= 8 && LongSuitQuality() >= 12 && AdjPts >= 26) return AtAgreeAndAsk(FS());
    return AtBid(0, AT.LongestLetter);
}

bool ThreeNTWithTwoMajors()
{
    if (AT.LongestLen >= 6 || HCP >= 25 || ContractLevel() >= 4 || !AtNotDoubled() || LeadDirDbl || !IsMajorStrain(SS()) ||
        !IsMajorStrain(FS()) || SS() == FS() || AT.LastCallLen >= 4 || AT.StrongTwo || !NoAgreed() || HasVoid() ||
        HasSingleton())
        return false;
    return AtBid('3', 't');
}

bool LongSuitOverLeadDirectingDouble()
{
    if (!AtNotDoubled() || AT.LongestLen < 7 || LongSuitQuality() < 11 || AT.LastCallLen >= 2 || !LeadDirDbl ||
        !ControlsLeadDirSuit() || !NotInNT() || AT.StrongTwo || !NoAgreed() || FS() == SS() ||
        LosingTricksX2() < 6 || FS() == 't' || HCP >= 17 || AceAskUnsuitable())
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool SixCardMajorWithTwentyOne()
{
    if (!AtNotDoubled() || AT.LongestLen < 6 || !AtLongMajor() || LongSuitQuality() < 9 || AT.LastCallLen > 2 ||
        FS() >= 'h' || !NotInNT() || AT.StrongTwo || !NoAgreed() || FS() == SS() || LosingTricksX2() < 6 || HCP != 21)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool AfterSidesSecondCallDouble()
{
    if (AT.Second.By != 'D' || !NotInNT() || !PartnerHoldsContract() || !NoAgreed() || LosingTricksX2() <= 4 || FS() == 't' ||
        StopsOppSuit(true))
        return false;
    if (AT.LastCallLen >= 3) return AtAgreeBid(0, ContractStrain());
    return AtBid(0, AT.LongestLetter);
}

bool SixNotrumpAfterStaymanDiamonds()
{
    if (!AtNotDoubled() || LeadDirDbl || SS() != 't' || AT.StrongTwo || !NoAgreed() || AT.Aces != 4 || AdjPts < 23 ||
        FS() != 'd' || !(AT.Longest == 0 || AtLongMinor()) || !IsBalanced() || !SideUsedStayman())
        return false;
    return AtBid('6', 't');
}

bool SixNotrumpWithFourAces()
{
    if (!PartnersAt(4) || !NotInNT() || !NoAgreed() || SS() == FS() || SS() == 't' || FS() == 't' || AT.StrongTwo ||
        HasVoid() || HasSingleton() || TotalPts < 25 || !AtLongMinor() || AT.Aces != 4)
        return false;
    return AtBid('6', 't');
}

bool LongSuitWithTwoSingletons()
{
    if (!AtNotDoubled() || !NotInNT() || ContractStrain() >= AT.LongestLetter || HCP >= 17 || !TwoOrMoreSingletons() ||
        LeadDirDbl || AT.StrongTwo || SS() == 't' || AT.LongestLen < 6 || AtLong(4) != kJack ||
        AT.LastCallLen >= 3 || LengthOf(AT.SecondSuit) >= 3)
        return false;
    return AtBid(0, AT.LongestLetter);
}

bool NotrumpWithUnshownSuitStopped()
{
    if (ContractLevel() > 3 || !AtNotDoubled() || !FirstUnshownSuitStopped() || LeadDirDbl || AT.LongestLen >= 7 ||
        !NotInNT() || AT.StrongTwo || SS() == ' ' || LosingTricksX2() != 6 || FS() == 't' || FS() == SS() ||
        AtLenOf(FS()) > 1 || LengthOf(AT.SecondSuit) > 1 || HasVoid())
        return false;
    return AtBid(0, 't');
}

// Group H: the passed partner's raise of the agreed suit.
bool GroupHPassedPartnersRaise()
{
    if (!PartnerHoldsContract() || ContractStrain() != AT.Agreed || LeadDirDbl || !NotInNT() || AT.StrongTwo || NoAgreed() ||
        SS() != 't' || LosingTricksX2() < 10 || FS() == 't' || !PartnerIsPassedHand())
        return false;
    if (IsGameReached()) return ChoosePassAndStop();
    return AtBid(0, AT.Agreed);
}

void SettleAgreedAfterAsk()
{
    const WideChar fs = FS();
    const bool strain = fs == 'c' || fs == 'd' || fs == 'h' || fs == 'p' || fs == 's' || fs == 't';
    if (NoAgreed() && strain && !AT.StaymanUsed && AT.LastCallLen >= 4 && AtLenOf(fs) >= 4 &&
        AtSlot(LetterToSuit(fs), 2) >= kJack) {
        SetSideAgreedSuit(fs);
    } else if (AT.StaymanUsed && AT.LastCallLen >= 4) {
        SetSideAgreedSuit(fs);
    } else if (NoAgreed() && SS() != 'd' && IsSuitStrain(SS()) && LengthOf(AT.SecondSuit) >= 4 &&
               RankAt(AT.SecondSuit, 2) >= kJack) {
        SetSideAgreedSuit(SS());
    } else if (NoAgreed() && fs == SS() &&
               (AT.LastCallLen >= 3 || (AT.LastCallLen == 2 && AtLast(1) >= kJack))) {
        SetSideAgreedSuit(SS());
    } else if (SideAgreedSuit() == 'b' && IsMajorStrain(AT.Third.Strain) && AT.LongestLen >= 6 &&
               AtLong(3) == kQueen) {
        // Nothing is agreed at this point, so the agreement starts afresh.
        SetSideAgreedSuit(AT.Third.Strain);
    }
}

// Group I: slam moves by aces; always ends in a call or a chosen pass.
bool GroupISlamByAces()
{
    if (!AtNotDoubled() || (LeadDirDbl && !ControlsLeadDirSuit()) || !NotInNT()) return false;
    if (!AT.StrongTwo && !(SS() != ' ' || AT.Aces < 4)) return false;
    if (AT.StrongTwo && !(LosingTricksX2() <= 2 && FS() != 't' &&
                          (AT.Aces == 2 || (AT.Aces == 1 && !NoAgreed() && HasTrumpKing()))))
        return false;
    if (AceAskUnsuitable() || HasVoid()) return false;
    if (AT.StaymanUsed && PartnerHoldsContract() && ContractLevel() == 3 && SS() == 't' && FS() == 'd' && HCP < 24)
        return AtBid(0, 't');
    if (PartnerHoldsContract() && ContractLevel() < 5 && !HasJumpShifted() && SS() != FS() && SS() != 't' && FS() != 't' &&
        NoAgreed() && !AT.StrongTwo && AT.Aces < 3 && AT.LastCallLen < 3 && AtLongMinor() &&
        LongSuitQuality() >= 11)
        return AtBid('5', AT.LongestLetter);
    if (PartnerHoldsContract() &&
        (!HasJumpShifted() || (SS() != FS() && SS() != 't' && FS() != 't' && ContractLevel() == 4 && !AT.StrongTwo)))
        SetSideAgreedSuit(ContractStrain());
    if (PartnerHoldsContract() && ContractLevel() == 4 && !AT.StrongTwo && AT.Third.Strain != 't' && AT.Agreed >= 'h' &&
        AT.Agreed == ContractStrain() && AT.Agreed == FS() && SS() == 't' && HCP < 18 && AT.LongestLen < 7 &&
        CountStoppedSuits(false) < 4)
        return ChoosePassAndStop();
    if (PartnerHoldsContract() && ContractLevel() == 4 && AT.LastCallLen < 3 && !AT.StrongTwo && AT.Third.Strain != 't' && NoAgreed() &&
        SS() != 't' && SS() != FS() && HCP < 20 && AT.LongestLen >= 7 && LongSuitQuality() >= 10)
        return AtBid(0, AT.LongestLetter);
    AtAskAces();
    SettleAgreedAfterAsk();
    return true;
}

bool SlamInLongSuitOverNotrump()
{
    if (AT.BenjClub || !NoAgreed() || SS() != 't' || FS() != 't' || ContractLevel() != 3 || AT.LongestLen < 6) return false;
    return AtBid(TotalPts >= 27 ? '7' : '6', AT.LongestLetter);
}

using Rule = RuleOf<>;

} // namespace

bool AfterTwoLongSuitRules()
{
    static const Rule kRules[] = {
        SixNotrumpWithNewAce,        BenjaminNewMinor,           SlamInPartnersMajor,
        RebidGoodLongSuit,           GerberWithSolidSuit,        LongSuitAfterPartnersNotrump,
        LongMajorWithFourAces,       OwnSuitOverRepeatedSuit,    ThreeNTWithTwoMajors,
        LongSuitOverLeadDirectingDouble, SixCardMajorWithTwentyOne, AfterSidesSecondCallDouble,
        SixNotrumpAfterStaymanDiamonds, SixNotrumpWithFourAces, LongSuitWithTwoSingletons,
        NotrumpWithUnshownSuitStopped, GroupHPassedPartnersRaise, GroupISlamByAces,
        SlamInLongSuitOverNotrump,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace kestrix::two_bids
