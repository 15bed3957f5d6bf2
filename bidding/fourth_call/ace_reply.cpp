#include "bidding/fourth_call/ace_reply.h"

#include "bidding/slam/entries.h"
#include "core/calls.h"
#include "core/sides.h"

namespace kestrix {

void MakeAceAskReply(bool& decided)
{
    TCallRec last;
    SideLastCall(last);
    if (last.Level != '4' || (last.Strain != 't' && last.Strain != 'c')) return;
    WideChar strain = 'b';
    if (last.Strain == 't') BlackwoodReply(strain);
    else GerberReply(strain);
    decided = true;
    LevelFixedF = true;
    MakeBid(strain);
    StoreSideFourthBid();
}

} // namespace kestrix
