// The answers to partner's 4C (Gerber, plain or by key cards) and to the
// 5C king ask, and the answer routine the deciders call for either ace ask.
#include "bidding/slam/entries.h"

#include "bidding/common/keycard_marks.h"
#include "bidding/common/next_suit_above_contract.h"
#include "bidding/common/reads.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/slam_stages.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// Two aces with a five-card suit or longer whose second card is the queen
// or higher, and 18 total points: shown as 4NT by key-card Gerber.
bool TwoAcesWithGoodLongSuit()
{
    if (TotalPts < 18) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) >= 5 && HandRank(s, 2) >= kQueen) return true;
    return false;
}

} // namespace

void GerberReply(WideChar& strain)
{
    StartSlamStage();
    Auction.NewLevel = '4';
    const bool keyCards = IsConvOn("RKCF");
    const WideChar agreed = SideAgreedSuit();
    if (keyCards && agreed != 'b' && SideUsedStayman()) {
        const i32 k = CountAces() + (HasTrumpKing() ? 1 : 0);
        if (k == 0 || k == 3) strain = 'd';
        else if (k == 1 || k == 4) strain = 'h';
        else if (!HasTrumpQueen()) strain = 's';
        else {
            strain = 't';
            RKCInUse = true;
        }
        return;
    }
    if (keyCards && SideRound() > 2 && agreed == 'b') {
        const i32 aces = CountAces();
        if (aces == 0 || aces == 3) strain = 'd';
        else if (aces == 1 || aces == 4) strain = 'h';
        else strain = TwoAcesWithGoodLongSuit() ? 't' : 's';
        return;
    }
    strain = "dhstd"[CountAndShowHonours(kAce)];
}

void GerberKingReply()
{
    WideChar strain = 'b';
    if (!IsConvOn("RKCF")) {
        Auction.NewLevel = '5';
        strain = "dhstd"[CountAndShowHonours(kKing)];
    } else {
        const i32 kings = CountAndShowHonours(kKing);
        Auction.NewLevel = '1';
        TCallRec last;
        SideLastCall(last);
        const WideChar a = SideAgreedSuit();
        if ((a == 's' && last.Strain == 'h') || (a == 'h' && last.Strain == 's'))
            strain = HasTrumpQueen() ? StepAboveContract(1) : NextSuitAboveContract();
        // Where the queen steps name nothing (over clubs or notrump) the
        // kings are shown instead, so that the turn has its call.
        if (strain == 'b') strain = "dhstd"[kings];
    }
    MakeBid(strain);
    SetSideLevel2();
}

// Neither ask is partner's last call (the callers never call then): the
// answer is a pass, so the turn still has its one call.
void AnswerAceAsk()
{
    WideChar strain = 'b';
    if (IsConvOn("BlackWoodF") && PartnerLastCallStrain() == 't') {
        BlackwoodReply(strain);
    } else if (PartnerLastCallStrain() == 'c' && IsConvOn("GerberF")) {
        GerberReply(strain);
    } else {
        PassChosenF = true;
    }
    MakeBid(strain);
}

} // namespace kestrix
