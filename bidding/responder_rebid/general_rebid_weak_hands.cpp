#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/hand_predicates.h"

namespace kestrix::responder_rebid {

namespace {

bool ContractLevelAtLeast(WideChar level) { return ContractLevelChar() >= level; }
bool ContractLevelAtMost(WideChar level) { return ContractLevelChar() <= level; }

// Four cards in the suit partner has just bid at the one level.
bool RaisePartnersOneLevelSuit(GeneralRebidFrame& f)
{
    const i32 suit = PartnerLastCallSuit();
    if (ContractLevelChar() != '1' || !IsSuit(suit) || LengthOf(suit) < 4) return false;
    f.Strain = f.Last.Strain;
    return true;
}

// Partner's three-level major with four-card support, a shortness in their suit.
bool RaiseThreeLevelMajorWithShortness(GeneralRebidFrame& f)
{
    const WideChar first = f.First.Strain, last = f.Last.Strain;
    if (first != 'h' && first != 's') return false;
    if (first == last || f.Last.Level != '3' || (last != 'h' && last != 's')) return false;
    if (LengthOf(PartnerLastCallSuit()) < 4 || LengthOfStrain(first) > 3 || AdjPts < 10 || f.OppLast == ' ')
        return false;
    if (SuitOfLength(1) != f.OppFirst.Strain && SuitOfLength(0) != f.OppFirst.Strain) return false;
    f.Strain = last;
    return true;
}

bool BackToThreeCardMajor(GeneralRebidFrame& f)
{
    const i32 suit = SideFirstBidSuit();
    if (!IsSuit(suit) || LengthOf(suit) < 3 || (f.First.Strain != 'h' && f.First.Strain != 's')) return false;
    f.Strain = f.First.Strain;
    return true;
}

// Back to a minor: four diamonds (four of either with a four-card-major
// system's short minor not in play), five clubs.
bool BackToLongMinor(GeneralRebidFrame& f)
{
    const i32 suit = SideFirstBidSuit();
    if (!IsSuit(suit)) return false;
    const i32 len = LengthOf(suit);
    if (!((len >= 4 && (f.First.Strain == 'd' || IsConvOn("ACOLF"))) || (len >= 5 && f.First.Strain == 'c')))
        return false;
    f.Strain = f.First.Strain;
    return true;
}

bool PreferenceWithAdjustedValues(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || AdjPts < 10) return false;
    ChoosePreferenceSuit(f);
    return true;
}

bool NoFirstChoice(GeneralRebidFrame&)
{
    Auction.NewLevel = '1';
    ClearJumpShift();
    return true;
}

constexpr std::array<GeneralRebidRule, 7> kFirstChoiceRows = {
    RaisePartnersOneLevelSuit, RaiseThreeLevelMajorWithShortness, BackToThreeCardMajor, BackToLongMinor,
    PreferenceWithAdjustedValues, BidFourthSuitInSpades, NoFirstChoice,
};

// A six-card major whose sixth card is the six or better, uncontested.
bool RebidSixCardMajor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.LastLen > 3 || AdjPts < 6 || f.LongLen < 6 || !f.LongSuitMajor() ||
        f.LongCard(6) < kSix || f.OppLast != ' ')
        return false;
    f.Strain = f.LongStrain;
    return true;
}

bool PassVeryWeakUncontested(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || HCP > 5 || f.OppLast != ' ') return false;
    DecidePass(f.Done);
    return true;
}

// 3NT over partner's 2NT rebid of a minor opening: a flat hand with an ace.
bool RaiseTwoNotrumpFlat(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '2' || (f.First.Strain != 'c' && f.First.Strain != 'd') || f.OppLast != ' ' ||
        !RhoHasPassed() || ContractStrain() != 't')
        return false;
    if (!(HCP >= 10 || (HCP >= 7 && RangeIs15To17()) || (HCP >= 6 && RangeIs16To18()))) return false;
    if (!Shape4333() || CountAces() < 1) return false;
    f.Strain = 't';
    LevelFixedF = true;
    return true;
}

// A long, good suit of few defensive tricks over their overcall.
bool LongSuitOverOvercall(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || f.OppLast == ' ' || f.OppLast == f.LongStrain || !OppsOvercalled() ||
        f.LastLen > 3 || !RhoHasPassed() || ContractStrain() == 't' || QuickTricks > 1 || f.LongLen < 6 ||
        LongSuitScore(f.LongLen) < 8)
        return false;
    f.Strain = f.LongStrain;
    return true;
}

bool OneLevelNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1') return false;
    if (!(f.OppLast != ' ' || (RhoHasPassed() && ContractStrain() != 't'))) return false;
    f.Strain = 't';
    return true;
}

bool PassFourCardFitAtThreeLevel(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract() || AdjPts > 11 || f.OppLast == ' ' || f.LastLen != 4 || !ContractLevelAtLeast('3'))
        return false;
    DecidePass(f.Done);
    return true;
}

bool PreferenceOverPartnersContract(GeneralRebidFrame& f)
{
    if (!PartnerHoldsContract()) return false;
    if (!(ContractLevelAtLeast('3') || (ContractLevelChar() == '2' && ContractStrain() > f.LongStrain))) return false;
    ChoosePreferenceSuit(f);
    return true;
}

bool RebidSixCardSuit(GeneralRebidFrame& f)
{
    if (!(f.Last.Level == '1' || (f.Last.Level == '2' && f.LongStrain > f.Last.Strain))) return false;
    if (!ContractLevelAtMost('3') || f.LongLen < 6 || f.LongCard(1) < kJack || f.OppLast == f.LongStrain ||
        FourthSuitStrain(f.JumpShifted) == f.LongStrain)
        return false;
    f.Strain = f.LongStrain;
    return true;
}

bool NotrumpAfterPartnersJumpShift(GeneralRebidFrame& f)
{
    if (!ContractLevelAtMost('3') || f.OppLast != ' ' || TotalPts < 6 || !PartnerJumpShifted() || !IsBalanced())
        return false;
    f.Strain = 't';
    return true;
}

// Four-card support for partner's suit after a jump shift: five of a minor
// from the three level with 9 points.
bool SupportAfterPartnersJumpShift(GeneralRebidFrame& f)
{
    if (!ContractLevelAtLeast('3') || f.OppLast != ' ' || AdjPts < 6 || !PartnerJumpShifted() || f.LastLen < 4)
        return false;
    f.Strain = f.Last.Strain;
    if ((f.Last.Strain == 'c' || f.Last.Strain == 'd') && ContractLevelChar() == '3' && AdjPts >= 9) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    return true;
}

constexpr std::array<GeneralRebidRule, 10> kSecondChoiceRows = {
    RebidSixCardMajor,             PassVeryWeakUncontested,       RaiseTwoNotrumpFlat,
    LongSuitOverOvercall,          OneLevelNotrump,               PassFourCardFitAtThreeLevel,
    PreferenceOverPartnersContract, RebidSixCardSuit,             NotrumpAfterPartnersJumpShift,
    SupportAfterPartnersJumpShift,
};

} // namespace

std::span<const GeneralRebidRule> WeakHandFirstChoiceRows() { return kFirstChoiceRows; }
std::span<const GeneralRebidRule> WeakHandSecondChoiceRows() { return kSecondChoiceRows; }

} // namespace kestrix::responder_rebid
