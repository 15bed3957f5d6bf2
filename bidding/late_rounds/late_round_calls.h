// The call makers the late rounds' frames share with their rules: a bid at a
// written level or at the level the call under construction holds, the
// seat's own ace ask, and partner's ask answered by a reply service. A frame
// derives from it and so holds the turn's decided flag and the strain of the
// call under construction.
#pragma once

#include "bidding/common/ace_asks.h"
#include "core/calls.h"
#include "core/state.h"

namespace kestrix::late_rounds {

struct LateRoundCalls {
    bool Decided = false;
    WideChar Strain = 'b';

    // A bid at a written level ('1' = the cheapest legal level).
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        BidKept(strain);
    }
    // A bid at the level the call under construction holds.
    void BidKept(WideChar strain)
    {
        Strain = strain;
        MakeBid(Strain);
        Decided = true;
    }
    // The seat's own ace ask at the four level.
    void AskForAces()
    {
        StartAceAsk(Decided, Strain);
        MakeBid(Strain);
    }
    // Partner's ask answered by a reply service, which sets the level.
    void Answer(void (*reply)(WideChar&))
    {
        reply(Strain);
        MakeBid(Strain);
        Decided = true;
    }
};

} // namespace kestrix::late_rounds
