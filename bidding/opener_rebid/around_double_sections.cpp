// The short sections of the third call that follow the minimum-hand block:
// partner's redouble of their take-out double, the rebid after partner's
// negative double, the rebid after partner's double of their contract and
// the answer when the side's own take-out double stands.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/minimum_hand_block.h"
#include "bidding/opener_rebid/negative_double_rebid.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace minimum_block;

namespace {

bool PartnerRedoubledTheirTakeout()
{
    return LastDoubler == PartnerLetter() && OppMadeTakeoutDbl() && CallFlags[2];
}

// The overcaller's new suit after partner redoubled their take-out double of
// a minor, with negative doubles played.
bool NewSuitOverRedouble(const RebidValues& v)
{
    return v.OwnFirst.Strain < 'h' && v.OwnLast.By == 'Z' && IsOvercaller() && ContractLevelChar() <= '2' &&
           NewBiddableSuit() != 'b';
}

bool NewSuitAfterPartnersRedouble(ThirdCallState& s)
{
    if (PartnerRedoubledTheirTakeout() && NewSuitOverRedouble(s.V) && IsConvOn("NegDblF"))
        Decide(s, NewBiddableSuit());
    return s.Decided || s.Ended;
}

bool PassAfterPartnersRedouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerRedoubledTheirTakeout()) return s.Decided || s.Ended;
    const bool modernMajor = v.OwnFirst.Strain >= 'h' && IsConvOn("ModernTkOutResponseF") && SideOvercaller() == ' ';
    if (!modernMajor && !NewSuitOverRedouble(v)) PassNow(s);
    return s.Decided || s.Ended;
}

bool AfterPartnersNegativeDouble(ThirdCallState& s)
{
    if (NegDoubler != PartnerLetter()) return s.Decided || s.Ended;
    Complete5RulesB(s.Decided, s.PassNowF, s.DoubleMadeF, s.CallMadeF, s.CallStrain);
    if (s.PassNowF) {
        PassNow(s);
        return s.Decided || s.Ended;
    }
    if (s.CallMadeF) s.Ended = true;
    return s.Decided || s.Ended;
}

bool AfterPartnersDoubleOfTheirContract(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar doubled = DoubledContract.By;
    if (NegDoubler != ' ' || v.OwnLast.By != 'D' || ContractLevelChar() > '3') return s.Decided || s.Ended;
    if (doubled == PartnerLetter() || doubled == BidLetter || doubled == ' ') return s.Decided || s.Ended;
    if (!IsOvercaller() || PartnerPenaltyDoubled()) return s.Decided || s.Ended;
    s.CallStrain = PickRebidStrain();
    if (s.CallStrain == 'b') {
        PassNow(s);
        return s.Decided || s.Ended;
    }
    MakeBid(s.CallStrain);
    StoreSideSecondBid(v.OwnLast);
    SaveLastBid();
    StoreSideThirdBid();
    s.Ended = true;
    return s.Decided || s.Ended;
}

bool OwnTakeoutDoubleStands()
{
    return CallFlags[1] && SideMadeTakeoutDbl() && LastDoubler == PartnerLetter() && NegDoubler != PartnerLetter();
}

bool AnswerPartnersTakeoutDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnFirst.By == BidLetter || !OwnTakeoutDoubleStands()) return s.Decided || s.Ended;
    if (v.OwnLast.By == 'D' && PartnerPenaltyDoubled()) return s.Decided || s.Ended;
    const i32 before = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    if (RecordedCallCount() == before) {
        // An answer that entered no call leaves the seat a pass.
        PassNow(s);
        return s.Decided || s.Ended;
    }
    StoreSideSecondBid(v.OwnLast);
    StoreSideThirdBid();
    s.Ended = true;
    return s.Decided || s.Ended;
}

bool PassOverOwnTakeoutDouble(ThirdCallState& s)
{
    if (s.V.OwnFirst.By == BidLetter && s.V.OwnLast.By != 'D' && OwnTakeoutDoubleStands()) PassNow(s);
    return s.Decided || s.Ended;
}

} // namespace

void AroundDoublesSections(ThirdCallState& s)
{
    using Rule = RuleOf<ThirdCallState>;
    static constexpr Rule kRules[] = {
        NewSuitAfterPartnersRedouble,       PassAfterPartnersRedouble,   AfterPartnersNegativeDouble,
        AfterPartnersDoubleOfTheirContract, AnswerPartnersTakeoutDouble, PassOverOwnTakeoutDouble,
    };
    if (s.Decided || s.Ended) return;
    for (Rule rule : kRules)
        if (rule(s)) return;
}

} // namespace kestrix
