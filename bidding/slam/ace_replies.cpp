#include "bidding/slam/entries.h"

#include "core/bid_evaluators.h"
#include "core/sides.h"

namespace kestrix {

namespace {

WideChar ByAces(const char* steps)
{
    const i32 aces = CountAces();
    return steps[aces % 4];
}

} // namespace

// The key-card and void-showing replies come with the slam rules; until
// then every reply counts the aces.
void BlackwoodReply(WideChar& strain)
{
    StartSlamStage();
    Auction.NewLevel = '5';
    strain = ByAces("cdhs");
}

void GerberReply(WideChar& strain)
{
    StartSlamStage();
    Auction.NewLevel = '4';
    strain = ByAces("dhst");
}

// The reply to partner's ace ask comes with the slam bidding.
void AnswerAceAsk() {}

} // namespace kestrix
