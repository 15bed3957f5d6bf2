// The last look at the asker's chosen call after partner's answer to its
// ace ask: a pass where the call would only repeat a game partner has
// reached, a move to six where the hand is better than the call; then the
// sequence is closed and the frame's closing step makes the call.
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/responses/entries.h"
#include "bidding/slam/step0_frame.h"
#include "bidding/slam/step0_strain_rules.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::step0 {

namespace {

// The call repeats partner's game answer in the agreed strain.
bool RepeatsPartnersGameInAgreed(const Step0Frame& f)
{
    return f.L.Strain == f.T && f.T == f.Strain && IsGameReached();
}

// After a strong two (or 2C with a weak-two 2D answer) partner's game in
// the agreed strain stands without all the aces.
bool PassGameAfterStrongTwo(Step0Frame& f)
{
    const bool strongTwo = (IsConvOn("TwoWeakBidF") && f.S2.Strain == 'd' && CallIs(f.F, '2', 'c')) ||
                           (f.S2.Strain == 't' && SideOpenedStrongTwo());
    if (!(RepeatsPartnersGameInAgreed(f) && strongTwo && f.TA() <= 3 && AdjPts <= 31)) return false;
    f.PassAndClose();
    return true;
}

// Over a 3NT response with limit raises and Gerber on, a flat hand without
// all the aces passes partner's game in the agreed strain.
bool PassGameOverNotrumpResponse(Step0Frame& f)
{
    if (!(IsConvOn("LmtRF") && IsConvOn("GerberF") && RepeatsPartnersGameInAgreed(f) && CallIs(f.S2, '3', 't') &&
          f.TA() <= 3 && NoShortSuit()))
        return false;
    f.PassAndClose();
    return true;
}

// After 4NT as the side's fifth bid, a modest hand without an agreed strain
// passes partner's game in the chosen strain.
bool PassGameAfterNotrumpFifthBid(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.Strain == f.L.Strain && IsGameReached() && !PartnerJumpShifted() && f.TA() <= 3 &&
          AdjPts <= 18 && CallIs(f.S5, '4', 't')))
        return false;
    f.PassAndClose();
    return true;
}

constexpr RuleOf<Step0Frame> kPassVetoes[] = {
    PassGameAfterStrongTwo,
    PassGameOverNotrumpResponse,
    PassGameAfterNotrumpFifthBid,
};

// After 2C and a minor agreed, three kings outside partner's suit, the
// diamond king among them: six notrump, the agreement dropped.
bool KingsOutsidePartnersSuitSixNotrump(Step0Frame& f)
{
    if (!(AdvancedLevel() && !IsConvOn("TwoStrongBidF") && f.R == 6 && MadeByBidder(f.F) && f.TA() == 3 &&
          f.S2.Strain != f.L.Strain && CallIs(f.F, '2', 'c') && IsMinorStrain(f.T) && f.N <= 6 &&
          CountHonoursOutsidePartnerSuit(kKing) == 3 && KingFirstOrSecond(kDiamonds)))
        return false;
    Choose(f, '6', 't');
    SetSideAgreedSuit('b');
    return true;
}

// The side's minor first bid chosen after 2NT, with the aces and a good
// second card in it: six, the minor agreed. Only a suit names cards to read.
bool MinorFirstBidWithAcesSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.F.Strain <= 'd' && f.S2.Strain <= 'd' && IsSuitStrain(f.F.Strain) &&
          NoAgreedStrain(f) && f.Strain == f.F.Strain && ContractAtMost('5') && SeatAskedGerber() &&
          IsTwoNotrump(f.S3) && f.TA() >= 3 && RankAt(SideFirstBidSuit(), 2) >= kJack))
        return false;
    Auction.NewLevel = '6';
    SetSideAgreedSuit(f.F.Strain);
    return true;
}

// The side's suit rebid over partner's low notrump, a singleton or less in
// it and no void: six notrump.
bool ShortInRebidSuitSixNotrump(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(NoAgreedStrain(f) && HCP >= 19 && SeatAskedGerber() && f.Strain == f.F.Strain &&
          f.F.Strain == f.S3.Strain && f.S2.Strain < 'h' && f.S5.Strain == 't' && f.S5.Level < '4' &&
          s4.Strain < 'h' && s4.Strain != f.S2.Strain && !HasVoid() && LengthAtMost(SideFirstBidSuit(), 1) &&
          !SideJumpBid()))
        return false;
    Choose(f, '6', 't');
    return true;
}

// Blackwood over partner's notrump response, three aces, the ace of the
// first-bid suit and a very long strong suit: six of the long suit.
bool VeryLongSuitOverNotrumpSix(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && AdjPts >= 22 && f.R == 3 && SeatAskedBlackwood() && f.Strain == f.F.Strain &&
          f.S2.Strain == 't' && CallIsBlank(f.S5) && !HasVoid() && CountAces() == 3 &&
          HoldsAce(SideFirstBidSuit()) && f.N >= 8 && LongSuitScore(f.N) >= 12))
        return false;
    Choose(f, '6', f.m);
    return true;
}

// Blackwood after the side's six-level third bid: the chosen strain is
// recorded as agreed and the side's call flag cleared; the call stands.
bool RecordStrainAfterSixLevelBid(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.Strain == f.F.Strain && f.S3.Level == '6' && SeatAskedBlackwood() &&
          !SideJumpBid() && SideCallFlag()))
        return false;
    SetSideAgreedSuit(f.Strain);
    ClearSideCallFlag();
    return true;
}

// Partner's game in the seat's long, strong suit after a transfer: six,
// the suit agreed.
bool LongSuitGameAfterTransferSix(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && OppsSilent(f) && f.Strain == f.L.Strain && f.L.Strain == f.m && IsGameReached() &&
          !PartnerJumpShifted() && f.TA() == 3 && AdjPts >= 19 && f.F.Level == '1' && TransferDoneF && f.N >= 7 &&
          LongSuitScore(f.N) >= 12))
        return false;
    Auction.NewLevel = '6';
    SetSideAgreedSuit(f.Strain);
    return true;
}

// One chain: the first that fires ends it.
constexpr RuleOf<Step0Frame> kLevelVetoes[] = {
    KingsOutsidePartnersSuitSixNotrump, MinorFirstBidWithAcesSix,     ShortInRebidSuitSixNotrump,
    VeryLongSuitOverNotrumpSix,         RecordStrainAfterSixLevelBid, LongSuitGameAfterTransferSix,
};

// The sequence ends here; the frame's closing step makes the call.
void CloseSequence(Step0Frame& f)
{
    SlamConvUsedF = true;
    f.Done = true;
    ClearSideLevel();
}

} // namespace

void Step0Vetoes(Step0Frame& f)
{
    if (f.Returned) return;
    if (TryUntilOneFires(f, kPassVetoes)) return;  // the seat passed
    TryUntilOneFires(f, kLevelVetoes);
    CloseSequence(f);
}

} // namespace kestrix::step0
