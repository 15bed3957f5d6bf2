// The round-seven decider's first rules: partner's ace asks answered, the
// DOPI continuation, and the slams bid by the partnership's ace count.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

i32 PartnershipAces(const Round7Frame& f) { return AcesHeld() + f.AcesShown; }

// A slam bid that ends the side's ace-asking sequence.
void SlamEndingTheSequence(Round7Frame& f, WideChar level, WideChar strain)
{
    f.BidAt(level, strain);
    SlamConvUsedF = true;
    ClearSideLevel();
}

// The long suit has six cards or more, headed by A-K-Q-J.
bool SolidLongSuit(const Round7Frame& f) { return f.LongLen >= 6 && RankAt(f.LongSuit, 4) == kJack; }

bool DopiContinuation(Round7Frame& f)
{
    if (DOPIBidder != PartnerLetter() || !ContractBelow('6')) return false;
    TCallRec sixth{};
    SideSixthBid(sixth);
    if (sixth.Level != '4') return false;
    if (!((sixth.Strain == 't' && IsConvOn("BlackWoodF")) || (sixth.Strain == 'c' && IsConvOn("GerberF")))) return false;
    SlamConvStep0Rules(f.Decided);
    return true;
}

bool BlackwoodAnswer(Round7Frame& f)
{
    if (!IsConvOn("BlackWoodF") || !CallIs(f.Last, '4', 't') || !IsPartnerLetter(BlackwoodAsker)) return false;
    f.Answer(BlackwoodReply);
    return true;
}

bool SplinterWithThreeAces(Round7Frame& f)
{
    if (!IsConvOn("BlackWoodF") || SplinterBid.Bidder != BidLetter || f.Fourth.Strain != f.First.Strain) return false;
    if (f.NoSuitAgreed() || f.Third.Level != '1' || f.Stage != '0' || PartnershipAces(f) != 3) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

bool GerberGrandInSolidSuit(Round7Frame& f)
{
    if (GerberAsker != BidLetter || !MadeByPartner(f.First) || f.Last.Strain < 'h' || f.SuitAgreed()) return false;
    if (!SolidLongSuit(f) || PartnershipAces(f) != 4 || AdjPts < 23) return false;
    SlamEndingTheSequence(f, '7', f.LongLetter);
    return true;
}

bool SixInSolidSuit(Round7Frame& f)
{
    // No agreed suit ('b') ranks below every suit letter.
    if (f.Last.Strain < 'h' || f.Agreed >= f.LongLetter || !SolidLongSuit(f) || CountAces() < 2) return false;
    if (BlackwoodAsker == f.First.By) return false;
    SlamEndingTheSequence(f, '6', f.LongLetter);
    return true;
}

bool MinorSlamWithAllAces(Round7Frame& f)
{
    if (!IsConvOn("BlackWoodF") || IsConvOn("RKCF") || !f.AgreedIsMinor() || f.Stage != '0') return false;
    if (KingsHeld() >= 4 || PartnershipAces(f) != 4) return false;
    SlamEndingTheSequence(f, '6', f.Agreed);
    return true;
}

bool StrongTwoGerberNotrumpPass(Round7Frame& f)
{
    if (!SideFirstBidStrongTwo() || !SideOpenedWeakTwo() || !IsConvOn("GerberF") || f.Last.Strain < 'h') return false;
    if (f.Fourth.Strain != 't' || f.Second.Strain != 't') return false;
    f.PassNow();
    return true;
}

} // namespace

bool Round7AceAnswerRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {DopiContinuation,       BlackwoodAnswer, SplinterWithThreeAces,
                                                     GerberGrandInSolidSuit, SixInSolidSuit,  MinorSlamWithAllAces,
                                                     StrongTwoGerberNotrumpPass};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
