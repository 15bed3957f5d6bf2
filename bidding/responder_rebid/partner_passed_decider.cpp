// The fourth call after partner's pass: the entry values, the group order
// and the opening tests (a weak two left in, the agreed suit bid again at
// the cheapest level, a long suit rebid after a two-over-one).
#include "bidding/common/doubles.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/partner_passed_frame.h"
#include "core/auction_tests.h"
#include "core/conventions.h"

namespace kestrix {

namespace responder_rebid {

namespace {

using Frame = PartnerPassedFrame;

void LoadValues(Frame& f)
{
    f.DoubleMade = false;
    f.Agreed = SideAgreedSuit();
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    SideSecondBid(f.Second);
    f.SecondSuit = LetterToSuit(f.Second.Strain);
    SideLastCall(f.Last);
    SideFirstBid(f.First);
    f.LongStrain = SuitToLetter(f.LongSuit);
    SideThirdBid(f.Third);
    OppFirstBid(f.OppFirst);
    f.OppLastSuit = OppLastSuit();
    GetSideFlag(f.SideFlag);
}

// This seat's weak two, rebid, left by partner at the three level or in a
// major at two.
bool WeakTwoLeftIn(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!IsConvOn("TwoWeakBidF") || !MadeByBidder(f.First) || !MadeByBidder(f.Second) || !MadeByPartner(f.Third) ||
        !PartnerIsPassedHand() || !(level >= '3' || (level == '2' && ContractStrain() >= 'h')))
        return false;
    f.Pass();
    return true;
}

// At game over their agreed suit, short in their first suit with a
// seven-card suit: the agreed suit again.
bool AgreedSuitOverTheirs(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!Prefs.Advanced || f.Agreed == 'b' || !IsGameReached() || ContractDoubled() || OppAgreedSuit() == 'b' ||
        !ShortIn(f.OppFirst.Strain) || f.LongLen < 7 || !(level <= '4' || (level == '5' && f.Agreed > ContractStrain())))
        return false;
    f.BidAgreedCheapest();
    return true;
}

// Their double of the side: a short suit and four trumps pass it.
bool ShortSuitPassesTheirDouble(Frame& f)
{
    if (!Prefs.Advanced || AdjPts < 16 || AdjPts > 19 || f.Agreed <= ContractStrain() || !IsOpponentSeat(Doubler, ' ') ||
        PartnerHoldsContract() || f.Second.Strain != f.Agreed || !HoldsCardsIn(f.Agreed, 4) || !HasShortSuit())
        return false;
    f.Pass();
    return true;
}

bool AgreedSuitAgainAtTheThreeLevel(Frame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() > '3' || AdjPts < 16 || f.Agreed <= ContractStrain() ||
        !HoldsCardsIn(f.Agreed, 4))
        return false;
    const bool ownDoubleOfAMinimum = Doubler == BidLetter && ContractLevelChar() >= '3' && !PartnerHoldsContract() &&
                                     f.Agreed != 'b' && f.Second.Strain == f.Agreed && AdjPts < 17 && f.LongLen < 6 &&
                                     f.First.Strain == f.Second.Strain;
    if (ownDoubleOfAMinimum) return false;
    f.BidAgreedCheapest();
    return true;
}

bool LongSuitAfterTwoOverOne(Frame& f)
{
    if (!Prefs.Advanced || f.LongLen < 6 || !SideTwoOverOne() || ContractLevelChar() > '3' || f.LongSuit == 0 ||
        RankAt(f.LongSuit, 3) < kJack)
        return false;
    f.BidAt('1', f.LongStrain);
    return true;
}

void Decide(Frame& f)
{
    if (PartnerPassedOpeningRules(f) || PartnerPassedTakeoutDoubleRules(f) || PartnerPassedContinuationRules(f)) return;
    // A bid of the game group ends the decider; its pass and doubles go on.
    if (PartnerPassedGameRules(f) && !f.Done && !f.DoubleMade) return;
    PartnerPassedLaterGroups(f);
}

} // namespace

bool PartnerPassedOpeningRules(PartnerPassedFrame& f)
{
    return WeakTwoLeftIn(f) || AgreedSuitOverTheirs(f) || ShortSuitPassesTheirDouble(f) ||
           AgreedSuitAgainAtTheThreeLevel(f) || LongSuitAfterTwoOverOne(f);
}

} // namespace responder_rebid

void PartnerPassedDecider(bool& done)
{
    using namespace responder_rebid;
    done = false;
    PartnerPassedFrame f{done};
    LoadValues(f);
    Decide(f);
}

} // namespace kestrix
